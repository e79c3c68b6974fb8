// What every DME wipe page shares: pattern classes, parameter names, the panel-knob steps, the crop,
// edge and 4:3 rules, the DME channel status and aspect tables, the page lock and the number format.
#pragma once
#include <cstddef>
#include <cstdint>

#include "components/knobs.h"

// ---- Patterns -------------------------------------------------------------------------------------------
// Channels of a pattern by the first character of its text: "1" and "7" one, "2" two, "3" three;
// -1 for any other text (the pages keep their channel setup).
int32_t DmeWipe_ChannelCount(const char* pattern);
// The number a pattern is sorted by where the pages fold the resizer patterns: 7001 and up count as
// 1001 and up.
constexpr int32_t DmeWipe_Fold(int32_t pattern) { return pattern > 7000 ? pattern - 6000 : pattern; }
// The "Mosaic /\nDefocus" patterns take no crop, edge or channel selection.
constexpr bool DmeWipe_IsMosaic(int32_t pattern) { return pattern == 1701 || pattern == 1702; }

// Channel flags are kept for four channels (reported paths may name channel 4).
constexpr int32_t DME_WIPE_CHANNELS = 4;
// The channel number 1..4 of an item path that splits at '@' into exactly `parts` parts, its last
// part the number; -1 for any other path.
int32_t DmeWipe_PathChannel(const char* path, int32_t parts);

// ---- Names and steps ------------------------------------------------------------------------------------
constexpr int32_t DME_CROP_SIDES = 4;
constexpr int32_t DME_EDGE_PARAMS = 5;
extern const char* const CropSideNames[DME_CROP_SIDES];   // Top, Left, Right, Bottom
extern const char* const EdgeParamNames[DME_EDGE_PARAMS]; // Width, Soft, Lum, Sat, Hue
enum DmeCropSide : int32_t { DME_CROP_TOP = 0, DME_CROP_LEFT = 1, DME_CROP_RIGHT = 2, DME_CROP_BOTTOM = 3 };

constexpr int32_t PANEL_KNOB_ACCEL_STEPS = 19;
extern const int32_t PanelKnobAccel[PANEL_KNOB_ACCEL_STEPS];
// The change that k panel-knob clicks make: the step of min(|k|, 18) clicks with the sign of k.
int32_t DmeWipe_PanelStep(int32_t clicks);
// The clicks a physical panel knob reports (a value of its Panel@Common@Knob item); false, with a
// log line, for a value that is no count of clicks.
constexpr int32_t PANEL_KNOB_MOST_CLICKS = 9999;
bool DmeWipe_PanelClicks(const char* value, int32_t* clicks);
// The knob number of a value message from a physical panel knob ("...Panel@Common@Knob2" gives 2),
// -1 when the path names none.
int32_t DmeWipe_PanelKnob(const char* path);

// A number as the DME wipe items take it: "%.2f", zero never printed with a minus sign.
struct DmeNumber {
  char text[32];
};
DmeNumber DmeWipe_Number(double value);
// The value of a knob message whose b points at the new value (null: 0).
double DmeKnob_Value(intptr_t b);
// LMSG_KNOBVAR carries the rounded value when c is 1 and a pointer to the exact one when c is 0:
// true with the exact value only in the second form.
bool DmeKnob_ExactVar(intptr_t b, intptr_t c, double* value);

// ---- Knob tables -----------------------------------------------------------------------------------------
// Page-local knobs: the knob column hands every change to the page code.
extern const KnobRecord DmeCropKnobs[];        // page 0 H, V, All; page 1 Top, Left, Right, Bottom
extern const KnobRecord DmeBorderKnobs[];      // Width, Luminance, Saturation, Hue
extern const KnobRecord DmeSoftBorderKnobs[];  // Width, Inner Soft, Luminance, Saturation, Hue

