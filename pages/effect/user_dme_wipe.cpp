// The user DME wipe families: their tab rows, knob tables and page pairs, the DME group layouts,
// the evaluation of a family's group choice, its rows, mask and detail panel, and the Attribute,
// Lock, Delete and Rename pages on the one-list page code of the Effect pages.
#include "pages/effect/user_dme_wipe.h"

#include <cstdio>
#include <cstring>

#include "components/list.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/effect/effect_list_pages.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define DME_WIPE_TABS(page)                                                                              \
  {{1, "Attribute", page, {}},                                                                           \
   {2, "Lock", page + 0x10000, {}},                                                                      \
   {3, "Copy/\nMerge", page + 0x20000, {}},                                                              \
   {4, "Move", page + 0x30000, {}},                                                                      \
   {5, "Swap", page + 0x40000, {}},                                                                      \
   {6, "Delete", page + 0x50000, {}},                                                                    \
   {7, "Rename", page + 0x60000, {}},                                                                    \
   {0, nullptr, 0, {}}}
// One row per family, in the order of UserDmeWipeFamilies. Page codes step by 0x10000 from the
// family's Attribute page, so Delete of the second family is 0x62410000 + 0x50000 = 0x62460000.
// The null entry ends the row and accounts for the + 1 in the size. The tab order is the page
// order that PairOf uses.
const TabRecord UserDmeWipeTabs[DME_WIPE_FAMILIES][DME_WIPE_PAGES + 1] = {
    DME_WIPE_TABS(0x62310000u), DME_WIPE_TABS(0x62410000u), DME_WIPE_TABS(0x62510000u)};
#undef DME_WIPE_TABS

#define DME_WIPE_KNOB(id, label, item) {id, label, 16, 1, DME_WIPE_REGISTERS, item, 7}
#define DME_WIPE_RANGE_KNOBS \
  DME_WIPE_KNOB(1, "Register", "Panel@Common@Knob0"), DME_WIPE_KNOB(3, "Num", "Panel@Common@Knob2")
// Used while the current register has no effect dissolve. The zero record ends the table, here and
// in the tables below.
const KnobRecord UserDmeWipeRangeKnobs[] = {DME_WIPE_RANGE_KNOBS, {0}};
// The same two knobs plus the duration on knob 4. UserDmeWipeAttributePage_ShowCurrent swaps
// between this table and the one above.
const KnobRecord UserDmeWipeDissolveKnobs[] = {
    DME_WIPE_RANGE_KNOBS, {4, "Eff Diss\nDuration", 16, 1, EFFECT_DURATION_MAX, "Panel@Common@Knob3", 7}, {0}};
const KnobRecord UserDmeWipeRegisterKnobs[] = {DME_WIPE_KNOB(1, "Register", "Panel@Common@Knob0"), {0}};
const KnobRecord UserDmeWipeCopyKnobs[] = {DME_WIPE_KNOB(1, "From Reg", "Panel@Common@Knob0"),
                                           DME_WIPE_KNOB(2, "To Reg", "Panel@Common@Knob1"),
                                           DME_WIPE_KNOB(3, "Num", "Panel@Common@Knob2"), {0}};
const KnobRecord UserDmeWipeSwapKnobs[] = {DME_WIPE_KNOB(1, "Left Reg", "Panel@Common@Knob0"),
                                           DME_WIPE_KNOB(2, "Right Reg", "Panel@Common@Knob1"),
                                           DME_WIPE_KNOB(3, "Num", "Panel@Common@Knob2"), {0}};
#undef DME_WIPE_RANGE_KNOBS
#undef DME_WIPE_KNOB

