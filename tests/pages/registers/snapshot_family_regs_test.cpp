// The Wipe, DME and Key Snapshot region tables against the register-list store (one list value
// per region name, found under that row), their mask bits and the mask texts the commands carry.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/registers/snapshot_regs.h"
#include "tests/pages/registers/snapshot_family_harness.h"

namespace {

using namespace snapshot_family_test;

using SnapshotFamilyTables = SnapshotFamilyTest;

// A family's entries are pushed together before its checks, each with its row number in the name,
// so an entry filed under a wrong row shows a wrong R number. In the key family, with four
// registers a region, row 5 gets register 5 % 4 + 1 = 2 and must read back as "2,R5,X".
TEST_F(SnapshotFamilyTables, TheStoreFilesEveryRegionUnderItsRow) {
  for (const SnapshotFamily* f : {&WipeSnapshotFamily, &DmeSnapshotFamily, &KeySnapshotFamily}) {
    std::vector<std::string> lines;
    for (int32_t r = 0; r < f->region_count; ++r)
      lines.push_back(ListValue(*f, f->regions[r].name, r % f->registers + 1, "R" + std::to_string(r)));
    Push(lines);
    for (int32_t r = 0; r < f->region_count; ++r) {
      const int32_t index = r % f->registers;
      EXPECT_EQ(f->exist(r, index), 1u) << f->word << " " << f->regions[r].name;
      const char* raw = f->raw(r, index);
      ASSERT_NE(raw, nullptr) << f->word << " " << f->regions[r].name;
      EXPECT_EQ(std::string(raw), std::to_string(index + 1) + ",R" + std::to_string(r) + ",X");
    }
    // region_count is also the index of the end mark, so a loop by count and a walk to the mark
    // stop at the same row.
    EXPECT_EQ(f->regions[f->region_count].mask, SNAPSHOT_FAMILY_TABLE_END) << f->word;
  }
  EXPECT_EQ(&DmeSnapshotRegionTable, &WipeSnapshotRegionTable) << "the DME family has the wipe family's rows";
}

TEST_F(SnapshotFamilyTables, RegionsCarryTheirBuildsMaskBits) {
  struct Case {
    const SnapshotFamily* family;
    const char* name;
    uint32_t code;
    // Key masks need 64 bits: M/E-4@Key1 is bit 4 * 8 = 32. The Sub bits differ by build: M/E-1
    // Sub is bit 24 in mask5 and bit 23 in mask4.
    uint64_t mask5, mask4;
    const char* label;
  };
  const Case cases[] = {
      {&WipeSnapshotFamily, "M/E-1", 0x101, 0x2, 0x2, "M/E-1"},
      {&WipeSnapshotFamily, "P/P", 0x100, 0x1, 0x1, "P/P"},
      {&WipeSnapshotFamily, "M/E-4", 0x108, 0x10, 0x10, "M/E-4"},
      {&WipeSnapshotFamily, "M/E-1 Sub", 0x105, 0x1000000, 0x800000, "M/E-1 Sub"},
      {&WipeSnapshotFamily, "P/P Sub", 0x104, 0x800000, 0x400000, "P/P Sub"},
      {&KeySnapshotFamily, "M/E-1@Key1", 0x11, 0x100, 0x100, "M/E1 Key1"},
      {&KeySnapshotFamily, "M/E-2@Key3", 0x23, 0x40000, 0x40000, "M/E2 Key3"},
      {&KeySnapshotFamily, "M/E-4@Key1", 0x41, 0x100000000ull, 0x100000000ull, "M/E4 Key1"},
      {&KeySnapshotFamily, "P/P@Key8", 0x08, 0x80, 0x80, "P/P Key8"},
  };
  for (const Case& c : cases) {
    const int32_t row = SnapshotFamily_FindRegion(*c.family, c.name);
    // A failed search gives -1, which would index before the table below, so the test must stop
    // here.
    ASSERT_GE(row, 0) << c.name;
    EXPECT_EQ(c.family->regions[row].code, c.code) << c.name;
    EXPECT_EQ(c.family->regions[row].mask, build::FourMe ? c.mask4 : c.mask5) << c.name;
    EXPECT_STREQ(c.family->regions[row].label, c.label);
  }
  EXPECT_EQ(SnapshotFamily_FindRegion(WipeSnapshotFamily, "M/E-5"), build::FourMe ? -1 : 4);
  // M/E-5 has rows in just one of the builds; there its first key comes after four banks of eight
  // keys, at row 32.
  EXPECT_EQ(SnapshotFamily_FindRegion(KeySnapshotFamily, "M/E-5@Key1"), build::FourMe ? -1 : 32);
  EXPECT_EQ(SnapshotFamily_FindRegion(KeySnapshotFamily, "M/E-1@Key9"), -1);
  // The wipe rows are the Snapshot table's first rows.
  for (int32_t r = 0; r < WIPE_SNAPSHOT_REGIONS; ++r) {
    EXPECT_EQ(WipeSnapshotRegionTable[r].mask, SnapshotRegionTable[r].mask);
    EXPECT_EQ(WipeSnapshotRegionTable[r].code, SnapshotRegionTable[r].code);
  }
}

TEST_F(SnapshotFamilyTables, MaskTextsOfEachFamily) {
  const SnapshotFamily& key = KeySnapshotFamily;
  // ORs the masks of the named keys and returns their text. The names must exist, because the
  // search result is used as an index unchecked.
  auto key_mask = [&](std::vector<const char*> names) {
    uint64_t mask = 0;
    for (const char* n : names) mask |= key.regions[SnapshotFamily_FindRegion(key, n)].mask;
    return std::string(SnapshotFamily_MaskText(key, mask).text);
  };
  EXPECT_EQ(key_mask({"M/E-1@Key1"}), "0000000000000100");
  EXPECT_EQ(key_mask({"P/P@Key1"}), "0000000000000001");
  EXPECT_EQ(key_mask({"M/E-4@Key1"}), "0000000100000000");
  EXPECT_EQ(SnapshotFamily_MaskText(key, 0).text, std::string("0000000000000000"));
  EXPECT_EQ(SnapshotFamily_MaskText(key, 0x40000, true).text, std::string("0000000000040000")) << "Recall too";
  uint64_t all = 0;
  for (int32_t r = 0; r < key.region_count; ++r) all |= key.regions[r].mask;
  // One bit a key: 48 keys fill twelve hex digits and the FourMe build's 40 fill ten, padded with
  // zeros to sixteen.
  EXPECT_EQ(SnapshotFamily_MaskText(key, all).text, std::string(build::FourMe ? "000000FFFFFFFFFF" : "0000FFFFFFFFFFFF"));

  // Wipe and DME masks are plain hex without padding, and here the Recall flag does change the
  // text: it turns the letters to lower case.
  EXPECT_EQ(SnapshotFamily_MaskText(WipeSnapshotFamily, 0x6).text, std::string("6"));
  EXPECT_EQ(SnapshotFamily_MaskText(WipeSnapshotFamily, 0x1000000).text, std::string("1000000"));
  EXPECT_EQ(SnapshotFamily_MaskText(DmeSnapshotFamily, 0xAB, true).text, std::string("ab")) << "Recall in lower case";
  EXPECT_EQ(SnapshotFamily_MaskText(WipeSnapshotFamily, 0).text, std::string("0"));
}

}  // namespace
