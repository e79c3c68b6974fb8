// The Xpt Module, M/E Operation Inhibit, Flexi Pad Module, JS/TB and jump pages of the Panel Config
// area through the page engine and the scripted server: subscriptions, reports, the puts of their
// buttons, the MP2 and M/E split rules, and the setup lock.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "tests/pages/setup_panel/panel_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace panel_test;

// Checks each page by comparing the lines sent on entry, the list cells and button lamps after a
// report, and the put that a button sends. List row, server item and button are numbered
// independently, so the tests pair them explicitly, often with one value per build. Globals such
// as the model, the MP2 banks and KeyModule43Flag are set before a page is shown; to change one
// midway, a test first shows another page and then enters again. A put alone lights no lamp: cells
// and lamps follow the server's reports.
const std::string kXpt = Cfg("Program Button@Xpt Module@Macro@");
const std::string kMeOp = Cfg("M/E Operation Inhibit@");
const std::string kDmeCh = Cfg("DME Ch Inhibit@");
constexpr uint32_t kXptModule = 0x73210012, kMeOpInhibit = 0x73210018, kJsTbModule = 0x73210027;
constexpr uint32_t kJsTbUser = 0x73210031, kFlexiPad = 0x73210010;

class ModulePagesTest : public PanelListsPageTest {
 protected:
  void SetUp() override {
    PanelListsPageTest::SetUp();
    // Set again for each test, so one that clears the flag to hide the last mode button does not
    // affect the next.
    KeyModule43Flag = 1;
  }
  // Sent hands over the lines gathered so far, so this is called once after a page is shown and
  // its result is kept.
  std::vector<std::string> Adds(const std::string& part) { return Starting(Containing(Sent(), part), "add "); }
  // A page jump button requests its page.
  void ExpectJump(int32_t id, uint32_t page) {
    // Zeroed first so that an earlier request cannot satisfy the check, and again afterwards so
    // that none is left for the next button.
    RequestedPageId = 0;
    TouchButton(id);
    EXPECT_EQ(RequestedPageId, page) << id;
    RequestedPageId = 0;
  }
};

// ---- Xpt Module -------------------------------------------------------------------------------------

class XptModuleTest : public ModulePagesTest {
 protected:
  void SetUp() override {
    ModulePagesTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no such page in this build";
  }
};

TEST_F(XptModuleTest, RowsModesAndTheModeButtons) {
  Show(kXptModule);
  std::vector<std::string> adds;
  // There are six items, 0 to 5. P/P is item 0 but the last list row, so M/E item n sits in row n
  // - 1.
  for (int32_t n = 0; n < 6; ++n) adds.push_back("add " + kXpt + std::to_string(n));
  EXPECT_EQ(Adds("Xpt Module"), adds);
  EXPECT_EQ(CellOf(1, 1, 5), "P/P");
  EXPECT_EQ(LabelOf(21), "Aux Ctrl/\nAux Disply");
  EXPECT_FALSE(Hidden(21));

  // P/P is item 0.
  Knob(1, 6);
  TouchButton(20);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kXpt + "0#Inhibit Set"});
  // The put by itself leaves the button dark; the report that follows lights it.
  EXPECT_FALSE(On(20));
  Report(kXpt + "0", "Inhibit Set");
  EXPECT_TRUE(On(20));
  EXPECT_EQ(CellOf(1, 2, 5), "Inhibit Set");
  // Another row's report changes only its cell.
  Report(kXpt + "1", "Dual Bkgd Bus");
  EXPECT_EQ(CellOf(1, 2, 0), "Dual Bkgd Bus");
  // The lamps describe the current row, still P/P, so the mode reported for M/E-1 shows in the
  // list alone until the knob goes there.
  EXPECT_FALSE(On(18));
  EXPECT_TRUE(On(20));
  Report(kXpt + "6", "Dual Bkgd Bus");
  // Item 6 is one past the last and must not reach the first row.
  EXPECT_EQ(CellOf(1, 2, 0), "Dual Bkgd Bus");
  Knob(1, 1);
  EXPECT_TRUE(On(18));

  // Every entry starts on M/E-1; without the compact key module the last mode is hidden.
  Show(0x73210000);
  KeyModule43Flag = 0;
  Show(kXptModule);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_TRUE(Hidden(21));
}

