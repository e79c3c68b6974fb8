// The Start Up page: one row per unit of this panel, the reported and chosen start-up settings,
// the choices shared by the switchers, Execute, the two defines with their waits and the power-on
// file load.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/pages.h"
#include "kit/boxes.h"
#include "pages/setup_system/start_up.h"
#include "tests/pages/setup_system/format_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace format_test;

// Plays both the operator and the server against the page: touches, knob messages and reported
// values go in, and list cells, marks, greyed buttons and outgoing lines are compared. Each case
// shows the page first, because entry builds the rows that later touches and reports act on. The
// page's choices live in global state that outlasts leaving the page, so the fixture resets it
// before every case. Reading the outgoing lines also empties them, which is why a bare Sent()
// stands before many steps: it discards earlier traffic so the next check sees only its own.
constexpr uint32_t kStartUpPage = 0x73140000;
// The three per-unit prefixes end in "@" so that appending a unit name completes the path, as in
// Resume@ plus SWR1. The auto-load path below is whole as it stands.
constexpr const char* kResume = "Engineering Setup@System@Start Up@Resume@";
constexpr const char* kSetup = "Engineering Setup@System@Start Up@Setup@";
constexpr const char* kInitStatus = "Engineering Setup@System@Start Up@Init Status@";
constexpr const char* kAutoLoad = "Info@Operation Setup Data@Auto Load";
constexpr const char* kFlashText = "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?";

// With these units the rows run 0 PNL1, 1 SWR1, 2 SWR2, 3 DME1, 4 DME3, and the cases address them
// by these numbers. KFX1 is present but has no row.
class StartUpPage : public FormatPageTest {
 protected:
  void SetUp() override {
    FormatPageTest::SetUp();
    StartUp_Reset();
    // PNL1, SWR1 with DME1 (model 64), SWR2 with DME3 (model 2), KFX1.
    SetUnits(Units{{1, 2}, {1, 3}, 1, 1024, {64, 2}});
  }
  void SelectRow(int32_t row) { TouchListRow(130, 76, row); }
  // A unit's three reported values.
  void Unit(const std::string& unit, const std::string& mode, const std::string& setup, const std::string& status) {
    Report({{kResume + unit, mode}, {kSetup + unit, setup}, {kInitStatus + unit, status}});
  }
  // Columns are the unit name, the start-up mode, the setup and the initial status, in that order.
  static std::vector<std::string> Row(int32_t row) {
    return {Cell(1, 0, row), Cell(1, 1, row), Cell(1, 2, row), Cell(1, 3, row)};
  }
  // The name column is left out, so index 0 is the mode column. In these cases 0 is a plain cell,
  // 3 a choice that differs from the server's value, and 1 a cell greyed by Resume.
  static std::vector<int32_t> Marks(int32_t row) { return {Mark(1, 1, row), Mark(1, 2, row), Mark(1, 3, row)}; }
};

