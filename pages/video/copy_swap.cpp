// The Copy/Swap engine: the frame pieces of the family's records, the shared state, the two
// loaders and the bank column, the row predicate and button rules, Copy, Swap, Undo and Data
// Select, then the code pairs of the pages (the Color page has its own file).
#include "pages/video/copy_swap.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/operation/me_family.h"
#if SW_ME_COUNT == 4
#include "build4/copy_swap4.h"
#endif

// ---- Frame pieces ----------------------------------------------------------------------------------------

namespace {
// With 15 rows the bar ends at 76 + 22 * 16 = 428, so a change of the row count moves the bar's
// end in both list tables below.
constexpr int32_t kVisibleRows = 15;
constexpr int32_t kListY = 76;
constexpr int32_t kBarBottom = kListY + 22 * (kVisibleRows + 1);
constexpr int32_t kLeftX = 100, kRightX = 420;
}  // namespace

// Cell 0 takes the row number and cell 1 the whole name, as CopySwap_LoadTable fills them. The
// record with id 0 closes the table.
const ListRecord CopySwapPlainLists[] = {
    {1, 2, kVisibleRows, kLeftX, kListY, {"No", "Name"}, {40, 190}, {1, 1}, 0, 1, 0, kListY, kBarBottom, 0},
    {2, 2, kVisibleRows, kRightX, kListY, {"No", "Name"}, {40, 190}, {1, 1}, 0, 1, 0, kListY, kBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Cell 1 takes the bank and the untitled cell 2 the rest of the name, as CopySwap_LoadSplitTable
// fills them. The three widths add up to 230, the same as the two of the plain lists, so both
// layouts fit the same place.
const ListRecord CopySwapSplitLists[] = {
    {1, 3, kVisibleRows, kLeftX, kListY, {"No", "Name", ""}, {35, 45, 150}, {1, 1, 1}, 0, 1, 0, kListY, kBarBottom, 0},
    {2, 3, kVisibleRows, kRightX, kListY, {"No", "Name", ""}, {35, 45, 150}, {1, 1, 1}, 0, 1, 0, kListY, kBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Page knobs: each table load sets their ranges to the table's rows.
const KnobRecord CopySwapKnobs[] = {
    {1, "Left No", ME_KNOB_INT, 1, 1, "Panel@Common@Knob0", 1},
    {2, "Right No", ME_KNOB_INT, 1, 1, "Panel@Common@Knob1", 1},
    ME_KNOBS_END,
};

// The part before '#' is the path that OnButton compares, and ids 49, 50 and 54 are repeated in
// kCopy, kSwap and kUndo. Change them together.
#define CS_COPY MeButton(49, 49, BT_MOMENTARY, "Copy", nullptr, {{"LOCAL@Copy/Swap@Copy#*"}})
#define CS_SWAP MeButton(50, 50, BT_MOMENTARY, "Swap", nullptr, {{"LOCAL@Copy/Swap@Swap#*"}})
#define CS_UNDO MeButton(54, 54, BT_MOMENTARY, "Undo", nullptr, {{"LOCAL@Copy/Swap@Undo#*"}})
// The text after "Data Select#" must be one of the strings CopySwap_OnDataSelect compares, to the
// letter. The label is separate, so it may hold a line break.
#define CS_CHOICE(id, label, choice) \
  MeButton(id, id, BT_SELECT, label, "Data Select", {{"LOCAL@Copy/Swap@Data Select#" choice}})
const ButtonRecord CopySwapButtons[] = {CS_COPY, CS_SWAP, CS_UNDO, ME_BUTTONS_END};
const ButtonRecord CopySwapWipeButtons[] = {
    CS_COPY, CS_SWAP, CS_CHOICE(51, "Wipe", "Wipe"), CS_CHOICE(52, "Key Wipe", "Key Wipe"), CS_UNDO, ME_BUTTONS_END};
// The button order differs from the stored numbers: Sub Wipe is button 52 but wipe_choice 2, and
// Key Wipe is button 53 but wipe_choice 1.
const ButtonRecord CopySwapWipeSubButtons[] = {CS_COPY,
                                               CS_SWAP,
                                               CS_CHOICE(51, "Wipe", "Wipe"),
                                               CS_CHOICE(52, "Sub\nWipe", "Sub Wipe"),
                                               CS_CHOICE(53, "Key Wipe", "Key Wipe"),
                                               CS_UNDO,
                                               ME_BUTTONS_END};
const ButtonRecord CopySwapDmeWipeButtons[] = {CS_COPY,
                                               CS_SWAP,
                                               CS_CHOICE(51, "DME Wipe", "DME Wipe"),
                                               CS_CHOICE(52, "Key\nDME Wipe", "Key DME Wipe"),
                                               CS_UNDO,
                                               ME_BUTTONS_END};
// Button 51 can get another label when the page is entered, but its command stays "DME Ch1-Ch4".
const ButtonRecord CopySwapDmeButtons[] = {CS_COPY,
                                           CS_SWAP,
                                           CS_CHOICE(51, "DME\nCh1-Ch4", "DME Ch1-Ch4"),
                                           CS_CHOICE(52, "DME\nCh5-Ch8", "DME Ch5-Ch8"),
                                           CS_UNDO,
                                           ME_BUTTONS_END};
#undef CS_COPY
#undef CS_SWAP
#undef CS_UNDO
#undef CS_CHOICE

// One state serves all the pages here, so the left and right rows and the Data Select choices
// outlive a page change. The loaders bring the rows back into range for the new table.
CopySwapEngine CopySwapState = {nullptr, 0, 0, 0, COPY_SWAP_NONE, {}, {}, {}, 0, 0, 0};
int32_t CopySwapPageFlag = 0;

namespace {

CopySwapEngine& S = CopySwapState;

constexpr int32_t kCopy = 49, kSwap = 50, kUndo = 54, kDmeChoice1 = 51;
constexpr int32_t kArrowX = 385, kArrowY = 250;
constexpr const char* kNoText = "";
constexpr const char* const kHighKeys[] = {"Key5", "Key6", "Key7", "Key8", "DSK5", "DSK6", "DSK7", "DSK8"};
#if SW_ME_COUNT == 5
constexpr int32_t kBig = 1024;  // the largest model: the key-count rule
// The banks in table order, by BankRow.
constexpr const char* const kBankNames[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
#endif

bool Has(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
// A null on either side gives false, so two nulls do not count as equal.
bool Is(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
// The guard for every row taken from a list, a knob or the previous page. With S.count at 0 no row
// passes, not even row 0.
bool InTable(int32_t row) { return row >= 0 && row < S.count; }
bool ListId(int32_t id) { return id == 1 || id == 2; }

// The DME channel table the DME page's first choice loads: two channels on model 256 and on every
// swmenu4 system.
bool TwoChannelDme() { return build::FourMe || SwrModelType == 256; }
// The two-channel table is a different address from CopySwapDmeCh1To4Table, so the pair rule in
// CopySwap_UpdateButtons does not apply to it.
const CopySwapEntry* FirstDmeTable() { return TwoChannelDme() ? CopySwapDmeCh1To2Table : CopySwapDmeCh1To4Table; }
const CopySwapEntry* DmeTableInUse() {
  return S.dme_channel_choice == 1 ? CopySwapDmeCh5To8Table : FirstDmeTable();
}

#if SW_ME_COUNT == 5
// The bank and the rest of a table's name (any table: the plain ones are not split on load).
void BankOf(const char* name, char* bank) {
  char rest[COPY_SWAP_REST_SIZE];
  // A name without a blank cannot be split and counts as a bank by itself.
  if (!CopySwap_SplitName(name, bank, rest)) SafeStrCopy(bank, name, COPY_SWAP_BANK_SIZE);
}

// The key number after "Key" or "DSK" in the rest of a name, 0 when there is none.
int32_t KeyNumber(const char* name) {
  // Looks behind the first blank, past the bank. "M/E-1 Key12 Fill" leaves "Key12 Fill", and the
  // digits after "Key" give 12.
  const char* blank = std::strchr(name, ' ');
  const char* rest = blank ? blank + 1 : name;
  const char* at = std::strstr(rest, "Key");
  if (!at) at = std::strstr(rest, "DSK");
  if (!at) return 0;
  int32_t n = 0;
  // Stops at the first character that is not a digit, or once n has reached 100, so the result
  // cannot go over 999. "Key" without digits gives 0.
  for (const char* p = at + 3; *p >= '0' && *p <= '9' && n < 100; ++p) n = n * 10 + (*p - '0');
  return n;
}

bool KeyBeyondBankCount(const char* name) {
  if (!Has(name, "Key") && !Has(name, "DSK")) return false;
  char bank[COPY_SWAP_BANK_SIZE];
  BankOf(name, bank);
  // The row found in kBankNames is also the index into MeKeyCount, so both must keep the same bank
  // order. A bank that is not in the list has no limit here and the row stays available.
  for (int32_t row = 0; row < static_cast<int32_t>(sizeof kBankNames / sizeof kBankNames[0]); ++row)
    if (Is(bank, kBankNames[row])) return KeyNumber(name) > MeKeyCount[row];
  return false;
}
#endif

// Both lists show the same table, so a row is greyed on both sides or on neither.
void SetBothRowAttr(int32_t row, uint8_t attr) {
  List_SetRowAttr(1, row, attr);
  List_SetRowAttr(2, row, attr);
}

void ShowRows() {
  List_SetCurrentRow(1, S.left);
  List_SetCurrentRow(2, S.right);
  // Knobs count from 1 and rows from 0: with 12 rows the range is 1 to 12, and row 4 shows as 5.
  NB_SetRange(1, 1, S.count);
  NB_SetRange(2, 1, S.count);
  NB_SetVar(1, S.left + 1);
  NB_SetVar(2, S.right + 1);
}

// Load step 3 of both loaders: the rows carried over limited to the table, the Undo forgotten.
void FinishLoad(const CopySwapEntry* table) {
  // A row carried over from a longer table goes back to the first one: row 20 in a table of 12
  // rows becomes 0.
  if (!InTable(S.left)) S.left = 0;
  if (!InTable(S.right)) S.right = 0;
  ShowRows();
  S.last_operation = COPY_SWAP_NONE;
  // Must come before CopySwap_UpdateButtons, because it releases Copy and Swap without looking at
  // the rows. In the other order a blocked pair of rows would get its buttons back.
  CopySwap_ShowUndoState();
  CopySwap_UpdateButtons(table);
}

void StartLoad(const CopySwapEntry* table) {
  S.table = table;
  // The count drops to 0 here and grows again with each filled row, so rows of the old table are
  // not valid against the new one.
  S.count = 0;
  List_Clear(1);
  List_Clear(2);
}

// Cell 1 of every row of a list by the bank column rule, then the bank of the top visible row.
void ShowBankColumn(int32_t list) {
  char previous[COPY_SWAP_REST_SIZE] = "";
  // Writes every row, also those that get no text. This removes the bank that an earlier call put
  // on the row that was then at the top.
  for (int32_t row = 0; row < S.count; ++row)
    List_SetCell(list, 1, row, CopySwap_GroupLabel(row, previous, S.bank[row], S.rest[row]) ? S.bank[row] : kNoText);
  // When the list is scrolled into the middle of a group, the group's labelled row is out of
  // sight. The top visible row therefore shows its bank whatever the group rule said.
  const int32_t top = List_GetTopRow(list);
  if (InTable(top)) List_SetCell(list, 1, top, S.bank[top]);
  List_Refresh(list);
}

}  // namespace

// ---- Loaders ---------------------------------------------------------------------------------------------

int32_t CopySwap_LoadTable(const CopySwapEntry* table) {
  // A null table is refused before StartLoad, so the lists and the state stay as they were.
  if (!table) return -1;
  StartLoad(table);
  // Ends at the closing entry or at COPY_SWAP_MAX_ROWS, whichever comes first.
  for (int32_t row = 0; row < COPY_SWAP_MAX_ROWS && table[row].kind != COPY_SWAP_END; ++row) {
    for (int32_t list = 1; list <= 2; ++list) {
      List_SetCell(list, 0, row, NumString(row + 1));
      List_SetCell(list, 1, row, table[row].name);
    }
    S.count = row + 1;
    CopySwap_GreyRowIfHidden(table, row);
#if SW_ME_COUNT == 4
    CopySwap_GreyRowAfterFill(table, row);
#endif
  }
  FinishLoad(table);
  return 0;
}

int32_t CopySwap_LoadSplitTable(const CopySwapEntry* table) {
  if (!table) return -1;
  StartLoad(table);
  // The marks belong to the rows of the previous table. Left in place, they would make
  // CopySwap_CheckMarkedRows block Copy and Swap on unrelated rows.
  std::memset(S.marked, 0, sizeof S.marked);
  char previous[COPY_SWAP_REST_SIZE] = "";
  for (int32_t row = 0; row < COPY_SWAP_MAX_ROWS && table[row].kind != COPY_SWAP_END; ++row) {
    // A name without a blank ends the load. The rows before it stay, since S.count is raised only
    // after a row has been filled.
    if (!CopySwap_SplitName(table[row].name, S.bank[row], S.rest[row])) break;
    const bool label = CopySwap_GroupLabel(row, previous, S.bank[row], S.rest[row]);
    for (int32_t list = 1; list <= 2; ++list) {
      List_SetCell(list, 0, row, NumString(row + 1));
      List_SetCell(list, 1, row, label ? S.bank[row] : kNoText);
      List_SetCell(list, 2, row, S.rest[row]);
    }
    S.count = row + 1;
    // The predicate holds the function-31 and key-count rules of the split tables too.
    CopySwap_GreyRowIfHidden(table, row);
#if SW_ME_COUNT == 4
    CopySwap_GreyRowAfterFill(table, row);
#endif
  }
  FinishLoad(table);
  // Comes after FinishLoad, which sets the current rows, so that the top row is read with the
  // selection already in place.
  ShowBankColumn(1);
  ShowBankColumn(2);
  return 0;
}

// Call it for the rows in order, starting with an empty previous_key. That buffer carries the
// group from one row to the next and must hold COPY_SWAP_REST_SIZE characters.
bool CopySwap_GroupLabel(int32_t row, char* previous_key, const char* bank, const char* rest) {
  char key[COPY_SWAP_REST_SIZE];
  SafeStrCopy(key, bank, sizeof key);
  // Each DME channel forms a group of its own.
  if (Is(bank, "DME") && Has(rest, "Ch")) {
    // Room for three characters and the terminator: a rest of "Ch1 Wipe" gives "Ch1" and the key
    // "DMECh1", so a following "Ch2" row starts a new group.
    char channel[4];
    SafeStrCopy(channel, rest, sizeof channel);
    SafeStrCat(key, channel, sizeof key);
  }
  const bool new_group = row == 0 || std::strcmp(key, previous_key) != 0;
  if (new_group) SafeStrCopy(previous_key, key, COPY_SWAP_REST_SIZE);
  // Rows of the bank "Color" show it on every row, even within one group.
  return new_group || Is(bank, "Color");
}

// Splits at the first blank only: "M/E-1 Key1 Fill" becomes "M/E-1" and "Key1 Fill". On false,
// which includes a null name, bank and rest are left unwritten.
bool CopySwap_SplitName(const char* name, char* bank, char* rest) {
  constexpr size_t kNameCopy = 60;
  // The blank is overwritten to end the bank, so the work is done on a copy and the caller's name
  // stays intact.
  char copy[kNameCopy + 1];
  SafeStrCopy(copy, name ? name : "", sizeof copy);
  char* blank = std::strchr(copy, ' ');
  if (!blank) return false;
  *blank = '\0';
  SafeStrCopy(bank, copy, COPY_SWAP_BANK_SIZE);
  SafeStrCopy(rest, blank + 1, COPY_SWAP_REST_SIZE);
  return true;
}

// ---- Rows, buttons, commands --------------------------------------------------------------------------

bool CopySwap_RowHiddenByModes(const char* name) {
  if (!name) return false;
  const bool three_d = ThreeDMode == 1;
  // The names are searched for parts, so this takes in every row whose name contains the bank,
  // whatever follows it.
  if (SwrModelType == 512 && three_d && (Has(name, "M/E-2") || Has(name, "M/E-3"))) return true;
  if (Swr_HasFunction31())
    for (const char* key : kHighKeys)
      if (Has(name, key)) return true;
  if (three_d && (Has(name, "Ch3") || Has(name, "Ch4"))) return true;
  if (three_d && (Has(name, "Ch7") || Has(name, "Ch8"))) return true;
  // The only test here on the whole name: a longer name that merely contains "CCR2" is not hidden
  // by it.
  return three_d && Is(name, "CCR2");
}

#if SW_ME_COUNT == 5
int32_t CcrCopySwapPage_IsRowHidden(const CopySwapEntry* table, int32_t row) {
  // The row is checked against the given table and not against S.count, so the answer does not
  // depend on how far a load has come. A row outside the table counts as not hidden.
  if (!table || row < 0 || row >= CopySwap_RowCount(table)) return 0;
  const char* name = table[row].name;
  if (CopySwap_RowHiddenByModes(name)) return 1;
  // On this model 3D takes M/E-3 and M/E-4, while on model 512 it takes M/E-2 and M/E-3.
  if (SwrModelType == kBig && ThreeDMode == 1 && (Has(name, "M/E-3") || Has(name, "M/E-4"))) return 1;
  if (SwrModelType == kBig && KeyBeyondBankCount(name)) return 1;
  return 0;
}
#endif

// Greying changes only the look. The row can still be selected, and CopySwap_UpdateButtons then
// blocks Copy and Swap by the same predicate.
int32_t CopySwap_GreyRowIfHidden(const CopySwapEntry* table, int32_t row) {
  if (!CcrCopySwapPage_IsRowHidden(table, row)) return 0;
  SetBothRowAttr(row, 1);
  return 1;
}

int32_t CopySwap_UpdateButtons(const CopySwapEntry* table) {
  // With a row outside the table the buttons keep their present state, so a caller that needs a
  // known state must set it first.
  if (!InTable(S.left) || !InTable(S.right)) return -1;
  bool off = CcrCopySwapPage_IsRowHidden(table, S.left) || CcrCopySwapPage_IsRowHidden(table, S.right) ||
             S.left == S.right;
  // Where the DME channels work in pairs only a row of the same pair can be the other side.
  const bool pairs = (table == CopySwapDmeCh1To4Table && Dme_OkUnitHasFunction129()) ||
                     (table == CopySwapDmeCh5To8Table && (Dme_OkUnitHasFunction129() || Dme_IsModel64Mode6()));
  // Rows 0 and 1 form one pair, 2 and 3 the next. Left 0 with right 1 gives 0 and 0 and is
  // allowed; left 1 with right 2 gives 0 and 1 and is blocked.
  if (pairs && S.left / 2 != S.right / 2) off = true;
  BT_SetInhibit(kCopy, off ? 1 : 0);
  BT_SetInhibit(kSwap, off ? 1 : 0);
  return 0;
}

// Besides setting Undo, this releases Copy and Swap unconditionally. After a load or a row change
// the button rule has to run after it.
int32_t CopySwap_ShowUndoState() {
  BT_SetInhibit(kUndo, S.last_operation == COPY_SWAP_NONE ? 1 : 0);
  BT_SetInhibit(kCopy, 0);
  BT_SetInhibit(kSwap, 0);
  return 0;
}

namespace {

int32_t SendOperation(const char* word, int32_t operation) {
  if (!S.table || !InTable(S.left) || !InTable(S.right)) return -1;
  const CopySwapEntry& l = S.table[S.left];
  const CopySwapEntry& r = S.table[S.right];
  // The kind of the left row decides the form of the command for both sides. For DME channels
  // numbered 1 and 3, Copy sends "put Copy/Swap@Copy@DME#1,3"; other kinds send the kind once and
  // three numbers for each side.
  if (l.kind == COPY_SWAP_DME_CHANNEL)
    Net_SendCommandF("put Copy/Swap@%s@DME#%d,%d", word, l.number, r.number);
  else
    Net_SendCommandF("put Copy/Swap@%s#%d,%d,%d,%d,%d,%d,%d", word, l.kind, l.number, l.sub1, l.sub2, r.number, r.sub1,
                     r.sub2);
  // Kept for Undo, which for DME channels needs to know whether one channel or two were changed.
  S.last_operation = operation;
  CopySwap_ShowUndoState();
  return 0;
}

}  // namespace

int32_t CopySwap_Copy() { return SendOperation("Copy", COPY_SWAP_COPIED); }
int32_t CopySwap_Swap() { return SendOperation("Swap", COPY_SWAP_SWAPPED); }

int32_t CopySwap_Undo() {
  if (!S.table || !InTable(S.left) || !InTable(S.right)) return -1;
  const CopySwapEntry& l = S.table[S.left];
  const CopySwapEntry& r = S.table[S.right];
  // Other kinds are undone by one command that names no rows. The DME commands name channels,
  // taken from the rows selected now.
  if (l.kind != COPY_SWAP_DME_CHANNEL) {
    Net_SendCommand("put Copy/Swap@Undo#true");
  } else if (S.last_operation == COPY_SWAP_COPIED) {
    // A copy changed only the right channel, so only that one is undone. A swap changed both and
    // needs a command for each. With no operation recorded nothing is sent.
    Net_SendCommandF("put Copy/Swap@Undo@DME#%d", r.number);
  } else if (S.last_operation == COPY_SWAP_SWAPPED) {
    Net_SendCommandF("put Copy/Swap@Undo@DME#%d", l.number);
    Net_SendCommandF("put Copy/Swap@Undo@DME#%d", r.number);
  }
  return 0;
}

// Serves both the buttons and the entry of a page, which passes the stored choice. Each branch
// loads its table and stores the choice for the next entry; an unknown text loads nothing but is
// still posted.
int32_t CopySwap_OnDataSelect(const char* choice) {
  if (!choice) return -1;
  if (Is(choice, "Wipe")) {
    CopySwap_LoadSplitTable(CopySwapWipeTable);
    S.wipe_choice = 0;
  } else if (Is(choice, "Key Wipe")) {
    CopySwap_LoadSplitTable(CopySwapKeyWipeTable);
    S.wipe_choice = 1;
  } else if (Is(choice, "Sub Wipe")) {
    S.wipe_choice = 2;
    CopySwap_LoadSplitTable(CopySwapSubWipeTable);
    // Must follow the load, which clears the marks and fills the banks and rests that the marking
    // reads.
    CopySwap_MarkSubWipeRows(1, CopySwapSubWipeTable);
  } else if (Is(choice, "DME Wipe")) {
    S.dme_wipe_choice = 0;
    CopySwap_LoadSplitTable(CopySwapDmeWipeTable);
  } else if (Is(choice, "Key DME Wipe")) {
    CopySwap_LoadSplitTable(CopySwapKeyDmeWipeTable);
    S.dme_wipe_choice = 1;
  } else if (Is(choice, "DME Ch1-Ch4")) {
    CopySwap_LoadTable(FirstDmeTable());
    S.dme_channel_choice = 0;
  } else if (Is(choice, "DME Ch5-Ch8")) {
    CopySwap_LoadTable(CopySwapDmeCh5To8Table);
    S.dme_channel_choice = 1;
  }
  char lamp[NET_LINE_SIZE];
  std::snprintf(lamp, sizeof lamp, "LOCAL@Copy/Swap@Data Select#%s", choice);
  // Posted on page entry as well as after a press, so the selection shown follows the stored
  // choice.
  Local_Post(lamp);
  return 0;
}

int32_t CopySwap_BankMp2State(const char* bank) {
  // The position is the index given to IsMp2OnMe, with P/P first. The order is not that of
  // kBankNames, where P/P comes last.
  static const char* const kMp2Banks[] = {"P/P", "M/E-1", "M/E-2", "M/E-3"};
  for (int32_t i = 0; i < 4; ++i)
    if (Is(bank, kMp2Banks[i])) return IsMp2OnMe(i);
  return -1;
}

int32_t CopySwap_MarkSubWipeRows(int32_t mode, const CopySwapEntry* table) {
  // Any mode other than 1 marks nothing and leaves the buttons alone.
  if (mode != 1) return -1;
  for (int32_t row = 0; row < S.count; ++row) {
    // A Sub Wipe of a bank that is not in MP2 mode; a bank without an answer counts as in it.
    if (CopySwap_BankMp2State(S.bank[row]) != 0 || std::strncmp(S.rest[row], "Sub", 3) != 0) continue;
    S.marked[row] = 1;
    SetBothRowAttr(row, 1);
  }
  // The marks may have hit the rows already selected, so the buttons are decided again.
  return CopySwap_CheckMarkedRows(table);
}

int32_t CopySwap_CheckMarkedRows(const CopySwapEntry* table) {
  const bool marked = (InTable(S.left) && S.marked[S.left]) || (InTable(S.right) && S.marked[S.right]);
  // A marked row settles the matter. CopySwap_UpdateButtons knows nothing of marks and could
  // release the buttons again, so it is not run in this case.
  if (marked) {
    BT_SetInhibit(kCopy, 1);
    BT_SetInhibit(kSwap, 1);
    return 0;
  }
  // Released first because CopySwap_UpdateButtons returns without touching the buttons when a row
  // is outside the table.
  BT_SetInhibit(kCopy, 0);
  BT_SetInhibit(kSwap, 0);
  return CopySwap_UpdateButtons(table);
}

// ---- Row changes --------------------------------------------------------------------------------------

int32_t CopySwap_SelectSplitRow(int32_t list, int32_t row) {
  if (!ListId(list) || !InTable(row)) return -1;
  (list == 1 ? S.left : S.right) = row;
  // A new selection can come with another top row, so the whole bank column is worked out again
  // for this list.
  ShowBankColumn(list);
  return 0;
}

int32_t CopySwap_OnSplitList(int32_t list, int32_t row) {
  if (CopySwap_SelectSplitRow(list, row) != 0) return -1;
  // The list already shows the row, so only the knob has to follow. CopySwap_OnSplitKnob does the
  // reverse.
  NB_SetVar(list, row + 1);
  return 0;
}

int32_t CopySwap_OnSplitKnob(int32_t knob, int32_t value) {
  if (!ListId(knob) || !InTable(value - 1)) return -1;
  // The list moves first, so that the bank column drawn by CopySwap_SelectSplitRow is based on the
  // new top row.
  List_SetCurrentRow(knob, value - 1);
  return CopySwap_SelectSplitRow(knob, value - 1);
}

// Used for a selection made in the list: it stores the row and moves the knob, but does not touch
// the list. A caller that sets the row itself must move the list too.
int32_t CopySwap_SetLeftRow(int32_t row) {
  if (!InTable(row)) return -1;
  S.left = row;
  NB_SetVar(1, row + 1);
  return 0;
}
int32_t CopySwap_SetRightRow(int32_t row) {
  if (!InTable(row)) return -1;
  S.right = row;
  NB_SetVar(2, row + 1);
  return 0;
}
// Used for a turn of the knob: value 1 is row 0. It moves the list but not the knob, so a caller
// that sets the value itself must move the knob too.
int32_t CopySwap_SetLeftRowByKnob(int32_t value) {
  if (!InTable(value - 1)) return -1;
  S.left = value - 1;
  List_SetCurrentRow(1, S.left);
  return 0;
}
int32_t CopySwap_SetRightRowByKnob(int32_t value) {
  if (!InTable(value - 1)) return -1;
  S.right = value - 1;
  List_SetCurrentRow(2, S.right);
  return 0;
}

namespace {
// Page 0x24310000 has the two correctors: the other side always names the other one.
int32_t OtherCcr(int32_t row) { return row == 0 ? 1 : 0; }
}  // namespace

int32_t CcrCopySwapPage_OnList1(int32_t row) {
  if (CopySwap_SetLeftRow(row) != 0) return -1;
  CopySwap_SetRightRow(OtherCcr(row));
  // CopySwap_SetRightRow has moved knob 2 only; list 2 follows here.
  List_SetCurrentRow(2, S.right);
  return 0;
}
int32_t CcrCopySwapPage_OnList2(int32_t row) {
  if (CopySwap_SetRightRow(row) != 0) return -1;
  CopySwap_SetLeftRow(OtherCcr(row));
  List_SetCurrentRow(1, S.left);
  return 0;
}
int32_t CcrCopySwapPage_OnKnob1(int32_t value) {
  if (CopySwap_SetLeftRowByKnob(value) != 0) return -1;
  // Knob value 1 makes the left row 0, the other row 1, and so the value passed on is 2. This
  // moves list 2, and the next line brings knob 2 along.
  CopySwap_SetRightRowByKnob(OtherCcr(S.left) + 1);
  NB_SetVar(2, S.right + 1);
  return 0;
}
int32_t CcrCopySwapPage_OnKnob2(int32_t value) {
  if (CopySwap_SetRightRowByKnob(value) != 0) return -1;
  CopySwap_SetLeftRowByKnob(OtherCcr(S.right) + 1);
  NB_SetVar(1, S.left + 1);
  return 0;
}

int32_t CopySwap_DrawArrow() { return Blit_SurfaceUpd(kArrowX, kArrowY, Graphics_Image(IMG_migiya)); }

// ---- The pages' code -------------------------------------------------------------------------------------

namespace {

// What a page does with a row change.
enum class Rows { Plain, Split, Ccr };
// Lets one PageProc serve all the pages: how a row change is stored, and which button rule follows
// it.
struct PageCode {
  Rows rows;
  void (*after)();  // the page's button rule after a row change; null none
};

void UpdateShownTable() { CopySwap_UpdateButtons(S.table); }
void CheckShownTable() { CopySwap_CheckMarkedRows(S.table); }
void DmeAfterRowChange() {
  // Undo for a DME channel names the channels of the selected rows. After a row change it would
  // address channels that the operation never touched, so the operation is forgotten.
  S.last_operation = COPY_SWAP_NONE;
  CopySwap_ShowUndoState();
  CopySwap_UpdateButtons(DmeTableInUse());
}

// No rule after a row change, because the two rows are always kept different.
constexpr PageCode kCcrCode = {Rows::Ccr, nullptr};
constexpr PageCode kPlainCode = {Rows::Plain, UpdateShownTable};
constexpr PageCode kKeyCode = {Rows::Split, UpdateShownTable};
// For pages whose tables may hold marked rows. Without marks the check ends in the ordinary rule
// of CopySwap_UpdateButtons.
constexpr PageCode kMarkedCode = {Rows::Split, CheckShownTable};
constexpr PageCode kDmeCode = {Rows::Plain, DmeAfterRowChange};

int32_t OnList(const PageCode& page, intptr_t list, intptr_t row) {
  // The result -1 tells PageProc that no row changed, so the page's button rule is not run.
  if (!ListId(static_cast<int32_t>(list))) return -1;
  const int32_t r = static_cast<int32_t>(row);
  switch (page.rows) {
    case Rows::Ccr: return list == 1 ? CcrCopySwapPage_OnList1(r) : CcrCopySwapPage_OnList2(r);
    case Rows::Split: return CopySwap_OnSplitList(static_cast<int32_t>(list), r);
    case Rows::Plain: return list == 1 ? CopySwap_SetLeftRow(r) : CopySwap_SetRightRow(r);
  }
  return -1;
}
int32_t OnKnob(const PageCode& page, intptr_t knob, intptr_t value) {
  if (!ListId(static_cast<int32_t>(knob))) return -1;
  const int32_t v = static_cast<int32_t>(value);
  switch (page.rows) {
    case Rows::Ccr: return knob == 1 ? CcrCopySwapPage_OnKnob1(v) : CcrCopySwapPage_OnKnob2(v);
    case Rows::Split: return CopySwap_OnSplitKnob(static_cast<int32_t>(knob), v);
    case Rows::Plain: return knob == 1 ? CopySwap_SetLeftRowByKnob(v) : CopySwap_SetRightRowByKnob(v);
  }
  return -1;
}

// Takes the path without its value. The value matters only for Data Select, and
// CopySwap_OnDataSelect refuses a null one.
void OnButton(const char* path, const char* value) {
  if (Is(path, "LOCAL@Copy/Swap@Copy")) CopySwap_Copy();
  else if (Is(path, "LOCAL@Copy/Swap@Swap")) CopySwap_Swap();
  else if (Is(path, "LOCAL@Copy/Swap@Undo")) CopySwap_Undo();
  else if (Is(path, "LOCAL@Copy/Swap@Data Select")) CopySwap_OnDataSelect(value);
}

int32_t PageProc(const PageCode& page, uint32_t code, intptr_t a, intptr_t b) {
  // Stays -1 for buttons and other messages, so the page's rule runs only after a row change that
  // was accepted. For list and knob messages a is the id and b the row or value; for buttons both
  // are text pointers.
  int32_t changed = -1;
  switch (code) {
    case LMSG_LISTSEL: changed = OnList(page, a, b); break;
    case LMSG_KNOBVAR: changed = OnKnob(page, a, b); break;
    case LMSG_BTNSEL:
      if (a) OnButton(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    default: break;
  }
  if (changed == 0 && page.after) page.after();
  return 0;
}

// A page's entry: its table loaded (and its button rule run), then the arrow; leaving does nothing.
int32_t Enter(int32_t on, void (*load)()) {
  // Leaving returns 1 and entering returns 0. The loads are lambdas without captures, which is
  // what lets them pass as plain function pointers.
  if (!on) return 1;
  load();
  CopySwap_DrawArrow();
  return 0;
}

}  // namespace

int32_t CcrCopySwapPage_Init(int32_t on) {
  return Enter(on, [] {
    CopySwap_LoadTable(CopySwapCcrTable);
    // The loader only limits the carried rows to the table. This page needs the two correctors on
    // opposite sides, so the rows are set here and shown again.
    S.left = 0;
    S.right = 1;
    ShowRows();
    // The load's button rule saw the rows carried over from the last page, which may have been
    // one row; the page's own row changes never run it again.
    CopySwap_UpdateButtons(CopySwapCcrTable);
    // Comes last, since CopySwap_UpdateButtons above may release Copy and Swap.
    if (ThreeDMode == 1)
      for (int32_t id : {kCopy, kSwap, kUndo}) BT_SetInhibit(id, 1);
  });
}
int32_t CcrCopySwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // In 3D only the button messages are dropped; lists and knobs still change the rows.
  if (code == LMSG_BTNSEL && ThreeDMode == 1) return 0;
  return PageProc(kCcrCode, code, a, b);
}

int32_t CcrCopySwap2Page_Init(int32_t on) {
  // The same table as the other corrector page, but each side is chosen freely. Both may name the
  // same row, and the button rule then blocks Copy and Swap.
  return Enter(on, [] { CopySwap_LoadTable(CopySwapCcrTable); });
}
int32_t CcrCopySwap2Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PageProc(kPlainCode, code, a, b);
}

int32_t CopySwapMePage_Init(int32_t on) {
  return Enter(on, [] { CopySwap_LoadTable(CopySwapMeTable); });
}
int32_t CopySwapMePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PageProc(kPlainCode, code, a, b);
}

int32_t CopySwapKeyPage_Init(int32_t on) {
  return Enter(on, [] {
    // Set to 0 here and to 1 by the Wipe, DME Wipe and Matte pages; the other pages in this group
    // leave it as it is.
    CopySwapPageFlag = 0;
    CopySwap_LoadSplitTable(CopySwapKeyTable);
  });
}
int32_t CopySwapKeyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PageProc(kKeyCode, code, a, b);
}

int32_t CopySwapWipePage_Init(int32_t on) {
  return Enter(on, [] {
    CopySwapPageFlag = 1;
    static const char* const kChoices[] = {"Wipe", "Key Wipe", "Sub Wipe"};
    // The array is in the order of wipe_choice, and a stored value outside 0 to 2 falls back to
    // "Wipe". Going through CopySwap_OnDataSelect also repeats the Sub Wipe marking on entry.
    CopySwap_OnDataSelect(kChoices[S.wipe_choice >= 0 && S.wipe_choice <= 2 ? S.wipe_choice : 0]);
  });
}
int32_t CopySwapWipePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PageProc(kMarkedCode, code, a, b);
}

int32_t CopySwapDmeWipePage_Init(int32_t on) {
  return Enter(on, [] {
    CopySwapPageFlag = 1;
    CopySwap_OnDataSelect(S.dme_wipe_choice == 1 ? "Key DME Wipe" : "DME Wipe");
  });
}
int32_t CopySwapDmeWipePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PageProc(kMarkedCode, code, a, b);
}

int32_t CopySwapMattePage_Init(int32_t on) {
  return Enter(on, [] {
    CopySwapPageFlag = 1;
    // Nothing marks rows after this load, and the load itself clears old marks, so the page's
    // check comes down to the ordinary button rule.
    CopySwap_LoadSplitTable(CopySwapMatteTable);
  });
}
int32_t CopySwapMattePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PageProc(kMarkedCode, code, a, b);
}

int32_t CopySwapDmePage_Init(int32_t on) {
  return Enter(on, [] {
    if (S.dme_channel_choice == 1) {
      CopySwap_OnDataSelect("DME Ch5-Ch8");
      return;
    }
    // The button names the channels its list holds.
    if (TwoChannelDme()) BT_SetLabel(kDmeChoice1, "DME\nCh1-Ch2");
    // The choice keeps this name even when the list holds two channels; FirstDmeTable picks the
    // right table behind it.
    CopySwap_OnDataSelect("DME Ch1-Ch4");
  });
}
int32_t CopySwapDmePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PageProc(kDmeCode, code, a, b);
}

const PageProcPair CcrCopySwapPair = {CcrCopySwapPage_Proc, CcrCopySwapPage_Init};
const PageProcPair CcrCopySwap2Pair = {CcrCopySwap2Page_Proc, CcrCopySwap2Page_Init};
const PageProcPair CopySwapMePair = {CopySwapMePage_Proc, CopySwapMePage_Init};
const PageProcPair CopySwapKeyPair = {CopySwapKeyPage_Proc, CopySwapKeyPage_Init};
const PageProcPair CopySwapWipePair = {CopySwapWipePage_Proc, CopySwapWipePage_Init};
const PageProcPair CopySwapDmeWipePair = {CopySwapDmeWipePage_Proc, CopySwapDmeWipePage_Init};
const PageProcPair CopySwapMattePair = {CopySwapMattePage_Proc, CopySwapMattePage_Init};
const PageProcPair CopySwapDmePair = {CopySwapDmePage_Proc, CopySwapDmePage_Init};
