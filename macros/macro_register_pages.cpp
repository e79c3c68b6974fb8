// The Macro > Register Lock, Copy, Delete and Rename pages of the panel macros: the 250 registers
// as the register-list store holds them, the commands that change them on the server, the
// hand-off to the On Line and Off Line editors, and the upload of a file the off-line editor left.
#include <algorithm>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "components/reglist.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/text.h"
#include "files/macro_file.h"
#include "framememory/file_jobs.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/keyboard.h"
#include "core/graphics.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "macros/panel_macro.h"

// Shows the registers as rows and turns key presses into commands on a chosen range. Lock, Delete
// and Rename run through Enter, Leave and RegProc, steered by a RegPage; Copy has handlers of its
// own. Knobs, list selections and the ALL key write to PanelMacro, which the pages share, and
// ShowPage or ShowCopyPage then brings the values into range and redraws. Commands do not touch
// the rows; LMSG_REGISTER rereads them. An off-line edit leaves a file that MacroEdit_PathSet
// uploads when one of the three shared pages is next entered.
PanelMacroState PanelMacro = {1, 1, 1, 1, 0, 0, 0, 1, "", 0, 0};

// ---- Descriptor tables ----------------------------------------------------------------------------

namespace {
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t type, int32_t x, const char* item) {
  return MenuMacro_Key(id, label, type, x, 448, item);
}
// The region keys stand left of the lists.
constexpr ButtonRecord RegionKey(int32_t id, int32_t y) {
  return MenuMacro_Key(id, "Not\nSelected", BT_SELECT_ONLY, 4, y, "LOCAL@Macro@Register@Region#*");
}
constexpr const char kOnLineItem[] = "LOCAL@File@Single@OnlineEdit#*";
constexpr const char kOffLineItem[] = "LOCAL@File@Single@OfflineEdit#*";
}  // namespace

// Keys 53 and 54 are addressed by number in SetEditorKeys, so they must keep these ids on each
// page that has the editors.
const ButtonRecord MacroRegLockButtons[] = {
    RegionKey(1, 98),
    Key(49, "Lock", BT_TOGGLE, 112, "LOCAL@Macro@Register@Lock@Lock#*"),
    Key(53, "On Line\nEdit", BT_JUMP, 504, kOnLineItem),
    Key(54, "Off Line\nEdit", BT_JUMP, 602, kOffLineItem),
    {-1},
};
const ButtonRecord MacroRegCopyButtons[] = {
    RegionKey(1, 98),
    RegionKey(2, 170),
    Key(49, "Copy", BT_MOMENTARY, 112, "LOCAL@Macro@Register@Copy@Copy#*"),
    Key(50, "W/o Name", BT_TOGGLE, 210, "LOCAL@Macro@Register@Copy@W/o Name#*"),
    {-1},
};
const ButtonRecord MacroRegDeleteButtons[] = {
    RegionKey(1, 98),
    Key(49, "Delete", BT_MOMENTARY, 112, "LOCAL@Macro@Register@Delete@Delete#*"),
    Key(53, "On Line\nEdit", BT_JUMP, 504, kOnLineItem),
    Key(54, "Off Line\nEdit", BT_JUMP, 602, kOffLineItem),
    {-1},
};
const ButtonRecord MacroRegRenameButtons[] = {
    RegionKey(1, 98),
    Key(49, "Rename", BT_JUMP_KEY, 112, "LOCAL@Macro@Register@Rename@Rename#*"),
    Key(53, "On Line\nEdit", BT_JUMP, 504, kOnLineItem),
    Key(54, "Off Line\nEdit", BT_JUMP, 602, kOffLineItem),
    {-1},
};

const ListRecord MacroRegRangeLists[] = {
    {1, 3, 11, 100, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 98, 363, 1},
    {0},
};
const ListRecord MacroRegCopyLists[] = {
    {1, 3, 11, 100, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 98, 363, 1},
    {2, 3, 11, 420, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 98, 363, 1},
    {0},
};
const ListRecord MacroRegRenameLists[] = {
    {1, 3, 11, 100, 98, {"No", "Name", ""}, {40, 150, 40}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 98, 363, 0},
    {0},
};

