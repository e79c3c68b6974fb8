// The CCR1/CCR2 pages: the tab row, the knob tables, the button tables of every page, then the
// family's code (the Unity keys and their re-reads, the inhibits by model, 3D mode and the unit's
// CCR configuration) and each page's code pair.
#include "pages/video/ccr.h"

#include <cstdint>
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "pages/operation/me_family.h"

// The targets are CCR1's; the tab row moves them to CCR2's on the CCR2 pages. The YUV Clip tab's
// indicators follow the model (the tab row's own rule).
const TabRecord CcrTabs[] = {
    {1, "Input\nProcess", 0x24110000, {"~2@Input Process@Input Process@Input Process#true"}},
    {2, "Primary\nCCR", 0x24120000, {"~2@Primary CCR@Primary CCR@Primary CCR#true"}},
    {3, "Secondary\nCCR", 0x24130000, {"~2@Secondary CCR@2nd CCR@2nd CCR#true"}},
    {4, "RGB Clip", 0x24140000, {"~2@RGB Clip@RGB Clip@RGB Clip#true"}},
    {5, "Luminance\nProcess", 0x24150000, {"~2@Luminance Process@Lum Proc@Lum Proc#true"}},
    {6, "Spot\nCCR/Output", 0x24160000,
     {"~2@Spot CCR/Output@Spot CCR@Spot CCR#true", "~2@Spot CCR/Output@Out Proc@Out Proc#true"}},
    {7, "YUV Clip", 0x24170000, {"~2@YUV Clip@YUV Clip@YUV Clip#true"}},
    {0, nullptr, 0, {}},
};

// ---- Knob tables ("~" is the page's title path) ------------------------------------------------------

namespace {

// Flag given as the last argument of MeKnob for the knobs that take whole numbers: Pattern, H
// Multi, V Multi and Invert Type.
constexpr uint32_t kInt = ME_KNOB_INT;

// The last parts of these items are the names in kGains, which Ccr_ReadGroup uses to re-read them
// after a Unity. With a title path of CCR@CCR1@Input Process the first knob's item is
// CCR@CCR1@Input Process@Input Process@Input Process@V Gain, the same path that ReadLines builds.
// A renamed item has to change in both places.
constexpr KnobRecord kInputProcessKnobs[] = {
    MeKnob(1, "Video Gain", -200, 200, "~@Input Process@Input Process@V Gain"),
    MeKnob(2, "Y Gain", -200, 200, "~@Input Process@Input Process@Y Gain"),
    MeKnob(3, "C Gain", -200, 200, "~@Input Process@Input Process@C Gain"),
    MeKnob(4, "Hue Delay", -180, 180, "~@Input Process@Input Process@Hue"),
    MeKnob(5, "Black Level", -116.9, 116.9, "~@Input Process@Input Process@Black"),
    ME_KNOBS_END};

// The head must be a string literal ending in "@", because the compiler joins it to the channel
// name: "~@Primary CCR Adjust@Black@" and "Red" become "~@Primary CCR Adjust@Black@Red". The knobs
// run Red, Green, Blue, All, while the re-read list kAllFirst starts with All.
#define CCR_RGBA_KNOBS(name, minimum, maximum, head)                                                         \
  constexpr KnobRecord name[] = {MeKnob(1, "Red", minimum, maximum, head "Red"),                           \
                                 MeKnob(2, "Green", minimum, maximum, head "Green"),                       \
                                 MeKnob(3, "Blue", minimum, maximum, head "Blue"),                         \
                                 MeKnob(4, "All", minimum, maximum, head "All"), ME_KNOBS_END}
// The four Primary CCR Adjust sets use the names in kPrimaryControls. Crossed with the four
// channels they make the 16 lines of the Primary CCR Adjust re-read.
CCR_RGBA_KNOBS(kBlackKnobs, -100, 100, "~@Primary CCR Adjust@Black@");
CCR_RGBA_KNOBS(kWhiteKnobs, 0, 200, "~@Primary CCR Adjust@White@");
CCR_RGBA_KNOBS(kGammaKnobs, -100, 100, "~@Primary CCR Adjust@Gamma@");
CCR_RGBA_KNOBS(kKneeKnobs, 20, 75, "~@Primary CCR Adjust@Knee@");
// The Dark and White clip ranges are offset by 0.01: Dark runs from -50 to 149.99 and White from
// -49.99 to 150, so one range cannot stand in for the other.
CCR_RGBA_KNOBS(kDarkKnobs, -50, 149.99, "~@RGB Clip Adjust@Dark@");
CCR_RGBA_KNOBS(kWhiteClipKnobs, -49.99, 150, "~@RGB Clip Adjust@White@");
#undef CCR_RGBA_KNOBS

// The colour is a literal spliced into the middle of the path, so "Blue" gives "~@2nd CCR
// Adj@Blue@Lum". It must be spelt as in kSecondaryColours, or the re-read after a Unity asks for a
// different item.
#define CCR_COLOUR_KNOBS(name, colour)                                                          \
  constexpr KnobRecord name[] = {MeKnob(1, "Luminance", -100, 100, "~@2nd CCR Adj@" colour "@Lum"), \
                                 MeKnob(2, "Saturation", 0, 200, "~@2nd CCR Adj@" colour "@Sat"),   \
                                 MeKnob(3, "Hue Delay", -180, 180, "~@2nd CCR Adj@" colour "@Hue"), \
                                 ME_KNOBS_END}
CCR_COLOUR_KNOBS(kBlueKnobs, "Blue");
CCR_COLOUR_KNOBS(kCyanKnobs, "Cyan");
CCR_COLOUR_KNOBS(kGreenKnobs, "Green");
CCR_COLOUR_KNOBS(kYellowKnobs, "Yellow");
CCR_COLOUR_KNOBS(kRedKnobs, "Red");
CCR_COLOUR_KNOBS(kMagentaKnobs, "Magenta");
#undef CCR_COLOUR_KNOBS

// Knobs for a mask whose Mask Source is Box, attached to the Box button of the mask adjust pages.
// The five side names are repeated in kBoxSides for the re-read.
constexpr KnobRecord kBoxKnobs[] = {
    MeKnob(1, "Top", -100, 100, "~@Mask Source@Box@Top"),
    MeKnob(2, "Left", -100, 100, "~@Mask Source@Box@Left"),
    MeKnob(3, "Right", -100, 100, "~@Mask Source@Box@Right"),
    MeKnob(4, "Bottom", -100, 100, "~@Mask Source@Box@Bottom"),
    MeKnob(5, "Soft", 0, 100, "~@Mask Source@Box@Soft"),
    ME_KNOBS_END};
// The first argument is the knob's number and need not run on: Pattern is number 5, and numbers 3
// and 4 stay free on this set.
constexpr KnobRecord kPatternKnobs[] = {
    MeKnob(1, "Size", 0, 100, "~@Mask Source@Pattern@Size"),
    MeKnob(2, "Soft", 0, 100, "~@Mask Source@Pattern@Soft"),
    MeKnob(5, "Pattern", 1, 24, "~@Mask Source@Pattern@Pattern", kInt),
    ME_KNOBS_END};
// One set serves both masks, because "~" already names the adjust page and with it the mask.
constexpr KnobRecord kPositionKnobs[] = {
    MeKnob(1, "Position H", -200, 200, "~@Position@Pos H"),
    MeKnob(2, "Position V", -200, 200, "~@Position@Pos V"),
    ME_KNOBS_END};
// Whole-number knobs that start at 1, so a multiplier of 0 cannot be dialled in from here.
constexpr KnobRecord kMultiKnobs[] = {
    MeKnob(1, "H Multi", 1, 63, "~@Multi@H Multi", kInt),
    MeKnob(2, "V Multi", 1, 63, "~@Multi@V Multi", kInt),
    MeKnob(3, "Invert Type", 1, 4, "~@Multi@Invert Type", kInt),
    ME_KNOBS_END};
constexpr KnobRecord kAspectKnobs[] = {MeKnob(1, "Aspect", -100, 100, "~@Aspect@Aspect"), ME_KNOBS_END};
constexpr KnobRecord kAngleKnobs[] = {MeKnob(1, "Angle", -100, 100, "~@Rotation@Angle@Angle"), ME_KNOBS_END};
constexpr KnobRecord kSpeedKnobs[] = {MeKnob(1, "Speed", -100, 100, "~@Rotation@Speed@Speed"), ME_KNOBS_END};
constexpr KnobRecord kMaskPatternKnobs[] = {
    MeKnob(1, "Size", 0, 100, "~@Size"), MeKnob(2, "Soft", 0, 100, "~@Soft"), ME_KNOBS_END};

// The four ranges step down from Over B (50 to 150) to Under D (-50 to 50) but overlap: Mid B
// reaches 120 and Dark Mid reaches 90. The table itself therefore puts no order on the four
// values.
constexpr KnobRecord kLevelKnobs[] = {
    MeKnob(1, "Over B\nLevel", 50, 150, "~@Bound@Level@Over B"),
    MeKnob(2, "Mid B\nLevel", 10, 120, "~@Bound@Level@Mid B"),
    MeKnob(3, "Dark Mid\nLevel", -20, 90, "~@Bound@Level@Dark Mid"),
    MeKnob(4, "Under D\nLevel", -50, 50, "~@Bound@Level@Under D"),
    ME_KNOBS_END};
// The outer two bounds soften up to 70 and the inner two up to 42.5; the four share a minimum of
// 15.
constexpr KnobRecord kSoftKnobs[] = {
    MeKnob(1, "Over B Soft", 15, 70, "~@Bound@Soft@Over B"),
    MeKnob(2, "Mid B Soft", 15, 42.5, "~@Bound@Soft@Mid B"),
    MeKnob(3, "Dark Mid\nSoft", 15, 42.5, "~@Bound@Soft@Dark Mid"),
    MeKnob(4, "Under D\nSoft", 15, 70, "~@Bound@Soft@Under D"),
    ME_KNOBS_END};
// Attached to the Y Modify mode button itself. The Level, Soft, Dark, Mid and Bright selectors are
// greyed in that mode, so these are the knobs that remain for it.
constexpr KnobRecord kYModifyKnobs[] = {
    MeKnob(1, "White", 0, 200, "~@Mode@Y Modify@White"),
    MeKnob(2, "Black", -100, 100, "~@Mode@Y Modify@Black"),
    MeKnob(3, "Y Lift", -100, 100, "~@Mode@Y Modify@Y Lift"),
    MeKnob(4, "Y Dark", -7.31, 109.59, "~@Mode@Y Modify@Y Dark"),
    ME_KNOBS_END};

// Output Process and Outer Out Proc have the same five gains and ranges as kInputProcessKnobs and
// differ in the head of their paths, which must end in "@".
#define CCR_PROCESS_KNOBS(name, head)                                              \
  constexpr KnobRecord name[] = {MeKnob(1, "Video Gain", -200, 200, head "V Gain"), \
                                 MeKnob(2, "Y Gain", -200, 200, head "Y Gain"),     \
                                 MeKnob(3, "C Gain", -200, 200, head "C Gain"),     \
                                 MeKnob(4, "Hue Delay", -180, 180, head "Hue"),     \
                                 MeKnob(5, "Black Level", -116.9, 116.9, head "Black"), ME_KNOBS_END}
CCR_PROCESS_KNOBS(kOutputProcessKnobs, "~@Out Proc@Out Proc@");
CCR_PROCESS_KNOBS(kOuterOutProcKnobs, "~@Outer Proc@Outer Proc@");
#undef CCR_PROCESS_KNOBS

// The Hue knobs run from 359.99 down to 0.
constexpr KnobRecord kSpotCcrKnobs[] = {
    MeKnob(1, "Luminance", -7.31, 109.59, "~@Spot CCR@Spot CCR@Lum"),
    MeKnob(2, "Saturation", 0, 100, "~@Spot CCR@Spot CCR@Sat"),
    MeKnob(3, "Hue", 359.99, 0, "~@Spot CCR@Spot CCR@Hue"),
    ME_KNOBS_END};
// Size starts at 1 rather than 0, unlike the other Size knobs in this file.
constexpr KnobRecord kSampleMarkKnobs[] = {
    MeKnob(1, "Positoin H", -100, 100, "~@Auto@Sample Mark@Pos H"),
    MeKnob(2, "Positoin V", -100, 100, "~@Auto@Sample Mark@Pos V"),
    MeKnob(3, "Size", 1, 100, "~@Auto@Sample Mark@Size"),
    ME_KNOBS_END};
// Hue is given with its larger end first here too, so code that handles these records must not
// assume that the minimum is below the maximum.
constexpr KnobRecord kKeyAdjustKnobs[] = {
    MeKnob(1, "Luminance", -7.31, 109.59, "~@Key Adjust@Lum"),
    MeKnob(2, "Saturation", 0, 100, "~@Key Adjust@Sat"),
    MeKnob(3, "Hue", 359.99, 0, "~@Key Adjust@Hue"),
    MeKnob(4, "Gain", -100, 100, "~@Key Adjust@Gain"),
    ME_KNOBS_END};
constexpr KnobRecord kWindowKnobs[] = {
    MeKnob(1, "Luminance", 0, 100, "~@Window@Lum"), MeKnob(2, "Saturation", 0, 100, "~@Window@Sat"),
    ME_KNOBS_END};
// The two YUV clip sets have different scales: luminance runs from -6.85 to 109.13 and chroma is
// symmetrical at 113.39 either side of zero. Their six items are the ones listed in kYuvClip.
constexpr KnobRecord kLuminanceClipKnobs[] = {
    MeKnob(1, "White Clip", -6.85, 109.13, "~@YUV Clip Adjust@Luminance@White"),
    MeKnob(2, "Dark Clip", -6.85, 109.13, "~@YUV Clip Adjust@Luminance@Dark"),
    ME_KNOBS_END};
constexpr KnobRecord kChromaClipKnobs[] = {
    MeKnob(1, "U Posi Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Posi"),
    MeKnob(2, "U Nega Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@U Nega"),
    MeKnob(3, "V Posi Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Posi"),
    MeKnob(4, "V Nega Clip", -113.39, 113.39, "~@YUV Clip Adjust@Chroma@V Nega"),
    ME_KNOBS_END};

// The knob sets chosen at selection from the mask's Mask Source (item 3) and the Mode (item 4).
constexpr int32_t kMask1Code = 60, kMask2Code = 61;
// Codes for the Dark, Mid and Bright selectors of the Luminance Process page. They are passed
// through KnobCode instead of a fixed table, since the knobs that fit depend on the Mode in force
// when the button is selected.
constexpr int32_t kDarkAdjustCode = 62, kMidAdjustCode = 63, kBrightAdjustCode = 64;

}  // namespace

