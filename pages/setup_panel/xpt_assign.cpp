// The Xpt Assign page: every bank or bus of the panel gets its button table, and one of them the
// audio follow; also the caption and page-code helpers the family's pages share.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/devices.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/xpt_model.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

using sw::Equals;
using sw::Text;

// ---- Shared by the family -------------------------------------------------------------------------

namespace {
constexpr RgbColor kCaptionText = 0xB4FFC8;
constexpr int32_t kCaptionFont = 3;
}  // namespace

// The strip is cleared to black first, so a shorter caption leaves nothing of a longer one behind,
// and it goes to the screen only once the text is drawn. The strip is 16 pixels high; width clips
// the text on its own and is not tied to x1.
void PnlXpt_Caption(int32_t x0, int32_t y0, int32_t x1, const char* text, int32_t width) {
  Fill_Rect(x0, y0, x1, y0 + 16, 0x000000);
  Draw_TextClip(x0 + 4, y0 + 2, width, text, kCaptionFont, kCaptionText);
  Screen_UpdateRect(x0, y0, x1, y0 + 16);
}

void PnlXpt_LeavePage() { PnlXpt.open_page = XPT_PAGE_NONE; }

// Row 120 still releases buttons 36 and 37, row 121 inhibits them. On a locked page neither
// happens, so the inhibits set elsewhere for the lock stay as they are.
void PnlXpt_InsertDeleteRule(int32_t row) {
  // The panel shifts only the first 120 rows.
  constexpr int32_t kInsertLast = 120;
  if (!EngSetup_PageLocked()) SwButtons_Inhibit({36, 37}, row > kInsertLast ? 1 : 0);
}

void PnlXpt_TakeSideFlags(const char* value) {
  int32_t n = 0;
  if (Num_Read("Side Flags Button Assign", value, INT32_MIN, INT32_MAX, &n)) PnlXpt_SetSideFlagsValue(n);
}

// The value counts buttons from 0 while rows count from 1, so "0" gives row 1 and the upper bound
// is XPT_PAIRS - 1. When the read fails, *row keeps its old value and the caller must test the
// result.
bool PnlXpt_ReadButtonNo(const char* value, int32_t* row) {
  int32_t n = 0;
  if (!Num_Read("Xpt Assign Button No", value, 0, XPT_PAIRS - 1, &n)) return false;
  *row = n + 1;
  return true;
}

namespace {
// The mode of a shift value whose table is the page's own; false for another table.
bool OwnShiftValue(const char* value, const char* own_table, char* mode, int32_t size) {
  char table[32];
  return PnlXpt_SplitShiftValue(value, table, mode, size) && Equals(table, own_table);
}
}  // namespace

// The local post goes out even on a locked page, so the mode is still shown there; the model,
// button 54 and the reread are left alone.
void PnlXpt_TakeShiftMode(const char* value, const char* own_table, const char* local, const char* reread) {
  char mode[32];
  if (!OwnShiftValue(value, own_table, mode, sizeof mode)) return;
  Local_PostF("%sXpt Shift Mode#%s", local, mode);
  if (EngSetup_PageLocked()) return;
  // PnlXpt_InBand compares xpt_shift with 255, so every mode but "Off" counts as shifted, "Hold"
  // included.
  PnlXpt.xpt_shift = Equals(mode, "Off") ? 0 : 255;
  BT_SetInhibit(54, Equals(mode, "Hold") ? 1 : 0);
  Net_SendCommandF("read %s", reread);
}

// Unlike PnlXpt_TakeShiftMode this only passes the mode on: xpt_shift stays as it was, and with it
// the band of marked rows.
void PnlXpt_TakeDisplayShiftMode(const char* value, const char* own_table, const char* local) {
  char mode[32];
  if (OwnShiftValue(value, own_table, mode, sizeof mode)) Local_PostF("%sShift Mode#%s", local, mode);
}

// ---- The Xpt Assign page --------------------------------------------------------------------------

namespace {

#define XPT_AUDIO_FOLLOW XPT_BASE "@Audio Follow"
// Both texts must stay equal to what stands before the "#" in the records of buttons 36 and 38,
// because the page's proc recognises a press by comparing against them.
constexpr const char* kTableAssignSetLocal = "LOCAL@Xpt Assign@Table Assign Set";
constexpr const char* kAudioFollowLocal = "LOCAL@Xpt Assign@Audio Follow";

constexpr int32_t kTableRows = XPT_SUB_TABLES + 1;
constexpr const char* kTableNumbers[kTableRows] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                                   "9", "10", "11", "12", "13", "14", "15"};
// The index doubles as the table number: row 0 is Main and row 3 is Table3. ShowTable finds a row
// by its text, so these spellings must match what OnTableAssign writes into a bank's table field.
constexpr const char* kTableNames[kTableRows] = {"Main",    "Table1",  "Table2",  "Table3", "Table4",
                                                 "Table5",  "Table6",  "Table7",  "Table8", "Table9",
                                                 "Table10", "Table11", "Table12", "Table13", "Table14"};

