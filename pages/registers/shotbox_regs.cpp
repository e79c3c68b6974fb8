// The shotbox registers: the field table and cell tables of each build, the list value reader,
// the empty rule, the register list's column views, the pair lists, and the Store, Rename, Lock
// and Recall commands with the copy, move, swap and delete sequences composed of them.
#include "pages/registers/shotbox_regs.h"

#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "components/reglist.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"

// ---- Field table -------------------------------------------------------------------------------

namespace {

// A row of -1 means the field has no cell in that table. BuildCells tests the row alone, so the
// column beside it is not read.
constexpr int8_t kNone = -1;
constexpr bool S = true, E = true, NoS = false, NoE = false;

// clang-format off
#define SB_ROW8(prefix, row, mp2_row, s, e)                                                             \
  {prefix "1", row, 0, mp2_row, 0, s, e}, {prefix "2", row, 1, mp2_row, 1, s, e},                      \
  {prefix "3", row, 2, mp2_row, 2, s, e}, {prefix "4", row, 3, mp2_row, 3, s, e},                      \
  {prefix "5", row, 4, mp2_row, 4, s, e}, {prefix "6", row, 5, mp2_row, 5, s, e},                      \
  {prefix "7", row, 6, mp2_row, 6, s, e}, {prefix "8", row, 7, mp2_row, 7, s, e}
#if SW_ME_COUNT == 5
// The position in this table is the field number: the SHOTBOX_FIELD constants index it,
// Shotbox_ParseListEntry reads field f from part 4 + f, and Shotbox_SendStore writes the fields in
// the same order. ME4 and ME5 therefore stand at the end, after MCRO, and not beside ME3. Moving
// an entry shifts what is read and sent, and the assertion below checks just a few of the
// positions.
constexpr std::array<ShotboxField, SHOTBOX_FIELDS> kFields = {{
    {"ME1", 0, 0, 0, 0, S, E}, {"ME2", 0, 1, 0, 1, S, E}, {"ME3", 0, 2, 0, 2, S, E}, {"P/P", 0, 5, 0, 5, S, E},
    SB_ROW8("USR", 1, 2, S, E),
    SB_ROW8("DME", 2, 3, S, E),
    {"PBUS", 0, 6, 0, 6, NoS, E}, {"GPI", 0, 7, 0, 7, NoS, E}, {"RTR", 5, 4, 5, 4, S, NoE},
    SB_ROW8("DEV", 3, 4, NoS, E),
    {"DEV9", 4, 0, 5, 0, NoS, E}, {"DEV10", 4, 1, 5, 1, NoS, E}, {"DEV11", 4, 2, 5, 2, NoS, E},
    {"DEV12", 4, 3, 5, 3, NoS, E},
    {"ME1 Sub", kNone, kNone, 1, 0, S, E}, {"ME2 Sub", kNone, kNone, 1, 1, S, E},
    {"ME3 Sub", kNone, kNone, 1, 2, S, E}, {"P/P Sub", kNone, kNone, 1, 5, S, E},
    {"MCRO", 5, 5, 5, 5, NoS, E},
    {"ME4", 0, 3, 0, 3, S, E}, {"ME4 Sub", kNone, kNone, 1, 3, S, E},
    {"ME5", 0, 4, 0, 4, S, E}, {"ME5 Sub", kNone, kNone, 1, 4, S, E},
}};
#else
// Without MP2 the four-M/E grid has no ME3, ME4, DME3 and DME4 cells.
constexpr std::array<ShotboxField, SHOTBOX_FIELDS> kFields = {{
    {"ME1", 0, 0, 0, 0, S, E}, {"ME2", 0, 1, 0, 1, S, E}, {"ME3", kNone, kNone, 0, 2, S, E}, {"P/P", 0, 4, 0, 4, S, E},
    SB_ROW8("USR", 1, 2, S, E),
    {"DME1", 2, 0, 3, 0, S, E}, {"DME2", 2, 1, 3, 1, S, E}, {"DME3", kNone, kNone, 3, 2, S, E},
    {"DME4", kNone, kNone, 3, 3, S, E}, {"DME5", 2, 4, 3, 4, S, E}, {"DME6", 2, 5, 3, 5, S, E},
    {"DME7", 2, 6, 3, 6, S, E}, {"DME8", 2, 7, 3, 7, S, E},
    {"PBUS", 0, 5, 0, 5, NoS, E}, {"GPI", 0, 6, 0, 6, NoS, E}, {"RTR", 0, 7, 0, 7, S, NoE},
    SB_ROW8("DEV", 3, 4, NoS, E),
    {"DEV9", 4, 0, 5, 0, NoS, E}, {"DEV10", 4, 1, 5, 1, NoS, E}, {"DEV11", 4, 2, 5, 2, NoS, E},
    {"DEV12", 4, 3, 5, 3, NoS, E},
    {"ME1 Sub", kNone, kNone, 1, 0, S, E}, {"ME2 Sub", kNone, kNone, 1, 1, S, E},
    {"ME3 Sub", kNone, kNone, 1, 2, S, E}, {"P/P Sub", kNone, kNone, 1, 4, S, E},
    {"MCRO", 5, 5, 5, 5, NoS, E},
    {"ME4", kNone, kNone, 0, 3, S, E}, {"ME4 Sub", kNone, kNone, 1, 3, S, E},
}};
// The working table without MP2 starts with these cells too, until a page copies the template.
struct StartCell {
  int32_t field;
  int8_t row, column;
};
// BuildCells leaves these four cells empty without MP2, because their fields have row -1 there.
// StartingCells fills them in by hand: DME3, for instance, is field 12 + 2 = 14 and goes to row 2,
// column 2.
constexpr StartCell kFourMeStartCells[] = {
    {SHOTBOX_FIELD_ME3, 0, 2}, {SHOTBOX_FIELD_ME4, 0, 3}, {SHOTBOX_FIELD_DME1 + 2, 2, 2}, {SHOTBOX_FIELD_DME1 + 3, 2, 3}};
#endif
#undef SB_ROW8
// clang-format on

static_assert(kFields[SHOTBOX_FIELD_PBUS].label[0] == 'P' && kFields[SHOTBOX_FIELD_RTR].label[0] == 'R' &&
                  kFields[SHOTBOX_FIELD_DEV1].label[3] == '1' && kFields[SHOTBOX_FIELD_MCRO].label[0] == 'M' &&
                  kFields[SHOTBOX_FIELD_ME4_SUB].label[4] == 'S',
              "the named fields");

// Turns the field table round, from field to cell into cell to field. The cells are first set to
// field -1, since a zeroed cell would read as field 0, which is ME1.
constexpr WholeRegCells BuildCells(bool mp2) {
  WholeRegCells t{};
  for (WholeRegCell& c : t) c = {-1, ""};
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f) {
    const int32_t row = mp2 ? kFields[f].mp2_row : kFields[f].row;
    const int32_t column = mp2 ? kFields[f].mp2_column : kFields[f].column;
    // A second field with the same cell would silently replace the first here; CellsDistinct
    // catches that at compile time.
    if (row >= 0) t[row * WHOLE_GRID_COLUMNS + column] = {f, kFields[f].label};
  }
  return t;
}

