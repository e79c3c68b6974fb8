// The folder/clip edition's file list pages on test records: the range selection and Select All,
// Ancillary Enable, Move with the "B" halves, Delete with its waits, Rename refusals and commands,
// Auto Extract's key rules and its progress, and the entry kept across a rebuild.
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/dispatch_state.h"
#include "core/predicates.h"
#include "framememory/fm2_file_list.h"
#include "kit/boxes.h"
#include "tests/framememory/fm2_pages_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using fm2_test::kEmpty;
using page_test::Has;
using page_test::Starting;

constexpr uint32_t kAncillary = FM2_ANCILLARY_PAGE;
constexpr uint32_t kAutoExtract = 0x25280000;
constexpr uint32_t kMove = 0x25310000;
constexpr uint32_t kDelete = 0x25320000;
constexpr uint32_t kRename = 0x25330000;
constexpr int32_t kYesKey = 16;

const PageRecord kPages[] = {
    {kAncillary, {"Frame Mem", "Clip", "Ancillary"},
     {{KIND_FM_CLIPS, fm2_test::kGridWords, 0}, {KIND_LIST, Fm2FileInfoLists, 0}, {KIND_BUTTONS, Fm2AncillaryButtons, 0},
      {KIND_KNOBS, Fm2FileKnobs, 0}, {KIND_PAGE_CODE, &Fm2AncillaryPair, 0}}},
    {kAutoExtract, {"Frame Mem", "Clip", "Auto Extract"},
     {{KIND_FM_CLIPS, fm2_test::kGridWords, 0}, {KIND_LIST, Fm2FileInfoLists, 0},
      {KIND_BUTTONS, Fm2AutoExtractButtons, 0}, {KIND_KNOBS, Fm2AutoExtractKnobs, 0},
      {KIND_PAGE_CODE, &Fm2AutoExtractPair, 0}}},
    {kMove, {"Frame Mem", "File", "Move"},
     {{KIND_FM_CLIPS, fm2_test::kGridWords, 0}, {KIND_BUTTONS, Fm2FileMoveButtons, 0}, {KIND_KNOBS, Fm2FileMoveKnobs, 0},
      {KIND_PAGE_CODE, &Fm2FileMovePair, 0}}},
    {kDelete, {"Frame Mem", "File", "Delete"},
     {{KIND_FM_CLIPS, fm2_test::kGridWords, 0}, {KIND_LIST, Fm2FileInfoLists, 0}, {KIND_BUTTONS, Fm2FileDeleteButtons, 0},
      {KIND_KNOBS, Fm2FileKnobs, 0}, {KIND_PAGE_CODE, &Fm2FileDelete2Pair, 0}}},
    {kRename, {"Frame Mem", "File", "Rename"},
     {{KIND_FM_CLIPS, fm2_test::kGridWords, 0}, {KIND_LIST, Fm2FileInfoLists, 0}, {KIND_BUTTONS, Fm2FileRenameButtons, 0},
      {KIND_KNOBS, Fm2FileKnobs, 0}, {KIND_PAGE_CODE, &Fm2FileRenamePair, 0}}},
    {kEmpty, {"Frame Mem", "Empty"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

class Fm2FileList : public fm2_test::Fm2Test {
 protected:
  void SetUp() override {
    Fm2Test::SetUp();
    Page_InstallTable(kPages);
    FMCtrl_ResetFolders();
    Fm2File.dest_folder = -1;
    Fm2File.dual_simul = 1;
    Fm2File.not_1080p = 0;
    CcrConfigFlag = 1;
  }
  void TearDown() override {
    if (Box_GetOpenKind() != 0) Box_Close();
    FMCtrl_ResetFolders();
    Fm2FileTest_ResetOutputs();
    CcrConfigFlag = 1;
    Fm2Test::TearDown();
  }
  static void Fm2FileTest_ResetOutputs() {
    for (FmOutputClip& o : FmClipOutputClips) o = {-1, 0, 1, 0, -1, -1, 0};
  }
  // Every line sent so far, in order (the queue drained first).
  const std::vector<std::string>& All() {
    while (Net_TextQueueCount() > 0) send_client_command();
    for (const std::string& l : Sent()) all_.push_back(l);
    return all_;
  }
  void Button(const char* path) { DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), 0, 0, 0); }
  void Knob(int32_t knob, int32_t value) { DispatchMessage(LMSG_KNOBVAR, knob, value, 1, 0); }
  void Press(int32_t entry) { DispatchMessage(LMSG_FMREGSEL, reinterpret_cast<intptr_t>(Fm2Page.view), entry, 0, 0); }
  static bool Inhibited(int32_t id) { return BT_GetInhibit(id) != 0; }
  static double KnobValue(int32_t id) {
    const KnobObject* k = page_test::KnobWithId(id);
    return k ? k->value : -99;
  }
  static FmList* List() { return Fm2Page.view ? Fm2Page.view->list : nullptr; }
  static std::vector<int32_t> Marked() {
    std::vector<int32_t> out;
    for (int32_t r = 0; List() && r < List()->count; ++r)
      if (List()->rows[r]->selected) out.push_back(r);
    return out;
  }
  // The row of the entry with that name (-1 none).
  static int32_t RowNamed(const std::string& name) {
    for (int32_t r = 0; List() && r < List()->count; ++r)
      if (name == FmList_RowName(List(), r)) return r;
    return -1;
  }
  // The Ancillary page's puts (the model's own reads of a clip's value have no third field).
  std::vector<std::string> AncillaryPuts() {
    std::vector<std::string> out;
    for (const std::string& l : Starting(All(), "put Frame Mem@Clip@Ancillary Playback Enable#"))
      if (std::count(l.begin(), l.end(), ',') == 2) out.push_back(l);
    return out;
  }
  static std::string CurrentName() {
    const FmList* l = List();
    return l && FmList_IsRow(l, l->cursor) ? FmList_RowName(l, l->cursor) : "";
  }
  // A clip of `frames` main frames from register `first` on (1-based).
  static void Clip(int32_t first, const std::string& name, int32_t frames, char letter = 'M') {
    for (int32_t f = 1; f <= frames; ++f) {
      char file[16];
      std::snprintf(file, sizeof file, "%c%s%04d", letter, name.c_str(), f);
      Still(first + f - 1, file);
    }
  }
  std::vector<std::string> all_;
};

// ---- Range and Select All ------------------------------------------------------------------------

TEST_F(Fm2FileList, RangeMovesBackFromTheEndAndSelectAllToggles) {
  const char* names[] = {"Mc0", "Mc1", "Mc2", "Mc3", "Mc4", "Mc5", "Mc6", "Mc7", "Mc8", "Mc9"};
  for (int32_t i = 0; i < 10; ++i) Still(i + 1, names[i]);
  Show(kDelete);
  ASSERT_EQ(List()->count, 10);
  EXPECT_EQ(Marked(), std::vector<int32_t>{0});

  // Range 3 from the last but one: 7..9 marked, 7 current.
  Knob(1, 9);
  EXPECT_EQ(List()->cursor, 8);
  Knob(2, 3);
  EXPECT_EQ(Marked(), (std::vector<int32_t>{7, 8, 9}));
  EXPECT_EQ(List()->cursor, 7);
  EXPECT_EQ(KnobValue(1), 8);
  EXPECT_EQ(CurrentName(), "c7");
  // The range follows a touched entry.
  Press(2);
  EXPECT_EQ(Marked(), (std::vector<int32_t>{2, 3, 4}));

  // Select All marks every entry and sets knob 2 to the count; again leaves the first alone.
  Button("LOCAL@Frame Mem@File@Delete@Select All#true");
  EXPECT_EQ(Marked().size(), 10u);
  EXPECT_EQ(KnobValue(2), 10);
  EXPECT_EQ(Fm2File.all_selected, 1);
  Button("LOCAL@Frame Mem@File@Delete@Select All#false");
  EXPECT_EQ(Marked(), std::vector<int32_t>{0});
  EXPECT_EQ(List()->cursor, 0);
  EXPECT_EQ(KnobValue(2), 1);
  EXPECT_EQ(Fm2File.all_selected, 0);
  // Range 10 by the knob is Select All too.
  Knob(2, 10);
  EXPECT_EQ(Fm2File.all_selected, 1);
}

TEST_F(Fm2FileList, ARangeEndingBelowTheGridScrollsItsRowToTheBottom) {
  for (int32_t i = 0; i < 40; ++i) Still(i + 1, "Mr" + std::to_string(100 + i));
  Show(kDelete);
  ASSERT_EQ(Fm2Page.view->visible, 25);
  Knob(2, 28);  // entries 0..27: row 5 becomes the last row shown
  EXPECT_EQ(Fm2Page.view->top, 5);
  EXPECT_EQ(Marked().size(), 28u);
  Knob(2, 27);  // entry 26 is shown: no scroll
  EXPECT_EQ(Fm2Page.view->top, 5);
  Knob(2, 2);  // entry 1 lies above the shown rows: back to the top
  EXPECT_EQ(Fm2Page.view->top, 0);
}

TEST_F(Fm2FileList, SelectAllWithOneEntryDoesNothing) {
  Still(1, "Monly");
  Show(kRename);
  Button("LOCAL@Frame Mem@File@Rename@Select All#true");
  EXPECT_EQ(Fm2File.all_selected, 0);
  EXPECT_EQ(Marked(), std::vector<int32_t>{0});
}

// Knob 3 moves the current clip's frame; an entry that stops being current, by a touch or by a
// range moved back from the end, shows its main frames again.
TEST_F(Fm2FileList, TheFrameKnobMovesTheCurrentClipAndALeftEntryShowsItsMainFramesAgain) {
  Clip(1, "aaa", 3);
  Clip(4, "pair", 3);
  Clip(7, "pair", 3, 'S');
  Still(20, "Mzz");
  Still(21, "Szz");  // a pair still, the last entry
  Show(kDelete);
  const int32_t other = RowNamed("aaa"), clip = RowNamed("pair"), still = RowNamed("zz");
  ASSERT_EQ(still, List()->count - 1);
  Knob(1, clip + 1);
  ASSERT_EQ(List()->cursor, clip);
  const int32_t shown = FmList_GetFrame(List(), clip);
  ASSERT_NE(shown, 0);
  Knob(3, 0);
  EXPECT_EQ(KnobValue(3), 0);
  EXPECT_EQ(FmList_GetFrame(List(), clip), 0);
  EXPECT_EQ(FmList_GetFrame(List(), other), shown);
  Knob(3, -1);  // below 0: ignored
  EXPECT_EQ(KnobValue(3), 0);
  EXPECT_EQ(FmList_GetFrame(List(), clip), 0);

  // Touching the current entry swaps its channel; touching another puts it back.
  Press(clip);
  EXPECT_EQ(List()->rows[clip]->side, 1);
  Press(other);
  EXPECT_EQ(List()->cursor, other);
  EXPECT_EQ(List()->rows[clip]->side, 0);
  // Knob 1 on another entry does the same.
  Knob(1, still + 1);
  Press(still);
  ASSERT_EQ(List()->rows[still]->side, 1);
  Knob(1, other + 1);
  EXPECT_EQ(List()->rows[still]->side, 0);

  // A range of two from the last entry moves back: the last one is no longer current.
  Knob(1, still + 1);
  Press(still);
  ASSERT_EQ(List()->rows[still]->side, 1);
  Knob(2, 2);
  EXPECT_EQ(List()->cursor, still - 1);
  EXPECT_EQ(List()->rows[still]->side, 0);
}

// ---- Delete --------------------------------------------------------------------------------------

TEST_F(Fm2FileList, DeleteAsksThenSendsClipAndStillCommandsWithTheirWaits) {
  Clip(1, "clp", 3);
  Still(4, "Mabc");
  Still(5, "Sabc");
  Show(kDelete);
  ASSERT_EQ(CurrentName(), "clp");
  All();
  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Frame Memory Delete");
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause the data to be\ndeleted.\n\nContinue?");
  clock_.ClearDelays();
  TouchBoxKey(kYesKey);
  EXPECT_EQ(Starting(All(), "put Frame Mem@Clip@Delete"), std::vector<std::string>{"put Frame Mem@Clip@Delete#0,Mclp"});
  EXPECT_TRUE(Starting(All(), "put Frame Mem@File@").empty());
  // At least ten frames are counted: 101 ms after a 3-frame clip.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{101});

  // The still with both files, and a clip that plays: the question names the playback.
  const int32_t abc = RowNamed("abc");
  ASSERT_GE(abc, 0);
  Press(abc);
  FmClipOutputClips[3] = {0, 0, 3, 0, -1, -1, 1};
  Button("LOCAL@Frame Mem@File@Delete@Select All#true");
  TouchButton(54);
  EXPECT_STREQ(BoxCurrent.text,
               "This operation will cause the data to be\ndeleted except the one currently used\nfor "
               "playback.\n\nContinue?");
  Box_Close();
  Settle();
  Button("LOCAL@Frame Mem@File@Delete@Select All#false");
  Press(abc);
  TouchButton(54);
  EXPECT_STREQ(BoxCurrent.text, "This operation will cause the data to be\ndeleted.\n\nContinue?");
  clock_.ClearDelays();
  TouchBoxKey(kYesKey);
  EXPECT_EQ(Starting(All(), "put Frame Mem@File@Delete Thumbnail"),
            (std::vector<std::string>{"put Frame Mem@File@Delete Thumbnail@Single#Mabc",
                                      "put Frame Mem@File@Delete Thumbnail@Single#Sabc"}));
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{1, 1}));
}

