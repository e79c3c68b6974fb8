// The Format Converter page and the 4K Up Converter form: the lists that offer only the formats
// that fit, the greying by boards, reference and system format, and the 4K form's Execute.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/pages.h"
#include "pages/setup_system/format_model.h"
#include "tests/pages/setup_system/format_harness.h"

namespace {

using namespace format_test;

// Checks which formats the Format Converter page and its 4K form offer, grey and send for a given
// system. A test reports formats and references as the server would, touches a group button, picks
// a key of the popup list and reads the edited model, the list cells and the button states. At a
// 1080p system format with an up converter board, a request for the converter page ends on the 4K
// form, except in the four-bank build, which lacks that form. Edits stay apart from the reported
// values until Execute sends them or Clear drops them.
class FormatConverter : public FormatPageTest {
 protected:
  void SetUp() override {
    // The base SetUp clears the board flags and installs its own units, so everything set below
    // has to come after it.
    FormatPageTest::SetUp();
    // swmenu4's output boards are those of its largest model.
    SetUnits(Units{{1, 2}, {1, 3}, 1, build::FourMe ? 2048 : 512});
    // Two converter and two output boards, so that no group is greyed for want of a board unless a
    // test removes one.
    BoardFc[0] = BoardFc[1] = 1;
    BoardOut[0] = BoardOut[1] = 1;
  }
};

TEST_F(FormatConverter, TheListsOfferOnlyWhatFitsTheSystemFormat) {
  Show(kConverterPage);
  // SystemAt reports for the rows the model holds at that moment. It skips KFX units and gives the
  // panel a format but no reference.
  SystemAt("29.97/59.94,720p", "BB");
  EXPECT_EQ(Cell(1, 0, 0), "SWR1");
  EXPECT_EQ(Cell(1, 1, 1), "720P/59.94");
  EXPECT_STREQ(List_GetColumnTitle(2, 2), "SWR2");
  // Button 17 is SWR1's first input group, fc_in[0], shown in list 2 at column 1, row 0.
  TouchButton(17);
  ASSERT_NE(TopPane(), nullptr);
  // Zeros are empty places in the list. Keys 16 and 17, the ones with a frame synchronizer, exist
  // only outside the four-bank build, where 17 can be chosen as well.
  if (build::FourMe) {
    EXPECT_EQ(PopupKeyIds(), (std::vector<int32_t>{1, 2, 0, 0, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 0, 15}));
    EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{2, 6, 15}));
  } else {
    EXPECT_EQ(PopupKeyIds(), (std::vector<int32_t>{1, 2, 16, 17, 3, 4, 5, 6, 0, 0, 10, 11, 0, 0, 0, 15}));
    EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{2, 17, 6, 15}));
  }
  TouchPaneKey(15);  // "Frame\nDelay": the group runs at the system format
  EXPECT_EQ(Edited("SWR1").fc_in[0], std::string("720P/59.94"));
  EXPECT_EQ(Cell(2, 1, 0), "720P/59.94");
  // 3 is the yellow mark of a cell edited but not yet sent.
  EXPECT_EQ(Mark(2, 1, 0), 3);
  EXPECT_EQ(LabelOf(54), "FC Format\nExecute");
  EXPECT_EQ(Inhibit(54), 0);

  TouchButton(17);
  // Positions count the empty places too; the list has 16 places from 0, so its last one, Frame
  // Delay, is 15.
  EXPECT_EQ(MarkedPosition(), 15) << "a group at the system format is marked on Frame Delay";
  TouchPaneKey(PANE_KEY_OK);
  // Button 21 is the first output group. Frame Delay is hidden there, which leaves only keys 2 and
  // 6.
  TouchButton(21);
  // swmenu4's list has no "(with FS)" keys.
  for (int32_t key : build::FourMe ? std::vector<int32_t>{15} : std::vector<int32_t>{15, 16, 17})
    EXPECT_EQ(PopupKeyState(key), 2u) << key;
  EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{2, 6}));
  // PANE_KEY_OK is the list's Cancel key.
  TouchPaneKey(PANE_KEY_OK);
  EXPECT_EQ(Edited("SWR1").fc_out[0], std::string(" ")) << "Cancel changes nothing";
}

