// The Effect 1-99 pages with two register lists: the lists, buttons (with and without MP2) and
// knobs of Copy/Merge, Move and Swap, then their page code: a range of the source region's list
// sent to the destination region's list, each region chosen in its own single-choice pane.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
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
#include "pages/effect/effect_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define EFFECT_PAIR_LIST(id, x)                                                                                \
  {id, 4, 11, x, 130, {"No", "Name", "L/E", "Eff Diss"}, {35, 110, 30, 55}, {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 0, \
   1, 130, 396, 1}
const ListRecord Effect199PairLists[] = {EFFECT_PAIR_LIST(1, 100), EFFECT_PAIR_LIST(2, 420), {0}};
#undef EFFECT_PAIR_LIST

#define PAIR_KEY(id, label, caption, type, x0, y0, x1, y1, item) \
  {id, label, caption, type, x0, y0, x1, y1, BT_GENERIC, {item}, KNOB_NONE, 0}
#define PAIR_REGIONS(word)                                                                  \
  PAIR_KEY(1, "", nullptr, BT_LOCAL_TAB, 100, 85, 200, 130, "LOCAL@Effect@" word "@Region 1#*"), \
      PAIR_KEY(2, "", nullptr, BT_LOCAL_TAB, 420, 85, 520, 130, "LOCAL@Effect@" word "@Region 2#*")
#define PAIR_OPERATION(word, caption)                                                                         \
  PAIR_KEY(49, word, caption, BT_MOMENTARY, 112, 448, 196, 513, "LOCAL@Effect@" word "@" word "#*"),              \
      PAIR_KEY(50, "W/o Name", caption, BT_TOGGLE, 210, 448, 294, 513, "LOCAL@Effect@" word "@W/o Name#*")
#define PAIR_MERGE PAIR_KEY(51, "Merge", nullptr, BT_MOMENTARY, 308, 448, 392, 513, "LOCAL@Effect@Copy@Merge#*")
#define PAIR_AUTO_CORRECT(word) \
  PAIR_KEY(52, "MP2 Auto\nCorrect", nullptr, BT_TOGGLE, 406, 448, 490, 513, "LOCAL@Effect@" word "@MP2 Auto Correct#*")

const ButtonRecord EffectCopyMergeButtons[] = {PAIR_REGIONS("Copy"), PAIR_OPERATION("Copy", "Copy"), PAIR_MERGE, {}};
const ButtonRecord EffectCopyMergeMp2Buttons[] = {
    PAIR_REGIONS("Copy"), PAIR_OPERATION("Copy", "Copy"), PAIR_MERGE, PAIR_AUTO_CORRECT("Copy"), {}};
const ButtonRecord EffectMoveButtons[] = {PAIR_REGIONS("Move"), PAIR_OPERATION("Move", nullptr), {}};
const ButtonRecord EffectMoveMp2Buttons[] = {PAIR_REGIONS("Move"), PAIR_OPERATION("Move", nullptr),
                                             PAIR_AUTO_CORRECT("Move"), {}};
const ButtonRecord EffectSwapButtons[] = {PAIR_REGIONS("Swap"), PAIR_OPERATION("Swap", nullptr), {}};
const ButtonRecord EffectSwapMp2Buttons[] = {PAIR_REGIONS("Swap"), PAIR_OPERATION("Swap", nullptr),
                                             PAIR_AUTO_CORRECT("Swap"), {}};
#undef PAIR_KEY
#undef PAIR_REGIONS
#undef PAIR_OPERATION
#undef PAIR_MERGE
#undef PAIR_AUTO_CORRECT

#define PAIR_KNOBS(from, to)                                                                        \
  {1, from, 16, 1, 99, "Panel@Common@Knob0", 1}, {2, to, 16, 1, 99, "Panel@Common@Knob1", 1}, \
      {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, {0}
const KnobRecord EffectCopyKnobs[] = {PAIR_KNOBS("From Reg", "To Reg")};
const KnobRecord EffectSwapKnobs[] = {PAIR_KNOBS("Left Reg", "Right Reg")};
#undef PAIR_KNOBS

const PageProcPair EffectCopyMergePagePair = {EffectCopyMergePage_Proc, EffectCopyMergePage_Init};
const PageProcPair EffectMovePagePair = {EffectMovePage_Proc, EffectMovePage_Init};
const PageProcPair EffectSwapPagePair = {EffectSwapPage_Proc, EffectSwapPage_Init};

// ---- Region rules --------------------------------------------------------------------------------

namespace {

enum class Group { Bank, User, Dme, Dev, Single };
Group GroupOf(int32_t row) {
  if (row < EFFECT_ROW_USER1) return Group::Bank;
  if (row < EFFECT_ROW_DME1) return Group::User;
  if (row < EFFECT_ROW_DEV1) return Group::Dme;
  if (row < EFFECT_ROW_PBUS) return Group::Dev;
  return Group::Single;
}

}  // namespace

bool EffectPair_Compatible(int32_t row, int32_t other) {
  if (row == other) return true;
  const Group g = GroupOf(row);
  if (g != GroupOf(other)) return false;
  switch (g) {
    case Group::Bank:
    case Group::Dev: return true;
    case Group::Dme: {
      // DME channels pair in twos with four DME channels, else in fours.
      const int32_t span = Swr_HasFourDmeChannels() ? 2 : 4;
      return (row - EFFECT_ROW_DME1) / span == (other - EFFECT_ROW_DME1) / span;
    }
    default: return false;
  }
}

int32_t EffectPair_FitDestination() {
  if (!EffectPair_Compatible(EffectState.source, EffectState.destination)) EffectState.destination = EffectState.source;
  return 0;
}

int32_t EffectPair_FitSource() {
  if (!EffectPair_Compatible(EffectState.destination, EffectState.source)) EffectState.source = EffectState.destination;
  return 0;
}

// ---- Lists and selection --------------------------------------------------------------------------

namespace {

struct Side {
  int32_t list;
  int32_t* region;
  int32_t* first;
  EffectRegisterRow* rows;
  int32_t knob;
};
Side Source() { return {1, &EffectState.source, &EffectState.source_first, EffectState.source_rows, 1}; }
Side Destination() {
  return {2, &EffectState.destination, &EffectState.destination_first, EffectState.destination_rows, 2};
}
// The side's range: its first register and the count both sides share.
bool Fit(const Side& s) { return EffectRegs_FitRange({s.first, &EffectState.range_count, EFFECT_REGISTERS}); }

void ReloadRow(const Side& s, int32_t index) {
  EffectRegisterRow& row = s.rows[index];
  EffectRegs_ParseEntry(RegList_EffectRaw(*s.region, index), s.rows);
  List_SetCell(s.list, 0, index, NumString(index + 1));
  List_SetCell(s.list, 1, index, row.name);
  List_SetCell(s.list, 2, index, row.le);
  List_SetCell(s.list, 3, index, row.diss);
  List_SetRowAttr(s.list, index, RegList_EffectExist(*s.region, index) ? 0 : 1);
}

void SelectBoth(int32_t mode) {
  for (const Side& s : {Source(), Destination()}) List_SelectRange(s.list, *s.first, EffectState.range_count, mode);
}

int32_t SelectRow(const Side& s, int32_t row) {
  if (row < 0 || row >= EFFECT_REGISTERS) return -1;
  *s.first = row;
  Fit(s);
  List_SelectRange(s.list, *s.first, EffectState.range_count, 0);
  NB_SetVar(s.knob, *s.first + 1);
  return 0;
}

int32_t SetKnob(const Side& s, int32_t value) {
  if (value < 1 || value > EFFECT_REGISTERS) return -1;
  *s.first = value - 1;
  if (Fit(s)) NB_SetVar(s.knob, *s.first + 1);
  List_SelectRange(s.list, *s.first, EffectState.range_count, 1);
  return 0;
}

}  // namespace

int32_t EffectPair_LoadLists() {
  // Without a switcher the banks and the first user regions have no registers to offer.
  if (ActiveSwrCount == 0 && EffectState.source < EFFECT_ROW_NO_SWITCHER)
    EffectState.source = EffectState.destination = EFFECT_ROW_NO_SWITCHER;
  for (const Side& s : {Source(), Destination()}) {
    BT_SetLabel(s.list, EffectRegionTable[*s.region].label);
    for (int32_t index = 0; index < EFFECT_REGISTERS; ++index) ReloadRow(s, index);
  }
  return 0;
}

int32_t EffectPair_OnRegister(int32_t region_row, int32_t index) {
  if (region_row < 0 || region_row >= EFFECT_REGIONS || index < 0 || index >= EFFECT_REGISTERS) return 0;
  for (const Side& s : {Source(), Destination()})
    if (region_row == *s.region) ReloadRow(s, index);
  return 0;
}

int32_t EffectPair_SelectSourceRow(int32_t row) { return SelectRow(Source(), row); }
int32_t EffectPair_SelectDestinationRow(int32_t row) { return SelectRow(Destination(), row); }
int32_t EffectPair_SetSourceKnob(int32_t value) { return SetKnob(Source(), value); }
int32_t EffectPair_SetDestinationKnob(int32_t value) { return SetKnob(Destination(), value); }

int32_t EffectPair_SetNumKnob(int32_t value) {
  if (value < 1 || value > EFFECT_REGISTERS) return -1;
  EffectState.range_count = value;
  for (const Side& s : {Source(), Destination()}) {
    if (Fit(s)) NB_SetVar(s.knob, *s.first + 1);
    List_SetAll(s.list, 0);
  }
  SelectBoth(2);
  return 0;
}

int32_t EffectPair_ToggleAll(int32_t list) {
  if (list != 1 && list != 2) return -1;
  const bool on = List_IsAll(list) != 0;
  EffectState.range_count = on ? EFFECT_REGISTERS : 1;
  for (const Side& s : {Source(), Destination()}) {
    List_SetAll(s.list, on ? 1 : 0);
    if (!on) continue;
    *s.first = 0;
    NB_SetVar(s.knob, 1);
  }
  SelectBoth(0);
  NB_SetVar(3, EffectState.range_count);
  return 0;
}

int32_t EffectPair_UpdateAutoCorrect() {
  constexpr int32_t kAutoCorrectButton = 52;
  const bool one_sub = EffectRegs_IsSubRow(EffectState.source) != EffectRegs_IsSubRow(EffectState.destination);
  BT_SetInhibit(kAutoCorrectButton, one_sub ? 0 : 1);
  return 0;
}

// ---- The three pages ------------------------------------------------------------------------------

namespace {

// What Copy/Merge, Move and Swap do differently.
struct PairPage {
  const char* word;  // of the LOCAL items: "Copy", "Move", "Swap"
  const char* item;  // of the server's items: "Copy/Merge", "Move", "Swap"
  const char* operation;  // of the range command
  const ButtonRecord* buttons;
  const ButtonRecord* mp2_buttons;
  int32_t image;
  bool merge;
};
constexpr PairPage kCopyMerge = {"Copy", "Copy/Merge", "Copy/Merge@Copy",
                                 EffectCopyMergeButtons, EffectCopyMergeMp2Buttons, IMG_migiya, true};
constexpr PairPage kMove = {"Move", "Move", "Move@Move", EffectMoveButtons, EffectMoveMp2Buttons,
                            IMG_migiya, false};
constexpr PairPage kSwap = {"Swap", "Swap", "Swap@Swap", EffectSwapButtons, EffectSwapMp2Buttons,
                            IMG_ryouya, false};

constexpr int32_t kMergeButton = 51;
constexpr size_t kItemSize = 64;

// "LOCAL@Effect@<word>@<name>" of the page.
bool IsLocal(const PairPage& page, intptr_t a, const char* name) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, "LOCAL@Effect@%s@%s", page.word, name);
  return EffectRegs_IsPath(a, item);
}

void AutoCorrectItem(const PairPage& page, const char* word) {
  Net_SendCommandF("%s Effect@Effect@%s@MP2 Auto Correct", word, page.item);
}

void ShowOptions(const PairPage& page) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, "LOCAL@Effect@%s@W/o Name#%s", page.word, BoolString(EffectState.without_name));
  Local_Post(item);
  if (page.merge) BT_SetInhibit(kMergeButton, EffectState.range_count >= 2 ? 1 : 0);
}

