// The ten bitmap fonts (font.dat, font_ofs.dat) and the text drawing and measuring functions.
#include "kit/text.h"

#include <SDL/SDL.h>

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/log.h"

// Holds one coverage byte per pixel, row by row, glyph after glyph. A glyph is found through
// FontOffsetTable and read only if CheckFonts gave it a width, so g_width must be rebuilt whenever
// these bytes or the offsets change.
uint8_t FontImage[FontImageBytes];
int32_t FontOffsetTable[FontCount][FontEntries];

namespace {

constexpr int32_t kLogCategory = 12;  // shared with the widget bitmap loader
constexpr int32_t kLogError = 9;
constexpr int32_t kFitBuffer = 32;    // a fitted text with its suffix is at most 31 characters
constexpr int32_t kAbsent = -1;

// What the offset table allows, checked once at load: a font whose height is outside 1..64 has
// height 0 and no glyphs; a glyph whose offsets decrease, pass the bytes read or make it wider
// than 64 is absent. Absent glyphs draw nothing, advance nothing and measure 0.
int32_t g_height[FontCount];
// A signed byte is enough: a stored value is kAbsent or a width from 0 to FontMaxGlyphSize. Width
// 0 is a present glyph without pixels, which the drawing loops accept, while kAbsent makes them
// skip the character.
int8_t g_width[FontCount][FontEntries];

void ForgetFonts() {
  std::memset(g_height, 0, sizeof g_height);
  // memset writes the byte 0xFF, which reads back as -1 in these signed one-byte elements.
  std::memset(g_width, kAbsent, sizeof g_width);
}

void CheckFonts(int32_t bytes_read) {
  ForgetFonts();
  for (int32_t f = 0; f < FontCount; ++f) {
    const int32_t* ofs = FontOffsetTable[f];
    const int32_t h = ofs[0];
    if (h < 1 || h > FontMaxGlyphSize) {
      Log(kLogError, kLogCategory, "font_ofs.dat: font %d has height %d; its glyphs are not drawn", f, h);
      continue;
    }
    g_height[f] = h;
    int32_t refused = 0;
    // Each glyph ends where the next one begins, so the loop needs entry ch + 1. It stops at 126,
    // and entry 127 serves only as the end of glyph 126.
    for (int32_t ch = 1; ch < FontEntries - 1; ++ch) {
      const int32_t begin = ofs[ch], end = ofs[ch + 1];
      // The three comparisons together keep the glyph's bytes inside what was read from the file;
      // BlendGlyph does no range check of its own and relies on this one.
      const bool inside = begin >= 0 && begin <= end && end <= bytes_read;
      // The width is the byte count divided by the height: offsets 1000 and 1160 in a font 16 high
      // give 160 / 16 = 10 pixels. A remainder is dropped.
      const int32_t w = inside ? (end - begin) / h : -1;
      if (!inside || w > FontMaxGlyphSize) {
        ++refused;
        continue;
      }
      g_width[f][ch] = static_cast<int8_t>(w);
    }
    if (refused > 0)
      Log(kLogError, kLogCategory, "font_ofs.dat: font %d: %d glyphs refused", f, refused);
  }
}

// Width of a drawable character, or kAbsent. The line break is handled by the callers.
inline int32_t Width(int32_t font, uint8_t ch) {
  // The character is unsigned, so bytes from 127 up are caught by the one upper test. A font
  // number out of range is reported as an absent glyph, which lets callers pass it through without
  // a check.
  if (font < 0 || font >= FontCount || ch >= FontEntries - 1) return kAbsent;
  return g_width[font][ch];
}

inline int32_t Height(int32_t font) { return (font < 0 || font >= FontCount) ? 0 : g_height[font]; }

// The right and bottom limits are exclusive sums: a glyph with px + w equal to ScreenW still fits,
// as its last column is ScreenW - 1.
inline bool LeavesScreen(int32_t px, int32_t py, int32_t w, int32_t h) {
  return px < 0 || px + w > ScreenW || py < 0 || py + h > ScreenH;
}

// Builds the glyph in the work surface with its coverage as alpha and blends it at (px, py).
void BlendGlyph(int32_t font, uint8_t ch, int32_t w, int32_t px, int32_t py, RgbColor colour) {
  const int32_t h = g_height[font];
  if (w <= 0 || !GlyphWorkSurface || !ScreenSurface) return;
  const uint8_t* src = FontImage + FontOffsetTable[font][ch];
  // A true result means the glyph has been handled; otherwise the lines below build it in the work
  // surface and let SDL blend it.
  if (Draw_BlendCoverage(px, py, w, h, src, colour)) return;
  const Uint32 rgb = colour & 0x00FFFFFF;
  Uint8* base = static_cast<Uint8*>(GlyphWorkSurface->pixels);
  for (int32_t r = 0; r < h; ++r) {
    // The pitch counts bytes and may be larger than the visible row, so the row start is computed
    // on the byte pointer before the cast to pixels.
    Uint32* row = reinterpret_cast<Uint32*>(base + r * GlyphWorkSurface->pitch);
    // Coverage goes into the top byte as alpha: coverage 0x80 with colour 0x00323C gives
    // 0x8000323C. The source pointer runs on without a gap because glyph rows are stored w bytes
    // apart.
    for (int32_t c = 0; c < w; ++c) row[c] = (static_cast<Uint32>(*src++) << 24) | rgb;
  }
  SDL_Rect from = {0, 0, static_cast<Uint16>(w), static_cast<Uint16>(h)};
  SDL_Rect to = {static_cast<Sint16>(px), static_cast<Sint16>(py), 0, 0};
  SDL_BlitSurface(GlyphWorkSurface, &from, ScreenSurface, &to);
}

struct TextArea {
  int32_t widest = 0;
  int32_t used = 0;
};

// Draw_Text and its update, clipped and fixed-pitch forms. With clip the text stops at the glyph
// that would make its line reach clip_width; with fixed_pitch every glyph advances by pitch.
int32_t DrawLines(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour, bool clip,
                  int32_t clip_width, bool fixed_pitch, int32_t pitch, TextArea* area) {
  if (!text) return -1;
  const int32_t fh = Height(font);
  int32_t px = x, py = y, line = 0, widest = 0, breaks = 0;
  for (const char* p = text; *p; ++p) {
    const uint8_t ch = static_cast<uint8_t>(*p);
    if (ch == '\n') {
      px = x;
      py += fh;
      line = 0;
      ++breaks;
      continue;
    }
    const int32_t g = Width(font, ch);
    if (g == kAbsent) continue;
    // Reaching the limit already stops the text: with clip_width 100 and 90 pixels drawn, a glyph
    // 10 wide is refused. The break leaves the whole loop, so later lines are not drawn either.
    if (clip && line + g >= clip_width) break;
    if (LeavesScreen(px, py, g, fh)) break;
    BlendGlyph(font, ch, g, px, py, colour);
    const int32_t advance = fixed_pitch ? pitch : g;
    px += advance;
    line += advance;
    widest = std::max(widest, line);
  }
  // Only line breaks passed before the loop ended are counted, so the reported height covers the
  // lines actually reached. An empty text reports width 0, and UpdateTextArea then updates
  // nothing.
  if (area) {
    area->widest = widest;
    area->used = fh * (1 + breaks);
  }
  return 0;
}

void UpdateTextArea(int32_t x, int32_t y, const TextArea& area) {
  const int32_t w = std::min(area.widest, ScreenW - x);
  const int32_t h = std::min(area.used, ScreenH - y);
  // Screen_UpdateRect gets inclusive corners, hence the - 1. The sizes were cut to the right and
  // bottom screen edges first, and an area with no width or height is left out.
  if (w > 0 && h > 0) Screen_UpdateRect(x, y, x + w - 1, y + h - 1);
}

int32_t DrawWrapped(int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t font,
                    RgbColor colour, int32_t skip, TextArea* area) {
  if (!text) return -1;
  const int32_t fh = Height(font);
  int32_t line = 0, line_width = 0, used = fh, widest = 0;
  int32_t px = x, py = y;
  auto next_line = [&]() {
    px = x;
    if (line >= skip) {
      py += fh;
      used += fh;
    }
    line_width = 0;
    ++line;
  };
  for (const char* p = text; *p; ++p) {
    const uint8_t ch = static_cast<uint8_t>(*p);
    if (ch == '\n') {
      next_line();
      continue;
    }
    const int32_t g = Width(font, ch);
    if (g == kAbsent) continue;
    // The break falls between characters, not words, and comes as soon as the line would reach w.
    // Text_LineCount uses the same test, so both must change together.
    if (line_width + g >= w) next_line();
    line_width += g;
    widest = std::max(widest, line_width);
    // A line is drawn only while the height used, itself included, stays below h: with a font 16
    // high and h 48, two lines are drawn and the third, which makes used 48, ends the text.
    if (used >= h) break;
    // Skipped lines still go through the width sums above, since their wrapping decides where the
    // first visible line starts.
    if (line < skip) continue;
    if (LeavesScreen(px, py, g, fh)) break;
    BlendGlyph(font, ch, g, px, py, colour);
    px += g;
  }
  if (area) {
    area->widest = widest;
    area->used = used;
  }
  return 0;
}

// The shift is done unsigned to keep it clear of signed overflow. Height 32 and width 120 pack to
// 0x00200078; the mask keeps the width out of the height's half.
inline int32_t Pack(int32_t height, int32_t width) {
  return static_cast<int32_t>((static_cast<uint32_t>(height) << 16) | (static_cast<uint32_t>(width) & 0xFFFF));
}

}  // namespace

