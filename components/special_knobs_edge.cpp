// Special knob tables of the edge family: key edges, DME borders, crops, beveled and art edges,
// masks, luminance processing, external keys, flex shadow, size and drop shadow (codes 1-7, 57,
// 58, 60-66, 77-82, 97, 106, 114).
#include "components/special_knob_tables.h"

namespace sk {
namespace {

// ---- Codes 1 and 4: key edge Border and Outline ---------------------------------------------------
// Code 1, Wipe Pattern / Key Wipe Pattern borders.
constexpr KnobRecord kBorderWipe[] = {
    Knob(1, "Width", 0, 100, "~@Edge@Border@Width"), Knob(3, "Density", 0, 100, "~@Edge@Border@Density"),
    kEnd};
// Code 1, width only (item 3 "false"), wide and narrow.
constexpr KnobRecord kBorderWidth8[] = {
    Knob(1, "Width", 0, 8, "~@Edge@Border@Width"), Knob(3, "Density", 0, 100, "~@Edge@Border@Density"),
    kEnd};
// The upper end of Width is the only difference from kBorderWidth8. Density stays at position 3
// with position 2 empty in both, so when the range flips between wide and narrow, no knob moves.
// Change a path or the Density range in both tables together.
constexpr KnobRecord kBorderWidth4[] = {
    Knob(1, "Width", 0, 4, "~@Edge@Border@Width"), Knob(3, "Density", 0, 100, "~@Edge@Border@Density"),
    kEnd};
// Code 1, separate sides, wide and narrow.
constexpr KnobRecord kBorderSides8[] = {
    Knob(1, "Top", 0, 8, "~@Edge@Border@Top"),         Knob(2, "Left", 0, 8, "~@Edge@Border@Left"),
    Knob(3, "Right", 0, 8, "~@Edge@Border@Right"),     Knob(4, "Bottom", 0, 8, "~@Edge@Border@Bottom"),
    Knob(5, "Density", 0, 100, "~@Edge@Border@Density"), kEnd};
// The four sides fill positions 1 to 4, which pushes Density to position 5; the width tables have
// it at 3. Both positions are bound to the same item, "~@Edge@Border@Density", so a density set in
// one layout is the one the other layout shows.
constexpr KnobRecord kBorderSides4[] = {
    Knob(1, "Top", 0, 4, "~@Edge@Border@Top"),         Knob(2, "Left", 0, 4, "~@Edge@Border@Left"),
    Knob(3, "Right", 0, 4, "~@Edge@Border@Right"),     Knob(4, "Bottom", 0, 4, "~@Edge@Border@Bottom"),
    Knob(5, "Density", 0, 100, "~@Edge@Border@Density"), kEnd};
// Code 4, the same five variants for the outline.
constexpr KnobRecord kOutlineWipe[] = {
    Knob(1, "Width", 0, 100, "~@Edge@Outline@Width"),
    Knob(3, "Density", 0, 100, "~@Edge@Outline@Density"), kEnd};
// Matches kBorderWidth8 knob for knob, with "Outline" in place of "Border" in the paths. The path
// is part of each record, so the outline needs tables of its own even though the ranges are equal.
constexpr KnobRecord kOutlineWidth8[] = {
    Knob(1, "Width", 0, 8, "~@Edge@Outline@Width"),
    Knob(3, "Density", 0, 100, "~@Edge@Outline@Density"), kEnd};
// Taken for an outline with item 3 "false" unless item 4 is "true" and item 5 is "false" as well;
// that pair leads to the 0..8 table above.
constexpr KnobRecord kOutlineWidth4[] = {
    Knob(1, "Width", 0, 4, "~@Edge@Outline@Width"),
    Knob(3, "Density", 0, 100, "~@Edge@Outline@Density"), kEnd};
// The side order Top, Left, Right, Bottom is the same as in the border tables, so position 2 is
// the left side for both codes.
constexpr KnobRecord kOutlineSides8[] = {
    Knob(1, "Top", 0, 8, "~@Edge@Outline@Top"),         Knob(2, "Left", 0, 8, "~@Edge@Outline@Left"),
    Knob(3, "Right", 0, 8, "~@Edge@Outline@Right"),     Knob(4, "Bottom", 0, 8, "~@Edge@Outline@Bottom"),
    Knob(5, "Density", 0, 100, "~@Edge@Outline@Density"), kEnd};
// Narrow sides: each side stops at 4 instead of 8, while Density keeps 0..100 because the wide and
// narrow choice concerns widths only.
constexpr KnobRecord kOutlineSides4[] = {
    Knob(1, "Top", 0, 4, "~@Edge@Outline@Top"),         Knob(2, "Left", 0, 4, "~@Edge@Outline@Left"),
    Knob(3, "Right", 0, 4, "~@Edge@Outline@Right"),     Knob(4, "Bottom", 0, 4, "~@Edge@Outline@Bottom"),
    Knob(5, "Density", 0, 100, "~@Edge@Outline@Density"), kEnd};

// The five tables one edge type can show, grouped so that BorderOrOutline holds the choice once
// and codes 1 and 4 differ only in the set they pass. The pointers refer to constant tables at
// namespace scope, which live as long as the program, so nothing here is owned or released.
struct EdgeSet {
  // Width 0..100, used for the two wipe pattern types whatever items 3 to 5 say.
  const KnobRecord* wipe;
  // One width for all sides, 0..8; the next field is its 0..4 counterpart.
  const KnobRecord* width8;
  const KnobRecord* width4;
  // Separate sides, 0..8 each; the next field is its 0..4 counterpart.
  const KnobRecord* sides8;
  const KnobRecord* sides4;
};
// Filled by position, so the order must follow the fields of EdgeSet. All five have the same
// pointer type: a swapped pair would still compile and show the wrong range or the wrong knobs.
constexpr EdgeSet kBorderSet = {kBorderWipe, kBorderWidth8, kBorderWidth4, kBorderSides8, kBorderSides4};
// Must keep the same order as kBorderSet, as BorderOrOutline reads both through the same fields.
constexpr EdgeSet kOutlineSet = {kOutlineWipe, kOutlineWidth8, kOutlineWidth4, kOutlineSides8,
                                 kOutlineSides4};

// Decides in three steps: the edge's pattern type from item 2, then one width or four sides from
// item 3, then the range from items 4 and 5. For example, item 2 "Color", item 3 "true", item 4
// "true" and item 5 "false" give sides8, four side knobs of 0..8 and Density.
const KnobRecord* BorderOrOutline(const KnobContext& c, const EdgeSet& set) {
  // Tested first because a wipe pattern has a single Width of 0..100; placed later, item 3 or the
  // range test would hand it one of the 0..8 or 0..4 tables.
  if (Is(c.item[2], "Wipe Pattern") || Is(c.item[2], "Key Wipe Pattern")) return set.wipe;
  // Both conditions are needed for the wide range. Item 4 "true" with item 5 "true" is narrow, and
  // so is any text other than these exact two, so 0..4 is the fallback.
  const bool wide = Is(c.item[4], "true") && Is(c.item[5], "false");
  // Only the text "false" selects the single width. Every other value, not just "true", falls
  // through to the four side knobs.
  if (Is(c.item[3], "false")) return wide ? set.width8 : set.width4;
  return wide ? set.sides8 : set.sides4;
}

// ---- Codes 2 and 3: Drop Border and Shadow --------------------------------------------------------
// Width 0..4 or 0..8; Position reversed from 359.99 down to 180 or to 0.
constexpr KnobRecord kDropBorderW4P180[] = {
    Knob(1, "Width", 0, 4, "~@Edge@Drop Border@Width"),
    Knob(2, "Position", 359.99, 180, "~@Edge@Drop Border@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Drop Border@Density"), kEnd};
// The first limit is larger than the second, which is what makes the Position knob run backwards;
// putting the limits in ascending order would turn its direction round. Here it covers the half
// from 359.99 to 180.
constexpr KnobRecord kDropBorderW8P180[] = {
    Knob(1, "Width", 0, 8, "~@Edge@Drop Border@Width"),
    Knob(2, "Position", 359.99, 180, "~@Edge@Drop Border@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Drop Border@Density"), kEnd};
// Position runs on down to 0 here, the whole circle instead of the half. DropOrShadow picks it as
// soon as item 4 or item 5 is something other than "false".
constexpr KnobRecord kDropBorderW4P0[] = {
    Knob(1, "Width", 0, 4, "~@Edge@Drop Border@Width"),
    Knob(2, "Position", 359.99, 0, "~@Edge@Drop Border@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Drop Border@Density"), kEnd};
// Wide and full circle together: reached with item 3 "true" and item 4 "false" while item 5 is not
// "false".
constexpr KnobRecord kDropBorderW8P0[] = {
    Knob(1, "Width", 0, 8, "~@Edge@Drop Border@Width"),
    Knob(2, "Position", 359.99, 0, "~@Edge@Drop Border@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Drop Border@Density"), kEnd};
// The four shadow tables repeat the drop border ones with "Shadow" in the paths: same positions,
// same limits, same reversed Position. A change of range in one group normally has to be made in
// the other, since one function selects from both.
constexpr KnobRecord kShadowW4P180[] = {
    Knob(1, "Width", 0, 4, "~@Edge@Shadow@Width"), Knob(2, "Position", 359.99, 180, "~@Edge@Shadow@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Shadow@Density"), kEnd};
// Only Width differs from the table above, 8 instead of 4; the half-circle Position limits stay.
constexpr KnobRecord kShadowW8P180[] = {
    Knob(1, "Width", 0, 8, "~@Edge@Shadow@Width"), Knob(2, "Position", 359.99, 180, "~@Edge@Shadow@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Shadow@Density"), kEnd};
// Narrow width with the whole circle, the result for a shadow when item 4 is "true", whatever item
// 3 holds.
constexpr KnobRecord kShadowW4P0[] = {
    Knob(1, "Width", 0, 4, "~@Edge@Shadow@Width"), Knob(2, "Position", 359.99, 0, "~@Edge@Shadow@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Shadow@Density"), kEnd};
// Differs from kShadowW8P180 in the lower Position limit only, 0 instead of 180.
constexpr KnobRecord kShadowW8P0[] = {
    Knob(1, "Width", 0, 8, "~@Edge@Shadow@Width"), Knob(2, "Position", 359.99, 0, "~@Edge@Shadow@Position"),
    Knob(3, "Density", 0, 100, "~@Edge@Shadow@Density"), kEnd};

// The two items 4 and 5 settle the Position range, then item 3 settles the Width range; drop only
// picks the path family. For example, with item 3 "true": items 4 and 5 "false" give 0..8 and 180,
// item 4 "false" with item 5 "true" gives 0..8 and 0, and item 4 "true" gives 0..4 and 0.
const KnobRecord* DropOrShadow(const KnobContext& c, bool drop) {
  if (Is(c.item[5], "false") && Is(c.item[4], "false")) {
    // Item 4 is already known to be "false" here, so item 3 alone decides the width, unlike in the
    // branch below.
    const bool wide = Is(c.item[3], "true");
    if (drop) return wide ? kDropBorderW8P180 : kDropBorderW4P180;
    return wide ? kShadowW8P180 : kShadowW4P180;
  }
  // Item 4 has to be tested again, because this point is reached when either item 4 or item 5 is
  // not "false". If item 4 is "false" here, then item 5 is the one that differs.
  const bool wide = Is(c.item[3], "true") && Is(c.item[4], "false");
  if (drop) return wide ? kDropBorderW8P0 : kDropBorderW4P0;
  return wide ? kShadowW8P0 : kShadowW4P0;
}

// ---- Codes 5 and 77: DME Border and Art Edge, by format and aspect --------------------------------
// Page 0: H, V, All, Density; page 1: Top, Left, Right, Bottom, Density.
template <int32_t R>
constexpr KnobRecord kDmeBorder[] = {
    Knob(0x01, "H", -FullX(R), FullX(R), "~@Border@H"),
    Knob(0x02, "V", -FullY(R), FullY(R), "~@Border@V"),
    Knob(0x03, "All", -FullX(R), FullX(R), "~@Border@All"),
    Knob(0x05, "Density", 0, 100, "~@Border@Density"),
    Knob(0x11, "Top", -FullY(R), FullY(R), "~@Border@Top"),
    Knob(0x12, "Left", -FullX(R), FullX(R), "~@Border@Left"),
    Knob(0x13, "Right", -FullX(R), FullX(R), "~@Border@Right"),
    Knob(0x14, "Bottom", -FullY(R), FullY(R), "~@Border@Bottom"),
    Knob(0x15, "Density", 0, 100, "~@Border@Density"),
    kEnd};
// Same layout as kDmeBorder under the "Art Edge" path. The high hex digit of the first argument is
// the page and the low one the position, so 0x12 is position 2 on page 1. Density stands on both
// pages, at 0x05 and 0x15, bound to one item. "All" takes the horizontal limits although it also
// stands for the vertical sides.
template <int32_t R>
constexpr KnobRecord kArtEdge[] = {
    Knob(0x01, "H", -FullX(R), FullX(R), "~@Art Edge@H"),
    Knob(0x02, "V", -FullY(R), FullY(R), "~@Art Edge@V"),
    Knob(0x03, "All", -FullX(R), FullX(R), "~@Art Edge@All"),
    Knob(0x05, "Density", 0, 100, "~@Art Edge@Density"),
    Knob(0x11, "Top", -FullY(R), FullY(R), "~@Art Edge@Top"),
    Knob(0x12, "Left", -FullX(R), FullX(R), "~@Art Edge@Left"),
    Knob(0x13, "Right", -FullX(R), FullX(R), "~@Art Edge@Right"),
    Knob(0x14, "Bottom", -FullY(R), FullY(R), "~@Art Edge@Bottom"),
    Knob(0x15, "Density", 0, 100, "~@Art Edge@Density"),
    kEnd};

// ---- Codes 6 and 106: Crop (DME reference, or switcher and bank) ----------------------------------
// The V knob runs reversed.
template <int32_t R>
constexpr KnobRecord kCrop[] = {
    Knob(0x01, "H", -HalfX(R), HalfX(R), "~@Crop@H"),
    Knob(0x02, "V", HalfY(R), -HalfY(R), "~@Crop@V"),
    Knob(0x03, "All", -HalfX(R), HalfX(R), "~@Crop@All"),
    Knob(0x11, "Top", -HalfY(R), HalfY(R), "~@Crop@Top"),
    Knob(0x12, "Left", -HalfX(R), HalfX(R), "~@Crop@Left"),
    Knob(0x13, "Right", -HalfX(R), HalfX(R), "~@Crop@Right"),
    Knob(0x14, "Bottom", -HalfY(R), HalfY(R), "~@Crop@Bottom"),
    kEnd};

// ---- Code 7: Multi Move --------------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kMultiMove[] = {
    Knob(1, "Center X", -HalfX(R), HalfX(R), "~@Multi Move@Center X"),
    Knob(2, "Center Y", -HalfY(R), HalfY(R), "~@Multi Move@Center Y"),
    Knob(3, "Size", 0, 100, "~@Multi Move@Size"),
    Knob(4, "Aspect", -100, 100, "~@Multi Move@Aspect"),
    kEnd};

// ---- Code 57: Edge Matte Mix Color ---------------------------------------------------------------
// Item 1 "Pattern".
constexpr KnobRecord kMixColorPattern[] = {
    Knob(1, "Size", 0, 100, "~@Edge Matte@Mix Color@Size"),
    Knob(2, "Soft", 0, 100, "~@Edge Matte@Mix Color@Soft"),
    Knob(3, "Pattern", 1, 24, "~@Edge Matte@Mix Color@Pattern", FINT), kEnd};
// Any other mix.
constexpr KnobRecord kMixColor[] = {
    Knob(1, "Size", 0, 100, "~@Edge Matte@Mix Color@Size"),
    Knob(2, "Soft", 0, 100, "~@Edge Matte@Mix Color@Soft"), kEnd};

// ---- Code 58: Beveled Edge ------------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kBeveledEdge[] = {
    Knob(1, "H", 0, HalfX(R), "~@Beveled Edge@H"),
    Knob(2, "V", 0, HalfY(R), "~@Beveled Edge@V"),
    Knob(3, "All", 0, HalfX(R), "~@Beveled Edge@All"),
    kEnd};

