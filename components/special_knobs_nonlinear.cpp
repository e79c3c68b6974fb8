// Special knob tables of the non-linear family: waves, mosaic glass, flag, ripple forms, ranges and
// envelopes, mirrors, kaleidoscope, positions, character trail, side crops and compresses, page turn,
// roll, panorama, twist and partition (codes 8-41, 43-54 but 42 and 55).
#include "components/special_knob_tables.h"

namespace sk {
namespace {

// Wave offsets are -64..64 in HD and -16..16 in SD; range offsets -32..32 and -8..8.
constexpr double WaveOffset(int32_t r) { return ByFormat(r, 64); }
// Half of WaveOffset for the same raster. Being constexpr, both helpers can be used inside the
// table templates below, where the limits are worked out at compile time.
constexpr double RangeOffset(int32_t r) { return ByFormat(r, 32); }

// ---- Codes 8 and 14: H&V waves and Mosaic Glass ---------------------------------------------------
// Page 0 the H knobs, page 1 the V knobs; both Slant knobs on the same item.
template <int32_t R>
constexpr KnobRecord kWaveHV[] = {
    Knob(0x01, "Amp H", 0, 100, "~@Mode@H&V@Amp H"),
    Knob(0x02, "Freq H", 0, 100, "~@Mode@H&V@Freq H"),
    Knob(0x03, "Offset H", -WaveOffset(R), WaveOffset(R), "~@Mode@H&V@Offset H"),
    Knob(0x04, "Speed H", -100, 100, "~@Mode@H&V@Speed H"),
    Knob(0x05, "Slant", -100, 100, "~@Mode@H&V@Slant"),
    Knob(0x11, "Amp V", 0, 100, "~@Mode@H&V@Amp V"),
    Knob(0x12, "Freq V", 0, 100, "~@Mode@H&V@Freq V"),
    Knob(0x13, "Offset V", -WaveOffset(R), WaveOffset(R), "~@Mode@H&V@Offset V"),
    Knob(0x14, "Speed V", -100, 100, "~@Mode@H&V@Speed V"),
    Knob(0x15, "Slant", -100, 100, "~@Mode@H&V@Slant"),
    kEnd};
// The high hex digit of an id is the page and the low one the position: 0x13 is page 1, position
// 3, the V offset. Ids and limits equal those of kWaveHV, but the label paths differ, so each
// needs its own table. Offset H and Offset V run from -64 to 64 in HD and from -16 to 16 in SD.
template <int32_t R>
constexpr KnobRecord kMosaicGlass[] = {
    Knob(0x01, "Amp H", 0, 100, "~@Mosaic Glass@Amp H"),
    Knob(0x02, "Freq H", 0, 100, "~@Mosaic Glass@Freq H"),
    Knob(0x03, "Offset H", -WaveOffset(R), WaveOffset(R), "~@Mosaic Glass@Offset H"),
    Knob(0x04, "Speed H", -100, 100, "~@Mosaic Glass@Speed H"),
    Knob(0x05, "Slant", -100, 100, "~@Mosaic Glass@Slant"),
    Knob(0x11, "Amp V", 0, 100, "~@Mosaic Glass@Amp V"),
    Knob(0x12, "Freq V", 0, 100, "~@Mosaic Glass@Freq V"),
    Knob(0x13, "Offset V", -WaveOffset(R), WaveOffset(R), "~@Mosaic Glass@Offset V"),
    Knob(0x14, "Speed V", -100, 100, "~@Mosaic Glass@Speed V"),
    Knob(0x15, "Slant", -100, 100, "~@Mosaic Glass@Slant"),
    kEnd};

// ---- Codes 9, 16 and 50: Size wave, Flag and Border wave ------------------------------------------
template <int32_t R>
constexpr KnobRecord kWaveSize[] = {
    Knob(1, "Amp H", 0, 100, "~@Mode@Size@Amp H"),
    Knob(2, "Freq H", 0, 100, "~@Mode@Size@Freq H"),
    Knob(3, "Offset H", -WaveOffset(R), WaveOffset(R), "~@Mode@Size@Offset H"),
    Knob(4, "Speed H", -100, 100, "~@Mode@Size@Speed H"),
    Knob(5, "Slant", -100, 100, "~@Mode@Size@Slant"),
    kEnd};
// Laid out like kWaveSize, with the same ids and limits, but the labels carry no H because there
// is only one set of wave knobs.
template <int32_t R>
constexpr KnobRecord kFlag[] = {
    Knob(1, "Amp", 0, 100, "~@Flag@Amp"),
    Knob(2, "Freq", 0, 100, "~@Flag@Freq"),
    Knob(3, "Offset", -WaveOffset(R), WaveOffset(R), "~@Flag@Offset"),
    Knob(4, "Speed", -100, 100, "~@Flag@Speed"),
    Knob(5, "Slant", -100, 100, "~@Flag@Slant"),
    kEnd};
// The Border version of kFlag; only the label paths differ. A new limit for one is not picked up
// by the other.
template <int32_t R>
constexpr KnobRecord kBorderWave[] = {
    Knob(1, "Amp", 0, 100, "~@Border@Amp"),
    Knob(2, "Freq", 0, 100, "~@Border@Freq"),
    Knob(3, "Offset", -WaveOffset(R), WaveOffset(R), "~@Border@Offset"),
    Knob(4, "Speed", -100, 100, "~@Border@Speed"),
    Knob(5, "Slant", -100, 100, "~@Border@Slant"),
    kEnd};

// ---- Code 10: Form ------------------------------------------------------------------------------
// Item 1 "H&V": Form H and Form V; otherwise Form H only.
constexpr KnobRecord kFormHV[] = {Knob(1, "Form H", 1, 6, "~@Form@Form H", FINT),
                                  Knob(2, "Form V", 1, 6, "~@Form@Form V", FINT), kEnd};
// Form H keeps id 1, so it stays in place when item 1 changes between "H&V" and another value.
// FINT goes with the knobs here that run over whole-number choices, such as 1 to 6.
constexpr KnobRecord kFormH[] = {Knob(1, "Form H", 1, 6, "~@Form@Form H", FINT), kEnd};

// ---- Code 11: Random ------------------------------------------------------------------------------
constexpr KnobRecord kRandomHV[] = {Knob(1, "Random H", 0, 100, "~@Random@Random H"),
                                    Knob(2, "Random V", 0, 100, "~@Random@Random V"),
                                    Knob(3, "Random All", 0, 100, "~@Random@Random All"), kEnd};
// Drops Random All as well as Random V, so a single direction has just one knob.
constexpr KnobRecord kRandomH[] = {Knob(1, "Random H", 0, 100, "~@Random@Random H"), kEnd};

// ---- Codes 12 and 15: Range H and V; code 17: Range ---------------------------------------------
template <int32_t R>
constexpr KnobRecord kRangeHV[] = {
    Knob(1, "Size H", 0, 100, "~@Range@Size H"),
    Knob(2, "Offset H", -RangeOffset(R), RangeOffset(R), "~@Range@Offset H"),
    Knob(3, "Size V", 0, 100, "~@Range@Size V"),
    Knob(4, "Offset V", -RangeOffset(R), RangeOffset(R), "~@Range@Offset V"),
    kEnd};
// The first two rows of kRangeHV unchanged. The H pair comes before the V pair there, which is why
// the H ids agree in both tables.
template <int32_t R>
constexpr KnobRecord kRangeH[] = {
    Knob(1, "Size H", 0, 100, "~@Range@Size H"),
    Knob(2, "Offset H", -RangeOffset(R), RangeOffset(R), "~@Range@Offset H"),
    kEnd};
// For code 17, where the range has no direction: same ids and limits as kRangeH, with plain Size
// and Offset labels.
template <int32_t R>
constexpr KnobRecord kRange[] = {
    Knob(1, "Size", 0, 100, "~@Range@Size"),
    Knob(2, "Offset", -RangeOffset(R), RangeOffset(R), "~@Range@Offset"),
    kEnd};

// ---- Code 13: Range Envelope ----------------------------------------------------------------------
constexpr KnobRecord kEnvelopeHV[] = {Knob(1, "Envelope H", 0, 100, "~@Range Envelope@Envelope H"),
                                      Knob(2, "Envelope V", 0, 100, "~@Range Envelope@Envelope V"),
                                      kEnd};
// Envelope H stays at id 1, as in kEnvelopeHV.
constexpr KnobRecord kEnvelopeH[] = {Knob(1, "Envelope H", 0, 100, "~@Range Envelope@Envelope H"),
                                     kEnd};

// ---- Codes 18, 19 and 20: Radial, Both and Shape ripples ------------------------------------------
template <int32_t R>
constexpr KnobRecord kRadial[] = {
    Knob(1, "Amp R", 0, 100, "~@Mode@Radial@Amp R"),
    Knob(2, "Freq R", 0, 100, "~@Mode@Radial@Freq R"),
    Knob(3, "Offset R", -WaveOffset(R), WaveOffset(R), "~@Mode@Radial@Offset R"),
    Knob(4, "Speed R", -100, 100, "~@Mode@Radial@Speed R"),
    Knob(5, "Amp A", 0, 100, "~@Mode@Radial@Amp A"),
    kEnd};
// Page 0 the radial knobs, page 1 the angular ones.
template <int32_t R>
constexpr KnobRecord kBoth[] = {
    Knob(0x01, "Amp R", 0, 100, "~@Mode@Both@Amp R"),
    Knob(0x02, "Freq R", 0, 100, "~@Mode@Both@Freq R"),
    Knob(0x03, "Offset R", -WaveOffset(R), WaveOffset(R), "~@Mode@Both@Offset R"),
    Knob(0x04, "Speed R", -100, 100, "~@Mode@Both@Speed R"),
    Knob(0x11, "Amp A", 0, 100, "~@Mode@Both@Amp A"),
    Knob(0x12, "Freq A", 0, 100, "~@Mode@Both@Freq A"),
    Knob(0x13, "Offset A", -8, 8, "~@Mode@Both@Offset A"),
    Knob(0x14, "Speed A", -100, 100, "~@Mode@Both@Speed A"),
    kEnd};
// Page 1: Aspect and Angle.
template <int32_t R>
constexpr KnobRecord kShape[] = {
    Knob(0x01, "Amp R", 0, 100, "~@Mode@Shape@Amp R"),
    Knob(0x02, "Freq R", 0, 100, "~@Mode@Shape@Freq R"),
    Knob(0x03, "Offset R", -WaveOffset(R), WaveOffset(R), "~@Mode@Shape@Offset R"),
    Knob(0x04, "Speed R", -100, 100, "~@Mode@Shape@Speed R"),
    Knob(0x05, "Shape", 1, 4, "~@Mode@Shape@Shape", FINT),
    Knob(0x11, "Aspect", -100, 100, "~@Mode@Shape@Aspect"),
    Knob(0x12, "Angle", -8, 8, "~@Mode@Shape@Angle"),
    kEnd};

// ---- Code 21: Form R and A --------------------------------------------------------------------------
constexpr KnobRecord kFormRA[] = {Knob(1, "Form R", 1, 6, "~@Form@Form R", FINT),
                                  Knob(2, "Form A", 1, 6, "~@Form@Form A", FINT), kEnd};
// Used when item 1 of code 21 is "Radial" or "Shape"; Form R has id 1 here and in kFormRA.
constexpr KnobRecord kFormR[] = {Knob(1, "Form R", 1, 6, "~@Form@Form R", FINT), kEnd};
// Form A has id 1 here but id 2 in kFormRA, so an id alone does not say which setting is meant;
// the chosen table has to be known as well.
constexpr KnobRecord kFormA[] = {Knob(1, "Form A", 1, 6, "~@Form@Form A", FINT), kEnd};

// ---- Code 22: Random R and A ------------------------------------------------------------------------
constexpr KnobRecord kRandomRA[] = {Knob(1, "Random R", 0, 100, "~@Random@Random R"),
                                    Knob(2, "Random A", 0, 100, "~@Random@Random A"),
                                    Knob(3, "Random All", 0, 100, "~@Random@Random All"), kEnd};
// Used for "Shape" only. Random All goes away together with Random A.
constexpr KnobRecord kRandomR[] = {Knob(1, "Random R", 0, 100, "~@Random@Random R"), kEnd};

// ---- Code 23: Position, Shape or not; codes 28-33, 44-47, 49, 52: Position --------------------------
constexpr KnobRecord kPositionHd[] = {Knob(1, "H", -32, 32, "~@Position@H"),
                                      Knob(2, "V", -18, 18, "~@Position@V"), kEnd};
// Written out by hand for code 23 because the two axes shrink differently from HD to SD: H goes
// from 32 to 8, a quarter, but V from 18 to 6, a third.
constexpr KnobRecord kPositionSd[] = {Knob(1, "H", -8, 8, "~@Position@H"),
                                      Knob(2, "V", -6, 6, "~@Position@V"), kEnd};
// With "Shape" the limits are tighter than in kPositionHd: 20 instead of 32 for H and 12 instead
// of 18 for V.
constexpr KnobRecord kPositionShapeHd[] = {Knob(1, "H", -20, 20, "~@Position@H"),
                                           Knob(2, "V", -12, 12, "~@Position@V"), kEnd};
// Both axes are a quarter of the HD values here, 20 to 5 and 12 to 3, unlike in kPositionSd.
constexpr KnobRecord kPositionShapeSd[] = {Knob(1, "H", -5, 5, "~@Position@H"),
                                           Knob(2, "V", -3, 3, "~@Position@V"), kEnd};
// The plain position codes: full-screen extents by format.
template <int32_t R>
constexpr KnobRecord kPosition[] = {Knob(1, "H", -ByFormat(R, 32), ByFormat(R, 32), "~@Position@H"),
                                    Knob(2, "V", -ByFormat(R, 18), ByFormat(R, 18), "~@Position@V"),
                                    kEnd};
// Code 29: a Bar has the H knob only.
template <int32_t R>
constexpr KnobRecord kPositionBar[] = {
    Knob(1, "H", -ByFormat(R, 20), ByFormat(R, 20), "~@Position@H"), kEnd};
// The other half of code 29, for everything that is not a Bar. It is not the same as kPosition: V
// is built from 16 rather than 18, so the two cannot be merged. H also reaches further than the
// Bar's, 32 against 20.
template <int32_t R>
constexpr KnobRecord kPositionHV[] = {Knob(1, "H", -ByFormat(R, 32), ByFormat(R, 32), "~@Position@H"),
                                      Knob(2, "V", -ByFormat(R, 16), ByFormat(R, 16), "~@Position@V"),
                                      kEnd};

// ---- Code 24: Range R and A; code 25: Range Envelope R and A --------------------------------------
template <int32_t R>
constexpr KnobRecord kRangeR[] = {
    Knob(1, "Size R", 0, 100, "~@Range@Size R"),
    Knob(2, "Offset R", -RangeOffset(R), RangeOffset(R), "~@Range@Offset R"),
    kEnd};
// Needs no raster parameter, since its offset runs from -8 to 8 in both formats. Offset R does
// change with the format, which makes kRangeR a template.
constexpr KnobRecord kRangeA[] = {Knob(1, "Size A", 0, 100, "~@Range@Size A"),
                                  Knob(2, "Offset A", -8, 8, "~@Range@Offset A"), kEnd};
// The A pair moves to ids 3 and 4 here, while kRangeA alone has it at ids 1 and 2. The R pair
// keeps ids 1 and 2 in both kRangeR and this table.
template <int32_t R>
constexpr KnobRecord kRangeRA[] = {
    Knob(1, "Size R", 0, 100, "~@Range@Size R"),
    Knob(2, "Offset R", -RangeOffset(R), RangeOffset(R), "~@Range@Offset R"),
    Knob(3, "Size A", 0, 100, "~@Range@Size A"),
    Knob(4, "Offset A", -8, 8, "~@Range@Offset A"),
    kEnd};
// Chosen by code 25 for "Radial" and "Shape".
constexpr KnobRecord kEnvelopeR[] = {Knob(1, "Envelope R", 0, 100, "~@Range Envelope@Envelope R"),
                                     kEnd};
// Envelope A sits at id 1 here, but at id 2 when kEnvelopeRA shows both.
constexpr KnobRecord kEnvelopeA[] = {Knob(1, "Envelope A", 0, 100, "~@Range Envelope@Envelope A"),
                                     kEnd};
// Also the fallback of code 25 for any item 1 that is not "Radial", "Shape" or "Angular".
constexpr KnobRecord kEnvelopeRA[] = {Knob(1, "Envelope R", 0, 100, "~@Range Envelope@Envelope R"),
                                      Knob(2, "Envelope A", 0, 100, "~@Range Envelope@Envelope A"),
                                      kEnd};

// ---- Code 26: Multi Mirror; code 27: Kaleidoscope -------------------------------------------------
template <int32_t R>
constexpr KnobRecord kMultiMirror[] = {
    Knob(1, "Interval H", 0, ByFormat(R, 32), "~@Multi Mirror@Interval H"),
    Knob(2, "Offset H", -ByFormat(R, 32), ByFormat(R, 32), "~@Multi Mirror@Offset H"),
    Knob(3, "Interval V", 0, ByFormat(R, 18), "~@Multi Mirror@Interval V"),
    Knob(4, "Offset V", -ByFormat(R, 18), ByFormat(R, 18), "~@Multi Mirror@Offset V"),
    Knob(5, "Angle", -8, 8, "~@Multi Mirror@Angle"),
    kEnd};
// Unlike in kMultiMirror, the two offsets sit next to each other, at ids 3 and 4. Phase runs from
// -8 to 8 in both formats, while the offsets follow the format.
template <int32_t R>
constexpr KnobRecord kKaleidoscope[] = {
    Knob(1, "Number", 0, 100, "~@Kaleidoscope@Number"),
    Knob(2, "Phase", -8, 8, "~@Kaleidoscope@Phase"),
    Knob(3, "Offset H", -ByFormat(R, 32), ByFormat(R, 32), "~@Kaleidoscope@Offset H"),
    Knob(4, "Offset V", -ByFormat(R, 18), ByFormat(R, 18), "~@Kaleidoscope@Offset V"),
    kEnd};

// ---- Code 31: Character Trail ---------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kCharacterTrail[] = {
    Knob(1, "Transition", 0, 100, "~@Character Trail@Transition"),
    Knob(2, "Expand", 0, ByFormat(R, 32), "~@Character Trail@Expand"),
    Knob(3, "Trans Angle", -8, 8, "~@Character Trail@Trans Angle"),
    Knob(4, "Trail Angle", -8, 8, "~@Character Trail@Trail Angle"),
    kEnd};

// ---- Codes 34-41: side crops and compresses -------------------------------------------------------
// Crops (34, 38 Side H; 36, 40 Side V): V reversed, Rotation in steps of 90.
template <int32_t R>
constexpr KnobRecord kSideHCrop[] = {
    Knob(1, "H", -HalfX(R), HalfX(R), "~@Side H@Crop@H"),
    Knob(2, "V", HalfY(R), -HalfY(R), "~@Side H@Crop@V"),
    Knob(3, "Rotation", 0, 270, "~@Side H@Crop@Rotation", FINT),
    kEnd};
// Same limits as kSideHCrop with Side V paths. The first limit of the V knob is the larger one on
// purpose, so swapping the two into ascending order would undo the reversal.
template <int32_t R>
constexpr KnobRecord kSideVCrop[] = {
    Knob(1, "H", -HalfX(R), HalfX(R), "~@Side V@Crop@H"),
    Knob(2, "V", HalfY(R), -HalfY(R), "~@Side V@Crop@V"),
    Knob(3, "Rotation", 0, 270, "~@Side V@Crop@Rotation", FINT),
    kEnd};
// Compresses (35, 39 Side H; 37, 41 Side V): each edge stops short of the opposite side.
struct CompressExtents {
  // Limits of the four edges, lowest and highest value for each. Up and right are positive: Top
  // reaches its highest value at the top of the screen and Left its lowest at the left.
  double top_lo, top_hi, left_lo, left_hi, right_lo, right_hi, bottom_lo, bottom_hi;
};
// The rows must stay in raster order, because kSideHCompress and kSideVCompress use R as the
// index. In the first row Left runs from -16 to 15.5, stopping 0.5 short of the right side at 16.
// The gap is 0.5 in both HD rows, 0.13 in SD 16:9 (4 - 3.87) and 0.17 in SD 4:3 (4 - 3.83). Bottom
// mirrors Top and Right mirrors Left, with sign and order reversed, so a change to one edge needs
// the matching change to its partner.
constexpr CompressExtents kCompress[4] = {
    {-8.5, 9, -16, 15.5, -15.5, 16, -9, 8.5},          // HD 16:9
    {-8.5, 9, -12, 11.5, -11.5, 12, -9, 8.5},          // HD 4:3
    {-2.12, 2.25, -4, 3.87, -3.87, 4, -2.25, 2.12},    // SD 16:9
    {-2.83, 3, -4, 3.83, -3.83, 4, -3, 2.83},          // SD 4:3
};
// The row of kCompress is picked at compile time. For R = 2 the Top knob gets -2.12 to 2.25 and
// Bottom -2.25 to 2.12.
template <int32_t R>
constexpr KnobRecord kSideHCompress[] = {
    Knob(1, "Top", kCompress[R].top_lo, kCompress[R].top_hi, "~@Side H@Compress@Top"),
    Knob(2, "Left", kCompress[R].left_lo, kCompress[R].left_hi, "~@Side H@Compress@Left"),
    Knob(3, "Right", kCompress[R].right_lo, kCompress[R].right_hi, "~@Side H@Compress@Right"),
    Knob(4, "Bottom", kCompress[R].bottom_lo, kCompress[R].bottom_hi, "~@Side H@Compress@Bottom"),
    Knob(5, "Rotation", 0, 270, "~@Side H@Compress@Rotation", FINT),
    kEnd};
// Reads the same kCompress rows as kSideHCompress, so the limits of both sides stay equal; only
// the label paths differ.
template <int32_t R>
constexpr KnobRecord kSideVCompress[] = {
    Knob(1, "Top", kCompress[R].top_lo, kCompress[R].top_hi, "~@Side V@Compress@Top"),
    Knob(2, "Left", kCompress[R].left_lo, kCompress[R].left_hi, "~@Side V@Compress@Left"),
    Knob(3, "Right", kCompress[R].right_lo, kCompress[R].right_hi, "~@Side V@Compress@Right"),
    Knob(4, "Bottom", kCompress[R].bottom_lo, kCompress[R].bottom_hi, "~@Side V@Compress@Bottom"),
    Knob(5, "Rotation", 0, 270, "~@Side V@Compress@Rotation", FINT),
    kEnd};

// ---- Codes 43 and 53: Page Turn and Roll, by direction ---------------------------------------------
struct AngleExtents {
  // Range of the Angle knob for one turn direction. It need not be centered on zero.
  double lo, hi;
};
// "H", "V", "H&V", any other direction.
constexpr AngleExtents kTurnAngle[4] = {{-0.25, 0.25}, {-0.5, 0}, {-0.25, 0}, {-8, 8}};
// D is a direction index from TurnDirection, not a raster. It affects the Angle row only: D = 1,
// for "V", gives -0.5 to 0, and D = 3 gives the full -8 to 8.
template <int32_t D>
constexpr KnobRecord kPageTurn[] = {
    Knob(1, "Radius", 0, 100, "~@Page Turn@Radius"),
    Knob(2, "Offset", -100, 100, "~@Page Turn@Offset"),
    Knob(3, "Angle", kTurnAngle[D].lo, kTurnAngle[D].hi, "~@Page Turn@Angle"),
    kEnd};
// Shares kTurnAngle with kPageTurn, so a new angle range there changes both effects.
template <int32_t D>
constexpr KnobRecord kRoll[] = {
    Knob(1, "Radius", 0, 100, "~@Roll@Radius"),
    Knob(2, "Offset", -100, 100, "~@Roll@Offset"),
    Knob(3, "Angle", kTurnAngle[D].lo, kTurnAngle[D].hi, "~@Roll@Angle"),
    kEnd};
// Written out by hand because SK_BY_FORMAT and SK_BY_RASTER serve the raster tables, while this
// one is indexed by direction. Entry n must be kPageTurn<n>, or a direction would get the angle
// range of another.
constexpr const KnobRecord* kPageTurnByDirection[4] = {kPageTurn<0>, kPageTurn<1>, kPageTurn<2>,
                                                       kPageTurn<3>};
// Same order as kPageTurnByDirection, since TurnDirection supplies the index for both.
constexpr const KnobRecord* kRollByDirection[4] = {kRoll<0>, kRoll<1>, kRoll<2>, kRoll<3>};

// Turns the text of item 1 into the index shared by kTurnAngle, kPageTurnByDirection and
// kRollByDirection. A new direction needs a number here and an entry in each of the three.
int32_t TurnDirection(const char* value) {
  if (Is(value, "H")) return 0;
  if (Is(value, "V")) return 1;
  if (Is(value, "H&V")) return 2;
  // Any unlisted text ends up here, so the result stays within 0 to 3 and can be used as an index
  // without a further check.
  return 3;
}

// ---- Code 48: Panorama ------------------------------------------------------------------------------
template <int32_t R>
constexpr KnobRecord kPanorama[] = {
    Knob(1, "Curve H", -100, 100, "~@Panorama@Curve H"),
    Knob(2, "Curve V", -100, 100, "~@Panorama@Curve V"),
    Knob(3, "Position H", -ByFormat(R, 32), ByFormat(R, 32), "~@Panorama@Position H"),
    Knob(4, "Position V", -ByFormat(R, 18), ByFormat(R, 18), "~@Panorama@Position V"),
    kEnd};

// ---- Code 51: Twist ---------------------------------------------------------------------------------
// Page 0 the V knobs; page 1 Amp H, Offset H and Slant at positions 1, 3 and 5.
template <int32_t R>
constexpr KnobRecord kTwist[] = {
    Knob(0x01, "Amp V", 0, 100, "~@Twist@Amp V"),
    Knob(0x02, "Freq V", 0, 100, "~@Twist@Freq V"),
    Knob(0x03, "Offset V", -WaveOffset(R), WaveOffset(R), "~@Twist@Offset V"),
    Knob(0x04, "Speed V", -100, 100, "~@Twist@Speed V"),
    Knob(0x05, "Slant", -100, 100, "~@Twist@Slant"),
    Knob(0x11, "Amp H", 0, 100, "~@Twist@Amp H"),
    Knob(0x13, "Offset H", -WaveOffset(R), WaveOffset(R), "~@Twist@Offset H"),
    Knob(0x15, "Slant", -100, 100, "~@Twist@Slant"),
    kEnd};

// ---- Code 54: Partition -----------------------------------------------------------------------------
// Not a Bar: No and Phase at positions 4 and 5.
constexpr KnobRecord kPartition[] = {Knob(4, "No", 0, 100, "~@Partition@No"),
                                     Knob(5, "Phase", -8, 8, "~@Partition@Phase"), kEnd};
// Takes ids 1 to 3, while kPartition uses 4 and 5, so no id means two different things across the
// forms of code 54.
template <int32_t R>
constexpr KnobRecord kPartitionBar[] = {
    Knob(1, "Width", 0, 100, "~@Partition@Width"),
    Knob(2, "Offset", -ByFormat(R, 20), ByFormat(R, 20), "~@Partition@Offset"),
    Knob(3, "Angle", -8, 8, "~@Partition@Angle"),
    kEnd};

// Defines kWaveHVByFormat, which NonLinearFamily indexes with f. A template above needs such a
// line before the switch can choose its table at run time.
SK_BY_FORMAT(kWaveHV);
SK_BY_FORMAT(kMosaicGlass);
SK_BY_FORMAT(kWaveSize);
SK_BY_FORMAT(kFlag);
SK_BY_FORMAT(kBorderWave);
SK_BY_FORMAT(kRangeHV);
SK_BY_FORMAT(kRangeH);
SK_BY_FORMAT(kRange);
SK_BY_FORMAT(kRadial);
SK_BY_FORMAT(kBoth);
SK_BY_FORMAT(kShape);
SK_BY_FORMAT(kPosition);
SK_BY_FORMAT(kPositionBar);
SK_BY_FORMAT(kPositionHV);
SK_BY_FORMAT(kRangeR);
SK_BY_FORMAT(kRangeRA);
SK_BY_FORMAT(kMultiMirror);
SK_BY_FORMAT(kKaleidoscope);
SK_BY_FORMAT(kCharacterTrail);
SK_BY_FORMAT(kPanorama);
SK_BY_FORMAT(kTwist);
SK_BY_FORMAT(kPartitionBar);
// The side tables go by raster, not format, because their limits also depend on the aspect ratio:
// in kCompress the HD Left limit is -16 for 16:9 but -12 for 4:3.
SK_BY_RASTER(kSideHCrop);
SK_BY_RASTER(kSideVCrop);
SK_BY_RASTER(kSideHCompress);
SK_BY_RASTER(kSideVCompress);

// Codes 21, 24 and 25 treat these two modes alike and show the R knobs only. Code 22 does not use
// this test, as "Radial" gets both R and A there.
bool RadialOrShape(const char* value) { return Is(value, "Radial") || Is(value, "Shape"); }

}  // namespace