TEST_F(XptModuleTest, WithMp2MainSubIsGreyedOnBanksOutsideMp2) {
  SetMp2(2);
  Show(kXptModule);
  // MP2 adds Main/Sub as button 18, which moves the last mode from button 21 to 22. Without the
  // compact key module it is therefore 22 that gets hidden, while 21 stays.
  EXPECT_EQ(LabelOf(18), "Main/\nSub");
  EXPECT_EQ(LabelOf(22), "Aux Ctrl/\nAux Disply");
  // Entry selects M/E-1, which is outside MP2. Bank 2 is in it, so the button opens up on list row
  // 2 and greys again on row 3.
  EXPECT_TRUE(Greyed(18));
  Knob(1, 2);
  EXPECT_FALSE(Greyed(18));
  TouchButton(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kXpt + "2#Main/Sub"});
  Knob(1, 3);
  EXPECT_TRUE(Greyed(18));
  Show(0x73210000);
  KeyModule43Flag = 0;
  Show(kXptModule);
  EXPECT_TRUE(Hidden(22));
  EXPECT_FALSE(Hidden(21));
}

TEST_F(XptModuleTest, SetupLockGreysTheModesAndRowsCanBeBrowsed) {
  ScopedSetupLock lock(kXptModule);
  Show(kXptModule);
  EXPECT_EQ(GreyedOf({17, 18, 19, 20, 21}), (std::vector<int32_t>{17, 18, 19, 20, 21}));
  Knob(1, 4);
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  // The message a mode button would post is sent directly, past the greyed button, so the page's
  // own handler has to refuse it.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Macro"), reinterpret_cast<intptr_t>("Inhibit Set"), 0, 0);
  EXPECT_TRUE(Puts().empty());
}

// ---- M/E Operation Inhibit ------------------------------------------------------------------------------

TEST_F(ModulePagesTest, MeOperationInhibitSubscribesEveryBankAndTogglesTheCurrentOne) {
  Show(kMeOpInhibit);
  const std::vector<std::string> adds = Adds("M/E Operation Inhibit@");
  // Each bank has ten items, Key1 to Key8 and two utility buses: 6 banks make 60, the 3 of swmenu4
  // make 30. The two buses share one column and one button.
  ASSERT_EQ(adds.size(), build::FourMe ? 30u : 60u);
  EXPECT_EQ(adds.front(), "add " + kMeOp + "M/E-1@Util2 Bus");
  EXPECT_EQ(adds.back(), "add " + kMeOp + "P/P@Util1 Bus");
  EXPECT_EQ(List_GetRowCount(1), build::FourMe ? 3 : 6);

  const std::string bank = build::FourMe ? "M/E-2" : "M/E-4";
  const int32_t row = build::FourMe ? 1 : 3;
  Report(kMeOp + bank + "@Key3", "true");
  // Key n is in column n + 1, since column 0 holds the bank and column 1 the utility bus.
  EXPECT_EQ(CellOf(1, 4, row), "Inhibit");
  EXPECT_FALSE(On(20));
  Knob(1, row + 1);
  EXPECT_TRUE(On(20));
  TouchButton(20);
  // A touch puts the opposite of the lamp: Key3 is lit and gets false, Key5 is dark and gets true.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMeOp + bank + "@Key3#false"});
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMeOp + bank + "@Key5#true"});
  // The current bank's report lights its button at once.
  Report(kMeOp + bank + "@Key5", "true");
  EXPECT_TRUE(On(34));
  EXPECT_EQ(CellOf(1, 6, row), "Inhibit");
  // No such bank or control: nothing.
  Report({{kMeOp + "M/E-9@Key1", "true"}, {kMeOp + bank + "@Key9", "true"}});
  EXPECT_EQ(CellOf(1, 2, row), "");
}

