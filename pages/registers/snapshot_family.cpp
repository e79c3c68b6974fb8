// The Wipe, DME and Key Snapshot families: region tables, family rows and states, list rows and
// marks, the list entry reader, the status strips, the commands of the chosen regions and the tab
// rows.
#include "pages/registers/snapshot_family.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/region.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/registers/snapshot_regs.h"

// ---- Region tables --------------------------------------------------------------------------------

namespace {
constexpr uint32_t kLowWord = 0xFFFFFFFFu;
}  // namespace

// The Snapshot region table starts with the banks and their Sub sides, in the store's order of the
// Wipe and DME Snapshot lists.
static_assert(SNAPSHOT_ROW_USER1 == WIPE_SNAPSHOT_REGIONS, "the Snapshot table's bank rows are the family's rows");
// The initialiser runs the lambda once and copies rows 0 to WIPE_SNAPSHOT_REGIONS - 1, so
// SnapshotRegionTable must already hold its values at that point.
const std::array<SnapshotFamilyRegion, WIPE_SNAPSHOT_REGIONS + 1> WipeSnapshotRegionTable = [] {
  std::array<SnapshotFamilyRegion, WIPE_SNAPSHOT_REGIONS + 1> t{};
  for (int32_t r = 0; r < WIPE_SNAPSHOT_REGIONS; ++r) {
    const SnapshotRegion& s = SnapshotRegionTable[r];
    t[r] = {s.mask, s.code, s.name, s.label};
  }
  // The end row lies outside region_count, so the loops over f.region_count in this file stop
  // before it and its all-ones mask does not get into a chosen mask.
  t[WIPE_SNAPSHOT_REGIONS] = {SNAPSHOT_FAMILY_TABLE_END, 0, "", ""};
  return t;
}();
// This is a reference, not a copy: both families read the same rows, so an edit to the Wipe table
// changes the DME regions too.
const std::array<SnapshotFamilyRegion, WIPE_SNAPSHOT_REGIONS + 1>& DmeSnapshotRegionTable = WipeSnapshotRegionTable;

namespace {

// Keys 1-8 of a bank: code bank x 16 + key, mask bit from the bank's first bit.
#define KEY_ROW(bit, code, name, label, k) {1ull << ((bit) + (k) - 1), (code) + (k) - 1, name "@Key" #k, label " Key" #k}
// KEY_BANK(8, 17, "M/E-1", "M/E1") with k = 3 gives mask 1 << 10 (0x400), code 19, name
// "M/E-1@Key3" and label "M/E1 Key3". The shift needs the 64-bit 1ull because the banks after the
// third use bits from 32 up.
#define KEY_BANK(bit, code, name, label)                                                              \
  KEY_ROW(bit, code, name, label, 1), KEY_ROW(bit, code, name, label, 2), KEY_ROW(bit, code, name, label, 3), \
      KEY_ROW(bit, code, name, label, 4), KEY_ROW(bit, code, name, label, 5),                                 \
      KEY_ROW(bit, code, name, label, 6), KEY_ROW(bit, code, name, label, 7), KEY_ROW(bit, code, name, label, 8)
// clang-format off
constexpr std::array<SnapshotFamilyRegion, KEY_SNAPSHOT_REGIONS + 1> kKeyTable = {{
    KEY_BANK(8, 17, "M/E-1", "M/E1"),
    KEY_BANK(16, 33, "M/E-2", "M/E2"),
    KEY_BANK(24, 49, "M/E-3", "M/E3"),
    KEY_BANK(32, 65, "M/E-4", "M/E4"),
#if SW_ME_COUNT == 5
    KEY_BANK(40, 81, "M/E-5", "M/E5"),
#endif
    KEY_BANK(0, 1, "P/P", "P/P"),
    {SNAPSHOT_FAMILY_TABLE_END, 0, "", ""},
}};
// clang-format on
#undef KEY_BANK
#undef KEY_ROW

// SnapshotFamily_ChosenMask ORs these masks together, so two keys sharing a bit could not be told
// apart in a command.
static_assert(Snapshot_OneMaskBitEach(kKeyTable, KEY_SNAPSHOT_REGIONS) &&
                  kKeyTable[KEY_SNAPSHOT_REGIONS].mask == SNAPSHOT_FAMILY_TABLE_END,
              "one mask bit a key");
// Row order and bit order differ: P/P has the last eight rows but bits 0 to 7, while row 0 has bit
// 8. Go through the table to get from a row to its mask; do not shift by the row number.
static_assert(kKeyTable[0].code == 17 && kKeyTable[KEY_SNAPSHOT_REGIONS - 8].code == 1 &&
                  kKeyTable[KEY_SNAPSHOT_REGIONS - 1].mask == 0x80,
              "M/E-1 Key1 first, P/P last");

}  // namespace

