// The folder/clip edition's clip record, Create Key Frame, Field Invert and clip play pages.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "kit/boxes.h"
#include "tests/components/frame_support.h"
#include "tests/framememory/fm2_pages_harness.h"
#include "tests/support/log_echo.h"
#include "tests/support/screen.h"

namespace {

using fm2_test::kAnimRecord;
using fm2_test::kClipPlay;
using fm2_test::kClipRecord;
using fm2_test::kEmpty;
using fm2_test::kFieldInvert;
using fm2_test::kKeyFrame;
using page_test::Has;
using page_test::KnobWithId;
using page_test::LabelOf;

constexpr int32_t kYesKey = 16;

const PageRecord kPages[] = {
    {kClipRecord, {"Frame Mem", "Clip", "Record"},
     {{KIND_FM_CLIPS, fm2_test::kPlainWords, 0}, {KIND_LIST, Fm2ClipRecLists, 0}, {KIND_BUTTONS, Fm2ClipRecExtButtons, 0},
      {KIND_PAGE_CODE, &Fm2ClipRecExtPair, 0}}},
    {kAnimRecord, {"Frame Mem", "Animation", "Record"},
     {{KIND_FM_CLIPS, fm2_test::kPlainWords, 0}, {KIND_BUTTONS, Fm2ClipRecButtons, 0}, {KIND_PAGE_CODE, &Fm2ClipRecPair, 0}}},
    {kKeyFrame, {"Frame Mem", "Animation", "Create Key Frame"},
     {{KIND_FM_CLIPS, fm2_test::kGroupWords, 0}, {KIND_BUTTONS, Fm2CreateKeyFrameButtons, 0},
      {KIND_KNOBS, Fm2CreateKeyFrameKnobs, 0}, {KIND_PAGE_CODE, &Fm2CreateKeyFramePair, 0}}},
    {kFieldInvert, {"Frame Mem", "Recall", "Field Invert"},
     {{KIND_FM_CLIPS, fm2_test::kSideWords, 0}, {KIND_LIST, Fm2InfoLists, 0}, {KIND_BUTTONS, Fm2FieldInvertButtons, 0},
      {KIND_KNOBS, Fm2FieldInvertKnobs, 0}, {KIND_PAGE_CODE, &Fm2FieldInvertPair, 0}}},
    {kClipPlay, {"Frame Mem", "Clip", "Play"},
     {{KIND_FM_CLIPS, fm2_test::kPlainWords, 0}, {KIND_BUTTONS, Fm2ClipPlayButtons, 0}, {KIND_KNOBS, Fm2ClipPlayKnobs, 0},
      {KIND_PAGE_CODE, &Fm2ClipPlayPair, 0}}},
    {kEmpty, {"Frame Mem", "Empty"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

class Fm2More : public fm2_test::Fm2Test {
 protected:
  void SetUp() override {
    Fm2Test::SetUp();
    Page_InstallTable(kPages);
    ActiveSwrCount = 0;  // one register a frame, no halved formats
    FM_FieldInvertPending = 0;
  }
  static std::string TopPaneTitle() {
    const PaneRecord* p = page_test::TopPane();
    return p && p->title ? p->title : "";
  }
  std::string TopPaneText() {
    const char* t = Popup_Text(GetTopPopup());
    return t ? t : "";
  }
  // Shows a record page and touches its enable key (33) over PROC1's box mask: the mask goes, the
  // freeze enable comes, then the bar's folder as the freeze folder.
  void EnableOverABoxMask(uint32_t page) {
    Show(page);
    Push("Frame Mem@Edit@Freeze@Box Mask@PROC1#true");
    Sent();
    TouchButton(33);
    EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Box Mask@PROC1#false",
                                                  "put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true",
                                                  "put Frame Mem@Folder@Freeze Folder Set#0"}));
  }
};

// The grids of the key-frame and Field Invert pages: the cell every page of the folder edition
// draws, each page's scroll bar, columns, rows, origin and its own pitch.
TEST_F(Fm2More, KeyFrameAndFieldInvertLayTheirGridsOutInTheirOwnPlaces) {
  struct Place {
    uint32_t page;
    int32_t bar_x, bar_y, bar_height, columns, rows, x, y, pitch_x, pitch_y;
  };
  for (const Place& p : {Place{kKeyFrame, 640, 313, 204, 2, 3, 450, 317, 80, 73},
                         Place{kFieldInvert, 625, 150, 273, 6, 4, 114, 150, 84, 70}}) {
    SCOPED_TRACE(p.page);
    Show(p.page);
    const FmView* v = Fm2Page.view;
    ASSERT_NE(v, nullptr);
    EXPECT_EQ(std::vector<int32_t>({v->bar, v->bar_x, v->bar_y, v->bar_height, v->columns, v->rows, v->x, v->y,
                                    v->pitch_x, v->pitch_y}),
              std::vector<int32_t>({1, p.bar_x, p.bar_y, p.bar_height, p.columns, p.rows, p.x, p.y, p.pitch_x,
                                    p.pitch_y}));
    EXPECT_EQ(std::vector<int32_t>({v->cell_width, v->cell_height, v->thumb_width, v->thumb_height, v->thumb_x,
                                    v->thumb_y, v->label_x, v->label_y, v->pair_x, v->pair_y, v->margin}),
              std::vector<int32_t>({68, 56, 56, 32, 5, 3, 5, 40, 6, 4, 2}));
    Show(kEmpty);
  }
}

// ---- Clip record ---------------------------------------------------------------------------------

TEST_F(Fm2More, ClipDurationAddsClampsAndRaisesOneFrame) {
  Fm2ClipRecExt_SetDuration(0);
  Show(kClipRecord);
  EXPECT_EQ(std::string(List_GetCell(FM2_INFO_LIST, 1, 0)), "Undefined");
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
  EXPECT_EQ(BT_GetInhibit(49), 0);
  Sent();
  TouchButton(37);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Clip Duration");
  Box_Close();
  EXPECT_EQ(Fm2ClipRecExt_DurationEntered("T00:00:00:10"), 0);
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Clip@Rec Len@PROC1#0,10"));
  Fm2ClipRecExt_DurationEntered("T00:00:05:00");  // beyond the 50 storable frames
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Clip@Rec Len@PROC1#0,50"));
  Fm2ClipRecExt_DurationEntered("00:00:00:01");
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Clip@Rec Len@PROC1#0,2"));
  EXPECT_EQ(std::string(List_GetCell(FM2_INFO_LIST, 1, 0)), "00:00:00:02");

  // Undefined: Record Start records the storable maximum.
  Fm2ClipRecExt_SetDuration(0);
  TouchButton(49);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Rec@PROC1#0,0,1,50"});
}

// Record Start shows the record icon (its dim form while greyed) and Record Stop the stop icon.
TEST_F(Fm2More, TheRecordKeysShowTheirIcons) {
  Show(kClipRecord);
  auto shows = [](int32_t image, int32_t x, int32_t y) {
    SDL_Surface* icon = Graphics_Image(image);
    return icon && DiffFromDrawing(x, y, x + icon->w - 1, y + icon->h - 1, [&] { Picture(image, x, y); }) == 0;
  };
  ASSERT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_TRUE(shows(IMG_icon_record2, 112 + 35, 448 + 48));
  EXPECT_TRUE(shows(IMG_icon_stop, 210 + 35, 448 + 49));
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
  Tick();
  ASSERT_EQ(BT_GetInhibit(49), 0);
  EXPECT_TRUE(shows(IMG_icon_record, 112 + 35, 448 + 48));
  EXPECT_FALSE(shows(IMG_icon_record2, 112 + 35, 448 + 48));
}

TEST_F(Fm2More, RecordRefusedAtTheClipLimitAndNameCleaned) {
  const auto clip = [](int32_t n) {  // a clip is two frames or more
    for (int32_t f = 1; f <= 2; ++f) {
      char name[16];
      std::snprintf(name, sizeof name, "M%c%cxx000%d", 'a' + n / 26, 'a' + n % 26, f);
      Still(2 * n + f, name);
    }
  };
  for (int32_t n = 0; n < 99; ++n) clip(n);
  Show(kClipRecord);
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
  Sent();
  // 99 clip rows: single mode records, pair mode is full.
  TouchButton(49);
  EXPECT_EQ(FmSent().size(), 1u);
  PairMode(true);
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
  Sent();
  TouchButton(49);
  EXPECT_TRUE(FmSent().empty());
  EXPECT_EQ(TopPaneText(), "Cannot be executed.\nMaximum number of clips are created.");
  ClosePopup(GetTopPopup());
  PairMode(false);
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
  clip(99);
  ASSERT_EQ(FMCtrl_ClipRowCount(), 100);
  Sent();
  TouchButton(49);
  EXPECT_TRUE(FmSent().empty());
  EXPECT_EQ(TopPaneText(), "Cannot be executed.\nMaximum number of clips are created.");
  ClosePopup(GetTopPopup());
  TouchButton(36);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  AnswerKeyboard("ab cd");
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Rec Name@PROC1#0,Mab_c"});
  // The server's name, for the shown PROC only.
  Push({"Frame Mem@Clip@Rec Name@PROC2#0,Mzz", "Frame Mem@Clip@Rec Name@PROC1#0,Mxy"});
  EXPECT_EQ(std::string(List_GetCell(FM2_INFO_LIST, 0, 0)), "xy");
}

TEST_F(Fm2More, SmallModelShowsOneRecordEnableKey) {
  // The four-M/E build's largest model records into one bank as well.
  const struct {
    int32_t model;
    bool one_key;
  } cases[] = {{256, true}, {2048, build::FourMe}, {1024, false}};
  for (const auto& c : cases) {
    Model(c.model, true);
    Show(kClipRecord);
    EXPECT_EQ(LabelOf(33), c.one_key ? "Record\nEnable" : "Clip") << c.model;
    EXPECT_EQ(BT_GetInhibit(34) == 2, c.one_key) << c.model;
  }
  Model(256, true);
  Show(kAnimRecord);
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
  EXPECT_TRUE(Has(page_test::Handled(), "LOCAL@Animation@RecEnable#true"));
}

// Model 16 with the second bank, FM1: the Clip key clears a box mask and enables, the Ext Clip key
// takes over from it, each followed by the freeze folder; with Ext Clip on the keys count the
// second bank's free registers; moving to FM3 switches Ext Clip Enable off.
TEST_F(Fm2More, ClipAndExtClipKeysEnableInTurnAndFm3EndsExtClip) {
  FMCtrl_ExtendedCapacityMsg("1");
  Model(16, true);  // one switcher: halved formats
  FmStoreNumber[0] = 50;
  FmStoreNumber[1] = 3;
  ASSERT_NO_FATAL_FAILURE(EnableOverABoxMask(kClipRecord));
  EXPECT_EQ(BT_GetInhibit(34), 0);
  Push({"Frame Mem@Edit@Freeze@Box Mask@PROC1#false", "Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true"});
  EXPECT_TRUE(page_test::ButtonOf(33)->state == BT_STATE_ON);
  EXPECT_EQ(BT_GetInhibit(49), 0);  // 50 free, halved

  TouchButton(34);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#true",
                                                "put Frame Mem@Folder@Freeze Folder Set#0"}));
  Push("Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#true");
  EXPECT_TRUE(page_test::ButtonOf(33)->state != BT_STATE_ON);
  EXPECT_TRUE(page_test::ButtonOf(34)->state == BT_STATE_ON);
  EXPECT_EQ(BT_GetInhibit(49), 1);  // 3 free in the second bank, halved
  EXPECT_EQ(BT_GetInhibit(50), 1);

  SelectFm(2);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"read Frame Mem@Edit@Freeze@Box Mask@PROC1",
                                                "read Frame Mem@Edit@Freeze@Freeze Enable@PROC1",
                                                "put Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#false"}));
  Push("Frame Mem@Edit@Freeze@Ext Clip Enable@PROC1#false");
  EXPECT_EQ(BT_GetInhibit(34), 1);  // not from FM3 on model 16
}