TEST_F(Fm2FileList, NothingMarkedAsksNothingAndTheNeighbourIsCurrentAfterTheRebuild) {
  for (int32_t i = 0; i < 4; ++i) Still(i + 1, "Ms" + std::to_string(i));
  Show(kDelete);
  Press(1);
  Knob(2, 2);  // s1 and s2
  TouchButton(54);
  TouchBoxKey(kYesKey);
  // The list comes back from the model's report with s3, the entry after them, current, once the
  // pass's tick has taken the report.
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, FM_CHANGE_FILE, 0, 0);
  Tick();
  EXPECT_EQ(CurrentName(), "s3");
  EXPECT_EQ(Marked(), std::vector<int32_t>{3});
  EXPECT_EQ(KnobValue(2), 1);

  // The last entries gone: the one before the first of them comes back current.
  Press(2);
  Knob(2, 2);  // s2 and s3
  TouchButton(54);
  TouchBoxKey(kYesKey);
  DispatchMessage(LMSG_FMCTRLCHANGE, 0, FM_CHANGE_FILE, 0, 0);
  Tick();
  EXPECT_EQ(CurrentName(), "s1");

  FmList_SelectAll(List(), 0, 0);
  Sent();
  EXPECT_EQ(Fm2FileDelete2_Delete(), -1);
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