int32_t Font_Load() {
  std::memset(FontImage, 0, sizeof FontImage);
  std::memset(FontOffsetTable, 0, sizeof FontOffsetTable);
  // The tables are cleared before a file is opened, so a failed load leaves each font with height
  // 0 and no glyphs instead of the previous set.
  ForgetFonts();

  if (build::FourMe) std::printf("read font.dat\n");
  FILE* file = std::fopen("font.dat", "rb");
  if (!file) {
    if (build::FourMe) std::printf("can't open font.dat\n");
    return -1;
  }
  const size_t image_bytes = std::fread(FontImage, 1, sizeof FontImage, file);
  std::fclose(file);

  if (build::FourMe) std::printf("read font_ofs.dat\n");
  file = std::fopen("font_ofs.dat", "rb");
  if (!file) return -1;
  // The zero fill matters for a short file: a font whose entries were not read gets height 0 and
  // is refused by CheckFonts.
  uint8_t raw[FontOffsetBytes] = {};
  std::fread(raw, 1, sizeof raw, file);
  std::fclose(file);
  for (int32_t i = 0; i < FontCount * FontEntries; ++i) {
    const uint8_t* b = raw + 4 * i;
    // Entries are little-endian and run font by font: i = 300 is font 2, entry 44. The top byte is
    // widened to unsigned before its shift so that it cannot overflow a signed int.
    FontOffsetTable[i / FontEntries][i % FontEntries] =
        static_cast<int32_t>(b[0] | (b[1] << 8) | (b[2] << 16) | (static_cast<uint32_t>(b[3]) << 24));
  }
  CheckFonts(static_cast<int32_t>(image_bytes));
  return 0;
}

