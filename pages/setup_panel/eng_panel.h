// What every Engineering Setup > Panel page shares: the Panel tab row and the grid buttons. The side
// column, the setup-lock test and the blocking waits are those of every Engineering Setup page
// (pages/setup_system/eng_setup.h).
//
// A Panel page record names the side column with "Panel" lit and the tab row with its tab selected;
// a sub-page takes the sub-page frame with its parent page as the frame's argument:
//
//   {0x73210001, {"Engineering Setup", "Panel", "Config", "DSK Fader Assign"},
//    {{KIND_FRAME, FRAME_SUB, 0x73210000}, EngSetup_SideColumn(ENG_SIDE_PANEL),
//     EngSetup_PanelTabRow(ENG_PANEL_TAB_CONFIG), ...}},
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/tabs.h"
#include "core/page_record.h"

// "Config" 0x73210000, "Xpt Assign" 0x73220000, "Aux Assign" 0x73230000, "Prefs/\nUtility"
// 0x73240000, "Device\nInterface" 0x73250000, "Operation" 0x73260000, "Mainte-\n nance" 0x73270000.
extern const TabRecord EngPanelTabs[];
constexpr uint32_t ENG_PANEL_TAB_NONE = 0, ENG_PANEL_TAB_CONFIG = 1, ENG_PANEL_TAB_XPT_ASSIGN = 2,
                   ENG_PANEL_TAB_AUX_ASSIGN = 3, ENG_PANEL_TAB_PREFS_UTILITY = 4, ENG_PANEL_TAB_DEVICE_INTERFACE = 5,
                   ENG_PANEL_TAB_OPERATION = 6, ENG_PANEL_TAB_MAINTENANCE = 7;
constexpr PageComponent EngSetup_PanelTabRow(uint32_t selected) { return {KIND_TABS, EngPanelTabs, selected}; }

// A button of a Panel page in the grid slot of its id (17-22, 33-38, 49-54) or of another slot.
constexpr ButtonRecord PnlButton(int32_t id, int32_t type, const char* label, const char* caption, const char* item) {
  return BT_GridButton(id, id, type, label, caption, {{item}});
}
constexpr ButtonRecord PnlButtonIn(int32_t slot, int32_t id, int32_t type, const char* label, const char* caption,
                                   const char* item) {
  return BT_GridButton(id, slot, type, label, caption, {{item}});
}
constexpr ButtonRecord PNL_BUTTONS_END = {};
