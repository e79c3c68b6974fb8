// The DME Video Modify pages (Defocus/Blur in two layouts, Color Modify, Mosaic, Mask and its
// sub-page) and the Freeze page: their buttons, knob tables, list and page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord DmeDefocusBlurButtons[];       // 0x41210100, one mode for both effects
extern const ButtonRecord DmeDefocusBlurModesButtons[];  // 0x41210200, separate modes
extern const ButtonRecord DmeColorModifyButtons[];       // 0x41230000
extern const ButtonRecord DmeMosaicButtons[];            // 0x41240000
extern const ButtonRecord DmeMaskButtons[];              // 0x41270000
extern const ListRecord DmeMaskLists[];
extern const ButtonRecord DmeFreezeButtons[];            // 0x41310000

// The knob tables of the separate-modes page: [effect 0 Defocus, 1 Blur][mode 0 Video/Key, 1 Video,
// 2 Key].
constexpr int32_t DME_DEFOCUS_MODES = 3;
extern const KnobRecord* const DmeDefocusBlurKnobs[2][DME_DEFOCUS_MODES];

extern const PageProcPair DmeDefocusBlurPagePair;
extern const PageProcPair DmeDefocusBlurModesPagePair;
extern const PageProcPair DmeColorModifyPagePair;
extern const PageProcPair DmeMosaicEffectPagePair;
extern const PageProcPair DmeMaskPagePair;
extern const PageProcPair DmeMaskSubPagePair;  // 0x41270001
extern const PageProcPair DmeFreezePagePair;

int32_t DmeDefocusBlurPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeDefocusBlurPage_Init(int32_t on);
int32_t DmeDefocusBlurModesPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeDefocusBlurModesPage_Init(int32_t on);
int32_t DmeColorModifyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeColorModifyPage_Init(int32_t on);
int32_t DmeMosaicEffectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeMosaicEffectPage_Init(int32_t on);
int32_t DmeMaskPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeMaskPage_Init(int32_t on);
int32_t DmeMaskSubPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeMaskSubPage_Init(int32_t on);
int32_t DmeFreezePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeFreezePage_Init(int32_t on);

// The Mask pattern knob's step over the missing patterns (valid: 21, 24 and 304 up), in the
// direction of travel from PatternLastValue.
int32_t DmeMask_SkipPattern(int32_t v);
