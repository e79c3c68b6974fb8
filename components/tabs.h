// The bottom tab row (component kind 3): up to seven tabs that switch between sibling pages and
// light orange while one of their indicator items holds its value.
#pragma once
#include <cstdint>

constexpr int32_t HF_ITEMS = 32;       // indicator items per tab
constexpr int32_t HF_TABS = 8;         // tabs a row builds
constexpr int32_t HF_PATH_SIZE = 1024;

// One tab of a kind-3 table; a record whose id is below 1 ends the table.
struct TabRecord {
  int32_t id;              // 1..7: the tab's slot from the left
  const char* label;       // '\n' breaks the label into lines
  uint32_t target;         // the page a touch requests, adjusted by PageId_Adjust at creation
  const char* items[HF_ITEMS];  // "<path>#<value>" (the path may begin with ~N@), or null
};

extern int32_t HF_SelectedTab;  // tab id drawn as selected
extern int32_t HF_ShortRow;     // 1: the row is drawn low (the Key Frame time line)

// Builds the row with the tab of id `selected` drawn as selected; null tears it down (returns 1).
int32_t HF_Create(const TabRecord* table, uint32_t selected);
// Never consumes a message (0).
int32_t HF_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Enables or disables every tab with that id and requests its redraw.
int32_t HF_SetEnable(int32_t id, int32_t enabled);
