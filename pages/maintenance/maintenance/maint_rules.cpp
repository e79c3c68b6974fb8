// The status rules of the Maintenance > Main table: whether a board, PSU or fan of a line's
// category is in error, and which one the operator should look at.
#include <cinttypes>
#include <cstdarg>
#include <cstdio>
#include <cstring>

#include "core/text.h"
#include "pages/maintenance/maintenance/maint_model.h"
#include "pages/maintenance/maintenance/maint_pages.h"

namespace {

// Fills a status text ("OK" or "Error") and a comment text for one unit out of the shared board,
// PSU and fan tables. The usual path is a filter that picks the rows, a status pass that stops at
// the first error, and then, in the temperature, hours and speed rules, a second pass that names
// the most extreme row. Rows that pass no filter write nothing, so the caller's texts stay as they
// were when nothing qualifies. The rules return 0 whatever they find; the result is in the texts
// alone.
bool Same(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool IsSwitcher(int32_t unit) { return unit == MAINT_SWR1 || unit == MAINT_SWR2; }

// The two texts a rule writes.
struct Out {
  // Both pointers are the caller's buffers; nothing is allocated here, and a rule may write either
  // of them several times.
  char* status;
  char* comment;
  // Sizes in bytes of status and comment. They are cast to size_t as write limits, so they must
  // not be negative.
  int32_t ss;
  int32_t cs;

  void Status(const char* text) const { SafeStrCopy(status, text, static_cast<size_t>(ss)); }
  void Comment(const char* format, ...) const __attribute__((format(printf, 2, 3)));
  // Reads the caller's buffer back, so it is also true when no row was judged and the text was
  // "OK" beforehand.
  bool IsOk() const { return Same(status, "OK"); }
};
// Each call replaces the whole comment, cut to cs - 1 characters. The passes that look for a
// maximum rely on this: the last candidate written is the one that remains.
void Out::Comment(const char* format, ...) const {
  va_list args;
  va_start(args, format);
  std::vsnprintf(comment, static_cast<size_t>(cs), format, args);
  va_end(args);
}

// One step of a status pass over a row that passed the filter; true when the walk stops.
bool Judge(const Out& out, bool error) {
  // "OK" is written for every good row as well. An error survives only because the callers stop
  // walking once this returns true.
  out.Status(error ? "Error" : "OK");
  return error;
}

// Switcher and DME boards are named by separate functions, so the unit has to go along with the
// board id.
char* BoardName(int32_t unit, uint32_t id, char (&buf)[MAINT_NAME_SIZE]) {
  return IsSwitcher(unit) ? Maint_SwrBoardName(id, buf, MAINT_NAME_SIZE) : Maint_DmeBoardName(id, buf, MAINT_NAME_SIZE);
}
char* PsuName(int32_t unit, int32_t number, char (&buf)[MAINT_NAME_SIZE]) {
  return IsSwitcher(unit) ? Maint_PsuName(number, buf, MAINT_NAME_SIZE)
                          : Maint_UnitPsuName(unit, number, buf, MAINT_NAME_SIZE);
}

// ---- board rows
using BoardFilter = bool (*)(int32_t unit, const MaintBoardRow& r);
// Keeps a row with an unknown board as long as its state is not "EMPTY": slot 3, id 0, state "NG"
// counts here but not in FittedBoard.
bool UsedBoard(int32_t, const MaintBoardRow& r) { return r.slot != 0 && (r.board_id != 0 || !Same(r.state, "EMPTY")); }
bool FittedBoard(int32_t, const MaintBoardRow& r) { return r.slot != 0 && r.board_id != 0 && !Same(r.state, "EMPTY"); }
bool FamilyBoard(int32_t unit, const MaintBoardRow& r) { return FittedBoard(unit, r) && Maint_IsFamilyBoard(unit, r.board_id); }
// swmenu4 judges the temperature of the processor family only.
bool TempJudged(int32_t unit, const MaintBoardRow& r) {
  // With FourMe the judged rows are fewer than those of TempNamed, so the comment can name a hot
  // board outside the family while the status, which ignores that board, says "OK".
  return build::FourMe ? FamilyBoard(unit, r) : UsedBoard(unit, r);
}
bool TempNamed(int32_t unit, const MaintBoardRow& r) {
  return build::FourMe ? FittedBoard(unit, r) : UsedBoard(unit, r);
}
// Either sign is enough: a single function bit makes an error even when the state text is not
// "NG".
bool FuncError(const MaintBoardRow& r) { return r.function_bits != 0 || Same(r.state, "NG"); }
bool TempError(const MaintBoardRow& r) { return Same(r.temp_state, "NG"); }

// SLOT_ONLY_ON_DME still gives slot and name on a switcher; on other units it gives the slot
// number alone. NO_COMMENT is for rules whose comment comes from Hottest.
enum SlotComment { NO_COMMENT, SLOT_ONLY_ON_DME, SLOT_AND_NAME };
// The status pass over a unit's board rows; true when it stopped at an error.
bool BoardPass(const Out& out, int32_t unit, BoardFilter keep, bool (*error)(const MaintBoardRow&), SlotComment mode) {
  // Pair rules may pass -1 for a missing partner. False then means "no error found", and the texts
  // are not touched.
  if (unit < 0 || unit >= MAINT_UNITS) return false;
  for (const MaintBoardRow& r : MaintBoardTable[unit]) {
    if (!keep(unit, r)) continue;
    // A good row has already written "OK" at this point; the walk goes on in case a later row is
    // in error.
    if (!Judge(out, error(r))) continue;
    char name[MAINT_NAME_SIZE];
    if (mode == SLOT_AND_NAME || (mode == SLOT_ONLY_ON_DME && IsSwitcher(unit)))
      out.Comment("Slot %u %s", r.slot, BoardName(unit, r.board_id, name));
    else if (mode == SLOT_ONLY_ON_DME)
      out.Comment("Slot %u", r.slot);
    return true;
  }
  return false;
}
// The comment pass naming the hottest board; *hottest runs on over several calls.
void Hottest(const Out& out, int32_t unit, BoardFilter keep, int32_t* hottest) {
  if (unit < 0 || unit >= MAINT_UNITS) return;
  for (const MaintBoardRow& r : MaintBoardTable[unit]) {
    // Only a strictly hotter board takes over, so the first of equals is named: 40, 45, 45 names
    // the second row. Because callers start at -1, a board at 0 degrees can still be named.
    if (!keep(unit, r) || r.temperature <= *hottest) continue;
    *hottest = r.temperature;
    char name[MAINT_NAME_SIZE];
    out.Comment("Slot %u %s (%d)", r.slot, BoardName(unit, r.board_id, name), r.temperature);
  }
}

// ---- fan rows
int32_t SplitModel(int32_t unit) {
  // Stays 0 for units that are not switchers, so they never count as a split model.
  int32_t t = 0;
  if (IsSwitcher(unit)) Maint_SwrModelType(unit, &t);
  if (build::FourMe) return t == 512;
  return t == 512 || t == 1024;
}
// The rows a unit keeps its fans in, in order.
int32_t FanRows(int32_t unit, int32_t (&rows)[MAINT_FAN_ROWS]) {
  if (unit < 0 || unit >= MAINT_UNITS) return 0;
  // These units use rows 0 and 3 only, so counting up from 0 would read the wrong rows.
  if (Maint_FansInRows0And3(unit)) {
    rows[0] = 0;
    rows[1] = 3;
    return 2;
  }
  int32_t n = Maint_FanCount(unit);
  // Keeps the loop inside the caller's array if the reported count is larger than the table.
  if (n > MAINT_FAN_ROWS) n = MAINT_FAN_ROWS;
  for (int32_t i = 0; i < n; ++i) rows[i] = i;
  return n;
}
enum FanKind { SPEED_ROWS, HOURS_ROWS, FIRST_SIX };
// The fan rows a rule walks.
int32_t FanWalk(int32_t unit, FanKind kind, int32_t (&rows)[MAINT_FAN_ROWS]) {
  // Also catches the -1 that MainOf can return, so callers get zero rows and never index the table
  // with it.
  if (unit < 0 || unit >= MAINT_UNITS) return 0;
  int32_t all[MAINT_FAN_ROWS];
  int32_t n = 0;
  if (kind == FIRST_SIX) {
    for (int32_t i = 0; i < 6; ++i) all[n++] = i;
  } else {
    n = FanRows(unit, all);
  }
  // A split model reports speed and hours in different rows. FIRST_SIX is exempt and keeps all its
  // named rows.
  const bool split = kind != FIRST_SIX && SplitModel(unit);
  int32_t out = 0;
  for (int32_t i = 0; i < n; ++i) {
    const int32_t row = all[i];
    if (MaintFanTable[unit][row].id[0] == '\0') continue;
    // On a split model every fifth row belongs to hours and the others to speed: of rows 0 to 9,
    // speed keeps 1-4 and 6-9, hours keeps 0 and 5.
    if (split && kind == SPEED_ROWS && row % 5 == 0) continue;
    if (split && kind == HOURS_ROWS && row % 5 != 0) continue;
    // Packs the kept rows together in their order. The count returned may be 0, and then the
    // passes write nothing.
    rows[out++] = row;
  }
  return out;
}
using FanError = bool (*)(const MaintFanRow& f);
using FanNamer = char* (*)(int32_t unit, const char* id, char* out, int32_t size);
// The status pass over fan rows, naming the first error when namer is set.
void FanPass(const Out& out, int32_t unit, const int32_t* rows, int32_t n, FanError error, FanNamer namer) {
  for (int32_t i = 0; i < n; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][rows[i]];
    if (!Judge(out, error(f))) continue;
    // Without a namer the comment is left for a later pass, which writes it whether or not there
    // was an error.
    if (namer) {
      char name[MAINT_NAME_SIZE];
      out.Comment("%s", namer(unit, f.id, name, MAINT_NAME_SIZE));
    }
    return;
  }
}
void MostFanHours(const Out& out, int32_t unit, const int32_t* rows, int32_t n, FanNamer namer) {
  uint32_t most = 0;
  for (int32_t i = 0; i < n; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][rows[i]];
    // Equal hours move on to the later row: 100, 250, 250 names the third. Starting from 0, a fan
    // with 0 hours is still named.
    if (f.hours < most) continue;
    most = f.hours;
    char name[MAINT_NAME_SIZE];
    out.Comment("%s (%" PRIu32 "h)", namer(unit, f.id, name, MAINT_NAME_SIZE), f.hours);
  }
}
// Any text but "OK" is an error here, an empty one included, whereas SpeedMin and SpeedMax accept
// one exact text each.
bool SpeedNotOk(const MaintFanRow& f) { return !Same(f.speed_state, "OK"); }
bool HoursNotOk(const MaintFanRow& f) { return !Same(f.hours_state, "OK"); }
bool SpeedMin(const MaintFanRow& f) { return Same(f.speed_state, "NG(Min)"); }
bool SpeedMax(const MaintFanRow& f) { return Same(f.speed_state, "NG(Max)"); }

