// Test helpers for the module key drawings of the Panel module pages: whether a key box shows an
// image with a label, found by drawing the key again at the same place and comparing the pixels.
#pragma once
#include <cstdint>
#include <vector>

#include "core/graphics.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/screen.h"

namespace panel_test {

// The box's pixels, drawn again as image (at the box corner) with the label centred in
// (x0 + dx, y0 + dy, x1 - shrink, y1 - shrink) in font 3, and compared; the screen is left redrawn.
inline bool ShowsKey(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t image, const char* label, RgbColor colour,
                     int32_t dx = 0, int32_t dy = 0, int32_t shrink_x = 0, int32_t shrink_y = 0) {
  auto grab = [&] {
    std::vector<RgbColor> pixels;
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) pixels.push_back(Probe(x, y));
    return pixels;
  };
  const std::vector<RgbColor> shown = grab();
  Blit_Surface(x0, y0, Graphics_Image(image));
  Draw_TextCentered(x0 + dx, y0 + dy, x1 - shrink_x, y1 - shrink_y, label, 3, colour);
  return grab() == shown;
}

// The M/E cell (x0, y0)-(x1, y1) of a module table, its lines included: the inside on the drawing's
// ground with the text centred, white, in font 3.
inline bool ShowsMeCell(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const char* text) {
  auto grab = [&] {
    std::vector<RgbColor> pixels;
    for (int32_t y = y0 + 1; y < y1; ++y)
      for (int32_t x = x0 + 1; x < x1; ++x) pixels.push_back(Probe(x, y));
    return pixels;
  };
  const std::vector<RgbColor> shown = grab();
  Fill_Rect(x0 + 1, y0 + 1, x1 - 1, y1 - 1, 0x100E18);
  Draw_TextCentered(x0 + 1, y0 + 1, x1 - 1, y1 - 1, text, 3, 0xFFFFFF);
  return grab() == shown;
}

}  // namespace panel_test
