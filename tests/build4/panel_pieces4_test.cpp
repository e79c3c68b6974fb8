// swmenu4's pieces of the shared Panel pages, through those pages: Key Trans Link rows of the
// four-key M/E banks, the compact switchers' source names and colours, the Tally/GPI Output Config
// records on the GPI Output pages, and the panel's sleep mode, sleep time and touch beep.
#include <algorithm>
#include <string>
#include <vector>

#include "build4/panel_pieces4.h"
#include "core/listeners.h"
#include "pages/setup_devices/gpi/switcher_gpi.h"
#include "pages/setup_panel/maintenance.h"
#include "pages/setup_panel/xpt_model.h"
#include "tests/build4/panel4_harness.h"
#include "tests/pages/setup_devices/gpi_harness.h"

namespace {

using namespace gpi_test;

const std::string kKeySelect = "Engineering Setup@Panel@Config@Key Trans Link@Key Select@";
const std::string kTally = "Engineering Setup@Panel@Device Interface@Tally/GPI Output Config@";
const std::string kMaint = "Engineering Setup@Panel@Maintenance@";
constexpr uint32_t kKeyTransLinkPage = 0x73210002, kSrcNamePage = 0x73220006;

class PanelPieces4Test : public panel4_test::SettledPageTest<GpiPageTest> {
 protected:
  static std::string Cell(int32_t list, int32_t column, int32_t row) {
    const char* text = List_GetCell(list, column, row);
    return text ? text : "<none>";
  }
  // The link cells Key1..Key8 of a Key Trans Link row.
  static std::vector<std::string> Links(int32_t row) {
    std::vector<std::string> cells;
    for (int32_t k = 0; k < 8; ++k) cells.push_back(Cell(1, 2 + k, row));
    return cells;
  }
};

TEST_F(PanelPieces4Test, KeyTransLinkMeRowsLinkKeysOneToFourOnly) {
  Show(kKeyTransLinkPage);
  ASSERT_EQ(CurrentPageId, kKeyTransLinkPage);
  // Item 10 is M/E-2's Key2, row 6.
  Push(kKeySelect + "10#0F");
  EXPECT_EQ(Links(5), (std::vector<std::string>{"Link", "--", "Link", "Link", "--", "--", "--", "--"}));
  // P/P's DSK3 (item 35, row 11) links all eight keys but its own.
  Push(kKeySelect + "35#FF");
  EXPECT_EQ(Links(10), (std::vector<std::string>{"Link", "Link", "--", "Link", "Link", "Link", "Link", "Link"}));
  // Items that name no row of this panel: M/E-1's Key5, M/E-3's keys, and 41 beyond the table.
  const std::vector<std::string> row4 = Links(4), row12 = Links(12);
  Push({kKeySelect + "5#01", kKeySelect + "13#0F", kKeySelect + "32#0F", kKeySelect + "41#0F"});
  EXPECT_EQ(Links(4), row4);
  EXPECT_EQ(Links(12), row12);
  for (int32_t row = 0; row < 16; ++row) {
    if (row != 5 && row != 10) {
      EXPECT_NE(Links(row)[0], "Link") << row;
    }
  }
}

TEST_F(PanelPieces4Test, CompactSwitchersShowUserColoursAndTheirOwnShortNames) {
  Model(2048, true);
  Show(kSrcNamePage);
  ASSERT_EQ(CurrentPageId, kSrcNamePage);
  const int32_t row = PnlXpt.source_row - 1;
  const int32_t n = PnlXpt_SourceNumber(row);
  ASSERT_GE(n, 1);
  const std::string list = XPT_SOURCE_LIST;
  Push(list + "#" + std::to_string(n) + ",Camera,BLAC,Orange");
  EXPECT_EQ(Cell(1, 2, row), "BLACK");
  EXPECT_EQ(Cell(1, 3, row), "User Color 1");
  EXPECT_TRUE(On(50)) << "the colour key follows the colour as the server names it";
  Push(list + "#" + std::to_string(n) + ",Camera,M/E2OUT3,Yellow");
  EXPECT_EQ(Cell(1, 2, row), "M/E2|OUT3");
  EXPECT_EQ(Cell(1, 3, row), "User Color 3");
  EXPECT_TRUE(On(52));
  // Another row and back: the key still follows the server's colour.
  NB_SetVar(1, row + 2);
  DispatchMessage(LMSG_KNOBVAR, 1, row + 2, 0, 0);
  DispatchMessage(LMSG_KNOBVAR, 1, row + 1, 0, 0);
  Pass();
  EXPECT_TRUE(On(52));
  // Other switchers keep the server's texts.
  Model(1, true);
  Push(list + "#" + std::to_string(n) + ",Camera,BLAC,Orange");
  EXPECT_EQ(Cell(1, 2, row), "BLAC");
  EXPECT_EQ(Cell(1, 3, row), "Orange");
}

// The compact switcher's source lists have 144 rows for its 82 sources: the rows past them name no
// source, so no name, colour or pair goes out for them (their compact numbers map to no source).
TEST_F(PanelPieces4Test, CompactSwitcherRowsPastItsSourcesNameNoSource) {
  Target(2048, true);
  Show(kSrcNamePage);
  ASSERT_EQ(CurrentPageId, kSrcNamePage);
  ASSERT_EQ(PnlXpt.source_count, 144);
  struct Case {
    int32_t row, number;
  };
  const Case cases[] = {{0, 1},    {47, 48}, {48, 165}, {78, 229}, {81, 232},
                        {82, -1},  {85, -1}, {86, -1},  {143, -1}};
  for (const Case& c : cases) EXPECT_EQ(PnlXpt_SourceNumber(c.row), c.number) << c.row;
  const std::string xpt = "Engineering Setup@Panel@Xpt Assign@";
  Knob(1, 82);
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + xpt + "Source@LCD Color#232,Orange"});
  Knob(1, 90);
  TouchButton(50);
  TouchButton(49);
  EXPECT_TRUE(Puts().empty());
  EXPECT_NE(Box_GetOpenKind(), BOX_KEYBOARD);

  Show(0x73220005);  // Main, V/K Pair Assign
  Push("Info@Operation Setup Data@V/K Pair Assign#3");
  Knob(1, 1);
  Knob(3, 90);
  Sent();
  TouchButton(35);
  TouchButton(36);
  EXPECT_TRUE(Puts().empty());
  Knob(3, 82);
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + xpt + "Assign#1,232,232"});
}

