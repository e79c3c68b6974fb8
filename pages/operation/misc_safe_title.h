// The Misc > Safe Title page: a summary of every output's Safe Title and the switch of the
// selected output's Safe Title.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

extern const ButtonRecord MiscSafeTitleButtons[];
extern const ListRecord MiscSafeTitleLists[];
extern const KnobRecord MiscSafeTitleKnobs[];
extern const PageProcPair MiscSafeTitlePair;

// Entry (on = 1, returns 0) and leaving (on = 0, returns 1).
int32_t MiscSafeTitle_Create(int32_t on);
// Values, list touches, the Safe Title button and knob 1; always 0.
int32_t MiscSafeTitle_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
