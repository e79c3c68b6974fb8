// Frame Mem > Recall of the thumbnail edition on test records: recall by touch and from the list,
// the marks of the recalled stills, the Field Invert tab rule and the Field Invert block protocol.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/tabs.h"
#include "core/devices.h"
#include "tests/framememory/fm_stills_harness.h"
#include "tests/support/log_echo.h"

namespace {

using page_test::Handled;
using page_test::Has;

// Fixture of the recall page tests. It puts one switcher setup in place that has Field Invert, so
// a test changes model or format only when it is about that rule.
class RecallPages : public fm_test::StillsTest {
 protected:
  void SetUp() override {
    StillsTest::SetUp();
    // Model type 1 with format 4 is the first enabled case in the tab rule test. The values are
    // set after the base SetUp and before a test shows its page.
    SwrModelType = 1;
    SwrRecords[0].format = 4;
  }
  // Reads the percentage from the first word of the top pane's record. Without a pane it gives -1,
  // so a comparison with 50 or 100 fails instead of reading through null.
  static int32_t PanePercent() {
    const PaneRecord* p = page_test::TopPane();
    return p ? static_cast<int32_t>(p->word[0]) : -1;
  }
  // A touch on the tab requests its page unless the tab is disabled.
  bool TabEnabled(int32_t id) {
    // An earlier request left here would make a disabled tab look enabled. The id is cleared again
    // after it is read, so Settle finds no page request.
    RequestedPageId = 0;
    // Tabs are 86 pixels apart from x 100 and the touch lands 5 pixels inside: tab 7 is at 100 +
    // 86 * 6 + 5 = 621.
    DispatchMessage(MSG_PRESS, 100 + 86 * (id - 1) + 5, 560, 1, 0);
    DispatchMessage(MSG_RELEASE, 100 + 86 * (id - 1) + 5, 560, 0, 0);
    const bool requested = RequestedPageId != 0;
    RequestedPageId = 0;
    Settle();
    return requested;
  }
};

// Outputs count from 0, so Select(0) is FM1 and Select(3) is FM4. Outside pair mode the touched
// still goes to the selected output. In pair mode both sides move to the main one: FM4 becomes
// FM3, and the touched Spic is recalled as Mpic.
TEST_F(RecallPages, TouchRecallsOnTheSelectedOutput) {
  Still(1, "Mpic");
  Still(2, "Spic");
  Show(FM_RECALL_PAGE);
  Select(0);
  Sent();
  Touch(120, 290);  // cell 0
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@FM1#Mpic"));
  Pair(true);
  Select(3);
  Sent();
  Touch(120 + 130, 290);  // cell 1: Spic
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@FM3#Mpic"));
}

// The list sorts by the name without its first letter, main before sub, so the entries are Ma, Sa,
// Mb, Sb at 0 to 3. In pair mode a value for FM1 also gives FM2 its partner, hence one push marks
// entries 0 and 1 and takes the mark off 2.
TEST_F(RecallPages, TheRecalledStillsAreMarked) {
  Still(1, "Ma");
  Still(2, "Sa");
  Still(3, "Mb");
  Still(4, "Sb");
  Show(FM_RECALL_PAGE);
  Select(0);
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#Mb");
  EXPECT_EQ(FMStill_IsEntryMarked(2), 1);
  EXPECT_EQ(FMStill_IsEntryMarked(0), 0);
  Pair(true);
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#Ma");  // FM2 shows Sa
  EXPECT_EQ(FMStill_IsEntryMarked(0), 1);
  EXPECT_EQ(FMStill_IsEntryMarked(1), 1);
  EXPECT_EQ(FMStill_IsEntryMarked(2), 0);
}

// The side column and the bottom tabs of the thumbnail edition lead to their pages.
TEST_F(RecallPages, SideColumnAndTabsLeadToTheirPages) {
  struct Jump {
    uint32_t from;
    bool side;  // a side row, else a bottom tab
    int32_t id;
    uint32_t to;
  };
  const Jump jumps[] = {
      {FM_RECALL_PAGE, true, 1, 0x21110000},       {FM_RECALL_PAGE, true, 2, 0x21210000},
      {FM_RECALL_PAGE, true, 3, 0x21310000},       {FM_RECALL_PAGE, true, 4, 0x21410000},
      {FM_RECALL_PAGE, true, 5, 0x21510000},       {FM_RECALL_PAGE, false, 1, 0x21110000},
      {FM_RECALL_PAGE, false, 2, 0x21120000},      {FM_RECALL_PAGE, false, 7, 0x21170000},
      {FM_FREEZE_PAGE, false, 1, 0x21210000},      {FM_FREEZE_PAGE, false, 2, 0x21220000},
      {FM_REPOSITION_PAGE, false, 1, 0x21310000},  {FM_REPOSITION_PAGE, false, 2, 0x21320000},
      {FM_DELETE_THUMB_PAGE, false, 1, 0x21410000}, {FM_DELETE_THUMB_PAGE, false, 2, 0x21420000},
      {FM_DELETE_THUMB_PAGE, false, 3, 0x21430000}, {FM_DELETE_THUMB_PAGE, false, 4, 0x21440000},
      {FM_DELETE_THUMB_PAGE, false, 5, 0x21450000}, {FM_ANIM_RECORD_PAGE, false, 1, 0x21510000},
      {FM_ANIM_RECORD_PAGE, false, 2, 0x21520000},
  };
  for (const Jump& j : jumps) {
    ASSERT_EQ(Show(j.from), j.from);
    RequestedPageId = 0;
    // Side rows are 65 pixels apart from y 73 and are touched 30 pixels down: row 3 is at 73 + 130
    // + 30 = 233.
    const int32_t x = j.side ? 40 : 100 + 86 * (j.id - 1) + 5;
    const int32_t y = j.side ? 73 + 65 * (j.id - 1) + 30 : 560;
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    EXPECT_EQ(RequestedPageId, j.to) << std::hex << j.from << (j.side ? " side " : " tab ") << j.id;
    RequestedPageId = 0;
  }
}

TEST_F(RecallPages, FieldInvertTabNeedsAFrameFormat) {
  // The same format 3 disables the tab with one active switcher and leaves it enabled with none,
  // so a record's format counts only while its switcher is active. Type 4 stays disabled even with
  // format 4, and types 1024 and 2048 swap roles with the build.
  struct Case {
    int32_t type, format, active;
    bool enabled;
  } cases[] = {{1, 4, 1, true}, {1, 3, 1, false}, {1, 3, 0, true}, {4, 4, 1, false},
               {build::FourMe ? 2048 : 1024, 4, 1, true}, {build::FourMe ? 1024 : 2048, 4, 1, false}};
  for (const Case& c : cases) {
    SwrModelType = c.type;
    SwrRecords[0].format = c.format;
    ActiveSwrCount = c.active;
    // Going through the empty page makes each case enter the recall page anew with the globals
    // just set.
    Show(fm_test::kTestEmptyPage);
    Show(FM_RECALL_PAGE);
    EXPECT_EQ(TabEnabled(7), c.enabled) << c.type << "/" << c.format << "/" << c.active;
    Show(FM_RECALL_LIST_PAGE);
    EXPECT_EQ(TabEnabled(7), c.enabled) << c.type << "/" << c.format << "/" << c.active;
  }
}

// Row 0 holds Ma and Sa, row 1 only Sonly with a placeholder as main. Pair mode sends the row's
// main to the first output of the pair, so with FM4 selected Ma goes to FM3, and row 1 sends no
// recall at all.
TEST_F(RecallPages, ListRecallsTheRowsMainInPairMode) {
  Still(1, "Ma");
  Still(2, "Sa");
  Still(3, "Sonly");
  Show(FM_RECALL_LIST_PAGE);
  Pair(true);
  Select(3);
  DispatchMessage(LMSG_LISTSEL, 1, 0, 0, 0);  // row 0: a
  Sent();
  TouchButton(49);
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@FM3#Ma"));
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);  // row 1: its main is a placeholder
  // Drops what was sent so far, otherwise the recall of row 0 could be taken for one of row 1.
  Sent();
  TouchButton(49);
  EXPECT_TRUE(page_test::Starting(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@FM").empty());
  EXPECT_EQ(List_GetCellAttr(1, 1, 1), 1);

  // Outside pair mode the cell of the current column goes to the selected output itself.
  Pair(false);
  DispatchMessage(LMSG_LISTSEL, 1, 0, 0, 0);
  for (const auto& [column, line] : {std::pair{1, "put Frame Mem@Recall@Recall Thumbnail@FM4#Ma"},
                                     std::pair{2, "put Frame Mem@Recall@Recall Thumbnail@FM4#Sa"}}) {
    // Column 1 is the main and column 2 the sub. The whole list of recalls is compared, so a
    // second recall to the partner output would fail the test.
    ASSERT_EQ(List_SetCurrentColumn(1, column), 0);
    Sent();
    TouchButton(49);
    EXPECT_EQ(page_test::Starting(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@FM"), std::vector<std::string>{line});
  }
}

// Three mains whose registers fall into two blocks. Still numbers count from 1 and registers from
// 0, so still 131 is register 130.
class FieldInvert : public RecallPages {
 protected:
  void SetUp() override {
    RecallPages::SetUp();
    Still(4, "Ma");    // register 3
    Still(131, "Mb");  // register 130
    Still(2, "Mc");
  }
  // Finds the entries by register because their index depends on name order and placeholders. Mc
  // stays unmarked, so its register must not show up in a block.
  void MarkAB() {
    for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i) {
      const int32_t r = FMStill_GetEntryReg(i);
      if (r == 3 || r == 130) FMStill_SetEntryMarked(i, 1);
    }
  }
  void Answer(const char* v) { Push(std::string("Frame Mem@Recall@Field Invert#") + v); }
  // Two digits of block number, then the mask bytes, lowest registers first, 128 registers to a
  // block. Register 3 is bit 3 of block 0, giving 00 and 08; register 130 is bit 130 - 128 = 2 of
  // block 1, giving 01 and 04.
  const std::string kBlock0 = "put Frame Mem@Recall@Field Invert#0008000000000000000000000000000000";
  const std::string kBlock1 = "put Frame Mem@Recall@Field Invert#0104000000000000000000000000000000";
};

// Field Invert does not run in pair mode: the page reads the pair state on entry and answers a
// true with a put of false. Its subscription lasts from entry to leaving.
TEST_F(FieldInvert, EntryReadsPairAndSwitchesItOff) {
  Show(FM_FIELD_INVERT_PAGE);
  const std::vector<std::string> sent = FmSent();
  EXPECT_TRUE(Has(sent, "read Frame Mem@Recall@Recall Thumbnail@Pair"));
  EXPECT_TRUE(Has(sent, "add Frame Mem@Recall@Field Invert"));
  Pair(true);
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@Pair#false"));
  Show(fm_test::kTestEmptyPage);
  EXPECT_TRUE(Has(FmSent(), "remove Frame Mem@Recall@Field Invert"));
}

// An answer is a block number and a two-digit code. Here 0016 has block 0 sent again, 0002 ends it
// and lets block 1 go, and 0100 ends block 1. The pane already shows 100 while block 1 is still
// pending, so the percentage does not tell that the run is over.
TEST_F(FieldInvert, BlocksGoOutOneByOneWithProgress) {
  Show(FM_FIELD_INVERT_PAGE);
  MarkAB();
  Sent();
  Button("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
  EXPECT_EQ(TopTitle(), "Field Invert");
  EXPECT_NE(TopText().find("Inverting now..."), std::string::npos);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{kBlock0}));
  // One bit for each block still open: 3 is blocks 0 and 1, 2 is block 1 alone.
  EXPECT_EQ(FM_FieldInvertPending, 3);
  Button("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");  // a second start does nothing
  EXPECT_TRUE(FmSent().empty());
  Answer("0016");
  EXPECT_EQ(FmSent(), (std::vector<std::string>{kBlock0}));
  Answer("0001");
  EXPECT_EQ(PanePercent(), 50);
  Answer("0002");
  EXPECT_EQ(FmSent(), (std::vector<std::string>{kBlock1}));
  EXPECT_EQ(PanePercent(), 100);
  Answer("0400");  // no such block
  EXPECT_EQ(FM_FieldInvertPending, 2);
  Answer("0100");
  EXPECT_EQ(FM_FieldInvertPending, 0);
  Settle();
  EXPECT_EQ(GetTopPopup(), 0);
}

TEST_F(FieldInvert, TimesOutAfterSevenMinutes) {
  Show(FM_FIELD_INVERT_PAGE);
  MarkAB();
  Button("LOCAL@Frame Mem@Recall@Field Invert@Field Invert");
  // The tick carries the elapsed milliseconds and they add up: 10 short of the limit nothing
  // happens, and the next 10 reach it exactly.
  DispatchMessage(MSG_PANETICK, FM_INVERT_TIMEOUT_MS - 10, 0, 0, 0);
  EXPECT_EQ(TopText().find("Time out."), std::string::npos);
  DispatchMessage(MSG_PANETICK, 10, 0, 0, 0);
  Settle();
  EXPECT_EQ(TopTitle(), "Field Invert");
  EXPECT_EQ(TopText(), "Time out.");
  EXPECT_EQ(FM_FieldInvertPending, 0);
  // A late answer asking for its block again finds no Field Invert running.
  FmSent();
  Answer("0016");
  EXPECT_TRUE(FmSent().empty());
}

// Register 600 would be in block 600 / 128 = 4, past the last one. It is logged by its number from
// 1 when the run starts, while the blocks of registers 3 and 130 go out as usual; the popup comes
// after both have been answered.
TEST_F(FieldInvert, RegistersBeyondTheBlocksAreLoggedAndReported) {
  Still(601, "Mfar");  // register 600
  Show(FM_FIELD_INVERT_PAGE);
  MarkAB();
  for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i)
    if (FMStill_GetEntryReg(i) == 600) FMStill_SetEntryMarked(i, 1);
  const std::string log = LogEcho([&] { Button("LOCAL@Frame Mem@Recall@Field Invert@Field Invert"); });
  EXPECT_NE(log.find("register 601"), std::string::npos);
  Answer("0002");
  Answer("0100");
  Settle();
  EXPECT_EQ(TopTitle(), "Field Invert");
  EXPECT_EQ(TopText(), "Some registers were not inverted.");
}

TEST_F(FieldInvert, SelectAllAndTouchesToggleMarks) {
  Show(fm_test::kTestPanelPage);
  // The output is chosen before the page is entered; the recall at the end goes to this FM1.
  Select(0);
  Show(FM_FIELD_INVERT_PAGE);
  // Button 49 is greyed while no still is marked and released once there is a mark.
  EXPECT_EQ(page_test::ButtonOf(49)->inhibit, BT_GREYED);
  Handled().clear();
  Button("LOCAL@Frame Mem@Recall@Field Invert@Select All");
  EXPECT_EQ(FmStill_AllMarked(), 1);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Frame Mem@Recall@Field Invert@Select All#true"));
  EXPECT_EQ(page_test::ButtonOf(49)->inhibit, BT_RELEASED);
  Button("LOCAL@Frame Mem@Recall@Field Invert@Select All");
  EXPECT_EQ(FMStill_IsEntryMarked(0), 0);
  Sent();
  // A touch in this view does two things: it toggles the mark and recalls the still to the
  // selected output.
  Touch(120, 90);  // the first cell of the marked 3 x 4 view
  EXPECT_EQ(FmPanel_MarkedEntry.index, 0);
  EXPECT_EQ(FMStill_IsEntryMarked(0), 1);
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@FM1#Ma"));
}

}  // namespace
