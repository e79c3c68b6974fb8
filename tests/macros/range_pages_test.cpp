// The menu-macro Lock, Copy, Delete and Rename pages and the Options page: ranges kept inside the
// registers, the ALL key, the lock state and the edit key, copies with and without the question,
// the Copy key's limit and the files written on leaving, delete and rename through their boxes,
// and the options as the recorder and the player follow them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/list.h"
#include "kit/boxes.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "tests/pages/page_harness.h"
#include "tests/support/macro_files.h"
#include "tests/support/macro_pages.h"

namespace {

using macro_test::OneTextEvents;
using page_test::Handled;
using Events = std::vector<std::vector<std::string>>;

// The ids hold within a page. On the Options page the same 49 and 54 press Pause Auto Insert and
// Event Wait, so the name kOperation fits the Lock, Copy, Delete and Rename pages.
constexpr int32_t kOperation = 49, kEdit = 54;
constexpr int32_t kBoxYes = 16;

bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
// Registers count from 1 and the array from 0, so register 20 is read from MenuMacroRegisters[19].
Events EventsOf(int32_t reg) { return macro_test::Texts(MenuMacroRegisters[reg - 1].events); }

// Runs the page harness with the macro pages as its page table. The base tear-down runs while that
// table is still installed; the table is taken out last, so it does not carry over into a later
// test.
class RangePages : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    Page_InstallTable(macro_test::Pages());
  }
  void TearDown() override {
    PageTest::TearDown();
    Page_InstallTable(nullptr);
  }
  // The event's text carries the register's number, so after a copy it tells the source: "put R#1"
  // found in register 20 came from register 1.
  void Fill(int32_t reg, int32_t lock = 0) {
    macro_test::LoadRegister(root_, reg, OneTextEvents({"put R#" + std::to_string(reg) + "\n"}), 500, "", lock);
  }
  // Knob 1 picks the register or the copy source, knob 2 the copy target and knob 3 the length of
  // the range. The Tick lets the page follow the new value before a test looks at its lists and
  // keys.
  void Knob(int32_t knob, int32_t value) {
    DispatchMessage(LMSG_KNOBVAR, knob, value, 1, 0);
    Tick();
  }
  // The rows list 1 marks, 1-based as registers.
  static std::vector<int32_t> Marked(int32_t list) {
    std::vector<int32_t> rows;
    // Goes over all 99 rows, so a mark outside the expected range fails the comparison as well as
    // a missing one.
    for (int32_t row = 0; row < MENU_MACRO_REGISTERS; ++row)
      if (List_IsRowSelected(list, row) == 1) rows.push_back(row + 1);
    return rows;
  }
  // The tests take an empty text to mean that the register's file has not been written yet.
  std::string Saved(int32_t reg) const { return ReadFile(root_.At(macro_test::SavedPath(reg))); }
};

TEST_F(RangePages, LockKeepsTheRangeInsideTheRegistersAndTheAllKeyTakesThemAll) {
  MenuMacroState.selected_register = 97;
  ASSERT_EQ(Show(MENU_MACRO_LOCK_PAGE), MENU_MACRO_LOCK_PAGE);
  EXPECT_EQ(Marked(1), std::vector<int32_t>{97});
  // Five registers from 97 would end at 101, so the start moves back to 99 - 5 + 1 = 95 and the
  // count stays 5.
  Knob(3, 5);
  EXPECT_EQ(MenuMacroState.selected_register, 95);
  EXPECT_EQ(Marked(1), (std::vector<int32_t>{95, 96, 97, 98, 99}));
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);  // the list's ALL key
  Tick();
  EXPECT_EQ(MenuMacroState.range_count, 99);
  EXPECT_EQ(MenuMacroState.selected_register, 1);
  EXPECT_EQ(Marked(1).size(), 99u);
  EXPECT_EQ(List_IsAll(1), 1);
  // The ALL key is a toggle. The second press falls back to one register, and the start stays at
  // 1, where the first press put it, not at the earlier 95.
  DispatchMessage(LMSG_LISTFLASH, 1, 0, 0, 0);
  Tick();
  EXPECT_EQ(MenuMacroState.range_count, 1);
  EXPECT_EQ(Marked(1), std::vector<int32_t>{1});
  // The four-cell list shows the marks and intervals.
  EXPECT_STREQ(List_GetCell(1, 2, 0), "E");
  // Register 1 was never filled and still shows an interval. The space after the number is part of
  // the cell's text.
  EXPECT_STREQ(List_GetCell(1, 3, 0), "0.5 ");
}

