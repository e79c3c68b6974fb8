// Special knob tables of the light family: light patterns, light modify, texture surface, spot
// points and lines, shapes and rings of the spot lights, bar light (codes 55, 59, 76, 83-96, 98).
#include "components/special_knob_tables.h"

namespace sk {
namespace {

// The DME models whose lighting has a Total Ambient knob.
bool HasTotalAmbient(int32_t bits) { return bits == 2 || bits == 4 || bits == 64; }
// LightFamily passes item 3 of code 55 here. A match adds the Shade knob to the preset table, and
// any other value leaves it out.
bool ShadedEffect(const char* value) {
  return Is(value, "Page Turn") || Is(value, "Roll") || Is(value, "Cylinder") || Is(value, "Sphere");
}

// ---- Code 55: Light Pattern Preset, by model and by the shaded effects ------------------------------
constexpr KnobRecord kPresetTotal[] = {
    Knob(1, "Light", 0, 100, "~@Light Pattern@Preset@Light"),
    Knob(2, "Ambient", 0, 100, "~@Light Pattern@Preset@Ambient"),
    Knob(5, "Total\nAmbient", 0, 100, "~@Light Pattern@Preset@Total Ambient"), kEnd};
// Shade takes id 3 while Total Ambient keeps id 5, so Light, Ambient and Total Ambient have the
// same ids as in kPresetTotal. Id 4 stays unused in both tables.
constexpr KnobRecord kPresetTotalShade[] = {
    Knob(1, "Light", 0, 100, "~@Light Pattern@Preset@Light"),
    Knob(2, "Ambient", 0, 100, "~@Light Pattern@Preset@Ambient"),
    Knob(3, "Shade", 0, 100, "~@Light Pattern@Preset@Shade"),
    Knob(5, "Total\nAmbient", 0, 100, "~@Light Pattern@Preset@Total Ambient"), kEnd};
// For models that HasTotalAmbient turns down: ids 1 and 2 as in the Total tables, with no id 5.
constexpr KnobRecord kPreset[] = {Knob(1, "Light", 0, 100, "~@Light Pattern@Preset@Light"),
                                  Knob(2, "Ambient", 0, 100, "~@Light Pattern@Preset@Ambient"), kEnd};
// The preset tables differ in length, and LightFamily picks between them with ?:, which turns them
// into plain pointers and loses their size. The closing kEnd is therefore what marks the end of a
// table, and a new one must have it too.
constexpr KnobRecord kPresetShade[] = {Knob(1, "Light", 0, 100, "~@Light Pattern@Preset@Light"),
                                       Knob(2, "Ambient", 0, 100, "~@Light Pattern@Preset@Ambient"),
                                       Knob(3, "Shade", 0, 100, "~@Light Pattern@Preset@Shade"), kEnd};

// ---- Codes 95 and 96: Light Pattern Plane and Bar, by model ---------------------------------------
constexpr KnobRecord kPlaneTotal[] = {
    Knob(1, "Light", 0, 100, "~@Light Pattern@Plane@Light"),
    Knob(5, "Total\nAmbient", 0, 100, "~@Light Pattern@Plane@Total Ambient"), kEnd};
// Plane has no Ambient knob in either version, so kPlaneTotal jumps from id 1 to id 5 and this
// table holds Light alone.
constexpr KnobRecord kPlane[] = {Knob(1, "Light", 0, 100, "~@Light Pattern@Plane@Light"), kEnd};
// Unlike the Plane tables, both Bar tables carry Ambient at id 2. Total Ambient sits at id 5 here
// as it does in the preset and Plane tables.
constexpr KnobRecord kBarTotal[] = {
    Knob(1, "Light", 0, 100, "~@Light Pattern@Bar@Light"),
    Knob(2, "Ambient", 0, 100, "~@Light Pattern@Bar@Ambient"),
    Knob(5, "Total\nAmbient", 0, 100, "~@Light Pattern@Bar@Total Ambient"), kEnd};
constexpr KnobRecord kBar[] = {Knob(1, "Light", 0, 100, "~@Light Pattern@Bar@Light"),
                               Knob(2, "Ambient", 0, 100, "~@Light Pattern@Bar@Ambient"), kEnd};

// ---- Code 59: Light Modify --------------------------------------------------------------------------
// The full table, and the X-only one of the effects that light along one axis.
template <int32_t R>
constexpr KnobRecord kLightModify[] = {
    Knob(1, "X", -FullX(R), FullX(R), "~@Light Modify@X"),
    Knob(2, "Y", -FullY(R), FullY(R), "~@Light Modify@Y"),
    Knob(3, "Angle", -8, 8, "~@Light Modify@Angle"),
    Knob(4, "Width", 0, 100, "~@Light Modify@Width"),
    Knob(5, "Soft", 0, 100, "~@Light Modify@Soft"),
    kEnd};
// Leaves out Y and Angle but does not renumber: Width stays at id 4 and Soft at id 5, as in
// kLightModify, so ids 2 and 3 are simply empty. Closing the gap would put Width and Soft on other
// ids depending on the effect.
template <int32_t R>
constexpr KnobRecord kLightModifyX[] = {
    Knob(1, "X", -FullX(R), FullX(R), "~@Light Modify@X"),
    Knob(4, "Width", 0, 100, "~@Light Modify@Width"),
    Knob(5, "Soft", 0, 100, "~@Light Modify@Soft"),
    kEnd};

// Chooses between the two Light Modify tables for code 59. The effect name is read from item 2
// here, whereas the shaded effects of code 55 are read from item 3.
bool LightsAlongX(const KnobContext& c) {
  static const char* const kEffects[] = {
      "Wave",  "Mosaic Glass", "Flag",   "Twist",  "Ripple",   "Rings",  "Broken Glass",
      "Flying Bars", "Split Slide", "Lens", "Circle", "Panorama", "Page Turn", "Roll",
      "Cylinder", "Sphere", "Character Trail"};
  // A name in this list is enough by itself; item 3 is not looked at.
  for (const char* effect : kEffects)
    if (Is(c.item[2], effect)) return true;
  // Blind is the one effect that also depends on item 3: with "Wedge" it gets the X-only table,
  // with any other value the full one with Y and Angle.
  return Is(c.item[2], "Blind") && Is(c.item[3], "Wedge");
}

// ---- Code 76: Surface Select Texture ----------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kTexture[] = {
    Knob(1, "X", -ByFormat(R, 32), ByFormat(R, 32), "~@Surface Select@Texture@Pos X"),
    Knob(2, "Y", -ByFormat(R, 18), ByFormat(R, 18), "~@Surface Select@Texture@Pos Y"),
    Knob(3, "Size X", 0, 100, "~@Surface Select@Texture@Size X"),
    Knob(4, "Size Y", 0, 100, "~@Surface Select@Texture@Size Y"),
    Knob(5, "Amp", 0, 100, "~@Surface Select@Texture@Amp"),
    kEnd};

// ---- Codes 83, 87, 91: Spot Mode Point; 84, 88, 92: Spot Mode Line ----------------------------------
template <int32_t R>
constexpr KnobRecord kSpotPoint[] = {
    Knob(1, "X", -ByFormat(R, 32), ByFormat(R, 32), "~@Spot Mode@Point@X"),
    Knob(2, "Y", -ByFormat(R, 18), ByFormat(R, 18), "~@Spot Mode@Point@Y"),
    Knob(3, "Z", -ByFormat(R, 32), ByFormat(R, 32), "~@Spot Mode@Point@Z"),
    kEnd};
// The same three axes and limits as kSpotPoint, plus Longitude at id 4. The label paths name Line
// instead of Point, so the two tables cannot share their rows.
template <int32_t R>
constexpr KnobRecord kSpotLine[] = {
    Knob(1, "X", -ByFormat(R, 32), ByFormat(R, 32), "~@Spot Mode@Line@X"),
    Knob(2, "Y", -ByFormat(R, 18), ByFormat(R, 18), "~@Spot Mode@Line@Y"),
    Knob(3, "Z", -ByFormat(R, 32), ByFormat(R, 32), "~@Spot Mode@Line@Z"),
    Knob(4, "Longitude", -8, 8, "~@Spot Mode@Line@Longitude"),
    kEnd};

// ---- Codes 85, 89, 93: spot Shape ---------------------------------------------------------------------
// Item 1 "false": knob 5 is the angle; otherwise the speed.
template <int32_t R>
constexpr KnobRecord kShapeAngle[] = {
    Knob(1, "Shape Ptn", 1, 2, "Panel@Common@Knob0", FINT, 10),
    Knob(2, "Size", 0, ByFormat(R, 24), "~@Shape@Angle@Size"),
    Knob(3, "Deform", -100, 100, "~@Shape@Angle@Deform"),
    Knob(4, "Soft", 0, 100, "~@Shape@Angle@Soft"),
    Knob(5, "Angle", -8, 8, "~@Shape@Angle@Angle"),
    kEnd};
// Differs from kShapeAngle in id 5 only: Speed from -100 to 100 in place of Angle from -8 to 8.
// The first four rows, including their "Shape@Angle" paths, are the same in both, so a change to
// one belongs in the other.
template <int32_t R>
constexpr KnobRecord kShapeSpeed[] = {
    Knob(1, "Shape Ptn", 1, 2, "Panel@Common@Knob0", FINT, 10),
    Knob(2, "Size", 0, ByFormat(R, 24), "~@Shape@Angle@Size"),
    Knob(3, "Deform", -100, 100, "~@Shape@Angle@Deform"),
    Knob(4, "Soft", 0, 100, "~@Shape@Angle@Soft"),
    Knob(5, "Speed", -100, 100, "~@Shape@Speed@Speed"),
    kEnd};

// ---- Codes 86, 90, 94: spot Ring ----------------------------------------------------------------------
// A Line ring has no Radius knob; item 1 "false" turns the speed into an angle.
template <int32_t R>
constexpr KnobRecord kRingSpeed[] = {
    Knob(1, "Offset", -ByFormat(R, 24), ByFormat(R, 24), "~@Ring@Offset"),
    Knob(2, "Radius", 0, ByFormat(R, 24), "~@Ring@Radius"),
    Knob(3, "Speed", -100, 100, "~@Ring@Speed"),
    kEnd};
// Offset and Radius match kRingSpeed; id 3 holds Angle from -8 to 8 instead of Speed from -100 to
// 100.
template <int32_t R>
constexpr KnobRecord kRingAngle[] = {
    Knob(1, "Offset", -ByFormat(R, 24), ByFormat(R, 24), "~@Ring@Offset"),
    Knob(2, "Radius", 0, ByFormat(R, 24), "~@Ring@Radius"),
    Knob(3, "Angle", -8, 8, "~@Ring@Angle"),
    kEnd};
// Without Radius, id 2 is left empty and Speed stays at id 3, where kRingSpeed has it.
template <int32_t R>
constexpr KnobRecord kRingLineSpeed[] = {
    Knob(1, "Offset", -ByFormat(R, 24), ByFormat(R, 24), "~@Ring@Offset"),
    Knob(3, "Speed", -100, 100, "~@Ring@Speed"),
    kEnd};
// The Line version of kRingAngle: id 2 is empty again and Angle keeps id 3.
template <int32_t R>
constexpr KnobRecord kRingLineAngle[] = {
    Knob(1, "Offset", -ByFormat(R, 24), ByFormat(R, 24), "~@Ring@Offset"),
    Knob(3, "Angle", -8, 8, "~@Ring@Angle"),
    kEnd};

// ---- Code 98: Bar Light Mode --------------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kBarLightMode[] = {
    Knob(1, "Intensity", 0, 100, "~@Bar Light Mode@Intensity"),
    Knob(2, "Offset", -FullX(R), FullX(R), "~@Bar Light Mode@Offset"),
    Knob(3, "Width", 0, 100, "~@Bar Light Mode@Width"),
    Knob(4, "Soft", 0, 100, "~@Bar Light Mode@Soft"),
    kEnd};

