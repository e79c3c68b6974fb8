// The page records of the KFX and SP menu area (0x52), with the area's side column and tab rows.
#include "components/frame.h"
#include "components/knobs.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/page_tables.h"
#include "pages/operation/kfx_manipulate.h"
#include "pages/operation/kfx_modify.h"
#include "pages/operation/kfx_shutdown.h"

namespace {

// The side column remembers the page left in each area in these rows.
SideRecord g_kfx_side[] = {
    {1, "FX", 0x52110000, nullptr},
    {7, "Shutdown", 0x52710000, nullptr},
    {0, nullptr, 0, nullptr},
};
// These ids repeat the first column of g_kfx_side, so Side(kSideFx) lights the row with id 1.
// Renumbering a row there means changing its constant here too.
constexpr uint32_t kSideFx = 1, kSideShutdown = 7;

// The ids 1 and 2 are the values the page records pass as the selected tab. The row with id 0 ends
// the list.
constexpr TabRecord kFxTabs[] = {
    {1, "Modify", 0x52110000, {}},
    {2, "Manipulate", 0x52120000, {}},
    {0, nullptr, 0, {}},
};
constexpr TabRecord kShutdownTabs[] = {
    {1, "Shutdown", 0x52710000, {}},
    {0, nullptr, 0, {}},
};

// The single row has id 0, the same form as an end row, so the column is present but holds no
// knobs of its own.
constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr ButtonRecord kNoButtons[] = {{}};

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// The component holds the address of the writable table, not a copy, so pages given this table
// share one remembered target per area.
constexpr PageComponent Side(uint32_t lit) { return {KIND_SIDE, g_kfx_side, lit}; }
constexpr PageComponent Tabs(const TabRecord* tabs, uint32_t selected) { return {KIND_TABS, tabs, selected}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Knobs() { return {KIND_KNOBS, kNoKnobs, 0}; }
// Only the address of the pair is kept, so the argument must be an object that lives as long as
// the page table.
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

}  // namespace

// An id here must equal the target written in the side or tab rows, or a touch there leads to no
// record. Manipulate has no side row: it lights Fx and selects tab 2.
const PageRecord KfxPages[] = {
    {0x52110000, {"KFX", "Fx", "Modify"},
     {Frame(), Side(kSideFx), Tabs(kFxTabs, 1), Buttons(KfxFxModifyButtons), Knobs(), Code(KfxFxModifyPair)}},
    {0x52120000, {"KFX", "Fx", "Manipulate"},
     {Frame(), Side(kSideFx), Tabs(kFxTabs, 2), Buttons(kNoButtons), Knobs(), Code(KfxFxManipulatePair)}},
    {0x52710000, {"KFX", "Shutdown", "Shutdown"},
     {Frame(), Side(kSideShutdown), Tabs(kShutdownTabs, 1), Buttons(KfxShutdownButtons), Knobs(),
      Code(KfxShutdownPair)}},
    {PAGE_TABLE_END, {}, {}},
};
