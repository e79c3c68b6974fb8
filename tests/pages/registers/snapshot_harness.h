// Harness of the Snapshot register page tests: the register pages' fixture
// (tests/pages/register_harness.h) with the Snapshot region panes back to their first states and
// snapshot list values pushed by the server and filed by the real store.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "pages/registers/snapshot_pages.h"
#include "pages/registers/snapshot_regs.h"
#include "tests/pages/register_harness.h"
#include "tests/support/pixel_probes.h"

namespace snapshot_test {

using namespace page_test;

constexpr uint32_t kStatus = 0x63000000, kAttribute = 0x63210000, kLock = 0x63220000, kCopy = 0x63230000,
                   kMove = 0x63240000, kSwap = 0x63250000, kDelete = 0x63260000, kRename = 0x63270000;

// A register list value: "Snapshot@Snapshot@Attribute@<region>@List#<value>".
inline std::string Entry(const std::string& region, const std::string& value) {
  return "Snapshot@Snapshot@Attribute@" + region + "@List#" + value;
}
// "<n>,<name>,<state>,<hold>,<dissolve>,<auto transition>,<gpi>".
inline std::string Stored(const std::string& region, int32_t n, const std::string& name, const std::string& state = "",
                          const std::string& hold = "", const std::string& dissolve = "",
                          const std::string& auto_trans = "", const std::string& gpi = "") {
  return Entry(region, std::to_string(n) + "," + name + "," + state + "," + hold + "," + dissolve + "," + auto_trans +
                           "," + gpi);
}
inline std::string Empty(const std::string& region, int32_t n) {
  return Entry(region, std::to_string(n) + "," + std::to_string(n) + ",E,,,,");
}
// All 99 registers of a region empty.
inline std::vector<std::string> AllEmpty(const std::string& region) {
  std::vector<std::string> lines;
  for (int32_t n = 1; n <= SNAPSHOT_REGISTERS; ++n) lines.push_back(Empty(region, n));
  return lines;
}

// The region code of a region name.
inline uint32_t Code(const char* name) {
  const int32_t row = Snapshot_FindRegion(name);
  EXPECT_LT(row, SNAPSHOT_REGIONS) << name;
  return row < SNAPSHOT_REGIONS ? SnapshotRegionTable[row].code : 0;
}

// The Snapshot region kinds back to their first states: the first key current, every other chosen.
inline void ResetSnapshotRegionKinds() { ResetRegionKinds({14, 15, 27}); }

class SnapshotPageTest : public RegisterPageTest {
 protected:
  void SetUp() override {
    RegisterPageTest::SetUp();
    ResetSnapshotRegionKinds();
  }
  // The regions chosen on the Attribute page. The region pane offers the switcher's regions only
  // while a switcher is active, so they are chosen with one and the model set up before (no
  // switcher: no function 31, no 720p halving) comes back afterwards.
  void ChooseOnAttributePage(const std::vector<uint32_t>& codes) {
    const int32_t switchers = ActiveSwrCount;
    ActiveSwrCount = 1;
    Open(kAttribute);
    ChooseRegions(codes);
    ActiveSwrCount = switchers;
  }
};

}  // namespace snapshot_test
