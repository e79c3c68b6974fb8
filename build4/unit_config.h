// swmenu4's Unit Config listeners: the FC configuration and the panel type.
#pragma once
#include <cstdint>

int32_t UnitConfig_ReadFcConfig(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t UnitConfig_ReadPanelType(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
