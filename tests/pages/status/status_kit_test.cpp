// The status-box drawing kit on a scratch box: label splitting, bars, the value and row tables,
// dim overlays, the style settings and the key priority dim marks. The fixture fonts draw every
// glyph as an 8 x 10 block, so a text's place and width can be probed.
#include "pages/status/status_kit.h"

#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "core/devices.h"
#include "kit/text.h"
#include "tests/pages/status/render_check.h"
#include "tests/pages/status/status_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

namespace {

constexpr STBox kBox = {1, 100, 75, 199, 164};

class StatusKitTest : public ::testing::Test {
 protected:
  explicit StatusKitTest(bool real_fonts = false)
      : screen_(true, real_fonts ? AssetDir() : AssetDir() + "/fixture") {}
  void SetUp() override {
    ASSERT_EQ(screen_.KitResult(), 0);
    screen_.Clear(0);
    StatusStyle = ST_DefaultStyle;
  }
  void TearDown() override { StatusStyle = ST_DefaultStyle; }
  // White pixels of one screen row between two columns.
  static int32_t WhiteIn(int32_t y, int32_t x0, int32_t x1) { return CountColour(x0, y, x1, y, ST_WHITE); }
  TestScreen screen_;
};

TEST_F(StatusKitTest, FixtureGlyphsAreEightByTen) {
  EXPECT_EQ(Text_Extent("Preset", 3), (10 << 16) | 48);
  EXPECT_EQ(Text_Extent("Preset", 1), (10 << 16) | 48);
}

struct SplitCase {
  const char* name;
  const char* text;
  int32_t line1_x0, line1_x1;  // the white run of line 1 in row y1+38, and of line 2 in row y1+50
  int32_t line2_x0, line2_x1;
};

TEST_F(StatusKitTest, LongCentreLabelsTakeTwoLines) {
  // Two lines sit in rows y1+34..43 and y1+46..55 (fixture glyphs are 10 high, centred in 12).
  const SplitCase cases[] = {
      // "Preset" (48 px) over "Color Mix" (72 px): the span is the square, 26..73.
      {"split at the blank at position 6", "Preset Color Mix", 126, 173, 114, 185},
      // "ABCD" (32 px) over the other nine characters.
      {"no blank in positions 1 to 8", "ABCDEFGHIJKLM", 133, 164, 114, 185},
      // A line feed splits a short text too: "A" over "B", each 8 px.
      {"a line feed", "A\nB", 145, 152, 145, 152},
  };
  for (const SplitCase& c : cases) {
    SCOPED_TRACE(c.name);
    screen_.Clear(0);
    ST_DrawCenterLabel(&kBox, c.text, 0);
    const int32_t row1 = kBox.y1 + 38, row2 = kBox.y1 + 50;
    // Outside the square's outline (x 126 and 173) only the text is white.
    EXPECT_EQ(Probe(c.line1_x0 == 126 ? 127 : c.line1_x0, row1), ST_WHITE);
    EXPECT_EQ(Probe(c.line1_x1 == 173 ? 172 : c.line1_x1, row1), ST_WHITE);
    if (c.line1_x0 > 127) {
      EXPECT_EQ(Probe(c.line1_x0 - 1, row1), 0u);
    }
    EXPECT_EQ(Probe(c.line2_x0, row2), ST_WHITE);
    EXPECT_EQ(Probe(c.line2_x1, row2), ST_WHITE);
    EXPECT_EQ(Probe(c.line2_x0 - 1, row2), 0u);
    EXPECT_EQ(Probe(c.line2_x1 + 1, row2), 0u);
    // The gap between the lines (row y1+44/45) is clear inside the square.
    EXPECT_EQ(WhiteIn(kBox.y1 + 44, 127, 172), 0);
    EXPECT_EQ(WhiteIn(kBox.y1 + 45, 127, 172), 0);
  }
}

TEST_F(StatusKitTest, AShortTextIsOneLineInTheMiddleOfTheSquare) {
  // Twelve characters stay one line, a blank among them or not; thirteen take two.
  ST_DrawCenterLabel(&kBox, "ABCD EFGHIJK", 0);
  EXPECT_TRUE(st_test::DrawnAs({kBox.x1, kBox.y1, kBox.x2, kBox.y2}, [] {
    Draw_Rect(kBox.x1 + 26, kBox.y1 + 26, kBox.x1 + 73, kBox.y1 + 61, ST_WHITE);
    Draw_TextCentered(kBox.x1 + 26, kBox.y1 + 26, kBox.x1 + 73, kBox.y1 + 61, "ABCD EFGHIJK", 3, ST_WHITE);
  }));
  screen_.Clear(0);
  ST_DrawCenterLabel(&kBox, "ABCD EFGHIJKL", 0);
  EXPECT_TRUE(st_test::DrawnAs({kBox.x1, kBox.y1, kBox.x2, kBox.y2}, [] {
    Draw_Rect(kBox.x1 + 26, kBox.y1 + 26, kBox.x1 + 73, kBox.y1 + 61, ST_WHITE);
    Draw_TextCentered(kBox.x1 + 26, kBox.y1 + 33, kBox.x1 + 73, kBox.y1 + 45, "ABCD", 3, ST_WHITE);
    Draw_TextCentered(kBox.x1 + 26, kBox.y1 + 45, kBox.x1 + 73, kBox.y1 + 57, "EFGHIJKL", 3, ST_WHITE);
  }));
  screen_.Clear(0);
  ST_DrawCenterLabel(&kBox, "LUM", 0);
  // 24 x 10 centred in 126..173 x 101..136: columns 137..160, rows 113..122.
  EXPECT_EQ(WhiteIn(118, 127, 172), 24);
  EXPECT_EQ(WhiteIn(112, 127, 172), 0);
  EXPECT_EQ(WhiteIn(123, 127, 172), 0);
}

TEST_F(StatusKitTest, InvertedLabelsAreBlackOnWhiteAndEmptyOnesDrawNoBar) {
  ST_DrawCenterLabel(&kBox, "LUM", 1);
  EXPECT_EQ(Probe(127, 102), ST_WHITE);
  EXPECT_EQ(Probe(148, 118), 0u);

  screen_.Clear(0);
  const auto before = Snapshot();
  ST_DrawWideLabel(&kBox, "", 1);
  ST_DrawBottomLabel(&kBox, "", 1);
  ST_DrawWideLabel(&kBox, nullptr, 1);
  EXPECT_EQ(DiffCount(before, Snapshot()), 0);

  // A one-line wide label: "X" (8 px) gives the span 43..55 and a bar from 39 to 59, rows 31..43.
  ST_DrawWideLabel(&kBox, "X", 1);
  EXPECT_EQ(Probe(kBox.x1 + 39, kBox.y1 + 31), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 59, kBox.y1 + 43), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 38, kBox.y1 + 31), 0u);
  EXPECT_EQ(Probe(kBox.x1 + 59, kBox.y1 + 44), 0u);
}

