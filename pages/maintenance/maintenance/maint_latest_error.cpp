// Maintenance > Latest Error: for the chosen unit, the board, PSU and fan with the most recent
// error of each category, and its time.
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/maintenance/maint_pages.h"

namespace {
// Finds, for one unit or for a switcher and its paired DME, the latest error of each table line
// and draws the result. Maint_ShowLatestError picks a drawer by unit and class. The drawer has
// NewTable clear the shared g_table, offers board, PSU and fan rows to the lines, and ends in
// Draw. A Latest entry writes its winner straight into the table row, so nothing has to be
// collected after the scans. The page procedures leave ticks and key presses to the shared device
// page functions and pass Maint_ShowLatestError as the drawer.
constexpr ButtonRecord Jump(int32_t id, const char* label, int32_t x0, int32_t y0, int32_t x1, int32_t y1,
                            const char* item) {
  return Maint_Key(id, label, nullptr, BT_JUMP, x0, y0, x1, y1, item);
}
constexpr ButtonRecord Device(int32_t id, const char* label, int32_t x0, int32_t y0, const char* item) {
  return Maint_DeviceKey(id, label, x0, y0, item);
}
// Must equal the part before '#' in the Device items below, because the page procedure compares
// messages with it and posts it back with '#' and a unit name.
constexpr const char* kDeviceItem = "LOCAL@Maintenance@Latest Error@Device";
}  // namespace

// The text after '#' has to be a name Maint_UnitOfName knows, or the key press is ignored. With
// SW_ME_COUNT at 4, id 34 means UI instead of SWR2 and ids 35, 51 and 52 do not exist.
const ButtonRecord MaintenanceLatestErrorButtons[] = {
    Jump(17, "Circuit\nBoard", 105, 106, 195, 169, "#59370002"),
    Jump(18, "PSU", 105, 177, 195, 242, "#59370003"),
    Jump(19, "Fan", 105, 247, 195, 312, "#59370004"),
    Device(33, "SWR1", 112, 360, "LOCAL@Maintenance@Latest Error@Device#SWR1"),
#if SW_ME_COUNT == 4
    Device(34, "UI", 210, 360, "LOCAL@Maintenance@Latest Error@Device#UI"),
#else
    Device(34, "SWR2", 210, 360, "LOCAL@Maintenance@Latest Error@Device#SWR2"),
    Device(35, "PNL", 308, 360, "LOCAL@Maintenance@Latest Error@Device#PNL"),
#endif
    Device(49, "DME1", 112, 448, "LOCAL@Maintenance@Latest Error@Device#DME1"),
    Device(50, "DME2", 210, 448, "LOCAL@Maintenance@Latest Error@Device#DME2"),
#if SW_ME_COUNT != 4
    Device(51, "DME3", 308, 448, "LOCAL@Maintenance@Latest Error@Device#DME3"),
    Device(52, "DME4", 406, 448, "LOCAL@Maintenance@Latest Error@Device#DME4"),
#endif
    Jump(54, "Mainte-\n nance\n> Main", 602, 448, 686, 513, "#59370000"),
    {},
};
const PageProcPair MaintenanceLatestErrorPagePair = {MaintenanceLatestErrorPage_Proc, MaintenanceLatestErrorPage_Init};

namespace {

// Indexed by Line. Lines of one category are 31 apart and a new category starts 39 lower, as from
// 62 to 101.
constexpr int32_t kLineY[7] = {31, 62, 101, 132, 171, 202, 233};
// The order ties together kLineY, the label lists and the rows of Table. The short layout draws
// only up to F2, so F3 then stays unused.
enum Line { B1, B2, P1, P2, F1, F2, F3, LINES };

bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool IsSwitcher(int32_t unit) { return unit == MAINT_SWR1 || unit == MAINT_SWR2; }
bool IsDme(int32_t unit) { return unit >= MAINT_DME1 && unit <= MAINT_DME4; }

// The latest error of one line: a candidate later than the one kept (strictly) replaces it.
struct Latest {
  // Points into g_table.rows, so a winner's text lands directly in the row that is drawn.
  MaintTableRow* row;
  int64_t time;

