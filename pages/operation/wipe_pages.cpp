// The wipe pages of every bank: the Wipe tab rows, the pattern selector, the knob and button
// tables of Pattern Mix, Edge/Direction, its Matte Adjust, Main Modify and Sub Modify, then the
// page code that greys buttons by side and M/E split and keeps the Invert Type knob in step.
#include "pages/operation/wipe_pages.h"

#include <cstdlib>
#include <cstring>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/text.h"
#include "pages/operation/me_family.h"

// ---- Tab rows -------------------------------------------------------------------------------------------

const TabRecord MeWipeTabs[] = {
    {ME_WIPE_TAB_MAIN_PATTERN, "Main\nPattern", 0x11510000, {}},
    {ME_WIPE_TAB_PATTERN_MIX, "Pattern\nMix", 0x11520000, {}},
    {ME_WIPE_TAB_SUB_PATTERN, "Sub\nPattern", 0x11530000, {}},
    {ME_WIPE_TAB_EDGE_DIRECTION, "Edge\n/Direction", 0x11540000, {}},
    {ME_WIPE_TAB_MAIN_MODIFY, "Main\nModify", 0x11550000, {}},
    {ME_WIPE_TAB_SUB_MODIFY, "Sub\nModify", 0x11560000, {}},
    {ME_WIPE_TAB_SNAPSHOT, "Wipe\nSnapshot", 0x11570000, {}},
    {0, nullptr, 0, {}},
};

// Keeps four of the rows above under the same tab ids, but with page numbers of the form
// 0x155x0000 instead of 0x115x0000. Pattern Mix, Sub Pattern and Sub Modify have no row here. The
// row with the null label ends the table.
const TabRecord MeWipeTabsMp2[] = {
    {ME_WIPE_TAB_MAIN_PATTERN, "Main\nPattern", 0x15510000, {}},
    {ME_WIPE_TAB_EDGE_DIRECTION, "Edge\n/Direction", 0x15540000, {}},
    {ME_WIPE_TAB_MAIN_MODIFY, "Main\nModify", 0x15550000, {}},
    {ME_WIPE_TAB_SNAPSHOT, "Wipe\nSnapshot", 0x15570000, {}},
    {0, nullptr, 0, {}},
};

const MePatternRecord MeWipeMainPatternSelector = {1, "~@Pattern", nullptr, "Pattern"};

// ---- Knob tables ------------------------------------------------------------------------------------------

namespace {

// Given as the last argument for knobs that count or choose, such as Split No 1..4 or H Multi
// 1..63; percentages and positions go without it.
constexpr uint32_t FINT = ME_KNOB_INT;
// K() hands a knob table on as a bare pointer, so this closing record is the only mark of where
// the table ends. Each table needs it last.
constexpr KnobRecord KEND = ME_KNOBS_END;

// Pattern Mix.
constexpr KnobRecord kMixKnobs[] = {MeKnob(1, "Mix Ratio", 0, 100, "~@Pattern Mix@Mix@Mix Ratio"), KEND};
// The mode name in the path has to match the button's value letter for letter: "~@Pattern Mix#+
// Nam" selects the mode, and "~@Pattern Mix@+ Nam@Mix Ratio" holds its ratio. Mix, + Nam and - Nam
// therefore each keep a ratio of their own.
constexpr KnobRecord kNamPlusKnobs[] = {MeKnob(1, "Mix Ratio", 0, 100, "~@Pattern Mix@+ Nam@Mix Ratio"), KEND};
constexpr KnobRecord kNamMinusKnobs[] = {MeKnob(1, "Mix Ratio", 0, 100, "~@Pattern Mix@- Nam@Mix Ratio"), KEND};
// Start and End reach 50 beyond 0..100 on either side.
constexpr KnobRecord kMorphingKnobs[] = {MeKnob(1, "Start", -50, 150, "~@Pattern Mix@Morphing@Start"),
                                         MeKnob(2, "End", -50, 150, "~@Pattern Mix@Morphing@End"), KEND};
// Dust Mix has its own branch beside Pattern Mix, so its Mix Ratio is a separate item from the
// three ratios above.
constexpr KnobRecord kDustMixKnobs[] = {MeKnob(1, "Mix Ratio", 0, 100, "~@Dust Mix@Mix Ratio"),
                                        MeKnob(2, "H Size", 0, 100, "~@Dust Mix@H Size"),
                                        MeKnob(3, "V Size", 0, 100, "~@Dust Mix@V Size"),
                                        MeKnob(4, "Flash Rate", 0, 100, "~@Dust Mix@Flash Rate"), KEND};

// Edge/Direction.
constexpr KnobRecord kPatternLimitKnobs[] = {MeKnob(1, "Pattern Limit", 0, 100, "~@Pattern Limit@Pattern Limit"),
                                             KEND};
constexpr KnobRecord kIndependKnobs[] = {
    MeKnob(1, "Transition\nRate", 0, 999, "~@Pattern Limit Release@Independ@Transition Rate", FINT), KEND};
constexpr KnobRecord kSplitKnobs[] = {MeKnob(1, "Split No", 1, 4, "~@Split@Split No.", FINT),
                                      MeKnob(2, "Spacing", 0, 100, "~@Split@Spacing"), KEND};
constexpr KnobRecord kBorderKnobs[] = {MeKnob(1, "Width", 0, 100, "~@Edge@Border@Width"), KEND};
constexpr KnobRecord kSoftKnobs[] = {MeKnob(1, "Soft", 0, 100, "~@Edge@Soft@Soft"), KEND};
constexpr KnobRecord kSoftBorderKnobs[] = {MeKnob(1, "Width", 0, 100, "~@Edge@Soft Border@Width"),
                                           MeKnob(2, "Inner Soft", 0, 100, "~@Edge@Soft Border@Inner Soft"),
                                           MeKnob(3, "Outer Soft", 0, 100, "~@Edge@Soft Border@Outer Soft"), KEND};
// Hue gives its two bounds in falling order, 359.99 then 0, here and in the other colour tables.
// Code that reads the bounds can't take the first for the smaller one.
constexpr KnobRecord kEdgeMatteKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Edge Fill@Matte@Luminance"),
                                          MeKnob(2, "Saturation", 0, 100, "~@Edge Fill@Matte@Saturation"),
                                          MeKnob(3, "Hue", 359.99, 0, "~@Edge Fill@Matte@Hue"), KEND};

