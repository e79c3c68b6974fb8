// The Auto Execute Menu page on a record of the test's own (the programs have none): the lines of
// "/autoexec.txt", the raw sends after their delays, the run counter and the continuous load.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/page_tables.h"
#include "core/pages.h"
#include "core/settings.h"
#include "macros/menu_macro.h"
#include "pages/maintenance/service/auto_execute.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/screen.h"

namespace {

constexpr uint32_t kPage = 0x74990000;  // the test's own id: no code names the page's
const PageRecord kPages[] = {
    {kPage, {"Auto Execute Menu"},
     {{KIND_LIST, AutoExecuteMenuLists, 0},
      {KIND_BUTTONS, AutoExecuteMenuButtons, 0},
      {KIND_KNOBS, AutoExecuteMenuKnobs, 0},
      {KIND_PAGE_CODE, &AutoExecuteMenuPagePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

}  // namespace

class AutoExecute : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    Page_InstallTable(kPages);
    saved_load_ = GL_ContinuousLoad;
    MenuMacroUnrestrict = 0;
  }
  void TearDown() override {
    GL_ContinuousLoad = saved_load_;
    MenuMacroUnrestrict = 0;
    Page_InstallTable(nullptr);
    OperationPageTest::TearDown();
  }
  void Enter(const std::string& file) {
    WriteFile(root_.At("/autoexec.txt"), file);
    Show(kPage);
    AutoExec_Seed(12345);
    Sent();
  }
  // Milliseconds of 10 ms ticks until the next raw send (at most a limit).
  int32_t UntilNextSend(int32_t limit = 5000) {
    for (int32_t ms = 10; ms <= limit; ms += 10) {
      Tick(10);
      if (!Starting(Sent(), "raw ").empty()) return ms;
    }
    return -1;
  }
  int32_t saved_load_ = 0;
};

TEST_F(AutoExecute, OnlyCompleteLinesAreLoadedAndStartSendsTheFirstAtOnce) {
  Enter("#c,1,2\nput A@B#1,500,1500\nx,5\n");
  ASSERT_EQ(AutoExec.count, 1);
  EXPECT_STREQ(AutoExec.lines[0].command, "put A@B#1");
  EXPECT_EQ(CellOf(1, 1, 0), "500");
  EXPECT_EQ(CellOf(1, 2, 0), "1500");
  TouchButton(51);  // Start
  EXPECT_EQ(Starting(Sent(), "raw "), (std::vector<std::string>{"raw put A@B#1"}));
  EXPECT_EQ(AutoExec.run_count, 1);
  EXPECT_TRUE(ShowsTextOver(510, 462, "1", 9, 0x000000, 0xE48B1B));
  for (int i = 0; i < 5; ++i) {
    const int32_t ms = UntilNextSend();
    EXPECT_GE(ms, 500);
    EXPECT_LE(ms, 1510);
  }
  TouchButton(52);  // Stop
  EXPECT_EQ(UntilNextSend(3000), -1);
}

// The lines go in file order and round again; the counter counts the rounds, each line waits its
// own delay (equal bounds: exactly that), and a bound that is no number is 0.
TEST_F(AutoExecute, TheLinesGoRoundInOrderEachAfterItsDelay) {
  Enter("put A@B#1,500,500\nput C@D#2,x,0\nput E@F#3,300,300\n");
  ASSERT_EQ(AutoExec.count, 3);
  EXPECT_EQ(AutoExec.lines[1].min_ms, 0);
  EXPECT_EQ(CellOf(1, 1, 1), "0");
  TouchButton(51);
  EXPECT_EQ(Starting(Sent(), "raw "), (std::vector<std::string>{"raw put A@B#1"}));
  ASSERT_GT(UntilNextSend(), 0);  // the second line, 500 ms after the first
  struct Next {
    int32_t after_ms;  // since the send before
    const char* sent;
    int32_t rounds;
  } next[] = {{10, "raw put E@F#3", 1}, {300, "raw put A@B#1", 2}, {500, "raw put C@D#2", 2}};
  for (const Next& n : next) {
    for (int32_t ms = 10; ms < n.after_ms; ms += 10) Tick(10);
    EXPECT_TRUE(Starting(Sent(), "raw ").empty()) << n.sent;
    Tick(10);
    EXPECT_EQ(Starting(Sent(), "raw "), (std::vector<std::string>{n.sent}));
    EXPECT_EQ(AutoExec.run_count, n.rounds) << n.sent;
  }
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  TouchButton(52);
}

TEST_F(AutoExecute, ReversedBoundsStillGiveADelayBetweenThem) {
  Enter("put C@D#2,2000,1000\n");
  TouchButton(51);
  Sent();
  for (int i = 0; i < 5; ++i) {
    const int32_t ms = UntilNextSend();
    EXPECT_GE(ms, 1000);
    EXPECT_LE(ms, 2010);
  }
}

TEST_F(AutoExecute, AnOverlongLineIsDroppedWhole) {
  const std::string longline = "put E@F#" + std::string(1500, 'x') + ",1,2";
  Enter(longline + "\nput G@H#1,10,20\n" + "put I@J#" + std::string(1015 - 8, 'y') + ",1,2\n");
  ASSERT_EQ(AutoExec.count, 2);
  EXPECT_STREQ(AutoExec.lines[0].command, "put G@H#1");
  EXPECT_EQ(std::string(AutoExec.lines[1].command).size(), 1015u - 8u + 8u);
}

TEST_F(AutoExecute, AShortContinuousLoadBecomesOneSecond) {
  GL_ContinuousLoad = 500;
  Enter("");
  EXPECT_EQ(GL_ContinuousLoad, 1000);
  const KnobObject* knob = page_test::KnobWithId(3);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->value, 1);
  DispatchMessage(LMSG_KNOBVAR, 3, 4, 0, 0);
  EXPECT_EQ(GL_ContinuousLoad, 4000);
  GL_ContinuousLoad = 0;
  Show(kPage);
  EXPECT_EQ(GL_ContinuousLoad, 0);
}

TEST_F(AutoExecute, TheButtonsFollowTheSequenceAndUnrestrictToggles) {
  Enter("put A@B#1,500,1500\n");
  // Refresh, Start and Unrestrict while stopped; Stop alone while running.
  for (bool running : {false, true}) {
    if (running) TouchButton(51);
    for (int32_t id : {49, 51, 54}) EXPECT_EQ(page_test::ButtonOf(id)->inhibit != 0, running) << id;
    EXPECT_EQ(page_test::ButtonOf(52)->inhibit != 0, !running);
  }
  Tick(10);
  EXPECT_TRUE(List_IsRowSelected(1, 0));  // the line sent
  TouchButton(52);
  EXPECT_FALSE(List_IsRowSelected(1, 0));  // Stop clears the list's selection
  Handled().clear();
  TouchButton(54);
  EXPECT_EQ(MenuMacroUnrestrict, 1);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Auto Execute Menu@MenuMacroUnrestrict#true"));
}
