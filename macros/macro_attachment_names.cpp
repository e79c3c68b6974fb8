// The names of the panel buttons a macro can be attached to: the module table and the name tables
// of the crosspoint, bus, source, transition, key, key-frame, joystick, utility and ten-key
// buttons, and the decoding of a module and button code into a button name.
#include <array>
#include <cstdio>
#include <cstring>

#include "core/text.h"
#include "macros/panel_macro.h"

namespace {

// Module kinds: the naming rule in the low nibble, the variant bits above it.
constexpr uint8_t kOther = 0, kXpt = 1, kTrans = 2, kKeyFrame = 3, kStick = 4, kUtility = 5, kTenKey = 6;
constexpr uint8_t kVariant = 0x80;   // crosspoints: "KEY" rows; transitions: the second name column
constexpr uint8_t kTakeCut = 0x40;   // transitions: keys 7 and 8 read "TAKE" and "CUT"

}  // namespace

// Expands to the five rows of one bank, codes base to base + 4 and ids id to id + 4: BANK("M/E-1",
// 5, 0x10) gives codes 5 to 9 and ids 0x10 to 0x14. The name must be a string literal, since the
// suffix is joined to it by literal concatenation.
#define BANK(name, base, id)                                                              \
  {base, id, kXpt, name " XPT"}, {base + 1, id + 1, kTrans | kTakeCut, name " Trans"},     \
      {base + 2, id + 2, kTrans, name " Trans"}, {base + 3, id + 3, kTrans | kVariant, name " Key Trans"}, \
      {base + 4, id + 4, kOther, name " FlexiPad"}

// Rows are not in code order (74 follows 19, and 20 follows 83), so a lookup has to scan. The high
// nibble of the id matters as well: TransitionName takes 1 to 5 as an M/E bank whose button codes
// carry a group.
const AttachModule AttachModuleTable[ATTACH_MODULES] = {
    BANK("P/P", 0, 0x00),
    BANK("M/E-1", 5, 0x10),
    BANK("M/E-2", 10, 0x20),
    BANK("M/E-3", 15, 0x30),
    BANK("M/E-4", 74, 0x40),
#if SW_ME_COUNT != 4
    {79, 0x50, kXpt, "M/E-5 XPT"},
    {80, 0x51, kTrans | kTakeCut, "M/E-5 Trans"},
    {81, 0x52, kTrans, "M/E-5 Trans"},
#endif
    {82, 0x53, kTrans | kVariant, "M/E-5 Key Trans"},
    {83, 0x54, kOther, "M/E-5 FlexiPad"},
    {20, 0x90, kXpt, "AUX-1"},
    {21, 0x91, kXpt, "AUX-2"},
    {22, 0xA0, kOther, "Keyer1"},
    {23, 0xA1, kOther, "Keyer2"},
    {24, 0xA2, kOther, "Keyer3"},
    {25, 0xA3, kOther, "Keyer4"},
    {26, 0xA4, kKeyFrame, "Keyframe"},
    {27, 0xA5, kTenKey, "10KeyPad"},
    {28, 0xA6, kStick, "Joystick"},
    {29, 0xA7, kStick, "Trackball"},
    {30, 0xA8, kUtility, "Utility Box 1"},
    {31, 0xA9, kUtility, "Utility Box 2"},
    {32, 0xAA, kOther, "DSK/FTB"},
    {33, 0xAB, kOther, "FTB"},
    {34, 0xAC, kUtility, "Menu"},
    {35, 0xAD, kOther, "Memory Card"},
    {36, 0xAE, kOther, "DSK Fader 1"},
    {37, 0xAF, kOther, "DSK Fader 2"},
    {38, 0xB0, kOther, "DSK Fader 3"},
    {39, 0xB1, kOther, "DSK Fader 4"},
    {40, 0x05, kXpt | kVariant, "P/P XPT"},
    {41, 0x15, kXpt | kVariant, "M/E-1 XPT"},
    {42, 0x25, kXpt | kVariant, "M/E-2 XPT"},
    {43, 0x35, kXpt | kVariant, "M/E-3 XPT"},
    {44, 0x45, kXpt | kVariant, "M/E-4 XPT"},
    {45, 0x55, kXpt | kVariant, "M/E-5 XPT"},
    {46, 0x92, kXpt, "AUX XPT"},
    {47, 0x06, kXpt, "MFS P/P XPT"},
    {48, 0xB2, kXpt, "MFS M/E XPT"},
    {49, 0x07, kTrans, "MFS P/P Trans"},
    {50, 0xB3, kTrans, "MFS M/E Trans"},
    {51, 0x93, kXpt, "MFS AUX XPT"},
    {52, 0xB4, kUtility, "MFS Utility"},
    {53, 0xB5, kUtility, "MFS Menu"},
    {54, 0xB6, kStick, "MFS Joystick"},
    {55, 0xB7, kStick, "Device Control"},
};
#undef BANK