// Edge/Direction > Matte Adjust.
constexpr KnobRecord kFlatColorKnobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Edge Matte@Flat Color@Luminance"),
                                          MeKnob(2, "Saturation", 0, 100, "~@Edge Matte@Flat Color@Saturation"),
                                          MeKnob(3, "Hue", 359.99, 0, "~@Edge Matte@Flat Color@Hue"), KEND};
constexpr KnobRecord kColor1Knobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Color 1@Luminance"),
                                       MeKnob(2, "Saturation", 0, 100, "~@Color 1@Saturation"),
                                       MeKnob(3, "Hue", 359.99, 0, "~@Color 1@Hue"), KEND};
constexpr KnobRecord kColor2Knobs[] = {MeKnob(1, "Luminance", 0, 100, "~@Color 2@Luminance"),
                                       MeKnob(2, "Saturation", 0, 100, "~@Color 2@Saturation"),
                                       MeKnob(3, "Hue", 359.99, 0, "~@Color 2@Hue"), KEND};
constexpr KnobRecord kMattePositionKnobs[] = {MeKnob(1, "Position H", -200, 200, "~@Position@H Position"),
                                              MeKnob(2, "Position V", -200, 200, "~@Position@V Position"), KEND};
// Invert Type is bound straight to its item here, so the Matte Adjust page code has nothing to do
// for it, unlike the knob of the same name in kMultiMp2Knobs.
constexpr KnobRecord kMatteMultiKnobs[] = {MeKnob(1, "H Multi", 1, 63, "~@Multi@H Multi", FINT),
                                           MeKnob(2, "V Multi", 1, 63, "~@Multi@V Multi", FINT),
                                           MeKnob(3, "Invert Type", 1, 4, "~@Multi@Invert Type", FINT), KEND};
// This table and the Angle and Speed tables below serve both Matte Adjust and the Modify pages.
// That works because their paths start at "~" and name no page; a changed range shows up on all of
// those pages.
constexpr KnobRecord kAspectKnobs[] = {MeKnob(1, "Aspect", -100, 100, "~@Aspect@Aspect"), KEND};
constexpr KnobRecord kAngleKnobs[] = {MeKnob(1, "Angle", -100, 100, "~@Rotation@Angle@Angle"), KEND};
constexpr KnobRecord kSpeedKnobs[] = {MeKnob(1, "Speed", -100, 100, "~@Rotation@Speed@Speed"), KEND};

// Main and Sub Modify.
constexpr KnobRecord kPositionKnobs[] = {MeKnob(1, "Position H", -200, 200, "~@Position@Position@H Position"),
                                         MeKnob(2, "Position V", -200, 200, "~@Position@Position@V Position"), KEND};
