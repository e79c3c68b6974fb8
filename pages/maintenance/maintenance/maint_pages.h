// Maintenance > Main and Latest Error: the row status rules, the status and latest-error table
// drawers and the two pages' records and code.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "core/page_record.h"
#include "pages/maintenance/maintenance/maint_model.h"

constexpr uint32_t MAINT_MAIN_PAGE = 0x59370000;
constexpr uint32_t MAINT_LATEST_ERROR_PAGE = 0x59370001;
constexpr uint32_t MAINT_CIRCUIT_BOARD_PAGE = 0x59370002;
constexpr uint32_t MAINT_PSU_PAGE = 0x59370003;
constexpr uint32_t MAINT_FAN_PAGE = 0x59370004;
constexpr uint32_t MAINT_BOARD_CONFIG_PAGE = 0x59370009;

// Row status rules: status and comment start as "--" and ""; a rule overwrites either.
using MaintStatusRule = int32_t (*)(int32_t unit, char* status, char* comment, int32_t status_size,
                                    int32_t comment_size);
int32_t MaintStatus_BoardFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_BoardTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_FamilyTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_PsuFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_PsuHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_FanMin(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_FanMax(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_FanHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_FanFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_FanPosHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_PairBoardFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_PairFamilyTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_PairTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_MainFanFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_MainFanHours(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_PanelBoardFunc(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);
int32_t MaintStatus_PanelTemp(int32_t unit, char* status, char* comment, int32_t ss, int32_t cs);

// Status table of Maintenance > Main.
int32_t Maint_ShowDevice(int32_t unit);
int32_t Maint_DrawMainSingle(int32_t unit);
int32_t Maint_DrawMainUnit(int32_t unit);
int32_t Maint_DrawMainPairShort(int32_t unit);
int32_t Maint_DrawMainPair(int32_t unit);
int32_t Maint_DrawMainPanel(int32_t unit);

// Latest error table.
int32_t Maint_ShowLatestError(int32_t unit);
int32_t Maint_DrawLatestErrorSingle(int32_t unit);
int32_t Maint_DrawLatestErrorUnit(int32_t unit);
int32_t Maint_DrawLatestErrorPair(int32_t unit);
int32_t Maint_DrawLatestErrorPairShort(int32_t unit);
int32_t Maint_DrawLatestErrorPanel(int32_t unit);

// Draws a grouped table of the Main and Latest Error pages: erases what the other layout left, the
// header of header_cells cells, the group outlines and the data lines (seven in the full layout,
// six in the short one), then updates the table's area.
int32_t Maint_DrawGroupTable(const MaintTableRow& header, int32_t header_cells, const MaintTableRow* lines,
                             bool full);

// swmenu4's drawers of its UI unit (unit 7).
int32_t Maint_DrawUiUnitStatus(int32_t unit);
int32_t Maint_DrawUiUnitLatestError(int32_t unit);

// Buttons of the maintenance pages: a key of any type, and a device select key (85 x 66, caption
// "Device").
constexpr ButtonRecord Maint_Key(int32_t id, const char* label, const char* caption, int32_t type, int32_t x0,
                                 int32_t y0, int32_t x1, int32_t y1, const char* item) {
  return {id, label, caption, type, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0};
}
constexpr ButtonRecord Maint_DeviceKey(int32_t id, const char* label, int32_t x0, int32_t y0, const char* item) {
  return Maint_Key(id, label, "Device", BT_SELECT, x0, y0, x0 + 84, y0 + 65, item);
}

// The entry and the messages of a page that shows one unit chosen by its device keys (item: the
// keys' LOCAL path): the keys of units without data greyed, the chosen unit lit, and show(unit)
// on the first tick after any change.
int32_t Maint_DevicePageInit(int32_t on, const char* item);
int32_t Maint_DevicePageProc(uint32_t code, intptr_t a, intptr_t b, const char* item, int32_t (*show)(int32_t unit));

extern const ButtonRecord MaintenanceMainButtons[];
extern const ButtonRecord MaintenanceLatestErrorButtons[];
extern const PageProcPair MaintenanceMainPagePair;
extern const PageProcPair MaintenanceLatestErrorPagePair;
int32_t MaintenanceMainPage_Init(int32_t on);
int32_t MaintenanceMainPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t MaintenanceLatestErrorPage_Init(int32_t on);
int32_t MaintenanceLatestErrorPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
