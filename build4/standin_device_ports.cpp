// Stand-ins for swmenu4's panel-port handlers and file-id conversion of the DDR/VTR pages until
// swmenu4's Misc and device pieces are built.
#include <cstdint>

#include "build4/device_ports4.h"
#include "core/standin.h"

STANDIN int32_t DeviceDdrVtrTimelinePage_OnPanelPort(const char*, const char*) { return -1; }
STANDIN int32_t DeviceRewindActionPage_OnPanelPort(const char*, const char*) { return -1; }
STANDIN uint32_t DeviceDdrVtrFileListPage_ConvertId(uint32_t value) { return value; }