void UpdateAutoCorrect() {
  if (IsMp2Available()) EffectPair_UpdateAutoCorrect();
}

void OnAutoCorrect(const PairPage& page, const char* value) {
  EffectState.auto_correct = value && value[0] == 't' ? 1 : 0;
  char item[kItemSize];
  std::snprintf(item, sizeof item, "LOCAL@Effect@%s@MP2 Auto Correct#%s", page.word, BoolString(EffectState.auto_correct));
  Local_Post(item);
}

void ToggleAutoCorrect(const PairPage& page) {
  EffectState.auto_correct = !EffectState.auto_correct;
  Net_SendCommandF("put Effect@Effect@%s@MP2 Auto Correct#%s", page.item, BoolString(EffectState.auto_correct));
}

void SendRange(const PairPage& page) {
  EffectRegs_SendRange(page.operation, EffectRegionTable[EffectState.source].name, EffectState.source_first + 1,
                       EffectState.source_first + EffectState.range_count,
                       EffectRegionTable[EffectState.destination].name, EffectState.destination_first + 1,
                       EffectState.without_name);
}

void SendMerge() {
  EffectRegs_SendMerge(EffectRegionTable[EffectState.source].name, EffectState.source_first + 1,
                       EffectRegionTable[EffectState.destination].name, EffectState.destination_first + 1);
}

