// The clip panel (component kind 16) on test records: subscriptions, recall values, pairs, touches.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/dispatch_state.h"
#include "core/page_record.h"
#include "framememory/fm_clip.h"
#include "framememory/framememory.h"
#include "kit/text.h"
#include "tests/framememory/fm_harness.h"
#include "tests/support/log_echo.h"
#include "tests/support/pixel_probes.h"

namespace {

using page_test::Has;

constexpr uint32_t kPanelPage = 0x25310000;
constexpr uint32_t kDualPage = 0x25220000;
constexpr uint32_t kOtherPage = 0x33000000;
constexpr uint32_t kEmptyPage = 0x25390000;
constexpr uint32_t kBankPage = 0x32000000;  // outside the frame-memory pages, without the panel
constexpr uint32_t kWords[8] = {1, 0, 1, 0, 1, 1, 0, 0};
constexpr uint32_t kRecallPage = 0x25320000;  // the recall section without the Pair button's items
constexpr uint32_t kRecallWords[8] = {1, 0, 0, 0, 0, 0, 0, 0};
constexpr uint32_t kGroupGridPage = 0x25330000, kSideGridPage = 0x25340000;  // grids beside view 0's own style
constexpr uint32_t kGroupGridWords[8] = {0, 0, 0, 0, 0, 1, 1, 0};
constexpr uint32_t kSideGridWords[8] = {0, 0, 0, 0, 0, 1, 0, 1};

const PageRecord kPages[] = {
    {kPanelPage, {"Frame Mem", "Clip"}, {{KIND_FM_CLIPS, kWords, 0}}},
    {kDualPage, {"Frame Mem", "Dual"}, {{KIND_FM_CLIPS, kWords, 0}}},
    {kOtherPage, {"Status"}, {{KIND_FM_CLIPS, kWords, 0}}},
    {kEmptyPage, {"Frame Mem", "Empty"}, {}},
    {kRecallPage, {"Frame Mem", "Recall"}, {{KIND_FM_CLIPS, kRecallWords, 0}}},
    {kGroupGridPage, {"Frame Mem", "Groups"}, {{KIND_FM_CLIPS, kGroupGridWords, 0}}},
    {kSideGridPage, {"Frame Mem", "Sides"}, {{KIND_FM_CLIPS, kSideGridWords, 0}}},
    {kBankPage, {"M/E-2", "Misc"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

class ClipPanel : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    NewFrameMemoryMode = 1;
    ActiveSwrCount = 0;
    Page_InstallTable(kPages);
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    for (int32_t n = 1; n <= 3; ++n) {
      FMCtrl_FileNameSenseMsg((std::to_string(n) + ",81,Mclip000" + std::to_string(n)).c_str());
      FMCtrl_FileNameSenseMsg((std::to_string(n + 3) + ",81,Sclip000" + std::to_string(n)).c_str());
    }
    FMCtrl_FileNameSenseMsg("7,81,Mpic");
    FMClip_SetPairDisabled(1);  // pair mode and flags off
    FMClip_SetPairDisabled(0);
    FMClip_ResetOutputs();
    FmClipSelected = 0;
    RequestedDmeIndex = -1;
    Sent();
  }
  void TearDown() override {
    Show(kEmptyPage);  // the panel's removes go out now, not into the next test's link
    while (Net_TextQueueCount() > 0) send_client_command();
    Sent();
    FMCtrl_SetRegMax(0);
    NewFrameMemoryMode = 0;
    FmTest::TearDown();
  }
  // The panel's lines: those of the frame-memory items.
  std::vector<std::string> PanelSent() {
    std::vector<std::string> out;
    for (const std::string& l : Sent())
      if (l.find("Frame Mem@") != std::string::npos) out.push_back(l);
    return out;
  }
  static bool Posted(uint32_t code) {
    for (const PostedMessage& m : PostedMessages())
      if (m.code == code) return true;
    return false;
  }
};

TEST_F(ClipPanel, CreationSubscribesAndTakesTheRequestedOutput) {
  Show(kPanelPage);
  const std::vector<std::string> sent = PanelSent();
  ASSERT_GE(sent.size(), 14u);
  EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + 6),
            (std::vector<std::string>{"add Frame Mem@Clip@Pair@FM1&2", "add Frame Mem@Clip@Pair@FM3&4",
                                      "add Frame Mem@Clip@Pair@FM5&6", "add Frame Mem@Clip@Pair@FM7&8",
                                      "read Frame Mem@Recall@Recall Thumbnail@Pair",
                                      "add Frame Mem@Recall@Recall Thumbnail@Select"}));
  EXPECT_EQ(sent[6], "add Frame Mem@Clip@Recall@FM1");
  EXPECT_EQ(sent[13], "add Frame Mem@Clip@Play@FM1");
  EXPECT_TRUE(Has(sent, "read 16@Frame Mem@Status@Folder Name Sense"));
  Show(kEmptyPage);
  const std::vector<std::string> removed = PanelSent();
  EXPECT_TRUE(Has(removed, "remove Frame Mem@Clip@Pair@FM7&8"));
  EXPECT_TRUE(Has(removed, "remove Frame Mem@Clip@Play@FM8"));
  EXPECT_FALSE(Has(removed, "remove Frame Mem@Recall@Recall Thumbnail@Pair"));

