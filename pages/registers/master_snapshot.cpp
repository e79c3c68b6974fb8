// The master snapshot registers: the cell tables of each build, the list value reader and the
// load from the register store, the column views of the register list and the pair lists, the
// commands, the master snapshot row of the shared page code, the list pages' descriptor tables and
// the page pairs of Store, Lock, Copy, Move, Swap, Delete and Rename.
#include "pages/registers/master_snapshot.h"

#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/list.h"
#include "components/reglist.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"

// ---- Cell tables ---------------------------------------------------------------------------------

namespace {

// Marks an empty place in the grid. Its field -1 passes FieldsInRange and makes CellText return an
// empty text, so it never reaches the register's field array.
constexpr WholeRegCell kNo = {-1, ""};
// clang-format off
#define MS_USERS {4, "USR1"}, {5, "USR2"}, {6, "USR3"}, {7, "USR4"}, {8, "USR5"}, {9, "USR6"}, {10, "USR7"}, {11, "USR8"}
#define MS_DMES {12, "DME1"}, {13, "DME2"}, {14, "DME3"}, {15, "DME4"}, {16, "DME5"}, {17, "DME6"}, {18, "DME7"}, {19, "DME8"}
// Eight empty cells, one whole row; each row macro must hold exactly eight, because cells are
// found by position.
#define MS_EMPTY_ROW kNo, kNo, kNo, kNo, kNo, kNo, kNo, kNo
#if SW_ME_COUNT == 5
// The position in the row is the grid column, whatever the field number: ME4 is field 26 but
// column 3, and P/P is field 3 but column 5. ColumnsOf picks banks by these columns.
#define MS_BANKS {0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {26, "ME4"}, {28, "ME5"}, {3, "P/P"}, {20, "RTR"}, kNo
// Each Sub stands in the column of its bank in MS_BANKS, since AddBanks reads row 1 at the same
// column. P/P Sub is therefore in column 5 here.
#define MS_SUBS {21, "ME1 Sub"}, {22, "ME2 Sub"}, {23, "ME3 Sub"}, {27, "ME4 Sub"}, {29, "ME5 Sub"}, {24, "P/P Sub"}, kNo, kNo
#else
// P/P moves up to column 4, and the gap in column 5 keeps RTR in column 6 as in the five-M/E
// build, where the Misc view reads it.
#define MS_BANKS {0, "ME1"}, {1, "ME2"}, {2, "ME3"}, {26, "ME4"}, {3, "P/P"}, kNo, {20, "RTR"}, kNo
#define MS_SUBS {21, "ME1 Sub"}, {22, "ME2 Sub"}, {23, "ME3 Sub"}, {27, "ME4 Sub"}, {24, "P/P Sub"}, kNo, kNo, kNo
#endif
// Row 0 is the banks, row 1 the users and row 2 the DMEs; ColumnsOf relies on this for the User
// and Dme views.
constexpr WholeRegCells kCells = {{MS_BANKS, MS_USERS, MS_DMES, MS_EMPTY_ROW, MS_EMPTY_ROW, MS_EMPTY_ROW}};
// The Sub row pushes users and DMEs down to rows 2 and 3, so a row number taken from kCells finds
// other cells here.
constexpr WholeRegCells kMp2Cells = {{MS_BANKS, MS_SUBS, MS_USERS, MS_DMES, MS_EMPTY_ROW, MS_EMPTY_ROW}};
#undef MS_USERS
#undef MS_DMES
#undef MS_EMPTY_ROW
#undef MS_BANKS
#undef MS_SUBS
// clang-format on

constexpr bool FieldsInRange(const WholeRegCells& t) {
  // With 28 fields, a cell naming field 28 or 29 (ME5, ME5 Sub) fails the build. Field 25 is
  // refused too, as it must have no cell; the -1 of an empty cell passes.
  for (const WholeRegCell& c : t)
    if (c.field >= MASTER_SNAPSHOT_FIELDS || c.field == MS_FIELD_CARRIED) return false;
  return true;
}
static_assert(FieldsInRange(kCells) && FieldsInRange(kMp2Cells), "every cell a field of the build");

// The entries go by position: ME2 to ME4, their Subs, then four DMEs. MS_FIELD_DME1 is 12, so the
// offsets 2, 3, 6 and 7 give fields 14, 15, 18 and 19, which are DME3, DME4, DME7 and DME8.
constexpr WholeRegTrimFields kTrim = {MS_FIELD_ME2,     MS_FIELD_ME3,     MS_FIELD_ME4,     MS_FIELD_ME2_SUB,
                                      MS_FIELD_ME3_SUB, MS_FIELD_ME4_SUB, MS_FIELD_DME1 + 2, MS_FIELD_DME1 + 3,
                                      MS_FIELD_DME1 + 6, MS_FIELD_DME1 + 7};

}  // namespace