constexpr KnobRecord kMagnitudeKnobs[] = {MeKnob(1, "Angle", -100, 100, "~@Rotation@Magnitude@Angle"),
                                          MeKnob(2, "Magnitude", -200, 200, "~@Rotation@Magnitude@Magnitude"), KEND};
// The Invert Type knob of the MP2 side is the page's own: its turns reach the page code.
constexpr KnobRecord kMultiMp2Knobs[] = {MeKnob(1, "H Multi", 1, 63, "~@Multi@H Multi", FINT),
                                         MeKnob(2, "V Multi", 1, 63, "~@Multi@V Multi", FINT),
                                         MeKnob(3, "Invert Type", 1, 4, "Panel@Common@Knob2", FINT), KEND};
// The third knob is Shift with an item of its own, where the MP2 table has Invert Type, so the Sub
// Modify page needs no message handling for it.
constexpr KnobRecord kSubMultiKnobs[] = {MeKnob(1, "H Multi", 1, 63, "~@Multi@H Multi", FINT),
                                         MeKnob(2, "V Multi", 1, 63, "~@Multi@V Multi", FINT),
                                         MeKnob(3, "Shift", -100, 100, "~@Multi@Shift"), KEND};
constexpr KnobRecord kPairingHKnobs[] = {MeKnob(1, "Width", 1, 128, "~@Pairing@H@Width", FINT),
                                         MeKnob(2, "H Offset", -100, 100, "~@Pairing@H@H Offset"),
                                         MeKnob(3, "V Offset", -100, 100, "~@Pairing@H@V Offset"), KEND};
constexpr KnobRecord kPairingVKnobs[] = {MeKnob(1, "Width", 1, 128, "~@Pairing@V@Width", FINT),
                                         MeKnob(2, "H Offset", -100, 100, "~@Pairing@V@H Offset"),
                                         MeKnob(3, "V Offset", -100, 100, "~@Pairing@V@V Offset"), KEND};
// The axis must be a string literal, because it is joined to its neighbours when the code is
// compiled: "H" turns the first path into "~@Modulation@H@Amplitude". The body holds its own
// closing record and semicolon, so the uses below add neither.
#define WIPE_MODULATION_KNOBS(name, axis)                                          \
  constexpr KnobRecord name[] = {                                                  \
      MeKnob(1, "Amplitude", 0, 100, "~@Modulation@" axis "@Amplitude"),           \
      MeKnob(2, "Frequency", 0, 100, "~@Modulation@" axis "@Frequency"),           \
      MeKnob(3, "Speed", -100, 100, "~@Modulation@" axis "@Speed"),                \
      MeKnob(4, "Shape", 1, 3, "~@Modulation@" axis "@Shape", FINT), KEND};
WIPE_MODULATION_KNOBS(kModulationHKnobs, "H")
WIPE_MODULATION_KNOBS(kModulationVKnobs, "V")
WIPE_MODULATION_KNOBS(kFringeKnobs, "Fringe")
#undef WIPE_MODULATION_KNOBS
constexpr KnobRecord kSpringKnobs[] = {MeKnob(1, "Gain", -100, 100, "~@Spring@Gain"), KEND};
constexpr KnobRecord kSpiralKnobs[] = {MeKnob(1, "Magnitude", -100, 100, "~@Spiral@Magnitude"),
                                       MeKnob(2, "Wave Speed", -100, 100, "~@Spiral@Wave Speed"), KEND};

// ---- Button tables ------------------------------------------------------------------------------------

constexpr MeItems Items(const char* item0, const char* item1 = nullptr, const char* item2 = nullptr) {
  // Items left out become null pointers: Items("~@Edge#Soft") gives {"~@Edge#Soft", nullptr,
  // nullptr}. The first item is the button's own value or jump target; the later ones mostly hold
  // conditions, such as "~@Multi#false" on Multi Adjust.
  return MeItems{{item0, item1, item2}};
}
// Shortens the button tables. Buttons whose knobs don't come from one fixed table use KnobCode
// instead.
constexpr KnobLink K(const KnobRecord* table) { return KnobTable(table); }

