// The Effect Status page: its buttons and knob, then its page code: all 99 effect registers as a
// grid of cells coloured empty, stored or locked over every region, and Lock, Delete, Rename and
// a From/To copy of one register in every region that holds it.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"
#include "pages/effect/status_map.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

const ButtonRecord EffectStatusButtons[] = {
    {49, "Lock", nullptr, BT_TOGGLE, 112, 448, 196, 513, BT_GENERIC, {"LOCAL@Effect@Lock@Lock#*"}, KNOB_NONE, 0},
    {50, "From", "Copy", BT_MOMENTARY, 210, 448, 294, 513, BT_GENERIC, {"LOCAL@Effect@Copy@From#*"}, KNOB_NONE, 0},
    {51, "To", "Copy", BT_MOMENTARY, 308, 448, 392, 513, BT_GENERIC, {"LOCAL@Effect@Copy@To#*"}, KNOB_NONE, 0},
    {52, "Delete", nullptr, BT_MOMENTARY, 406, 448, 490, 513, BT_GENERIC, {"LOCAL@Effect@Delete@Delete#*"}, KNOB_NONE,
     0},
    {53, "Rename", nullptr, BT_JUMP_KEY, 504, 448, 588, 513, BT_GENERIC, {"LOCAL@Effect@Rename@Rename#*"}, KNOB_NONE,
     0},
    {},
};
const KnobRecord EffectStatusKnobs[] = {{1, "Register", 16, 1, 99, "Panel@Common@Knob0", 1}, {0}};

const PageProcPair EffectStatusPagePair = {EffectStatusPage_Proc, EffectStatusPage_Init};

// ---- Page state ---------------------------------------------------------------------------------------

namespace {

struct StatusState {
  EffStatusCell cells[EFFECT_REGISTERS];
  int32_t current;   // 0-based
  int32_t from, to;  // 1-based, 0 none
  int32_t detail_redraw, grid_redraw, buttons_redraw;
  StatusMapLabels labels;  // of the From and To buttons
};
StatusState g;

EffStatusCell& Cell(int32_t index) { return g.cells[index]; }
EffStatusCell& CurrentCell() { return g.cells[g.current]; }

void RedrawAll() { g.detail_redraw = g.grid_redraw = g.buttons_redraw = 1; }

bool Hidden(int32_t row) { return EffStatus_IsHiddenRegion(EffectRegionTable[row].high, EffectRegionTable[row].low); }

}  // namespace

// ---- Cells --------------------------------------------------------------------------------------------

bool EffStatus_IsHiddenRegion(uint32_t high, uint32_t low) {
  if (IsMp2Available()) return false;
  for (int32_t r = EFFECT_ROW_FIRST_SUB; r <= EFFECT_ROW_LAST_SUB; ++r)
    if (EffectRegionTable[r].high == high && EffectRegionTable[r].low == low) return true;
  return false;
}

int32_t EffStatus_FindRegion(int32_t index) {
  EffStatusCell& c = Cell(index);
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    if (Hidden(r) || !RegList_EffectExist(r, index)) continue;
    const EffectRegion& region = EffectRegionTable[r];
    c.empty = 0;
    c.found_row = r;
    c.found_high = region.high;
    c.found_low = region.low;
    c.found_code = region.code;
    SafeStrCopy(c.found_name, region.name, sizeof c.found_name);
    return r;
  }
  return -1;
}

int32_t EffStatus_FindLock(int32_t index) {
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    if (Hidden(r) || !RegList_EffectExist(r, index) || !RegList_EffectLock(r, index)) continue;
    Cell(index).lock = 1;
    return r;
  }
  return -1;
}

int32_t EffStatus_Rebuild() {
  for (int32_t n = 0; n < EFFECT_REGISTERS; ++n) {
    EffStatusCell& c = Cell(n);
    c.number = n + 1;
    std::snprintf(c.name, sizeof c.name, "%d", n + 1);
    c.lock = 0;
    c.empty = 1;
    EffStatus_FindRegion(n);
    EffStatus_FindLock(n);
    if (!c.empty) SafeStrCopy(c.name, RegList_EffectName(c.found_row, n), sizeof c.name);
  }
  return 0;
}

