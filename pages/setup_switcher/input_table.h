// The switcher input rows that every Engineering Setup > Switcher > Input page shares: the counts of
// the setup target's model, the row texts, the current row that follows the operator from page to
// page, and the questions those pages ask about FC channels, conversions and item paths.
//
// A page runs SwInput_SetupCounts at entry and addresses each row by its crosspoint number in the
// item paths:
//
//   SwInput_SetupCounts();
//   for (int32_t r = 0; r < SwInputCount.inputs; ++r)
//     Net_SendCommandF("read Engineering Setup@Switcher@Input@%d@Through Mode", SwInput_Xpt(r));
#pragma once
#include <cstddef>
#include <cstdint>

constexpr int32_t SW_INPUT_ROWS = 180;     // room for the largest switcher
constexpr int32_t SW_FC_CHANNELS = 16;     // format-converter channels of the largest switcher
constexpr size_t SW_INPUT_TEXT = 64;
constexpr size_t SW_INPUT_DELAY_TEXT = 12;

struct SwInputRow {
  char number[SW_INPUT_TEXT];   // "12", "145 (PREM1)", "165 (FC1)"
  char name[SW_INPUT_TEXT];
  char phase[SW_INPUT_TEXT];    // " " after the reset; no page shows it
  char converter[SW_INPUT_TEXT];  // "--" after the reset; no page shows it
  char through[SW_INPUT_TEXT];  // "Enable", "Disable", " " before the first value
  char frame_delay[SW_INPUT_DELAY_TEXT];  // "--" none, "Disable", or the delay as received
  uint32_t word[2];             // reset to 0; the second one is the FC Adjust pages'
};

// Rows are 0-based; each range runs from first to end - 1 (first == end: none).
struct SwInputCounts {
  int32_t inputs;
  int32_t prem_first, prem_end;
  int32_t fc_first, fc_end;
  int32_t fc_channels;
};

extern SwInputRow SwInputTable[SW_INPUT_ROWS];
extern SwInputCounts SwInputCount;
// The input row the operator last chose on an Input page; it outlives the pages. A row at or
// beyond the input count goes back to 0 at the next SwInput_SetupCounts.
extern int32_t SwInputCurrentRow;

// The counts of the setup target's model (SetupTargetModelType): 88 inputs with FC rows 80-87 on
// model 1024, 56 with FC rows 48-55 on swmenu4's model 2048, else 180 with PREM rows 144-163 and FC
// rows 164-179.
void SwInput_SetupCounts();
// Writes the number text of every row and resets its other texts and words.
void SwInput_ResetRows();
// The number text of a row ("%d", "%d (PREM%d)", "%d (FC%d)").
void SwInput_NumberText(int32_t row, char* out, size_t size);

// The crosspoint number of a row (0 when the model has none), and the row of a crosspoint number
// (-1 when it has no row below the input count).
int32_t SwInput_Xpt(int32_t row);
int32_t SwInput_RowOfXpt(int32_t xpt);
// 1 when the row is a format-converter row of the current counts.
int32_t SwInput_IsFcRow(int32_t row);
// The second kind of format-converter board (the 4K up converter) and the 4K options, which only
// swmenu5's switchers have: Board_HasFcAlt, Format_FcAltUsable and Swr_HasOption43or44 there, 0 in
// swmenu4.
int32_t SwInput_HasFcAlt(int32_t n);
int32_t SwInput_FcAltUsable();
int32_t SwInput_Has4kOption();
// 1 when FC row `fc` (0-based within the FC rows) stays usable beside the second kind of
// format-converter board: the first and fifth FC rows with it on switcher 1, the ninth and
// thirteenth with it on switcher 2.
int32_t SwInput_FcRowKeepsAltBoard(int32_t fc);

// The crosspoint number in the path segment right before `element` ("...@Input@12@Through Mode"
// gives 12 for "@Through Mode"); occurrence 2 takes the element's second occurrence. 0 when the
// element does not occur or the segment is no number of 1..65535.
int32_t SwInput_XptBefore(const char* path, const char* element, int32_t occurrence = 1);

// One value of "Engineering Setup@Switcher@Input@List": four comma-separated fields, the source
// number (1..180), its name, a field no page uses, Through Mode. False for another field count or
// a number outside 1..180 (logged).
struct SwInputListValue {
  int32_t number;
  char name[SW_INPUT_TEXT];
  char through[SW_INPUT_TEXT];
};
bool SwInput_ReadListValue(const char* value, SwInputListValue* out);

// 0, 1 or 2 occurrences of the needle in the text, -1 for three or more; each search starts one
// character after the previous hit. 0 for a null or empty needle.
int32_t CountOccurrences(const char* text, const char* needle);

// 1 when the format converter converts an input of the input format to the system format (size,
// rate, scan codes of the FC Format item), else 0; always 0 for two equal formats.
int32_t FcFormat_IsConvertible(int32_t system_size, int32_t system_rate, int32_t system_scan, int32_t input_size,
                               int32_t input_rate, int32_t input_scan);
