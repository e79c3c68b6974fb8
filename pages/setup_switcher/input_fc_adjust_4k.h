// The FC Adjust 4K forms (swmenu5): with the 4K up-converter board each group of four FC channels
// is one 4K channel, of which the form sets the conversion, motion selection, Super Resolution
// and Default. The page engine opens the first form (0x73320102) in place of FC Adjust; the second,
// fuller form (IP/Doubler, phases, Kick Start, Division Mode) has code and tables but no record.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherInputFcAdjust4kLists[];
extern const ButtonRecord SwitcherInputFcAdjust4kButtons[];
extern const KnobRecord SwitcherInputFcAdjust4kKnobs[];
extern const PageProcPair SwitcherInputFcAdjust4kPair;

extern const ListRecord SwitcherInputFcAdjust4kAltLists[];
extern const ButtonRecord SwitcherInputFcAdjust4kAltButtons[];
extern const KnobRecord SwitcherInputFcAdjust4kAltKnobs[];
extern const PageProcPair SwitcherInputFcAdjust4kAltPair;

// Entry (on = 1) subscribes the 4K Up Converter item and every channel's items; the layout is
// built when the converter's value arrives. Leaving (0) removes the channel items. 0 / 1.
int32_t SwitcherInputFcAdjust4kPage_Init(int32_t on);
int32_t SwitcherInputFcAdjust4kPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherInputFcAdjust4kAltPage_Init(int32_t on);
int32_t SwitcherInputFcAdjust4kAltPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
