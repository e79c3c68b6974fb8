// Stand-in for swmenu4's key flag table until the four-M/E build pages are built.
#include <cstdint>

#include "build4/key_flags.h"
#include "core/standin.h"

STANDIN int32_t MeKeyFlagTable[MeKeyFlagBanks][MeKeyFlagKeys] = {};
