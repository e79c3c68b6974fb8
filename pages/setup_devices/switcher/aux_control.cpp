// The switcher's AUX Control page: for the edit preview bus and each AUX bus, whether the controller
// on each remote port may switch it ("Enable", "Disable", "Manual"), set for the selected bus on
// every remote whose Control key is on.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_devices/switcher/remote_assign.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps a table of mode texts by bus and remote port, shows it as a list and sends mode changes to
// the server. Opening the page fills the bus names and subscribes to their paths; values that
// arrive go through OnValue into g_rows and then to the screen. Control keys flip marks in
// g_control, and a mode key sends a put for the bus in g_bus on the marked columns. The put leaves
// g_rows alone, so the table changes when the server's value comes in. ShowControl runs after each
// change to bring marks, keys and g_bus into line with the list.
#define SW_AUX "Engineering Setup@Switcher@Device Interface@AUX Control"
#define SW_AUX_LOCAL "LOCAL@" SW_AUX

namespace {

constexpr int32_t kBuses = build::FourMe ? 25 : 49;  // EDIT PVW, then AUX1..
constexpr int32_t kRemotes = 4;
// UpdateModeKeys lights key 49 + index, so this order must match keys 49 to 51 in the button
// table.
constexpr const char* kModes[3] = {"Enable", "Disable", "Manual"};

struct AuxControlRow {
  char no[4];
  char bus[10];
  // Indexed by port number less one, not by shown column. "Disable" and its terminator fill the 8
  // bytes exactly.
  char mode[kRemotes][8];  // by remote: Remote1..Remote4
};
AuxControlRow g_rows[kBuses];
// Unlike the mode texts, these follow the column, so the port mapping is needed to get from a
// key's path to its mark.
bool g_control[kRemotes];  // per shown column
int32_t g_columns = kRemotes;
int32_t g_bus = 0;

// Columns stand for the remotes as the Remote Assign pages map them.
int32_t RemoteOf(int32_t column) { return SwRemote_PortOfRow(column); }
int32_t Columns() {
  if (build::FourMe) return SetupTargetModelType == 256 || SetupTargetModelType == 2048 ? 2 : kRemotes;
  return SetupTargetModelType == 256 ? 2 : kRemotes;
}

// Builds the paths from the bus names and g_columns, so both must be set before the first call.
void Subscribe(const char* verb) {
  for (const AuxControlRow& r : g_rows)
    for (int32_t c = 0; c < g_columns; ++c) Net_SendCommandF("%s " SW_AUX "@%s@Remote%d", verb, r.bus, RemoteOf(c));
}

void FillList() {
  for (int32_t b = 0; b < kBuses; ++b) {
    List_SetCell(1, 0, b, g_rows[b].no);
    List_SetCell(1, 1, b, g_rows[b].bus);
    // Ports count from 1 and the array from 0: if column 0 stands for port 3, list column 2 shows
    // mode[2].
    for (int32_t c = 0; c < g_columns; ++c) List_SetCell(1, c + 2, b, g_rows[b].mode[RemoteOf(c) - 1]);
  }
  List_Refresh(1);
}

void UpdateModeKeys() {
  // All three go off first, then each marked column lights the key of its own mode. Two marked
  // columns holding "Enable" and "Manual" light both 49 and 51.
  for (int32_t id : {49, 50, 51}) BT_SetState(id, BT_STATE_OFF);
  for (int32_t c = 0; c < g_columns; ++c) {
    if (!g_control[c]) continue;
    for (int32_t m = 0; m < 3; ++m)
      if (std::strcmp(g_rows[g_bus].mode[RemoteOf(c) - 1], kModes[m]) == 0) BT_SetState(49 + m, BT_STATE_ON);
  }
}

void ShowControl() {
  for (int32_t c = 0; c < g_columns; ++c)
    Local_PostF(SW_AUX_LOCAL "@Control@Remote%d#%s", RemoteOf(c), g_control[c] ? "true" : "false");
  const int32_t row = List_GetCurrentRow(1);
  // The list's current row decides the bus, so callers move the row before calling ShowControl. A
  // row out of range falls back to EDIT PVW.
  g_bus = row >= 0 && row < kBuses ? row : 0;
  for (int32_t c = 0; c < g_columns; ++c) List_SetCellAttr(1, c + 2, g_bus, g_control[c] ? 3 : 0);
  UpdateModeKeys();
  List_Refresh(1);
}

// ShowControl sets marks on the selected row alone; without this the row being left would stay
// marked.
void ClearRowMarks(int32_t bus) {
  for (int32_t c = 0; c < g_columns; ++c) List_SetCellAttr(1, c + 2, bus, 0);
}

void OnValue(const char* path, const char* value) {
  char buffer[NET_LINE_SIZE];
  SafeStrCopy(buffer, path, sizeof buffer);
  char* parts[7];
  // A server path has four fixed parts, then the bus name and "RemoteN", which makes six.
  if (Split_Path(buffer, parts, 7) != 6) return;
  int32_t bus = -1, column = -1;
  for (int32_t b = 0; b < kBuses && bus < 0; ++b)
    if (std::strcmp(g_rows[b].bus, parts[4]) == 0) bus = b;
  // Searches back from port to column. A port that no shown column stands for leaves column at -1
  // and the value is dropped.
  for (int32_t c = 0; c < g_columns && column < 0; ++c) {
    char remote[12];
    std::snprintf(remote, sizeof remote, "Remote%d", RemoteOf(c));
    if (std::strcmp(remote, parts[5]) == 0) column = c;
  }
  if (bus < 0 || column < 0) return;
  SafeStrCopy(g_rows[bus].mode[RemoteOf(column) - 1], value, sizeof g_rows[bus].mode[0]);
  // Clearing comes before ShowControl, which marks the cell again if its bus is selected and its
  // column is on.
  List_SetCellAttr(1, column + 2, bus, 0);
  FillList();
  ShowControl();
  NB_SetVar(1, List_GetCurrentRow(1));
}

void OnButton(const char* path, const char* value) {
  char buffer[NET_LINE_SIZE];
  SafeStrCopy(buffer, path, sizeof buffer);
  char* parts[7];
  const int32_t n = Split_Path(buffer, parts, 7);
  // Local paths carry "LOCAL" in front, so a Control key gives seven parts with the port last, and
  // a mode key gives six.
  if (n == 7 && std::strcmp(parts[5], "Control") == 0) {
    for (int32_t c = 0; c < g_columns; ++c) {
      char remote[12];
      std::snprintf(remote, sizeof remote, "Remote%d", RemoteOf(c));
      if (std::strcmp(remote, parts[6]) == 0) g_control[c] = !g_control[c];
    }
    ShowControl();
  } else if (n == 6 && std::strcmp(parts[5], "Control Mode") == 0) {
    bool mode = false;
    // Nothing but the three known words is passed on to the server.
    for (const char* m : kModes) mode = mode || std::strcmp(m, value) == 0;
    if (!mode) return;
    for (int32_t c = 0; c < g_columns; ++c)
      if (g_control[c]) Net_SendCommandF("put " SW_AUX "@%s@Remote%d#%s", g_rows[g_bus].bus, RemoteOf(c), value);
  }
}

void SelectBus(int32_t bus) {
  // Must run while g_bus still holds the old row, because ShowControl replaces it.
  if (bus != g_bus) ClearRowMarks(g_bus);
  List_SetCurrentRow(1, bus);
  ShowControl();
  NB_SetVar(1, List_GetCurrentRow(1));
}

int32_t AuxControlProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  const char* path = sw::Text(a);
  switch (code) {
    case MSG_ITEM:
      // The local key paths contain the same text, so they are ruled out before the search.
      if (!sw::StartsWith(path, "LOCAL") && std::strstr(path, SW_AUX "@")) OnValue(path, sw::Text(b));
      break;
    case LMSG_BTNSEL:
      if (std::strstr(path, SW_AUX_LOCAL "@")) OnButton(path, sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < kBuses && c < 6) SelectBus(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 0 && b < kBuses) SelectBus(static_cast<int32_t>(b));
      break;
    default: break;
  }
  return 0;
}