  // At equal times the row offered first stays, so scan order decides ties. As NewTable starts
  // time at 0, a row whose time is 0 never gets in.
  bool Later(int64_t t) const { return t > time; }
  // The implicit this counts as argument 1, which makes format number 3 and the first variable
  // argument number 4.
  void Take(int64_t t, const char* format, ...) __attribute__((format(printf, 3, 4)));
};
// Overwrites without comparing, so callers must ask Later first. Texts longer than MAINT_NAME_SIZE
// are cut.
void Latest::Take(int64_t t, const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(row->text[1], MAINT_NAME_SIZE, format, args);
  va_end(args);
  Maint_FormatTime(t, row->text[2], MAINT_NAME_SIZE);
  time = t;
}

// Wider than Fitted: an EMPTY slot still counts when it has a board id, which lets the empty-slot
// errors of model 128's fan boards be listed.
bool Reported(const MaintBoardRow& r) { return r.board_id != 0 || !Same(r.state, "EMPTY"); }
// Notices store slot as row index plus one, so 0 is never the number of a real slot.
bool Fitted(const MaintBoardRow& r) { return r.slot != 0 && !Same(r.state, "EMPTY"); }
bool Prefixed(int32_t unit, const MaintBoardRow& r) { return Fitted(r) && Maint_IsFamilyBoard(unit, r.board_id); }

enum BoardFilter { REPORTED, FITTED, PREFIXED };
bool Keep(int32_t unit, const MaintBoardRow& r, BoardFilter f) {
  return f == REPORTED ? Reported(r) : f == FITTED ? Fitted(r) : Prefixed(unit, r);
}
// Offers a board row to a line: its time field by line (B1 board error, B2 temperature error).
void OfferBoard(Latest& l, int32_t unit, int32_t index, BoardFilter f, Line line, bool with_name) {
  // Unit -1 arrives here from PairBoards when Maint_PairedUnit finds no pair; the row is then
  // simply not offered.
  if (unit < 0 || unit >= MAINT_UNITS) return;
  const MaintBoardRow& r = MaintBoardTable[unit][index];
  // The line argument only selects the time field, so it must name the same line as the Latest
  // passed in.
  const int64_t t = line == B1 ? r.board_error_time : r.temp_error_time;
  if (!Keep(unit, r, f) || !l.Later(t)) return;
  if (!with_name) {
    l.Take(t, "Slot %u", r.slot);
    return;
  }
  // The name is looked up only for a row that has already won, and the lookup differs between
  // switcher and DME boards.
  char name[MAINT_NAME_SIZE];
  if (IsSwitcher(unit)) Maint_SwrBoardName(r.board_id, name, MAINT_NAME_SIZE);
  else Maint_DmeBoardName(r.board_id, name, MAINT_NAME_SIZE);
  l.Take(t, "Slot %u %s", r.slot, name);
}

void PsuLines(Latest (&l)[LINES], int32_t unit, bool unit_names) {
  if (unit < 0 || unit >= MAINT_UNITS) return;
  for (const MaintPsuRow& p : MaintPsuTable[unit]) {
    // Reset leaves number at -1 until a notice numbers the supply. A supply whose exist state is
    // not OK is left out even if it holds an older error time.
    if (p.number == -1 || !Same(p.exist, "OK")) continue;
    char name[MAINT_NAME_SIZE];
    if (unit_names) Maint_UnitPsuName(unit, p.number, name, MAINT_NAME_SIZE);
    else Maint_PsuName(p.number, name, MAINT_NAME_SIZE);
    if (l[P1].Later(p.status_time)) l[P1].Take(p.status_time, "%s", name);
    if (l[P2].Later(p.hours_time)) l[P2].Take(p.hours_time, "%s", name);
  }
}

// Offers a fan row to the fan lines; second is F2's time field (high-speed or hours).
void OfferFan(Latest& l, const MaintFanRow& f, int64_t t, const char* name) {
  // An empty id means that no notice has named this fan, so there would be nothing to show for it.
  if (f.id[0] != '\0' && l.Later(t)) l.Take(t, "%s", name);
}

// The lines of a table with their labels; full: seven lines.
struct Table {
  MaintTableRow rows[LINES];
  // These hold pointers into rows of the same object. A copied Table would keep writing into the
  // original, so it is passed by reference only.
  Latest lines[LINES];
};
// Shared by the drawers here. Being static, it keeps the row pointers valid, but a new NewTable
// call wipes the previous result.
Table g_table;

// Has to run before anything is offered, since it clears old winners and connects each Latest to
// its row.
Table& NewTable(bool full) {
  static const char* const kFull[LINES] = {"Function", "Temperature", "Function", "Operation Hours",
                                           "Speed (Min)", "Speed (Max)", "Operation Hours"};
  static const char* const kShort[LINES] = {"Function", "Temperature", "Function", "Operation Hours",
                                            "Function", "Operation Hours", ""};
  for (int32_t i = 0; i < LINES; ++i) {
    MaintTableRow& r = g_table.rows[i];
    r = MaintTableRow{};
    r.x = 100;
    r.y = kLineY[i];
    r.width[0] = 195;
    r.width[1] = 150;
    r.width[2] = 150;
    r.colour = 0xFFFFFF;
    SafeStrCopy(r.text[0], full ? kFull[i] : kShort[i], MAINT_NAME_SIZE);
    g_table.lines[i] = Latest{&r, 0};
  }
  return g_table;
}

int32_t Draw(const Table& t, bool full) {
  MaintTableRow h{};
  // 295 is the rows' left edge 100 plus their label width 195, and 300 spans their two 150 wide
  // columns.
  h.width[0] = 295;
  h.width[1] = 300;
  SafeStrCopy(h.text[0], "Category/Sub Category", MAINT_NAME_SIZE);
  SafeStrCopy(h.text[1], "Latest Error", MAINT_NAME_SIZE);
  h.colour = MAINT_HEADER_TEXT;
  return Maint_DrawGroupTable(h, 2, t.rows, full);
}

// The pair drawers: each index offers the main unit's row, then the partner's.
void PairBoards(Table& t, int32_t unit, BoardFilter main_b1, BoardFilter main_b2, BoardFilter partner_b1,
                BoardFilter partner_b2) {
  // Both stay -1 without a pair. Offering main before partner at each index means that the main
  // unit wins a tie within that index.
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  for (int32_t i = 0; i < MAINT_BOARD_ROWS; ++i) {
    OfferBoard(t.lines[B1], main, i, main_b1, B1, true);
    OfferBoard(t.lines[B1], partner, i, partner_b1, B1, true);
  }
  for (int32_t i = 0; i < MAINT_BOARD_ROWS; ++i) {
    OfferBoard(t.lines[B2], main, i, main_b2, B2, true);
    OfferBoard(t.lines[B2], partner, i, partner_b2, B2, true);
  }
}
// The main unit's PSUs and fans 0..5 of the pair drawers (F2 high-speed in the full layout, hours in the short).
void PairPsuAndFans(Table& t, int32_t unit, bool full) {
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  // Besides skipping the PSU and fan lines when there is no pair, this keeps -1 from indexing
  // MaintFanTable.
  if (main < 0) return;
  PsuLines(t.lines, main, false);
  for (int32_t i = 0; i < 6; ++i) {
    const MaintFanRow& f = MaintFanTable[main][i];
    char name[MAINT_NAME_SIZE];
    Maint_FanDisplayName(main, f.id, name, MAINT_NAME_SIZE);
    OfferFan(t.lines[F1], f, f.low_speed_time, name);
    OfferFan(t.lines[F2], f, full ? f.high_speed_time : f.hours_time, name);
    if (full) OfferFan(t.lines[F3], f, f.hours_time, name);
  }
}

}  // namespace

