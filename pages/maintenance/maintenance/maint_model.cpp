// The maintenance status model: unit queries, slot tables, the notice decoders and the model check.
#include "pages/maintenance/maintenance/maint_model.h"

#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "components/frame.h"
#include "core/devices.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/text.h"
#include "pages/maintenance/diagnosis.h"

// Turns the self-diagnosis notices of switchers, DMEs and the panel into tables of board, fan, PSU
// and sensor rows, and answers questions on a unit's class, slots, fans and pairing.
// Maint_SwrStatus, Maint_DmeStatus and Maint_PnlStatus have Maint_CheckUnitTypes clear units whose
// model changed, then Categorize finds the category and splits the value, and Decode runs its
// decoder. An accepted notice updates its rows and raises MaintDataChanged for the pages. Error
// stamps the times that the Latest Error page compares. Classes come from the active device
// records and steer both row mapping and page layout.
MaintBoardRow MaintBoardTable[MAINT_UNITS][MAINT_BOARD_ROWS];
MaintFanRow MaintFanTable[MAINT_UNITS][MAINT_FAN_ROWS];
MaintPsuRow MaintPsuTable[MAINT_UNITS][MAINT_PSU_ROWS];
// The last nonzero model type seen for each unit, 0 until one is seen. Maint_CheckUnitTypes
// compares against it to notice an exchanged unit.
int32_t MaintLastModelType[MAINT_UNITS];
MaintSensorEntry MaintSensorTable[MAINT_SENSORS];
// Set to 1 by an accepted notice or a new unit choice, and back to 0 by the page tick once it has
// drawn.
int32_t MaintDataChanged = 0;
// Both programs start with no unit chosen. swmenu4 never greys or moves its device keys, so its
// pages show SWR1's tables with no key lit until the operator chooses a unit.
int32_t MaintSelectedUnit = -1;

