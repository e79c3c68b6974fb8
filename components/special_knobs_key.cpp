// Special knob tables of the processed-key and transition family: panel position knobs, resizer
// and rotation, key border, border soft, drop shadow, mosaic, mask, preset colour mix, multi, wipe
// modes, split slide, transition rates, parallax and disparity (codes 104, 105, 107-113, 119-126).
#include "components/special_knob_tables.h"

#include <cstdlib>

#include "core/build_config.h"

namespace sk {
namespace {

// ---- Code 104: panel position knobs ------------------------------------------------------------------
constexpr KnobRecord kPanelPosition[] = {
    Knob(1, "H", -200, 200, "LOCAL@Panel@Common@Knob0", F2, 10),
    Knob(2, "V", -200, 200, "LOCAL@Panel@Common@Knob1", F2, 10),
    Knob(4, "Relative H", -400, 400, "LOCAL@Panel@Common@Knob3", F2, 10),
    Knob(5, "Relative V", -400, 400, "LOCAL@Panel@Common@Knob4", F2, 10), kEnd};
// The patterns 2801-2804 and 2811-2814 move vertically only.
constexpr KnobRecord kPanelPositionV[] = {
    Knob(2, "V", -200, 200, "LOCAL@Panel@Common@Knob1", F2, 10), kEnd};

// ---- Code 105: Resizer, by switcher format, bank aspect and rotation --------------------------------
// Location extents: HD -99.9999..99.9999, SD 16:9 -24.9999..24.9999, SD 4:3 -33.3333..33.3333.
constexpr double Location(int32_t r) {
  // The aspect matters for SD only: both HD rasters give 99.9999, SD 16:9 gives 24.9999 and
  // whatever is left, SD 4:3, gives 33.3333. It must stay constexpr because the resizer tables
  // below are compile-time constants that call it for both signs of their limits.
  return IsHd(r) ? 99.9999 : r == RASTER_SD169 ? 24.9999 : 33.3333;
}
// No rotation axis.
template <int32_t R>
constexpr KnobRecord kResizer[] = {
    Knob(0x01, "Location X", -Location(R), Location(R), "~3@Resizer@Location X", F4),
    Knob(0x02, "Location Y", -Location(R), Location(R), "~3@Resizer@Location Y", F4),
    Knob(0x03, "Size", 0, 99.9999, "~3@Resizer@Size", F4),
    Knob(0x11, "Aspect X", 0, 99.9999, "~3@Resizer@Aspect X", F4),
    Knob(0x12, "Aspect Y", 0, 99.9999, "~3@Resizer@Aspect Y", F4),
    Knob(0x13, "Aspect Ratio", 0, 2, "~3@Resizer@Aspect Ratio", F4),
    kEnd};
// Rotation on the X axis.
template <int32_t R>
constexpr KnobRecord kResizerRotationX[] = {
    Knob(0x01, "Location X", -Location(R), Location(R), "~3@Resizer@Location X", F4),
    Knob(0x02, "Location Y", -Location(R), Location(R), "~3@Resizer@Location Y", F4),
    Knob(0x03, "Size", 0, 99.9999, "~3@Resizer@Size", F4),
    Knob(0x04, "Rotation X", -99, 99, "~3@Rotation@Rotation X", F4),
    Knob(0x05, "Perspective", 0, 99.9999, "~3@Rotation@Perspect", F4),
    Knob(0x11, "Aspect X", 0, 99.9999, "~3@Resizer@Aspect X", F4),
    Knob(0x12, "Aspect Y", 0, 99.9999, "~3@Resizer@Aspect Y", F4),
    Knob(0x13, "Aspect Ratio", 0, 2, "~3@Resizer@Aspect Ratio", F4),
    kEnd};
// Rotation on the Y axis.
template <int32_t R>
constexpr KnobRecord kResizerRotationY[] = {
    Knob(0x01, "Location X", -Location(R), Location(R), "~3@Resizer@Location X", F4),
    Knob(0x02, "Location Y", -Location(R), Location(R), "~3@Resizer@Location Y", F4),
    Knob(0x03, "Size", 0, 99.9999, "~3@Resizer@Size", F4),
    Knob(0x04, "Rotation Y", -99, 99, "~3@Rotation@Rotation Y", F4),
    Knob(0x05, "Perspective", 0, 99.9999, "~3@Rotation@Perspect", F4),
    Knob(0x11, "Aspect X", 0, 99.9999, "~3@Resizer@Aspect X", F4),
    Knob(0x12, "Aspect Y", 0, 99.9999, "~3@Resizer@Aspect Y", F4),
    Knob(0x13, "Aspect Ratio", 0, 2, "~3@Resizer@Aspect Ratio", F4),
    kEnd};
// swmenu4, rotation enabled: the location and a unit size only.
template <int32_t R>
constexpr KnobRecord kResizerRotating[] = {
    Knob(1, "Location X", -Location(R), Location(R), "~3@Resizer@Location X", F4),
    Knob(2, "Location Y", -HalfY(R), HalfY(R), "~3@Resizer@Location Y", F4),
    Knob(3, "Size", 0, 1, "~3@Resizer@Size", F4),
    kEnd};

// ---- Code 107: key Border, by switcher format and bank aspect ----------------------------------------
template <int32_t R>
constexpr KnobRecord kKeyBorder[] = {
    Knob(1, "H", 0, HalfX(R), "~@Border@H"),
    Knob(2, "V", 0, HalfY(R), "~@Border@V"),
    Knob(3, "All", 0, HalfX(R), "~@Border@All"),
    Knob(4, "Density", 0, 100, "~@Border@Density"),
    kEnd};
// A Beveled Light Edge has no density.
template <int32_t R>
constexpr KnobRecord kKeyBorderBeveled[] = {
    Knob(1, "H", 0, HalfX(R), "~@Border@H"),
    Knob(2, "V", 0, HalfY(R), "~@Border@V"),
    Knob(3, "All", 0, HalfX(R), "~@Border@All"),
    kEnd};

// ---- Code 108: Border Soft ---------------------------------------------------------------------------
constexpr KnobRecord kBorderSoft[] = {Knob(1, "Inner Soft", 0, 100, "~@Border Soft@Inner Soft"),
                                      Knob(2, "Bound Soft", 0, 100, "~@Border Soft@Bound Soft"), kEnd};
// A Flat Color border: Inner Soft only.
constexpr KnobRecord kBorderSoftFlat[] = {Knob(1, "Inner Soft", 0, 100, "~@Border Soft@Inner Soft"),
                                          kEnd};

// ---- Code 109: key Drop Shadow ---------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kKeyDropShadow[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Drop Shadow@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Drop Shadow@V"),
    Knob(3, "Size", 0, 100, "~@Drop Shadow@Size"),
    Knob(4, "Soft", 0, 100, "~@Drop Shadow@Soft"),
    Knob(5, "Density", 0, 100, "~@Drop Shadow@Density"),
    kEnd};

// ---- Code 110: Mosaic ------------------------------------------------------------------------------
constexpr KnobRecord kMosaicFull[] = {Knob(1, "Size", 0, 100, "~@Mosaic@Size"),
                                      Knob(2, "Aspect", -100, 100, "~@Mosaic@Aspect"),
                                      Knob(3, "Gain", 0, 100, "~@Mosaic@Gain"),
                                      Knob(4, "Angle", -8, 8, "~@Mosaic@Angle"), kEnd};
// Shown unless item 2 is "true". Size and Aspect keep positions 1 and 2, so switching only adds or
// removes Gain and Angle behind them.
constexpr KnobRecord kMosaic[] = {Knob(1, "Size", 0, 100, "~@Mosaic@Size"),
                                  Knob(2, "Aspect", -100, 100, "~@Mosaic@Aspect"), kEnd};

// ---- Code 111: key Mask Box/Circle -------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kKeyMask[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~3@Mask@Box/Circle@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~3@Mask@Box/Circle@V"),
    Knob(3, "Size", 0, 100, "~3@Mask@Box/Circle@Size"),
    Knob(4, "Soft", 0, 100, "~3@Mask@Box/Circle@Soft"),
    Knob(5, "Aspect", -100, 100, "~3@Mask@Box/Circle@Aspect"),
    kEnd};

