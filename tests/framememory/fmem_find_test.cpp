// The name search of the frame-memory file panes on page A: exact and contained matches in the
// shown rows, the walk through the register folders and through a store's FMEMFOL folders read by
// the scripted server's file service, and the find pane coming back.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "tests/framememory/fmem_pages_harness.h"

namespace {

using fmem_test::FmemPagesTest;
using fmem_test::kHdd;
using fmem_test::kPageA;
using fmem_test::kPageB;

class FmemFind : public FmemPagesTest {
 protected:
  void SetUp() override {
    FmemPagesTest::SetUp();
    FmemFile_FindPane = FMEM_PANE_A;
  }
  static int32_t RowNamed(const std::string& name) {
    for (int32_t r = 0; r < FmemPanes[0].row_count; ++r)
      if (name == FmemPanes[0].rows[r].name) return r;
    return -1;
  }
  static std::string CurrentName() { return FmemPanes[0].rows[FmemPanes[0].current_row].name; }
};

TEST_F(FmemFind, AnExactMatchComesFirstAndTheContainsSearchFollowsWhenNoFolderHasOne) {
  Stills({"CAB", "AB"});
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  FmemPanes[0].current_row = RowNamed("CAB");
  ASSERT_EQ(FmemFind_OnSearchText("ab"), 0);
  EXPECT_EQ(CurrentName(), "AB");
  EXPECT_EQ(FmemFile_FindReopen, 1) << "the find pane comes back at the next tick";

  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(50);
  Stills({"XAB", "YAB"});
  FmemFile_LoadPane(FMEM_PANE_A);
  FmemPanes[0].current_row = RowNamed("YAB");
  ASSERT_EQ(FmemFind_OnSearchText("ab"), 0);
  EXPECT_EQ(CurrentName(), "XAB");
  EXPECT_EQ(FmemFile_SelCount, 1);
}

TEST_F(FmemFind, RegisterFoldersAreSearchedOnwardsFromTheFolderShown) {
  Stills({"ONE", "LOGO1", "TWO", "LOGO2"});  // registers 1-4
  FMCtrl_FolderNameSenseMsg("1,F1,2,F2,3,F3");
  FMCtrl_FolderStatusMsg(0, "00010203");  // register 1 in Default., 2 in F1, 3 in F2, 4 in F3
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_EQ(FmemFile_SetFolder(2), 0);  // F1
  FmemFile_LoadPane(FMEM_PANE_A);
  ASSERT_EQ(FmemFile_RegFolderInUse, 1);
  ASSERT_EQ(FmemPanes[0].row_count, 1);
  SafeStrCopy(FmemFile_FindText, "LOGO", sizeof FmemFile_FindText);
  ASSERT_EQ(FmemFind_Step(1), 0);
  EXPECT_STREQ(FmemPanes[0].folder, "F3") << "F2 holds no LOGO, F3 does";
  EXPECT_EQ(FmemFile_RegFolderInUse, 3);
  EXPECT_EQ(CurrentName(), "LOGO2");
  EXPECT_EQ(page_test::LabelOf(9), "F3");

  ASSERT_EQ(FmemFind_Step(1), 0);  // on round: F1 (LOGO1) after Default.
  EXPECT_STREQ(FmemPanes[0].folder, "F1");
  EXPECT_EQ(CurrentName(), "LOGO1");
}

// Pane B of page A and pane C of page B hand a found folder over to their own lists, knobs,
// folder keys and range texts; a match on the current row itself changes nothing.
TEST_F(FmemFind, PanesBAndCTakeTheFoundFolderIntoTheirOwnListKnobAndFolderKey) {
  struct Case {
    int32_t pane, list, knob, folder_key, other_range;
    bool page_b;
  };
  for (const Case& c : {Case{FMEM_PANE_B, 2, 2, 10, FMEM_PANE_A, false}, Case{FMEM_PANE_C, 1, 1, 5, -1, true}}) {
    SCOPED_TRACE(c.pane);
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    Stills({"ONE", "LOGO1", "TWO", "LOGO2", "XLOGO"});  // registers 1-5
    FMCtrl_FolderNameSenseMsg("1,F1,2,F2,3,F3");
    FMCtrl_FolderStatusMsg(0, "0001020303");  // 1 in Default., 2 in F1, 3 in F2, 4 and 5 in F3
    FilePaneState[1].device = FMEM_DEVICE_REGISTER;
    FilePaneState[1].label = FmemFile_DeviceLabel(FMEM_DEVICE_REGISTER);
    for (FmemPane& p : FmemPanes) SafeStrCopy(p.folder, FMEM_DEFAULT_FOLDER, sizeof p.folder);
    if (c.page_b) ASSERT_NO_FATAL_FAILURE(OpenPageB());
    else ASSERT_NO_FATAL_FAILURE(Open(kPageA));
    FmemPane& p = FmemPanes[c.pane];
    ASSERT_EQ(p.row_count, 1);
    ASSERT_STREQ(p.folder, "DEFAULT");
    FmemFile_RangeMark[FMEM_PANE_A] = 1;
    FmemFile_RangeMark[c.pane] = 0;
    FmemFileB_DetailMark = 0;
    FmemFile_FindPane = c.pane;
    SafeStrCopy(FmemFile_FindText, "LOGO2", sizeof FmemFile_FindText);
    ASSERT_EQ(FmemFind_Step(1), 0);
    EXPECT_STREQ(p.folder, "F3");
    EXPECT_EQ(page_test::LabelOf(c.folder_key), "F3");
    ASSERT_EQ(p.row_count, 2);
    EXPECT_STREQ(p.rows[p.current_row].name, "LOGO2");
    EXPECT_STREQ(List_GetCell(c.list, 1, p.current_row), "LOGO2");
    EXPECT_STREQ(List_GetCell(c.list, 0, 1), "2");
    ASSERT_NE(page_test::KnobWithId(c.knob), nullptr);
    EXPECT_EQ(page_test::KnobWithId(c.knob)->value, p.current_row + 1);
    EXPECT_EQ(FmemFile_RangeMark[c.pane], 1);
    if (c.other_range >= 0) {
      EXPECT_EQ(FmemFile_RangeMark[c.other_range], 0);
    } else {
      EXPECT_EQ(FmemFileB_DetailMark, 1);
    }

    // LOGO2 is current: the exact search from the first row finds it there and keeps everything.
    const int32_t current = p.current_row;
    EXPECT_EQ(FmemFind_Search(0, 1, 0), -1);
    EXPECT_EQ(p.current_row, current);
    EXPECT_STREQ(p.folder, "F3");
  }
}

TEST_F(FmemFind, NextFromTheLastRowReadsTheNextFolderOfTheStore) {
  const std::string dir = std::string(kHdd) + "SYSTEM/";
  Put(dir + "FRAMEMEM/SWR000D001/MLOGO1.FMEM_001.SFM");
  Put(dir + "FMEMFOL/NEWS/SWR000D001/MLOGO2.FMEM_001.SFM");
  Put(dir + "FMEMFOL/NEWS/SWR000D001/MOTHER.FMEM_002.SFM");
  FilePaneState[0].device = FMEM_DEVICE_HDD;
  FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_EQ(FmemPanes[0].row_count, 1);
  SafeStrCopy(FmemFile_FindText, "logo", sizeof FmemFile_FindText);
  ASSERT_EQ(FmemFind_Step(1), 0);
  EXPECT_STREQ(FmemPanes[0].folder, "DEFAULT") << "nothing shown changes while the folder is read";
  EXPECT_EQ(FmemFile_FindBusy, 1) << "busy while the folder is read";
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(FmemFile_FindBusy, 0);
  EXPECT_STREQ(FmemPanes[0].folder, "NEWS");
  EXPECT_EQ(FmemPanes[0].row_count, 2);
  EXPECT_EQ(CurrentName(), "LOGO2");
  EXPECT_EQ(page_test::LabelOf(9), "NEWS");
  EXPECT_STREQ(List_GetCell(1, 1, 1), "OTHER");

  // A folder that the list no longer holds starts the walk at DEFAULT.
  SafeStrCopy(FmemPanes[0].folder, "GONE", sizeof FmemPanes[0].folder);
  FmemPanes[0].current_row = 1;
  ASSERT_EQ(FmemFind_Step(1), 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_STREQ(FmemPanes[0].folder, "NEWS");
  EXPECT_EQ(CurrentName(), "LOGO2");
}

// The folder read for each file store: a folder below FMEMFOL, and "DEFAULT" the category
// directory itself.
TEST_F(FmemFind, EachStoreReadsItsFolderUnderItsOwnRoot) {
  const std::string card = build::FourMe ? "CARD" : "/CARD";
  struct Case {
    int32_t device;
    std::string directory, root;
  };
  for (const Case& c : {Case{FMEM_DEVICE_HDD, "SYSTEM", "MYHOST:/mnt/data/user/root/SYSTEM/"},
                        Case{FMEM_DEVICE_MEMORY_CARD, card, "MYHOST:/mnt/usb/usb1/CARD/"},
                        Case{FMEM_DEVICE_NETWORK, "SYSTEM", "MYHOST:/var/nfs/user/root/SYSTEM/"}}) {
    SCOPED_TRACE(c.root);
    FilePaneState[0].device = c.device;
    SafeStrCopy(FilePaneState[0].directory, c.directory.c_str(), sizeof FilePaneState[0].directory);
    FmemDirList* list = FmemFile_FolderList(FMEM_PANE_A, c.device);
    ASSERT_NE(list, nullptr);
    ASSERT_GE(list->capacity, 2);
    SafeStrCopy(list->entries[0].name, FMEM_DEFAULT_FOLDER, sizeof list->entries[0].name);
    SafeStrCopy(list->entries[1].name, "NEWS", sizeof list->entries[1].name);
    list->count = 2;
    SafeStrCopy(FmemFile_FindText, "LOGO", sizeof FmemFile_FindText);
    for (const char* from : {"DEFAULT", "NEWS"}) {
      SafeStrCopy(FmemPanes[0].folder, from, sizeof FmemPanes[0].folder);
      Sent();
      ASSERT_EQ(FmemFind_Search(0, 1, 0), 0);
      EXPECT_NE(FmemFind_StagedJob, 0);
      const std::string folder = std::string(from) == "DEFAULT" ? "FMEMFOL/NEWS/" : "FRAMEMEM/";
      const std::vector<std::string> finds = page_test::Starting(Sent(), "put File@Access@Find#");
      ASSERT_FALSE(finds.empty());
      EXPECT_NE(finds.front().find("," + c.root + folder + ",*.*.*,"), std::string::npos) << finds.front();
      RunUntilIdle();
    }
  }
}

// < Prev walks the folders backwards: from DEFAULT it wraps to the last folder and takes its last
// match, and after a whole round it searches the shown rows below the start from the last up.
TEST_F(FmemFind, PrevFromDefaultWrapsToTheLastFolderAndSearchesItFromItsLastRow) {
  const std::string dir = std::string(kHdd) + "SYSTEM/";
  const std::string unit = "/SWR000D001/";
  Put(dir + "FRAMEMEM" + unit + "MA.FMEM_001.SFM");
  Put(dir + "FRAMEMEM" + unit + "MLOGOZ.FMEM_002.SFM");
  Put(dir + "FMEMFOL/NEWS" + unit + "MLOGO3.FMEM_001.SFM");
  Put(dir + "FMEMFOL/SPORT" + unit + "MLOGO1.FMEM_001.SFM");
  Put(dir + "FMEMFOL/SPORT" + unit + "MLOGO2.FMEM_002.SFM");
  Put(dir + "FMEMFOL/SPORT" + unit + "MOTHER.FMEM_003.SFM");
  FilePaneState[0].device = FMEM_DEVICE_HDD;
  FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(FmemPanes[0].row_count, 2);
  ASSERT_EQ(FmemPanes[0].current_row, 0);
  SafeStrCopy(FmemFile_FindText, "logo", sizeof FmemFile_FindText);

  struct Step {
    const char* folder;
    const char* current;
  };
  // From row 0 of DEFAULT: SPORT, the last folder, from its last row; then its row above; then
  // the folder before it.
  for (const Step& s : {Step{"SPORT", "LOGO2"}, Step{"SPORT", "LOGO1"}, Step{"NEWS", "LOGO3"}}) {
    ASSERT_EQ(FmemFind_Step(0), 0);
    ASSERT_TRUE(RunUntilIdle());
    EXPECT_STREQ(FmemPanes[0].folder, s.folder) << s.current;
    EXPECT_EQ(CurrentName(), s.current);
    EXPECT_EQ(page_test::LabelOf(9), s.folder);
  }

  // No other folder holds a match: a round through SPORT and NEWS comes back to DEFAULT, whose
  // rows below the start are searched from the last: of its two matches the lower one is taken.
  std::filesystem::remove(root_.At(dir + "FMEMFOL/NEWS" + unit + "MLOGO3.FMEM_001.SFM"));
  for (const char* f : {"MLOGO1.FMEM_001.SFM", "MLOGO2.FMEM_002.SFM"})
    std::filesystem::remove(root_.At(dir + "FMEMFOL/SPORT" + unit + f));
  Put(dir + "FRAMEMEM" + unit + "MLOGOY.FMEM_003.SFM");
  ASSERT_EQ(FmemFile_SetFolder(1), 0);  // DEFAULT
  ASSERT_TRUE(Load(FMEM_PANE_A));
  ASSERT_EQ(FmemPanes[0].row_count, 3);
  // The rows come in the order the directory lists them: put A first, the matches below it.
  int32_t a_row = 0;
  for (int32_t r = 0; r < 3; ++r)
    if (std::string(FmemPanes[0].rows[r].name) == "A") a_row = r;
  std::swap(FmemPanes[0].rows[0], FmemPanes[0].rows[a_row]);
  const std::string lowest = FmemPanes[0].rows[2].name;
  ASSERT_NE(lowest.find("LOGO"), std::string::npos);
  FmemPanes[0].current_row = 0;
  ASSERT_EQ(FmemFind_Step(0), 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_STREQ(FmemPanes[0].folder, "DEFAULT");
  EXPECT_EQ(CurrentName(), lowest);
}

// A store's folder handed to pane A is none of the register folders: the register pane beside it
// keeps the folder its next search starts from.
TEST_F(FmemFind, AStoresFolderFoundInOnePaneLeavesTheRegisterSearchOfTheOther) {
  Stills({"ONE", "LOGO1", "TWO", "THREE"});  // registers 1-4
  FMCtrl_FolderNameSenseMsg("1,F1,2,F2,3,F3");
  FMCtrl_FolderStatusMsg(0, "00010203");  // register 1 in Default., 2 in F1, 3 in F2, 4 in F3
  const std::string dir = std::string(kHdd) + "SYSTEM/";
  Put(dir + "FRAMEMEM/SWR000D001/MOTHER.FMEM_001.SFM");
  Put(dir + "FMEMFOL/NEWS/SWR000D001/MNEWS1.FMEM_001.SFM");
  FilePaneState[0].device = FMEM_DEVICE_HDD;
  FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  ASSERT_EQ(FmemFile_SetFolderB(4), 0);  // F3
  FmemFile_LoadPane(FMEM_PANE_B);
  ASSERT_EQ(FmemFile_RegFolderInUse, 3);

  SafeStrCopy(FmemFile_FindText, "news", sizeof FmemFile_FindText);
  ASSERT_EQ(FmemFind_Step(1), 0);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_STREQ(FmemPanes[0].folder, "NEWS");  // entry 1 of the HDD folders
  EXPECT_EQ(FmemFile_RegFolderInUse, 3);

  // From F3 on: Default. holds no LOGO, F1 does.
  FmemFile_FindPane = FMEM_PANE_B;
  SafeStrCopy(FmemFile_FindText, "LOGO", sizeof FmemFile_FindText);
  ASSERT_EQ(FmemFind_Step(1), 0);
  EXPECT_STREQ(FmemPanes[1].folder, "F1");
  EXPECT_STREQ(FmemPanes[1].rows[FmemPanes[1].current_row].name, "LOGO1");
}

TEST_F(FmemFind, AnEmptyTextOrNoMatchBringsTheFindPaneBackAndKeepsThePane) {
  Stills({"ONE", "TWO"});
  ASSERT_NO_FATAL_FAILURE(Open(kPageA));
  SafeStrCopy(FmemFile_FindText, "TWO", sizeof FmemFile_FindText);
  TouchButton(12);
  const int32_t find = FmemFile_FindPaneId;
  ASSERT_NE(find, 0);
  TouchPaneKey(16);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "File Name");
  Tick();
  EXPECT_EQ(Box_GetOpenKind(), BOX_KEYBOARD) << "the pane waits for the keyboard";
  AnswerKeyboard("");
  Tick();
  EXPECT_NE(FmemFile_FindPaneId, 0);
  EXPECT_EQ(GetTopPopup(), FmemFile_FindPaneId);
  // The empty answer is the search text now: the pane's keys have nothing to look for.
  EXPECT_STREQ(FmemFile_FindText, "");
  EXPECT_EQ(FmemFind_Step(1), -1);
  EXPECT_EQ(FmemPanes[0].current_row, 0);

  FmemPanes[0].current_row = 1;
  ASSERT_EQ(FmemFind_OnSearchText("ZZZ"), 0);
  EXPECT_EQ(GetTopPopup(), 0) << "closed";
  EXPECT_EQ(FmemPanes[0].current_row, 1);
  EXPECT_STREQ(FmemPanes[0].folder, "DEFAULT");
  Tick();
  EXPECT_NE(GetTopPopup(), 0) << "open again";
  EXPECT_EQ(FmemFile_FindBusy, 0);
}

}  // namespace