const std::array<SnapshotFamilyRegion, KEY_SNAPSHOT_REGIONS + 1> KeySnapshotRegionTable = kKeyTable;

// ---- Mark columns -----------------------------------------------------------------------------------

namespace {

// The Wipe and DME lists mark each bank's column (with MP2 also for its Sub side); swmenu4 gives
// every region of its MP2 pane a column of its own, and without MP2 offers ME1, ME2 and P/P only.
#if SW_ME_COUNT == 5
constexpr uint32_t kBankCodes[] = {0x101, 0x102, 0x103, 0x108, 0x10A, 0x100};
// Entry i is the Sub side of entry i in kBankCodes, so an index found here is already the main
// bank's column: 0x104 is at 5, the P/P column.
constexpr uint32_t kBankSubCodes[] = {0x105, 0x106, 0x107, 0x109, 0x10B, 0x104};
constexpr const char* kBankTitles[] = {"ME1", "ME2", "ME3", "ME4", "ME5", "P/P"};
#else
// Codes and titles pair by position and must be edited together: 0x106 is at index 3, whose title
// is "Sub", right after "ME2".
constexpr uint32_t kBankMp2Codes[] = {0x101, 0x105, 0x102, 0x106, 0x103, 0x107, 0x108, 0x109, 0x100, 0x104};
constexpr const char* kBankMp2Titles[] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "ME4", "Sub", "P/P", "Sub"};
constexpr uint32_t kBankCodes[] = {0x101, 0x102, 0x100};
constexpr const char* kBankTitles[] = {"ME1", "ME2", "P/P"};
#endif
constexpr int32_t kBankColumns = sizeof kBankCodes / sizeof kBankCodes[0];

// The length N is deduced from the array, so a table can grow without a change here. The -1 for an
// absent code is handed on by the column functions as "no column".
template <int32_t N>
int32_t IndexOf(const uint32_t (&codes)[N], uint32_t code) {
  for (int32_t i = 0; i < N; ++i)
    if (codes[i] == code) return i;
  return -1;
}

// With five M/Es, Sub code 0x105 shares column 0 with 0x101 when MP2 is available and has no
// column otherwise. In the other build 0x102 is column 2 with MP2 and column 1 without it.
// BankMarkTitles must make the same choice, or marks would land under the wrong titles.
int32_t BankMarkColumn(uint32_t code) {
#if SW_ME_COUNT == 5
  const int32_t main = IndexOf(kBankCodes, code);
  if (main >= 0 || !IsMp2Available()) return main;
  return IndexOf(kBankSubCodes, code);
#else
  return IsMp2Available() ? IndexOf(kBankMp2Codes, code) : IndexOf(kBankCodes, code);
#endif
}

// The count tells callers how many columns are in use; it can be smaller than the family's
// list_marks. SnapshotFamily_SetUp blanks the columns past it and SnapshotFamily_UpdateMarks puts
// no mark there.
const char* const* BankMarkTitles(int32_t* count) {
#if SW_ME_COUNT == 4
  if (IsMp2Available()) {
    *count = sizeof kBankMp2Titles / sizeof kBankMp2Titles[0];
    return kBankMp2Titles;
  }
#endif
  *count = kBankColumns;
  return kBankTitles;
}

// A key marks its bank's column: bank = code / 16 (0 P/P), key = code % 16 (1-8).
#if SW_ME_COUNT == 5
constexpr uint32_t kKeyBankOfColumn[] = {1, 2, 3, 4, 5, 0};
#else
// Banks 3 and 4 have no column here, so a key such as code 49 (bank 3, key 1) gets -1 from
// KeyMarkColumn.
constexpr uint32_t kKeyBankOfColumn[] = {1, 2, 0};
#endif
constexpr int32_t kKeyColumns = sizeof kKeyBankOfColumn / sizeof kKeyBankOfColumn[0];
// KeyMarkTitles returns kBankTitles with the count kKeyColumns, so unequal lengths would read past
// the titles or leave a column out.
static_assert(kKeyColumns == kBankColumns, "the key columns are the bank columns");

// Code 40 is bank 2, key 8, and marks column 1. Remainders 0 and 9 to 15 belong to no key and are
// refused before the bank is looked up.
int32_t KeyMarkColumn(uint32_t code) {
  const uint32_t key = code % 16;
  if (key < 1 || key > 8) return -1;
  return IndexOf(kKeyBankOfColumn, code / 16);
}

const char* const* KeyMarkTitles(int32_t* count) {
  *count = kKeyColumns;
  return kBankTitles;
}

}  // namespace

// ---- Region status strips ---------------------------------------------------------------------------