// The grid follows the model down to no file at all: when the switcher reports the last register
// empty, or reports the register count afresh, the card it showed leaves the screen.
TEST_F(Fm2FileList, TheLastFileGoneLeavesTheGridEmpty) {
  const std::string empty_block(32, '0');
  const char* const reports[] = {"16@Frame Mem@Status@Register Status@0#", "16@Frame Mem@Status@Max Register#200"};
  for (const char* report : reports) {
    SCOPED_TRACE(report);
    Still(1, "Monly");
    Show(kDelete);
    ASSERT_EQ(List()->count, 1);
    const int32_t x = Fm2Page.view->x, y = Fm2Page.view->y;
    Tick();
    ASSERT_TRUE(ShowsImage(x, y, IMG_FMSTILL_up));
    const std::string line = report;
    Push(line.back() == '#' ? line + empty_block : line);
    Tick();
    ASSERT_EQ(FMCtrl_StillCount(), 0);
    EXPECT_EQ(List()->count, 0);
    EXPECT_EQ(List()->cursor, -1);
    EXPECT_EQ(Probe(x + 1, y + 1), 0u) << "the card is cleared";
    EXPECT_FALSE(ShowsImage(x, y, IMG_FMSTILL_up));
    Show(kEmpty);
  }
}

// ---- Move ----------------------------------------------------------------------------------------

