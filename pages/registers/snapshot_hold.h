// The crosspoint-hold texts of the snapshot registers, one form per region class: the readers
// that turn a received text into the hold flags of the region's buses (text in, flags out) and the
// writers of the Xpt Hold editors that turn the flags back into the text they send (flags in, text
// out).
#pragma once
#include <cstddef>
#include <cstdint>

// Flags of each form.
constexpr int32_t SNAPSHOT_HOLD_BANK_FLAGS = 13;   // A, B, keys 1-8, utility 1, utility 2, DME 2nd video
constexpr int32_t SNAPSHOT_HOLD_SUB_FLAGS = 11;    // keys 2-8, utility 1-3, DME 2nd video
constexpr int32_t SNAPSHOT_HOLD_USER_FLAGS = 60;   // FM1, FM2, monitors 1-8, Aux 1-48, CCR1, CCR2
constexpr int32_t SNAPSHOT_HOLD_DME_FLAGS = 1;     // video and key of both sides
constexpr int32_t SNAPSHOT_HOLD_ROUTER_FLAGS = 1024;  // 128 destinations x 8 levels

// Bank form flags.
constexpr int32_t SNAPSHOT_HOLD_BKGD_A = 0, SNAPSHOT_HOLD_BKGD_B = 1, SNAPSHOT_HOLD_KEY1 = 2,
                  SNAPSHOT_HOLD_UTIL1 = 10, SNAPSHOT_HOLD_UTIL2 = 11, SNAPSHOT_HOLD_DME2ND = 12;
// Sub form flags (there is no key 1 on a Sub side).
constexpr int32_t SNAPSHOT_HOLD_SUB_KEY2 = 0, SNAPSHOT_HOLD_SUB_UTIL1 = 7, SNAPSHOT_HOLD_SUB_UTIL2 = 8,
                  SNAPSHOT_HOLD_SUB_UTIL3 = 9, SNAPSHOT_HOLD_SUB_DME2ND = 10;
// User form flags.
constexpr int32_t SNAPSHOT_HOLD_FM1 = 0, SNAPSHOT_HOLD_FM2 = 1, SNAPSHOT_HOLD_MON1 = 2, SNAPSHOT_HOLD_AUX1 = 10,
                  SNAPSHOT_HOLD_CCR1 = 58, SNAPSHOT_HOLD_CCR2 = 59;
constexpr int32_t SNAPSHOT_HOLD_MONITORS = 8, SNAPSHOT_HOLD_AUX_BUSES = 48;
// The router form: destination 1-128, level 1-8.
constexpr int32_t SNAPSHOT_HOLD_ROUTER_DESTINATIONS = 128, SNAPSHOT_HOLD_ROUTER_LEVELS = 8;
constexpr int32_t SNAPSHOT_HOLD_ROUTER_DIGITS = 256;
constexpr int32_t SnapshotHold_RouterFlag(int32_t destination, int32_t level) {
  return (destination - 1) * SNAPSHOT_HOLD_ROUTER_LEVELS + (level - 1);
}
// The User form's fixed length.
constexpr int32_t SNAPSHOT_HOLD_USER_CHARS = 22;

// The tokens of the bank and Sub forms as the text holds them, whichever form is read.
struct SnapshotHoldTokens {
  bool a, b;
  bool key[8];  // "1".."8"
  bool u1, u2, u3, d2;
};
// Finds the tokens anywhere in a text: the two-character tokens "U1", "U2", "U3" and "D2" are
// taken out first, so that their digits are not read as keys.
SnapshotHoldTokens SnapshotHold_Tokens(const char* text);

// Each reader clears every flag of its form, sets the held ones and returns how many are set. A
// null text holds nothing.
int32_t SnapshotHold_ReadBank(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_BANK_FLAGS]);
int32_t SnapshotHold_ReadSub(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_SUB_FLAGS]);
// 22 characters at fixed places: [0] '1' FM2, [1] '1' FM1, [2..3] the monitors, [4..11] Aux
// 33-64, [12..19] Aux 1-32 (hexadecimal, bit n the bus after the first), [20] '1' CCR2, [21] '1'
// CCR1. Only Aux 1-48 have flags: the Aux 33-64 word gives its low 16 bits. A short text holds
// nothing beyond its end; a field that is not hexadecimal holds nothing.
int32_t SnapshotHold_ReadUser(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_USER_FLAGS]);
// "Fv" anywhere holds the channel's video and key.
int32_t SnapshotHold_ReadDme(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_DME_FLAGS]);
// 256 hexadecimal digits: byte k (digits 2k, 2k + 1) holds destination 128 - k, bit b level b + 1.
// Digits missing at the end or not hexadecimal hold nothing.
int32_t SnapshotHold_ReadRouter(const char* text, uint8_t (&flags)[SNAPSHOT_HOLD_ROUTER_FLAGS]);

// ---- Writers ----------------------------------------------------------------------------------------
// Each writes its form into out (cut to size, always terminated) and returns the text's length.
// Every form fits SNAPSHOT_HOLD_TEXT_SIZE.
constexpr size_t SNAPSHOT_HOLD_TEXT_SIZE = SNAPSHOT_HOLD_ROUTER_DIGITS + 1;

// The tokens of the set flags without separators, in flag order: "A", "B", "1".."8", "U1", "U2",
// "D2". A switcher of system type 256 has one utility bus: there utility 2 is not written.
int32_t SnapshotHold_WriteBank(const uint8_t (&flags)[SNAPSHOT_HOLD_BANK_FLAGS], bool one_utility, char* out,
                               size_t size);
// "2".."8", "U1", "U2", "U3", "D2".
int32_t SnapshotHold_WriteSub(const uint8_t (&flags)[SNAPSHOT_HOLD_SUB_FLAGS], char* out, size_t size);
// The 22 characters of the User form; without monitors (a User region that has none) the monitor
// field is "00" whatever its flags hold.
int32_t SnapshotHold_WriteUser(const uint8_t (&flags)[SNAPSHOT_HOLD_USER_FLAGS], bool monitors, char* out,
                               size_t size);
// "FvFkBvBk" when held, else the empty text.
int32_t SnapshotHold_WriteDme(const uint8_t (&flags)[SNAPSHOT_HOLD_DME_FLAGS], char* out, size_t size);
// 128 groups "%02X", the first for destination 128 and the last for destination 1.
int32_t SnapshotHold_WriteRouter(const uint8_t (&flags)[SNAPSHOT_HOLD_ROUTER_FLAGS], char* out, size_t size);