// The items here are relative to the title path of the page that uses the record, so the same
// record can serve either mask: "~@Pattern" for the choice, "~@Size" and "~@Soft" for the knobs.
const MePatternRecord CcrMaskPatternSelector = {0, "~@Pattern", kMaskPatternKnobs, "Mask Ptn\nSelect"};

// ---- Button tables ("~@" is the page's title path; a button is greyed while a condition matches) ---

#define CCR_OFF "~@CCR@CCR#false"
// Short form for a button that brings the same knob table whatever the state of the page; KnobCode
// is used where the table has to be chosen.
#define CCR_T(k) KnobTable(k)
// The item fills slot 0 of the button's list and the conditions follow it. The macro expects
// something after the item, so a toggle without a condition passes nullptr.
#define CCR_TOGGLE(id, label, caption, item, ...) \
  MeButton(id, id, BT_TOGGLE, label, caption, {{item, __VA_ARGS__}})
// A Unity key has no greying condition, so it stays usable while the corrector or its section is
// off. Its LOCAL path is what reaches OnButton, where it is compared without the "#*" ending.
#define CCR_UNITY(id, caption, item) MeButton(id, id, BT_MOMENTARY, "Unity", caption, {{item}})
// Buttons 17 and 18, the start of row 1 on the corrector pages. The CCR toggle has no condition,
// because greying it with CCR_OFF would leave no way to switch the corrector back on. The prefix
// has to give a path found in kCcrUnityKeys: "Lum Proc" gives LOCAL@Lum Proc@CCR@Unity. A prefix
// missing from that list makes a Unity key that does nothing.
#define CCR_CCR_GROUP(prefix)                          \
  CCR_TOGGLE(17, "CCR", "CCR", "~@CCR@CCR#*", nullptr), \
      CCR_UNITY(18, "CCR", "LOCAL@" prefix "@CCR@Unity#*")

// Holds nothing but the end marker, so it is a valid table that creates no buttons.
const ButtonRecord CcrNoButtons[] = {ME_BUTTONS_END};