// Buttons that the Pattern Mix, Edge/Direction and Main/Sub Modify tables share.
constexpr ButtonRecord kDirection[] = {
    MeButton(17, 17, BT_TOGGLE, "Normal", "Direction", Items("~@Direction@Normal#*")),
    MeButton(18, 18, BT_TOGGLE, "Normal\n/Reverse", "Direction", Items("~@Direction@Normal/Reverse#*")),
    MeButton(19, 19, BT_TOGGLE, "Reverse", "Direction", Items("~@Direction@Reverse#*")),
    MeButton(20, 20, BT_TOGGLE, "Pattern\nLimit", nullptr, Items("~@Pattern Limit#*"), K(kPatternLimitKnobs)),
    MeButton(21, 21, BT_SELECT, "Auto Trans\nRate", "Pattern Limit Release", Items("~@Pattern Limit Release#Auto")),
    MeButton(22, 22, BT_SELECT, "Independ\nTrans Rate", "Pattern Limit Release",
             Items("~@Pattern Limit Release#Independ"), K(kIndependKnobs)),
    MeButton(33, 33, BT_SELECT_CLEAR, "Border", "Edge", Items("~@Edge#Border"), K(kBorderKnobs)),
    MeButton(34, 34, BT_SELECT_CLEAR, "Soft", "Edge", Items("~@Edge#Soft"), K(kSoftKnobs)),
    MeButton(35, 35, BT_SELECT_CLEAR, "Soft\nBorder", "Edge", Items("~@Edge#Soft Border"), K(kSoftBorderKnobs)),
};

// Buttons 17 to 22, 33 and 34, common to the three Modify tables. The parameters are the item of
// Center and the knob link of Multi, the two places where a table may differ. Id 35 is left free
// for the Multi Adjust jump, which the MP2 table does without. There is no comma at the end, so
// each use adds one.
#define WIPE_MODIFY_TOP(center_item, multi_link)                                                                 \
  MeButton(17, 17, BT_TOGGLE, "Position", "Position", Items("~@Position@Position#*"), K(kPositionKnobs)),       \
      MeButton(18, 18, BT_MOMENTARY, "Center", "Position", Items(center_item)),                                 \
      MeButton(19, 19, BT_TOGGLE, "Auto\nCenter", "Position", Items("~@Position@Auto Center#*")),               \
      MeButton(20, 20, BT_SELECT_CLEAR, "Angle", "Rotation", Items("~@Rotation#Angle"), K(kAngleKnobs)),        \
      MeButton(21, 21, BT_SELECT_CLEAR, "Speed", "Rotation", Items("~@Rotation#Speed"), K(kSpeedKnobs)),        \
      MeButton(22, 22, BT_SELECT_CLEAR, "Magnitude", "Rotation", Items("~@Rotation#Magnitude"),                 \
               K(kMagnitudeKnobs)),                                                                             \
      MeButton(33, 33, BT_TOGGLE, "Aspect", nullptr, Items("~@Aspect#*"), K(kAspectKnobs)),                     \
      MeButton(34, 34, BT_TOGGLE, "Multi", nullptr, Items("~@Multi#*"), multi_link)
// Buttons 36, 37 and 49 to 53, which Main Modify and Sub Modify share unchanged and the MP2 table
// leaves out. The Multi Adjust button goes between the two macros to keep the ids rising.
#define WIPE_MODIFY_BOTTOM                                                                                       \
  MeButton(36, 36, BT_SELECT_CLEAR, "H", "Pairing", Items("~@Pairing#H"), K(kPairingHKnobs)),                    \
      MeButton(37, 37, BT_SELECT_CLEAR, "V", "Pairing", Items("~@Pairing#V"), K(kPairingVKnobs)),                \
      MeButton(49, 49, BT_TOGGLE, "H", "Modulation", Items("~@Modulation@H#*"), K(kModulationHKnobs)),          \
      MeButton(50, 50, BT_TOGGLE, "V", "Modulation", Items("~@Modulation@V#*"), K(kModulationVKnobs)),          \
      MeButton(51, 51, BT_TOGGLE, "Fringe", "Modulation", Items("~@Modulation@Fringe#*"), K(kFringeKnobs)),     \
      MeButton(52, 52, BT_TOGGLE, "Spring", nullptr, Items("~@Spring#*"), K(kSpringKnobs)),                     \
      MeButton(53, 53, BT_TOGGLE, "Spiral", nullptr, Items("~@Spiral#*"), K(kSpiralKnobs))

}  // namespace

