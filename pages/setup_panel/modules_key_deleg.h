// Engineering Setup > Panel > Config > Link/Program Button > WDR-6000 Key Deleg 0x73210035 (swmenu5):
// the keyer each of the WDR-6000 panel's eight key delegation buttons calls, KEY1-KEY8 for the four
// M/E buttons and DSK1-DSK8 for the four P/P buttons; a keyer shows on one button at a time.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ListRecord KeyDelegLists[];
extern const ButtonRecord KeyDelegButtons[];
extern const KnobRecord KeyDelegKnobs[];
extern const PageProcPair KeyDelegPair;

// Entry (1) subscribes the eight buttons and draws them as last reported; leaving (0) removes them.
int32_t EsPnlConfigPgmBtnKeyDeleg_Create(int32_t on);
int32_t EsPnlConfigPgmBtnKeyDeleg_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
