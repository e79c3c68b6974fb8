// The colour conversion of mattes and the HSL to RGB page: its button and knob table, the
// conversion, then the page code that shows the Color Bkgd1 flat matte and puts it back when left.
#include "pages/operation/hsl_to_rgb.h"

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "core/dispatch.h"
#include "core/net.h"
#include "kit/text.h"
#include "pages/operation/me_family.h"

namespace {

// These three paths are repeated in kPaths, which HslToRgb_Proc matches; change one in both
// places, or the page stops following the value its knob names.
constexpr KnobRecord kMatteKnobs[] = {
    MeKnob(1, "Luminance", 0, 100, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance"),
    MeKnob(2, "Saturation", 0, 100, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation"),
    MeKnob(3, "Hue", 359.99, 0, "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue"), ME_KNOBS_END};

}  // namespace

const ButtonRecord HslToRgbButtons[] = {
    {49, "HSL\n   to\n    RGB", nullptr, BT_SELECT_ONLY, 112, 448, 196, 513, BT_GENERIC, {}, KnobTable(kMatteKnobs), 0},
    ME_BUTTONS_END,
};

// ---- Conversion -------------------------------------------------------------------------------------

namespace {

// kr, kg and kb of a row add up to 1, which is why the chroma terms in Color_HslToRgb cancel out
// of the weighted sum and leave the luma equal to the luminance asked for.
struct Matrix {
  double kr, kg, kb, k;  // luma weights and the chroma scale
};
constexpr Matrix kMatrices[] = {
    {0.2126, 0.7152, 0.0722, 1.191317801},  // HD, ITU-R BT.709
    {0.299, 0.587, 0.114, 1.067773772},     // SD, ITU-R BT.601
};
// The switcher's own angle constant, kept so that the colours match its.
constexpr double kPi = 3.14159;

// Two decimals, truncating toward zero after adding half a step.
double Round2(double c) { return std::trunc((c + 0.005) * 100) / 100; }

// Scales 0..1 to 0..top with truncation, so 0.5 gives 127. The limits are tested on the double,
// before the cast, because converting NaN or an oversized value to an integer is undefined.
int32_t Byte(double c, int32_t top) {
  const double b = std::trunc(c * 255);
  if (!(b > 0)) return 0;  // also NaN
  return b > top ? top : static_cast<int32_t>(b);
}

}  // namespace

// Hue and saturation become a chroma vector (u towards blue, v towards red) that is added around
// the luminance. HD with hue 0, saturation 100 and luminance 50 gives u = 1.19 and v = 0, hence
// 0.50, 0.39 and 1.61 after rounding; the blue is out of range, so the result is -1 and the
// clamped colour written is 0x7F63FE.
int32_t Color_HslToRgb(int32_t matrix, RgbColor* out, double hue, double saturation, double luminance) {
  const Matrix& m = kMatrices[matrix == 1 ? 1 : 0];
  const double s = saturation / 100, l = luminance / 100;
  // Folds 180..360 onto -180..0, for example 270 to -90, which also keeps the error of the short
  // kPi small near a full turn.
  if (hue >= 180) hue -= 360;
  const double h = hue * kPi / 180;
  const double u = m.k * s * std::cos(h), v = m.k * s * std::sin(h);
  double c[3] = {
      l + (1 - m.kr) * v,
      l - v * m.kr * (1 - m.kr) / m.kg - u * m.kb * (1 - m.kb) / m.kg,
      l + (1 - m.kb) * u,
  };
  int32_t result = 0;
  // Rounding comes before the range test, so a small overshoot stays legal: 1.004 becomes 1 and
  // -0.014 becomes 0. One component out of range is enough for -1.
  for (double& component : c) {
    component = Round2(component);
    if (component < 0 || component > 1) result = -1;
  }
  // Blue stops at 254.
  const RgbColor colour = static_cast<RgbColor>(Byte(c[0], 255) << 16 | Byte(c[1], 255) << 8 | Byte(c[2], 254));
  if (out) *out = colour;
  return result;
}

// ---- Page code ------------------------------------------------------------------------------------

namespace {

constexpr int32_t kComponents = 3;
enum Component : int32_t { kLuminance = 0, kSaturation = 1, kHue = 2 };
constexpr const char* kPaths[kComponents] = {
    "Color Bkgd@Color Bkgd1@Matte@Flat Color@Luminance",
    "Color Bkgd@Color Bkgd1@Matte@Flat Color@Saturation",
    "Color Bkgd@Color Bkgd1@Matte@Flat Color@Hue",
};

// State of the page between messages. HslToRgb_SetComponent fills it and raises redraw,
// HslToRgb_Draw shows it, and HslToRgb_Create sends first back on leaving. An entry of first means
// something only while its captured flag is 1.
struct HslPage {
  double current[kComponents] = {};
  double first[kComponents] = {};
  int32_t captured[kComponents] = {};
  RgbColor hd = 0, sd = 0;
  int32_t hd_result = 0, sd_result = 0;
  int32_t redraw = 0;
};
HslPage g_hsl;

constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr int32_t kFont = 3;
constexpr int32_t kTextWidth = 250;
constexpr size_t kTextSize = 64;

void DrawLine(int32_t x, int32_t y, const char* name, RgbColor colour, int32_t result) {
  char text[kTextSize];
  const int32_t r = static_cast<int32_t>(colour >> 16 & 0xFF), g = static_cast<int32_t>(colour >> 8 & 0xFF),
                b = static_cast<int32_t>(colour & 0xFF);
  if (result == -1) std::snprintf(text, sizeof text, "RGB(%s) %02x, %02x, %02x - Illegal Color", name, r, g, b);
  else std::snprintf(text, sizeof text, "RGB(%s) %02x, %02x, %02x", name, r, g, b);
  // The old line is erased first, since a legal colour's text is shorter than one with the
  // "Illegal Color" ending.
  Fill_Rect(x, y, x + kTextWidth, y + 12, kBlack);
  Draw_TextClip(x, y, kTextWidth, text, kFont, kWhite);
}

}  // namespace

int32_t HslToRgb_SetComponent(int32_t index, const char* value) {
  if (index < 0 || index >= kComponents || !value) return -1;
  const double v = std::strtod(value, nullptr);
  // Captured before the comparison below: a first value of 0 equals the reset current value and
  // would otherwise return unrecorded.
  if (!g_hsl.captured[index]) {
    g_hsl.first[index] = v;
    g_hsl.captured[index] = 1;
  }
  if (v == g_hsl.current[index]) return 0;
  g_hsl.current[index] = v;
  const double hue = g_hsl.current[kHue], sat = g_hsl.current[kSaturation], lum = g_hsl.current[kLuminance];
  g_hsl.hd_result = Color_HslToRgb(0, &g_hsl.hd, hue, sat, lum);
  g_hsl.sd_result = Color_HslToRgb(1, &g_hsl.sd, hue, sat, lum);
  g_hsl.redraw = 1;
  return 0;
}

int32_t HslToRgb_Draw() {
  Fill_Rect(110, 90, 400, 390, g_hsl.hd);
  Fill_Rect(410, 90, 690, 390, g_hsl.sd);
  DrawLine(114, 394, "HD", g_hsl.hd, g_hsl.hd_result);
  DrawLine(414, 394, "SD", g_hsl.sd, g_hsl.sd_result);
  Screen_UpdateRect(110, 90, 690, 406);
  g_hsl.redraw = 0;
  return 0;
}

// Items only update the state and the tick draws it, so several components arriving between two
// ticks cost one redraw.
int32_t HslToRgb_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_TICK) {
    if (g_hsl.redraw) HslToRgb_Draw();
  } else if (code == MSG_ITEM) {
    for (int32_t i = 0; i < kComponents; ++i)
      if (MePath_Is(a, kPaths[i])) HslToRgb_SetComponent(i, MeText(b));
  }
  return 0;
}

// Entering clears the captured flags, so the next value of each component is taken as the one to
// restore. On leaving, a component that never arrived is skipped, because its first entry may be
// left from an earlier visit.
int32_t HslToRgb_Create(int32_t on) {
  if (on) {
    for (int32_t i = 0; i < kComponents; ++i) {
      g_hsl.current[i] = 0.0;
      g_hsl.captured[i] = 0;
    }
    return 0;
  }
  // The matte goes back to what it was when the page was entered.
  for (int32_t i = 0; i < kComponents; ++i)
    if (g_hsl.captured[i]) Net_SendCommandF("put %s#%.2f", kPaths[i], g_hsl.first[i]);
  return 1;
}

const PageProcPair HslToRgbPair = {HslToRgb_Proc, HslToRgb_Create};
