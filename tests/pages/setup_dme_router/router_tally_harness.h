// Test helpers for the Engineering Setup > Router/Tally pages: the Switcher pages' fixture with the
// Router/Tally tables emptied, touches that end their flash, rows of any list touched, the "put"
// lines, and the scripted server's pushes of list rows (8192 wiring rows at once).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace router_tally_test {

constexpr const char* kRt = "Engineering Setup@Router/Tally@";
inline std::string Rt(const std::string& rest) { return std::string(kRt) + rest; }

class RouterTallyPageTest : public switcher_test::SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    WiringTable.count = 0;
    WiringTable.current = -1;
    TallyEnableTable.count = 0;
    TallyEnableTable.current = -1;
    TallyCopyTable.count = 0;
    TallyCopyTable.current = -1;
    ParallelTally = ParallelTallyTables{};
  }
  void Touch(int32_t x, int32_t y) override {
    SwitcherPageTest::Touch(x, y);
    Settle();
  }
  // A touch on a row of a list (rows 22 pixels tall below the header at y0), scrolled into view.
  void TouchRowOf(int32_t list, int32_t x, int32_t y0, int32_t visible, int32_t row) {
    const int32_t top = List_GetTopRow(list);
    if (row < top || row >= top + visible) List_SetTopRow(list, row - visible + 1 < 0 ? 0 : row - visible + 1);
    TouchListRow(x, y0, row - List_GetTopRow(list));
  }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
  static bool On(int32_t id) {
    const Button* b = ButtonOf(id);
    return b && b->state == BT_STATE_ON;
  }
  static std::string Cell(int32_t list, int32_t column, int32_t row) {
    const char* text = List_GetCell(list, column, row);
    return text ? text : "";
  }
  // The server sends rows of one list item.
  void PushRows(const std::string& item, const std::vector<std::string>& values) {
    std::vector<std::string> lines;
    for (const std::string& v : values) lines.push_back(Rt(item) + "#" + v);
    Push(lines);
  }
  // The server fills the wiring table: rows 1..count with source numbers 1..count on level 1.
  void PushWiringRows(int32_t count) {
    std::vector<std::string> lines;
    for (int32_t n = 1; n <= count; ++n)
      lines.push_back(Rt("Wiring@List#") + std::to_string(n) + ",SRC,1," + std::to_string(n) + ",DST,1");
    Push(lines);
  }
};

}  // namespace router_tally_test
