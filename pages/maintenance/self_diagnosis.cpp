// The self-diagnosis engine: the diagnosis slots of every unit filled from the units' notices,
// the error log of their changes, the error count and indicator, and the refresh.
#include <cstdarg>
#include <cstdio>
#include <cstring>
#include <initializer_list>
#include <ctime>

#if SW_ME_COUNT == 4
#include "build4/ui_unit4.h"
#endif
#include "components/frame.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/clock.h"
#include "core/text.h"
#include "pages/maintenance/diagnosis.h"
#include "pages/maintenance/self_diagnosis.h"

int32_t SelfDiag_ErrorCount = 0;
int32_t SelfDiag_IndicatorOn = 0;

namespace {

constexpr uint32_t kErrorsNowPage = 0x74110000;
constexpr uint32_t kErrorLogPage = 0x74120000;
constexpr int32_t kMaxFields = 7;
constexpr size_t kWorkSize = 256;

ErrLogRecord g_log[ERRLOG_SIZE];
int32_t g_log_count = 0;

bool Same(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }

// A notice value split at its commas (in a copy of its own).
struct Fields {
  char work[kWorkSize];
  char* f[kMaxFields + 1];
  int32_t n;
};
int32_t Split(const char* value, int32_t most, Fields* out) {
  SafeStrCopy(out->work, value ? value : "", sizeof out->work);
  out->n = Split_Commas(out->work, out->f, most);
  return out->n;
}
uint32_t Hex(const char* text) {
  uint32_t v = 0;
  Num_ReadHex(nullptr, text, 0, 0xFFFFFFFFll, &v);
  return v;
}
bool Decimal(const char* text, int32_t lo, int32_t hi, int32_t* out) {
  return Num_Read(nullptr, text, lo, hi, out);
}

}  // namespace

// ---- the error log

int32_t ErrLog_Add(const DeviceRecord* record, int32_t slot) {
  if (!record || slot < 0 || slot >= DEVICE_DIAG_SLOTS) return -1;
  std::memmove(&g_log[1], &g_log[0], sizeof(ErrLogRecord) * (ERRLOG_SIZE - 1));
  ErrLogRecord& e = g_log[0];
  const DiagEntry& d = record->diag[slot];
  SafeStrCopy(e.time, d.time, sizeof e.time);
  SafeStrCopy(e.unit, record->name, sizeof e.unit);
  SafeStrCopy(e.text, d.text, sizeof e.text);
  if (g_log_count < ERRLOG_SIZE) ++g_log_count;
  return 0;
}

int32_t ErrLog_Delete(int32_t i) {
  if (i < 0 || i >= g_log_count) return -1;
  std::memmove(&g_log[i], &g_log[i + 1], sizeof(ErrLogRecord) * static_cast<size_t>(g_log_count - i - 1));
  --g_log_count;
  return 0;
}

int32_t ErrLog_Count() { return g_log_count; }

ErrLogRecord* ErrLog_Get(int32_t i) { return i >= 0 && i < ERRLOG_SIZE ? &g_log[i] : nullptr; }

int32_t ErrLog_Clear() {
  std::memset(g_log, 0, sizeof g_log);
  g_log_count = 0;
  return 0;
}

// ---- slot changes

DiagChange::DiagChange() : changed(false) {
  std::tm t{};
  time[0] = '\0';
  if (Clock_ToUtc(Clock_WallSeconds(), &t) && t.tm_mon >= 0 && t.tm_mon < 12)
    Text_FormatCut(time, sizeof time, "%3s.%d.%04d %02d:%02d:%02d", MonthAbbrev[t.tm_mon], t.tm_mday,
                   t.tm_year + 1900, t.tm_hour, t.tm_min, t.tm_sec);
}

bool DiagChange::Status(DeviceRecord* r, int32_t slot, uint32_t status) {
  if (!r || slot < 0 || slot >= DEVICE_DIAG_SLOTS) return false;
  DiagEntry& d = r->diag[slot];
  if (d.status == status) return false;
  d.status = status;
  changed = true;
  return true;
}

void DiagChange::Logged(DeviceRecord* r, int32_t slot, uint32_t status, const char* text) {
  if (!Status(r, slot, status)) return;
  DiagEntry& d = r->diag[slot];
  SafeStrCopy(d.time, time, sizeof d.time);
  SafeStrCopy(d.text, text ? text : "", sizeof d.text);
  ErrLog_Add(r, slot);
}

void DiagChange::Apply(DeviceRecord* r, int32_t slot, uint32_t status, const char* error, const char* ok) {
  if (status == 2) Status(r, slot, status);
  else Logged(r, slot, status, status >= 128 ? error : ok);
}

void DiagChange::Value(DeviceRecord* r, int32_t slot, uint32_t value) {
  if (r && slot >= 0 && slot < DEVICE_DIAG_SLOTS) r->diag[slot].value = static_cast<int32_t>(value);
}

void DiagChange::Finish() {
  if (!changed) return;
  SelfDiag_CountErrors();
  DispatchMessage(LMSG_DIAGCHANGE, 0, 0, 0, 0);
}

