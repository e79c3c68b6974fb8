// Stand-ins for the All Page Display driver that the main loop calls, until the maintenance pages
// are built.
#include <cstdint>

#include "core/standin.h"
#include "core/standin_trace.h"
#include "pages/maintenance/all_page_display.h"
#include "pages/maintenance/diagnosis.h"

STANDIN int32_t AllPageDisplayOn = 0;
STANDIN int32_t AllPageDisp_Tick() { return 0; }
