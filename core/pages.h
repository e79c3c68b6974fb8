// The page engine: page lookup, page creation, faces and history, the page on screen.
#pragma once
#include <cstdint>

#include "core/dispatch.h"
#include "core/page_record.h"

extern uint32_t CurrentPageId;    // the page on screen
extern uint32_t PreviousPageId;   // the page shown before it
extern uint32_t RequestedPageId;  // pending request, 0 = none; the main loop builds it
extern const char* const* CurrentTitle;  // title parts of the page on screen (8 entries, null = absent)
extern uint32_t LastRecordablePage;      // the last page shown that may enter a history
extern uint32_t LastKeyCategory;         // PageId_KeyCategory of the last key page shown

const PageRecord* FindPage(uint32_t id);
// The record whose id equals id exactly, or null; the first argument is not read.
const PageRecord* FindPage_Plain(int32_t ignored, uint32_t id);
int32_t CreatePage(uint32_t id);
// The page on screen goes without another in its place: its components are torn down (its page
// code's remove step runs) and no page is current.
void Page_Leave();
int32_t Page_GetSavedButton();
int32_t Page_SetSavedButton(int32_t value);
int32_t Page_HasKind(int32_t kind);
int32_t Page_IsRecordable(uint32_t id);

// Title part i of the page on screen; null when absent, out of range or before the first page.
const char* Page_TitlePart(int32_t i);

// The record of the page on screen, walked by the dispatcher; null before the first page.
const PageRecord* Page_CurrentRecord();

// How many pages CreatePage has built (a rebuild of the page on screen counts too). A popup that
// saved the screen under it reads the count then and again when it closes: a change means the
// saved pixels are of a page that is no longer on screen.
uint32_t Page_BuildCount();

// The page table that FindPage searches: the menu areas' tables joined in area order, ended by
// PAGE_TABLE_END (or the fixture a test installed).
const PageRecord* Page_Table();

// The component kinds: what CreatePage builds a kind with, what the dispatcher offers messages
// to, and what readies the kind's own tables at start-up (null: nothing). Kinds 14 and 15 take no
// arguments.
struct PageKindOps {
  int32_t (*create)(const void* descriptor, uint32_t argument);
  MessageHandler handle;
  void (*prepare)();
};
// Start-up: readies the tables of every kind that has a prepare step.
void Page_PrepareKinds();
// The handler of a kind (1..16), null for any other kind.
MessageHandler Page_KindHandler(int32_t kind);
// The order in which CreatePage tears the kinds down before it builds a page.
constexpr int32_t PAGE_TEARDOWN_KINDS = 14;
extern const int32_t PageTeardownOrder[PAGE_TEARDOWN_KINDS];

// Tests: a fixture page table (ended by PAGE_TABLE_END) and fixture kinds (KIND_COUNT entries,
// indexed by kind); null restores the program's own.
void Page_InstallTable(const PageRecord* table);
void Page_InstallKinds(const PageKindOps* kinds);
// The program's own kinds (KIND_COUNT entries), for fixture kinds that take some of them.
const PageKindOps* Page_ProgramKinds();

// Faces: 1 while the front face (Omote) is shown. Page_ToggleFace turns to the other face, marks
// the change for the next CreatePage and returns the current page of the face now shown.
int32_t Page_FaceIsOmote();
uint32_t Page_ToggleFace();
// 1 while a face change waits for the next CreatePage; cancelling it turns back to the face shown.
int32_t Page_FaceChangePending();
void Page_CancelFaceChange();
// Current and previous page of a face (non-zero = Omote, 0 = Ura).
uint32_t Page_FaceCurrent(int32_t face);
uint32_t Page_FacePrevious(int32_t face);

// History of a face (non-zero = Omote, 0 = Ura): up to 50 pages.
constexpr int32_t PAGE_HISTORY_SIZE = 50;
int32_t History_IsAtStart(int32_t face);
int32_t History_IsAtEnd(int32_t face);
int32_t History_Back(int32_t face);
int32_t History_Forward(int32_t face);
uint32_t History_PeekBack(int32_t face);
uint32_t History_PeekForward(int32_t face);
// The entry at position i (0 = oldest), 0 outside the stored entries; the index and the end index.
uint32_t History_Entry(int32_t face, int32_t i);
int32_t History_Index(int32_t face);
int32_t History_End(int32_t face);

// The top-menu table: 1 and the last page shown in the category of that name, else 0.
int32_t TopMenu_Lookup(const char* name, uint32_t* page_id);
// The first title part of the page on screen as CreatePage keeps it (255 characters at most).
const char* Page_CategoryName();

// Engineering Setup page index: marks the lock-list entry of one of the saved special pages.
int32_t LockItem_SetAvailable(uint32_t page_id, int32_t available);
// The index of the first lock-list entry with that page id, -1 when none; its locked flag (0 for
// an index outside the list); the lock-on word of the stored setup-lock record.
int32_t LockItem_Find(uint32_t page_id);
int32_t LockItem_IsLocked(int32_t index);
int32_t SetupLock_IsOn();
// Builds the Engineering Setup page index from the page table and the stored lock record.
int32_t BuildEngineeringPageIndex();
