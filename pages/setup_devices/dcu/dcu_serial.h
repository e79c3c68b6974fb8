// What the DCU serial port pages share: the device-type table, the 30 serial ports of each DCU as
// the server reports them, the Serial Port Assign selection (the port every setting page sets up),
// the value reader of the port items and the page pairs of Serial Port Assign, its setting pages
// and the P-Bus page.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

constexpr uint32_t DCU_PBUS_SETTING_PAGE = 0x73550001;
constexpr uint32_t DCU_VTR_SETTING_PAGE = 0x73550002;
constexpr uint32_t DCU_VD9P_SETTING_PAGE = 0x73550003;
constexpr uint32_t DCU_VDCP_SETTING_PAGE = 0x73550004;
constexpr uint32_t DCU_EXT_VTR_SETTING_PAGE = 0x73550005;
constexpr uint32_t DCU_SIMPLE_VDCP_SETTING_PAGE = 0x73550006;
constexpr uint32_t DCU_ODETICS_SETTING_PAGE = 0x73550007;     // swmenu5 only
constexpr uint32_t DCU_VDCP_0040_SETTING_PAGE = 0x73550040;   // swmenu5 only, by page number alone

constexpr int32_t DCU_SERIAL_UNITS = 2;
constexpr int32_t DCU_SERIAL_PORTS = 30;
constexpr int32_t DCU_TYPE_TEXT_SIZE = 64;
constexpr int32_t DCU_SERIAL_NAME_MAX = 16;  // port names are cut to this

// The serial device types in list order (list 2 and knob 2 of Serial Port Assign: index + 1), with
// the setting page of each (0 none). swmenu4 has no "DDR Odetics".
struct DcuDeviceType {
  const char* name;
  uint32_t page;
};
extern const DcuDeviceType DcuDeviceTypeTable[];
constexpr int32_t DCU_DEVICE_TYPES = build::FourMe ? 9 : 10;
extern const int32_t DcuDeviceTypeCount;  // DCU_DEVICE_TYPES
// The index of the type whose text equals type, -1 for none.
int32_t DcuDeviceType_Find(const char* type);

// One serial port as the server reports it.
struct DcuSerialPortRecord {
  char no[4];                        // "1".."30"
  char port[4];                      // connector label "2-1".."6-6"
  char type[DCU_TYPE_TEXT_SIZE];     // as reported, "No Assign" at first
  char name[DCU_SERIAL_NAME_MAX + 1];
  char scu[2];                       // "1".."3", " " none
  uint32_t active;                   // shown when 1 or 255
};
// One row of the ports Serial Port Assign shows (the active ones, in port order); blank rows hold
// " " in every text.
struct DcuSerialPortRow {
  char row_no[4];
  char port_no[4];  // the commands carry this port number
  char port[4];
  char type[DCU_TYPE_TEXT_SIZE];
  char name[DCU_SERIAL_NAME_MAX + 1];
  char scu[2];
};
extern DcuSerialPortRecord DcuSerialPorts[DCU_SERIAL_UNITS][DCU_SERIAL_PORTS];
extern DcuSerialPortRow DcuSerialPortRows[DCU_SERIAL_UNITS][DCU_SERIAL_PORTS];

// The Serial Port Assign selection, kept for the whole run: the setting pages set up the selected
// row of the current DCU.
struct SerialPortAssignSelection {
  int32_t dcu;                          // 0 DCU1, 1 DCU2
  int32_t selected[DCU_SERIAL_UNITS];   // the selected shown row
  int32_t shown[DCU_SERIAL_UNITS];      // how many rows are shown
  int32_t type_row;                     // the selected row of the type list
};
extern SerialPortAssignSelection SerialPortAssign;

