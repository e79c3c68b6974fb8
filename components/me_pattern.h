// The M/E wipe-pattern selector (component kind 6).
#pragma once
#include <cstdint>

int32_t MePattern_Create(const void* descriptor, uint32_t argument);
int32_t MePattern_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
