// Page-id queries: bank side and key tabs, the MP2 switch of the title bar, the side the panel
// operates for a bank, and the setup-operation lock of a page.
#include "core/page_ids.h"

#include <gtest/gtest.h>

#include <string>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/model_items.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "core/setup_index.h"
#include "tests/core/model_link.h"

namespace {

// MP2 available (SWR1 of model 512) and running on M/E-2, whose two panel rows are Main and Sub.
void Mp2OnMe2(ModelLink& link) {
  // Only swmenu5 is given these panel and switcher assignments; swmenu4 reaches the same state
  // from the items below alone.
  if (!build::FourMe) {
    link.Feed({"Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
               "Engineering Setup@System@System Config@Switcher Assign#1,1,2"});
  }
  const std::string rows = "Engineering Setup@Panel@Config@M/E Assign@";
  const std::string sides = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
  // Both rows are assigned to M/E-2, one to each side, which is why the panel then operates both
  // sides of that bank at once.
  link.Feed({std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR1000X",
             "Engineering Setup@Switcher@Config@M/E Config@M/E-2#Multi Program 2",
             rows + "1st Row#M/E-2", rows + "2nd Row#M/E-2", sides + "1st Row#Main", sides + "2nd Row#Sub"});
  // ASSERT returns from the function it stands in, so a failure here ends this helper and the
  // calling test goes on.
  ASSERT_EQ(IsMp2Available(), 1);
}

}  // namespace

TEST(PageIds, CategoriesOfBankAndKeyPages) {
  struct Case {
    uint32_t id;
    int32_t category;
    int32_t key;
  };
  // The top byte gives bank and side, the next digit tells a key page from a bank page. 0x11510000
  // is a bank page of the main side (1, 0) and 0x15510000 one of the sub side (2, 0), while
  // 0x14100000 and 0x15100000 are key pages (0, 1) and (0, 2). No id here has both values set. For
  // M/E-5 in swmenu4 the bank pages give 0, but the key page 0x86110000 still gives 2.
  const Case cases[] = {
      {0x15100000, 0, 2}, {0x15510000, 2, 0}, {0x14100000, 0, 1}, {0x11510000, 1, 0},
      {0x81110000, 0, 1}, {0x84100000, 0, 1}, {0x88400000, 0, 2}, {0x85510000, 2, 0},
      {0x73110000, 0, 0}, {0x19100000, 0, 0}, {0x11000000, 1, 0},
      {0x82510000, build::FourMe ? 0 : 1, 0}, {0x86110000, 0, 2}, {0x86510000, build::FourMe ? 0 : 2, 0},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(PageId_Category(c.id), c.category) << std::hex << c.id;
    EXPECT_EQ(PageId_KeyCategory(c.id), c.key) << std::hex << c.id;
  }
  // An id of 0 stands for the current page, here a bank page of the sub side.
  CurrentPageId = 0x15510000;
  EXPECT_EQ(PageId_Category(0), 2);
  EXPECT_EQ(PageId_InRange2x(0x25110000), 1);
  EXPECT_EQ(PageId_InRange2x(0x31110000), 0);
}

TEST(PageIds, PatternSelectPagesNeedNotMatchTheMp2Side) {
  struct Case {
    uint32_t id;
    int32_t checks;
  };
  // Bank, key digit and sub-page decide together. 0x11160002 is exempt and its neighbour
  // 0x11160003 is not; 0x21160004 has the same lower digits as the exempt 0x81160004 but no M/E
  // bank above them.
  const Case cases[] = {
      {0x81160004, 0}, {0x11160002, 0}, {0x12460006, 0}, {0x11120002, 0}, {0x14130001, 0},
      {0x11510000, 1}, {0x11160003, 1}, {0x21160004, 1}, {0x11560004, 1}, {0x11130002, 1},
  };
  for (const Case& c : cases) EXPECT_EQ(PageId_ChecksMp2Side(c.id), c.checks) << std::hex << c.id;
  CurrentPageId = 0x81160004;
  EXPECT_EQ(PageId_ChecksMp2Side(0), 0);
}