const KnobRecord MacroRegRangeKnobs[] = {
    {1, "Register", 16, 1, PANEL_MACRO_REGISTERS, "Panel@Common@Knob0", 1},
    {3, "Num", 16, 1, PANEL_MACRO_REGISTERS, "Panel@Common@Knob2", 1},
    {0},
};
// The ids are kFirstKnob, kTargetKnob and kCountKnob. Knob 1 moves the source here, but the single
// or first register on the other pages.
const KnobRecord MacroRegCopyKnobs[] = {
    {1, "From Reg", 16, 1, PANEL_MACRO_REGISTERS, "Panel@Common@Knob0", 1},
    {2, "To Reg", 16, 1, PANEL_MACRO_REGISTERS, "Panel@Common@Knob1", 1},
    {3, "Num", 16, 1, PANEL_MACRO_REGISTERS, "Panel@Common@Knob2", 1},
    {0},
};
const KnobRecord MacroRegRenameKnobs[] = {
    {1, "Register", 16, 1, PANEL_MACRO_REGISTERS, "Panel@Common@Knob0", 1},
    {0},
};

const PageProcPair MacroRegLockPagePair = {MacroRegLock_Proc, MacroRegLock_Create};
const PageProcPair MacroRegCopyPagePair = {MacroRegCopy_Proc, MacroRegCopy_Create};
const PageProcPair MacroRegDeletePagePair = {MacroRegDelete_Proc, MacroRegDelete_Create};
const PageProcPair MacroRegRenamePagePair = {MacroRegRename_Proc, MacroRegRename_Create};

// ---- Register rows --------------------------------------------------------------------------------

