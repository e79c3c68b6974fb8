// The setting pages of a panel serial port's device: VTR, DDR VD9P, DDR VDCP, Simple VDCP and
// Extended VTR share one design over a table of the device types (the port's constants and the
// modes of its device); P-Bus sets the panel's 24 P-Bus IDs, their names and trigger delays.
#include <cstdio>
#include <cstring>
#include <initializer_list>

#include "build4/panel_serial4.h"
#include "components/button_ops.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/services.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Runs the setting pages of the current panel port. Five device types share one engine: a constant
// SettingType gives each its rows, paths and locked keys, and its Shape picks the path layout.
// Init checks the port's type, subscribes and fills the lists; Proc then routes server values to
// the rows and keys to "put" commands, so a row changes when the server reports back, not when a
// key is pressed. P-Bus follows the same course with its own state and handlers. Both rely on
// Serial Port Assign having set PanelSerialCurrentPort and the port's record.
#define SPA_BASE "Engineering Setup@Panel@Device Interface@Serial Port Assign"
#define SPA_LOCAL "LOCAL@" SPA_BASE
#define VTR_LOCAL SPA_LOCAL "@VTR Setting"
#define VDCP_LOCAL SPA_LOCAL "@DDR VDCP Setting"
// This prefix names the DCU branch, unlike its neighbours, so a change to SPA_BASE doesn't reach
// it.
#define VD9P_LOCAL "LOCAL@Engineering Setup@DCU@Serial Port Assign@DDR VD9P Setting"
#define PBUS_LOCAL SPA_LOCAL "@P-Bus Setting"

// Size of the shared row buffer. The VTR table fills it exactly; a longer table needs a larger
// value here.
constexpr int32_t kMaxRows = 16;

// Selects path layout, accepted values and keys. DDR VDCP and Simple VDCP both use VDCP and differ
// in their rows.
enum Shape : int32_t { VTR, VD9P, VDCP, EXT_VTR };

// The item text is shown in list 2 and, for the VDCP and EXT_VTR shapes, is also sent as part of
// the path, so rewording it changes the protocol. The initial text stands until the server
// reports.
struct RowDef {
  const char* item;
  const char* initial;
  int32_t lo, hi;  // the value knob's range on this row
};
#define R(item) {item, "0", 0, 255}

// Proc and the hex pad callback compare the address of these objects, so a page must keep passing
// the same static instance.
struct SettingType {
  const char* type;  // the device type the port must have
  const char* base;  // the item base path
  Shape shape;
  const RowDef* rows;
  int32_t count;
  // The VDCP list uses all 11 places and has no closing 0; Init therefore walks the whole array
  // and skips zeros.
  int32_t locked[11];  // the editing keys greyed under the setup lock (0 ends)
  bool pop_knob;       // the lock also removes the value knob
};

// Position is meaning: row i is constant i + 1 in the path, so "VTR Constant Block2 Byte1" at
// index 8 is constant 9. The values are shown as two hexadecimal digits, hence "00".
const RowDef kVtrRows[] = {
    {"VTR Constant Block1 Byte1", "00", 0, 255}, {"VTR Constant Block1 Byte2", "00", 0, 255},
    {"VTR Constant Block1 Byte3", "00", 0, 255}, {"VTR Constant Block1 Byte4", "00", 0, 255},
    {"VTR Constant Block1 Byte5", "00", 0, 255}, {"VTR Constant Block1 Byte6", "00", 0, 255},
    {"VTR Constant Block1 Byte7", "00", 0, 255}, {"VTR Constant Block1 Byte8", "00", 0, 255},
    {"VTR Constant Block2 Byte1", "00", 0, 255}, {"VTR Constant Block2 Byte2", "00", 0, 255},
    {"VTR Constant Block2 Byte3", "00", 0, 255}, {"VTR Constant Block2 Byte4", "00", 0, 255},
    {"VTR Constant Block2 Byte5", "00", 0, 255}, {"VTR Constant Block2 Byte6", "00", 0, 255},
    {"VTR Constant Block2 Byte7", "00", 0, 255}, {"VTR Constant Block2 Byte8", "00", 0, 255},
};
// These rows too are addressed by position: "Play After Cueup Delay" at index 2 is constant 3.
const RowDef kVd9pRows[] = {
    {"Maximum Open Delay", "17", 0, 255}, {"Maximum Cueup Delay", "30", 0, 255},
    R("Play After Cueup Delay"), R("Play After Open Next Delay"),
};
// Both VDCP tables start with these eight rows. They are addressed by their text, so their order
// matters to the display alone.
#define VDCP_ROWS                                                                                       \
  {"Video Port", "0", 0, 127}, R("Maximum Open Delay"), R("Maximum Cueup Delay"), R("Play After Cueup Delay"), \
      R("Stop Delay"), R("Still Delay"), R("Continue Delay"), R("Idle Delay")
const RowDef kVdcpRows[] = {VDCP_ROWS};
// The ninth row has a knob range of its own, 1 to 10, which Refresh applies when the row is
// selected.
const RowDef kSimpleVdcpRows[] = {VDCP_ROWS, {"Status Sense Interval", "0", 1, 10}};
const RowDef kExtVtrRows[] = {R("Maximum Open Delay"), R("Maximum Cueup Delay"), R("Play After Cueup Delay"),
                              R("Stop Delay")};
#undef R

