// The crosspoint-hold writers of every region class: the texts they write for known flags, and the
// readers giving back the flags they were written from (the flags a form cannot carry excepted).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>

#include "pages/registers/snapshot_hold.h"

namespace {

// Deterministic flag patterns: none, all, and pseudo-random ones.
struct Patterns {
  // The seed runs on from one Fill to the next, so successive pseudo-random arrays differ, while
  // the fixed start makes a failing pattern repeatable.
  uint32_t seed = 12345;
  template <int32_t N>
  void Fill(uint8_t (&flags)[N], int32_t pattern) {
    for (uint8_t& f : flags) {
      seed = seed * 1103515245u + 12345u;
      // Bit 16 is taken because the low bits of such a generator repeat quickly: with an odd
      // factor and an odd addend, bit 0 merely alternates.
      f = pattern == 0 ? 0 : pattern == 1 ? 1 : static_cast<uint8_t>((seed >> 16) & 1);
    }
  }
};
// Pattern 0 clears the flags, 1 sets them all and 2 to 39 are pseudo-random.
constexpr int32_t kPatterns = 40;

template <int32_t N>
std::string Flags(const uint8_t (&flags)[N]) {
  std::string s;
  for (uint8_t f : flags) s += f ? '1' : '0';
  return s;
}

TEST(SnapshotHoldWriters, KnownFlagsGiveTheSystemsTexts) {
  char text[SNAPSHOT_HOLD_TEXT_SIZE];
  uint8_t bank[SNAPSHOT_HOLD_BANK_FLAGS] = {};
  // Tokens go out in the order A, B, keys 1 to 8, U1, U2, D2, and the returned 4 is the length
  // without the terminator.
  bank[SNAPSHOT_HOLD_BKGD_A] = bank[SNAPSHOT_HOLD_KEY1] = bank[SNAPSHOT_HOLD_DME2ND] = 1;
  EXPECT_EQ(SnapshotHold_WriteBank(bank, false, text, sizeof text), 4);
  EXPECT_STREQ(text, "A1D2") << "the tokens joined with no separator";
  std::memset(bank, 1, sizeof bank);
  SnapshotHold_WriteBank(bank, false, text, sizeof text);
  EXPECT_STREQ(text, "AB12345678U1U2D2");
  SnapshotHold_WriteBank(bank, true, text, sizeof text);
  EXPECT_STREQ(text, "AB12345678U1D2") << "one utility bus: no U2";

  // The Sub form has no place for A, B or key 1, so its full text starts with key 2.
  uint8_t sub[SNAPSHOT_HOLD_SUB_FLAGS];
  std::memset(sub, 1, sizeof sub);
  SnapshotHold_WriteSub(sub, text, sizeof text);
  EXPECT_STREQ(text, "2345678U1U2U3D2");

  uint8_t user[SNAPSHOT_HOLD_USER_FLAGS] = {};
  // The 22 characters are FM 2, FM 1, two hex digits of monitors, eight for Aux 33 and up, eight
  // for Aux 1 to 32, then CCR 2 and CCR 1. Mon 3 is bit 2 of its field, hence 04.
  user[SNAPSHOT_HOLD_AUX1] = user[SNAPSHOT_HOLD_CCR1] = user[SNAPSHOT_HOLD_MON1 + 2] = 1;
  EXPECT_EQ(SnapshotHold_WriteUser(user, false, text, sizeof text), SNAPSHOT_HOLD_USER_CHARS);
  EXPECT_STREQ(text, "0000000000000000000101") << "Aux 1 and CCR 1, no monitor field";
  SnapshotHold_WriteUser(user, true, text, sizeof text);
  EXPECT_STREQ(text, "0004000000000000000101") << "Mon 3 after FM 1";
  std::memset(user, 0, sizeof user);
  // Aux 33 and 48 are bits 0 and 15 of the upper Aux word, which gives 00008001.
  user[SNAPSHOT_HOLD_FM2] = user[SNAPSHOT_HOLD_AUX1 + 32] = user[SNAPSHOT_HOLD_AUX1 + 47] = user[SNAPSHOT_HOLD_CCR2] = 1;
  SnapshotHold_WriteUser(user, true, text, sizeof text);
  EXPECT_STREQ(text, "10000000800100000000" "10") << "FM 2, Aux 33 and 48, CCR 2";

  // One flag stands for all four tokens; cleared, it gives an empty text.
  uint8_t dme[SNAPSHOT_HOLD_DME_FLAGS] = {1};
  SnapshotHold_WriteDme(dme, text, sizeof text);
  EXPECT_STREQ(text, "FvFkBvBk");
  dme[0] = 0;
  EXPECT_EQ(SnapshotHold_WriteDme(dme, text, sizeof text), 0);

  static uint8_t router[SNAPSHOT_HOLD_ROUTER_FLAGS] = {};
  // A destination takes two hex digits with level 1 in the lowest bit: levels 1 and 3 give 05,
  // level 8 gives 80.
  router[SnapshotHold_RouterFlag(4, 1)] = router[SnapshotHold_RouterFlag(4, 3)] = 1;
  router[SnapshotHold_RouterFlag(1, 1)] = router[SnapshotHold_RouterFlag(128, 8)] = 1;
  EXPECT_EQ(SnapshotHold_WriteRouter(router, text, sizeof text), SNAPSHOT_HOLD_ROUTER_DIGITS);
  const std::string r = text;
  EXPECT_EQ(r.substr(0, 2), "80") << "destination 128 first";
  EXPECT_EQ(r.substr(r.size() - 8), "05000001") << "destination 4 the fourth group from the end, 1 the last";

  // A short buffer is cut and terminated.
  char small[5];
  // Five bytes hold four digits and the terminator.
  SnapshotHold_WriteRouter(router, small, sizeof small);
  EXPECT_STREQ(small, "8000");
}

TEST(SnapshotHoldWriters, ReadingAWrittenTextGivesTheFlagsBack) {
  Patterns p;
  char text[SNAPSHOT_HOLD_TEXT_SIZE];
  for (int32_t pattern = 0; pattern < kPatterns; ++pattern) {
    // The arrays read back into start without values, so a reader must also clear the flags whose
    // tokens are absent.
    uint8_t bank[SNAPSHOT_HOLD_BANK_FLAGS], bank_back[SNAPSHOT_HOLD_BANK_FLAGS];
    p.Fill(bank, pattern);
    SnapshotHold_WriteBank(bank, false, text, sizeof text);
    SnapshotHold_ReadBank(text, bank_back);
    EXPECT_EQ(Flags(bank_back), Flags(bank)) << text;
    SnapshotHold_WriteBank(bank, true, text, sizeof text);
    SnapshotHold_ReadBank(text, bank_back);
    // Cleared after the write, so the text is made from flags that may include U2 and still has to
    // leave it out.
    bank[SNAPSHOT_HOLD_UTIL2] = 0;
    EXPECT_EQ(Flags(bank_back), Flags(bank)) << "one utility bus: " << text;

    uint8_t sub[SNAPSHOT_HOLD_SUB_FLAGS], sub_back[SNAPSHOT_HOLD_SUB_FLAGS];
    p.Fill(sub, pattern);
    SnapshotHold_WriteSub(sub, text, sizeof text);
    SnapshotHold_ReadSub(text, sub_back);
    EXPECT_EQ(Flags(sub_back), Flags(sub)) << text;

    uint8_t user[SNAPSHOT_HOLD_USER_FLAGS], user_back[SNAPSHOT_HOLD_USER_FLAGS];
    p.Fill(user, pattern);
    SnapshotHold_WriteUser(user, true, text, sizeof text);
    SnapshotHold_ReadUser(text, user_back);
    EXPECT_EQ(Flags(user_back), Flags(user)) << text;
    SnapshotHold_WriteUser(user, false, text, sizeof text);
    SnapshotHold_ReadUser(text, user_back);
    for (int32_t m = 0; m < SNAPSHOT_HOLD_MONITORS; ++m) user[SNAPSHOT_HOLD_MON1 + m] = 0;
    EXPECT_EQ(Flags(user_back), Flags(user)) << "without monitors: " << text;

    uint8_t dme[SNAPSHOT_HOLD_DME_FLAGS], dme_back[SNAPSHOT_HOLD_DME_FLAGS];
    p.Fill(dme, pattern);
    SnapshotHold_WriteDme(dme, text, sizeof text);
    SnapshotHold_ReadDme(text, dme_back);
    EXPECT_EQ(Flags(dme_back), Flags(dme));

    // Being static, router_back still holds the previous pattern's flags, and any the reader
    // failed to clear would show in the comparison.
    static uint8_t router[SNAPSHOT_HOLD_ROUTER_FLAGS], router_back[SNAPSHOT_HOLD_ROUTER_FLAGS];
    p.Fill(router, pattern);
    SnapshotHold_WriteRouter(router, text, sizeof text);
    SnapshotHold_ReadRouter(text, router_back);
    EXPECT_EQ(Flags(router_back), Flags(router)) << pattern;
  }
}

}  // namespace
