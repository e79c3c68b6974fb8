// The key pages of the M/E banks: the button and knob tables of the Type, Chroma Adjust, Matte
// Adjust, Edge, Edge Matte Adjust, Zabton Adjust and Sub Mask pages, then their page code.
#include "pages/operation/me_key.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/knobs.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/operation/me_family.h"

// Defines the key pages as constant tables, in which a button row can carry its item, grey-out
// conditions and knobs, and adds page code for choices a table cannot express. The Create
// functions build item paths from the current bank and key or adapt buttons to the model. The
// Procs cache reported values on MSG_ITEM and act on touches on LMSG_BTNSEL. Their state is
// file-level and outlives a page, so Create has to build the paths before its Proc compares
// against them. KeySignalSide is set just before the jump to page 0x11110003: 1 from Pattern
// Select, 0 from Key Fill Adjust.
int32_t KeySignalSide = 0;

// These strings serve as the values of the Key Type item, as the last part of the Clean Mode and
// Key Position paths, and as an index space shared with kWipePattern and kKeyWipePattern. Their
// spelling and order must therefore stay in step with all three. An entry left without a name
// would be null, and IndexIn hands each entry to strcmp.
const char* const MeKeyTypeNames[ME_KEY_TYPES] = {"Luminance",    "Linear",       "Chroma",
                                                  "Color Vector", "Wipe Pattern", "Key Wipe Pattern"};
// Written from a matched name in TypeValue, so it stays within 0 to 5 and can index the name and
// flag arrays unchecked. It keeps its last value until the next Key Type report, even when a page
// for another key opens.
int32_t MeKeyTypeIndex = 0;

namespace {

// Each of these sets replaces one default proc: the press for the two jumps, the update for the
// edge, key drop and matte rules. Drawing stays the default in all five.
constexpr ButtonClassProcs kMeJump = {BT_PressMeJump, BT_DefaultDraw, BT_DefaultUpdate};
constexpr ButtonClassProcs kMeJump2 = {BT_PressMeJump2, BT_DefaultDraw, BT_DefaultUpdate};
constexpr ButtonClassProcs kKeyEdge = {BT_DefaultPress, BT_DefaultDraw, BT_UpdateKeyEdge};
constexpr ButtonClassProcs kKeyDrop = {BT_DefaultPress, BT_DefaultDraw, BT_UpdateKeyDrop};
constexpr ButtonClassProcs kMatteAdjust = {BT_DefaultPress, BT_DefaultDraw, BT_UpdateMatteAdjust};

// ---- Type ----------------------------------------------------------------------------------------

constexpr KnobRecord kLuminanceKnobs[] = {
    MeKnob(1, "Clip", 109.59, -7.31, "~@Key Type@Luminance@Clip"),
    MeKnob(2, "Gain", -100, 100, "~@Key Type@Luminance@Gain"),
    MeKnob(3, "Density", 0, 100, "~@Key Type@Luminance@Density"),
    MeKnob(4, "Filter", 1, 9, "~@Key Type@Luminance@Filter", ME_KNOB_INT), ME_KNOBS_END};
// Same knobs and ranges as Luminance, but with item paths of their own, so the two key types hold
// separate settings. Clip runs from 109.59 down to -7.31 while Gain runs upwards; the order of the
// two ends is part of the setting, so do not sort them.
constexpr KnobRecord kLinearKnobs[] = {
    MeKnob(1, "Clip", 109.59, -7.31, "~@Key Type@Linear@Clip"),
    MeKnob(2, "Gain", -100, 100, "~@Key Type@Linear@Gain"),
    MeKnob(3, "Density", 0, 100, "~@Key Type@Linear@Density"),
    MeKnob(4, "Filter", 1, 9, "~@Key Type@Linear@Filter", ME_KNOB_INT), ME_KNOBS_END};
constexpr KnobRecord kChromaKnobs[] = {MeKnob(1, "Density", 0, 100, "~@Key Type@Chroma@Density"), ME_KNOBS_END};
// Knob ids are not array positions: after 5 the list continues with 0x11 and 0x12. Code that
// addresses a knob by number has to use the id.
constexpr KnobRecord kColorVectorKnobs[] = {
    MeKnob(1, "Y Clip", 109.59, -7.31, "~@Key Type@Color Vector@Y Clip"),
    MeKnob(2, "Y Gain", -100, 100, "~@Key Type@Color Vector@Y Gain"),
    MeKnob(3, "C Clip", 100, 0, "~@Key Type@Color Vector@C Clip"),
    MeKnob(4, "C Gain", -100, 100, "~@Key Type@Color Vector@C Gain"),
    MeKnob(5, "Density", 0, 100, "~@Key Type@Color Vector@Density"),
    MeKnob(0x11, "Y Filter", 1, 9, "~@Key Type@Color Vector@Y Filter", ME_KNOB_INT),
    MeKnob(0x12, "C Filter", 1, 9, "~@Key Type@Color Vector@C Filter", ME_KNOB_INT), ME_KNOBS_END};
constexpr KnobRecord kWipePatternKnobs[] = {
    MeKnob(1, "Size", 0, 100, "~@Key Type@Wipe Pattern@Size"),
    MeKnob(2, "Soft", 0, 100, "~@Key Type@Wipe Pattern@Soft"),
    MeKnob(3, "Density", 0, 100, "~@Key Type@Wipe Pattern@Density"), ME_KNOBS_END};
constexpr KnobRecord kKeyWipePatternKnobs[] = {
    MeKnob(1, "Size", 0, 100, "~@Key Type@Key Wipe Pattern@Size"),
    MeKnob(2, "Soft", 0, 100, "~@Key Type@Key Wipe Pattern@Soft"),
    MeKnob(3, "Density", 0, 100, "~@Key Type@Key Wipe Pattern@Density"), ME_KNOBS_END};
// Bound by the page to the current key type's items (the placeholder is never subscribed).
constexpr KnobRecord kKeyPositionKnobs[] = {MeKnob(1, "H Phase", -4, 4, "LOCAL"), MeKnob(2, "Left", -4, 4, "LOCAL"),
                                            MeKnob(3, "Right", -4, 4, "LOCAL"), ME_KNOBS_END};
// Hue also runs downwards and stops at 359.99, because a full 360 would be the same angle as 0.
constexpr KnobRecord kFillMatteKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Key Fill@Matte@Luminance"),
                                          MeKnob(2, "Saturation", 0, 100, "~@Key Fill@Matte@Saturation"),
                                          MeKnob(3, "Hue", 359.99, 0, "~@Key Fill@Matte@Hue"), ME_KNOBS_END};

constexpr const char* kKeyTypeGroup = "Key Type";
constexpr const char* kPatternSelectLabel = "Pattern\nSelect";
// Buttons 38 and 51 both start with this label. TypeLabelPatternButton and TypeLabelFillButton
// replace it once the key type or the key fill has been reported.
constexpr const char* kSignalSelectLabel = "Signal\nSelect";
constexpr const char* kMatteAdjustLabel = "Matte\nAdjust";

}  // namespace

