// The knob column (component kind 5): knob rows, live knobs, the column's entries and the
// operations that page code, buttons and popup boxes call.
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t KNOB_PATH_SIZE = 1024;
// Knobs the column holds, plus the closing slot whose id is -1.
constexpr int32_t NB_MAX_KNOBS = 10;
constexpr int32_t NB_SLOTS = NB_MAX_KNOBS + 1;
// Knobs shown at once (positions 1..5 of one knob page).
constexpr int32_t NB_ROWS = 5;

// One row of a knob table (constant page data, or built by page code). A table ends with a row
// whose id is below 1.
struct KnobRecord {
  int32_t id;          // bits 0-3 the position 1..5, bits 4-7 the knob page 0..15
  const char* label;   // drawn above the bar; not copied
  uint32_t format;     // 1 "%.1f", 2 "%.2f", 4 "%.4f", 16 integer, 32 time code, else no text
  double minimum;      // a minimum above the maximum marks a reversed knob
  double maximum;
  const char* path;    // "~" paths are expanded, '$' becomes the column title
  double step;         // multiplier of the panel knob delta for the page-local panel knobs
};

// One knob of the column.
struct KnobObject {
  int32_t id;            // bits 0-3 the position 1..5, bits 4-7 the knob page; -1 ends the table
  const char* label;     // the record's label (not copied)
  uint32_t format;       // display format: 1 "%.1f", 2 "%.2f", 4 "%.4f", 16 integer, 32 time code
  double minimum;        // a minimum above the maximum marks a reversed knob
  double maximum;
  double step;
  uint32_t redraw;
  char path[KNOB_PATH_SIZE];
  int32_t path_checksum;
  double value;          // the working value: what wheel and drag step from
  uint32_t valid;        // 0 until a value is known: no bar, dimmed text
  double held_value;     // drawn while a hold runs
  uint32_t hold;
  int32_t hold_timer;    // ms left of the hold
  const char* value_text;  // shown in place of a signed time-code value; not copied
};

// The live knobs in creation order; the slot after the last knob has id -1.
extern KnobObject NBObjects[NB_SLOTS];

// The knob the decimal keypad edits: set by the knob column before it opens the keypad, read and
// written by the keypad, and cleared by the keypad when it finishes.
extern KnobObject* NB_EditedKnob;

// Builds the column from a table (title: the header text and the '$' of the item paths). A null
// table or the all-ones pointer empties the column and returns 1; else 0.
int32_t NB_Create(const KnobRecord* table, const char* title);
// Kind-5 handler: ticks, presses, releases, motion, wheel and value messages. Always 0.
int32_t NB_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Operator changes: a wheel notch on a row (0..4) of the shown knob page, a drag to screen x.
// -1 when no knob stands there.
int32_t wheelup(int32_t row);
int32_t wheeldown(int32_t row);
int32_t drag(int32_t x);

// Whole column.
int32_t NB_CreateQuiet(const KnobRecord* table, const char* title);
int32_t NB_ClearTable();
int32_t NB_GetPage();
char* NB_GetTitle();
int32_t NB_SetTitle(const char* text);

// Single knob by id: 0, or -1 when no knob has the id.
int32_t NB_SetVar(int32_t id, double value);
int32_t NB_SetDispVar(int32_t id, double value);
int32_t NB_SetStrVar(int32_t id, const char* text);
int32_t NB_ClearVar(int32_t id);
int32_t NB_SetRange(int32_t id, double minimum, double maximum);
int32_t NB_WidenRange(int32_t id, double low, double high);
int32_t NB_SetLabel(int32_t id, const char* text);
int32_t NB_ChangeItem(int32_t id, const char* path);
int32_t NB_ReadItem(int32_t id, const char* path);

// Keypad editing.
int32_t NB_SetEditKnob(int32_t id);
int32_t NB_PutVar(int32_t id, double value);
int32_t NB_PutEditValue(double value);
int32_t NB_AddEditValue(double delta);

// Knob stack and the control panel's physical knobs.
int32_t NB_PushTable(const KnobRecord* record);
int32_t NB_PopTable();
int32_t NB_PushTable2(const KnobRecord* record);
int32_t NB_PopTable2(const KnobRecord* record);
int32_t NB_AssignTable(const KnobRecord* table);
int32_t NB_RemoveKnob(int32_t id);
// The first knob of the page with that label: its id (path and value written), or -1.
int32_t NB_FindByLabel(const char* label, char* path, double* value, size_t size);

// Where a slider press puts the mouse pointer (SDL_WarpMouse in production); tests record it.
// Null restores the production warp.
using NB_PointerWarp = void (*)(int32_t x, int32_t y);
void NB_SetPointerWarp(NB_PointerWarp warp);
