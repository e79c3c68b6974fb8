// Three Engineering Setup > Switcher > Config sub-pages: Side Flags (the aspect of a range of V/K
// pairs and the side-flag widths), Switching Timing (the field the switcher cuts on) and 3D Config
// (the way to the two 3D link pages).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord SwitcherSideFlagsButtons[];
extern const ListRecord SwitcherSideFlagsLists[];
extern const KnobRecord SwitcherSideFlagsKnobs[];
extern const PageProcPair SwitcherSideFlagsPair;
extern const ButtonRecord SwitcherSwitchingTimingButtons[];
extern const PageProcPair SwitcherSwitchingTimingPair;
extern const ButtonRecord Switcher3dConfigButtons[];
extern const PageProcPair Switcher3dConfigPair;

// Entry (on = 1) adds the aspect and width items and shows the kept range; leaving removes them. 0.
int32_t SwitcherSideFlagsPage_Init(int32_t on);
// Aspect and width values, the range by touch, knobs and ALL key, the aspect buttons, the width
// knobs, and a source-name or crosspoint change (the page is built again). 0.
int32_t SwitcherSideFlagsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Entry greys what this switcher cannot use; the buttons send themselves. 0.
int32_t SwitcherSwitchingTimingPage_Init(int32_t on);
int32_t SwitcherSwitchingTimingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Entry greys both page jumps while 3D mode is off or the page is locked. 0.
int32_t Switcher3dConfigPage_Init(int32_t on);
int32_t Switcher3dConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