namespace {

constexpr int32_t kLogCategory = 14;
constexpr int32_t kLogLevel = 5;
constexpr size_t kWorkSize = 256;   // a notice value is cut to this
constexpr size_t kLineSize = 256;   // a maintenance log line
// Categorize looks for field counts below this value, so it must stay above the largest count of
// any category, which is 7.
constexpr int32_t kMaxFields = 8;

// Board slot tables of classes 2..9 (the rows are in slot order, so a row's index is slot - 1).
const MaintSlotRow kSlots2[] = {
    {1, 0, "CPU"},    {2, 0, ""},       {3, 0, "IN-A"},  {4, 0, "IN-A"},  {5, 0, ""},     {6, 0, "IN-B"},
    {7, 0, ""},       {8, 0, "ME"},     {9, 0, "ME"},    {10, 0, ""},     {11, 0, "OUT"}, {12, 0, "OUT"},
    {13, 0, "FM"},    {14, 0, "REF"},   {15, 0, "IF"},   {16, 0, "PS-IF"}, {17, 0, "SYS"}, {-1, 0, nullptr},
};
// A nonzero second column is 0x100 minus the index by which DME notices name the board: 0x100 is
// index 0 and 0xFE is index 2. Zero means that no DME notice addresses the slot.
const MaintSlotRow kSlots3[] = {
    {1, 0, ""},      {2, 0xFE, "DVP"}, {3, 0x100, "DCP"}, {4, 0, "IN-A"}, {5, 0, "IN-A"},  {6, 0, "IN-B"},
    {7, 0, "ME"},    {8, 0, "ME"},     {9, 0, "OUT"},     {10, 0, ""},    {11, 0, "FM"},   {12, 0, ""},
    {13, 0, "REF"},  {14, 0, "IF"},    {15, 0, ""},       {16, 0, "CPU"}, {17, 0, ""},     {-1, 0, nullptr},
};
const MaintSlotRow kSlots4[] = {
    {1, 0xFE, "DVP"}, {2, 0x100, "DCP"}, {3, 0, "IN-A"}, {4, 0, "ME"},
    {5, 0, "OUT"},    {6, 0, "REF"},     {7, 0, "IF"},   {8, 0, "CPU"}, {-1, 0, nullptr},
};
const MaintSlotRow kSlots5[] = {
    {1, 0, "CPU"}, {2, 0, "IN-A"}, {3, 0, "IN-A"}, {4, 0, "ME"},
    {5, 0, "OUT"}, {6, 0, "REF"},  {7, 0, "IF"},   {8, 0, "SYS"}, {-1, 0, nullptr},
};
const MaintSlotRow kSlots6[] = {
    {1, 0, ""},       {2, 0xFF, "DVP"}, {3, 0xFE, "DVP"}, {4, 0xFD, "DVP"},
    {5, 0xFC, "DVP"}, {6, 0xFB, "DIO"}, {7, 0, ""},       {8, 0x100, "DCP"}, {-1, 0, nullptr},
};
const MaintSlotRow kSlots7[] = {
    {1, 0xFF, "DVP"}, {2, 0xFE, "DVP"}, {3, 0xFD, "DIO"}, {4, 0x100, "DCP"}, {-1, 0, nullptr},
};
const MaintSlotRow kSlots8[] = {
    {1, 0, "Front"}, {2, 0, "Rear"}, {3, 0, "FPGA#1"}, {4, 0, "FPGA#2"}, {-1, 0, nullptr},
};
const MaintSlotRow kSlots9[] = {
    {1, 0, "IN-A"}, {2, 0, "ME"},      {3, 0, "OUT"}, {4, 0xFE, "DVP"},
    {5, 0, "REF"},  {6, 0, "IF"},      {7, 0x100, "DCP"}, {8, 0, "CPU"}, {-1, 0, nullptr},
};
// Indexed by class. Classes 0 and 1 have no table, and classes above 9 must be turned away before
// indexing.
const MaintSlotRow* const kSlotTables[] = {nullptr, nullptr, kSlots2, kSlots3, kSlots4,
                                          kSlots5,  kSlots6, kSlots7, kSlots8, kSlots9};

// Indexed by unit number and searched over MAINT_UNITS entries, so order and length must follow
// the unit constants.
const char* const kUnitNames[] = {"SWR1", "SWR2", "DME1", "DME2", "DME3", "DME4", "PNL", "UI"};

// Null equals nothing, not even another null, so callers may pass names that were never set.
bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
bool IsSwitcher(int32_t unit) { return unit == MAINT_SWR1 || unit == MAINT_SWR2; }
bool IsDme(int32_t unit) { return unit >= MAINT_DME1 && unit <= MAINT_DME4; }
// In these classes fans come in groups of five, with their own ids for speed and for hours.
bool IsGroupedClass(int32_t cls) { return cls == 10 || cls == 11; }

// The active record of that exact name in a list, null when none.
DeviceRecord* ActiveNamed(DeviceRecord* const* list, int32_t count, const char* name) {
  for (int32_t i = 0; i < count && i < DEVICE_RECORDS; ++i)
    if (list[i] && Same(list[i]->name, name)) return list[i];
  return nullptr;
}
// Gives 0 when no active record has the name, the same value that the class functions treat as
// unknown.
int32_t ActiveModel(DeviceRecord* const* list, int32_t count, const char* name) {
  const DeviceRecord* r = ActiveNamed(list, count, name);
  return r ? r->model_type : 0;
}
DeviceRecord* ActivePanel() {
  // The panel is matched by the first three letters only, so any name starting with "PNL" will do.
  for (int32_t i = 0; i < ActivePnlCount && i < DEVICE_RECORDS; ++i)
    if (ActivePnl[i] && std::strncmp(ActivePnl[i]->name, "PNL", 3) == 0) return ActivePnl[i];
  return nullptr;
}
// The model type of a unit as the class and fan questions see it (0 without a record).
int32_t UnitModel(int32_t unit) {
  if (IsSwitcher(unit)) return ActiveModel(ActiveSwr, ActiveSwrCount, kUnitNames[unit]);
  if (IsDme(unit)) return ActiveModel(ActiveDme, ActiveDmeCount, kUnitNames[unit]);
  if (unit == MAINT_PNL) {
    const DeviceRecord* p = ActivePanel();
    return p ? p->model_type : 0;
  }
  return 0;
}
// Model 2048 has a class only in FourMe builds. Class 0 stands for a model with no layout of its
// own.
int32_t SwitcherClass(int32_t model) {
  switch (model) {
    case 64: case 128: return 1;
    case 16: return 2;
    case 4: return 3;
    case 8: return 4;
    case 32: return 5;
    case 256: return 9;
    case 512: return 10;
    case 1024: return 11;
    case 2048: return build::FourMe ? 12 : 0;
    default: return 0;
  }
}
// Models 2 and 32 get a class only together with a matching switcher: model 2 is class 3 beside
// switcher model 4, class 4 beside model 8, and 0 beside any other.
int32_t DmeClass(int32_t model, int32_t switcher_model) {
  switch (model) {
    case 2: return switcher_model == 4 ? 3 : switcher_model == 8 ? 4 : 0;
    case 4: return 6;
    case 8: return 7;
    case 32: return switcher_model == 256 ? 9 : 0;
    case 64: return 11;
    case 128: return build::FourMe ? 12 : 0;
    default: return 0;
  }
}

// States begin as "NG" until a notice reports otherwise, yet no error is logged for that, as only
// Error stamps a time.
void Reset(MaintBoardRow& r) {
  r = MaintBoardRow{};
  SafeStrCopy(r.state, "NG", sizeof r.state);
  SafeStrCopy(r.temp_state, "NG", sizeof r.temp_state);
}
void Reset(MaintFanRow& r) {
  r = MaintFanRow{};
  SafeStrCopy(r.speed_state, "NG", sizeof r.speed_state);
  SafeStrCopy(r.hours_state, "NG", sizeof r.hours_state);
}
void Reset(MaintPsuRow& r) {
  r = MaintPsuRow{};
  // Marks a supply that no notice has numbered; the Latest Error page skips such rows.
  r.number = -1;
  // Through a char pointer the array size is lost, so the copy is limited to 3, two letters and
  // the terminator, which each of these fields must be able to hold.
  for (char* s : {r.hours_state, r.exist, r.ac, r.dc, r.fan, r.temp_state}) SafeStrCopy(s, "NG", 3);
  SafeStrCopy(r.hours_state, "NG", sizeof r.hours_state);
}
// Clears all board and PSU rows but only the first fans rows of the fan table, so fans must not
// exceed MAINT_FAN_ROWS.
void ResetRows(int32_t unit, int32_t fans) {
  for (MaintBoardRow& r : MaintBoardTable[unit]) Reset(r);
  for (int32_t i = 0; i < fans; ++i) Reset(MaintFanTable[unit][i]);
  for (MaintPsuRow& r : MaintPsuTable[unit]) Reset(r);
}

// The size is deduced from the array, so this cannot be called with a bare pointer, and a null
// source stores an empty text.
template <size_t N>
void Store(char (&dst)[N], const char* src) {
  SafeStrCopy(dst, src ? src : "", N);
}

// A notice value split into exactly the fields a decoder needs.
struct Notice {
  char work[kWorkSize];
  // These point into work, so a Notice must not be copied or outlived by its fields.
  char* field[kMaxFields];
  int32_t count;
};
// Splits into at most `most` fields; the last one keeps the rest of the value, commas included.
int32_t Notice_Split(const char* value, int32_t most, Notice* n) {
  SafeStrCopy(n->work, value ? value : "", sizeof n->work);
  // The limit is capped at the size of field, whatever the caller asks for.
  n->count = Split_Commas(n->work, n->field, most < kMaxFields ? most : kMaxFields);
  return n->count;
}

// Numbers from the front of their text; no digits read 0.
uint32_t Hex(const char* text) {
  uint32_t v = 0;
  Num_ReadHex(nullptr, text, 0, 0xFFFFFFFFll, &v);
  return v;
}
// The low 16 bits are read as a signed number, so "FFF6" is -10 and "0019" is 25.
int32_t Temperature(const char* text) { return static_cast<int16_t>(static_cast<uint16_t>(Hex(text) & 0xFFFF)); }
// Whether a text starts (after blanks and a sign) with a digit.
bool StartsWithDigit(const char* text) {
  if (!text) return false;
  while (*text == ' ' || *text == '\t') ++text;
  if (*text == '+' || *text == '-') ++text;
  return *text >= '0' && *text <= '9';
}
// Writes out only on success. Because a field without digits reads 0, it passes as slot 0 where lo
// is 0 but is refused as a PSU number, where lo is 1.
bool Decimal(const char* text, int64_t lo, int64_t hi, int32_t* out) {
  int64_t v = 0;
  // A text without digits reads 0; digits too many for any number are out of every range, not 0.
  if (!Num_Read(nullptr, text, INT64_MIN, INT64_MAX, &v) && StartsWithDigit(text)) return false;
  if (v < lo || v > hi) return false;
  *out = static_cast<int32_t>(v);
  return true;
}

// An error: its time now, the title bar redrawn, one line in maintenance.log.
void Error(int64_t* time, const char* unit, const char* format, ...) __attribute__((format(printf, 3, 4)));
// Takes the address of the row's own time field, so the caller decides which table line the error
// can appear on. Log lines beyond kLineSize are cut.
void Error(int64_t* time, const char* unit, const char* format, ...) {
  *time = Clock_WallSeconds();
  Frame_RefreshTitle();
  char line[kLineSize];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  // The text contains notice fields, so it is passed as an argument; a percent sign in it must not
  // be read as a format.
  MaintenanceLog(unit, "%s", line);
}

// With two fans only two rows are valid: 0 and 1 in class 12, otherwise 0 and 3. Id "02" maps to
// row 1 and is thus refused on a two-fan switcher of class 4.
bool TwoFanRowAllowed(int32_t unit, int32_t row) {
  if (Maint_FanCount(unit) != 2) return true;
  if (Maint_UnitClass(unit) == 12) return row == 0 || row == 1;
  return row == 0 || row == 3;
}
// These models keep "NG(Min)" and "NG(Max)" apart, as the full layouts need. The builds differ in
// one model: FourMe has 2048 where the other has 1024.
bool KeepsMinMax(int32_t model) {
  if constexpr (build::FourMe) return model == 64 || model == 128 || model == 256 || model == 512 || model == 2048;
  return model == 64 || model == 128 || model == 256 || model == 512 || model == 1024;
}

// ---- switcher notices
bool SwrBoardId(int32_t unit, const Notice& n, int32_t model) {
  int32_t slot = 0;
  // The notice counts slots from 0 and the tables show them from 1: field "4" goes to row 4 and is
  // shown as slot 5.
  if (!Decimal(n.field[1], 0, MAINT_BOARD_ROWS - 1, &slot)) return false;
  MaintBoardRow& r = MaintBoardTable[unit][slot];
  r.slot = static_cast<uint32_t>(slot) + 1;
  r.board_id = Hex(n.field[3]);
  Store(r.state, n.field[2]);
  const char* st = n.field[2];
  // An empty slot is normal here, whereas any other state but OK counts as an error.
  if (!Same(st, "OK") && !Same(st, "EMPTY"))
    Error(&r.board_error_time, n.field[0], " Board ID : slot=%s, id=%s, st=%s", n.field[1], n.field[3], st);
  // On the fan boards of model 128 an empty slot is an error too.
  if (model == 128 && (r.board_id == 0x2200 || r.board_id == 0x2201) && !Same(st, "OK"))
    Error(&r.board_error_time, n.field[0], " Board ID : slot=%s, id=%s, st=%s", n.field[1], n.field[3], st);
  return true;
}
bool SwrFanSpeed(int32_t unit, const Notice& n, int32_t model) {
  const int32_t row = Maint_FanSpeedRow(n.field[1], unit);
  if (row < 0 || !TwoFanRowAllowed(unit, row)) return false;
  MaintFanRow& f = MaintFanTable[unit][row];
  // Storing the id also makes the row visible to the Latest Error page, which skips fans without
  // one.
  Store(f.id, n.field[1]);
  f.speed = Hex(n.field[3]);
  const char* st = n.field[2];
  const bool min = Same(st, "NG(Min)"), max = Same(st, "NG(Max)");
  // Low and high speed get separate times here, so both can be shown as the latest of their own
  // line.
  if (KeepsMinMax(model)) {
    Store(f.speed_state, st);
    if (min) Error(&f.low_speed_time, n.field[0], " Fan Speed : id=%s, st=%s, val=%s", n.field[1], st, n.field[3]);
    if (max) Error(&f.high_speed_time, n.field[0], " Fan Speed : id=%s, st=%s, val=%s", n.field[1], st, n.field[3]);
  } else if (min || max) {
    // For the remaining models either fault becomes plain "NG" and goes to low_speed_time, the
    // field that the fan function line of the short layouts reads.
    Store(f.speed_state, "NG");
    Error(&f.low_speed_time, n.field[0], " Fan Speed : id=%s, st=%s, val=%s", n.field[1], "NG", n.field[3]);
  } else {
    Store(f.speed_state, st);
  }
  return true;
}
bool SwrBoardTemp(int32_t unit, const Notice& n, int32_t) {
  int32_t slot = 0;
  if (!Decimal(n.field[1], 0, MAINT_BOARD_ROWS - 1, &slot)) return false;
  MaintBoardRow& r = MaintBoardTable[unit][slot];
  // Numbers the row as the board id notice does, so the order in which the two arrive does not
  // matter for the slot.
  r.slot = static_cast<uint32_t>(slot) + 1;
  Store(r.temp_state, n.field[2]);
  r.temperature = Temperature(n.field[3]);
  if (!Same(n.field[2], "OK"))
    Error(&r.temp_error_time, n.field[0], " Board Temp : slot=%s, st=%s, val=%s", n.field[1], n.field[2], n.field[3]);
  return true;
}
// PSU Operation Hours of a switcher or a DME (only "NG" is an error).
bool PsuHours(int32_t unit, const Notice& n, const char* label) {
  int32_t number = 0;
  // Supplies count from 1 and rows from 0, so number 2 goes to row 1. Number 0 is refused, which
  // keeps the index from going negative.
  if (!Decimal(n.field[1], 1, MAINT_PSU_ROWS, &number)) return false;
  MaintPsuRow& p = MaintPsuTable[unit][number - 1];
  p.number = number;
  Store(p.hours_state, n.field[2]);
  p.hours = Hex(n.field[3]);
  if (Same(n.field[2], "NG"))
    Error(&p.hours_time, n.field[0], " %s : no=%s, st=%s, val=%s", label, n.field[1], n.field[2], n.field[3]);
  return true;
}
bool SwrFanHours(int32_t unit, const Notice& n, int32_t) {
  const int32_t row = Maint_FanHoursRow(n.field[1], unit);
  if (row < 0 || !TwoFanRowAllowed(unit, row)) return false;
  MaintFanRow& f = MaintFanTable[unit][row];
  // Grouped classes name a fan group differently in hours notices. Hours id "22" lands in row 5
  // and is stored as "51", the id that speed notices use for that row.
  Maint_FanGroupId(n.field[1], unit, 1, f.id, sizeof f.id);
  Store(f.hours_state, n.field[2]);
  f.hours = Hex(n.field[3]);
  if (!Same(n.field[2], "OK"))
    Error(&f.hours_time, n.field[0], " Fan Hours : id=%s, st=%s, val=%s", n.field[1], n.field[2], n.field[3]);
  return true;
}
bool SwrBoardFunc(int32_t unit, const Notice& n, int32_t) {
  int32_t slot = 0;
  if (!Decimal(n.field[1], 0, MAINT_BOARD_ROWS - 1, &slot)) return false;
  MaintBoardRow& r = MaintBoardTable[unit][slot];
  r.function_bits = Hex(n.field[2]);
  // Any set bit is an error. It shares board_error_time with the board id notice, so the later of
  // the two is what the function line shows.
  if (r.function_bits != 0)
    Error(&r.board_error_time, n.field[0], " Board Func : slot=%s, func=%s", n.field[1], n.field[2]);
  return true;
}
bool SwrPsuStatus(int32_t unit, const Notice& n, int32_t) {
  int32_t number = 0;
  if (!Decimal(n.field[1], 1, MAINT_PSU_ROWS, &number)) return false;
  MaintPsuRow& p = MaintPsuTable[unit][number - 1];
  p.number = number;
  Store(p.exist, n.field[2]);
  Store(p.ac, n.field[3]);
  Store(p.dc, n.field[4]);
  const bool fitted = Same(n.field[2], "OK");
  // Classes 10 and 11 do not judge the supply's fan: a fitted supply is stored with its fan as
  // "OK", and the log line leaves the fan out.
  const bool fan_judged = !IsGroupedClass(Maint_UnitClass(unit));
  Store(p.fan, fitted && !fan_judged ? "OK" : n.field[5]);
  // The states of an absent supply are kept for display, but its AC, DC and fan fields cannot
  // raise an error.
  if (!fitted) return true;
  const bool bad = !Same(n.field[3], "OK") || !Same(n.field[4], "OK") || (fan_judged && !Same(n.field[5], "OK"));
  if (!bad) return true;
  if (fan_judged)
    Error(&p.status_time, n.field[0], " PSU Status : id=%s, exist=%s, ac=%s, dc=%s, fan=%s", n.field[1],
          n.field[2], n.field[3], n.field[4], n.field[5]);
  else
    Error(&p.status_time, n.field[0], " PSU Status : id=%s, exist=%s, ac=%s, dc=%s", n.field[1], n.field[2],
          n.field[3], n.field[4]);
  return true;
}
bool SwrPsuTemp(int32_t unit, const Notice& n, int32_t) {
  int32_t number = 0;
  if (!Decimal(n.field[1], 1, MAINT_PSU_ROWS, &number)) return false;
  MaintPsuRow& p = MaintPsuTable[unit][number - 1];
  p.number = number;
  Store(p.exist, n.field[2]);
  Store(p.temp_state, n.field[3]);
  // Temperature has no time of its own and shares status_time with PSU Status, so it appears on
  // the PSU function line.
  if (Same(n.field[2], "OK") && !Same(n.field[3], "OK"))
    Error(&p.status_time, n.field[0], " PSU Temperature Status : id=%s, temp=%s", n.field[1], n.field[3]);
  return true;
}
// ---- DME notices
const char* Alarm(uint32_t bits, int32_t bit) { return (bits >> bit) & 1u ? "NG" : "OK"; }

bool DmeUtility(int32_t unit, const Notice& n, int32_t) {
  // A decimal word of alarm bits: a negative number reads as its two's-complement bits.
  int64_t word = 0;
  Num_Read(nullptr, n.field[1], INT64_MIN, INT64_MAX, &word);
  const uint32_t fans = static_cast<uint32_t>(word);
  const uint32_t psus = Hex(n.field[2]);
  for (int32_t i = 0; i < 2; ++i) {
    // Bit order and row order are opposite: bit 0 belongs to row 1 and bit 1 to row 0.
    MaintFanRow& f = MaintFanTable[unit][1 - i];
    const char* st = Alarm(fans, i);
    Store(f.speed_state, st);
    f.speed = 0;
    if (Same(st, "NG")) Error(&f.low_speed_time, n.field[0], " DME Fan Speed : id=%d, st=%s", i, st);
  }
  // Bit 4i: the supply is missing; 4i+1 AC, 4i+2 DC, 4i+3 its fan.
  for (int32_t i = 0; i < 2; ++i) {
    // With a PSU word of 20 hex only bit 5 is set, which is 4 * 1 + 1: the second supply is
    // present and its AC has failed.
    MaintPsuRow& p = MaintPsuTable[unit][i];
    const char* exist = Alarm(psus, 4 * i);
    const char* ac = Alarm(psus, 4 * i + 1);
    const char* dc = Alarm(psus, 4 * i + 2);
    const char* fan = Alarm(psus, 4 * i + 3);
    Store(p.exist, exist);
    Store(p.ac, ac);
    Store(p.dc, dc);
    Store(p.fan, fan);
    // With the supply itself reported absent, its other three alarms are stored but raise no
    // error.
    if (Same(exist, "OK") && (Same(ac, "NG") || Same(dc, "NG") || Same(fan, "NG")))
      Error(&p.status_time, n.field[0], " DME PSU Status : id=%d, exist=%s, ac=%s, dc=%s, fan=%s", i, exist, ac,
            dc, fan);
  }
  return true;
}
bool DmeBoardTemp(int32_t unit, const Notice& n, int32_t) {
  int32_t index = 0;
  if (!Decimal(n.field[1], 0, 0xFF, &index)) return false;
  const int32_t row = Maint_DmeSlotRow(unit, index);
  // An index that no slot of the unit carries names no board of it. Taken into row 0 its reading
  // would overwrite the temperature and error time of the board in the first slot, a fitted DVP on
  // the four- and eight-slot frames, so the notice is dropped.
  if (row < 0) {
    Log(kLogLevel, kLogCategory, "%s Board Temperature: board %s is in no slot, ignored", n.field[0], n.field[1]);
    return false;
  }
  MaintBoardRow& r = MaintBoardTable[unit][row];
  // Only "NG" is an error for a DME and any other text is stored as "OK", while the switcher
  // decoder treats everything but "OK" as an error.
  const bool ng = Same(n.field[2], "NG");
  Store(r.temp_state, ng ? "NG" : "OK");
  r.temperature = Temperature(n.field[3]);
  if (ng)
    Error(&r.temp_error_time, n.field[0], " DME Board Temp : slot=%s, st=%s, val=%s", n.field[1], "NG", n.field[3]);
  return true;
}
bool DmeFanHours(int32_t unit, const Notice& n, int32_t) {
  // DME fans use rows 0 and 1 directly, without Maint_FanHoursRow, whose six-id mapping would put
  // "11" in row 3.
  const int32_t row = Same(n.field[1], "01") ? 0 : Same(n.field[1], "11") ? 1 : -1;
  if (row < 0) return false;
  MaintFanRow& f = MaintFanTable[unit][row];
  Store(f.id, n.field[1]);
  Store(f.hours_state, n.field[2]);
  f.hours = Hex(n.field[3]);
  if (!Same(n.field[2], "OK"))
    Error(&f.hours_time, n.field[0], " DME Fan Hours : no=%s, st=%s, val=%s", n.field[1], n.field[2], n.field[3]);
  return true;
}
bool DmeBoardTally(int32_t unit, const Notice& n, int32_t) {
  const MaintSlotRow* table = nullptr;
  const int32_t cls = Maint_SlotTable(unit, &table);
  // Maint_SlotTable leaves the pointer null for classes without a table and does not touch it for
  // classes above 9, so this check covers both.
  if (!table) return false;
  const int32_t tallies = n.count - 1;
  // The number of fields, unit name included, selects the id range; with four fields class 9 has a
  // range of its own.
  const uint32_t base = n.count == 7 ? 0x100 : n.count == 5 ? 0x200 : cls == 9 ? 0x400 : 0x300;
  for (int32_t i = 0; table[i].slot != -1 && i < MAINT_BOARD_ROWS; ++i) {
    const uint32_t code = table[i].dme_code;
    if (code == 0 || code > 0x100) continue;
    // Code 0x100 takes the first tally and 0xFE the third. Slots whose code lies beyond the
    // tallies sent are left unchanged.
    const int32_t k = static_cast<int32_t>(0x100 - code);
    if (k >= tallies) continue;
    const char* st = n.field[k + 1];
    MaintBoardRow& r = MaintBoardTable[unit][i];
    r.slot = static_cast<uint32_t>(table[i].slot);
    // With base 0x300, code 0xFE gives board id 0x3FD and code 0x100 gives 0x3FF.
    r.board_id = base + code - 1;
    if (Same(st, "OK")) {
      Store(r.state, "OK");
      r.function_bits = 0;
    } else {
      Store(r.state, "NG");
      r.function_bits = 2;
      Error(&r.board_error_time, n.field[0], " DME Board ID : slot=%d, id=%d, st=%s", table[i].slot,
            static_cast<int32_t>(code - 1), st);
    }
  }
  return true;
}

// ---- panel notices
bool PnlFanSpeed(int32_t, const Notice& n, int32_t) {
  const int32_t row = Maint_FanSpeedRow(n.field[1], MAINT_PNL);
  // The panel has two fans, "01" in row 0 and "11" in row 3; the other four ids that the mapping
  // knows are refused.
  if (row != 0 && row != 3) return false;
  MaintFanRow& f = MaintFanTable[MAINT_PNL][row];
  Store(f.id, n.field[1]);
  Store(f.speed_state, n.field[2]);
  f.speed = Hex(n.field[3]);
  if (Same(n.field[2], "NG(Min)"))
    Error(&f.low_speed_time, n.field[0], " Fan Speed : id=%s, st=%s, val=%s", n.field[1], n.field[2], n.field[3]);
  if (Same(n.field[2], "NG(Max)"))
    Error(&f.high_speed_time, n.field[0], " Fan Speed : id=%s, st=%s, val=%s", n.field[1], n.field[2], n.field[3]);
  return true;
}
bool PnlBoardTemp(int32_t, const Notice& n, int32_t) {
  int32_t sensor = 0;
  // Two sensors are accepted, and each uses the board row of its own index, so here a row stands
  // for a sensor rather than a slot.
  if (!Decimal(n.field[1], 0, 1, &sensor)) return false;
  MaintBoardRow& r = MaintBoardTable[MAINT_PNL][sensor];
  r.board_id = static_cast<uint32_t>(sensor) + 1;
  Store(r.temp_state, n.field[2]);
  r.temperature = Temperature(n.field[3]);
  MaintSensorEntry& s = MaintSensorTable[sensor];
  s.number = static_cast<uint32_t>(sensor) + 1;
  // The sensor entry keeps its own wording, "EP" for anything but OK, while the board row keeps
  // the text as sent.
  Store(s.state, Same(n.field[2], "OK") ? "OK" : "EP");
  s.temperature = r.temperature;
  if (!Same(n.field[2], "OK")) {
    Error(&r.temp_error_time, n.field[0], " Board Temp : ID=%s, st=%s, val=%s", n.field[1], n.field[2], n.field[3]);
    // Copied after Error has stamped the row, so both tables carry the same time. A good reading
    // leaves the time of the last error in place.
    s.time = r.temp_error_time;
  }
  return true;
}
bool PnlBoardFunc(int32_t, const Notice& n, int32_t) {
  int32_t slot = -1;
  // The range 0 to 0 admits a single board, stored in row 0 and shown as slot 1.
  if (!Decimal(n.field[1], 0, 0, &slot)) return false;
  MaintBoardRow& r = MaintBoardTable[MAINT_PNL][0];
  r.slot = 1;
  r.function_bits = Hex(n.field[2]);
  if (r.function_bits != 0) {
    // Function notices also set the board state here, which the switcher's decoder leaves to its
    // board id notice.
    Store(r.state, "NG");
    Error(&r.board_error_time, n.field[0], " Board Func : slot=%s, func=%s", n.field[1], n.field[2]);
  } else {
    Store(r.state, "OK");
  }
  return true;
}
bool PnlPsuStatus(int32_t, const Notice& n, int32_t) {
  int32_t number = 0;
  if (!Decimal(n.field[1], 1, 2, &number)) return false;
  MaintPsuRow& p = MaintPsuTable[MAINT_PNL][number - 1];
  p.number = number;
  Store(p.exist, n.field[2]);
  Store(p.ac, n.field[3]);
  Store(p.dc, n.field[4]);
  Store(p.fan, n.field[5]);
  // Here the fan is judged for any fitted supply, without the exception that the switcher decoder
  // makes for grouped classes.
  if (Same(n.field[2], "OK") && (!Same(n.field[3], "OK") || !Same(n.field[4], "OK") || !Same(n.field[5], "OK")))
    Error(&p.status_time, n.field[0], " PSU Status : id=%s, exist=%s, ac=%s, dc=%s, fan=%s", n.field[1],
          n.field[2], n.field[3], n.field[4], n.field[5]);
  return true;
}

// Brings PsuHours into the Decoder form; the label only tells switcher and DME lines apart in the
// log.
bool SwrPsuHours(int32_t unit, const Notice& n, int32_t) { return PsuHours(unit, n, "PSU Hours"); }
bool DmePsuHours(int32_t unit, const Notice& n, int32_t) { return PsuHours(unit, n, "DME PSU Hours"); }

// A category of notices: its exact name, its field counts (a bit per count) and its decoder.
using Decoder = bool (*)(int32_t unit, const Notice& n, int32_t model);
struct Category {
  const char* name;
  // Bit n allows n fields, counting the unit name in field 0. Decoders index their fields without
  // checking, so this mask is what guarantees that the fields exist.
  uint32_t counts;
  Decoder decode;
};
// Fields(4) | Fields(5) | Fields(7) is 16 + 32 + 128, or 176. The shift requires n below 32.
constexpr uint32_t Fields(int32_t n) { return 1u << n; }

const Category kSwrCategories[] = {
    {"Circuit Board ID", Fields(4), SwrBoardId},
    {"Fan Speed", Fields(4), SwrFanSpeed},
    {"Circuit Board Temperature", Fields(4), SwrBoardTemp},
    {"PSU Operation Hours", Fields(4), SwrPsuHours},
    {"Fan Operation Hours", Fields(4), SwrFanHours},
    {"Circuit Board Function", Fields(3), SwrBoardFunc},
    {"PSU Status", Fields(6), SwrPsuStatus},
    {"PSU Temperature Status", Fields(4), SwrPsuTemp},
    {nullptr, 0, nullptr},
};
// Names are compared exactly, capitals included: "FAN Operation Hours" here is not the "Fan
// Operation Hours" of the switchers. The entry with a null name ends the search.
const Category kDmeCategories[] = {
    {"Utility Status", Fields(4), DmeUtility},
    {"Board Temperature", Fields(4), DmeBoardTemp},
    {"PSU Operation Hours", Fields(4), DmePsuHours},
    {"FAN Operation Hours", Fields(4), DmeFanHours},
    {"Board Func Tally", Fields(4) | Fields(5) | Fields(7), DmeBoardTally},
    {nullptr, 0, nullptr},
};
// "PSU Operation Hours", "FAN Operation Hours", "Reference Status" and "Board Status" of the panel
// are not kept.
const Category kPnlCategories[] = {
    {"Fan Speed", Fields(4), PnlFanSpeed},
    {"Board Temperature", Fields(4), PnlBoardTemp},
    {"Circuit Board Function", Fields(3), PnlBoardFunc},
    {"PSU Status", Fields(6), PnlPsuStatus},
    {nullptr, 0, nullptr},
};

// The category of that name and the value split into one of its field counts; null when either fails.
const Category* Categorize(const Category* table, const char* category, const char* value, Notice* n) {
  for (const Category* c = table; c->name; ++c) {
    if (!Same(category, c->name)) continue;
    // Splitting stops at the largest count allowed, so extra commas remain in the last field and
    // do not fail the notice. Too few fields do fail it.
    int32_t most = 0;
    for (int32_t k = 1; k < kMaxFields; ++k)
      if (c->counts & Fields(k)) most = k;
    const int32_t count = Notice_Split(value, most, n);
    // A tally notice of six fields splits into 6, whose bit is not set, and is dropped although 5
    // and 7 are accepted. The bound of 32 keeps the shift valid.
    return count > 0 && count < 32 && (c->counts & Fields(count)) ? c : nullptr;
  }
  return nullptr;
}

// Decodes an accepted notice; every notice that passes its checks marks the tables changed.
void Decode(const Category* c, int32_t unit, const Notice& n, int32_t model) {
  // A decoder returns false when it refuses the notice, and then no redraw is requested.
  if (c->decode(unit, n, model)) MaintDataChanged = 1;
}

}  // namespace