TEST(PageIds, Mp2SwitchOnlyOnItsPagesWhileMp2IsAvailable) {
  ModelLink link;
  CurrentPageId = 0x11510000;
  // The page is one that has the switch, so the 0 comes from MP2 not being available yet; the same
  // page gives 1 after the feed.
  EXPECT_EQ(Page_HasMp2Switch(), 0);
  Mp2OnMe2(link);
  EXPECT_EQ(Page_HasMp2Switch(), 1);
  // A bank's top page, a key page, and two ids with a fitting sub-page whose top byte is no bank.
  const uint32_t without[] = {0x11000000, 0x11110000, 0x73510000, 0x19510000};
  for (uint32_t id : without) {
    CurrentPageId = id;
    EXPECT_EQ(Page_HasMp2Switch(), 0) << std::hex << id;
  }
  const uint32_t with[] = {0x16650001, 0x14770000, 0x81760001};
  for (uint32_t id : with) {
    CurrentPageId = id;
    EXPECT_EQ(Page_HasMp2Switch(), 1) << std::hex << id;
  }
  CurrentPageId = 0x86510000;
  EXPECT_EQ(Page_HasMp2Switch(), build::FourMe ? 0 : 1);

  // The fifteen sub-pages with the switch, and their neighbours without it.
  const uint32_t switch_pages[] = {0x510000, 0x540000, 0x550000, 0x570000, 0x610000, 0x620000, 0x630000, 0x640000,
                                   0x650000, 0x650001, 0x670000, 0x710000, 0x760000, 0x760001, 0x770000};
  const uint32_t neighbours[] = {0x500000, 0x520000, 0x530000, 0x560000, 0x580000, 0x600000, 0x610001, 0x620001,
                                 0x650002, 0x660000, 0x680000, 0x700000, 0x720000, 0x750000, 0x760002, 0x780000};
  // Sub-pages are matched exactly, not by range: 0x650001 has the switch and 0x650002 has not. The
  // bank is M/E-3 although only M/E-2 runs MP2, so the switch depends on MP2 being available and
  // not on the page's bank running it.
  for (uint32_t low : switch_pages) {
    CurrentPageId = 0x13000000 | low;
    EXPECT_EQ(Page_HasMp2Switch(), 1) << std::hex << low;
  }
  for (uint32_t low : neighbours) {
    CurrentPageId = 0x13000000 | low;
    EXPECT_EQ(Page_HasMp2Switch(), 0) << std::hex << low;
  }
}

TEST(PageIds, SideThePanelOperatesForABank) {
  ModelLink link;
  // Without MP2 the panel operates the main side.
  EXPECT_EQ(PageId_Mp2Mode(0x12110000), 0);
  EXPECT_EQ(Me_CurrentMp2Mode(), 0);
  Mp2OnMe2(link);
  // The answers are 0 for main, 1 for sub, 2 for both and -1 for none. One row on Main and one on
  // Sub add up to 2.
  EXPECT_EQ(PageId_Mp2Mode(0x12110000), 2);
  EXPECT_EQ(PageId_Mp2Mode(0x16110000), 2);
  EXPECT_EQ(PageId_Mp2Mode(0x11110000), -1);  // M/E-1 does not run MP2
  EXPECT_EQ(PageId_Mp2Mode(0x73110000), -1);
  EXPECT_EQ(PageId_Mp2Mode(0x82110000), -1);

  const std::string sides = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
  // Both rows are on Sub now, so the bank's side is 1.
  link.Feed(sides + "1st Row#Sub");
  EXPECT_EQ(PageId_Mp2Mode(0x12110000), 1);
  // A bank that runs MP2 but has no row assigned to a side gives -1, not the main side.
  link.Feed({sides + "1st Row#No Assign", sides + "2nd Row#No Assign"});
  EXPECT_EQ(PageId_Mp2Mode(0x12110000), -1);
  // One row assigned to Main&Sub is enough for 2, even with the other row unassigned.
  link.Feed(sides + "2nd Row#Main&Sub");
  EXPECT_EQ(PageId_Mp2Mode(0x12110000), 2);
  link.Feed(sides + "2nd Row#Main");
  EXPECT_EQ(PageId_Mp2Mode(0x12110000), 0);

  // The first entry of the title names the bank. The arrays are static because CurrentTitle keeps
  // a pointer to them.
  static const char* const title[8] = {"M/E-2", "Wipe", nullptr};
  static const char* const other[8] = {"Misc", nullptr};
  CurrentTitle = title;
  EXPECT_EQ(Me_CurrentMp2Mode(), 0);
  CurrentTitle = other;
  EXPECT_EQ(Me_CurrentMp2Mode(), -1);
  CurrentTitle = nullptr;
  EXPECT_EQ(Me_CurrentMp2Mode(), -1);
}