// "Engineering Setup@DCU1@Serial Port Assign" / DCU2 (dcu 0 or 1).
const char* SerialPortAssign_Root(int32_t dcu);
// The selected shown row of the current DCU.
const DcuSerialPortRow& SerialPortAssign_SelectedRow();
// Writes the cells No, Port, Device Type, Name and SCU of shown row `index` of the current DCU into
// `row` of the list: 0, or -1 for a row index outside 0..29.
int32_t SerialPortAssign_ShowPortRow(int32_t list, int32_t row, int32_t index);
// "<verb> <root>@SCU Select@<n>" for ports 1..30 of DCU1, then DCU2, then the same for the Device
// Type Set and the Name Set items: 180 lines.
void SerialPortAssign_Subscribe(const char* verb);

// A name typed on the keyboard as the serial pages send it: at most 31 characters read, trailing and
// leading characters up to the blank (code 32 or less) dropped, cut to 16 characters.
void DcuSerial_TrimName(const char* text, char (&out)[DCU_SERIAL_NAME_MAX + 1]);

// A value of a DCU's serial port items, read once for the pages that keep port copies.
struct DcuSerialValue {
  enum Kind : int32_t { ACTIVE, SCU, TYPE, NAME } kind;
  int32_t dcu;                        // 0, 1
  int32_t port;                       // 1..30 (not for ACTIVE)
  uint32_t active[DCU_SERIAL_PORTS];  // ACTIVE
  int32_t scu;                        // SCU: 0 "No Assign", 1..3; -1 another value
  const char* text;                   // TYPE, NAME: the value
};
// false for a path that is not a serial port item of DCU1 or DCU2, an Active Status value without
// exactly 30 numbers, or a port outside 1..30.
bool DcuSerial_ReadValue(const char* path, const char* value, DcuSerialValue* out);

// ---- Serial Port Assign 0x73550000 ----

extern const ButtonRecord DcuSerialPortAssignButtons[];
extern const ListRecord DcuSerialPortAssignLists[];
extern const KnobRecord DcuSerialPortAssignKnobs[];
extern const PageProcPair DcuSerialPortAssignPair;
int32_t DcuSerialPortAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuSerialPortAssignPage_Init(int32_t on);

// ---- The setting pages: one design over the table of device types ----

// The start of every setting page's init, on entry and on exit: the port number of the selected
// row (false when it is not 0..30), and the page gives way to Serial Port Assign (false) when that
// row's type is not the page's.
bool DcuSerialSetting_Start(const char* type, int32_t* port);

// The components of the setting pages (the DDR VDCP keys serve Simple VDCP and the second DDR
// VDCP layout too; that layout has the knobs of Simple VDCP).
extern const ButtonRecord DcuVtrSettingButtons[], DcuVd9pSettingButtons[], DcuVdcpSettingButtons[],
    DcuExtVtrSettingButtons[], DcuOdeticsSettingButtons[];
extern const ListRecord DcuVtrSettingLists[], DcuVd9pSettingLists[], DcuVdcpSettingLists[], DcuExtVtrSettingLists[],
    DcuSimpleVdcpSettingLists[], DcuOdeticsSettingLists[], DcuVdcp0040SettingLists[];
extern const KnobRecord DcuVtrSettingKnobs[], DcuVd9pSettingKnobs[], DcuVdcpSettingKnobs[], DcuExtVtrSettingKnobs[],
    DcuSimpleVdcpSettingKnobs[], DcuOdeticsSettingKnobs[];
extern const PageProcPair DcuVtrSettingPair, DcuVd9pSettingPair, DcuVdcpSettingPair, DcuExtVtrSettingPair,
    DcuSimpleVdcpSettingPair, DcuOdeticsSettingPair, DcuVdcp0040SettingPair;

int32_t EsDcuSerialPortAssignVtr_Create(int32_t on);
int32_t EsDcuSerialPortAssignVtr_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuSerialPortAssignDdrVd9pPage_Init(int32_t on);
int32_t DcuSerialPortAssignDdrVd9pPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DcuDdrVdcpSettingPage_Init(int32_t on);
int32_t DcuDdrVdcpSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsDcuSerialPortAssignExtVtr_Create(int32_t on);
int32_t EsDcuSerialPortAssignExtVtr_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsDcuSerialPortAssignSimpleVdcp_Create(int32_t on);
int32_t EsDcuSerialPortAssignSimpleVdcp_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsDcuSerialPortAssignDdrOdetics_Create(int32_t on);
int32_t EsDcuSerialPortAssignDdrOdetics_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t EsDcuSerialPortAssignDdrVdcpV0040_Create(int32_t on);
int32_t EsDcuSerialPortAssignDdrVdcpV0040_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- P-Bus Setting 0x73550001 ----

