// The Format page: the signal format choice, the references, Execute by its class of change, and
// the 3D and 4K mode switches; the Format pages' lock entries.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/pages.h"
#include "core/setup_index.h"
#include "pages/setup_system/format_model.h"
#include "tests/pages/setup_system/format_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace format_test;

// Drives the Format page with touches, knob turns and reported item values, then compares the
// model's edited formats, the list cells and marks, the key states and the lines sent. A typical
// test sets units and boards, shows the page, reports a system format, selects a row and touches
// keys. Units and boards come before the page is shown, because some keys and list rows are
// settled while it is built. Execute may open a question box, and its lines go out once the box is
// answered with yes. Sent and Puts empty what they return, so a bare call discards earlier
// traffic. Expectations split on build::FourMe, where the 4K keys and items do not exist.
constexpr const char* kPutFsHead = "put 16@Engineering Setup@System@Format@FC Format@Frame Synchronizer@";

// The group number is the channel divided by four, so synchronizers switch in blocks of four. With
// prefix 16 and one synchronized group, channels 0 to 3 end in "#true" and 4 to 15 in "#false";
// with zero groups all sixteen are "#false".
std::vector<std::string> FrameSyncLines(int32_t prefix, int32_t synchronized_groups) {
  std::vector<std::string> lines;
  for (int32_t ch = 0; ch < 16; ++ch)
    lines.push_back("put " + std::to_string(prefix) + "@Engineering Setup@System@Format@FC Format@Frame Synchronizer@" +
                    std::to_string(ch) + (ch / 4 < synchronized_groups ? "#true" : "#false"));
  return lines;
}
// Keeps the order of the parts, which matters because the expected lists are compared line by
// line. An empty part adds nothing, and that is how lines absent from one build drop out of a
// list.
std::vector<std::string> Join(std::vector<std::vector<std::string>> parts) {
  std::vector<std::string> out;
  for (auto& p : parts) out.insert(out.end(), p.begin(), p.end());
  return out;
}
// Builds triples as they stand for a group without a known format. There is no comma at either
// end, so callers add their own: Unknown(2) is six times 255 with five commas, and Unknown(0) is
// empty.
std::string Unknown(int32_t triples) {
  std::string v;
  for (int32_t i = 0; i < triples; ++i) v += (i ? "," : "") + std::string("255,255,255");
  return v;
}

// Adds the step most tests share. The row must be selected beforehand, because button 49 opens the
// list for the selected unit.
class FormatPage : public FormatPageTest {
 protected:
  // The signal format list of the selected row, answered with a key.
  void ChooseSignalFormat(int32_t key) {
    // A failed ASSERT returns from this helper alone: the key is then not touched, but the calling
    // test runs on with the failure recorded.
    TouchButton(49);
    ASSERT_NE(TopPane(), nullptr);
    TouchPaneKey(key);
  }
};

// Edits one switcher row and expects the choice to reach the panel, the switchers and the DMEs.
// KFX1 is given a format of its own first, so that its staying behind can be seen.
TEST_F(FormatPage, OneSignalFormatSetsEveryUnitButTheKfxUnits) {
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  VideoFormat("KFX1", "29.97/59.94,1080i");
  SelectUnit(1);  // SWR1
  TouchButton(49);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_EQ(PopupKeyIds(), (std::vector<int32_t>{1, 2, 0, 0, 3, 4, 5, 6, 8, 9, 10, 11, 13, 14, 0, 15})) << "kind 3";
  EXPECT_EQ(PopupKeyState(15), 2u);
  // The position marked in the pane and the shared position variable have to agree.
  EXPECT_EQ(MarkedPosition(), 7);
  EXPECT_EQ(SYS_SignalListPosition, 7);
  EXPECT_EQ(PopupKeyState(14), 0u) << "this panel's first switcher is SWR1";
  TouchPaneKey(3);

  // SWR1 alone was selected, yet all four rows must carry the new format and the reference that
  // key 3 forces. Mark 3 in columns 1 and 3 shows a changed value that has not been executed.
  for (const char* unit : {"SWR1", "SWR2", "DME1", "DME3"}) {
    SCOPED_TRACE(unit);
    EXPECT_EQ(Edited(unit).signal, std::string("720P/50"));
    EXPECT_EQ(Edited(unit).reference, std::string("BB"));
    EXPECT_EQ(Mark(1, 3, Format_RowOf(unit)), 3);
    EXPECT_EQ(Mark(1, 1, Format_RowOf(unit)), 3);
  }
  // The panel follows the signal format but holds a dash for its reference, which is why both
  // reference keys turn grey once its row is selected.
  EXPECT_EQ(Edited("PNL1").reference, std::string("-"));
  EXPECT_EQ(Edited("PNL1").signal, std::string("720P/50"));
  EXPECT_EQ(Edited("KFX1").signal, std::string("1080i/59.94"));
  EXPECT_EQ(Edited("KFX1").reference, std::string(""));
  EXPECT_EQ(Inhibit(50), 1) << "720P/50 runs on BB";
  EXPECT_EQ(Inhibit(51), 0);
  SelectUnit(0);
  EXPECT_EQ(Inhibit(50), 1);
  EXPECT_EQ(Inhibit(51), 1) << "a panel has no reference of its own";
  // Buttons 53 and 54 are live here because edits are waiting; they turn grey when none are left.
  EXPECT_EQ(Inhibit(53), 0);
  EXPECT_EQ(Inhibit(54), 0);

  // 1080P needs this panel on switcher 1.
  PanelAssign[1].main = 2;
  // The list has to be opened again, since the key states are worked out for the pane being
  // opened. Key 14 was 0 above and is 1 now that the panel's main switcher is 2.
  TouchButton(49);
  EXPECT_EQ(PopupKeyState(13), 1u);
  EXPECT_EQ(PopupKeyState(14), 1u);
  TouchPaneKey(PANE_KEY_OK);
}

