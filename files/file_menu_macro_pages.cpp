// The MENUMACRO File@Single pages: the 99 registers of this program's menu macro engine, saved,
// loaded and copied as the engine's export files and as MMR files on the storage devices; on the
// Register device page B renames and deletes through the engine.
#include <cstring>

#include "components/button_ops.h"
#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/text.h"
#include "files/file_single.h"
#include "files/macro_file.h"
#include "macros/menu_macro.h"

namespace {

constexpr int32_t kCategory = 33;
constexpr int32_t kRename = 3, kDelete = 4, kEdit = 5;

int32_t Build(int32_t pane) {
  MenuMacro_CopyInfo();
  for (int32_t i = 0; i < MENU_MACRO_REGISTERS; ++i) {
    FileList_ApplyCell(pane, i, 0, 0, 0, MenuMacroInfo[i].name, !MenuMacroInfo[i].empty,
                       static_cast<uint32_t>(static_cast<int8_t>(MenuMacroInfo[i].lock)));
  }
  return 0;
}

int32_t CurrentRow() { return FileSinglePanes[FILE_PANE_C].first_row; }

int32_t RefreshKeys() {
  const int32_t r = CurrentRow();
  const FilePaneRow* row = FileSingle_CurrentRowC();
  const bool on_register = FilePaneState[FILE_PANE_C].device == FILE_DEVICE_REGISTER;
  const bool locked = on_register && r >= 0 && r < MENU_MACRO_REGISTERS && MenuMacro_IsLocked(r) != 0;
  const int32_t off = row && row->name[0] && !locked ? 0 : 1;
  BT_SetInhibit(kRename, off);
  BT_SetInhibit(kDelete, off);
  const bool edit_off = !on_register || (MenuMacroEditFlag && MenuMacro_IsCurrent(r + 1) != 1);
  BT_SetInhibit(kEdit, edit_off ? 1 : 0);
  return 0;
}

int32_t AfterEngine() {
  FileSingle_RefreshPane(FILE_PANE_C);
  FileSingleB_RefreshControls();
  RequestedPageId = CurrentPageId;
  return 0;
}

int32_t RegisterRename() {
  MenuMacro_Rename(CurrentRow());
  return AfterEngine();
}

int32_t RegisterDelete() {
  MenuMacro_ConfirmDelete(CurrentRow(), FileSingle_SelCount);
  return AfterEngine();
}

// The engine's register follows the row pane C shows first, also after a knob turn that the
// selection's count pulls back (or a count that moves the first row): the turned value would name
// a register the pane does not show.
int32_t Selected(int32_t row) {
  MenuMacro_SelectRegister(row + 1);
  return 0;
}

int32_t Enter(int32_t page_b, int32_t on) {
  if (on && page_b) MenuMacro_SelectRegister(CurrentRow() + 1);
  return 0;
}

// The MACRO store's error pane, when it closes here, leads to the menu-macro editor's page; an edit
// of a storage device's file is marked so.
int32_t PaneQuit(intptr_t pane, intptr_t) {
  if (!FileMacro_TakeStoreErrorPane(pane)) return 0;
  RequestedPageId = 0x71440001;
  if (FilePaneState[FILE_PANE_C].device != FILE_DEVICE_REGISTER) MacroFileCommentOffered = 1;
  return 0;
}

const FileCategoryHooks kHooks = {nullptr, -1,      nullptr,        0,           1, 0, Enter, nullptr,
                                  MenuMacroFile_MakePath, 1, RegisterRename, RegisterDelete, RefreshKeys, Selected,
                                  nullptr, nullptr, PaneQuit};

// Page A takes an HDD pane off "PWON_LD" on entry; page B leaves it there.
const FileCategoryPage kPage = {kCategory, Build, FileMacro_DrawDetail, 12, 3, 0, &kHooks, FILE_KEEPS_PWON_LD_B};

}  // namespace

// A menu-macro register's file: the engine's export file on the Register device, an MMR file in
// the CTRLCPU folder of MENUMACRO (a category without kind folders) elsewhere. A reference that
// does not fit out is refused, not cut: a cut one would name another file. No number beyond the
// engine's registers and no name that could leave the folder is given a path; unit storage needs
// the id of the pane's storage unit.
int32_t MenuMacroFile_MakePath(const RegFileKey& key, char* out, int32_t device, const char* directory, size_t size,
                               const char* storage_unit) {
  if (!out || size == 0) return -1;
  out[0] = '\0';
  const int32_t n = key.number + 1;
  if (n < 1 || n > MENU_MACRO_REGISTERS) return -1;
  if (device == FILE_DEVICE_REGISTER)
    return Text_Format(out, size, "menu macro file", "MYHOST:/var/tmp/MenuMacro/mm_reg%02d.tmp", n);
  if (!RegFile_NameFitsPath(key.name)) {
    Log(3, 10, "menu macro file: register name refused (no=%d)", key.number);
    return -1;
  }
  const char* dir = directory ? directory : "";
  char name[sizeof key.name];
  SafeStrCopy(name, key.name, sizeof name);
  switch (device) {
    case FILE_DEVICE_HDD:
      return Text_Format(out, size, "menu macro file", "MYHOST:%suser/root/%s/MENUMACRO/CTRLCPU/%s.GUI_%04d.MMR",
                         GL_RegistDataPath, dir, name, n);
    case FILE_DEVICE_MEMORY_CARD:
      Name_SanitizeKeepDot(name);
      return Text_Format(out, size, "menu macro file", "MYHOST:%s%s/MENUMACRO/CTRLCPU/%s.GUI_%04d.MMR",
                         GL_ImportDataPath, dir, name, n);
    case FILE_DEVICE_NETWORK:
      return Text_Format(out, size, "menu macro file", "MYHOST:/var/nfs/user/root/%s/MENUMACRO/CTRLCPU/%s.GUI_%04d.MMR",
                         dir, name, n);
    case FILE_DEVICE_FTP:  // the all-category save and load of the FTP interface folder
      if (build::FourMe) return -1;
      return Text_Format(out, size, "menu macro file", "MYHOST:/tmp/FTPIF/%s/MENUMACRO/CTRLCPU/%s.GUI_%04d.MMR", dir,
                         name, n);
    case FILE_DEVICE_UNIT:  // another unit's disk, named by its id
      if (!storage_unit || !storage_unit[0]) {
        Log(3, 10, "menu macro file: no unit storage (no=%d)", key.number);
        return -1;
      }
      return Text_Format(out, size, "menu macro file", "%s:%suser/root/%s/MENUMACRO/CTRLCPU/%s.GUI_%04d.MMR",
                         storage_unit, GL_RegistDataPath, dir, name, n);
    default: return -1;
  }
}

const ButtonRecord FileMenuMacroBButtons[] = {
    {1, "", nullptr, BT_PULLDOWN, 100, 80, 188, 119, BT_GENERIC, {"LOCAL@File@Single@Device C#*"}, KNOB_NONE, 0},
    {2, "", nullptr, BT_PULLDOWN, 200, 80, 288, 119, BT_GENERIC, {"LOCAL@File@Single@Dir C#*"}, KNOB_NONE, 0},
    {3, "Rename", nullptr, BT_JUMP_KEY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@File@Single@Rename#*"}, KNOB_NONE, 0},
    {4, "Delete", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@File@Single@Delete#*"}, KNOB_NONE, 0},
    {5, "Menu\nMacro\nEdit", nullptr, BT_JUMP, 308, 448, 392, 513, BT_GENERIC, {"#71440102"}, KNOB_NONE, 0},
    {},
};

FILE_CATEGORY_PAIRS(FileMenuMacro, kPage)