TEST_F(Fm2FileList, MoveNeedsAnotherFolderAndMovesTheBHalves) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  Clip(1, "clp", 3);
  Still(4, "Mnew_A");
  Still(5, "Snew_A");
  Still(6, "Mnew_B");
  Still(7, "Snew_B");
  Still(8, "Mone_A");  // no "B" half
  ASSERT_TRUE(Swr_HasFunction31());
  Show(kMove);
  ASSERT_NE(Fm2File.lower, nullptr);
  EXPECT_TRUE(Inhibited(54));
  // The "B" still hides behind its "A" half.
  EXPECT_EQ(RowNamed("new_B"), -1);
  ASSERT_GE(RowNamed("new_A"), 0);

  // The lower bar chooses folder 1.
  FmFolderTabs_SetFolder(Fm2File.lower_bar, 1);
  DispatchMessage(LMSG_FMFOLDERCHANGE, reinterpret_cast<intptr_t>(Fm2File.lower_bar), 0, 0, 0);
  EXPECT_EQ(Fm2File.dest_folder, 1);
  EXPECT_FALSE(Inhibited(54));

  // The clip: one command, a wait of ten per frame and one.
  ASSERT_EQ(CurrentName(), "clp");
  All();
  clock_.ClearDelays();
  Button("LOCAL@Frame Mem@File@Move@Move#true");
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Move"),
            std::vector<std::string>{"put Frame Mem@Folder@Move Clip#0,Mclp,1"});
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{31});
  // The still: both files and their "B" halves, a 1 ms wait after each.
  Press(RowNamed("new_A"));
  clock_.ClearDelays();
  Button("LOCAL@Frame Mem@File@Move@Move#true");
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Move Still"),
            (std::vector<std::string>{"put Frame Mem@Folder@Move Still#1,Mnew_A,1",
                                      "put Frame Mem@Folder@Move Still#1,Mnew_B,1",
                                      "put Frame Mem@Folder@Move Still#1,Snew_A,1",
                                      "put Frame Mem@Folder@Move Still#1,Snew_B,1"}));
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{1, 1, 1, 1}));

  // Back to the same folder: inhibited, and a press sends nothing.
  FmFolderTabs_SetFolder(Fm2File.lower_bar, 0);
  DispatchMessage(LMSG_FMFOLDERCHANGE, reinterpret_cast<intptr_t>(Fm2File.lower_bar), 0, 0, 0);
  EXPECT_TRUE(Inhibited(54));
  EXPECT_EQ(Fm2FileMove_Move(), -1);
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Move").size(), 5u);

  // An "A" half without its "B" moves alone.
  FmFolderTabs_SetFolder(Fm2File.lower_bar, 1);
  DispatchMessage(LMSG_FMFOLDERCHANGE, reinterpret_cast<intptr_t>(Fm2File.lower_bar), 0, 0, 0);
  ASSERT_GE(RowNamed("one_A"), 0);
  Press(RowNamed("one_A"));
  Button("LOCAL@Frame Mem@File@Move@Move#true");
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Move Still#0,Mone"),
            std::vector<std::string>{"put Frame Mem@Folder@Move Still#0,Mone_A,1"});
  // The upper bar choosing the destination's folder inhibits the key too.
  EXPECT_FALSE(Inhibited(54));
  FmFolderTabs_SetFolder(Fm2Page.bar, 1);
  DispatchMessage(LMSG_FMFOLDERCHANGE, reinterpret_cast<intptr_t>(Fm2Page.bar), 0, 0, 0);
  EXPECT_EQ(Fm2Page.folder, 1);
  EXPECT_TRUE(Inhibited(54));
}