#define COUNT(t) static_cast<int32_t>(sizeof t / sizeof t[0])
#define VDCP_LOCKED {49, 50, 52, 37, 38, 53, 54, 5, 6, 21, 22}
// The lock leaves the knob of this page in place, because it just picks a row and can't change a
// value.
const SettingType kVtr = {"VTR", SPA_BASE "@VTR", VTR, kVtrRows, COUNT(kVtrRows), {49, 50, 51, 52, 53}, false};
const SettingType kVd9p = {"DDR VD9P", SPA_BASE "@DDR VD9P", VD9P, kVd9pRows, COUNT(kVd9pRows), {52}, true};
const SettingType kVdcp = {"DDR VDCP", SPA_BASE "@DDR VDCP Setting", VDCP, kVdcpRows, COUNT(kVdcpRows),
                           VDCP_LOCKED, true};
// Shares its base path with DDR VDCP; the device type text and the extra row tell the two apart.
const SettingType kSimpleVdcp = {"Simple VDCP", SPA_BASE "@DDR VDCP Setting", VDCP, kSimpleVdcpRows,
                                 COUNT(kSimpleVdcpRows), VDCP_LOCKED, true};
const SettingType kExtVtr = {"Extended VTR", SPA_BASE "@Extended VTR", EXT_VTR, kExtVtrRows, COUNT(kExtVtrRows),
                             {52}, true};

const char* const kVtrSources[] = {"LTC", "LTC:VITC", "VITC", "CTL"};
// Item names as the server spells them. Its "TC Source" is the local keys' "TC Sense", and OnValue
// and OnButton translate between the two.
const char* const kVdcpItems[] = {"DDR Type", "TC Source", "Name Mode", "Frame Control", "Loop", "Recue"};
const char* const kVd9pItems[] = {"DDR Type", "TC Source"};

// The device fields, kept between openings until the server reports again.
struct DeviceFields {
  // These fields hold an accepted text or are empty, because OnValue checks a value before storing
  // it. The longest ones, "LTC:VITC" and "Recorder", fit with their terminator.
  char vtr_tc_source[11];
  char vd9p_tc_source[6];
  char vd9p_ddr_type[10];
  char vdcp_ddr_type[10];
  char vdcp_tc_sense[10];
  char vdcp_name_mode[10];
} g_fields;

// The value text is the row's stored state: outside the VTR page, Refresh reads the knob value
// back from it.
struct SettingRow {
  char number[4];
  char item[48];
  char value[20];
};

// One instance serves the five pages, so t and port must be set before Subscribe, Refresh or the
// handlers use them.
struct State {
  const SettingType* t = nullptr;  // the page on screen, null while it gave way
  uint32_t port = 0;               // the port number in the item paths, 1..4 (0 while unknown)
  // Counts from 0; paths and knob 1 use selected + 1.
  int32_t selected = 0;
  // The value knob's pending number, which the Set key sends. Refresh overwrites it with the
  // selected row's value.
  int32_t value = 0;
  SettingRow rows[kMaxRows];
} g;

bool OneOf(const char* value, std::initializer_list<const char*> texts) {
  for (const char* t : texts)
    if (std::strcmp(value, t) == 0) return true;
  return false;
}
bool IsVtrSource(const char* v) { return OneOf(v, {"LTC", "LTC:VITC", "VITC", "CTL"}); }

// An index out of range falls back to the first port, so the reference is valid in every case.
const PanelSerialPortRecord& Record() {
  return PanelSerialPorts[PanelSerialCurrentPort < PANEL_SERIAL_PORTS ? PanelSerialCurrentPort : 0];
}

// The start of every setting page's init, on entry and on exit: false with *result set when the
// page stops here (no port number, or the port's type is no longer the page's).
bool Start(const char* type, int32_t* result) {
  // -1 is reserved for a number text that can't be read. An empty number leaves port 0 and goes on
  // to the type check, which an empty type doesn't pass.
  const PanelSerialPortRecord& r = Record();
  uint32_t port = 0;
  if (r.port_number[0] != '\0' && !Num_Read("panel serial port number", r.port_number, 0, 4, &port)) {
    *result = -1;
    return false;
  }
  g.port = port;
  if (std::strcmp(r.device_type, type) != 0) {
    // The port has been given another type, so the user is sent back to the assignment page.
    RequestedPageId = PNL_SERIAL_PORT_ASSIGN_PAGE;
    *result = 0;
    return false;
  }
  return true;
}

// Sets cells only; the callers refresh list 1 once they have added their own columns.
void ShowPortHeader() {
  const PanelSerialPortRecord& r = Record();
  List_SetCell(1, 0, 0, r.port_number);
  List_SetCell(1, 1, 0, r.device_type);
  List_SetCell(1, 2, 0, r.name);
}

// The verb is "add" on entry and "remove" on exit, so both produce the same item list. For VTR on
// port 2 the last line ends in "@VTR@VTR Constant@2@16".
void Subscribe(const char* verb) {
  const char* base = g.t->base;
  const uint32_t p = g.port;
  switch (g.t->shape) {
    case VTR:
      Net_SendCommandF("%s %s@VTR Source@%u", verb, base, p);
      for (int32_t n = 1; n <= 16; ++n) Net_SendCommandF("%s %s@VTR Constant@%u@%d", verb, base, p, n);
      break;
    case VD9P:
      // Here the port comes before the item name, whereas the other shapes put it after.
      Net_SendCommandF("%s %s@%u@DDR Type", verb, base, p);
      Net_SendCommandF("%s %s@%u@TC Source", verb, base, p);
      for (int32_t n = 1; n <= 4; ++n) Net_SendCommandF("%s %s@%u@Constant@%d#", verb, base, p, n);
      break;
    case VDCP:
      for (const char* item : kVdcpItems) Net_SendCommandF("%s %s@%s@%u", verb, base, item, p);
      // The constants are named by row text, so Simple VDCP gets its ninth item from its table.
      for (int32_t i = 0; i < g.t->count; ++i)
        Net_SendCommandF("%s %s@DDR Constant@%u@%s", verb, base, p, g.t->rows[i].item);
      break;
    case EXT_VTR:
      for (int32_t i = 0; i < g.t->count; ++i)
        Net_SendCommandF("%s %s@DODova Constant@%u@%s", verb, base, p, g.t->rows[i].item);
      break;
  }
}

