// The folder/clip edition's recall pages and common frame: selection, recall, Direct Recall and Sub
// Display, the name search across folders, empty folders and a missing view.
#include <gtest/gtest.h>

#include <cstdio>
#include <iterator>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "framememory/fm_model.h"
#include "kit/boxes.h"
#include "tests/framememory/fm2_pages_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using fm2_test::kClipRecall;
using fm2_test::kStillRecall;
using page_test::Has;
using page_test::KnobWithId;
using page_test::LabelOf;

class Fm2Recall : public fm2_test::Fm2Test {
 protected:
  // Two frames of each channel's clip ("M" or "S" + clip name), from register 1 on.
  static void AddClips(std::initializer_list<const char*> channels) {
    int32_t n = 1;
    for (const char* c : channels)
      for (const char* frame : {"0000", "0001"}) Still(n++, std::string(c) + frame);
  }
};

TEST_F(Fm2Recall, TouchSelectsAndRecallSendsTheShownFileOnTheFmNumber) {
  Still(1, "Mpic1");
  Still(2, "Mpic2");
  Still(3, "Spic2");
  Show(kStillRecall);
  EXPECT_TRUE(Has(FmSent(), "add Info@Operation Setup Data@Direct Recall"));
  Touch(220, 350);  // the second cell
  EXPECT_EQ(Info(1), "pic2");
  EXPECT_EQ(Info(2), "P");
  Touch(644, 480);  // Recall
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Mpic2"});

  // A second touch on the pair entry shows its sub frame, a third its main frame again.
  Touch(220, 350);
  EXPECT_EQ(Info(1), "pic2 (S)");
  TouchButton(12);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Spic2"});
  Touch(220, 350);
  EXPECT_EQ(Info(1), "pic2");

  // Pair mode with FM2 current names the pair's first FM and its main file.
  FmClipSelected = 1;
  DispatchMessage(LMSG_FMSELCHANGE, 1, 0, 0, 0);
  PairMode(true);
  Sent();
  TouchButton(12);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Mpic2"});
}

TEST_F(Fm2Recall, DirectRecallFollowsTheServerAndRecallsOnTouch) {
  Still(1, "Mpic1");
  Still(2, "Mpic2");
  Show(kStillRecall);
  EXPECT_EQ(LabelOf(12), "Recall");
  Push("Info@Operation Setup Data@Direct Recall#true");
  EXPECT_EQ(LabelOf(12), "Sub\nDisplay");
  Sent();
  Touch(220, 350);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Recall Thumbnail@FM1#Mpic2"});
  // The key only asks; the page changes when the answer comes.
  TouchButton(11);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Info@Operation Setup Data@Direct Recall#false"});
  EXPECT_EQ(LabelOf(12), "Sub\nDisplay");
  Push("Info@Operation Setup Data@Direct Recall#false");
  EXPECT_EQ(LabelOf(12), "Recall");
}

TEST_F(Fm2Recall, ClipRecallSendsClipAndMacroLinesAndNothingWithoutAnEntry) {
  Show(kClipRecall);
  Sent();
  TouchButton(12);
  EXPECT_TRUE(FmSent().empty());
  Show(fm2_test::kEmpty);
  for (int32_t n = 1; n <= 3; ++n) Still(n, "Mclp1000" + std::to_string(n));
  FmClipSelected = 2;
  Show(kClipRecall);
  Sent();
  TouchButton(12);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@Clip@Recall@FM3#0,Mclp1",
                                                "put Macro@Clip Recall@FM3#0,clp1"}));
}

