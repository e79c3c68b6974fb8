// Text drawing and measuring with the fixed-width fixture fonts (every glyph a solid 8 x 10 block)
// and with the generated DejaVu fonts; damaged offset tables.
#include "kit/text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

namespace {

constexpr RgbColor kInk = 0xFFFFFF;
constexpr int32_t kFont = 3;

std::string FixtureDir() { return AssetDir() + "/fixture"; }

// The box of every ink pixel, or x0 > x1 when there is none.
ScreenRect InkBox() {
  // The sides start at opposite extremes, so the first ink pixel replaces all four. Both ends are
  // inclusive: one 8 px glyph drawn at x = 0 gives x0 = 0 and x1 = 7.
  ScreenRect r = {800, 600, -1, -1};
  const std::vector<RgbColor> snap = Snapshot();
  for (size_t i = 0; i < snap.size(); ++i) {
    if (snap[i] != kInk) continue;
    // The snapshot is read as rows of 800 pixels, so index 1605 is x = 5, y = 2.
    const int32_t x = static_cast<int32_t>(i % 800), y = static_cast<int32_t>(i / 800);
    r = {std::min(r.x0, x), std::min(r.y0, y), std::max(r.x1, x), std::max(r.y1, y)};
  }
  return r;
}

int32_t InkCount() { return CountColour(0, 0, 799, 599, kInk); }

class FixtureText : public testing::Test {
 protected:
  FixtureText() : screen_(true, FixtureDir()) {}
  void SetUp() override {
    // A fatal failure here makes gtest skip the test body, so no test draws with a kit that did
    // not start.
    ASSERT_EQ(screen_.KitResult(), 0);
    screen_.Clear();
  }
  TestScreen screen_;
};

}  // namespace

TEST_F(FixtureText, TextStopsWholeAtTheFirstGlyphLeavingTheScreen) {
  // The glyph would end at 795 + 8 = 803, past 800. It is dropped whole rather than cut, and that
  // still counts as success.
  EXPECT_EQ(Draw_Text(795, 0, "A", kFont, kInk), 0);
  EXPECT_EQ(InkCount(), 0);
  // B ends exactly at the edge; C would pass it, so C and the whole next line stay undrawn.
  EXPECT_EQ(Draw_Text(784, 100, "ABC\nD", kFont, kInk), 0);
  EXPECT_EQ(InkCount(), 16 * 10);
  EXPECT_EQ(CountColour(784, 110, 799, 119, kInk), 0);
  screen_.Clear();
  EXPECT_EQ(Draw_Text(10, 595, "A", kFont, kInk), 0);
  EXPECT_EQ(Draw_Text(-1, 10, "A", kFont, kInk), 0);
  EXPECT_EQ(InkCount(), 0);
  EXPECT_EQ(Draw_Text(0, 0, nullptr, kFont, kInk), -1);
  EXPECT_EQ(Draw_TextUpd(0, 0, nullptr, kFont, kInk), -1);
}

TEST_F(FixtureText, LineBreakReturnsToTheStartAndUpdIsTheTextRectangle) {
  UpdateRecorder updates;
  EXPECT_EQ(Draw_TextUpd(100, 200, "AB\nC", kFont, kInk), 0);
  EXPECT_EQ(CountColour(100, 200, 115, 209, kInk), 160);
  EXPECT_EQ(CountColour(100, 210, 107, 219, kInk), 80);
  EXPECT_EQ(InkCount(), 240);
  ASSERT_EQ(updates.Rects().size(), 1u);
  // Two glyphs of 8 px on the longer line and two lines of 10 px give 16 x 20.
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{100, 200, 16, 20}));
  updates.Clear();
  Draw_TextUpd(790, 595, "A\nB", kFont, kInk);  // nothing fits: the update is cut to the screen
  for (const UpdateRect& r : updates.Rects()) EXPECT_LE(r.x + r.w, 800);
}

