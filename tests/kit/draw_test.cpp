// Drawing primitives on a real 32-bit dummy-driver screen: lines, fills, alpha, blits, half-size
// copies, the save-under rectangle, the update rectangles and the BMP loaders.
#include "kit/draw.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <algorithm>
#include <cstring>
#include <set>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

namespace {

constexpr RgbColor kInk = 0xFF0000;
using Pixels = std::set<std::pair<int32_t, int32_t>>;

// Every pixel of the screen that holds the colour.
Pixels PixelsOf(RgbColor colour) {
  Pixels out;
  const std::vector<RgbColor> snap = Snapshot();
  for (size_t i = 0; i < snap.size(); ++i)
    if (snap[i] == colour) out.insert({static_cast<int32_t>(i % 800), static_cast<int32_t>(i / 800)});
  return out;
}

Pixels Row(int32_t y, int32_t x0, int32_t x1) {
  Pixels p;
  for (int32_t x = x0; x <= x1; ++x) p.insert({x, y});
  return p;
}

Pixels Column(int32_t x, int32_t y0, int32_t y1) {
  Pixels p;
  for (int32_t y = y0; y <= y1; ++y) p.insert({x, y});
  return p;
}

// A 32-bit image in the screen's format filled with one colour, with a marker at (0, 0).
SDL_Surface* MakeImage(int w, int h, RgbColor body, RgbColor corner) {
  SDL_Surface* s = SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  SDL_FillRect(s, nullptr, SDL_MapRGB(s->format, body >> 16, (body >> 8) & 0xFF, body & 0xFF));
  SDL_Rect c = {0, 0, 1, 1};
  SDL_FillRect(s, &c, SDL_MapRGB(s->format, corner >> 16, (corner >> 8) & 0xFF, corner & 0xFF));
  SDL_Surface* converted = SDL_ConvertSurface(s, ScreenSurface->format, SDL_SWSURFACE);
  SDL_FreeSurface(s);
  return converted;
}

// Fills the screen with a pattern that no primitive draws, so that changes are visible.
void Patterned(const TestScreen& screen) {
  screen.Clear(0x000000);
  for (int32_t y = 0; y < 600; y += 7) Fill_Rect(0, y, 799, y + 2, 0x102030 + (y & 0xF));
}

}  // namespace

TEST(DrawLine, StepsAsSpecifiedAndRefusesOffScreenEnds) {
  TestScreen screen;
  ASSERT_EQ(screen.KitResult(), 0);
  Pixels steep45;
  for (int32_t i = 0; i < 10; ++i) steep45.insert({i, i});
  struct Case {
    int32_t x0, y0, x1, y1, result;
    Pixels expected;
  } cases[] = {
      {0, 0, 800, 10, 1, {}},
      {10, 10, 19, 10, 0, Row(10, 10, 19)},
      {10, 10, 10, 19, 0, Column(10, 10, 19)},
      {0, 0, 9, 9, 0, steep45},
      {0, 0, 92, 0, 0, Row(0, 0, 91)},   // 1 / (1 / 93) falls just below 93
      {0, 0, 98, 0, 0, Row(0, 0, 97)},
      {0, 0, 91, 0, 0, Row(0, 0, 91)},
  };
  for (const Case& c : cases) {
    screen.Clear();
    EXPECT_EQ(Draw_Line(c.x0, c.y0, c.x1, c.y1, kInk), c.result) << c.x0 << "," << c.y0 << "-" << c.x1;
    EXPECT_EQ(PixelsOf(kInk), c.expected) << c.x0 << "," << c.y0 << "-" << c.x1 << "," << c.y1;
  }
}

TEST(DrawLine, EitherEndFirstGivesTheSamePixels) {
  TestScreen screen;
  screen.Clear();
  Draw_Line(10, 10, 20, 30, kInk);
  const Pixels forward = PixelsOf(kInk);
  screen.Clear();
  Draw_Line(20, 30, 10, 10, kInk);
  EXPECT_EQ(PixelsOf(kInk), forward);
  // One pixel per row for a steep line, starting and ending on the end points.
  EXPECT_EQ(forward.size(), 21u);
  EXPECT_TRUE(forward.count({10, 10}));
  EXPECT_TRUE(forward.count({20, 30}));
}

TEST(DrawLine, HorizontalAndVerticalRunsAreCutAtTheEdge) {
  TestScreen screen;
  screen.Clear();
  EXPECT_EQ(Draw_HLine(790, 5, 50, kInk), 0);
  EXPECT_EQ(PixelsOf(kInk), Row(5, 790, 799));
  EXPECT_EQ(Draw_HLine(-1, 5, 50, kInk), 1);
  EXPECT_EQ(Draw_VLine(3, 600, 5, kInk), 1);
  screen.Clear();
  EXPECT_EQ(Draw_VLine(3, 590, 50, kInk), 0);
  EXPECT_EQ(PixelsOf(kInk), Column(3, 590, 599));
  screen.Clear();
  EXPECT_EQ(Draw_HLine(3, 3, 0, kInk), 0);
  EXPECT_EQ(Draw_VLine(3, 3, -4, kInk), 0);
  EXPECT_TRUE(PixelsOf(kInk).empty());
}

