// swmenu4's UI unit on the Main, Circuit Board and Fan pages, and a compact switcher's fan rows.
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "build4/ui_unit4.h"
#include "components/button_ops.h"
#include "components/list.h"
#include "pages/maintenance/board_pages.h"
#include "tests/pages/maintenance/maint_harness.h"

namespace {

using maint_test::CellShows;
using maint_test::MaintTest;
using maint_test::Units;

// Fixture for tests that write the global UiUnitStatus records directly and then read the page's
// table or list cells. The records outlive a test, so they are zeroed on both sides of each one; a
// test sets only the fields it is about and can rely on 0 in the rest.
class UiUnit4 : public MaintTest {
 protected:
  void SetUp() override {
    MaintTest::SetUp();
    std::memset(UiUnitStatus, 0, sizeof UiUnitStatus);
    SetUnits(Units{2048});
  }
  void TearDown() override {
    std::memset(UiUnitStatus, 0, sizeof UiUnitStatus);
    MaintTest::TearDown();
  }
  // The page with its "UI" device key touched (0x14 on the PSU & Fan pages, 0x24 on the Circuit
  // Board page).
  void ShowUi(uint32_t page) {
    // Other pages, here Main and Latest Error, take key 34, which is decimal: 0x14 is 20 and 0x24
    // is 36.
    Show(page);
    TouchButton(page == MAINT_FAN_PAGE || page == MAINT_PSU_PAGE ? 0x14 : page == MAINT_CIRCUIT_BOARD_PAGE ? 0x24 : 34);
    Tick();
  }
  // A null cell becomes "", since building a std::string from null is undefined. A missing cell
  // and an empty one therefore compare equal.
  static std::string ListCell(int32_t list, int32_t column, int32_t row) {
    const char* t = List_GetCell(list, column, row);
    return t ? t : "";
  }
};

TEST_F(UiUnit4, MainTableOfTheUntouchedRecordsAndTheSupplyHours) {
  ShowUi(MAINT_MAIN_PAGE);
  ASSERT_EQ(MaintSelectedUnit, MAINT_UI);
  // A zeroed record has status 0, which reads as "OK".
  for (int32_t line : {0, 1, 2, 3, 4, 6}) EXPECT_TRUE(CellShows(line, 1, "OK", false)) << line;
  EXPECT_TRUE(CellShows(3, 2, "PowerA (0h)", false));
  EXPECT_TRUE(CellShows(4, 2, "FAN (0)", false));
  // 5 x 60 gives the 300 expected below.
  UiUnitStatus[0].value = 5;  // the fan's speed is shown per minute
  // The page is already open, so each edit of the records is followed by this flag and a Tick
  // before the cells are read again.
  MaintDataChanged = 1;
  Tick();
  EXPECT_TRUE(CellShows(4, 2, "FAN (300)", false));

  UiUnitStatus[7].status = 2;  // supply B not fitted
  UiUnitStatus[4].value = 12;
  MaintDataChanged = 1;
  Tick();
  EXPECT_TRUE(CellShows(3, 2, "PowerA (12h)", false));
  UiUnitStatus[4].status = 2;
  MaintDataChanged = 1;
  Tick();
  EXPECT_TRUE(CellShows(3, 1, "--", false));
  EXPECT_TRUE(CellShows(3, 2, "", false));

  // 128 and 130 (128 + 2) both count as errors, while the plain 2 still in records 4 and 7 does
  // not; hence the count of 2.
  UiUnitStatus[6].status = 128;
  UiUnitStatus[8].status = 130;
  MaintDataChanged = 1;
  Tick();
  EXPECT_TRUE(CellShows(2, 1, "Error", false));
  EXPECT_TRUE(CellShows(2, 2, "PowerB", false));
  EXPECT_TRUE(CellShows(1, 1, "Error", false));
  EXPECT_EQ(UiUnitStatus_CountErrors(), 2);
  // Valid indexes run from 0 to 8; one past either end gives null.
  EXPECT_EQ(UiUnitStatus_Get(9), nullptr);
  EXPECT_EQ(UiUnitStatus_Get(-1), nullptr);
  EXPECT_EQ(UiUnitStatus_Get(8), &UiUnitStatus[8]);
}

TEST_F(UiUnit4, TheSsdKeyFlipsTheCheckTarget) {
  EXPECT_EQ(UsbCheckSsd, 0);
  UsbStorageCheckPage_ToggleSsd();
  EXPECT_EQ(UsbCheckSsd, 1);
  // The second call also puts the global back to 0 for later tests.
  UsbStorageCheckPage_ToggleSsd();
  EXPECT_EQ(UsbCheckSsd, 0);
}

TEST_F(UiUnit4, LatestErrorOfEqualSupplyTimesShowsA) {
  UiUnitStatus[3].latest = UiUnitStatus[6].latest = 1395829507;
  ShowUi(MAINT_LATEST_ERROR_PAGE);
  EXPECT_TRUE(CellShows(2, 1, "PowerA", true));
  EXPECT_TRUE(CellShows(4, 1, "", true));
  const char* const labels[7] = {"Function", "Temperature", "Function", "Operation Hours", "Speed", "", "Operation Hours"};
  for (int32_t line = 0; line < 7; ++line) EXPECT_TRUE(CellShows(line, 0, labels[line], true)) << line;
  UiUnitStatus[0].latest = 1395829507;
  MaintDataChanged = 1;
  Tick();
  EXPECT_TRUE(CellShows(4, 1, "FAN", true));
}

TEST_F(UiUnit4, CircuitBoardAndFanRowsOfTheUiUnit) {
  // Record 8 feeds the board row: its value is the temperature, and its status 128 gives that cell
  // attribute 3.
  UiUnitStatus[8].value = 41;
  UiUnitStatus[8].status = 128;
  ShowUi(MAINT_CIRCUIT_BOARD_PAGE);
  EXPECT_EQ(ListCell(1, 0, 0), "1");
  EXPECT_EQ(ListCell(1, 3, 0), "41");
  EXPECT_EQ(List_GetCellAttr(1, 3, 0), 3);

  // 50 x 60 = 3000 in the speed column.
  UiUnitStatus[0].value = 50;
  ShowUi(MAINT_FAN_PAGE);
  EXPECT_EQ(List_GetRowCount(2), 1) << "the UI unit's one fan";
  EXPECT_EQ(ListCell(2, 1, 0), "FAN");
  EXPECT_EQ(ListCell(2, 2, 0), "3000");
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
}

TEST_F(UiUnit4, CompactSwitcherListsItsNamedFans) {
  for (MaintFanRow& f : MaintFanTable[MAINT_SWR1]) f = MaintFanRow{};
  std::strcpy(MaintFanTable[MAINT_SWR1][0].id, "01");
  // Row 1 stays unnamed, so the list must close the gap: table row 2 appears as list row 1,
  // numbered "2". The ids give the names, "01" FAN-L1 and "11" FAN-R1.
  std::strcpy(MaintFanTable[MAINT_SWR1][2].id, "11");
  for (int32_t i : {0, 2}) {
    std::strcpy(MaintFanTable[MAINT_SWR1][i].speed_state, "OK");
    std::strcpy(MaintFanTable[MAINT_SWR1][i].hours_state, "OK");
  }
  // Only this state differs from "OK", so attribute 3 in column 3 of the second row comes from it.
  std::strcpy(MaintFanTable[MAINT_SWR1][2].hours_state, "NG");
  MaintSelectedUnit = MAINT_SWR1;
  Show(MAINT_FAN_PAGE);
  Tick();
  EXPECT_EQ(List_GetRowCount(2), 2) << "a compact switcher's two fans";
  EXPECT_EQ(ListCell(2, 0, 0), "1");
  EXPECT_EQ(ListCell(2, 0, 1), "2");
  EXPECT_EQ(ListCell(2, 1, 0), "FAN-L1");
  EXPECT_EQ(ListCell(2, 1, 1), "FAN-R1");
  EXPECT_EQ(List_GetCellAttr(2, 3, 1), 3);
  // The std::string makes this compare the text, not two pointers.
  EXPECT_EQ(List_GetColumnTitle(2, 2), std::string("Fan Speed"));
}

// The DME of a compact switcher shows the boards and fans of its switcher, as the compact switcher
// itself does.
TEST_F(UiUnit4, TheDmeOfACompactSwitcherShowsItsSwitchersBoardsAndFans) {
  SetUnits(Units{2048, maint_test::kNone, {128}});
  Maint_ResetBoardTables();
  // Rows go into the switcher's table, not the DME's. Both states are "OK", so a "----"
  // temperature can only come from the board type.
  auto board = [](int32_t row, uint32_t id, int32_t temperature) {
    MaintBoardRow& b = MaintBoardTable[MAINT_SWR1][row];
    b.slot = static_cast<uint32_t>(row) + 1;
    b.board_id = id;
    b.temperature = temperature;
    std::strcpy(b.state, "OK");
    std::strcpy(b.temp_state, "OK");
  };
  board(0, 0x3000, 40);
  board(1, 0x3010, 41);  // a board type without a temperature sensor
  for (MaintFanRow& f : MaintFanTable[MAINT_SWR1]) f = MaintFanRow{};
  std::strcpy(MaintFanTable[MAINT_SWR1][0].id, "01");
  std::strcpy(MaintFanTable[MAINT_SWR1][1].id, "11");

  MaintSelectedUnit = MAINT_DME1;
  Show(MAINT_CIRCUIT_BOARD_PAGE);
  Tick();
  // Guards the checks below: had the page moved the selection to the switcher, its rows would
  // appear without proving anything about the DME.
  ASSERT_EQ(MaintSelectedUnit, MAINT_DME1);
  EXPECT_EQ(ListCell(1, 1, 0), maint_test::SwrBoardName(0x3000));
  EXPECT_EQ(ListCell(1, 3, 0), "40");
  EXPECT_EQ(ListCell(1, 1, 1), maint_test::SwrBoardName(0x3010));
  // The stored 41 is not shown.
  EXPECT_EQ(ListCell(1, 3, 1), "----");

  Show(MAINT_FAN_PAGE);
  Tick();
  EXPECT_EQ(ListCell(2, 1, 0), "FAN-L1");
  EXPECT_EQ(ListCell(2, 1, 1), "FAN-R1");
}

}  // namespace