// Buttons 17 to 20 set one item, Pattern Mix, so choosing one replaces another. Full and Semi also
// carry "~@Pattern Mix#null" as a condition, so their state follows the mix too. That is why
// PatternMixRules covers both groups and has to run again when a Pattern Mix value arrives.
const ButtonRecord MeWipePatternMixButtons[] = {
    MeButton(17, 17, BT_SELECT_CLEAR, "Mix", "Pattern Mix", Items("~@Pattern Mix#Mix"), K(kMixKnobs)),
    MeButton(18, 18, BT_SELECT_CLEAR, "+ Nam", "Pattern Mix", Items("~@Pattern Mix#+ Nam"), K(kNamPlusKnobs)),
    MeButton(19, 19, BT_SELECT_CLEAR, "- Nam", "Pattern Mix", Items("~@Pattern Mix#- Nam"), K(kNamMinusKnobs)),
    MeButton(20, 20, BT_SELECT_CLEAR, "Morphing", "Pattern Mix", Items("~@Pattern Mix#Morphing"), K(kMorphingKnobs)),
    MeButton(21, 21, BT_TOGGLE, "Dust Mix", nullptr, Items("~@Dust Mix#*"), K(kDustMixKnobs)),
    MeButton(33, 33, BT_SELECT_CLEAR, "Full", "Main/Sub Link", Items("~@Main/Sub Link#Full", "~@Pattern Mix#null")),
    MeButton(34, 34, BT_SELECT_CLEAR, "Semi", "Main/Sub Link", Items("~@Main/Sub Link#Semi", "~@Pattern Mix#null")),
    ME_BUTTONS_END,
};

// The shared records are copied one by one, so a record added to kDirection appears only once its
// index is listed here and in the MP2 table. The "!" in "~@Edge Fill#!Matte" turns the condition
// of Matte Adjust round: it holds for every fill except Matte.
const ButtonRecord MeWipeEdgeDirectionButtons[] = {
    kDirection[0], kDirection[1], kDirection[2], kDirection[3], kDirection[4], kDirection[5],
    kDirection[6], kDirection[7], kDirection[8],
    MeButton(36, 36, BT_TOGGLE, "Split", nullptr, Items("~@Split#*"), K(kSplitKnobs)),
    MeButton(49, 49, BT_SELECT, "Utility2\nBus", "Edge Fill", Items("~@Edge Fill#Utility2 Bus")),
    MeButton(50, 50, BT_SELECT, "Matte", "Edge Fill", Items("~@Edge Fill#Matte"), K(kEdgeMatteKnobs)),
    MeButton(51, 51, BT_JUMP, "Matte\nAdjust", nullptr, Items("#+11540001", "~@Edge Fill#!Matte")),
    ME_BUTTONS_END,
};

// Split, Utility2 Bus and the Matte Adjust jump are absent. Edge Color keeps id 50, the Matte item
// and the Matte knobs of the table above, but as a BT_SELECT_ONLY button outside any group, since
// there is no second fill to choose from.
const ButtonRecord MeWipeEdgeDirectionMp2Buttons[] = {
    kDirection[0], kDirection[1], kDirection[2], kDirection[3], kDirection[4], kDirection[5],
    kDirection[6], kDirection[7], kDirection[8],
    MeButton(50, 50, BT_SELECT_ONLY, "Edge Color", nullptr, Items("~@Edge Fill#Matte"), K(kEdgeMatteKnobs)),
    ME_BUTTONS_END,
};

namespace {
// Holds while Edge Matte has any value but Mix Color. With Flat Color selected, for example, the
// condition is met and the buttons that carry it go grey.
constexpr const char* kNotMixColor = "~@Edge Matte#!Mix Color";
}  // namespace

// Buttons 19 to 51 shape the mix colour and go grey while the edge matte is another one; button
// 18's second item is the value the Mix Color knobs are chosen by.
const ButtonRecord MeWipeEdgeMatteAdjustButtons[] = {
    MeButton(17, 17, BT_SELECT, "Flat Color", "Edge Matte", Items("~@Edge Matte#Flat Color"), K(kFlatColorKnobs)),
    MeButton(18, 18, BT_SELECT, "Mix Color", "Edge Matte", Items("~@Edge Matte#Mix Color", "~@Mix Pattern#"),
             KnobCode(57)),
    MeButton(19, 19, BT_TOGGLE, "Color\nInvert", nullptr, Items("~@Color Invert#*", kNotMixColor)),
    MeButton(20, 20, BT_SELECT_ONLY, "Color 1", nullptr, Items("~@Color 1", kNotMixColor), K(kColor1Knobs)),
    MeButton(21, 21, BT_SELECT_ONLY, "Color 2", nullptr, Items("~@Color 2", kNotMixColor), K(kColor2Knobs)),
    MeButton(33, 33, BT_SELECT_ONLY, "Position", nullptr, Items("~@Position", kNotMixColor), K(kMattePositionKnobs)),
    MeButton(34, 34, BT_TOGGLE, "Multi", nullptr, Items("~@Multi#*", kNotMixColor), K(kMatteMultiKnobs)),
    MeButton(35, 35, BT_TOGGLE, "Aspect", nullptr, Items("~@Aspect#*", kNotMixColor), K(kAspectKnobs)),
    MeButton(36, 36, BT_SELECT_CLEAR, "Angle", "Rotation", Items("~@Rotation#Angle", kNotMixColor), K(kAngleKnobs)),
    MeButton(37, 37, BT_SELECT_CLEAR, "Speed", "Rotation", Items("~@Rotation#Speed", kNotMixColor), K(kSpeedKnobs)),
    MeButton(49, 49, BT_SELECT, "Wipe", "Mix Pattern", Items("~@Mix Pattern#Wipe", kNotMixColor)),
    MeButton(50, 50, BT_SELECT, "Pattern", "Mix Pattern", Items("~@Mix Pattern#Pattern", kNotMixColor)),
    MeButton(51, 51, BT_JUMP, "Mix Pattern\nSelect", nullptr,
             Items("#+11540002", kNotMixColor, "~@Mix Pattern#!Pattern")),
    ME_BUTTONS_END,
};

