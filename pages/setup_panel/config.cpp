// The Panel Config page, the shared row/bank model and the MP2 Main/Sub Assign page.
#include "pages/setup_panel/config.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Edits which switcher bank each panel row operates, the operation state of the banks and, where
// MP2 is available, the Main/Sub side of the rows. Server values enter through
// PnlConfig_OnConfigValue, which sorts them by path into the shared PnlConfig model; the page
// procedures then refill list 1, relight the buttons and mark the rows outside MP2. Button presses
// go the other way: PnlConfig_OnButton and PnlConfig_SetItem turn them into put commands and leave
// the model alone until a server value comes in. The current list row decides which row a press is
// for, and the Bank knob mirrors it.
#define PNL_CONFIG "Engineering Setup@Panel@Config"
#define PNL_CONFIG_LOCAL(ITEM, VALUE) "LOCAL@" PNL_CONFIG "@" ITEM "#" VALUE

PanelConfigModel PnlConfig;

namespace {

using sw::Equals;

constexpr const char* kBase = PNL_CONFIG;
constexpr const char* kNone = " ";

#if SW_ME_COUNT == 5
// The index is the row number in the model and in the list. Paths are searched for these texts, so
// no name may be contained in another.
constexpr const char* kRowNames[PNL_CONFIG_ROWS] = {"1st Row", "2nd Row", "3rd Row", "4th Row", "Ext1", "Ext2", "Ext3"};
// Index PNL_CONFIG_BANKS is "No Assign".
constexpr const char* kBankNames[PNL_CONFIG_BANKS + 1] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4",
                                                          "M/E-5", "P/P",   "No Assign"};
