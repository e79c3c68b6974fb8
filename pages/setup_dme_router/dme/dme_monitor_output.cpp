// The DME Monitor Output page in its two layouts: which channel signal (video or key) each of a
// DME's four monitor outputs carries.
#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows and sets which signal each monitor output of the selected DME carries. List 1 holds the
// outputs and list 2 the signals on offer; a list selection only moves the shared selection state,
// and the Set button sends it as "row,kind,channel". The output text changes when a value comes
// back through MSG_ITEM, not on Set. Both layouts share MonitorProc and differ in g_four, which
// each Init sets before anything else because the subscriptions and range checks depend on it.
#define DME_MONITOR "Engineering Setup@DME@Output@Monitor Output"

namespace {

constexpr int32_t kMonitors = 4;
// Kind codes as they travel in the item value, both in the put command and in the values read
// back.
constexpr int32_t kVideo = 4, kKey = 1;

struct MonitorSignalRow {
  char number[4];
  int32_t kind;
  int32_t channel;
  // Also serves as a key: SelectRow finds the current signal by comparing this text with the
  // output text, so a name must fit MonitorOutputRow's output uncut.
  char name[20];
};
// Group 0 offers channels 1 and 2, group 1 channels 3 and 4. The channel field is 0-based, so "Ch3
// Video" is channel 2.
constexpr MonitorSignalRow kSignals[2][4] = {
    {{"1", kVideo, 0, "Ch1 Video"}, {"2", kKey, 0, "Ch1 Key"}, {"3", kVideo, 1, "Ch2 Video"}, {"4", kKey, 1, "Ch2 Key"}},
    {{"1", kVideo, 2, "Ch3 Video"}, {"2", kKey, 2, "Ch3 Key"}, {"3", kVideo, 3, "Ch4 Video"}, {"4", kKey, 3, "Ch4 Key"}},
};

struct MonitorOutputRow {
  char number[4];
  char output[18];
};
// The list cells are bound to these buffers; OnValue rewrites the text and only refreshes the
// list.
MonitorOutputRow g_rows[kMonitors];
int32_t g_monitor = 0;  // selected monitor row
int32_t g_signal = 0;   // selected signal row, always 0..3
int32_t g_dme = 0;      // selected DME, 0-based
bool g_four = false;

// In pair mode the first two monitors choose from channels 1 and 2 and the last two from 3 and 4.
// The result depends on g_dme, so it can change with the selected DME.
bool PairMode() { return !Swr_HasFourDmeChannels() || (g_dme == 0 && Dme_IsModel64Mode6()); }
// Monitor row 3 gives 3 / 2 = 1 in pair mode, the Ch3 and Ch4 group; outside it each row uses
// group 0.
int32_t GroupOf(int32_t m) { return PairMode() ? m / 2 : 0; }
bool FourChannels() { return Swr_HasFourDmeChannels() || Dme_OkUnitHasFunction130(); }
bool Unusable(int32_t model, int32_t sdi) {
  return model == 0 || model == 1 || model == 5 || (model == 4 && sdi == 0 && SetupTargetModelType != 512);
}

void ShowSignals(int32_t group) {
  for (int32_t r = 0; r < 4; ++r) {
    List_SetCell(2, 0, r, kSignals[group][r].number);
    List_SetCell(2, 1, r, kSignals[group][r].name);
  }
  List_Refresh(2);
}

void SetButtons() {
  // On a locked page the Init functions inhibit the buttons, and going on would release Set again.
  if (EngSetup_PageLocked()) return;
  const bool four = FourChannels();
  // Set is released first and the rules below only block it, so a state left by the previous row
  // or DME does not linger.
  BT_SetInhibit(four ? 37 : 35, 0);
  if (ThreeDMode) {
    if (g_monitor == 2 || g_monitor == 3) BT_SetInhibit(35, 1);
  } else if ((g_monitor == 1 || g_monitor == 3) && four && !(g_dme == 0 && Dme_IsModel64Mode6())) {
    // Outside the DME1 exception, the second and fourth outputs cannot be set on four channels;
    // these are the rows SelectDme marks with attribute 1.
    BT_SetInhibit(37, 1);
  }
  // The interface setting is held per pair of DMEs here: DME3 is index 2 and reads entry 1.
  if (four && Unusable(GL_DmeModel[g_dme], GL_DmeSdiIF[g_dme / 2])) BT_SetInhibit(37, 1);
}

void PostSelect() { Local_PostF("LOCAL@Monitor Output@Select#%d", g_dme); }

// swmenu4 with DME1 of model setting 7 has two monitor outputs on the two-DME layout.
int32_t ShownMonitors() { return !g_four && build::FourMe && GL_DmeModel[0] == 7 ? 2 : kMonitors; }

void ResetRows() {
  g_monitor = g_signal = 0;
  for (int32_t m = 0; m < kMonitors; ++m) {
    std::snprintf(g_rows[m].number, sizeof g_rows[m].number, "%d", m + 1);
    g_rows[m].output[0] = '\0';
    // Rows beyond the shown count are still blanked, but no cells are bound for them.
    if (m >= ShownMonitors()) continue;
    List_SetCell(1, 0, m, g_rows[m].number);
    List_SetCell(1, 1, m, g_rows[m].output);
  }
  List_Refresh(1);
}

void SelectRow(int32_t r) {
  if (r < 0 || r >= kMonitors) return;
  g_monitor = r;
  const int32_t group = GroupOf(r);
  ShowSignals(group);
  List_SetCurrentRow(1, r);
  // Fallback when the output text matches no signal of the group, for instance while it is still
  // empty. The row number is a valid signal index because both run from 0 to 3.
  g_signal = r;
  for (int32_t s = 0; s < 4; ++s)
    if (std::strcmp(kSignals[group][s].name, g_rows[r].output) == 0) g_signal = s;
  List_SetCurrentRow(2, g_signal);
  SetButtons();
}

void SelectDme(int32_t n) {
  // Choosing the current DME again changes nothing and keeps the rows already filled.
  if (n == g_dme) return;
  // Has to precede the calls below: PostSelect, GroupOf and SetButtons read it, and OnValue drops
  // values of any other DME.
  g_dme = n;
  PostSelect();
  Net_SendCommandF("add " DME_MONITOR "@DME%d", n + 1);
  ResetRows();
  ShowSignals(GroupOf(0));
  List_SetCurrentRow(1, 0);
  List_SetCurrentRow(2, 0);
  if (PairMode()) {
    if (ThreeDMode) {
      List_SetRowAttr(1, 2, 1);
      List_SetRowAttr(1, 3, 1);
    } else if (DmeMode[n] != 0) {
      // Clears the attributes that a DME outside pair mode may have left on these rows.
      for (int32_t r = 1; r <= 3; ++r) List_SetRowAttr(1, r, 0);
    }
  } else {
    List_SetRowAttr(1, 1, 1);
    List_SetRowAttr(1, 3, 1);
  }
  SetButtons();
}

void OnValue(int32_t d, const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[3];
  if (d != g_dme || !listener::SplitExactly(value, buffer, f, 3)) return;
  int32_t m = 0, kind = 0, channel = 0;
  // Checks ranges before any value is used as an index; one bad field drops the whole message.
  // Kinds 2 and 3 pass the range but are refused by the next test.
  if (!Num_Read("Monitor Output row", f[0], 0, kMonitors - 1, &m) || !Num_Read("Monitor Output kind", f[1], 1, 4, &kind) ||
      (kind != kVideo && kind != kKey) || !Num_Read("Monitor Output channel", f[2], 0, 3, &channel))
    return;
  const int32_t group = GroupOf(m);
  // Example in pair mode: fields 2, 4, 2 mean row 2 and group 1, where kind 4 on channel 2 is "Ch3
  // Video".
  for (int32_t s = 0; s < 4; ++s) {
    if (kSignals[group][s].kind != kind || kSignals[group][s].channel != channel) continue;
    SafeStrCopy(g_rows[m].output, kSignals[group][s].name, sizeof g_rows[m].output);
    List_Refresh(1);
    // A signal outside the row's group leaves the chosen signal as it was.
    if (m == g_monitor) {
      g_signal = s;
      List_SetCurrentRow(2, s);
    }
    return;
  }
}

int32_t MonitorProc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const char* path = sw::Text(a);
  switch (code) {
    case MSG_ITEM:
      for (int32_t d = 0; d < (g_four ? DME_UNITS : 2); ++d) {
        char item[64];
        std::snprintf(item, sizeof item, DME_MONITOR "@DME%d", d + 1);
        if (sw::Equals(path, item)) OnValue(d, sw::Text(b));
      }
      break;
    case LMSG_LISTSEL:
      // For this message a is the list number and b the row.
      if (a == 1) SelectRow(static_cast<int32_t>(b));
      else if (a == 2 && b >= 0 && b < 4) {
        g_signal = static_cast<int32_t>(b);
        List_SetCurrentRow(2, g_signal);
      }
      break;
    case LMSG_BTNSEL:
      if (sw::Equals(path, "LOCAL@Monitor Output@Select")) {
        int32_t n = 0;
        // The limit follows the layout, since the number becomes g_dme and indexes the model
        // tables.
        if (Num_Read(nullptr, sw::Text(b), 0, g_four ? DME_UNITS - 1 : 1, &n)) SelectDme(n);
      } else if (sw::Equals(path, "LOCAL@Monitor Output@Set")) {
        // With DME1, row 2 and signal 0 in pair mode the value sent is "2,4,2", the same form
        // OnValue reads.
        const MonitorSignalRow& s = kSignals[GroupOf(g_monitor)][g_signal];
        Net_SendCommandF("put " DME_MONITOR "@DME%d#%d,%d,%d", g_dme + 1, g_monitor, s.kind, s.channel);
      }
      break;
    default: break;
  }
  return 0;
}

