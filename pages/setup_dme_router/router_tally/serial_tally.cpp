// The Serial Tally page (data size and up to four tally types per serial tally port) and its
// Source Assign page (the router source address each tally bit of a port reports).
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Two pages work on one set of port records: the first shows all five ports and edits their types
// and data size, the second edits the source address of each bit of one port. Server values are
// stored in the shared arrays and then shown; key presses send put commands and leave those arrays
// alone until a value comes back. The first page remembers its current port, and the second starts
// from it. The received data size decides how many bit rows the second page shows, so its list is
// not built before a size is known.
#define RT_SERIAL "Engineering Setup@Router/Tally@Serial Tally"
#define RT_SERIAL_LOCAL "LOCAL@" RT_SERIAL
// The type and size heads end in "@" because a port's item name is appended directly to them.
#define RT_TYPE RT_SERIAL "@Tally Type@"
#define RT_SIZE RT_SERIAL "@Tally Data Size@"
#define RT_ASSIGN RT_SERIAL "@Source Assign"
// The server item is only subscribed to here. Its "LOCAL@" form, sent by the Group1-4 and Group5-8
// buttons, switches the half shown and sends nothing to the server.
#define RT_GROUP_ITEM "Engineering Setup@Router/Tally@Group Tally@Tally Group"

