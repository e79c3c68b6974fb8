// The M/E Misc pages: state and tab rows they share with other modules.
#pragma once

#include "components/tabs.h"

// The last value of the open Transition page's Preset Color Mix Fill item (11 characters).
constexpr int ME_PRESET_FILL_SIZE = 12;
extern char PresetColorMixFill[ME_PRESET_FILL_SIZE];

// The Misc tab row of the banks (targets written for M/E-1; the tab row adjusts them), and the
// row of the MP2 side, which has only the Transition and Snapshot pages.
extern const TabRecord MeMiscTabs[];
extern const TabRecord MeMiscTabsMp2[];
enum MeMiscTab : uint32_t {
  ME_MISC_TAB_TRANSITION = 1,
  ME_MISC_TAB_VIDEO_PROCESS = 2,
  ME_MISC_TAB_KEY_PRIORITY = 3,
  ME_MISC_TAB_NEXT_KEY_PRIORITY = 4,
  ME_MISC_TAB_KEY_ASSIGN = 5,
  ME_MISC_TAB_SNAPSHOT = 7,
};
