// Engineering Setup > DCU > Serial Port Assign: the active serial ports of one DCU, each given a
// device type, an SCU and a name or cleared, and the way to the setting page of a port's type.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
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
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// The key table and the strcmp calls in OnButton both build their paths from this literal, so a
// changed suffix must be changed in both places or the key does nothing.
#define SPA_LOCAL "LOCAL@Engineering Setup@DCU@Serial Port Assign"

struct TypeRow {
  char no[4];
  char name[DCU_TYPE_TEXT_SIZE];
};
// Same index as DcuDeviceTypeTable; list 2 shows index + 1 as the number.
TypeRow g_types[DCU_DEVICE_TYPES];
// The port whose name the open keyboard sets.
char g_name_port[4];

SerialPortAssignSelection& S() { return SerialPortAssign; }
// A reference into SerialPortAssign, so assigning to it changes what the setting pages read. It is
// a row index among the shown ports, not a port number.
int32_t& Selected() { return S().selected[S().dcu]; }
int32_t Shown() { return S().shown[S().dcu]; }
const char* Root() { return SerialPortAssign_Root(S().dcu); }
DcuSerialPortRow& Row(int32_t r) { return DcuSerialPortRows[S().dcu][r]; }
// The row keeps its port number as text; it must read as 1..30 before it may go into a command.
bool ValidPort(const DcuSerialPortRow& r) {
  int32_t n = 0;
  return Num_Read(nullptr, r.port_no, 1, DCU_SERIAL_PORTS, &n);
}

// Puts only the port records and the type names back to defaults. The shown rows and the selection
// stay as they are until RebuildRows runs on an incoming value.
void ResetRecords() {
  for (auto& dcu : DcuSerialPorts)
    for (int32_t i = 0; i < DCU_SERIAL_PORTS; ++i) {
      DcuSerialPortRecord& r = dcu[i];
      // Six ports to a connector, counted from 2: i = 0 gives "2-1", i = 6 gives "3-1" and i = 29
      // gives "6-6".
      const int32_t connector = i / 6 + 2;
      std::snprintf(r.no, sizeof r.no, "%d", i + 1);
      std::snprintf(r.port, sizeof r.port, "%d-%d", connector, i % 6 + 1);
      SafeStrCopy(r.type, "No Assign", sizeof r.type);
      SafeStrCopy(r.name, " ", sizeof r.name);
      SafeStrCopy(r.scu, " ", sizeof r.scu);
      r.active = 0;
    }
  // Bounded by the array size as well, because the count is a variable defined elsewhere.
  for (int32_t i = 0; i < DcuDeviceTypeCount && i < DCU_DEVICE_TYPES; ++i) {
    std::snprintf(g_types[i].no, sizeof g_types[i].no, "%d", i + 1);
    SafeStrCopy(g_types[i].name, DcuDeviceTypeTable[i].name, sizeof g_types[i].name);
  }
}

// The shown rows of a DCU: its active ports in port order, the rest blank.
void RebuildRows(int32_t dcu) {
  // n is both the next free row and, at the end, the number shown. With only ports 3 and 8 active,
  // rows 0 and 1 get row numbers "1" and "2" but port numbers "3" and "8", which is why commands
  // must use port_no.
  int32_t n = 0;
  for (const DcuSerialPortRecord& p : DcuSerialPorts[dcu]) {
    if (p.active != 1 && p.active != 255) continue;
    if (n >= DCU_SERIAL_PORTS) break;
    DcuSerialPortRow& r = DcuSerialPortRows[dcu][n];
    std::snprintf(r.row_no, sizeof r.row_no, "%d", n + 1);
    SafeStrCopy(r.port_no, p.no, sizeof r.port_no);
    SafeStrCopy(r.port, p.port, sizeof r.port);
    SafeStrCopy(r.type, p.type, sizeof r.type);
    SafeStrCopy(r.name, p.name, sizeof r.name);
    SafeStrCopy(r.scu, p.scu, sizeof r.scu);
    ++n;
  }
  for (int32_t i = n; i < DCU_SERIAL_PORTS; ++i) {
    DcuSerialPortRow& r = DcuSerialPortRows[dcu][i];
    // One size serves all three texts because each is a char[4]; scu is shorter and is cleared
    // with its own size.
    for (char* t : {r.row_no, r.port_no, r.port}) SafeStrCopy(t, " ", sizeof r.port);
    SafeStrCopy(r.scu, " ", sizeof r.scu);
    SafeStrCopy(r.type, " ", sizeof r.type);
    SafeStrCopy(r.name, " ", sizeof r.name);
  }
  S().shown[dcu] = n;
  // The selection is kept by position: with ports 3, 8 and 9 shown and row 1 selected, losing port
  // 3 moves the selection from port 8 to port 9. Past the end it falls back to row 0, also when
  // nothing is shown, so Row(Selected()) stays inside the array.
  if (S().selected[dcu] >= n) S().selected[dcu] = 0;
}