namespace {
// One page pair per page and family: the page code takes the family as its first argument.
using FamilyProc = int32_t (*)(const UserDmeWipeFamily&, uint32_t, intptr_t, intptr_t, intptr_t, intptr_t);
using FamilyInit = int32_t (*)(const UserDmeWipeFamily&, int32_t);
// A page pair holds plain function pointers with no place for a family, so the family index and
// the page function are fixed as template arguments. Each instance looks up its family and passes
// the call on.
template <int F, FamilyProc P>
int32_t Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  return P(UserDmeWipeFamilies[F], code, a, b, c, d);
}
template <int F, FamilyInit I>
int32_t Init(int32_t on) {
  return I(UserDmeWipeFamilies[F], on);
}
// Page numbers are 0-based in tab order: 0 Attribute, 1 Lock, 2 Copy/Merge, 3 Move, 4 Swap, 5
// Delete, and Rename as the default. A change of order here must be made in the tab rows as well.
template <int F>
constexpr PageProcPair PairOf(int32_t page) {
  switch (page) {
    case 0: return {Proc<F, UserDmeWipeAttributePage_Proc>, Init<F, UserDmeWipeAttributePage_Init>};
    case 1: return {Proc<F, UserDmeWipeLockPage_Proc>, Init<F, UserDmeWipeLockPage_Init>};
    case 2: return {Proc<F, UserDmeWipeCopyMergePage_Proc>, Init<F, UserDmeWipeCopyMergePage_Init>};
    case 3: return {Proc<F, UserDmeWipeMovePage_Proc>, Init<F, UserDmeWipeMovePage_Init>};
    case 4: return {Proc<F, UserDmeWipeSwapPage_Proc>, Init<F, UserDmeWipeSwapPage_Init>};
    case 5: return {Proc<F, UserDmeWipeDeletePage_Proc>, Init<F, UserDmeWipeDeletePage_Init>};
    default: return {Proc<F, UserDmeWipeRenamePage_Proc>, Init<F, UserDmeWipeRenamePage_Init>};
  }
}
#define DME_WIPE_PAIRS(F) {PairOf<F>(0), PairOf<F>(1), PairOf<F>(2), PairOf<F>(3), PairOf<F>(4), PairOf<F>(5), PairOf<F>(6)}
}  // namespace

const PageProcPair UserDmeWipePagePairs[DME_WIPE_FAMILIES][DME_WIPE_PAGES] = {
    DME_WIPE_PAIRS(0), DME_WIPE_PAIRS(1), DME_WIPE_PAIRS(2)};
#undef DME_WIPE_PAIRS

// ---- DME groups ----------------------------------------------------------------------------------------

namespace {

// clang-format off
constexpr DmeGroup kThreeGroups[] = {
    {0x00000000, 0x00F0F000, 0x700, "DME1", "DME 1-4ch", 0},
    {0x00000000, 0x03030000, 0x701, "DME3", "DME 5-6ch", 2},
    {0x00000000, 0x0C0C0000, 0x702, "DME4", "DME 7-8ch", 3},
};
// The last field is the group slot, which sets the bit in the chosen groups and the column in the
// detail panel. Slots 0 and 1 here cover together what slot 0 covers in the three-group layout:
// 0x00303000 | 0x00C0C000 = 0x00F0F000. That is why the slots there run 0, 2, 3.
constexpr DmeGroup kFourGroups[] = {
    {0x00000000, 0x00303000, 0x700, "DME1", "DME 1-2ch", 0},
    {0x00000000, 0x00C0C000, 0x701, "DME3", "DME 3-4ch", 1},
    {0x00000000, 0x03030000, 0x702, "DME5", "DME 5-6ch", 2},
    {0x00000000, 0x0C0C0000, 0x703, "DME7", "DME 7-8ch", 3},
};
// Slot 1 means 5-8ch in this layout but 3-4ch in the four-group one, so a slot number has a
// meaning only together with its layout. PairLabel does not fit these slots, and the labels are
// taken from the table instead.
constexpr DmeGroup kTwoGroups[] = {
    {0x00000000, 0x00F0F000, 0x400, "DME1", "DME 1-4ch", 0},
    {0x00000000, 0x0F0F0000, 0x401, "DME5", "DME 5-8ch", 1},
};
// clang-format on
constexpr char kHalfLabel[] = "DME 1-2ch";
constexpr char kNotSelected[] = "Not\nSelected";

// The 1-2ch variant of the two-group layout: DME1's half model, for the families that have a
// region kind of their own for it.
bool HalfVariant(const UserDmeWipeFamily& f) { return f.two_half_kind != f.two_kind && EffectRegs_Dme1HalfModel(); }

UserDmeWipeState& StateOf(const UserDmeWipeFamily& f) { return UserDmeWipeStates[f.index]; }

// The code reads three states: 0 is not chosen, 2 is chosen and current, 1 is chosen but not
// current. The region kind follows the present layout, so the group passed in must come from the
// table of that same layout.
int32_t StateIn(const UserDmeWipeFamily& f, const DmeGroup& g) {
  return Region_GetState(UserDmeWipe_RegionKind(f), static_cast<int32_t>(g.code));
}

// The groups have slots 0 to 3, so one byte holds them. The value is the one left by the last
// UserDmeWipe_Evaluate, not a fresh reading of the regions.
uint8_t ChosenBits() { return EffectState.chosen_groups[0]; }

// "DME <2g+1>-<2g+2>ch" of a group slot.
void PairLabel(char* out, size_t size, int32_t group) {
  std::snprintf(out, size, "DME %d-%dch", 2 * group + 1, 2 * group + 2);
}

}  // namespace