// Record Start with the duration undefined: pair mode records on PROC1 from the pair's first FM
// and half the storable frames; a halved format halves again, rounding up.
TEST_F(Fm2More, RecordStartNamesTheProcTheFmAndTheStorableLength) {
  struct Case {
    bool pair, halved;
    const char* line;
  } cases[] = {
      {false, false, "put Frame Mem@Clip@Rec@PROC2#0,1,1,50"},
      {true, false, "put Frame Mem@Clip@Rec@PROC1#1,0,1,25"},
      {false, true, "put Frame Mem@Clip@Rec@PROC2#0,1,1,25"},
      {true, true, "put Frame Mem@Clip@Rec@PROC1#1,0,1,13"},
  };
  FmStoreNumber[0] = 10;
  FmStoreNumber[1] = 50;  // the larger count
  Fm2ClipRecExt_SetDuration(0);
  for (const Case& c : cases) {
    SCOPED_TRACE(c.line);
    Model(0, c.halved);
    Show(kClipRecord);
    PairMode(c.pair);
    SelectFm(1);
    Sent();
    EXPECT_EQ(Fm2ClipRecExt_Record(1), 0);
    EXPECT_EQ(FmSent(), std::vector<std::string>{c.line});
    Show(kEmpty);
  }
}

// The animation record page: one Record Enable key on the freeze enable, and the duration keypad
// first brings the page up to date (a changed name is drawn before the keypad opens).
TEST_F(Fm2More, AnimationRecordEnablesThroughFreezeEnableAndRedrawsBeforeTheKeypad) {
  ASSERT_NO_FATAL_FAILURE(EnableOverABoxMask(kAnimRecord));

  Push("Frame Mem@Clip@Rec Name@PROC1#0,MWXYZ");
  Tick();
  const auto name_drawn = [] {
    for (int32_t y = 276; y <= 300; ++y)
      for (int32_t x = 207; x <= 388; ++x)
        if (Probe(x, y) == 0xFFFFFFu) return true;
    return false;
  };
  ASSERT_TRUE(name_drawn());
  Push("Frame Mem@Clip@Rec Name@PROC1#0,M");  // the server's empty name
  ASSERT_TRUE(name_drawn()) << "drawn at the next tick";
  static char duration[] = "LOCAL@Animation@Duration";
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(duration), 0, 0, 0);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Duration");
  EXPECT_FALSE(name_drawn());
  Box_Close();
}