// Follows the same contract as LightFamily: true with *out set for a code of this family, false
// with *out unchanged for the rest, including 42 and 55. dme_raster must be a valid raster index,
// as the side tables use it directly.
bool NonLinearFamily(const KnobContext& c, SpecialKnobChoice* out) {
  const int32_t r = c.dme_raster;
  // 0 stands for HD, as the choice in code 23 shows. Both indexes are prepared up front, and each
  // case must use the one its table was built for.
  const int32_t f = FormatIndex(r);
  // Only codes 10 to 13 read this. Whatever else item 1 holds, they fall back to their H-only
  // table.
  const bool hv = Is(c.item[1], "H&V");
  switch (c.code) {
    case 8: *out = Use(c, kWaveHVByFormat[f]); return true;
    case 14: *out = Use(c, kMosaicGlassByFormat[f]); return true;
    case 9: *out = Use(c, kWaveSizeByFormat[f]); return true;
    case 16: *out = Use(c, kFlagByFormat[f]); return true;
    case 50: *out = Use(c, kBorderWaveByFormat[f]); return true;
    case 10: *out = Use(c, hv ? kFormHV : kFormH); return true;
    case 11: *out = Use(c, hv ? kRandomHV : kRandomH); return true;
    // Picks by direction first and by format second. With "H&V" in SD this gives four knobs with
    // offsets from -8 to 8; any other item 1 gives just the H pair.
    case 12: *out = Use(c, hv ? kRangeHVByFormat[f] : kRangeHByFormat[f]); return true;
    case 13: *out = Use(c, hv ? kEnvelopeHV : kEnvelopeH); return true;
    // Shares the tables of code 12 but shows both directions regardless of item 1.
    case 15: *out = Use(c, kRangeHVByFormat[f]); return true;
    case 17: *out = Use(c, kRangeByFormat[f]); return true;
    case 18: *out = Use(c, kRadialByFormat[f]); return true;
    case 19: *out = Use(c, kBothByFormat[f]); return true;
    case 20: *out = Use(c, kShapeByFormat[f]); return true;
    // "Both" is tested by name here, so a value that is none of "Both", "Radial" and "Shape" gets
    // Form A only. Codes 24 and 25 do it the other way round: they name "Angular" and give the
    // remaining values both R and A.
    case 21:
      if (Is(c.item[1], "Both")) *out = Use(c, kFormRA);
      else *out = Use(c, RadialOrShape(c.item[1]) ? kFormR : kFormA);
      return true;
    // Only "Shape" loses the A knobs; "Radial" and all other values get kRandomRA.
    case 22: *out = Use(c, Is(c.item[1], "Shape") ? kRandomR : kRandomRA); return true;
    // Uses f directly to choose between the hand-written HD and SD tables, which have no ByFormat
    // array. "Shape" in SD gives H from -5 to 5 and V from -3 to 3.
    case 23:
      if (Is(c.item[1], "Shape")) *out = Use(c, f == 0 ? kPositionShapeHd : kPositionShapeSd);
      else *out = Use(c, f == 0 ? kPositionHd : kPositionSd);
      return true;
    // "Angular" needs no format index because kRangeA is the same in HD and SD. The last branch
    // takes every remaining value, not just "Both".
    case 24:
      if (RadialOrShape(c.item[1])) *out = Use(c, kRangeRByFormat[f]);
      else if (Is(c.item[1], "Angular")) *out = Use(c, kRangeA);
      else *out = Use(c, kRangeRAByFormat[f]);
      return true;
    case 25:
      if (RadialOrShape(c.item[1])) *out = Use(c, kEnvelopeR);
      else if (Is(c.item[1], "Angular")) *out = Use(c, kEnvelopeA);
      else *out = Use(c, kEnvelopeRA);
      return true;
    case 26: *out = Use(c, kMultiMirrorByFormat[f]); return true;
    case 27: *out = Use(c, kKaleidoscopeByFormat[f]); return true;
    case 28: case 30: case 32: case 33: case 44: case 45: case 46: case 47: case 49: case 52:
      *out = Use(c, kPositionByFormat[f]);
      return true;
    // A Bar gets H alone with the narrower range; other values get H and V from kPositionHV, not
    // from the kPosition table of the neighboring codes.
    case 29:
      *out = Use(c, Is(c.item[1], "Bar") ? kPositionBarByFormat[f] : kPositionHVByFormat[f]);
      return true;
    case 31: *out = Use(c, kCharacterTrailByFormat[f]); return true;
    // Codes 34 and 38 share one table, and the other side codes pair up the same way, each with
    // the code four higher. A change to a table therefore shows up under both codes.
    case 34: case 38: *out = Use(c, kSideHCropByRaster[r]); return true;
    case 35: case 39: *out = Use(c, kSideHCompressByRaster[r]); return true;
    case 36: case 40: *out = Use(c, kSideVCropByRaster[r]); return true;
    case 37: case 41: *out = Use(c, kSideVCompressByRaster[r]); return true;
    // Item 1 holds the direction. "H&V" gives index 2 and so an Angle from -0.25 to 0, while an
    // unknown text gives index 3 with -8 to 8.
    case 43: *out = Use(c, kPageTurnByDirection[TurnDirection(c.item[1])]); return true;
    case 53: *out = Use(c, kRollByDirection[TurnDirection(c.item[1])]); return true;
    case 48: *out = Use(c, kPanoramaByFormat[f]); return true;
    case 51: *out = Use(c, kTwistByFormat[f]); return true;
    // The Bar table depends on the format through its Offset; kPartition has fixed limits and is
    // used as it is.
    case 54: *out = Use(c, Is(c.item[1], "Bar") ? kPartitionBarByFormat[f] : kPartition); return true;
    default: return false;
  }
}

}  // namespace sk
