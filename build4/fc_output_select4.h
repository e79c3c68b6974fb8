// swmenu4's Engineering Setup > Switcher > Output > FC Output Select page: routes each of the two
// FC outputs of a "4 In 2 Out" compact switcher to one of the 32 switcher outputs.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// The page creates its two lists itself; the record's list table is empty.
extern const ListRecord SwitcherFcOutputSelectLists[];
extern const ButtonRecord SwitcherFcOutputSelectButtons[];
extern const KnobRecord SwitcherFcOutputSelectKnobs[];
extern const PageProcPair SwitcherFcOutputSelectPair;

int32_t SwitcherFcOutputSelectPage_Init(int32_t on);
int32_t SwitcherFcOutputSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