// The first item of a row is what the button shows and sets; the items after it are conditions
// that grey it, so "#!Chroma" greys Chroma Adjust for every type but Chroma. Clean Mode and Key
// Position use LOCAL items because the real flags exist once per key type: TypeValue posts the
// current type's flag to the local item, and TypeTouch turns a touch into a put. The page code
// addresses buttons 21, 22, 35, 38 and 51 by number, so renumbering a row means changing it there
// too.
const ButtonRecord MeKeyTypeButtons[] = {
    MeButton(17, 17, BT_SELECT, "Luminance", kKeyTypeGroup, {{"~@Key Type#Luminance"}}, KnobTable(kLuminanceKnobs)),
    MeButton(18, 18, BT_SELECT, "Linear", kKeyTypeGroup, {{"~@Key Type#Linear"}}, KnobTable(kLinearKnobs)),
    MeButton(19, 19, BT_SELECT, "Chroma", kKeyTypeGroup, {{"~@Key Type#Chroma"}}, KnobTable(kChromaKnobs)),
    MeButton(20, 20, BT_SELECT, "Color\nVector", kKeyTypeGroup, {{"~@Key Type#Color Vector"}},
             KnobTable(kColorVectorKnobs)),
    MeButton(21, 21, BT_SELECT, "Wipe\nPattern", kKeyTypeGroup, {{"~@Key Type#Wipe Pattern"}},
             KnobTable(kWipePatternKnobs)),
    MeButton(22, 22, BT_SELECT, "Key Wipe\nPattern", kKeyTypeGroup, {{"~@Key Type#Key Wipe Pattern"}},
             KnobTable(kKeyWipePatternKnobs)),
    MeButton(33, 33, BT_TOGGLE, "Clean\nMode", nullptr,
             {{"LOCAL@M/E@Key@Type@Clean Mode#*", "~@Key Type#Chroma,Wipe Pattern,Key Wipe Pattern"}}),
    MeButton(34, 34, BT_TOGGLE, "Key\nInvert", nullptr, {{"~@Key Invert#*"}}),
    MeButton(35, 35, BT_TOGGLE, "Key\nPosition", nullptr,
             {{"LOCAL@M/E@Key@Type@Key Position#*", "~@Key Type#Wipe Pattern,Key Wipe Pattern"}},
             KnobTable(kKeyPositionKnobs)),
    MeButton(36, 36, BT_JUMP, "Chroma\nAdjust", nullptr, {{"#+11110001", "~@Key Type#!Chroma"}}),
    MeButton(37, 37, BT_JUMP, "Key\nPriority", nullptr, {{"#11730000"}}, KNOB_NONE, kMeJump),
    MeButton(38, 38, BT_JUMP, kSignalSelectLabel, nullptr, {{"LOCAL@M/E@Key@Type@Pattern Select#true"}}),
    MeButton(49, 49, BT_SELECT, "Key Bus", "Key Fill", {{"~@Key Fill#Key Bus"}}),
    MeButton(50, 50, BT_SELECT, "Matte", "Key Fill", {{"~@Key Fill#Matte"}}, KnobTable(kFillMatteKnobs)),
    MeButton(51, 51, BT_JUMP, kSignalSelectLabel, nullptr, {{"LOCAL@M/E@Key@Key Fill@Adjust#true"}}),
    MeButton(52, 52, BT_SELECT, "Self", "Key Source", {{"~@Key Source#Self"}}),
    MeButton(53, 53, BT_SELECT, "Auto\nSelect", "Key Source", {{"~@Key Source#Auto Select"}}),
    MeButton(54, 54, BT_SELECT, "Split", "Key Source", {{"~@Key Source#Split"}}),
    ME_BUTTONS_END,
};

// ---- Chroma Adjust -------------------------------------------------------------------------------

namespace {

// Sample Mark is a toggle with settings beneath it: the button writes "~@Auto@Sample Mark" itself
// and these knobs write the items one level below. The other toggles with knobs on this page are
// built the same way.
constexpr KnobRecord kSampleMarkKnobs[] = {MeKnob(1, "Position H", -100, 100, "~@Auto@Sample Mark@H Position"),
                                           MeKnob(2, "Position V", -100, 100, "~@Auto@Sample Mark@V Position"),
                                           MeKnob(3, "Size", 1, 100, "~@Auto@Sample Mark@Size"), ME_KNOBS_END};
constexpr KnobRecord kKeyActiveKnobs[] = {
    MeKnob(1, "Clip", 0, 100, "~@Key Active@Clip"), MeKnob(2, "Gain", -100, 100, "~@Key Active@Gain"),
    MeKnob(3, "Hue", -180, 180, "~@Key Active@Hue"), MeKnob(4, "Density", 0, 100, "~@Key Active@Density"),
    MeKnob(5, "Filter", 1, 9, "~@Key Active@Filter", ME_KNOB_INT), ME_KNOBS_END};
// Both ranges run downwards, Crop from 100 to 0 and Angle from 180 to 0, unlike the knobs of the
// neighbouring tables.
constexpr KnobRecord kWindowKnobs[] = {MeKnob(1, "Crop", 100, 0, "~@Window@Crop"),
                                       MeKnob(2, "Angle", 180, 0, "~@Window@Angle"), ME_KNOBS_END};
constexpr KnobRecord kYBalanceKnobs[] = {MeKnob(1, "Clip", 0, 100, "~@Y Balance@Clip"),
                                         MeKnob(2, "Gain", -100, 100, "~@Y Balance@Gain"),
                                         MeKnob(3, "Luminance", 0, 100, "~@Y Balance@Luminance"), ME_KNOBS_END};
constexpr KnobRecord kShadowKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Shadow@Luminance"),
                                       MeKnob(2, "Gain", -100, 100, "~@Shadow@Gain"),
                                       MeKnob(3, "Density", 0, 100, "~@Shadow@Density"),
                                       MeKnob(4, "Soft", 0, 100, "~@Shadow@Soft"), ME_KNOBS_END};
constexpr KnobRecord kColorCancelKnobs[] = {
    MeKnob(1, "Luminance", 0, 100, "~@Color Cancel@Color Cancel@Luminance"),
    MeKnob(2, "Saturation", 0, 100, "~@Color Cancel@Color Cancel@Saturation"),
    MeKnob(3, "Hue", 359.99, 0, "~@Color Cancel@Color Cancel@Hue"),
    MeKnob(4, "Filter", 1, 9, "~@Color Cancel@Color Cancel@Filter", ME_KNOB_INT), ME_KNOBS_END};
// Unlike the Key Position knobs of the Type page, these have fixed items, since the setting does
// not depend on the key type and needs no rebinding. The range is also narrower, -3 to 3 instead
// of -4 to 4.
constexpr KnobRecord kCancelKeyPositionKnobs[] = {
    MeKnob(1, "H Phase", -3, 3, "~@Color Cancel@Key Position@H Phase"),
    MeKnob(2, "Left", -3, 3, "~@Color Cancel@Key Position@Left"),
    MeKnob(3, "Right", -3, 3, "~@Color Cancel@Key Position@Right"), ME_KNOBS_END};
constexpr KnobRecord kFrgdCcrKnobs[] = {
    MeKnob(1, "Video Gain", -100, 100, "~@FRGD CCR@Video Gain"), MeKnob(2, "Y Gain", -100, 100, "~@FRGD CCR@Y Gain"),
    MeKnob(3, "C Gain", -100, 100, "~@FRGD CCR@C Gain"), MeKnob(4, "Hue", -180, 180, "~@FRGD CCR@Hue"),
    ME_KNOBS_END};
constexpr KnobRecord kPlaneKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Plane@Luminance"), ME_KNOBS_END};

// As a condition it greys a button while Color Cancel is off. Buttons 34 to 37 share it, because
// they refine a cancel that has to be on first.
constexpr const char* kColorCancelOff = "~@Color Cancel@Color Cancel#false";

}  // namespace