namespace {

constexpr int32_t kPorts = 5;
constexpr int32_t kBits = 256;
constexpr int32_t kTypeSlots = 4;
constexpr int32_t kAddressLast = 1024;

// The fifth port is the SCU's editor panel port; swmenu4 shows it as the panel port while its
// items keep the SCU name.
#define RT_PANEL_PORT_NAME (build::FourMe ? "Panel Port" : "SCU Editor Panel Port")
// The same port is written in two ways: "DCU1 Port1" at the end of type and size items, but
// "DCU1@Port1" as two path levels in Source Assign items.
struct PortName {
  const char* item;  // the last part of the Tally Type and Data Size items
  const char* path;  // the Source Assign path part
};
constexpr PortName kPortNames[kPorts] = {{"DCU1 Port1", "DCU1@Port1"},
                                         {"DCU1 Port2", "DCU1@Port2"},
                                         {"DCU2 Port1", "DCU2@Port1"},
                                         {"DCU2 Port2", "DCU2@Port2"},
                                         {"SCU Editor Panel Port", "SCU@Editor Panel Port"}};
// For the screen and the port buttons only. Commands to the server use kPortNames, whose texts do
// not change with the build.
const char* DisplayName(int32_t port) { return port == kPorts - 1 ? RT_PANEL_PORT_NAME : kPortNames[port].item; }

// types and numbers describe the same slots and must be written together: the list and the lamps
// read the texts, while a toggle builds its command from the numbers.
struct SerialTallyPort {
  char name[64];
  char types[kTypeSlots][4];  // "-" for an empty slot
  uint32_t numbers[kTypeSlots];  // 0 empty
  uint32_t size;                 // 0 none received, 128 or 256
};
SerialTallyPort g_ports[kPorts];

struct SourceAssignBit {
  char bit[4];
  char address[8];
  char name[20];
};
// Indexed by the server's bit number from 0; the bit text shown for it is one higher, so index 0
// reads "1" and index 255 reads "256".
SourceAssignBit g_bits[kPorts][kBits];

int32_t g_serial_port = 0;  // the Serial Tally list's current port, where Source Assign starts
int32_t g_half = 0;  // 0: the type buttons stand for groups 1-4, 1: groups 5-8
int32_t g_assign_port = 0;
// Counts from 0, while knob 1 shows the same row counted from 1.
int32_t g_assign_row = 0;
int32_t g_assign_pending = 0;  // the source address knob 2 set, 0 none
int32_t g_assign_shown = 0;    // the data size list 2 was last built for

// Returns a different literal for each size, so a cell does not follow a changed size by itself:
// it has to be set again with List_SetCell. Any size but 128 and 256 shows as blank.
const char* SizeText(uint32_t size) { return size == 128 ? "128 Bit" : size == 256 ? "256 Bit" : ""; }

int32_t PortOfDisplayName(const char* name) {
  for (int32_t p = 0; p < kPorts; ++p)
    if (sw::Equals(name, DisplayName(p))) return p;
  return -1;
}
// Compares the whole path, so a "LOCAL@" path or an item with anything after the port name gives
// -1.
int32_t PortOfItem(const char* path, const char* head) {
  for (int32_t p = 0; p < kPorts; ++p) {
    char item[NET_LINE_SIZE];
    std::snprintf(item, sizeof item, "%s%s", head, kPortNames[p].item);
    if (sw::Equals(path, item)) return p;
  }
  return -1;
}
// Looks for the port name anywhere in the path. No item name is contained in another, so the order
// of the table does not matter.
int32_t PortOfSizePath(const char* path) {
  for (int32_t p = 0; p < kPorts; ++p)
    if (std::strstr(path, kPortNames[p].item)) return p;
  return -1;
}

// Clears the record without touching the list; the new texts show once PointPortRow has pointed
// cells at them.
void ResetPort(int32_t p) {
  SerialTallyPort& r = g_ports[p];
  SafeStrCopy(r.name, DisplayName(p), sizeof r.name);
  for (int32_t s = 0; s < kTypeSlots; ++s) {
    SafeStrCopy(r.types[s], "-", sizeof r.types[s]);
    r.numbers[s] = 0;
  }
  r.size = 0;
}

// A port's list row: name, data size and the four type texts.
void PointPortRow(int32_t row, int32_t p) {
  const SerialTallyPort& r = g_ports[p];
  List_SetCell(1, 0, row, r.name);
  List_SetCell(1, 1, row, SizeText(r.size));
  for (int32_t s = 0; s < kTypeSlots; ++s) List_SetCell(1, 2 + s, row, r.types[s]);
}

// The word is "add" or "remove". Using one function for both keeps entry and exit on the same set
// of items.
void SerialTally_Subscribe(const char* word) {
  for (const PortName& p : kPortNames) {
    Net_SendCommandF("%s " RT_TYPE "%s", word, p.item);
    Net_SendCommandF("%s " RT_SIZE "%s", word, p.item);
  }
  Net_SendCommandF("%s " RT_GROUP_ITEM, word);
}

// A type value fills the port's slots in its order, skipping 0. A number above 16 ends the walk
// with the value refused: the slots written so far keep their new types, the rest their old ones.
int32_t SerialTally_StoreTypes(int32_t port, const char* value) {
  // Filled slots are packed to the front: "0,3,0,2" stores 3 and 2, giving "R2", "G1", "-", "-". A
  // value without exactly four fields is refused before anything is written.
  char buffer[NET_LINE_SIZE];
  char* f[kTypeSlots];
  if (!listener::SplitExactly(value, buffer, f, kTypeSlots)) return -1;
  SerialTallyPort& r = g_ports[port];
  int32_t used = 0;
  for (char* field : f) {
    // One that is no number reads 0, as the server's zero would, and is skipped like it.
    int64_t n = 0;
    Num_ReadOr0("Serial Tally type", field, INT64_MIN, INT64_MAX, &n);
    if (n > TALLY_TYPES) return -1;
    if (n < 1) continue;
    r.numbers[used] = static_cast<uint32_t>(n);
    SafeStrCopy(r.types[used], TallyType_Name(static_cast<int32_t>(n)), sizeof r.types[used]);
    ++used;
  }
  // Slots after the last stored type are emptied, otherwise types from a longer earlier value
  // would remain.
  for (int32_t s = used; s < kTypeSlots; ++s) {
    r.numbers[s] = 0;
    SafeStrCopy(r.types[s], "-", sizeof r.types[s]);
  }
  return 0;
}

// Returns the port so that the caller can update its row or compare it with the port shown, or -1
// for a path without a known port. A value that is no number is stored as 0, which shows as a
// blank size.
int32_t SerialTally_StoreSize(const char* path, const char* value) {
  const int32_t port = PortOfSizePath(path);
  if (port < 0) return -1;
  uint32_t size = 0;
  Num_ReadOr0("Serial Tally data size", value, 0, UINT32_MAX, &size);
  g_ports[port].size = size;
  return port;
}

// ---- Serial Tally page ------------------------------------------------------------------------

constexpr int32_t kTypeButtons[8] = {35, 51, 36, 52, 37, 53, 38, 54};  // R1, G1, R2, G2 ...

// Falls back to the first port when the list has no valid current row, so the result can index
// g_ports directly.
int32_t SerialCurrentPort() {
  const int32_t row = List_GetCurrentRow(1);
  return row >= 0 && row < kPorts ? row : 0;
}

// Redraws the keys for the list's current port. In the second half, i = 3 takes the name at index
// 11, "G6": key 52 gets that label, but its lamp is posted under "G2", the item the key keeps.
void SerialTally_Refresh() {
  const int32_t port = SerialCurrentPort();
  const SerialTallyPort& r = g_ports[port];
  // Remembered here because the Source Assign page opens on this port.
  g_serial_port = port;
  Local_PostF(RT_SERIAL_LOCAL "@Serial Tally Port#%s", r.name);
  for (int32_t i = 0; i < 8; ++i) {
    const char* shown = TallyTypeNames[8 * g_half + i];
    BT_SetLabel(kTypeButtons[i], shown);
    bool assigned = false;
    for (const char* t : r.types) assigned = assigned || std::strcmp(t, shown) == 0;
    // The buttons keep the items of the first half, so the lamp goes out through those items;
    // posted under the second half's names it would light no key and leave the first half's
    // lamps under the second half's labels.
    Local_PostF(RT_SERIAL_LOCAL "@Tally Type@%s#%s", TallyTypeNames[i], assigned ? "true" : "false");
  }
  BT_SetState(49, r.size == 128 ? BT_STATE_ON : BT_STATE_OFF);
  BT_SetState(50, r.size == 256 ? BT_STATE_ON : BT_STATE_OFF);
}

void ShowHalf() {
  BT_SetState(33, g_half == 0 ? BT_STATE_ON : BT_STATE_OFF);
  BT_SetState(34, g_half == 1 ? BT_STATE_ON : BT_STATE_OFF);
}

// Sends the port's type list with the pressed type removed if it was there, or added at the end if
// not. The path names a first-half type, so "G2" is 4 in groups 1-4 and 4 + 8 = 12 in groups 5-8.
// With 1 and 3 stored, pressing it in the second half sends "1,3,12,0".
void SerialTally_ToggleType(const char* path) {
  const int32_t port = SerialCurrentPort();
  const char* name = std::strrchr(path, '@');
  if (!name) return;
  const int32_t first_half = TallyType_Number(name + 1);
  if (first_half < 1 || first_half > 8) return;
  const uint32_t chosen = static_cast<uint32_t>(first_half + 8 * g_half);
  const SerialTallyPort& r = g_ports[port];
  uint32_t list[kTypeSlots] = {};
  int32_t n = 0;
  bool found = false;
  for (uint32_t t : r.numbers) {
    if (t == 0) continue;
    // Each copy of the chosen type is dropped, so a type held in two slots disappears with one
    // press.
    if (t == chosen) found = true;
    else list[n++] = t;
  }
  if (!found) {
    // All four slots hold other types: nothing is sent, and one must be switched off first.
    if (n >= kTypeSlots) return;
    list[n++] = chosen;
  }
  Net_SendCommandF("put " RT_TYPE "%s#%u,%u,%u,%u", kPortNames[port].item, list[0], list[1], list[2], list[3]);
}

int32_t SerialTallyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = sw::Text(a);
  const char* value = sw::Text(b);
  switch (code) {
    case MSG_ITEM: {
      int32_t port = PortOfItem(path, RT_TYPE);
      if (port >= 0) {
        // A refused value ends here, before the list and the keys are redrawn.
        if (SerialTally_StoreTypes(port, value) != 0) break;
        for (int32_t p = 0; p < kPorts; ++p) PointPortRow(p, p);
        List_Refresh(1);
        if (port == SerialCurrentPort()) SerialTally_Refresh();
      } else if (!sw::StartsWith(path, "LOCAL") && std::strstr(path, RT_SIZE)) {
        port = SerialTally_StoreSize(path, value);
        if (port < 0) break;
        // The cell is pointed at the text for the new size; a refresh alone would show the old
        // one.
        List_SetCell(1, 1, port, SizeText(g_ports[port].size));
        List_Refresh(1);
        SerialTally_Refresh();
      }
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) SerialTally_Refresh();
      break;
    case LMSG_BTNSEL:
      if (sw::Equals(path, RT_SERIAL_LOCAL "@Serial Tally Port")) {
        const int32_t port = PortOfDisplayName(value);
        if (port < 0) break;
        // The row moves first because SerialTally_Refresh takes the port from the list.
        List_SetCurrentRow(1, port);
        SerialTally_Refresh();
      } else if (sw::Equals(path, "LOCAL@" RT_GROUP_ITEM)) {
        g_half = sw::Equals(value, "Gp5-8") ? 1 : 0;
        ShowHalf();
        SerialTally_Refresh();
      } else if (sw::StartsWith(path, RT_SERIAL_LOCAL "@Tally Type@")) {
        SerialTally_ToggleType(path);
      } else if (sw::Equals(path, RT_SERIAL_LOCAL "@Tally Data Size")) {
        // The button's text, "128" or "256", goes out as it is; lamps 49 and 50 follow when the
        // size comes back.
        Net_SendCommandF("put " RT_SIZE "%s#%s", kPortNames[SerialCurrentPort()].item, value);
      }
      break;
    default: break;
  }
  return 0;
}