constexpr const char* kBankShort[PNL_CONFIG_BANKS + 1] = {"M/E1", "M/E2", "M/E3", "M/E4", "M/E5", "P/P", " "};
constexpr int32_t kBankNumber[PNL_CONFIG_BANKS] = {1, 2, 3, 4, 5, 0};
// The banks whose M/E Operation items the entry subscribes.
constexpr const char* kOperationItems[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
#else
constexpr const char* kRowNames[PNL_CONFIG_ROWS] = {"1st Row", "2nd Row", "3rd Row"};
constexpr const char* kBankNames[PNL_CONFIG_BANKS + 1] = {"M/E-1", "M/E-2", "P/P", "No Assign"};
constexpr const char* kBankShort[PNL_CONFIG_BANKS + 1] = {"M/E1", "M/E2", "P/P", " "};
constexpr int32_t kBankNumber[PNL_CONFIG_BANKS] = {1, 2, 0};
constexpr const char* kOperationItems[] = {"M/E-1", "M/E-2", "P/P"};
#endif
constexpr int32_t kNoAssign = PNL_CONFIG_BANKS;

constexpr const char* kOperations[] = {"Enable", "Disable", "Inhibit"};
constexpr const char* kMainSubValues[] = {"Main", "Sub", "Main&Sub", "No Assign"};
constexpr const char* kMainSubShort[] = {"Main", "Sub", "Main&Sub", " "};

constexpr const char* kItemMeAssign = "M/E Assign";
constexpr const char* kItemMeOperation = "M/E Operation";
constexpr const char* kItemDualMeAssign = "Dual M/E Assign";
constexpr const char* kItemMainSub = "Main/Sub Assign";

// The Main/Sub column and buttons exist only in swmenu5, and only while MP2 is available.
bool Mp2Shown() { return !build::FourMe && IsMp2Available(); }

// In the five-M/E build Operation stays at column 3 with or without MP2, since the list without
// MP2 keeps an unnamed column 2 of zero width.
constexpr int32_t kMainSubColumn = 2;
constexpr int32_t kOperationColumn = build::FourMe ? 2 : 3;

void Copy(char* dst, const char* src) { SafeStrCopy(dst, src, PNL_CONFIG_TEXT); }

// A list row outside the model, such as a negative one, counts as row 0, so the result can index
// PnlConfig.rows without a further test.
int32_t CurrentRow() {
  const int32_t r = List_GetCurrentRow(1);
  return r >= 0 && r < PNL_CONFIG_ROWS ? r : 0;
}
// The bank (0..PNL_CONFIG_BANKS - 1) whose short name a row shows, -1 for none.
int32_t BankOfRow(int32_t r) {
  for (int32_t b = 0; b < PNL_CONFIG_BANKS; ++b)
    if (Equals(PnlConfig.rows[r].bank, kBankShort[b])) return b;
  return -1;
}
bool IsOneOf(const char* text, const char* const* table, size_t n) {
  for (size_t i = 0; i < n; ++i)
    if (Equals(text, table[i])) return true;
  return false;
}
template <size_t N>
bool IsOneOf(const char* text, const char* const (&table)[N]) {
  return IsOneOf(text, table, N);
}

void PostLocal(const char* item, const char* value) { Local_PostF("LOCAL@%s@%s#%s", kBase, item, value); }

// Dual M/E Assign pairs row r with the row below while that row is enabled.
bool CanPairBelow(int32_t r) {
  // The first test has to come first: for the last row, r + 1 would lie past the array. A row
  // without a bank has nothing to hand down.
  return r < PNL_CONFIG_ROWS - 1 && BankOfRow(r) >= 0 && Equals(PnlConfig.rows[r + 1].operation, "Enable");
}

// Lights the select buttons for the current row: its bank, operation and Main/Sub side.
void PostRowSelection() {
  const int32_t r = CurrentRow();
  PanelConfigRow& row = PnlConfig.rows[r];
  const int32_t b = BankOfRow(r);
  if (b >= 0) {
    PostLocal(kItemMeAssign, kBankNames[b]);
    // The operation belongs to the bank, so the row's copy is renewed before it is compared with
    // kOperations below.
    Copy(row.operation, PnlConfig.bank_operation[b]);
  } else {
    PostLocal(kItemMeAssign, "null");
  }
  PostLocal(kItemMeOperation, IsOneOf(row.operation, kOperations) ? row.operation : "null");
  // The length 3 leaves out the blank at index 3; a blank or "---" cell therefore posts "null".
  PostLocal(kItemMainSub, IsOneOf(row.main_sub, kMainSubShort, 3) ? row.main_sub : "null");
}

// The value's index in a name table, -1 for none.
template <size_t N>
int32_t IndexOf(const char* value, const char* const (&table)[N]) {
  for (size_t i = 0; i < N; ++i)
    if (Equals(value, table[i])) return static_cast<int32_t>(i);
  return -1;
}

// Takes one row's bank from the server and rebuilds the row's other texts from what the model
// remembers for that bank and that row. In the five-M/E build a path with "2nd Row" and the value
// "M/E-3" sets rows[1].bank to "M/E3" and copies bank_operation[2] and row_main_sub[1].
void OnMeAssign(const char* path, const char* value) {
  int32_t r = -1;
  for (int32_t i = 0; i < PNL_CONFIG_ROWS; ++i)
    if (std::strstr(path, kRowNames[i])) r = i;
  if (r < 0) return;
  const int32_t b = IndexOf(value, kBankNames);
  if (b < 0) return;
  PanelConfigRow& row = PnlConfig.rows[r];
  Copy(row.bank, kBankShort[b]);
  // The test for kNoAssign keeps the index inside bank_operation, which has no entry for it.
  Copy(row.operation, b == kNoAssign ? "" : PnlConfig.bank_operation[b]);
  // The blank goes into the shown text alone. row_main_sub keeps the side, so it comes back when
  // the row gets a bank again.
  Copy(row.main_sub, b == kNoAssign ? kNone : PnlConfig.row_main_sub[r]);
}

// The operation is stored per bank and then spread to the rows showing that bank, since several
// rows may share one. "Disable" for "M/E-2" fills bank_operation[1] and the operation of each row
// whose bank is "M/E2". A bank on no row is still remembered for a later OnMeAssign.
void OnMeOperation(const char* path, const char* value) {
  for (int32_t b = 0; b < PNL_CONFIG_BANKS; ++b) {
    if (!std::strstr(path, kBankNames[b])) continue;
    Copy(PnlConfig.bank_operation[b], value);
    for (PanelConfigRow& row : PnlConfig.rows)
      if (std::strstr(row.bank, kBankShort[b])) Copy(row.operation, value);
  }
}

void OnMainSub(const char* path, const char* value) {
  int32_t r = -1;
  for (int32_t i = 0; i < PNL_CONFIG_ROWS && r < 0; ++i)
    if (std::strstr(path, kRowNames[i])) r = i;
  // A path ending in "MP2 Main/Sub Assign@Util 2 Inhibit" also passes the caller's test; it names
  // no row and ends here.
  if (r < 0) return;
  const int32_t m = IndexOf(value, kMainSubValues);
  if (m < 0) return;
  Copy(PnlConfig.row_main_sub[r], kMainSubShort[m]);
  // An unassigned row stays blank, while row_main_sub, set just above, keeps the side for the next
  // OnMeAssign.
  Copy(PnlConfig.rows[r].main_sub, Equals(PnlConfig.rows[r].bank, kNone) ? kNone : kMainSubShort[m]);
}

}  // namespace

