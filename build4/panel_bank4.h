// The Bank Select buttons of swmenu4's Transition Module and Key/AUX/Function Assign pages: three
// page-drawn buttons M/E-1, M/E-2 and P/P, grey where no panel row holds the bank. The selection and
// the rows' banks are the model of build4/trans_module4.h (`PanelBankSelected`).
#pragma once
#include <cstdint>

#include "build4/trans_module4.h"

constexpr int32_t PNL_BANK4_COUNT = 3;  // 0 M/E-1, 1 M/E-2, 2 P/P (PNL_BANK_PP)

// Whether one of the rows holds bank b.
bool PnlBank4_Held(const int32_t rows[PNL_BANK_ROWS], int32_t b);
// The bank whose button, drawn from x0, strictly contains (x, y); PNL_BANK_NONE for none.
int32_t PnlBank4_At(int32_t x0, int32_t x, int32_t y);
// The Bank Select frame and its three buttons from x0 (y 97-143, 64 x 46, 70 apart), the selected
// bank (0..2 or PNL_BANK_NONE) lit. 0.
int32_t PnlBank4_DrawFrame(int32_t x0);
int32_t PnlBank4_DrawButtons(int32_t x0, const int32_t rows[PNL_BANK_ROWS], int32_t selected);