// The slanted box's top and bottom lines are one short of its width: the side lines close them,
// so with a side line refused (an end off the screen) the corner pixel stays empty.
TEST(DrawLine, SlantBoxTopAndBottomStopOneShortOfTheWidth) {
  TestScreen screen;
  screen.Clear();
  Draw_SlantBoxH(200, 200, 780, 260, 30, kInk);  // the right side ends at x 809: not drawn
  EXPECT_EQ(Probe(228, 200), kInk);
  EXPECT_EQ(Probe(229, 200), 0u);
  screen.Clear();
  Draw_SlantBoxV(200, 200, 260, 590, 25, kInk);  // the lower side ends at y 614: not drawn
  EXPECT_EQ(Probe(200, 223), kInk);
  EXPECT_EQ(Probe(200, 224), 0u);
}

TEST(DrawLine, ThickLinesKeepTheirPenInsideTheScreen) {
  TestScreen screen;
  screen.Clear();
  EXPECT_EQ(Draw_ThickLine(790, 0, 799, 0, 5, kInk), 0);
  EXPECT_EQ(PixelsOf(kInk), Row(0, 790, 799));
  screen.Clear();
  EXPECT_EQ(Draw_ThickLineV(0, 597, 9, 597, 6, kInk), 0);
  Pixels block;
  for (int32_t y = 597; y <= 599; ++y)
    for (int32_t x = 0; x <= 9; ++x) block.insert({x, y});
  EXPECT_EQ(PixelsOf(kInk), block);
  // Every row of a steep thick line is at least pen pixels wide.
  screen.Clear();
  Draw_ThickLine(100, 100, 110, 140, 4, kInk);
  for (int32_t y = 100; y <= 140; ++y) EXPECT_GE(CountColour(0, y, 799, y, kInk), 4) << y;
}

// A steep line of four rows and two columns: the right-hand pen widens the first pixel of every
// row; the downward pen lengthens the pixel before each sideways step. Each Upd form shows its
// own rectangle: the right pen widens it by pen + 1, the downward pen heightens it by pen + 1.
TEST(DrawLine, ThickPensWidenOrLengthenTheSteps) {
  TestScreen screen;
  struct Case {
    const char* name;
    int32_t (*upd)(int32_t, int32_t, int32_t, int32_t, int32_t, RgbColor);
    Pixels expected;
    UpdateRect shown;
  } cases[] = {
      {"right", Draw_ThickLineUpd,
       {{100, 100}, {101, 100}, {102, 100}, {100, 101}, {101, 101}, {102, 101},
        {101, 102}, {102, 102}, {103, 102}, {101, 103}, {102, 103}, {103, 103}},
       {100, 100, 5, 4}},
      {"down", Draw_ThickLineVUpd,
       {{100, 100}, {100, 101}, {100, 102}, {100, 103}, {101, 102}, {101, 103}, {101, 104}, {101, 105}},
       {100, 100, 2, 7}},
  };
  for (const Case& c : cases) {
    screen.Clear();
    UpdateRecorder updates;
    EXPECT_EQ(c.upd(100, 100, 101, 103, 3, kInk), 0) << c.name;
    EXPECT_EQ(PixelsOf(kInk), c.expected) << c.name;
    EXPECT_EQ(updates.Rects(), std::vector<UpdateRect>{c.shown}) << c.name;
  }
}

TEST(DrawFill, ResultsAndLimits) {
  TestScreen screen;
  screen.Clear();
  EXPECT_EQ(Fill_Rect(10, 10, 5, 20, kInk), -1);
  EXPECT_EQ(Fill_Rect(10, 20, 20, 10, kInk), -2);
  EXPECT_EQ(Fill_Rect(-20, 10, -5, 20, kInk), 0);
  EXPECT_EQ(Fill_Rect(810, 10, 820, 20, kInk), 0);
  EXPECT_EQ(Fill_Rect(10, -30, 20, -1, kInk), 0);
  EXPECT_EQ(CountColour(0, 0, 799, 599, kInk), 0);
  EXPECT_EQ(Fill_Rect(-5, -5, 900, 700, kInk), 0);
  EXPECT_EQ(CountColour(0, 0, 799, 599, kInk), 800 * 600);
}

TEST(DrawFill, AlphaFillBlendsBetweenTheScreenAndThePlainFill) {
  TestScreen screen;
  Patterned(screen);
  const std::vector<RgbColor> before = Snapshot();
  EXPECT_EQ(Fill_RectAlpha(50, 50, 300, 200, 0x00FF00, 0), 0);
  EXPECT_EQ(DiffCount(before, Snapshot()), 0);

  Fill_RectAlpha(50, 50, 300, 200, 0x00FF00, 255);
  const std::vector<RgbColor> alpha_full = Snapshot();
  Patterned(screen);
  Fill_Rect(50, 50, 300, 200, 0x00FF00);
  EXPECT_EQ(DiffCount(alpha_full, Snapshot()), 0);

  // Half-way: each channel lies between the old value and the colour.
  screen.Clear(0x000000);
  Fill_RectAlpha(0, 0, 9, 9, 0xC8C8C8, 128);
  const RgbColor mid = Probe(5, 5);
  EXPECT_NEAR(static_cast<int>(mid >> 16), 100, 2);
  EXPECT_EQ(Probe(10, 10), 0u);
}

