// Engineering Setup > Switcher > Input > FC Input Select: which primary input feeds each
// format-converter channel, and the channels' names. The left list shows the channels, the right
// one the primaries; Set assigns the primary chosen on the right to the channel chosen on the left.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherInputFcSelectLists[];
extern const ButtonRecord SwitcherInputFcSelectButtons[];
extern const KnobRecord SwitcherInputFcSelectKnobs[];
extern const PageProcPair SwitcherInputFcSelectPair;

// Entry (on = 1) adds every channel's Assign item and fills both lists from the source names;
// leaving (0) removes the items. 0 on entry, 1 on leave.
int32_t SwitcherInputFcSelectPage_Init(int32_t on);
// Assign values, source-name changes, the lists, the knobs, FC Name and Set. 0.
int32_t SwitcherInputFcSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
