// The key-frame time line (component kind 9): regions, key-frame data streams and their drawing.
#pragma once
#include <cstdint>

int32_t Timeline_Init();
int32_t Timeline_Create(const void* descriptor, uint32_t argument);
// Also receives the binary channel's timeline frames (code 128: a = argument, b = data, c = count).
int32_t Timeline_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t Timeline_RequestMainRegions();
int32_t Timeline_RequestSubRegions();
int32_t Timeline_SetRegionEnable(int32_t region, int32_t on);
int32_t Timeline_SetRegionDisplay(int32_t region, int32_t display);  // 0 shown, 1 not shown, 2 deleted
int32_t Timeline_SetPriority(int32_t region, int32_t priority);
