// Stand-in for the off-line macro editor's flag that the page engine reads, until the editor is
// built.
#include <cstdint>

#include "core/standin.h"
#include "macros/menu_macro.h"

STANDIN int32_t MacroEditUnsaved = 0;
