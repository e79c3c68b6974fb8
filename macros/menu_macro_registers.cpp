// Operations on whole menu-macro registers for the register pages, the File pages, the favourites
// and Initialize: names, the info snapshot, selection, lock, copy, rename, delete and clearing.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/frame.h"
#include "core/log.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "macros/menu_macro.h"

namespace {

constexpr int32_t kLogCategory = 28;
constexpr int32_t kNameLength = MENU_MACRO_NAME_SIZE - 1;
constexpr size_t kRenameTextSize = 32;  // the keyboard's answer is taken up to 31 characters
constexpr intptr_t kQuestionIcon = 1;
constexpr const char kDeleteQuestion[] =
    "This operation will cause the data to be\ndeleted in the register.\n\nContinue?";

MenuMacroEngineState& S = MenuMacroState;

bool ValidRegister(int32_t reg) { return reg >= 1 && reg <= MENU_MACRO_REGISTERS; }
MenuMacroRegister& Register(int32_t reg) { return MenuMacroRegisters[reg - 1]; }
bool Locked(const MenuMacroRegister& r) { return r.lock == 1; }

void DefaultName(char* name, int32_t reg) {
  std::snprintf(name, MENU_MACRO_NAME_SIZE, "MMCR%0d", static_cast<int>(reg));
}

// Name "MMCR<n>", no commands, unlocked, no events; intervals and the editor stay.
void ClearRegister(int32_t reg) {
  MenuMacroRegister& r = Register(reg);
  DefaultName(r.name, reg);
  r.command_count = 0;
  r.lock = 0;
  MenuMacro_FreeEvents(&r.events);
}

// The last register of a range from `first` over `count` registers, kept inside 1..99.
int32_t RangeEnd(int32_t first, int32_t count) {
  return std::min(MENU_MACRO_REGISTERS, first + std::max(count, 1) - 1);
}

int32_t RenameAnswer(intptr_t text) {
  MenuMacro_RenameDone(reinterpret_cast<const char*>(text));
  return 0;
}

int32_t DeleteYes(intptr_t) { return MenuMacro_DeleteConfirmed(); }

}  // namespace

int32_t MenuMacro_IsEmpty(int32_t reg) {
  return ValidRegister(reg) && Register(reg).events ? 0 : 1;
}

int32_t MenuMacro_GetName(int32_t reg, char* out, size_t size) {
  if (!out || size == 0) return 0;
  if (ValidRegister(reg) && Register(reg).name[0]) SafeStrCopy(out, Register(reg).name, size);
  else std::snprintf(out, size, "MMCR%0d", static_cast<int>(reg));
  return 0;
}

int32_t MenuMacro_InitNames() {
  for (int32_t reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg) {
    MenuMacroRegister& r = Register(reg);
    // A register with events keeps them when it only lacks a name (a file whose header line was
    // refused loads that way): dropping them would lose the register.
    if (!r.events) ClearRegister(reg);
    else if (!r.name[0]) DefaultName(r.name, reg);
  }
  return 0;
}

int32_t MenuMacro_CopyInfo() {
  for (int32_t reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg) {
    const MenuMacroRegister& r = Register(reg);
    MenuMacroInfoEntry& e = MenuMacroInfo[reg - 1];
    e.command_count = r.command_count;
    SafeStrCopy(e.name, r.name, sizeof e.name);
    e.lock = r.lock;
    e.empty = r.events ? 0 : 1;
  }
  return 0;
}

int32_t MenuMacro_IsCurrent(int32_t reg) { return ValidRegister(reg) && reg == S.current_register ? 1 : 0; }

// Callers pass 0..98; anything else reads as unlocked rather than past the table.
uint8_t MenuMacro_IsLocked(int32_t index) {
  return ValidRegister(index + 1) ? Register(index + 1).lock : 0;
}

int32_t MenuMacro_SelectRegister(int32_t reg) {
  S.selected_register = ValidRegister(reg) ? reg : 1;
  return 0;
}

int32_t MenuMacro_Rename(int32_t index) {
  MenuMacro_SelectRegister(index + 1);
  const MenuMacroRegister& r = Register(S.selected_register);
  if (!r.events || Locked(r)) return 0;
  char name[MENU_MACRO_NAME_SIZE];
  MenuMacro_GetName(S.selected_register, name, sizeof name);
  Box_Open(BOX_KEYBOARD, "Name", BoxArg(name), BoxArg(RenameAnswer), kNameLength, 0);
  return 0;
}