TEST_F(RangePages, LockPostsTheLockStateAndTogglesTheRange) {
  Fill(3, 1);
  Fill(4);
  Fill(5);
  MenuMacroState.selected_register = 4;
  ASSERT_EQ(Show(MENU_MACRO_LOCK_PAGE), MENU_MACRO_LOCK_PAGE);
  // The state posted on entry is that of the selected register: 4 is open and gives false, 3 is
  // locked and gives true further down.
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Register@Lock@Lock#false"));
  // Drops the lines of the first entry, so the next check sees what the second entry posts.
  Handled().clear();
  MenuMacroState.selected_register = 3;
  ASSERT_EQ(Show(MENU_MACRO_LOCK_PAGE), MENU_MACRO_LOCK_PAGE);
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Register@Lock@Lock#true"));
  EXPECT_STREQ(List_GetCell(1, 2, 2), "L");
  // From an unlocked register the key locks the range and saves it.
  Knob(1, 4);
  // The range is now registers 4 and 5, which are indexes 3 and 4 of the array below.
  Knob(3, 2);
  TouchButton(kOperation);
  EXPECT_EQ(MenuMacroRegisters[3].lock, 1);
  EXPECT_EQ(MenuMacroRegisters[4].lock, 1);
  // The first figure after the name is the lock, here 1. Pressing the key writes the file at once,
  // without leaving the page.
  EXPECT_NE(Saved(5).find("Header:MMCR5,1,1"), std::string::npos);
  EXPECT_STREQ(List_GetCell(1, 2, 4), "L");
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Register@Lock@Lock#true"));
}

TEST_F(RangePages, WhileTheEditorIsOnTheEditKeyIsForTheCurrentRegisterOnly) {
  for (uint32_t page : {MENU_MACRO_LOCK_PAGE, MENU_MACRO_DELETE_PAGE, MENU_MACRO_RENAME_PAGE}) {
    MenuMacroEditorOn = 0;
    // The globals are set before Show, so the state of the edit key on entry is checked first and
    // its change by the knob afterwards.
    MenuMacroState.selected_register = 8;
    ASSERT_EQ(Show(page), page);
    EXPECT_FALSE(Greyed(kEdit)) << std::hex << page;
    MenuMacroEditorOn = 1;
    MenuMacroState.current_register = 8;
    ASSERT_EQ(Show(page), page);
    EXPECT_FALSE(Greyed(kEdit)) << std::hex << page;
    // The editor holds register 8. Moving the selection to 9 greys the key without a new Show, so
    // the page has to check it again when the knob turns.
    Knob(1, 9);
    EXPECT_TRUE(Greyed(kEdit)) << std::hex << page;
  }
}

