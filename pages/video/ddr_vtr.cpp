// The DDR/VTR pages' shared pieces: the device carried between them, device numbers in item paths,
// the time-code keypad and its trim, the Mode value, and the Timeline pages' serial-port table.
#include "pages/video/ddr_vtr.h"

#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "components/timeline.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "core/timecode.h"
#include "kit/boxes.h"

#if SW_ME_COUNT == 4
#include "build4/device_ports4.h"
#endif

// Turns server item values and keypad answers into state that several pages share. DCU port and
// assignment values arrive through DevicePorts_OnValue, which picks a handler by the base of the
// path; the handler writes DevicePortTable and copies the port's texts into the row of
// DdrVtrDeviceTable that claims the port. Keypad entry runs in two halves:
// DdrVtr_OpenTimecodeKeypad stores the target in g_entry, and OnTimecodeAnswer later turns the
// answer into a put command. g_shown_device decides whether a copied row also refreshes the list,
// so a page has to set it through DdrVtr_SetShownDevice.
int32_t DdrVtrLastDevice = 0;
DevicePort DevicePortTable[DEVICE_PORTS];
DdrVtrDeviceRow DdrVtrDeviceTable[DDR_VTR_DEVICES];

namespace {

constexpr int32_t kLogCategory = 10;

bool InDevices(int32_t d) { return d >= 0 && d < DDR_VTR_DEVICES; }
bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// -1 equals no row index, so while no device is shown CopyPortToRow updates the row without a list
// refresh.
int32_t g_shown_device = -1;

// ---- Time codes -----------------------------------------------------------------------------

// Where the open keypad's answer goes.
struct TimecodeEntry {
  const char* path;  // the item path up to the device number
  int32_t device;
  const char* cell;  // the shown time code a trim starts from
};
// Holds pointers, not copies: the path and cell given to DdrVtr_OpenTimecodeKeypad must stay valid
// until the answer arrives. The null path at start makes OnTimecodeAnswer ignore an answer that
// comes before a keypad was opened.
TimecodeEntry g_entry = {nullptr, 0, nullptr};

constexpr int32_t kUnreadable = 9999999;  // what Timecode_Parse gives for a field out of range

// The cell is read now, not when the keypad opened, so a trim adds to whatever the cell shows at
// the moment of the answer.
int32_t OnTimecodeAnswer(intptr_t text) {
  const char* answer = reinterpret_cast<const char*>(text);
  if (!answer || !g_entry.path) return 0;
  uint32_t packed = 0;
  if (!DdrVtr_TimecodeValue(answer, g_entry.cell ? g_entry.cell : "", &packed)) {
    Log(5, kLogCategory, "DDR/VTR: trim [%s] on [%s] refused", answer, g_entry.cell ? g_entry.cell : "");
    return 0;
  }
  // The stored index counts from 0 and item paths from 1: index 2 with packed 0x01020304 sends the
  // path followed by 3#1020304, as %X writes no leading zeros.
  Net_SendCommandF("put %s%d#%X", g_entry.path, g_entry.device + 1, packed);
  return 0;
}

// ---- Serial ports ---------------------------------------------------------------------------

constexpr const char* kDcuBase[2] = {"Engineering Setup@DCU1@Serial Port Assign",
                                     "Engineering Setup@DCU2@Serial Port Assign"};
constexpr const char* kAssignBase = "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign";
constexpr const char* kPanelBase = "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment";
constexpr int32_t kDcuPortEntries = 2 * DEVICE_DCU_PORTS;
// "Engineering Setup@DCU1@Serial Port Assign@SCU Select@5" splits into five parts, the item at
// index 3 and the port at index 4.
constexpr int32_t kPortPathParts = 5;    // base (3), item name, port
constexpr int32_t kAssignPathParts = 6;  // base (4), port entry, "Device Assign"

// Entries 60..143 are refused although they lie inside the table, and 144..147 pass only in the
// four-M/E build.
bool IsAssignableEntry(int32_t entry) {
  if (entry >= 0 && entry < kDcuPortEntries) return true;
  return build::FourMe && entry >= DEVICE_FIRST_PANEL_PORT && entry < DEVICE_FIRST_PANEL_PORT + DEVICE_PANEL_PORTS;
}

bool IsKnownType(const char* type) { return DevicePorts_IsKnownType(type); }

// The row takes the port's SCU, type and name; the shown row's form is redrawn.
void CopyPortToRow(int32_t entry, int32_t device) {
  const DevicePort& port = DevicePortTable[entry];
  DdrVtrDeviceRow& row = DdrVtrDeviceTable[device];
  row.scu = port.scu;
  SafeStrCopy(row.type, port.type, sizeof row.type);
  SafeStrCopy(row.name, port.name, sizeof row.name);
  if (device == g_shown_device) List_Refresh(2);
}

// A port value: the port's texts, then the device row that names this port as its own.
bool OnPortValue(const char* path, const char* value) {
  const int32_t dcu = std::strstr(path, "DCU1") ? 0 : std::strstr(path, "DCU2") ? 1 : -1;
  if (dcu < 0) return true;
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, path, sizeof text);
  char* parts[kPortPathParts + 1];
  if (Split_Path(text, parts, kPortPathParts + 1) != kPortPathParts) return true;
  int32_t number = 0;
  if (!Num_Read("Serial port", parts[4], 1, DEVICE_DCU_PORTS, &number)) return true;
  // The two DCUs lie one after the other in blocks of 30: port 1 of DCU1 is entry 0, port 3 of
  // DCU2 is 1 * 30 + 3 - 1 = 32.
  const int32_t entry = dcu * DEVICE_DCU_PORTS + number - 1;
  DevicePort& port = DevicePortTable[entry];
  const char* item = parts[3];
  if (Equals(item, "SCU Select")) {
    // A text other than these four leaves the port's SCU as it was.
    if (Equals(value, "No Assign")) port.scu = 0;
    else if (Equals(value, "SCU1")) port.scu = 1;
    else if (Equals(value, "SCU2")) port.scu = 2;
    else if (Equals(value, "SCU3")) port.scu = 3;
  } else if (Equals(item, "Device Type Set")) {
    SafeStrCopy(port.type, IsKnownType(value) ? value : " ", sizeof port.type);
  } else if (Equals(item, "Name Set")) {
    SafeStrCopy(port.name, value, sizeof port.name);
  }
  // Must follow the change to the port, because the row copies what the port holds at this point.
  DevicePorts_UpdateDevice(entry);
  return true;
}

