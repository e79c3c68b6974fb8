// Harness of the Wipe, DME and Key Snapshot page tests: the register pages' fixture
// (tests/pages/register_harness.h) with the families' region panes back to their first states,
// their page ids, and their list values as the server pushes them (filed by the real store).
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/registers/snapshot_family.h"
#include "pages/registers/snapshot_family_pages.h"
#include "tests/pages/register_harness.h"
#include "tests/support/pixel_probes.h"

namespace snapshot_family_test {

using namespace page_test;

constexpr uint32_t kWipeLock = 0x63320000, kWipeCopy = 0x63330000, kWipeMove = 0x63340000, kWipeSwap = 0x63350000,
                   kWipeDelete = 0x63360000, kWipeRename = 0x63370000;
constexpr uint32_t kDmeLock = 0x63420000, kDmeCopy = 0x63430000, kDmeDelete = 0x63460000;
constexpr uint32_t kKeyAttribute = 0x63510000, kKeyLock = 0x63520000, kKeyCopy = 0x63530000, kKeyDelete = 0x63560000,
                   kKeyRename = 0x63570000;
constexpr RgbColor kStripGround = 0x081928;

// "<prefix><region>@List#<n>,<name>,<flag>".
inline std::string ListValue(const SnapshotFamily& f, const std::string& region, int32_t n, const std::string& name,
                             const std::string& flag = "X") {
  return f.list_prefix + region + "@List#" + std::to_string(n) + "," + name + "," + flag;
}
inline std::string Wipe(const std::string& region, int32_t n, const std::string& name, const std::string& flag = "X") {
  return ListValue(WipeSnapshotFamily, region, n, name, flag);
}
inline std::string Key(const std::string& key, int32_t n, const std::string& name, const std::string& flag = "X") {
  return ListValue(KeySnapshotFamily, key, n, name, flag);
}
// Every register of a region stored, so that a page finds no entry missing.
inline std::vector<std::string> AllStored(const SnapshotFamily& f, const std::string& region) {
  std::vector<std::string> lines;
  for (int32_t n = 1; n <= f.registers; ++n) lines.push_back(ListValue(f, region, n, region + std::to_string(n)));
  return lines;
}

// The region code of a family's region name.
inline uint32_t CodeOf(const SnapshotFamily& f, const char* name) {
  const int32_t row = SnapshotFamily_FindRegion(f, name);
  EXPECT_GE(row, 0) << name;
  return row >= 0 ? f.regions[row].code : 0;
}

class SnapshotFamilyTest : public RegisterPageTest {
 protected:
  void SetUp() override {
    RegisterPageTest::SetUp();
    ResetRegionKinds({17, 18, 19, 30, 31});
  }
};

}  // namespace snapshot_family_test