TEST_F(StatusKitTest, BottomLabelBarFollowsTheTextWidth) {
  // "12": tw = 16 + 4, left 39, right 59; the bar runs from 35 to 63, rows 71..83.
  ST_DrawBottomLabel(&kBox, "12", 1);
  EXPECT_EQ(Probe(kBox.x1 + 35, kBox.y1 + 71), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 63, kBox.y1 + 83), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 34, kBox.y1 + 77), 0u);
  EXPECT_EQ(Probe(kBox.x1 + 64, kBox.y1 + 77), 0u);
  EXPECT_EQ(Probe(kBox.x1 + 49, kBox.y1 + 77), 0u);  // the text, in black
  // A text wider than the box keeps 5 pixels off each side.
  screen_.Clear(0);
  ST_DrawBottomLabel(&kBox, "ABCDEFGHIJKL", 1);
  EXPECT_EQ(Probe(kBox.x1 + 1, kBox.y1 + 77), ST_WHITE);  // left 5 - p/2
  EXPECT_EQ(Probe(kBox.x1 + 98, kBox.y1 + 77), ST_WHITE);  // right 94 + p/2
}

TEST_F(StatusKitTest, WideLabelsWiderThan35PixelsStillStartTheEqualsColumnAtX45) {
  const char* labels[] = {"ABCDEFGH", " C"};
  const char* values[] = {"V", "W"};
  StatusRowTable table = {};
  table.n = 2;
  for (int i = 0; i < 2; ++i) {
    table.labels[i] = labels[i];
    table.values[i] = values[i];
  }
  ST_DrawValueTable(&kBox, &table);
  EXPECT_EQ(table.valueColumn[0], 45 + 16);
  EXPECT_EQ(table.valueColumn[1], 61 + 8 + 4);
  // Row 1 (y1+37): " C" centred in 10..45, "=" in 45..61, "W" from 61.
  const int32_t y = kBox.y1 + 22 + 15 + 5;
  EXPECT_EQ(WhiteIn(y, kBox.x1 + 45, kBox.x1 + 60), 8);
  EXPECT_EQ(Probe(kBox.x1 + 61, y), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 68, y), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 69, y), 0u);
  // Narrow labels: lr = 10 + 16 + 4.
  StatusRowTable narrow = {};
  narrow.n = 1;
  narrow.labels[0] = " C";
  narrow.values[0] = "1";
  ST_DrawValueTable(&kBox, &narrow);
  EXPECT_EQ(narrow.valueColumn[0], 30 + 16);
}

