// The two 3D link pages of Engineering Setup > Switcher > Config > 3D Config: 3D Input Link (left
// and right eyes of the switcher inputs, and their exchange) and FM Output Link (frame-memory
// outputs FM1-FM4 with FM5-FM8). Both act on a range of rows at once.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord Switcher3dInputLinkButtons[];
extern const ListRecord Switcher3dInputLinkLists[];
extern const KnobRecord Switcher3dInputLinkKnobs[];
extern const PageProcPair Switcher3dInputLinkPair;
extern const ButtonRecord SwitcherFmOutputLinkButtons[];
extern const ListRecord SwitcherFmOutputLinkLists[];
extern const KnobRecord SwitcherFmOutputLinkKnobs[];
extern const PageProcPair SwitcherFmOutputLinkPair;

// Entry (on = 1) adds the 328 link items and reads the source names; leaving removes them. 0.
int32_t Switcher3dInputLinkPage_Init(int32_t on);
// Link, exchange and source-name values, the range and the two buttons. 0.
int32_t Switcher3dInputLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Entry (on = 1) adds the four link items; leaving removes them. 0.
int32_t SwitcherFmOutputLinkPage_Init(int32_t on);
// Link values, the range and the FM Link button. 0.
int32_t SwitcherFmOutputLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
