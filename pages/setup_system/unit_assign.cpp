// The unit assignment model: the parsers of the server's assignment values, the change marks, the
// two list layouts of the System Config pages and Clear.
#include "pages/setup_system/unit_assign.h"

#include <cstring>

#include "components/list.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/startup_commands.h"
#include "core/text.h"

// Turns comma-separated server values into panel and switcher rows and shows them in list 1
// (panels) and list 2 (switchers). UnitAssign holds each row twice at the same index: the last
// reported texts and the edit texts that the lists show. UnitAssign_TakeValue picks a parser by
// path; the parser stores the reported text, lets the edit text follow under its own rule, and has
// the change marks made again. A mark is the difference between the two copies, so code that
// alters either copy has to run the matching MarkChanges function afterwards.
UnitAssignModel UnitAssign = {{}, {}, 0, {}, {}, 0, 0, -1, -1, 0, 0, 0};

// The second start-up block runs again after a system restart: the assignment is then read anew.
const StartupReset StartupBlockResets[] = {UnitAssign_ForgetPagesEntered, nullptr};

namespace {

constexpr int32_t kLogCategory = 10;
constexpr const char* kNone = "--";
// Differs from "--": "?" stands in a row for which no value has arrived yet, while "--" is a known
// "no unit".
constexpr const char* kUnknown = "?";
constexpr const char* kEnable = "Enable";
constexpr const char* kTally = "Tally";
constexpr const char* kOperationModePrefix = "Engineering Setup@System@System Config@System Operation Mode@";
constexpr const char* kFmDataPortPrefix = "Info@System Setup Data@FM Data Port Disable@";
constexpr const char* kSingleProc = "Single Proc";
constexpr const char* kSingleProc3G = "Single Proc 3G";
constexpr uint8_t kNormal = 0, kChanged = 3;
constexpr int32_t kPanelFields = 6;
// Both counts include the name column: 6 is the name, four DMEs and FM; 4 is the name, two DMEs
// and FM. They must agree with the columns set up in UnitAssign_CreateLists.
constexpr int32_t kLargeColumns = 6, kSmallColumns = 4;
constexpr int32_t kHighestUnit = UNIT_NAMES - 1;
constexpr int32_t kFmDataPortBits = 0x7F;

template <size_t N>
void Copy(char (&dst)[N], const char* src) {
  // The size comes from the array type, so a char pointer will not compile here. A null source is
  // stored as an empty text.
  SafeStrCopy(dst, src ? src : "", N);
}
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
// The edit text follows a new value only while the operator has left it as reported.
template <size_t N>
void Follow(char (&edit)[N], char (&reported)[N], const char* value) {
  // The comparison must come before reported is overwritten. With edit and reported both "SWR1", a
  // new "SWR2" goes into both; with edit "SWR3" only reported becomes "SWR2", and the field is
  // then marked as changed.
  if (Same(edit, reported)) Copy(edit, value);
  Copy(reported, value);
}

// A value of comma-separated fields, split on its own copy into at most `most` fields (the last
// keeps the rest of the value, further commas included); the count found.
struct Fields {
  char text[1024];
  // The parts point into text of the same object, so they are valid only as long as it lives, and
  // a copied Fields would still point into the first one. A split limit may not exceed these 8
  // entries.
  char* part[8];
  int32_t count;
};
int32_t Split(const char* value, Fields* f, int32_t most) {
  Copy(f->text, value);
  f->count = Split_Commas(f->text, f->part, most);
  return f->count;
}

// A unit number beyond the name table is refused with a log line, not folded onto another unit.
bool ReadUnit(const char* what, const char* text, int32_t lo, int32_t* n) {
  // Callers pass lo 1 for the unit that names the row, and lo 0 where 0 is allowed and ends up as
  // "--".
  return Num_Read(what, text, lo, kHighestUnit, n);
}

void SetPanelCells(int32_t row) {
  const UnitPanelRow& p = UnitAssign.panel[row];
  List_SetCell(1, 0, row, p.name);
  List_SetCell(1, 1, row, p.first);
  List_SetCell(1, 2, row, p.second);
  List_SetCell(1, 3, row, p.master);
  List_SetCell(1, 4, row, p.mode);
  List_SetCell(1, 5, row, p.sbus);
}

// FM is the last column of either layout: 5 with the large one, 3 with the small one.
int32_t FmColumn() { return UnitAssign.large ? kLargeColumns - 1 : kSmallColumns - 1; }

void SetSwitcherCells(int32_t row) {
  const UnitSwitcherRow& s = UnitAssign.swr[row];
  List_SetCell(2, 0, row, s.name);
  List_SetCell(2, 1, row, s.dme[0]);
  List_SetCell(2, 2, row, s.dme[1]);
  if (UnitAssign.large) {
    List_SetCell(2, 3, row, s.dme[2]);
    List_SetCell(2, 4, row, s.dme[3]);
  }
  List_SetCell(2, FmColumn(), row, s.fm);
}

void CurrentPanelAtLeastFirst() {
  if (UnitAssign.current_panel < 0 && UnitAssign.panel_count > 0) UnitAssign.current_panel = 0;
}
void CurrentSwitcherAtLeastFirst() {
  if (UnitAssign.current_swr < 0 && UnitAssign.swr_count > 0) UnitAssign.current_swr = 0;
}

// An index found by either name serves both arrays, because NewPanelRow fills the same row in
// each.
int32_t PanelRowNamed(const char* name, bool reported) {
  for (int32_t i = 0; i < UnitAssign.panel_count; ++i)
    if (Same(reported ? UnitAssign.panel_reported[i].name : UnitAssign.panel[i].name, name)) return i;
  return -1;
}

// A new panel row at the end with every text "?", or -1 when all four are in use.
int32_t NewPanelRow(const char* name) {
  if (UnitAssign.panel_count >= UNIT_ASSIGN_PANELS) return -1;
  // The row is the old count, so rows stay without gaps from 0 to panel_count - 1.
  const int32_t row = UnitAssign.panel_count++;
  UnitPanelRow& r = UnitAssign.panel_reported[row];
  Copy(r.name, name);
  Copy(r.first, kUnknown);
  Copy(r.second, kUnknown);
  Copy(r.master, kUnknown);
  Copy(r.mode, kUnknown);
  Copy(r.sbus, kUnknown);
  // Both copies start out equal, which lets Follow carry the first real value into the edit text
  // as well.
  UnitAssign.panel[row] = r;
  return row;
}

// The DME of a number from the server: DME1..DME4, anything else none.
const char* DmeText(const char* field) {
  // n starts at 0, the number that UnitAssign_Name turns into "--".
  int32_t n = 0;
  Num_ReadOr0("Switcher Assign DME", field, 0, UNIT_ASSIGN_DMES, &n);
  return UnitAssign_Name(UNIT_NAMES_DME, n);
}

uint8_t Mark(const char* edit, const char* reported) { return Same(edit, reported) ? kNormal : kChanged; }

}  // namespace

