// Engineering Setup > Switcher > Config: the Config page (which outputs each bank drives, the M/E
// Config mode of each bank, the system phase and switching timing, DME wipe in Sub and MP2 free
// re-entry) and its M/E Output Assign sub-page, which edits the bank output table.
#pragma once
#include <cstdint>

#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherConfigLists[];
extern const ListRecord SwitcherMeOutputAssignLists[];
extern const PageProcPair SwitcherConfigPair;
extern const PageProcPair SwitcherMeOutputAssignPair;

// Entry (on = 1) sends the page's adds and reads and builds its buttons; leaving (on = 0) sends its
// removes. 0.
int32_t SwitcherConfigPage_Init(int32_t on);
// Ticks (the System Phase and Switching Timing boxes), values, bank selection, buttons and the
// answers of the two confirmations. 0: it never consumes a message.
int32_t SwitcherConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

int32_t SwitcherMeOutputAssignPage_Init(int32_t on);
// Values, cell selection and the output buttons. 0.
int32_t SwitcherMeOutputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
