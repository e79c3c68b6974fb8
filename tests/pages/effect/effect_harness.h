// Harness of the Effect register page tests: the register pages' fixture
// (tests/pages/register_harness.h) with the Effect region panes back to their first states, the
// Effect pages' state as the program starts, and effect register list values pushed by the server.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/effect/effect_regs.h"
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

// The Effect region kinds back to their first states: the first key current, every other chosen.
inline void ResetEffectRegionKinds() { ResetRegionKinds({5, 6, 26}); }

// The Effect pages' shared state as the program starts with it.
inline void ResetEffectState() {
  static const EffectPageState initial = EffectState;
  EffectState = initial;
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
