// Engineering Setup > System > Initialize (0x73150000): units of this panel marked for a "Reset"
// (the system reboots) or an "All Clear" (all data initialised) and executed in one go, the units
// other than panels first, with each unit's start-up settings beside its mark.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t INITIALIZE_ROWS = 16;
constexpr size_t INITIALIZE_NAME_SIZE = 17;
constexpr size_t INITIALIZE_VALUE_SIZE = 12;

// A unit with its reported start-up mode, setup and initial status (empty until reported) and its
// mark ("Reset", "All Clear" or empty).
struct InitializeRow {
  char name[INITIALIZE_NAME_SIZE];
  char value[3][INITIALIZE_VALUE_SIZE];
  char mark[INITIALIZE_VALUE_SIZE];
};
// Rebuilt at every entry; the current row is kept for the whole run.
struct InitializeTable {
  InitializeRow rows[INITIALIZE_ROWS];
  int32_t count;
  int32_t current;
};
extern InitializeTable Initialize;

extern const ListRecord InitializeLists[];
extern const ButtonRecord InitializeButtons[];
extern const KnobRecord InitializeKnobs[];
extern const PageProcPair InitializePair;
int32_t SystemInitializePage_Init(int32_t on);
int32_t SystemInitializePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// A reported Start Up value in a unit's column 1..3; -2 when the unit has no row.
int32_t SystemInitializePage_OnValue(int32_t column, const char* unit, const char* value);
int32_t SystemInitializePage_SelectRow(int32_t row);
// -1 when the knob's value is no row.
int32_t SystemInitializePage_OnKnob(int32_t value);
// Marks the list's current row with the value, or unmarks it when it has that mark already,
// with its companions; -1 when the list has no current row.
int32_t SystemInitializePage_Choose(const char* value);
// The same mark on every other switcher row; -1 when the row is not a switcher.
int32_t SystemInitializePage_SpreadToSwitchers(int32_t row, uint8_t attribute, const char* value);
// The row of the unit that is initialised together with this one, -1 when none.
int32_t SystemInitializePage_BuiltInPartner(int32_t row);
// swmenu4: SWR1 and a DME1 of model type 128 share their mark with each other and the panels.
int32_t SystemInitializePage_MirrorSwrDme(int32_t row, uint8_t attribute);
int32_t SystemInitializePage_AskExecute();
int32_t SystemInitializePage_Execute();