namespace {

constexpr const char kMask[] = "0000100000000000";
constexpr const char kLockItem[] = "LOCAL@Macro@Register@Lock@Lock";
constexpr const char kCopyItem[] = "LOCAL@Macro@Register@Copy@Copy";
constexpr const char kWithoutNameItem[] = "LOCAL@Macro@Register@Copy@W/o Name";
constexpr const char kDeleteItem[] = "LOCAL@Macro@Register@Delete@Delete";
constexpr const char kRenameItem[] = "LOCAL@Macro@Register@Rename@Rename";
constexpr const char kOnLineKey[] = "LOCAL@File@Single@OnlineEdit";
constexpr const char kOffLineKey[] = "LOCAL@File@Single@OfflineEdit";
constexpr const char kEditModeItem[] = "Macro@Reg@On Line Edit@Macro Edit Mode";
constexpr const char kRecallItem[] = "Macro@Reg@On Line Edit@Recall";
constexpr const char kCopyQuestion[] =
    "This operation will cause the data to be\noverwritten in the register.\n\nContinue?";
constexpr const char kDeleteQuestion[] = "This operation will cause the data to be\ndeleted.\n\nContinue?";
constexpr const char kNoFileMessage[] = "It was not possible to make a file.";
constexpr const char kPanelSource[] = "MYHOST:/tmp/MacroEdit/MacroEdit.PMR";
constexpr const char kNotSelected[] = "Not\nSelected";
constexpr int32_t kRenameLength = 8;
constexpr int32_t kValueFields = 6;
constexpr int32_t kFirstKnob = 1, kTargetKnob = 2, kCountKnob = 3;
constexpr int32_t kOperationKey = 49, kCopyCountKey = 51, kOnLineEditKey = 53, kOffLineEditKey = 54;
constexpr int32_t kSelectMiddle = 3;
constexpr intptr_t kQuestionIcon = 1, kErrorIcon = 2;
constexpr int32_t kLogCategory = 15;

// One row of the register list.
struct RegisterRow {
  char name[PANEL_MACRO_NAME_SIZE];
  char mark[4];
  bool locked;
  bool valued;  // a value text of six fields was read
};
static_assert(sizeof(RegisterRow::name) + sizeof(RegisterRow::mark) <= 24, "a 24-byte row's texts");
// Index 0 is register 1. The list cells point at the texts in these rows, so the array has to stay
// in place.
RegisterRow g_rows[PANEL_MACRO_REGISTERS];

PanelMacroState& S = PanelMacro;

// How a page differs from the Lock page.
struct RegPage {
  bool range;       // a range of registers (Rename: one)
  bool posts_lock;  // the first register's lock state is posted for the Lock key
  bool editors;     // the On Line / Off Line Edit keys, the subscriptions and the upload
};
constexpr RegPage kLockPage = {true, true, true};
constexpr RegPage kDeletePage = {true, false, true};
constexpr RegPage kRenamePage = {false, true, true};
// The shared page now open, or null on the Copy page and when none is open. An upload can end
// after its page was left, so UploadDone tests it before refreshing the list.
const RegPage* g_page = nullptr;

File_RequestList g_upload = nullptr;
int32_t g_upload_pane = 0;
char g_region_label[16];

bool RegionAvailable() { return Region_GetState(PANEL_MACRO_REGION_KIND, PANEL_MACRO_REGION_CODE) != 0; }

// Row of register index (0..249) from the store's value; a value without six fields or with a
// number outside 1..250 leaves the row as it was.
void ReadRow(int32_t index) {
  RegisterRow& row = g_rows[index];
  const char* value = RegList_MacroRaw(0, index);
  // No value in the store makes the register an empty one: name and lock are cleared and the mark
  // is "E".
  if (!value) {
    row = RegisterRow{};
    SafeStrCopy(row.mark, "E", sizeof row.mark);
    return;
  }
  char copy[256];
  char* part[kValueFields + 1] = {};
  // The split must give back the very index that was asked for; a value that belongs to another
  // register is not taken over.
  if (RegList_SplitValue(value, copy, sizeof copy, part, kValueFields, PANEL_MACRO_REGISTERS) != index) return;
  row.valued = true;
  SafeStrCopy(row.name, part[2] ? part[2] : "", sizeof row.name);
  const bool empty = part[1] && part[1][0] == 'E';
  row.locked = part[3] && part[3][0] == 'L';
  // Empty wins over locked in the mark, though row.locked is still kept for the Lock and editor
  // keys. An empty register reads "e" while the region is available and "E" otherwise.
  const char* mark = empty ? (RegionAvailable() ? "e" : "E") : row.locked ? "L" : "";
  SafeStrCopy(row.mark, mark, sizeof row.mark);
}

void BindRow(int32_t list, int32_t index) {
  const RegisterRow& row = g_rows[index];
  List_SetCell(list, 0, index, NumString(index + 1));
  List_SetCell(list, 1, index, row.name);
  List_SetCell(list, 2, index, row.mark);
  // Just "E" gets attribute 1; "e" rows look like filled ones.
  List_SetRowAttr(list, index, std::strcmp(row.mark, "E") == 0 ? 1 : 0);
}

void FillList(int32_t list) {
  for (int32_t i = 0; i < PANEL_MACRO_REGISTERS; ++i) BindRow(list, i);
}

void ReadRows() {
  for (int32_t i = 0; i < PANEL_MACRO_REGISTERS; ++i) ReadRow(i);
}

void SetRegionKeys(int32_t keys) {
  for (int32_t key = 1; key <= keys; ++key) BT_SetLabel(key, PanelMacro_RegionLabel());
}

// A register number outside 1 to 250 counts as not locked.
bool Locked(int32_t reg) { return reg >= 1 && reg <= PANEL_MACRO_REGISTERS && g_rows[reg - 1].locked; }

// A range that would pass register 250 ends at 250: first + count - 1 <= 250. (Moving the first
// register to 250 - count would give register 0 for a count of 250, and move a range already ending
// at 250 one register back.)
int32_t KeepInside(int32_t first, int32_t count) { return std::clamp(first, 1, PANEL_MACRO_REGISTERS - count + 1); }
bool InRange(intptr_t v) { return v >= 1 && v <= PANEL_MACRO_REGISTERS; }

void ShowRange(int32_t list, int32_t first, int32_t count) {
  List_SelectRange(list, first - 1, count, kSelectMiddle);
  // Lights ALL for any range of 250, however it was chosen, so the count knob's handlers call
  // AllOff afterwards.
  List_SetAll(list, count >= PANEL_MACRO_REGISTERS ? 1 : 0);
  List_Refresh(list);
}

// The ALL key goes out without touching the chosen range.
void AllOff(int32_t list) {
  List_SetAll(list, 0);
  List_Refresh(list);
}

void PostLock() { Local_PostF("%s#%s", kLockItem, BoolString(Locked(S.first))); }

void SetEditorKeys() {
  const bool locked = Locked(S.first);
  // With register 5 recalled in edit mode and register 7 selected, On Line Edit is inhibited,
  // while Off Line Edit stays open unless register 7 is locked.
  const bool other_recalled = S.edit_mode && S.recalled != S.first;
  BT_SetInhibit(kOnLineEditKey, other_recalled || locked ? 1 : 0);
  BT_SetInhibit(kOffLineEditKey, locked ? 1 : 0);
}

// The range as the page shows it: list 1, knobs, lock state, keys.
void ShowPage(const RegPage& page) {
  // The count is brought into 1 to 250 first, because KeepInside needs it: a larger count would
  // put the upper limit of std::clamp below the lower one. First 245 with count 10 becomes 241, so
  // that the range ends at 250. Rename leaves S.count alone, and a range chosen on another page
  // survives the visit.
  S.count = page.range ? std::clamp(S.count, 1, PANEL_MACRO_REGISTERS) : S.count;
  const int32_t count = page.range ? S.count : 1;
  S.first = KeepInside(S.first, count);
  NB_SetVar(kFirstKnob, S.first);
  if (page.range) {
    NB_SetVar(kCountKnob, count);
    ShowRange(1, S.first, count);
  } else {
    List_SetCurrentRow(1, S.first - 1);
    List_Refresh(1);
  }
  if (page.posts_lock) PostLock();
  if (page.editors) SetEditorKeys();
}

// ---- The upload of an off-line edit ----

int32_t UploadDone(int32_t, intptr_t) {
  // The result is read from the request list, not from the arguments, so g_upload has to live
  // until this has run.
  const FileRequest* r = g_upload;
  const int32_t reg = S.offline_register;
  if (r && r->state == FILE_REQUEST_DONE) {
    if (reg >= 1 && reg <= PANEL_MACRO_REGISTERS) {
      // The list cell points at this name, so a refresh is enough to show it.
      SafeStrCopy(g_rows[reg - 1].name, S.offline_name, sizeof g_rows[reg - 1].name);
      if (g_page) List_Refresh(1);
    }
    const std::string path = DevicePath(MACRO_EDIT_FILE);
    // MacroEdit_PathSet uploads whenever the file exists; if it stayed, the same edit would be
    // sent again on the next entry. After a failed upload it is kept for another try.
    if (std::remove(path.c_str()) != 0) Log(5, kLogCategory, "MacroEdit: could not remove %s", path.c_str());
  } else {
    Log(5, kLogCategory, "MacroEdit: upload of register %d failed", reg);
    // Remembers the popup, so that RegProc can lead back to the off-line editor once it is closed.
    g_upload_pane = OpenMessagePopup("Error", kErrorIcon, kNoFileMessage);
  }
  // Used once and cleared, whether the upload succeeded or failed.
  if (S.after_upload_page) {
    RequestedPageId = S.after_upload_page;
    S.after_upload_page = 0;
  }
  return 0;
}

}  // namespace

