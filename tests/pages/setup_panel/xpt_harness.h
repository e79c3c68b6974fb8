// Test helpers for the Xpt Assign family and the key Signal Select pages: the panel pages' fixture
// with the cross-point model, the row width, the 3D/4K state and the page lookup back at their start.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/knobs.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/operation/me_key.h"
#include "pages/setup_panel/xpt_model.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace xpt_test {

constexpr const char* kBase = "Engineering Setup@Panel@Xpt Assign@";
inline std::string Xpt(const std::string& rest) { return std::string(kBase) + rest; }
inline const std::string kMeOutputAssign = "Engineering Setup@Switcher@Config@M/E Output Assign@List";

class XptPageTest : public panel_test::PanelPageTest {
 protected:
  void SetUp() override {
    PanelPageTest::SetUp();
    PnlXpt_Reset();
    XptButtonCount = 24;
    ThreeDMode = 0;
    FourKMode = 0;
    CcrConfigPairing = 21;
    AllPageDisplayOn = 0;
    KeySignalSide = 0;
    // The page a previous test left goes, its removes not counted as this test's.
    CreatePage(0x73220008);
    Sent();
  }
  void TearDown() override {
    AllPageDisplayOn = 0;
    PanelPageTest::TearDown();
  }

  // The maximum of a shown knob, -1 when none has the id.
  static double KnobMax(int32_t id) {
    for (const KnobObject& k : NBObjects) {
      if (k.id == -1) break;
      if ((k.id & 15) == id) return k.maximum;
    }
    return -1;
  }
  static double KnobValue(int32_t id) {
    for (const KnobObject& k : NBObjects) {
      if (k.id == -1) break;
      if ((k.id & 15) == id) return k.value;
    }
    return -1;
  }
  static int32_t Attr(int32_t list, int32_t row, int32_t column = 0) { return List_GetCellAttr(list, column, row); }
  // The row numbers (1-based) of list 1 rows 0..rows-1 whose attribute has the bits.
  static std::vector<int32_t> RowsWith(int32_t bits, int32_t rows) {
    std::vector<int32_t> out;
    for (int32_t r = 0; r < rows; ++r)
      if ((Attr(1, r) & bits) == bits) out.push_back(r + 1);
    return out;
  }
  static std::vector<int32_t> Span(int32_t first, int32_t last) {
    std::vector<int32_t> out;
    for (int32_t r = first; r <= last; ++r) out.push_back(r);
    return out;
  }
};

}  // namespace xpt_test
