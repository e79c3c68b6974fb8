// The DME wipe-pattern selector (component kind 11).
#pragma once
#include <cstdint>

// Main-loop wheel hook: moves a wheel point over the selector onto its scroll arrow (then 1), else 0.
int32_t DmePattern_WheelToArrow(int32_t* x, int32_t* y, int32_t button);

// Kind-11 create; null tears the selector down.
struct DmePatternRecord;
int32_t DmePattern_Create(const DmePatternRecord* record, uint32_t argument);
int32_t DmePattern_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
