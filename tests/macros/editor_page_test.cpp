// The menu-macro editor page: entry for a register with its keys and header, pauses, the edits at
// the cursor, the limits, scroll-bar touches, Store with its refusals and Exit with its question;
// and recording from another page through the running program.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/app.h"
#include "core/graphics.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/macro_files.h"
#include "tests/support/macro_pages.h"

namespace {

using macro_test::OneTextEvents;
using page_test::Handled;
using Events = std::vector<std::vector<std::string>>;

constexpr int32_t kAutoInsert = 33, kPauseSet = 34, kAllSelect = 37, kBefore = 49, kAfter = 50, kDelete = 51,
                  kModify = 52, kStore = 53, kExit = 54;
constexpr int32_t kBoxYes = 16, kBoxNo = 32;
constexpr char kStoreLocked[] = "[Store]\ncannot be executed.\nMenu macro register is locked.";

bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
Events WorkEvents() { return macro_test::Texts(MenuMacroState.work_list); }
std::string Cell(int32_t list, int32_t column, int32_t row) {
  const char* text = List_GetCell(list, column, row);
  return text ? text : "";
}

class EditorPage : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    Page_InstallTable(macro_test::Pages());
    ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
  }
  void TearDown() override {
    PageTest::TearDown();
    Page_InstallTable(nullptr);
  }
  // The editor for register reg, entered from Register Exec.
  void Enter(int32_t reg) {
    MenuMacroState.selected_register = reg;
    ASSERT_EQ(Show(MENU_MACRO_EDITOR_REQUEST), MENU_MACRO_EDITOR_PAGE);
  }
  // Register reg with one event a text, "put X#<n>".
  void LoadEvents(int32_t reg, int32_t count) {
    std::vector<std::string> texts;
    for (int32_t n = 1; n <= count; ++n) texts.push_back("put X#" + std::to_string(n) + "\n");
    macro_test::LoadRegister(root_, reg, OneTextEvents(texts));
  }
  // An action of its own (as a new touch would give) that queues one command.
  static void Action(const std::string& line) {
    ++TouchCount;
    MenuMacro_Record(line.c_str());
  }
  void Knob(int32_t knob, int32_t value) {
    DispatchMessage(LMSG_KNOBVAR, knob, value, 1, 0);
    Tick();
  }
};

TEST_F(EditorPage, EnteringForAnEmptyRegister) {
  Enter(5);
  EXPECT_EQ(MenuMacroEditorOn, 1);
  EXPECT_EQ(MenuMacroState.current_register, 5);
  EXPECT_EQ(MenuMacroAutoInsert, 1);
  EXPECT_EQ(MenuMacroState.range_count, 1);
  for (int32_t id : {kAllSelect, kDelete, kModify, kStore}) EXPECT_TRUE(Greyed(id)) << id;
  for (int32_t id : {kPauseSet, kAutoInsert, kExit}) EXPECT_FALSE(Greyed(id)) << id;
  EXPECT_TRUE(Greyed(kBefore));
  EXPECT_TRUE(Greyed(kAfter));
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Reg@Auto Insert#true"));
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Reg@All Event Select#false"));
  EXPECT_EQ(List_GetRowCount(1), 0);
  EXPECT_TRUE(home_test::LooksLike(100, 81, 700, 97, [] {
    Fill_Rect(100, 81, 700, 97, 0x100E18);
    Draw_Text(100, 83, "5     Name: MMCR5", 3, 0xFFFFFF);
    Draw_Text(310, 83, "Current Event No: 0", 3, 0xFFFFFF);
    Draw_Text(520, 83, "Remaining Memory: 100.00%", 3, 0xFFFFFF);
  }));
  // Entering again while it is on keeps the working list and the mode.
  Action("put K#1\n");
  MenuMacroAutoInsert = 0;
  ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
  ASSERT_EQ(Show(MENU_MACRO_EDITOR_REQUEST), MENU_MACRO_EDITOR_PAGE);
  EXPECT_EQ(WorkEvents(), (Events{{"put K#1\n"}}));
  EXPECT_EQ(MenuMacroAutoInsert, 0);
}

