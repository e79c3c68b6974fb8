// The DME Edge pages: the Wipe Crop subscriptions, its pattern knob stepping over the missing
// patterns and the switch-off of its knob column, and the Flex Shadow rule of the channel half.
#include <string>
#include <vector>

#include "components/knobs.h"
#include "tests/pages/effect/dme_harness.h"

namespace {

using namespace dme_test;

constexpr uint32_t kWipeCrop = 0x41160000;
const std::string kPattern = "DME@Edge@Wipe Crop@Position/Size@Pattern";
const std::string kPatternSelect = "DME@Edge@Wipe Crop@Pattern Select@Pattern";

class DmeEdge : public DmePageTest {
 protected:
  // The pattern knob as the server reports it.
  void ReportPattern(int32_t v) { Push(kPattern + "#" + std::to_string(v)); }
  static double PatternKnob() {
    const KnobObject* k = KnobWithId(DME_PATTERN_KNOB);
    return k ? k->value : -1;
  }
};

TEST_F(DmeEdge, WipeCropSubscribesThePatternsOnlyWithAReferenceAndRemovesThemOnLeaving) {
  struct Case {
    const char* what;
    int32_t reference;
    int32_t setting;
    bool subscribes;
    bool greyed;
  };
  const Case cases[] = {
      {"full model", 0x01, 1, true, false},
      {"model bit 1", 0x01, 0, true, true},
      {"no reference", 0x00, 1, false, false},
  };
  for (const Case& c : cases) {
    SYS_DMEReference = c.reference;
    GL_DmeModel[0] = c.setting;
    const auto sent = Enter(kWipeCrop);
    EXPECT_EQ(Has(sent, "add " + kPattern), c.subscribes) << c.what;
    EXPECT_EQ(Has(sent, "add " + kPatternSelect), c.subscribes) << c.what;
    const std::vector<int32_t> all_but_switch = Join({{17, 19, 21, 22}, Span(33, 38), Span(49, 54)});
    EXPECT_EQ(Greyed(), c.greyed ? all_but_switch : std::vector<int32_t>{}) << c.what;
    const auto left = Enter(0x41130000);
    EXPECT_TRUE(Has(left, "remove " + kPattern)) << c.what;
    EXPECT_TRUE(Has(left, "remove " + kPatternSelect)) << c.what;
  }
}

TEST_F(DmeEdge, ThePatternKnobStepsOverTheMissingPatternsAndFollowsTheServer) {
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 1;
  Enter(kWipeCrop);
  TouchButton(33);  // Position/Size: the knobs with the pattern knob
  ASSERT_NE(KnobWithId(DME_PATTERN_KNOB), nullptr);
  ReportPattern(24);
  EXPECT_EQ(PatternLastValue, 24);
  EXPECT_EQ(PatternKnob(), 24);
  Sent();
  wheeldown(DME_PATTERN_KNOB - 1);  // one step up
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kPattern + "#304"});
  EXPECT_EQ(PatternKnob(), 25) << "the page does not move the knob";
  ReportPattern(304);
  EXPECT_EQ(PatternKnob(), 304);
  wheelup(DME_PATTERN_KNOB - 1);  // one step down
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kPattern + "#24"});

  // Numbers outside the gap go as they are, from either side of it.
  for (int32_t last : {24, 304}) {
    PatternLastValue = last;
    for (int32_t v : {1, 24, 304, 305, 999}) {
      TurnKnob(DME_PATTERN_KNOB, v);
      EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kPattern + "#" + std::to_string(v)})
          << last << " " << v;
    }
  }
  // Inside the gap from neither edge (a value the knob never jumped from) it goes as it is too;
  // only 304 itself steps down to 24, not a pattern above it.
  for (int32_t last : {100, 305}) {
    PatternLastValue = last;
    TurnKnob(DME_PATTERN_KNOB, 101);
    EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kPattern + "#101"}) << last;
  }
  PatternLastValue = 100;
  // Another knob is not the pattern knob; a report that is no number changes nothing.
  TurnKnob(3, 25);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{});
  Push(kPattern + "#many");
  EXPECT_EQ(PatternLastValue, 100);
}