// Button 19 both switches the section and brings its knobs, so this page needs no row of
// selectors. The ids follow the panel's rows: row 1 starts at 17, row 2 at 33 and row 3 at 49,
// which is the numbering the Inhibit ranges further down rely on.
const ButtonRecord CcrInputProcessButtons[] = {
    CCR_CCR_GROUP("Input Process"),
    MeButton(19, 19, BT_TOGGLE, "Input\nProcess", "Input Process",
             {{"~@Input Process@Input Process#*", CCR_OFF}}, CCR_T(kInputProcessKnobs)),
    CCR_UNITY(20, "Input Process", "LOCAL@Input Process@Input Process@Unity#*"),
    ME_BUTTONS_END,
};

// Row 3 of the pages with a mask row: the mask selectors read their Mask Source as item 3 (the
// knob codes 60 and 61 choose by it), so the two section conditions always come first.
#define CCR_MASK_ROW(caption, select, section_off, null_item)                                                 \
  MeButton(49, 49, BT_SELECT_CLEAR, "Mask 1", caption,                                                        \
           {{select "#Mask 1", CCR_OFF, section_off, "~@Mask 1 Adjust@Mask Source#"}}, KnobCode(kMask1Code)), \
      MeButton(50, 50, BT_SELECT_CLEAR, "Mask 2", caption,                                                    \
               {{select "#Mask 2", CCR_OFF, section_off, "~@Mask 2 Adjust@Mask Source#"}}, KnobCode(kMask2Code)), \
      MeButton(51, 51, BT_TOGGLE, "Mask\nInvert", nullptr, {{"~@Mask Invert#*", CCR_OFF, section_off, null_item}}), \
      MeButton(52, 52, BT_JUMP, "Mask 1\nAdjust", nullptr, {{"#+24120001", CCR_OFF, section_off, null_item}}),      \
      MeButton(53, 53, BT_JUMP, "Mask 2\nAdjust", nullptr, {{"#+24120003", CCR_OFF, section_off, null_item}})
// The same row on model types 512 and 1024: a Mask switch first.
#define CCR_MASK_ROW_BIG(caption, select, section_off, invert_label, invert_item)                               \
  MeButton(49, 49, BT_TOGGLE, "Mask", nullptr, {{"~@Mask#*", CCR_OFF, section_off}}),                           \
      MeButton(50, 50, BT_SELECT_CLEAR, "Mask 1", caption,                                                      \
               {{select "#Mask 1", CCR_OFF, section_off, "~@Mask 1 Adjust@Mask Source#", "~@Mask#false"}},      \
               KnobCode(kMask1Code)),                                                                           \
      MeButton(51, 51, BT_SELECT_CLEAR, "Mask 2", caption,                                                      \
               {{select "#Mask 2", CCR_OFF, section_off, "~@Mask 2 Adjust@Mask Source#", "~@Mask#false"}},      \
               KnobCode(kMask2Code)),                                                                           \
      MeButton(52, 52, BT_TOGGLE, invert_label, nullptr, {{invert_item, CCR_OFF, section_off, "~@Mask#false"}}), \
      MeButton(53, 53, BT_JUMP, "Mask 1\nAdjust", nullptr, {{"#+24120001", CCR_OFF, section_off, "~@Mask#false"}}), \
      MeButton(54, 54, BT_JUMP, "Mask 2\nAdjust", nullptr, {{"#+24120003", CCR_OFF, section_off, "~@Mask#false"}})

// Rows 1 and 2 are the same for both model tables; only the mask row differs. The adjust selectors
// have nullptr in slot 0 because they choose knobs and have no item of their own, but the slot
// must stay so that the conditions keep their places. The macro names kPrimaryOff before its
// definition, which works because it is expanded further down.
#define CCR_PRIMARY_ROWS_1_2                                                                                   \
  CCR_CCR_GROUP("Primary CCR"),                                                                                \
      CCR_TOGGLE(19, "Primary\nCCR", "Primary CCR", "~@Primary CCR@Primary CCR#*", CCR_OFF),                   \
      CCR_UNITY(20, "Primary CCR", "LOCAL@Primary CCR@Primary CCR@Unity#*"),                                   \
      MeButton(33, 33, BT_SELECT_ONLY, "Black", "Primary CCR Adjust", {{nullptr, CCR_OFF, kPrimaryOff}},       \
               CCR_T(kBlackKnobs)),                                                                            \
      MeButton(34, 34, BT_SELECT_ONLY, "White", "Primary CCR Adjust", {{nullptr, CCR_OFF, kPrimaryOff}},       \
               CCR_T(kWhiteKnobs)),                                                                            \
      MeButton(35, 35, BT_SELECT_ONLY, "Gamma", "Primary CCR Adjust", {{nullptr, CCR_OFF, kPrimaryOff}},       \
               CCR_T(kGammaKnobs)),                                                                            \
      MeButton(36, 36, BT_SELECT_ONLY, "Knee", "Primary CCR Adjust", {{nullptr, CCR_OFF, kPrimaryOff}},        \
               CCR_T(kKneeKnobs))

namespace {
// Greying conditions, one per section: a button that lists one is greyed while that section's own
// switch reads "false". The switch itself must not list its own condition, or it could not be
// turned on again.
constexpr const char* kPrimaryOff = "~@Primary CCR@Primary CCR#false";
constexpr const char* kSecondaryOff = "~@2nd CCR@2nd CCR#false";
constexpr const char* kLumProcOff = "~@Lum Proc@Lum Proc#false";
constexpr const char* kSpotOff = "~@Spot CCR@Spot CCR#false";
constexpr const char* kRgbClipOff = "~@RGB Clip@RGB Clip#false";
constexpr const char* kYuvClipOff = "~@YUV Clip@YUV Clip#false";
}  // namespace

// Without a Mask switch, Mask Invert and the two jumps to the adjust pages are greyed while
// Primary Mask reads "null". The mask selectors do not have this condition, so a mask can still be
// picked from that state.
const ButtonRecord CcrPrimaryCcrButtons[] = {
    CCR_PRIMARY_ROWS_1_2,
    CCR_MASK_ROW("Primary Mask", "~@Primary Mask", kPrimaryOff, "~@Primary Mask#null"),
    ME_BUTTONS_END,
};
// Used when Ccr_ClipModel() holds. The Mask switch takes id 49 and moves the rest of the row up by
// one, so the row ends at 54 instead of 53; code that works on the row by id has to allow for both
// lengths.
const ButtonRecord CcrPrimaryCcrButtonsBig[] = {
    CCR_PRIMARY_ROWS_1_2,
    CCR_MASK_ROW_BIG("Primary/Secondary Mask", "~@Primary Mask", kPrimaryOff, "Pri/Sec\nMask Invrt", "~@Mask Invert#*"),
    ME_BUTTONS_END,
};
#undef CCR_PRIMARY_ROWS_1_2

// Everything but the Box and Pattern choice is greyed while Mask Source is Box, so with a box mask
// the box knobs are the controls in use. These pages have no CCR toggle and no CCR_OFF condition,
// and their buttons stay live while the corrector is off.
#define CCR_MASK_ADJUST(ptn_select)                                                                             \
  MeButton(19, 19, BT_SELECT, "Box", "Mask Source", {{"~@Mask Source#Box"}}, CCR_T(kBoxKnobs)),                 \
      MeButton(20, 20, BT_SELECT, "Pattern", "Mask Source", {{"~@Mask Source#Pattern"}}, CCR_T(kPatternKnobs)), \
      MeButton(22, 22, BT_JUMP, "Mask Ptn\nSelect", nullptr, {{ptn_select, "~@Mask Source#Box"}}),              \
      MeButton(33, 33, BT_TOGGLE, "Position", nullptr, {{"~@Position#*", "~@Mask Source#Box"}},                 \
               CCR_T(kPositionKnobs)),                                                                          \
      MeButton(34, 34, BT_TOGGLE, "Multi", nullptr, {{"~@Multi#*", "~@Mask Source#Box"}}, CCR_T(kMultiKnobs)),  \
      MeButton(35, 35, BT_TOGGLE, "Aspect", nullptr, {{"~@Aspect#*", "~@Mask Source#Box"}}, CCR_T(kAspectKnobs)), \
      MeButton(36, 36, BT_SELECT_CLEAR, "Angle", "Rotation", {{"~@Rotation#Angle", "~@Mask Source#Box"}},       \
               CCR_T(kAngleKnobs)),                                                                             \
      MeButton(37, 37, BT_SELECT_CLEAR, "Speed", "Rotation", {{"~@Rotation#Speed", "~@Mask Source#Box"}},       \
               CCR_T(kSpeedKnobs)),                                                                             \
      ME_BUTTONS_END