int32_t SystemConfig_IsLargeSwitcher() { return SwrModelType == 512 || SwrModelType == 1024 ? 1 : 0; }

// With the flag at 0, SwitcherAssign_ParseValue again copies each reported row over the edit row.
void UnitAssign_ForgetPagesEntered() { UnitAssign.pages_entered = 0; }

void UnitAssign_Reset() {
  std::memset(&UnitAssign, 0, sizeof UnitAssign);
  // After the memset 0 would mean the first row, so "no current row" has to be set to -1
  // separately. The memset also clears the large flag, which selects the list layout.
  UnitAssign.current_panel = -1;
  UnitAssign.current_swr = -1;
}

const char* UnitAssign_Name(int32_t kind, int64_t n) {
  // Unit numbers start at 1; 0 and anything outside the table give "--", so callers get a
  // printable text for every number.
  if (kind < 0 || kind > UNIT_NAMES_DME || n < 1 || n > kHighestUnit) return kNone;
  return UnitNameTable[kind][n];
}

int32_t UnitAssign_ReportedSwitcher(const char* name) {
  for (int32_t i = 0; i < UnitAssign.swr_count && i < UNIT_ASSIGN_SWITCHERS; ++i)
    if (Same(UnitAssign.swr_reported[i].name, name)) return i;
  return -1;
}

const char* UnitAssign_FmDataPortText(const char* switcher_name) {
  const int32_t n = SwrName_Index(switcher_name);
  if (n < 1 || n > 2) return kNone;
  // Any of the low seven bits counts as enabled: a setting of 0x01 gives "Enable", 0x80 gives
  // "--".
  return (FmDataPortSetting[n - 1] & kFmDataPortBits) ? kEnable : kNone;
}