// The edit key of each one-list page opens the editor on the selected register.
TEST_F(RangePages, TheEditKeyOfEachPageOpensTheEditor) {
  Fill(8);
  for (uint32_t page : {MENU_MACRO_LOCK_PAGE, MENU_MACRO_DELETE_PAGE, MENU_MACRO_RENAME_PAGE}) {
    // The press on the page before left the editor on. It is cleared here so that the check for 1
    // below speaks for this page's key.
    MenuMacroEditorOn = 0;
    MenuMacroState.selected_register = 8;
    ASSERT_EQ(Show(page), page);
    TouchButton(kEdit);
    // The press leaves a request and the page changes in the following Pass. The id requested and
    // the id of the page then shown differ in one digit, so they are checked apart.
    EXPECT_EQ(RequestedPageId, 0x71440102u) << std::hex << page;
    Pass();
    EXPECT_EQ(CurrentPageId, 0x71440002u) << std::hex << page;
    EXPECT_EQ(MenuMacroEditorOn, 1) << std::hex << page;
    EXPECT_EQ(MenuMacroState.current_register, 8) << std::hex << page;
  }
  // The flag is a global that the last press left at 1.
  MenuMacroEditorOn = 0;
}

TEST_F(RangePages, CopyOntoEmptyTargetsRunsAtOnceElseAsksFirst) {
  Fill(1);
  Fill(2);
  Fill(11);
  ASSERT_EQ(Show(MENU_MACRO_COPY_PAGE), MENU_MACRO_COPY_PAGE);
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Register@Copy@W/o Name#false"));
  Knob(1, 1);
  Knob(2, 20);
  // The count of 2 serves both ranges: 1 and 2 are the source, 20 and 21 the target.
  Knob(3, 2);
  EXPECT_EQ(Marked(1), (std::vector<int32_t>{1, 2}));
  EXPECT_EQ(Marked(2), (std::vector<int32_t>{20, 21}));
  TouchButton(kOperation);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(EventsOf(20), (Events{{"put R#1\n"}}));
  EXPECT_EQ(EventsOf(21), (Events{{"put R#2\n"}}));
  EXPECT_STREQ(List_GetCell(2, 2, 19), " ");
  // Onto a range that holds events the question comes first.
  Knob(2, 10);
  // The target is now 10 and 11. Register 10 is empty and 11 is not; one register with events is
  // enough to bring up the question.
  TouchButton(kOperation);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Menu Macro Copy");
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause the data to be\noverwritten in the register.\n\nContinue?");
  // While the box is open nothing has been copied yet, so a refusal would have nothing to undo.
  EXPECT_EQ(EventsOf(11), (Events{{"put R#11\n"}}));
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(EventsOf(10), (Events{{"put R#1\n"}}));
  EXPECT_EQ(EventsOf(11), (Events{{"put R#2\n"}}));
  // The copies are written when the page is left.
  EXPECT_EQ(Saved(20), "");
  // Showing another page is what leaves the Copy page and writes the files.
  ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
  EXPECT_NE(Saved(20).find("Event:put R#1"), std::string::npos);
  EXPECT_NE(Saved(11).find("Event:put R#2"), std::string::npos);
}

// Leaving the Copy page writes every register, the first and the last among them.
TEST_F(RangePages, LeavingTheCopyPageWritesEveryRegister) {
  Fill(50);
  Fill(51);
  ASSERT_EQ(Show(MENU_MACRO_COPY_PAGE), MENU_MACRO_COPY_PAGE);
  // The first copy fills registers 1 and 2 from 50 and 51, the second fills 99 from 51, so both
  // ends of the register range are reached.
  struct {
    int32_t source, target, count;
  } const copies[] = {{50, 1, 2}, {51, 99, 1}};
  for (const auto& c : copies) {
    // The count is set before the target. With the count of 2 from the first copy still in force,
    // a target of 99 would be moved back to 98.
    Knob(3, c.count);
    Knob(1, c.source);
    Knob(2, c.target);
    TouchButton(kOperation);
    ASSERT_EQ(Box_GetOpenKind(), 0) << c.target;
  }
  EXPECT_EQ(EventsOf(99), (Events{{"put R#51\n"}}));
  for (int32_t reg : {1, 2, 99}) EXPECT_EQ(Saved(reg), "") << reg;
  ASSERT_EQ(Show(MENU_MACRO_EXEC_PAGE), MENU_MACRO_EXEC_PAGE);
  // Without Name is off, so the copy also carries its source's name: the file of register 1 is
  // headed MMCR50.
  EXPECT_EQ(Saved(1), macro_test::FileText(1, "MMCR50", OneTextEvents({"put R#50\n"})));
  EXPECT_EQ(Saved(2), macro_test::FileText(2, "MMCR51", OneTextEvents({"put R#51\n"})));
  EXPECT_EQ(Saved(99), macro_test::FileText(99, "MMCR51", OneTextEvents({"put R#51\n"})));
}