TEST_F(Fm2FileList, MoveDestinationPagesFollowKnobFive) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  std::string folders;
  for (int32_t i = 0; i < 21; ++i) {
    Still(i + 1, "Mp" + std::to_string(100 + i));
    folders += "01";
  }
  FMCtrl_FolderStatusMsg(0, folders.c_str());
  Fm2File.dest_folder = 1;
  Show(kMove);
  EXPECT_FALSE(Inhibited(54));  // the default folder above, F1 below
  ASSERT_EQ(Fm2File.lower->list->count, 21);
  Knob(5, 3);
  EXPECT_EQ(Fm2File.lower->top, 10);
  EXPECT_EQ(Fm2File.dest_page, 3);
  DispatchMessage(LMSG_SBSEL, 0, 2, 2, 0);  // the lower bar's track, position 2: the second line first
  EXPECT_EQ(Fm2File.dest_page, 2);
  EXPECT_EQ(KnobValue(5), 2);
}

// ---- Rename --------------------------------------------------------------------------------------

TEST_F(Fm2FileList, RenameRefusesEmptyExistingAndUnchangedNames) {
  FMCtrl_FolderNameSenseMsg("1,news");
  Clip(1, "clp", 2);
  Clip(3, "xyz", 2);
  Still(5, "Mold");
  Still(6, "Mtaken");
  FMCtrl_FolderStatusMsg(0, "000001010001");  // xyz and taken in "news"
  Show(kRename);
  ASSERT_EQ(CurrentName(), "clp");
  All();

  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "File Name");
  EXPECT_EQ(BoxCurrent.max_length, 4);
  Box_Close();
  Settle();
  struct Case {
    const char* typed;
    int32_t result;
    const char* title;
    const char* text;
  };
  const Case cases[] = {
      {"", -1, "Invalid Name", "Please input a name."},
      {"xyz", -2, "Invalid Name", "This name is already existing in\n\"news\" folder.\nPlease enter other name."},
      {"CLP", -1, nullptr, nullptr},  // its own name: nothing
  };
  for (const Case& c : cases) {
    EXPECT_EQ(Fm2FileRename_NameEntered(c.typed), c.result) << c.typed;
    if (c.title) {
      EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE) << c.typed;
      EXPECT_STREQ(BoxCurrent.title, c.title);
      EXPECT_STREQ(BoxCurrent.text, c.text);
      Box_Close();
      Settle();
    } else {
      EXPECT_EQ(Box_GetOpenKind(), 0) << c.typed;
    }
  }
  // A clip in playback keeps its name.
  FmClipOutputClips[0] = {0, 0, 2, 0, -1, -1, 1};
  EXPECT_EQ(Fm2FileRename_NameEntered("new"), -1);
  EXPECT_STREQ(BoxCurrent.text, "Files currently used for playback cannot be\nrenamed.");
  Box_Close();
  Settle();
  EXPECT_TRUE(Starting(All(), "put Frame Mem@Clip@Rename").empty());
  EXPECT_TRUE(Starting(All(), "put Frame Mem@File@Rename").empty());

  // A still whose new name exists in a folder.
  FmClipOutputClips[0] = {-1, 0, 1, 0, -1, -1, 0};
  ASSERT_GE(RowNamed("old"), 0);
  Press(RowNamed("old"));
  EXPECT_EQ(Fm2FileRename_NameEntered("taken"), -2);
  EXPECT_STREQ(BoxCurrent.text, "This name is already existing in\n\"news\" folder.\nPlease enter other name.");
  Box_Close();
  Settle();
  EXPECT_TRUE(Starting(All(), "put Frame Mem@Clip@Rename").empty());
  EXPECT_TRUE(Starting(All(), "put Frame Mem@File@Rename").empty());
}

