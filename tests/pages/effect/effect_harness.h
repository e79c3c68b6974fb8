// Harness of the Effect register page tests: the register pages' fixture
// (tests/pages/register_harness.h) with the Effect region panes (also the DEV/PBUS pane and the
// DME group popups) back to their first states, every Effect family's state as the program starts,
// effect register list values pushed by the server.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/effect/effect_dev_pbus.h"
#include "pages/effect/effect_regs.h"
#include "pages/effect/master_timeline.h"
#include "pages/effect/user_dme_wipe.h"
#include "tests/pages/register_harness.h"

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

// The Effect region kinds back to their first states: the first key current (DEV1 on the
// DEV/PBUS pane), every other chosen. With the DME group kinds of the user DME wipe families.
inline void ResetEffectRegionKinds() {
  ResetRegionKinds({5, 6, 26, 8, 9, 10, 11, 12, 36, 37, 38, 43, 44, 45});
  const RegionTable* dev = Region_Table(DEV_PBUS_PANE_KIND);
  for (int32_t i = 0; i < dev->cols * dev->rows; ++i) dev->entries[i].state = dev->entries[i].id == 0x130 ? 2 : 1;
}

// The Effect pages' shared state and the other families' own as the program starts with them.
inline void ResetEffectState() {
  static const EffectPageState initial = EffectState;
  static const DevPbusPageState dev = DevPbusState;
  static const MasterTimelineState master = MasterTimelineShared;
  static const MasterTimelineEditState edit = MasterTimelineEdit;
  static const UserDmeWipeState dme_wipe = UserDmeWipeStates[0];
  EffectState = initial;
  DevPbusState = dev;
  MasterTimelineShared = master;
  MasterTimelineEdit = edit;
  for (MasterTimelineRegister& r : MasterTimelineTable) r = MasterTimelineRegister{};
  MasterTimelineKeys = MasterTimelineKeysDefault;
  MasterTimelineMp2Keys = MasterTimelineMp2KeysDefault;
  for (UserDmeWipeState& s : UserDmeWipeStates) s = dme_wipe;
}

class EffectPageTest : public RegisterPageTest {
 protected:
  void SetUp() override {
    ResetEffectState();
    RegisterPageTest::SetUp();
    ResetEffectRegionKinds();
  }

  // The code of a region by its name.
  static uint32_t Code(const char* name) {
    const int32_t row = EffectRegs_RowOfName(name);
    EXPECT_GE(row, 0) << name;
    return row >= 0 ? EffectRegionTable[row].code : 0;
  }
};

}  // namespace effect_test
