// The Copy/Swap tables and the Color page's colour paths, generated at compile time from the
// banks, keys and DME channels of the build.
#include <cstddef>
#include <cstdint>

#include "core/build_config.h"
#include "core/predicates.h"
#include "pages/video/copy_swap.h"

namespace {

// A bank as the tables name and number it.
struct Bank {
  const char* name;
  uint16_t number;
  uint16_t sub_wipe;  // the number of its Sub Wipe
  int32_t keys;
  const char* key_word;  // "Key", or "DSK" on P/P
};
#if SW_ME_COUNT == 4
// The array order is the row order of the tables and is independent of the bank numbers: P/P has
// number 1 but comes last.
constexpr Bank kBanks[] = {
    {"M/E-1", 2, 15, 4, "Key"}, {"M/E-2", 3, 16, 4, "Key"}, {"P/P", 1, 14, 8, "DSK"}};
#else
constexpr Bank kBanks[] = {{"M/E-1", 2, 15, 8, "Key"},  {"M/E-2", 3, 16, 8, "Key"}, {"M/E-3", 4, 17, 8, "Key"},
                           {"M/E-4", 5, 18, 8, "Key"},  {"M/E-5", 19, 20, 8, "Key"}, {"P/P", 1, 14, 8, "DSK"}};
#endif
constexpr int32_t kBankCount = static_cast<int32_t>(sizeof kBanks / sizeof kBanks[0]);
// Gives 4 + 4 + 8 = 16 keys on the build with four M/E, and 6 * 8 = 48 on the other.
constexpr int32_t KeysOfAllBanks() {
  int32_t n = 0;
  for (const Bank& b : kBanks) n += b.keys;
  return n;
}
constexpr int32_t kAllKeys = KeysOfAllBanks();

// Key k's element number: keys and key mattes 17 + k, key wipes and key DME wipes 27 + k.
constexpr uint8_t kKeyBase = 17, kKeyWipeBase = 27;
// Up to eight keys per bank keep the element numbers apart: keys take 18 to 25, the bank's wipe
// 26, key wipes 28 to 35 and the wipe border 36. A ninth key would run into 26 and 36.
constexpr uint8_t kBankWipe = 26, kWipeBorder = 36;
constexpr uint8_t kBackgroundMatte = 201, kKeyFill = 202, kKeyEdgeFill = 203, kWipeBorderMatte = 204;
constexpr uint16_t kColorBkgdUnit = 6;
constexpr uint16_t kCcrUnit = 6;

// Compile-time text: appends what fits and remembers whether anything was cut.
struct Text {
  // The writer owns no memory: out points into the row or path being filled, n is the length so
  // far, and cut points to the flag of the whole table.
  char* out;
  size_t size;
  size_t n;
  bool* cut;
  constexpr Text& operator<<(const char* s) {
    while (*s) {
      // One byte is always held back for the terminator, so a name field of 48 bytes takes at most
      // 47 characters. The rest is dropped and the flag raised, which the assertions below turn
      // into a build error.
      if (n + 1 >= size) {
        *cut = true;
        break;
      }
      out[n++] = *s++;
    }
    // Written after every append, so the text is complete at each step of a chain; the next append
    // starts by overwriting it.
    out[n] = '\0';
    return *this;
  }
  // Expects a number that is not negative. The do loop runs at least once, so 0 gives "0".
  constexpr Text& operator<<(int32_t v) {
    char digits[12] = {};
    int32_t d = 0;
    do {
      // Digits come out lowest first: 12 is stored as '2', '1' and turned round below.
      digits[d++] = static_cast<char>('0' + v % 10);
      v /= 10;
    } while (v > 0);
    char text[12] = {};
    for (int32_t i = 0; i < d; ++i) text[i] = digits[d - 1 - i];
    return *this << static_cast<const char*>(text);
  }
};

template <int32_t N>
struct Table {
  // One row more than N, for the end mark.
  CopySwapEntry row[N + 1];
  int32_t count;
  bool cut;
  // The caller may add at most N rows. The tables are built as constant expressions, so writing
  // past the array stops the build instead of damaging memory.
  constexpr CopySwapEntry& Add(uint8_t kind, uint16_t number, uint8_t sub1, uint8_t sub2) {
    CopySwapEntry& e = row[count++];
    e.kind = kind;
    e.number = number;
    e.sub1 = sub1;
    e.sub2 = sub2;
    // The end mark moves along with each added row, so the table is properly ended at any count.
    row[count].kind = COPY_SWAP_END;
    return e;
  }
  // The returned writer is a temporary, but it reports into the table's own cut flag, so a
  // shortened name is still known after the writer is gone.
  constexpr Text Name(CopySwapEntry& e) { return Text{e.name, COPY_SWAP_NAME_SIZE, 0, &cut}; }
};
template <int32_t N>
constexpr Table<N> Empty() {
  Table<N> t{};
  // Zeroed memory would read as kind 0, which is COPY_SWAP_ME, a valid row; an empty table
  // therefore needs its end mark set explicitly.
  t.row[0].kind = COPY_SWAP_END;
  return t;
}

constexpr Table<2> BuildCcr() {
  Table<2> t = Empty<2>();
  t.Name(t.Add(COPY_SWAP_CCR, kCcrUnit, 104, 0)) << "CCR1";
  t.Name(t.Add(COPY_SWAP_CCR, kCcrUnit, 105, 0)) << "CCR2";
  return t;
}

constexpr Table<kBankCount> BuildMe() {
  Table<kBankCount> t = Empty<kBankCount>();
  for (const Bank& b : kBanks) t.Name(t.Add(COPY_SWAP_ME, b.number, 0, 0)) << b.name;
  return t;
}

// One row per bank: "<bank><tail>".
constexpr Table<kBankCount> BuildPerBank(uint8_t kind, bool sub_wipe, const char* tail) {
  Table<kBankCount> t = Empty<kBankCount>();
  // A Sub Wipe differs from the bank's wipe by its number alone: for M/E-1 the pair is 2, 26 for
  // the wipe and 15, 26 for the Sub Wipe.
  for (const Bank& b : kBanks) t.Name(t.Add(kind, sub_wipe ? b.sub_wipe : b.number, kBankWipe, 0)) << b.name << tail;
  return t;
}

// One row per key of every bank: "<bank> Key<k><tail>" ("DSK" on P/P).
constexpr Table<kAllKeys> BuildPerKey(uint8_t kind, uint8_t base, const char* tail) {
  // With the key base, M/E-2 Key3 becomes number 3 and element 17 + 3 = 20; with the key wipe base
  // it is element 30.
  Table<kAllKeys> t = Empty<kAllKeys>();
  for (const Bank& b : kBanks)
    for (int32_t k = 1; k <= b.keys; ++k)
      t.Name(t.Add(kind, b.number, static_cast<uint8_t>(base + k), 0)) << b.name << " " << b.key_word << k << tail;
  return t;
}

// One wipe border per bank, a fill and an edge fill per key, and two backgrounds: 3 + 2 * 16 + 2 =
// 37 rows, or 6 + 2 * 48 + 2 = 104.
constexpr int32_t kMatteRows = kBankCount + 2 * kAllKeys + 2;
constexpr Table<kMatteRows> BuildMatte() {
  Table<kMatteRows> t = Empty<kMatteRows>();
  for (const Bank& b : kBanks) {
    t.Name(t.Add(COPY_SWAP_MATTE, b.number, kWipeBorder, kWipeBorderMatte)) << b.name << " Wipe Border";
    for (int32_t k = 1; k <= b.keys; ++k) {
      // The fill and edge fill rows of a key share this element number and are told apart by sub2
      // alone. P/P DSK2 gives 19 for both.
      const uint8_t sub = static_cast<uint8_t>(kKeyBase + k);
      t.Name(t.Add(COPY_SWAP_MATTE, b.number, sub, kKeyFill)) << b.name << " " << b.key_word << k << " Fill";
      t.Name(t.Add(COPY_SWAP_MATTE, b.number, sub, kKeyEdgeFill)) << b.name << " " << b.key_word << k << " Edge Fill";
    }
  }
  t.Name(t.Add(COPY_SWAP_MATTE, kColorBkgdUnit, 106, kBackgroundMatte)) << "Color Bkgd1 Matte";
  t.Name(t.Add(COPY_SWAP_MATTE, kColorBkgdUnit, 107, kBackgroundMatte)) << "Color Bkgd2 Matte";
  return t;
}

template <int32_t N>
constexpr Table<N> BuildDme(int32_t first) {
  Table<N> t = Empty<N>();
  // The channel number itself is the row's number, so a start of 5 with four rows covers channels
  // 5 to 8.
  for (int32_t ch = first; ch < first + N; ++ch)
    t.Name(t.Add(COPY_SWAP_DME_CHANNEL, static_cast<uint16_t>(ch), 0, 0)) << "DME Ch" << ch;
  return t;
}

// ---- The Color table and its two path tables -------------------------------------------------------

constexpr size_t kPathSize = sizeof(CopySwapColorSide::path);
// The DME channels of the Color table; swmenu4's first two have a Drop Shadow colour too.
#if SW_ME_COUNT == 4
constexpr int32_t kColorDmeChannels[] = {1, 2, 5, 6, 7, 8};
// Counts positions from the start of the channel list above, not channel numbers; reordering that
// list would move the Drop Shadow rows to other channels.
constexpr int32_t kDropShadowChannels = 2;
#else
constexpr int32_t kColorDmeChannels[] = {1, 2, 3, 4, 5, 6, 7, 8};
constexpr int32_t kDropShadowChannels = 0;
#endif
struct DmeColour {
  const char* name;
  const char* item;
};
constexpr DmeColour kDmeColours[] = {
    {"Bkgd", "Input/Output@Bkgd@Bkgd"},
    {"Border", "Edge@Border/Crop@Border Color"},
    {"Sepia", "Video Modify@Color Modify@Sepia Color"},
    {"Light", "Light/Trail@Lighting@Light Color"},
    {"Shade", "Light/Trail@Lighting@Shade Color"},
    {"Trail", "Light/Trail@Trail@Trail Source@Flat Color"},
};
constexpr DmeColour kDropShadowColour = {"Drop Shadow", "Light/Trail@Drop Shadow@Shadow Color"};
// Six colours for each listed channel plus the Drop Shadow rows: 6 * 6 + 2 = 38, or 8 * 6 = 48.
constexpr int32_t kDmeColourRows =
    static_cast<int32_t>(sizeof kColorDmeChannels / sizeof kColorDmeChannels[0]) * 6 + kDropShadowChannels;
// Per bank: two wipe border colours, four per key, the preset colour mix and a zabton per key.
constexpr int32_t kColorRows = kBankCount * 3 + kAllKeys * 5 + 4 + kDmeColourRows;

struct ColorTables {
  Table<kColorRows> table;
  char path[2][kColorRows][kPathSize];  // [0] four DME channels: units 1 and 2; [1] units 5 and 10
};

// A row's name and its two paths, each given as up to six parts (the missing ones null).
using Parts = const char* const (&)[6];
// The name and both paths are written at the same index, and the row's number holds that index,
// which is how CopySwapColor_PathOfRow finds the path again.
constexpr void AddColorRow(ColorTables& c, Parts name, Parts path_four_channels, Parts path_otherwise) {
  // Taken before Add, which raises the count.
  const int32_t row = c.table.count;
  CopySwapEntry& e = c.table.Add(COPY_SWAP_COLOR, static_cast<uint16_t>(row), 0, 0);
  Text n = c.table.Name(e);
  for (const char* part : name)
    if (part) n << part;
  Text four{c.path[0][row], kPathSize, 0, &c.table.cut};
  for (const char* part : path_four_channels)
    if (part) four << part;
  Text other{c.path[1][row], kPathSize, 0, &c.table.cut};
  for (const char* part : path_otherwise)
    if (part) other << part;
}
// A row whose path is the same in both tables.
constexpr void AddColor(ColorTables& c, Parts name, Parts path) { AddColorRow(c, name, path, path); }

// The parts of a row are strings, so single digits are looked up here; key and channel numbers go
// no higher than 8.
constexpr const char* kDigits[] = {"0", "1", "2", "3", "4", "5", "6", "7", "8", "9"};

constexpr ColorTables BuildColor() {
  ColorTables c{};
  c.table.row[0].kind = COPY_SWAP_END;
  for (const Bank& b : kBanks) {
    // The names of P/P say DSK, every path says Key.
    const char* key = b.key_word[0] == 'D' ? " DSK" : " Key";
    AddColor(c, {b.name, " Wipe Border Color1"}, {b.name, "@Wipe@Edge/Direction@Matte Adjust@Color 1"});
    AddColor(c, {b.name, " Wipe Border Color2"}, {b.name, "@Wipe@Edge/Direction@Matte Adjust@Color 2"});
    for (int32_t k = 1; k <= b.keys; ++k) {
      const char* digit = kDigits[k];
      AddColor(c, {b.name, key, digit, " Fill Color1"}, {b.name, "@Key", digit, "@Type@Matte Adjust@Color 1"});
      AddColor(c, {b.name, key, digit, " Fill Color2"}, {b.name, "@Key", digit, "@Type@Matte Adjust@Color 2"});
      AddColor(c, {b.name, key, digit, " Edge Fill Color1"}, {b.name, "@Key", digit, "@Edge@Matte Adjust@Color 1"});
      AddColor(c, {b.name, key, digit, " Edge Fill Color2"}, {b.name, "@Key", digit, "@Edge@Matte Adjust@Color 2"});
    }
    AddColor(c, {b.name, " Preset Color Mix"}, {b.name, "@Misc@Transition@Transition Type@Preset Color Mix"});
    // The Zabton rows form a run of their own after the bank's colour mix, not next to the other
    // four colours of each key.
    for (int32_t k = 1; k <= b.keys; ++k)
      AddColor(c, {b.name, key, kDigits[k], " Zabton"}, {b.name, "@Key", kDigits[k], "@Edge@Zabton Adjust@Zabton Color"});
  }
  AddColor(c, {"Color Bkgd1 Color1"}, {"Color Bkgd@Color Bkgd1@Color 1"});
  AddColor(c, {"Color Bkgd1 Color2"}, {"Color Bkgd@Color Bkgd1@Color 2"});
  AddColor(c, {"Color Bkgd2 Color1"}, {"Color Bkgd@Color Bkgd2@Color 1"});
  AddColor(c, {"Color Bkgd2 Color2"}, {"Color Bkgd@Color Bkgd2@Color 2"});
  // A DME row names its unit and the channel's bit within it: 1, 2, 4, 8 for channels 1-4 and 5-8.
  constexpr const char* kBits[] = {"1", "2", "4", "8"};
  int32_t index = 0;
  for (int32_t ch : kColorDmeChannels) {
    // Channels 1 to 4 sit on the first unit and 5 to 8 on the second, under either numbering of
    // the units.
    const bool first_unit = ch <= 4;
    const char* four_channels = first_unit ? "1" : "2";
    const char* otherwise = first_unit ? "5" : "10";
    // The bit starts again on the second unit: channel 6 gives (6 - 1) % 4 = 1 and so "2", and its
    // paths begin "2@DME@2@" and "10@DME@2@".
    const char* bit = kBits[(ch - 1) % 4];
    const int32_t colours = index < kDropShadowChannels ? 7 : 6;
    for (int32_t i = 0; i < colours; ++i) {
      // Index 6 is reached only on channels with seven colours and lies past the end of
      // kDmeColours, so it selects the Drop Shadow entry.
      const DmeColour& colour = i < 6 ? kDmeColours[i] : kDropShadowColour;
      AddColorRow(c, {"DME Ch", kDigits[ch], " ", colour.name}, {four_channels, "@DME@", bit, "@", colour.item},
                  {otherwise, "@DME@", bit, "@", colour.item});
    }
    ++index;
  }
  return c;
}

constexpr Table<2> kCcr = BuildCcr();
constexpr Table<kBankCount> kMe = BuildMe();
constexpr Table<kAllKeys> kKey = BuildPerKey(COPY_SWAP_KEY, kKeyBase, "");
constexpr Table<kBankCount> kWipe = BuildPerBank(COPY_SWAP_WIPE, false, " Wipe");
constexpr Table<kBankCount> kSubWipe = BuildPerBank(COPY_SWAP_WIPE, true, " Sub Wipe");
constexpr Table<kAllKeys> kKeyWipe = BuildPerKey(COPY_SWAP_WIPE, kKeyWipeBase, " Wipe");
constexpr Table<kBankCount> kDmeWipe = BuildPerBank(COPY_SWAP_DME_WIPE, false, " DME Wipe");
constexpr Table<kAllKeys> kKeyDmeWipe = BuildPerKey(COPY_SWAP_DME_WIPE, kKeyWipeBase, " DME Wipe");
constexpr Table<kMatteRows> kMatte = BuildMatte();
constexpr Table<4> kDme1To4 = BuildDme<4>(1);
constexpr Table<2> kDme1To2 = BuildDme<2>(1);
constexpr Table<4> kDme5To8 = BuildDme<4>(5);
constexpr ColorTables kColor = BuildColor();

// A name or path that is too long fails the build here, so none of these tables can carry a
// shortened path that would address a different item.
static_assert(!kCcr.cut && !kMe.cut && !kKey.cut && !kWipe.cut && !kSubWipe.cut && !kKeyWipe.cut && !kDmeWipe.cut &&
                  !kKeyDmeWipe.cut && !kMatte.cut && !kColor.table.cut,
              "every name and path fits its field");
// Too many rows already fail inside Add; this catches a row formula that promises more rows than
// BuildColor adds.
static_assert(kColor.table.count == kColorRows, "the Color table holds every colour row");
// The larger build has 310 rows, exactly the limit, so one more colour there also needs a higher
// COPY_SWAP_MAX_ROWS and with it larger engine arrays.
static_assert(kColorRows <= COPY_SWAP_MAX_ROWS, "the engine holds the longest table");
// Banks * 3 + keys * 5 + 4 + DME rows: 9 + 80 + 4 + 38 = 131, or 18 + 240 + 4 + 48 = 310.
static_assert(kColorRows == (build::FourMe ? 131 : 310), "the Color table's rows");
static_assert(kMatteRows == (build::FourMe ? 37 : 104), "the Matte table's rows");

}  // namespace