TEST_F(DmeEdge, WipeCropSwitchedOffClearsTheKnobColumnWithOrWithoutASelection) {
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 1;
  Enter(kWipeCrop);
  TouchButton(33);
  ASSERT_EQ(BT_GetSelected(), 33);
  Push("DME@Edge@Wipe Crop@Wipe Crop#false");
  EXPECT_EQ(BT_GetSelected(), -1);
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
  // No button selected: the column goes all the same.
  Push("DME@Edge@Wipe Crop@Wipe Crop#true");
  static const KnobRecord kSome[] = {{1, "Some", 2, 0, 100, "LOCAL", 0}, {0, nullptr, 0, 0, 0, nullptr, 0}};
  NB_Create(kSome, "Some");
  ASSERT_EQ(BT_GetSelected(), -1);
  Push("DME@Edge@Wipe Crop@Wipe Crop#true");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{"Some"});
  Push("DME@Edge@Wipe Crop@Wipe Crop#false");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
}

TEST_F(DmeEdge, FlexShadowFollowsTheUnitOfTheReferenceHalf) {
  const std::vector<int32_t> whole = Join({Span(17, 22), Span(33, 38), {54}});
  struct Case {
    int32_t reference;
    int32_t dme1, dme2;
    std::vector<int32_t> greyed;
  };
  std::vector<Case> cases;
  if (!build::FourMe) {
    cases = {
        {0x01, 3, 1, whole},  // channels 1-4: DME1
        {0x10, 3, 1, {}},     // channels 5-8: DME2
        {0x10, 1, 5, whole},
        {0x20, 2, 6, {}},
        {0x00, 0, 0, {}},     // no reference: no rule
    };
  } else {
    cases = {
        {0x01, 6, 0, {18}},                                                 // bit 64
        {0x01, 7, 0, whole},                                                // bit 128
        {0x01, 4, 0, whole},  // bit 8 (49-51 too, which the page does not have)
        {0x01, 1, 0, {}},
    };
  }
  for (const Case& c : cases) {
    SYS_DMEReference = c.reference;
    GL_DmeModel[0] = c.dme1;
    GL_DmeModel[1] = c.dme2;
    Enter(0x41150000);
    // The page has no buttons 49-51: asking to grey them changes nothing.
    std::vector<int32_t> want;
    for (int32_t id : c.greyed)
      if (BT_GetInhibit(id) != -1) want.push_back(id);
    EXPECT_EQ(Greyed(), want) << std::hex << c.reference << " " << c.dme1 << "/" << c.dme2;
  }
}

// Key Border, Art Edge and Color Mix grey their buttons on a reference DME without the full set of
// functions, nothing without a reference, and follow a change of the reference at once.
TEST_F(DmeEdge, KeyBorderArtEdgeAndColorMixGreyTheirButtonsWithoutTheFullSet) {
  struct Page {
    uint32_t id;
    std::vector<int32_t> greyed;
  };
  const Page pages[] = {
      {0x41130000, {17, 18, 19}},
      {0x41140000, Join({Span(17, 22), Span(33, 38), Span(49, 51)})},
      {0x41170000, Join({{17, 18, 19, 21, 22}, Span(33, 38)})},
  };
  struct Unit {
    const char* what;
    int32_t reference;
    int32_t setting;
    bool greyed;
  };
  const Unit units[] = {{"full model", 0x01, 1, false}, {"model bit 1", 0x01, 0, true}, {"no reference", 0x00, 0, false}};
  for (const Unit& u : units) {
    for (const Page& p : pages) {
      SCOPED_TRACE(testing::Message() << u.what << " " << std::hex << p.id);
      SYS_DMEReference = u.reference;
      GL_DmeModel[0] = u.setting;
      Enter(p.id);
      std::vector<int32_t> want;
      if (u.greyed)
        for (int32_t id : p.greyed)
          if (BT_GetInhibit(id) != -1) want.push_back(id);
      EXPECT_EQ(Greyed(), want);
    }
  }
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 1;
  Enter(0x41170000);
  ASSERT_EQ(Greyed(), std::vector<int32_t>{});
  GL_DmeModel[0] = 0;
  DispatchMessage(LMSG_DMEREFCHANGE, 1, 0, 0, 0);
  Settle();
  EXPECT_EQ(RequestedPageId, 0x41170000u);
  Show(RequestedPageId);
  RequestedPageId = 0;
  EXPECT_EQ(Greyed(), pages[2].greyed);
}

}  // namespace