// ---- Lists, keys and echoes ----

void UpdatePortSettingKey() {
  // Key 52 is Port Setting. It is inhibited when the selected row's type is not in the table or
  // has no page; the extra SCU condition of P-Bus is tested only when the key is pressed.
  const int32_t type = DcuDeviceType_Find(Row(Selected()).type);
  BT_SetInhibit(52, type >= 0 && DcuDeviceTypeTable[type].page != 0 ? 0 : 1);
}

// Writes all 30 rows, blank ones included, so that text of ports no longer shown is overwritten.
// It also brings the Port Setting key up to date, so callers need not.
void FillPorts() {
  for (int32_t r = 0; r < DCU_SERIAL_PORTS; ++r) {
    const DcuSerialPortRow& row = Row(r);
    List_SetCell(1, 0, r, row.row_no);
    List_SetCell(1, 1, r, row.port);
    List_SetCell(1, 2, r, row.type);
    List_SetCell(1, 3, r, row.name);
    List_SetCell(1, 4, r, row.scu);
  }
  List_Refresh(1);
  UpdatePortSettingKey();
}

void FillTypes() {
  for (int32_t i = 0; i < DcuDeviceTypeCount; ++i) {
    List_SetCell(2, 0, i, g_types[i].no);
    List_SetCell(2, 1, i, g_types[i].name);
  }
  List_Refresh(2);
}

void EchoDcu() { Local_PostF(SPA_LOCAL "@DCU Select#DCU%d", S().dcu + 1); }
// Only a single digit 1..3 names a key: "2" posts SCU2. A blank posts null, which matches none of
// the SCU keys.
void EchoScu() {
  const char* scu = Row(Selected()).scu;
  if (scu[0] >= '1' && scu[0] <= '3' && scu[1] == '\0') Local_PostF(SPA_LOCAL "@SCU Select#SCU%c", scu[0]);
  else Local_Post(SPA_LOCAL "@SCU Select#null");
}

// Reads the row back after setting it, so that the stored index and the knob agree with what the
// list took. The knob counts from 1.
void ShowTypeRow() {
  List_SetCurrentRow(2, S().type_row);
  S().type_row = List_GetCurrentRow(2);
  NB_SetVar(2, S().type_row + 1);
}
// The type list follows the selected row's type (a type not in the table keeps it).
void FollowType() {
  const int32_t type = DcuDeviceType_Find(Row(Selected()).type);
  if (type >= 0) S().type_row = type;
  ShowTypeRow();
}

// Knob 1 and list 1 on the selected row, or knob 1 empty while no port is shown.
void ShowSelection() {
  if (Shown() > 0) {
    // The range goes first because it depends on how many ports are shown: with 12 ports and row 4
    // selected, the knob runs 1..12 and stands at 5.
    NB_SetRange(1, 1, Shown());
    List_SetCurrentRow(1, Selected());
    NB_SetVar(1, Selected() + 1);
  } else {
    NB_SetRange(1, 0, 0);
    List_SetCurrentRow(1, Selected());
    NB_ClearVar(1);
  }
}

