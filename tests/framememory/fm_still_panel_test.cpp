// The stills panel (component kind 12) on test records: subscriptions, the list and its pairs,
// the outputs and processors from their values, touches, the wheel and the group view.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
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
  // A track position c shows entry c * 4 - 4 first, limited to the list.
  for (const auto& [position, first] : {std::pair{2, 4}, std::pair{1, 0}, std::pair{3, 8}, std::pair{0, 0},
                                        std::pair{9, 12}}) {
    DispatchMessage(LMSG_SBSEL, 0, 0, position, 0);
    EXPECT_EQ(FMStill_GetFirstEntry(), first) << position;
    EXPECT_EQ(ScrollBar_Get(0).position, first / 4) << position;
    EXPECT_EQ(KnobWithId(1)->value, first / 4 + 1) << position;
  }
  DispatchMessage(LMSG_SBSEL, 0, 0, 3, 0);
  DispatchMessage(LMSG_SBSEL, 1, 0, -1, 0);  // an arrow steps one line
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

// A recall value's first letter names the output's state; any other value is the file it shows.
TEST_F(StillPanel, RecallValuesNameTheStateByTheirFirstLetter) {
  Show(fm_test::kTestPanelPage);
  const struct {
    const char* value;
    const char* state;
    const char* caption;
  } cases[] = {
      {"Black", "Blk", "- Black -"},   {"Through", "Thr", "- Through -"}, {"Freeze", "Frz", "- Freeze -"},
      {"E", "Com", "- Composite -"},  {"Mpic", "Fil", "pic"},           {"Spic", "Fil", "pic (S)"},
      {"Composite", "Fil", "omposite"},
  };
  for (const auto& c : cases) {
    Push(std::string("Frame Mem@Recall@Recall Thumbnail@FM2#") + c.value);
    EXPECT_STREQ(FmStillOutputs[1].mode, c.state) << c.value;
    EXPECT_EQ(Caption(1), c.caption) << c.value;
  }
}

// Each view puts scroll bar 0 where its cells are: beside the lower rows or beside the whole grid.
TEST_F(StillPanel, EachViewPlacesItsScrollBar) {
  const struct {
    uint32_t page;
    int32_t y, height;
  } cases[] = {
      {fm_test::kTestPanelPage, 282, 208},  // 2 x 4
      {fm_test::kTestGroupPage, 282, 208},  // groups
      {FM_DELETE_THUMB_PAGE, 82, 318},      // 3 x 4
      {FM_FIELD_INVERT_PAGE, 82, 318},      // marked 3 x 4
  };
  SwrModelType = 1;  // a system with Field Invert
  SwrRecords[0].format = 4;
  for (const auto& c : cases) {
    ASSERT_EQ(Show(c.page), c.page);
    const ScrollBarRecord bar = ScrollBar_Get(0);
    EXPECT_EQ(bar.x, 645) << std::hex << c.page;
    EXPECT_EQ(bar.y, c.y) << std::hex << c.page;
    EXPECT_EQ(bar.height, c.height) << std::hex << c.page;
  }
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

// A record value marks the output of the selected pair that the processor feeds, also with the
// pair's second output selected; with the mask link on, processor 1's box mask decides record ready.
TEST_F(StillPanel, RecordValuesFollowThePairAndTheMaskLink) {
  Show(fm_test::kTestPanelPage);
  Select(3);  // FM4
  Push("Frame Mem@Animation@Record@Record@PROC1#0,1,0");
  EXPECT_STREQ(FmStillOutputs[2].mode, "Rec");
  EXPECT_STRNE(FmStillOutputs[4].mode, "Rec");
  struct Case {
    const char* link;
    uint32_t ready;
  } cases[] = {{"true", 1u}, {"false", 0u}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.link);
    Push({std::string("Frame Mem@Edit@Freeze@Mask Link#") + c.link, "Frame Mem@Edit@Freeze@Box Mask@PROC1#false",
          "Frame Mem@Edit@Freeze@Box Mask@PROC2#true", "Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true"});
    EXPECT_EQ(FmStillProcs[1].record_ready, c.ready);
    Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false");
  }
  Push({"Frame Mem@Edit@Freeze@Mask Link#false", "Frame Mem@Edit@Freeze@Box Mask@PROC2#false"});
}