// "Frame\nDelay" sets an input group to the system format at each format that has one.
TEST_F(FormatConverter, FrameDelayRunsAnInputGroupAtTheSystemFormat) {
  struct Case {
    const char* video_format;
    const char* group;
  };
  for (const Case& c : {Case{"29.97/59.94,1080i", "1080i/59.94"}, Case{"25/50,1080i", "1080i/50"},
                        Case{"29.97/59.94,720p", "720P/59.94"}, Case{"25/50,720p", "720P/50"}}) {
    SCOPED_TRACE(c.video_format);
    // Drops the edit of the case before, so that each cell read below comes from its own choice.
    ResetModel();
    Show(kConverterPage);
    SystemAt(c.video_format, "BB");
    TouchButton(17);
    ASSERT_NE(TopPane(), nullptr);
    EXPECT_EQ(PopupKeyState(15), 0u);
    TouchPaneKey(15);
    EXPECT_EQ(Cell(2, 1, 0), c.group);
  }
}

TEST_F(FormatConverter, AGroupCanBeSetOnlyWhereTheConverterConverts) {
  Show(kConverterPage);
  SystemAt("29.97/59.94,720p", "BB");
  // 17 to 20 are the input groups and 21 and 22 the output groups. The four-bank build has two
  // input groups and one output group.
  const std::vector<int32_t> swr1 = build::FourMe ? std::vector<int32_t>{17, 18, 21}
                                                  : std::vector<int32_t>{17, 18, 19, 20, 21, 22};
  for (int32_t id : swr1) EXPECT_EQ(Inhibit(id), 0) << id;
  // A Tri Sync reference greys all of SWR1's groups, although its format alone would allow them.
  Reference("SWR1", "Tri Sync");
  for (int32_t id : swr1) EXPECT_EQ(Inhibit(id), 1) << id;
  EXPECT_EQ(Mark(2, 1, 0), 1);
  if (build::FourMe) return;
  // SWR2 keeps its own reference, so SWR1's change leaves its buttons usable; the 24,1080PsF
  // format then greys them.
  EXPECT_EQ(Inhibit(33), 0);
  VideoFormat("SWR2", "24,1080PsF");
  for (int32_t id : {33, 34, 35, 36, 37, 38}) EXPECT_EQ(Inhibit(id), 1) << id;
  // Both output groups at 480i/59.94, which fits 720P/59.94.
  FcFormat("SWR1", "255,255,255,255,255,255,255,255,255,255,255,255,4,1,0,4,1,0,2,1,1");
  // With the reference back at BB the groups come alive again, and Output3-4 in row 5 loses its
  // grey.
  Reference("SWR1", "BB");
  EXPECT_EQ(Mark(2, 1, 5), 0);
  BoardOut[1] = 0;
  // Changing the board flag sends no message, so the same reference is reported again to have the
  // greying worked out with the new flag.
  Reference("SWR1", "BB");
  EXPECT_EQ(Inhibit(21), 0);
  EXPECT_EQ(Inhibit(22), 1) << "Output3-4 needs output board 2";
  EXPECT_EQ(Mark(2, 1, 4), 0) << "Output1-2 usable";
  EXPECT_EQ(Mark(2, 1, 5), 1) << "Output3-4 grey without output board 2";
}

// A group button sets the group of its own switcher; the button of a switcher that has no row on
// the page opens no list.
TEST_F(FormatConverter, EachGroupButtonSetsItsOwnSwitchersGroup) {
  const std::string swr2_input = "LOCAL@Format@Format Converter@SWR2@Input1-4 Format";
  if (!build::FourMe) {
    Show(kConverterPage);
    SystemAt("29.97/59.94,720p", "BB");
    // SWR2's buttons are SWR1's plus 16, so 33 is its first input group.
    TouchButton(33);
    ASSERT_NE(TopPane(), nullptr);
    TouchPaneKey(6);
    EXPECT_EQ(Edited("SWR2").fc_in[0], std::string("1080i/59.94"));
    EXPECT_EQ(Edited("SWR1").fc_in[0], std::string(" "));
    EXPECT_EQ(Cell(2, 2, 0), "1080i/59.94");

    // The 4K form alike.
    ResetModel();
    // Together with the 1080p format below, this board turns the request for the converter page
    // into the 4K form.
    BoardFcAlt[0] = 1;
    Show(kFormatPage);
    SystemAt("29.97/59.94,1080p", "BB");
    RequestedPageId = kConverterPage;
    Pass(0);
    ASSERT_EQ(Page_CurrentRecord()->id, kUpConverterForm);
    TouchButton(33);
    ASSERT_NE(TopPane(), nullptr);
    // Keys mean the same on both forms here: 4 is 720P/59.94 and 6 is 1080i/59.94.
    TouchPaneKey(4);
    EXPECT_EQ(Edited("SWR2").up_conv[0], std::string("720P/59.94"));
    EXPECT_EQ(Edited("SWR1").up_conv[0], std::string(" "));
    BoardFcAlt[0] = 0;
  }
  ResetModel();
  // With a single switcher both DMEs are assigned to it, and no SWR2 row exists.
  SetUnits(Units{{1}, {1, 3}, 1, build::FourMe ? 2048 : 512});
  Show(kConverterPage);
  SystemAt("29.97/59.94,720p", "BB");
  // Sends the button's message directly with SWR2's path, which must open no list.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(swr2_input.c_str()), reinterpret_cast<intptr_t>("*"), 0, 0);
  EXPECT_EQ(TopPane(), nullptr);
}

