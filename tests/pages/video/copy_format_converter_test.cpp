// The Copy > Format Converter page through the page engine and the scripted server: its reads and
// subscriptions, the FC input and output rows, the runs the lists and knobs choose, Copy and Undo,
// and the rows and runs the boards, the FC formats, 3D mode and 1080p leave.
#include <cstring>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "tests/pages/video/video_page_support.h"

namespace {

constexpr uint32_t kPage = 0x31210000, k1080pPage = 0x31210100;
constexpr int32_t kCopy = 49, kInput = 51, kOutput = 52, kUndo = 54;

class CopyFormatConverter : public VideoPageTest {
 protected:
  void SetUp() override {
    VideoPageTest::SetUp();
    BoardFc[0] = BoardFc[1] = 1;
    BoardFcAlt[0] = BoardFcAlt[1] = 0;
    BoardOut[0] = BoardOut[1] = 1;
    std::memset(FcFormatMatch, 0, sizeof FcFormatMatch);
    SwrFormat = FORMAT_1080I;
  }
  // The boards and formats as the program starts: none reported.
  void TearDown() override {
    BoardFc[0] = BoardFc[1] = BoardFcAlt[0] = BoardFcAlt[1] = BoardOut[0] = BoardOut[1] = 0;
    std::memset(FcFormatMatch, 0, sizeof FcFormatMatch);
    SwrFormat = 0;
    VideoPageTest::TearDown();
  }
  // The page as the page lookup builds it, in Input mode, after the first tick.
  uint32_t Enter(const char* mode = "Input") {
    PageTest::Show(kPage);
    Tick(0);
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Copy/Swap@Data Select"),
                    reinterpret_cast<intptr_t>(mode), 0, 0);
    Tick();
    Sent();
    const PageRecord* shown = Page_CurrentRecord();
    return shown ? shown->id : 0;
  }
  void Knob(int32_t id, int32_t value) {
    DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0);
    Tick();
  }
  void Key(const char* path) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>("*"), 0, 0);
  }
  static bool RowGrey(int32_t row) { return List_GetCellAttr(1, 0, row) == 1; }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

TEST_F(CopyFormatConverter, EntryReadsTheFormatsAndTheSourceNames) {
  PageTest::Show(kPage);
  std::vector<std::string> expected = {"read Engineering Setup@System@Format@FC Format",
                                       "read Engineering Setup@Panel@Xpt Assign@Source@List",
                                       "add Engineering Setup@Switcher@Output@Source",
                                       "add Engineering Setup@Switcher@Output@Assign"};
  if (build::FourMe) {
    expected.push_back("add Engineering Setup@Switcher@Output@FC Output Select@1@Assign");
    expected.push_back("add Engineering Setup@Switcher@Output@FC Output Select@2@Assign");
  }
  // From the first read on: what an earlier page of a hand-run binary sent is not this page's.
  std::vector<std::string> sent;
  for (const std::string& line : Sent())
    if ((!sent.empty() || line == expected[0]) && !PageEngineLine(line) && line.find("Panel@Common") == std::string::npos)
      sent.push_back(line);
  EXPECT_EQ(sent, expected);
  Report("Engineering Setup@Panel@Xpt Assign@Source@List", "165,x,Cam A,y");
  Report("Engineering Setup@Panel@Xpt Assign@Source@List", "181,x,Too Far,y");
  Tick();
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_EQ(CellOf(2, 1, 0), "Cam A");
  EXPECT_EQ(List_GetRowCount(1), 16);
}

TEST_F(CopyFormatConverter, CopyAndUndoSendTheRunsChannels) {
  Enter();
  Knob(3, 4);
  Knob(2, 5);
  EXPECT_FALSE(Greyed(kCopy));
  EXPECT_TRUE(Greyed(kUndo));
  // The keys stand on the operation pages' grid: Copy reaches to x 196.
  Touch(196, 480);
  Tick(200);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Copy/Swap@Format Converter@Copy In#1,4,5"});
  EXPECT_FALSE(Greyed(kUndo));
  Press(kUndo);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Copy/Swap@Format Converter@Undo#255"});
  // A run past the last row moves back.
  List_SelectRow(1, 0, 0);
  DispatchMessage(LMSG_LISTSEL, 1, 14, 0, 0);
  Tick();
  EXPECT_EQ(KnobWithId(1)->value, 13);
  for (int32_t row = 12; row <= 15; ++row) EXPECT_TRUE(List_IsRowSelected(1, row)) << row;
  EXPECT_FALSE(List_IsRowSelected(1, 11));
}

