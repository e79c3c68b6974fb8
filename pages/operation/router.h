// Router control: the router state both router pages share, the Router Control page (destination
// list, level keys) and the Change Xpt page (crosspoints by touch), with their descriptors.
#pragma once
#include <cstdint>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/page_record.h"

constexpr int32_t RTR_BUTTONS = 128;         // destination and source buttons per table
constexpr int32_t RTR_DEST_SHOWN = 64;       // destination buttons the pages show and route
constexpr int32_t RTR_TABLES = 5;            // source tables
constexpr int32_t RTR_NUMBERS = 1024;        // router destination and source numbers 1..1024
constexpr int32_t RTR_LEVEL_BUTTONS = 4;
constexpr int32_t RTR_NAME_SIZE = 17;        // names of 16 characters and the terminator
constexpr int32_t RTR_DEST_PAGES = 4;        // Change Xpt: pages of 16 destinations
constexpr int32_t RTR_SOURCE_PAGES = 6;      // Change Xpt: pages of 24 sources

struct RouterDestButton {
  int32_t table;        // source table 0..4
  int32_t destination;  // router destination 1..1024, 0 until reported
  int32_t disabled;
  int32_t protect;
};
struct RouterSourceButton {
  int32_t source;  // router source 1..1024, 0 until reported
  int32_t disabled;
};

// The router state, kept for the whole run and filled from the server's items by both pages.
struct RouterState {
  RouterDestButton dest[RTR_BUTTONS];
  RouterSourceButton source[RTR_TABLES][RTR_BUTTONS];
  int32_t xpt[RTR_DEST_SHOWN];                      // selected source button 1..128 per destination
  char dest_name[RTR_DEST_SHOWN][RTR_NAME_SIZE];
  int32_t dest_name_received[RTR_DEST_SHOWN];
  char src_name[RTR_DEST_SHOWN][RTR_NAME_SIZE];     // the source now routed to the button
  char src_btn_name[RTR_TABLES][RTR_BUTTONS][RTR_NAME_SIZE];
  int32_t src_btn_name_received[RTR_TABLES][RTR_BUTTONS];
  int32_t current;                                  // current destination button 1..64
  int32_t level;                                    // 0..3
  int32_t level_mask[RTR_LEVEL_BUTTONS];            // bit k: router level k + 1
  int32_t name_mode;                                // 0 eight, 1 two, 2 four characters
  int32_t dest_page;                                // 0..3
  int32_t source_page[RTR_DEST_SHOWN];              // 0..5 per destination button
  int32_t subscribed[RTR_TABLES];                   // "Src Btn Name" items added for the table
};
extern RouterState Router;

// What a stored value changed (Router_OnValue's result bits).
enum RouterChange : int32_t {
  RTR_CHANGED_NONE = 0,
  RTR_CHANGED_TABLES = 1,   // destinations, sources, tables, names, crosspoints, protect, mode
  RTR_CHANGED_LEVEL_ASSIGN = 2,
  RTR_CHANGED_LEVEL = 4,
};
// Stores a router item's value; the RouterChange bits of what it changed (0 for other items or a
// refused value).
int32_t Router_OnValue(const char* path, const char* value);
// Writes the default names "OUT|%04d" and "IN|%04d" (once: nothing changes them).
int32_t Router_ListText();
// The names shown for destination button n (1..64) and source button s (1..128) of table t.
const char* Router_DestName(int32_t n);
const char* Router_SourceButtonName(int32_t t, int32_t s);

int32_t RouterControl_Create(int32_t on);
int32_t RouterControl_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t ChangeXptPage_Init(int32_t on);
int32_t ChangeXptPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);

extern SideRecord RouterSideTable[];
extern const TabRecord RouterTabs[];
extern const ButtonRecord RouterControlButtons[];
extern const ListRecord RouterControlLists[];
extern const KnobRecord RouterControlKnobs[];
extern const PageProcPair RouterControlPagePair;
extern const PageProcPair ChangeXptPagePair;