void Subscribe(const char* word) {
  for (int32_t d = 1; d <= (g_four ? DME_UNITS : 2); ++d) Net_SendCommandF("%s " DME_MONITOR "@DME%d", word, d);
}

void EnterCommon() {
  g_dme = 0;
  Subscribe("add");
  ResetRows();
  List_SetCurrentRow(1, 0);
  // Group 0 is right in either mode, because row 0 belongs to it with and without pairs.
  ShowSignals(0);
  List_SetCurrentRow(2, 0);
  Blit_SurfaceUpd(318, 130, Graphics_Image(IMG_hidariya));
}

int32_t DmeMonitorOutputPage_Init(int32_t on) {
  g_four = false;
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  EnterCommon();
  g_dme = 0;
  // Counts down so that DME1 wins when both are usable. With neither usable, g_dme stays 0.
  for (int32_t d = 1; d >= 0; --d)
    if (!Unusable(GL_DmeModel[d], GL_DmeSdiIF[d])) g_dme = d;
  PostSelect();
  if (ThreeDMode) {
    List_SetRowAttr(1, 2, 1);
    List_SetRowAttr(1, 3, 1);
  } else if (DmeMode[g_dme] == 6) {
    List_SetRowAttr(1, 1, 1);
    List_SetRowAttr(1, 3, 1);
  }
  SetButtons();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35});
  return 0;
}

