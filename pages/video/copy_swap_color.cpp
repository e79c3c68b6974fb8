// The Copy/Swap > Color page: copies or exchanges the luminance, saturation and hue of two colour
// items itself, by reading both items and writing their values, and keeps what it overwrote so
// that Undo can write it back.
#include <cmath>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/text.h"
#include "pages/video/copy_swap.h"

// Drives a page whose two sides each follow one colour item. Opening the page or changing a row
// subscribes the three values of the side's item, and incoming item messages fill that side until
// all three have arrived. Copy and Swap then send put commands from these held values and update
// them at once, first keeping the overwritten side for Undo. A row change or a new Copy or Swap
// forgets the earlier Undo, so the undo record belongs to the item the side still shows.
CopySwapColorSide CopySwapColorLeft;
CopySwapColorSide CopySwapColorRight;

namespace {

constexpr int32_t kLogCategory = 10;
constexpr int32_t kUndo = 54;
// The position here is also the bit number in a side's arrived mask and the index into the field
// array of OnValue, so the three orders must stay the same.
constexpr const char* kColourItems[] = {"Luminance", "Saturation", "Hue"};
// Bits 0, 1 and 2 together: 1 + 2 + 4 = 7.
constexpr int32_t kAllArrived = 7;

CopySwapColorSide& L = CopySwapColorLeft;
CopySwapColorSide& R = CopySwapColorRight;

bool Loaded(const CopySwapColorSide& side) { return side.arrived == kAllArrived; }
bool SamePath(const CopySwapColorSide& a, const CopySwapColorSide& b) { return std::strcmp(a.path, b.path) == 0; }

void Subscribe(const char* word, const char* path) {
  for (const char* item : kColourItems) Net_SendCommandF("%s %s@%s", word, path, item);
}

// Values go out with two decimals, so 33.333 is sent as 33.33, while the side keeps the unrounded
// number.
void Put(const char* path, double luminance, double saturation, double hue) {
  Net_SendCommandF("put %s@Luminance#%.2f", path, luminance);
  Net_SendCommandF("put %s@Saturation#%.2f", path, saturation);
  Net_SendCommandF("put %s@Hue#%.2f", path, hue);
}

void SetPath(CopySwapColorSide& side, int32_t row) {
  const char* path = CopySwapColor_PathOfRow(row);
  // A row without a path leaves the side's path empty, and OnValue then refuses every report for
  // it.
  SafeStrCopy(side.path, path ? path : "", sizeof side.path);
}

// The values Undo writes back: the side's item as it was before it is overwritten.
void KeepForUndo(CopySwapColorSide& side) {
  side.has_undo = 1;
  SafeStrCopy(side.undo_path, side.path, sizeof side.undo_path);
  side.undo_luminance = side.luminance;
  side.undo_saturation = side.saturation;
  side.undo_hue = side.hue;
}

void TakeValues(CopySwapColorSide& side, double luminance, double saturation, double hue) {
  side.luminance = luminance;
  side.saturation = saturation;
  side.hue = hue;
}

int32_t OnValue(CopySwapColorSide& side, const char* path, const char* value) {
  const size_t n = std::strlen(side.path);
  // The character after the matched prefix must be '@'. Without that test a side on an item ending
  // in "Color 1" would also take reports for one ending in "Color 10".
  if (n == 0 || !path || std::strncmp(path, side.path, n) != 0 || path[n] != '@') return -1;
  const char* item = path + n + 1;
  int32_t which = -1;
  for (int32_t i = 0; i < 3; ++i)
    if (std::strcmp(item, kColourItems[i]) == 0) which = i;
  if (which < 0) return -1;
  char* end = nullptr;
  const double v = std::strtod(value ? value : "", &end);
  // A null value is tested first because strtod was then given other text and end cannot be
  // compared with it. No digits at all, infinity and NaN are refused; text after a valid number is
  // ignored.
  if (!value || end == value || !std::isfinite(v)) {
    Log(5, kLogCategory, "Copy/Swap Color: [%s] of %s is no colour value", value ? value : "", path);
    return -1;
  }
  double* fields[] = {&side.luminance, &side.saturation, &side.hue};
  *fields[which] = v;
  // Hue has index 2 and sets bit 4. A repeated report renews the value and leaves the mask as it
  // is.
  side.arrived |= 1 << which;
  return 0;
}

// A side moves to the row now chosen: its old item is dropped unless the other side shows it too,
// its new one subscribed unless the other side has it already; its Undo is forgotten.
int32_t OnRowChange(CopySwapColorSide& side, const CopySwapColorSide& other, int32_t row) {
  // This test needs the old path, so it must come before SetPath; the second test needs the new
  // one.
  if (!SamePath(side, other)) Subscribe("remove", side.path);
  SetPath(side, row);
  if (!SamePath(side, other)) Subscribe("add", side.path);
  // The numbers still held belong to the old item; clearing the mask keeps Copy and Swap from
  // using them for the new one.
  side.arrived = 0;
  side.has_undo = 0;
  return CopySwapColor_ShowUndoState();
}

void OnRow(uint32_t code, intptr_t id, intptr_t value) {
  const int32_t side = static_cast<int32_t>(id);
  const int32_t changed = code == LMSG_LISTSEL ? CopySwap_OnSplitList(side, static_cast<int32_t>(value))
                                               : CopySwap_OnSplitKnob(side, static_cast<int32_t>(value));
  // Only a result of 0 goes on to touch the subscriptions and the Undo state.
  if (changed != 0) return;
  CopySwap_CheckMarkedRows(CopySwapColorTable);
  if (side == 1) CopySwapColor_OnLeftRowChange();
  else CopySwapColor_OnRightRowChange();
}

void UndoSide(CopySwapColorSide& side) {
  if (!side.has_undo) return;
  Put(side.undo_path, side.undo_luminance, side.undo_saturation, side.undo_hue);
  // Undo and redo alternate: the values written now are what the next Undo writes over.
  const double l = side.luminance, s = side.saturation, h = side.hue;
  // With 20 kept and 50 held, Undo sends 20, holds 20 and keeps 50, so the next press sends 50
  // again.
  TakeValues(side, side.undo_luminance, side.undo_saturation, side.undo_hue);
  side.undo_luminance = l;
  side.undo_saturation = s;
  side.undo_hue = h;
}

}  // namespace