namespace {

constexpr RgbColor kGrey = 0x464646, kLocked = 0xFF0000, kWhite = 0xFFFFFF, kOrange = 0xE48B1B;
constexpr int32_t kMarkFont = 2;

// The family whose strip is drawn (the strip rules take no family).
const SnapshotFamily* g_strip = nullptr;

// 0 when the region does not hold the register, 1 when it does and is chosen, -1 when it does and
// is not chosen.
int32_t HoldState(const SnapshotFamily& f, int32_t row, int32_t index) {
  // The bounds test comes before f.exist, so a row past the family's own regions reads as "does
  // not hold" and the store is not asked for it.
  if (row < 0 || row >= f.region_count || !f.exist(row, index)) return 0;
  return SnapshotFamily_RowState(f, row) != 0 ? 1 : -1;
}
// Grey covers both an empty region and one that holds the register without being chosen. Callers
// use HoldState to decide whether to draw at all, and the lock is asked for chosen holders only.
RgbColor HoldColour(const SnapshotFamily& f, int32_t row, int32_t index) {
  const int32_t state = HoldState(f, row, index);
  if (state == 1) return f.lock(row, index) ? kLocked : kWhite;
  return kGrey;
}

// The Wipe and DME strips are the Snapshot strip's bank line; their rows are the Snapshot table's.
bool BankHolds(int32_t row, int32_t index) { return g_strip && HoldState(*g_strip, row, index) != 0; }
// The fallbacks for a null g_strip apply outside SnapshotFamily_DrawStrip, which sets the family
// just for the time of its strip_marks call.
RgbColor BankColour(int32_t row, int32_t index) { return g_strip ? HoldColour(*g_strip, row, index) : kGrey; }
constexpr SnapshotMarkRules kBankStripRules = {BankHolds, BankColour, false, true};

void BankStripMarks(int32_t index) { Snapshot_DrawRegionMarks(index, kBankStripRules); }

// The key strip: each bank's label where any of its keys holds the register, and the keys' numbers.
struct KeyStripBank {
  const char* label;
  int32_t x, y;
  // first_row is a row of the key region table, where each bank takes eight rows; keys is how many
  // of them, from Key1 up, the strip looks at.
  int32_t first_row, keys;
};
#if SW_ME_COUNT == 5
constexpr KeyStripBank kKeyStrip[] = {
    {"ME1 Key", 330, 103, 0, 8},  {"ME2 Key", 515, 103, 8, 8},  {"ME3 Key", 330, 118, 16, 8},
    {"ME4 Key", 515, 118, 24, 8}, {"ME5 Key", 330, 133, 32, 8}, {"P/P Key", 515, 133, 40, 8},
};
#else
// The M/E banks show keys 1 to 4 here, so rows 4 to 7 and 12 to 15 do not reach the strip. P/P
// starts at row 32 because the table still holds the M/E-3 and M/E-4 keys in rows 16 to 31.
constexpr KeyStripBank kKeyStrip[] = {{"ME1 Key", 330, 103, 0, 4}, {"ME2 Key", 515, 103, 8, 4}, {"P/P Key", 330, 133, 32, 8}};
#endif
// A number's x is the bank's x plus 60 plus 14 per key before it: Key3 of ME1 stands at 330 + 60 +
// 28 = 418. Numbers keep their places when others are left out.
constexpr int32_t kKeyNumberDx = 60, kKeyPitch = 14;
constexpr const char* kKeyNumbers[8] = {"1", "2", "3", "4", "5", "6", "7", "8"};

// Reads KeySnapshotFamily directly and so does not depend on g_strip. A key that holds the
// register is drawn even when it is not chosen, in grey; the bank label follows once one number
// has been drawn.
void KeyStripMarks(int32_t index) {
  const SnapshotFamily& f = KeySnapshotFamily;
  for (const KeyStripBank& bank : kKeyStrip) {
    bool any = false;
    for (int32_t k = 0; k < bank.keys; ++k) {
      const int32_t row = bank.first_row + k;
      if (HoldState(f, row, index) == 0) continue;
      Draw_Text(bank.x + kKeyNumberDx + kKeyPitch * k, bank.y, kKeyNumbers[k], kMarkFont, HoldColour(f, row, index));
      any = true;
    }
    if (any) Draw_Text(bank.x, bank.y, bank.label, kMarkFont, kOrange);
  }
}

}  // namespace

// ---- Family rows -----------------------------------------------------------------------------------------

