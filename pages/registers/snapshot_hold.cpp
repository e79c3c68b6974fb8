// The readers and writers of the snapshot crosspoint-hold texts, one pair per region class.
#include "pages/registers/snapshot_hold.h"

#include <cstdio>
#include <cstring>

#include "core/log.h"
#include "core/numbers.h"
#include "core/text.h"

namespace {

constexpr int32_t kLogCategory = 12;
constexpr size_t kTokenCut = 128;  // the bank and Sub forms are short; the rest is not searched

// Taking the array by reference keeps its length, so sizeof covers all the flags and not a
// pointer.
template <int32_t N>
int32_t Clear(uint8_t (&flags)[N]) {
  std::memset(flags, 0, sizeof flags);
  return 0;
}

// Each nonzero flag counts once, whatever its value; this is the result the readers return.
template <int32_t N>
int32_t Count(const uint8_t (&flags)[N]) {
  int32_t n = 0;
  for (uint8_t f : flags) n += f ? 1 : 0;
  return n;
}

// A fixed field of up to eight hexadecimal digits of a text of that length: false, and *value 0,
// when the text ends before the field or the field is not hexadecimal.
bool HexField(const char* text, size_t length, size_t at, size_t digits, uint32_t* value) {
  *value = 0;
  // Checked before the copy, so a field cut off by the end of the text is refused whole and not
  // read as a shorter number.
  if (at + digits > length) return false;
  // Eight digits and the terminator; a caller must not ask for more.
  char field[9];
  Str_CopyN(field, text + at, digits);
  // Every character has to be a digit, which keeps out a sign, a blank or a "0x" before the number
  // is read.
  if (std::strspn(field, "0123456789abcdefABCDEF") != digits) return false;
  return Num_ReadHex(nullptr, field, 0, 0xFFFFFFFFu, value);
}

}  // namespace

// Finds the tokens wherever they stand in the text, in two passes: first the two-character ones,
// then single letters and digits in what is left. A null text gives no tokens.
SnapshotHoldTokens SnapshotHold_Tokens(const char* text) {
  SnapshotHoldTokens t{};
  char copy[kTokenCut];
  SafeStrCopy(copy, text ? text : "", sizeof copy);
  struct TwoChar {
    const char* token;
    bool SnapshotHoldTokens::*flag;
  };
  static constexpr TwoChar kTwoChar[] = {{"U1", &SnapshotHoldTokens::u1},
                                         {"U2", &SnapshotHoldTokens::u2},
                                         {"U3", &SnapshotHoldTokens::u3},
                                         {"D2", &SnapshotHoldTokens::d2}};
  for (const TwoChar& two : kTwoChar) {
    char* at = std::strstr(copy, two.token);
    if (!at) continue;
    t.*two.flag = true;
    // Blanked so that the digit is not taken for a key below. "A1U2" becomes "A1__" and yields A,
    // key 1 and U2; left in place, the "2" would set key 2 as well.
    at[0] = at[1] = '_';
  }
  t.a = std::strchr(copy, 'A') != nullptr;
  t.b = std::strchr(copy, 'B') != nullptr;
  // key[0] stands for the digit "1", so key k is found at key[k - 1].
  for (int32_t k = 0; k < 8; ++k) t.key[k] = std::strchr(copy, '1' + k) != nullptr;
  return t;
}

int32_t SnapshotHold_ReadBank(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_BANK_FLAGS]) {
  Clear(flags);
  const SnapshotHoldTokens t = SnapshotHold_Tokens(text);
  flags[SNAPSHOT_HOLD_BKGD_A] = t.a;
  flags[SNAPSHOT_HOLD_BKGD_B] = t.b;
  for (int32_t k = 0; k < 8; ++k) flags[SNAPSHOT_HOLD_KEY1 + k] = t.key[k];
  flags[SNAPSHOT_HOLD_UTIL1] = t.u1;
  flags[SNAPSHOT_HOLD_UTIL2] = t.u2;
  flags[SNAPSHOT_HOLD_DME2ND] = t.d2;  // "U3" holds nothing on a main side
  return Count(flags);
}

// "A", "B" and "1" have no flag here and are passed over. Key 2 comes from t.key[1] and goes to
// the first key flag, key 8 from t.key[7] to the seventh.
int32_t SnapshotHold_ReadSub(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_SUB_FLAGS]) {
  Clear(flags);
  const SnapshotHoldTokens t = SnapshotHold_Tokens(text);
  for (int32_t k = 2; k <= 8; ++k) flags[SNAPSHOT_HOLD_SUB_KEY2 + k - 2] = t.key[k - 1];
  flags[SNAPSHOT_HOLD_SUB_UTIL1] = t.u1;
  flags[SNAPSHOT_HOLD_SUB_UTIL2] = t.u2;
  flags[SNAPSHOT_HOLD_SUB_UTIL3] = t.u3;
  flags[SNAPSHOT_HOLD_SUB_DME2ND] = t.d2;
  return Count(flags);
}