// The two adjust tables differ only in where Mask Ptn Select jumps: 24120002 for mask 1 and
// 24120004 for mask 2. The adjust pages themselves are 24120001 and 24120003, as the mask rows
// show.
const ButtonRecord CcrMask1AdjustButtons[] = {CCR_MASK_ADJUST("#+24120002")};
const ButtonRecord CcrMask2AdjustButtons[] = {CCR_MASK_ADJUST("#+24120004")};
#undef CCR_MASK_ADJUST

// A colour selector is greyed by the corrector's switch or by the section's switch, whichever is
// off.
#define CCR_SECONDARY_COLOUR(id, label, knobs) \
  MeButton(id, id, BT_SELECT_ONLY, label, "Secondary CCR Adjust", {{nullptr, CCR_OFF, kSecondaryOff}}, CCR_T(knobs))
// The items say "2nd CCR" where the labels say "Secondary CCR". The paths, the Unity keys and the
// re-read groups depend on the item spelling, so the labels can change without them but not the
// other way round.
#define CCR_SECONDARY_ROWS_1_2                                                              \
  CCR_CCR_GROUP("2nd CCR"),                                                                 \
      CCR_TOGGLE(19, "Secondary\nCCR", "Secondary CCR", "~@2nd CCR@2nd CCR#*", CCR_OFF),    \
      CCR_UNITY(20, "Secondary CCR", "LOCAL@2nd CCR@2nd CCR@Unity#*"),                      \
      CCR_SECONDARY_COLOUR(33, "Blue", kBlueKnobs), CCR_SECONDARY_COLOUR(34, "Cyan", kCyanKnobs), \
      CCR_SECONDARY_COLOUR(35, "Green", kGreenKnobs), CCR_SECONDARY_COLOUR(36, "Yellow", kYellowKnobs), \
      CCR_SECONDARY_COLOUR(37, "Red", kRedKnobs), CCR_SECONDARY_COLOUR(38, "Magenta", kMagentaKnobs)

// The selectors work on this page's own "2nd Mask" item, and the null condition must name the same
// item.
const ButtonRecord CcrSecondaryCcrButtons[] = {
    CCR_SECONDARY_ROWS_1_2,
    CCR_MASK_ROW("Secondary Mask", "~@2nd Mask", kSecondaryOff, "~@2nd Mask#null"),
    ME_BUTTONS_END,
};
// The caption matches the big Primary CCR table, but the items do not: this page uses
// "Primary/Secondary Mask" and "Pri/Sec Mask Invert", the other "Primary Mask" and "Mask Invert".
// The two rows cannot share one definition.
const ButtonRecord CcrSecondaryCcrButtonsBig[] = {
    CCR_SECONDARY_ROWS_1_2,
    CCR_MASK_ROW_BIG("Primary/Secondary Mask", "~@Primary/Secondary Mask", kSecondaryOff, "Pri/Sec\nMask Invrt",
                     "~@Pri/Sec Mask Invert#*"),
    ME_BUTTONS_END,
};
#undef CCR_SECONDARY_ROWS_1_2
#undef CCR_SECONDARY_COLOUR

// This page has no mask row, which is why its 3D inhibit covers just 17 to 20 and 33 to 34.
const ButtonRecord CcrRgbClipButtons[] = {
    CCR_CCR_GROUP("RGB Clip"),
    CCR_TOGGLE(19, "RGB\nClip", "RGB Clip", "~@RGB Clip@RGB Clip#*", CCR_OFF),
    CCR_UNITY(20, "RGB Clip", "LOCAL@RGB Clip@RGB Clip@Unity#*"),
    MeButton(33, 33, BT_SELECT_ONLY, "Dark", "RGB Clip Adjust", {{nullptr, CCR_OFF, kRgbClipOff}}, CCR_T(kDarkKnobs)),
    MeButton(34, 34, BT_SELECT_ONLY, "White", "RGB Clip Adjust", {{nullptr, CCR_OFF, kRgbClipOff}},
             CCR_T(kWhiteClipKnobs)),
    ME_BUTTONS_END,
};

// The Luminance Process Adjust selectors read the Mode as item 4 (knob codes 62-64).
#define CCR_LUM_ADJUST(id, label, code)                                                                           \
  MeButton(id, id, BT_SELECT_ONLY, label, "Luminance Process Adjust",                                             \
           {{nullptr, CCR_OFF, kLumProcOff, "~@Mode#Y Modify", "~@Mode#"}}, KnobCode(code))
// One table serves every model here; on the clip models the page's init hides the mask row instead
// of choosing another table. Level, Soft, Dark, Mid and Bright are greyed in Y Modify mode, whose
// knobs come with button 35. In the last three the bare "~@Mode#" must stay in slot 4, counted
// from 0, because the knob codes read the mode there.
const ButtonRecord CcrLuminanceProcessButtons[] = {
    CCR_CCR_GROUP("Lum Proc"),
    CCR_TOGGLE(19, "Luminance\nProcess", "Luminance Process", "~@Lum Proc@Lum Proc#*", CCR_OFF),
    CCR_UNITY(20, "Luminance Process", "LOCAL@Lum Proc@Lum Proc@Unity#*"),
    MeButton(21, 21, BT_SELECT_ONLY, "Level", "Bound", {{nullptr, CCR_OFF, kLumProcOff, "~@Mode#Y Modify"}},
             CCR_T(kLevelKnobs)),
    MeButton(22, 22, BT_SELECT_ONLY, "Soft", "Bound", {{nullptr, CCR_OFF, kLumProcOff, "~@Mode#Y Modify"}},
             CCR_T(kSoftKnobs)),
    MeButton(33, 33, BT_SELECT, "Tint", "Mode", {{"~@Mode#Tint", CCR_OFF, kLumProcOff}}),
    MeButton(34, 34, BT_SELECT, "Color\nModify", "Mode", {{"~@Mode#Color Modify", CCR_OFF, kLumProcOff}}),
    MeButton(35, 35, BT_SELECT, "Y Modify", "Mode", {{"~@Mode#Y Modify", CCR_OFF, kLumProcOff}}, CCR_T(kYModifyKnobs)),
    CCR_LUM_ADJUST(36, "Dark", kDarkAdjustCode),
    CCR_LUM_ADJUST(37, "Mid", kMidAdjustCode),
    CCR_LUM_ADJUST(38, "Bright", kBrightAdjustCode),
    CCR_MASK_ROW("Luminance Mask", "~@Lum Mask", kLumProcOff, "~@Lum Mask#null"),
    ME_BUTTONS_END,
};
#undef CCR_LUM_ADJUST

// Two switches gate this page. Output Process (19) and Spot CCR (33) depend on the corrector
// alone, while the outer process, sample mark, key adjust, window and masks also need Spot CCR on.
// Auto Start needs one thing more, a Sample Mark that is not "false". The Unity keys use the short
// prefix "Spot", not the page's section name.
#define CCR_SPOT_ROWS_1_2                                                                                        \
  CCR_CCR_GROUP("Spot"),                                                                                         \
      MeButton(19, 19, BT_TOGGLE, "Output\nProcess", "Output Process", {{"~@Out Proc@Out Proc#*", CCR_OFF}},     \
               CCR_T(kOutputProcessKnobs)),                                                                      \
      CCR_UNITY(20, "Output Process", "LOCAL@Spot@Out Proc@Unity#*"),                                            \
      MeButton(21, 21, BT_TOGGLE, "Outer\nOut Proc", "Outer Out Proc",                                           \
               {{"~@Outer Proc@Outer Proc#*", CCR_OFF, kSpotOff}}, CCR_T(kOuterOutProcKnobs)),                   \
      CCR_UNITY(22, "Outer Out Proc", "LOCAL@Spot@Outer Proc@Unity#*"),                                          \
      MeButton(33, 33, BT_TOGGLE, "Spot CCR", "Spot CCR", {{"~@Spot CCR@Spot CCR#*", CCR_OFF}},                  \
               CCR_T(kSpotCcrKnobs)),                                                                            \
      CCR_UNITY(34, "Spot CCR", "LOCAL@Spot@Spot CCR@Unity#*"),                                                  \
      MeButton(35, 35, BT_TOGGLE, "Sample\nMark", "@Auto", {{"~@Auto@Sample Mark#*", CCR_OFF, kSpotOff}},         \
               CCR_T(kSampleMarkKnobs)),                                                                         \
      MeButton(36, 36, BT_TOGGLE_EXEC, "Auto Start", "@Auto",                                                    \
               {{"~@Auto@Auto Start#*", CCR_OFF, kSpotOff, "~@Auto@Sample Mark#false"}}),                        \
      MeButton(37, 37, BT_SELECT_ONLY, "Key\nAdjust", nullptr, {{nullptr, CCR_OFF, kSpotOff}},                    \
               CCR_T(kKeyAdjustKnobs)),                                                                          \
      MeButton(38, 38, BT_TOGGLE, "Window", nullptr, {{"~@Window#*", CCR_OFF, kSpotOff}}, CCR_T(kWindowKnobs))

