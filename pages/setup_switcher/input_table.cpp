// The switcher input rows shared by the Input pages, their counts and current row, the row and path
// helpers, the occurrence count and the FC conversion table.
#include "pages/setup_switcher/input_table.h"

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_system/format_model.h"

// Holds the rows, counts and current row that the Input pages share, and turns rows into
// crosspoint numbers and back. SwInput_SetupCounts has to come first: the number texts, the FC row
// test and the reverse lookup all read the counts it sets. The path helper takes a crosspoint
// number out of an item path, and SwInput_RowOfXpt then turns that number into a row. The FC
// conversion table stands apart and uses none of this state.
SwInputRow SwInputTable[SW_INPUT_ROWS];
SwInputCounts SwInputCount = {SW_INPUT_ROWS, 144, 164, 164, 180, SW_FC_CHANNELS};
int32_t SwInputCurrentRow = 0;

void SwInput_SetupCounts() {
  if (SetupTargetModelType == 1024) {
    SwInputCount = {88, 0, 0, 80, 88, 8};
  } else if (build::FourMe && SetupTargetModelType == 2048) {
    SwInputCount = {56, 0, 0, 48, 56, 8};
  } else {
    SwInputCount = {SW_INPUT_ROWS, 144, 164, 164, 180, SW_FC_CHANNELS};
  }
  // Keeps the saved row usable as an index when the target changes: row 100 from a 180-input model
  // becomes 0 on one with 88 inputs.
  if (SwInputCurrentRow < 0 || SwInputCurrentRow >= SwInputCount.inputs) SwInputCurrentRow = 0;
}

// The text depends on the counts in force: row 80 gives "81 (FC1)" with 88 inputs but plain "81"
// with 180. An empty PREM range (0 to 0) matches no row.
void SwInput_NumberText(int32_t row, char* out, size_t size) {
  const SwInputCounts& c = SwInputCount;
  if (row >= c.prem_first && row < c.prem_end) {
    std::snprintf(out, size, "%d (PREM%d)", row + 1, row - c.prem_first + 1);
  } else if (row >= c.fc_first && row < c.fc_end) {
    std::snprintf(out, size, "%d (FC%d)", row + 1, row - c.fc_first + 1);
  } else {
    std::snprintf(out, size, "%d", row + 1);
  }
}

void SwInput_ResetRows() {
  // Covers the whole table, not just the model's inputs, so no text of a larger model is left
  // behind.
  for (int32_t r = 0; r < SW_INPUT_ROWS; ++r) {
    SwInputRow& row = SwInputTable[r];
    SwInput_NumberText(r, row.number, sizeof row.number);
    SafeStrCopy(row.name, " ", sizeof row.name);
    SafeStrCopy(row.phase, " ", sizeof row.phase);
    SafeStrCopy(row.converter, "--", sizeof row.converter);
    SafeStrCopy(row.through, " ", sizeof row.through);
    SafeStrCopy(row.frame_delay, "--", sizeof row.frame_delay);
    row.word[0] = row.word[1] = 0;
  }
}

int32_t SwInput_Xpt(int32_t row) {
  // The limit here is the table size, whereas SwInput_RowOfXpt checks the model's input count.
  // Compact numbers start at 1, so row 0 asks for 1.
  if (row < 0 || row >= SW_INPUT_ROWS) return 0;
  return Xpt_FromCompact(row + 1);
}

int32_t SwInput_RowOfXpt(int32_t xpt) {
  const int32_t k = Xpt_ToCompact(xpt);
  return (k >= 1 && k <= SwInputCount.inputs) ? k - 1 : -1;
}

int32_t SwInput_IsFcRow(int32_t row) { return row >= SwInputCount.fc_first && row < SwInputCount.fc_end; }

#if SW_ME_COUNT == 5
int32_t SwInput_HasFcAlt(int32_t n) { return Board_HasFcAlt(n); }
int32_t SwInput_FcAltUsable() { return Format_FcAltUsable(); }
int32_t SwInput_Has4kOption() { return Swr_HasOption43or44(); }
#else
int32_t SwInput_HasFcAlt(int32_t) { return 0; }
int32_t SwInput_FcAltUsable() { return 0; }
int32_t SwInput_Has4kOption() { return 0; }
#endif

