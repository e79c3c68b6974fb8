// The PGM Config page: its list, button and knob tables, then the page code that keeps the rows
// sorted by bank and program number.
#include "pages/setup_switcher/pgm_config.h"

#include <cstdio>
#include <cstring>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/me_output_table.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/build4.h"
#include "build4/switcher_pages4.h"
#endif

// Shows one list row per program output and sends background and key changes to the server. Init
// asks for the output list and the PGM list; the replies come through Proc as MSG_ITEM, where
// OnPgmList places each row in g.rows by its sort key. The list cells point into g.rows, so the
// rows must stay in that array. Selecting a row goes through RefreshRow, which picks the button
// table, knobs, inhibits and lamps for it. A button press sends a put command and leaves the row
// alone until the server reports it again.
const ListRecord SwitcherPgmConfigLists[] = {
    {1, 10, 7, 100, 76, {"PGM", "Bkgd", "Key1", "Key2", "Key3", "Key4", "Key5", "Key6", "Key7", "Key8"},
     {100, 80, 45, 45, 45, 45, 45, 45, 45, 55}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 252, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherPgmConfigPair = {SwitcherPgmConfigPage_Proc, SwitcherPgmConfigPage_Init};

namespace {

#define SW_PGM "Engineering Setup@Switcher@Config@PGM Config"
#define SW_PGM_BKGD(VALUE) "LOCAL@" SW_PGM "@Bkgd#" VALUE

constexpr const char* kBkgdCaption = "Bkgd";
constexpr const char* kKeyCaption = "Key Enable";
// The part of item after '#' reaches OnButton as the value, so it has to be the server's
// background name, whatever the label says: the button labelled "Bkgd A" sends "BkgdA".
constexpr ButtonRecord Bkgd(int32_t id, const char* label, const char* item) {
  return SwButton(id, BT_SELECT, label, kBkgdCaption, item);
}
#define SW_PGM_KEY(ID, N) SwButton(ID, BT_TOGGLE, "Key" #N, kKeyCaption, "LOCAL@" SW_PGM "@Key" #N "#*")
#define SW_PGM_KEYS                                                                                  \
  SW_PGM_KEY(33, 1), SW_PGM_KEY(34, 2), SW_PGM_KEY(35, 3), SW_PGM_KEY(36, 4), SW_PGM_KEY(49, 5),       \
      SW_PGM_KEY(50, 6), SW_PGM_KEY(51, 7), SW_PGM_KEY(52, 8)

// 1 an ordinary bank, 2 a DSK row, 3 a bank that runs MP2.
constexpr ButtonRecord kBankButtons[] = {
    Bkgd(17, "Clean", SW_PGM_BKGD("Clean")), Bkgd(18, "Utility2", SW_PGM_BKGD("Utility2")), SW_PGM_KEYS,
    SW_BUTTONS_END,
};
constexpr ButtonRecord kDskButtons[] = {
    Bkgd(17, "Bkgd1", SW_PGM_BKGD("Bkgd1")), Bkgd(18, "Bkgd2", SW_PGM_BKGD("Bkgd2")),
    Bkgd(19, "Bkgd3", SW_PGM_BKGD("Bkgd3")), Bkgd(20, "Bkgd4", SW_PGM_BKGD("Bkgd4")),
    SW_PGM_KEYS, SW_BUTTONS_END,
};
constexpr ButtonRecord kMp2Buttons[] = {
    Bkgd(17, "Clean", SW_PGM_BKGD("Clean")),        Bkgd(18, "Sub Clean", SW_PGM_BKGD("Sub Clean")),
    Bkgd(19, "Bkgd A", SW_PGM_BKGD("BkgdA")),       Bkgd(20, "Bkgd B", SW_PGM_BKGD("BkgdB")),
    Bkgd(21, "Utility 2", SW_PGM_BKGD("Utility2")), Bkgd(22, "Utility 3", SW_PGM_BKGD("Utility3")),
    SW_PGM_KEYS,                                    SW_BUTTONS_END,
};
#undef SW_PGM_KEYS
#undef SW_PGM_KEY
#undef SW_PGM_BKGD
// Indexed by the table constants below. Index 0 is no table, so Init has to create a set before a
// row can be shown.
const ButtonRecord* const kButtonTables[] = {nullptr, kBankButtons, kDskButtons, kMp2Buttons};
constexpr int32_t kBankTable = 1, kDskTable = 2, kMp2Table = 3;

// The row knob reaches rows 1-20; the rows after them only by touch.
constexpr int32_t kKnobRows = 20;
#define SW_PGM_ROW_KNOB {1, "No (PGM)", 16, 1, kKnobRows, "Panel@Common@Knob0", 1}
constexpr KnobRecord kRowKnob[] = {SW_PGM_ROW_KNOB, {0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr KnobRecord kDskKnobs[] = {SW_PGM_ROW_KNOB, SW_BKGD_KNOBS, {0, nullptr, 0, 0, 0, nullptr, 0}};
#undef SW_PGM_ROW_KNOB

// The key buttons of keys 1-8.
constexpr int32_t kKeyButtons[8] = {33, 34, 35, 36, 49, 50, 51, 52};

// ---- Rows --------------------------------------------------------------------------------------------

constexpr int32_t kRows = 36;
constexpr int32_t kKeys = 8;
constexpr int32_t kFields = 2 + kKeys;  // name, background, keys 1-8
constexpr size_t kNameSize = 16;
// Four letters and the terminator: "Enbl" and "Dsbl" just fit.
constexpr size_t kKeySize = 5;
constexpr int32_t kSmallModel = 256;
constexpr int32_t kSwapY0 = 255;

struct PgmRow {
  char name[kNameSize];
  char background[kNameSize];
  char key[kKeys][kKeySize];  // "Enbl" or "Dsbl"
  int32_t sort_key;           // -1 an empty row
  int32_t in_use;
};
// After Init, rows[0] to rows[count - 1] hold distinct sort keys in ascending order and the rows
// behind them have key -1. button_table and knob_table name the sets on screen, so that an
// unchanged set is not built again.
struct PgmState {
  PgmRow rows[kRows];
  int32_t count;
  int32_t button_table;
  int32_t knob_table;
};
PgmState g;

using sw::Equals;
using sw::StartsWith;
using sw::Text;
// On this model the page shows the background Utility2 as "Utility"; commands and lamp items keep
// the server's name.
bool Small() { return SetupTargetModelType == kSmallModel; }

// Bank part 0 for the P/P and DSK rows, 10, 20 ... for M/E-1, M/E-2 ..., plus the program number
// (1-9) that follows "<bank> PGM". -1 for a name that is none of these.
int32_t SortKey(const char* name) {
  // The number follows "PGM" directly: "P/P PGM3" has it at index 7 and gives 3, "M/E-2 PGM3" has
  // it at index 9 and gives 23.
  int32_t bank_part = -1;
  size_t digit_at = 0;
  if (StartsWith(name, "P/P") || StartsWith(name, "DSK")) {
    bank_part = 0;
    digit_at = 7;
  } else {
    for (int32_t r = 0; r < SW_BANKS - 1 && bank_part < 0; ++r) {
      if (!StartsWith(name, SwBankNames[r])) continue;
      bank_part = 10 * (r + 1);
      digit_at = 9;
    }
  }
  // A name too short to hold the number is dropped before it is read.
  if (bank_part < 0 || std::strlen(name) <= digit_at) return -1;
  const char digit[2] = {name[digit_at], '\0'};
  int32_t n = 0;
  // A 0 or a letter in that place gives -1, and OnPgmList then drops the row.
  if (!Num_Read("PGM Config program number", digit, 1, 9, &n)) return -1;
  return bank_part + n;
}

// Columns 0 and 1 are name and background, columns 2 to 9 are keys 1 to 8. Attribute 1 marks a row
// that is not in use.
void SetRowCells(int32_t r) {
  PgmRow& row = g.rows[r];
  List_SetCell(1, 0, r, row.name);
  List_SetCell(1, 1, r, row.background);
  for (int32_t k = 0; k < kKeys; ++k) List_SetCell(1, 2 + k, r, row.key[k]);
  List_SetRowAttr(1, r, row.in_use ? 0 : 1);
}

int32_t CurrentRow() { return List_GetCurrentRow(1); }

// ---- Row display ---------------------------------------------------------------------------------------

int32_t WantedTable(const PgmRow& row) {
  // Tested first, so a row whose bank runs MP2 gets the MP2 buttons whatever its name begins with.
  if (SwBank_RunsMp2(SwBank_Beginning(row.name))) return kMp2Table;
  if (StartsWith(row.name, "DSK")) return kDskTable;
  return kBankTable;
}

// swap replaces a set already on screen; Init passes false because it creates the first one.
void CreateButtons(int32_t table, bool swap) {
  g.button_table = table;
  if (swap) SwButtons_Swap(kButtonTables[table], kSwapY0);
  else BT_Create(kButtonTables[table], 0);
  // Only the label changes. The button's item still ends in Utility2, so the command carries the
  // server's name.
  if (table == kBankTable && Small()) BT_SetLabel(18, "Utility");
}

// A new column has neither the current row nor the row count, so both are set after it is built.
// While the column stays, OnKnob and OnPgmList keep them up to date.
void ShowKnobs(int32_t table) {
  if (table == g.knob_table) return;
  g.knob_table = table;
  NB_Create(table == 2 ? kDskKnobs : kRowKnob, table == 2 ? "PGM Config" : "");
  NB_SetVar(1, CurrentRow() + 1);
  NB_SetRange(1, 1, g.count);
}

// swmenu4 on a type-2048 switcher: one M/E board has no keys 5-8 on M/E-1 and M/E-2, two boards
// have them but cannot enable them there. Before any board has reported, the switcher's model
// gives the count.
void KeysOfSmallBoards(const PgmRow& row) {
#if SW_ME_COUNT == 4
  if (SetupTargetModelType != 2048) return;
  const int32_t boards = Board_MeCount();
  const bool named = std::strstr(row.name, "M/E-1") || std::strstr(row.name, "M/E-2");
  for (int32_t id : {49, 50, 51, 52}) {
    // Hidden is written for both cases, so the keys come back when the selection moves from an
    // M/E-1 row to a P/P row.
    if (boards == 1) BT_SetHiddenQuick(id, named ? 1 : 0);
    else if (boards == 2 && named) BT_SetInhibit(id, 1);
  }
  if (boards == 1) BT_RequestGroupRedraw();
#else
  (void)row;
#endif
}

// Inhibits the buttons of the current table on a locked page or for a row not in use. The narrower
// rules follow the general ones, because a general call with 0 would free their buttons again.
void Inhibit(const PgmRow& row, bool locked) {
  const int32_t v = (locked || !row.in_use) ? 1 : 0;
  SwButtons_Inhibit({34, 35, 36, 49, 50, 51, 52}, v);
  const bool sub_background = StartsWith(row.background, "Sub Clean") || StartsWith(row.background, "Utility2") ||
                              StartsWith(row.background, "Utility3");
  // On an MP2 row with background Sub Clean, Utility2 or Utility3, Key1 is inhibited even when the
  // other keys are live.
  BT_SetInhibit(33, g.button_table == kMp2Table && sub_background ? 1 : v);
  switch (g.button_table) {
    case kBankTable:
      SwButtons_Inhibit({17, 18}, v);
      if (SwRow_UtilityBlockedBySplit(row.name)) BT_SetInhibit(18, 1);
      break;
    case kDskTable: SwButtons_Inhibit({17, 18, 19, 20}, v); break;
    default: SwButtons_Inhibit({17, 18, 19, 20, 21, 22}, v); break;
  }
  // Comes last: the first call above also sets buttons 49 to 52 and would undo its inhibits.
  KeysOfSmallBoards(row);
}

void PostLamps(const PgmRow& row) {
  const char* background = row.background;
  // The row holds the shown name, but button 18 lights on the item value Utility2.
  if (Small() && Equals(background, "Utility")) background = "Utility2";
  Local_PostF("LOCAL@" SW_PGM "@Bkgd#%s", background);
  for (int32_t k = 0; k < kKeys; ++k)
    Local_PostF("LOCAL@" SW_PGM "@Key%d#%s", k + 1, Equals(row.key[k], "Enbl") ? "true" : "false");
}

// The knob and the inhibits of the current row; with buttons, also its button table and lamps.
void RefreshKnobAndInhibits(bool buttons) {
  const int32_t r = CurrentRow();
  if (r < 0 || r >= kRows) return;
  const PgmRow& row = g.rows[r];
  // The button table is settled first, since ShowKnobs and Inhibit below both go by
  // g.button_table.
  if (buttons) {
    const int32_t table = WantedTable(row);
    if (table != g.button_table) CreateButtons(table, true);
  }
  const bool locked = EngSetup_PageLocked() != 0;
  // The background knobs appear for a DSK row that can be changed. A locked page or a row not in
  // use gets the row knob alone.
  ShowKnobs(!locked && row.in_use && g.button_table == kDskTable ? 2 : 1);
  Inhibit(row, locked);
  if (buttons) PostLamps(row);
}
void RefreshRow() { RefreshKnobAndInhibits(true); }

// ---- Values --------------------------------------------------------------------------------------------

void Kill() {
  // The buttons stay as they were, but with a count of 0 OnButton and OnListTouch turn every row
  // away.
  g.count = 0;
  NB_SetRange(1, 1, 0);
  List_Clear(1);
  for (PgmRow& row : g.rows) row.sort_key = -1;
}

// One value is one row: name, background and eight key states between commas. A known sort key
// overwrites its row, a new one is inserted in order. With keys 1, 11 and 21 held, key 12 stops at
// r = 2, moves 21 to index 3 and raises count to 4.
void OnPgmList(const char* value) {
  if (Equals(value, "KILL")) {
    Kill();
    return;
  }
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  // The spare slot leaves room for an eleventh field, so a line that is too long is refused and
  // not taken for ten.
  char* field[kFields + 1] = {};
  if (Split_Commas(text, field, kFields + 1) != kFields) return;
  const int32_t key = SortKey(field[0]);
  if (key < 0) return;
#if SW_ME_COUNT == 4
  // A compact switcher has the rows of its banks only: M/E-1 (and M/E-2) and P/P.
  const int32_t banks = SwitcherPgmConfigPage_CompactBankCount();
  // key / 10 is the bank part: with two banks, 13 gives 1 and stays, 23 gives 2 and is dropped.
  // P/P and DSK rows give 0 and pass.
  if (banks > 0 && key / 10 > banks - 1) return;
#endif
  int32_t r = 0;
  while (r < g.count && g.rows[r].sort_key < key) ++r;
  // The test for the end comes first, so a full table is not read past its last row.
  const bool insert = r == g.count || g.rows[r].sort_key != key;
  // A new row when every row is in use has no place: the last row would be pushed out.
  if (r >= kRows || (insert && g.count >= kRows)) {
    Log(5, 10, "PGM Config: no room for row [%s]", field[0]);
    return;
  }
  if (insert) {
    // Runs from the end down, so each row is copied before it is overwritten.
    for (int32_t i = g.count; i > r; --i) g.rows[i] = g.rows[i - 1];
    ++g.count;
    NB_SetRange(1, 1, g.count);
    // After a shift, the row at r still carries the key of the row that moved down.
    g.rows[r].sort_key = key;
  }
  PgmRow& row = g.rows[r];
  SafeStrCopy(row.name, field[0], kNameSize);
  SafeStrCopy(row.background, field[1], kNameSize);
  if (Small() && Equals(row.background, "Utility2")) SafeStrCopy(row.background, "Utility", kNameSize);
  for (int32_t k = 0; k < kKeys; ++k) SafeStrCopy(row.key[k], StartsWith(field[2 + k], "Enable") ? "Enbl" : "Dsbl", kKeySize);
  // Looked up as the row arrives, from the table that ME_OUTPUT_LIST values fill; Init asks for
  // that list first.
  row.in_use = MeOutputTable_InUse(row.name);
  // The rows pushed down keep their cells (they point into the rows) and take their attributes along.
  for (int32_t i = r; i < (insert ? g.count : r + 1); ++i) SetRowCells(i);
  if (r == CurrentRow()) RefreshRow();
}

void OnValue(const char* path, const char* value) {
  if (Equals(path, ME_OUTPUT_LIST)) MeOutputTable_Parse(value, false);
  else if (Equals(path, SW_PGM "@List")) OnPgmList(value);
}

// ---- Selection and buttons ------------------------------------------------------------------------------

void OnListTouch(intptr_t list, intptr_t row) {
  if (list != 1 || row < 0 || row >= g.count) return;
  RefreshRow();
}

void OnKnob(intptr_t knob, intptr_t number) {
  if (knob != 1) return;
  // Puts the knob back on the selected row first, so a refused number such as 0 or 21 does not
  // stay on display.
  NB_SetVar(1, CurrentRow() + 1);
  if (number < 1 || number > kKnobRows) return;
  List_SetCurrentRow(1, static_cast<int32_t>(number) - 1);
  // The list is asked which row it really took, and the page follows only if that is the wanted
  // one.
  NB_SetVar(1, CurrentRow() + 1);
  if (CurrentRow() == number - 1) RefreshRow();
}

void OnButton(const char* path, const char* value) {
  constexpr size_t kPrefix = sizeof("LOCAL@" SW_PGM "@") - 1;
  if (std::strncmp(path, "LOCAL@" SW_PGM "@", kPrefix) != 0) return;
  const char* item = path + kPrefix;
  const int32_t r = List_GetFirstSelectedRow(1);
  if (r < 0 || r >= g.count) return;
  const char* name = g.rows[r].name;
  if (Equals(item, "Bkgd")) {
    // For row "M/E-1 PGM1" and the Clean button, the command ends in @Bkgd@M/E-1 PGM1#Clean.
    Net_SendCommandF("put " SW_PGM "@Bkgd@%s#%s", name, value);
    return;
  }
  for (int32_t k = 0; k < kKeys; ++k) {
    char key[8];
    std::snprintf(key, sizeof key, "Key%d", k + 1);
    if (!Equals(item, key)) continue;
    // The button's own state decides: a key that is on asks for Disable, one that is off for
    // Enable.
    Net_SendCommandF("put " SW_PGM "@Key%d@%s#%s", k + 1, name, BT_IsOn(kKeyButtons[k]) ? "Disable" : "Enable");
    return;
  }
}

}  // namespace

int32_t SwitcherPgmConfigPage_Init(int32_t on) {
  if (!on) return 0;
  Net_SendCommandF("read %s", ME_OUTPUT_LIST);
  Net_SendCommand("read " SW_PGM "@List");
  MeOutputTable_Reset();
  for (PgmRow& row : g.rows) row = PgmRow{{}, {}, {}, -1, 0};
  g.count = 0;
  // Matches the column created next, so ShowKnobs(1) in the refresh below returns without building
  // it twice.
  g.knob_table = 1;
  NB_Create(kRowKnob, "");
  CreateButtons(IsMp2OnAnyMe() ? kMp2Table : kBankTable, false);
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  NB_SetRange(1, 1, 0);
  // No row has arrived yet. The first row is not in use, so this inhibits the buttons, and there
  // is no background or key state to light.
  RefreshKnobAndInhibits(false);
  return 0;
}

int32_t SwitcherPgmConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL: OnListTouch(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}
