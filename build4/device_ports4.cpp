// swmenu4's pieces of the DDR/VTR pages: the control panel's own four serial ports as device ports
// of the Timeline and Rewind Action pages, and the File List's id fields.
#include "build4/device_ports4.h"

#include <cstring>

#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/video/ddr_vtr.h"

namespace {

// "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment@<field>@<port>".
constexpr int32_t kPathParts = 7;

bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

int32_t OnPanelPort(const char* path, const char* value) {
  if (!path) return -1;
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, path, sizeof text);
  char* parts[kPathParts + 1];
  if (Split_Path(text, parts, kPathParts + 1) != kPathParts) return -1;
  int32_t number = 0;
  if (!Num_Read("Panel serial port", parts[6], 1, DEVICE_PANEL_PORTS, &number)) return -1;
  const int32_t entry = DEVICE_FIRST_PANEL_PORT + number - 1;
  DevicePort& port = DevicePortTable[entry];
  port.scu = 0;
  if (!value) value = "";
  if (Equals(parts[5], "Device Type Set"))
    SafeStrCopy(port.type, DevicePorts_IsKnownType(value) ? value : " ", sizeof port.type);
  else if (Equals(parts[5], "Name"))
    SafeStrCopy(port.name, value, sizeof port.name);
  DevicePorts_UpdateDevice(entry);
  return 0;
}

}  // namespace

int32_t DeviceDdrVtrTimelinePage_OnPanelPort(const char* path, const char* value) { return OnPanelPort(path, value); }
int32_t DeviceRewindActionPage_OnPanelPort(const char* path, const char* value) { return OnPanelPort(path, value); }
uint32_t DeviceDdrVtrFileListPage_ConvertId(uint32_t value) { return value; }
