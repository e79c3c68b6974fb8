// Stand-ins for the menu-macro editor's flags and status line that the page engine and the page
// frame read, until the macro module is built.
#include <cstdint>

#include "core/standin.h"
#include "macros/menu_macro.h"

STANDIN int32_t MenuMacroEditorOn = 0;
STANDIN int32_t MenuMacroAutoInsert = 0;
STANDIN int32_t MenuMacroEditFlag = 0;
STANDIN int32_t MacroEditUnsaved = 0;

STANDIN int32_t MenuMacro_StatusText() { return 0; }
STANDIN int32_t MenuMacro_FlushEvent() { return 0; }