// Multi takes its knobs through KnobCode here rather than from a fixed table. Multi Adjust carries
// "~@Multi#false", so the jump depends on Multi being on.
const ButtonRecord MeWipeMainModifyButtons[] = {
    WIPE_MODIFY_TOP("~@Position@Center#true", KnobCode(113)),
    MeButton(35, 35, BT_JUMP, "Multi\nAdjust", nullptr, Items("#+11550001", "~@Multi#false")),
    WIPE_MODIFY_BOTTOM,
    ME_BUTTONS_END,
};

// Multi gets kMultiMp2Knobs, whose third knob is not bound to a wipe item. MeWipeMainModify_Proc
// carries its value to and from Invert Type.
const ButtonRecord MeWipeMainModifyMp2Buttons[] = {
    WIPE_MODIFY_TOP("~@Position@Center#true", K(kMultiMp2Knobs)),
    ME_BUTTONS_END,
};

// Has the same button ids as the Main Modify table, so both pages can use the same id ranges when
// they grey everything.
const ButtonRecord MeWipeSubModifyButtons[] = {
    WIPE_MODIFY_TOP("~@Position@Center", K(kSubMultiKnobs)),
    MeButton(35, 35, BT_JUMP, "Multi\nAdjust", nullptr, Items("#+11560001", "~@Multi#false")),
    WIPE_MODIFY_BOTTOM,
    ME_BUTTONS_END,
};

#undef WIPE_MODIFY_TOP
#undef WIPE_MODIFY_BOTTOM

// ---- Page code -------------------------------------------------------------------------------------------

namespace {

// Compares the whole name, case included: "M/E-2" matches only that bank and not a longer name
// that starts with it.
bool BankIs(const char* name) { return std::strcmp(MePage_Bank(), name) == 0; }
// Needs both a split model and one of these two modes. In any other mode Pattern Mix and Sub
// Modify stay as their tables define them.
bool SplitModel() {
  return MeModel_IsSplit() && (MeSplitMode == ME_SPLIT_WITHOUT_ME2 || MeSplitMode == ME_SPLIT_WITHOUT_ME2_ME3);
}

// Both ends are included: 17, 20 greys 17, 18, 19 and 20. It only sets the state and never clears
// it. Button ids jump from 22 to 33 and from 37 to 49, so callers make one call for each row.
void InhibitRange(int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) BT_SetInhibit(id, 1);
}
// Works like InhibitRange, with both ends included, but takes the buttons off the page instead of
// greying them.
void HideRange(int32_t first, int32_t last) {
  for (int32_t id = first; id <= last; ++id) BT_SetHidden(id, 1);
}

// The M/E split takes the mix away from every bank, and the dust mix from M/E-2 and M/E-3.
void PatternMixRules() {
  // Nothing is released here, so running the rules again is harmless and a page outside the split
  // keeps its buttons as they are.
  if (!SplitModel()) return;
  InhibitRange(17, 20);
  InhibitRange(33, 34);
  // Dust Mix, button 21, is left out of the ranges above because it depends on the bank. On M/E-1
  // it stays usable while 17 to 20, 33 and 34 go grey; on M/E-2 it goes grey with them.
  if (BankIs("M/E-2") || BankIs("M/E-3")) BT_SetInhibit(21, 1);
}

