// Test helpers for the page frame and the tab row: the program's kinds on the test screen with the
// generated images, injected ticks through the dispatcher, and a comparison of a screen rectangle
// with the drawing kit's own drawing of what should be there.
#pragma once
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <functional>
#include <vector>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/screen.h"

// Puts a snapshot taken with Snapshot() back on the screen surface.
inline void RestoreSnapshot(const std::vector<RgbColor>& pixels) {
  SDL_Surface* s = ScreenSurface;
  if (!s || s->format->BytesPerPixel != 4) return;
  SDL_LockSurface(s);
  for (int32_t y = 0; y < s->h; ++y) {
    uint32_t* row = reinterpret_cast<uint32_t*>(static_cast<uint8_t*>(s->pixels) + y * s->pitch);
    for (int32_t x = 0; x < s->w; ++x) {
      const RgbColor c = pixels[static_cast<size_t>(y) * s->w + x];
      row[x] = SDL_MapRGB(s->format, (c >> 16) & 0xFF, (c >> 8) & 0xFF, c & 0xFF);
    }
  }
  SDL_UnlockSurface(s);
}

// How many pixels of the rectangle differ between the screen as it is and the screen after
// `draw` paints the expected picture over it; the screen is put back afterwards.
inline int32_t DiffFromDrawing(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const std::function<void()>& draw) {
  const std::vector<RgbColor> shown = Snapshot();
  draw();
  const std::vector<RgbColor> expected = Snapshot();
  RestoreSnapshot(shown);
  int32_t n = 0;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x)
      if (shown[static_cast<size_t>(y) * 800 + x] != expected[static_cast<size_t>(y) * 800 + x]) ++n;
  return n;
}

inline void Picture(int32_t id, int32_t x, int32_t y) { Blit_Surface(x, y, Graphics_Image(id)); }

// A touch: press, then ticks of 10 ms until `ms` have passed.
inline void Touch(int32_t x, int32_t y) { DispatchMessage(MSG_PRESS, x, y, 1, 0); }
inline void Ticks(int32_t ms) {
  for (int32_t t = 0; t < ms; t += 10) DispatchMessage(MSG_TICK, 10, 0, 0, 0);
}