// The page's rows: kept while the page is not shown, except the block size.
struct AssignPage {
  int32_t rows;     // R
  int32_t current;  // first row of the block
  int32_t size;     // block size
  int32_t table;    // chosen table row of list 2
};
// The block covers rows current to current + size - 1 and is what Set writes. Rows and size are
// set anew at each entry, while current and table carry over from the last visit.
AssignPage g_page{0, 0, 1, 0};

// Valid only while current lies inside the rows, which is why code that moves current or size
// calls FitBlock before using the bank.
XptBankBusRow& CurrentBank() { return PnlXpt.banks[g_page.current]; }

// The block stays inside the rows.
bool FitBlock() {
  if (g_page.current + g_page.size <= g_page.rows) return false;
  g_page.current = g_page.rows - g_page.size;
  if (g_page.current < 0) g_page.current = 0;
  return true;
}

void SelectBlock(int32_t mode) { List_SelectRange(1, g_page.current, g_page.size, mode); }

// Keeps the stored row, the selection in list 2 and the 1-based knob 3 in step. It does no range
// check, so t must already be between 0 and kTableRows - 1.
void ChooseTable(int32_t t) {
  g_page.table = t;
  List_SetCurrentRow(2, t);
  NB_SetVar(3, t + 1);
}

// The current row's table becomes the chosen row of list 2; a row without one changes nothing.
void ShowTable() {
  for (int32_t t = 0; t < kTableRows; ++t)
    if (Equals(CurrentBank().table, kTableNames[t])) {
      ChooseTable(t);
      return;
    }
}

// Audio Follow can be pressed only on banks flagged XPT_BANK_AUDIO. On a locked page the inhibits
// set at entry are kept, but the toggle's state is still posted. The 'E' tested is the first
// letter of the "Enable" shown in the list's last column, so that text is itself the state.
void RefreshButtons() {
  if (!EngSetup_PageLocked()) {
    BT_SetInhibit(38, (CurrentBank().flags & XPT_BANK_AUDIO) ? 0 : 1);
    BT_SetInhibit(36, 0);
  }
  Local_PostF("%s#%s", kAudioFollowLocal, CurrentBank().audio[0] == 'E' ? "true" : "false");
}

// A touch keeps the block size and moves its start, so near the end of the list current can land
// above the touched row. The fit must come before the selection and the knob, which both use the
// final position.
void OnTouchRow(int32_t r) {
  if (r < 0 || r >= g_page.rows) return;
  g_page.current = r;
  FitBlock();
  SelectBlock(0);
  NB_SetVar(1, g_page.current + 1);
  ShowTable();
  RefreshButtons();
}

void OnKnob(int32_t id, int32_t v) {
  // Knob 3 is handled first because its range is the tables, not the rows. It only chooses;
  // nothing is sent until the Set button is pressed.
  if (id == 3) {
    if (v >= 1 && v <= kTableRows) ChooseTable(v - 1);
    return;
  }
  if (v < 1 || v > g_page.rows) return;
  if (id == 1) {
    g_page.current = v - 1;
    FitBlock();
    // Written back because FitBlock may have pulled the start below the value just dialled.
    NB_SetVar(1, g_page.current + 1);
    SelectBlock(1);
    ShowTable();
  } else if (id == 2) {
    g_page.size = v;
    if (FitBlock()) NB_SetVar(1, g_page.current + 1);
    // Dialling the size up to the full row count turns the list's All state on, and any smaller
    // size turns it off, so knob and key agree.
    List_SetAll(1, v == g_page.rows ? 1 : 0);
    SelectBlock(2);
  } else {
    return;
  }
  RefreshButtons();
}

// With All on, the block starts at row 0 and spans the list. With All off it shrinks to one row at
// the present position, which needs no FitBlock since one row fits wherever current is valid.
void OnBlockKey() {
  if (List_IsAll(1)) {
    g_page.size = g_page.rows;
    g_page.current = 0;
    NB_SetVar(1, 1);
  } else {
    g_page.size = 1;
  }
  NB_SetVar(2, g_page.size);
  SelectBlock(0);
  ShowTable();
  RefreshButtons();
}