TEST_F(CopyFormatConverter, RowCountsFollowTheModel) {
  Model(1024);
  Enter();
  EXPECT_EQ(List_GetRowCount(1), 8);
  Model(256);
  Enter("Output");
  EXPECT_EQ(List_GetRowCount(1), 2);
  Model(2);
  Enter("Output");
  EXPECT_EQ(List_GetRowCount(1), build::FourMe ? 2 : 4);
}

TEST_F(CopyFormatConverter, AGroupAtTheSystemFormatCannotBeCopied) {
  FcFormatMatch[1] = 1;
  Enter();
  for (int32_t row = 0; row < 16; ++row) EXPECT_EQ(RowGrey(row), row >= 4 && row <= 7) << row;
  Knob(3, 2);
  Knob(2, 9);
  EXPECT_FALSE(Greyed(kCopy));
  Knob(1, 4);
  EXPECT_TRUE(Greyed(kCopy));
  Knob(1, 1);
  Knob(2, 7);
  EXPECT_TRUE(Greyed(kCopy));
}

// The FC Format value: the four input groups, Output1-2, Output3-4 and the system format.
std::string FcFormat(const char* out12, const char* out34, const char* system) {
  return std::string("4,1,1,4,1,1,4,1,1,4,1,1,") + out12 + "," + out34 + "," + system;
}

