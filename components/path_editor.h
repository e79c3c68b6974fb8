// The key-frame path editor (component kind 13): the path rows of a Key Frame > Path page for the
// reference DME, with their Xpt, Hue and Curve settings and the spline knobs of the selected row.
#pragma once
#include <cstdint>

constexpr int32_t PATH_EDIT_ROWS = 50;
constexpr int32_t PATH_EDIT_VISIBLE = 9;
constexpr int32_t PATH_EDIT_PREFIX_SIZE = 1024;

// One row of a kind-13 descriptor; an array ends with a record whose label is null. The label's
// first character may be a condition mark ('!', '#', '%', '|', '*', '~', '$', '&'), not shown.
struct PathEditRecord {
  const char* label;
  int32_t xpt;              // 1: the row has the Xpt setting
  int32_t hue;              // 1: the row has the Hue setting
  int32_t curve;            // 1: the row has the Curve setting and its spline parameters
  int32_t no_spline_knobs;  // 1: selecting the row empties the knob column; Curve box layout 3
  const char* prefix;       // item path prefix such as "~@Key1@All@"
  uint32_t page_id;         // page a touch on the label box requests; 0 = none
};

// One built row.
struct PathEditRow {
  const char* label;  // past the condition mark
  uint32_t xpt, hue, curve;
  char prefix[PATH_EDIT_PREFIX_SIZE];
  uint32_t page_id;
  int32_t xpt_value, hue_value, curve_value;  // indices into the name tables, -1 not known
  uint32_t no_spline_knobs;
  double tension, bias, continuity;
  uint32_t redraw;
  uint32_t pressed;
};

extern PathEditRow PathEditRows[PATH_EDIT_ROWS + 1];
extern int32_t PathEdit_RowCount;
extern int32_t PathEdit_ScrollPos;
extern int32_t PathEdit_SelectedRow;  // -1 none
extern int32_t PathEdit_KnobsShown;
extern int32_t PathEdit_BarReady;
extern int32_t PathEdit_PressBlocked;
extern int32_t PathEdit_KeyBank;

// The names of the settings as the server reports and takes them.
extern const char* const PathEditXptNames[2];
extern const char* const PathEditHueNames[6];
extern const char* const PathEditCurveNames[5];

// Kind-13 create (0); null sends the rows' "remove" commands and empties the editor (1).
int32_t PathEdit_Create(const PathEditRecord* table, uint32_t argument);
// Ticks, presses, item values, scroll-bar and path-select results, DME reference changes; never
// consumes one (0).
int32_t PathEdit_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
// Main-loop wheel hook: moves a wheel point over the editor onto its scroll arrow (then 1), else 0.
int32_t PathEdit_WheelToArrow(int32_t* x, int32_t* y, int32_t button);