  RequestedDmeIndex = 2;
  Show(kPanelPage);
  const std::vector<std::string> again = PanelSent();
  ASSERT_GE(again.size(), 3u);
  EXPECT_EQ(std::vector<std::string>(again.begin(), again.begin() + 3),
            (std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4",
                                      "read Frame Mem@Clip@Recall@FM3", "read Frame Mem@Clip@Recall@FM4"}));
  EXPECT_EQ(RequestedDmeIndex, -1);
  EXPECT_EQ(FMClip_GetFmSelect(), 2);
}

TEST_F(ClipPanel, RecallValuesFollowTheOutputsAndCopyToThePartner) {
  Show(kPanelPage);
  Push("Frame Mem@Clip@Pair@FM1&2#true");
  EXPECT_EQ(FMClip_GetPairMode(), 1);
  std::string clip = "Frame Mem@Recall@Recall Thumbnail@FM1#";
  clip += static_cast<char>('M' | 0x80);
  clip += "clip0002";
  const std::string log = LogEcho([&] { Push(clip); });
  EXPECT_EQ(Occurrences(log, "Copy from FM1 to FM2 (Clip)"), 1);
  EXPECT_STREQ(FmClipOutputs[0].mode, "Clp");
  EXPECT_EQ(FmClipOutputClips[0].frames, 3);
  EXPECT_EQ(FmClipOutputClips[1].side, 1);
  EXPECT_STREQ(FmClipOutputs[1].name, "Sclip0002");
  EXPECT_TRUE(Posted(LMSG_FMOUTCHANGE));
  const FmRecallInfo* info = FMClip_GetRecallInfo(0);
  ASSERT_NE(info, nullptr);
  EXPECT_EQ(info->is_clip, 1u);
  EXPECT_EQ(info->has_pair, 1u);

  // A still reaches FM2 as its sub file only while the recall pair is on.
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#Mpic");
  EXPECT_STREQ(FmClipOutputs[1].mode, "Clp");
  Push({"Frame Mem@Recall@Recall Thumbnail@Pair#true", "Frame Mem@Recall@Recall Thumbnail@FM1#Mpic"});
  EXPECT_STREQ(FmClipOutputs[1].name, "Spic");
  EXPECT_NE(FMClip_GetStillOutput(0), nullptr);
  Push("Frame Mem@Recall@Recall Thumbnail@FM9#Mpic");  // no such output
  Push("Frame Mem@Recall@Recall Thumbnail@FM3#B");
  EXPECT_STREQ(FmClipOutputs[2].mode, "Blk");
  const std::string empty = LogEcho([&] { Push("Frame Mem@Recall@Recall Thumbnail@FM3#"); });
  EXPECT_EQ(Occurrences(empty, "Recall value of FM3 is empty: ignored"), 1);
  EXPECT_STREQ(FmClipOutputs[2].mode, "Blk");
  EXPECT_EQ(FMClip_GetStillOutput(2), nullptr);
  // The first letter names the state; any other value is a still file.
  for (const auto& [value, mode] : {std::pair{"T", "Thr"}, std::pair{"F", "Frz"}, std::pair{"E", "Com"},
                                    std::pair{"B", "Blk"}, std::pair{"Mpic", "Fil"}}) {
    Push(std::string("Frame Mem@Recall@Recall Thumbnail@FM3#") + value);
    EXPECT_STREQ(FmClipOutputs[2].mode, mode) << value;
  }
  // A clip record marks the selected pair recording only when its third field is 2.
  Push({"Frame Mem@Recall@Recall Thumbnail@FM1#B", "Frame Mem@Recall@Recall Thumbnail@FM2#B"});
  Push("Frame Mem@Clip@Rec@PROC1#0,0,1,0");
  EXPECT_STREQ(FmClipOutputs[0].mode, "Blk");
  Push("Frame Mem@Clip@Rec@PROC1#0,0,2,0");
  EXPECT_STREQ(FmClipOutputs[0].mode, "Rec");
  EXPECT_STREQ(FmClipOutputs[1].mode, "Rec");
}

