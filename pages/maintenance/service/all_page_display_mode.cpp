// The All Page Display Mode page: sets up and starts the All Page Display driver, and switches the
// jump box's layout, the touch crosshair, the touch grid and the Processor Status demonstration.
#include "pages/maintenance/all_page_display_mode.h"

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/service/service_keys.h"
#include "pages/maintenance/all_page_display.h"

int32_t TopMenuMode = 0;
int32_t ProcStatusDemoSwitch = 0;

namespace {

constexpr const char* kSelect = "LOCAL@All Page Display Mode@select@";
constexpr const char* kDme = "LOCAL@All Page Display Mode@DME";
constexpr const char* kEndless = "LOCAL@All Page Display Mode@Endless Loop";
constexpr const char* kStart = "LOCAL@All Page Display Mode@Push START";
constexpr const char* kTopMenu = "LOCAL@Top Menu@Mode";
constexpr const char* kCursor = "LOCAL@Edit Menu@Mode@Corsor";
constexpr const char* kGrid = "LOCAL@Edit Menu@Mode@Disp";
constexpr const char* kDemo = "LOCAL@Menu7431@Mode@Demo";
constexpr int32_t kIntervalKnob = 1, kLoopsKnob = 2;

void PostFlag(const char* path, int32_t on) {
  char line[96];
  std::snprintf(line, sizeof line, "%s#%s", path, BoolString(on));
  Local_Post(line);
}
void PostSelect(int32_t n, int32_t on) {
  char line[96];
  std::snprintf(line, sizeof line, "%s%d#%s", kSelect, n, BoolString(on));
  Local_Post(line);
}
void PostDme() {
  char line[96];
  std::snprintf(line, sizeof line, "%s#%d", kDme, AllPageDisp.dme_index + 1);
  Local_Post(line);
}
void Toggle(int32_t* flag, const char* path) {
  *flag = *flag ? 0 : 1;
  PostFlag(path, *flag);
}

void OnKey(const char* path, const char* value) {
  const char* number = nullptr;
  int32_t n = 0;
  if (listener::HasPrefix(path, kSelect, &number) && Num_Read(nullptr, number, 0, APD_CONFIGS - 1, &n)) {
    const uint32_t bit = 1u << n;
    if ((AllPageDisp.mode_mask & bit) == 0) {
      AllPageDisp.mode_mask |= bit;
      PostSelect(n, 1);
    } else if ((AllPageDisp.mode_mask & ~bit) != 0) {
      AllPageDisp.mode_mask &= ~bit;
      PostSelect(n, 0);
    }
  }
  if (std::strcmp(path, kDme) == 0 && Num_Read(nullptr, value, 1, APD_CONFIGS, &n)) {
    AllPageDisp.dme_index = n - 1;
    PostDme();
  }
  if (std::strcmp(path, kEndless) == 0) Toggle(&AllPageDisp.endless, kEndless);
  if (std::strcmp(path, kStart) == 0) {
    AllPageDisplayOn = 1;
    AllPageDispMode = APD_RUNNING;
  }
  if (std::strcmp(path, kTopMenu) == 0) Toggle(&TopMenuMode, kTopMenu);
  if (std::strcmp(path, kCursor) == 0) {
    Toggle(&CrosshairDebug, kCursor);
    RequestedPageId = ALL_PAGE_DISPLAY_MODE_PAGE;
  }
  if (std::strcmp(path, kGrid) == 0) {
    Toggle(&GridDebug, kGrid);
    RequestedPageId = ALL_PAGE_DISPLAY_MODE_PAGE;
  }
  // swmenu4 has no Processor Status page: its Demo key does nothing.
  if (!build::FourMe && std::strcmp(path, kDemo) == 0) Toggle(&ProcStatusDemoSwitch, kDemo);
}

}  // namespace

const ButtonRecord AllPageDisplayModeButtons[] = {
    ServiceKey(17, "1000", BT_TOGGLE, 112, 96, "LOCAL@All Page Display Mode@select@0#*", "@Mode"),
    ServiceKey(18, "MP2", BT_TOGGLE, 210, 96, "LOCAL@All Page Display Mode@select@1#*", "@Mode"),
    ServiceKey(19, "6000", BT_TOGGLE, 308, 96, "LOCAL@All Page Display Mode@select@2#*", "@Mode"),
    ServiceKey(20, "MP2+\n6000", BT_TOGGLE, 406, 96, "LOCAL@All Page Display Mode@select@3#*", "@Mode"),
    ServiceKey(33, "1", BT_SELECT, 112, 184, "LOCAL@All Page Display Mode@DME#1", "@DME"),
    ServiceKey(34, "2", BT_SELECT, 210, 184, "LOCAL@All Page Display Mode@DME#2", "@DME"),
    ServiceKey(35, "4", BT_SELECT, 308, 184, "LOCAL@All Page Display Mode@DME#3", "@DME"),
    ServiceKey(36, "8", BT_SELECT, 406, 184, "LOCAL@All Page Display Mode@DME#4", "@DME"),
    ServiceKey(49, "Endless\nLoop", BT_TOGGLE, 112, 272, "LOCAL@All Page Display Mode@Endless Loop#*"),
    ServiceKey(50, "Top Menu", BT_TOGGLE, 210, 272, "LOCAL@Top Menu@Mode#*", "@Edit Menu"),
    ServiceKey(51, "Cursor", BT_TOGGLE, 308, 272, "LOCAL@Edit Menu@Mode@Corsor#*", "@Edit Menu"),
    ServiceKey(52, "Grid", BT_TOGGLE, 406, 272, "LOCAL@Edit Menu@Mode@Disp#*", "@Edit Menu"),
    ServiceKey(53, "Demo", BT_TOGGLE, 504, 272, "LOCAL@Menu7431@Mode@Demo#*", "@Edit Menu"),
    ServiceKey(54, "START", BT_MOMENTARY, 602, 448, "LOCAL@All Page Display Mode@Push START#*"),
    {0},
};
const KnobRecord AllPageDisplayModeKnobs[] = {
    {1, "Interval", 16, 1, 995, "Panel@Common@Knob1", 1},
    {2, "Loops", 16, 1, 999, "Panel@Common@Knob2", 1},
    {0},
};
const PageProcPair AllPageDisplayModePagePair = {AllPageDisplayModePage_Proc, AllPageDisplayModePage_Init};

int32_t AllPageDisplayModePage_Init(int32_t on) {
  if (!on) return 1;
  for (int32_t n = 0; n < APD_CONFIGS; ++n) PostSelect(n, (AllPageDisp.mode_mask >> n) & 1u);
  PostDme();
  PostFlag(kEndless, AllPageDisp.endless);
  PostFlag(kTopMenu, TopMenuMode);
  PostFlag(kCursor, CrosshairDebug);
  PostFlag(kGrid, GridDebug);
  if (!build::FourMe) PostFlag(kDemo, ProcStatusDemoSwitch);
  NB_SetVar(kIntervalKnob, AllPageDisp.interval);
  NB_SetVar(kLoopsKnob, AllPageDisp.loops);
  return 0;
}

int32_t AllPageDisplayModePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == LMSG_BTNSEL && a) OnKey(listener::ItemPath(a), listener::ItemValue(b));
  if (code == LMSG_KNOBVAR) {
    // The knobs' ranges keep the interval in 1..995 and the loops in 1..999.
    const int32_t v = static_cast<int32_t>(b);
    if (a == kIntervalKnob && v >= 1 && v <= 995) AllPageDisp.interval = v;
    if (a == kLoopsKnob && v >= 1 && v <= 999) AllPageDisp.loops = v;
  }
  return 0;
}