TEST_F(Fm2FileList, RenameSendsEveryFrameOfAClipAndBothFilesOfAStill) {
  Clip(1, "clp", 2);
  Clip(3, "clp", 1, 'S');
  Still(4, "Mold");
  Show(kRename);
  ASSERT_EQ(CurrentName(), "clp");
  All();
  clock_.ClearDelays();
  TouchButton(54);
  AnswerKeyboard("n w");  // the blank becomes '_'
  std::vector<std::string> renames;
  for (const std::string& l : All())
    if (l.find("Rename") != std::string::npos) renames.push_back(l);
  EXPECT_EQ(renames,
            (std::vector<std::string>{"put Frame Mem@Clip@Rename Sequence#1",
                                      "put Frame Mem@File@Rename Thumbnail@Single#Mclp0001,Mn_w0000",
                                      "put Frame Mem@File@Rename Thumbnail@Single#Mclp0002,Mn_w0001",
                                      "put Frame Mem@File@Rename Thumbnail@Single#Sclp0001,Sn_w0000",
                                      "put Frame Mem@Clip@Rename Sequence#0"}));
  EXPECT_EQ(clock_.Delays(), (std::vector<uint32_t>{1, 1, 1}));
  EXPECT_EQ(std::string(Fm2File.remembered), "n_w");

  Press(RowNamed("old"));
  TouchButton(54);
  EXPECT_EQ(BoxCurrent.max_length, 7);  // a still's halves are named by the switcher
  AnswerKeyboard("fresh");
  EXPECT_EQ(Starting(All(), "put Frame Mem@File@Rename"),
            (std::vector<std::string>{"put Frame Mem@File@Rename Thumbnail@Single#Mclp0001,Mn_w0000",
                                      "put Frame Mem@File@Rename Thumbnail@Single#Mclp0002,Mn_w0001",
                                      "put Frame Mem@File@Rename Thumbnail@Single#Sclp0001,Sn_w0000",
                                      "put Frame Mem@File@Rename Thumbnail@Single#Mold,Mfresh"}));
}

// ---- Ancillary -----------------------------------------------------------------------------------

TEST_F(Fm2FileList, AncillaryEnableSendsReportedClipsAndFollowsTheFlag) {
  CcrConfigFlag = 0;
  Clip(1, "one", 2);
  Show(kAncillary);
  EXPECT_TRUE(Inhibited(54));

  CcrConfigFlag = 1;
  Clip(3, "two", 2);
  Clip(5, "thr", 2, 'S');
  Show(kEmpty);
  Show(kAncillary);
  EXPECT_FALSE(Inhibited(54));
  ASSERT_EQ(List()->count, 3);  // clips only
  FMCtrl_AncillaryMsg("0,Mone,1");
  FMCtrl_AncillaryMsg("0,Sthr,0");
  EXPECT_EQ(Fm2_AncillaryFlag, 1);  // "one" is current
  Button("LOCAL@Frame Mem@File@Delete@Select All#true");
  All();
  Button("LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#false");
  // "two" has not been reported: left out.
  EXPECT_EQ(AncillaryPuts(),
            (std::vector<std::string>{"put Frame Mem@Clip@Ancillary Playback Enable#0,Mone,0",
                                      "put Frame Mem@Clip@Ancillary Playback Enable#0,Sthr,0"}));
  Button("LOCAL@Frame Mem@File@Delete@Select All#false");
  Knob(1, RowNamed("thr") + 1);  // off
  EXPECT_EQ(Fm2_AncillaryFlag, 0);
  Button("LOCAL@Frame Mem@Clip@Ancillary Enable@Ancillary Enable#true");
  EXPECT_EQ(AncillaryPuts().back(), "put Frame Mem@Clip@Ancillary Playback Enable#0,Sthr,1");
}

// ---- Find ----------------------------------------------------------------------------------------

TEST_F(Fm2FileList, FindMovesToTheHitInAnotherFolderWithRangeOne) {
  FMCtrl_FolderNameSenseMsg("1,F1");
  Still(1, "Maaa");
  Still(2, "Mbbb");
  Still(3, "Mzeta");
  FMCtrl_FolderStatusMsg(0, "000001");
  Show(kDelete);
  Knob(2, 2);
  Fm2File_FindTextEntered("");
  EXPECT_EQ(Fm2Page.find_reopen, 1);
  Fm2File_FindTextEntered("zeta");
  EXPECT_EQ(Fm2Page.folder, 1);
  EXPECT_EQ(Fm2Page.bar->selected, 1);
  EXPECT_EQ(CurrentName(), "zeta");
  EXPECT_EQ(Marked(), std::vector<int32_t>{0});
  EXPECT_EQ(Fm2File.range, 1);
  EXPECT_EQ(KnobValue(2), 1);
}