// ---- Code 112: Preset Color Mix ----------------------------------------------------------------------
constexpr KnobRecord kPresetMixFlat[] = {
    Knob(1, "Transition Rate", 0, 999, "~@Transition Type@Preset Color Mix@Transition Rate", FINT),
    Knob(2, "Luminance", 0, 100, "~@Transition Type@Preset Color Mix@Luminance"),
    Knob(3, "Saturation", 0, 100, "~@Transition Type@Preset Color Mix@Saturation"),
    Knob(4, "Hue", 359.99, 0, "~@Transition Type@Preset Color Mix@Hue"), kEnd};
// A bus fill has no colour to set, so only the rate remains, bound to the same item and position
// as in the flat colour table.
constexpr KnobRecord kPresetMixBus[] = {
    Knob(1, "Transition Rate", 0, 999, "~@Transition Type@Preset Color Mix@Transition Rate", FINT),
    kEnd};

// ---- Code 113: Multi, by switcher model --------------------------------------------------------------
constexpr KnobRecord kMultiInvert[] = {Knob(1, "H Multi", 1, 63, "~@Multi@H Multi", FINT),
                                       Knob(2, "V Multi", 1, 63, "~@Multi@V Multi", FINT),
                                       Knob(3, "Invert Type", 1, 4, "Panel@Common@Knob2", FINT, 15),
                                       kEnd};