// VTR bytes are entered on a hex pad instead of a knob.
bool HasValueKnob() { return g.t->shape != VTR; }

// List 2 and the knobs on list 2's current row.
void Refresh() {
  // Copies the rows to list 2, then derives selection and knobs from the list's current row. It
  // runs after a selection and after a server value, so a report that arrives while the knob is
  // being turned replaces the pending value.
  for (int32_t i = 0; i < g.t->count; ++i) {
    List_SetCell(2, 0, i, g.rows[i].number);
    List_SetCell(2, 1, i, g.rows[i].item);
    List_SetCell(2, 2, i, g.rows[i].value);
  }
  List_Refresh(2);
  const int32_t row = List_GetCurrentRow(2);
  // A missing or out-of-range current row selects the first row, which keeps g.selected a valid
  // index.
  g.selected = row >= 0 && row < g.t->count ? row : 0;
  NB_SetVar(1, g.selected + 1);
  if (!HasValueKnob()) return;
  int32_t v = 0;
  Num_Read(nullptr, g.rows[g.selected].value, 0, 255, &v);
  g.value = v;
  // The range follows the row: "Video Port" stops at 127, while the delays go to 255.
  NB_SetRange(2, g.t->rows[g.selected].lo, g.t->rows[g.selected].hi);
  NB_SetVar(2, g.value);
}

// 255 becomes "ff" on the VTR page and "255" elsewhere. The hexadecimal text is for display;
// Refresh returns before reading it as a number.
void SetRowValue(int32_t row, int32_t v) {
  std::snprintf(g.rows[row].value, sizeof g.rows[row].value, g.t->shape == VTR ? "%02x" : "%d", v);
}

// -1 also covers an item of the sibling type: "Status Sense Interval" comes under the shared VDCP
// base but has no row on the DDR VDCP page.
int32_t RowOfItem(const char* item) {
  for (int32_t i = 0; i < g.t->count; ++i)
    if (std::strcmp(g.t->rows[i].item, item) == 0) return i;
  return -1;
}

// An exact match with one of four rates; 30 and 60 count as well as 29.97 and 59.94. Init greys
// two VDCP keys at other rates, such as 25 or 50.
bool SwitcherDropFrameRate() {
  for (double r : {29.97, 59.94, 30.0, 60.0})
    if (SwrFrameRate == r) return true;
  return false;
}

// ---- Values ----

// Takes a text of a value set into the field (else empties it); true when it was one of them.
bool TakeField(char* field, size_t size, const char* value, std::initializer_list<const char*> valid) {
  // An unknown text clears the field instead of leaving the former choice on show.
  const bool ok = OneOf(value, valid);
  SafeStrCopy(field, ok ? value : "", size);
  return ok;
}

