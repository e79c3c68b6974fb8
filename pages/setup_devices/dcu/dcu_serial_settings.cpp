// The setting pages of a DCU serial port's device (VTR, DDR VD9P, DDR VDCP, Extended VTR, Simple
// VDCP, DDR Odetics and the second DDR VDCP layout): the port's numbered constants and the modes of
// its device, one page design over a table of the device types.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_devices/dcu/dcu_pages.h"
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Runs seven setting pages from one Init and one Proc, each page described by a SettingType. Init
// checks the selected port, points g.t at the page's type, subscribes and fills the lists; Proc
// then routes server values to OnValue and key presses to OnButton. Keys and knobs do not change
// the shown constants: a put goes to the server, and the row changes when the value comes back
// through OnValue. The pages share the single state g, so g.t has to be set before Root, Subscribe
// or the row helpers run.
#define SPA_LOCAL "LOCAL@Engineering Setup@DCU@Serial Port Assign"
#define VTR_LOCAL SPA_LOCAL "@VTR Setting"
#define VD9P_LOCAL SPA_LOCAL "@DDR VD9P Setting"
#define VDCP_LOCAL SPA_LOCAL "@DDR VDCP Setting"
#define ODETICS_LOCAL SPA_LOCAL "@DDR Odetics Setting"
#define EXT_VTR_LOCAL "LOCAL@Extended VTR Setting"

constexpr int32_t kMaxConstants = 16;
constexpr int32_t kMaxModes = 6;
constexpr int32_t kMaxLocked = 11;

// ResetRows shows `initial` until the server's value arrives; lo and hi bound the knob only, not
// the values OnValue accepts.
struct Constant {
  const char* name;
  int32_t initial;
  int32_t lo, hi;  // the "Setting" knob's range on this row
};
#define C(name) {name, 0, 0, 255}

// The mode texts a page keeps; the two DDR VDCP layouts share one set.
struct Modes {
  char tc_source[11];
  char ddr_type[10];
  char tc_sense[10];
  char name_mode[10];
};

// Each page has one static instance. Its address is also the page's identity, which Proc compares
// with g.t, so the instances must not be copied or made temporary.
struct SettingType {
  const char* type;   // the device type the port must have
  const char* word;   // its word in the item paths
  const char* local;  // the root of the page's LOCAL key items
  const char* set;    // the Set key's item path
  int32_t set_key;    // and its id
  // Unused entries are null and skipped. A null first entry marks a page without mode items, which
  // makes OnValue take only Constant paths.
  const char* modes[kMaxModes];  // the mode items, in subscription order
  const Constant* constants;
  int32_t count;
  // SetLocked looks for set_key in this list, so leaving the Set key out keeps Set working under
  // the lock as well as ungreyed.
  int32_t locked[kMaxLocked];    // the editing keys greyed under the setup lock (0 ends)
  bool hex;           // VTR: constants in hexadecimal, Set through the hexadecimal keypad
  bool drop_frame;    // the DDR VDCP keys of the frame control mode follow the panel's frame rate
  bool header_ddr;    // the header's sixth cell: the DDR type (else the TC source, when it has one)
  int32_t operating_mode_row;  // this row (0-based) is sent as constant 13; -1 none
  Modes* texts;
};

// The position in the table is the constant's number on the server less one: "VTR Constant Block2
// Byte1" is row 8 and constant 9. Inserting or reordering rows changes what gets written.
const Constant kVtrConstants[] = {
    C("VTR Constant Block1 Byte1"), C("VTR Constant Block1 Byte2"), C("VTR Constant Block1 Byte3"),
    C("VTR Constant Block1 Byte4"), C("VTR Constant Block1 Byte5"), C("VTR Constant Block1 Byte6"),
    C("VTR Constant Block1 Byte7"), C("VTR Constant Block1 Byte8"), C("VTR Constant Block2 Byte1"),
    C("VTR Constant Block2 Byte2"), C("VTR Constant Block2 Byte3"), C("VTR Constant Block2 Byte4"),
    C("VTR Constant Block2 Byte5"), C("VTR Constant Block2 Byte6"), C("VTR Constant Block2 Byte7"),
    C("VTR Constant Block2 Byte8"),
};
const Constant kVd9pConstants[] = {
    {"Maximum Open Delay", 17, 0, 255}, {"Maximum Cueup Delay", 30, 0, 255},
    C("Play After Cueup Delay"), C("Play After Open Next Delay"),
};
// The first eight rows of the three VDCP tables, so their constants 1..8 mean the same on each
// page. Rows for one page alone go after them.
#define VDCP_CONSTANTS                                                                              \
  {"Video Port", 0, 0, 127}, C("Maximum Open Delay"), C("Maximum Cueup Delay"), C("Play After Cueup Delay"), \
      C("Stop Delay"), C("Still Delay"), C("Continue Delay"), C("Idle Delay")
