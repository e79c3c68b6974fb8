// Stand-ins until the main loop and the log are built.
#include <cstdint>

#include "core/app.h"
#include "core/log.h"
#include "core/standin.h"

STANDIN int App_Main(int, char**) { return 0; }
STANDIN int32_t Log(int32_t, int32_t, const char*, ...) { return 1; }
