// Stand-ins for the favourites kind and the Preset Color Mix fill that the buttons read, until the
// Home and M/E Misc pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/operation/favorites.h"
#include "pages/operation/me_misc.h"

STANDIN int32_t Favorites_GetButtonKind(int32_t) { return 0; }
STANDIN char PresetColorMixFill[ME_PRESET_FILL_SIZE] = "";