// A signal format key turns every FC input and output group that cannot follow into its FC
// default; the keys without one leave the groups at their reported formats.
TEST_F(FormatPage, EachSignalFormatKeyTurnsTheGroupsThatDoNotFitIntoItsDefault) {
  struct Case {
    int32_t key;
    const char* group;
  };
  // Where the expected group is "1080i/60" the key has no default, so the cell keeps the reported
  // value. Key 3, for instance, moves the groups to "576i/50", while keys 8, 9, 13 and 14 leave
  // them alone.
  const Case cases[] = {{1, "1080i/50"},   {2, "1080i/59.94"}, {3, "576i/50"},   {4, "480i/59.94"},
                        {5, "576i/50"},    {6, "480i/59.94"},  {8, "1080i/60"},  {9, "1080i/60"},
                        {10, "576i/50"},   {11, "480i/59.94"}, {13, "1080i/60"}, {14, "1080i/60"}};
  // An FC Format value has seven triples: four input groups, two output groups and last the
  // system's own format. This string supplies the first six; the final "0,3,2" is added where the
  // value is reported.
  std::string every_group;  // 1080i/60, which no system format takes, in all six groups
  for (int32_t g = 0; g < 6; ++g) every_group += "0,0,0,";
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  BoardFc[0] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    // Without the reset, the edits made by the previous key would be the starting point of this
    // one.
    ResetModel();
    Show(kFormatPage);
    SystemAt("30/60,1080PsF", "BB");  // a format no key of the list stands for
    FcFormat("SWR1", every_group + "0,3,2");
    // Proves the starting value. Otherwise the keys that leave the groups alone could pass on a
    // cell that never took the report.
    ASSERT_EQ(Cell(2, 1, 0), "1080i/60");
    SelectUnit(1);
    ChooseSignalFormat(c.key);
    // Rows 0 and 4 are the first input and the first output group while the list has six rows,
    // which the model set above gives.
    EXPECT_EQ(Cell(2, 1, 0), c.group) << "Input1-4";
    EXPECT_EQ(Cell(2, 1, 4), c.group) << "Output1-2";
  }
}

// The keys that force a reference on every switcher and DME: 720P/50 "BB" and 1080PsF/24
// "Tri Sync", in swmenu4 also 720P/59.94 "BB" and 1080PsF/23.98 "Tri Sync".
TEST_F(FormatPage, SomeSignalFormatKeysForceTheReference) {
  struct Case {
    int32_t key;
    const char* reference;
  };
  // Keys 5 and 10 are the counter-examples: they change the format and must leave "Other" in
  // place. Keys 4 and 8 are the two whose result depends on the build.
  const std::vector<Case> cases = build::FourMe
                                      ? std::vector<Case>{{3, "BB"}, {4, "BB"}, {8, "Tri Sync"}, {9, "Tri Sync"},
                                                          {5, "Other"}, {10, "Other"}}
                                      : std::vector<Case>{{3, "BB"}, {4, "Other"}, {8, "Other"}, {9, "Tri Sync"},
                                                          {5, "Other"}, {10, "Other"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.key);
    ResetModel();
    Show(kFormatPage);
    SystemAt("30/60,1080PsF", "Other");  // a format no key stands for, a reference no key sets
    SelectUnit(1);
    ChooseSignalFormat(c.key);
    // Column 3 of list 1 is the reference. The key was chosen on the SWR1 row, so the other three
    // rows show that a forced reference spreads.
    for (const char* unit : {"SWR1", "SWR2", "DME1", "DME3"}) EXPECT_EQ(Cell(1, 3, Format_RowOf(unit)), c.reference) << unit;
  }
}

// List 2 names the FC groups, without inputs 9-16 on the largest model; the Format Converter key
// needs an FC board of the first kind when the page is built, whatever the 4K board allows.
TEST_F(FormatPage, TheFcGroupsAndTheFormatConverterKeyFollowTheBoards) {
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  Show(kFormatPage);
  std::vector<std::string> labels;
  for (int32_t r = 0; r < 6; ++r) labels.push_back(Cell(2, 0, r));
  EXPECT_EQ(labels, (std::vector<std::string>{"Input1-4", "Input5-8", "Input9-12", "Input13-16", "Output1-2",
                                              "Output3-4"}));
  // With four rows the outputs move up: "Output1-2" is row 2 here and row 4 in the six-row list,
  // so a row number does not name a group without the model.
  SetUnits(Units{{1, 2}, {1, 3}, 1, build::FourMe ? 2048 : 1024});
  Show(kFormatPage);
  labels.clear();
  for (int32_t r = 0; r < 4; ++r) labels.push_back(Cell(2, 0, r));
  EXPECT_EQ(labels, (std::vector<std::string>{"Input1-4", "Input5-8", "Output1-2", "Output3-4"}));
  if (build::FourMe) return;
  SetUnits(Units{});
  VideoFormat("SWR1", "29.97/59.94,1080p");
  // A 4K board alone is not enough for button 52, even at 1080p where it could convert. The page
  // is shown again after the FC board is added because the key is settled during the build.
  BoardFcAlt[0] = 1;
  Show(kFormatPage);
  EXPECT_EQ(Inhibit(52), 1) << "no FC board of the first kind";
  BoardFc[0] = 1;
  Show(kFormatPage);
  EXPECT_EQ(Inhibit(52), 0) << "the 4K board converts at 1080p";
}

