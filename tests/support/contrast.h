// WCAG 2 contrast of two screen colours: relative luminance of sRGB, (L1 + 0.05) / (L2 + 0.05).
#pragma once
#include <algorithm>
#include <cmath>

#include "kit/draw.h"

inline double ContrastLinear(uint32_t channel) {
  const double s = channel / 255.0;
  return s <= 0.04045 ? s / 12.92 : std::pow((s + 0.055) / 1.055, 2.4);
}
inline double Luminance(RgbColor c) {
  return 0.2126 * ContrastLinear((c >> 16) & 0xFF) + 0.7152 * ContrastLinear((c >> 8) & 0xFF) +
         0.0722 * ContrastLinear(c & 0xFF);
}
inline double Contrast(RgbColor a, RgbColor b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}
