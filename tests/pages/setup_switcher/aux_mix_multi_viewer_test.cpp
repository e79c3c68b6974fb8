// The Aux Mix and Multi Viewer pages through the page engine and the scripted server: pending AUX
// pairs sent by Execute, the outputs 3D pairing and 4K linking fix; the viewers' split mode,
// window names, their position knobs and the windows' outputs.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/pages.h"
#include "tests/pages/setup_switcher/output_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace output_test;

constexpr uint32_t kAuxMix = 0x73330012, kMultiViewer = 0x73330009, kMvAssign = 0x73330010;
const std::string kMix = Output("Aux Mix@");
const std::string kMv = Output("Multi Viewer@");
constexpr int32_t kPending = 3;

class SubpageTest : public OutputPageTest {
 protected:
  std::vector<std::string> Puts() { return SentAbout("put "); }
  void Press(int32_t id) {
    TouchButton(id);
    Settle();
  }
  static int32_t Attr(int32_t list, int32_t column, int32_t row) { return List_GetCellAttr(list, column, row); }
};

// ---- Aux Mix ------------------------------------------------------------------------------------

class AuxMix : public SubpageTest {
 protected:
  void Enter() {
    if (build::FourMe) Target(2048);  // swmenu4 offers the page on its compact switcher only
    Show(kAuxMix);
    Sources(4);  // codes 101..104, "Src1".."Src4"
    for (int32_t o = 1; o <= 6; ++o) Assign(o, 100 + (o - 1) % 4 + 1);
    Sent();
  }
  void Choose(int32_t output, int32_t mix) {
    List(1, output - 1);
    List(2, mix);
  }
};

// Entry adds the output items (swmenu4 no Inhibit) and the enable item of every bus pair, of 48
// buses in swmenu5 and 24 in swmenu4, and leaving removes them; the knobs run over the outputs and
// the mix rows, the last of which is "Disable".
TEST_F(AuxMix, EntrySubscribesTheOutputItemsAndEveryBusPair) {
  if (build::FourMe) Target(2048);
  const int32_t outputs = build::FourMe ? 24 : 48;
  Show(kAuxMix);
  std::vector<std::string> items = {Output("Assign"), Output("Source")};
  if (!build::FourMe) items.push_back(Output("Inhibit"));
  for (int32_t n = 1; n < outputs; n += 2) items.push_back(kMix + std::to_string(n) + "@Aux Mix Enable");
  std::vector<std::string> adds;
  for (const std::string& i : items) adds.push_back("add " + i);
  EXPECT_EQ(Starting(SentAbout(kOutput), "add "), adds);
  const struct {
    int32_t id;
    int32_t maximum;
  } knobs[] = {{1, outputs}, {2, outputs / 2 + 1}};
  for (const auto& k : knobs) {
    const KnobObject* knob = KnobWithId(k.id);
    ASSERT_NE(knob, nullptr) << k.id;
    EXPECT_EQ(knob->minimum, 1) << k.id;
    EXPECT_EQ(knob->maximum, k.maximum) << k.id;
  }
  EXPECT_EQ(List_GetRowCount(2), outputs / 2 + 1);
  EXPECT_EQ(CellOf(2, 1, outputs / 2 - 1), "AUX" + std::to_string(outputs - 1) + "/" + std::to_string(outputs) + " Mix");
  EXPECT_EQ(CellOf(2, 1, outputs / 2), "Disable");
  Show(0x73310000);
  std::vector<std::string> removes;
  for (const std::string& i : items) removes.push_back("remove " + i);
  EXPECT_EQ(Starting(SentAbout(kOutput), "remove "), removes);
}

TEST_F(AuxMix, SetMarksThePairPendingAndExecuteSendsIt) {
  Enter();
  EXPECT_EQ(CellOf(1, 1, 0), "Src1");
  Choose(1, 1);
  Press(51);
  EXPECT_EQ(CellOf(1, 1, 0), "AUX3");
  EXPECT_EQ(CellOf(1, 1, 1), "AUX4");
  EXPECT_EQ(CellOf(1, 2, 0), "AUX3/4 Mix");
  EXPECT_EQ(Attr(1, 1, 0), kPending);
  EXPECT_EQ(Attr(1, 1, 1), kPending);
  EXPECT_EQ(Attr(1, 0, 0), 0);
  Press(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Output("Assign#1,2,9"), "put " + kMix + "3@Aux Mix Enable#true",
                                              "put " + Output("Assign#2,3,9"),
                                              "put " + kMix + "3@Aux Mix Enable#true"}));
  // The rows stay pending until the server's values arrive.
  EXPECT_EQ(Attr(1, 1, 0), kPending);
  Report(Output("Assign"), "1,2,9");
  Report(kMix + "3@Aux Mix Enable", "true");
}

