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

// What the family pattern leaves to these pages: the MP2 side's own tab row and status boxes, and
// the snapshot pages' button tables, which name their bank side literally.
struct WipePattern {
  MeRecordPattern base;
  const TabRecord* tabs_mp2;                   // null: the base's
  const StatusBoxDef* status_mp2;              // null: the base's
  const MeSnapshotButtonTables* side_buttons;  // null: the base's
};

constexpr PageRecord Record(const WipePattern& p, int32_t n) {
  const MeRecordPlace at = MeSpan_Place(p.base.span, n);
  MeRecordPattern base = p.base;
  if (p.side_buttons) base.buttons = p.side_buttons->table[at.row][at.side];
  if (at.side == 1 && p.tabs_mp2) base.tabs = p.tabs_mp2;
  if (at.side == 1 && p.status_mp2) base.status = p.status_mp2;
  return MePattern_Record(base, n);
}

// In the order of the table.
constexpr WipePattern kPatterns[] = {
    {{0x11510000, MeSpan::Banks, {"Wipe", "Main Pattern"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_MAIN_PATTERN,
      nullptr, nullptr, nullptr, nullptr, nullptr, &MeWipeMainPatternPair,
      {KIND_WIPE_PATTERN, &MeWipeMainPatternSelector, 0}},
     MeWipeTabsMp2, nullptr, nullptr},
    {{0x11520000, MeSpan::MainBanks, {"Wipe", "Pattern Mix"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_PATTERN_MIX,
      MeWipePatternMixButtons, nullptr, nullptr, nullptr, WipeStatusSet, &MeWipePatternMixPair},
     nullptr, nullptr, nullptr},
    {{0x11540000, MeSpan::Banks, {"Wipe", "Edge/Direction"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_EDGE_DIRECTION,
      MeWipeEdgeDirectionButtons, MeWipeEdgeDirectionMp2Buttons, nullptr, nullptr, WipeStatusSet,
      &MeWipeEdgeDirectionPair},
     MeWipeTabsMp2, WipeStatusSetMp2, nullptr},
    {{0x11540001, MeSpan::MainBanks, {"Wipe", "Edge/Direction", "Matte Adjust"}, 0x11540000, ME_SIDE_WIPE,
      MeWipeTabs, ME_WIPE_TAB_EDGE_DIRECTION, MeWipeEdgeMatteAdjustButtons, nullptr, nullptr, nullptr,
      WipeStatusSet, &MeWipeEdgeMatteAdjustPair},
     nullptr, nullptr, nullptr},
    {{0x11550000, MeSpan::Banks, {"Wipe", "Main Modify"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_MAIN_MODIFY,
      MeWipeMainModifyButtons, MeWipeMainModifyMp2Buttons, nullptr, nullptr, WipeStatusSet, &MeWipeMainModifyPair},
     MeWipeTabsMp2, WipeStatusSetMp2, nullptr},
    {{0x11560000, MeSpan::MainBanks, {"Wipe", "Sub Modify"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_SUB_MODIFY,
      MeWipeSubModifyButtons, nullptr, nullptr, nullptr, WipeStatusSet, &MeWipeSubModifyPair},
     nullptr, nullptr, nullptr},
    {{0x11570000, MeSpan::Banks, {"Wipe", "Wipe Snapshot"}, 0, ME_SIDE_WIPE, MeWipeTabs, ME_WIPE_TAB_SNAPSHOT,
      nullptr, nullptr, nullptr, nullptr, nullptr, &MeWipeSnapshotPair},
     MeWipeTabsMp2, nullptr, &MeWipeSnapshotButtons},
    {{0x11670000, MeSpan::Banks, {"DME Wipe", "DME Wipe SS"}, 0, ME_SIDE_DME_WIPE, MeDmeWipeTabs,
      ME_DME_WIPE_TAB_SNAPSHOT, nullptr, nullptr, nullptr, nullptr, nullptr, &MeDmeWipeSnapshotPair},
     nullptr, nullptr, &MeDmeWipeSnapshotButtons},
    {{0x11770000, MeSpan::Banks, {"Misc", "Snapshot"}, 0, ME_SIDE_MISC, MeMiscTabs, ME_MISC_TAB_SNAPSHOT,
      MeMiscSnapshotButtons, nullptr, nullptr, nullptr, nullptr, &MeMiscSnapshotPair,
      {KIND_LIST, MeMiscSnapshotLists, 0}},
     MeMiscTabsMp2, nullptr, nullptr},
};

constexpr PageRecord WipeRecord(int32_t i) { return MeTable_Record(kPatterns, i, Record); }

constexpr int32_t kSlots = 128;
static_assert(MeTable_Count(kPatterns) < kSlots, "the table's slots hold every record and the end");
static_assert(MeTable_Count(kPatterns) == (build::FourMe ? 6 * 10 + 3 * 5 : 6 * 12 + 3 * 6),
              "every bank side of the bank-side pages, every bank of the main-side ones");

}  // namespace

// The slots after the last record are end records; the first of them ends the table.
const PageRecord MeWipePages[] = {ME_EXPAND_64(WipeRecord, 0), ME_EXPAND_64(WipeRecord, 64)};
