// Operations on whole menu-macro registers: names and selection, lock and copy over ranges, rename
// and delete through their boxes in the running program, and clearing every register.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/boxes.h"
#include "macros/menu_macro.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/macro_files.h"

namespace {

using Events = std::vector<std::vector<std::string>>;
using macro_test::SavedPath;

// Register reg with one event whose text names it.
void Fill(const TempRoot& root, int reg, const std::string& name = "", int lock = 0) {
  macro_test::LoadRegister(root, reg, macro_test::OneTextEvents({"put R#" + std::to_string(reg) + "\n"}), 500, name,
                           lock);
}
Events EventsOf(int reg) { return macro_test::Texts(MenuMacroRegisters[reg - 1].events); }
// What register reg held at first. Comparing EventsOf(4) with Of(3) asks whether register 4 now
// holds the copy of register 3.
Events Of(int reg) { return Events{{"put R#" + std::to_string(reg) + "\n"}}; }

// Works on the registers and a temporary root alone, with no page or program running.
class RegisterOps : public ::testing::Test {
 protected:
  std::string Saved(int reg) const { return ReadFile(root_.At(SavedPath(reg))); }
  TempRoot root_;
};

TEST_F(RegisterOps, NamesAndSelection) {
  char name[16];
  MenuMacro_GetName(5, name, sizeof name);
  EXPECT_STREQ(name, "MMCR5");
  Fill(root_, 6, "Six");
  MenuMacro_GetName(6, name, sizeof name);
  EXPECT_STREQ(name, "Six");
  // A number outside 1 to 99 selects register 1 instead of the nearest one: 100 gives 1 and not
  // 99.
  for (const auto& c : std::vector<std::pair<int32_t, int32_t>>{{0, 1}, {42, 42}, {100, 1}, {-3, 1}}) {
    MenuMacro_SelectRegister(c.first);
    EXPECT_EQ(MenuMacroState.selected_register, c.second) << c.first;
  }
  // The current register is kept apart from the selected one, which the loop above left at 1.
  MenuMacroState.current_register = 6;
  EXPECT_EQ(MenuMacro_IsCurrent(6), 1);
  EXPECT_EQ(MenuMacro_IsCurrent(5), 0);
  EXPECT_EQ(MenuMacro_IsEmpty(5), 1);
  EXPECT_EQ(MenuMacro_IsEmpty(6), 0);
  // 0 is no register and counts as empty.
  EXPECT_EQ(MenuMacro_IsEmpty(0), 1);
}

TEST_F(RegisterOps, InitNamesAndTheInfoSnapshot) {
  Fill(root_, 2, "Two", 1);
  MenuMacroRegisters[3].name[0] = 'X';  // an empty register with a name
  // Index 3 is register 4. It has a name and a count but no events, and InitNames must reset both.
  MenuMacroRegisters[3].command_count = 4;
  Fill(root_, 5);
  MenuMacroRegisters[4].name[0] = '\0';  // events without a name keep their events
  MenuMacro_InitNames();
  // Taken after InitNames, so the snapshot has the default names MMCR4 and MMCR5 and not the state
  // before them.
  MenuMacro_CopyInfo();
  EXPECT_STREQ(MenuMacroInfo[1].name, "Two");
  EXPECT_EQ(MenuMacroInfo[1].lock, 1);
  EXPECT_EQ(MenuMacroInfo[1].empty, 0);
  EXPECT_EQ(MenuMacroInfo[1].command_count, 1u);
  EXPECT_STREQ(MenuMacroInfo[3].name, "MMCR4");
  EXPECT_EQ(MenuMacroInfo[3].command_count, 0u);
  EXPECT_EQ(MenuMacroInfo[3].empty, 1);
  EXPECT_STREQ(MenuMacroInfo[4].name, "MMCR5");
  EXPECT_EQ(EventsOf(5), Of(5));
}

TEST_F(RegisterOps, LockTogglesTheRangeByItsFirstRegister) {
  Fill(root_, 3);
  Fill(root_, 4, "", 1);
  Fill(root_, 6);
  MenuMacro_SelectRegister(3);
  MenuMacroState.range_count = 3;  // 3..5, register 5 empty
  // The first register, 3, is open, so the range is locked. Register 4 was locked already and
  // stays so; it is not flipped by itself.
  MenuMacro_ToggleLockRange();
  // MenuMacro_IsLocked takes an index from 0, so 2 is register 3. MenuMacro_IsEmpty takes the
  // number from 1.
  EXPECT_EQ(MenuMacro_IsLocked(2), 1);
  EXPECT_EQ(MenuMacro_IsLocked(3), 1);
  EXPECT_EQ(MenuMacro_IsLocked(4), 0);
  EXPECT_EQ(MenuMacro_IsLocked(5), 0);  // register 6, past the range
  EXPECT_NE(Saved(3).find("Header:MMCR3,1,1\n"), std::string::npos);
  // An empty register is neither locked nor given a file.
  EXPECT_FALSE(FileExists(root_.At(SavedPath(5))));
  // Register 3 is locked now, so the same call opens the range.
  MenuMacro_ToggleLockRange();
  EXPECT_EQ(MenuMacro_IsLocked(2), 0);
  EXPECT_EQ(MenuMacro_IsLocked(3), 0);
  EXPECT_NE(Saved(4).find("Header:MMCR4,0,1\n"), std::string::npos);
}

TEST_F(RegisterOps, CopyOverlappingRangesFromTheEnd) {
  for (int reg = 1; reg <= 3; ++reg) Fill(root_, reg, "N" + std::to_string(reg));
  MenuMacroState.copy_source = 1;
  MenuMacroState.copy_target = 2;
  MenuMacroState.range_count = 3;
  // Copying 1..3 onto 2..4 has to begin with 3 to 4. Beginning with 1 to 2 would overwrite
  // register 2 before it is read, and all three targets would end up with N1.
  MenuMacro_CopyRange();
  for (int reg = 2; reg <= 4; ++reg) {
    EXPECT_EQ(EventsOf(reg), Of(reg - 1)) << reg;
    EXPECT_EQ(std::string(MenuMacroRegisters[reg - 1].name), "N" + std::to_string(reg - 1)) << reg;
  }
  EXPECT_EQ(EventsOf(1), Of(1));
  // Backwards, onto a locked register and without names.
  Fill(root_, 10, "Keep");
  Fill(root_, 11, "Locked", 1);
  // Registers 2 to 4 now hold the first contents of 1 to 3, so 10 gets those of 1 and 12 those of
  // 3, while the locked 11 is left alone.
  MenuMacroState.copy_source = 2;
  MenuMacroState.copy_target = 10;
  MenuMacroState.range_count = 3;
  MenuMacroState.without_name = 1;
  MenuMacro_CopyRange();
  EXPECT_EQ(EventsOf(10), Of(1));
  EXPECT_STREQ(MenuMacroRegisters[9].name, "Keep");
  EXPECT_EQ(EventsOf(11), Of(11));
  EXPECT_STREQ(MenuMacroRegisters[10].name, "Locked");
  EXPECT_EQ(EventsOf(12), Of(3));
  // Without names the target's own name stays; register 12 had none and shows its default.
  EXPECT_STREQ(MenuMacroRegisters[11].name, "MMCR12");
  EXPECT_EQ(MenuMacro_CopyRegister(0, 20, 21), -1);  // an empty source
  // A copy onto itself succeeds and must not free the events it is about to read.
  EXPECT_EQ(MenuMacro_CopyRegister(0, 10, 10), 0);
  EXPECT_EQ(EventsOf(10), Of(1));
  // The target takes the source's command count and lock.
  Fill(root_, 30, "Src", 1);
  // A count that does not match the single event shows that the number is carried over and not
  // worked out again.
  MenuMacroRegisters[29].command_count = 7;
  EXPECT_EQ(MenuMacro_CopyRegister(0, 30, 31), 0);
  EXPECT_EQ(MenuMacro_IsLocked(30), 1);
  EXPECT_EQ(MenuMacroRegisters[30].command_count, 7);
}

TEST_F(RegisterOps, DeleteAllAndClearAllLeaveNothingForTheNextStart) {
  Fill(root_, 1, "One", 1);
  Fill(root_, 50);
  // A leftover file for a register that is empty in memory; deleting must go by all 99 files, not
  // by the filled registers.
  WriteFile(root_.At(SavedPath(60)), "stale");
  // The working list gets a copy of its own, so freeing register 50 leaves it whole.
  MenuMacroState.work_list = MenuMacro_CopyEvent(MenuMacroRegisters[49].events);
  MenuMacroState.event_count = 1;
  MenuMacro_DeleteAll();
  EXPECT_EQ(MenuMacroState.event_count, 1);  // freeing registers leaves the working list's count
  // DeleteAll leaves the working list alone, so the test frees it here.
  MenuMacro_FreeEvents(&MenuMacroState.work_list);
  for (int reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg) {
    EXPECT_EQ(std::string(MenuMacroRegisters[reg - 1].name), "MMCR" + std::to_string(reg));
    // Register 1 was locked; unlike deleting a range, this clears locked registers too.
    EXPECT_EQ(MenuMacroRegisters[reg - 1].lock, 0);
    EXPECT_EQ(MenuMacro_IsEmpty(reg), 1);
    EXPECT_FALSE(FileExists(root_.At(SavedPath(reg)))) << reg;
  }
  Fill(root_, 7, "Seven", 1);
  MenuMacroEditorOn = 1;
  MenuMacroState.event_count = 1;
  MenuMacroState.work_list = MenuMacro_CopyEvent(MenuMacroRegisters[6].events);
  MenuMacroState.cursor = 1;
  MenuMacroState.current_command = 1;
  // Goes further than DeleteAll: the working list is freed as well, and its count and cursor go to
  // 0 with it.
  MenuMacro_ClearAll();
  EXPECT_EQ(MenuMacro_IsEmpty(7), 1);
  EXPECT_EQ(MenuMacroState.work_list, nullptr);
  EXPECT_EQ(MenuMacroState.event_count, 0);
  EXPECT_EQ(MenuMacroState.cursor, 0);  // the editor points into no list
  EXPECT_EQ(MenuMacroState.current_command, 1);
  EXPECT_EQ(MenuMacroEditorOn, 1);  // an open editor stays on
  EXPECT_FALSE(FileExists(root_.At("/mnt/data/Menu_Macro_tmp")));
  // Loads every register from its file, as a new start would, to show that no file brings register
  // 7 back. The loop passes indexes from 0.
  for (int index = 0; index < MENU_MACRO_REGISTERS; ++index) MenuMacro_Load(index);
  EXPECT_EQ(MenuMacro_IsEmpty(7), 1);
}

// ---- Rename and delete through their boxes ----------------------------------------------------------

using RegisterBoxes = home_test::ProgramTest;
using page_test::BoxPixels;

TEST_F(RegisterBoxes, RenameTakesASanitisedName) {
  Start();
  Fill(root_, 4, "Old");
  Fill(root_, 6, "", 1);
  // MenuMacro_Rename takes an index from 0, so 4 means register 5.
  MenuMacro_Rename(4);  // register 5: empty
  EXPECT_EQ(Box_GetOpenKind(), 0);
  MenuMacro_Rename(5);  // register 6: locked
  EXPECT_EQ(Box_GetOpenKind(), 0);
  MenuMacro_Rename(3);
  Pass();
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  EXPECT_STREQ(BoxCurrent.entry, "Old");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  // The space and the dot both become underscores, and the register's file is rewritten with the
  // new name.
  AnswerKeyboard("a b.c");
  EXPECT_STREQ(MenuMacroRegisters[3].name, "a_b_c");
  EXPECT_NE(ReadFile(root_.At(SavedPath(4))).find("Header:a_b_c,0,1\n"), std::string::npos);
  MenuMacro_RenameDone("");  // an empty answer keeps the name
  EXPECT_STREQ(MenuMacroRegisters[3].name, "a_b_c");
  MenuMacro_RenameDone("..");  // the name goes into the register file, not into its path
  EXPECT_STREQ(MenuMacroRegisters[3].name, "__");
}

TEST_F(RegisterBoxes, DeleteAsksAndClearsTheUnlockedRegistersOfTheRange) {
  Start();
  Fill(root_, 2, "Two");
  Fill(root_, 3, "Three", 1);
  Fill(root_, 4, "Four");
  Fill(root_, 5, "Five");
  // The arguments are the first index, from 0, and the count: 1 and 3 mean registers 2 to 4.
  MenuMacro_ConfirmDelete(1, 3);  // 2..4
  Pass();
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Menu Macro Delete");
  // Kept to compare with a box opened by hand below, so that the text and layout of the question
  // are checked as drawn.
  const std::vector<RgbColor> shown = BoxPixels();
  // No closes the box and leaves the registers as they were.
  TouchBoxKey(32);  // No
  EXPECT_EQ(EventsOf(2), Of(2));
  Box_Open(BOX_QUESTION, "Menu Macro Delete", 1,
           BoxArg("This operation will cause the data to be\ndeleted in the register.\n\nContinue?"), 0, 0);
  Pass();
  EXPECT_TRUE(BoxPixels() == shown);
  // The box opened by hand has no part in deleting. It is closed so that the question can be asked
  // again and answered with Yes.
  Box_Close();
  MenuMacro_ConfirmDelete(1, 3);
  Pass();
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(MenuMacro_IsEmpty(2), 1);
  // A cleared register gets its default name back and loses its file, while the locked register 3
  // keeps both events and file.
  EXPECT_STREQ(MenuMacroRegisters[1].name, "MMCR2");
  EXPECT_FALSE(FileExists(root_.At(SavedPath(2))));
  EXPECT_EQ(EventsOf(3), Of(3));  // locked
  EXPECT_TRUE(FileExists(root_.At(SavedPath(3))));
  EXPECT_EQ(MenuMacro_IsEmpty(4), 1);
  EXPECT_FALSE(FileExists(root_.At(SavedPath(4))));
  EXPECT_EQ(EventsOf(5), Of(5));  // outside the range
}

}  // namespace
