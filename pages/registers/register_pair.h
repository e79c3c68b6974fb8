// The range of the two-list register pages (Copy, Move, Swap): list 1 and list 2 with their first
// registers on knobs 1 and 2, one count "Num" on knob 3 for both lists, and the two lists' ALL
// keys going on and off together.
#pragma once
#include <cstdint>

struct RegisterPairRange {
  int32_t* first;   // of list 1, 0-based
  int32_t* first2;  // of list 2
  int32_t* count;   // 1..registers
  int32_t registers;
};

// Pulls a list's first register back so that its range ends at the last register; the list's
// knob follows. True when it moved.
bool RegisterPair_Fit(const RegisterPairRange& range, int32_t list);
// A touched row of list 1 or 2 starts that list's range (pulled back to fit); its knob follows.
int32_t RegisterPair_SelectRow(const RegisterPairRange& range, int32_t list, intptr_t row);
// Knob 1 or 2: the list's range starts at value - 1 (pulled back to fit).
int32_t RegisterPair_SetFirstKnob(const RegisterPairRange& range, int32_t list, intptr_t value);
// Knob 3 "Num": both ranges' length; the ALL keys go off.
int32_t RegisterPair_SetNumKnob(const RegisterPairRange& range, intptr_t value);
// The ALL key of a list: every register from the first on both lists while it is on, else one.
int32_t RegisterPair_ToggleAll(const RegisterPairRange& range, int32_t list);
// On entry: both ranges pulled back to fit, the three knobs, both ranges selected (centred) and
// both ALL keys on when the count covers every register.
int32_t RegisterPair_Enter(const RegisterPairRange& range);
