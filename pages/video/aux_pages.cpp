// The page records of the Aux/Mon menu area (0x23), with the area's side column and tab row.
#include "components/frame.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/video/aux_bus.h"

namespace {

// The side column remembers the page left through its key.
SideRecord g_aux_side[] = {
    {1, "Aux Bus", 0x23110000, nullptr},
    {0, nullptr, 0, nullptr},
};

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent Side(SideRecord* table) { return {KIND_SIDE, table, 1}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

#if SW_ME_COUNT == 4
// swmenu4's CCR page stands in for the Video Process page on a type-2048 switcher and has its own
// side key.
SideRecord g_aux_ccr_side[] = {
    {1, "Aux Bus", 0x23110100, nullptr},
    {0, nullptr, 0, nullptr},
};
#else
constexpr TabRecord kAuxBusTabs[] = {
    {1, "Video\nProcess", 0x23110000, {}},
    {2, "CCR", 0x23120000, {}},
    {0, nullptr, 0, {}},
};
constexpr PageComponent Tabs(uint32_t selected) { return {KIND_TABS, kAuxBusTabs, selected}; }
#endif

}  // namespace

const PageRecord AuxPages[] = {
#if SW_ME_COUNT == 4
    {0x23110000, {"Aux", "Aux Bus"},
     {Frame(), Side(g_aux_side), Buttons(AuxVpButtons), Lists(AuxVpLists), Knobs(AuxVpBusKnobs),
      Code(AuxBusVideoProcessPair)}},
    {0x23110100, {"Aux", "Aux Bus"},
     {Frame(), Side(g_aux_ccr_side), Buttons(AuxCcrButtons), Lists(AuxCcrLists), Knobs(AuxCcrBusKnobs),
      Code(AuxBusCcrPair)}},
#else
    {0x23110000, {"Aux", "Aux Bus", "Video Process"},
     {Frame(), Side(g_aux_side), Tabs(1), Buttons(AuxVpButtons), Lists(AuxVpLists), Knobs(AuxVpBusKnobs),
      Code(AuxBusVideoProcessPair)}},
    {0x23120000, {"Aux", "Aux Bus", "CCR"},
     {Frame(), Side(g_aux_side), Tabs(2), Buttons(AuxCcrButtons), Lists(AuxCcrLists), Knobs(AuxCcrBusKnobs),
      Code(AuxBusCcrPair)}},
#endif
    {PAGE_TABLE_END, {}, {}},
};
