// The page records of the Shotbox menu area (0x64): the eight Shotbox > Register pages with the
// Shotbox side column and tab row.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/registers/shotbox_pages.h"
#include "files/file_inhibit.h"

// The side column remembers the last page of its entry here.
SideRecord ShotboxSide[] = {
    {1, "Register", 0x64110000, nullptr},
    {0, nullptr, 0, nullptr},
};

// Each tab leads to a page id that must exist in the page table below. Edit has no tab of its own;
// it is reached by the key on Store/Recall. The entry with id 0 ends the row.
const TabRecord ShotboxTabs[] = {
    {1, "Store/Recall", 0x64110000, {}}, {2, "Lock", 0x64120000, {}},   {3, "Copy", 0x64130000, {}},
    {4, "Move", 0x64140000, {}},         {5, "Swap", 0x64150000, {}},   {6, "Delete", 0x64160000, {}},
    {7, "Rename", 0x64170000, {}},       {0, nullptr, 0, {}},
};

namespace {

constexpr PageComponent Side() { return {KIND_SIDE, ShotboxSide, 1}; }
// The tab to show as selected; a page without its own tab passes that of the page it belongs to.
constexpr PageComponent Tabs(uint32_t selected) { return {KIND_TABS, ShotboxTabs, selected}; }
// These helpers keep only a pointer, so the tables passed in must last as long as the page
// records. All of them here are globals.
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs) { return {KIND_KNOBS, knobs, 0}; }
// Takes the pair by reference and stores its address; a temporary would leave the record pointing
// at nothing.
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

// A Shotbox > Register page: frame, side column, tab row, lists, buttons, knobs and page code.
#define SHOTBOX_PAGE(id, title, tab, lists, buttons, knobs, pair)                                             \
  {id, {"Shotbox", "Register", title},                                                                       \
   {{KIND_FRAME, FRAME_STD, 0}, Side(), Tabs(tab), Lists(lists), Buttons(buttons), Knobs(knobs), Code(pair)}}

}  // namespace

// The order within a record is frame, side column, tabs, then contents and page code. Edit differs
// from the pages around it: it is a sub frame that names 0x64110000 as its parent, keeps the Store
// tab selected and has no list, because its code draws the grid itself. Copy and Move share lists
// and knobs, while Swap brings its own knobs. PAGE_TABLE_END must stay last.
const PageRecord ShotboxPages[] = {
    // The group top: the file-transfer notice.
    {0x64100000, {"Shotbox", "Register"}, {{KIND_FRAME, FRAME_STD, 0}, Side(), {KIND_PAGE_CODE, &FileInhibitPair, 0}}},
    SHOTBOX_PAGE(0x64110000, "Store/Recall", SHOTBOX_TAB_STORE, ShotboxRegisterLists, ShotboxStoreButtons,
                 ShotboxRegisterKnobs, ShotboxStoreRecallPagePair),
    {0x64110001, {"Shotbox", "Register", "Store/Recall", "Edit"},
     {{KIND_FRAME, FRAME_SUB, 0x64110000}, Side(), Tabs(SHOTBOX_TAB_STORE), Buttons(ShotboxEditButtons),
      Knobs(ShotboxRegisterKnobs), Code(ShotboxEditPagePair)}},
    SHOTBOX_PAGE(0x64120000, "Lock", SHOTBOX_TAB_LOCK, ShotboxRangeLists, ShotboxLockButtons, ShotboxRangeKnobs,
                 ShotboxLockPagePair),
    SHOTBOX_PAGE(0x64130000, "Copy", SHOTBOX_TAB_COPY, ShotboxPairLists, ShotboxCopyButtons, ShotboxCopyKnobs,
                 ShotboxCopyPagePair),
    SHOTBOX_PAGE(0x64140000, "Move", SHOTBOX_TAB_MOVE, ShotboxPairLists, ShotboxMoveButtons, ShotboxCopyKnobs,
                 ShotboxMovePagePair),
    SHOTBOX_PAGE(0x64150000, "Swap", SHOTBOX_TAB_SWAP, ShotboxPairLists, ShotboxSwapButtons, ShotboxSwapKnobs,
                 ShotboxSwapPagePair),
    SHOTBOX_PAGE(0x64160000, "Delete", SHOTBOX_TAB_DELETE, ShotboxRangeLists, ShotboxDeleteButtons,
                 ShotboxRangeKnobs, ShotboxDeletePagePair),
    SHOTBOX_PAGE(0x64170000, "Rename", SHOTBOX_TAB_RENAME, ShotboxRegisterLists, ShotboxRenameButtons,
                 ShotboxRegisterKnobs, ShotboxRenamePagePair),
    {PAGE_TABLE_END, {}, {}},
};
#undef SHOTBOX_PAGE