int32_t UnitAssign_CreateLists(int32_t working) {
  // Each flag is 0 for the list being worked on and 1 for the other. Working 1 gives 0 and 1,
  // working 2 gives 1 and 0, and any other value gives 1 for both.
  const int32_t other1 = working == 1 ? 0 : 1, other2 = working == 2 ? 0 : 1;
  // The second record is filled in below for the layout in use. In each layout the column widths
  // add up to 550, here 50 + 70 + 70 + 145 + 115 + 100, so a width changed in one column needs a
  // matching change in another.
  ListRecord lists[3] = {
      {1, 6, 4, 100, 76, {"Panel", "1st Sw'er", "2nd Sw'er", "Master Panel", "Operation Mode", "S-Bus Remote"},
       {50, 70, 70, 145, 115, 100}, {1, 2, 1, 1, LIST_SEPARATOR_NONE, 0}, 0, 1, other1, 76, 256, 0},
      {},
      {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
  };
  // The column order here must match SetSwitcherCells and SwitcherAssign_MarkChanges, which
  // address the cells by number.
  if (UnitAssign.large)
    lists[1] = {2, 6, 2, 100, 188, {"Switcher", "1st DME", "2nd DME", "3rd DME", "4th DME", "FM Data Port"},
                {90, 90, 90, 90, 90, 100}, {1, LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, other2, 76, 256, 0};
  else
    lists[1] = {2, 4, 2, 100, 188, {"Switcher", "1st DME", "2nd DME", "FM Data Port"}, {90, 90, 100, 270},
                {1, 2, LIST_SEPARATOR_NONE, 0}, 0, 1, other2, 76, 256, 0};
  return List_Create(lists, 0);
}

int32_t SystemConfig_FillLists() {
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row) SetPanelCells(row);
  // The second limit keeps the row inside the switcher array, whatever row count is returned.
  for (int32_t row = 0; row < UnitAssign_SwitcherRows() && row < UNIT_ASSIGN_SWITCHERS; ++row)
    SetSwitcherCells(row);
  return 0;
}

// "1,2,0,false,true,false" sets panel 1 with switcher 2 first, "--" second and "Tally" as master.
// Returns -1 for a malformed value and -2 when there is no room for another panel.
int32_t PanelAssign_ParseValue(const char* value) {
  Fields f;
  if (Split(value, &f, kPanelFields) != kPanelFields) return -1;
  int32_t panel = 0, first = 0, second = 0;
  // All three numbers are read before any row is touched, so a refused value leaves the model as
  // it was.
  if (!ReadUnit("Panel Assign panel", f.part[0], 1, &panel) ||
      !ReadUnit("Panel Assign 1st switcher", f.part[1], 0, &first) ||
      !ReadUnit("Panel Assign 2nd switcher", f.part[2], 0, &second))
    return -1;
  const char* name = UnitAssign_Name(UNIT_NAMES_PNL, panel);
  // The row may already exist because an operation mode came first; its "?" texts are then filled
  // in here.
  int32_t row = PanelRowNamed(name, true);
  const bool is_new = row < 0;
  if (is_new && (row = NewPanelRow(name)) < 0) return -2;

  UnitPanelRow& edit = UnitAssign.panel[row];
  UnitPanelRow& reported = UnitAssign.panel_reported[row];
  Follow(edit.first, reported.first, UnitAssign_Name(UNIT_NAMES_SWR, first));
  Follow(edit.second, reported.second, UnitAssign_Name(UNIT_NAMES_SWR, second));
  // The network-master and GPI-master flags are not kept.
  Follow(edit.master, reported.master, Same(f.part[4], "true") ? kTally : "");
  if (is_new) SetPanelCells(row);
  // A "?" is no choice of the operator, so it gives way to the reported text even where Follow has
  // left it alone.
  if (edit.first[0] == '?') Copy(edit.first, reported.first);
  if (edit.second[0] == '?') Copy(edit.second, reported.second);
  if (edit.master[0] == '?') Copy(edit.master, reported.master);
  CurrentPanelAtLeastFirst();
  PanelAssign_MarkChanges();
  return 0;
}

int32_t SwitcherAssign_ParseValue(const char* value) {
  Fields f;
  const int32_t n = Split(value, &f, UNIT_ASSIGN_DMES + 1);
  // Two or four DMEs must follow the switcher number; a value with three is refused.
  if (n != 3 && n != 5) return -1;
  int32_t number = 0;
  if (!ReadUnit("Switcher Assign switcher", f.part[0], 1, &number)) return -1;
  const char* name = UnitAssign_Name(UNIT_NAMES_SWR, number);
  int32_t row = UnitAssign_ReportedSwitcher(name);
  const bool is_new = row < 0;
  if (is_new) {
    if (UnitAssign.swr_count >= UNIT_ASSIGN_SWITCHERS) return -2;
    row = UnitAssign.swr_count++;
  }
  UnitSwitcherRow& reported = UnitAssign.swr_reported[row];
  Copy(reported.name, name);
  Copy(reported.dme[0], DmeText(f.part[1]));
  Copy(reported.dme[1], DmeText(f.part[2]));
  // Large switchers: only SWR1 of a system with a switcher active uses a 3rd and 4th DME.
  const bool third_fourth =
      n == 5 && (!UnitAssign.large || (Same(name, "SWR1") && Swr_HasFunction31()));
  // Without a 3rd and 4th DME the fields are set to "--", so that texts of an earlier report do
  // not remain.
  Copy(reported.dme[2], third_fourth ? DmeText(f.part[3]) : kNone);
  Copy(reported.dme[3], third_fourth ? DmeText(f.part[4]) : kNone);
  // The FM text comes from the current port setting, not from the assignment value.
  Copy(reported.fm, UnitAssign_FmDataPortText(name));
  // Before the pages are entered the edit row takes the whole report. Afterwards only the reported
  // row changes, and the difference appears as marks. Unlike the panel fields, a switcher row is
  // taken over as a whole, not text by text.
  if (!UnitAssign.pages_entered || is_new) {
    UnitAssign.swr[row] = reported;
    SetSwitcherCells(row);
  }
  CurrentSwitcherAtLeastFirst();
  SwitcherAssign_MarkChanges();
  return 0;
}

int32_t SystemConfig_ParseOperationMode(const char* panel_name, const char* value) {
  // Only a panel's mode makes a panel row: any other tail of the path would add a row of no unit.
  if (!panel_name || PnlName_Index(panel_name) < 1) {
    Log(5, kLogCategory, "System Operation Mode of no panel [%s] dropped", panel_name ? panel_name : "");
    return -1;
  }
  // The 3G variant is kept under the plain name, so switching between the two makes no change
  // mark.
  const char* mode = value && Same(value, kSingleProc3G) ? kSingleProc : value;
  int32_t row = PanelRowNamed(panel_name, false);
  const bool is_new = row < 0;
  // A mode may arrive before the panel's assignment; the new row then keeps "?" in its other
  // columns until they are reported. A full table returns -1 here, not -2 as in
  // PanelAssign_ParseValue.
  if (is_new && (row = NewPanelRow(panel_name)) < 0) return -1;
  UnitPanelRow& edit = UnitAssign.panel[row];
  UnitPanelRow& reported = UnitAssign.panel_reported[row];
  Follow(edit.mode, reported.mode, mode);
  if (is_new) SetPanelCells(row);
  if (edit.mode[0] == '?') Copy(edit.mode, reported.mode);
  CurrentPanelAtLeastFirst();
  PanelAssign_MarkChanges();
  return 0;
}

// The value names no panel, so it goes to every panel row present at this moment; a row made later
// starts with "?".
int32_t SystemConfig_ParseSBusRemote(const char* value) {
  char mode[UNIT_ASSIGN_SBUS_CHARS + 1];
  SafeStrCopy(mode, value ? value : "", sizeof mode);
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row)
    Follow(UnitAssign.panel[row].sbus, UnitAssign.panel_reported[row].sbus, mode);
  CurrentPanelAtLeastFirst();
  PanelAssign_MarkChanges();
  return 0;
}