namespace {

// A formatted text of a slot change ("%s AC Error" with the supply's name ...).
struct Text {
  char s[DIAG_TEXT_SIZE];
  Text(const char* format, ...) __attribute__((format(printf, 2, 3)));
};
Text::Text(const char* format, ...) {
  va_list args;
  va_start(args, format);
  std::vsnprintf(s, sizeof s, format, args);
  va_end(args);
}

// "OK" 1, "NG" 128; -1 for any other word.
int32_t OkNg(const char* word) { return Same(word, "OK") ? 1 : Same(word, "NG") ? 128 : -1; }

DeviceRecord* InUse(DeviceRecord* records, int32_t count, const char* name) {
  for (int32_t i = 0; i < count && i < DEVICE_RECORDS; ++i)
    if (Same(records[i].name, name)) return &records[i];
  return nullptr;
}
[[maybe_unused]] DeviceRecord* ActiveNamed(DeviceRecord* const* active, int32_t count, const char* name) {
  for (int32_t i = 0; i < count && i < DEVICE_RECORDS; ++i)
    if (active[i] && Same(active[i]->name, name)) return active[i];
  return nullptr;
}

// ---- switcher tables

struct FanRow {
  const char* name;
  uint32_t id;
  int32_t stop, speed, hours;
};
const FanRow kSwrFans[] = {
    {"FAN-RF1", 0x21, 0, -1, -1},  {"FAN-RF2", 0x22, 1, -1, -1},  {"FAN-RF3", 0x23, 2, -1, -1},
    {"FAN-RB1", 0x31, 3, -1, -1},  {"FAN-RB2", 0x32, 4, -1, -1},  {"FAN-RB3", 0x33, 5, -1, -1},
    {"FAN-R1", 0x11, 6, 43, 69},   {"FAN-R2", 0x12, 7, 44, 70},   {"FAN-R3", 0x13, 8, 45, 71},
    {"FAN-R4", 0x14, 9, -1, -1},   {"FAN-R5", 0x15, 10, -1, -1},  {"FAN-R6", 0x16, 11, -1, -1},
    {"FAN-L1", 0x01, 12, 46, 72},  {"FAN-L2", 0x02, 13, 47, 73},  {"FAN-L3", 0x03, 14, 48, 74},
    {"FAN-L4", 0x04, 15, -1, -1},  {"FAN-L5", 0x05, 16, -1, -1},  {"FAN-L6", 0x06, 17, -1, -1},
    {nullptr, 0, -1, -1, -1},
};
const FanRow kSwrGroupFans[] = {
    {"FAN-A", 0x41, 18, -1, -1},  {"FAN-A2", 0x42, 19, 49, -1}, {"FAN-A3", 0x43, 20, 50, -1},
    {"FAN-A4", 0x44, 21, 51, -1}, {"FAN-A5", 0x45, 22, 52, -1}, {"FAN-B", 0x51, 23, -1, -1},
    {"FAN-B2", 0x52, 24, 53, -1}, {"FAN-B3", 0x53, 25, 54, -1}, {"FAN-B4", 0x54, 26, 55, -1},
    {"FAN-B5", 0x55, 27, 56, -1}, {"FAN-C", 0x61, 28, -1, -1},  {"FAN-C2", 0x62, 29, 57, -1},
    {"FAN-C3", 0x63, 30, 58, -1}, {"FAN-C4", 0x64, 31, 59, -1}, {"FAN-C5", 0x65, 32, 60, -1},
    {"FAN-D", 0x71, 33, -1, -1},  {"FAN-D2", 0x72, 34, 61, -1}, {"FAN-D3", 0x73, 35, 62, -1},
    {"FAN-D4", 0x74, 36, 63, -1}, {"FAN-D5", 0x75, 37, 64, -1}, {"FAN-E", 0x81, 38, -1, -1},
    {"FAN-E2", 0x82, 39, 65, -1}, {"FAN-E3", 0x83, 40, 66, -1}, {"FAN-E4", 0x84, 41, 67, -1},
    {"FAN-E5", 0x85, 42, 68, -1}, {nullptr, 0, -1, -1, -1},
};
const FanRow kSwrGroupHours[] = {
    {"FAN-A", 0x21, 18, -1, 75}, {"FAN-B", 0x22, 23, -1, 76}, {"FAN-C", 0x23, 28, -1, 77},
    {"FAN-D", 0x24, 33, -1, 78}, {"FAN-E", 0x25, 38, -1, 79}, {nullptr, 0, -1, -1, -1},
};
// swmenu4's compact switchers (model type 2048): one fan each side, the same rows for the hours.
const FanRow kSwrCompactFans[] = {
    {"FAN-L", 0x01, 12, 46, 72}, {"FAN-R", 0x11, 6, 43, 69}, {nullptr, 0, -1, -1, -1},
};
const FanRow* FindFan(const FanRow* table, const char* id_text) {
  uint32_t id = 0;
  if (!Num_ReadHex(nullptr, id_text, 0, 0xFF, &id)) return nullptr;
  for (const FanRow* r = table; r->name; ++r)
    if (r->id == id) return r;
  return nullptr;
}

// A supply's slots: exist, fan, AC, DC, temperature (-1 none), operation hours.
struct PsuRow {
  const char* name;
  int32_t number;
  int32_t exist, fan, ac, dc, temp, hours;
};
const PsuRow kSwrPsus[] = {
    {"PowerA", 1, 80, 81, 82, 83, 84, 85},
    {"PowerB", 2, 86, 87, 88, 89, 90, 91},
    {"PowerC", 3, 92, 93, 94, 95, 96, 97},
    {"PowerD", 4, 98, 99, 100, 101, 102, 103},
    {nullptr, 0, -1, -1, -1, -1, -1, -1},
};
const PsuRow* FindPsu(const PsuRow* table, const char* number_text) {
  int32_t n = 0;
  if (!Decimal(number_text, 1, 9, &n)) return nullptr;
  for (const PsuRow* r = table; r->name; ++r)
    if (r->number == n) return r;
  return nullptr;
}

bool GroupedModel(int32_t m) { return m == 512 || m == 1024 || (build::FourMe && m == 2048); }
bool SpeedModel(int32_t m) { return m == 64 || m == 128 || GroupedModel(m); }
const FanRow* SwrFanTable(int32_t m, bool hours) {
  if (build::FourMe && m == 2048) return kSwrCompactFans;
  if (GroupedModel(m)) return hours ? kSwrGroupHours : kSwrGroupFans;
  return kSwrFans;
}
const char* HoursOver(int32_t m) { return GroupedModel(m) ? "%s Operation Hours over 40000h" : "%s Operation Hours over 30000h"; }
constexpr int32_t kSwrChecksumSlot = build::FourMe ? 208 : 205;
const char* const kMemoryNames[4] = {"(Setup,Init Status)", "(Key Memory)", "(V Proc Memory)", "(Snapshot, Key Frame)"};

// Reference exist, status and lock of a unit at base .. base + 2.
void Reference(DiagChange& c, DeviceRecord* r, int32_t base, const Fields& v) {
  static const char* const kError[3] = {"No Reference", "Reference Error", "Reference Unlocked"};
  static const char* const kOk[3] = {"Reference Exist", "Reference OK", "Reference Locked"};
  for (int32_t i = 0; i < 3; ++i) {
    const int32_t s = OkNg(v.f[i + 1]);
    if (s < 0) return;
    c.Apply(r, base + i, static_cast<uint32_t>(s), kError[i], kOk[i]);
  }
  c.ok = true;
}
void Fuse(DiagChange& c, DeviceRecord* r, int32_t slot, const Fields& v) {
  const int32_t s = OkNg(v.f[1]);
  if (s < 0) return;
  c.Apply(r, slot, static_cast<uint32_t>(s), "Fuse Error", "Fuse OK");
  c.ok = true;
}

// PSU Status of a switcher or the panel: exist, then AC, DC and fan. always_logged: the panel's
// AC, DC and fan lines are logged with the OK text for every status but an error.
void PsuStatus(DiagChange& c, DeviceRecord* r, const PsuRow* p, const Fields& v, bool fan_absent, bool always_logged) {
  const int32_t exist = Same(v.f[2], "OK") ? 1 : Same(v.f[2], "NG") ? 2 : -1;
  if (exist < 0) return;
  c.Apply(r, p->exist, static_cast<uint32_t>(exist), "--", Text("%s Exist", p->name).s);
  const struct {
    int32_t slot;
    const char* word;
    const char* what;
  } parts[] = {{p->ac, v.f[3], "AC"}, {p->dc, v.f[4], "DC"}, {p->fan, v.f[5], "FAN"}};
  for (const auto& part : parts) {
    int32_t s = exist == 2 || (part.slot == p->fan && fan_absent) ? 2 : OkNg(part.word);
    if (s < 0) return;
    const Text error("%s %s Error", p->name, part.what), ok("%s %s OK", p->name, part.what);
    if (always_logged) c.Logged(r, part.slot, static_cast<uint32_t>(s), s >= 128 ? error.s : ok.s);
    else c.Apply(r, part.slot, static_cast<uint32_t>(s), error.s, ok.s);
  }
  c.ok = true;
}

// A fan speed word: stop status and speed status; false for another word.
bool FanStates(const char* word, uint32_t* stop, uint32_t* speed) {
  if (Same(word, "OK")) *stop = 1, *speed = 1;
  else if (Same(word, "NG(Min)")) *stop = 128, *speed = 129;
  else if (Same(word, "NG(Max)")) *stop = 128, *speed = 130;
  else return false;
  return true;
}
void SpeedSlot(DiagChange& c, DeviceRecord* r, int32_t slot, uint32_t speed, const char* name) {
  c.Apply(r, slot, speed, speed == 130 ? Text("%s Control Function Error", name).s : Text("%s Speed Error", name).s,
          Text("%s Speed OK", name).s);
}

void SwrNotice(DiagChange& c, DeviceRecord* r, const char* category, const Fields& v) {
  const int32_t m = r->model_type;
  if (Same(category, "Fan Speed") && v.n == 4) {
    const FanRow* fan = FindFan(SwrFanTable(m, false), v.f[1]);
    uint32_t stop = 0, speed = 0;
    if (!fan || !FanStates(v.f[2], &stop, &speed)) return;
    if (SpeedModel(m)) {
      if (fan->speed < 0) return;
      SpeedSlot(c, r, fan->speed, speed, fan->name);
      c.Value(r, fan->speed, Hex(v.f[3]));
    } else {
      if (fan->stop < 0) return;
      c.Apply(r, fan->stop, stop, Text("%s Stop Error", fan->name).s, Text("%s OK", fan->name).s);
    }
  } else if (Same(category, "Fan Operation Hours") && v.n == 4) {
    const FanRow* fan = FindFan(SwrFanTable(m, true), v.f[1]);
    const int32_t s = OkNg(v.f[2]);
    if (!fan || fan->hours < 0 || s < 0) return;
    c.Apply(r, fan->hours, static_cast<uint32_t>(s), Text(HoursOver(m), fan->name).s,
            Text("%s Operation Hours OK", fan->name).s);
    c.Value(r, fan->hours, Hex(v.f[3]));
  } else if (Same(category, "PSU Status") && v.n == 6) {
    const PsuRow* p = FindPsu(kSwrPsus, v.f[1]);
    if (!p) return;
    PsuStatus(c, r, p, v, m == 512 || m == 1024, false);
    return;
  } else if (Same(category, "PSU Temperature Status") && v.n == 4) {
    const PsuRow* p = FindPsu(kSwrPsus, v.f[1]);
    if (!p) return;
    int32_t s = Same(v.f[2], "NG") ? 2 : Same(v.f[2], "OK") ? OkNg(v.f[3]) : -1;
    if (s < 0) return;
    c.Apply(r, p->temp, static_cast<uint32_t>(s), Text("%s Temp Error", p->name).s, Text("%s Temp OK", p->name).s);
  } else if (Same(category, "PSU Operation Hours") && v.n == 4) {
    const PsuRow* p = FindPsu(kSwrPsus, v.f[1]);
    if (!p) return;
    int32_t s = Same(v.f[2], "EMPTY(OK)") || Same(v.f[2], "EMPTY(NG)") ? 1 : OkNg(v.f[2]);
    if (s < 0) return;
    c.Apply(r, p->hours, static_cast<uint32_t>(s), Text(HoursOver(m), p->name).s,
            Text("%s Operation Hours OK", p->name).s);
    c.Value(r, p->hours, Hex(v.f[3]));
  } else if (Same(category, "Reference Status") && v.n == 4) {
    Reference(c, r, 104, v);
    return;
  } else if (Same(category, "Board Status") && v.n == 2) {
    Fuse(c, r, 107, v);
    return;
  } else if (Same(category, "Circuit Board ID") && v.n == 4) {
    int32_t n = 0;
    if (!Decimal(v.f[1], 0, 17, &n)) return;
    const int32_t s = Same(v.f[2], "EMPTY") ? 2 : OkNg(v.f[2]);
    if (s < 0) return;
    // An empty slot is logged with the OK text too.
    c.Logged(r, 108 + n, static_cast<uint32_t>(s), s >= 128 ? Text("Slot %d Board Error", n + 1).s
                                                            : Text("Slot %d Board OK", n + 1).s);
    c.Value(r, 108 + n, Hex(v.f[3]));
  } else if (Same(category, "Circuit Board Function") && v.n == 3) {
    int32_t n = 0;
    if (!Decimal(v.f[1], 0, 17, &n)) return;
    const uint32_t flags = Hex(v.f[2]);
    auto bit = [&](uint32_t mask, int32_t slot, const char* what) {
      c.Apply(r, slot, flags & mask ? 128u : 1u, Text("Slot %d %s Error", n + 1, what).s,
              Text("Slot %d %s OK", n + 1, what).s);
    };
    c.Apply(r, 126 + n, flags & 1u ? 128u : 1u, Text("Slot %d FPGA Config Error", n + 1).s,
            Text("Slot %d FPGA Config OK", n + 1).s);
    c.Apply(r, 144 + n, flags & 2u ? 128u : 1u, Text("Slot %d Board No Response", n + 1).s,
            Text("Slot %d Board Response OK", n + 1).s);
    if (m == 128 && n == 2) bit(0x8000, 164, "FAN-Z1");
    // Firmware bits 15, 14, 13, 12 of a board: Firmware-1 .. Firmware-<count> from slot first.
    auto firmware = [&](int32_t first, int32_t count) {
      static const char* const kWhat[4] = {"Firmware-1 Config", "Firmware-2 Config", "Firmware-3 Config",
                                           "Firmware-4 Config"};
      for (int32_t k = 0; k < count; ++k) bit(0x8000u >> k, first + k, kWhat[k]);
    };
    // swmenu4 keeps 198..205 for its compact switchers' two boards and moves the others behind them.
    if (m == 256 && n == 0) firmware(198, 1);
    if (m == 256 && n == 2) firmware(build::FourMe ? 202 : 199, 4);
    if ((m == 512 && n == 12) || (m == 1024 && n == 10)) firmware(build::FourMe ? 206 : 203, 2);
    if (build::FourMe && m == 2048 && n == 0) firmware(198, 4);
    if (build::FourMe && m == 2048 && n == 1) firmware(202, 4);
  } else if (Same(category, "Circuit Board Temperature") && v.n == 4) {
    int32_t n = 0;
    if (!Decimal(v.f[1], 0, 17, &n)) return;
    const int32_t s = OkNg(v.f[2]);
    if (s < 0) return;
    const bool numbered = m == 64 || m == 128 || GroupedModel(m);
    c.Apply(r, 180 + n, static_cast<uint32_t>(s),
            numbered ? Text("Slot %d Temperature Error", n + 1).s : "Temperature Error",
            numbered ? Text("Slot %d Temperature OK", n + 1).s : "Temperature OK");
    c.Value(r, 180 + n, Hex(v.f[3]));
  } else if (Same(category, "CheckSum Status") && v.n == 3) {
    int32_t n = 0;
    if (!Decimal(v.f[1], 0, 3, &n)) return;
    const int32_t s = OkNg(v.f[2]);
    if (s < 0) return;
    c.Apply(r, kSwrChecksumSlot + n, static_cast<uint32_t>(s), Text("Memory CheckSum Error %s", kMemoryNames[n]).s,
            Text("Memory CheckSum OK %s", kMemoryNames[n]).s);
  } else {
    return;
  }
  c.ok = true;
}

// ---- DME tables

struct UtilityRow {
  const char* error;
  const char* ok;
  int32_t slot;
  uint32_t fan, power, reference;
};
const UtilityRow kDmeUtility[] = {
    {"FAN-R1 Stop Error", "FAN-R1 OK", 0, 0x01, 0, 0},   {"FAN-L1 Stop Error", "FAN-L1 OK", 2, 0x02, 0, 0},
    {"--", "PowerA Exist", 6, 0, 0x01, 0},               {"PowerA FAN Error", "PowerA FAN OK", 7, 0, 0x02, 0},
    {"PowerA AC Error", "PowerA AC OK", 8, 0, 0x04, 0},  {"PowerA DC Error", "PowerA DC OK", 9, 0, 0x08, 0},
    {"--", "PowerB Exist", 11, 0, 0x10, 0},              {"PowerB FAN Error", "PowerB FAN OK", 12, 0, 0x20, 0},
    {"PowerB AC Error", "PowerB AC OK", 13, 0, 0x40, 0}, {"PowerB DC Error", "PowerB DC OK", 14, 0, 0x80, 0},
    {"Fuse Error", "Fuse OK", 27, 0, 0, 0x01},           {"No Reference", "Reference Exist", 24, 0, 0, 0x02},
    {"Reference Error", "Reference OK", 25, 0, 0, 0x04}, {"Reference Unlocked", "Reference Locked", 26, 0, 0, 0x08},
    {nullptr, nullptr, -1, 0, 0, 0},
};
// The same rows with the names of DME model type 8.
const UtilityRow kDmeUtility8[] = {
    {"FAN-R Stop Error", "FAN-R OK", 0, 0x01, 0, 0},     {"FAN-L Stop Error", "FAN-L OK", 2, 0x02, 0, 0},
    {"--", "Power1 Exist", 6, 0, 0x01, 0},               {"Power1 FAN Error", "Power1 FAN OK", 7, 0, 0x02, 0},
    {"Power1 AC Error", "Power1 AC OK", 8, 0, 0x04, 0},  {"Power1 DC Error", "Power1 DC OK", 9, 0, 0x08, 0},
    {"--", "Power2 Exist", 11, 0, 0x10, 0},              {"Power2 FAN Error", "Power2 FAN OK", 12, 0, 0x20, 0},
    {"Power2 AC Error", "Power2 AC OK", 13, 0, 0x40, 0}, {"Power2 DC Error", "Power2 DC OK", 14, 0, 0x80, 0},
    {"Fuse Error", "Fuse OK", 27, 0, 0, 0x01},           {"No Reference", "Reference Exist", 24, 0, 0, 0x02},
    {"Reference Error", "Reference OK", 25, 0, 0, 0x04}, {"Reference Unlocked", "Reference Locked", 26, 0, 0, 0x08},
    {nullptr, nullptr, -1, 0, 0, 0},
};

struct BoardRow {
  int32_t position, shown_slot, response, temperature;
};
// The DME's board rows by model type (and for type 2 by the system switcher's); count 0 for none.
int32_t DmeBoards(int32_t m, const BoardRow** rows) {
  static const BoardRow k32[] = {{0, 7, 28, 34}, {2, 4, 30, 36}};
  static const BoardRow k2With4[] = {{0, 3, 28, 34}, {2, 2, 30, 36}};
  static const BoardRow k2[] = {{0, 2, 28, 34}, {2, 1, 30, 36}};
  static const BoardRow k4[] = {{0, 8, 28, 34}, {1, 2, 29, 35}, {2, 3, 30, 36},
                                {3, 4, 31, 37}, {4, 5, 32, 38}, {5, 6, 33, 39}};
  static const BoardRow k8[] = {{0, 4, 28, 34}, {1, 1, 29, 35}, {2, 2, 30, 36}, {3, 3, 31, 37}};
  switch (m) {
    case 32: *rows = k32; return 2;
    case 2: *rows = SwrModelType == 4 ? k2With4 : k2; return 2;
    case 4: *rows = k4; return 6;
    case 8: *rows = k8; return 4;
    default: *rows = nullptr; return 0;
  }
}

// The DME's two supplies have operation-hours slots of their own beyond the reported slots.
const PsuRow kDmePsus[] = {
    {"PowerA", 1, 6, 7, 8, 9, 10, DIAG_DME_POWERA_HOURS},
    {"PowerB", 2, 11, 12, 13, 14, 15, DIAG_DME_POWERB_HOURS},
    {nullptr, 0, -1, -1, -1, -1, -1, -1},
};
const PsuRow kDmePsus8[] = {
    {"Power1", 1, 6, 7, 8, 9, 10, DIAG_DME_POWERA_HOURS},
    {"Power2", 2, 11, 12, 13, 14, 15, DIAG_DME_POWERB_HOURS},
    {nullptr, 0, -1, -1, -1, -1, -1, -1},
};
const FanRow kDmeFans[] = {{"FAN-L1", 0x01, 2, -1, 5}, {"FAN-R1", 0x11, 0, -1, 4}, {nullptr, 0, -1, -1, -1}};
const FanRow kDmeFans8[] = {{"FAN-L", 0x01, 2, -1, 5}, {"FAN-R", 0x11, 0, -1, 4}, {nullptr, 0, -1, -1, -1}};

bool DmeIgnored(int32_t m) { return m == 64 || (build::FourMe && m == 128); }

void DmeNotice(DiagChange& c, DeviceRecord* r, const char* category, const Fields& v) {
  const int32_t m = r->model_type;
  if (Same(category, "Utility Status") && v.n == 4) {
    const uint32_t fans = Hex(v.f[1]), power = Hex(v.f[2]), reference = Hex(v.f[3]);
    for (const UtilityRow* u = m == 8 ? kDmeUtility8 : kDmeUtility; u->error; ++u) {
      uint32_t s = 1;
      if (u->fan && (fans & u->fan)) s = 128;
      if (u->power) {
        const uint32_t absent = u->power < 0x10 ? 0x01u : 0x10u;
        if (power & absent) s = 2;
        else if (power & u->power) s = 128;
      }
      if (u->reference && (reference & u->reference)) s = 128;
      c.Apply(r, u->slot, s, u->error, u->ok);
    }
  } else if (Same(category, "Board Func Tally")) {
    const int32_t wanted = m == 32 || m == 2 ? 4 : m == 4 ? 7 : m == 8 ? 5 : 0;
    const BoardRow* rows = nullptr;
    const int32_t count = DmeBoards(m, &rows);
    if (wanted == 0 || v.n != wanted) return;
    for (int32_t i = 0; i < count; ++i) {
      const int32_t field = (m == 2 || m == 32) && i == 1 ? 3 : i + 1;  // the third field is not a row there
      const int32_t s = OkNg(v.f[field]);
      if (s < 0) continue;
      c.Apply(r, rows[i].response, static_cast<uint32_t>(s), Text("Slot %d Board No Response", rows[i].shown_slot).s,
              Text("Slot %d Board Response OK", rows[i].shown_slot).s);
    }
  } else if (Same(category, "Board Temperature") && v.n == 4) {
    int32_t position = -1;
    const BoardRow* rows = nullptr;
    const int32_t count = DmeBoards(m, &rows);
    if (!Decimal(v.f[1], 0, 255, &position)) return;
    const BoardRow* row = nullptr;
    for (int32_t i = 0; i < count; ++i)
      if (rows[i].position == position) row = &rows[i];
    const int32_t s = OkNg(v.f[2]);
    if (!row || s < 0) return;
    c.Apply(r, row->temperature, static_cast<uint32_t>(s), "Temperature Error", "Temperature OK");
    c.Value(r, row->temperature, Hex(v.f[3]));
  } else if (Same(category, "PSU Operation Hours") && v.n == 4) {
    const PsuRow* p = FindPsu(m == 8 ? kDmePsus8 : kDmePsus, v.f[1]);
    const int32_t s = OkNg(v.f[2]);
    if (!p || s < 0) return;
    c.Apply(r, p->hours, static_cast<uint32_t>(s), Text("%s Operation Hours over 30000h", p->name).s,
            Text("%s Operation Hours OK", p->name).s);
    c.Value(r, p->hours, Hex(v.f[3]));
  } else if (Same(category, "FAN Operation Hours") && v.n == 4) {
    const FanRow* fan = FindFan(m == 8 ? kDmeFans8 : kDmeFans, v.f[1]);
    const int32_t s = OkNg(v.f[2]);
    if (!fan || s < 0) return;
    c.Apply(r, fan->hours, static_cast<uint32_t>(s), Text("%s Operation Hours over 30000h", fan->name).s,
            Text("%s Operation Hours OK", fan->name).s);
    c.Value(r, fan->hours, Hex(v.f[3]));
  } else {
    return;
  }
  c.ok = true;
}

// ---- panel tables

const FanRow kPnlFans[] = {{"FAN-A", 0x01, 1, -1, -1}, {"FAN-B", 0x11, 2, -1, -1}, {nullptr, 0, -1, -1, -1}};
const FanRow kPnlFans512[] = {{"FAN", 0x01, 1, 16, 18}, {"FAN-2", 0x11, 2, 17, 19}, {nullptr, 0, -1, -1, -1}};
// The supplies' operation hours have slots of their own beyond the reported slots.
const PsuRow kPnlPsus[] = {
    {"PowerA", 1, 3, 4, 5, 6, -1, DIAG_PNL_POWERA_HOURS},
    {"PowerB", 2, 7, 8, 9, 10, -1, DIAG_PNL_POWERB_HOURS},
    {nullptr, 0, -1, -1, -1, -1, -1, -1},
};
const PsuRow kPnlPsus512[] = {
    {"PowerA", 1, 3, 4, 5, 6, 20, DIAG_PNL_POWERA_HOURS},
    {"PowerB", 2, 7, 8, 9, 10, 21, DIAG_PNL_POWERB_HOURS},
    {nullptr, 0, -1, -1, -1, -1, -1, -1},
};
const char* const kSensorNames[4] = {"FRONT", "REAR", "FPGA#1", "FPGA#2"};

DeviceRecord* FirstPanel() { return ActivePnlCount > 0 ? ActivePnl[0] : nullptr; }

// The record a panel notice names: "SCU" the first active panel (not in swmenu4), "DCU1"/"DCU2".
DeviceRecord* PanelUnit(const char* name) {
  if (!build::FourMe && Same(name, "SCU")) return FirstPanel();
  if (Same(name, "DCU1")) return &DcuRecords[0];
  if (Same(name, "DCU2")) return &DcuRecords[1];
  return nullptr;
}

// A panel fan notice of a panel not of model 512: the stop slot of the named unit.
void PanelFanStop(DiagChange& c, DeviceRecord* r, const Fields& v) {
  const FanRow* fan = FindFan(kPnlFans, v.f[1]);
  uint32_t stop = 0, speed = 0;
  if (!fan || !FanStates(v.f[2], &stop, &speed)) return;
  c.Apply(r, fan->stop, stop, Text("%s Stop Error", fan->name).s, Text("%s OK", fan->name).s);
  c.ok = true;
}

void PnlNotice(DiagChange& c, DeviceRecord* r, const char* category, const Fields& v) {
  DeviceRecord* p = FirstPanel();
  const int32_t m = r->model_type;
  const int32_t mp = p ? p->model_type : 0;
  if (Same(category, "Fan Speed") && v.n == 4) {
    if (m != 512) return PanelFanStop(c, r, v);
    const FanRow* fan = FindFan(kPnlFans512, v.f[1]);
    uint32_t stop = 0, speed = 0;
    if (!p || !fan || !FanStates(v.f[2], &stop, &speed)) return;
    SpeedSlot(c, p, fan->speed, speed, fan->name);
    c.Value(p, fan->speed, Hex(v.f[3]));
  } else if (Same(category, "Board Temperature") && v.n == 4) {
    int32_t n = 0;
    const int32_t s = OkNg(v.f[2]);
    if (!p || !Decimal(v.f[1], 0, 1, &n) || s < 0) return;
    c.Apply(p, 22 + n, static_cast<uint32_t>(s), Text("%s Temperature Error", kSensorNames[n]).s,
            Text("%s Temperature OK", kSensorNames[n]).s);
    c.Value(p, 22 + n, Hex(v.f[3]));
  } else if (Same(category, "FAN Operation Hours") && v.n == 4) {
    if (m != 512) PanelFanStop(c, r, v);
    return;
  } else if (Same(category, "Circuit Board Function") && v.n == 3) {
    int32_t slot = -1;
    if (!p || !Decimal(v.f[1], 0, 0, &slot)) return;
    c.Apply(p, 15, Hex(v.f[2]) ? 128u : 1u, "Slot 1 Board Error", "Slot 1 Board OK");
  } else if (Same(category, "PSU Status") && v.n == 6) {
    const PsuRow* psu = FindPsu(mp == 512 ? kPnlPsus512 : kPnlPsus, v.f[1]);
    if (psu) PsuStatus(c, r, psu, v, false, true);
    return;
  } else if (Same(category, "PSU Operation Hours") && v.n == 4) {
    const PsuRow* psu = FindPsu(kPnlPsus, v.f[1]);
    const int32_t s = OkNg(v.f[2]);
    if (mp == 512 || !p || !psu || s < 0) return;
    c.Apply(p, psu->hours, static_cast<uint32_t>(s), Text("%s Operation Hours over 30000h", psu->name).s,
            Text("%s Operation Hours OK", psu->name).s);
    c.Value(p, psu->hours, Hex(v.f[3]));
  } else if (Same(category, "Reference Status") && v.n == 4) {
    Reference(c, r, 11, v);
    return;
  } else if (Same(category, "Board Status") && v.n == 2) {
    Fuse(c, r, 14, v);
    return;
  } else {
    return;
  }
  c.ok = true;
}

void ClearSlots(DeviceRecord* r, int32_t count) {
  if (!r) return;
  for (int32_t i = 0; i < count && i < DEVICE_DIAG_SLOTS; ++i) r->diag[i] = DiagEntry{};
}
int32_t CountIn(const DeviceRecord* r, int32_t count) {
  int32_t n = 0;
  if (!r) return 0;
  for (int32_t i = 0; i < count && i < DEVICE_DIAG_SLOTS; ++i) n += r->diag[i].status >= 128;
  return n;
}

}  // namespace

