// The popup boxes (keypads, keyboard, message, confirm, grids, page-number entry) over the page:
// one box at a time, its key rows, opening and closing, and the events the dispatcher hands it.
#pragma once
#include <cstdint>

#include "kit/draw.h"

// The first argument of Box_Open.
enum BoxKind : int32_t {
  BOX_PAGE_JUMP = 1,     // page-number jump box with area keys (and user page lists)
  BOX_NUMPAD = 2,        // decimal keypad with range
  BOX_KEYBOARD = 3,      // software keyboard
  BOX_MESSAGE = 4,       // message with "OK"
  BOX_QUESTION = 5,      // question with "Yes" and "No"
  BOX_PULLDOWN = 6,      // pull-down grid
  BOX_PROGRESS = 7,      // wait message with progress bar and "Cancel"
  BOX_SELECT = 8,        // multi-select grid with "OK"
  BOX_PATH_SELECT = 9,   // path-select mini box
  BOX_HEXPAD = 10,       // hexadecimal keypad with range
  BOX_PAGE_NUMPAD = 11,  // favourite page-number keypad
  BOX_NUM_ENTRY = 12,    // initial page entry
  BOX_KNOBPAD = 13,      // decimal keypad with the Trim key (stored as BOX_NUMPAD once open)
  BOX_DIGITPAD = 14,     // single-digit keypad with range
};

// Which key images a row uses (the "_off" image gives the key's size).
enum BoxImageKind : uint32_t {
  BOXIMG_10K_KEY = 0,
  BOXIMG_10K_ENTER = 1,
  BOXIMG_10K_CLOSE = 2,
  BOXIMG_10K_AREA = 3,  // 10K_key with the small label font: the jump box's area and function keys
  BOXIMG_KYB_ARROW = 4,
  BOXIMG_KYB_BACK = 5,
  BOXIMG_KYB_CAPS = 6,
  BOXIMG_KYB_CLOSE = 7,
  BOXIMG_KYB_ENTER = 8,
  BOXIMG_KYB_KEY = 9,
  BOXIMG_KYB_SHIFT = 10,
  BOXIMG_KYB_SPACE = 11,
  BOXIMG_BOX_UP = 12,
  BOXIMG_BOX_DOWN = 13,
  BOXIMG_BOX_KEY = 14,
  BOXIMG_NONE = 15,  // 15..17: not drawn, sized as 10K_key
  BOXIMG_GRID_CELL = 18,
  BOXIMG_XPT_ENABLE = 19,
  BOXIMG_XPT_DISABLE = 20,
  BOXIMG_HUE_OFF = 21,
  BOXIMG_HUE_STEP = 22,
  BOXIMG_HUE_CW = 23,
  BOXIMG_HUE_CCW = 24,
  BOXIMG_HUE_LONG = 25,
  BOXIMG_HUE_SHORT = 26,
  BOXIMG_CURVE_OFF = 27,
  BOXIMG_CURVE_STEP = 28,
  BOXIMG_CURVE_LINEAR = 29,
  BOXIMG_CURVE_SCURVE = 30,
  BOXIMG_CURVE_SPLINE = 31,
  BOXIMG_KIND_COUNT = 32,
};

// One key of a box. Tables end with a row whose id is below 1; the boxes write the disabled,
// corner, latched, timer and redraw words at run time.
struct BoxButtonDef {
  int32_t id;          // decoded by bit groups by the kind's press handler
  const char* label;   // drawn centred, "\n" starts a new line
  uint32_t image;      // BoxImageKind
  int32_t x, y;        // top-left corner relative to the box origin
  uint32_t disabled;   // touches ignored, drawn disabled
  int32_t x2, y2;      // inclusive bottom-right corner relative to the origin, computed at open
  uint32_t latched;    // drawn pressed
  int32_t timer;       // press flash left in ms
  uint32_t redraw;     // drawn at the next tick
};

// A key row as the tables write it, its run-time words zero; and the row that ends a table.
constexpr BoxButtonDef BoxRow(int32_t id, const char* label, uint32_t image, int32_t x, int32_t y,
                              uint32_t disabled = 0) {
  return BoxButtonDef{id, label, image, x, y, disabled, 0, 0, 0, 0, 0};
}
constexpr BoxButtonDef BOX_ROWS_END = BoxRow(-1, "", 0, 0, 0);

constexpr int32_t BOX_KEY_FLASH_MS = 150;

// Result callbacks get one word: a pointer to the value, a text, an int or the caller's argument.
using BoxCallback = int32_t (*)(intptr_t value);
using BoxPressHandler = int32_t (*)(BoxButtonDef* row);
// 0 accept, 1 cancel, other values by kind (the pull-down's is the chosen label's pointer).
using BoxFinishHandler = int32_t (*)(intptr_t result);

// Pointers (texts, callbacks, arrays) as Box_Open words.
template <typename T>
inline intptr_t BoxArg(T* pointer) {
  return reinterpret_cast<intptr_t>(pointer);
}