// The clip recall names the channel shown (a clip with no main frame is always its sub), and in
// pair mode the pair's first FM, the pair flag and the main frame.
TEST_F(Fm2Recall, ClipRecallNamesTheShownChannelAndThePair) {
  AddClips({"Mclp1", "Sclp1", "Sclq1"});
  FmClipSelected = 3;
  Show(kClipRecall);
  ASSERT_NE(Fm2Page.view, nullptr);
  ASSERT_EQ(Fm2Page.view->list->count, 2);
  struct Step {
    const char* what;
    int32_t touch_x;  // a cell to touch first, 0 none
    bool pair;
    const char* clip;
    const char* macro;
  } steps[] = {
      {"main shown", 0, false, "put Frame Mem@Clip@Recall@FM4#0,Mclp1", "put Macro@Clip Recall@FM4#0,clp1"},
      {"second touch shows the sub", 140, false, "put Frame Mem@Clip@Recall@FM4#0,Sclp1",
       "put Macro@Clip Recall@FM4#0,clp1"},
      {"no main frame", 220, false, "put Frame Mem@Clip@Recall@FM4#0,Sclq1", "put Macro@Clip Recall@FM4#0,clq1"},
      {"pair mode", 0, true, "put Frame Mem@Clip@Recall@FM3#1,Mclp1", "put Macro@Clip Recall@FM3#1,clp1"},
  };
  for (const Step& s : steps) {
    SCOPED_TRACE(s.what);
    if (s.pair) PairMode(true);
    if (s.touch_x) Touch(s.touch_x, 350);
    Sent();
    TouchButton(12);
    EXPECT_EQ(FmSent(), (std::vector<std::string>{s.clip, s.macro}));
  }
}

// On the clip page, with Direct Recall on, Recall shows every pair's sub frame and a touch recalls
// that frame; the search looks for clips: the typed text from the first entry, then the pane's keys
// from the entry after (18) or before (17) the current one.
TEST_F(Fm2Recall, ClipPageFindsClipsAndShowsSubFramesUnderDirectRecall) {
  AddClips({"Mclp1", "Sclp1", "Mclq1", "Mclr1"});
  Still(9, "Mzzz1");  // a still named like the text is not the clip page's
  FMCtrl_FolderNameSenseMsg("1,F1");
  Still(10, "Mcls10000");
  Still(11, "Mcls10001");
  FMCtrl_FolderStatusMsg(0, (std::string(18, '0') + "0101").c_str());  // that clip lies in F1
  Show(kClipRecall);
  ASSERT_NE(Fm2Page.view, nullptr);
  Push("Info@Operation Setup Data@Direct Recall#true");
  TouchButton(12);  // Sub Display
  EXPECT_EQ(Info(1), "clp1 (S)");
  Sent();
  Touch(140, 350);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@Clip@Recall@FM1#0,Sclp1",
                                                "put Macro@Clip Recall@FM1#0,clp1"}));
  TouchButton(12);
  EXPECT_EQ(Info(1), "clp1");
  Push("Info@Operation Setup Data@Direct Recall#false");

  TouchButton(10);
  DispatchMessage(LMSG_PANEQUIT, Fm2Page.find_pane, 16, 0, 0);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  AnswerKeyboard("CLS");  // a clip of another folder
  EXPECT_EQ(Fm2Page.folder, 1);
  EXPECT_EQ(Info(1), "cls1");
  ClosePopup(Fm2Page.find_pane);
  Fm2Page.find_reopen = 0;
  Touch(145, 100);  // back to the first folder's tab
  ASSERT_EQ(Fm2Page.folder, 0);
  ASSERT_EQ(Info(1), "clp1");

  std::snprintf(Fm2Page.find_text, sizeof Fm2Page.find_text, "%s", "c");
  struct Key {
    int32_t key;
    const char* text;
    int32_t folder;
    const char* hit;
  } keys[] = {
      {18, "c", 0, "clq1"}, {18, "c", 0, "clr1"}, {17, "c", 0, "clq1"}, {17, "c", 0, "clp1"},
      {18, "zzz", 0, "clp1"},  // stills are not searched here
      {17, "cl", 1, "cls1"},   // backwards from the first entry: on to the next folder
  };
  for (const Key& k : keys) {
    SCOPED_TRACE(std::to_string(k.key) + " " + k.hit);
    std::snprintf(Fm2Page.find_text, sizeof Fm2Page.find_text, "%s", k.text);
    DispatchMessage(LMSG_PANEBTNSEL, k.key, 0, 0, 0);
    EXPECT_EQ(Fm2Page.folder, k.folder);
    EXPECT_EQ(Info(1), k.hit);
  }
}

