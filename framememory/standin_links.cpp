// Stand-in for the stills panel's wheel hook that the main loop calls, until the stills panel is
// built.
#include <cstdint>

#include "core/standin.h"
#include "framememory/framememory.h"

STANDIN int32_t FMStill_MapWheel(int32_t*, int32_t*, int32_t) { return 0; }
