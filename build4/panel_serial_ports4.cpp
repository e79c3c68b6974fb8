// The panel's own serial ports REMOTE1..REMOTE4 as the server assigns them, and Engineering Setup >
// Panel > Device Interface > Serial Port Assign, where each port gets a device type and a name and
// opens the setting page of its device.
#include <cstdio>
#include <cstring>

#include "build4/panel_serial4.h"
#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps the four port records and runs the page that assigns them. Server values come in through
// the page's proc, fill the matching record and its row in list 1, and regrey the Port Setting
// key. Device type and clear keys change nothing locally: they send a "put", and the record
// follows when the server reports back. The chosen row becomes PanelSerialCurrentPort, which the
// setting pages read to know which port they serve, so it has to be settled before a jump.
PanelSerialPortRecord PanelSerialPorts[PANEL_SERIAL_PORTS];
uint32_t PanelSerialCurrentPort = 0;

// List 2 shows these entries in this order and its row indexes the table: row 2 is "VTR", and that
// text is what goes to the server.
const PanelSerialDeviceType PanelSerialDeviceTypeTable[PANEL_SERIAL_DEVICE_TYPES] = {
    {0, "1", "No Assign"},
    {PNL_PBUS_SETTING_PAGE, "2", "P-Bus"},
    {PNL_VTR_SETTING_PAGE, "3", "VTR"},
    {PNL_VDCP_SETTING_PAGE, "4", "DDR VDCP"},
    {PNL_SIMPLE_VDCP_SETTING_PAGE, "5", "Simple VDCP"},
    {PNL_EXT_VTR_SETTING_PAGE, "6", "Extended VTR"},
};
const char* const PanelSerialDefaultNames[PANEL_SERIAL_PORTS] = {"REMOTE1", "REMOTE2", "REMOTE3", "REMOTE4"};

// Hands out the live array, not a copy, so later server values show through the pointer. A null
// argument asks for the count alone.
int32_t PanelSerialPort_Records(const PanelSerialPortRecord** records) {
  if (records) *records = PanelSerialPorts;
  return PANEL_SERIAL_PORTS;
}

// Ports count from 1 here and the array from 0: port 4 is record 3.
int32_t PanelSerialPort_StoreName(int32_t port, const char* text) {
  if (port < 1 || port > PANEL_SERIAL_PORTS || !text) return -1;
  SafeStrCopy(PanelSerialPorts[port - 1].name, text, sizeof PanelSerialPorts[port - 1].name);
  List_Refresh(1);
  return 0;
}

int32_t PanelSerialPort_StoreDeviceType(int32_t port, const char* text) {
  if (port < 1 || port > PANEL_SERIAL_PORTS || !text) return -1;
  PanelSerialPortRecord& r = PanelSerialPorts[port - 1];
  // The number is written together with the type, so a record with a type also has the number that
  // the setting pages put in their item paths.
  std::snprintf(r.port_number, sizeof r.port_number, "%d", port);
  SafeStrCopy(r.device_type, text, sizeof r.device_type);
  List_Refresh(1);
  return 0;
}