// ---- Create Key Frame ----------------------------------------------------------------------------

TEST_F(Fm2More, SequencesUserRegionsCreateAndClipData) {
  Still(1, "MABCDE001");
  Still(2, "MABCDE002");
  Still(3, "MABCDE010");
  Still(4, "MABCDX001");
  Show(kKeyFrame);
  ASSERT_EQ(FmGroup_Count(), 2);
  const FmGroup* g0 = FmGroup_Get(0);
  ASSERT_EQ(g0->count, 3u);
  EXPECT_EQ(g0->frames[0].number, 1);
  EXPECT_EQ(g0->frames[1].number, 2);
  EXPECT_EQ(g0->frames[2].number, 10);

  Touch(154, 392);  // Create
  EXPECT_EQ(TopPaneText(), "[Create Key Frame]cannot be executed.\nFM1 is not assigned to a user region.");
  ClosePopup(GetTopPopup());

  // A progress report with no sequence touched keeps the bar at 0 %.
  Push({"Frame Mem@Animation@Create Key Frame@Clip Data@FM1#0", "Frame Mem@Animation@Create Key Frame@Clip Data@FM1#1"});
  PaneRecord* progress = page_test::TopPane();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->word[0], 0);
  Push("Frame Mem@Animation@Create Key Frame@Clip Data@FM1#2");
  EXPECT_EQ(GetTopPopup(), 0);

  // Knob 1 chooses the sequence by its value.
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(FmGroup_Current(), 1);
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(FmGroup_Current(), 0);

  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#110,113,99,120");
  Touch(460, 330);  // the first sequence's main cell
  Touch(154, 392);
  EXPECT_NE(TopPaneText().find("Region : User3 (FM1)"), std::string::npos) << TopPaneText();
  EXPECT_NE(TopPaneText().find("Regiter : 1"), std::string::npos);
  Sent();
  TouchPaneKey(1);  // Yes
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Create@FM1#1,MABCDE001"});

  Push("Frame Mem@Animation@Create Key Frame@Clip Data@FM4#162");
  EXPECT_EQ(TopPaneText(), "[Create Key Frame] cannot be executed.\nKey Frame Register is full. (User3)");
}

