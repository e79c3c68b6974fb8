// Stand-ins for the timeline's region setters until the key-frame timeline is built.
#include <cstdint>

#include "components/timeline.h"
#include "core/standin.h"
#include "core/standin_trace.h"

STANDIN int32_t Timeline_SetRegionDisplay(int32_t region, int32_t display) {
  StandinTrace("Timeline_SetRegionDisplay(%d,%d)", region, display);
  return 0;
}
STANDIN int32_t Timeline_SetPriority(int32_t region, int32_t priority) {
  StandinTrace("Timeline_SetPriority(%d,%d)", region, priority);
  return 0;
}
