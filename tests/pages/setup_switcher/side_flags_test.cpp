// The Side Flags, Switching Timing and 3D Config pages through the page engine and the scripted
// server: the V/K pair range, the aspect puts and values, the width knobs, the rebuild on a source
// name, and the buttons each switcher offers.
#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

// Drives three setup pages as an operator and a server would and checks what comes back. Show or
// Request opens a page, touches and knob messages act on it, and Report feeds it server values.
// The results are read from list cells, button states, RequestedPageId and the lines the page
// sent. SentAbout empties the whole send log, including lines that don't match its prefix, so a
// bare Sent() before a step limits the next check to that step.
constexpr uint32_t kSideFlagsPage = 0x73310007;
constexpr uint32_t kTimingPage = 0x73310008;
constexpr uint32_t k3dConfigPage = 0x73310009;
const std::string kSideFlags = Config("Side Flags");

class SideFlags : public SwitcherPageTest {
 protected:
  // Target must follow the base SetUp, which sets the model to 2, one of the models for which this
  // page does not open.
  void SetUp() override {
    SwitcherPageTest::SetUp();
    Target(256, true);
  }
  void Knob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
  // Rows count from 0 while pairs count from 1, so pair n is row n - 1 in every expectation below.
  std::vector<int32_t> SelectedRows() {
    std::vector<int32_t> rows;
    for (int32_t r = 0; r < List_GetRowCount(1); ++r)
      if (List_IsRowSelected(1, r)) rows.push_back(r);
    return rows;
  }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
};

// Each refused request starts from the Config page, so CurrentPageId still naming that page shows
// the request changed nothing. The final request on model 256 proves the page can be opened at
// all.
TEST_F(SideFlags, SmallModelsHaveNoSideFlagsPage) {
  for (int32_t model : {1, 2, 4, 8}) {
    Target(model, true);
    Request(0x73310000);
    Request(kSideFlagsPage);
    EXPECT_EQ(CurrentPageId, 0x73310000u) << model;
  }
  Target(256, true);
  EXPECT_EQ(Request(kSideFlagsPage), kSideFlagsPage);
}

TEST_F(SideFlags, EntryAddsTheItemsAndListsEveryPair) {
  Show(kSideFlagsPage);
  // The two toggles follow their own items; the page adds the aspect and the widths.
  const std::vector<std::string> adds = {"add " + kSideFlags + "@Auto",          "add " + kSideFlags + "@Auto Crop",
                                         "add " + kSideFlags + "@Aspect", "add " + kSideFlags + "@Width@Left",
                                         "add " + kSideFlags + "@Width@Right", "add " + kSideFlags + "@Width@All"};
  EXPECT_EQ(Starting(SentAbout(kSideFlags), "add "), adds);
  EXPECT_EQ(List_GetRowCount(1), 300);
  EXPECT_EQ(CellOf(1, 0, 299), "300");
  EXPECT_EQ(SelectedRows(), std::vector<int32_t>{0});
  // Pair 1 is row 0, the selected row, so its value both fills the cell and lights button 34, the
  // 4:3 key.
  Report(kSideFlags + "@Aspect", "1,4:3");
  EXPECT_EQ(CellOf(1, 2, 0), "4:3");
  EXPECT_EQ(BT_IsOn(34), 1);
  // Pairs outside 1..300 and other field counts are dropped.
  Report({{kSideFlags + "@Aspect", "301,16:9"}, {kSideFlags + "@Aspect", "0,16:9"}, {kSideFlags + "@Aspect", "2"}});
  EXPECT_EQ(List_GetRowCount(1), 300);
  EXPECT_EQ(CellOf(1, 2, 1), "");
  // Drops the entry traffic, so the six removes counted next come from leaving the page and match
  // the six adds.
  Sent();
  Show(0x73310000);
  EXPECT_EQ(Starting(SentAbout(kSideFlags), "remove ").size(), 6u);
}

