// The File@Single pages of the categories held outside the register-list store: FRAMEMEM (the
// frame-memory register model), FMNAME (each switcher's external-device file name), the panel
// macros and their attachment, and the menu macros of this program's engine.
#include <cstdio>
#include <cstring>
#include <string>

#include "components/reglist.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/text.h"
#include "files/file_single.h"
#include "files/macro_file.h"
#include "framememory/fm_model.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "macros/panel_macro.h"
#include "components/button_ops.h"
#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/platform/path_root.h"
#include "core/services.h"

// What the macro file page hands the off-line editor.
char MacroEditTitle[MACRO_FILE_TITLE_SIZE] = "";
int32_t MacroEditIndex = 0;
int32_t MacroFileCommentOffered = 0;

namespace {

int32_t Switchers() { return ActiveSwrCount < DEVICE_RECORDS ? ActiveSwrCount : DEVICE_RECORDS; }


int32_t StateC(int32_t main, int32_t sub) {
  const FilePaneRow* row = FileSingle_CurrentRowC();
  return row ? FileList_CellState(*row, main, sub) : 0;
}

// The unit names of map row 0 at 330 + 50k, white or grey by the cell state.
int32_t DrawSwitcherMarks(bool ids) {
  FileSingleB_DrawHeader();
  for (int32_t k = 0; k < 8; ++k) {
    if (RegionMap_GetCode(FileSingle_Category, 0, k) == 0) continue;
    const DeviceRecord* r = Device_ActiveSwr(k);
    FileSingleB_DrawMark(330 + 50 * k, 103, r ? (ids ? r->id : r->name) : "", StateC(0, k));
  }
  return FileSingleB_FinishDetail();
}

// ---- FRAMEMEM ----------------------------------------------------------------------------------

int32_t FrameMemBuild(int32_t pane) {
  const int32_t rows = FileSinglePanes[pane].row_count;
  for (int32_t n = 0; n < SYS_FmemRegMax && n < rows; ++n) {
    const char* file = FMCtrl_GetName(n);
    const bool used = FMCtrl_IsUsed(n) != 0;
    for (int32_t d = 0; d < Switchers(); ++d) FileList_ApplyCell(pane, n, 0, d, d, RegFile_FmNameFromFile(file ? file : ""), used, 0);
  }
  return 0;
}
int32_t FrameMemDraw() { return DrawSwitcherMarks(false); }

const FileCategoryHooks kFrameMemHooks = {nullptr, -1, nullptr, 0, 0, 1, nullptr, nullptr};

// ---- FMNAME ------------------------------------------------------------------------------------

constexpr int32_t kFmNameSize = 9;  // 8 characters
char g_fm_names[2][kFmNameSize];
const char* const kFmNameItems[2] = {"16@Frame Mem@External Device@File Name Data",
                                     "32@Frame Mem@External Device@File Name Data"};

int32_t FmNameBuild(int32_t pane) {
  for (int32_t i = 0; i < Switchers() && i < 2; ++i) {
    RegFileKey key{};
    key.sub = i;
    key.unit = static_cast<uint32_t>(i);
    SafeStrCopy(key.name, g_fm_names[i], sizeof key.name);
    FileList_AddCell(pane, key, "");
  }
  return 0;
}

int32_t FmNameEnter(int32_t, int32_t on) {
  if (on) {
    g_fm_names[0][0] = g_fm_names[1][0] = '\0';
    for (const char* item : kFmNameItems) Net_SendCommandF("add %s", item);
  } else {
    for (const char* item : kFmNameItems) Net_SendCommandF("remove %s", item);
  }
  return 0;
}

int32_t FmNameValue(const char* path, const char* value, int32_t page_b) {
  for (int32_t i = 0; i < 2; ++i) {
    if (std::strcmp(path, kFmNameItems[i]) != 0) continue;
    std::snprintf(g_fm_names[i], sizeof g_fm_names[i], "%s", value && value[0] ? value + 1 : "");
    // Every value rebuilds the Register panes.
    if (page_b) {
      if (FilePaneState[FILE_PANE_C].device == FILE_DEVICE_REGISTER) {
        FileSingle_RefreshPane(FILE_PANE_C);
        FileSingleB_RefreshControls();
      }
    } else {
      for (int32_t pane = FILE_PANE_A; pane <= FILE_PANE_B; ++pane)
        if (FilePaneState[pane].device == FILE_DEVICE_REGISTER) {
          FileSingle_RefreshPane(pane);
          FileSingle_RefreshButtons();
        }
    }
    return 1;
  }
  return 0;
}
int32_t FmNameDraw() { return DrawSwitcherMarks(true); }

const FileCategoryHooks kFmNameHooks = {nullptr, -1, nullptr, 0, 0, 0, FmNameEnter, FmNameValue};

// ---- MACRO and MACROATC -------------------------------------------------------------------------

int32_t MacroUpdate(int32_t pane, int32_t, int32_t i) {
  if (i < 0 || i >= REGLIST_MACRO_REGISTERS) return -1;
  FileList_ApplyCell(pane, i, 0, 0, 0, RegList_MacroName(0, i), RegList_MacroExist(0, i) != 0, RegList_MacroLock(0, i));
  return 0;
}
int32_t MacroBuild(int32_t pane) {
  for (int32_t i = 0; i < REGLIST_MACRO_REGISTERS; ++i) MacroUpdate(pane, 0, i);
  return 0;
}

}  // namespace

