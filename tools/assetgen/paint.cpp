// The raster of the generated pictures and its BMP writer.
#include "tools/assetgen/paint.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace {

// Draws shapes and text into a Canvas in memory and writes it as a 24-bit BMP. Rectangle and
// polygon corners, ring centres and line ends are plain pixel coordinates, and curved or slanted
// shapes test pixel centres, without smoothing. Text takes its glyph coverage from a FontFiles
// pair, finding each glyph's size and place through the offset table, and is blended over what is
// already painted, so backgrounds must be drawn before their labels.
constexpr int32_t kFontEntries = 128;

// Reading past the end gives 0, so an empty offset table yields height 0 and text that draws
// nothing. The top byte is widened to unsigned before the shift because it can reach the sign bit.
int32_t LE32(const std::vector<uint8_t>& v, size_t at) {
  if (at + 4 > v.size()) return 0;
  return static_cast<int32_t>(v[at] | (v[at + 1] << 8) | (v[at + 2] << 16) | (static_cast<uint32_t>(v[at + 3]) << 24));
}

// Entry 0 of a font's 128 entries holds the cell height, not a glyph start.
int32_t FontHeight(const FontFiles& fonts, int32_t font) { return LE32(fonts.offsets, static_cast<size_t>(font) * kFontEntries * 4); }
int32_t GlyphStart(const FontFiles& fonts, int32_t font, int32_t ch) {
  return LE32(fonts.offsets, (static_cast<size_t>(font) * kFontEntries + ch) * 4);
}
// Widths are not stored: the bytes up to the next glyph's start, divided by the height, give the
// width, so 80 bytes at height 10 make 8 pixels. Entry 127 only closes glyph 126 and has no width
// of its own.
int32_t GlyphWidth(const FontFiles& fonts, int32_t font, int32_t ch) {
  const int32_t h = FontHeight(fonts, font);
  if (h <= 0 || ch < 1 || ch >= kFontEntries - 1) return 0;
  return (GlyphStart(fonts, font, ch + 1) - GlyphStart(fonts, font, ch)) / h;
}

// Mixes each colour component by coverage: 0 keeps under, 255 gives ink. For under 100, ink 200
// and cover 128 the result is 38300 / 255 = 150, rounded down.
uint32_t Blend(uint32_t under, uint32_t ink, uint32_t cover) {
  uint32_t out = 0;
  for (int shift = 0; shift <= 16; shift += 8) {
    const uint32_t a = (under >> shift) & 0xFF, b = (ink >> shift) & 0xFF;
    out |= ((b * cover + a * (255 - cover)) / 255) << shift;
  }
  return out;
}

void Put16(std::vector<uint8_t>& v, uint32_t x) {
  v.push_back(x & 0xFF);
  v.push_back((x >> 8) & 0xFF);
}
void Put32(std::vector<uint8_t>& v, uint32_t x) {
  Put16(v, x & 0xFFFF);
  Put16(v, x >> 16);
}

}  // namespace

// Both corners are inclusive. Clipping first lets the loop index the pixels directly, and a
// rectangle wholly outside ends up with its limits crossed and paints nothing.
void Paint_Rect(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour) {
  x0 = std::max(x0, 0);
  y0 = std::max(y0, 0);
  x1 = std::min(x1, c.w - 1);
  y1 = std::min(y1, c.h - 1);
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) c.px[static_cast<size_t>(y) * c.w + x] = colour;
}

void Paint_Frame(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour) {
  Paint_Rect(c, x0, y0, x1, y0, colour);
  Paint_Rect(c, x0, y1, x1, y1, colour);
  Paint_Rect(c, x0, y0, x0, y1, colour);
  Paint_Rect(c, x1, y0, x1, y1, colour);
}

// Even-odd scanline fill: each row's edge crossings are sorted and the pixels between each pair
// are painted.
void Paint_Polygon(Canvas& c, const std::vector<Point>& points, uint32_t colour) {
  if (points.size() < 3) return;
  for (int32_t y = 0; y < c.h; ++y) {
    const double sy = y + 0.5;
    std::vector<double> xs;
    for (size_t i = 0; i < points.size(); ++i) {
      const Point& a = points[i];
      const Point& b = points[(i + 1) % points.size()];
      // An end exactly on the scanline counts for one side only, so a shared vertex is not counted
      // twice. Horizontal edges are skipped too, which keeps the division below from hitting zero.
      if ((a.y <= sy) == (b.y <= sy)) continue;
      xs.push_back(a.x + (sy - a.y) * (b.x - a.x) / (b.y - a.y));
    }
    std::sort(xs.begin(), xs.end());
    // A pixel belongs to the span when its centre does: crossings at 2.0 and 5.0 paint x 2, 3 and
    // 4.
    for (size_t i = 0; i + 1 < xs.size(); i += 2)
      for (int32_t x = std::max(0, static_cast<int32_t>(std::ceil(xs[i] - 0.5)));
           x < c.w && x + 0.5 < xs[i + 1]; ++x)
        c.Put(x, y, colour);
  }
}

void Paint_Ring(Canvas& c, double cx, double cy, double r, double width, uint32_t colour) {
  const double inner = r - width;
  for (int32_t y = 0; y < c.h; ++y)
    for (int32_t x = 0; x < c.w; ++x) {
      const double d = std::hypot(x + 0.5 - cx, y + 0.5 - cy);
      if (d <= r && d >= inner) c.Put(x, y, colour);
    }
}

// A width of r + 1 puts the inner radius at -1, below any distance, so the ring has no hole.
void Paint_Disc(Canvas& c, double cx, double cy, double r, uint32_t colour) { Paint_Ring(c, cx, cy, r, r + 1, colour); }