TEST_F(Fm2FileList, TheFindPaneSearchesOnAndBackFromTheCurrentEntry) {
  Still(1, "Mab1");
  Still(2, "Mab2");
  Still(3, "Mzz");
  Still(4, "Mab3");
  Show(kDelete);
  ASSERT_EQ(List()->count, 4);
  Press(2);  // zz and ab3 marked
  Knob(2, 2);
  TouchButton(10);  // Find
  ASSERT_NE(Fm2Page.find_pane, 0);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_EQ(page_test::TopPane()->x, 600);
  EXPECT_EQ(page_test::TopPane()->y, 376);
  TouchPaneKey(16);  // a text
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_EQ(BoxCurrent.max_length, 8);
  AnswerKeyboard("ab");
  EXPECT_EQ(CurrentName(), "ab1");
  EXPECT_EQ(Marked(), std::vector<int32_t>{0});
  EXPECT_EQ(KnobValue(2), 1);
  // The pane closes at the next tick and opens again at the one after.
  Tick();
  Tick();
  ASSERT_TRUE(IsPopupOpen(Fm2Page.find_pane));
  struct Step {
    int32_t key;  // 18 Next, 17 Prev
    const char* current;
  };
  for (const Step& s : {Step{18, "ab2"}, Step{18, "ab3"}, Step{17, "ab2"}, Step{17, "ab1"}}) {
    TouchPaneKey(s.key);
    EXPECT_EQ(CurrentName(), s.current) << s.key;
    EXPECT_EQ(Marked().size(), 1u) << s.key;
    Tick();
    Tick();
    ASSERT_TRUE(IsPopupOpen(Fm2Page.find_pane)) << s.key;
  }
}

// ---- Auto Extract --------------------------------------------------------------------------------

TEST_F(Fm2FileList, ExtractionStartWaitsForModeAndFormatAndRefusesStillsAndPairs) {
  Clip(1, "clp", 2);
  Clip(3, "par", 2);
  Clip(5, "par", 2, 'S');
  Still(7, "Mstl");
  Show(kAutoExtract);
  EXPECT_TRUE(Inhibited(54));
  const std::vector<std::string>& sent = All();
  EXPECT_TRUE(Has(sent, "add 16@Frame Mem@Clip@Auto Extract@Start"));
  EXPECT_TRUE(Has(sent, "add 16@Frame Mem@Clip@Progress AutoExtract"));
  EXPECT_TRUE(Has(sent, "add 16@Frame Mem@Progress Post-Process"));
  EXPECT_TRUE(Has(sent, "read Engineering Setup@System@System Config@System Operation Mode@PNL1"));

  struct Case {
    const char* mode;
    const char* format;
    bool inhibited;
  };
  const Case cases[] = {
      {"Dual Simul", "0,1080i/59.94", true},
      {"Single", "0,1080p/59.94", true},
      {"Single", "0,1080i/59.94", false},
  };
  for (const Case& c : cases) {
    Push(std::string("Engineering Setup@System@System Config@System Operation Mode@PNL1#") + c.mode);
    EXPECT_TRUE(Has(All(), "read Engineering Setup@System@Format@Video Format@PNL1"));
    Push(std::string("Engineering Setup@System@Format@Video Format@PNL1#") + c.format);
    EXPECT_EQ(Inhibited(54), c.inhibited) << c.mode << " " << c.format;
  }
  // The first entry is current again: the single clip. A pair clip and a still keep the key off.
  EXPECT_EQ(CurrentName(), "clp");
  Press(RowNamed("par"));
  EXPECT_EQ(CurrentName(), "par");
  EXPECT_TRUE(Inhibited(54));
  Press(RowNamed("stl"));
  EXPECT_TRUE(Inhibited(54));
  Knob(1, 1);
  EXPECT_FALSE(Inhibited(54));
  Show(kEmpty);
  EXPECT_TRUE(Has(All(), "remove 16@Frame Mem@Progress Post-Process"));
}