TEST_F(AuxMix, SetOnTheSecondOutputGivesTheSamePair) {
  Enter();
  Choose(2, 1);
  Press(51);
  EXPECT_EQ(CellOf(1, 1, 0), "AUX3");
  EXPECT_EQ(CellOf(1, 1, 1), "AUX4");
}

TEST_F(AuxMix, APendingMixMovedElsewhereGivesTheFirstPairBack) {
  Enter();
  Choose(1, 1);
  Press(51);
  Choose(5, 1);
  Press(51);
  EXPECT_EQ(CellOf(1, 1, 0), "Src1");
  EXPECT_EQ(CellOf(1, 1, 1), "Src2");
  EXPECT_EQ(Attr(1, 1, 0), 0);
  EXPECT_EQ(CellOf(1, 1, 4), "AUX3");
  EXPECT_EQ(Attr(1, 1, 5), kPending);
  // After a value message the pending pair is the saved state: a move elsewhere keeps it.
  Report(kMix + "45@Aux Mix Enable", "false");
  Choose(3, 1);
  Press(51);
  EXPECT_EQ(CellOf(1, 1, 4), "AUX3");
  EXPECT_EQ(CellOf(1, 1, 2), "AUX3");
}

TEST_F(AuxMix, DisableNeedsAnAuxPairAndClearDropsPendingRows) {
  Enter();
  const int32_t disable = build::FourMe ? 12 : 24;
  Choose(1, disable);
  Press(51);
  EXPECT_EQ(Attr(1, 1, 0), 0);
  Press(54);
  EXPECT_TRUE(Puts().empty());
  // Outputs 1 and 2 on AUX1 and AUX2 with their mix enabled.
  Report(Output("Source"), "0,AUX1,9");
  Report(Output("Source"), "1,AUX2,9");
  Assign(1, 0, 9);
  Assign(2, 1, 9);
  Report(kMix + "1@Aux Mix Enable", "true");
  EXPECT_EQ(CellOf(1, 2, 0), "AUX1/2 Mix");
  EXPECT_EQ(Attr(1, 1, 1), 1);  // the pair's second bus
  Report(kMix + "2@Aux Mix Enable", "false");
  Report(kMix + "49@Aux Mix Enable", "false");
  EXPECT_EQ(CellOf(1, 2, 0), "AUX1/2 Mix");
  Choose(2, disable);
  Press(51);
  EXPECT_EQ(CellOf(1, 2, 1), "Disable");
  EXPECT_EQ(Attr(1, 1, 1), kPending);
  Press(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Output("Assign#1,0,9"), "put " + kMix + "1@Aux Mix Enable#false",
                                              "put " + Output("Assign#2,1,9"),
                                              "put " + kMix + "1@Aux Mix Enable#false"}));
  Press(53);
  EXPECT_EQ(Attr(1, 1, 1), 0);
  EXPECT_EQ(CellOf(1, 1, 1), "Undefined");
  const std::vector<std::string> reads = Starting(SentAbout(kOutput), "read ");
  ASSERT_FALSE(reads.empty());
  EXPECT_EQ(reads.front(), "read " + Output("Assign"));
  EXPECT_EQ(reads.back(), "read " + kMix + (build::FourMe ? "23" : "47") + "@Aux Mix Enable");
}

