// Stand-in for the list-to-knob helper of the Panel pages, until the External Bus Link pages bring it.
#include "components/knobs.h"
#include "components/list.h"
#include "core/standin.h"
#include "pages/setup_panel/panel_list.h"

STANDIN int32_t PnlList_RowToKnob(int32_t list, int32_t knob, int32_t, int32_t value) {
  NB_SetVar(knob, value);
  return List_GetCurrentRow(list);
}