// ---- Codes 60 and 61: Primary Mask 1 and 2 --------------------------------------------------------
// Item 3 (the mask's Mask Source) "Box": the four sides and Soft under "Box"; otherwise Size, Soft
// and Pattern under "Pattern".
constexpr KnobRecord kMask1Box[] = {
    Knob(1, "Top", -100, 100, "~@Primary Mask@Mask 1@Box@Top"),
    Knob(2, "Left", -100, 100, "~@Primary Mask@Mask 1@Box@Left"),
    Knob(3, "Right", -100, 100, "~@Primary Mask@Mask 1@Box@Right"),
    Knob(4, "Bottom", -100, 100, "~@Primary Mask@Mask 1@Box@Bottom"),
    Knob(5, "Soft", 0, 100, "~@Primary Mask@Mask 1@Box@Soft"), kEnd};
// Positions 3 and 4 stay empty so that the last knob is at position 5, as Soft is in the Box
// table. Soft itself moves from 5 to 2 and is bound to another item than the Box Soft, so the two
// values are independent.
constexpr KnobRecord kMask1Pattern[] = {
    Knob(1, "Size", 0, 100, "~@Primary Mask@Mask 1@Pattern@Size"),
    Knob(2, "Soft", 0, 100, "~@Primary Mask@Mask 1@Pattern@Soft"),
    Knob(5, "Pattern", 1, 24, "~@Primary Mask@Mask 1@Pattern@Pattern", FINT), kEnd};
