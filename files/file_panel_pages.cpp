// The File@Single pages of the categories held outside the register-list store: FRAMEMEM (the
// frame-memory register model), FMNAME (each switcher's external-device file name), the panel
// macros and their attachment, and the menu macros of this program's engine.
#include <cstdio>
#include <cstring>

#include "components/reglist.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/text.h"
#include "files/file_single.h"
#include "framememory/fm_model.h"
#include "kit/text.h"
#include "macros/menu_macro.h"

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
  FileSingleB_DrawMarkColour(330, 103, FileSingle_Category == 33 ? "GUI" : "PNL", state,
                             row && FileList_CellLocked(*row, 0, 0));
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

const FileCategoryHooks kMacroHooks = {nullptr, REGLIST_KIND_MACRO, MacroUpdate, 0, 1, 0, nullptr, nullptr};

// ---- The pairs ---------------------------------------------------------------------------------

constexpr int32_t kBoth = 3;
const FileCategoryPage kFrameMemPage = {23, FrameMemBuild, FrameMemDraw, -1, kBoth, 0, &kFrameMemHooks};
const FileCategoryPage kFmNamePage = {40, FmNameBuild, FmNameDraw, -1, kBoth, 0, &kFmNameHooks};
const FileCategoryPage kMacroPage = {21, MacroBuild, FileMacro_DrawDetail, 10, kBoth, 0, &kMacroHooks};
const FileCategoryPage kMacroAtcPage = {22, MacroAtcBuild, MacroAtcDraw, 11, kBoth, 0, nullptr};

}  // namespace

FILE_CATEGORY_PAIRS(FileFrameMem, kFrameMemPage)
FILE_CATEGORY_PAIRS(FileFmName, kFmNamePage)
FILE_CATEGORY_PAIRS(FileMacro, kMacroPage)
FILE_CATEGORY_PAIRS(FileMacroAtc, kMacroAtcPage)
