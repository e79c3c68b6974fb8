// swmenu4's own pieces of the DDR/VTR pages that the shared Device page code calls.
#pragma once
#include <cstdint>

// A value of the panel's own serial ports ("Engineering Setup@Panel@Device Interface@Serial Port
// Assign@Assignment@<field>@<port 1..4>") for the Timeline page / the Rewind Action page: the
// port's entry 144..147 of DevicePortTable and the device row that names it. 0, or -1 for a path
// or port it does not take.
int32_t DeviceDdrVtrTimelinePage_OnPanelPort(const char* path, const char* value);
int32_t DeviceRewindActionPage_OnPanelPort(const char* path, const char* value);
// The File List's hexadecimal date, time and length fields pass through this before they are
// tested against FFFFFFFF.
uint32_t DeviceDdrVtrFileListPage_ConvertId(uint32_t value);