TEST_F(EditorPage, PauseSetAddsAPauseEventOfTheKnobsSeconds) {
  Enter(5);
  double seconds = 2.0;
  DispatchMessage(LMSG_KNOBFVAR, 4, reinterpret_cast<intptr_t>(&seconds), 1, 0);
  TouchButton(kPauseSet);
  EXPECT_EQ(WorkEvents(), (Events{{"Event@Pause Set#2.0\n"}}));
  EXPECT_EQ((std::vector<std::string>{Cell(1, 0, 0), Cell(1, 1, 0), Cell(1, 2, 0)}),
            (std::vector<std::string>{"   1", "  1", "Event@Pause Set#2.0\n"}));
  EXPECT_EQ(Cell(2, 0, 0), "Event@Pause Set#2.0\n");
  EXPECT_EQ(MenuMacroState.modified, 1);
  EXPECT_FALSE(Greyed(kDelete));
  EXPECT_FALSE(Greyed(kStore));
}

TEST_F(EditorPage, EditsAtTheCursor) {
  LoadEvents(3, 3);
  Enter(3);
  EXPECT_EQ(MenuMacroState.cursor, 3);
  EXPECT_EQ(MenuMacroState.current_command, 3);
  TouchButton(kAutoInsert);
  EXPECT_EQ(MenuMacroAutoInsert, 0);
  Action("put P#1\n");
  Tick();
  EXPECT_EQ(WorkEvents().size(), 3u);  // it waits in list 2
  EXPECT_EQ(Cell(2, 0, 0), "P#1\n");
  EXPECT_FALSE(Greyed(kBefore));
  EXPECT_FALSE(Greyed(kModify));
  // Insert Before the second event: the cursor names the new event.
  Knob(1, 2);
  EXPECT_EQ(MenuMacroState.cursor, 2);
  TouchButton(kBefore);
  EXPECT_EQ(WorkEvents(), (Events{{"put X#1\n"}, {"put P#1\n"}, {"put X#2\n"}, {"put X#3\n"}}));
  EXPECT_EQ(MenuMacroState.cursor, 2);
  EXPECT_EQ(MenuMacroState.current_command, 2);
  EXPECT_EQ(MenuMacroState.event_count, 4);
  // Modify replaces the cursor event.
  Action("put Q#1\n");
  TouchButton(kModify);
  EXPECT_EQ(WorkEvents(), (Events{{"put X#1\n"}, {"put Q#1\n"}, {"put X#2\n"}, {"put X#3\n"}}));
  // Insert After puts it after the cursor event.
  TouchButton(kAfter);
  EXPECT_EQ(WorkEvents(), (Events{{"put X#1\n"}, {"put Q#1\n"}, {"put Q#1\n"}, {"put X#2\n"}, {"put X#3\n"}}));
  // Deleting the last event moves the cursor to the one before it.
  Knob(1, 5);
  TouchButton(kDelete);
  EXPECT_EQ(WorkEvents().size(), 4u);
  EXPECT_EQ(MenuMacroState.cursor, 4);
  EXPECT_EQ(MenuMacroState.current_command, 4);
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  // Deleting the first makes the next one first.
  Knob(1, 1);
  TouchButton(kDelete);
  EXPECT_EQ(WorkEvents(), (Events{{"put Q#1\n"}, {"put Q#1\n"}, {"put X#2\n"}}));
  EXPECT_EQ(MenuMacroState.current_command, 1);
  // All Event Select, then Delete: the list is empty.
  TouchButton(kAllSelect);
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Reg@All Event Select#true"));
  TouchButton(kDelete);
  EXPECT_TRUE(WorkEvents().empty());
  EXPECT_EQ(MenuMacroState.event_count, 0);
  EXPECT_EQ(MenuMacroState.cursor, 0);
  EXPECT_EQ(List_GetRowCount(1), 0);
  EXPECT_TRUE(Greyed(kDelete));
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Reg@All Event Select#false"));
}

// List 1 holds at most 256 commands around the current one: from the first while it is among the
// first 128, from 128 before it while that start is below the total - 128 (the window then runs
// short of 256 near the end), else the last 256. A touched row names the command it shows,
// wherever the window starts.
TEST_F(EditorPage, TheListShowsAWindowAroundTheCurrentCommand) {
  LoadEvents(4, 300);
  Enter(4);
  Tick();
  struct Case {
    int32_t current;
    const char* first_row;
    int32_t current_row, rows;
  } cases[] = {{300, "  45", 255, 256}, {128, "   1", 127, 256}, {129, "   2", 127, 256},
               {171, "  44", 127, 256}, {173, "  46", 127, 255}, {299, " 172", 127, 129}};
  for (const Case& c : cases) {
    Knob(1, c.current);
    EXPECT_EQ(List_GetRowCount(1), c.rows) << c.current;
    EXPECT_EQ(Cell(1, 0, 0), c.first_row) << c.current;
    EXPECT_EQ(List_GetCurrentRow(1), c.current_row) << c.current;
    EXPECT_EQ(Cell(1, 2, c.current_row), "X#" + std::to_string(c.current) + "\n") << c.current;
  }
  Knob(1, 150);  // the window starts at command 23
  DispatchMessage(LMSG_LISTSEL, 1, 3, 0, 0);
  Tick();
  EXPECT_EQ(MenuMacroState.current_command, 26);
  EXPECT_EQ(MenuMacroState.cursor, 26);
  EXPECT_EQ(page_test::KnobWithId(1)->value, 26.0);
}