void OnValue(const char* path, const char* value) {
  // LOCAL items are the keys' own paths, some of them posted from this function, and carry no
  // server value.
  if (std::strstr(path, "LOCAL")) return;
  // VTR and VD9P drop just the knob items here and leave the rest to the checks on part count,
  // port and item name; the other shapes demand their base path.
  if (g.t->shape == VTR || g.t->shape == VD9P) {
    if (std::strstr(path, "Panel@Common")) return;
  } else if (!std::strstr(path, g.t->base)) {
    return;
  }
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[10] = {};
  const int32_t n = Split_Path(copy, parts, 10);
  // The base makes five parts. "...@VTR@VTR Source@2" has seven, and "...@VTR@VTR Constant@2@9"
  // has eight.
  if (n < 7 || n > 8) return;
  // The port sits after the protocol word (VD9P) or after the item name.
  const int32_t port_part = g.t->shape == VD9P ? 5 : 6;
  uint32_t port = 0;
  // Values of another port are dropped, so the rows show the port this page was opened for.
  if (!Num_Read(nullptr, parts[port_part], 0, 4, &port) || port != g.port) return;
  switch (g.t->shape) {
    case VTR:
      if (n == 7 && std::strcmp(parts[5], "VTR Source") == 0) {
        if (!IsVtrSource(value)) return;
        SafeStrCopy(g_fields.vtr_tc_source, value, sizeof g_fields.vtr_tc_source);
        // Reposts the choice under the TC Source keys' local path; the header cell is set
        // separately.
        Local_PostF(VTR_LOCAL "@TC Source#%s", value);
        List_SetCell(1, 3, 0, g_fields.vtr_tc_source);
        List_Refresh(1);
      } else if (n == 8 && std::strcmp(parts[5], "VTR Constant") == 0) {
        int32_t k = 0, v = 0;
        if (!Num_Read("VTR constant", parts[7], 1, 16, &k) || !Num_Read("VTR constant value", value, 0, 255, &v)) return;
        // Constant 9 with value 255 lands in row index 8, "VTR Constant Block2 Byte1", and shows
        // "ff".
        SetRowValue(k - 1, v);
        Refresh();
      }
      break;
    case VD9P:
      if (n == 7 && std::strcmp(parts[6], "TC Source") == 0) {
        // An unknown source is ignored and the former one kept, whereas an unknown DDR type below
        // clears its field.
        if (!OneOf(value, {"LTC", "TIMER"})) return;
        SafeStrCopy(g_fields.vd9p_tc_source, value, sizeof g_fields.vd9p_tc_source);
        Local_PostF(VD9P_LOCAL "@TC Source#%s", value);
      } else if (n == 7 && std::strcmp(parts[6], "DDR Type") == 0) {
        TakeField(g_fields.vd9p_ddr_type, sizeof g_fields.vd9p_ddr_type, value, {"Player", "Recorder", "R/P"});
      } else if (n == 8 && std::strcmp(parts[6], "Constant") == 0) {
        int32_t k = 0, v = 0;
        if (!Num_Read("VD9P constant", parts[7], 1, 4, &k) || !Num_Read("VD9P constant value", value, 0, 255, &v)) return;
        SetRowValue(k - 1, v);
        Refresh();
        return;
      } else {
        return;
      }
      // Reached for the two header fields; a constant refreshes list 2 and returns before this.
      List_SetCell(1, 5, 0, g_fields.vd9p_ddr_type);
      List_SetCell(1, 6, 0, g_fields.vd9p_tc_source);
      List_Refresh(1);
      break;
    case VDCP: {
      const char* item = parts[5];
      if (n == 8 && std::strcmp(item, "DDR Constant") == 0) {
        const int32_t row = RowOfItem(parts[7]);
        int32_t v = 0;
        // The row is found by its text, since the path carries no constant number.
        if (row < 0 || !Num_Read("VDCP constant value", value, 0, 255, &v)) return;
        SetRowValue(row, v);
        Refresh();
        return;
      }
      if (n != 7) return;
      if (std::strcmp(item, "DDR Type") == 0) {
        const bool ok = TakeField(g_fields.vdcp_ddr_type, sizeof g_fields.vdcp_ddr_type, value, {"Player", "Recorder"});
        // The cell is set even when the text was refused, so the header goes blank; the key is
        // told of accepted values alone.
        List_SetCell(1, 3, 0, g_fields.vdcp_ddr_type);
        List_Refresh(1);
        if (ok) Local_PostF(VDCP_LOCAL "@DDR Type#%s", value);
      } else if (std::strcmp(item, "TC Source") == 0) {
        if (TakeField(g_fields.vdcp_tc_sense, sizeof g_fields.vdcp_tc_sense, value, {"Zero", "SOM"}))
          Local_PostF(VDCP_LOCAL "@TC Sense#%s", value);
      } else if (std::strcmp(item, "Name Mode") == 0) {
        if (TakeField(g_fields.vdcp_name_mode, sizeof g_fields.vdcp_name_mode, value, {"Fixed8", "Variable"}))
          Local_PostF(VDCP_LOCAL "@Name Mode#%s", value);
      } else if (std::strcmp(item, "Frame Control") == 0) {
        // Passed on without a check or a stored copy, as are Loop and Recue below.
        Local_PostF(VDCP_LOCAL "@Frame Control Mode#%s", value);
      } else if (std::strcmp(item, "Loop") == 0 || std::strcmp(item, "Recue") == 0) {
        Local_PostF(VDCP_LOCAL "@%s#%s", item, value);
      }
      break;
    }
    case EXT_VTR: {
      // Constants are this page's whole item set, so other names and lengths end here.
      if (n != 8 || std::strcmp(parts[5], "DODova Constant") != 0) return;
      const int32_t row = RowOfItem(parts[7]);
      int32_t v = 0;
      if (row < 0 || !Num_Read("extended VTR constant value", value, 0, 255, &v)) return;
      SetRowValue(row, v);
      Refresh();
      break;
    }
  }
}

// ---- Keys ----

int32_t OnHexEntered(intptr_t value) {
  // The hex pad calls back later, so the page is checked again: if another setting page has taken
  // over, g.selected is no longer a VTR row and nothing is sent.
  if (g.t == &kVtr && value >= 0 && value <= 255)
    Net_SendCommandF("put %s@VTR Constant@%u@%d#%d", kVtr.base, g.port, g.selected + 1, static_cast<int32_t>(value));
  return 0;
}

