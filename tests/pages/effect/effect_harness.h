// Harness of the Effect register page tests: the page tests' fixture (tests/pages/page_harness.h)
// with a switcher and four DME units active, the Effect region panes back to their first states,
// register list values pushed by the server, region choices made by touching the real pane's keys
// and the pages' state read back.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/list.h"
#include "components/panes.h"
#include "components/region.h"
#include "components/reglist.h"
#include "core/devices.h"
#include "core/settings.h"
#include "pages/effect/effect_regs.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/pages/page_harness.h"

namespace effect_test {

using namespace page_test;

// A register list value of a region: "Effect@Effect@Attribute@List@<region>#<value>".
inline std::string Entry(const std::string& region, const std::string& value) {
  return "Effect@Effect@Attribute@List@" + region + "#" + value;
}
// A stored register: "<n>,,<name>,<L>,<D>,<duration>".
inline std::string Stored(const std::string& region, int32_t n, const std::string& name, bool locked = false,
                          bool dissolve = false, int32_t duration = 30) {
  return Entry(region, std::to_string(n) + ",," + name + "," + (locked ? "L" : "") + "," + (dissolve ? "D" : "") +
                           "," + std::to_string(duration));
}
inline std::string Empty(const std::string& region, int32_t n) {
  return Entry(region, std::to_string(n) + ",E," + std::to_string(n) + ",,,30");
}

// The Effect region kinds back to their first states: the first key current, every other chosen.
inline void ResetEffectRegionKinds() {
  for (int32_t kind : {5, 6, 26}) {
    const RegionTable* t = Region_Table(kind);
    for (int32_t i = 0; i < t->cols * t->rows; ++i) t->entries[i].state = i == 0 ? 2 : 1;
  }
}

class EffectPageTest : public PageTest {
 protected:
  void SetUp() override {
    ResetSystemModel();
    PageTest::SetUp();
    ResetSwitcher();
    ActiveSwrCount = 1;
    for (int32_t n = 1; n <= 4; ++n) AddActiveDme(n);
    GL_DmeModel[0] = 0;
    ResetEffectRegionKinds();
  }

  // The chosen regions of the open multiple-choice region pane: every key off (ALL touched while
  // any is on), then the keys touched in order (the last touched is the shown one), then OK.
  void ChooseInPane(const std::vector<uint32_t>& codes) {
    PaneRecord* p = TopPane();
    ASSERT_NE(p, nullptr) << "no region pane";
    bool any = false;
    for (const PaneButtonRecord* k = p->keys; k && k->id >= 0; ++k)
      if (k->id > 0 && k->id < PANE_KEY_OK && k->selected) any = true;
    if (any) TouchPaneKey(PANE_KEY_ALL);
    for (uint32_t code : codes) TouchPaneKey(static_cast<int32_t>(code));
    TouchPaneKey(PANE_KEY_OK);
    ASSERT_EQ(TopPane(), nullptr) << "the pane is still open";
  }
  // Every key of the open multiple-choice pane chosen (ALL until all are on), then OK.
  void ChooseAllInPane() {
    PaneRecord* p = TopPane();
    ASSERT_NE(p, nullptr) << "no region pane";
    bool any = false;
    for (const PaneButtonRecord* k = p->keys; k && k->id >= 0; ++k)
      if (k->id > 0 && k->id < PANE_KEY_OK && k->selected) any = true;
    if (any) TouchPaneKey(PANE_KEY_ALL);
    TouchPaneKey(PANE_KEY_ALL);
    TouchPaneKey(PANE_KEY_OK);
  }
  // The code of a region by its name.
  static uint32_t Code(const char* name) {
    const int32_t row = EffectRegs_RowOfName(name);
    EXPECT_GE(row, 0) << name;
    return row >= 0 ? EffectRegionTable[row].code : 0;
  }
  // The lines sent since the last call that begin with "put ".
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

}  // namespace effect_test
