// The Global Effect 3D Mode and Combine Gp Select pages: the four parallax and disparity values in
// the list, cut to their cell; the combine groups the server offers and sets, with the unit checks
// of the six-group and pair pages and the Set and Reset commands of a touch.
#include <string>
#include <vector>

#include "components/list.h"
#include "tests/pages/effect/global_effect_harness.h"

namespace {

using namespace ge_test;

class Ge3DCombineGp : public GePageTest {
 protected:
  // The list cell's text, "" when empty.
  static std::string Cell(int32_t column, int32_t row) {
    const char* text = List_GetCell(1, column, row);
    return text ? text : "";
  }
  // The lit buttons among ids.
  static std::vector<int32_t> Lit(std::initializer_list<int32_t> ids) {
    std::vector<int32_t> out;
    for (int32_t id : ids)
      if (BT_IsOn(id)) out.push_back(id);
    return out;
  }
};

TEST_F(Ge3DCombineGp, The3DModePageListsTheParallaxAndDisparityOfItsTwoChannels) {
  InstallUnits({{1}}, false, 0x01);
  const std::string head = "Global Effect@Ch1-Ch4@3D Mode@";
  std::vector<std::string> sent = Enter(0x42160000);
  EXPECT_EQ(Starting(sent, "add " + head),
            (std::vector<std::string>{"add " + head + "Parallax@1ch Parallax", "add " + head + "Parallax@2ch Parallax",
                                      "add " + head + "Disparity@1ch Disparity",
                                      "add " + head + "Disparity@2ch Disparity"}));
  EXPECT_EQ(Cell(0, 0), "Parallax");
  EXPECT_EQ(Cell(0, 1), "Disparity");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{49, 50}));  // not in 3D mode

  const std::string long_value(40, '7');
  Push({head + "Parallax@1ch Parallax#-12", head + "Disparity@2ch Disparity#" + long_value});
  EXPECT_EQ(Cell(1, 0), "-12");
  EXPECT_EQ(Cell(2, 1), long_value.substr(0, GE_3D_VALUE_CHARS));
  // Channels of the other group are not this page's.
  Push({"Global Effect@Ch5-Ch8@3D Mode@Parallax@5ch Parallax#9", head + "Parallax@5ch Parallax#9"});
  EXPECT_EQ(Cell(1, 0), "-12");
  EXPECT_EQ(Cell(2, 0), "");

  sent = Enter(0x42260000);
  EXPECT_EQ(Starting(sent, "remove " + head),
            (std::vector<std::string>{"remove " + head + "Parallax@1ch Parallax",
                                      "remove " + head + "Parallax@2ch Parallax",
                                      "remove " + head + "Disparity@1ch Disparity",
                                      "remove " + head + "Disparity@2ch Disparity"}));
  EXPECT_EQ(Starting(sent, "add Global Effect@Ch5-Ch8@3D Mode@").size(), 4u);
  Push("Global Effect@Ch5-Ch8@3D Mode@Parallax@6ch Parallax#3");
  EXPECT_EQ(Cell(2, 0), "3");
  EXPECT_EQ(Cell(1, 0), "");
}

TEST_F(Ge3DCombineGp, In3DModeTheKnobButtonsOfferTheChannelsKnobs) {
  InstallUnits({{1}}, false, 0x01);
  ThreeDMode = 1;
  Enter(0x42160000);
  ASSERT_EQ(Shown(), 0x42160200u);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  TouchButton(49);
  EXPECT_EQ(BT_GetSelected(), 49);
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"1ch Parallax", "2ch Parallax"}));
  Enter(0x42260000);
  TouchButton(50);
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"5ch Disparity", "6ch Disparity"}));
}

TEST_F(Ge3DCombineGp, SixGroupsAreOfferedByAvailableAndLitBySet) {
  const std::string head = "Global Effect@Ch1-Ch4@Combine Gp Select@";
  InstallUnits({{2}, {2}}, true, 0x01);
  SdiIf(0, true);
  std::vector<std::string> sent = Enter(0x42170000);
  EXPECT_EQ(Containing(sent, "Combine Gp Select"),
            (std::vector<std::string>{"add " + head + "Available", "add " + head + "Set"}));
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  Push(head + "Available#5");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{18, 20, 21, 22}));
  // Only bits 0-5 count; a value that is no mask changes nothing.
  Push(head + "Available#66");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{17, 19, 20, 21, 22}));
  Push({head + "Available#x", head + "Available#-1"});
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{17, 19, 20, 21, 22}));
  Push(head + "Available#63");
  Push(head + "Set#8");
  EXPECT_EQ(Lit({17, 18, 19, 20, 21, 22}), std::vector<int32_t>{20});
  EXPECT_EQ(LabelOf(20), "Ch1+Ch2\n+Ch3");
  TouchButton(20);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put " + head + "Reset#8"});
  TouchButton(22);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put " + head + "Set#32"});
  // In 3D mode only the first group counts.
  ThreeDMode = 1;
  Push(head + "Available#5");
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{18, 19, 20, 21, 22}));
  sent = Enter(kCombineGp3DPage);
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{18, 19, 20, 21, 22}));
  EXPECT_EQ(Containing(sent, "remove " + head).size(), 2u);
  ThreeDMode = 0;

  // The Ch5-Ch8 group, served by DME2.
  SdiIf(1, true);
  sent = Enter(0x42270000);
  EXPECT_EQ(Containing(sent, "add Global Effect@Ch5-Ch8@Combine Gp Select@").size(), 2u);
  EXPECT_EQ(LabelOf(17), "Ch5+Ch6");
  TouchButton(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch5-Ch8@Combine Gp Select@Set#1"});
}

