// Stand-ins for the external-HDD state that the page engine and the page frame read, until the
// external-HDD pages are joined.
#include <cstdint>

#include "core/standin.h"
#include "framememory/framememory.h"

STANDIN int32_t FmHdd_PanelReleased = 0;

STANDIN int32_t FmHdd_IsAvailable() { return 1; }