int32_t MainOf(int32_t unit) {
  // The -1 remains if Maint_PairedUnit sets nothing; callers take a negative number as no unit.
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  return main;
}
int32_t PartnerOf(int32_t unit) {
  int32_t main = -1, partner = -1;
  Maint_PairedUnit(unit, &main, &partner);
  return partner;
}

}  // namespace

int32_t MaintStatus_BoardFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  BoardPass({status, comment, ss, cs}, unit, UsedBoard, FuncError, SLOT_ONLY_ON_DME);
  return 0;
}

int32_t MaintStatus_BoardTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  // No comment from this pass, since Hottest picks the board to name regardless of the status.
  BoardPass(out, unit, TempJudged, TempError, NO_COMMENT);
  int32_t hottest = -1;
  Hottest(out, unit, TempNamed, &hottest);
  return 0;
}

int32_t MaintStatus_FamilyTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  BoardPass(out, unit, FamilyBoard, TempError, NO_COMMENT);
  int32_t hottest = -1;
  Hottest(out, unit, FamilyBoard, &hottest);
  return 0;
}

int32_t MaintStatus_PairBoardFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  const int32_t main = MainOf(unit);
  // Without a main unit the partner is not looked at either, and both texts stay as they were.
  if (main < 0) return 0;
  // Goes on to the partner only if the main unit had no error and the status reads "OK". If no row
  // was judged and the text is something else, it stops here.
  if (BoardPass(out, main, UsedBoard, FuncError, SLOT_AND_NAME) || !out.IsOk()) return 0;
  BoardPass(out, PartnerOf(unit), UsedBoard, FuncError, SLOT_AND_NAME);
  return 0;
}

