// Stand-ins for the screen saver's wake-up and the USB storage that the main loop and the
// dispatcher call, until their modules are built.
#include <cstdint>

#include "core/screen_saver.h"
#include "core/standin.h"
#include "core/standin_trace.h"
#include "core/usb_storage.h"

STANDIN int32_t ScreenSaverWake() {
  if (!StandinModel().screen_saver_active) return 0;
  StandinModel().screen_saver_active = 0;
  return 1;
}

STANDIN int32_t Usb_Auto_Scan() { return 0; }
STANDIN int32_t DataPort_QueryStatus() {
  StandinTrace("DataPort_QueryStatus()");
  return 0;
}
