// Maintenance > Circuit Board, PSU, Fan and Board Config: the boards, supplies and fans of the
// chosen unit, the reset of operation hours, and the fitted board slots of a switcher.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord MaintCircuitBoardButtons[];
extern const ListRecord MaintCircuitBoardLists[];
extern const PageProcPair MaintCircuitBoardPagePair;
int32_t MaintenanceCircuitBoardPage_Init(int32_t on);
int32_t MaintenanceCircuitBoardPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Fills the Circuit Board list for a unit 0..6 (the drawer of its class); -1 for another unit.
int32_t Maint_DrawCircuitBoards(int32_t unit);

extern const ButtonRecord MaintPsuButtons[];
extern const ButtonRecord MaintFanButtons[];
extern const ListRecord MaintPsuLists[];
extern const ListRecord MaintPsuGroupLists[];
extern const ListRecord MaintFanLists[];
extern const PageProcPair MaintPsuPagePair;
extern const PageProcPair MaintFanPagePair;
int32_t MaintenancePsuPage_Init(int32_t on);
int32_t MaintenancePsuPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MaintenanceFanPage_Init(int32_t on);
int32_t MaintenanceFanPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord MaintBoardConfigButtons[];
extern const KnobRecord MaintBoardConfigKnobs[];
extern const ListRecord MaintBoardConfigLists[];
extern const PageProcPair MaintBoardConfigPagePair;
int32_t MaintenanceBoardConfigPage_Init(int32_t on);
int32_t MaintenanceBoardConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The row texts of the Circuit Board list (slot, board, function, temperature, latest error) and of
// the Fan page's list (number, hidden id, fan, speed or function, hours, latest error), for the
// drawers of other units: Clear empties every row (attributes 0), Set fills one row; -1 outside the
// rows.
int32_t MaintCircuitBoard_ClearLines();
int32_t MaintCircuitBoard_SetLine(int32_t row, const char* slot, const char* name, const char* func,
                                  const char* temp, const char* time);
// Empties the Fan page's list and its rows and gives it one row per fan of the unit
// (Maint_FanCount); -1, and no rows, for a unit with more fans than the list has rows.
int32_t MaintFan_RefreshList(int32_t unit);
int32_t MaintFan_SetLine(int32_t row, const char* number, const char* id, const char* name, const char* state,
                         const char* hours, const char* time);
// Whether the Fan page's Set Hours key may act on a row of the list (a numbered fan with hours).
bool MaintFan_RowHasHours(int32_t row);

// swmenu4's drawers of its UI unit and compact switcher on these pages.
int32_t Maint_DrawUiUnitBoards(int32_t unit);
int32_t MaintFan_DrawUiUnit(int32_t unit);
int32_t MaintFan_DrawCompactSwitcher(int32_t unit);
