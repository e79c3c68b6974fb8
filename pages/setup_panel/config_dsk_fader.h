// Engineering Setup > Panel > Config > DSK Fader Assign and its Fader Assign page (swmenu5): the
// panel's four DSK fader modules, which bank and key each module button controls, which button the
// module's fader follows and whether the module is inhibited. Both pages work on one model.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/list.h"
#include "core/page_record.h"
#include "pages/setup_panel/dsk_fader_assign.h"

constexpr int32_t DSK_FADER_MODULES = 4;
constexpr int32_t DSK_FADER_BUTTONS = 8;
constexpr int32_t DSK_FADER_TEXT = 64;
constexpr int32_t DSK_FADER_COLUMN = 5;  // the list column of the module's Fader cell

struct DskFaderModel {
  char button[DSK_FADER_MODULES][DSK_FADER_BUTTONS][DSK_FADER_TEXT];  // "M/E1 Key3" or " "
  char fader[DSK_FADER_MODULES][DSK_FADER_TEXT];  // "All", "Key1" .. "Key4", "Disable" or " "
  int32_t inhibit[DSK_FADER_MODULES];             // kept across visits
  int32_t current_row;                            // the module, -1 before the first visit
  int32_t current_column;                         // 1..4 on DSK Fader Assign, 5 on Fader Assign
};
extern DskFaderModel DskFader;

// Module names in list column 0; every button and fader text blank. 0.
int32_t PnlDskFader_InitTable();
// "<word>" of the 32 Button Assign, 4 Fader Assign and 4 DSK Fader Inhibit items. 0.
int32_t PnlDskFader_Subscribe(const char* word);
// Lights the select buttons for the current cell; non-zero when the current column is past 5.
int32_t PnlDskFader_ShowCurrentCell();
// A server value: 0 taken, 1 no item of the model, -1 a Button Assign value that does not parse.
int32_t PnlDskFader_OnValue(const char* path, const char* value);
// A LOCAL select button's press: the put for the current cell. 0.
int32_t PnlDskFader_OnButton(const char* path, const char* value);

extern const ButtonRecord DskFaderAssignButtons[];
extern const ListRecord DskFaderAssignLists[];
extern const PageProcPair DskFaderAssignPair;
int32_t EsPnlConfigDskFaderAssign_Create(int32_t on);
int32_t EsPnlConfigDskFaderAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord FaderAssignButtons[];
extern const PageProcPair FaderAssignPair;
int32_t EsPnlConfigFaderAssign_Create(int32_t on);
int32_t EsPnlConfigFaderAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
