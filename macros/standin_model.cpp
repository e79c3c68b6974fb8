// Stand-in for the menu-macro player's clock until the macro module is built.
#include <cstdint>

#include "core/standin.h"
#include "macros/menu_macro.h"

STANDIN int32_t MenuMacro_Tick(int32_t) { return 0; }