// Mask 2 has its own copy because the mask number is inside each path. The sides run from -100 to
// 100, but Soft starts at 0.
constexpr KnobRecord kMask2Box[] = {
    Knob(1, "Top", -100, 100, "~@Primary Mask@Mask 2@Box@Top"),
    Knob(2, "Left", -100, 100, "~@Primary Mask@Mask 2@Box@Left"),
    Knob(3, "Right", -100, 100, "~@Primary Mask@Mask 2@Box@Right"),
    Knob(4, "Bottom", -100, 100, "~@Primary Mask@Mask 2@Box@Bottom"),
    Knob(5, "Soft", 0, 100, "~@Primary Mask@Mask 2@Box@Soft"), kEnd};
// Counterpart of kMask1Pattern; the pattern numbers run from 1 to 24 for both masks.
constexpr KnobRecord kMask2Pattern[] = {
    Knob(1, "Size", 0, 100, "~@Primary Mask@Mask 2@Pattern@Size"),
    Knob(2, "Soft", 0, 100, "~@Primary Mask@Mask 2@Pattern@Soft"),
    Knob(5, "Pattern", 1, 24, "~@Primary Mask@Mask 2@Pattern@Pattern", FINT), kEnd};

// ---- Codes 62, 63 and 64: Lum Proc Adj Dark, Mid and Bright --------------------------------------
// Item 4 "Tint": Luminance, Saturation, Hue (reversed); otherwise Luminance, C Gain, Hue Delay.
constexpr KnobRecord kDarkTint[] = {
    Knob(1, "Luminance", -100, 100, "~@Lum Proc Adj@Dark@Tint Lum"),
    Knob(2, "Saturation", 0, 100, "~@Lum Proc Adj@Dark@Sat"),
    Knob(3, "Hue", 359.99, 0, "~@Lum Proc Adj@Dark@Hue"), kEnd};