// Works by counting: if two fields claimed one cell, BuildCells would keep the later one and the
// filled cells would be one fewer than the fields with a row.
constexpr bool CellsDistinct(bool mp2) {
  // No two fields share a cell, and each table holds every field that has a cell.
  int32_t cells = 0, fields = 0;
  const WholeRegCells t = BuildCells(mp2);
  for (const WholeRegCell& c : t) cells += c.field >= 0 ? 1 : 0;
  for (const ShotboxField& f : kFields) fields += (mp2 ? f.mp2_row : f.row) >= 0 ? 1 : 0;
  return cells == fields;
}
static_assert(CellsDistinct(false) && CellsDistinct(true), "one field a cell");

WholeRegCells StartingCells() {
  WholeRegCells t = BuildCells(false);
#if SW_ME_COUNT == 4
  for (const StartCell& c : kFourMeStartCells) t[c.row * WHOLE_GRID_COLUMNS + c.column] = {c.field, kFields[c.field].label};
#endif
  return t;
}

}  // namespace

const std::array<ShotboxField, SHOTBOX_FIELDS> ShotboxFieldTable = kFields;
const WholeRegCells ShotboxCellsTemplate = BuildCells(false);
const WholeRegCells ShotboxMp2CellsTemplate = BuildCells(true);
WholeRegCells ShotboxCells = StartingCells();
WholeRegCells ShotboxMp2Cells = BuildCells(true);

