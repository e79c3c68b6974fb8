// A small raster for the generated pictures: fills, polygons, discs, thick lines, text in the
// generated bitmap fonts, copies, and writing the result as an uncompressed 24-bit BMP.
#pragma once
#include <cstdint>
#include <string>
#include <vector>

#include "tools/assetgen/fonts.h"

struct Canvas {
  Canvas(int32_t width, int32_t height, uint32_t fill)
      : w(width), h(height), px(static_cast<size_t>(width) * height, fill) {}
  bool Inside(int32_t x, int32_t y) const { return x >= 0 && y >= 0 && x < w && y < h; }
  uint32_t At(int32_t x, int32_t y) const { return px[static_cast<size_t>(y) * w + x]; }
  void Put(int32_t x, int32_t y, uint32_t c) {
    if (Inside(x, y)) px[static_cast<size_t>(y) * w + x] = c;
  }
  int32_t w, h;
  std::vector<uint32_t> px;  // 0xRRGGBB, row by row, top row first
};

struct Point {
  double x, y;
};

// Inclusive corners, clipped to the canvas.
void Paint_Rect(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour);
// The one-pixel ring of the inclusive rectangle.
void Paint_Frame(Canvas& c, int32_t x0, int32_t y0, int32_t x1, int32_t y1, uint32_t colour);
// Every pixel whose centre lies inside the polygon (even-odd rule); no blending, so the ink keeps
// its exact colour.
void Paint_Polygon(Canvas& c, const std::vector<Point>& points, uint32_t colour);
// Pixels whose centre lies within r of (cx, cy); Paint_Ring keeps those of at least r - width.
void Paint_Disc(Canvas& c, double cx, double cy, double r, uint32_t colour);
void Paint_Ring(Canvas& c, double cx, double cy, double r, double width, uint32_t colour);
// A line of the given width from (x0, y0) to (x1, y1), square ends.
void Paint_Line(Canvas& c, double x0, double y0, double x1, double y1, double width, uint32_t colour);
// Text in one of the generated fonts with its top-left at (x, y), blended by glyph coverage;
// line breaks start a new line. Paint_TextWidth measures the widest line, Paint_TextHeight all.
void Paint_Text(Canvas& c, const FontFiles& fonts, int32_t font, int32_t x, int32_t y, const std::string& text,
                uint32_t colour);
int32_t Paint_TextWidth(const FontFiles& fonts, int32_t font, const std::string& text);
int32_t Paint_TextHeight(const FontFiles& fonts, int32_t font, const std::string& text);
// The text centred in the inclusive box.
void Paint_TextCentred(Canvas& c, const FontFiles& fonts, int32_t font, int32_t x0, int32_t y0, int32_t x1,
                       int32_t y1, const std::string& text, uint32_t colour);
// Copies src with its top-left at (x, y), clipped.
void Paint_Copy(Canvas& dst, const Canvas& src, int32_t x, int32_t y);
// Writes the canvas as an uncompressed 24-bit BMP (bottom row first); false when it cannot.
bool Paint_WriteBmp(const std::string& path, const Canvas& c);
