// swmenu4's Copy/Swap row rules: the availability test of a row on a compact switcher and the
// greying of the rows of keys without fill.
#include "build4/copy_swap4.h"

#include <cstring>

#include "build4/key_flags.h"
#include "build4/unit_config.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/video/copy_swap.h"

namespace {

constexpr int32_t kCompactType = 2048;
constexpr int32_t k1080pFormat = 6;
constexpr uint32_t kMePage = 0x31110000;
constexpr uint32_t kWipePage = 0x31130000, kDmeWipePage = 0x31140000, kMattePage = 0x31150000, kColorPage = 0x31160000;
constexpr int32_t kPpKeyCount = 4;  // MeKeyCount's PGM/PST entry
constexpr const char* const kFillItems[] = {"Edge Fill",       "Zabton",          "Edge Fill Color1", "Edge Fill Color2",
                                            "DSK5 Fill Color", "DSK6 Fill Color", "DSK7 Fill Color",  "DSK8 Fill Color"};
constexpr const char* const kHighDsks[] = {"DSK5", "DSK6", "DSK7", "DSK8"};

bool Has(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
template <size_t N>
bool HasAny(const char* text, const char* const (&parts)[N]) {
  for (const char* p : parts)
    if (Has(text, p)) return true;
  return false;
}

// A row's bank word and item, as the list fill splits its name.
struct RowWords {
  char bank[COPY_SWAP_BANK_SIZE] = "";
  char item[COPY_SWAP_REST_SIZE] = "";
};
RowWords WordsOf(const char* name) {
  RowWords w;
  if (!CopySwap_SplitName(name, w.bank, w.item)) SafeStrCopy(w.item, name, sizeof w.item);
  return w;
}

// The key flag table's bank and key of a row (both 0 when the row names none).
void KeyIndexes(const RowWords& w, bool pp_as_pgm, int32_t* b, int32_t* k) {
  // The first five characters of the bank word and the first four of the item.
  char bank[sizeof "PGM/PST"], key[5];
  if (pp_as_pgm && Has(w.bank, "P/P")) SafeStrCopy(bank, "PGM/PST", sizeof bank);
  else SafeStrCopy(bank, w.bank, 6);
  SafeStrCopy(key, w.item, sizeof key);
  *b = *k = 0;
  MeKeyName_ToIndex(bank, key, b, k);
}

bool KeyFlagOff(const RowWords& w, bool pp_as_pgm) {
  int32_t b = 0, k = 0;
  KeyIndexes(w, pp_as_pgm, &b, &k);
  return MeKeyFlagTable[b][k] == 0;
}

// Rule of the compact switchers: a key beyond its bank's key count (the bank from its word: M/E-1,
// M/E-2, else the PGM/PST count).
bool KeyBeyondBankCount(const RowWords& w, const char* name) {
  if (!Has(name, "Key") && !Has(name, "DSK")) return false;
  const int32_t bank = Has(w.bank, "M/E-1") ? 0 : Has(w.bank, "M/E-2") ? 1 : kPpKeyCount;
  int32_t n = 0;
  if (std::strlen(w.item) > 3)
    for (const char* p = w.item + 3; *p >= '0' && *p <= '9' && n < 100; ++p) n = n * 10 + (*p - '0');
  return n > MeKeyCount[bank];
}

// The rules of the switcher's modes: 3D, function 31, DME channels at 1080p.
bool HiddenByModes(const char* name) {
  if (CopySwap_RowHiddenByModes(name)) return true;
  if (SystemType == kCompactType && ThreeDMode == 1 && (Has(name, "M/E-3") || Has(name, "M/E-4"))) return true;
  const bool mode6 = Dme_Mode6WithoutFunction129() != 0;
  if (DmeMode[0] == k1080pFormat && mode6 && (Has(name, "Ch3") || Has(name, "Ch4"))) return true;
  return DmeMode[1] == k1080pFormat && mode6 && (Has(name, "Ch7") || Has(name, "Ch8"));
}

void SetRow(int32_t row, uint8_t attr) {
  List_SetRowAttr(1, row, attr);
  List_SetRowAttr(2, row, attr);
}

}  // namespace

int32_t CcrCopySwapPage_IsRowHidden(const CopySwapEntry* table, int32_t row) {
  if (!table || row < 0 || row >= CopySwap_RowCount(table)) return 0;
  const char* name = table[row].name;
  const bool compact = SystemType == kCompactType;
  if (HiddenByModes(name)) return 1;
  if (compact && CompactModelFlags[0] && CurrentPageId == kMePage && Has(name, "M/E-2")) return 1;
  const RowWords w = WordsOf(name);
  if (compact && KeyBeyondBankCount(w, name)) return 1;
  if (!compact) return 0;
  if (Board_MeCount() == 1 && HasAny(name, kHighDsks)) return 1;
  if (KeyFlagOff(w, false) && HasAny(name, kFillItems)) return 1;
  return Has(name, "Ch2 Shade") ? 1 : 0;
}

int32_t CcrCopySwapPage_GreyKeyFillRow(int32_t row) {
  const CopySwapEngine& s = CopySwapState;
  if (!s.table || row < 0 || row >= s.count) return 0;
  const char* name = s.table[row].name;
  const RowWords w = WordsOf(name);
  // A key with fill shows its row normal whatever the availability greying said before, the
  // switcher's modes included; Copy and Swap still ask the availability test of the row.
  if (KeyFlagOff(w, true)) {
    if (HasAny(w.item, kFillItems)) SetRow(row, 1);
  } else {
    SetRow(row, 0);
  }
  if (Has(w.item, "Ch2 Shade")) SetRow(row, SwrIsHd == 1 ? 1 : 0);
  // A single-M/E switcher's DSK5-DSK8 follow the page last opened, also where function 31 takes
  // them away.
  if (Board_MeCount() == 1 && HasAny(w.item, kHighDsks)) SetRow(row, CopySwapPageFlag ? 1 : 0);
  const uint32_t page = CurrentPageId;
  const bool fill_page = page == kWipePage || page == kDmeWipePage || page == kMattePage || page == kColorPage;
  if (CompactModelFlags[0] && fill_page && Has(w.bank, "M/E-2")) SetRow(row, 1);
  return 0;
}

int32_t CopySwap_GreyRowAfterFill(const CopySwapEntry* table, int32_t row) {
  if (!table || row < 0 || row >= CopySwap_RowCount(table)) return 0;
  CcrCopySwapPage_GreyKeyFillRow(row);
  const char* name = table[row].name;
  if (SystemType == kCompactType && KeyBeyondBankCount(WordsOf(name), name)) SetRow(row, 1);
  return 0;
}