// Returns one static buffer, which the next call overwrites. Without an available region or a
// label it reads "Not\nSelected".
const char* PanelMacro_RegionLabel() {
  const RegionTable* t = Region_Table(PANEL_MACRO_REGION_KIND);
  const char* label = RegionAvailable() && t && t->entries[0].label ? t->entries[0].label : kNotSelected;
  SafeStrCopy(g_region_label, label, sizeof g_region_label);
  return g_region_label;
}

// Gives the name as last read from the store. Before any register page has read the rows, and for
// numbers outside 1 to 250, it is empty.
const char* PanelMacro_Name(int32_t reg) {
  return reg >= 1 && reg <= PANEL_MACRO_REGISTERS ? g_rows[reg - 1].name : "";
}

// The file itself is the sign that an edit waits for its upload; without it nothing happens. With
// no active panel or no valid register, the problem is logged and the file stays for a later call.
void MacroEdit_PathSet() {
  if (!File_Exists(MACRO_EDIT_FILE)) return;
  if (g_page) ShowPage(*g_page);
  const DeviceRecord* panel = ActivePnlCount > 0 ? ActivePnl[0] : nullptr;
  if (!panel || !InRange(S.offline_register)) {
    Log(5, kLogCategory, "MacroEdit: no panel or register for the upload");
    return;
  }
  char destination[FILE_REQUEST_TEXT];
  // Register 7 goes to the first active panel as PNL_0007.PMR.
  std::snprintf(destination, sizeof destination, "%s:PNL_%04d.PMR", panel->id, S.offline_register);
  // The list of the previous upload is kept until here, since UploadDone still reads it, and is
  // freed before a new one is built.
  FileReq_FreeList(&g_upload);
  if (FileReq_Add(&g_upload, kPanelSource, destination) != 0) return;
  File_TransferList(&g_upload, UploadDone, 0);
}

