// The serial device types, the serial port records of both DCUs with the Serial Port Assign
// selection, the reader of the port values and the start that every setting page shares.
#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_devices/dcu/dcu_pages.h"
#include "pages/setup_devices/dcu/dcu_serial.h"

// Keeps the port state that the DCU pages share and turns the server's port items into typed
// values. A page that lists ports subscribes through SerialPortAssign_Subscribe and hands incoming
// paths to DcuSerial_ReadValue, which fills a DcuSerialValue. The setting pages work on the row
// picked in SerialPortAssign and must pass DcuSerialSetting_Start before they use its port. A DCU
// is 0 or 1 here, while ports count from 1 in paths and from 0 in the arrays.
const DcuDeviceType DcuDeviceTypeTable[] = {
    {"No Assign", 0},
    {"P-Bus", DCU_PBUS_SETTING_PAGE},
    {"VTR", DCU_VTR_SETTING_PAGE},
    {"DDR VD9P", DCU_VD9P_SETTING_PAGE},
    {"DDR VDCP", DCU_VDCP_SETTING_PAGE},
    {"Simple VDCP", DCU_SIMPLE_VDCP_SETTING_PAGE},
#if SW_ME_COUNT == 5
    {"DDR Odetics", DCU_ODETICS_SETTING_PAGE},
#endif
    {"Extended VTR", DCU_EXT_VTR_SETTING_PAGE},
    {"Mixer NIXO-II", 0},
    {"AS ES-BUS", 0},
};
const int32_t DcuDeviceTypeCount = sizeof DcuDeviceTypeTable / sizeof DcuDeviceTypeTable[0];
// The Odetics row is built in only when SW_ME_COUNT is 5, so DCU_DEVICE_TYPES has to be 10 there
// and 9 otherwise.
static_assert(sizeof DcuDeviceTypeTable / sizeof DcuDeviceTypeTable[0] == DCU_DEVICE_TYPES, "one row per device type");

DcuSerialPortRecord DcuSerialPorts[DCU_SERIAL_UNITS][DCU_SERIAL_PORTS];
DcuSerialPortRow DcuSerialPortRows[DCU_SERIAL_UNITS][DCU_SERIAL_PORTS];
SerialPortAssignSelection SerialPortAssign = {0, {0, 0}, {0, 0}, 0};

namespace {

constexpr int32_t kLogCategory = 12;
const char* const kRoots[DCU_SERIAL_UNITS] = {"Engineering Setup@DCU1@Serial Port Assign",
                                              "Engineering Setup@DCU2@Serial Port Assign"};
const char* const kPortItems[] = {"@SCU Select@", "@Device Type Set@", "@Name Set@"};

}  // namespace

// The result is a row of this build's table, not a fixed code: "Extended VTR" is 7 with the
// Odetics row and 6 without it. An unknown text gives -1, so check before indexing.
int32_t DcuDeviceType_Find(const char* type) {
  for (int32_t i = 0; i < DcuDeviceTypeCount; ++i)
    if (std::strcmp(type, DcuDeviceTypeTable[i].name) == 0) return i;
  return -1;
}

const char* SerialPortAssign_Root(int32_t dcu) { return kRoots[dcu == 1 ? 1 : 0]; }

// A DCU other than 1 counts as 0 and a row out of range as row 0, so the reference is valid even
// with a stale selection.
const DcuSerialPortRow& SerialPortAssign_SelectedRow() {
  const int32_t dcu = SerialPortAssign.dcu == 1 ? 1 : 0;
  int32_t row = SerialPortAssign.selected[dcu];
  if (row < 0 || row >= DCU_SERIAL_PORTS) row = 0;
  return DcuSerialPortRows[dcu][row];
}

// `index` picks the port and `row` the list line it goes to; the setting pages pass row 0 for
// their one-line header. A bad index returns -1 and writes no cell.
int32_t SerialPortAssign_ShowPortRow(int32_t list, int32_t row, int32_t index) {
  if (index < 0 || index >= DCU_SERIAL_PORTS) return -1;
  const DcuSerialPortRow& r = DcuSerialPortRows[SerialPortAssign.dcu == 1 ? 1 : 0][index];
  List_SetCell(list, 0, row, r.port_no);
  List_SetCell(list, 1, row, r.port);
  List_SetCell(list, 2, row, r.type);
  List_SetCell(list, 3, row, r.name);
  List_SetCell(list, 4, row, r.scu);
  return 0;
}

