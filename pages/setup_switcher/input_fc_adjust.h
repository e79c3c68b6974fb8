// Engineering Setup > Switcher > Input > FC Adjust: the format converters of the switcher inputs,
// channel by channel, in blocks of four channels. Each block's conversion direction (up, down,
// HD-to-HD, none), worked out from the FC Format item, chooses the list, buttons and knobs; the
// page draws and hit-tests its two view tabs and four block tabs itself.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherInputFcAdjustLists[];
// The FC Adjust keys, the same on the Input and the Output FC Adjust pages: the convert layout's
// and the down-converter layout's.
extern const ButtonRecord SwitcherFcAdjustButtons[];
extern const ButtonRecord SwitcherFcAdjustDownButtons[];
extern const PageProcPair SwitcherInputFcAdjustPair;

// Entry (on = 1) reads the FC Format item and resets the channels; the layout is built when its
// value arrives. Leaving (0) removes every channel's items. 0.
int32_t SwitcherInputFcAdjustPage_Init(int32_t on);
// Ticks (layout builds, tab flashes), touches on the tabs, values, buttons, knobs and the list. 0.
int32_t SwitcherInputFcAdjustPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