TEST_F(Fm2FileList, AFormatAnswerMakesTheFirstEntryCurrentWithoutSwappingItsChannel) {
  Clip(1, "pair", 2);
  Clip(3, "pair", 2, 'S');
  Clip(5, "zzz", 2);
  Show(kAutoExtract);
  ASSERT_EQ(RowNamed("pair"), 0);
  Push("Engineering Setup@System@System Config@System Operation Mode@PNL1#Single");
  // The pair clip is current already, and stays so each time: its main frames shown.
  for (int32_t answer = 0; answer < 2; ++answer) {
    Push("Engineering Setup@System@Format@Video Format@PNL1#0,1080i/59.94");
    EXPECT_EQ(CurrentName(), "pair") << answer;
    EXPECT_EQ(List()->rows[0]->side, 0) << answer;
    EXPECT_TRUE(Inhibited(54)) << answer;
  }
  Press(RowNamed("zzz"));
  EXPECT_FALSE(Inhibited(54));
  Push("Engineering Setup@System@Format@Video Format@PNL1#0,1080i/59.94");
  EXPECT_EQ(CurrentName(), "pair");
  EXPECT_EQ(List()->rows[0]->side, 0);
  EXPECT_TRUE(Inhibited(54));
}

TEST_F(Fm2FileList, ExtractionRunsItsTwoProgressPanesAndCollectsErrors) {
  Fm2File.dual_simul = 0;
  Fm2File.not_1080p = 1;
  Clip(1, "clp", 2);
  Show(kAutoExtract);
  EXPECT_FALSE(Inhibited(54));
  TouchButton(54);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Extraction");
  EXPECT_STREQ(BoxCurrent.text,
               "This operation will cause the data to be\ndeleted.\n\nclp\n\nAre you sure you want to extract ?");
  All();
  TouchBoxKey(kYesKey);
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@Clip@Auto Extract@Start#Mclp"));
  ASSERT_NE(Fm2File.extract_pane, 0);
  EXPECT_EQ(fm_test::TopText(), "Extracting now ...");

  Push({"48@Frame Mem@Clip@Progress AutoExtract#0,0,0", "16@Frame Mem@Clip@Progress AutoExtract#0,40,0"});
  EXPECT_EQ(page_test::TopPane()->word[0], 60);
  Push("16@Frame Mem@Clip@Progress AutoExtract#0,0,0");
  EXPECT_EQ(Fm2File.extract_pane, 0);
  EXPECT_EQ(fm_test::TopText(), "Please wait for a while.");
  Push("16@Frame Mem@Progress Post-Process#0,0,0");
  EXPECT_EQ(Fm2File.wait_pane, 0);
  EXPECT_EQ(fm_test::TopTitle(), "Extraction");
  EXPECT_EQ(fm_test::TopText(), "Extraction was completed.");
  ClosePopup(GetTopPopup());

  // Errors: the extracting pane closes, the texts gather in one message.
  Fm2AutoExtract_StartConfirmed();
  Push({"16@Frame Mem@Clip@Auto Extract@Start#0,-13", "16@Frame Mem@Clip@Auto Extract@Start#0,-77"});
  EXPECT_EQ(Fm2File.extract_pane, 0);
  EXPECT_EQ(fm_test::TopText(), "Clip is playing or being edited. (-13).\n\nERROR (-77).\n\n");

  // An error while the stills are post-processed closes the please-wait pane.
  ClosePopup(GetTopPopup());
  Fm2AutoExtract_StartConfirmed();
  Push("16@Frame Mem@Clip@Progress AutoExtract#0,0,0");
  const int32_t wait = Fm2File.wait_pane;
  ASSERT_NE(wait, 0);
  Push("16@Frame Mem@Clip@Auto Extract@Start#0,-6");
  EXPECT_FALSE(IsPopupOpen(wait));
  EXPECT_EQ(Fm2File.wait_pane, 0);
  EXPECT_EQ(fm_test::TopText(), "Clip video data lost. (-6).\n\n");

  // Cancel on the extracting pane.
  ClosePopup(GetTopPopup());
  Fm2AutoExtract_StartConfirmed();
  All();
  TouchPaneKey(1);
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@Clip@Auto Extract@Cancel#"));
}

TEST_F(Fm2FileList, ExtractionTextsAndUnit) {
  EXPECT_STREQ(Fm2AutoExtract_ErrorText(-11), "FM 1394 HDD Backup or Restore is \nprocessing. (-11).\n\n");
  EXPECT_STREQ(Fm2AutoExtract_ErrorText(-52), "Clip frame number can't be ODD in 720P \nformat. (-52).\n\n");
  EXPECT_STREQ(Fm2AutoExtract_ErrorText(-30), "ERROR (-30).\n\n");
  ActiveSwrCount = 2;
  EXPECT_EQ(Fm2AutoExtract_Unit(), 16);
  ActiveSwrCount = 3;
  EXPECT_EQ(Fm2AutoExtract_Unit(), 32);
  ActiveSwrCount = 1;
}

}  // namespace
