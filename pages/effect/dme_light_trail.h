// The DME Light/Trail pages Lighting, Trail, Motion Decay, KF Strobe and Wind: their buttons and
// the page code that fits them to the reference unit (Spot Lighting has pages of its own).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord DmeLightingButtons[];     // 0x41510000
extern const ButtonRecord DmeTrailButtons[];        // 0x41520000
extern const ButtonRecord DmeMotionDecayButtons[];  // 0x41530000
extern const ButtonRecord DmeKfStrobeButtons[];     // 0x41540000
extern const ButtonRecord DmeWindButtons[];         // 0x41550000

extern const PageProcPair DmeLightingPagePair;
extern const PageProcPair DmeTrailPagePair;
extern const PageProcPair DmeMotionDecayPagePair;
extern const PageProcPair DmeKfStrobePagePair;
extern const PageProcPair DmeWindPagePair;

int32_t DmeLightingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeLightingPage_Init(int32_t on);
int32_t DmeTrailPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeTrailPage_Init(int32_t on);
int32_t DmeMotionDecayPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeMotionDecayPage_Init(int32_t on);
int32_t DmeKfStrobePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeKfStrobePage_Init(int32_t on);
int32_t DmeWindPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeWindPage_Init(int32_t on);
