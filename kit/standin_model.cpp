// Stand-in for the popup boxes' open-kind query until the boxes are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "kit/boxes.h"

STANDIN int32_t Box_GetOpenKind() { return StandinModel().box_open_kind; }