int32_t SerialTallyPage_Init(int32_t on) {
  if (!on) {
    SerialTally_Subscribe("remove");
    return 1;
  }
  SerialTally_Subscribe("add");
  // The rows are filled as the server's values arrive: a "-" before then would claim a port
  // without tally types.
  for (int32_t p = 0; p < kPorts; ++p) ResetPort(p);
  // Each visit starts at the first port, whereas the half chosen earlier is kept.
  List_SetCurrentRow(1, 0);
  if (g_half != 1) g_half = 0;
  ShowHalf();
  SerialTally_Refresh();
  if (EngSetup_PageLocked())
    SwButtons_Inhibit({17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
  return 0;
}

// ---- Source Assign page -----------------------------------------------------------------------

void ShowAssignPort() {
  // List 1 has a single row on this page, so whichever port is chosen is pointed into row 0.
  PointPortRow(0, g_assign_port);
  List_Refresh(1);
}
void PostAssignPort() {
  Local_PostF(RT_SERIAL_LOCAL "@Source Assign@Serial Tally Port#%s", g_ports[g_assign_port].name);
}

// Knob 2 and the pending address follow the current bit row.
void KnobFromRow() {
  // An empty address fails the read; the pending address then becomes 0, which the Set button
  // refuses to send, and the knob is cleared.
  int32_t address = 0;
  if (Num_Read(nullptr, g_bits[g_assign_port][g_assign_row].address, 1, kAddressLast, &address)) {
    g_assign_pending = address;
    NB_SetVar(2, address);
  } else {
    g_assign_pending = 0;
    NB_ClearVar(2);
  }
}

// Points list 2 at the chosen port's bits, one row per bit up to 256. Without a received size the
// number of rows is unknown and nothing is done.
void SourceAssign_FillBits() {
  const uint32_t size = g_ports[g_assign_port].size;
  if (size == 0) return;
  const int32_t rows = size < static_cast<uint32_t>(kBits) ? static_cast<int32_t>(size) : kBits;
  // The knob range and the list are rebuilt only when the number of rows changes. Going from 256
  // to 128 rows with row 200 current moves to row 0, sets knob 1 to the range 1..128 with value 1
  // and clears the old rows.
  const bool changed = rows != g_assign_shown;
  if (changed) {
    g_assign_shown = rows;
    if (g_assign_row >= rows) g_assign_row = 0;
    NB_SetRange(1, 1, rows);
    NB_SetVar(1, g_assign_row + 1);
    List_Clear(2);
  }
  for (int32_t row = 0; row < rows; ++row) {
    const SourceAssignBit& bit = g_bits[g_assign_port][row];
    List_SetCell(2, 0, row, bit.bit);
    List_SetCell(2, 1, row, bit.address);
    List_SetCell(2, 2, row, bit.name);
  }
  // Done after the cells are set, because List_Clear above has removed the rows.
  if (changed) List_SetCurrentRow(2, g_assign_row);
  List_Refresh(2);
}

// The value is "bit,address,name" with the bit counted from 0: "4,120,CAM" fills index 4, shown as
// Bit No 5. Returns -1 for an unknown port, a wrong field count or a bit outside 0..255.
int32_t SourceAssign_OnBitValue(const char* path, const char* value) {
  int32_t port = -1;
  for (int32_t p = 0; p < kPorts && port < 0; ++p)
    if (std::strstr(path, kPortNames[p].path)) port = p;
  if (port < 0) return -1;
  char buffer[NET_LINE_SIZE];
  char* f[3];
  int32_t bit = 0;
  if (!listener::SplitExactly(value, buffer, f, 3) || !Num_Read("Source Assign bit", f[0], 0, kBits - 1, &bit))
    return -1;
  SourceAssignBit& b = g_bits[port][bit];
  int32_t address = 0;
  if (Num_Read(nullptr, f[1], 1, kAddressLast, &address)) {
    // The limits include the terminator: four digits are enough for 1024, and a name is cut at 16
    // characters.
    SafeStrCopy(b.address, f[1], 5);
    SafeStrCopy(b.name, f[2], 17);
  } else {
    // An address outside 1..1024, such as the 0 that Clear sends, means no source, so the name is
    // emptied with it.
    b.address[0] = b.name[0] = '\0';
  }
  SourceAssign_FillBits();
  NB_SetVar(1, g_assign_row + 1);
  KnobFromRow();
  return 0;
}

// Runs as the callback of the question box and reads the port at that moment, not when the box was
// opened.
int32_t SourceAssign_Clear(intptr_t) {
  Net_SendCommandF("put " RT_ASSIGN "@%s@All Clear#", kPortNames[g_assign_port].path);
  return 0;
}
int32_t SourceAssign_Default(intptr_t) {
  Net_SendCommandF("put " RT_ASSIGN "@%s@Default#", kPortNames[g_assign_port].path);
  return 0;
}

void OnAssignButton(const char* path, const char* value) {
  const char* port_path = kPortNames[g_assign_port].path;
  if (sw::Equals(path, RT_SERIAL_LOCAL "@Source Assign@Serial Tally Port")) {
    const int32_t port = PortOfDisplayName(value);
    if (port < 0) return;
    // Must be set before the calls below, since each of them reads the port from it.
    g_assign_port = port;
    ShowAssignPort();
    PostAssignPort();
    SourceAssign_FillBits();
    KnobFromRow();
  } else if (sw::Equals(path, RT_SERIAL_LOCAL "@Source Assign@Source Address Set")) {
    // Nothing is sent without an address on knob 2 or before a size has built the list, as
    // g_assign_shown is 0 until then. Row 4 with address 120 sends "Bit#4,120".
    if (g_assign_pending >= 1 && g_assign_pending <= kAddressLast && g_assign_row < g_assign_shown)
      Net_SendCommandF("put " RT_ASSIGN "@%s@Bit#%d,%d", port_path, g_assign_row, g_assign_pending);
  } else if (sw::Equals(path, RT_SERIAL_LOCAL "@Source Assign@Clear")) {
    Net_SendCommandF("put " RT_ASSIGN "@%s@Bit#%d,0", port_path, g_assign_row);
  } else if (sw::Equals(path, RT_SERIAL_LOCAL "@Source Assign@All Clear")) {
    // The button only opens the question; the command itself is sent by the callback handed over
    // here.
    Box_Open(BOX_QUESTION, "Source Assign Table", 1,
             BoxArg("This operation will cause Source Assign\nTable to be cleared.\n\nContinue?"),
             BoxArg(SourceAssign_Clear), 0);
  } else if (sw::Equals(path, RT_SERIAL_LOCAL "@Source Assign@Default")) {
    Box_Open(BOX_QUESTION, "Default", 1, BoxArg("Are you sure you want to Default the Source\nAssign Table?"),
             BoxArg(SourceAssign_Default), 0);
  }
}

int32_t SourceAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = sw::Text(a);
  const char* value = sw::Text(b);
  switch (code) {
    case MSG_ITEM: {
      // The searches below look anywhere in the path and would also find an item behind "LOCAL@".
      if (sw::StartsWith(path, "LOCAL")) break;
      if (std::strstr(path, RT_TYPE)) {
        const int32_t port = PortOfItem(path, RT_TYPE);
        if (port < 0 || SerialTally_StoreTypes(port, value) != 0) break;
        ShowAssignPort();
        PostAssignPort();
      } else if (std::strstr(path, RT_ASSIGN)) {
        SourceAssign_OnBitValue(path, value);
      } else if (std::strstr(path, RT_SIZE)) {
        // The size is stored for whichever port it names, but the lists are redrawn only for the
        // port shown. The -1 of an unknown port never equals g_assign_port and ends here too.
        if (SerialTally_StoreSize(path, value) != g_assign_port) break;
        ShowAssignPort();
        SourceAssign_FillBits();
      }
      break;
    }
    case LMSG_LISTSEL:
      // Only list 2 selects a bit; list 1 just shows the port.
      if (a != 2 || b < 0 || b >= kBits) break;
      g_assign_row = static_cast<int32_t>(b);
      NB_SetVar(1, g_assign_row + 1);
      KnobFromRow();
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= kBits) {
        g_assign_row = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(2, g_assign_row);
      } else if (a == 2 && b >= 1 && b <= kAddressLast) {
        // The address is kept until Source Address Set is pressed.
        g_assign_pending = static_cast<int32_t>(b);
      }
      break;
    case LMSG_BTNSEL: OnAssignButton(path, value); break;
    default: break;
  }
  return 0;
}