// The pair temperature rules: the main unit's rows (of main_keep), then, when they are all OK, the
// partner's family rows; the comment names the hottest of the partner's and then the main unit's.
int32_t PairTemperature(int32_t unit, const Out& out, BoardFilter main_keep, BoardFilter main_named) {
  const int32_t main = MainOf(unit), partner = PartnerOf(unit);
  // A missing main unit skips the status step altogether, yet the partner's hottest board is still
  // named below.
  if (main >= 0 && !BoardPass(out, main, main_keep, TempError, NO_COMMENT) && out.IsOk())
    BoardPass(out, partner, FamilyBoard, TempError, NO_COMMENT);
  int32_t hottest = -1;
  // The partner goes first and its maximum carries over, so the main unit must be strictly hotter:
  // partner 45 and main 45 keeps the partner, main 46 replaces it.
  Hottest(out, partner, FamilyBoard, &hottest);
  if (main >= 0) Hottest(out, main, main_named, &hottest);
  return 0;
}

int32_t MaintStatus_PairFamilyTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  return PairTemperature(unit, {status, comment, ss, cs}, FamilyBoard, FamilyBoard);
}

int32_t MaintStatus_PairTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  // Unlike MaintStatus_BoardTemp, FourMe judges all fitted boards of the main unit here, not just
  // the family.
  const BoardFilter main_rows = build::FourMe ? FittedBoard : UsedBoard;
  return PairTemperature(unit, {status, comment, ss, cs}, main_rows, main_rows);
}

