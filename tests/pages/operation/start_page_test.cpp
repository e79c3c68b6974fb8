// The start page of the command line in the program's own start-up and main loop: it is built
// under the start-up pane, and when the pane closes the screen shows that page whole, not the
// Home page the pane was opened over.
#include <vector>

#include "components/buttons.h"
#include "core/services.h"
#include "kit/text.h"
#include "pages/operation/home.h"
#include "tests/pages/operation/home_harness.h"

namespace {

using home_test::ButtonOf;
using home_test::LooksLike;
using home_test::Shown;

constexpr RgbColor kWorkArea = 0x100E18;
constexpr int32_t kTabX = 100, kTabRowY = 531;  // the first tab of the bottom row

// Whether a point lies on a live button of the page or in the frame of its group.
bool OnAButtonOrFrame(int32_t x, int32_t y) {
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    const Button& b = BTObjects[n];
    if (x >= b.x0 - 4 && x <= b.x1 + 4 && y >= b.y0 - 17 && y <= b.y1 + 2) return true;
  }
  return false;
}

class StartPage : public home_test::ProgramTest {};

TEST_F(StartPage, KeyTypePageBuiltUnderTheStartupPaneIsDrawnWholeWhenThePaneCloses) {
  Start("1111", true);
  ASSERT_EQ(CurrentPageId, 0x00110000u);
  Pass();
  ASSERT_EQ(CurrentPageId, 0x11110000u) << "the start page is built in the first pass, under the pane";
  ASSERT_EQ(GetTopPopup(), InitPopupId);
  RunStartupPhase();
  Pass(3);
  ASSERT_EQ(CurrentPageId, 0x11110000u);

  // Where a Home group stood and the key page has nothing, the work area shows.
  int32_t probed = 0;
  for (const TopMenuGroup& g : TopMenuGroupTable) {
    const int32_t x = (g.x0 + g.x1) / 2, y = (g.y0 + g.y1) / 2;
    if (OnAButtonOrFrame(x, y)) continue;
    EXPECT_EQ(Probe(x, y), Shown(kWorkArea)) << g.menu << " at " << x << "," << y;
    ++probed;
  }
  EXPECT_GE(probed, 6);  // the first row at least

  // The "Key Type" group frame and the "Type" tab, selected.
  const Button* luminance = ButtonOf(17);
  ASSERT_NE(luminance, nullptr);
  ASSERT_STREQ(luminance->caption, "Key Type");
  EXPECT_TRUE(LooksLike(luminance->x0 - 4, luminance->y0 - 17, 690, luminance->y1 + 2, [] { BT_DrawGroups(0); }));
  SDL_Surface* tab = Graphics_Image(IMG_HF_on);
  ASSERT_NE(tab, nullptr);
  EXPECT_TRUE(LooksLike(kTabX, kTabRowY, kTabX + tab->w - 1, kTabRowY + tab->h - 1, [&] {
    Blit_Surface(kTabX, kTabRowY, tab);
    Draw_Text(kTabX + 8, kTabRowY + 8, "Type", 3, 0x000000);
  }));

  // Every button of the key page shows its face as its own drawing makes it.
  ASSERT_GE(BTObjectCount, 18);
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    const Button& b = BTObjects[n];
    // A hidden button has no face; its place may be another's (swmenu4 takes its switcher for a
    // compact one until the model code comes, and moves Key Wipe Pattern into Wipe Pattern's place).
    if (b.inhibit == BT_HIDDEN) continue;
    EXPECT_TRUE(LooksLike(b.x0, b.y0, b.x1, b.y1, [&] {
      BT_RedrawId(b.id);
      Page_Redraw();
    })) << b.label;
  }

  // The whole screen is the one a rebuild of the page draws.
  const std::vector<RgbColor> shown = Snapshot();
  RequestedPageId = CurrentPageId;
  Pass(3);
  EXPECT_EQ(DiffCount(shown, Snapshot()), 0);
}

}  // namespace
