// Maintenance > Circuit Board, PSU, Fan and Board Config.
#include <gtest/gtest.h>

#include <cstdio>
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

using maint_test::DmeBoardName;
using maint_test::kNone;
using maint_test::MaintTest;
using maint_test::SwrBoardName;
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

// A board row as the decoders leave it.
MaintBoardRow& Board(int32_t unit, int32_t row, uint32_t slot, uint32_t id, int32_t temperature) {
  MaintBoardRow& r = MaintBoardTable[unit][row];
  r.slot = slot;
  r.board_id = id;
  r.temperature = temperature;
  std::snprintf(r.state, sizeof r.state, "OK");
  std::snprintf(r.temp_state, sizeof r.temp_state, "OK");
  return r;
}

// The Circuit Board list of each class: a processor table shows the temperatures of the processor
// boards only, a pair lists its DME's boards (or the two it would have) before its switcher's from
// the third slot on, the class-9 pair keeps rows 4 and 7 for its DME, and every row's time is the
// later of its two errors.
// The device keys of the Circuit Board, PSU and Fan pages: every unit of the build, swmenu4's
// panel UI unit as an eighth, each key lighting and selecting its own unit.
TEST_F(BoardPagesTest, TheDeviceKeysOfTheBoardPagesSelectEveryUnit) {
  SetUnits(Units{64, 64, {4, 4, 4, 4}, 512});
  struct Key {
    int32_t board_id, psu_fan_id;
    const char* label;
    int32_t unit;
  };
  std::vector<Key> keys = {{0x21, 0x11, "SWR1", MAINT_SWR1}, {0x22, 0x12, "SWR2", MAINT_SWR2},
                           {0x23, 0x13, "PNL", MAINT_PNL},   {0x31, 0x21, "DME1", MAINT_DME1},
                           {0x32, 0x22, "DME2", MAINT_DME1 + 1}, {0x33, 0x23, "DME3", MAINT_DME1 + 2},
                           {0x34, 0x24, "DME4", MAINT_DME4}};
  if (build::FourMe) keys.push_back({0x24, 0x14, "UI", MAINT_UI});
  for (uint32_t page : {MAINT_CIRCUIT_BOARD_PAGE, MAINT_PSU_PAGE, MAINT_FAN_PAGE}) {
    for (const Key& k : keys) {
      const int32_t id = page == MAINT_CIRCUIT_BOARD_PAGE ? k.board_id : k.psu_fan_id;
      SCOPED_TRACE(std::to_string(page) + " " + k.label);
      MaintSelectedUnit = MAINT_SWR1;
      Show(page);
      Tick();
      ASSERT_EQ(page_test::LabelOf(id), k.label);
      TouchButton(id);
      Tick();
      EXPECT_EQ(MaintSelectedUnit, k.unit);
    }
  }
}

