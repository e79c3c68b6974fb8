// The Panel Maintenance page (screen saver, touch beep, initial menu, brightness, mouse) and the
// Touch Panel Calibration page (two touches, the restart question, the file-transfer refusals).
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/paths.h"
#include "kit/boxes.h"
#include "pages/setup_panel/maintenance.h"
#include "tests/pages/setup_panel/operation_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"

namespace {

using namespace operation_test;

// A line to the panel's data store is one of these prefixes, an item name, then # and the value,
// so Data("Screen Saver#300") gives "Info@Operation Setup Data@Screen Saver#300".
constexpr const char* kSetupData = "Info@Operation Setup Data@";
constexpr const char* kMaint = "Engineering Setup@Panel@Maintenance@";
std::string Data(const std::string& rest) { return kSetupData + rest; }
std::string Maint(const std::string& rest) { return kMaint + rest; }

class PanelMaintenance : public OperationPanelTest {};

TEST_F(PanelMaintenance, InitialMenuTextShowsPageNumberAndSubPage) {
  struct Case {
    uint32_t id;
    const char* text;
  };
  // The upper 16 bits are printed as four hex digits with leading zeros kept, and the sub-page is
  // the low byte alone, also in hex. 0x11130120 therefore gives "1113.20", dropping the 01, while
  // 0x73261a00 has a zero low byte and gets no dot at all.
  for (const Case& c : {Case{0x73270001, "7327.1"}, Case{0x73260013, "7326.13"}, Case{0x00110000, "0011"},
                        Case{0x73261a00, "7326"}, Case{0x11130120, "1113.20"}}) {
    char text[16];
    PnlMaintenance_InitialMenuText(c.id, text, sizeof text);
    EXPECT_STREQ(text, c.text) << std::hex << c.id;
  }
  Show(PANEL_MAINTENANCE_PAGE);
  EXPECT_EQ(CellOf(1, 0, 0), "Initial Menu");
  EXPECT_EQ(CellOf(1, 1, 0), "0011");
  Local_Post("LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#73260013");
  EXPECT_EQ(CellOf(1, 1, 0), "7326.13");
  // The posted value is read as hex without a 0x prefix. Text that is not hex must leave the
  // stored page alone, so the cell still shows the 7326.13 set just before.
  Local_Post("LOCAL@Engineering Setup@Panel@Maintenance@Initial_Menu_Set#zz");
  EXPECT_EQ(CellOf(1, 1, 0), "7326.13");
  TouchButton(52);
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUM_ENTRY);
  EXPECT_STREQ(BoxCurrent.title, "Initial Page");
}

TEST_F(PanelMaintenance, ScreenSaverSwitchesToTwentyMinutesOrOffAndTheKnobSetsMinutes) {
  Show(PANEL_MAINTENANCE_PAGE);
  EXPECT_TRUE(On(33));
  // Sent() empties the record of outgoing lines, so what the page sent while opening can't show up
  // in the Puts() checks below. Puts() likewise yields just the lines since the previous look.
  Sent();
  TouchButton(33);  // the first touch on the lit button only selects it
  EXPECT_TRUE(Puts().empty());
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->value, 20);
  // The knob counts minutes but the setting is held and sent in seconds: 5 * 60 = 300.
  Knob(1, 5);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Data("Screen Saver#300")});
  EXPECT_EQ(ScreenSaverTime, 300);
  EXPECT_TRUE(On(33));
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Data("Screen Saver#0")});
  EXPECT_FALSE(On(33));
  // Switching back on does not restore the 5 minutes chosen with the knob. It sends the fixed 20
  // minutes, 20 * 60 = 1200, and the knob follows to 20.
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Data("Screen Saver#1200")});
  EXPECT_TRUE(On(33));
  EXPECT_EQ(KnobWithId(1)->value, 20);
}

TEST_F(PanelMaintenance, TouchBeepInvertsTheSetting) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 keeps the touch beep on the panel (tests/build4/panel_pieces4_test.cpp)";
  Show(PANEL_MAINTENANCE_PAGE);
  EXPECT_TRUE(On(50));
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Data("Touch Buzz#0")});
  EXPECT_EQ(TouchBuzzSetting, 0);
  EXPECT_FALSE(On(50));
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Data("Touch Buzz#1")});
  EXPECT_EQ(TouchBuzzSetting, 1);
}