// Entry reads the units and subscribes each converter item once; leaving removes them again.
TEST_F(FormatPage, TheFormatPagesSubscribeEachConverterItemOnce) {
  BoardFc[0] = 1;
  const std::string head = "Engineering Setup@System@Format@";
  // Gives one read line per unit in the order passed in. The entry lists are compared whole, so a
  // changed order or a repeated read fails.
  const auto reads = [&head](const std::string& item, std::vector<std::string> units) {
    std::vector<std::string> lines;
    for (const std::string& u : units) lines.push_back("read " + head + item + "@" + u);
    return lines;
  };
  const std::vector<std::string> units = {"PNL1", "SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"};
  const std::vector<std::string> kfx = {"KFX1", "KFX2", "KFX3", "KFX4"};
  // The word is "add" or "remove", so one list describes both entry and leaving. It has two lines
  // in swmenu4 and otherwise 36: two FC formats, two 4K formats and 16 synchronizers for each of
  // two switchers.
  const auto converters = [&head](const std::string& word) {
    std::vector<std::string> lines = {word + " " + head + "FC Format@SWR1", word + " " + head + "FC Format@SWR2"};
    if (build::FourMe) return lines;
    lines.push_back(word + " " + head + "4K Up Converter@SWR1");
    lines.push_back(word + " " + head + "4K Up Converter@SWR2");
    for (const char* swr : {"SWR1", "SWR2"})
      for (int32_t ch = 0; ch < 16; ++ch)
        lines.push_back(word + " " + head + "FC Format@Frame Synchronizer@" + std::to_string(ch) + "@" + swr);
    return lines;
  };
  const std::vector<std::string> four_k =
      build::FourMe ? std::vector<std::string>{} : std::vector<std::string>{"read " + head + "4K Mode"};
  const std::vector<std::string> aspects = {"read " + head + "Switcher Aspect", "read " + head + "DME Aspect"};
  // The converter page expects a subset of the Format page's reads: no KFX units, no 4K mode and
  // no aspects. Both pages subscribe the same converter items.
  struct Case {
    uint32_t page;
    std::vector<std::string> entry;
  } cases[] = {
      {kFormatPage, Join({reads("Video Format", units), reads("Video Format", kfx), four_k,
                          reads("Reference", {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"}), aspects,
                          converters("add")})},
      {kConverterPage, Join({reads("Video Format", units),
                             reads("Reference", {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4"}),
                             converters("add")})},
  };
  constexpr uint32_t kStartUp = 0x73140000;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page);
    ASSERT_EQ(CreatePage(kStartUp), 0);  // whatever page an earlier test left is torn down first
    // Drops the lines sent while the earlier page was torn down; its removals would otherwise be
    // counted as part of this entry.
    Sent();
    Show(c.page);
    // Asking for the converter page can lead to the up converter form instead, so the page reached
    // is checked before its traffic is.
    ASSERT_EQ(Page_CurrentRecord()->id, c.page);
    EXPECT_EQ(Containing(Sent(), head), c.entry);
    ASSERT_EQ(CreatePage(kStartUp), 0);
    // The removals must match the additions item for item and in the same order, so none is left
    // behind and none is removed twice.
    EXPECT_EQ(Containing(Sent(), head), converters("remove"));
  }
}

// The Device knob selects a unit as a touch of its row does: list 1 follows and the reference keys
// show that unit's reference; a turn beyond the rows changes nothing.
TEST_F(FormatPage, TheDeviceKnobSelectsTheUnitWhoseReferenceTheKeysShow) {
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  Reference("DME1", "BB");
  // The row is looked up because it depends on the units present. It must be at least 1: the unit
  // has to be found, and row 0 is the panel.
  const int32_t dme1 = Format_RowOf("DME1");
  ASSERT_GE(dme1, 1);
  // The knob counts from 1 and the rows from 0, so row dme1 is sent as dme1 + 1, and the value 1
  // below selects row 0.
  DispatchMessage(LMSG_KNOBVAR, 1, dme1 + 1, 1, 0);
  EXPECT_EQ(FormatSelectedRow, dme1);
  EXPECT_EQ(List_GetCurrentRow(1), dme1);
  EXPECT_EQ(BT_IsOn(51), 1) << "BB";
  EXPECT_EQ(BT_IsOn(50), 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(Inhibit(50), 1) << "a panel has no reference of its own";
  EXPECT_EQ(Inhibit(51), 1);
  // Valid turns run from 1 to FormatRowCount. These two values lie just outside either end and
  // must leave row 0 selected.
  for (int32_t turn : {0, FormatRowCount + 1}) {
    DispatchMessage(LMSG_KNOBVAR, 1, turn, 1, 0);
    EXPECT_EQ(FormatSelectedRow, 0) << turn;
  }
}

// A switcher and the DME of model 64 built into it share one reference: choosing it for either row
// sets the other (SWR1 with DME1, SWR2 with DME3); other DMEs and the other pair keep theirs.
TEST_F(FormatPage, AReferenceChosenForABuiltInPairSetsBothUnits) {
  struct Case {
    std::vector<int32_t> dme_models;  // DME1, DME3
    const char* chosen;
    std::vector<std::string> changed;
  };
  // The model of the DME decides, not the row that was touched. With models {0, 64}, choosing on
  // DME3 changes SWR2 and DME3, while choosing on SWR1 changes SWR1 alone because DME1 is not
  // built in.
  const Case cases[] = {
      {{64, 64}, "SWR1", {"SWR1", "DME1"}}, {{64, 64}, "SWR2", {"SWR2", "DME3"}},
      {{64, 64}, "DME1", {"SWR1", "DME1"}}, {{64, 64}, "DME3", {"SWR2", "DME3"}},
      {{64, 0}, "SWR1", {"SWR1", "DME1"}},  {{64, 0}, "SWR2", {"SWR2"}},
      {{64, 0}, "DME3", {"DME3"}},          {{0, 64}, "SWR1", {"SWR1"}},
      {{0, 64}, "DME1", {"DME1"}},          {{0, 64}, "DME3", {"SWR2", "DME3"}},
      {{32, 32}, "SWR1", {"SWR1"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.chosen) + " " + std::to_string(c.dme_models[0]) + "," + std::to_string(c.dme_models[1]));
    ResetModel();
    SetUnits(Units{{1, 2}, {1, 3}, 1, 1024, c.dme_models});
    Show(kFormatPage);
    SystemAt("29.97/59.94,1080i", "Tri Sync");
    SelectUnit(Format_RowOf(c.chosen));
    TouchButton(51);  // BB
    // The units outside the pair are checked as well: they must still read "Tri Sync" with mark 0,
    // so a reference that spreads too far is caught.
    for (const char* unit : {"SWR1", "SWR2", "DME1", "DME3"}) {
      const bool changed = std::find(c.changed.begin(), c.changed.end(), unit) != c.changed.end();
      EXPECT_EQ(Cell(1, 3, Format_RowOf(unit)), changed ? "BB" : "Tri Sync") << unit;
      EXPECT_EQ(Mark(1, 3, Format_RowOf(unit)), changed ? 3 : 0) << unit;
    }
  }
}

// The AUX Signal Format key needs a switcher at 1080i or 1080PsF, 29.97 frames a second, outside
// 3D mode; the 3D Mode key a switcher at 720p, 1080i or 1080p.
TEST_F(FormatPage, TheAuxFormatAndThreeDModeKeysFollowTheSwitchersFormat) {
  struct Case {
    const char* video_format;
    int32_t three_d;
    int32_t aux_grey, three_d_grey;
  };
  // The two keys follow different rules. 1080PsF at 29.97 frames frees the AUX key but greys 3D
  // Mode, 720p does the opposite, and the last case shows 3D mode greying the AUX key at a format
  // that otherwise allows it.
  const Case cases[] = {
      {"29.97/59.94,1080i", 0, 0, 0}, {"29.97/59.94,1080PsF", 0, 0, 1}, {"25/50,1080i", 0, 1, 0},
      {"24,1080PsF", 0, 1, 1},        {"29.97/59.94,720p", 0, 1, 0},    {"29.97/59.94,1080p", 0, 1, 0},
      {"29.97/59.94,480i", 0, 1, 1},  {"25/50,576i", 0, 1, 1},          {"29.97/59.94,1080i", 1, 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.video_format) + (c.three_d ? " 3D" : ""));
    // The format and the mode are set before the page is shown, so the keys are judged from them
    // as the page is built.
    VideoFormat("SWR1", c.video_format);
    ThreeDMode = c.three_d;
    Show(kFormatPage);
    if (!build::FourMe) {
      EXPECT_EQ(Inhibit(36), c.aux_grey);
    }
    EXPECT_EQ(Inhibit(37), c.three_d_grey);
  }
  // The last case left 3D mode on, and that alone would keep the AUX key grey in the steps below.
  ThreeDMode = 0;
  if (build::FourMe) return;
  // The AUX key is released only when the page is built again.
  VideoFormat("SWR1", "29.97/59.94,1080i");
  Show(kFormatPage);
  ASSERT_EQ(Inhibit(36), 0);
  VideoFormat("SWR1", "25/50,1080i");
  EXPECT_EQ(Inhibit(36), 1);
  VideoFormat("SWR1", "29.97/59.94,1080i");
  EXPECT_EQ(Inhibit(36), 1);
  Show(kFormatPage);
  EXPECT_EQ(Inhibit(36), 0);
}

// Walks one switcher through three system formats to show how its groups are edited, put back and
// replaced, then uses the 1080P choice that is still waiting to see which page the converter
// request opens.
TEST_F(FormatPage, TheOneThousandEightyPKeysResetTheConvertersAndLeadToTheFourKForm) {
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  BoardFc[0] = 1;
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "BB");
  // Read by triples, the inputs are 1080i/59.94, 480i/59.94, 720P/59.94 and 1080i/59.94, the
  // outputs 480i/59.94 and 720P/59.94, and the system itself 1080i/59.94.
  FcFormat("SWR1", "0,1,0,4,1,0,2,1,1,0,1,0,4,1,0,2,1,1,0,1,0");
  // The four groups are 1080P/59.94, 576i/50, 720P/59.94 and 1080P/50, a mix chosen so that
  // neither 1080P key can keep them all.
  if (!build::FourMe) UpConverter("SWR1", "0,1,1,3,2,0,2,1,1,0,2,1");
  SelectUnit(1);
  ChooseSignalFormat(4);  // 720P/59.94: Output3-4 at 720P/59.94 no longer fits
  EXPECT_EQ(Edited("SWR1").fc_out[1], std::string("480i/59.94"));
  EXPECT_EQ(Edited("SWR1").fc_in[2], std::string("720P/59.94")) << "the system format itself runs as a frame delay";
  if (build::FourMe) {
    ChooseSignalFormat(14);
    EXPECT_EQ(Edited("SWR1").fc_out[1], std::string("720P/59.94"));
    return;
  }
  // At 1080P/50 only the last reported group fits. The other three become 1080i/50, which is the
  // edited state that the next key starts from.
  ChooseSignalFormat(13);  // 1080P/50
  EXPECT_EQ(std::vector<std::string>(std::begin(Edited("SWR1").up_conv), std::end(Edited("SWR1").up_conv)),
            (std::vector<std::string>{"1080i/50", "1080i/50", "1080i/50", "1080P/50"}));
  // Groups 1 and 3 return to their reported 1080P/59.94 and 720P/59.94. Groups 2 and 4 were
  // reported at 576i/50 and 1080P/50, which do not fit either, so they end at 1080i/59.94. The FC
  // output that 720P/59.94 had changed is back at its reported format.
  ChooseSignalFormat(14);  // 1080P/59.94
  for (int32_t g = 0; g < 4; ++g) EXPECT_STREQ(Edited("SWR1").fc_in[g], Reported("SWR1").fc_in[g]);
  EXPECT_EQ(Edited("SWR1").fc_out[1], std::string("720P/59.94"));
  // A group that fits stays, else its reported format when that fits, else "1080i/59.94".
  EXPECT_EQ(std::vector<std::string>(std::begin(Edited("SWR1").up_conv), std::end(Edited("SWR1").up_conv)),
            (std::vector<std::string>{"1080P/59.94", "1080i/59.94", "720P/59.94", "1080i/59.94"}));

  // The request is taken up by the next pass. The reported system format is still 1080i, so the
  // redirect rests on the edited 1080P format together with the 4K board: without the board the
  // plain converter page opens.
  RequestedPageId = kConverterPage;
  Pass(0);
  EXPECT_EQ(Page_CurrentRecord()->id, kConverterPage) << "no up converter";
  Show(kFormatPage);
  BoardFcAlt[0] = 1;
  RequestedPageId = kConverterPage;
  Pass(0);
  EXPECT_EQ(Page_CurrentRecord()->id, kUpConverterForm);
}

// Covers the fullest kind of Execute: question, progress pane and the exact list of lines in
// order. The choice of 720P/50 also forces the reference from "Tri Sync" to "BB", so references
// are part of the set.
TEST_F(FormatPage, ASystemFormatChangeSendsTheWholeSetWhileTheSystemRestarts) {
  SetUnits(Units{{1}, {1, 3}, 1, build::FourMe ? 2048 : 1024});
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  SelectUnit(1);
  ChooseSignalFormat(3);
  TouchButton(54);
  EXPECT_EQ(BoxText(), FormatRebootQuestion);
  // The list below is exact, so everything sent while the page was being prepared is dropped
  // first. Clearing the delays serves the same purpose for the wait.
  Sent();
  clock_.ClearDelays();
  TouchBoxKey(kYes);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Initialize");
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "Initializing now...");
  // The wait is 300 steps of 9 ms, 2.7 seconds in all, and no other delay may fall between the
  // answer and this check.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
  // The panel's format comes first, then the switcher's lines, then each DME with its reference
  // ahead of its format. In the FC value 3,2,0 is 576i/50, and the closing 2,2,1 is the new system
  // format, 720P/50.
  const std::vector<std::string> expected = Join({
      {"put Engineering Setup@System@Format@Video Format@PNL1#25/50,720p",
       "put Engineering Setup@System@Format@Reference@SWR1#BB",
       // The inputs 1-8 that do not fit become 576i/50; model 1024 has no inputs 9-16.
       "put Engineering Setup@System@Format@FC Format@SWR1#3,2,0,3,2,0," + Unknown(2) + ",3,2,0,3,2,0,2,2,1"},
      build::FourMe ? std::vector<std::string>{} : FrameSyncLines(16, 0),
      {"put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc",
       "put Engineering Setup@System@Format@Reference@DME1#BB",
       "put Engineering Setup@System@Format@Video Format@DME1#25/50,720p",
       "put Engineering Setup@System@Format@Reference@DME3#BB",
       "put Engineering Setup@System@Format@Video Format@DME3#25/50,720p"},
  });
  EXPECT_EQ(Puts(), expected);
}

