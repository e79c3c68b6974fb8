// What the M/E Split page shares with the pages that change the M/E layout behind its back.
#pragma once
#include <cstdint>

// 1 when the last Logical M/E Assign value named another case than the one before it; the M/E
// Split page resets its edits on entry while it is set, and clears it. 0 at start.
extern uint32_t SYS_LogicalMeChanged;
