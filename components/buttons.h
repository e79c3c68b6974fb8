// The button component (component kind 2): the page's touch buttons, their rows, runtime objects,
// items, knob links and the create, handler and group frames.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstring>

struct KnobRecord;
struct Button;

// Button types (word 3 of a row).
enum ButtonType : int32_t {
  BT_TOGGLE = 1,          // "true"/"false"
  BT_SELECT = 2,          // puts its own value
  BT_SELECT_CLEAR = 3,    // puts its value, or "null" when on
  BT_MOMENTARY = 4,       // puts "true"
  BT_TOGGLE_EXEC = 5,     // toggle with the execute look
  BT_JUMP = 6,            // requests the page in its value
  BT_SELECT_ONLY = 7,     // sends nothing, lit while selected
  BT_LOCAL_TAB = 8,       // sends nothing, items never subscribed
  BT_JUMP_10KEY = 9,
  BT_JUMP_KEY = 10,
  BT_PULLDOWN = 11,
  BT_PULLDOWN_LEFT = 12,
  BT_ARROW_RIGHT = 13,
  BT_ARROW_LEFT = 14,
  BT_JUMP_POPUP = 15,
  BT_FIND = 16,
};

// What the server last told about item 0.
enum ButtonState : int32_t { BT_STATE_NONE = 0, BT_STATE_ON = 1, BT_STATE_OFF = 2, BT_STATE_OTHER = 3 };
enum ButtonInhibit : int32_t { BT_RELEASED = 0, BT_GREYED = 1, BT_HIDDEN = 2 };

// The three class procedures of a row: press on a touch, draw on a redraw request (it clears the
// request), update for every value of one of the button's items.
using ButtonPressProc = int32_t (*)(Button& button);
using ButtonDrawProc = int32_t (*)(Button& button);
using ButtonUpdateProc = int32_t (*)(Button& button, int32_t item, const char* path,
                                     const char* value);
struct ButtonClassProcs {
  ButtonPressProc press;
  ButtonDrawProc draw;
  ButtonUpdateProc update;
};

// The generic trio that almost every row names.
int32_t BT_DefaultPress(Button& button);
int32_t BT_DefaultDraw(Button& button);
int32_t BT_DefaultUpdate(Button& button, int32_t item, const char* path, const char* value);
constexpr ButtonClassProcs BT_GENERIC = {BT_DefaultPress, BT_DefaultDraw, BT_DefaultUpdate};

// The knob link of a button: none, a code 1..126 whose knob table special_knob picks, a knob table,
// or selectable without knobs.
struct KnobLink {
  enum Kind : int32_t { NONE = 0, CODE = 1, TABLE = 2, SELECT_ONLY = 3 };
  Kind kind;
  int32_t code;              // CODE: the link code (any value reaches special_knob)
  const KnobRecord* table;   // TABLE

  constexpr bool IsSet() const { return kind != NONE; }
  constexpr bool IsTable() const { return kind == TABLE; }
  constexpr bool IsSelectOnly() const { return kind == SELECT_ONLY; }
  // A link that is neither a table nor selectable-without-knobs: what special_knob reads (0 none).
  constexpr bool IsCodeOrNone() const { return kind == NONE || kind == CODE; }
  constexpr int32_t Code() const { return kind == CODE ? code : 0; }
};
constexpr KnobLink KNOB_NONE = {KnobLink::NONE, 0, nullptr};
constexpr KnobLink KNOB_SELECT_ONLY = {KnobLink::SELECT_ONLY, 0, nullptr};
constexpr KnobLink KnobCode(int32_t code) {
  return code == 0 ? KNOB_NONE : KnobLink{KnobLink::CODE, code, nullptr};
}
constexpr KnobLink KnobTable(const KnobRecord* table) {
  return table ? KnobLink{KnobLink::TABLE, 0, table} : KNOB_NONE;
}

constexpr int32_t BT_ITEMS = 8;          // item 0 the command, items 1..7 inhibit conditions
constexpr size_t BT_TEXT_SIZE = 1024;    // every item path, value and received value

// One row of a page's button table (constant page data). A row whose id is below 1 ends a table.
struct ButtonRecord {
  int32_t id;               // pages address buttons by id; ids need not be unique
  const char* label;        // '\n' breaks lines; '_' names a drawn symbol; not copied
  const char* caption;      // group caption or null; not copied
  int32_t type;             // ButtonType
  int32_t x0, y0, x1, y1;   // inclusive screen rectangle
  ButtonClassProcs procs;
  const char* item[BT_ITEMS];  // "path#value" (page jumps: "#<hex page id>"), "path#pattern"
  KnobLink link;
  uint32_t read;            // 0 subscribe; N read instead (see the create)
};

