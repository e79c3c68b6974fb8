// The stills panel (component kind 12) on test records: subscriptions, the list and its pairs,
// the outputs and processors from their values, touches, the wheel and the group view.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "tests/framememory/fm_stills_harness.h"
#include "tests/support/log_echo.h"

namespace {

using page_test::Handled;
using page_test::Has;
using page_test::KnobWithId;

class StillPanel : public fm_test::StillsTest {
 protected:
  static std::vector<std::pair<int32_t, int32_t>>& Updated() {
    static std::vector<std::pair<int32_t, int32_t>> rects;
    return rects;
  }
  static bool Has2(const std::vector<std::pair<int32_t, int32_t>>& rects, int32_t x, int32_t y) {
    for (const auto& r : rects)
      if (r.first == x && r.second == y) return true;
    return false;
  }
  std::vector<std::string> Names() {
    std::vector<std::string> out;
    for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i) {
      const char* n = FMStill_GetEntryName(i);
      out.push_back(n ? n : "(" + std::to_string(FMStill_GetEntryReg(i)) + ")");
    }
    return out;
  }
  static std::string Caption(int32_t o) {
    char text[24];
    return FMStill_OutputCaption(o, text, sizeof text);
  }
};

TEST_F(StillPanel, SubscribesInOrderAndRemovesOnce) {
  Show(fm_test::kTestPanelPage);
  std::vector<std::string> sent = FmSent();
  ASSERT_FALSE(sent.empty());
  if (sent[0] == "read Frame Mem@Recall@Recall Thumbnail@Pair") sent.erase(sent.begin());  // the Pair button
  ASSERT_GE(sent.size(), 1u + 24 + 3 + 10);
  EXPECT_EQ(sent[0], "add Frame Mem@Recall@Recall Thumbnail@Select");
  EXPECT_EQ(std::vector<std::string>(sent.begin() + 1, sent.begin() + 4),
            (std::vector<std::string>{"add Frame Mem@Recall@Recall Thumbnail@FM1",
                                      "add Frame Mem@Reposition/Lock@Reposition@Reposition@FM1",
                                      "add Frame Mem@Reposition/Lock@Lock@Lock@FM1"}));
  EXPECT_EQ(sent[24], "add Frame Mem@Reposition/Lock@Lock@Lock@FM8");
  EXPECT_EQ(sent[25], "add Frame Mem@Edit@Freeze@Mask Link");
  EXPECT_EQ(sent[28], "add Frame Mem@Edit@Composite@Frgd Color@PROC1");
  EXPECT_EQ(sent[32], "add Frame Mem@Animation@Record@Record@PROC1");
  EXPECT_EQ(sent[37], "add Frame Mem@Animation@Record@Record@PROC2");
  Show(fm_test::kTestEmptyPage);
  const std::vector<std::string> removed = page_test::Starting(FmSent(), "remove ");
  ASSERT_EQ(removed.size(), 38u);
  EXPECT_EQ(removed[0], "remove Frame Mem@Recall@Recall Thumbnail@Select");
  EXPECT_EQ(removed[37], "remove Frame Mem@Animation@Record@Record@PROC2");
  EXPECT_EQ(FMStill_Create(nullptr, 0), 1);
  EXPECT_TRUE(FmSent().empty());
}

TEST_F(StillPanel, PairsPlaceholdersAndPairsOnly) {
  Still(1, "Simage001");
  Still(2, "Mimage001");
  Still(3, "Simage002");
  Still(4, "Mzz");
  Show(fm_test::kTestPanelPage);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Mimage001", "Simage001", "(-1)", "Simage002", "Mzz", "(-1)"}));
  EXPECT_EQ(FMStill_CountFiles(), 4);
  EXPECT_EQ(FMStill_GetEntryReg(0), 1);
  EXPECT_EQ(FMStill_GetEntryReg(9), -999);
  EXPECT_EQ(FMStill_GetNthFileReg(2), 2);

  Pair(true);
  Show(fm_test::kTestPairsPage);
  EXPECT_EQ(Names(), (std::vector<std::string>{"Mimage001", "Simage001"}));
  Pair(false);  // the pair change rebuilds under word 3
  EXPECT_EQ(FMStill_GetEntryCount(), 6);
}