int32_t SwInput_FcRowKeepsAltBoard(int32_t fc) {
  if ((fc == 0 || fc == 4) && SwInput_HasFcAlt(1)) return 1;
  if ((fc == 8 || fc == 12) && SwInput_HasFcAlt(2)) return 1;
  return 0;
}

int32_t SwInput_XptBefore(const char* path, const char* element, int32_t occurrence) {
  if (!path || !element || !element[0]) return 0;
  const char* hit = std::strstr(path, element);
  // Searching from hit + 1 skips the first occurrence; if there is no second one, the result is 0.
  if (hit && occurrence == 2) hit = std::strstr(hit + 1, element);
  if (!hit) return 0;
  const char* start = hit;
  while (start > path && start[-1] != '@') --start;
  char segment[16];
  const size_t length = static_cast<size_t>(hit - start);
  // An element right after another '@' has an empty segment, and 16 or more characters would not
  // fit with the end mark.
  if (length == 0 || length >= sizeof segment) return 0;
  std::memcpy(segment, start, length);
  segment[length] = '\0';
  int32_t xpt = 0;
  // The range starts at 1, which leaves 0 free to mean that no number was found.
  if (!Num_Read("Input item crosspoint", segment, 1, 65535, &xpt)) return 0;
  return xpt;
}

bool SwInput_ReadListValue(const char* value, SwInputListValue* out) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* f[5] = {};
  if (Split_Commas(text, f, 5) != 4) return false;
  // A bad number returns before the name and Through Mode are copied, so those two keep their old
  // contents.
  if (!Num_Read("Input List source number", f[0], 1, SW_INPUT_ROWS, &out->number)) return false;
  SafeStrCopy(out->name, f[1], sizeof out->name);
  SafeStrCopy(out->through, f[3], sizeof out->through);
  return true;
}

int32_t CountOccurrences(const char* text, const char* needle) {
  if (!text || !needle || !needle[0]) return 0;
  int32_t count = 0;
  // Hits may overlap: "aa" occurs twice in "aaa".
  for (const char* hit = std::strstr(text, needle); hit; hit = std::strstr(hit + 1, needle)) {
    if (++count == 3) return -1;
  }
  return count;
}

namespace {

// One system format and the input formats its converter takes.
struct FcConversion {
  FormatCodeTriple system;
  FormatCodeTriple inputs[3];
  // Entries of inputs in use; the loop must stop here, as the two 1080psf systems fill just one of
  // the three.
  int32_t count;
};
constexpr FormatCodeTriple k1080i5994 = {0, 1, 0}, k720p5994 = {2, 1, 1}, k480i5994 = {4, 1, 0},
                           k1080psf2997 = {0, 4, 2}, k1080i50 = {0, 2, 0}, k720p50 = {2, 2, 1}, k576i50 = {3, 2, 0},
                           k1080psf25 = {0, 5, 2};
constexpr FcConversion kFcConversions[] = {
    {k1080i5994, {k480i5994, k720p5994, k1080i5994}, 3},
    {k720p5994, {k480i5994, k720p5994, k1080i5994}, 3},
    {k480i5994, {k720p5994, k1080i5994, k1080psf2997}, 3},
    {k1080i50, {k576i50, k720p50, k1080i50}, 3},
    {k720p50, {k576i50, k720p50, k1080i50}, 3},
    {k576i50, {k720p50, k1080i50, k1080psf25}, 3},
    {k1080psf25, {k576i50}, 1},
    {k1080psf2997, {k480i5994}, 1},
};

bool Same(const FormatCodeTriple& a, int32_t size, int32_t rate, int32_t scan) {
  return a.size == size && a.rate == rate && a.scan == scan;
}

}  // namespace

int32_t FcFormat_IsConvertible(int32_t system_size, int32_t system_rate, int32_t system_scan, int32_t input_size,
                               int32_t input_rate, int32_t input_scan) {
  // Has to come before the table search, because some systems, such as 1080i5994, also list their
  // own format as an input.
  if (system_size == input_size && system_rate == input_rate && system_scan == input_scan) return 0;
  for (const FcConversion& c : kFcConversions) {
    if (!Same(c.system, system_size, system_rate, system_scan)) continue;
    for (int32_t i = 0; i < c.count; ++i)
      if (Same(c.inputs[i], input_size, input_rate, input_scan)) return 1;
    // Each system format has one table row, so a miss in that row is final.
    return 0;
  }
  return 0;
}
