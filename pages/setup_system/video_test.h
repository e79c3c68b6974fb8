// The video test (page VIDEO_TEST_PAGE): video_test.bmp of the USB storage over the whole screen,
// the pointer hidden; a touch goes back to the Engineering Menu.
#pragma once
#include <cstdint>

#include "core/page_record.h"

extern const PageProcPair VideoTestPair;

int32_t VideoTestPage_Init(int32_t on);
int32_t VideoTestPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
