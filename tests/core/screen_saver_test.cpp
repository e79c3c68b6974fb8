// The screen saver: dormant in the running program, started and ended by direct calls (masks, page
// rebuild, refusals, the countdown limit), and its styles drawn on the test screen.
#include "core/screen_saver.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <limits>
#include <string>
#include <vector>

#include "components/panes.h"
#include "core/app.h"
#include "core/control_link.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/startup_commands.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "tests/components/frame_support.h"
#include "tests/core/link_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/screen.h"

namespace {

constexpr const char* kTitle = "Vexa Production Switcher System";
constexpr RgbColor kBlack = 0x000000;

// ---- The saver in the running program --------------------------------------------------------------

class SaverProgram : public InProcessProgramTest {
 protected:
  void SetUp() override {
    Prepare("LogFileName=/var/log/md2.log\n");
    Page_InstallTable(FixturePages());
    Page_InstallKinds(RecordingKinds());
    ASSERT_NO_FATAL_FAILURE(StartProgram());
    SkipStartupPane();
    RequestedPageId = 0x11110000;
    App_Pass();
    ASSERT_EQ(CurrentPageId, 0x11110000u);
  }
  // One 10 ms pass of the main loop; the offers the page's components got.
  std::vector<std::string> Pass() {
    const size_t first = Offers().size();
    clock_.Advance(10);
    App_Pass();
    return OffersFrom(first, "kind2 1 ");
  }
  static bool NoKindMasked() {
    for (int32_t kind = 1; kind < KIND_COUNT; ++kind)
      if (KindEventMask_Get(kind) != 0) return false;
    return true;
  }

};

}  // namespace

TEST_F(SaverProgram, NeverShowsInTheRunningProgram) {
  ASSERT_TRUE(SendToProgram(server_, "Info@Operation Setup Data@Screen Saver#1\n"));
  for (int i = 0; i < 500; ++i) {  // 5 s of passes, 4 s past the idle time
    EXPECT_FALSE(Pass().empty());  // the page's components keep their ticks
    ASSERT_EQ(ScreenSaver_IsActive(), 0);
  }
  EXPECT_EQ(ScreenSaverTime, 1);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_TRUE(NoKindMasked());
  EXPECT_EQ(ScreenSaverWake(), 0);
}

TEST_F(SaverProgram, DirectCallsShowItAndTheWakeRebuildsThePage) {
  ScreenSaverTime = 1;
  // What keeps the saver from counting and drawing.
  EXPECT_EQ(Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("x"), 0, 0), 0);
  EXPECT_EQ(ScreenSaverTick(2000), 2);
  Box_Close();
  const int32_t pane = OpenMessagePopup("Note", 0, "x");
  EXPECT_EQ(ScreenSaverTick(2000), 2);
  ClosePopup(pane);
  GL_ContinuousLoad = 1;
  EXPECT_EQ(ScreenSaverTick(2000), 3);
  GL_ContinuousLoad = 0;
  MenuMacroPlaying = 1;
  EXPECT_EQ(ScreenSaverTick(2000), 1);
  MenuMacroPlaying = 0;
  CurrentPageId = 0x71420003;
  EXPECT_EQ(ScreenSaverTick(2000), 1);
  CurrentPageId = 0x11110000;
  EXPECT_EQ(ScreenSaver_IsActive(), 0);

  EXPECT_EQ(ScreenSaverWake(), 0);
  EXPECT_EQ(ScreenSaverTick(999), 0);
  EXPECT_EQ(ScreenSaver_IsActive(), 0);
  Fill_RectUpd(0, 0, 799, 599, 0x336699);
  EXPECT_EQ(ScreenSaverTick(2), 0);
  ASSERT_EQ(ScreenSaver_IsActive(), 1);
  for (auto p : {std::pair<int, int>{0, 0}, {799, 599}, {400, 100}, {0, 599}, {799, 0}})
    EXPECT_EQ(Probe(p.first, p.second), kBlack);
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_DISABLE);

  // The page gets no ticks and a request waits.
  RequestedPageId = 0x12110000;
  EXPECT_TRUE(Pass().empty());
  EXPECT_EQ(CurrentPageId, 0x11110000u);
  EXPECT_EQ(RequestedPageId, 0x12110000u);
  RequestedPageId = 0;
  EXPECT_EQ(ScreenSaverTick(10), 0);

  const size_t first = Offers().size();
  EXPECT_EQ(ScreenSaverWake(), 1);
  EXPECT_EQ(ScreenSaver_IsActive(), 0);
  EXPECT_TRUE(NoKindMasked());
  EXPECT_EQ(OffersFrom(first, "create2"), std::vector<std::string>{"create2 1"});  // its init(1) again
  EXPECT_EQ(SDL_ShowCursor(SDL_QUERY), SDL_ENABLE);
  EXPECT_FALSE(Pass().empty());
  EXPECT_EQ(ScreenSaverWake(), 0);
}

