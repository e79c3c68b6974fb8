// Engineering Setup > Panel > Config > Operation Inhibit 0x73210026 (swmenu5, a jump page) and its
// M/E Operation Inhibit 0x73210018 (swmenu4: "Util Bus/Key Inhibit" under Config): which controls of
// each bank the panel must not operate, the utility bus and keys 1-8.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/page_record.h"

extern const ButtonRecord OperationInhibitButtons[];
extern const ButtonRecord MeOperationInhibitButtons[];
extern const KnobRecord MeOperationInhibitKnobs[];
extern const PageProcPair MeOperationInhibitPair;

// Entry (1) makes the bank table and subscribes every bank's controls; leaving (0) removes them.
int32_t EsPnlConfigOpInhibitMeOpInhibit_Create(int32_t on);
int32_t EsPnlConfigOpInhibitMeOpInhibit_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
