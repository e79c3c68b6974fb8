// What every Engineering Setup page shares: the side column, the System tab row, the test of the
// setup operation lock and the blocking wait that drains the send queue while the system restarts.
//
// A page record of any Engineering Setup area names the side column with its area's key lit, and a
// System page also the tab row with its tab selected:
//
//   {0x73110000, {"Engineering Setup", "System", "Network Config"},
//    {{KIND_FRAME, FRAME_STD, 0}, EngSetup_SideColumn(ENG_SIDE_SYSTEM),
//     EngSetup_SystemTabRow(ENG_SYSTEM_TAB_NETWORK_CONFIG), ...}},
//
// A page that sends settings which restart the system drains the queue in a blocking wait:
//
//   InitPopup_Open(0);
//   ... queue the "put" lines ...
//   EngSetup_Drain(300, 9);   // 300 x (send the queue, wait 9 ms): about 2.7 s
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/page_record.h"

// ---- Side column ------------------------------------------------------------------------------

// The side column of every Engineering Setup page: "System", "Panel", "Switcher", "DME", "DCU",
// "Router\n /Tally", "KFX". One writable table for all areas: the column remembers in it the page
// last left in each area, so every page names this same table.
extern SideRecord EngSetupSide[];
constexpr uint32_t ENG_SIDE_SYSTEM = 1, ENG_SIDE_PANEL = 2, ENG_SIDE_SWITCHER = 3, ENG_SIDE_DME = 4,
                   ENG_SIDE_DCU = 5, ENG_SIDE_ROUTER_TALLY = 6, ENG_SIDE_KFX = 7;
constexpr PageComponent EngSetup_SideColumn(uint32_t lit) { return {KIND_SIDE, EngSetupSide, lit}; }

// ---- System tab row ---------------------------------------------------------------------------

// "Network\nConfig" 0x73110000, "System\nConfig" 0x73120000, "Format" 0x73130000, "Start Up"
// 0x73140000, "Initialize" 0x73150000, "Install/\nUnit Config" 0x73160000. swmenu4 has no System
// Config pages and so no "System\nConfig" tab.
extern const TabRecord EngSystemTabs[];
constexpr uint32_t ENG_SYSTEM_TAB_NONE = 0, ENG_SYSTEM_TAB_NETWORK_CONFIG = 1, ENG_SYSTEM_TAB_SYSTEM_CONFIG = 2,
                   ENG_SYSTEM_TAB_FORMAT = 3, ENG_SYSTEM_TAB_START_UP = 4, ENG_SYSTEM_TAB_INITIALIZE = 5,
                   ENG_SYSTEM_TAB_INSTALL = 6;
constexpr PageComponent EngSetup_SystemTabRow(uint32_t selected) { return {KIND_TABS, EngSystemTabs, selected}; }

// ---- Buttons ----------------------------------------------------------------------------------

// A button of the Engineering Setup pages' grid (columns from x 112 in steps of 98 pixels, rows at
// y 360 and 448): 85 x 66 pixels from (x0, y0), the generic class procedures.
constexpr ButtonRecord EngSetup_Button(int32_t id, const char* label, const char* caption, int32_t type, int32_t x0,
                                       int32_t y0, const char* item) {
  return {id, label, caption, type, x0, y0, x0 + 84, y0 + 65, BT_GENERIC, {item}, KNOB_NONE, 0};
}
// The grid button of an id: ids 33..40 in the upper row (y 360), 49..56 in the lower (y 448), the
// column by the id (33 and 49 at x 112).
constexpr ButtonRecord EngSetup_GridButton(int32_t id, const char* label, const char* caption, int32_t type,
                                           const char* item) {
  return EngSetup_Button(id, label, caption, type, 112 + 98 * ((id >= 49 ? id - 49 : id - 33) & 7),
                         id >= 49 ? 448 : 360, item);
}
// Delivers "item#value" to the buttons of that item as a value of the server would, with the
// "Undecided" mark when asked (a choice not yet applied).
int32_t EngSetup_Deliver(const char* item, const char* value, bool undecided);

// ---- Setup operation lock ---------------------------------------------------------------------

// 1 while the setup operation lock is on and the page on screen is marked locked, else 0. A locked
// page greys its editing buttons and offers no parameter knobs; its page jumps stay usable. Pages
// ask when they are built or refreshed.
int32_t EngSetup_PageLocked();

// ---- Blocking waits ---------------------------------------------------------------------------

// A wait that holds the main loop: the page handles nothing else while it runs, and the screen
// stays alive only through what the hooks draw. Each pass, numbered 1..passes: before(pass), the
// send queue goes out (send_client_command, queued MD2WAIT delays included), the channels are polled
// when poll is set (NetPoll), step(pass), then the program waits delay_ms (Clock_Delay). The hooks
// are optional and get the context.
struct EngSetupWait {
  int32_t passes;
  uint32_t delay_ms;
  bool poll;
  void (*before)(int32_t pass, void* context);
  void (*step)(int32_t pass, void* context);
  void* context;
};
int32_t EngSetup_DrainWith(const EngSetupWait& wait);
// The plain wait: passes x (send the queue, wait delay_ms).
int32_t EngSetup_Drain(int32_t passes, uint32_t delay_ms);
// A wait under an open box kind 7 (message with a Cancel key, which the wait does not read): each
// pass sends the queue, waits delay_ms and draws the box's bar at pass x 100 / passes percent
// with the text.
int32_t EngSetup_DrainWithProgress(int32_t passes, uint32_t delay_ms, const char* text);
