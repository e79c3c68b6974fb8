// The DEV/PBUS Effect 1-250 pages: their tab row and knob tables, then the family's entry form,
// region pane, list fill and detail panel, and its Lock, Delete and Rename pages on the one-list
// page code and its Copy/Merge, Move and Swap pages on the two-list page code of the Effect pages.
#include "pages/effect/effect_dev_pbus.h"

#include <cstring>

#include "components/list.h"
#include "components/region.h"
#include "components/reglist.h"
#include "core/graphics.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_list_pages.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

const TabRecord DevPbusTabs[] = {
    {2, "Lock", 0x62620000, {}}, {3, "Copy/\nMerge", 0x62630000, {}}, {4, "Move", 0x62640000, {}},
    {5, "Swap", 0x62650000, {}}, {6, "Delete", 0x62660000, {}},       {7, "Rename", 0x62670000, {}},
    {0, nullptr, 0, {}},
};

// All knobs of the family run from 1 to DEV_PBUS_REGISTERS, the same bound that the list loops and
// index checks use.
#define DEV_PBUS_KNOB(id, label, item) {id, label, 16, 1, DEV_PBUS_REGISTERS, item, 1}
const KnobRecord DevPbusRangeKnobs[] = {
    DEV_PBUS_KNOB(1, "Register", "Panel@Common@Knob0"), DEV_PBUS_KNOB(3, "Num", "Panel@Common@Knob2"), {0}};
// Rename works on one register at a time, hence no Num knob.
const KnobRecord DevPbusRegisterKnobs[] = {DEV_PBUS_KNOB(1, "Register", "Panel@Common@Knob0"), {0}};
const KnobRecord DevPbusCopyKnobs[] = {DEV_PBUS_KNOB(1, "From Reg", "Panel@Common@Knob0"),
                                       DEV_PBUS_KNOB(2, "To Reg", "Panel@Common@Knob1"),
                                       DEV_PBUS_KNOB(3, "Num", "Panel@Common@Knob2"), {0}};
const KnobRecord DevPbusSwapKnobs[] = {DEV_PBUS_KNOB(1, "Left Reg", "Panel@Common@Knob0"),
                                       DEV_PBUS_KNOB(2, "Right Reg", "Panel@Common@Knob1"),
                                       DEV_PBUS_KNOB(3, "Num", "Panel@Common@Knob2"), {0}};
#undef DEV_PBUS_KNOB

const PageProcPair DevPbusEffectLockPagePair = {DevPbusEffectLockPage_Proc, DevPbusEffectLockPage_Init};
const PageProcPair DevPbusEffectDeletePagePair = {DevPbusEffectDeletePage_Proc, DevPbusEffectDeletePage_Init};
const PageProcPair DevPbusEffectRenamePagePair = {DevPbusEffectRenamePage_Proc, DevPbusEffectRenamePage_Init};
const PageProcPair DevPbusEffectCopyMergePagePair = {DevPbusEffectCopyMergePage_Proc,
                                                     DevPbusEffectCopyMergePage_Init};
const PageProcPair DevPbusEffectMovePagePair = {DevPbusEffectMovePage_Proc, DevPbusEffectMovePage_Init};
const PageProcPair DevPbusEffectSwapPagePair = {DevPbusEffectSwapPage_Proc, DevPbusEffectSwapPage_Init};

// ---- State, entries, mask --------------------------------------------------------------------------

DevPbusPageState DevPbusState = [] {
  // Everything starts at zero, which for the zero-based positions means register 1. The count must
  // be 1, since a range holds at least the current register.
  DevPbusPageState s{};
  s.range_count = 1;
  return s;
}();

