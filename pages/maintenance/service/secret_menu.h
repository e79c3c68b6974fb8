// The Secret Menu List page, the full-screen display test pages and the Maintenance not-available
// page (0x59371000).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"
#include "pages/maintenance/secret_menu.h"

constexpr uint32_t MAINTENANCE_UNAVAILABLE_PAGE = 0x59371000;
constexpr int32_t SECRET_MENU_ROWS = 10;

struct SecretMenuRow {
  uint32_t page_id;
  char ver[8];     // its page number
  char name[32];   // its last title part
};
extern SecretMenuRow SecretMenuRows[SECRET_MENU_ROWS];
extern int32_t SecretMenuSelected;  // the selected row 0..9, kept for the run

extern const ButtonRecord SecretMenuListButtons[];
extern const ListRecord SecretMenuListLists[];
extern const KnobRecord SecretMenuListKnobs[];
extern const ButtonRecord DisplayTestSelectButtons[];
extern const PageProcPair SecretMenuListPagePair;
extern const PageProcPair DisplayTestPagePairs[DISPLAY_TEST_COLOURS];  // red, green, blue, white, black
extern const PageProcPair MaintenanceUnavailablePagePair;

int32_t SecretMenuList_FillNames();
int32_t SecretMenuListPage_Init(int32_t on);
int32_t SecretMenuListPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DisplayTest_Fill(int32_t on, uint32_t colour);
int32_t DisplayTestPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MaintenanceUnavailablePage_Init(int32_t on);
int32_t MaintenanceUnavailablePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