namespace {

#define SPA_LOCAL "LOCAL@Engineering Setup@Panel@Device Interface@Serial Port Assign"
constexpr int32_t kEntryCopy = 32;

// The current port from list 1's current row (a row outside the four ports keeps the last one).
uint32_t TakePort() {
  const int32_t r = List_GetCurrentRow(1);
  if (r >= 0 && r < PANEL_SERIAL_PORTS) PanelSerialCurrentPort = static_cast<uint32_t>(r);
  // Guards the index itself, since the variable is global and the result is used on the arrays
  // unchecked.
  if (PanelSerialCurrentPort >= PANEL_SERIAL_PORTS) PanelSerialCurrentPort = 0;
  return PanelSerialCurrentPort;
}

// Exact, case-sensitive match. A type outside the table, such as "DDR VD9P", gives -1 and so no
// jump.
int32_t FindType(const char* type) {
  for (int32_t i = 0; i < PANEL_SERIAL_DEVICE_TYPES; ++i)
    if (std::strcmp(PanelSerialDeviceTypeTable[i].name, type) == 0) return i;
  return -1;
}

// Port Setting greyed for "No Assign"; a jump only to a type with a setting page.
void PortSetting(bool jump) {
  const PanelSerialPortRecord& r = PanelSerialPorts[TakePort()];
  if (std::strcmp(r.device_type, "No Assign") == 0) {
    // Greying ends the call here, so an unassigned port can't reach the jump below.
    BT_SetInhibit(52, 1);
    return;
  }
  BT_SetInhibit(52, 0);
  const int32_t type = FindType(r.device_type);
  if (jump && type >= 0 && PanelSerialDeviceTypeTable[type].page != 0)
    RequestedPageId = PanelSerialDeviceTypeTable[type].page;
}

void OnValue(const char* path, const char* value) {
  char copy[1024];
  // The split works on a copy because the whole path is still searched further down.
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[8] = {};
  // "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment@Name@2" gives seven
  // parts; parts[6] is "2" and the value belongs to record 1.
  if (Split_Path(copy, parts, 8) != 7) return;
  int32_t port = 0;
  if (!Num_Read("panel serial port", parts[6], 1, PANEL_SERIAL_PORTS, &port)) return;
  // A row shows what the server has reported of it on this visit: a name value its name, a device
  // type value its number and type.
  PanelSerialPortRecord& r = PanelSerialPorts[port - 1];
  if (std::strstr(path, PNL_SERIAL_ASSIGNMENT "@Name")) {
    SafeStrCopy(r.name, value, sizeof r.name);
    List_SetCell(1, 2, port - 1, r.name);
    List_Refresh(1);
  } else if (std::strstr(path, PNL_SERIAL_ASSIGNMENT "@Device Type Set")) {
    // This refreshes list 1 before the cells below are set, hence the second refresh after them.
    PanelSerialPort_StoreDeviceType(port, value);
    List_SetCell(1, 0, port - 1, r.port_number);
    List_SetCell(1, 1, port - 1, r.device_type);
    List_Refresh(1);
    // The new type may be that of the current port, so the key's greying is worked out again,
    // without a jump.
    PortSetting(false);
  }
}

// Called by the keyboard box with the text as an integer; null counts as an empty name. The record
// takes the name at once, while the list cell is set when the server's value arrives in OnValue.
int32_t OnNameEntered(intptr_t text) {
  char name[PANEL_SERIAL_NAME_MAX + 1];
  SafeStrCopy(name, text ? reinterpret_cast<const char*>(text) : "", sizeof name);
  Name_SanitizeKeepPipe(name);
  const uint32_t port = PanelSerialCurrentPort < PANEL_SERIAL_PORTS ? PanelSerialCurrentPort : 0;
  SafeStrCopy(PanelSerialPorts[port].name, name, sizeof PanelSerialPorts[port].name);
  Net_SendCommandF("put " PNL_SERIAL_ASSIGNMENT "@Name@%u#%s", port + 1, name);
  return 0;
}

void OnButton(const char* path) {
  const uint32_t port = TakePort();
  if (std::strcmp(path, SPA_LOCAL "@Name@Set") == 0) {
    // The keyboard starts from the present name and gives its result to OnNameEntered.
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(PanelSerialPorts[port].name), BoxArg(OnNameEntered),
             PANEL_SERIAL_NAME_MAX, 0);
  } else if (std::strcmp(path, SPA_LOCAL "@Name@Clear") == 0) {
    Net_SendCommandF("put " PNL_SERIAL_ASSIGNMENT "@Name@%u#%s", port + 1, PanelSerialDefaultNames[port]);
  } else if (std::strcmp(path, SPA_LOCAL "@Device Type Set") == 0) {
    // With port index 1 and row 2 this sends "...@Device Type Set@2#VTR".
    const int32_t type = List_GetCurrentRow(2);
    if (type < 0 || type >= PANEL_SERIAL_DEVICE_TYPES) return;
    Net_SendCommandF("put " PNL_SERIAL_ASSIGNMENT "@Device Type Set@%u#%s", port + 1,
                     PanelSerialDeviceTypeTable[type].name);
  } else if (std::strcmp(path, SPA_LOCAL "@Clear") == 0) {
    // Clearing a port resets both type and name, as two separate items.
    Net_SendCommandF("put " PNL_SERIAL_ASSIGNMENT "@Device Type Set@%u#No Assign", port + 1);
    Net_SendCommandF("put " PNL_SERIAL_ASSIGNMENT "@Name@%u#%s", port + 1, PanelSerialDefaultNames[port]);
  } else if (std::strcmp(path, SPA_LOCAL "@Port Setting") == 0) {
    PortSetting(true);
  }
}