TEST_F(StartUpPage, EntrySubscribesTheSevenUnitsAndShowsOneRowPerUnitButTheKfxUnits) {
  Show(kStartUpPage);
  const std::vector<std::string> sent = Sent();
  const std::vector<std::string> adds = Starting(sent, "add Engineering Setup@System@Start Up@");
  // Seven units times three paths. The order is unit by unit, so index 3 is already the second
  // unit's first path.
  ASSERT_EQ(adds.size(), 21u);
  EXPECT_EQ(adds.front(), "add Engineering Setup@System@Start Up@Resume@PNL1");
  EXPECT_EQ(adds[1], "add Engineering Setup@System@Start Up@Setup@PNL1");
  EXPECT_EQ(adds[3], "add Engineering Setup@System@Start Up@Resume@SWR1");
  EXPECT_EQ(adds.back(), "add Engineering Setup@System@Start Up@Init Status@DME4");
  const auto last_add = std::find(sent.begin(), sent.end(), adds.back());
  const auto read = std::find(sent.begin(), sent.end(), "read Info@Operation Setup Data@Auto Load");
  EXPECT_TRUE(read != sent.end() && read > last_add);

  // Subscriptions cover a fixed set of units, rows only those present: DME2 and DME4 are
  // subscribed above but get no row here.
  ASSERT_EQ(List_GetRowCount(1), 5);
  const std::vector<std::string> units = {"PNL1", "SWR1", "SWR2", "DME1", "DME3"};
  for (int32_t row = 0; row < 5; ++row)
    EXPECT_EQ(Row(row), (std::vector<std::string>{units[row], "-", "-", "-"}));
  EXPECT_EQ(List_GetCurrentRow(1), 0);

  Unit("SWR1", "Custom", "User", "Factory");
  // KFX1 and DME2 have no row, so their values must be taken without disturbing the list.
  Unit("KFX1", "Custom", "User", "Factory");
  Unit("DME2", "Custom", "User", "Factory");
  EXPECT_EQ(Row(1), (std::vector<std::string>{"SWR1", "Custom", "User", "Factory"}));
  EXPECT_EQ(Marks(1), (std::vector<int32_t>{0, 0, 0}));
  // Knob values count from 1, so with five rows both 6 and 0 are out of range and must leave row 0
  // selected.
  DispatchMessage(LMSG_KNOBVAR, 1, 6, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 0) << "no sixth row";
  DispatchMessage(LMSG_KNOBVAR, 1, 0, 1, 0);
  EXPECT_EQ(StartUp.current, 0);

  Sent();
  Show(0x73150000);
  const std::vector<std::string> removes = Starting(Sent(), "remove Engineering Setup@System@Start Up@");
  ASSERT_EQ(removes.size(), 21u);
  EXPECT_EQ(removes.front(), "remove Engineering Setup@System@Start Up@Resume@PNL1");
  EXPECT_EQ(removes.back(), "remove Engineering Setup@System@Start Up@Init Status@DME4");
}

TEST_F(StartUpPage, TheSwitchersTakeOneChoiceAndExecuteSendsThePendingCells) {
  Show(kStartUpPage);
  Unit("SWR1", "Custom", "Factory", "User");
  Unit("SWR2", "Resume", "Factory", "User");
  SelectRow(1);
  TouchButton(34);  // Custom
  TouchButton(49);  // Setup User
  EXPECT_EQ(Row(1), (std::vector<std::string>{"SWR1", "Custom", "User", "User"}));
  EXPECT_EQ(Row(2), (std::vector<std::string>{"SWR2", "Custom", "User", "User"}));
  // Only SWR2's mode is marked, since SWR1 was already reported as Custom. The setup differs from
  // Factory on both.
  EXPECT_EQ(Marks(1), (std::vector<int32_t>{0, 3, 0}));
  EXPECT_EQ(Marks(2), (std::vector<int32_t>{3, 3, 0}));
  EXPECT_TRUE(BT_IsOn(49));

  // A server change of a pending cell keeps the choice; the chosen value ends the pending state.
  Report(kSetup + std::string("SWR2"), "Factory");
  EXPECT_EQ(Cell(1, 2, 2), "User");
  EXPECT_EQ(Mark(1, 2, 2), 3);
  // A report equal to the choice ends the choice for good instead of merely hiding the mark, so
  // the Resume reported next is shown at once.
  Report(kResume + std::string("SWR2"), "Custom");
  EXPECT_EQ(Mark(1, 1, 2), 0);
  Report(kResume + std::string("SWR2"), "Resume");
  EXPECT_EQ(Cell(1, 1, 2), "Resume") << "a cell not pending follows the server";

  // SWR2's mode has just fallen back to Resume, so Custom is chosen again to give Execute a
  // pending mode cell.
  SelectRow(1);
  TouchButton(34);
  Sent();
  TouchButton(54);
  EXPECT_STREQ(BoxCurrent.title, "Execute");
  EXPECT_EQ(BoxText(), kFlashText);
  TouchBoxKey(kYes);
  // One put goes out per pending cell, row by row. SWR1's mode matches its reported value and is
  // therefore not sent.
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Engineering Setup@System@Start Up@Setup@SWR1#User",
                                              "put Engineering Setup@System@Start Up@Resume@SWR2#Custom",
                                              "put Engineering Setup@System@Start Up@Setup@SWR2#User"}));
  EXPECT_EQ(Marks(2), (std::vector<int32_t>{3, 3, 0})) << "the cells wait for the server";

  // Leaving and coming back keeps the pending cells of the units still present.
  Show(0x73150000);
  Show(kStartUpPage);
  EXPECT_EQ(Row(2), (std::vector<std::string>{"SWR2", "Custom", "User", "User"}));
  EXPECT_EQ(Marks(2), (std::vector<int32_t>{3, 3, 0}));
  // SWR2 and DME3 are gone, leaving PNL1, SWR1 and DME1. SWR1's choice must survive the rebuilt
  // list.
  SetUnits(Units{{1}, {1}, 1, 1024, {64}});
  Show(kStartUpPage);
  ASSERT_EQ(List_GetRowCount(1), 3);
  EXPECT_EQ(Row(1), (std::vector<std::string>{"SWR1", "Custom", "User", "User"}));
  EXPECT_EQ(Marks(1), (std::vector<int32_t>{0, 3, 0}));

  TouchButton(53);  // Clear
  // Clear returns to the last reported value, so the setup goes from User back to Factory.
  EXPECT_EQ(Row(1), (std::vector<std::string>{"SWR1", "Custom", "Factory", "User"}));
  Settle();
  Sent();
  TouchButton(54);
  EXPECT_EQ(BoxText(), kFlashText) << "asked also with nothing pending";
  TouchBoxKey(kYes);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
}