TEST_F(BoardPagesTest, TheCircuitBoardListOfEachClass) {
  struct Case {
    const char* what;
    Units units;
    int32_t unit;
    void (*fill)(int64_t now);
    std::vector<std::vector<std::string>> rows;  // slot, name, function, temperature
    int32_t alarm_row = -1;                      // the row whose temperature shows the alarm colour
  } cases[] = {
      {"class 2 switcher", Units{16}, MAINT_SWR1,
       [](int64_t) {
         Board(MAINT_SWR1, 0, 1, 0x0300, 40);
         Board(MAINT_SWR1, 1, 2, 0x1F00, 35);
       },
       {{"1", SwrBoardName(0x0300), "OK", "----"}, {"2", SwrBoardName(0x1F00), "OK", "35"}}},
      {"class 3 switcher with its DME", Units{4, kNone, {2}}, MAINT_SWR1,
       [](int64_t) {
         Board(MAINT_DME1, 1, 2, 0x3FD, 20);
         Board(MAINT_DME1, 2, 3, 0x3FF, 25);
         Board(MAINT_SWR1, 1, 2, 0x0300, 30);  // the DME's slot: not the switcher's own
         Board(MAINT_SWR1, 2, 3, 0x0400, 31);
         Board(MAINT_SWR1, 3, 4, 0x1F01, 32);
       },
       {{"2", DmeBoardName(0x3FD), "OK", "----"},
        {"3", DmeBoardName(0x3FF), "OK", "25"},
        {"3", SwrBoardName(0x0400), "OK", "----"},
        {"4", SwrBoardName(0x1F01), "OK", "32"}}},
      {"class 4 switcher without its DME", Units{8}, MAINT_SWR1,  // no pair: no main unit either
       [](int64_t) { Board(MAINT_SWR1, 2, 3, 0x1F01, 33); },
       {{"1", MaintDmePlaceholderBoards[0], "", ""}, {"2", MaintDmePlaceholderBoards[1], "", ""}}},
      {"class 9 switcher with its DME", Units{256, kNone, {32}}, MAINT_SWR1,
       [](int64_t) {
         for (int32_t r = 0; r < 6; ++r) Board(MAINT_SWR1, r, r + 1, 0x0300 + 0x100 * r, 40 + r);
         // Its DME's board without a shown temperature still raises the alarm.
         std::snprintf(Board(MAINT_DME1, 3, 4, 0x4FD, 21).temp_state, sizeof(MaintBoardRow::temp_state), "NG");
         Board(MAINT_DME1, 6, 7, 0x4FF, 22);
       },
       {{"1", SwrBoardName(0x0300), "OK", "40"},
        {"2", SwrBoardName(0x0400), "OK", "41"},
        {"3", SwrBoardName(0x0500), "OK", "42"},
        {"4", DmeBoardName(0x4FD), "OK", "----"},
        {"4", SwrBoardName(0x0600), "OK", "43"},
        {"5", SwrBoardName(0x0700), "OK", "44"},
        {"7", DmeBoardName(0x4FF), "OK", "22"},
        {"6", SwrBoardName(0x0800), "OK", "45"}},
       3},
      // The grouped switchers show every board's temperature but that of the types without a
      // sensor; their DME lists the switcher's boards.
      {"class 10 switcher", Units{512}, MAINT_SWR1,
       [](int64_t) {
         Board(MAINT_SWR1, 0, 1, 0x3000, 40);
         Board(MAINT_SWR1, 1, 2, 0x3010, 41);
         std::snprintf(Board(MAINT_SWR1, 2, 3, 0x3080, 90).temp_state, sizeof(MaintBoardRow::temp_state), "NG");
       },
       {{"1", SwrBoardName(0x3000), "OK", "40"}, {"2", SwrBoardName(0x3010), "OK", "----"},
        {"3", SwrBoardName(0x3080), "OK", "90"}},
       2},
      {"class 11 DME", Units{1024, kNone, {64}}, MAINT_DME1,
       [](int64_t) {
         Board(MAINT_SWR1, 0, 1, 0x3001, 42);
         Board(MAINT_SWR1, 1, 2, 0x3020, 43);
       },
       {{"1", SwrBoardName(0x3001), "OK", "42"}, {"2", SwrBoardName(0x3020), "OK", "----"}}},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    Maint_ResetBoardTables();
    c.fill(Now());
    MaintSelectedUnit = c.unit;
    Show(MAINT_CIRCUIT_BOARD_PAGE);
    ASSERT_EQ(MaintSelectedUnit, c.unit) << c.what;
    Tick();
    for (size_t r = 0; r < c.rows.size(); ++r) {
      EXPECT_EQ(Row(1, static_cast<int32_t>(r), 4), c.rows[r]) << c.what << " row " << r;
      EXPECT_EQ(List_GetCellAttr(1, 3, static_cast<int32_t>(r)) == 3, static_cast<int32_t>(r) == c.alarm_row)
          << c.what << " row " << r;
    }
    if (c.rows.size() < 8) {
      EXPECT_EQ(Cell(1, 0, static_cast<int32_t>(c.rows.size())), "") << c.what;  // swmenu4 lists 8
    }
    Show(MAINT_PSU_PAGE);
  }
  // The later of a board's two error times.
  SetUnits(Units{64});
  Maint_ResetBoardTables();
  MaintBoardRow& b = Board(MAINT_SWR1, 0, 1, 0x0300, 40);
  b.board_error_time = Now();
  b.temp_error_time = Now() + 60;
  MaintSelectedUnit = MAINT_SWR1;
  Show(MAINT_CIRCUIT_BOARD_PAGE);
  Tick();
  EXPECT_EQ(Cell(1, 4, 0), "Mar.26.2014 09:06:07");

  // The list shows 18 rows (swmenu4: 8); boards beyond them are not listed.
  Maint_ResetBoardTables();
  for (int32_t r = 0; r < 20; ++r) Board(MAINT_SWR1, r, static_cast<uint32_t>(r) + 1, 0x0300, 40);
  MaintSelectedUnit = MAINT_SWR1;
  Show(MAINT_PSU_PAGE);
  Show(MAINT_CIRCUIT_BOARD_PAGE);
  Tick();
  EXPECT_EQ(Cell(1, 0, 7), "8");
  EXPECT_EQ(Cell(1, 0, 8) == "9", !build::FourMe);
  EXPECT_EQ(Cell(1, 0, 17) == "18", !build::FourMe);
  EXPECT_NE(Cell(1, 0, 18), "19");
}

