// What the Engineering Setup pages share: the side column and System tab row of their records, the
// page-lock test and the blocking wait that drains the send queue.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/side_column.h"
#include "components/tabs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/net.h"
#include "core/setup_index.h"
#include "kit/boxes.h"
#include "core/startup_commands.h"
#include "pages/setup_system/eng_setup.h"
#include "pages/setup_system/unit_assign.h"
#include "tests/pages/page_harness.h"
#include "tests/support/screen.h"

namespace {

using namespace page_test;

// Exercises what the Engineering Setup pages share, through the page harness: navigation, title
// paths, the page lock and the waits that empty the send queue. Navigation tests touch screen
// coordinates and read RequestedPageId, which holds the asked-for page until the test resets it.
// The drain tests queue lines or server values, run a drain, then compare the recorded delays and
// sent lines. Sent() and ClearDelays() are called first wherever earlier traffic or waits would
// spoil a comparison.
class EngSetup : public PageTest {};

TEST_F(EngSetup, TheSideColumnLeadsToEveryAreaAndTheTabRowToTheSystemPages) {
  ASSERT_EQ(Show(0x73110000), 0x73110000u);
  const std::vector<std::pair<std::string, uint32_t>> side = {
      {"System", 0x73110000},   {"Panel", 0x73210000},          {"Switcher", 0x73310000}, {"DME", 0x73410000},
      {"DCU", 0x73510000},      {"Router\n /Tally", 0x73610000}, {"KFX", 0x73710000}};
  // Key ids count from 1 while the records are indexed from 0, and each target is a pointer to the
  // page number.
  for (size_t i = 0; i < side.size(); ++i) {
    EXPECT_EQ(VFObjects[i].id, static_cast<int32_t>(i + 1));
    EXPECT_STREQ(VFObjects[i].label, side[i].first.c_str());
    EXPECT_EQ(*VFObjects[i].target, side[i].second);
  }
  // The record after the last key carries id -1, which ends the column.
  EXPECT_EQ(VFObjects[side.size()].id, -1);
  // The keys stand 65 pixels apart from y 73; the tabs 86 pixels apart from x 100.
  Touch(40, 73 + 65 * 3 + 20);
  EXPECT_EQ(RequestedPageId, 0x73410000u);
  RequestedPageId = 0;
  // A tab expected as 0 asks for no page: the four-bank build has no System Config page behind its
  // second tab.
  const std::vector<uint32_t> tabs = {0x73110000, build::FourMe ? 0u : 0x73120000u, 0x73130000, 0x73140000,
                                      0x73150000, 0x73160000};
  for (size_t t = 0; t < tabs.size(); ++t) {
    // The 40 pixels added to x land inside the tab: the first is touched at 140, the sixth at 570.
    Touch(100 + 86 * static_cast<int32_t>(t) + 40, 560);
    EXPECT_EQ(RequestedPageId, tabs[t]) << "tab " << t + 1;
    // Without this reset a tab that asks for nothing would still show the page of the tab before
    // it.
    RequestedPageId = 0;
  }
}

// The System pages show their title path and light their tab of the System tab row.
TEST_F(EngSetup, TheSystemPagesShowTheirTitleAndLightTheirTab) {
  struct Record {
    uint32_t id;
    const char* title;
    int32_t tab;
    bool both_builds;
  };
  const std::string s = "Engineering Setup@System@";
  const Record records[] = {
      {0x73110000, "Network Config", 1, true},
      {0x73120000, "System Config", 2, false},
      {0x73120001, "System Config@Panel Assign", 2, false},
      {0x73120002, "System Config@Switcher Assign", 2, false},
      {0x73130001, "Format@Aspect", 3, true},
      {0x73130002, "Format@Aspect@Switcher Aspect", 3, true},
      {0x73130003, "Format@Aspect@DME Aspect", 3, true},
      {0x73130004, "Format@Format Converter", 3, true},
      {0x73130005, "Format@AUX Signal Format", 3, false},
      {0x73140000, "Start Up", 4, true},
      {0x73150000, "Initialize", 5, true},
      {0x73160000, "Install/Unit Config", 6, true},
      {0x73160001, "Install/Unit Config@Detail Information", 6, true},
  };
  BoardFc[0] = 1;  // the Format Converter page is offered with an FC board only
  for (const Record& r : records) {
    // The System Config and AUX Signal Format records are left out in the four-bank build.
    if (build::FourMe && !r.both_builds) continue;
    SCOPED_TRACE(::testing::Message() << std::hex << r.id);
    ASSERT_EQ(Show(r.id), r.id);
    EXPECT_EQ(TitlePath(), s + r.title);
    EXPECT_EQ(HF_SelectedTab, r.tab);
  }
  BoardFc[0] = 0;
}

TEST_F(EngSetup, APageIsLockedWhileTheLockIsOnAndItsItemMarked) {
  ASSERT_EQ(BuildEngineeringPageIndex(), 0);  // no file: the lock is on, nothing marked
  ASSERT_EQ(Show(0x73110000), 0x73110000u);
  EXPECT_EQ(EngSetup_PageLocked(), 0);
  // LockItem_Find gives an index into LockItems, so the page index has to be built first.
  LockItems[LockItem_Find(0x73110000)].locked = 1;
  EXPECT_EQ(EngSetup_PageLocked(), 1);
  // The item stays marked here, so the 0 that follows shows that a page counts as locked only with
  // both the lock on and its item marked.
  SetupLockData.lock_on = 0;
  EXPECT_EQ(EngSetup_PageLocked(), 0);
}

// Log shared by both hooks. They capture nothing and reach it through the wait's context pointer,
// so it must outlive the drain.
struct Calls {
  std::vector<std::string> seen;
};

TEST_F(EngSetup, ADrainSendsTheQueueAndWaitsEachPassWithItsHooksInOrder) {
  // Empties the queue first, so that the 40 lines below are the whole count the hooks see.
  Sent();
  for (int i = 1; i <= 40; ++i) Net_SendCommandF("put Test@Drain#%d", i);
  Calls calls;
  EngSetupWait wait = {};
  wait.passes = 3;
  wait.delay_ms = 98;
  wait.before = [](int32_t pass, void* c) {
    static_cast<Calls*>(c)->seen.push_back("before " + std::to_string(pass) + " queued " +
                                           std::to_string(Net_TextQueueCount()));
  };
  wait.step = [](int32_t pass, void* c) {
    static_cast<Calls*>(c)->seen.push_back("step " + std::to_string(pass) + " queued " +
                                           std::to_string(Net_TextQueueCount()));
  };
  wait.context = &calls;
  clock_.ClearDelays();
  // Each pass calls before, sends, then calls step: 40 lines become 7, then 0. The third pass
  // still runs both hooks and waits, because an empty queue does not end the drain early.
  EngSetup_DrainWith(wait);
  // 33 lines a send: the queue is empty after the second pass.
  EXPECT_EQ(calls.seen, (std::vector<std::string>{"before 1 queued 40", "step 1 queued 7", "before 2 queued 7",
                                                  "step 2 queued 0", "before 3 queued 0", "step 3 queued 0"}));
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{98, 98, 98}));
  const std::vector<std::string> sent = Sent();
  ASSERT_EQ(sent.size(), 40u);
  EXPECT_EQ(sent.back(), "put Test@Drain#40");

  clock_.ClearDelays();
  // The short form takes the passes and the delay: 300 waits of 9 ms, 2.7 seconds in all.
  EngSetup_Drain(300, 9);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
}

