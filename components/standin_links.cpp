// Stand-ins for the timeline and the wheel hooks that the links, the dispatcher and the main loop
// call, until their modules are built. Calls are traced for the callers' tests.
#include <cstdint>

#include "components/dme_pattern.h"
#include "components/list.h"
#include "components/path_editor.h"
#include "components/timeline.h"
#include "core/standin.h"
#include "core/standin_trace.h"

STANDIN int32_t Timeline_Init() { return 0; }
STANDIN int32_t Timeline_Handle(uint32_t code, intptr_t a, intptr_t, intptr_t c, intptr_t) {
  StandinTrace("Timeline_Handle(%u,%lX,%ld)", code, static_cast<long>(a), static_cast<long>(c));
  return 0;
}
STANDIN int32_t Timeline_RequestMainRegions() {
  StandinTrace("Timeline_RequestMainRegions()");
  return 0;
}
STANDIN int32_t Timeline_RequestSubRegions() {
  StandinTrace("Timeline_RequestSubRegions()");
  return 0;
}
STANDIN int32_t Timeline_SetRegionEnable(int32_t region, int32_t on) {
  StandinTrace("Timeline_SetRegionEnable(%d,%d)", region, on);
  return 0;
}

// A list's down arrow sits at (750, 400) in the stand-in.
STANDIN int32_t List_WheelToArrow(int32_t* x, int32_t* y, int32_t button) {
  StandinTrace("List_WheelToArrow(%d,%d,%d)", *x, *y, button);
  *x = 750;
  *y = 400;
  return 1;
}
STANDIN int32_t DmePattern_WheelToArrow(int32_t*, int32_t*, int32_t) { return 0; }
STANDIN int32_t PathEdit_WheelToArrow(int32_t*, int32_t*, int32_t) { return 0; }