// Position 1 is titled "Luminance" in both the tint and the gain table but is bound to different
// items: "Tint Lum" there, "Col Lum" here. Switching item 4 therefore changes which value the knob
// turns, though its title stays the same.
constexpr KnobRecord kDarkGain[] = {
    Knob(1, "Luminance", -100, 100, "~@Lum Proc Adj@Dark@Col Lum"),
    Knob(2, "C Gain", 0, 200, "~@Lum Proc Adj@Dark@C Gain"),
    Knob(3, "Hue Delay", -180, 180, "~@Lum Proc Adj@Dark@Hue Delay"), kEnd};
// Hue runs from 359.99 down to 0, like Position in the drop border tables, so its limits must stay
// in this descending order.
constexpr KnobRecord kMidTint[] = {
    Knob(1, "Luminance", -100, 100, "~@Lum Proc Adj@Mid@Tint Lum"),
    Knob(2, "Saturation", 0, 100, "~@Lum Proc Adj@Mid@Sat"),
    Knob(3, "Hue", 359.99, 0, "~@Lum Proc Adj@Mid@Hue"), kEnd};
// C Gain goes to 200, not 100, and Hue Delay is signed, -180..180, in ascending order, in contrast
// to the reversed Hue of the tint table.
constexpr KnobRecord kMidGain[] = {
    Knob(1, "Luminance", -100, 100, "~@Lum Proc Adj@Mid@Col Lum"),
    Knob(2, "C Gain", 0, 200, "~@Lum Proc Adj@Mid@C Gain"),
    Knob(3, "Hue Delay", -180, 180, "~@Lum Proc Adj@Mid@Hue Delay"), kEnd};