// Links port and device in both directions. The entry in the path and the device in the value both
// count from 0 here, unlike the port numbers that OnPortValue reads.
bool OnAssignValue(const char* path, const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, path, sizeof text);
  char* parts[kAssignPathParts + 1];
  if (Split_Path(text, parts, kAssignPathParts + 1) != kAssignPathParts) return true;
  if (!Equals(parts[5], "Device Assign")) return true;
  int32_t entry = 0;
  if (!Num_Read("Device Assign port", parts[4], 0, DEVICE_PORTS - 1, &entry) || !IsAssignableEntry(entry))
    return true;
  if (Equals(value, "No Assign")) {
    // Only the port's side is released; the device row keeps its texts. DevicePorts_UpdateDevice
    // then skips this entry, since DEVICE_NONE lies outside 1..12.
    DevicePortTable[entry].device = DEVICE_NONE;
    return true;
  }
  int32_t device = 0;
  if (!Num_Read("Device Assign device", value, 0, DDR_VTR_DEVICES - 1, &device)) return true;
  // Value "3" for entry 32 stores device 4 in the port and port 32 in row 3. The texts are copied
  // at once because the port's own values may have come before its assignment.
  DevicePortTable[entry].device = static_cast<uint32_t>(device + 1);
  DdrVtrDeviceTable[device].port = static_cast<uint32_t>(entry);
  CopyPortToRow(entry, device);
  return true;
}

}  // namespace