// Each pointer leads to the first row of a constant table with static storage, so it stays valid
// for the whole run and nobody frees it.
const CopySwapEntry* const CopySwapCcrTable = kCcr.row;
const CopySwapEntry* const CopySwapMeTable = kMe.row;
const CopySwapEntry* const CopySwapKeyTable = kKey.row;
const CopySwapEntry* const CopySwapWipeTable = kWipe.row;
const CopySwapEntry* const CopySwapSubWipeTable = kSubWipe.row;
const CopySwapEntry* const CopySwapKeyWipeTable = kKeyWipe.row;
const CopySwapEntry* const CopySwapDmeWipeTable = kDmeWipe.row;
const CopySwapEntry* const CopySwapKeyDmeWipeTable = kKeyDmeWipe.row;
const CopySwapEntry* const CopySwapMatteTable = kMatte.row;
const CopySwapEntry* const CopySwapDmeCh1To4Table = kDme1To4.row;
const CopySwapEntry* const CopySwapDmeCh1To2Table = kDme1To2.row;
const CopySwapEntry* const CopySwapDmeCh5To8Table = kDme5To8.row;
const CopySwapEntry* const CopySwapColorTable = kColor.table.row;

// Counts up to the end mark. A null table has 0 rows, and the limit stops the walk if no end mark
// turns up within it.
int32_t CopySwap_RowCount(const CopySwapEntry* table) {
  int32_t n = 0;
  while (table && n < COPY_SWAP_MAX_ROWS && table[n].kind != COPY_SWAP_END) ++n;
  return n;
}

const char* CopySwapColor_PathOfRow(int32_t row) {
  if (row < 0 || row >= kColorRows) return nullptr;
  // The switcher is asked on each call, so the same row can give another path once the number of
  // DME channels changes; a path obtained earlier does not follow.
  return kColor.path[Swr_HasFourDmeChannels() ? 0 : 1][kColor.table.row[row].number];
}