ShotboxRegister ShotboxTable[SHOTBOX_REGISTERS];
// No register is selected at the start: with current at -1, Shotbox_Lock returns at once and
// Shotbox_Delete stops at its first step. The count starts at 1, the smallest useful range, and
// the redraw flags start raised.
ShotboxPageState ShotboxState = [] {
  ShotboxPageState s{};
  s.current = -1;
  s.count = 1;
  s.tabs_redraw = 1;
  s.edit.grid.redraw = 1;
  s.edit.header_redraw = 1;
  s.edit.focus = -1;
  return s;
}();

// The MP2-only fields are the unbroken run 35 to 38, so a range test is enough. ME4 Sub (41) and
// ME5 Sub (43) lie outside it and count in either MP2 state. A field number outside the table,
// such as the -1 of an empty cell, does not count.
bool Shotbox_FieldCounts(int32_t field) {
  if (field < 0 || field >= SHOTBOX_FIELDS) return false;
  const bool mp2_only = field >= SHOTBOX_FIELD_ME1_SUB && field <= SHOTBOX_FIELD_PP_SUB;
  return !mp2_only || IsMp2Available();
}

// Name, lock and auto run play no part. The answer depends on the MP2 state at the time of the
// call: a register whose sole text is in ME1 Sub is empty without MP2 and not empty with it.
bool Shotbox_IsEmpty(const ShotboxRegister& r) {
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f)
    if (Shotbox_FieldCounts(f) && r.fields[f][0] != '\0') return false;
  return true;
}

// The first letter decides, so the "E" that Shotbox_UpdateRowState writes for an empty register
// reads as not locked.
bool Shotbox_IsLocked(const ShotboxRegister& r) { return r.lock[0] == 'L'; }
bool Shotbox_AutoRunOn(const ShotboxRegister& r) { return r.autoRun[0] == 'A'; }

// ---- Cell tables ---------------------------------------------------------------------------------------

namespace {

// The values are given by position, so their order matters. The DME entries count from DME1: + 2
// and + 3 are DME3 and DME4, + 6 and + 7 are DME7 and DME8.
constexpr WholeRegTrimFields kTrim = {SHOTBOX_FIELD_ME2,     SHOTBOX_FIELD_ME3,     SHOTBOX_FIELD_ME4,
                                      SHOTBOX_FIELD_ME2_SUB, SHOTBOX_FIELD_ME3_SUB, SHOTBOX_FIELD_ME4_SUB,
                                      SHOTBOX_FIELD_DME1 + 2, SHOTBOX_FIELD_DME1 + 3, SHOTBOX_FIELD_DME1 + 6,
                                      SHOTBOX_FIELD_DME1 + 7};

}  // namespace

// Returns the live working table, not a copy, so trimming done by a page shows through it. The
// choice is made at each call; a reference kept across a change of the MP2 state would still point
// to the other table.
WholeRegCells& Shotbox_CurrentCells() { return IsMp2Available() ? ShotboxMp2Cells : ShotboxCells; }

// Works on the table without MP2 whatever the MP2 state. Shotbox_LeaveListCells is its counterpart
// and has to run when the page goes, since the working table is shared by the pages.
void Shotbox_EnterListCells() { WholeReg_EnterListCells(ShotboxCells, ShotboxCellsTemplate, kTrim); }
void Shotbox_LeaveListCells() { WholeReg_LeaveListCells(ShotboxCells, ShotboxCellsTemplate); }

