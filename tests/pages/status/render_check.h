// Comparing a drawn box with its expected look drawn in the same place: the box's pixels are
// taken, the place is cleared, the expected look is drawn there and the two are compared.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

#include "kit/draw.h"
#include "tests/support/screen.h"

namespace st_test {

struct PixelRect {
  int32_t x0, y0, x1, y1;
};

inline std::vector<RgbColor> Take(const PixelRect& r) {
  std::vector<RgbColor> px;
  for (int32_t y = r.y0; y <= r.y1; ++y)
    for (int32_t x = r.x0; x <= r.x1; ++x) px.push_back(Probe(x, y));
  return px;
}

// True when the pixels of r equal what draw() puts there on a black ground.
template <typename Draw>
bool DrawnAs(const PixelRect& r, Draw draw) {
  const std::vector<RgbColor> drawn = Take(r);
  Fill_Rect(r.x0, r.y0, r.x1, r.y1, 0);
  draw();
  const std::vector<RgbColor> expected = Take(r);
  int32_t differ = 0;
  for (size_t i = 0; i < drawn.size(); ++i)
    if (drawn[i] != expected[i]) ++differ;
  if (differ) ADD_FAILURE() << differ << " pixels of " << r.x0 << "," << r.y0 << "-" << r.x1 << "," << r.y1 << " differ";
  return differ == 0;
}

}  // namespace st_test
