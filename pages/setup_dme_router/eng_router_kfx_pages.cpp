// The page records of Engineering Setup > Router/Tally and KFX (0x736, 0x737).
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/setup_dme_router/kfx/kfx_pages.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Holds nothing but the closing entry, with number 0 and null text, the same entry that ends
// DmeTbcKnobs. It has static storage, so its address can be used in the constexpr page components.
constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};

// Used by the top pages of both sections, Router/Tally and KFX, always with argument 0.
constexpr PageComponent RtFrame() { return {KIND_FRAME, FRAME_STD, 0}; }
// An editor or sub-page returns to its list page.
constexpr PageComponent RtSubFrame(uint32_t parent) { return {KIND_FRAME, FRAME_SUB, parent}; }
constexpr PageComponent RtSide() { return EngSetup_SideColumn(ENG_SIDE_ROUTER_TALLY); }
// Sub-pages pass their list page's tab, so Wiring's New and Modify pages pass the Wiring tab.
constexpr PageComponent RtTabs(uint32_t tab) { return EngSetup_RouterTallyTabRow(tab); }
constexpr PageComponent RtButtons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
// There is no default table here, so a page without lists leaves the component out, as Group Tally
// does.
constexpr PageComponent RtLists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
// Router, External Box Assign and Serial Tally take the empty default, while Group Tally has no
// knob component at all.
constexpr PageComponent RtKnobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
// Keeps a pointer to the pair, so only objects that outlive the table may be passed, not
// temporaries.
constexpr PageComponent RtCode(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

// Expands to two separate strings, to which each record adds one or two more levels: "Router"
// alone, or "Router" and "External Box Assign".
#define RT_TITLE "Engineering Setup", "Router/Tally"
#define KFX_TITLE "Engineering Setup", "KFX"
// KFX needs its own side column and, through Kfx_TabRow, its own tab row; its records take the
// other components from the Rt helpers above, so a change to those reaches both sections.
constexpr PageComponent KfxSide() { return EngSetup_SideColumn(ENG_SIDE_KFX); }

}  // namespace