int32_t Maint_UnitOfName(const char* name) {
  // The match is exact, and an unknown or null name gives -1, which callers must check before
  // indexing a table.
  for (int32_t u = 0; u < MAINT_UNITS; ++u)
    if (Same(name, kUnitNames[u])) return u;
  return -1;
}
const char* Maint_UnitName(int32_t unit) { return unit >= 0 && unit < MAINT_UNITS ? kUnitNames[unit] : ""; }

int32_t Maint_SwrModelType(int32_t unit, int32_t* type) {
  if (!IsSwitcher(unit) || ActiveSwrCount <= 0) return -1;
  const DeviceRecord* r = ActiveNamed(ActiveSwr, ActiveSwrCount, kUnitNames[unit]);
  if (!r) return -1;
  // Written only on success, so a caller's preset value survives both a unit that is no switcher
  // and one without an active record.
  if (type) *type = r->model_type;
  return r->model_type;
}

int32_t Maint_UnitClass(int32_t unit) {
  if (IsSwitcher(unit)) return SwitcherClass(UnitModel(unit));
  if (IsDme(unit)) {
    // DME1 and DME2 are classed together with SWR1, DME3 and DME4 with SWR2, so a change of
    // switcher model can change the class of its DMEs too.
    const int32_t swr = unit <= MAINT_DME1 + 1 ? MAINT_SWR1 : MAINT_SWR2;
    return DmeClass(UnitModel(unit), UnitModel(swr));
  }
  if (unit == MAINT_PNL) return UnitModel(unit) == 512 ? 8 : 0;
  if (build::FourMe && unit == MAINT_UI) return 13;
  return 0;
}

