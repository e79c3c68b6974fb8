// The Key Transition pages of the M/E keys: one ON transition type, or separate ON and OFF types.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord MeKeyTransitionButtons[];   // layout 0x0100: ON
extern const ButtonRecord MeKeyTransition2Buttons[];  // layout 0x0200: ON and OFF

int32_t MeKeyTransition_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyTransition_Create(int32_t on);
int32_t MeKeyTransition2_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeKeyTransition2_Create(int32_t on);

extern const PageProcPair MeKeyTransitionPair;
extern const PageProcPair MeKeyTransition2Pair;
