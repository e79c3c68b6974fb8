// The frame-memory file panes against real folders listed by the scripted server's file service:
// Register rows and cells, loading rules, found files and their views, directory and folder lists,
// paths, and the selected block.
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "tests/framememory/fmem_file_harness.h"
#include "tests/support/log_echo.h"

namespace {

using fmem_test::FmemTest;
using fmem_test::kHdd;

class FmemPaneTest : public FmemTest {
 protected:
  void SetUp() override {
    FmemTest::SetUp();
    ASSERT_EQ(Show(fmem_test::kPanesPage), fmem_test::kPanesPage);
  }
  // A cell without text reads as "", so a check against "" means that the row shows no name there.
  static std::string Cell(int32_t list, int32_t column, int32_t row) {
    const char* t = List_GetCell(list, column, row);
    return t ? t : "";
  }
};

TEST_F(FmemPaneTest, RegisterRowsHaveACellPerSwitcherAndShowTheSelectedOne) {
  // Two active switchers give a row two cells. MALPHA and SALPHA are the main and sub of one still
  // and share row 0, MBETA takes row 1, hence two rows from three registers.
  Active(2);
  Register(1, "MALPHA");
  Register(2, "SALPHA");
  Register(3, "MBETA");
  const std::string log = LogEcho([] { FmemFile_LoadPane(FMEM_PANE_A); });
  ASSERT_EQ(FmemPanes[0].row_count, 2);
  int cells = 0;
  // The cells of a row form a linked list, one for each active switcher, so the walk must count 2.
  for (const FmemFileCell* c = FmemPanes[0].rows[0].cells; c; c = c->next) ++cells;
  EXPECT_EQ(cells, 2);
  EXPECT_NE(log.find("cell add (no=0 main=0 sub=0 dev=0)"), std::string::npos);
  EXPECT_NE(log.find("cell add (no=0 main=0 sub=1 dev=1)"), std::string::npos);
  EXPECT_EQ(Cell(1, 1, 0), "ALPHA");
  // Column 0 holds the row number counted from 1, so row 1 reads "2"; column 1 holds the name
  // without its leading M or S.
  EXPECT_EQ(Cell(1, 0, 1), "2");
  EXPECT_EQ(FmemPanes[0].rows[0].pair, 1);

  // States takes one value for each switcher: 0 is unavailable, 1 available and 2 selected. Only a
  // selected switcher's name is shown, and the list must be refreshed before its cells follow a
  // new state.
  States({1, 1});  // neither selected: no name, not greyed
  FmemFile_RefreshList(FMEM_PANE_A);
  EXPECT_EQ(Cell(1, 1, 0), "");
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 0);
  States({0, 0});  // both unavailable: greyed
  FmemFile_RefreshList(FMEM_PANE_A);
  EXPECT_EQ(List_GetCellAttr(1, 1, 0), 1);
  EXPECT_EQ(FmemFile_CountShownCells(&FmemPanes[0].rows[0]), 0);
  const std::string freed = LogEcho([] { FmemFile_FreePane(FMEM_PANE_A); });
  // Freeing the pane releases the cells of each row in turn; no=1 with dev=1 is the second
  // switcher's cell in the last row, so the walk reached the end of both chains.
  EXPECT_NE(freed.find("cell removed (no=1 main=0 sub=1 dev=1)"), std::string::npos);
}

