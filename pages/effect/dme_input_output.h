// The DME Input/Output pages (Bkgd in two layouts, Video/Key, Process, Graphic) and the Enhanced
// Video Modify pages (Sketch, Metal, Dim & Fade, Glow): their buttons and page code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

// Offers the button tables and the Proc/Init pairs through which these pages are shown and kept in
// step with the reference unit. A table supplies the buttons, Init then greys or releases some of
// them by slot id, and Proc asks for the page again when the reference changes. The tables are
// declared without a size, so code that walks one must stop at its closing empty record.
extern const ButtonRecord DmeBkgdButtons[];      // 0x41610100
extern const ButtonRecord DmeBkgdFillButtons[];  // 0x41610200
extern const ButtonRecord DmeVideoKeyButtons[];  // 0x41620000
extern const ButtonRecord DmeProcessButtons[];   // 0x41630000
extern const ButtonRecord DmeGraphicsButtons[];  // 0x41640200
extern const ButtonRecord DmeSketchButtons[];    // 0x41710000
extern const ButtonRecord DmeMetalButtons[];     // 0x41720000
extern const ButtonRecord DmeDimFadeButtons[];   // 0x41730000
extern const ButtonRecord DmeGlowButtons[];      // 0x41740000

// Members stand in the order Proc, Init.
extern const PageProcPair DmeBkgdPagePair;  // both layouts
extern const PageProcPair DmeVideoKeyPagePair;
extern const PageProcPair DmeProcessPagePair;
extern const PageProcPair DmeGraphicsPagePair;
extern const PageProcPair DmeSketchPagePair;
extern const PageProcPair DmeMetalPagePair;
extern const PageProcPair DmeDimFadePagePair;
extern const PageProcPair DmeGlowPagePair;

// In the Procs a and b matter only for item messages, as path and value text; c and d go unused.
// Each returns 0.
int32_t DmeBkgdPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Init does nothing when on is 0.
int32_t DmeBkgdPage_Init(int32_t on);
int32_t DmeVideoKeyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeVideoKeyPage_Init(int32_t on);
int32_t DmeProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeProcessPage_Init(int32_t on);
int32_t DmeGraphicsPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeGraphicsPage_Init(int32_t on);
int32_t DmeSketchPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeSketchPage_Init(int32_t on);
int32_t DmeMetalPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeMetalPage_Init(int32_t on);
int32_t DmeDimFadePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeDimFadePage_Init(int32_t on);
int32_t DmeGlowPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DmeGlowPage_Init(int32_t on);
