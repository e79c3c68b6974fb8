// Engineering Setup > Switcher > Config > PGM Config: the background and the key enables of every
// program output of every bank, one list row per program output as the server reports them.
#pragma once
#include <cstdint>

#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherPgmConfigLists[];
extern const PageProcPair SwitcherPgmConfigPair;

// Entry (on = 1) reads the output and PGM Config lists and builds the buttons and the row knob;
// leaving sends nothing. 0.
int32_t SwitcherPgmConfigPage_Init(int32_t on);
// Values, row selection by touch and knob, the Bkgd and Key buttons. 0.
int32_t SwitcherPgmConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
