// The switcher output model: the one copy of the output items that the Engineering Setup > Switcher
// > Output pages share. It keeps which source feeds each output (from the Assign item), the source
// catalogue (Source: a Re-Entry and an Aux Bus table; swmenu4 also an Output/MV/FC/DME table), the
// inhibited outputs (Inhibit) and the Aux Mix enable flags, decides which outputs 3D pairing and 4K
// linking fix, and writes list 1 of the page on screen: column 0 the output numbers, column 1 the
// source label, the row grey while the output cannot take a source.
//
// Every value from the server is checked before it indexes a table: output numbers 1..count,
// tables never past SW_SOURCE_ENTRIES. Labels are copied as plain text and cut to their fields.
#pragma once
#include <cstdint>

#include "core/build_config.h"

constexpr int32_t SW_OUTPUTS = build::FourMe ? 32 : 48;
constexpr int32_t SW_SOURCE_TABLES = build::FourMe ? 3 : 2;  // 0 Re-Entry, 1 Aux Bus, 2 Output/MV/FC/DME
constexpr int32_t SW_SOURCE_ENTRIES = 256;
constexpr int32_t SW_AUX_MIX_SLOTS = build::FourMe ? 12 : 24;
constexpr uint32_t SW_AUX_MIX_PAGE = 0x73330012;

#define SW_OUTPUT "Engineering Setup@Switcher@Output"
#define SW_OUTPUT_ASSIGN SW_OUTPUT "@Assign"
#define SW_OUTPUT_SOURCE SW_OUTPUT "@Source"
#define SW_OUTPUT_INHIBIT SW_OUTPUT "@Inhibit"
#define SW_OUTPUT_AUX_MIX SW_OUTPUT "@Aux Mix"

struct SwOutputRow {
  char number[20];  // "%d", or "%d (FC1)" .. "%d (FC4)" on outputs 1, 2, 25, 26 of an FC system
  char code[6];     // the source's code; "0" none known, or the output is fixed
  uint32_t kind;    // the table the source is in
  uint32_t inhibited;
};
struct SwSourceEntry {
  char number[8];  // "%d" of index + 1
  char code[6];
  char label[20];
};
struct SwAuxMixSlot {
  uint32_t enabled;
  char name[12];  // "AUX2", "AUX4" ..
};
// A row of the Aux Mix page, which the model writes while that page is on screen.
struct SwAuxMixPageRow {
  char name[32];
  int32_t state;  // 1 fixed or inhibited, 0 free
};

struct SwOutputTable {
  SwOutputRow rows[SW_OUTPUTS];
  SwSourceEntry sources[SW_SOURCE_TABLES][SW_SOURCE_ENTRIES];
  int32_t count[SW_SOURCE_TABLES];
  char shown[SW_OUTPUTS][16];  // the label last written into each output's "Output" cell, "--" fixed
  SwAuxMixSlot aux_mix[SW_AUX_MIX_SLOTS];
  SwAuxMixPageRow aux_mix_rows[SW_OUTPUTS];
  int32_t selected;         // the output chosen on the Output pages (index), kept for the run
  uint32_t selected_kind;   // its kind: the Output Assign page's source-kind mode
  int32_t assign_current;   // the Output Assign page's current output (index)
  int32_t redraw;           // Aux Mix greying pending for the next tick
};
extern SwOutputTable SwOutputs;

// The second program's preview sources of each bank (0 P/P, 1.. the M/E banks): codes first to
// first + 5, whose label name is stored as name + "1" while the bank runs Multi Program 2.
struct SwPreviewRange {
  int32_t first;
  int32_t bank;
  const char* name;
};
constexpr int32_t SW_PREVIEW_BANKS = 6;
extern const SwPreviewRange SwOutputPreviews[SW_PREVIEW_BANKS];

// Rows' number texts and codes ("0"); list 1 column 0 shows the numbers unless the Aux Mix page is
// on screen. Kind and inhibited stay.
void SwOutput_InitRows();
// Both (all) source counts to 0 and the entries' number texts rewritten.
void SwOutput_ClearSources();
// Every Aux Mix slot off with its name "AUX%d" of 2i + 2, and no greying pending.
void SwOutput_ClearAuxMix();

// 0; -1 not exactly three fields; -2 output outside 1..SW_OUTPUTS.
int32_t SwOutput_ParseAssignValue(const char* value, int32_t* output, uint32_t* kind);
int32_t SwOutput_ApplyAssignValue(const char* value, int32_t* output, uint32_t* kind);
int32_t SwOutput_OnAssignValue(const char* value);
// 1 "KILL" (every table emptied); 0; -1 not exactly three fields; -2 table full.
int32_t SwOutput_ParseSourceValue(const char* value, int32_t* table, int32_t* entry);
int32_t SwOutput_ApplySourceValue(const char* value, int32_t* table, int32_t* entry);
void SwOutput_OnSourceValue(const char* value);
// The output index; -1 not exactly two fields; -2 output outside 1..SW_OUTPUTS.
int32_t SwOutput_ApplyInhibitValue(const char* value);
void SwOutput_OnInhibitValue(const char* value);
// -1 when the path has fewer than six "@"-parts, else 0.
int32_t SwOutput_OnAuxMixEnableValue(const char* path, const char* value);
void SwOutput_RefreshAuxMixGreying();
// The label of the first source of the output's kind whose code is the output's code; null for an
// output outside the table or a code no source has.
const char* SwOutput_SourceLabel(int32_t output);
// swmenu4 marks (and greys) an output that carries an output-type source; nothing in swmenu5.
void SwOutput_MarkNamed(int32_t output, const char* label);

// 0 free; 1 fed from a 3D-reserved source; 2 fixed by the 3D pairing (0 outside 3D mode).
int32_t SwOutput_3dPairState(int32_t output);
int32_t SwOutput_Is4kLinkedOutput(int32_t output);
int32_t SwOutput_Is3dReservedSource(int32_t source);
// For the table of the selected output's kind (the Output Assign page's mode).
int32_t SwOutput_Is4kRestrictedSource(int32_t source);

// 3D mode on (the fixed-pair condition); 4K linking in force (a switcher active and 4K mode on).
bool SwOutput_3dMode();
bool SwOutput_4kMode();
// swmenu4: 1 for an output on an output-type source, which takes no crop and no safe title
// (always 0 in swmenu5).
bool SwOutput_OnOutputTypeSource(int32_t output);
// The positional rule alone: 1 for an output the 3D pairing fixes.
bool SwOutput_PairFixed(int32_t output);