void OpenPane(int32_t* pane) { *pane = OpenRegionPopup(EffectRegs_PaneKind(), 1); }

void ReadBothLists() {
  EffectRegs_ReadList(EffectState.source);
  EffectRegs_ReadList(EffectState.destination);
}

// A single-choice pane's answer: the region of that code, when the table has one, for that side.
void OnRegionChosen(int32_t* region, intptr_t code, bool source) {
  const int32_t row = EffectRegs_RowOfCode(static_cast<uint32_t>(code));
  if (row >= 0) *region = row;
  if (source) EffectPair_FitDestination();
  else EffectPair_FitSource();
  EffectPair_LoadLists();
  ReadBothLists();
}

void OnButton(const PairPage& page, intptr_t a) {
  if (IsLocal(page, a, "Region 1")) OpenPane(&EffectState.source_pane);
  else if (IsLocal(page, a, "Region 2")) OpenPane(&EffectState.destination_pane);
  else if (IsLocal(page, a, "W/o Name")) {
    EffectState.without_name = !EffectState.without_name;
    ShowOptions(page);
  } else if (IsLocal(page, a, page.word)) SendRange(page);
  else if (page.merge && IsLocal(page, a, "Merge")) SendMerge();
  else if (IsLocal(page, a, "MP2 Auto Correct")) ToggleAutoCorrect(page);
}

