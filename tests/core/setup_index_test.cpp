// The Engineering Setup page index: its entries from the page table, the areas, the available
// flags, and the stored setup-lock record read from the temporary root, however short or wrong.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstring>
#include <string>

#include "core/build_config.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/setup_index.h"
#include "tests/core/page_support.h"
#include "tests/support/fixtures.h"

namespace {

// A setup-lock record as the file holds it: password, lock-on word, count, ids.
std::string LockFile(uint32_t lock_on, uint32_t count, const std::vector<uint32_t>& ids, size_t size = 796) {
  SetupLockRecord r = {};
  std::strcpy(r.password, "secret");
  r.lock_on = lock_on;
  r.count = count;
  for (size_t i = 0; i < ids.size() && i < SETUP_LOCK_IDS; ++i) r.ids[i] = ids[i];
  return std::string(reinterpret_cast<const char*>(&r), sizeof r).substr(0, size);
}

class SetupIndex : public testing::Test {
 protected:
  void SetUp() override {
    table_.Add(0x73100000, {"Engineering Setup", "System"})
        .Add(0x73110000, {"Engineering Setup", "System", "Network Config"})
        .Add(0x73160108, {"Engineering Setup", "System", "Install", "Unit Config"})
        .Add(0x73160208, {"Engineering Setup", "System", "Install", "Unit Config"})
        .Add(0x73160308, {"Engineering Setup", "System", "Install", "Unit Config"})
        .Add(0x73160908, {"Engineering Setup", "System", "Install", "Unit Config"})
        .Add(0x73160010, {"Engineering Setup", "System", "Install", "Software Install"})
        .Add(0x73170001, {"Engineering Setup", "System", "Initialize", "Maintenance Mode"})
        .Add(0x73270001, {"Engineering Setup", "Panel", "Key Assign", "Fader Link"})
        .Add(0x73430001, {"Engineering Setup", "DME", "Config", "DME3/DME4 Assign"})
        .Add(0x74110000, {"Diag", "Error", "Error Now"})
        .Install();
  }
  void TearDown() override { Page_InstallTable(nullptr); }
  LockItem& Item(uint32_t id) { return LockItems[LockItem_Find(id)]; }

