// Colour conversion of mattes (luminance, saturation, hue) to screen colours, and the HSL to RGB page.
#pragma once
#include <cstdint>

#include "kit/draw.h"

// matrix 0 HD (BT.709), 1 SD (BT.601); hue in degrees, saturation and luminance in percent.
// 0 when the colour is legal, -1 when a component is outside the displayable range; the colour is
// written in both cases.
int32_t Color_HslToRgb(int32_t matrix, RgbColor* out, double hue, double saturation, double luminance);