// ---- The shared operations ----------------------------------------------------------------------

int32_t PnlConfig_ReadMeAssign(const char* word) {
  // The M/E Operation items are also subscribed at start-up and read by the dispatcher on every
  // page: a "remove" here could end that subscription, so leaving sends nothing.
  if (Equals(word, "remove")) return 0;
  for (const char* row : kRowNames) Net_SendCommandF("read %s@%s@%s", kBase, kItemMeAssign, row);
  for (const char* bank : kOperationItems) Net_SendCommandF("%s %s@%s@%s", word, kBase, kItemMeOperation, bank);
  if (Mp2Shown())
    for (const char* row : kRowNames) Net_SendCommandF("read %s@MP2 Main/Sub Assign@%s@%s", kBase, kItemMainSub, row);
  return 0;
}

// bank_operation is left as it is, so a row that gets its bank after this shows that bank's last
// known operation. The remembered Main/Sub sides are cleared along with the shown ones, but only
// while MP2 is shown.
int32_t PnlConfig_InitRows() {
  for (int32_t r = 0; r < PNL_CONFIG_ROWS; ++r) {
    PanelConfigRow& row = PnlConfig.rows[r];
    Copy(row.name, kRowNames[r]);
    Copy(row.bank, kNone);
    Copy(row.operation, kNone);
    if (Mp2Shown()) {
      Copy(row.main_sub, kNone);
      Copy(PnlConfig.row_main_sub[r], kNone);
    }
  }
  return 0;
}

int32_t PnlConfig_FillList() {
  for (int32_t r = 0; r < PNL_CONFIG_ROWS; ++r) {
    PanelConfigRow& row = PnlConfig.rows[r];
    List_SetCell(1, 0, r, row.name);
    List_SetCell(1, 1, r, row.bank);
    if (Mp2Shown()) List_SetCell(1, kMainSubColumn, r, row.main_sub);
    List_SetCell(1, kOperationColumn, r, row.operation);
  }
  List_Refresh(1);
  return 0;
}

// Runs after the rows have taken new values, because OnMeAssign and OnMainSub write the remembered
// side even for a bank outside MP2 and this puts the "---" over it. The side itself survives in
// row_main_sub.
int32_t PnlConfig_MarkMp2Rows() {
  if (!Mp2Shown()) return 0;
  for (int32_t r = 0; r < PNL_CONFIG_ROWS; ++r) {
    // Each row starts from the plain attribute, so a row marked earlier loses the mark when its
    // new bank is in MP2 or when it has no bank.
    List_SetCellAttr(1, kMainSubColumn, r, 0);
    const char* bank = PnlConfig.rows[r].bank;
    if (bank[0] != 'M' && bank[0] != 'P') continue;
    const int32_t b = BankOfRow(r);
    if (b < 0 || IsMp2OnMe(kBankNumber[b]) == 1) continue;
    List_SetCellAttr(1, kMainSubColumn, r, 1);
    Copy(PnlConfig.rows[r].main_sub, "---");
  }
  List_Refresh(1);
  return 0;
}

