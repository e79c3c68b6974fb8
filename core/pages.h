// The page engine: page lookup, page creation, faces and history, the page on screen.
#pragma once
#include <cstdint>

#include "core/page_record.h"

extern uint32_t CurrentPageId;    // the page on screen
extern uint32_t PreviousPageId;   // the page shown before it
extern uint32_t RequestedPageId;  // pending request, 0 = none; the main loop builds it
extern const char* const* CurrentTitle;  // title parts of the page on screen (8 entries, null = absent)

const PageRecord* FindPage(uint32_t id);
int32_t CreatePage(uint32_t id);
int32_t Page_GetSavedButton();
int32_t Page_SetSavedButton(int32_t value);
int32_t Page_HasKind(int32_t kind);
int32_t Page_IsRecordable(uint32_t id);
// The index of the first lock-list entry with that page id, -1 when none; its locked flag (0 for
// an index outside the list); the lock-on word of the stored setup-lock record.
int32_t LockItem_Find(uint32_t page_id);
int32_t LockItem_IsLocked(int32_t index);
int32_t SetupLock_IsOn();