// Main Modify: the bank whose Invert Type item the page follows, and whether it was read since
// the Multi knobs were built.
constexpr size_t kBankNameSize = 16;
// Filled when the page opens and read by the page code until it closes, so the "remove" names the
// same item as the "add" whatever MePage_Bank returns by then. There is one copy for the page
// code, which assumes one open Main Modify page at a time. With its terminator, "PGM/PST SUB"
// takes 12 of the 16 bytes.
char g_modify_bank[kBankNameSize];
// 0 while the page still waits for a value to put on the knob, 1 once it has been set. Opening the
// page and building the Multi knobs both return it to 0.
int32_t g_invert_read = 0;
// Must equal the id of Multi in WIPE_MODIFY_TOP, as kInvertKnob must equal the number of Invert
// Type in kMultiMp2Knobs. Renumbering either one means changing both places.
constexpr int32_t kMultiButton = 34;
constexpr int32_t kInvertKnob = 3;

}  // namespace

int32_t MeWipeMainPattern_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// The Create functions in this group share one convention: 0 after opening the page, 1 after
// closing it.
int32_t MeWipeMainPattern_Create(int32_t on) { return on ? 0 : 1; }

int32_t MeWipePatternMix_Proc(uint32_t code, intptr_t a, intptr_t, intptr_t, intptr_t) {
  // A value of the pattern mix lets the buttons release what the split took away: take it again.
  const char* path = reinterpret_cast<const char*>(a);
  // The message code is tested first because the first argument is a path only for MSG_ITEM. The
  // search accepts the mix item itself and everything below it, such as "@Pattern
  // Mix@Morphing@Start", while a "@Dust Mix" path passes by.
  if (code == MSG_ITEM && path && std::strstr(path, "@Pattern Mix")) PatternMixRules();
  return 0;
}
int32_t MeWipePatternMix_Create(int32_t on) {
  if (!on) return 1;
  // Sets the state the page opens with; the Proc above only restores it after later reports.
  PatternMixRules();
  return 0;
}

int32_t MeWipeEdgeDirection_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int32_t MeWipeEdgeDirection_Create(int32_t on) {
  if (!on) return 1;
  // These three ranges take in every button of MeWipeEdgeDirectionButtons. The blocks that follow
  // still run and add to this one, so an inactive side can also have hidden or renamed buttons.
  if (MePage_SideInactive()) {
    InhibitRange(17, 22);
    InhibitRange(33, 36);
    InhibitRange(49, 51);
  }
  // The compact model has no Split button and shows a single utility bus without a number. The
  // split block comes later, so its label would replace this one if both applied.
  if (MeModel_IsCompact()) {
    BT_SetHidden(36, 1);
    BT_SetLabel(49, "Utility\nBus");
  }
  if (MeModel_IsSplit()) {
    // Only M/E-2 loses the utility bus and the Matte Adjust jump in this mode, and M/E-1 shows
    // Utility1. The other banks keep the "Utility2" label from the table. Only the label changes:
    // button 49 still uses the item "~@Edge Fill#Utility2 Bus".
    if (MeSplitMode == ME_SPLIT_WITHOUT_ME2) {
      if (BankIs("M/E-2")) {
        BT_SetInhibit(49, 1);
        BT_SetInhibit(51, 1);
      } else if (BankIs("M/E-1")) {
        BT_SetLabel(49, "Utility1\nBus");
      }
    } else if (MeSplitMode == ME_SPLIT_WITHOUT_ME2_ME3) {
      // With M/E-3 gone as well, it is treated like M/E-2, and PGM/PST joins M/E-1 in showing
      // Utility1. Button 50, Matte, stays usable on all of them, though the jump to its adjust
      // page may be grey.
      if (BankIs("M/E-2") || BankIs("M/E-3")) {
        BT_SetInhibit(49, 1);
        BT_SetInhibit(51, 1);
      } else if (BankIs("M/E-1") || BankIs("PGM/PST")) {
        BT_SetLabel(49, "Utility1\nBus");
      }
    }
  }
  return 0;
}

int32_t MeWipeEdgeMatteAdjust_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int32_t MeWipeEdgeMatteAdjust_Create(int32_t on) {
  if (!on) return 1;
  // Greys the choice between Flat Color and Mix Color. The remaining buttons need no call here, as
  // they follow the current Edge Matte value through kNotMixColor.
  if (MeModel_SplitTakesBank()) {
    BT_SetInhibit(17, 1);
    BT_SetInhibit(18, 1);
  }
  return 0;
}