// A notice that stops on a word it does not know keeps the slots it changed before that word, as
// the unit reported them, but neither recounts nor has the pages refilled: the unit's next notice
// that changes a slot does both.
int32_t SelfDiag_OnSwrNotice(const char* category, const char* value) {
  Fields v;
  if (Split(value, 6, &v) == 0) return 0;
  // swmenu4 takes the notices of the switchers the panel works with (the active ones) only: those
  // are the ones its error count sees, so no other switcher's change reaches the error log.
  DeviceRecord* r = build::FourMe ? ActiveNamed(ActiveSwr, ActiveSwrCount, v.f[0])
                                  : InUse(SwrRecords, SwrRecordCount, v.f[0]);
  if (!r) return 0;
  DiagChange c;
  SwrNotice(c, r, category, v);
  if (c.ok) c.Finish();
  return 0;
}

int32_t SelfDiag_OnDmeNotice(const char* category, const char* value) {
  Fields v;
  if (Split(value, 7, &v) == 0) return 0;
  DeviceRecord* r = InUse(DmeRecords, DmeRecordCount, v.f[0]);
  if (!r || DmeIgnored(r->model_type)) return 0;
  DiagChange c;
  DmeNotice(c, r, category, v);
  if (c.ok) c.Finish();
  return 0;
}

