// The Key Row Operation page's mode, which the page lookup reads.
#pragma once
#include <cstdint>

// 1 while the key row mode is "Key Bus", 0 for "Key Deleg/AUX".
extern int32_t KeyRowMode_IsKeyBus;
// 1 while the key row mode is "Key Deleg/AUX", 0 for "Key Bus": the four-M/E program keeps its
// Key/AUX/Function Assign page shut while the row delegates.
extern int32_t KeyRowMode_IsKeyDeleg;