TEST_F(PanelMaintenance, BrightnessKeepsTheLastGoodValue) {
  Show(PANEL_MAINTENANCE_PAGE);
  const std::vector<std::string> adds = Starting(Sent(), "add " + Maint(""));
  EXPECT_TRUE(Has(adds, "add " + Maint("Switch Brightness")));
  Report(Maint("LCD Brightness"), "3");
  // For the LCD, 0 and 6 fall outside the accepted range and are dropped, leaving the 3 reported
  // earlier. The valid LED value in the same report still gets through, so one bad item must not
  // discard the rest.
  Report({{Maint("LCD Brightness"), "0"}, {Maint("LCD Brightness"), "6"}, {Maint("LED Brightness"), "4"}});
  // Knob 1 is shared by the brightness buttons: touching 35 binds it to the LCD value and touching
  // 36 to the LED value, which is why the same knob reads 3 here and 4 later.
  TouchButton(35);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->value, 3);
  EXPECT_EQ(KnobWithId(1)->maximum, 5);
  Knob(1, 2);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Maint("LCD Brightness#2")});
  TouchButton(36);
  EXPECT_EQ(KnobWithId(1)->value, 4);
  // Back on the page, the knob of the button last selected shows its value again.
  Show(0x73260000);
  Show(PANEL_MAINTENANCE_PAGE);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->value, 4);
}

TEST_F(PanelMaintenance, LeavingRemovesBrightnessAfterTheButtonsAndReaddsTheMouseItems) {
  Show(PANEL_MAINTENANCE_PAGE);
  Sent();
  Show(0x73260000);
  const std::vector<std::string> sent = Sent();
  // Gives the index of the first matching line, or -1 when it was never sent.
  auto at = [&](const std::string& line) {
    for (size_t i = 0; i < sent.size(); ++i)
      if (sent[i] == line) return static_cast<int>(i);
    return -1;
  };
  const int button_remove = at("remove " + Data("Mouse Slider Control"));
  const int lcd = at("remove " + Maint("LCD Brightness"));
  const int sw = at("remove " + Maint("Switch Brightness"));
  const int wheel = at("add " + Data("Mouse Wheel Direction"));
  const int slider = at("add " + Data("Mouse Slider Control"));
  // This has to hold before the order checks mean anything. With button_remove at -1, an LCD
  // removal at any index would pass as coming later; with it at 0 or above, a missing LCD line
  // (-1) fails.
  ASSERT_GE(button_remove, 0);
  EXPECT_GT(lcd, button_remove);
  EXPECT_GT(sw, lcd);
  // The two mouse items must follow the last brightness removal directly, with nothing between.
  // They are added again after the buttons' own removal of the slider item, so they stay
  // subscribed once the page is gone.
  EXPECT_EQ(wheel, sw + 1);
  EXPECT_EQ(slider, sw + 2);
}

TEST_F(PanelMaintenance, PanelTypeOneHidesTheMouseButtonsAndTheLockGreysTheSettings) {
  // The model type is set before Show because the buttons are hidden or shown as the page is
  // built. The touch beep button 50 stays visible on this type too.
  PnlModelType = 1;
  Show(PANEL_MAINTENANCE_PAGE);
  for (int32_t id : {53, 54, 21, 22}) EXPECT_EQ(Hidden(id), !build::FourMe) << id;
  EXPECT_FALSE(Hidden(50));
  PnlModelType = 2;
  ScopedSetupLock lock(PANEL_MAINTENANCE_PAGE);
  Show(PANEL_MAINTENANCE_PAGE);
  EXPECT_EQ(GreyedOf({33, 35, 36, 37, 50, 52, 53, 54, 21, 22}),
            (std::vector<int32_t>{33, 35, 36, 37, 50, 52, 53, 54, 21, 22}));
  EXPECT_EQ(Greyed(51), build::FourMe);
  EXPECT_EQ(Greyed(34), build::FourMe);
  // swmenu4's panel has an LCD on its buttons and a display where swmenu5's has its LCD and LEDs.
  EXPECT_EQ(LabelOf(35), build::FourMe ? "LCD Btn\nBrightness" : "LCD\nBrightness");
  EXPECT_EQ(LabelOf(36), build::FourMe ? "Display\nBrightness" : "LED\nBrightness");
  EXPECT_EQ(LabelOf(37), "Switch\nBrightness");
}

// ---- Touch Panel Calibration --------------------------------------------------------------------

constexpr int32_t kPaneYes = 1, kPaneNo = 2, kPaneOk = 1, kBoxYes = 16, kBoxNo = 32;