int32_t SelfDiag_OnPnlNotice(const char* category, const char* value) {
  Fields v;
  if (Split(value, 6, &v) == 0) return 0;
  DeviceRecord* r = PanelUnit(v.f[0]);
  if (!r) return -1;
  DiagChange c;
  PnlNotice(c, r, category, v);
  if (c.ok) c.Finish();
  return 0;
}

int32_t SelfDiag_OnKfxStatus(const char* unit, const char* value) {
  Fields v;
  if (Split(value, 3, &v) != 2) return -1;
  DeviceRecord* r = InUse(KfxRecords, KfxRecordCount, unit);
  if (!r) return -2;
  DiagChange c;
  static const char* const kReference[] = {"Reference OK", "Reference Error (Unstable)",
                                           "Reference Error (Pseudo Lock)", "Reference Error (Format Mismatch)",
                                           "Reference Error (Unlock)", "Reference Error (No Signal)"};
  int32_t code = -1, overload = 0;
  Num_Read(nullptr, v.f[0], INT32_MIN, INT32_MAX, &code);
  Num_Read(nullptr, v.f[1], INT32_MIN, INT32_MAX, &overload);
  if (code >= 0 && code <= 5) c.Logged(r, 0, code == 0 ? 1u : 130u + static_cast<uint32_t>(code), kReference[code]);
  else c.Logged(r, 0, 136, "Reference Error (Unknown)");
  c.Logged(r, 1, overload == 0 ? 1u : 128u, overload == 0 ? "Overload OK" : "Overload Error");
  c.Finish();
  return 0;
}