void Paint_Line(Canvas& c, double x0, double y0, double x1, double y1, double width, uint32_t colour) {
  const double dx = x1 - x0, dy = y1 - y0, length = std::hypot(dx, dy);
  // A line without length has no direction to divide by, so it becomes a square dot of the line's
  // width.
  if (length <= 0) {
    Paint_Rect(c, static_cast<int32_t>(x0 - width / 2), static_cast<int32_t>(y0 - width / 2),
               static_cast<int32_t>(x0 + width / 2), static_cast<int32_t>(y0 + width / 2), colour);
    return;
  }
  // A rectangle around the centre line, reaching half the width past both ends.
  const double ux = dx / length * width / 2, uy = dy / length * width / 2;
  // From (10,10) to (20,10) with width 4, ux is 2 and uy is 0, giving corners (8,8), (22,8),
  // (22,12) and (8,12).
  Paint_Polygon(c, {{x0 - ux + uy, y0 - uy - ux}, {x1 + ux + uy, y1 + uy - ux}, {x1 + ux - uy, y1 + uy + ux},
                    {x0 - ux - uy, y0 - uy + ux}},
                colour);
}

void Paint_Text(Canvas& c, const FontFiles& fonts, int32_t font, int32_t x, int32_t y, const std::string& text,
                uint32_t colour) {
  const int32_t h = FontHeight(fonts, font);
  int32_t pen = x;
  // Read as unsigned so that bytes above 127 stay positive and get width 0 from GlyphWidth instead
  // of a negative index.
  for (unsigned char ch : text) {
    if (ch == '\n') {
      pen = x;
      y += h;
      continue;
    }
    const int32_t w = GlyphWidth(fonts, font, ch);
    const int32_t start = GlyphStart(fonts, font, ch);
    for (int32_t r = 0; r < h; ++r)
      for (int32_t col = 0; col < w; ++col) {
        const size_t at = static_cast<size_t>(start) + static_cast<size_t>(r) * w + col;
        const uint32_t cover = at < fonts.image.size() ? fonts.image[at] : 0;
        // The Inside test must come before the blend, which reads the pixel under the glyph.
        if (cover == 0 || !c.Inside(pen + col, y + r)) continue;
        c.Put(pen + col, y + r, Blend(c.At(pen + col, y + r), colour, cover));
      }
    pen += w;
  }
}

int32_t Paint_TextWidth(const FontFiles& fonts, int32_t font, const std::string& text) {
  int32_t widest = 0, line = 0;
  for (unsigned char ch : text) {
    if (ch == '\n') {
      line = 0;
      continue;
    }
    line += GlyphWidth(fonts, font, ch);
    widest = std::max(widest, line);
  }
  return widest;
}

// Counts line breaks, so empty text is still one line high and a trailing break adds another.
int32_t Paint_TextHeight(const FontFiles& fonts, int32_t font, const std::string& text) {
  return FontHeight(fonts, font) * static_cast<int32_t>(1 + std::count(text.begin(), text.end(), '\n'));
}

// Centres the text as one block; its lines stay left-aligned with each other. The box is
// inclusive, hence the + 1: 40-pixel text in x 0..85 starts at 23. Text larger than the box
// overhangs on both sides.
void Paint_TextCentred(Canvas& c, const FontFiles& fonts, int32_t font, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1, const std::string& text, uint32_t colour) {
  const int32_t w = Paint_TextWidth(fonts, font, text), h = Paint_TextHeight(fonts, font, text);
  Paint_Text(c, fonts, font, x0 + (x1 - x0 + 1 - w) / 2, y0 + (y1 - y0 + 1 - h) / 2, text, colour);
}

void Paint_Copy(Canvas& dst, const Canvas& src, int32_t x, int32_t y) {
  for (int32_t r = 0; r < src.h; ++r)
    for (int32_t col = 0; col < src.w; ++col) dst.Put(x + col, y + r, src.At(col, r));
}

bool Paint_WriteBmp(const std::string& path, const Canvas& c) {
  // BMP rows are padded to a multiple of 4 bytes: a width of 85 needs 255 bytes and takes 256.
  const uint32_t row_bytes = (static_cast<uint32_t>(c.w) * 3 + 3) & ~3u;
  const uint32_t data = row_bytes * static_cast<uint32_t>(c.h);
  std::vector<uint8_t> f;
  f.reserve(54 + data);
  f.push_back('B');
  f.push_back('M');
  // 54 is the 14-byte file header plus the 40-byte info header; the pixel data starts right after
  // them.
  Put32(f, 54 + data);
  Put32(f, 0);
  Put32(f, 54);
  Put32(f, 40);  // BITMAPINFOHEADER
  Put32(f, static_cast<uint32_t>(c.w));
  Put32(f, static_cast<uint32_t>(c.h));  // positive: bottom row first
  Put16(f, 1);
  Put16(f, 24);
  Put32(f, 0);  // uncompressed
  Put32(f, data);
  Put32(f, 2835);
  Put32(f, 2835);
  Put32(f, 0);
  Put32(f, 0);
  for (int32_t y = c.h - 1; y >= 0; --y) {
    const size_t start = f.size();
    for (int32_t x = 0; x < c.w; ++x) {
      const uint32_t p = c.At(x, y);
      // Blue goes first, as BMP stores it, while the canvas holds 0xRRGGBB.
      f.push_back(p & 0xFF);
      f.push_back((p >> 8) & 0xFF);
      f.push_back((p >> 16) & 0xFF);
    }
    while (f.size() - start < row_bytes) f.push_back(0);
  }
  FILE* out = std::fopen(path.c_str(), "wb");
  if (!out) return false;
  const bool ok = std::fwrite(f.data(), 1, f.size(), out) == f.size();
  return std::fclose(out) == 0 && ok;
}