// Dark, Mid and Bright use equal ranges and differ only in the path part, so a range change
// belongs in all three tint tables.
constexpr KnobRecord kBrightTint[] = {
    Knob(1, "Luminance", -100, 100, "~@Lum Proc Adj@Bright@Tint Lum"),
    Knob(2, "Saturation", 0, 100, "~@Lum Proc Adj@Bright@Sat"),
    Knob(3, "Hue", 359.99, 0, "~@Lum Proc Adj@Bright@Hue"), kEnd};
// The same holds for the three gain tables: only "Dark", "Mid" or "Bright" in the path tells them
// apart.
constexpr KnobRecord kBrightGain[] = {
    Knob(1, "Luminance", -100, 100, "~@Lum Proc Adj@Bright@Col Lum"),
    Knob(2, "C Gain", 0, 200, "~@Lum Proc Adj@Bright@C Gain"),
    Knob(3, "Hue Delay", -180, 180, "~@Lum Proc Adj@Bright@Hue Delay"), kEnd};

// ---- Codes 65 and 66: Front and Back Key external key ---------------------------------------------
// The clip range runs reversed.
constexpr KnobRecord kFrontExtKey[] = {
    Knob(1, "Clip", 109.59, -7.31, "~@Front Key@Ext Key@Clip"),
    Knob(2, "Gain", -100, 100, "~@Front Key@Ext Key@Gain"), kEnd};
