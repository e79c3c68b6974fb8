// The Global Effect Combine Gp Select pages: which neighbouring DME channels are combined into
// groups, on a unit of four channels (six groups) or on two units of two channels (one group each).
// Both pages serve both menu groups, named by the second part of the page's title path.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord GeCombineGpSelectButtons[];         // six groups, Ch1-Ch4 labels
extern const ButtonRecord GeCombineGpSelect58Buttons[];       // six groups, Ch5-Ch8 labels
extern const ButtonRecord GeCombineGpSelectPairsButtons[];    // pairs Ch1-Ch2, Ch3-Ch4
extern const ButtonRecord GeCombineGpSelectPairs58Buttons[];  // pairs Ch5-Ch6, Ch7-Ch8

extern const PageProcPair GeCombineGpSelectPagePair;
extern const PageProcPair GeCombineGpSelectPairsPagePair;

int32_t GeCombineGpSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombineGpSelectPage_Init(int32_t on);
int32_t GeCombineGpSelectPairsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeCombineGpSelectPairsPage_Init(int32_t on);