int32_t PnlConfig_SyncBankKnob() {
  PnlConfig.current_bank = CurrentRow() + 1;
  NB_SetVar(1, PnlConfig.current_bank);
  return 0;
}

int32_t PnlConfig_OnBankKnob(intptr_t value) {
  if (value < 1 || value > PNL_CONFIG_ROWS) return 0;
  List_SetCurrentRow(1, static_cast<int32_t>(value) - 1);
  PnlConfig.current_bank = CurrentRow() + 1;
  return 0;
}

// Compares the whole path, so a button with a server path of its own, such as Dual M/E Xpt Swap,
// causes no put from here.
int32_t PnlConfig_OnButton(const char* path, const char* value) {
  const char* items[] = {kItemMeAssign, kItemMeOperation, kItemDualMeAssign, kItemMainSub};
  // Main/Sub Assign stands last in items, so a count of 3 drops it when MP2 is not shown.
  const int32_t count = Mp2Shown() ? 4 : 3;
  for (int32_t i = 0; i < count; ++i) {
    char local[NET_LINE_SIZE];
    std::snprintf(local, sizeof local, "LOCAL@%s@%s", kBase, items[i]);
    if (!Equals(path, local)) continue;
    char kept[PNL_CONFIG_TEXT];
    SafeStrCopy(kept, value ? value : "", sizeof kept);
    PnlConfig_SetItem(items[i], kept, sizeof kept);
  }
  return 0;
}

// Sends the change without touching the model; the row changes when a server value reaches
// PnlConfig_OnConfigValue. With "M/E2" in the 1st Row, pressing "M/E-2" puts "No Assign" to that
// row, and pressing "M/E-1" puts "M/E-1".
int32_t PnlConfig_SetItem(const char* item, const char* value, int32_t) {
  const int32_t r = CurrentRow();
  const PanelConfigRow& row = PnlConfig.rows[r];
  // May be -1. Each branch that uses it as an index tests it first, the Dual M/E branch through
  // CanPairBelow, which is false without a bank.
  const int32_t b = BankOfRow(r);
  if (Equals(item, kItemMeAssign)) {
    // Pressing the lit bank removes the assignment.
    const char* sent = (b >= 0 && Equals(value, kBankNames[b])) ? kBankNames[kNoAssign] : value;
    Net_SendCommandF("put %s@%s@%s#%s", kBase, kItemMeAssign, row.name, sent);
  } else if (Equals(item, kItemMeOperation)) {
    // The put names the bank and not the row, so the value that comes in for it reaches all rows
    // on that bank through OnMeOperation.
    if (b >= 0) Net_SendCommandF("put %s@%s@%s#%s", kBase, kItemMeOperation, kBankNames[b], value);
  } else if (Equals(item, kItemDualMeAssign)) {
    // The row below follows this row's bank.
    if (!build::FourMe && CanPairBelow(r))
      Net_SendCommandF("put %s@%s@%s#%s", kBase, kItemDualMeAssign, PnlConfig.rows[r + 1].name, kBankNames[b]);
  } else if (Equals(item, kItemMainSub)) {
    if (b >= 0 && !Equals(row.main_sub, value))
      Net_SendCommandF("put %s@MP2 Main/Sub Assign@%s@%s#%s", kBase, kItemMainSub, row.name, value);
  }
  return 0;
}