// The server's Source values rename the rows of the outputs on that source, and with its Inhibit
// values grey them: an inhibited output stays grey through a new name, an output fixed by a 3D pair
// shows "--", one on a 3D-reserved source its name in grey, and a 4K-linked one "--".
TEST_F(AuxMix, SourceAndInhibitValuesNameAndGreyTheRows) {
  Enter();  // outputs 1-6 on codes 101, 102, 103, 104, 101, 102
  Source(101, "New1");
  EXPECT_EQ(CellOf(1, 1, 0), "New1");
  EXPECT_EQ(CellOf(1, 1, 4), "New1");
  EXPECT_EQ(CellOf(1, 1, 1), "Src2");
  EXPECT_FALSE(RowGrey(1, 0));
  if (build::FourMe) return;  // swmenu4 takes no Inhibit item and fixes no Aux Mix rows
  Report(Output("Inhibit"), "3,true");
  EXPECT_TRUE(RowGrey(1, 2));
  Source(103, "Cam3");
  EXPECT_EQ(CellOf(1, 1, 2), "Cam3");
  EXPECT_TRUE(RowGrey(1, 2));
  Report(Output("Inhibit"), "3,false");
  EXPECT_FALSE(RowGrey(1, 2));
  Source(103, "Cam3b");
  EXPECT_FALSE(RowGrey(1, 2));

  struct Case {
    const char* mode;
    int32_t code;
    const char* label;
    std::vector<std::pair<int32_t, std::string>> shown;  // output, its name
    std::vector<int32_t> grey;                          // of those outputs
  };
  Sources(40);  // source 31 (code 131) is 3D-reserved
  Assign(7, 131);
  const std::vector<Case> cases = {
      {"3D", 102, "Two", {{2, "--"}, {6, "--"}}, {2, 6}},
      {"3D", 101, "One", {{1, "One"}, {5, "One"}}, {}},
      {"3D", 131, "Res", {{7, "Res"}}, {7}},
      {"4K", 103, "Four", {{3, "--"}}, {3}},
      {"4K", 101, "Free", {{1, "Free"}}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::string(c.mode) + " " + c.label);
    if (std::string(c.mode) == "3D") {
      ThreeDMode = 1;
      CcrConfigPairing = 2;
    } else {
      ThreeDMode = 0;
      FourKMode = 1;
      Target(2, true);
    }
    Source(c.code, c.label);
    for (const auto& [output, name] : c.shown) {
      EXPECT_EQ(CellOf(1, 1, output - 1), name) << output;
      EXPECT_EQ(RowGrey(1, output - 1), std::find(c.grey.begin(), c.grey.end(), output) != c.grey.end()) << output;
    }
  }
}

// In 3D mode a source value fixes the rows of the pairs in both programs; an assign value fixes
// them only in swmenu5, whose page has the 3D step of its own.
TEST_F(AuxMix, ThreeDPairsAreFixedBySourceValuesAndInSwmenu5ByAssignValues) {
  Enter();  // outputs 1-6 on codes 101, 102, 103, 104, 101, 102
  ThreeDMode = 1;
  CcrConfigPairing = 2;  // every second output is a pair's fixed one
  Assign(2, 103);
  EXPECT_EQ(CellOf(1, 1, 1), build::FourMe ? "Src3" : "--");
  EXPECT_EQ(RowGrey(1, 1), !build::FourMe);
  Source(103, "Three");
  EXPECT_EQ(CellOf(1, 1, 2), "Three");
  EXPECT_FALSE(RowGrey(1, 2));
  EXPECT_EQ(CellOf(1, 1, 1), "--");
  EXPECT_TRUE(RowGrey(1, 1));
}

TEST_F(AuxMix, FourKLinkedOutputsAreFixed) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 fixes no Aux Mix rows";
  FourK();
  Enter();
  EXPECT_EQ(CellOf(1, 1, 2), "--");
  EXPECT_EQ(Attr(1, 1, 2), 1);
  EXPECT_EQ(CellOf(1, 1, 1), "Src2");
  Choose(3, 1);
  EXPECT_EQ(GreyedOf({51, 53, 54}), (std::vector<int32_t>{51, 53, 54}));
  Choose(2, 1);
  EXPECT_EQ(GreyedOf({51, 53, 54}), std::vector<int32_t>{});
}

TEST_F(AuxMix, LockedKeepsEveryKeyGrey) {
  ScopedSetupLock lock(kAuxMix);
  Enter();
  EXPECT_EQ(GreyedOf({51, 53, 54}), (std::vector<int32_t>{51, 53, 54}));
  Choose(2, 1);
  EXPECT_EQ(GreyedOf({51, 53, 54}), (std::vector<int32_t>{51, 53, 54}));
}

TEST_F(AuxMix, ListsSeparateEveryColumnAndTheKnobsStepBySeven) {
  Enter();
  EXPECT_EQ(HeaderSeparatorColumns(100, 76, {90, 135, 100}), (std::vector<int32_t>{0, 1}));
  EXPECT_EQ(HeaderSeparatorColumns(521, 76, {30, 100}), std::vector<int32_t>{0});
  for (int32_t id : {1, 2}) {
    const KnobObject* knob = KnobWithId(id);
    ASSERT_NE(knob, nullptr) << id;
    EXPECT_EQ(knob->step, 7) << id;
  }
}

