// The Wipe, DME and Key Snapshot pages with two register lists: the lists, buttons and knobs of
// Copy, Move and Swap, then their page code, written once for the three families: a range of
// the left region's registers sent onto the right region's registers, each region chosen in its
// own single-choice pane.
#include <cstdio>

#include "components/button_procs.h"
#include "components/region.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/registers/snapshot_family.h"
#include "pages/registers/snapshot_family_pages.h"
#include "pages/registers/snapshot_pages.h"

// ---- Descriptor tables -------------------------------------------------------------------------------

#define FAMILY_PAIR_LIST(id, x) \
  {id, 3, 11, x, 130, {"No", "Name", "L/E"}, {35, 120, 75}, {1, 1, LIST_SEPARATOR_NONE}, 0, 0, 1, 130, 394, 1}
// The extern declarations in the included header give these const tables external linkage; without
// them they would be private to this file. The two lists differ in id and x alone: the columns
// take 35 + 120 + 75 = 230, so the left list's columns run from 100 to 330 and the right list's
// start at 420.
const ListRecord SnapshotFamilyPairLists[] = {FAMILY_PAIR_LIST(1, 100), FAMILY_PAIR_LIST(2, 420), {0}};
#undef FAMILY_PAIR_LIST

#define PAIR_KEY(id, label, type, x0, y0, x1, y1, procs, item) \
  {id, label, nullptr, type, x0, y0, x1, y1, procs, {item}, KNOB_NONE, 0}