// A refused Append leaves the page's mode alone: the switcher's later reports keep the title of the
// operation the operator did confirm.
TEST_F(Fm2More, ARefusedAppendKeepsTheConfirmedMode) {
  Still(1, "MABCDE001");
  Show(kKeyFrame);
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#110");
  Touch(154, 392);  // Create: the confirmation opens for FM1
  ASSERT_EQ(TopPaneTitle(), "Create Key Frame");
  ClosePopup(GetTopPopup());
  DispatchMessage(LMSG_FMSELCHANGE, 1, 0, 0, 0);  // FM2, in no user region
  Touch(154, 480);  // Append
  EXPECT_EQ(TopPaneText(), "[Append Key Frame]cannot be executed.\nFM2 is not assigned to a user region.");
  ClosePopup(GetTopPopup());
  Push("Frame Mem@Animation@Create Key Frame@Clip Data@FM1#162");
  EXPECT_EQ(TopPaneTitle(), "Create Key Frame");
}

// In pair mode the confirmation names both FMs of the pair, the second FM's error codes its user
// region, and the bar counts the frames of both FMs: the second FM's start keeps the count going.
TEST_F(Fm2More, PairModeNamesBothFmsAndTheBarCountsTheFramesOfBoth) {
  Still(1, "MABCDE001");
  Still(2, "SABCDE001");
  Still(3, "MABCDE002");
  Still(4, "SABCDE002");
  Show(kKeyFrame);
  PairMode(true);
  Push({"Engineering Setup@Switcher@Config@User1-8 Config@User1#110",
        "Engineering Setup@Switcher@Config@User1-8 Config@User2#111"});
  Touch(460, 330);  // the first sequence: two stills, four frames with both FMs
  Touch(154, 392);  // Create
  EXPECT_EQ(TopPaneText(),
            "All Delete then Create Key Frame.\n\n   Region : User1 (FM1)\n   Regiter : 1\n   File       : ABCDE001 -"
            "\n\n   Region : User2 (FM2)\n   Regiter : 1\n   File       : ABCDE001(s) -");
  ClosePopup(GetTopPopup());

  const std::string data = "Frame Mem@Animation@Create Key Frame@Clip Data@FM";
  struct Step {
    const char* report;
    int32_t percent;
  } steps[] = {{"1#0", 0}, {"1#1", 25}, {"2#0", 25}, {"2#1", 50}, {"1#1", 75}, {"2#1", 100}};
  for (const Step& s : steps) {
    SCOPED_TRACE(s.report);
    Push(data + s.report);
    const PaneRecord* progress = page_test::TopPane();
    ASSERT_NE(progress, nullptr);
    EXPECT_EQ(progress->word[0], s.percent);
  }
  Push(data + "1#2");
  EXPECT_EQ(GetTopPopup(), 0);

  struct Error {
    const char* report;
    const char* text;
  } errors[] = {
      {"1#162", "[Create Key Frame] cannot be executed.\nKey Frame Register is full. (User1)"},
      {"2#178", "[Create Key Frame] cannot be executed.\nKey Frame Register is full. (User2)"},
      {"2#191", "[Create Key Frame] cannot be executed.\nKey Frame Register is not active. (User2)"},
  };
  for (const Error& e : errors) {
    SCOPED_TRACE(e.report);
    Push(data + e.report);
    EXPECT_EQ(TopPaneText(), e.text);
    ClosePopup(GetTopPopup());
  }
}