int32_t SystemConfig_ParseFmDataPort(const char* path, const char* value) {
  const char* at = path ? std::strstr(path, kFmDataPortPrefix) : nullptr;
  if (!at) return -1;
  // Exactly two numbers: a third field is not this item's value.
  Fields f;
  // The limit is 3 so that a surplus field can be seen: "1,0,5" counts 3 and is refused, whereas a
  // limit of 2 would fold the rest into the second field and let it pass.
  if (Split(value, &f, 3) != 2) return -1;
  int32_t port = 0;
  if (!Num_Read("FM Data Port Disable port", f.part[0], INT32_MIN, INT32_MAX, &port)) return -1;
  // The path part after the item names the switcher.
  char name[UNIT_ASSIGN_TEXT];
  SafeStrCopy(name, at + std::strlen(kFmDataPortPrefix), sizeof name);
  // Cuts off any further path part: "SWR1@x" becomes "SWR1".
  if (char* end = std::strchr(name, '@')) *end = '\0';
  const int32_t row = UnitAssign_ReportedSwitcher(name);
  // No row is made for a switcher that has not been reported. The result is -2 if the table is
  // full, otherwise -1.
  if (row < 0) return UnitAssign.swr_count >= UNIT_ASSIGN_SWITCHERS ? -2 : -1;
  // Port 0 means not enabled, any other number "Enable". Only the reported text changes; the edit
  // text stays and may now be marked.
  Copy(UnitAssign.swr_reported[row].fm, port == 0 ? kNone : kEnable);
  SwitcherAssign_MarkChanges();
  return 0;
}

