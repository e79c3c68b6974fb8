// The list widget: cells, rows, columns and marks of up to four lists per page.
#pragma once
#include <cstdint>

// Stores the text pointer in the cell (the caller keeps the text alive); a negative column or row
// means the current one; the row count grows to row + 1.
int32_t List_SetCell(int32_t list, int32_t column, int32_t row, const char* text);
