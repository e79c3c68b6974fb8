// Engineering Setup > Panel > Config: which switcher bank each bank row of the control panel
// operates, every bank's operation state, Dual M/E pairs and, with Multi Program 2, the Main/Sub
// side of each row. The row/bank model is shared by the Config page, the MP2 Main/Sub Assign page
// and the Transition Module pages, which call the same operations on it.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// swmenu4: three rows and the banks M/E-1, M/E-2 and P/P.
constexpr int32_t PNL_CONFIG_ROWS = build::FourMe ? 3 : 7;
constexpr int32_t PNL_CONFIG_BANKS = build::FourMe ? 3 : 6;  // without "No Assign"
constexpr int32_t PNL_CONFIG_TEXT = 64;

struct PanelConfigRow {
  char name[PNL_CONFIG_TEXT];       // "1st Row" .. "Ext3"
  char bank[PNL_CONFIG_TEXT];       // "M/E1" .. "P/P", " " for none
  char main_sub[PNL_CONFIG_TEXT];   // shown: "Main", "Sub", "Main&Sub", " " or "---"
  char operation[PNL_CONFIG_TEXT];  // shown: "Enable", "Disable", "Inhibit", " " or empty
};
// The list cells point at these texts: they never move.
struct PanelConfigModel {
  PanelConfigRow rows[PNL_CONFIG_ROWS];
  char bank_operation[PNL_CONFIG_BANKS][PNL_CONFIG_TEXT];  // the last M/E Operation of each bank
  char row_main_sub[PNL_CONFIG_ROWS][PNL_CONFIG_TEXT];     // the last Main/Sub of each row, short
  int32_t current_bank;                                    // current list row + 1
};
extern PanelConfigModel PnlConfig;

// "read" of every row's M/E Assign, "<word>" of every bank's M/E Operation and, with MP2, "read"
// of every row's Main/Sub; "remove" sends nothing (the M/E Operation items stay subscribed). 0.
int32_t PnlConfig_ReadMeAssign(const char* word);
// Blanks the rows. 0.
int32_t PnlConfig_InitRows();
// Points list 1's cells at the rows' texts. 0.
int32_t PnlConfig_FillList();
// With MP2: "---" (attribute 1) in the Main/Sub cell of every row whose bank is not in MP2. 0.
int32_t PnlConfig_MarkMp2Rows();
// The Bank knob shows the current row. 0.
int32_t PnlConfig_SyncBankKnob();
// A Bank knob value 1..rows makes that row current; others are ignored. 0.
int32_t PnlConfig_OnBankKnob(intptr_t value);
// A LOCAL select button's press: the put of its item for the current row. 0.
int32_t PnlConfig_OnButton(const char* path, const char* value);
// item "M/E Assign", "M/E Operation", "Dual M/E Assign" or "Main/Sub Assign": the put for the
// current row, or nothing when the row does not allow it. 0.
int32_t PnlConfig_SetItem(const char* item, const char* value, int32_t size);
// A server value: 0 when taken into the rows (a Config path without "LOCAL"), else 1.
int32_t PnlConfig_OnConfigValue(const char* path, const char* value);
// The Config page's buttons lit for the current row (Dual M/E Assign greyed where it cannot pair). 0.
int32_t PnlConfig_RefreshButtons();

extern const ButtonRecord PanelConfigButtons[];
extern const KnobRecord PanelConfigKnobs[];
extern const PageProcPair PanelConfigPair;
int32_t PanelConfigPage_Init(int32_t on);
int32_t PanelConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// MP2 Main/Sub Assign (swmenu5).
extern const ButtonRecord PanelMp2MainSubButtons[];
extern const ListRecord PanelMp2MainSubLists[];
extern const PageProcPair PanelMp2MainSubPair;
int32_t PnlMp2_UpdateButtons();
int32_t PnlMp2_RefreshButtons();
int32_t EsPnlConfigMp2MainSubAssign_Create(int32_t on);
int32_t EsPnlConfigMp2MainSubAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
