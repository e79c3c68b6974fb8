// The Wiring, Tally Enable, Tally Copy and Parallel Tally list pages: the server's tables shown in
// list 1, the current row on knob 1 (slot and port knobs on the parallel page), deletes, the
// wiring sort and the parallel tally DCU choice and clear.
#include <cstdint>
#include <cstdio>

#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {


// A list page's entry: the item subscribed, the table's rows back in the list, knob 1 over them.
template <typename Table>
void EnterKeyedList(const char* item, Table& table, void (*point)()) {
  // The table outlives the page, so the rows kept from an earlier visit are shown at once while
  // values for the new subscription arrive.
  Net_SendCommandF("add %s", item);
  point();
  // An empty table still gets the range 1 to 1; StoreRow widens it as each row arrives.
  NB_SetRange(1, 1, table.count > 0 ? table.count : 1);
  // A list is built with its first row marked. A current row that is no row of the table (the
  // knob turned over an empty table, or rows gone since) becomes one the list can mark: the last
  // row, or the first one while the table is empty, so Delete and Modify act on the marked row.
  if (table.current >= table.count && table.count > 0) table.current = table.count - 1;
  // This also catches the -1 that TallyList_OnKnob leaves when the table is empty. With 5 rows a
  // current of 7 has become 4 above; with no rows a current of 3 becomes 0 here, so the first row
  // to arrive is the current one and StoreRow marks it.
  if (table.current < 0 || table.current >= table.count) table.current = 0;
  if (table.current < table.count) {
    List_SetCurrentRow(1, table.current);
    // Rows count from 0 and the knob from 1, so row 4 reads as 5.
    NB_SetVar(1, table.current + 1);
  }
}

// The messages every keyed list page handles alike; true when the message was one of them.
template <typename Table>
bool HandleKeyedList(uint32_t code, intptr_t a, intptr_t b, const char* item, Table& table,
                     int32_t (*receive)(const char*)) {
  // The result tells whether the code was handled, not whether anything changed: a value for
  // another item or a row out of range still returns true, and the page then looks no further.
  switch (code) {
    case MSG_ITEM:
      // The result of receive is dropped, so a malformed value (-1) or a new key for a full table
      // (-2) is passed over and the rows stay as they were.
      if (sw::Equals(sw::Text(a), item)) receive(sw::Text(b));
      return true;
    case LMSG_LISTSEL:
      // The upper bound is the table's row count, so a selection in an empty list changes nothing.
      if (a == 1 && b >= 0 && b < table.count) TallyList_OnListSelect(table.current, static_cast<int32_t>(b));
      return true;
    case LMSG_KNOBVAR:
      // The value is not checked here because TallyList_OnKnob clamps it: with 5 rows, knob value
      // 9 gives row 4.
      if (a == 1) TallyList_OnKnob(table.current, table.count, static_cast<int32_t>(b));
      return true;
    default: return false;
  }
}

int32_t WiringPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (HandleKeyedList(code, a, b, RT_WIRING "@List", WiringTable, Wiring_OnListValue)) return 0;
  if (code != LMSG_BTNSEL) return 0;
  // Wiring_SendDelete takes the marked row from the list itself, then sends its source number and
  // level as the key. The local row stays in the table.
  if (sw::Equals(sw::Text(a), "LOCAL@" RT_WIRING "@Delete")) Wiring_SendDelete();
  else if (sw::Equals(sw::Text(a), "LOCAL@" RT_WIRING "@Sort")) Wiring_Sort();
  return 0;
}
// Entering returns 0 and leaving returns 1. Leaving ends only the subscription; the rows and the
// current row are kept for the next visit.
int32_t WiringPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " RT_WIRING "@List");
    return 1;
  }
  EnterKeyedList(RT_WIRING "@List", WiringTable, Wiring_PointCells);
  // A locked page loses Delete and Sort, while the New and Modify jumps stay usable.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({51, 52});
  return 0;
}

int32_t TallyEnablePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (HandleKeyedList(code, a, b, RT_ENABLE "@List", TallyEnableTable, TallyEnable_OnListValue)) return 0;
  // The delete names the entry number of the table's current row, not the row marked in the list,
  // so the selection and knob handlers must keep the two in step.
  if (code == LMSG_BTNSEL && sw::Equals(sw::Text(a), "LOCAL@" RT_ENABLE "@Delete")) TallyEnable_SendDelete();
  return 0;
}
int32_t TallyEnablePage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " RT_ENABLE "@List");
    return 1;
  }
  EnterKeyedList(RT_ENABLE "@List", TallyEnableTable, TallyEnable_PointCells);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({51});
  return 0;
}