TEST(DrawFill, AlphaFillPastTheEdgeCoversTheWholeOnScreenPart) {
  TestScreen screen;
  screen.Clear();
  EXPECT_EQ(Fill_RectAlpha(-5, -5, 900, 700, kInk, 255), 0);
  EXPECT_EQ(CountColour(0, 0, 799, 599, kInk), 800 * 600);
  screen.Clear();
  EXPECT_EQ(Fill_RectAlpha(20, 20, 10, 30, kInk, 255), 0);  // inverted: nothing
  EXPECT_EQ(Fill_RectAlphaUpd(20, 30, 30, 20, kInk, 255), 0);
  EXPECT_EQ(CountColour(0, 0, 799, 599, kInk), 0);
}

// A box's shadow skips the pixels its body paints over next: the screen ends as when the whole
// shadow is blended first, whichever way the shadow falls and wherever the screen cuts it.
TEST(DrawFill, ShadowUnderABodyEndsAsTheWholeBlend) {
  TestScreen screen;
  auto Varied = [] {
    auto* p = static_cast<Uint32*>(ScreenSurface->pixels);
    for (int i = 0; i < 800 * 600; ++i) p[i] = (static_cast<Uint32>(i) * 2654435761u) & 0x00FFFFFFu;
  };
  const struct {
    int32_t x0, y0, x1, y1;    // the shadow
    int32_t bx0, by0, bx1, by1;  // the body
  } kCases[] = {
      {209, 159, 609, 459, 200, 150, 599, 449},    // a light pane, shadow below and right
      {95, 95, 195, 145, 100, 100, 200, 150},      // a shadow above and left
      {100, 100, 200, 150, 100, 100, 200, 150},    // no offset: the body hides it all
      {509, 409, 909, 709, 500, 400, 899, 699},    // past the right and bottom edges
      {-30, -30, 120, 60, -39, -39, 110, 50},      // past the left and top edges
      {10, 10, 60, 60, 300, 300, 400, 400},        // apart: the whole shadow
      {10, 10, 60, 60, 70, 70, 20, 20},            // an inverted body paints nothing
      {20, 20, 300, 40, 100, 0, 150, 599},         // a body through the middle of the shadow
  };
  for (const auto& c : kCases) {
    Varied();
    Fill_RectAlpha(c.x0, c.y0, c.x1, c.y1, 0x000000, 140);
    Fill_Rect(c.bx0, c.by0, c.bx1, c.by1, 0x6E7E7B);
    const std::vector<RgbColor> whole = Snapshot();
    Varied();
    EXPECT_EQ(Fill_ShadowAlpha(c.x0, c.y0, c.x1, c.y1, c.bx0, c.by0, c.bx1, c.by1, 0x000000, 140), 0);
    Fill_Rect(c.bx0, c.by0, c.bx1, c.by1, 0x6E7E7B);
    EXPECT_EQ(DiffCount(whole, Snapshot()), 0) << "shadow " << c.x0 << "," << c.y0 << " body " << c.bx0
                                               << "," << c.by0;
  }
}

