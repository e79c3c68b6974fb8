// List and knob helpers of the Panel pages.
#include "pages/setup_panel/panel_list.h"

#include "components/knobs.h"
#include "components/list.h"

// Both helpers set the knob and return the list's current row; only the second moves the list
// first, to the given row.
int32_t PnlList_RowToKnob(int32_t list, int32_t knob, int32_t, int32_t value) {
  NB_SetVar(knob, value);
  return List_GetCurrentRow(list);
}

int32_t PnlExtLink_SetListRow(int32_t list, int32_t knob, int32_t row, int32_t value) {
  List_SetCurrentRow(list, row);
  NB_SetVar(knob, value);
  return List_GetCurrentRow(list);
}
