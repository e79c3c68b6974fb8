// The side column (component kind 4): up to seven area keys along the left of the page that
// remember the page left in each area.
#pragma once
#include <cstdint>

constexpr int32_t SIDE_ROWS = 15;
// Slots of the live table: the rows and the closing slot whose id is -1.
constexpr int32_t VF_SLOTS = SIDE_ROWS + 1;
// Keys drawn at once (positions 1..7 of one side page).
constexpr int32_t VF_POSITIONS = 7;
constexpr int32_t VF_TEXT_SIZE = 1024;

// One row of a side column table; a row id below 1 ends the table. The column rewrites target
// while the program runs (the memory of the last page visited through the key), so every table
// is writable data even though the page record holds it as a constant descriptor.
struct SideRecord {
  int32_t id;         // bits 0-3 the position 1..7, bits 4-7 the side page
  const char* label;  // "\n" starts a new line
  uint32_t target;    // the page a touch requests
  const char* item;   // optional "<path>#<value>": set true while shown, underlines the key
};

// A live key.
struct SideObject {
  int32_t id;  // -1 ends the table
  const char* label;
  uint32_t* target;          // the row's target word
  char path[VF_TEXT_SIZE];   // expanded item path, "" without an item
  char value[VF_TEXT_SIZE];  // the item value that underlines the key
  int32_t lit;               // the item reports that value
  int32_t redraw;
  int32_t enabled;
};

extern SideObject VFObjects[VF_SLOTS];

// Kind-4 create: builds the column from a table with the key of id `lit` lit (0); null tears it
// down (1).
int32_t VF_Create(const SideRecord* table, uint32_t lit);
// Kind-4 handler: ticks, touches and value messages. Always 0.
int32_t VF_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Enables or disables every key with that id and redraws it at the next tick. A disabled key is
// drawn blank and ignores touches. 0.
int32_t VF_SetEnable(int32_t id, int32_t on);