const WholeRegCells MasterSnapshotCellsTemplate = kCells;
const WholeRegCells MasterSnapshotMp2CellsTemplate = kMp2Cells;
// The working tables, which the Enter, Leave, Prepare and Restore functions change in place; the
// constexpr tables stay whole as the source to restore from.
WholeRegCells MasterSnapshotCells = kCells;
WholeRegCells MasterSnapshotMp2Cells = kMp2Cells;

// Static storage starts zeroed, so until a list value arrives a register has no name, counts as
// neither locked nor empty, and has 0 (none) in each field.
MasterSnapshotRegister MasterSnapshotTable[MASTER_SNAPSHOT_REGISTERS];
// Starts zeroed except where zero would mean something: index 0 is a real register, so current and
// focus start at -1. The redraw flags start set, and a range covers at least one register.
MasterSnapshotPageState MasterSnapshotState = [] {
  MasterSnapshotPageState s{};
  s.current = -1;
  s.count = 1;
  s.tabs_redraw = 1;
  s.edit.grid.redraw = 1;
  s.edit.header_redraw = 1;
  s.edit.focus = -1;
  return s;
}();

// Returns the table itself, not a copy, and asks for the MP2 state on each call, so a reference
// should not be kept across a change of that state.
WholeRegCells& MasterSnapshot_CurrentCells() { return IsMp2Available() ? MasterSnapshotMp2Cells : MasterSnapshotCells; }

// Only the table without MP2 is trimmed, the one the User, Dme and Misc views read. Leave must
// follow, or the trimmed cells stay out for later users of the table.
void MasterSnapshot_EnterListCells() { WholeReg_EnterListCells(MasterSnapshotCells, kCells, kTrim); }
void MasterSnapshot_LeaveListCells() { WholeReg_LeaveListCells(MasterSnapshotCells, kCells); }

void MasterSnapshot_PrepareEditCells() {
  const bool mp2 = IsMp2Available() != 0;
  WholeRegCells& t = mp2 ? MasterSnapshotMp2Cells : MasterSnapshotCells;
  // Trims against the template that belongs to the chosen table; the two differ in their rows, so
  // table and template must be picked by the same flag.
  WholeReg_TrimEditCells(t, mp2 ? kMp2Cells : kCells, mp2, kTrim);
  // swmenu4's DME1 model 7 without MP2 also leaves ME4 out and draws P/P in ME3's place.
  constexpr int32_t kMe3Place = 2, kPpPlace = 4;
  // Row 0 goes from ME1, ME2, ME3, ME4, P/P to ME1, ME2, P/P and then empty places up to RTR in
  // column 6. The places 2 and 4 fit the four-M/E row only; with five M/Es place 4 is ME5.
  if (build::FourMe && !mp2 && GL_DmeModel[0] == 7) {
    WholeReg_ClearCells(t, {MS_FIELD_ME4});
    // P/P must be copied before its old place is emptied, or both places would end up empty.
    t[kMe3Place] = t[kPpPlace];
    t[kPpPlace] = kNo;
  }
}

void MasterSnapshot_RestoreCells() {
  // PrepareEditCells changes one table, chosen by the MP2 state at that moment. Resetting both
  // gives the right result even if that state has changed since.
  MasterSnapshotCells = kCells;
  MasterSnapshotMp2Cells = kMp2Cells;
}

// ---- Views ----------------------------------------------------------------------------------------------

