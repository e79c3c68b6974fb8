// The Setup Operation Lock page: which Engineering Setup pages the lock holds, the lock itself and
// its password; and the password dialogs and block selection it shares with File Load Lock.
#include "pages/setup_system/setup_lock.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/frame.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/setup_index.h"
#include "core/setup_password.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_system/eng_setup.h"

// Ten rows over the ALL key; the page marks the rows of the block itself.
const ListRecord SetupOpeLockLists[] = {
    {1, 4, 10, 100, 76, {"No", "Page", "Title", "Lock"}, {40, 80, 300, 60}, {LIST_SEPARATOR_NONE, 0, 0, 0}, 0, 0, 1,
     76, 318, 1},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const KnobRecord SetupOpeLockKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {3, "Block", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const ButtonRecord SetupOpeLockButtons[] = {
    EngSetup_Button(33, "System", nullptr, BT_SELECT, 112, 360, "LOCAL@SetupOpeLock@VF Group#0"),
    EngSetup_Button(34, "Panel", nullptr, BT_SELECT, 210, 360, "LOCAL@SetupOpeLock@VF Group#1"),
    EngSetup_Button(35, "Switcher", nullptr, BT_SELECT, 308, 360, "LOCAL@SetupOpeLock@VF Group#2"),
    EngSetup_Button(36, "DME", nullptr, BT_SELECT, 406, 360, "LOCAL@SetupOpeLock@VF Group#3"),
    EngSetup_Button(49, "DCU", nullptr, BT_SELECT, 112, 448, "LOCAL@SetupOpeLock@VF Group#4"),
    EngSetup_Button(50, "Router\n /Tally", nullptr, BT_SELECT, 210, 448, "LOCAL@SetupOpeLock@VF Group#5"),
    EngSetup_Button(51, "KFX", nullptr, BT_SELECT, 308, 448, "LOCAL@SetupOpeLock@VF Group#6"),
    EngSetup_Button(37, "Lock Item\nSelect", nullptr, BT_TOGGLE, 504, 360, "LOCAL@SetupOpeLock@Lock Item Select#*"),
    EngSetup_Button(53, "Lock Item\nAll Clear", nullptr, BT_MOMENTARY, 504, 448, "LOCAL@SetupOpeLock@Lock Item All Clear#*"),
    EngSetup_Button(38, "Lock", nullptr, BT_TOGGLE, 602, 360, "LOCAL@SetupOpeLock@Lock#*"),
    EngSetup_Button(54, "Change\nPassword", nullptr, BT_MOMENTARY, 602, 448, "LOCAL@SetupOpeLock@Change Password#*"),
    {},
};

const PageProcPair SetupOpeLockPair = {SystemSetupOpeLockPage_Proc, SystemSetupOpeLockPage_Init};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kInfoIcon = 0, kAlertIcon = 1, kFatalIcon = 2;
constexpr int32_t kMasked = 1;
constexpr int32_t kKnobRow = 1, kKnobBlock = 3;
constexpr int32_t kBtnSelect = 37, kBtnAllClear = 53;
constexpr int32_t kMarkColumn = 3;
constexpr const char* kNoMark = "";
constexpr const char* kOpenMark = "_OP_Lock";
constexpr const char* kClosedMark = "_CL_Lock";

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// ---- Password dialogs ----

struct Dialogs {
  int32_t change_pane;
  char new_password[SETUP_PASSWORD_CHARS + 1];
};
Dialogs g_dialogs = {};

int32_t OnOld(intptr_t text) { return SetupLock_OnOldPassword(reinterpret_cast<const char*>(text)); }
int32_t OnNew(intptr_t text) { return SetupLock_OnNewPassword(reinterpret_cast<const char*>(text)); }
int32_t OnConfirm(intptr_t text) { return SetupLock_OnConfirmPassword(reinterpret_cast<const char*>(text)); }
int32_t OnLockPassword(intptr_t text) { return SetupLock_OnPassword(reinterpret_cast<const char*>(text)); }

void AskPassword(const char* title, BoxCallback answer) {
  Box_Open(BOX_KEYBOARD, title, BoxArg(""), BoxArg(answer), SETUP_PASSWORD_CHARS, kMasked);
}

void Message(const char* title, int32_t icon, const char* text) {
  Box_Open(BOX_MESSAGE, title, icon, BoxArg(text), 0, 0);
}

// ---- The page ----

struct LockPage {
  int32_t area;  // 0..6, kept from one visit to the next
  int32_t kept_row;
  int32_t item[LOCK_ITEMS_MAX];  // the LockItems index of each shown row
  LockBlock sel;
  int32_t all_clear_pane;
};
LockPage g_page = {};

const char* MarkText(const LockItem& item) {
  if (!item.locked) return kNoMark;
  return SetupLock_IsOn() ? kClosedMark : kOpenMark;
}

void DrawMarks() {
  for (int32_t r = 0; r < g_page.sel.rows; ++r) List_SetCell(1, kMarkColumn, r, MarkText(LockItems[g_page.item[r]]));
  List_Refresh(1);
}

void PostSelect(bool on) {
  Local_Post(on ? "LOCAL@SetupOpeLock@Lock Item Select#true" : "LOCAL@SetupOpeLock@Lock Item Select#false");
}
void PostCurrentMark() {
  const bool on = g_page.sel.rows > 0 && LockItems[g_page.item[g_page.sel.current]].locked;
  PostSelect(on);
}

void Build() {
  const LockItemGroup& group = SYS_LockItemGroups[g_page.area];
  List_Clear(1);
  int32_t rows = 0;
  for (int32_t i = group.first; i < group.first + group.count && i < SYS_LockItemCount; ++i) {
    const LockItem& item = LockItems[i];
    if (!item.available) continue;
    g_page.item[rows] = i;
    List_SetCell(1, 0, rows, NumString(rows + 1));
    List_SetCell(1, 1, rows, item.number);
    List_SetCell(1, 2, rows, item.title);
    List_SetCell(1, kMarkColumn, rows, MarkText(item));
    ++rows;
  }
  g_page.sel.rows = rows;
  g_page.sel.current = g_page.kept_row;
  g_page.sel.block = 1;
  LockBlock_Reset(g_page.sel);
  char line[64];
  std::snprintf(line, sizeof line, "LOCAL@SetupOpeLock@VF Group#%d", g_page.area);
  Local_Post(line);
  PostCurrentMark();
}

void ShowLockState() {
  const int32_t on = SetupLock_IsOn();
  Local_Post(on ? "LOCAL@SetupOpeLock@Lock#true" : "LOCAL@SetupOpeLock@Lock#false");
  BT_SetInhibit(kBtnSelect, on);
  BT_SetInhibit(kBtnAllClear, on);
}

// Marks the block with the opposite of its current row's mark; the record holds at most 192 marks
// and refuses the rows beyond them, as the page frame does.
void SelectItems() {
  if (SetupLock_IsOn() || g_page.sel.rows == 0) return;
  const uint32_t mark = LockItems[g_page.item[g_page.sel.current]].locked ? 0 : 1;
  int32_t refused = 0;
  for (int32_t r = g_page.sel.current; r < g_page.sel.current + g_page.sel.block && r < g_page.sel.rows; ++r) {
    LockItem& item = LockItems[g_page.item[r]];
    if (mark && !item.locked && LockItem_CountLocked() >= SETUP_LOCK_IDS) {
      ++refused;
      continue;
    }
    item.locked = mark;
  }
  if (refused) Log(5, kLogCategory, "Setup lock list is full (%d items), %d pages not locked", SETUP_LOCK_IDS, refused);
  DrawMarks();
  PostSelect(mark != 0);
  Frame_SaveSetupLock();
}

void ClearAllItems() {
  for (int32_t i = 0; i < SYS_LockItemCount; ++i) LockItems[i].locked = 0;
  DrawMarks();
  PostSelect(false);
  Frame_SaveSetupLock();
}

void OnButton(const char* path, const char* value) {
  if (Same(path, "LOCAL@SetupOpeLock@VF Group")) {
    int32_t area = 0;
    if (!Num_Read("Setup lock area", value, 0, LOCK_AREAS - 1, &area) || area == g_page.area) return;
    g_page.area = area;
    g_page.kept_row = 0;
    Build();
  } else if (Same(path, "LOCAL@SetupOpeLock@Lock Item Select")) {
    SelectItems();
  } else if (Same(path, "LOCAL@SetupOpeLock@Lock Item All Clear")) {
    g_page.all_clear_pane =
        OpenConfirmPopup("Lock Item All Clear", kAlertIcon, "Are you sure you want to clear all the locked\nitems ?");
  } else if (Same(path, "LOCAL@SetupOpeLock@Lock")) {
    Page_Redraw();
    AskPassword("Password", OnLockPassword);
  } else if (Same(path, "LOCAL@SetupOpeLock@Change Password")) {
    SetupLock_AskChangePassword();
  }
}

void AfterBlockMove() {
  g_page.kept_row = g_page.sel.current;
  PostCurrentMark();
}

}  // namespace

// ---- Password dialogs ----

int32_t SetupLock_CheckPassword(const char* text) {
  const bool plain = SetupPassword_Form(SetupLockData.password) == SETUP_PASSWORD_PLAIN;
  if (!SetupPassword_Accepts(text)) return 0;
  if (plain) Frame_SaveSetupLock();
  return 1;
}

int32_t SetupLock_AskChangePassword() {
  g_dialogs.change_pane =
      OpenConfirmPopup("Change Password", kAlertIcon, "Are you sure you want to change\nthe password ?");
  return g_dialogs.change_pane;
}

int32_t SetupLock_OnPaneQuit(intptr_t pane, intptr_t result) {
  if (pane == 0 || pane != g_dialogs.change_pane) return 0;
  g_dialogs.change_pane = 0;
  if (result == 1) SetupLock_ChangePassword();
  return 1;
}

int32_t SetupLock_ChangePassword() {
  AskPassword("Old Password", OnOld);
  return 0;
}

int32_t SetupLock_OnOldPassword(const char* text) {
  if (!SetupLock_CheckPassword(text)) {
    Message("Change Password", kFatalIcon, "Password Incorrect.");
    return 0;
  }
  AskPassword("New Password", OnNew);
  return 0;
}

int32_t SetupLock_OnNewPassword(const char* text) {
  SafeStrCopy(g_dialogs.new_password, text ? text : "", sizeof g_dialogs.new_password);
  AskPassword("New Password\n(Confirm)", OnConfirm);
  return 0;
}

int32_t SetupLock_OnConfirmPassword(const char* text) {
  char confirm[SETUP_PASSWORD_CHARS + 1];
  SafeStrCopy(confirm, text ? text : "", sizeof confirm);
  const bool same = std::strcmp(confirm, g_dialogs.new_password) == 0;
  if (same) {
    char previous[SETUP_LOCK_PASSWORD_SIZE];
    std::memcpy(previous, SetupLockData.password, sizeof previous);
    SetupPassword_Protect(g_dialogs.new_password, SetupLockData.password);
    if (Frame_SaveSetupLock() == 0) {
      Message("Change Password", kInfoIcon, "The password has been successfully\nchanged.");
    } else {
      // Not stored: the password stays the one the record holds.
      std::memcpy(SetupLockData.password, previous, sizeof previous);
    }
    std::memset(previous, 0, sizeof previous);
  } else {
    Message("Change Password", kFatalIcon, "Failed.\nThe password was not changed.");
  }
  std::memset(confirm, 0, sizeof confirm);
  std::memset(g_dialogs.new_password, 0, sizeof g_dialogs.new_password);
  return 0;
}

// ---- Block selection ----

namespace {

void LowerCurrent(LockBlock& b) {
  if (b.current + b.block > b.rows) b.current = b.rows - b.block;
  if (b.current < 0) b.current = 0;
}

}  // namespace

void LockBlock_Reset(LockBlock& b) {
  if (b.current < 0 || b.current >= b.rows) b.current = 0;
  if (b.block < 1) b.block = 1;
  LowerCurrent(b);
  // An area without lockable pages gives 1..0: the page takes no value of the knobs then.
  NB_SetRange(kKnobRow, 1, b.rows);
  NB_SetRange(kKnobBlock, 1, b.rows);
  List_SetCurrentRow(1, b.current);
  NB_SetVar(kKnobRow, b.current + 1);
  NB_SetVar(kKnobBlock, b.block);
  List_SetAll(1, 0);
  List_SelectRange(1, b.current, b.block, 0);
}

int32_t LockBlock_Touch(LockBlock& b, int32_t row) {
  if (row < 0 || row >= b.rows) return 0;
  b.current = row;
  LowerCurrent(b);
  List_SelectRange(1, b.current, b.block, 0);
  NB_SetVar(kKnobRow, b.current + 1);
  return 1;
}

int32_t LockBlock_KnobRow(LockBlock& b, int32_t v) {
  if (v < 1 || v > b.rows) return 0;
  b.current = v - 1;
  LowerCurrent(b);
  if (b.current != v - 1) NB_SetVar(kKnobRow, b.current + 1);
  List_SelectRange(1, b.current, b.block, 1);
  return 1;
}

int32_t LockBlock_KnobSize(LockBlock& b, int32_t v) {
  if (v < 1 || v > b.rows) return 0;
  b.block = v;
  LowerCurrent(b);
  NB_SetVar(kKnobRow, b.current + 1);
  List_SelectRange(1, b.current, b.block, 2);
  List_SetAll(1, 0);
  return 1;
}

int32_t LockBlock_AllKey(LockBlock& b) {
  if (List_IsAll(1)) {
    b.block = b.rows > 0 ? b.rows : 1;
    b.current = 0;
    NB_SetVar(kKnobRow, 1);
  } else {
    b.block = 1;
  }
  NB_SetVar(kKnobBlock, b.block);
  List_SelectRange(1, b.current, b.block, 0);
  return 1;
}

int32_t LockBlock_Handle(LockBlock& b, uint32_t code, intptr_t a, intptr_t value) {
  const int32_t v = static_cast<int32_t>(value);
  switch (code) {
    case LMSG_LISTSEL: return a == 1 ? LockBlock_Touch(b, v) : 0;
    case LMSG_LISTFLASH: return a == 1 ? LockBlock_AllKey(b) : 0;
    case LMSG_KNOBVAR:
      if (a == kKnobRow) return LockBlock_KnobRow(b, v);
      if (a == kKnobBlock) return LockBlock_KnobSize(b, v);
      return 0;
    default: return 0;
  }
}

// ---- The page ----

int32_t SetupLock_OnPassword(const char* text) {
  if (!SetupLock_CheckPassword(text)) {
    Message("Password", kFatalIcon, "Password Incorrect.");
    return 0;
  }
  SetupLockData.lock_on = SetupLock_IsOn() ? 0 : 1;
  ShowLockState();
  DrawMarks();
  Frame_SaveSetupLock();
  return 0;
}

int32_t SystemSetupOpeLockPage_Init(int32_t on) {
  if (!on) return 0;
  if (g_page.area < 0 || g_page.area >= LOCK_AREAS) g_page.area = 0;
  Build();
  ShowLockState();
  return 0;
}

int32_t SystemSetupOpeLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_PANEQUIT:
      if (SetupLock_OnPaneQuit(a, b)) break;
      if (a != 0 && a == g_page.all_clear_pane) {
        g_page.all_clear_pane = 0;
        if (b == 1) ClearAllItems();
      }
      break;
    default:
      if (LockBlock_Handle(g_page.sel, code, a, b)) AfterBlockMove();
      break;
  }
  return 0;
}