int32_t SelfDiag_CountErrors() {
  int32_t n = 0;
  for (int32_t i = 0; i < ActiveSwrCount && i < DEVICE_RECORDS; ++i) n += CountIn(ActiveSwr[i], DIAG_SWR_SLOTS);
  for (int32_t i = 0; i < ActiveDmeCount && i < DEVICE_RECORDS; ++i) n += CountIn(ActiveDme[i], DIAG_DME_SLOTS);
  n += CountIn(FirstPanel(), DIAG_PNL_SLOTS);
  for (const DeviceRecord& dcu : DcuRecords) n += CountIn(&dcu, DIAG_PNL_SLOTS);
  for (int32_t i = 0; i < KfxRecordCount && i < DEVICE_RECORDS; ++i) n += CountIn(&KfxRecords[i], DIAG_KFX_SLOTS);
#if SW_ME_COUNT == 4
  n += UiUnitStatus_CountErrors();
#endif
  SelfDiag_ErrorCount = n;
  if (n != 0 && SelfDiag_ErrorPopup != 0 && CurrentPageId != kErrorsNowPage && CurrentPageId != kErrorLogPage) {
    if (SelfDiag_IndicatorOn == 0) {
      SelfDiag_IndicatorOn = 1;
      Frame_NotifyError();
    }
    Frame_RefreshTitle();
  }
  return n;
}