int32_t SystemConfig_ParseSetupTarget(const char* value) {
  int32_t mask = 0;
  if (!Num_Read("Setup Target", value, 0, INT32_MAX, &mask)) return -1;
  SetupTargetMask = mask;
  // Both systems are posted each time, also when unchanged. Mask 2 posts System1 false and System2
  // true.
  Local_Post((mask & 1) ? "LOCAL@Engineering Setup@System@System Config@Setup Target@System1#true"
                        : "LOCAL@Engineering Setup@System@System Config@Setup Target@System1#false");
  Local_Post((mask & 2) ? "LOCAL@Engineering Setup@System@System Config@Setup Target@System2#true"
                        : "LOCAL@Engineering Setup@System@System Config@Setup Target@System2#false");
  return 0;
}

// The result tells which item the path names, not whether its value was accepted: the parsers'
// return codes are dropped. With setup_target false, a Setup Target path gives UNIT_VALUE_NONE and
// the mask stays unchanged.
UnitAssignValue UnitAssign_TakeValue(const char* path, const char* value, bool setup_target) {
  if (!path) return UNIT_VALUE_NONE;
  if (Same(path, "Engineering Setup@System@System Config@Panel Assign")) {
    PanelAssign_ParseValue(value);
    return UNIT_VALUE_PANEL_ASSIGN;
  }
  if (Same(path, "Engineering Setup@System@System Config@Switcher Assign")) {
    SwitcherAssign_ParseValue(value);
    return UNIT_VALUE_SWITCHER_ASSIGN;
  }
  if (std::strncmp(path, kOperationModePrefix, std::strlen(kOperationModePrefix)) == 0) {
    // What follows the prefix is handed over as the panel name.
    SystemConfig_ParseOperationMode(path + std::strlen(kOperationModePrefix), value);
    return UNIT_VALUE_OPERATION_MODE;
  }
  if (setup_target && Same(path, "Engineering Setup@System@System Config@Setup Target")) {
    SystemConfig_ParseSetupTarget(value);
    return UNIT_VALUE_SETUP_TARGET;
  }
  // 51 is the length of this literal, so a path with a further tail matches too. The number has to
  // change together with the text.
  if (std::strncmp(path, "Engineering Setup@System@System Config@S-Bus Remote", 51) == 0) {
    SystemConfig_ParseSBusRemote(value);
    return UNIT_VALUE_SBUS_REMOTE;
  }
  if (std::strstr(path, kFmDataPortPrefix)) {
    SystemConfig_ParseFmDataPort(path, value);
    return UNIT_VALUE_FM_DATA_PORT;
  }
  return UNIT_VALUE_NONE;
}

int32_t PanelAssign_MarkChanges() {
  int32_t any = 0;
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row) {
    const UnitPanelRow& e = UnitAssign.panel[row];
    const UnitPanelRow& r = UnitAssign.panel_reported[row];
    // The order is that of columns 1 to 5 in SetPanelCells; the name in column 0 gets no mark.
    const uint8_t marks[5] = {Mark(e.first, r.first), Mark(e.second, r.second), Mark(e.master, r.master),
                              Mark(e.mode, r.mode), Mark(e.sbus, r.sbus)};
    for (int32_t c = 0; c < 5; ++c) {
      // Normal cells are written too, which removes a mark once the edit text equals the report
      // again.
      List_SetCellAttr(1, c + 1, row, marks[c]);
      if (marks[c] != kNormal) any = 1;
    }
  }
  return any;
}