namespace {

// The pane kind is asked for at each use, not stored, because it depends on whether MP2 is
// available. Region states are read under this kind, so panes must be opened with the same one.
int32_t WipePaneKind() { return IsMp2Available() ? 30 : 17; }
int32_t DmePaneKind() { return IsMp2Available() ? 31 : 18; }
int32_t KeyPaneKind() { return 19; }

// The count starts at 1 because the commands send first + 1 to first + count: a zero count would
// give the range 1 to 0. The other fields start at zero, meaning register 1, region row 0 and no
// open pane.
SnapshotFamilyState NewState() {
  SnapshotFamilyState s{};
  s.count = 1;
  return s;
}
SnapshotFamilyState g_wipe_state = NewState(), g_dme_state = NewState(), g_key_state = NewState();
// Index 0 serves list 1 and index 1 list 2. The rows are static because the lists' cells point
// into them beyond the call that binds them.
SnapshotMarkRow g_wipe_rows[2][WIPE_SNAPSHOT_REGISTERS];
SnapshotMarkRow g_dme_rows[2][WIPE_SNAPSHOT_REGISTERS];
SnapshotMarkRow g_key_rows[2][KEY_SNAPSHOT_REGISTERS];

// The key lists' mark columns: swmenu4's list has seven of them.
constexpr int32_t kKeyListMarks = build::FourMe ? 7 : 6;
// SnapshotFamily_UpdateMarks checks a column against list_marks before writing row.marks, so
// list_marks must not exceed the array's size.
static_assert(kKeyListMarks <= SNAPSHOT_MARK_COLUMNS, "a row holds every mark column");

}  // namespace

// The values are matched to SnapshotFamily's fields by position, so a new field must be added at
// the same place in all three families. The row itself is const; what changes is reached through
// its state and rows pointers.
const SnapshotFamily WipeSnapshotFamily = {
    "Wipe Snapshot", "Snapshot@Wipe Snapshot@", WipeSnapshotRegionTable.data(), WIPE_SNAPSHOT_REGIONS,
    WIPE_SNAPSHOT_REGISTERS, WipePaneKind, RegList_WipeSnapshotExist, RegList_WipeSnapshotLock,
    RegList_WipeSnapshotRaw, "Wipe SS Delete", false, SNAPSHOT_MARK_COLUMNS, BankMarkColumn, BankMarkTitles,
    BankStripMarks, &g_wipe_state, g_wipe_rows[0], g_wipe_rows[1],
};
const SnapshotFamily DmeSnapshotFamily = {
    "DME Snapshot", "Snapshot@DME Snapshot@", DmeSnapshotRegionTable.data(), WIPE_SNAPSHOT_REGIONS,
    WIPE_SNAPSHOT_REGISTERS, DmePaneKind, RegList_DmeSnapshotExist, RegList_DmeSnapshotLock,
    RegList_DmeSnapshotRaw, "DME SS Delete", false, SNAPSHOT_MARK_COLUMNS, BankMarkColumn, BankMarkTitles,
    BankStripMarks, &g_dme_state, g_dme_rows[0], g_dme_rows[1],
};
// Three things set this family apart: "Attribute@" in the list prefix, 64-bit masks (the true) and
// its own column count and functions.
const SnapshotFamily KeySnapshotFamily = {
    "Key Snapshot", "Snapshot@Key Snapshot@Attribute@", KeySnapshotRegionTable.data(), KEY_SNAPSHOT_REGIONS,
    KEY_SNAPSHOT_REGISTERS, KeyPaneKind, RegList_KeySnapshotExist, RegList_KeySnapshotLock,
    RegList_KeySnapshotRaw, "Key SS Delete", true, kKeyListMarks, KeyMarkColumn, KeyMarkTitles,
    KeyStripMarks, &g_key_state, g_key_rows[0], g_key_rows[1],
};

int32_t SnapshotFamilyRedraw = 0;

// ---- Regions and masks --------------------------------------------------------------------------------

int32_t SnapshotFamily_RowOfCode(const SnapshotFamily& f, uint32_t code) {
  for (int32_t r = 0; r < f.region_count; ++r)
    if (f.regions[r].code == code) return r;
  return -1;
}

// The whole name must match, for a key including its "@Key3" part. A null or unknown name gives
// -1, which the entry readers accept as "some other region".
int32_t SnapshotFamily_FindRegion(const SnapshotFamily& f, const char* name) {
  if (!name) return -1;
  for (int32_t r = 0; r < f.region_count; ++r)
    if (std::strcmp(f.regions[r].name, name) == 0) return r;
  return -1;
}

// The region pane is the one holder of the choice, so nothing here needs to be kept in step when
// the user changes it.
int32_t SnapshotFamily_RowState(const SnapshotFamily& f, int32_t row) {
  if (row < 0 || row >= f.region_count) return 0;
  return Region_GetState(f.pane_kind(), static_cast<int32_t>(f.regions[row].code));
}

// Choosing M/E-1 Key1 (bit 8) and P/P Key2 (bit 1) gives 0x102.
uint64_t SnapshotFamily_ChosenMask(const SnapshotFamily& f) {
  uint64_t mask = 0;
  for (int32_t r = 0; r < f.region_count; ++r)
    if (SnapshotFamily_RowState(f, r) != 0) mask |= f.regions[r].mask;
  return mask;
}

