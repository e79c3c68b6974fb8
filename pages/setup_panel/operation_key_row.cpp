// The Key Row Operation page (key buses or delegation buttons) and the Key/AUX Assign page, which
// gives each delegation button of the key row its bus. The page lookup reads the key row mode:
// Key/AUX Assign is open only while the row delegates.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/key_row.h"
#include "pages/setup_panel/operation.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Runs two pages that share the key row mode. The first page turns the reported mode into two
// exclusive flags, lights one of two buttons and opens or bars the way to the second. The second
// page keeps a fixed table of buses and a table of delegation rows, and remembers one selected row
// in each. Lists and knobs both move these selections, Set sends the selected pair to the server,
// and the reports that come back through OnAssign change the delegation table.
int32_t KeyRowMode_IsKeyBus = 0;
// Both flags are 0 until the first known mode is reported; after that exactly one of them is 1.
int32_t KeyRowMode_IsKeyDeleg = 0;

#define PNL_DELEG_ASSIGN PNL_OPERATION "@Key Row Operation@Key Deleg/AUX Assign"

namespace {

// ---- Key Row Operation 0x73260012 -------------------------------------------------------------

constexpr const char* kKeyBusLocal = "LOCAL@" PNL_KEY_ROW_MODE "@Key Bus";
constexpr const char* kDelegLocal = "LOCAL@" PNL_KEY_ROW_MODE "@Key Deleg/AUX";

// A value that is neither of the two modes changes nothing: flags, buttons and inhibit stay as
// they were.
void OnKeyRowMode(const char* value) {
  if (sw::Equals(value, "Key Bus")) {
    Local_PostF("%s#true", kKeyBusLocal);
    Local_PostF("%s#false", kDelegLocal);
    // Button 19 is the jump to Key/AUX Assign, which has no use while the row holds key buses.
    BT_SetInhibit(19, 1);
    KeyRowMode_IsKeyBus = 1;
    KeyRowMode_IsKeyDeleg = 0;
  } else if (sw::Equals(value, "Key Deleg/AUX")) {
    Local_PostF("%s#true", kDelegLocal);
    Local_PostF("%s#false", kKeyBusLocal);
    BT_SetInhibit(19, 0);
    KeyRowMode_IsKeyBus = 0;
    KeyRowMode_IsKeyDeleg = 1;
  }
}

int32_t KeyRowInit(int32_t on) {
  Net_SendCommandF("%s " PNL_KEY_ROW_MODE, on ? "add" : "remove");
  if (!on) return 1;
  if (EngSetup_PageLocked()) SwButtons_Inhibit({17, 18, 19});
  return 0;
}

int32_t KeyRowProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && a) {
    if (sw::Equals(sw::Text(a), PNL_KEY_ROW_MODE)) OnKeyRowMode(sw::Text(b));
  } else if (code == LMSG_BTNSEL && !EngSetup_PageLocked()) {
    const char* path = sw::Text(a);
    if (sw::Equals(path, kKeyBusLocal)) Net_SendCommand("put " PNL_KEY_ROW_MODE "#Key Bus");
    else if (sw::Equals(path, kDelegLocal)) Net_SendCommand("put " PNL_KEY_ROW_MODE "#Key Deleg/AUX");
  }
  return 0;
}

// ---- Key/AUX Assign 0x73260013 ----------------------------------------------------------------

constexpr int32_t kDelegRows = 32;
constexpr int32_t kNameSize = 16, kNumberSize = 4;

// The name is held twice: shown is what the list displays, bus is what is sent to the server and
// compared with its reports.
struct BusRow {
  char number[kNumberSize];
  char shown[kNameSize];
  char bus[kNameSize];
};

// KEY1-KEY8, UTIL1-2, EXT DME, DME UTIL1-2, EDPVW, AUX1-AUX48, FMS1-2, DME1V/K-DME8V/K, CCR1-2.
constexpr int32_t kBuses = 82;
// The count must match the add calls in BuildBuses, which has no bounds check: 8 + 2 + 1 + 2 + 1 +
// 48 + 2 + 16 + 2 = 82.
BusRow g_buses[kBuses];
BusRow g_deleg[kDelegRows];
// Both are zero-based rows, while the knobs and the server's item numbers start at 1. That is the
// reason for each + 1 and - 1 below.
int32_t g_deleg_current = 0, g_bus_current = 0;  // kept across visits

