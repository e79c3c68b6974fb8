// The DEV/PBUS Effect 1-250 pages (Lock, Copy/Merge, Move, Swap, Delete, Rename): the registers
// 1-250 of the device regions Dev1-Dev12 and the P-Bus, their state, region pane, entry form,
// list fill and detail panel, the descriptor tables their records name and their page code.
#pragma once
#include <cstdint>

#include "components/knobs.h"
#include "components/tabs.h"
#include "core/page_record.h"
#include "pages/effect/effect_regs.h"

constexpr int32_t DEV_PBUS_REGISTERS = 250;
// The region table kind of the DEV/PBUS region pane: P-Bus and DEV1-DEV12.
constexpr int32_t DEV_PBUS_PANE_KIND = 34;

// What the six pages share for the whole run (the chosen count and groups, the detail-redraw
// flag, W/o Name and the row tables are those of EffectState).
struct DevPbusPageState {
  int32_t current;      // first register of the Lock and Delete range, the Rename register
  int32_t range_count;  // 1-250, one for all six pages; current + range_count <= 250
  int32_t shown;        // the region row the single-list pages show
  char region_label[EFFECT_LABEL_SIZE];
  int32_t pane;
  int32_t from, to;  // first registers of the two-list pages' source and destination ranges
  int32_t source, destination;  // region rows of the two-list pages
  int32_t source_pane, destination_pane;
};
extern DevPbusPageState DevPbusState;

extern const TabRecord DevPbusTabs[];
extern const KnobRecord DevPbusRangeKnobs[];     // Register, Num
extern const KnobRecord DevPbusRegisterKnobs[];  // Register
extern const KnobRecord DevPbusCopyKnobs[];      // From Reg, To Reg, Num
extern const KnobRecord DevPbusSwapKnobs[];      // Left Reg, Right Reg, Num
extern const PageProcPair DevPbusEffectLockPagePair, DevPbusEffectDeletePagePair, DevPbusEffectRenamePagePair,
    DevPbusEffectCopyMergePagePair, DevPbusEffectMovePagePair, DevPbusEffectSwapPagePair;

// The mask of the regions chosen in the DEV/PBUS pane (000001FFF0000000 with every key chosen).
const char* EffDevPbus_RegionMaskText();
// An entry of a device or P-Bus list into its row: registers 1-250, the device and P-Bus holders,
// no Effect Dissolve (results as EffectRegs_ParseEntry).
int32_t EffDevPbus_ParseEntry(const char* text, EffectRegisterRow* rows);
// The region summary and the 250 rows of list 1 of the single-list pages.
int32_t EffDevPbus_ListRegions();
// A register notice for the single-list pages: 1 when it is about the current register of the
// shown region; rows outside the table and indexes outside 0-249 are ignored (0).
int32_t EffDevPbus_OnRegister(int32_t region_row, int32_t index);
int32_t EffDevPbus_DrawDetail(int32_t index);
// Dev regions face any Dev region, P-Bus only P-Bus; the other side follows a change.
int32_t EffDevPbus_FitDestination();
int32_t EffDevPbus_FitSource();
// Both regions' labels and lists of the two-list pages (both Dev1 while either is no DEV/P-Bus
// region).
int32_t EffDevPbus_FillRegisterList();
int32_t EffDevPbus_OnPairRegister(int32_t region_row, int32_t index);

int32_t DevPbusEffectLockPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevPbusEffectLockPage_Init(int32_t on);
int32_t DevPbusEffectDeletePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevPbusEffectDeletePage_Init(int32_t on);
int32_t DevPbusEffectRenamePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevPbusEffectRenamePage_Init(int32_t on);
int32_t DevPbusEffectCopyMergePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevPbusEffectCopyMergePage_Init(int32_t on);
int32_t DevPbusEffectMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevPbusEffectMovePage_Init(int32_t on);
int32_t DevPbusEffectSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t DevPbusEffectSwapPage_Init(int32_t on);
