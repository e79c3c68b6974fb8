// Stand-in for the Preset Color Mix fill that the buttons read, until the M/E Misc pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/operation/me_misc.h"

STANDIN char PresetColorMixFill[ME_PRESET_FILL_SIZE] = "";