int32_t Font_Height(int32_t font) { return Height(font); }

int32_t Font_GlyphWidth(int32_t font, uint8_t ch) {
  if (ch == '\n') return 0;
  return std::max<int32_t>(Width(font, ch), 0);
}

int32_t Draw_Text(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour) {
  return DrawLines(x, y, text, font, colour, false, 0, false, 0, nullptr);
}

int32_t Draw_TextUpd(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour) {
  TextArea area;
  const int32_t r = DrawLines(x, y, text, font, colour, false, 0, false, 0, &area);
  if (r == 0) UpdateTextArea(x, y, area);
  return r;
}

int32_t Draw_TextClip(int32_t x, int32_t y, int32_t max_width, const char* text, int32_t font,
                      RgbColor colour) {
  return DrawLines(x, y, text, font, colour, true, max_width, false, 0, nullptr);
}

int32_t Draw_TextClipUpd(int32_t x, int32_t y, int32_t max_width, const char* text, int32_t font,
                         RgbColor colour) {
  TextArea area;
  const int32_t r = DrawLines(x, y, text, font, colour, true, max_width, false, 0, &area);
  if (r == 0) UpdateTextArea(x, y, area);
  return r;
}

int32_t Draw_TextFit(int32_t x, int32_t y, int32_t max_width, const char* text, const char* suffix,
                     int32_t font, RgbColor colour) {
  if (!text) return -1;
  const int32_t full = Text_Width(text, font);
  if (full <= max_width) {
    Draw_Text(x, y, text, font, colour);
    return 0;
  }
  if (!suffix) return -1;
  const size_t len = std::strlen(text), suffix_len = std::strlen(suffix);
  if (len + suffix_len > static_cast<size_t>(kFitBuffer - 1)) return -1;
  const int32_t sw = Text_Width(suffix, font);
  int32_t keep = -1;
  // Tries the longest head first, dropping at least one character. The head's width is the full
  // width less the tail's, which holds for one-line text: with full 100, suffix 12 and limit 90,
  // the tail must be at least 22 wide. At i = 0 only the suffix remains.
  for (int32_t i = static_cast<int32_t>(len) - 1; i >= 0; --i) {
    if (full - Text_Width(text + i, font) + sw <= max_width) {
      keep = i;
      break;
    }
  }
  if (keep < 0) return -1;
  char fitted[kFitBuffer];
  std::memcpy(fitted, text, static_cast<size_t>(keep));
  // The extra byte copies the terminator. keep is below len, and the length test above limits text
  // and suffix to 31 characters, so the result fits the 32-byte buffer.
  std::memcpy(fitted + keep, suffix, suffix_len + 1);
  Draw_Text(x, y, fitted, font, colour);
  return 0;
}

