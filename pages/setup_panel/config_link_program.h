// Engineering Setup > Panel > Config > Link/Program Button (swmenu5): the menu of the control panel's
// module set-up pages and of the two link pages; it hides what the connected panel lacks.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord LinkProgramButtons[];
extern const PageProcPair LinkProgramPair;
// Entry hides the buttons this panel does not need (0); leaving does nothing (-1).
int32_t EsPnlConfigLinkProgramButton_Init(int32_t on);
// Nothing to handle. 0.
int32_t EsPnlConfigLinkProgramButton_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
