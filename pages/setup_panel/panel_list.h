// List and knob helpers of the Panel pages: a list row and the knob that shows its number move
// together.
#pragma once
#include <cstdint>

// The knob follows a touched list row: sets the knob's value (pages pass row + 1); the list's
// current row. The row is not used.
int32_t PnlList_RowToKnob(int32_t list, int32_t knob, int32_t row, int32_t value);
// The list follows its knob: makes row the list's current row and sets the knob's value; the list's
// current row (limited to its rows).
int32_t PnlExtLink_SetListRow(int32_t list, int32_t knob, int32_t row, int32_t value);
