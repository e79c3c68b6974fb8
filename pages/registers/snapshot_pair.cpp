// The Snapshot pages with two register lists: the lists, buttons (with and without MP2) and knobs
// of Copy, Move and Swap, then their page code: a range of the left region's registers sent to
// the right region's registers, each region chosen in its own single-choice pane and kept of the
// same kind as the other.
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
#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define SNAPSHOT_PAIR_LIST(id, x)                                                                         \
  {id, 4, 11, x, 130, {"No", "Name", "L/E", "Attribute"}, {35, 105, 30, 60}, {1, 1, 1, LIST_SEPARATOR_NONE}, \
   0, 0, 1, 130, 394, 1}
// Runs Copy, Move and Swap through one shared pair of functions, PairInit and PairProc, with a
// constant PairPage record supplying the item names, command word and image in which the three
// differ. Entering a page fits the two regions to each other, then Rebuild fills both lists from
// the stored entries and requests the lists that are incomplete. Later entries arrive as item
// messages and go through OnValue into the rows. A region picked in a pane passes through
// OnPaneQuit and SnapshotPair_Fit before the lists are rebuilt. Regions, ranges, rows and pane ids
// live in SnapshotState, which the three pages share.
const ListRecord SnapshotPairLists[] = {SNAPSHOT_PAIR_LIST(1, 100), SNAPSHOT_PAIR_LIST(2, 420), {0}};
#undef SNAPSHOT_PAIR_LIST

#define PAIR_KEY(id, label, type, x0, y0, x1, y1, procs, item) \
  {id, label, nullptr, type, x0, y0, x1, y1, procs, {item}, KNOB_NONE, 0}
// The item names are written again in PAIR_PAGE, where OnButton looks for them, so a name changed
// here must change there too. Rebuild relabels keys 1 and 2 by their numbers.
#define PAIR_KEYS(word)                                                                                          \
  PAIR_KEY(1, "Region 1", BT_LOCAL_TAB, 100, 85, 200, 130, BT_REGION_KEY_PROCS, "LOCAL@Snapshot@" word "@Region 1#*"),       \
      PAIR_KEY(2, "Region 2", BT_LOCAL_TAB, 420, 85, 520, 130, BT_REGION_KEY_PROCS,                                        \
               "LOCAL@Snapshot@" word "@Region 2#*"),                                                            \
      PAIR_KEY(49, word, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, "LOCAL@Snapshot@" word "@" word "#*"),     \
      PAIR_KEY(50, "W/o Name", BT_TOGGLE, 210, 448, 294, 513, BT_GENERIC, "LOCAL@Snapshot@" word "@W/o Name#*")
#define PAIR_AUTO_CORRECT(word)                                                  \
  PAIR_KEY(52, "MP2 Auto\nCorrect", BT_TOGGLE, 406, 448, 490, 513, BT_GENERIC, \
           "LOCAL@Snapshot@" word "@MP2 Auto Correct#*")
const ButtonRecord SnapshotCopyButtons[] = {PAIR_KEYS("Copy"), {0}};
// Holds the plain keys as well as key 52, because PairInit passes this table alone to BT_Create.
const ButtonRecord SnapshotCopyMp2Buttons[] = {PAIR_KEYS("Copy"), PAIR_AUTO_CORRECT("Copy"), {0}};
const ButtonRecord SnapshotMoveButtons[] = {PAIR_KEYS("Move"), {0}};
const ButtonRecord SnapshotMoveMp2Buttons[] = {PAIR_KEYS("Move"), PAIR_AUTO_CORRECT("Move"), {0}};
const ButtonRecord SnapshotSwapButtons[] = {PAIR_KEYS("Swap"), {0}};
const ButtonRecord SnapshotSwapMp2Buttons[] = {PAIR_KEYS("Swap"), PAIR_AUTO_CORRECT("Swap"), {0}};
#undef PAIR_AUTO_CORRECT
#undef PAIR_KEYS
#undef PAIR_KEY

#define PAIR_KNOBS(left, right)                                                                \
  {1, left, 16, 1, 99, "Panel@Common@Knob0", 1}, {2, right, 16, 1, 99, "Panel@Common@Knob1", 1}, \
      {3, "Num", 16, 1, 99, "Panel@Common@Knob2", 1}, {0}
const KnobRecord SnapshotCopyKnobs[] = {PAIR_KNOBS("From Reg", "To Reg")};
const KnobRecord SnapshotSwapKnobs[] = {PAIR_KNOBS("Left Reg", "Right Reg")};
#undef PAIR_KNOBS

