// The page records of the Effect menu area (0x62): the Effect Status page, the Master Timeline,
// Effect 1-99 and DEV/PBUS Effect 1-250 pages, and the pages of the three user DME wipe families,
// which are generated from the families' rows; all with the Effect side column and their tab rows.
#include "components/frame.h"
#include "core/page_tables.h"
#include "files/file_inhibit.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_dev_pbus.h"
#include "pages/effect/effect_regs.h"
#include "pages/effect/master_timeline.h"
#include "pages/effect/user_dme_wipe.h"

namespace {

// Every record built by EFFECT_MENU_PAGE gets this standard frame; the Edit page writes its own
// FRAME_SUB component instead, because that one also carries a page id.
constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// The lit value names the side column row shown as current. The Status page belongs to no group
// and passes EFFECT_SIDE_NONE.
constexpr PageComponent Side(uint32_t lit) { return {KIND_SIDE, EffectSide, lit}; }
// The selected tab counts from 1, so code that starts from a zero-based page index has to add one.
constexpr PageComponent Tabs(const TabRecord* tabs, uint32_t selected) { return {KIND_TABS, tabs, selected}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs) { return {KIND_KNOBS, knobs, 0}; }
// Only the address of the pair is kept, so the argument must be an object that lives for the whole
// run; a temporary would leave the record pointing at nothing.
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

// A page of a menu: frame, side column, tab row, lists, buttons, knobs and page code.
#define EFFECT_MENU_PAGE(id, menu, title, side, tabs, tab, lists, buttons, knobs, pair)               \
  {id, {"Effect", menu, title},                                                                        \
   {Frame(), Side(side), Tabs(tabs, tab), Lists(lists), Buttons(buttons), Knobs(knobs), Code(pair)}}
// The third and fourth hex digits of an id follow the menu structure: 0x62230000 is group 2
// (Effect 1-99), tab 3 (Copy/Merge). Keep the tab argument equal to the fourth digit when adding a
// page.
#define EFFECT_199_PAGE(id, title, tab, lists, buttons, knobs, pair) \
  EFFECT_MENU_PAGE(id, "Effect 1-99", title, EFFECT_SIDE_EFFECT_199, Effect199Tabs, tab, lists, buttons, knobs, pair)
// The Edit page under Store does not use this macro, since it has a fourth title level, a sub
// frame and no list.
#define MASTER_TIMELINE_PAGE(id, title, tab, lists, buttons, knobs, pair)                                   \
  EFFECT_MENU_PAGE(id, "Master Timeline", title, EFFECT_SIDE_MASTER_TIMELINE, MasterTimelineTabs, tab, lists, \
                   buttons, knobs, pair)
// DEV/PBUS has no Attribute page, so its pages start at tab 2 with id 0x62620000. The numbering is
// kept in step with Effect 1-99, where Lock is also tab 2.
#define DEV_PBUS_PAGE(id, title, tab, lists, buttons, knobs, pair)                                           \
  EFFECT_MENU_PAGE(id, "DEV/PBUS Effect 1-250", title, EFFECT_SIDE_DEV_PBUS, DevPbusTabs, tab, lists, buttons, \
                   knobs, pair)

// A group top: the file-transfer notice beside the side column with the group's row lit.
#define EFFECT_INHIBIT_PAGE(id, menu, side) {id, {"Effect", menu}, {Frame(), Side(side), Code(FileInhibitPair)}}

// The fixed pages: six group tops, the Status page, eight Master Timeline pages, seven Effect 1-99
// pages and six DEV/PBUS pages, 28 in all. The Edit record names 0x62110000, the Store page, in
// its sub frame and keeps tab 1 selected, so it stays within the Store tab. The DEV/PBUS pages
// reuse the lists and buttons of Effect 1-99 and differ in knobs and page code.
constexpr PageRecord kPages[] = {
    EFFECT_INHIBIT_PAGE(0x62100000, "Master Timeline", EFFECT_SIDE_MASTER_TIMELINE),
    EFFECT_INHIBIT_PAGE(0x62200000, "Effect 1-99", EFFECT_SIDE_EFFECT_199),
    EFFECT_INHIBIT_PAGE(0x62300000, "User DME Wipe 101-199", EFFECT_SIDE_DME_WIPE_1XX),
    EFFECT_INHIBIT_PAGE(0x62400000, "User DME Wipe 201-299", EFFECT_SIDE_DME_WIPE_2XX),
    EFFECT_INHIBIT_PAGE(0x62500000, "User DME Wipe 301-399", EFFECT_SIDE_DME_WIPE_3XX),
    EFFECT_INHIBIT_PAGE(0x62600000, "DEV/PBUS Effect 1-250", EFFECT_SIDE_DEV_PBUS),
    {0x62000000, {"Effect", "Status"},
     {Frame(), Side(EFFECT_SIDE_NONE), Buttons(EffectStatusButtons), Knobs(EffectStatusKnobs),
      Code(EffectStatusPagePair)}},
    MASTER_TIMELINE_PAGE(0x62110000, "Store", 1, MasterTimelineStoreLists, MasterTimelineStoreButtons,
                         MasterTimelineRegisterKnobs, MasterTimelineStorePagePair),
    {0x62110001, {"Effect", "Master Timeline", "Store", "Edit"},
     {{KIND_FRAME, FRAME_SUB, 0x62110000}, Side(EFFECT_SIDE_MASTER_TIMELINE), Tabs(MasterTimelineTabs, 1),
      Buttons(MasterTimelineEditButtons), Knobs(MasterTimelineRegisterKnobs), Code(MasterTimelineEditPagePair)}},
    MASTER_TIMELINE_PAGE(0x62120000, "Lock", 2, MasterTimelineRangeLists, MasterTimelineLockButtons,
                         MasterTimelineRangeKnobs, MasterTimelineLockPagePair),
    MASTER_TIMELINE_PAGE(0x62130000, "Copy", 3, MasterTimelinePairLists, MasterTimelineCopyButtons,
                         MasterTimelineCopyKnobs, MasterTimelineCopyPagePair),
    MASTER_TIMELINE_PAGE(0x62140000, "Move", 4, MasterTimelinePairLists, MasterTimelineMoveButtons,
                         MasterTimelineCopyKnobs, MasterTimelineMovePagePair),
    MASTER_TIMELINE_PAGE(0x62150000, "Swap", 5, MasterTimelinePairLists, MasterTimelineSwapButtons,
                         MasterTimelineSwapKnobs, MasterTimelineSwapPagePair),
    MASTER_TIMELINE_PAGE(0x62160000, "Delete", 6, MasterTimelineRangeLists, MasterTimelineDeleteButtons,
                         MasterTimelineRangeKnobs, MasterTimelineDeletePagePair),
    MASTER_TIMELINE_PAGE(0x62170000, "Rename", 7, MasterTimelineStoreLists, MasterTimelineRenameButtons,
                         MasterTimelineRegisterKnobs, MasterTimelineRenamePagePair),
    EFFECT_199_PAGE(0x62210000, "Attribute", 1, Effect199SingleLists, EffectAttributeButtons, EffectAttributeKnobs,
                    EffectAttributePagePair),
    EFFECT_199_PAGE(0x62220000, "Lock", 2, Effect199SingleLists, EffectLockButtons, EffectRangeKnobs,
                    EffectLockPagePair),
    EFFECT_199_PAGE(0x62230000, "Copy/Merge", 3, Effect199PairLists, EffectCopyMergeButtons, EffectCopyKnobs,
                    EffectCopyMergePagePair),
    EFFECT_199_PAGE(0x62240000, "Move", 4, Effect199PairLists, EffectMoveButtons, EffectCopyKnobs,
                    EffectMovePagePair),
    EFFECT_199_PAGE(0x62250000, "Swap", 5, Effect199PairLists, EffectSwapButtons, EffectSwapKnobs,
                    EffectSwapPagePair),
    EFFECT_199_PAGE(0x62260000, "Delete", 6, Effect199SingleLists, EffectDeleteButtons, EffectRangeKnobs,
                    EffectDeletePagePair),
    EFFECT_199_PAGE(0x62270000, "Rename", 7, Effect199RenameLists, EffectRenameButtons, EffectRegisterKnobs,
                    EffectRenamePagePair),
    DEV_PBUS_PAGE(0x62620000, "Lock", 2, Effect199SingleLists, EffectLockButtons, DevPbusRangeKnobs,
                  DevPbusEffectLockPagePair),
    DEV_PBUS_PAGE(0x62630000, "Copy/Merge", 3, Effect199PairLists, EffectCopyMergeButtons, DevPbusCopyKnobs,
                  DevPbusEffectCopyMergePagePair),
    DEV_PBUS_PAGE(0x62640000, "Move", 4, Effect199PairLists, EffectMoveButtons, DevPbusCopyKnobs,
                  DevPbusEffectMovePagePair),
    DEV_PBUS_PAGE(0x62650000, "Swap", 5, Effect199PairLists, EffectSwapButtons, DevPbusSwapKnobs,
                  DevPbusEffectSwapPagePair),
    DEV_PBUS_PAGE(0x62660000, "Delete", 6, Effect199SingleLists, EffectDeleteButtons, DevPbusRangeKnobs,
                  DevPbusEffectDeletePagePair),
    DEV_PBUS_PAGE(0x62670000, "Rename", 7, Effect199RenameLists, EffectRenameButtons, DevPbusRegisterKnobs,
                  DevPbusEffectRenamePagePair),
};
// Taken from the array itself, so a page added to kPages moves the generated records along without
// another edit.
constexpr int32_t kFixedPages = sizeof kPages / sizeof kPages[0];

// The seven pages of a user DME wipe family, in tab order: the lists, buttons and knobs of the
// Effect 1-99 pages of the same names, with the family's knobs.
struct DmeWipePage {
  // Serves as the last title level, after "Effect" and the family's own title.
  const char* title;
  // Points at the Effect 1-99 tables, so a layout change there shows in the wipe families too.
  const ListRecord* lists;
  // The button items name no family; which family a key acts on is decided by the page code in the
  // family's pairs.
  const ButtonRecord* buttons;
  const KnobRecord* knobs;
};
// The position in this table matters: the index gives the id step, the tab number and the entry of
// the family's pairs. Moving a row without moving the matching pair would join one page's lists to
// another page's code.
constexpr DmeWipePage kDmeWipePages[DME_WIPE_PAGES] = {
    {"Attribute", Effect199SingleLists, EffectAttributeButtons, UserDmeWipeRangeKnobs},
    {"Lock", Effect199SingleLists, EffectLockButtons, UserDmeWipeRangeKnobs},
    {"Copy/Merge", Effect199PairLists, EffectCopyMergeButtons, UserDmeWipeCopyKnobs},
    {"Move", Effect199PairLists, EffectMoveButtons, UserDmeWipeCopyKnobs},
    {"Swap", Effect199PairLists, EffectSwapButtons, UserDmeWipeSwapKnobs},
    {"Delete", Effect199SingleLists, EffectDeleteButtons, UserDmeWipeRangeKnobs},
    {"Rename", Effect199RenameLists, EffectRenameButtons, UserDmeWipeRegisterKnobs},
};
constexpr int32_t kDmeWipeRecords = DME_WIPE_FAMILIES * DME_WIPE_PAGES;

// Splits a running number into family and page. With seven pages per family, n = 9 gives family 1
// and page 2, which is Copy/Merge with id first_page + 0x20000 and tab 3.
constexpr PageRecord DmeWipeRecord(int32_t n) {
  const UserDmeWipeFamily& f = UserDmeWipeFamilies[n / DME_WIPE_PAGES];
  const int32_t page = n % DME_WIPE_PAGES;
  const DmeWipePage& p = kDmeWipePages[page];
  return EFFECT_MENU_PAGE(f.first_page + 0x10000u * static_cast<uint32_t>(page), f.title, p.title, f.side_entry,
                          f.tabs, static_cast<uint32_t>(page + 1), p.lists, p.buttons, p.knobs, f.pairs[page]);
}

// Maps a slot number to its record: with three families of seven pages, slots 0-27 are the fixed
// pages, 28-48 the wipe pages, and 49 onward end records. An index past the last record is
// therefore valid input.
constexpr PageRecord Record(int32_t i) {
  if (i < kFixedPages) return kPages[i];
  if (i < kFixedPages + kDmeWipeRecords) return DmeWipeRecord(i - kFixedPages);
  // Only the id of an end record is set; PAGE_TABLE_END in it is what marks the end.
  PageRecord end{};
  end.id = PAGE_TABLE_END;
  return end;
}

// Must equal the number of slots written out in EffectPages, eight groups of eight. Raising it
// also means adding a group there.
constexpr int32_t kSlots = 64;
// The comparison is strict so that at least one slot is left for the end record. At present 28 +
// 21 = 49 records leave 15.
static_assert(kFixedPages + kDmeWipeRecords < kSlots, "the table's slots hold every record and the end");

#undef EFFECT_MENU_PAGE
#undef EFFECT_199_PAGE
#undef MASTER_TIMELINE_PAGE
#undef DEV_PBUS_PAGE
#undef EFFECT_INHIBIT_PAGE

}  // namespace

// The slots after the last record are end records; the first of them ends the table.
#define EFFECT_RECORDS_8(n)                                                                            \
  Record(n), Record((n) + 1), Record((n) + 2), Record((n) + 3), Record((n) + 4), Record((n) + 5),     \
      Record((n) + 6), Record((n) + 7)
// Each group covers eight consecutive slots, so the arguments must rise by 8 without gaps: a
// skipped group would lose pages and a repeated one would enter them twice. The last group, 56,
// ends at slot 63.
const PageRecord EffectPages[] = {EFFECT_RECORDS_8(0),  EFFECT_RECORDS_8(8),  EFFECT_RECORDS_8(16),
                                  EFFECT_RECORDS_8(24), EFFECT_RECORDS_8(32), EFFECT_RECORDS_8(40),
                                  EFFECT_RECORDS_8(48), EFFECT_RECORDS_8(56)};
#undef EFFECT_RECORDS_8