// A large switcher alone on the panel, with the 4K up converter board in swmenu5, going to
// 1080P/59.94: its 4K groups go with the set, and the panel runs "Single Proc 3G".
TEST_F(FormatPage, AOneThousandEightyPSystemSendsTheWholeSetWithTheFourKGroupsAndSingleProcThreeG) {
  SetUnits(Units{{1}, {1, 3}, 1, 512});
  // Boards are set before the page is shown. The 4K board is what brings the "4K Signal Format"
  // line into the expected set.
  BoardFc[0] = 1;
  if (!build::FourMe) BoardFcAlt[0] = 1;
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "BB");
  FcFormat("SWR1", "0,1,0,4,1,0,2,1,1,0,1,0,4,1,0,2,1,1,0,1,0");
  if (!build::FourMe) UpConverter("SWR1", "0,1,1,3,2,0,2,1,1,0,2,1");
  SelectUnit(1);
  // The reference was already "BB" and is still sent: this kind of Execute sends the set whole,
  // not just what changed. The last FC triple goes from 0,1,0 to 0,1,1 with the system format.
  ChooseSignalFormat(14);  // 1080P/59.94
  TouchButton(54);
  ASSERT_EQ(BoxText(), FormatRebootQuestion);
  Sent();
  TouchBoxKey(kYes);
  // The FC groups fit and stay; of the 4K groups 576i/50 and 1080P/50 do not, and become
  // 1080i/59.94.
  const std::vector<std::string> expected = Join({
      {"put Engineering Setup@System@Format@Video Format@PNL1#29.97/59.94,1080p",
       "put Engineering Setup@System@Format@Reference@SWR1#BB"},
      build::FourMe ? std::vector<std::string>{}
                    : std::vector<std::string>{"put 16@Engineering Setup@Switcher@Input@4K Adjust@4K Signal "
                                               "Format#0,1,1,0,1,0,2,1,1,0,1,0"},
      {"put Engineering Setup@System@Format@FC Format@SWR1#0,1,0,4,1,0,2,1,1,0,1,0,4,1,0,2,1,1,0,1,1"},
      build::FourMe ? std::vector<std::string>{} : FrameSyncLines(16, 0),
      {"put Engineering Setup@System@System Config@System Operation Mode@PNL1#Single Proc 3G",
       "put Engineering Setup@System@Format@Reference@DME1#BB",
       "put Engineering Setup@System@Format@Video Format@DME1#29.97/59.94,1080p",
       "put Engineering Setup@System@Format@Reference@DME3#BB",
       "put Engineering Setup@System@Format@Video Format@DME3#29.97/59.94,1080p"},
  });
  EXPECT_EQ(Puts(), expected);
}

