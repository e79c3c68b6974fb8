// The page-code component (component kind 8): attaches a page's own handler and init to the page.
#pragma once
#include <cstdint>

#include "core/page_record.h"

// Kind-8 create: stores the pair and calls its init(1) (0). Null calls init(0) of the stored pair
// and forgets it (1). The record's argument is not used.
int32_t Hook_Create(const PageProcPair* pair, uint32_t argument);
// Kind-8 handler: hands every message to the stored proc. Always 0, so the page code never stops
// a message from reaching the components after it.
int32_t Hook_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
