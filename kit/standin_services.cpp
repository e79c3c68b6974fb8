// Stand-in for the whole-screen update until the drawing kit is built.
#include <cstdint>

#include "core/standin.h"
#include "kit/draw.h"

STANDIN int32_t Screen_UpdateAll() { return 0; }