// op is a bare word here, pasted into the table's name and quoted for the label and items. Up to
// the "#*" the items must stay spelled as PAIR_PAGE spells them, or OnButton finds no branch for
// the key.
#define PAIR_BUTTONS(Family, word, op)                                                                       \
  const ButtonRecord Family##op##Buttons[] = {                                                               \
      PAIR_KEY(1, "", BT_LOCAL_TAB, 100, 85, 200, 130, BT_REGION_KEY_PROCS, "LOCAL@" word "@" #op "@Region 1#*"),       \
      PAIR_KEY(2, "", BT_LOCAL_TAB, 420, 85, 520, 130, BT_REGION_KEY_PROCS, "LOCAL@" word "@" #op "@Region 2#*"),       \
      PAIR_KEY(49, #op, BT_MOMENTARY, 112, 448, 196, 513, BT_GENERIC, "LOCAL@" word "@" #op "@" #op "#*"),          \
      PAIR_KEY(50, "W/o Name", BT_TOGGLE, 210, 448, 294, 513, BT_GENERIC, "LOCAL@" word "@" #op "@W/o Name#*"),    \
      {0}};
#define FAMILY_PAIR_BUTTONS(Family, word) \
  PAIR_BUTTONS(Family, word, Copy) PAIR_BUTTONS(Family, word, Move) PAIR_BUTTONS(Family, word, Swap)
FAMILY_PAIR_BUTTONS(WipeSnapshot, "Wipe Snapshot")
FAMILY_PAIR_BUTTONS(DmeSnapshot, "DME Snapshot")
FAMILY_PAIR_BUTTONS(KeySnapshot, "Key Snapshot")
#undef FAMILY_PAIR_BUTTONS
#undef PAIR_BUTTONS
#undef PAIR_KEY

#define PAIR_KNOBS(left, right, registers)                                                                \
  {1, left, 16, 1, registers, "Panel@Common@Knob0", 1}, {2, right, 16, 1, registers, "Panel@Common@Knob1", 1}, \
      {3, "Num", 16, 1, registers, "Panel@Common@Knob2", 1}, {0}
const KnobRecord WipeSnapshotCopyKnobs[] = {PAIR_KNOBS("From Reg", "To Reg", 10)};
const KnobRecord WipeSnapshotSwapKnobs[] = {PAIR_KNOBS("Left Reg", "Right Reg", 10)};
// The Key tables stop at register 4 where the Wipe ones go to 10.
const KnobRecord KeySnapshotCopyKnobs[] = {PAIR_KNOBS("From Reg", "To Reg", 4)};
const KnobRecord KeySnapshotSwapKnobs[] = {PAIR_KNOBS("Left Reg", "Right Reg", 4)};
#undef PAIR_KNOBS

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kArrowX = 385, kArrowY = 250;

// One constant row per page. What changes at run time sits in the family's state, which its Copy,
// Move and Swap rows therefore share. The items carry no "#value", so the same string serves to
// compare a pressed key's path and to build a post.
struct PairPage {
  const SnapshotFamily& family;
  const char* region1;       // the left region key's item
  const char* region2;       // the right one's
  const char* operation;     // key 49's item
  const char* without_name;  // key 50's item
  const char* operation_word;
  int32_t arrow;  // the image between the lists
};
// Here op is a string literal, unlike in PAIR_BUTTONS, and is joined to its neighbours: "Wipe
// Snapshot" and "Copy" give "LOCAL@Wipe Snapshot@Copy@Copy" for key 49.
#define PAIR_PAGE(family, word, op, arrow)                                                                \
  {family, "LOCAL@" word "@" op "@Region 1", "LOCAL@" word "@" op "@Region 2", "LOCAL@" word "@" op "@" op, \
   "LOCAL@" word "@" op "@W/o Name", op, arrow}
const PairPage kWipeCopy = PAIR_PAGE(WipeSnapshotFamily, "Wipe Snapshot", "Copy", IMG_migiya);
const PairPage kWipeMove = PAIR_PAGE(WipeSnapshotFamily, "Wipe Snapshot", "Move", IMG_migiya);
const PairPage kWipeSwap = PAIR_PAGE(WipeSnapshotFamily, "Wipe Snapshot", "Swap", IMG_ryouya);
const PairPage kDmeCopy = PAIR_PAGE(DmeSnapshotFamily, "DME Snapshot", "Copy", IMG_migiya);
const PairPage kDmeMove = PAIR_PAGE(DmeSnapshotFamily, "DME Snapshot", "Move", IMG_migiya);
const PairPage kDmeSwap = PAIR_PAGE(DmeSnapshotFamily, "DME Snapshot", "Swap", IMG_ryouya);
const PairPage kKeyCopy = PAIR_PAGE(KeySnapshotFamily, "Key Snapshot", "Copy", IMG_migiya);
const PairPage kKeyMove = PAIR_PAGE(KeySnapshotFamily, "Key Snapshot", "Move", IMG_migiya);
const PairPage kKeySwap = PAIR_PAGE(KeySnapshotFamily, "Key Snapshot", "Swap", IMG_ryouya);
#undef PAIR_PAGE

// The W/o Name key shows the family's flag: "LOCAL@<word>@<page>@W/o Name#<flag>".
void ShowWithoutName(const PairPage& page) {
  // The longest fixed part, "LOCAL@Wipe Snapshot@Copy@W/o Name#", has 34 characters, which leaves
  // 45 for the flag's text.
  char item[80];
  std::snprintf(item, sizeof item, "%s#%s", page.without_name, BoolString(page.family.state->withoutName));
  Local_Post(item);
}

// Takes the answer of a region pane opened by OnButton. The pane is matched by the handle stored
// there, which tells the left region from the right one; a pane that is neither is ignored.
void OnPaneQuit(const SnapshotFamily& f, intptr_t pane, intptr_t code) {
  SnapshotFamilyState& s = *f.state;
  // Zero marks "no pane open" in the state, so a zero handle would otherwise match an idle side
  // and change its region.
  if (pane == 0) return;
  int32_t* region = nullptr;
  if (pane == s.pane) {
    // Forgetting the handle keeps a second quit message of the same pane from being taken again.
    s.pane = 0;
    region = &s.region;
  } else if (pane == s.pane2) {
    s.pane2 = 0;
    region = &s.region2;
  } else {
    return;
  }
  // A result that is no region of the table leaves the region as it was.
  const int32_t row = SnapshotFamily_RowOfCode(f, static_cast<uint32_t>(code));
  if (row >= 0) *region = row;
  // Runs for a refused result too, so the page is set up again after either pane closes.
  SnapshotFamily_SetUpPair(f);
}

void OnButton(const PairPage& page, intptr_t path) {
  const SnapshotFamily& f = page.family;
  SnapshotFamilyState& s = *f.state;
  if (EffectRegs_IsPath(path, page.region1)) {
    // Opening a pane just records its handle; the region itself changes later, in OnPaneQuit.
    s.pane = OpenRegionPopup(f.pane_kind(), 1);
  } else if (EffectRegs_IsPath(path, page.region2)) {
    s.pane2 = OpenRegionPopup(f.pane_kind(), 1);
  } else if (EffectRegs_IsPath(path, page.without_name)) {
    // The flag belongs to the family, so a choice made on Copy still holds on Move and Swap;
    // PairInit posts it again on entry because each page has its own item.
    s.withoutName = !s.withoutName;
    ShowWithoutName(page);
  } else if (EffectRegs_IsPath(path, page.operation)) {
    SnapshotFamily_SendRange(f, page.operation_word);
  }
}

// What a and b mean depends on the message: two text pointers for MSG_ITEM, the key's path in a
// for a button, the pane's handle and result for LMSG_PANEQUIT. The result is 0 whether or not the
// message was used.
int32_t PairProc(const PairPage& page, uint32_t code, intptr_t a, intptr_t b) {
  const SnapshotFamily& f = page.family;
  switch (code) {
    case MSG_ITEM:
      SnapshotFamily_TakePairValue(f, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH: EffectRegs_PairRangeMessage(SnapshotFamily_PairRange(f), code, a, b); break;
    case LMSG_BTNSEL: OnButton(page, a); break;
    case LMSG_PANEQUIT: OnPaneQuit(f, a, b); break;
    default: break;
  }
  return 0;
}

// Leaving the page returns 1 and touches nothing, so regions, range and flag are kept in the
// family's state for the next entry.
int32_t PairInit(const PairPage& page, int32_t on) {
  if (!on) return 1;
  SnapshotFamily_SetUpPair(page.family);
  ShowWithoutName(page);
  EffectRegs_PairEnterRange(SnapshotFamily_PairRange(page.family));
  // The image is drawn on entry alone; PairProc has no branch that draws it again.
  Blit_SurfaceUpd(kArrowX, kArrowY, Graphics_Image(page.arrow));
  return 0;
}

}  // namespace

// Stays in this file because the rows and both functions are local to it. The macro pastes the row
// names, so kWipeCopy must keep its name: WipeSnapshotCopyPage_Proc becomes a call of
// PairProc(kWipeCopy, code, a, b).
SNAPSHOT_FAMILIES_PAGE_CODES(PairProc, PairInit, Copy, Move, Swap)