void BuildBuses() {
  int32_t n = 0;
  // n is raised before the number is printed, so KEY1 lands at index 0 with number "1" and AUX1 at
  // index 14 with number "15". A format without %d simply ignores i.
  auto add = [&](const char* format, int32_t i) {
    BusRow& r = g_buses[n++];
    std::snprintf(r.number, sizeof r.number, "%d", n);
    std::snprintf(r.bus, sizeof r.bus, format, i);
    SafeStrCopy(r.shown, r.bus, sizeof r.shown);
  };
  for (int32_t i = 1; i <= 8; ++i) add("KEY%d", i);
  add("UTIL%d", 1);
  add("UTIL%d", 2);
  add("EXT DME", 0);
  add("DME UTIL%d", 1);
  add("DME UTIL%d", 2);
  add("EDPVW", 0);
  for (int32_t i = 1; i <= 48; ++i) add("AUX%d", i);
  add("FMS%d", 1);
  add("FMS%d", 2);
  // V and K alternate, giving DME1V, DME1K, DME2V and so on, so the order of the list depends on
  // both calls being in one loop.
  for (int32_t i = 1; i <= 8; ++i) {
    add("DME%dV", i);
    add("DME%dK", i);
  }
  add("CCR%d", 1);
  add("CCR%d", 2);
}

// The delegation rows start with the first 32 buses.
void BuildTables() {
  // The tables are filled once per run. Filling them again on a later visit would put the starting
  // buses over the assignments already reported.
  static bool built = false;
  if (built) return;
  built = true;
  BuildBuses();
  for (int32_t r = 0; r < kDelegRows; ++r) {
    g_deleg[r] = g_buses[r];
    // The number belongs to the delegation row, not to the bus copied into it. OnAssign later
    // replaces the names and leaves this number alone.
    std::snprintf(g_deleg[r].number, sizeof g_deleg[r].number, "%d", r + 1);
  }
}

void Subscribe(const char* word) {
  // All 32 items are subscribed, however many rows are shown.
  for (int32_t n = 1; n <= kDelegRows; ++n) Net_SendCommandF("%s " PNL_DELEG_ASSIGN "@%d", word, n);
}

void OnAssign(const char* path, const char* value) {
  // The length of the prefix with its "@" and without the closing null, so path + kPrefix points
  // at the button number.
  constexpr size_t kPrefix = sizeof PNL_DELEG_ASSIGN "@" - 1;
  if (std::strstr(path, "LOCAL") || std::strncmp(path, PNL_DELEG_ASSIGN "@", kPrefix) != 0) return;
  int32_t n = 0;
  // The range 1 to 32 keeps n - 1 inside g_deleg.
  if (!Num_Read("Key Deleg/AUX Assign button", path + kPrefix, 1, kDelegRows, &n)) return;
  // Only a name found in the bus table is taken over; for any other value the row keeps its last
  // bus.
  for (const BusRow& bus : g_buses) {
    if (!sw::Equals(value, bus.bus)) continue;
    SafeStrCopy(g_deleg[n - 1].shown, bus.shown, kNameSize);
    SafeStrCopy(g_deleg[n - 1].bus, bus.bus, kNameSize);
    List_Refresh(1);
    return;
  }
}

// Runs when the question box is answered with yes. List and knob go back to the first row
// together, and the rows themselves change only as the server reports them.
int32_t DefaultYes(intptr_t) {
  g_deleg_current = 0;
  List_SetCurrentRow(1, 0);
  NB_SetVar(1, 1);
  Net_SendCommand("put " PNL_DELEG_ASSIGN "@Default#NO ASSIGN");
  return 0;
}

void OnAssignButton(const char* path) {
  if (std::strstr(path, "@Set")) {
    // With row index 4 and bus index 14 selected, this puts AUX1 to item 5.
    Net_SendCommandF("put " PNL_DELEG_ASSIGN "@%d#%s", g_deleg_current + 1, g_buses[g_bus_current].bus);
  } else if (std::strstr(path, "@Default Recall")) {
    Box_Open(BOX_QUESTION, "Default", 1, BoxArg("Are you sure you want to Default the\nKey Deleg/AUX Assign?"),
             BoxArg(&DefaultYes), 0);
  }
}

