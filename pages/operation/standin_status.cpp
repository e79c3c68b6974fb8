// Stand-in for the key pages' signal side until the M/E key pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/operation/me_key.h"

STANDIN int32_t KeySignalSide = 0;