int32_t EffStatus_ExistsInRegion(uint32_t code, int32_t index) {
  const int32_t row = EffectRegs_RowOfCode(code);
  return row >= 0 && RegList_EffectExist(row, index) ? 1 : 0;
}

int32_t EffStatus_LockedInRegion(uint32_t code, int32_t index) {
  const int32_t row = EffectRegs_RowOfCode(code);
  return row >= 0 && RegList_EffectLock(row, index) ? 1 : 0;
}

const char* EffStatus_RegionMaskText() {
  uint32_t high = 0, low = 0;
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    if (Hidden(r) || !RegList_EffectExist(r, g.current)) continue;
    high |= EffectRegionTable[r].high;
    low |= EffectRegionTable[r].low;
  }
  return EffectRegs_FormatMask(high, low);
}

// ---- Drawing ------------------------------------------------------------------------------------------

namespace {

constexpr EffectDetailMarks kStatusMarks = {false, 340, true};

void DrawCell(int32_t index) {
  const EffStatusCell& c = Cell(index);
  StatusMap_DrawSquare(index + 1, c.empty != 0, c.lock != 0, c.name, index == g.current);
}

}  // namespace

int32_t EffStatus_DrawGrid() {
  for (int32_t n = 0; n < EFFECT_REGISTERS; ++n) DrawCell(n);
  g.grid_redraw = 0;
  g.detail_redraw = 0;
  return 0;
}

int32_t EffStatus_DrawAxisLabels() {
  StatusMap_DrawAxes();
  return 0;
}

int32_t EffStatus_DrawDetailHeader(int32_t index) {
  if (index < 0 || index >= EFFECT_REGISTERS) return -1;
  EffectRegs_DrawPanelHeader(Cell(index).number, Cell(index).name);
  return 0;
}

int32_t EffStatus_DrawDetail(int32_t index) {
  if (index < 0 || index >= EFFECT_REGISTERS) return -1;
  EffStatus_DrawDetailHeader(index);
  EffStatusCell& c = Cell(index);
  const bool any = RegList_EffectRegionMask(index, c.holders) != 0;
  EffectRegs_DrawRegionMarks(index, c.holders, any, kStatusMarks);
  Screen_UpdateAll();
  g.detail_redraw = 0;
  return 0;
}

int32_t EffStatus_UpdateButtons() {
  const EffStatusCell& c = CurrentCell();
  StatusMap_UpdateKeys(g.labels, g.current + 1, c.empty != 0, c.lock != 0, c.name, g.from,
                       g.from ? Cell(g.from - 1).name : "");
  g.buttons_redraw = 0;
  return 0;
}

// ---- Selection and commands ---------------------------------------------------------------------------

int32_t EffStatus_ShowLock() {
  Local_Post(CurrentCell().lock ? "LOCAL@Effect@Lock@Lock#true" : "LOCAL@Effect@Lock@Lock#false");
  return 0;
}

int32_t EffStatus_Select(int32_t number) {
  if (number < 1 || number > EFFECT_REGISTERS) return -1;
  g.current = number - 1;
  RedrawAll();
  return EffStatus_ShowLock();
}

int32_t EffStatus_SetRegisterKnob(int32_t value) { return EffStatus_Select(value); }

int32_t EffStatus_ToggleLock() {
  const int32_t n = g.current + 1;
  EffectRegs_SendLock(EffStatus_RegionMaskText(), n, n, !CurrentCell().lock);
  return 0;
}

int32_t EffStatus_ConfirmDelete() {
  EffectRegs_AskDelete("Effect Delete", EffStatus_Delete);
  return 0;
}

int32_t EffStatus_Delete(intptr_t) {
  const int32_t n = g.current + 1;
  EffectRegs_SendDelete(EffStatus_RegionMaskText(), n, n);
  // The buttons show the change at their next redraw.
  if (n == g.from) g.from = g.to = 0;
  else if (n == g.to) g.to = 0;
  return 0;
}