  TempRoot root_;
  FixtureTable table_;
};

TEST_F(SetupIndex, OneEntryPerSetupPageAndOneForAllLayoutsOfAPage) {
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  ASSERT_EQ(SYS_LockItemCount, 6);
  EXPECT_EQ(LockItem_Find(0x73100000), -1);
  EXPECT_EQ(LockItem_Find(0x74110000), -1);
  EXPECT_STREQ(Item(0x73110000).number, "7311");
  EXPECT_STREQ(Item(0x73110000).title, "Network Config");
  EXPECT_EQ(LockItem_Find(0x73160008), 1);
  EXPECT_STREQ(LockItems[1].number, "7316.8");
  EXPECT_STREQ(LockItems[1].title, "Unit Config");
  EXPECT_STREQ(LockItems[2].number, "7316.10");
  EXPECT_EQ(LockItems[2].id, 0x73160010u);
  // System has four entries, Panel one, DME one; the others none, each starting where the last ends.
  EXPECT_EQ(SYS_LockItemGroups[0].first, 0);
  EXPECT_EQ(SYS_LockItemGroups[0].count, 4);
  EXPECT_EQ(SYS_LockItemGroups[1].first, 4);
  EXPECT_EQ(SYS_LockItemGroups[1].count, 1);
  EXPECT_EQ(SYS_LockItemGroups[2].first, 5);
  EXPECT_EQ(SYS_LockItemGroups[3].first, 5);
  EXPECT_EQ(SYS_LockItemGroups[3].count, 1);
  EXPECT_EQ(SYS_LockItemGroups[6].first, 6);
}

TEST_F(SetupIndex, PagesTheConfigurationMayLackAreNotOffered) {
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  EXPECT_EQ(Item(0x73110000).available, 1u);
  EXPECT_EQ(Item(0x73170001).available, 0u);
  EXPECT_EQ(Item(0x73430001).available, 0u);
  EXPECT_EQ(Item(0x73270001).available, build::FourMe ? 0u : 1u);
  EXPECT_EQ(LockItem_SetAvailable(0x73430001, 1), 0);
  EXPECT_EQ(Item(0x73430001).available, 1u);
  // A special page that the table lacks changes no other entry.
  EXPECT_EQ(LockItem_SetAvailable(0x73370008, 1), -1);
  EXPECT_EQ(Item(0x73110000).available, 1u);
}

// Every page the configuration may lack starts not offered, in each program its own list; the pages
// beside them, and the other program's, start offered.
TEST_F(SetupIndex, EachPageTheConfigurationMayLackStartsNotOffered) {
  const std::vector<uint32_t> kLacking5 = {
      0x73110099, 0x73170001, 0x73160005, 0x73160000, 0x73160001, 0x73210008, 0x73210011, 0x73210012,
      0x73210028, 0x73220010, 0x73310007, 0x73330008, 0x73360000, 0x73360004, 0x73370000, 0x73370006,
      0x73370008, 0x73430001, 0x73440007, 0x73440008, 0x73440009, 0x73440010, 0x73440011, 0x73440012};
  const std::vector<uint32_t> kLacking4 = {0x73110099, 0x73170001, 0x73160005, 0x73160000,
                                           0x73160001, 0x73210011, 0x73210012, 0x73220010,
                                           0x73270001, 0x73310007, 0x73330008, 0x73370006,
                                           0x73370008, 0x73430001};
  const std::vector<uint32_t> kBeside = {
      0x73110098, 0x73170002, 0x73160006, 0x73160002, 0x73210009, 0x73210013, 0x73210029, 0x73220011,
      0x73270002, 0x73310008, 0x73330009, 0x73360001, 0x73360005, 0x73370001, 0x73370007, 0x73370009,
      0x73430002, 0x73440006, 0x73440013};
  const std::vector<uint32_t>& lacking = build::FourMe ? kLacking4 : kLacking5;
  std::vector<uint32_t> ids = kLacking5;
  ids.insert(ids.end(), kLacking4.begin(), kLacking4.end());
  ids.insert(ids.end(), kBeside.begin(), kBeside.end());
  std::sort(ids.begin(), ids.end());
  ids.erase(std::unique(ids.begin(), ids.end()), ids.end());
  FixtureTable table;
  for (uint32_t id : ids) table.Add(id, {"Engineering Setup", "Area", "Page"});
  table.Install();
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  for (uint32_t id : ids) {
    ASSERT_GE(LockItem_Find(id), 0) << std::hex << id;
    const bool lacks = std::find(lacking.begin(), lacking.end(), id) != lacking.end();
    EXPECT_EQ(Item(id).available, lacks ? 0u : 1u) << std::hex << id;
  }
}

TEST_F(SetupIndex, WithoutTheFileNothingIsLockedAndTheLockIsOn) {
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  EXPECT_EQ(SetupLock_IsOn(), 1);
  EXPECT_STREQ(SetupLockData.password, "");
  EXPECT_EQ(LockItem_CountLocked(), 0);
}

TEST_F(SetupIndex, TheStoredRecordMarksItsPages) {
  WriteFile(root_.At(SETUP_LOCK_FILE), LockFile(0, 2, {0x73110000, 0x73160008}));
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  EXPECT_EQ(SetupLock_IsOn(), 0);
  EXPECT_STREQ(SetupLockData.password, "secret");
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73110000)), 1);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73160008)), 1);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73160010)), 0);
  EXPECT_EQ(LockItem_IsLocked(-1), 0);
  EXPECT_EQ(LockItem_IsLocked(SYS_LockItemCount), 0);
}

TEST_F(SetupIndex, ACountBeyondTheIdsMarksOnlyTheIdsPresent) {
  std::vector<uint32_t> ids(SETUP_LOCK_IDS, 0x73990000);
  ids[0] = 0x73110000;
  ids[SETUP_LOCK_IDS - 1] = 0x73160010;
  WriteFile(root_.At(SETUP_LOCK_FILE), LockFile(1, 500, ids));
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  EXPECT_EQ(LockItem_CountLocked(), 2);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73160010)), 1);
}

TEST_F(SetupIndex, AShortFileIsTakenAsRead) {
  // 100 bytes hold 18 ids; the count claims 40 and the twentieth would name 7316.10.
  std::vector<uint32_t> ids(40, 0);
  ids[0] = 0x73110000;
  ids[19] = 0x73160010;
  WriteFile(root_.At(SETUP_LOCK_FILE), LockFile(1, 40, ids, 100));
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73110000)), 1);
  EXPECT_EQ(LockItem_IsLocked(LockItem_Find(0x73160010)), 0);
  EXPECT_EQ(LockItem_CountLocked(), 1);
}

TEST_F(SetupIndex, APageIsLockedOnlyWhileTheLockIsOn) {
  WriteFile(root_.At(SETUP_LOCK_FILE), LockFile(0, 1, {0x73110000}));
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);
  CurrentLockItemIndex = 4;
  EXPECT_EQ(SetupLock_IsItemLocked(0x73110000), 0);
  EXPECT_EQ(CurrentLockItemIndex, 4);
  SetupLockData.lock_on = 1;
  EXPECT_EQ(SetupLock_IsItemLocked(0x73160008), 0);
  EXPECT_EQ(SetupLock_IsItemLocked(0x73110000), 1);
  EXPECT_EQ(CurrentLockItemIndex, LockItem_Find(0x73110000));
}

}  // namespace
