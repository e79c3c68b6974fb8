// The aspect model of the Format > Aspect pages: the screen aspect (16:9 or 4:3) of every M/E bank
// of each switcher ("Switcher Aspect", one value per switcher) and of every channel of each DME unit
// ("DME Aspect", one value per DME), as the server reports them and as the operator edits them,
// with the "Screen Aspect" of each switcher derived from both. The model lives for the whole run, so
// edits survive moving between the Aspect, Switcher Aspect and DME Aspect pages; only Aspect
// Execute sends them.
//
// The three pages show the same lists: list 2 the switchers with their DMEs and Screen Aspect,
// list 3 the banks of each switcher, list 4 the channels of each DME.
#pragma once
#include <cstddef>
#include <cstdint>

#include "core/build_config.h"

constexpr size_t ASPECT_NAME_SIZE = 16;
constexpr size_t ASPECT_VALUE_SIZE = 8;  // "16:9", "4:3", "-" before the server reported
constexpr int32_t ASPECT_SWITCHERS = 4;  // rows of the switcher tables; further switchers get none
constexpr int32_t ASPECT_DMES = 8;       // rows of the DME table; further units get none
constexpr int32_t ASPECT_DME_POSITIONS = 4;
constexpr int32_t ASPECT_CHANNELS = 4;
// M/E-1 .. M/E-5, P/P, User; swmenu4 M/E-1 .. M/E-4, P/P, User.
constexpr int32_t ASPECT_BANKS = build::FourMe ? 6 : 7;
extern const char* const AspectBankNames[ASPECT_BANKS];

// A switcher with its 1st .. 4th DME ("DME<n>" or "--") and its Screen Aspect ("16:9", "4:3",
// "Independ" or "-").
struct AspectSwitcherRow {
  char name[ASPECT_NAME_SIZE];
  char dme[ASPECT_DME_POSITIONS][ASPECT_NAME_SIZE];
  char screen[ASPECT_NAME_SIZE];
};
struct SwitcherAspectRow {
  char name[ASPECT_NAME_SIZE];
  char bank[ASPECT_BANKS][ASPECT_VALUE_SIZE];
};
struct DmeAspectRow {
  char name[ASPECT_NAME_SIZE];
  char ch[ASPECT_CHANNELS][ASPECT_VALUE_SIZE];
};

struct AspectModel {
  AspectSwitcherRow swr[ASPECT_SWITCHERS];           // the operator's edit copy
  AspectSwitcherRow swr_reported[ASPECT_SWITCHERS];  // as derived from the server's values
  int32_t swr_count;
  SwitcherAspectRow banks[ASPECT_SWITCHERS];
  SwitcherAspectRow banks_reported[ASPECT_SWITCHERS];
  int32_t banks_count;
  DmeAspectRow dme[ASPECT_DMES];
  DmeAspectRow dme_reported[ASPECT_DMES];
  int32_t dme_count;
  int32_t screen_changed, switcher_changed, dme_changed;
  // The current row of each page, -1 none: Aspect (switcher row), Switcher Aspect, DME Aspect.
  int32_t current_swr, current_banks, current_dme;
};
extern AspectModel Aspects;

// Back to the program's start: no rows, no current rows.
void Aspect_Reset();

// A DME of any model type but 64 uses only CH1 and CH2; so does model type 32, tested apart.
int32_t DmeAspect_UsesTwoChannels(int32_t model_type);
int32_t DmeAspect_IsModel32(int32_t model_type);

// The lists of a page: list 2 always; list 3 with banks, list 4 with dme (at y dme_y); working is
// the list whose touches the page marks itself; the lists' scroll bars end at bar_bottom.
int32_t Aspect_CreateLists(bool banks, bool dme, int32_t dme_y, int32_t working, int32_t bar_bottom);

// Rebuild the tables for the active units, keeping the rows of units that had one; show = 1 also
// points the list cells at them.
int32_t Aspect_BuildSwitcherTable(int32_t show);
int32_t SwitcherAspect_BuildTable(int32_t show);
int32_t DmeAspect_BuildTable(int32_t show);

// Values of "Engineering Setup@System@Format@Switcher Aspect" (the switcher's name and one value a
// bank) and "Engineering Setup@System@Format@DME Aspect" (the DME's name and CH1 .. CH4): 0 taken,
// -1 malformed, -2 no row for that unit.
int32_t SwitcherAspect_ParseValue(const char* value);
int32_t DmeAspect_ParseValue(const char* value);

// Every switcher row's edit and reported Screen Aspect, from the edit and the reported copies.
int32_t Aspect_DeriveScreenAspect();
// Cell attributes (3 changed, 0 not) and the changed flags.
int32_t Aspect_MarkScreenChanges();
int32_t SwitcherAspect_MarkChanges();
int32_t DmeAspect_MarkChanges();
int32_t Aspect_MarkAll();
int32_t Aspect_ChangedAny();

// The row whose name is given, -1 when none (edit copies).
int32_t SwitcherAspect_RowNamed(const char* name);
int32_t DmeAspect_RowNamed(const char* name);
// Whether the DME of that row uses two channels only.
bool DmeAspect_RowHasTwoChannels(int32_t row);

// Every edit value back to its reported value, derived and marked again.
int32_t Aspect_Clear();
// The confirm box before Aspect_Execute; Aspect_Execute sends every switcher's and every DME's
// edit values.
int32_t Aspect_AskExecute();
int32_t Aspect_Execute();

// Clamps a page's current row: kept when valid, else 0, -1 without rows.
int32_t Aspect_KeepRow(int32_t row, int32_t count);