TEST_F(SaverProgram, TheSettingSwitchesItOffAndTheCountdownNeverWraps) {
  for (int32_t off : {0, -5}) {
    ScreenSaverTime = off;
    EXPECT_EQ(ScreenSaverWake(), 0);
    EXPECT_EQ(ScreenSaverTick(std::numeric_limits<int32_t>::max()), 1);
    EXPECT_EQ(ScreenSaver_IsActive(), 0);
  }
  // 2147484 s is more milliseconds than 32 bits hold: the countdown stops at the largest value.
  ScreenSaverTime = 2147484;
  ScreenSaverWake();
  EXPECT_EQ(ScreenSaverTick(10), 0);
  EXPECT_EQ(ScreenSaver_IsActive(), 0);
  ScreenSaverWake();
  EXPECT_EQ(ScreenSaverTick(std::numeric_limits<int32_t>::max()), 0);
  EXPECT_EQ(ScreenSaver_IsActive(), 0);
  EXPECT_EQ(ScreenSaverTick(1), 0);
  EXPECT_EQ(ScreenSaver_IsActive(), 1);
  EXPECT_EQ(ScreenSaverWake(), 1);
  // 1200 s from the setting.
  ScreenSaverTime = 1200;
  ScreenSaverWake();
  EXPECT_EQ(ScreenSaverTick(1200000), 0);
  EXPECT_EQ(ScreenSaver_IsActive(), 0);
  EXPECT_EQ(ScreenSaverTick(1), 0);
  EXPECT_EQ(ScreenSaver_IsActive(), 1);
}

// ---- Styles ----------------------------------------------------------------------------------------

namespace {

class SaverStyles : public ::testing::Test {
 protected:
  void SetUp() override {
    screen_.LoadGraphics();
    SwrModelType = 1;
    std::filesystem::create_directories(root_.At("/mnt/data/SSrc"));
  }
  void TearDown() override { ScreenSaverWake(); }

  // The saver started at once with a style from its start state, after ticks more 10 ms ticks.
  std::vector<RgbColor> StyleScreen(int32_t style, int32_t ticks, uint32_t seed = 1) {
    ScreenSaverWake();
    ScreenSaver_ResetStyles();
    ScreenSaver_SeedRandom(seed);
    screen_.Clear(0x808080);
    Start(style);
    Run(ticks);
    return Snapshot();
  }
  void Start(int32_t style) {
    ScreenSaverStyle = style;
    ScreenSaverStartRequest = 1;
    EXPECT_EQ(ScreenSaverTick(10), 0);
    EXPECT_EQ(ScreenSaver_IsActive(), 1);
  }
  static void Run(int32_t ticks, int32_t ms = 10) {
    for (int32_t i = 0; i < ticks; ++i) ScreenSaverTick(ms);
  }
  void Picture(int32_t n, RgbColor colour, const std::string& extension = "bmp") const {
    SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, 800, 600, 32, 0xFF0000, 0xFF00, 0xFF, 0);
    SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, colour >> 16, (colour >> 8) & 0xFF, colour & 0xFF));
    const std::string path = root_.At("/mnt/data/SSrc/SSrc_" + std::to_string(n) + "." + extension);
    ASSERT_EQ(SDL_SaveBMP(s, path.c_str()), 0);
    SDL_FreeSurface(s);
  }

  TempRoot root_;
  TestScreen screen_;
};

}  // namespace

