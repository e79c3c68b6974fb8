// The Prefs/Utility, Utility Module Assign and Key2/4 Bus Button Assign pages through the page
// engine and the scripted server: the entry lines, the labels of assignments, the output source
// names, the choice lists and their knobs, Action Set, the menu-shortcut round trip through the
// dispatcher, Reg Name Display, the bank steps, the Name keyboard and the setup lock.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/settings.h"
#include "pages/setup_panel/prefs.h"
#include "tests/pages/setup_panel/panel_harness.h"
#include "tests/support/fixtures.h"

namespace {

using namespace panel_test;

// Runs the three assignment pages as an operator and a server together would. List 1 holds the
// buttons and list 2 the choices of the action key pressed last; a knob or a touch marks a row in
// either, and Action Set puts the pair as base@Set@button#kind,value, with the button counted from
// 0. Labels change when Set, Label, register or output items are reported. The command table,
// output caches, Panel Select targets and mode flags are globals that outlive a page and a test,
// so the fixture puts them back before a test begins.
constexpr uint32_t kPrefs = PREFS_UTILITY_PAGE, kModule = UTILITY_MODULE_ASSIGN_PAGE,
                   kKeyBus = KEY_BUS_BUTTON_ASSIGN_PAGE;
// These strings are built from one another at program start, in the order they are written, so
// kBase has to stay above the ones that use it.
const std::string kBase = "Engineering Setup@Panel@Prefs/Utility";
const std::string kModuleBase = kBase + "@Utility Module Assign";
const std::string kKeyBusBase = kBase + "@Key2 Bus Button Assign";
const std::string kSource = "Engineering Setup@Switcher@Output@Source";
const std::string kAssign = "Engineering Setup@Switcher@Output@Assign";
const std::string kPanelSelect = kBase + "@Panel Select";

// Button ids. 49 has two roles: on Prefs/Utility it jumps to Utility Module Assign, and on the key
// bus page it opens the Name keyboard.
constexpr int32_t kMenuShortcut = 33, kUtilityCommand = 34, kMacroRecall = 35, kActionSet = 37, kName = 49,
                  kRegNameDisplay = 51;

// These fields live in global page records and not in the fixture, so a shortcut left pending by
// one test would still be pending in the next.
void ResetPage(PrefsPage& p) {
  p.action = PREFS_ACTION_NONE;
  p.shortcut_pending = 0;
  p.current = 0;
}

class PrefsPages : public PanelPageTest {
 protected:
  void SetUp() override {
    PanelPageTest::SetUp();
    for (PrefsPage* p : {&PrefsUtilityPage, &UtilityModuleAssignPage, &KeyBusButtonAssignPage}) ResetPage(*p);
    PrefsFamily.gpi_mode = PREFS_GPI_OFF;
    // A count of 0 empties each source cache without touching its entries. The output rows are
    // reset as well, because reports write source names into the command table, where they stay
    // even after the sources are gone.
    OutputSourceCache[0].count = OutputSourceCache[1].count = 0;
    for (OutputAssignEntry& e : OutputAssignCache) e = OutputAssignEntry{};
    PnlPrefs_ResetOutputRows();
    for (PanelSelectEntry& e : PanelSelectTarget) e = PanelSelectEntry{};
    RegNameDisplayOn = 0;
    GL_UtilCommand = 0;
    GL_EmergencyMode = 1;
    XptButtonCount = 24;
  }
  void TearDown() override {
    XptButtonCount = 24;
    RegNameDisplayOn = 0;
    GL_UtilCommand = 0;
    GL_EmergencyMode = 1;
    PanelPageTest::TearDown();
  }

  // The texts of list 2's rows.
  static std::vector<std::string> Choices() {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(2); ++r) out.push_back(CellOf(2, 1, r));
    return out;
  }
  // Gives the first row with this exact text, or -1 when it is not offered; several tests use the
  // sign alone to ask whether a command is listed.
  static int32_t ChoiceRow(const std::string& text) {
    const std::vector<std::string> rows = Choices();
    for (size_t r = 0; r < rows.size(); ++r)
      if (rows[r] == text) return static_cast<int32_t>(r);
    return -1;
  }
  // Chooses list 2's row through the choice knob.
  static void Choose(const std::string& text) {
    // ASSERT leaves only this helper, so a missing choice is reported but the calling test goes
    // on. The knob counts from 1 and rows from 0, hence r + 1 below.
    const int32_t r = ChoiceRow(text);
    ASSERT_GE(r, 0) << text;
    Knob(3, r + 1);
  }
  // A press of a button, its flash over before the next.
  void Press(int32_t id) {
    TouchButton(id);
    Settle();
  }
  // The lines sent since the last call, without the knob column's own.
  std::vector<std::string> PageLines() {
    std::vector<std::string> out;
    for (const std::string& l : Sent())
      if (l.find("Panel@Common@Knob") == std::string::npos) out.push_back(l);
    return out;
  }
  // Column 1 is the assignment on Prefs/Utility. On the other two pages it holds the button's name
  // and the assignment stands in column 2, which AssignLabel reads.
  static std::string Label(int32_t button) { return CellOf(1, 1, button); }
  static std::string AssignLabel(int32_t button) { return CellOf(1, 2, button); }
  static int32_t Current() { return List_GetCurrentRow(1); }
  static std::string CurrentNumber() { return CellOf(1, 0, Current()); }
  // The item is the server's number, which is not always the list row: on the key bus page with 16
  // buttons a bank, item 32 is row 16.
  void SetItem(const std::string& base, int32_t item, const std::string& value) {
    Report(base + "@Set@" + std::to_string(item), value);
  }
};

// ---- Prefs/Utility ----------------------------------------------------------------------------------

