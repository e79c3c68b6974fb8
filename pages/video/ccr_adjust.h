// The colour-correction adjust sets that the CCR pages share (the Aux bus CCR page, swmenu4's input
// CCR page): which selector shows which knobs, the section that must be on for them, the knobs'
// ranges and the item part of each knob, and the section rule that greys the section keys.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/knobs.h"

// A CCR switch and its three sections.
enum CcrSection : int32_t {
  CCR_SECTION_CCR = 0,
  CCR_SECTION_VIDEO_PROCESS,
  CCR_SECTION_PRIMARY_CCR,
  CCR_SECTION_RGB_CLIP,
  CCR_SECTIONS
};
constexpr int32_t CCR_ADJUST_KNOBS = 5;  // knobs 1-5 (the colour sets use 1-4)

struct CcrAdjustControl {
  const char* control;
  const char* colour;  // null for a control without colours
};
struct CcrAdjustSet {
  int32_t button;  // the selector: 33 Video Process, 49-52 Primary CCR, 53-54 RGB Clip
  const char* title;
  int32_t section;  // the section that must be on
  const KnobRecord* knobs;
  const char* group;  // swmenu5's video-process group is "Video Process Adjust", swmenu4's "Video Process Knob"
  CcrAdjustControl controls[CCR_ADJUST_KNOBS];
};

// The set that a selector button shows; null for any other button.
const CcrAdjustSet* CcrAdjust_ForButton(int32_t button);
// The item of knob k of a set for one bus or input, made by the page's own item family.
using CcrAdjustItem = void (*)(char* out, size_t size, const CcrAdjustSet& set, const char* control, int32_t number);
// Appends the set's knobs to the knob column under the set's title and binds each to its item for
// that number. The control part is "<control>@<colour>" in swmenu4 and "<control> <colour>" in
// swmenu5, or the control alone.
void CcrAdjust_ShowKnobs(const CcrAdjustSet& set, CcrAdjustItem item, int32_t number);
// Greys the section keys (33-38) and the adjust selectors (49-54) that the CCR switch and the
// sections leave without effect; releases nothing.
void CcrAdjust_GreySections(bool ccr_on, bool primary_ccr_on, bool rgb_clip_on);