// ---- The device carried between the pages --------------------------------------------------

int32_t DdrVtr_EntryDevice(bool take_jump) {
  int32_t device = DdrVtrLastDevice;
  if (take_jump && RequestedDmeIndex >= 0) {
    device = RequestedDmeIndex;
    // Cleared once taken, so the next page entry falls back to DdrVtrLastDevice. With take_jump
    // false a waiting index stays for a later call.
    RequestedDmeIndex = -1;
  }
  return InDevices(device) ? device : 0;
}

// On a prefix mismatch *device is left untouched, so a caller can try one prefix after another. A
// matching path with a bad number still returns true, which tells it apart from a foreign path.
bool DdrVtr_DeviceAfter(const char* path, const char* prefix, int32_t* device) {
  const size_t n = std::strlen(prefix);
  if (std::strncmp(path, prefix, n) != 0) return false;
  int32_t number = 0;
  *device = Num_Read("DDR/VTR device", path + n, 1, DDR_VTR_DEVICES, &number) ? number - 1 : -1;
  return true;
}

int32_t DdrVtr_DeviceOfRegion(const TimelineRegion* region) {
  if (!region || !region->name) return -1;
  // Whole names are compared, so DEV1 does not match a region called DEV12.
  for (int32_t d = 0; d < DDR_VTR_DEVICES; ++d) {
    char name[8];
    std::snprintf(name, sizeof name, "DEV%d", d + 1);
    if (Equals(region->name, name)) return d;
  }
  return -1;
}

bool DdrVtr_TimecodeText(const char* value, int32_t fields, char* out, size_t size, uint32_t* packed) {
  uint32_t v = 0;
  // The range covers all 32 bits, so FFFFFFFF, the mark for no time code, is formatted and not
  // refused.
  if (!Num_ReadHex("DDR/VTR time code", value, 0, 0xFFFFFFFFLL, &v)) return false;
  SafeStrCopy(out, Timecode_FormatHex(v, fields), size);
  if (packed) *packed = v;
  return true;
}

void DdrVtr_SetShownDevice(int32_t device) { g_shown_device = InDevices(device) ? device : -1; }

// ---- Mode ---------------------------------------------------------------------------------

DdrVtrMode DdrVtr_ParseMode(const char* value) {
  static const char kGrey[] = "Grayout";
  static const char kGreyPrefix[] = "Grayout_";
  DdrVtrMode mode = {"", false};
  if (!value) value = "";
  // Grayout_Loop and GrayoutLoop both end as a greyed Loop; a bare Grayout leaves an empty name,
  // which becomes a greyed Normal.
  const char* name = value;
  if (std::strncmp(value, kGrey, sizeof kGrey - 1) == 0) {
    mode.greyed = true;
    // Only a whole "Grayout_" is a prefix; a shorter value keeps what follows "Grayout".
    name = std::strncmp(value, kGreyPrefix, sizeof kGreyPrefix - 1) == 0 ? value + sizeof kGreyPrefix - 1
                                                                          : value + sizeof kGrey - 1;
  }
  SafeStrCopy(mode.name, name[0] ? name : "Normal", sizeof mode.name);
  return mode;
}

bool DdrVtr_IsNormal(const char* name) { return Equals(name, "Normal"); }

// ---- Time codes -----------------------------------------------------------------------------

bool DdrVtr_TimecodeValue(const char* answer, const char* cell, uint32_t* packed) {
  if (answer[0] != 'T') {
    *packed = Timecode_ParseHex(answer);
    return true;
  }
  const int64_t base = Timecode_Parse(cell);
  const int64_t offset = Timecode_Parse(answer + 1);
  // A cell may show a negative time code: the trim starts from it, and only the sum must lie
  // within the day.
  if (base == kUnreadable || offset == kUnreadable || offset == -kUnreadable) return false;
  const int64_t sum = base + offset;
  // Follows the system's rate, unlike the keypad's fixed maximum: at 25 frames per second the last
  // frame is 86400 * 25 - 1 = 2159999.
  const int64_t last = 24LL * 3600 * TimecodeFps - 1;
  if (sum < 0 || sum > last) return false;
  *packed = Timecode_ParseHex(Timecode_Format(static_cast<int32_t>(sum), 4));
  return true;
}

