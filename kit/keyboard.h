// The software keyboard (box kind 3): a name of up to 31 characters with cursor, Shift and Caps Lock.
#pragma once
#include <cstdint>

#include "kit/boxes.h"

constexpr int32_t BOX_KEYBOARD_MAX = 31;

extern BoxButtonDef BoxKeyboardKeys[];

// title, initial text or null, callback(text), maximum length, mask flag (non-zero: one "*" per
// character is shown; the callback still gets the text).
int32_t BoxKeyboard_Open(const char* title, intptr_t text, intptr_t callback, intptr_t max_length,
                         intptr_t masked);
int32_t BoxKeyboard_OnPress(BoxButtonDef* row);
int32_t BoxKeyboard_OnFinish(intptr_t result);
// The key id of a PC key, -1 for none (Home and End move the cursor here).
int32_t BoxKeyboard_MapKey(int32_t symbol, int32_t modifiers);
int32_t BoxKeyboard_DrawText(RgbColor colour);
// 1 when the current page's names become file names (reserved names are refused there).
int32_t BoxKeyboard_IsFileNamePage(uint32_t page_id);
