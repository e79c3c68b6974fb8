// The page records of Engineering Setup > Panel (0x732).
#include "components/buttons.h"
#include "components/frame.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/config_dsk_fader.h"
#include "pages/setup_panel/config_key_trans_link.h"
#include "pages/setup_panel/config_link_program.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_system/eng_setup.h"

namespace {

constexpr KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
constexpr ButtonRecord kNoButtons[] = {{}};
constexpr ListRecord kNoLists[] = {{0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0}};

constexpr uint32_t kConfigPage = 0x73210000;

constexpr PageComponent Frame() { return {KIND_FRAME, FRAME_STD, 0}; }
// A Config sub-page returns to its parent.
constexpr PageComponent SubFrame(uint32_t parent = kConfigPage) { return {KIND_FRAME, FRAME_SUB, parent}; }
constexpr PageComponent Side() { return EngSetup_SideColumn(ENG_SIDE_PANEL); }
constexpr PageComponent ConfigTabs() { return EngSetup_PanelTabRow(ENG_PANEL_TAB_CONFIG); }
constexpr PageComponent Buttons(const ButtonRecord* buttons = kNoButtons) { return {KIND_BUTTONS, buttons, 0}; }
constexpr PageComponent Lists(const ListRecord* lists = kNoLists) { return {KIND_LIST, lists, 0}; }
constexpr PageComponent Knobs(const KnobRecord* knobs = kNoKnobs) { return {KIND_KNOBS, knobs, 0}; }
constexpr PageComponent Code(const PageProcPair& pair) { return {KIND_PAGE_CODE, &pair, 0}; }

#define PNL_CONFIG_TITLE "Engineering Setup", "Panel", "Config"

}  // namespace

const PageRecord EngPanelPages[] = {
    // The Config page builds its list itself, with or without the Main/Sub column.
    {kConfigPage, {PNL_CONFIG_TITLE},
     {Frame(), Side(), ConfigTabs(), Lists(), Buttons(PanelConfigButtons), Knobs(PanelConfigKnobs),
      Code(PanelConfigPair)}},
#if SW_ME_COUNT == 5
    {0x73210011, {PNL_CONFIG_TITLE, "MP2 Main/Sub Assign"},
     {SubFrame(), Side(), ConfigTabs(), Lists(PanelMp2MainSubLists), Buttons(PanelMp2MainSubButtons),
      Knobs(PanelConfigKnobs), Code(PanelMp2MainSubPair)}},
    {0x73210001, {PNL_CONFIG_TITLE, "DSK Fader Assign"},
     {SubFrame(), Side(), ConfigTabs(), Lists(DskFaderAssignLists), Buttons(DskFaderAssignButtons), Knobs(),
      Code(DskFaderAssignPair)}},
    {0x73210030, {PNL_CONFIG_TITLE, "DSK Fader Assign", "Fader Assign"},
     {SubFrame(0x73210001), Side(), ConfigTabs(), Knobs(), Lists(DskFaderAssignLists), Buttons(FaderAssignButtons),
      Code(FaderAssignPair)}},
    {0x73210002, {PNL_CONFIG_TITLE, "Link/Program Button", "Key Trans Link"},
     {SubFrame(), Side(), ConfigTabs(), Lists(KeyTransLinkLists), Buttons(KeyTransLinkButtons),
      Knobs(KeyTransLinkKnobs), Code(KeyTransLinkPair)}},
    {0x73210008, {PNL_CONFIG_TITLE, "Link/Program Button"},
     {SubFrame(), Side(), ConfigTabs(), Buttons(LinkProgramButtons), Code(LinkProgramPair)}},
#else
    {0x73210002, {PNL_CONFIG_TITLE, "Key Trans Link"},
     {SubFrame(), Side(), ConfigTabs(), Lists(KeyTransLinkLists), Buttons(KeyTransLinkButtons),
      Knobs(KeyTransLinkKnobs), Code(KeyTransLinkPair)}},
#endif
    {PAGE_TABLE_END, {}, {}},
};