// The info row of a clip: "E" for a clip of the second bank (never in the four-M/E program), "A" for
// a clip with ancillary data and its length as a timecode; without a second bank the "E" column
// has no title.
TEST_F(Fm2Recall, TheInfoRowOfAClipShowsItsBankItsAncillaryDataAndItsLength) {
  for (int32_t n = 1; n <= 3; ++n) Still(n, "Mclpa000" + std::to_string(n));
  Show(kClipRecall);
  EXPECT_EQ(std::string(List_GetColumnTitle(FM2_INFO_LIST, 3)), "");
  Show(fm2_test::kEmpty);
  FMCtrl_ExtendedCapacityMsg("1");
  for (int32_t n = 1; n <= 2; ++n) Still(16384 + n, "Mclpb000" + std::to_string(n));
  FMCtrl_AncillaryMsg("0,Mclpa,1");
  Show(kClipRecall);
  EXPECT_EQ(std::string(List_GetColumnTitle(FM2_INFO_LIST, 3)), "E");
  ASSERT_NE(Fm2Page.view, nullptr);
  ASSERT_EQ(Fm2Page.view->list->count, 2);
  // The cards carry the same badges above their labels, in the thumbnail's empty area: "A" on the
  // first card, "E" on the second (not in the four-M/E program).
  Tick();
  // Whether a badge's letter shows in the 6 x 10 pixels from (x0, y0), black without it.
  auto drawn = [](int32_t x0, int32_t y0) { return ExactPixels(x0, y0, x0 + 5, y0 + 9, 0).size() < 60; };
  EXPECT_TRUE(drawn(165, 347)) << "A";
  EXPECT_EQ(drawn(245, 332), !build::FourMe) << "E";
  struct Row {
    const char* label;
    const char* ext;
    const char* ancillary;
    const char* length;
  } rows[] = {  // lengths in frames of the shown format: a frame takes two registers here
      {"clpa", " ", "A", "00:00:02"},
      {"clpb", "E", " ", "00:00:01"},
  };
  for (int32_t r = 0; r < 2; ++r) {
    SCOPED_TRACE(rows[r].label);
    DispatchMessage(LMSG_KNOBVAR, 1, r + 1, 1, 0);
    EXPECT_EQ(Info(1), rows[r].label);
    EXPECT_EQ(Info(2), " ");
    if (build::FourMe) EXPECT_NE(Info(3), "E");
    else EXPECT_EQ(Info(3), rows[r].ext);
    EXPECT_EQ(Info(4), rows[r].ancillary);
    EXPECT_EQ(Info(6), rows[r].length);
  }
  FMCtrl_ExtendedCapacityMsg("0");
}

TEST_F(Fm2Recall, ClipListDropsBankTwoClipsOnTheSmallModelsFromFm3) {
  FMCtrl_ExtendedCapacityMsg("1");
  Model(16, true);
  for (int32_t n = 1; n <= 2; ++n) Still(n, "Mclpa000" + std::to_string(n));
  for (int32_t n = 1; n <= 2; ++n) Still(16384 + n, "Mclpb000" + std::to_string(n));
  Show(kClipRecall);
  ASSERT_NE(Fm2Page.view, nullptr);
  EXPECT_EQ(Fm2Page.view->list->count, 2);
  Fm2Page.view->list->cursor = 1;
  FmClipSelected = 2;
  DispatchMessage(LMSG_FMSELCHANGE, 2, 0, 0, 0);
  EXPECT_EQ(Fm2Page.view->list->count, 1);
  EXPECT_EQ(Fm2Page.view->list->cursor, 0);
}