TEST_F(ModulePagesTest, MeOperationInhibitSubBanksIgnoreTheirUtilityBus) {
  if (build::FourMe) GTEST_SKIP() << "no MP2 banks in this build";
  SetMp2(1);
  Show(kMeOpInhibit);
  // One bank in MP2 is enough to list a Sub row for all six, which doubles the items to 12 * 10.
  // The Sub rows follow the main ones, so M/E-1(Sub) is row 6.
  EXPECT_EQ(Adds("M/E Operation Inhibit@").size(), 120u);
  EXPECT_EQ(List_GetRowCount(1), 12);
  EXPECT_EQ(CellOf(1, 0, 6), "M/E-1(Sub)");
  EXPECT_EQ(CellOf(1, 1, 6), "---");
  Report(kMeOp + "M/E-1 Sub@Util2 Bus", "true");
  // The utility cell of a Sub bank keeps its dashes whatever is reported, while its keys work as
  // on a main bank.
  EXPECT_EQ(CellOf(1, 1, 6), "---");
  Knob(1, 7);
  EXPECT_TRUE(Greyed(17));
  EXPECT_FALSE(On(17));
  Report(kMeOp + "M/E-1 Sub@Key1", "true");
  EXPECT_TRUE(On(18));
  Knob(1, 1);
  EXPECT_FALSE(Greyed(17));
}

TEST_F(ModulePagesTest, MeOperationInhibitFollowsTheMeSplitAndTheModel) {
  const int32_t split_model = build::FourMe ? 2048 : 1024;
  SetupTargetModelType = split_model;
  // With this split the utility bus depends on the bank: M/E-1 and M/E-5 use Util1, M/E-4 uses
  // Util2, and M/E-2 has none. The button's label follows the current row.
  MeSplitConfig.mode = 4;
  Show(kMeOpInhibit);
  EXPECT_EQ(List_GetColumnTitle(1, 1), std::string("Util1 Bus"));
  EXPECT_EQ(LabelOf(17), "Util1 Bus");
  Knob(1, 2);  // M/E-2: its utility controls are ignored
  EXPECT_TRUE(Greyed(17));
  EXPECT_EQ(CellOf(1, 1, 1), "---");
  if (!build::FourMe) {
    Knob(1, 5);
    EXPECT_EQ(LabelOf(17), "Util1 Bus");
    EXPECT_FALSE(Greyed(17));
    TouchButton(17);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMeOp + "M/E-5@Util1 Bus#true"});
    Report(kMeOp + "M/E-5@Util1 Bus", "true");
    EXPECT_EQ(CellOf(1, 1, 4), "Inhibit");
    EXPECT_TRUE(On(17));
    Knob(1, 4);
    EXPECT_EQ(LabelOf(17), "Util2 Bus");
  }
  Show(0x73210000);
  SetupTargetModelType = 256;
  Show(kMeOpInhibit);
  // The split mode is still 4 here, so it is the model that brings back the plain name.
  EXPECT_EQ(LabelOf(17), "Util Bus");
  EXPECT_EQ(List_GetColumnTitle(1, 1), std::string("Util Bus"));
}

TEST_F(ModulePagesTest, MeOperationInhibitSetupLockGreysTheTogglesAndBanksCanBeBrowsed) {
  ScopedSetupLock lock(kMeOpInhibit);
  Show(kMeOpInhibit);
  const std::vector<int32_t> toggles = {17, 18, 19, 20, 21, 34, 35, 36, 37};
  EXPECT_EQ(GreyedOf(toggles), toggles);
  Knob(1, 2);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  // Checked again after the knob turn, because changing the row also decides whether the utility
  // button is greyed and must not lift the lock.
  EXPECT_EQ(GreyedOf(toggles), toggles);
}

// ---- Jump pages and Flexi Pad ------------------------------------------------------------------------------

TEST_F(ModulePagesTest, JumpPagesOpenTheirPages) {
  Show(0x73210020);
  ExpectJump(17, 0x73210021);
  ExpectJump(18, 0x73210022);
  ExpectJump(19, 0x73210023);
  if (build::FourMe) return;
  Show(0x73210026);
  EXPECT_EQ(LabelOf(18), "Joystick/\nTrackball\nModule");
  ExpectJump(17, 0x73210018);
  ExpectJump(18, 0x73210027);
}

