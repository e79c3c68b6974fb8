// The key-frame path editor (component kind 13).
#pragma once
#include <cstdint>

// Main-loop wheel hook: moves a wheel point over the editor onto its scroll arrow (then 1), else 0.
int32_t PathEdit_WheelToArrow(int32_t* x, int32_t* y, int32_t button);

// Kind-13 create; null tears the editor down (returns 1).
struct PathEditRecord;
int32_t PathEdit_Create(const PathEditRecord* table, uint32_t argument);
int32_t PathEdit_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
