// The Input Video Process page through the page engine and the scripted server: its items, the
// level knobs and keys, the Video Process and Bus CCR states, the FC rows beside the 4K board and
// the values of rows the model has not.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/input_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace input_test;

constexpr uint32_t kPage = 0x73320001;
constexpr int32_t kListY = 76, kVisible = 15;
constexpr const char* kBusCcr = "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR Select@Aux@1";
std::string Vp(const std::string& rest) { return In("Video Process@" + rest); }

class InputVideoProcess : public InputPageTest {
 protected:
  void SelectRow(int32_t row) { TouchRow(150, kListY, kVisible, row); }
  static bool FullKnobs() { return KnobWithId(1) != nullptr && KnobWithId(5) != nullptr; }
  static bool SrcNoOnly() { return KnobWithId(1) == nullptr && KnobWithId(17) != nullptr; }
};

TEST_F(InputVideoProcess, EntryReadsEveryInputsLevelsAndAddsItsVideoProcess) {
  ASSERT_EQ(Request(kPage), kPage);
  EXPECT_STREQ(Page_CurrentRecord()->title[3], build::FourMe ? "CCR" : "Video Process");
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(Has(sent, std::string("add ") + kBusCcr), !build::FourMe);
  EXPECT_TRUE(Has(sent, "read " + Vp("List")));
  EXPECT_EQ(Starting(sent, "read " + Vp("")).size(), 1u + 180u * 5u);
  for (const char* level : {"Video Gain", "Y Gain", "C Gain", "Hue Delay", "Black Level"}) {
    EXPECT_TRUE(Has(sent, "read " + Vp("180@" + std::string(level)))) << level;
    EXPECT_TRUE(Has(sent, "add " + Vp("1@" + std::string(level)))) << level;
  }
  EXPECT_EQ(Starting(sent, "add " + Vp("")).size(), 180u + 5u);
  EXPECT_TRUE(Has(sent, "add " + Vp("180@Video Process")));
  EXPECT_EQ(List_GetRowCount(1), 180);
  EXPECT_EQ(CellOf(1, 0, 164), "165 (FC1)");
  // No state yet: the row is grey and only the Src No knob is shown.
  EXPECT_TRUE(SrcNoOnly());
  Show(0x73310000);
  const std::vector<std::string> left = Sent();
  EXPECT_EQ(Starting(left, "remove " + Vp("")).size(), 1u + 5u + 180u);
}

TEST_F(InputVideoProcess, ALevelKnobPutsTheCurrentInputsLevelAndReadsItsState) {
  Request(kPage);
  SelectRow(4);
  Report(Vp("5@Video Process"), "true");
  EXPECT_TRUE(FullKnobs());
  Sent();
  ASSERT_EQ(NB_PutVar(3, 12.5), 0);
  EXPECT_EQ(Containing(Sent(), Vp("5@")),
            (std::vector<std::string>{"put " + Vp("5@C Gain#12.50"), "read " + Vp("5@Video Process")}));
}

// The Src No knob moves the current input and its five level items with it; on model 1024 a
// number beyond its 88 inputs stops at the last one, a number beyond 180 is none.
TEST_F(InputVideoProcess, TheSrcNoKnobMovesTheInputAndItsLevelItems) {
  Target(1024);
  Request(kPage);
  struct Case {
    int32_t number, row, xpt_before, xpt_after;
  };
  const std::vector<Case> cases = {{40, 39, 1, 40}, {100, 87, 40, 172}, {5, 4, 172, 5}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.number);
    Sent();
    Handled().clear();
    DispatchMessage(LMSG_KNOBVAR, 17, c.number, 1, 0);
    EXPECT_EQ(List_GetCurrentRow(1), c.row);
    const std::vector<std::string> sent = Sent();
    EXPECT_TRUE(Has(sent, "remove " + Vp(std::to_string(c.xpt_before) + "@Video Gain")));
    EXPECT_TRUE(Has(sent, "add " + Vp(std::to_string(c.xpt_after) + "@Black Level")));
    EXPECT_TRUE(Has(LocalPosts(), "LOCAL@" + Vp("Video Process#false")));
  }
  DispatchMessage(LMSG_KNOBVAR, 17, 181, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InputVideoProcess, TheVideoProcessStateGreysTheRowAndChoosesTheKnobs) {
  Request(kPage);
  SelectRow(4);
  Sent();
  Report(Vp("5@Video Process"), "true");
  // Every state value reads the five levels again.
  EXPECT_EQ(Starting(Sent(), "read " + Vp("5@")).size(), 5u);
  EXPECT_EQ(List_GetCellAttr(1, 0, 4), 0);
  Report(Vp("5@C Gain"), "10.00");
  EXPECT_EQ(CellOf(1, 4, 4), "10.00");
  Report(Vp("5@Video Process"), "false");
  EXPECT_EQ(List_GetCellAttr(1, 0, 4), 1);
  EXPECT_TRUE(SrcNoOnly());
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@" + Vp("Video Process#false")));
  Report(Vp("5@Video Process"), "true");
  ASSERT_TRUE(FullKnobs());
  Tick(600);
  EXPECT_EQ(KnobWithId(3)->value, 10.0);
  TouchButton(49);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Vp("5@Video Process#false")});
  TouchButton(50);
  EXPECT_EQ(Containing(Sent(), Vp("5@")),
            (std::vector<std::string>{"put " + Vp("5@Unity#true"), "read " + Vp("5@Video Process")}));
  // The list value fills name and levels; seven fields only.
  Report(Vp("List"), "6,Cam 6,1.00,2.00,3.00,4.00,5.00");
  EXPECT_EQ(CellOf(1, 1, 5), "Cam 6");
  EXPECT_EQ(CellOf(1, 6, 5), "5.00");
  Report(Vp("List"), "7,Cam 7,1.00");
  EXPECT_EQ(CellOf(1, 1, 6), " ");
}

