// Stand-ins for the page engine, the page-id queries and the dispatcher until they are built.
#include <cstdint>

#include "core/dispatch.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/standin.h"

STANDIN const char* const* CurrentTitle = nullptr;
STANDIN int32_t DispatchMessage(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
STANDIN uint32_t CurrentPageId = 0;