// The selection of a key press: list 1's current row; false when it is not a shown port.
bool TakeListRow() {
  // A row outside the shown ones leaves the selection alone. Otherwise the selection moves before
  // the port number is checked, so it can have changed even when the result is false.
  const int32_t r = List_GetCurrentRow(1);
  if (r < 0 || r >= Shown() || r >= DCU_SERIAL_PORTS) return false;
  Selected() = r;
  return ValidPort(Row(r));
}

// ---- Values ----

void OnValue(const char* path, const char* value) {
  // The page's own echoes and the knob items are not port values.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  DcuSerialValue v{};
  if (!DcuSerial_ReadValue(path, value, &v)) return;
  if (v.kind == DcuSerialValue::ACTIVE) {
    // Active Status carries all 30 ports at once; the other kinds change a single port, numbered
    // from 1.
    for (int32_t i = 0; i < DCU_SERIAL_PORTS; ++i) DcuSerialPorts[v.dcu][i].active = v.active[i];
  } else {
    DcuSerialPortRecord& p = DcuSerialPorts[v.dcu][v.port - 1];
    if (v.kind == DcuSerialValue::SCU) {
      // An SCU value of -1 matches neither branch and leaves the old text.
      if (v.scu == 0) SafeStrCopy(p.scu, " ", sizeof p.scu);
      else if (v.scu >= 1 && v.scu <= 3) std::snprintf(p.scu, sizeof p.scu, "%d", v.scu);
    } else if (v.kind == DcuSerialValue::TYPE) {
      SafeStrCopy(p.type, v.text, sizeof p.type);
    } else {
      SafeStrCopy(p.name, v.text, sizeof p.name);
    }
  }
  // Rebuilt for either DCU, so the other one's rows are current when the operator switches to it;
  // only the current DCU is redrawn. It must come before ShowSelection, which uses the row count
  // and the corrected selection set here.
  RebuildRows(v.dcu);
  if (v.dcu != S().dcu) return;
  ShowSelection();
  FollowType();
  FillPorts();
  FillTypes();
  EchoScu();
}

// ---- Keys ----

int32_t OnNameEntered(intptr_t text) {
  // Uses the port remembered when the keyboard opened, since the selection may have moved
  // meanwhile. The record itself is not touched here; it changes when a name value arrives in
  // OnValue.
  char cut[DCU_SERIAL_NAME_MAX + 1];
  DcuSerial_TrimName(reinterpret_cast<const char*>(text), cut);
  Net_SendCommandF("put %s@Name Set@%s#%s", Root(), g_name_port, cut);
  return 0;
}

void SelectDcu(const char* value) {
  // The DCU is switched first because Selected, Shown and Row all index by it. Each DCU has its
  // own selected row, so switching back finds the earlier one; any other value just redraws the
  // current DCU.
  if (std::strcmp(value, "DCU1") == 0) S().dcu = 0;
  else if (std::strcmp(value, "DCU2") == 0) S().dcu = 1;
  ShowSelection();
  FollowType();
  FillPorts();
  FillTypes();
  EchoDcu();
  EchoScu();
}

