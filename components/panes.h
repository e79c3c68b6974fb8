// Popup dialogs (panes) stacked on the page; only the top pane receives events. A pane's end comes
// back as LMSG_PANEQUIT with its id. The engine, the message/confirm/progress panes, the progress
// templates and the list panes (pull-down, select, popup lists, find, directory, key-frame run).
#pragma once
#include <cstdint>

struct SDL_Surface;

// The pane kinds; each has an event handler, a draw routine and a close routine.
enum PaneType : uint32_t {
  PANE_MESSAGE = 0,
  PANE_CONFIRM = 1,
  PANE_PROGRESS = 2,
  PANE_PULLDOWN = 3,
  PANE_SELECT = 4,
  PANE_REGION = 5,
  PANE_ROUTER_LEVEL = 6,
  PANE_POPUP_LIST = 7,
  PANE_FIND = 8,
  PANE_IMAGE_LIST = 9,
  PANE_KEYFRAME_RUN = 10,
  PANE_DIRECTORY = 11,
};

// Key image kinds: which four images a key shows and how its label is drawn.
enum PaneKeyImage : uint32_t {
  PANE_KEY_BOX = 0,        // BOX_key
  PANE_KEY_UP = 1,         // scroll up (auto-repeats)
  PANE_KEY_DOWN = 2,       // scroll down (auto-repeats)
  PANE_KEY_PULLDOWN = 3,   // PD
  PANE_KEY_SELECT = 4,     // PDs, with a reference look
  PANE_KEY_ENTER = 5,      // PDs_enter
  PANE_KEY_CHOICE = 6,     // UP_sel: one choice of a group
  PANE_KEY_JUMP = 7,       // JMP_Key
  PANE_KEY_SAMPLE = 8,     // OKINI_n by key id, EXE for id 9
  PANE_KEY_PATTERN = 9,    // PSELs
  PANE_KEY_RUN = 10,       // KEYFRAME_RUN
  PANE_KEY_BACK = 11,      // pulldown_BACK, no label
  PANE_KEY_NEXT = 12,      // pulldown_NEXT, no label
  PANE_KEY_TENKEY = 13,    // 10K_key
};

// Results with a fixed meaning: close and report 0; close without any report.
constexpr int32_t PANE_RESULT_ZERO = -1049;
constexpr int32_t PANE_RESULT_SILENT = -1050;

// Key ids shared by the pane types.
constexpr int32_t PANE_KEY_OK = 32769;      // OK / Cancel of the grid panes
constexpr int32_t PANE_KEY_ALL = 32770;
constexpr int32_t PANE_KEY_SWR_ALL_ROW = 32771;  // unit id copy: the switcher row
constexpr int32_t PANE_KEY_DME_ALL_ROW = 32772;  // unit id copy: the DME row
constexpr int32_t PANE_KEY_SWR_ALL = 32773;

// One key of a pane. A negative id ends a table; id 0 is an empty cell, never drawn, pressed or
// timed.
struct PaneButtonRecord {
  int32_t id;
  const char* label;        // "\n" starts a line
  uint32_t image_kind;      // PaneKeyImage
  int32_t x, y;             // top-left corner relative to the pane
  int32_t x2, y2;           // inclusive bottom-right corner, from the first image's size
  SDL_Surface* images[4];   // released unselected, released selected, pressed unselected, pressed selected
  int32_t timer;            // ms left of the press flash, 0 idle
  uint32_t selected;        // 0 no, 1 yes, 2 the reference choice
  uint32_t disabled;        // 0 no, 1 greyed, 2 hidden
  uint32_t redraw;          // 1: drawn at the next tick
};

// An entry handed to a pane by its caller (pull-down, select, directory, region keys). The list
// ends at the first negative id; 0 is an empty cell.
struct PaneEntry {
  int32_t id;
  const char* label;
  uint32_t state;  // read and written by the select pane (and the region tables)
};

struct PaneRecord;

