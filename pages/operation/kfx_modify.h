// The KFX Fx Modify page: the effect buttons and knobs that the selected KFX unit assigns.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/page_record.h"

constexpr int32_t KFX_FX_EFFECTS = 18;
constexpr int32_t KFX_FX_KNOBS = 5;
constexpr int32_t KFX_FX_TEXT_SIZE = 22;  // 21 characters of a name or label

struct KfxFxKnob {
  uint32_t number;                  // 1..5, the knob position
  char label[KFX_FX_TEXT_SIZE];     // '?' of the assignment becomes a line break; " " unassigned
  float minimum, maximum;
  double value;                     // in the knob's range
  uint32_t unassigned;              // 1 when the effect has no such knob
  uint32_t value_type;              // 2 two decimals, 4 four decimals, 0 integer
};

// One effect slot; the code (row x 16 + column) is also its button's id.
struct KfxFxButton {
  uint32_t code;
  char name[KFX_FX_TEXT_SIZE];
  KfxFxKnob knobs[KFX_FX_KNOBS];
  uint32_t spare;
  uint32_t inhibit;  // 1 while unassigned: the button is greyed
};

// The slots live for the run and are rebuilt at every entry; the knob table is filled when an
// effect is selected.
extern KfxFxButton KfxFxButtons[KFX_FX_EFFECTS];
extern KnobRecord KfxFxKnobTable[KFX_FX_KNOBS + 1];

extern const ButtonRecord KfxFxModifyButtons[];
extern const PageProcPair KfxFxModifyPair;

// Entry (on = 1, returns 0) and leaving (on = 0, returns 1).
int32_t KfxFxModify_Create(int32_t on);
// Ticks, values, effect touches and knob turns; always 0.
int32_t KfxFxModify_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

int32_t KfxFxModify_InitButtons();
int32_t KfxFxModify_ShowButtons();
int32_t KfxFxModify_OnButtonAssign(const char* path, const char* value);
int32_t KfxFxModify_OnKnobAssign(const char* path, const char* value);
int32_t KfxFxModify_OnKnobValue(const char* path, const char* value);
// path: the touched button's item path without its value.
int32_t KfxFxModify_SelectButton(const char* path);
int32_t KfxFxModify_PutKnob(int32_t knob, double value);