int32_t TallyCopyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (HandleKeyedList(code, a, b, RT_COPY "@List", TallyCopyTable, TallyCopy_OnListValue)) return 0;
  // As on the enable page, the entry number alone is the key that is sent.
  if (code == LMSG_BTNSEL && sw::Equals(sw::Text(a), "LOCAL@" RT_COPY "@Delete")) TallyCopy_SendDelete();
  return 0;
}
int32_t TallyCopyPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " RT_COPY "@List");
    return 1;
  }
  EnterKeyedList(RT_COPY "@List", TallyCopyTable, TallyCopy_PointCells);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({51});
  return 0;
}

// Text other than the two button values keeps the present DCU.
void SelectParallelDcu(const char* value) {
  int32_t dcu = ParallelTally.dcu;
  if (sw::Equals(value, "DCU1")) dcu = 0;
  else if (sw::Equals(value, "DCU2")) dcu = 1;
  // Pressing the DCU already shown skips setting the cells again.
  if (dcu != ParallelTally.dcu) {
    ParallelTally.dcu = dcu;
    // ParallelTally_OnListValue writes rows and refreshes but sets no cells, so the cells have to
    // be moved to the chosen DCU's rows here.
    ParallelTally_PointCells();
    List_Refresh(1);
  }
  // This is posted even when the DCU did not change.
  Local_PostF("LOCAL@" RT_PARALLEL "@Device#%s", value);
}

// The keyed handling does not fit here: the rows form a fixed grid of slots and ports with two
// knobs. ParallelTally_OnListSelect and ParallelTally_OnKnob check their own ranges, so the values
// are passed on as they come.
int32_t ParallelTallyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (sw::Equals(sw::Text(a), RT_PARALLEL "@List")) ParallelTally_OnListValue(sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) ParallelTally_OnListSelect(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR: ParallelTally_OnKnob(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case LMSG_BTNSEL:
      // The clear command carries the slot and port texts of the current row, which is why the
      // page fills those texts for every row on entry.
      if (sw::Equals(sw::Text(a), "LOCAL@" RT_PARALLEL "@Clear")) ParallelTally_Clear();
      else if (sw::Equals(sw::Text(a), "LOCAL@" RT_PARALLEL "@Device")) SelectParallelDcu(sw::Text(b));
      break;
    default: break;
  }
  return 0;
}
int32_t ParallelTallyPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " RT_PARALLEL "@List");
    return 1;
  }
  Net_SendCommand("add " RT_PARALLEL "@List");
  // Both DCUs are labelled, not just the one shown, so a row without a reported value still has
  // its slot and port. "KILL" leaves these two texts alone.
  for (auto& dcu : ParallelTally.rows) {
    for (int32_t row = 0; row < PARALLEL_ROWS; ++row) {
      // This is the reverse of the row arithmetic in ParallelTally_OnListValue: row 0 is port 1 of
      // PARALLEL_SLOT_FIRST, and row PARALLEL_PORTS is port 1 of the next slot.
      std::snprintf(dcu[row].slot, sizeof dcu[row].slot, "%d", row / PARALLEL_PORTS + PARALLEL_SLOT_FIRST);
      std::snprintf(dcu[row].port, sizeof dcu[row].port, "%d", row % PARALLEL_PORTS + 1);
    }
  }
  ParallelTally_PointCells();
  // The row and the DCU of the last visit are kept, and both knobs are derived from that row so
  // that they agree with the list.
  List_SetCurrentRow(1, ParallelTally.current);
  NB_SetVar(1, ParallelTally.current / PARALLEL_PORTS + PARALLEL_SLOT_FIRST);
  NB_SetVar(2, ParallelTally.current % PARALLEL_PORTS + 1);
  // The posted text must match the values of the Device buttons: dcu 0 gives DCU1.
  Local_PostF("LOCAL@" RT_PARALLEL "@Device#DCU%d", ParallelTally.dcu + 1);
  // The DCU choice and Clear are locked; the Set jump is not.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 52});
  return 0;
}

}  // namespace

// ---- Descriptors --------------------------------------------------------------------------------