// What a pane type does: the handler gets the pane-relative point for a press.
struct PaneTypeOps {
  int32_t (*event)(PaneRecord* pane, uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
  void (*draw)(PaneRecord* pane);
  void (*close)(PaneRecord* pane);
};

constexpr int32_t PANE_TYPE_WORDS = 7;

// One open pane. Every pane owns its key table (a copy of a constant table or one built when it
// opened), so several panes of one type can be open at once.
struct PaneRecord {
  uint32_t id;
  uint32_t type;                     // PaneType
  const char* title;                 // the caller's pointer
  int32_t x, y, w, h;
  PaneButtonRecord* keys;            // owned; freed by the close routine
  int32_t result;                    // non-zero: the pane closes at its next tick
  uint32_t redraw;                   // 1: the whole pane is drawn at the next tick
  intptr_t word[PANE_TYPE_WORDS];    // meaning per type
  const PaneTypeOps* ops;
  PaneEntry* entries;                // select pane: the caller's entries; region pane: the cells
  int32_t current;                   // image list: the key id framed in white
  PaneRecord* next;
};

// ---- Engine ----------------------------------------------------------------------------------

// Closes an open popup box, wakes the screen saver, saves the screen under the pane area when no
// pane is open, appends a zero-filled record (redraw 1) and gives it the next id; null (logged)
// when no memory is left.
PaneRecord* Popup_Alloc();
// Attaches a key table and prepares each key: images by kind, bottom-right corner, timer 0,
// redraw 1 and, except for choice keys, selected 0.
void Popup_InitButtons(PaneRecord* pane, PaneButtonRecord* keys);
// The dispatcher's hook: 1 when the top pane consumed the event (ticks, presses, releases).
int32_t Popup_Event(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Closes at once without a report: 0, or -1 when no pane has that id.
int32_t ClosePopup(int32_t pane_id);
// Closes silently at the pane's next tick: 0, or -1.
int32_t ClosePopupOnTick(int32_t pane_id);
int32_t GetTopPopup();                // id of the top pane, 0 when none is open
int32_t IsPopupOpen(int32_t pane_id);
// Greys out (1) or hides (2) a key: 0; -1 when no pane has that id or the key id is 0.
int32_t DisablePopupButton(int32_t pane_id, int32_t key_id);
int32_t HidePopupButton(int32_t pane_id, int32_t key_id);
// Unlinks and frees a pane (0: the top one), restores the saved screen and redraws the others.
// When a page was built while the panes were open the saved screen is not put back: the last pane
// to close builds the page on screen again instead.
void Popup_Remove(int32_t pane_id);
void Popup_RedrawAll();
// Draws one key with its top-left at (x, y) on the screen and clears its redraw flag.
void PaneKey_Draw(PaneButtonRecord* key, int32_t x, int32_t y);

// The open pane with that id, null when none; the first open pane (the others follow by next).
PaneRecord* Popup_Find(int32_t pane_id);
PaneRecord* Popup_List();
// Tests: the id counter (the next pane gets counter + 1, never 0).
void Popup_SetIdCounter(uint32_t counter);

// ---- Helpers of the pane types ---------------------------------------------------------------

// A zero-filled key table of n keys and its end mark (null when no memory is left); a copy of a
// constant table.
PaneButtonRecord* Pane_NewKeys(int32_t n);
PaneButtonRecord* Pane_CopyKeys(const PaneButtonRecord* table);
// A new pane of a type with its built key table (see Popup_Alloc and Popup_InitButtons); null,
// the keys freed, when there is no table or no memory.
PaneRecord* Pane_Open(uint32_t type, const PaneTypeOps* ops, const char* title, PaneButtonRecord* keys);
// One key of a built table.
void Pane_SetKey(PaneButtonRecord* key, int32_t id, const char* label, uint32_t image_kind, int32_t x,
                 int32_t y);
// The dark frame of types 3-11 with the inner area ending bottom_inset above the pane's bottom;
// marks every key for redraw.
void Pane_DrawDarkFrame(PaneRecord* pane, int32_t bottom_inset);
// The tick every type handler begins with: the whole pane drawn when flagged, then the close
// routine when the result is set. 1 when the pane closed.
int32_t Pane_CommonTick(PaneRecord* pane, uint32_t code);
// The end of every close routine: frees the key table, removes the pane and, unless the result
// is PANE_RESULT_SILENT, posts LMSG_PANEQUIT (PANE_RESULT_ZERO reported as 0).
void Pane_Finish(PaneRecord* pane);
// The key of a LMSG_PANEBTNSEL (b) when it belongs to the pane, else null.
PaneButtonRecord* Pane_OwnKey(PaneRecord* pane, intptr_t key_pointer);
// 1 when a key's press flash runs.
int32_t Pane_AnyKeyTimer(const PaneRecord* pane);

// ---- Message, confirm and progress panes -----------------------------------------------------

// Icons: 0 info, 1 alert, 2 fatal. The text is copied.
int32_t OpenMessagePopup(const char* title, int32_t icon_kind, const char* text);
int32_t OpenConfirmPopup(const char* title, int32_t icon_kind, const char* text);
int32_t OpenProgressPopup(const char* title, const char* text, int32_t cancel);
// The text of an open message, confirm or progress pane; null for another pane or none.
const char* Popup_Text(int32_t pane_id);
// The status text pointer is kept (the caller keeps it alive): 0, -1 when the id is not open,
// -2 when the pane is not a progress pane.
int32_t SetPopupProgress(int32_t pane_id, int32_t percent, const char* text);
int32_t SetPopupState(int32_t pane_id, int32_t state);
// Appends to the pane's text and shows its last lines: 0, -1 not open, -2 another pane type.
int32_t AppendPopupText(int32_t pane_id, const char* text);

// The file-transfer progress template.
int32_t PrepareXferPopup(const char* title, const char* text);
int32_t AddXferText(const char* text);
int32_t FreeXferText();
int32_t SetXferProgress(int32_t percent, const char* text);
int32_t SetXferState(int32_t ignored, int32_t state);
int32_t OpenXferPopup(int32_t cancel);
// The external-HDD progress template.
int32_t PrepareHddPopup(const char* title, const char* text);
int32_t FreeHddText();
int32_t SetHddProgress(int32_t percent, const char* text);
int32_t OpenHddPopup(int32_t cancel);
int32_t AppendHddText(const char* text);

// ---- List panes ------------------------------------------------------------------------------

int32_t OpenPullDownPopup(PaneEntry* entries, int32_t x, int32_t y);
// The entries' states are the first selections and receive the final ones on OK.
int32_t OpenSelectPopup(PaneEntry* entries, int32_t cols, int32_t rows);
// Signal-format lists 0..4 and the favourite-colour image list 0; current: the index of the entry
// shown selected (-1 none; an index outside the list selects nothing). The image list also frames
// the key whose id is current, so 8 frames its last key and selects none.
int32_t OpenPopupList(int32_t kind, int32_t current);
int32_t OpenPopupListEx(int32_t kind, int32_t current);
int32_t OpenFindPopup(int32_t x, int32_t y, int32_t busy);
int32_t SetFindPopupBusy(int32_t on);
// Always at (157, 105); x and y are not used.
int32_t OpenDirectoryPopup(PaneEntry* entries, int32_t x, int32_t y, const char* current_name);
int32_t OpenKeyFrameRunPopup();
