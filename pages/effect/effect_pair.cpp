// The effect register pages with two register lists: the lists, buttons (with and without MP2) and
// knobs of the Effect 1-99 Copy/Merge, Move and Swap pages and their region rules, then the one page
// code of the families whose lists each show one region: a range of the source region's list sent
// to the destination region's list, each region chosen in its own single-choice pane.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/region.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_list_pages.h"
#include "pages/effect/effect_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define EFFECT_PAIR_LIST(id, x)                                                                                \
  {id, 4, 11, x, 130, {"No", "Name", "L/E", "Eff Diss"}, {35, 110, 30, 55}, {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 0, \
   1, 130, 396, 1}
// The ids 1 (source) and 2 (destination) are the list numbers used throughout the page code, in
// touches as well as in cell updates. The columns add up to 230, so the left list's columns end at
// 330 and leave a gap before 420, where Init draws the arrow.
const ListRecord Effect199PairLists[] = {EFFECT_PAIR_LIST(1, 100), EFFECT_PAIR_LIST(2, 420), {0}};
#undef EFFECT_PAIR_LIST

// The items are joined from adjacent string literals, so the word arguments of the macros below
// must be literals too.
#define PAIR_KEY(id, label, caption, type, x0, y0, x1, y1, item) \
  {id, label, caption, type, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0}
// The label starts empty because it shows the chosen region, which the list loading sets. A region
// key has the same id as the list below it, and the loading code relies on that.
#define REGION_KEY(id, x0, x1, item) \
  {id, "", nullptr, BT_LOCAL_TAB, x0, 85, x1, 130, BT_REGION_KEY_PROCS, {item}, KNOB_NONE, 0}
// The names "Region 1" and "Region 2" must match those OnButton compares with.
#define PAIR_REGIONS(word)                                      \
  REGION_KEY(1, 100, 200, "LOCAL@Effect@" word "@Region 1#*"), \
      REGION_KEY(2, 420, 520, "LOCAL@Effect@" word "@Region 2#*")
// The operation key's item repeats the word, as in LOCAL@Effect@Move@Move, which is why OnButton
// passes the word as the name as well.
#define PAIR_OPERATION(word, caption)                                                                         \
  PAIR_KEY(49, word, caption, BT_MOMENTARY, 112, 448, 196, 513, "LOCAL@Effect@" word "@" word "#*"),              \
      PAIR_KEY(50, "W/o Name", caption, BT_TOGGLE, 210, 448, 294, 513, "LOCAL@Effect@" word "@W/o Name#*")
// The word is fixed to Copy, so this key answers only on a page whose word is "Copy".
#define PAIR_MERGE PAIR_KEY(51, "Merge", nullptr, BT_MOMENTARY, 308, 448, 392, 513, "LOCAL@Effect@Copy@Merge#*")
// The id 52 is repeated as kAutoCorrectButton in EffectPair_UpdateAutoCorrect; change both
// together.
#define PAIR_AUTO_CORRECT(word) \
  PAIR_KEY(52, "MP2 Auto\nCorrect", nullptr, BT_TOGGLE, 406, 448, 490, 513, "LOCAL@Effect@" word "@MP2 Auto Correct#*")

const ButtonRecord EffectCopyMergeButtons[] = {PAIR_REGIONS("Copy"), PAIR_OPERATION("Copy", "Copy"), PAIR_MERGE, {}};
// The MP2 tables hold the same keys with the same ids plus key 52, so the page code works on
// either table without knowing which was created.
const ButtonRecord EffectCopyMergeMp2Buttons[] = {
    PAIR_REGIONS("Copy"), PAIR_OPERATION("Copy", "Copy"), PAIR_MERGE, PAIR_AUTO_CORRECT("Copy"), {}};
const ButtonRecord EffectMoveButtons[] = {PAIR_REGIONS("Move"), PAIR_OPERATION("Move", nullptr), {}};
const ButtonRecord EffectMoveMp2Buttons[] = {PAIR_REGIONS("Move"), PAIR_OPERATION("Move", nullptr),
                                             PAIR_AUTO_CORRECT("Move"), {}};
const ButtonRecord EffectSwapButtons[] = {PAIR_REGIONS("Swap"), PAIR_OPERATION("Swap", nullptr), {}};
const ButtonRecord EffectSwapMp2Buttons[] = {PAIR_REGIONS("Swap"), PAIR_OPERATION("Swap", nullptr),
                                             PAIR_AUTO_CORRECT("Swap"), {}};
#undef PAIR_KEY
#undef REGION_KEY
#undef PAIR_REGIONS
#undef PAIR_OPERATION
#undef PAIR_MERGE
#undef PAIR_AUTO_CORRECT

// The knob ids 1, 2 and 3 arrive as the first argument of LMSG_KNOBVAR and select source,
// destination and count in RangeMessage199. The limits 1-99 fit the Effect 1-99 registers, so
// families with other register numbers bring their own knobs.
#define PAIR_KNOBS(from, to)                                                                        \
  {1, from, 16, 1, 99, "Panel@Common@Knob0", 1}, {2, to, 16, 1, 99, "Panel@Common@Knob1", 1}, \
      {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, {0}
// Used by both Copy/Merge and Move, which go from one register to another; Swap has its own
// captions because neither side is the origin.
const KnobRecord EffectCopyKnobs[] = {PAIR_KNOBS("From Reg", "To Reg")};
const KnobRecord EffectSwapKnobs[] = {PAIR_KNOBS("Left Reg", "Right Reg")};
#undef PAIR_KNOBS

const PageProcPair EffectCopyMergePagePair = {EffectCopyMergePage_Proc, EffectCopyMergePage_Init};
const PageProcPair EffectMovePagePair = {EffectMovePage_Proc, EffectMovePage_Init};
const PageProcPair EffectSwapPagePair = {EffectSwapPage_Proc, EffectSwapPage_Init};

// ---- Region rules --------------------------------------------------------------------------------

namespace {

// Regions that may face each other share a group. User and Single regions are the exception:
// there, sharing a group is not enough.
enum class Group { Bank, User, Dme, Dev, Single };
// Depends on the row order of the region table: banks, user, DME, device, then P-Bus and whatever
// follows it. A region row inserted elsewhere would fall into the wrong group.
Group GroupOf(int32_t row) {
  if (row < EFFECT_ROW_USER1) return Group::Bank;
  if (row < EFFECT_ROW_DME1) return Group::User;
  if (row < EFFECT_ROW_DEV1) return Group::Dme;
  if (row < EFFECT_ROW_PBUS) return Group::Dev;
  return Group::Single;
}

}  // namespace

// The equal-row test comes first because a User or Single region is compatible with itself alone,
// and the default case below refuses it any other partner. The answer is the same whichever of the
// two rows is given first.
bool EffectPair_Compatible(int32_t row, int32_t other) {
  if (row == other) return true;
  const Group g = GroupOf(row);
  if (g != GroupOf(other)) return false;
  switch (g) {
    case Group::Bank:
    case Group::Dev: return true;
    case Group::Dme: {
      // Channels 1-4 face only their own pair with four DME channels, else any of 1-4; channels
      // 5-8 face any of 5-8 either way.
      const int32_t channel = row - EFFECT_ROW_DME1, other_channel = other - EFFECT_ROW_DME1;
      // With four DME channels, channels 2 and 3 have indexes 1 and 2, and 1 / 2 = 0 differs from
      // 2 / 2 = 1, so they are refused. Otherwise the span is 4 and both give 0. Channels 5 and 8
      // give 4 / 4 = 7 / 4 = 1 in either case.
      const int32_t span = channel < 4 && Swr_HasFourDmeChannels() ? 2 : 4;
      return channel / span == other_channel / span;
    }
    default: return false;
  }
}

// The source wins: an unsuitable destination becomes the same region as the source, which is
// always a valid pair. The lists are not redrawn here, so the caller must load them afterwards.
int32_t EffectPair_FitDestination() {
  if (!EffectPair_Compatible(EffectState.source, EffectState.destination)) EffectState.destination = EffectState.source;
  return 0;
}

// The mirror case, for when the user has just chosen the destination and that choice must stand.
int32_t EffectPair_FitSource() {
  if (!EffectPair_Compatible(EffectState.destination, EffectState.source)) EffectState.source = EffectState.destination;
  return 0;
}

// ---- Lists and selection --------------------------------------------------------------------------

namespace {

struct Side {
  // Also the id of the region key above the list.
  int32_t list;
  // A pointer into the page state rather than a copy, so code working on a side sees the region as
  // it is now.
  int32_t* region;
  EffectRegisterRow* rows;
};
Side Source() { return {1, &EffectState.source, EffectState.source_rows}; }
Side Destination() { return {2, &EffectState.destination, EffectState.destination_rows}; }

// Hands out pointers into EffectState, so the shared range functions change the page's own range
// through them. EFFECT_REGISTERS gives the size of the family's register table.
EffectPairRange Range199() {
  return {&EffectState.source_first, &EffectState.destination_first, &EffectState.range_count, EFFECT_REGISTERS};
}

// Parses the stored entry into the side's row table, then copies the cells from there. The row is
// held by reference, so the cells show the values after the parse. Index 6 is displayed as
// register 7.
void ReloadRow(const Side& s, int32_t index) {
  EffectRegisterRow& row = s.rows[index];
  EffectRegs_ParseEntry(RegList_EffectRaw(*s.region, index), s.rows);
  List_SetCell(s.list, 0, index, NumString(index + 1));
  List_SetCell(s.list, 1, index, row.name);
  List_SetCell(s.list, 2, index, row.le);
  List_SetCell(s.list, 3, index, row.diss);
  // Attribute 0 marks a register that exists in the store and 1 one that does not; the row is
  // shown in both cases.
  List_SetRowAttr(s.list, index, RegList_EffectExist(*s.region, index) ? 0 : 1);
}

}  // namespace

// Draws both lists from what the store holds at this moment and requests nothing; ReadBothLists
// does the requesting. When the switcher fallback applies, both sides are set to the same region,
// so the pair stays compatible.
int32_t EffectPair_LoadLists() {
  // Without a switcher the banks and the first user regions have no registers to offer.
  if (ActiveSwrCount == 0 && EffectState.source < EFFECT_ROW_NO_SWITCHER)
    EffectState.source = EffectState.destination = EFFECT_ROW_NO_SWITCHER;
  for (const Side& s : {Source(), Destination()}) {
    // The list number doubles as the button id here, which puts the region's name on the key above
    // its list.
    BT_SetLabel(s.list, EffectRegionTable[*s.region].label);
    for (int32_t index = 0; index < EFFECT_REGISTERS; ++index) ReloadRow(s, index);
  }
  return 0;
}

// Redraws a single row after a register notice. Region and index are checked first because they
// come from a message and are used as table indexes.
int32_t EffectPair_OnRegister(int32_t region_row, int32_t index) {
  if (region_row < 0 || region_row >= EFFECT_REGIONS || index < 0 || index >= EFFECT_REGISTERS) return 0;
  // Both sides are tested without stopping at the first match, since source and destination may be
  // the same region and then both lists need the new row.
  for (const Side& s : {Source(), Destination()})
    if (region_row == *s.region) ReloadRow(s, index);
  return 0;
}

// These six calls bind the shared range functions to Range199, with 1 for the source side and 2
// for the destination side. RangeMessage199 takes a result of 0 to mean that the range moved.
int32_t EffectPair_SelectSourceRow(int32_t row) { return EffectRegs_PairSelectRow(Range199(), 1, row); }
int32_t EffectPair_SelectDestinationRow(int32_t row) { return EffectRegs_PairSelectRow(Range199(), 2, row); }
int32_t EffectPair_SetSourceKnob(int32_t value) { return EffectRegs_PairSetKnob(Range199(), 1, value); }
int32_t EffectPair_SetDestinationKnob(int32_t value) { return EffectRegs_PairSetKnob(Range199(), 2, value); }
int32_t EffectPair_SetNumKnob(int32_t value) { return EffectRegs_PairSetNumKnob(Range199(), value); }
int32_t EffectPair_ToggleAll(int32_t list) { return EffectRegs_PairToggleAll(Range199(), list); }

// Reads the regions from EffectState, not from a family row, so a family that offers MP2 Auto
// Correct must keep its source and destination there.
int32_t EffectPair_UpdateAutoCorrect() {
  constexpr int32_t kAutoCorrectButton = 52;
  // The inequality of two bools is an exclusive or: the key is open only when exactly one of the
  // two regions is a sub row, and greyed when both or neither are.
  const bool one_sub = EffectRegs_IsSubRow(EffectState.source) != EffectRegs_IsSubRow(EffectState.destination);
  BT_SetInhibit(kAutoCorrectButton, one_sub ? 0 : 1);
  return 0;
}

// ---- One implementation for every family ----------------------------------------------------------------

const EffectPairPage EffectCopyMergePairPage = {"Copy", "Copy/Merge", "Copy/Merge@Copy",
                                                EffectCopyMergeButtons, EffectCopyMergeMp2Buttons, IMG_migiya, true};
// For Move and Swap the local word and the server word coincide. Only Copy/Merge has two, "Copy"
// on its keys and "Copy/Merge" in its server items, so the two fields must not be interchanged.
const EffectPairPage EffectMovePairPage = {"Move", "Move", "Move@Move", EffectMoveButtons, EffectMoveMp2Buttons,
                                           IMG_migiya, false};
const EffectPairPage EffectSwapPairPage = {"Swap", "Swap", "Swap@Swap", EffectSwapButtons, EffectSwapMp2Buttons,
                                           IMG_ryouya, false};

namespace {

// Must stay equal to the id in PAIR_MERGE.
constexpr int32_t kMergeButton = 51;
// Counts from 0, so 3 is the "Eff Diss" column.
constexpr int32_t kDissolveColumn = 3;
// The longest path built here, "Effect@Effect@Copy/Merge@MP2 Auto Correct", has 41 characters. A
// longer one would be cut by snprintf and then no longer match.
constexpr size_t kItemSize = 64;

// The family offers MP2 Auto Correct on this page now.
bool AutoCorrect(const EffectPairPage& page) { return page.mp2_buttons && IsMp2Available(); }

// Here word is the command, "add" or "remove", not the page's word. Init sends one on entry and
// the other on leaving.
void AutoCorrectItem(const EffectPairPage& page, const char* word) {
  Net_SendCommandF("%s Effect@Effect@%s@MP2 Auto Correct", word, page.item);
}

void UpdateAutoCorrect(const EffectPairPage& page) {
  if (AutoCorrect(page)) EffectPair_UpdateAutoCorrect();
}

// Takes over the server's value and posts it as the LOCAL item of the key. A null value, or one
// that does not start with a lower-case t, counts as off.
void OnAutoCorrect(const EffectPairPage& page, const char* value) {
  EffectState.auto_correct = value && value[0] == 't' ? 1 : 0;
  char item[kItemSize];
  std::snprintf(item, sizeof item, "LOCAL@Effect@%s@MP2 Auto Correct#%s", page.word, BoolString(EffectState.auto_correct));
  Local_Post(item);
}

// Changes the state and tells the server, but posts no LOCAL item; that is done only in
// OnAutoCorrect when the item's notice arrives.
void ToggleAutoCorrect(const EffectPairPage& page) {
  EffectState.auto_correct = !EffectState.auto_correct;
  Net_SendCommandF("put Effect@Effect@%s@MP2 Auto Correct#%s", page.item, BoolString(EffectState.auto_correct));
}

void ShowOptions(const EffectPairFamily& f, const EffectPairPage& page) {
  EffectPair_ShowOptions(page.word, page.merge, *f.range().count);
}

// The stored first registers are offset by the family's base to give register numbers, and the end
// is inclusive: a first register of 10 with a count of 5 sends 10-14. For the destination only the
// first register is sent.
void SendRange(const EffectPairFamily& f, const EffectPairPage& page) {
  const EffectPairRange r = f.range();
  EffectRegs_SendRange(page.operation, EffectRegionTable[*f.source].name, *r.source + r.base,
                       *r.source + r.base + *r.count - 1, EffectRegionTable[*f.destination].name,
                       *r.destination + r.base, EffectState.without_name);
}

// Sends one register per side and ignores the count, which is why Merge is greyed for a count of 2
// or more.
void SendMerge(const EffectPairFamily& f) {
  const EffectPairRange r = f.range();
  EffectRegs_SendMerge(EffectRegionTable[*f.source].name, *r.source + r.base, EffectRegionTable[*f.destination].name,
                       *r.destination + r.base);
}

void ReadBothLists(const EffectPairFamily& f) {
  EffectRegs_ReadList(*f.source);
  EffectRegs_ReadList(*f.destination);
}

// A single-choice pane's answer: the region of that code, when the table has one, for that side.
void OnRegionChosen(const EffectPairFamily& f, intptr_t code, bool source) {
  // A code the table does not know gives a negative row and leaves the region unchanged; the lists
  // are still reloaded and read.
  const int32_t row = EffectRegs_RowOfCode(static_cast<uint32_t>(code));
  if (row >= 0) *(source ? f.source : f.destination) = row;
  // The side just chosen is kept and the opposite one is adapted. Calling the wrong one of the two
  // could undo the user's choice.
  if (source) f.fit_destination();
  else f.fit_source();
  // Must follow the fitting, which may have changed the other region too. What the store already
  // holds is drawn first, then both lists are requested.
  f.load_lists();
  ReadBothLists(f);
}

void OnButton(const EffectPairFamily& f, const EffectPairPage& page, intptr_t a) {
  const char* word = page.word;
  // The pane's id is kept so that LMSG_PANEQUIT can tell which side the answer is for.
  if (EffectPair_IsLocal(word, a, "Region 1")) *f.source_pane = OpenRegionPopup(f.pane_kind(), 1);
  else if (EffectPair_IsLocal(word, a, "Region 2")) *f.destination_pane = OpenRegionPopup(f.pane_kind(), 1);
  else if (EffectPair_IsLocal(word, a, "W/o Name")) {
    // A local option only: nothing is sent now, and the flag goes out with the next range command.
    EffectState.without_name = !EffectState.without_name;
    ShowOptions(f, page);
  } else if (EffectPair_IsLocal(word, a, word)) SendRange(f, page);
  else if (page.merge && EffectPair_IsLocal(word, a, "Merge")) SendMerge(f);
  else if (page.mp2_buttons && EffectPair_IsLocal(word, a, "MP2 Auto Correct")) ToggleAutoCorrect(page);
}

}  // namespace

// Posting the item with its value updates the W/o Name key. Merge is touched only on a page that
// has it: a count of 1 opens it, 2 or more grey it.
void EffectPair_ShowOptions(const char* word, bool merge, int32_t count) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, "LOCAL@Effect@%s@W/o Name#%s", word, BoolString(EffectState.without_name));
  Local_Post(item);
  if (merge) BT_SetInhibit(kMergeButton, count >= 2 ? 1 : 0);
}

