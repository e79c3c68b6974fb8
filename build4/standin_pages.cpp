// Stand-in for the FC configuration word of swmenu4 that its page lookup reads, until the four-M/E
// build pages are built.
#include <cstdint>

#include "build4/unit_config.h"
#include "core/standin.h"

STANDIN int32_t UnitConfig_FcConfig = 1;

