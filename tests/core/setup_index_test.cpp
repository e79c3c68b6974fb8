// The Engineering Setup page index: its entries from the page table, the areas, the available
// flags, and the stored setup-lock record read from the temporary root, however short or wrong.
#include <gtest/gtest.h>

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