// A Modify with no pending texts (an action whose command found no memory) keeps the cursor event.
TEST_F(EditorPage, ModifyWithoutPendingTextsKeepsTheEvent) {
  LoadEvents(3, 2);
  Enter(3);
  const uint16_t count = MenuMacroPending.count;
  MenuMacroPending.count = 0;
  EXPECT_EQ(MenuMacro_ModifyEvent(), -1);
  MenuMacroPending.count = count;
  EXPECT_EQ(WorkEvents(), (Events{{"put X#1\n"}, {"put X#2\n"}}));
}

// An action waiting in list 2 is inserted or modified only in Insert After mode: back in Auto
// Insert mode the insert keys and Modify grey again while Pause Set stays.
TEST_F(EditorPage, APendingActionCanBeInsertedOnlyInInsertAfterMode) {
  LoadEvents(3, 3);
  Enter(3);
  TouchButton(kAutoInsert);
  ASSERT_EQ(MenuMacroAutoInsert, 0);
  Action("put P#1\n");
  Tick();
  ASSERT_EQ(Cell(2, 0, 0), "P#1\n");
  for (bool auto_insert : {false, true}) {
    if (auto_insert) TouchButton(kAutoInsert);
    ASSERT_EQ(MenuMacroAutoInsert, auto_insert ? 1 : 0);
    Tick();
    for (int32_t id : {kBefore, kAfter, kModify}) EXPECT_EQ(Greyed(id), auto_insert) << id << " " << auto_insert;
    for (int32_t id : {kPauseSet, kAllSelect, kDelete, kStore}) EXPECT_FALSE(Greyed(id)) << id << " " << auto_insert;
  }
}

TEST_F(EditorPage, NinetyNineEventsGreyTheInsertKeys) {
  LoadEvents(9, 98);
  Enter(9);
  TouchButton(kAutoInsert);
  Action("put P#1\n");
  Tick();
  EXPECT_FALSE(Greyed(kBefore));
  EXPECT_FALSE(Greyed(kAfter));
  TouchButton(kAfter);
  EXPECT_EQ(MenuMacroState.event_count, 99);
  EXPECT_TRUE(Greyed(kBefore));
  EXPECT_TRUE(Greyed(kAfter));
  EXPECT_FALSE(Greyed(kModify));  // no limit applies to a replacement
  EXPECT_EQ(MenuMacro_InsertBefore(), -1);
  EXPECT_EQ(MenuMacroState.event_count, 99);
}

TEST_F(EditorPage, AScrollBarTouchOnlyScrollsTheList) {
  LoadEvents(4, 30);
  Enter(4);
  Knob(1, 6);
  TouchButton(kAllSelect);
  const int32_t cursor = MenuMacroState.cursor, command = MenuMacroState.current_command;
  const int32_t row = List_GetCurrentRow(1);
  ASSERT_EQ(command, 6);
  Handled().clear();
  DispatchMessage(LMSG_SBSEL, 0, 0, 18, 0);  // list 1's bar, a track position
  Tick();
  EXPECT_NE(List_GetTopRow(1), 0);
  EXPECT_EQ(MenuMacroState.cursor, cursor);
  EXPECT_EQ(MenuMacroState.current_command, command);
  EXPECT_EQ(List_GetCurrentRow(1), row);
  EXPECT_DOUBLE_EQ(page_test::KnobWithId(1)->value, 6.0);
  EXPECT_FALSE(page_test::Has(Handled(), "LOCAL@Menu Macro@Reg@All Event Select#false"));
  // A touched row does move the cursor there.
  List_SetTopRow(1, 0);
  Touch(110, macro_test::RowY(100, 2));
  EXPECT_EQ(MenuMacroState.current_command, 3);
  EXPECT_EQ(MenuMacroState.cursor, 3);
  EXPECT_DOUBLE_EQ(page_test::KnobWithId(1)->value, 3.0);
}

