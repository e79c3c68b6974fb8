// The DSK Fader Assign pages' state that the list widget reads.
#pragma once
#include <cstdint>

// 1 while the current row's fader assignment is inhibited on pages 0x73210001 and 0x73210030.
extern int32_t DskFaderInhibitShown;
