// The Misc > Transition > Aux Mix page: the Aux Mix transition rate of each odd AUX bus, and the
// row functions that swmenu4's own Aux Mix page shares.
#pragma once
#include <cstdint>
#include <type_traits>

#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// One row per AUX pair: swmenu5 shows number, "Aux" and the odd bus number; swmenu4 number,
// "Aux n" and its Aux Mix mode ("On" or empty). The rate is the text last received.
struct AuxMixRow5 {
  char number[8];
  char bus[5];
  char aux[4];  // the odd bus number that the item paths carry
  char rate[5];
};
struct AuxMixRow4 {
  char number[4];
  char bus[8];
  char mix[4];
  char rate[5];
};
using AuxMixRow = std::conditional_t<build::FourMe, AuxMixRow4, AuxMixRow5>;

constexpr int32_t AUX_MIX_ROWS = build::FourMe ? 12 : 24;
extern AuxMixRow MiscAuxMixRows[AUX_MIX_ROWS];
// The selected row, kept from one visit to the next.
extern int32_t MiscAuxMixCurrentRow;

// Writes every row's four cells / one row's into list 1; 0.
int32_t MiscAuxMixPage_RefreshRows();
int32_t MiscAuxMixPage_DrawRow(int32_t row);
// The row becomes the selected one and knob 2 shows its rate (swmenu4 also sets knob 1 and posts
// the row's Aux Mix state); -1 for a row out of range.
int32_t MiscAuxMixPage_SelectRow(int32_t row);
// Knob 1 at value: list 1's current row becomes value - 1 and the selection follows it; -1 out of
// range.
int32_t MiscAuxMixPage_KnobSelectRow(int32_t value);
// At opening: the kept selection (row 0 when out of range) on both knobs and list 1 (swmenu4 also
// posts its Aux Mix state). 0.
int32_t MiscAuxMixPage_ShowSelection();
// The row of an item path of six parts whose fifth is a bus number: both buses of a pair name its
// row (1 and 2 row 0, 3 and 4 row 1 ...); -1 (logged) for a path of another shape or a bus out of
// range.
int32_t MiscAuxMix_RowOfPath(const char* path);
// A rate value of "Engineering Setup@Switcher@Output@Aux Mix@<n>@Transition Rate"; -1 for a path
// of another shape.
int32_t MiscAuxMixPage_OnRateValue(const char* path, const char* value);

// swmenu5's page (swmenu4 has its own pair of these names); the record's list and knob table.
int32_t MiscAuxMixPage_Init(int32_t on);
int32_t MiscAuxMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
extern const ListRecord MiscAuxMixLists[];
extern const KnobRecord MiscAuxMixKnobs[];
extern const PageProcPair MiscAuxMixPair;
