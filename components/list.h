// The list widget (component kind 7): up to four scrollable tables of text cells per page, their
// marks, attributes and keys, and the API through which page code fills and moves them.
#pragma once
#include <cstdint>

#include "core/build_config.h"

constexpr int32_t LIST_COUNT = 4;                               // lists per page (ids 1..4)
constexpr int32_t LIST_MAX_COLUMNS = build::FourMe ? 14 : 17;   // columns per list
constexpr int32_t LIST_MAX_ROWS = 12000;                        // rows per list
constexpr int32_t LIST_ROW_HEIGHT = 22;                         // header and every row
constexpr int32_t LIST_SEPARATOR_NONE = 999;                    // "no further separator"

// One list of a page's kind-7 descriptor; an array ends with a record whose id is below 1.
struct ListRecord {
  int32_t id;            // 1..4; the list uses scroll bar id - 1
  int32_t columns;       // 1..LIST_MAX_COLUMNS
  int32_t visible_rows;  // rows under the header row; 0 shows the header alone
  int32_t x, y;          // left edge, top of the header row
  const char* titles[LIST_MAX_COLUMNS];  // null = no title
  int32_t widths[LIST_MAX_COLUMNS];      // pixels
  int32_t separators[LIST_MAX_COLUMNS];  // columns per separator group (LIST_SEPARATOR_NONE: no more)
  int32_t cell_mode;     // non-zero: a mark covers one cell of the current column; column 0 labels
  int32_t single;        // 1: exactly one row is marked by touch
  int32_t page_marks;    // 1: touches are only reported; the page code marks
  int32_t bar_top;       // scroll bar from bar_top to bar_bottom; the keys sit 5 px below
  int32_t bar_bottom;
  int32_t block;         // 1: the Plural key reads "Block" and keeps one contiguous block
};

// Kind-7 create: one list per record (a fifth record is ignored and logged); 0. Null hides the
// lists' scroll bars and keeps their contents (1).
int32_t List_Create(const ListRecord* table, uint32_t argument);
// Ticks, presses, releases, motion and scroll-bar messages; never consumes one (0).
int32_t List_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Main-loop wheel hook: moves a wheel point over a list onto its scroll arrow (then 1), else 0.
int32_t List_WheelToArrow(int32_t* x, int32_t* y, int32_t button);

// The API takes the list id first; -1 answers an id that no list has. Rows and columns are
// 0-based; a negative column or row means the current one where said. Rows from LIST_MAX_ROWS and
// columns from LIST_MAX_COLUMNS are refused with -2 (null from List_GetCell).
//
// Stores the text pointer in the cell (the caller keeps the text alive); the row count grows to
// row + 1.
int32_t List_SetCell(int32_t list, int32_t column, int32_t row, const char* text);
const char* List_GetCell(int32_t list, int32_t column, int32_t row);
int32_t List_GetRowCount(int32_t list);
int32_t List_SetRowCount(int32_t list, int32_t count);  // -2 outside 0..LIST_MAX_ROWS
int32_t List_SelectRowByText(int32_t list, const char* text);
int32_t List_SetSelectMode(int32_t list, int32_t mode);
int32_t List_SetCurrentColumn(int32_t list, int32_t column);
int32_t List_GetCurrentColumn(int32_t list);
// Row below 0: clears every mark and hides the marks of every list until the next press,
// scroll-bar message, List_SetCurrentRow with a row or List_Create (result 1).
int32_t List_SetCurrentRow(int32_t list, int32_t row);
int32_t List_GetCurrentRow(int32_t list);
int32_t List_SetTopRow(int32_t list, int32_t row);
int32_t List_GetTopRow(int32_t list);
int32_t List_Refresh(int32_t list);
int32_t List_Clear(int32_t list);
int32_t List_IsRowSelected(int32_t list, int32_t row);
int32_t List_GetFirstSelectedRow(int32_t list);  // -1 none, -2 no such list
int32_t List_SelectRow(int32_t list, int32_t row, uint8_t value);
// Marks rows first..first + count - 1 and clears the rest; mode 0 keeps the top row, 1 puts first
// third from the top, 2 the last marked row third from the bottom, any other centres.
int32_t List_SelectRange(int32_t list, int32_t first, int32_t count, int32_t mode);
int32_t List_SetCellAttr(int32_t list, int32_t column, int32_t row, uint8_t attr);
// The attribute byte of a cell; -2 for a row or column outside the list.
int32_t List_GetCellAttr(int32_t list, int32_t column, int32_t row);
int32_t List_SetRowAttr(int32_t list, int32_t row, uint8_t attr);
int32_t List_SetColumnAttr(int32_t list, int32_t column, uint8_t attr);  // attr 1 greys the title
int32_t List_SetColumnFlag(int32_t list, int32_t column, int32_t flag);
int32_t List_SetColumnTitle(int32_t list, int32_t column, const char* title);
// The title of a column (null for none, or a column outside the list).
const char* List_GetColumnTitle(int32_t list, int32_t column);
int32_t List_SetColumnStyle(int32_t list, int32_t column, int32_t value);
int32_t List_IsPlural(int32_t list);
int32_t List_IsAll(int32_t list);
int32_t List_SetPlural(int32_t list, int32_t on);
int32_t List_SetAll(int32_t list, int32_t on);

// Draws a cell symbol ("_RISING", "_FALLING", "_ANY", "_LEVEL", "_OP_Lock", "_CL_Lock",
// "_ROUNDCHECK") at (x, y) in the colour: 0, or -1 when the text is no symbol.
int32_t List_DrawSymbol(int32_t x, int32_t y, const char* text, uint32_t colour);