// The clip page reached under an M/E page id whose MP2 side the panel does not run keeps the
// clip panel single (its Pair key off) and greys Direct Recall and Recall until it goes.
TEST_F(Fm2Recall, ClipPageUnderTheOtherMp2SideLocksSingleAndGreysDirectRecallAndRecall) {
  constexpr uint32_t kIds[] = {0x14FFFFFF, 0x15000000, 0x1FFFFFFF, 0x20000000, 0x7FFFFFFF,
                               0x80000000, 0x84FFFFFF, 0x85000000, 0x8FFFFFFF, 0x90000000};
  constexpr uint32_t kHome = kClipRecall;
  static const KnobRecord kNoKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
  static const uint32_t kPairWords[8] = {1, 0, 1, 0, 0, 1, 0, 0};  // boxes, Pair key, grid
  static PageRecord pages[std::size(kIds) + 3];
  size_t n = 0;
  for (uint32_t id : kIds)
    pages[n++] = {id, {"M/E-1", "Clip"},
                  {{KIND_FM_CLIPS, kPairWords, 0}, {KIND_LIST, Fm2InfoLists, 0},
                   {KIND_BUTTONS, Fm2ClipRecallButtons, 0}, {KIND_KNOBS, kNoKnobs, 0},
                   {KIND_PAGE_CODE, &Fm2DirectRecall2Pair, 0}}};
  pages[n] = pages[0];
  pages[n++].id = kHome;
  pages[n++] = {fm2_test::kEmpty, {"Frame Mem", "Empty"}, {}};
  pages[n] = {PAGE_TABLE_END, {}, {}};
  Page_InstallTable(pages);
  constexpr const char* kPairOff = "put Frame Mem@Clip@Pair@FM1&2#false";

  struct Case {
    int32_t mode;  // the MP2 side the panel runs on M/E-1: 0 main, 1 sub
    std::vector<bool> locked;  // per id above
  };
  const Case cases[] = {
      {0, {false, true, true, false, false, false, false, true, true, false}},
      {1, {true, false, false, false, false, true, true, false, false, false}},
  };
  for (const Case& c : cases) {
    // Every M/E runs MP2 (the page engine takes the ids of both sides), the panel's first row
    // works M/E-1, the title's bank, on its main (0) or sub (1) side.
    Mp2Flag[0] = 1;
    for (int32_t& flag : MeMp2Flag) flag = 1;
    PanelMeAssign[0] = 1;
    PanelMp2Assign[0] = c.mode;
    for (size_t i = 0; i < std::size(kIds); ++i) {
      const std::string what = std::to_string(c.mode) + " " + std::to_string(kIds[i]);
      ASSERT_EQ(Show(kHome), kHome) << what;
      Push("Frame Mem@Clip@Pair@FM1&2#true");
      ASSERT_EQ(FMClip_GetPairMode(), 1) << what;
      ASSERT_EQ(Show(kIds[i]), kIds[i]) << what;
      ASSERT_EQ(Me_CurrentMp2Mode(), c.mode) << what;
      const bool locked = c.locked[i];
      EXPECT_EQ(FMClip_GetPairMode(), locked ? 0 : 1) << what;
      for (int32_t id : {11, 12}) EXPECT_EQ(BT_GetInhibit(id), locked ? 1 : 0) << what << " button " << id;
      EXPECT_EQ(BT_GetInhibit(10), 0) << what;
      Sent();
      Touch(644, 130);  // the clip panel's Pair key
      EXPECT_EQ(Has(FmSent(), kPairOff), !locked) << what;
      // Away from the page the lock is gone.
      Show(fm2_test::kEmpty);
      Show(kHome);
      Push("Frame Mem@Clip@Pair@FM1&2#true");
      Sent();
      Touch(644, 130);
      EXPECT_TRUE(Has(FmSent(), kPairOff)) << what;
    }
  }
  Page_InstallTable(fm2_test::Records());
}

