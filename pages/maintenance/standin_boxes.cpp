// Stand-in for the All Page Display Mode page's Top Menu flag, until the maintenance pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/maintenance/all_page_display_mode.h"

STANDIN int32_t TopMenuMode = 0;
STANDIN int32_t ProcStatusDemoSwitch = 0;