// The operation hours of a supply or a fan go back to the unit that keeps them: a pair's
// switcher, a DME through its own notice item, a grouped switcher's fan by its group's id.
TEST_F(BoardPagesTest, OperationHoursResetsNameTheUnitAndItsSupplyOrFan) {
  struct Case {
    const char* what;
    Units units;
    int32_t unit;
    uint32_t page;
    std::vector<std::string> notices;  // "DME" / "SWR" kind first
    int32_t row;
    std::string sent;
  } cases[] = {
      {"DME supply", Units{64, kNone, {4}}, MAINT_DME1, MAINT_PSU_PAGE,
       {"DME|Utility Status|DME1,0,0,0", "DME|PSU Operation Hours|DME1,1,OK,10"}, 0,
       "put Info@Self Diagnosis Notice@DME1@DME Set@PSU Operation Hours#01,000004D2"},
      {"a pair's supply", Units{4, kNone, {2}}, MAINT_DME1, MAINT_PSU_PAGE,
       {"SWR|PSU Status|SWR1,2,OK,OK,OK,OK"}, 0,
       "put Info@Self Diagnosis Notice@SWR1@Set@PSU Operation Hours#02,000004D2"},
      {"DME fan", Units{64, kNone, {4}}, MAINT_DME1, MAINT_FAN_PAGE,
       {"DME|FAN Operation Hours|DME1,11,OK,10"}, 0,
       "put Info@Self Diagnosis Notice@DME1@DME Set@Fan Operation Hours#11,000004D2"},
      {"a grouped switcher's fan", Units{512}, MAINT_SWR1, MAINT_FAN_PAGE,
       {"SWR|Fan Operation Hours|SWR1,22,OK,10", "SWR|Fan Speed|SWR1,52,OK,10"}, 0,
       "put Info@Self Diagnosis Notice@SWR1@Set@Fan Operation Hours#22,000004D2"},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    Maint_ResetBoardTables();
    for (const std::string& n : c.notices) {
      const size_t bar = n.find('|', 4);
      const std::string category = n.substr(4, bar - 4), value = n.substr(bar + 1);
      if (n.compare(0, 3, "DME") == 0) Dme(category, value);
      else Swr(category, value);
    }
    MaintSelectedUnit = c.unit;
    Show(c.page);
    Tick();
    TouchListRow(100, c.row);
    ASSERT_FALSE(Greyed(0x31)) << c.what;
    Sent();
    Touch(150, 480);
    TypeNumber("1234");
    TouchPaneKey(kPaneYes);
    EXPECT_EQ(Sent(), std::vector<std::string>{c.sent}) << c.what;
    Show(MAINT_MAIN_PAGE);
  }
}

// A fitted supply marks its alarms: AC, DC, fan and hours, and on the grouped switchers'
// layout its temperature too (that layout has a Temp column before the hours).
TEST_F(BoardPagesTest, ASuppliesRowMarksItsAlarms) {
  struct Case {
    int32_t model;
    std::vector<std::string> cells;  // columns 1..
    std::vector<int32_t> marked;     // the attribute of columns 2..
  } cases[] = {
      {64, {"PowerA", "Error", "OK", "Error", "100"}, {3, 0, 3, 3}},
      {512, {"PowerA", "Error", "OK", "---", "Error", "100"}, {3, 0, 0, 3, 3}},
  };
  for (const Case& c : cases) {
    SetUnits(Units{c.model});
    Maint_ResetBoardTables();
    Swr("PSU Status", "SWR1,1,OK,NG,OK,NG");
    Swr("PSU Temperature Status", "SWR1,1,OK,NG");
    Swr("PSU Operation Hours", "SWR1,1,NG,64");
    MaintSelectedUnit = MAINT_SWR1;
    Show(MAINT_PSU_PAGE);
    Tick();
    for (size_t k = 0; k < c.cells.size(); ++k) EXPECT_EQ(Cell(1, static_cast<int32_t>(k + 1), 0), c.cells[k]) << c.model << " column " << k + 1;
    for (size_t k = 0; k < c.marked.size(); ++k)
      EXPECT_EQ(List_GetCellAttr(1, static_cast<int32_t>(k + 2), 0), c.marked[k]) << c.model << " column " << k + 2;
    Show(MAINT_MAIN_PAGE);
  }
}