// Window and Y Balance appear twice with different items: buttons 20 and 21 act on the key itself,
// 36 and 37 on the colour cancel. Auto Start is grey until Sample Mark is on, and Plane is grey
// unless the mix mode is Additive Mix. Button 22, Shadow, is hidden by number in
// MeKeyChromaAdjust_Create.
const ButtonRecord MeKeyChromaAdjustButtons[] = {
    MeButton(17, 17, BT_TOGGLE, "Sample\nMark", nullptr, {{"~@Auto@Sample Mark#*"}}, KnobTable(kSampleMarkKnobs)),
    MeButton(18, 18, BT_TOGGLE_EXEC, "Auto\nStart", nullptr, {{"~@Auto@Auto Start#*", "~@Auto@Sample Mark#false"}}),
    MeButton(19, 19, BT_TOGGLE, "Key\nActive", nullptr, {{"~@Key Active#*"}}, KnobTable(kKeyActiveKnobs)),
    MeButton(20, 20, BT_TOGGLE, "Window", nullptr, {{"~@Window#*"}}, KnobTable(kWindowKnobs)),
    MeButton(21, 21, BT_TOGGLE, "Y Balance", nullptr, {{"~@Y Balance#*"}}, KnobTable(kYBalanceKnobs)),
    MeButton(22, 22, BT_TOGGLE, "Shadow", nullptr, {{"~@Shadow#*"}}, KnobTable(kShadowKnobs)),
    MeButton(33, 33, BT_TOGGLE, "Color\nCancel", nullptr, {{"~@Color Cancel@Color Cancel#*"}},
             KnobTable(kColorCancelKnobs)),
    MeButton(34, 34, BT_TOGGLE, "Cancel\nKey", nullptr, {{"~@Color Cancel@Cancel Key#*", kColorCancelOff}}),
    MeButton(35, 35, BT_TOGGLE, "Key\nPosition", nullptr, {{"~@Color Cancel@Key Position#*", kColorCancelOff}},
             KnobTable(kCancelKeyPositionKnobs)),
    MeButton(36, 36, BT_TOGGLE, "Window", nullptr, {{"~@Color Cancel@Window#*", kColorCancelOff}}),
    MeButton(37, 37, BT_TOGGLE, "Y Balance\n(Mixture)", nullptr, {{"~@Color Cancel@Y Balance#*", kColorCancelOff}}),
    MeButton(38, 38, BT_TOGGLE, "FRGD CCR", nullptr, {{"~@FRGD CCR#*"}}, KnobTable(kFrgdCcrKnobs)),
    MeButton(49, 49, BT_SELECT, "Normal\nMix", nullptr, {{"~@Mix Mode#Normal Mix"}}),
    MeButton(50, 50, BT_SELECT, "Additive\nMix", nullptr, {{"~@Mix Mode#Additive Mix"}}),
    MeButton(51, 51, BT_TOGGLE, "Plane", nullptr, {{"~@Plane#*", "~@Mix Mode#!Additive Mix"}}, KnobTable(kPlaneKnobs)),
    ME_BUTTONS_END,
};

// ---- Matte Adjust --------------------------------------------------------------------------------

namespace {

constexpr KnobRecord kFlatColorKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Fill Matte@Flat Color@Luminance"),
                                          MeKnob(2, "Saturation", 0, 100, "~@Fill Matte@Flat Color@Saturation"),
                                          MeKnob(3, "Hue", 359.99, 0, "~@Fill Matte@Flat Color@Hue"), ME_KNOBS_END};
constexpr KnobRecord kMixColorKnobs[] = {MeKnob(1, "Size", 0, 100, "~@Fill Matte@Mix Color@Size"),
                                         MeKnob(2, "Soft", 0, 100, "~@Fill Matte@Mix Color@Soft"), ME_KNOBS_END};
// The leading "~@" stands for the path of the open page, so this table and kColor2Knobs serve both
// Matte Adjust and Edge Matte Adjust, and reach different items on each. Putting a fixed path here
// would tie the two pages to one colour.
constexpr KnobRecord kColor1Knobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Color 1@Luminance"),
                                       MeKnob(2, "Saturation", 0, 100, "~@Color 1@Saturation"),
                                       MeKnob(3, "Hue", 359.99, 0, "~@Color 1@Hue"), ME_KNOBS_END};
constexpr KnobRecord kColor2Knobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Color 2@Luminance"),
                                       MeKnob(2, "Saturation", 0, 100, "~@Color 2@Saturation"),
                                       MeKnob(3, "Hue", 359.99, 0, "~@Color 2@Hue"), ME_KNOBS_END};

// The "!" negates the value: the condition holds for everything but Mix Color, so the colour and
// pattern buttons are live only with a mixed fill.
constexpr const char* kNotMixColor = "~@Fill Matte#!Mix Color";

}  // namespace

// Color 1 and Color 2 set no item; selecting them just brings up their knobs. The nullptr fills
// the first slot so that kNotMixColor still lands among the conditions. Pattern Select and Pattern
// Adjust name LOCAL items instead of a page, because the target depends on the mix pattern and is
// chosen in MeKeyMatteAdjust_Proc.
const ButtonRecord MeKeyMatteAdjustButtons[] = {
    MeButton(17, 17, BT_SELECT, "Flat\nColor", nullptr, {{"~@Fill Matte#Flat Color"}}, KnobTable(kFlatColorKnobs)),
    MeButton(18, 18, BT_SELECT, "Mix\nColor", nullptr, {{"~@Fill Matte#Mix Color"}}, KnobTable(kMixColorKnobs)),
    MeButton(19, 19, BT_TOGGLE, "Color\nInvert", nullptr, {{"~@Color Invert#*", kNotMixColor}}),
    MeButton(20, 20, BT_SELECT_ONLY, "Color 1", nullptr, {{nullptr, kNotMixColor}}, KnobTable(kColor1Knobs)),
    MeButton(21, 21, BT_SELECT_ONLY, "Color 2", nullptr, {{nullptr, kNotMixColor}}, KnobTable(kColor2Knobs)),
    MeButton(33, 33, BT_SELECT, "Key Wipe", nullptr, {{"~@Mix Pattern#Key Wipe", kNotMixColor}}),
    MeButton(34, 34, BT_SELECT, "Key Edge\nPattern", nullptr, {{"~@Mix Pattern#Edge Pattern", kNotMixColor}}),
    MeButton(35, 35, BT_JUMP, "Pattern\nSelect", nullptr,
             {{"LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select#true", kNotMixColor}}),
    MeButton(36, 36, BT_JUMP, "Pattern\nAdjust", nullptr,
             {{"LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust#true", kNotMixColor}}),
    ME_BUTTONS_END,
};

// ---- Edge ----------------------------------------------------------------------------------------

namespace {

constexpr KnobRecord kEmbossKnobs[] = {MeKnob(1, "Width", 0, 4, "~@Edge@Emboss@Width"),
                                       MeKnob(2, "Position", 359.99, 0, "~@Edge@Emboss@Position"),
                                       MeKnob(3, "Density", 0, 100, "~@Edge@Emboss@Density"), ME_KNOBS_END};
constexpr KnobRecord kSoftEdgeKnobs[] = {MeKnob(1, "Soft", 0, 100, "~@Soft Edge@Soft"), ME_KNOBS_END};
// The four sides take ids 1 to 4, and the two phases continue at 0x11 and 0x12 rather than 5 and
// 6.
constexpr KnobRecord kFineKeyKnobs[] = {
    MeKnob(1, "Top", -2, 2, "~@Fine Key@Top"), MeKnob(2, "Left", -2, 2, "~@Fine Key@Left"),
    MeKnob(3, "Right", -2, 2, "~@Fine Key@Right"), MeKnob(4, "Bottom", -2, 2, "~@Fine Key@Bottom"),
    MeKnob(0x11, "H Phase", -2, 2, "~@Fine Key@H Phase"), MeKnob(0x12, "V Phase", -2, 2, "~@Fine Key@V Phase"),
    ME_KNOBS_END};
// The two emboss mattes live under "~@Emboss", whereas the Width, Position and Density of the
// emboss live under "~@Edge@Emboss". The two branches are easy to confuse and are not
// interchangeable.
constexpr KnobRecord kEmbossMatte1Knobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Emboss@Matte1@Luminance"),
                                             MeKnob(2, "Saturation", 0, 100, "~@Emboss@Matte1@Saturation"),
                                             MeKnob(3, "Hue", 359.99, 0, "~@Emboss@Matte1@Hue"), ME_KNOBS_END};
constexpr KnobRecord kEmbossMatte2Knobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Emboss@Matte2@Luminance"),
                                             MeKnob(2, "Saturation", 0, 100, "~@Emboss@Matte2@Saturation"),
                                             MeKnob(3, "Hue", 359.99, 0, "~@Emboss@Matte2@Hue"), ME_KNOBS_END};
constexpr KnobRecord kZabtonKnobs[] = {MeKnob(1, "Size", 0, 100, "~@Zabton@Size"),
                                       MeKnob(2, "Soft", 0, 100, "~@Zabton@Soft"),
                                       MeKnob(3, "Density", 0, 100, "~@Zabton@Density"), ME_KNOBS_END};