// Sends one put for each row of the block, naming table 3 as "Sub 3" where the model stores
// "Table3". The rows themselves are not changed here; OnTableAssign does that when the value
// arrives.
void SendTableAssign() {
  char value[XPT_TABLE_SIZE + 8];
  if (g_page.table == 0) SafeStrCopy(value, "Main", sizeof value);
  else std::snprintf(value, sizeof value, "Sub %d", g_page.table);
  for (int32_t r = g_page.current; r < g_page.current + g_page.size && r < g_page.rows; ++r)
    Net_SendCommandF("put " XPT_TABLE_ASSIGN "#%s,%s", PnlXpt.banks[r].name, value);
}

// Audio follow is a single value holding a bank's name, so switching it off sends "No Assign"
// rather than a flag for the bank.
void SendAudioFollow() {
  if (CurrentBank().audio[0] != 'E') Net_SendCommandF("put %s#%s", XPT_AUDIO_FOLLOW, CurrentBank().name);
  else Net_SendCommandF("put %s#No Assign", XPT_AUDIO_FOLLOW);
}

// The comparison stops at the length a stored name can have, so a longer name still finds its
// shortened row. Within that length the whole name counts: "AUX1" does not match "AUX10". Rows
// beyond the current row count are not searched.
int32_t FindBank(const char* name) {
  for (int32_t r = 0; r < g_page.rows; ++r)
    if (std::strncmp(PnlXpt.banks[r].name, name, XPT_BANK_NAME_SIZE - 1) == 0) return r;
  return -1;
}

void OnTableAssign(const char* value) {
  char buffer[64];
  char* f[2];
  if (!listener::SplitExactly(value, buffer, f, 2)) return;
  const int32_t r = FindBank(f[0]);
  if (r < 0) return;
  int32_t t = 0;
  // "Sub 3" is read from after the third letter and stored as "Table3". "Main" is stored as it
  // stands with t left at 0, which is its row in list 2.
  if (sw::StartsWith(f[1], "Sub")) {
    if (!Num_Read("Table Assign table", f[1] + 3, 1, XPT_SUB_TABLES, &t)) return;
    std::snprintf(PnlXpt.banks[r].table, XPT_TABLE_SIZE, "Table%d", t);
  } else {
    SafeStrCopy(PnlXpt.banks[r].table, f[1], XPT_TABLE_SIZE);
  }
  List_Refresh(1);
  if (r == g_page.current) {
    NB_SetVar(1, g_page.current + 1);
    ChooseTable(t);
  }
}

void OnAudioFollow(const char* value) {
  // The old row is cleared before the new one is set, so at most one row holds "Enable" and the
  // search can stop at the first. "No Assign" names no bank and therefore just leaves all rows
  // cleared.
  for (int32_t r = 0; r < g_page.rows; ++r)
    if (PnlXpt.banks[r].audio[0] == 'E') {
      PnlXpt.banks[r].audio[0] = '\0';
      break;
    }
  const int32_t r = FindBank(value);
  if (r >= 0) SafeStrCopy(PnlXpt.banks[r].audio, "Enable", XPT_TABLE_SIZE);
  List_Refresh(1);
  RefreshButtons();
}

// The split model greys the utility buses of the banks the split takes away.
bool SplitGreys(const char* name) {
  constexpr int32_t kSplitModel = build::FourMe ? 2048 : 1024;
  if (SetupTargetModelType != kSplitModel) return false;
  if (MeSplitMode == 3) return Equals(name, "ME1 UTIL 2") || std::strstr(name, "ME2 UTIL");
  if (MeSplitMode == 4)
    return Equals(name, "ME1 UTIL 2") || Equals(name, "PP UTIL 2") || std::strstr(name, "ME2 UTIL") ||
           std::strstr(name, "ME3 UTIL");
  return false;
}

}  // namespace

