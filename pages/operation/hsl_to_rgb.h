// Colour conversion of mattes (luminance, saturation, hue) to screen colours, and the HSL to RGB page.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"
#include "kit/draw.h"

// matrix 0 HD (BT.709), 1 SD (BT.601); hue in degrees, saturation and luminance in percent.
// 0 when the colour is legal, -1 when a component is outside the displayable range; the colour is
// written in both cases.
int32_t Color_HslToRgb(int32_t matrix, RgbColor* out, double hue, double saturation, double luminance);

// The HSL to RGB page (0x27490000): the Color Bkgd1 flat matte in HD and SD colours.
extern const ButtonRecord HslToRgbButtons[];
// Component 0 luminance, 1 saturation, 2 hue, from a value text.
int32_t HslToRgb_SetComponent(int32_t index, const char* value);
int32_t HslToRgb_Draw();
int32_t HslToRgb_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t HslToRgb_Create(int32_t on);
extern const PageProcPair HslToRgbPair;
