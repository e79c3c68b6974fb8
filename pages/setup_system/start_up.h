// Engineering Setup > System > Start Up (0x73140000): how each unit of this panel starts after
// power-on ("Resume", or "Custom" with the User or Factory setup and initial status), chosen per
// unit and sent by Execute, the units' Setup Define and Initial Status Define with their waits, and
// the power-on file load. Also the Start Up items of the seven units, which the Initialize page
// shows as well.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

// ---- The Start Up items ----

// Per unit: "Engineering Setup@System@Start Up@Resume@<unit>" (start-up mode), "...@Setup@<unit>"
// and "...@Init Status@<unit>", for this panel, SWR1, SWR2 and DME1 .. DME4.
enum StartUpColumn : int32_t { START_UP_MODE = 0, START_UP_SETUP = 1, START_UP_INIT_STATUS = 2 };
constexpr int32_t START_UP_COLUMNS = 3;
// "<word> <item>" for the 21 items, unit by unit, in the column order.
void StartUp_SendItems(const char* word);
// The column of a Start Up item of one of the seven units, with the unit's name (the end of the
// path); -1 for any other path.
int32_t StartUp_ItemColumn(const char* path, const char** unit);
// The units a page lists: the active units less the KFX units, in their order; at most rows of
// them (one log line for the others, naming the table). Their count.
int32_t StartUp_UnitRows(const char** names, int32_t rows, const char* table);

// ---- The page ----

constexpr int32_t START_UP_ROWS = 16;
constexpr size_t START_UP_NAME_SIZE = 16;
constexpr size_t START_UP_VALUE_SIZE = 10;

// A unit's start-up mode ("Resume", "Custom"), setup and initial status ("User", "Factory"); "-"
// while nothing was reported.
struct StartUpRow {
  char name[START_UP_NAME_SIZE];
  char value[START_UP_COLUMNS][START_UP_VALUE_SIZE];
};
// Kept for the whole run: the choices not yet executed survive leaving the page.
struct StartUpTables {
  StartUpRow shown[START_UP_ROWS];     // what the list shows and the operator chose
  StartUpRow reported[START_UP_ROWS];  // what the server last reported
  int32_t count;
  int32_t current;  // -1 none
};
extern StartUpTables StartUp;

extern const ListRecord StartUpLists[];
extern const ButtonRecord StartUpButtons[];
extern const KnobRecord StartUpKnobs[];
extern const PageProcPair StartUpPair;
int32_t SystemStartUpPage_Init(int32_t on);
int32_t SystemStartUpPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// Back to the program's start: no rows, no current row.
void StartUp_Reset();
int32_t SystemStartUpPage_MarkChanges();
// -1 when there is no current row.
int32_t SystemStartUpPage_ShowRowButtons();
// A reported value of a unit's column; -2 when the unit has no row.
int32_t SystemStartUpPage_OnValue(int32_t column, const char* unit, const char* value);
int32_t SystemStartUpPage_OnAutoLoadValue(const char* value);
int32_t SystemStartUpPage_SelectRow(int32_t row);
// -1 when the knob's value is no row.
int32_t SystemStartUpPage_OnKnob(int32_t value);
// The choice of the current row (spread to the other switchers); 1 when there is none.
int32_t SystemStartUpPage_Choose(int32_t column, const char* value);
// The same choice in the other switcher rows; -1 when it does not apply.
int32_t SystemStartUpPage_SpreadToSwitchers(int32_t column, const char* value);
int32_t SystemStartUpPage_Clear();
int32_t SystemStartUpPage_AskExecute();
int32_t SystemStartUpPage_Execute();
// The defines of the current row; with none they send nothing and open nothing (1).
int32_t SystemStartUpPage_AskSetupDefine();
int32_t SystemStartUpPage_SetupDefine();
int32_t SystemStartUpPage_AskInitStatusDefine();
int32_t SystemStartUpPage_InitStatusDefine();
int32_t SystemStartUpPage_ToggleAutoLoad();