// The serial items are needed here as well: list 1 shows the port's types, and the data size gives
// the number of bit rows.
void SubscribeAssign(const char* word) {
  SerialTally_Subscribe(word);
  for (const PortName& p : kPortNames) Net_SendCommandF("%s " RT_ASSIGN "@%s@List", word, p.path);
}

int32_t SourceAssignPage_Init(int32_t on) {
  if (!on) {
    SubscribeAssign("remove");
    return 1;
  }
  // No real row count is 0, so the next fill counts as a change and sets the knob range and the
  // list anew.
  g_assign_shown = 0;
  g_assign_port = g_serial_port >= 0 && g_serial_port < kPorts ? g_serial_port : 0;
  SubscribeAssign("add");
  // Types, sizes and addresses stay as stored; only the fixed texts, port names and bit numbers,
  // are written.
  for (int32_t p = 0; p < kPorts; ++p) {
    SafeStrCopy(g_ports[p].name, DisplayName(p), sizeof g_ports[p].name);
    for (int32_t bit = 0; bit < kBits; ++bit) std::snprintf(g_bits[p][bit].bit, sizeof g_bits[p][bit].bit, "%d", bit + 1);
  }
  // The lists and the port key wait for the server's values: what was kept since the last visit
  // may have changed meanwhile.
  g_assign_row = 0;
  List_SetCurrentRow(2, 0);
  NB_SetVar(1, g_assign_row + 1);
  KnobFromRow();
  if (EngSetup_PageLocked()) {
    // A locked page inhibits all of its buttons and drops its knob table as well.
    SwButtons_Inhibit({33, 34, 35, 36, 37, 49, 50, 51, 52});
    NB_PopTable();
  }
  return 0;
}

