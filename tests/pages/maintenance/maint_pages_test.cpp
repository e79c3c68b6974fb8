// Maintenance > Main and Latest Error: the unit choice shared by both pages, the redraw on the next
// tick, the status table's rules and layouts and the latest-error table.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <utility>
#include <vector>

#include "core/pages.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/pages/maintenance/maint_harness.h"
#include "tests/pages/status/render_check.h"
#include "tests/support/screen.h"

namespace {

using maint_test::DmeBoardName;
using maint_test::kNone;
using maint_test::MaintTest;
using maint_test::SwrBoardName;
using maint_test::Units;

// The fixture adds three probes to MaintTest. Pages draw their table on a tick and not when they
// are entered, so the tests below follow one order: set the units, show the page or touch a
// button, call Tick, and then look at cells or pixels.
class MaintPagesTest : public MaintTest {
 protected:
  // The last argument picks which of the two tables the cell belongs to: false for the status
  // table of Main, true for the latest-error table. Lines and columns count from 0, below the
  // header.
  static bool CellShows(int32_t line, int32_t column, const std::string& text, bool latest) {
    return maint_test::CellShows(line, column, text, latest);
  }
  // Counts the redraws of the table area alone. A rectangle counts only if it matches exactly, so
  // updates of buttons or single cells are left out. The 596 is a width: 100 + 596 - 1 = 695, the
  // right edge used by the other tests.
  static int32_t TableUpdates(const UpdateRecorder& rec) {
    int32_t n = 0;
    for (const UpdateRect& r : rec.Rects()) n += r == UpdateRect{100, 76, 596, 260};
    return n;
  }
  // A button that is not on the page gives false. A true result therefore also proves that the
  // button exists, while a false one says nothing about that.
  static bool Greyed(int32_t id) {
    const Button* b = page_test::ButtonOf(id);
    return b && b->inhibit == BT_GREYED;
  }
};

#if SW_ME_COUNT != 4

// SWR1 has a model without maintenance data and SWR2 has one with it, so entering the page has to
// grey button 33, move the choice to SWR2 and light button 34 without any touch.
TEST_F(MaintPagesTest, MainEntryMovesOffAnUnsupportedUnitAndDrawsOnTheFirstTick) {
  SetUnits(Units{1, 64});
  // Drops whatever the setup sent, so that the next call returns just what entering the page
  // causes.
  Sent();
  ASSERT_EQ(Show(MAINT_MAIN_PAGE), MAINT_MAIN_PAGE);
  for (const std::string& line : Sent()) EXPECT_EQ(line.rfind("remove ", 0), 0u) << line;  // the page before's
  EXPECT_TRUE(Greyed(33));
  EXPECT_FALSE(Greyed(34));
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR2);
  // The page announces its own choice through the same message a touch on the device button gives,
  // so the handlers run the same way in both cases.
  EXPECT_TRUE(page_test::Has(page_test::Handled(), "LOCAL@Maintenance@Main@Device#SWR2"));
  EXPECT_EQ(page_test::ButtonOf(34)->state, BT_STATE_ON);
  Tick();
  // The expected header is painted by hand and compared with the screen. The columns fill the
  // table exactly: 100 + 295 + 100 + 200 = 695, which leaves column 695 for the outline. The
  // compared strip is the 23 lines from 76 to 98, the height of a header cell.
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
    // The outline ends at 102, below the compared strip, so only its top, left and right edges
    // take part in the comparison.
    Draw_Rect(100, 76, 695, 102, MAINT_OUTLINE);
  }));
  // The body has to come with the same first tick as the header, and drawing it must not send any
  // command.
  EXPECT_TRUE(CellShows(4, 0, "Fan Speed (Min)", false));
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

// Every page of the family greys the device buttons of the units without maintenance data, in its
// own button layout, and moves the choice to the first unit with data.
TEST_F(MaintPagesTest, EveryPageGreysTheUnitsWithoutData) {
  // The values go to SWR1, SWR2, DME1 to DME4 and the panel in that order. DME3 is kNone and is
  // still expected to stay enabled: greying depends on a model that offers no data. DME4 shows
  // that model 2 does offer data on a DME.
  SetUnits(Units{1, 64, {1, 4, kNone, 2}, 0});  // SWR1, DME1 and the panel offer none
  // The same id means different units on different pages: 33 is SWR1 on Main, while 0x21, which is
  // also 33, is DME1 on the PSU and fan pages. The ids are therefore listed per page, each list in
  // the order of the unit index.
  struct Layout {
    uint32_t page;
    int32_t ids[7];  // SWR1, SWR2, DME1 .. DME4, PNL
  } pages[] = {
      {MAINT_MAIN_PAGE, {33, 34, 49, 50, 51, 52, 35}},
      {MAINT_LATEST_ERROR_PAGE, {33, 34, 49, 50, 51, 52, 35}},
      {MAINT_CIRCUIT_BOARD_PAGE, {0x21, 0x22, 0x31, 0x32, 0x33, 0x34, 0x23}},
      {MAINT_PSU_PAGE, {0x11, 0x12, 0x21, 0x22, 0x23, 0x24, 0x13}},
      {MAINT_FAN_PAGE, {0x11, 0x12, 0x21, 0x22, 0x23, 0x24, 0x13}},
  };
  const bool without_data[7] = {true, false, true, false, false, false, true};
  for (const Layout& l : pages) {
    // Put back on a unit without data before each page. Otherwise SWR2, left by the page before,
    // would satisfy the check below even if this page never moved the choice.
    MaintSelectedUnit = MAINT_DME1;
    ASSERT_EQ(Show(l.page), l.page);
    for (int32_t unit = 0; unit < 7; ++unit)
      EXPECT_EQ(Greyed(l.ids[unit]), without_data[unit]) << std::hex << l.page << " unit " << unit;
    EXPECT_EQ(MaintSelectedUnit, MAINT_SWR2) << std::hex << l.page;
  }
}

// Notices only mark the table as out of date and the tick draws it, so five notices in one burst
// must cost one redraw.
TEST_F(MaintPagesTest, ABurstOfNoticesRedrawsOnceOnTheNextTick) {
  SetUnits(Units{64});
  Show(MAINT_MAIN_PAGE);
  Tick();
  // Created after the first tick so that the drawing caused by entering the page is not counted.
  UpdateRecorder rec;
  Push({std::string(maint_test::kSwrNotice) + "Circuit Board ID#SWR1,1,OK,1F00",
        std::string(maint_test::kSwrNotice) + "Circuit Board ID#SWR1,2,OK,1F00",
        std::string(maint_test::kSwrNotice) + "Circuit Board Function#SWR1,2,10",
        std::string(maint_test::kSwrNotice) + "Fan Speed#SWR1,01,OK,10",
        std::string(maint_test::kSwrNotice) + "PSU Status#SWR1,1,OK,OK,OK,OK"});
  // Nothing may be drawn while the notices are being handled. The second of the two ticks that
  // follow proves that the mark is cleared by the first, since the count has to stay at 1.
  EXPECT_EQ(TableUpdates(rec), 0);
  Tick();
  Tick();
  EXPECT_EQ(TableUpdates(rec), 1);
  char name[32];
  // Both boards reported OK, but the function notice gave index 2 a value other than zero, and
  // that alone makes the line an error. Indexes in notices count from 0 and slots from 1, so index
  // 2 is shown as Slot 3.
  EXPECT_TRUE(CellShows(0, 1, "Error", false));
  EXPECT_TRUE(CellShows(0, 2, std::string("Slot 3 ") + Maint_SwrBoardName(0x1F00, name, sizeof name), false));
}