TEST_F(PrefsPages, PrefsEntrySubscribesItsItemsAndShowsTheJumpsByPanelModel) {
  Show(kPrefs);
  std::vector<std::string> want = {"add " + kSource, "add " + kAssign};
  for (int32_t n = 0; n < 16; ++n) want.push_back("add " + kBase + "@Set@" + std::to_string(n));
  std::vector<std::string> ours;
  for (const std::string& l : Starting(Sent(), "add "))
    if (l.find("Output@") != std::string::npos || l.find(kBase + "@Set@") != std::string::npos) ours.push_back(l);
  EXPECT_EQ(ours, want);
  ASSERT_NE(ButtonOf(50), nullptr);
  EXPECT_EQ(LabelOf(50), build::FourMe ? "Xpt Module\nSrc/Reg\nBtn Assign" : "Key2/4 Bus\nButton\nAssign");
  EXPECT_EQ(CellOf(1, 0, 15), "16");
  EXPECT_EQ(List_GetRowCount(1), 16);

  PnlModelType = 8;
  Show(kPrefs);
  EXPECT_EQ(ButtonOf(50), nullptr);
  EXPECT_NE(ButtonOf(49), nullptr);
}

TEST_F(PrefsPages, PrefsLeaveRemovesItsItems) {
  Show(kPrefs);
  Sent();
  CreatePage(0x73310000);
  const std::vector<std::string> removes = Starting(Sent(), "remove ");
  EXPECT_TRUE(Has(removes, "remove " + kSource));
  EXPECT_TRUE(Has(removes, "remove " + kAssign));
  EXPECT_TRUE(Has(removes, "remove " + kBase + "@Set@15"));
}

TEST_F(PrefsPages, LockedPrefsGreysTheSettingButtonsButKeepsTheJumps) {
  ScopedSetupLock lock(kPrefs);
  Show(kPrefs);
  EXPECT_EQ(GreyedOf({33, 34, 35, 36, 37, 38, 49, 50, 51}), (std::vector<int32_t>{33, 34, 35, 36, 37, 38, 51}));
  TouchButton(50);
  EXPECT_EQ(RequestedPageId, kKeyBus);
  RequestedPageId = 0;
  TouchButton(49);
  EXPECT_EQ(RequestedPageId, kModule);
  RequestedPageId = 0;
}

TEST_F(PrefsPages, ModelType256ListsRemotes3And4AsRemotes1And2AndLabelsTheirCodes) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 shows codes 1 and 2 on every model";
  Target(256);
  Show(kPrefs);
  TouchButton(kUtilityCommand);
  const std::vector<std::string> rows = Choices();
  // Model type 256 offers codes 3 and 4 under the names of Remote1 and Remote2. Row 0 reads SWR
  // Remote1 Enbl but sets 2,3, and the counts of one show that codes 1 and 2 are not listed beside
  // them.
  int32_t remote1 = 0, remote2 = 0;
  for (const std::string& r : rows) {
    remote1 += r == "SWR Remote1 Enbl";
    remote2 += r == "SWR Remote2 Enbl";
  }
  EXPECT_EQ(remote1, 1);
  EXPECT_EQ(remote2, 1);
  EXPECT_EQ(rows[0], "SWR Remote1 Enbl");
  Sent();
  Press(kActionSet);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Set@0#2,3"}));

  SetItem(kBase, 0, "2,3");
  EXPECT_EQ(Label(0), "SWR Remote1 Enbl");
  SetItem(kBase, 1, "2,5");
  ASSERT_EQ(Label(1), "DME1 Editor Port Enbl");
  // Three values that must leave the old label: 3344 is the ME1 KEY1 preview, which is not offered
  // while GL_UtilCommand is 0, 9999 names no command, and the last one lacks its second field.
  for (const char* value : {"2,3344", "2,9999", "2"}) {
    SetItem(kBase, 1, value);
    EXPECT_EQ(Label(1), "DME1 Editor Port Enbl") << value;
  }
}

TEST_F(PrefsPages, OutputCommandsAreNamedByTheOutputsSources) {
  Show(kPrefs);
  const int32_t row = PnlPrefs_CommandRowOf(PREFS_FIRST_OUTPUT_CODE + 2);
  // The source report ties code 12 to the name CAM1 and the assign report ties output 3 to code
  // 12; together they give CAM1 ST. Output 3 has command code 256 + 2 = 258, which button 4 is
  // given. A new name for code 12 then reaches both the table and the button's label without
  // another assign report.
  Report(kSource, "12,CAM1,1");
  Report(kAssign, "3,12,1");
  EXPECT_STREQ(UtilityCommandTable[row].text, "CAM1 ST");
  SetItem(kBase, 4, "2,258");
  EXPECT_EQ(Label(4), "CAM1 ST");
  Report(kSource, "12,CAM9,1");
  EXPECT_EQ(Label(4), "CAM9 ST");
  EXPECT_STREQ(UtilityCommandTable[row].text, "CAM9 ST");

  // A source of a second program's preview is told apart by its "1".
  SetMp2(1);
  Report(kSource, "2336,M/E-1 PVW,1");
  Report(kAssign, "5,2336,1");
  EXPECT_STREQ(UtilityCommandTable[row + 2].text, "M/E-1 PVW1 ST");

  // KILL empties both caches but leaves the texts already written to the table.
  Report(kSource, "KILL");
  EXPECT_EQ(OutputSourceCache[0].count, 0);
  EXPECT_EQ(OutputSourceCache[1].count, 0);
  EXPECT_STREQ(UtilityCommandTable[row].text, "CAM9 ST");
  // Unknown sources name nothing; values of another field count change nothing.
  Report(kAssign, "3,77,1");
  EXPECT_STREQ(UtilityCommandTable[row].text, "CAM9 ST");
  Report(kSource, "12,CAM2,1,extra");
  Report(kAssign, "49,12,1");
  EXPECT_EQ(OutputSourceCache[0].count, 0);
}

