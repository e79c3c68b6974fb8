// swmenu4's Engineering Setup > Switcher > Key/Wipe/FM/CCR > CCR page: the bus CCR of the 24 AUX
// buses of a compact switcher, on and off.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t KEY_CCR_AUX_COUNT = 24;

struct KeyCcrAux {
  char number[3];
  char name[6];  // "AUX%d"
  char ccr[8];   // the reported value, "Disable" shown as a blank
  int32_t pair;  // 1: the AUX pair is mixed ("Aux Mix Enable")
};
extern KeyCcrAux KeyCcrAuxTable[KEY_CCR_AUX_COUNT];

extern const ListRecord SwitcherKeyCcrLists[];
extern const ButtonRecord SwitcherKeyCcrButtons[];
extern const KnobRecord SwitcherKeyCcrKnobs[];
extern const PageProcPair SwitcherKeyCcrPair;

int32_t SwitcherKeyCcrPage_Init(int32_t on);
int32_t SwitcherKeyCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Button 50 follows the selected AUX: on while its CCR is "Enable", grey while it is the second
// half of a mixed pair. 0.
int32_t SwitcherKeyCcrPage_ShowEnable();
// This build's forms of the Bus CCR page's selection calls, crossed in name as there: ...ByKnob
// takes a list row (0..23) and shows it on the knob, ...ByList takes the AUX Bus knob's value
// (1..24) and moves the list; both refresh button 50. -1 out of range, else 0.
int32_t BusCcr_SelectAuxByKnob(int32_t row);
int32_t BusCcr_SelectAuxByList(int32_t n);