// SWR2 is the panel's sole switcher here, so its lines carry prefix 16; behind SWR1 it would carry
// 32. The prefix therefore comes from the position on the panel, not from the unit's number.
TEST_F(FormatPage, TheSwitchersOwnLinesCarryItsPositionsPrefixAndItsSynchronizers) {
  SetUnits(Units{{2}, {3}, 0, 512});
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  // One synchronized channel marks its whole group: channel 0 turns Input1-4 into "576i/50(FS)",
  // and Execute later sends "#true" for channels 0 to 3.
  if (!build::FourMe) FrameSync(0, "SWR2", "true");
  // One known group, five unknown ones and the system format make the seven triples. On choosing
  // 720P/50 the known group stays and the unknown ones take 576i/50.
  FcFormat("SWR2", "3,2,0," + Unknown(5) + ",0,1,0");
  EXPECT_EQ(Edited("SWR2").fc_in[0], std::string(build::FourMe ? "576i/50" : "576i/50(FS)"));
  SelectUnit(1);
  ChooseSignalFormat(3);  // 576i/50 fits 720P/50
  TouchButton(54);
  TouchBoxKey(kYes);
  // Kept in a variable because several checks read the same lines and a second call would return
  // none of them.
  const std::vector<std::string> puts = Puts();
  EXPECT_TRUE(
      Has(puts, "put Engineering Setup@System@Format@FC Format@SWR2#3,2,0,3,2,0,3,2,0,3,2,0,3,2,0,3,2,0,2,2,1"));
  EXPECT_TRUE(Has(puts, "put Engineering Setup@System@Format@Video Format@PNL1#25/50,720p"));
  EXPECT_TRUE(Containing(puts, "System Operation Mode").empty()) << "SWR2 is not SWR1";
  if (build::FourMe) {
    EXPECT_TRUE(Containing(puts, "Frame Synchronizer").empty());
    return;
  }
  EXPECT_EQ(Containing(puts, "Frame Synchronizer"), FrameSyncLines(16, 1));
}

