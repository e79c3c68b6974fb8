// swmenu4's pieces of the Engineering Setup > System pages: the panel's Unit Config page (panel type
// and restart), the FC Config of the switcher's Unit Config page, and the rows that the Format,
// Initialize and Install/Unit Config pages grey or mirror by the unit configuration.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t PNL_UNIT_CONFIG_PAGE = 0x73160408;

extern const ListRecord PnlUnitConfigLists[];
extern const ButtonRecord PnlUnitConfigButtons[];
extern const PageProcPair PnlUnitConfigPair;
int32_t SystemPnlUnitConfigPage_Init(int32_t on);
int32_t SystemPnlUnitConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The switcher's Unit Config page (0x73160308): the FC Config choice beside the configuration word.
// Open posts the current FC Config; the pending choice starts as the current one.
int32_t SystemUnitConfigPage_OpenFcConfig();
// The server's "Engineering Setup@System@Install@Unit Config@FC Config" value; another text is ignored.
int32_t SystemUnitConfigPage_ShowFcConfig(const char* value);
// The FC Config button ("8 In", "4 In 2 Out") as the pending choice, then Clear/Execute refreshed.
int32_t SystemUnitConfigPage_SelectFcConfig(const char* value);
// Clear: the pending choice back to the current one.
int32_t SystemUnitConfigPage_ClearFcConfig();
// True while the pending FC Config differs from the switcher's.
bool SystemUnitConfigPage_FcConfigPending();
// Execute, Yes: the pending FC Config put to the switcher.
int32_t SystemUnitConfigPage_SendFcConfig();

// Greys the Format page's FC list row that the FC configuration leaves unused ("8 In": row 2,
// "4 In 2 Out": row 1).
int32_t SystemFormatPage_GreyFcRow();
// Install/Unit Config: Detail Information and Unit Config by the selected unit; -1 without one.
int32_t SystemInstallPage_UpdateUnitButtons();