const PageProcPair SnapshotCopyPagePair = {SnapshotCopyPage_Proc, SnapshotCopyPage_Init};
const PageProcPair SnapshotMovePagePair = {SnapshotMovePage_Proc, SnapshotMovePage_Init};
const PageProcPair SnapshotSwapPagePair = {SnapshotSwapPage_Proc, SnapshotSwapPage_Init};

// ---- Region rule --------------------------------------------------------------------------------

int32_t SnapshotPair_Fit(int32_t chosen, int32_t other) {
  // The result always concerns the other side: the chosen region is never changed, and a misfit on
  // the other side is replaced by it.
  const SnapshotClass c = Snapshot_ClassOf(chosen), o = Snapshot_ClassOf(other);
  bool fits = false;
  switch (c) {
    // Banks and Subs may be mixed freely. Such a mixed pair is the one case in which
    // UpdateAutoCorrect enables its key.
    case SnapshotClass::Bank:
    case SnapshotClass::Sub: fits = o == SnapshotClass::Bank || o == SnapshotClass::Sub; break;
    case SnapshotClass::Dme: {
      // DME channels pair in twos with four channels a unit, else in fours.
      const int32_t size = Swr_HasFourDmeChannels() ? 2 : 4;
      // The class test comes first so that the division is only made on two DME rows. With size 2,
      // the third and fourth channels (offsets 2 and 3) both give 1 and fit, while offsets 1 and 2
      // give 0 and 1 and do not; with size 4 all of these give 0.
      fits = o == SnapshotClass::Dme &&
             (chosen - SNAPSHOT_ROW_DME1) / size == (other - SNAPSHOT_ROW_DME1) / size;
      break;
    }
    // Leaving fits false is enough to keep the same region: if both sides are already equal,
    // returning the chosen one changes nothing.
    case SnapshotClass::User:    // the same User region only
    case SnapshotClass::Router:  // the router only
    case SnapshotClass::None: break;
  }
  return fits ? other : chosen;
}

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

// Must equal the key number in PAIR_AUTO_CORRECT.
constexpr int32_t kAutoCorrectKey = 52;
constexpr int32_t kNumberColumn = 0, kNameColumn = 1, kStateColumn = 2, kSummaryColumn = 3;
constexpr int32_t kArrowX = 385, kArrowY = 250;

struct PairPage {
  const char* region1;       // the left region key's item
  const char* region2;       // the right one's
  const char* operation;     // key 49's item
  const char* without_name;  // key 50's item
  const char* auto_correct;  // key 52's item
  // The two lamp strings are printf formats with one %s for the on or off word, unlike the plain
  // item names above, which are only compared.
  const char* without_name_lamp;
  const char* auto_correct_lamp;
  const char* operation_word;  // of the register command
  const ButtonRecord* mp2_buttons;
  int32_t arrow;  // the image between the lists
};
#define PAIR_PAGE(word, mp2, arrow)                                                                            \
  {"LOCAL@Snapshot@" word "@Region 1", "LOCAL@Snapshot@" word "@Region 2", "LOCAL@Snapshot@" word "@" word,      \
   "LOCAL@Snapshot@" word "@W/o Name", "LOCAL@Snapshot@" word "@MP2 Auto Correct",                               \
   "LOCAL@Snapshot@" word "@W/o Name#%s", "LOCAL@Snapshot@" word "@MP2 Auto Correct#%s",                         \
   word, mp2, arrow}
const PairPage kCopy = PAIR_PAGE("Copy", SnapshotCopyMp2Buttons, IMG_migiya);
const PairPage kMove = PAIR_PAGE("Move", SnapshotMoveMp2Buttons, IMG_migiya);
const PairPage kSwap = PAIR_PAGE("Swap", SnapshotSwapMp2Buttons, IMG_ryouya);
#undef PAIR_PAGE

// Not reset on entry, so the regions, the range and the W/o Name choice made on Copy are still
// there on Move and Swap.
SnapshotPageState& S = SnapshotState;
// Remembers that the item was added on entry, so that leaving removes exactly what was added even
// if IsMp2Available() has changed since. It also tells whether key 52 was created.
bool g_auto_correct_subscribed = false;

