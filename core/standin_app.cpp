// Stand-ins until the main loop is built.
#include <cstdint>

#include "core/app.h"
#include "core/standin.h"

STANDIN int App_Main(int, char**) { return 0; }
