// The list widget: cells, rows, columns and marks of up to four lists per page.
#pragma once
#include <cstdint>

// Stores the text pointer in the cell (the caller keeps the text alive); a negative column or row
// means the current one; the row count grows to row + 1.
int32_t List_SetCell(int32_t list, int32_t column, int32_t row, const char* text);
// Main-loop wheel hook: moves a wheel point over a list onto its scroll arrow (then 1), else 0.
int32_t List_WheelToArrow(int32_t* x, int32_t* y, int32_t button);

// Kind-7 create: one list per record; null hides the lists' scroll bars (returns 1).
struct ListRecord;
int32_t List_Create(const ListRecord* table, uint32_t argument);
int32_t List_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
