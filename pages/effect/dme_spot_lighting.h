// The DME Spot Lighting pages: state they share with other modules.
#pragma once
#include <cstdint>

// 1 while "DME@Light/Trail@Spot Lighting@Light <n>@Light <n>" was last "true" (lights 1..3).
constexpr int32_t DME_SPOT_LIGHTS = 3;
extern int32_t DmeSpotLightOn[DME_SPOT_LIGHTS];