// A sequence touched on its sub cell is sent with its S letter and confirmed as "(s)"; knob 5 picks
// the register (1-99, others ignored); Append sends its own command; every error code of the
// switcher's report names its condition and the user region, an unknown code only ends the progress.
TEST_F(Fm2More, AppendOfASubSequenceToTheKnobsRegisterAndTheReportsErrors) {
  Still(1, "MABCDE001");
  Still(2, "SABCDE001");
  Show(kKeyFrame);
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User2#110");
  Touch(540, 330);  // the first sequence's sub cell
  for (int32_t value : {42, 0, 100}) DispatchMessage(LMSG_KNOBVAR, 5, value, 1, 0);
  Touch(154, 480);  // Append
  EXPECT_EQ(TopPaneTitle(), "Append Key Frame");
  EXPECT_EQ(TopPaneText(), "Append Key Frame.\n\n   Region : User2 (FM1)\n   Regiter : 42\n   File       : ABCDE001(s) -");
  Sent();
  TouchPaneKey(1);  // Yes
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Append@FM1#42,SABCDE001"});

  const std::string data = "Frame Mem@Animation@Create Key Frame@Clip Data@FM1#";
  struct Error {
    const char* code;
    const char* text;  // nullptr: no message
  } errors[] = {
      {"160", "[Append Key Frame] cannot be executed.\nKey Frame Register is locked. (User2)"},
      {"161", "[Append Key Frame] cannot be executed.\nKey Frame Register is being edited. (User2)"},
      {"163", "[Append Key Frame] cannot be executed.\nKey Frame Register is busy. (User2)"},
      {"168", "[Append Key Frame] cannot be executed.\nThere are no empty Key Frame Registers. (User2)"},
      {"175", "[Append Key Frame] cannot be executed.\nKey Frame Register is not active. (User2)"},
      {"176", "[Append Key Frame] cannot be executed.\nKey Frame Register is locked. (User2)"},  // single mode: own FM
      {"164", nullptr},
      {"3", nullptr},
  };
  for (const Error& e : errors) {
    SCOPED_TRACE(e.code);
    Push(data + "0");
    ASSERT_NE(GetTopPopup(), 0) << "progress";
    Push(data + e.code);
    if (!e.text) {
      EXPECT_EQ(GetTopPopup(), 0);
      continue;
    }
    EXPECT_EQ(TopPaneTitle(), "Append Key Frame");
    EXPECT_EQ(TopPaneText(), e.text);
    ClosePopup(GetTopPopup());
    EXPECT_EQ(GetTopPopup(), 0) << "the progress pane closed";
  }
}

// ---- Field Invert --------------------------------------------------------------------------------

TEST_F(Fm2More, FieldInvertSendsBlocksInTurnResendsAndTimesOut) {
  Still(4, "Mone");    // register 3
  Still(131, "Mtwo");  // register 130
  Show(kFieldInvert);
  EXPECT_EQ(BT_GetInhibit(49), 1);
  Touch(120, 160);  // the first cell: one's main frame, recalled and selected
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@FM1#Mone"));
  EXPECT_EQ(BT_GetInhibit(49), 0);
  TouchButton(54);  // Select All
  Sent();
  TouchButton(49);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Field Invert#0008000000000000000000000000000000"});
  EXPECT_EQ(FM_FieldInvertPending, 3);
  Push("Frame Mem@Recall@Field Invert#0016");  // busy: block 0 again
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Field Invert#0008000000000000000000000000000000"});
  Push("Frame Mem@Recall@Field Invert#0500");  // no such block
  EXPECT_EQ(FM_FieldInvertPending, 3);
  Push("Frame Mem@Recall@Field Invert#0000");
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Field Invert#0104000000000000000000000000000000"});
  TouchButton(49);  // running: a second start does nothing
  EXPECT_TRUE(FmSent().empty());

  // No answer for 420000 ms of pane ticks.
  for (int i = 0; i < 419; ++i) Tick(1000);
  EXPECT_EQ(FM_FieldInvertPending, 2);
  Tick(1000);
  Tick(10);
  EXPECT_EQ(FM_FieldInvertPending, 0);
  EXPECT_EQ(TopPaneText(), "Time out.");
  ClosePopup(GetTopPopup());
  TouchButton(49);
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Field Invert#0008000000000000000000000000000000"));
}