// Links the Invert Type item to a knob that has no wipe item of its own. Building the Multi knobs
// sends a "read", the first report that comes back sets the knob, and LMSG_KNOBVAR sends a value
// out as a "put". All three steps apply only to the Multi button, and the commands use the bank
// name stored by MeWipeMainModify_Create.
int32_t MeWipeMainModify_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case LMSG_KNOBCREATE:
      if (a != kMultiButton) break;
      // Cleared before the request goes out, so that the answer counts as the first report and can
      // move the knob.
      g_invert_read = 0;
      Net_SendCommandF("read %s@Wipe@Main Modify@Multi@Invert Type", g_modify_bank);
      break;
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      // Only the first report after the knobs were built moves the knob: later echoes of the
      // operator's own turns would fight the knob.
      if (!path || !value || !std::strstr(path, "Invert Type")) break;
      // Knob 3 belongs to whichever button is selected. With Pairing H selected, for example, it
      // is V Offset, and an Invert Type report would overwrite that. A report skipped for this
      // reason leaves the flag at 0, so a later one can still set the knob.
      if (BT_GetSelected() != kMultiButton || g_invert_read) break;
      NB_SetVar(kInvertKnob, std::atof(value));
      g_invert_read = 1;
      break;
    }
    case LMSG_KNOBVAR:
      // c = 1: b is the knob's value rounded to an integer.
      if (BT_GetSelected() != kMultiButton || c != 1) break;
      // For b = 3 on bank M/E-1 this sends "put M/E-1@Wipe@Main Modify@Multi@Invert Type#3". The
      // cast is needed because %d reads an int, while intptr_t can be wider.
      Net_SendCommandF("put %s@Wipe@Main Modify@Multi@Invert Type#%d", g_modify_bank, static_cast<int32_t>(b));
      break;
    default: break;
  }
  return 0;
}
int32_t MeWipeMainModify_Create(int32_t on) {
  if (!on) {
    // Undoes the "add" made on opening, using the stored name; nothing may change g_modify_bank in
    // between.
    Net_SendCommandF("remove %s@Wipe@Main Modify@Multi@Invert Type", g_modify_bank);
    return 1;
  }
  // The name has to be complete, suffix included, before the "add" below is built from it.
  SafeStrCopy(g_modify_bank, MePage_Bank(), sizeof g_modify_bank);
  // In category 2 the items sit under a bank name with a suffix: "M/E-1" becomes "M/E-1 SUB". The
  // size passed is that of the whole buffer, not of the space left.
  if (PageId_Category(0) == 2) SafeStrCat(g_modify_bank, " SUB", sizeof g_modify_bank);
  Net_SendCommandF("add %s@Wipe@Main Modify@Multi@Invert Type", g_modify_bank);
  // A 1 left from an earlier opening would make the Proc ignore the first report for this one.
  g_invert_read = 0;
  // The ranges cover all the ids of the full Main Modify table: 17 to 22, 33 to 37 and 49 to 53.
  if (MePage_SideInactive()) {
    InhibitRange(17, 22);
    InhibitRange(33, 37);
    InhibitRange(49, 53);
  }
  // Hides Multi Adjust, Pairing, Modulation, Spring and Spiral. What remains is the set from
  // WIPE_MODIFY_TOP, the same buttons as in the MP2 table.
  if (MeModel_IsCompact()) {
    HideRange(35, 37);
    HideRange(49, 53);
  }
  return 0;
}

int32_t MeWipeSubModify_Proc(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
int32_t MeWipeSubModify_Create(int32_t on) {
  if (!on) return 1;
  // Unlike the Dust Mix rule, this one doesn't look at the bank: in either split mode the whole
  // page goes grey on every bank.
  if (SplitModel()) {
    InhibitRange(17, 22);
    InhibitRange(33, 37);
    InhibitRange(49, 53);
  }
  return 0;
}

// In each pair the message handler comes first and the open and close function second. A page
// record refers to such a pair through its KIND_PAGE_CODE entry.
const PageProcPair MeWipeMainPatternPair = {MeWipeMainPattern_Proc, MeWipeMainPattern_Create};
const PageProcPair MeWipePatternMixPair = {MeWipePatternMix_Proc, MeWipePatternMix_Create};
const PageProcPair MeWipeEdgeDirectionPair = {MeWipeEdgeDirection_Proc, MeWipeEdgeDirection_Create};
const PageProcPair MeWipeEdgeMatteAdjustPair = {MeWipeEdgeMatteAdjust_Proc, MeWipeEdgeMatteAdjust_Create};
const PageProcPair MeWipeMainModifyPair = {MeWipeMainModify_Proc, MeWipeMainModify_Create};
const PageProcPair MeWipeSubModifyPair = {MeWipeSubModify_Proc, MeWipeSubModify_Create};