// In pair mode processor 1's background, freeze enable and edit enable reach processor 2 as well;
// the foreground stays per processor.
TEST_F(StillPanel, InPairModeProcessorOnesValuesReachProcessorTwo) {
  Show(fm_test::kTestPanelPage);
  Pair(true);
  Push({"Frame Mem@Edit@Composite@Bkgd Black@PROC1#true", "Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true",
        "Frame Mem@Edit@Composite@Edit Enable@PROC1#true", "Frame Mem@Edit@Composite@Frgd Color@PROC1#true"});
  EXPECT_STREQ(FmStillProcs[1].bg, "Blk");
  EXPECT_EQ(FmStillProcs[1].freeze, 1u);
  EXPECT_EQ(FmStillProcs[1].edit, 1u);
  EXPECT_STREQ(FmStillProcs[1].fg, "FMS");
  Push({"Frame Mem@Edit@Composite@Bkgd Black@PROC1#false", "Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
        "Frame Mem@Edit@Composite@Edit Enable@PROC1#false", "Frame Mem@Edit@Composite@Frgd Color@PROC1#false"});
  Pair(false);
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
  // The group view takes the wheel over its cells only, from x 380.
  Show(fm_test::kTestGroupPage);
  x = 300, y = 300;
  EXPECT_EQ(FMStill_MapWheel(&x, &y, 5), 0);
  x = 400, y = 300;
  EXPECT_EQ(FMStill_MapWheel(&x, &y, 5), 1);
  EXPECT_EQ(y, ScrollBar_Get(0).down_y1);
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

  // A track position c makes group c - 1 the top one, limited to the groups.
  for (const auto& [position, group] : {std::pair{2, 1}, std::pair{1, 0}, std::pair{0, 0}, std::pair{5, 1}}) {
    PostedMessages().clear();
    DispatchMessage(LMSG_SBSEL, 0, 0, position, 0);
    EXPECT_EQ(ScrollBar_Get(0).position, group) << position;
    EXPECT_EQ(KnobWithId(1)->value, group + 1) << position;
    const std::vector<PostedMessage> moved = PostedOf(LMSG_FMREGSEL);
    ASSERT_EQ(moved.size(), 1u) << position;
    EXPECT_EQ(moved[0].a, group) << position;
  }
}

// Knob 1 and the bar's arrows move the group view's top group; the top group becomes the selected
// one, knob 3 takes its frame numbers and the page hears of it (the sub cell's name when the shown
// frame has no main file).
// A pair joins the open group when five characters after the first letter match and the names are
// of one length or both at least seven long; a later frame without a number follows the one before.
TEST_F(StillPanel, GroupsJoinByFiveCharactersAndALikeLength) {
  struct Case {
    std::vector<const char*> names;           // without the M/S letter, in list order
    std::vector<std::vector<int32_t>> frames;  // per group, its frame numbers
  } cases[] = {
      {{"clip0", "clip001"}, {{0}, {1}}},          // 6 and 8 characters
      {{"clip001", "clip01"}, {{1, 1}}},             // 8 and 7
      {{"abcdeX1", "abcdeY22"}, {{0, 1}}},           // no leading digits
      {{"clipa", "clipb"}, {{0}, {0}}},              // the fifth character differs
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.names[0]);
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(1000);
    int32_t n = 1;
    for (const char* name : c.names) {
      Still(n++, std::string("M") + name);
      Still(n++, std::string("S") + name);
    }
    Show(fm_test::kTestGroupPage);
    ASSERT_EQ(FMStill_GetGroupCount(), static_cast<int32_t>(c.frames.size()));
    for (size_t g = 0; g < c.frames.size(); ++g) {
      ASSERT_EQ(FMStill_GetGroupSize(static_cast<int32_t>(g)), static_cast<int32_t>(c.frames[g].size())) << g;
      for (size_t f = 0; f < c.frames[g].size(); ++f)
        EXPECT_EQ(FMStill_GetGroupFrame(static_cast<int32_t>(g), static_cast<int32_t>(f)), c.frames[g][f]) << g << "/" << f;
    }
    Show(fm_test::kTestEmptyPage);
  }
}