TEST_F(FmemPaneTest, PwonLdFallsBackToSystemAndAFolderToDefaultAfterADirectoryChange) {
  SafeStrCopy(FilePaneState[1].directory, "PWON_LD", sizeof FilePaneState[1].directory);
  SafeStrCopy(FilePaneState[1].remembered[0], "PWON_LD", sizeof FilePaneState[1].remembered[0]);
  ASSERT_TRUE(Load(FMEM_PANE_B));
  EXPECT_STREQ(FilePaneState[1].directory, "SYSTEM");
  // The remembered directory is corrected along with the current one; if it kept PWON_LD, a later
  // return to this store would bring the name back.
  EXPECT_STREQ(FilePaneState[1].remembered[0], "SYSTEM");

  Put(std::string(kHdd) + "SYSTEM/FMEMFOL/NEWS/SWR000D001/MIMAGE.FMEM_001.SFM");
  Put(std::string(kHdd) + "ALPHA/");
  ASSERT_TRUE(Load(FMEM_PANE_B));
  // Folder codes count from 1, so 2 is NEWS and 3 is past the end. The load before this is needed
  // because the code is looked up in the folder list it reads.
  ASSERT_EQ(FmemFile_SetFolderB(2), 0);  // "DEFAULT", "NEWS"
  EXPECT_STREQ(FmemPanes[1].folder, "NEWS");
  EXPECT_EQ(FmemFile_SetFolderB(3), -1);
  ASSERT_TRUE(Load(FMEM_PANE_B));
  EXPECT_STREQ(FmemPanes[1].folder, "NEWS");
  EXPECT_EQ(FmemPanes[1].file_count, 1);  // the folder's file
  // Writing the directory field is enough: the next load notices that it differs from the one
  // loaded before and drops the folder, since NEWS belongs to SYSTEM and not to ALPHA. The reload
  // above, with the directory unchanged, kept NEWS.
  SafeStrCopy(FilePaneState[1].directory, "ALPHA", sizeof FilePaneState[1].directory);
  ASSERT_TRUE(Load(FMEM_PANE_B));
  EXPECT_STREQ(FmemPanes[1].folder, "DEFAULT");
}

