// Frame Mem > Animation of the thumbnail edition on test records: Record's enable rule and commands,
// Create Key Frame's user regions, confirmation, commands and job status.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "kit/boxes.h"
#include "tests/framememory/fm_stills_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using page_test::ButtonOf;
using page_test::Handled;
using page_test::Has;

// Fixture for both animation pages. A test pushes server values, presses buttons by their LOCAL
// name, then reads back what went out; a bare Sent() beforehand drops earlier lines, so that the
// next Puts() holds just the commands of the step under test.
class AnimPages : public fm_test::StillsTest {
 protected:
  // Entering the panel page and selecting output 0 first gives each test FM1 as its starting
  // output; a test that needs another one calls Select itself after this.
  void SetUp() override {
    StillsTest::SetUp();
    Show(fm_test::kTestPanelPage);
    Select(0);
  }
  // Drains the text queue before reading, since a command still queued would be missing from the
  // result. Only "put " lines are kept, so the "add" lines a page sends for its items do not
  // disturb the exact comparisons.
  std::vector<std::string> Puts() {
    while (Net_TextQueueCount() > 0) send_client_command();
    return page_test::Starting(FmSent(), "put ");
  }
  // Gives -1 when the page has no button with this id, so a missing button fails the comparison
  // instead of being read through a null pointer.
  static int32_t Inhibit(int32_t id) { return ButtonOf(id) ? ButtonOf(id)->inhibit : -1; }
  // The progress figure is read from the first word of the top pane; -1 means no pane is open,
  // which keeps it apart from a real 0 percent.
  static int32_t PanePercent() {
    const PaneRecord* p = page_test::TopPane();
    return p ? static_cast<int32_t>(p->word[0]) : -1;
  }
};

// Recording counts as enabled when Freeze Enable is on and Box Mask is off. The steps go through
// mask on, mask off and then the linked mask of the second processor.
TEST_F(AnimPages, RecordStaysDisabledWhileTheBoxMaskIsOn) {
  Show(FM_ANIM_RECORD_PAGE);
  EXPECT_TRUE(Has(FmSent(), "add Frame Mem@Animation@Record@Name@PROC2"));
  // Forgets the messages handled while the page was entered, so the RecEnable line found below
  // must come from the push.
  Handled().clear();
  Push({"Frame Mem@Edit@Freeze@Box Mask@PROC1#true", "Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true"});
  EXPECT_TRUE(Has(Handled(), "LOCAL@Animation@RecEnable#false"));
  EXPECT_EQ(Inhibit(49), BT_GREYED);
  EXPECT_EQ(Inhibit(50), BT_GREYED);
  Sent();
  Button("LOCAL@Animation@RecEnable");
  // With the mask on, one press sends two commands, and the comparison fixes their order: the mask
  // goes off before freeze is enabled.
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Box Mask@PROC1#false",
                                              "put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true"}));
  // These pushes play the server's answer. The page takes its new state from them, and the next
  // press then sends a single line turning freeze off.
  Push("Frame Mem@Edit@Freeze@Box Mask@PROC1#false");
  Push("Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true");
  EXPECT_TRUE(Has(Handled(), "LOCAL@Animation@RecEnable#true"));
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  EXPECT_STREQ(FMStill_ProcMiddleWord(0), "Rec");
  EXPECT_EQ(FMStill_ProcWordLit(0, 1), 1);
  Sent();
  Button("LOCAL@Animation@RecEnable");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false"}));
  // With Mask Link the box mask is processor 1's, whichever processor records.
  Select(1);
  // Output 1 records on PROC2, yet the mask command below names PROC1 while the freeze command
  // names PROC2.
  Push({"Frame Mem@Edit@Freeze@Mask Link#true", "Frame Mem@Edit@Freeze@Box Mask@PROC1#true",
        "Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false"});
  Sent();
  Button("LOCAL@Animation@RecEnable");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Edit@Freeze@Box Mask@PROC1#false",
                                              "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#true"}));
  // Takes the link off again so it is not left on in the model after this test.
  Push("Frame Mem@Edit@Freeze@Mask Link#false");
}