TEST(PageIds, EachBanksPagesTakeTheirOwnBanksSide) {
  ModelLink link;
  Mp2OnMe2(link);
  const std::string config = "Engineering Setup@Switcher@Config@M/E Config@";
  const std::string rows = "Engineering Setup@Panel@Config@M/E Assign@";
  const std::string sides = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
  // MP2 runs on the remaining banks too, so the differences below come from the rows' sides alone.
  for (const char* bank : {"M/E-1", "M/E-3", "M/E-4", "M/E-5", "P/P"})
    link.Feed(config + bank + "#Multi Program 2");
  link.Feed({rows + "1st Row#M/E-1", sides + "1st Row#Main", rows + "2nd Row#M/E-2", sides + "2nd Row#Sub",
             rows + "3rd Row#M/E-3", sides + "3rd Row#Main&Sub", rows + "4th Row#P/P", sides + "4th Row#Sub",
             rows + "Ext1#M/E-4", sides + "Ext1#Main", rows + "Ext2#M/E-5", sides + "Ext2#Sub",
             rows + "Ext3#No Assign"});
  struct Case {
    uint32_t top;
    int32_t mode;
  } cases[] = {{0x11, 0}, {0x15, 0}, {0x12, 1}, {0x16, 1}, {0x13, 2}, {0x17, 2}, {0x14, 1}, {0x18, 1},
               {0x81, 0}, {0x85, 0}, {0x82, build::FourMe ? -1 : 1}, {0x86, build::FourMe ? -1 : 1},
               {0x19, -1}, {0x83, -1}};
  // A top byte of 0x11 becomes the id 0x11110000. Main-side and sub-side ids of a bank, such as
  // 0x12 and 0x16, give the same answer, because the rows belong to the bank; 0x19 and 0x83 name
  // no bank.
  for (const Case& c : cases) EXPECT_EQ(PageId_Mp2Mode(c.top << 24 | 0x110000), c.mode) << std::hex << c.top;

  // The current page's bank by its title: the same sides; swmenu4 has no M/E-5.
  struct Title {
    const char* bank;
    int32_t mode;
  } titles[] = {{"M/E-1", 0}, {"M/E-2", 1}, {"M/E-3", 2}, {"PGM/PST", 1},
                {"M/E-4", 0}, {"M/E-5", build::FourMe ? -1 : 1}, {"M/E-6", -1}, {"P/P", -1}};
  // The titles below live for one turn of the loop, so the old pointer must be back in place
  // before the test ends.
  const char* const* kept_title = CurrentTitle;
  for (const Title& t : titles) {
    // The title of the PGM bank reads PGM/PST; P/P, its name in the setup items, is not recognised
    // here.
    const char* title[8] = {t.bank, "Wipe", nullptr};
    CurrentTitle = title;
    EXPECT_EQ(Me_CurrentMp2Mode(), t.mode) << t.bank;
  }
  CurrentTitle = kept_title;
}

TEST(PageIds, SetupLockOfAPage) {
  // An index of three pages; the second is locked, and a later entry with its id is not looked at.
  SYS_LockItemCount = 3;
  LockItems[0] = {0x73110000, "7311", "Network Config", 0, 1};
  LockItems[1] = {0x73120000, "7312", "System Config", 1, 1};
  LockItems[2] = {0x73110000, "7311", "Network Config", 1, 1};
  SetupLockData.lock_on = 0;
  // A value the calls below would have to change to be noticed: only the locked hit at the end
  // moves it, to 1.
  CurrentLockItemIndex = 2;
  // Lock off: not locked, the remembered item stays.
  EXPECT_EQ(SetupLock_IsItemLocked(0x73120000), 0);
  EXPECT_EQ(CurrentLockItemIndex, 2);
  SetupLockData.lock_on = 1;
  EXPECT_EQ(SetupLock_IsItemLocked(0x73110000), 0);
  // This id is not in the index at all, which counts as not locked.
  EXPECT_EQ(SetupLock_IsItemLocked(0x73130000), 0);
  EXPECT_EQ(CurrentLockItemIndex, 2);
  EXPECT_EQ(SetupLock_IsItemLocked(0x73120000), 1);
  EXPECT_EQ(CurrentLockItemIndex, 1);
}
