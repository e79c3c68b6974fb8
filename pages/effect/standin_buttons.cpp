// Stand-in for the spot-light flags that the Light jump buttons draw, until the DME pages are built.
#include <cstdint>

#include "core/standin.h"
#include "pages/effect/dme_spot_lighting.h"

STANDIN int32_t DmeSpotLightOn[DME_SPOT_LIGHTS] = {0, 0, 0};
