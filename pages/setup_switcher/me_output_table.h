// The bank output table: which program outputs each bank drives, as the server's M/E Output
// Assign list reports them. The Config and M/E Output Assign pages show it; the PGM Config and
// K-PVW Config pages fill it too and test against it whether a row's output is in use. It lives for
// the whole run, since list cells point into it.
#pragma once
#include <cstdint>

#include "core/build_config.h"

// "M/E-1" ... "M/E-5", "P/P" (swmenu4: "M/E-1" ... "M/E-4", "P/P"); row n of every list of these
// pages is bank n.
constexpr int32_t SW_BANKS = build::FourMe ? 5 : 6;
extern const char* const SwBankNames[SW_BANKS];
// The bank row of a bank name, -1 for none.
int32_t SwBank_Find(const char* name);
// 1 when the bank of that row runs Multi Program 2 (MP2 available), else 0.
int32_t SwBank_RunsMp2(int32_t row);
// The bank row whose name begins the text (in the order "P/P", "M/E-1" ...), -1 for none.
int32_t SwBank_Beginning(const char* text);

constexpr int32_t SW_BANK_NAME_SIZE = 8;
constexpr int32_t SW_OUTPUTS = 6;       // Out1 .. Out6
constexpr int32_t SW_OUTPUT_SIZE = 8;   // at most 7 characters stored: "SUB CLEAN" is "SUB CLE"
// The output columns the pages show: swmenu4 shows Out1 .. Out4.
constexpr int32_t SW_OUTPUTS_SHOWN = build::FourMe ? 4 : 6;
struct MeOutputRow {
  char bank[SW_BANK_NAME_SIZE];
  char output[SW_OUTPUTS][SW_OUTPUT_SIZE];
};
extern MeOutputRow MeOutputTable[SW_BANKS];

constexpr const char* ME_OUTPUT_LIST = "Engineering Setup@Switcher@Config@M/E Output Assign@List";

// Every row gets its bank name and empty cells.
void MeOutputTable_Reset();
// One value of the list: the bank name and outputs 1 to 6. On switcher model type 256 Out5 and
// Out6 read "--" whatever the server sends. mark_pvw1: a "PVW" cell of a bank that runs MP2 reads
// "PVW1". The row taken, -1 when the value is dropped (not seven fields, or no such bank).
int32_t MeOutputTable_Parse(const char* value, bool mark_pvw1);
// 1 when the output a PGM Config or K-PVW Config row name names ("M/E-2 PGM3", "DSK K-PVW1") is
// assigned to its bank: one of the bank's cells begins with the output name. "DSK" is the P/P bank.
int32_t MeOutputTable_InUse(const char* row_name);

// ---- What the PGM Config and K-PVW Config rows share ------------------------------------------------

// Their Bkgd1-Bkgd4 knobs at positions 2-5, after the row knob: the knob column sends and reads
// the background items of the page's own title path itself.
#define SW_BKGD_KNOBS                                                                     \
  {2, "Bkgd1", 16, 1, 24, "~@Bkgd@Bkgd1@Bkgd1", 1}, {3, "Bkgd2", 16, 1, 24, "~@Bkgd@Bkgd2@Bkgd2", 1}, \
      {4, "Bkgd3", 16, 1, 24, "~@Bkgd@Bkgd3@Bkgd3", 1}, {5, "Bkgd4", 16, 1, 24, "~@Bkgd@Bkgd4@Bkgd4", 1}

// 1 when a row cannot take a Utility background: a model 1024 switcher split in mode 4, or in
// mode 3 for the rows of M/E-1 and M/E-2.
int32_t SwRow_UtilityBlockedBySplit(const char* row_name);