// The page grid that most pages lay their buttons on: six columns and three rows, the slots
// numbered 17-22, 33-38 and 49-54 row by row (slot = 16 x row + column, both from 1).
constexpr int32_t BT_GRID_X0 = 112;
constexpr int32_t BT_GRID_PITCH = 98;
constexpr int32_t BT_GRID_W = 85;
constexpr int32_t BT_GRID_H = 66;
constexpr int32_t BT_GRID_ROW_Y[3] = {272, 360, 448};

// The items of a row: item 0 the command, then the conditions.
struct ButtonItems {
  const char* item[BT_ITEMS];
};
// A button row placed in a grid slot (17..22, 33..38, 49..54).
constexpr ButtonRecord BT_GridButton(int32_t id, int32_t slot, int32_t type, const char* label,
                                     const char* caption, ButtonItems items, KnobLink link = KNOB_NONE,
                                     ButtonClassProcs procs = BT_GENERIC, uint32_t read = 0) {
  const int32_t col = (slot & 15) - 1;
  const int32_t row = (slot >> 4) - 1;
  const int32_t x0 = BT_GRID_X0 + BT_GRID_PITCH * col;
  const int32_t y0 = BT_GRID_ROW_Y[row];
  ButtonRecord r{};
  r.id = id;
  r.label = label;
  r.caption = caption;
  r.type = type;
  r.x0 = x0;
  r.y0 = y0;
  r.x1 = x0 + BT_GRID_W - 1;
  r.y1 = y0 + BT_GRID_H - 1;
  r.procs = procs;
  for (int32_t i = 0; i < BT_ITEMS; ++i) r.item[i] = items.item[i];
  r.link = link;
  r.read = read;
  return r;
}

// One item of a live button.
struct ButtonItem {
  char path[BT_TEXT_SIZE];      // expanded path
  char value[BT_TEXT_SIZE];     // the row's value, or the condition's pattern
  int32_t checksum;             // Path_Checksum of the path, -1 for an empty item
  char received[BT_TEXT_SIZE];  // the last value the server reported, empty until then
  int32_t match;                // Value_ListMatch of the pattern against the received value
};

// An item takes the text "path#value" (the value empty without '#'): the path expanded, its checksum.
void BT_SetItemText(ButtonItem& item, const char* text);
// An item the panel keeps itself (path "LOCAL..."), not one of the server's.
inline bool BT_IsLocalPath(const char* path) { return std::strncmp(path, "LOCAL", 5) == 0; }

// A live button: the runtime copy of a row.
struct Button {
  int32_t id;  // -1 marks the end of the objects
  const char* label;
  const char* caption;
  int32_t type;
  int32_t x0, y0, x1, y1;
  ButtonClassProcs procs;
  int32_t redraw;   // drawn at the next tick
  int32_t timer;    // ms left of the press flash, 0 idle
  int32_t state;    // ButtonState
  int32_t inhibit;  // ButtonInhibit
  ButtonItem item[BT_ITEMS];
  KnobLink link;
  int32_t undecided;  // "Undecided" mark of BT_SetValue
  uint32_t read;
};

constexpr int32_t BT_MAX_OBJECTS = 32;
// The live buttons of the page in row order, followed by an end mark (id -1).
extern Button BTObjects[BT_MAX_OBJECTS + 1];
extern int32_t BTObjectCount;

// Kind-2 create: replaces the page's buttons by the table's (0); null unsubscribes and empties
// them (1). The argument is not used.
int32_t BT_Create(const ButtonRecord* table, uint32_t argument);
// Start-up: maps the whole button table, so that no page build waits for the kernel to map the
// part of it a page with many buttons reaches first.
void BT_Prepare();
// Kind-2 handler: ticks, presses and values; never consumes a message (0).
int32_t BT_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Draws the group frames; clear = 1 also clears the area around the buttons first.
int32_t BT_DrawGroups(int32_t clear);

// The id of the button whose touch was handled last (-1 after a create).
int32_t BT_GetLastTouched();
// For the class procedures: the button becomes the selected one (saved in the page record) and
// fills the knob column from its link; and the selection is cleared with the knob column emptied.
int32_t BT_SelectWithKnobs(Button& button);
int32_t BT_Deselect();
// Requests the redraw of every button with that id; of the group frames at the next tick.
void BT_RedrawId(int32_t id);
void BT_RequestGroupRedraw();

#include "components/button_ops.h"
