// Popup dialogs (panes) stacked on the page; only the top pane receives events. A pane's end comes
// back as LMSG_PANEQUIT with its id.
#pragma once
#include <cstdint>

int32_t OpenMessagePopup(const char* title, int32_t icon_kind, const char* text);
int32_t OpenProgressPopup(const char* title, const char* text, int32_t cancel);
int32_t SetPopupProgress(int32_t pane_id, int32_t percent, const char* text);
int32_t ClosePopup(int32_t pane_id);
int32_t GetTopPopup();
int32_t IsPopupOpen(int32_t pane_id);
int32_t Popup_Event(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
int32_t FreeHddText();