TEST_F(SaverStyles, OtherSystemsShowThePulsingTitle) {
  ScreenSaverTime = 1;
  ScreenSaverWake();
  ASSERT_EQ(ScreenSaverTick(1001), 0);
  Run(99);  // the grey rises by one a tick from 0
  EXPECT_EQ(DiffFromDrawing(0, 0, 799, 599, [] {
              Fill_Rect(0, 0, 799, 599, kBlack);
              Draw_Text(260, 300, kTitle, 7, 100 * 0x010101);
            }),
            0);
}

TEST_F(SaverStyles, ThePreviewShowsTheChosenStyleWithoutChangingTheModel) {
  const PageRecord* before = FindPage(0x32110000);
  Start(17);
  Run(119);
  EXPECT_EQ(SwrModelType, 1);
  EXPECT_EQ(FindPage(0x32110000), before);
  const RgbColor grey = 120 * 0x010101;
  EXPECT_EQ(DiffFromDrawing(200, 280, 600, 420, [grey] {
              Fill_Rect(200, 280, 600, 420, kBlack);
              Draw_Text(260, 300, kTitle, 7, grey);
              const int32_t w = Text_Width(kTitle, 7);
              Draw_Text(260 + (w - Text_Width("QTR-3000", 9)) / 2, 330, "QTR-3000", 9, grey);
            }),
            0);
  // On the system whose model shows the styles, the saver runs them without a preview.
  ScreenSaverWake();
  SwrModelType = 256;
  ScreenSaverTime = 1;
  ScreenSaverWake();
  ScreenSaverStyle = 17;
  ASSERT_EQ(ScreenSaverTick(1001), 0);
  EXPECT_EQ(CountOther(200, 325, 600, 345, kBlack) > 0, true);  // line 1 under the title
}

TEST_F(SaverStyles, StylesThreeAndFourDrawTheSame) {
  const std::vector<RgbColor> three = StyleScreen(3, 80);
  EXPECT_GT(CountOther(0, 0, 799, 599, kBlack), 0);
  EXPECT_EQ(DiffCount(three, StyleScreen(4, 80)), 0);
  EXPECT_GT(DiffCount(three, StyleScreen(1, 80)), 0);
}

// Styles 5 to 9 bounce the lines in a grey of their own that reaches its bottom on the 510th tick
// (up from 0 to 255 and down again); from style 6 on every marker toggles there. Each case follows
// one line without text, whose bar stands 4 pixels after its x, from tick 509 to 511 (grey 1 on
// both): its lane's y, its x on the two ticks (1, 2 or 3 pixels a tick) and its bar.
TEST_F(SaverStyles, FromStyleSixEveryMarkerTogglesAtTheBottomOfTheGrey) {
  const RgbColor grey = 0x010101;
  auto bar = [grey](int32_t x, int32_t lane_y) -> std::string {
    const bool tall = Probe(x + 4, lane_y + 5) == grey && Probe(x + 5, lane_y + 13) == grey;
    const bool short_bar = Probe(x + 4, lane_y + 5) == kBlack && Probe(x + 4, lane_y + 8) == grey &&
                           Probe(x + 5, lane_y + 9) == grey && Probe(x + 4, lane_y + 10) == kBlack;
    return tall ? "tall" : (short_bar ? "short" : "none");
  };
  struct Case {
    int32_t style;
    int32_t lane_y;
    int32_t x_before, x_after;
    const char* before;
    const char* after;
  } cases[] = {
      {5, 360, 509, 511, "short", "short"},  // line 9, lane 8, 1 pixel a tick
      {6, 360, 509, 511, "short", "tall"},
      {6, 520, 621, 619, "short", "tall"},   // line 10, back from the lane end in lane 12
      {7, 160, 562, 558, "short", "tall"},   // line 2 back from the lane end in lane 3, 2 pixels
      {8, 40, 624, 630, "short", "tall"},    // line 5 in lane 0, 3 pixels
      {9, 160, 562, 558, "short", "tall"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.style);
    StyleScreen(c.style, 508);
    EXPECT_EQ(bar(c.x_before, c.lane_y), c.before);
    Run(2);
    EXPECT_EQ(bar(c.x_after, c.lane_y), c.after);
  }
}

