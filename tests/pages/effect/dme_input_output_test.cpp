// The DME Input/Output and Enhanced Video Modify pages: the Process table of model setting and
// mode, Video/Key on the SDI interface and the switcher, Graphic by model bit, the Enhanced pages'
// model rules and the Graphic switch-off.
#include <algorithm>
#include <string>
#include <vector>

#include "components/knobs.h"
#include "tests/pages/effect/dme_harness.h"

namespace {

using namespace dme_test;

class DmeInputOutput : public DmePageTest {
 protected:
  // The list comes in by value, so the caller's copy keeps its order. The Process test passes both
  // sides of its comparison through here, which lets its table list ids in any order; the other
  // tests compare Greyed() directly and must list theirs in ascending order.
  static std::vector<int32_t> Sorted(std::vector<int32_t> ids) {
    std::sort(ids.begin(), ids.end());
    return ids;
  }
};

TEST_F(DmeInputOutput, ProcessGreysWhatTheUnitsSettingAndModeDoNotOffer) {
  const std::vector<int32_t> all = {17, 18, 19, 20, 33, 34, 35, 49, 50, 51, 52, 53, 54};
  // Shared by setting 2 in mode 3 and setting 6 in mode 6, and in the FourMe build by mode 5 of
  // both settings as well. Changing it moves all of those rows together.
  const std::vector<int32_t> mode3_of_2 = {17, 18, 19, 33, 34, 53};
  struct Case {
    int32_t setting, mode;
    std::vector<int32_t> greyed;
  };
  // The same mode means different things on different settings: mode 4 greys six buttons on
  // setting 5 but only 53 on setting 2. Combinations that offer nothing expect the full list, such
  // as setting 3 in mode 7, or setting 9. The build matters in two places: mode 5 of settings 2
  // and 6, and setting 7, which greys all the listed buttons in mode 1 unless the build is FourMe.
  const std::vector<Case> cases = {
      {0, 1, {}},
      {4, 3, {17, 18, 19, 33, 34, 49}},
      {5, 4, {17, 18, 20, 33, 35, 49}},
      {3, 7, all},
      {1, 1, {53}},
      {1, 4, {17, 18, 19, 20, 33, 34, 35, 49, 50, 53}},
      {1, 6, all},
      {2, 3, mode3_of_2},
      {2, 4, {53}},
      {2, 5, build::FourMe ? mode3_of_2 : std::vector<int32_t>{17, 18, 33, 53}},
      {2, 6, all},
      {6, 5, build::FourMe ? mode3_of_2 : std::vector<int32_t>{17, 18, 33, 53}},
      {6, 6, mode3_of_2},
      {7, 1, build::FourMe ? std::vector<int32_t>{} : all},
      {7, 4, build::FourMe ? std::vector<int32_t>{17, 18, 20, 33, 35, 49} : all},
      {7, 6, all},
      {9, 1, all},
  };
  for (const Case& c : cases) {
    InstallUnits({{c.setting, c.mode}}, false, 0x01);
    Enter(0x41630000);
    EXPECT_EQ(Sorted(Greyed()), Sorted(c.greyed)) << "setting " << c.setting << " mode " << c.mode;
  }
  // No active unit, or no reference channel: the buttons stay as they are.
  InstallUnits({}, false, 0x01);
  Enter(0x41630000);
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
  // Setting 1 in mode 6 greys the full list in the table above, so an empty result here can only
  // come from the missing reference.
  InstallUnits({{1, 6}}, false, 0x00);
  Enter(0x41630000);
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
}

TEST_F(DmeInputOutput, VideoKeyNeedsTheSdiInterfaceForShapedVideoAndASwitcherForSeparateSide) {
  struct Case {
    const char* what;
    int32_t setting;
    int32_t sdi;
    bool switcher;
    int32_t reference;
    std::vector<int32_t> greyed;
  };
  // Two independent rules show in the first four rows: 36, 37 and 38 are greyed while the SDI
  // value is 0, and 21 is greyed while there is no switcher. Model bits 1 and 16 override both.
  // Bit 16 keeps 36 to 38 greyed even with SDI and a switcher, and bit 1 leaves 21 alone even
  // without a switcher.
  const Case cases[] = {
      {"not on SDI, no switcher", 1, 0, false, 0x01, {21, 36, 37, 38}},
      {"on SDI, no switcher", 1, 1, false, 0x01, {21}},
      {"not on SDI, a switcher", 2, 0, true, 0x01, {36, 37, 38}},
      {"on SDI, a switcher", 6, 1, true, 0x01, {}},
      {"model bit 1", 0, 0, false, 0x01, {36, 37, 38, 51, 54}},
      {"model bit 16", 3, 1, true, 0x01, {36, 37, 38, 51, 54}},
      {"no reference", 1, 0, false, 0x00, {}},
  };
  for (const Case& c : cases) {
    InstallUnits({{c.setting}}, c.switcher, c.reference);
    GL_DmeSdiIF[0] = c.sdi;
    Enter(0x41620000);
    EXPECT_EQ(Greyed(), c.greyed) << c.what;
  }
}

TEST_F(DmeInputOutput, GraphicOffersTheFlexShadowAxisOnTheFullModelsOnly) {
  struct Case {
    int32_t setting;
    std::vector<int32_t> greyed;
  };
  const Case cases[] = {
      {3, {38}},  // bit 16
      {4, {}},    // bit 8: Monitor Out released, Flex Shadow Axis as the descriptor has it
      {6, {}},    // bit 64
      {2, {}},    // bit 4
      {1, {38}},  // bit 2
      {7, build::FourMe ? std::vector<int32_t>{} : std::vector<int32_t>{38}},
  };
  for (const Case& c : cases) {
    InstallUnits({{c.setting}}, false, 0x01);
    Enter(0x41640200);
    EXPECT_EQ(Greyed(), c.greyed) << c.setting;
    EXPECT_EQ(BT_GetInhibit(20), BT_RELEASED) << c.setting;
  }
  // No reference: Flex Shadow Axis goes too.
  InstallUnits({{6}}, false, 0x00);
  // Setting 6 left 38 available in the table, so the reference alone makes the difference. This is
  // the reverse of the Process and Video/Key pages, where no reference means nothing is greyed.
  Enter(0x41640200);
  EXPECT_EQ(Greyed(), std::vector<int32_t>{38});
  // Graphic switched off: the knob column goes.
  static const KnobRecord kSome[] = {{1, "Some", 2, 0, 100, "LOCAL", 0}, {0, nullptr, 0, 0, 0, nullptr, 0}};
  NB_Create(kSome, "Some");
  // The on value goes first to show that the column survives a report as such, and that only the
  // off value below empties it.
  Push("DME@Input/Output@Graphic@Graphic#true");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{"Some"});
  Push("DME@Input/Output@Graphic@Graphic#false");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
}