namespace {

#if SW_ME_COUNT == 5
enum class View { Banks, PP, User, Dme, Misc };
// MasterSnapshotState.view is an index into this array and into kViewTabs, so the two must keep
// the same order. Index 2 is User here but Dme in the four-M/E build.
constexpr View kViews[] = {View::Banks, View::PP, View::User, View::Dme, View::Misc};
constexpr WholeRegView kViewTabs[] = {
    {"M/E", "", WholeRegBracket::None},     {"P/P", "", WholeRegBracket::None}, {"User", "USR", WholeRegBracket::Wide},
    {"DME", "DME", WholeRegBracket::Wide}, {"Misc", "", WholeRegBracket::None},
};
#else
enum class View { BanksPP, User, Dme, Misc };
constexpr View kViews[] = {View::BanksPP, View::User, View::Dme, View::Misc};
constexpr WholeRegView kViewTabs[] = {
    {"M/E,\nP/P", "", WholeRegBracket::None},
    {"User", "USR", WholeRegBracket::Wide},
    {"DME", "DME", WholeRegBracket::Wide},
    {"Misc", "", WholeRegBracket::None},
};
#endif
constexpr int32_t kViewCount = sizeof kViews / sizeof kViews[0];
// Compares only the lengths; a swapped order of tabs and views would still compile.
static_assert(kViewCount == sizeof kViewTabs / sizeof kViewTabs[0], "a tab a view");

}  // namespace

const WholeRegViewTabs MasterSnapshotViewTabs = {kViewTabs, kViewCount, 130, 8, 7};

namespace {

constexpr int32_t kNumberColumn = 0, kNameColumn = 1, kLeColumn = 2, kFirstViewColumn = 3,
                  kViewColumns = WHOLE_VIEW_COLUMNS;
constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8"};

using Columns = WholeRegColumns;

// Cells lie row after row, eight to a row. Row 1, column 2 is cell 10: USR3 (field 6) in the table
// without MP2, ME3 Sub (field 23) in the MP2 table.
int32_t FieldAt(const WholeRegCells& t, int32_t row, int32_t column) {
  return t[row * WHOLE_GRID_COLUMNS + column].field;
}
// Labels come from the untouched template, so a column keeps its title when the working table has
// lost the cell. Row 0 is the same in both templates, so this also holds under MP2.
const char* LabelAt(int32_t row, int32_t column) { return kCells[row * WHOLE_GRID_COLUMNS + column].label; }

View ShownView() {
  const int32_t v = MasterSnapshotState.view;
  // A view index outside the build's views falls back to the first view instead of reading past
  // the array.
  return kViews[v >= 0 && v < kViewCount ? v : 0];
}

// The banks (and P/P) of row 0 with, under MP2, each one's Sub cell of row 1 after it.
void AddBanks(Columns& c, std::initializer_list<int32_t> columns) {
  const bool mp2 = IsMp2Available() != 0;
  const WholeRegCells& current = MasterSnapshot_CurrentCells();
  // Under MP2 each bank takes two columns, so five banks fill the ten view columns exactly. A
  // sixth would need twelve.
  for (int32_t k : columns) {
    c.Add(LabelAt(0, k), FieldAt(current, 0, k));
    if (mp2) c.Add("Sub", FieldAt(current, 1, k));
  }
}

Columns ColumnsOf(View view) {
  Columns c;
  switch (view) {
#if SW_ME_COUNT == 5
    // ME1 to ME5 with their Subs already use ten columns, which is why P/P has a view of its own
    // in this build.
    case View::Banks: AddBanks(c, {0, 1, 2, 3, 4}); break;
    case View::PP: AddBanks(c, {5}); break;
#else
    case View::BanksPP:
      // With MP2 this gives ME1 to ME4 and P/P, each with its Sub. Without MP2 only ME1, ME2 and
      // P/P are listed, though ME3 and ME4 still have cells in the template.
      if (IsMp2Available()) AddBanks(c, {0, 1, 2, 3, 4});
      else AddBanks(c, {0, 1, 4});
      break;
#endif
    // These views read the table without MP2 whatever the MP2 state.
    case View::User:
      // Row 1 holds the users only in the table without MP2; in the MP2 table it holds the Subs.
      // With k = 0 the title is "1" and the field is USR1, field 4.
      for (int32_t k = 0; k < 8; ++k) c.Add(kDigits[k], FieldAt(MasterSnapshotCells, 1, k));
      break;
    case View::Dme:
      for (int32_t k = 0; k < 8; ++k) c.Add(kDigits[k], FieldAt(MasterSnapshotCells, 2, k));
      break;
    case View::Misc: c.Add("RTR", FieldAt(MasterSnapshotCells, 0, 6)); break;
  }
  return c;
}

const char* CellText(int32_t index, int32_t field) {
  // Catches the -1 of an empty or trimmed cell before it is used as an array index.
  if (field < 0 || field >= MASTER_SNAPSHOT_FIELDS) return "";
  const int32_t n = MasterSnapshotTable[index].fields[field];
  return n >= 1 ? NumString(n) : "";
}

// The 13-column register list is on screen (not the pair lists).
bool g_register_list = false;

void SetRowLook(int32_t index) {
  // Only the first letter counts, so an "E..." text gives look 1, and a locked or blank one look
  // 0.
  const uint8_t look = MasterSnapshotTable[index].le[0] == 'E' ? 1 : 0;
  List_SetRowAttr(1, index, look);
  List_SetRowAttr(2, index, look);
}

void FillRow(int32_t index, const Columns& c) {
  // The pair lists have three columns, so the view columns are written only for the register list.
  // Columns past the view's count are blanked: after a switch to Misc, with its one column, the
  // other nine would otherwise keep the old view's numbers.
  if (g_register_list)
    for (int32_t k = 0; k < kViewColumns; ++k)
      List_SetCell(1, kFirstViewColumn + k, index, k < c.count ? CellText(index, c.field[k]) : "");
  SetRowLook(index);
}

// A field's decimal number; empty reads 0, and so does a refused one (logged).
int32_t FieldNumber(const char* text) {
  int32_t n = 0;
  // Empty is tested first so that it is not reported as a bad number. The lower limit 0 keeps
  // negative numbers from the server out of the table, where they would read as unassigned.
  if (text[0] != '\0' && !Num_Read("Master snapshot register field", text, 0, INT32_MAX, &n)) return 0;
  return n;
}

constexpr char kListItem[] = "Snapshot@Master Snapshot@Store/Recall@List";

}  // namespace