// ---- Multi Viewer -------------------------------------------------------------------------------

class MultiViewer : public SubpageTest {
 protected:
  void SetUp() override {
    SubpageTest::SetUp();
    SwrFormat = 0;
    BoardOut[1] = 1;
    // Viewer1 on screen, as an operator left it.
    Report(kMv + "Viewer1@Split Mode", "10");
  }
  std::string Window(int32_t v, int32_t w, const std::string& item) {
    char word[16];
    std::snprintf(word, sizeof word, "Window%02d", w);
    return kMv + "Viewer" + std::to_string(v) + "@" + word + item;
  }
};

TEST_F(MultiViewer, EntrySubscribesTheViewersAndTheirWindows) {
  SwrFormat = 3;
  Show(kMultiViewer);
  const std::vector<std::string> adds = Starting(SentAbout(kOutput), "add ");
  ASSERT_EQ(adds.size(), 6u + 40u + 2u);
  EXPECT_EQ(std::vector<std::string>(adds.begin(), adds.begin() + 6),
            (std::vector<std::string>{"add " + Output("Source"), "add " + Output("Assign"),
                                      "add " + kMv + "Viewer1@Split Mode", "add " + kMv + "Viewer2@Split Mode",
                                      "add " + kMv + "Viewer1@Border Enable", "add " + kMv + "Viewer2@Border Enable"}));
  EXPECT_EQ(adds[6], "add " + Window(1, 1, "@Name01@Name Enable"));
  EXPECT_EQ(adds[9], "add " + Window(2, 1, "@Output Assign"));
  EXPECT_NE(std::find(adds.begin(), adds.end(), "add " + kMv + "Viewer1@Name01@H Position 720"), adds.end());
  EXPECT_EQ(CellOf(1, 3, 0), "Disable");
}

TEST_F(MultiViewer, NamePositionKnobsFollowTheFormatAndTheWindowKnobTheWindows) {
  const struct {
    int32_t format;
    const char* word;
  } kFormats[] = {{0, "1080"}, {1, "480"}, {2, "576"}, {3, "720"}, {6, "1080"}};
  for (const auto& f : kFormats) {
    SwrFormat = f.format;
    Show(kMvAssign);
    Sent();
    Show(kMultiViewer);
    const std::vector<std::string> adds = Starting(SentAbout(kOutput), "add ");
    for (const char* axis : {"H", "V"}) {
      const std::string item = "add " + kMv + "Viewer1@Name01@" + axis + " Position " + f.word;
      EXPECT_NE(std::find(adds.begin(), adds.end(), item), adds.end()) << item;
    }
  }
  // swmenu4's records run the window knob to 16.
  const double windows = build::FourMe ? 16 : 10;
  for (uint32_t page : {kMultiViewer, kMvAssign}) {
    Show(page);
    const KnobObject* knob = KnobWithId(1);
    ASSERT_NE(knob, nullptr) << std::hex << page;
    EXPECT_EQ(knob->minimum, 1) << std::hex << page;
    EXPECT_EQ(knob->maximum, windows) << std::hex << page;
  }
}

TEST_F(MultiViewer, OutputAssignKeyOpensTheOutputAssignPage) {
  Show(kMultiViewer);
  RequestedPageId = 0;
  Press(53);
  EXPECT_EQ(RequestedPageId, kMvAssign);
}

TEST_F(MultiViewer, SplitFourGreysTheLastWindowsAndNames) {
  Show(kMultiViewer);
  // swmenu4's output-board test knows no second switcher's board yet.
  EXPECT_EQ(Greyed(34), build::FourMe);
  for (int32_t w = 1; w <= 4; ++w) Report(Window(1, w, "@Name01@Name Enable"), "true");
  EXPECT_FALSE(BT_IsOn(51));
  Report(kMv + "Viewer1@Split Mode", "4");
  EXPECT_TRUE(BT_IsOn(49));
  EXPECT_TRUE(BT_IsOn(51));
  EXPECT_FALSE(RowGrey(1, 3));
  EXPECT_TRUE(RowGrey(1, 4));
  EXPECT_TRUE(RowGrey(1, 9));
  EXPECT_EQ(CellOf(1, 3, 0), "Enable");
  List(1, 4);
  EXPECT_TRUE(Greyed(35));
  List(1, 3);
  EXPECT_FALSE(Greyed(35));
  EXPECT_TRUE(BT_IsOn(35));
  Sent();
  Press(35);
  Press(51);
  Press(52);
  TouchButton(50);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Window(1, 4, "@Name01@Name Enable#false"),
                                              "put " + kMv + "Viewer1@Windowal@Name01@Name Enable#false",
                                              "put " + kMv + "Viewer1@Border Enable#true",
                                              "put " + kMv + "Viewer1@Split Mode#10"}));
  // Values of other viewers, windows and digits are dropped.
  Report(kMv + "Viewer3@Split Mode", "10");
  Report(Window(1, 11, "@Name01@Name Enable"), "false");
  EXPECT_TRUE(BT_IsOn(49));
}

