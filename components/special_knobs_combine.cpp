// Special knob tables of the combine family: brick, channel shadows of the DME and Global Effect
// pages, and the DME wipe position/size knobs (codes 67-75, 99-102, 115-118).
#include "components/special_knob_tables.h"

namespace sk {
namespace {

// ---- Codes 67 and 71: Brick -------------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kBrick[] = {
    Knob(1, "Height", 0, ByFormat(R, 32), "~@Brick@Height"),
    Knob(2, "Front Over Lap", 0, 100, "~@Brick@Front Over Lap"),
    Knob(3, "Side H Over Lap", 0, 100, "~@Brick@Side H Over Lap"),
    Knob(4, "Side V Over Lap", 0, 100, "~@Brick@Side V Over Lap"),
    kEnd};

// ---- Channel shadows: codes 68-70, 72-74 and 101, 102 (DME), 115-118 (Global Effect) ----------------
// Position H and V share one range: -32..32 (HD 16:9), -24..24 (HD 4:3), -8..8 (SD).
#define SK_SHADOW(name, area)                                                      \
  template <int32_t R>                                                             \
  constexpr KnobRecord name[] = {                                                  \
      Knob(1, "Position H", -FullX(R), FullX(R), area "@Position H"),              \
      Knob(2, "Position V", -FullX(R), FullX(R), area "@Position V"),              \
      Knob(3, "Density", 0, 100, area "@Density"),                                 \
      kEnd};                                                                       \
  SK_BY_RASTER(name)
SK_SHADOW(kCh1Shadow, "~@Ch1 Shadow");  // codes 68, 101
SK_SHADOW(kCh2Shadow, "~@Ch2 Shadow");  // codes 69, 101
SK_SHADOW(kCh3Shadow, "~@Ch3 Shadow");  // code 70
SK_SHADOW(kCh5Shadow, "~@Ch5 Shadow");  // codes 72, 102
SK_SHADOW(kCh6Shadow, "~@Ch6 Shadow");  // codes 73, 102
SK_SHADOW(kCh7Shadow, "~@Ch7 Shadow");  // code 74
// Every Global Effect pair calls the shadow of its first channel "Ch1 Shadow", as its pair page
// and the combiner boxes do.
SK_SHADOW(kGeShadow12, "Global Effect@Ch1-Ch2@Shadow@Ch1 Shadow");  // code 115
SK_SHADOW(kGeShadow34, "Global Effect@Ch3-Ch4@Shadow@Ch1 Shadow");  // code 116
SK_SHADOW(kGeShadow56, "Global Effect@Ch5-Ch6@Shadow@Ch1 Shadow");  // code 117
SK_SHADOW(kGeShadow78, "Global Effect@Ch7-Ch8@Shadow@Ch1 Shadow");  // code 118
#undef SK_SHADOW

// ---- Code 75: DME wipe Position/Size with the panel's pattern knob, by model ------------------------
// The H and V knobs are bound to the X and Y items.
template <int32_t R>
constexpr KnobRecord kWipePositionSize[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Position/Size@X"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Position/Size@Y"),
    Knob(3, "Size", 0, 100, "~@Position/Size@Size"),
    Knob(4, "Soft", 0, 100, "~@Position/Size@Soft"),
    Knob(5, "Pattern", 21, 304, "Panel@Common@Knob4", FINT, 30),
    kEnd};
// Model bits 8 offer four patterns.
template <int32_t R>
constexpr KnobRecord kWipePositionSize8[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Position/Size@X"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Position/Size@Y"),
    Knob(3, "Size", 0, 100, "~@Position/Size@Size"),
    Knob(4, "Soft", 0, 100, "~@Position/Size@Soft"),
    Knob(5, "Pattern", 21, 24, "Panel@Common@Knob4", FINT, 30),
    kEnd};

// ---- Code 99: Position/Size with the panel's pattern knob; code 100: Position/Size ------------------
template <int32_t R>
constexpr KnobRecord kPositionSizePanel[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Position/Size@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Position/Size@V"),
    Knob(3, "Size", 0, 100, "~@Position/Size@Size"),
    Knob(5, "Pattern", 21, 304, "Panel@Common@Knob4", FINT, 20),
    kEnd};
template <int32_t R>
constexpr KnobRecord kPositionSize[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Position/Size@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Position/Size@V"),
    Knob(3, "Size", 0, 100, "~@Position/Size@Size"),
    Knob(4, "Soft", 0, 100, "~@Position/Size@Soft"),
    Knob(5, "Pattern", 21, 304, "~@Position/Size@Pattern", FINT),
    kEnd};

SK_BY_FORMAT(kBrick);
SK_BY_RASTER(kWipePositionSize);
SK_BY_RASTER(kWipePositionSize8);
SK_BY_RASTER(kPositionSizePanel);
SK_BY_RASTER(kPositionSize);

}  // namespace

bool CombineFamily(const KnobContext& c, SpecialKnobChoice* out) {
  const int32_t r = c.dme_raster;
  switch (c.code) {
    case 67: case 71: *out = Use(c, kBrickByFormat[FormatIndex(r)]); return true;
    case 68: *out = Use(c, kCh1ShadowByRaster[r]); return true;
    case 69: *out = Use(c, kCh2ShadowByRaster[r]); return true;
    case 70: *out = Use(c, kCh3ShadowByRaster[r]); return true;
    case 72: *out = Use(c, kCh5ShadowByRaster[r]); return true;
    case 73: *out = Use(c, kCh6ShadowByRaster[r]); return true;
    case 74: *out = Use(c, kCh7ShadowByRaster[r]); return true;
    // A combined second channel takes its shadow from the first one of its pair.
    case 101:
      *out = Use(c, c.combine && c.combine[1] ? kCh1ShadowByRaster[r] : kCh2ShadowByRaster[r]);
      return true;
    case 102:
      *out = Use(c, c.combine && c.combine[5] ? kCh5ShadowByRaster[r] : kCh6ShadowByRaster[r]);
      return true;
    case 115: *out = Use(c, kGeShadow12ByRaster[r]); return true;
    case 116: *out = Use(c, kGeShadow34ByRaster[r]); return true;
    case 117: *out = Use(c, kGeShadow56ByRaster[r]); return true;
    case 118: *out = Use(c, kGeShadow78ByRaster[r]); return true;
    case 75:
      // A reference channel without a unit gets no knobs.
      if (c.model_bits < 0) *out = Nothing();
      else *out = Use(c, c.model_bits == 8 ? kWipePositionSize8ByRaster[r] : kWipePositionSizeByRaster[r]);
      return true;
    case 99: *out = Use(c, kPositionSizePanelByRaster[r]); return true;
    case 100: *out = Use(c, kPositionSizeByRaster[r]); return true;
    default: return false;
  }
}

}  // namespace sk
