// The range of the two-list register pages: rows, knobs 1-3 and the ALL keys of lists 1 and 2.
#include "pages/registers/register_pair.h"

#include "components/knobs.h"
#include "components/list.h"

namespace {

constexpr int32_t kNumKnob = 3;
// How List_SelectRange is to place the range: a touched row uses keep, a first-register knob top,
// Num bottom and page entry centred.
constexpr int32_t kKeepMode = 0, kTopMode = 1, kBottomMode = 2, kCentredMode = 3;

// The first register of list 1 or 2 (its knob has the list's number); null for another list.
int32_t* FirstOf(const RegisterPairRange& r, int32_t list) {
  // Returns the pointer itself so that callers change the page's own variable in place.
  if (list == 1) return r.first;
  if (list == 2) return r.first2;
  return nullptr;
}

// The two lists share one count, so a change to it has to reselect both.
void SelectBoth(const RegisterPairRange& r, int32_t mode) {
  List_SelectRange(1, *r.first, *r.count, mode);
  List_SelectRange(2, *r.first2, *r.count, mode);
}

void SetAllBoth(int32_t on) {
  List_SetAll(1, on);
  List_SetAll(2, on);
}

}  // namespace

// With 100 registers, a count of 10 and a first of 95, the range would end at 105, so first
// becomes 90 and the knob shows 91. A first of 90 fits exactly and is left alone. The count must
// not exceed registers, or first would go negative.
bool RegisterPair_Fit(const RegisterPairRange& r, int32_t list) {
  int32_t* first = FirstOf(r, list);
  if (!first || *first + *r.count <= r.registers) return false;
  *first = r.registers - *r.count;
  NB_SetVar(list, *first + 1);
  return true;
}

int32_t RegisterPair_SelectRow(const RegisterPairRange& r, int32_t list, intptr_t row) {
  int32_t* first = FirstOf(r, list);
  if (!first || row < 0 || row >= r.registers) return -1;
  *first = static_cast<int32_t>(row);
  RegisterPair_Fit(r, list);
  List_SelectRange(list, *first, *r.count, kKeepMode);
  // Needed even after the fit, which sets the knob only when it had to pull the range back.
  NB_SetVar(list, *first + 1);
  return 0;
}

// The knob already shows the value, so it is written again only if the fit moves the range.
int32_t RegisterPair_SetFirstKnob(const RegisterPairRange& r, int32_t list, intptr_t value) {
  int32_t* first = FirstOf(r, list);
  if (!first || value < 1 || value > r.registers) return -1;
  *first = static_cast<int32_t>(value) - 1;
  RegisterPair_Fit(r, list);
  List_SelectRange(list, *first, *r.count, kTopMode);
  return 0;
}

int32_t RegisterPair_SetNumKnob(const RegisterPairRange& r, intptr_t value) {
  if (value < 1 || value > r.registers) return -1;
  *r.count = static_cast<int32_t>(value);
  // A longer count can push either range past the last register, so both are fitted before they
  // are selected.
  RegisterPair_Fit(r, 1);
  RegisterPair_Fit(r, 2);
  SelectBoth(r, kBottomMode);
  SetAllBoth(0);
  return 0;
}

int32_t RegisterPair_ToggleAll(const RegisterPairRange& r, int32_t list) {
  if (list != 1 && list != 2) return -1;
  // The full count fits only from register 0, so both firsts and their knobs go back to the start.
  // When the key is off the count drops to 1 and the firsts stay, since a shorter range still
  // fits.
  if (List_IsAll(list)) {
    *r.count = r.registers;
    SetAllBoth(1);
    *r.first = *r.first2 = 0;
    NB_SetVar(1, 1);
    NB_SetVar(2, 1);
  } else {
    *r.count = 1;
    SetAllBoth(0);
  }
  SelectBoth(r, kKeepMode);
  NB_SetVar(kNumKnob, *r.count);
  return 0;
}

// The variables may hold a range left from earlier, so they are fitted before the knobs and lists
// are set from them.
int32_t RegisterPair_Enter(const RegisterPairRange& r) {
  RegisterPair_Fit(r, 1);
  RegisterPair_Fit(r, 2);
  NB_SetVar(1, *r.first + 1);
  NB_SetVar(2, *r.first2 + 1);
  NB_SetVar(kNumKnob, *r.count);
  SelectBoth(r, kCentredMode);
  SetAllBoth(*r.count >= r.registers ? 1 : 0);
  return 0;
}