int32_t MasterSnapshot_ParseListEntry(const char* value) {
  char copy[1024];
  char* part[MASTER_SNAPSHOT_VALUE_PARTS];
  const int32_t index = RegList_SplitValue(value, copy, sizeof copy, part, MASTER_SNAPSHOT_VALUE_PARTS,
                                           MASTER_SNAPSHOT_REGISTERS);
  // Nothing has been written yet, so a refused value leaves both the register and its row as they
  // were.
  if (index < 0) return -1;
  MasterSnapshotRegister& r = MasterSnapshotTable[index];
  // Cut to the size of the field: 11 characters and the end mark.
  SafeStrCopy(r.name, part[1], sizeof r.name);
  // The lock text when the server sends one, else the exist text.
  SafeStrCopy(r.le, part[3][0] != '\0' ? part[3] : part[2], sizeof r.le);
  // Parts 0 to 3 are number, name, exist text and lock text, so field f is part 4 + f: RTR, field
  // 20, is part 24.
  for (int32_t f = 0; f < MASTER_SNAPSHOT_FIELDS; ++f) r.fields[f] = FieldNumber(part[4 + f]);
  FillRow(index, ColumnsOf(ShownView()));
  // Both lists are refreshed because the same entry serves the register list and the two pair
  // lists.
  List_Refresh(1);
  List_Refresh(2);
  return index;
}

void MasterSnapshot_LoadFromStore() {
  bool missing = false;
  for (int32_t index = 0; index < MASTER_SNAPSHOT_REGISTERS; ++index) {
    // The store's text is parsed from a copy; a text that does not parse leaves the register.
    const char* raw = RegList_SnapshotRaw(REGLIST_MASTER_SNAPSHOT, index);
    // The result is not looked at, so a stored text that is refused does not count as missing and
    // asks for no read.
    if (raw) MasterSnapshot_ParseListEntry(raw);
    else missing = true;
  }
  // Sent once after the loop, however many registers are missing, since the command names the
  // whole list.
  if (missing) Net_SendCommandF("read %s", kListItem);
}

int32_t MasterSnapshot_BuildList() {
  // Must be set before the loop, because FillRow writes the view columns only when it is true.
  g_register_list = true;
  // Worked out once for the 99 rows; the titles and the cells then surely come from the same
  // columns.
  const Columns c = ColumnsOf(ShownView());
  WholeReg_SetViewTitles(kFirstViewColumn, c, EffectRegs_Dme1HalfModel() && ShownView() == View::Dme);
  for (int32_t index = 0; index < MASTER_SNAPSHOT_REGISTERS; ++index) {
    const MasterSnapshotRegister& r = MasterSnapshotTable[index];
    List_SetCell(1, kNumberColumn, index, NumString(index + 1));
    List_SetCell(1, kNameColumn, index, r.name);
    List_SetCell(1, kLeColumn, index, r.le);
    FillRow(index, c);
  }
  MasterSnapshotState.tabs_redraw = 1;
  return 0;
}

