// The switchers' unit configuration word, the model predicates that decide which of its settings a
// switcher offers, and the Unit Config forms that edit it (applied with a reboot) or the menu's
// File Auto Convert. The form is chosen by the page lookup from the selected row of the
// Install/Unit Config page.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"

// The text of the selected row of the unit table (it begins with the unit name), "" when none.
const char* UnitConfig_SelectedRow();

// Bits of the word "<prefix>@Engineering Setup@System@Install@Unit Config@CCR Config".
constexpr uint32_t UNIT_CONFIG_CCR = 1;           // "Spot CCR" / "Secondary CCR"
constexpr uint32_t UNIT_CONFIG_FM_DATA = 2;       // "Normal" / "Reverse"
constexpr uint32_t UNIT_CONFIG_FM_ANCILLARY = 4;  // "Off" / "On"
constexpr uint32_t UNIT_CONFIG_DME_IF = 8;        // "3G Mode" / "Dual Link Mode"
constexpr uint32_t UNIT_CONFIG_3D_PAIR = 16;      // "1-21 Mode" / "1-2 Mode"
constexpr uint32_t UNIT_CONFIG_MAX_DME = 32;      // "4 units" / "2 units"
// The label of a bit of the word in the state of the word.
const char* UnitConfig_BitLabel(uint32_t bit, uint32_t word);
// The item prefix of active switcher n: 16 for the first, 32 for the second, 0 for no other.
int32_t UnitConfig_Prefix(int32_t n);

// Which settings active switcher n (index in the active switchers) offers; false for an index that
// names none.
bool UnitConfig_HasCcrConfig(int32_t n);
bool UnitConfig_HasFmData(int32_t n);
bool UnitConfig_HasFmAncillary(int32_t n);
bool UnitConfig_HasDmeIfType(int32_t n);

// Clear and Execute of the switcher form: usable while an edited setting differs from its report.
int32_t UnitConfigDme_RefreshExecute();

extern const ListRecord UnitConfigSwitcherLists[];
extern const ButtonRecord UnitConfigSwitcherButtons[];
extern const PageProcPair UnitConfigSwitcherPair;
extern const ListRecord UnitConfigFileConvertLists[];
extern const ButtonRecord UnitConfigFileConvertButtons[];
extern const PageProcPair UnitConfigFileConvertPair;
extern const ListRecord UnitConfigCcrLists[];
extern const ButtonRecord UnitConfigCcrButtons[];
extern const PageProcPair UnitConfigCcrPair;
int32_t SystemUnitConfigDmePage_Init(int32_t on);
int32_t SystemUnitConfigDmePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SystemUnitConfigFileConvertPage_Init(int32_t on);
int32_t SystemUnitConfigFileConvertPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SystemUnitConfigPage_Init(int32_t on);
int32_t SystemUnitConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