// Styles 7 to 9 show line 1 centred under the lane styles' title (at (240, 300) in font 9) at y 340;
// styles 5 and 6 leave it black. No marker passes between lanes 7 and 8.
TEST_F(SaverStyles, FromStyleSevenLineOneStandsUnderTheTitle) {
  const int32_t w = Text_Width(kTitle, 9);
  const int32_t lw = Text_Width("QTR-3000", 9);
  const int32_t x0 = 240 + (w - lw) / 2;
  const int32_t y1 = 340 + std::min(Font_Height(9), 20) - 1;
  for (int32_t style = 5; style <= 9; ++style) {
    SCOPED_TRACE(style);
    StyleScreen(style, 100);
    EXPECT_EQ(CountOther(x0, 340, x0 + lw - 1, y1, kBlack) > 0, style >= 7);
  }
}

// Style 10's group jumps when its grey reaches the bottom (tick 510) to a random place on a grid of
// 10; a place in the top-left corner (x below 91, y below 31) moves down to y 30. The seeded random
// numbers give the place (10, 0) first.
TEST_F(SaverStyles, AGroupPlacedInTheTopLeftCornerMovesDownToY30) {
  StyleScreen(10, 519, 81);
  const RgbColor grey = 10 * 0x010101;  // ten ticks up from the bottom
  EXPECT_EQ(DiffFromDrawing(0, 0, 420, 130, [grey] {
              Fill_Rect(0, 0, 420, 130, kBlack);
              Draw_Text(10, 30, kTitle, 9, grey);
              const int32_t w = Text_Width(kTitle, 9);
              Draw_Text(10 + (w - Text_Width("QTR-3000", 9)) / 2, 70, "QTR-3000", 9, grey);
            }),
            0);
}

TEST_F(SaverStyles, EveryStyleDrawsSomethingOverBlack) {
  for (int32_t style = 1; style <= 18; ++style) {
    SCOPED_TRACE(style);
    StyleScreen(style, 120);
    EXPECT_GT(CountOther(0, 0, 799, 599, kBlack), 0);
  }
}

TEST_F(SaverStyles, WithoutPicturesTheSlideShowsShowStyleTen) {
  const std::vector<RgbColor> ten = StyleScreen(10, 40, 5);
  EXPECT_GT(CountOther(0, 0, 799, 599, kBlack), 0);
  for (int32_t style = 12; style <= 16; ++style) {
    SCOPED_TRACE(style);
    EXPECT_EQ(DiffCount(ten, StyleScreen(style, 40, 5)), 0);
  }
}

TEST_F(SaverStyles, TheSlideShowTakesThePicturesInNumberOrderFromTheLastOne) {
  Picture(3, 0x3366CC);
  ScreenSaverInterval = 1;
  StyleScreen(12, 0);
  for (auto p : {std::pair<int, int>{0, 0}, {400, 300}, {799, 599}}) EXPECT_EQ(Probe(p.first, p.second), 0x3366CCu);
  // The next search starts after picture 3 and wraps round.
  Picture(2, 0x22AA22);
  Picture(5, 0xAA5555);
  Run(1, 1000);
  Run(1);
  EXPECT_EQ(Probe(400, 300), 0xAA5555u);
  Run(1, 1000);
  Run(1);
  EXPECT_EQ(Probe(400, 300), 0x22AA22u);
}

