// swmenu4's key flag table: which keys of M/E-1, M/E-2 and PGM/PST have their processed-key pages.
#pragma once
#include <cstdint>

constexpr int32_t MeKeyFlagBanks = 3;  // M/E-1, M/E-2, PGM/PST
constexpr int32_t MeKeyFlagKeys = 8;   // keys 1 to 8
extern int32_t MeKeyFlagTable[MeKeyFlagBanks][MeKeyFlagKeys];
