// The M/E banks' wipe, wipe snapshot, DME wipe snapshot and M/E Snapshot pages: one record pattern
// per page, from which the records of every bank and side are generated.
#include "components/list.h"
#include "components/me_pattern.h"
#include "core/page_tables.h"
#include "pages/operation/dme_wipe_patterns.h"
#include "pages/operation/me_family.h"
#include "pages/operation/me_misc.h"
#include "pages/operation/me_snapshot.h"
#include "pages/operation/wipe_pages.h"
#include "pages/operation/wipe_snapshot.h"
#include "pages/status/catalogue.h"

namespace {

// What the family pattern leaves to these pages: a component put in before the knob column (the
// pattern selector, the register list), the MP2 side's own tab row and status boxes, and the
// snapshot pages' button tables, which name their bank side literally.
struct WipePattern {
  MeRecordPattern base;
  PageComponent before_knobs;           // kind 0: none
  const TabRecord* tabs_mp2;            // null: the base's
  const StatusBoxDef* status_mp2;       // null: the base's
  const MeSnapshotButtonTables* side_buttons;  // null: the base's
};

constexpr int32_t IndexOfKind(const PageRecord& r, int32_t kind) {
  for (int32_t i = 0; i < PAGE_COMPONENTS; ++i)
    if (r.comp[i].kind == kind) return i;
  return -1;
}

constexpr void InsertAt(PageRecord& r, int32_t at, PageComponent c) {
  for (int32_t i = PAGE_COMPONENTS - 1; i > at; --i) r.comp[i] = r.comp[i - 1];
  r.comp[at] = c;
}

constexpr PageRecord Record(const WipePattern& p, int32_t n) {
  PageRecord r = MePattern_Record(p.base, n);
  const int32_t side = p.base.span == MeSpan::Banks ? n % ME_SIDES : 0;
  const int32_t row = p.base.span == MeSpan::Banks ? n / ME_SIDES : n;
  if (p.side_buttons) {
    const int32_t at = IndexOfKind(r, KIND_KNOBS);
    InsertAt(r, at, {KIND_BUTTONS, p.side_buttons->table[row][side], 0});
  }
  if (p.before_knobs.kind > 0) InsertAt(r, IndexOfKind(r, KIND_KNOBS), p.before_knobs);
  if (side == 1 && p.tabs_mp2) r.comp[IndexOfKind(r, KIND_TABS)].descriptor = p.tabs_mp2;
  if (side == 1 && p.status_mp2) r.comp[IndexOfKind(r, KIND_STATUS)].descriptor = p.status_mp2;
  return r;
}

constexpr PageComponent kNone = {0, nullptr, 0};

constexpr WipePattern kMainPattern = {
    {0x11510000, MeSpan::Banks, {"Wipe", "Main Pattern"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_MAIN_PATTERN,
     nullptr, nullptr, nullptr, nullptr, nullptr, &MeWipeMainPatternPair},
    {KIND_WIPE_PATTERN, &MeWipeMainPatternSelector, 0}, MeWipeTabsMp2, nullptr, nullptr};
constexpr WipePattern kPatternMix = {
    {0x11520000, MeSpan::MainBanks, {"Wipe", "Pattern Mix"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_PATTERN_MIX,
     MeWipePatternMixButtons, nullptr, nullptr, nullptr, WipeStatusSet, &MeWipePatternMixPair},
    kNone, nullptr, nullptr, nullptr};
constexpr WipePattern kEdgeDirection = {
    {0x11540000, MeSpan::Banks, {"Wipe", "Edge/Direction"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_EDGE_DIRECTION,
     MeWipeEdgeDirectionButtons, MeWipeEdgeDirectionMp2Buttons, nullptr, nullptr, WipeStatusSet,
     &MeWipeEdgeDirectionPair},
    kNone, MeWipeTabsMp2, WipeStatusSetMp2, nullptr};
constexpr WipePattern kEdgeMatteAdjust = {
    {0x11540001, MeSpan::MainBanks, {"Wipe", "Edge/Direction", "Matte Adjust"}, 0x11540000, ME_SIDE_WIPE,
     MeWipeTabs, ME_WIPE_TAB_EDGE_DIRECTION, MeWipeEdgeMatteAdjustButtons, nullptr, nullptr, nullptr,
     WipeStatusSet, &MeWipeEdgeMatteAdjustPair},
    kNone, nullptr, nullptr, nullptr};
constexpr WipePattern kMainModify = {
    {0x11550000, MeSpan::Banks, {"Wipe", "Main Modify"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_MAIN_MODIFY,
     MeWipeMainModifyButtons, MeWipeMainModifyMp2Buttons, nullptr, nullptr, WipeStatusSet, &MeWipeMainModifyPair},
    kNone, MeWipeTabsMp2, WipeStatusSetMp2, nullptr};
constexpr WipePattern kSubModify = {
    {0x11560000, MeSpan::MainBanks, {"Wipe", "Sub Modify"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_SUB_MODIFY,
     MeWipeSubModifyButtons, nullptr, nullptr, nullptr, WipeStatusSet, &MeWipeSubModifyPair},
    kNone, nullptr, nullptr, nullptr};
constexpr WipePattern kWipeSnapshot = {
    {0x11570000, MeSpan::Banks, {"Wipe", "Wipe Snapshot"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_SNAPSHOT,
     nullptr, nullptr, nullptr, nullptr, nullptr, &MeWipeSnapshotPair},
    kNone, MeWipeTabsMp2, nullptr, &MeWipeSnapshotButtons};
constexpr WipePattern kDmeWipeSnapshot = {
    {0x11670000, MeSpan::Banks, {"DME Wipe", "DME Wipe SS"}, 0, ME_SIDE_DME_WIPE, MeDmeWipeTabs,
     ME_DME_WIPE_TAB_SNAPSHOT, nullptr, nullptr, nullptr, nullptr, nullptr, &MeDmeWipeSnapshotPair},
    kNone, nullptr, nullptr, &MeDmeWipeSnapshotButtons};
constexpr WipePattern kMiscSnapshot = {
    {0x11770000, MeSpan::Banks, {"Misc", "Snapshot"}, 0, ME_SIDE_MISC, MeMiscTabs, ME_MISC_TAB_SNAPSHOT,
     MeMiscSnapshotButtons, nullptr, nullptr, nullptr, nullptr, &MeMiscSnapshotPair},
    {KIND_LIST, MeMiscSnapshotLists, 0}, MeMiscTabsMp2, nullptr, nullptr};

constexpr int32_t kBanks = MeSpan_Count(MeSpan::Banks);
constexpr int32_t kMainBanks = MeSpan_Count(MeSpan::MainBanks);

#define ME_WIPE_MAIN_PATTERN(n) Record(kMainPattern, n)
#define ME_WIPE_PATTERN_MIX(n) Record(kPatternMix, n)
#define ME_WIPE_EDGE_DIRECTION(n) Record(kEdgeDirection, n)
#define ME_WIPE_EDGE_MATTE(n) Record(kEdgeMatteAdjust, n)
#define ME_WIPE_MAIN_MODIFY(n) Record(kMainModify, n)
#define ME_WIPE_SUB_MODIFY(n) Record(kSubModify, n)
#define ME_WIPE_SNAPSHOT(n) Record(kWipeSnapshot, n)
#define ME_DME_WIPE_SNAPSHOT(n) Record(kDmeWipeSnapshot, n)
#define ME_MISC_SNAPSHOT(n) Record(kMiscSnapshot, n)

// Twelve bank-side records (ten in swmenu4) and six main-side ones (five): the expansion makes 16
// and 4 (or 8); the records beyond the count are left out by these lists.
#if SW_ME_COUNT == 4
#define ME_BANKS(f) ME_EXPAND_4(f, 0), ME_EXPAND_4(f, 4), f(8), f(9)
#define ME_MAIN_BANKS(f) ME_EXPAND_4(f, 0), f(4)
#else
#define ME_BANKS(f) ME_EXPAND_4(f, 0), ME_EXPAND_4(f, 4), ME_EXPAND_4(f, 8)
#define ME_MAIN_BANKS(f) ME_EXPAND_4(f, 0), f(4), f(5)
#endif
static_assert(kBanks == (build::FourMe ? 10 : 12) && kMainBanks == (build::FourMe ? 5 : 6),
              "the record lists name every bank side");

}  // namespace

const PageRecord MeWipePages[] = {
    ME_BANKS(ME_WIPE_MAIN_PATTERN),
    ME_MAIN_BANKS(ME_WIPE_PATTERN_MIX),
    ME_BANKS(ME_WIPE_EDGE_DIRECTION),
    ME_MAIN_BANKS(ME_WIPE_EDGE_MATTE),
    ME_BANKS(ME_WIPE_MAIN_MODIFY),
    ME_MAIN_BANKS(ME_WIPE_SUB_MODIFY),
    ME_BANKS(ME_WIPE_SNAPSHOT),
    ME_BANKS(ME_DME_WIPE_SNAPSHOT),
    ME_BANKS(ME_MISC_SNAPSHOT),
    {PAGE_TABLE_END, {}, {}},
};