// Button 51 changes the reference and leaves the signal format alone, so Execute goes ahead
// without a box to answer.
TEST_F(FormatPage, OnlyReferencesChangedSendTheReferencesAndReadThemBack) {
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  SelectUnit(1);
  TouchButton(51);
  TouchButton(54);
  ExpectReferencesSentThenReadBack("BB");
}

// FC and 4K values concern the same rows of list 2. The row shows the FC group, so a 4K value
// arriving later must not change its mark.
TEST_F(FormatPage, AFourKValueLeavesTheMarksOfTheFcGroupsTheListShows) {
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  BoardFc[0] = 1;
  Show(kFormatPage);
  SystemAt("29.97/59.94,720p", "BB");
  FcFormat("SWR1", "4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,2,1,1");
  EXPECT_EQ(Cell(2, 1, 0), "480i/59.94");
  EXPECT_EQ(Mark(2, 1, 0), 0);
  if (build::FourMe) return;
  UpConverter("SWR1", "0,1,1,0,1,1,0,1,1,0,1,1");
  EXPECT_EQ(Mark(2, 1, 0), 0) << "the cell shows the FC group";
  // Mark 1 belongs to a group without a board behind it: row 2 is Input9-12, and just the first
  // board is present.
  EXPECT_EQ(Mark(2, 1, 2), 1) << "no board 2 of either kind";
}