TEST_F(StatusKitTest, DimOverlaysOfHighlightedBoxesUseTheBackgroundColour) {
  // Default settings: bg is black, so highlighted and plain boxes dim alike.
  Fill_Rect(0, 0, 799, 599, ST_WHITE);
  const STBox left = {1, 100, 75, 199, 164}, right = {1, 300, 75, 399, 164};
  ST_DrawDim(&left, 1);
  ST_DrawDim(&right, 0);
  EXPECT_EQ(Probe(150, 120), Probe(350, 120));
  EXPECT_EQ(Probe(150, 93), ST_WHITE);  // the title rows stay
  EXPECT_NE(Probe(150, 94), ST_WHITE);
  EXPECT_EQ(Probe(196, 161), Probe(350, 120));
  EXPECT_EQ(Probe(197, 161), ST_WHITE);

  StatusStyle.red = 0xFF;
  Fill_Rect(0, 0, 799, 599, ST_WHITE);
  ST_DrawDim(&left, 1);
  ST_DrawDim(&right, 0);
  EXPECT_EQ(Probe(150, 120) >> 16, 0xFFu);
  EXPECT_LT(Probe(350, 120) >> 16, 0x80u);
  EXPECT_EQ(Probe(150, 120) & 0xFFFF, Probe(350, 120) & 0xFFFF);

  // A highlighted frame: orange inner frame, bg inside.
  ST_DrawFrame(&left, 1, nullptr);
  EXPECT_EQ(Probe(100, 75), ST_OUTER_FRAME);
  EXPECT_EQ(Probe(102, 77), ST_FRAME_HIGHLIGHT);
  EXPECT_EQ(Probe(150, 120), 0xFF0000u);
  ST_DrawFrame(&left, 0, nullptr);
  EXPECT_EQ(Probe(102, 77), ST_FRAME_PLAIN);
  EXPECT_EQ(Probe(150, 120), 0u);
}

TEST_F(StatusKitTest, TheSmallFontStyleShortensRowsAndBars) {
  struct Case {
    bool small;
    int32_t bar_bottom;  // inverted bottom label bar, relative to y1
    int32_t wide_bar_bottom;
  };
  for (const Case c : {Case{false, 83, 43}, Case{true, 81, 41}}) {
    SCOPED_TRACE(c.small ? "small font" : "normal font");
    StatusStyle.smallFont = c.small ? 1 : 0;
    EXPECT_EQ(ST_Font(), c.small ? 1 : 3);
    EXPECT_EQ(ST_Pad(), c.small ? 6 : 8);
    screen_.Clear(0);
    ST_DrawBottomLabel(&kBox, "12", 1);
    EXPECT_EQ(Probe(kBox.x1 + 37, kBox.y1 + c.bar_bottom), ST_WHITE);
    EXPECT_EQ(Probe(kBox.x1 + 37, kBox.y1 + c.bar_bottom + 1), 0u);
    screen_.Clear(0);
    ST_DrawWideLabel(&kBox, "X", 1);
    EXPECT_EQ(Probe(kBox.x1 + 41, kBox.y1 + c.wide_bar_bottom), ST_WHITE);
    EXPECT_EQ(Probe(kBox.x1 + 41, kBox.y1 + c.wide_bar_bottom + 1), 0u);
  }
}

TEST_F(StatusKitTest, TextRowsInvertAndDimAcrossTheColumn) {
  const char* labels[] = {"Rotation", "Aspect", "Multi"};
  StatusRowTable table = {};
  table.n = 3;
  for (int i = 0; i < 3; ++i) table.labels[i] = labels[i];
  table.invert[0] = 1;
  table.dim[2] = 1;
  ST_DrawTextRows(&kBox, &table);
  // Row 0: a white bar from x1+6 to x1+88 (r = 84, p/2 = 4), rows y1+21..34.
  EXPECT_EQ(Probe(kBox.x1 + 6, kBox.y1 + 21), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 88, kBox.y1 + 34), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 12, kBox.y1 + 26), 0u);
  // Row 1: white text from x1+10.
  EXPECT_EQ(Probe(kBox.x1 + 10, kBox.y1 + 41), ST_WHITE);
  // Row 2: dimmed text.
  const RgbColor dim = Probe(kBox.x1 + 10, kBox.y1 + 56);
  EXPECT_NE(dim, ST_WHITE);
  EXPECT_NE(dim, 0u);
}