// Sends commands and leaves the rows alone; they follow through OnValue. Choice keys pass their
// text as b, and most are compared with a fixed set before being sent.
void OnButton(const char* path, const char* b) {
  const char* base = g.t->base;
  const uint32_t p = g.port;
  switch (g.t->shape) {
    case VTR:
      if (std::strcmp(path, VTR_LOCAL "@TC Source") == 0) {
        if (IsVtrSource(b)) Net_SendCommandF("put %s@VTR Source@%u#%s", base, p, b);
      } else if (std::strcmp(path, VTR_LOCAL "@Set") == 0) {
        Page_Redraw();
        // The pad is limited to one byte and hands its result to OnHexEntered, which sends it for
        // the row selected then.
        Box_Open(BOX_HEXPAD, "Setting", 0, 0xFF, BoxArg(OnHexEntered), 0);
      } else if (std::strcmp(path, VTR_LOCAL "@Recall Set") == 0) {
        if (OneOf(b, {"Normal Play", "Program Play"})) Net_SendCommandF("put %s@%u@Recall Set#%s", base, p, b);
      }
      break;
    case VD9P:
      // Row index 2 with the knob at 40 sends "...@Constant@3#40".
      if (std::strcmp(path, VD9P_LOCAL "@Set") == 0)
        Net_SendCommandF("put %s@%u@Constant@%d#%d", base, p, g.selected + 1, g.value);
      else if (std::strcmp(path, VD9P_LOCAL "@TC Source") == 0 && OneOf(b, {"LTC", "TIMER"}))
        Net_SendCommandF("put %s@%u@TC Source#%s", base, p, b);
      break;
    case VDCP: {
      const size_t n = std::strlen(VDCP_LOCAL);
      // The '@' check makes sure that the prefix ends at a path part; what follows it is the bare
      // key name, such as "Loop".
      if (std::strncmp(path, VDCP_LOCAL, n) != 0 || path[n] != '@') return;
      const char* item = path + n + 1;
      // VDCP sends the row's text where VD9P sends its number.
      if (std::strcmp(item, "Set") == 0)
        Net_SendCommandF("put %s@DDR Constant@%u@%s#%d", base, p, g.t->rows[g.selected].item, g.value);
      else if (std::strcmp(item, "DDR Type") == 0 && OneOf(b, {"Player", "Recorder"}))
        Net_SendCommandF("put %s@DDR Type@%u#%s", base, p, b);
      else if (std::strcmp(item, "TC Sense") == 0 && OneOf(b, {"Zero", "SOM"}))
        Net_SendCommandF("put %s@TC Source@%u#%s", base, p, b);
      else if (std::strcmp(item, "Name Mode") == 0 && OneOf(b, {"Fixed8", "Variable"}))
        Net_SendCommandF("put %s@Name Mode@%u#%s", base, p, b);
      else if (std::strcmp(item, "Frame Control Mode") == 0)
        Net_SendCommandF("put %s@Frame Control@%u#%s", base, p, b);
      else if (std::strcmp(item, "Loop") == 0)
        Net_SendCommandF("put %s@Loop@%u#%s", base, p, BT_IsOn(21) ? "false" : "true");
      else if (std::strcmp(item, "Recue") == 0)
        Net_SendCommandF("put %s@Recue@%u#%s", base, p, BT_IsOn(22) ? "false" : "true");
      break;
    }
    case EXT_VTR:
      // This key lies outside SPA_LOCAL; the text must match the one in PanelExtVtrSettingButtons.
      if (std::strcmp(path, "LOCAL@Panel@Extended VTR Setting@Set") == 0)
        Net_SendCommandF("put %s@DODova Constant@%u@%s#%d", base, p, g.t->rows[g.selected].item, g.value);
      break;
  }
}

// ---- Page ----

int32_t Init(const SettingType& t, int32_t on) {
  // Shared entry and exit of the five pages. It returns 1 after a normal exit, 0 after entry or
  // when redirected, and -1 for an unreadable port number.
  int32_t result = 0;
  if (on) g.t = nullptr;  // a page that gives way handles nothing
  if (!Start(t.type, &result)) return result;
  // Must come before Subscribe and Refresh, which read the type through g.t.
  g.t = &t;
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  // A setting type has at most kMaxRows rows: the row numbers fit their three characters.
  for (int32_t i = 0; i < t.count && i < kMaxRows; ++i) {
    std::snprintf(g.rows[i].number, sizeof g.rows[i].number, "%d", i + 1);
    SafeStrCopy(g.rows[i].item, t.rows[i].item, sizeof g.rows[i].item);
    SafeStrCopy(g.rows[i].value, t.rows[i].initial, sizeof g.rows[i].value);
  }
  g.selected = 0;
  g.value = 0;
  // Set before Refresh, which takes the selection from the list's current row.
  List_SetCurrentRow(2, 0);
  Refresh();
  ShowPortHeader();
  if (t.shape == VTR) {
    // Shows the text kept from an earlier visit until the server reports. It is empty at first, so
    // the post to the keys is conditional.
    List_SetCell(1, 3, 0, g_fields.vtr_tc_source);
    if (IsVtrSource(g_fields.vtr_tc_source)) Local_PostF(VTR_LOCAL "@TC Source#%s", g_fields.vtr_tc_source);
  } else if (t.shape == VDCP) {
    List_SetCell(1, 3, 0, g_fields.vdcp_ddr_type);
  }
  List_Refresh(1);
  if (SetupLock_PageLocked()) {
    for (int32_t id : t.locked)
      if (id > 0) BT_SetInhibit(id, 1);
    // With the value knob gone and Set greyed, a locked page can still be read.
    if (t.pop_knob) NB_PopTable();
  }
  // Applies with or without the setup lock: the two keys depend on the switcher's frame rate.
  if (t.shape == VDCP && !SwitcherDropFrameRate()) SwButtons_Inhibit({5, 6});
  return 0;
}

int32_t Proc(const SettingType& t, uint32_t code, intptr_t a, intptr_t b) {
  // Ignores messages unless this type's Init got through; Init clears g.t on entry before its
  // checks.
  if (g.t != &t) return 0;
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 2 && v >= 0 && v < t.count) {
        // Moving the current row is enough: Refresh derives the selection and both knobs from it.
        List_SetCurrentRow(2, v);
        Refresh();
      }
      break;
    case LMSG_KNOBVAR:
      // 0 names no row: the list shows no mark and the refresh takes the current row again.
      if (a == 1 && v >= 0 && v <= t.count) {
        List_SetCurrentRow(2, v - 1);
        Refresh();
      } else if (a == 2 && HasValueKnob() && v >= 0 && v <= 255) {
        // The value is just remembered here; the Set key sends it.
        g.value = v;
      }
      break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a), listener::ItemValue(b)); break;
    default: break;
  }
  return 0;
}