void Shotbox_PrepareEditCells() {
  // The MP2 state is read once, so that the working table and the template it is trimmed against
  // belong together.
  const bool mp2 = IsMp2Available() != 0;
  WholeRegCells& t = mp2 ? ShotboxMp2Cells : ShotboxCells;
  WholeReg_TrimEditCells(t, mp2 ? ShotboxMp2CellsTemplate : ShotboxCellsTemplate, mp2, kTrim);
  // swmenu4 draws P/P in ME3's place while that holds no field; with ME3 there P/P keeps its own.
  constexpr int32_t kMe3Place = 2, kPpPlace = 4;
  // Has to follow the trimming, which decides whether ME3's place is empty. The test on the P/P
  // field makes the move happen once: afterwards place 4 holds -1 and the condition fails.
  if (build::FourMe && t[kMe3Place].field < 0 && t[kPpPlace].field == SHOTBOX_FIELD_PP) {
    t[kMe3Place] = t[kPpPlace];
    // Without this P/P would stand in two cells of the grid.
    t[kPpPlace] = {-1, ""};
  }
}

void Shotbox_RestoreCells() {
  // Both tables are restored, although Shotbox_PrepareEditCells changes one per call, because the
  // MP2 state may have changed between the calls.
  ShotboxCells = ShotboxCellsTemplate;
  ShotboxMp2Cells = ShotboxMp2CellsTemplate;
}

// ---- Views ----------------------------------------------------------------------------------------------

namespace {

#if SW_ME_COUNT == 5
enum class View { Banks, PP, User, Dme, Dev1To8, Dev9To12, Misc };
// ShotboxState.view is an index into this array, and the same index picks the tab in kViewTabs.
// The two must keep the same order; the assertion below compares their lengths, not their order.
constexpr View kViews[] = {View::Banks, View::PP, View::User, View::Dme, View::Dev1To8, View::Dev9To12, View::Misc};
constexpr WholeRegView kViewTabs[] = {
    {"M/E", "", WholeRegBracket::None},          {"P/P", "", WholeRegBracket::None},
    {"User", "USR", WholeRegBracket::Wide},      {"DME", "DME", WholeRegBracket::Wide},
    {"DEV\n  1-8", "DEV", WholeRegBracket::Wide}, {"DEV\n  9-12", "DEV", WholeRegBracket::Short},
    {"Misc", "", WholeRegBracket::None},
};
constexpr int32_t kTabsX = 110, kTabLabelOn = 5, kTabLabelOff = 4;
#else
enum class View { BanksPP, User, Dme, Dev1To8, Dev9To12, Misc };
// The same pairing by index as in the five-M/E build: entry k here is the content behind tab k of
// kViewTabs.
constexpr View kViews[] = {View::BanksPP, View::User, View::Dme, View::Dev1To8, View::Dev9To12, View::Misc};
constexpr WholeRegView kViewTabs[] = {
    {"M/E,\nP/P", "", WholeRegBracket::None},    {"User", "USR", WholeRegBracket::Wide},
    {"DME", "DME", WholeRegBracket::Wide},       {"DEV\n  1-8", "DEV", WholeRegBracket::Wide},
    {"DEV\n  9-12", "DEV", WholeRegBracket::Short}, {"Misc", "", WholeRegBracket::None},
};
constexpr int32_t kTabsX = 130, kTabLabelOn = 8, kTabLabelOff = 7;
#endif
constexpr int32_t kViewCount = sizeof kViews / sizeof kViews[0];
static_assert(kViewCount == sizeof kViewTabs / sizeof kViewTabs[0], "a tab a view");

}  // namespace

const WholeRegViewTabs ShotboxViewTabs = {kViewTabs, kViewCount, kTabsX, kTabLabelOn, kTabLabelOff};