namespace {
// dissolve_shown is compared with 0 or 1, so starting at -1 makes the first
// UserDmeWipeAttributePage_ShowCurrent create the knobs whichever table it needs.
UserDmeWipeState InitialState() {
  UserDmeWipeState s{};
  s.count = 1;
  s.dissolve_shown = -1;
  return s;
}
}  // namespace

UserDmeWipeState UserDmeWipeStates[DME_WIPE_FAMILIES] = {InitialState(), InitialState(), InitialState()};

// The mode 6 test comes first and so wins even where four DME channels are present.
DmeGroupLayout UserDmeWipe_Layout() {
  if (Dme_IsModel64Mode6()) return DmeGroupLayout::Three;
  return Swr_HasFourDmeChannels() ? DmeGroupLayout::Four : DmeGroupLayout::Two;
}

DmeGroupTable UserDmeWipe_GroupTable(DmeGroupLayout layout) {
  switch (layout) {
    case DmeGroupLayout::Three: return {kThreeGroups, 3};
    case DmeGroupLayout::Four: return {kFourGroups, 4};
    case DmeGroupLayout::Two: break;
  }
  return {kTwoGroups, 2};
}

// Must agree with UserDmeWipe_GroupTable on the layout, since StateIn combines the kind from here
// with a code from that table. The half variant matters in the two-group layout alone.
int32_t UserDmeWipe_RegionKind(const UserDmeWipeFamily& f) {
  switch (UserDmeWipe_Layout()) {
    case DmeGroupLayout::Three: return f.three_kind;
    case DmeGroupLayout::Four: return f.four_kind;
    case DmeGroupLayout::Two: break;
  }
  return HalfVariant(f) ? f.two_half_kind : f.two_kind;
}

// Only the first row of the two-group table, code 0x400, can change its label; any other group
// keeps the one in its table.
const char* UserDmeWipe_GroupLabel(const UserDmeWipeFamily& f, const DmeGroup& g) {
  if (g.code == kTwoGroups[0].code && UserDmeWipe_Layout() == DmeGroupLayout::Two && HalfVariant(f))
    return kHalfLabel;
  return g.label;
}