TEST_F(FormatConverter, TheEightInputModelHasNoInputsNineToSixteen) {
  SetUnits(Units{{1, 2}, {1, 3}, 1, build::FourMe ? 2048 : 1024});
  Show(kConverterPage);
  // Two input groups and two output groups remain, so Output1-2 moves up to row 2.
  EXPECT_EQ(List_GetRowCount(2), 4);
  EXPECT_EQ(Cell(2, 0, 2), "Output1-2");
  if (build::FourMe) {
    EXPECT_EQ(ButtonIds(), (std::vector<int32_t>{17, 18, 21, 53, 54}));
    return;
  }
  // State 2 differs from the grey of 1, and it must survive the format report below, which makes
  // the other groups usable.
  for (int32_t id : {19, 20, 35, 36}) EXPECT_EQ(Inhibit(id), 2) << id;
  SystemAt("29.97/59.94,720p", "BB");
  for (int32_t id : {19, 20, 35, 36}) EXPECT_EQ(Inhibit(id), 2) << id;
}

TEST_F(FormatConverter, TheFourKFormChoosesTheUpConvertersInputs) {
  if (build::FourMe) {
    Show(kConverterPage);
    EXPECT_EQ(Page_CurrentRecord()->id, kConverterPage);
    EXPECT_EQ(FindPage_Plain(0, kUpConverterForm), nullptr);
    return;
  }
  // Takes back the converter boards from SetUp and leaves one up converter board.
  BoardFc[0] = BoardFc[1] = 0;
  BoardFcAlt[0] = 1;
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080p", "BB");
  RequestedPageId = kConverterPage;
  Pass(0);
  ASSERT_EQ(Page_CurrentRecord()->id, kUpConverterForm);
  // A blank cell is a group that can be set but has no format; "--" is a group whose up converter
  // board is absent. Board 1 serves rows 0 and 1, board 2 rows 2 and 3.
  EXPECT_EQ(Cell(2, 1, 0), " ");
  EXPECT_EQ(Cell(2, 1, 2), "--");
  EXPECT_EQ(Cell(2, 2, 3), "--");
  EXPECT_EQ(Inhibit(17), 0);
  EXPECT_EQ(Inhibit(19), 1) << "no up converter board 2";
  EXPECT_EQ(Inhibit(36), 1);

  TouchButton(17);
  // At 59.94 Hz keys 4, 6 and 14 can be chosen, while 3 is greyed and 1 hidden.
  EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{4, 6, 14}));
  EXPECT_EQ(PopupKeyState(3), 1u);
  EXPECT_EQ(PopupKeyState(1), 2u);
  TouchPaneKey(4);
  EXPECT_EQ(Edited("SWR1").up_conv[0], std::string("720P/59.94"));
  EXPECT_EQ(Mark(2, 1, 0), 3);
  EXPECT_EQ(FormatExecMode, FORMAT_EXEC_UPCONV);
  EXPECT_EQ(LabelOf(54), "FC Format\nExecute");
  TouchButton(54);
  EXPECT_EQ(BoxText(), FormatFcRebootQuestion);
  // Discards what was queued before Yes, so that only the lines of Execute are compared.
  Sent();
  clock_.ClearDelays();
  TouchBoxKey(kYes);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
  // Each value holds three numbers for each of four groups. 2,1,1 is the 720P/59.94 chosen for
  // SWR1's first group, and 255 fills a group without a format. SWR2 gets its line too, though
  // nothing was edited there.
  EXPECT_EQ(Puts(), (std::vector<std::string>{
                        "put 16@Engineering Setup@Switcher@Input@4K Adjust@4K Signal Format#2,1,1,255,255,255,255,255,"
                        "255,255,255,255",
                        "put 32@Engineering Setup@Switcher@Input@4K Adjust@4K Signal Format#255,255,255,255,255,255,"
                        "255,255,255,255,255,255"}));
  // Closes the popup left after Execute before the second half starts.
  ClosePopup(GetTopPopup());

  // At 1080P/50 the list offers the 50 Hz inputs only.
  ResetModel();
  Show(kFormatPage);
  SystemAt("25/50,1080p", "BB");
  RequestedPageId = kConverterPage;
  Pass(0);
  ASSERT_EQ(Page_CurrentRecord()->id, kUpConverterForm);
  TouchButton(17);
  EXPECT_EQ(ChoosableKeys(), (std::vector<int32_t>{3, 5, 13}));
}

