// The page engine: page lookup, page creation, faces and history, the page on screen.
#pragma once
#include <cstdint>

#include "core/dispatch.h"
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

// The record of the page on screen, walked by the dispatcher; null before the first page.
const PageRecord* Page_CurrentRecord();

// The component kinds: what CreatePage builds a kind with and what the dispatcher offers messages
// to. Kinds 14 and 15 take no arguments.
struct PageKindOps {
  int32_t (*create)(const void* descriptor, uint32_t argument);
  MessageHandler handle;
};
// The handler of a kind (1..16), null for any other kind.
MessageHandler Page_KindHandler(int32_t kind);

// Tests: a fixture page table (ended by PAGE_TABLE_END) and fixture kinds (KIND_COUNT entries,
// indexed by kind); null restores the program's own.
void Page_InstallTable(const PageRecord* table);
void Page_InstallKinds(const PageKindOps* kinds);

// Faces: 1 while the front face (Omote) is shown. Page_ToggleFace turns to the other face, marks
// the change for the next CreatePage and returns the current page of the face now shown.
int32_t Page_FaceIsOmote();
uint32_t Page_ToggleFace();

// The top-menu table: 1 and the last page shown in the category of that name, else 0.
int32_t TopMenu_Lookup(const char* name, uint32_t* page_id);

// Engineering Setup page index: marks the lock-list entry of one of the saved special pages.
int32_t LockItem_SetAvailable(uint32_t page_id, int32_t available);
// The index of the first lock-list entry with that page id, -1 when none; its locked flag (0 for
// an index outside the list); the lock-on word of the stored setup-lock record.
int32_t LockItem_Find(uint32_t page_id);
int32_t LockItem_IsLocked(int32_t index);
int32_t SetupLock_IsOn();
// Builds the Engineering Setup page index from the page table and the stored lock record.
int32_t BuildEngineeringPageIndex();