// Reads the state of each group in the layout, then sets the group to show, the key label, and the
// chosen count and bits in EffectState. For example, in the four-group layout with slot 0 in state
// 1 and slot 2 in state 2, count is 2, bits is 0b101, the shown group is 2 and the label is "DME
// 5-6ch" over "DME 1-2ch".
int32_t UserDmeWipe_Evaluate(const UserDmeWipeFamily& f, int32_t* shown) {
  const DmeGroupLayout layout = UserDmeWipe_Layout();
  const DmeGroupTable table = UserDmeWipe_GroupTable(layout);
  int32_t count = 0, other = -1;
  uint8_t bits = 0;
  // The two-group layout keeps the shown group while neither key is current; it may come from
  // another layout, so it is brought into this one's two groups.
  int32_t g = layout == DmeGroupLayout::Two ? (*shown > 1 ? 1 : (*shown < 0 ? 0 : *shown)) : 0;
  for (int32_t i = 0; i < table.count; ++i) {
    const DmeGroup& row = table.rows[i];
    const int32_t state = StateIn(f, row);
    // A current group replaces the starting value of g; if several are current, the last in table
    // order wins.
    if (state == 2) g = row.group;
    if (state == 0) continue;
    ++count;
    bits |= static_cast<uint8_t>(1u << row.group);
    // Remembers the first chosen group that is not current, for the second line of a two-group
    // label.
    if (state == 1 && other < 0) other = row.group;
  }
  char* label = StateOf(f).label;
  constexpr size_t kSize = DME_WIPE_LABEL_SIZE;
  char pair[kSize], second[kSize];
  PairLabel(pair, sizeof pair, g);
  // With nothing chosen the shown group goes back to 0 in every layout, so the lists still have a
  // group to read.
  if (count == 0) {
    g = 0;
    SafeStrCopy(label, kNotSelected, kSize);
  } else if (layout == DmeGroupLayout::Three) {
    // Slot 0 covers 1-4ch in this layout, while PairLabel would give "DME 1-2ch", so its label
    // comes from the table.
    SafeStrCopy(label, g == 0 ? kThreeGroups[0].label : pair, kSize);
    if (count > 1) SafeStrCat(label, "\netc...", kSize);
  } else if (layout == DmeGroupLayout::Four) {
    if (count == 1) {
      SafeStrCopy(label, pair, kSize);
    } else if (count == 2) {
      PairLabel(second, sizeof second, other < 0 ? g : other);
      // A pair label such as "DME 5-6ch" is exactly 9 characters, so the precision bounds the text
      // without cutting it.
      std::snprintf(label, kSize, "%.9s\n%.9s", pair, second);
    } else {
      std::snprintf(label, kSize, "%.9s\netc...", pair);
    }
  } else {
    const char* first = UserDmeWipe_GroupLabel(f, kTwoGroups[0]);
    const char* fifth = kTwoGroups[1].label;
    // Both groups are chosen, so the shown one is put on the first line and the other below it.
    if (count == 2) std::snprintf(label, kSize, "%s\n%s", g == 0 ? first : fifth, g == 0 ? fifth : first);
    else SafeStrCopy(label, (bits & 1) ? first : fifth, kSize);
  }
  *shown = g;
  // EffectState is shared, and ChosenBits reads it back for the DME mark and the group labels. An
  // evaluation therefore has to come before either is drawn. The whole array is cleared first
  // because only its first byte is filled here.
  EffectState.chosen_count = count;
  std::memset(EffectState.chosen_groups, 0, sizeof EffectState.chosen_groups);
  EffectState.chosen_groups[0] = bits;
  return 0;
}

// The form carries what differs between families: the number of the first register and the
// function that finds the holders.
int32_t UserDmeWipe_ParseEntry(const UserDmeWipeFamily& f, const char* text, EffectRegisterRow* rows) {
  const EffectEntryForm form = {f.base, DME_WIPE_REGISTERS, f.holders, true};
  return EffectRegs_ParseEntryAs(text, rows, form);
}

// Asks the live region states, not EffectState, and looks at chosen groups only. A register held
// solely by groups that are not chosen gives 0, as does having no group chosen.
int32_t UserDmeWipe_ExistsInChosen(const UserDmeWipeFamily& f, int32_t index) {
  const DmeGroupTable table = UserDmeWipe_GroupTable(UserDmeWipe_Layout());
  for (int32_t i = 0; i < table.count; ++i)
    if (StateIn(f, table.rows[i]) != 0 && f.exist(table.rows[i].group, index)) return 1;
  return 0;
}

// Combines the masks of the chosen groups. With slots 2 and 3 of the four-group layout the low
// word is 0x03030000 | 0x0C0C0000 = 0x0F0F0000; with none chosen both words stay 0.
const char* UserDmeWipe_MaskText(const UserDmeWipeFamily& f) {
  const DmeGroupTable table = UserDmeWipe_GroupTable(UserDmeWipe_Layout());
  uint32_t high = 0, low = 0;
  for (int32_t i = 0; i < table.count; ++i) {
    if (StateIn(f, table.rows[i]) == 0) continue;
    high |= table.rows[i].high;
    low |= table.rows[i].low;
  }
  return EffectRegs_FormatMask(high, low);
}

// ---- Rows and detail panel -------------------------------------------------------------------------------

namespace {

// Follows columns 0 to 3, which ReloadRow fills with number, name, le and diss.
constexpr int32_t kDmeColumn = 4;

// A row of a list from the store's value of the group, with its cells and look.
void ReloadRow(const UserDmeWipeFamily& f, int32_t list, EffectRegisterRow* rows, int32_t group, int32_t index) {
  // The entry is parsed into rows first, because the cells below are filled from rows[index].
  UserDmeWipe_ParseEntry(f, f.raw(group, index), rows);
  const EffectRegisterRow& row = rows[index];
  // The list counts from 0 while the operator sees the family's own numbers, so index 0 is shown
  // as f.base.
  List_SetCell(list, 0, index, NumString(f.base + index));
  List_SetCell(list, 1, index, row.name);
  List_SetCell(list, 2, index, row.le);
  List_SetCell(list, 3, index, row.diss);
  // The cells come from one group, but the look depends on all the chosen ones: a row gets
  // attribute 0 as soon as one of them has the register.
  List_SetRowAttr(list, index, UserDmeWipe_ExistsInChosen(f, index) ? 0 : 1);
}

// The one-list pages also have the DME column, which the two-list pages do without, so the mark is
// set here and not in ReloadRow.
void ReloadSingleRow(const UserDmeWipeFamily& f, int32_t index) {
  UserDmeWipeState& s = StateOf(f);
  ReloadRow(f, 1, s.rows, s.shown, index);
  UserDmeWipe_SetDmeMark(f, index);
}

}  // namespace