int32_t Maint_UnitSupported(int32_t unit) {
  const int32_t model = UnitModel(unit);
  // A switcher or DME without a record has model 0 and still counts as supported, while the panel
  // has to be model 512.
  if (IsSwitcher(unit)) return model != 1 && model != 2;
  if (IsDme(unit)) return model != 1;
  if (unit == MAINT_PNL) return model == 512;
  return 0;
}

// An unknown model gives 0, so callers that loop over the count show no fans for it.
int32_t Maint_FanCount(int32_t unit) {
  const int32_t model = UnitModel(unit);
  if (IsSwitcher(unit)) {
    switch (model) {
      case 4: case 16: case 64: return 6;
      case 8: case 32: case 128: case 256: return 2;
      case 512: return 25;
      case 1024: return 20;
      case 2048: return build::FourMe ? 2 : 0;
      default: return 0;
    }
  }
  if (IsDme(unit)) return model == 4 || model == 8 ? 2 : 0;
  if (unit == MAINT_PNL) return model == 512 ? 2 : 0;
  if (build::FourMe && unit == MAINT_UI) return 1;
  return 0;
}

int32_t Maint_FansInRows0And3(int32_t unit) {
  return (IsSwitcher(unit) || unit == MAINT_PNL) && Maint_FanCount(unit) == 2 && Maint_UnitClass(unit) != 12;
}