int32_t CopySwapColor_OnLeftValue(const char* path, const char* value) { return OnValue(L, path, value); }
int32_t CopySwapColor_OnRightValue(const char* path, const char* value) { return OnValue(R, path, value); }
int32_t CopySwapColor_OnLeftRowChange() { return OnRowChange(L, R, CopySwapState.left); }
int32_t CopySwapColor_OnRightRowChange() { return OnRowChange(R, L, CopySwapState.right); }

int32_t CopySwapColor_ShowUndoState() {
  // One side with an undo record is enough to enable the button; 1 inhibits it.
  BT_SetInhibit(kUndo, L.has_undo || R.has_undo ? 0 : 1);
  return 0;
}

int32_t CopySwapColor_Copy() {
  L.has_undo = R.has_undo = 0;
  if (Loaded(L)) {
    // A right side that is not loaded is still written, but its old values are unknown, so that
    // Copy offers no Undo.
    if (Loaded(R)) KeepForUndo(R);
    Put(R.path, L.luminance, L.saturation, L.hue);
    TakeValues(R, L.luminance, L.saturation, L.hue);
  }
  return CopySwapColor_ShowUndoState();
}

int32_t CopySwapColor_Swap() {
  L.has_undo = R.has_undo = 0;
  // Both sides are read from these snapshots, because the first half already replaces the values
  // of R that the second half has to send to L.
  const CopySwapColorSide left = L, right = R;
  if (Loaded(left)) {
    if (Loaded(right)) KeepForUndo(R);
    Put(R.path, left.luminance, left.saturation, left.hue);
    TakeValues(R, left.luminance, left.saturation, left.hue);
  }
  if (Loaded(right)) {
    if (Loaded(left)) KeepForUndo(L);
    Put(L.path, right.luminance, right.saturation, right.hue);
    TakeValues(L, right.luminance, right.saturation, right.hue);
  }
  return CopySwapColor_ShowUndoState();
}

int32_t CopySwapColor_Undo() {
  UndoSide(L);
  UndoSide(R);
  return CopySwapColor_ShowUndoState();
}

int32_t CopySwapColorPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove", L.path);
    // Two sides on one item share a single subscription, which is removed once.
    if (!SamePath(L, R)) Subscribe("remove", R.path);
    return 1;
  }
  CopySwapPageFlag = 1;
  CopySwap_LoadSplitTable(CopySwapColorTable);
  SetPath(L, CopySwapState.left);
  Subscribe("add", L.path);
  SetPath(R, CopySwapState.right);
  if (!SamePath(L, R)) Subscribe("add", R.path);
  // Values held from an earlier visit to the page do not count as loaded.
  L.arrived = R.arrived = 0;
  L.has_undo = R.has_undo = 0;
  CopySwapColor_ShowUndoState();
  CopySwap_DrawArrow();
  return 0;
}

// The meaning of a and b depends on the code: text pointers for an item message, the list or knob
// number and its value for a row change, and the button's path in a for a button.
int32_t CopySwapColorPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      // Both sides on one item take the value alike.
      CopySwapColor_OnLeftValue(path, value);
      CopySwapColor_OnRightValue(path, value);
      break;
    }
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR: OnRow(code, a, b); break;
    case LMSG_BTNSEL: {
      const char* path = reinterpret_cast<const char*>(a);
      if (!path) break;
      if (std::strcmp(path, "LOCAL@Copy/Swap@Copy") == 0) CopySwapColor_Copy();
      else if (std::strcmp(path, "LOCAL@Copy/Swap@Swap") == 0) CopySwapColor_Swap();
      else if (std::strcmp(path, "LOCAL@Copy/Swap@Undo") == 0) CopySwapColor_Undo();
      break;
    }
    default: break;
  }
  return 0;
}

const PageProcPair CopySwapColorPair = {CopySwapColorPage_Proc, CopySwapColorPage_Init};
