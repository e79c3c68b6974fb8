// Engineering Setup > Panel > Config > Link/Program Button > Flexi Pad Module 0x73210010 (swmenu5):
// what the flexi pad module's UNDO key does; and the Multi Function Module jump page 0x73210020 to
// the three multi-function assign pages.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord FlexiPadModuleLists[];
extern const ButtonRecord FlexiPadModuleButtons[];
extern const PageProcPair FlexiPadModulePair;
extern const ButtonRecord MultiFunctionModuleButtons[];

int32_t EsPnlConfigPgmBtnFlexiPadModule_Create(int32_t on);
int32_t EsPnlConfigPgmBtnFlexiPadModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