// Knob 1 holds the first pair of the range and knob 2 the number of pairs.
TEST_F(SideFlags, TheRangeNeverRunsPastTheLastPairAndSurvivesLeaving) {
  Show(kSideFlagsPage);
  // The ALL key follows a count of every pair.
  Knob(2, 300);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(SelectedRows().size(), 300u);
  Knob(2, 5);
  EXPECT_EQ(List_IsAll(1), 0);
  // Five pairs from 298 would end at 302, so the start is pulled back to 300 - 5 + 1 = 296. That
  // gives rows 295 to 299, and the knob itself is corrected to 296.
  Knob(1, 298);
  EXPECT_EQ(SelectedRows(), (std::vector<int32_t>{295, 296, 297, 298, 299}));
  EXPECT_EQ(KnobWithId(1)->value, 296);
  // The touch lands on the fourth visible row, so the expected start depends on how far the list
  // is scrolled. Only the start moves; the count stays 5.
  TouchListRow(120, 76, 3);
  EXPECT_EQ(SelectedRows().front(), List_GetTopRow(1) + 3);
  EXPECT_EQ(SelectedRows().size(), 5u);
  // Start 10 with count 5 covers rows 9 to 13, and both values must still hold after a visit to
  // another page.
  Knob(1, 10);
  Show(0x73310000);
  Show(kSideFlagsPage);
  EXPECT_EQ(SelectedRows(), (std::vector<int32_t>{9, 10, 11, 12, 13}));
  EXPECT_EQ(KnobWithId(2)->value, 5);
}

TEST_F(SideFlags, AnAspectButtonPutsEveryPairOfTheRange) {
  Show(kSideFlagsPage);
  Touch(420, 315);  // the ALL key
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(SelectedRows().size(), 300u);
  EXPECT_EQ(KnobWithId(2)->value, 300);
  Sent();
  TouchButton(33);
  const std::vector<std::string> puts = SentAbout("put ");
  // An assertion rather than an expectation, because the loop below indexes up to puts[299].
  ASSERT_EQ(puts.size(), 300u);
  for (int32_t n = 1; n <= 300; ++n) EXPECT_EQ(puts[n - 1], "put " + kSideFlags + "@Aspect#" + std::to_string(n) + ",16:9");
  // A second touch of the ALL key drops the range back to the first pair alone.
  Touch(420, 315);
  EXPECT_EQ(SelectedRows(), std::vector<int32_t>{0});
  // With the start at 1, a count of 2 limits the next aspect button to pairs 1 and 2.
  Knob(2, 2);
  TouchButton(34);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + kSideFlags + "@Aspect#1,4:3",
                                                         "put " + kSideFlags + "@Aspect#2,4:3"}));
}

TEST_F(SideFlags, TheWidthKnobsSendChangesAndValuesAndReadBack) {
  Show(kSideFlagsPage);
  Sent();
  TouchButton(49);
  ASSERT_NE(KnobWithId(5), nullptr);
  EXPECT_STREQ(KnobWithId(3)->label, "Left");
  EXPECT_EQ(Starting(SentAbout(kSideFlags), "read "),
            (std::vector<std::string>{"read " + kSideFlags + "@Width@Left", "read " + kSideFlags + "@Width@Right",
                                      "read " + kSideFlags + "@Width@All"}));
  Report(kSideFlags + "@Width@Left", "7.25");
  EXPECT_DOUBLE_EQ(KnobWithId(3)->value, 7.25);
  // A value that is not a number makes the page send nothing, as the exact list of lines below
  // confirms.
  Report(kSideFlags + "@Width@Right", "wide");
  // This panel knob reports a relative turn, which goes out for the Left width as "#diff" with two
  // decimals, followed by a read of the same item.
  Report("Panel@Common@Knob2", "-1.5");
  EXPECT_EQ(SentAbout(kSideFlags), (std::vector<std::string>{"put " + kSideFlags + "@Width@Left#diff-1.50",
                                                             "read " + kSideFlags + "@Width@Left"}));
  // The message carries the address of the double, so the variable has to outlive both dispatches.
  // Values set this way are sent as absolute numbers, without "diff".
  const double value = 12.5;
  DispatchMessage(LMSG_KNOBFVAR, 3, reinterpret_cast<intptr_t>(&value), 1, 0);
  DispatchMessage(LMSG_KNOBFVAR, 5, reinterpret_cast<intptr_t>(&value), 1, 0);
  EXPECT_EQ(SentAbout(kSideFlags), (std::vector<std::string>{"put " + kSideFlags + "@Width@Left#12.50",
                                                             "read " + kSideFlags + "@Width@Left",
                                                             "put " + kSideFlags + "@Width@All#12.50",
                                                             "read " + kSideFlags + "@Width@All"}));
}