// The page lookup never finds 7327.1, so the Maintenance button reaches no page; the page is
// tried under a number of its own in a table of the two Maintenance records.
constexpr uint32_t kTouchCal = 0x73270009;

class PanelTouchCal : public OperationPanelTest {
 protected:
  void SetUp() override {
    OperationPanelTest::SetUp();
    EXPECT_EQ(FindPage(PANEL_TOUCH_CAL_PAGE), nullptr);
    // The table is walked directly because FindPage can't return the calibration record, as
    // checked above. Both records are copied out before the replacement table goes in.
    for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) {
      if (r->id == PANEL_MAINTENANCE_PAGE) table_[0] = *r;
      if (r->id == PANEL_TOUCH_CAL_PAGE) table_[1] = *r;
    }
    // table_ starts zeroed, so a calibration record missing from the walk leaves id 0 here and
    // stops the set-up before the id is replaced.
    ASSERT_EQ(table_[1].id, PANEL_TOUCH_CAL_PAGE);
    table_[1].id = kTouchCal;
    table_[2].id = PAGE_TABLE_END;
    Page_InstallTable(table_);
  }
  void TearDown() override {
    // The limit of four rounds keeps a popup that refuses to close from hanging the test run.
    for (int i = 0; i < 4 && TopPane(); ++i) ClosePopup(GetTopPopup());
    CreatePage(0);
    OperationPanelTest::TearDown();
    // The normal table comes back last, after the page has been left and the base class has
    // finished, and before table_ goes away with the fixture.
    Page_InstallTable(nullptr);
  }
  PageRecord table_[3] = {};

  void TouchBoth(int32_t ax, int32_t ay, int32_t bx, int32_t by) {
    Touch(ax, ay);
    Touch(bx, by);
  }
  void StartAndAgree() {
    Show(kTouchCal);
    // A failed ASSERT in a helper returns from the helper only; the calling test carries on.
    ASSERT_NE(TopPane(), nullptr);
    EXPECT_EQ(PaneText(), "To Perform calibration,\nplease touch the center of each plus sign.");
    TouchPaneKey(kPaneYes);
    ASSERT_EQ(TopPane(), nullptr);
    // Agreeing keeps the calibration page up, so no page change may be pending when the touches
    // begin.
    EXPECT_EQ(RequestedPageId, 0u);
  }
  void Touch(int32_t x, int32_t y) override {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    Tick();
  }
};

TEST_F(PanelTouchCal, EntryPaintsTheScreenBlackWithTheFirstCross) {
  Show(kTouchCal);
  // Two points on the arms of the first cross are lit, but its centre (50, 50) stays black. (750,
  // 520) belongs to the second cross, which appears only after the first touch is accepted.
  EXPECT_EQ(Probe(50, 20), 0x828264u);
  EXPECT_EQ(Probe(20, 50), 0x828264u);
  EXPECT_EQ(Probe(50, 50), 0x000000u);
  EXPECT_EQ(Probe(30, 30), 0x000000u);
  EXPECT_EQ(Probe(750, 520), 0x000000u);
  TouchPaneKey(kPaneNo);
  EXPECT_EQ(RequestedPageId, PANEL_MAINTENANCE_PAGE);
}

TEST_F(PanelTouchCal, TouchesCountOnlyInsideTheirWindows) {
  StartAndAgree();
  // Each accepted touch adds one delay of 500, so the delay list serves as a count of accepted
  // touches. A refused touch must leave it unchanged.
  clock_.ClearDelays();
  Touch(151, 20);
  EXPECT_TRUE(clock_.Delays().empty());
  // The edge is inclusive: x = 150 is accepted where 151 was refused. Acceptance also wipes the
  // first cross and draws the second.
  Touch(150, 150);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{500});
  EXPECT_EQ(Probe(50, 20), 0x000000u);
  EXPECT_EQ(Probe(750, 520), 0x828264u);
  Touch(649, 500);
  EXPECT_EQ(clock_.Delays().size(), 1u);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  Touch(799, 599);
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{500, 500}));
  EXPECT_EQ(Probe(750, 520), 0x000000u);
  EXPECT_EQ(TouchCal.second_x, 799);
  if (build::FourMe) {
    EXPECT_EQ(Box_GetOpenKind(), 0);
  } else {
    EXPECT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    EXPECT_STREQ(BoxCurrent.title, "Touch Panel Calibration");
  }
  // The return to Maintenance is requested at the second touch, even while the restart question is
  // still open.
  EXPECT_EQ(RequestedPageId, PANEL_MAINTENANCE_PAGE);
}