// Key mask 0x102 becomes "0000000000000102"; bank mask 0xA becomes "A", or "a" for a recall. Key
// masks ignore the recall flag and bank masks drop the high word. The text is returned by value,
// so a pointer to .text of an unnamed result is good just until the end of the calling expression.
SnapshotMaskText SnapshotFamily_MaskText(const SnapshotFamily& f, uint64_t mask, bool recall) {
  SnapshotMaskText t{};
  const uint32_t high = static_cast<uint32_t>(mask >> 32), low = static_cast<uint32_t>(mask & kLowWord);
  if (f.key_masks) std::snprintf(t.text, sizeof t.text, "%08X%08X", high, low);
  else std::snprintf(t.text, sizeof t.text, recall ? "%x" : "%X", low);
  return t;
}

// The range carries the addresses of the state's fields and of the redraw flag, so a change made
// through it is a change of the family's selection itself.
EffectRange SnapshotFamily_Range(const SnapshotFamily& f) {
  return {&f.state->first, &f.state->count, f.registers, 3, &SnapshotFamilyRedraw};
}

EffectPairRange SnapshotFamily_PairRange(const SnapshotFamily& f) {
  return {&f.state->first, &f.state->second, &f.state->count, f.registers};
}

// ---- List 1 ---------------------------------------------------------------------------------------------

namespace {

constexpr int32_t kNumberColumn = 0, kNameColumn = 1, kLeColumn = 2, kFirstMarkColumn = 3;
constexpr size_t kEntryCut = 128;  // an entry is read at most 127 characters long
constexpr int32_t kEntryFields = 3;
constexpr int32_t kLabelCut = 16;  // the region label, 15 characters
// The longest text is a 15-character label plus the 7 characters of "\netc..." and the ending
// zero, 23 in all, which fits the 24 bytes. All families share this buffer.
char g_region_label[kLabelCut + 8];

void SetLe(char* le, const char* text) { SafeStrCopy(le, text, sizeof(SnapshotMarkRow::le)); }

// "e" while some region holds an empty register, else "E"; a stored or locked mark stays.
void CorrectEmpty(const SnapshotFamily& f, char* le, int32_t index) {
  // The test lets through both "E" and "e", so the mark can turn either way as other regions gain
  // or lose the register.
  if (std::strcmp(le, "E") != 0 && std::strcmp(le, "e") != 0) return;
  for (int32_t r = 0; r < f.region_count; ++r) {
    if (f.exist(r, index)) {
      SetLe(le, "e");
      return;
    }
  }
  SetLe(le, "E");
}

// The register number of a list entry (copied into e): 1..registers, 0 when it is not well formed.
struct Entry {
  char text[kEntryCut];
  // These pointers are filled by splitting text, so use the parts while their Entry is alive and
  // do not copy the struct.
  char* part[kEntryFields];
};
// For "2,FADE,L" the result is 2, with "FADE" in part[1] and "L" in part[2]. The value is copied
// first, so the caller's string stays as it was. Register 0 or one above f.registers gives 0.
int32_t ReadEntry(const SnapshotFamily& f, const char* value, Entry* e) {
  if (!value) return 0;
  SafeStrCopy(e->text, value, sizeof e->text);
  if (Split_Commas(e->text, e->part, kEntryFields) != kEntryFields) return 0;
  // The store has read and logged the number already.
  int32_t number = 0;
  return Num_Read(nullptr, e->part[0], 1, f.registers, &number) ? number : 0;
}

// Only the first character of the third field counts, and one other than L or E means stored. The
// row is overwritten in place, which keeps the list's cell pointers valid.
void StoreEntry(SnapshotMarkRow& row, const Entry& e) {
  SafeStrCopy(row.name, e.part[1], sizeof row.name);
  const char flag = e.part[2][0];
  SetLe(row.le, flag == 'L' ? "L" : flag == 'E' ? "E" : "");
}

// An entry of region (-1: a name the table lacks) for list 1: -1 not well formed, 1 the current
// region's first register, else 0.
int32_t TakeEntry(const SnapshotFamily& f, int32_t region, const char* value) {
  Entry e;
  const int32_t number = ReadEntry(f, value, &e);
  if (number <= 0) return -1;
  const int32_t index = number - 1;
  const SnapshotFamilyState& s = *f.state;
  bool first = false;
  // An entry of another region must not overwrite the name and mark shown, but it can change who
  // holds the register, so the marks below are updated in both cases. Storing comes first because
  // the update corrects the "E" just stored.
  if (region >= 0 && region == s.region) {
    StoreEntry(f.rows[index], e);
    first = index == s.first;
  }
  SnapshotFamily_UpdateMarks(f, index);
  SnapshotFamilyRedraw = 1;
  return first ? 1 : 0;
}

}  // namespace

