// Operations that page code calls on single buttons of the current page, addressed by id (the first
// button with that id in row order).
#pragma once
#include <cstdint>

#include "components/buttons.h"

// The label becomes the text (not copied: the caller keeps it alive); -1 for a null text.
int32_t BT_SetLabel(int32_t id, const char* text);
// The id of the selected button (the one whose knob table is shown), -1 when none.
int32_t BT_GetSelected();
// Makes id the selected button (-1: none) and saves it in the page record, marking the previous
// one for redraw; the knob column is not touched. 0.
int32_t BT_Select(int32_t id);
int32_t BT_SetLink(int32_t id, KnobLink link);
// on: greys the button out (deselecting it unless it is selectable without knobs); 0: releases
// it, which also shows a hidden button.
int32_t BT_SetInhibit(int32_t id, int32_t on);
int32_t BT_SetInhibitAll(int32_t on);
// Hides or shows a button; the first form redraws all buttons and the group frames.
int32_t BT_SetHidden(int32_t id, int32_t on);
int32_t BT_SetHiddenQuick(int32_t id, int32_t on);
// Sets the group caption (not copied).
int32_t BT_SetGroup(int32_t id, const char* caption);
// The group caption, null for none or an absent id.
const char* BT_GetCaption(int32_t id);
// 1 when the button is on, else 0 (also for an absent id).
int32_t BT_IsOn(int32_t id);
// State 0..3 / inhibit 0..2, -1 for an absent id.
int32_t BT_GetState(int32_t id);
int32_t BT_GetInhibit(int32_t id);
// 0, -1 for an absent id.
int32_t BT_SetState(int32_t id, int32_t state);
int32_t BT_SetType(int32_t id, int32_t type);
// The touch bounding box of the create is kept: a button moved outside it cannot be touched.
int32_t BT_SetRect(int32_t id, int32_t x0, int32_t y0, int32_t x1, int32_t y1);
// Hands "path#value" to every button whose item-0 path is path, as if the server had sent it,
// with the "Undecided" mark; -1 for a null text.
int32_t BT_SetValue(const char* text, int32_t undecided);
// Rebinds item i to "path#value": ChangeItem removes the old path and adds the new one, AddItem
// adds, ReadItem reads it once and leaves every path the button added subscribed for good. -1 for
// an absent id or an item index outside 0..7.
int32_t BT_ChangeItem(int32_t id, int32_t item, const char* text);
int32_t BT_AddItem(int32_t id, int32_t item, const char* text);
int32_t BT_ReadItem(int32_t id, int32_t item, const char* text);