TEST_F(PrefsPages, AssignmentsAreLabelledAsThePanelShowsThem) {
  Show(kPrefs);
  struct Case {
    const char* value;
    const char* label;
  };
  // The first field picks the kind: 0 nothing, 1 a menu page, 2 a command, 3 a macro and 4 a
  // shotbox. Page numbers are read as hex with or without 0x, and a zero low half is left out:
  // 73240001 gives 7324.1 and 73310000 gives 7331.
  const Case cases[] = {
      {"1,0x73240001", "Menu Page7324.1"},
      {"1,73310000", "Menu Page7331"},
      {"4,12", "Shotbox 12 Recall"},
      {"2,1089", "DCU GPI50 Test Fire"},
      {"2,1295", "P-Bus Trigger 15"},
      {"0,0", ""},
  };
  for (const Case& c : cases) {
    SetItem(kBase, 2, c.value);
    EXPECT_EQ(Label(2), c.label) << c.value;
  }
  // Values outside a button or a register's range change nothing.
  SetItem(kBase, 2, "3,7");
  // Macro 7 was set first so that a refused value is visible as an unchanged label. 251 is one
  // past the last macro register, 0 is one before the first, 100 is too high for a shotbox and 5
  // is no kind.
  for (const char* value : {"3,251", "4,100", "5,1", "3,0"}) {
    SetItem(kBase, 2, value);
    EXPECT_EQ(Label(2), "Macro 7 Recall") << value;
  }
  SetItem(kBase, 16, "3,9");
  EXPECT_EQ(List_GetRowCount(1), 16);
}

TEST_F(PrefsPages, RegNameDisplayReadsTheRegisterAssignmentsAgainAndNamesThem) {
  Show(kPrefs);
  // The name is the third field of a macro report. It is held, but not shown, while Reg Name
  // Display is off.
  Report("Macro@Register@List", "7,x,OPEN,y");
  SetItem(kBase, 3, "3,7");
  EXPECT_EQ(Label(3), "Macro 7 Recall");
  SetItem(kBase, 5, "2,5");
  Sent();
  TouchButton(kRegNameDisplay);
  // Only button 3 is read again, because button 5 holds a command and no register. The label
  // changes when the answer to that read arrives, a part played here by SetItem.
  EXPECT_EQ(PageLines(), (std::vector<std::string>{"read " + kBase + "@Set@3",
                                              "put Info@Operation Setup Data@Reg Name Display#1"}));
  EXPECT_TRUE(On(kRegNameDisplay));
  SetItem(kBase, 3, "3,7");
  EXPECT_EQ(Label(3), "Macro OPEN Rcl");
  // A later name of the register relabels it, and the Macro Recall list.
  TouchButton(kMacroRecall);
  // With names on, a new name is applied at once to the button and to choice row 6, which is
  // register 7. A report of two fields has no name field and is ignored.
  Report("Macro@Register@List", "7,x,SHUT,y");
  EXPECT_EQ(Label(3), "Macro SHUT Rcl");
  EXPECT_EQ(CellOf(2, 1, 6), "Macro SHUT Rcl");
  Report("Macro@Register@List", "7,SHORT");
  EXPECT_EQ(Label(3), "Macro SHUT Rcl");
}

TEST_F(PrefsPages, GpiTestFireAddsTheGpiKnobAndSetsTheChosenGpi) {
  Show(kPrefs);
  TouchButton(kUtilityCommand);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(4), nullptr);
  Choose("DCU GPI ? Test Fire");
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_STREQ(KnobWithId(4)->label, "GPI No");
  EXPECT_EQ(KnobWithId(4)->minimum, 1);
  EXPECT_EQ(KnobWithId(4)->maximum, 50);
  // Knob 1 picks button 6, which is item 5, and knob 4 picks GPI 50, whose code is 1089.
  Knob(1, 6);
  Knob(4, 50);
  Sent();
  Press(kActionSet);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Set@5#2,1089"}));
  // The panel's GPIs end at 8, so the 50 left on the knob is held to 8 and the put carries 1032.
  Choose("Panel GPI ? Test Fire");
  EXPECT_EQ(KnobWithId(4)->maximum, 8);
  Press(kActionSet);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Set@5#2,1032"}));

  Choose("Macro Take");
  EXPECT_EQ(KnobWithId(4), nullptr);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->label, "Command");
  EXPECT_STREQ(KnobWithId(1)->label, "No");
  Press(kActionSet);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Set@5#2,1543"}));
}

TEST_F(PrefsPages, ThreeDFixedOutputsAreGreyedAndCannotBeSet) {
  ThreeDMode = 1;
  CcrConfigPairing = 21;
  Show(kPrefs);
  TouchButton(kUtilityCommand);
  const int32_t first = PrefsFamily.first_output_position;
  std::vector<int32_t> greyed;
  // swmenu4 lists the outputs 1-32.
  const int32_t outputs = build::FourMe ? 32 : PREFS_OUTPUTS;
  for (int32_t o = 0; o < outputs; ++o)
    if (List_GetCellAttr(2, 1, first + o) == 1) greyed.push_back(o + 1);
  std::vector<int32_t> want = {22, 24};
  for (int32_t o = 25; o <= 44 && o <= outputs; ++o) want.push_back(o);
  if (!build::FourMe) {
    want.push_back(46);
    want.push_back(48);
  }
  EXPECT_EQ(greyed, want);
  // Output n is list row first + n - 1 and the knob is one above the row, so first + 22 marks
  // output 22, which is fixed, and first + 21 marks output 21, which is free. In the assignment
  // further down, 279 - 256 = 23 stands for output 24, another fixed one.
  Knob(3, first + 22);
  EXPECT_TRUE(Greyed(kActionSet));
  Knob(3, first + 21);
  EXPECT_FALSE(Greyed(kActionSet));
  // An assignment of a fixed output is greyed too.
  SetItem(kBase, 0, "2,279");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 1);
}