int32_t Draw_TextWrap(int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t font,
                      RgbColor colour, int32_t skip) {
  return DrawWrapped(x, y, w, h, text, font, colour, skip, nullptr);
}

int32_t Draw_TextWrapUpd(int32_t x, int32_t y, int32_t w, int32_t h, const char* text, int32_t font,
                         RgbColor colour, int32_t skip) {
  TextArea area;
  const int32_t r = DrawWrapped(x, y, w, h, text, font, colour, skip, &area);
  if (r == 0) UpdateTextArea(x, y, area);
  return r;
}

int32_t Draw_TextPitchUpd(int32_t x, int32_t y, int32_t pitch, const char* text, int32_t font,
                          RgbColor colour) {
  TextArea area;
  const int32_t r = DrawLines(x, y, text, font, colour, false, 0, true, pitch, &area);
  if (r == 0) UpdateTextArea(x, y, area);
  return r;
}

int32_t Draw_TextMono(int32_t x, int32_t y, int32_t cell, const char* text, int32_t font,
                      RgbColor colour) {
  if (!text) return -1;
  const int32_t fh = Height(font);
  int32_t start = x, py = y;
  for (const char* p = text; *p; ++p) {
    const uint8_t ch = static_cast<uint8_t>(*p);
    if (ch == '\n') {
      start = x;
      py += fh;
      continue;
    }
    const int32_t g = Width(font, ch);
    if (g == kAbsent) continue;
    if (LeavesScreen(start, py, g, fh)) break;
    // A narrower glyph is moved in by half the difference, each half rounded down: a glyph 7 wide
    // in a cell of 20 starts at 10 - 3 = 7. A wider one starts at the cell's left edge.
    BlendGlyph(font, ch, g, g < cell ? start + (cell / 2 - g / 2) : start, py, colour);
    start += cell;
  }
  return 0;
}

