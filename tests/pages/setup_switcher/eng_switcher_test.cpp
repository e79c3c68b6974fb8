// The Switcher tab row that every Engineering Setup > Switcher page names.
#include <gtest/gtest.h>

#include <vector>

#include "components/tabs.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "tests/pages/page_harness.h"

namespace {

using namespace page_test;

class EngSwitcher : public PageTest {};

TEST_F(EngSwitcher, TheTabRowLeadsToTheSevenSwitcherMenus) {
  ASSERT_EQ(Show(0x73310000), 0x73310000u);
  EXPECT_EQ(HF_SelectedTab, 1);
  const std::vector<uint32_t> targets = {0x73310000, 0x73320000, 0x73330000, 0x73340000,
                                         0x73350000, 0x73360000, 0x73370000};
  // The tabs stand 86 pixels apart from x 100.
  for (size_t t = 0; t < targets.size(); ++t) {
    EXPECT_EQ(EngSwitcherTabs[t].id, static_cast<int32_t>(t + 1));
    // With t from 0, the touch lands 40 pixels right of the tab's left edge: x 140 for the first
    // tab, 656 for the seventh.
    Touch(100 + 86 * static_cast<int32_t>(t) + 40, 560);
    EXPECT_EQ(RequestedPageId, targets[t]) << "tab " << t + 1;
    // Cleared so that a touch requesting no page shows up as 0 in the next check, not as the
    // previous tab's page.
    RequestedPageId = 0;
  }
  EXPECT_STREQ(EngSwitcherTabs[4].label, "Key/Wipe/\nFM/CCR");
  EXPECT_STREQ(EngSwitcherTabs[6].label, "Device\nInterface");
  // Index 7 lies past the seven tabs, so the array needs an eighth entry, with id 0.
  EXPECT_EQ(EngSwitcherTabs[7].id, 0);
}

}  // namespace
