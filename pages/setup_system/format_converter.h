// The Format Converter page's table, as the page lookup reads it.
#pragma once
#include <cstdint>

// 1 when a switcher has a format converter of the second kind and a row of the converter table
// names an "SWR" unit with a "1080P/" format, else 0.
int32_t Format_Is1080P();