// The alpha fill and the save-under copy work on the 32-bit pixels directly; every raw pixel
// (the unused byte too) must be what SDL's own blits give, for any alpha and any clipping.
TEST(DrawFill, DirectFillsAndSaveUnderMatchSdlPixelForPixel) {
  TestScreen screen;
  SDL_Surface* reference = SDL_ConvertSurface(ScreenSurface, ScreenSurface->format, SDL_SWSURFACE);
  SDL_Surface* work = SDL_ConvertSurface(ScreenSurface, ScreenSurface->format, SDL_SWSURFACE | SDL_SRCALPHA);
  ASSERT_TRUE(reference && work);
  // Every channel value against many others, and a set unused byte on some pixels.
  auto Scramble = [] {
    auto* p = static_cast<Uint32*>(ScreenSurface->pixels);
    for (int i = 0; i < 800 * 600; ++i) {
      const Uint32 v = static_cast<Uint32>(i) * 2654435761u;
      p[i] = (v & 0x00FFFFFFu) | (i % 3 == 0 ? 0xAB000000u : 0);
    }
  };
  auto Same = [&] {
    int differ = 0;
    for (int y = 0; y < 600; ++y)
      differ += std::memcmp(static_cast<Uint8*>(ScreenSurface->pixels) + y * ScreenSurface->pitch,
                            static_cast<Uint8*>(reference->pixels) + y * reference->pitch, 800 * 4) != 0;
    return differ;
  };
  const struct {
    int32_t x0, y0, x1, y1;
  } rects[] = {{0, 0, 799, 599}, {13, 7, 412, 316}, {-20, -9, 37, 18}, {790, 595, 900, 700}};
  for (int alpha : {0, 1, 63, 64, 127, 128, 140, 200, 254, 255}) {
    for (const auto& r : rects) {
      SCOPED_TRACE("alpha " + std::to_string(alpha) + " at " + std::to_string(r.x0) + "," + std::to_string(r.y0));
      Scramble();
      SDL_BlitSurface(ScreenSurface, nullptr, reference, nullptr);
      // SDL's way: the colour on a work surface, blitted with its surface alpha over the clipped area.
      const int32_t x0 = std::max(r.x0, 0), y0 = std::max(r.y0, 0);
      const int32_t x1 = std::min(r.x1, 799), y1 = std::min(r.y1, 599);
      SDL_Rect area = {0, 0, static_cast<Uint16>(x1 - x0 + 1), static_cast<Uint16>(y1 - y0 + 1)};
      SDL_FillRect(work, &area, SDL_MapRGB(work->format, 0x12, 0xC4, 0x7F));
      SDL_SetAlpha(work, SDL_SRCALPHA, static_cast<Uint8>(alpha));
      SDL_Rect at = {static_cast<Sint16>(x0), static_cast<Sint16>(y0), 0, 0};
      SDL_BlitSurface(work, &area, reference, &at);
      Fill_RectAlpha(r.x0, r.y0, r.x1, r.y1, 0x12C47F, alpha);
      EXPECT_EQ(Same(), 0);
    }
  }
  // The plain fill writes what the library's fill writes, clipped the same way.
  for (const auto& r : rects) {
    SCOPED_TRACE("fill at " + std::to_string(r.x0) + "," + std::to_string(r.y0));
    Scramble();
    SDL_BlitSurface(ScreenSurface, nullptr, reference, nullptr);
    const int32_t x0 = std::max(r.x0, 0), y0 = std::max(r.y0, 0);
    SDL_Rect area = {static_cast<Sint16>(x0), static_cast<Sint16>(y0),
                     static_cast<Uint16>(std::min(r.x1, 799) - x0 + 1), static_cast<Uint16>(std::min(r.y1, 599) - y0 + 1)};
    SDL_FillRect(reference, &area, SDL_MapRGB(reference->format, 0x12, 0xC4, 0x7F));
    Fill_Rect(r.x0, r.y0, r.x1, r.y1, 0x12C47F);
    EXPECT_EQ(Same(), 0);
  }
  // Saved from one place and restored at another, partly off the screen, as a blit copies it.
  const struct {
    int16_t x, y;
    uint16_t w, h;
    int16_t to_x, to_y;
  } saves[] = {{100, 80, 410, 310, 300, 200}, {-30, -10, 60, 40, 5, 5}, {700, 500, 200, 200, 750, 580}};
  for (const auto& c : saves) {
    SCOPED_TRACE("save at " + std::to_string(c.x) + "," + std::to_string(c.y));
    Scramble();
    SDL_BlitSurface(ScreenSurface, nullptr, reference, nullptr);
    SDL_Rect from = {c.x, c.y, c.w, c.h}, origin = {0, 0, 0, 0};
    SDL_BlitSurface(ScreenSurface, &from, work, &origin);
    SDL_Rect back = {0, 0, c.w, c.h}, to = {c.to_x, c.to_y, 0, 0};
    SDL_SetAlpha(work, SDL_SRCALPHA, 255);
    SDL_BlitSurface(work, &back, reference, &to);
    Screen_SaveRect(c.x, c.y, c.w, c.h);
    Screen_RestoreRectAt(c.to_x, c.to_y);
    EXPECT_EQ(Same(), 0);
    EXPECT_EQ(SavedRect.w, to.w);
    EXPECT_EQ(SavedRect.h, to.h);
  }
  // A picture drawn inside and across each edge, its unused byte set on some pixels, as SDL blits it.
  SDL_Surface* picture = MakeImage(120, 90, 0x123456, 0xABCDEF);
  ASSERT_TRUE(picture);
  auto* px = static_cast<Uint32*>(picture->pixels);
  for (int i = 0; i < picture->pitch / 4 * picture->h; ++i)
    px[i] = (static_cast<Uint32>(i) * 40503u & 0x00FFFFFFu) | (i % 5 == 0 ? 0x5A000000u : 0);
  const struct {
    int32_t x, y;
  } places[] = {{0, 0}, {341, 257}, {-50, 20}, {30, -40}, {730, 100}, {200, 560}, {-119, -89}, {799, 599}};
  for (const auto& c : places) {
    SCOPED_TRACE("picture at " + std::to_string(c.x) + "," + std::to_string(c.y));
    Scramble();
    SDL_BlitSurface(ScreenSurface, nullptr, reference, nullptr);
    SDL_Rect at = {static_cast<Sint16>(c.x), static_cast<Sint16>(c.y), 0, 0};
    SDL_BlitSurface(picture, nullptr, reference, &at);
    EXPECT_EQ(Blit_Surface(c.x, c.y, picture), 0);
    EXPECT_EQ(Same(), 0);
  }
  SDL_FreeSurface(picture);
  SDL_FreeSurface(work);
  SDL_FreeSurface(reference);
}

