// The Panel Assign and Switcher Assign sub-pages of System Config (swmenu5): the edits of the
// current panel row and of the current switcher row, their greying and row selection.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "pages/setup_system/system_config.h"
#include "pages/setup_system/unit_assign.h"
#include "tests/pages/setup_system/setup_harness.h"
#include "tests/support/screen.h"
#include "tests/support/setup_lock.h"

namespace {

constexpr uint32_t kPanelAssign = 0x73120001, kSwitcherAssign = 0x73120002;
constexpr int32_t kListX = 150, kList1Y = 76, kList2Y = 188;

class AssignPages : public SetupPageTest {
 protected:
  void SetUp() override {
    SetupPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no System Config pages";
  }
  // The page on an SWR1 of the model type; nothing is active until this panel drives a switcher.
  void ShowPage(uint32_t page, int32_t model_type) {
    Switcher(1, model_type);
    Switcher(2, model_type);
    Show(page);
    Sent();
  }
};

// ---- Panel Assign ----

TEST_F(AssignPages, TallyMasterMovesToTheCurrentRowIsClearedOnItAndRefusedOnPnl4) {
  ShowPage(kPanelAssign, 256);
  for (const char* v : {"2,1,0,false,true,false", "3,0,0,false,false,false", "4,0,0,false,false,false"})
    PanelAssignValue(v);
  ASSERT_EQ(UnitAssign.current_panel, 0);
  // Only the master sets the S-Bus remote mode.
  EXPECT_EQ(BT_GetInhibit(51), 0);
  EXPECT_EQ(BT_GetInhibit(52), 0);
  TouchButton(36);
  EXPECT_EQ(Cell(1, 3, 0), "");
  EXPECT_EQ(Marks(1, 0, 4), (std::vector<int32_t>{0, 0, 0, 3}));
  EXPECT_EQ(BT_GetInhibit(51), 1);
  TouchListRow(kListX, kList1Y, 1);
  EXPECT_EQ(UnitAssign.current_panel, 1);
  TouchButton(36);
  EXPECT_EQ(Cell(1, 3, 1), "Tally");
  EXPECT_EQ(BT_IsOn(36), 1);
  EXPECT_EQ(BT_GetInhibit(52), 0);
  TouchButton(51);
  for (int32_t row = 0; row < 3; ++row) EXPECT_EQ(Cell(1, 5, row), "Mode1");

  TouchListRow(kListX, kList1Y, 2);
  ASSERT_EQ(UnitAssign.current_panel, 2);
  EXPECT_EQ(BT_GetInhibit(51), 1);
  TouchButton(36);
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_STREQ(TopPane()->title, "Refused");
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "PNL4 cannot be set to Tally Master.");
  EXPECT_EQ(Cell(1, 3, 1), "Tally");
  EXPECT_EQ(Cell(1, 3, 2), "");
}

TEST_F(AssignPages, TheSBusKeysShowAPendingModeAlsoWhileGreyed) {
  ShowPage(kPanelAssign, 256);
  PanelAssignValue("1,0,0,false,true,false");
  PanelAssignValue("2,0,0,false,false,false");
  Report(kSBusRemotePath, "Mode2");
  ASSERT_EQ(UnitAssign.current_panel, 0);
  TouchButton(51);  // the tally master sets Mode1 for every panel
  TouchListRow(kListX, kList1Y, 1);
  ASSERT_EQ(BT_GetInhibit(51), 1);
  Tick(10);
  // The yellow "Undecided" under the greyed Mode1 key; Mode2 has none.
  constexpr RgbColor kUndecided = 0xFFFF00;
  EXPECT_GT(CountColour(309, 494, 391, 512, kUndecided), 0);
  EXPECT_EQ(CountColour(407, 494, 489, 512, kUndecided), 0);
}

TEST_F(AssignPages, TheFirstSwitcherButtonOfTheSecondSwitcherExchangesThem) {
  ShowPage(kPanelAssign, 256);
  PanelAssignValue("2,1,2,false,false,false");
  ASSERT_EQ(BT_GetInhibit(34), 0);
  TouchButton(34);
  EXPECT_EQ(Cell(1, 1, 0), "SWR2");
  EXPECT_EQ(Cell(1, 2, 0), "SWR1");
  EXPECT_EQ(Marks(1, 0, 3), (std::vector<int32_t>{0, 3, 3}));
}