// The two sides: their region, list and rows.
struct Side {
  // A pointer into the shared state, so a Side built before a region change still sees the new
  // region.
  int32_t* region;
  int32_t list;
  SnapshotRow* rows;
};
Side Left() { return {&S.region, 1, S.left}; }
Side Right() { return {&S.region2, 2, S.right}; }
EffectPairRange Range() { return {&S.first, &S.first2, &S.count, SNAPSHOT_REGISTERS}; }

void Post(const char* format, bool on) {
  char line[96];
  std::snprintf(line, sizeof line, format, BoolString(on));
  Local_Post(line);
}

// The state letter and dimming of one register in one side's list.
void Marks(const Side& side, int32_t index) {
  SnapshotRow& row = side.rows[index];
  // Has to run before the test below, which reads the letter it leaves in the row.
  Snapshot_CorrectState(row, index);
  const bool empty = row.state[0] == 'E' || row.state[0] == 'e';
  List_SetRowAttr(side.list, index, empty ? 1 : 0);
}

void Bind(const Side& side) {
  for (int32_t index = 0; index < SNAPSHOT_REGISTERS; ++index) {
    SnapshotRow& row = side.rows[index];
    // Clears what the former region left, so a register the store lacks does not show another
    // region's name or state.
    row = SnapshotRow{};
    List_SetCell(side.list, kNumberColumn, index, NumString(index + 1));
    List_SetCell(side.list, kNameColumn, index, row.name);
    List_SetCell(side.list, kStateColumn, index, row.state);
    List_SetCell(side.list, kSummaryColumn, index, row.summary);
  }
}

// One side's rows from the store; true when the store lacks any of them.
bool Load(const Side& side) {
  bool missing = false;
  for (int32_t index = 0; index < SNAPSHOT_REGISTERS; ++index) {
    const char* raw = RegList_SnapshotRaw(*side.region, index);
    if (raw) Snapshot_ParseEntry(*side.region, raw, side.rows);
    else missing = true;
    Marks(side, index);
  }
  List_Refresh(side.list);
  return missing;
}

// Both lists emptied and filled again; each region that lacks an entry is read once.
void Rebuild() {
  // Without a switcher only the DME channels have registers.
  if (ActiveSwrCount == 0 && Snapshot_ClassOf(S.region) != SnapshotClass::Dme) S.region = S.region2 = SNAPSHOT_ROW_DME1;
  BT_SetLabel(1, SnapshotRegionTable[S.region].label);
  BT_SetLabel(2, SnapshotRegionTable[S.region2].label);
  Bind(Left());
  Bind(Right());
  const bool left_missing = Load(Left());
  const bool right_missing = Load(Right());
  if (left_missing) Snapshot_ReadList(S.region);
  // With equal regions both loads miss the same entries, and the read for the left side already
  // covers them.
  if (right_missing && S.region2 != S.region) Snapshot_ReadList(S.region2);
}

void UpdateAutoCorrect() {
  if (!g_auto_correct_subscribed) return;
  const bool sub1 = Snapshot_ClassOf(S.region) == SnapshotClass::Sub;
  const bool sub2 = Snapshot_ClassOf(S.region2) == SnapshotClass::Sub;
  // Enabled only when exactly one side is a Sub: Bank with Sub gives 0 (not inhibited), while Bank
  // with Bank or Sub with Sub gives 1.
  BT_SetInhibit(kAutoCorrectKey, sub1 != sub2 ? 0 : 1);
}

void OnValue(const PairPage& page, const char* path, const char* value) {
  if (!path) return;
  if (std::strcmp(path, "Snapshot@Snapshot@MP2 Auto Correct") == 0) {
    // Only a value beginning with a small t counts as on; a null value counts as off.
    S.mp2AutoCorrect = value && value[0] == 't';
    Post(page.auto_correct_lamp, S.mp2AutoCorrect);
    return;
  }
  char name[64];
  if (!Snapshot_ListRegion(path, name, sizeof name)) return;
  const int32_t number = Snapshot_EntryNumber(value, true);
  if (number <= 0) return;
  const int32_t region = Snapshot_FindRegion(name);
  // Both sides are checked because they may show the same region, in which case one entry fills a
  // row in each list.
  for (const Side& side : {Left(), Right()}) {
    if (region == *side.region) Snapshot_ParseEntry(region, value, side.rows);
    // Another region's change can change the row's marks too.
    Marks(side, number - 1);
    List_Refresh(side.list);
  }
}