void SnapshotFamily_Summarise(const SnapshotFamily& f) {
  SnapshotFamilyState& s = *f.state;
  int32_t chosen = 0;
  for (int32_t r = 0; r < f.region_count; ++r) {
    const int32_t state = SnapshotFamily_RowState(f, r);
    if (state == 0) continue;
    ++chosen;
    // If regions are chosen but none is at state 2, the earlier current region stays.
    if (state == 2) s.region = r;
  }
  // Falling back to row 0 keeps s.region a valid row for the label lookup below and for
  // SnapshotFamily_Fill.
  if (chosen == 0) s.region = 0;
  char label[kLabelCut];
  SafeStrCopy(label, f.regions[s.region].label, sizeof label);
  if (chosen == 0) SafeStrCopy(g_region_label, "Not\nSelected", sizeof g_region_label);
  else if (chosen == 1) SafeStrCopy(g_region_label, label, sizeof g_region_label);
  else std::snprintf(g_region_label, sizeof g_region_label, "%s\netc...", label);
  BT_SetLabel(1, g_region_label);
}

// Run this before SnapshotFamily_Fill, since it binds the cells to the rows that are filled later.
// The mark titles depend on MP2, so they are right for the state at this call.
void SnapshotFamily_SetUp(const SnapshotFamily& f) {
  int32_t titles = 0;
  const char* const* title = f.mark_titles(&titles);
  for (int32_t c = 0; c < f.list_marks; ++c) {
    List_SetColumnTitle(1, kFirstMarkColumn + c, c < titles ? title[c] : "");
    List_SetColumnFlag(1, kFirstMarkColumn + c, c < titles ? 0 : 1);
  }
  for (int32_t index = 0; index < f.registers; ++index) {
    SnapshotMarkRow& row = f.rows[index];
    // Assigning an empty row clears the text but keeps its address, so cells bound on an earlier
    // set-up still point to it.
    row = SnapshotMarkRow{};
    List_SetCell(1, kNumberColumn, index, NumString(index + 1));
    List_SetCell(1, kNameColumn, index, row.name);
    List_SetCell(1, kLeColumn, index, row.le);
    for (int32_t c = 0; c < f.list_marks; ++c) List_SetCell(1, kFirstMarkColumn + c, index, row.marks[c]);
  }
  SnapshotFamilyRedraw = 1;
}

void SnapshotFamily_ReadList(const SnapshotFamily& f, int32_t region) {
  if (region < 0 || region >= f.region_count) return;
  Net_SendCommandF("read %s%s@List", f.list_prefix, f.regions[region].name);
}

// Expects rows emptied by SnapshotFamily_SetUp: where the store has no entry, the row's name and
// mark are left as they are.
void SnapshotFamily_Fill(const SnapshotFamily& f) {
  const int32_t region = f.state->region;
  bool missing = false;
  for (int32_t index = 0; index < f.registers; ++index) {
    const char* raw = f.raw(region, index);
    if (raw) {
      TakeEntry(f, region, raw);
    } else {
      missing = true;
      // Other regions may hold it: the row's marks still follow the store.
      SnapshotFamily_UpdateMarks(f, index);
    }
  }
  // The read covers the region's whole list, so one after the loop is enough however many entries
  // are missing.
  if (missing) SnapshotFamily_ReadList(f, region);
  List_Refresh(1);
  SnapshotFamilyRedraw = 1;
}

int32_t SnapshotFamily_TakeValue(const SnapshotFamily& f, const char* path, const char* value) {
  char name[64];
  if (!Snapshot_ListRegionAfter(f.list_prefix, path, name, sizeof name)) return -1;
  // A name the table lacks becomes region -1: its entry leaves the row's text alone but still
  // updates the marks.
  const int32_t taken = TakeEntry(f, SnapshotFamily_FindRegion(f, name), value);
  if (taken >= 0) List_Refresh(1);
  return taken;
}

