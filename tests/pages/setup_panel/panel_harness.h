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
    DskFaderInhibitShown = 0;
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

// Panel pages with several lists: every touch ends its button flash, and rows of any list are
// touched scrolled into view.
class PanelListsPageTest : public PanelPageTest {
 protected:
  void Touch(int32_t x, int32_t y) override {
    PanelPageTest::Touch(x, y);
    Settle();
  }
  // A touch on a row of a list (rows 22 pixels tall below the header at y0), scrolled into view.
  void TouchRowOf(int32_t list, int32_t x, int32_t y0, int32_t visible, int32_t row) {
    const int32_t top = List_GetTopRow(list);
    if (row < top || row >= top + visible) List_SetTopRow(list, row - visible + 1 < 0 ? 0 : row - visible + 1);
    TouchListRow(x, y0, row - List_GetTopRow(list));
  }
};

}  // namespace panel_test