// The recorded name of the page's processor shows in the information box; another processor's, or
// a value of another shape, leaves it.
TEST_F(AnimPages, TheRecordedNameOfThePagesProcessorShows) {
  Show(FM_ANIM_RECORD_PAGE);
  // Counts the pixels of the name area that still have its fill colour. Both corners are included,
  // so an empty area gives 184 x 27 = 4968, and any text drawn there lowers the count.
  auto plain = [] { return ExactPixels(206, 275, 389, 301, 0x005A6E).size(); };
  const size_t empty = plain();
  ASSERT_EQ(empty, 184u * 27u) << "the name area is filled";
  // The first value belongs to the other processor; the second is for the right one but has a
  // third field. Neither may draw anything.
  for (const char* other : {"Frame Mem@Animation@Record@Name@PROC2#0,Mshot001",
                            "Frame Mem@Animation@Record@Name@PROC1#0,Mshot001,x"}) {
    Push(other);
    EXPECT_EQ(plain(), empty) << other;
  }
  Push("Frame Mem@Animation@Record@Name@PROC1#0,Mshot001");
  EXPECT_LT(plain(), empty);
}

// While no duration has been typed, the store count is sent in its place. Nine stores in pair mode
// give 9 / 2 = 4, and Stop repeats the arguments of Record.
TEST_F(AnimPages, RecordWithUndefinedDurationTakesHalfTheStoresInPairMode) {
  FmStoreNumber[0] = 9;
  Show(FM_ANIM_RECORD_PAGE);
  Pair(true);
  Select(1);  // the pair's second output: the pair's first one is sent
  ASSERT_EQ(FMStill_GetSelected(), 1);
  Sent();
  Button("LOCAL@Animation@Record");
  Button("LOCAL@Animation@Stop");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Animation@Record@Record@PROC1#0,4,0",
                                              "put Frame Mem@Animation@Record@Stop@PROC1#0,4,0"}));
  // The keypad offers the halved store count in pair mode, the whole of it outside.
  Button("LOCAL@Animation@Duration");
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_EQ(BoxCurrent.maximum, 4);
  Box_Close();
  Pair(false);
  Button("LOCAL@Animation@Duration");
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_EQ(BoxCurrent.maximum, 9);
  Box_Close();
  // Outside pair mode the selected output is sent as it is: output 3 goes to PROC2 with 3 as the
  // last argument, and the typed 7 replaces the store count.
  Select(3);
  Button("LOCAL@Animation@Duration");
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  TypeNumber("7");
  Sent();
  Button("LOCAL@Animation@Record");
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Animation@Record@Record@PROC2#0,7,3"}));
}

TEST_F(AnimPages, NoStoresGreyRecordAndStop) {
  FmStoreNumber[0] = 0;
  Show(FM_ANIM_RECORD_PAGE);
  EXPECT_EQ(Inhibit(49), BT_GREYED);
  // Mask off and freeze on would normally enable recording, so a button still grey after this push
  // is grey because there are no stores.
  Push({"Frame Mem@Edit@Freeze@Box Mask@PROC1#false", "Frame Mem@Edit@Freeze@Freeze Enable@PROC1#true"});
  EXPECT_EQ(Inhibit(50), BT_GREYED);
}

class KeyFrame : public AnimPages {
 protected:
  // Registers 1 to 6 take the main and sub frame of three names in turn, which makes one group of
  // three frames with a sub side. They are named before the page is shown, so it opens with the
  // group present.
  void SetUp() override {
    AnimPages::SetUp();
    int32_t n = 1;
    for (const char* name : {"clip001", "clip002", "clip003"}) {
      Still(n++, std::string("M") + name);
      Still(n++, std::string("S") + name);
    }
    Show(FM_KEY_FRAME_PAGE);
  }
  // Job status always arrives here on the FM1 item, also in the pair mode test.
  void Status(const char* v) { Push(std::string("Frame Mem@Animation@Create Key Frame@Clip Data@FM1#") + v); }
};