// Touches on the lists choose the button and the command Action Set takes; a touched 3D-fixed
// output greys Action Set as the knob does.
TEST_F(PrefsPages, TouchedRowsChooseTheButtonAndTheCommandOfActionSet) {
  ThreeDMode = 1;
  CcrConfigPairing = 21;
  Show(kPrefs);
  TouchButton(kUtilityCommand);
  // The offset is worked out from the top row the list really took, so a choice near the end is
  // still hit if the list does not scroll that far.
  const auto touch_choice = [this](int32_t r) {
    List_SetTopRow(2, r);
    TouchListRow(500, 76, r - List_GetTopRow(2));
    Settle();
  };
  TouchListRow(150, 76, 4);
  EXPECT_EQ(Current(), 4);
  EXPECT_EQ(KnobWithId(1)->value, 5);
  const int32_t take = ChoiceRow("Macro Take");
  ASSERT_GE(take, 0);
  touch_choice(take);
  EXPECT_EQ(List_GetCurrentRow(2), take);
  EXPECT_EQ(KnobWithId(3)->value, take + 1);
  Sent();
  Press(kActionSet);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Set@4#2,1543"}));

  const int32_t first = PrefsFamily.first_output_position;
  touch_choice(first + 21);  // output 22
  EXPECT_TRUE(Greyed(kActionSet));
  touch_choice(first + 20);
  EXPECT_FALSE(Greyed(kActionSet));
}

TEST_F(PrefsPages, ActionSetWithoutAMarkedChoiceSendsNothing) {
  Show(kPrefs);
  for (int32_t action : {kUtilityCommand, kMacroRecall}) {
    TouchButton(action);
    // With -1 no row is marked, and Action Set must send nothing instead of building an assignment
    // from a row that does not exist.
    List_SetCurrentRow(2, -1);
    Sent();
    Press(kActionSet);
    EXPECT_TRUE(Puts().empty()) << action;
  }
  Knob(3, 250);
  Press(kActionSet);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Set@0#3,250"}));
}

TEST_F(PrefsPages, MenuShortcutTakesThePageTheOperatorMovesTo) {
  Show(kPrefs);
  Sent();
  TouchButton(kMenuShortcut);
  // Short Cut carries the page, 1 for Prefs/Utility, 2 for Utility Module Assign and 3 for the key
  // bus page, and then the bank, which is 0 here because this page has none. A put of 0,0 cancels.
  EXPECT_EQ(PageLines(), (std::vector<std::string>{"put " + kBase + "@Short Cut#1,0", "add " + kPanelSelect}));
  EXPECT_TRUE(On(kMenuShortcut));
  Show(0x73310000);
  Sent();
  // The report gives the page, counted from 0, and the button index. Once Pass has taken it in,
  // Prefs/Utility is open again and the page the operator was on, 0x73310000, is assigned to
  // button 3.
  Push(kPanelSelect + "#0,3");
  Pass();
  EXPECT_EQ(CurrentPageId, kPrefs);
  EXPECT_TRUE(Has(Sent(), "put " + kBase + "@Set@3#1,0x73310000"));
  EXPECT_EQ(Current(), 3);
  EXPECT_TRUE(On(kMenuShortcut));

  // The second press cancels; an index past the buttons opens nothing.
  TouchButton(kMenuShortcut);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Short Cut#0,0"}));
  EXPECT_FALSE(On(kMenuShortcut));
  Show(0x73310000);
  Push(kPanelSelect + "#0,16");
  Pass();
  EXPECT_EQ(CurrentPageId, 0x73310000u);
  EXPECT_EQ(PanelSelectTarget[0].index, 16);
}

TEST_F(PrefsPages, ChoosingAnotherActionCancelsAPendingShortcut) {
  Show(kPrefs);
  TouchButton(kMenuShortcut);
  Sent();
  TouchButton(kUtilityCommand);
  // Leaving the shortcut for another action must tell the server, and the same touch still fills
  // the new action's choices.
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBase + "@Short Cut#0,0"}));
  EXPECT_GT(List_GetRowCount(2), 0);
  // Coming back shows no action.
  Show(0x73310000);
  Show(kPrefs);
  EXPECT_EQ(List_GetRowCount(2), 0);
  EXPECT_FALSE(On(kUtilityCommand));
  EXPECT_EQ(Current(), 0);
}

// A shortcut started on another page ends this page's shortcut action; cancelling there also ends
// this page's pending shortcut, so a later Panel Select report assigns nothing here.
TEST_F(PrefsPages, AShortcutOnTheKeyBusPageEndsThePrefsShortcut) {
  Show(kPrefs);
  TouchButton(kMenuShortcut);
  Show(kKeyBus);
  TouchButton(kMenuShortcut);
  EXPECT_TRUE(Has(Puts(), "put " + kKeyBusBase + "@Short Cut#3,1"));
  Show(kPrefs);
  EXPECT_FALSE(On(kMenuShortcut));
  Show(kKeyBus);
  Sent();
  TouchButton(kUtilityCommand);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kKeyBusBase + "@Short Cut#0,0"}));
  Show(0x73310000);
  Push(kPanelSelect + "#0,3");
  Sent();
  Pass();
  // Requires that the page did open: otherwise an empty list of Set lines would prove nothing, as
  // the report might not have been handled at all.
  ASSERT_EQ(CurrentPageId, kPrefs);
  EXPECT_TRUE(Containing(Puts(), "@Set@").empty());
}