TEST_F(StillPanel, RowsKnobAndScrollLimits) {
  for (int32_t n = 1; n <= 9; ++n) Still(n, "Mpic" + std::to_string(n));  // 18 entries with placeholders
  Show(fm_test::kTestPanelPage);
  // 18 entries: 5 rows of 4, 2 shown.
  const KnobObject* k = KnobWithId(1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->maximum, 4);
  DispatchMessage(LMSG_KNOBVAR, 1, 9, 1, 0);
  EXPECT_EQ(FMStill_GetFirstEntry(), 12);  // at most rows - 2
  DispatchMessage(LMSG_SBSEL, 0, 0, 1, 0);  // track position 1 (0-based) shows grid line 1
  EXPECT_EQ(FMStill_GetFirstEntry(), 4);
  DispatchMessage(LMSG_SBSEL, 1, 0, -1, 0);
  EXPECT_EQ(FMStill_GetFirstEntry(), 0);
  EXPECT_EQ(ScrollBar_Get(0).position, 0);
}

TEST_F(StillPanel, TenEntriesGiveThreeRows) {
  for (int32_t n = 1; n <= 5; ++n) {
    Still(2 * n - 1, "Mpic" + std::to_string(n));
    Still(2 * n, "Spic" + std::to_string(n));
  }
  Show(fm_test::kTestPanelPage);
  ASSERT_EQ(FMStill_GetEntryCount(), 10);
  const KnobObject* k = KnobWithId(1);
  ASSERT_NE(k, nullptr);
  EXPECT_EQ(k->minimum, 1);
  EXPECT_EQ(k->maximum, 2);
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  EXPECT_EQ(FMStill_GetFirstEntry(), 4);
  EXPECT_EQ(ScrollBar_Get(0).total, 3);
}

TEST_F(StillPanel, TouchesPostTheEntryAndFlashThePair) {
  Still(1, "Mpic");
  Still(2, "Spic");
  Still(3, "Sonly");
  Show(fm_test::kTestPanelPage);
  ASSERT_EQ(FMStill_GetEntryCount(), 4);  // Monly (placeholder), Sonly, Mpic, Spic
  PostedMessages().clear();
  DispatchMessage(MSG_PRESS, 150, 300, 1, 0);  // cell 0: the placeholder Monly
  EXPECT_EQ(Count(LMSG_FMREGSEL), 0);
  Pair(true);
  PostedMessages().clear();
  DispatchMessage(MSG_PRESS, 110 + 130 * 2 + 10 + 20, 300, 1, 0);  // cell 2: Mpic
  const std::vector<PostedMessage> sel = PostedOf(LMSG_FMREGSEL);
  ASSERT_EQ(sel.size(), 1u);
  EXPECT_EQ(sel[0].a, 2);
  EXPECT_EQ(sel[0].b, 0);
  EXPECT_STREQ(reinterpret_cast<const char*>(sel[0].c), "Mpic");
  // Both cells of the pair are drawn again with their pressed look.
  Updated().clear();
  Screen_SetUpdateObserver([](int32_t x, int32_t y, int32_t, int32_t) { Updated().push_back({x, y}); });
  Tick(10);
  Screen_SetUpdateObserver(nullptr);
  EXPECT_TRUE(Has2(Updated(), 110 + 130 * 2 + 10, 280));
  EXPECT_TRUE(Has2(Updated(), 110 + 130 * 3 + 10, 280));
  PostedMessages().clear();
  Touch(150, 200);  // output box 1
  EXPECT_EQ(FMStill_GetSelected(), 1);
  EXPECT_EQ(Count(LMSG_FMSELCHANGE), 1);
  EXPECT_TRUE(FmSent().empty() || !Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@Select#FM1&2"));
}

TEST_F(StillPanel, RecallValuesInPairModeCopyToThePartner) {
  Show(fm_test::kTestPanelPage);
  Pair(true);
  Push("Frame Mem@Recall@Recall Thumbnail@FM3#Mpic");
  EXPECT_STREQ(FMStill_GetOutputFile(2), "Mpic");
  EXPECT_STREQ(FMStill_GetOutputFile(3), "Spic");
  EXPECT_EQ(Caption(3), "pic (S)");
  ASSERT_FALSE(PostedOf(LMSG_FMOUTCHANGE).empty());
  EXPECT_EQ(PostedOf(LMSG_FMOUTCHANGE)[0].a, 2);
  Push("Frame Mem@Recall@Recall Thumbnail@FM3#B");
  EXPECT_EQ(Caption(2), "- Black -");
  EXPECT_EQ(Caption(3), "- Black -");
  EXPECT_EQ(FMStill_GetOutputFile(3), nullptr);
  Push({"Frame Mem@Recall@Recall Thumbnail@FM9#Mx", "Frame Mem@Recall@Recall Thumbnail@FM0#Mx"});
  Push("Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#Normal");
  EXPECT_EQ(FmStillOutputs[1].repositioned, 1u);
  Push("Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#null");
  EXPECT_EQ(FmStillOutputs[0].repositioned, 0u);
  Push("Frame Mem@Reposition/Lock@Lock@Lock@FM4#true");
  EXPECT_EQ(FmStillOutputs[3].locked, 1u);
  EXPECT_EQ(FmStillOutputs[4].locked, 0u);
}

TEST_F(StillPanel, SelectKeepsTheLowBitAndPostsTheLocalValue) {
  Show(fm_test::kTestPanelPage);
  Push("Frame Mem@Recall@Recall Thumbnail@Select#FM1&2");
  Touch(150, 200);  // box 1: FM2
  ASSERT_EQ(FMStill_GetSelected(), 1);
  PostedMessages().clear();
  Handled().clear();
  Push("Frame Mem@Recall@Recall Thumbnail@Select#FM5&6");
  EXPECT_EQ(FMStill_GetSelected(), 5);
  ASSERT_EQ(Count(LMSG_FMSELCHANGE), 1);
  EXPECT_EQ(PostedOf(LMSG_FMSELCHANGE)[0].a, 5);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Frame Mem@Recall@Recall Thumbnail@Select#FM5&6"));
  Push("Frame Mem@Recall@Recall Thumbnail@Select#FM9&10");
  EXPECT_EQ(FMStill_GetSelected(), 5);
  Sent();
  Button("LOCAL@Frame Mem@Recall@Recall Thumbnail@Select");  // no value: nothing
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Frame Mem@Recall@Recall Thumbnail@Select"),
                  reinterpret_cast<intptr_t>("FM3&4"), 0, 0);
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4"));
}

