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
  } else {
    // swmenu4's one compact model is its large one: the third key leaves the button alone; system
    // type 256 is no compact model there, so its third key keeps Edge Blink and follows its types.
    Show(0x11360000);
    Push({"M/E-1@Key3@Transition@OFF Transition Type#Cut", "M/E-1@Key3@Transition@ON Transition Type#Mix"});
    EXPECT_EQ(BT_GetInhibit(22), BT_RELEASED);
    Model(256);
    ASSERT_EQ(ShowTransition(0x11360000, "Normal") & 0xFFFFF0FF, 0x11360000u);
    EXPECT_EQ(BT_GetInhibit(50), BT_RELEASED);
    EXPECT_EQ(CaptionOf(49), "Blink");
    Push({"M/E-1@Key3@Transition@ON Transition Type#Mix", "M/E-1@Key3@Transition@OFF Transition Type#Cut"});
    EXPECT_EQ(BT_GetInhibit(22), BT_GREYED);
  }
}

// Every button of both layouts, touched once on M/E-2 Key3: the type it puts with its rate knobs,
// the adjust pages it opens, and the blinks with theirs.
TEST_F(KeyTransitionPages, EveryButtonSendsItsItemAndBringsItsKnobs) {
  constexpr uint32_t kInt = 16;
  const std::string p = "M/E-2@Key3@Transition@";
  const auto types = [&](int32_t first, const std::string& side) {
    const std::string t = p + side + " Transition Type";
    return std::vector<ButtonWant>{
        {first, Put(t, "Mix"), 0, {{"Transition Rate", t + "@Mix@Transition Rate", 0, 999, kInt}}},
        {first + 1, Put(t, "Wipe"), 0,
         {{"Transition Rate", t + "@Wipe@Transition Rate", 0, 999, kInt},
          {"Pattern", t + "@Wipe@Pattern", 1, 24, kInt, 5}}},
        {first + 2, Put(t, "DME Wipe"), 0, {{"Transition Rate", t + "@DME Wipe@Transition Rate", 0, 999, kInt}}},
        {first + 3, Put(t, "Cut"), 0, {}, true},
    };
  };
  const auto blinks = [&](int32_t first) {
    return std::vector<ButtonWant>{
        {first, Put(p + "Blink", "Key Blink"), 0, {{"Blink Rate", "", 1, 100, kInt}, {"Duty", "", 0, 100}}},
        {first + 1, Put(p + "Blink", "Edge Blink"), 0, {{"Blink Rate", "", 1, 100, kInt}, {"Duty", "", 0, 100}}},
    };
  };
  const std::vector<ButtonWant> adjust = {{21, "", 0x12360001, {}}, {22, "", 0x12360003, {}}};
  const auto join = [](std::vector<ButtonWant> a, const std::vector<ButtonWant>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  };
  struct Layout {
    const char* setting;
    uint32_t record;
    std::vector<ButtonWant> rows;
  } layouts[] = {
      {"Same", 0x12360100, join(join(types(17, "ON"), adjust), blinks(33))},
      {"Independ", 0x12360200, join(join(join(types(17, "ON"), adjust), types(33, "OFF")), blinks(49))},
  };
  for (const Layout& l : layouts) {
    SCOPED_TRACE(l.setting);
    Push(std::string("Engineering Setup@Switcher@Transition@Key Transition@M/E-2#") + l.setting);
    ASSERT_EQ(Show(0x12360000), 0x12360000u);
    ASSERT_EQ(ShownRecord(), l.record);
    ExpectButtons(l.rows);
  }
}

}  // namespace
