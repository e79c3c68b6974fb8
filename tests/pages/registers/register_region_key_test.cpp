// The region keys of the effect and snapshot register pages as their page records give them: the
// tab look without the debug mark and a key that no value of its own item redraws, or the generic
// key where a page keeps one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphics.h"
#include "core/paths.h"
#include "core/settings.h"
#include "kit/draw.h"
#include "tests/pages/effect/effect_harness.h"

namespace {

using namespace effect_test;

class RegisterRegionKeys : public EffectPageTest {
 protected:
  void SetUp() override {
    EffectPageTest::SetUp();
    ResetRegionKinds({14, 15, 27});          // the Snapshot panes
    ResetRegionKinds({17, 18, 19, 30, 31});  // the Wipe, DME and Key Snapshot panes
  }
  void TearDown() override {
    GL_DebugMode = 0;
    EffectPageTest::TearDown();
  }
};

TEST_F(RegisterRegionKeys, RegionKeysDrawAsTabsAndIgnoreTheirItemValues) {
  constexpr RgbColor kDebugMark = 0xFFC800;
  constexpr RgbColor kMarker = 0x123456;
  struct Case {
    uint32_t page;
    std::vector<int32_t> keys;
    bool tab;  // false: the page keeps a generic key
  };
  const Case cases[] = {
      {0x62210000, {1}, true},     // Effect 1-99 Attribute
      {0x62220000, {1}, true},     // Effect 1-99 Lock
      {0x62230000, {1, 2}, true},  // Effect 1-99 Copy/Merge
      {0x62370000, {1}, true},     // User DME Wipe 101-199 Rename
      {0x62450000, {1, 2}, true},  // User DME Wipe 201-299 Swap
      {0x62660000, {1}, true},     // DEV/PBUS Delete
      {0x62640000, {1, 2}, true},  // DEV/PBUS Move
      {0x63210000, {1}, true},     // Snapshot Attribute
      {0x63220000, {1}, true},     // Snapshot Lock
      {0x63250000, {1, 2}, true},  // Snapshot Swap
      {0x63360000, {1}, true},     // Wipe Snapshot Delete
      {0x63330000, {1, 2}, true},  // Wipe Snapshot Copy
      {0x63470000, {1}, true},     // DME Snapshot Rename
      {0x63440000, {1, 2}, true},  // DME Snapshot Move
      {0x63560000, {1}, true},     // Key Snapshot Delete
      {0x63550000, {1, 2}, true},  // Key Snapshot Swap
      {0x63320000, {1}, false},    // Wipe Snapshot Lock
      {0x63420000, {1}, false},    // DME Snapshot Lock
      {0x63520000, {1}, false},    // Key Snapshot Lock
      {0x63510000, {1}, false},    // Key Snapshot Attribute
  };
  for (const Case& c : cases) {
    GL_DebugMode = 1;  // the generic look marks a key that never got a value
    Open(c.page);
    for (int32_t id : c.keys) {
      SCOPED_TRACE(testing::Message() << std::hex << c.page << " key " << id);
      const Button* key = ButtonOf(id);
      ASSERT_NE(key, nullptr);
      const int32_t x0 = key->x0, y0 = key->y0;
      EXPECT_TRUE(ShowsImage(x0, y0, IMG_TAB_p0));
      EXPECT_EQ(CountColour(x0 + 70, y0 + 35, x0 + 84, y0 + 55, kDebugMark) > 0, !c.tab);

      // A value of the key's own item: a tab key is not drawn again.
      Fill_Rect(x0 + 60, y0 + 4, x0 + 62, y0 + 6, kMarker);
      Local_Post((std::string(key->item[0].path) + "#Test").c_str());
      Tick();
      EXPECT_EQ(Probe(x0 + 61, y0 + 5) == kMarker, c.tab);
    }
  }
}

}  // namespace
