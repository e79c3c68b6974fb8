// The page-number boxes: the jump box with its area keys and the five user page lists, the
// favourite page keypad and the initial page entry.
#pragma once
#include <cstdint>

#include "kit/boxes.h"

// One user page list entry: 24 bytes in the list files, little-endian.
constexpr int32_t USER_PAGE_LABEL_SIZE = 18;
constexpr int32_t USER_PAGE_ENTRY_BYTES = 24;
constexpr int32_t USER_PAGE_SLOTS = 29;
constexpr int32_t USER_PAGE_LISTS = 5;
constexpr uint8_t USER_PAGE_DEFAULT_COLOUR = 0xFF;
struct UserPageEntry {
  uint32_t page_id;     // 0 = empty
  uint8_t key_colour;   // preset colour index 0..7, 0xFF = default look
  uint8_t text_colour;  // the same for the label
  char label[USER_PAGE_LABEL_SIZE];  // a vertical bar starts a new line when drawn
};
static_assert(sizeof(UserPageEntry) == USER_PAGE_ENTRY_BYTES, "a list entry is 24 bytes");

// Lists 1..5, held for the whole run and stored one per file.
extern UserPageEntry UserPageLists[USER_PAGE_LISTS][USER_PAGE_SLOTS];
// Read or write list n (1..5) whole from "/mnt/data/TopMenu/user_date<n>.usa"; 0 also when the
// file cannot be opened (the list is then left as it was).
int32_t UserDate_Read(int32_t n, UserPageEntry* list);
int32_t UserDate_Write(int32_t n, UserPageEntry* list);

extern BoxButtonDef BoxPageJumpKeys[];
extern BoxButtonDef BoxPageNumPadKeys[];
extern BoxButtonDef BoxNumEntryKeys[];

int32_t BoxPageJump_Open(const char* title);
int32_t BoxPageNumPad_Open(const char* title);
int32_t BoxNumEntry_Open(const char* title);
// The press handler of the three boxes, and their finish handlers.
int32_t BoxPageJump_OnPress(BoxButtonDef* row);
int32_t BoxPageJump_OnFinish(intptr_t result);
int32_t BoxPageNumPad_OnFinish(intptr_t result);
int32_t BoxNumEntry_OnFinish(intptr_t result);
int32_t BoxPageJump_OnRename(intptr_t text);

// The framework's hooks for the jump box: touches before the key rows (Home, tabs, colour
// palette), a touched key row, the drawing of a row, the tick, the PC keys.
int32_t BoxPageJump_PreTouch(int32_t x, int32_t y);
int32_t BoxPageJump_TouchRow(BoxButtonDef* row);
int32_t BoxPageJump_DrawRow(BoxButtonDef* row);
int32_t BoxPageJump_Tick();
int32_t BoxPageJump_MapKey(int32_t symbol);
int32_t BoxPageJump_ClosePalette();
int32_t BoxPageJump_SlotAction(int32_t slot);
// The user-list slot of an area key id (0x1RC), -1 when the key has none.
int32_t BoxPageJump_SlotOf(int32_t id);