// Keys that change a port only send "put" commands. The records are left alone and follow the
// values that reach OnValue.
void OnButton(const char* path, const char* value) {
  if (std::strcmp(path, SPA_LOCAL "@DCU Select") == 0) {
    SelectDcu(value);
  } else if (std::strcmp(path, SPA_LOCAL "@SCU Select") == 0) {
    // The prefix test also guarantees that value[3] can be read below.
    if (std::strncmp(value, "SCU", 3) != 0 || !TakeListRow()) return;
    const DcuSerialPortRow& r = Row(Selected());
    // Pressing the SCU the port already has takes it away: with "2" in the row, SCU2 sends "No
    // Assign" and SCU3 sends "SCU3".
    const bool same = r.scu[0] != ' ' && r.scu[0] == value[3];
    Net_SendCommandF("put %s@SCU Select@%s#%s", Root(), r.port_no, same ? "No Assign" : value);
  } else if (std::strcmp(path, SPA_LOCAL "@Device Type Set") == 0) {
    if (!TakeListRow()) return;
    const int32_t type = List_GetCurrentRow(2);
    if (type < 0 || type >= DcuDeviceTypeCount) return;
    S().type_row = type;
    Net_SendCommandF("put %s@Device Type Set@%s#%s", Root(), Row(Selected()).port_no, DcuDeviceTypeTable[type].name);
  } else if (std::strcmp(path, SPA_LOCAL "@Name@Set") == 0) {
    // Takes the stored selection instead of the list's row, so the port is checked here: with no
    // port shown, the selection is still 0 and points at a blank row.
    const DcuSerialPortRow& r = Row(Selected());
    if (!ValidPort(r)) return;
    // Copied, not pointed to, because RebuildRows may put another port into this row while the
    // keyboard is open.
    SafeStrCopy(g_name_port, r.port_no, sizeof g_name_port);
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(r.name), BoxArg(OnNameEntered), DCU_SERIAL_NAME_MAX, 0);
  } else if (std::strcmp(path, SPA_LOCAL "@Name@Clear") == 0) {
    // Here the port number is the value after '#', while the Set commands carry it in the path.
    if (TakeListRow()) Net_SendCommandF("put %s@Name Clear#%s", Root(), Row(Selected()).port_no);
  } else if (std::strcmp(path, SPA_LOCAL "@Port Setting") == 0) {
    const int32_t r = List_GetCurrentRow(1);
    if (r < 0 || r >= Shown()) return;
    // Stored before the page request, because the setting page works on the selected row.
    Selected() = r;
    const DcuSerialPortRow& row = Row(r);
    const int32_t type = DcuDeviceType_Find(row.type);
    if (type < 0 || DcuDeviceTypeTable[type].page == 0) return;
    // The P-Bus page opens only for a port that has an SCU.
    if (DcuDeviceTypeTable[type].page == DCU_PBUS_SETTING_PAGE && row.scu[0] == ' ') return;
    RequestedPageId = DcuDeviceTypeTable[type].page;
  } else if (std::strcmp(path, SPA_LOCAL "@Clear") == 0) {
    if (!TakeListRow()) return;
    const char* p = Row(Selected()).port_no;
    Net_SendCommandF("put %s@Device Type Set@%s#No Assign", Root(), p);
    Net_SendCommandF("put %s@SCU Select@%s#No Assign", Root(), p);
    Net_SendCommandF("put %s@Name Clear#%s", Root(), p);
  }
}

void OnListSelect(int32_t list, int32_t row) {
  if (list == 1) {
    if (row < 0 || row >= DCU_SERIAL_PORTS) return;
    // A press on a blank row puts list and knob back on the selection; with 12 ports shown, row 12
    // is the first such row.
    if (row >= Shown()) {
      List_SetCurrentRow(1, Selected());
      NB_SetVar(1, Selected() + 1);
      return;
    }
    Selected() = List_GetCurrentRow(1);
    if (Selected() < 0 || Selected() >= Shown()) Selected() = row;
    NB_SetVar(1, Selected() + 1);
    if (DcuDeviceType_Find(Row(Selected()).type) >= 0) FollowType();
    FillPorts();
    EchoDcu();
    EchoScu();
  } else if (list == 2) {
    if (row < 0 || row >= DcuDeviceTypeCount) return;
    // Choosing a type only moves the selection; the Device Type Set key sends it.
    S().type_row = row;
    ShowTypeRow();
    FillTypes();
  }
}

void OnKnob(int32_t knob, int32_t v) {
  if (knob == 1) {
    // Knob value 5 selects row 4. Values beyond the shown ports are ignored.
    if (v < 1 || v > DCU_SERIAL_PORTS || v > Shown()) return;
    Selected() = v - 1;
    List_SetCurrentRow(1, Selected());
    if (DcuDeviceType_Find(Row(Selected()).type) >= 0) FollowType();
    UpdatePortSettingKey();
  } else if (knob == 2) {
    if (v < 1 || v > DcuDeviceTypeCount) return;
    S().type_row = v - 1;
    List_SetCurrentRow(2, S().type_row);
  }
}

}  // namespace