// Any unit but SWR1 and SWR2 gets -1 and nothing is drawn.
int32_t Maint_DrawLatestErrorSingle(int32_t unit) {
  if (!IsSwitcher(unit)) return -1;
  Table& t = NewTable(true);
  for (int32_t i = 0; i < MAINT_BOARD_ROWS; ++i) OfferBoard(t.lines[B1], unit, i, REPORTED, B1, true);
  for (int32_t i = 0; i < MAINT_BOARD_ROWS; ++i) OfferBoard(t.lines[B2], unit, i, REPORTED, B2, true);
  PsuLines(t.lines, unit, false);
  // Maint_SwrModelType writes only on success, so without an active record the model stays 0 and
  // neither special case below applies.
  int32_t model = 0;
  Maint_SwrModelType(unit, &model);
  const bool grouped = model == 512 || (!build::FourMe && model == 1024);
  int32_t rows[MAINT_FAN_ROWS];
  int32_t n = 0;
  // Two-fan switchers outside class 12 keep ids "01" and "11" in rows 0 and 3, so counting up to 2
  // would read the wrong row.
  if (Maint_FansInRows0And3(unit)) {
    rows[n++] = 0;
    rows[n++] = 3;
  } else {
    const int32_t count = Maint_FanCount(unit);
    // The second bound protects rows should Maint_FanCount ever exceed the table.
    for (int32_t i = 0; i < count && i < MAINT_FAN_ROWS; ++i) rows[n++] = i;
  }
  for (int32_t k = 0; k < n; ++k) {
    const int32_t row = rows[k];
    const MaintFanRow& f = MaintFanTable[unit][row];
    char name[MAINT_NAME_SIZE];
    Maint_FanDisplayName(unit, f.id, name, MAINT_NAME_SIZE);
    const bool group_row = row % 5 == 0;
    if (!grouped || !group_row) {
      OfferFan(t.lines[F1], f, f.low_speed_time, name);
      OfferFan(t.lines[F2], f, f.high_speed_time, name);
    }
    // Hours notices of grouped switchers are stored in the first row of five, "22" in row 5 for
    // example, so only rows divisible by five can supply this line.
    if (!grouped || group_row) OfferFan(t.lines[F3], f, f.hours_time, name);
  }
  // On model 128 an error of the fan board competes with the fans themselves for the fan function
  // line, under a fixed name.
  if (model == 128) {
    const int32_t row = Maint_FindFanBoardSlot(unit);
    if (row >= 0 && t.lines[F1].Later(MaintBoardTable[unit][row].board_error_time))
      t.lines[F1].Take(MaintBoardTable[unit][row].board_error_time, "FAN-Z1");
  }
  return Draw(t, true);
}