namespace {

constexpr int32_t kNumberColumn = 0, kNameColumn = 1, kLockColumn = 2, kAutoRunColumn = 3, kFirstViewColumn = 4;
constexpr int32_t kViewColumns = WHOLE_VIEW_COLUMNS;
// DME3 and DME4 are the third and fourth cells of the DME view, which makes them list columns 6
// and 7 after the four fixed ones.
constexpr int32_t kDme3Column = kFirstViewColumn + 2, kDme4Column = kFirstViewColumn + 3;
// Runs to "12" for the DEV 9-12 view. AddRow does not check its index, so first_digit + cells must
// not exceed 12.
constexpr const char* kDigits[] = {"1", "2", "3", "4", "5", "6", "7", "8", "9", "10", "11", "12"};

using Columns = WholeRegColumns;

// Gives -1 for a cell without a field, which CellText later turns into an empty text.
int32_t FieldAt(const WholeRegCells& t, int32_t row, int32_t column) {
  return t[row * WHOLE_GRID_COLUMNS + column].field;
}
// Cells of a row, titled by number from the first digit.
void AddRow(Columns& c, const WholeRegCells& t, int32_t row, int32_t cells, int32_t first_digit) {
  // A cell without a field still takes up a column. If DME3 has been trimmed, its column stays
  // blank and DME4 remains under the title "4" instead of sliding to the left.
  for (int32_t k = 0; k < cells; ++k) c.Add(kDigits[first_digit + k], FieldAt(t, row, k));
}

// A view number outside the tabs falls back to the first view, so kViews is not read out of
// bounds.
View ShownView() {
  const int32_t v = ShotboxState.view;
  return kViews[v >= 0 && v < kViewCount ? v : 0];
}

// Decides for each list column which title it has and which field it shows. Shotbox_BuildList
// takes the titles and the cells of all rows from this one result, so the two cannot disagree.
Columns ColumnsOf(View view) {
  Columns c;
  const bool mp2 = IsMp2Available() != 0;
  const WholeRegCells& current = Shotbox_CurrentCells();
  // Titles come from the untrimmed template while the fields come from the working table, so a
  // bank that was trimmed away keeps its title over blank cells.
  auto label = [](int32_t row, int32_t column) { return ShotboxCellsTemplate[row * WHOLE_GRID_COLUMNS + column].label; };
  switch (view) {
#if SW_ME_COUNT == 5
    case View::Banks:
      for (int32_t k = 0; k < 5; ++k) {
        c.Add(label(0, k), FieldAt(current, 0, k));
        // Row 1 holds the Sub fields in the MP2 table alone. In the table without MP2 it is the
        // USR row, and without this test USR1 would appear as the Sub of ME1. With MP2 the five
        // pairs give ten columns, the widest view of this build.
        if (mp2) c.Add("Sub", FieldAt(current, 1, k));
      }
      break;
    case View::PP:
      c.Add(label(0, 5), FieldAt(current, 0, 5));
      if (mp2) c.Add("Sub", FieldAt(current, 1, 5));
      break;
    // These views read the table without MP2 whatever the MP2 state.
    case View::User: AddRow(c, ShotboxCells, 1, 8, 0); break;
    // Shotbox_EnterListCells trims ShotboxCells, so a DME3 or DME4 removed there is blank in this
    // view.
    case View::Dme: AddRow(c, ShotboxCells, 2, 8, 0); break;
    case View::Dev1To8: AddRow(c, ShotboxCells, 3, 8, 0); break;
    // Row 4, four cells, digits from index 8: the titles are "9" to "12".
    case View::Dev9To12: AddRow(c, ShotboxCells, 4, 4, 8); break;
    case View::Misc:
      c.Add("PBUS", SHOTBOX_FIELD_PBUS);
      c.Add("GPI", SHOTBOX_FIELD_GPI);
      c.Add("RTR", SHOTBOX_FIELD_RTR);
      c.Add("MCRO", SHOTBOX_FIELD_MCRO);
      break;
#else
    case View::BanksPP:
      c.Add("ME1", FieldAt(current, 0, 0));
      c.Add("ME2", FieldAt(current, 0, 1));
      c.Add("P/P", FieldAt(current, 0, 4));
      break;
    // The rows below the Sub row with MP2.
    case View::User: AddRow(c, current, mp2 ? 2 : 1, 8, 0); break;
    // With MP2 the Sub row is inserted as row 1, so the rows from USR down to DEV9 move down by
    // one: DME is row 2 without it and row 3 with it.
    case View::Dme: AddRow(c, current, mp2 ? 3 : 2, 8, 0); break;
    case View::Dev1To8: AddRow(c, current, mp2 ? 4 : 3, 8, 0); break;
    case View::Dev9To12: AddRow(c, current, mp2 ? 5 : 4, 4, 8); break;
    case View::Misc:
      c.Add("PBUS", FieldAt(current, 0, 5));
      c.Add("GPI", FieldAt(current, 0, 6));
      c.Add("RTR", FieldAt(current, 0, 7));
      // MCRO is named directly instead of through its cell; its cell is row 5, column 5 in both
      // tables.
      c.Add("MCRO", SHOTBOX_FIELD_MCRO);
      break;
#endif
  }
  (void)label;
  (void)mp2;
  return c;
}

// The field may be -1, but the register index is not checked; callers must pass 0 to 98.
const char* CellText(int32_t index, int32_t field) {
  if (field < 0 || field >= SHOTBOX_FIELDS) return "";
  return ShotboxTable[index].fields[field];
}

// The register list (list 1 of 14 columns) is on screen, not the pair lists.
bool g_register_list = false;

// swmenu4's DME view without MP2 greys the DME3 and DME4 cells as the rows come.
void GreyDmeCells() {
  // The greying is for the 14-column register list. On the pair pages list 1 has another layout,
  // hence the test of g_register_list. The function greys and does not undo it.
  if (!build::FourMe || !g_register_list || ShownView() != View::Dme || IsMp2Available()) return;
  List_SetColumnAttr(1, kDme3Column, 1);
  List_SetColumnAttr(1, kDme4Column, 1);
}

}  // namespace