// A touch recalls the frame on the current FM and selects it (a second touch deselects it, leaving no
// current entry); the info row numbers the still; both frames of one still set two bits, and the
// progress counts the frames the switcher reports before the pane closes.
TEST_F(Fm2More, FieldInvertSelectsByTouchAndCountsBothFramesOfAStill) {
  Still(1, "Mone");  // register 0
  Still(2, "Sone");  // register 1
  Still(9, "Mtwo");  // register 8
  Show(kFieldInvert);
  SelectFm(2);
  Sent();
  struct Touched {
    int32_t x;
    const char* recalled;
    const char* number;  // info column 0 afterwards
  } touches[] = {
      {210, "put Frame Mem@Recall@Recall Thumbnail@FM3#Sone", "1"},
      {120, "put Frame Mem@Recall@Recall Thumbnail@FM3#Mone", "1"},
      {290, "put Frame Mem@Recall@Recall Thumbnail@FM3#Mtwo", "2"},
      {290, "put Frame Mem@Recall@Recall Thumbnail@FM3#Mtwo", " "},  // deselected: no current entry
  };
  for (const Touched& t : touches) {
    SCOPED_TRACE(t.x);
    Touch(t.x, 160);
    EXPECT_EQ(FmSent(), std::vector<std::string>{t.recalled});
    EXPECT_EQ(Info(0), t.number);
  }
  TouchButton(49);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Recall@Field Invert#0003000000000000000000000000000000"});
  const PaneRecord* progress = page_test::TopPane();
  ASSERT_NE(progress, nullptr);
  EXPECT_EQ(progress->word[0], 0);
  Push("Frame Mem@Recall@Field Invert#0001");
  EXPECT_EQ(progress->word[0], 50);
  Push("Frame Mem@Recall@Field Invert#0000");
  EXPECT_EQ(FM_FieldInvertPending, 0);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_EQ(BT_GetInhibit(49), 0);
}

TEST_F(Fm2More, FieldInvertKeepsSingleModeAndLeavesOutHighRegisters) {
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(700);
  Still(601, "Mhigh");  // register 600
  Show(kFieldInvert);
  Sent();
  Push("Frame Mem@Recall@Recall Thumbnail@Pair#true");
  EXPECT_TRUE(Has(FmSent(), "put Frame Mem@Recall@Recall Thumbnail@Pair#false"));
  Push("Frame Mem@Recall@Recall Thumbnail@Pair#false");
  TouchButton(54);
  Sent();
  const std::string log = LogEcho([&] { TouchButton(49); });
  EXPECT_NE(log.find("register 600"), std::string::npos) << log;
  EXPECT_TRUE(FmSent().empty());
  EXPECT_EQ(FM_FieldInvertPending, 0);
}

// ---- Clip play -----------------------------------------------------------------------------------

class Fm2ClipPlay : public Fm2More {
 protected:
  void RecallClip(int32_t fm, const std::string& frame) {
    std::string line = "Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(fm) + "#";
    line += static_cast<char>(frame[0] | 0x80);
    line += frame.substr(1);
    Push(line);
  }
  // Main stills clip0000 .. clip<frames - 1> from register `first` on.
  static void Clip(const std::string& clip, int32_t frames, int32_t first = 1) {
    for (int32_t n = 0; n < frames; ++n) {
      char name[16];
      std::snprintf(name, sizeof name, "M%s%04d", clip.c_str(), n);
      Still(first + n, name);
    }
  }
  // Start and stop timecodes of FM fm alone.
  void Points(int32_t fm, int32_t start, int32_t stop) {
    const std::string n = std::to_string(fm);
    Push({"Frame Mem@Clip@Start TC@FM" + n + "#0,4," + std::to_string(start),
          "Frame Mem@Clip@Stop TC@FM" + n + "#0,4," + std::to_string(stop)});
  }
  // The delete lines of stills clip<n> for each n, in order.
  static std::vector<std::string> Deletes(const std::string& clip, std::initializer_list<int32_t> frames) {
    std::vector<std::string> out;
    for (int32_t n : frames) {
      char name[16];
      std::snprintf(name, sizeof name, "%s%04d", clip.c_str(), n);
      out.push_back(std::string("put Frame Mem@File@Delete Thumbnail@Single#M") + name);
    }
    return out;
  }
  static std::string TrimText(const std::string& lines) {
    return "This operation will cause the data to be\ndeleted.\n\n" + lines + "\nAre you sure you want to trim the clip?";
  }
};

TEST_F(Fm2ClipPlay, PlayNamesBothFmsOfAClipPairAndOnceInPairMode) {
  Show(kClipPlay);
  Push("Frame Mem@Clip@Pair@FM1&2#true");
  Sent();
  TouchButton(52);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Play@FM1&2#0,1"});
  TouchButton(50);  // Cue: one line per FM
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@Clip@Out Time@FM1#0,2", "put Frame Mem@Clip@Out Time@FM2#0,2"}));
  PairMode(true);
  Sent();
  TouchButton(52);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Play@FM1#1,1"});
}

