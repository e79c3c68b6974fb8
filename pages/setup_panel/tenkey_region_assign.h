// Engineering Setup > Panel > Config > 10 Key Region Assign 0x73210007 (swmenu4: "Region Button
// Assign"): the regions each key of the panel's ten-key pad stands for, up to four a key, drawn on a
// picture of the connected panel's pad; in All Select mode the same picture shows and toggles which
// regions are selected.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr uint32_t TENKEY_REGION_ASSIGN_PAGE = 0x73210007;

extern const ListRecord TenKeyRegionAssignLists[];
extern const KnobRecord TenKeyRegionAssignKnobs[];
extern const ButtonRecord TenKeyRegionAssignButtons[];
extern const PageProcPair TenKeyRegionAssignPair;

// The page's state, kept across visits (key numbers 1-based; rows 0-based).
struct TenKeyRegionAssignState {
  int32_t keys;          // keys of the pad on screen
  int32_t current;       // the key whose regions list 1 shows
  int32_t touched;       // the last touched key; keys + 1 is the All Select key
  int32_t last_updated;  // the key of the last Set value
  int32_t assign_row;    // list 1: the slot Set and Clear write
  int32_t region_row;    // list 2: the region Set writes
  int32_t all_select;
  int32_t flash_ms;      // the running flash of an All Select touch, 0 when none
  bool touch_redraw, key_repaint, flash_end;  // carried out at the next tick
};
extern TenKeyRegionAssignState TenKeyRegionAssign;

// Entry (1) and exit (0) both announce the panel type; entry reads every key's regions.
int32_t EsPnlConfig10KeyRegionAssign_Create(int32_t on);
int32_t EsPnlConfig10KeyRegionAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
