// Processed keys of the M/E banks: the rotation-axis table read by the key pages.
#pragma once
#include <cstdint>

// Takes an item whose path contains "@Processed Key@Rotation" into the rotation table.
int32_t Key_ParseXYAssign(const char* path, const char* value);