namespace {

// A name table row: the code it answers and its name; names are made once from a prefix and the
// row number, so the same code always gives the same name.
constexpr int32_t kNameSize = 16;
struct NameRow {
  uint16_t code;
  char name[kNameSize];
};

// Digits come out lowest first and are copied back in reverse: 301 is collected as 1, 0, 3 and
// written as "301". The prefix stops at 11 characters, which leaves room for four digits and the
// terminator in the 16-byte name.
constexpr void Compose(char* out, const char* prefix, int32_t n) {
  int32_t i = 0;
  for (; prefix[i] && i < kNameSize - 5; ++i) out[i] = prefix[i];
  char digits[6] = {};
  int32_t d = 0;
  // The body runs once even for 0, which gives the ten-key table its first name, "Ten0".
  do {
    digits[d++] = static_cast<char>('0' + n % 10);
    n /= 10;
  } while (n > 0 && d < 5);
  while (d > 0 && i < kNameSize - 1) out[i++] = digits[--d];
  out[i] = '\0';
}

// N rows named prefix<first>, prefix<first + 1> ..., answering codes from `code`.
template <size_t N>
constexpr std::array<NameRow, N> Rows(const char* prefix, int32_t first, int32_t code) {
  std::array<NameRow, N> rows{};
  for (size_t i = 0; i < N; ++i) {
    rows[i].code = static_cast<uint16_t>(code + static_cast<int32_t>(i));
    Compose(rows[i].name, prefix, first + static_cast<int32_t>(i));
  }
  return rows;
}

// Crosspoint rows: codes 1.. in the low 12 bits; the top bit marks the key rows, 0x4000 the rows
// without bus and source.
constexpr uint16_t kKeyRow = 0x8000, kNoBusRow = 0x4000;
constexpr int32_t kXptRows = build::FourMe ? 326 : 345;
constexpr int32_t kPlainXptRows = 300;
constexpr int32_t kFixedXptRows = 15;
// Row i has code i + 1, so the first 300 rows answer 1 to 300 with no flag. The last 15 rows get
// kNoBusRow and those between get kKeyRow. With 326 rows, codes 301 to 311 are key rows and 312 to
// 326 have no bus or source; with 345 rows the split falls after 330.
constexpr std::array<NameRow, kXptRows> MakeXptRows() {
  std::array<NameRow, kXptRows> rows = Rows<kXptRows>("XPT", 1, 1);
  for (int32_t i = kPlainXptRows; i < kXptRows; ++i)
    rows[static_cast<size_t>(i)].code |= i < kXptRows - kFixedXptRows ? kKeyRow : kNoBusRow;
  return rows;
}
constexpr std::array<NameRow, kXptRows> kXptTable = MakeXptRows();
// Codes start at 0 but names at 1, so bus code 0 is "Bus1". The transition and key tables start
// both at 1, and code 0 finds no row there.
constexpr std::array<NameRow, 12> kBusTable = Rows<12>("Bus", 1, 0);
constexpr std::array<NameRow, 133> kSourceTable = Rows<133>("Src", 1, 0);
constexpr int32_t kGroups = build::FourMe ? 15 : 18;
constexpr std::array<NameRow, kGroups> kGroupTable = Rows<kGroups>("Grp", 1, 0);
constexpr std::array<NameRow, 27> kTransTable = Rows<27>("Trans", 1, 1);
constexpr std::array<NameRow, 27> kKeyTransTable = Rows<27>("KeyTrans", 1, 1);
constexpr std::array<NameRow, 36> kKeyTable = Rows<36>("Key", 1, 1);
constexpr std::array<NameRow, 6> kKeyFrameTable = Rows<6>("KF", 1, 0);
constexpr std::array<NameRow, 2> kStickTable = Rows<2>("Stick", 1, 0);
constexpr std::array<NameRow, 8> kStickButtonTable = Rows<8>("Btn", 1, 0);
constexpr std::array<NameRow, 96> kUtilityTable = Rows<96>("Util", 1, 0);
constexpr std::array<NameRow, 97> kTenKeyTable = Rows<97>("Ten", 0, 0);
constexpr std::array<NameRow, 6> kTenKeyFunctionTable = Rows<6>("Func", 1, 0);
constexpr std::array<NameRow, 2> kTenKeyShiftTable = Rows<2>("Shift", 1, 0);
constexpr uint16_t kTenKeyFunctionCode = 0xFF00;
constexpr int32_t kTakeKey = 7, kCutKey = 8;

// The mask is applied to the row's code only, so a caller that passes one must mask its own code
// the same way. The result points into the table, or is null when no row answers.
template <size_t N>
const NameRow* Find(const std::array<NameRow, N>& table, int32_t code, uint16_t mask = 0xFFFF) {
  for (const NameRow& row : table)
    if ((row.code & mask) == code) return &row;
  return nullptr;
}

// Appends " text" (or text at the start) within the 48 characters.
void Append(char* out, const char* text) {
  if (out[0] != '\0') SafeStrCat(out, " ", ATTACH_BUTTON_NAME_SIZE);
  SafeStrCat(out, text, ATTACH_BUTTON_NAME_SIZE);
}

bool XptName(const AttachModule& m, uint16_t button, uint16_t sub, bool pair_mode, uint16_t pair, uint16_t partner,
             char* out) {
  const NameRow* row = Find(kXptTable, button & 0x0FFF, 0x0FFF);
  if (!row) return false;
  char name[kNameSize];
  SafeStrCopy(name, row->name, sizeof name);
  // Overwrites just the three letters of the prefix and keeps the number: "XPT301" becomes
  // "KEY301". This works only while the replacement is as long as the table's prefix.
  if ((row->code & kKeyRow) && (m.kind & kVariant)) std::memcpy(name, "KEY", 3);
  Append(out, name);
  if (!(row->code & kNoBusRow)) {
    // The top four bits of sub are the bus and the low twelve the source: 0x2005 gives "Bus3
    // Src6". A bus or source without a row is left out of the name and does not fail the call.
    if (const NameRow* bus = Find(kBusTable, sub >> 12)) Append(out, bus->name);
    if (const NameRow* source = Find(kSourceTable, sub & 0x0FFF)) Append(out, source->name);
  }
  if (pair_mode) {
    char text[24];
    std::snprintf(text, sizeof text, " Pair %d", pair);
    SafeStrCat(out, text, ATTACH_BUTTON_NAME_SIZE);
    // A partner of 301 or more is not shown: pair 12 with partner 13 adds " Pair 12&13", with
    // partner 301 only " Pair 12".
    if (partner < 301) {
      std::snprintf(text, sizeof text, "&%d", partner);
      SafeStrCat(out, text, ATTACH_BUTTON_NAME_SIZE);
    }
  }
  return true;
}

bool TransitionName(const AttachModule& m, uint16_t button, uint16_t sub, char* out) {
  const bool bank = (m.id >> 4) >= 1 && (m.id >> 4) <= 5;
  if (bank) {
    const NameRow* group = Find(kGroupTable, button >> 8);
    if (!group) return false;
    Append(out, group->name);
  }
  // Bits 8 to 11 are masked off because they hold the group: on an M/E bank, button 0x0203 gives
  // "Grp3 Trans3". The two tables must keep the same row count, or the conditional expression no
  // longer compiles.
  const NameRow* row = Find(m.kind & kVariant ? kKeyTransTable : kTransTable, button & 0xF0FF);
  if (!row) return false;
  Append(out, row->name);
  const int32_t key = sub & 0xFF;
  if (key == 0) return true;
  // Must come before the key table, which also has rows for 7 and 8 and would name them "Key7" and
  // "Key8".
  if ((m.kind & kTakeCut) && (key == kTakeKey || key == kCutKey)) {
    Append(out, key == kTakeKey ? "TAKE" : "CUT");
    return true;
  }
  const NameRow* k = Find(kKeyTable, key);
  if (!k) return false;
  Append(out, k->name);
  return true;
}

template <size_t N>
bool One(const std::array<NameRow, N>& table, int32_t code, char* out) {
  const NameRow* row = Find(table, code);
  if (!row) return false;
  Append(out, row->name);
  return true;
}

}  // namespace

