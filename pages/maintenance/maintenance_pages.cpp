// The page records of the maintenance, error-list and utility pages.
#include "components/frame.h"
#include "core/build_config.h"
#include "core/engmenu.h"
#include "core/page_tables.h"
#include "pages/maintenance/board_pages.h"
#include "pages/maintenance/maintenance/maint_pages.h"
#include "pages/maintenance/service/engineering_menu.h"
#include "pages/maintenance/service/secret_menu.h"
#include "pages/setup_system/flash_editor.h"
#include "pages/setup_system/hidden_pages.h"
#include "pages/setup_system/screen_saver_setup.h"
#include "pages/setup_system/video_test.h"

// Declares one record per page: a page number, the title path and a list of parts, each a kind
// with its data and a number. Every page has a frame and a page-code entry; buttons, lists and
// knobs are added where the page needs them. For FRAME_SUB the number in the frame part is
// ENGINEERING_MENU_PAGE, the menu the test and setup pages belong to. The unavailable page shares
// the title of the main page but has its own number and code. The Flash Editor exists only when
// SW_ME_COUNT is 5. The PAGE_TABLE_END record closes the table and must stay last.
const PageRecord MaintenancePages[] = {
    {MAINT_MAIN_PAGE, {"Maintenance", "Main"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintenanceMainButtons, 0},
      {KIND_PAGE_CODE, &MaintenanceMainPagePair, 0}}},
    {MAINT_LATEST_ERROR_PAGE, {"Maintenance", "Latest Error"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintenanceLatestErrorButtons, 0},
      {KIND_PAGE_CODE, &MaintenanceLatestErrorPagePair, 0}}},
    {MAINT_CIRCUIT_BOARD_PAGE, {"Maintenance", "Circuit Board"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintCircuitBoardButtons, 0}, {KIND_LIST, MaintCircuitBoardLists, 0},
      {KIND_PAGE_CODE, &MaintCircuitBoardPagePair, 0}}},
    {MAINT_PSU_PAGE, {"Maintenance", "PSU"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintPsuButtons, 0}, {KIND_LIST, MaintPsuLists, 0},
      {KIND_PAGE_CODE, &MaintPsuPagePair, 0}}},
    {MAINT_FAN_PAGE, {"Maintenance", "Fan"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintFanButtons, 0}, {KIND_LIST, MaintFanLists, 0},
      {KIND_PAGE_CODE, &MaintFanPagePair, 0}}},
    {MAINT_BOARD_CONFIG_PAGE, {"Maintenance", "Board Config"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_BUTTONS, MaintBoardConfigButtons, 0}, {KIND_KNOBS, MaintBoardConfigKnobs, 0},
      {KIND_LIST, MaintBoardConfigLists, 0}, {KIND_PAGE_CODE, &MaintBoardConfigPagePair, 0}}},
    {MAINTENANCE_UNAVAILABLE_PAGE, {"Maintenance", "Main"},
     {{KIND_FRAME, FRAME_STD, 0}, {KIND_PAGE_CODE, &MaintenanceUnavailablePagePair, 0}}},
    // The engineering pages reached by their page numbers. The video test's picture covers its
    // frame.
    {VIDEO_TEST_PAGE, {"Video Test"},
     {{KIND_FRAME, FRAME_SUB, ENGINEERING_MENU_PAGE}, {KIND_PAGE_CODE, &VideoTestPair, 0}}},
#if SW_ME_COUNT == 5
    {FLASH_EDITOR_PAGE, {"Flash Editor"},
     {{KIND_FRAME, FRAME_SUB, ENGINEERING_MENU_PAGE}, {KIND_LIST, FlashEditorLists, 0},
      {KIND_BUTTONS, FlashEditorButtons, 0}, {KIND_KNOBS, FlashEditorKnobs, 0}, {KIND_PAGE_CODE, &FlashEditorPair, 0}}},
#endif
    {SCREEN_SAVER_SETUP_PAGE, {"Screen Saver Setup"},
     {{KIND_FRAME, FRAME_SUB, ENGINEERING_MENU_PAGE}, {KIND_LIST, ScreenSaverSetupLists, 0},
      {KIND_BUTTONS, ScreenSaverSetupButtons, 0}, {KIND_KNOBS, ScreenSaverSetupKnobs, 0},
      {KIND_PAGE_CODE, &ScreenSaverSetupPair, 0}}},
    {ENGINEERING_MENU_PAGE, {"Vexa Engineering Menu"},
     {{KIND_FRAME, FRAME_STD, 0},
      {KIND_BUTTONS, EngMenu_Buttons, 0},
      {KIND_LIST, EngineeringMenuLists, 0},
      {KIND_PAGE_CODE, &EngineeringMenuPagePair, 0},
      {KIND_ENG_INFO, nullptr, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