// Gives -1 through the outputs when there is no pair; the return value is 0 in any case, so
// callers have to test main and partner. Either pointer may be null.
int32_t Maint_PairedUnit(int32_t unit, int32_t* main, int32_t* partner) {
  int32_t m = -1, p = -1;
  if (IsSwitcher(unit)) {
    // 2 and 4 are the unit numbers of DME1 and DME3, the first DME belonging to each switcher.
    const int32_t first = unit == MAINT_SWR1 ? 2 : 4;
    const int32_t cls = Maint_UnitClass(unit);
    m = unit;
    // The first DME of the same class wins over the second. With SWR1 of model 4 and DME1 of model
    // 2 both are class 3, so main is SWR1 and partner is DME1.
    if (cls == Maint_UnitClass(first)) p = first;
    else if (cls == Maint_UnitClass(first + 1)) p = first + 1;
    // A switcher without a partner is no pair, so main is withdrawn as well.
    if (p < 0) m = -1;
  } else if (IsDme(unit)) {
    const int32_t swr = unit <= 3 ? MAINT_SWR1 : MAINT_SWR2;
    // A DME names itself as partner even when its switcher has another class; only main stays -1
    // then.
    p = unit;
    if (Maint_UnitClass(swr) == Maint_UnitClass(unit)) m = swr;
  }
  if (main) *main = m;
  if (partner) *partner = p;
  return 0;
}