// ---- Descriptors --------------------------------------------------------------------------------

#define RT_PORT_LABEL_5 (build::FourMe ? "Panel Port" : "SCU Editor\nPanel Port")
// The text after "#" must equal DisplayName of the fifth port in the same build, or
// PortOfDisplayName would not find the pressed port. HEAD has to be a string literal because it is
// joined to the text.
#define RT_PORT_ITEM_5(HEAD) (build::FourMe ? HEAD "#Panel Port" : HEAD "#SCU Editor Panel Port")
// Takes five consecutive button IDs in the order of kPortNames: 17-21 on one page, 33-37 on the
// other.
#define RT_PORT_BUTTONS(FIRST, HEAD)                                                                \
  SwButton(FIRST, BT_SELECT, "DCU1\nPort1", "Serial Tally Port", HEAD "#DCU1 Port1"),               \
      SwButton(FIRST + 1, BT_SELECT, "DCU1\nPort2", "Serial Tally Port", HEAD "#DCU1 Port2"),       \
      SwButton(FIRST + 2, BT_SELECT, "DCU2\nPort1", "Serial Tally Port", HEAD "#DCU2 Port1"),       \
      SwButton(FIRST + 3, BT_SELECT, "DCU2\nPort2", "Serial Tally Port", HEAD "#DCU2 Port2"),       \
      SwButton(FIRST + 4, BT_SELECT, RT_PORT_LABEL_5, "Serial Tally Port", RT_PORT_ITEM_5(HEAD))