// H Multi and V Multi are the same as in kMultiInvert. Position 3 changes altogether: Shift is a
// signed value on a "~@Multi" item, whereas Invert Type is a number from 1 to 4 on a panel knob
// item.
constexpr KnobRecord kMultiShift[] = {Knob(1, "H Multi", 1, 63, "~@Multi@H Multi", FINT),
                                      Knob(2, "V Multi", 1, 63, "~@Multi@V Multi", FINT),
                                      Knob(3, "Shift", -100, 100, "~@Multi@Shift"), kEnd};

// ---- Codes 119 and 120: wipe Mode Single and Double --------------------------------------------------
constexpr KnobRecord kModeSingle[] = {
    Knob(0x01, "Transition H", 0, 100, "~@Mode@Single@Transition H"),
    Knob(0x02, "Transition V", 0, 100, "~@Mode@Single@Transition V"),
    Knob(0x11, "Top", 0, 100, "~@Mode@Single@Top"),
    Knob(0x12, "Left", 0, 100, "~@Mode@Single@Left"),
    Knob(0x13, "Right", 0, 100, "~@Mode@Single@Right"),
    Knob(0x14, "Bottom", 0, 100, "~@Mode@Single@Bottom"), kEnd};
// Same layout as kModeSingle, with "Double" in the paths: two transition knobs on page 0 and the
// four sides on page 1. Neither page uses position 5.
constexpr KnobRecord kModeDouble[] = {
    Knob(0x01, "Transition H", 0, 100, "~@Mode@Double@Transition H"),
    Knob(0x02, "Transition V", 0, 100, "~@Mode@Double@Transition V"),
    Knob(0x11, "Top", 0, 100, "~@Mode@Double@Top"),
    Knob(0x12, "Left", 0, 100, "~@Mode@Double@Left"),
    Knob(0x13, "Right", 0, 100, "~@Mode@Double@Right"),
    Knob(0x14, "Bottom", 0, 100, "~@Mode@Double@Bottom"), kEnd};

// ---- Code 121: Split Slide ---------------------------------------------------------------------------
// Page 0 the H knobs, page 1 the V knobs; both Angle knobs on the same item.
constexpr KnobRecord kSplitSlide[] = {
    Knob(0x01, "Transition H", 0, 100, "~@Split Slide@Transition H"),
    Knob(0x02, "Random H", 0, 100, "~@Split Slide@Random H"),
    Knob(0x03, "Skew H", -100, 100, "~@Split Slide@Skew H"),
    Knob(0x04, "Width H", 0, 100, "~@Split Slide@Width H"),
    Knob(0x05, "Angle", -8, 8, "~@Split Slide@Angle"),
    Knob(0x11, "Transition V", 0, 100, "~@Split Slide@Transition V"),
    Knob(0x12, "Random V", 0, 100, "~@Split Slide@Random V"),
    Knob(0x13, "Skew V", -100, 100, "~@Split Slide@Skew V"),
    Knob(0x14, "Width V", 0, 100, "~@Split Slide@Width V"),
    Knob(0x15, "Angle", -8, 8, "~@Split Slide@Angle"), kEnd};