// The mask row hangs on kSpotOff and not on Output Process, so switching button 19 off leaves the
// masks usable.
const ButtonRecord CcrSpotCcrOutputButtons[] = {
    CCR_SPOT_ROWS_1_2,
    CCR_MASK_ROW("Spot CCR Mask", "~@Spot Mask", kSpotOff, "~@Spot Mask#null"),
    ME_BUTTONS_END,
};
// Same rows 1 and 2 with the longer mask row, whose buttons after the first are also greyed while
// Mask is "false".
const ButtonRecord CcrSpotCcrOutputButtonsBig[] = {
    CCR_SPOT_ROWS_1_2,
    CCR_MASK_ROW_BIG("Spot CCR Mask", "~@Spot Mask", kSpotOff, "Spot CCR\nMask Invrt", "~@Mask Invert#*"),
    ME_BUTTONS_END,
};
#undef CCR_SPOT_ROWS_1_2

// The clip page for models that keep YUV and RGB clipping on separate pages.
const ButtonRecord CcrYuvClipButtons[] = {
    CCR_CCR_GROUP("YUV Clip"),
    CCR_TOGGLE(19, "YUV\nClip", "YUV Clip", "~@YUV Clip@YUV Clip#*", CCR_OFF),
    CCR_UNITY(20, "YUV Clip", "LOCAL@YUV Clip@YUV Clip@Unity#*"),
    MeButton(33, 33, BT_SELECT_ONLY, "Luminance", "YUV Clip Adjust", {{nullptr, CCR_OFF, kYuvClipOff}},
             CCR_T(kLuminanceClipKnobs)),
    MeButton(34, 34, BT_SELECT_ONLY, "Chroma", "YUV Clip Adjust", {{nullptr, CCR_OFF, kYuvClipOff}},
             CCR_T(kChromaClipKnobs)),
    ME_BUTTONS_END,
};

// Both clip sections on one page. Row 1 holds two switch and Unity pairs, 19 to 20 and 21 to 22,
// and the selectors move to 35 to 38, so this page needs its own id ranges in 3D mode. Each
// selector is greyed by its own section's switch, so RGB Clip can be adjusted while YUV Clip is
// off.
const ButtonRecord CcrYuvRgbClipButtons[] = {
    CCR_CCR_GROUP("YUV Clip/RGB Clip"),
    CCR_TOGGLE(19, "YUV\nClip", "YUV Clip", "~@YUV Clip@YUV Clip#*", CCR_OFF),
    CCR_UNITY(20, "YUV Clip", "LOCAL@YUV Clip/RGB Clip@YUV Clip@Unity#*"),
    CCR_TOGGLE(21, "RGB\nClip", "RGB Clip", "~@RGB Clip@RGB Clip#*", CCR_OFF),
    CCR_UNITY(22, "RGB Clip", "LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity#*"),
    MeButton(35, 35, BT_SELECT_ONLY, "Luminance", "YUV Clip Adjust", {{nullptr, CCR_OFF, kYuvClipOff}},
             CCR_T(kLuminanceClipKnobs)),
    MeButton(36, 36, BT_SELECT_ONLY, "Chroma", "YUV Clip Adjust", {{nullptr, CCR_OFF, kYuvClipOff}},
             CCR_T(kChromaClipKnobs)),
    MeButton(37, 37, BT_SELECT_ONLY, "Dark", "RGB Clip Adjust", {{nullptr, CCR_OFF, kRgbClipOff}}, CCR_T(kDarkKnobs)),
    MeButton(38, 38, BT_SELECT_ONLY, "White", "RGB Clip Adjust", {{nullptr, CCR_OFF, kRgbClipOff}},
             CCR_T(kWhiteClipKnobs)),
    ME_BUTTONS_END,
};

#undef CCR_MASK_ROW
#undef CCR_MASK_ROW_BIG
#undef CCR_CCR_GROUP
#undef CCR_UNITY
#undef CCR_TOGGLE
#undef CCR_T
#undef CCR_OFF

// ---- Re-read groups ------------------------------------------------------------------------------------

namespace {

using Names = const char* const*;

// "read CCR@<ccr>@<head><tail>" for each tail.
int32_t ReadLines(const char* ccr, const char* head, Names tails, int32_t count) {
  // The head must already end in "@", because nothing is put between it and the tail: "Input
  // Process@Input Process@Input Process@" and "Hue" give "read CCR@CCR1@Input Process@Input
  // Process@Input Process@Hue".
  for (int32_t i = 0; i < count; ++i) Net_SendCommandF("read CCR@%s@%s%s", ccr, head, tails[i]);
  // The result is the number of lines handed to Net_SendCommandF, not the number of answers; a
  // failed send is not noticed here.
  return count;
}
// The same for each middle part, "<head><middle>@<tail>".
int32_t ReadCross(const char* ccr, const char* head, Names middles, int32_t middle_count, Names tails,
                  int32_t tail_count) {
  // The middle parts form the outer loop, so one control is finished before the next begins: Black
  // All, Red, Green, Blue, then White All and so on.
  for (int32_t m = 0; m < middle_count; ++m)
    for (int32_t t = 0; t < tail_count; ++t) Net_SendCommandF("read CCR@%s@%s%s@%s", ccr, head, middles[m], tails[t]);
  return middle_count * tail_count;
}
// Takes the length from the array's type at compile time, so a name added to a list is read
// without changing a count. It does not accept a plain pointer, which would have lost the length.
template <size_t N>
constexpr int32_t Count(const char* const (&)[N]) {
  return static_cast<int32_t>(N);
}

// Shared by Input Process, Output Process and Outer Output Process. A name added here is asked for
// in all three groups.
constexpr const char* kGains[] = {"V Gain", "Y Gain", "C Gain", "Hue", "Black"};
constexpr const char* kBoxSides[] = {"Top", "Left", "Right", "Bottom", "Soft"};
constexpr const char* kPatternParts[] = {"Size", "Soft"};
// Tails with several parts, since these controls lie at different depths below the Mask Adjust
// heading.
constexpr const char* kMaskAdjustParts[] = {"Position@Pos H", "Position@Pos V", "Multi@H Multi", "Multi@V Multi",
                                            "Aspect@Aspect", "Rotation@Angle@Angle", "Rotation@Speed@Speed"};
constexpr const char* kPrimaryControls[] = {"Black", "White", "Gamma", "Knee"};
// All comes before the single channels, unlike the knob order. Both the Primary CCR and RGB Clip
// re-reads use it.
constexpr const char* kAllFirst[] = {"All", "Red", "Green", "Blue"};
constexpr const char* kSecondaryColours[] = {"Blue", "Cyan", "Green", "Yellow", "Red", "Magenta"};
constexpr const char* kLumSatHue[] = {"Lum", "Sat", "Hue"};
// The RGB clip's two ends, Dark first. ReadRgbClip crosses them with kAllFirst, which makes eight
// lines.
constexpr const char* kClipControls[] = {"Dark", "White"};
constexpr const char* kBounds[] = {"Over B", "Mid B", "Dark Mid", "Under D"};
constexpr const char* kYModify[] = {"White", "Black", "Y Lift", "Y Dark"};
// Crossed with the six names of kLumAdjust this gives 18 lines. They are read whatever the Mode
// is, so the values for the modes not in use are refreshed too.
constexpr const char* kLumLevels[] = {"Dark", "Mid", "Bright"};
constexpr const char* kLumAdjust[] = {"Tint Lum", "Sat", "Hue", "Col Lum", "C Gain", "Hue Delay"};
constexpr const char* kSampleMark[] = {"Pos H", "Pos V", "Size"};
constexpr const char* kKeyAdjust[] = {"Lum", "Sat", "Hue", "Gain"};
constexpr const char* kYuvClip[] = {"Luminance@White", "Luminance@Dark", "Chroma@U Posi",
                                    "Chroma@U Nega",   "Chroma@V Posi",  "Chroma@V Nega"};

// Both macros take the corrector name from a variable called ccr, which must exist where they are
// used. The lists must be real arrays, because Count works out their lengths.
#define CCR_READ(head, tails) ReadLines(ccr, head, tails, Count(tails))
#define CCR_CROSS(head, middles, tails) ReadCross(ccr, head, middles, Count(middles), tails, Count(tails))

// Sends 28 lines: five box sides and two pattern parts for each of the two masks, then seven
// adjust values for each.
int32_t ReadPrimaryMask(const char* ccr) {
  int32_t n = 0;
  n += CCR_READ("Primary CCR@Primary Mask@Mask 1@Box@", kBoxSides);
  n += CCR_READ("Primary CCR@Primary Mask@Mask 1@Pattern@", kPatternParts);
  n += CCR_READ("Primary CCR@Primary Mask@Mask 2@Box@", kBoxSides);
  n += CCR_READ("Primary CCR@Primary Mask@Mask 2@Pattern@", kPatternParts);
  n += CCR_READ("Primary CCR@Mask 1 Adjust@", kMaskAdjustParts);
  n += CCR_READ("Primary CCR@Mask 2 Adjust@", kMaskAdjustParts);
  return n;
}

// Builds the head at run time because the same clip controls lie under "YUV Clip" on some models
// and "YUV Clip/RGB Clip" on others. A head too long for the buffer is cut off, not overrun.
int32_t ReadSection(const char* ccr, const char* section, const char* adjust, Names tails, int32_t count) {
  char head[NET_LINE_SIZE];
  std::snprintf(head, sizeof head, "%s@%s@", section, adjust);
  return ReadLines(ccr, head, tails, count);
}

// Sends 30 lines: four levels, four softs, four Y Modify values and the 18 of the cross.
int32_t ReadLuminanceProcess(const char* ccr) {
  int32_t n = 0;
  n += CCR_READ("Luminance Process@Bound@Level@", kBounds);
  n += CCR_READ("Luminance Process@Bound@Soft@", kBounds);
  n += CCR_READ("Luminance Process@Mode@Y Modify@", kYModify);
  n += CCR_CROSS("Luminance Process@Lum Proc Adj@", kLumLevels, kLumAdjust);
  return n;
}

// Sends 13 lines. The two output processes on the same page have groups of their own and are not
// read here.
int32_t ReadSpotCcr(const char* ccr) {
  int32_t n = 0;
  n += CCR_READ("Spot CCR/Output@Spot CCR@Spot CCR@", kLumSatHue);
  n += CCR_READ("Spot CCR/Output@Auto@Sample Mark@", kSampleMark);
  n += CCR_READ("Spot CCR/Output@Key Adjust@", kKeyAdjust);
  n += CCR_READ("Spot CCR/Output@Window@", kLumSatHue);
  return n;
}

// The clip pages' RGB clip controls in the order the group reads them: Dark All, Red, Green, Blue,
// then White.
int32_t ReadRgbClip(const char* ccr, const char* section) {
  // The macro below works with this run-time head as well, since head is passed on as an ordinary
  // string.
  char head[NET_LINE_SIZE];
  std::snprintf(head, sizeof head, "%s@RGB Clip Adjust@", section);
  return CCR_CROSS(head, kClipControls, kAllFirst);
}

}  // namespace