TEST_F(ClipPanel, TheRecallBoxTitleIsCentredInItsBand) {
  Show(kPanelPage);
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#Mpic");
  Tick();
  // Box 0 at (110, 80): the title band is x 117 .. 228, y 132 .. 146, the title in the marking colour.
  const auto title = ExactPixels(117, 132, 228, 146, 0x00DDD4);
  ASSERT_FALSE(title.empty());
  int32_t left = 111, right = 0;
  for (const auto& p : title) {
    left = std::min(left, p.first);
    right = std::max(right, p.first);
  }
  EXPECT_NEAR((left + right) / 2, 55, 3);

  // A title wider than the band is cut there: the box around the band stays as it was.
  auto beside = [] {
    std::vector<RgbColor> out;
    for (int32_t y = 132; y <= 146; ++y)
      for (int32_t x : {106, 107, 108, 109, 110, 111, 112, 113, 114, 115, 116, 229, 230, 231, 232, 233, 234, 235, 236})
        out.push_back(Probe(x, y));
    return out;
  };
  const std::vector<RgbColor> before = beside();
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#SWWWWWWWWWW");
  Tick();
  ASSERT_GT(Text_Width("WWWWWWWWWW (S)", 3), 112);
  EXPECT_EQ(beside(), before);
}

TEST_F(ClipPanel, TouchesSelectPairAndSendOnlyWhatTheyAsk) {
  Show(kPanelPage);
  Sent();
  PostedMessages().clear();
  Touch(500, 100);  // pair-select button FM3&4
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@Select#FM3&4",
                                              "read Frame Mem@Clip@Recall@FM3", "read Frame Mem@Clip@Recall@FM4"}));
  EXPECT_EQ(FMClip_GetFmSelect(), 0);
  Push("Frame Mem@Recall@Recall Thumbnail@Select#FM3&4");
  EXPECT_EQ(FMClip_GetFmSelect(), 2);
  EXPECT_TRUE(Posted(LMSG_FMSELCHANGE));
  Push("Frame Mem@Recall@Recall Thumbnail@Select#FM1&2");
  Sent();

  Touch(610, 110);  // Pair
  EXPECT_TRUE(Has(Sent(), "put Frame Mem@Clip@Pair@FM1&2#true"));
  Touch(300, 120);  // recall box 1
  EXPECT_EQ(FMClip_GetFmSelect(), 1);
  FMClip_SetPairDisabled(1);
  Touch(610, 110);
  EXPECT_TRUE(Sent().empty());

  // On the dual page the partner box marks both.
  Show(kDualPage);
  Touch(150, 120);
  EXPECT_EQ(FMClip_GetDualSelect(0), 1);
  EXPECT_EQ(FMClip_GetFmSelect(), 0);
  Touch(150, 120);
  EXPECT_EQ(FMClip_GetDualSelect(0), 0);
  EXPECT_EQ(FMClip_GetFmSelect(), 1);

  // Outside the frame-memory pages the select arrives as the transition item and is passed on.
  Show(kOtherPage);
  Sent();
  Push("Status@Misc@Transition@Clip Transition Type#FM5&6");
  EXPECT_TRUE(Has(Sent(), "put Frame Mem@Recall@Recall Thumbnail@Select#FM5&6"));
  EXPECT_EQ(FMClip_GetFmSelect(), 5);
}

