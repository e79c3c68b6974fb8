// Panes and popup boxes over the program's own pages: a pane closed over the page it opened on
// puts back exactly what it saved, a page built under open panes is drawn whole when the last of
// them closes, and a box open when a page is built never shows the page before it again.
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "components/panes.h"
#include "core/app.h"
#include "core/pages.h"
#include "core/startup_commands.h"
#include "kit/boxes.h"
#include "pages/operation/home.h"
#include "tests/pages/page_harness.h"
#include "tests/support/screen.h"

namespace {

constexpr uint32_t kHome = 0x00110000;
constexpr uint32_t kKeyType = 0x11110000;  // M/E-1 > Key1 > Type

// The area the first pane saves: everything right of the side column and below the top row.
std::vector<RgbColor> SavedArea() {
  std::vector<RgbColor> pixels;
  for (int32_t y = 73; y <= 598; ++y)
    for (int32_t x = 97; x <= 798; ++x) pixels.push_back(Probe(x, y));
  return pixels;
}

class PanesOverPages : public page_test::PageTest {
 protected:
  void SetUp() override {
    PageTest::SetUp();
    page_test::ResetSwitcher();
    page_test::ResetSidesAndSplit();
  }
  void TearDown() override {
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    StartupPhaseActive = 0;
    PageTest::TearDown();
  }

  // The start-up progress pane over the page on screen, drawn with some progress.
  int32_t OpenStartupPane() {
    InitPopup_Open(0);
    Tick(10);
    SetPopupProgress(InitPopupId, 40, "");
    Tick(10);
    return InitPopupId;
  }
  // The screen is the one a rebuild of the page on screen draws.
  void ExpectDrawnAsARebuild() {
    const std::vector<RgbColor> shown = Snapshot();
    ASSERT_EQ(Show(CurrentPageId), CurrentPageId);
    Tick(10);
    ScreenRect box{};
    EXPECT_EQ(DiffCount(shown, Snapshot(), &box), 0)
        << box.x0 << "," << box.y0 << " - " << box.x1 << "," << box.y1;
  }
};

TEST_F(PanesOverPages, StartupPaneClosedOverThePageItOpenedOnPutsBackWhatItSaved) {
  for (uint32_t page : {kHome, kKeyType}) {
    SCOPED_TRACE(page);
    ASSERT_EQ(Show(page), page);
    Tick(10);
    const std::vector<RgbColor> before = SavedArea();
    const int32_t pane = OpenStartupPane();
    EXPECT_NE(SavedArea(), before);
    Sent();
    ASSERT_EQ(ClosePopup(pane), 0);
    EXPECT_EQ(SavedArea(), before);
    EXPECT_EQ(Sent(), std::vector<std::string>{}) << "the page is not built again";
  }
}

TEST_F(PanesOverPages, PageBuiltUnderTheStartupPaneIsDrawnWholeWhenTheLastPaneCloses) {
  ASSERT_EQ(Show(kHome), kHome);
  Tick(10);
  const int32_t pane = OpenStartupPane();
  // The main loop builds the start page under the start-up pane.
  ASSERT_EQ(CreatePage(kKeyType), 0);
  Tick(10);
  // Left of the start-up pane, where Home's first group stood and the key page has nothing.
  const TopMenuGroup& home_group = TopMenuGroupTable[0];
  const int32_t x = home_group.x0 + 3, y = (home_group.y0 + home_group.y1) / 2;
  const RgbColor work_area = Probe(x, y);

  // A message pane over both: closing it puts back none of the Home page's pixels.
  const int32_t note = OpenMessagePopup("Note", 0, "text");
  Tick(10);
  ASSERT_EQ(ClosePopup(note), 0);
  EXPECT_EQ(GetTopPopup(), pane);
  EXPECT_EQ(Probe(x, y), work_area);

  Sent();
  ASSERT_EQ(ClosePopup(pane), 0);
  EXPECT_EQ(CurrentPageId, kKeyType);
  EXPECT_FALSE(page_test::Starting(Sent(), "add ").empty()) << "the page is built again";
  Tick(10);
  EXPECT_EQ(Probe(x, y), work_area);
  ExpectDrawnAsARebuild();
}

TEST_F(PanesOverPages, BoxOpenWhenAPageIsBuiltIsClosedBeforeTheBuild) {
  ASSERT_EQ(Show(kHome), kHome);
  Tick(10);
  ASSERT_EQ(Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("text"), 0, 0), 0);
  Tick(10);
  ASSERT_EQ(CreatePage(kKeyType), 0);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  Tick(10);
  ExpectDrawnAsARebuild();
}

TEST_F(PanesOverPages, APaneOpenedOverABoxClosesTheBox) {
  ASSERT_EQ(Show(kHome), kHome);
  Tick(10);
  ASSERT_EQ(Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("text"), 0, 0), 0);
  Tick(10);
  const int32_t id = OpenMessagePopup("Pane", 0, "text");
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(GetTopPopup(), id);
  EXPECT_EQ(ClosePopup(id), 0);
}

}  // namespace
