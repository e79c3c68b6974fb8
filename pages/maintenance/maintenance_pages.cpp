// The page records of the maintenance, error-list and utility pages.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/maintenance/maintenance/maint_pages.h"

const PageRecord MaintenancePages[] = {
    {MAINT_MAIN_PAGE, {"Maintenance", "Main"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintenanceMainButtons, 0},
      {KIND_PAGE_CODE, &MaintenanceMainPagePair, 0}}},
    {MAINT_LATEST_ERROR_PAGE, {"Maintenance", "Latest Error"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintenanceLatestErrorButtons, 0},
      {KIND_PAGE_CODE, &MaintenanceLatestErrorPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
