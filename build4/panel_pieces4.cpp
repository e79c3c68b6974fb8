// swmenu4's pieces of the shared Engineering Setup > Panel pages.
#include "build4/panel_pieces4.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/listener_support.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_devices/gpi/gpi_model.h"
#include "pages/setup_panel/config_key_trans_link.h"
#include "pages/setup_switcher/eng_switcher.h"

// Keeps panel settings reported as text (parallel port records, joystick modes, sleep time) and
// turns values into list cells, button states and knob values for the panel pages. A port record
// or sleep time is stored only after its checks pass, so a refused one leaves the previous value
// standing. The toggles send a put command and do not change their button themselves.
PanelParallelPort PanelParallelPorts[PANEL_PARALLEL_PORTS];

namespace {

constexpr int32_t kCompactType = 2048;
constexpr int32_t kKeys = 8, kMeKeys = 4;
constexpr const char* kNotLinkable = "--";

struct Rename {
  const char* server;
  const char* shown;
};
constexpr Rename kColours[] = {{"Orange", "User Color 1"}, {"Green", "User Color 2"}, {"Yellow", "User Color 3"}};
constexpr Rename kShortNames[] = {
    {"BLAC", "BLACK"},         {"WHIT", "WHITE"},         {"M/E1OUT1", "M/E1|OUT1"}, {"M/E1OUT2", "M/E1|OUT2"},
    {"M/E1OUT3", "M/E1|OUT3"}, {"M/E1OUT4", "M/E1|OUT4"}, {"M/E2OUT1", "M/E2|OUT1"}, {"M/E2OUT2", "M/E2|OUT2"},
    {"M/E2OUT3", "M/E2|OUT3"}, {"M/E2OUT4", "M/E2|OUT4"},
};

// Replaces the text in place when it equals a whole server name. It returns after the first match,
// so a text is renamed at most once.
template <size_t N>
void RenameIn(const Rename (&table)[N], char* text, size_t size) {
  for (const Rename& r : table)
    if (sw::Equals(text, r.server)) {
      SafeStrCopy(text, r.shown, size);
      return;
    }
}

int32_t OnTallyGpiOut(const char* path, const char* value) {
  const char* rest = nullptr;
  if (!path || !listener::HasPrefix(path, GPI_TALLY_CONFIG "@", &rest)) return -1;
  int32_t n = 0, kind = 0, code = 0;
  char buffer[NET_LINE_SIZE];
  char* f[2];
  // The port number is the whole fifth part of the path.
  if (!*rest || std::strspn(rest, "0123456789") != std::strlen(rest) ||
      !Num_Read("Tally/GPI Output Config port", rest, 1, PANEL_PARALLEL_PORTS, &n))
    return -1;
  // Both numbers are read before the table is touched, so a value with one bad field leaves the
  // port's old record whole. A null value is split as empty text.
  if (!listener::SplitExactly(value ? value : "", buffer, f, 2) ||
      !Num_Read("Tally/GPI Output Config kind", f[0], 0, INT32_MAX, &kind) ||
      !Num_Read("Tally/GPI Output Config code", f[1], 0, INT32_MAX, &code))
    return -1;
  PanelParallelPorts[n - 1] = {kind, code};
  return 0;
}

int32_t g_sleep_time = 0;  // minutes, 1-240 once the server reported one
char g_joystick_normal[PNL_JOYSTICK_MODE_SIZE];
char g_joystick_fine[PNL_JOYSTICK_MODE_SIZE];

}  // namespace

// ---- Key Trans Link

int32_t PanelKeyTransLinkPage_ParseRow(int32_t n, uint32_t mask) {
  // Items 1-4 (M/E-1), 9-12 (M/E-2) and 33-40 (P/P) are the page's rows 1-16. The other items
  // name keys this panel has not: items 5-8 and 13-16 would overwrite the rows of M/E-2's keys and
  // of DSK5-DSK8 (whose cells the key buttons put back as the link mask), 17-32 lie past the rows.
  int32_t row = 0;
  // Item 10 gives row 6 and item 35 gives row 11; an item outside the three ranges leaves row at 0
  // and is refused below.
  if (n >= 1 && n <= 4) row = n;
  else if (n >= 9 && n <= 12) row = n - 4;
  else if (n >= 33 && n <= 40) row = n - 24;
  if (row < 1 || row > KEY_TRANS_LINK_ROWS) {
    Log(3, NUM_LOG_CATEGORY, "Key Trans Link: master key %d names no row, ignored", n);
    return -1;
  }
  const int32_t r = row - 1;
  const char* bank = PnlKeyTransLink_RowBank(r);
  const bool me = sw::Equals(bank, "M/E-1") || sw::Equals(bank, "M/E-2");
  for (int32_t k = 0; k < kKeys; ++k) {
    // Rows of the two M/E banks can link only to the first four keys; their other four cells get
    // the mark whatever the mask says. On a P/P row, mask 5 sets "Link" in cells 0 and 2.
    const bool linkable = !me || k < kMeKeys;
    PnlKeyTransLink_SetCell(r, k, !linkable ? kNotLinkable : (mask >> k) & 1 ? "Link" : "");
  }
  // A key cannot link to itself. This comes after the loop so that the mark replaces whatever the
  // mask put there: row 6 (r = 5, M/E-2) marks cell 1, row 11 (r = 10, P/P) marks cell 2.
  PnlKeyTransLink_SetCell(r, me ? r % kMeKeys : r % kKeys, kNotLinkable);
  PnlKeyTransLink_PostKeySelect();
  List_Refresh(1);
  return 0;
}

