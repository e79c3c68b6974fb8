// Work marked during a pass and run when the pass's tick is dispatched: once however often it was
// marked, in the order it was first marked, sooner where its owner flushes it, never when it was
// cancelled, and at once when the table of marked work is full.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/deferred.h"
#include "core/dispatch.h"
#include "tests/support/log_echo.h"

namespace {

std::vector<std::string>& Runs() {
  static std::vector<std::string> runs;
  return runs;
}

DeferredWork g_a = {[] { Runs().push_back("a"); }, 0, 0};
DeferredWork g_b = {[] { Runs().push_back("b"); }, 0, 0};
// Marks itself and b again while it runs.
DeferredWork g_again = {[] {
                          Runs().push_back("again");
                          Deferred_Mark(&g_again);
                          Deferred_Mark(&g_b);
                        },
                        0, 0};
// Dispatches a tick of its own, as a page that draws a pressed key before its work does.
DeferredWork g_ticks = {[] {
                          Runs().push_back("ticks");
                          DispatchMessage(MSG_TICK, 0, 0, 0, 0);
                        },
                        0, 0};

class Deferred : public testing::Test {
 protected:
  void SetUp() override {
    Dispatch_InstallReceivers(&receivers_);
    Tick();  // nothing left over from elsewhere
    Runs().clear();
  }
  void TearDown() override {
    for (DeferredWork* w : {&g_a, &g_b, &g_again, &g_ticks}) Deferred_Cancel(w);
    Tick();
    Dispatch_InstallReceivers(nullptr);
  }
  static void Tick() { DispatchMessage(MSG_TICK, 10, 0, 0, 0); }
  static std::vector<std::string> Ran() {
    std::vector<std::string> out = Runs();
    Runs().clear();
    return out;
  }
  DispatchReceivers receivers_{};  // nobody else sees the ticks
};

TEST_F(Deferred, MarkedWorkRunsOnceAtTheTickInTheOrderFirstMarked) {
  Deferred_Mark(&g_b);
  Deferred_Mark(&g_a);
  Deferred_Mark(&g_b);
  EXPECT_TRUE(Ran().empty());
  Tick();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"b", "a"}));
  Tick();
  EXPECT_TRUE(Ran().empty());
}

TEST_F(Deferred, AFlushRunsMarkedWorkNowAndACancelledOneNotAtAll) {
  EXPECT_EQ(Deferred_Flush(&g_a), 0);
  Deferred_Mark(&g_a);
  EXPECT_EQ(Deferred_Flush(&g_a), 1);
  EXPECT_EQ(Ran(), std::vector<std::string>{"a"});
  Tick();
  EXPECT_TRUE(Ran().empty()) << "the flushed work does not run again at the tick";

  Deferred_Mark(&g_a);
  Deferred_Mark(&g_b);
  Deferred_Cancel(&g_a);
  Tick();
  EXPECT_EQ(Ran(), std::vector<std::string>{"b"});
  // Marked again after a cancel, it runs.
  Deferred_Mark(&g_a);
  Deferred_Cancel(&g_a);
  Deferred_Mark(&g_a);
  Tick();
  EXPECT_EQ(Ran(), std::vector<std::string>{"a"});
}

TEST_F(Deferred, AHandlerMarksOnAChangeAndFlushesForOtherMessagesButValuesAndNotices) {
  EXPECT_TRUE(Deferred_Take(&g_a, LMSG_FMCTRLCHANGE, true));
  for (uint32_t passes : {static_cast<uint32_t>(MSG_ITEM), static_cast<uint32_t>(LMSG_FMCTRLCHANGE),
                          static_cast<uint32_t>(LMSG_FMFOLDERCHANGE), static_cast<uint32_t>(LMSG_REGISTER),
                          static_cast<uint32_t>(LMSG_DIAGCHANGE)})
    EXPECT_FALSE(Deferred_Take(&g_a, passes, false)) << passes;
  EXPECT_TRUE(Ran().empty());
  EXPECT_FALSE(Deferred_Take(&g_a, MSG_PRESS, false));
  EXPECT_EQ(Ran(), std::vector<std::string>{"a"});
  EXPECT_FALSE(Deferred_Take(&g_a, LMSG_BTNSEL, false));
  EXPECT_TRUE(Ran().empty());
}

TEST_F(Deferred, WorkMarkedWhileTheTableRunsWaitsForTheNextTick) {
  Deferred_Mark(&g_again);
  Tick();
  EXPECT_EQ(Ran(), std::vector<std::string>{"again"});
  Deferred_Cancel(&g_again);
  Tick();
  EXPECT_EQ(Ran(), std::vector<std::string>{"b"});
}

TEST_F(Deferred, ATickDispatchedByMarkedWorkDoesNotRunTheTableAgain) {
  Deferred_Mark(&g_ticks);
  Deferred_Mark(&g_a);
  Tick();
  EXPECT_EQ(Ran(), (std::vector<std::string>{"ticks", "a"}));
}

TEST_F(Deferred, AFullTableRunsOneMoreAtOnceAndSaysSoOnce) {
  static int32_t runs = 0;
  runs = 0;
  static DeferredWork many[DEFERRED_WORK_MAX + 2];
  for (DeferredWork& w : many) w = {[] { ++runs; }, 0, 0};
  const std::string log = LogEcho([&] {
    for (DeferredWork& w : many) Deferred_Mark(&w);
  });
  EXPECT_EQ(runs, 2);
  EXPECT_EQ(Occurrences(log, "more than 32 pieces marked"), 1);
  Tick();
  EXPECT_EQ(runs, DEFERRED_WORK_MAX + 2);
}

}  // namespace