class EditorStore : public EditorPage {
 protected:
  void SetUp() override {
    EditorPage::SetUp();
    LoadEvents(12, 2);
    macro_test::LoadRegister(root_, 20, OneTextEvents({"put L#1\n"}), 500, "Locked", 1);
    Enter(12);
  }
  void OpenStore() {
    TouchButton(kStore);
    ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  }
};

TEST_F(EditorStore, TheKeypadOffersTheRegistersFromTheCurrentOne) {
  OpenStore();
  EXPECT_STREQ(BoxCurrent.title, "Store");
  EXPECT_DOUBLE_EQ(BoxCurrent.minimum, 1);
  EXPECT_DOUBLE_EQ(BoxCurrent.maximum, 99);
  EXPECT_STREQ(BoxInitialValue, "12");
}

TEST_F(EditorStore, ALockedTargetOrOneOutsideTheRegistersIsRefused) {
  OpenStore();
  TypeNumber("20");
  EXPECT_EQ(MenuMacroEditorOn, 1);
  Tick();
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.title, "Menu Macro");
  EXPECT_STREQ(BoxCurrent.text, kStoreLocked);
  EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[19].events), (Events{{"put L#1\n"}}));
  TouchBoxKey(16);
  for (double value : {0.0, 100.0, -1.0, 1e300}) {
    EXPECT_EQ(MenuMacro_StoreWorking(value), 1) << value;
    EXPECT_EQ(MenuMacroEditorOn, 1) << value;
    Tick();
    ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE) << value;
    EXPECT_STREQ(BoxCurrent.text, kStoreLocked) << value;
    Box_Close();
  }
}

TEST_F(EditorStore, AGoodStoreReplacesTheRegisterWritesItsFileAndLeaves) {
  Action("put N#1\n");
  EXPECT_EQ(WorkEvents().size(), 3u);
  double seconds = 1.2;
  DispatchMessage(LMSG_KNOBFVAR, 5, reinterpret_cast<intptr_t>(&seconds), 1, 0);
  OpenStore();
  TypeNumber("7");
  EXPECT_EQ(MenuMacroEditorOn, 0);
  EXPECT_EQ(MenuMacroState.current_register, 7);
  EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[6].events), (Events{{"put X#1\n"}, {"put X#2\n"}, {"put N#1\n"}}));
  EXPECT_EQ(MenuMacroRegisters[6].command_count, 3u);
  EXPECT_EQ(MenuMacroInterval[6], 1200);
  EXPECT_EQ(ReadFile(root_.At(macro_test::SavedPath(7))),
            macro_test::FileText(7, "MMCR7", OneTextEvents({"put X#1\n", "put X#2\n", "put N#1\n"}), 1200));
  EXPECT_EQ(RequestedPageId, MENU_MACRO_EXEC_PAGE);
  Pass();
  EXPECT_EQ(CurrentPageId, MENU_MACRO_EXEC_PAGE);
  EXPECT_EQ(WorkEvents().size(), 3u);  // the working list stays until the next entry
}

TEST_F(EditorStore, StoringAnEmptyListRemovesTheRegistersFile) {
  ASSERT_TRUE(FileExists(root_.At(macro_test::SavedPath(12))));
  TouchButton(kAllSelect);
  TouchButton(kDelete);
  EXPECT_EQ(MenuMacro_StoreWorking(12), 0);
  EXPECT_EQ(MenuMacroRegisters[11].events, nullptr);
  EXPECT_FALSE(FileExists(root_.At(macro_test::SavedPath(12))));
}

TEST_F(EditorStore, ExitAsksOnlyAfterAChange) {
  TouchButton(kExit);
  EXPECT_EQ(MenuMacroEditorOn, 0);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(WorkEvents().size(), 0u);
  Pass();
  EXPECT_EQ(CurrentPageId, MENU_MACRO_EXEC_PAGE);
  Enter(12);
  Action("put N#1\n");
  TouchButton(kExit);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Menu Macro");
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause the data not to be\n stored in the Register.\n\nContinue?");
  TouchBoxKey(kBoxNo);
  EXPECT_EQ(MenuMacroEditorOn, 1);
  TouchButton(kExit);
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(MenuMacroEditorOn, 0);
  EXPECT_EQ(macro_test::Texts(MenuMacroRegisters[11].events), (Events{{"put X#1\n"}, {"put X#2\n"}}));
}

