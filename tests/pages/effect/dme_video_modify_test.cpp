// The DME Video Modify and Freeze pages: the Mask list and pattern knob, the separate-modes
// Defocus/Blur switches and their knob tables, the Mask button of the plain pages and the Freeze
// timing rules.
#include <string>
#include <vector>

#include "components/knobs.h"
#include "tests/pages/effect/dme_harness.h"
#include "tests/support/screen.h"

namespace {

using namespace dme_test;

constexpr uint32_t kMask = 0x41270000;
constexpr uint32_t kModes = 0x41210200;
const std::string kMaskPattern = "DME@Video Modify@Mask@Position/Size@Pattern";
const std::string kDefocus = "DME@Video Modify@Defocus/Blur@Defocus";
const std::string kBlur = "DME@Video Modify@Defocus/Blur@Blur";

class DmeVideoModify : public DmePageTest {
 protected:
  // Whether a row of the Mask list (header at y 76, rows 22 pixels tall) shows the colours of
  // attribute 1 (grey text, or the grey mark) or of attribute 0 (white text, or the blue mark).
  static bool RowShows(int32_t row, RgbColor text, RgbColor mark) {
    const int32_t y0 = 76 + 22 * (row + 1);
    return CountColour(100, y0, 690, y0 + 21, text) + CountColour(100, y0, 690, y0 + 21, mark) > 0;
  }
  static bool RowGrey(int32_t row) { return RowShows(row, 0x787878, 0x8C8C8C); }
  static bool RowWhite(int32_t row) { return RowShows(row, 0xFFFFFF, 0x00C8F0); }
  std::string Title() const { return NB_GetTitle() ? NB_GetTitle() : ""; }
};

TEST_F(DmeVideoModify, MaskListsItsGroupsAndGreysThemOnTheBasicModels) {
  struct Case {
    int32_t setting;
    bool basic;
  };
  for (const Case& c : {Case{1, false}, Case{0, true}, Case{3, true}, Case{4, false}}) {
    SYS_DMEReference = 0x01;
    GL_DmeModel[0] = c.setting;
    const auto sent = Enter(kMask);
    Tick(10);
    EXPECT_EQ(CellOf(1, 0, 0), "Effect Gp1");
    EXPECT_EQ(CellOf(1, 1, 0), "Posterization, Solarization, Nega, Sepia, Mono, Contrast, Mosaic, Sketch, Metal");
    EXPECT_EQ(CellOf(1, 0, 1), "Effect Gp2");
    EXPECT_EQ(CellOf(1, 1, 1), "Defocus, Blur, Glow");
    for (int32_t row = 0; row < 2; ++row) {
      EXPECT_EQ(RowWhite(row), !c.basic) << c.setting << " row " << row;
      EXPECT_EQ(RowGrey(row), c.basic) << c.setting << " row " << row;
    }
    EXPECT_EQ(Greyed(), c.basic ? Join({{33, 34}, Span(49, 53)}) : std::vector<int32_t>{}) << c.setting;
    EXPECT_TRUE(Has(sent, "add " + kMaskPattern));
    EXPECT_TRUE(Has(Enter(0x41240000), "remove " + kMaskPattern));
  }
  // Without a reference the rows are there and nothing is subscribed.
  SYS_DMEReference = 0;
  const auto sent = Enter(kMask);
  EXPECT_EQ(CellOf(1, 0, 1), "Effect Gp2");
  EXPECT_FALSE(Has(sent, "add " + kMaskPattern));
}

TEST_F(DmeVideoModify, TheMaskPatternKnobRestsOnlyOnTheValidPatterns) {
  SYS_DMEReference = 0x01;
  GL_DmeModel[0] = 1;
  Enter(kMask);
  TouchButton(49);  // Position/Size: the knobs with the pattern knob
  ASSERT_NE(KnobWithId(DME_PATTERN_KNOB), nullptr);
  Push(kMaskPattern + "#21");
  Sent();
  // Up from 21, from 24; down from 304, from 24: the server's answer comes between the turns.
  struct Step {
    bool up;
    int32_t sent;
  };
  for (const Step& s : {Step{true, 24}, Step{true, 304}, Step{false, 24}, Step{false, 21}}) {
    if (s.up) wheeldown(DME_PATTERN_KNOB - 1);
    else wheelup(DME_PATTERN_KNOB - 1);
    EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kMaskPattern + "#" + std::to_string(s.sent)});
    EXPECT_EQ(KnobWithId(DME_PATTERN_KNOB)->value, s.sent) << "the knob shows the pattern at once";
    Push(kMaskPattern + "#" + std::to_string(s.sent));
  }
  // A value below 21 goes as 21; the valid ones as they are.
  for (int32_t v : {20, 1, 0}) {
    TurnKnob(DME_PATTERN_KNOB, v);
    EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kMaskPattern + "#21"}) << v;
  }
  for (int32_t v : {21, 24, 304, 400}) {
    TurnKnob(DME_PATTERN_KNOB, v);
    EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kMaskPattern + "#" + std::to_string(v)}) << v;
  }
  // 22 and 23 from between the edges go as they are; so does the gap 25-303 from above 304, as
  // only 304 itself steps down to 24.
  PatternLastValue = 22;
  TurnKnob(DME_PATTERN_KNOB, 23);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kMaskPattern + "#23"});
  PatternLastValue = 305;
  TurnKnob(DME_PATTERN_KNOB, 100);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kMaskPattern + "#100"});
}