const Constant kVdcpConstants[] = {VDCP_CONSTANTS};
const Constant kSimpleVdcpConstants[] = {VDCP_CONSTANTS, {"Status Sense Interval", 0, 1, 10}};
const Constant kVdcp0040Constants[] = {VDCP_CONSTANTS, C("Operating Mode")};
const Constant kExtVtrConstants[] = {
    C("Maximum Open Delay"), C("Maximum Cueup Delay"), C("Play After Cueup Delay"), C("Stop Delay"),
};
const Constant kOdeticsConstants[] = {
    C("Maximum Open Delay"), C("Maximum Cueup Delay"), C("Play After Cueup Delay"), C("Stop Delay"),
    C("Still Delay"), C("Command Delay (Auto Mode)"), C("Command Delay (Out Preset)"),
    C("Command Delay (Preview In Preset)"), C("Internal Parameter (1)"), C("Internal Parameter (2)"),
    C("Internal Parameter (3)"), C("Internal Parameter (4)"),
};
#undef C

// Kept from one visit to the next: a page shows the last mode texts until the server's arrive.
#define NO_MODES {" ", " ", " ", " "}
// A single space is none of the valid texts, so Init lights no TC Source key before a real value
// has been stored.
Modes g_vtr_modes = NO_MODES, g_vd9p_modes = NO_MODES, g_vdcp_modes = NO_MODES, g_simple_modes = NO_MODES,
      g_odetics_modes = NO_MODES;
#undef NO_MODES

#define COUNT(table) static_cast<int32_t>(sizeof table / sizeof table[0])
// These six modes fill kMaxModes, and the eleven ids below fill kMaxLocked; one more of either
// needs the limit raised.
#define VDCP_MODES {"DDR Type", "Name Mode", "TC Sense", "Frame Control Mode", "Loop", "Recue"}
#define VDCP_LOCKED {49, 50, 52, 37, 38, 53, 54, 5, 6, 21, 22}
// The lock greys only the VTR page's TC Source keys: its Set and the keypad behind it stay.
const SettingType kVtr = {"VTR", "VTR", VTR_LOCAL, VTR_LOCAL "@Set", 53, {"TC Source"}, kVtrConstants,
                          COUNT(kVtrConstants), {49, 50, 51, 52}, true, false, false, -1, &g_vtr_modes};
const SettingType kVd9p = {"DDR VD9P", "DDR VD9P", VD9P_LOCAL, VD9P_LOCAL "@Set", 52, {"DDR Type", "TC Source"},
                           kVd9pConstants, COUNT(kVd9pConstants), {52}, false, false, true, -1, &g_vd9p_modes};
const SettingType kVdcp = {"DDR VDCP", "DDR VDCP", VDCP_LOCAL, VDCP_LOCAL "@Set", 52, VDCP_MODES, kVdcpConstants,
                           COUNT(kVdcpConstants), VDCP_LOCKED, false, true, true, -1, &g_vdcp_modes};
// No modes and no text store: `texts` is null here, so code that uses it has to test it first.
const SettingType kExtVtr = {"Extended VTR", "Extended VTR", EXT_VTR_LOCAL, EXT_VTR_LOCAL "@Set", 52, {},
                             kExtVtrConstants, COUNT(kExtVtrConstants), {52}, false, false, false, -1, nullptr};