// NAME must be a type of groups 1-4 and the last part of the path: SerialTally_ToggleType reads it
// after the final "@" and adds the half itself.
#define RT_TYPE_BUTTON(ID, NAME) \
  SwButton(ID, BT_TOGGLE, NAME, "Tally Type", RT_SERIAL_LOCAL "@Tally Type@" NAME "#*")

// The last coordinate grows by 22 per row, with one line more than there are rows: five rows end
// at 76 + 22 * 6 - 1 = 207, one row at 119, which leaves room for the bit list starting at 130.
constexpr ListRecord kPortList(int32_t rows) {
  return {1, 6, rows, 100, 76, {"Serial Tally Port", "Tally Data Size", "Tally Type", " ", " ", " "},
          {180, 120, 60, 60, 60, 60}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 76 + 22 * (rows + 1) - 1, 0};
}

}  // namespace

// Button 22, the jump to Source Assign, is the one key the locked page does not inhibit.
const ButtonRecord SerialTallyButtons[] = {
    RT_PORT_BUTTONS(17, RT_SERIAL_LOCAL "@Serial Tally Port"),
    SwButton(22, BT_JUMP, "Source\nAssign", nullptr, "#73670001"),
    SwButton(33, BT_SELECT, "Group1-4", "Tally Group", "LOCAL@" RT_GROUP_ITEM "#Gp1-4"),
    SwButton(34, BT_SELECT, "Group5-8", "Tally Group", "LOCAL@" RT_GROUP_ITEM "#Gp5-8"),
    RT_TYPE_BUTTON(35, "R1"), RT_TYPE_BUTTON(36, "R2"), RT_TYPE_BUTTON(37, "R3"), RT_TYPE_BUTTON(38, "R4"),
    RT_TYPE_BUTTON(51, "G1"), RT_TYPE_BUTTON(52, "G2"), RT_TYPE_BUTTON(53, "G3"), RT_TYPE_BUTTON(54, "G4"),
    SwButton(49, BT_SELECT, "128 Bit", "Tally Data Size", RT_SERIAL_LOCAL "@Tally Data Size#128"),
    SwButton(50, BT_SELECT, "256 Bit", "Tally Data Size", RT_SERIAL_LOCAL "@Tally Data Size#256"),
    SW_BUTTONS_END,
};
const ListRecord SerialTallyLists[] = {kPortList(5), RT_LISTS_END};
const PageProcPair RouterTallySerialTallyPagePair = {SerialTallyPage_Proc, SerialTallyPage_Init};

