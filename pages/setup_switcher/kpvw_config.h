// Engineering Setup > Switcher > Config > K-PVW Config: the mode, the background and the eight key
// states of every key-preview output of every bank, one list row per output as the server reports
// them.
#pragma once
#include <cstdint>

#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherKPvwConfigLists[];
extern const PageProcPair SwitcherKPvwConfigPair;

// Entry (on = 1) reads the output list, adds the K-PVW Config list and builds the buttons; leaving
// (on = 0) removes the list. 0.
int32_t SwitcherKPvwConfigPage_Init(int32_t on);
// Ticks (the key-group tabs), values, row selection, the key-group tabs and the buttons. 0.
int32_t SwitcherKPvwConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
