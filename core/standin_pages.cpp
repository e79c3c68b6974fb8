// Stand-ins for the engineering menu's component kind until the engineering menu is built.
#include <cstdint>

#include "core/engmenu.h"
#include "core/standin.h"

STANDIN int32_t EngMenu_Create() { return 0; }
STANDIN int32_t EngMenu_Handle(uint32_t, intptr_t, intptr_t, intptr_t, intptr_t) { return 0; }