TEST_F(EngSetup, APolledDrainTakesTheServersValuesBetweenItsSends) {
  ASSERT_EQ(Show(0x73110000), 0x73110000u);
  // The value is sent before the drain starts, and with poll set the drain itself has to take it
  // in.
  ASSERT_TRUE(SendToProgram(server_, "Test@Drain@Polled#1\n"));
  EngSetupWait wait = {};
  wait.passes = 200;
  wait.delay_ms = 9;
  wait.poll = true;
  EngSetup_DrainWith(wait);
  EXPECT_TRUE(Has(Handled(), "Test@Drain@Polled#1"));
}

TEST_F(EngSetup, AProgressDrainDrawsTheBarOfItsBox) {
  ASSERT_EQ(Show(0x73110000), 0x73110000u);
  Box_Open(BOX_PROGRESS, "Define", BoxArg("Wait a moment, please."), 0, 0, 0);
  clock_.ClearDelays();
  // The box must already be open, as the drain draws into it and leaves it open. At 100 percent
  // the bar covers 300 pixels from x 50, so x 349 is its last column.
  EXPECT_EQ(EngSetup_DrainWithProgress(50, 98, "Wait a moment, please."), 0);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(50, 98));
  EXPECT_EQ(Box_GetOpenKind(), BOX_PROGRESS);
  // The last pass draws the bar full: 3 pixels a percent from x 50 of the box.
  EXPECT_EQ(Probe(BoxCurrent.x + 349, BoxCurrent.y + 78), 0xB4FFDCu);
  // With no passes the result is 0 as well.
  EXPECT_EQ(EngSetup_DrainWithProgress(0, 98, "none"), 0);
}

TEST_F(EngSetup, TheSecondStartUpBlockMakesTheAssignmentModelForgetItsPagesWereEntered) {
  // Set to 1 beforehand, so that the 0 afterwards can only come from InitialCommand1.
  UnitAssign.pages_entered = 1;
  InitialCommand1();
  EXPECT_EQ(UnitAssign.pages_entered, 0);
}

}  // namespace