// "PNL" ("GUI" for the menu macros) for the current register: red when locked on Register.
int32_t FileMacro_DrawDetail() {
  FileSingleB_DrawHeader();
  const int32_t state = StateC(0, 0);
  const FilePaneRow* row = FileSingle_CurrentRowC();
  const bool locked = row && FileList_CellLocked(*row, 0, 0);
  FileSingleB_DrawMarkColour(330, 103, FileSingle_Category == 33 ? "GUI" : "PNL", state, locked);
  if (FileSingle_Category == 21) {
    const bool white = state == 1 && !(locked && FilePaneState[FILE_PANE_C].device == FILE_DEVICE_REGISTER);
    BT_SetInhibit(6, state == 0 || white ? 0 : 1);
  }
  return FileSingleB_FinishDetail();
}

namespace {

int32_t MacroAtcBuild(int32_t pane) {
  FileList_ApplyCell(pane, 0, 0, 0, 0, "MACROATC", true, 0);
  return 0;
}
int32_t MacroAtcDraw() {
  FileSingleB_DrawHeader();
  FileSingleB_DrawMark(330, 103, "PNL", StateC(0, 0));
  return FileSingleB_FinishDetail();
}

// ---- MACRO page B: the on-line and off-line editors ----------------------------------------------

constexpr int32_t kOnLineKey = 5, kOffLineKey = 6;
constexpr int32_t kErrorIcon = 2;
const char kNoFile[] = "It was not possible to make a file.";
const char kEditSource[] = "MYHOST:/tmp/MacroEdit/MacroEdit.PMR";
const char* const kEditItems[2] = {"Macro@Reg@On Line Edit@Macro Edit Mode", "Macro@Reg@On Line Edit@Recall"};
int32_t g_error_pane = 0;
File_RequestList g_edit_requests = nullptr;

bool OnRegister() { return FilePaneState[FILE_PANE_C].device == FILE_DEVICE_REGISTER; }
int32_t RowC() { return FileSinglePanes[FILE_PANE_C].first_row; }

// Opens the off-line editor on the edit file: comment lines are offered for a file of a storage
// device (not for the panel's own registers), and an edit started here no longer sends pane C back
// to Register on the next entry.
void OpenOffLineEditor() {
  MacroFileCommentOffered = OnRegister() ? 0 : 1;
  PanelMacro.offline_flag = 0;
  RequestedPageId = MACRO_OFFLINE_EDIT_PAGE;
}

int32_t RefreshOnLineEdit() {
  const int32_t r = RowC();
  const bool free = OnRegister() && r >= 0 && r < 99 && RegList_MacroLock(0, r) == 0 &&
                    ((PanelMacro.edit_mode == 0 && r < FileSinglePanes[FILE_PANE_C].row_count) ||
                     MacroEditRegister == r + 1);
  BT_SetInhibit(kOnLineKey, free ? 0 : 1);
  return 0;
}

// The register's edit file reached pane C's device (store) or came from it (off-line edit).
int32_t EditFileDone(int32_t, intptr_t to_editor) {
  const FileRequest* r = g_edit_requests;
  if (!r || r->state != FILE_REQUEST_DONE) {
    // Closing the error goes back to the editor, where the edit file still is; the page the editor
    // left to go to after the store is given up.
    g_error_pane = OpenMessagePopup("Error", kErrorIcon, kNoFile);
    if (!to_editor && PanelMacro.after_upload_page) {
      RequestedPageId = PanelMacro.after_upload_page;
      PanelMacro.after_upload_page = 0;
    }
  } else if (to_editor) {
    OpenOffLineEditor();
  } else {
    const std::string path = DevicePath(MACRO_EDIT_FILE);
    if (std::remove(path.c_str()) != 0) Log(5, 10, "MacroEdit: could not remove %s", path.c_str());
    if (PanelMacro.after_upload_page) {
      RequestedPageId = PanelMacro.after_upload_page;
      PanelMacro.after_upload_page = 0;
    } else if (FileSingle_Category == 21) {
      FileSingle_RefreshPane(FILE_PANE_C);
      FileSingleB_RefreshControls();
    }
  }
  return 0;
}

int32_t SubmitEditFile(const char* source, const char* destination, intptr_t to_editor) {
  FileReq_FreeList(&g_edit_requests);
  if (FileReq_Add(&g_edit_requests, source, destination) != 0) return -1;
  if (OnRegister()) File_TransferList(&g_edit_requests, static_cast<FileListCallback>(EditFileDone), to_editor);
  else File_CopyList(&g_edit_requests, EditFileDone, to_editor);
  return 0;
}

// Page B entry: an edit file left by the off-line editor goes into the register file of pane C's
// device, and is deleted once it is there.
int32_t StoreEditFile() {
  if (!File_Exists(MACRO_EDIT_FILE)) return 0;
  Page_Redraw();
  RegFileKey key{};
  key.number = PanelMacro.offline_register - 1;
  SafeStrCopy(key.name, PanelMacro.offline_name, sizeof key.name);
  char destination[FILE_PATH_SIZE];
  if (key.number < 0 || RegFile_MakePath(key, destination, FilePaneState[FILE_PANE_C].device, "SYSTEM", sizeof destination) < 0)
    return 0;
  SubmitEditFile(kEditSource, destination, 0);
  return 0;
}

int32_t OnLineEdit() {
  MacroEditRegister = RowC() + 1;
  for (int32_t i = 0; i < ONLINE_EDIT_NAMES; ++i) {
    const char* name = List_GetCell(1, 1, i);
    SafeStrCopy(MacroEditNames[i], name ? name : "", ONLINE_EDIT_NAME_SIZE);
  }
  MenuMacroEditFlag = 1;  // the names are ready: the on-line editor may open
  RequestedPageId = MACRO_ONLINE_EDIT_PAGE;
  return 0;
}

int32_t OffLineEdit() {
  const std::string path = DevicePath(MACRO_EDIT_FILE);
  std::remove(path.c_str());
  const int32_t r = RowC();
  const FilePaneRow* row = FileSingle_CurrentRowC();
  if (!row || r < 0 || r >= REGLIST_MACRO_REGISTERS) return -1;
  PanelMacro.offline_register = r + 1;
  MacroEditIndex = r;
  if (!row->cells) {
    std::snprintf(MacroEditTitle, sizeof MacroEditTitle, "%d  Name: MCRO%d", r + 1, r + 1);
    std::snprintf(PanelMacro.offline_name, sizeof PanelMacro.offline_name, "MCRO%d", r + 1);
    for (const char* dir : {"/tmp", MACRO_EDIT_DIR})
      if (!Dir_Exists(dir)) Dir_Make(dir);
    std::FILE* f = FileOpen(MACRO_EDIT_FILE, "wt");
    if (!f) return -1;
    std::fprintf(f, "PNL 0001PNL_%04d.PMR%s\n", r + 1, PanelMacro.offline_name);
    FileClose(f);
    OpenOffLineEditor();
    return 0;
  }
  // An existing register: its file comes from pane C's device into the edit file first.
  std::snprintf(MacroEditTitle, sizeof MacroEditTitle, "%d  Name: %s", r + 1, row->cells->name);
  SafeStrCopy(PanelMacro.offline_name, row->cells->name, sizeof PanelMacro.offline_name);
  for (const char* dir : {"/tmp", MACRO_EDIT_DIR})
    if (!Dir_Exists(dir)) Dir_Make(dir);
  RegFileKey key{};
  key.number = r;
  SafeStrCopy(key.name, row->cells->name, sizeof key.name);
  char source[FILE_PATH_SIZE];
  if (RegFile_MakePath(key, source, FilePaneState[FILE_PANE_C].device, "SYSTEM", sizeof source) < 0) {
    g_error_pane = OpenMessagePopup("Error", kErrorIcon, kNoFile);
    return -1;
  }
  return SubmitEditFile(source, kEditSource, 1);
}

int32_t MacroEnter(int32_t page_b, int32_t on) {
  if (!page_b) return 0;
  if (on) {
    for (const char* item : kEditItems) Net_SendCommandF("add %s", item);
  } else {
    Net_SendCommandF("remove %s", kEditItems[1]);
    Net_SendCommandF("remove %s", kEditItems[0]);
  }
  return 0;
}

int32_t MacroEntered(int32_t page_b) {
  if (!page_b) return 0;
  // An edit started on the macro register pages goes back into the panel's registers.
  if (PanelMacro.offline_flag && !OnRegister()) {
    FileSingle_SetDevice(FILE_PANE_C, FILE_CODE_REGISTER);
    FileSingleB_RefreshControls();
  }
  StoreEditFile();
  PanelMacro.offline_flag = 0;
  MacroEditRegister = 0;
  MenuMacroEditFlag = 0;
  BT_SetInhibit(kOnLineKey, 1);
  return 0;
}

// Moves pane C's selection to the register under on-line edit.
void SelectEdited() {
  if (MacroEditRegister < 1 || !OnRegister()) return;
  FileSingle_OnListTouch(FILE_PANE_C, MacroEditRegister - 1);
  NB_SetVar(1, MacroEditRegister);
}

// The server's Macro Edit Mode is kept where the on-line editor reads it when it opens.
int32_t MacroValue(const char* path, const char* value, int32_t page_b) {
  if (!page_b) return 0;
  if (std::strcmp(path, kEditItems[0]) == 0) {
    if (std::strcmp(value, "false") == 0) PanelMacro.edit_mode = 0;
    else if (std::strcmp(value, "true") == 0) {
      PanelMacro.edit_mode = 1;
      SelectEdited();
    }
  } else if (std::strcmp(path, kEditItems[1]) == 0) {
    int32_t reg = 0;
    if (!Num_Read("On Line Edit Recall", value, 0, REGLIST_MACRO_REGISTERS, &reg)) return 1;
    MacroEditRegister = reg;
    if (PanelMacro.edit_mode) SelectEdited();
  } else {
    return 0;
  }
  RefreshOnLineEdit();
  return 1;
}

int32_t MacroButton(const char* path, int32_t page_b) {
  if (!page_b) return 0;
  if (std::strcmp(path, "LOCAL@File@Single@OnlineEdit") == 0) return OnLineEdit(), 1;
  if (std::strcmp(path, "LOCAL@File@Macro@Detail@Off Line Edit") == 0) return OffLineEdit(), 1;
  return 0;
}

int32_t MacroPaneQuit(intptr_t pane, intptr_t) {
  if (!FileMacro_TakeStoreErrorPane(pane)) return 0;
  OpenOffLineEditor();
  return 0;
}

int32_t MacroSelected(int32_t) { return RefreshOnLineEdit(); }

// Pane C back on Register while the edit mode is on: the selection goes to the edited register.
int32_t MacroDeviceChosen(int32_t code) {
  if (code == FILE_CODE_REGISTER && PanelMacro.edit_mode) SelectEdited();
  return RefreshOnLineEdit();
}

const FileCategoryHooks kMacroHooks = {nullptr, REGLIST_KIND_MACRO, MacroUpdate, 0, 1, 0, MacroEnter, MacroValue,
                                       nullptr, 0, nullptr, nullptr, nullptr, MacroSelected, MacroEntered, MacroButton,
                                       MacroPaneQuit, MacroDeviceChosen};

// ---- The pairs ---------------------------------------------------------------------------------

constexpr int32_t kBoth = 3;
const FileCategoryPage kFrameMemPage = {23, FrameMemBuild, FrameMemDraw, -1, kBoth, 0, &kFrameMemHooks, FILE_KEEPS_PWON_LD};
const FileCategoryPage kFmNamePage = {40, FmNameBuild, FmNameDraw, -1, kBoth, 0, &kFmNameHooks};
const FileCategoryPage kMacroPage = {21, MacroBuild, FileMacro_DrawDetail, 10, kBoth, 0, &kMacroHooks, FILE_KEEPS_PWON_LD};
// No hooks of its own, but it is a register category page: its entry shows a running transfer.
const FileCategoryHooks kMacroAtcHooks = {nullptr, -1, nullptr, 0, 0, 0, nullptr, nullptr};
const FileCategoryPage kMacroAtcPage = {22, MacroAtcBuild, MacroAtcDraw, 11, kBoth, 0, &kMacroAtcHooks, FILE_KEEPS_PWON_LD};

}  // namespace

