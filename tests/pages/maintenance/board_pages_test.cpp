// Maintenance > Circuit Board, PSU, Fan and Board Config.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "core/listeners.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/maintenance/board_pages.h"
#include "tests/pages/maintenance/maint_harness.h"
#include "tests/pages/status/render_check.h"

namespace {

using maint_test::kNone;
using maint_test::MaintTest;
using maint_test::Units;

constexpr int32_t kPaneYes = 1, kPaneNo = 2;

class BoardPagesTest : public MaintTest {
 protected:
  void SetUp() override {
    MaintTest::SetUp();
    for (int32_t& flag : SYS_ProcessorStatus) flag = 1;
  }
  void TearDown() override {
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    for (int32_t& flag : SYS_ProcessorStatus) flag = 1;
    MaintTest::TearDown();
  }
  static std::string Cell(int32_t list, int32_t column, int32_t row) {
    const char* text = List_GetCell(list, column, row);
    return text ? text : "(null)";
  }
  static std::vector<std::string> Row(int32_t list, int32_t row, int32_t columns) {
    std::vector<std::string> out;
    for (int32_t c = 0; c < columns; ++c) out.push_back(Cell(list, c, row));
    return out;
  }
  static bool Greyed(int32_t id) {
    const Button* b = page_test::ButtonOf(id);
    return b && b->inhibit == BT_GREYED;
  }
  void TouchListRow(int32_t y0, int32_t row) {
    clock_.Advance(1000);
    Touch(150, y0 + 22 * (row + 1) + 10);
  }
};

#if SW_ME_COUNT != 4

TEST_F(BoardPagesTest, CircuitBoardListsTheBoardsOfTheUnitAndThePanelSensors) {
  // A unit that reported nothing lists nothing.
  SetUnits(Units{64, 1, {1, 1, 1, 1}, 0});
  Show(MAINT_CIRCUIT_BOARD_PAGE);
  Tick();
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR1);
  EXPECT_TRUE(Greyed(0x22));
  EXPECT_TRUE(Greyed(0x23));
  EXPECT_EQ(Cell(1, 0, 0), "");

  SetUnits(Units{64, 1, {1, 1, 1, 1}, 512});
  Pnl("Board Temperature", "SCU,0,OK,14");
  Pnl("Board Temperature", "SCU,1,NG,1E");
  Swr("Circuit Board ID", "SWR1,3,EMPTY,1F00");
  Swr("Circuit Board ID", "SWR1,5,NG,0300");
  Show(MAINT_CIRCUIT_BOARD_PAGE);
  Tick();
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR1);
  char name[32];
  EXPECT_EQ(Row(1, 0, 5), (std::vector<std::string>{"4", Maint_SwrBoardName(0x1F00, name, sizeof name), "", "", ""}));
  EXPECT_EQ(List_GetCellAttr(1, 0, 0), 1);
  EXPECT_EQ(Row(1, 1, 3), (std::vector<std::string>{"6", "???", "Error"}));

  Touch(350, 390);
  Tick();
  EXPECT_EQ(MaintSelectedUnit, MAINT_PNL);
  EXPECT_STREQ(List_GetColumnTitle(1, 0), "No");
  EXPECT_EQ(std::string(List_GetColumnTitle(1, 1)), std::string(MaintPanelBoardName) + " Board");
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "Front", "", "20"}));
  EXPECT_EQ(Row(1, 1, 4), (std::vector<std::string>{"2", "Rear", "", "Error"}));
  EXPECT_EQ(List_GetCellAttr(1, 3, 1), 3);
}

TEST_F(BoardPagesTest, PsuHoursResetAfterTheConfirmPane) {
  SetUnits(Units{64});
  Swr("PSU Status", "SWR1,1,OK,OK,OK,OK");
  Swr("PSU Status", "SWR1,2,NG,NG,NG,NG");
  Swr("PSU Operation Hours", "SWR1,1,OK,64");
  Show(MAINT_PSU_PAGE);
  Tick();
  EXPECT_EQ(Row(1, 0, 6), (std::vector<std::string>{"1", "PowerA", "OK", "OK", "OK", "100"}));
  EXPECT_EQ(Row(1, 1, 3), (std::vector<std::string>{"2", "PowerB", ""}));
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 1);
  TouchListRow(100, 1);
  EXPECT_TRUE(Greyed(0x31));
  TouchListRow(100, 0);
  ASSERT_FALSE(Greyed(0x31));
  Sent();
  Touch(150, 480);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  TypeNumber("1234");
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_STREQ(Popup_Text(GetTopPopup()),
               "Service person only !\n\t\t\t\t\tAre you sure you want to reset elapse time ?\n\t\t\t\t\tThis operation "
               "will be recorded into service\n\t\t\t\t\tlog file.\n\t\t\t\t\t\n\t\t\t\t\tContinue?");
  TouchPaneKey(kPaneNo);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  Touch(150, 480);
  TypeNumber("1234");
  TouchPaneKey(kPaneYes);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Info@Self Diagnosis Notice@SWR1@Set@PSU Operation Hours#01,000004D2"});
  // A row past the four supplies changes nothing.
  TouchListRow(100, 0);
  DispatchMessage(LMSG_LISTSEL, 1, 4, 0, 0);
  EXPECT_FALSE(Greyed(0x31));
}