TEST_F(StillPanel, GroupViewKnobAndArrowsMoveAndSelectTheTopGroup) {
  int32_t n = 1;
  for (const char* name : {"clip001", "clip002", "clip010", "clipx", "logo005", "logo007"}) {
    Still(n++, std::string("M") + name);
    Still(n++, std::string("S") + name);
  }
  Still(n++, "Spic0003");  // no main file
  Show(fm_test::kTestGroupPage);
  ASSERT_EQ(FMStill_GetGroupCount(), 4);
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, 4);

  struct Move {
    int32_t knob, sb_kind, step;  // a knob-1 value, or (knob 0) a bar message
    int32_t group, first, last, b;
    const char* name;
  };
  const Move moves[] = {
      {3, 0, 0, 2, 5, 7, 0, "Mlogo005"},   // knob 1 counts from 1
      {9, 0, 0, 3, 3, 3, 1, "Spic0003"},   // limited to the last group
      {0, 1, -1, 2, 5, 7, 0, "Mlogo005"},  // an arrow: one group up
      {0, 2, -2, 0, 1, 10, 0, "Mclip001"}, // a page: two
      {0, 1, -1, 0, 1, 10, 0, "Mclip001"}, // not above the first
      {0, 1, 1, 1, 0, 0, 0, "Mclipx"},
      {0, 2, 5, 3, 3, 3, 1, "Spic0003"},   // not past the last
      {1, 0, 0, 0, 1, 10, 0, "Mclip001"},
  };
  for (const Move& m : moves) {
    const std::string what = std::to_string(m.knob) + "/" + std::to_string(m.sb_kind) + "/" + std::to_string(m.step);
    PostedMessages().clear();
    if (m.knob) DispatchMessage(LMSG_KNOBVAR, 1, m.knob, 1, 0);
    else DispatchMessage(LMSG_SBSEL, m.sb_kind, 0, m.step, 0);
    EXPECT_EQ(FMStill_GetCurrentGroup(), m.group) << what;
    const ScrollBarRecord bar = ScrollBar_Get(0);
    EXPECT_EQ(bar.position, m.group) << what;
    EXPECT_EQ(bar.visible, 2) << what;
    EXPECT_EQ(bar.total, 4) << what;
    if (!m.knob) {
      EXPECT_EQ(KnobWithId(1)->value, m.group + 1) << what;
    }
    const KnobObject* k3 = KnobWithId(3);
    EXPECT_EQ(k3->minimum, m.first) << what;
    EXPECT_EQ(k3->maximum, m.last) << what;
    EXPECT_EQ(k3->value, m.first) << what;
    const std::vector<PostedMessage> sel = PostedOf(LMSG_FMREGSEL);
    ASSERT_EQ(sel.size(), 1u) << what;
    EXPECT_EQ(sel[0].a, m.group) << what;
    EXPECT_EQ(sel[0].b, m.b) << what;
    EXPECT_STREQ(reinterpret_cast<const char*>(sel[0].c), m.name) << what;
  }
  // The selected group is the one the frame knob steps through.
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  EXPECT_EQ(FMStill_StepGroupCursor("1"), 0);
  EXPECT_EQ(KnobWithId(3)->value, 7);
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

// ---- Long listings -------------------------------------------------------------------------------

// The list as one build from the whole bank makes it: for each bank-1 file in register order the
// file alone when both of its partner names exist in the bank, else the file and a placeholder for
// the partner (nothing under pairs only), while the entries fit; then in order of the name without
// its first letter, main before sub, equal entries in register order. "<name>@<register>" each.
std::vector<std::string> ListFromScratch(bool pairs_only) {
  std::map<std::string, int32_t> names;
  for (int32_t r = 0; r < SYS_FmemRegMax; ++r)
    if (FMCtrl_IsUsed(r)) ++names[FMCtrl_GetName(r)];
  struct Entry {
    std::string name;
    int32_t reg;
  };
  std::vector<Entry> entries;
  for (int32_t r = 0; r < SYS_FmemRegMax; ++r) {
    const std::string name = FMCtrl_IsUsed(r) ? FMCtrl_GetName(r) : "";
    if (name.empty()) continue;
    const std::string main = "M" + name.substr(1), sub = "S" + name.substr(1);
    if (names.count(main) && names.count(sub)) {
      if (entries.size() + 1 > static_cast<size_t>(FM_PANEL_ENTRIES)) break;
      entries.push_back({name, r});
    } else if (!pairs_only) {
      if (entries.size() + 2 > static_cast<size_t>(FM_PANEL_ENTRIES)) break;
      if (name[0] == 'M') entries.insert(entries.end(), {{name, r}, {sub, -1}});
      else entries.insert(entries.end(), {{main, -1}, {name, r}});
    }
  }
  std::stable_sort(entries.begin(), entries.end(), [](const Entry& x, const Entry& y) {
    const int c = x.name.compare(1, std::string::npos, y.name, 1, std::string::npos);
    return c != 0 ? c < 0 : static_cast<unsigned char>(x.name[0]) < static_cast<unsigned char>(y.name[0]);
  });
  std::vector<std::string> out;
  for (const Entry& e : entries) out.push_back((e.reg >= 0 ? e.name : "-") + "@" + std::to_string(e.reg));
  return out;
}

