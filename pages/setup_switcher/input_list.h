// Engineering Setup > Switcher > Input: every switcher input with its source name, Through Mode
// and FC frame delay; sets both for the selected input and leads to Video Process, FC Input
// Select, Active Area Size and FC Adjust. Four records share the page code with other column
// layouts (0x73320200 is the one the Input tab opens).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord SwitcherInputLists[];         // 0x73320200
extern const ListRecord SwitcherInputPhaseLists[];    // 0x73320100
extern const ListRecord SwitcherInputFullLists[];     // 0x73320300
extern const ListRecord SwitcherInputShortLists[];    // 0x73320400
extern const ButtonRecord SwitcherInputButtons[];
extern const ButtonRecord SwitcherInputPhaseButtons[];
extern const KnobRecord SwitcherInputKnobs[];
extern const PageProcPair SwitcherInputPair;

// Entry (on = 1) reads the input list and every Through Mode, adds the FC frame delays and the
// current row's Through Mode; leaving (0) removes them. The table and the current row stay.
int32_t SwitcherInputPage_Init(int32_t on);
// Values, row selection by list and knob, the Through Mode key and the frame-delay knob. 0.
int32_t SwitcherInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