// ---- Src Name/Src Color

void PanelXptSrcNameLcdColorPage_Rename(char* short_name, size_t short_size, char* colour, size_t colour_size) {
  // On another system type both texts stay as the server sent them.
  if (SystemType != kCompactType) return;
  RenameIn(kColours, colour, colour_size);
  RenameIn(kShortNames, short_name, short_size);
}

// The way back from a shown colour name to the server's. A text outside the table comes back as
// the same pointer, so it lives only as long as the caller's buffer; null gives an empty text.
const char* PanelXptSrcNameLcdColorPage_ServerColour(const char* shown) {
  for (const Rename& r : kColours)
    if (sw::Equals(shown, r.shown)) return r.server;
  return shown ? shown : "";
}

// ---- GPI Output pages

int32_t PanelGpiOutputPage_OnTallyGpiOut(const char* path, const char* value) { return OnTallyGpiOut(path, value); }
int32_t SwitcherGpiOutputPage_OnTallyGpiOut(const char* path, const char* value) { return OnTallyGpiOut(path, value); }

int32_t PanelParallelPort_RecordOn(int32_t kind, int32_t output) {
  // Searched from the highest port down, so when several ports carry the same kind and output the
  // highest number is returned.
  for (int32_t n = PANEL_PARALLEL_PORTS; n >= 1; --n)
    if (PanelParallelPorts[n - 1].kind == kind && PanelParallelPorts[n - 1].code == output) return n;
  return 0;
}

// The caller supplies at least GPI_PORTS cells. Each holds three digits and the terminator, and an
// output with no port gets a blank, which overwrites an earlier number.
void PanelParallelPort_ShowRecords(char (*cells)[4], int32_t kind) {
  for (int32_t o = 0; o < GPI_PORTS; ++o) {
    const int32_t n = PanelParallelPort_RecordOn(kind, o + 1);
    if (n > 0) std::snprintf(cells[o], sizeof cells[o], "%d", n);
    else SafeStrCopy(cells[o], " ", sizeof cells[o]);
    List_SetCell(1, 1, o, cells[o]);
  }
  List_Refresh(1);
}

// ---- Sensitivity

int32_t PanelSensitivityPage_OnJoystickNormalMode(const char* value) {
  SafeStrCopy(g_joystick_normal, value ? value : "", sizeof g_joystick_normal);
  return 0;
}
int32_t PanelSensitivityPage_OnJoystickFineMode(const char* value) {
  SafeStrCopy(g_joystick_fine, value ? value : "", sizeof g_joystick_fine);
  return 0;
}
const char* PanelSensitivityPage_JoystickNormalMode() { return g_joystick_normal; }
const char* PanelSensitivityPage_JoystickFineMode() { return g_joystick_fine; }

// ---- Panel Maintenance

#define PNL_MAINTENANCE "Engineering Setup@Panel@Maintenance"

int32_t PanelMaintenancePage_ToggleSleepMode(int32_t from_init) {
  // Page entry passes a nonzero from_init, so opening the page loads the knob without switching
  // the mode. Otherwise the opposite of button 34's present state is sent.
  if (!from_init) Net_SendCommandF("put " PNL_MAINTENANCE "@Sleep Mode#%s", BT_IsOn(34) ? "false" : "true");
  NB_SetVar(1, g_sleep_time);
  return 0;
}

int32_t PanelMaintenancePage_PostSleepMode(const char* value) {
  Local_PostF("LOCAL@" PNL_MAINTENANCE "@Sleep Mode#%s", value ? value : "");
  return 0;
}

// A text other than the two leaves button 50 as it was.
int32_t PanelMaintenancePage_ShowTouchBeep(const char* value) {
  if (sw::Equals(value, "true")) BT_SetState(50, BT_STATE_ON);
  else if (sw::Equals(value, "false")) BT_SetState(50, BT_STATE_OFF);
  return 0;
}

// An out-of-range time is refused and the last good one kept, so 0 still means that none has been
// reported.
int32_t PanelMaintenancePage_SetSleepTime(int32_t n) {
  if (n < 1 || n > PNL_SLEEP_TIME_MAX) return -1;
  g_sleep_time = n;
  return 0;
}

int32_t PanelMaintenancePage_SleepTime() { return g_sleep_time; }

int32_t PanelMaintenancePage_ToggleTouchBeep() {
  // Sends the opposite of what button 50 shows now; the button itself is set in
  // PanelMaintenancePage_ShowTouchBeep.
  Net_SendCommandF("put " PNL_MAINTENANCE "@Touch Beep#%s", BT_IsOn(50) ? "false" : "true");
  return 0;
}

// Only knob 1 carries the sleep time. The stored time is not changed here but in
// PanelMaintenancePage_SetSleepTime.
int32_t PanelMaintenancePage_PutSleepTime(int32_t knob, int32_t value) {
  if (knob != 1) return -1;
  Net_SendCommandF("put " PNL_MAINTENANCE "@Sleep Time#%d", value);
  return 0;
}
