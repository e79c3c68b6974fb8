// The DME wipe-pattern selector: the pattern groups and knob tables, the selector descriptors of the
// DME wipe pages, group tabs, the pattern grid with its grey-out, touches, the item's echo and the
// knob tables it brings.
#include "components/dme_pattern.h"

#include <array>
#include <cstddef>
#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/frame.h"
#include "components/knobs.h"
#include "components/reglist.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "kit/text.h"
#if SW_ME_COUNT == 4
#include "build4/key_flags.h"
#endif

// ---- Knob tables of the patterns with modifiers -------------------------------------------------

namespace {
constexpr uint32_t kTwoDecimals = 2;
}  // namespace

const KnobRecord DmePatternKnobsA[] = {
    {5, "Delay", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    {0},
};
const KnobRecord DmePatternKnobsB[] = {
    {1, "Rot X", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob0", 0},
    {2, "Rot Y", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob1", 0},
    {3, "Rot Z", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob2", 0},
    {5, "Delay", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    {0},
};
const KnobRecord DmePatternKnobsC[] = {
    {1, "Side V\nSize X", kTwoDecimals, 0.01, 8, "LOCAL@Panel@Common@Knob0", 0},
    {2, "Side V\nSize Y", kTwoDecimals, 0.01, 8, "LOCAL@Panel@Common@Knob1", 0},
    {3, "Height", kTwoDecimals, 0.01, 100, "LOCAL@Panel@Common@Knob2", 0},
    {4, "Center X", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob3", 0},
    {5, "Center Y", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    {0},
};
// Ids 1 to 5 and 0x11 to 0x15 use the same five paths, Knob0 to Knob4, so a Side V row and the
// Side H row 0x10 above it stand for the same item. Only pattern 3601 carries this table.
const KnobRecord DmePatternKnobsD[] = {
    {1, "Side V\nSize X", kTwoDecimals, 0.01, 8, "LOCAL@Panel@Common@Knob0", 0},
    {2, "Side V\nSize Y", kTwoDecimals, 0.01, 8, "LOCAL@Panel@Common@Knob1", 0},
    {3, "Height", kTwoDecimals, 0.01, 100, "LOCAL@Panel@Common@Knob2", 0},
    {4, "Side V\nCenter X", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob3", 0},
    {5, "Side V\nCenter Y", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    {0x11, "Side H\nSize X", kTwoDecimals, 0.01, 8, "LOCAL@Panel@Common@Knob0", 0},
    {0x12, "Side H\nSize Y", kTwoDecimals, 0.01, 8, "LOCAL@Panel@Common@Knob1", 0},
    {0x13, "Height", kTwoDecimals, 0.01, 100, "LOCAL@Panel@Common@Knob2", 0},
    {0x14, "Side H\nCenter X", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob3", 0},
    {0x15, "Side H\nCenter Y", kTwoDecimals, -100, 100, "LOCAL@Panel@Common@Knob4", 0},
    {0},
};

// ---- The pattern groups ------------------------------------------------------------------------

namespace {

// A run of consecutive pattern numbers first..last with the same knob table; first 0 stands for
// `last` empty cells.
struct Span {
  // With first 0, last is a count and not a pattern number: Gap(3) is {0, 3, nullptr} and yields
  // three empty cells. A real run includes both its ends.
  int32_t first, last;
  const KnobRecord* knobs;
};
constexpr Span Run(int32_t first, int32_t last, const KnobRecord* knobs = nullptr) { return {first, last, knobs}; }
constexpr Span One(int32_t n, const KnobRecord* knobs = nullptr) { return {n, n, knobs}; }
constexpr Span Gap(int32_t cells) { return {0, cells, nullptr}; }

template <size_t S>
constexpr size_t CountCells(const Span (&spans)[S]) {
  // Worked for kSplitDoor: 1011 to 1013 give 3, the gap gives 2 and 1041 to 1048 give 8, together
  // 13. The end mark is not counted here; MakeCells adds its place.
  size_t n = 0;
  for (const Span& s : spans) n += s.first == 0 ? s.last : s.last - s.first + 1;
  return n;
}
// The cells of a group, ended by -1.
template <size_t N, size_t S>
constexpr std::array<DmePatternEntry, N + 1> MakeCells(const Span (&spans)[S]) {
  // N has to be the CountCells of the same spans, which DME_CELLS sees to. A smaller N would write
  // past the array, which a constant expression does not allow; a larger one would leave cells of
  // number 0 behind the end mark.
  std::array<DmePatternEntry, N + 1> cells{};
  size_t i = 0;
  for (const Span& s : spans) {
    if (s.first == 0) {
      for (int32_t k = 0; k < s.last; ++k) cells[i++] = {0, nullptr};
    } else {
      for (int32_t n = s.first; n <= s.last; ++n) cells[i++] = {n, s.knobs};
    }
  }
  cells[i] = {-1, nullptr};
  return cells;
}
#define DME_CELLS(name, ...)                      \
  constexpr Span name##Spans[] = {__VA_ARGS__};   \
  constexpr auto name = MakeCells<CountCells(name##Spans)>(name##Spans)

DME_CELLS(kSlideSqueeze, Run(1001, 1008), Run(1021, 1031));
// The grid is five cells wide, so a gap can push the next run to a new row: here three patterns
// and Gap(2) fill the first row, and 1041 opens the second.
DME_CELLS(kSplitDoor, Run(1011, 1013), Gap(2), Run(1041, 1048));
DME_CELLS(kMirrorSphere, Run(1355, 1358), Gap(1), One(1365));
DME_CELLS(kCharacterTrail, One(1371), One(1372));
DME_CELLS(kWaveRipple, One(1378), One(1379), Gap(3), One(1381));
DME_CELLS(kPageTurn, Run(1301, 1313), Run(1315, 1318), Run(1341, 1345), Gap(3), Run(1321, 1333),
          Run(1335, 1338), Run(1346, 1350));
DME_CELLS(kFrameIo, Run(1201, 1208), Run(1221, 1224));
DME_CELLS(kTrans2D3D, Run(1051, 1058), Run(1061, 1064), One(1068), Gap(2), One(1071), One(1072),
          One(1074), One(1076), One(1077), One(1088), Run(1091, 1094));
DME_CELLS(kSparkleSplit, One(1391), One(1393), One(1394), One(1396), One(1398), One(1399), Gap(4),
          Run(1384, 1389));
DME_CELLS(kUser1xx, Run(1901, 1999));
DME_CELLS(kResizerSlide, Run(7001, 7008), Run(7021, 7031));
DME_CELLS(kResizerFrameIo, Run(7201, 7208), Run(7221, 7224));
DME_CELLS(kSplitDoorShort, Run(1011, 1013), Gap(2), Run(1041, 1044));
// The gap keeps the place that 1396 has in kSparkleSplit, so 1398 and 1399 stay in the same cells
// in both groups.
DME_CELLS(kSparkle, One(1391), One(1393), One(1394), Gap(1), One(1398), One(1399));
DME_CELLS(kPageTurn2ch, Run(2701, 2713), Run(2715, 2718), Run(2741, 2745), Gap(3), Run(2721, 2733),
          Run(2735, 2738), Run(2746, 2750));
DME_CELLS(kFlipTumble, Run(1101, 1104), One(1109), One(1110), One(1121), One(1122), One(1124),
          Run(1131, 1133), One(1135));
DME_CELLS(kFrameIoPinP, Run(1201, 1208), Run(1221, 1224), Gap(3), One(1251));
DME_CELLS(kMosaicDefocus, One(1701), Gap(4), One(1702));
DME_CELLS(kFlipTumbleShort, One(1101), One(1102));
DME_CELLS(kSlideSqueeze2ch, Run(2601, 2608), Run(2621, 2628));
DME_CELLS(kPinP2ch, One(2651), One(2652));
DME_CELLS(kFrameIo2ch, Run(2851, 2854, DmePatternKnobsA), Gap(1), Run(2861, 2864, DmePatternKnobsB));
DME_CELLS(kTrans3D2ch, Run(2631, 2634), One(2642), One(2644));
DME_CELLS(kBrick2ch, Run(2801, 2804, DmePatternKnobsC), Run(2811, 2814, DmePatternKnobsC));
DME_CELLS(kUser2xx, Run(2901, 2999));
DME_CELLS(kBrick3ch, One(3601, DmePatternKnobsD));
DME_CELLS(kUser3xx, Run(3901, 3999));
#undef DME_CELLS

}  // namespace

// Codes are looked up by value, so the rows need no order, but a code must occur only once, since
// DmePattern_FindGroup returns the first match, and the -1 row must stay last. Several codes may
// share cells: 18, 66 and 32786 all show kSplitDoor.
const DmePatternGroup DmePatternGroups[] = {
    {17, "Slide /\nSqueeze", kSlideSqueeze.data()},
    {18, "Split /\nDoor", kSplitDoor.data()},
    {20, "Mirror /\nSphere", kMirrorSphere.data()},
    {21, "Character\nTrail", kCharacterTrail.data()},
    {22, "Wave /\nRipple", kWaveRipple.data()},
    {33, "Page Turn /\nRoll", kPageTurn.data()},
    {34, "Frame I/O", kFrameIo.data()},
    {35, "2D Trans /\n3D Trans", kTrans2D3D.data()},
    {36, "Sparkle /\nSplit Slide", kSparkleSplit.data()},
    {38, "User\nProgram", kUser1xx.data()},
    {49, "Resizer\nSlide /\nSqueeze", kResizerSlide.data()},
    {50, "Resizer\nFrame I/O", kResizerFrameIo.data()},
    {66, "Split /\nDoor", kSplitDoor.data()},
    {82, "Split /\nDoor", kSplitDoorShort.data()},
    {84, "Sparkle", kSparkle.data()},
    {289, "Page Turn /\nRoll", kPageTurn2ch.data()},
    {32785, "Slide /\nSqueeze", kSlideSqueeze.data()},
    {32786, "Split /\nDoor", kSplitDoor.data()},
    {32787, "Flip\nTumble", kFlipTumble.data()},
    {32788, "Mirror /\nSphere", kMirrorSphere.data()},
    {32789, "Character\nTrail", kCharacterTrail.data()},
    {32790, "Wave /\nRipple", kWaveRipple.data()},
    {32801, "Page Turn /\nRoll", kPageTurn.data()},
    {32802, "Frame I/O /\nP in P", kFrameIoPinP.data()},
    {32803, "2D Trans /\n3D Trans", kTrans2D3D.data()},
    {32804, "Sparkle /\nSplit Slide", kSparkleSplit.data()},
    {32852, "Sparkle", kSparkle.data()},
    {32805, "Mosaic /\nDefocus", kMosaicDefocus.data()},
    {32806, "User\nProgram", kUser1xx.data()},
    {32835, "Flip\nTumble", kFlipTumbleShort.data()},
    {33041, "Slide /\nSqueeze", kSlideSqueeze2ch.data()},
    {33042, "P in P", kPinP2ch.data()},
    {33057, "Page Turn /\nRoll", kPageTurn2ch.data()},
    {33058, "Frame I/O", kFrameIo2ch.data()},
    {33059, "3D Trans", kTrans3D2ch.data()},
    {33060, "Brick", kBrick2ch.data()},
    {33062, "User\nProgram", kUser2xx.data()},
    {33297, "Brick", kBrick3ch.data()},
    {33318, "User\nProgram", kUser3xx.data()},
    {-1, nullptr, nullptr},
};

const DmePatternGroup* DmePattern_FindGroup(int32_t code) {
  for (const DmePatternGroup* g = DmePatternGroups; g->code != -1; ++g)
    if (g->code == code) return g;
  return nullptr;
}

// Gaps count as cells, because their number 0 passes the test; only the -1 at the end stops the
// loop. kWaveRipple gives 2 + 3 + 1 = 6. A null group or list gives 0.
int32_t DmePattern_GroupCount(const DmePatternGroup* group) {
  if (!group || !group->entries) return 0;
  int32_t n = 0;
  while (group->entries[n].number >= 0) ++n;
  return n;
}

// ---- The descriptors of the DME wipe pages ------------------------------------------------------

namespace {
constexpr const char* kKeyItem = "~4@Pattern Select@Pattern";
constexpr const char* kBankItem = "~2@Pattern Select@Pattern";
}  // namespace

// Slots by index: 0..5 the first tab row, 6..11 the second, 12..17 the third.
const DmePatternRecord DmePatternRecords[DME_PATTERN_RECORDS] = {
    {kKeyItem, {17, 18, 0, 20, 21, 22, 33, 34, 35, 36, 0, 38, 49, 50}},
    {kKeyItem, {17, 66, 0, 20, 21, 22, 33, 34, 35, 84, 0, 38, 49, 50}},
    {kKeyItem, {17, 82, 0, 20, 21, 22, 33, 34, 0, 84, 0, 0, 49, 50}},
    {kKeyItem, {0, 0, 0, 0, 0, 0, 289}},
    {kBankItem, {32785, 32786, 32787, 32788, 32789, 32790, 32801, 32802, 32803, 32804, 32805, 32806, 49, 50}},
    {kBankItem, {32785, 66, 32787, 32788, 32789, 32790, 32801, 32802, 32803, 32852, 32805, 32806, 49, 50}},
    {kBankItem, {32785, 82, 32835, 32788, 32789, 32790, 32801, 32802, 0, 32852, 32805, 0, 49, 50}},
    {kBankItem, {33041, 33042, 0, 0, 0, 0, 33057, 33058, 33059, 33060, 0, 33062}},
    {kBankItem, {33041, 33042, 0, 0, 0, 0, 33057, 33058, 33059, 33060, 0, 33062}},
    {kBankItem, {33297, 0, 0, 0, 0, 0, 0, 0, 0, 0, 0, 33318}},
};

// ---- The selector -------------------------------------------------------------------------------

int32_t DmePattern_Group = 0;
int32_t DmePattern_Scroll = 0;
// The pattern the server last reported, -1 until it has. A press does not set it; OnValue does,
// from the echo.
int32_t DmePattern_Current = -1;
// The pattern whose knobs were taken away because the grid turned grey, 0 for none. DrawCell sets
// it, and OnValue clears it with the next value it handles.
int32_t DmePattern_HeldPattern = 0;
int32_t DmePattern_Ready = 0;

namespace {

constexpr int32_t kPathSize = 1024;
constexpr int32_t kColumns = 5;
constexpr int32_t kMaxCells = 20;
constexpr int32_t kFlashMs = 150;
// The slots of the user-program groups, whose cells follow the register store.
constexpr int32_t kUserProgramSlot = 11, kUserProgramSlot2 = 17;
constexpr int32_t kBigSystem = build::FourMe ? 2048 : 1024;
constexpr size_t kNameSize = 16;           // a register name is cut to 15 characters

constexpr RgbColor kBlack = 0x000000, kWhite = 0xFFFFFF, kDim = 0x787878;
constexpr RgbColor kCurrent = 0xC07216, kCurrentKnobs = 0x168F8B;

struct Slot {
  int32_t code;  // -1 when empty
  const char* label;
  const DmePatternEntry* entries;
  int32_t count;
};

struct Selector {
  char path[kPathSize];
  int32_t subscribed;
  // DmePattern_Create derives these together from the layout: 3 rows, 15 cells and 18 tabs, or 4
  // rows, 20 cells and 12 tabs. They must stay in step, or touches and drawing would disagree with
  // the scroll range.
  int32_t rows, cells, slot_count, tab_y;
  Slot slots[DME_PATTERN_SLOTS];
  // Milliseconds left of the press flash, by place on the screen and not by pattern, with room for
  // the larger grid of 4 x 5.
  int32_t flash[kMaxCells];
  int32_t tab_redraw, grid_redraw;
};
Selector g_sel;

// The record number 1..10 of a descriptor: by address, else by contents; 0 for another one.
int32_t RecordNumber(const DmePatternRecord* record) {
  // The address is tried first because the eighth and ninth descriptors have equal contents: the
  // ninth itself gives 9, whereas an equal copy of it gives 8.
  for (int32_t i = 0; i < DME_PATTERN_RECORDS; ++i)
    if (record == &DmePatternRecords[i]) return i + 1;
  for (int32_t i = 0; i < DME_PATTERN_RECORDS; ++i) {
    const DmePatternRecord& r = DmePatternRecords[i];
    if (record->path && std::strcmp(record->path, r.path) == 0 &&
        std::memcmp(record->groups, r.groups, sizeof r.groups) == 0)
      return i + 1;
  }
  return 0;
}

bool TitleIs(int32_t n, const char* text) {
  const char* part = Page_TitlePart(n);
  return part && std::strcmp(part, text) == 0;
}

// swmenu4: the key of the page (first title part the bank, fourth character of the second the key)
// has its processed-key pages.
bool KeyHasProcessedPages() {
#if SW_ME_COUNT == 4
  static const char* const kBanks[MeKeyFlagBanks] = {"M/E-1", "M/E-2", "PGM/PST"};
  const char* key = Page_TitlePart(1);
  if (!key || std::strlen(key) < 4) return false;
  // The fourth character picks the key: "Key2" gives '2' - '1' = 1. The length test above keeps
  // the access inside the title, and characters other than a key's digit fail the range test.
  const int32_t k = key[3] - '1';
  if (k < 0 || k >= MeKeyFlagKeys) return false;
  for (int32_t b = 0; b < MeKeyFlagBanks; ++b)
    if (TitleIs(0, kBanks[b])) return MeKeyFlagTable[b][k] != 0;
#endif
  return false;
}

// True gives three grid rows above three tab rows, false four grid rows above two. Slots 12 and
// 13, where most descriptors keep groups 49 and 50, can be reached only in the first case.
bool ThreeRowLayout(int32_t record) {
  const int32_t type = SwrModelType;
  if ((type == 64 || type == 128 || type == 512 || type == kBigSystem) && (record == 1 || record == 5))
    return build::FourMe ? KeyHasProcessedPages() : true;
  if (type == 256 && (record == 6 || record == 7)) return true;
  if (type == 256 && (record == 2 || record == 3))
    return TitleIs(1, "Key1") || TitleIs(1, "DSK1") || TitleIs(1, "Key2") || TitleIs(1, "DSK2");
  return false;
}

const Slot& Selected() { return g_sel.slots[DmePattern_Group]; }

void SetScrollRange() {
  // The bar counts rows, not cells: a group of 47 cells gives 47 / 5 + 1 = 10 rows, and the first
  // visible row is the scroll position divided by five.
  ScrollBar_SetRange(0, DmePattern_Scroll / kColumns, g_sel.rows, Selected().count / kColumns + 1);
}

void LimitScroll(int32_t slot) {
  const int32_t last_row = g_sel.slots[slot].count / kColumns - (g_sel.rows - 1);
  if (DmePattern_Scroll / kColumns > last_row) DmePattern_Scroll = last_row * kColumns;
  // Has to follow the upper limit: a group shorter than the grid gives a negative last row, for
  // example 6 / 5 - 3 = -2 with four rows, so the scroll has just become -10 and is raised to 0
  // here.
  if (DmePattern_Scroll < 0) DmePattern_Scroll = 0;
}

// Brings the current pattern into view, after an echo in whichever group holds it, after a tab
// touch in the chosen group only. If it is on the screen already, only the scroll bar is set;
// otherwise tabs and grid are redrawn, even when the pattern was not found.
void Locate(bool any_group) {
  const Slot& sel = Selected();
  for (int32_t i = 0; i < g_sel.cells; ++i) {
    const int32_t k = DmePattern_Scroll + i;
    if (k >= sel.count) break;
    if (sel.entries[k].number == DmePattern_Current) {
      SetScrollRange();
      return;
    }
  }
  for (int32_t s = 0; s < g_sel.slot_count; ++s) {
    if (!any_group && s != DmePattern_Group) continue;
    const Slot& slot = g_sel.slots[s];
    for (int32_t k = 0; k < slot.count; ++k) {
      if (slot.entries[k].number != DmePattern_Current) continue;
      DmePattern_Group = s;
      // Worked for 1346 in kPageTurn with four rows: it is entry 42, so its row begins at 40.
      // LimitScroll brings that back to 30, because the last view begins at row 47 / 5 - 3 = 6,
      // and the pattern appears at place 12 of the grid.
      DmePattern_Scroll = (k / kColumns) * kColumns;
      LimitScroll(s);
      break;
    }
  }
  g_sel.tab_redraw = 1;
  g_sel.grid_redraw = 1;
  SetScrollRange();
}

void SelectGroup(int32_t slot) {
  if (slot != DmePattern_Group) DmePattern_Scroll = 0;
  DmePattern_Group = slot;
  Locate(false);
  g_sel.tab_redraw = 1;
  g_sel.grid_redraw = 1;
}

// Without a reference channel the first DME's registers are shown.
int32_t DmeIndex() {
  const int32_t unit = Dme_RefUnit();
  return unit < 0 ? 0 : unit;
}

// A user-program number's register: its exist word and name; false for any other number.
bool UserProgram(int32_t n, uint32_t* exist, const char** name) {
  const int32_t dme = DmeIndex();
  // The numbers of a range end in 01 to 99 while the register index starts at 0: 1901 asks for
  // register 0 and 1999 for register 98.
  if (n >= 1901 && n <= 1999) {
    *exist = RegList_Effect1xxExist(dme, n - 1901);
    *name = RegList_Effect1xxName(dme, n - 1901);
  } else if (n >= 2901 && n <= 2999) {
    *exist = RegList_Effect2xxExist(dme, n - 2901);
    *name = RegList_Effect2xxName(dme, n - 2901);
  } else if (n >= 3901 && n <= 3999) {
    *exist = RegList_Effect3xxExist(dme, n - 3901);
    *name = RegList_Effect3xxName(dme, n - 3901);
  } else {
    return false;
  }
  return true;
}

// Worked out anew at each redraw of the grid, so a change in one of these conditions shows only
// once something requests that redraw.
bool GridGreyed() {
  const int32_t category = PageId_Category(0);
  if (PageId_ChecksMp2Side(0) == 1) {
    const int32_t mode = Me_CurrentMp2Mode();
    if ((category == 1 && mode == 1) || (category == 2 && mode == 0) || (category == 2 && !DmeWipeSubEnable))
      return true;
  }
  const bool ch2 = TitleIs(2, "2ch"), ch3 = TitleIs(2, "3ch");
  const int32_t type = SwrModelType, split = MeSplitMode;
  if (type == kBigSystem && (ch2 || ch3) &&
      ((split == 3 && (TitleIs(0, "M/E-1") || TitleIs(0, "M/E-2"))) || split == 4))
    return true;
  if (ch2 && type == 512 && Swr_HasFunction31() == 1 && CcrConfigFlag2 && TitleIs(0, "M/E-4")) return true;
  if (ch3 && (ThreeDMode || (type == 512 && Swr_HasFunction31() == 1) ||
              (type == kBigSystem && Swr_HasFunction31() == 1 && DmeModelType == 8)))
    return true;
  return false;
}

void DrawName(int32_t x, int32_t y, int32_t s, const char* name) {
  constexpr int32_t kFont = 5;
  if (std::strlen(name) > 4) {
    char head[5];
    SafeStrCopy(head, name, sizeof head);
    Draw_TextCentered(x + 4 + s, y + 8 + s, x + 65 + s, y + 30 + s, head, kFont, kWhite);
    Draw_TextCentered(x + 4 + s, y + 24 + s, x + 65 + s, y + 45 + s, name + 4, kFont, kWhite);
  } else {
    Draw_TextCentered(x + 4 + s, y + 4 + s, x + 65 + s, y + 47 + s, name, kFont, kWhite);
  }
}

// Draws place i of the screen grid, not entry i of the group; the entry is the scroll position
// plus i. Place 7 lies in column 2 of row 1, at x = 139 + 180 = 319 and y = 85 + 80 = 165.
void DrawCell(int32_t i, bool greyed) {
  const int32_t x = 139 + 90 * (i % kColumns), y = 85 + 80 * (i / kColumns);
  const int32_t s = g_sel.flash[i] > 0 ? 2 : 0;
  const Slot& sel = Selected();
  const int32_t k = DmePattern_Scroll + i;
  const int32_t n = k < sel.count ? sel.entries[k].number : 0;
  // Gaps and places behind the last entry are painted black, which wipes what another group or
  // scroll position left there.
  if (n <= 0) {
    Fill_Rect(x, y, x + 69, y + 69, kBlack);
  } else {
    RgbColor background = kBlack;
    if (n == DmePattern_Current) {
      const bool knobs = sel.entries[k].knobs != nullptr;
      background = knobs && !greyed ? kCurrentKnobs : kCurrent;
      // Reached only while the current pattern's own cell is drawn, so nothing is held as long as
      // that cell is scrolled out of view. The test for 0 keeps later grey redraws from clearing
      // the column again.
      if (knobs && greyed && DmePattern_HeldPattern == 0) {
        // The knobs of a pattern that cannot run now leave the column until the grid is free.
        Page_SetSavedButton(-1);
        NB_ClearTable();
        DmePattern_HeldPattern = n;
      } else if (knobs && !greyed && DmePattern_HeldPattern == n) {
        // The grid is free again. The same pattern is sent once more so that its echo reaches
        // OnValue, which rebuilds the knobs and ends the hold; until then each redraw of this cell
        // repeats the command.
        Net_SendCommandF("put %s#%d", g_sel.path, n);
      }
    }
    Fill_Rect(x, y, x + 69, y + 69, background);
    bool bright = true;
    SDL_Surface* picture = nullptr;
    // Patterns from 7001 on borrow the picture 6000 lower: 7021 shows that of 1021. Numbers
    // outside both ranges keep a null picture and get the drawn frame instead.
    if (n < 4000) picture = Graphics_Pattern(n);
    else if (n >= 7001 && n <= 7999) picture = Graphics_Pattern(n - 6000);
    if (picture) {
      Blit_Surface(x + 5 + s, y + 4 + s, picture);
    } else {
      Fill_Rect(x + 4 + s, y + 4 + s, x + 65 + s, y + 47 + s, kBlack);
      Draw_Rect(x + 4 + s, y + 4 + s, x + 65 + s, y + 47 + s, kWhite);
      uint32_t exist = 1;
      const char* stored = nullptr;
      char name[kNameSize] = "";
      // Only the user-program registers have names; any other pattern without its picture shows
      // the empty frame and its number.
      if (UserProgram(n, &exist, &stored)) {
        SafeStrCopy(name, stored ? stored : "", sizeof name);
        bright = exist != 0;
      }
      if (name[0]) DrawName(x, y, s, name);
      if (exist == 0) Fill_RectAlpha(x + 4 + s, y + 4 + s, x + 65 + s, y + 47 + s, kBlack, 128);
    }
    if (greyed) {
      Fill_RectAlpha(x + 5 + s, y + 4 + s, x + 65 + s, y + 53 + s, kBlack, 200);
      bright = false;
    }
    Draw_Text(x + 19 + s, y + 54 + s, NumString(n), 5, bright ? kWhite : kDim);
  }
  Screen_UpdateRect(x, y, x + 71, y + 71);
}

void DrawGrid() {
  const bool greyed = GridGreyed();
  for (int32_t i = 0; i < g_sel.cells; ++i) DrawCell(i, greyed);
  g_sel.grid_redraw = 0;
}

void DrawGroups() {
  for (int32_t i = 0; i < g_sel.slot_count; ++i) {
    const int32_t x = 120 + 95 * (i % 6), y = g_sel.tab_y + 55 * (i / 6);
    const bool selected = i == DmePattern_Group;
    Blit_SurfaceUpd(x, y, Graphics_Image(selected ? IMG_PSEL_on : IMG_PSEL_off));
    const char* label = g_sel.slots[i].label;
    if (!label) continue;
    int32_t breaks = 0;
    for (const char* p = label; *p; ++p) breaks += *p == '\n';
    Draw_TextUpd(x + 10, y + (breaks < 2 ? 10 : 6), label, 3, selected ? kBlack : kWhite);
  }
  g_sel.tab_redraw = 0;
}

// Sends the choice and starts the flash, nothing more: the highlight and the knobs change when the
// echo reaches OnValue. The results -1 and -2 tell of a place without a pattern; OnPress does not
// use them.
int32_t PressCell(int32_t i) {
  const Slot& sel = Selected();
  const int32_t k = DmePattern_Scroll + i;
  if (k >= sel.count) return -1;
  const int32_t n = sel.entries[k].number;
  if (n <= 0) return -2;
  uint32_t exist = 1;
  const char* name = nullptr;
  // An empty user-program register cannot be chosen.
  if (UserProgram(n, &exist, &name) && exist == 0) return 0;
  Net_SendCommandF("put %s#%d", g_sel.path, n);
  g_sel.flash[i] = kFlashMs;
  g_sel.grid_redraw = 1;
  return 0;
}

int32_t OnValue(int32_t v) {
  // A repeated value is dropped, except while a pattern is held: then the same number has to pass,
  // because it answers the command DrawCell sent to bring the knobs back.
  if (DmePattern_HeldPattern == 0 && v == DmePattern_Current) return 1;
  DmePattern_Current = v;
  g_sel.grid_redraw = 1;
  // The last of the first twelve slots that holds the pattern decides the knob column.
  const DmePatternEntry* found = nullptr;
  constexpr int32_t kKnobSlots = 12;
  for (int32_t s = 0; s < kKnobSlots && s < g_sel.slot_count; ++s) {
    const Slot& slot = g_sel.slots[s];
    for (int32_t k = 0; k < slot.count; ++k)
      if (slot.entries[k].number == v) {
        found = &slot.entries[k];
        break;
      }
  }
  // A value that none of these slots holds leaves the knob column as it is. Pattern 7001 is such a
  // case, since its group 49 sits in slot 12, behind the slots searched.
  if (found) {
    char title[16];
    std::snprintf(title, sizeof title, "%d", v);
    if (found->knobs) NB_Create(found->knobs, title);
    else NB_ClearTable();
  }
  DmePattern_HeldPattern = 0;
  Locate(true);
  return 0;
}

void OnPress(int32_t x, int32_t y) {
  if (Frame_IsDefaultRecall()) return;
  // Tabs and cells do not overlap: with three rows the lowest cells end at 85 + 160 + 72 = 317 and
  // the tabs start at 355, with four rows at 397 and 410. One touch therefore cannot change the
  // group and then choose a pattern from it.
  for (int32_t i = 0; i < g_sel.slot_count; ++i) {
    const int32_t tx = 120 + 95 * (i % 6), ty = g_sel.tab_y + 55 * (i / 6);
    if (x >= tx && x <= tx + 83 && y >= ty && y <= ty + 45) SelectGroup(i);
  }
  for (int32_t i = 0; i < g_sel.cells; ++i) {
    const int32_t cx = 138 + 90 * (i % kColumns), cy = 85 + 80 * (i / kColumns);
    if (x >= cx && x <= cx + 69 && y >= cy && y <= cy + 72) PressCell(i);
  }
}

void OnTick(int32_t elapsed) {
  if (g_sel.tab_redraw) DrawGroups();
  // Drawn before the flashes count down, so a cell pressed since the last tick is seen shifted at
  // least once, however long the tick was.
  if (g_sel.grid_redraw) DrawGrid();
  for (int32_t i = 0; i < kMaxCells; ++i) {
    if (g_sel.flash[i] <= 0) continue;
    g_sel.flash[i] -= elapsed;
    if (g_sel.flash[i] <= 0) {
      g_sel.flash[i] = 0;
      g_sel.grid_redraw = 1;
    }
  }
}

}  // namespace

int32_t DmePattern_Create(const DmePatternRecord* record, uint32_t) {
  DmePattern_Ready = 0;
  // The old item is removed while g_sel.path still holds it, since Path_Expand below overwrites
  // the path.
  if (g_sel.subscribed) {
    Net_SendCommandF("remove %s", g_sel.path);
    g_sel.subscribed = 0;
  }
  RegList_SetNotify(record != nullptr);
  if (!record) {
    ScrollBar_Hide(0);
    return -1;
  }
  const bool three = ThreeRowLayout(RecordNumber(record));
  g_sel.rows = three ? 3 : 4;
  g_sel.slot_count = three ? 18 : 12;
  g_sel.tab_y = three ? 355 : 410;
  // The chosen group outlives the page. A slot of 12 or above, chosen with three tab rows, falls
  // back to 0 when only twelve tabs exist, which keeps Selected inside the filled slots.
  if (DmePattern_Group >= g_sel.slot_count || DmePattern_Group < 0) DmePattern_Group = 0;
  g_sel.cells = kColumns * g_sel.rows;
  Path_Expand(g_sel.path, record->path ? record->path : "", sizeof g_sel.path);
  for (int32_t s = 0; s < g_sel.slot_count; ++s) {
    const DmePatternGroup* group = record->groups[s] > 0 ? DmePattern_FindGroup(record->groups[s]) : nullptr;
    if (group) g_sel.slots[s] = {group->code, group->label, group->entries, DmePattern_GroupCount(group)};
    else g_sel.slots[s] = {-1, nullptr, nullptr, 0};
  }
  Net_SendCommandF("add %s", g_sel.path);
  g_sel.subscribed = 1;
  g_sel.tab_redraw = 1;
  g_sel.grid_redraw = 1;
  // No cell has the number -1, so nothing is highlighted yet. The first pattern reported then
  // differs from it, passes the test in OnValue and lets Locate open its group.
  DmePattern_Current = -1;
  std::memset(g_sel.flash, 0, sizeof g_sel.flash);
  DmePattern_Scroll = 0;
  ScrollBar_Create(0, 620, 80, three ? 246 : 322);
  SetScrollRange();
  DmePattern_Ready = 1;
  return 0;
}

int32_t DmePattern_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: {
      const char* path = reinterpret_cast<const char*>(a);
      const char* value = reinterpret_cast<const char*>(b);
      if (!path) break;
      // A null value counts as pattern 0. The sub-enable item only requests a redraw, since
      // GridGreyed reads its flag anew each time.
      if (std::strcmp(path, g_sel.path) == 0) OnValue(value ? std::atoi(value) : 0);
      else if (std::strstr(path, "DME Wipe Sub Enable")) g_sel.grid_redraw = 1;
      break;
    }
    case LMSG_REGISTER:
    case LMSG_DMEREFCHANGE:
      // Only user-program cells show names and the existence of registers, so a register change
      // matters to the grid just while one of these slots is open.
      if (DmePattern_Group == kUserProgramSlot || DmePattern_Group == kUserProgramSlot2) g_sel.grid_redraw = 1;
      break;
    case LMSG_SBSEL:
      // With a 0 the message sets the position, with a 1 or 2 it moves it by c rows. For a 0 and c
      // 1 the result is -5, which LimitScroll turns into 0, so the limit has to come before the
      // range is shown.
      if (a == 0) DmePattern_Scroll = (static_cast<int32_t>(c) - 2) * kColumns;
      else if (a == 1 || a == 2) DmePattern_Scroll += static_cast<int32_t>(c) * kColumns;
      LimitScroll(DmePattern_Group);
      SetScrollRange();
      g_sel.grid_redraw = 1;
      break;
    default: break;
  }
  return 0;
}

// Takes a wheel turn over the grid or its scroll bar. A result of 0 leaves the point untouched;
// with 1 the pointers went on to ScrollBar_WheelPoint, so the caller must read the point again.
// Both pointers must be valid once a selector is ready.
int32_t DmePattern_WheelToArrow(int32_t* x, int32_t* y, int32_t button) {
  if (!DmePattern_Ready) return 0;
  const ScrollBarRecord bar = ScrollBar_Get(0);
  if (*x < 138 || *x > bar.down_x1 || *y < bar.up_y0 || *y > bar.down_y1) return 0;
  ScrollBar_WheelPoint(&bar, button, x, y);
  return 1;
}
