// The M/E Split page (swmenu5; swmenu4 has no record): the preview of the edited split, the rules
// between the boards, the server's answer, Execute and the resets of the edits.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "pages/setup_system/format_model.h"
#include "pages/setup_system/me_split.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/setup_lock.h"

namespace {

constexpr uint32_t kMeSplit = 0x73160011;
const std::string kItem = "Engineering Setup@System@Install@Unit Config@M/E Split";
const std::string kSet = "LOCAL@Engineering Setup@System@Install/Unit Config@M/E Split Set";
const std::string kExecute = "LOCAL@Engineering Setup@System@Install/Unit Config@M/E Split@Execute";
const std::string kClear = "LOCAL@Engineering Setup@System@Install/Unit Config@M/E Split@Clear";
constexpr int32_t kBtnClear = 52, kBtnExecute = 53, kBtnLogicalMe = 54;

class MeSplitPage : public InstallPageTest {
 protected:
  void SetUp() override {
    InstallPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no M/E Split record";
    Units(1024, 0);
    Current({1, 1, 1, 0, 0});
    SYS_LogicalMeChanged = 1;  // the edits start from the switcher's table
  }
  static void Current(const std::vector<int32_t>& values) {
    for (int32_t b = 0; b < ME_SPLIT_BOARDS; ++b) {
      MeSplitConfig.row[b].split = values[b];
      SafeStrCopy(MeSplitConfig.row[b].assign, "000000", sizeof MeSplitConfig.row[b].assign);
    }
  }
  // A press that reaches the page as the buttons' LOCAL items do.
  static void Press(const std::string& item, const std::string& value) {
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(item.c_str()), reinterpret_cast<intptr_t>(value.c_str()), 0, 0);
  }
};

// A board set to Disable shows no logical M/E in any of its six cells.
TEST_F(MeSplitPage, ADisabledBoardShowsNoLogicalMe) {
  Show(kMeSplit);
  Report(kItem, "pre,1,1,1,0,0,111111,000000,000000,000000,000000");
  Tick();
  EXPECT_EQ(Row(1, 0, 8), (std::vector<std::string>{"1st (Slot 9)", "1ME", "P/P", "M/E1", "M/E2", "M/E3", "M/E4",
                                                     "M/E5"}));
  TouchButton(5);  // "Disable" on board 1
  EXPECT_EQ(Row(1, 0, 8), (std::vector<std::string>{"1st (Slot 9)", "Disable", "", "", "", "", "", ""}));
}

TEST_F(MeSplitPage, APreviewGoesOutForEveryChoiceAndTheAnswerRedrawsTheMasks) {
  Show(kMeSplit);
  ASSERT_EQ(CurrentPageId, kMeSplit);
  std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "read " + kItem));
  EXPECT_TRUE(Has(sent, "put " + kItem + "#pre,1,1,1,0,0"));
  EXPECT_EQ(Cell(1, 0, 0), "1st (Slot 9)");
  EXPECT_EQ(Cell(1, 0, 1), "2nd (Slot 6)");
  EXPECT_EQ(Cell(1, 0, 2), "3rd (Slot 5)");
  // The answer redraws the grid at the next tick: the board keys come back.
  Report(kItem, "pre,1,1,1,0,0,110000,001000,000100,000000,000000");
  EXPECT_EQ(BT_GetInhibit(3), BT_GREYED);
  Tick();
  EXPECT_EQ(BT_GetInhibit(3), BT_RELEASED);
  EXPECT_EQ(BT_IsOn(1), 1);
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1st (Slot 9)", "1ME", "P/P", "M/E1"}));
  EXPECT_EQ(Cell(1, 5, 2), "M/E3");

  TouchButton(3);  // "3ME" on board 1: boards 2 and 3 go to "Disable"
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put " + kItem + "#pre,3,255,255,0,0"}));
  EXPECT_EQ(Cell(1, 1, 0), "3ME");
  EXPECT_EQ(Cell(1, 1, 1), "Disable");
  EXPECT_EQ(List_GetCellAttr(1, 1, 1), 3);
  EXPECT_EQ(BT_IsOn(21), 1);
  Press(kSet, "3");  // the lit key sends nothing
  EXPECT_TRUE(Sent().empty());
  Report(kItem, "pre,3,255,255,0,0,111100,000000,000000");  // ten fields: ignored
  Tick();
  EXPECT_EQ(Cell(1, 5, 0), "");
  Report(kItem, "pre,3,255,255,0,0,111100,000000,000000,000000,000000");
  Tick();
  EXPECT_EQ(Cell(1, 5, 0), "M/E3");
  EXPECT_EQ(List_GetCellAttr(1, 2, 0), 3);  // the mask differs from the switcher's
  Press(kSet, "21");  // "1ME" on board 3 takes board 1 from 3ME to 1ME
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put " + kItem + "#pre,1,255,1,0,0"}));
}

// Each board key carries 10 x board + choice after the "#", Clear and Execute any value; a touch
// of the third board's 3ME previews that choice for the third board.
TEST_F(MeSplitPage, EachKeyCarriesItsItem) {
  Show(kMeSplit);
  const struct {
    int32_t id;
    const std::string& path;
    const char* value;
  } keys[] = {{1, kSet, "1"},  {5, kSet, "5"},   {17, kSet, "11"},    {21, kSet, "15"},
              {35, kSet, "23"}, {52, kClear, "*"}, {53, kExecute, "*"}};
  for (const auto& k : keys) {
    const Button* b = page_test::ButtonOf(k.id);
    ASSERT_NE(b, nullptr) << k.id;
    EXPECT_EQ(std::string(b->item[0].path) + "#" + b->item[0].value, k.path + "#" + k.value) << k.id;
  }
  Report(kItem, "pre,1,1,1,0,0,110000,001000,000100,000000,000000");
  Tick();
  Sent();
  TouchButton(35);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put " + kItem + "#pre,255,255,3,0,0"}));
  EXPECT_EQ(Cell(1, 1, 2), "3ME");
}