const ListRecord XptAssignLists[] = {
    {1, 4, 10, 100, 76, {"No", "Bank/Bus", "Table", "Audio Follow"}, {33, 110, 80, 95}, {1, 1, 1, 999}, 0, 0, 1, 76,
     319, 1},
    {2, 2, 10, 500, 76, {"No", "Table Assign"}, {40, 110}, {1, 999}, 0, 1, 0, 76, 319, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

const ButtonRecord XptAssignButtons[] = {
    PnlXpt_ButtonAtY(33, 364, BT_JUMP, "Table\nButton\nAssign", nullptr, "#73220001"),
    PnlXpt_ButtonAtY(34, 364, BT_JUMP, "Main,\nV/K Pair\nAssign", nullptr, "#73220005"),
    PnlXpt_ButtonAtY(36, 364, BT_MOMENTARY, "Table\nAssign Set", nullptr, "LOCAL@Xpt Assign@Table Assign Set#*"),
    PnlXpt_ButtonAtY(37, 364, BT_JUMP, "Mixer\nXpt\nAssign", nullptr, "#73220011"),
    PnlXpt_ButtonAtY(38, 364, BT_TOGGLE, "Audio\nFollow", nullptr, "LOCAL@Xpt Assign@Audio Follow#*"),
    PnlButton(49, BT_JUMP, build::FourMe ? "Src Name/\nSrc Color" : "Src Name/\nLCD Color", nullptr, "#73220006"),
    PnlButton(50, BT_JUMP, "Table\nCopy", nullptr, "#73220008"),
    PnlButton(51, BT_JUMP, "Name\nExport", nullptr, "#73220009"),
    PnlButton(52, BT_JUMP, "Side Flags\nButton\nAssign", nullptr, "#73220010"),
    PNL_BUTTONS_END,
};

// The upper limit 102 of knobs 1 and 2 is replaced at entry by the real row count. Knob 3 keeps
// its 15, which must match the rows of list 2.
const KnobRecord XptAssignKnobs[] = {
    {1, "Bank/Bus No", 16, 1, 102, "Panel@Common@Knob0", 10},
    {2, "Num", 16, 1, 102, "Panel@Common@Knob1", 10},
    {3, "Table No", 16, 1, 15, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair XptAssignPair = {PanelXptAssignPage_Proc, PanelXptAssignPage_Init};

int32_t PanelXptAssignPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " XPT_TABLE_ASSIGN);
    Net_SendCommandF("remove %s", XPT_AUDIO_FOLLOW);
    PnlXpt_LeavePage();
    return 1;
  }
  // Must come first: the call also fills the bank names when they are empty, and the loop below,
  // the range of the knobs and FindBank all depend on them.
  g_page.rows = PnlXpt_BankRows();
  Net_SendCommand("add " XPT_TABLE_ASSIGN);
  Net_SendCommandF("add %s", XPT_AUDIO_FOLLOW);
  PnlXpt.open_page = XPT_PAGE_ASSIGN;
  for (int32_t r = 0; r < g_page.rows; ++r) {
    XptBankBusRow& row = PnlXpt.banks[r];
    List_SetCell(1, 0, r, row.no);
    if (SplitGreys(row.name)) List_SetRowAttr(1, r, 1);
    List_SetCell(1, 1, r, row.name);
    List_SetCell(1, 2, r, row.table);
    List_SetCell(1, 3, r, row.audio);
  }
  Blit_Surface(470, 184, Graphics_Image(IMG_hidariya));
  for (int32_t t = 0; t < kTableRows; ++t) {
    List_SetCell(2, 0, t, kTableNumbers[t]);
    List_SetCell(2, 1, t, kTableNames[t]);
  }
  g_page.size = 1;
  // A row kept from the longer list of an MP2 system moves to the last row.
  FitBlock();
  NB_SetRange(1, 1, g_page.rows);
  NB_SetRange(2, 1, g_page.rows);
  NB_SetVar(2, 1);
  // The kept table is only a fallback: OnTouchRow then runs ShowTable, which replaces it with the
  // current row's own table if that row has one.
  ChooseTable(g_page.table);
  OnTouchRow(g_page.current);
  // These inhibits last through the visit because RefreshButtons leaves buttons alone on a locked
  // page.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({36, 38});
  return 0;
}

int32_t PanelXptAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (Equals(Text(a), XPT_TABLE_ASSIGN)) OnTableAssign(Text(b));
      else if (Equals(Text(a), XPT_AUDIO_FOLLOW)) OnAudioFollow(Text(b));
      else if (Equals(Text(a), XPT_ME_OUTPUT_ASSIGN)) PnlXpt_ApplyAssignRecord(Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) OnTouchRow(static_cast<int32_t>(b));
      else if (a == 2 && b >= 0 && b < kTableRows) {
        ChooseTable(static_cast<int32_t>(b));
      }
      break;
    case LMSG_LISTFLASH:
      if (a == 1) OnBlockKey();
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_BTNSEL:
      if (Equals(Text(a), kTableAssignSetLocal)) SendTableAssign();
      else if (Equals(Text(a), kAudioFollowLocal)) SendAudioFollow();
      break;
    default: break;
  }
  return 0;
}
