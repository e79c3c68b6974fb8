// Stand-in for the four-M/E build's own version collection until it is built.
#include <cstdint>

#include "core/services.h"
#include "core/standin.h"

STANDIN int32_t Version_Collect() { return 0; }