// The 4K form reads the units' formats and references and subscribes its converter and frame
// synchronizer items while it is shown; their values fill its cells, and Clear drops its edits.
TEST_F(FormatConverter, TheFourKFormSubscribesItsItemsAndTakesTheirValues) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K Up Converter form";
  BoardFc[0] = BoardFc[1] = 0;
  BoardFcAlt[0] = BoardFcAlt[1] = 1;
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080p", "BB");
  // Drops the Format page's own traffic, so that the next Sent() holds only what entering the 4K
  // form queues.
  Sent();
  RequestedPageId = kConverterPage;
  Pass(0);
  ASSERT_EQ(Page_CurrentRecord()->id, kUpConverterForm);
  // Seven formats but six references, since the panel has none. DME2 and DME4 are read as well,
  // although the unit set names only DME1 and DME3.
  std::vector<std::string> reads;
  for (const char* u : {"PNL1", "SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"})
    reads.push_back(std::string("read ") + kVideoFormat + u);
  for (const char* u : {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"})
    reads.push_back(std::string("read ") + kReference + u);
  // Builds 34 lines: one converter item per switcher, then 16 synchronizer channels for each. The
  // same list serves for "add" on entry and "remove" on leaving.
  const auto items = [](const std::string& word) {
    std::vector<std::string> out = {word + " " + kUpConverter + "SWR1", word + " " + kUpConverter + "SWR2"};
    for (const char* swr : {"SWR1", "SWR2"})
      for (int32_t ch = 0; ch < 16; ++ch)
        out.push_back(word + " " + kUpConverter + "Frame Synchronizer@" + std::to_string(ch) + "@" + swr);
    return out;
  };
  // Kept in a variable because Sent() empties its list, and both checks below need the same lines.
  const std::vector<std::string> entry = Sent();
  EXPECT_EQ(Starting(entry, "read Engineering Setup@System@Format@"), reads);
  EXPECT_EQ(Starting(entry, "add Engineering Setup@System@Format@"), items("add"));

  // Channel 0's synchronizer, then SWR1's four groups: 576i/50, 720P/59.94, unknown, 1080i/59.94.
  Report(std::string(kUpConverter) + "Frame Synchronizer@0@SWR1", "true");
  UpConverter("SWR1", "3,2,0,2,1,1,9,9,9,0,1,0");
  // Channel 0 belongs to the first group, so its synchronizer adds "(FS)" to that cell alone.
  EXPECT_EQ(Cell(2, 1, 0), "576i/50(FS)");
  EXPECT_EQ(Cell(2, 1, 1), "720P/59.94");
  EXPECT_EQ(Cell(2, 1, 2), " ");
  EXPECT_EQ(Cell(2, 1, 3), "1080i/59.94");
  EXPECT_EQ(Mark(2, 1, 0), 1) << "no 4K input at 1080P/59.94";
  EXPECT_EQ(Mark(2, 1, 1), 0);
  UpConverter("SWR1", "3,2,0,2,1,1");  // a value of four numbers short
  // The shorter value ends before the fourth group, and that cell keeps what it had.
  EXPECT_EQ(Cell(2, 1, 3), "1080i/59.94");

  TouchButton(18);  // SWR1 Input5-8
  TouchPaneKey(6);  // 1080i/59.94
  EXPECT_EQ(Mark(2, 1, 1), 3);
  EXPECT_EQ(FormatExecMode, FORMAT_EXEC_UPCONV);
  EXPECT_EQ(Inhibit(53), 0);
  TouchButton(53);  // Clear
  // Clear goes back to the reported 720P/59.94, not to a blank cell.
  EXPECT_EQ(Cell(2, 1, 1), "720P/59.94");
  EXPECT_EQ(Mark(2, 1, 1), 0);
  // With no edit left there is nothing to execute, so Clear and Execute both turn grey.
  EXPECT_EQ(FormatExecMode, FORMAT_EXEC_NONE);
  EXPECT_EQ(Inhibit(53), 1);
  EXPECT_EQ(Inhibit(54), 1);

  Sent();
  Show(kFormatPage);
  // Each item added on entry must be removed again, in the same order.
  EXPECT_EQ(Starting(Sent(), "remove Engineering Setup@System@Format@4K Up Converter@"), items("remove"));
}

}  // namespace