// ---- Crop rules ------------------------------------------------------------------------------------------
// The channels a crop command goes to and what the page last heard of them. base is the item base
// ("<bank>@<key>@Transition@DME Wipe Adjust" or "<bank>@DME Wipe@Modify"); the items are
// <base>@Crop Mode@Crop@<side>@<n>.
struct DmeCropTarget {
  const char* base;
  int32_t count;           // channels of the pattern
  const int32_t* in_use;   // [DME_WIPE_CHANNELS]
  const int32_t* crop_on;  // [DME_WIPE_CHANNELS]
  const int32_t* sides;    // the current channel's Top, Left, Right, Bottom as integers
};
// Rule 1: the H, V and All knobs in their absolute form (ids below 16).
void DmeCrop_Absolute(const DmeCropTarget& target, int32_t id, double value);
// Rule 2: a knob value; ids 0x11..0x14 set one side.
void DmeCrop_KnobValue(const DmeCropTarget& target, int32_t id, double value);
// Rule 3: k clicks of panel knob `knob` with knob page `page` shown; channels whose crop is on.
void DmeCrop_Panel(const DmeCropTarget& target, int32_t knob, int32_t clicks, int32_t page);
// Rule 4 for one channel: the defaults of the sides knob id - 1 stands for (0 H: Left, Right; 1 V:
// Top, Bottom; 2 All: Top, Left, Right, Bottom; 16..19 one side). format takes the prefix, the side
// name and the channel number. 0.
int32_t DmeCrop_DefaultByKnob(const char* format, const char* prefix, int32_t knob, const int32_t* in_use,
                              const int32_t* crop_on, int32_t channel, int32_t count);
// The default of one side of one channel (0-based), sent only for a channel in use whose crop is
// on; -1 for a channel outside the pattern or without flags.
int32_t DmeCrop_DefaultSide(const char* format, const char* prefix, int32_t side, const int32_t* in_use,
                            const int32_t* crop_on, int32_t channel, int32_t count);
// The side a crop side value's path names (DME_CROP_TOP ...), -1 for none. Tested Top, Left, Right,
// Bottom after the text "Crop Mode@Crop@".
int32_t DmeCrop_SideOfPath(const char* path);
// Shows a side's value on the knobs that show it (Top: 0x11 and V; Left: 0x12, H and All; Right:
// 0x13; Bottom: 0x14).
void DmeCrop_ShowSide(int32_t side, double value);
// The integer a crop side value is kept as (truncated toward zero).
int32_t DmeCrop_SideValue(const char* value);

// ---- Edge control ----------------------------------------------------------------------------------------
enum DmeEdgeMode : int32_t { DME_EDGE_NONE = 0, DME_EDGE_BORDER = 1, DME_EDGE_SOFT = 2 };
struct DmeEdgeState {
  int32_t mode;        // DmeEdgeMode
  int32_t border_on;   // of the current channel
  int32_t soft_on;
  int32_t border[DME_WIPE_CHANNELS];
  int32_t soft[DME_WIPE_CHANNELS];
  int32_t border_items;  // the border knob items of the current channel are added
  int32_t soft_items;    // the soft border knob items are added
};
// The page's side of the edge rules. base: "<prefix>@Transition@DME Wipe Adjust@Edge2" or
// "<prefix>@DME Wipe@Edge/Direction@Edge"; the items are <base>@Border@<n>, <base>@Soft Border@<n>,
// <base>@Border@Width@<n> ... local: the LOCAL path of the Edge buttons, lit with "Border", "Soft"
// or "null". The set flags name the channels a command goes to (below count).
struct DmeEdgeTarget {
  const char* base;
  const char* local;
  int32_t border_button;
  int32_t soft_button;
  int32_t count;
  const int32_t* set;  // [DME_WIPE_CHANNELS]
  int32_t current;     // 0-based
  void (*unsubscribe_knob_items)();
};
// The Border and Soft Border values of channel n (1..4).
void DmeEdge_OnBorder(const DmeEdgeTarget& target, DmeEdgeState* state, int32_t n, const char* value);
void DmeEdge_OnSoftBorder(const DmeEdgeTarget& target, DmeEdgeState* state, int32_t n, const char* value);
// A touch on the Edge button with value "Border" or "Soft".
void DmeEdge_Touch(const DmeEdgeTarget& target, DmeEdgeState* state, const char* value);
// Adds the four border or five soft border items of the current channel and sets the flag.
void DmeEdge_AddBorderItems(const DmeEdgeTarget& target, DmeEdgeState* state);
void DmeEdge_AddSoftItems(const DmeEdgeTarget& target, DmeEdgeState* state);
// Removes the border (soft border) items when they are added and clears the flag; the last form
// does both.
void DmeEdge_RemoveBorderItems(const DmeEdgeTarget& target, DmeEdgeState* state);
void DmeEdge_RemoveSoftItems(const DmeEdgeTarget& target, DmeEdgeState* state);
void DmeEdge_RemoveKnobItems(const DmeEdgeTarget& target, DmeEdgeState* state);
// For every channel of the set whose border (soft border) is off: Border "true" and Soft Border
// "false" ("true").
void DmeEdge_SwitchOnBorder(const DmeEdgeTarget& target, const DmeEdgeState* state);
void DmeEdge_SwitchOnSoft(const DmeEdgeTarget& target, const DmeEdgeState* state);
// With the Border (Soft Border) button selected and its items not added: switches the border (soft
// border) on as above and adds the items. Nothing for another button.
void DmeEdge_OpenSelected(const DmeEdgeTarget& target, DmeEdgeState* state);
// The edge knobs of the Border (soft = false) or Soft Border items, for every channel of the set.
void DmeEdge_KnobValue(const DmeEdgeTarget& target, bool soft, int32_t id, double value);
void DmeEdge_Panel(const DmeEdgeTarget& target, bool soft, int32_t knob, int32_t clicks);
void DmeEdge_Default(const DmeEdgeTarget& target, bool soft, int32_t id);
// The knob (1..5) an edge parameter value's path shows on ("Width@" ... "Hue@", tested in that
// order), 0 for none.
int32_t DmeEdge_KnobOfPath(const char* path);