namespace {

constexpr EffectEntryForm kDevPbusForm = {1, DEV_PBUS_REGISTERS, RegList_DmeEffectRegionMask, false};
constexpr int32_t kDissolveColumn = 3, kDevColumn = 7, kPbusColumn = 8;
// Two holder bytes stand for the DEV regions and one for PBUS. EffectState.chosen_groups is
// indexed with the same positions, so a change here affects both the marks and the dimming of the
// columns.
constexpr uint8_t kDevBytes[] = {4, 5}, kPbusByte = 6;  // of EffectRegionHolders

// Half-open, while IsDevOrPbus includes its upper end. Both rely on the region table keeping the
// DEV rows directly before the PBUS row.
bool IsDev(int32_t row) { return row >= EFFECT_ROW_DEV1 && row < EFFECT_ROW_PBUS; }
bool IsDevOrPbus(int32_t row) { return row >= EFFECT_ROW_DEV1 && row <= EFFECT_ROW_PBUS; }
// One DEV column covers both devices, so either byte is enough to mark it.
bool AnyDev(const uint8_t* bytes) { return bytes[kDevBytes[0]] || bytes[kDevBytes[1]]; }

// The cells of a row that come from its entry: number, name, L/E and the empty Eff Diss.
void SetEntryCells(int32_t list, int32_t index, const EffectRegisterRow& row) {
  // Index 0 is shown as register 1.
  List_SetCell(list, 0, index, NumString(index + 1));
  List_SetCell(list, 1, index, row.name);
  List_SetCell(list, 2, index, row.le);
  List_SetCell(list, kDissolveColumn, index, "");
}

}  // namespace

const char* EffDevPbus_RegionMaskText() { return EffectRegs_KindMaskText(DEV_PBUS_PANE_KIND); }

// rows is the start of the whole array, not one row: callers pass no index, and read rows[index]
// after the call.
int32_t EffDevPbus_ParseEntry(const char* text, EffectRegisterRow* rows) {
  return EffectRegs_ParseEntryAs(text, rows, kDevPbusForm);
}

// ---- One list -------------------------------------------------------------------------------------------

namespace {

// Re-reads register index of the shown region into its row and list 1's row; only the DEV and
// PBUS group columns have marks. The holders are read again after the entry, so the marks follow
// the other regions also while the shown region has no entry of its own.
void ReloadRow(int32_t index) {
  EffectRegisterRow& row = EffectState.single[index];
  EffDevPbus_ParseEntry(RegList_EffectRaw(DevPbusState.shown, index), EffectState.single);
  // The parse may have left marks in the row, so the bytes are cleared before the mask is read
  // afresh; otherwise a region that no longer holds the register could stay marked.
  std::memset(row.holders, 0, sizeof row.holders);
  RegList_DmeEffectRegionMask(index, row.holders);
  SetEntryCells(1, index, row);
  // Existence is asked for the whole DEV/PBUS pane kind and not for the shown region alone, so a
  // row can count as existing without an entry in the shown region.
  List_SetRowAttr(1, index, EffectRegs_ExistsInKind(DEV_PBUS_PANE_KIND, index) ? 0 : 1);
  List_SetCell(1, kDevColumn, index, AnyDev(row.holders) ? "DEV" : "");
  List_SetCell(1, kPbusColumn, index, row.holders[kPbusByte] ? "PBUS" : "");
  // A group outside the chosen regions gets attribute 1 on its own cell, whether or not it holds
  // the register. This follows the row attribute, which covers the entire row.
  if (!AnyDev(EffectState.chosen_groups)) List_SetCellAttr(1, kDevColumn, index, 1);
  if (!EffectState.chosen_groups[kPbusByte]) List_SetCellAttr(1, kPbusColumn, index, 1);
}

// Hands out pointers, so the shared one-list code moves this family's own position and count and
// leaves those of the Effect 1-99 pages alone.
EffectRange Range() { return {&DevPbusState.current, &DevPbusState.range_count, DEV_PBUS_REGISTERS}; }

// The regions are summarised first because that step is given the address of shown, which the read
// then uses. The rows are filled from what the register list already holds; later changes arrive
// through OnRegister.
int32_t Load() {
  EffDevPbus_ListRegions();
  EffectRegs_ReadList(DevPbusState.shown);
  return 0;
}

int32_t PaneKind() { return DEV_PBUS_PANE_KIND; }

int32_t OnRegister(intptr_t region, intptr_t index) {
  return EffDevPbus_OnRegister(static_cast<int32_t>(region), static_cast<int32_t>(index));
}

// The rows are EffectState.single, the same array the Attribute page reads, so its contents belong
// to whichever page loaded last. Load must therefore refill it on entry.
const EffectListFamily kDevPbusList = {
    Range, EffectState.single, REGLIST_KIND_EFFECT, &DevPbusState.pane, PaneKind, Load, OnRegister,
    EffDevPbus_DrawDetail, EffDevPbus_RegionMaskText, "Effect 1-250 Delete", nullptr, nullptr,
    &EffectListSharedOperations,
};

}  // namespace