int32_t Maint_SlotTable(int32_t unit, const MaintSlotRow** table) {
  const int32_t cls = Maint_UnitClass(unit);
  // Comes before the table lookup because kSlotTables ends at class 9. The caller's pointer is
  // left untouched, so it should be preset to null.
  if (cls > 9) return -1;
  if (table) *table = kSlotTables[cls];
  return cls;
}

int32_t Maint_FanSpeedRow(const char* id, int32_t unit) {
  if (!id) return -1;
  const int32_t cls = Maint_UnitClass(unit);
  if (IsGroupedClass(cls)) {
    // "41".."45" rows 0..4 up to "81".."85" rows 20..24.
    if (std::strlen(id) != 2 || id[0] < '4' || id[0] > '8' || id[1] < '1' || id[1] > '5') return -1;
    // "53" gives (5 - 4) * 5 + 2, which is row 7.
    return (id[0] - '4') * 5 + (id[1] - '1');
  }
  if (cls == 12) return Same(id, "01") ? 0 : Same(id, "11") ? 1 : -1;
  // The position in this list is the row, so "11" is row 3 and "13" is row 5.
  static const char* const kSix[] = {"01", "02", "03", "11", "12", "13"};
  for (int32_t i = 0; i < 6; ++i)
    if (Same(id, kSix[i])) return i;
  return -1;
}

