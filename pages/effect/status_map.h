// The 10 x 10 register map of the Effect and Snapshot Status pages: the square of each register
// number 1-99 coloured empty, stored or locked with its name, the current one framed, the axis
// digits, the square under a touch, and the Lock, From, To, Delete and Rename keys by the current
// register.
#pragma once
#include <cstddef>
#include <cstdint>

// The square of register number 1-99 (column number / 10, row number % 10), inclusive corners.
struct StatusMapRect {
  int32_t x0, y0, x1, y1;
};
StatusMapRect StatusMap_Rect(int32_t number);
// The register number whose square holds the point, 0 for none.
int32_t StatusMap_NumberAt(intptr_t x, intptr_t y);

// One square with the first 9 characters of the name, framed when current, shown on the screen.
void StatusMap_DrawSquare(int32_t number, bool empty, bool locked, const char* name, bool current);
// The units down the left and the tens along the top.
void StatusMap_DrawAxes();

// Keys 49 Lock, 50 From, 51 To, 52 Delete, 53 Rename by the current register (number, empty,
// locked, name) and the From register (0 none, with its name). The From and To labels live in
// `labels` (the buttons keep the pointers).
constexpr size_t STATUS_MAP_LABEL_SIZE = 128;  // 127 characters
struct StatusMapLabels {
  char from[STATUS_MAP_LABEL_SIZE], to[STATUS_MAP_LABEL_SIZE];
};
void StatusMap_UpdateKeys(StatusMapLabels& labels, int32_t number, bool empty, bool locked, const char* name,
                          int32_t from, const char* from_name);