int32_t MasterSnapshot_BuildPairLists() {
  // From here on, list values that arrive through MasterSnapshot_ParseListEntry leave out the view
  // columns, which these lists do not have.
  g_register_list = false;
  for (int32_t list = 1; list <= 2; ++list) {
    for (int32_t index = 0; index < MASTER_SNAPSHOT_REGISTERS; ++index) {
      const MasterSnapshotRegister& r = MasterSnapshotTable[index];
      List_SetCell(list, kNumberColumn, index, NumString(index + 1));
      List_SetCell(list, kNameColumn, index, r.name);
      List_SetCell(list, kLeColumn, index, r.le);
    }
  }
  // Kept outside the loop over the lists, because SetRowLook already sets the row in both.
  for (int32_t index = 0; index < MASTER_SNAPSHOT_REGISTERS; ++index) SetRowLook(index);
  return 0;
}

// ---- Commands ---------------------------------------------------------------------------------------------

void MasterSnapshot_SendStore(int32_t number, const MasterSnapshotRegister& source) {
  // The command takes 53 characters before the number, and 30 fields of a comma and at most ten
  // digits add 330, so the line fits with room to spare.
  char line[1024];
  std::snprintf(line, sizeof line, "put Snapshot@Master Snapshot@Store/Recall@Edit@Store#%d", number);
  // Every field goes, the Sub fields also without MP2; an unassigned (negative) one as empty.
  for (int32_t f = 0; f < MASTER_SNAPSHOT_FIELDS; ++f) {
    // The comma goes in even when the field is empty, because the fields are told apart by
    // position. Register 12 with fields 5, 0, -7 begins "#12,5,,".
    SafeStrCat(line, ",", sizeof line);
    if (source.fields[f] >= 1) SafeStrCat(line, NumString(source.fields[f]), sizeof line);
  }
  Net_SendCommand(line);
}

namespace {

// The index must be 0 to 98; it is not checked here. A blank or "E..." text counts as unlocked.
bool Locked(int32_t index) { return MasterSnapshotTable[index].le[0] == 'L'; }
const char* Name(int32_t index) { return MasterSnapshotTable[index].name; }

// The whole range takes the opposite of the first register's lock, one command a register.
void Lock() {
  const WholeRegState& s = MasterSnapshotState;
  if (s.current < 0 || s.current >= MASTER_SNAPSHOT_REGISTERS) return;
  // Read once before the loop, so a range with mixed locks ends up uniform instead of each
  // register being flipped.
  const char* value = BoolStringNot(Locked(s.current));
  // Counts register numbers from 1 and stops at 99: current 97 with count 5 sends 98 and 99 only.
  // The table is not changed here.
  for (int32_t n = s.current + 1; n <= s.current + s.count && n <= MASTER_SNAPSHOT_REGISTERS; ++n)
    Net_SendCommandF("put Snapshot@Master Snapshot@Lock#%d,%s", n, value);
}

// The server carries out the range commands; Copy and Delete go without a lock test.
void Delete() {
  const WholeRegState& s = MasterSnapshotState;
  // Sends first and last number, both included: current 4 with count 3 gives "#5,7".
  Net_SendCommandF("put Snapshot@Master Snapshot@Delete#%d,%d", s.current + 1, s.current + s.count);
}

void Rename(int32_t number, const char* name) {
  // The number goes out as given, as in Recall, while Delete and Pair add 1 to an index counted
  // from 0.
  Net_SendCommandF("put Snapshot@Master Snapshot@Rename#%d,%s", number, name);
}

void Pair(WholeRegPair operation) {
  const WholeRegState& s = MasterSnapshotState;
  const char* word = operation == WholeRegPair::Copy ? "Copy" : operation == WholeRegPair::Move ? "Move" : "Swap";
  // The target is given by its first register only: from 0, count 5, to 20 gives "#1,5,21". The
  // last value is true when names are to be left out.
  Net_SendCommandF("put Snapshot@Master Snapshot@%s#%d,%d,%d,%s", word, s.from + 1, s.from + s.count, s.to + 1,
                   BoolString(s.without_name));
}

void Recall(int32_t number) { Net_SendCommandF("put Snapshot@Master Snapshot@Store/Recall@Recall#%d", number); }

}  // namespace