TEST_F(BoardPagesTest, FanRowsOfTheFanBoardAndThePanel) {
  SetUnits(Units{128, kNone, {}, 512});
  Swr("Fan Speed", "SWR1,01,OK,10");
  Swr("Circuit Board ID", "SWR1,4,OK,2200");
  Show(MAINT_FAN_PAGE);
  Tick();
  EXPECT_EQ(Row(2, 0, 3), (std::vector<std::string>{"1", "FAN-L1", "16"}));
  EXPECT_EQ(Row(2, 1, 3), (std::vector<std::string>{"2", "FAN-Z1", "OK"}));
  TouchListRow(100, 1);
  EXPECT_TRUE(Greyed(0x31));
  TouchListRow(100, 0);
  EXPECT_FALSE(Greyed(0x31));

  Pnl("Fan Speed", "SCU,01,OK,20");
  TouchButton(0x13);
  Tick();
  EXPECT_EQ(Row(2, 0, 4), (std::vector<std::string>{"1", "FAN", "32", "---"}));
  TouchListRow(100, 0);
  EXPECT_TRUE(Greyed(0x31));
}

TEST_F(BoardPagesTest, BoardConfigFollowsTheProcessorsAndWritesTheScan) {
  SetUnits(Units{16});
  for (int32_t& flag : SYS_ProcessorStatus) flag = 0;
  Show(MAINT_BOARD_CONFIG_PAGE);
  Tick();
  for (int32_t id = 0x21; id <= 0x26; ++id) EXPECT_TRUE(Greyed(id)) << id;
  for (int32_t id = 0x31; id <= 0x35; ++id) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_TRUE(st_test::DrawnAs({470, 98, 650, 121}, [] {
    Fill_Rect(470, 98, 650, 121, 0x005A6E);
    Draw_Text(475, 105, "Model: ", 3, 0x787878);
  }));

  Sent();
  Push("Info@Processor Status@1#OK");
  for (int i = 0; i < 12; ++i) Tick(10);
  Touch(150, 390);
  EXPECT_EQ(page_test::Has(Sent(), "read Info@Board Config@Board Exist Set@SWR1@EEPROM"), true);
  for (int32_t slot : {2, 5, 7, 10}) EXPECT_EQ(List_GetCellAttr(1, 0, slot - 1), 1) << slot;
  Tick();
  EXPECT_TRUE(st_test::DrawnAs({470, 98, 650, 121}, [] {
    Fill_Rect(470, 98, 650, 121, 0x005A6E);
    Draw_Text(475, 105, "Model: QTR-1000A", 3, 0xFFFFFF);
  }));

  Push("Info@Board Config@Board Exist Set@SWR1@EEPROM#10001");
  EXPECT_EQ(Cell(1, 2, 0), "Exist");
  EXPECT_EQ(Cell(1, 2, 16), "Exist");
  EXPECT_EQ(Cell(1, 2, 2), "Not Exist");
  EXPECT_EQ(Cell(1, 2, 1), "");
  DispatchMessage(LMSG_KNOBVAR, 1, 17, 0, 0);  // the knob onto slot 17
  EXPECT_EQ(List_GetCurrentRow(1), 16);
  EXPECT_TRUE(Greyed(0x31));
  EXPECT_TRUE(Greyed(0x32));
  EXPECT_TRUE(Greyed(0x34));

  Sent();
  Touch(350, 480);
  EXPECT_EQ(Sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@SWR1@Auto Scan"});
  Push("Info@Board Config@Board Exist Set@SWR1@Auto Scan#10005");
  EXPECT_EQ(Cell(1, 2, 2), "Exist");
  EXPECT_EQ(List_GetCellAttr(1, 2, 2), 3);
  EXPECT_FALSE(Greyed(0x34));
  EXPECT_FALSE(Greyed(0x35));
  Touch(545, 480);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Info@Board Config@Board Exist Set@SWR1@EEPROM#10005"});

  Push("Info@Processor Status@1#NG");
  EXPECT_TRUE(Greyed(0x21));
  EXPECT_EQ(List_GetRowCount(1), 0);
}

TEST_F(BoardPagesTest, Model4SwitcherWritesWithoutItsDmeBits) {
  SetUnits(Units{4});
  Show(MAINT_BOARD_CONFIG_PAGE);
  Touch(150, 390);
  Push("Info@Board Config@Board Exist Set@SWR1@EEPROM#1FFFF");
  Sent();
  Touch(350, 480);
  Push("Info@Board Config@Board Exist Set@SWR1@Auto Scan#0");
  Touch(545, 480);
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  uint32_t mask = 0;
  ASSERT_EQ(std::sscanf(sent[1].c_str(), "put Info@Board Config@Board Exist Set@SWR1@EEPROM#%x", &mask), 1);
  EXPECT_EQ(mask & 0x6u, 0u);
}

#endif

}  // namespace
