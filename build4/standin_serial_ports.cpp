// Stand-in for swmenu4's panel serial port table until swmenu4's panel serial port pages are built:
// no panel-port rows, and no value is kept.
#include <cstdint>

#include "build4/panel_serial_ports4.h"
#include "core/standin.h"

STANDIN int32_t PanelSerialPort_Records(const PanelSerialPortRecord** records) {
  *records = nullptr;
  return 0;
}
STANDIN int32_t PanelSerialPort_StoreName(int32_t, const char*) { return -1; }
STANDIN int32_t PanelSerialPort_StoreDeviceType(int32_t, const char*) { return -1; }
