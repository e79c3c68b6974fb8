// The page records of Engineering Setup > DME (0x734). A layout variant sits right after its base
// record; the page lookup picks the variant for the units present.
#include "components/frame.h"
#include "core/page_tables.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_system/eng_setup.h"

namespace {

constexpr PageComponent DmeFrame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent DmeSubFrame(uint32_t parent) { return {KIND_FRAME, FRAME_SUB, parent}; }
constexpr PageComponent DmeSide() { return EngSetup_SideColumn(ENG_SIDE_DME); }
constexpr PageComponent DmeTabs(uint32_t tab) { return EngSetup_DmeTabRow(tab); }
constexpr PageComponent DmeButtons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent DmeLists(const ListRecord* lists = DmeNoLists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent DmeKnobs(const KnobRecord* knobs = DmeNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent DmeCode(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

#define DME_INPUT_TITLE "Engineering Setup", "DME", "Input"
#define DME_TBC_TITLE DME_INPUT_TITLE, "TBC Center"
#define DME_OUTPUT_TITLE "Engineering Setup", "DME", "Output"
#define DME_DEVIF_TITLE "Engineering Setup", "DME", "Device Interface"

}  // namespace

const PageRecord EngDmePages[] = {
    {0x73410000, {DME_INPUT_TITLE},
     {DmeFrame(), DmeSide(), DmeTabs(ENG_DME_TAB_INPUT), DmeButtons(DmeInputButtons), DmeKnobs(),
      DmeLists(DmeInputLists), DmeCode(DmeInputPagePair)}},
    {0x73410100, {DME_INPUT_TITLE},
     {DmeFrame(), DmeSide(), DmeTabs(ENG_DME_TAB_INPUT), DmeButtons(DmeInputFourButtons), DmeKnobs(),
      DmeCode(DmeInputFourPagePair)}},
    {0x73410200, {DME_INPUT_TITLE},
     {DmeFrame(), DmeSide(), DmeTabs(ENG_DME_TAB_INPUT), DmeButtons(DmeInputWideButtons), DmeKnobs(),
      DmeCode(DmeInputWidePagePair)}},
    {0x73410001, {DME_TBC_TITLE},
     {DmeSubFrame(0x73410000), DmeSide(), DmeTabs(ENG_DME_TAB_INPUT), DmeLists(), DmeButtons(DmeTbcButtons),
      DmeKnobs(DmeTbcKnobs), DmeCode(DmeTbcCenterPagePair)}},
    {0x73410101, {DME_TBC_TITLE},
     {DmeSubFrame(0x73410000), DmeSide(), DmeTabs(ENG_DME_TAB_INPUT), DmeLists(DmeTbcFourLists),
      DmeButtons(DmeTbcFourButtons), DmeKnobs(), DmeCode(DmeTbcFourPagePair)}},
    {0x73410201, {DME_TBC_TITLE},
     {DmeSubFrame(0x73410000), DmeSide(), DmeTabs(ENG_DME_TAB_INPUT), DmeLists(DmeTbcWideLists),
      DmeButtons(DmeTbcButtons), DmeKnobs(DmeTbcKnobs), DmeCode(DmeTbcWidePagePair)}},
    {0x73430000, {DME_OUTPUT_TITLE},
     {DmeFrame(), DmeSide(), DmeTabs(ENG_DME_TAB_OUTPUT), DmeLists(), DmeButtons(DmeOutputButtons), DmeKnobs(),
      DmeCode(DmeOutputPagePair)}},
    {0x73430100, {DME_OUTPUT_TITLE},
     {DmeFrame(), DmeSide(), DmeTabs(ENG_DME_TAB_OUTPUT), DmeLists(DmeOutputFourLists),
      DmeButtons(DmeOutputFourButtons), DmeKnobs(), DmeCode(DmeOutputFourPagePair)}},
    {0x73430001, {DME_OUTPUT_TITLE, "Monitor Output"},
     {DmeSubFrame(0x73430000), DmeSide(), DmeTabs(ENG_DME_TAB_OUTPUT), DmeLists(DmeMonitorLists),
      DmeButtons(DmeMonitorButtons), DmeKnobs(), DmeCode(DmeMonitorOutputPagePair)}},
    {0x73430101, {DME_OUTPUT_TITLE, "Monitor Output"},
     {DmeSubFrame(0x73430000), DmeSide(), DmeTabs(ENG_DME_TAB_OUTPUT), DmeLists(DmeMonitorLists),
      DmeButtons(DmeMonitorFourButtons), DmeKnobs(), DmeCode(DmeMonitorFourPagePair)}},
    {0x73440000, {DME_DEVIF_TITLE},
     {DmeFrame(), DmeSide(), DmeTabs(ENG_DME_TAB_DEVICE_INTERFACE), DmeLists(DmeDeviceInterfaceLists),
      DmeButtons(DmeNoButtons), DmeKnobs(), DmeCode(DmeDeviceInterfacePagePair)}},
    {0x73440100, {DME_DEVIF_TITLE},
     {DmeFrame(), DmeSide(), DmeTabs(ENG_DME_TAB_DEVICE_INTERFACE), DmeButtons(DmeNoButtons), DmeKnobs(),
      DmeCode(DmeDeviceInterfaceFourPagePair)}},
    {PAGE_TABLE_END, {}, {}},
};