// Glyphs are blended on the 32-bit screen directly; every coverage value in every colour must give
// the raw pixel (its unused byte too) that the library's blit of the glyph work surface gives.
TEST(DrawText, DirectGlyphBlendMatchesTheLibrarysBlit) {
  TestScreen screen;
  SDL_Surface* reference = SDL_ConvertSurface(ScreenSurface, ScreenSurface->format, SDL_SWSURFACE);
  ASSERT_TRUE(reference && GlyphWorkSurface);
  constexpr int kSide = 16;  // one glyph of 16 x 16 pixels holds every coverage value once
  uint8_t coverage[kSide * kSide];
  for (int i = 0; i < kSide * kSide; ++i) coverage[i] = static_cast<uint8_t>(i * 7 % 256);  // all of 0..255
  int differ = 0, drawn = 0;
  for (Uint32 colour = 0; colour <= 0xFFFFFF; colour += 0x0F0B07) {
    // Under each glyph every channel value and a set unused byte on some pixels.
    auto* p = static_cast<Uint32*>(ScreenSurface->pixels);
    for (int i = 0; i < 800 * 600; ++i) {
      const Uint32 v = (static_cast<Uint32>(i) + colour) * 2654435761u;
      p[i] = (v & 0x00FFFFFFu) | (i % 3 == 0 ? 0xAB000000u : 0);
    }
    SDL_BlitSurface(ScreenSurface, nullptr, reference, nullptr);
    for (int y = 0; y < kSide; ++y) {
      auto* g = reinterpret_cast<Uint32*>(static_cast<Uint8*>(GlyphWorkSurface->pixels) + y * GlyphWorkSurface->pitch);
      for (int x = 0; x < kSide; ++x) g[x] = (static_cast<Uint32>(coverage[y * kSide + x]) << 24) | colour;
    }
    for (int32_t at = 0; at + kSide <= 600; at += 37) {
      SDL_Rect from = {0, 0, kSide, kSide}, to = {static_cast<Sint16>(at + 100), static_cast<Sint16>(at), 0, 0};
      SDL_BlitSurface(GlyphWorkSurface, &from, reference, &to);
      drawn += Draw_BlendCoverage(at + 100, at, kSide, kSide, coverage, colour);
    }
    for (int y = 0; y < 600; ++y)
      differ += std::memcmp(static_cast<Uint8*>(ScreenSurface->pixels) + y * ScreenSurface->pitch,
                            static_cast<Uint8*>(reference->pixels) + y * reference->pitch, 800 * 4) != 0;
  }
  EXPECT_EQ(differ, 0);
  EXPECT_GT(drawn, 0);  // the 32-bit screen takes the direct form
  // A glyph that would leave the screen is left to the blit, which clips it.
  EXPECT_FALSE(Draw_BlendCoverage(795, 10, kSide, kSide, coverage, 0xFFFFFF));
  EXPECT_FALSE(Draw_BlendCoverage(-1, 10, kSide, kSide, coverage, 0xFFFFFF));
  SDL_FreeSurface(reference);
}

TEST(DrawSaveUnder, RepeatedRowsEndAsFilledRowsAndStayOnTheScreen) {
  TestScreen screen;
  Patterned(screen);
  for (int32_t x = 0; x < 800; ++x) Fill_Rect(x, 100, x, 100, 0x010203 * static_cast<RgbColor>(x % 80));
  const std::vector<RgbColor> before = Snapshot();
  EXPECT_EQ(Screen_RepeatRow(100, 420), 0);  // 321 rows: blocks of 1, 2, 4 ... and the rest
  const std::vector<RgbColor> after = Snapshot();
  int differ = 0;
  for (int32_t y = 0; y < 600; ++y)
    for (int32_t x = 0; x < 800; ++x) {
      const RgbColor want = (y >= 100 && y <= 420) ? before[100 * 800 + x] : before[y * 800 + x];
      differ += after[y * 800 + x] != want;
    }
  EXPECT_EQ(differ, 0);
  // Cut at the bottom; a single row, rows upward and rows off the screen change nothing.
  Screen_RepeatRow(590, 700);
  EXPECT_EQ(Probe(5, 599), Probe(5, 590));
  const std::vector<RgbColor> cut = Snapshot();
  Screen_RepeatRow(300, 300);
  Screen_RepeatRow(300, 200);
  Screen_RepeatRow(-1, 50);
  Screen_RepeatRow(600, 700);
  EXPECT_EQ(DiffCount(cut, Snapshot()), 0);
}

TEST(DrawUpdate, EveryUpdateIsClippedToTheScreen) {
  TestScreen screen;
  UpdateRecorder updates;
  EXPECT_EQ(Screen_UpdateRect(-10, -10, 1000, 1000), 0);
  EXPECT_EQ(Screen_UpdateAll(), 0);
  EXPECT_EQ(Screen_UpdateRect(900, 10, 950, 20), 0);  // nothing of it on the screen
  EXPECT_EQ(Screen_UpdateRect(10, 10, 5, 20), 0);     // empty
  ASSERT_EQ(updates.Rects().size(), 2u);
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{0, 0, 800, 600}));
  EXPECT_EQ(updates.Rects()[1], (UpdateRect{0, 0, 800, 600}));
}