// ---- Code 122: transition rates on LOCAL knobs ---------------------------------------------------------
constexpr KnobRecord kRates[] = {Knob(1, "Transition\nRate", 0, 999, "LOCAL", FINT),
                                 Knob(2, "Sub Trans\nRate", 0, 999, "LOCAL", FINT), kEnd};
// Equal to the first record of kRates, so the main rate stays at position 1 whether or not the sub
// transition knob is shown.
constexpr KnobRecord kRate[] = {Knob(1, "Transition\nRate", 0, 999, "LOCAL", FINT), kEnd};

// ---- Codes 123-126: Parallax and Disparity, built quietly --------------------------------------------
constexpr KnobRecord kParallax12[] = {Knob(1, "1ch Parallax", -100, 100, "~@Parallax@1ch Parallax"),
                                      Knob(2, "2ch Parallax", -100, 100, "~@Parallax@2ch Parallax"),
                                      kEnd};
// The titles and the item names both carry the channel numbers, so the channel pairs 1/2 and 5/6
// need separate tables.
constexpr KnobRecord kParallax56[] = {Knob(1, "5ch Parallax", -100, 100, "~@Parallax@5ch Parallax"),
                                      Knob(2, "6ch Parallax", -100, 100, "~@Parallax@6ch Parallax"),
                                      kEnd};
// Same positions and range as the parallax tables, but bound to "~@Disparity" items. Keep the
// channel in the title and in the path the same when editing.
constexpr KnobRecord kDisparity12[] = {
    Knob(1, "1ch Disparity", -100, 100, "~@Disparity@1ch Disparity"),
    Knob(2, "2ch Disparity", -100, 100, "~@Disparity@2ch Disparity"), kEnd};
// Channels 5 and 6 sit at positions 1 and 2, not at 5 and 6: the position is the place in the
// column, not the channel number.
constexpr KnobRecord kDisparity56[] = {
    Knob(1, "5ch Disparity", -100, 100, "~@Disparity@5ch Disparity"),
    Knob(2, "6ch Disparity", -100, 100, "~@Disparity@6ch Disparity"), kEnd};

// Provides kResizerByRaster for ResizerTable. The tables of this file are indexed with the
// switcher raster, not the DME raster used by most of the edge family.
SK_BY_RASTER(kResizer);
SK_BY_RASTER(kResizerRotationX);
SK_BY_RASTER(kResizerRotationY);
// Its Location Y uses the HalfY limits instead of Location, so this set varies with the raster in
// another way than the three other resizer sets.
SK_BY_RASTER(kResizerRotating);
SK_BY_RASTER(kKeyBorder);
SK_BY_RASTER(kKeyBorderBeveled);
SK_BY_RASTER(kKeyDropShadow);
SK_BY_RASTER(kKeyMask);

// Makes a choice with the Quiet build and a fixed title, where the other codes go through Use with
// the context. The title is stored as a pointer, not copied, so it has to outlive the choice; the
// string literals passed below do.
SpecialKnobChoice Quiet(const KnobRecord* table, const char* title) {
  return {KnobBuild::Quiet, table, title};
}

// Picks one of four resizer sets, then the entry for the switcher raster. Which state counts
// depends on the build: the rotation-enabled word under build::FourMe, the rotation axis
// otherwise.
const KnobRecord* ResizerTable(const KnobContext& c) {
  const int32_t r = c.swr_raster;
  // Returns in both cases, so under FourMe the axis is never looked at. Only the value 1 counts as
  // rotating; 0 or any other word gives the plain resizer table.
  if (build::FourMe) return c.rotation_on == 1 ? kResizerRotatingByRaster[r] : kResizerByRaster[r];
  // The axis tables add a rotation knob at position 4 and Perspective at 5 on page 0. The X and Y
  // sets differ in that rotation knob alone.
  if (c.axis == 1) return kResizerRotationXByRaster[r];
  if (c.axis == 2) return kResizerRotationYByRaster[r];
  // Reached for axis 0 and for any value other than 1 and 2, so an unexpected axis still gets the
  // location, size and aspect knobs.
  return kResizerByRaster[r];
}

}  // namespace