TEST_F(AssignPages, ASecondSwitcherTheServerDoesNotKnowAddsARowThatItsRemovalEmpties) {
  ShowPage(kPanelAssign, 256);
  SwitcherAssignValue("1,1,2");
  PanelAssignValue("2,1,0,false,false,false");
  TouchButton(50);
  EXPECT_EQ(Cell(1, 2, 0), "SWR2");
  EXPECT_EQ(UnitAssign.swr_extra, 1);
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"SWR2", "--", "--"}));
  EXPECT_EQ(Marks(2, 1, 3), (std::vector<int32_t>{0, 3, 3}));

  TouchButton(50);
  EXPECT_EQ(Cell(1, 2, 0), "--");
  EXPECT_EQ(UnitAssign.swr_extra, 0);
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"", "", ""}));
  EXPECT_EQ(Row(2, 0, 3), (std::vector<std::string>{"SWR1", "DME1", "DME2"}));
}

TEST_F(AssignPages, WithTwoSwitchersTheAddedSecondSwitcherSharesNoDme) {
  ShowPage(kPanelAssign, 256);
  SwitcherAssignValue("1,1,2");
  SwitcherAssignValue("2,2,3");
  PanelAssignValue("2,1,0,false,false,false");
  TouchButton(50);
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"SWR2", "--", "DME3"}));
}

TEST_F(AssignPages, AnActiveSwitcherGreysTheSwitcherChoices) {
  Switcher(1, 256);
  Drive(1);
  Show(kPanelAssign);
  for (int32_t id : {33, 34, 49, 50}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
  EXPECT_EQ(BT_GetInhibit(36), 0);
}

// With a large switcher active the 1st switcher stays with the panel's own and the 2nd switcher
// SWR2 is offered only while the panel has one; a locked page greys every edit.
TEST_F(AssignPages, PanelAssignGreysBySwitcherAssignmentAndLock) {
  struct Case {
    int32_t main, second;
    std::vector<int32_t> greyed;
  };
  const Case cases[] = {{1, 0, {33, 34, 49, 50}}, {1, 2, {33, 34, 49}}, {2, 1, {34, 49}}, {2, 0, {34, 49, 50}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.main) + "," + std::to_string(c.second));
    Switcher(1, 1024);
    Switcher(2, 1024);
    PanelAssign[1].second = c.second;
    Drive(c.main);
    Show(kPanelAssign);
    std::vector<int32_t> greyed;
    for (int32_t id : {33, 34, 36, 49, 50})
      if (BT_GetInhibit(id) == 1) greyed.push_back(id);
    EXPECT_EQ(greyed, c.greyed);
  }
  PanelAssign[1].second = 0;
  Drive(0);
  ScopedSetupLock lock(kPanelAssign);
  Show(kPanelAssign);
  PanelAssignValue("1,1,0,false,true,false");
  for (int32_t id : {33, 34, 36, 49, 50, 51, 52}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
}

// ---- Switcher Assign ----

// Without a switcher active SWR1 takes DME1 as 1st and DME2 as 2nd DME, SWR2 DME3 and DME4; with a
// switcher active only the data port is set; a locked page greys it too, and on the large layout
// the DME keys only.
TEST_F(AssignPages, SwitcherAssignGreysByRowSwitcherAndLock) {
  struct Case {
    int32_t model;
    bool active, locked;
    int32_t row;
    std::vector<int32_t> released;
  };
  const Case cases[] = {
      {256, false, false, 0, {33, 50, 53}},
      {256, false, false, 1, {35, 52, 53}},
      {256, true, false, 0, {53}},
      {256, false, true, 0, {}},
      {1024, true, false, 0, {33, 34, 35, 36, 53}},
      {1024, true, true, 0, {53}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + " row " + std::to_string(c.row) + (c.active ? " active" : "") +
                 (c.locked ? " locked" : ""));
    UnitAssign_Reset();
    Switcher(1, c.model);
    Switcher(2, c.model);
    Drive(c.active ? 1 : 0);
    ScopedSetupLock lock(kSwitcherAssign, c.locked);
    Show(kSwitcherAssign);
    SwitcherAssignValue("1,1,2");
    SwitcherAssignValue("2,3,4");
    DispatchMessage(LMSG_KNOBVAR, 1, c.row + 1, 1, 0);
    ASSERT_EQ(UnitAssign.current_swr, c.row);
    std::vector<int32_t> released;
    for (int32_t id : {33, 34, 35, 36, 49, 50, 51, 52, 53})
      if (ButtonOf(id) && BT_GetInhibit(id) == 0) released.push_back(id);
    EXPECT_EQ(released, c.released);
  }
}

// On the large layout each of SWR1's four DME columns is marked by its own DME.
TEST_F(AssignPages, LargeLayoutMarksEachDmeColumnOfSwr1ByItsOwnDme) {
  Switcher(1, 1024);
  Drive(1);
  Show(kSwitcherAssign);
  SwitcherAssignValue("1,1,2");
  ASSERT_EQ(BT_GetInhibit(35), 0);
  TouchButton(35);
  EXPECT_EQ(Row(2, 0, 6), (std::vector<std::string>{"SWR1", "DME1", "DME2", "DME3", "--", "--"}));
  EXPECT_EQ(Marks(2, 0, 6), (std::vector<int32_t>{0, 0, 0, 3, 0, 0}));
  TouchButton(36);
  TouchButton(33);
  EXPECT_EQ(Marks(2, 0, 6), (std::vector<int32_t>{0, 3, 0, 3, 3, 0}));
}

TEST_F(AssignPages, FourColumnsAChosenDmeLeavesItsPlaceAndALitOneClears) {
  ShowPage(kSwitcherAssign, 256);
  SwitcherAssignValue("1,1,3");
  SwitcherAssignValue("2,4,2");
  ASSERT_EQ(UnitAssign.current_swr, 0);
  EXPECT_EQ(LabelOf(49), "DME1");
  EXPECT_EQ(SwitcherAssign_SetFirstDme("DME2"), 0);
  EXPECT_EQ(Row(2, 0, 3), (std::vector<std::string>{"SWR1", "DME2", "DME3"}));
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"SWR2", "DME4", "DME1"}));
  EXPECT_EQ(BT_IsOn(34), 1);
  // Without a switcher SWR1 takes DME1 and DME2: the lit DME... first back to DME1, then cleared.
  SwitcherAssign_SetFirstDme("DME1");
  ASSERT_EQ(BT_GetInhibit(33), 0);
  ASSERT_EQ(BT_IsOn(33), 1);
  TouchButton(33);
  EXPECT_EQ(Cell(2, 1, 0), "--");
  EXPECT_EQ(BT_IsOn(33), 0);
  EXPECT_EQ(Marks(2, 0, 4), (std::vector<int32_t>{0, 3, 0, 0}));
}

