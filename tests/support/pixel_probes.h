// Pixel probes beyond the screen fixture's: the exact-colour pixels of a screen rectangle and the
// colour of one pixel of an SDL image.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>
#include <utility>
#include <vector>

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