// Defines kLightModifyByRaster, which LightFamily indexes with the raster itself. The tables built
// on FullX or FullY go by raster.
SK_BY_RASTER(kLightModify);
SK_BY_RASTER(kLightModifyX);
SK_BY_RASTER(kBarLightMode);
// Tables whose limits come from ByFormat are looked up by format instead, so their index must be
// FormatIndex(r) and not r.
SK_BY_FORMAT(kTexture);
SK_BY_FORMAT(kSpotPoint);
SK_BY_FORMAT(kSpotLine);
SK_BY_FORMAT(kShapeAngle);
SK_BY_FORMAT(kShapeSpeed);
SK_BY_FORMAT(kRingSpeed);
SK_BY_FORMAT(kRingAngle);
SK_BY_FORMAT(kRingLineSpeed);
SK_BY_FORMAT(kRingLineAngle);

}  // namespace

// Returns true when the code belongs to this family, with *out filled in. For any other code it
// returns false and leaves *out as it was. dme_raster must already be a valid raster index,
// because it selects table entries directly.
bool LightFamily(const KnobContext& c, SpecialKnobChoice* out) {
  const int32_t r = c.dme_raster;
  const int32_t f = FormatIndex(r);
  switch (c.code) {
    case 55: {
      // A reference channel without a unit gets no lighting knobs.
      if (c.model_bits < 0) {
        *out = Nothing();
        // Still true: the code has been handled and the answer is that there are no knobs. Without
        // this early exit a negative model_bits would fail HasTotalAmbient and get kPreset or
        // kPresetShade.
        return true;
      }
      // Two independent choices give four tables. For example, model bits 4 with "Roll" in item 3
      // gives kPresetTotalShade, while bits 1 with "Roll" gives kPresetShade.
      const bool shade = ShadedEffect(c.item[3]);
      if (HasTotalAmbient(c.model_bits)) *out = Use(c, shade ? kPresetTotalShade : kPresetTotal);
      else *out = Use(c, shade ? kPresetShade : kPreset);
      return true;
    }
    // Only the model matters here. A negative model_bits is not singled out as in code 55 and
    // selects kPlane.
    case 95: *out = Use(c, HasTotalAmbient(c.model_bits) ? kPlaneTotal : kPlane); return true;
    case 96: *out = Use(c, HasTotalAmbient(c.model_bits) ? kBarTotal : kBar); return true;
    case 59:
      *out = Use(c, LightsAlongX(c) ? kLightModifyXByRaster[r] : kLightModifyByRaster[r]);
      return true;
    case 76: *out = Use(c, kTextureByFormat[f]); return true;
    case 83: case 87: case 91: *out = Use(c, kSpotPointByFormat[f]); return true;
    case 84: case 88: case 92: *out = Use(c, kSpotLineByFormat[f]); return true;
    // Item 1 equal to "false" selects the Angle table; every other value, not just "true", selects
    // Speed.
    case 85: case 89: case 93:
      *out = Use(c, Is(c.item[1], "false") ? kShapeAngleByFormat[f] : kShapeSpeedByFormat[f]);
      return true;
    case 86: case 90: case 94: {
      // Item 2 decides whether there is a Radius knob and item 1 what id 3 means. "Line" with
      // "false" gives kRingLineAngle: Offset at id 1 and Angle at id 3.
      const bool line = Is(c.item[2], "Line");
      const bool angle = Is(c.item[1], "false");
      if (line) *out = Use(c, angle ? kRingLineAngleByFormat[f] : kRingLineSpeedByFormat[f]);
      else *out = Use(c, angle ? kRingAngleByFormat[f] : kRingSpeedByFormat[f]);
      return true;
    }
    case 98: *out = Use(c, kBarLightModeByRaster[r]); return true;
    default: return false;
  }
}

}  // namespace sk
