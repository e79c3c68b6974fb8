// What every Engineering Setup > Switcher page shares: the Switcher tab row. The side column, the
// setup-lock test and the blocking waits are those of every Engineering Setup page
// (pages/setup_system/eng_setup.h).
//
// A Switcher page record names the side column with "Switcher" lit and the tab row with its tab
// selected; a sub-page takes the sub-page frame with its parent page as the frame's argument:
//
//   {0x73310001, {"Engineering Setup", "Switcher", "Config", "M/E Output Assign"},
//    {{KIND_FRAME, FRAME_SUB, 0x73310000}, EngSetup_SideColumn(ENG_SIDE_SWITCHER),
//     EngSetup_SwitcherTabRow(ENG_SWITCHER_TAB_CONFIG), ...}},
#pragma once
#include <cstdint>
#include <cstring>
#include <initializer_list>

#include "components/buttons.h"
#include "components/tabs.h"
#include "core/page_record.h"

// "Config" 0x73310000, "Input" 0x73320000, "Output" 0x73330000, "Transition" 0x73340000,
// "Key/Wipe/\nFM/CCR" 0x73350000, "Link" 0x73360000, "Device\nInterface" 0x73370000.
extern const TabRecord EngSwitcherTabs[];
constexpr uint32_t ENG_SWITCHER_TAB_NONE = 0, ENG_SWITCHER_TAB_CONFIG = 1, ENG_SWITCHER_TAB_INPUT = 2,
                   ENG_SWITCHER_TAB_OUTPUT = 3, ENG_SWITCHER_TAB_TRANSITION = 4, ENG_SWITCHER_TAB_KEY_WIPE = 5,
                   ENG_SWITCHER_TAB_LINK = 6, ENG_SWITCHER_TAB_DEVICE_INTERFACE = 7;
constexpr PageComponent EngSetup_SwitcherTabRow(uint32_t selected) {
  return {KIND_TABS, EngSwitcherTabs, selected};
}

// ---- Message texts ----------------------------------------------------------------------------

namespace sw {
// A message's text argument, "" for none.
inline const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }
inline bool Equals(const char* a, const char* b) { return a && b && std::strcmp(a, b) == 0; }
inline bool StartsWith(const char* text, const char* head) { return std::strncmp(text, head, std::strlen(head)) == 0; }
}  // namespace sw

// ---- Button rows ------------------------------------------------------------------------------

// A button of a Switcher page on the page grid, in the slot of its id (17-22, 33-38, 49-54) or of
// another slot, or at the slot's column and another top y (66 pixels tall).
constexpr ButtonRecord SwButton(int32_t id, int32_t type, const char* label, const char* caption, const char* item,
                                KnobLink link = KNOB_NONE) {
  return BT_GridButton(id, id, type, label, caption, {{item}}, link);
}
constexpr ButtonRecord SwButtonIn(int32_t slot, int32_t id, int32_t type, const char* label, const char* caption,
                                  const char* item) {
  return BT_GridButton(id, slot, type, label, caption, {{item}});
}
constexpr ButtonRecord SwButtonAtY(int32_t id, int32_t y, int32_t type, const char* label, const char* caption,
                                   const char* item) {
  ButtonRecord r = SwButton(id, type, label, caption, item);
  r.y0 = y;
  r.y1 = y + BT_GRID_H - 1;
  return r;
}
constexpr ButtonRecord SW_BUTTONS_END = {};

// Replaces the page's buttons by another table: the button area from y0 down to the grid's last
// row is cleared to the work-area colour, the table created and the area put on screen.
void SwButtons_Swap(const ButtonRecord* table, int32_t y0);
// Greys (on = 1) or releases (0) every button of the list.
void SwButtons_Inhibit(std::initializer_list<int32_t> ids, int32_t on = 1);

// ---- Row ranges -------------------------------------------------------------------------------

// A range of list rows that the operator moves by touch and by a first-row and a count knob: it
// never runs past the last of its rows.
struct SwRange {
  int32_t first;  // 0-based
  int32_t count;
};
// Moves the first row back until the range ends within rows.
void SwRange_Limit(SwRange& range, int32_t rows);
