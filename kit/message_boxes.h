// Message, question and progress boxes, the pull-down and multi-select grids and the path-select
// mini box.
#pragma once
#include <cstdint>

#include "kit/boxes.h"

// A grid table holds this many rows: 127 cells of a pull-down, 126 of a multi-select with its "OK".
constexpr int32_t BOX_GRID_TABLE_ROWS = 128;

// Kinds 4 and 5: icon (0 information, 1 alert, 2 fatal), text, callback(argument), argument.
int32_t BoxMessage_Open(int32_t kind, const char* title, intptr_t icon, intptr_t text,
                        intptr_t callback, intptr_t argument);
// Kind 7: text, percent, callback(argument) or null for a box without key, argument.
int32_t BoxProgress_Open(const char* title, intptr_t text, intptr_t percent, intptr_t callback,
                         intptr_t argument);
int32_t BoxMessage_OnPress(BoxButtonDef* row);
int32_t BoxMessage_OnFinish(intptr_t result);

// Kind 6: columns, rows, label pointers row by row, the current label (opens latched) or null.
int32_t BoxPullDown_Open(const char* title, intptr_t columns, intptr_t rows, intptr_t labels,
                         intptr_t current);
int32_t BoxPullDown_OnPress(BoxButtonDef* row);
int32_t BoxPullDown_OnFinish(intptr_t result);

// Kind 8: columns, rows, label pointers, pointers to one i32 flag per cell.
int32_t BoxSelect_Open(const char* title, intptr_t columns, intptr_t rows, intptr_t labels,
                       intptr_t flags);
int32_t BoxSelect_OnPress(BoxButtonDef* row);
int32_t BoxSelect_OnFinish(intptr_t result);

// Kind 9: origin x, y, layout 0..5, the row that opens latched (below 0: none).
int32_t BoxPathSelect_Open(const char* title, intptr_t x, intptr_t y, intptr_t layout,
                           intptr_t latched);
int32_t BoxPathSelect_LatchRow(intptr_t index);
int32_t BoxPathSelect_OnPress(BoxButtonDef* row);
int32_t BoxPathSelect_OnFinish(intptr_t result);
