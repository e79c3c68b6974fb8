// Engineering Setup > Switcher > Config > User1-8 Config: which switcher regions (colour
// backgrounds, Aux buses, monitors, frame memories, CCR channels) belong to the user regions
// User1-User8. Edits stay on the page until Execute sends them; Clear drops them.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord SwitcherUserConfigButtons[];
extern const ListRecord SwitcherUserConfigLists[];
extern const KnobRecord SwitcherUserConfigKnobs[];
extern const PageProcPair SwitcherUserConfigPair;

// Entry (on = 1) builds the rows of the regions this switcher has and adds the eight user items;
// leaving (on = 0) removes them. 0.
int32_t SwitcherUserConfigPage_Init(int32_t on);
// The users' values, row selection, the user buttons, Clear and Execute. 0.
int32_t SwitcherUserConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