TEST_F(ModulePagesTest, FlexiPadModuleShowsTheUndoAssignment) {
  if (build::FourMe) GTEST_SKIP() << "no such page in this build";
  const std::string undo = Cfg("Program Button@Flexi Pad Module@UNDO Button Assign@0");
  Show(kFlexiPad);
  EXPECT_EQ(CellOf(1, 0, 0), "UNDO Button");
  EXPECT_EQ(CellOf(1, 1, 0), "");
  Report(undo, "MACRO");
  EXPECT_EQ(CellOf(1, 1, 0), "MACRO");
  EXPECT_TRUE(On(18));
  Report({{undo + "1", "UNDO"}, {Cfg("Reference Module"), "Joystick"}});
  // The item must match in full: "@01" merely begins like "@0". The Reference Module report
  // belongs to another setting.
  EXPECT_EQ(CellOf(1, 1, 0), "MACRO");
  TouchButton(17);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + undo + "#UNDO"});
  Show(0x73210000);
  ScopedSetupLock lock(kFlexiPad);
  Show(kFlexiPad);
  EXPECT_EQ(GreyedOf({17, 18}), (std::vector<int32_t>{17, 18}));
}

// ---- JS/TB ----------------------------------------------------------------------------------------------

TEST_F(ModulePagesTest, JsTbModuleInhibitsAChannel) {
  Show(kJsTbModule);
  const std::vector<std::string> adds = Adds("DME Ch Inhibit@");
  ASSERT_EQ(adds.size(), build::FourMe ? 6u : 8u);
  EXPECT_EQ(adds.front(), "add " + kDmeCh + "DME1");
  // The swmenu4 list has six channels and DME5 comes third in it, against fifth in the list of
  // eight.
  const int32_t dme5 = build::FourMe ? 2 : 4;
  EXPECT_EQ(CellOf(1, 0, dme5), "DME5");
  Knob(1, dme5 + 1);
  Report(kDmeCh + "DME5", "true");
  EXPECT_EQ(CellOf(1, 1, dme5), "On");
  EXPECT_TRUE(On(33));
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kDmeCh + "DME5#false"});
  Report(kDmeCh + "DME5", "false");
  // A channel reported as not inhibited holds a space, whereas one without a report has an empty
  // cell, as DME1 does at the end.
  EXPECT_EQ(CellOf(1, 1, dme5), " ");
  EXPECT_FALSE(On(33));
  // The row reads any 't' value as inhibited, but a touch goes by the lamp, which only "true" lights.
  Report(kDmeCh + "DME5", "t");
  EXPECT_EQ(CellOf(1, 1, dme5), "On");
  EXPECT_FALSE(On(33));
  TouchButton(33);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kDmeCh + "DME5#true"});
  // Channel numbers outside the list change nothing.
  Report({{kDmeCh + "DME9", "true"}, {kDmeCh + "DME0", "true"}});
  Knob(1, 1);
  EXPECT_EQ(CellOf(1, 1, 0), "");
}

TEST_F(ModulePagesTest, JsTbModuleOn256LeavesOutTheThirdAndFourthRows) {
  SwrModelType = 256;
  Show(kJsTbModule);
  EXPECT_EQ(CellOf(1, 1, 2), "---");
  EXPECT_EQ(List_GetCellAttr(1, 1, 2), 1);
  // The channel name is read from the row, because the third channel is not the same in both
  // builds.
  Report(kDmeCh + CellOf(1, 0, 2), "true");
  EXPECT_EQ(CellOf(1, 1, 2), "---");
  Knob(1, 3);
  EXPECT_TRUE(Greyed(33));
  Knob(1, 1);
  EXPECT_FALSE(Greyed(33));
  Show(0x73210000);
  ScopedSetupLock lock(kJsTbModule);
  Show(kJsTbModule);
  // Row 1 was open a moment ago, so the grey seen there now comes from the lock and not from the
  // model.
  EXPECT_TRUE(Greyed(33));
  Knob(1, 1);
  EXPECT_TRUE(Greyed(33));
}

TEST_F(ModulePagesTest, JsTbUserSettingButtonsPutTheirValues) {
  Show(kJsTbUser);
  if (build::FourMe) {
    EXPECT_EQ(ButtonOf(17), nullptr);
    TouchButton(19);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Cfg("JS/TB Wipe Pos Key Select#KEY1-4")});
  } else {
    TouchButton(18);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Cfg("Reference Module#Joystick")});
  }
  Show(0x73210000);
  ScopedSetupLock lock(kJsTbUser);
  Show(kJsTbUser);
  // The swmenu4 page has no buttons 17 and 18, so the ids expected to be greyed differ by build.
  const std::vector<int32_t> ids = build::FourMe ? std::vector<int32_t>{19, 20} : std::vector<int32_t>{17, 18, 19, 20};
  EXPECT_EQ(GreyedOf(ids), ids);
}

}  // namespace