// Returns 0 for a server path that holds the base text even when none of the three tests takes it,
// so the page procedures redraw for those too. Paths of pages below Config, such as the DSK Fader
// Assign ones, hold that text as well.
int32_t PnlConfig_OnConfigValue(const char* path_in, const char* value_in) {
  char path[NET_LINE_SIZE];
  char value[NET_LINE_SIZE];
  SafeStrCopy(path, path_in ? path_in : "", sizeof path);
  SafeStrCopy(value, value_in ? value_in : "", sizeof value);
  if (!std::strstr(path, kBase) || std::strstr(path, "LOCAL")) return 1;
  // A substring test: an M/E Assign test also takes the Dual M/E Assign paths.
  if (std::strstr(path, kItemMeAssign)) OnMeAssign(path, value);
  if (std::strstr(path, kItemMeOperation)) OnMeOperation(path, value);
  if (std::strstr(path, kItemMainSub)) OnMainSub(path, value);
  return 0;
}

int32_t PnlConfig_RefreshButtons() {
  const int32_t r = CurrentRow();
  PnlConfig.current_bank = r + 1;
  // Button 49 is Dual M/E Assign in the five-M/E build and a jump to another page in the four-M/E
  // one, where it must not be greyed by this rule.
  if (!build::FourMe) {
    // Greying happens on a locked page too; the release waits for an unlocked one, so it cannot
    // undo the inhibit set by PanelConfigPage_Init.
    if (!CanPairBelow(r)) BT_SetInhibit(49, 1);
    else if (!EngSetup_PageLocked()) BT_SetInhibit(49, 0);
  }
  PostRowSelection();
  return 0;
}

// ---- The Config page ------------------------------------------------------------------------------