TEST_F(PanelPieces4Test, TallyRecordsFillThePortTableAndTheOutputsShowTheirRecord) {
  for (PanelParallelPort& p : PanelParallelPorts) p = {};  // the table lives for the run
  Show(PNL_GPI_OUTPUT_PAGE);
  Push(kTally + "5#03,0002");
  EXPECT_EQ(PanelParallelPorts[4].kind, 3);
  EXPECT_EQ(PanelParallelPorts[4].code, 2);
  EXPECT_EQ(Cell(1, 1, 1), "5");
  // The record moves to output 3: output 2 no longer shows it.
  Push(kTally + "5#03,0003");
  EXPECT_EQ(Cell(1, 1, 1), " ");
  EXPECT_EQ(Cell(1, 1, 2), "5");
  // Read as decimal numbers: a tally code "00d7" is 0.
  Push(kTally + "6#01,00d7");
  EXPECT_EQ(PanelParallelPorts[5].kind, 1);
  EXPECT_EQ(PanelParallelPorts[5].code, 0);
  const PanelParallelPort before = PanelParallelPorts[4];
  Push({kTally + "49#03,0001", kTally + "0#03,0001", kTally + "5x#03,0001", kTally + "5@1#03,0001", kTally + "5#03",
        kTally + "5#03,0001,7", kTally + "#03,0001"});
  EXPECT_EQ(PanelParallelPorts[4].kind, before.kind);
  EXPECT_EQ(PanelParallelPorts[4].code, before.code);
  EXPECT_EQ(Cell(1, 1, 0), " ");

  // The Switcher GPI Output page shows the records of kind 2 from the same table.
  Show(SW_GPI_OUTPUT_PAGE);
  ASSERT_EQ(CurrentPageId, SW_GPI_OUTPUT_PAGE);
  Push(kTally + "7#02,0001");
  EXPECT_EQ(PanelParallelPorts[6].kind, 2);
  EXPECT_EQ(Cell(1, 1, 0), "7");
  EXPECT_EQ(Cell(1, 1, 2), " ") << "record 5 is of the panel's kind";
}

TEST_F(PanelPieces4Test, TheSensitivityPageKeepsTheJoystickSensitivitiesWithoutShowingThem) {
  const std::string sens = "Engineering Setup@Panel@Operation@Sensitivity@";
  Show(0x73260005);
  ASSERT_EQ(CurrentPageId, 0x73260005u);
  Push({sens + "Trackball Normal Mode#x2", sens + "Trackball Fine Mode#1/4", sens + "Double Click#Slow"});
  Push({sens + "Joystick Normal Mode#x4", sens + "Joystick Fine Mode#1/8 Fine"});
  EXPECT_STREQ(PanelSensitivityPage_JoystickNormalMode(), "x4");
  EXPECT_STREQ(PanelSensitivityPage_JoystickFineMode(), "1/8 Fin");
  for (int32_t row = 0; row < 3; ++row)
    EXPECT_EQ(Cell(1, 1, row), (std::vector<std::string>{"x2", "1/4", "Slow"})[row]) << row;
  EXPECT_EQ(Cell(1, 0, 3), "<none>");
}

TEST_F(PanelPieces4Test, PanelSleepModeSleepTimeAndTouchBeepAreThePanelsItems) {
  const int32_t buzz = TouchBuzzSetting;
  TouchBuzzSetting = 1;
  Show(PANEL_MAINTENANCE_PAGE);
  // The menu's own touch buzz setting does not light the button: only the panel's item does.
  EXPECT_FALSE(On(50));
  TouchBuzzSetting = buzz;
  const std::vector<std::string> adds = Starting(Sent(), "add " + kMaint);
  for (const char* item : {"Sleep Mode", "Sleep Time", "Touch Beep"})
    EXPECT_NE(std::find(adds.begin(), adds.end(), "add " + kMaint + item), adds.end()) << item;
  Push(kMaint + "Sleep Time#30");
  // A press switches the sleep mode the server reports and shows the sleep time.
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMaint + "Sleep Mode#true"});
  EXPECT_EQ(KnobValue(1), 30);
  Push(kMaint + "Sleep Time#241");
  Push(kMaint + "Sleep Time#0");
  EXPECT_EQ(PanelMaintenancePage_SleepTime(), 30);
  Knob(1, 45);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMaint + "Sleep Time#45"});
  Push(kMaint + "Sleep Mode#true");
  EXPECT_TRUE(On(34));
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMaint + "Sleep Mode#false"});
  // The touch beep is the panel's item, not the menu's own setting.
  Push(kMaint + "Touch Beep#true");
  EXPECT_TRUE(On(50));
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMaint + "Touch Beep#false"});
  Push(kMaint + "Touch Beep#false");
  EXPECT_FALSE(On(50));
  Push(kMaint + "Touch Beep#maybe");
  EXPECT_FALSE(On(50));
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMaint + "Touch Beep#true"});
}

}  // namespace