// Every transport key in the three forms on FM4 (the pair FM3/FM4): FM4 alone, both FMs one by one
// for a clip pair (Play and Stop in one line), the pair's first FM with the pair flag in pair mode;
// the loop key and the loop values follow the same FMs.
TEST_F(Fm2ClipPlay, TransportAndLoopKeysAddressTheFmTheClipPairOrThePair) {
  Show(kClipPlay);
  SelectFm(3);
  ASSERT_NE(KnobWithId(1), nullptr);
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_STREQ(KnobWithId(1)->label, "FM3");
  EXPECT_STREQ(KnobWithId(2)->label, "FM4");
  struct Key {
    int32_t button;
    const char* item;
    int32_t v;
    bool play;  // one line for a clip pair
  } keys[] = {
      {33, "Start TC", 6, false}, {34, "Start TC", 0, false}, {35, "Stop TC", 6, false}, {36, "Stop TC", 0, false},
      {50, "Out Time", 2, false}, {51, "Out Time", 0, false}, {53, "Out Time", 1, false}, {52, "Play", 1, true},
      {54, "Play", 0, true},
  };
  enum Form { kSingle, kClipPair, kPairMode };
  for (Form form : {kSingle, kClipPair, kPairMode}) {
    if (form == kClipPair) Push("Frame Mem@Clip@Pair@FM3&4#true");
    if (form == kPairMode) PairMode(true);
    for (const Key& k : keys) {
      SCOPED_TRACE(std::to_string(form) + " " + std::to_string(k.button));
      const std::string item = std::string("put Frame Mem@Clip@") + k.item + "@FM";
      const std::string v = std::to_string(k.v);
      std::vector<std::string> expected;
      if (form == kSingle) expected = {item + "4#0," + v};
      else if (form == kPairMode) expected = {item + "3#1," + v};
      else if (k.play) expected = {item + "3&4#0," + v};
      else expected = {item + "3#0," + v, item + "4#0," + v};
      Sent();
      TouchButton(k.button);
      EXPECT_EQ(FmSent(), expected);
    }
  }
  PairMode(false);
  Push("Frame Mem@Clip@Pair@FM3&4#false");

  // Loop: the value's second field is the flag; a value of another shape is left alone.
  Push({"Frame Mem@Clip@Loop@FM4#0,1", "Frame Mem@Clip@Loop@FM4#0,0,1", "Frame Mem@Clip@Loop@FM4#1"});
  Sent();
  TouchButton(38);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Loop@FM4#0,0"});
  Push({"Frame Mem@Clip@Loop@FM3#0,1", "Frame Mem@Clip@Pair@FM3&4#true"});  // a clip pair takes FM4's inverse for both
  Sent();
  TouchButton(38);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{"put Frame Mem@Clip@Loop@FM3#0,1", "put Frame Mem@Clip@Loop@FM4#0,1"}));
  Push("Frame Mem@Clip@Pair@FM3&4#false");
  PairMode(true);
  Push("Frame Mem@Clip@Loop@FM3#1,0");
  Sent();
  TouchButton(38);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Loop@FM3#1,1"});
}

// The pair's Clip@Pair item is the one pair flag of the clip panel: besides joining the pair's
// transport it makes the trim's recall a pair recall, sent once for the pair's first FM.
TEST_F(Fm2ClipPlay, TheClipPairItemMakesTheTrimRecallOnePairRecall) {
  Clip("clp1", 10);
  Show(kClipPlay);
  for (const bool pair : {true, false}) {
    SCOPED_TRACE(pair);
    Push(std::string("Frame Mem@Clip@Pair@FM1&2#") + (pair ? "true" : "false"));
    RecallClip(1, "Mclp10005");
    RecallClip(2, "Mclp10005");
    Points(1, 2, 7);
    Points(2, 2, 7);
    Sent();
    TouchButton(37);
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    TouchBoxKey(kYesKey);
    std::vector<std::string> expected = Deletes("clp1", {9, 8, 1, 0});
    if (pair) {
      expected.push_back("put Frame Mem@Clip@Recall@FM1#1,Mclp1");
    } else {
      expected.push_back("put Frame Mem@Clip@Recall@FM1#0,Mclp1");
      expected.push_back("put Frame Mem@Clip@Recall@FM2#0,Mclp1");
    }
    EXPECT_EQ(FmSent(), expected);
  }
}

TEST_F(Fm2ClipPlay, TrimDeletesTheFramesOutsideThePointsThenRecalls) {
  Clip("clp1", 10);
  Show(kClipPlay);
  RecallClip(1, "Mclp10005");
  ASSERT_EQ(FmClipOutputClips[0].frames, 10);

  // Start 0 without Stop is no trim.
  Push("Frame Mem@Clip@Start TC@FM1#0,4,0");
  TouchButton(37);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.text, "The Start TC or Stop TC is not properly set.");
  Box_Close();

  Points(1, 2, 7);
  Sent();
  clock_.ClearDelays();
  TouchButton(37);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Frame Memory Trim");
  TouchBoxKey(kYesKey);
  EXPECT_EQ(FmSent(), (std::vector<std::string>{
                          "put Frame Mem@File@Delete Thumbnail@Single#Mclp10009",
                          "put Frame Mem@File@Delete Thumbnail@Single#Mclp10008",
                          "put Frame Mem@File@Delete Thumbnail@Single#Mclp10001",
                          "put Frame Mem@File@Delete Thumbnail@Single#Mclp10000",
                          "put Frame Mem@Clip@Recall@FM1#0,Mclp1",
                      }));
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{1, 1, 1, 1}));

  // A playing clip is not trimmed.
  Push("Frame Mem@Clip@Play@FM1#0,1");
  TouchButton(37);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_STREQ(BoxCurrent.text, "This file is using for playback.");
  Box_Close();

  // The output time: inside the clip only.
  Sent();
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Out Time@FM1#0,4,5"});
  DispatchMessage(LMSG_KNOBVAR, 1, 10, 1, 0);
  EXPECT_TRUE(FmSent().empty());
}