const SettingType kSimpleVdcp = {"Simple VDCP", "Simple VDCP", VDCP_LOCAL, VDCP_LOCAL "@Set", 52, VDCP_MODES,
                                 kSimpleVdcpConstants, COUNT(kSimpleVdcpConstants), VDCP_LOCKED, false, true,
                                 true, -1, &g_simple_modes};
const SettingType kOdetics = {"DDR Odetics", "DDR Odetics", ODETICS_LOCAL, ODETICS_LOCAL "@Set", 52, {"TC Sense"},
                              kOdeticsConstants, COUNT(kOdeticsConstants), {52, 53, 54}, false, false, false, -1,
                              &g_odetics_modes};
// Subscribes the DDR VDCP constants 1..8; its ninth row goes out as constant 13.
const SettingType kVdcp0040 = {"DDR VDCP", "DDR VDCP", VDCP_LOCAL, VDCP_LOCAL "@Set", 52, VDCP_MODES,
                               kVdcp0040Constants, COUNT(kVdcp0040Constants), VDCP_LOCKED, false, true, true, 8,
                               &g_vdcp_modes};
// PutConstant uses this number in place of row + 1, which for row 8 would give 9.
constexpr int32_t kOperatingModeConstant = 13;

// The constant rows of the page shown.
struct ConstantRow {
  char no[4];
  char item[48];
  char setting[20];
};

// One state serves all the pages. `t` is null until a page has started, `selected` is a row from
// 0, and `value` is what the Set key sends on pages with a Setting knob.
struct State {
  const SettingType* t;
  int32_t dcu;
  int32_t port;
  int32_t selected;
  int32_t value;
  ConstantRow rows[kMaxConstants];
} g;

const char* Root() {
  static char root[96];
  std::snprintf(root, sizeof root, "%s@%s", SerialPortAssign_Root(g.dcu), g.t->word);
  return root;
}
// The operating mode row ends the subscribed range: with row 8 of nine, constants 1..8 are asked
// for; with -1 the whole table is.
int32_t SubscribedConstants() { return g.t->operating_mode_row >= 0 ? g.t->operating_mode_row : g.t->count; }
bool Locked() { return SetupLock_PageLocked() != 0; }
// Set is refused under the lock where the lock greys it, so a posted key cannot get past the grey.
bool SetLocked() {
  // The lock alone is not enough: on the VTR page key 53 is missing from `locked`, so this returns
  // false and Set still opens the keypad.
  if (!Locked()) return false;
  for (int32_t id : g.t->locked)
    if (id == g.t->set_key) return true;
  return false;
}

// The paths come from g.dcu, g.t and g.port, so a "remove" matches the earlier "add" only while
// these hold the same values.
void Subscribe(const char* verb) {
  for (const char* mode : g.t->modes)
    if (mode) Net_SendCommandF("%s %s@%d@%s", verb, Root(), g.port, mode);
  for (int32_t k = 1; k <= SubscribedConstants(); ++k) Net_SendCommandF("%s %s@%d@Constant@%d#", verb, Root(), g.port, k);
}

// The value 26 shows as "1a" on the VTR page and "26" elsewhere. Through the unsigned cast -1
// becomes "ffffffff" in hexadecimal, which still fits the cell.
void ShowSetting(int32_t row, int32_t value) {
  char* out = g.rows[row].setting;
  if (g.t->hex) std::snprintf(out, sizeof g.rows[row].setting, "%02x", static_cast<uint32_t>(value));
  else std::snprintf(out, sizeof g.rows[row].setting, "%d", value);
}

void ResetRows() {
  // No table has more than kMaxConstants rows, so a row number has at most two digits.
  for (int32_t i = 0; i < g.t->count && i < kMaxConstants; ++i) {
    std::snprintf(g.rows[i].no, sizeof g.rows[i].no, "%d", i + 1);
    SafeStrCopy(g.rows[i].item, g.t->constants[i].name, sizeof g.rows[i].item);
    ShowSetting(i, g.t->constants[i].initial);
  }
}

// The setting text is the only store of a row's value, so it has to be read back in the base
// ShowSetting used: "10" is 16 on the VTR page and 10 on the others.
int32_t RowValue(int32_t row) {
  int32_t v = 0;
  if (g.t->hex) Num_ReadHex(nullptr, g.rows[row].setting, 0, 255, &v);
  else Num_Read(nullptr, g.rows[row].setting, INT32_MIN, INT32_MAX, &v);
  return v;
}

