// The Misc > Transition > Key/ME/FTB page: the Mix transition rates of every bank in one table.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

// The record's descriptors: the four-button set the page opens with, its two lists, its page code.
extern const ButtonRecord MiscTransitionButtons[];
extern const ListRecord MiscTransitionLists[];
extern const PageProcPair MiscTransitionPair;

// Entry (on = 1, returns 0) and leaving (on = 0, returns 1).
int32_t MiscTransition_Create(int32_t on);
// Ticks, values, list touches and knob-column builds; always 0.
int32_t MiscTransition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// KeyTransitionMode of a table bank (0..5: M/E-1 .. M/E-5, P/P); 0 for any other index.
int32_t MiscTransitionPage_BankFlag(int32_t bank);