int32_t Maint_FanHoursRow(const char* id, int32_t unit) {
  if (!id) return -1;
  if (IsGroupedClass(Maint_UnitClass(unit))) {
    if (std::strlen(id) != 2 || id[0] != '2' || id[1] < '1' || id[1] > '5') return -1;
    // One hours id stands for a whole group and maps to the group's first row: "23" gives row 10.
    return (id[1] - '1') * 5;
  }
  return Maint_FanSpeedRow(id, unit);
}

int32_t Maint_FanGroupId(const char* id, int32_t unit, int32_t to_display, char* out, int32_t size) {
  if (!out || size <= 0) return -1;
  // Cleared first, so an id that is not found leaves an empty text along with the -1.
  out[0] = '\0';
  if (!IsGroupedClass(Maint_UnitClass(unit))) {
    SafeStrCopy(out, id ? id : "", static_cast<size_t>(size));
    return 0;
  }
  static const char* const kHours[] = {"21", "22", "23", "24", "25"};
  static const char* const kShown[] = {"41", "51", "61", "71", "81"};
  // The two lists correspond by position; to_display turns "23" into "61", and 0 turns it back.
  const char* const* from = to_display ? kHours : kShown;
  const char* const* to = to_display ? kShown : kHours;
  for (int32_t i = 0; i < 5; ++i) {
    if (Same(id, from[i])) {
      SafeStrCopy(out, to[i], static_cast<size_t>(size));
      return 0;
    }
  }
  return -1;
}