// The lock greys the operator's buttons; the shortcut the operator started before still lands.
TEST_F(PrefsPages, LockedPrefsStillSendsThePendingShortcutAssignment) {
  Show(kPrefs);
  TouchButton(kMenuShortcut);
  // The lock comes after the touch, because under it the shortcut button is greyed and the
  // shortcut could not be started.
  ScopedSetupLock lock(kPrefs);
  Show(0x73310000);
  Push(kPanelSelect + "#0,3");
  Sent();
  Pass();
  EXPECT_EQ(CurrentPageId, kPrefs);
  EXPECT_EQ(Containing(Puts(), "@Set@"), (std::vector<std::string>{"put " + kBase + "@Set@3#1,0x73310000"}));
  EXPECT_TRUE(Greyed(kMenuShortcut));
}

// ---- Utility Module Assign ------------------------------------------------------------------------

class ModuleAssign : public PrefsPages {
 protected:
  // The base is set up before the skip because TearDown runs for a skipped test as well.
  // GTEST_SKIP here keeps the test body from running.
  void SetUp() override {
    PrefsPages::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Utility Module Assign page";
  }
  // Bank b, button j, both from 1.
  static void Select(int32_t bank, int32_t button) {
    Knob(1, bank);
    Knob(2, button);
  }
};

TEST_F(ModuleAssign, EntrySubscribesEveryButtonsAssignmentAndName) {
  Show(kModule);
  const std::vector<std::string> lines = Sent();
  std::vector<std::string> ours, want = {"add " + kSource, "add " + kAssign};
  for (int32_t k = 0; k < 96; ++k) {
    want.push_back("add " + kModuleBase + "@Set@" + std::to_string(k));
    want.push_back("add " + kModuleBase + "@Label@" + std::to_string(k));
  }
  for (const std::string& l : Starting(lines, "add "))
    if (l.find("Output@") != std::string::npos || l.find(kModuleBase) != std::string::npos) ours.push_back(l);
  EXPECT_EQ(ours, want);
  EXPECT_EQ(List_GetRowCount(1), 96);
  EXPECT_EQ(CellOf(1, 0, 95), "4-24");
  EXPECT_EQ(KnobWithId(1)->maximum, 4);
  EXPECT_EQ(KnobWithId(2)->maximum, 24);
}

TEST_F(ModuleAssign, PanelKnobAndBankKnobStepThroughTheBanks) {
  Show(kModule);
  Select(2, 1);
  ASSERT_EQ(CurrentNumber(), "2-1");
  // Single steps cross bank borders, from 2-1 back to 1-24. At the ends the knob stops and does
  // not wrap: +1 at 4-24 and -3 at 1-1 both stay where they are.
  Report("Panel@Common@Knob1", "-1");
  EXPECT_EQ(CurrentNumber(), "1-24");
  Report("Panel@Common@Knob1", "1");
  EXPECT_EQ(CurrentNumber(), "2-1");
  Select(4, 24);
  Report("Panel@Common@Knob1", "1");
  EXPECT_EQ(CurrentNumber(), "4-24");
  Select(1, 1);
  Report("Panel@Common@Knob1", "-3");
  EXPECT_EQ(CurrentNumber(), "1-1");
  // Four banks: a fifth is none of them.
  Select(3, 5);
  Knob(1, 5);
  EXPECT_EQ(CurrentNumber(), "3-5");
  // The value 7 arrives with 0 as the fourth argument and must move nothing; the key bus test
  // sends this message with 1 there, and the row follows.
  DispatchMessage(LMSG_KNOBVAR, 2, 7, 0, 0);
  EXPECT_EQ(CurrentNumber(), "3-5");

  SetItem(kModuleBase, 5, "0,0");
  EXPECT_EQ(CellOf(1, 1, 5), "NO ASGN");
  EXPECT_EQ(AssignLabel(5), "");
  Select(2, 3);
  Sent();
  TouchButton(kMenuShortcut);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kModuleBase + "@Short Cut#2,2"}));
}

TEST_F(ModuleAssign, NamesFollowTheLabelItemAndTheRegister) {
  Show(kModule);
  Sent();
  SetItem(kModuleBase, 30, "2,5");
  EXPECT_EQ(AssignLabel(30), "DME1 Editor Port Enbl");
  // A command button takes its name from the Label item, so the page reads that item when the
  // assignment arrives.
  EXPECT_EQ(Sent(), (std::vector<std::string>{"read " + kModuleBase + "@Label@30"}));
  Report(kModuleBase + "@Label@30", "REMOTE");
  EXPECT_EQ(CellOf(1, 1, 30), "REMOTE");
  // The name is the second field, and the 82 commas bring the report to 84 fields; the four-field
  // report further down is ignored. Button 31 holds a register, so its name comes from the
  // register and a Label report does not replace it.
  Report("Shotbox@Register@Store/Recall@List", "9,SB9" + std::string(41 * 2, ','));
  SetItem(kModuleBase, 31, "4,9");
  EXPECT_EQ(CellOf(1, 1, 31), "SB9");
  Report(kModuleBase + "@Label@31", "IGNORED");
  EXPECT_EQ(CellOf(1, 1, 31), "SB9");
  // Too few fields name nothing.
  Report("Shotbox@Register@Store/Recall@List", "9,OTHER,1,2");
  EXPECT_EQ(CellOf(1, 1, 31), "SB9");
}

struct UtilCommandCase {
  const char* ini;
  bool previews;
};
class ModuleUtilCommand : public ModuleAssign, public ::testing::WithParamInterface<UtilCommandCase> {};