int32_t EsDmeOutMonitorOutV0101_Create(int32_t on) {
  g_four = true;
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  EnterCommon();
  int32_t first = -1;
  for (int32_t d = 0; d < DME_UNITS; ++d) {
    const int32_t model = DmeModelValueCopy[d];
    const bool off = model == 0 || model == 1 || model == 5 ||
                     (model == 4 && GL_DmeSdiIFCopy[d / 2] == 0 && SetupTargetModelType != 512) || (model == 6 && d == 1);
    // The select buttons have consecutive ids, so DME index d is button 33 + d.
    BT_SetInhibit(33 + d, off ? 1 : 0);
    if (!off && first < 0) first = d;
  }
  // The first DME that is not off is selected, or DME1 if there is none. SetButtons below needs
  // this choice made.
  g_dme = first < 0 ? 0 : first;
  if (DmeModelValueCopy[0] == 6) BT_SetHidden(34, 1);
  PostSelect();
  const uint8_t attr = DmeModelValueCopy[0] == 6 ? 0 : 1;
  List_SetRowAttr(1, 1, attr);
  List_SetRowAttr(1, 3, attr);
  SetButtons();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({33, 34, 35, 36, 37});
  return 0;
}

}  // namespace

const ButtonRecord DmeMonitorButtons[] = {
    DmeButton(33, BT_SELECT, "DME1", "Select", 112, 360, "LOCAL@Monitor Output@Select#0"),
    DmeButton(34, BT_SELECT, "DME2", "Select", 210, 360, "LOCAL@Monitor Output@Select#1"),
    DmeButton(35, BT_MOMENTARY, "Set", nullptr, 308, 360, "LOCAL@Monitor Output@Set#*"),
    DME_BUTTONS_END,
};
// DME3 takes id 35 here, which is Set on the two-DME page; Set moves to 37.
const ButtonRecord DmeMonitorFourButtons[] = {
    DmeButton(33, BT_SELECT, "DME1", "Select", 112, 360, "LOCAL@Monitor Output@Select#0"),
    DmeButton(34, BT_SELECT, "DME2", "Select", 210, 360, "LOCAL@Monitor Output@Select#1"),
    DmeButton(35, BT_SELECT, "DME3", "Select", 308, 360, "LOCAL@Monitor Output@Select#2"),
    DmeButton(36, BT_SELECT, "DME4", "Select", 406, 360, "LOCAL@Monitor Output@Select#3"),
    DmeButton(37, BT_MOMENTARY, "Set", nullptr, 504, 360, "LOCAL@Monitor Output@Set#*"),
    DME_BUTTONS_END,
};
const ListRecord DmeMonitorLists[] = {
    {1, 2, 4, 100, 76, {"Moni Out#", "Output"}, {75, 130}, {1, 999}, 0, 1, 1, 76, 429, 0},
    {2, 2, 4, 360, 76, {"No", "Output"}, {26, 130}, {1, 999}, 0, 1, 1, 76, 429, 0},
    DME_LISTS_END,
};
// Both pages use the same handler, so only the Init function decides the layout.
const PageProcPair DmeMonitorOutputPagePair = {MonitorProc, DmeMonitorOutputPage_Init};
const PageProcPair DmeMonitorFourPagePair = {MonitorProc, EsDmeOutMonitorOutV0101_Create};