// A level value of the current input shows on its knob; another input's changes only its cell.
TEST_F(InputVideoProcess, ALevelValueOfTheCurrentInputShowsOnItsKnob) {
  Request(kPage);
  SelectRow(4);
  Report(Vp("5@Video Process"), "true");
  ASSERT_TRUE(FullKnobs());
  Report({{Vp("5@Y Gain"), "20.00"}, {Vp("6@Hue Delay"), "30.00"}, {Vp("5@Black Level"), "50.00"}});
  Tick(600);
  EXPECT_EQ(KnobWithId(2)->value, 20.0);
  EXPECT_EQ(KnobWithId(5)->value, 50.0);
  EXPECT_NE(KnobWithId(4)->value, 30.0);
  EXPECT_EQ(CellOf(1, 5, 5), "30.00");
}

TEST_F(InputVideoProcess, BusCcrOnAux1GreysEveryRowAndBothKeys) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Bus CCR item";
  Request(kPage);
  Report(Vp("1@Video Process"), "true");
  EXPECT_FALSE(Greyed(49));
  Report(kBusCcr, "Enable");
  EXPECT_EQ(List_GetCellAttr(1, 0, 0), 1);
  EXPECT_EQ(List_GetCellAttr(1, 0, 100), 1);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
  Report(kBusCcr, "Disable");
  EXPECT_EQ(List_GetCellAttr(1, 0, 0), 0);
  EXPECT_FALSE(Greyed(49));
}

TEST_F(InputVideoProcess, FcRowsGreyTheKeysButThoseTheAltBoardKeeps) {
  Target(256, true);
  // The first switcher's board keeps FC channels 1 and 5 (rows 164, 168), the second's 9 and 13.
  struct Case {
    int32_t board;
    std::vector<std::pair<int32_t, bool>> rows;
  };
  const std::vector<Case> cases = {
      {0, {{163, false}, {164, build::FourMe}, {165, true}, {168, build::FourMe}, {172, true}}},
      {1, {{164, true}, {168, true}, {172, build::FourMe}, {173, true}, {176, build::FourMe}, {179, true}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.board);
    BoardFcAlt[0] = BoardFcAlt[1] = 0;
    BoardFcAlt[c.board] = 1;
    Request(kPage);
    for (const auto& [row, grey] : c.rows) {
      SelectRow(row);
      EXPECT_EQ(Greyed(49), grey) << row;
      EXPECT_EQ(Greyed(50), grey) << row;
    }
    Show(0x73310000);
  }
}

TEST_F(InputVideoProcess, ALockedPageKeepsBothKeysGrey) {
  {
    ScopedSetupLock lock(kPage);
    Request(kPage);
    EXPECT_TRUE(Greyed(49));
    EXPECT_TRUE(Greyed(50));
    // A state that would release them leaves them grey while locked.
    Report(Vp("1@Video Process"), "true");
    EXPECT_TRUE(Greyed(49));
    EXPECT_TRUE(Greyed(50));
  }
  Request(kPage);
  Report(Vp("1@Video Process"), "true");
  EXPECT_FALSE(Greyed(49));
  EXPECT_FALSE(Greyed(50));
}

TEST_F(InputVideoProcess, ValuesOfRowsTheModelHasNotAreDropped) {
  Target(1024);
  Request(kPage);
  EXPECT_EQ(List_GetRowCount(1), 88);
  EXPECT_EQ(CellOf(1, 0, 80), "81 (FC1)");
  Sent();
  // Crosspoint 181 is compact row 89, beyond the 88 inputs; 100 has no row at all.
  Report(Vp("181@Video Process"), "true");
  Report(Vp("181@Video Gain"), "3.00");
  Report(Vp("100@Video Process"), "true");
  EXPECT_TRUE(Starting(Sent(), "read ").empty());
  EXPECT_EQ(List_GetRowCount(1), 88);
  Report(Vp("165@Video Gain"), "4.00");
  EXPECT_EQ(CellOf(1, 2, 80), "4.00");
}

}  // namespace