// The 2nd DME as the 1st: a chosen DME leaves its place, which takes the slot's previous DME, and
// the lit one clears the slot.
TEST_F(AssignPages, FourColumnsTheSecondDmeLeavesItsPlaceAndALitOneClears) {
  ShowPage(kSwitcherAssign, 256);
  SwitcherAssignValue("1,1,3");
  SwitcherAssignValue("2,2,4");
  ASSERT_EQ(UnitAssign.current_swr, 0);
  ASSERT_EQ(BT_GetInhibit(50), 0);
  TouchButton(50);  // 2nd DME: DME2
  EXPECT_EQ(Row(2, 0, 3), (std::vector<std::string>{"SWR1", "DME1", "DME2"}));
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"SWR2", "DME3", "DME4"}));
  EXPECT_EQ(Marks(2, 0, 3), (std::vector<int32_t>{0, 0, 3}));
  EXPECT_EQ(Marks(2, 1, 3), (std::vector<int32_t>{0, 3, 0}));
  EXPECT_EQ(BT_IsOn(50), 1);
  Settle();
  TouchButton(50);
  EXPECT_EQ(Cell(2, 2, 0), "--");
  EXPECT_EQ(BT_IsOn(50), 0);
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"SWR2", "DME3", "DME4"}));
  // The 1st DME stays where it was.
  EXPECT_EQ(Cell(2, 1, 0), "DME1");
}