// ---- P-Bus Setting ----

constexpr int32_t kPBusIds = 24, kPBusCommands = 18, kPBusNameMax = 8;
#define PBUS_BASE SPA_BASE "@P-Bus"

struct PBusCommand {
  char number[4];
  char command[64];
  char delay[4];
};
// One P-Bus ID with a delay for each of its commands. The name field has room for the eight
// characters allowed and the terminator.
struct PBusId {
  char id[4];
  char name[10];
  PBusCommand commands[kPBusCommands];
};
struct PBusState {
  // Plays the part that g.t plays for the other pages: while false, the proc handles nothing.
  bool shown = false;
  // All count from 0. The id index is also the ID itself, but a command's number in paths and on
  // its knob is command + 1.
  int32_t id = 0, command = 0, delay = 0;
  PBusId ids[kPBusIds];
} pb;

// 24 IDs with one name and 18 delays each make 456 lines, from "@Name@0@Set" to "@Delay
// Set@23@Delay@18". No port number appears, so the settings aren't kept per port.
void PBusSubscribe(const char* verb) {
  for (int32_t id = 0; id < kPBusIds; ++id) {
    Net_SendCommandF("%s %s@Name@%d@Set", verb, PBUS_BASE, id);
    for (int32_t n = 1; n <= kPBusCommands; ++n) Net_SendCommandF("%s %s@Delay Set@%d@Delay@%d", verb, PBUS_BASE, id, n);
  }
}

void PBusRefresh() {
  for (int32_t i = 0; i < kPBusIds; ++i) {
    List_SetCell(2, 0, i, pb.ids[i].id);
    List_SetCell(2, 1, i, pb.ids[i].name);
  }
  List_Refresh(2);
  const int32_t id = List_GetCurrentRow(2);
  // The ID has to be settled first, because list 3 shows the commands of this ID.
  pb.id = id >= 0 && id < kPBusIds ? id : 0;
  NB_SetVar(1, pb.id);
  const PBusId& sel = pb.ids[pb.id];
  for (int32_t i = 0; i < kPBusCommands; ++i) {
    List_SetCell(3, 0, i, sel.commands[i].number);
    List_SetCell(3, 1, i, sel.commands[i].command);
    List_SetCell(3, 2, i, sel.commands[i].delay);
  }
  List_Refresh(3);
  const int32_t c = List_GetCurrentRow(3);
  pb.command = c >= 0 && c < kPBusCommands ? c : 0;
  NB_SetVar(2, pb.command + 1);
  int32_t d = 0;
  Num_Read(nullptr, sel.commands[pb.command].delay, 0, 60, &d);
  // As on the other pages, a redraw replaces a delay that was dialled but not yet sent.
  pb.delay = d;
  NB_SetVar(3, pb.delay);
}

void PBusOnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[10] = {};
  const int32_t n = Split_Path(copy, parts, 10);
  // After the five parts of the base, "Name@3@Set" makes eight and "Delay Set@3@Delay@18" makes
  // nine.
  if ((n != 8 && n != 9) || !listener::HasPrefix(path, PBUS_BASE "@")) return;
  int32_t id = 0;
  if (!Num_Read("P-Bus ID", parts[6], 0, kPBusIds - 1, &id)) return;
  if (n == 8 && std::strcmp(parts[5], "Name") == 0 && std::strcmp(parts[7], "Set") == 0) {
    char name[kPBusNameMax + 1];
    // The nine-byte buffer cuts the name to eight characters, which the larger field alone
    // wouldn't do.
    SafeStrCopy(name, value, sizeof name);
    SafeStrCopy(pb.ids[id].name, name, sizeof pb.ids[id].name);
  } else if (n == 9 && std::strcmp(parts[5], "Delay Set") == 0 && std::strcmp(parts[7], "Delay") == 0) {
    int32_t c = 0, d = 0;
    if (!Num_Read("P-Bus command", parts[8], 1, kPBusCommands, &c) || !Num_Read("P-Bus delay", value, 0, 60, &d)) return;
    // Commands count from 1 in the path: command 3 is commands[2], "Trigger 0".
    std::snprintf(pb.ids[id].commands[c - 1].delay, sizeof pb.ids[id].commands[c - 1].delay, "%d", d);
  } else {
    return;
  }
  PBusRefresh();
}

// Trims blanks and control characters at both ends before cutting to eight characters, so leading
// spaces don't use up the length. The unsigned casts keep bytes above 127 from looking negative
// and being trimmed. The name goes to the server and is stored when it comes back.
int32_t PBusOnName(intptr_t text) {
  char name[32];
  SafeStrCopy(name, text ? reinterpret_cast<const char*>(text) : "", sizeof name);
  size_t end = std::strlen(name);
  while (end > 0 && static_cast<unsigned char>(name[end - 1]) <= ' ') name[--end] = '\0';
  const char* start = name;
  while (*start != '\0' && static_cast<unsigned char>(*start) < 33) ++start;
  char cut[kPBusNameMax + 1];
  SafeStrCopy(cut, start, sizeof cut);
  Net_SendCommandF("put %s@Name@%s@Set#%s", PBUS_BASE, pb.ids[pb.id].id, cut);
  return 0;
}