int32_t Maint_DmeSlotRow(int32_t unit, int32_t index) {
  if (!IsDme(unit)) return -1;
  const int32_t cls = Maint_UnitClass(unit);
  // Only these classes have slot tables that carry DME codes. The test also keeps the table
  // pointer from being null.
  if (cls != 3 && cls != 4 && cls != 6 && cls != 7 && cls != 9) return -1;
  const MaintSlotRow* table = kSlotTables[cls];
  // Index 2 looks for code 0xFE, which in class 4 is row 0. Index 0x100 would match the slots with
  // code 0, so DmeBoardTemp admits no index above 0xFF.
  for (int32_t i = 0; table[i].slot != -1; ++i)
    if (static_cast<int64_t>(table[i].dme_code) == 0x100 - static_cast<int64_t>(index)) return i;
  return -1;
}

// Error times are cleared with the rows, so the unit's entries on the Latest Error page go too.
// Sensor entries belong to the panel and are reset only with it.
int32_t Maint_ResetUnit(int32_t unit) {
  if (unit >= 0 && unit <= MAINT_DME4) ResetRows(unit, MAINT_FAN_ROWS);
  else if (unit == MAINT_PNL) {
    ResetRows(unit, 6);
    for (MaintSensorEntry& s : MaintSensorTable) s = MaintSensorEntry{};
  }
  return 0;
}

int32_t Maint_ResetBoardTables() {
  for (int32_t u = 0; u < MAINT_UNITS; ++u) ResetRows(u, MAINT_FAN_ROWS);
  for (MaintSensorEntry& s : MaintSensorTable) s = MaintSensorEntry{};
  for (int32_t& t : MaintLastModelType) t = 0;
  MaintSelectedUnit = -1;
  // The tables are emptied without asking for a redraw; a page shows it after the next notice,
  // unit choice or opening.
  MaintDataChanged = 0;
  return 0;
}

int32_t Maint_CheckUnitTypes() {
  struct Kind {
    const DeviceRecord* records;
    int32_t first, last;
  };
  const Kind kinds[] = {{SwrRecords, MAINT_SWR1, MAINT_SWR2}, {DmeRecords, MAINT_DME1, MAINT_DME4},
                        {PnlRecords, MAINT_PNL, MAINT_PNL}};
  for (const Kind& k : kinds) {
    for (int32_t unit = k.first; unit <= k.last; ++unit) {
      const char* head = unit == MAINT_PNL ? "PNL" : kUnitNames[unit];
      for (int32_t i = 0; i < DEVICE_RECORDS; ++i) {
        const DeviceRecord& r = k.records[i];
        // Compares only the length of the unit name, so a record whose name merely begins with it
        // matches as well.
        if (std::strncmp(r.name, head, std::strlen(head)) != 0) continue;
        // Type 0 is passed over, so a record that loses its type for a while and returns with the
        // same one keeps its tables.
        if (r.model_type == 0 || r.model_type == MaintLastModelType[unit]) continue;
        // The first type seen clears nothing, as there is no older model to forget. A change from
        // 4 to 8 wipes the unit, because its rows follow the slots and fans of the old model.
        if (MaintLastModelType[unit] != 0) Maint_ResetUnit(unit);
        MaintLastModelType[unit] = r.model_type;
      }
    }
  }
  return 0;
}

int32_t Maint_SwrStatus(const char* category, const char* value) {
  if (ActiveSwrCount <= 0) return 0;
  // Has to run before decoding, since a reset afterwards would wipe the notice just stored.
  Maint_CheckUnitTypes();
  Notice n;
  const Category* c = Categorize(kSwrCategories, category, value, &n);
  if (!c) return 0;
  // Only the two switcher names are taken; any other would be credited to a unit it is not.
  const int32_t unit = Same(n.field[0], "SWR1") ? MAINT_SWR1 : Same(n.field[0], "SWR2") ? MAINT_SWR2 : -1;
  if (unit < 0) {
    Log(kLogLevel, kLogCategory, "SWR Self Diagnosis Notice@%s: unit [%s] is no switcher, ignored", category,
        n.field[0]);
    return 0;
  }
  // The model is passed along because board id and fan speed notices are judged differently by
  // model.
  Decode(c, unit, n, ActiveModel(ActiveSwr, ActiveSwrCount, n.field[0]));
  return 0;
}

int32_t Maint_DmeStatus(const char* category, const char* value) {
  if (ActiveDmeCount <= 0) return 0;
  Maint_CheckUnitTypes();
  Notice n;
  const Category* c = Categorize(kDmeCategories, category, value, &n);
  if (!c) return 0;
  const int32_t unit = Maint_UnitOfName(n.field[0]);
  // Also catches the -1 of an unknown name, so the decoder gets a valid table index.
  if (!IsDme(unit)) return 0;
  // The model is passed as 0, as no DME decoder uses it.
  Decode(c, unit, n, 0);
  return 0;
}

int32_t Maint_PnlStatus(const char* category, const char* value) {
  Maint_CheckUnitTypes();
  // Notices are taken only from a model 512 panel, the one that Maint_UnitClass gives class 8.
  if (PnlModelType != 512) return 0;
  Notice n;
  const Category* c = Categorize(kPnlCategories, category, value, &n);
  // Panel notices carry "SCU" in the name field rather than a unit name, so the unit is fixed as
  // MAINT_PNL below.
  if (!c || !Same(n.field[0], "SCU")) return 0;
  Decode(c, MAINT_PNL, n, 0);
  return 0;
}