// Each number is looked for as .bmp, .BMP, .jpg and .JPG, in that order.
TEST_F(SaverStyles, EachPictureNumberIsLookedForWithFourExtensions) {
  Picture(0, 0x3366CC, "BMP");
  Picture(1, 0x22AA22, "jpg");
  Picture(1, 0xAA5555, "BMP");
  Picture(2, 0xC0C0C0, "JPG");
  ScreenSaverInterval = 1;
  StyleScreen(12, 0);
  EXPECT_EQ(Probe(400, 300), 0x3366CCu);
  for (RgbColor next : {0xAA5555u, 0xC0C0C0u, 0x3366CCu}) {
    Run(1, 1000);
    Run(1);
    EXPECT_EQ(Probe(400, 300), next);
  }
}

TEST_F(SaverStyles, FadeThroughBlackHoldsFadesOutAndIn) {
  Picture(0, 0xC0C0C0);
  ScreenSaverInterval = 5;
  ScreenSaverSpeed = 9;  // alpha steps of 50
  StyleScreen(13, 0);
  EXPECT_EQ(Probe(400, 300), 0xC0C0C0u);
  Run(1, 5000);  // the hold ends
  Run(1);
  const RgbColor fading = Probe(400, 300);
  EXPECT_NE(fading, 0xC0C0C0u);
  EXPECT_NE(fading, kBlack);
  Run(4);  // 155, 105, 55, 5
  Run(1);  // 0: black, the next picture comes in
  EXPECT_EQ(Probe(400, 300), kBlack);
  Run(6);  // up to 255 again
  EXPECT_EQ(Probe(400, 300), 0xC0C0C0u);
}

// Styles 15 and 16 fade from one picture to the next after each hold: 15 draws the current picture
// over black with the falling alpha and the next one over it with the rising one, 16 the next one
// whole and the current one over it. A touch in the middle of a fade lets both pictures go; the
// next showing begins after the picture that was coming in.
TEST_F(SaverStyles, CrossFadesBringTheNextPictureOverOrUnderTheCurrentOne) {
  // dst blended towards src with alpha a, as a blit with a surface alpha does (within 2 a channel).
  auto blend = [](RgbColor dst, RgbColor src, int32_t a) {
    RgbColor out = 0;
    for (int32_t shift : {16, 8, 0}) {
      const int32_t d = (dst >> shift) & 0xFF, s = (src >> shift) & 0xFF;
      out |= static_cast<RgbColor>(d + (s - d) * a / 255) << shift;
    }
    return out;
  };
  auto near = [](RgbColor got, RgbColor want) {
    for (int32_t shift : {16, 8, 0})
      if (std::abs(static_cast<int32_t>((got >> shift) & 0xFF) - static_cast<int32_t>((want >> shift) & 0xFF)) > 2)
        return false;
    return true;
  };
  const RgbColor colours[] = {0xC04000, 0x0040C0, 0x20A020, 0xA0A0A0};
  for (int32_t n = 0; n < 4; ++n) Picture(n, colours[n]);
  ScreenSaverInterval = 5;
  ScreenSaverSpeed = 9;  // alpha steps of 50
  for (int32_t style : {15, 16}) {
    SCOPED_TRACE(style);
    StyleScreen(style, 0);
    EXPECT_EQ(Probe(400, 300), colours[0]);
    Run(1, 5000);  // the hold ends
    Run(1);        // alpha 205 for the current picture, 50 for the next
    const RgbColor mixed = style == 15 ? blend(blend(kBlack, colours[0], 205), colours[1], 50)
                                       : blend(colours[1], colours[0], 205);
    EXPECT_TRUE(near(Probe(400, 300), mixed)) << std::hex << Probe(400, 300) << " for " << mixed;
    Run(4);  // 155, 105, 55, 5
    EXPECT_NE(Probe(400, 300), colours[1]);
    Run(1);  // 0: the next picture is the current one, held
    EXPECT_EQ(Probe(400, 300), colours[1]);
    Run(1, 4000);
    EXPECT_EQ(Probe(400, 300), colours[1]);
    Run(1, 1000);
    Run(1);  // the fade to picture 2 is under way
    EXPECT_NE(Probe(400, 300), colours[1]);
    EXPECT_EQ(ScreenSaverWake(), 1);
    Start(style);
    EXPECT_EQ(Probe(400, 300), colours[3]);
  }
}
