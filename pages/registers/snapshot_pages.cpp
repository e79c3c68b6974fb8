// The page records of the Snapshot menu area (0x63): the Snapshot Status page, the eight
// Snapshot > Master Snapshot pages, the Snapshot > Snapshot pages (the seven tabs and the
// Attribute page's Xpt Hold and Clip Event pages), the six Wipe Snapshot and six DME Snapshot pages
// and the seven Key Snapshot pages, each with the Snapshot side column and its menu's tab row.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/registers/master_snapshot.h"
#include "pages/registers/snapshot_family.h"
#include "pages/registers/snapshot_family_pages.h"
#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"
#include "files/file_inhibit.h"

namespace {

// Builds the constant table that ties each page id to its title path and to the components that
// make it up, in order from the frame to the page code. The small helpers each wrap one descriptor
// table or page code pair as a PageComponent, and the macros combine these into whole records, so
// that pages of one menu differ only in id, titles, tab and tables. A record holds pointers only:
// the work of a page is done by the two functions of the pair it names last.
constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// The group pages pass their own group's entry, while the Status page passes SNAPSHOT_SIDE_NONE
// because it belongs to no group and so lights no row.
constexpr PageComponent Side(uint32_t lit) { return {KIND_SIDE, SnapshotSide, lit}; }
// The default table serves the Snapshot > Snapshot pages, which pass only a tab. The family pages
// must pass their own table as well: without it they would show the wrong menu's tab row with a
// number meant for another one.
constexpr PageComponent Tabs(uint32_t selected, const TabRecord* tabs = SnapshotTabs) {
  return {KIND_TABS, tabs, selected};
}
// Only a pointer to the first record is kept, so the length of the array is lost here. The end has
// to be found in the table itself, which is why SnapshotPairLists, for one, closes with a {0}
// record.
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
// The table named in a record is the fixed set of keys. Copy, Move and Swap name their sets
// without the MP2 key here, and PairInit calls BT_Create with the longer set when IsMp2Available()
// is not zero.
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
// Pages may share a table when their knobs read alike: Copy and Move both take SnapshotCopyKnobs,
// while Swap needs its own for the Left and Right labels.
constexpr PageComponent Knobs(const KnobRecord* knobs) { return {KIND_KNOBS, knobs, 0}; }
// Keeps the address of the pair, so the argument must be an object that lives as long as the
// table, never a temporary. One pair may serve several pages: SnapshotXptHoldPagePair runs both
// the bus page 0x63210001 and the router page 0x63210101.
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

// A Snapshot > Snapshot page: frame, side column, tab row, lists, buttons, knobs and page code.
#define SNAPSHOT_PAGE(id, title, tab, lists, buttons, knobs, pair)                                          \
  {id, {"Snapshot", "Snapshot", title},                                                                    \
   {Frame(), Side(SNAPSHOT_SIDE_SNAPSHOT), Tabs(tab), Lists(lists), Buttons(buttons), Knobs(knobs), Code(pair)}}
// A sub-page of the Attribute page, in its frame.
#define SNAPSHOT_ATTRIBUTE_SUB(id, title, lists, buttons, knobs, pair)                                    \
  {id, {"Snapshot", "Snapshot", "Attribute", title},                                                       \
   {{KIND_FRAME, FRAME_SUB, kAttributePage}, Side(SNAPSHOT_SIDE_SNAPSHOT), Tabs(SNAPSHOT_TAB_ATTRIBUTE),     \
    Lists(lists), Buttons(buttons), Knobs(knobs), Code(pair)}}
// The macro above can name this constant before its declaration because it is expanded only in the
// table below. The value must equal the id of the Attribute record, which the table writes out as
// a number, so the two have to change together.
constexpr uint32_t kAttributePage = 0x63210000;

// A Snapshot > Master Snapshot page.
#define MASTER_SNAPSHOT_PAGE(id, title, tab, lists, buttons, knobs, pair)                                    \
  {id, {"Snapshot", "Master Snapshot", title},                                                              \
   {Frame(), Side(SNAPSHOT_SIDE_MASTER), {KIND_TABS, MasterSnapshotTabs, tab}, Lists(lists), Buttons(buttons), \
    Knobs(knobs), Code(pair)}}

// A Wipe, DME or Key Snapshot page: the same components under its family's side entry and tabs.
#define FAMILY_PAGE(id, family, Family, side, title, tab, lists, knobs)                                    \
  {id, {"Snapshot", family, #title},                                                                            \
   {Frame(), Side(side), Tabs(tab, Family##Tabs), Lists(lists), Buttons(Family##title##Buttons), Knobs(knobs), \
    Code(Family##title##PagePair)}}
// Lock .. Rename of a family, with the lists and knobs of Tables (WipeSnapshot: ten registers a
// region, KeySnapshot: four).
#define FAMILY_OPERATION_PAGES(base, family, Family, side, Tables)                                                  \
  FAMILY_PAGE(base + 0x20000, family, Family, side, Lock, 2, Tables##RangeLists, Tables##RangeKnobs),               \
      FAMILY_PAGE(base + 0x30000, family, Family, side, Copy, 3, SnapshotFamilyPairLists, Tables##CopyKnobs),       \
      FAMILY_PAGE(base + 0x40000, family, Family, side, Move, 4, SnapshotFamilyPairLists, Tables##CopyKnobs),       \
      FAMILY_PAGE(base + 0x50000, family, Family, side, Swap, 5, SnapshotFamilyPairLists, Tables##SwapKnobs),       \
      FAMILY_PAGE(base + 0x60000, family, Family, side, Delete, 6, Tables##RangeLists, Tables##RangeKnobs),         \
      FAMILY_PAGE(base + 0x70000, family, Family, side, Rename, 7, Tables##RenameLists, Tables##RegisterKnobs)

}  // namespace

// A group top: the file-transfer notice beside the side column with the group's row lit.
#define SNAPSHOT_INHIBIT_PAGE(id, menu, side) {id, {"Snapshot", menu}, {Frame(), Side(side), Code(FileInhibitPair)}}

// Family ids are the group's base plus 0x10000 for each tab: with base 0x63300000, Lock (tab 2)
// becomes 0x63320000 and Rename (tab 7) becomes 0x63370000. Key Snapshot alone has a tab 1 page,
// so its Attribute record is written separately. DME Snapshot passes WipeSnapshot as its last
// argument and thereby takes the Wipe range, copy, swap and rename tables, but keeps its own
// buttons, tabs and page code. The records are not in id order, and the PAGE_TABLE_END record must
// stay last.
const PageRecord SnapshotPages[] = {
    SNAPSHOT_INHIBIT_PAGE(0x63100000, "Master Snapshot", SNAPSHOT_SIDE_MASTER),
    SNAPSHOT_INHIBIT_PAGE(0x63200000, "Snapshot", SNAPSHOT_SIDE_SNAPSHOT),
    SNAPSHOT_INHIBIT_PAGE(0x63300000, "Wipe Snapshot", SNAPSHOT_SIDE_WIPE),
    SNAPSHOT_INHIBIT_PAGE(0x63400000, "DME Snapshot", SNAPSHOT_SIDE_DME),
    SNAPSHOT_INHIBIT_PAGE(0x63500000, "Key Snapshot", SNAPSHOT_SIDE_KEY),
    {0x63000000, {"Snapshot", "Status"},
     {Frame(), Side(SNAPSHOT_SIDE_NONE), Buttons(SnapshotStatusButtons), Knobs(SnapshotStatusKnobs),
      Code(SnapshotStatusPagePair)}},
    MASTER_SNAPSHOT_PAGE(0x63110000, "Store", MASTER_SNAPSHOT_TAB_STORE, MasterSnapshotRegisterLists,
                         MasterSnapshotStoreButtons, MasterSnapshotRegisterKnobs, MasterSnapshotStorePagePair),
    {0x63110001, {"Snapshot", "Master Snapshot", "Store", "Edit"},
     {{KIND_FRAME, FRAME_SUB, 0x63110000}, Side(SNAPSHOT_SIDE_MASTER),
      {KIND_TABS, MasterSnapshotTabs, MASTER_SNAPSHOT_TAB_STORE}, Buttons(MasterSnapshotEditButtons),
      Knobs(MasterSnapshotRegisterKnobs), Code(MasterSnapshotEditPagePair)}},
    MASTER_SNAPSHOT_PAGE(0x63120000, "Lock", MASTER_SNAPSHOT_TAB_LOCK, MasterSnapshotRangeLists,
                         MasterSnapshotLockButtons, MasterSnapshotRangeKnobs, MasterSnapshotLockPagePair),
    MASTER_SNAPSHOT_PAGE(0x63130000, "Copy", MASTER_SNAPSHOT_TAB_COPY, MasterSnapshotPairLists,
                         MasterSnapshotCopyButtons, MasterSnapshotCopyKnobs, MasterSnapshotCopyPagePair),
    MASTER_SNAPSHOT_PAGE(0x63140000, "Move", MASTER_SNAPSHOT_TAB_MOVE, MasterSnapshotPairLists,
                         MasterSnapshotMoveButtons, MasterSnapshotCopyKnobs, MasterSnapshotMovePagePair),
    MASTER_SNAPSHOT_PAGE(0x63150000, "Swap", MASTER_SNAPSHOT_TAB_SWAP, MasterSnapshotPairLists,
                         MasterSnapshotSwapButtons, MasterSnapshotSwapKnobs, MasterSnapshotSwapPagePair),
    MASTER_SNAPSHOT_PAGE(0x63160000, "Delete", MASTER_SNAPSHOT_TAB_DELETE, MasterSnapshotRangeLists,
                         MasterSnapshotDeleteButtons, MasterSnapshotRangeKnobs, MasterSnapshotDeletePagePair),
    MASTER_SNAPSHOT_PAGE(0x63170000, "Rename", MASTER_SNAPSHOT_TAB_RENAME, MasterSnapshotRegisterLists,
                         MasterSnapshotRenameButtons, MasterSnapshotRegisterKnobs, MasterSnapshotRenamePagePair),
    SNAPSHOT_PAGE(0x63210000, "Attribute", SNAPSHOT_TAB_ATTRIBUTE, SnapshotAttributeLists, SnapshotAttributeButtons,
                  SnapshotAttributeKnobs, SnapshotAttributePagePair),
    SNAPSHOT_ATTRIBUTE_SUB(0x63210001, "Xpt Hold", SnapshotXptHoldLists, SnapshotXptHoldButtons, SnapshotXptHoldKnobs,
                           SnapshotXptHoldPagePair),
    SNAPSHOT_ATTRIBUTE_SUB(0x63210002, "Clip Event", SnapshotClipEventLists, SnapshotClipEventButtons,
                           SnapshotClipEventKnobs, SnapshotClipEventPagePair),
    SNAPSHOT_ATTRIBUTE_SUB(0x63210101, "Xpt Hold", SnapshotRouterXptHoldLists, SnapshotRouterXptHoldButtons,
                           SnapshotRouterXptHoldKnobs, SnapshotXptHoldPagePair),
    SNAPSHOT_PAGE(0x63220000, "Lock", SNAPSHOT_TAB_LOCK, SnapshotRangeLists, SnapshotLockButtons, SnapshotRangeKnobs,
                  SnapshotLockPagePair),
    SNAPSHOT_PAGE(0x63230000, "Copy", SNAPSHOT_TAB_COPY, SnapshotPairLists, SnapshotCopyButtons, SnapshotCopyKnobs,
                  SnapshotCopyPagePair),
    SNAPSHOT_PAGE(0x63240000, "Move", SNAPSHOT_TAB_MOVE, SnapshotPairLists, SnapshotMoveButtons, SnapshotCopyKnobs,
                  SnapshotMovePagePair),
    SNAPSHOT_PAGE(0x63250000, "Swap", SNAPSHOT_TAB_SWAP, SnapshotPairLists, SnapshotSwapButtons, SnapshotSwapKnobs,
                  SnapshotSwapPagePair),
    SNAPSHOT_PAGE(0x63260000, "Delete", SNAPSHOT_TAB_DELETE, SnapshotRangeLists, SnapshotDeleteButtons,
                  SnapshotRangeKnobs, SnapshotDeletePagePair),
    SNAPSHOT_PAGE(0x63270000, "Rename", SNAPSHOT_TAB_RENAME, SnapshotRenameLists, SnapshotRenameButtons,
                  SnapshotRegisterKnobs, SnapshotRenamePagePair),
    FAMILY_OPERATION_PAGES(0x63300000, "Wipe Snapshot", WipeSnapshot, SNAPSHOT_SIDE_WIPE, WipeSnapshot),
    FAMILY_OPERATION_PAGES(0x63400000, "DME Snapshot", DmeSnapshot, SNAPSHOT_SIDE_DME, WipeSnapshot),
    FAMILY_PAGE(0x63510000, "Key Snapshot", KeySnapshot, SNAPSHOT_SIDE_KEY, Attribute, 1, KeySnapshotRenameLists,
                KeySnapshotRegisterKnobs),
    FAMILY_OPERATION_PAGES(0x63500000, "Key Snapshot", KeySnapshot, SNAPSHOT_SIDE_KEY, KeySnapshot),
    {PAGE_TABLE_END, {}, {}},
};
#undef SNAPSHOT_ATTRIBUTE_SUB
#undef FAMILY_OPERATION_PAGES
#undef FAMILY_PAGE
#undef SNAPSHOT_PAGE
#undef MASTER_SNAPSHOT_PAGE