TEST_F(StatusKitTest, TwoColumnTablesPutRowsFourToSevenOnTheRight) {
  const char* labels[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  const char* values[] = {"K1", "K2", "K3", "K4", "K5", "K6", "K7", "K8"};
  StatusRowTable table = {};
  table.n = 8;
  for (int i = 0; i < 8; ++i) {
    table.labels[i] = labels[i];
    table.values[i] = values[i];
  }
  table.invert[2] = 1;
  ST_DrawTwoColumnTable(&kBox, &table);
  // c1 = 12 + 8, values from 28 to r1 = min(45, 20 + 8 + 16 + 4) = 45; c2 = 56, values from 64.
  EXPECT_EQ(table.valueColumn[0], 28);
  EXPECT_EQ(table.valueColumn[1], std::min(89, 56 + 8 + 16 + 4));
  const int32_t row0 = kBox.y1 + 22 + 5, row2 = kBox.y1 + 22 + 30 + 5;
  EXPECT_EQ(Probe(kBox.x1 + 28, row0), ST_WHITE);  // K1
  EXPECT_EQ(Probe(kBox.x1 + 64, row0), ST_WHITE);  // K5
  // Row 2 inverted: a white bar from 10 to r1 with the label, ":" and value in black.
  EXPECT_EQ(Probe(kBox.x1 + 10, row2), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 45, row2), ST_WHITE);
  EXPECT_EQ(Probe(kBox.x1 + 28, row2), 0u);
  EXPECT_EQ(Probe(kBox.x1 + 46, row2), 0u);
  EXPECT_EQ(Probe(kBox.x1 + 14, row2), 0u);  // the label "3", drawn again in black on the bar
  EXPECT_EQ(Probe(kBox.x1 + 22, row2), 0u);  // its ":"
}

// The style's image offsets move a pattern image and the top of a dim overlay.
TEST_F(StatusKitTest, TheImageOffsetsMoveThePatternImageAndTheTopOfTheDim) {
  SDL_Surface* image = SDL_CreateRGBSurface(SDL_SWSURFACE, 4, 4, 32, 0xFF0000, 0xFF00, 0xFF, 0);
  ASSERT_NE(image, nullptr);
  SDL_FillRect(image, nullptr, SDL_MapRGB(image->format, 0xFF, 0, 0));
  StatusStyle.imageX = 3;
  StatusStyle.imageY = 2;
  ST_DrawCenterImage(&kBox, image, nullptr);
  SDL_FreeSurface(image);
  EXPECT_EQ(Probe(kBox.x1 + 23, kBox.y1 + 22), 0xFF0000u);
  EXPECT_EQ(Probe(kBox.x1 + 22, kBox.y1 + 22), 0u);
  EXPECT_EQ(Probe(kBox.x1 + 23, kBox.y1 + 21), 0u);

  Fill_Rect(0, 0, 799, 599, ST_WHITE);
  StatusStyle.imageY = 5;
  ST_DrawDim(&kBox, 0);
  EXPECT_EQ(Probe(kBox.x1 + 50, kBox.y1 + 23), ST_WHITE);
  EXPECT_NE(Probe(kBox.x1 + 50, kBox.y1 + 24), ST_WHITE);
}

struct PriorityDimCase {
  const char* name;
  int32_t system_type;
  const char* list;
  const char* group;
  int32_t level;
  uint32_t dims;  // bit r: row r dimmed
  int32_t result;
};