TEST_F(Fm2Recall, FindOpensThePaneAsksForTextAndMovesToAnotherFolder) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  Still(1, "Mabc1");
  Still(2, "Mxyz2");
  FMCtrl_FolderStatusMsg(0, "0001");  // the second still lies in F1
  Show(kStillRecall);
  Touch(644, 347);  // Find
  PaneRecord* pane = page_test::TopPane();
  ASSERT_NE(pane, nullptr);
  EXPECT_EQ(pane->x, 600);
  EXPECT_EQ(pane->y, 376);

  // Result 16 asks for a text.
  DispatchMessage(LMSG_PANEQUIT, Fm2Page.find_pane, 16, 0, 0);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_EQ(TopTitle(), "File Name");
  AnswerKeyboard("XYZ");
  EXPECT_EQ(Fm2Page.folder, 1);
  EXPECT_EQ(Fm2Page.bar->selected, 1);
  ASSERT_NE(Fm2Page.view, nullptr);
  const FmList* l = Fm2Page.view->list;
  ASSERT_EQ(l->count, 1);
  EXPECT_EQ(l->cursor, 0);
  EXPECT_EQ(Info(1), "xyz2");

  // The only hit is the current entry: nothing changes; the pane opens again on the next tick.
  EXPECT_EQ(Fm2_Find(l->cursor + 1, FM_LIST_STILLS, 1, 0), -1);
  EXPECT_EQ(Fm2Page.folder, 1);
  EXPECT_EQ(Fm2Page.find_reopen, 1);
  const int32_t old_pane = Fm2Page.find_pane;
  Tick(10);  // the pane closes
  Tick(10);  // and opens again
  EXPECT_EQ(Fm2Page.find_reopen, 0);
  EXPECT_NE(Fm2Page.find_pane, old_pane);
  EXPECT_TRUE(IsPopupOpen(Fm2Page.find_pane));
  // An empty text re-opens the pane.
  EXPECT_EQ(Fm2_FindTextEntered(""), -1);
  EXPECT_EQ(Fm2Page.find_reopen, 1);
}

// The current entry: the first report of the current FM after entry makes its file current (later
// reports do not); a touch on another entry puts the one it leaves back on its main frame; Direct
// Recall off puts every pair entry back on its main frame; a change of FM marks what the new FM
// shows; a pair change keeps the current entry by name; knob 3 of a still reads "Still".
TEST_F(Fm2Recall, TheCurrentEntryFollowsTheFirstReportTheTouchesThePairAndTheFm) {
  Still(1, "Mpic1");
  Still(2, "Spic1");
  Still(3, "Mpic2");
  Still(4, "Spic2");
  Still(5, "Mpic3");
  Show(kStillRecall);
  ASSERT_NE(Fm2Page.view, nullptr);
  FmList* l = Fm2Page.view->list;
  ASSERT_EQ(l->count, 3);
  auto name = [&](int32_t r) { return std::string(FmList_RowName(l, r)); };
  auto row_named = [&](const std::string& n) {
    for (int32_t r = 0; r < l->count; ++r)
      if (name(r) == n) return r;
    return -1;
  };
  const int32_t pic1 = row_named("pic1"), pic2 = row_named("pic2"), pic3 = row_named("pic3");
  ASSERT_GE(pic1, 0);
  ASSERT_GE(pic2, 0);
  ASSERT_GE(pic3, 0);
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->value_text, "Still");

  Push("Frame Mem@Recall@Recall Thumbnail@FM1#Mpic2");
  EXPECT_EQ(l->cursor, pic2);
  Push("Frame Mem@Recall@Recall Thumbnail@FM1#Mpic3");
  EXPECT_EQ(l->cursor, pic2) << "only the first report moves the current entry";

  Fm2_SelectEntry(pic2);  // the current pair entry again: its sub frame
  ASSERT_EQ(l->rows[pic2]->side, 1);
  Fm2_SelectEntry(pic1);
  EXPECT_EQ(l->rows[pic2]->side, 0);
  EXPECT_EQ(l->rows[pic2]->selected, 0);
  EXPECT_EQ(l->rows[pic1]->selected, 1);

  Push("Info@Operation Setup Data@Direct Recall#true");
  TouchButton(12);  // Sub Display
  ASSERT_EQ(l->rows[pic1]->side, 1);
  ASSERT_EQ(l->rows[pic2]->side, 1);
  // FM2 shows pic2, FM1 pic3: the new FM's file is marked, the current entry kept.
  Push("Frame Mem@Recall@Recall Thumbnail@FM2#Mpic2");
  SelectFm(1);
  EXPECT_EQ(l->rows[pic2]->selected, 1);
  EXPECT_EQ(l->rows[pic3]->selected, 0);
  EXPECT_EQ(l->cursor, pic1);
  Push("Info@Operation Setup Data@Direct Recall#false");
  EXPECT_EQ(l->rows[pic1]->side, 0);
  EXPECT_EQ(l->rows[pic2]->side, 0);

  Fm2_SelectEntry(pic2);
  PairMode(true);  // only the pair entries stay
  ASSERT_EQ(l->count, 2);
  EXPECT_EQ(name(l->cursor), "pic2");
  EXPECT_EQ(Info(1), "pic2");
}