// The two layouts differ in height by one data line: the outline ends at 311 in the short one and
// at 340 in the full one, 29 pixels lower. Switching must move the outline both ways and leave
// nothing of the larger table behind.
TEST_F(MaintPagesTest, FromAShortToAFullLayout) {
  SetUnits(Units{4, 64, {kNone, 2}});
  // Guards the premise of the test: DME2 has to be of class 3, otherwise the probes below would
  // look for the wrong layout.
  ASSERT_EQ(Maint_UnitClass(MAINT_DME1 + 1), 3);
  Show(MAINT_MAIN_PAGE);
  TouchButton(50);
  EXPECT_EQ(MaintSelectedUnit, MAINT_DME1 + 1);
  Tick();
  // The x of 102 lies just inside the table's left edge, where no text is expected, so the probe
  // sees either the outline or the background.
  EXPECT_EQ(Probe(102, 311), MAINT_OUTLINE);  // the short layout's fan outline
  EXPECT_TRUE(CellShows(4, 0, "Function", false));
  TouchButton(34);
  Tick();
  // The old bottom outline must be gone, because in the full layout this row lies inside the
  // table.
  EXPECT_EQ(Probe(102, 311), MAINT_BACKGROUND);
  EXPECT_EQ(Probe(102, 340), MAINT_OUTLINE);
  EXPECT_TRUE(CellShows(6, 0, "Operation Hours", false));
  // Back to the short layout: the third fan line is wiped.
  TouchButton(50);
  Tick();
  // The point lies between the two bottom edges, 311 and 340, inside the line that only the full
  // layout has. The next probe checks that the full layout's outline went too.
  EXPECT_EQ(Probe(250, 325), MAINT_BACKGROUND);
  EXPECT_EQ(Probe(102, 340), MAINT_BACKGROUND);
}

// The panel is the only unit here whose model offers data, so entering the page has to skip both
// switchers and all four DMEs and choose it.
TEST_F(MaintPagesTest, PanelTableAndJumps) {
  SetUnits(Units{1, 1, {1, 1, 1, 1}, 512});
  Show(MAINT_MAIN_PAGE);
  EXPECT_EQ(MaintSelectedUnit, MAINT_PNL);
  Tick();
  // Nothing has been reported for the panel yet, and a line without data shows two dashes, neither
  // OK nor Error.
  EXPECT_TRUE(CellShows(3, 1, "--", false));
  EXPECT_TRUE(CellShows(6, 1, "--", false));
  const std::pair<int32_t, uint32_t> jumps[] = {{17, MAINT_CIRCUIT_BOARD_PAGE}, {18, MAINT_PSU_PAGE},
                                                {19, MAINT_FAN_PAGE}, {53, MAINT_LATEST_ERROR_PAGE},
                                                {54, MAINT_BOARD_CONFIG_PAGE}};
  for (const auto& [id, page] : jumps) {
    // Cleared before each touch so that the page asked for by the button before cannot satisfy the
    // check.
    RequestedPageId = 0;
    TouchButton(id);
    EXPECT_EQ(RequestedPageId, page) << id;
  }
  // Leaves no page request pending once the last button has been tried.
  RequestedPageId = 0;
}

// The choice lives in the global MaintSelectedUnit, not in a page, so a unit chosen on Main has to
// be the one Latest Error opens with, and the other way round.
TEST_F(MaintPagesTest, TheChoiceIsSharedWithLatestError) {
  SetUnits(Units{64, 64});
  Sent();
  Show(MAINT_MAIN_PAGE);
  TouchButton(34);
  // Cleared so that the message found below can come only from entering Latest Error, not from the
  // touch on Main.
  page_test::Handled().clear();
  ASSERT_EQ(Show(MAINT_LATEST_ERROR_PAGE), MAINT_LATEST_ERROR_PAGE);
  EXPECT_TRUE(page_test::Has(page_test::Handled(), "LOCAL@Maintenance@Latest Error@Device#SWR2"));
  EXPECT_EQ(page_test::ButtonOf(34)->state, BT_STATE_ON);
  // SWR2 changes to a model without data while it is the chosen unit. The next entry into Main
  // must then grey its button and fall back to SWR1, the first unit that still offers data.
  Record("SWR2")->model_type = 1;
  DeviceStructure();
  Sent();
  Show(MAINT_MAIN_PAGE);
  EXPECT_TRUE(Greyed(34));
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR1);
  Show(MAINT_LATEST_ERROR_PAGE);
  // Neither of the last two page entries may send a command: both pages draw from tables that are
  // already in memory.
  EXPECT_EQ(Sent(), std::vector<std::string>{});
}

// Each line of this table names the row with the newest error time of its own kind. The comparison
// is strict, so of two errors in the same second the row that comes first is kept.
TEST_F(MaintPagesTest, LatestErrorShowsTheLatestOfEachLine) {
  SetUnits(Units{128});
  Show(MAINT_LATEST_ERROR_PAGE);
  Swr("Circuit Board ID", "SWR1,3,NG,1F00");
  Swr("Circuit Board ID", "SWR1,5,NG,1F01");  // same second: the lower row stays
  Swr("Fan Speed", "SWR1,01,NG(Min),10");
  Tick();
  char name[32];
  // Index 3 of the notice is Slot 4. Index 5 failed in the same second and would be Slot 6, but an
  // equal time does not replace the earlier row.
  EXPECT_TRUE(CellShows(0, 1, std::string("Slot 4 ") + Maint_SwrBoardName(0x1F00, name, sizeof name), true));
  EXPECT_TRUE(CellShows(0, 2, "Mar.26.2014 09:05:07", true));
  EXPECT_TRUE(CellShows(4, 1, "FAN-L1", true));
  // The clock counts in milliseconds: 2000 moves the expected time from 09:05:07 to 09:05:09,
  // which makes the next error strictly newer.
  clock_.Advance(2000);
  Swr("Circuit Board ID", "SWR1,7,EMPTY,2200");  // the fan board, later than the fan
  Tick();
  // One notice changes two lines. The missing fan board is the newest board error, index 7 and so
  // Slot 8, and it also counts as a failure of FAN-Z1, which replaces FAN-L1 in the speed line.
  EXPECT_TRUE(CellShows(0, 1, std::string("Slot 8 ") + Maint_SwrBoardName(0x2200, name, sizeof name), true));
  EXPECT_TRUE(CellShows(4, 1, "FAN-Z1", true));
  EXPECT_TRUE(CellShows(4, 2, "Mar.26.2014 09:05:09", true));
  // No supply has failed, so the supply line stays empty and does not show dashes.
  EXPECT_TRUE(CellShows(2, 1, "", true));
}

// With grouped fans the speed and the hours lines read different rows. An id ending in 1, such as
// 51, is the group's own row and counts for hours; 52 is a member and counts for speed.
TEST_F(MaintPagesTest, LatestErrorOfTheGroupedFansAndThePanel) {
  SetUnits(Units{1024, kNone, {}, 512});
  MaintFanRow& f5 = MaintFanTable[MAINT_SWR1][5];
  std::snprintf(f5.id, sizeof f5.id, "51");
  // Only the group row gets a low-speed time, and the speed lines skip group rows, so the speed
  // line has to stay empty.
  f5.low_speed_time = Now();
  f5.hours_time = Now();
  MaintFanRow& f6 = MaintFanTable[MAINT_SWR1][6];
  std::snprintf(f6.id, sizeof f6.id, "52");
  // Five seconds later than the group row. A choice by time alone would name the member FAN-B2, so
  // FAN-B in the hours line proves that members are left out there.
  f6.hours_time = Now() + 5;
  Show(MAINT_LATEST_ERROR_PAGE);
  Tick();
  EXPECT_TRUE(CellShows(4, 1, "", true));
  EXPECT_TRUE(CellShows(6, 1, "FAN-B", true));

  // The panel's rows are its sensors. A temperature error names the sensor, row 1 being Rear,
  // while a board error in whichever row names the panel's single board.
  MaintBoardTable[MAINT_PNL][1].temp_error_time = Now();
  MaintBoardTable[MAINT_PNL][9].board_error_time = Now();  // any of its rows names the panel's board
  MaintFanRow& pf = MaintFanTable[MAINT_PNL][0];
  std::snprintf(pf.id, sizeof pf.id, "01");
  pf.hours_time = Now();
  TouchButton(35);
  Tick();
  EXPECT_TRUE(CellShows(0, 1, MaintPanelBoardName, true));
  EXPECT_TRUE(CellShows(0, 2, "Mar.26.2014 09:05:07", true));
  EXPECT_TRUE(CellShows(1, 1, "Rear", true));
  // Id 01 is shown here as FAN-1, although Maint_FanDisplayName gives FAN for the same panel fan.
  EXPECT_TRUE(CellShows(6, 1, "FAN-1", true));
}