TEST_F(Ge3DCombineGp, WithoutAnSdiUnitOfTheGroupModelsNoGroupIsOffered) {
  struct Case {
    int32_t setting;
    bool sdi;
    bool offered;
  };
  const Case cases[] = {{2, true, true}, {4, true, true}, {6, true, true}, {3, true, false},
                        {1, true, false}, {0, true, false}, {2, false, false}};
  for (const Case& c : cases) {
    InstallUnits({{c.setting}, {2}}, true, 0x01);
    SdiIf(0, c.sdi);
    const std::vector<std::string> sent = Enter(0x42170000);
    EXPECT_EQ(GreyedIds(), c.offered ? std::vector<int32_t>{} : Span(17, 22)) << c.setting << c.sdi;
    EXPECT_EQ(Containing(sent, "add Global Effect@Ch1-Ch4@Combine Gp Select@").size(), c.offered ? 2u : 0u)
        << c.setting << c.sdi;
    // Leaving removes only what was added.
    const std::vector<std::string> left = Enter(0x42130000);
    EXPECT_EQ(Containing(left, "remove Global Effect@Ch1-Ch4@Combine Gp Select@").size(), c.offered ? 2u : 0u)
        << c.setting << c.sdi;
  }
  // A title whose second part names no group offers none and subscribes nothing.
  InstallUnits({{2}, {2}}, true, 0x01);
  SdiIf(0, true);
  std::vector<std::string> sent = Enter(kCombineGpOddTitlePage);
  EXPECT_EQ(GreyedIds(), Span(17, 22));
  EXPECT_EQ(Containing(sent, "Combine Gp Select"), std::vector<std::string>{});
  sent = Enter(0x42130000);
  EXPECT_EQ(Containing(sent, "Combine Gp Select"), std::vector<std::string>{});
}

TEST_F(Ge3DCombineGp, ThePairPageOffersAGroupPerPairUnitOnTheGroupsSdiFlag) {
  // Function 129 on the first unit: the pair layout.
  InstallUnits({{2}, {2}, {2}, {2}}, true, 0x01);
  SYS_ProcessorStatus[3] = 1;
  Settings({2, 2, 2, 2});
  SdiIf(0, true);
  std::vector<std::string> sent = Enter(0x42170000);
  ASSERT_EQ(Shown(), 0x42170100u);
  EXPECT_EQ(Containing(sent, "Combine Gp Select"),
            (std::vector<std::string>{"add Global Effect@Ch1-Ch2@Combine Gp Select@Available",
                                      "add Global Effect@Ch1-Ch2@Combine Gp Select@Set",
                                      "add Global Effect@Ch3-Ch4@Combine Gp Select@Available",
                                      "add Global Effect@Ch3-Ch4@Combine Gp Select@Set"}));
  Handled().clear();
  Push("Global Effect@Ch3-Ch4@Combine Gp Select@Set#0");
  EXPECT_EQ(Starting(Handled(), "LOCAL@"), std::vector<std::string>{"LOCAL@Combine Gp Select@Ch34#false"});
  TouchButton(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch2@Combine Gp Select@Set#1"});
  Push("Global Effect@Ch1-Ch2@Combine Gp Select@Available#0");
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{17});
  Push({"Global Effect@Ch1-Ch2@Combine Gp Select@Available#1", "Global Effect@Ch1-Ch2@Combine Gp Select@Set#3"});
  EXPECT_EQ(Lit({17, 18}), std::vector<int32_t>{17});
  TouchButton(17);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch1-Ch2@Combine Gp Select@Reset#1"});

  // The copy row decides: DME2 of setting 3 there leaves the Ch3-Ch4 pair out.
  DmeModelValueCopy[1] = 3;
  sent = Enter(0x42170000);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{18});
  EXPECT_EQ(Containing(sent, "add Global Effect@Ch3-Ch4@").size(), 0u);
  // Leaving a subscribed page removes the items of both pairs.
  sent = Enter(0x42130000);
  EXPECT_EQ(Containing(sent, "Combine Gp Select@").size(), 4u);

  // Ch5-Ch8: DME3 and DME4, both on the second unit's SDI flag.
  SdiIf(0, false);
  SdiIf(1, true);
  sent = Enter(0x42270000);
  ASSERT_EQ(Shown(), 0x42270100u);
  EXPECT_EQ(GreyedIds(), std::vector<int32_t>{});
  EXPECT_EQ(Containing(sent, "add Global Effect@Ch5-Ch6@Combine Gp Select@").size(), 2u);
  EXPECT_EQ(Containing(sent, "add Global Effect@Ch7-Ch8@Combine Gp Select@").size(), 2u);
  EXPECT_EQ(LabelOf(18), "Ch7+Ch8");
  TouchButton(18);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Global Effect@Ch7-Ch8@Combine Gp Select@Set#1"});
  SdiIf(1, false);
  Enter(0x42270000);
  EXPECT_EQ(GreyedIds(), (std::vector<int32_t>{17, 18}));
}

}  // namespace