// The plain and the Upd form of each primitive touch the same pixels, and the Upd form shows
// every pixel it changed.
TEST(DrawUpdate, UpdFormsDrawThePlainPixelsAndShowThem) {
  TestScreen screen;
  SDL_Surface* image = MakeImage(40, 30, 0x123456, 0xABCDEF);
  struct Pair {
    const char* name;
    void (*plain)(SDL_Surface*);
    void (*upd)(SDL_Surface*);
  } pairs[] = {
      {"Line", [](SDL_Surface*) { Draw_Line(100, 100, 160, 130, kInk); },
       [](SDL_Surface*) { Draw_LineUpd(100, 100, 160, 130, kInk); }},
      {"HLine", [](SDL_Surface*) { Draw_HLine(780, 9, 40, kInk); },
       [](SDL_Surface*) { Draw_HLineUpd(780, 9, 40, kInk); }},
      {"VLine", [](SDL_Surface*) { Draw_VLine(9, 580, 40, kInk); },
       [](SDL_Surface*) { Draw_VLineUpd(9, 580, 40, kInk); }},
      {"Rect", [](SDL_Surface*) { Draw_Rect(10, 20, 60, 70, kInk); },
       [](SDL_Surface*) { Draw_RectUpd(10, 20, 60, 70, kInk); }},
      {"Fill", [](SDL_Surface*) { Fill_Rect(-10, 500, 30, 700, kInk); },
       [](SDL_Surface*) { Fill_RectUpd(-10, 500, 30, 700, kInk); }},
      {"Alpha", [](SDL_Surface*) { Fill_RectAlpha(700, -4, 820, 40, kInk, 140); },
       [](SDL_Surface*) { Fill_RectAlphaUpd(700, -4, 820, 40, kInk, 140); }},
      {"SlantH", [](SDL_Surface*) { Draw_SlantBoxH(200, 200, 240, 260, 30, kInk); },
       [](SDL_Surface*) { Draw_SlantBoxHUpd(200, 200, 240, 260, 30, kInk); }},
      {"SlantV", [](SDL_Surface*) { Draw_SlantBoxV(300, 200, 360, 230, 25, kInk); },
       [](SDL_Surface*) { Draw_SlantBoxVUpd(300, 200, 360, 230, 25, kInk); }},
      {"Thick", [](SDL_Surface*) { Draw_ThickLine(400, 300, 430, 310, 6, kInk); },
       [](SDL_Surface*) { Draw_ThickLineUpd(400, 300, 430, 310, 6, kInk); }},
      {"ThickV", [](SDL_Surface*) { Draw_ThickLineV(400, 400, 410, 440, 5, kInk); },
       [](SDL_Surface*) { Draw_ThickLineVUpd(400, 400, 410, 440, 5, kInk); }},
      {"Blit", [](SDL_Surface* i) { Blit_Surface(780, 590, i); },
       [](SDL_Surface* i) { Blit_SurfaceUpd(780, 590, i); }},
      {"BlitAlpha", [](SDL_Surface* i) { Blit_SurfaceAlpha(-10, 5, i, 100); },
       [](SDL_Surface* i) { Blit_SurfaceAlphaUpd(-10, 5, i, 100); }},
      {"Half", [](SDL_Surface* i) { Blit_Half(500, 500, i); },
       [](SDL_Surface* i) { Blit_HalfUpd(500, 500, i); }},
  };
  for (const Pair& p : pairs) {
    screen.Clear(0x000010);
    p.plain(image);
    const std::vector<RgbColor> plain = Snapshot();
    screen.Clear(0x000010);
    UpdateRecorder updates;
    p.upd(image);
    const std::vector<RgbColor> upd = Snapshot();
    EXPECT_EQ(DiffCount(plain, upd), 0) << p.name;
    screen.Clear(0x000010);
    const std::vector<RgbColor> blank = Snapshot();
    for (size_t i = 0; i < upd.size(); ++i) {
      if (upd[i] == blank[i]) continue;
      const int32_t x = static_cast<int32_t>(i % 800), y = static_cast<int32_t>(i / 800);
      bool shown = false;
      for (const UpdateRect& r : updates.Rects())
        shown |= x >= r.x && x < r.x + r.w && y >= r.y && y < r.y + r.h;
      ASSERT_TRUE(shown) << p.name << " changed (" << x << "," << y << ") without showing it";
    }
    for (const UpdateRect& r : updates.Rects()) {
      EXPECT_GE(r.x, 0) << p.name;
      EXPECT_GE(r.y, 0) << p.name;
      EXPECT_LE(r.x + r.w, 800) << p.name;
      EXPECT_LE(r.y + r.h, 600) << p.name;
    }
  }
  SDL_FreeSurface(image);
}

TEST(DrawBlit, NullImagesAndClipping) {
  TestScreen screen;
  screen.Clear();
  EXPECT_EQ(Blit_Surface(0, 0, nullptr), 1);
  EXPECT_EQ(Blit_SurfaceUpd(0, 0, nullptr), 1);
  EXPECT_EQ(Blit_SurfaceAlpha(0, 0, nullptr, 10), 1);
  SDL_Surface* image = MakeImage(20, 20, 0x00FF00, 0x0000FF);
  UpdateRecorder updates;
  EXPECT_EQ(Blit_SurfaceUpd(790, -5, image), 0);
  EXPECT_EQ(CountColour(0, 0, 799, 599, 0x00FF00), 10 * 15);
  ASSERT_EQ(updates.Rects().size(), 1u);
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{790, 0, 10, 15}));
  updates.Clear();
  EXPECT_EQ(Blit_SurfaceUpd(40000, 10, image), 0);
  EXPECT_TRUE(updates.Rects().empty());
  SDL_FreeSurface(image);
}

