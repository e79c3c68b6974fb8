// swmenu4's pieces of the System Maintenance page: the USB list refreshed in one go and the format
// of the unit's own local disk (an SSD) with its restart.
#pragma once
#include <cstdint>

// Lists the USB storage under the "USB Refresh" box with its progress and refreshes the page's list.
int32_t Usb_Refresh();
// Asks whether to format the local disk; Yes runs SsdFormat_Run.
int32_t SsdFormat_Ask();
// Runs the format script; on success the OK of its message restarts the unit.
int32_t SsdFormat_Run(intptr_t unused = 0);
// The restart after the format: the send queue drained for 300 passes of 9 ms, then the reboot.
int32_t SsdFormat_Restart(intptr_t unused = 0);