TEST_F(FixtureText, ClipFitAndPitch) {
  // The clip width is 3 * 8 = 24. C would end exactly on it and is left out, so only A and B are
  // drawn.
  EXPECT_EQ(Draw_TextClip(0, 0, Text_Width("ABC", kFont), "ABC", kFont, kInk), 0);
  EXPECT_EQ(InkCount(), 2 * 80);

  screen_.Clear();
  EXPECT_EQ(Draw_TextFit(0, 0, 100, "ABC", "..", kFont, kInk), 0);  // fits: no suffix
  EXPECT_EQ(InkCount(), 3 * 80);
  screen_.Clear();
  // Unlike the clip above, a text that fills the width exactly is accepted here: three letters and
  // two dots are 5 * 8 = 40.
  EXPECT_EQ(Draw_TextFit(0, 0, 40, "ABCDEFGH", "..", kFont, kInk), 0);  // "ABC.." = 40 px
  EXPECT_EQ(InkBox().x1, 39);
  EXPECT_EQ(InkCount(), 5 * 80);
  screen_.Clear();
  EXPECT_EQ(Draw_TextFit(0, 0, 40, "ABCDEFGHIJKLMNOPQRSTUVWXY", "1234567", kFont, kInk), -1);
  // 32 characters with the suffix are refused even where a shortened head would fit the width.
  EXPECT_EQ(Draw_TextFit(0, 0, 190, "ABCDEFGHIJKLMNOPQRSTUVWXY", "1234567", kFont, kInk), -1);
  // 24 + 7 = 31 characters pass the length limit. The whole text needs 24 * 8 = 192 px, over 190,
  // so it must be shortened: 16 letters and the suffix take 23 * 8 = 184.
  EXPECT_EQ(Draw_TextFit(0, 0, 190, "ABCDEFGHIJKLMNOPQRSTUVWX", "1234567", kFont, kInk), 0);
  EXPECT_GT(InkCount(), 0);
  screen_.Clear();
  // 31 characters with the suffix still fit the buffer.
  EXPECT_EQ(Draw_TextFit(0, 0, 40, "ABCDEFGHIJKLMNOPQRSTUVWXYZABC", "..", kFont, kInk), 0);
  EXPECT_EQ(InkBox().x1, 39);
  screen_.Clear();
  EXPECT_EQ(Draw_TextFit(0, 0, 10, "ABCDEFGH", "...", kFont, kInk), -1);  // not even the suffix
  EXPECT_EQ(Draw_TextFit(0, 0, 10, "ABCDEFGH", nullptr, kFont, kInk), -1);
  EXPECT_EQ(Draw_TextFit(0, 0, 10, nullptr, "..", kFont, kInk), -1);
  EXPECT_EQ(InkCount(), 0);

  UpdateRecorder updates;
  EXPECT_EQ(Draw_TextPitchUpd(10, 10, 12, "AB", kFont, kInk), 0);
  EXPECT_EQ(CountColour(18, 10, 21, 19, kInk), 0);  // the gap the pitch leaves
  EXPECT_EQ(CountColour(22, 10, 29, 19, kInk), 80);
  ASSERT_EQ(updates.Rects().size(), 1u);
  // The width is two pitches, 2 * 12 = 24, so it includes the gap after the last glyph.
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{10, 10, 24, 10}));
}

TEST_F(FixtureText, WrapFollowsTheLineCountRule) {
  EXPECT_EQ(Draw_TextWrap(0, 0, 400, 10, "AB", kFont, kInk, 0), 0);  // h = one line: nothing
  EXPECT_EQ(InkCount(), 0);
  // The last argument is the number of leading lines to skip. With 1, "AB" is left out and "CD"
  // moves up to y = 0.
  EXPECT_EQ(Draw_TextWrap(0, 0, 400, 30, "AB\nCD", kFont, kInk, 1), 0);  // second line at y
  EXPECT_EQ(CountColour(0, 0, 15, 9, kInk), 160);
  EXPECT_EQ(InkCount(), 160);

  // A glyph that reaches the width exactly goes to the next line; wrap and count agree.
  const char* text = "ABCDE";
  screen_.Clear();
  // With width 16 a second glyph would end at 16, which already counts as too far, so each letter
  // gets its own line. Width 24 takes two a line: AB, CD, E.
  EXPECT_EQ(Text_LineCount(16, text, kFont), 5);
  Draw_TextWrap(0, 0, 16, 100, text, kFont, kInk, 0);
  for (int32_t line = 0; line < 5; ++line) EXPECT_EQ(CountColour(0, line * 10, 7, line * 10 + 9, kInk), 80);
  EXPECT_EQ(InkCount(), 5 * 80);
  screen_.Clear();
  EXPECT_EQ(Text_LineCount(24, text, kFont), 3);
  Draw_TextWrap(0, 0, 24, 100, text, kFont, kInk, 0);
  EXPECT_EQ(InkBox().y1, 29);

  screen_.Clear();
  UpdateRecorder updates;
  Draw_TextWrapUpd(50, 60, 24, 100, text, kFont, kInk, 1);
  ASSERT_EQ(updates.Rects().size(), 1u);
  // Skipping the first line leaves CD and E, so the update covers 16 x 20 and not the three lines
  // of the full text.
  EXPECT_EQ(updates.Rects()[0], (UpdateRect{50, 60, 16, 20}));
}