// The key numbers are used elsewhere too: 52 in UpdatePortSettingKey and the locked set in the
// page's init. The empty record ends the table.
const ButtonRecord DcuSerialPortAssignButtons[] = {
    EngSetup_GridButton(33, "DCU1", "DCU Select", BT_SELECT, SPA_LOCAL "@DCU Select#DCU1"),
    EngSetup_GridButton(34, "DCU2", "DCU Select", BT_SELECT, SPA_LOCAL "@DCU Select#DCU2"),
    EngSetup_GridButton(35, "SCU1", "SCU Select", BT_SELECT_CLEAR, SPA_LOCAL "@SCU Select#SCU1"),
    EngSetup_GridButton(36, "SCU2", "SCU Select", BT_SELECT_CLEAR, SPA_LOCAL "@SCU Select#SCU2"),
    EngSetup_GridButton(37, "SCU3", "SCU Select", BT_SELECT_CLEAR, SPA_LOCAL "@SCU Select#SCU3"),
#if SW_ME_COUNT == 4
    EngSetup_GridButton(38, "Device\nAssign", nullptr, BT_JUMP, "#73250004"),
#endif
    EngSetup_GridButton(49, "Device\nType Set", nullptr, BT_MOMENTARY, SPA_LOCAL "@Device Type Set#*"),
    EngSetup_GridButton(50, "Set", "Name", BT_JUMP_KEY, SPA_LOCAL "@Name@Set#*"),
    EngSetup_GridButton(51, "Clear", "Name", BT_MOMENTARY, SPA_LOCAL "@Name@Clear#*"),
    EngSetup_GridButton(52, "Port\nSetting", nullptr, BT_JUMP, SPA_LOCAL "@Port Setting#*"),
    EngSetup_GridButton(54, "Clear", nullptr, BT_MOMENTARY, SPA_LOCAL "@Clear#*"),
    {},
};
// Column order must match the cell indexes in FillPorts and FillTypes. The height of list 2 allows
// one row more than there are types, ten row heights for nine types.
const ListRecord DcuSerialPortAssignLists[] = {
    {1, 5, 11, 100, 76, {"No", "Port", "Device Type", "Name", "SCU"}, {23, 34, 95, 178, 29},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 339, 0},
    // One row for each device type (nine in swmenu4).
    {2, 2, DCU_DEVICE_TYPES, 535, 76, {"No", "Device Type"}, {23, 95}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76,
     76 + LIST_ROW_HEIGHT * (DCU_DEVICE_TYPES + 1) - 1, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knob 1 starts with the full port range; ShowSelection narrows it to the ports shown.
const KnobRecord DcuSerialPortAssignKnobs[] = {
    {1, "Port No", 16, 1, DCU_SERIAL_PORTS, "Panel@Common@Knob0", 10},
    {2, "Device Type", 16, 1, DCU_DEVICE_TYPES,
     "Panel@Common@Knob1", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DcuSerialPortAssignPair = {DcuSerialPortAssignPage_Proc, DcuSerialPortAssignPage_Init};

int32_t DcuSerialPortAssignPage_Init(int32_t on) {
  if (!on) {
    // Leaving only drops the subscriptions; the selection survives for the setting pages.
    SerialPortAssign_Subscribe("remove");
    return 1;
  }
  // Active Status is requested separately because the subscription covers just the SCU, type and
  // name items.
  Net_SendCommandF("read %s@Active Status", SerialPortAssign_Root(0));
  Net_SendCommandF("read %s@Active Status", SerialPortAssign_Root(1));
  SerialPortAssign_Subscribe("add");
  ResetRecords();
  FillPorts();
  FillTypes();
  EchoDcu();
  EchoScu();
  UpdatePortSettingKey();
  Blit_SurfaceUpd(507, 150, Graphics_Image(IMG_hidariya));
  // A locked page loses exactly the keys that send "put" commands; choosing a DCU and opening a
  // port's setting page still work.
  if (SetupLock_PageLocked()) SwButtons_Inhibit({35, 36, 37, 49, 50, 51, 54});
  return 0;
}

int32_t DcuSerialPortAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL: OnListSelect(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a), listener::ItemValue(b)); break;
    default: break;
  }
  return 0;
}