// A touch on the panel list leads to Panel Assign.
TEST_F(AssignPages, SwitcherAssignsPanelListLeadsToPanelAssign) {
  ShowPage(kSwitcherAssign, 256);
  PanelAssignValue("1,1,0,false,true,false");
  RequestedPageId = 0;
  TouchListRow(kListX, kList1Y, 0);
  EXPECT_EQ(RequestedPageId, kPanelAssign);
  Pass(0);
  EXPECT_EQ(CurrentPageId, kPanelAssign);
}

// A value that arrives after the large-switcher flag changed builds the page again in the other
// layout; while the flag holds, no value does.
TEST_F(AssignPages, SwitcherAssignIsBuiltAgainWhenTheLayoutFlagChanges) {
  Switcher(1, 256);
  Switcher(2, 1024);
  Drive(1);
  Show(kSwitcherAssign);
  ASSERT_EQ(UnitAssign.large, 0);
  RequestedPageId = 0;
  SwitcherAssignValue("1,1,2");
  EXPECT_EQ(RequestedPageId, 0u);
  Drive(2);
  SwitcherAssignValue("2,1,2");
  EXPECT_EQ(RequestedPageId, kSwitcherAssign);
  Pass(0);
  EXPECT_EQ(UnitAssign.large, 1);
  EXPECT_EQ(LabelOf(33), "DME1\n(1st DME)");
  EXPECT_EQ(ButtonOf(49), nullptr);
}

TEST_F(AssignPages, LargeLayoutTheOtherSwitcherTakesOnlyDme3AndDme4) {
  Switcher(1, 1024);
  Drive(1);
  Show(kSwitcherAssign);
  SwitcherAssignValue("1,1,2");
  SwitcherAssignValue("2,0,0");
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  ASSERT_EQ(UnitAssign.current_swr, 1);
  EXPECT_EQ(LabelOf(35), "DME3\n(1st DME)");
  EXPECT_EQ(BT_GetInhibit(33), 1);
  SwitcherAssign_ToggleDme(1);
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"SWR2", "--", "--"}));
  TouchButton(35);
  EXPECT_EQ(Cell(2, 1, 1), "DME3");
  EXPECT_EQ(BT_IsOn(35), 1);
  TouchButton(35);
  EXPECT_EQ(Cell(2, 1, 1), "--");
  // Row 0 is SWR1 again: its four DMEs on the four keys.
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(LabelOf(35), "DME3\n(3rd DME)");
  EXPECT_EQ(BT_IsOn(33), 1);
  EXPECT_EQ(BT_IsOn(35), 0);
}

TEST_F(AssignPages, WithASwitcherActiveTheDataPortIsSetForBothRows) {
  Switcher(1, 256);
  Switcher(2, 256);
  Drive(1);
  Show(kSwitcherAssign);
  SwitcherAssignValue("1,1,2");
  SwitcherAssignValue("2,3,4");
  EXPECT_EQ(BT_GetInhibit(33), 1);
  ASSERT_EQ(BT_GetInhibit(53), 0);
  TouchButton(53);
  EXPECT_EQ(Cell(2, 3, 0), "Enable");
  EXPECT_EQ(Cell(2, 3, 1), "Enable");
  EXPECT_EQ(UnitAssign.fm_enabled, 1);
  EXPECT_EQ(Marks(2, 1, 4), (std::vector<int32_t>{0, 0, 0, 3}));
}

TEST_F(AssignPages, APanelWithoutASecondSwitcherWorksOnRowZeroOnly) {
  ShowPage(kSwitcherAssign, 256);
  PanelAssignValue("2,1,0,false,false,false");
  SwitcherAssignValue("1,1,2");
  SwitcherAssignValue("2,3,4");
  TouchListRow(kListX, kList2Y, 1);
  EXPECT_EQ(UnitAssign.current_swr, 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(UnitAssign.current_swr, 0);
  EXPECT_EQ(List_GetCurrentRow(2), 0);
  // Once the panel has a second switcher, row 1 can be chosen.
  SafeStrCopy(UnitAssign.panel[0].second, "SWR2", UNIT_ASSIGN_TEXT);
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(UnitAssign.current_swr, 1);
  EXPECT_EQ(List_GetCurrentRow(2), 1);
  EXPECT_EQ(LabelOf(49), "DME1");
  EXPECT_EQ(BT_IsOn(52), 1);  // SWR2's 2nd DME, DME4
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  EXPECT_EQ(UnitAssign.current_swr, 1);
}

}  // namespace