// List 2 and the knobs on the selected row; the setting value becomes that row's.
void FillConstants() {
  for (int32_t i = 0; i < g.t->count; ++i) {
    List_SetCell(2, 0, i, g.rows[i].no);
    List_SetCell(2, 1, i, g.rows[i].item);
    List_SetCell(2, 2, i, g.rows[i].setting);
  }
  List_Refresh(2);
  NB_SetVar(1, g.selected + 1);
  // This also runs when any constant arrives from the server, so a knob value not yet sent with
  // Set is replaced by the selected row's stored one.
  g.value = RowValue(g.selected);
  if (!g.t->hex) {
    // The limits belong to the row: "Video Port" turns over 0..127 and the delay rows over 0..255.
    // The range is set before the value so that the knob gets the value under this row's limits.
    NB_SetRange(2, g.t->constants[g.selected].lo, g.t->constants[g.selected].hi);
    NB_SetVar(2, g.value);
  }
}

// List and knob selection both come here, which keeps the two in step. The row is read back from
// the list, and one outside the table becomes 0 because FillConstants indexes with it unchecked.
void SelectRow(int32_t row) {
  List_SetCurrentRow(2, row);
  g.selected = List_GetCurrentRow(2);
  if (g.selected < 0 || g.selected >= g.t->count) g.selected = 0;
  FillConstants();
}

// The sixth cell is written only where the header has one: the DDR type, or the TC source on the
// VTR page. Odetics keeps mode texts but has five columns, so neither branch applies to it.
void ShowHeader() {
  SerialPortAssign_ShowPortRow(1, 0, SerialPortAssign.selected[g.dcu]);
  if (const Modes* m = g.t->texts) {
    if (g.t->header_ddr) List_SetCell(1, 5, 0, m->ddr_type);
    else if (g.t->hex) List_SetCell(1, 5, 0, m->tc_source);
  }
  List_Refresh(1);
}

// Posts the value under the page's LOCAL root, where the keys carry the same item and text, as in
// "@TC Sense#Zero". OnValue drops LOCAL paths, so an echo is not taken for a server value.
void Echo(const char* item, const char* value) { Local_PostF("%s@%s#%s", g.t->local, item, value); }

bool OneOf(const char* value, std::initializer_list<const char*> texts) {
  for (const char* t : texts)
    if (std::strcmp(value, t) == 0) return true;
  return false;
}
bool VtrTcSource(const char* value) { return OneOf(value, {"LTC", "LTC:VITC", "VITC", "CTL"}); }
// Gates both directions: a key press or a server value for a mode the page's type does not list is
// dropped.
bool HasMode(const char* item) {
  for (const char* mode : g.t->modes)
    if (mode && std::strcmp(mode, item) == 0) return true;
  return false;
}

// ---- Sending ----

void PutConstant(int32_t row, int32_t value) {
  if (SetLocked()) return;
  // Row 0 goes out as constant 1. On the second DDR VDCP layout row 8 goes out as 13, while its
  // rows 0..7 keep 1..8.
  const int32_t k = row == g.t->operating_mode_row ? kOperatingModeConstant : row + 1;
  Net_SendCommandF("put %s@%d@Constant@%d#%d", Root(), g.port, k, value);
}
// Modes are refused under the lock on each page, unlike Set, which depends on the page's list of
// locked keys.
void PutMode(const char* item, const char* value) {
  if (!Locked()) Net_SendCommandF("put %s@%d@%s#%s", Root(), g.port, item, value);
}

// Called by the hexadecimal keypad, possibly well after Set was pressed: the value goes to the row
// selected at that moment. g.t is null when a page gave way in Init, and PutConstant needs it.
int32_t OnHexEntered(intptr_t value) {
  if (g.t && value >= 0 && value <= 255) PutConstant(g.selected, static_cast<int32_t>(value));
  return 0;
}