int32_t Shotbox_ParseListEntry(const char* value) {
  char copy[1024];
  char* part[SHOTBOX_VALUE_PARTS];
  // The split needs a writable text, so it works in the local copy, and the parts are valid until
  // this function returns. A refused value returns before the table is touched, and the register
  // keeps what it had.
  const int32_t index = RegList_SplitValue(value, copy, sizeof copy, part, SHOTBOX_VALUE_PARTS, SHOTBOX_REGISTERS);
  if (index < 0) return -1;
  ShotboxRegister& r = ShotboxTable[index];
  SafeStrCopy(r.name, part[1], sizeof r.name);
  SafeStrCopy(r.lock, part[2], sizeof r.lock);
  SafeStrCopy(r.autoRun, part[3], sizeof r.autoRun);
  // Part 0 is the number and parts 1 to 3 are name, lock and auto run, so field f is part 4 + f:
  // DME1, field 12, comes from part 16. Each copy is bounded by the size of its own field.
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f) SafeStrCopy(r.fields[f], part[4 + f], sizeof r.fields[f]);
  // Must follow the copying of the fields, because the empty test reads them and may replace the
  // lock text just copied.
  Shotbox_UpdateRowState(index);
  GreyDmeCells();
  List_Refresh(1);
  List_Refresh(2);
  return index;
}

void Shotbox_UpdateRowState(int32_t index) {
  if (index < 0 || index >= SHOTBOX_REGISTERS) return;
  ShotboxRegister& r = ShotboxTable[index];
  const bool empty = Shotbox_IsEmpty(r);
  // Overwrites the lock text in the table itself, not just on screen, so Shotbox_IsLocked is false
  // for an empty register until a new value is parsed.
  if (empty) SafeStrCopy(r.lock, "E", sizeof r.lock);
  List_SetRowAttr(1, index, empty ? 1 : 0);
  List_SetRowAttr(2, index, empty ? 1 : 0);
}

