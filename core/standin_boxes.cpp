// Stand-in for the page engine's history test that the page-number boxes ask, until the page
// engine is built.
#include <cstdint>

#include "core/pages.h"
#include "core/standin.h"

STANDIN int32_t Page_IsRecordable(uint32_t) { return 1; }
