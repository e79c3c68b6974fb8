// The generated widget images against the places that draw them: each image covers what is drawn
// on it and stays inside its place.
#include <gtest/gtest.h>

#include <algorithm>

#include "core/graphics.h"
#include "kit/text.h"
#include "tests/support/screen.h"

namespace {

struct SizeCase {
  const char* name;
  int32_t image;
  int32_t min_w, max_w;  // inclusive bounds of the width
  int32_t min_h, max_h;  // and of the height
};

TEST(WidgetImageSizes, ImagesCoverWhatIsDrawnOnThemAndFitTheirPlaces) {
  TestScreen screen(true);
  screen.LoadGraphics();
  ASSERT_GT(Font_Height(3), 0);
  // A side key's lowest drawing: its Main/Sub line (font 3) from y + 45, its underline to y + 55.
  const int32_t side_bottom = std::max(45 + Font_Height(3), 55 + 1);
  const SizeCase cases[] = {
      // The hexadecimal entry at (17,74) of the box: 14 places from x 36, 13 px apart, and no
      // wider than the keys below it (x 17..229).
      {"16K_input", IMG_16K_input, 36 - 17 + 14 * 13, 229 - 17 + 1, 55, 55},
      // The decimal entry: 11 places from x 36, 12 px apart.
      {"10K_input", IMG_10K_input, 36 - 17 + 11 * 12, 229 - 17 + 1, 55, 55},
      // Pull-down grid cells run from (89k, 40r) to (89k + 88, 40r + 39); the label is centred in
      // the image, so the image is the cell. A key's pressed look has the idle look's size.
      {"PD_p0o0", IMG_PD_p0o0, 89, 89, 40, 40},
      {"PD_p1o1", IMG_PD_p1o1, 89, 89, 40, 40},
      {"PD_p0o1", IMG_PD_p0o1, 89, 89, 40, 40},
      {"PD_p1o0", IMG_PD_p1o0, 89, 89, 40, 40},
      {"PD_dis", IMG_PD_dis, 89, 89, 40, 40},
      // Side keys at (3, 73 + 65 (p - 1)) in the column x 3..93: the underline runs from x 11 for
      // 77 px at y + 53..55, the Main/Sub line starts at y + 45; the next key is 65 px down.
      {"VF_on", IMG_VF_on, 11 + 77 - 3, 93 - 3 + 1, side_bottom, 65},
      {"VF_off", IMG_VF_off, 11 + 77 - 3, 93 - 3 + 1, side_bottom, 65},
      {"VF_blank", IMG_VF_blank, 11 + 77 - 3, 93 - 3 + 1, side_bottom, 65},
  };
  for (const SizeCase& c : cases) {
    SCOPED_TRACE(c.name);
    SDL_Surface* s = Graphics_Image(c.image);
    ASSERT_NE(s, nullptr);
    EXPECT_GE(s->w, c.min_w);
    EXPECT_LE(s->w, c.max_w);
    EXPECT_GE(s->h, c.min_h);
    EXPECT_LE(s->h, c.max_h);
  }
}

}  // namespace
