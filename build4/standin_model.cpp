// Stand-ins for swmenu4's Unit Config listeners and its output-board test until that build's
// pages are built.
#include <cstdint>

#include "build4/unit_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/predicates.h"
#include "core/standin.h"

STANDIN int32_t UnitConfig_ReadFcConfig(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
STANDIN int32_t UnitConfig_ReadPanelType(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
// Output boards exist only on type-2048 switchers, where slot 6 reports them.
STANDIN int32_t Board_HasOut(int32_t n) {
  return SwrModelType == 2048 && (n == 0 || n == 1) && BoardOut[0] ? 1 : 0;
}
