// swmenu4's output rows: how the 32 switcher outputs are labelled and marked. The one table of the
// program; the switcher output model (pages/setup_switcher/sw_output.h) fills it from the Assign and
// Source values, and the Output, Output Assign, FC Output Select, Multi Viewer and Safe Title pages
// read it. Every row number is checked against the table; an outside number changes nothing.
#pragma once
#include <cstdint>

constexpr int32_t OUTPUT_ROWS = 32;
constexpr int32_t OUTPUT_LINK_CODES = 26;
constexpr int32_t OUTPUT_TYPE_NAMES = 30;
constexpr int32_t OUTPUT_ROW_LABEL = 12;

// A source code that links an output to an FC output or to another switcher output.
struct OutputLinkCode {
  int32_t code;      // 20928 FC1, 20929 FC2, 20992 Out1 .. 21015 Out24
  int32_t output;    // 1..24 (1, 2 for the FC outputs)
  const char* name;  // "FC1", "FC2", "Out1" .. "Out24"
};
extern const OutputLinkCode OutputLinkCodes[OUTPUT_LINK_CODES];

struct OutputRow {
  char label[OUTPUT_ROW_LABEL];  // list 1 column 0: "%d", or "%d (FC1)" / "%d (Out5)" on a link code
  int32_t named;    // 1: the output carries an output-type source ("Out 1".."DME Monitor 2"); its row
                    // is grey and it takes no FC output
  int32_t fixed;    // 1: FC1/FC2 on outputs 15, 16, 31, 32 (they keep the FC label), or the output
                    // carries the link code of its own link-code row
  int32_t linked;   // 1: the output carries an Out link code and shows the name of the output it follows
  int32_t follows;  // the output number (1..24) the Out link names; 0 none
};
extern OutputRow OutputRows[OUTPUT_ROWS];

// Null for a row outside 0..31.
const OutputRow* OutputRow_Get(int32_t row);
// The row's named flag; false for a row outside the table.
bool OutputRow_IsNamed(int32_t row);
// True when the text is one of the 30 output-type names: "Out 1".."Out 24", "Multi Viewer 1",
// "Multi Viewer 2", "FC Output 1", "FC Output 2", "DME Monitor 1", "DME Monitor 2".
bool OutputType_IsName(const char* text);
// Every row back to its number label with no flag and no followed output.
void OutputRows_Reset();

// Output row n's label from its assigned source code (-1: none, or not a number); an Out link shows
// the name of the output at the end of its chain in list 1 column 1. -1 for n outside the table.
int32_t SwitcherOutput_LabelRow(int32_t n, int32_t code);
// Row n's named flag follows its source label; a named row greys in list 1. -1 for n outside.
int32_t SwitcherOutput_MarkNamedOutput(int32_t n, const char* label);
// Output n's name reaches the rows on a link code whose source label names output n + 1: they show
// the source label of row m. -1 for n or m outside the table.
int32_t SwitcherOutput_RenameLinkedRows(int32_t n, int32_t m);
