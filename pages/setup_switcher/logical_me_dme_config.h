// Two small Engineering Setup > Switcher > Config sub-pages: Logical M/E Assign (which physical bank
// takes the P/P role) and DME Config (which DME channels each bank may use).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

extern const PageProcPair SwitcherLogicalMeAssignPair;
// Record 0x73310006 (eight channels) and 0x73310106 (two, on switcher model type 256).
extern const ListRecord SwitcherDmeConfigLists[];
extern const ListRecord SwitcherDmeConfig2Lists[];
extern const ButtonRecord SwitcherDmeConfigButtons[];
extern const ButtonRecord SwitcherDmeConfig2Buttons[];
extern const PageProcPair SwitcherDmeConfigPair;

// Entry (on = 1) builds the list and buttons for the model; leaving removes the item. 0.
int32_t SwitcherLogicalMeAssignPage_Init(int32_t on);
// The Logical M/E Assign value. 0.
int32_t SwitcherLogicalMeAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Entry (on = 1) adds every bank's channel items; leaving removes them. 0.
int32_t SwitcherDmeConfigPage_Init(int32_t on);
// Channel values, bank selection and the channel buttons. 0.
int32_t SwitcherDmeConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
