// The effect region table against the register-list store, and the region masks of the rows.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/effect/effect_regs.h"
#include "tests/pages/effect/effect_harness.h"

namespace {

using namespace effect_test;

using EffectRegions = EffectPageTest;

// Each region gets its own register number and name (row 0 stores register 1 as "row0"), so a
// value filed under the wrong row cannot match by chance.
TEST_F(EffectRegions, TheStoreFilesEveryRegionUnderTheRowOfItsNameAndHolderBit) {
  SetMp2(1);  // the Sub regions count as holders only with MP2
  std::vector<std::string> lines;
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r)
    lines.push_back(Stored(EffectRegionTable[r].name, r + 1, "row" + std::to_string(r)));
  Push(lines);
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    const std::string want = std::to_string(r + 1) + ",,row" + std::to_string(r) + ",,,30";
    const char* raw = RegList_EffectRaw(r, r);
    ASSERT_NE(raw, nullptr) << EffectRegionTable[r].name;
    EXPECT_EQ(std::string(raw), want) << EffectRegionTable[r].name;
    uint8_t holders[EFFECT_HOLDER_BYTES];
    // The holder bits of register index r must have the bit of row r and no other, since only that
    // region stored this register.
    EXPECT_EQ(RegList_EffectRegionMask(r, holders), 1);
    for (int32_t q = 0; q < EFFECT_REGIONS; ++q)
      EXPECT_EQ(EffectRegs_Holds(holders, q), q == r) << EffectRegionTable[r].name << " in " << EffectRegionTable[q].name;
  }
  // Emptied again, so that later tests in this process find no holders.
  lines.clear();
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) lines.push_back(Empty(EffectRegionTable[r].name, r + 1));
  Push(lines);
  EXPECT_EQ(EffectRegs_RowOfName("MACRO"), EFFECT_REGIONS - 1);
  // The four-bank build has no M/E-5 row, so the lookup answers -1. Callers must check the result
  // before using it as an index.
  EXPECT_EQ(EffectRegs_RowOfName("M/E-5"), build::FourMe ? -1 : 4);
  EXPECT_EQ(std::string(EffectRegionTable[EFFECT_ROW_NO_DISSOLVE].name), build::FourMe ? "DME7" : "DME5");
  EXPECT_EQ(std::string(EffectRegionTable[EFFECT_ROW_NO_SWITCHER].name), build::FourMe ? "User2" : "User7");
  // The table has one entry past the last region, and its high word of all ones sets it apart from
  // the region rows.
  EXPECT_EQ(EffectRegionTable[EFFECT_REGIONS].high, 0xFFFFFFFFu);
}

TEST_F(EffectRegions, MasksOfRowSetsAndTwoBitsADmeChannel) {
  // Combines the rows' bits and formats them as the commands do: 16 hex digits, the high word
  // first.
  auto mask = [](const std::vector<const char*>& names) {
    uint32_t high = 0, low = 0;
    for (const char* n : names) {
      const EffectRegion& r = EffectRegionTable[EffectRegs_RowOfName(n)];
      high |= r.high;
      low |= r.low;
    }
    return std::string(EffectRegs_FormatMask(high, low));
  };
  // One channel sets bits 12 and 20 of the low word, 0x1000 + 0x100000.
  EXPECT_EQ(mask({"DME1"}), "0000000000101000");
  EXPECT_EQ(mask({"M/E-1", "M/E-2", "M/E-3", "P/P"}), "000000000000000F");
  std::vector<const char*> all, mains;
  for (int32_t r = 0; r < EFFECT_REGIONS; ++r) {
    all.push_back(EffectRegionTable[r].name);
    if (!EffectRegs_IsSubRow(r)) mains.push_back(EffectRegionTable[r].name);
  }
  EXPECT_EQ(mask(all), build::FourMe ? "000FE3FFFFFFFFFF" : "003FE3FFFFFFFFFF");
  // Without the Sub rows the five-bank mask keeps bit 52, the bit of M/E-5 checked below, and
  // loses bit 53. The four-bank build has neither.
  EXPECT_EQ(mask(mains), build::FourMe ? "000603FFFFFFFFFF" : "001603FFFFFFFFFF");
  if (!build::FourMe) {
    EXPECT_EQ(mask({"M/E-5"}), "0010000000000000");
  }
}

}  // namespace
