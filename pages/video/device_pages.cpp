// The page records of the Device menu area (0x53), with the area's side column and tab rows.
#include "components/frame.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/page_tables.h"
#include "pages/video/device_pages.h"

namespace {

// The side column remembers the page left in each entry in these rows.
SideRecord g_device_side[] = {
    {1, "GPI\nTimeline", 0x53110000, nullptr},
    {2, "P-Bus\nTimeline", 0x53210000, nullptr},
    {3, "DDR/VTR", 0x53310000, nullptr},
    {0, nullptr, 0, nullptr},
};
// These match the first field of the g_device_side rows. Side() passes one on as the row to light,
// so renumbering a row means changing its constant too.
constexpr uint32_t kSideGpi = 1, kSidePbus = 2, kSideDdrVtr = 3;

// The first field is the number Tabs() is given as the selected tab, the third is the tab's page
// code, and the zero record ends the table.
constexpr TabRecord kGpiTabs[] = {
    {1, "GPI\nTimeline", 0x53110000, {}},
    {0, nullptr, 0, {}},
};
constexpr TabRecord kPbusTabs[] = {
    {1, "P-Bus\nTimeline", 0x53210000, {}},
    {0, nullptr, 0, {}},
};
// Tab numbers and page records must agree: tab 2 names 0x53320000, and that page's record passes 2
// to Tabs(). Its Rewind Action page 0x53320001 passes 2 as well, so the parent's tab stays
// selected there.
constexpr TabRecord kDdrVtrTabs[] = {
    {1, "Cueup&Play", 0x53310000, {}},
    {2, "Timeline", 0x53320000, {}},
    {3, "File List", 0x53330000, {}},
    {0, nullptr, 0, {}},
};

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// A Rewind Action page is a framed window over its Timeline page, to which it returns.
constexpr PageComponent SubFrame(uint32_t parent) { return {KIND_FRAME, FRAME_SUB, parent}; }
// The pages of this area hand out the same writable array, so a page remembered in a row is shared
// by them and not kept per page.
constexpr PageComponent Side(uint32_t lit) { return {KIND_SIDE, g_device_side, lit}; }
constexpr PageComponent Tabs(const TabRecord* tabs, uint32_t selected) { return {KIND_TABS, tabs, selected}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs) { return {KIND_KNOBS, knobs, 0}; }
// Only the address of the pair is kept, so the argument must be an object that lives for the whole
// run, such as the extern pairs. A temporary would leave a dangling pointer.
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

}  // namespace

// A Rewind Action page has its parent's code plus 1 and repeats the parent's side row and tab:
// 0x53210001 sits over 0x53210000 with kSidePbus and tab 1. The P-Bus and DDR/VTR Rewind Action
// records also reuse the parent's knob table, while the GPI one has its own. The PAGE_TABLE_END
// record must stay last, since the table carries no count.
const PageRecord DevicePages[] = {
    {0x53110000, {"Device", "GPI Timeline", "GPI Timeline"},
     {Frame(), Side(kSideGpi), Tabs(kGpiTabs, 1), Lists(DeviceGpiTimelineLists), Buttons(DeviceGpiTimelineButtons),
      Knobs(DeviceGpiTimelineKnobs), Code(DeviceGpiTimelinePair)}},
    {0x53110001, {"Device", "GPI Timeline", "GPI Timeline", "Rewind Action"},
     {SubFrame(0x53110000), Side(kSideGpi), Tabs(kGpiTabs, 1), Lists(DeviceGpiRewindActionLists),
      Buttons(DeviceGpiRewindActionButtons), Knobs(DeviceGpiRewindActionKnobs), Code(DeviceGpiRewindActionPair)}},
    {0x53210000, {"Device", "P-Bus Timeline", "P-Bus Timeline"},
     {Frame(), Side(kSidePbus), Tabs(kPbusTabs, 1), Lists(DevicePbusTimelineLists),
      Buttons(DevicePbusTimelineButtons), Knobs(DevicePbusTimelineKnobs), Code(DevicePbusTimelinePair)}},
    {0x53210001, {"Device", "P-Bus Timeline", "P-Bus Timeline", "Rewind Action"},
     {SubFrame(0x53210000), Side(kSidePbus), Tabs(kPbusTabs, 1), Lists(DevicePbusRewindActionLists),
      Buttons(DevicePbusRewindActionButtons), Knobs(DevicePbusTimelineKnobs), Code(DevicePbusRewindActionPair)}},
    {0x53310000, {"Device", "DDR/VTR", "Cueup&Play"},
     {Frame(), Side(kSideDdrVtr), Tabs(kDdrVtrTabs, 1), Lists(DeviceCueupPlayLists), Buttons(DeviceCueupPlayButtons),
      Knobs(DeviceCueupPlayKnobs), Code(DeviceCueupPlayPair)}},
    {0x53320000, {"Device", "DDR/VTR", "Timeline"},
     {Frame(), Side(kSideDdrVtr), Tabs(kDdrVtrTabs, 2), Lists(DeviceDdrVtrTimelineLists),
      Buttons(DeviceDdrVtrTimelineButtons), Knobs(DeviceDdrVtrTimelineKnobs), Code(DeviceDdrVtrTimelinePair)}},
    {0x53320001, {"Device", "DDR/VTR", "Timeline", "Rewind Action"},
     {SubFrame(0x53320000), Side(kSideDdrVtr), Tabs(kDdrVtrTabs, 2), Lists(DeviceDdrVtrRewindActionLists),
      Buttons(DeviceDdrVtrRewindActionButtons), Knobs(DeviceDdrVtrTimelineKnobs), Code(DeviceDdrVtrRewindActionPair)}},
    {0x53330000, {"Device", "DDR/VTR", "File List"},
     {Frame(), Side(kSideDdrVtr), Tabs(kDdrVtrTabs, 3), Lists(DeviceFileListLists), Buttons(DeviceFileListButtons),
      Knobs(DeviceFileListKnobs), Code(DeviceFileListPair)}},
    {PAGE_TABLE_END, {}, {}},
};
