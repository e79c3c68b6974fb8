// The aspect model: its tables built for the active units, the server's Switcher Aspect and DME
// Aspect values, the derived Screen Aspect, the change marks, Clear and Execute.
#include "pages/setup_system/aspect_model.h"

#include <cstring>

#include "components/list.h"
#include "core/devices.h"
#include "core/log.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/boxes.h"

// Holds the switcher, bank and DME aspect tables twice, as edited and as last reported, and
// compares the two copies to find pending changes. The build methods make the rows from the active
// units, the parse methods take in server values and derive the Screen Aspect again, and the mark
// methods colour the differences and set the changed flags. Execute sends the edited copy, and
// Clear puts the reported one back. Both copies share one count and one row order, so a row index
// must mean the same unit in each. The current rows start at -1, for no row.
AspectModel Aspects = [] {
  AspectModel m{};
  m.current_swr = m.current_banks = m.current_dme = -1;
  return m;
}();

#if SW_ME_COUNT == 4
// The order is that of bank[] and of the server value's fields, so P/P is index 4 here although
// list 3 shows it in column 3.
const char* const AspectBankNames[ASPECT_BANKS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P", "User"};
#else
const char* const AspectBankNames[ASPECT_BANKS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P", "User"};
#endif

namespace {

constexpr int32_t kLogCategory = 10;
constexpr const char* kNone = "--";
// A value not yet reported is a single dash, while "--" stands where there is no DME or a channel
// is not shown. Follow looks at the first character alone.
constexpr const char* kNotReported = "-";
constexpr const char* kIndepend = "Independ";
constexpr const char* kSwitcherAspectPut = "put Engineering Setup@System@Format@Switcher Aspect#";
constexpr const char* kDmeAspectPut = "put Engineering Setup@System@Format@DME Aspect#";
constexpr const char* kExecuteTitle = "Initialize";
constexpr const char* kExecuteText = "This operation will cause the screen aspect\nratio to be changed.\n\nContinue?";
constexpr int32_t kAlertIcon = 1;
// These go to List_SetCellAttr as cell attributes, and the mark methods also compare with kChanged
// to set their flags.
constexpr uint8_t kNormal = 0, kChanged = 3;
constexpr int32_t kFourChannelModel = 64;
constexpr int32_t kModel32 = 32;

// The banks list 3 shows, by column from 1; swmenu4 shows M/E-1, M/E-2, P/P and User.
#if SW_ME_COUNT == 4
constexpr int32_t kListBanks[] = {0, 1, 4, 5};
// List 2's Screen Aspect column: swmenu4 shows the 1st and 2nd DME only.
constexpr int32_t kScreenColumn = 3;
#else
constexpr int32_t kListBanks[] = {0, 1, 2, 3, 4, 5, 6};
constexpr int32_t kScreenColumn = 5;
#endif

// Aspect_CreateLists works on copies of these records and fills in page_marks and bar_bottom
// there, and for list 4 also y.
const ListRecord kList2 =
#if SW_ME_COUNT == 4
    {2, 4, 2, 100, 76, {"Switcher", "1st DME", "2nd DME", "Screen Aspect"}, {100, 88, 88, 98},
     {3, LIST_SEPARATOR_NONE, 0, 0}, 0, 1, 1, 76, 325, 0};
#else
    {2, 6, 2, 100, 76, {"Switcher", "1st DME", "2nd DME", "3rd DME", "4th DME", "Screen Aspect"},
     {100, 88, 88, 88, 88, 98}, {5, LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 1, 76, 325, 0};
#endif
const ListRecord kList3 =
#if SW_ME_COUNT == 4
    {3, 5, 2, 100, 145, {"Switcher", "M/E-1", "M/E-2", "P/P", "User"}, {100, 64, 64, 64, 66},
     {1, LIST_SEPARATOR_NONE, 0, 0, 0}, 0, 1, 1, 76, 325, 0};
#else
    {3, 8, 2, 100, 145, {"Switcher", "M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P", "User"},
     {100, 64, 64, 64, 64, 64, 64, 66}, {1, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0}, 0, 1, 1, 76, 325, 0};
#endif
const ListRecord kList4 = {4, 5, 4, 100, 214, {"DME", "CH1", "CH2", "CH3", "CH4"}, {100, 110, 110, 110, 120},
                           {1, LIST_SEPARATOR_NONE, 0, 0, 0}, 0, 1, 1, 76, 325, 0};

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}
// The edit value follows a new value only while the operator has left it as reported; one not
// yet reported ("-") takes the report.
template <size_t N>
void Follow(char (&edit)[N], char (&reported)[N], const char* value) {
  // The test has to come before the reported value is overwritten. With edit 4:3 and reported
  // 16:9, a new report of 4:3 leaves the edit alone and makes the two equal, so the change mark
  // goes at the next marking.
  if (Same(edit, reported)) Copy(edit, value);
  Copy(reported, value);
  if (edit[0] == '-') Copy(edit, reported);
}
uint8_t Mark(const char* edit, const char* reported) { return Same(edit, reported) ? kNormal : kChanged; }

// Rows dropped because the table is full: one line per build.
void LogDropped(const char* table, int32_t dropped, int32_t rows) {
  if (dropped > 0)
    Log(5, kLogCategory, "%s: %d unit(s) beyond its %d rows get no row", table, static_cast<int>(dropped),
        static_cast<int>(rows));
}

// The rows are passed in so that the same search serves the edited, the reported and the saved old
// tables. The first match wins, and -1 means no such name.
int32_t BankRowNamed(const SwitcherAspectRow* rows, int32_t count, const char* name) {
  for (int32_t i = 0; i < count; ++i)
    if (Same(rows[i].name, name)) return i;
  return -1;
}
int32_t DmeRowNamed(const DmeAspectRow* rows, int32_t count, const char* name) {
  for (int32_t i = 0; i < count; ++i)
    if (Same(rows[i].name, name)) return i;
  return -1;
}

// The name of the DME at a position of a switcher, from the switcher assignment.
const char* DmeOfSwitcher(const DeviceRecord* swr, int32_t position) {
  // The index is checked before it reaches the assignment table; row 0 is not used. A DME number
  // of 0 or beyond the name table gives "--", as an unknown switcher does.
  const int32_t n = SwrName_Index(swr->name);
  if (n < 1 || n >= ASSIGN_ROWS) return kNone;
  const int32_t dme = SwitcherAssign[n][position];
  return dme >= 1 && dme < UNIT_NAMES ? UnitNameTable[UNIT_NAMES_DME][dme] : kNone;
}

bool ComparesAllChannels(const char* dme) {
  // Both tests must pass for CH3 and CH4 to count. Derive and DmeAspect_MarkChanges share this
  // rule, so the derived aspect and the marks agree on which channels matter.
  return !Swr_HasFourDmeChannels() && DmeModel_ByName(dme) != kModel32;
}

// The Screen Aspect of one switcher row from one copy of the bank and channel tables.
void Derive(const AspectSwitcherRow& s, const SwitcherAspectRow* banks, const DmeAspectRow* dmes,
            char (&screen)[ASPECT_NAME_SIZE]) {
  // Values are compared within a unit, not between units. Banks all at 16:9 with a DME at 16:9 and
  // 4:3 give "Independ", but the same banks with a DME wholly at 4:3 give 16:9.
  bool disagree = false;
  // banks_count holds for the edited and the reported rows alike, so either copy can be passed in.
  // A switcher without a bank row is judged by its DMEs alone.
  const int32_t b = BankRowNamed(banks, Aspects.banks_count, s.name);
  if (b >= 0)
    for (int32_t v = 1; v < ASPECT_BANKS; ++v)
      if (!Same(banks[b].bank[v], banks[b].bank[0])) disagree = true;
  int32_t first_dme = -1;
  for (const char* name : s.dme) {
    const int32_t d = DmeRowNamed(dmes, Aspects.dme_count, name);
    // Positions with "--" or with a DME that has no row take no part.
    if (d < 0) continue;
    if (first_dme < 0) first_dme = d;
    const int32_t compared = ComparesAllChannels(name) ? ASPECT_CHANNELS : 2;
    for (int32_t c = 1; c < compared; ++c)
      if (!Same(dmes[d].ch[c], dmes[d].ch[0])) disagree = true;
  }
  // Disagreement goes first, then the first bank, then CH1 of the first DME found. With none of
  // these the text is left as it was, which after a build is "-".
  if (disagree) Copy(screen, kIndepend);
  else if (b >= 0) Copy(screen, banks[b].bank[0]);
  else if (first_dme >= 0) Copy(screen, dmes[first_dme].ch[0]);
}

// The list 2 cells of a switcher row: the 3rd and 4th DME are SWR1's only.
void SetSwitcherCells(int32_t row) {
  const AspectSwitcherRow& s = Aspects.swr[row];
  List_SetCell(2, 0, row, s.name);
  List_SetCell(2, 1, row, s.dme[0]);
  List_SetCell(2, 2, row, s.dme[1]);
  // In the four M/E layout column 3 is already the Screen Aspect, so the cells of the 3rd and 4th
  // DME must not be set.
  if (!build::FourMe) {
    const bool first = Same(s.name, "SWR1");
    List_SetCell(2, 3, row, first ? s.dme[2] : kNone);
    List_SetCell(2, 4, row, first ? s.dme[3] : kNone);
  }
  List_SetCell(2, kScreenColumn, row, s.screen);
}

void SetBankCells(int32_t row) {
  const SwitcherAspectRow& r = Aspects.banks[row];
  List_SetCell(3, 0, row, r.name);
  // Column 0 holds the name. The columns are then filled in kListBanks order, not by bank index.
  int32_t column = 1;
  for (int32_t bank : kListBanks) List_SetCell(3, column++, row, r.bank[bank]);
}

void SetDmeCells(int32_t row) {
  const DmeAspectRow& r = Aspects.dme[row];
  // The dashes are for show: the row keeps its CH3 and CH4 values, and Aspect_Execute still sends
  // them.
  const bool two = DmeAspect_RowHasTwoChannels(row);
  List_SetCell(4, 0, row, r.name);
  List_SetCell(4, 1, row, r.ch[0]);
  List_SetCell(4, 2, row, r.ch[1]);
  List_SetCell(4, 3, row, two ? kNone : r.ch[2]);
  List_SetCell(4, 4, row, two ? kNone : r.ch[3]);
}

int32_t OnExecuteYes(intptr_t) { return Aspect_Execute(); }

// A value of comma-separated fields, split on its own copy; the count found (one more than asked
// means "too many").
struct Fields {
  // The parts point into text, so they are good only while this same object lives, and a copied
  // Fields would still point into the first one.
  char text[NET_LINE_SIZE];
  // Room for the name, every bank and one part more, which is how a value with too many fields
  // shows up.
  char* part[ASPECT_BANKS + 2];
  int32_t count;
};
int32_t Split(const char* value, Fields* f, int32_t fields) {
  Copy(f->text, value);
  f->count = Split_Commas(f->text, f->part, fields + 1);
  return f->count;
}

}  // namespace

void Aspect_Reset() {
  // Zero counts also mean that the next build finds no old rows to carry over.
  std::memset(&Aspects, 0, sizeof Aspects);
  Aspects.current_swr = Aspects.current_banks = Aspects.current_dme = -1;
}

int32_t DmeAspect_UsesTwoChannels(int32_t model_type) { return model_type != kFourChannelModel ? 1 : 0; }
int32_t DmeAspect_IsModel32(int32_t model_type) { return model_type == kModel32 ? 1 : 0; }

bool DmeAspect_RowHasTwoChannels(int32_t row) {
  // A row outside the table is treated as having two channels, so callers need no check of their
  // own.
  if (row < 0 || row >= Aspects.dme_count) return true;
  const int32_t model = DmeModel_ByName(Aspects.dme[row].name);
  return DmeAspect_UsesTwoChannels(model) || DmeAspect_IsModel32(model);
}

int32_t Aspect_CreateLists(bool banks, bool dme, int32_t dme_y, int32_t working, int32_t bar_bottom) {
  // At most three lists are used; the fourth place is for the closing record with id 0.
  ListRecord lists[4] = {kList2, {}, {}, {}};
  int32_t n = 1;
  if (banks) lists[n++] = kList3;
  if (dme) {
    lists[n] = kList4;
    lists[n++].y = dme_y;
  }
  for (int32_t i = 0; i < n; ++i) {
    // The list the operator is working in gets 0 and the others 1.
    lists[i].page_marks = lists[i].id == working ? 0 : 1;
    lists[i].bar_bottom = bar_bottom;
  }
  lists[n] = {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0};
  return List_Create(lists, 0);
}

int32_t Aspect_BuildSwitcherTable(int32_t show) {
  // Unlike the bank and DME builds this one keeps nothing: both copies start again with "-" until
  // the next Aspect_DeriveScreenAspect.
  Aspects.swr_count = 0;
  for (int32_t k = 0; k < ActiveSwrCount && Aspects.swr_count < ASPECT_SWITCHERS; ++k) {
    const DeviceRecord* swr = ActiveSwr[k];
    // Null entries take no row, so row numbers can fall behind k: with entry 1 null, entry 2 gets
    // row 1.
    if (!swr) continue;
    AspectSwitcherRow& row = Aspects.swr[Aspects.swr_count];
    Copy(row.name, swr->name);
    for (int32_t p = 0; p < ASPECT_DME_POSITIONS; ++p) Copy(row.dme[p], DmeOfSwitcher(swr, p));
    Copy(row.screen, kNotReported);
    Aspects.swr_reported[Aspects.swr_count++] = row;
  }
  LogDropped("Aspect switcher table", ActiveSwrCount - Aspects.swr_count, ASPECT_SWITCHERS);
  // With show at 0 the table is built without touching the list.
  if (show)
    for (int32_t row = 0; row < Aspects.swr_count; ++row) SetSwitcherCells(row);
  return 0;
}

int32_t SwitcherAspect_BuildTable(int32_t show) {
  // Both copies are saved first because the rows are rewritten in place and a unit may change its
  // row. If SWR2 was row 0 and SWR1 now comes before it, SWR2 moves to row 1 with its pending
  // edits.
  SwitcherAspectRow old[ASPECT_SWITCHERS], old_reported[ASPECT_SWITCHERS];
  std::memcpy(old, Aspects.banks, sizeof old);
  std::memcpy(old_reported, Aspects.banks_reported, sizeof old_reported);
  const int32_t old_count = Aspects.banks_count;
  Aspects.banks_count = 0;
  for (int32_t k = 0; k < ActiveSwrCount && Aspects.banks_count < ASPECT_SWITCHERS; ++k) {
    if (!ActiveSwr[k]) continue;
    const int32_t row = Aspects.banks_count++;
    const int32_t j = BankRowNamed(old, old_count, ActiveSwr[k]->name);
    if (j >= 0) {
      Aspects.banks[row] = old[j];
      Aspects.banks_reported[row] = old_reported[j];
      continue;
    }
    // A new unit is filled in the reported copy and then copied to the edited one, so it starts
    // without a change.
    SwitcherAspectRow& r = Aspects.banks_reported[row];
    Copy(r.name, ActiveSwr[k]->name);
    // Here v is a plain pointer that no longer carries the array size, so the size is given by
    // hand instead of using Copy.
    for (char* v : r.bank) SafeStrCopy(v, kNotReported, ASPECT_VALUE_SIZE);
    Aspects.banks[row] = r;
  }
  LogDropped("Switcher Aspect table", ActiveSwrCount - Aspects.banks_count, ASPECT_SWITCHERS);
  if (show)
    for (int32_t row = 0; row < Aspects.banks_count; ++row) SetBankCells(row);
  return 0;
}

int32_t DmeAspect_BuildTable(int32_t show) {
  DmeAspectRow old[ASPECT_DMES], old_reported[ASPECT_DMES];
  std::memcpy(old, Aspects.dme, sizeof old);
  std::memcpy(old_reported, Aspects.dme_reported, sizeof old_reported);
  const int32_t old_count = Aspects.dme_count;
  Aspects.dme_count = 0;
  for (int32_t k = 0; k < ActiveDmeCount && Aspects.dme_count < ASPECT_DMES; ++k) {
    if (!ActiveDme[k]) continue;
    const int32_t row = Aspects.dme_count++;
    // Matching is by name, as for the banks, so operator edits survive a change in the set of
    // active DMEs.
    const int32_t j = DmeRowNamed(old, old_count, ActiveDme[k]->name);
    if (j >= 0) {
      Aspects.dme[row] = old[j];
      Aspects.dme_reported[row] = old_reported[j];
      continue;
    }
    DmeAspectRow& r = Aspects.dme_reported[row];
    Copy(r.name, ActiveDme[k]->name);
    for (char* v : r.ch) SafeStrCopy(v, kNotReported, ASPECT_VALUE_SIZE);
    Aspects.dme[row] = r;
  }
  LogDropped("DME Aspect table", ActiveDmeCount - Aspects.dme_count, ASPECT_DMES);
  if (show)
    for (int32_t row = 0; row < Aspects.dme_count; ++row) SetDmeCells(row);
  return 0;
}

int32_t SwitcherAspect_ParseValue(const char* value) {
  Fields f;
  // The name and all banks must be there, or nothing is taken. The result is -1 for a wrong field
  // count, -2 for a unit without a row and 0 when stored.
  if (Split(value, &f, 1 + ASPECT_BANKS) != 1 + ASPECT_BANKS) return -1;
  const int32_t row = SwitcherAspect_RowNamed(f.part[0]);
  if (row < 0) return -2;
  SwitcherAspectRow& edit = Aspects.banks[row];
  SwitcherAspectRow& reported = Aspects.banks_reported[row];
  Copy(reported.name, f.part[0]);
  for (int32_t v = 0; v < ASPECT_BANKS; ++v) Follow(edit.bank[v], reported.bank[v], f.part[1 + v]);
  // The derived text follows at once, but cells are not marked here; that takes a later call of
  // the mark methods.
  Aspect_DeriveScreenAspect();
  return 0;
}

int32_t DmeAspect_ParseValue(const char* value) {
  Fields f;
  if (Split(value, &f, 1 + ASPECT_CHANNELS) != 1 + ASPECT_CHANNELS) return -1;
  // The row number found in the edited table serves the reported one too.
  const int32_t row = DmeAspect_RowNamed(f.part[0]);
  if (row < 0) return -2;
  DmeAspectRow& edit = Aspects.dme[row];
  DmeAspectRow& reported = Aspects.dme_reported[row];
  Copy(reported.name, f.part[0]);
  for (int32_t c = 0; c < ASPECT_CHANNELS; ++c) Follow(edit.ch[c], reported.ch[c], f.part[1 + c]);
  Aspect_DeriveScreenAspect();
  return 0;
}

int32_t SwitcherAspect_RowNamed(const char* name) {
  return name ? BankRowNamed(Aspects.banks, Aspects.banks_count, name) : -1;
}
int32_t DmeAspect_RowNamed(const char* name) { return name ? DmeRowNamed(Aspects.dme, Aspects.dme_count, name) : -1; }

int32_t Aspect_DeriveScreenAspect() {
  for (int32_t s = 0; s < Aspects.swr_count; ++s) {
    // The same rule runs over both copies, so a Screen Aspect counts as changed when the edits
    // alter the outcome, not whenever some bank or channel differs.
    Derive(Aspects.swr[s], Aspects.banks, Aspects.dme, Aspects.swr[s].screen);
    Derive(Aspects.swr_reported[s], Aspects.banks_reported, Aspects.dme_reported, Aspects.swr_reported[s].screen);
  }
  return 0;
}

int32_t Aspect_MarkScreenChanges() {
  // The flag is worked out afresh on every call. It compares derived texts, so
  // Aspect_DeriveScreenAspect has to run after an edit and before this.
  Aspects.screen_changed = 0;
  for (int32_t s = 0; s < Aspects.swr_count; ++s) {
    const uint8_t mark = Mark(Aspects.swr[s].screen, Aspects.swr_reported[s].screen);
    List_SetCellAttr(2, kScreenColumn, s, mark);
    if (mark == kChanged) Aspects.screen_changed = 1;
  }
  List_Refresh(2);
  return 0;
}

int32_t SwitcherAspect_MarkChanges() {
  Aspects.switcher_changed = 0;
  for (int32_t row = 0; row < Aspects.banks_count; ++row) {
    const SwitcherAspectRow& edit = Aspects.banks[row];
    const SwitcherAspectRow& reported = Aspects.banks_reported[row];
    // All banks are tested here, even those list 3 does not show. In the four M/E layout a change
    // in M/E-3 sets the flag though no cell is marked.
    for (int32_t v = 0; v < ASPECT_BANKS; ++v)
      if (!Same(edit.bank[v], reported.bank[v])) Aspects.switcher_changed = 1;
    int32_t column = 1;
    for (int32_t bank : kListBanks) List_SetCellAttr(3, column++, row, Mark(edit.bank[bank], reported.bank[bank]));
  }
  List_Refresh(3);
  return 0;
}

int32_t DmeAspect_MarkChanges() {
  Aspects.dme_changed = 0;
  for (int32_t row = 0; row < Aspects.dme_count; ++row) {
    const DmeAspectRow& edit = Aspects.dme[row];
    const DmeAspectRow& reported = Aspects.dme_reported[row];
    // CH3 and CH4 count only without a switcher, on a unit that is not of model type 32.
    const int32_t marked = ComparesAllChannels(edit.name) ? ASPECT_CHANNELS : 2;
    for (int32_t c = 0; c < marked; ++c) {
      const uint8_t mark = Mark(edit.ch[c], reported.ch[c]);
      List_SetCellAttr(4, c + 1, row, mark);
      if (mark == kChanged) Aspects.dme_changed = 1;
    }
  }
  List_Refresh(4);
  return 0;
}

int32_t Aspect_MarkAll() {
  Aspect_MarkScreenChanges();
  SwitcherAspect_MarkChanges();
  DmeAspect_MarkChanges();
  return 0;
}

int32_t Aspect_ChangedAny() {
  // This reads the flags left by the last marking and compares nothing itself, so after an edit
  // the mark methods must run first.
  return Aspects.screen_changed || Aspects.switcher_changed || Aspects.dme_changed ? 1 : 0;
}

int32_t Aspect_Clear() {
  // Derive leaves the text alone for a switcher with neither bank nor DME rows, so it is put back
  // here.
  for (int32_t s = 0; s < Aspects.swr_count; ++s) Copy(Aspects.swr[s].screen, Aspects.swr_reported[s].screen);
  for (int32_t row = 0; row < Aspects.banks_count; ++row) Aspects.banks[row] = Aspects.banks_reported[row];
  for (int32_t row = 0; row < Aspects.dme_count; ++row) Aspects.dme[row] = Aspects.dme_reported[row];
  Aspect_DeriveScreenAspect();
  // With both copies equal again, this clears the marks and all three changed flags.
  Aspect_MarkAll();
  return 0;
}

int32_t Aspect_AskExecute() {
  Page_Redraw();
  // Nothing is sent yet: the Yes answer calls OnExecuteYes, which runs Aspect_Execute.
  return Box_Open(BOX_QUESTION, kExecuteTitle, kAlertIcon, BoxArg(kExecuteText), BoxArg(OnExecuteYes), 0);
}

int32_t Aspect_Execute() {
  // Every row goes out, changed or not, with its name and then all its values, the same field
  // order the parse method takes. The reported copy is not touched here; it changes when the
  // server's values come back.
  for (int32_t row = 0; row < Aspects.banks_count; ++row) {
    const SwitcherAspectRow& r = Aspects.banks[row];
    char line[NET_LINE_SIZE];
    SafeStrCopy(line, kSwitcherAspectPut, sizeof line);
    SafeStrCat(line, r.name, sizeof line);
    for (const char* v : r.bank) {
      SafeStrCat(line, ",", sizeof line);
      SafeStrCat(line, v, sizeof line);
    }
    Net_SendCommand(line);
  }
  for (int32_t row = 0; row < Aspects.dme_count; ++row) {
    const DmeAspectRow& r = Aspects.dme[row];
    Net_SendCommandF("%s%s,%s,%s,%s,%s", kDmeAspectPut, r.name, r.ch[0], r.ch[1], r.ch[2], r.ch[3]);
  }
  return 0;
}

int32_t Aspect_KeepRow(int32_t row, int32_t count) {
  // With no rows there is no current row. Otherwise a row that no longer fits falls back to the
  // first: row 3 of 2 gives 0, row 1 of 2 stays 1, and -1 of 2 gives 0.
  if (count <= 0) return -1;
  return row >= 0 && row < count ? row : 0;
}
