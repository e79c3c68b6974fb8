// swmenu4's key flag table: which keys of M/E-1, M/E-2 and PGM/PST have their processed-key pages.
#pragma once
#include <cstdint>

constexpr int32_t MeKeyFlagBanks = 3;  // M/E-1, M/E-2, PGM/PST
constexpr int32_t MeKeyFlagKeys = 8;   // keys 1 to 8
extern int32_t MeKeyFlagTable[MeKeyFlagBanks][MeKeyFlagKeys];

// The bank ("M/E-1", "M/E-2", "PGM/PST") and key ("Key3", "DSK3": the number from the fourth
// character) of a key name as indexes of MeKeyFlagTable. A name that matches nothing leaves its
// output as it was, so callers preset them. -1 for the "DME Wipe" key, else 0.
int32_t MeKeyName_ToIndex(const char* bank, const char* key, int32_t* bank_index, int32_t* key_index);