// With the Pair button the pair flags come from the per-pair items: a change of any pair's flag
// is announced and the outputs are read again; the pair mode follows the selected pair only.
TEST_F(ClipPanel, APairFlagChangeIsAnnouncedForEveryPair) {
  Show(kPanelPage);
  Sent();
  PostedMessages().clear();
  Push("Frame Mem@Clip@Pair@FM3&4#true");
  EXPECT_EQ(FMClip_GetPairFlag(2), 1);
  EXPECT_EQ(FMClip_GetPairMode(), 0);
  ASSERT_TRUE(Posted(LMSG_FMPAIRCHANGE));
  const std::vector<std::string> reads = PanelSent();
  EXPECT_TRUE(Has(reads, "read Frame Mem@Recall@Recall Thumbnail@FM8"));
  EXPECT_TRUE(Has(reads, "read Frame Mem@Edit@Composite@Edit Enable@PROC2"));
  PostedMessages().clear();
  Push("Frame Mem@Clip@Pair@FM3&4#true");  // no change
  EXPECT_FALSE(Posted(LMSG_FMPAIRCHANGE));
  EXPECT_TRUE(PanelSent().empty());
  Push("Frame Mem@Clip@Pair@FM3&4#false");
}

// A recall box showing a clip of the second bank marks it "E" (not in the four-M/E program), one
// with ancillary data "A", both on the box's empty picture.
TEST_F(ClipPanel, TheRecallBoxBadgesOfAClip) {
  FMCtrl_ExtendedCapacityMsg("1");
  for (int32_t n = 1; n <= 2; ++n)
    FMCtrl_FileNameSenseMsg((std::to_string(16384 + n) + ",81,Mclpb000" + std::to_string(n)).c_str());
  FMCtrl_AncillaryMsg("0,Mclpb,1");
  Show(kPanelPage);
  std::string clip = "Frame Mem@Recall@Recall Thumbnail@FM1#";
  clip += static_cast<char>('M' | 0x80);
  clip += "clpb0001";
  Push(clip);
  Tick();
  // Whether a badge's letter shows in the 6 x 10 pixels from (x0, y0), black without it.
  auto drawn = [](int32_t x0, int32_t y0) { return ExactPixels(x0, y0, x0 + 5, y0 + 9, 0).size() < 60; };
  EXPECT_EQ(drawn(218, 92), !build::FourMe) << "E";
  EXPECT_TRUE(drawn(218, 108)) << "A";
  Show(kEmptyPage);
  FMCtrl_ExtendedCapacityMsg("0");
}

// A touched recall box or pair-select button shows its pressed image with the content one pixel
// right and down for 150 ms.
TEST_F(ClipPanel, APressedBoxOrButtonShiftsItsContent) {
  Show(kPanelPage);
  Tick();
  struct Case {
    int32_t touch_x, touch_y, x, y, image, probe_x, probe_y;
    RgbColor content;  // the colour the content leaves at the probe while it is not pressed
  };
  const Case cases[] = {
      {300, 120, 242, 80, IMG_FM_on, 7, 7, 0},             // recall box 1: its black picture area
      {500, 100, 484, 80, IMG_FMOUT_down, 4, 7, 0x313A41},  // FM3&4: its first marker
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.touch_x);
    const RgbColor image = ImagePixel(Graphics_Image(c.image), c.probe_x, c.probe_y);
    ASSERT_NE(image, c.content);
    EXPECT_EQ(Probe(c.x + c.probe_x, c.y + c.probe_y), c.content);
    DispatchMessage(MSG_PRESS, c.touch_x, c.touch_y, 1, 0);
    DispatchMessage(MSG_RELEASE, c.touch_x, c.touch_y, 0, 0);
    Tick();
    EXPECT_EQ(Probe(c.x + c.probe_x, c.y + c.probe_y), image);
    EXPECT_EQ(Probe(c.x + c.probe_x + 1, c.y + c.probe_y + 1), c.content);
    Tick(150);
    EXPECT_EQ(Probe(c.x + c.probe_x, c.y + c.probe_y), c.content);
  }
}

// A clip's ancillary change redraws its card in the grids, except on the pages whose view 0 shows
// groups or still sides.
TEST_F(ClipPanel, AnAncillaryChangeMarksTheClipsCardOnlyOnGridPages) {
  for (const auto& [page, marked] : {std::pair{kPanelPage, 1}, std::pair{kGroupGridPage, 0}, std::pair{kSideGridPage, 0}}) {
    SCOPED_TRACE(testing::Message() << std::hex << page);
    Show(page);
    FmView* v = FmView_Create();
    ASSERT_NE(v, nullptr);
    v->columns = 5;
    v->rows = 3;
    v->x = 110;
    v->y = 327;
    v->cell_width = 68;
    v->cell_height = 56;
    v->pitch_x = 80;
    v->pitch_y = 66;
    FmList_BuildFolder(v->list, FM_LIST_CLIPS, 0, 0);
    FmView_Open(v);
    ASSERT_GE(v->list->count, 1);
    ASSERT_EQ(v->list->rows[0]->kind, FM_LIST_CLIP);
    Tick();
    ASSERT_EQ(v->list->rows[0]->redraw, 0);
    DispatchMessage(LMSG_FMCTRLCHANGE, static_cast<intptr_t>(v->list->rows[0]->index), FM_CHANGE_ANCILLARY, 0, 0);
    EXPECT_EQ(v->list->rows[0]->redraw, marked);
    FmView_FreeAll();
  }
}