int32_t Shotbox_BuildList() {
  // Set before GreyDmeCells runs below, which does nothing while the flag is false.
  g_register_list = true;
  // swmenu4 always greys the DME3 and DME4 titles of its DME view.
  const bool grey_dme = build::FourMe || EffectRegs_Dme1HalfModel();
  const Columns c = ColumnsOf(ShownView());
  WholeReg_SetViewTitles(kFirstViewColumn, c, grey_dme && ShownView() == View::Dme);
  for (int32_t index = 0; index < SHOTBOX_REGISTERS; ++index) {
    const ShotboxRegister& r = ShotboxTable[index];
    List_SetCell(1, kNumberColumn, index, NumString(index + 1));
    List_SetCell(1, kNameColumn, index, r.name);
    List_SetCell(1, kLockColumn, index, r.lock);
    List_SetCell(1, kAutoRunColumn, index, r.autoRun);
    // Writes every view column, also those beyond the shown view's own. Otherwise texts would be
    // left over when a view with fewer columns follows a wider one, such as Misc with four after
    // DME with eight.
    for (int32_t k = 0; k < kViewColumns; ++k)
      List_SetCell(1, kFirstViewColumn + k, index, k < c.count ? CellText(index, c.field[k]) : "");
    Shotbox_UpdateRowState(index);
  }
  GreyDmeCells();
  ShotboxState.tabs_redraw = 1;
  return 0;
}

int32_t Shotbox_BuildPairLists() {
  // Keeps a register value that arrives while a pair page is shown from greying columns of list 1
  // through GreyDmeCells.
  g_register_list = false;
  for (int32_t list = 1; list <= 2; ++list) {
    for (int32_t index = 0; index < SHOTBOX_REGISTERS; ++index) {
      const ShotboxRegister& r = ShotboxTable[index];
      List_SetCell(list, kNumberColumn, index, NumString(index + 1));
      List_SetCell(list, kNameColumn, index, r.name);
      List_SetCell(list, kLockColumn, index, r.lock);
      List_SetCell(list, kAutoRunColumn, index, r.autoRun);
    }
  }
  // One pass after both lists are filled is enough, since Shotbox_UpdateRowState marks the row in
  // list 1 and list 2 together.
  for (int32_t index = 0; index < SHOTBOX_REGISTERS; ++index) Shotbox_UpdateRowState(index);
  return 0;
}

// ---- Commands ---------------------------------------------------------------------------------------------

namespace {

// The longest line is a Store: a little over 50 characters up to the auto-run word, then at most
// 44 times a comma and four characters, 220 in all, so it stays under 300.
constexpr size_t kCommandSize = 1024;

bool Fits(int32_t index) { return index >= 0 && index < SHOTBOX_REGISTERS; }
const ShotboxRegister& At(int32_t index) { return ShotboxTable[index]; }

}  // namespace

// The command carries no name. Callers that want the name to go along send a Shotbox_SendRename as
// well.
void Shotbox_SendStore(int32_t number, const ShotboxRegister& source) {
  char line[kCommandSize];
  std::snprintf(line, sizeof line, "put Shotbox@Register@Store/Recall@Edit@Store#%d,%s", number,
                BoolString(Shotbox_AutoRunOn(source)));
  // The comma is written for each field, also for one that is left out, because the fields are
  // told apart by position. Without MP2 fields 35 to 38 go out as empty entries and MCRO is still
  // the fortieth.
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f) {
    SafeStrCat(line, ",", sizeof line);
    // The Sub fields of the first banks travel only with MP2.
    if (Shotbox_FieldCounts(f)) SafeStrCat(line, source.fields[f], sizeof line);
  }
  Net_SendCommand(line);
}

// Sends the same number of commas as Shotbox_SendStore with nothing between them and auto run off.
// The name is not part of it, which is why Move and Delete send a Rename too.
void Shotbox_SendClear(int32_t number) {
  char line[kCommandSize];
  std::snprintf(line, sizeof line, "put Shotbox@Register@Store/Recall@Edit@Store#%d,false", number);
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f) SafeStrCat(line, ",", sizeof line);
  Net_SendCommand(line);
}

void Shotbox_SendRename(int32_t number, const char* name) {
  Net_SendCommandF("put Shotbox@Register@Rename@Rename#%d,%s", number, name ? name : "");
}

void Shotbox_SendRecall(int32_t number) { Net_SendCommandF("put Shotbox@Register@Store/Recall@Edit@Recall#%d", number); }