// The panel's list, the same way (a placeholder shows no name).
std::vector<std::string> PanelList() {
  std::vector<std::string> out;
  for (int32_t i = 0; i < FMStill_GetEntryCount(); ++i) {
    const char* name = FMStill_GetEntryName(i);
    out.push_back(std::string(name ? name : "-") + "@" + std::to_string(FMStill_GetEntryReg(i)));
  }
  return out;
}

std::string SenseLine(int32_t number, const char* status, const std::string& name) {
  return "16@Frame Mem@Status@File Name Sense#" + std::to_string(number) + "," + status + "," + name;
}

// A file name of register n (from 1): main and sub of one name on neighbouring registers, the
// names out of register order; some names have only one side.
std::string PanelListingName(int32_t n, char letter = 'p') {
  char name[16];
  const int32_t r = n - 1;
  const char side = r % 5 == 4 ? 'M' : r % 2 ? 'S' : 'M';
  std::snprintf(name, sizeof name, "%c%c%05d", side, letter, (r / 2 * 7919) % 99991);
  return name;
}

TEST_F(StillPanel, ALongListingIsRebuiltAtTheTickOfItsPassAndMatchesABuildFromTheWholeBank) {
  Show(fm_test::kTestPanelPage);
  Push("16@Frame Mem@Status@Max Register#3000");
  Tick();
  EXPECT_EQ(FMStill_GetEntryCount(), 0);
  // 1500 files in one pass: the list and its knob change only when the pass's tick comes.
  std::vector<std::string> lines;
  for (int32_t n = 1; n <= 1500; ++n) lines.push_back(SenseLine(n, "81", PanelListingName(n)));
  Push(lines);
  EXPECT_EQ(KnobWithId(1)->maximum, 1);
  Tick();
  EXPECT_GT(KnobWithId(1)->maximum, 1);
  EXPECT_EQ(PanelList(), ListFromScratch(false));

  // Then a pass at a time, at most 129 lines each: more files than the list holds, files emptied,
  // renamed and given twice, partners that come and go.
  lines.clear();
  for (int32_t n = 1501; n <= 2600; ++n) lines.push_back(SenseLine(n, "81", PanelListingName(n)));
  for (int32_t n = 3; n <= 1500; n += 11) lines.push_back(SenseLine(n, "0", ""));
  for (int32_t n = 2; n <= 1500; n += 13) lines.push_back(SenseLine(n, "81", PanelListingName(n + 1)));
  for (int32_t n = 7; n <= 600; n += 17) lines.push_back(SenseLine(n, "81", PanelListingName(n, 'q')));
  for (int32_t n = 2601; n <= 2700; ++n) lines.push_back(SenseLine(n, "81", PanelListingName(n - 2600)));
  for (int32_t n = 1; n <= 1100; n += 3) lines.push_back(SenseLine(n, "0", ""));
  for (size_t from = 0; from < lines.size(); from += 129) {
    Push(std::vector<std::string>(lines.begin() + from, lines.begin() + std::min(lines.size(), from + 129)));
    Tick();
    ASSERT_EQ(PanelList(), ListFromScratch(false)) << "after line " << from;
  }
  EXPECT_EQ(FMStill_GetEntryCount(), static_cast<int32_t>(ListFromScratch(false).size()));
}

TEST_F(StillPanel, PairsOnlyFollowsPartnersThatComeAndGoAcrossPasses) {
  Show(fm_test::kTestPairsPage);
  Pair(true);
  std::vector<std::string> lines;
  for (int32_t n = 1; n <= 900; ++n) lines.push_back(SenseLine(n, "81", PanelListingName(n)));
  Push(lines);
  Tick();
  EXPECT_EQ(PanelList(), ListFromScratch(true));
  for (int32_t step = 0; step < 5; ++step) {
    lines.clear();
    for (int32_t n = 2 + step; n <= 900; n += 9)
      lines.push_back(SenseLine(n, step % 2 ? "81" : "0", PanelListingName(n)));
    Push(lines);
    Tick();
    ASSERT_EQ(PanelList(), ListFromScratch(true)) << "step " << step;
  }
  Pair(false);  // the list is made again with its placeholders
  EXPECT_EQ(PanelList(), ListFromScratch(false));
}

}  // namespace
