// The key control modules of the control panel: the Key Control Module page numbers the modules
// found in the bank rows and extension ports ("1st" .. "4th") and picks one; its Button Assign page
// assigns a keyer function to each of the 30 keys of the picked module. swmenu5 only.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/page_record.h"

constexpr int32_t KC_SLOTS = 28;
constexpr int32_t KC_MODULES = 4;
constexpr int32_t KC_KEYS = 30;
constexpr int32_t KC_FUNCTIONS = 62;

struct KcModuleEntry {
  int32_t slot;  // -1 none
  char name[16];
};
// Both pages' state for the whole run.
struct KeyControlModel {
  int32_t count[7];  // key control modules per row
  int32_t me[7];     // 0-4 M/E-1 .. M/E-5, 5 P/P, 6 none
  KcModuleEntry entries[KC_MODULES];
  int32_t module;  // -1 undecided, 0 none, 1..4 "1st" .. "4th"
  int32_t selected, last_drawn;
  int32_t redraw_me, redraw_selection, redraw_slots;
  char labels[KC_KEYS][32];
  int32_t selected_key;  // 0..29, kept
  int32_t function_row;  // kept
  int32_t offered[KC_FUNCTIONS];
  int32_t offered_count;
  int32_t added_unit_config;
};
extern KeyControlModel PnlKeyControl;

extern const ButtonRecord KeyControlButtons[];
extern const KnobRecord KeyControlKnobs[];
extern const PageProcPair KeyControlPair;
int32_t EsPnlConfigKeyControlModule_Create(int32_t on);
int32_t EsPnlConfigKeyControlModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern const ButtonRecord KeyControlAssignButtons[];
extern const ListRecord KeyControlAssignLists[];
extern const KnobRecord KeyControlAssignKnobs[];
extern const PageProcPair KeyControlAssignPair;
int32_t EsPnlConfigKeyControlButtonAssign_Create(int32_t on);
int32_t EsPnlConfigKeyControlButtonAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