// Reads by position: FM2, FM1, two hex digits of monitors, eight for Aux 33 and up, eight for Aux
// 1-32, then CCR2 and CCR1. A short text leaves the flags of its absent fields at 0.
int32_t SnapshotHold_ReadUser(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_USER_FLAGS]) {
  Clear(flags);
  if (!text) return 0;
  const size_t n = strnlen(text, SNAPSHOT_HOLD_USER_CHARS);
  auto one = [&](size_t at) { return at < n && text[at] == '1'; };
  flags[SNAPSHOT_HOLD_FM2] = one(0);
  flags[SNAPSHOT_HOLD_FM1] = one(1);
  uint32_t monitors = 0, aux33 = 0, aux1 = 0;
  // The results are not needed: a refused field has already set its value to 0, and the other
  // fields are still read.
  HexField(text, n, 2, 2, &monitors);
  HexField(text, n, 4, 8, &aux33);
  HexField(text, n, 12, 8, &aux1);
  for (int32_t m = 0; m < SNAPSHOT_HOLD_MONITORS; ++m) flags[SNAPSHOT_HOLD_MON1 + m] = (monitors >> m) & 1;
  // The lowest bit is the first bus: "00000005" has bits 0 and 2, so Aux 1 and Aux 3 are held.
  for (int32_t bus = 0; bus < 32; ++bus) flags[SNAPSHOT_HOLD_AUX1 + bus] = (aux1 >> bus) & 1;
  // Aux 33-48 only: the flags after them are the two CCRs.
  for (int32_t bus = 0; bus < SNAPSHOT_HOLD_AUX_BUSES - 32; ++bus)
    flags[SNAPSHOT_HOLD_AUX1 + 32 + bus] = (aux33 >> bus) & 1;
  flags[SNAPSHOT_HOLD_CCR1] = one(21);
  flags[SNAPSHOT_HOLD_CCR2] = one(20);
  return Count(flags);
}

int32_t SnapshotHold_ReadDme(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_DME_FLAGS]) {
  Clear(flags);
  flags[0] = text && std::strstr(text, "Fv") != nullptr;
  return Count(flags);
}

// Two hex digits per destination, the highest destination first, with level 1 in the lowest bit of
// each pair.
int32_t SnapshotHold_ReadRouter(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_ROUTER_FLAGS]) {
  Clear(flags);
  if (!text) return 0;
  const size_t n = strnlen(text, SNAPSHOT_HOLD_ROUTER_DIGITS);
  bool refused = false;
  for (int32_t k = 0; k < SNAPSHOT_HOLD_ROUTER_DESTINATIONS; ++k) {
    const size_t at = static_cast<size_t>(2 * k);
    // A text that ends early leaves the remaining, lower destinations at 0; a lone last digit is
    // dropped.
    if (at + 2 > n) break;
    uint32_t levels = 0;
    // A bad pair holds no level, yet keeps its place, so the destinations after it are still read
    // correctly. The log waits until after the loop to give one line per text.
    if (!HexField(text, n, at, 2, &levels)) refused = true;
    const int32_t destination = SNAPSHOT_HOLD_ROUTER_DESTINATIONS - k;
    for (int32_t level = 1; level <= SNAPSHOT_HOLD_ROUTER_LEVELS; ++level)
      flags[SnapshotHold_RouterFlag(destination, level)] = (levels >> (level - 1)) & 1;
  }
  if (refused) Log(5, kLogCategory, "Snapshot router hold [%.32s...] holds digits that are not hexadecimal", text);
  return Count(flags);
}

// ---- Writers ----------------------------------------------------------------------------------------

namespace {

// The text of the set flags' tokens, in flag order.
int32_t WriteTokens(const uint8_t* flags, const char* const* tokens, int32_t count, char* out, size_t size) {
  // No buffer gives length 0 with nothing written.
  if (!out || size == 0) return 0;
  out[0] = '\0';
  for (int32_t i = 0; i < count; ++i)
    if (flags[i] && tokens[i]) SafeStrCat(out, tokens[i], size);
  // Measured in the buffer, so the result is the length of what fitted.
  return static_cast<int32_t>(std::strlen(out));
}

// Flag first + i becomes bit i. The caller keeps first + count within the array and count at 32 or
// less, the width of the shift.
template <int32_t N>
uint32_t Bits(const uint8_t (&flags)[N], int32_t first, int32_t count) {
  uint32_t bits = 0;
  for (int32_t i = 0; i < count; ++i)
    if (flags[first + i]) bits |= 1u << i;
  return bits;
}

}  // namespace