// The Pair button belongs to the recall section: it shows a change of its state there too,
// though only the pair-by-button pages take its touches.
TEST_F(ClipPanel, TheRecallSectionShowsThePairButtonWhenItChanges) {
  Show(kRecallPage);
  Tick();
  EXPECT_FALSE(ShowsImage(602, 96, IMG_TGL_o0_dis));
  FMClip_SetPairDisabled(1);
  Tick();
  EXPECT_TRUE(ShowsImage(602, 96, IMG_TGL_o0_dis));
  FMClip_SetPairDisabled(0);
  Tick();
  EXPECT_TRUE(ShowsImage(602, 96, IMG_TGL_p0o0));
  Sent();
  Touch(610, 110);
  EXPECT_TRUE(PanelSent().empty());
}

// Outside the frame-memory pages the panel subscribes the transition item of its page's bank; on
// leaving it removes that item whatever page follows, and a panel on a frame-memory page removes
// none.
TEST_F(ClipPanel, LeavingRemovesTheTransitionItemTakenOnEntry) {
  struct Case {
    uint32_t shown, next;
    std::vector<std::string> removes;
  };
  const std::vector<std::string> status_item = {"remove Status@Misc@Transition@Clip Transition Type"};
  const Case cases[] = {
      {kOtherPage, kEmptyPage, status_item},
      {kOtherPage, kBankPage, status_item},
      {kPanelPage, kBankPage, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(testing::Message() << std::hex << c.shown << " to " << c.next);
    Show(c.shown);
    Sent();
    Show(c.next);
    EXPECT_EQ(page_test::Starting(page_test::Containing(Sent(), "Clip Transition Type"), "remove "), c.removes);
  }
}

}  // namespace

namespace {

class ClipTiming : public ClipPanel {
 protected:
  void SetUp() override {
    ClipPanel::SetUp();
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    for (int32_t n = 1; n <= 12; ++n) {
      char name[12];
      std::snprintf(name, sizeof name, "Mlong%04d", n);
      FMCtrl_FileNameSenseMsg((std::to_string(n) + ",81," + name).c_str());
    }
    Show(kPanelPage);
    std::string recall = "Frame Mem@Recall@Recall Thumbnail@FM1#";
    recall += static_cast<char>('M' | 0x80);
    recall += "long0001";
    Push(recall);
    Sent();
  }
};

// The keypads stay inside the clip and the other point; a linked point applies to the partner.
TEST_F(ClipTiming, KeypadLimitsFollowThePointsAndALinkedPointSetsThePartner) {
  std::string recall = "Frame Mem@Recall@Recall Thumbnail@FM2#";
  recall += static_cast<char>('M' | 0x80);
  recall += "long0001";
  Push(recall);
  Push({"Frame Mem@Clip@Start TC@FM1#0,4,3", "Frame Mem@Clip@Stop TC@FM1#0,4,9"});
  Pass();
  struct Case {
    int32_t x;
    const char* title;
    double low, high;
  };
  const Case cases[] = {
      {430, "FM1 Start TC", 0, 9},     // up to the stop point
      {521, "FM1 Current TC", 0, 11},  // the whole clip
      {612, "FM1 Stop TC", 3, 11},     // from the start point
  };
  for (const Case& c : cases) {
    Touch(c.x, 220);
    ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD) << c.title;
    EXPECT_STREQ(BoxCurrent.title, c.title);
    EXPECT_EQ(BoxCurrent.minimum, c.low) << c.title;
    EXPECT_EQ(BoxCurrent.maximum, c.high) << c.title;
    Box_Close();
    Pass();
  }
  // The keypad reads a timecode: the frame typed goes out as the point.
  Sent();
  Touch(430, 220);
  TypeNumber("7");  // 00:00:00:07
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Frame Mem@Clip@Start TC@FM1#0,4,7"});
  // A link field beginning with "1" on the pair's first output sets both; on the second, only it.
  Push("Frame Mem@Clip@Start TC@FM1#1,4,2");
  EXPECT_EQ(FmClipOutputClips[0].start, 2);
  EXPECT_EQ(FmClipOutputClips[1].start, 2);
  Push("Frame Mem@Clip@Stop TC@FM2#1,0,0");
  EXPECT_EQ(FmClipOutputClips[1].stop, -1);
  EXPECT_EQ(FmClipOutputClips[0].stop, 9);
  Push("Frame Mem@Clip@Play@FM1#1,1");
  EXPECT_EQ(FmClipOutputClips[1].play, 1);
}

