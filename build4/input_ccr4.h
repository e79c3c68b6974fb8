// swmenu4's Engineering Setup > Switcher > Input > CCR page: the colour correction of the 48 inputs
// of a compact switcher (the CCR switch, the Video Process, Primary CCR and RGB Clip sections, their
// unity resets and adjust knobs), opened in place of the common page on a compact setup target.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t INPUT_CCR_INPUTS = 48;
constexpr int32_t INPUT_CCR_FC_INPUTS = 8;

struct InputCcrRow {
  char fc[8];     // "(FC%d)" of the first FC input assigned to the input, or empty
  char name[17];  // the source name of the Video Process list
  char video_process[4];  // "On" or empty
  char primary_ccr[4];
  char rgb_clip[4];
  uint32_t ccr;  // 1 while the input's CCR is enabled
};
extern InputCcrRow InputCcrRows[INPUT_CCR_INPUTS];
// The input each FC input 1-8 is assigned to, -1 none.
extern int32_t InputCcrFcAssign[INPUT_CCR_FC_INPUTS];
// The selected input (0..47), kept between visits.
extern int32_t InputCcrSelected;

extern const ListRecord SwitcherInputCcrLists[];
extern const ButtonRecord SwitcherInputCcrButtons[];
extern const KnobRecord SwitcherInputCcrKnobs[];
extern const PageProcPair SwitcherInputCcrPair;

// Entry (1) subscribes the FC assignments and the four section items of every input; leaving (0)
// removes them. 0 on entry, 1 on leave.
int32_t SwitcherInputCcrPage_Init(int32_t on);
int32_t SwitcherInputCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// The selected input's lamps, adjust knobs and key states. 0.
int32_t EsSwInputCcr_Refresh();