TEST_P(ModuleUtilCommand, KeyPreviewsOnlyWithTheSetting) {
  // Ini_Load takes md2.ini from the working directory, so the scoped directory has to exist before
  // the file is written and the settings are loaded. What the loader prints is captured and
  // dropped.
  ScopedWorkDir dir;
  WriteFile(dir.Path() + "/md2.ini", GetParam().ini);
  testing::internal::CaptureStdout();
  Ini_Load();
  testing::internal::GetCapturedStdout();
  ASSERT_EQ(GL_UtilCommand != 0, GetParam().previews);
  Show(kModule);
  TouchButton(kUtilityCommand);
  const std::vector<std::string> rows = Choices();
  ASSERT_FALSE(rows.empty());
  EXPECT_EQ(rows.back(), GetParam().previews ? "DSK8 PVW" : "SWR2 LAN Status");
  EXPECT_EQ(ChoiceRow("ME1 KEY1 PVW") >= 0, GetParam().previews);
  // Code 5 puts a known label there first, so that a refused 3408 shows as no change. 3408 is
  // 0xD00 + 16 * 5, the first key of ME5.
  SetItem(kModuleBase, 5, "2,5");
  SetItem(kModuleBase, 5, "2,3408");
  EXPECT_EQ(AssignLabel(5), GetParam().previews ? "ME5 KEY1 PVW" : "DME1 Editor Port Enbl");
  GL_UtilCommand = 0;
}
INSTANTIATE_TEST_SUITE_P(Md2Ini, ModuleUtilCommand,
                         ::testing::Values(UtilCommandCase{"UtilCommand=1\n", true}, UtilCommandCase{"", false}));

TEST_F(PrefsPages, EmergencyModeOffHidesTheLanStatusCommands) {
  for (int32_t mode : {1, 0}) {
    // The page is opened and the action touched again for each value, since the touch is what
    // fills the choices.
    GL_EmergencyMode = mode;
    Show(kPrefs);
    TouchButton(kUtilityCommand);
    EXPECT_EQ(ChoiceRow("SWR1 LAN Status") >= 0, mode == 1);
    EXPECT_EQ(ChoiceRow("SWR2 LAN Status") >= 0, mode == 1);
  }
  // Only the Prefs/Utility page offers the system manager and inhibit commands.
  EXPECT_GE(ChoiceRow("System Manager Enbl"), 0);
  EXPECT_GE(ChoiceRow("Inhibit All Clear"), 0);
  Show(kKeyBus);
  TouchButton(kUtilityCommand);
  EXPECT_LT(ChoiceRow("System Manager Enbl"), 0);
  EXPECT_LT(ChoiceRow("Inhibit Set"), 0);
}

// ---- Key2/4 Bus Button Assign ----------------------------------------------------------------------

TEST_F(PrefsPages, KeyBusRowsFollowTheCrossPointButtonCount) {
  Report("Info@Xpt Button Count", "16");
  Show(kKeyBus);
  ASSERT_EQ(List_GetRowCount(1), 80);
  EXPECT_EQ(CellOf(1, 0, 0), "1-1");
  EXPECT_EQ(CellOf(1, 0, 79), "5-16");
  EXPECT_EQ(CellOf(1, 0, 16), "2-1");
  EXPECT_EQ(KnobWithId(2)->maximum, 16);
  EXPECT_EQ(KnobWithId(1)->maximum, 5);
  // Items are numbered 32 to a bank whatever the button count. With 16 buttons, item 20 is number
  // 21 of bank 1 and has no row, while item 32 is the first of bank 2 and lands in row 16.
  SetItem(kKeyBusBase, 20, "2,768");
  for (int32_t i = 0; i < 80; ++i) EXPECT_EQ(AssignLabel(i), "") << i;
  SetItem(kKeyBusBase, 32, "2,768");
  EXPECT_EQ(AssignLabel(16), "SWR GPI Enbl");

  Knob(1, 2);
  ASSERT_EQ(CurrentNumber(), "2-1");
  EXPECT_FALSE(Greyed(kName));
  Sent();
  TouchButton(kName);
  EXPECT_EQ(RequestedPageId, 0u);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  // The typed name is changed before the put: a space or a dot becomes an underscore, and only
  // four characters are kept, so WXYZQ goes out as WXYZ.
  AnswerKeyboard("A B");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kKeyBusBase + "@Label@32#A_B"}));
  TouchButton(kName);
  AnswerKeyboard("...");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kKeyBusBase + "@Label@32#___"}));
  TouchButton(kName);
  AnswerKeyboard("WXYZQ");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kKeyBusBase + "@Label@32#WXYZ"}));
  // A register button is named by its register, so Name is greyed for kind 3 and comes back for a
  // menu page.
  SetItem(kKeyBusBase, 32, "3,1");
  EXPECT_TRUE(Greyed(kName));
  SetItem(kKeyBusBase, 32, "1,0x73310000");
  EXPECT_FALSE(Greyed(kName));

  PnlModelType = 8;
  EXPECT_EQ(FindPage(kKeyBus), nullptr);
}

// The key bus page (in swmenu4 the Xpt Module Src/Reg Btn Assign page) names a shortcut or command
// button from its Label item and a register button from the register.
TEST_F(PrefsPages, KeyBusNamesFollowTheLabelItemAndTheRegister) {
  Show(kKeyBus);
  Sent();
  SetItem(kKeyBusBase, 33, "1,0x73310000");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"read " + kKeyBusBase + "@Label@33"}));
  Report(kKeyBusBase + "@Label@33", "CAMS");
  // Item 33 is button 2 of bank 2; with 24 buttons in a bank that is row 24 + 1 = 25. The register
  // assignment that follows sends no Label read, since its name is already at hand.
  EXPECT_EQ(CellOf(1, 1, 25), "CAMS");
  Report("Macro@Register@List", "7,x,OPEN,y");
  SetItem(kKeyBusBase, 34, "3,7");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(CellOf(1, 1, 26), "OPEN");
  Report(kKeyBusBase + "@Label@34", "NOPE");
  EXPECT_EQ(CellOf(1, 1, 26), "OPEN");
  SetItem(kKeyBusBase, 34, "0,0");
  EXPECT_EQ(CellOf(1, 1, 26), "NO ASGN");
}