TEST_F(RangePages, TheCopyKeyGreysWhenTheTotalWouldReachTenThousand) {
  Fill(1);
  Fill(2);
  // The counts are set by hand to 9999 in total, since the limit goes by command_count and not by
  // the one event that Fill loads.
  MenuMacroRegisters[0].command_count = 5000;
  MenuMacroRegisters[1].command_count = 4999;
  ASSERT_EQ(Show(MENU_MACRO_COPY_PAGE), MENU_MACRO_COPY_PAGE);
  Knob(1, 1);
  Knob(2, 3);
  EXPECT_TRUE(Greyed(kOperation));  // 9999 + 5000
  Knob(1, 2);
  // A target's own commands leave the total before the source's are added: 9999 - 5000 + 4999 =
  // 9998.
  Knob(2, 1);
  EXPECT_FALSE(Greyed(kOperation));  // register 1 counted as register 2: 9998
  Knob(1, 1);
  // The other way round gives 9999 - 4999 + 5000 = 10000, and reaching the limit exactly already
  // greys the key.
  Knob(2, 2);
  EXPECT_TRUE(Greyed(kOperation));  // 10000
  // The ranges stay inside the registers too.
  Knob(3, 5);
  // The target obeys the same rule as a single range: five registers from 98 would end at 102, so
  // it moves back to 95.
  Knob(2, 98);
  EXPECT_EQ(MenuMacroState.copy_target, 95);
}

TEST_F(RangePages, DeleteAsksAndClearsTheUnlockedRegistersOfTheRange) {
  Fill(6);
  Fill(7, 1);
  Fill(8);
  // Selection and count are set before Show; the page marks the range it finds in the state.
  MenuMacroState.selected_register = 6;
  MenuMacroState.range_count = 3;
  ASSERT_EQ(Show(MENU_MACRO_DELETE_PAGE), MENU_MACRO_DELETE_PAGE);
  EXPECT_EQ(Marked(1), (std::vector<int32_t>{6, 7, 8}));
  TouchButton(kOperation);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Menu Macro Delete");
  TouchBoxKey(kBoxYes);
  EXPECT_TRUE(EventsOf(6).empty());
  // The locked register lies in the middle of the range and is passed over, while the one after it
  // is still cleared.
  EXPECT_EQ(EventsOf(7), (Events{{"put R#7\n"}}));
  EXPECT_TRUE(EventsOf(8).empty());
  EXPECT_FALSE(FileExists(root_.At(macro_test::SavedPath(6))));
  EXPECT_STREQ(List_GetCell(1, 2, 5), "E");
  EXPECT_STREQ(List_GetCell(1, 2, 6), "L");
}

TEST_F(RangePages, RenameOpensTheKeyboardOnlyForAnUnlockedRegisterWithEvents) {
  Fill(6);
  Fill(7, 1);
  MenuMacroState.selected_register = 5;
  ASSERT_EQ(Show(MENU_MACRO_RENAME_PAGE), MENU_MACRO_RENAME_PAGE);
  // Register 5 is empty and 7 is locked; the press has no effect for either.
  for (int32_t reg : {5, 7}) {
    Knob(1, reg);
    TouchButton(kOperation);
    EXPECT_EQ(Box_GetOpenKind(), 0) << reg;
  }
  Knob(1, 6);
  TouchButton(kOperation);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  // The answer's space is stored as an underscore, and "TAKE 1" fits the limit of 8.
  AnswerKeyboard("TAKE 1");
  Tick();
  EXPECT_STREQ(MenuMacroRegisters[5].name, "TAKE_1");
  EXPECT_STREQ(List_GetCell(1, 1, 5), "TAKE_1");
  // A rename is saved at once, unlike a copy, which waits until the page is left.
  EXPECT_NE(Saved(6).find("Header:TAKE_1,"), std::string::npos);
}