// The text a caller puts into the decimal keypad's entry before opening it; NB_SetEditKnob
// empties it. Only its last 11 characters fit the entry.
constexpr int32_t BOX_INITIAL_VALUE_SIZE = 256;
extern char BoxInitialValue[BOX_INITIAL_VALUE_SIZE];

// Opens a box over the page, cancelling an open one first; 0, or -1 for an unknown kind.
int32_t Box_Open(int32_t kind, const char* title, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Cancels the open box (its finish handler with 1): 0, or -1 when none is open.
int32_t Box_Close();
// The kind of the open box (a knob keypad reads as BOX_NUMPAD), 0 when none is open.
int32_t Box_GetOpenKind();
// Dispatcher entry of the open box: non-zero when it consumed the message.
int32_t Box_Event(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// New title and range of an open decimal keypad (the knob column calls it when the edited knob
// changes); mode and the last word are accepted for the knob column's call and not used.
int32_t Box_SetRange(const char* title, const char* minimum, const char* maximum, intptr_t mode = 0,
                     intptr_t unused = 0);
// Redraws the progress bar and text of the open box: 0, or -1 when none is open.
int32_t Box_SetProgress(const char* text, int32_t percent);
// Redraws the open message box with a new title, icon and text: 0, or -1 when none is open.
int32_t Box_SetMessage(const char* title, int32_t icon, const char* text);

// ---- Shared by the box kinds (kit/keypads, keyboard, message_boxes, page_jump, palette) ----

constexpr int32_t BOX_TITLE_SIZE = 256;
constexpr int32_t BOX_ENTRY_SIZE = 32;
constexpr int32_t BOX_KNOB_TEXT_SIZE = 16;
constexpr RgbColor BOX_PANEL_COLOUR = 0x6E7E7B;
constexpr RgbColor BOX_WHITE = 0xFFFFFF;
constexpr RgbColor BOX_REFUSED = 0xFF0000;
constexpr RgbColor BOX_FULL = 0x00FFFF;

struct KnobObject;

// The one open box; module state for the whole run.
struct BoxState {
  int32_t kind;  // 0 when no box is open
  BoxButtonDef* keys;
  int32_t x, y;  // origin on the screen
  BoxPressHandler press;
  BoxFinishHandler finish;
  BoxFinishHandler armed_finish;  // called at the end of the touched key's flash
  intptr_t armed_result;
  BoxCallback callback;
  intptr_t callback_arg;
  char title[BOX_TITLE_SIZE];
  char text[BOX_TITLE_SIZE];  // the message of a message, question or progress box (cut to fit)
  char entry[BOX_ENTRY_SIZE];
  int32_t sign;
  int32_t mode, mode_at_open;  // keypads: 0 plain, 1 time code, 2 time code for the edited knob
  double minimum, maximum;
  // Keyboard.
  int32_t cursor, max_length, caps_lock, shift, masked;
  // Decimal keypad and its knob slider.
  KnobObject* knob;
  char knob_text[BOX_KNOB_TEXT_SIZE];
  int32_t typed;     // characters typed into the entry
  int32_t fresh;     // the entry still shows BoxInitialValue
  int32_t dragging;  // the knob slider's thumb is held
  double slider_value;  // the value the slider last drew
  // Grids and path select.
  int32_t** grid_flags;
  int32_t path_layout;
  // Colour palette panel beside the decimal keypad: 1 while no panel is shown.
  int32_t palette_hidden;
  // The box's own clock for key flashes.
  uint32_t last_tick;
  // Counts openings, so that a finish whose callback opened the next box leaves that box alone.
  uint32_t generation;
};
extern BoxState BoxCurrent;

// Raised panel in the box look (inclusive screen corners) with its shadow offset by `shadow`.
void Box_DrawPanel(int32_t x0, int32_t y0, int32_t x1, int32_t y1, int32_t shadow);
// Draws one key as the framework does (image by state, centred label) and clears its redraw mark;
// a key without an image is not drawn and keeps the mark.
void Box_DrawKey(BoxButtonDef* row);
// The row of the open table with that id, or null.
BoxButtonDef* Box_FindRow(int32_t id);
// What every finish does: screen restored, kind 0, masks cleared.
void Box_CloseScreen();
// Under a keypad the knob column gets its ticks again, so the edited knob's value stays live; its
// touches stay hidden with every other kind's.
void Box_LetKnobsTick();
// Entry helpers over `places` characters: all blanks; one character shifted in at the right;
// true when all blanks; a text written right-aligned (only its last `places` characters fit).
void BoxEntry_Blank(int32_t places);
void BoxEntry_ShiftIn(int32_t places, char ch);
bool BoxEntry_IsBlank(int32_t places);
void BoxEntry_SetRight(int32_t places, const char* text);
// 1 when the right-aligned entry equals the text (so "4682" matches "       4682").
int32_t BoxEntry_Equals(int32_t places, const char* text);
// The entry field image at (fx, fy) relative to the origin, the sign, and the entry text drawn
// with a fixed pitch, all with screen update.
void BoxEntry_Draw(int32_t field_image, int32_t fx, int32_t fy, int32_t pitch, RgbColor colour);