TEST_F(MultiViewer, TheSecondViewerNeedsTheSecondOutputBoard) {
  BoardOut[1] = 0;
  Show(kMultiViewer);
  EXPECT_TRUE(Greyed(34));
}

// The lock greys the keys; the knob column keeps the window knob and both name position knobs.
TEST_F(MultiViewer, LockedGreysTheKeysAndKeepsTheKnobs) {
  ScopedSetupLock lock(kMultiViewer);
  Show(kMultiViewer);
  EXPECT_EQ(GreyedOf({33, 34, 35, 49, 50, 51, 52, 53}), (std::vector<int32_t>{33, 34, 35, 49, 50, 51, 52, 53}));
  for (int32_t id : {1, 2, 3}) EXPECT_NE(KnobWithId(id), nullptr) << id;
  Report(kMv + "Viewer1@Split Mode", "4");
  EXPECT_EQ(GreyedOf({34, 35}), (std::vector<int32_t>{34, 35}));
}

TEST_F(MultiViewer, TheBorderValueLightsItsKeyAndEachViewerHasItsOwnPositionKnobs) {
  Show(kMultiViewer);
  EXPECT_FALSE(BT_IsOn(52));
  Report(kMv + "Viewer1@Border Enable", "true");
  EXPECT_TRUE(BT_IsOn(52));
  // Another viewer's border leaves the key of the one shown.
  Report(kMv + "Viewer2@Border Enable", "false");
  EXPECT_TRUE(BT_IsOn(52));
  Sent();
  Press(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMv + "Viewer1@Border Enable#false"});
  if (build::FourMe) return;  // swmenu4's output-board test knows no second switcher's board yet
  Press(34);
  EXPECT_TRUE(BT_IsOn(34));
  EXPECT_FALSE(BT_IsOn(52));
  for (int32_t id : {2, 3}) {
    const KnobObject* knob = KnobWithId(id);
    ASSERT_NE(knob, nullptr) << id;
    EXPECT_EQ(std::string(knob->path), kMv + "Viewer2@Name01@" + (id == 2 ? "H" : "V") + " Position 1080");
  }
}