TEST_F(ClipTiming, PutsStayInsideTheClipAndThePoints) {
  ASSERT_EQ(FmClipOutputClips[0].frames, 12);
  Push("Frame Mem@Clip@Stop TC@FM1#0,4,10");
  EXPECT_EQ(FmClipOutputClips[0].stop, 10);
  EXPECT_EQ(FMClip_PutStartTc(0, 11), -1);
  EXPECT_EQ(FMClip_PutOutTime(0, 12), -1);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(FMClip_PutOutTime(0, 5), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Frame Mem@Clip@Out Time@FM1#0,4,5"});
  Push("Frame Mem@Reposition/Lock@Lock@Lock@FM1#true");
  Sent();
  FMClip_PutOutTime(0, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Frame Mem@Clip@Out Time@FM1#0,4,5", "read Frame Mem@Clip@Out Time@FM1"}));
  // In pair mode a locked output's partner is read back too.
  Push("Frame Mem@Clip@Pair@FM1&2#true");
  Sent();
  FMClip_PutOutTime(0, 5);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Frame Mem@Clip@Out Time@FM1#1,4,5", "read Frame Mem@Clip@Out Time@FM1",
                                              "read Frame Mem@Clip@Out Time@FM2"}));
  Push("Frame Mem@Clip@Pair@FM1&2#false");
  Sent();
  Push("Frame Mem@Clip@Stop TC@FM1#0,0,0");  // cleared
  EXPECT_EQ(FMClip_PutStartTc(0, 11), 0);

  // An Out Time beyond the clip shows the last frame; the Current keypad moves relatively.
  Push("Frame Mem@Clip@Out Time@FM1#0,4,40");
  EXPECT_EQ(FmClipOutputClips[0].position, 11);
  Push("Frame Mem@Clip@Out Time@FM1#0,4,3");
  Pass();
  Touch(520, 220);  // the Current button of row 0
  EXPECT_STREQ(BoxCurrent.title, "FM1 Current TC");
  Box_Close();
  Sent();
  FmTiming_Typed("T00:00:00:02");
  EXPECT_TRUE(Has(Sent(), "put Frame Mem@Clip@Out Time@FM1#0,4,5"));
  Push("Frame Mem@Clip@Play@FM1#0,1");
  EXPECT_EQ(FMClip_AnyPlaying(), 1);
  // A still or a state on the output resets the clip's points but not the play state the
  // switcher reported for the output.
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#B");
  EXPECT_EQ(FmClipOutputClips[0].stop, -1);
  EXPECT_EQ(FmClipOutputClips[0].frames, 1);
  EXPECT_EQ(FmClipOutputClips[0].play, 1);
  std::string again = "Frame Mem@Recall@Recall Thumbnail@FM1#";
  again += static_cast<char>('M' | 0x80);
  again += "long0001";
  Push(again);
  ASSERT_NE(FMClip_GetRecallInfo(0), nullptr);
  EXPECT_EQ(FMClip_GetRecallInfo(0)->play, 1);
  // A clip the register model does not know plays all the same.
  Push("Frame Mem@Clip@Play@FM1#0,0");
  EXPECT_EQ(FMClip_AnyPlaying(), 0);
  std::string unknown = "Frame Mem@Recall@Recall Thumbnail@FM3#";
  unknown += static_cast<char>('M' | 0x80);
  unknown += "gone0001";
  Push({unknown, "Frame Mem@Clip@Play@FM3#0,1"});
  ASSERT_EQ(FmClipOutputClips[2].clip, -1);
  EXPECT_EQ(FMClip_AnyPlaying(), 1);
}

}  // namespace