void Shotbox_SendLock(int32_t number, bool lock) {
  Net_SendCommandF("put Shotbox@Register@Lock@%d#%s", number, BoolString(lock));
}

// The sequences send what the table holds when the key is pressed: the table changes only when
// the server reports the registers again, so overlapping ranges copy the old contents.
void Shotbox_Copy() {
  const ShotboxPageState& s = ShotboxState;
  for (int32_t k = 0; k < s.count; ++k) {
    const int32_t from = s.from + k, to = s.to + k;
    // Leaving the loop is right here, since the indexes rise with k and later ones would be
    // outside too. Copying eight registers from index 95 sends four, 95 to 98.
    if (!Fits(from) || !Fits(to)) break;
    Shotbox_SendStore(to + 1, At(from));
    if (!s.without_name) Shotbox_SendRename(to + 1, At(from).name);
  }
}

void Shotbox_Move() {
  const ShotboxPageState& s = ShotboxState;
  // A locked destination keeps its k out of both passes.
  for (int32_t k = 0; k < s.count; ++k) {
    const int32_t from = s.from + k, to = s.to + k;
    if (!Fits(from) || !Fits(to)) break;
    if (Shotbox_IsLocked(At(to))) continue;
    // All sources are cleared before the first Store goes out. Moving registers 1-3 to 2-4 clears
    // 1, 2 and 3 and then stores 2, 3 and 4, leaving just 1 empty. With Clear and Store in one
    // pass, clearing 2 would wipe what had just been stored there.
    Shotbox_SendClear(from + 1);
    if (!s.without_name) Shotbox_SendRename(from + 1, NumString(from + 1));
  }
  for (int32_t k = 0; k < s.count; ++k) {
    const int32_t from = s.from + k, to = s.to + k;
    if (!Fits(from) || !Fits(to)) break;
    if (Shotbox_IsLocked(At(to))) continue;
    // The source was cleared on the server by the first pass, but the table still holds its old
    // contents, and those are sent.
    Shotbox_SendStore(to + 1, At(from));
    if (!s.without_name) Shotbox_SendRename(to + 1, At(from).name);
  }
}

void Shotbox_Swap() {
  const ShotboxPageState& s = ShotboxState;
  for (int32_t k = 0; k < s.count; ++k) {
    const int32_t left = s.from + k, right = s.to + k;
    if (!Fits(left) || !Fits(right)) break;
    // One locked side leaves the whole pair alone, as storing just the other half would duplicate
    // one register and lose the other. The loop goes on with the next pair.
    if (Shotbox_IsLocked(At(left)) || Shotbox_IsLocked(At(right))) continue;
    Shotbox_SendStore(left + 1, At(right));
    if (!s.without_name) Shotbox_SendRename(left + 1, At(right).name);
    // No temporary copy is needed: the Store to the left has not changed the table, so At(left)
    // still gives the old contents.
    Shotbox_SendStore(right + 1, At(left));
    if (!s.without_name) Shotbox_SendRename(right + 1, At(left).name);
  }
}

// Delete resets the name to the register's number, W/o Name or not; no lock test.
void Shotbox_Delete() {
  const ShotboxPageState& s = ShotboxState;
  for (int32_t k = 0; k < s.count; ++k) {
    // The range starts at the selected register; from and to belong to the pair pages.
    const int32_t index = s.current + k;
    if (!Fits(index)) break;
    Shotbox_SendClear(index + 1);
    Shotbox_SendRename(index + 1, NumString(index + 1));
  }
}

// The whole range takes the opposite of the first register's lock.
void Shotbox_Lock() {
  const ShotboxPageState& s = ShotboxState;
  // With nothing selected the index is -1, and the next line would read before the table.
  if (!Fits(s.current)) return;
  // Decided once, before the loop, so a mixed range ends up uniform: if the first register is
  // unlocked and the second locked, both are sent as locked.
  const bool lock = !Shotbox_IsLocked(At(s.current));
  for (int32_t k = 0; k < s.count && Fits(s.current + k); ++k) Shotbox_SendLock(s.current + k + 1, lock);
}