int32_t SnapshotHold_WriteBank(const uint8_t (&flags)[SNAPSHOT_HOLD_BANK_FLAGS], bool one_utility, char* out,
                               size_t size) {
  // A token's index is its flag's number, so the order must follow the flag constants. The table
  // is rebuilt on each call because the next line may change it.
  const char* tokens[SNAPSHOT_HOLD_BANK_FLAGS] = {"A", "B", "1", "2", "3", "4", "5", "6", "7", "8", "U1", "U2", "D2"};
  // A null token makes WriteTokens skip the flag even when it is set.
  if (one_utility) tokens[SNAPSHOT_HOLD_UTIL2] = nullptr;
  return WriteTokens(flags, tokens, SNAPSHOT_HOLD_BANK_FLAGS, out, size);
}

int32_t SnapshotHold_WriteSub(const uint8_t (&flags)[SNAPSHOT_HOLD_SUB_FLAGS], char* out, size_t size) {
  static constexpr const char* kTokens[SNAPSHOT_HOLD_SUB_FLAGS] = {"2", "3", "4", "5", "6", "7", "8",
                                                                   "U1", "U2", "U3", "D2"};
  return WriteTokens(flags, kTokens, SNAPSHOT_HOLD_SUB_FLAGS, out, size);
}

// Writes the layout that SnapshotHold_ReadUser takes apart, 22 characters when the monitor bits
// fit two digits.
int32_t SnapshotHold_WriteUser(const uint8_t (&flags)[SNAPSHOT_HOLD_USER_FLAGS], bool monitors, char* out,
                               size_t size) {
  if (!out || size == 0) return 0;
  // Without monitors the field is still written, as "00", since the reader finds the later fields
  // by position.
  const uint32_t mon = monitors ? Bits(flags, SNAPSHOT_HOLD_MON1, SNAPSHOT_HOLD_MONITORS) : 0;
  const uint32_t aux1 = Bits(flags, SNAPSHOT_HOLD_AUX1, 32);
  const uint32_t aux33 = Bits(flags, SNAPSHOT_HOLD_AUX1 + 32, SNAPSHOT_HOLD_AUX_BUSES - 32);
  auto one = [&](int32_t flag) { return flags[flag] ? '1' : '0'; };
  std::snprintf(out, size, "%c%c%02X%08X%08X%c%c", one(SNAPSHOT_HOLD_FM2), one(SNAPSHOT_HOLD_FM1),
                static_cast<unsigned>(mon), static_cast<unsigned>(aux33), static_cast<unsigned>(aux1),
                one(SNAPSHOT_HOLD_CCR2), one(SNAPSHOT_HOLD_CCR1));
  return static_cast<int32_t>(std::strlen(out));
}

// One flag stands for the whole group of four tokens; the reader looks for "Fv" alone.
int32_t SnapshotHold_WriteDme(const uint8_t (&flags)[SNAPSHOT_HOLD_DME_FLAGS], char* out, size_t size) {
  static constexpr const char* kTokens[SNAPSHOT_HOLD_DME_FLAGS] = {"FvFkBvBk"};
  return WriteTokens(flags, kTokens, SNAPSHOT_HOLD_DME_FLAGS, out, size);
}

int32_t SnapshotHold_WriteRouter(const uint8_t (&flags)[SNAPSHOT_HOLD_ROUTER_FLAGS], char* out, size_t size) {
  if (!out || size == 0) return 0;
  out[0] = '\0';
  size_t at = 0;
  for (int32_t destination = SNAPSHOT_HOLD_ROUTER_DESTINATIONS; destination >= 1; --destination) {
    // Room for two digits and the terminator, so a pair is never split. With size 5, pairs are
    // written at 0 and 2, then 4 + 3 exceeds 5 and the lower destinations are left out.
    if (at + 3 > size) break;
    // Relies on a destination's level flags lying next to each other, level 1 first.
    const uint32_t levels = Bits(flags, SnapshotHold_RouterFlag(destination, 1), SNAPSHOT_HOLD_ROUTER_LEVELS);
    std::snprintf(out + at, size - at, "%02X", static_cast<unsigned>(levels));
    at += 2;
  }
  return static_cast<int32_t>(at);
}
