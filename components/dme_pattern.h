// The DME wipe-pattern selector (component kind 11).
#pragma once
#include <cstdint>

// Main-loop wheel hook: moves a wheel point over the selector onto its scroll arrow (then 1), else 0.
int32_t DmePattern_WheelToArrow(int32_t* x, int32_t* y, int32_t button);
