// USB and file-server storage: the import path on the USB stick and the file-server mount.
#pragma once
#include <cstdint>

// Finds the USB stick and makes it the import path; 1 when the path changed.
int32_t Usb_Auto_Scan();
// Asks the switchers for the state of their frame-memory data ports.
int32_t DataPort_QueryStatus();