TEST_F(FixtureText, Measures) {
  EXPECT_EQ(Text_LineCount(100, "", kFont), 1);
  EXPECT_EQ(Text_LineCount(100, nullptr, kFont), 0);
  EXPECT_EQ(Text_LineCount(100, "A\n", kFont), 2);
  // The extent packs the height into the upper 16 bits and the width of the widest line into the
  // lower 16. An empty string is still one line high.
  EXPECT_EQ(Text_Extent("", kFont), 10 << 16);
  EXPECT_EQ(Text_Extent(nullptr, kFont), 1);
  EXPECT_EQ(Text_Extent("AB\nC", kFont), (20 << 16) | 16);
  EXPECT_EQ(Text_Width("AB\nCDE", kFont), 24);
  EXPECT_EQ(Text_Width(nullptr, kFont), 1);
  // An arbitrary start value shows that a null text leaves the caller's variable unwritten.
  int32_t cell = -7;
  EXPECT_EQ(Text_ExtentMono(nullptr, kFont, &cell), 1);
  EXPECT_EQ(cell, -7);
  EXPECT_EQ(Text_ExtentMono("AB\nCDE", kFont, &cell), (20 << 16) | 24);
  EXPECT_EQ(cell, 8);
}

TEST_F(FixtureText, CentringAndCells) {
  // "ABCD" (32 x 10) in a 10 x 5 box starts above and left of the box's corner.
  EXPECT_EQ(Draw_TextCentered(100, 100, 109, 104, "ABCD", kFont, kInk), 0);
  const ScreenRect box = InkBox();
  EXPECT_EQ(box.x0, 89);
  EXPECT_EQ(box.y0, 97);
  screen_.Clear();
  Draw_TextCentered(100, 100, 199, 149, "AB", kFont, kInk);
  EXPECT_EQ(InkBox().x0, 141);  // (99 - 16) / 2 + 100
  EXPECT_EQ(InkBox().y0, 119);  // (49 - 10) / 2 + 100
  // A null text returns 0 here, while the other drawing calls in these tests return -1 for it.
  EXPECT_EQ(Draw_TextCentered(0, 0, 9, 9, nullptr, kFont, kInk), 0);

  screen_.Clear();
  EXPECT_EQ(Draw_TextMono(10, 10, 12, "AB", kFont, kInk), 0);  // each glyph centred in 12 px
  EXPECT_EQ(CountColour(12, 10, 19, 19, kInk), 80);
  EXPECT_EQ(CountColour(24, 10, 31, 19, kInk), 80);
  EXPECT_EQ(InkCount(), 160);
  EXPECT_EQ(Draw_TextMono(0, 0, 12, nullptr, kFont, kInk), -1);
}

TEST(GeneratedText, TheRealFontsDrawInsideTheirExtent) {
  TestScreen screen;
  ASSERT_EQ(screen.KitResult(), 0);
  EXPECT_LE(Text_Width("7331", 9), 46);
  for (int32_t font = 0; font < FontCount; ++font) {
    screen.Clear();
    const char* text = "Engineering Setup\n0123 gjpqy|";
    Draw_Text(20, 20, text, font, kInk);
    const int32_t extent = Text_Extent(text, font);
    EXPECT_EQ(extent >> 16, 2 * Font_Height(font)) << font;
    EXPECT_GT(CountColour(20, 20, 20 + (extent & 0xFFFF) - 1, 20 + (extent >> 16) - 1, kInk), 0) << font;
    // Non-background pixels on the whole screen minus those inside the extent leaves the ones
    // outside. Comparing with the background also catches pixels of shades other than kInk.
    EXPECT_EQ(CountOther(0, 0, 799, 599, 0) - CountOther(20, 20, 20 + (extent & 0xFFFF) - 1, 20 + (extent >> 16) - 1, 0), 0)
        << "font " << font << " drew outside its extent";
  }
}

namespace {

// A working folder with the fixture fonts and an offset table changed by `damage`.
void WriteDamagedFonts(const ScopedWorkDir& dir, void (*damage)(std::string& ofs)) {
  std::string ofs = ReadFile(FixtureDir() + "/font_ofs.dat");
  // 10 fonts * 128 entries * 4 bytes = 5120. SetEntry and GetEntry index by this layout without
  // checking bounds.
  ASSERT_EQ(ofs.size(), 5120u);
  damage(ofs);
  WriteFile(dir.Path() + "/font_ofs.dat", ofs);
  WriteFile(dir.Path() + "/font.dat", ReadFile(FixtureDir() + "/font.dat"));
}

// Stores the value low byte first, at byte (font * 128 + entry) * 4: entry 0 of font 3 starts at
// 1536. The unsigned copy keeps the shifts well defined for negative values.
void SetEntry(std::string& ofs, int font, int entry, int32_t value) {
  const uint32_t u = static_cast<uint32_t>(value);
  for (int i = 0; i < 4; ++i) ofs[(font * 128 + entry) * 4 + i] = static_cast<char>((u >> (8 * i)) & 0xFF);
}

int32_t GetEntry(const std::string& ofs, int font, int entry) {
  uint32_t u = 0;
  // The step through uint8_t stops a signed char from extending its sign: 0xE9 would otherwise
  // become 0xFFFFFFE9 and fill the higher bytes with ones.
  for (int i = 0; i < 4; ++i) u |= static_cast<uint32_t>(static_cast<uint8_t>(ofs[(font * 128 + entry) * 4 + i])) << (8 * i);
  return static_cast<int32_t>(u);
}

}  // namespace