TEST_F(MultiViewer, ListsDrawTheirColumnLinesAndTheKnobsStepBySeven) {
  struct Case {
    uint32_t page;
    int32_t x;
    std::vector<int32_t> widths;
    std::vector<int32_t> separated;  // the columns a line follows in the header
  };
  const Case cases[] = {
      {kMultiViewer, 100, {60, 60, 150, 150}, {0, 1, 2}},
      {kMvAssign, 100, {60, 60, 135}, {0, 1}},
      {kMvAssign, 451, {60, 135}, {0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.page << std::dec << " list at " << c.x);
    Show(c.page);
    EXPECT_EQ(HeaderSeparatorColumns(c.x, 76, c.widths), c.separated);
  }
  Show(kMultiViewer);
  for (int32_t id : {1, 2, 3}) {
    const KnobObject* knob = KnobWithId(id);
    ASSERT_NE(knob, nullptr) << id;
    EXPECT_EQ(knob->step, 7) << id;
  }
}

// Knob 1 chooses the window on both pages and knob 2 the output on Output Assign: the list rows
// follow, the keys act on the window and output chosen, and values beyond the windows or the viewer's
// outputs change nothing (swmenu4's Window No knob runs to 16).
TEST_F(MultiViewer, TheKnobsChooseTheWindowAndTheOutput) {
  Show(kMultiViewer);
  Report({{Window(1, 3, "@Name01@Name Enable"), "true"}, {kMv + "Viewer1@Split Mode", "4"}});
  struct Step {
    int32_t knob;
    int32_t row;    // list 1's current row afterwards
    bool on, grey;  // key 35
  } steps[] = {{3, 2, true, false}, {11, 2, true, false}, {6, 5, false, true}, {0, 5, false, true}, {2, 1, false, false}};
  for (const Step& w : steps) {
    SCOPED_TRACE(w.knob);
    Knob(1, w.knob);
    EXPECT_EQ(List_GetCurrentRow(1), w.row);
    EXPECT_EQ(BT_IsOn(35) != 0, w.on);
    EXPECT_EQ(Greyed(35), w.grey);
  }
  Sent();
  Press(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Window(1, 2, "@Name01@Name Enable#true")});

  Show(kMvAssign);
  struct Choice {
    int32_t window, output;  // knob values
    int32_t row, out_row;    // list 1's and list 2's current rows afterwards
  } choices[] = {{1, 7, 0, 6}, {11, 25, 0, 6}, {10, 24, 9, 23}, {4, 0, 3, 23}};
  for (const Choice& c : choices) {
    SCOPED_TRACE(std::to_string(c.window) + " " + std::to_string(c.output));
    Knob(1, c.window);
    Knob(2, c.output);
    EXPECT_EQ(List_GetCurrentRow(1), c.row);
    EXPECT_EQ(List_GetCurrentRow(2), c.out_row);
    Sent();
    Press(53);
    EXPECT_EQ(Puts(), std::vector<std::string>{
                          "put " + Window(1, c.row + 1, "@Output Assign#" + std::to_string(c.out_row + 1))});
  }
  // The page keeps the window chosen for its next visit.
  Show(kMvAssign);
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  if (build::FourMe) return;  // swmenu4's output-board test knows no second switcher's board yet
  // Viewer2's knob 2 runs over outputs 25-48.
  Press(34);
  for (const auto& [value, out_row] : std::vector<std::pair<int32_t, int32_t>>{{30, 5}, {24, 5}, {48, 23}}) {
    Knob(2, value);
    EXPECT_EQ(List_GetCurrentRow(2), out_row) << value;
  }
  Sent();
  Press(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Window(2, 4, "@Output Assign#48")});
}

// A program that opens the Output Assign page by its number before any visit of the Multi Viewer
// page still numbers the windows. The child starts afresh, so no earlier test has numbered them.
TEST_F(MultiViewer, OutputAssignOpenedFirstNumbersItsWindows) {
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  EXPECT_EXIT(
      {
        Show(kMvAssign);
        std::_Exit(CellOf(1, 0, 0) == "1" && CellOf(1, 0, 9) == "10" ? 0 : 1);
      },
      testing::ExitedWithCode(0), "");
}

TEST_F(MultiViewer, OutputAssignSetsTheWindowsOutput) {
  Show(kMvAssign);
  const std::vector<std::string> adds = Starting(SentAbout(kOutput), "add ");
  EXPECT_EQ(adds.size(), 4u + 20u);
  Sources(5);
  Assign(5, 105);
  EXPECT_EQ(CellOf(2, 1, 4), "Src5");
  Report(Window(1, 3, "@Output Assign"), "5");
  EXPECT_EQ(CellOf(1, 1, 2), "5");
  EXPECT_EQ(CellOf(1, 2, 2), "Src5");
  // Window 11, output 49 and Viewer3 are ignored.
  Report(Window(1, 11, "@Output Assign"), "5");
  Report(Window(1, 4, "@Output Assign"), "49");
  Report(kMv + "Viewer3@Window04@Output Assign", "5");
  EXPECT_EQ(CellOf(1, 1, 3), "");
  // Viewer2 offers outputs 25-48 (swmenu4's output-board test knows no second board yet).
  if (build::FourMe) return;
  Press(34);
  EXPECT_TRUE(BT_IsOn(34));
  EXPECT_EQ(CellOf(2, 0, 0), "25");
  TouchListRow(120, 76, 0);
  TouchListRow(471, 76, 0);
  Sent();
  Press(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Window(2, 1, "@Output Assign#25")});
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMv + "Viewer2@Split Mode#4"});
  ASSERT_NE(Page_CurrentRecord(), nullptr);
  EXPECT_STREQ(Page_CurrentRecord()->title[4], build::FourMe ? "Source/Output Assign" : "Output Assign");
}

}  // namespace
