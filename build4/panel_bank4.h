// The Bank Select buttons of swmenu4's Transition Module and Key/AUX/Function Assign pages: one of
// the banks M/E-1, M/E-2 and P/P that the panel's first three rows operate. The selection is one
// for both pages and lives for the run.
#pragma once
#include <cstdint>

constexpr int32_t PNL_BANK4_COUNT = 3;  // 0 M/E-1, 1 M/E-2, 2 P/P
constexpr int32_t PNL_BANK4_ROWS = 3;   // the panel rows "1st Row" .. "3rd Row"
constexpr int32_t PNL_BANK4_NONE = -1;

// The selected bank: 0 M/E-1, 1 M/E-2 and P/P, which the Transition Module page keeps as its
// module row 4 and the Key/AUX/Function Assign page as 2 (each page turns the other's form into its
// own when it opens); -1 before the first open or while no row holds a bank.
extern int32_t PnlBank4_Selected;
// The bank each of the first three panel rows holds (PNL_BANK4_NONE: none).
extern int32_t PnlBank4_RowBank[PNL_BANK4_ROWS];

// Every row holds no bank (each page's open). 0.
int32_t PnlBank4_ClearRows();
// The rows' banks from the panel config rows (after PnlConfig_OnConfigValue took an M/E Assign
// value), then the selection settled in the page's P/P form pp (2 or 4): an unset selection
// becomes P/P; it stays while a row holds it, else the first bank a row holds in the order P/P,
// M/E-1, M/E-2 is selected, else none. 0.
int32_t PnlBank4_TakeRows(int32_t pp);
// Whether a row holds bank b (0..2).
bool PnlBank4_Held(int32_t b);
// The selected bank as 0..2 (P/P in either form as 2), or PNL_BANK4_NONE.
int32_t PnlBank4_Current();
// The bank whose button, drawn from x0, strictly contains (x, y); PNL_BANK4_NONE for none.
int32_t PnlBank4_At(int32_t x0, int32_t x, int32_t y);
// The Bank Select frame and its three buttons from x0 (y 97-143, 64 x 46, 6 apart). 0.
int32_t PnlBank4_DrawFrame(int32_t x0);
int32_t PnlBank4_DrawButtons(int32_t x0);