// The editor runs with the interval of the register it edits, not of the one recalled before, and a
// store keeps that interval.
TEST_F(EditorPage, EnteringTakesTheIntervalOfTheSelectedRegister) {
  macro_test::LoadRegister(root_, 3, OneTextEvents({"put R#1\n"}), 1500);
  macro_test::LoadRegister(root_, 8, OneTextEvents({"put S#1\n"}), 800);
  ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
  constexpr int32_t kExecRecall = 2, kExecEdit = 3;
  const auto touch_register = [this](int32_t reg) {
    List_SetTopRow(1, reg - 1);
    Touch(110, macro_test::RowY(98, 0));
  };
  touch_register(3);
  TouchButton(kExecRecall);
  ASSERT_EQ(MenuMacroState.run_interval, 1500);
  touch_register(8);
  TouchButton(kExecEdit);
  Pass();
  ASSERT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
  EXPECT_EQ(MenuMacroState.current_register, 8);
  EXPECT_EQ(MenuMacroState.run_interval, 800);
  ASSERT_NE(page_test::KnobWithId(5), nullptr);
  EXPECT_DOUBLE_EQ(page_test::KnobWithId(5)->value, 0.8);
  TouchButton(kStore);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  TypeNumber("8");
  EXPECT_EQ(MenuMacroEditorOn, 0);
  EXPECT_EQ(MenuMacroInterval[7], 800);
  EXPECT_EQ(ReadFile(root_.At(macro_test::SavedPath(8))),
            macro_test::FileText(8, "MMCR8", OneTextEvents({"put S#1\n"}), 800));
}

// Recording through the running program: touches counted by the main loop, on another page.
class EditorRecording : public home_test::ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    Page_InstallTable(macro_test::Pages());
    Show(MENU_MACRO_EXEC_PAGE);
    MenuMacroState.selected_register = 5;
    RequestedPageId = MENU_MACRO_EDITOR_REQUEST;
    Pass(4);
    ASSERT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
    Show(macro_test::kCommandPage);
  }
  void TouchCommandKey() { Touch(120, 280); }
};

TEST_F(EditorRecording, AutoInsertMakesATouchOnAnotherPageAnEvent) {
  TouchCommandKey();
  EXPECT_EQ(WorkEvents(), (Events{{"put A@B#1\n"}}));
  TouchCommandKey();
  EXPECT_EQ(WorkEvents(), (Events{{"put A@B#1\n"}, {"put A@B#1\n"}}));
  // The editor stays on off its page and the frame shows its key.
  EXPECT_EQ(MenuMacroEditorOn, 1);
  EXPECT_TRUE(home_test::LooksLike(508, 6, 797, 63, [] {
    Fill_Rect(508, 6, 574, 63, 0x45425B);
    Blit_Surface(513, 6, Graphics_Image(IMG_KF_off_short_l));
    Draw_Text(523, 16, "Menu\nMacro\nEdit", 3, 0xFFFFFF);
    MenuMacro_StatusText();
  }));
  RequestedPageId = MENU_MACRO_EDITOR_PAGE;
  Pass(4);
  ASSERT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
  EXPECT_EQ((std::vector<std::string>{Cell(1, 0, 0), Cell(1, 1, 0), Cell(1, 2, 0)}),
            (std::vector<std::string>{"   1", "  1", "A@B#1\n"}));
  EXPECT_EQ(Cell(1, 1, 1), "  2");
}

TEST_F(EditorRecording, InInsertAfterModeTheActionWaitsInList2) {
  MenuMacroAutoInsert = 0;
  TouchCommandKey();
  EXPECT_TRUE(WorkEvents().empty());
  RequestedPageId = MENU_MACRO_EDITOR_PAGE;
  Pass(4);
  ASSERT_EQ(CurrentPageId, MENU_MACRO_EDITOR_PAGE);
  EXPECT_EQ(Cell(2, 0, 0), "A@B#1\n");
  EXPECT_EQ(List_GetRowCount(1), 0);
  const Button* after = page_test::ButtonOf(kAfter);
  ASSERT_NE(after, nullptr);
  Touch(after->x0 + 10, after->y0 + 10);
  EXPECT_EQ(WorkEvents(), (Events{{"put A@B#1\n"}}));
  Pass(3);
  EXPECT_EQ(Cell(1, 2, 0), "A@B#1\n");
}

}  // namespace