TEST_F(StartUpPage, ResumeGreysTheCustomSettingsAndDmeUnitsCannotResume) {
  Show(kStartUpPage);
  Unit("SWR1", "Custom", "User", "User");
  Unit("SWR2", "Custom", "User", "User");
  SelectRow(1);
  for (int32_t id : {33, 49, 50, 51, 52}) EXPECT_EQ(Inhibit(id), 0) << id;
  TouchButton(33);  // Resume
  // Touching SWR1 alone changes both switcher rows. Resume makes the other two columns irrelevant,
  // hence grey rather than pending.
  for (int32_t row : {1, 2}) EXPECT_EQ(Marks(row), (std::vector<int32_t>{3, 1, 1})) << row;
  for (int32_t id : {49, 50, 51, 52}) EXPECT_EQ(Inhibit(id), 1) << id;
  SelectRow(3);  // DME1
  // The greys are worked out again for each selected row: a DME blocks Resume yet keeps its custom
  // settings usable, even while the switchers sit on Resume.
  EXPECT_EQ(Inhibit(33), 1);
  for (int32_t id : {49, 50, 51, 52}) EXPECT_EQ(Inhibit(id), 0) << id;
  SelectRow(0);
  EXPECT_EQ(Inhibit(33), 0);
}

TEST_F(StartUpPage, ThePowerOnFileLoadFollowsTheServerAndSendsTheOpposite) {
  Show(kStartUpPage);
  // The setting reaching a connected panel starts its power-on auto-load check at the next tick;
  // with every category locked it answers at once and searches nothing.
  for (int32_t flag = 4; flag <= 11; ++flag) FileLoadLockMask[flag] = 1;
  Report(kAutoLoad, "true");
  EXPECT_TRUE(BT_IsOn(35));
  Settle();
  // The locks are global, so they are released for later cases, but only after Settle() has let
  // the pending check run under them.
  for (int32_t flag = 4; flag <= 11; ++flag) FileLoadLockMask[flag] = 0;
  Sent();
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Info@Operation Setup Data@Auto Load#false"});
  Report(kAutoLoad, "false");
  EXPECT_FALSE(BT_IsOn(35));
  Settle();
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Info@Operation Setup Data@Auto Load#true"});
}