TEST_F(RangePages, OptionsPostTheirStateAndTakeEffectAtOnce) {
  ASSERT_EQ(Show(MENU_MACRO_OPTIONS_PAGE), MENU_MACRO_OPTIONS_PAGE);
  for (const char* line : {"LOCAL@Menu Macro@Reg@Pause Auto Insert#false", "LOCAL@Menu Macro@Reg@Recycle#false",
                           "LOCAL@Menu Macro@Reg@Pause Time#false", "LOCAL@Menu Macro@Reg@Event#0"})
    EXPECT_TRUE(page_test::Has(Handled(), line)) << line;
  // Recycle twice is off again: a playback's commands are not recorded.
  TouchButton(50);
  EXPECT_EQ(MenuMacroState.recycle, 1);
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Reg@Recycle#true"));
  TouchButton(50);
  EXPECT_EQ(MenuMacroState.recycle, 0);
  TouchButton(49);
  EXPECT_EQ(MenuMacroState.pause_auto_insert, 1);
  // Keys 53 and 52 are a pair: 53 counts all and posts Event#1, 52 counts the current one.
  TouchButton(53);
  EXPECT_EQ(MenuMacroState.event_counter, MENU_MACRO_COUNT_ALL);
  EXPECT_TRUE(page_test::Has(Handled(), "LOCAL@Menu Macro@Reg@Event#1"));
  TouchButton(52);
  EXPECT_EQ(MenuMacroState.event_counter, MENU_MACRO_COUNT_CURRENT);
  // Back to counting all, so that entering again at the end has a value other than the first one
  // to show.
  TouchButton(53);
  // Event Wait: events without pauses wait the knob's pause time.
  TouchButton(kEdit);
  EXPECT_EQ(MenuMacroState.pause_time_wait, 1);
  double seconds = 1.5;
  // The message arguments are integers, so the double travels as a pointer; seconds must live
  // until the dispatch returns.
  DispatchMessage(LMSG_KNOBFVAR, 4, reinterpret_cast<intptr_t>(&seconds), 1, 0);
  EXPECT_DOUBLE_EQ(MenuMacroState.pause_time, 1.5);
  macro_test::LoadRegister(root_, 3, OneTextEvents({"put P#1\n", "put P#2\n"}), 500);
  // Recycle is off here. The count is kept to show later that playback added nothing to the
  // pending event.
  const uint16_t pending = MenuMacroPending.count;
  ASSERT_EQ(MenuMacro_Run(3), 0);
  // Takes out the lines sent so far, so the next Sent() holds those of the playback.
  Sent();
  Tick(10);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put P#1"});
  // The wait is the knob's 1.5 seconds in milliseconds, in place of the 500 the register was
  // loaded with; the second event is still to come.
  EXPECT_EQ(MenuMacroState.wait, 1500u);
  EXPECT_EQ(MenuMacroPending.count, pending);
  // Entering again shows the options as set.
  Handled().clear();
  ASSERT_EQ(Show(MENU_MACRO_OPTIONS_PAGE), MENU_MACRO_OPTIONS_PAGE);
  for (const char* line : {"LOCAL@Menu Macro@Reg@Pause Auto Insert#true", "LOCAL@Menu Macro@Reg@Recycle#false",
                           "LOCAL@Menu Macro@Reg@Pause Time#true", "LOCAL@Menu Macro@Reg@Event#1"})
    EXPECT_TRUE(page_test::Has(Handled(), line)) << line;
  EXPECT_DOUBLE_EQ(page_test::KnobWithId(4)->value, 1.5);
}

}  // namespace
