// The shared colour-correction adjust sets and their knob tables.
#include "pages/video/ccr_adjust.h"

#include <cstdio>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/net.h"
#include "core/text.h"

namespace {

// Keeps a constant table of adjust sets keyed by selector button id and turns one set into a
// titled knob column. A page looks its set up by button, then hands it to the knob builder
// together with its own path-making callback, so the table stays free of any page's item names.
// The greying rule stands apart: it works from three on/off states and holds no state of its own.
constexpr uint32_t kDecimal2 = 2;
constexpr KnobRecord kKnobsEnd = {0, nullptr, 0, 0, 0, nullptr, 0};
constexpr size_t kControlSize = 64;

// The page binds each knob's item once the knobs stand in the column.
constexpr KnobRecord Adjust(int32_t id, const char* label, double minimum, double maximum) {
  return {id, label, kDecimal2, minimum, maximum, "", 0};
}
const KnobRecord kVideoProcessSet[] = {
    Adjust(1, "Video Gain", -200, 200), Adjust(2, "Y Gain", -200, 200), Adjust(3, "C Gain", -200, 200),
    Adjust(4, "Hue Delay", -180, 180), Adjust(5, "Black Level", -116.9, 116.9), kKnobsEnd};
#define CCR_COLOUR_SET(name, minimum, maximum)                                                      \
  const KnobRecord name[] = {Adjust(1, "Red", minimum, maximum), Adjust(2, "Green", minimum, maximum), \
                             Adjust(3, "Blue", minimum, maximum), Adjust(4, "All", minimum, maximum), kKnobsEnd}
CCR_COLOUR_SET(kBlackSet, -100, 100);
CCR_COLOUR_SET(kWhiteSet, 0, 200);
CCR_COLOUR_SET(kGammaSet, -100, 100);
CCR_COLOUR_SET(kKneeSet, 20, 75);
CCR_COLOUR_SET(kDarkClipSet, -50, 149.99);
CCR_COLOUR_SET(kWhiteClipSet, -49.99, 150);
#undef CCR_COLOUR_SET

#define CCR_COLOURS(control) {{control, "Red"}, {control, "Green"}, {control, "Blue"}, {control, "All"}}
const CcrAdjustSet kAdjustSets[] = {
    {33, "Video\nProcess", CCR_SECTION_VIDEO_PROCESS, kVideoProcessSet,
     build::FourMe ? "Video Process Knob" : "Video Process Adjust",
     {{"V Gain", nullptr}, {"Y Gain", nullptr}, {"C Gain", nullptr}, {"Hue", nullptr}, {"Black", nullptr}}},
    {49, "Black", CCR_SECTION_PRIMARY_CCR, kBlackSet, "Primary CCR Adjust", CCR_COLOURS("Black")},
    {50, "White", CCR_SECTION_PRIMARY_CCR, kWhiteSet, "Primary CCR Adjust", CCR_COLOURS("White")},
    {51, "Gamma", CCR_SECTION_PRIMARY_CCR, kGammaSet, "Primary CCR Adjust", CCR_COLOURS("Gamma")},
    {52, "Knee", CCR_SECTION_PRIMARY_CCR, kKneeSet, "Primary CCR Adjust", CCR_COLOURS("Knee")},
    {53, "Dark", CCR_SECTION_RGB_CLIP, kDarkClipSet, "RGB Clip Adjust", CCR_COLOURS("Dark")},
    {54, "White", CCR_SECTION_RGB_CLIP, kWhiteClipSet, "RGB Clip Adjust", CCR_COLOURS("White")},
};
#undef CCR_COLOURS

}  // namespace

const CcrAdjustSet* CcrAdjust_ForButton(int32_t button) {
  for (const CcrAdjustSet& set : kAdjustSets)
    if (set.button == button) return &set;
  return nullptr;
}

void CcrAdjust_ShowKnobs(const CcrAdjustSet& set, CcrAdjustItem item, int32_t number) {
  NB_AssignTable(set.knobs);
  NB_SetTitle(set.title);
  // Stops at the first null control. The colour sets fill four entries, so their zero-initialised
  // fifth ends the loop.
  for (int32_t k = 0; k < CCR_ADJUST_KNOBS && set.controls[k].control; ++k) {
    const CcrAdjustControl& c = set.controls[k];
    char control[kControlSize];
    // Black with Red gives "Black@Red" in swmenu4 and "Black Red" in swmenu5.
    if (c.colour) std::snprintf(control, sizeof control, build::FourMe ? "%s@%s" : "%s %s", c.control, c.colour);
    else SafeStrCopy(control, c.control, sizeof control);
    char path[NET_LINE_SIZE];
    item(path, sizeof path, set, control, number);
    // Knob ids start at 1, so controls[] must keep the order of the set's knob table: entry 0
    // binds knob 1.
    NB_ChangeItem(k + 1, path);
  }
}

void CcrAdjust_GreySections(bool ccr_on, bool primary_ccr_on, bool rgb_clip_on) {
  auto grey = [](int32_t first, int32_t last) {
    for (int32_t id = first; id <= last; ++id) BT_SetInhibit(id, 1);
  };
  if (!ccr_on) {
    grey(33, 38);
    grey(49, 54);
    return;
  }
  // Keys 33-38 depend on the CCR switch alone. With CCR on, Primary CCR off and RGB Clip on, just
  // 49-52 go grey.
  if (!primary_ccr_on) grey(49, 52);
  if (!rgb_clip_on) grey(53, 54);
}