TEST_F(CopyFormatConverter, OutputRowsNameTheSourcesOfTheirOutputsAndTheOutputFormatsDecideTheRuns) {
  const std::string source = "Engineering Setup@Switcher@Output@Source";
  const std::string assign = "Engineering Setup@Switcher@Output@Assign";
  const std::string format = "Engineering Setup@System@Format@FC Format";
  SetMp2(1);  // M/E-1 runs a second program: its preview source is PVW1
  Enter("Output");
  EXPECT_EQ(ButtonOf(kOutput)->state, BT_STATE_ON);
  Knob(3, 1);

  // Outputs 1, 2, 25 and 26 are FC outputs 1-4; a type of 9 names the Aux Bus sources.
  Report({{source, "100,Cam 1,0"}, {source, "100,Aux 1,9"}, {source, "2336,M/E-1 PVW,0"}});
  Report({{assign, "1,100,0"}, {assign, "2,100,9"}, {assign, "25,2336,0"}, {assign, "49,2336,0"}, {assign, "26,100,0"},
          {assign, "27,2336,0"}});
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_EQ(CellOf(1, 1, 0), "Cam 1");
  EXPECT_EQ(CellOf(2, 1, 1), "Aux 1");
  if (!build::FourMe) {
    EXPECT_EQ(CellOf(1, 0, 2), "3");
    EXPECT_EQ(CellOf(1, 1, 2), "M/E-1 PVW1");
    EXPECT_EQ(CellOf(1, 0, 3), "4");
    EXPECT_EQ(CellOf(1, 1, 3), "Cam 1");
  }
  // A source named anew reaches the outputs of its own table only.
  Report(source, "100,Cam One,0");
  EXPECT_EQ(CellOf(1, 1, 0), "Cam One");
  EXPECT_EQ(CellOf(1, 1, 1), "Aux 1");
  Report(source, "KILL");
  EXPECT_EQ(List_GetRowCount(1), 0);
  EXPECT_EQ(List_GetRowCount(2), 0);

  // A copy between two outputs under the FC formats given: the lines it sends.
  auto copy_out = [&](const std::string& formats, int32_t rows, int32_t left, int32_t right) {
    Report(format, formats);
    Tick();
    EXPECT_EQ(List_GetRowCount(1), rows);
    Knob(1, left);
    Knob(2, right);
    EXPECT_FALSE(Greyed(kCopy));
    Sent();
    Press(kCopy);
    return Puts();
  };
  if (build::FourMe) {
    // Two FC outputs on every model; the compact switcher has the output board they need.
    Model(2048);
    EXPECT_EQ(copy_out(FcFormat("5,1,1", "5,1,1", "6,1,1"), 2, 1, 2),
              std::vector<std::string>{"put Copy/Swap@Format Converter@Copy Out#1,1,2"});
    return;
  }

  // Outputs 1-2 at the system format: their rows are grey and no run may touch them.
  EXPECT_EQ(copy_out(FcFormat("4,1,1", "5,1,1", "4,1,1"), 4, 3, 4),
            std::vector<std::string>{"put Copy/Swap@Format Converter@Copy Out#3,3,4"});
  for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(RowGrey(row), row < 2) << row;
  Knob(1, 2);
  EXPECT_TRUE(Greyed(kCopy));

  struct Case {
    const char* name;
    const char* out12;
    const char* out34;
    int32_t num, left, right;
    bool greyed;
  };
  const Case cases[] = {
      {"pairs of two formats, one run on each pair", "5,1,1", "4,1,1", 1, 2, 3, true},
      {"pairs of two formats, both runs on one pair", "5,1,1", "4,1,1", 1, 2, 1, false},
      {"pairs of two formats, a run crossing them", "5,1,1", "4,1,1", 2, 2, 1, true},
      {"pairs of one format, a run crossing them", "5,1,1", "5,1,1", 2, 2, 1, false},
      {"outputs 3-4 at the system format", "5,1,1", "6,1,1", 1, 3, 4, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Report(format, FcFormat(c.out12, c.out34, "6,1,1"));
    Tick();
    Knob(3, 1);
    Knob(1, c.left);
    Knob(2, c.right);
    Knob(3, c.num);
    EXPECT_EQ(Greyed(kCopy), c.greyed);
  }

  // Without the second output board only outputs 1-2 can be copied.
  BoardOut[1] = 0;
  Report(format, FcFormat("5,1,1", "5,1,1", "6,1,1"));
  Tick();
  for (int32_t row = 0; row < 4; ++row) EXPECT_EQ(RowGrey(row), row >= 2) << row;
  Knob(3, 1);
  Knob(1, 1);
  Knob(2, 2);
  EXPECT_FALSE(Greyed(kCopy));
  Knob(2, 3);
  EXPECT_TRUE(Greyed(kCopy));
}

// swmenu4 without an FC board offers nothing: from the entry on, every row stands grey (its tick
// loads none later) and the four keys are greyed.
TEST_F(CopyFormatConverter, WithoutAnFcBoardEveryRowAndKeyIsGreyFromTheEntryOn) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu5 greys the rows of each missing board by the board rule";
  BoardFc[0] = BoardFc[1] = 0;
  PageTest::Show(kPage);
  Tick();
  for (int32_t list = 1; list <= 2; ++list) {
    ASSERT_EQ(List_GetRowCount(list), 16) << list;
    for (int32_t row = 0; row < 16; ++row) EXPECT_EQ(List_GetCellAttr(list, 0, row), 1) << list << " " << row;
  }
  for (int32_t id : {kCopy, kInput, kOutput, kUndo}) EXPECT_TRUE(Greyed(id)) << id;
}

TEST_F(CopyFormatConverter, ThreeDModeOffersNothing) {
  ThreeDMode = 1;
  Enter();
  EXPECT_TRUE(Greyed(kCopy));
  Key("LOCAL@Copy/Swap@Copy");
  Key("LOCAL@Copy/Swap@Undo");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(CopyFormatConverter, At1080pTheAlternativeBoardCopiesWholeGroups) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 1080p form";
  SwrFormat = FORMAT_1080P;
  BoardFc[0] = BoardFc[1] = 0;
  BoardFcAlt[0] = 1;
  EXPECT_EQ(Enter(), k1080pPage);
  EXPECT_TRUE(Greyed(kOutput));
  EXPECT_FALSE(Greyed(kInput));
  for (int32_t row = 0; row < 16; ++row) EXPECT_EQ(RowGrey(row), row != 0 && row != 4) << row;
  Knob(2, 5);
  EXPECT_FALSE(Greyed(kCopy));
  Knob(2, 6);
  EXPECT_TRUE(Greyed(kCopy));
}

}  // namespace
