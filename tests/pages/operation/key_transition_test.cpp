// The Key Transition pages: the layout the bank's key transition setting picks, DME Wipe Adjust
// following the ON and OFF transition types, and the models and keys that leave it alone.
#include "pages/operation/key_transition.h"

#include <gtest/gtest.h>

#include <string>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "tests/pages/operation/me_page_harness.h"

namespace {

using namespace me_test;

class KeyTransitionPages : public MePageTest {
 protected:
  // Builds the Transition page of a key with the bank's key transition setting.
  uint32_t ShowTransition(uint32_t page, const char* setting) {
    Push(std::string("Engineering Setup@Switcher@Transition@Key Transition@M/E-1#") + setting);
    EXPECT_EQ(Show(page), page);
    return ShownRecord();
  }
};

constexpr const char* kOn = "M/E-1@Key1@Transition@ON Transition Type#";
constexpr const char* kOff = "M/E-1@Key1@Transition@OFF Transition Type#";

TEST_F(KeyTransitionPages, OnOffLayoutReleasesDmeWipeAdjustWhileEitherTypeIsADmeWipe) {
  Model(8);
  ASSERT_EQ(ShowTransition(0x11160000, "Normal"), 0x11160200u);
  Push({std::string(kOn) + "Mix", std::string(kOff) + "DME Wipe"});
  EXPECT_EQ(BT_GetInhibit(22), BT_RELEASED);
  Push(std::string(kOff) + "Cut");
  EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
  Push(std::string(kOn) + "DME Wipe");
  EXPECT_EQ(BT_GetInhibit(22), BT_RELEASED);
  // A parameter of a type is no type.
  Push("M/E-1@Key1@Transition@ON Transition Type@Mix@Transition Rate#30");
  EXPECT_EQ(BT_GetInhibit(22), BT_RELEASED);
  // Entering again forgets the types.
  Show(0x11160000);
  ASSERT_EQ(ShownRecord(), 0x11160200u);
  Push(std::string(kOff) + "Cut");
  EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
}

TEST_F(KeyTransitionPages, OnLayoutReadsTheOnTypeOnly) {
  Model(8);
  ASSERT_EQ(ShowTransition(0x11160000, "Same"), 0x11160100u);
  Push(std::string(kOn) + "Wipe");
  EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
  Push(std::string(kOff) + "DME Wipe");
  EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
  Push(std::string(kOn) + "DME Wipe");
  EXPECT_EQ(BT_GetInhibit(22), BT_RELEASED);
}

TEST_F(KeyTransitionPages, LargeModelsAndTheCompactModelsFirstKeysLeaveTheButtonAlone) {
  for (int32_t model : {64, 128, 512, kSplit, kCompact}) {
    SCOPED_TRACE(model);
    Model(model);
    ASSERT_EQ(ShowTransition(0x11160000, "Normal"), 0x11160200u);
    Push({std::string(kOn) + "Mix", std::string(kOff) + "Cut"});
    EXPECT_EQ(BT_GetInhibit(22), BT_RELEASED);
  }
}

TEST_F(KeyTransitionPages, CompactModelHidesEdgeBlinkOfTheThirdAndFourthKeys) {
  struct Case {
    const char* setting;
    uint32_t page;
    int32_t key_blink;
    bool hidden;
  } cases[] = {
      {"Normal", 0x11360000, 49, true}, {"Same", 0x11360000, 33, true},  {"Normal", 0x11460000, 49, true},
      {"Normal", 0x11160000, 49, false}, {"Same", 0x11260000, 33, false},
  };
  Model(kCompact);
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.page) + c.setting);
    const uint32_t shown = ShowTransition(c.page, c.setting);
    ASSERT_EQ(shown & 0xFFFFF0FF, c.page);
    EXPECT_EQ(BT_GetInhibit(c.key_blink + 1), c.hidden ? BT_HIDDEN : BT_RELEASED);
    EXPECT_EQ(CaptionOf(c.key_blink), c.hidden ? "" : "Blink");
  }
  if constexpr (!build::FourMe) {
    // The compact model's third key follows its types again.
    Show(0x11360000);
    Push({"M/E-1@Key3@Transition@ON Transition Type#Mix", "M/E-1@Key3@Transition@OFF Transition Type#Cut"});
    EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
  }
}

}  // namespace
