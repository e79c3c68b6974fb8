// The bank output table, its list parser and its in-use test.
#include "pages/setup_switcher/me_output_table.h"

#include <cstring>

#include "core/devices.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"

#if SW_ME_COUNT == 4
// Keeps a table of program outputs per bank, one row for each entry of the name list here. Parsing
// takes one server value, finds the row by its bank name and fills that row's cells; the in-use
// test later searches the same cells for the output named in a row label. The helpers translate
// between bank names and rows and count on P/P being last, so both name lists must keep it there.
const char* const SwBankNames[SW_BANKS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P"};
#else
const char* const SwBankNames[SW_BANKS] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
#endif

MeOutputRow MeOutputTable[SW_BANKS];

namespace {

constexpr int32_t kPpRow = SW_BANKS - 1;
constexpr int32_t kListFields = 1 + SW_OUTPUTS;
constexpr int32_t kSmallModel = 256;
// The outputs a program-output row can name, in the order they are looked for.
constexpr const char* kRowOutputs[] = {"PGM1", "PGM2", "PGM3", "PGM4", "K-PVW1", "K-PVW2"};

using sw::StartsWith;

}  // namespace

int32_t SwBank_Find(const char* name) {
  if (!name) return -1;
  for (int32_t r = 0; r < SW_BANKS; ++r)
    if (std::strcmp(name, SwBankNames[r]) == 0) return r;
  return -1;
}

int32_t SwBank_RunsMp2(int32_t row) {
  if (row < 0 || row >= SW_BANKS) return 0;
  // The MP2 query numbers the banks 0 P/P, 1.. the M/Es.
  const int32_t bank = row == kPpRow ? 0 : row + 1;
  return IsMp2OnMe(bank) == 1 ? 1 : 0;
}

int32_t SwBank_Beginning(const char* text) {
  if (!text) return -1;
  if (StartsWith(text, SwBankNames[kPpRow])) return kPpRow;
  for (int32_t r = 0; r < kPpRow; ++r)
    if (StartsWith(text, SwBankNames[r])) return r;
  return -1;
}

void MeOutputTable_Reset() {
  for (int32_t r = 0; r < SW_BANKS; ++r) {
    SafeStrCopy(MeOutputTable[r].bank, SwBankNames[r], SW_BANK_NAME_SIZE);
    for (char* cell : MeOutputTable[r].output) cell[0] = '\0';
  }
}

int32_t MeOutputTable_Parse(const char* value, bool mark_pvw1) {
  // Split_Commas works on a writable copy, and a null value becomes an empty text that fails the
  // field count.
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value ? value : "", sizeof text);
  // One slot beyond the seven expected, so a value with extra fields is noticed and dropped.
  char* field[kListFields + 1] = {};
  if (Split_Commas(text, field, kListFields + 1) != kListFields) return -1;
  const int32_t r = SwBank_Find(field[0]);
  if (r < 0) return -1;
  const bool small = SetupTargetModelType == kSmallModel;
  const bool mp2 = mark_pvw1 && SwBank_RunsMp2(r);
  for (int32_t c = 0; c < SW_OUTPUTS; ++c) {
    char* cell = MeOutputTable[r].output[c];
    if (small && c >= 4) {
      SafeStrCopy(cell, "--", SW_OUTPUT_SIZE);
      continue;
    }
    SafeStrCopy(cell, field[1 + c], SW_OUTPUT_SIZE);
    // Only an exact "PVW" is extended; "PVW2" stays as sent.
    if (mp2 && std::strcmp(cell, "PVW") == 0) SafeStrCat(cell, "1", SW_OUTPUT_SIZE);
  }
  return r;
}

int32_t MeOutputTable_InUse(const char* row_name) {
  if (!row_name) return 0;
  int32_t bank = -1;
  for (int32_t r = 0; r < kPpRow && bank < 0; ++r)
    if (std::strstr(row_name, SwBankNames[r])) bank = r;
  // A row that names an M/E keeps that bank even if it also contains "DSK".
  if (bank < 0 && (std::strstr(row_name, "P/P") || std::strstr(row_name, "DSK"))) bank = kPpRow;
  if (bank < 0) return 0;
  const char* output = nullptr;
  for (const char* o : kRowOutputs) {
    if (std::strstr(row_name, o)) {
      output = o;
      break;
    }
  }
  if (!output) return 0;
  // Stored cells are cut to 7 characters and the longest name searched for, K-PVW1, has 6, so the
  // cut cannot hide a match.
  for (const char* cell : MeOutputTable[bank].output)
    if (StartsWith(cell, output)) return 1;
  return 0;
}

int32_t SwRow_UtilityBlockedBySplit(const char* row_name) {
  constexpr int32_t kSplitModel = 1024;
  if (SetupTargetModelType != kSplitModel || !row_name) return 0;
  if (MeSplitConfig.mode == 4) return 1;
  // In mode 3, "M/E-1 PGM2" gives 1 and "M/E-3 PGM2" gives 0.
  return MeSplitConfig.mode == 3 && (std::strstr(row_name, "M/E-1") || std::strstr(row_name, "M/E-2")) ? 1 : 0;
}