// Sends the read lines of one group and returns how many were sent, or -1 for a null corrector
// name or an unknown group. The section matters for the RGB Clip and YUV Clip groups alone; the
// others have their sections built in. For example, CCR_GROUP_SECONDARY_CCR sends 6 colours by 3
// values and returns 18.
int32_t Ccr_ReadGroup(int32_t group, const char* ccr, const char* section) {
  if (!ccr) return -1;
  // Keeps a null out of the "%s" formatting in the clip groups. A caller that wants one of those
  // groups still has to name its section, as the empty string gives a path with an empty part.
  if (!section) section = "";
  switch (group) {
    case CCR_GROUP_PRIMARY_MASK: return ReadPrimaryMask(ccr);
    case CCR_GROUP_INPUT_PROCESS: return CCR_READ("Input Process@Input Process@Input Process@", kGains);
    case CCR_GROUP_PRIMARY_CCR_ADJUST: return CCR_CROSS("Primary CCR@Primary CCR Adjust@", kPrimaryControls, kAllFirst);
    case CCR_GROUP_SECONDARY_CCR: return CCR_CROSS("Secondary CCR@2nd CCR Adj@", kSecondaryColours, kLumSatHue);
    case CCR_GROUP_RGB_CLIP: return ReadRgbClip(ccr, section);
    case CCR_GROUP_LUMINANCE_PROCESS: return ReadLuminanceProcess(ccr);
    case CCR_GROUP_OUTPUT_PROCESS: return CCR_READ("Spot CCR/Output@Out Proc@Out Proc@", kGains);
    case CCR_GROUP_OUTER_OUTPUT_PROCESS: return CCR_READ("Spot CCR/Output@Outer Proc@Outer Proc@", kGains);
    case CCR_GROUP_SPOT_CCR: return ReadSpotCcr(ccr);
    case CCR_GROUP_YUV_CLIP: return ReadSection(ccr, section, "YUV Clip Adjust", kYuvClip, Count(kYuvClip));
    default: return -1;
  }
}

#undef CCR_READ
#undef CCR_CROSS

// ---- The family's code -----------------------------------------------------------------------------------

int32_t CcrUnityPane = 0;