TEST_F(StillPanel, RecordValuesAndProcessors) {
  Show(fm_test::kTestPanelPage);
  Select(2);
  Push("Frame Mem@Animation@Record@Record@PROC2#0,1,0");
  EXPECT_STREQ(FmStillOutputs[3].mode, "Rec");
  EXPECT_EQ(Caption(3), "- Record -");
  Push({"Frame Mem@Animation@Record@Record@PROC1#0,1", "Frame Mem@Animation@Record@Record@PROC3#0,1,0",
        "Frame Mem@Animation@Record@Record@PROC1#0,0,0"});
  EXPECT_STRNE(FmStillOutputs[2].mode, "Rec");
  Push({"Frame Mem@Edit@Freeze@Box Mask@PROC1#false", "Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true",
        "Frame Mem@Edit@Composite@Frgd Color@PROC2#true", "Frame Mem@Edit@Composite@Bkgd Black@PROC1#true"});
  EXPECT_EQ(FmStillProcs[0].record_ready, 1u);
  EXPECT_STREQ(FmStillProcs[1].fg, "Col");
  EXPECT_STREQ(FmStillProcs[0].fg, "FMS");
  EXPECT_STREQ(FmStillProcs[1].bg, "Stl");  // copied only in pair mode
  EXPECT_EQ(FMStill_ProcWordLit(0, 1), 1);
  EXPECT_STREQ(FMStill_ProcMiddleWord(0), "Frz");  // "Rec" on the Record page only
}

TEST_F(StillPanel, PairChangePostsAndReadsEveryItemButSelect) {
  Show(fm_test::kTestPanelPage);
  Sent();
  PostedMessages().clear();
  Pair(true);
  ASSERT_EQ(Count(LMSG_FMPAIRCHANGE), 1);
  EXPECT_EQ(PostedOf(LMSG_FMPAIRCHANGE)[0].a, 1);
  const std::vector<std::string> sent = FmSent();
  ASSERT_EQ(sent.size(), 37u);
  EXPECT_EQ(sent[0], "read Frame Mem@Recall@Recall Thumbnail@FM1");
  EXPECT_EQ(sent[36], "read Frame Mem@Animation@Record@Record@PROC2");
  Pair(true);
  EXPECT_EQ(Count(LMSG_FMPAIRCHANGE), 1);
  EXPECT_TRUE(FmSent().empty());
}

TEST_F(StillPanel, WheelOverTheGridGoesToTheBarArrow) {
  Show(fm_test::kTestPanelPage);
  const ScrollBarRecord bar = ScrollBar_Get(0);
  int32_t x = 200, y = 300;
  EXPECT_EQ(FMStill_MapWheel(&x, &y, 4), 1);
  EXPECT_EQ(x, bar.up_x0);
  EXPECT_EQ(y, bar.up_y0);
  x = 200, y = 300;
  EXPECT_EQ(FMStill_MapWheel(&x, &y, 5), 1);
  EXPECT_EQ(y, bar.down_y1);
  x = 50, y = 300;
  EXPECT_EQ(FMStill_MapWheel(&x, &y, 4), 0);
  x = 200, y = 100;
  EXPECT_EQ(FMStill_MapWheel(&x, &y, 4), 0);
  Show(fm_test::kTestEmptyPage);
  x = 200, y = 300;
  EXPECT_EQ(FMStill_MapWheel(&x, &y, 4), 0);
}

