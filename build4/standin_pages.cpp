// Stand-ins for the M/E board count and the FC configuration word of swmenu4 that its page lookup
// and the jump box read, until the four-M/E build pages are built.
#include <cstdint>

#include "build4/build4.h"
#include "build4/unit_config.h"
#include "core/listeners.h"
#include "core/standin.h"

STANDIN int32_t UnitConfig_FcConfig = 1;

// The boards that Circuit Board ID notices flagged; without any, one for the single-M/E model.
STANDIN int32_t Board_MeCount() {
  const int32_t flagged = (BoardMe[0] ? 1 : 0) + (BoardMe[1] ? 1 : 0);
  if (flagged > 0) return flagged;
  return SwrModelFlags[0] ? 1 : 2;
}