// Board Config on a DME: Auto Scan asks the DME, and each of its boards takes the bit of its
// board index (the bit of 256 minus the index); the boards not found show highlighted.
TEST_F(BoardPagesTest, BoardConfigShowsADmesScanBoardByBoard) {
  struct Case {
    int32_t model;
    std::vector<std::string> states;  // by slot from 1
    std::vector<int32_t> marked;
  } cases[] = {
      {4, {"", "Exist", "Not Exist", "Exist", "Not Exist", "Not Exist", "", "Exist"}, {1, 0, 3, 0, 3, 3, 1, 0}},  // 1: no board
      {8, {"Exist", "Not Exist", "Exist", "Exist"}, {0, 3, 0, 0}},
  };
  for (const Case& c : cases) {
    SetUnits(Units{16, kNone, {c.model}});
    Show(MAINT_BOARD_CONFIG_PAGE);
    Touch(350, 390);  // DME1
    Sent();
    Touch(350, 480);  // Auto Scan
    EXPECT_EQ(Sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@DME1"}) << c.model;
    Push("Info@Board Config@Board Exist Set@DME1#0A");  // bits 1 and 3
    for (size_t r = 0; r < c.states.size(); ++r) {
      EXPECT_EQ(Cell(1, 2, static_cast<int32_t>(r)), c.states[r]) << c.model << " slot " << r + 1;
      EXPECT_EQ(List_GetCellAttr(1, 2, static_cast<int32_t>(r)), c.marked[r]) << c.model << " slot " << r + 1;
    }
    Show(MAINT_MAIN_PAGE);
  }
}

// Setting a slot of a model-4 or model-8 switcher writes every board recorded present but the
// slots of its DME (bits 1, 2 and 0, 1); setting it to what it is only reads the record again.
TEST_F(BoardPagesTest, BoardConfigSetsASlotWithoutTheDmeSlots) {
  struct Case {
    int32_t model;
    int32_t slot;
    const char* put;
  } cases[] = {
      {4, 5, "put Info@Board Config@Board Exist Set@SWR1@EEPROM#b5e8"},
      {8, 4, "put Info@Board Config@Board Exist Set@SWR1@EEPROM#f4"},
  };
  for (const Case& c : cases) {
    SetUnits(Units{c.model});
    Show(MAINT_BOARD_CONFIG_PAGE);
    Touch(150, 390);  // SWR1
    Push("Info@Board Config@Board Exist Set@SWR1@EEPROM#1FFFF");
    DispatchMessage(LMSG_KNOBVAR, 1, c.slot, 0, 0);
    ASSERT_FALSE(Greyed(0x32)) << c.model;
    Sent();
    Touch(150, 480);  // Exist, as recorded
    EXPECT_EQ(Sent(), std::vector<std::string>{"read Info@Board Config@Board Exist Set@SWR1@EEPROM"}) << c.model;
    Touch(250, 480);  // Not Exist
    EXPECT_EQ(Sent(), std::vector<std::string>{c.put}) << c.model;
    Show(MAINT_MAIN_PAGE);
  }
}

// A model-512 switcher's 25 fans in five groups: each group's first fan shows its group's
// operation hours and no speed, the other four their speed and no hours.
TEST_F(BoardPagesTest, TheGroupedFansOfAModel512SwitcherListAllFiveGroups) {
  SetUnits(Units{512});
  for (int32_t g = 0; g < 5; ++g) {
    for (int32_t f = 1; f <= 5; ++f) {
      const std::string id = std::to_string(4 + g) + std::to_string(f);
      Swr("Fan Speed", "SWR1," + id + ",OK," + std::to_string(100 + 10 * g + f));  // hexadecimal
    }
    Swr("Fan Operation Hours", "SWR1,2" + std::to_string(g + 1) + ",OK," + std::to_string(200 + g));
  }
  Show(MAINT_FAN_PAGE);
  TouchButton(0x11);
  Tick();
  const char* const kGroups = "ABCDE";
  for (int32_t row = 0; row < 25; ++row) {
    const int32_t g = row / 5, f = row % 5 + 1;
    const std::string name = std::string("FAN-") + kGroups[g] + (f == 1 ? "" : std::to_string(f));
    const std::string speed = f == 1 ? "---" : std::to_string(0x100 + 0x10 * g + f);
    const std::string hours = f == 1 ? std::to_string(0x200 + g) : "---";
    EXPECT_EQ(Row(2, row, 4), (std::vector<std::string>{std::to_string(row + 1), name, speed, hours})) << row;
  }
}

// The fans of a processor switcher and of a DME of its own show their function: "OK" or "Error"
// by the speed state (marked), the hours, and a DME's fans by their position names.
TEST_F(BoardPagesTest, TheFunctionDrawerShowsEachFansStateAndHours) {
  struct Case {
    Units units;
    int32_t unit;
    const char* left;
    const char* right;
  } cases[] = {{Units{16}, MAINT_SWR1, "FAN-L1", "FAN-R1"}, {Units{64, kNone, {8}}, MAINT_DME1, "FAN-L", "FAN-R"}};
  for (const Case& c : cases) {
    SetUnits(c.units);
    Maint_ResetBoardTables();
    const char* const ids[2] = {"01", "11"};
    for (int32_t i = 0; i < 2; ++i) {
      MaintFanRow& f = MaintFanTable[c.unit][i];
      std::snprintf(f.id, sizeof f.id, "%s", ids[i]);
      std::snprintf(f.speed_state, sizeof f.speed_state, "%s", i == 0 ? "OK" : "NG");
      std::snprintf(f.hours_state, sizeof f.hours_state, "OK");
      f.hours = 100u * static_cast<uint32_t>(i + 1);
    }
    MaintSelectedUnit = c.unit;
    Show(MAINT_FAN_PAGE);
    Tick();
    EXPECT_STREQ(List_GetColumnTitle(2, 2), "Function") << c.left;
    EXPECT_EQ(Row(2, 0, 4), (std::vector<std::string>{"1", c.left, "OK", "100"}));
    EXPECT_EQ(Row(2, 1, 4), (std::vector<std::string>{"2", c.right, "Error", "200"}));
    EXPECT_EQ(List_GetCellAttr(2, 2, 0), 0) << c.left;
    EXPECT_EQ(List_GetCellAttr(2, 2, 1), 3) << c.left;
    Show(MAINT_MAIN_PAGE);
  }
}

TEST_F(BoardPagesTest, CircuitBoardListsTheBoardsOfTheUnitAndThePanelSensors) {
  // A unit that reported nothing lists nothing.
  SetUnits(Units{64, 1, {1, 1, 1, 1}, 0});
  Show(MAINT_CIRCUIT_BOARD_PAGE);
  Tick();
  // swmenu4 moves no selection: nothing is chosen until the operator chooses.
  EXPECT_EQ(MaintSelectedUnit, build::FourMe ? -1 : MAINT_SWR1);
  // swmenu4 greys no device key.
  EXPECT_EQ(Greyed(0x22), !build::FourMe);
  EXPECT_EQ(Greyed(0x23), !build::FourMe);
  EXPECT_EQ(Cell(1, 0, 0), "");

  SetUnits(Units{64, 1, {1, 1, 1, 1}, 512});
  Pnl("Board Temperature", "SCU,0,OK,14");
  Pnl("Board Temperature", "SCU,1,NG,1E");
  Swr("Circuit Board ID", "SWR1,3,EMPTY,1F00");
  Swr("Circuit Board ID", "SWR1,5,NG,0300");
  Show(MAINT_CIRCUIT_BOARD_PAGE);
  if (build::FourMe) TouchButton(0x21);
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
  if (build::FourMe) TouchButton(0x11);  // swmenu4 moves no selection: the operator chooses SWR1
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
               build::FourMe ? "Service person only!\nAre you sure you want to reset elapse time?\nThis operation will be "
                               "recorded into service\nlog file.\n\nContinue?"
                             : "Service person only !\n\t\t\t\t\tAre you sure you want to reset elapse time ?\n\t\t\t\t\tThis "
                               "operation will be recorded into service\n\t\t\t\t\tlog file.\n\t\t\t\t\t\n\t\t\t\t\tContinue?");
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
  if (build::FourMe) TouchButton(0x11);  // swmenu4 moves no selection: the operator chooses SWR1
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

}  // namespace