// Looks the holders up again and marks the row if a DME group holds the register, chosen or not.
// Returns -1 for an index outside the list.
int32_t UserDmeWipe_SetDmeMark(const UserDmeWipeFamily& f, int32_t index) {
  if (index < 0 || index >= DME_WIPE_REGISTERS) return -1;
  EffectRegisterRow& row = StateOf(f).rows[index];
  // Cleared before the lookup so that no bit of an earlier one can stay behind.
  std::memset(row.holders, 0, sizeof row.holders);
  f.holders(index, row.holders);
  List_SetCell(1, kDmeColumn, index, row.holders[0] ? "DME" : "");
  if (ChosenBits() == 0) List_SetCellAttr(1, kDmeColumn, index, 1);
  return 0;
}

// The evaluation must come first: the rows are read from the group it puts in s.shown, the key
// takes the label it writes, and the DME marks use the chosen bits it stores.
int32_t UserDmeWipe_LoadList(const UserDmeWipeFamily& f) {
  UserDmeWipeState& s = StateOf(f);
  UserDmeWipe_Evaluate(f, &s.shown);
  BT_SetLabel(1, s.label);
  List_SetColumnTitle(1, kDmeColumn, "DME");
  for (int32_t index = 0; index < DME_WIPE_REGISTERS; ++index) ReloadSingleRow(f, index);
  // Only asks for the detail panel to be redrawn; nothing is drawn at this point.
  EffectState.detail_redraw = 1;
  return 0;
}

// Handles a change of one register in the store. Returns 1 only if it is the first selected
// register in the shown group, which is the one the knobs and lamps reflect, and 0 for anything
// else, including an index out of range.
int32_t UserDmeWipe_OnRegister(const UserDmeWipeFamily& f, intptr_t group, intptr_t index) {
  if (index < 0 || index >= DME_WIPE_REGISTERS) return 0;
  const UserDmeWipeState& s = StateOf(f);
  // Done for a change in whichever group, since the DME mark and the look of the row depend on
  // other groups besides the shown one.
  ReloadSingleRow(f, static_cast<int32_t>(index));
  EffectState.detail_redraw = 1;
  return group == s.shown && index == s.first ? 1 : 0;
}

// Fills the source list 1 and the destination list 2 from the same group. The two-list pages keep
// their group in pair_shown, apart from the one-list pages' shown, so neither overwrites the
// other's choice.
int32_t UserDmeWipePair_LoadLists(const UserDmeWipeFamily& f) {
  UserDmeWipeState& s = StateOf(f);
  UserDmeWipe_Evaluate(f, &s.pair_shown);
  BT_SetLabel(1, s.label);
  BT_SetLabel(2, s.label);
  for (int32_t index = 0; index < DME_WIPE_REGISTERS; ++index) {
    ReloadRow(f, 1, s.source_rows, s.pair_shown, index);
    ReloadRow(f, 2, s.destination_rows, s.pair_shown, index);
  }
  return 0;
}

// Both lists show the same group, so a change there reloads the row in each. Changes in other
// groups are passed over, and the result is 0 in every case.
int32_t UserDmeWipePair_OnRegister(const UserDmeWipeFamily& f, intptr_t group, intptr_t index) {
  UserDmeWipeState& s = StateOf(f);
  if (index < 0 || index >= DME_WIPE_REGISTERS || group != s.pair_shown) return 0;
  ReloadRow(f, 1, s.source_rows, s.pair_shown, static_cast<int32_t>(index));
  ReloadRow(f, 2, s.destination_rows, s.pair_shown, static_cast<int32_t>(index));
  return 0;
}

