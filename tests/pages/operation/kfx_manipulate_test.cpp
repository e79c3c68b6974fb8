// The KFX Fx Manipulate page through the page engine and the scripted server: the reference and
// assignment subscriptions, the value texts and their colours, the drawn forms and the leave sweep.
#include "pages/operation/kfx_manipulate.h"
#include "tests/pages/operation/operation_page_support.h"

namespace {

// Feeds item reports to the page and compares two results: the traffic collected by Sent() and the
// pixels drawn after Tick(). The reports follow a chain, in which the reference picks a unit and a
// slot, that unit's assignment picks the transform or the element form, and values then fill the
// form. Sent() hands over the traffic since its last call, so a bare call before a step throws
// away what came earlier. The leave test relies on the same chain, because slot texts used during
// the visit enlarge the sweep.
constexpr uint32_t kPage = 0x52120000;
constexpr int32_t kFont = 3;
constexpr RgbColor kWhite = 0xFFFFFF, kRed = 0xFF0000, kGreen = 0x00FF00;

// "ID" at (150, 92) and the slot character at (163, 92), which touch each other, in green.
bool ShowsIdAndSlot(const char* slot) {
  // The screen is captured before the reference copy is drawn in a scratch strip at the bottom.
  // Both boxes are 57 pixels wide with the text starting 6 pixels in (150 - 144 and 306 - 300), so
  // the two captures can be compared directly.
  const int32_t h = Font_Height(kFont), y = 600 - h - 1;
  const auto shown = ExactPixels(144, 92, 200, 92 + h - 1, kGreen);
  Fill_Rect(0, y - 1, 799, 599, 0x000000);
  Draw_Text(306, y, "ID", kFont, kGreen);
  Draw_Text(319, y, slot, kFont, kGreen);
  const auto wanted = ExactPixels(300, y, 356, y + h - 1, kGreen);
  Fill_Rect(0, y - 1, 799, 599, 0x000000);
  // Two empty captures would also be equal, so the reference copy must have left green pixels
  // before a match counts.
  return !wanted.empty() && shown == wanted;
}

class KfxFxManipulate : public OperationPageTest {
 protected:
  // Reference unit KFX2 (index 1), slot 3, assigned to an effect named Spin.
  void AssignSpin() {
    // The reference goes first, because an assignment counts only for the unit and slot it names.
    Report("KFX@Fx@Manipulate@Reference", "1,3");
    Report("KFX@Fx@Manipulate3@KFX2@Assign", "1,Spin");
  }
};

TEST_F(KfxFxManipulate, TheReferenceSubscribesTheSlotsAssignmentsAndOnlyItsUnitCounts) {
  Show(kPage);
  EXPECT_EQ(Containing(Sent(), "KFX@Fx@Manipulate"), std::vector<std::string>{"add KFX@Fx@Manipulate@Reference"});
  Report("KFX@Fx@Manipulate@Reference", "1,3");
  EXPECT_EQ(Containing(Sent(), "KFX@Fx@Manipulate"),
            (std::vector<std::string>{"add KFX@Fx@Manipulate3@KFX1@Assign", "add KFX@Fx@Manipulate3@KFX2@Assign",
                                      "add KFX@Fx@Manipulate3@KFX3@Assign", "add KFX@Fx@Manipulate3@KFX4@Assign"}));
  // None of these may start a subscription: KFX1 is not the reference unit, KF is too short for a
  // unit name, and the last value has three fields where two are expected.
  Report({{"KFX@Fx@Manipulate3@KFX1@Assign", "1,Other"}, {"KFX@Fx@Manipulate3@KF@Assign", "1,Short"},
          {"KFX@Fx@Manipulate3@KFX2@Assign", "1,Spin,Extra"}});
  EXPECT_TRUE(Containing(Sent(), "add ").empty());
  Report("KFX@Fx@Manipulate3@KFX2@Assign", "1,Spin");
  const std::vector<std::string> adds = Containing(Sent(), "add ");
  ASSERT_EQ(adds.size(), 33u);
  EXPECT_EQ(adds[0], "add KFX@Fx@Manipulate3@KFX2@TrnsPreSize");
  EXPECT_EQ(adds.back(), "add KFX@Fx@Manipulate3@KFX2@TrnsPstSize");
  Tick();
  EXPECT_TRUE(ShowsText(150, 109, "Name:", kFont, kWhite));
  EXPECT_TRUE(ShowsText(192, 109, "Spin", kFont, kWhite));
  EXPECT_TRUE(ShowsIdAndSlot("3"));
  // Text lines stand 17 pixels apart, so row 11 of the transform form is at 143 + 187 = 330. The
  // column headings step by 105 pixels, which puts Z at 330 + 210 = 540.
  EXPECT_TRUE(ShowsText(150, 143 + 17 * 11, "Target Loc/Size", kFont, kWhite));
  EXPECT_TRUE(ShowsText(330 + 105 * 2, 126, "Z", kFont, kWhite));
}

TEST_F(KfxFxManipulate, ValuesShowWithFourDecimalsWithinTheirLimitsAndRedOutside) {
  Show(kPage);
  AssignSpin();
  struct Case {
    const char* value;
    const char* shown;
    RgbColor colour;
  } cases[] = {{"12.5", "12.5000", kWhite},      {"10000", "9999.9999", kRed},
               {"-12345", "-9999.9999", kRed},   {"abc", "    ---", kRed},
               {"-abc", "    ---", kRed},        {"9999.9999", "9999.9999", kRed},
               {"-3", "-3.0000", kWhite},        {"1-2", "    ---", kRed},
               {"-9999.5", "-9999.5000", kWhite}};
  for (const Case& c : cases) {
    Report("KFX@Fx@Manipulate3@KFX2@TrnsLSrcLocX", c.value);
    Tick();
    // Checks the stored text as well as the drawn one. Row 3 of the transform table is drawn at
    // 143 + 17 * 3 = 194.
    EXPECT_STREQ(KfxManipTransform[3][0].value, c.shown) << c.value;
    EXPECT_TRUE(ShowsText(308, 194, c.shown, kFont, c.colour)) << c.value;
  }
  // A path that names the panel's own items is no value of the switcher's.
  Report("KFX@Fx@Manipulate3@KFX2@TrnsLSrcLocX@LOCAL", "5");
  // The text of the last case is still there, so the 5 was not taken.
  EXPECT_STREQ(KfxManipTransform[3][0].value, "-9999.5000");
  // The Y and Z columns stand 106 pixels apart.
  Report({{"KFX@Fx@Manipulate3@KFX2@TrnsLSrcLocY", "1.5"}, {"KFX@Fx@Manipulate3@KFX2@TrnsLSrcLocZ", "-2"}});
  Tick();
  EXPECT_TRUE(ShowsText(308 + 106, 194, "1.5000", kFont, kWhite));
  EXPECT_TRUE(ShowsText(308 + 212, 194, "-2.0000", kFont, kWhite));
}

TEST_F(KfxFxManipulate, ElementAssignmentsShowTheLocationsAndTypeZeroShowsNoAssign) {
  Show(kPage);
  Report("KFX@Fx@Manipulate@Reference", "0,5");
  Sent();
  Report("KFX@Fx@Manipulate5@KFX1@Assign", "2,Elem");
  const std::vector<std::string> adds = Containing(Sent(), "add ");
  // Source and target each have the elements 12, 13 and 14, which makes six items.
  ASSERT_EQ(adds.size(), 6u);
  EXPECT_EQ(adds[0], "add KFX@Fx@Manipulate5@KFX1@Source Element12");
  EXPECT_EQ(adds[1], "add KFX@Fx@Manipulate5@KFX1@Target Element12");
  Report("KFX@Fx@Manipulate5@KFX1@Target Element13", "7");
  Tick();
  // The first index is 1 for the target row and the second is 1 for Element13, the middle of 12 to
  // 14, hence the column at 308 + 106 below.
  EXPECT_STREQ(KfxManipElements[1][1].value, "7.0000");
  EXPECT_TRUE(ShowsText(150, 160, "Target Location:", kFont, kWhite));
  EXPECT_TRUE(ShowsText(308 + 106, 160, "7.0000", kFont, kWhite));

  Report("KFX@Fx@Manipulate5@KFX1@Assign", "0,");
  Tick();
  EXPECT_TRUE(ShowsText(150, 109, "NO Assign", kFont, kWhite));
  // The area covers both 17-pixel lines from 143 to 176, so no text of the element form may
  // survive the change to type 0.
  EXPECT_EQ(CountColour(150, 143, 689, 160 + 16, kWhite), 0);
}

TEST_F(KfxFxManipulate, LeavingSweepsEverySlotAndUnitAndWhatOtherSlotTextsAdded) {
  Show(kPage);
  AssignSpin();
  // A slot text outside 1..8 and a unit name of another form.
  Report("KFX@Fx@Manipulate@Reference", "1,x");
  Report("KFX@Fx@Manipulate@Reference", "");
  Report("KFX@Fx@Manipulate@Reference", "1,");  // no slot text: nothing to subscribe
  Report("KFX@Fx@ManipulatexX@KFX02@Assign", "3,Odd");
  Report("KFX@Fx@Manipulatex@KFX02@Assign", "3,Odd");
  Sent();
  ASSERT_EQ(CreatePage(0x52110000), 0);
  const std::vector<std::string> removed = Containing(Sent(), "remove KFX@Fx@Manipulate");
  // One item for the reference, then 8 slots * 4 units * 40 items = 1280, where 40 is the
  // assignment, 33 transform items and 6 element items. Slot text x adds the assignments of four
  // units, and KFX02 adds its six elements. ManipulatexX adds nothing to the total.
  ASSERT_EQ(removed.size(), 1u + 1280u + 4u + 6u);
  EXPECT_EQ(removed[0], "remove KFX@Fx@Manipulate@Reference");
  EXPECT_EQ(removed[1], "remove KFX@Fx@Manipulate1@KFX1@Assign");
  EXPECT_TRUE(Has(removed, "remove KFX@Fx@Manipulate8@KFX4@TrnsPstSize"));
  EXPECT_TRUE(Has(removed, "remove KFX@Fx@Manipulate3@KFX2@TrnsPreSize"));
  EXPECT_TRUE(Has(removed, "remove KFX@Fx@Manipulatex@KFX4@Assign"));
  EXPECT_TRUE(Has(removed, "remove KFX@Fx@Manipulatex@KFX02@Target Element14"));
}

TEST_F(KfxFxManipulate, ANewChannelSelectionAddsTheReferenceAgain) {
  Show(kPage);
  Sent();
  // Stands in for a channel change. The tick that adds the reference again also clears the flag,
  // so one change gives one add.
  KfxFxReread[1] = 1;
  Tick();
  EXPECT_EQ(Containing(Sent(), "Manipulate"), std::vector<std::string>{"add KFX@Fx@Manipulate@Reference"});
  EXPECT_EQ(KfxFxReread[1], 0);
}

}  // namespace