// The converter edit is made on another page and has to survive the way back. The Format page then
// offers the smaller Execute, with its own label and question, which sends converter lines and no
// system format.
TEST_F(FormatPage, OnlyConverterFormatsChangedRestartTheConverters) {
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  BoardFc[0] = BoardFc[1] = 1;
  if (!build::FourMe) BoardFcAlt[0] = 1;
  Show(kFormatPage);
  SystemAt("29.97/59.94,720p", "BB");
  FcFormat("SWR1", "4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,2,1,1");
  FcFormat("SWR2", "4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,2,1,1");
  Show(kConverterPage);
  TouchButton(17);
  TouchPaneKey(6);
  ASSERT_EQ(Edited("SWR1").fc_in[0], std::string("1080i/59.94"));
  Show(kFormatPage);
  EXPECT_EQ(LabelOf(54), "FC Format\nExecute");
  EXPECT_EQ(Mark(2, 1, 0), 3);
  TouchButton(54);
  EXPECT_EQ(BoxText(), FormatFcRebootQuestion);
  // Answering no sends nothing and keeps the edit, which is why the same question comes up at the
  // second touch.
  TouchBoxKey(kNo);
  EXPECT_TRUE(Puts().empty());
  Settle();  // the button's flash ends
  TouchButton(54);
  EXPECT_EQ(BoxText(), FormatFcRebootQuestion);
  TouchBoxKey(kYes);
  // Lists what one switcher is sent. Both switchers get their lines although SWR1 alone was
  // edited: its first triple becomes 0,1,0 and SWR2 repeats its reported values. No 4K value was
  // reported, so that line holds four unknown triples.
  const auto switcher = [](int32_t prefix, const std::string& inputs) {
    const std::string p = "put " + std::to_string(prefix) + "@Engineering Setup@Switcher@";
    std::vector<std::string> lines = {p + "Input@FC Adjust@FC Signal Format#" + inputs,
                                      p + "Output@FC Adjust@FC Signal Format#4,1,0,4,1,0"};
    if (build::FourMe) return lines;
    lines = Join({lines, FrameSyncLines(prefix, 0)});
    lines.push_back(p + "Input@4K Adjust@4K Signal Format#" + Unknown(4));
    return lines;
  };
  EXPECT_EQ(Puts(), Join({switcher(16, "0,1,0,4,1,0,4,1,0,4,1,0"), switcher(32, "4,1,0,4,1,0,4,1,0,4,1,0")}));

  ClosePopup(GetTopPopup());  // the start-up pane
  Settle();
  // Button 53 drops the edits, which greys both keys, so the touch of 54 that follows must not
  // open a box.
  TouchButton(53);
  EXPECT_EQ(Inhibit(53), 1);
  EXPECT_EQ(Inhibit(54), 1);
  TouchButton(54);
  EXPECT_EQ(Box_GetOpenKind(), 0) << "nothing pending";
}

// A switcher that leaves while the page is shown keeps its row but has no unit prefix: none of its
// own items is sent, while its lines of the format set still go.
TEST_F(FormatPage, ASwitcherRowWithoutAnActiveSwitcherSendsNoneOfItsOwnItems) {
  // Clears the panel's second switcher and has the device structure worked out again. SWR2's
  // prefix falls to 0 while SWR1 keeps 16. This is done after the edit, because the row has to
  // exist when the edit is made.
  const auto swr2_leaves = [] {
    PanelAssign[1].second = 0;
    DeviceStructure();
    ASSERT_EQ(Format_UnitPrefix("SWR2"), 0);
    ASSERT_EQ(Format_UnitPrefix("SWR1"), 16);
  };
  // Matching up to the "@" picks the lines that start with a unit number. Lines of the format set
  // start with the item path and are not caught, and prefix 0 finds any line sent with the missing
  // prefix.
  const auto own_items_of = [](const std::vector<std::string>& puts, int32_t prefix) {
    return Starting(puts, "put " + std::to_string(prefix) + "@");
  };

  // Only the converters changed.
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  BoardFc[0] = BoardFc[1] = 1;
  Show(kFormatPage);
  SystemAt("29.97/59.94,720p", "BB");
  FcFormat("SWR1", "4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,2,1,1");
  FcFormat("SWR2", "4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,4,1,0,2,1,1");
  Show(kConverterPage);
  TouchButton(17);
  TouchPaneKey(6);
  Show(kFormatPage);
  // Makes sure that this half runs the converter Execute; the second half repeats the check for
  // the whole set.
  ASSERT_EQ(FormatExecMode, FORMAT_EXEC_FC);
  swr2_leaves();
  TouchButton(54);
  TouchBoxKey(kYes);
  std::vector<std::string> puts = Puts();
  EXPECT_FALSE(own_items_of(puts, 16).empty());
  EXPECT_TRUE(own_items_of(puts, 32).empty());
  EXPECT_TRUE(own_items_of(puts, 0).empty());
  while (GetTopPopup() != 0) ClosePopup(GetTopPopup());

  // The whole set.
  ResetModel();
  SetUnits(Units{{1, 2}, {1, 3}, 1, 512});
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  SelectUnit(1);
  ChooseSignalFormat(3);
  ASSERT_EQ(FormatExecMode, FORMAT_EXEC_ALL);
  swr2_leaves();
  TouchButton(54);
  TouchBoxKey(kYes);
  puts = Puts();
  EXPECT_TRUE(Has(puts, "put Engineering Setup@System@Format@Reference@SWR2#BB"));
  EXPECT_EQ(Starting(puts, "put Engineering Setup@System@Format@FC Format@SWR2#").size(), 1u);
  // In the whole set SWR1's prefixed lines are its frame synchronizers, which swmenu4 does not
  // have. The result therefore has to equal the build flag.
  EXPECT_EQ(own_items_of(puts, 16).empty(), build::FourMe) << "SWR1's frame synchronizers";
  EXPECT_TRUE(own_items_of(puts, 32).empty());
  EXPECT_TRUE(own_items_of(puts, 0).empty());
}