// With word "Copy" and name "Merge" the path compared is LOCAL@Effect@Copy@Merge, the key's item
// without its value part.
bool EffectPair_IsLocal(const char* word, intptr_t path, const char* name) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, "LOCAL@Effect@%s@%s", word, name);
  return EffectRegs_IsPath(path, item);
}

// The handler of all two-list pages; the family row supplies state and region rules, the page row
// the words and keys. It returns 0 for every message, handled or not.
int32_t EffectPair_Proc(const EffectPairFamily& f, const EffectPairPage& page, uint32_t code, intptr_t a, intptr_t b,
                        intptr_t c) {
  switch (code) {
    case MSG_ITEM: {
      if (!page.mp2_buttons) break;
      char item[kItemSize];
      // Built with the server word, so on Copy/Merge this is not the path of the key itself.
      std::snprintf(item, sizeof item, "Effect@Effect@%s@MP2 Auto Correct", page.item);
      if (EffectRegs_IsPath(a, item)) OnAutoCorrect(page, reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_BTNSEL: OnButton(f, page, a); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH:
      // Only a message that moved the range goes further, because the Merge key depends on the
      // count.
      if (f.range_message(code, a, b) != 1) break;
      ShowOptions(f, page);
      UpdateAutoCorrect(page);
      break;
    case LMSG_PANEQUIT:
      // A side without an open pane stores 0, so a quit message with id 0 would otherwise be taken
      // for the source pane's answer.
      if (a == 0) break;
      if (a == *f.source_pane) {
        *f.source_pane = 0;
        OnRegionChosen(f, b, true);
      } else if (a == *f.destination_pane) {
        *f.destination_pane = 0;
        OnRegionChosen(f, b, false);
      } else {
        break;
      }
      // Reached only after one of the two panes answered; the new pair of regions decides whether
      // MP2 Auto Correct is open.
      UpdateAutoCorrect(page);
      break;
    case LMSG_REGISTER:
      // The kind is checked because the same message serves other register lists. The result is
      // not needed, since the family's handler redraws the row itself.
      if (a == REGLIST_KIND_EFFECT) f.on_register(static_cast<int32_t>(b), static_cast<int32_t>(c));
      break;
    default: break;
  }
  return 0;
}

// Called with 0 on leaving, where it stops the register notices, withdraws the server item and
// returns 1; entry returns 0.
int32_t EffectPair_Init(const EffectPairFamily& f, const EffectPairPage& page, int32_t on) {
  const bool mp2 = AutoCorrect(page);
  if (!on) {
    RegList_SetNotify(0);
    if (mp2) AutoCorrectItem(page, "remove");
    return 1;
  }
  // The buttons come first because the steps below set labels, values and inhibits on them by id.
  BT_Create(mp2 ? page.mp2_buttons : page.buttons, 0);
  if (mp2) AutoCorrectItem(page, "add");
  // The regions are kept from earlier visits, so they are made to fit again before any list is
  // drawn.
  f.fit_destination();
  f.load_lists();
  // Switched on before the lists are requested, so that notices raised by the reads reach the
  // page.
  RegList_SetNotify(1);
  ReadBothLists(f);
  // Follows the loading, so the range is entered on lists that already have their rows.
  EffectRegs_PairEnterRange(f.range());
  if (f.blank_dissolve)
    for (int32_t list = 1; list <= 2; ++list) List_SetColumnTitle(list, kDissolveColumn, "");
  ShowOptions(f, page);
  Blit_SurfaceUpd(385, 250, Graphics_Image(page.image));
  if (mp2) EffectPair_UpdateAutoCorrect();
  return 0;
}

// ---- Effect 1-99 ----------------------------------------------------------------------------------------

namespace {
int32_t PaneKind199() { return EffectRegs_PaneKind(); }
// The pages move their range by the operations of their own names.
int32_t RangeMessage199(uint32_t code, intptr_t a, intptr_t b) {
  // The touched row or the knob's value, depending on the message; for an ALL key it is not used,
  // as the list number is in a.
  const int32_t value = static_cast<int32_t>(b);
  int32_t result = -1;
  switch (code) {
    case LMSG_LISTSEL:
      if (a == 1) result = EffectPair_SelectSourceRow(value);
      else if (a == 2) result = EffectPair_SelectDestinationRow(value);
      break;
    case LMSG_KNOBVAR:
      if (a == 1) result = EffectPair_SetSourceKnob(value);
      else if (a == 2) result = EffectPair_SetDestinationKnob(value);
      else if (a == 3) result = EffectPair_SetNumKnob(value);
      break;
    case LMSG_LISTFLASH: result = EffectPair_ToggleAll(static_cast<int32_t>(a)); break;
    default: break;
  }
  // Turns the operations' 0 for success into the 1 that EffectPair_Proc expects. The initial -1
  // makes unknown lists, knobs and messages count as no movement.
  return result == 0 ? 1 : 0;
}
// One row serves Copy/Merge, Move and Swap, so the regions and the range chosen on one page are
// still there on the next. The final false keeps the "Eff Diss" column titles.
const EffectPairFamily kEffect199Pair = {
    Range199, &EffectState.source, &EffectState.destination, &EffectState.source_pane, &EffectState.destination_pane,
    PaneKind199, EffectPair_FitDestination, EffectPair_FitSource, EffectPair_LoadLists, EffectPair_OnRegister,
    RangeMessage199, false,
};
}  // namespace

// The wrappers give each page the plain function signature its PageProcPair needs and drop the
// fifth argument, which the shared code does not use.
int32_t EffectCopyMergePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectPair_Proc(kEffect199Pair, EffectCopyMergePairPage, code, a, b, c);
}
int32_t EffectCopyMergePage_Init(int32_t on) { return EffectPair_Init(kEffect199Pair, EffectCopyMergePairPage, on); }
int32_t EffectMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectPair_Proc(kEffect199Pair, EffectMovePairPage, code, a, b, c);
}
int32_t EffectMovePage_Init(int32_t on) { return EffectPair_Init(kEffect199Pair, EffectMovePairPage, on); }
int32_t EffectSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return EffectPair_Proc(kEffect199Pair, EffectSwapPairPage, code, a, b, c);
}
int32_t EffectSwapPage_Init(int32_t on) { return EffectPair_Init(kEffect199Pair, EffectSwapPairPage, on); }
