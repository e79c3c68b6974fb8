// The unit rows of the Processor Status page and the Engineering Menu: slots, control states and
// the VERSION.DAT fetch that tells whether a unit's data LAN answers.
#include "pages/maintenance/processor_status/unit_rows.h"

#include <cstdio>
#include <cstring>

#include "core/devices.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/platform/path_root.h"
#include "core/text.h"

namespace {

constexpr int32_t kLogCategory = 14;
constexpr const char* kConnected = "Connected";
constexpr const char* kNotConnected = "Not Connected";
constexpr const char* kProcessorStatusPrefix = "Info@Processor Status@";
constexpr size_t kInitialReadSize = 64;
constexpr size_t kNameCompare = 64;

const char* UnitName(int32_t kind, int32_t number) {
  return number > 0 && number < UNIT_NAMES ? UnitNameTable[kind][number] : "";
}
int32_t Assigned(int32_t number) { return number > 0 && number < ASSIGN_ROWS ? number : 0; }

// The record of an active switcher or DME of that name, null when none.
const DeviceRecord* ActiveRecord(const char* name) {
  for (int32_t i = 0; i < ActiveSwrCount && i < DEVICE_RECORDS; ++i)
    if (ActiveSwr[i] && std::strcmp(ActiveSwr[i]->name, name) == 0) return ActiveSwr[i];
  for (int32_t i = 0; i < ActiveDmeCount && i < DEVICE_RECORDS; ++i)
    if (ActiveDme[i] && std::strcmp(ActiveDme[i]->name, name) == 0) return ActiveDme[i];
  return nullptr;
}

// A unit id names a folder of the unit: "/", "..", control characters or only dots would steer the
// transfer elsewhere, so such an id gets no version file.
bool SafeUnitId(const char* id) {
  if (id[0] == '\0' || std::strstr(id, "..") || std::strchr(id, '/')) return false;
  bool only_dots = true;
  for (const char* p = id; *p; ++p) {
    if (static_cast<unsigned char>(*p) < 0x20 || *p == 0x7F) return false;
    if (*p != '.') only_dots = false;
  }
  return !only_dots;
}

void SetCtrl(UnitLinkRow* row, int32_t state) {
  row->ctrl_state = state;
  SafeStrCopy(row->ctrl_text, state == 1 ? kConnected : kNotConnected, sizeof row->ctrl_text);
}

// "OK" and "NG->OK" connect; "NG", "OK->NG" and anything else do not.
int32_t LinkState(const char* value) {
  return std::strcmp(value, "OK") == 0 || std::strcmp(value, "NG->OK") == 0 ? 1 : 0;
}

}  // namespace

void UnitSlots_Build(UnitLinkTable* table, UnitSlotRule rule) {
  std::memset(table->slot_name, 0, sizeof table->slot_name);
  SafeStrCopy(table->slot_name[0], "PNL", sizeof table->slot_name[0]);
  const int32_t panel = OwnPanelNumber > 0 && OwnPanelNumber < ASSIGN_ROWS ? OwnPanelNumber : 0;
  if (panel == 0) return;
  const int32_t first = Assigned(PanelAssign[panel].main);
  const int32_t second = rule.dual ? Assigned(PanelAssign[panel].second) : 0;
  SafeStrCopy(table->slot_name[1], UnitName(UNIT_NAMES_SWR, first), UNIT_ROW_TEXT);
  SafeStrCopy(table->slot_name[2], UnitName(UNIT_NAMES_SWR, second), UNIT_ROW_TEXT);
  for (int32_t n = 3; n < UNIT_SLOTS; ++n) {
    const int32_t channel = UnitSlot_DmeChannel(n, rule);
    const int32_t swr = rule.function || n < 5 ? first : second;
    const int32_t dme = swr ? Assigned(SwitcherAssign[swr][channel - 1]) : 0;
    SafeStrCopy(table->slot_name[n], UnitName(UNIT_NAMES_DME, dme), UNIT_ROW_TEXT);
  }
}

int32_t UnitSlot_DmeChannel(int32_t n, UnitSlotRule rule) {
  if (n < 3 || n >= UNIT_SLOTS) return 0;
  if (n < 5 || rule.function) return n - 2;
  return n - 4;
}

bool ProcStatus_IsUnitActive(const char* name) {
  if (!name || name[0] == '\0') return false;
  for (int32_t i = 0; i < ActiveUnitCount && i < ACTIVE_UNITS; ++i)
    if (ActiveUnits[i] && std::strcmp(ActiveUnits[i]->name, name) == 0) return true;
  return false;
}