const AttachModule* Attach_FindModule(int32_t code) {
  for (const AttachModule& m : AttachModuleTable)
    if (m.code == code) return &m;
  return nullptr;
}

bool Attach_IsTransitionModule(int32_t code) {
  // Tests codes, not kinds: the ranges are base + 1 to base + 3 of the P/P and M/E-1 to M/E-4
  // banks, for example 75 to 77 for base 74. Renumbering a bank in AttachModuleTable means
  // changing its range here too.
  return (code >= 1 && code <= 3) || (code >= 6 && code <= 8) || (code >= 11 && code <= 13) ||
         (code >= 16 && code <= 18) || (code >= 75 && code <= 77);
}

bool Attach_ButtonName(const AttachModule& m, uint16_t button, uint16_t sub, bool pair_mode, uint16_t pair,
                       uint16_t partner, char* out) {
  // The helpers append to out, so it must start as an empty string. When the result is false, out
  // can still hold the parts found before the failure.
  out[0] = '\0';
  switch (m.kind & 0x0F) {
    case kXpt: return XptName(m, button, sub, pair_mode, pair, partner, out);
    case kTrans: return TransitionName(m, button, sub, out);
    case kKeyFrame: return One(kKeyFrameTable, sub, out);
    // Both parts must be found; the button is looked up only after the stick has been named.
    case kStick: return One(kStickTable, button, out) && One(kStickButtonTable, sub, out);
    case kUtility: return One(kUtilityTable, sub, out);
    case kTenKey:
      if (button == kTenKeyFunctionCode) return One(kTenKeyFunctionTable, sub, out);
      return One(kTenKeyTable, button, out) && One(kTenKeyShiftTable, sub, out);
    // Kinds without a naming rule succeed with an empty name.
    default: return true;
  }
}
