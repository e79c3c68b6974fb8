// The Global Effect Brick and Shadow pages: the Brick button offered by the reference channel at
// entry, its LOCAL echo and press; the shadow rows by the combine flags, the combined shadow's
// label, echo and press, the source buttons, and the single-channel and pair layouts.
#include <string>
#include <vector>

#include "tests/pages/effect/global_effect_harness.h"

namespace {

using namespace ge_test;

class GeBrickShadow : public GePageTest {
 protected:
  // The LOCAL posts since the last call.
  std::vector<std::string> LocalPosts() {
    std::vector<std::string> out = Starting(Handled(), "LOCAL@");
    Handled().clear();
    return out;
  }
};

TEST_F(GeBrickShadow, TheBrickButtonIsOfferedFromAReferenceChannelThatCanStartABrick) {
  struct Case {
    std::vector<int32_t> combined;
    int32_t reference;
    bool offered;
  };
  const Case cases[] = {
      {{2, 3}, 0x01, true},  {{2, 3}, 0x02, true},  {{2, 3}, 0x04, false}, {{3, 4}, 0x01, false},
      {{3, 4}, 0x02, true},  {{3, 4}, 0x04, false}, {{2, 3, 4}, 0x01, true}, {{2, 3}, 0x03, false},
  };
  for (const Case& c : cases) {
    Combine({2, 3, 4}, false);
    Combine(c.combined);
    SYS_DMEReference = c.reference;
    Enter(0x42120000);
    ASSERT_EQ(Shown(), 0x42120100u);
    EXPECT_EQ(BT_GetInhibit(17), c.offered ? BT_RELEASED : BT_GREYED) << c.combined.size() << " " << c.reference;
  }
  // The rule holds from entry: a later reference change neither rebuilds nor re-applies it.
  Combine({4}, false);
  Push("Info@DME@RefCH#01");
  Enter(0x42120000);
  EXPECT_EQ(BT_GetInhibit(17), BT_RELEASED);
  Push("Info@DME@RefCH#04");
  EXPECT_EQ(SYS_DMEReference, 0x04);
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(BT_GetInhibit(17), BT_RELEASED);
}

TEST_F(GeBrickShadow, TheLocalBrickButtonShowsAndStartsTheReferenceChannelsBrick) {
  Combine({6, 7});
  Push("Info@DME@RefCH#10");
  Enter(0x42220000);
  ASSERT_EQ(Shown(), 0x42220100u);
  EXPECT_EQ(BT_GetInhibit(17), BT_RELEASED);
  TouchButton(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch5-Ch8@Brick@Ch1 Brick#true"});
  LocalPosts();
  Push("Global Effect@Ch5-Ch8@Brick@Ch1 Brick#true");
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{"LOCAL@Global Effect@Ch5-Ch8@Brick@Brick#true"});
  EXPECT_EQ(BT_IsOn(17), 1);
  Push("Global Effect@Ch5-Ch8@Brick@Ch1 Brick#false");
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{"LOCAL@Global Effect@Ch5-Ch8@Brick@Brick#false"});

  // Ch1-Ch4, reference channel 2: the second channel's brick; the first channel's reports are not
  // the reference channel's.
  Combine({2, 3});
  SYS_DMEReference = 0x02;
  Enter(0x42120000);
  LocalPosts();
  Push("Global Effect@Ch1-Ch4@Brick@Ch1 Brick#true");
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{});
  Push("Global Effect@Ch1-Ch4@Brick@Ch2 Brick#true");
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{"LOCAL@Global Effect@Ch1-Ch4@Brick@Brick#true"});
  // The press only switches a brick on, also while it is on.
  TouchButton(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Brick@Ch2 Brick#true"});
  SYS_DMEReference = 0x01;
  Push("Global Effect@Ch1-Ch4@Brick@Ch2 Brick#false");
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{});
  EXPECT_EQ(BT_IsOn(17), 1);
}

