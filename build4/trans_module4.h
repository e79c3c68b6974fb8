// swmenu4's Engineering Setup > Panel > Config > Transition Module: the functions of the nineteen
// keys of each bank's transition module (M/E-1, M/E-2, P/P), and the bank selection that page shares
// with Key/AUX/Function Assign.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t PNL_TRANS_MODULE_PAGE = 0x73210009;

// The panel's first three rows hold a bank each: 0 M/E-1, 1 M/E-2, 2 P/P, or none.
constexpr int32_t PNL_BANK_ROWS = 3;
constexpr int32_t PNL_BANK_NONE = -1;
constexpr int32_t PNL_BANK_PP = 2;
// The bank both pages have selected, kept for the run: PNL_BANK_NONE before the first visit. The
// Transition Module page keeps P/P as its module row 4, Key/AUX/Function Assign as PNL_BANK_PP;
// each page turns the other's form into its own when it opens.
extern int32_t PanelBankSelected;
constexpr int32_t PNL_TRANS_MODULE_PP_ROW = 4;

// The rows' banks from the Config model's row texts ("M/E1", "M/E2", "P/P"; anything else: none).
void PanelBank_ReadRows(int32_t rows[PNL_BANK_ROWS]);
// After the rows changed: the selection (0, 1, PNL_BANK_PP or none) stays when a row holds it, else
// the first bank a row holds in the order P/P, M/E-1, M/E-2; none when no row holds one.
int32_t PanelBank_Settle(const int32_t rows[PNL_BANK_ROWS], int32_t selected);

extern const ButtonRecord PanelTransModuleButtons[];
extern const ListRecord PanelTransModuleLists[];
extern const KnobRecord PanelTransModuleKnobs[];
extern const PageProcPair PanelTransModulePair;
int32_t PanelTransModulePage_Init(int32_t on);
int32_t PanelTransModulePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