TEST_F(DmeInputOutput, TheEnhancedPagesGreyWhatTheModelLacks) {
  const std::vector<int32_t> sketch = Join({Span(17, 22), {33, 34, 35, 49, 50, 54}});
  const std::vector<int32_t> metal = Join({Span(17, 21), {54}});
  const std::vector<int32_t> glow = {17, 18, 19, 54};
  const std::vector<int32_t> none;
  struct Case {
    uint32_t page;
    int32_t setting;
    std::vector<int32_t> greyed;
  };
  // Settings 0 and 3 lose buttons on the first, second and fourth pages only outside the FourMe
  // build. Page 0x41730000 does not depend on the build: settings 0 and 4 grey 17, 18 and 33 there
  // either way.
  const Case cases[] = {
      {0x41710000, 0, build::FourMe ? none : sketch}, {0x41710000, 3, build::FourMe ? none : sketch},
      {0x41710000, 4, none},                          {0x41720000, 3, build::FourMe ? none : metal},
      {0x41720000, 1, none},                          {0x41740000, 0, build::FourMe ? none : glow},
      {0x41740000, 5, none},                          {0x41730000, 4, {17, 18, 33}},
      {0x41730000, 0, {17, 18, 33}},                  {0x41730000, 6, none},
  };
  for (const Case& c : cases) {
    InstallUnits({{c.setting}}, false, 0x01);
    Enter(c.page);
    EXPECT_EQ(Greyed(), c.greyed) << std::hex << c.page << " " << std::dec << c.setting;
  }
  // The Bkgd layouts only rebuild.
  for (uint32_t page : {0x41610100u, 0x41610200u}) {
    InstallUnits({{0}}, false, 0x01);
    Enter(page);
    EXPECT_EQ(Greyed(), none);
    Push("Info@DME@RefCH#10");
    // The request is for the common page, not the layout on screen: from 0x41610100 and 0x41610200
    // alike it is 0x41610000, so the layout is chosen afresh.
    EXPECT_EQ(RequestedPageId, 0x41610000u);
  }
}

}  // namespace