// A region's value lists its outputs, 110 being output 0 and 113 output 3; FmKeyFrame_Region gives
// the user number, or 0 for an output in no region.
TEST_F(KeyFrame, UserConfigAssignsOutputs) {
  EXPECT_TRUE(Has(FmSent(), "add Frame Mem@Animation@Create Key Frame@Clip Data@FM8"));
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#110,113");
  EXPECT_EQ(FmKeyFrame_Region(0), 3);
  EXPECT_EQ(FmKeyFrame_Region(3), 3);
  EXPECT_EQ(FmKeyFrame_Region(1), 0);
  // A new value replaces the region's whole list, so output 0 loses its region although nothing
  // names it. The User9 line below changes nothing, as the regions end at 8.
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#113,999,x");
  EXPECT_EQ(FmKeyFrame_Region(0), 0);
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User9#110");
  EXPECT_EQ(FmKeyFrame_Region(0), 0);
}

// The clip chosen stays chosen when the page is left and entered again.
TEST_F(KeyFrame, TheChosenClipOutlivesThePage) {
  Touch(400, 300);  // the group's main cell
  Show(FM_ANIM_RECORD_PAGE);
  Show(FM_KEY_FRAME_PAGE);
  // Without a region for FM1, Create would be refused and no confirmation would show the file
  // name.
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#110");
  Button("LOCAL@Animation@Create");
  EXPECT_NE(TopText().find("\n   File       : clip001 -"), std::string::npos);
  Sent();
  TouchPaneKey(1);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Create@FM1#1,Mclip001"}));
}

// The refusal comes before any confirmation: the text names the output and no command leaves.
TEST_F(KeyFrame, AnUnassignedOutputIsRefused) {
  Touch(150, 200);  // FM2
  Sent();
  Button("LOCAL@Animation@Create");
  EXPECT_EQ(TopTitle(), "Create Key Frame");
  EXPECT_EQ(TopText(), "[Create Key Frame]cannot be executed.\nFM2 is not assigned to a user region.");
  EXPECT_TRUE(Puts().empty());
}

TEST_F(KeyFrame, ConfirmationListsTheRegionAndYesCreates) {
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#110");
  Touch(400, 300);  // the group's main cell
  Button("LOCAL@Animation@Create");
  EXPECT_EQ(TopTitle(), "Create Key Frame");
  const std::string text = TopText();
  EXPECT_EQ(text.find("All Delete then Create Key Frame."), 0u);
  EXPECT_NE(text.find("\n\n   Region : User3 (FM1)"), std::string::npos);
  EXPECT_NE(text.find("\n   Regiter : 1"), std::string::npos);
  EXPECT_NE(text.find("\n   File       : clip001 -"), std::string::npos);
  Sent();
  TouchPaneKey(1);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Create@FM1#1,Mclip001"}));
}

// Each output of the pair needs its own region, here User3 for FM1 and User4 for FM2. The text
// lists the main file for the first and the sub file, marked (s), for the second, but a single
// command goes out, naming FM1 and the main file.
TEST_F(KeyFrame, PairModeAppendListsBothOutputsAndYesAppends) {
  Push({"Engineering Setup@Switcher@Config@User1-8 Config@User3#110",
        "Engineering Setup@Switcher@Config@User1-8 Config@User4#111"});
  Touch(400, 300);  // the group's main cell
  Pair(true);
  Select(1);  // the pair's second output: the pair's first one is the target
  Button("LOCAL@Animation@Append");
  EXPECT_EQ(TopTitle(), "Append Key Frame");
  const std::string text = TopText();
  EXPECT_EQ(text.find("Append Key Frame."), 0u);
  for (const char* line : {"\n\n   Region : User3 (FM1)", "\n   File       : clip001 -", "\n\n   Region : User4 (FM2)",
                           "\n   File       : clip001(s) -"})
    EXPECT_NE(text.find(line), std::string::npos) << line;
  Sent();
  TouchPaneKey(1);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Frame Mem@Animation@Create Key Frame@Append@FM1#1,Mclip001"}));
  // Back to Create, as the other tests find the page.
  Pair(false);
  Select(0);
  // Opening the Create confirmation is enough to change the mode; key 2 answers No, so no job is
  // started.
  Button("LOCAL@Animation@Create");
  TouchPaneKey(2);
}

