// The Global Effect Shadow pages: per-channel and combined shadows of each group, and the layouts
// for a single channel and for channel pairs on units of their own.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord GeShadowButtons[];         // 0x42130000
extern const ButtonRecord GeShadowCh1Buttons[];      // 0x42130100
extern const ButtonRecord GeShadowPairsButtons[];    // 0x42130200
extern const ButtonRecord GeShadow58Buttons[];       // 0x42230000
extern const ButtonRecord GeShadowPairs58Buttons[];  // 0x42230100
extern const ButtonRecord GeShadowCh5Buttons[];      // pair Ch5-Ch6 alone (no layout id)

// Per group (0 Ch1-Ch4, 1 Ch5-Ch8): 1 after a "true" report of the group's combined shadow. Kept
// for the whole run.
extern int32_t GeShadowCombine[2];

extern const PageProcPair GeShadowPagePair;
extern const PageProcPair GeShadowCh1PagePair;
extern const PageProcPair GeShadowPairsPagePair;
extern const PageProcPair GeShadow58PagePair;
extern const PageProcPair GeShadowPairs58PagePair;
extern const PageProcPair GeShadowCh5PagePair;

int32_t GeShadowPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeShadowPage_Init(int32_t on);
int32_t GeShadowCh1Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeShadowCh1Page_Init(int32_t on);
int32_t GeShadowPairsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeShadowPairsPage_Init(int32_t on);
int32_t GeShadow58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeShadow58Page_Init(int32_t on);
int32_t GeShadowPairs58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeShadowPairs58Page_Init(int32_t on);
int32_t GeShadowCh5Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeShadowCh5Page_Init(int32_t on);
