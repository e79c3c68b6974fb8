// What the page lookup asks of the signal format model to choose the form of the Format
// Converter page.
#pragma once
#include <cstdint>

// 1 when a switcher has a format converter of the second kind (the 4K up converter) and an "SWR"
// row of the format model has an edited "1080P/" signal format, so that the 4K Up Converter form
// 0x73130104 stands in for the Format Converter page; always 0 in swmenu4.
int32_t Format_Is1080P();