const ButtonRecord SourceAssignButtons[] = {
    RT_PORT_BUTTONS(33, RT_SERIAL_LOCAL "@Source Assign@Serial Tally Port"),
    SwButton(49, BT_MOMENTARY, "Source\nAddress\nSet", nullptr, RT_SERIAL_LOCAL "@Source Assign@Source Address Set#*"),
    SwButton(50, BT_MOMENTARY, "Clear", nullptr, RT_SERIAL_LOCAL "@Source Assign@Clear#*"),
    SwButton(51, BT_MOMENTARY, "All Clear", nullptr, RT_SERIAL_LOCAL "@Source Assign@All Clear#*"),
    SwButton(52, BT_MOMENTARY, "Default\nRecall", nullptr, RT_SERIAL_LOCAL "@Source Assign@Default#*"),
    SW_BUTTONS_END,
};
const ListRecord SourceAssignLists[] = {
    kPortList(1),
    {2, 3, 8, 100, 130, {"Bit No", "Source", " "}, {80, 80, 180}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 130, 327, 0},
    RT_LISTS_END,
};
// The limit of 128 for knob 1 holds until SourceAssign_FillBits sets the range from the port's
// data size.
const KnobRecord SourceAssignKnobs[] = {
    {1, "Bit No", 16, 1, 128, "Panel@Common@Knob0", 10},
    {2, "Source Address", 16, 1, kAddressLast, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallySourceAssignPagePair = {SourceAssignPage_Proc, SourceAssignPage_Init};