void OnButton(const char* path, const char* value) {
  if (std::strcmp(path, g.t->set) == 0) {
    if (SetLocked()) return;
    if (g.t->hex) {
      DispatchMessage(MSG_TICK, 0, 0, 0, 0);
      // The VTR page has no value of its own to send: the keypad takes 0..0xFF and OnHexEntered
      // does the put.
      Box_Open(BOX_HEXPAD, "Setting", 0, 0xFF, BoxArg(OnHexEntered), 0);
    } else {
      // Sends the last knob value, or the row's stored value when the knob has not moved since the
      // last refill.
      PutConstant(g.selected, g.value);
    }
    return;
  }
  const size_t n = std::strlen(g.t->local);
  // The '@' test after the prefix keeps a longer root that merely begins with this one from
  // matching. Reading path[n] is valid because the first n characters have just compared equal.
  if (std::strncmp(path, g.t->local, n) != 0 || path[n] != '@') return;
  const char* item = path + n + 1;
  // "Recall Set" is no subscribed mode, so HasMode does not know it; it is let through here and
  // acted on only by the VTR page.
  if (!HasMode(item) && std::strcmp(item, "Recall Set") != 0) return;
  if (std::strcmp(item, "TC Source") == 0) {
    // The same item has two vocabularies: the VTR page takes LTC, LTC:VITC, VITC and CTL, the
    // other pages LTC and TIMER.
    if (g.t->hex ? VtrTcSource(value) : OneOf(value, {"LTC", "TIMER"})) PutMode(item, value);
  } else if (std::strcmp(item, "Recall Set") == 0) {
    if (g.t->hex && OneOf(value, {"Normal Play", "Program Play"})) PutMode(item, value);
  } else if (std::strcmp(item, "DDR Type") == 0) {
    if (OneOf(value, {"Player", "Recorder"})) PutMode(item, value);
  } else if (std::strcmp(item, "TC Sense") == 0) {
    if (OneOf(value, {"Zero", "SOM"})) PutMode(item, value);
  } else if (std::strcmp(item, "Name Mode") == 0) {
    if (OneOf(value, {"Fixed8", "Variable"})) PutMode(item, value);
  } else if (std::strcmp(item, "Frame Control Mode") == 0) {
    PutMode(item, value);
  } else if (std::strcmp(item, "Loop") == 0) {
    // The key's own text is ignored: the put is the opposite of what key 21 shows, "false" when it
    // is on. Recue does the same with key 22.
    PutMode(item, BT_IsOn(21) ? "false" : "true");
  } else if (std::strcmp(item, "Recue") == 0) {
    PutMode(item, BT_IsOn(22) ? "false" : "true");
  }
}

// ---- Values ----

// Stores a valid mode text and echoes it; any other value is kept as " " and not echoed.
void TakeMode(char* text, size_t size, const char* item, const char* value,
              std::initializer_list<const char*> valid, bool echo = true) {
  if (OneOf(value, valid)) {
    SafeStrCopy(text, value, size);
    if (echo) Echo(item, value);
  } else {
    SafeStrCopy(text, " ", size);
  }
}

