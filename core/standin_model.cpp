// Stand-ins for the loop's touch point until its module is built.
#include <cstdint>

#include "core/app.h"
#include "core/standin.h"
#include "core/standin_trace.h"

STANDIN int32_t LastTouchX = 0;
STANDIN int32_t LastTouchY = 0;
