// The DME Edge pages: Border/Crop (two layouts), Key Border, Art Edge, Flex Shadow, Wipe Crop and
// Color Mix, their buttons and their page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

extern const ButtonRecord DmeBorderCropButtons[];      // 0x41110100
extern const ButtonRecord DmeBorderCropFillButtons[];  // 0x41110200
extern const ButtonRecord DmeKeyBorderButtons[];       // 0x41130000
extern const ButtonRecord DmeArtEdgeButtons[];         // 0x41140000
extern const ButtonRecord DmeFlexShadowButtons[];      // 0x41150000
extern const ButtonRecord DmeWipeCropButtons[];        // 0x41160000
extern const ButtonRecord DmeColorMixButtons[];        // 0x41170000

extern const PageProcPair DmeBorderCropPagePair;
extern const PageProcPair DmeBorderCropFillPagePair;
extern const PageProcPair DmeKeyBorderPagePair;
extern const PageProcPair DmeArtEdgePagePair;
extern const PageProcPair DmeFlexShadowPagePair;
extern const PageProcPair DmeWipeCropPagePair;
extern const PageProcPair DmeColorMixPagePair;

// The page pairs: init(1) greys what the reference unit lacks and subscribes, init(0) unsubscribes;
// the procs rebuild the page on a reference change. All return 0.
int32_t DmeBorderCropPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeBorderCropPage_Init(int32_t on);
int32_t DmeBorderCropFillPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeBorderCropFillPage_Init(int32_t on);
int32_t DmeKeyBorderPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeKeyBorderPage_Init(int32_t on);
int32_t DmeArtEdgePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeArtEdgePage_Init(int32_t on);
int32_t DmeFlexShadowPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeFlexShadowPage_Init(int32_t on);
int32_t DmeWipeCropPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeWipeCropPage_Init(int32_t on);
int32_t DmeColorMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeColorMixPage_Init(int32_t on);

// The Wipe Crop pattern knob's step over the missing patterns 25-303, in the direction of travel
// from PatternLastValue.
int32_t DmeWipeCrop_SkipPattern(int32_t v);
