// SDL screen for tests: the dummy video driver with an 800 x 600 32-bit surface, the drawing kit on
// the generated assets, pixel probes and a recorder of the rectangles handed to the display.
#pragma once
#include <SDL/SDL.h>

#include <cstdint>
#include <string>
#include <vector>

#include "kit/draw.h"

// Opens the video (SDL_VIDEODRIVER=dummy unless set); closes it at the end. With kit = true it
// also runs Draw_Init with the font files of font_dir (the generated assets when empty) and frees
// the kit's surfaces at the end. The working directory is left as it was.
class TestScreen {
 public:
  explicit TestScreen(bool kit = true, const std::string& font_dir = "");
  ~TestScreen();
  TestScreen(const TestScreen&) = delete;
  TestScreen& operator=(const TestScreen&) = delete;

  SDL_Surface* Surface() const { return surface_; }
  int32_t KitResult() const { return kit_result_; }  // what Draw_Init returned (or 1 when not run)
  // Loads every widget image and pattern picture from dir (the generated assets when empty).
  void LoadGraphics(const std::string& dir = "") const;
  // Clears the whole surface to one colour without any display update.
  void Clear(RgbColor colour = 0) const;

 private:
  SDL_Surface* surface_ = nullptr;
  int32_t kit_result_ = 1;
};

// The colour of one screen pixel as 0xRRGGBB (0xFFFFFFFF when off screen).
RgbColor Probe(int32_t x, int32_t y);
// The colour of one pixel of any surface as 0xRRGGBB; the caller keeps (x, y) inside it.
RgbColor SurfaceColourAt(const SDL_Surface* surface, int32_t x, int32_t y);
// How many pixels of the inclusive rectangle (clipped to the screen) have the colour, or differ
// from it.
int32_t CountColour(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);
int32_t CountOther(int32_t x0, int32_t y0, int32_t x1, int32_t y1, RgbColor colour);
// A copy of the screen pixels (0xRRGGBB per pixel, row by row) to compare before and after.
std::vector<RgbColor> Snapshot();
// The number of pixels that differ between two snapshots, and the bounding box of the changes
// (x0 > x1 when none changed).
int32_t DiffCount(const std::vector<RgbColor>& a, const std::vector<RgbColor>& b,
                  ScreenRect* box = nullptr);

// A rectangle as handed to the display.
struct UpdateRect {
  int32_t x, y, w, h;
  bool operator==(const UpdateRect& o) const {
    return x == o.x && y == o.y && w == o.w && h == o.h;
  }
};

// Records every display update while it lives (one recorder at a time).
class UpdateRecorder {
 public:
  UpdateRecorder();
  ~UpdateRecorder();
  const std::vector<UpdateRect>& Rects() const;
  void Clear();
};