// Equal to the front table but for "Back Key" in the path; the descending clip limits, 109.59 to
// -7.31, must stay in step with it.
constexpr KnobRecord kBackExtKey[] = {
    Knob(1, "Clip", 109.59, -7.31, "~@Back Key@Ext Key@Clip"),
    Knob(2, "Gain", -100, 100, "~@Back Key@Ext Key@Gain"), kEnd};

// ---- Code 78: Edge Position -----------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kEdgePosition[] = {
    Knob(1, "Top", -FullY(R), FullY(R), "~@Edge Position@Top"),
    Knob(2, "Left", -FullX(R), FullX(R), "~@Edge Position@Left"),
    Knob(3, "Right", -FullX(R), FullX(R), "~@Edge Position@Right"),
    Knob(4, "Bottom", -FullY(R), FullY(R), "~@Edge Position@Bottom"),
    Knob(5, "All", -FullX(R), FullX(R), "~@Edge Position@All"),
    kEnd};

// ---- Codes 79 and 80: Art Edge sources ------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kGradationMatte[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Art Edge Source@Gradation Matte@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Art Edge Source@Gradation Matte@V"),
    Knob(3, "Soft", 0, 100, "~@Art Edge Source@Gradation Matte@Soft"),
    kEnd};
// Needs two soft knobs, so the single Soft of kGradationMatte at position 3 becomes "RBW Soft"
// there and "GRD Soft" is added at 4.
template <int32_t R>
constexpr KnobRecord kRainbowGradation[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Art Edge Source@Rainbow Gradation@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Art Edge Source@Rainbow Gradation@V"),
    Knob(3, "RBW Soft", 0, 100, "~@Art Edge Source@Rainbow Gradation@RBW Soft"),
    Knob(4, "GRD Soft", 0, 100, "~@Art Edge Source@Rainbow Gradation@GRD Soft"),
    kEnd};