// Takes a server value only if its DCU, port and item belong to the page shown. Subscriptions of
// other pages may deliver paths here too, so each part of the path is checked before g changes.
void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  const int32_t dcu = std::strstr(path, "DCU1") ? 0 : std::strstr(path, "DCU2") ? 1 : -1;
  if (dcu != g.dcu) return;
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* parts[8];
  const int32_t count = Split_Path(copy, parts, 8);
  // "…@VTR@3@TC Source" has six parts and "…@VTR@3@Constant@1" seven, so the count tells mode
  // items from constants. Index 4 is the port, 5 the item and 6 the constant's number.
  const bool exact_seven = g.t->modes[0] == nullptr;  // Extended VTR: Constant items only
  if (count != 7 && (count != 6 || exact_seven)) return;
  // The port's values count whatever device word they come under.
  int32_t port = 0;
  if (!Num_Read(nullptr, parts[4], 0, DCU_SERIAL_PORTS, &port) || port != g.port) return;
  const char* item = parts[5];
  Modes* m = g.t->texts;
  if (std::strcmp(item, "Constant") == 0) {
    int32_t k = 0, v = 0;
    // Constant numbers start at 1 and may not pass the table, because k - 1 indexes g.rows
    // directly.
    if (count != 7 || !Num_Read("serial port constant", parts[6], 1, g.t->count, &k)) return;
    // Any number is shown, on the VTR page in hexadecimal also beyond a byte.
    if (!Num_Read("serial port constant value", value, INT32_MIN, INT32_MAX, &v)) return;
    ShowSetting(k - 1, v);
    FillConstants();
    return;
  }
  // `m` is null on the Extended VTR page; the branches below store through it without another
  // test.
  if (count != 6 || !m || !HasMode(item)) return;
  if (std::strcmp(item, "TC Source") == 0) {
    // An unknown TC source leaves the last text and the lit key as they are, whereas TakeMode
    // blanks the text for the other modes.
    if (g.t->hex ? !VtrTcSource(value) : !OneOf(value, {"LTC", "TIMER"})) return;
    SafeStrCopy(m->tc_source, value, sizeof m->tc_source);
    ShowHeader();
    Echo(item, value);
  } else if (std::strcmp(item, "DDR Type") == 0) {
    // The VDCP pages have Player and Recorder keys to light. The VD9P page only shows the type in
    // its header, so it also accepts "R/P" and posts no echo.
    if (g.t->drop_frame) TakeMode(m->ddr_type, sizeof m->ddr_type, item, value, {"Player", "Recorder"});
    else TakeMode(m->ddr_type, sizeof m->ddr_type, item, value, {"Player", "Recorder", "R/P"}, false);
    ShowHeader();
  } else if (std::strcmp(item, "TC Sense") == 0) {
    TakeMode(m->tc_sense, sizeof m->tc_sense, item, value, {"Zero", "SOM"});
  } else if (std::strcmp(item, "Name Mode") == 0) {
    TakeMode(m->name_mode, sizeof m->name_mode, item, value, {"Fixed8", "Variable"});
  } else {
    Echo(item, value);  // Frame Control Mode, Loop, Recue
  }
}

// ---- Page ----

bool DropFrameRate() {
  // Only the first panel's rate counts, and without a panel the answer is false. 30 and 60 are
  // accepted beside 29.97 and 59.94; 25 and 50 are not.
  if (ActivePnlCount < 1 || !ActivePnl[0]) return false;
  const double rate = ActivePnl[0]->frame_rate;
  for (double r : {29.97, 59.94, 30.0, 60.0})
    if (rate > r - 1e-6 && rate < r + 1e-6) return true;
  return false;
}

// Entering returns 0 and leaving 1, also when the port does not fit the page. Both ways take DCU
// and port from the selected row before Subscribe, since its paths are built from them.
int32_t Init(const SettingType& t, int32_t on) {
  int32_t port = 0;
  if (on) g.t = nullptr;  // a page that gives way handles nothing
  if (!DcuSerialSetting_Start(t.type, &port)) return on ? 0 : 1;
  g.t = &t;
  g.dcu = SerialPortAssign.dcu == 1 ? 1 : 0;
  g.port = port;
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  ResetRows();
  g.selected = 0;
  g.value = 0;
  // Comes after ResetRows, because selecting refills the list and reads g.value out of the row
  // texts.
  SelectRow(0);
  ShowHeader();
  // The TC Source kept from the last visit lights its key until the server's value comes.
  if (t.hex && t.texts && VtrTcSource(t.texts->tc_source)) Echo("TC Source", t.texts->tc_source);
  if (Locked()) {
    for (int32_t id : t.locked)
      if (id > 0) BT_SetInhibit(id, 1);
    // The pages outside VTR have a Setting knob. The VTR page's one knob only selects a row, so it
    // stays usable under the lock.
    if (!t.hex) NB_PopTable();
  }
  // Keys 5 and 6 belong to the frame control mode; they are greyed on the VDCP pages when the
  // panel's rate is none of those DropFrameRate accepts.
  if (t.drop_frame && !DropFrameRate()) SwButtons_Inhibit({5, 6});
  return 0;
}