void OnPaneQuit(intptr_t pane, intptr_t code) {
  // Zero is what paneId and paneId2 hold while no pane is open, so letting it through would match
  // a side that is not waiting.
  if (pane == 0) return;
  const int32_t row = Snapshot_RowOfCode(static_cast<uint32_t>(code));
  if (pane == S.paneId) {
    S.paneId = 0;
    // A code without a row leaves the region as it was. The side whose pane closed wins, and the
    // fit below adapts the opposite one.
    if (row >= 0) S.region = row;
    S.region2 = SnapshotPair_Fit(S.region, S.region2);
  } else if (pane == S.paneId2) {
    S.paneId2 = 0;
    if (row >= 0) S.region2 = row;
    S.region = SnapshotPair_Fit(S.region2, S.region);
  } else {
    return;
  }
  Rebuild();
  UpdateAutoCorrect();
}

void OnButton(const PairPage& page, intptr_t path) {
  if (EffectRegs_IsPath(path, page.region1)) {
    S.paneId = OpenRegionPopup(Snapshot_PaneKind(), 1);
  } else if (EffectRegs_IsPath(path, page.region2)) {
    S.paneId2 = OpenRegionPopup(Snapshot_PaneKind(), 1);
  } else if (EffectRegs_IsPath(path, page.without_name)) {
    S.withoutName = !S.withoutName;
    Post(page.without_name_lamp, S.withoutName);
  } else if (EffectRegs_IsPath(path, page.operation)) {
    // first and first2 count from 0, the command from 1, and the last register is inclusive. With
    // first 4, count 3 and first2 9 it sends registers 5 to 7 to the range starting at 10.
    Snapshot_SendRange(page.operation_word, SnapshotRegionTable[S.region].mask, S.first + 1, S.first + S.count,
                       SnapshotRegionTable[S.region2].mask, S.first2 + 1, S.withoutName);
  } else if (EffectRegs_IsPath(path, page.auto_correct)) {
    S.mp2AutoCorrect = !S.mp2AutoCorrect;
    // The lamp is not posted here, unlike that of W/o Name, which is purely local: it follows in
    // OnValue when the item's value arrives.
    Net_SendCommandF("put Snapshot@Snapshot@MP2 Auto Correct#%s", BoolString(S.mp2AutoCorrect));
  }
}

int32_t PairProc(const PairPage& page, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_ITEM: OnValue(page, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
      EffectRegs_PairRangeMessage(Range(), code, a, b);
      UpdateAutoCorrect();
      break;
    case LMSG_BTNSEL: OnButton(page, a); break;
    case LMSG_LISTFLASH: EffectRegs_PairRangeMessage(Range(), code, a, b); break;
    case LMSG_PANEQUIT: OnPaneQuit(a, b); break;
    default: break;
  }
  return 0;
}

int32_t PairInit(const PairPage& page, int32_t on) {
  if (!on) {
    if (g_auto_correct_subscribed) Net_SendCommand("remove Snapshot@Snapshot@MP2 Auto Correct");
    g_auto_correct_subscribed = false;
    return 1;
  }
  g_auto_correct_subscribed = IsMp2Available() != 0;
  if (g_auto_correct_subscribed) {
    // Comes before Rebuild and UpdateAutoCorrect, which label keys 1 and 2 and set the inhibit of
    // key 52 in this set.
    BT_Create(page.mp2_buttons, 0);
    Net_SendCommand("add Snapshot@Snapshot@MP2 Auto Correct");
  }
  // The regions may come from another page or an earlier visit, so they are fitted again before
  // Rebuild relies on them.
  S.region2 = SnapshotPair_Fit(S.region, S.region2);
  Rebuild();
  Post(page.without_name_lamp, S.withoutName);
  EffectRegs_PairEnterRange(Range());
  Blit_SurfaceUpd(kArrowX, kArrowY, Graphics_Image(page.arrow));
  UpdateAutoCorrect();
  return 0;
}

}  // namespace

// The last two message arguments are dropped, since PairProc handles no message that uses them.
int32_t SnapshotCopyPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PairProc(kCopy, code, a, b);
}
int32_t SnapshotCopyPage_Init(int32_t on) { return PairInit(kCopy, on); }
int32_t SnapshotMovePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PairProc(kMove, code, a, b);
}
int32_t SnapshotMovePage_Init(int32_t on) { return PairInit(kMove, on); }
int32_t SnapshotSwapPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return PairProc(kSwap, code, a, b);
}
int32_t SnapshotSwapPage_Init(int32_t on) { return PairInit(kSwap, on); }
