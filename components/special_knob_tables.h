// What the special knob table families share: row makers, the range conventions by format and
// aspect, and each family's chooser.
#pragma once
#include <cstdint>
#include <cstring>

#include "components/special_knobs.h"

namespace sk {

// Display formats.
constexpr uint32_t F1 = 1;
constexpr uint32_t F2 = 2;
constexpr uint32_t F4 = 4;
constexpr uint32_t FINT = 16;

// A knob row: id (knob page in bits 4-7, position in bits 0-3), label, range, item path.
constexpr KnobRecord Knob(int32_t id, const char* label, double minimum, double maximum,
                          const char* path, uint32_t format = F2, double step = 0) {
  return KnobRecord{id, label, format, minimum, maximum, path, step};
}
constexpr KnobRecord kEnd = {0, nullptr, 0, 0, 0, nullptr, 0};

constexpr bool IsHd(int32_t r) { return r == RASTER_HD169 || r == RASTER_HD43; }
constexpr bool IsWide(int32_t r) { return r == RASTER_HD169 || r == RASTER_SD169; }
// Full-screen positions: -32..32 x -18..18 (HD 16:9), -24..24 x -18..18 (HD 4:3),
// -8..8 x -4.5..4.5 (SD 16:9), -8..8 x -6..6 (SD 4:3).
constexpr double FullX(int32_t r) { return r == RASTER_HD169 ? 32 : r == RASTER_HD43 ? 24 : 8; }
constexpr double FullY(int32_t r) { return IsHd(r) ? 18 : r == RASTER_SD169 ? 4.5 : 6; }
// Crops and centres: half the full screen.
constexpr double HalfX(int32_t r) { return FullX(r) / 2; }
constexpr double HalfY(int32_t r) { return FullY(r) / 2; }
// Extents that follow the format only: the SD extent is a quarter of the HD one.
constexpr double ByFormat(int32_t r, double hd) { return IsHd(r) ? hd : hd / 4; }

// The four instances of a table template, in KnobRaster order, as name##ByRaster.
#define SK_BY_RASTER(name) \
  constexpr const KnobRecord* name##ByRaster[4] = {name<0>, name<1>, name<2>, name<3>}
// The HD and SD instances of a table that follows the format only, as name##ByFormat[IsHd ? 0 : 1].
#define SK_BY_FORMAT(name) \
  constexpr const KnobRecord* name##ByFormat[2] = {name<RASTER_HD169>, name<RASTER_SD169>}
inline int32_t FormatIndex(int32_t r) { return IsHd(r) ? 0 : 1; }

inline bool Is(const char* text, const char* value) { return text && std::strcmp(text, value) == 0; }
inline bool StartsT(const char* text) { return text && text[0] == 't'; }

inline SpecialKnobChoice Build(const KnobRecord* table, const char* title) {
  return {KnobBuild::Create, table, title};
}
inline SpecialKnobChoice Use(const KnobContext& c, const KnobRecord* table) {
  return Build(table, c.label);
}
inline SpecialKnobChoice Clear() { return {KnobBuild::Clear, nullptr, nullptr}; }
inline SpecialKnobChoice Nothing() { return {KnobBuild::Nothing, nullptr, nullptr}; }

// The families: each takes the codes it knows and returns true with its choice.
bool EdgeFamily(const KnobContext& c, SpecialKnobChoice* out);       // edges, borders, crops, masks
bool NonLinearFamily(const KnobContext& c, SpecialKnobChoice* out);  // waves, mosaics, positions
bool LightFamily(const KnobContext& c, SpecialKnobChoice* out);      // lighting, spots, textures
bool CombineFamily(const KnobContext& c, SpecialKnobChoice* out);    // bricks, shadows, wipe sizes
bool KeyFamily(const KnobContext& c, SpecialKnobChoice* out);        // processed keys, transitions

}  // namespace sk