// ---- DME channels ----------------------------------------------------------------------------------------
constexpr int32_t DME_STATUS_CHANNELS = 8;
constexpr size_t DME_ASPECT_SIZE = 8;
constexpr int32_t DME_USER_MAIN_WIPE = 8;  // the bank's DME wipe on the main side
constexpr int32_t DME_USER_SUB_WIPE = 9;   // on the MP2 side
struct DmeChannelTable {
  int32_t bank[DME_STATUS_CHANNELS];  // 0 PGM/PST, 1.. M/E-n; -1 free
  int32_t user[DME_STATUS_CHANNELS];  // 0..7 a key, 8 or 9 a DME wipe; -1 free
  char aspect[DME_STATUS_CHANNELS][DME_ASPECT_SIZE];
};
// Every channel free, no aspect.
void DmeChannels_Clear(DmeChannelTable* table);
// The value of "M/E-1@Key1@Processed Key@DME Status": two characters per channel; a channel the
// value does not reach, "F" or any other character than a digit is free. 0.
int32_t DmeStatus_Parse(DmeChannelTable* table, const char* value);
// The value of "Engineering Setup@System@Format@DME Aspect": <unit>,<aspect 1>..<aspect 4>. -1 and
// the table unchanged for another field count or, with a switcher, a unit outside 1..4.
int32_t DmeAspect_Parse(DmeChannelTable* table, const char* value);

// The 4:3 Crop button's rule. bank: 0 PGM/PST, 1.. M/E-n; user: the key (0..7) or 8 / 9 for the
// bank's DME wipe. possible holds a flag per channel of the pattern (three used).
struct DmeCrop43Input {
  int32_t bank;
  int32_t user;
  int32_t count;
  int32_t pattern;  // as received
  int32_t current;  // 0-based
  const DmeChannelTable* channels;
};
// Updates possible from the channel table, then releases or inhibits the button. -1 for a bank
// outside the program's banks (the button left as it was).
int32_t DmeCrop43_Update(const DmeCrop43Input& input, int32_t* possible, int32_t button);
// The bank (0 PGM/PST, 1.. M/E-n) whose name is found first in the text ("PGM/PST", "M/E-1" ...),
// -1 for none.
int32_t DmeWipe_BankInText(const char* text);

// ---- Page lock -------------------------------------------------------------------------------------------
// A bank-level DME wipe page on a side that does not run the bank's DME wipe: the main side while
// the bank's MP2 mode is 1, the MP2 side while it is 0 or while DME Wipe Sub Enable is off.
bool DmeWipe_PageLocked();
// The bank name of the page on screen, " SUB" after it on the MP2 side (at most size - 1
// characters).
void DmeWipe_BankName(char* out, size_t size);