void SnapshotFamily_UpdateMarks(const SnapshotFamily& f, int32_t index) {
  if (index < 0 || index >= f.registers) return;
  SnapshotMarkRow& row = f.rows[index];
  CorrectEmpty(f, row.le, index);
  int32_t titles = 0;
  const char* const* title = f.mark_titles(&titles);
  bool chosen_holds = false;
  bool column_chosen[SNAPSHOT_MARK_COLUMNS] = {};
  // All marks are cleared first because the loop below only adds them; a region that has lost the
  // register would otherwise stay marked.
  for (char(&mark)[SNAPSHOT_MARK_SIZE] : row.marks) mark[0] = '\0';
  for (int32_t r = 0; r < f.region_count; ++r) {
    if (!f.exist(r, index)) continue;
    const bool chosen = SnapshotFamily_RowState(f, r) != 0;
    // This comes before the column test, so a chosen region without a column, such as M/E-3 in the
    // four-M/E build without MP2, still keeps the row from being dimmed.
    chosen_holds |= chosen;
    const int32_t column = f.mark_column(f.regions[r].code);
    if (column < 0 || column >= titles || column >= f.list_marks) continue;
    SafeStrCopy(row.marks[column], title[column], SNAPSHOT_MARK_SIZE);
    // Several regions can share a column, such as the eight keys of a bank; one chosen holder is
    // enough to show the mark undimmed.
    column_chosen[column] |= chosen;
  }
  List_SetRowAttr(1, index, chosen_holds ? 0 : 1);
  for (int32_t c = 0; c < f.list_marks; ++c) List_SetCellAttr(1, kFirstMarkColumn + c, index, column_chosen[c] ? 0 : 1);
}

void SnapshotFamily_MarkRange(const SnapshotFamily& f) {
  const SnapshotFamilyState& s = *f.state;
  // The range is cut at the last register: first 8 and count 3 with 10 registers update rows 8 and
  // 9.
  for (int32_t index = s.first; index < s.first + s.count && index < f.registers; ++index)
    SnapshotFamily_UpdateMarks(f, index);
  List_Refresh(1);
}

bool SnapshotFamily_FirstLocked(const SnapshotFamily& f) {
  const int32_t first = f.state->first;
  // The mark comes from list 1's row, so it tells the lock of the current region, not of the other
  // chosen ones.
  return first >= 0 && first < f.registers && f.rows[first].le[0] == 'L';
}

int32_t SnapshotFamily_DrawStrip(const SnapshotFamily& f) {
  const int32_t index = f.state->first;
  if (index < 0 || index >= f.registers) return -1;
  EffectRegs_DrawPanelHeader(index + 1, f.rows[index].name);
  // The bank strip's rule functions receive no family, so it is passed through g_strip and must be
  // set before strip_marks runs.
  g_strip = &f;
  f.strip_marks(index);
  g_strip = nullptr;
  Screen_UpdateRect(310, 80, 697, 146);
  return 0;
}

int32_t SnapshotFamily_DrawStripOnTick(const SnapshotFamily& f) {
  if (!SnapshotFamilyRedraw) return 0;
  // Clearing the flag before drawing makes several changes between two ticks cost one drawing.
  SnapshotFamilyRedraw = 0;
  SnapshotFamily_DrawStrip(f);
  return 1;
}

// ---- Lists 1 and 2 ------------------------------------------------------------------------------------

namespace {

// One side of the two-list pages: its list, region and rows.
struct PairSide {
  int32_t list;
  int32_t region;
  SnapshotMarkRow* rows;
};
// Sides are built at each use, so they carry the region selected at that moment.
PairSide LeftSide(const SnapshotFamily& f) { return {1, f.state->region, f.rows}; }
PairSide RightSide(const SnapshotFamily& f) { return {2, f.state->region2, f.rows2}; }

// The "e"/"E" mark and the dimming of an empty register.
void PairMarks(const SnapshotFamily& f, const PairSide& side, int32_t index) {
  SnapshotMarkRow& row = side.rows[index];
  CorrectEmpty(f, row.le, index);
  // Here a row is dimmed when this list's own region lacks the register, whereas list 1 of the
  // other pages dims by the chosen regions.
  List_SetRowAttr(side.list, index, row.le[0] == 'E' || row.le[0] == 'e' ? 1 : 0);
}

// An entry of region (-1: a name the table lacks) for one side: false when not well formed.
bool TakePairEntry(const SnapshotFamily& f, const PairSide& side, int32_t region, const char* value) {
  Entry e;
  const int32_t number = ReadEntry(f, value, &e);
  if (number <= 0) return false;
  if (region >= 0 && region == side.region) StoreEntry(side.rows[number - 1], e);
  // Another region's change can change the empty mark too.
  PairMarks(f, side, number - 1);
  return true;
}

// One side's rows emptied, bound to its list and filled from the store; one read when its region
// lacks an entry.
void SetUpSide(const SnapshotFamily& f, const PairSide& side) {
  bool missing = false;
  for (int32_t index = 0; index < f.registers; ++index) {
    SnapshotMarkRow& row = side.rows[index];
    row = SnapshotMarkRow{};
    List_SetCell(side.list, kNumberColumn, index, NumString(index + 1));
    List_SetCell(side.list, kNameColumn, index, row.name);
    List_SetCell(side.list, kLeColumn, index, row.le);
    const char* raw = f.raw(side.region, index);
    // A good entry has had its marks set by TakePairEntry. A missing or badly formed one falls
    // through to PairMarks, but only a missing one causes a read.
    if (raw && TakePairEntry(f, side, side.region, raw)) continue;
    missing |= !raw;
    PairMarks(f, side, index);
  }
  if (missing) SnapshotFamily_ReadList(f, side.region);
  List_Refresh(side.list);
}

}  // namespace

