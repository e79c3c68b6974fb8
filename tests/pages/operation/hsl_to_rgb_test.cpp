// The colour conversion of mattes and the HSL to RGB page: colours and legality by matrix, the
// two-decimal rounding, the page's colour fields and texts, and the matte put back when it is left.
#include "pages/operation/hsl_to_rgb.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/text.h"
#include "tests/pages/operation/me_page_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace me_test;

TEST(ColorHslToRgb, ColoursAndLegalityByMatrix) {
  struct Case {
    int32_t matrix;
    double hue, saturation, luminance;
    RgbColor colour;
    int32_t result;
  } cases[] = {
      {0, 0, 0, 100, 0xFFFFFE, 0},  // blue stops at 254
      {0, 0, 0, 0, 0x000000, 0},    {0, 90, 30, 50, 0xC66B7F, 0}, {1, 90, 30, 50, 0xB7637F, 0},
      {0, 180, 20, 50, 0x7F8447, 0}, {0, 0, 100, 50, 0x7F63FE, -1},
      // Components that land next to a rounding step, so a change in the fourth
      // decimal of the HD chroma scale shows.
      {0, 30, 35, 10, 0x420570, 0}, {0, 50, 95, 30, 0xF907F7, 0},
  };
  for (const Case& c : cases) {
    RgbColor colour = 0x123456;
    EXPECT_EQ(Color_HslToRgb(c.matrix, &colour, c.hue, c.saturation, c.luminance), c.result)
        << c.matrix << " " << c.hue << " " << c.saturation << " " << c.luminance;
    EXPECT_EQ(colour, c.colour) << std::hex << colour;
  }
  RgbColor near_360 = 0, below_0 = 1;
  for (int32_t matrix : {0, 1}) {
    const int32_t a = Color_HslToRgb(matrix, &near_360, 359.99, 40, 60);
    const int32_t b = Color_HslToRgb(matrix, &below_0, -0.01, 40, 60);
    EXPECT_EQ(near_360, below_0);
    EXPECT_EQ(a, b);
  }
  // A null colour is allowed: only the legality is asked for.
  EXPECT_EQ(Color_HslToRgb(0, nullptr, 0, 100, 50), -1);
}

TEST(ColorHslToRgb, TwoDecimalRoundingTruncatesTowardZero) {
  // Luminance alone sets all three components: -0.4 % rounds to 0.00 (legal), -1.6 % to -0.01.
  RgbColor colour = 0x123456;
  EXPECT_EQ(Color_HslToRgb(0, &colour, 0, 0, -0.4), 0);
  EXPECT_EQ(colour, 0x000000u);
  colour = 0x123456;
  EXPECT_EQ(Color_HslToRgb(0, &colour, 0, 0, -1.6), -1);
  EXPECT_EQ(colour, 0x000000u);
  // Just above one rounds down into range only below 1.005.
  EXPECT_EQ(Color_HslToRgb(0, &colour, 0, 0, 100.4), 0);
  EXPECT_EQ(colour, 0xFFFFFEu);
  EXPECT_EQ(Color_HslToRgb(0, &colour, 0, 0, 101), -1);
  EXPECT_EQ(colour, 0xFFFFFEu);
}

// The text line at (x, y) is exactly the text in font 3, white on black (drawn again on a scratch
// strip and compared).
bool ShowsLine(int32_t x, int32_t y, const std::string& text) {
  constexpr int32_t kFont = 3, kWidth = 250, kScratchY = 560;
  const int32_t h = Font_Height(kFont);
  const auto shown = ExactPixels(x, y, x + kWidth, y + h - 1, 0xFFFFFF);
  Fill_Rect(0, kScratchY, 799, kScratchY + h, 0x000000);
  Draw_TextClip(x, kScratchY, kWidth, text.c_str(), kFont, 0xFFFFFF);
  const auto wanted = ExactPixels(x, kScratchY, x + kWidth, kScratchY + h - 1, 0xFFFFFF);
  return !wanted.empty() && shown == wanted;
}

class HslToRgbPage : public MePageTest {};

constexpr const char* kLuminance = "Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance";
constexpr const char* kSaturation = "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation";
constexpr const char* kHue = "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue";

TEST_F(HslToRgbPage, ShowsTheMatteInBothMatricesAndPutsTheFirstValuesBackWhenLeft) {
  ASSERT_EQ(Show(0x27490000), 0x27490000u);
  Sent();
  Touch(150, 480);
  const std::vector<std::string> knobs = Sent();
  for (const char* item : {kLuminance, kSaturation, kHue}) EXPECT_TRUE(Has(knobs, std::string("add ") + item)) << item;

  Push({std::string(kLuminance) + "#50", std::string(kSaturation) + "#30", std::string(kHue) + "#90"});
  Tick();
  EXPECT_EQ(CountOther(110, 90, 400, 390, 0xC66B7F), 0);
  EXPECT_EQ(CountOther(410, 90, 690, 390, 0xB7637F), 0);
  EXPECT_TRUE(ShowsLine(114, 394, "RGB(HD) c6, 6b, 7f"));
  EXPECT_TRUE(ShowsLine(414, 394, "RGB(SD) b7, 63, 7f"));

  Push({std::string(kSaturation) + "#100", std::string(kHue) + "#0"});
  Tick();
  EXPECT_EQ(Probe(200, 200), 0x7F63FEu);
  EXPECT_TRUE(ShowsLine(114, 394, "RGB(HD) 7f, 63, fe - Illegal Color"));

  Sent();
  Show(0x11110000);
  const std::vector<std::string> puts = Starting(Sent(), "put Color Bkgd@");
  EXPECT_EQ(puts, (std::vector<std::string>{std::string("put ") + kLuminance + "#50.00",
                                            std::string("put ") + kSaturation + "#30.00",
                                            std::string("put ") + kHue + "#90.00"}));

  // Entered again: only what arrived this time is put back, with the first value seen.
  ASSERT_EQ(Show(0x27490000), 0x27490000u);
  Push({std::string(kHue) + "#90", std::string(kHue) + "#120.5"});
  Sent();
  Show(0x11110000);
  EXPECT_EQ(Starting(Sent(), "put Color Bkgd@"), std::vector<std::string>{std::string("put ") + kHue + "#90.00"});
}

}  // namespace