int32_t DdrVtr_OpenTimecodeKeypad(const char* title, const char* maximum, const char* path,
                                  int32_t device, const char* cell) {
  // Set before Box_Open so that the callback finds its target. There is one g_entry, so opening
  // another keypad replaces the earlier target.
  g_entry = {path, device, cell};
  Page_Redraw();
  BoxInitialValue[0] = '\0';
  // The keypad with the Trim key: the pages offer a relative entry beside the absolute one.
  return Box_Open(BOX_KNOBPAD, title, BoxArg("0"), BoxArg(maximum), 1, BoxArg(&OnTimecodeAnswer));
}

// ---- Serial ports ---------------------------------------------------------------------------

bool DevicePorts_IsKnownType(const char* type) {
  return Equals(type, "VTR") || Equals(type, "DDR VD9P") || Equals(type, "AS ES-BUS");
}

// Port and row must name each other. If entry 5 and then entry 7 are assigned to device 1, both
// ports hold device 1 but the row holds port 7, so a later name for entry 5 does not overwrite the
// row.
void DevicePorts_UpdateDevice(int32_t entry) {
  if (entry < 0 || entry >= DEVICE_PORTS) return;
  const uint32_t device = DevicePortTable[entry].device;
  if (device >= 1 && device <= DDR_VTR_DEVICES && DdrVtrDeviceTable[device - 1].port == static_cast<uint32_t>(entry))
    CopyPortToRow(entry, static_cast<int32_t>(device - 1));
}

// Clears the ports alone; the rows of DdrVtrDeviceTable keep what they hold.
void DevicePorts_Reset() {
  for (DevicePort& port : DevicePortTable) {
    port.type[0] = '\0';
    port.name[0] = '\0';
    port.scu = 0;
    port.device = DEVICE_NONE;
  }
}

// Sends 3 * 2 * 30 = 180 port items and 60 assignments, and 12 more in the four-M/E build. The
// same verb goes to each item, so adding and removing cover the same set.
void DevicePorts_Subscribe(const char* verb) {
  for (const char* item : {"SCU Select", "Device Type Set", "Name Set"})
    for (const char* base : kDcuBase)
      for (int32_t p = 1; p <= DEVICE_DCU_PORTS; ++p) Net_SendCommandF("%s %s@%s@%d", verb, base, item, p);
  for (int32_t i = 0; i < kDcuPortEntries; ++i) Net_SendCommandF("%s %s@%d@Device Assign", verb, kAssignBase, i);
  if (build::FourMe) {
    for (const char* item : {"Device Type Set", "Name"})
      for (int32_t p = 1; p <= DEVICE_PANEL_PORTS; ++p) Net_SendCommandF("%s %s@%s@%d", verb, kPanelBase, item, p);
    for (int32_t i = 0; i < DEVICE_PANEL_PORTS; ++i)
      Net_SendCommandF("%s %s@%d@Device Assign", verb, kAssignBase, DEVICE_FIRST_PANEL_PORT + i);
  }
}

// No base contains another, so a path under one base is not caught by the test for a different
// one.
bool DevicePorts_OnValue(const char* path, const char* value, bool rewind) {
  if (!value) value = "";
  if (std::strstr(path, kDcuBase[0]) || std::strstr(path, kDcuBase[1])) return OnPortValue(path, value);
  if (std::strstr(path, kAssignBase)) return OnAssignValue(path, value);
#if SW_ME_COUNT == 4
  if (std::strstr(path, kPanelBase)) {
    if (rewind) DeviceRewindActionPage_OnPanelPort(path, value);
    else DeviceDdrVtrTimelinePage_OnPanelPort(path, value);
    return true;
  }
#else
  (void)rewind;
#endif
  return false;
}