// The edge type buttons grey out for a chroma key with its shadow on (items 1 and 2); the
// border and shadow knob tables read the key type, Separate Edge, 8H Mode, Fine Key and Key Drop.
constexpr const char* kChromaShadow = "~2@Type@Chroma Adjust@Shadow#";
// The "~2@" prefix reaches the path of the key, above the page, so this is the item that
// MeKeyType_Create spells out as bank@key@Type@Key Type. A plain "~@" here would look below the
// Edge page.
constexpr const char* kTypeOfKey = "~2@Type@Key Type#";
constexpr MeItems EdgeType(const char* item) { return {{item, kChromaShadow, kTypeOfKey}}; }
// Border and Outline use this list, with Separate Edge in slot 3, 8H Mode in slot 4 and Fine Key
// in slot 5. The items after the first name no value after the "#", so the decision rests with the
// code that reads them and the slot order matters.
constexpr MeItems EdgeWidth(const char* item) {
  return {{item, kChromaShadow, kTypeOfKey, "~@Separate Edge#", "~@8H Mode#", "~@Fine Key#"}};
}
// Drop Border and Shadow use this list, which is shifted against EdgeWidth: slot 3 is 8H Mode,
// slot 4 Fine Key and slot 5 Key Drop. The same slot number therefore means different items for
// the two kinds of edge.
constexpr MeItems EdgePosition(const char* item) {
  return {{item, kChromaShadow, kTypeOfKey, "~@8H Mode#", "~@Fine Key#", "~@Key Drop#"}};
}
constexpr const char* kEdgeGroup = "Edge";
constexpr const char* kEdgeFillGroup = "Edge Fill";

// The rows both Edge tables share, 49 and 50 aside.
#define ME_EDGE_COMMON_ROWS                                                                              \
  MeButton(17, 17, BT_SELECT, "Normal", kEdgeGroup, EdgeType("~@Edge#Normal"), KNOB_NONE, kKeyEdge),      \
      MeButton(18, 18, BT_SELECT, "Border", kEdgeGroup, EdgeWidth("~@Edge#Border"), KnobCode(1), kKeyEdge), \
      MeButton(19, 19, BT_SELECT, "Drop\nBorder", kEdgeGroup, EdgePosition("~@Edge#Drop Border"), KnobCode(2), \
               kKeyEdge),                                                                                 \
      MeButton(20, 20, BT_SELECT, "Shadow", kEdgeGroup, EdgePosition("~@Edge#Shadow"), KnobCode(3), kKeyEdge), \
      MeButton(21, 21, BT_SELECT, "Outline", kEdgeGroup, EdgeWidth("~@Edge#Outline"), KnobCode(4), kKeyEdge), \
      MeButton(22, 22, BT_SELECT, "Emboss", kEdgeGroup, EdgeType("~@Edge#Emboss"), KnobTable(kEmbossKnobs),   \
               kKeyEdge),                                                                                 \
      MeButton(33, 33, BT_TOGGLE, "Soft\nEdge", nullptr, EdgeType("~@Soft Edge#*"), KnobTable(kSoftEdgeKnobs), \
               kKeyEdge),                                                                                 \
      MeButton(34, 34, BT_TOGGLE, "Separate\nEdge", nullptr,                                              \
               {{"~@Separate Edge#*", "~@Edge#Normal,Drop Border,Shadow,Emboss"}}),                       \
      MeButton(35, 35, BT_TOGGLE, "Fine Key", nullptr,                                                    \
               {{"~@Fine Key#*", "~@Edge#Emboss", "~2@Type@Key Type#Wipe Pattern,Key Wipe Pattern"}},     \
               KnobTable(kFineKeyKnobs)),                                                                 \
      MeButton(36, 36, BT_SELECT, "Utility1\nBus", kEdgeFillGroup, {{"~@Edge Fill#Utility1 Bus"}}),       \
      MeButton(37, 37, BT_SELECT, "Matte", kEdgeFillGroup, {{"~@Edge Fill#Matte"}}),                      \
      MeButton(38, 38, BT_JUMP, "Matte\nAdjust", nullptr, {{"#+11120001", "~@Edge Fill#!Matte"}}),        \
      MeButton(51, 51, BT_SELECT_ONLY, "Matte 1", nullptr, {{}}, KnobTable(kEmbossMatte1Knobs)),          \
      MeButton(52, 52, BT_SELECT_ONLY, "Matte 2", nullptr, {{}}, KnobTable(kEmbossMatte2Knobs)),          \
      MeButton(53, 53, BT_TOGGLE, "Zabton", nullptr, {{"~@Zabton#*", "~@Edge#Emboss"}}, KnobTable(kZabtonKnobs)), \
      MeButton(54, 54, BT_JUMP, "Zabton\nAdjust", nullptr, {{"#+11120003", "~@Zabton#false"}})

}  // namespace

// Created by MeKeyEdge_Create on models without a resizer. In the Key Drop row, Normal has a slot
// of its own instead of joining Border, Outline and Emboss, and Soft Edge and Fine Key follow it.
// The row has its own update proc, BT_UpdateKeyDrop, so check that before merging or reordering
// these conditions.
const ButtonRecord MeKeyEdgeButtons[] = {
    ME_EDGE_COMMON_ROWS,
    MeButton(49, 49, BT_TOGGLE, "Key Drop", nullptr,
             {{"~@Key Drop#*", "~@Edge#Border,Outline,Emboss", "~@Edge#Normal", "~@Soft Edge#true",
               "~@Fine Key#true"}},
             KNOB_NONE, kKeyDrop),
    MeButton(50, 50, BT_TOGGLE, "8H Mode", nullptr, {{"~@8H Mode#*"}}),
    ME_BUTTONS_END,
};

// The table for models with a resizer: button 49 becomes a jump to the Key Delay Mode page and
// there is no button 50. Code that touches either number has to allow for both tables.
const ButtonRecord MeKeyEdgeButtons2[] = {
    ME_EDGE_COMMON_ROWS,
    MeButton(49, 49, BT_JUMP, "Key Delay\nMode", nullptr, {{"#+11120004"}}),
    ME_BUTTONS_END,
};

#undef ME_EDGE_COMMON_ROWS

// ---- Edge Matte Adjust ---------------------------------------------------------------------------

namespace {

constexpr KnobRecord kEdgeFlatKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Edge Matte@Flat Color@Luminance"),
                                         MeKnob(2, "Saturation", 0, 100, "~@Edge Matte@Flat Color@Saturation"),
                                         MeKnob(3, "Hue", 359.99, 0, "~@Edge Matte@Flat Color@Hue"), ME_KNOBS_END};
// The edge mix has a Pattern knob, whole numbers from 1 to 24, that the Mix Color table of Matte
// Adjust does not have.
constexpr KnobRecord kEdgeMixKnobs[] = {MeKnob(1, "Size", 0, 100, "~@Edge Matte@Mix Color@Size"),
                                        MeKnob(2, "Soft", 0, 100, "~@Edge Matte@Mix Color@Soft"),
                                        MeKnob(3, "Pattern", 1, 24, "~@Edge Matte@Mix Color@Pattern", ME_KNOB_INT),
                                        ME_KNOBS_END};
constexpr KnobRecord kPositionKnobs[] = {MeKnob(1, "H Position", -200, 200, "~@Position@H Position"),
                                         MeKnob(2, "V Position", -200, 200, "~@Position@V Position"), ME_KNOBS_END};
// All three are whole-number knobs that start at 1, so zero repeats cannot be set from here.
constexpr KnobRecord kMultiKnobs[] = {MeKnob(1, "H Multi", 1, 63, "~@Multi@H Multi", ME_KNOB_INT),
                                      MeKnob(2, "V Multi", 1, 63, "~@Multi@V Multi", ME_KNOB_INT),
                                      MeKnob(3, "Invert Type", 1, 4, "~@Multi@Invert Type", ME_KNOB_INT), ME_KNOBS_END};
