// The special knob tables: the knob column a selected button with a link code 1..126 gets, chosen
// from the code, the button's condition items and the system state.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"

// How the knob column is built for a code.
enum class KnobBuild : int32_t {
  Create,   // NB_Create(table, title)
  Quiet,    // NB_CreateQuiet(table, title): the knob items are not subscribed
  Clear,    // the column is emptied and the selection cleared
  Nothing,  // the column is left as it is
  Wrong,    // a code without a table: logged, the column is left as it is
};

struct SpecialKnobChoice {
  KnobBuild build;
  const KnobRecord* table;
  const char* title;
};

// What the tables are chosen from: the link code, the received values of items 1..5 (index 0 is
// unused) and the state read at the call.
struct KnobContext {
  int32_t code;
  const char* item[6];
  const char* label;
  int32_t bank;          // title part 0: M/E-1.. 0.., PGM/PST 5 (swmenu4 4), else 0
  int32_t key;           // title part 1: Key1/DSK1.. 0..7, else 0
  int32_t dme_raster;    // KnobRaster of the DME reference channel's unit
  int32_t swr_raster;    // KnobRaster of the main switcher and the bank's aspect
  int32_t axis;          // the key's rotation axis: 0 none, 1 X, 2 Y
  int32_t rotation_on;   // the key's rotation-enabled word
  int32_t model_bits;    // Dme_RefModelBits: -1 no unit
  int32_t dme_model[2];  // GL_DmeModel of DME1 and DME2
  const int32_t* combine;  // GlobalEffectCombine, channel n at index n - 1
  int32_t swr_model;     // SwrModelType
  int32_t mp2;           // IsMp2Available
  const char* preset_fill;  // the Misc Transition page's Preset Color Mix fill
};

// Formats and aspects the tables are drawn up for.
enum KnobRaster : int32_t { RASTER_HD169 = 0, RASTER_HD43 = 1, RASTER_SD169 = 2, RASTER_SD43 = 3 };

// The current state for a button.
KnobContext SpecialKnob_Context(const Button& button);
// The table a context gives.
SpecialKnobChoice SpecialKnob_Choose(const KnobContext& context);
// Builds the knob column for the button's link code; returns 0.
int32_t special_knob(Button& button);