TEST_F(FmemPaneTest, FoundFilesMergeIntoRecordsAndViews) {
  const std::string unit = std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/";
  struct Case {
    std::vector<std::string> files;
    // An ASSERT that fails in here leaves only the lambda, so the cases after it still run.
    std::function<void(const FmemPane&)> check;
  } cases[] = {
      {{"MFOO.FMEM_012.SFM", "SFOO.FMEM_013.SFM"},
       [](const FmemPane& p) {
         ASSERT_EQ(p.file_count, 1);
         // Registers count from 0 and file names from 1: FMEM_012 is main 11 and FMEM_013 is sub
         // 12. Both carry the name FOO, so they merge into one paired record.
         EXPECT_EQ(p.files[0].main, 11);
         EXPECT_EQ(p.files[0].sub, 12);
         EXPECT_EQ(p.files[0].pair, 1);
       }},
      {{"MFOO.FMEM_012.SFM", "SFOO.FMEM_013.SFM", "MFOO.FMEM_014.SFM"},
       [](const FmemPane& p) {
         // A record holds one main, so the second MFOO file cannot join the first pair and gets a
         // record of its own with main 13.
         ASSERT_EQ(p.file_count, 2);
         EXPECT_STREQ(p.files[1].name, "MFOO");
         EXPECT_EQ(p.files[1].main, 13);
       }},
      {{"MBAR.FMEX1234.SFA"},
       [](const FmemPane& p) {
         ASSERT_EQ(p.file_count, 1);
         // FMEX in the name sets bank2 and the ending SFA sets sfa; the number 1234 again becomes
         // 1233.
         EXPECT_EQ(p.files[0].bank2, 1u);
         EXPECT_EQ(p.files[0].sfa, 1u);
         EXPECT_EQ(p.files[0].main, 1233);
       }},
      {{"../DME000D001/MX.FMEM_001.SFM"}, [](const FmemPane& p) { EXPECT_EQ(p.file_count, 0); }},
      {{"MCLIP0001.FMEM_001.SFM", "MCLIP0002.FMEM_002.SFM", "MCLIP0003.FMEM_003.SFM", "MSOLO0001.FMEM_004.SFM"},
       [](const FmemPane& p) {
         ASSERT_EQ(p.view_count[FMEM_VIEW_CLIP], 1);
         // CLIP0001 to CLIP0003 form one clip of three frames. SOLO0001 stands alone and forms
         // none, while the still view lists all four files.
         EXPECT_EQ(p.views[FMEM_VIEW_CLIP][0].frames, 3u);
         EXPECT_EQ(p.view_count[FMEM_VIEW_STILL], 4);
       }},
      // One frame of a clip name in each bank is no clip in either.
      {{"MCLIP0001.FMEM_001.SFM", "MCLIP0002.FMEX_001.SFM"},
       [](const FmemPane& p) {
         EXPECT_EQ(p.view_count[FMEM_VIEW_CLIP], 0);
         EXPECT_EQ(p.view_count[FMEM_VIEW_EXT_CLIP], 0);
         EXPECT_EQ(p.view_count[FMEM_VIEW_ALL], 2);
       }},
      // Only FMEM and FMEX files are registers' files: another one would be copied or deleted
      // under the FMEM name of its number.
      {{"MIMAGE.XYZ_001.SFM", "MOK.FMEM_002.SFM"},
       [](const FmemPane& p) {
         ASSERT_EQ(p.file_count, 1);
         EXPECT_STREQ(p.files[0].name, "MOK");
       }},
      {{"MAAA.FMEX_001.SFM", "MZED.FMEM_001.SFM"},
       [](const FmemPane& p) {
         ASSERT_EQ(p.view_count[FMEM_VIEW_ALL], 2);
         // A view entry holds an index into files, not the file itself. MZED comes first although
         // MAAA sorts before it, because the FMEM bank is placed ahead of the FMEX bank.
         EXPECT_STREQ(p.files[p.views[FMEM_VIEW_ALL][0].record].name, "MZED");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files[0]);
    // The files of the case before are removed, or they would be found again and change the
    // counts.
    std::filesystem::remove_all(root_.At(std::string(kHdd) + "SYSTEM/FRAMEMEM"));
    // The unit folder is made on its own first; it also gives the "../" name of the DME case a
    // folder to climb out of.
    Put(unit);
    for (const std::string& f : c.files) Put(unit + f);
    ASSERT_TRUE(Load(FMEM_PANE_B));
    c.check(FmemPanes[1]);
  }
  // The parser takes a writable buffer, so the paths are arrays and not literals. A unit other
  // than SWR gives -6. Number 000 gives -8, since counted from 0 it would be -1, the value that
  // marks a missing file in a record.
  char other[] = "/x/FRAMEMEM/DME000D001/MX.FMEM_001.SFM";
  FmemParsedPath parsed;
  EXPECT_EQ(FmemFile_ParseFoundPath(other, &parsed), -6);
  char zero[] = "/x/FRAMEMEM/SWR000D001/MX.FMEM_000.SFM";
  EXPECT_EQ(FmemFile_ParseFoundPath(zero, &parsed), -8);
}

TEST_F(FmemPaneTest, ALongFindMergesEveryFileIntoRecordsInNameOrder) {
  // 300 names out of name order: a main and, for two names in three, a sub; every 50th name has a
  // second main file of its own. The file service lists them in whatever order the folder gives.
  const std::string unit = std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/";
  Put(unit);
  std::map<std::string, std::pair<int32_t, int32_t>> want;  // name: main files, sub files
  char file[64];
  for (int32_t k = 0; k < 300; ++k) {
    // 7919 and 9000 have no common factor, so the 300 remainders differ and the names are
    // distinct. They jump about, k = 1 giving N8919 and k = 2 giving N7838, and with four digits
    // throughout their text order is their number order.
    const std::string name = "N" + std::to_string(1000 + k * 7919 % 9000);
    // Mains take the odd numbers 1 to 599 and subs the even ones up to 600, so no two files of
    // this loop claim the same register.
    std::snprintf(file, sizeof file, "M%s.FMEM_%03d.SFM", name.c_str(), 2 * k + 1);
    Put(unit + file);
    ++want[name].first;
    if (k % 3 != 0) {
      std::snprintf(file, sizeof file, "S%s.FMEM_%03d.SFM", name.c_str(), 2 * k + 2);
      Put(unit + file);
      ++want[name].second;
    }
    if (k % 50 == 0) {
      // For k = 0, 50 and so on to 250 this uses the numbers 700 to 705, clear of the others.
      std::snprintf(file, sizeof file, "M%s.FMEM_%03d.SFM", name.c_str(), 700 + k / 50);
      Put(unit + file);
      ++want[name].first;
    }
  }
  ASSERT_TRUE(Load(FMEM_PANE_B));
  const FmemPane& p = FmemPanes[1];
  std::map<std::string, std::pair<int32_t, int32_t>> got;
  std::vector<std::string> order;
  for (int32_t i = 0; i < p.file_count; ++i) {
    const FmemFoundFile& r = p.files[i];
    // The first character is the M or S of the channel; skipping it lets mains and subs be counted
    // under one name.
    order.push_back(r.name + 1);
    got[r.name + 1].first += r.main >= 0;
    got[r.name + 1].second += r.sub >= 0;
    EXPECT_EQ(r.pair, r.main >= 0 && r.sub >= 0 ? 1 : 0) << r.name;
  }
  // 300 names give 300 records, into which the subs merge, and the six extra mains need one each.
  EXPECT_EQ(p.file_count, 306);
  EXPECT_TRUE(std::is_sorted(order.begin(), order.end()));
  EXPECT_EQ(got, want);
}

TEST_F(FmemPaneTest, FoundRowsOfASecondSwitcherSitInItsColumn) {
  Active(2);
  const std::string dir = std::string(kHdd) + "SYSTEM/FRAMEMEM/";
  // The same name on both switchers shares one record, with the second switcher's file hung on
  // second: FMEM_009 there is main 8. ONLY exists on the second switcher alone, so three files
  // make two records.
  Put(dir + "SWR000D001/MIMG.FMEM_001.SFM");
  Put(dir + "SWR000D002/MIMG.FMEM_009.SFM");
  Put(dir + "SWR000D002/MONLY.FMEM_002.SFM");
  ASSERT_TRUE(Load(FMEM_PANE_B));
  const FmemPane& p = FmemPanes[1];
  ASSERT_EQ(p.file_count, 2);
  ASSERT_NE(p.files[0].second, nullptr);
  EXPECT_EQ(p.files[0].second->main, 8);
  EXPECT_EQ(p.files[0].second->region_column, 1u);
  EXPECT_EQ(p.files[1].main, -1);  // a placeholder for the second switcher's file
  EXPECT_EQ(p.row_count, 2);
  EXPECT_EQ(Cell(2, 1, 0), "IMG");
  EXPECT_EQ(Cell(2, 1, 1), "");  // SWR2's file, SWR1 selected
  // With the second switcher selected, the row that was blank shows its name.
  States({1, 2});
  FmemFile_RefreshList(FMEM_PANE_B);
  EXPECT_EQ(Cell(2, 1, 1), "ONLY");
}

TEST_F(FmemPaneTest, DirectoryListsKeepTheirFixedEntriesSortAndDropUnlistableNames) {
  GL_AutoLoad = 1;
  CurrentPageId = 0x71300000;
  for (const char* d : {"PWON_LD", "SYSTEM", "beta", "ALPHA"}) Put(std::string(kHdd) + d + "/");
  Files([](FileService& f) {
    for (const char* e : {".", "..", "...", "a\\b"})
      f.AddListingEntry("Access@ListDir", std::string(kHdd) + e + "/,Thu Jan 02 12:34:56 2014");
  });
  ASSERT_EQ(FmemDirList_ReadHdd(), 0);
  // skip
  EXPECT_EQ(FmemDirList_ReadHdd(), -1);  // in progress
  ASSERT_TRUE(RunUntilIdle());
  // PWON_LD and SYSTEM lead the list and appear once, although the service reports them as folders
  // too; the others follow in name order.
  EXPECT_EQ(Names(FmemDirHdd), (std::vector<std::string>{"PWON_LD", "SYSTEM", "ALPHA", "beta"}));

  GL_AutoLoad = 0;
  Put("/var/nfs/user/root/AAA/");
  Put("/var/nfs/user/root/SYSTEM/");
  ASSERT_EQ(FmemDirList_ReadNetwork(), 0);
  ASSERT_TRUE(RunUntilIdle());
  // With GL_AutoLoad off SYSTEM is the only fixed entry, and AAA comes after it although it sorts
  // before it.
  EXPECT_EQ(Names(FmemDirNetwork), (std::vector<std::string>{"SYSTEM", "AAA"}));
}

TEST_F(FmemPaneTest, AFullDirectoryListDropsWhatSortsPastItsEnd) {
  // D100 to D298 are 199 names, which with the fixed entry fill all 200 places; ZZZ would be the
  // 201st and is dropped.
  for (int i = 0; i < 199; ++i) Put(std::string(kHdd) + "D" + std::to_string(100 + i) + "/");
  Put(std::string(kHdd) + "ZZZ/");
  ASSERT_EQ(FmemDirList_ReadHdd(), 0);
  ASSERT_TRUE(RunUntilIdle());
  ASSERT_EQ(FmemDirHdd.count, 200);
  EXPECT_STREQ(FmemDirHdd.entries[199].name, "D298");
  // AAA sorts ahead of the D names, takes index 1 and pushes them down by one, so that D298 falls
  // off the end.
  Put(std::string(kHdd) + "AAA/");
  ASSERT_EQ(FmemDirList_ReadHdd(), 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_STREQ(FmemDirHdd.entries[1].name, "AAA");
  EXPECT_STREQ(FmemDirHdd.entries[199].name, "D297");
}

// A pane's folder list holds 40 entries, "DEFAULT" first; so does the Fol pull-down over it.
TEST_F(FmemPaneTest, AFullFolderListHoldsFortyEntries) {
  const std::string folders = std::string(kHdd) + "SYSTEM/FMEMFOL/";
  // F100 to F138 are 39 names and fill the list together with DEFAULT.
  for (int i = 0; i < 39; ++i) Put(folders + "F" + std::to_string(100 + i) + "/");
  Put(folders + "ZZZ/");
  ASSERT_EQ(FmemFolderList_ReadHdd(FMEM_PANE_B, "SYSTEM"), 0);
  ASSERT_TRUE(RunUntilIdle());
  const FmemDirList* list = FmemFile_FolderList(FMEM_PANE_B, FMEM_DEVICE_HDD);
  ASSERT_NE(list, nullptr);
  ASSERT_EQ(list->count, 40);
  EXPECT_STREQ(list->entries[0].name, "DEFAULT");
  EXPECT_STREQ(list->entries[39].name, "F138") << "ZZZ sorts past the end";
  Put(folders + "AAA/");
  ASSERT_EQ(FmemFolderList_ReadHdd(FMEM_PANE_B, "SYSTEM"), 0);
  ASSERT_TRUE(RunUntilIdle());
  // The pointer fetched before the second read is still used here: the read refills the same list
  // in place.
  ASSERT_EQ(list->count, 40);
  EXPECT_STREQ(list->entries[1].name, "AAA");
  EXPECT_STREQ(list->entries[39].name, "F137");
  // The folder code counts from 1: code 40 is the last entry, 41 none.
  EXPECT_EQ(FmemFile_SetFolderB(40), 0);
  EXPECT_STREQ(FmemPanes[1].folder, "F137");
  EXPECT_EQ(FmemFile_SetFolderB(41), -1);
}

TEST_F(FmemPaneTest, PathsNameTheStoreFolderUnitAndNumber) {
  FmemFoundFile f{};
  // The number is counted from 0 and written plus one, so 4 appears as 005; a sub of -1 means that
  // the record has no second file.
  f.main = 4;
  f.sub = -1;
  SafeStrCopy(f.name, "MIMAGE", sizeof f.name);
  char out[FMEM_PATH_SIZE];
  const std::string card_dir = build::FourMe ? "CARD" : "/CARD";
  struct Case {
    int32_t device;
    std::string directory;
    int32_t pane;
    int32_t number;
    uint32_t bank2;
    const char* name;
    std::string folder;
    std::string want;
  } cases[] = {
      {FMEM_DEVICE_HDD, "SYSTEM", 0, 4, 0, "MIMAGE", "DEFAULT",
       "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/MIMAGE.FMEM_005.SFM"},
      {FMEM_DEVICE_REGISTER, "", 0, 4, 0, "MIMAGE", "DEFAULT", "SWR000D001:FMEM_005.SFM"},
      {FMEM_DEVICE_REGISTER, "", 0, 1233, 1, "MIMAGE", "DEFAULT", "SWR000D001:FMEX1234.SFM"},
      {FMEM_DEVICE_REGISTER, "", 0, 1000, 0, "MIMAGE", "DEFAULT", "SWR000D001:FMEM1001.SFM"},
      {FMEM_DEVICE_REGISTER, "", 0, 998, 0, "MIMAGE", "DEFAULT", "SWR000D001:FMEM_999.SFM"},
      {FMEM_DEVICE_REGISTER, "", 0, 999, 0, "MIMAGE", "DEFAULT", "SWR000D001:FMEM1000.SFM"},
      {FMEM_DEVICE_HDD, "SYSTEM", 1, 4, 0, "MIMAGE", "NEWS",
       "MYHOST:/mnt/data/user/root/SYSTEM/FMEMFOL/NEWS/SWR000D001/MIMAGE.FMEM_005.SFM"},
      {FMEM_DEVICE_MEMORY_CARD, card_dir, 0, 4, 0, "A B", "DEFAULT",
       "MYHOST:/mnt/usb/usb1/CARD/FRAMEMEM/SWR000D001/A_B.FMEM_005.SFM"},
      {FMEM_DEVICE_NETWORK, "SYSTEM", 0, 0, 0, "SX", "DEFAULT", "MYHOST:/var/nfs/user/root/SYSTEM/FRAMEMEM/SWR000D001/SX.FMEM_001.SFM"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.want);
    // The pane's folder decides the branch of the path: DEFAULT leads to FRAMEMEM, another name to
    // FMEMFOL and that folder. A register path uses neither folder nor directory.
    SafeStrCopy(FmemPanes[c.pane].folder, c.folder.c_str(), sizeof FmemPanes[c.pane].folder);
    // Up to 999 the written number is padded to three digits behind an underscore; from 1000 on it
    // takes the underscore's place. So 998 gives FMEM_999 and 999 gives FMEM1000, both eight
    // characters long.
    f.main = c.number;
    f.bank2 = c.bank2;
    SafeStrCopy(f.name, c.name, sizeof f.name);
    ASSERT_EQ(FmemFile_MakePath(&f, out, c.device, c.directory.c_str(), c.pane, sizeof out), 0);
    EXPECT_EQ(std::string(out), c.want);
  }
  // A path longer than the buffer is refused whole: cut, it would name another file.
  const std::string long_dir(80, 'D');
  SafeStrCopy(f.name, "MIMAGE", sizeof f.name);
  // With 80 letters of directory this path would need 147 characters: 27 before the directory, 80
  // for it and 40 after it.
  EXPECT_EQ(FmemFile_MakePath(&f, out, FMEM_DEVICE_HDD, long_dir.c_str(), 0, sizeof out), -1);
  // The buffer still held the last good path, so it is emptied on failure and a caller cannot go
  // on with a stale name.
  EXPECT_STREQ(out, "");
  f.region_row = 1;  // no frame-memory cell there
  EXPECT_EQ(FmemFile_MakePath(&f, out, FMEM_DEVICE_HDD, "SYSTEM", 0, sizeof out), -1);
}

TEST_F(FmemPaneTest, TheSelectedBlockIsMarkedInBothPanesAndAllWaitsForTheLargerPane) {
  // No pane is loaded here: the cells and row counts are set by hand to give the panes three and
  // ten rows.
  for (int32_t r = 0; r < 3; ++r) List_SetCell(1, 0, r, NumString(r + 1));
  for (int32_t r = 0; r < 10; ++r) List_SetCell(2, 0, r, NumString(r + 1));
  FmemPanes[0].row_count = 3;
  FmemPanes[1].row_count = 10;
  FmemFile_SelMax = 10;
  FmemFile_SelCount = 5;
  FmemFile_UpdateSelection(FMEM_PANE_A);
  // One count serves both panes. Five covers all three rows of pane A but only rows 0 to 4 of pane
  // B, so neither list shows All yet.
  for (int32_t r = 0; r < 3; ++r) EXPECT_TRUE(List_IsRowSelected(1, r)) << r;
  for (int32_t r = 0; r < 10; ++r) EXPECT_EQ(List_IsRowSelected(2, r) != 0, r < 5) << r;
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(List_IsAll(2), 0);
  // 12 is cut back to FmemFile_SelMax, 10, which reaches the end of the larger pane, and only then
  // do both lists switch to All.
  FmemFile_SelCount = 12;
  FmemFile_UpdateSelection(FMEM_PANE_A);
  EXPECT_EQ(FmemFile_SelCount, 10);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(List_IsAll(2), 1);
  // The counts are put back because no loaded rows stand behind them for later code to walk.
  FmemPanes[0].row_count = FmemPanes[1].row_count = 0;
}

}  // namespace