// The verb leads each command, so "add" and "remove" cover the same items. Active Status is not
// among them.
void SerialPortAssign_Subscribe(const char* verb) {
  for (const char* item : kPortItems)
    for (const char* root : kRoots)
      for (int32_t n = 1; n <= DCU_SERIAL_PORTS; ++n) Net_SendCommandF("%s %s%s%d", verb, root, item, n);
}

// Use `out` only after true: dcu, port or some active fields may already be written when a later
// check fails. For port items `text` points into `value` and lives no longer than it.
bool DcuSerial_ReadValue(const char* path, const char* value, DcuSerialValue* out) {
  if (std::strstr(path, "DCU1")) out->dcu = 0;
  else if (std::strstr(path, "DCU2")) out->dcu = 1;
  else return false;
  if (std::strstr(path, "@Active Status")) {
    char fields[NET_LINE_SIZE];
    SafeStrCopy(fields, value, sizeof fields);
    char* parts[DCU_SERIAL_PORTS + 1];
    if (Split_Commas(fields, parts, DCU_SERIAL_PORTS + 1) != DCU_SERIAL_PORTS) {
      Log(5, kLogCategory, "DCU%d Active Status: not %d fields, ignored", out->dcu + 1, DCU_SERIAL_PORTS);
      return false;
    }
    for (int32_t i = 0; i < DCU_SERIAL_PORTS; ++i)
      if (!Num_Read("DCU serial port active status", parts[i], 0, 0xFFFFFFFFll, &out->active[i])) return false;
    out->kind = DcuSerialValue::ACTIVE;
    return true;
  }
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[6];
  // "Engineering Setup@DCU1@Serial Port Assign@SCU Select@5" gives five parts: parts[3] names the
  // item and parts[4] is port 5.
  if (Split_Path(copy, parts, 6) != 5 || !Num_Read("DCU serial port", parts[4], 1, DCU_SERIAL_PORTS, &out->port))
    return false;
  out->text = value;
  if (std::strcmp(parts[3], "SCU Select") == 0) {
    out->kind = DcuSerialValue::SCU;
    // An unknown SCU text still returns true with scu -1, which the caller has to handle; "No
    // Assign" is 0 and "SCU2" is 2.
    out->scu = -1;
    if (std::strcmp(value, "No Assign") == 0) out->scu = 0;
    else if (std::strncmp(value, "SCU", 3) == 0 && value[3] >= '1' && value[3] <= '3' && value[4] == '\0')
      out->scu = value[3] - '0';
  } else if (std::strcmp(parts[3], "Device Type Set") == 0) {
    out->kind = DcuSerialValue::TYPE;
  } else if (std::strcmp(parts[3], "Name Set") == 0) {
    out->kind = DcuSerialValue::NAME;
  } else {
    return false;
  }
  return true;
}

// Strips blanks and control characters at both ends; null or an all-blank name gives an empty
// text. The unsigned cast keeps bytes from 0x80 up from comparing as negative and being stripped.
void DcuSerial_TrimName(const char* text, char (&out)[DCU_SERIAL_NAME_MAX + 1]) {
  char name[32];
  SafeStrCopy(name, text ? text : "", sizeof name);
  size_t end = std::strlen(name);
  while (end > 0 && static_cast<unsigned char>(name[end - 1]) <= ' ') name[--end] = '\0';
  const char* start = name;
  while (*start != '\0' && static_cast<unsigned char>(*start) <= ' ') ++start;
  SafeStrCopy(out, start, sizeof out);
}

bool DcuSerialSetting_Start(const char* type, int32_t* port) {
  const DcuSerialPortRow& row = SerialPortAssign_SelectedRow();
  if (!Num_Read(nullptr, row.port_no, 0, DCU_SERIAL_PORTS, port)) return false;
  if (std::strcmp(row.type, type) != 0) {
    // The page asks for the assign page only when the port has another device type; an unreadable
    // port number just returns false.
    RequestedPageId = DCU_SERIAL_PORT_ASSIGN_PAGE;
    return false;
  }
  return true;
}