TEST_F(PanelTouchCal, YesLogsThePointsAndRestartsThePanel) {
  ShellRecorder shell;
  StartAndAgree();
  Sent();
  std::string log;
  if (build::FourMe) {
    log = LogEcho([&] { TouchBoth(47, 52, 752, 549); });
    EXPECT_EQ(TouchCal.cal[0], 47);
    EXPECT_EQ(TouchCal.cal[3], 549);
  } else {
    TouchBoth(47, 52, 752, 549);
    // Drops the two 500 delays of the touches, so the check below sees just the 300 delays of 9
    // that follow the Yes.
    clock_.ClearDelays();
    log = LogEcho([&] { TouchBoxKey(kBoxYes); });
    EXPECT_TRUE(ShowsText(20, 20, "Restarting now...", 8, 0xFFFFFF));
    EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
    EXPECT_EQ(Sent(), std::vector<std::string>{"put File@Download@ControlPanel@Reboot#true"});
  }
  EXPECT_EQ(Occurrences(log, "Touch Panel Calibration: AX=47 AY=52 BX=752 BY=549"), 1);
  EXPECT_EQ(shell.Commands(), build::FourMe ? std::vector<std::string>{} : std::vector<std::string>{"/sbin/reboot -f"});
  // The page request is carried out only on the next pass, hence the check of CurrentPageId after
  // it.
  Pass();
  EXPECT_EQ(CurrentPageId, PANEL_MAINTENANCE_PAGE);
}

TEST_F(PanelTouchCal, NoOnTheRestartQuestionSendsAndRunsNothing) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 asks no restart question";
  ShellRecorder shell;
  StartAndAgree();
  TouchBoth(47, 52, 752, 549);
  Sent();
  TouchBoxKey(kBoxNo);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(shell.Commands().empty());
  Pass();
  EXPECT_EQ(CurrentPageId, PANEL_MAINTENANCE_PAGE);
}

TEST_F(PanelTouchCal, AFileTransferRefusesTheCalibration) {
  File_SetBusy(0, 1);
  Show(kTouchCal);
  ASSERT_NE(TopPane(), nullptr);
  EXPECT_EQ(PaneText(), "Operation in this button is inhibited\nduring file transfer.");
  EXPECT_EQ(TouchCal.step, -1);
  TouchPaneKey(kPaneOk);
  EXPECT_EQ(RequestedPageId, PANEL_MAINTENANCE_PAGE);
  File_SetBusy(0, 0);
  // The refusal left a request for Maintenance pending, and StartAndAgree expects none, so it is
  // cleared by hand.
  RequestedPageId = 0;

  // The external-HDD backup refuses at any step, also after the start question.
  StartAndAgree();
  FmHdd_SetBusy(0, 1);
  // No touch is needed: a single tick notices the busy backup, shows the refusal and sets the step
  // back to -1.
  Tick();
  EXPECT_EQ(PaneText(), "Operation in this button is inhibited\nduring file transfer.");
  EXPECT_EQ(TouchCal.step, -1);
}

TEST_F(PanelTouchCal, ATransferBegunAfterTheTouchesStopsTheRestart) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 restarts nothing";
  ShellRecorder shell;
  StartAndAgree();
  TouchBoth(47, 52, 752, 549);
  Sent();
  // The transfer starts between the question and its answer, so the busy state has to be tested
  // again when Yes is touched. The refusal then comes as a message box, not as the pane used on
  // entry.
  File_SetBusy(0, 1);
  TouchBoxKey(kBoxYes);
  EXPECT_TRUE(Sent().empty());
  EXPECT_TRUE(shell.Commands().empty());
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.text, "Operation in this button is inhibited\nduring file transfer.");
}

TEST_F(PanelTouchCal, SetupLockedPageAsksNothingAndAnyTouchLeaves) {
  ScopedSetupLock lock(kTouchCal);
  Show(kTouchCal);
  Tick();
  EXPECT_EQ(TopPane(), nullptr);
  // (400, 300) lies outside the first cross's window, yet on a locked page it is enough to leave.
  // first_x keeps its -999, showing the touch was not taken as a calibration point.
  Touch(400, 300);
  EXPECT_EQ(RequestedPageId, PANEL_MAINTENANCE_PAGE);
  EXPECT_EQ(TouchCal.first_x, -999);
}

}  // namespace
