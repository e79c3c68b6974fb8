// The status style test page: its page code, the settings toggles it offers, and the pictures
// its image boxes show.
#pragma once
#include <cstdint>

#include "core/page_record.h"

struct SDL_Surface;

// Page code (component kind 8) of the test page.
int32_t StatusStylePage_Init(int32_t on);
int32_t StatusStylePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
extern const PageProcPair StatusStylePageCode;

// Each flips its setting, posts the matching LOCAL item and marks every live box for redraw.
int32_t StatusStyle_ToggleBackground();
int32_t StatusStyle_ToggleInvert();
int32_t StatusStyle_ToggleGrayout();
int32_t StatusStyle_ToggleSmallFont();

// Pictures loaded by the test page: 0 the test image, 1 to 3 patterns 1, 1005 and 1101.
constexpr int32_t ST_TEST_IMAGES = 4;
extern SDL_Surface* StatusTestImages[ST_TEST_IMAGES];

// A bar of 13 rows from x0 to x1 at y, grey 150 darkening by 10 per row for six rows, then
// brightening again (the spans of the clip timeline).
int32_t ST_DrawShadedBar(int32_t x0, int32_t x1, int32_t y);