// The entries go by position, and neighbours such as Lock and Delete or the two Build functions
// have the same signature, so swapping them would compile and run the wrong operation.
const WholeRegFamily MasterSnapshotFamily = {
    &MasterSnapshotState,
    &MasterSnapshotViewTabs,
    kListItem,
    "Snapshot@Master Snapshot@Store/Recall@Current Register",
    "LOCAL@Snapshot@Master Snapshot",
    "LOCAL@Master Snapshot@Store@Recall",
    true,
    "Master Snapshot Delete",
    MasterSnapshot_ParseListEntry,
    MasterSnapshot_EnterListCells,
    MasterSnapshot_LeaveListCells,
    MasterSnapshot_BuildList,
    MasterSnapshot_BuildPairLists,
    MasterSnapshot_LoadFromStore,
    Locked,
    Name,
    Lock,
    Delete,
    Rename,
    Pair,
    Recall,
};

// ---- Descriptor tables -------------------------------------------------------------------------------

const TabRecord MasterSnapshotTabs[] = {
    {1, "Store", 0x63110000, {}}, {2, "Lock", 0x63120000, {}},   {3, "Copy", 0x63130000, {}},
    {4, "Move", 0x63140000, {}},  {5, "Swap", 0x63150000, {}},   {6, "Delete", 0x63160000, {}},
    {7, "Rename", 0x63170000, {}}, {0, nullptr, 0, {}},
};

// The 13-column register list: number, name, L/E and ten columns of the shown view.
#define MS_LIST(single, page_marks, block)                                                                  \
  {1, 13, 11, 100, 98, {"No", "Name", "L/E", "", "", "", "", "", "", "", "", "", ""},                        \
   {30, 110, 30, 38, 38, 38, 38, 38, 38, 38, 38, 38, 38},                                                    \
   {1, 1, 1, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0, 0, 0, 0}, 0, single, page_marks, 98, 363, block}
// The ten view columns have empty titles here because MasterSnapshot_BuildList sets them for the
// shown view. The zero record ends the table.
const ListRecord MasterSnapshotRegisterLists[] = {MS_LIST(1, 0, 0), {0}};
const ListRecord MasterSnapshotRangeLists[] = {MS_LIST(0, 1, 1), {0}};
#undef MS_LIST
// The columns No, Name and L/E must keep the order of kNumberColumn, kNameColumn and kLeColumn, by
// which MasterSnapshot_BuildPairLists fills them.
#define MS_PAIR_LIST(id, x) \
  {id, 3, 12, x, 86, {"No", "Name", "L/E"}, {30, 110, 90}, {1, 1, LIST_SEPARATOR_NONE}, 0, 0, 1, 86, 373, 1}
const ListRecord MasterSnapshotPairLists[] = {MS_PAIR_LIST(1, 100), MS_PAIR_LIST(2, 420), {0}};
#undef MS_PAIR_LIST

const ButtonRecord MasterSnapshotStoreButtons[] = {BT_GridButton(49, 49, BT_JUMP, "Edit", nullptr, {{"#63110001"}}),
                                                   {}};
// The word is joined into the item text, so it must be a string literal. "Copy" gives
// "LOCAL@Snapshot@Master Snapshot@Copy@Copy#*", with the same beginning as the local path in
// MasterSnapshotFamily.
#define MS_OPERATION(word, type) \
  BT_GridButton(49, 49, type, word, nullptr, {{"LOCAL@Snapshot@Master Snapshot@" word "@" word "#*"}})
#define MS_WITHOUT_NAME(word) \
  BT_GridButton(50, 50, BT_TOGGLE, "W/o Name", nullptr, {{"LOCAL@Snapshot@Master Snapshot@" word "@W/o Name#*"}})
