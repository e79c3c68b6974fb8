// Engineering Setup > Switcher > Input > Active Area Size (swmenu5): the 4K active area, 3840x2160
// or 4096x2160, of every 4K input, a group of four consecutive switcher inputs.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherInputActiveAreaLists[];
extern const ButtonRecord SwitcherInputActiveAreaButtons[];
extern const KnobRecord SwitcherInputActiveAreaKnobs[];
extern const PageProcPair SwitcherInputActiveAreaPair;

// Entry (on = 1) reads the input list and adds every group's size item; leaving (0) removes them.
// 0 on entry, 1 on leave.
int32_t SwitcherInputActiveAreaPage_Init(int32_t on);
// List and size values, the group by list and knob, the two size keys. 0.
int32_t SwitcherInputActiveAreaPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