TEST_F(DmeVideoModify, OneTouchSwitchesDefocusOnAndShowsItsKnobsTheNextSwitchesItOff) {
  const auto sent = Enter(kModes);
  EXPECT_TRUE(Has(sent, "add DME@Video Modify@Defocus/Blur@Defocus Mode"));
  EXPECT_TRUE(Has(sent, "add DME@Video Modify@Defocus/Blur@Blur Mode"));
  Push({kDefocus + "#false", kBlur + "#false"});
  EXPECT_EQ(BT_IsOn(17), 0);
  TouchButton(17);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kDefocus + "#true"});
  EXPECT_EQ(Title(), "Defocus");
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"V/K H", "V/K V", "V/K All", "Video All", "Key All", "Video H",
                                                    "Video V", "Key H", "Key V"}));
  // The server's value lights the page's own button.
  Push(kDefocus + "#true");
  EXPECT_EQ(BT_IsOn(17), 1);
  TouchButton(17);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kDefocus + "#false"});
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
  Push(kDefocus + "#false");
  EXPECT_EQ(BT_IsOn(17), 0);
  // Leaving removes both modes.
  const auto left = Enter(0x41230000);
  EXPECT_TRUE(Has(left, "remove DME@Video Modify@Defocus/Blur@Defocus Mode"));
  EXPECT_TRUE(Has(left, "remove DME@Video Modify@Defocus/Blur@Blur Mode"));
}

TEST_F(DmeVideoModify, ATouchOnTheOtherEffectMovesTheKnobsAndModeReportsFollowTheShownTable) {
  Enter(kModes);
  Push({kDefocus + "#true", kBlur + "#false"});
  TouchButton(33);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kBlur + "#true"});
  EXPECT_EQ(Title(), "Blur");
  Push(kBlur + "#true");
  // Defocus is on, Blur's table is shown: the touch sends nothing and shows Defocus's table.
  TouchButton(17);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{});
  EXPECT_EQ(Title(), "Defocus");
  ASSERT_EQ(KnobLabels().size(), 9u);
  // The Key mode replaces the shown Defocus table by its three knobs.
  Push("DME@Video Modify@Defocus/Blur@Defocus Mode#Key");
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"H", "V", "All"}));
  EXPECT_STREQ(KnobWithId(1)->path, "DME@Video Modify@Defocus/Blur@Defocus@Key H");
  // While Blur's table is shown a Defocus mode changes nothing; a Blur mode does.
  TouchButton(33);
  EXPECT_EQ(Title(), "Blur");
  Push("DME@Video Modify@Defocus/Blur@Defocus Mode#Video");
  EXPECT_EQ(Title(), "Blur");
  EXPECT_EQ(KnobLabels().size(), 9u);
  Push("DME@Video Modify@Defocus/Blur@Blur Mode#Video");
  EXPECT_EQ(KnobLabels(), (std::vector<std::string>{"H", "V", "All"}));
  EXPECT_STREQ(KnobWithId(3)->path, "DME@Video Modify@Defocus/Blur@Blur@Video All");
  // An unknown mode keeps the mode.
  Push("DME@Video Modify@Defocus/Blur@Blur Mode#Sideways");
  EXPECT_STREQ(KnobWithId(3)->path, "DME@Video Modify@Defocus/Blur@Blur@Video All");
  // Switched off, Blur's table is still the one shown: a Blur mode report shows its knobs again,
  // a Defocus one does not.
  TouchButton(33);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + kBlur + "#false"});
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
  Push("DME@Video Modify@Defocus/Blur@Defocus Mode#Video/Key");
  EXPECT_EQ(KnobLabels(), std::vector<std::string>{});
  Push("DME@Video Modify@Defocus/Blur@Blur Mode#Key");
  EXPECT_EQ(Title(), "Blur");
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, "DME@Video Modify@Defocus/Blur@Blur@Key H");
}

