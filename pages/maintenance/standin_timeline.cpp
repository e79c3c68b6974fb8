// Stand-in for the All Page Display debug strip that the timeline's information box calls, until
// the maintenance pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/maintenance/all_page_display.h"

STANDIN int32_t AllPageDisp_DrawInfo(uint32_t) { return 0; }
