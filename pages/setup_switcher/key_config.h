// Engineering Setup > Switcher > Config > Key Config: on a split switcher, how many of four keyers
// M/E-1 and M/E-2 take each ("Key Assign1"), and M/E-3 and P/P ("Key Assign2").
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord SwitcherKeyConfigButtons[];
extern const ListRecord SwitcherKeyConfigLists[];
extern const PageProcPair SwitcherKeyConfigPair;

// Entry (on = 1) adds both assign items and greys what the split does not offer; leaving removes
// them. 0.
int32_t SwitcherKeyConfigPage_Init(int32_t on);
// The two assign values and buttons. 0.
int32_t SwitcherKeyConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