constexpr KnobRecord kAspectKnobs[] = {MeKnob(1, "Aspect", -100, 100, "~@Aspect@Aspect"), ME_KNOBS_END};
// Angle and Speed are both stored below "~@Rotation", the item whose value says which of the two
// is selected. Choosing the button and turning its knob are therefore two separate writes.
constexpr KnobRecord kAngleKnobs[] = {MeKnob(1, "Angle", -100, 100, "~@Rotation@Angle"), ME_KNOBS_END};
constexpr KnobRecord kSpeedKnobs[] = {MeKnob(1, "Speed", -100, 100, "~@Rotation@Speed"), ME_KNOBS_END};

// The counterpart of kNotMixColor for the edge matte. It greys the colour buttons of this page and
// is also one of the conditions in PatternUser.
constexpr const char* kEdgeNotMix = "~@Edge Matte#!Mix Color";
// The pattern buttons grey out only while no user of the edge pattern is left: the edge matte,
// the key fill's mix pattern and the zabton pattern.
constexpr MeItems PatternUser(const char* item) {
  // Example: with the edge matte on Flat Color, a key fill on Mix Color with Mix Pattern set to
  // Edge Pattern still uses the pattern, so the buttons stay live. If the fill goes back to Flat
  // Color and Zabton is off, no user remains and they grey. The fill and the zabton each need two
  // conditions, one for being in use and one for having picked the edge pattern.
  return {{item, kEdgeNotMix, "~2@Type@Matte Adjust@Fill Matte#!Mix Color",
           "~2@Type@Matte Adjust@Mix Pattern#!Edge Pattern", "~2@Edge@Zabton#false",
           "~2@Edge@Zabton Adjust@Zabton Pattern#!Edge Pattern"}};
}

}  // namespace

// Color Invert and the two colours follow the edge matte alone, while buttons 22 and 33 to 37 go
// through PatternUser and kMatteAdjust because other pages can need the same pattern. Position,
// Multi and Aspect pass nullptr as their own item: they only bring up knobs. Angle and Speed do
// write one, the Rotation item.
const ButtonRecord MeKeyEdgeMatteAdjustButtons[] = {
    MeButton(17, 17, BT_SELECT, "Flat\nColor", nullptr, {{"~@Edge Matte#Flat Color"}}, KnobTable(kEdgeFlatKnobs)),
    MeButton(18, 18, BT_SELECT, "Mix\nColor", nullptr, {{"~@Edge Matte#Mix Color"}}, KnobTable(kEdgeMixKnobs)),
    MeButton(19, 19, BT_TOGGLE, "Color\nInvert", nullptr, {{"~@Color Invert#*", kEdgeNotMix}}),
    MeButton(20, 20, BT_SELECT_ONLY, "Color 1", nullptr, {{nullptr, kEdgeNotMix}}, KnobTable(kColor1Knobs)),
    MeButton(21, 21, BT_SELECT_ONLY, "Color 2", nullptr, {{nullptr, kEdgeNotMix}}, KnobTable(kColor2Knobs)),
    MeButton(22, 22, BT_JUMP, "Mix Pattern\nSelect", nullptr, PatternUser("#+11120002"), KNOB_NONE, kMatteAdjust),
    MeButton(33, 33, BT_SELECT_ONLY, "Position", nullptr, PatternUser(nullptr), KnobTable(kPositionKnobs),
             kMatteAdjust),
    MeButton(34, 34, BT_SELECT_ONLY, "Multi", nullptr, PatternUser(nullptr), KnobTable(kMultiKnobs), kMatteAdjust),
    MeButton(35, 35, BT_SELECT_ONLY, "Aspect", nullptr, PatternUser(nullptr), KnobTable(kAspectKnobs), kMatteAdjust),
    MeButton(36, 36, BT_SELECT_CLEAR, "Angle", nullptr, PatternUser("~@Rotation#Angle"), KnobTable(kAngleKnobs),
             kMatteAdjust),
    MeButton(37, 37, BT_SELECT_CLEAR, "Speed", nullptr, PatternUser("~@Rotation#Speed"), KnobTable(kSpeedKnobs),
             kMatteAdjust),
    ME_BUTTONS_END,
};

// ---- Zabton Adjust -------------------------------------------------------------------------------

namespace {

constexpr KnobRecord kZabtonColorKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Zabton Color@Luminance"),
                                            MeKnob(2, "Saturation", 0, 100, "~@Zabton Color@Saturation"),
                                            MeKnob(3, "Hue", 359.99, 0, "~@Zabton Color@Hue"),
                                            MeKnob(4, "Density", 0, 100, "~@Zabton Color@Density"), ME_KNOBS_END};

}  // namespace

// Pattern Adjust is grey for Mask Pattern, while Pattern Select stays live for all three patterns.
// Both jumps use LOCAL items, since MeKeyZabtonAdjust_Proc picks the page from the current
// pattern. The Zabton Color row has no item and no condition, so it just shows its knobs.
const ButtonRecord MeKeyZabtonAdjustButtons[] = {
    MeButton(17, 17, BT_SELECT, "Key Wipe", nullptr, {{"~@Zabton Pattern#Key Wipe"}}),
    MeButton(18, 18, BT_SELECT, "Key Edge\nPattern", nullptr, {{"~@Zabton Pattern#Edge Pattern"}}),
    MeButton(19, 19, BT_SELECT, "Mask\nPattern", nullptr, {{"~@Zabton Pattern#Mask Pattern"}}),
    MeButton(20, 20, BT_SELECT_ONLY, "Zabton\nColor", nullptr, {{}}, KnobTable(kZabtonColorKnobs)),
    MeButton(21, 21, BT_JUMP, "Pattern\nSelect", nullptr, {{"LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select#true"}}),
    MeButton(22, 22, BT_JUMP, "Pattern\nAdjust", nullptr,
             {{"LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust#true", "~@Zabton Pattern#Mask Pattern"}}),
    ME_BUTTONS_END,
};

// ---- Sub Mask ------------------------------------------------------------------------------------

namespace {

constexpr KnobRecord kMaskWipeKnobs[] = {MeKnob(1, "Size", 0, 100, "~@Mask Source@Wipe@Size"),
                                         MeKnob(2, "Soft", 0, 100, "~@Mask Source@Wipe@Soft"), ME_KNOBS_END};
// The clip of the bus source runs from 109.59 down to -7.31, the same reversed range as the clip
// of a luminance key.
constexpr KnobRecord kMaskBusKnobs[] = {MeKnob(1, "Clip", 109.59, -7.31, "~@Mask Source@Utility1 Bus@Clip"),
                                        MeKnob(2, "Gain", -100, 100, "~@Mask Source@Utility1 Bus@Gain"),
                                        ME_KNOBS_END};
// Null is the state in which neither Key Mask nor Bkgd Mask is chosen. The source and invert
// buttons grey then, as there is no mask for them to shape.
constexpr const char* kNoMaskType = "~@Mask Type#null";

}  // namespace

// The mask type buttons are BT_SELECT_CLEAR, not BT_SELECT, in keeping with a Mask Type that may
// be null. Pattern Select is grey while the mask comes from the Utility1 bus, which has no wipe
// pattern to choose. Button 20 is also greyed by number in SubMaskSplitRule.
const ButtonRecord MeKeySubMaskButtons[] = {
    MeButton(17, 17, BT_SELECT_CLEAR, "Key Mask", nullptr, {{"~@Mask Type#Key Mask"}}),
    MeButton(18, 18, BT_SELECT_CLEAR, "Bkgd Mask", nullptr, {{"~@Mask Type#Bkgd Mask"}}),
    MeButton(19, 19, BT_SELECT, "Wipe", nullptr, {{"~@Mask Source#Wipe", kNoMaskType}}, KnobTable(kMaskWipeKnobs)),
    MeButton(20, 20, BT_SELECT, "Utility1\nBus", nullptr, {{"~@Mask Source#Utility1 Bus", kNoMaskType}},
             KnobTable(kMaskBusKnobs)),
    MeButton(21, 21, BT_TOGGLE, "Mask\nInvert", nullptr, {{"~@Mask Invert#*", kNoMaskType}}),
    MeButton(22, 22, BT_JUMP, "Pattern\nSelect", nullptr, {{"#11510000", "~@Mask Source#Utility1 Bus"}}, KNOB_NONE,
             kMeJump2),
    ME_BUTTONS_END,
};