int32_t EffDevPbus_ListRegions() {
  // Settles the shown region and its label before the loop, since ReloadRow reads entries of
  // DevPbusState.shown.
  EffectRegs_Summarise(DEV_PBUS_PANE_KIND, &DevPbusState.shown, DevPbusState.region_label);
  List_SetColumnTitle(1, kDissolveColumn, "");
  List_SetColumnTitle(1, kDevColumn, "DEV");
  List_SetColumnTitle(1, kPbusColumn, "PBUS");
  for (int32_t index = 0; index < DEV_PBUS_REGISTERS; ++index) ReloadRow(index);
  // Only raises the flag; the panel is not drawn here, so filling all rows costs one redraw at
  // most.
  EffectState.detail_redraw = 1;
  return 0;
}

// Returns 1 only when the message concerns the current register of the shown region. The row is
// reloaded for other regions too, because their holding the register changes the DEV and PBUS
// marks: a PBUS change to register 7 while a DEV region is shown reloads index 6 and returns 0.
int32_t EffDevPbus_OnRegister(int32_t region_row, int32_t index) {
  if (region_row < 0 || region_row >= EFFECT_REGIONS || index < 0 || index >= DEV_PBUS_REGISTERS) return 0;
  const int32_t current = region_row == DevPbusState.shown && index == DevPbusState.current ? 1 : 0;
  ReloadRow(index);
  EffectState.detail_redraw = 1;
  return current;
}

// Takes a zero-based index and returns -1 without drawing when it is out of range. The marks come
// from a fresh mask, not from the holders stored in the row, and the screen is updated once after
// header and marks are both drawn.
int32_t EffDevPbus_DrawDetail(int32_t index) {
  if (index < 0 || index >= DEV_PBUS_REGISTERS) return -1;
  EffectRegs_DrawPanelHeader(index + 1, EffectState.single[index].name);
  uint8_t holders[EFFECT_HOLDER_BYTES] = {};
  const bool any = RegList_DmeEffectRegionMask(index, holders) != 0;
  constexpr EffectDetailMarks kDevPbusMarks = {true, 340, false};
  EffectRegs_DrawRegionMarks(index, holders, any, kDevPbusMarks);
  Screen_UpdateAll();
  return 0;
}

// Lock, Delete and Rename share one family record and differ only in the EffectListPage value, so
// a change to kDevPbusList reaches all three.
int32_t DevPbusEffectLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectList_Proc(kDevPbusList, EffectListPage::Lock, code, a, b, c);
}
int32_t DevPbusEffectLockPage_Init(int32_t on) { return EffectList_Init(kDevPbusList, EffectListPage::Lock, on); }
int32_t DevPbusEffectDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectList_Proc(kDevPbusList, EffectListPage::Delete, code, a, b, c);
}
int32_t DevPbusEffectDeletePage_Init(int32_t on) {
  return EffectList_Init(kDevPbusList, EffectListPage::Delete, on);
}
int32_t DevPbusEffectRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectList_Proc(kDevPbusList, EffectListPage::Rename, code, a, b, c);
}
int32_t DevPbusEffectRenamePage_Init(int32_t on) {
  return EffectList_Init(kDevPbusList, EffectListPage::Rename, on);
}

// ---- Two lists ----------------------------------------------------------------------------------------

int32_t EffDevPbus_FitDestination() {
  // Two DEV regions may differ, so source DEV2 with destination DEV1 stays. Any other pairing
  // forces both sides equal: with source PBUS and destination DEV1, the destination becomes PBUS.
  if (!(IsDev(DevPbusState.source) && IsDev(DevPbusState.destination))) DevPbusState.destination = DevPbusState.source;
  return 0;
}

int32_t EffDevPbus_FitSource() {
  // The mirror case, used after a destination change: the side just chosen wins and the source
  // gives way.
  if (!(IsDev(DevPbusState.destination) && IsDev(DevPbusState.source))) DevPbusState.source = DevPbusState.destination;
  return 0;
}