// The store's error pane may close on another page (the menu-macro page B): whoever sees it close
// takes it once.
int32_t FileMacro_TakeStoreErrorPane(intptr_t pane) {
  if (pane == 0 || pane != g_error_pane) return 0;
  g_error_pane = 0;
  return 1;
}

const ButtonRecord FileMacroBButtons[] = {
    {1, "", nullptr, BT_PULLDOWN, 100, 80, 188, 119, BT_GENERIC, {"LOCAL@File@Single@Device C#*"}, KNOB_NONE, 0},
    {2, "", nullptr, BT_PULLDOWN, 200, 80, 288, 119, BT_GENERIC, {"LOCAL@File@Single@Dir C#*"}, KNOB_NONE, 0},
    {3, "Rename", nullptr, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@File@Single@Rename#*"}, KNOB_NONE, 0},
    {4, "Delete", nullptr, BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@File@Single@Delete#*"}, KNOB_NONE, 0},
    {5, "On Line\nEdit", nullptr, BT_JUMP, 308, 448, 392, 513, BT_GENERIC, {"LOCAL@File@Single@OnlineEdit#*"},
     KNOB_NONE, 0},
    {6, "Off Line\nEdit", nullptr, BT_JUMP, 406, 448, 490, 513, BT_GENERIC,
     {"LOCAL@File@Macro@Detail@Off Line Edit#*"}, KNOB_NONE, 0},
    {},
};

FILE_CATEGORY_PAIRS(FileFrameMem, kFrameMemPage)
FILE_CATEGORY_PAIRS(FileFmName, kFmNamePage)
FILE_CATEGORY_PAIRS(FileMacro, kMacroPage)
FILE_CATEGORY_PAIRS(FileMacroAtc, kMacroAtcPage)