TEST_F(PrefsPages, KeyBusButtonCountOutsideABankIsBounded) {
  struct Case {
    int32_t count, n;
  };
  // Zero and negative counts fall back to 24, and 40 is cut to 32, the size of a bank's numbering.
  // A count of 1 is taken as it stands.
  for (const Case& c : {Case{0, 24}, Case{-5, 24}, Case{40, 32}, Case{32, 32}, Case{1, 1}}) {
    XptButtonCount = c.count;
    Show(kKeyBus);
    EXPECT_EQ(List_GetRowCount(1), 5 * c.n) << c.count;
    EXPECT_EQ(CellOf(1, 0, 5 * c.n - 1), "5-" + std::to_string(c.n)) << c.count;
    EXPECT_EQ(KnobWithId(2)->maximum, c.n) << c.count;
  }
  // A count without a table of its own: Button No stays within the bank.
  XptButtonCount = 20;
  Show(kKeyBus);
  EXPECT_EQ(KnobWithId(2)->maximum, 20);
  Knob(1, 2);
  DispatchMessage(LMSG_KNOBVAR, 2, 22, 1, 0);
  EXPECT_EQ(CurrentNumber(), "2-1");
  DispatchMessage(LMSG_KNOBVAR, 2, 20, 1, 0);
  EXPECT_EQ(CurrentNumber(), "2-20");
  // A kept index past N names no button: the first is current and nothing is assigned.
  XptButtonCount = 16;
  Show(kKeyBus);
  TouchButton(kMenuShortcut);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kKeyBusBase + "@Short Cut#3,1"}));
  Show(0x73310000);
  // 159 is 4 * 32 + 31, number 32 of bank 5 and so past the 16 buttons. The page still opens, but
  // the shortcut stays pending, and the next report, 33 = 32 + 1, lands on 2-2.
  Push(kPanelSelect + "#2,159");
  Sent();
  Pass();
  ASSERT_EQ(CurrentPageId, kKeyBus);
  EXPECT_EQ(CurrentNumber(), "1-1");
  EXPECT_TRUE(Containing(Puts(), "@Set@").empty());
  Show(0x73310000);
  Push(kPanelSelect + "#2,33");
  Sent();
  Pass();
  EXPECT_EQ(CurrentNumber(), "2-2");
  EXPECT_TRUE(Has(Puts(), "put " + kKeyBusBase + "@Set@33#1,0x73310000"));
}

// Both assignment pages subscribe the Set and Label items of all the numbers of their banks (the key
// bus page all 32 of each bank whatever its N) and leave them in the same order; on the key bus page
// a number past N names no button.
TEST_F(PrefsPages, AssignPagesSubscribeEveryNumberOfTheirBanksAndLeaveThem) {
  struct Case {
    uint32_t page;
    std::string base;
    int32_t numbers;
  };
  std::vector<Case> cases = {{kKeyBus, kKeyBusBase, 5 * 32}};
  if (!build::FourMe) cases.push_back({kModule, kModuleBase, 96});
  XptButtonCount = 16;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.base);
    Show(c.page);
    std::vector<std::string> items;
    for (int32_t k = 0; k < c.numbers; ++k) {
      items.push_back(c.base + "@Set@" + std::to_string(k));
      items.push_back(c.base + "@Label@" + std::to_string(k));
    }
    // Keeps only this page's items and strips the verb and its space, so that adds and removes can
    // both be compared with one list, order included.
    auto ours = [&c](const std::vector<std::string>& lines, const std::string& verb) {
      std::vector<std::string> out;
      for (const std::string& l : Starting(lines, verb + " "))
        if (l.find(c.base + "@") != std::string::npos) out.push_back(l.substr(verb.size() + 1));
      return out;
    };
    EXPECT_EQ(ours(Sent(), "add"), items);
    CreatePage(0x73310000);
    EXPECT_EQ(ours(Sent(), "remove"), items);
  }
  Show(kKeyBus);
  SetItem(kKeyBusBase, 33, "1,0x73310000");
  Report(kKeyBusBase + "@Label@33", "CAM");
  EXPECT_EQ(CellOf(1, 0, 17), "2-2");
  EXPECT_EQ(CellOf(1, 1, 17), "CAM");
  // 48 is 32 + 16, number 17 of bank 2, so with 16 buttons its name must appear in none of the 80
  // rows.
  SetItem(kKeyBusBase, 48, "1,0x73310000");
  Report(kKeyBusBase + "@Label@48", "PAST");
  for (int32_t i = 0; i < 80; ++i) EXPECT_NE(CellOf(1, 1, i), "PAST") << i;
}

TEST_F(PrefsPages, LockedKeyBusPageGreysNameToo) {
  ScopedSetupLock lock(kKeyBus);
  Show(kKeyBus);
  EXPECT_EQ(GreyedOf({33, 34, 35, 36, 37, 38, 49, 51}), (std::vector<int32_t>{33, 34, 35, 36, 37, 38, 49, 51}));
  // A command leaves Name usable on an unlocked page; under the lock, the arriving assignment must
  // not free it.
  SetItem(kKeyBusBase, 0, "2,5");
  EXPECT_TRUE(Greyed(kName));
}

