// Page records: what a page is made of. Each menu area's file holds its own const table of them.
#pragma once
#include <cstdint>

// Component kinds of a page record.
enum ComponentKind : int32_t {
  KIND_FRAME = 1,
  KIND_BUTTONS = 2,
  KIND_TABS = 3,
  KIND_SIDE = 4,
  KIND_KNOBS = 5,
  KIND_WIPE_PATTERN = 6,
  KIND_LIST = 7,
  KIND_PAGE_CODE = 8,
  KIND_TIMELINE = 9,
  KIND_STATUS = 10,
  KIND_DME_PATTERN = 11,
  KIND_FM_STILLS = 12,
  KIND_PATH_EDITOR = 13,
  KIND_ENG_INFO = 14,
  KIND_ERROR_DUMP = 15,
  KIND_FM_CLIPS = 16,
  KIND_COUNT = 17,  // kinds are 1..16; index 0 is unused
};

constexpr uint32_t PAGE_TABLE_END = 0xFFFFFFFFu;
constexpr int PAGE_TITLE_PARTS = 8;
constexpr int PAGE_COMPONENTS = 8;

struct PageComponent {
  int32_t kind;            // below 1 ends the list
  const void* descriptor;  // the kind's static descriptor table
  uint32_t argument;
};

struct PageRecord {
  uint32_t id;                           // PAGE_TABLE_END ends a table
  const char* title[PAGE_TITLE_PARTS];   // title path parts, null when absent
  PageComponent comp[PAGE_COMPONENTS];
};

// A page's own code (component kind 8): a message handler and an init that subscribes (on = 1)
// and unsubscribes (on = 0) the page's items.
struct PageProcPair {
  int32_t (*proc)(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
  int32_t (*init)(int32_t on);
};
