// The Key Assign page of every bank: which keys each PGM output of an MP2 bank carries.
#pragma once
#include <cstdint>

#include "core/page_record.h"

int32_t MeMiscKeyAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MeMiscKeyAssign_Create(int32_t on);
extern const PageProcPair MeMiscKeyAssignPair;