namespace {

constexpr ButtonRecord Select(int32_t id, const char* label, const char* caption, const char* item) {
  return PnlButton(id, BT_SELECT, label, caption, item);
}
constexpr ButtonRecord JumpIn(int32_t slot, const char* label, const char* page) {
  return PnlButtonIn(slot, slot, BT_JUMP, label, nullptr, page);
}

constexpr const char* kAssignCaption = "M/E Assign";
constexpr const char* kOperationCaption = "M/E Operation";

const ListRecord kListWithoutMp2[] = {
#if SW_ME_COUNT == 5
    {1, 4, 7, 100, 76, {"Bank", "Assign", nullptr, "Operation"}, {65, 200, 0, 200}, {1, 2, 999}, 0, 1, 0, 76, 253, 0},
#else
    {1, 3, 7, 100, 76, {"Bank", "Assign", "Operation"}, {65, 100, 100}, {1, 1, 999}, 0, 1, 0, 76, 253, 0},
#endif
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ListRecord kListWithMp2[] = {
    {1, 4, 7, 100, 76, {"Bank", "Assign", "Main/Sub Assign", "Operation"}, {65, 60, 200, 200}, {1, 1, 1, 999}, 0, 1, 0,
     76, 256, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

bool IsLocalPath(const char* path) { return std::strstr(path, "LOCAL") != nullptr; }

}  // namespace

// The select values are the long names from kBankNames and kOperations, because PnlConfig_SetItem
// compares and sends them as they are. An id can differ between the builds: 22 is P/P in one and a
// page jump in the other.
const ButtonRecord PanelConfigButtons[] = {
#if SW_ME_COUNT == 5
    Select(17, "M/E1", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-1")),
    Select(18, "M/E2", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-2")),
    Select(19, "M/E3", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-3")),
    Select(20, "M/E4", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-4")),
    Select(21, "M/E5", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-5")),
    Select(22, "P/P", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "P/P")),
#else
    Select(17, "M/E1", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-1")),
    Select(18, "M/E2", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-2")),
    Select(19, "P/P", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "P/P")),
#endif
    Select(33, "Enable", kOperationCaption, PNL_CONFIG_LOCAL("M/E Operation", "Enable")),
    Select(34, "Disable", kOperationCaption, PNL_CONFIG_LOCAL("M/E Operation", "Disable")),
    Select(35, "Inhibit", kOperationCaption, PNL_CONFIG_LOCAL("M/E Operation", "Inhibit")),
#if SW_ME_COUNT == 5
    JumpIn(36, "DSK Fader\nAssign", "#73210001"),
    JumpIn(37, "Operation\nInhibit", "#73210026"),
    JumpIn(38, "10 Key\nRegion\nAssign", "#73210007"),
    PnlButton(49, BT_MOMENTARY, "Dual M/E\nAssign", nullptr, PNL_CONFIG_LOCAL("Dual M/E Assign", "*")),
    PnlButton(50, BT_TOGGLE, "Dual M/E\nXpt Swap", nullptr, PNL_CONFIG "@Dual M/E Xpt Swap#*"),
    JumpIn(51, "Link/\nProgram\nButton", "#73210008"),
    JumpIn(52, "JS/TB\nUser\nSetting", "#73210031"),
    JumpIn(53, "Compact\nKey Module\nAssign", "#73210015"),
    JumpIn(54, "MP2\nMain/Sub\nAssign", "#73210011"),
#else
    // This build has no Link/Program Button page: the module and link pages are reached from here.
    JumpIn(22, "Menu Panel", "#73210019"),
    JumpIn(36, "Util Bus/\nKey Inhibit", "#73210018"),
    JumpIn(37, "TB Module\nDME Ch\nInhibit", "#73210027"),
    JumpIn(38, "Region\nButton\nAssign", "#73210007"),
    JumpIn(49, "External\nBus Link", "#73210003"),
    JumpIn(50, "Key Trans\nLink", "#73210002"),
    JumpIn(51, "Trackball\nUser\nSetting", "#73210031"),
    JumpIn(52, "Transition\nModule", "#73210009"),
    JumpIn(53, "Multi\nFunction\nModule", "#73210020"),
    JumpIn(54, "Trackball\nModule", "#73210017"),
#endif
    PNL_BUTTONS_END,
};

const KnobRecord PanelConfigKnobs[] = {
    {1, "Bank", 16, 1, PNL_CONFIG_ROWS, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair PanelConfigPair = {PanelConfigPage_Proc, PanelConfigPage_Init};

// Returns 1 when the page is left and 0 when it is set up. The list is created here because its
// columns depend on MP2, so the steps that fill and mark it come after that.
int32_t PanelConfigPage_Init(int32_t on) {
  if (!on) {
    PnlConfig_ReadMeAssign("remove");
    return 1;
  }
  PnlConfig_ReadMeAssign("add");
  PnlConfig_InitRows();
  if (Mp2Shown()) {
    List_Create(kListWithMp2, 0);
  } else {
    // Button 54 leads to the MP2 page, so it is hidden without MP2. In the four-M/E build 54 is
    // the Trackball Module jump and stays.
    if (!build::FourMe) BT_SetHidden(54, 1);
    List_Create(kListWithoutMp2, 0);
  }
  PnlConfig_FillList();
  PnlConfig_MarkMp2Rows();
  List_SetCurrentRow(1, 0);
  PnlConfig_SyncBankKnob();
  if (EngSetup_PageLocked()) {
    // Buttons 22, 49 and 50 are page jumps in the four-M/E build and are left usable on a locked
    // page.
    if (build::FourMe) SwButtons_Inhibit({17, 18, 19, 33, 34, 35});
    else SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50});
  }
  return 0;
}

int32_t PanelConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a && !IsLocalPath(sw::Text(a)) && PnlConfig_OnConfigValue(sw::Text(a), sw::Text(b)) == 0) {
        PnlConfig_FillList();
        PnlConfig_RefreshButtons();
        PnlConfig_MarkMp2Rows();
      }
      break;
    case LMSG_LISTSEL:
      PnlConfig_RefreshButtons();
      PnlConfig_SyncBankKnob();
      break;
    case LMSG_BTNSEL: PnlConfig_OnButton(sw::Text(a), sw::Text(b)); break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        PnlConfig_OnBankKnob(b);
        PnlConfig_RefreshButtons();
      }
      break;
    default: break;
  }
  return 0;
}

// ---- MP2 Main/Sub Assign --------------------------------------------------------------------------

namespace {
constexpr const char* kMainSubCaption = "Main/Sub Assign";
}  // namespace

// Shares the M/E Assign paths with the Config page, but buttons 33 to 35 choose the side instead
// of the operation.
const ButtonRecord PanelMp2MainSubButtons[] = {
    Select(17, "M/E1", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-1")),
    Select(18, "M/E2", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-2")),
    Select(19, "M/E3", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-3")),
    Select(20, "M/E4", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-4")),
    Select(21, "M/E5", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "M/E-5")),
    Select(22, "P/P", kAssignCaption, PNL_CONFIG_LOCAL("M/E Assign", "P/P")),
    Select(33, "Main", kMainSubCaption, PNL_CONFIG_LOCAL("Main/Sub Assign", "Main")),
    Select(34, "Sub", kMainSubCaption, PNL_CONFIG_LOCAL("Main/Sub Assign", "Sub")),
    Select(35, "Main&Sub", kMainSubCaption, PNL_CONFIG_LOCAL("Main/Sub Assign", "Main&Sub")),
    PnlButton(38, BT_TOGGLE, "Util 2\nInhibit", nullptr, PNL_CONFIG "@MP2 Main/Sub Assign@Util 2 Inhibit#*"),
    PnlButton(49, BT_MOMENTARY, "Dual M/E\nAssign", nullptr, PNL_CONFIG_LOCAL("Dual M/E Assign", "*")),
    PnlButton(50, BT_TOGGLE, "Dual M/E\nXpt Swap", nullptr, PNL_CONFIG "@Dual M/E Xpt Swap#*"),
    PNL_BUTTONS_END,
};
const ListRecord PanelMp2MainSubLists[] = {
    kListWithMp2[0],
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair PanelMp2MainSubPair = {EsPnlConfigMp2MainSubAssign_Proc, EsPnlConfigMp2MainSubAssign_Create};

int32_t PnlMp2_UpdateButtons() {
  const int32_t r = CurrentRow();
  PnlConfig.current_bank = r + 1;
  // On a locked page the inhibits set at creation stay; going on could release button 49 or the
  // side buttons.
  if (EngSetup_PageLocked()) return 0;
  BT_SetInhibit(49, CanPairBelow(r) ? 0 : 1);
  if (IsMp2Available()) {
    const int32_t b = BankOfRow(r);
    // Set only for a bank outside MP2. A row without a bank leaves the side buttons usable, though
    // PnlConfig_SetItem then sends nothing. With "P/P" in the five-M/E build, b is 5 and IsMp2OnMe
    // is asked about 0.
    const int32_t off = b >= 0 && IsMp2OnMe(kBankNumber[b]) != 1 ? 1 : 0;
    SwButtons_Inhibit({33, 34, 35}, off);
  }
  return 0;
}

int32_t PnlMp2_RefreshButtons() {
  PnlMp2_UpdateButtons();
  PostRowSelection();
  return 0;
}

int32_t EsPnlConfigMp2MainSubAssign_Create(int32_t on) {
  if (!on) {
    PnlConfig_ReadMeAssign("remove");
    return 1;
  }
  PnlConfig_ReadMeAssign("add");
  PnlConfig_InitRows();
  PnlConfig_FillList();
  PnlConfig_MarkMp2Rows();
  List_SetCurrentRow(1, 0);
  PnlConfig_SyncBankKnob();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34, 35, 38, 49, 50});
  return 0;
}

// Follows PanelConfigPage_Proc case by case, with PnlMp2_RefreshButtons in place of
// PnlConfig_RefreshButtons so that the side buttons are greyed as well. A change to the redraw
// order in one probably concerns the other.
int32_t EsPnlConfigMp2MainSubAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a && !IsLocalPath(sw::Text(a)) && PnlConfig_OnConfigValue(sw::Text(a), sw::Text(b)) == 0) {
        PnlConfig_FillList();
        PnlMp2_RefreshButtons();
        PnlConfig_MarkMp2Rows();
      }
      break;
    case LMSG_BTNSEL: PnlConfig_OnButton(sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      PnlMp2_RefreshButtons();
      PnlConfig_SyncBankKnob();
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        PnlConfig_OnBankKnob(b);
        PnlMp2_RefreshButtons();
      }
      break;
    default: break;
  }
  return 0;
}