int32_t EffStatus_OpenKeyboard() {
  EffectRegs_OpenNameKeyboard(CurrentCell().name, EffStatus_Rename);
  return 0;
}

int32_t EffStatus_Rename(intptr_t text) {
  EffectRegs_SendRename(EffStatus_RegionMaskText(), g.current + 1, reinterpret_cast<const char*>(text));
  return 0;
}

int32_t EffStatus_Copy() {
  if (g.from == 0 || g.to == 0) return -1;
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    const EffectRegion& region = EffectRegionTable[r];
    if (Hidden(r) || !EffStatus_ExistsInRegion(region.code, g.from - 1)) continue;
    EffectRegs_SendRange("Copy/Merge@Copy", region.name, g.from, g.from, region.name, g.to, EffectState.without_name);
  }
  return 0;
}

namespace {

void SetFrom() {
  g.from = g.current + 1;
  g.buttons_redraw = 1;
}

void SetToAndCopy() {
  if (g.from == 0) return;
  g.to = g.current + 1;
  // A register message about To is read in From's region from now on.
  const EffStatusCell& from = Cell(g.from - 1);
  EffStatusCell& to = Cell(g.to - 1);
  to.found_row = from.found_row;
  to.found_high = from.found_high;
  to.found_low = from.found_low;
  to.found_code = from.found_code;
  SafeStrCopy(to.found_name, from.found_name, sizeof to.found_name);
  EffStatus_Copy();
  g.buttons_redraw = 1;
}

void OnPress(intptr_t x, intptr_t y) {
  const int32_t n = StatusMap_NumberAt(x, y);
  if (n == 0) return;
  EffStatus_Select(n);
  NB_SetVar(1, n);
}

}  // namespace

int32_t EffStatus_OnRegister(int32_t region_row, int32_t index) {
  if (region_row < 0 || region_row >= EFFECT_REGIONS || index < 0 || index >= EFFECT_REGISTERS) return -1;
  // The cells come from the store as a whole; the message only says that the found region's
  // entry of the register came again.
  if (EffectRegs_EntryNumber(RegList_EffectRaw(Cell(index).found_row, index)) != index + 1) return 0;
  EffStatus_Rebuild();
  RedrawAll();
  return 1;
}

int32_t EffectStatusPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g.detail_redraw) EffStatus_DrawDetail(g.current);
      if (g.grid_redraw) EffStatus_DrawGrid();
      if (g.buttons_redraw) EffStatus_UpdateButtons();
      break;
    case MSG_PRESS: OnPress(a, b); break;
    case LMSG_BTNSEL:
      if (EffectRegs_IsPath(a, "LOCAL@Effect@Lock@Lock")) EffStatus_ToggleLock();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Delete@Delete")) EffStatus_ConfirmDelete();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Rename@Rename")) EffStatus_OpenKeyboard();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Copy@From")) SetFrom();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Copy@To")) SetToAndCopy();
      else if (EffectRegs_IsPath(a, "LOCAL@Effect@Status@Recall")) EffectRegs_RecallOne(0, g.current);
      break;
    case LMSG_KNOBVAR:
      if (a == 1) EffStatus_SetRegisterKnob(static_cast<int32_t>(b));
      break;
    case LMSG_REGISTER:
      if (a == REGLIST_KIND_EFFECT && EffStatus_OnRegister(static_cast<int32_t>(b), static_cast<int32_t>(c)) == 1)
        EffStatus_ShowLock();
      break;
    default: break;
  }
  return 0;
}

int32_t EffectStatusPage_Init(int32_t on) {
  if (!on) {
    RegList_SetNotify(0);
    return 1;
  }
  g.current = g.from = g.to = 0;
  EffStatus_Rebuild();
  RegList_SetNotify(1);
  EffStatus_DrawDetail(0);
  EffStatus_DrawAxisLabels();
  EffStatus_DrawGrid();
  EffStatus_UpdateButtons();
  NB_SetVar(1, 1);
  EffStatus_ShowLock();
  return 0;
}