// ---- Page code -------------------------------------------------------------------------------------

namespace {

// Finds an exact, case-sensitive match and returns its index, so "Linear" in MeKeyTypeNames gives
// 1. A null or unknown value gives -1, which callers must test before indexing with the result.
int32_t IndexIn(const char* const* names, int32_t count, const char* value) {
  if (!value) return -1;
  for (int32_t i = 0; i < count; ++i)
    if (std::strcmp(names[i], value) == 0) return i;
  return -1;
}

// The text after a prefix, or null when the path does not begin with it.
const char* After(intptr_t a, const char* prefix) {
  // The message argument is an integer that carries a pointer to the path text. The result points
  // into that same text and is not a copy, so use it while handling the message and do not store
  // it.
  const char* path = reinterpret_cast<const char*>(a);
  if (!path) return nullptr;
  const size_t n = std::strlen(prefix);
  // Example: with a prefix ending in "@Type@Clean Mode@" and a path ending in "@Type@Clean
  // Mode@Linear", the result is "Linear".
  return std::strncmp(path, prefix, n) == 0 ? path + n : nullptr;
}


// ---- Type ----

constexpr const char* kCleanModeLocal = "LOCAL@M/E@Key@Type@Clean Mode";
// These local paths repeat the LOCAL items of MeKeyTypeButtons without the part after "#". If a
// string is changed on one side only, TypeTouch stops recognising that button.
constexpr const char* kKeyPositionLocal = "LOCAL@M/E@Key@Type@Key Position";
constexpr const char* kPatternSelectLocal = "LOCAL@M/E@Key@Type@Pattern Select";
constexpr const char* kFillAdjustLocal = "LOCAL@M/E@Key@Key Fill@Adjust";
constexpr int32_t kKeyPositionButton = 35;
// Both numbers are positions in MeKeyTypeNames and have to move with it.
constexpr int32_t kWipePattern = 4;
constexpr int32_t kKeyWipePattern = 5;
enum KeyFill : int32_t { kFillKeyBus = 0, kFillMatte = 1 };

// State of the Type page, held in one static instance that is kept between openings. Create renews
// the paths and first_value but leaves the flags and the fill as they were, so they can belong to
// the previous key until new reports arrive.
struct TypePage {
  // Set by Create and cleared by the first Key Position report that names a known key type. While
  // it is set, a Key Type report does not post the cached flags, since they may still be those of
  // the key shown before.
  int32_t first_value = 0;
  // One 0 or 1 flag per key type, in the order of MeKeyTypeNames, as last reported. The button
  // shows just the entry of the current type.
  int32_t clean_mode[ME_KEY_TYPES] = {};
  int32_t key_position[ME_KEY_TYPES] = {};
  int32_t fill = kFillKeyBus;
  char key_type[ME_PATH_SIZE] = "";
  char key_fill[ME_PATH_SIZE] = "";
  // Unlike key_type and key_fill, which are whole paths, the two prefixes end in "@" and expect a
  // key type name, or for the knobs a knob name, to follow.
  char clean_prefix[ME_PATH_SIZE] = "";
  char position_prefix[ME_PATH_SIZE] = "";
};
TypePage g_type;

bool IsPatternType(int32_t index) { return index == kWipePattern || index == kKeyWipePattern; }

// Points the three Key Position knobs at the items of the current key type. For a wipe pattern the
// first path ends in "@Type@Key Position@H Phase@Wipe Pattern": the knob name comes before the
// type name, unlike the flag, whose path ends in "@Key Position@Wipe Pattern".
void TypeRebindKnobs() {
  const char* type = MeKeyTypeNames[MeKeyTypeIndex];
  static const char* const kKnobs[] = {"H Phase", "Left", "Right"};
  for (int32_t i = 0; i < 3; ++i) {
    char path[ME_PATH_SIZE];
    SafeStrCopy(path, g_type.position_prefix, sizeof path);
    SafeStrCat(path, kKnobs[i], sizeof path);
    SafeStrCat(path, "@", sizeof path);
    SafeStrCat(path, type, sizeof path);
    // Knob ids start at 1, so the names above must keep the order of kKeyPositionKnobs.
    NB_ChangeItem(i + 1, path);
  }
}

// A compact model offers pattern selection alone, so the label is fixed and the button greys for
// the four types without a pattern. Other models keep it live and change the label, matching the
// three-way jump in TypeTouch.
void TypeLabelPatternButton() {
  constexpr int32_t kButton = 38;
  const bool pattern = IsPatternType(MeKeyTypeIndex);
  if (MeModel_IsCompact()) {
    BT_SetLabel(kButton, kPatternSelectLabel);
    BT_SetInhibit(kButton, pattern ? 0 : 1);
  } else {
    BT_SetLabel(kButton, pattern ? kPatternSelectLabel : kSignalSelectLabel);
  }
}

// Follows the same scheme for the key fill: compact models grey the button unless the fill is
// Matte, other models let it switch between Matte Adjust and Signal Select.
void TypeLabelFillButton() {
  constexpr int32_t kButton = 51;
  if (MeModel_IsCompact()) {
    BT_SetLabel(kButton, kMatteAdjustLabel);
    BT_SetInhibit(kButton, g_type.fill == kFillMatte ? 0 : 1);
  } else {
    BT_SetLabel(kButton, g_type.fill == kFillMatte ? kMatteAdjustLabel : kSignalSelectLabel);
  }
}

// Handles a reported item by testing its path against the key type, the Clean Mode prefix, the Key
// Position prefix and the key fill. The cached flags change here and nowhere else on this page, so
// what the buttons show follows the reports and not the touches.
void TypeValue(intptr_t a, intptr_t b) {
  const char* value = MeText(b);
  if (MePath_Is(a, g_type.key_type)) {
    const int32_t index = IndexIn(MeKeyTypeNames, ME_KEY_TYPES, value);
    if (index >= 0) {
      MeKeyTypeIndex = index;
      // A new key type has flags of its own, so both local items are posted again to bring the two
      // toggles in line with it. On the first reports this is skipped; the flags are then posted
      // one by one as they arrive below.
      if (!g_type.first_value) {
        MeLocal_Post(kCleanModeLocal, BoolString(g_type.clean_mode[index]));
        MeLocal_Post(kKeyPositionLocal, BoolString(g_type.key_position[index]));
      }
    }
    // Runs for an unknown type name as well; the index is unchanged then and the label comes out
    // as before.
    TypeLabelPatternButton();
    return;
  }
  if (const char* rest = After(a, g_type.clean_prefix)) {
    const int32_t index = IndexIn(MeKeyTypeNames, ME_KEY_TYPES, rest);
    if (index < 0) return;
    g_type.clean_mode[index] = MeValue_True(value) ? 1 : 0;
    // Flags arrive for all six types, but there is one button, so a flag of another type is just
    // stored until that type is selected.
    if (index == MeKeyTypeIndex) MeLocal_Post(kCleanModeLocal, BoolString(g_type.clean_mode[index]));
    return;
  }
  if (const char* rest = After(a, g_type.position_prefix)) {
    const int32_t index = IndexIn(MeKeyTypeNames, ME_KEY_TYPES, rest);
    // The knob items bound by TypeRebindKnobs share this prefix. Their remainder, such as "H
    // Phase@Wipe Pattern", is not a key type name, so they are dropped here and do not clear
    // first_value.
    if (index < 0) return;
    g_type.key_position[index] = MeValue_True(value) ? 1 : 0;
    if (index == MeKeyTypeIndex) {
      MeLocal_Post(kKeyPositionLocal, BoolString(g_type.key_position[index]));
      if (g_type.first_value && g_type.key_position[index] && BT_GetSelected() == kKeyPositionButton)
        TypeRebindKnobs();
    }
    // Cleared by a report for any known type, not just the current one. From here on a change of
    // key type posts the cached flags.
    g_type.first_value = 0;
    return;
  }
  if (MePath_Is(a, g_type.key_fill)) {
    // Any other value leaves both the stored fill and the label alone.
    if (std::strcmp(value, "Key Bus") == 0) g_type.fill = kFillKeyBus;
    else if (std::strcmp(value, "Matte") == 0) g_type.fill = kFillMatte;
    else return;
    TypeLabelFillButton();
  }
}

// Handles a touch on the four buttons with LOCAL items; touches with other paths fall through. The
// first two become puts on the item of the current key type, the last two become a jump whose
// target depends on the key type or the fill.
void TypeTouch(intptr_t a, intptr_t c) {
  const char* type = MeKeyTypeNames[MeKeyTypeIndex];
  if (MePath_Is(a, kCleanModeLocal)) {
    // Sends the opposite of the cached flag but does not change the cache. With Linear current and
    // its flag 0, the command puts true on the Clean Mode item ending in "@Linear"; the button
    // follows when TypeValue gets the report.
    Net_SendCommandF("put %s%s#%s", g_type.clean_prefix, type, BoolStringNot(g_type.clean_mode[MeKeyTypeIndex]));
  } else if (MePath_Is(a, kKeyPositionLocal)) {
    // When c is 1 the flag is left as it is, but the knobs are still bound to the current key type
    // below.
    if (c != 1)
      Net_SendCommandF("put %s%s#%s", g_type.position_prefix, type, BoolStringNot(g_type.key_position[MeKeyTypeIndex]));
    TypeRebindKnobs();
  } else if (MePath_Is(a, kPatternSelectLocal)) {
    // The wipe pattern is the bank's main pattern, on the main side whatever the key's side.
    if (MeKeyTypeIndex == kWipePattern) {
      MePage_BankJump(0x11510000);
    } else if (MeKeyTypeIndex == kKeyWipePattern) {
      MePage_Jump(0x11160002);
    } else {
      // The side must be set before the jump, because the signal page is shared by the key and its
      // fill and the page code carries nothing to tell them apart.
      KeySignalSide = 1;
      MePage_Jump(0x11110003);
    }
  } else if (MePath_Is(a, kFillAdjustLocal)) {
    if (g_type.fill == kFillMatte) {
      MePage_Jump(0x11110002);
    } else {
      // Same page as the key's Signal Select, with the other side.
      KeySignalSide = 0;
      MePage_Jump(0x11110003);
    }
  }
}

// The twelve items the Type page subscribes: the Clean Mode and Key Position flag of every key type.
void TypeSubscribe(const char* word) {
  // Going through MeKeyTypeNames keeps the subscribed paths identical to those TypeValue can
  // resolve. The word is "add" or "remove"; the remove has to run while the prefixes still hold
  // the paths that were added.
  for (const char* type : MeKeyTypeNames) {
    Net_SendCommandF("%s %s%s", word, g_type.clean_prefix, type);
    Net_SendCommandF("%s %s%s", word, g_type.position_prefix, type);
  }
}

}  // namespace