TEST_F(StillPanel, GroupsOfNumberedFrames) {
  int32_t n = 1;
  for (const char* name : {"clip001", "clip002", "clip010", "clipx"}) {
    Still(n++, std::string("M") + name);
    Still(n++, std::string("S") + name);
  }
  Show(fm_test::kTestGroupPage);
  ASSERT_EQ(FMStill_GetGroupCount(), 2);
  EXPECT_EQ(FMStill_GetGroupSize(0), 3);
  EXPECT_EQ(FMStill_GetGroupFrame(0, 0), 1);
  EXPECT_EQ(FMStill_GetGroupFrame(0, 1), 2);
  EXPECT_EQ(FMStill_GetGroupFrame(0, 2), 10);
  EXPECT_EQ(FMStill_GetGroupSize(1), 1);
  const KnobObject* k3 = KnobWithId(3);
  ASSERT_NE(k3, nullptr);
  EXPECT_EQ(k3->minimum, 1);
  EXPECT_EQ(k3->maximum, 10);
  EXPECT_EQ(FMStill_StepGroupCursor("1"), 0);
  EXPECT_EQ(KnobWithId(3)->value, 2);
  EXPECT_EQ(FMStill_StepGroupCursor("1"), 0);
  EXPECT_EQ(FMStill_StepGroupCursor("1"), -1);  // past the last frame
  EXPECT_EQ(FMStill_SeekGroupCursor(2), 0);
  EXPECT_EQ(KnobWithId(3)->value, 2);
  PostedMessages().clear();
  DispatchMessage(MSG_PRESS, 520, 300, 1, 0);  // sub cell of group 0
  const std::vector<PostedMessage> sel = PostedOf(LMSG_FMREGSEL);
  ASSERT_EQ(sel.size(), 1u);
  EXPECT_EQ(sel[0].b, 1);
  EXPECT_STREQ(reinterpret_cast<const char*>(sel[0].c), "Sclip001");
  EXPECT_EQ(FMStill_SetGroupMarked(0, 2, 1), 0);
  EXPECT_EQ(FMStill_FindMarkedGroup(), 0);
  FMStill_SetGroupMarked(0, 0, 0);
  EXPECT_EQ(FMStill_FindMarkedGroup(), -1);
  EXPECT_EQ(FMStill_SetGroupMarked(5, 0, 1), -1);
}

TEST_F(StillPanel, NoGroupsGreysTheButtons) {
  Show(fm_test::kTestGroupPage);
  EXPECT_EQ(FMStill_GetGroupCount(), 0);
  EXPECT_EQ(KnobWithId(1)->maximum, 1);
  EXPECT_EQ(KnobWithId(1)->value, 1);
  EXPECT_EQ(KnobWithId(3)->minimum, 0);
  EXPECT_EQ(KnobWithId(3)->maximum, 0);
  EXPECT_EQ(FMStill_StepGroupCursor("1"), -1);
  EXPECT_EQ(FMStill_SeekGroupCursor(1), -1);
}

TEST_F(StillPanel, CountChangeEmptiesTheOutputs) {
  Show(fm_test::kTestPanelPage);
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#Mpic");
  ASSERT_STREQ(FMStill_GetOutputFile(0), "Mpic");
  FMCtrl_SetRegMax(500);
  EXPECT_EQ(FMStill_GetOutputFile(0), nullptr);
  EXPECT_EQ(Caption(0), "- Black -");
}

TEST_F(StillPanel, EntriesBeyondTheListSizeAreLeftOutAndLogged) {
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(2100);
  for (int32_t n = 1; n <= 2100; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "%cp%04d", n % 2 ? 'M' : 'S', (n + 1) / 2);
    Still(n, name);
  }
  const std::string log = LogEcho([&] { Show(fm_test::kTestPanelPage); });
  EXPECT_EQ(FMStill_GetEntryCount(), FM_PANEL_ENTRIES);
  EXPECT_NE(log.find("more than 2048 entries"), std::string::npos);
  EXPECT_EQ(FMStill_GetEntryName(FM_PANEL_ENTRIES), nullptr);
}

}  // namespace
