// Engineering Setup > Switcher > Input > Video Process: the input video processing of every
// switcher input, on or off, with five levels (video gain, Y gain, C gain, hue delay, black level)
// set for the current input by its keys and knobs. swmenu4 titles the page "CCR".
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherInputVideoProcessLists[];
extern const ButtonRecord SwitcherInputVideoProcessButtons[];
extern const KnobRecord SwitcherInputVideoProcessKnobs[];
extern const PageProcPair SwitcherInputVideoProcessPair;

// Entry (on = 1) reads every input's levels, adds every Video Process item, the Bus CCR item and
// the current input's levels; leaving (0) removes them. 0 on entry, 1 on leave.
int32_t SwitcherInputVideoProcessPage_Init(int32_t on);
// Values, row selection by list and Src No knob, the two keys and the level knobs. 0.
int32_t SwitcherInputVideoProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