namespace {

// The model type treated as the large switcher depends on the build: 2048 in the four-M/E build
// and 1024 in the others. Ccr_ClipModel and CcrConfigExempt both use it, so they change together.
constexpr int32_t kBig = build::FourMe ? 2048 : 1024;
// Must match the path delivered with MSG_ITEM character for character. It is both the item that is
// read and the one CcrProc compares with, so the two cannot drift apart.
constexpr const char* kCcrConfigItem = "16@Engineering Setup@System@Install@Unit Config@CCR Config";
constexpr int32_t kAlertIcon = 1;
// The answer in the second argument of LMSG_PANEQUIT that lets the Unity go ahead; other values
// leave the corrector as it is.
constexpr intptr_t kPaneYes = 1;
constexpr size_t kUnityTextSize = 128;  // the question holds at most 127 characters
// The wait after resetting the whole corrector is longer than the one after resetting a single
// section.
constexpr uint32_t kUnityWaitMs = 500, kSectionWaitMs = 300;

// The CCR Unity keys of every page: any of them opens the confirmation.
constexpr const char* kCcrUnityKeys[] = {
    "LOCAL@Input Process@CCR@Unity", "LOCAL@Primary CCR@CCR@Unity", "LOCAL@2nd CCR@CCR@Unity",
    "LOCAL@RGB Clip@CCR@Unity",      "LOCAL@Lum Proc@CCR@Unity",    "LOCAL@Spot@CCR@Unity",
    "LOCAL@YUV Clip@CCR@Unity",      "LOCAL@YUV Clip/RGB Clip@CCR@Unity",
};

// A section's Unity key: "put CCR@<ccr>@<page section>@<item>@Unity#true", the wait, its group.
struct SectionUnity {
  // Full path of the button, without the "#*" that the button table adds.
  const char* key;
  // Name of the item in the put command, which may differ from the button's label: "Lum Proc" for
  // Luminance Process.
  const char* item;
  // The CCR_GROUP value to re-read once the section has been reset.
  int32_t group;
};
// What sets one page's code apart from another's. The pointer refers to the constant tables below,
// which last as long as the program, so nothing is freed.
struct CcrPageCode {
  const SectionUnity* unities;
  int32_t unity_count;
  void (*on_ccr_config)(int64_t value);  // null: the page takes no CCR Config value
};

// A null on either side counts as no match, even when both are null, so callers can pass message
// arguments and title parts unchecked.
bool Is(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
// The corrector is known from the page's title and is not stored, so the same code serves the CCR1
// and CCR2 pages. Callers that format the name check it for null first.
const char* CcrName() { return Page_TitlePart(1); }
bool OnCcr2() { return Is(CcrName(), "CCR2"); }
// Both conditions are needed: in 3D mode the CCR1 pages using this test stay operable, and outside
// 3D mode CCR2 does too.
bool ThreeDOnCcr2() { return ThreeDMode == 1 && OnCcr2(); }
// On these models the CCR Config value is ignored and inhibits nothing. Both clip models, 512 and
// kBig, are among them.
bool CcrConfigExempt() {
  return SwrModelType == 64 || SwrModelType == 128 || SwrModelType == 256 || SwrModelType == 512 ||
         SwrModelType == kBig;
}

// Both ends are included. It sets inhibits and does not clear them, so a second call with an
// overlapping range does no harm but cannot undo the first.
void Inhibit(int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) BT_SetInhibit(id, 1);
}

// The wait is sent as a line in the same stream as the other commands, for example "MD2WAIT#500",
// so its place between the put and the reads matters.
void Wait(uint32_t ms) { Net_SendCommandF("MD2WAIT#%u", ms); }

// Asks before the whole corrector is reset; the reset itself waits for LMSG_PANEQUIT in CcrProc.
void AskCcrUnity() {
  const char* ccr = CcrName();
  if (!ccr) return;
  // Static, so the text still exists after this function returns, while the popup is open.
  static char text[kUnityTextSize];
  std::snprintf(text, sizeof text, "This operation will cause %s data to be cleared.\n\nContinue?", ccr);
  // Remembered so that CcrProc can tell this popup's answer from another pane's. Asking again
  // replaces the value, and the answer of an earlier popup is then ignored.
  CcrUnityPane = OpenConfirmPopup("CCR", kAlertIcon, text);
}

// The CCR Unity item lies under Input Process whichever page asked. Its clip groups read under the
// clip pages' own sections (the page that asked may have neither).
void RunCcrUnity() {
  // The name is taken from the title again when the answer arrives, not carried over from the
  // question.
  const char* ccr = CcrName();
  if (!ccr) return;
  // The reset has to go out first, then the wait, then the reads; reads sent earlier could bring
  // back the values from before the reset.
  Net_SendCommandF("put CCR@%s@Input Process@CCR@Unity#true", ccr);
  Wait(kUnityWaitMs);
  const bool combined = Ccr_ClipModel();
  // Goes through the groups by number, so the CCR_GROUP values must run from 0 without gaps. The
  // ten groups that Ccr_ReadGroup knows come to 134 read lines.
  for (int32_t group = 0; group < CCR_GROUPS; ++group) {
    const char* section = "";
    // The two clip groups are read on every model. On a clip model both lie under "YUV Clip/RGB
    // Clip", on the others under a section each.
    if (group == CCR_GROUP_RGB_CLIP) section = combined ? "YUV Clip/RGB Clip" : "RGB Clip";
    if (group == CCR_GROUP_YUV_CLIP) section = combined ? "YUV Clip/RGB Clip" : "YUV Clip";
    Ccr_ReadGroup(group, ccr, section);
  }
}

// Resets one section at once, without a question. The section comes from the page's title and not
// from the button's key, because the two can differ: the key says "Spot" where the item path needs
// "Spot CCR/Output".
void RunSectionUnity(const SectionUnity& unity) {
  const char* ccr = CcrName();
  const char* section = Page_TitlePart(2);
  if (!ccr || !section) return;
  // On CCR1's Spot CCR/Output page the outer process key sends "put CCR@CCR1@Spot CCR/Output@Outer
  // Proc@Unity#true", followed by the wait and the five gain reads.
  Net_SendCommandF("put CCR@%s@%s@%s@Unity#true", ccr, section, unity.item);
  Wait(kSectionWaitMs);
  Ccr_ReadGroup(unity.group, ccr, section);
}

// Handles the Unity keys alone. Paths of other buttons match nothing and are left without action
// here.
void OnButton(const CcrPageCode& page, const char* path) {
  // The list covers the keys of the whole family and not just this page's, so a page needs no
  // entry of its own for the CCR Unity.
  for (const char* key : kCcrUnityKeys) {
    if (Is(path, key)) {
      AskCcrUnity();
      return;
    }
  }
  for (int32_t i = 0; i < page.unity_count; ++i) {
    if (Is(path, page.unities[i].key)) {
      RunSectionUnity(page.unities[i]);
      return;
    }
  }
}

// Called only after CcrProc has checked that the page has a handler; a null pointer would be
// called here otherwise.
void OnCcrConfig(const CcrPageCode& page, const char* value) {
  int64_t v = 0;
  // The full 64-bit range is allowed. The handlers look at bit 0 alone, so 3 counts like 1 and 2
  // counts like 0.
  Num_ReadOr0("CCR Config", value, INT64_MIN, INT64_MAX, &v);
  page.on_ccr_config(v);
}

// Shared message code of the pages, with the differences held in the CcrPageCode. Path and value
// arrive as pointers inside the integer arguments, and the result is 0 for every message, handled
// or not.
int32_t CcrProc(const CcrPageCode& page, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case LMSG_BTNSEL:
      if (a) OnButton(page, reinterpret_cast<const char*>(a));
      break;
    case LMSG_PANEQUIT:
      // The test for 0 comes first, so that a pane quitting with the number 0 is not taken for the
      // question when none is open.
      if (CcrUnityPane == 0 || a != CcrUnityPane) break;
      // Cleared before the Unity runs, so the same answer arriving twice cannot reset the
      // corrector twice.
      CcrUnityPane = 0;
      if (b == kPaneYes) RunCcrUnity();
      break;
    case MSG_ITEM:
      // Pages without a handler stop at the first test and do not compare the path.
      if (page.on_ccr_config && Is(reinterpret_cast<const char*>(a), kCcrConfigItem))
        OnCcrConfig(page, reinterpret_cast<const char*>(b));
      break;
    default: break;
  }
  return 0;
}

// Bit 0 of the unit's CCR configuration gives a corrector either its secondary CCR (0) or its spot
// CCR (1); a 1 releases nothing on either page.
void SecondaryOnCcrConfig(int64_t v) {
  if ((v & 1) != 0 || CcrConfigExempt()) return;
  Inhibit(17, 20);
  Inhibit(33, 38);
  // 53 is far enough: the mask rows that reach 54 belong to the clip models, and those are exempt.
  Inhibit(49, 53);
}
void SpotOnCcrConfig(int64_t v) {
  if ((v & 1) == 0 || CcrConfigExempt()) return;
  // Starts at 21, so the CCR toggle, Output Process and their Unity keys (17 to 20) are not
  // touched by the spot CCR's configuration.
  Inhibit(21, 22);
  Inhibit(33, 38);
  Inhibit(49, 53);
}

// The key must equal the path in the matching CCR_UNITY button without its "#*". If the two
// differ, pressing the button does nothing.
constexpr SectionUnity kInputProcessUnities[] = {
    {"LOCAL@Input Process@Input Process@Unity", "Input Process", CCR_GROUP_INPUT_PROCESS}};
constexpr SectionUnity kPrimaryCcrUnities[] = {
    {"LOCAL@Primary CCR@Primary CCR@Unity", "Primary CCR", CCR_GROUP_PRIMARY_CCR_ADJUST}};
constexpr SectionUnity kSecondaryCcrUnities[] = {{"LOCAL@2nd CCR@2nd CCR@Unity", "2nd CCR", CCR_GROUP_SECONDARY_CCR}};
constexpr SectionUnity kRgbClipUnities[] = {{"LOCAL@RGB Clip@RGB Clip@Unity", "RGB Clip", CCR_GROUP_RGB_CLIP}};
constexpr SectionUnity kLumProcUnities[] = {
    {"LOCAL@Lum Proc@Lum Proc@Unity", "Lum Proc", CCR_GROUP_LUMINANCE_PROCESS}};
// Three entries because the page has three sections with their own Unity. Each re-reads its own
// group alone.
constexpr SectionUnity kSpotUnities[] = {
    {"LOCAL@Spot@Out Proc@Unity", "Out Proc", CCR_GROUP_OUTPUT_PROCESS},
    {"LOCAL@Spot@Outer Proc@Unity", "Outer Proc", CCR_GROUP_OUTER_OUTPUT_PROCESS},
    {"LOCAL@Spot@Spot CCR@Unity", "Spot CCR", CCR_GROUP_SPOT_CCR},
};
constexpr SectionUnity kYuvClipUnities[] = {{"LOCAL@YUV Clip@YUV Clip@Unity", "YUV Clip", CCR_GROUP_YUV_CLIP}};
// The groups are the same as on the separate clip pages; the longer section name comes from the
// page's title when the key is pressed.
constexpr SectionUnity kYuvRgbClipUnities[] = {
    {"LOCAL@YUV Clip/RGB Clip@YUV Clip@Unity", "YUV Clip", CCR_GROUP_YUV_CLIP},
    {"LOCAL@YUV Clip/RGB Clip@RGB Clip@Unity", "RGB Clip", CCR_GROUP_RGB_CLIP},
};