constexpr ListRecord kFourRemoteList[] = {
    {1, 6, 11, 100, 76, {"No", "Bus Name", "Remote1", "Remote2", "Remote3", "Remote4"}, {35, 80, 95, 95, 95, 95},
     {1, 1, 1, 1, 1, 999}, 0, 1, 1, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Used when Columns() gives 2; the last two titles are null and their widths 0.
constexpr ListRecord kTwoRemoteList[] = {
    {1, 6, 11, 100, 76, {"No", "Bus Name", "Remote1", "Remote2", nullptr, nullptr}, {35, 80, 95, 95, 0, 0},
     {1, 1, 1, 999}, 0, 1, 1, 76, 339, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

int32_t AuxControlInit(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Comes first because the list layout, the subscriptions and the loops over columns all depend
  // on it.
  g_columns = Columns();
  List_Create(g_columns == 2 ? kTwoRemoteList : kFourRemoteList, 0);
  for (int32_t b = 0; b < kBuses; ++b) {
    AuxControlRow& r = g_rows[b];
    std::snprintf(r.no, sizeof r.no, "%d", b);
    if (b == 0) SafeStrCopy(r.bus, "EDIT PVW", sizeof r.bus);
    else std::snprintf(r.bus, sizeof r.bus, "AUX%d", b);
    // A blank matches none of the mode words, so no mode key lights until a value arrives.
    for (auto& m : r.mode) SafeStrCopy(m, " ", sizeof m);
  }
  Subscribe("add");
  for (bool& f : g_control) f = false;
  List_SetCurrentRow(1, 0);
  g_bus = List_GetCurrentRow(1) >= 0 ? List_GetCurrentRow(1) : 0;
  FillList();
  NB_SetVar(1, g_bus);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 49, 50, 51});
  // Two columns need two keys, so 35 and 36 take over the labels and are moved. Their paths in the
  // button table still end in Remote3 and Remote4.
  if (!build::FourMe && SetupTargetModelType == 256) {
    BT_SetHidden(33, 1);
    BT_SetHidden(34, 1);
    BT_SetLabel(35, "Remote1");
    BT_SetLabel(36, "Remote2");
    BT_SetRect(35, 112, 360, 196, 425);
    BT_SetRect(36, 210, 360, 294, 425);
  }
  return 0;
}

}  // namespace

// The end of each Control path names a port, not a column; OnButton finds the column that stands
// for it.
const ButtonRecord SwAuxControlButtons[] = {
#if SW_ME_COUNT == 5
    SwButton(33, BT_TOGGLE, "Remote1", "Control", SW_AUX_LOCAL "@Control@Remote1#*"),
    SwButton(34, BT_TOGGLE, "Remote2", "Control", SW_AUX_LOCAL "@Control@Remote2#*"),
    SwButton(35, BT_TOGGLE, "Remote3", "Control", SW_AUX_LOCAL "@Control@Remote3#*"),
    SwButton(36, BT_TOGGLE, "Remote4", "Control", SW_AUX_LOCAL "@Control@Remote4#*"),
#else
    SwButton(33, BT_TOGGLE, "Remote S1", "Control", SW_AUX_LOCAL "@Control@Remote1#*"),
    SwButton(34, BT_TOGGLE, "Remote S2", "Control", SW_AUX_LOCAL "@Control@Remote2#*"),
#endif
    SwButton(49, BT_SELECT, "Enable", "Control Mode", SW_AUX_LOCAL "@Control Mode#Enable"),
    SwButton(50, BT_SELECT, "Disable", "Control Mode", SW_AUX_LOCAL "@Control Mode#Disable"),
    SwButton(51, BT_SELECT, "Manual", "Control Mode", SW_AUX_LOCAL "@Control Mode#Manual"),
    SW_BUTTONS_END,
};
const ListRecord SwAuxControlLists[] = {
    kFourRemoteList[0],
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The knob's range equals the row numbers, so its value selects a bus without conversion.
const KnobRecord SwAuxControlKnobs[] = {
    {1, "No", 16, 0, kBuses - 1, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair SwitcherAuxControlPagePair = {AuxControlProc, AuxControlInit};
