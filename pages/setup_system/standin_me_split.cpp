// Stand-in for the M/E Split page's flag that the Logical M/E Assign page writes, until the M/E
// Split page is built.
#include <cstdint>

#include "core/standin.h"
#include "pages/setup_system/me_split.h"

STANDIN uint32_t SYS_LogicalMeChanged = 0;
