// Processed keys of the M/E banks: the rotation-axis table read by the key pages.
#pragma once
#include <cstdint>

#include "core/build_config.h"

// Takes an item whose path contains "@Processed Key@Rotation" into the rotation table.
int32_t Key_ParseXYAssign(const char* path, const char* value);

// The rotation of each processed key, by bank (M/E-1 .. M/E-5, PGM/PST; swmenu4 PGM/PST is 4) and key
// (Key1/DSK1 .. Key8/DSK8).
constexpr int32_t KEY_XY_BANKS = build::FourMe ? 5 : 6;
constexpr int32_t KEY_XY_KEYS = 8;
struct KeyXYAssignTable {
  uint32_t enable[KEY_XY_BANKS][KEY_XY_KEYS];  // 1 while the key's rotation is enabled on an axis
  uint32_t axis[KEY_XY_BANKS][KEY_XY_KEYS];    // 0 none, 1 X, 2 Y
  int32_t dirty;                               // set by every accepted value
};
extern KeyXYAssignTable KeyXYAssign;
