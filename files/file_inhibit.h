// The notice the menu areas show at their group tops while a file transfer reads or writes the
// units' registers.
#pragma once
#include <cstdint>

struct PageProcPair;

int32_t FileInhibitPage_Init(int32_t on);
int32_t FileInhibitPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
extern const PageProcPair FileInhibitPair;