// Each sub-page's number is its list page's number plus 1 or 2, and its frame names that list page
// as parent: 0x73650002 goes with 0x73650000. When a page is added, number, parent and tab have to
// agree. The New and Modify pages of Tally Enable share one set of lists and knobs and differ in
// buttons and code, so an edit to TallyEnableEditLists affects both; Wiring and Tally Copy have
// separate tables for the two. The KFX records take their numbers from named constants. The
// PAGE_TABLE_END record closes the table and must remain last.
const PageRecord EngRouterKfxPages[] = {
    // Router/Tally (0x736)
    {0x73610000, {RT_TITLE, "Router"},
     {RtFrame(), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_ROUTER), RtLists(RouterLists), RtButtons(RouterButtons),
      RtKnobs(), RtCode(RouterTallyRouterPagePair)}},
    {0x73610001, {RT_TITLE, "Router", "External Box Assign"},
     {RtSubFrame(0x73610000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_ROUTER), RtLists(ExtBoxAssignLists),
      RtButtons(ExtBoxAssignButtons), RtKnobs(), RtCode(RouterTallyExtBoxAssignPagePair)}},
    {0x73620000, {RT_TITLE, "Group Tally"},
     {RtFrame(), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_GROUP_TALLY), RtButtons(GroupTallyButtons),
      RtCode(RouterTallyGroupTallyPagePair)}},
    {0x73630000, {RT_TITLE, "Wiring"},
     {RtFrame(), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_WIRING), RtLists(WiringLists), RtButtons(WiringButtons),
      RtKnobs(WiringKnobs), RtCode(RouterTallyWiringPagePair)}},
    {0x73630001, {RT_TITLE, "Wiring", "New"},
     {RtSubFrame(0x73630000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_WIRING), RtLists(WiringNewLists),
      RtButtons(WiringNewButtons), RtKnobs(WiringNewKnobs), RtCode(RouterTallyWiringNewPagePair)}},
    {0x73630002, {RT_TITLE, "Wiring", "Modify"},
     {RtSubFrame(0x73630000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_WIRING), RtLists(WiringModifyLists),
      RtButtons(WiringModifyButtons), RtKnobs(WiringModifyKnobs), RtCode(RouterTallyWiringModifyPagePair)}},
    {0x73640000, {RT_TITLE, "Tally Enable"},
     {RtFrame(), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_TALLY_ENABLE), RtLists(TallyEnableLists),
      RtButtons(TallyEnableButtons), RtKnobs(TallyEnableKnobs), RtCode(RouterTallyTallyEnablePagePair)}},
    {0x73640001, {RT_TITLE, "Tally Enable", "New"},
     {RtSubFrame(0x73640000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_TALLY_ENABLE), RtLists(TallyEnableEditLists),
      RtButtons(TallyEnableNewButtons), RtKnobs(TallyEnableEditKnobs), RtCode(RouterTallyTallyEnableNewPagePair)}},
    {0x73640002, {RT_TITLE, "Tally Enable", "Modify"},
     {RtSubFrame(0x73640000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_TALLY_ENABLE), RtLists(TallyEnableEditLists),
      RtButtons(TallyEnableModifyButtons), RtKnobs(TallyEnableEditKnobs),
      RtCode(RouterTallyTallyEnableModifyPagePair)}},
    {0x73650000, {RT_TITLE, "Tally Copy"},
     {RtFrame(), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_TALLY_COPY), RtLists(TallyCopyLists),
      RtButtons(TallyCopyButtons), RtKnobs(TallyCopyKnobs), RtCode(RouterTallyTallyCopyPagePair)}},
    {0x73650001, {RT_TITLE, "Tally Copy", "New"},
     {RtSubFrame(0x73650000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_TALLY_COPY), RtLists(TallyCopyNewLists),
      RtButtons(TallyCopyNewButtons), RtKnobs(TallyCopyNewKnobs), RtCode(RouterTallyTallyCopyNewPagePair)}},
    {0x73650002, {RT_TITLE, "Tally Copy", "Modify"},
     {RtSubFrame(0x73650000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_TALLY_COPY), RtLists(TallyCopyModifyLists),
      RtButtons(TallyCopyModifyButtons), RtKnobs(TallyCopyModifyKnobs), RtCode(RouterTallyTallyCopyModifyPagePair)}},
    {0x73660000, {RT_TITLE, "Parallel Tally"},
     {RtFrame(), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_PARALLEL_TALLY), RtLists(ParallelTallyLists),
      RtButtons(ParallelTallyButtons), RtKnobs(ParallelTallyKnobs), RtCode(RouterTallyParallelTallyPagePair)}},
    {0x73660001, {RT_TITLE, "Parallel Tally", "Set"},
     {RtSubFrame(0x73660000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_PARALLEL_TALLY), RtLists(ParallelTallySetLists),
      RtButtons(ParallelTallySetButtons), RtKnobs(ParallelTallySetKnobs), RtCode(RouterTallyParallelTallySetPagePair)}},
    {0x73670000, {RT_TITLE, "Serial Tally"},
     {RtFrame(), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_SERIAL_TALLY), RtLists(SerialTallyLists),
      RtButtons(SerialTallyButtons), RtKnobs(), RtCode(RouterTallySerialTallyPagePair)}},
    {0x73670001, {RT_TITLE, "Serial Tally", "Source Assign"},
     {RtSubFrame(0x73670000), RtSide(), RtTabs(ENG_ROUTER_TALLY_TAB_SERIAL_TALLY), RtLists(SourceAssignLists),
      RtButtons(SourceAssignButtons), RtKnobs(SourceAssignKnobs), RtCode(RouterTallySourceAssignPagePair)}},
    // KFX (0x737)
    {KFX_CONFIG_PAGE, {KFX_TITLE, "Config"},
     {RtFrame(), KfxSide(), Kfx_TabRow(KFX_TAB_CONFIG), RtButtons(KfxConfigButtons), RtLists(KfxConfigLists),
      RtKnobs(KfxConfigKnobs), RtCode(KfxConfigPair)}},
    {KFX_INPUT_PAGE, {KFX_TITLE, "Input"},
     {RtFrame(), KfxSide(), Kfx_TabRow(KFX_TAB_INPUT), RtButtons(KfxInputButtons), RtLists(KfxInputLists),
      RtKnobs(KfxInputKnobs), RtCode(KfxInputPair)}},
    {KFX_OUTPUT_PAGE, {KFX_TITLE, "Output"},
     {RtFrame(), KfxSide(), Kfx_TabRow(KFX_TAB_OUTPUT), RtButtons(KfxOutputButtons), RtLists(KfxOutputLists),
      RtKnobs(KfxOutputKnobs), RtCode(KfxOutputPair)}},
    {PAGE_TABLE_END, {}, {}},
};
