// The joystick/trackball module pages: JS/TB Module 0x73210027 (swmenu4: "TB Module DME Ch
// Inhibit" under Config), which inhibits the module per DME channel, and JS/TB User Setting
// 0x73210031 (swmenu4: "Trackball User Setting"), two settings set by plain buttons.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord JsTbModuleLists[];
extern const ButtonRecord JsTbModuleButtons[];
extern const KnobRecord JsTbModuleKnobs[];
extern const PageProcPair JsTbModulePair;
extern const ButtonRecord JsTbUserSettingButtons[];
extern const PageProcPair JsTbUserSettingPair;

// Entry (1) subscribes the channels' inhibits and selects the row of the last visit; leaving (0)
// removes them.
int32_t EsPnlConfigOpInhibitJsTbModule_Create(int32_t on);
int32_t EsPnlConfigOpInhibitJsTbModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Entry greys every button while the page is setup-locked; the buttons do the rest.
int32_t EsPnlConfigJsTbUserSetting_Create(int32_t on);
int32_t EsPnlConfigJsTbUserSetting_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
