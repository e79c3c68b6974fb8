// Stand-ins for the page frame's lamps until the frame is built.
#include <cstdint>

#include "components/frame.h"
#include "core/standin.h"

STANDIN int32_t Frame_SetFileLamp(int32_t) { return 0; }
STANDIN int32_t Frame_SetBusyLamp(int32_t) { return 0; }