// Knob 3 on a clip moves the clip's current frame and shows it.
TEST_F(Fm2Recall, KnobThreeSetsTheFrameOfTheCurrentClip) {
  for (int32_t n = 1; n <= 3; ++n) Still(n, "Mclpa000" + std::to_string(n));
  Show(kClipRecall);
  ASSERT_NE(Fm2Page.view, nullptr);
  const FmList* l = Fm2Page.view->list;
  ASSERT_EQ(l->cursor, 0);
  ASSERT_NE(KnobWithId(3), nullptr);
  const int32_t last = FmList_GetFrameCount(l, 0) - 1;
  ASSERT_GE(last, 1);
  EXPECT_EQ(KnobWithId(3)->maximum, last);
  const int32_t to = FmList_GetFrame(l, 0) == 0 ? last : 0;
  DispatchMessage(LMSG_KNOBVAR, 3, to, 1, 0);
  EXPECT_EQ(KnobWithId(3)->value, to);
  EXPECT_EQ(FmList_GetFrame(l, 0), to);
  DispatchMessage(LMSG_KNOBVAR, 3, -1, 1, 0);
  EXPECT_EQ(KnobWithId(3)->value, to) << "below 0 is ignored";
  EXPECT_EQ(FmList_GetFrame(l, 0), to);
}

TEST_F(Fm2Recall, EmptyFolderDeletedFolderAndFolderTableChanges) {
  Show(kStillRecall);
  const KnobObject* k1 = KnobWithId(1);
  const KnobObject* k3 = KnobWithId(3);
  ASSERT_NE(k1, nullptr);
  ASSERT_NE(k3, nullptr);
  EXPECT_EQ(k1->minimum, 1);
  EXPECT_EQ(k1->maximum, 1);
  EXPECT_EQ(k1->value, 1);
  EXPECT_EQ(k3->value, -1);
  ASSERT_NE(k3->value_text, nullptr);
  EXPECT_STREQ(k3->value_text, "");
  for (int32_t c : {0, 1, 2, 3, 4, 6}) EXPECT_EQ(Info(c), " ") << c;

  // A folder gone while away: the next entry shows slot 0.
  Show(fm2_test::kEmpty);
  Fm2Page.folder = 7;
  Show(kStillRecall);
  EXPECT_EQ(Fm2Page.folder, FMCtrl_GetNamedFolderNumber(0));

  // The model's folder message asks for the page again; 8 folders give the More key at 620.
  RequestedPageId = 0;
  FMCtrl_FolderNameSenseMsg("1,A,2,B,3,C,4,D,5,E,6,F,7,G");
  EXPECT_EQ(RequestedPageId, kStillRecall);
  Pass();
  ASSERT_NE(Fm2Page.bar, nullptr);
  EXPECT_EQ(Fm2Page.bar->more_x, 620);
  EXPECT_GE(FMCtrl_FolderCount(), 8);
}

TEST_F(Fm2Recall, NoViewLeftOpensThePageWithoutAGrid) {
  FmView_Create();
  FmView_Create();  // both views taken
  Still(1, "Mpic1");
  Show(kStillRecall);
  EXPECT_EQ(Fm2Page.view, nullptr);
  // The page's messages (no touch: a touch could wake the screen saver, which builds the page anew).
  static char recall[] = "LOCAL@Frame Mem@Recall@Recall";
  DispatchMessage(LMSG_FMREGSEL, 0, 0, 0, 0);
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(recall), 0, 0, 0);
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  DispatchMessage(LMSG_KNOBVAR, 3, 2, 1, 0);
  DispatchMessage(LMSG_FMPAIRCHANGE, 1, 0, 0, 0);
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, 0, 0, 0);
  DispatchMessage(LMSG_FMOUTCHANGE, 0, 0, 0, 0);
  Fm2Page.find_text[0] = 'p';
  Fm2Page.find_text[1] = '\0';
  EXPECT_EQ(Fm2_Find(0, FM_LIST_STILLS, 1, 1), -1);
  for (const std::string& l : FmSent()) EXPECT_NE(l.rfind("put ", 0), 0u) << l;
}

}  // namespace