// Both region rows index the table unchecked, so they must lie within 0 to region_count - 1 before
// this call.
void SnapshotFamily_SetUpPair(const SnapshotFamily& f) {
  BT_SetLabel(1, f.regions[f.state->region].label);
  BT_SetLabel(2, f.regions[f.state->region2].label);
  SetUpSide(f, LeftSide(f));
  SetUpSide(f, RightSide(f));
}

int32_t SnapshotFamily_TakePairValue(const SnapshotFamily& f, const char* path, const char* value) {
  char name[64];
  if (!Snapshot_ListRegionAfter(f.list_prefix, path, name, sizeof name)) return -1;
  const int32_t region = SnapshotFamily_FindRegion(f, name);
  bool taken = false;
  // The entry is offered to both sides because they may show the same region, and its "e"/"E"
  // effect can reach either list. A badly formed entry fails on the first side, so the loop ends
  // there.
  for (const PairSide& side : {LeftSide(f), RightSide(f)}) {
    taken = TakePairEntry(f, side, region, value);
    if (!taken) break;
    List_Refresh(side.list);
  }
  return taken ? 0 : -1;
}

// ---- Commands ---------------------------------------------------------------------------------------------

void SnapshotFamily_SendLock(const SnapshotFamily& f) {
  const SnapshotFamilyState& s = *f.state;
  // Registers go out 1-based and inclusive: first 2 and count 3 send 3 to 5. The first register's
  // lock decides the direction for the whole range and every chosen region.
  SnapshotKind_SendLock(f.word, SnapshotFamily_MaskText(f, SnapshotFamily_ChosenMask(f)).text, s.first + 1,
                        s.first + s.count, !SnapshotFamily_FirstLocked(f));
}

void SnapshotFamily_SendDelete(const SnapshotFamily& f) {
  const SnapshotFamilyState& s = *f.state;
  SnapshotKind_SendDelete(f.word, SnapshotFamily_MaskText(f, SnapshotFamily_ChosenMask(f)).text, s.first + 1,
                          s.first + s.count);
}

bool SnapshotFamily_SendRename(const SnapshotFamily& f, const char* text) {
  // Only the first selected register is renamed, whatever the count, but in all chosen regions.
  return SnapshotKind_SendRename(f.word, SnapshotFamily_MaskText(f, SnapshotFamily_ChosenMask(f)).text,
                                 f.state->first + 1, text);
}

void SnapshotFamily_SendRange(const SnapshotFamily& f, const char* operation) {
  const SnapshotFamilyState& s = *f.state;
  // Uses the current region of each list, not the chosen mask. With first 0, count 3 and second 5,
  // registers 1 to 3 go to the place starting at 6; no end is sent for the target.
  SnapshotKind_SendRange(f.word, operation, SnapshotFamily_MaskText(f, f.regions[s.region].mask).text, s.first + 1,
                         s.first + s.count, SnapshotFamily_MaskText(f, f.regions[s.region2].mask).text,
                         s.second + 1, s.withoutName);
}

int32_t SnapshotFamily_SendRecall(const SnapshotFamily& f) {
  if (f.state->first < 0) return -1;
  SnapshotKind_SendRecall(f.word, SnapshotFamily_MaskText(f, SnapshotFamily_ChosenMask(f), true).text,
                          f.state->first + 1);
  return 0;
}

// ---- Tab rows ---------------------------------------------------------------------------------------------

#define FAMILY_TABS(base)                                                                                    \
  {2, "Lock", (base) + 0x20000, {}}, {3, "Copy", (base) + 0x30000, {}}, {4, "Move", (base) + 0x40000, {}}, \
      {5, "Swap", (base) + 0x50000, {}}, {6, "Delete", (base) + 0x60000, {}},                            \
      {7, "Rename", (base) + 0x70000, {}}, {0, nullptr, 0, {}}
// Each tab's number is the base plus its id times 0x10000, so Lock (id 2) is 0x63320000 here and
// 0x63420000 for DME. The row with a null title ends the list.
const TabRecord WipeSnapshotTabs[] = {FAMILY_TABS(0x63300000)};
const TabRecord DmeSnapshotTabs[] = {FAMILY_TABS(0x63400000)};
// Attribute is written out because FAMILY_TABS starts at id 2; it follows the same pattern and
// must stand before the macro, whose last row ends the list.
const TabRecord KeySnapshotTabs[] = {{1, "Attribute", 0x63510000, {}}, FAMILY_TABS(0x63500000)};
#undef FAMILY_TABS