// ---- The pages --------------------------------------------------------------------------------------

namespace {

void Subscribe(bool on) {
  // Both items are needed together: the recalled register moves the selection just while edit mode
  // is on.
  if (on) {
    Net_SendCommandF("add %s", kEditModeItem);
    Net_SendCommandF("add %s", kRecallItem);
  } else {
    Net_SendCommandF("remove %s", kRecallItem);
    Net_SendCommandF("remove %s", kEditModeItem);
  }
}

void Enter(const RegPage& page) {
  // Set before MacroEdit_PathSet, which redraws through it. The rows are read before that too,
  // because the redraw needs their lock states.
  g_page = &page;
  ReadRows();
  FillList(1);
  SetRegionKeys(1);
  RegList_SetNotify(1);
  MacroEdit_PathSet();
  // Cleared before the items are subscribed, so the editor keys do not depend on an older edit
  // until the current state is reported.
  S.edit_mode = 0;
  S.recalled = 0;
  ShowPage(page);
  Subscribe(true);
}

// S.edit_mode is not cleared here, because MacroOnLineEdit_Create takes it over to decide between
// following a recalled register and recalling one.
void Leave() {
  Subscribe(false);
  RegList_SetNotify(0);
  g_page = nullptr;
}

// Moves the selection to the recalled register (edit mode).
void FollowRecalled(const RegPage& page) {
  // Recall 0 names no register and leaves the selection where it is.
  if (!InRange(S.recalled)) return;
  S.first = S.recalled;
  ShowPage(page);
}

void OnValue(const RegPage& page, const char* path, const char* value) {
  if (!path || !value) return;
  if (std::strcmp(path, kEditModeItem) == 0) {
    if (std::strstr(value, "false")) {
      S.edit_mode = 0;
    } else if (std::strstr(value, "true")) {
      S.edit_mode = 1;
      // Edit mode and recalled register may arrive in either order: whichever comes second finds
      // the other already stored and moves the selection.
      FollowRecalled(page);
    }
  } else if (std::strcmp(path, kRecallItem) == 0) {
    int32_t reg = 0;
    if (!Num_Read("Macro Recall register", value, 0, PANEL_MACRO_REGISTERS, &reg)) return;
    S.recalled = reg;
    if (S.edit_mode) FollowRecalled(page);
  } else {
    return;
  }
  SetEditorKeys();
}

void OpenOnLineEdit() {
  S.recalled = S.first;
  MacroEditRegister = S.first;
  for (int32_t i = 0; i < ONLINE_EDIT_NAMES; ++i) {
    // The names are copied, since the on-line page shows them after this page's list is gone; a
    // missing cell becomes an empty name.
    const char* name = List_GetCell(1, 1, i);
    SafeStrCopy(MacroEditNames[i], name ? name : "", ONLINE_EDIT_NAME_SIZE);
  }
  // Without this flag MacroOnLineEdit_Create sends the visitor to the file page instead.
  MenuMacroEditFlag = 1;
  RequestedPageId = MACRO_ONLINE_EDIT_PAGE;
}

void OpenOffLineEdit() {
  // A folder that cannot be made is just logged; whether the edit goes ahead is decided by opening
  // the file below.
  for (const char* dir : {"/tmp", MACRO_EDIT_DIR})
    if (!Dir_Exists(dir) && Dir_Make(dir) != 0) Log(5, kLogCategory, "MacroEdit: no folder %s", dir);
  // Kept until the upload, where it gives the destination file name and the row that gets the new
  // name.
  S.offline_register = S.first;
  // The edit takes this register's own name: a name left from an earlier edit would rename the
  // register when the edit is uploaded.
  SafeStrCopy(S.offline_name, g_rows[S.first - 1].name, sizeof S.offline_name);
  std::FILE* f = FileOpen(MACRO_EDIT_FILE, "wt");
  if (!f) {
    Log(5, kLogCategory, "MacroEdit: cannot write %s", MACRO_EDIT_FILE);
    OpenMessagePopup("Error", kErrorIcon, kNoFileMessage);
    return;
  }
  // The name follows the file name directly: register 7 named Cut gives "PNL 0001PNL_0007.PMRCut".
  std::fprintf(f, "PNL 0001PNL_%04d.PMR%s\n", S.first, S.offline_name);
  FileClose(f);
  S.offline_flag = 1;
  std::snprintf(MacroEditTitle, sizeof MacroEditTitle, "%d  Name: %s", S.first, S.offline_name);
  MacroEditIndex = S.first - 1;
  RequestedPageId = MACRO_OFFLINE_EDIT_PAGE;
}

// The messages Lock, Delete and Rename share.
void RegProc(const RegPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  switch (code) {
    case MSG_ITEM: OnValue(page, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_LISTSEL:
      if (a == 1 && InRange(b + 1)) {
        S.first = static_cast<int32_t>(b) + 1;
        ShowPage(page);
      }
      break;
    case LMSG_KNOBVAR:
      // Turns outside 1 to 250 are dropped before the narrowing cast. Values inside can still make
      // the range too long, which ShowPage corrects.
      if (!InRange(b)) break;
      if (a == kFirstKnob) {
        S.first = static_cast<int32_t>(b);
      } else if (a == kCountKnob && page.range) {
        S.count = static_cast<int32_t>(b);
      } else {
        break;
      }
      ShowPage(page);
      // The count knob chooses a range, never the ALL state (only the ALL key or entry sets it).
      if (a == kCountKnob) AllOff(1);
      break;
    case LMSG_LISTFLASH:
      if (a == 1 && page.range) {
        if (List_IsAll(1)) {
          // Switching ALL on takes registers 1 to 250; switching it off keeps the first register
          // and goes back to a count of 1.
          S.count = PANEL_MACRO_REGISTERS;
          S.first = 1;
        } else {
          S.count = 1;
        }
        ShowPage(page);
      }
      break;
    case LMSG_REGISTER:
      if (a == REGLIST_KIND_MACRO && b == 0 && c >= 0 && c < PANEL_MACRO_REGISTERS) {
        ReadRow(static_cast<int32_t>(c));
        BindRow(1, static_cast<int32_t>(c));
        List_Refresh(1);
        // The lock is posted again when the changed register is the first of the range, as the
        // Lock key shows that one alone.
        if (page.posts_lock && c + 1 == S.first) PostLock();
        if (page.editors) SetEditorKeys();
      }
      break;
    case LMSG_BTNSEL:
      if (MenuMacro_IsItem(a, kOnLineKey)) OpenOnLineEdit();
      else if (MenuMacro_IsItem(a, kOffLineKey)) OpenOffLineEdit();
      break;
    case LMSG_PANEQUIT:
      // Tests for zero first, so that no other closing pane is taken for the upload error while
      // none is open.
      if (g_upload_pane && a == g_upload_pane) {
        g_upload_pane = 0;
        RequestedPageId = MACRO_OFFLINE_EDIT_PAGE;
      }
      break;
    default: break;
  }
}

// Called with the question's answer. The last register is included: first 10 and count 5 send
// 10,14.
int32_t DeleteYes(intptr_t) {
  Net_SendCommandF("put Macro@Register@Delete@Delete#%s,%d,%d", kMask, S.first, S.first + S.count - 1);
  return 0;
}

// Serves twice: as the starting text handed to the keyboard box and as the buffer in which
// RenameAnswer cleans the answer.
char g_rename[BOX_KEYBOARD_MAX + 1];

int32_t RenameAnswer(intptr_t text) {
  const char* t = reinterpret_cast<const char*>(text);
  if (!t) return 0;
  SafeStrCopy(g_rename, t, sizeof g_rename);
  // A name that cannot be cleaned, or is empty, sends nothing, so the register keeps its old name.
  if (!Name_SanitizeKeepPipe(g_rename) || g_rename[0] == '\0') return 0;
  Net_SendCommandF("put Macro@Register@Rename@Rename#%s,%d,%s", kMask, S.first, g_rename);
  return 0;
}

// ---- Copy ----

void ShowCopyPage() {
  // One count serves both ranges, so each start is moved on its own until its range fits. With
  // count 20, a target of 240 becomes 231 while a source of 10 stays.
  S.count = std::clamp(S.count, 1, PANEL_MACRO_REGISTERS);
  S.copy_source = KeepInside(S.copy_source, S.count);
  S.copy_target = KeepInside(S.copy_target, S.count);
  NB_SetVar(kFirstKnob, S.copy_source);
  NB_SetVar(kTargetKnob, S.copy_target);
  NB_SetVar(kCountKnob, S.count);
  ShowRange(1, S.copy_source, S.count);
  ShowRange(2, S.copy_target, S.count);
  BT_SetInhibit(kCopyCountKey, S.count >= 2 ? 1 : 0);
}

// Stands in the gap between the two lists, which start at x 100 and x 420.
void DrawCopyArrow() { Blit_SurfaceUpd(385, 250, Graphics_Image(IMG_migiya)); }

int32_t CopyYes(intptr_t) {
  // The source goes out as first and last register, the target as its first alone. Source 10,
  // count 5 and target 100 send 10,14 and 100, followed by the without-name choice.
  Net_SendCommandF("put Macro@Register@Copy@Copy#%s,%d,%d,%s,%d,%s", "MACRO", S.copy_source,
                   S.copy_source + S.count - 1, "MACRO", S.copy_target, BoolString(S.without_name));
  return 0;
}

void PostWithoutName() { Local_PostF("%s#%s", kWithoutNameItem, BoolString(S.without_name)); }

}  // namespace

int32_t MacroRegLock_Create(int32_t on) {
  if (on) Enter(kLockPage);
  else Leave();
  return 0;
}

int32_t MacroRegLock_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  if (code == LMSG_BTNSEL && MenuMacro_IsItem(a, kLockItem)) {
    // The first register decides for the whole range: if register 5 is locked, a range of 5 to 7
    // is unlocked entirely, whatever 6 and 7 are.
    Net_SendCommandF("put Macro@Register@Lock@Lock#%s,%d,%d,%s", kMask, S.first, S.first + S.count - 1,
                     Locked(S.first) ? "false" : "true");
    // The toggle key shows the register's lock as the server holds it, not the press: the change
    // lights it when the server reports it.
    PostLock();
  }
  RegProc(kLockPage, code, a, b, c);
  return 0;
}

