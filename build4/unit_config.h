// swmenu4's Unit Config listeners: the FC configuration and the panel type.
#pragma once
#include <cstdint>

int32_t UnitConfig_ReadFcConfig(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t UnitConfig_ReadPanelType(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The FC configuration word: 0 when "Engineering Setup@System@Install@Unit Config@FC Config"
// begins with '8' ("8 In"), else 1.
extern int32_t UnitConfig_FcConfig;

// M/E boards of a compact switcher (system type 2048): 1 or 2 there, the reported count elsewhere.
int32_t Board_MeCount();