TEST(DamagedFonts, RefusedGlyphsDrawNothingAndMeasureZero) {
  // Entry 0 holds the font's height. Glyph c runs from entry c to entry c + 1, and its width is
  // that distance divided by the height. One bad entry therefore touches two glyphs: changing
  // entry 90 refuses both Y (89 to 90) and Z (90 to 91).
  struct Case {
    const char* name;
    void (*damage)(std::string&);
    int font;
    const char* refused;  // characters that must be absent
    const char* kept;     // characters of the same font that still draw
  } cases[] = {
      {"height 80", [](std::string& o) { SetEntry(o, 3, 0, 80); }, 3, "ABC~ ", ""},
      {"height 0", [](std::string& o) { SetEntry(o, 4, 0, 0); }, 4, "AB", ""},
      {"decreasing", [](std::string& o) { SetEntry(o, 2, 66, GetEntry(o, 2, 65) - 80); }, 2, "A", "CD"},
      {"past the bytes read", [](std::string& o) { SetEntry(o, 1, 90, 200000); }, 1, "YZ", "AX["},
      {"negative", [](std::string& o) { SetEntry(o, 5, 40, -100000); }, 5, "'(", "AB"},
      {"too wide", [](std::string& o) { SetEntry(o, 6, 34, GetEntry(o, 6, 33) + 10 * 65); }, 6, "!", "AB"},
  };
  for (const Case& c : cases) {
    // Each case gets a fresh folder, declared before the screen so that it is destroyed after it.
    ScopedWorkDir dir;
    WriteDamagedFonts(dir, c.damage);
    TestScreen screen(true, dir.Path());
    ASSERT_EQ(screen.KitResult(), 0) << c.name;
    for (const char* p = c.refused; *p; ++p) {
      const char text[2] = {*p, 0};
      screen.Clear();
      EXPECT_EQ(Draw_Text(100, 100, text, c.font, kInk), 0) << c.name;
      EXPECT_EQ(Draw_TextWrap(100, 200, 300, 100, text, c.font, kInk, 0), 0) << c.name;
      EXPECT_EQ(Draw_TextMono(100, 300, 10, text, c.font, kInk), 0) << c.name;
      EXPECT_EQ(InkCount(), 0) << c.name << " '" << *p << "'";
      EXPECT_EQ(Text_Width(text, c.font), 0) << c.name;
      // Only the width half must be zero; the height half is masked off because the line may still
      // have a height.
      EXPECT_EQ(Text_Extent(text, c.font) & 0xFFFF, 0) << c.name;
    }
    for (const char* p = c.kept; *p; ++p) {
      const char text[2] = {*p, 0};
      EXPECT_EQ(Text_Width(text, c.font), 8) << c.name << " '" << *p << "'";
    }
    // The cases damage fonts 1 to 6 only, so font 0 must still measure 2 * 8 = 16.
    EXPECT_EQ(Text_Width("AB", 0), 16) << c.name << ": the other fonts are untouched";
  }
}

TEST_F(FixtureText, BytesWithoutGlyphsAreSkipped) {
  // The literal is split because B is a hex digit and would otherwise be read as part of the \xE9
  // escape.
  EXPECT_EQ(Draw_Text(100, 100, "A\xE9" "B\x7F", kFont, kInk), 0);
  EXPECT_EQ(CountColour(100, 100, 115, 109, kInk), 160);  // A and B side by side
  EXPECT_EQ(InkCount(), 160);
  EXPECT_EQ(Text_Width("A\xE9\xFF\x7F" "B", kFont), 16);
  // The three bytes add no width, so the line stays at 8 of 16 px. Any width of 8 or more would
  // have forced a break.
  EXPECT_EQ(Text_LineCount(16, "A\x80\x80\x80", kFont), 1);
  EXPECT_EQ(Draw_Text(0, 0, "A", 10, kInk), 0);  // no font 10
  EXPECT_EQ(Draw_Text(0, 0, "A", -1, kInk), 0);
  // A font outside the table measures 0 in both halves, without even the line height that an empty
  // string gets from a valid font.
  EXPECT_EQ(Text_Extent("A", 12), 0);
}