int32_t SelfDiag_RefreshSwr() {
  for (int32_t i = 0; i < ActiveSwrCount && i < DEVICE_RECORDS; ++i) {
    DeviceRecord* r = ActiveSwr[i];
    if (!r) continue;
    ClearSlots(r, DIAG_SWR_SLOTS);
    SelfDiag_FetchSwrStatusFile(r->name);
    Net_SendCommandF("put Info@Self Diagnosis Notice@%s#true", r->name);
  }
  return 0;
}

int32_t SelfDiag_RefreshDme() {
  for (int32_t i = 0; i < ActiveDmeCount && i < DEVICE_RECORDS; ++i) {
    DeviceRecord* r = ActiveDme[i];
    if (!r) continue;
    ClearSlots(r, DIAG_DME_SLOTS);
    SelfDiag_FetchDmeStatusFile(r->name);
    Net_SendCommandF("put Info@Self Diagnosis Notice@%s#true", r->name);
  }
  return 0;
}

int32_t SelfDiag_RefreshPnl() {
  ClearSlots(FirstPanel(), DIAG_PNL_SLOTS);
  for (DeviceRecord& dcu : DcuRecords) ClearSlots(&dcu, DIAG_PNL_SLOTS);
  for (int32_t n = 0; n < 3; ++n) SelfDiag_FetchPnlStatusFile(n);
  Net_SendCommand("put Info@Self Diagnosis Notice@PNL#true");
  return 0;
}

int32_t SelfDiag_ReadKfxStatus() {
  for (int32_t i = 0; i < KfxRecordCount && i < DEVICE_RECORDS; ++i) {
    ClearSlots(&KfxRecords[i], DIAG_KFX_SLOTS);
    Net_SendCommandF("read Info@Self Diagnosis Notice@KFX Status@%s", KfxRecords[i].name);
  }
  return 0;
}

int32_t SelfDiag_RefreshAll() {
  SelfDiag_RefreshSwr();
  SelfDiag_RefreshDme();
  SelfDiag_RefreshPnl();
  SelfDiag_ReadKfxStatus();
  DispatchMessage(LMSG_DIAGCHANGE, 0, 0, 0, 0);
  return 0;
}
