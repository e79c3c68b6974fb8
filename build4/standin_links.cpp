// Stand-ins for the four-M/E build's loop hook and version collection until that build's pages are
// built.
#include <cstdint>

#include "build4/build4.h"
#include "core/standin.h"

STANDIN int32_t Main_TickHook() { return 0; }
STANDIN char SYS_VersionBoot[256] = "";