TEST_F(GeBrickShadow, TheDescriptorsBrickButtonTogglesTheGroupsBrickAndTheOffLayoutGreysAll) {
  Combine({2, 3});
  SYS_DMEReference = 0x01;
  Enter(kBrickDescriptorPage);
  TouchButton(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Brick@Brick#true"});
  TouchButton(35);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Brick@Side H Front@Invert H#true"});
  const std::vector<int32_t> all = Join({{17}, Span(33, 38), Span(49, 54)});
  Combine({3}, false);
  Enter(0x42120000);
  ASSERT_EQ(Shown(), 0x42120200u);
  EXPECT_EQ(GreyedIds(), all);
  Enter(0x42220000);
  ASSERT_EQ(Shown(), 0x42220200u);
  EXPECT_EQ(GreyedIds(), all);
}

TEST_F(GeBrickShadow, TheShadowRowsAndTheCombinedShadowFollowTheCombineFlags) {
  struct Case {
    uint32_t request;
    std::vector<int32_t> combined;
    std::vector<int32_t> greyed;
    const char* label;  // button 20
  };
  const char* own14 = "Ch1+Ch2\nShadow";
  const char* own58 = "Ch5+Ch6\nShadow";
  const Case cases[] = {
      {0x42130000, {2, 3}, {49}, own14},
      {0x42130000, {3, 4}, {17}, "Ch2+Ch3\nShadow"},
      {0x42130000, {2}, {20, 33, 49}, own14},
      {0x42130000, {2, 4}, {20, 33}, own14},
      {0x42130000, {2, 3, 4}, {}, own14},
      {0x42230000, {6, 7}, {49}, own58},
      {0x42230000, {7, 8}, {17}, "Ch6+Ch7\nShadow"},
      {0x42230000, {}, {17, 20, 33, 49}, own58},
  };
  for (const Case& c : cases) {
    Combine({2, 3, 4, 6, 7, 8}, false);
    Combine(c.combined);
    Enter(c.request);
    EXPECT_EQ(GreyedIds(), c.greyed) << std::hex << c.request << " " << c.combined.size();
    EXPECT_EQ(LabelOf(20), c.label) << std::hex << c.request;
  }
  // Entering subscribes both combined shadows of the group, leaving removes them.
  Combine({2, 3});
  std::vector<std::string> sent = Enter(0x42130000);
  EXPECT_TRUE(Has(sent, "add Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow"));
  EXPECT_TRUE(Has(sent, "add Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow"));
  EXPECT_EQ(Starting(sent, "remove Global Effect@Ch1-Ch4@Shadow@Ch"), std::vector<std::string>{});
  sent = Enter(0x42230000);
  EXPECT_TRUE(Has(sent, "remove Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow"));
  EXPECT_TRUE(Has(sent, "remove Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow"));
  EXPECT_TRUE(Has(sent, "add Global Effect@Ch5-Ch8@Shadow@Ch5+Ch6 Shadow"));
  EXPECT_TRUE(Has(sent, "add Global Effect@Ch5-Ch8@Shadow@Ch6+Ch7 Shadow"));
}

TEST_F(GeBrickShadow, TheCombinedShadowIsEchoedAndToggledByAPressNotBySelecting) {
  const char* local = "LOCAL@Global Effect@Ch1-4 Shadow@Shadow Combine Proc";
  Combine({2, 3});
  Handled().clear();
  Enter(0x42130000);
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{std::string(local) + "#false"});
  EXPECT_EQ(BT_IsOn(20), 0);
  TouchButton(20);  // off: the touch presses it
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#true"});
  Push("Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#true");
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{std::string(local) + "#true"});
  EXPECT_EQ(GeShadowCombine[0], 1);
  EXPECT_EQ(BT_IsOn(20), 1);

  // Built again, the page shows the flag; the first touch on the lit button only selects it.
  Enter(0x42130000);
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{std::string(local) + "#true"});
  EXPECT_EQ(BT_IsOn(20), 1);
  TouchButton(20);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(BT_GetSelected(), 20);
  TouchButton(20);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#false"});

  // The other group's or the other pair's combined shadow is not this layout's.
  Push("Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow#false");
  EXPECT_EQ(LocalPosts(), std::vector<std::string>{});
  EXPECT_EQ(GeShadowCombine[0], 1);
}