// ---- Code 81: Flex Shadow -------------------------------------------------------------------------
// The External source has no Soft knob; its position 4 stays empty.
template <int32_t R>
constexpr KnobRecord kFlexShadow[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Flex Shadow@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Flex Shadow@V"),
    Knob(3, "Size All", 0, 2, "~@Flex Shadow@Size All"),
    Knob(4, "Soft", 0, 100, "~@Flex Shadow@Soft"),
    Knob(5, "Density", 0, 100, "~@Flex Shadow@Density"),
    kEnd};
// Density keeps position 5 rather than closing up to 4, so it stays under the same knob when the
// source changes to or from "External".
template <int32_t R>
constexpr KnobRecord kFlexShadowExternal[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Flex Shadow@H"),
    Knob(2, "V", -FullY(R), FullY(R), "~@Flex Shadow@V"),
    Knob(3, "Size All", 0, 2, "~@Flex Shadow@Size All"),
    Knob(5, "Density", 0, 100, "~@Flex Shadow@Density"),
    kEnd};

// ---- Code 82: Axis Loc ----------------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kAxisLoc[] = {
    Knob(1, "Axis Loc H", -FullX(R), FullX(R), "~@Axis Loc@Axis Loc H"),
    Knob(2, "Axis Loc V", -FullY(R), FullY(R), "~@Axis Loc@Axis Loc V"),
    kEnd};

// ---- Code 97: Size ---------------------------------------------------------------------------------
// Item 2 "External": without Soft.
constexpr KnobRecord kSize[] = {
    Knob(1, "Size H", 0, 2, "~@Size@Size H"), Knob(2, "Size V", 0, 2, "~@Size@Size V"),
    Knob(3, "Size All", 0, 2, "~@Size@Size All"), Knob(4, "Soft", 0, 100, "~@Size@Soft"),
    Knob(5, "Density", 0, 100, "~@Size@Density"), kEnd};
// Position 4 is skipped for the same reason as in kFlexShadowExternal: Density remains at 5 in
// both size tables.
constexpr KnobRecord kSizeExternal[] = {
    Knob(1, "Size H", 0, 2, "~@Size@Size H"), Knob(2, "Size V", 0, 2, "~@Size@Size V"),
    Knob(3, "Size All", 0, 2, "~@Size@Size All"), Knob(5, "Density", 0, 100, "~@Size@Density"), kEnd};

// ---- Code 114: Drop Shadow, V only downwards ------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kDropShadowDown[] = {
    Knob(1, "H", -FullX(R), FullX(R), "~@Drop Shadow@H"),
    Knob(2, "V", -FullY(R), 0, "~@Drop Shadow@V"),
    Knob(5, "Density", 0, 100, "~@Drop Shadow@Density"),
    kEnd};

// Provides kDmeBorderByRaster, the array of the template's tables that EdgeFamily indexes with a
// KnobRaster value. It has to come after the template and before the function that uses the array;
// a new raster-dependent table needs such a line as well.
SK_BY_RASTER(kDmeBorder);
SK_BY_RASTER(kArtEdge);
// Serves two codes: code 6 indexes the array with the DME raster, code 106 with the switcher
// raster.
SK_BY_RASTER(kCrop);
SK_BY_RASTER(kMultiMove);
SK_BY_RASTER(kBeveledEdge);
SK_BY_RASTER(kEdgePosition);
SK_BY_RASTER(kGradationMatte);
SK_BY_RASTER(kRainbowGradation);
SK_BY_RASTER(kFlexShadow);
SK_BY_RASTER(kFlexShadowExternal);
SK_BY_RASTER(kAxisLoc);
// Its V knob ends at 0 for every raster, while H spans both signs.
SK_BY_RASTER(kDropShadowDown);

}  // namespace