int32_t Proc(const SettingType& t, uint32_t code, intptr_t a, intptr_t b) {
  // All the pages share g, so a message for a page that gave way, or that is not the one last
  // started, must not touch it.
  if (g.t != &t) return 0;
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      // Only list 2 selects; list 1 is the one-line header.
      if (a == 2 && v >= 0 && v < t.count) SelectRow(v);
      break;
    case LMSG_KNOBVAR:
      // Knob 1 counts rows from 1. Knob 2 just stores its value in g.value; nothing is sent before
      // Set.
      if (a == 1 && v >= 1 && v <= t.count) SelectRow(v - 1);
      else if (a == 2 && !t.hex && v >= 0 && v <= 255) g.value = v;
      break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a), listener::ItemValue(b)); break;
    default: break;
  }
  return 0;
}

}  // namespace

// ---- Descriptors ----

#define KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}
// `n` has to equal the number of rows in the page's constant table, or the knob misses rows or
// turns past the last.
#define ITEM_KNOB(n) {1, "Item No", 16, 1, n, "Panel@Common@Knob0", 15}
// The 0..255 here is only the starting range; FillConstants sets the selected row's own limits.
#define SETTING_KNOB {2, "Setting", 16, 0, 255, "Panel@Common@Knob1", 10}
#define LISTS_END {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}
// List 1, whose single line ShowHeader fills. `extra` heads the sixth cell and must name what
// header_ddr selects for that page.
#define HEADER6(extra, type_width)                                                                        \
  {1, 6, 1, 100, 76, {"No", "Port", "Type", "Name", "SCU", extra}, {23, 35, type_width, 200, 30, 80},      \
   {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 119, 0}
#define HEADER5(w0, w1, w2)                                                                               \
  {1, 5, 1, 100, 76, {"No", "Port", "Type", "Name", "SCU"}, {w0, w1, w2, 200, 30}, {1, LIST_SEPARATOR_NONE}, \
   0, 1, 0, 76, 119, 0}
// The last line is counted from the rows plus the heading at 22 each: y 130 with 5 rows ends at
// 130 + 132 - 1 = 261.
#define CONSTANTS(y, rows)                                                                                \
  {2, 3, rows, 100, y, {"No", "Item", "Setting"}, {25, 220, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, y,    \
   y + 22 * (rows + 1) - 1, 0}

const KnobRecord DcuVtrSettingKnobs[] = {{1, "Item", 16, 1, 16, "Panel@Common@Knob0", 15}, KNOBS_END};
const KnobRecord DcuVd9pSettingKnobs[] = {ITEM_KNOB(4), SETTING_KNOB, KNOBS_END};
const KnobRecord DcuVdcpSettingKnobs[] = {ITEM_KNOB(8), SETTING_KNOB, KNOBS_END};
const KnobRecord DcuExtVtrSettingKnobs[] = {ITEM_KNOB(4), SETTING_KNOB, KNOBS_END};
const KnobRecord DcuSimpleVdcpSettingKnobs[] = {ITEM_KNOB(9), SETTING_KNOB, KNOBS_END};
const KnobRecord DcuOdeticsSettingKnobs[] = {ITEM_KNOB(12), SETTING_KNOB, KNOBS_END};

// Five lines are visible for sixteen constants, so `rows` here is the height of the view and not
// the table's size.
const ListRecord DcuVtrSettingLists[] = {HEADER6("TC Source", 85), CONSTANTS(130, 5), LISTS_END};
const ListRecord DcuVd9pSettingLists[] = {HEADER6("DDR Type", 85), CONSTANTS(130, 4), LISTS_END};
const ListRecord DcuVdcpSettingLists[] = {HEADER6("DDR Type", 85), CONSTANTS(140, 8), LISTS_END};
const ListRecord DcuExtVtrSettingLists[] = {HEADER5(25, 37, 100), CONSTANTS(140, 4), LISTS_END};
const ListRecord DcuSimpleVdcpSettingLists[] = {HEADER6("DDR Type", 105), CONSTANTS(140, 9), LISTS_END};
const ListRecord DcuOdeticsSettingLists[] = {HEADER5(23, 35, 85), CONSTANTS(140, 12), LISTS_END};
const ListRecord DcuVdcp0040SettingLists[] = {HEADER6("DDR Type", 85), CONSTANTS(140, 9), LISTS_END};

const ButtonRecord DcuVtrSettingButtons[] = {SERIAL_VTR_SETTING_BUTTONS(VTR_LOCAL), {}};
// Set is the only key: the VD9P page shows its DDR type and TC source but cannot change them.
const ButtonRecord DcuVd9pSettingButtons[] = {
    EngSetup_GridButton(52, "Set", nullptr, BT_MOMENTARY, VD9P_LOCAL "@Set#*"),
    {},
};
const ButtonRecord DcuVdcpSettingButtons[] = {SERIAL_VDCP_SETTING_BUTTONS(VDCP_LOCAL), {}};
const ButtonRecord DcuExtVtrSettingButtons[] = {
    EngSetup_GridButton(52, "Set", nullptr, BT_MOMENTARY, EXT_VTR_LOCAL "@Set#*"),
    {},
};
const ButtonRecord DcuOdeticsSettingButtons[] = {
    EngSetup_GridButton(52, "Set", nullptr, BT_MOMENTARY, ODETICS_LOCAL "@Set#*"),
    EngSetup_GridButton(53, "Zero\nbased", "TC Sense", BT_SELECT, ODETICS_LOCAL "@TC Sense#Zero"),
    EngSetup_GridButton(54, "SOM\nbased", "TC Sense", BT_SELECT, ODETICS_LOCAL "@TC Sense#SOM"),
    {},
};

// Both functions of a pair get the same SettingType object. With different ones, Proc would find
// g.t unequal and drop the page's messages.
#define SETTING_PAIR(init, proc, type)                                                          \
  int32_t init(int32_t on) { return Init(type, on); }                                           \
  int32_t proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) { return Proc(type, code, a, b); }
// kVdcp and kVdcp0040 have the same type text and paths; only the address of the object tells Proc
// which of the two is shown.
SETTING_PAIR(EsDcuSerialPortAssignVtr_Create, EsDcuSerialPortAssignVtr_Proc, kVtr)
SETTING_PAIR(DcuSerialPortAssignDdrVd9pPage_Init, DcuSerialPortAssignDdrVd9pPage_Proc, kVd9p)
SETTING_PAIR(DcuDdrVdcpSettingPage_Init, DcuDdrVdcpSettingPage_Proc, kVdcp)
SETTING_PAIR(EsDcuSerialPortAssignExtVtr_Create, EsDcuSerialPortAssignExtVtr_Proc, kExtVtr)
SETTING_PAIR(EsDcuSerialPortAssignSimpleVdcp_Create, EsDcuSerialPortAssignSimpleVdcp_Proc, kSimpleVdcp)
SETTING_PAIR(EsDcuSerialPortAssignDdrOdetics_Create, EsDcuSerialPortAssignDdrOdetics_Proc, kOdetics)
SETTING_PAIR(EsDcuSerialPortAssignDdrVdcpV0040_Create, EsDcuSerialPortAssignDdrVdcpV0040_Proc, kVdcp0040)
#undef SETTING_PAIR

const PageProcPair DcuVtrSettingPair = {EsDcuSerialPortAssignVtr_Proc, EsDcuSerialPortAssignVtr_Create};
const PageProcPair DcuVd9pSettingPair = {DcuSerialPortAssignDdrVd9pPage_Proc, DcuSerialPortAssignDdrVd9pPage_Init};
const PageProcPair DcuVdcpSettingPair = {DcuDdrVdcpSettingPage_Proc, DcuDdrVdcpSettingPage_Init};
const PageProcPair DcuExtVtrSettingPair = {EsDcuSerialPortAssignExtVtr_Proc, EsDcuSerialPortAssignExtVtr_Create};
const PageProcPair DcuSimpleVdcpSettingPair = {EsDcuSerialPortAssignSimpleVdcp_Proc,
                                               EsDcuSerialPortAssignSimpleVdcp_Create};
const PageProcPair DcuOdeticsSettingPair = {EsDcuSerialPortAssignDdrOdetics_Proc,
                                            EsDcuSerialPortAssignDdrOdetics_Create};
const PageProcPair DcuVdcp0040SettingPair = {EsDcuSerialPortAssignDdrVdcpV0040_Proc,
                                             EsDcuSerialPortAssignDdrVdcpV0040_Create};
