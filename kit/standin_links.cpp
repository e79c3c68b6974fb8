// Stand-ins for the popup box's event entry and close until the boxes are built.
#include <cstdint>

#include "core/standin.h"
#include "kit/boxes.h"

STANDIN int32_t Box_Event(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
STANDIN int32_t Box_Close() { return 0; }
