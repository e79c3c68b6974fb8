// Test helpers for the Aux, CCR and Copy/Swap pages: the operation pages' fixture
// (tests/pages/operation/operation_page_support.h) with the switcher record in place, the kept
// state of these pages back to its start, touches whose flash runs out, and cell and button
// probes.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "pages/video/aux_bus.h"
#include "pages/video/ccr.h"
#include "pages/video/copy_swap.h"
#include "tests/pages/operation/operation_page_support.h"

class VideoPageTest : public OperationPageTest {
 protected:
  void SetUp() override {
    ResetSwitcher();
    OperationPageTest::SetUp();
    // The state these pages keep from one visit to the next (a hand-run binary shares a process).
    CopySwapState = CopySwapEngine{};
    AuxCcrCurrentRow = 0;
    AuxCcrBusCcrMode = 0;
    AuxVpBusCcrMode = 0;
    CcrUnityPane = 0;
    // The list widget keeps the time of the last release, also from an earlier test of a
    // hand-run binary: the clock starts well past it, so that a first touch is no double touch.
    clock_.Advance(kPastEarlierTestsMs);
  }
  static constexpr uint32_t kPastEarlierTestsMs = 10000000;

  // A touch whose flash has run out afterwards, so that the button can be touched again at once.
  void Press(int32_t id, int32_t flash_ms = 200) {
    TouchButton(id);
    Tick(flash_ms);
  }

  static bool Greyed(int32_t id) {
    const Button* b = ButtonOf(id);
    return b && b->inhibit == BT_GREYED;
  }
  static bool Hidden(int32_t id) {
    const Button* b = ButtonOf(id);
    return b && b->inhibit == BT_HIDDEN;
  }
  // The ids of the greyed buttons in row order.
  static std::vector<int32_t> GreyedIds() {
    std::vector<int32_t> ids;
    for (int32_t n = 0; n < BTObjectCount; ++n)
      if (BTObjects[n].inhibit == BT_GREYED) ids.push_back(BTObjects[n].id);
    return ids;
  }
  static std::vector<int32_t> Ids(std::initializer_list<std::pair<int32_t, int32_t>> ranges) {
    std::vector<int32_t> ids;
    for (const auto& r : ranges)
      for (int32_t id = r.first; id <= r.second; ++id) ids.push_back(id);
    return ids;
  }
  // The pane on top has the title and (a message or confirm pane) the text.
  static void ExpectPane(const char* title, const char* text) {
    PaneRecord* pane = TopPane();
    ASSERT_NE(pane, nullptr);
    EXPECT_STREQ(pane->title, title);
    EXPECT_STREQ(reinterpret_cast<const char*>(pane->word[1]), text);
  }
  static int32_t RowAttr(int32_t list, int32_t row, int32_t column = 0) { return List_GetCellAttr(list, column, row); }
  // The lines that begin with one of the heads, in order.
  static std::vector<std::string> StartingAny(const std::vector<std::string>& lines,
                                              const std::vector<std::string>& heads) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      for (const std::string& h : heads)
        if (StartsWith(l, h)) {
          out.push_back(l);
          break;
        }
    return out;
  }
};
