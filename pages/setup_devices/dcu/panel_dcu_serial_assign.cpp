// Engineering Setup > Panel > Device Interface > DCU Serial Port/KFX Assign (swmenu4: Device
// Assign): the DCU serial ports of this panel's SCU and the listed KFX units bound to the device
// slots DEV1..DEV12, the shared file list of the disk recorders and the plug-in editor flag.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_dme_router/kfx/kfx_pages.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"
#if SW_ME_COUNT == 4
#include "build4/panel_serial_ports4.h"
#endif

namespace {

// Lists the device ports this panel may assign and binds them to slots DEV1..DEV12. Server values
// land in g.records, from which RebuildDcuRows copies the ports that belong to this panel into
// g.dcu; KFX units and the panel's own ports have rows of their own. After a change the order is
// rebuild, ShowRowCount, Refresh, because Refresh relies on a valid selection. Keys only send
// puts, and the list changes when the server's value returns through OnValue.
#define PANEL_ROOT "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign"
#define PANEL_LOCAL "LOCAL@" PANEL_ROOT
constexpr int32_t kSlots = 12;
// The item number is dcu * DCU_SERIAL_PORTS + port, both from 0. OnAssignValue takes it apart and
// OnButton puts it together, so the two must agree.
constexpr int32_t kDcuPorts = DCU_SERIAL_UNITS * DCU_SERIAL_PORTS;  // items 0..59
constexpr int32_t kKfxItem = 128;                                   // KFX1..KFX4: 128..131
constexpr int32_t kPanelPorts = 4;                                  // swmenu4's REMOTE1..REMOTE4
constexpr int32_t kRows = kPanelPorts + kDcuPorts + KFX_UNITS;
const char* const kSlotNames[kSlots] = {"DEV1", "DEV2", "DEV3", "DEV4",  "DEV5",  "DEV6",
                                        "DEV7", "DEV8", "DEV9", "DEV10", "DEV11", "DEV12"};
const char* const kKfxUnits[KFX_UNITS] = {"KFX1", "KFX2", "KFX3", "KFX4"};
// Only ports of these types can share a file list; for the others the cell stays blank and the key
// and knob are withheld.
const char* const kFileListTypes[] = {"DDR VD9P", "DDR VDCP", "Extended VTR", "AS ES-BUS", "Simple VDCP",
                                      "DDR Odetics"};

// The last known values of one DCU port, kept whether or not the port is shown, so a port that
// becomes active later appears complete.
struct AssignRecord {
  char label[6];
  char type[DCU_TYPE_TEXT_SIZE];
  char name[DCU_SERIAL_NAME_MAX + 1];
  char scu[4];
  char assign[6];
  char editor[8];
  char file_list[6];
  uint32_t active;
};
// A copy of a shown port's record; dcu and port, from 0, lead back to it and give its item number.
struct DcuRow {
  char row_no[4];
  int32_t dcu, port;  // -1 none
  char label[6];
  char type[DCU_TYPE_TEXT_SIZE];
  char name[DCU_SERIAL_NAME_MAX + 1];
  char scu[4];
  char assign[6];
  char editor[8];
  char file_list[6];
};
// Unlike a DCU port, a KFX unit has no record behind its row: the slot is held only here.
struct KfxRow {
  char row_no[4];
  char unit[8];
  char type[DCU_TYPE_TEXT_SIZE];
  char name[KFX_NAME_MAX + 1];
  char assign[6];
};
struct PanelRow {
  char row_no[4];
  char port[8];
  char type[DCU_TYPE_TEXT_SIZE];
  char name[DCU_SERIAL_NAME_MAX + 1];
};

// The three groups form one list. With p 0, d 3 and k 2, rows 0..2 are DCU ports and rows 3..4 KFX
// units.
struct State {
  AssignRecord records[DCU_SERIAL_UNITS][DCU_SERIAL_PORTS];
  DcuRow dcu[kDcuPorts];
  KfxRow kfx[KFX_UNITS];
  PanelRow panel[kPanelPorts];
  int32_t p, d, k;  // panel-port, DCU and KFX rows, listed in that order
  int32_t selected;
  int32_t file_list;
  bool editor_column;
} g;

enum class RowKind { NONE, PANEL, DCU, KFX };
int32_t Total() { return g.p + g.d + g.k; }
// Check a row here before calling DcuOf or KfxOf, which subtract the group's start and index
// without a test.
RowKind KindOf(int32_t row) {
  if (row < 0 || row >= Total()) return RowKind::NONE;
  if (row < g.p) return RowKind::PANEL;
  return row < g.p + g.d ? RowKind::DCU : RowKind::KFX;
}
DcuRow& DcuOf(int32_t row) { return g.dcu[row - g.p]; }
KfxRow& KfxOf(int32_t row) { return g.kfx[row - g.p - g.d]; }

// The No cell of list row `row`: its number, of three digits at most.
static_assert(kRows < 1000, "row numbers of three digits");
void RowNumber(char (&out)[4], int32_t row) {
  if (row >= 0 && row < kRows) std::snprintf(out, sizeof out, "%d", row + 1);
  else SafeStrCopy(out, " ", sizeof out);
}

bool IsFileListType(const char* type) {
  for (const char* t : kFileListTypes)
    if (std::strcmp(type, t) == 0) return true;
  return false;
}
// Types whose ports take no device slot.
bool TakesNoSlot(const char* type) {
  return std::strcmp(type, "No Assign") == 0 || std::strcmp(type, "P-Bus") == 0 ||
         std::strcmp(type, "Mixer NIXO-II") == 0;
}
bool Locked() { return SetupLock_PageLocked() != 0; }

// "No Assign" gives " ", a slot index 0..11 its name; false for any other value.
bool ReadSlot(const char* value, char* out, size_t size) {
  if (std::strcmp(value, "No Assign") == 0) {
    SafeStrCopy(out, " ", size);
    return true;
  }
  // The server counts slots from 0 and the names from 1, so "4" gives "DEV5". The longest name,
  // "DEV12", just fills the six-byte cells.
  int32_t slot = 0;
  if (!Num_Read("device slot", value, 0, kSlots - 1, &slot)) return false;
  SafeStrCopy(out, kSlotNames[slot], size);
  return true;
}
// The reverse of ReadSlot. The " " of an unassigned port is no slot name and gives -1, which
// callers use as the test for no slot.
int32_t SlotIndex(const char* name) {
  for (int32_t i = 0; i < kSlots; ++i)
    if (std::strcmp(name, kSlotNames[i]) == 0) return i;
  return -1;
}

// The DCUs' own items, SCU, type and name, come through SerialPortAssign_Subscribe; the slots,
// file lists and editor flags are kept under the panel's root by item number.
void Subscribe(const char* verb) {
  SerialPortAssign_Subscribe(verb);
  for (int32_t n = 0; n < kDcuPorts; ++n) {
    // Keep Device Assign ahead of Same File List Set: OnAssignValue drops a file list slot while
    // the port has no device slot.
    Net_SendCommandF("%s " PANEL_ROOT "@%d@Device Assign", verb, n);
    Net_SendCommandF("%s " PANEL_ROOT "@%d@Same File List Set", verb, n);
    Net_SendCommandF("%s " PANEL_ROOT "@%d@Plug-in Editor Enbl", verb, n);
  }
  for (int32_t n = kKfxItem; n < kKfxItem + KFX_UNITS; ++n) Net_SendCommandF("%s " PANEL_ROOT "@%d@Device Assign", verb, n);
}

void BlankDcuRow(DcuRow& r) {
  // The fields are grouped by buffer size, as sizeof on a char* would give the pointer's size. A
  // field added to a loop must be as long as the others in it.
  for (char* t : {r.row_no, r.scu}) SafeStrCopy(t, " ", sizeof r.row_no);
  for (char* t : {r.label, r.assign, r.file_list}) SafeStrCopy(t, " ", sizeof r.label);
  SafeStrCopy(r.type, " ", sizeof r.type);
  SafeStrCopy(r.name, " ", sizeof r.name);
  SafeStrCopy(r.editor, " ", sizeof r.editor);
  r.dcu = r.port = -1;
}

// Empties the DCU side only. The KFX rows are left alone, since BuildKfxRows carries their slots
// over from the last visit.
void Reset() {
  for (int32_t d = 0; d < DCU_SERIAL_UNITS; ++d)
    for (int32_t i = 0; i < DCU_SERIAL_PORTS; ++i) {
      AssignRecord& r = g.records[d][i];
      // Six ports make a group and groups start at 2: d 1 with i 8 gives "2-3.3", and the very
      // first port is "1-2.1".
      std::snprintf(r.label, sizeof r.label, "%d-%d.%d", d + 1, i / 6 + 2, i % 6 + 1);
      SafeStrCopy(r.type, "No Assign", sizeof r.type);
      SafeStrCopy(r.name, " ", sizeof r.name);
      SafeStrCopy(r.scu, " ", sizeof r.scu);
      SafeStrCopy(r.assign, " ", sizeof r.assign);
      SafeStrCopy(r.editor, " ", sizeof r.editor);
      SafeStrCopy(r.file_list, " ", sizeof r.file_list);
      // Zero hides the port, so no DCU row appears before the Active Status values arrive.
      r.active = 0;
    }
  for (DcuRow& r : g.dcu) BlankDcuRow(r);
  g.d = 0;
  g.file_list = 0;
}

// swmenu4: the panel's own ports from that build's table.
void PanelDcuSerialPortAssignPage_FillPanelPorts() {
  // Stays 0 in builds without panel ports, which makes the DCU rows start at list row 0.
  g.p = 0;
#if SW_ME_COUNT == 4
  const PanelSerialPortRecord* records = nullptr;
  int32_t n = PanelSerialPort_Records(&records);
  if (!records || n < 0) n = 0;
  // g.panel has room for kPanelPorts rows, whatever count the table reports.
  if (n > kPanelPorts) n = kPanelPorts;
  for (int32_t i = 0; i < n; ++i) {
    PanelRow& r = g.panel[i];
    std::snprintf(r.row_no, sizeof r.row_no, "%d", i + 1);
    std::snprintf(r.port, sizeof r.port, "REMOTE%d", i + 1);
    SafeStrCopy(r.type, records[i].device_type, sizeof r.type);
    SafeStrCopy(r.name, records[i].name, sizeof r.name);
  }
  g.p = n;
#endif
}

// The rows of the listed KFX units; a unit listed before keeps its slot. Every row takes the name
// the KFX Config page keeps.
void BuildKfxRows() {
  // The second function sets up a row for a newly listed unit with a blank slot. g.k is both the
  // old count going in and the new count coming out.
  g.k = Kfx_RebuildRows(
      g.kfx, g.k, [](const KfxRow& r) { return r.unit; },
      [](KfxRow& r, int32_t, const char* unit) {
        SafeStrCopy(r.unit, unit, sizeof r.unit);
        SafeStrCopy(r.type, "FX", sizeof r.type);
        SafeStrCopy(r.assign, " ", sizeof r.assign);
      });
  for (int32_t i = 0; i < g.k; ++i) SafeStrCopy(g.kfx[i].name, KfxConfig_NameOf(g.kfx[i].unit), sizeof g.kfx[i].name);
}

// The shown DCU rows: the active ports of both DCUs whose SCU is this panel's number.
void RebuildDcuRows() {
  // Rows are packed in DCU and port order, so a port that appears or goes shifts the ones after
  // it. Nothing outside may hold on to a row index as if it were a port.
  int32_t n = 0;
  for (int32_t d = 0; d < DCU_SERIAL_UNITS; ++d)
    for (int32_t i = 0; i < DCU_SERIAL_PORTS; ++i) {
      const AssignRecord& p = g.records[d][i];
      int32_t scu = 0;
      // The SCU starts as " ", which is no number, so a port stays hidden until its SCU is known
      // even if it is active. An active value other than 1 or 255 hides it too.
      if ((p.active != 1 && p.active != 255) || !Num_Read(nullptr, p.scu, 0, 255, &scu) || scu != OwnPanelNumber)
        continue;
      DcuRow& r = g.dcu[n];
      // The number includes the panel ports listed above, so the DCU rows need rebuilding whenever
      // g.p changes.
      RowNumber(r.row_no, g.p + n);
      r.dcu = d;
      r.port = i;
      SafeStrCopy(r.label, p.label, sizeof r.label);
      SafeStrCopy(r.type, p.type, sizeof r.type);
      SafeStrCopy(r.name, p.name, sizeof r.name);
      SafeStrCopy(r.scu, p.scu, sizeof r.scu);
      SafeStrCopy(r.assign, p.assign, sizeof r.assign);
      SafeStrCopy(r.editor, p.editor, sizeof r.editor);
      // The record keeps its file list even when the type cannot use one; it shows again if the
      // type changes back.
      SafeStrCopy(r.file_list, IsFileListType(p.type) ? p.file_list : " ", sizeof r.file_list);
      ++n;
    }
  // Rows past the end lose their dcu and port, so no stale port number is left in them.
  for (int32_t i = n; i < kDcuPorts; ++i) BlankDcuRow(g.dcu[i]);
  g.d = n;
}

// ---- Refresh ----

void FillList() {
  // The Editor column, when present, takes column 5 and moves File List to 6; this has to match
  // the headings of the list in use.
  const int32_t file_column = g.editor_column ? 6 : 5;
  int32_t row = 0;
  for (int32_t i = 0; i < g.p; ++i, ++row) {
    const PanelRow& r = g.panel[i];
    List_SetCell(1, 0, row, r.row_no);
    List_SetCell(1, 1, row, r.port);
    List_SetCell(1, 2, row, r.type);
    List_SetCell(1, 3, row, r.name);
    List_SetCell(1, 4, row, " ");
    List_SetCell(1, file_column, row, " ");
    if (g.editor_column) List_SetCell(1, 5, row, " ");
  }
  for (int32_t i = 0; i < g.d; ++i, ++row) {
    const DcuRow& r = g.dcu[i];
    List_SetCell(1, 0, row, r.row_no);
    List_SetCell(1, 1, row, r.label);
    List_SetCell(1, 2, row, r.type);
    List_SetCell(1, 3, row, r.name);
    List_SetCell(1, 4, row, r.assign);
    if (g.editor_column) {
      // A mixer port shows "Enbl" with attribute 1 whatever flag is stored, and Refresh greys its
      // editor key.
      const bool mixer = std::strcmp(r.type, "Mixer NIXO-II") == 0;
      List_SetCell(1, 5, row, mixer ? "Enbl" : r.editor);
      List_SetCellAttr(1, 5, row, mixer ? 1 : 0);
    }
    List_SetCell(1, file_column, row, r.file_list);
  }
  for (int32_t i = 0; i < g.k; ++i, ++row) {
    KfxRow& r = g.kfx[i];
    // Numbered while filling, because the KFX rows move whenever the count of DCU rows changes.
    RowNumber(r.row_no, row);
    List_SetCell(1, 0, row, r.row_no);
    List_SetCell(1, 1, row, r.unit);
    List_SetCell(1, 2, row, r.type);
    List_SetCell(1, 3, row, r.name);
    List_SetCell(1, 4, row, r.assign);
    if (g.editor_column) List_SetCell(1, 5, row, " ");
    List_SetCell(1, file_column, row, " ");
  }
  // Set from the rows just written, which also cuts off lines left from a longer list.
  List_SetRowCount(1, row);
  List_Refresh(1);
}

// "null" is a text no slot key carries; it is posted when the row has no slot, so that none of the
// twelve keys matches.
void EchoSlot(const char* assign) {
  Local_PostF(PANEL_LOCAL "@Device Assign#%s", SlotIndex(assign) >= 0 ? assign : "null");
}

// Redraws the list and brings knobs and keys in line with the selected row. Most of it depends on
// the row's kind, so call it after the rows and g.selected are settled.
void Refresh() {
  FillList();
  const RowKind kind = KindOf(g.selected);
  if (kind == RowKind::DCU) EchoSlot(DcuOf(g.selected).assign);
  else if (kind == RowKind::KFX) EchoSlot(KfxOf(g.selected).assign);
  else if (kind == RowKind::PANEL) EchoSlot(" ");
  // With nothing listed there is no row to read: the knob goes to 1 and the keys keep their state.
  if (kind == RowKind::NONE) {
    NB_SetVar(1, 1);
    return;
  }
  NB_SetVar(1, g.selected + 1);
  if (kind == RowKind::DCU && IsFileListType(DcuOf(g.selected).type)) {
    const int32_t slot = SlotIndex(DcuOf(g.selected).file_list);
    // The knob starts from the row's stored file list, or from DEV1 when there is none. A refresh
    // therefore discards a knob choice not yet sent with the key. "DEV5" is 4 here and 5 on the
    // knob.
    g.file_list = slot >= 0 ? slot : 0;
    NB_SetVar(2, g.file_list + 1);
  } else {
    NB_ClearVar(2);
  }
  // Under the lock the key is left alone; without that test, selecting a row of a file list type
  // would undo the grey set in Init.
  if (kind == RowKind::DCU && !Locked()) BT_SetInhibit(49, IsFileListType(DcuOf(g.selected).type) ? 0 : 1);
  if (g.editor_column) {
    if (kind == RowKind::KFX && std::strcmp(KfxOf(g.selected).type, "FX") == 0) {
      // KFX rows have no plug-in editor; P-Bus and mixer ports have none to switch either, so key
      // 50 is greyed for all three.
      BT_SetInhibit(50, 1);
    } else if (kind == RowKind::DCU) {
      const char* type = DcuOf(g.selected).type;
      if (std::strcmp(type, "P-Bus") == 0 || std::strcmp(type, "Mixer NIXO-II") == 0) BT_SetInhibit(50, 1);
      else if (!Locked()) BT_SetInhibit(50, 0);
    }
  }
  if (kind == RowKind::DCU)
    Local_PostF(PANEL_LOCAL "@Plug-in Editor#%s", DcuOf(g.selected).editor[0] == 'E' ? "true" : "false");
}

// Run this before Refresh: a selection past the new end goes back to row 0. An empty list still
// gets the range 1..1, so the knob never has an upper limit of 0.
void ShowRowCount() {
  if (Total() > 0) {
    NB_SetRange(1, 1, Total());
  } else {
    List_Clear(1);
    NB_SetRange(1, 1, 1);
  }
  if (g.selected >= Total()) {
    g.selected = 0;
    List_SetCurrentRow(1, 0);
  }
}

// ---- Values ----

void OnDcuValue(const DcuSerialValue& v) {
  if (v.kind == DcuSerialValue::ACTIVE) {
    // One Active Status value covers every port of that DCU, so it can add or remove many rows at
    // once.
    for (int32_t i = 0; i < DCU_SERIAL_PORTS; ++i) g.records[v.dcu][i].active = v.active[i];
  } else {
    // v.port counts from 1, the records from 0.
    AssignRecord& p = g.records[v.dcu][v.port - 1];
    if (v.kind == DcuSerialValue::SCU) {
      // "No Assign" is stored as 255. An SCU text that could not be read comes as -1, matches
      // neither branch and leaves the old number.
      if (v.scu == 0) SafeStrCopy(p.scu, "255", sizeof p.scu);
      else if (v.scu >= 1 && v.scu <= 3) std::snprintf(p.scu, sizeof p.scu, "%d", v.scu);
    } else if (v.kind == DcuSerialValue::TYPE) {
      SafeStrCopy(p.type, v.text, sizeof p.type);
    } else {
      SafeStrCopy(p.name, v.text, sizeof p.name);
    }
  }
  // Any of these values can change which ports are shown or what they show. g.selected is a row
  // number, so after the rebuild it may stand on a different port.
  RebuildDcuRows();
  ShowRowCount();
  Refresh();
}

void OnAssignValue(const char* path, const char* value) {
  if (!std::strstr(path, "@DCU Serial Port Assign@")) return;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[7];
  // "Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@35@Device Assign" has six
  // parts; parts[4] is the item number and parts[5] the item.
  if (Split_Path(copy, parts, 7) != 6) return;
  int32_t n = 0;
  if (!Num_Read("device assign item", parts[4], 0, kKfxItem + KFX_UNITS - 1, &n)) return;
  const char* item = parts[5];
  if (n >= kKfxItem) {
    KfxRow* row = nullptr;
    for (int32_t i = 0; i < g.k; ++i)
      if (std::strcmp(g.kfx[i].unit, kKfxUnits[n - kKfxItem]) == 0) row = &g.kfx[i];
    // A value for a KFX unit that is not listed is dropped, as there is no row to hold it.
    if (!row || std::strcmp(item, "Device Assign") != 0 || !ReadSlot(value, row->assign, sizeof row->assign)) return;
    Refresh();
    return;
  }
  // The numbers between the last DCU port and KFX1 belong to nothing here and would index past the
  // records.
  if (n >= kDcuPorts) return;
  // With 30 ports per DCU, item 35 is 35 / 30 = 1 and 35 % 30 = 5: the sixth port of DCU2.
  AssignRecord& p = g.records[n / DCU_SERIAL_PORTS][n % DCU_SERIAL_PORTS];
  if (std::strcmp(item, "Device Assign") == 0) {
    if (!ReadSlot(value, p.assign, sizeof p.assign)) return;
  } else if (std::strcmp(item, "Same File List Set") == 0) {
    // A file list slot needs a device slot first; only "No Assign" is taken without one, so the
    // list can still be cleared.
    if (p.assign[0] == ' ' && std::strcmp(value, "No Assign") != 0) return;
    if (!ReadSlot(value, p.file_list, sizeof p.file_list)) return;
  } else if (std::strcmp(item, "Plug-in Editor Enbl") == 0) {
    // Other code tests just the first letter for 'E', so the off state may be any text that does
    // not begin with it.
    SafeStrCopy(p.editor, std::strcmp(value, "true") == 0 ? "Enbl" : "", sizeof p.editor);
  } else {
    return;
  }
  // Slots and flags do not decide which ports are shown, so the port's row is updated in place
  // without a rebuild. If the port is hidden, only its record changes.
  for (int32_t i = 0; i < g.d; ++i) {
    DcuRow& r = g.dcu[i];
    if (r.dcu != n / DCU_SERIAL_PORTS || r.port != n % DCU_SERIAL_PORTS) continue;
    SafeStrCopy(r.assign, TakesNoSlot(r.type) ? " " : p.assign, sizeof r.assign);
    SafeStrCopy(r.editor, p.editor, sizeof r.editor);
    if (IsFileListType(r.type)) SafeStrCopy(r.file_list, p.file_list, sizeof r.file_list);
  }
  Refresh();
}

#if SW_ME_COUNT == 4
// swmenu4: the values of the panel's own ports go to that build's table.
bool OnPanelPortValue(const char* path, const char* value) {
  // `rest` becomes the text behind the matching prefix, the port number, and `store` the function
  // for that item.
  const char* rest = nullptr;
  int32_t (*store)(int32_t, const char*) = nullptr;
  if (listener::HasPrefix(path, "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment@Name@", &rest))
    store = PanelSerialPort_StoreName;
  else if (listener::HasPrefix(path,
                               "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment@Device Type Set@",
                               &rest))
    store = PanelSerialPort_StoreDeviceType;
  else
    return false;
  int32_t port = 0;
  if (Num_Read("panel serial port", rest, 1, kPanelPorts, &port) && store(port, value) == 0) {
    const int32_t before = g.p;
    PanelDcuSerialPortAssignPage_FillPanelPorts();
    // The rows' numbers start at g.p, so they are made again only when the count of panel ports
    // moved.
    if (g.p != before) RebuildDcuRows();
    ShowRowCount();
    Refresh();
  }
  // True means the path was one of these items, even if the port or value was refused, so OnValue
  // looks no further.
  return true;
}
#endif

void OnValue(const char* path, const char* value) {
#if SW_ME_COUNT == 4
  if (OnPanelPortValue(path, value)) return;
#endif
  DcuSerialValue v{};
  // The panel's own root contains "DCU Serial Port Assign" but neither "DCU1" nor "DCU2", so it
  // falls through to OnAssignValue.
  if (std::strstr(path, "DCU1") || std::strstr(path, "DCU2")) {
    if (DcuSerial_ReadValue(path, value, &v)) OnDcuValue(v);
    return;
  }
  OnAssignValue(path, value);
}

// ---- Keys and selection ----

void PutSlot(int32_t item, const char* assign, int32_t slot) {
  // Pressing the key of the slot a port already has releases it: with "DEV5" assigned, slot 4
  // sends "No Assign" and slot 2 sends "2".
  if (std::strcmp(assign, kSlotNames[slot]) == 0)
    Net_SendCommandF("put " PANEL_ROOT "@%d@Device Assign#No Assign", item);
  else
    Net_SendCommandF("put " PANEL_ROOT "@%d@Device Assign#%d", item, slot);
}

void OnButton(const char* path, const char* value) {
  const int32_t current = List_GetCurrentRow(1);
  if (std::strcmp(path, PANEL_LOCAL "@Device Assign") == 0) {
    const int32_t slot = SlotIndex(value);
    if (slot < 0) return;
    // The slot keys act on the list's current row and make it the selection; the other two keys
    // use g.selected as it stands.
    g.selected = current;
    const RowKind kind = KindOf(g.selected);
    if (kind == RowKind::DCU) {
      const DcuRow& r = DcuOf(g.selected);
      if (r.dcu < 0 || r.port < 0 || TakesNoSlot(r.type)) return;
      PutSlot(r.dcu * DCU_SERIAL_PORTS + r.port, r.assign, slot);
    } else if (kind == RowKind::KFX) {
      const KfxRow& r = KfxOf(g.selected);
      // The item number comes from the unit's name, not its row, because not every unit need be
      // listed: KFX3 is 130 even as the first KFX row.
      for (int32_t i = 0; i < KFX_UNITS; ++i)
        if (std::strcmp(r.unit, kKfxUnits[i]) == 0) PutSlot(kKfxItem + i, r.assign, slot);
    }
  } else if (std::strcmp(path, PANEL_LOCAL "@Same File List Set") == 0) {
    if (KindOf(g.selected) != RowKind::DCU) return;
    const DcuRow& r = DcuOf(g.selected);
    // The same conditions under which OnAssignValue would accept the answer: a shown port with a
    // device slot and a file list type.
    if (r.dcu < 0 || r.port < 0 || r.assign[0] == ' ' || !IsFileListType(r.type) || g.file_list < 0 ||
        g.file_list >= kSlots)
      return;
    Net_SendCommandF("put " PANEL_ROOT "@%d@Same File List Set#%d", r.dcu * DCU_SERIAL_PORTS + r.port, g.file_list);
  } else if (std::strcmp(path, PANEL_LOCAL "@Plug-in Editor") == 0) {
    if (KindOf(g.selected) != RowKind::DCU) return;
    const DcuRow& r = DcuOf(g.selected);
    if (r.dcu < 0 || r.port < 0) return;
    // Sends the opposite of the flag shown; the row changes when the server reports it back.
    Net_SendCommandF("put " PANEL_ROOT "@%d@Plug-in Editor Enbl#%s", r.dcu * DCU_SERIAL_PORTS + r.port,
                     r.editor[0] == 'E' ? "false" : "true");
  }
}

void OnListSelect(int32_t list, int32_t row) {
  if (list != 1) return;
  if (row < 0 || row >= Total()) {
    // A click below the last row puts the highlight back on the row that is still selected.
    List_SetCurrentRow(1, g.selected);
  } else {
    g.selected = List_GetCurrentRow(1);
    if (g.selected < 0 || g.selected >= Total()) g.selected = row;
  }
  Refresh();
}

void OnKnob(int32_t knob, int32_t v) {
  if (knob == 1 && v >= 1 && v <= Total()) {
    g.selected = v - 1;
    List_SetCurrentRow(1, g.selected);
    NB_SetVar(1, v);
    Refresh();
  } else if (knob == 2 && v >= 1 && v <= kSlots) {
    // The choice is only remembered; key 49 sends it. On rows without a file list the knob is
    // cleared again.
    if (KindOf(g.selected) == RowKind::DCU && IsFileListType(DcuOf(g.selected).type)) g.file_list = v - 1;
    else NB_ClearVar(2);
  }
}

// The posted text must be spelled as in kSlotNames, since OnButton looks it up there and EchoSlot
// posts the same name.
#define SLOT_KEY(id, n) \
  BT_GridButton(id, id, BT_SELECT_CLEAR, "DEV" #n, "Assign", {{PANEL_LOCAL "@Device Assign#DEV" #n}})
#define LIST_TAIL {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 251, 0

// Used in place of the six-column list when the editor column is shown. The headings must stay in
// the order FillList writes: Editor is column 5 and File List column 6.
const ListRecord kEditorLists[] = {
    {1, 7, 7, 100, 76, {"No", build::FourMe ? "Port/KFX" : "DCU Port/KFX", "Device Type", "Name", "Assign", "Editor",
                        "File List"}, {20, 95, 95, 185, 50, 45, 60}, LIST_TAIL},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

}  // namespace

const ButtonRecord PanelDcuSerialPortAssignButtons[] = {
    SLOT_KEY(17, 1), SLOT_KEY(18, 2), SLOT_KEY(19, 3),  SLOT_KEY(20, 4),  SLOT_KEY(21, 5),  SLOT_KEY(22, 6),
    SLOT_KEY(33, 7), SLOT_KEY(34, 8), SLOT_KEY(35, 9),  SLOT_KEY(36, 10), SLOT_KEY(37, 11), SLOT_KEY(38, 12),
    EngSetup_GridButton(49, "Same File\nList Set", nullptr, BT_MOMENTARY, PANEL_LOCAL "@Same File List Set#*"),
    {},
};
// Both builds have the same six columns and differ in heading and widths; File List is column 5,
// as FillList expects without the editor.
const ListRecord PanelDcuSerialPortAssignLists[] = {
#if SW_ME_COUNT == 5
    {1, 6, 7, 100, 76, {"No", "DCU Port/KFX", "Device Type", "Name", "Assign", "File List"}, {25, 100, 95, 200, 57, 63},
     LIST_TAIL},
#else
    {1, 6, 7, 100, 76, {"No", "Port/KFX", "Device Type", "Name", "Assign", "File List"}, {25, 130, 95, 170, 57, 63},
     LIST_TAIL},
#endif
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord PanelDcuSerialPortAssignKnobs[] = {
    {1, "No", 16, 1, 60, "Panel@Common@Knob0", 10},
    {2, "File List", 16, 1, kSlots, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair PanelDcuSerialPortAssignPair = {PanelDcuSerialPortAssignPage_Proc, PanelDcuSerialPortAssignPage_Init};

// Entering returns 0 and leaving 1. The rows are made before ShowRowCount and Refresh, and the
// lock is applied last so that it greys the finished page.
int32_t PanelDcuSerialPortAssignPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Active Status is not among the subscribed items, so each visit reads it for both DCUs; without
  // the answers no DCU port would be listed.
  Net_SendCommandF("read %s@Active Status", SerialPortAssign_Root(0));
  Net_SendCommandF("read %s@Active Status", SerialPortAssign_Root(1));
  // Decided before anything is drawn, because FillList and Refresh take their columns and keys
  // from it. Without the column key 50 has no use and is hidden.
  g.editor_column = PnlModel_IsNot148() != 0;
  if (g.editor_column) List_Create(kEditorLists, 0);
  else BT_SetHidden(50, 1);
  Subscribe("add");
  Reset();
  // g.p has to be known before any DCU row is numbered, as those rows follow the panel ports.
  PanelDcuSerialPortAssignPage_FillPanelPorts();
  BuildKfxRows();
  NB_SetRange(1, 1, g.k > 0 ? g.k : 1);
  g.selected = 0;
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  ShowRowCount();
  Refresh();
  if (Locked()) {
    // Refresh has already run and does not release these keys while the lock holds, so later
    // values leave them greyed.
    SwButtons_Inhibit({17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49});
    if (g.editor_column) BT_SetInhibit(50, 1);
    NB_PopTable();
  }
  return 0;
}

int32_t PanelDcuSerialPortAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = listener::ItemPath(a);
      // Echoes under LOCAL and the knobs' own Panel@Common items are not server values and are
      // kept out of OnValue.
      if (!std::strstr(path, "LOCAL") && !std::strstr(path, "Panel@Common")) OnValue(path, listener::ItemValue(b));
      break;
    }
    case LMSG_LISTSEL: OnListSelect(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a), listener::ItemValue(b)); break;
    default: break;
  }
  return 0;
}
