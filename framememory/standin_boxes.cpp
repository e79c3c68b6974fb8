// Stand-in for the external-HDD finished flag, until the frame-memory module is built.
#include <cstdint>

#include "core/standin.h"
#include "framememory/framememory.h"

STANDIN int32_t FmHdd_Finished = 0;