void OnListSelect(int32_t list, int32_t row) {
  if ((list == 1 && (row < 0 || row >= PANEL_SERIAL_PORTS)) ||
      (list == 2 && (row < 0 || row >= PANEL_SERIAL_DEVICE_TYPES)) || (list != 1 && list != 2))
    return;
  // List n and knob n go together. Rows count from 0 and knobs from 1, so row 2 sets the knob to
  // 3.
  NB_SetVar(list, row + 1);
  PortSetting(false);
}

void OnKnob(int32_t knob, int32_t v) {
  if ((knob == 1 && (v < 1 || v > PANEL_SERIAL_PORTS)) || (knob == 2 && (v < 1 || v > PANEL_SERIAL_DEVICE_TYPES)) ||
      (knob != 1 && knob != 2))
    return;
  // The row must be set before PortSetting, which takes the port from list 1's current row.
  List_SetCurrentRow(knob, v - 1);
  PortSetting(false);
}

}  // namespace

// Apart from the "#*" ending, the LOCAL paths must equal the texts OnButton compares.
const ButtonRecord PanelSerialPortAssignButtons[] = {
    EngSetup_GridButton(38, "Device\nAssign", nullptr, BT_JUMP, "#73250004"),
    EngSetup_GridButton(49, "Device\nType Set", nullptr, BT_MOMENTARY, SPA_LOCAL "@Device Type Set#*"),
    EngSetup_GridButton(50, "Set", "Name", BT_JUMP_KEY, SPA_LOCAL "@Name@Set#*"),
    EngSetup_GridButton(51, "Clear", "Name", BT_MOMENTARY, SPA_LOCAL "@Name@Clear#*"),
    EngSetup_GridButton(52, "Port\nSetting", nullptr, BT_JUMP, SPA_LOCAL "@Port Setting#*"),
    EngSetup_GridButton(54, "Clear", nullptr, BT_MOMENTARY, SPA_LOCAL "@Clear#*"),
    {},
};
const ListRecord PanelSerialPortAssignLists[] = {
    {1, 3, 4, 100, 76, {"Port", "Device Type", "Name"}, {45, 95, 200}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 180, 0},
    {2, 2, 9, 534, 76, {"No", "Device Type"}, {25, 95}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 296, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The upper limits are the constants that OnKnob checks against, so table and handler change
// together.
const KnobRecord PanelSerialPortAssignKnobs[] = {
    {1, "Port No", 16, 1, PANEL_SERIAL_PORTS, "Panel@Common@Knob0", 15},
    {2, "Device Type", 16, 1, PANEL_SERIAL_DEVICE_TYPES, "Panel@Common@Knob1", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair PanelSerialPortAssignPair = {PanelSerialPortAssignPage_Proc, PanelSerialPortAssignPage_Init};

int32_t PanelSerialPortAssignPage_Init(int32_t on) {
  // Leaving the page takes back the same eight items that entering adds; the two loops must stay
  // alike.
  if (!on) {
    for (int32_t n = 1; n <= PANEL_SERIAL_PORTS; ++n) {
      Net_SendCommandF("remove " PNL_SERIAL_ASSIGNMENT "@Device Type Set@%d", n);
      Net_SendCommandF("remove " PNL_SERIAL_ASSIGNMENT "@Name@%d", n);
    }
    return 1;
  }
  for (int32_t n = 1; n <= PANEL_SERIAL_PORTS; ++n) {
    Net_SendCommandF("add " PNL_SERIAL_ASSIGNMENT "@Device Type Set@%d", n);
    Net_SendCommandF("add " PNL_SERIAL_ASSIGNMENT "@Name@%d", n);
  }
  // The type list is fixed, so its cells are filled once on entry and need no server value.
  for (int32_t i = 0; i < PANEL_SERIAL_DEVICE_TYPES; ++i) {
    List_SetCell(2, 0, i, PanelSerialDeviceTypeTable[i].number);
    List_SetCell(2, 1, i, PanelSerialDeviceTypeTable[i].name);
  }
  List_Refresh(2);
  NB_SetVar(1, 1);
  NB_SetVar(2, 1);
  TakePort();
  Blit_SurfaceUpd(500, 138, Graphics_Image(IMG_hidariya));
  // Under the setup lock the editing keys are greyed. Port Setting (52) is left out, so a setting
  // page can still be opened.
  if (SetupLock_PageLocked()) SwButtons_Inhibit({49, 50, 51, 54});
  return 0;
}

// Knob, list and key messages change the page or send commands, while MSG_ITEM brings the server's
// answers.
int32_t PanelSerialPortAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL: OnListSelect(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