int32_t MacroRegDelete_Create(int32_t on) {
  if (on) Enter(kDeletePage);
  else Leave();
  return 0;
}

int32_t MacroRegDelete_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  // The command is sent by DeleteYes, not here; the RegProc call that follows matches this press
  // with neither editor key.
  if (code == LMSG_BTNSEL && MenuMacro_IsItem(a, kDeleteItem))
    Box_Open(BOX_QUESTION, "Macro Delete", kQuestionIcon, BoxArg(kDeleteQuestion), BoxArg(DeleteYes), 0);
  RegProc(kDeletePage, code, a, b, c);
  return 0;
}

int32_t MacroRegRename_Create(int32_t on) {
  if (on) Enter(kRenamePage);
  else Leave();
  return 0;
}

int32_t MacroRegRename_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  if (code == LMSG_BTNSEL && MenuMacro_IsItem(a, kRenameItem)) {
    // Loaded afresh at each press, so a text left from an earlier rename never shows up under
    // another register.
    SafeStrCopy(g_rename, g_rows[S.first - 1].name, sizeof g_rename);
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(g_rename), BoxArg(RenameAnswer), kRenameLength, 0);
  }
  RegProc(kRenamePage, code, a, b, c);
  return 0;
}

int32_t MacroRegCopy_Create(int32_t on) {
  if (!on) {
    RegList_SetNotify(0);
    return 0;
  }
  // The Copy page has no editor keys and no upload, so no shared page may be taken for open while
  // it shows.
  g_page = nullptr;
  ReadRows();
  FillList(1);
  FillList(2);
  SetRegionKeys(2);
  RegList_SetNotify(1);
  PostWithoutName();
  ShowCopyPage();
  DrawCopyArrow();
  return 0;
}

