// The key-frame path editor (component kind 13).
#pragma once
#include <cstdint>

// Main-loop wheel hook: moves a wheel point over the editor onto its scroll arrow (then 1), else 0.
int32_t PathEdit_WheelToArrow(int32_t* x, int32_t* y, int32_t button);
