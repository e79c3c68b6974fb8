// Stand-in for the fader-assignment flag that the list widget reads, until the panel pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/setup_panel/dsk_fader_assign.h"

STANDIN int32_t DskFaderAssign_RowInhibited = 0;