// Clear sends a default built from the number: ID 5 becomes "ID5". Delay Set sends the pending
// knob value for the selected command.
void PBusOnButton(const char* path) {
  if (std::strcmp(path, PBUS_LOCAL "@Name@Set") == 0)
    Box_Open(BOX_KEYBOARD, "Name", BoxArg(pb.ids[pb.id].name), BoxArg(PBusOnName), kPBusNameMax, 0);
  else if (std::strcmp(path, PBUS_LOCAL "@Name@Clear") == 0)
    Net_SendCommandF("put %s@Name@%s@Set#ID%d", PBUS_BASE, pb.ids[pb.id].id, pb.id);
  else if (std::strcmp(path, PBUS_LOCAL "@Delay Set") == 0)
    Net_SendCommandF("put %s@Delay Set@%s@Delay@%d#%d", PBUS_BASE, pb.ids[pb.id].id, pb.command + 1, pb.delay);
}

}  // namespace

// ---- Descriptors ----

#define KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}
#define LISTS_END {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}
#define ITEM_KNOB(n) {1, "Item No", 16, 1, n, "Panel@Common@Knob0", 15}
// This full range is a starting point; Refresh narrows it to the selected row.
#define SETTING_KNOB {2, "Setting", 16, 0, 255, "Panel@Common@Knob1", 10}
// The last expression is the bottom edge, with 22 pixels for the title line and each row: y = 130
// with 5 rows gives 130 + 132 - 1 = 261.
#define SETTING_LIST(y, rows)                                                                          \
  {2, 3, rows, 100, y, {"No", "Item", "Setting"}, {25, 220, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, y,   \
   y + 22 * (rows + 1) - 1, 0}
#define HEADER(n, titles, widths) {1, n, 1, 100, 76, titles, widths, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 119, 0}
// Lets a braced list with commas pass as a single macro argument.
#define T(...) {__VA_ARGS__}

// No value knob here, in step with HasValueKnob.
const KnobRecord PanelVtrSettingKnobs[] = {{1, "Item", 16, 1, 16, "Panel@Common@Knob0", 15}, KNOBS_END};
const KnobRecord PanelVd9pSettingKnobs[] = {ITEM_KNOB(4), SETTING_KNOB, KNOBS_END};
// The item limits, 8 here and 9 for Simple VDCP, must follow the length of the row tables.
const KnobRecord PanelVdcpSettingKnobs[] = {ITEM_KNOB(8), SETTING_KNOB, KNOBS_END};
const KnobRecord PanelSimpleVdcpSettingKnobs[] = {ITEM_KNOB(9), SETTING_KNOB, KNOBS_END};
const KnobRecord PanelExtVtrSettingKnobs[] = {ITEM_KNOB(4), SETTING_KNOB, KNOBS_END};
const KnobRecord PanelPBusSettingKnobs[] = {{1, "ID", 16, 0, 23, "Panel@Common@Knob0", 10},
                                            {2, "No", 16, 1, 18, "Panel@Common@Knob1", 10},
                                            {3, "Delay", 16, 0, 60, "Panel@Common@Knob2", 10},
                                            KNOBS_END};

// Five of the sixteen rows fit in the list at a time.
const ListRecord PanelVtrSettingLists[] = {
    HEADER(4, T("Port", "Device Type", "Name", "TC Source"), T(45, 95, 200, 80)), SETTING_LIST(130, 5), LISTS_END};
// The two untitled columns of width 0 hold places 3 and 4, so that DDR type and TC source fall on
// columns 5 and 6, where OnValue writes them.
const ListRecord PanelVd9pSettingLists[] = {
    HEADER(7, T("Port", "Device Type", "Name", nullptr, nullptr, "DDR Type", "TC Source"), T(35, 85, 200, 0, 0, 80, 80)),
    SETTING_LIST(130, 4), LISTS_END};
const ListRecord PanelVdcpSettingLists[] = {
    HEADER(4, T("Port", "Device Type", "Name", "DDR Type"), T(35, 85, 200, 80)), SETTING_LIST(140, 8), LISTS_END};
const ListRecord PanelSimpleVdcpSettingLists[] = {
    HEADER(4, T("Port", "Device Type", "Name", "DDR Type"), T(45, 95, 200, 80)), SETTING_LIST(140, 9), LISTS_END};
const ListRecord PanelExtVtrSettingLists[] = {
    HEADER(3, T("Port", "Device Type", "Name"), T(35, 85, 200)), SETTING_LIST(140, 8), LISTS_END};
const ListRecord PanelPBusSettingLists[] = {
    HEADER(3, T("Port", "Device Type", "Name"), T(45, 95, 200)),
    {2, 2, 12, 100, 130, {"ID", "Name"}, {25, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 130, 415, 0},
    {3, 3, 12, 380, 130, {"No", "Command", "Delay"}, {25, 120, 50}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 130, 415, 0},
    LISTS_END};

// The prefix passed in becomes part of the key paths, which is how OnButton recognises this page's
// keys.
const ButtonRecord PanelVtrSettingButtons[] = {SERIAL_VTR_SETTING_BUTTONS(VTR_LOCAL), {}};
const ButtonRecord PanelVdcpSettingButtons[] = {SERIAL_VDCP_SETTING_BUTTONS(VDCP_LOCAL), {}};
const ButtonRecord PanelExtVtrSettingButtons[] = {
    EngSetup_GridButton(52, "Set", nullptr, BT_MOMENTARY, "LOCAL@Panel@Extended VTR Setting@Set#*"),
    {},
};
// Keys 49 to 51 are the ones that Init greys under the setup lock.
const ButtonRecord PanelPBusSettingButtons[] = {
    EngSetup_GridButton(49, "Set", "Name", BT_JUMP_KEY, PBUS_LOCAL "@Name@Set#*"),
    EngSetup_GridButton(50, "Clear", "Name", BT_MOMENTARY, PBUS_LOCAL "@Name@Clear#*"),
    EngSetup_GridButton(51, "Delay Set", nullptr, BT_MOMENTARY, PBUS_LOCAL "@Delay Set#*"),
    {},
};

// Generates a page's init and proc around one SettingType, so both pass the same object and Proc's
// address check holds.
#define SETTING_PAIR(init, proc, type)                                                          \
  int32_t init(int32_t on) { return Init(type, on); }                                           \
  int32_t proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(type, code, a, b); }
SETTING_PAIR(PanelVtrSettingPage_Init, PanelVtrSettingPage_Proc, kVtr)
SETTING_PAIR(PanelVd9pSettingPage_Init, PanelVd9pSettingPage_Proc, kVd9p)
SETTING_PAIR(PanelVdcpSettingPage_Init, PanelVdcpSettingPage_Proc, kVdcp)
SETTING_PAIR(PanelSimpleVdcpSettingPage_Init, PanelSimpleVdcpSettingPage_Proc, kSimpleVdcp)
SETTING_PAIR(PanelExtVtrSettingPage_Init, PanelExtVtrSettingPage_Proc, kExtVtr)
#undef SETTING_PAIR

int32_t PanelPBusSettingPage_Init(int32_t on) {
  int32_t result = 0;
  // Cleared before the check, so a page that gives way doesn't react to messages.
  if (on) pb.shown = false;
  if (!Start("P-Bus", &result)) return result;
  if (!on) {
    PBusSubscribe("remove");
    return 1;
  }
  pb.shown = true;
  PBusSubscribe("add");
  static const char* const kCommands[2] = {"Store", "Recall"};
  // Numbers and command names are fixed and built here; names and delays are emptied until the
  // server's values arrive.
  for (int32_t i = 0; i < kPBusIds; ++i) {
    PBusId& id = pb.ids[i];
    std::snprintf(id.id, sizeof id.id, "%d", i);
    id.name[0] = '\0';
    for (int32_t c = 0; c < kPBusCommands; ++c) {
      std::snprintf(id.commands[c].number, sizeof id.commands[c].number, "%d", c + 1);
      // Commands 0 and 1 take their names from the table; index 2 becomes "Trigger 0" and index 17
      // "Trigger 15".
      if (c < 2) SafeStrCopy(id.commands[c].command, kCommands[c], sizeof id.commands[c].command);
      else std::snprintf(id.commands[c].command, sizeof id.commands[c].command, "Trigger %d", c - 2);
      SafeStrCopy(id.commands[c].delay, "0", sizeof id.commands[c].delay);
    }
  }
  pb.id = pb.command = pb.delay = 0;
  // Both lists go back to their first row before PBusRefresh reads the current rows.
  List_SetCurrentRow(2, 0);
  List_SetCurrentRow(3, 0);
  PBusRefresh();
  ShowPortHeader();
  List_Refresh(1);
  Blit_SurfaceUpd(320, 250, Graphics_Image(IMG_hidariya));
  if (SetupLock_PageLocked()) {
    SwButtons_Inhibit({49, 50, 51});
    NB_PopTable();
  }
  return 0;
}

int32_t PanelPBusSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Keeps messages away from the state until Init has filled it.
  if (!pb.shown) return 0;
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: PBusOnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 2 && v >= 0 && v < kPBusIds) {
        List_SetCurrentRow(2, v);
        PBusRefresh();
      } else if (a == 3 && v >= 0 && v < kPBusCommands) {
        List_SetCurrentRow(3, v);
        PBusRefresh();
      }
      break;
    case LMSG_KNOBVAR:
      // Knob 1 carries the ID itself, from 0, whereas knob 2 below counts commands from 1 and
      // needs the - 1.
      if (a == 1 && v >= 0 && v < kPBusIds) {
        List_SetCurrentRow(2, v);
        PBusRefresh();
      } else if (a == 2 && v >= 1 && v <= kPBusCommands) {
        List_SetCurrentRow(3, v - 1);
        PBusRefresh();
      } else if (a == 3 && v >= 0 && v <= 60) {
        // Held until Delay Set is pressed, or until a redraw puts the stored delay back.
        pb.delay = v;
      }
      break;
    case LMSG_BTNSEL: PBusOnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}

// The proc comes first in the pair, then the init.
const PageProcPair PanelPBusSettingPair = {PanelPBusSettingPage_Proc, PanelPBusSettingPage_Init};
const PageProcPair PanelVtrSettingPair = {PanelVtrSettingPage_Proc, PanelVtrSettingPage_Init};
const PageProcPair PanelVd9pSettingPair = {PanelVd9pSettingPage_Proc, PanelVd9pSettingPage_Init};
const PageProcPair PanelVdcpSettingPair = {PanelVdcpSettingPage_Proc, PanelVdcpSettingPage_Init};
const PageProcPair PanelSimpleVdcpSettingPair = {PanelSimpleVdcpSettingPage_Proc, PanelSimpleVdcpSettingPage_Init};
const PageProcPair PanelExtVtrSettingPair = {PanelExtVtrSettingPage_Proc, PanelExtVtrSettingPage_Init};