TEST_F(MeSplitPage, ExecuteAppliesOnlyAChangeAndDrains) {
  Show(kMeSplit);
  Press(kExecute, "*");
  EXPECT_EQ(GetTopPopup(), 0);  // nothing changed
  Press(kSet, "2");
  Sent();
  Press(kExecute, "*");
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_EQ(std::string(Popup_Text(GetTopPopup())), "This operation will cause the system to\nreboot.\n\nContinue?");
  clock_.ClearDelays();
  TouchPaneKey(1);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(100, 9));
  EXPECT_TRUE(Has(Sent(), "put " + kItem + "#normal,2,1,1,0,0"));
  EXPECT_NE(InitPopupId, 0);
}

TEST_F(MeSplitPage, ClearPreviewsTheSwitchersSplitAndKeepsTheMasksUntilTheAnswer) {
  Show(kMeSplit);
  Report(kItem, "pre,1,1,1,0,0,110000,001000,000100,000000,000000");
  Tick();
  Press(kSet, "12");
  Sent();
  Press(kClear, "*");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put " + kItem + "#pre,1,1,1,0,0"}));
  EXPECT_EQ(MeSplitEdits[1].value, 1);
  EXPECT_STREQ(MeSplitEdits[0].mask, "110000");
  EXPECT_EQ(Cell(1, 1, 1), "") << "the grid waits for the answer";
  Press(kExecute, "*");
  EXPECT_EQ(GetTopPopup(), 0) << "nothing left to apply";
}

// Locked, no press takes effect; Logical M/E Assign is a page jump and follows only the split.
TEST_F(MeSplitPage, UnderTheLockNoPressCountsAndLogicalMeAssignStaysUsable) {
  ScopedSetupLock lock(kMeSplit);
  Show(kMeSplit);
  Sent();
  for (int32_t id : {1, 5, 17, 37, kBtnClear, kBtnExecute}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  Tick();
  EXPECT_EQ(BT_GetInhibit(kBtnLogicalMe), BT_RELEASED);
  Press(kSet, "2");
  Press(kClear, "*");
  Press(kExecute, "*");
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(GetTopPopup(), 0);
  Report(kItem, "pre,1,1,1,0,0,110000,001000,000100,000000,000000");
  Tick();
  for (int32_t id : {1, 17, 33, kBtnClear, kBtnExecute}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  EXPECT_EQ(BT_GetInhibit(kBtnLogicalMe), BT_RELEASED);
  MeSplitConfig.row[2].split = 3;
  Tick();
  EXPECT_EQ(BT_GetInhibit(kBtnLogicalMe), BT_GREYED);
}

TEST_F(MeSplitPage, EditsStayUntilTheLogicalAssignOrTheSignalFormatChanges) {
  Show(kMeSplit);
  Press(kSet, "12");
  Show(kMeSplit);
  EXPECT_TRUE(Has(Sent(), "put " + kItem + "#pre,1,2,1,0,0"));  // kept
  SYS_LogicalMeChanged = 1;
  Show(kMeSplit);
  EXPECT_EQ(SYS_LogicalMeChanged, 0u);
  EXPECT_TRUE(Has(Sent(), "put " + kItem + "#pre,1,1,1,0,0"));
  Press(kSet, "12");
  SYS_SignalListPosition += 1;
  Show(kMeSplit);
  EXPECT_TRUE(Has(Sent(), "put " + kItem + "#pre,1,1,1,0,0"));
  // Another model has no M/E Split page.
  Units(512, 0);
  EXPECT_EQ(CreatePage(kMeSplit), -1);
}

// The rules between the boards reach the two boards the page does not show; the pressed board's
// value counts as changed; a board without a value takes the switcher's at the next visit; a row
// whose mask changed keeps its board name unmarked; a three or four M/E split of the whole
// switcher greys Logical M/E Assign.
TEST_F(MeSplitPage, TheRulesReachEveryBoardAndABoardWithoutAValueTakesTheSwitchers) {
  Current({1, 1, 1, 1, 0});
  Show(kMeSplit);
  Sent();
  Press(kSet, "2");
  Press(kSet, "1");  // board 1 back at the switcher's value, still the board just chosen
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 3);
  EXPECT_EQ(List_GetCellAttr(1, 1, 1), 0);
  Sent();
  Press(kSet, "3");
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put " + kItem + "#pre,3,255,255,255,0"}));

  Press(kClear, "*");
  Press(kSet, "12");
  MeSplitConfig.row[0].split = 0;
  MeSplitConfig.row[4].split = 2;
  MeSplitEdits[4].value = 0;
  Show(kMeSplit);
  EXPECT_TRUE(Has(Sent(), "put " + kItem + "#pre,0,2,1,1,2"));

  Report(kItem, "pre,0,2,1,1,2,000000,110000,000000,000000,000000");
  Tick();
  EXPECT_EQ(List_GetCellAttr(1, 2, 1), 3);
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 0);
  EXPECT_EQ(BT_GetInhibit(kBtnLogicalMe), BT_RELEASED);
  MeSplitConfig.mode = 4;
  Tick();
  EXPECT_EQ(BT_GetInhibit(kBtnLogicalMe), BT_GREYED);
  MeSplitConfig.mode = 0;
}

}  // namespace
