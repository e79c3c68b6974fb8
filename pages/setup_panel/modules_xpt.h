// Engineering Setup > Panel > Config > Link/Program Button > Xpt Module 0x73210012 (swmenu5): the
// mode of the cross-point module's PRE MCRO/POST MCRO key group for each bank.
#pragma once
#include <cstdint>

#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord XptModuleLists[];
extern const KnobRecord XptModuleKnobs[];
extern const PageProcPair XptModulePair;

// Entry (1) subscribes the six banks' modes and makes the mode buttons (six with MP2); leaving (0)
// removes them and goes back to M/E-1.
int32_t EsPnlConfigPgmBtnXptModule_Create(int32_t on);
int32_t EsPnlConfigPgmBtnXptModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