TEST_F(SideFlags, ANewSourceNameBuildsThePageAgain) {
  Show(kSideFlagsPage);
  // Cleared first, so that the page id found after the report can only come from the report.
  RequestedPageId = 0;
  Report("Engineering Setup@Panel@Xpt Assign@Source@List", "1,x,Camera 1,y");
  EXPECT_EQ(RequestedPageId, kSideFlagsPage);
  // The new name is looked for only after this pass, once the requested rebuild has had its turn.
  Pass();
  EXPECT_EQ(CellOf(1, 1, 0), "Camera 1");
}

TEST_F(SideFlags, ALockedPageKeepsItsAspectButtonsGrey) {
  ScopedSetupLock lock(kSideFlagsPage);
  Show(kSideFlagsPage);
  for (int32_t id : {33, 34, 35, 36, 49}) EXPECT_TRUE(Greyed(id)) << id;
  // Moving the range must not release the aspect buttons while the lock holds.
  Knob(1, 4);
  EXPECT_TRUE(Greyed(33));
  EXPECT_EQ(BT_GetInhibit(53), BT_RELEASED);
  // The page jumps stay usable: Misc > Enbl > Side Flags and Side Flags Button Assign.
  for (const std::pair<int32_t, uint32_t>& jump :
       std::vector<std::pair<int32_t, uint32_t>>{{53, 0x32130000}, {54, 0x73220010}}) {
    RequestedPageId = 0;
    TouchButton(jump.first);
    EXPECT_EQ(RequestedPageId, jump.second) << jump.first;
  }
  RequestedPageId = 0;
}

TEST_F(SideFlags, SwitchingTimingOffersWhatTheSwitcherCanCutOn) {
  struct Case {
    const char* name;
    bool switcher;
    int32_t format;
    std::vector<int32_t> greyed;
  };
  // Any active switcher has function 31, which fixes the timing on 720p and 1080PsF too.
  const std::vector<Case> cases = {
      {"720p", true, FORMAT_720P, {17, 18, 19}},
      {"1080PsF", true, FORMAT_1080PSF, {17, 18, 19}},
      {"1080i", true, FORMAT_1080I, {17, 18, 19}},
      {"no switcher", false, FORMAT_720P, {}},
  };
  // The last case stays on screen after the loop. It has no active switcher and greys nothing,
  // which the touch of button 18 below relies on, so a case that greys buttons must not be added
  // after it.
  for (const Case& c : cases) {
    Target(2, c.switcher);
    ActiveSwr[0]->format = c.format;
    Show(kTimingPage);
    for (int32_t id : {17, 18, 19}) {
      const bool greyed = std::find(c.greyed.begin(), c.greyed.end(), id) != c.greyed.end();
      EXPECT_EQ(Greyed(id), greyed) << c.name << " " << id;
    }
  }
  EXPECT_STREQ(ButtonOf(18)->item[0].path, "Engineering Setup@Switcher@Config@Switching Timing");
  Sent();
  TouchButton(18);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("Switching Timing#Field 1")});
  // There is still no active switcher here, so the lock alone accounts for the grey button.
  ScopedSetupLock lock(kTimingPage);
  Show(kTimingPage);
  EXPECT_TRUE(Greyed(18));
}

TEST_F(SideFlags, ThreeDConfigLeadsToTheLinkPagesInThreeDModeOnly) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 3D Config pages";
  Target(2, true);
  Show(k3dConfigPage);
  EXPECT_TRUE(Greyed(17));
  EXPECT_TRUE(Greyed(19));
  ThreeDMode = 1;
  // The page is shown again so that it is built with the new mode.
  Show(k3dConfigPage);
  EXPECT_EQ(BT_GetInhibit(17), BT_RELEASED);
  TouchButton(19);
  EXPECT_EQ(RequestedPageId, 0x73310012u);
  // 3D mode is still on, so button 17 would be released here if it were not for the lock.
  ScopedSetupLock lock(k3dConfigPage);
  Show(k3dConfigPage);
  EXPECT_TRUE(Greyed(17));
}

}  // namespace