int32_t MaintStatus_PsuFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  if (unit < 0 || unit >= MAINT_UNITS) return 0;
  const Out out{status, comment, ss, cs};
  int32_t t = 0;
  if (IsSwitcher(unit)) Maint_SwrModelType(unit, &t);
  // Only these switcher models have their PSU temperature judged. For other units t is 0, so
  // temp_state is ignored.
  const bool temperature = build::FourMe ? (t == 512 || t == 2048) : (t == 512 || t == 1024);
  for (const MaintPsuRow& p : MaintPsuTable[unit]) {
    // A row numbered -1 or a PSU that is not present is passed over; absence is not an error in
    // this rule.
    if (p.number == -1 || !Same(p.exist, "OK")) continue;
    const bool error = !Same(p.ac, "OK") || !Same(p.dc, "OK") || !Same(p.fan, "OK") ||
                       (temperature && !Same(p.temp_state, "OK"));
    if (!Judge(out, error)) continue;
    char name[MAINT_NAME_SIZE];
    out.Comment("%s", PsuName(unit, p.number, name));
    break;
  }
  return 0;
}

int32_t MaintStatus_PsuHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  if (unit < 0 || unit >= MAINT_UNITS) return 0;
  const Out out{status, comment, ss, cs};
  for (const MaintPsuRow& p : MaintPsuTable[unit]) {
    // On a switcher the exist text is not consulted, so every numbered PSU is judged on its hours.
    if (p.number == -1 || (!IsSwitcher(unit) && !Same(p.exist, "OK"))) continue;
    if (Judge(out, Same(p.hours_state, "NG"))) break;
  }
  uint32_t most = 0;
  for (const MaintPsuRow& p : MaintPsuTable[unit]) {
    // As with fan hours, a tie names the later PSU, and 0 hours can be named.
    if (p.number == -1 || p.hours < most) continue;
    most = p.hours;
    char name[MAINT_NAME_SIZE];
    out.Comment("%s (%" PRIu32 "h)", PsuName(unit, p.number, name), p.hours);
  }
  return 0;
}

int32_t MaintStatus_FanMin(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  int32_t rows[MAINT_FAN_ROWS];
  const int32_t n = FanWalk(unit, SPEED_ROWS, rows);
  FanPass(out, unit, rows, n, SpeedMin, nullptr);
  // The flag lets the first fan set the minimum. Starting from 0 without it, no speed would be
  // below the start and no fan would be named.
  bool first = true;
  uint32_t slowest = 0;
  for (int32_t i = 0; i < n; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][rows[i]];
    if (!first && f.speed >= slowest) continue;
    first = false;
    slowest = f.speed;
    char name[MAINT_NAME_SIZE];
    out.Comment("%s (%" PRIu32 ")", Maint_FanDisplayName(unit, f.id, name, MAINT_NAME_SIZE), f.speed);
  }
  int32_t t = 0;
  // This check runs last on purpose of order: for model type 128 a faulty fan board overrides both
  // the status and the slowest fan already written.
  if (IsSwitcher(unit) && Maint_SwrModelType(unit, &t) == 128) {
    const int32_t row = Maint_FindFanBoardSlot(unit);
    if (row >= 0) {
      const MaintBoardRow& b = MaintBoardTable[unit][row];
      if ((b.function_bits & 0x8000u) || !Same(b.state, "OK")) {
        out.Status("Error");
        out.Comment("FAN-Z1 (NG)");
      }
    }
  }
  return 0;
}

