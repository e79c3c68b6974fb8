// The page records of the CCR menu area (0x24): every page of the corrector for CCR1 and CCR2,
// generated from one row per page kind, then the CCR Copy/Swap pages; and the area's side column.
#include "components/frame.h"
#include "components/side_column.h"
#include "core/page_tables.h"
#include "pages/operation/me_family.h"
#include "pages/video/ccr.h"
#include "pages/video/copy_swap.h"

namespace {

// The side column remembers the page left through each key; which "Copy/Swap" key shows depends
// on the model (the column's own rule).
SideRecord g_ccr_side[] = {
    {1, "CCR1", 0x24110000, nullptr},
    {2, "CCR2", 0x24210000, nullptr},
    {3, "Copy/Swap", 0x24310000, nullptr},
    {5, "Copy/Swap", 0x24510000, nullptr},
    {0, nullptr, 0, nullptr},
};
constexpr uint32_t kCopySwapKey3 = 3, kCopySwapKey5 = 5;

// One page of the corrector, written for CCR1; CCR2's record lies 0x00100000 above.
struct CcrPageKind {
  uint32_t id;
  const char* tail[3];  // title parts after "CCR" and the corrector
  uint32_t tab;
  const ButtonRecord* buttons;  // null: the page has a pattern selector in place of buttons
  uint32_t parent;              // sub-pages: the page their frame returns to
  const PageProcPair* code;     // CCR1's and CCR2's code, null for none
  const PageProcPair* code2;
};
constexpr uint32_t kCcr2Offset = 0x00100000;

constexpr CcrPageKind kKinds[] = {
    {0x24110000, {"Input Process"}, 1, CcrInputProcessButtons, 0, &CcrInputProcessPair, &CcrInputProcessPair},
    {0x24120000, {"Primary CCR"}, 2, CcrNoButtons, 0, &CcrPrimaryCcrPair, &CcrPrimaryCcrPair},
    // The mask pages of CCR1 have no code; CCR2's grey their buttons in 3D mode.
    {0x24120001, {"Primary CCR", "Mask 1 Adjust"}, 2, CcrMask1AdjustButtons, 0x24120000, nullptr,
     &CcrMask1AdjustPair},
    {0x24120002, {"Primary CCR", "Mask 1 Adjust", "Mask Ptn Select"}, 2, nullptr, 0x24120001, nullptr, nullptr},
    {0x24120003, {"Primary CCR", "Mask 2 Adjust"}, 2, CcrMask2AdjustButtons, 0x24120000, nullptr,
     &CcrMask2AdjustPair},
    {0x24120004, {"Primary CCR", "Mask 2 Adjust", "Mask Ptn Select"}, 2, nullptr, 0x24120003, nullptr, nullptr},
    {0x24130000, {"Secondary CCR"}, 3, CcrNoButtons, 0, &CcrSecondaryCcrPair, &CcrSecondaryCcrPair},
    {0x24140000, {"RGB Clip"}, 4, CcrRgbClipButtons, 0, &CcrRgbClipPair, &CcrRgbClipPair},
    {0x24150000, {"Luminance Process"}, 5, CcrLuminanceProcessButtons, 0, &CcrLuminanceProcessPair,
     &CcrLuminanceProcessPair},
    {0x24160000, {"Spot CCR/Output"}, 6, CcrNoButtons, 0, &CcrSpotCcrOutputPair, &CcrSpotCcrOutputPair},
    {0x24170000, {"YUV Clip"}, 7, CcrYuvClipButtons, 0, &CcrYuvClipPair, &CcrYuvClipPair},
    // Opened in place of 0x24n70000 on the models that combine the clip pages.
    {0x24170100, {"YUV Clip/RGB Clip"}, 7, CcrYuvRgbClipButtons, 0, &CcrYuvRgbClipPair, &CcrYuvRgbClipPair},
};
constexpr int32_t kKindCount = static_cast<int32_t>(sizeof kKinds / sizeof kKinds[0]);
constexpr int32_t kCcrRecords = 2 * kKindCount;

constexpr KnobRecord kNoKnobs[] = {ME_KNOBS_END};
constexpr const char* kCcrNames[] = {"CCR1", "CCR2"};

// Record i: CCR1's pages in kind order, then CCR2's.
constexpr PageRecord CcrRecord(int32_t i) {
  const int32_t corrector = i / kKindCount;
  const CcrPageKind& k = kKinds[i % kKindCount];
  const uint32_t offset = corrector == 0 ? 0 : kCcr2Offset;
  PageRecord r{};
  r.id = k.id + offset;
  r.title[0] = "CCR";
  r.title[1] = kCcrNames[corrector];
  for (int32_t t = 0; t < 3 && k.tail[t]; ++t) r.title[2 + t] = k.tail[t];
  int32_t c = 0;
  r.comp[c++] = k.parent ? PageComponent{KIND_FRAME, FRAME_SUB, k.parent + offset} : PageComponent{KIND_FRAME, FRAME_STD, 0};
  r.comp[c++] = {KIND_SIDE, g_ccr_side, static_cast<uint32_t>(corrector + 1)};
  r.comp[c++] = {KIND_TABS, CcrTabs, k.tab};
  if (k.buttons) r.comp[c++] = {KIND_BUTTONS, k.buttons, 0};
  else r.comp[c++] = {KIND_WIPE_PATTERN, &CcrMaskPatternSelector, 0};
  r.comp[c++] = {KIND_KNOBS, kNoKnobs, 0};
  const PageProcPair* code = corrector == 0 ? k.code : k.code2;
  if (code) r.comp[c++] = {KIND_PAGE_CODE, code, 0};
  return r;
}
static_assert(kCcrRecords == 24, "twelve pages for each corrector");

constexpr PageRecord CopySwapRecord(uint32_t id, uint32_t side_key, const PageProcPair& code) {
  return {id,
          {"CCR", "Copy/Swap"},
          {{KIND_FRAME, FRAME_STD, 0},
           {KIND_SIDE, g_ccr_side, side_key},
           {KIND_BUTTONS, CopySwapButtons, 0},
           {KIND_LIST, CopySwapPlainLists, 0},
           {KIND_KNOBS, CopySwapKnobs, 0},
           {KIND_PAGE_CODE, &code, 0}}};
}

}  // namespace

const PageRecord CcrPages[] = {
    ME_EXPAND_16(CcrRecord, 0),
    ME_EXPAND_4(CcrRecord, 16),
    ME_EXPAND_4(CcrRecord, 20),
    CopySwapRecord(0x24310000, kCopySwapKey3, CcrCopySwapPair),
    CopySwapRecord(0x24510000, kCopySwapKey5, CcrCopySwap2Pair),
    {PAGE_TABLE_END, {}, {}},
};