void UnitRows_Begin(UnitLinkTable* table) {
  std::memset(table->rows, 0, sizeof table->rows);
  UnitLinkRow* row = &table->rows[0];
  SetCtrl(row, SYS_ProcessorStatus[0] ? 1 : 0);
  row->data_state = -1;
  if (ActivePnlCount > 0 && ActivePnl[0]) SafeStrCopy(row->name, ActivePnl[0]->name, sizeof row->name);
  table->count = 1;
}

UnitLinkRow* UnitRows_Append(UnitLinkTable* table, const char* name, int32_t ctrl_state) {
  if (table->count >= UNIT_SLOTS) return nullptr;
  UnitLinkRow* row = &table->rows[table->count++];
  std::memset(row, 0, sizeof *row);
  SetCtrl(row, ctrl_state);
  row->data_state = 0;
  SafeStrCopy(row->data_text, kNotConnected, sizeof row->data_text);
  SafeStrCopy(row->name, name, sizeof row->name);
  // A unit without an active record has no id: its version file is the bare ":VERSION.DAT".
  const DeviceRecord* record = ActiveRecord(name);
  if (!record || record->id[0] == '\0') {
    std::snprintf(row->version_file, sizeof row->version_file, ":VERSION.DAT");
  } else if (SafeUnitId(record->id)) {
    std::snprintf(row->version_file, sizeof row->version_file, "%s:VERSION.DAT", record->id);
  } else {
    Log(5, kLogCategory, "%s: unit id [%s] refused, no version fetch", name, record->id);
  }
  return row;
}

void UnitRows_VersionPath(const char* name, char* out, int32_t size) {
  char path[UNIT_ROW_NAME + 32];
  std::snprintf(path, sizeof path, "/var/tmp/version/%s", name);
  DevicePath_Into(out, path, static_cast<size_t>(size));
}

void UnitRows_Fetch(UnitLinkTable* table, int32_t i, FileReplyCallback done) {
  if (i < 1 || i >= table->count) return;
  UnitLinkRow* row = &table->rows[i];
  if (row->version_file[0] == '\0') return;
  row->fetch_pending = 1;
  char local[512];
  UnitRows_VersionPath(row->name, local, sizeof local);
  std::remove(local);
  char destination[UNIT_ROW_NAME + 32];
  std::snprintf(destination, sizeof destination, "MYHOST:/var/tmp/version/%s", row->name);
  File_TransferFile(row->version_file, destination, done, i);
}

bool UnitRows_Fetched(UnitLinkTable* table, int32_t i, const char* result) {
  if (i < 1 || i >= table->count) return false;
  UnitLinkRow* row = &table->rows[i];
  row->fetch_pending = 0;
  char local[512];
  UnitRows_VersionPath(row->name, local, sizeof local);
  std::FILE* f = result && std::strncmp(result, "OK", 2) == 0 ? std::fopen(local, "rb") : nullptr;
  if (f) {
    std::fclose(f);
    row->data_state = 1;
    SafeStrCopy(row->data_text, kConnected, sizeof row->data_text);
    std::remove(local);
  } else {
    row->data_state = 0;
    SafeStrCopy(row->data_text, kNotConnected, sizeof row->data_text);
  }
  return true;
}

int32_t UnitRows_ProcessorStatus(UnitLinkTable* table, const char* path, const char* value) {
  const char* number = nullptr;
  if (!listener::HasPrefix(path, kProcessorStatusPrefix, &number)) return 0;
  int32_t n = 0;
  if (!Num_Read(nullptr, number, 1, UNIT_SLOTS - 1, &n)) return 1;
  const char* name = table->slot_name[n];
  if (name[0] == '\0') return 1;
  for (int32_t i = 1; i < table->count; ++i)
    if (std::strcmp(table->rows[i].name, name) == 0) SetCtrl(&table->rows[i], LinkState(value));
  return 1;
}

int32_t UnitRows_InitialRead(UnitLinkTable* table, const char* value, bool* end) {
  *end = false;
  char buffer[kInitialReadSize];
  char* f[2];
  if (!listener::SplitExactly(value, buffer, f, 2)) return 0;
  // The phase counts whatever the slot: an end asks for the presence again even for a slot no row has.
  const char* text = nullptr;
  if (std::strcmp(f[1], "end") == 0) {
    *end = true;
    text = kConnected;
  } else if (std::strcmp(f[1], "start") == 0 || std::strcmp(f[1], "process") == 0) {
    text = "Initializing";
  }
  int32_t n = 0;
  if (!Num_Read(nullptr, f[0], 0, UNIT_SLOTS - 1, &n)) return 1;
  const char* name = table->slot_name[n];
  if (!text || name[0] == '\0') return 1;
  for (int32_t i = 0; i < table->count; ++i)
    if (std::strncmp(table->rows[i].name, name, kNameCompare) == 0)
      SafeStrCopy(table->rows[i].ctrl_text, text, sizeof table->rows[i].ctrl_text);
  return 1;
}