void MenuMacro_RenameDone(const char* text) {
  if (!text || !ValidRegister(S.selected_register)) return;
  MenuMacroRegister& r = Register(S.selected_register);
  if (!r.events || Locked(r)) return;
  char name[kRenameTextSize];
  SafeStrCopy(name, text, sizeof name);
  if (!Name_SanitizeKeepPipe(name)) return;
  SafeStrCopy(r.name, name, sizeof r.name);
  MenuMacro_Save(S.selected_register - 1);
  MenuMacroPages_Refresh();
}

int32_t MenuMacro_ConfirmDelete(int32_t index, int32_t count) {
  MenuMacro_SelectRegister(index + 1);
  S.range_count = std::clamp(count, 1, MENU_MACRO_REGISTERS);
  Box_Open(BOX_QUESTION, "Menu Macro Delete", kQuestionIcon, BoxArg(kDeleteQuestion), BoxArg(DeleteYes), 0);
  return 0;
}

int32_t MenuMacro_DeleteConfirmed() {
  MenuMacro_DeleteRange();
  MenuMacroPages_Refresh();
  if (MenuMacroEditorOn) Frame_RefreshMacroKey();
  return 0;
}

int32_t MenuMacro_DeleteRange() {
  if (!ValidRegister(S.selected_register)) return 0;
  const int32_t last = RangeEnd(S.selected_register, S.range_count);
  for (int32_t reg = S.selected_register; reg <= last; ++reg) {
    const MenuMacroRegister& r = Register(reg);
    if (!r.events || Locked(r)) continue;
    ClearRegister(reg);
    MenuMacro_RemoveSaved(reg - 1);
  }
  return 0;
}

void MenuMacro_ClearAll() {
  for (int32_t reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg)
    if (Register(reg).events) ClearRegister(reg);
  MenuMacro_FreeEvents(&S.work_list);
  // An open editor stays on with an empty working list; its cursor and current command go back to
  // those of an empty list, past which they would otherwise point.
  S.cursor = 0;
  S.current_command = 1;
  Log(5, kLogCategory, "MenuMacro: all registers cleared");
  MenuMacro_RemoveSavedFolder();
}

int32_t MenuMacro_DeleteAll() {
  // Every register ends unnamed and every saved file goes, so nothing comes back at the next start.
  for (int32_t reg = 1; reg <= MENU_MACRO_REGISTERS; ++reg) {
    ClearRegister(reg);
    MenuMacro_RemoveSaved(reg - 1);
  }
  return 0;
}

int32_t MenuMacro_ToggleLockRange() {
  if (!ValidRegister(S.selected_register)) return 0;
  const uint8_t lock = Locked(Register(S.selected_register)) ? 0 : 1;
  const int32_t last = RangeEnd(S.selected_register, S.range_count);
  for (int32_t reg = S.selected_register; reg <= last; ++reg)
    if (Register(reg).events) Register(reg).lock = lock;
  for (int32_t reg = S.selected_register; reg <= last; ++reg) MenuMacro_Save(reg - 1);
  return 0;
}

int32_t MenuMacro_CopyRange() {
  const int32_t s = S.copy_source, t = S.copy_target;
  if (!ValidRegister(s) || !ValidRegister(t) || s == t) return 0;
  // Neither range may pass register 99.
  const int32_t k = std::min({std::max(S.range_count, 1), MENU_MACRO_REGISTERS - s + 1, MENU_MACRO_REGISTERS - t + 1});
  // From the end of an overlapping range first, so that no source is overwritten before it is copied.
  for (int32_t j = 0; j < k; ++j) {
    const int32_t step = t < s ? j : k - 1 - j;
    MenuMacro_CopyRegister(S.without_name, s + step, t + step);
  }
  if (MenuMacroEditorOn) Frame_RefreshMacroKey();
  return 0;
}

int32_t MenuMacro_CopyRegister(int32_t without_name, int32_t source, int32_t target) {
  if (!ValidRegister(source) || !ValidRegister(target)) return -1;
  const MenuMacroRegister& from = Register(source);
  MenuMacroRegister& to = Register(target);
  if (!from.events || Locked(to)) return -1;
  if (source == target) return 0;
  MenuMacroEvent* events = nullptr;
  if (MenuMacro_CopyList(from.events, &events) != 0) return -1;
  if (!without_name) SafeStrCopy(to.name, from.name, sizeof to.name);
  else if (!to.name[0] || !to.events) DefaultName(to.name, target);
  to.command_count = from.command_count;
  to.lock = from.lock;
  MenuMacro_FreeEvents(&to.events);
  to.events = events;
  return 0;
}
