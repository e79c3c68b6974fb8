// Stand-in for the macro player's playing flag that the screen saver reads, until the macro player
// is built.
#include <cstdint>

#include "core/standin.h"
#include "macros/menu_macro.h"

STANDIN int32_t MenuMacroPlaying = 0;
