// Pixel probes beyond the screen fixture's: the exact-colour pixels of a screen rectangle, the
// colour of one pixel of an SDL image and whether the screen shows a loaded image (near its corners,
// or every pixel of it).
#pragma once
#include <SDL/SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

#include "core/graphics.h"
#include "tests/support/screen.h"

// The screen pixels of exactly that colour in an inclusive rectangle, relative to its corner.
inline std::vector<std::pair<int32_t, int32_t>> ExactPixels(int32_t x0, int32_t y0, int32_t x1,
                                                           int32_t y1, RgbColor colour) {
  std::vector<std::pair<int32_t, int32_t>> out;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x)
      if (Probe(x, y) == colour) out.emplace_back(x - x0, y - y0);
  return out;
}

// The colour of a pixel of an image as the screen shows it.
inline RgbColor ImagePixel(SDL_Surface* image, int32_t x, int32_t y) { return SurfaceColourAt(image, x, y); }

// Whether the screen at (x, y) shows the loaded image, probed near its corners (labels sit in the
// middle).
inline bool ShowsImage(int32_t x, int32_t y, int32_t image) {
  SDL_Surface* s = Graphics_Image(image);
  if (!s) return false;
  const int32_t points[][2] = {{1, 1}, {s->w - 2, 1}, {1, s->h - 2}, {s->w - 2, s->h - 2}};
  for (const auto& p : points)
    if (Probe(x + p[0], y + p[1]) != SurfaceColourAt(s, p[0], p[1])) return false;
  return true;
}

// Whether every pixel of the loaded image shows where it was drawn with its top left at (x, y): for
// pictures that differ only inside, where the corner probes cannot tell them apart.
inline bool ShowsWholeImage(int32_t x, int32_t y, int32_t image) {
  SDL_Surface* s = Graphics_Image(image);
  if (!s) return false;
  for (int32_t py = 0; py < s->h; ++py)
    for (int32_t px = 0; px < s->w; ++px)
      if (Probe(x + px, y + py) != SurfaceColourAt(s, px, py)) return false;
  return true;
}

// The columns of a list, its left edge at x and its header row from y, after which the header
// shows a separator line (drawn on the column's last pixel), for the column widths given.
inline std::vector<int32_t> HeaderSeparatorColumns(int32_t x, int32_t y, const std::vector<int32_t>& widths) {
  constexpr RgbColor kHeaderSeparator = 0x00141E;
  std::vector<int32_t> columns;
  for (size_t c = 0; c < widths.size(); ++c) {
    x += widths[c];
    if (Probe(x - 1, y + 4) == kHeaderSeparator) columns.push_back(static_cast<int32_t>(c));
  }
  return columns;
}
