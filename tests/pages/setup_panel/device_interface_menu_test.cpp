// Engineering Setup > Panel > Device Interface: the tab's page of jump keys.
#include <gtest/gtest.h>

#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/pages.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using panel_test::PanelPageTest;

class DeviceInterfaceMenu : public PanelPageTest {
 protected:
  // Settles after the base touch, so the test body can touch one key after another without doing
  // it itself.
  void Touch(int32_t x, int32_t y) override {
    PanelPageTest::Touch(x, y);
    Settle();
  }
};

TEST_F(DeviceInterfaceMenu, EachKeyOpensItsDevicePage) {
  Target(2, true);
  Show(0x73250000);
  ASSERT_EQ(CurrentPageId, 0x73250000u);
  std::vector<std::pair<int32_t, uint32_t>> jumps = {{17, 0x73250001}, {18, 0x73250003}, {19, 0x73250004}};
  if (build::FourMe) {
    jumps.push_back({20, 0x73250012});
    jumps.push_back({21, 0x73250005});
  } else {
    // Here ids 20 and 21 must have no button at all, not a hidden or greyed one.
    EXPECT_EQ(ButtonOf(20), nullptr);
    EXPECT_EQ(ButtonOf(21), nullptr);
  }
  for (const auto& [key, page] : jumps) {
    TouchButton(key);
    EXPECT_EQ(RequestedPageId, page) << key;
    // Cleared so that a key which requests nothing reads 0, not the page of the key before it.
    RequestedPageId = 0;
  }
  EXPECT_EQ(LabelOf(19), "DCU Serial\nPort/KFX\nAssign");
}

}  // namespace
