// Engineering Setup > Switcher > Transition and Key/Wipe/FM/CCR: the Transition page with its
// Preset Color Mix and Transition Curve sub-pages, the Key/Wipe/FM/CCR page with its Show Key and
// Key Auto Drop sub-pages, and (swmenu5) the Bus CCR / Video Proc page.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_record.h"

// ---- Banks ------------------------------------------------------------------------------------

// The main banks of these pages ("M/E-1" .. "M/E-5", "P/P"; swmenu4 "M/E-1", "M/E-2", "P/P"), and
// with Multi Program 2 the Sub side of each after them.
constexpr int32_t SW_MAIN_BANKS = SW_ME_COUNT == 4 ? 3 : 6;
constexpr int32_t SW_BANK_ROWS = 12;

// ---- Transition -------------------------------------------------------------------------------

struct TransitionBankRow {
  char name[64];
  char preview[64];         // Transition Preview as received
  char key_transition[64];  // Key Transition as received
  char bus_toggle[64];      // "On" or "Off"
  char split_fader[64];     // "Enable" or "Disable"
};
// Rows 0 .. SW_MAIN_BANKS - 1 the main banks, then their Sub rows. Kept for the whole run; the
// Preset Color Mix page writes the bus toggle field, the Transition page shows it at its next entry.
extern TransitionBankRow TransitionBankTable[SW_BANK_ROWS];

extern const ListRecord SwitcherTransitionLists[];
extern const ButtonRecord SwitcherTransitionButtons[];
extern const PageProcPair SwitcherTransitionPair;
extern const ListRecord SwitcherPresetColorMixLists[];
extern const ButtonRecord SwitcherPresetColorMixButtons[];
extern const PageProcPair SwitcherPresetColorMixPair;
extern const ListRecord SwitcherTransitionCurveLists[];
extern const ButtonRecord SwitcherTransitionCurveButtons[];
extern const PageProcPair SwitcherTransitionCurvePair;

// Entry (on = 1) subscribes every bank's items and shows the kept table: 0; leaving removes them: 1.
int32_t SwitcherTransitionPage_Init(int32_t on);
// Bank values, the bank by list and knob, and the setting buttons' puts for the current bank. 0.
int32_t SwitcherTransitionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherPresetColorMixPage_Init(int32_t on);
int32_t SwitcherPresetColorMixPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherTransitionCurvePage_Init(int32_t on);
int32_t SwitcherTransitionCurvePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// ---- Key/Wipe/FM/CCR ----------------------------------------------------------------------------

extern const ListRecord SwitcherKeyWipeLists[];
extern const ButtonRecord SwitcherKeyWipeButtons[];
extern const KnobRecord SwitcherKeyWipeKnobs[];
extern const PageProcPair SwitcherKeyWipePair;
extern const ButtonRecord SwitcherShowKeyButtons[];
extern const PageProcPair SwitcherShowKeyPair;
extern const PageProcPair SwitcherKeyAutoDropPair;

int32_t SwitcherKeyWipePage_Init(int32_t on);
int32_t SwitcherKeyWipePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Entry greys the buttons of a locked page; the buttons and the Hold Time knob do the rest.
int32_t SwitcherShowKeyPage_Init(int32_t on);
int32_t SwitcherShowKeyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t SwitcherKeyAutoDropPage_Init(int32_t on);
// Draws the grid on ticks, answers presses on its keys and lights them from their values; it
// consumes nothing (0).
int32_t SwitcherKeyAutoDropPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

// One key of the Key Auto Drop grid: entry 8 x bank row + key. A key whose box is empty
// (x1 < x0) is not laid out: it is neither drawn nor pressed.
struct KeyAutoDropCell {
  char label[8];
  int32_t x0, y0, x1, y1;  // inclusive
  int32_t redraw;
  int32_t timer;  // ms the pressed face still shows
  int32_t state;  // 1 on, 2 off
  int32_t inhibited;
  char path[96];
};
constexpr int32_t KEY_AUTO_DROP_ROWS = SW_ME_COUNT == 4 ? 3 : 6;  // the last row holds the DSKs
constexpr int32_t KEY_AUTO_DROP_CELLS = KEY_AUTO_DROP_ROWS * 8;
extern KeyAutoDropCell KeyAutoDropCells[KEY_AUTO_DROP_CELLS];
// Lays out a 45 x 45 key at (x0, y0) with the state words of a fresh grid (off, to be drawn).
void KeyAutoDrop_LayOut(KeyAutoDropCell& cell, int32_t x0, int32_t y0);
#if SW_ME_COUNT == 4
// Lays out the keys that the compact switcher's M/E boards have (the grid's other keys stay off
// the page).
void SwitcherKeyAutoDropPage_BuildButtons();
#endif

#if SW_ME_COUNT != 4
// ---- Bus CCR / Video Proc -----------------------------------------------------------------------

struct BusCcrAux {
  char name[7];   // "AUX%d"
  char state[7];  // "Enable" or " "
  int32_t pair;   // 1: half of an Aux Mix pair
};
extern BusCcrAux BusCcrAuxTable[48];

extern const ListRecord SwitcherBusCcrLists[];
extern const ButtonRecord SwitcherBusCcrButtons[];
extern const KnobRecord SwitcherBusCcrKnobs[];
extern const PageProcPair SwitcherBusCcrPair;

int32_t SwitcherBusCcrPage_Init(int32_t on);
int32_t SwitcherBusCcrPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Lights the mode and the current AUX's Bus CCR and greys what the mode and the free slots allow. 0.
int32_t BusCcr_Refresh();
// The names are crossed on purpose and kept so, since the four-M/E build's own CCR page has its
// forms of them under these names (build4/key_ccr4.h): ...ByKnob takes a list row (0..47) and
// shows it on the knob, ...ByList takes the AUX Bus knob's value (1..48) and moves the list. -1
// out of range, else 0.
int32_t BusCcr_SelectAuxByKnob(int32_t row);
int32_t BusCcr_SelectAuxByList(int32_t n);
#endif
