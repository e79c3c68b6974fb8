// Stand-ins for the macro editors' flags that the page engine reads, until the macro file pages
// are built.
#include <cstdint>

#include "core/standin.h"
#include "macros/menu_macro.h"

STANDIN int32_t MenuMacroEditFlag = 0;
STANDIN int32_t MacroEditUnsaved = 0;