const ButtonRecord MasterSnapshotLockButtons[] = {MS_OPERATION("Lock", BT_TOGGLE), {}};
const ButtonRecord MasterSnapshotCopyButtons[] = {MS_OPERATION("Copy", BT_MOMENTARY), MS_WITHOUT_NAME("Copy"), {}};
const ButtonRecord MasterSnapshotMoveButtons[] = {MS_OPERATION("Move", BT_MOMENTARY), MS_WITHOUT_NAME("Move"), {}};
const ButtonRecord MasterSnapshotSwapButtons[] = {MS_OPERATION("Swap", BT_MOMENTARY), MS_WITHOUT_NAME("Swap"), {}};
const ButtonRecord MasterSnapshotDeleteButtons[] = {MS_OPERATION("Delete", BT_MOMENTARY), {}};
const ButtonRecord MasterSnapshotRenameButtons[] = {MS_OPERATION("Rename", BT_JUMP_KEY), {}};
#undef MS_OPERATION
#undef MS_WITHOUT_NAME

const KnobRecord MasterSnapshotRegisterKnobs[] = {
    {1, "Master Reg", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob0", 7}, {0}};
// Id 2 is skipped so that Num has id 3 and the third panel knob here as well as on the Copy, Move
// and Swap pages.
const KnobRecord MasterSnapshotRangeKnobs[] = {
    {1, "Master Reg", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob0", 7},
    {3, "Num", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob2", 7},
    {0}};
const KnobRecord MasterSnapshotCopyKnobs[] = {{1, "From Reg", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob0", 7},
                                              {2, "To Reg", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob1", 7},
                                              {3, "Num", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob2", 7},
                                              {0}};
// Ids, ranges and panel knobs equal those of the Copy knobs; only the captions of the first two
// differ.
const KnobRecord MasterSnapshotSwapKnobs[] = {{1, "Left Reg", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob0", 7},
                                              {2, "Right Reg", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob1", 7},
                                              {3, "Num", 16, 1, MASTER_SNAPSHOT_REGISTERS, "Panel@Common@Knob2", 7},
                                              {0}};

const PageProcPair MasterSnapshotStorePagePair = {MasterSnapshotStorePage_Proc, MasterSnapshotStorePage_Init};
const PageProcPair MasterSnapshotLockPagePair = {MasterSnapshotLockPage_Proc, MasterSnapshotLockPage_Init};
const PageProcPair MasterSnapshotCopyPagePair = {MasterSnapshotCopyPage_Proc, MasterSnapshotCopyPage_Init};
const PageProcPair MasterSnapshotMovePagePair = {MasterSnapshotMovePage_Proc, MasterSnapshotMovePage_Init};
const PageProcPair MasterSnapshotSwapPagePair = {MasterSnapshotSwapPage_Proc, MasterSnapshotSwapPage_Init};
const PageProcPair MasterSnapshotDeletePagePair = {MasterSnapshotDeletePage_Proc, MasterSnapshotDeletePage_Init};
const PageProcPair MasterSnapshotRenamePagePair = {MasterSnapshotRenamePage_Proc, MasterSnapshotRenamePage_Init};

// ---- Page pairs ------------------------------------------------------------------------------------------

#define MS_LIST_PAGE(Name, page)                                                                        \
  int32_t MasterSnapshot##Name##Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { \
    return WholeReg_ListProc(MasterSnapshotFamily, WholeRegPage::page, code, a, b);                   \
  }                                                                                                   \
  int32_t MasterSnapshot##Name##Page_Init(int32_t on) {                                               \
    return WholeReg_ListInit(MasterSnapshotFamily, WholeRegPage::page, on);                            \
  }
// Name serves twice, in the function names and as the WholeRegPair value, so it must be spelled
// exactly as that enumerator. The value decides which command word Pair sends.
#define MS_PAIR_PAGE(Name)                                                                              \
  int32_t MasterSnapshot##Name##Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { \
    return WholeReg_PairProc(MasterSnapshotFamily, WholeRegPair::Name, code, a, b);                   \
  }                                                                                                   \
  int32_t MasterSnapshot##Name##Page_Init(int32_t on) {                                               \
    return WholeReg_PairInit(MasterSnapshotFamily, WholeRegPair::Name, on);                            \
  }
MS_LIST_PAGE(Store, Store)
MS_LIST_PAGE(Lock, Lock)
MS_LIST_PAGE(Delete, Delete)
MS_LIST_PAGE(Rename, Rename)
MS_PAIR_PAGE(Copy)
MS_PAIR_PAGE(Move)
MS_PAIR_PAGE(Swap)
#undef MS_LIST_PAGE
#undef MS_PAIR_PAGE
