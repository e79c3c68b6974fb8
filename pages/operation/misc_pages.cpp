// The page records of the Misc menu area (0x32), with the area's side column and tab rows.
#include "components/frame.h"
#include "components/knobs.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/operation/misc_aux_mix.h"
#include "pages/operation/misc_enable.h"
#include "pages/operation/misc_safe_title.h"
#include "pages/operation/misc_transition.h"

#if SW_ME_COUNT == 4
#include "build4/misc_pages4.h"
#endif

namespace {

// The side column remembers the page left in each area in these rows.
SideRecord g_misc_side[] = {
    {1, "Enable", 0x32110000, nullptr},
    {2, "Safe Title", 0x32210000, nullptr},
    {3, "Transition", 0x32310000, nullptr},
    {0, nullptr, 0, nullptr},
};
// These numbers match the first field of the rows in g_misc_side. Each record passes one to Side
// as the row to light, so a renumbered row needs its constant changed too.
constexpr uint32_t kSideEnable = 1, kSideSafeTitle = 2, kSideTransition = 3;

// The first field is the number that Tabs receives as selected, and the zero row ends the table.
// Page 0x32110100 has no row here and selects tab 1, the same as 0x32110000.
constexpr TabRecord kEnableTabs[] = {
    {1, "Port Enable", 0x32110000, {}},
    {2, "Plug-In\nEditor", 0x32120000, {}},
    {3, "Side Flags", 0x32130000, {}},
    {0, nullptr, 0, {}},
};
constexpr TabRecord kTransitionTabs[] = {
    {1, "Key/ME/FTB", 0x32310000, {}},
    {2, "Aux Mix", 0x32320000, {}},
    {0, nullptr, 0, {}},
};

// Holds the end row alone. It is the default for Knobs, so a page without knobs of its own still
// carries a knob component.
constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
// Used only by the Aux Mix record of builds where SW_ME_COUNT is not 4, hence the attribute for
// the other build.
[[maybe_unused]] constexpr ButtonRecord kNoButtons[] = {{}};

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// Each record points at the same writable array, so what is remembered in it is shared by all
// pages of the area.
constexpr PageComponent Side(uint32_t lit) { return {KIND_SIDE, g_misc_side, lit}; }
constexpr PageComponent Tabs(const TabRecord* tabs, uint32_t selected) { return {KIND_TABS, tabs, selected}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
// Keeps the address of the pair, so the argument must be an object with static lifetime, never a
// temporary.
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

}  // namespace

// Components run from frame to page code, and the PAGE_TABLE_END record closes the table. Both
// Port Enable records name the same pair, so one handler serves both layouts. Id 0x32320000 stands
// in two preprocessor branches, of which one is compiled.
const PageRecord MiscPages[] = {
    {0x32110000, {"Misc", "Enable", "Port Enable"},
     {Frame(), Side(kSideEnable), Tabs(kEnableTabs, 1), Buttons(MiscPortEnableButtons),
      Lists(MiscPortEnableLists), Knobs(), Code(MiscPortEnablePair)}},
    // Opened in place of 0x32110000 while the switcher has four DME channels.
    {0x32110100, {"Misc", "Enable", "Port Enable"},
     {Frame(), Side(kSideEnable), Tabs(kEnableTabs, 1), Buttons(MiscPortEnableButtons4Dme), Knobs(),
      Code(MiscPortEnablePair)}},
    {0x32120000, {"Misc", "Enable", "Plug-In Editor"},
     {Frame(), Side(kSideEnable), Tabs(kEnableTabs, 2), Buttons(MiscPlugInEditorButtons),
      Lists(MiscPlugInEditorLists), Knobs(), Code(MiscPlugInEditorPair)}},
    {0x32130000, {"Misc", "Enable", "Side Flags"},
     {Frame(), Side(kSideEnable), Tabs(kEnableTabs, 3), Buttons(MiscSideFlagsButtons), Knobs(),
      Code(MiscSideFlagsPair)}},
    {0x32210000, {"Misc", "Safe Title"},
     {Frame(), Side(kSideSafeTitle), Buttons(MiscSafeTitleButtons), Lists(MiscSafeTitleLists),
      Knobs(MiscSafeTitleKnobs), Code(MiscSafeTitlePair)}},
    {0x32310000, {"Misc", "Transition"},
     {Frame(), Side(kSideTransition), Tabs(kTransitionTabs, 1), Buttons(MiscTransitionButtons),
      Lists(MiscTransitionLists), Knobs(), Code(MiscTransitionPair)}},
#if SW_ME_COUNT != 4
    // swmenu4 has an Aux Mix page of its own.
    {0x32320000, {"Misc", "Transition", "Aux Mix"},
     {Frame(), Side(kSideTransition), Tabs(kTransitionTabs, 2), Buttons(kNoButtons),
      Lists(MiscAuxMixLists), Knobs(MiscAuxMixKnobs), Code(MiscAuxMixPair)}},
#else
    // swmenu4's form pairs the buses with an Aux Mix switch.
    {0x32320000, {"Misc", "Transition", "Aux Mix"},
     {Frame(), Side(kSideTransition), Tabs(kTransitionTabs, 2), Buttons(MiscAuxMixButtons4),
      Lists(MiscAuxMixLists), Knobs(MiscAuxMixKnobs), Code(MiscAuxMixPair)}},
#endif
    {PAGE_TABLE_END, {}, {}},
};
