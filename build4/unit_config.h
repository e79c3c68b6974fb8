// swmenu4's Unit Config listeners: the FC configuration and the panel type.
#pragma once
#include <cstdint>

int32_t UnitConfig_ReadFcConfig(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t UnitConfig_ReadPanelType(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// The FC configuration word: 0 when "Engineering Setup@System@Install@Unit Config@FC Config"
// begins with '8' ("8 In"), else 1.
extern int32_t FcConfigWord;
constexpr int32_t FC_CONFIG_COUNT = 2;
extern const char* const FcConfigNameTable[FC_CONFIG_COUNT];  // "8 In", "4 In 2 Out"
int32_t FcConfig_Index(const char* name);                     // -1 for another text

// The integrated panel's type, kept from "Engineering Setup@Panel@Operation@HZN Type": 0 HZN-3890,
// 1 HZN-3840, 2 HZN-9000, 3 HZN-9073.
extern int32_t HznTypeIndex;
constexpr int32_t HZN_TYPE_COUNT = 4;
extern const char* const HznTypeNameTable[HZN_TYPE_COUNT];
int32_t HznType_Index(const char* name);  // whole-text match, -1 for another text

// M/E boards of a compact switcher (system type 2048): 1 or 2 there, the reported count elsewhere.
int32_t Board_MeCount();