TEST_F(DmeVideoModify, ThePlainPagesGreyTheirMaskButtonOnTheBasicModels) {
  for (uint32_t page : {0x41210100u, 0x41230000u, 0x41240000u}) {
    for (int32_t setting : {0, 3, 1, 4}) {
      SYS_DMEReference = 0x10;
      GL_DmeModel[1] = setting;
      Enter(page);
      const bool basic = setting == 0 || setting == 3;
      EXPECT_EQ(Greyed(), (basic && !build::FourMe) ? std::vector<int32_t>{54} : std::vector<int32_t>{})
          << std::hex << page << " " << setting;
    }
  }
}

TEST_F(DmeVideoModify, FreezeTakesTheTimingAwayWhereTheUnitCannotTimeIt) {
  struct Case {
    const char* what;
    Unit unit;
    bool function130;
    std::vector<int32_t> greyed;
  };
  const Case cases[] = {
      {"bit 64 mode 5", {6, 5}, false, {33, 34}},
      {"bit 64 mode 1", {6, 1}, false, {}},
      {"bit 64 mode 1 with function 130", {6, 1}, true, {19, 33, 34}},
      {"bit 4 mode 3", {2, 3}, false, {19, 33, 34}},
      {"bit 8 mode 6", {4, 6}, false, {19, 33, 34}},
      {"bit 2 mode 5", {1, 5}, false, {}},
      {"first unit of type 64 in mode 6", {6, 6, 64}, false, {19, 33, 34}},
      // Setting 7 is bit 128 in swmenu4, whose freeze timing goes in the modes 3 and 5 too.
      {"setting 7 mode 5", {7, 5}, false, build::FourMe ? std::vector<int32_t>{33, 34} : std::vector<int32_t>{}},
      {"setting 7 mode 1", {7, 1}, false, {}},
  };
  for (const Case& c : cases) {
    InstallUnits({c.unit}, false, 0x01);
    SYS_ProcessorStatus[3] = c.function130 ? 1 : 0;
    Enter(0x41310000);
    EXPECT_EQ(Greyed(), c.greyed) << c.what;
  }
  // Without an active unit the rules do not apply.
  InstallUnits({}, false, 0x01);
  GL_DmeModel[0] = 6;
  DmeMode[0] = 5;
  Enter(0x41310000);
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
}

TEST_F(DmeVideoModify, FreezeTimingIsGreyedWhileEveryFreezeModeIsOff) {
  const std::string kHard = "DME@Freeze@Freeze@Freeze@Hard Freeze", kStrobe = "DME@Freeze@Freeze@Freeze@Time Strobe",
                    kFilm = "DME@Freeze@Freeze@Freeze@Film";
  struct Step {
    std::vector<std::string> values;
    std::vector<int32_t> greyed;
  };
  struct Case {
    const char* what;
    Unit unit;
    std::vector<Step> steps;
  };
  const Case cases[] = {
      {"a unit that times a freeze",
       {6, 1},
       {{{kHard + "#false", kStrobe + "#false"}, {}},  // Film not reported yet
        {{kFilm + "#false"}, {33, 34}},
        {{kStrobe + "#true"}, {}},
        {{kStrobe + "#false"}, {33, 34}}}},
      {"a unit that cannot time one", {6, 5}, {{{kHard + "#true", kStrobe + "#false", kFilm + "#false"}, {33, 34}}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    InstallUnits({c.unit}, false, 0x01);
    Enter(0x41310000);
    for (const Step& s : c.steps) {
      Push(s.values);
      EXPECT_EQ(WithState({33, 34}, BT_GREYED), s.greyed) << s.values.back();
    }
  }
  // A new entry waits for the reports again.
  Enter(0x41240000);
  InstallUnits({{6, 1}}, false, 0x01);
  Enter(0x41310000);
  EXPECT_EQ(Greyed(), std::vector<int32_t>{});
}

}  // namespace