namespace {

// Bundles what differs between the two lists. It copies the region, so it is built anew for each
// use and must not be kept across a region change.
struct Side {
  int32_t list;
  int32_t region;
  EffectRegisterRow* rows;
};
// The 1 and 2 serve both as list numbers and, in EffDevPbus_FillRegisterList, as the ids of the
// buttons that carry the region labels.
Side SourceSide() { return {1, DevPbusState.source, EffectState.source_rows}; }
Side DestinationSide() { return {2, DevPbusState.destination, EffectState.destination_rows}; }

// Unlike ReloadRow, existence here is that of the side's own region, and there are no group marks,
// since each list shows exactly one region.
void ReloadPairRow(const Side& s, int32_t index) {
  EffDevPbus_ParseEntry(RegList_EffectRaw(s.region, index), s.rows);
  SetEntryCells(s.list, index, s.rows[index]);
  List_SetRowAttr(s.list, index, RegList_EffectExist(s.region, index) ? 0 : 1);
}

// Source and destination have separate starts but one count. That count is the same field the
// one-list pages use, so a range set there carries over.
EffectPairRange PairRange() {
  return {&DevPbusState.from, &DevPbusState.to, &DevPbusState.range_count, DEV_PBUS_REGISTERS};
}
int32_t PairRangeMessage(uint32_t code, intptr_t a, intptr_t b) {
  return EffectRegs_PairRangeMessage(PairRange(), code, a, b);
}
// The region and pane fields are given as addresses, so the shared two-list code changes
// DevPbusState directly and calls the Fit functions to keep the pair valid.
const EffectPairFamily kDevPbusPair = {
    PairRange, &DevPbusState.source, &DevPbusState.destination, &DevPbusState.source_pane,
    &DevPbusState.destination_pane, PaneKind, EffDevPbus_FitDestination, EffDevPbus_FitSource,
    EffDevPbus_FillRegisterList, EffDevPbus_OnPairRegister, PairRangeMessage, true,
};

// The family has no MP2 Auto Correct key.
const EffectPairPage kCopyMerge = {"Copy", "Copy/Merge", "Copy/Merge@Copy", EffectCopyMergeButtons, nullptr,
                                   IMG_migiya, true};
// The three page records share the family above and vary in their names, button table and image.
// The null entry is the place of a second button table.
const EffectPairPage kMove = {"Move", "Move", "Move@Move", EffectMoveButtons, nullptr, IMG_migiya, false};
const EffectPairPage kSwap = {"Swap", "Swap", "Swap@Swap", EffectSwapButtons, nullptr, IMG_ryouya, false};

}  // namespace

int32_t EffDevPbus_FillRegisterList() {
  // One side outside the DEV and PBUS rows resets both, not just that side, so the result is
  // always a permitted pair. This must precede the loop, because the Side values copy the regions.
  if (!IsDevOrPbus(DevPbusState.source) || !IsDevOrPbus(DevPbusState.destination))
    DevPbusState.source = DevPbusState.destination = EFFECT_ROW_DEV1;
  for (const Side& s : {SourceSide(), DestinationSide()}) {
    BT_SetLabel(s.list, EffectRegionTable[s.region].label);
    for (int32_t index = 0; index < DEV_PBUS_REGISTERS; ++index) ReloadPairRow(s, index);
  }
  return 0;
}

int32_t EffDevPbus_OnPairRegister(int32_t region_row, int32_t index) {
  if (region_row < 0 || region_row >= EFFECT_REGIONS || index < 0 || index >= DEV_PBUS_REGISTERS) return 0;
  // Both sides are tested with no early exit: when the two lists show the same region, one message
  // has to refresh the row in each. The return is 0 in every case, so the caller learns nothing
  // about the current register from it.
  for (const Side& s : {SourceSide(), DestinationSide()})
    if (region_row == s.region) ReloadPairRow(s, index);
  return 0;
}

// Copy/Merge, Move and Swap run the same shared code and are told apart by the page record passed
// along.
int32_t DevPbusEffectCopyMergePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectPair_Proc(kDevPbusPair, kCopyMerge, code, a, b, c);
}
int32_t DevPbusEffectCopyMergePage_Init(int32_t on) { return EffectPair_Init(kDevPbusPair, kCopyMerge, on); }
int32_t DevPbusEffectMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectPair_Proc(kDevPbusPair, kMove, code, a, b, c);
}
int32_t DevPbusEffectMovePage_Init(int32_t on) { return EffectPair_Init(kDevPbusPair, kMove, on); }
int32_t DevPbusEffectSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectPair_Proc(kDevPbusPair, kSwap, code, a, b, c);
}
int32_t DevPbusEffectSwapPage_Init(int32_t on) { return EffectPair_Init(kDevPbusPair, kSwap, on); }