// The progress pane takes its title from the last mode that was accepted. A refused Append shows
// its own title but must not replace the mode of the job already started.
TEST_F(KeyFrame, ARefusedAppendLeavesTheRunningJobsTitle) {
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#110");
  Touch(400, 300);
  Button("LOCAL@Animation@Create");
  TouchPaneKey(1);
  Touch(150, 200);  // FM2: in no user region
  Button("LOCAL@Animation@Append");
  ASSERT_EQ(TopTitle(), "Append Key Frame");
  ClosePopup(GetTopPopup());
  Status("0");
  EXPECT_EQ(TopTitle(), "Create Key Frame");
  // Ends the job so that its progress pane is not left open for the teardown.
  Status("2");
  Settle();
}

TEST_F(KeyFrame, EveryOtherStatusEndsTheProgressAndErrorsNameTheRegion) {
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User3#110");
  Button("LOCAL@Animation@Create");
  TouchPaneKey(2);  // No: the mode is Create
  struct Case {
    const char* status;
    const char* reason;  // null: the pane only closes
  };
  const Case cases[] = {
      {"2", nullptr},
      {"-1", nullptr},
      {"999", nullptr},
      {"160", "Key Frame Register is locked."},
      {"179", "Key Frame Register is busy."},  // the pair's second output only in pair mode
      {"168", "There are no empty Key Frame Registers."},
      {"191", "Key Frame Register is not active."},
  };
  for (const Case& c : cases) {
    // Status 0 opens the progress pane anew for each case, since the status before it has closed
    // the last one.
    Status("0");
    ASSERT_EQ(TopTitle(), "Create Key Frame") << c.status;
    Status(c.status);
    Settle();
    if (!c.reason) {
      EXPECT_EQ(GetTopPopup(), 0) << c.status;
      continue;
    }
    // The match is exact: this text has a space after the bracket, while the refusal for an
    // unassigned output has none.
    EXPECT_EQ(TopText(), std::string("[Create Key Frame] cannot be executed.\n") + c.reason + " (User3)") << c.status;
    ClosePopup(GetTopPopup());
    Settle();
    EXPECT_EQ(GetTopPopup(), 0) << "the progress pane closed first: " << c.status;
  }
}

TEST_F(KeyFrame, JobStatusShowsProgressAndErrors) {
  // A clip chosen from a group the panel does not hold has no frame count.
  DispatchMessage(LMSG_FMREGSEL, 99, 0, reinterpret_cast<intptr_t>("Mclip009"), 0);
  Status("0");
  EXPECT_EQ(TopTitle(), "Create Key Frame");
  EXPECT_NE(TopText().find("Creating now..."), std::string::npos);
  Status("1");
  // With no frame count to divide by, the progress stays at 0 percent.
  EXPECT_EQ(PanePercent(), 0);
  Status("2");
  Settle();
  EXPECT_EQ(GetTopPopup(), 0);
  Touch(400, 300);  // 3 frames
  Status("0");
  Status("1");
  // Status 1 against the three frames of the touched group gives 100 / 3, cut to 33.
  EXPECT_EQ(PanePercent(), 33);
  Push("Engineering Setup@Switcher@Config@User1-8 Config@User2#111");
  Pair(true);
  // In pair mode this status concerns the second output, so the message names User2, the region
  // that holds FM2, although the status came on the FM1 item.
  Status("177");
  Settle();
  EXPECT_EQ(TopText(), "[Create Key Frame] cannot be executed.\nKey Frame Register is being edited. (User2)");
}

}  // namespace