// Routes the messages of the Type page. The first argument changes meaning with the code: a path
// for MSG_ITEM and LMSG_BTNSEL, a button number for LMSG_KNOBCREATE.
int32_t MeKeyType_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_ITEM: TypeValue(a, b); break;
    case LMSG_BTNSEL: TypeTouch(a, c); break;
    case LMSG_KNOBCREATE:
      // Freshly created Key Position knobs still carry the "LOCAL" placeholder of their table, so
      // they are bound as soon as they exist. Knobs of other buttons have fixed items and need
      // nothing.
      if (a == kKeyPositionButton) TypeRebindKnobs();
      break;
    default: break;
  }
  return 0;
}

// Closing drops the twelve subscriptions and does nothing else, so the prefixes must be unchanged
// since opening. Opening builds the paths, subscribes and then adapts the buttons to the model.
int32_t MeKeyType_Create(int32_t on) {
  if (!on) {
    TypeSubscribe("remove");
    return 1;
  }
  const char* bank = MePage_Bank();
  const char* key = MePage_KeyName();
  // This flag and the four paths are set before TypeSubscribe, so that any report the subscription
  // brings finds them ready.
  g_type.first_value = 1;
  // Key Type and Key Fill are needed here only to recognise reports. They are not part of
  // TypeSubscribe, as the buttons of the table already name them.
  std::snprintf(g_type.key_type, sizeof g_type.key_type, "%s@%s@Type@Key Type", bank, key);
  std::snprintf(g_type.key_fill, sizeof g_type.key_fill, "%s@%s@Type@Key Fill", bank, key);
  std::snprintf(g_type.clean_prefix, sizeof g_type.clean_prefix, "%s@%s@Type@Clean Mode@", bank, key);
  std::snprintf(g_type.position_prefix, sizeof g_type.position_prefix, "%s@%s@Type@Key Position@", bank, key);
  TypeSubscribe("add");
  if (MeModel_IsCompact()) {
    // Compact models lose the Wipe Pattern type, and Key Wipe Pattern gets a new rectangle. Its
    // number stays 22, so nothing else has to change.
    BT_SetHidden(21, 1);
    BT_SetRect(22, 504, 272, 588, 337);
  }
  return 0;
}

// ---- Chroma Adjust ----

int32_t MeKeyChromaAdjust_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int32_t MeKeyChromaAdjust_Create(int32_t on) {
  if (!on) return 1;
  // Takes the Shadow button away on compact models. Its row stays in the table, so the same table
  // serves both kinds of model.
  if (MeModel_IsCompact()) BT_SetHidden(22, 1);
  return 0;
}

// ---- Matte Adjust ----

namespace {

// These are item values, not button labels: the button reads "Key Edge Pattern" but the item says
// "Edge Pattern". The Proc relies on Edge Pattern being at index 1.
const char* const kMixPatterns[] = {"Key Wipe", "Edge Pattern"};
int32_t g_mix_pattern = 0;
char g_mix_pattern_path[ME_PATH_SIZE] = "";

}  // namespace

// Remembers the reported mix pattern and uses it when a jump button is touched. With Edge Pattern,
// Select opens 0x11120002 and Adjust 0x11120001; with Key Wipe they open 0x11160002 and
// 0x11160001.
int32_t MeKeyMatteAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && MePath_Is(a, g_mix_pattern_path)) {
    const int32_t index = IndexIn(kMixPatterns, 2, MeText(b));
    // An unknown value keeps the last pattern, so the jump has a target in any case.
    if (index >= 0) g_mix_pattern = index;
  } else if (code == LMSG_BTNSEL) {
    const bool edge = g_mix_pattern == 1;
    if (MePath_Is(a, "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Select")) MePage_Jump(edge ? 0x11120002 : 0x11160002);
    else if (MePath_Is(a, "LOCAL@M/E@Key@Type@Matte Adjust@Pattern Adjust")) MePage_Jump(edge ? 0x11120001 : 0x11160001);
  }
  return 0;
}

int32_t MeKeyMatteAdjust_Create(int32_t on) {
  if (!on) return 1;
  std::snprintf(g_mix_pattern_path, sizeof g_mix_pattern_path, "%s@%s@Type@Matte Adjust@Mix Pattern", MePage_Bank(),
                MePage_KeyName());
  // Both pattern choices are hidden on compact models, but Pattern Select and Pattern Adjust
  // remain and still follow the reported mix pattern.
  if (MeModel_IsCompact()) {
    BT_SetHidden(33, 1);
    BT_SetHidden(34, 1);
  }
  return 0;
}

// ---- Edge ----

namespace {

// Paths and last reported states the Edge page uses to keep Zabton and Fine Key apart.
struct EdgePage {
  char edge[ME_PATH_SIZE] = "";
  char fine_key[ME_PATH_SIZE] = "";
  // This flag and emboss are two independent reasons to grey the Zabton button. Both are kept so
  // that when one ends, the other can still hold it grey.
  int32_t fine_key_on = 0;
  int32_t emboss = 0;
};
EdgePage g_edge;
// The number of the Zabton row in ME_EDGE_COMMON_ROWS, and so valid for both Edge tables.
constexpr int32_t kZabtonButton = 53;

}  // namespace

