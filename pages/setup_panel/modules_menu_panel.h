// Engineering Setup > Panel > Config > Link/Program Button > Menu Panel 0x73210019 (swmenu4: Config >
// Menu Panel): which menu or action each of the 38 keys of the panel's menu key block calls; the
// page shows five of the block's nine key rows and scrolls with a scroll bar or the Scroll knob.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord MenuPanelButtons[];
extern const KnobRecord MenuPanelKnobs[];
extern const ListRecord MenuPanelLists[];
extern const PageProcPair MenuPanelPair;

// Entry (1) subscribes the 38 keys and draws the window at its top; leaving (0) removes them.
int32_t EsPnlConfigPgmBtnMenuPanel_Create(int32_t on);
int32_t EsPnlConfigPgmBtnMenuPanel_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
