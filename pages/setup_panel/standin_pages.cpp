// Stand-in for the key row mode that the page lookup reads, until the panel pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/setup_panel/key_row.h"

STANDIN int32_t KeyRowModeKeyBus = 0;
