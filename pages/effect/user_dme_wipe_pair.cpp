// The user DME wipe Copy/Merge, Move and Swap pages of the three families: both lists show the
// family's shown DME group, both region buttons open its DME group popup, and every command goes
// once to each chosen group, with that group on both sides.
#include <cstdio>

#include "components/region.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "kit/draw.h"
#include "pages/effect/effect_list_pages.h"
#include "pages/effect/user_dme_wipe.h"

namespace {

// What Copy/Merge, Move and Swap do differently: the word of their items and the range
// command, their arrow and whether they have Merge.
struct PairPage {
  const char* word;
  const char* operation;
  int32_t image;
  bool merge;
};
constexpr PairPage kCopyMerge = {"Copy", "Copy/Merge@Copy", IMG_migiya, true};
constexpr PairPage kMove = {"Move", "Move@Move", IMG_migiya, false};
constexpr PairPage kSwap = {"Swap", "Swap@Swap", IMG_ryouya, false};

// The state is indexed by family, so the three pages of one family share first registers, count
// and open panes, while the other families keep theirs.
UserDmeWipeState& StateOf(const UserDmeWipeFamily& f) { return UserDmeWipeStates[f.index]; }

// Hands out the addresses of s, d and n, so a knob or list message handled through this range
// changes the run-long state directly.
EffectPairRange RangeOf(const UserDmeWipeFamily& f) {
  UserDmeWipeState& s = StateOf(f);
  return {&s.source_first, &s.destination_first, &s.count, DME_WIPE_REGISTERS, f.base};
}

void Echo(const PairPage& page, const UserDmeWipeFamily& f) {
  EffectPair_ShowOptions(page.word, page.merge, StateOf(f).count);
}

// One command a chosen group of the current layout, in table order; none while no group is chosen.
void Send(const PairPage& page, const UserDmeWipeFamily& f, bool merge) {
  const UserDmeWipeState& s = StateOf(f);
  const int32_t kind = UserDmeWipe_RegionKind(f);
  const DmeGroupTable table = UserDmeWipe_GroupTable(UserDmeWipe_Layout());
  // The firsts are list rows counted from 0, and base turns them into register numbers. In the
  // 201-299 family, s = 4, d = 9 and n = 3 give from 205 and to 210, and the range sent is 205 to
  // 207.
  const int32_t from = f.base + s.source_first, to = f.base + s.destination_first;
  for (int32_t i = 0; i < table.count; ++i) {
    const DmeGroup& g = table.rows[i];
    if (Region_GetState(kind, static_cast<int32_t>(g.code)) == 0) continue;
    // A merge takes one source and one destination register; neither n nor the W/o Name option
    // goes with it.
    if (merge) EffectRegs_SendMerge(g.name, from, g.name, to);
    else EffectRegs_SendRange(page.operation, g.name, from, from + s.count - 1, g.name, to, EffectState.without_name);
  }
}

void OnButton(const PairPage& page, const UserDmeWipeFamily& f, intptr_t a) {
  UserDmeWipeState& s = StateOf(f);
  if (EffectPair_IsLocal(page.word, a, "Region 1")) {
    // The returned pane is kept because the popup's closing is recognised later by comparing
    // LMSG_PANEQUIT's a with it.
    s.source_pane = OpenRegionPopup(UserDmeWipe_RegionKind(f), 0);
  } else if (EffectPair_IsLocal(page.word, a, "Region 2")) {
    s.destination_pane = OpenRegionPopup(UserDmeWipe_RegionKind(f), 0);
  } else if (EffectPair_IsLocal(page.word, a, "W/o Name")) {
    // This flag sits in EffectState, not in the family's state, so it carries over to the other
    // families. It takes effect with the next range command.
    EffectState.without_name = !EffectState.without_name;
    Echo(page, f);
  } else if (EffectPair_IsLocal(page.word, a, page.word)) {
    Send(page, f, false);
  } else if (page.merge && EffectPair_IsLocal(page.word, a, "Merge")) {
    // Copy/Merge is the one page with merge set; on Move and Swap the test fails before the item
    // is compared.
    Send(page, f, true);
  }
}

int32_t PairProc(const PairPage& page, const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b,
                 intptr_t c) {
  UserDmeWipeState& s = StateOf(f);
  bool changed = false;
  switch (code) {
    case LMSG_BTNSEL: OnButton(page, f, a); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    // A result of 1 means the range changed, which makes the options text below be drawn again
    // with the new count.
    case LMSG_LISTFLASH: changed = EffectRegs_PairRangeMessage(RangeOf(f), code, a, b) == 1; break;
    case LMSG_PANEQUIT:
      // A closed pane is stored as 0, so a notice with a = 0 would match a popup that was never
      // opened; it is dropped first.
      if (a == 0 || (a != s.source_pane && a != s.destination_pane)) break;
      (a == s.source_pane ? s.source_pane : s.destination_pane) = 0;
      // Both lists are loaded again whichever popup closed, since the two region buttons set the
      // same group choice.
      UserDmeWipePair_LoadLists(f);
      break;
    case LMSG_REGISTER:
      // The other families' notices carry a different kind and are dropped here; b is the group
      // and c the index.
      if (a == f.register_kind) UserDmeWipePair_OnRegister(f, b, c);
      break;
    default: break;
  }
  if (changed) Echo(page, f);
  return 0;
}

int32_t PairInit(const PairPage& page, const UserDmeWipeFamily& f, int32_t on) {
  if (!on) {
    RegList_SetNotify(0);
    return 1;
  }
  // The rows are loaded before notices are switched on, so a register notice meets lists that are
  // already filled. Leaving the page switches the notices off again and returns 1, entering
  // returns 0.
  UserDmeWipePair_LoadLists(f);
  RegList_SetNotify(1);
  EffectRegs_PairEnterRange(RangeOf(f));
  Echo(page, f);
  Blit_SurfaceUpd(385, 250, Graphics_Image(page.image));
  return 0;
}

}  // namespace

int32_t UserDmeWipeCopyMergePage_Proc(const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                      intptr_t) {
  return PairProc(kCopyMerge, f, code, a, b, c);
}
int32_t UserDmeWipeCopyMergePage_Init(const UserDmeWipeFamily& f, int32_t on) { return PairInit(kCopyMerge, f, on); }
int32_t UserDmeWipeMovePage_Proc(const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                 intptr_t) {
  return PairProc(kMove, f, code, a, b, c);
}
int32_t UserDmeWipeMovePage_Init(const UserDmeWipeFamily& f, int32_t on) { return PairInit(kMove, f, on); }
int32_t UserDmeWipeSwapPage_Proc(const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                 intptr_t) {
  return PairProc(kSwap, f, code, a, b, c);
}
int32_t UserDmeWipeSwapPage_Init(const UserDmeWipeFamily& f, int32_t on) { return PairInit(kSwap, f, on); }