// Choosing the unit shown again draws its table once more on the next tick; a device name the
// page does not know changes nothing.
TEST_F(MaintPagesTest, ChoosingTheShownUnitAgainRedrawsItAndAnUnknownNameIsIgnored) {
  SetUnits(Units{64, 64});
  Show(MAINT_LATEST_ERROR_PAGE);
  TouchButton(34);
  Tick();
  // Sends the choice as a message and not through a button, which makes it possible to give a
  // device name that no button has. The two strings travel as integers and have to stay valid
  // during the call, which literals do.
  auto choose = [](const char* name) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Maintenance@Latest Error@Device"),
                    reinterpret_cast<intptr_t>(name), 0, 0);
  };
  UpdateRecorder rec;
  choose("SWR2");
  EXPECT_EQ(TableUpdates(rec), 0);
  Tick();
  EXPECT_EQ(TableUpdates(rec), 1);
  // Forgets the redraw just counted, so that the count after the unknown name starts from 0.
  rec.Clear();
  choose("SWR9");
  Tick();
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR2);
  EXPECT_EQ(TableUpdates(rec), 0);
}

// With no unit that offers data the buttons are all greyed and the choice stays none.
TEST_F(MaintPagesTest, WithoutAnyUnitOfferingDataNoUnitIsChosen) {
  // The page is opened with a unit that offers data and loses it only afterwards, so the state
  // without any choice is reached while the page is already on the screen.
  SetUnits(Units{64});
  Show(MAINT_MAIN_PAGE);
  // Model 2 is one without data when a switcher has it, although a DME with model 2 does offer
  // data.
  SetUnits(Units{1, 2, {1, 1, 1, 1}, 0});
  MaintSelectedUnit = -1;
  // Called directly, because the page is not entered again. Starting from -1, a choice made by
  // this call would show up at once.
  Maint_EnableDeviceButtons(0);
  EXPECT_EQ(MaintSelectedUnit, -1);
  for (int32_t id : {33, 34, 35, 49, 50, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
  // The page is still shown: the next notice draws SWR1's table all the same.
  Fill_Rect(100, 76, 695, 340, MAINT_BACKGROUND);
  // A notice for SWR1 marks the table as out of date even though no unit is chosen. The area was
  // wiped just before, so text found there afterwards must come from this redraw.
  Swr("Circuit Board ID", "SWR1,3,OK,0300");
  Tick();
  EXPECT_TRUE(CellShows(4, 0, "Fan Speed (Min)", false));
  EXPECT_TRUE(CellShows(0, 1, "OK", false));
}

#else

// In this build there are two DME buttons, button 34 stands for the UI unit and there is no panel
// button. Greying differs too: DME1 has model 1, which the other build greys, and its button stays
// enabled here.
TEST_F(MaintPagesTest, FourMeDeviceButtonsAndTheUiUnit) {
  SetUnits(Units{64, kNone, {1}});
  // No unit is chosen at start, and nothing chooses one before the operator: no key is lit and the
  // table is SWR1's.
  EXPECT_EQ(MaintSelectedUnit, -1);
  Show(MAINT_MAIN_PAGE);
  EXPECT_EQ(MaintSelectedUnit, -1);
  for (int32_t id : {33, 34, 49, 50}) EXPECT_NE(page_test::ButtonOf(id)->state, BT_STATE_ON) << id;
  Tick();
  EXPECT_TRUE(CellShows(4, 0, "Fan Speed (Min)", false));
  EXPECT_EQ(page_test::LabelOf(34), "UI");
  EXPECT_EQ(page_test::ButtonOf(35), nullptr);
  EXPECT_EQ(page_test::LabelOf(49), "DME1");
  EXPECT_EQ(page_test::LabelOf(50), "DME2");
  for (int32_t id : {33, 34, 49, 50}) EXPECT_FALSE(Greyed(id)) << id;
  TouchButton(34);
  // The button that is SWR2 in the other build has to choose the UI unit, and Latest Error must
  // then announce it under the name UI.
  EXPECT_EQ(MaintSelectedUnit, MAINT_UI);
  Show(MAINT_LATEST_ERROR_PAGE);
  EXPECT_TRUE(page_test::Has(page_test::Handled(), "LOCAL@Maintenance@Latest Error@Device#UI"));
  for (int32_t id : {33, 34, 49, 50}) EXPECT_FALSE(Greyed(id)) << id;
  EXPECT_EQ(page_test::LabelOf(34), "UI");
  for (int32_t id : {35, 51, 52}) EXPECT_EQ(page_test::ButtonOf(id), nullptr) << id;
  TouchButton(33);
  EXPECT_EQ(MaintSelectedUnit, MAINT_SWR1);
  // Goes back to the UI unit from SWR1 on the second page, so the choice is shown to work in both
  // directions there as well.
  TouchButton(34);
  EXPECT_EQ(MaintSelectedUnit, MAINT_UI);
}

// swmenu4's Main: the DME of a compact switcher shows its switcher's full table.
TEST_F(MaintPagesTest, FourMeMainTableOfACompactSwitchersDme) {
  // The DME itself gets no rows. Everything the table shows has to come from SWR1, which is how
  // the test tells that the switcher's rows are read.
  SetUnits(Units{2048, kNone, {128}});
  ASSERT_EQ(Maint_UnitClass(MAINT_DME1), 12);
  MaintBoardRow& b = MaintBoardTable[MAINT_SWR1][1];
  b.slot = 2;
  b.board_id = 0x0300;
  std::snprintf(b.state, sizeof b.state, "OK");
  // The state is OK, so only this bit makes the board an error and gets it named in the comment
  // column.
  b.function_bits = 1;
  Show(MAINT_MAIN_PAGE);
  TouchButton(49);
  EXPECT_EQ(MaintSelectedUnit, MAINT_DME1);
  Tick();
  EXPECT_TRUE(CellShows(0, 2, "Slot 2 " + SwrBoardName(0x0300), false));
  EXPECT_TRUE(CellShows(4, 0, "Fan Speed (Min)", false));
  EXPECT_TRUE(CellShows(6, 0, "Operation Hours", false));
}

// swmenu4's Latest Error: the DME of a compact switcher shows its switcher's full table, and a
// switcher of model 1024 keeps every fan row in each fan line (only 512 groups its fans by five).
TEST_F(MaintPagesTest, FourMeLatestErrorOfACompactSwitchersDmeAndOfUngroupedFans) {
  SetUnits(Units{2048, kNone, {128}});
  ASSERT_EQ(Maint_UnitClass(MAINT_DME1), 12);
  MaintBoardRow& b = MaintBoardTable[MAINT_SWR1][1];
  b.slot = 2;
  b.board_id = 0x3000;
  std::snprintf(b.state, sizeof b.state, "OK");
  // The latest-error table goes by the time alone: the board is named although its state is OK
  // again.
  b.board_error_time = Now();
  MaintSelectedUnit = MAINT_DME1;
  Show(MAINT_LATEST_ERROR_PAGE);
  Tick();
  EXPECT_TRUE(CellShows(0, 1, "Slot 2 " + SwrBoardName(0x3000), true));
  EXPECT_TRUE(CellShows(4, 0, "Speed (Min)", true));
  EXPECT_TRUE(CellShows(6, 0, "Operation Hours", true));

  // Second half: model 1024 in this build treats 51 and 52 as two ordinary fans. Row 5 has both
  // times and row 6 only a later one for hours, so the speed line names FAN-B and the hours line
  // FAN-B2.
  SetUnits(Units{1024});
  Maint_ResetBoardTables();
  MaintFanRow& f = MaintFanTable[MAINT_SWR1][5];
  std::snprintf(f.id, sizeof f.id, "51");
  f.low_speed_time = Now();
  f.hours_time = Now();
  std::snprintf(MaintFanTable[MAINT_SWR1][6].id, sizeof f.id, "52");
  MaintFanTable[MAINT_SWR1][6].hours_time = Now() + 5;
  MaintSelectedUnit = MAINT_SWR1;
  // Leaves Latest Error and comes back, so that the page is entered afresh with the new unit and
  // model.
  Show(MAINT_MAIN_PAGE);
  Show(MAINT_LATEST_ERROR_PAGE);
  Tick();
  EXPECT_TRUE(CellShows(4, 1, "FAN-B", true));
  EXPECT_TRUE(CellShows(6, 1, "FAN-B2", true));
}

#endif

// The title path the frame shows for the family's main and latest-error pages.
TEST_F(MaintPagesTest, TheFamilysTitlePaths) {
  // The page numbers are written out here, so the test also fails if a page gets another number.
  SetUnits(Units{64});
  struct Case {
    uint32_t page;
    const char* second;
  } cases[] = {{0x59370000u, "Main"}, {0x59370001u, "Latest Error"}};
  for (const Case& c : cases) {
    ASSERT_EQ(Show(c.page), c.page);
    const PageRecord* r = Page_CurrentRecord();
    ASSERT_NE(r, nullptr);
    EXPECT_STREQ(r->title[0], "Maintenance") << std::hex << c.page;
    EXPECT_STREQ(r->title[1], c.second) << std::hex << c.page;
  }
}

// A board row as the decoders leave it.
MaintBoardRow& Board(int32_t unit, int32_t row, uint32_t slot, uint32_t id, const char* state) {
  MaintBoardRow& r = MaintBoardTable[unit][row];
  r.slot = slot;
  r.board_id = id;
  std::snprintf(r.state, sizeof r.state, "%s", state);
  // A healthy temperature is the default, so a test sees a temperature error only where it sets
  // one. The temperature and the function bits keep their old values; tables are therefore reset
  // before they are filled, or the bits cleared by hand.
  std::snprintf(r.temp_state, sizeof r.temp_state, "OK");
  return r;
}
// Supplies are numbered from 1 and rows from 0, so supply 2 is stored in row 1. The state of the
// hours is not set: it stays empty after a reset, and the hours rule does not take empty for OK.
MaintPsuRow& Psu(int32_t unit, int32_t number) {
  MaintPsuRow& p = MaintPsuTable[unit][number - 1];
  p.number = number;
  // Three bytes are just enough for OK and its terminator.
  for (char* s : {p.exist, p.ac, p.dc, p.fan, p.temp_state}) std::snprintf(s, 3, "OK");
  return p;
}
// The row is given apart from the id because the two do not follow from each other: a two-fan
// switcher keeps fan 11 in row 3. Speed and hours stay as they are, 0 after a reset.
MaintFanRow& Fan(int32_t unit, int32_t row, const char* id) {
  MaintFanRow& f = MaintFanTable[unit][row];
  std::snprintf(f.id, sizeof f.id, "%s", id);
  std::snprintf(f.speed_state, sizeof f.speed_state, "OK");
  std::snprintf(f.hours_state, sizeof f.hours_state, "OK");
  return f;
}

// Which table each unit and class gets, told by a line only that table fills so: a pair looks at
// its DME's boards and takes its supplies from the switcher, a unit table judges only processor
// boards' temperatures and names a DME's board by its slot alone, a DME of class 11 shows its
// switcher's table.
TEST_F(MaintPagesTest, TheMainTableOfEachClass) {
  struct Line {
    int32_t line, column;
    std::string text;
  };
  // Each case fills the tables with a function that captures nothing, so a plain pointer is
  // enough. It runs after the units are set and the tables are reset, and so no rows of the case
  // before remain.
  struct Case {
    const char* what;
    Units units;
    int32_t unit;
    void (*fill)();
    std::vector<Line> lines;
  } cases[] = {
      {"class 9 switcher: the pair", Units{256, kNone, {32}}, MAINT_SWR1,
       [] {
         // A healthy switcher board beside a failed DME board: the error can be found only if the
         // table looks at the DME's boards too.
         Board(MAINT_SWR1, 0, 1, 0x3010, "OK");
         Board(MAINT_DME1, 3, 4, 0x4FD, "NG");
       },
       {{0, 1, "Error"}, {0, 2, "Slot 4 " + DmeBoardName(0x4FD)}, {4, 0, "Fan Speed (Min)"}}},
      {"class 9 DME: the pair", Units{256, kNone, {32}}, MAINT_DME1,
       [] {
         Board(MAINT_SWR1, 0, 1, 0x3010, "OK");
         Board(MAINT_DME1, 3, 4, 0x4FD, "NG");
       },
       {{0, 1, "Error"}, {0, 2, "Slot 4 " + DmeBoardName(0x4FD)}, {6, 0, "Operation Hours"}}},
      {"class 2 switcher: the unit table", Units{16}, MAINT_SWR1,
       [] {
         // The hottest board, at 50 and marked NG, has an id that is no processor board, so this
         // table passes over it. Slot 2 at 30 is the one judged and named, and the line stays OK.
         Board(MAINT_SWR1, 0, 1, 0x0300, "OK").temperature = 50;
         std::snprintf(MaintBoardTable[MAINT_SWR1][0].temp_state, 3, "NG");
         Board(MAINT_SWR1, 1, 2, 0x1F00, "OK").temperature = 30;
       },
       {{1, 1, "OK"}, {1, 2, "Slot 2 " + SwrBoardName(0x1F00) + " (30)"}, {4, 0, "Function"}}},
      {"class 7 DME: the unit table", Units{64, kNone, {8}}, MAINT_DME1,
       [] { Board(MAINT_DME1, 3, 4, 0x2FF, "NG"); },
       {{0, 1, "Error"}, {0, 2, "Slot 4"}, {5, 0, "Operation Hours"}}},
      {"class 11 DME: its switcher's table", Units{1024, kNone, {64}}, MAINT_DME1,
       [] { Board(MAINT_SWR1, 2, 3, 0x3010, "NG"); },
       {{0, 1, "Error"}, {0, 2, "Slot 3 " + SwrBoardName(0x3010)}, {5, 0, "Fan Speed (Max)"}}},
      {"class 3 DME: the short pair with its switcher's supplies", Units{4, kNone, {2}}, MAINT_DME1,
       [] { std::snprintf(Psu(MAINT_SWR1, 1).ac, 3, "NG"); },
       {{2, 1, "Error"}, {2, 2, "PowerA"}, {4, 0, "Function"}}},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    Maint_ResetBoardTables();
    c.fill();
    // The choice is set before the page is entered, and the check after Show makes sure that
    // entering did not move it. Otherwise the cells would be read from another unit's table.
    MaintSelectedUnit = c.unit;
    Show(MAINT_MAIN_PAGE);
    ASSERT_EQ(MaintSelectedUnit, c.unit) << c.what;
    Tick();
    for (const Line& l : c.lines) EXPECT_TRUE(CellShows(l.line, l.column, l.text, false)) << c.what << ": " << l.text;
    Show(MAINT_LATEST_ERROR_PAGE);  // the next case enters the page afresh
  }
}

// The latest-error table of each class: a pair shows its DME's boards by name and its switcher's
// fans, a unit table names a DME's board by its slot, the PSU lines take their own error times.
TEST_F(MaintPagesTest, TheLatestErrorTableOfEachClass) {
  struct Line {
    int32_t line, column;
    std::string text;
  };
  struct Case {
    const char* what;
    Units units;
    int32_t unit;
    // The time is handed in because a function without captures cannot reach the fixture's clock.
    void (*fill)(int64_t now);
    std::vector<Line> lines;
  } cases[] = {
      {"class 9 DME: the pair", Units{256, kNone, {32}}, MAINT_DME1,
       [](int64_t now) {
         // The switcher's error is five seconds older, so the pair has to name the DME's board,
         // which it finds in the other unit's rows.
         Board(MAINT_SWR1, 0, 1, 0x3010, "OK").board_error_time = now - 5;
         Board(MAINT_DME1, 3, 4, 0x4FD, "NG").board_error_time = now;
       },
       {{0, 1, "Slot 4 " + DmeBoardName(0x4FD)}, {4, 0, "Speed (Min)"}, {6, 0, "Operation Hours"}}},
      {"class 7 DME: the unit table", Units{64, kNone, {8}}, MAINT_DME1,
       [](int64_t now) { Board(MAINT_DME1, 3, 4, 0x2FF, "NG").board_error_time = now; },
       {{0, 1, "Slot 4"}, {4, 0, "Function"}}},
      {"class 1 switcher: the supplies' own times", Units{64}, MAINT_SWR1,
       [](int64_t now) {
         // Two different times on two supplies: the status line must name PowerB and the hours
         // line PowerA. A single common time would put PowerB, the newer one, in both.
         Psu(MAINT_SWR1, 1).hours_time = now - 5;
         Psu(MAINT_SWR1, 2).status_time = now;
       },
       {{2, 1, "PowerB"}, {3, 1, "PowerA"}}},
      {"class 3 switcher: the pair's sixth fan", Units{4, kNone, {2}}, MAINT_SWR1,
       [](int64_t now) { Fan(MAINT_SWR1, 5, "13").low_speed_time = now; },
       {{4, 1, "FAN-R3"}}},
      {"class 9 switcher: of one index and time the switcher's board wins", Units{256, kNone, {32}}, MAINT_SWR1,
       [](int64_t now) {
         // Same row and same second in both units: the switcher's board is looked at first and an
         // equal time does not replace it.
         Board(MAINT_SWR1, 3, 4, 0x3010, "NG").board_error_time = now;
         Board(MAINT_DME1, 3, 4, 0x4FD, "NG").board_error_time = now;
       },
       {{0, 1, "Slot 4 " + SwrBoardName(0x3010)}}},
      {"class 7 DME: only processor boards' temperatures", Units{64, kNone, {8}}, MAINT_DME1,
       [](int64_t now) {
         // The older of two temperature errors has to win here, because 0x2FE, five seconds newer,
         // is no processor board and is not considered.
         Board(MAINT_DME1, 3, 4, 0x2FF, "OK").temp_error_time = now - 5;
         Board(MAINT_DME1, 1, 2, 0x2FE, "OK").temp_error_time = now;
       },
       {{1, 1, "Slot 4 " + DmeBoardName(0x2FF)}}},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    Maint_ResetBoardTables();
    c.fill(Now());
    MaintSelectedUnit = c.unit;
    Show(MAINT_LATEST_ERROR_PAGE);
    ASSERT_EQ(MaintSelectedUnit, c.unit) << c.what;
    Tick();
    for (const Line& l : c.lines) EXPECT_TRUE(CellShows(l.line, l.column, l.text, true)) << c.what << ": " << l.text;
    // Leaves the page so that the next case enters it afresh.
    Show(MAINT_MAIN_PAGE);
  }
}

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
  // Rule returns the status and the comment as a pair. Without a reported board the status is two
  // dashes and the comment is empty.
  EXPECT_EQ(Rule(MaintStatus_BoardFunc, MAINT_SWR1), std::make_pair(std::string("--"), std::string("")));
  board(MAINT_SWR1, 2, 3, 0x0300, "OK");
  // State OK but function bits set: the bits alone are enough for an error, and the comment names
  // this board, not the healthy one in slot 3.
  board(MAINT_SWR1, 4, 5, 0x0400, "OK").function_bits = 0x10;
  EXPECT_EQ(Rule(MaintStatus_BoardFunc, MAINT_SWR1),
            std::make_pair(std::string("Error"), "Slot 5 " + std::string(Maint_SwrBoardName(0x0400, name, sizeof name))));

  // Processor boards, whose temperature both programs judge.
  board(MAINT_SWR1, 2, 3, 0x1F00, "OK").temperature = -5;
  board(MAINT_SWR1, 4, 5, 0x1F01, "OK").temperature = -3;
  // The helper does not touch the function bits, so those set for the check above have to be
  // cleared here.
  MaintBoardTable[MAINT_SWR1][4].function_bits = 0;
  EXPECT_EQ(Rule(MaintStatus_BoardTemp, MAINT_SWR1), std::make_pair(std::string("OK"), std::string("")));
  // Two boards share the highest reading, 45, and the comment names the first of them, slot 2.
  board(MAINT_SWR1, 1, 2, 0x1F00, "OK").temperature = 45;
  board(MAINT_SWR1, 6, 7, 0x1F01, "OK").temperature = 45;
  EXPECT_EQ(Rule(MaintStatus_BoardTemp, MAINT_SWR1).second,
            "Slot 2 " + std::string(Maint_SwrBoardName(0x1F00, name, sizeof name)) + " (45)");

  // Both supplies have 1200 hours. Here the last of equals is named, PowerB, unlike the
  // temperature line above, which keeps the first.
  for (int32_t n : {1, 2}) {
    MaintPsuRow& p = MaintPsuTable[MAINT_SWR1][n - 1];
    p.number = n;
    p.hours = 1200;
  }
  EXPECT_EQ(Rule(MaintStatus_PsuHours, MAINT_SWR1).second, "PowerB (1200h)");

  MaintPsuRow& panel_psu = MaintPsuTable[MAINT_PNL][0];
  panel_psu.number = 1;
  // The ac and temp_state fields are left empty. A supply that has reported itself as fitted is an
  // error as soon as a state it is judged by is not OK, and empty is not OK.
  for (char* s : {panel_psu.exist, panel_psu.dc, panel_psu.fan}) std::snprintf(s, 3, "OK");
  EXPECT_EQ(Rule(MaintStatus_PsuFunc, MAINT_PNL), std::make_pair(std::string("Error"), std::string("PowerA")));

  SetUnits(Units{512});
  for (int32_t row : {5, 6}) {
    MaintFanRow& f = MaintFanTable[MAINT_SWR1][row];
    std::snprintf(f.id, sizeof f.id, row == 5 ? "51" : "52");
    std::snprintf(f.speed_state, sizeof f.speed_state, "OK");
  }
  // Row 5 is a group row, which the speed rule skips, so its failure leaves the status OK. The
  // same text in row 6, a member, turns it into an error. NG(Min) and its terminator need exactly
  // 8 bytes.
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
  // Both ordinary fans are OK. FAN-Z1 has no fan row here: its state is taken from the fan board,
  // and that board's function bits make it fail.
  board(MAINT_SWR1, 9, 10, 0x2200, "OK").function_bits = 0x8000;
  EXPECT_EQ(Rule(MaintStatus_FanMin, MAINT_SWR1), std::make_pair(std::string("Error"), std::string("FAN-Z1 (NG)")));

  SetUnits(Units{4, kNone, {2}});
  Maint_ResetBoardTables();
  board(MAINT_SWR1, 0, 1, 0x0300, "OK");
  // The switcher's own board is healthy, so the pair has to go on to the DME's boards to find the
  // error.
  board(MAINT_DME1, 2, 3, 0x3FF, "NG");
  EXPECT_EQ(Rule(MaintStatus_PairBoardFunc, MAINT_SWR1),
            std::make_pair(std::string("Error"), "Slot 3 " + std::string(Maint_DmeBoardName(0x3FF, name, sizeof name))));

  // The grouped switchers' supplies are judged by their temperature too.
  SetUnits(Units{build::FourMe ? 2048 : 1024});
  Maint_ResetBoardTables();
  std::snprintf(Psu(MAINT_SWR1, 1).temp_state, 3, "NG");
  EXPECT_EQ(Rule(MaintStatus_PsuFunc, MAINT_SWR1), std::make_pair(std::string("Error"), std::string("PowerA")));

  // Of two equally fast fans the first is named; a board that reported a state but no id is used.
  SetUnits(Units{64});
  Maint_ResetBoardTables();
  Fan(MAINT_SWR1, 0, "01").speed = 300;
  Fan(MAINT_SWR1, 1, "02").speed = 300;
  EXPECT_EQ(Rule(MaintStatus_FanMax, MAINT_SWR1), std::make_pair(std::string("OK"), std::string("FAN-L1 (300)")));
  // An id of 0 has no name, so the comment ends after the slot number with a trailing space, but
  // the board still counts and is an error.
  board(MAINT_SWR1, 2, 3, 0, "NG");
  EXPECT_EQ(Rule(MaintStatus_BoardFunc, MAINT_SWR1), std::make_pair(std::string("Error"), std::string("Slot 3 ")));
}

// The names of fans and supplies by unit: the panel's, class 9's, the grouped switchers', class
// 7's positions and supplies, and everyone else's.
TEST_F(MaintPagesTest, FanAndSupplyNamesByUnit) {
  // One unit for each naming scheme: SWR1 has grouped fans, SWR2 is of class 9, DME1 of class 7,
  // and the panel has its own names. DME2 and DME3 stand for the rest.
  SetUnits(Units{1024, 256, {8, kNone, 32}, 512});
  // The display name depends strongly on the unit, and an id it does not know gives an empty
  // string: 01 on grouped SWR1, for instance. The position name shortens FAN-L1 to FAN-L only on
  // the class 7 DME.
  struct Case {
    int32_t unit;
    const char* id;
    const char* display;
    const char* position;
  } cases[] = {
      {MAINT_PNL, "01", "FAN", "FAN-L1"},        {MAINT_PNL, "11", "FAN-2", "FAN-R1"},
      {MAINT_SWR2, "01", "FAN-L1", "FAN-L1"},    {MAINT_SWR2, "11", "FAN-R1", "FAN-R1"},
      {MAINT_SWR2, "02", "", "FAN-L2"},          {MAINT_SWR1, "41", "FAN-A", ""},
      {MAINT_SWR1, "55", "FAN-B5", ""},          {MAINT_SWR1, "85", "FAN-E5", ""},
      {MAINT_SWR1, "01", "", "FAN-L1"},          {MAINT_DME1, "01", "FAN-L1", "FAN-L"},
      {MAINT_DME1, "11", "FAN-R1", "FAN-R"},     {MAINT_DME1, "13", "FAN-R3", "FAN-R3"},
      {MAINT_DME1 + 1, "03", "FAN-L3", "FAN-L3"}, {MAINT_DME1 + 1, "12", "FAN-R2", "FAN-R2"},
  };
  // One buffer serves all calls, so each result has to be compared before the next call overwrites
  // it.
  char name[32];
  for (const Case& c : cases) {
    EXPECT_STREQ(Maint_FanDisplayName(c.unit, c.id, name, sizeof name), c.display) << c.unit << " " << c.id;
    EXPECT_STREQ(Maint_FanPositionName(c.unit, c.id, name, sizeof name), c.position) << c.unit << " " << c.id;
  }
  // Entry 0 is a filler, so that the supply number can be used as the index without subtracting 1.
  const char* const kClass7[5] = {"", "Power1", "Power2", "", ""};
  const char* const kOthers[5] = {"", "PowerA", "PowerB", "PowerC", "PowerD"};
  for (int32_t n = 1; n <= 4; ++n) {
    EXPECT_STREQ(Maint_UnitPsuName(MAINT_DME1, n, name, sizeof name), kClass7[n]) << n;
    EXPECT_STREQ(Maint_UnitPsuName(MAINT_DME1 + 2, n, name, sizeof name), kOthers[n]) << n;
    EXPECT_STREQ(Maint_PsuName(n, name, sizeof name), kOthers[n]) << n;
  }
  EXPECT_STREQ(Maint_PsuName(5, name, sizeof name), "");
}

// The rules of the unit, pair, main-unit fan and panel lines, on tables set as the decoders leave
// them: which rows each walks, what is an error and which row the comment names.
TEST_F(MaintPagesTest, TheRulesOfEachLayoutsLines) {
  // The rules are called directly here, without a page or a tick. The status and the comment are
  // compared together because they can come from different rows.
  struct Case {
    const char* what;
    Units units;
    MaintStatusRule rule;
    int32_t unit;
    void (*fill)();
    std::string status, comment;
  } cases[] = {
      {"fan hours: the most hours", Units{64}, MaintStatus_FanHours, MAINT_SWR1,
       [] {
         Fan(MAINT_SWR1, 0, "01").hours = 100;
         MaintFanRow& f = Fan(MAINT_SWR1, 1, "02");
         f.hours = 300;
         // A state other than OK is an error, so WARN counts as one just as NG does.
         std::snprintf(f.hours_state, sizeof f.hours_state, "WARN");
       },
       "Error", "FAN-L2 (300h)"},
      {"fan hours of grouped fans: the group rows alone", Units{512}, MaintStatus_FanHours, MAINT_SWR1,
       [] {
         Fan(MAINT_SWR1, 0, "41").hours = 100;
         MaintFanRow& f = Fan(MAINT_SWR1, 1, "42");
         // The member has more hours and a failed state, but hours are taken from group rows only,
         // so FAN-A with 100 hours is named and the status is OK.
         f.hours = 900;
         std::snprintf(f.hours_state, sizeof f.hours_state, "NG");
       },
       "OK", "FAN-A (100h)"},
      {"a two-fan switcher keeps its second fan in row 3", Units{128}, MaintStatus_FanMin, MAINT_SWR1,
       [] {
         Fan(MAINT_SWR1, 0, "01").speed = 100;
         // Fan 11 is in row 3, not in row 1. The rule has to know this place, or the failing fan
         // would be missed and FAN-L1 shown as OK.
         MaintFanRow& f = Fan(MAINT_SWR1, 3, "11");
         f.speed = 20;
         std::snprintf(f.speed_state, sizeof f.speed_state, "NG(Min)");
       },
       "Error", "FAN-R1 (20)"},
      {"unit fans: the first failing one by position", Units{64, kNone, {8}}, MaintStatus_FanFunc, MAINT_DME1,
       [] {
         Fan(MAINT_DME1, 0, "01");
         std::snprintf(Fan(MAINT_DME1, 1, "11").speed_state, 8, "NG");
       },
       "Error", "FAN-R"},
      {"unit fans: the most hours by position", Units{64, kNone, {8}}, MaintStatus_FanPosHours, MAINT_DME1,
       [] {
         Fan(MAINT_DME1, 0, "01").hours = 50;
         Fan(MAINT_DME1, 1, "11").hours = 70;
       },
       "OK", "FAN-R (70h)"},
      {"a pair's fans are its switcher's", Units{4, kNone, {2}}, MaintStatus_MainFanFunc, MAINT_DME1,
       [] {
         // The rule is asked about the DME, but the rows are filled for SWR1: in a pair the fans
         // belong to the switcher.
         Fan(MAINT_SWR1, 0, "01");
         std::snprintf(Fan(MAINT_SWR1, 2, "03").speed_state, 8, "NG");
       },
       "Error", "FAN-L3"},
      {"a pair's fan hours: of equal hours the last", Units{4, kNone, {2}}, MaintStatus_MainFanHours, MAINT_DME1,
       [] {
         Fan(MAINT_SWR1, 0, "01").hours = 10;
         Fan(MAINT_SWR1, 1, "02").hours = 10;
       },
       "OK", "FAN-L2 (10h)"},
      {"a pair's board error of its switcher is named first", Units{4, kNone, {2}}, MaintStatus_PairBoardFunc,
       MAINT_SWR1,
       [] {
         Board(MAINT_SWR1, 1, 2, 0x0300, "NG");
         Board(MAINT_DME1, 2, 3, 0x3FF, "NG");
       },
       "Error", "Slot 2 " + SwrBoardName(0x0300)},
      {"pair processor temperatures: the DME's, of equal ones its own", Units{4, kNone, {2}},
       MaintStatus_PairFamilyTemp, MAINT_SWR1,
       [] {
         Board(MAINT_SWR1, 0, 1, 0x1F00, "OK").temperature = 40;
         // Hotter than the others, but no processor board, so this rule leaves it out. That leaves
         // 40 against 40, and the DME's board is the one named.
         Board(MAINT_SWR1, 1, 2, 0x0300, "OK").temperature = 60;  // no processor board
         MaintBoardRow& d = Board(MAINT_DME1, 2, 3, 0x3FF, "OK");
         d.temperature = 40;
         std::snprintf(d.temp_state, sizeof d.temp_state, "NG");
       },
       "Error", "Slot 3 " + DmeBoardName(0x3FF) + " (40)"},
      {"pair temperatures: every switcher board, the DME's processors", Units{256, kNone, {32}},
       MaintStatus_PairTemp, MAINT_SWR1,
       [] {
         MaintBoardRow& b = Board(MAINT_SWR1, 0, 1, 0x3010, "OK");
         // Status and comment come from different boards here. This one is marked NG and makes the
         // line an error, but at 20 it is not the hottest; the comment names the DME's processor
         // board at 25. The DME board at 90 is no processor board and counts for neither.
         b.temperature = 20;
         std::snprintf(b.temp_state, sizeof b.temp_state, "NG");
         Board(MAINT_DME1, 6, 7, 0x4FF, "OK").temperature = 25;
         Board(MAINT_DME1, 3, 4, 0x4FD, "OK").temperature = 90;  // no processor board
       },
       "Error", "Slot 7 " + DmeBoardName(0x4FF) + " (25)"},
      {"the panel board in error", Units{64, kNone, {}, 512}, MaintStatus_PanelBoardFunc, MAINT_PNL,
       [] { Board(MAINT_PNL, 0, 1, 0, "NG"); }, "Error", MaintPanelBoardName},
      {"the panel board OK", Units{64, kNone, {}, 512}, MaintStatus_PanelBoardFunc, MAINT_PNL,
       [] { Board(MAINT_PNL, 0, 1, 0, "OK"); }, "OK", ""},
      {"the panel board with function bits but no NG", Units{64, kNone, {}, 512}, MaintStatus_PanelBoardFunc,
       MAINT_PNL, [] { Board(MAINT_PNL, 0, 1, 0, "OK").function_bits = 4; }, "--", ""},
      {"the panel's hottest sensor", Units{64, kNone, {}, 512}, MaintStatus_PanelTemp, MAINT_PNL,
       [] {
         // Sensor 1 is Front and sensor 2 is Rear. The comment names the hottest, 35 against 30.
         Board(MAINT_PNL, 0, 1, 1, "OK").temperature = 30;
         MaintBoardRow& r = Board(MAINT_PNL, 1, 1, 2, "OK");
         r.temperature = 35;
         std::snprintf(r.temp_state, sizeof r.temp_state, "NG");
       },
       "Error", "Rear (35)"},
      {"the panel board not reported", Units{64, kNone, {}, 512}, MaintStatus_PanelBoardFunc, MAINT_PNL, [] {},
       "--", ""},
      {"the panel's sensors of another state are judged but not named", Units{64, kNone, {}, 512},
       MaintStatus_PanelTemp, MAINT_PNL,
       [] {
         Board(MAINT_PNL, 0, 1, 1, "OK").temperature = 30;
         MaintBoardRow& r = Board(MAINT_PNL, 1, 1, 2, "OK");
         r.temperature = 60;
         // WA is neither OK nor NG: it raises no error, and its reading of 60 is passed over, so
         // the comment names Front with 30.
         std::snprintf(r.temp_state, sizeof r.temp_state, "WA");
       },
       "OK", "Front (30)"},
      {"FAN-Z1: the fan board's state", Units{128}, MaintStatus_FanMin, MAINT_SWR1,
       [] {
         // The ordinary fan is healthy. The failed fan board takes over both the status and the
         // comment, as FAN-Z1.
         Fan(MAINT_SWR1, 0, "01").speed = 100;
         Board(MAINT_SWR1, 9, 10, 0x2201, "NG");
       },
       "Error", "FAN-Z1 (NG)"},
      {"a pair whose switcher reported no board: its DME is not judged", Units{4, kNone, {2}},
       MaintStatus_PairBoardFunc, MAINT_SWR1, [] { Board(MAINT_DME1, 2, 3, 0x3FF, "NG"); }, "--", ""},
      {"pair processor temperatures without switcher boards: named, not judged", Units{4, kNone, {2}},
       MaintStatus_PairFamilyTemp, MAINT_SWR1,
       [] {
         // With no switcher board reported the status stays at two dashes in spite of the NG,
         // while the comment still names the DME's board.
         MaintBoardRow& d = Board(MAINT_DME1, 2, 3, 0x3FF, "OK");
         d.temperature = 40;
         std::snprintf(d.temp_state, sizeof d.temp_state, "NG");
       },
       "--", "Slot 3 " + DmeBoardName(0x3FF) + " (40)"},
      {"a DME's supply hours: only fitted supplies judged, every reported one named", Units{64, kNone, {4}},
       MaintStatus_PsuHours, MAINT_DME1,
       [] {
         // The supply is not fitted and its hours state is empty. On a DME it is left out of the
         // status, so supply 2 decides and gives OK, but its 50 hours are still the most and get
         // named. On a switcher, in the next case, the same supply makes an error.
         MaintPsuRow& gone = Psu(MAINT_DME1, 1);
         std::snprintf(gone.exist, 3, "NG");
         gone.hours = 50;
         std::snprintf(Psu(MAINT_DME1, 2).hours_state, 6, "OK");
       },
       "OK", "PowerA (50h)"},
      {"a switcher's supply hours: a supply not fitted is judged too", Units{64}, MaintStatus_PsuHours, MAINT_SWR1,
       [] { std::snprintf(Psu(MAINT_SWR1, 1).exist, 3, "NG"); }, "Error", "PowerA (0h)"},
      {"slowest fan: of equal speeds the first", Units{64}, MaintStatus_FanMin, MAINT_SWR1,
       [] {
         Fan(MAINT_SWR1, 0, "01").speed = 300;
         Fan(MAINT_SWR1, 1, "02").speed = 300;
       },
       "OK", "FAN-L1 (300)"},
      // swmenu4 judges the temperature of the processor boards alone and names only boards with an id;
      // its fans are grouped by five on model 512 only.
      {"board temperature of a board that is no processor", Units{64}, MaintStatus_BoardTemp, MAINT_SWR1,
       [] {
         // The board is the hottest, so both builds name it. Only the build that judges every
         // board turns its NG into an error; the other looks at the processor board and stays OK.
         MaintBoardRow& b = Board(MAINT_SWR1, 0, 1, 0x0300, "OK");
         b.temperature = 30;
         std::snprintf(b.temp_state, sizeof b.temp_state, "NG");
         Board(MAINT_SWR1, 1, 2, 0x1F00, "OK").temperature = 20;
       },
       build::FourMe ? "OK" : "Error", "Slot 1 " + SwrBoardName(0x0300) + " (30)"},
      {"board temperature of a board without an id", Units{64}, MaintStatus_BoardTemp, MAINT_SWR1,
       [] {
         // The temperature state is OK from the helper, so both builds give OK in spite of the NG
         // board state. They differ in the name: a board without an id is shown with two spaces,
         // where its name would be, or is passed over for slot 2.
         Board(MAINT_SWR1, 0, 1, 0, "NG").temperature = 50;
         Board(MAINT_SWR1, 1, 2, 0x1F00, "OK").temperature = 20;
       },
       "OK", build::FourMe ? "Slot 2 " + SwrBoardName(0x1F00) + " (20)" : std::string("Slot 1  (50)")},
      {"pair temperatures of a switcher board without an id", Units{4, kNone, {2}}, MaintStatus_PairTemp,
       MAINT_SWR1,
       [] {
         MaintBoardRow& b = Board(MAINT_SWR1, 0, 1, 0, "NG");
         b.temperature = 50;
         std::snprintf(b.temp_state, sizeof b.temp_state, "NG");
       },
       build::FourMe ? "--" : "Error", build::FourMe ? "" : "Slot 1  (50)"},
      {"model 1024's fans", Units{1024}, MaintStatus_FanMin, MAINT_SWR1,
       [] {
         // Where 1024 is grouped, row 51 is skipped and FAN-B2 at 100 is the slowest. Where it is
         // not, 51 is an ordinary fan with speed 0, which is both the slowest and in error.
         std::snprintf(Fan(MAINT_SWR1, 5, "51").speed_state, 8, "NG(Min)");
         Fan(MAINT_SWR1, 6, "52").speed = 100;
       },
       build::FourMe ? "Error" : "OK", build::FourMe ? "FAN-B (0)" : "FAN-B2 (100)"},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    Maint_ResetBoardTables();
    c.fill();
    EXPECT_EQ(Rule(c.rule, c.unit), std::make_pair(c.status, c.comment)) << c.what;
  }
}

// The row painters start the text of a cell narrower than 30 pixels 2 pixels in, of a wider one 4;
// a header cell is 23 lines high, a data line 29, each with its right border.
TEST_F(MaintPagesTest, TheRowPaintersCellsAndTheirText) {
  struct Painter {
    const char* what;
    void (*paint)(const MaintTableRow& row);
    int32_t height;
    RgbColor fill;
  } painters[] = {
      {"header", [](const MaintTableRow& row) { Maint_DrawTable(3, row); }, 23, 0x003241},
      {"data line", [](const MaintTableRow& row) { Maint_DrawTable3(row); }, 29, 0x005A6E},
  };
  for (const Painter& p : painters) {
    // Paints everything black first, so that a pixel below the row can be told from one the
    // painter has touched.
    Fill_Rect(0, 0, 799, 599, 0);
    MaintTableRow row{};
    row.x = 20;
    row.y = 200;
    // The widths lie around the limit of 30: just below it, exactly on it and above it. The second
    // cell must already count as wide.
    row.width[0] = 29;
    row.width[1] = 30;
    row.width[2] = 40;
    // The same letter in each cell, so its own left margin cancels out when two offsets are
    // subtracted.
    for (auto& text : row.text) std::snprintf(text, sizeof text, "I");
    row.colour = 0xFFFFFF;
    p.paint(row);
    // Row positions are relative to the table's corner at 100, 76. The cells therefore start at x
    // 120, 149 and 179, and at y 276.
    const int32_t y = 76 + 200;
    int32_t x = 100 + 20;
    int32_t offsets[3];
    for (int32_t i = 0; i < 3; ++i) {
      const int32_t w = row.width[i];
      offsets[i] = -1;
      // Looks for the first column that holds a pixel other than the fill. The last column of the
      // cell is left out because the border is there and would be taken for text.
      for (int32_t dx = 0; dx < w - 1 && offsets[i] < 0; ++dx)  // the text's first pixel column
        for (int32_t dy = 0; dy < p.height; ++dy)
          if (Probe(x + dx, y + dy) != p.fill) {
            offsets[i] = dx;
            break;
          }
      EXPECT_EQ(Probe(x + w - 1, y + 1), 0x00141Eu) << p.what << " cell " << i;
      // The last line of the cell has the fill and the line after it is still black, which pins
      // the height to exactly 23 or 29.
      EXPECT_EQ(Probe(x + 1, y + p.height - 1), p.fill) << p.what << " cell " << i;
      EXPECT_EQ(Probe(x + 1, y + p.height), 0u) << p.what << " cell " << i;
      x += w;
    }
    // An offset of -1 means that no text was found, and the differences below would then mean
    // nothing.
    ASSERT_GE(offsets[0], 0) << p.what;
    // The two starts are compared and not measured from the edge: 4 - 2 = 2, whatever margin the
    // letter itself has.
    EXPECT_EQ(offsets[1] - offsets[0], 2) << p.what;
    EXPECT_EQ(offsets[2], offsets[1]) << p.what;
  }
}

// The switcher boards: every id the pages know has a name, the ids of a group share theirs and no
// other two ids do; every board a DME reports has a name.
TEST_F(MaintPagesTest, TheBoardNameTables) {
  // An id is a high and a low byte. The lists hold the low bytes known for each high one: 0x30
  // with 0x71 gives 0x3071.
  struct High {
    uint32_t high;
    std::vector<uint32_t> lows;
  };
  const std::vector<High> swr = {
      {0x01, {0x00, 0x01}}, {0x02, {0x01}}, {0x03, {0}}, {0x04, {0}}, {0x05, {0}}, {0x06, {0}}, {0x07, {0}},
      {0x08, {0}}, {0x09, {0}}, {0x0A, {0}}, {0x0B, {0}}, {0x0C, {0}}, {0x0D, {0}}, {0x0E, {0}}, {0x0F, {0}},
      {0x10, {0}}, {0x11, {0}}, {0x12, {0x00, 0x01}}, {0x13, {0}}, {0x14, {0x00, 0x01}}, {0x15, {0x00, 0x01}},
      {0x16, {0x00, 0x01}}, {0x17, {0x00, 0x01, 0x02}}, {0x18, {0x00, 0x01}}, {0x19, {0}}, {0x1A, {0x00, 0x01}},
      {0x1B, {0}}, {0x1C, {0}}, {0x1D, {0}}, {0x1E, {0}}, {0x1F, {0x00, 0x01, 0x02, 0x03}}, {0x20, {0}},
      {0x21, {0}}, {0x22, {0x00, 0x01, 0x02}}, {0x23, {0x00, 0x01}}, {0x24, {0}}, {0x25, {0}}, {0x26, {0}},
      {0x27, {0}},
      {0x30, {0x00, 0x01, 0x10, 0x11, 0x20, 0x30, 0x31, 0x40, 0x50, 0x60, 0x70, 0x71, 0x80, 0x90, 0xA0, 0xC0, 0xD0,
              0xD1, 0xE0, 0xF0}},
      {0x31, {0x00, 0x10}},
  };
  // Ranges of ids that share one name, both ends included: 0x1F00 to 0x1F03 is one group of four.
  // Ids such as 0x1800 and 0x1801 are not listed, so their names must differ.
  const std::vector<std::pair<uint32_t, uint32_t>> groups = {
      {0x0100, 0x0101}, {0x1200, 0x1201}, {0x1400, 0x1401}, {0x1500, 0x1501}, {0x1600, 0x1601}, {0x1700, 0x1702},
      {0x1A00, 0x1A01}, {0x1F00, 0x1F03}, {0x2300, 0x2301}, {0x3030, 0x3031}, {0x3070, 0x3071}, {0x30D0, 0x30D1}};
  // Maps an id to the first one of its group, or to itself if it has none: 0x1F02 gives 0x1F00 and
  // 0x2201 stays 0x2201. Two ids belong together exactly when the results are equal.
  auto group_of = [&groups](uint32_t id) -> uint32_t {
    for (const auto& [first, last] : groups)
      if (id >= first && id <= last) return first;
    return id;
  };
  std::vector<uint32_t> ids;
  for (const High& h : swr)
    for (uint32_t low : h.lows) ids.push_back(h.high << 8 | low);
  // Guards the list itself: an id dropped by accident would otherwise just go unchecked.
  ASSERT_EQ(ids.size(), 76u);
  for (uint32_t a : ids) {
    // Checked before the pairs, since two missing names would be equal and hide the real reason of
    // a failure. The inner loop then requires equal names within a group and different names
    // everywhere else.
    ASSERT_NE(SwrBoardName(a), "") << std::hex << a;
    for (uint32_t b : ids)
      EXPECT_EQ(SwrBoardName(a) == SwrBoardName(b), group_of(a) == group_of(b)) << std::hex << a << " " << b;
  }
  // For the DME boards only the presence of a name is checked, so two of these ids may share one.
  for (uint32_t id : {0x01FFu, 0x01FEu, 0x01FDu, 0x01FCu, 0x01FBu, 0x01FAu, 0x02FFu, 0x02FEu, 0x02FDu, 0x02FCu,
                      0x03FFu, 0x03FDu, 0x04FFu, 0x04FDu})
    EXPECT_NE(DmeBoardName(id), "") << std::hex << id;
}

}  // namespace