int32_t Maint_DrawLatestErrorUnit(int32_t unit) {
  if (unit < 0 || unit >= MAINT_UNITS) return -1;
  Table& t = NewTable(false);
  // A DME board is shown by slot alone here, as in "Slot 3", while the temperature line below adds
  // its name for both kinds of unit.
  for (int32_t i = 0; i < MAINT_BOARD_ROWS; ++i) OfferBoard(t.lines[B1], unit, i, FITTED, B1, IsSwitcher(unit));
  for (int32_t i = 0; i < MAINT_BOARD_ROWS; ++i) OfferBoard(t.lines[B2], unit, i, PREFIXED, B2, true);
  PsuLines(t.lines, unit, IsDme(unit));
  for (int32_t i = 0; i < 6; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][i];
    char name[MAINT_NAME_SIZE];
    Maint_FanPositionName(unit, f.id, name, MAINT_NAME_SIZE);
    OfferFan(t.lines[F1], f, f.low_speed_time, name);
    OfferFan(t.lines[F2], f, f.hours_time, name);
  }
  return Draw(t, false);
}

// The main unit's rows pass the wide REPORTED filter, while the partner's must be fitted and, for
// temperature, belong to its board family.
int32_t Maint_DrawLatestErrorPair(int32_t unit) {
  Table& t = NewTable(true);
  PairBoards(t, unit, REPORTED, REPORTED, FITTED, PREFIXED);
  PairPsuAndFans(t, unit, true);
  return Draw(t, true);
}