// Follows the same contract as EdgeFamily: true with *out set for its own codes, false with *out
// untouched for the rest. Most codes map straight to a table; 104, 105 and 112 need more than one
// comparison.
bool KeyFamily(const KnobContext& c, SpecialKnobChoice* out) {
  // Indexes the arrays directly, so it must be a KnobRaster value from 0 to 3. It is the switcher
  // raster because these knobs belong to keys and transitions of the switcher.
  const int32_t r = c.swr_raster;
  switch (c.code) {
    // The braces give n and v_only a scope of their own; without them the later case labels would
    // jump over their initialisation, which C++ does not allow.
    case 104: {
      // atoi must not be given a null pointer, so a null item is replaced first. Text that does
      // not start with a number gives 0, which is outside both ranges below and so leads to the
      // four-knob table.
      const int32_t n = std::atoi(c.item[1] ? c.item[1] : "");
      // Both ranges include their ends: "2804" and "2811" give the single V knob, while "2805" to
      // "2810" between them give all four.
      const bool v_only = (n >= 2801 && n <= 2804) || (n >= 2811 && n <= 2814);
      *out = Use(c, v_only ? kPanelPositionV : kPanelPosition);
      return true;
    }
    case 105: *out = Use(c, ResizerTable(c)); return true;
    case 107:
      *out = Use(c, Is(c.item[2], "Beveled Light Edge") ? kKeyBorderBeveledByRaster[r]
                                                       : kKeyBorderByRaster[r]);
      return true;
    // Looks at item 3, whereas code 107 looks at item 2 for its edge type. Any fill other than
    // "Flat Color" keeps the Bound Soft knob.
    case 108: *out = Use(c, Is(c.item[3], "Flat Color") ? kBorderSoftFlat : kBorderSoft); return true;
    case 109: *out = Use(c, kKeyDropShadowByRaster[r]); return true;
    case 110: *out = Use(c, Is(c.item[2], "true") ? kMosaicFull : kMosaic); return true;
    case 111: *out = Use(c, kKeyMaskByRaster[r]); return true;
    // Uses two sources in order of priority, then builds one of two tables or empties the column.
    // The braces are needed for the local variable, as in code 104.
    case 112: {
      // The button's own fill item decides, else the fill the Transition page received last.
      const char* fill = c.item[1];
      // Replaces the item's value only when it is neither of the two known fills. With item 1
      // "Util2 Bus" and a page fill of "Flat Color", the item wins and the bus table is built;
      // with any other text in item 1, the page's fill is taken.
      if (!Is(fill, "Flat Color") && !Is(fill, "Util2 Bus")) fill = c.preset_fill;
      // The fill is compared again because the page's value may also be neither of the two. The
      // column is then emptied rather than left with knobs of an earlier choice.
      if (Is(fill, "Flat Color")) *out = Use(c, kPresetMixFlat);
      else if (Is(fill, "Util2 Bus")) *out = Use(c, kPresetMixBus);
      else *out = Clear();
      return true;
    }
    // Only model value 256 gets the Invert Type knob; every other model gets Shift.
    case 113: *out = Use(c, c.swr_model == 256 ? kMultiInvert : kMultiShift); return true;
    case 119: *out = Use(c, kModeSingle); return true;
    case 120: *out = Use(c, kModeDouble); return true;
    case 121: *out = Use(c, kSplitSlide); return true;
    // Any nonzero mp2 adds the sub transition rate as a second knob.
    case 122: *out = Use(c, c.mp2 ? kRates : kRate); return true;
    // Codes 123 to 126 depend on the code alone: no item, raster or model is read, and the title
    // is given here instead of being taken from the context.
    case 123: *out = Quiet(kParallax12, "Parallax"); return true;
    case 124: *out = Quiet(kParallax56, "Parallax"); return true;
    case 125: *out = Quiet(kDisparity12, "Disparity"); return true;
    case 126: *out = Quiet(kDisparity56, "Disparity"); return true;
    default: return false;
  }
}

}  // namespace sk