// Draws a label for each group of the layout that holds the register, and nothing if none does.
// The colour is grey for a group that is not chosen, red for a chosen one where the register is
// locked, and white otherwise.
int32_t UserDmeWipe_DrawGroupLabels(const UserDmeWipeFamily& f, int32_t index) {
  uint8_t holders[EFFECT_HOLDER_BYTES] = {};
  f.holders(index, holders);
  if (holders[0] == 0) return 0;
  const DmeGroupTable table = UserDmeWipe_GroupTable(UserDmeWipe_Layout());
  for (int32_t i = 0; i < table.count; ++i) {
    const DmeGroup& g = table.rows[i];
    const uint8_t bit = static_cast<uint8_t>(1u << g.group);
    if (!(holders[0] & bit)) continue;
    RgbColor colour = 0xFFFFFF;
    if (!(ChosenBits() & bit)) colour = 0x464646;
    else if (f.lock(g.group, index)) colour = 0xFF0000;
    // The column follows the slot, not the table row: in the three-group layout slots 0, 2 and 3
    // land at x 330, 510 and 600.
    Draw_Text(330 + 90 * g.group, 103, UserDmeWipe_GroupLabel(f, g), 2, colour);
  }
  return 0;
}

// Takes the name from the loaded rows, so the list has to be loaded before. The screen is updated
// once, after the header and the labels are both drawn.
int32_t UserDmeWipe_DrawDetail(const UserDmeWipeFamily& f, int32_t index) {
  if (index < 0 || index >= DME_WIPE_REGISTERS) return -1;
  EffectRegs_DrawPanelHeader(f.base + index, StateOf(f).rows[index].name);
  UserDmeWipe_DrawGroupLabels(f, index);
  Screen_UpdateAll();
  return 0;
}

// ---- Attribute, Lock, Delete, Rename ------------------------------------------------------------------

namespace {

// The first and count pointers lead into the family's state, so the shared list code and the
// functions here work on the same selection.
template <int F>
EffectRange RangeOf() {
  UserDmeWipeState& s = UserDmeWipeStates[F];
  return {&s.first, &s.count, DME_WIPE_REGISTERS, 3, nullptr, UserDmeWipeFamilies[F].base};
}
// The pages of the family send no read of lists: the store follows them since start-up.
template <int F>
int32_t LoadOf() {
  return UserDmeWipe_LoadList(UserDmeWipeFamilies[F]);
}
// Evaluated at each call and not stored, because the region kind changes with the DME layout.
template <int F>
int32_t PaneKindOf() {
  return UserDmeWipe_RegionKind(UserDmeWipeFamilies[F]);
}
// These adapters give the list code functions without a family argument, the family being fixed by
// F.
template <int F>
int32_t OnRegisterOf(intptr_t group, intptr_t index) {
  return UserDmeWipe_OnRegister(UserDmeWipeFamilies[F], group, index);
}
template <int F>
int32_t DetailOf(int32_t index) {
  return UserDmeWipe_DrawDetail(UserDmeWipeFamilies[F], index);
}
template <int F>
const char* MaskOf() {
  return UserDmeWipe_MaskText(UserDmeWipeFamilies[F]);
}
template <int F>
int32_t ShowCurrentOf() {
  return UserDmeWipeAttributePage_ShowCurrent(UserDmeWipeFamilies[F]);
}
// Ignores the list family it is given, since F already names the family;
// UserDmeWipeLockPage_ShowLock finds the same list again through ListFamily.
template <int F>
int32_t ShowLockOf(const EffectListFamily&) {
  return UserDmeWipeLockPage_ShowLock(UserDmeWipeFamilies[F]);
}
// The shared operations, but the Lock page's lamp, which has a name of its own.
template <int F>
constexpr EffectListOperations kOperations = {
    ShowLockOf<F>, EffectList_ToggleLock, EffectList_ConfirmDelete, EffectList_OpenKeyboard,
    EffectList_SelectOneRow, EffectList_SetOneKnob, EffectList_Recall,
};
// Ties one family to the shared list pages: pointers to its rows, pane and dissolve state, its
// kind and title, and the adapters above. The pages work directly on UserDmeWipeStates through
// these pointers.
template <int F>
constexpr EffectListFamily ListOf() {
  return {RangeOf<F>,       UserDmeWipeStates[F].rows, UserDmeWipeFamilies[F].register_kind,
          &UserDmeWipeStates[F].pane, PaneKindOf<F>, LoadOf<F>, OnRegisterOf<F>, DetailOf<F>, MaskOf<F>,
          UserDmeWipeFamilies[F].delete_title, ShowCurrentOf<F>, &UserDmeWipeStates[F].dissolve_shown,
          &kOperations<F>};
}
// ListFamily looks up by f.index, so the order has to match UserDmeWipeFamilies.
const EffectListFamily kLists[DME_WIPE_FAMILIES] = {ListOf<0>(), ListOf<1>(), ListOf<2>()};

const EffectListFamily& ListFamily(const UserDmeWipeFamily& f) { return kLists[f.index]; }
// The row of the first selected register; s.first must be a valid list index, as it is not
// checked.
const EffectRegisterRow& Current(const UserDmeWipeFamily& f) { return StateOf(f).rows[StateOf(f).first]; }

}  // namespace

