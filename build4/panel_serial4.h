// swmenu4's panel serial ports REMOTE1..REMOTE4: the device types they can be given, the port the
// Serial Port Assign page works on, that page and the setting page of each device type.
#pragma once
#include <cstdint>

#include "build4/panel_serial_ports4.h"
#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t PNL_SERIAL_PORT_ASSIGN_PAGE = 0x73250005;
constexpr uint32_t PNL_PBUS_SETTING_PAGE = 0x73250006;
constexpr uint32_t PNL_VTR_SETTING_PAGE = 0x73250007;
constexpr uint32_t PNL_VDCP_SETTING_PAGE = 0x73250009;
constexpr uint32_t PNL_EXT_VTR_SETTING_PAGE = 0x73250010;
constexpr uint32_t PNL_SIMPLE_VDCP_SETTING_PAGE = 0x73250011;

constexpr int32_t PANEL_SERIAL_NAME_MAX = 16;
#define PNL_SERIAL_ASSIGNMENT "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment"

// The device types a panel port can be given from Serial Port Assign, in list order, each with its
// setting page (0 none). "DDR VD9P" is not among them.
struct PanelSerialDeviceType {
  uint32_t page;
  char number[4];
  char name[16];
};
constexpr int32_t PANEL_SERIAL_DEVICE_TYPES = 6;
extern const PanelSerialDeviceType PanelSerialDeviceTypeTable[PANEL_SERIAL_DEVICE_TYPES];
extern const char* const PanelSerialDefaultNames[PANEL_SERIAL_PORTS];  // "REMOTE1".."REMOTE4"

// The four records (index 0..3 = REMOTE1..REMOTE4) and the port (0..3) Serial Port Assign works on;
// the setting pages set up this port.
extern PanelSerialPortRecord PanelSerialPorts[PANEL_SERIAL_PORTS];
extern uint32_t PanelSerialCurrentPort;

// ---- Serial Port Assign 0x73250005 ----
extern const ButtonRecord PanelSerialPortAssignButtons[];
extern const ListRecord PanelSerialPortAssignLists[];
extern const KnobRecord PanelSerialPortAssignKnobs[];
extern const PageProcPair PanelSerialPortAssignPair;
int32_t PanelSerialPortAssignPage_Init(int32_t on);
int32_t PanelSerialPortAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- The setting pages (DDR VD9P has a page pair but no page record) ----
extern const ButtonRecord PanelPBusSettingButtons[], PanelVtrSettingButtons[], PanelVdcpSettingButtons[],
    PanelExtVtrSettingButtons[];
extern const ListRecord PanelPBusSettingLists[], PanelVtrSettingLists[], PanelVd9pSettingLists[],
    PanelVdcpSettingLists[], PanelSimpleVdcpSettingLists[], PanelExtVtrSettingLists[];
extern const KnobRecord PanelPBusSettingKnobs[], PanelVtrSettingKnobs[], PanelVd9pSettingKnobs[],
    PanelVdcpSettingKnobs[], PanelSimpleVdcpSettingKnobs[], PanelExtVtrSettingKnobs[];
extern const PageProcPair PanelPBusSettingPair, PanelVtrSettingPair, PanelVd9pSettingPair, PanelVdcpSettingPair,
    PanelSimpleVdcpSettingPair, PanelExtVtrSettingPair;
int32_t PanelPBusSettingPage_Init(int32_t on);
int32_t PanelPBusSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelVtrSettingPage_Init(int32_t on);
int32_t PanelVtrSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelVd9pSettingPage_Init(int32_t on);
int32_t PanelVd9pSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelVdcpSettingPage_Init(int32_t on);
int32_t PanelVdcpSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelSimpleVdcpSettingPage_Init(int32_t on);
int32_t PanelSimpleVdcpSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t PanelExtVtrSettingPage_Init(int32_t on);
int32_t PanelExtVtrSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