int32_t MacroRegCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case LMSG_BTNSEL:
      if (MenuMacro_IsItem(a, kCopyItem)) {
        if (std::strcmp(g_rows[S.copy_target - 1].mark, "E") == 0) CopyYes(0);
        else Box_Open(BOX_QUESTION, "Macro Copy", kQuestionIcon, BoxArg(kCopyQuestion), BoxArg(CopyYes), 0);
      } else if (MenuMacro_IsItem(a, kWithoutNameItem)) {
        // Kept in PanelMacro, so the choice is still there on the next visit, when
        // MacroRegCopy_Create posts it to the key again.
        S.without_name = S.without_name ? 0 : 1;
        PostWithoutName();
      }
      break;
    case LMSG_LISTSEL:
      if ((a == 1 || a == 2) && InRange(b + 1)) {
        (a == 1 ? S.copy_source : S.copy_target) = static_cast<int32_t>(b) + 1;
        ShowCopyPage();
      }
      break;
    case LMSG_KNOBVAR:
      if (!InRange(b)) break;
      if (a == kFirstKnob) S.copy_source = static_cast<int32_t>(b);
      else if (a == kTargetKnob) S.copy_target = static_cast<int32_t>(b);
      else if (a == kCountKnob) S.count = static_cast<int32_t>(b);
      else break;
      ShowCopyPage();
      // ShowCopyPage has just lit both ALL keys if the count is 250; they go out here because
      // turning the knob chooses a range.
      if (a == kCountKnob) {
        AllOff(1);
        AllOff(2);
      }
      break;
    case LMSG_LISTFLASH:
      if (a == 1 || a == 2) {
        if (List_IsAll(static_cast<int32_t>(a))) {
          S.count = PANEL_MACRO_REGISTERS;
          // ALL on either list concerns both: 250 registers fit just when source and target start
          // at 1. Switching it off leaves the starts alone.
          S.copy_source = S.copy_target = 1;
        } else {
          S.count = 1;
        }
        ShowCopyPage();
      }
      break;
    case LMSG_REGISTER:
      if (a == REGLIST_KIND_MACRO && b == 0 && c >= 0 && c < PANEL_MACRO_REGISTERS) {
        // Both lists show the same rows, so one read serves both, but each needs its own cells
        // bound and its own refresh.
        ReadRow(static_cast<int32_t>(c));
        BindRow(1, static_cast<int32_t>(c));
        BindRow(2, static_cast<int32_t>(c));
        List_Refresh(1);
        List_Refresh(2);
      }
      break;
    default: break;
  }
  return 0;
}
