// Stand-ins for the M/E board count and the FC configuration word of swmenu4 that its page lookup
// reads, until the four-M/E build pages are built.
#include <cstdint>

#include "build4/build4.h"
#include "build4/unit_config.h"
#include "core/listeners.h"
#include "core/standin.h"

STANDIN int32_t UnitConfig_FcConfig = 1;

// The boards flagged by the Circuit Board ID notices, two when none was reported.
STANDIN int32_t Board_MeCount() {
  const int32_t flagged = (BoardMe[0] ? 1 : 0) + (BoardMe[1] ? 1 : 0);
  return flagged > 0 ? flagged : 2;
}
