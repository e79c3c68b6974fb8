// Stand-ins for the freeze watch and the stills panel's wheel hook that the links and the main loop
// call, until the frame-memory panels are built.
#include <cstdint>

#include "core/standin.h"
#include "framememory/framememory.h"

STANDIN int32_t FM_FreezeWatch = 0;
STANDIN int32_t FM_FreezeSent = 0;

STANDIN int32_t FMStill_MapWheel(int32_t*, int32_t*, int32_t) { return 0; }