int32_t SwitcherAssign_MarkChanges() {
  int32_t any = 0;
  int32_t fm_enabled = 0;
  auto set = [&any](int32_t column, int32_t row, uint8_t attr) {
    List_SetCellAttr(2, column, row, attr);
    if (attr != kNormal) any = 1;
  };
  for (int32_t row = 0; row < UnitAssign_SwitcherRows() && row < UNIT_ASSIGN_SWITCHERS; ++row) {
    const UnitSwitcherRow& e = UnitAssign.swr[row];
    const bool swr1 = Same(e.name, "SWR1");
    // Rows are compared by switcher name, not by index, since an edited row may name a switcher
    // that was reported in another row or not at all.
    const int32_t found = UnitAssign_ReportedSwitcher(e.name);
    // For an unreported switcher there is nothing to compare the DMEs with, so they count as
    // changed; FM is compared with the current port setting. In the large layout the 3rd and 4th
    // DME are marked for SWR1 only.
    if (found < 0) {
      set(1, row, kChanged);
      set(2, row, kChanged);
      if (UnitAssign.large) {
        set(3, row, swr1 ? kChanged : kNormal);
        set(4, row, swr1 ? kChanged : kNormal);
      }
      set(FmColumn(), row, Mark(e.fm, UnitAssign_FmDataPortText(e.name)));
    } else {
      const UnitSwitcherRow& r = UnitAssign.swr_reported[found];
      set(1, row, Mark(e.dme[0], r.dme[0]));
      set(2, row, Mark(e.dme[1], r.dme[1]));
      if (UnitAssign.large) {
        set(3, row, swr1 ? Mark(e.dme[2], r.dme[2]) : kNormal);
        set(4, row, swr1 ? Mark(e.dme[3], r.dme[3]) : kNormal);
      }
      set(FmColumn(), row, Mark(e.fm, r.fm));
    }
    // Taken from the edit text, so the flag shows what the list displays, not what was last
    // reported.
    if (Same(e.fm, kEnable)) fm_enabled = 1;
  }
  UnitAssign.fm_enabled = fm_enabled;
  return any;
}

int32_t SystemConfig_Clear() {
  for (int32_t row = 0; row < UnitAssign.panel_count; ++row) UnitAssign.panel[row] = UnitAssign.panel_reported[row];
  // An extra row is still counted here, so its edit texts are overwritten as well.
  for (int32_t row = 0; row < UnitAssign_SwitcherRows() && row < UNIT_ASSIGN_SWITCHERS; ++row) {
    UnitSwitcherRow& e = UnitAssign.swr[row];
    const UnitSwitcherRow& r = UnitAssign.swr_reported[row];
    Copy(e.name, r.name);
    for (int32_t d = 0; d < UNIT_ASSIGN_DMES; ++d) Copy(e.dme[d], r.dme[d]);
    // A row without a reported name gets an empty FM cell.
    Copy(e.fm, r.name[0] ? r.fm : "");
  }
  UnitAssign.fm_enabled = 0;
  // The extra row goes before the marks are made again, so that it leaves no mark behind.
  UnitAssign.swr_extra = 0;
  PanelAssign_MarkChanges();
  SwitcherAssign_MarkChanges();
  return 0;
}

// Also corrects an index past the end: current row 3 with two panels left becomes 0. An empty list
// gives -1.
void UnitAssign_KeepCurrentPanel() {
  int32_t& p = UnitAssign.current_panel;
  if (UnitAssign.panel_count == 0) p = -1;
  else if (p < 0 || p >= UnitAssign.panel_count) p = 0;
}

void UnitAssign_KeepCurrentSwitcher() {
  int32_t& s = UnitAssign.current_swr;
  // The limit is the number of reported switchers, so an index beyond them goes back to the first
  // row.
  if (UnitAssign.swr_count == 0) s = -1;
  else if (s < 0 || s >= UnitAssign.swr_count) s = 0;
}

void UnitAssign_ShowLists() {
  // The lists are emptied first, then get their texts, marks and current row in that order. A
  // current row of -1 selects nothing.
  List_Clear(1);
  List_Clear(2);
  SystemConfig_FillLists();
  PanelAssign_MarkChanges();
  SwitcherAssign_MarkChanges();
  if (UnitAssign.current_panel >= 0) List_SetCurrentRow(1, UnitAssign.current_panel);
  if (UnitAssign.current_swr >= 0) List_SetCurrentRow(2, UnitAssign.current_swr);
}
