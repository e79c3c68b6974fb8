// Stand-ins for the favourites that the page-number boxes store into and the matte colour
// conversion of the keypad's colour palette, until the operation pages are built.
#include <cmath>
#include <cstdint>

#include "core/standin.h"
#include "core/standin_boxes.h"
#include "pages/operation/favorites.h"
#include "pages/operation/hsl_to_rgb.h"

STANDIN int32_t StandinFavoritesEmpty = 15;

STANDIN int32_t Favorites_CountEmpty() { return StandinFavoritesEmpty; }
STANDIN int32_t Favorites_AddCurrentPage() {
  StandinBoxCall("Favorites_AddCurrentPage()");
  return 0;
}
STANDIN int32_t Favorites_PutPageButton(uint32_t page_id) {
  StandinBoxCall("Favorites_PutPageButton(%08X)", page_id);
  return 0;
}
STANDIN int32_t Favorites_PutMacroButton(int32_t macro_register) {
  StandinBoxCall("Favorites_PutMacroButton(%X)", macro_register);
  return 0;
}

STANDIN int32_t Color_HslToRgb(int32_t matrix, RgbColor* out, double hue, double saturation,
                               double luminance) {
  const double kr = matrix == 1 ? 0.299 : 0.2126, kg = matrix == 1 ? 0.587 : 0.7152;
  const double kb = matrix == 1 ? 0.114 : 0.0722, k = matrix == 1 ? 1.067773772 : 1.191317801;
  const double s = saturation / 100, l = luminance / 100;
  if (hue >= 180) hue -= 360;
  const double h = hue * 3.14159 / 180;
  const double u = k * s * std::cos(h), v = k * s * std::sin(h);
  double c[3] = {l + (1 - kr) * v, l - v * kr * (1 - kr) / kg - u * kb * (1 - kb) / kg, l + (1 - kb) * u};
  int32_t result = 0;
  int32_t bytes[3];
  for (int32_t i = 0; i < 3; ++i) {
    c[i] = std::trunc((c[i] + 0.005) * 100) / 100;
    if (c[i] < 0 || c[i] > 1) result = -1;
    int32_t b = static_cast<int32_t>(std::trunc(c[i] * 255));
    const int32_t top = i == 2 ? 254 : 255;
    bytes[i] = b < 0 ? 0 : (b > top ? top : b);
  }
  if (out) *out = static_cast<RgbColor>(bytes[0] << 16 | bytes[1] << 8 | bytes[2]);
  return result;
}