const ButtonRecord WiringButtons[] = {
    SwButton(49, BT_JUMP, "New", nullptr, "#73630001"),
    SwButton(50, BT_JUMP, "Modify", nullptr, "#73630002"),
    SwButton(51, BT_MOMENTARY, "Delete", nullptr, "LOCAL@" RT_WIRING "@Delete#*"),
    SwButton(52, BT_MOMENTARY, "Sort", nullptr, "LOCAL@" RT_WIRING "@Sort#*"),
    SW_BUTTONS_END,
};
// The columns follow the cell numbers in PointWiring: destination first, although a list value
// brings the source first.
const ListRecord WiringLists[] = {
    {1, 5, 15, 100, 76, {"Wiring #", "Destination", "Level", "Source", "Level"}, {80, 150, 60, 150, 60},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    RT_LISTS_END,
};
// The range 1 to 1 is only a start; EnterKeyedList sets it from the row count.
const KnobRecord WiringKnobs[] = {
    {1, "Wiring No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyWiringPagePair = {WiringPage_Proc, WiringPage_Init};

const ButtonRecord TallyEnableButtons[] = {
    SwButton(49, BT_JUMP, "New", nullptr, "#73640001"),
    SwButton(50, BT_JUMP, "Modify", nullptr, "#73640002"),
    SwButton(51, BT_MOMENTARY, "Delete", nullptr, "LOCAL@" RT_ENABLE "@Delete#*"),
    SW_BUTTONS_END,
};
// The last column is the text joined by TallyEnable_RebuildInput: DCU 1 and port 5 show as 1-5.
const ListRecord TallyEnableLists[] = {
    {1, 6, 15, 100, 76, {"Enbl #", "Destination", "Level", "Tally Type", "Enable", "Input #"},
     {70, 150, 60, 90, 110, 80}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    RT_LISTS_END,
};
const KnobRecord TallyEnableKnobs[] = {
    {1, "Enable No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyTallyEnablePagePair = {TallyEnablePage_Proc, TallyEnablePage_Init};

const ButtonRecord TallyCopyButtons[] = {
    SwButton(49, BT_JUMP, "New", nullptr, "#73650001"),
    SwButton(50, BT_JUMP, "Modify", nullptr, "#73650002"),
    SwButton(51, BT_MOMENTARY, "Delete", nullptr, "LOCAL@" RT_COPY "@Delete#*"),
    SW_BUTTONS_END,
};
// The two addresses of a copy row are stored but have no column.
const ListRecord TallyCopyLists[] = {
    {1, 3, 15, 100, 76, {"Copy #", "From Source", "To Source"}, {80, 180, 180}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0,
     76, 427, 0},
    RT_LISTS_END,
};
const KnobRecord TallyCopyKnobs[] = {
    {1, "Copy No", 16, 1, 1, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyTallyCopyPagePair = {TallyCopyPage_Proc, TallyCopyPage_Init};

const ButtonRecord ParallelTallyButtons[] = {
    SwButton(49, BT_SELECT, "DCU1", "Device", "LOCAL@" RT_PARALLEL "@Device#DCU1"),
    SwButton(50, BT_SELECT, "DCU2", "Device", "LOCAL@" RT_PARALLEL "@Device#DCU2"),
    SwButton(51, BT_JUMP, "Set", nullptr, "#73660001"),
    SwButton(52, BT_MOMENTARY, "Clear", nullptr, "LOCAL@" RT_PARALLEL "@Clear#*"),
    SW_BUTTONS_END,
};
const ListRecord ParallelTallyLists[] = {
    {1, 6, 15, 100, 76, {"Slot #", "Port #", "Src/Dest", "Name", "Level", "Tally Type"}, {60, 60, 80, 150, 60, 90},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    RT_LISTS_END,
};
// Unlike the other pages, these ranges are fixed, because the grid does not grow. Turning the slot
// knob keeps the port, and turning the port knob keeps the slot.
const KnobRecord ParallelTallyKnobs[] = {
    {1, "Slot No", 16, PARALLEL_SLOT_FIRST, PARALLEL_SLOT_LAST, "Panel@Common@Knob0", 10},
    {2, "Port No", 16, 1, PARALLEL_PORTS, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair RouterTallyParallelTallyPagePair = {ParallelTallyPage_Proc, ParallelTallyPage_Init};
