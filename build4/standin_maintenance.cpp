// Stand-ins for swmenu4's drawers of the panel's UI unit on the maintenance pages, until swmenu4's
// own services are built: they draw nothing.
#include <cstdint>

#include "core/standin.h"
#include "pages/maintenance/board_pages.h"
#include "pages/maintenance/maintenance/maint_pages.h"

STANDIN int32_t Maint_DrawUiUnitStatus(int32_t) { return 0; }
STANDIN int32_t Maint_DrawUiUnitLatestError(int32_t) { return 0; }
STANDIN int32_t Maint_DrawUiUnitBoards(int32_t) { return 0; }
STANDIN int32_t MaintFan_DrawUiUnit(int32_t) { return 0; }
STANDIN int32_t MaintFan_DrawCompactSwitcher(int32_t) { return 0; }
