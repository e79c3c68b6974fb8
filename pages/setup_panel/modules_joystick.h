// Engineering Setup > Panel > Config > Link/Program Button > Joystick/Trackball Module 0x73210017
// (swmenu4: Config > Trackball Module): the functions of the module's two key sets, the 16
// Device/Clip keys and the 6 Wipe/RSZR keys, each set chosen with a mode button (swmenu4 shows the
// Device/Clip keys only).
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord JoystickModuleLists[];
extern const ButtonRecord JoystickModuleButtons[];
extern const KnobRecord JoystickModuleKnobs[];
extern const PageProcPair JoystickModulePair;

// Entry (1) subscribes both key sets and draws the current mode; leaving (0) removes them.
int32_t EsPnlConfigPgmBtnJoystickTrackballModule_Create(int32_t on);
int32_t EsPnlConfigPgmBtnJoystickTrackballModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