int32_t Maint_DrawLatestErrorPairShort(int32_t unit) {
  Table& t = NewTable(false);
  PairBoards(t, unit, FITTED, PREFIXED, FITTED, PREFIXED);
  PairPsuAndFans(t, unit, false);
  return Draw(t, false);
}

int32_t Maint_DrawLatestErrorPanel(int32_t unit) {
  if (unit != MAINT_PNL) return -1;
  Table& t = NewTable(true);
  // No filter is needed: the rows share one display name, and a row without an error has no time
  // that could win.
  for (const MaintBoardRow& r : MaintBoardTable[unit])
    if (t.lines[B1].Later(r.board_error_time)) t.lines[B1].Take(r.board_error_time, "%s", MaintPanelBoardName);
  // The bound of 4 belongs to MaintPanelSensorNames, which is indexed by the same row.
  for (int32_t i = 0; i < 4; ++i) {
    const MaintBoardRow& r = MaintBoardTable[unit][i];
    if (t.lines[B2].Later(r.temp_error_time)) t.lines[B2].Take(r.temp_error_time, "%s", MaintPanelSensorNames[i]);
  }
  PsuLines(t.lines, unit, false);
  for (int32_t i = 0; i < 6; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][i];
    char name[MAINT_NAME_SIZE];
    Maint_FanDisplayName(unit, f.id, name, MAINT_NAME_SIZE);
    OfferFan(t.lines[F1], f, f.low_speed_time, name);
    OfferFan(t.lines[F2], f, f.high_speed_time, name);
    // Reading the id as a number drops its leading zero: "01" becomes "FAN-1" and "11" becomes
    // "FAN-11".
    int32_t number = 0;
    Num_Read(nullptr, f.id, 0, 99, &number);
    char fan[16];
    std::snprintf(fan, sizeof fan, "FAN-%d", static_cast<int>(number));
    OfferFan(t.lines[F3], f, f.hours_time, fan);
  }
  return Draw(t, true);
}

// Follows the same class routing as Maint_ShowDevice, so a new class has to be added in both.
int32_t Maint_ShowLatestError(int32_t unit) {
#if SW_ME_COUNT == 4
  if (unit == MAINT_UI) return Maint_DrawUiUnitLatestError(unit);
#endif
  if (unit == MAINT_PNL) return Maint_DrawLatestErrorPanel(unit);
  const int32_t cls = Maint_UnitClass(unit);
  if (IsSwitcher(unit)) {
    if (cls == 2 || cls == 5) return Maint_DrawLatestErrorUnit(unit);
    if (cls == 3 || cls == 4) return Maint_DrawLatestErrorPairShort(unit);
    if (cls == 9) return Maint_DrawLatestErrorPair(unit);
    return Maint_DrawLatestErrorSingle(unit);
  }
  if (IsDme(unit)) {
    if (cls == 3 || cls == 4) return Maint_DrawLatestErrorPairShort(unit);
    if (cls == 9) return Maint_DrawLatestErrorPair(unit);
    if (cls == 11 || (build::FourMe && cls == 12)) {
      // The DME is shown through its switcher: DME1 of class 11 beside an SWR1 of class 11 draws
      // SWR1. Without such a switcher the DME itself is passed on and the single drawer returns
      // -1.
      int32_t main = -1, partner = -1;
      Maint_PairedUnit(unit, &main, &partner);
      return Maint_DrawLatestErrorSingle(main >= 0 ? main : unit);
    }
    return Maint_DrawLatestErrorUnit(unit);
  }
  // Reached with -1, before a unit is chosen, and with any unit number not handled above.
  return Maint_DrawLatestErrorSingle(MAINT_SWR1);
}

int32_t MaintenanceLatestErrorPage_Init(int32_t on) { return Maint_DevicePageInit(on, kDeviceItem); }

int32_t MaintenanceLatestErrorPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Maint_DevicePageProc(code, a, b, kDeviceItem, Maint_ShowLatestError);
}
