// The File Load Lock page: which categories of stored data the file pages refuse to load, sent to
// the server after the setup-lock password.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/setup_password.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/setup_lock.h"

static_assert(FILE_LOAD_LOCK_FLAGS == FILE_LOAD_LOCK_ROWS, "one flag per category");

const char* const FileLoadLockTable[FILE_LOAD_LOCK_ROWS] = {
    "Setup",        "Initial Status", "Key Memory", "Video Proc Memory", "Effect",           "Snapshot",   "Wipe Snapshot",
    "DME Snapshot", "Key Snapshot",   "Shotbox",    "Macro",             "Macro Attachment", "Menu Macro", "User Setup"};

const ListRecord FileLoadLockLists[] = {
    {1, 3, 10, 100, 76, {"No", "Category", "Lock"}, {40, 220, 80}, {LIST_SEPARATOR_NONE, 0, 0}, 0, 0, 1, 76, 318, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const KnobRecord FileLoadLockKnobs[] = {
    {1, "No", 16, 1, FILE_LOAD_LOCK_ROWS, "Panel@Common@Knob0", 1},
    {3, "Block", 16, 1, FILE_LOAD_LOCK_ROWS, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const ButtonRecord FileLoadLockButtons[] = {
    EngSetup_Button(37, "Lock", nullptr, BT_TOGGLE, 504, 360, "LOCAL@FileLoadLock@Lock#*"),
    EngSetup_Button(38, "Change\nPassword", nullptr, BT_MOMENTARY, 602, 360, "LOCAL@FileLoadLock@Change Password#*"),
    EngSetup_Button(53, "Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@FileLoadLock@Clear#*"),
    EngSetup_Button(54, "Execute", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@FileLoadLock@Execute#*"),
    {},
};

const PageProcPair FileLoadLockPair = {SystemFileLoadLockPage_Proc, SystemFileLoadLockPage_Init};

namespace {

constexpr int32_t kFatalIcon = 2;
constexpr int32_t kMasked = 1;
constexpr int32_t kNameColumn = 1, kLockColumn = 2;
constexpr uint8_t kNormal = 0, kChanged = 3;
// swmenu4's largest switcher has no video-process memory to load.
constexpr int32_t kVideoProcMemory = 3;

struct FilePage {
  int32_t edited[FILE_LOAD_LOCK_ROWS];  // by category
  int32_t category[FILE_LOAD_LOCK_ROWS];  // by row
  LockBlock sel;
};
FilePage g_page = {};

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
const char* LockText(int32_t flag) { return flag ? "Lock" : ""; }

void PostCurrent() {
  const int32_t on = g_page.sel.rows > 0 ? g_page.edited[g_page.category[g_page.sel.current]] : 0;
  Local_Post(on ? "LOCAL@FileLoadLock@Lock#true" : "LOCAL@FileLoadLock@Lock#false");
}

void ToggleBlock() {
  if (g_page.sel.rows == 0) return;
  const int32_t flag = g_page.edited[g_page.category[g_page.sel.current]] ? 0 : 1;
  for (int32_t r = g_page.sel.current; r < g_page.sel.current + g_page.sel.block && r < g_page.sel.rows; ++r)
    g_page.edited[g_page.category[r]] = flag;
  FileLoadLock_Refresh();
  PostCurrent();
}

void ClearEdits() {
  for (int32_t c = 0; c < FILE_LOAD_LOCK_ROWS; ++c) g_page.edited[c] = FileLoadLockMask[c];
  FileLoadLock_Refresh();
  PostCurrent();
}

int32_t OnPasswordTyped(intptr_t text) { return FileLoadLock_OnPassword(reinterpret_cast<const char*>(text)); }

void OnButton(const char* path) {
  if (Same(path, "LOCAL@FileLoadLock@Lock")) {
    ToggleBlock();
  } else if (Same(path, "LOCAL@FileLoadLock@Clear")) {
    ClearEdits();
  } else if (Same(path, "LOCAL@FileLoadLock@Execute")) {
    Page_Redraw();
    Box_Open(BOX_KEYBOARD, "Password", BoxArg(""), BoxArg(OnPasswordTyped), SETUP_PASSWORD_CHARS, kMasked);
  } else if (Same(path, "LOCAL@FileLoadLock@Change Password")) {
    SetupLock_AskChangePassword();
  }
}

}  // namespace

void FileLoadLock_Pack(const int32_t (&flags)[FILE_LOAD_LOCK_ROWS], char (&digits)[9]) {
  uint8_t bytes[4] = {};
  for (int32_t c = 0; c < FILE_LOAD_LOCK_ROWS; ++c)
    if (flags[c]) bytes[c / 8] |= static_cast<uint8_t>(0x80 >> (c % 8));
  std::snprintf(digits, sizeof digits, "%02X%02X%02X%02X", bytes[0], bytes[1], bytes[2], bytes[3]);
}

int32_t FileLoadLock_Refresh() {
  for (int32_t r = 0; r < g_page.sel.rows; ++r) {
    const int32_t c = g_page.category[r];
    const uint8_t attr = g_page.edited[c] != FileLoadLockMask[c] ? kChanged : kNormal;
    List_SetCell(1, kLockColumn, r, LockText(g_page.edited[c]));
    List_SetCellAttr(1, kNameColumn, r, attr);
    List_SetCellAttr(1, kLockColumn, r, attr);
  }
  List_Refresh(1);
  return 0;
}

int32_t FileLoadLock_OnPassword(const char* text) {
  if (!SetupLock_CheckPassword(text)) {
    Box_Open(BOX_MESSAGE, "Password", kFatalIcon, BoxArg("Password Incorrect."), 0, 0);
    return 0;
  }
  // The flags shown change when the server reports the new value.
  char digits[9];
  FileLoadLock_Pack(g_page.edited, digits);
  Net_SendCommandF("put Info@System Setup Data@File Load Lock#%s", digits);
  Net_SendCommand("put Engineering Setup@System@Network Config@Define#true");
  return 0;
}

int32_t SystemFileLoadLockPage_Init(int32_t on) {
  if (!on) return 0;
  const bool without_vpm = build::FourMe && SwrModelType == 2048;
  int32_t rows = 0;
  for (int32_t c = 0; c < FILE_LOAD_LOCK_ROWS; ++c) {
    g_page.edited[c] = FileLoadLockMask[c];
    if (without_vpm && c == kVideoProcMemory) continue;
    g_page.category[rows] = c;
    List_SetCell(1, 0, rows, NumString(rows + 1));
    List_SetCell(1, kNameColumn, rows, FileLoadLockTable[c]);
    ++rows;
  }
  g_page.sel = {rows, 0, 1};
  LockBlock_Reset(g_page.sel);
  FileLoadLock_Refresh();
  PostCurrent();
  if (EngSetup_PageLocked()) BT_SetInhibitAll(1);
  return 0;
}

int32_t SystemFileLoadLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a && Same(reinterpret_cast<const char*>(a), "Info@System Setup Data@File Load Lock")) FileLoadLock_Refresh();
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT: SetupLock_OnPaneQuit(a, b); break;
    default:
      if (LockBlock_Handle(g_page.sel, code, a, b)) PostCurrent();
      break;
  }
  return 0;
}
