// Test helpers for the Engineering Setup > Panel pages: the Switcher pages' fixture (page lookup,
// row touches, the system model) with the panel's shared models back at their start state.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_panel/config_dsk_fader.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace panel_test {

constexpr const char* kConfigBase = "Engineering Setup@Panel@Config@";
inline std::string Cfg(const std::string& rest) { return std::string(kConfigBase) + rest; }

class PanelPageTest : public switcher_test::SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    DskFader.current_row = -1;
    DskFader.current_column = 1;
    for (int32_t& on : DskFader.inhibit) on = 0;
    DskFaderAssign_RowInhibited = 0;
    KeyModule43Flag = 0;
    PnlModelType = 0;
  }

  static bool Greyed(int32_t id) {
    const Button* b = ButtonOf(id);
    return b && b->inhibit == BT_GREYED;
  }
  static bool Hidden(int32_t id) {
    const Button* b = ButtonOf(id);
    return b && b->inhibit == BT_HIDDEN;
  }
  static bool On(int32_t id) {
    const Button* b = ButtonOf(id);
    return b && b->state == BT_STATE_ON;
  }
  // The "put" lines sent since the last call.
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

}  // namespace panel_test