int32_t PairProc(const PairPage& page, uint32_t code, intptr_t a, intptr_t b, intptr_t c) {
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: {
      char item[kItemSize];
      std::snprintf(item, sizeof item, "Effect@Effect@%s@MP2 Auto Correct", page.item);
      if (EffectRegs_IsPath(a, item)) OnAutoCorrect(page, reinterpret_cast<const char*>(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) EffectPair_SelectSourceRow(value);
      else if (a == 2) EffectPair_SelectDestinationRow(value);
      else break;
      ShowOptions(page);
      UpdateAutoCorrect();
      break;
    case LMSG_BTNSEL: OnButton(page, a); break;
    case LMSG_KNOBVAR:
      if (a == 1) EffectPair_SetSourceKnob(value);
      else if (a == 2) EffectPair_SetDestinationKnob(value);
      else if (a == 3) EffectPair_SetNumKnob(value);
      else break;
      ShowOptions(page);
      UpdateAutoCorrect();
      break;
    case LMSG_LISTFLASH:
      if (EffectPair_ToggleAll(static_cast<int32_t>(a)) == 0) ShowOptions(page);
      break;
    case LMSG_PANEQUIT:
      if (a == 0) break;
      if (a == EffectState.source_pane) {
        EffectState.source_pane = 0;
        OnRegionChosen(&EffectState.source, b, true);
      } else if (a == EffectState.destination_pane) {
        EffectState.destination_pane = 0;
        OnRegionChosen(&EffectState.destination, b, false);
      } else {
        break;
      }
      UpdateAutoCorrect();
      break;
    case LMSG_REGISTER:
      if (a == REGLIST_KIND_EFFECT) EffectPair_OnRegister(value, static_cast<int32_t>(c));
      break;
    default: break;
  }
  return 0;
}

int32_t PairInit(const PairPage& page, int32_t on) {
  const bool mp2 = IsMp2Available() != 0;
  if (!on) {
    RegList_SetNotify(0);
    if (mp2) AutoCorrectItem(page, "remove");
    return 1;
  }
  BT_Create(mp2 ? page.mp2_buttons : page.buttons, 0);
  if (mp2) AutoCorrectItem(page, "add");
  EffectPair_FitDestination();
  EffectPair_LoadLists();
  RegList_SetNotify(1);
  ReadBothLists();
  for (const Side& s : {Source(), Destination()}) {
    Fit(s);
    NB_SetVar(s.knob, *s.first + 1);
    List_SetAll(s.list, EffectState.range_count >= EFFECT_REGISTERS ? 1 : 0);
  }
  NB_SetVar(3, EffectState.range_count);
  constexpr int32_t kCentred = 3;
  SelectBoth(kCentred);
  ShowOptions(page);
  Blit_SurfaceUpd(385, 250, Graphics_Image(page.image));
  if (mp2) EffectPair_UpdateAutoCorrect();
  return 0;
}

}  // namespace

int32_t EffectCopyMergePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PairProc(kCopyMerge, code, a, b, c);
}
int32_t EffectCopyMergePage_Init(int32_t on) { return PairInit(kCopyMerge, on); }
int32_t EffectMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PairProc(kMove, code, a, b, c);
}
int32_t EffectMovePage_Init(int32_t on) { return PairInit(kMove, on); }
int32_t EffectSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  return PairProc(kSwap, code, a, b, c);
}
int32_t EffectSwapPage_Init(int32_t on) { return PairInit(kSwap, on); }