extern const ButtonRecord DcuPBusSettingButtons[];
extern const ListRecord DcuPBusSettingLists[];
extern const KnobRecord DcuPBusSettingKnobs[];
extern const PageProcPair DcuPBusSettingPair;
int32_t EsDcuSerialPortAssignPBus_Create(int32_t on);
int32_t EsDcuSerialPortAssignPBus_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- Panel > Device Interface > DCU Serial Port/KFX Assign 0x73250004 ----

constexpr uint32_t PNL_DCU_SERIAL_ASSIGN_PAGE = 0x73250004;
extern const ButtonRecord PanelDcuSerialPortAssignButtons[];
extern const ListRecord PanelDcuSerialPortAssignLists[];
extern const KnobRecord PanelDcuSerialPortAssignKnobs[];
extern const PageProcPair PanelDcuSerialPortAssignPair;
int32_t PanelDcuSerialPortAssignPage_Init(int32_t on);
int32_t PanelDcuSerialPortAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The key rows of the VTR and DDR VDCP setting pages, the same on the DCU's ports and on swmenu4's
// panel ports; `root` is the page's LOCAL path (EngSetup_GridButton / EngSetup_Button of
// pages/setup_system/eng_setup.h). The table's end row follows them.
#define SERIAL_VTR_SETTING_BUTTONS(root)                                                          \
  EngSetup_GridButton(49, "LTC", "TC Source", BT_SELECT, root "@TC Source#LTC"),                  \
      EngSetup_GridButton(50, "LTC:VITC", "TC Source", BT_SELECT, root "@TC Source#LTC:VITC"),    \
      EngSetup_GridButton(51, "VITC", "TC Source", BT_SELECT, root "@TC Source#VITC"),            \
      EngSetup_GridButton(52, "CTL", "TC Source", BT_SELECT, root "@TC Source#CTL"),              \
      EngSetup_GridButton(53, "Set", nullptr, BT_JUMP_10KEY, root "@Set#*")
#define SERIAL_VDCP_SETTING_BUTTONS(root)                                                              \
  EngSetup_GridButton(49, "Player", "DDR Type", BT_SELECT, root "@DDR Type#Player"),                   \
      EngSetup_GridButton(50, "Recorder", "DDR Type", BT_SELECT, root "@DDR Type#Recorder"),           \
      EngSetup_GridButton(52, "Set", nullptr, BT_MOMENTARY, root "@Set#*"),                            \
      EngSetup_GridButton(37, "Fixed 8\nCharacter", "Name Mode", BT_SELECT, root "@Name Mode#Fixed8"), \
      EngSetup_GridButton(38, "Variable\nLength", "Name Mode", BT_SELECT, root "@Name Mode#Variable"), \
      EngSetup_GridButton(53, "Zero\nbased", "TC Sense", BT_SELECT, root "@TC Sense#Zero"),            \
      EngSetup_GridButton(54, "SOM\nbased", "TC Sense", BT_SELECT, root "@TC Sense#SOM"),              \
      EngSetup_Button(5, "Drop\nFrame", "Frame Control Mode", BT_SELECT, 504, 184,                     \
                      root "@Frame Control Mode#Drop"),                                                \
      EngSetup_Button(6, "Non Drop\nFrame", "Frame Control Mode", BT_SELECT, 602, 184,                 \
                      root "@Frame Control Mode#Non Drop"),                                            \
      EngSetup_Button(21, "Loop", nullptr, BT_TOGGLE, 504, 272, root "@Loop#*"),                       \
      EngSetup_Button(22, "Recue", nullptr, BT_TOGGLE, 602, 272, root "@Recue#*")
