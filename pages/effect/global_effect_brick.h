// The Global Effect Brick pages of both groups: the brick layout, where three combined channels can
// form a brick, and the layout without one.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"

// The Brick buttons of both groups (the items follow the title path: "Global Effect@Ch1-Ch4@Brick"
// or "Global Effect@Ch5-Ch8@Brick"); button 17 toggles "~@Brick#*".
extern const ButtonRecord GeBrickButtons[];

extern const PageProcPair GeBrickPagePair;       // 0x42120100
extern const PageProcPair GeBrickOffPagePair;    // 0x42120200
extern const PageProcPair GeBrick58PagePair;     // 0x42220100
extern const PageProcPair GeBrickOff58PagePair;  // 0x42220200

int32_t GeBrickPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeBrickPage_Init(int32_t on);
int32_t GeBrickOffPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeBrickOffPage_Init(int32_t on);
int32_t GeBrick58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeBrick58Page_Init(int32_t on);
int32_t GeBrickOff58Page_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t GeBrickOff58Page_Init(int32_t on);