// Adds a rule to the conditions in the Zabton row: the button is grey while Fine Key is on or the
// edge is Emboss. Example: Fine Key on, then Emboss, then Fine Key off leaves it grey because
// emboss is 1; changing the edge to Normal then releases it.
int32_t MeKeyEdge_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // swmenu4 keeps Zabton and Fine Key apart on every model.
  if (code != MSG_ITEM || (!build::FourMe && !MeModel_IsCompact())) return 0;
  const char* value = MeText(b);
  if (MePath_Is(a, g_edge.fine_key)) {
    if (std::strcmp(value, "true") == 0) {
      // The put goes out on the change from off to on, not on each report of true, so a repeated
      // report does not send it again. It has to be tested before fine_key_on is set below.
      if (build::FourMe && !g_edge.fine_key_on)
        Net_SendCommandF("put %s@%s@Edge@Zabton#false", MePage_Bank(), MePage_KeyName());
      g_edge.fine_key_on = 1;
      BT_SetInhibit(kZabtonButton, 1);
    } else {
      g_edge.fine_key_on = 0;
      if (!g_edge.emboss) BT_SetInhibit(kZabtonButton, 0);
    }
  } else if (MePath_Is(a, g_edge.edge)) {
    // Emboss only sets the flag here, as the "~@Edge#Emboss" condition in the row does the
    // greying. Leaving Emboss releases the button unless Fine Key still holds it.
    if (std::strcmp(value, "Emboss") == 0) {
      g_edge.emboss = 1;
    } else {
      g_edge.emboss = 0;
      if (!g_edge.fine_key_on) BT_SetInhibit(kZabtonButton, 0);
    }
  }
  return 0;
}

int32_t MeKeyEdge_Create(int32_t on) {
  if (!on) return 1;
  std::snprintf(g_edge.edge, sizeof g_edge.edge, "%s@%s@Edge@Edge", MePage_Bank(), MePage_KeyName());
  std::snprintf(g_edge.fine_key, sizeof g_edge.fine_key, "%s@%s@Edge@Fine Key", MePage_Bank(), MePage_KeyName());
  // The table depends on the model, so this page creates its buttons itself. The calls below
  // change buttons by number and have to come after this one.
  BT_Create(MeModel_HasResizer() ? MeKeyEdgeButtons2 : MeKeyEdgeButtons, 0);
  // Compact models have no Utility1 Bus choice for the edge fill. Matte is then left without a
  // partner and becomes a button labelled "Edge Matte".
  if (MeModel_IsCompact()) {
    BT_SetHidden(36, 1);
    BT_SetGroup(37, "");
    BT_SetLabel(37, "Edge Matte");
  }
  // swmenu4's one large model is both the compact and the split one: the button stays hidden.
  if (MeModel_SplitTakesBank() && BT_GetInhibit(36) != BT_HIDDEN) BT_SetInhibit(36, 1);
  return 0;
}

// ---- Edge Matte Adjust ----

int32_t MeKeyEdgeMatteAdjust_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }

int32_t MeKeyEdgeMatteAdjust_Create(int32_t on) {
  if (!on) return 1;
  // For the third and fourth key of a compact model, buttons 17 to 21, the flat and mixed colour
  // choices, are hidden. The pattern buttons stay, and button 22 loses "Mix" from its label.
  if (MeModel_IsCompact() && MeKey_IsThirdOrFourth(MePage_KeyName())) {
    for (int32_t id = 17; id <= 21; ++id) BT_SetHidden(id, 1);
    BT_SetLabel(22, kPatternSelectLabel);
  }
  return 0;
}

// ---- Zabton Adjust ----

namespace {

// The order is shared with kSelect and kAdjust in the Proc below; a new pattern needs an entry in
// all three.
const char* const kZabtonPatterns[] = {"Key Wipe", "Edge Pattern", "Mask Pattern"};
int32_t g_zabton_pattern = 0;
char g_zabton_pattern_path[ME_PATH_SIZE] = "";

}  // namespace

// Stores the reported zabton pattern as an index and uses it to look up the page to open. With
// Edge Pattern the index is 1, so Select opens 0x11120002 and Adjust opens 0x11120001.
int32_t MeKeyZabtonAdjust_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  static const uint32_t kSelect[] = {0x11160002, 0x11120002, 0x11130000};
  // Mask Pattern has the same page here as in kSelect. Its button is greyed by the table, but the
  // entry keeps the array as long as the name list.
  static const uint32_t kAdjust[] = {0x11160001, 0x11120001, 0x11130000};
  if (code == MSG_ITEM && MePath_Is(a, g_zabton_pattern_path)) {
    const int32_t index = IndexIn(kZabtonPatterns, 3, MeText(b));
    // Storing matched values only keeps the index within 0 to 2, which the unchecked lookups below
    // depend on.
    if (index >= 0) g_zabton_pattern = index;
  } else if (code == LMSG_BTNSEL) {
    if (MePath_Is(a, "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Select")) MePage_Jump(kSelect[g_zabton_pattern]);
    else if (MePath_Is(a, "LOCAL@M/E@Key@Edge@Zabton Adjust@Pattern Adjust")) MePage_Jump(kAdjust[g_zabton_pattern]);
  }
  return 0;
}

// Only the path is renewed; the stored pattern index stays at its last value until the item is
// reported.
int32_t MeKeyZabtonAdjust_Create(int32_t on) {
  if (!on) return 1;
  std::snprintf(g_zabton_pattern_path, sizeof g_zabton_pattern_path, "%s@%s@Edge@Zabton Adjust@Zabton Pattern",
                MePage_Bank(), MePage_KeyName());
  return 0;
}

// ---- Sub Mask ----

namespace {

// Greys the Utility1 Bus source on models where MeModel_SplitTakesBank holds. It never releases
// the button, so calling it again is harmless.
void SubMaskSplitRule() {
  constexpr int32_t kUtilityBusButton = 20;
  if (MeModel_SplitTakesBank()) BT_SetInhibit(kUtilityBusButton, 1);
}

}  // namespace

int32_t MeKeySubMask_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  // Applied again after each Mask Source report, because button 20 is bound to that item and its
  // own update could otherwise undo the grey. The substring test also matches the knob items below
  // it, such as "@Mask Source@Wipe@Size", which merely repeats the rule.
  if (code == MSG_ITEM && std::strstr(MeText(a), "@Mask Source")) SubMaskSplitRule();
  return 0;
}

int32_t MeKeySubMask_Create(int32_t on) {
  if (!on) return 1;
  // Covers the time before the first Mask Source report.
  SubMaskSplitRule();
  return 0;
}

// A pair is filled by position, Proc first and Create second, and should join two functions of the
// same page, since they share that page's static state.
const PageProcPair MeKeyTypePair = {MeKeyType_Proc, MeKeyType_Create};
// This page and Edge Matte Adjust have a Proc that just returns 0: their tables handle the
// touches, and only Create has work to do.
const PageProcPair MeKeyChromaAdjustPair = {MeKeyChromaAdjust_Proc, MeKeyChromaAdjust_Create};
const PageProcPair MeKeyMatteAdjustPair = {MeKeyMatteAdjust_Proc, MeKeyMatteAdjust_Create};
const PageProcPair MeKeyEdgePair = {MeKeyEdge_Proc, MeKeyEdge_Create};
const PageProcPair MeKeyEdgeMatteAdjustPair = {MeKeyEdgeMatteAdjust_Proc, MeKeyEdgeMatteAdjust_Create};
const PageProcPair MeKeyZabtonAdjustPair = {MeKeyZabtonAdjust_Proc, MeKeyZabtonAdjust_Create};
const PageProcPair MeKeySubMaskPair = {MeKeySubMask_Proc, MeKeySubMask_Create};