TEST(DrawHalf, HalvesKeepEverySecondPixelAndStayOnTheScreen) {
  TestScreen screen;
  SDL_Surface* odd = MakeImage(101, 51, 0x334455, 0xFFFFFF);
  SDL_Surface* half = Surface_MakeHalf(odd);
  ASSERT_NE(half, nullptr);
  EXPECT_EQ(half->w, 50);
  EXPECT_EQ(half->h, 25);
  SDL_FreeSurface(half);
  SDL_FreeSurface(odd);

  // A 200 x 200 image at (700, 500) has a 100 x 100 half: only 100 x 100 of it is on the screen,
  // and nothing is written past the screen's pixels (AddressSanitizer watches the surface).
  screen.Clear();
  SDL_Surface* big = MakeImage(200, 200, 0x00FF00, 0xFF00FF);
  EXPECT_EQ(Blit_Half(700, 500, big), 0);
  EXPECT_EQ(Probe(700, 500), 0xFF00FFu);
  EXPECT_EQ(CountColour(700, 500, 799, 599, 0x00FF00), 100 * 100 - 1);
  EXPECT_EQ(Blit_Half(-60, -60, big), 0);
  EXPECT_EQ(CountColour(0, 0, 39, 39, 0x00FF00), 40 * 40);
  SDL_FreeSurface(big);
}

TEST(DrawSaveUnder, OneRectangleAndRestoringAtAnotherPlace) {
  TestScreen screen;
  screen.Clear();
  Fill_Rect(10, 10, 19, 19, 0x0000FF);    // first saved rectangle
  Fill_Rect(200, 200, 229, 219, 0x00FF00);  // second
  EXPECT_EQ(Screen_SaveRect(10, 10, 10, 10), 0);
  EXPECT_EQ(Screen_SaveRect(200, 200, 30, 20), 0);
  Fill_Rect(0, 0, 799, 599, kInk);
  UpdateRecorder updates;
  EXPECT_EQ(Screen_RestoreRect(), 0);
  EXPECT_EQ(CountColour(200, 200, 229, 219, 0x00FF00), 30 * 20);
  EXPECT_EQ(CountColour(10, 10, 19, 19, kInk), 100);  // the first save was replaced
  ASSERT_EQ(updates.Rects().size(), 1u);
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{200, 200, 30, 20}));

  Fill_Rect(0, 0, 799, 599, kInk);
  updates.Clear();
  EXPECT_EQ(Screen_RestoreRectAt(100, 50), 0);
  Fill_Rect(100, 50, 129, 69, kInk);
  EXPECT_EQ(Screen_RestoreRect(), 0);
  EXPECT_EQ(CountColour(100, 50, 129, 69, 0x00FF00), 30 * 20);
  EXPECT_EQ(CountColour(200, 200, 229, 219, kInk), 30 * 20);
  ASSERT_EQ(updates.Rects().size(), 2u);
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{100, 50, 30, 20}));
  EXPECT_EQ(updates.Rects()[1], (UpdateRect{100, 50, 30, 20}));
}

TEST(DrawSaveUnder, RestoringPastTheEdgeCopiesOnlyTheOnScreenPart) {
  TestScreen screen;
  screen.Clear(0x00FF00);
  Screen_SaveRect(0, 0, 50, 40);
  screen.Clear(kInk);
  UpdateRecorder updates;
  Screen_RestoreRectAt(780, 590);
  EXPECT_EQ(CountColour(780, 590, 799, 599, 0x00FF00), 20 * 10);
  EXPECT_EQ(SavedRect.w, 20);
  EXPECT_EQ(SavedRect.h, 10);
  ASSERT_EQ(updates.Rects().size(), 1u);
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{780, 590, 20, 10}));
}

TEST(DrawImages, LoadBmpConvertsToTheScreenFormat) {
  TestScreen screen;
  EXPECT_EQ(Image_LoadBMP(nullptr), nullptr);
  EXPECT_EQ(Image_LoadBMP("no/such/file.bmp"), nullptr);
  SDL_Surface* image = Image_LoadBMP((AssetDir() + "/graphics/SB_up_off.bmp").c_str());
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(image->format->BitsPerPixel, 32);
  EXPECT_EQ(image->w, 41);
  SDL_FreeSurface(image);
}

namespace {

// A picture of our own as BMP bytes: w x h pixels of 24 bits, or of 8 with a palette of the
// colours, each pixel colour[(x + y * w) % colours].
std::string BmpBytes(int w, int h, int bits, const std::vector<RgbColor>& colours) {
  SDL_Surface* s = bits == 8 ? SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 8, 0, 0, 0, 0)
                             : SDL_CreateRGBSurface(SDL_SWSURFACE, w, h, 24, 0xFF0000, 0xFF00, 0xFF, 0);
  if (bits == 8) {
    std::vector<SDL_Color> palette;
    for (RgbColor c : colours)
      palette.push_back({static_cast<Uint8>(c >> 16), static_cast<Uint8>(c >> 8), static_cast<Uint8>(c), 0});
    SDL_SetColors(s, palette.data(), 0, static_cast<int>(palette.size()));
  }
  for (int y = 0; y < h; ++y) {
    for (int x = 0; x < w; ++x) {
      const RgbColor c = colours[static_cast<size_t>(x + y * w) % colours.size()];
      SDL_Rect r = {static_cast<Sint16>(x), static_cast<Sint16>(y), 1, 1};
      SDL_FillRect(s, &r, SDL_MapRGB(s->format, c >> 16 & 0xFF, c >> 8 & 0xFF, c & 0xFF));
    }
  }
  std::vector<char> bytes(static_cast<size_t>(1078 + (w * 3 + 3) / 4 * 4 * h));
  SDL_RWops* out = SDL_RWFromMem(bytes.data(), static_cast<int>(bytes.size()));
  SDL_SaveBMP_RW(s, out, 0);
  const int written = SDL_RWtell(out);
  SDL_RWclose(out);
  SDL_FreeSurface(s);
  return std::string(bytes.data(), written > 0 ? static_cast<size_t>(written) : 0);
}