// Brings the dissolve lamp and the knobs in line with the first selected register. A register
// counts as having an effect dissolve when its diss text is not empty.
int32_t UserDmeWipeAttributePage_ShowCurrent(const UserDmeWipeFamily& f) {
  UserDmeWipeState& s = StateOf(f);
  const EffectRegisterRow& row = Current(f);
  const int32_t on = row.diss[0] != '\0' ? 1 : 0;
  Local_Post(on ? "LOCAL@Effect@Attribute@Effect Dissolve#true" : "LOCAL@Effect@Attribute@Effect Dissolve#false");
  // The knobs are created anew only when the dissolve state differs from the one last shown;
  // otherwise just their values are set below.
  if (on != s.dissolve_shown) {
    NB_Create(on ? UserDmeWipeDissolveKnobs : UserDmeWipeRangeKnobs, "");
    s.dissolve_shown = on;
  }
  // Has to follow the creation, because the knob tables start at 1 while the family's registers
  // run from f.base to f.base + DME_WIPE_REGISTERS - 1.
  NB_SetRange(1, f.base, f.base + DME_WIPE_REGISTERS - 1);
  NB_SetVar(1, f.base + s.first);
  NB_SetVar(3, s.count);
  NB_SetVar(4, row.duration);
  return 0;
}

// Also reached from the shared list code, through the ShowLockOf entry of kOperations.
int32_t UserDmeWipeLockPage_ShowLock(const UserDmeWipeFamily& f) { return EffectList_ShowLock(ListFamily(f)); }

// This page and the Lock, Delete and Rename pages below run the same list code; the EffectListPage
// value tells it which page is meant. The last argument is not used, but FamilyProc requires it.
int32_t UserDmeWipeAttributePage_Proc(const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                      intptr_t) {
  return EffectList_Proc(ListFamily(f), EffectListPage::Attribute, code, a, b, c);
}
// The on flag goes through unchanged, so opening and closing are both left to the shared code.
int32_t UserDmeWipeAttributePage_Init(const UserDmeWipeFamily& f, int32_t on) {
  return EffectList_Init(ListFamily(f), EffectListPage::Attribute, on);
}
int32_t UserDmeWipeLockPage_Proc(const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                 intptr_t) {
  return EffectList_Proc(ListFamily(f), EffectListPage::Lock, code, a, b, c);
}
int32_t UserDmeWipeLockPage_Init(const UserDmeWipeFamily& f, int32_t on) {
  return EffectList_Init(ListFamily(f), EffectListPage::Lock, on);
}
// The title for this page comes from the family's delete_title, handed over in ListOf.
int32_t UserDmeWipeDeletePage_Proc(const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                   intptr_t) {
  return EffectList_Proc(ListFamily(f), EffectListPage::Delete, code, a, b, c);
}
int32_t UserDmeWipeDeletePage_Init(const UserDmeWipeFamily& f, int32_t on) {
  return EffectList_Init(ListFamily(f), EffectListPage::Delete, on);
}
int32_t UserDmeWipeRenamePage_Proc(const UserDmeWipeFamily& f, uint32_t code, intptr_t a, intptr_t b, intptr_t c,
                                   intptr_t) {
  return EffectList_Proc(ListFamily(f), EffectListPage::Rename, code, a, b, c);
}
int32_t UserDmeWipeRenamePage_Init(const UserDmeWipeFamily& f, int32_t on) {
  return EffectList_Init(ListFamily(f), EffectListPage::Rename, on);
}