int32_t AssignInit(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Must come before Subscribe and the list filling: both the reports and the cells work on these
  // tables.
  BuildTables();
  Subscribe("add");
  const int32_t count = KeyAuxAssign_RowCount();
  for (int32_t r = 0; r < count; ++r) {
    List_SetCell(1, 0, r, g_deleg[r].number);
    List_SetCell(1, 1, r, g_deleg[r].shown);
  }
  // The remembered row may lie beyond a count that has shrunk since: row 20 with 16 buttons
  // becomes 15.
  if (g_deleg_current > count - 1) g_deleg_current = count - 1;
  // With no delegation button the row would be -1 and Set would put to item 0, which no button has.
  if (g_deleg_current < 0) g_deleg_current = 0;
  List_SetCurrentRow(1, g_deleg_current);
  NB_SetRange(1, 1, count);
  NB_SetVar(1, g_deleg_current + 1);
  for (int32_t r = 0; r < kBuses; ++r) {
    List_SetCell(2, 0, r, g_buses[r].number);
    List_SetCell(2, 1, r, g_buses[r].shown);
  }
  List_SetCurrentRow(2, g_bus_current);
  NB_SetVar(2, g_bus_current + 1);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({52, 54});
  return 0;
}

int32_t AssignProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnAssign(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      // Each control updates the stored selection and then only its partner, list to knob or knob
      // to list. The bounds matter because Set uses the stored values as table indexes without
      // checking them again.
      if (a == 1 && b >= 0 && b < KeyAuxAssign_RowCount()) {
        g_deleg_current = static_cast<int32_t>(b);
        NB_SetVar(1, g_deleg_current + 1);
      } else if (a == 2 && b >= 0 && b < kBuses) {
        g_bus_current = static_cast<int32_t>(b);
        NB_SetVar(2, g_bus_current + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= KeyAuxAssign_RowCount()) {
        g_deleg_current = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(1, g_deleg_current);
      } else if (a == 2 && b >= 1 && b <= kBuses) {
        g_bus_current = static_cast<int32_t>(b) - 1;
        List_SetCurrentRow(2, g_bus_current);
      }
      break;
    case LMSG_BTNSEL:
      // A locked page still lets the selections move, but sends nothing.
      if (!EngSetup_PageLocked()) OnAssignButton(sw::Text(a));
      break;
    default: break;
  }
  return 0;
}

}  // namespace

// Limits the server's count to the rows that exist: 40 gives 32, 16 gives 16.
int32_t KeyAuxAssign_RowCount() {
  // A count below 0 from the server is no count of buttons: no row is shown.
  if (XptButtonCount <= 0) return 0;
  return XptButtonCount > kDelegRows ? kDelegRows : XptButtonCount;
}

const ButtonRecord PanelKeyRowButtons[] = {
    PnlButton(17, BT_TOGGLE, "Key Bus", "Key Row Mode", "LOCAL@" PNL_KEY_ROW_MODE "@Key Bus#*"),
    PnlButton(18, BT_TOGGLE, "Key Deleg/\nAUX", "Key Row Mode", "LOCAL@" PNL_KEY_ROW_MODE "@Key Deleg/AUX#*"),
    PnlButton(19, BT_JUMP, "Key Deleg/\nAUX\nAssign", nullptr, "#73260013"),
    PNL_BUTTONS_END,
};
const PageProcPair PanelKeyRowPair = {KeyRowProc, KeyRowInit};

const ListRecord PanelKeyAuxAssignLists[] = {
    {1, 2, 15, 100, 76, {"Deleg#", "Bus"}, {60, 150}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {2, 2, 15, 438, 76, {"No", "Bus"}, {60, 150}, {1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {},
};
// The upper limit of the first knob is replaced by the real row count when the page opens.
const KnobRecord PanelKeyAuxAssignKnobs[] = {
    {1, "Deleg No", 16, 1, 35, "Panel@Common@Knob0", 1},
    {2, "Bus No", 16, 1, kBuses, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// OnAssignButton looks for "@Set" and "@Default Recall" inside these paths, so a new path must not
// contain either by accident.
const ButtonRecord PanelKeyAuxAssignButtons[] = {
    PnlButtonIn(52, 52, BT_MOMENTARY, "Set", nullptr, "LOCAL@Key Deleg/AUX Assign@Set#*"),
    PnlButtonIn(54, 54, BT_MOMENTARY, "Default\nRecall", nullptr, "LOCAL@Key Deleg/AUX Assign@Default Recall#*"),
    PNL_BUTTONS_END,
};
const PageProcPair PanelKeyAuxAssignPair = {AssignProc, AssignInit};
