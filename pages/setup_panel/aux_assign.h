// Engineering Setup > Panel > Aux Assign: the Aux delegation buttons and their buses, and RTR mode:
// the router destinations of the destination buttons, the five source tables and the four level
// buttons.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

#define PNL_AUX_ASSIGN "Engineering Setup@Panel@Aux Assign"
#define PNL_RTR_MODE PNL_AUX_ASSIGN "@RTR Mode Set"
#define PNL_SOURCE_TABLE PNL_RTR_MODE "@Source Table Assign"

constexpr int32_t AUX_NAME_TEXT = 17;  // names hold 16 characters
constexpr int32_t AUX_DELEGATIONS = 128;
constexpr int32_t AUX_BUSES = 256;
constexpr int32_t RTR_DESTINATIONS = 128;
constexpr int32_t RTR_TABLED_DESTINATIONS = 64;  // destination buttons 65..128 have no source table
constexpr int32_t RTR_NAMES = 1024;
constexpr int32_t RTR_TABLES = 5;
constexpr int32_t RTR_SOURCES = 128;
constexpr int32_t RTR_LEVEL_BUTTONS = 4;
constexpr int32_t RTR_LEVELS = 8;

// A list of names in the order the server first reported them, numbered from 1.
struct AuxName {
  char number[12];
  char name[AUX_NAME_TEXT];
  bool unavailable;
};
struct AuxNameList {
  AuxName* entries;
  int32_t capacity;
  int32_t count;
};
// The entry of the name (its first 16 characters), appended with its number when new; -1 when the
// list is full.
int32_t AuxNames_Add(AuxNameList& list, const char* name);
// A value of a name list the server reports one name at a time: "KILL" empties the list and the
// list widget showing it; another name is found or appended, shown in the widget's columns 0 and 1,
// and the knob's range follows the count. The entry, or -1 (KILL, or the list is full).
int32_t AuxNames_Report(AuxNameList& list, const char* value, int32_t widget, int32_t knob);

extern const ButtonRecord AuxAssignButtons[];
extern const ListRecord AuxAssignLists[];
extern const KnobRecord AuxAssignKnobs[];
extern const PageProcPair AuxAssignPair;
int32_t PanelAuxAssignPage_Init(int32_t on);
int32_t PanelAuxAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// swmenu4's Router Remote page: the jump to RTR Mode alone.
extern const ButtonRecord RouterRemoteButtons[];

extern const ButtonRecord RtrModeButtons[];
extern const ListRecord RtrModeLists[];
extern const KnobRecord RtrModeKnobs[];
extern const PageProcPair RtrModePair;
int32_t PanelAuxRtrModeSettingPage_Init(int32_t on);
int32_t PanelAuxRtrModeSettingPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord SourceTableAssignButtons[];
extern const ListRecord SourceTableAssignLists[];
extern const PageProcPair SourceTableAssignPair;
int32_t EsPnlAuxAssignRtrModeSrcTableAssign_Create(int32_t on);
int32_t EsPnlAuxAssignRtrModeSrcTableAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord TableAssignButtons[];
extern const ListRecord TableAssignLists[];
extern const KnobRecord TableAssignKnobs[];
extern const PageProcPair TableAssignPair;
int32_t EsPnlAuxAssignRtrModeSrcTableAssignTableAssign_Create(int32_t on);
int32_t EsPnlAuxAssignRtrModeSrcTableAssignTableAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                                            intptr_t d);

extern const ButtonRecord LevelButtonAssignButtons[];
extern const ListRecord LevelButtonAssignLists[];
extern const PageProcPair LevelButtonAssignPair;
int32_t EsPnlAuxAssignRtrModeLevelBtnAssign_Create(int32_t on);
int32_t EsPnlAuxAssignRtrModeLevelBtnAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
