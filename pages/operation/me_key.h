// The key pages of the M/E banks.
#pragma once
#include <cstdint>

// The side that the Key Type Signal Select pages show: 0 the fill, 1 the key source.
extern int32_t KeySignalSide;