int32_t Draw_TextCentered(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text,
                          int32_t font, RgbColor colour) {
  const int32_t extent = Text_Extent(text, font);
  const int32_t w = extent & 0xFFFF, h = (extent >> 16) & 0xFFFF;
  // The block is centred as a whole, and its lines share one left edge. In a box from 100 to 199,
  // a text 40 wide starts at (99 - 40) / 2 + 100 = 129.
  Draw_Text((x1 - x0 - w) / 2 + x0, (y1 - y0 - h) / 2 + y0, text, font, colour);
  return 0;
}

int32_t Draw_TextCenteredUpd(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text,
                             int32_t font, RgbColor colour) {
  const int32_t extent = Text_Extent(text, font);
  const int32_t w = extent & 0xFFFF, h = (extent >> 16) & 0xFFFF;
  Draw_TextUpd((x1 - x0 - w) / 2 + x0, (y1 - y0 - h) / 2 + y0, text, font, colour);
  return 0;
}

int32_t Draw_TextMonoCentered(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text,
                              int32_t font, RgbColor colour) {
  int32_t cell = 0;
  // The cell width comes from the measuring call so that drawing uses the same cells. For a null
  // text it stays 0, and Draw_TextMono returns before using it.
  const int32_t extent = Text_ExtentMono(text, font, &cell);
  const int32_t w = extent & 0xFFFF, h = (extent >> 16) & 0xFFFF;
  Draw_TextMono((x1 - x0 - w) / 2 + x0, (y1 - y0 - h) / 2 + y0, cell, text, font, colour);
  return 0;
}

int32_t Text_Width(const char* text, int32_t font) {
  if (!text) return 1;
  int32_t line = 0, widest = 0;
  for (const char* p = text; *p; ++p) {
    const uint8_t ch = static_cast<uint8_t>(*p);
    if (ch == '\n') {
      line = 0;
      continue;
    }
    line += Font_GlyphWidth(font, ch);
    widest = std::max(widest, line);
  }
  return widest;
}

int32_t Text_Extent(const char* text, int32_t font) {
  if (!text) return 1;
  int32_t lines = 1;
  for (const char* p = text; *p; ++p)
    if (*p == '\n') ++lines;
  // A trailing line break counts as one more line, so the text's height includes the empty line
  // after it.
  return Pack(Height(font) * lines, Text_Width(text, font));
}

int32_t Text_ExtentMono(const char* text, int32_t font, int32_t* cell) {
  if (!text) return 1;
  const int32_t cell_width = Font_GlyphWidth(font, 'W');
  if (cell) *cell = cell_width;
  int32_t lines = 1, count = 0, longest = 0;
  for (const char* p = text; *p; ++p) {
    const uint8_t ch = static_cast<uint8_t>(*p);
    if (ch == '\n') {
      ++lines;
      count = 0;
      continue;
    }
    // Absent characters take no cell here, just as Draw_TextMono skips them without advancing;
    // counting them would push centred text to the left.
    if (Width(font, ch) == kAbsent) continue;
    longest = std::max(longest, ++count);
  }
  return Pack(Height(font) * lines, cell_width * longest);
}

int32_t Text_LineCount(int32_t width, const char* text, int32_t font) {
  if (!text) return 0;
  int32_t count = 0, line = 0;
  for (const char* p = text; *p; ++p) {
    const uint8_t ch = static_cast<uint8_t>(*p);
    if (ch == '\n') {
      ++count;
      line = 0;
      continue;
    }
    const int32_t g = Width(font, ch);
    if (g == kAbsent) continue;
    if (line + g >= width) {
      ++count;
      line = 0;
    }
    line += g;
  }
  // The last line has no break after it, hence the + 1; an empty text gives 1. At width 30 with
  // glyphs 10 wide, two fit a line, so four characters give 2.
  return count + 1;
}