TEST_F(StatusKitTest, KeyPriorityDimMarksFollowTheLevelAndTheShiftedGroup) {
  const PriorityDimCase cases[] = {
      {"level above 4 marks nothing", 0, "1,2,3,4,1,2,3,4", "Key1-4", 8, 0x00, 0},
      {"Key1-4: K5-K8 below, K3 and K4 beyond level 2", 0, "1,2,3,4,1,2,3,4", "Key1-4", 2, 0xFC, 0},
      {"Key5-8: K1-K4 below, dimmed past level 1", 0, "1,2,3,4,1,2,3,4", "Key5-8", 1, 0xEF, 0},
      {"level 4 keeps every key of group B", 0, "4,3,2,1,1,2,3,4", "Key1-4", 4, 0xF0, 0},
      {"level 0 dims all", 0, "1,2,3,4,1,2,3,4", "Key1-4", 0, 0xFF, 0},
      {"the split system always shifts K5-K8", ST_SPLIT_SYSTEM_TYPE, "1,2,3,4,1,2,3,4", "Key5-8", 3, 0xF8, 0},
      {"a position outside 1 to 4 places no mark", 0, "1,9,3,4,1,2,3,4", "Key1-4", 1, 0xFC, 0},
      {"seven fields", 0, "1,2,3,4,1,2,3", "Key1-4", 2, 0x00, -1},
  };
  for (const PriorityDimCase& c : cases) {
    SCOPED_TRACE(c.name);
    SwrModelType = c.system_type;
    StatusRowTable table = {};
    table.n = 8;
    EXPECT_EQ(ST_MarkKeyPriorityDim(c.list, c.group, &table, c.level), c.result);
    uint32_t dims = 0;
    for (int r = 0; r < 8; ++r) dims |= table.dim[r] ? 1u << r : 0;
    EXPECT_EQ(dims, c.dims);
  }
  SwrModelType = 0;
}

TEST_F(StatusKitTest, TheEmptyPlaceholderDrawsAPlainFrameAndUpdatesItsRectangle) {
  STObject* box = &STObjects[0];
  box->id = ST_ID_EMPTY;
  box->x1 = 100, box->y1 = 75, box->x2 = 199, box->y2 = 164;
  UpdateRecorder updates;
  ST_RenderEmpty(box);
  EXPECT_EQ(Probe(100, 75), ST_OUTER_FRAME);
  EXPECT_EQ(Probe(102, 77), ST_FRAME_PLAIN);
  ASSERT_EQ(updates.Rects().size(), 1u);
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{100, 75, 100, 90}));
  ST_DrawEmptySquare(300, 75);
  EXPECT_EQ(Probe(300, 75), ST_OUTER_FRAME);
  EXPECT_EQ(Probe(301, 76), ST_OUTER_FRAME);
  EXPECT_EQ(Probe(302, 77), 0u);
}

TEST_F(StatusKitTest, PatternPicturesAreLimitedToOneTo3999) {
  screen_.LoadGraphics();
  EXPECT_NE(ST_PatternImage(1), nullptr);
  EXPECT_NE(ST_PatternImage(3999), nullptr);
  EXPECT_EQ(ST_PatternImage(0), nullptr);
  EXPECT_EQ(ST_PatternImage(4000), nullptr);
  EXPECT_EQ(ST_PatternImage(7012), nullptr);
  EXPECT_EQ(ST_PatternImage(-5), nullptr);
}

// With the real fonts: font 1 is smaller than font 3, and the title keeps font 3.
class StatusKitFontTest : public StatusKitTest {
 protected:
  StatusKitFontTest() : StatusKitTest(true) {}
};

TEST_F(StatusKitFontTest, TheSmallFontStyleDrawsLabelsInFontOneButTitlesInFontThree) {
  const STBox reference = {1, 300, 75, 399, 164};
  ASSERT_NE(Text_Extent("LUM", 1), Text_Extent("LUM", 3));
  StatusStyle.smallFont = 1;
  ST_DrawFrame(&kBox, 0, "Type");
  ST_DrawCenterLabel(&kBox, "LUM", 0);
  // The same drawn by hand: the title in font 3, the label in font 1.
  Draw_Rect(reference.x1, reference.y1, reference.x2, reference.y2, ST_OUTER_FRAME);
  Draw_Rect(reference.x1 + 2, reference.y1 + 2, reference.x2 - 2, reference.y2 - 2, ST_FRAME_PLAIN);
  Draw_Text(reference.x1 + 7, reference.y1 + 7, "Type", 3, ST_WHITE);
  Draw_Rect(reference.x1 + 26, reference.y1 + 26, reference.x1 + 73, reference.y1 + 61, ST_WHITE);
  Draw_TextCentered(reference.x1 + 26, reference.y1 + 26, reference.x1 + 73, reference.y1 + 61, "LUM", 1,
                    ST_WHITE);
  for (int32_t y = 0; y < 90; ++y)
    for (int32_t x = 0; x < 100; ++x)
      ASSERT_EQ(Probe(kBox.x1 + x, kBox.y1 + y), Probe(reference.x1 + x, reference.y1 + y)) << x << "," << y;
}

}  // namespace
