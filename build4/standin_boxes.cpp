// Stand-ins for the compact switcher's board count and model flags, until swmenu4's unit
// configuration services are built.
#include <cstdint>

#include "build4/unit_config.h"
#include "core/devices.h"
#include "core/standin.h"

STANDIN uint32_t CompactModelFlags[2] = {0, 0};
STANDIN int32_t Board_MeCount() {
  if (SystemType == 2048) return CompactModelFlags[0] ? 1 : 2;
  return 0;
}
