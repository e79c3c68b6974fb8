// The page records of the Key Frame menu area (0x61) after the Time Line page, with the area's tab
// row: DME User PGM, Timeline Assign and Region Select.
#include "components/frame.h"
#include "components/knobs.h"
#include "components/tabs.h"
#include "core/page_tables.h"
#include "pages/effect/key_frame_dme_user_pgm.h"
#include "pages/effect/key_frame_region_select.h"
#include "pages/effect/key_frame_timeline_assign.h"

namespace {

// Tab 3 leads to the path editor's page id, which has no record of its own.
constexpr TabRecord kKeyFrameTabs[] = {
    {1, "Time Line", 0x61110000, {}},
    {3, "Path", 0x61130000, {}},
    {4, "DME User\nPGM", KF_DME_USER_PGM_PAGE, {}},
    {5, "Timeline\nAssign", KF_TIMELINE_ASSIGN_PAGE, {}},
    {7, "Region\nSelect", KF_REGION_SELECT_PAGE, {}},
    {0, nullptr, 0, {}},
};
constexpr uint32_t kTabDmeUserPgm = 4, kTabTimelineAssign = 5, kTabRegionSelect = 7;

constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
constexpr PageComponent Tabs(uint32_t selected) { return {KIND_TABS, kKeyFrameTabs, selected}; }
constexpr PageComponent Buttons(const ButtonRecord* buttons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Lists(const ListRecord* lists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

}  // namespace

const PageRecord KeyFramePages[] = {
    {KF_DME_USER_PGM_PAGE, {"Key Frame", "DME User PGM"},
     {Frame(), Tabs(kTabDmeUserPgm), Knobs(), Buttons(KeyFrameDmeUserPgmButtons), Code(KeyFrameDmeUserPgmPage)}},
    {KF_TIMELINE_ASSIGN_PAGE, {"Key Frame", "Timeline Assign"},
     {Frame(), Tabs(kTabTimelineAssign), Knobs(), Lists(KeyFrameTimelineAssignLists),
      Buttons(KeyFrameTimelineAssignButtons), Knobs(KeyFrameTimelineAssignKnobs), Code(KeyFrameTimelineAssignPage)}},
    {KF_REGION_SELECT_PAGE, {"Key Frame", "Region Select"},
     {Frame(), Tabs(kTabRegionSelect), Buttons(KeyFrameRegionSelectButtons), Knobs(), Code(KeyFrameRegionSelectPage)}},
    {PAGE_TABLE_END, {}, {}},
};
