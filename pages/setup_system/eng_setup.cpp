// The Engineering Setup side column, the System tab row, the page-lock test and the blocking waits.
#include "pages/setup_system/eng_setup.h"

#include <cstdio>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/platform/clock.h"
#include "kit/boxes.h"

SideRecord EngSetupSide[] = {
    {1, "System", 0x73110000, nullptr},  {2, "Panel", 0x73210000, nullptr},
    {3, "Switcher", 0x73310000, nullptr}, {4, "DME", 0x73410000, nullptr},
    {5, "DCU", 0x73510000, nullptr},     {6, "Router\n /Tally", 0x73610000, nullptr},
    {7, "KFX", 0x73710000, nullptr},     {0, nullptr, 0, nullptr},
};

const TabRecord EngSystemTabs[] = {
    {1, "Network\nConfig", 0x73110000, {}},
#if SW_ME_COUNT != 4
    {2, "System\nConfig", 0x73120000, {}},
#endif
    {3, "Format", 0x73130000, {}},
    {4, "Start Up", 0x73140000, {}},
    {5, "Initialize", 0x73150000, {}},
    {6, "Install/\nUnit Config", 0x73160000, {}},
    {0, nullptr, 0, {}},
};

namespace {

// Layout variants share their page's lock item.

struct ProgressWait {
  int32_t passes;
  const char* text;
};

void DrawProgress(int32_t pass, void* context) {
  const ProgressWait* w = static_cast<const ProgressWait*>(context);
  Box_SetProgress(w->text, pass * 100 / w->passes);
}

}  // namespace

int32_t EngSetup_Deliver(const char* item, const char* value, bool undecided) {
  char line[NET_LINE_SIZE];
  std::snprintf(line, sizeof line, "%s#%s", item ? item : "", value ? value : "");
  return BT_SetValue(line, undecided ? 1 : 0);
}

int32_t EngSetup_PageLocked() { return SetupLock_PageLocked(); }

int32_t EngSetup_DrainWith(const EngSetupWait& wait) {
  for (int32_t pass = 1; pass <= wait.passes; ++pass) {
    if (wait.before) wait.before(pass, wait.context);
    send_client_command();
    if (wait.poll) NetPoll();
    if (wait.step) wait.step(pass, wait.context);
    Clock_Delay(wait.delay_ms);
  }
  return 0;
}

int32_t EngSetup_Drain(int32_t passes, uint32_t delay_ms) {
  return EngSetup_DrainWith({passes, delay_ms, false, nullptr, nullptr, nullptr});
}

int32_t EngSetup_DrainWithProgress(int32_t passes, uint32_t delay_ms, const char* text) {
  if (passes < 1) return 0;
  ProgressWait w = {passes, text};
  return EngSetup_DrainWith({passes, delay_ms, false, nullptr, DrawProgress, &w});
}