// Returns true when the code belongs to this family, and *out is then set on every path. For any
// other code it returns false and leaves *out untouched, so a caller can go on to another family.
// The context is only read.
bool EdgeFamily(const KnobContext& c, SpecialKnobChoice* out) {
  // Used directly as an array index, so the context must hold one of the four KnobRaster values, 0
  // to 3. With RASTER_SD43, for instance, code 5 takes entry 3 of the border tables.
  const int32_t r = c.dme_raster;
  switch (c.code) {
    case 1: *out = Use(c, BorderOrOutline(c, kBorderSet)); return true;
    case 4: *out = Use(c, BorderOrOutline(c, kOutlineSet)); return true;
    // The flag selects the path family: true for Drop Border, false for Shadow. Both codes read
    // items 3, 4 and 5 in the same way.
    case 2: *out = Use(c, DropOrShadow(c, true)); return true;
    case 3: *out = Use(c, DropOrShadow(c, false)); return true;
    case 5: *out = Use(c, kDmeBorderByRaster[r]); return true;
    case 6: *out = Use(c, kCropByRaster[r]); return true;
    // The only code of this function that uses the switcher raster. With an HD 16:9 DME unit and
    // an SD 4:3 switcher, code 6 takes entry 0 and code 106 entry 3 of the same array.
    case 106: *out = Use(c, kCropByRaster[c.swr_raster]); return true;
    case 7: *out = Use(c, kMultiMoveByRaster[r]); return true;
    case 57: *out = Use(c, Is(c.item[1], "Pattern") ? kMixColorPattern : kMixColor); return true;
    case 58: *out = Use(c, kBeveledEdgeByRaster[r]); return true;
    // Only "Box" is compared; any other mask source, whatever its text, gets the pattern knobs.
    case 60: *out = Use(c, Is(c.item[3], "Box") ? kMask1Box : kMask1Pattern); return true;
    case 61: *out = Use(c, Is(c.item[3], "Box") ? kMask2Box : kMask2Pattern); return true;
    // Codes 62 to 64 look at item 4 for the text "Tint"; any other value gives the gain table.
    case 62: *out = Use(c, Is(c.item[4], "Tint") ? kDarkTint : kDarkGain); return true;
    case 63: *out = Use(c, Is(c.item[4], "Tint") ? kMidTint : kMidGain); return true;
    case 64: *out = Use(c, Is(c.item[4], "Tint") ? kBrightTint : kBrightGain); return true;
    case 65:
    case 66: {
      // Chosen before the model test because both keys share that test. It is used only if the
      // column is built, so for a nonzero model and item 1 "true" the choice is dropped in favour
      // of an empty column.
      const KnobRecord* table = c.code == 65 ? kFrontExtKey : kBackExtKey;
      // With a DME model set, an external key switched on takes no knobs.
      if ((c.dme_model[0] != 0 || c.dme_model[1] != 0) && Is(c.item[1], "true")) *out = Clear();
      else *out = Use(c, table);
      // Both branches above have set *out, so the code counts as handled even when the column is
      // emptied.
      return true;
    }
    case 77: *out = Use(c, kArtEdgeByRaster[r]); return true;
    case 78: *out = Use(c, kEdgePositionByRaster[r]); return true;
    case 79: *out = Use(c, kGradationMatteByRaster[r]); return true;
    case 80: *out = Use(c, kRainbowGradationByRaster[r]); return true;
    // The source text is item 1 here, but item 2 for code 97, although both compare with
    // "External".
    case 81:
      *out = Use(c, Is(c.item[1], "External") ? kFlexShadowExternalByRaster[r] : kFlexShadowByRaster[r]);
      return true;
    case 82: *out = Use(c, kAxisLocByRaster[r]); return true;
    case 97: *out = Use(c, Is(c.item[2], "External") ? kSizeExternal : kSize); return true;
    // Code 109 in KeyFamily also shows Drop Shadow knobs, but with V in both directions, Size and
    // Soft, and for the switcher raster. The two tables are not interchangeable.
    case 114: *out = Use(c, kDropShadowDownByRaster[r]); return true;
    default: return false;
  }
}

}  // namespace sk
