// The Misc > Transition > Aux Mix page: its list and knob table, the row functions both programs
// share, then swmenu5's page code.
#include "pages/operation/misc_aux_mix.h"

#include <cstdlib>
#include <cstring>

#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"

#if SW_ME_COUNT == 4
#include "build4/misc_pages4.h"
#endif

#if SW_ME_COUNT != 4
// List 1: number, bus, AUX number and rate of each pair; 19 rows show at once.
const ListRecord MiscAuxMixLists[] = {
    {1, 4, 19, 100, 78, {"No", "Aux", " Bus", "Mix Trans"}, {30, 30, 35, 70}, {1, 1, 1, 1},
     0, 1, 0, 78, 518, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// Both knobs are page knobs: their turns reach the page code.
const KnobRecord MiscAuxMixKnobs[] = {
    {1, "No", 16, 1, AUX_MIX_ROWS, "Panel@Common@Knob0", 1},
    {2, "Transition\nRate", 16, 0, 999, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair MiscAuxMixPair = {MiscAuxMixPage_Proc, MiscAuxMixPage_Init};
#endif

// Static storage starts zeroed, so a rate is the empty text until its first value arrives and then
// counts as 0. Refilling the rows at opening leaves the rates as they were.
AuxMixRow MiscAuxMixRows[AUX_MIX_ROWS];
int32_t MiscAuxMixCurrentRow = 0;

namespace {

constexpr size_t kRateChars = 4;
constexpr int32_t kRowPathParts = 6;
constexpr int32_t kRateMax = 999;

// The third list column: the bus number here, the Aux Mix mode in swmenu4.
[[maybe_unused]] const char* ThirdCell(const AuxMixRow5& row) { return row.aux; }
// Both overloads are compiled in both builds and the type of AuxMixRow picks one, which leaves the
// other unused.
[[maybe_unused]] const char* ThirdCell(const AuxMixRow4& row) { return row.mix; }

bool RowInRange(int32_t row) { return row >= 0 && row < AUX_MIX_ROWS; }

void ShowCurrentRate() { NB_SetVar(2, std::atoi(MiscAuxMixRows[MiscAuxMixCurrentRow].rate)); }

// swmenu4's copy of the selection also moves knob 1 and posts the pair's Aux Mix state.
void AfterSelect(bool set_knob1) {
#if SW_ME_COUNT == 4
  if (set_knob1) NB_SetVar(1, MiscAuxMixCurrentRow + 1);
  MiscAuxMixPage_PostAuxMix();
#else
  (void)set_knob1;
#endif
}

}  // namespace

// Copies what the row holds now into the cells, so the row's texts must be stored before the call.
int32_t MiscAuxMixPage_DrawRow(int32_t row) {
  if (!RowInRange(row)) return -1;
  const AuxMixRow& r = MiscAuxMixRows[row];
  List_SetCell(1, 0, row, r.number);
  List_SetCell(1, 1, row, r.bus);
  List_SetCell(1, 2, row, ThirdCell(r));
  List_SetCell(1, 3, row, r.rate);
  return 0;
}

int32_t MiscAuxMixPage_RefreshRows() {
  for (int32_t row = 0; row < AUX_MIX_ROWS; ++row) MiscAuxMixPage_DrawRow(row);
  return 0;
}

// Leaves the list's own current row alone. In swmenu5 knob 1 is not moved here either; the caller
// does that after a 0.
int32_t MiscAuxMixPage_SelectRow(int32_t row) {
  if (!RowInRange(row)) return -1;
  MiscAuxMixCurrentRow = row;
  ShowCurrentRate();
  AfterSelect(true);
  return 0;
}

int32_t MiscAuxMixPage_KnobSelectRow(int32_t value) {
  if (value < 1 || value > AUX_MIX_ROWS) return -1;
  // The list is set first and then asked for its row. If its answer is out of range the old
  // selection stays, and knob 2 still shows a valid row's rate.
  List_SetCurrentRow(1, value - 1);
  const int32_t row = List_GetCurrentRow(1);
  if (RowInRange(row)) MiscAuxMixCurrentRow = row;
  ShowCurrentRate();
  AfterSelect(false);
  return 0;
}

int32_t MiscAuxMixPage_ShowSelection() {
  if (!RowInRange(MiscAuxMixCurrentRow)) MiscAuxMixCurrentRow = 0;
  NB_SetVar(1, MiscAuxMixCurrentRow + 1);
  ShowCurrentRate();
  List_SetCurrentRow(1, MiscAuxMixCurrentRow);
  AfterSelect(false);
  return 0;
}

int32_t MiscAuxMix_RowOfPath(const char* path) {
  if (!path) return -1;
  char text[NET_LINE_SIZE];
  // The split gets a local copy, so the caller's path stays whole.
  SafeStrCopy(text, path, sizeof text);
  // Exactly six parts: a deeper path is another item of the bus.
  char* parts[kRowPathParts + 1];
  if (Split_Path(text, parts, kRowPathParts + 1) != kRowPathParts) return -1;
  int32_t n = 0;
  if (!Num_Read("Aux Mix bus", parts[4], 1, 2 * AUX_MIX_ROWS, &n)) return -1;
  // Integer division pairs the buses: 5 gives 4 / 2 = 2 and 6 gives 5 / 2 = 2, both the third row.
  return (n - 1) / 2;
}

int32_t MiscAuxMixPage_OnRateValue(const char* path, const char* value) {
  const int32_t row = MiscAuxMix_RowOfPath(path);
  if (!RowInRange(row)) return -1;
  // A null value is stored as empty text, which knob 2 shows as 0.
  SafeStrCopy(MiscAuxMixRows[row].rate, value ? value : "", kRateChars + 1);
  MiscAuxMixPage_DrawRow(row);
  // Knob 2 belongs to the selected row, whichever row the value was for, so a rate for another row
  // only shows the same number again.
  NB_SetDispVar(2, std::atoi(MiscAuxMixRows[MiscAuxMixCurrentRow].rate));
  return 0;
}

#if SW_ME_COUNT != 4

namespace {

// The paths are built from row.aux, so the rows must be filled first. "add" and "remove" go
// through the same loop and so name the same items.
void Subscribe(const char* word) {
  for (const AuxMixRow& row : MiscAuxMixRows)
    Net_SendCommandF("%s Engineering Setup@Switcher@Output@Aux Mix@%s@Transition Rate", word, row.aux);
}

void FillRows() {
  for (int32_t r = 0; r < AUX_MIX_ROWS; ++r) {
    AuxMixRow& row = MiscAuxMixRows[r];
    SafeStrCopy(row.number, NumString(r + 1), sizeof row.number);
    SafeStrCopy(row.bus, "Aux", sizeof row.bus);
    // Row 0 carries bus 1, row 1 bus 3, and the last row, 23, bus 47.
    SafeStrCopy(row.aux, NumString(2 * r + 1), sizeof row.aux);
  }
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == 1) {
    // The range is tested at full width, before the cast to 32 bits could cut a large value down
    // into it.
    if (value >= 1 && value <= AUX_MIX_ROWS) MiscAuxMixPage_KnobSelectRow(static_cast<int32_t>(value));
  } else if (knob == 2 && value >= 0 && value <= kRateMax) {
    // Only the command goes out here. The stored rate and the list cell change when the new value
    // comes back as an item and reaches MiscAuxMixPage_OnRateValue.
    Net_SendCommandF("put Engineering Setup@Switcher@Output@Aux Mix@%s@Transition Rate#%s",
                     MiscAuxMixRows[MiscAuxMixCurrentRow].aux, NumString(static_cast<int32_t>(value)));
  }
}

}  // namespace

int32_t MiscAuxMixPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return -1;
  }
  // Must come before Subscribe, which takes the bus numbers from the rows.
  FillRows();
  MiscAuxMixPage_RefreshRows();
  Subscribe("add");
  MiscAuxMixPage_ShowSelection();
  return 0;
}

int32_t MiscAuxMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      // A coarse filter; the number of parts and the bus number are checked by
      // MiscAuxMix_RowOfPath.
      if (path && std::strstr(path, "Engineering Setup@Switcher@Output@Aux Mix"))
        MiscAuxMixPage_OnRateValue(path, reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_LISTSEL:
      // List rows count from 0 and knob 1 from 1, hence the + 1 below. A refused row leaves the
      // knob where it was.
      if (a == 1 && MiscAuxMixPage_SelectRow(static_cast<int32_t>(b)) == 0)
        NB_SetVar(1, MiscAuxMixCurrentRow + 1);
      break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    default: break;
  }
  return 0;
}

#endif