// Two different clips on the FMs of a pair, Trim on the second: the confirmation lists both clips
// while the first is free and then trims both; while the first plays, or another FM showing its
// clip is locked, it lists and trims the second alone.
TEST_F(Fm2ClipPlay, TrimOnTheSecondFmOfAPairWithTwoClipsTakesTheFirstOnlyWhileItIsFree) {
  Clip("clpa", 10, 1);
  Clip("clpb", 10, 11);
  Show(kClipPlay);
  PairMode(true);
  SelectFm(1);
  struct Case {
    const char* what;
    bool playing, locked;  // the first FM's clip
  } cases[] = {{"first free", false, false}, {"first playing", true, false}, {"first locked", false, true}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecallClip(1, "Mclpa0005");
    RecallClip(2, "Mclpb0005");
    RecallClip(3, "Mclpa0005");  // the first clip shown once more, on the next pair
    Points(1, 2, 7);
    Points(2, 2, 7);
    Push({std::string("Frame Mem@Clip@Play@FM1#0,") + (c.playing ? "1" : "0"),
          std::string("Frame Mem@Reposition/Lock@Lock@Lock@FM3#") + (c.locked ? "true" : "false")});
    TouchButton(37);
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    EXPECT_STREQ(BoxCurrent.title, "Frame Memory Trim");
    const bool both = !c.playing && !c.locked;
    EXPECT_EQ(std::string(BoxCurrent.text), TrimText(both ? "FM1 : clpa\nFM2 : clpb\n" : "FM2 : clpb\n"));
    Sent();
    TouchBoxKey(kYesKey);
    std::vector<std::string> expected;
    if (both) expected = Deletes("clpa", {9, 8, 1, 0});
    for (const std::string& l : Deletes("clpb", {9, 8, 1, 0})) expected.push_back(l);
    if (both) {
      expected.push_back("put Frame Mem@Clip@Recall@FM1#0,Mclpa");
      expected.push_back("put Frame Mem@Clip@Recall@FM3#0,Mclpa");
    }
    expected.push_back("put Frame Mem@Clip@Recall@FM2#0,Mclpb");
    EXPECT_EQ(FmSent(), expected);
  }
}

// A clip is locked when any FM showing it is locked, its own FM or another: Trim refuses it and
// sends nothing.
TEST_F(Fm2ClipPlay, TrimRefusesALockedClipWhicheverFmHoldsTheLock) {
  Clip("clp1", 10, 1);
  Clip("clpz", 10, 11);
  Show(kClipPlay);
  RecallClip(1, "Mclp10005");
  Points(1, 2, 7);
  struct Case {
    const char* what;
    int32_t locked_fm;  // 1-based
    const char* shown;  // on FM3
    bool refused;
  } cases[] = {
      {"its own FM locked", 1, "Mclpz0005", true},
      {"another FM of the clip locked", 3, "Mclp10005", true},
      {"another FM locked on another clip", 3, "Mclpz0005", false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    RecallClip(3, c.shown);
    for (int32_t fm : {1, 3})
      Push("Frame Mem@Reposition/Lock@Lock@Lock@FM" + std::to_string(fm) + (fm == c.locked_fm ? "#true" : "#false"));
    Sent();
    TouchButton(37);
    if (c.refused) {
      ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
      EXPECT_STREQ(BoxCurrent.title, "Trim");
      EXPECT_STREQ(BoxCurrent.text, "This file is locked.");
    } else {
      EXPECT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    }
    Box_Close();
    EXPECT_TRUE(FmSent().empty());
  }
}

// On 720p or a dual system the points count in halved frames: the stored frames outside them are
// deleted with each point doubled, by the parity of the stored frame count.
TEST_F(Fm2ClipPlay, OnProgressiveOrDualSystemsTrimDoublesThePointsByTheStoredCount) {
  struct Case {
    const char* what;
    int32_t format, switchers, frames;
    std::initializer_list<int32_t> deleted;
  } cases[] = {
      {"720p, even count", 3, 0, 10, {9, 8, 1, 0}},
      {"720p, odd count", 3, 0, 9, {8, 1, 0}},
      {"dual, even count", 4, 1, 10, {9, 8, 1, 0}},
      {"dual, odd count", 4, 1, 9, {8, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    SwrFormat = c.format;
    ActiveSwrCount = c.switchers;
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(200);
    Clip("clp1", c.frames);
    Show(kClipPlay);
    RecallClip(1, "Mclp10004");
    ASSERT_EQ(FmClipOutputClips[0].frames, 5) << "the shown clip counts halved frames";
    Points(1, 1, 3);
    TouchButton(37);
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    Sent();
    TouchBoxKey(kYesKey);
    std::vector<std::string> expected = Deletes("clp1", c.deleted);
    expected.push_back("put Frame Mem@Clip@Recall@FM1#0,Mclp1");
    EXPECT_EQ(FmSent(), expected);
    Show(kEmpty);
  }
  SwrFormat = 0;
  ActiveSwrCount = 0;
}

}  // namespace