// The lowest file descriptor free now: a file left open by a loader takes it.
int FreeDescriptor() {
  const int fd = dup(0);
  close(fd);
  return fd;
}

}  // namespace

// Both BMP loaders of the kit, over pictures of our own under the device root and the working
// folder: a picture comes back in the screen's pixel format with its pixels in place, whatever its
// depth; a missing, foreign or cut file gives no image; no file is left open.
TEST(DrawImages, BothBmpLoadersReadOurPicturesAndRefuseTheRest) {
  TestScreen screen;
  TempRoot root;
  ScopedWorkDir work;
  const std::vector<RgbColor> kColours = {0xFF0000, 0x00FF00, 0x0000FF, 0x102030, 0xFFFFFF};
  const std::string deep = BmpBytes(5, 3, 24, kColours);
  WriteFile(root.At("/mnt/data/SSrc/deep.bmp"), deep);
  WriteFile(work.Path() + "/palette.bmp", BmpBytes(7, 2, 8, kColours));
  WriteFile(root.At("/mnt/data/SSrc/text.bmp"), "not a picture at all, only text");
  WriteFile(root.At("/mnt/data/SSrc/cut.bmp"), deep.substr(0, deep.size() - 20));
  struct Case {
    const char* path;
    int w, h;  // 0: no image
  } cases[] = {
      {"/mnt/data/SSrc/deep.bmp", 5, 3},  // an absolute path is the device's, under the root
      {"palette.bmp", 7, 2},              // a relative one is the working folder's
      {nullptr, 0, 0},
      {"/mnt/data/SSrc/none.bmp", 0, 0},
      {"deep.bmp", 0, 0},
      {"/mnt/data/SSrc/text.bmp", 0, 0},
      {"/mnt/data/SSrc/cut.bmp", 0, 0},
  };
  struct Loader {
    const char* name;
    SDL_Surface* (*load)(const char*);
  } loaders[] = {{"Image_LoadBMP", Image_LoadBMP}, {"Image_LoadBMPRW", Image_LoadBMPRW}};
  for (const Loader& loader : loaders) {
    for (const Case& c : cases) {
      SCOPED_TRACE(std::string(loader.name) + " " + (c.path ? c.path : "(null)"));
      const int free_before = FreeDescriptor();
      SDL_Surface* image = loader.load(c.path);
      EXPECT_EQ(FreeDescriptor(), free_before);
      if (c.w == 0) {
        EXPECT_EQ(image, nullptr);
        continue;
      }
      ASSERT_NE(image, nullptr);
      EXPECT_EQ(image->w, c.w);
      EXPECT_EQ(image->h, c.h);
      EXPECT_EQ(image->format->BitsPerPixel, ScreenSurface->format->BitsPerPixel);
      EXPECT_EQ(image->format->Rmask, ScreenSurface->format->Rmask);
      EXPECT_EQ(image->format->Bmask, ScreenSurface->format->Bmask);
      for (int y = 0; y < c.h; ++y)
        for (int x = 0; x < c.w; ++x)
          EXPECT_EQ(SurfaceColourAt(image, x, y), kColours[static_cast<size_t>(x + y * c.w) % kColours.size()])
              << x << "," << y;
      SDL_FreeSurface(image);
    }
  }
}

TEST(DrawInit, MissingFontFilesFailAndTheKitStillFreesCleanly) {
  TestScreen screen(false);
  ScopedWorkDir empty;
  EXPECT_EQ(Draw_Init(screen.Surface()), -1);
  WriteFile(empty.Path() + "/font.dat", std::string(100, '\0'));
  EXPECT_EQ(Draw_Init(screen.Surface()), -1);  // font_ofs.dat still missing
  WriteFile(empty.Path() + "/font_ofs.dat", std::string(5120, '\0'));
  testing::internal::CaptureStdout();
  EXPECT_EQ(Draw_Init(screen.Surface()), 0);
  const std::string printed = testing::internal::GetCapturedStdout();
  EXPECT_NE(printed.find("Screen Format = 32 [bpp]\n"), std::string::npos);
  // swmenu4 names each font file as it reads it; swmenu5 says nothing of them.
  EXPECT_EQ(printed.find(build::FourMe ? "read font.dat\nread font_ofs.dat\n" : "read font") != std::string::npos,
            build::FourMe)
      << printed;
  Draw_Quit();
  EXPECT_EQ(SaveUnderSurface, nullptr);
  EXPECT_EQ(AlphaWorkSurface, nullptr);
  EXPECT_EQ(GlyphWorkSurface, nullptr);
}