// Takes the number of entries from the array, so adding a Unity to a table needs no other change.
// Leaving out the second argument makes the page ignore CCR Config.
template <size_t N>
constexpr CcrPageCode Code(const SectionUnity (&unities)[N], void (*on_ccr_config)(int64_t) = nullptr) {
  return {unities, static_cast<int32_t>(N), on_ccr_config};
}
constexpr CcrPageCode kInputProcessCode = Code(kInputProcessUnities);
constexpr CcrPageCode kPrimaryCcrCode = Code(kPrimaryCcrUnities);
// This page and the Spot CCR/Output page are the two with a handler, and they are also the two
// whose init reads the CCR Config item. A handler added elsewhere would need that read as well.
constexpr CcrPageCode kSecondaryCcrCode = Code(kSecondaryCcrUnities, SecondaryOnCcrConfig);
constexpr CcrPageCode kRgbClipCode = Code(kRgbClipUnities);
constexpr CcrPageCode kLumProcCode = Code(kLumProcUnities);
constexpr CcrPageCode kSpotCode = Code(kSpotUnities, SpotOnCcrConfig);
constexpr CcrPageCode kYuvClipCode = Code(kYuvClipUnities);
constexpr CcrPageCode kYuvRgbClipCode = Code(kYuvRgbClipUnities);

// In 3D mode on CCR2: rows 1-3 of a page with a model-chosen table, 54 too on the big models.
void InhibitModelTableIn3D(int32_t row1_last, int32_t row2_last) {
  // Must be called after CreateByModel, since the inhibits are meant for the buttons of the table
  // just chosen.
  if (!ThreeDOnCcr2()) return;
  Inhibit(17, row1_last);
  Inhibit(33, row2_last);
  // Matches the table CreateByModel picked: the big row has six buttons, the other five.
  Inhibit(49, Ccr_ClipModel() ? 54 : 53);
}

// In 3D mode on CCR2: row 1 from 17 to row1_last and row 2 from row2_first to row2_last (none
// when row2_first is 0).
int32_t InitRowsIn3D(int32_t on, int32_t row1_last, int32_t row2_first = 0, int32_t row2_last = 0) {
  // The result 1 for leaving and 0 for entering is the one the other inits in this family return
  // as well.
  if (!on) return 1;
  if (!ThreeDOnCcr2()) return 0;
  Inhibit(17, row1_last);
  // Without this test, a page with no second row would pass 0 to 0 and inhibit button id 0.
  if (row2_first) Inhibit(row2_first, row2_last);
  return 0;
}

// Makes the choice with the same test that sets the end of the mask row in InhibitModelTableIn3D.
// If one changed alone, button 54 would be missed or a button that does not exist addressed.
void CreateByModel(const ButtonRecord* other, const ButtonRecord* big) { BT_Create(Ccr_ClipModel() ? big : other, 0); }

// Asks for the value only; the answer is dealt with when it arrives as MSG_ITEM.
void ReadCcrConfig() { Net_SendCommandF("read %s", kCcrConfigItem); }

// Tests 3D mode without looking at the corrector, so it acts on the mask adjust pages of CCR1 as
// well as CCR2. The ids are exactly those of CCR_MASK_ADJUST, where 21 is not used.
void MaskAdjustIn3D() {
  if (ThreeDMode != 1) return;
  Inhibit(19, 20);
  Inhibit(22, 22);
  Inhibit(33, 37);
}

}  // namespace

// True for the models with the combined YUV Clip/RGB Clip section and the longer mask rows. Button
// tables, inhibit ranges, hidden buttons and re-read sections all follow this one test.
bool Ccr_ClipModel() { return SwrModelType == 512 || SwrModelType == kBig; }

// ---- The pages' code pairs (init(0) sends nothing: the components unsubscribe their own items) ----

int32_t CcrInputProcessPage_Init(int32_t on) { return InitRowsIn3D(on, 20); }
// The last two message arguments are unnamed because the family's code does not use them.
int32_t CcrInputProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kInputProcessCode, code, a, b);
}

// The table depends on the model and is therefore created here, before the inhibits that refer to
// its ids. Row 2 ends at 36 with Knee.
int32_t CcrPrimaryCcrPage_Init(int32_t on) {
  if (!on) return 1;
  CreateByModel(CcrPrimaryCcrButtons, CcrPrimaryCcrButtonsBig);
  InhibitModelTableIn3D(20, 36);
  return 0;
}
int32_t CcrPrimaryCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kPrimaryCcrCode, code, a, b);
}

int32_t CcrMask1AdjustPage_Init(int32_t on) {
  if (!on) return 1;
  MaskAdjustIn3D();
  return 0;
}
// Takes no action on messages: the page has no Unity key and does not follow CCR Config.
int32_t CcrMask1AdjustPage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// Both masks have the same button ids, so one init does for the two pages.
int32_t CcrMask2AdjustPage_Init(int32_t on) { return CcrMask1AdjustPage_Init(on); }
int32_t CcrMask2AdjustPage_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

// The buttons are created before CCR Config is read, so that they exist when the answer comes to
// inhibit them. Row 2 ends at 38 here because there are six colours.
int32_t CcrSecondaryCcrPage_Init(int32_t on) {
  if (!on) return 1;
  CreateByModel(CcrSecondaryCcrButtons, CcrSecondaryCcrButtonsBig);
  ReadCcrConfig();
  InhibitModelTableIn3D(20, 38);
  return 0;
}
int32_t CcrSecondaryCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kSecondaryCcrCode, code, a, b);
}

// No table is created here; the init only inhibits the Dark and White selectors and row 1 in 3D
// mode on CCR2.
int32_t CcrRgbClipPage_Init(int32_t on) { return InitRowsIn3D(on, 20, 33, 34); }
int32_t CcrRgbClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kRgbClipCode, code, a, b);
}

int32_t CcrLuminanceProcessPage_Init(int32_t on) {
  if (!on) return 1;
  // The clip models do not use the mask row on this page. It is hidden by id because the table is
  // the same for every model.
  if (Ccr_ClipModel())
    for (int32_t id = 49; id <= 53; ++id) BT_SetHidden(id, 1);
  if (ThreeDOnCcr2()) {
    Inhibit(17, 22);
    Inhibit(33, 38);
    // On the clip models the row is already hidden, so it is inhibited on the others only.
    if (!Ccr_ClipModel()) Inhibit(49, 53);
  }
  return 0;
}
int32_t CcrLuminanceProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kLumProcCode, code, a, b);
}

// Row 1 goes to 22 because of the outer process and its Unity. The order is the same as on the
// Secondary CCR page: create, read the configuration, then inhibit.
int32_t CcrSpotCcrOutputPage_Init(int32_t on) {
  if (!on) return 1;
  CreateByModel(CcrSpotCcrOutputButtons, CcrSpotCcrOutputButtonsBig);
  ReadCcrConfig();
  InhibitModelTableIn3D(22, 38);
  return 0;
}
int32_t CcrSpotCcrOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kSpotCode, code, a, b);
}

// The same ids as on the RGB Clip page, since both have one section and two selectors.
int32_t CcrYuvClipPage_Init(int32_t on) { return InitRowsIn3D(on, 20, 33, 34); }
int32_t CcrYuvClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kYuvClipCode, code, a, b);
}

// Wider ranges than the single clip pages: two sections in row 1 and four selectors from 35 on.
int32_t CcrYuvRgbClipPage_Init(int32_t on) { return InitRowsIn3D(on, 22, 35, 38); }
int32_t CcrYuvRgbClipPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return CcrProc(kYuvRgbClipCode, code, a, b);
}

// The message function comes first in the pair and the init second.
const PageProcPair CcrInputProcessPair = {CcrInputProcessPage_Proc, CcrInputProcessPage_Init};
const PageProcPair CcrPrimaryCcrPair = {CcrPrimaryCcrPage_Proc, CcrPrimaryCcrPage_Init};
const PageProcPair CcrMask1AdjustPair = {CcrMask1AdjustPage_Proc, CcrMask1AdjustPage_Init};
const PageProcPair CcrMask2AdjustPair = {CcrMask2AdjustPage_Proc, CcrMask2AdjustPage_Init};
const PageProcPair CcrSecondaryCcrPair = {CcrSecondaryCcrPage_Proc, CcrSecondaryCcrPage_Init};
const PageProcPair CcrRgbClipPair = {CcrRgbClipPage_Proc, CcrRgbClipPage_Init};
const PageProcPair CcrLuminanceProcessPair = {CcrLuminanceProcessPage_Proc, CcrLuminanceProcessPage_Init};
const PageProcPair CcrSpotCcrOutputPair = {CcrSpotCcrOutputPage_Proc, CcrSpotCcrOutputPage_Init};
const PageProcPair CcrYuvClipPair = {CcrYuvClipPage_Proc, CcrYuvClipPage_Init};
const PageProcPair CcrYuvRgbClipPair = {CcrYuvRgbClipPage_Proc, CcrYuvRgbClipPage_Init};