TEST_F(StartUpPage, TheDefinesSendTheirCommandsAndWaitUnderTheirBox) {
  Show(kStartUpPage);
  SelectRow(1);  // SWR1 with two switchers
  TouchButton(37);
  EXPECT_STREQ(BoxCurrent.title, "Setup Define");
  EXPECT_EQ(BoxText(), kFlashText);
  Sent();
  clock_.ClearDelays();
  std::vector<std::string> first_pass;
  std::string box_text;
  int32_t box_kind = 0;
  // The wait blocks inside TouchBoxKey, so the open box can only be observed from this delay hook.
  // The first pass records the lines already sent, proving that they leave before the waiting
  // starts; a nonzero box kind then skips the remaining passes.
  clock_.OnDelay([&](uint32_t) {
    if (box_kind != 0) return;
    first_pass = Sent();
    box_kind = Box_GetOpenKind();
    box_text = BoxCurrent.text;
  });
  TouchBoxKey(kYes);
  // The hook captures locals of this case by reference and must not stay installed.
  clock_.OnDelay(nullptr);
  // Selecting SWR1 sends the define for both switchers, one put each.
  EXPECT_EQ(first_pass, (std::vector<std::string>{"put Engineering Setup@System@Start Up@Setup Define#SWR1",
                                                  "put Engineering Setup@System@Start Up@Setup Define#SWR2"}));
  EXPECT_EQ(box_kind, BOX_PROGRESS);
  EXPECT_EQ(box_text, "Wait a moment, please.");
  // One hundred passes of 98 ms, about 9.8 seconds.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(100, 98));
  EXPECT_EQ(Box_GetOpenKind(), 0) << "the box closes after the wait";

  SelectRow(3);  // DME1
  TouchButton(38);
  EXPECT_STREQ(BoxCurrent.title, "Initial Status Define");
  clock_.ClearDelays();
  TouchBoxKey(kYes);
  // Unlike the switchers, a DME is sent alone, although DME3 is present as well.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Engineering Setup@System@Start Up@Initial Status Define#DME1"});
  // Fifty passes of 98 ms, about 4.9 seconds.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(50, 98));
}

TEST_F(StartUpPage, WithoutRowsTheDefinesSendNothingAndOpenNoBox) {
  ActiveUnitCount = 0;
  Show(kStartUpPage);
  // With no row the current index is -1, so every handler must check it before using it as a row.
  EXPECT_EQ(StartUp.current, -1);
  // The knob runs 1..0 and selects no row.
  const KnobObject* knob = page_test::KnobWithId(1);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->minimum, 1);
  EXPECT_EQ(knob->maximum, 0);
  for (int32_t v : {0, 1, 2}) DispatchMessage(LMSG_KNOBVAR, 1, v, 1, 0);
  EXPECT_EQ(StartUp.current, -1);
  Sent();
  for (int32_t id : {37, 38}) {
    TouchButton(id);
    EXPECT_EQ(Box_GetOpenKind(), 0) << id;
  }
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
}

TEST_F(StartUpPage, UnitsBeyondSixteenGetNoRowAndALockedPageStaysGrey) {
  // ActiveUnits keeps pointers into this array, so it is static to outlive the case.
  static DeviceRecord more[ACTIVE_UNITS];
  for (int32_t i = 0; i < 20; ++i) {
    more[i] = DeviceRecord{};
    std::snprintf(more[i].name, sizeof more[i].name, "PNL%d", i + 1);
    ActiveUnits[i] = &more[i];
  }
  ActiveUnitCount = 20;
  ActiveKfxCount = 0;
  Show(kStartUpPage);
  EXPECT_EQ(StartUp.count, START_UP_ROWS);
  EXPECT_EQ(List_GetRowCount(1), START_UP_ROWS);
  // Twenty units are active but the list stops at its row limit, so knob value 17 must not reach a
  // row that was never filled.
  DispatchMessage(LMSG_KNOBVAR, 1, 17, 1, 0);
  EXPECT_EQ(StartUp.current, 0);

  SetUnits(Units{{1, 2}, {1, 3}, 1, 1024, {64, 2}});
  // Taken before Show() so the page is entered locked, and held to the end of the case. Selecting
  // SWR1 works the greys out again and must not free any button.
  ScopedSetupLock lock(kStartUpPage);
  Show(kStartUpPage);
  SelectRow(1);
  for (int32_t id : {33, 34, 35, 37, 38, 49, 50, 51, 52, 53, 54}) EXPECT_EQ(Inhibit(id), 1) << id;
}

}  // namespace
