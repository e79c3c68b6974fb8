// Maintenance > Main and Latest Error: the unit choice shared by both pages, the redraw on the next
// tick, the status table's rules and layouts and the latest-error table.
#include <gtest/gtest.h>

#include <string>
#include <utility>

#include "core/pages.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/pages/maintenance/maint_harness.h"
#include "tests/pages/status/render_check.h"
#include "tests/support/screen.h"

namespace {

using maint_test::kNone;
using maint_test::MaintTest;
using maint_test::Units;

class MaintPagesTest : public MaintTest {
 protected:
  static bool CellShows(int32_t line, int32_t column, const std::string& text, bool latest) {
    return maint_test::CellShows(line, column, text, latest);
  }
  static int32_t TableUpdates(const UpdateRecorder& rec) {
    int32_t n = 0;
    for (const UpdateRect& r : rec.Rects()) n += r == UpdateRect{100, 76, 596, 260};
    return n;
  }
  static bool Greyed(int32_t id) {
    const Button* b = page_test::ButtonOf(id);
    return b && b->inhibit == BT_GREYED;
  }
};

#if SW_ME_COUNT != 4

TEST_F(MaintPagesTest, MainEntryMovesOffAnUnsupportedUnitAndDrawsOnTheFirstTick) {
  SetUnits(Units{1, 64});
  Sent();
  ASSERT_EQ(Show(MAINT_MAIN_PAGE), MAINT_MAIN_PAGE);
  for (const std::string& line : Sent()) EXPECT_EQ(line.rfind("remove ", 0), 0u) << line;  // the page before's
  EXPECT_TRUE(Greyed(33));
  EXPECT_FALSE(Greyed(34));
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR2);
  EXPECT_TRUE(page_test::Has(page_test::Handled(), "LOCAL@Maintenance@Main@Device#SWR2"));
  EXPECT_EQ(page_test::ButtonOf(34)->state, BT_STATE_ON);
  Tick();
  EXPECT_TRUE(st_test::DrawnAs({100, 76, 695, 98}, [] {
    MaintTableRow h{};
    h.width[0] = 295;
    h.width[1] = 100;
    h.width[2] = 200;
    std::snprintf(h.text[0], sizeof h.text[0], "Category/Sub Category");
    std::snprintf(h.text[1], sizeof h.text[1], "Status");
    std::snprintf(h.text[2], sizeof h.text[2], "Comment");
    h.colour = 0xB4FFC8;
    Maint_DrawTable(3, h);
    Draw_Rect(100, 76, 695, 102, MAINT_OUTLINE);
  }));
  EXPECT_TRUE(CellShows(4, 0, "Fan Speed (Min)", false));
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(MaintPagesTest, ABurstOfNoticesRedrawsOnceOnTheNextTick) {
  SetUnits(Units{64});
  Show(MAINT_MAIN_PAGE);
  Tick();
  UpdateRecorder rec;
  Push({std::string(maint_test::kSwrNotice) + "Circuit Board ID#SWR1,1,OK,1F00",
        std::string(maint_test::kSwrNotice) + "Circuit Board ID#SWR1,2,OK,1F00",
        std::string(maint_test::kSwrNotice) + "Circuit Board Function#SWR1,2,10",
        std::string(maint_test::kSwrNotice) + "Fan Speed#SWR1,01,OK,10",
        std::string(maint_test::kSwrNotice) + "PSU Status#SWR1,1,OK,OK,OK,OK"});
  EXPECT_EQ(TableUpdates(rec), 0);
  Tick();
  Tick();
  EXPECT_EQ(TableUpdates(rec), 1);
  char name[32];
  EXPECT_TRUE(CellShows(0, 1, "Error", false));
  EXPECT_TRUE(CellShows(0, 2, std::string("Slot 3 ") + Maint_SwrBoardName(0x1F00, name, sizeof name), false));
}

TEST_F(MaintPagesTest, FromAShortToAFullLayout) {
  SetUnits(Units{4, 64, {kNone, 2}});
  ASSERT_EQ(Maint_UnitClass(MAINT_DME1 + 1), 3);
  Show(MAINT_MAIN_PAGE);
  TouchButton(50);
  EXPECT_EQ(MaintSelectedUnit, MAINT_DME1 + 1);
  Tick();
  EXPECT_EQ(Probe(102, 311), MAINT_OUTLINE);  // the short layout's fan outline
  EXPECT_TRUE(CellShows(4, 0, "Function", false));
  TouchButton(34);
  Tick();
  EXPECT_EQ(Probe(102, 311), MAINT_BACKGROUND);
  EXPECT_EQ(Probe(102, 340), MAINT_OUTLINE);
  EXPECT_TRUE(CellShows(6, 0, "Operation Hours", false));
}

TEST_F(MaintPagesTest, PanelTableAndJumps) {
  SetUnits(Units{1, 1, {1, 1, 1, 1}, 512});
  Show(MAINT_MAIN_PAGE);
  EXPECT_EQ(MaintSelectedUnit, MAINT_PNL);
  Tick();
  EXPECT_TRUE(CellShows(3, 1, "--", false));
  EXPECT_TRUE(CellShows(6, 1, "--", false));
  const std::pair<int32_t, uint32_t> jumps[] = {{17, MAINT_CIRCUIT_BOARD_PAGE}, {18, MAINT_PSU_PAGE},
                                                {19, MAINT_FAN_PAGE}, {53, MAINT_LATEST_ERROR_PAGE},
                                                {54, MAINT_BOARD_CONFIG_PAGE}};
  for (const auto& [id, page] : jumps) {
    RequestedPageId = 0;
    TouchButton(id);
    EXPECT_EQ(RequestedPageId, page) << id;
  }
  RequestedPageId = 0;
}

TEST_F(MaintPagesTest, TheChoiceIsSharedWithLatestError) {
  SetUnits(Units{64, 64});
  Sent();
  Show(MAINT_MAIN_PAGE);
  TouchButton(34);
  page_test::Handled().clear();
  ASSERT_EQ(Show(MAINT_LATEST_ERROR_PAGE), MAINT_LATEST_ERROR_PAGE);
  EXPECT_TRUE(page_test::Has(page_test::Handled(), "LOCAL@Maintenance@Latest Error@Device#SWR2"));
  EXPECT_EQ(page_test::ButtonOf(34)->state, BT_STATE_ON);
  Record("SWR2")->model_type = 1;
  DeviceStructure();
  Sent();
  Show(MAINT_MAIN_PAGE);
  EXPECT_TRUE(Greyed(34));
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR1);
  Show(MAINT_LATEST_ERROR_PAGE);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

TEST_F(MaintPagesTest, LatestErrorShowsTheLatestOfEachLine) {
  SetUnits(Units{128});
  Show(MAINT_LATEST_ERROR_PAGE);
  Swr("Circuit Board ID", "SWR1,3,NG,1F00");
  Swr("Circuit Board ID", "SWR1,5,NG,1F01");  // same second: the lower row stays
  Swr("Fan Speed", "SWR1,01,NG(Min),10");
  Tick();
  char name[32];
  EXPECT_TRUE(CellShows(0, 1, std::string("Slot 4 ") + Maint_SwrBoardName(0x1F00, name, sizeof name), true));
  EXPECT_TRUE(CellShows(0, 2, "Mar.26.2014 09:05:07", true));
  EXPECT_TRUE(CellShows(4, 1, "FAN-L1", true));
  clock_.Advance(2000);
  Swr("Circuit Board ID", "SWR1,7,EMPTY,2200");  // the fan board, later than the fan
  Tick();
  EXPECT_TRUE(CellShows(0, 1, std::string("Slot 8 ") + Maint_SwrBoardName(0x2200, name, sizeof name), true));
  EXPECT_TRUE(CellShows(4, 1, "FAN-Z1", true));
  EXPECT_TRUE(CellShows(4, 2, "Mar.26.2014 09:05:09", true));
  EXPECT_TRUE(CellShows(2, 1, "", true));
}

TEST_F(MaintPagesTest, LatestErrorOfTheGroupedFansAndThePanel) {
  SetUnits(Units{1024, kNone, {}, 512});
  MaintFanRow& f5 = MaintFanTable[MAINT_SWR1][5];
  std::snprintf(f5.id, sizeof f5.id, "51");
  f5.low_speed_time = Now();
  f5.hours_time = Now();
  MaintFanRow& f6 = MaintFanTable[MAINT_SWR1][6];
  std::snprintf(f6.id, sizeof f6.id, "52");
  f6.hours_time = Now() + 5;
  Show(MAINT_LATEST_ERROR_PAGE);
  Tick();
  EXPECT_TRUE(CellShows(4, 1, "", true));
  EXPECT_TRUE(CellShows(6, 1, "FAN-B", true));

  MaintBoardTable[MAINT_PNL][1].temp_error_time = Now();
  MaintFanRow& pf = MaintFanTable[MAINT_PNL][0];
  std::snprintf(pf.id, sizeof pf.id, "01");
  pf.hours_time = Now();
  TouchButton(35);
  Tick();
  EXPECT_TRUE(CellShows(1, 1, "Rear", true));
  EXPECT_TRUE(CellShows(6, 1, "FAN-1", true));
}

#else

TEST_F(MaintPagesTest, FourMeDeviceButtonsAndTheUiUnit) {
  SetUnits(Units{64, kNone, {1}});
  EXPECT_EQ(MaintSelectedUnit, 0);
  Show(MAINT_MAIN_PAGE);
  EXPECT_EQ(page_test::LabelOf(34), "UI");
  EXPECT_EQ(page_test::ButtonOf(35), nullptr);
  EXPECT_EQ(page_test::LabelOf(49), "DME1");
  EXPECT_EQ(page_test::LabelOf(50), "DME2");
  for (int32_t id : {33, 34, 49, 50}) EXPECT_FALSE(Greyed(id)) << id;
  TouchButton(34);
  EXPECT_EQ(MaintSelectedUnit, MAINT_UI);
  Show(MAINT_LATEST_ERROR_PAGE);
  EXPECT_TRUE(page_test::Has(page_test::Handled(), "LOCAL@Maintenance@Latest Error@Device#UI"));
  for (int32_t id : {33, 34, 49, 50}) EXPECT_FALSE(Greyed(id)) << id;
}

#endif

// The status rules, on tables set as the decoders leave them.
TEST_F(MaintPagesTest, StatusRules) {
  SetUnits(Units{64, kNone, {}, 512});
  auto board = [](int32_t unit, int32_t row, uint32_t slot, uint32_t id, const char* state) -> MaintBoardRow& {
    MaintBoardRow& r = MaintBoardTable[unit][row];
    r.slot = slot;
    r.board_id = id;
    std::snprintf(r.state, sizeof r.state, "%s", state);
    std::snprintf(r.temp_state, sizeof r.temp_state, "OK");
    return r;
  };
  char name[32];
  EXPECT_EQ(Rule(MaintStatus_BoardFunc, MAINT_SWR1), std::make_pair(std::string("--"), std::string("")));
  board(MAINT_SWR1, 2, 3, 0x0300, "OK");
  board(MAINT_SWR1, 4, 5, 0x0400, "OK").function_bits = 0x10;
  EXPECT_EQ(Rule(MaintStatus_BoardFunc, MAINT_SWR1),
            std::make_pair(std::string("Error"), "Slot 5 " + std::string(Maint_SwrBoardName(0x0400, name, sizeof name))));

  // Processor boards, whose temperature both programs judge.
  board(MAINT_SWR1, 2, 3, 0x1F00, "OK").temperature = -5;
  board(MAINT_SWR1, 4, 5, 0x1F01, "OK").temperature = -3;
  MaintBoardTable[MAINT_SWR1][4].function_bits = 0;
  EXPECT_EQ(Rule(MaintStatus_BoardTemp, MAINT_SWR1), std::make_pair(std::string("OK"), std::string("")));
  board(MAINT_SWR1, 1, 2, 0x1F00, "OK").temperature = 45;
  board(MAINT_SWR1, 6, 7, 0x1F01, "OK").temperature = 45;
  EXPECT_EQ(Rule(MaintStatus_BoardTemp, MAINT_SWR1).second,
            "Slot 2 " + std::string(Maint_SwrBoardName(0x1F00, name, sizeof name)) + " (45)");

  for (int32_t n : {1, 2}) {
    MaintPsuRow& p = MaintPsuTable[MAINT_SWR1][n - 1];
    p.number = n;
    p.hours = 1200;
  }
  EXPECT_EQ(Rule(MaintStatus_PsuHours, MAINT_SWR1).second, "PowerB (1200h)");

  MaintPsuRow& panel_psu = MaintPsuTable[MAINT_PNL][0];
  panel_psu.number = 1;
  for (char* s : {panel_psu.exist, panel_psu.dc, panel_psu.fan}) std::snprintf(s, 3, "OK");
  EXPECT_EQ(Rule(MaintStatus_PsuFunc, MAINT_PNL), std::make_pair(std::string("Error"), std::string("PowerA")));

  SetUnits(Units{512});
  for (int32_t row : {5, 6}) {
    MaintFanRow& f = MaintFanTable[MAINT_SWR1][row];
    std::snprintf(f.id, sizeof f.id, row == 5 ? "51" : "52");
    std::snprintf(f.speed_state, sizeof f.speed_state, "OK");
  }
  std::snprintf(MaintFanTable[MAINT_SWR1][5].speed_state, 8, "NG(Min)");
  EXPECT_EQ(Rule(MaintStatus_FanMin, MAINT_SWR1).first, "OK");
  std::snprintf(MaintFanTable[MAINT_SWR1][6].speed_state, 8, "NG(Min)");
  EXPECT_EQ(Rule(MaintStatus_FanMin, MAINT_SWR1).first, "Error");

  SetUnits(Units{128});
  Maint_ResetBoardTables();
  for (int32_t row : {0, 3}) {
    MaintFanRow& f = MaintFanTable[MAINT_SWR1][row];
    std::snprintf(f.id, sizeof f.id, row == 0 ? "01" : "11");
    std::snprintf(f.speed_state, sizeof f.speed_state, "OK");
  }
  board(MAINT_SWR1, 9, 10, 0x2200, "OK").function_bits = 0x8000;
  EXPECT_EQ(Rule(MaintStatus_FanMin, MAINT_SWR1), std::make_pair(std::string("Error"), std::string("FAN-Z1 (NG)")));

  SetUnits(Units{4, kNone, {2}});
  Maint_ResetBoardTables();
  board(MAINT_SWR1, 0, 1, 0x0300, "OK");
  board(MAINT_DME1, 2, 3, 0x3FF, "NG");
  EXPECT_EQ(Rule(MaintStatus_PairBoardFunc, MAINT_SWR1),
            std::make_pair(std::string("Error"), "Slot 3 " + std::string(Maint_DmeBoardName(0x3FF, name, sizeof name))));
}

}  // namespace