// Goes from 2D to 3D and back. The 1080i format set first is one that leaves the 3D Mode key live.
TEST_F(FormatPage, ThreeDModeSwitchesEverySwitcherAndDme) {
  VideoFormat("SWR1", "29.97/59.94,1080i");
  Show(kFormatPage);
  TouchButton(37);
  TouchBoxKey(kYes);
  EXPECT_EQ(Containing(Puts(), "3D Mode@SWR1"), (std::vector<std::string>{"put Engineering Setup@System@Format@3D Mode@SWR1#3D"}))
      << "from 2D";
  ClosePopup(GetTopPopup());
  // The mode is set by hand in place of the switcher's answer, and the page is shown again so that
  // its keys take it up.
  ThreeDMode = 1;
  Show(kFormatPage);
  EXPECT_EQ(Inhibit(37), 0);
  EXPECT_EQ(Inhibit(52), 1) << "no converters in 3D mode";
  TouchButton(37);
  EXPECT_EQ(BoxText(), FormatOutputBoardQuestion);
  TouchBoxKey(kYes);
  // The list is exact: both switchers, then the DMEs present, with no line for DME2 or DME4.
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Engineering Setup@System@Format@3D Mode@SWR1#2D",
                                             "put Engineering Setup@System@Format@3D Mode@SWR2#2D",
                                             "put Engineering Setup@System@Format@3D Mode@DME1#2D",
                                             "put Engineering Setup@System@Format@3D Mode@DME3#2D"}));
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Initialize");
}

TEST_F(FormatPage, FourKModeAsksBeforeItRestartsTheSystem) {
  if (build::FourMe) {
    Show(kFormatPage);
    for (int32_t id : {33, 34, 35, 36}) EXPECT_EQ(ButtonOf(id), nullptr) << id;
    return;
  }
  // Mode 1 is Square, so key 34 has nothing to ask, while key 33 turns the mode off after the
  // question.
  FourKMode = 1;
  Show(kFormatPage);
  TouchButton(34);
  EXPECT_EQ(Box_GetOpenKind(), 0) << "Square is on already";
  TouchButton(33);
  EXPECT_EQ(BoxText(), FormatRebootQuestion);
  TouchBoxKey(kYes);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Engineering Setup@System@Format@4K Mode#Off"}));
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_STREQ(TopPane()->title, "Initialize");
  ClosePopup(GetTopPopup());
  // Each key from each mode: the mode already on asks nothing.
  struct Case {
    int32_t mode, key;
    const char* put;
  };
  // With the two touches above, these seven cases complete the nine pairs of three modes and three
  // keys. Modes 0, 1 and 2 belong to keys 33, 34 and 35, and a null put stands for the mode
  // already on.
  for (const Case& c : {Case{0, 33, nullptr}, Case{0, 34, "SQD"}, Case{0, 35, "2SI"}, Case{2, 35, nullptr},
                        Case{2, 34, "SQD"}, Case{2, 33, "Off"}, Case{1, 35, "2SI"}}) {
    SCOPED_TRACE(std::to_string(c.mode) + " " + std::to_string(c.key));
    FourKMode = c.mode;
    Show(kFormatPage);
    // Showing the page sends lines of its own, so they are dropped before the key is touched.
    Sent();
    TouchButton(c.key);
    if (!c.put) {
      EXPECT_EQ(Box_GetOpenKind(), 0);
      continue;
    }
    ASSERT_EQ(BoxText(), FormatRebootQuestion);
    TouchBoxKey(kYes);
    EXPECT_EQ(Puts(), (std::vector<std::string>{std::string("put Engineering Setup@System@Format@4K Mode#") + c.put}));
    ClosePopup(GetTopPopup());
  }
  FourKMode = 0;
}

TEST_F(FormatPage, WithoutSwitcherThereIsNoThreeDOrFourKMode) {
  SetUnits(Units{{}, {1}, 0});
  Show(kFormatPage);
  // State 2 differs from the grey state 1 used elsewhere. The value -1 is what a key that is not
  // on the page gives, as with the 4K keys in swmenu4.
  EXPECT_EQ(Inhibit(37), 2);
  for (int32_t id : {33, 34, 35}) EXPECT_EQ(Inhibit(id), build::FourMe ? -1 : 2) << id;
}

TEST_F(FormatPage, TheFormatPagesShareTwoLockEntriesAndALockedPageGreysItsEdits) {
  // Just these two ids have entries. The four ids below must not be found, so a lock cannot be set
  // for them separately.
  for (uint32_t id : {0x73130000u, 0x73130004u}) EXPECT_GE(LockItem_Find(id), 0) << std::hex << id;
  for (uint32_t id : {0x73130100u, 0x73130200u, 0x73130300u, 0x73130104u})
    EXPECT_LT(LockItem_Find(id), 0) << std::hex << id;
  EXPECT_STREQ(LockItems[LockItem_Find(0x73130000)].number, "7313");
  EXPECT_STREQ(LockItems[LockItem_Find(0x73130004)].number, "7313.4");

  // The lock lasts as long as this object and has to be in place before the page is shown.
  ScopedSetupLock lock(0x73130000);
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080i", "Tri Sync");
  // At 1080i the 3D Mode key would be live, so its grey state comes from the lock. Key 38 leads to
  // another page and edits nothing, so it stays usable.
  const std::vector<int32_t> greyed = build::FourMe ? std::vector<int32_t>{37, 49, 50, 51, 53, 54}
                                                    : std::vector<int32_t>{33, 34, 35, 37, 50, 51, 53, 54};
  for (int32_t id : greyed) EXPECT_EQ(Inhibit(id), 1) << id;
  EXPECT_EQ(Inhibit(38), 0) << "page jumps stay";
}

}  // namespace