int32_t MaintStatus_FanMax(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  int32_t rows[MAINT_FAN_ROWS];
  const int32_t n = FanWalk(unit, SPEED_ROWS, rows);
  FanPass(out, unit, rows, n, SpeedMax, nullptr);
  // Strictly above 0 is needed to be named, so if all fans stand still the comment is left alone,
  // unlike in MaintStatus_FanMin.
  uint32_t fastest = 0;
  for (int32_t i = 0; i < n; ++i) {
    const MaintFanRow& f = MaintFanTable[unit][rows[i]];
    if (f.speed <= fastest) continue;
    fastest = f.speed;
    char name[MAINT_NAME_SIZE];
    out.Comment("%s (%" PRIu32 ")", Maint_FanDisplayName(unit, f.id, name, MAINT_NAME_SIZE), f.speed);
  }
  return 0;
}

int32_t MaintStatus_FanHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  int32_t rows[MAINT_FAN_ROWS];
  const int32_t n = FanWalk(unit, HOURS_ROWS, rows);
  FanPass(out, unit, rows, n, HoursNotOk, nullptr);
  MostFanHours(out, unit, rows, n, Maint_FanDisplayName);
  return 0;
}

int32_t MaintStatus_FanFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  int32_t rows[MAINT_FAN_ROWS];
  // Walks rows 0 to 5 whatever Maint_FanCount says; only rows without an id drop out.
  const int32_t n = FanWalk(unit, FIRST_SIX, rows);
  FanPass({status, comment, ss, cs}, unit, rows, n, SpeedNotOk, Maint_FanPositionName);
  return 0;
}

int32_t MaintStatus_FanPosHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  int32_t rows[MAINT_FAN_ROWS];
  const int32_t n = FanWalk(unit, FIRST_SIX, rows);
  FanPass(out, unit, rows, n, HoursNotOk, nullptr);
  MostFanHours(out, unit, rows, n, Maint_FanPositionName);
  return 0;
}

int32_t MaintStatus_MainFanFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const int32_t main = MainOf(unit);
  int32_t rows[MAINT_FAN_ROWS];
  // With no main unit n is 0, and the pass below leaves both texts untouched.
  const int32_t n = FanWalk(main, FIRST_SIX, rows);
  FanPass({status, comment, ss, cs}, main, rows, n, SpeedNotOk, Maint_FanDisplayName);
  return 0;
}

int32_t MaintStatus_MainFanHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  const int32_t main = MainOf(unit);
  int32_t rows[MAINT_FAN_ROWS];
  const int32_t n = FanWalk(main, FIRST_SIX, rows);
  FanPass(out, main, rows, n, HoursNotOk, nullptr);
  MostFanHours(out, main, rows, n, Maint_FanDisplayName);
  return 0;
}

int32_t MaintStatus_PanelBoardFunc(int32_t, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  const MaintBoardRow& r = MaintBoardTable[MAINT_PNL][0];
  // The unit argument is ignored; row 0 of the panel's own table decides, and an empty slot writes
  // nothing.
  if (r.slot == 0) return 0;
  if (Same(r.state, "NG")) {
    out.Status("Error");
    out.Comment("%s", MaintPanelBoardName);
  } else if (r.function_bits == 0) {
    out.Status("OK");
  }
  return 0;
}

int32_t MaintStatus_PanelTemp(int32_t, char* status, char* comment, int32_t ss, int32_t cs) {
  const Out out{status, comment, ss, cs};
  for (int32_t i = 0; i < 4; ++i) {
    const MaintBoardRow& r = MaintBoardTable[MAINT_PNL][i];
    if (r.board_id == 0) continue;
    if (Judge(out, TempError(r))) break;
  }
  int32_t hottest = -1;
  for (int32_t i = 0; i < 4; ++i) {
    const MaintBoardRow& r = MaintBoardTable[MAINT_PNL][i];
    // Only a row with a judged state counts as a reading; other state texts keep its temperature
    // out of the comparison.
    if (r.board_id == 0 || (!Same(r.temp_state, "OK") && !Same(r.temp_state, "NG"))) continue;
    if (r.temperature <= hottest) continue;
    hottest = r.temperature;
    // The row index also picks the sensor name, so the name list must keep the order of the
    // table's first four rows.
    out.Comment("%s (%d)", MaintPanelSensorNames[i], r.temperature);
  }
  return 0;
}
