// swmenu4's own serial ports of the panel, REMOTE1..REMOTE4, as the DCU Serial Port/KFX Assign page
// (titled Device Assign in this program) lists them before the DCU ports.
#pragma once
#include <cstdint>

constexpr int32_t PANEL_SERIAL_PORTS = 4;

struct PanelSerialPortRecord {
  char port_number[4];   // "1".."4" once a device type value arrived, empty until then
  char device_type[17];
  char name[17];
};

// The records the page shows as its panel-port rows: their count, *records pointing at the first.
int32_t PanelSerialPort_Records(const PanelSerialPortRecord** records);
// A value of port 1..4's name or device type: kept (at most 16 characters); 0, or -1 for a port
// outside 1..4.
int32_t PanelSerialPort_StoreName(int32_t port, const char* text);
int32_t PanelSerialPort_StoreDeviceType(int32_t port, const char* text);
