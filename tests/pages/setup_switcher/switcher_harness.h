// Test helpers for the Engineering Setup > Switcher pages: the operation pages' fixture with the
// setup-target model, the M/E split and 3D state these pages read, pages requested through the page
// lookup, touches of list rows and of the keys of the confirmation panes.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/screen.h"
#include "tests/support/setup_lock.h"

namespace switcher_test {

constexpr const char* kConfig = "Engineering Setup@Switcher@Config@";
inline std::string Config(const std::string& rest) { return std::string(kConfig) + rest; }

// The touches that tell where a box takes them: its four corners, taken, and the middle of each
// edge one pixel beyond it, not taken.
struct EdgeProbe {
  int32_t x, y;
  bool taken;
};
inline std::vector<EdgeProbe> EdgeProbes(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  const int32_t mx = (x0 + x1) / 2, my = (y0 + y1) / 2;
  return {{x0, y0, true},      {x1, y0, true},      {x0, y1, true},      {x1, y1, true},
          {x0 - 1, my, false}, {x1 + 1, my, false}, {mx, y0 - 1, false}, {mx, y1 + 1, false}};
}

class SwitcherPageTest : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    ResetSwitcher();
    std::memset(&MeSplitConfig, 0, sizeof MeSplitConfig);
    MeSplitConfig.mode = 1;
    Mp2Flag[0] = Mp2Flag[1] = 0;
    SetupTargetModelType = 2;
    SwrModelType = 2;
    // The page a previous test left on screen is left here, its removes not counted as this test's.
    CreatePage(0);
    Sent();
  }

  // An operator's touches stand apart: a list takes a touch right after a release as the second
  // touch of a double touch.
  void Touch(int32_t x, int32_t y) override {
    clock_.Advance(kTouchGapMs);
    OperationPageTest::Touch(x, y);
  }
  static constexpr uint32_t kTouchGapMs = 200;

  // The setup target and the first switcher are of one model; switcher: it is active.
  static void Target(int32_t model, bool switcher = false) {
    SetupTargetModelType = model;
    Model(model, switcher);
  }
  // The split the M/E Split item reports: board values first, then the five logical M/E masks.
  void Split(const std::string& boards) {
    Report("Engineering Setup@System@Install@Unit Config@M/E Split",
           "normal," + boards + ",000000,000000,000000,000000,000000");
  }

  // Requests a page through the page lookup and builds it; the id of the record on screen
  // afterwards (a layout variant's own id, while CurrentPageId keeps the id requested).
  uint32_t Request(uint32_t id) {
    PageTest::Show(id);
    Tick(0);
    const PageRecord* shown = Page_CurrentRecord();
    return shown ? shown->id : 0;
  }

  // A touch on a row of list 1 (rows 22 pixels tall below the header at y0), scrolled into view.
  void TouchRow(int32_t x, int32_t y0, int32_t visible, int32_t row) {
    int32_t top = List_GetTopRow(1);
    if (row < top || row >= top + visible) {
      top = row - visible + 1 < 0 ? 0 : row - visible + 1;
      List_SetTopRow(1, top);
    }
    TouchListRow(x, y0, row - List_GetTopRow(1));
  }

  // The text of the confirmation pane on top ("" when none is open).
  static std::string PaneText() {
    const PaneRecord* p = TopPane();
    return p && p->word[1] ? reinterpret_cast<const char*>(p->word[1]) : "";
  }
  static std::string PaneTitle() {
    const PaneRecord* p = TopPane();
    return p && p->title ? p->title : "";
  }
  static constexpr int32_t kYes = 1, kNo = 2;

  // A turn of a knob whose item the page code handles (LMSG_KNOBVAR).
  static void Knob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
  // The buttons of the list that are greyed, in the list's order.
  static std::vector<int32_t> GreyedOf(const std::vector<int32_t>& ids) {
    std::vector<int32_t> out;
    for (int32_t id : ids)
      if (Greyed(id)) out.push_back(id);
    return out;
  }

  // The lines sent since the last call that name the item tree below prefix.
  std::vector<std::string> SentAbout(const std::string& prefix) { return Containing(Sent(), prefix); }
};

}  // namespace switcher_test