// The key-preview rows after the 96 base rows: each M/E's eight keys, then the DSKs.
TEST_F(PrefsPages, KeyPreviewRowsCarryTheirCodes) {
  const int32_t banks = build::FourMe ? 4 : 5;
  int32_t row = 96;
  for (int32_t me = 1; me <= banks; ++me)
    for (int32_t key = 1; key <= 8; ++key, ++row) {
      // Each M/E has a block of 16 codes: ME1 KEY1 is 3328 + 16 = 3344 and ME2 KEY3 is 3328 + 32 +
      // 2 = 3362. The DSKs fill the block before ME1, starting at 3328.
      EXPECT_EQ(UtilityCommandTable[row].code, 0xD00u + 16u * me + key - 1) << row;
      EXPECT_EQ(std::string(UtilityCommandTable[row].text),
                "ME" + std::to_string(me) + " KEY" + std::to_string(key) + " PVW");
    }
  for (int32_t dsk = 1; dsk <= 8; ++dsk, ++row) {
    EXPECT_EQ(UtilityCommandTable[row].code, 3327u + dsk) << row;
    EXPECT_EQ(std::string(UtilityCommandTable[row].text), "DSK" + std::to_string(dsk) + " PVW");
  }
  // The rows must use up the table exactly: 96 + 40 + 8 = 144, or 96 + 32 + 8 = 136 with four
  // banks.
  EXPECT_EQ(row, PREFS_COMMANDS);
}

// ---- The four-M/E build -------------------------------------------------------------------------------

// The stored label of an output source: a second program's preview of its bank gets its "1" (six
// codes a bank, swmenu4 four), the DME monitor of a 3D system loses "Video" (swmenu4 shortens it).
TEST_F(PrefsPages, OutputSourceLabelsOfPreviewsAndTheDmeMonitor) {
  struct Case {
    const char* source;  // code,label,type
    int32_t mp2_bank;    // -1 none
    bool three_d;
    const char* five;
    const char* four;
  };
  // 2341 is the last of six codes counted from 2336, so the build with four codes a bank leaves it
  // alone. 2338 lies in the same range but carries the label of another bank and gets no 1.
  const Case cases[] = {
      {"2336,M/E-1 PVW,1", 1, false, "M/E-1 PVW1", "M/E-1 PVW1"},
      {"2337,M/E-1 PVW,1", -1, false, "M/E-1 PVW", "M/E-1 PVW"},
      {"2341,M/E-1 PVW,1", 1, false, "M/E-1 PVW1", "M/E-1 PVW"},
      {"2338,M/E-2 PVW,1", 1, false, "M/E-2 PVW", "M/E-2 PVW"},
      {"2081,P/P PVW,1", 0, false, "P/P PVW1", "P/P PVW1"},
      {"40,DME Monitor Video,1", -1, true, "DME Monitor", "DME Mon Video"},
      {"41,DME Monitor Video,9", -1, true, "DME Monitor Video", "DME Mon Video"},
      {"42,DME Monitor Video,1", -1, false, "DME Monitor Video", "DME Mon Video"},
  };
  Show(kPrefs);
  const int32_t first = PnlPrefs_CommandRowOf(PREFS_FIRST_OUTPUT_CODE);
  int32_t output = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.source);
    if (c.mp2_bank >= 0) SetMp2(c.mp2_bank);
    ThreeDMode = c.three_d ? 1 : 0;
    const std::string value = c.source;
    const std::string code = value.substr(0, value.find(','));
    Report(kSource, value);
    // The assign value is made of the output number, the source's code and its type, for example
    // 7,41,9. The output goes up with each case, so a case does not meet the text of an earlier
    // one in its row.
    Report(kAssign, std::to_string(output) + "," + code + value.substr(value.rfind(',')));
    EXPECT_EQ(std::string(UtilityCommandTable[first + output - 1].text),
              std::string(build::FourMe ? c.four : c.five) + " ST");
    if (c.mp2_bank >= 0) MeMp2Flag[c.mp2_bank] = 0;
    ThreeDMode = 0;
    ++output;
  }
}

TEST_F(PrefsPages, FourMeTablesAndShowRule) {
  if (!build::FourMe) {
    EXPECT_EQ(PREFS_COMMANDS, 144);
    EXPECT_NE(FindPage(kModule), nullptr);
    return;
  }
  EXPECT_EQ(PREFS_COMMANDS, 136);
  EXPECT_STREQ(UtilityCommandTable[0].text, "SWR RemoteS1 Enbl");
  EXPECT_STREQ(UtilityCommandTable[1].text, "SWR RemoteS2 Enbl");
  EXPECT_EQ(FindPage(kModule), nullptr);
  Target(256);
  // Model type 256 must not bring codes 3 and 4 into use in this build. Outputs end at 32: code
  // 287 is 256 + 31 and is shown, while 288 is hidden.
  for (uint32_t code : {3u, 4u, 5u, 7u, 9u, 11u, 288u, 303u, 769u, 772u, 773u, 3072u, 3075u, 3344u, 3328u})
    EXPECT_EQ(PnlPrefs_IsCommandHidden(code), 1) << code;
  for (uint32_t code : {1u, 2u, 256u, 287u, 768u, 770u, 1024u}) EXPECT_EQ(PnlPrefs_IsCommandHidden(code), 0) << code;
  Show(kPrefs);
  Report(kSource, "40,DME Monitor Video,1");
  Report(kAssign, "1,40,1");
  EXPECT_STREQ(UtilityCommandTable[PnlPrefs_CommandRowOf(256)].text, "DME Mon Video ST");
  Report(kSource, "41,OUT30,1");
  Report(kAssign, "2,41,1");
  Show(kPrefs);
  TouchButton(kUtilityCommand);
  EXPECT_GE(ChoiceRow("DME Mon Video ST"), 0);
  EXPECT_LT(ChoiceRow("OUT30 ST"), 0);
  // Systems without a Utility Module Assign page hide its jump.
  EXPECT_FALSE(Hidden(49));
  Target(2048);
  Show(kPrefs);
  EXPECT_TRUE(Hidden(49));
}

}  // namespace
