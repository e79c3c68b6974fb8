// swmenu4's Output Assign pieces: the source groups an output of a compact switcher may take.
#include "build4/output_assign4.h"

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/page_ids.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/sw_output.h"

namespace {
constexpr int32_t kCompactType = 2048;
constexpr int32_t kFirstLimitedSingleMe = 12, kFirstLimited = 24;
constexpr const char kModeItem[] = "LOCAL@" SW_OUTPUT "@Output Assign";
constexpr const char kOutputGroup[] = "Output/MV/FC/DME";
}  // namespace

int32_t SwitcherOutputAssignPage_LimitGroups(int32_t n) {
  if (SwrModelType != kCompactType) return 1;
  const int32_t first = CompactModelFlags[0] ? kFirstLimitedSingleMe : kFirstLimited;
  if (n >= first && n < SW_OUTPUTS) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(kModeItem), reinterpret_cast<intptr_t>(kOutputGroup), 0,
                    0);
    SwButtons_Inhibit({49, 50});
  } else if (!SetupLock_PageLocked()) {  // the lock keeps the page's group keys grey for every output
    SwButtons_Inhibit({49, 50}, 0);
  }
  return 0;
}
