// The page records of Engineering Setup > DME (0x734). A layout variant sits right after its base
// record; the page lookup picks the variant for the units present.
#include "components/frame.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "pages/setup_dme_router/dme/dme_gpi.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// The argument stays 0 for the top pages. The DME2 GPI Output pages also use this frame, but pass
// 0x73440000.
constexpr PageComponent DmeFrame(uint32_t argument = 0) { return {KIND_FRAME, FRAME_STD, argument}; }
// The parent is given as the base page's number even when the page is a variant: TBC Center
// 0x73410101 names 0x73410000, not 0x73410100. An H/L Set page names its GPI Input page, so
// 0x73440005 has 0x73440004 as parent.
constexpr PageComponent DmeSubFrame(uint32_t parent) { return {KIND_FRAME, FRAME_SUB, parent}; }
constexpr PageComponent DmeSide() { return EngSetup_SideColumn(ENG_SIDE_DME); }
// A sub-page passes the tab of the top page it belongs to, so TBC Center passes the Input tab and
// Monitor Output the Output tab.
constexpr PageComponent DmeTabs(uint32_t tab) { return EngSetup_DmeTabRow(tab); }
constexpr PageComponent DmeButtons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
// The default is for a page that names no lists of its own yet still needs the list component. The
// base TBC Center page is one: its init picks between two tables and calls List_Create itself.
// Pages such as 0x73410100 leave the component out altogether.
constexpr PageComponent DmeLists(const ListRecord* lists = DmeNoLists) { return {KIND_LIST, lists, 0}; }
// Unlike lists, a knob component is present in every record of this table, so pages without knobs
// take the default instead of omitting it.
constexpr PageComponent DmeKnobs(const KnobRecord* knobs = DmeNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
// Stores the address of the pair, not a copy, so the argument must be an object that lives as long
// as the table, such as DmeTbcCenterPagePair. A temporary would leave a dangling pointer.
constexpr PageComponent DmeCode(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

// The title macros expand to several strings separated by commas, one per level, not to one joined
// string. They therefore work only inside a braced list, where more levels can follow.
#define DME_INPUT_TITLE "Engineering Setup", "DME", "Input"
// Builds on the Input title and gives four levels: "Engineering Setup", "DME", "Input", "TBC
// Center".
#define DME_TBC_TITLE DME_INPUT_TITLE, "TBC Center"
#define DME_OUTPUT_TITLE "Engineering Setup", "DME", "Output"
// The GPI macros in the table append to this: a GPI Input page has four levels, and its H/L Set
// page five.
#define DME_DEVIF_TITLE "Engineering Setup", "DME", "Device Interface"

}  // namespace

// In a page number the last two hex digits tell sub-pages apart and the two before them the layout
// variant: 0x73410001 is TBC Center, 0x73410101 and 0x73410201 its variants. The table as a whole
// is not in rising order, since the H/L Set pages come after all the GPI Input pages, so a new
// variant must be placed by hand right below its base record. The DME3 and DME4 pages, and DME1
// GPI Output, exist only where SW_ME_COUNT is 5. The PAGE_TABLE_END record must stay last.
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
    // GPI Input of each DME (DME1 also in the four-DME and DME1-wide layouts), H/L Set, GPI Output.
#define DME_GPI_PAGE_FRAMED(FRAME, ID, TITLE, BUTTONS, LISTS, KNOBS, PAIR)                                \
  {ID, {DME_DEVIF_TITLE, TITLE},                                                                            \
   {FRAME, DmeSide(), DmeTabs(ENG_DME_TAB_DEVICE_INTERFACE), DmeLists(LISTS), DmeButtons(BUTTONS),           \
    DmeKnobs(KNOBS), DmeCode(PAIR)}}
#define DME_GPI_PAGE(ID, TITLE, PARENT, BUTTONS, LISTS, PAIR) \
  DME_GPI_PAGE_FRAMED(DmeSubFrame(PARENT), ID, TITLE, BUTTONS, LISTS, DmeNoKnobs, PAIR)
#define DME_GPI_OUT_PAGE(ID, TITLE, PARENT, BUTTONS) \
  DME_GPI_PAGE_FRAMED(DmeSubFrame(PARENT), ID, TITLE, BUTTONS, DmeGpiOutputLists, DmeGpiOutputKnobs, DmeGpiOutputPagePair)
#define DME_GPI_HL_PAGE(ID, TITLE, PARENT)                                                                 \
  {ID, {DME_DEVIF_TITLE, TITLE, "H/L Set"},                                                                 \
   {DmeSubFrame(PARENT), DmeSide(), DmeTabs(ENG_DME_TAB_DEVICE_INTERFACE), DmeLists(DmeGpiHlSetLists),      \
    DmeButtons(DmeGpiHlSetButtons), DmeKnobs(), DmeCode(DmeGpiHlSetPagePair)}}
    // swmenu4's DME1 page builds its buttons by the reference DME's model.
    DME_GPI_PAGE(0x73440001, "DME1 GPI Input", 0x73440000, build::FourMe ? DmeNoButtons : DmeGpiIn1Buttons,
                 DmeGpiInputLists, DmeGpiInputPagePair),
    DME_GPI_PAGE(0x73440101, "DME1 GPI Input", 0x73440000, DmeGpiIn1TwoButtons, DmeGpiInputLists, DmeGpiInputPagePair),
    DME_GPI_PAGE(0x73440201, "DME1 GPI Input", 0x73440000, DmeGpiIn1Buttons, DmeGpiInputLists, DmeGpiInputPagePair),
    DME_GPI_PAGE(0x73440004, "DME2 GPI Input", 0x73440000, DmeGpiIn2Buttons, DmeGpiInputLists, DmeGpiInputPagePair),
    DME_GPI_PAGE(0x73440104, "DME2 GPI Input", 0x73440000, DmeGpiIn2TwoButtons, DmeGpiInputLists, DmeGpiInputPagePair),
#if SW_ME_COUNT == 5
    DME_GPI_PAGE(0x73440007, "DME3 GPI Input", 0x73440000, DmeGpiIn3Buttons, DmeGpiInputLists, DmeGpiInputPagePair),
    DME_GPI_PAGE(0x73440010, "DME4 GPI Input", 0x73440000, DmeGpiIn4Buttons, DmeGpiInputLists, DmeGpiInputPagePair),
#endif
    DME_GPI_HL_PAGE(0x73440002, "DME1 GPI Input", 0x73440001),
    DME_GPI_HL_PAGE(0x73440005, "DME2 GPI Input", 0x73440004),
#if SW_ME_COUNT == 5
    DME_GPI_HL_PAGE(0x73440008, "DME3 GPI Input", 0x73440007),
    DME_GPI_HL_PAGE(0x73440011, "DME4 GPI Input", 0x73440010),
    DME_GPI_OUT_PAGE(0x73440003, "DME1 GPI Output", 0x73440000, DmeGpiOut1Buttons),
    DME_GPI_OUT_PAGE(0x73440103, "DME1 GPI Output", 0x73440000, DmeGpiOut1TwoButtons),
#endif
    // The DME2 GPI Output pages carry the top pages' frame row, with Device Interface as its argument.
    DME_GPI_PAGE_FRAMED(DmeFrame(0x73440000), 0x73440006, "DME2 GPI Output", DmeGpiOut2Buttons, DmeGpiOutputLists,
                        DmeGpiOutputKnobs, DmeGpiOutputPagePair),
    DME_GPI_PAGE_FRAMED(DmeFrame(0x73440000), 0x73440106, "DME2 GPI Output", DmeGpiOut2TwoButtons, DmeGpiOutputLists,
                        DmeGpiOutputKnobs, DmeGpiOutputPagePair),
#if SW_ME_COUNT == 5
    DME_GPI_OUT_PAGE(0x73440009, "DME3 GPI Output", 0x73440000, DmeGpiOut3Buttons),
    DME_GPI_OUT_PAGE(0x73440012, "DME4 GPI Output", 0x73440000, DmeGpiOut4Buttons),
#endif
    {PAGE_TABLE_END, {}, {}},
};