TEST_F(GeBrickShadow, TheSourcesFollowTheirShadowOrTheCombinedShadowThatCoversThem) {
  Combine({2, 3});
  Enter(0x42130000);
  Push("Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow#false");
  EXPECT_EQ(WithState({18, 19}, BT_GREYED), (std::vector<int32_t>{18, 19}));
  Push("Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#true");
  EXPECT_EQ(WithState({18, 19}, BT_RELEASED), (std::vector<int32_t>{18, 19}));
  // Ch1 Shadow off while the combined shadow (20) is on: Video and Flat Color stay usable.
  Push("Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow#false");
  EXPECT_EQ(WithState({18, 19}, BT_RELEASED), (std::vector<int32_t>{18, 19}));
  // The combined shadow off while Ch1 Shadow (17) is off: greyed.
  Push("Global Effect@Ch1-Ch4@Shadow@Ch1+Ch2 Shadow#false");
  EXPECT_EQ(WithState({18, 19}, BT_GREYED), (std::vector<int32_t>{18, 19}));
  // The second row without a combined shadow over it follows its own shadow alone.
  Push("Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow#true");
  EXPECT_EQ(WithState({34, 35}, BT_RELEASED), (std::vector<int32_t>{34, 35}));
  Push("Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow#false");
  EXPECT_EQ(WithState({34, 35}, BT_GREYED), (std::vector<int32_t>{34, 35}));
  // The third row's sources are greyed by their own condition item.
  Push("Global Effect@Ch1-Ch4@Shadow@Ch3 Shadow#false");
  EXPECT_EQ(WithState({50, 51}, BT_GREYED), (std::vector<int32_t>{50, 51}));

  // Channels 2-3 combined (not 1-2): the combined shadow covers the second row.
  Combine({2}, false);
  Combine({4});
  Pass();
  Sent();
  Push({"Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow#false", "Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow#true"});
  EXPECT_EQ(WithState({34, 35}, BT_RELEASED), (std::vector<int32_t>{34, 35}));
  Push("Global Effect@Ch1-Ch4@Shadow@Ch2 Shadow#false");
  EXPECT_EQ(WithState({34, 35}, BT_RELEASED), (std::vector<int32_t>{34, 35}));
  TouchButton(20);  // selects the lit button
  TouchButton(20);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch4@Shadow@Ch2+Ch3 Shadow#false"});
}

TEST_F(GeBrickShadow, TheSingleChannelAndPairLayoutsFollowTheirFlagsAndShadows) {
  // Pairs Ch1-Ch2, Ch3-Ch4 (four channels, DME1 not 6): rebuilt on a pair flag.
  InstallUnits({{1}, {1}}, true, 0x01);
  Enter(0x42130000);
  ASSERT_EQ(Shown(), 0x42130200u);
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{17, 49}));
  Push("Global Effect@Ch1-Ch2@Combine@Ch2#true");
  EXPECT_EQ(RequestedPageId, 0x42130000u);
  Pass();
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{49});
  Push("Global Effect@Ch3-Ch4@Combine@Ch2#true");
  Pass();
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  Push("Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow#true");
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  Push("Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow#false");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{18, 19}));
  Push("Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow#false");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{18, 19, 50, 51}));

  // Pairs Ch5-Ch6, Ch7-Ch8: the second pair needs the fourth unit.
  Push({"Global Effect@Ch5-Ch6@Combine@Ch2#true", "Global Effect@Ch7-Ch8@Combine@Ch2#true"});
  for (int32_t units = 3; units <= 4; ++units) {
    InstallUnits(std::vector<Unit>(units, Unit{1}), true, 0x10);
    Enter(0x42230000);
    ASSERT_EQ(Shown(), 0x42230100u);
    EXPECT_EQ(GreyedIds(), units == 3 ? (std::vector<int32_t>{49, 50, 51}) : std::vector<int32_t>{}) << units;
  }
  Push("Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow#false");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{50, 51}));
  // The pair Ch5-Ch6 alone.
  Push("Global Effect@Ch5-Ch6@Combine@Ch2#false");
  Enter(kShadowCh5Page);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{17});
  Push("Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow#false");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{17, 18, 19}));

  // Channel 1 only (DME1 of setting 5): Ch1 Shadow follows channel 2's flag.
  InstallUnits({{5}}, false, 0x01);
  Enter(0x42130000);
  ASSERT_EQ(Shown(), 0x42130100u);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{17});
  Combine({2});
  Pass();
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  Push("Global Effect@Ch1-Ch4@Shadow@Ch1 Shadow#false");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{18, 19}));
}

}  // namespace
