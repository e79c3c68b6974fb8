// The thumbnail edition's Backup/Restore, External HDD and Status pages on test records, with the
// scripted server's file service over the device root and the units folder.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <utility>
#include <vector>

#include "components/list.h"
#include "components/region.h"
#include "core/listeners.h"
#include "core/page_record.h"
#include "framememory/fm_thumb_pages.h"
#include "tests/framememory/fm_harness.h"

namespace {

using fm_test::TopText;
using fm_test::TopTitle;
using page_test::Has;
using page_test::Starting;

constexpr uint32_t kHddFormat = 0x21610199;  // test records: ids of their own
constexpr uint32_t kHddBackup = 0x21620199;
// These are key numbers of the question panes. The same number 1 is the Cancel key on the progress
// panes, so the meaning depends on which pane is on top.
constexpr int32_t kYes = 1, kNo = 2;
// The trailing slash is needed because Backup() appends the unit folder directly. Tests look for
// the same path in the transfer lines, after "MYHOST:".
constexpr const char* kBackup = "/mnt/data/FrameMemory/";

const PageRecord kPages[] = {
    {FM_RESTORE_PAGE, {"File", "Backup/Restore"}, {{KIND_BUTTONS, FmRestoreButtons, 0}, {KIND_PAGE_CODE, &FmRestorePair, 0}}},
    {kHddFormat, {"Frame Mem", "External HDD", "Format"},
     {{KIND_TABS, FmHddTabs, 0}, {KIND_BUTTONS, FmHddFormatButtons, 0}, {KIND_PAGE_CODE, &FmHddFormatPair, 0}}},
    {kHddBackup, {"Frame Mem", "External HDD", "Backup/Restore"},
     {{KIND_TABS, FmHddTabs, 0}, {KIND_BUTTONS, FmHddBackupButtons, 0}, {KIND_LIST, FmHddLists, 0},
      {KIND_KNOBS, FmHddKnobs, 0}, {KIND_PAGE_CODE, &FmHddBackupPair, 0}}},
    {FM_STATUS_PAGE, {"Frame Mem", "Status"}, {{KIND_BUTTONS, FmStatusButtons, 0}, {KIND_PAGE_CODE, &FmStatusPair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

class ThumbPages : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    NewFrameMemoryMode = 0;
    Page_InstallTable(kPages);
    // Passing through 0 makes the 8 a change of count even if the model already stood at 8.
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(8);
    Sent();
  }
  void TearDown() override {
    // Running file jobs are finished first, so no transfer is still working on the folders or the
    // model while they are taken down. The result is not checked, so a job that never ends does
    // not fail the test here.
    RunUntil([] { return File_FirstJob() == nullptr; });
    for (int i = 0; i < 8 && GetTopPopup() != 0; ++i) ClosePopup(GetTopPopup());
    FMCtrl_SetRegMax(0);
    // A global that would otherwise hand a page request over to the next test.
    RequestedPageId = 0;
    FmTest::TearDown();
  }

  // Sent() gives each line once, so the lines are collected in all_ and can be searched
  // repeatedly. The returned reference sees later lines too: take a copy where positions matter,
  // and clear all_ to look at one step alone.
  const std::vector<std::string>& All() {
    for (const std::string& l : Sent()) all_.push_back(l);
    return all_;
  }
  std::vector<std::string> TransferPaths() {
    std::vector<std::string> out;
    // Everything up to the first comma is cut off, which leaves "source,destination". A line
    // without a comma stays whole, because npos + 1 wraps to 0. The list covers all transfers
    // since all_ was last cleared.
    for (const std::string& t : Starting(All(), "put File@Transfer@Transfer#L")) out.push_back(t.substr(t.find(',') + 1));
    return out;
  }
  std::string Backup(const std::string& file) { return root_.At(kBackup + file); }
  // A control table: 48 header bytes, the u32, 1024 entries of {fname[12], store}.
  void Table(const std::string& unit, std::initializer_list<std::tuple<int, const char*, int>> entries) {
    // The file comes to 48 + 4 + 1024 * 13 = 13364 bytes. Entry 5 starts at 52 + 65 = 117 and has
    // its store byte at 129.
    constexpr size_t kHeader = 48, kEntry = 13, kEntries = 1024;
    // Starting from zero bytes leaves unlisted entries with store 0 and ends names shorter than 12
    // characters.
    std::string bytes(kHeader + 4 + kEntries * kEntry, '\0');
    // The index counts from 0 while the files count from 1, so entry 5 describes FMEM_006.SFM.
    // Names must fit in 12 characters: a longer one has its 13th overwritten by the store byte and
    // the rest runs into the next entry.
    for (const auto& [i, name, store] : entries) {
      const size_t at = kHeader + 4 + static_cast<size_t>(i) * kEntry;
      bytes.replace(at, std::strlen(name), name);
      bytes[at + 12] = static_cast<char>(store);
    }
    // Under this name a backup stores the unit's DEV_0000.SFC, so a restore finds the table as if
    // a backup had written it.
    WriteFile(Backup(unit + "/restore.DEV_0000.SFC"), bytes);
  }
  void Answer(int32_t key) { TouchPaneKey(key); }
  void Button(const char* path) { DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path), 0, 0, 0); }

  std::vector<std::string> all_;
};

// ---- Restore and backup --------------------------------------------------------------------------

TEST_F(ThumbPages, RestoreCopiesUnderTheTableNameAndLoadsTheRegister) {
  // Both entries get a file below, so the store value alone decides that just entry 5 is
  // transferred.
  Table("SWR000D001", {{5, "pic", 1}, {6, "two", 2}});
  WriteFile(Backup("SWR000D001/FMEM_006.SFM"), "six");
  WriteFile(Backup("SWR000D001/FMEM_007.SFM"), "seven");  // store 2: empty
  Show(FM_RESTORE_PAGE);
  TouchButton(17);
  EXPECT_EQ(TopText(), "Are you sure you want to restore the FM files?");
  Answer(kYes);
  // Waiting for an empty job list alone could end before the first transfer has started, so a
  // transfer line is required as well.
  ASSERT_TRUE(RunUntil([this] { return !TransferPaths().empty() && File_FirstJob() == nullptr; }));
  // A copy, because the later calls of All() append to the vector behind the reference.
  const std::vector<std::string> all = All();
  const std::vector<std::string> expected = {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
                                             "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false",
                                             "put Frame Mem@File@Delete Thumbnail@All#true"};
  ASSERT_GE(all.size(), 3u);
  // The order counts: freeze is released on both PROC items and the old stills are deleted before
  // any file is sent. Deleting later would take the restored stills with it.
  EXPECT_EQ(std::vector<std::string>(all.begin(), all.begin() + 3), expected);
  // The table name becomes a prefix of the copy in the backup folder. The unit still receives the
  // file as FMEM_006.SFM, without the prefix.
  EXPECT_TRUE(std::filesystem::exists(Backup("SWR000D001/pic.FMEM_006.SFM")));
  EXPECT_EQ(TransferPaths(), (std::vector<std::string>{
                                 "MYHOST:/mnt/data/FrameMemory/SWR000D001/pic.FMEM_006.SFM,SWR000D001:FMEM_006.SFM"}));
  EXPECT_TRUE(std::filesystem::exists(UnitFile("SWR000D001", "FMEM_006.SFM")));

  Button("LOCAL@Frame Mem@File@Restore@Restore1394");
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Restore#1"));
}

TEST_F(ThumbPages, TwoUnitsRestoreOnlyNamesBothHoldToTheFirstUnitsRegister) {
  Switchers(2);
  Table("SWR000D001", {{3, "news", 1}, {4, "only1", 1}});
  Table("SWR000D002", {{7, "news", 1}, {8, "only2", 1}});
  // All four files exist, so a missing transfer can only come from the name matching and not from
  // a missing file.
  for (const char* f : {"SWR000D001/FMEM_004.SFM", "SWR000D001/FMEM_005.SFM", "SWR000D002/FMEM_008.SFM",
                        "SWR000D002/FMEM_009.SFM"})
    WriteFile(Backup(f), "x");
  EXPECT_EQ(restore_createdb_dual(), 0);
  // The maps go from a unit's own entry to the target entry, both from 0. Here "news" sits at
  // entry 7 of the second unit and entry 3 of the first, so the second unit's FMEM_008.SFM is sent
  // as FMEM_004.SFM. Names held by one unit alone get FM_RESTORE_NONE.
  EXPECT_EQ(Restore_TransDB1[3], 3u);
  EXPECT_EQ(Restore_TransDB1[4], FM_RESTORE_NONE);
  EXPECT_EQ(Restore_TransDB2[7], 3u);
  EXPECT_EQ(Restore_TransDB2[8], FM_RESTORE_NONE);
  Fm_Restore(1);
  ASSERT_TRUE(RunUntil([this] { return TransferPaths().size() == 2 && File_FirstJob() == nullptr; }));
  EXPECT_EQ(TransferPaths(), (std::vector<std::string>{
                                 "MYHOST:/mnt/data/FrameMemory/SWR000D001/news.FMEM_004.SFM,SWR000D001:FMEM_004.SFM",
                                 "MYHOST:/mnt/data/FrameMemory/SWR000D002/news.FMEM_008.SFM,SWR000D002:FMEM_004.SFM"}));

  // A name the first unit holds twice maps the second unit's file to the first of them.
  Table("SWR000D001", {{3, "news", 1}, {9, "news", 1}});
  EXPECT_EQ(restore_createdb_dual(), 0);
  EXPECT_EQ(Restore_TransDB2[7], 3u);
}

TEST_F(ThumbPages, RestoreStopsWithoutATableAndRefusesHostileNames) {
  WriteFile(Backup("SWR000D001/FMEM_001.SFM"), "x");
  // A file without a table is not enough. The call fails before any line is sent, so the stills on
  // the unit are not deleted, and a pane reports it.
  EXPECT_EQ(Fm_Restore(1), -1);
  EXPECT_TRUE(All().empty());
  EXPECT_EQ(TopTitle(), "Restore");

  // Entry 0 would lead out of the unit's folder and entry 1 into a subfolder. FMEM_001.SFM from
  // above and the two files below give all three entries a file, so the names decide.
  Table("SWR000D001", {{0, "../x", 1}, {1, "a/b", 1}, {2, "ok", 1}});
  WriteFile(Backup("SWR000D001/FMEM_002.SFM"), "x");
  WriteFile(Backup("SWR000D001/FMEM_003.SFM"), "x");
  // Skipped names do not make the restore fail: it returns 0 and carries on with "ok".
  EXPECT_EQ(Fm_Restore(1), 0);
  ASSERT_TRUE(RunUntil([this] { return TransferPaths().size() == 1 && File_FirstJob() == nullptr; }));
  EXPECT_EQ(TransferPaths()[0], "MYHOST:/mnt/data/FrameMemory/SWR000D001/ok.FMEM_003.SFM,SWR000D001:FMEM_003.SFM");
  EXPECT_FALSE(std::filesystem::exists(root_.At("/mnt/data/FrameMemory/x.FMEM_001.SFM")));
  EXPECT_FALSE(std::filesystem::exists(Backup("SWR000D001/a")));
  // The second id is ten characters long like the first, so its rejection rests on the characters.
  // The third has one digit too many.
  EXPECT_EQ(Fm_IsUnitFolderId("SWR000D001"), 1);
  EXPECT_EQ(Fm_IsUnitFolderId("../000D001"), 0);
  EXPECT_EQ(Fm_IsUnitFolderId("SWR000D0011"), 0);
}

TEST_F(ThumbPages, BackupKeepsTheOldFilesUntilTheNewBackupIsWhole) {
  // The model has to know register 1, as the backup goes by the registers in use. FMEM_002.SFM
  // below belongs to no register and stands for an earlier backup.
  FMCtrl_FileNameSenseMsg("1,81,Mpic");
  WriteFile(UnitFile("SWR000D001", "FMEM_001.SFM"), "new");
  WriteFile(UnitFile("SWR000D001", "DEV_0000.SFC"), "table");
  WriteFile(Backup("SWR000D001/FMEM_002.SFM"), "stale");
  // The answer and the layer's retries of it.
  Files([](FileService& s) { s.FailNext("DEV_0000.SFC", 4, "NG(Disk full.)"); });
  // The 0 says just that the backup was started. The table's failure comes later, while the jobs
  // run.
  EXPECT_EQ(Fm_BackupFiles(1), 0);
  ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr; }));
  EXPECT_TRUE(Has(TransferPaths(), "SWR000D001:FMEM_001.SFM,MYHOST:/mnt/data/FrameMemory/SWR000D001/FMEM_001.SFM"));
  EXPECT_TRUE(Has(TransferPaths(),
                  "SWR000D001:/DEV_0000.SFC,MYHOST:/mnt/data/FrameMemory/SWR000D001/restore.DEV_0000.SFC"));
  // One transfer for the still and four for the table.
  EXPECT_EQ(Starting(All(), "put File@Transfer@Transfer#L").size(), 5u);  // the table's three retries
  EXPECT_TRUE(std::filesystem::exists(Backup("SWR000D001/FMEM_002.SFM")));

  EXPECT_EQ(Fm_BackupFiles(1), 0);
  ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr; }));
  // With the table transferred this time, the backup is whole and the leftover file goes.
  EXPECT_FALSE(std::filesystem::exists(Backup("SWR000D001/FMEM_002.SFM")));
  EXPECT_TRUE(std::filesystem::exists(Backup("SWR000D001/restore.DEV_0000.SFC")));
}

// ---- External HDD --------------------------------------------------------------------------------

class HddPages : public ThumbPages {
 protected:
  void SetUp() override {
    ThumbPages::SetUp();
    // The disk state is a global that outlasts a page change, so each test starts it from empty.
    FmHddPage = {};
  }
  // The first `n` switchers active and available in the kind-23 region.
  void Units(int32_t n) {
    // The entries are built from the switchers, so Switchers() comes first, and building comes
    // before the states are written. Id 896 gets state 2 and becomes the chosen unit; 897 gets 1.
    // In the items the first unit is 16 and the second 32.
    Switchers(n);
    Region_BuildUnitEntries(23);
    const RegionTable* t = Region_Table(23);
    for (int32_t i = 0; i < t->cols * t->rows; ++i)
      if (t->entries[i].id >= 896 && t->entries[i].id < 898) t->entries[i].state = t->entries[i].id == 896 ? 2 : 1;
  }
  // Leaves the progress pane on top, so a test reads its id with GetTopPopup() right after.
  void StartBackup() {
    Button("LOCAL@External HDD@Backup Replace");
    Answer(kYes);
  }
};

TEST_F(HddPages, ProgressResultsAndCompletion) {
  Units(1);
  Show(kHddBackup);
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External HDD@Backup"));
  StartBackup();
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Backup#1"));
  EXPECT_EQ(TopTitle(), "Backup");
  // The id is kept because the completion pane takes the top place once this one closes.
  const int32_t pane = GetTopPopup();
  Push("16@Frame Mem@External HDD@Progress Backup#0,30,0");
  EXPECT_EQ(fm_test::PaneState(pane) >= 0, true);
  // The value's second number is what remains, and the pane shows what is done: 100 - 30 = 70.
  EXPECT_EQ(Popup_Find(pane)->word[0], 70);
  Push("16@Frame Mem@External HDD@Progress Backup#0,0,0");
  EXPECT_FALSE(IsPopupOpen(pane));
  EXPECT_EQ(TopText(), "Completed.");
  ClosePopup(GetTopPopup());

  // Two units: the larger remainder shows; one failure is listed, the second closes the pane.
  Units(2);
  // Units() writes the states straight into the table without a touch, so the region message is
  // sent by hand.
  DispatchMessage(LMSG_PANEREGION, 0, 0, 0, 0);
  StartBackup();
  const int32_t two = GetTopPopup();
  Push({"16@Frame Mem@External HDD@Progress Backup#0,40,0", "32@Frame Mem@External HDD@Progress Backup#0,10,0"});
  // Remainders of 40 and 10 give 100 - 40 = 60: the slower unit sets the bar, so it cannot look
  // finished while one is still working.
  EXPECT_EQ(Popup_Find(two)->word[0], 60);
  Push("16@Frame Mem@External HDD@Backup#-3");
  // The pane stays open because the second unit may still succeed. The error is added directly to
  // the existing text.
  EXPECT_EQ(fm_test::PaneText(two), "Saving now...Backup ERROR: SWR1 -3");
  Push("32@Frame Mem@External HDD@Backup#-3");
  EXPECT_FALSE(IsPopupOpen(two));
  EXPECT_EQ(TopText(), "Backup ERROR: -3");
  ClosePopup(GetTopPopup());

  // Cancelling a backup cancels the backup on every unit.
  StartBackup();
  TouchPaneKey(1);  // Cancel
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Backup Cancel#1"));
  EXPECT_TRUE(Has(All(), "put 32@Frame Mem@External HDD@Backup Cancel#1"));
  // All() reaches back to the start of the test, so this covers the earlier backups as well.
  EXPECT_TRUE(Starting(All(), "put 16@Frame Mem@External HDD@Restore Cancel").empty());
}

TEST_F(HddPages, PartitionsRestoreNeedsADirectoryAndRenameWaits) {
  Units(1);
  Show(kHddBackup);
  // Before the model name is read only Refresh is offered.
  for (const auto& [id, inhibit] : {std::pair{49, 0}, std::pair{50, 1}, std::pair{51, 1}, std::pair{53, 1}})
    EXPECT_EQ(BT_GetInhibit(id), inhibit) << id;
  Push({"16@Frame Mem@External HDD@Model Name#0,DISK-1", "16@Frame Mem@External HDD@Partition Info#6"});
  // The count starts the reads of the names. The checks below look at partition 6, the last one,
  // to show that the reading covers the whole range.
  EXPECT_EQ(FmHddPage.partition_count, 6);
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Partition Name@6"));
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Directory Name@6@1"));
  for (int k = 1; k <= 6; ++k)
    Push("16@Frame Mem@External HDD@Partition Name@" + std::to_string(k) + "#0,P" + std::to_string(k));
  // Partitions count from 1 in the items and from 0 in the array, so number 6 is at index 5.
  EXPECT_STREQ(FmHddPage.partitions[5].partition, "P6");

  // No directory on partition 1: Restore is refused, Backup asks.
  Button("LOCAL@External HDD@Restore Replace");
  // The partition's own name is known by now, but without a directory name there is nothing to
  // restore, and not even the question appears.
  EXPECT_EQ(GetTopPopup(), 0);
  Button("LOCAL@External HDD@Backup Append");
  EXPECT_EQ(TopTitle(), "Backup");
  Answer(kNo);
  Push("16@Frame Mem@External HDD@Directory Name@1@1#0,OLD");
  Button("LOCAL@External HDD@Restore Append");
  EXPECT_EQ(TopTitle(), "Restore");
  Answer(kYes);
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Restore#1"));
  TouchPaneKey(1);  // Cancel
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Restore Cancel#1"));

  // After the created page, buttons 17..21 cover the first five partitions.
  Show(kHddBackup);
  // The count survives building the page anew, because it is held in FmHddPage and not in the
  // page's components.
  EXPECT_EQ(FmHddPage.partition_count, 6);
  // The model known and partition 1 named: Rename, Restore and Backup are offered.
  for (int32_t id : {49, 50, 51, 53}) EXPECT_EQ(BT_GetInhibit(id), 0) << id;

  // Earlier waits are dropped so that the comparison below sees those of the rename alone.
  clock_.ClearDelays();
  Button("LOCAL@External HDD@Rename");
  AnswerKeyboard("NAME");
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Directory Name@1@1#NAME"));
  // The rename waits ten times 98 after sending the name and then asks for the status again.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(10, 98));
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Status"));
  Button("LOCAL@External HDD@Rename");
  AnswerKeyboard("");
  EXPECT_EQ(TopTitle(), "Invalid Name");
  EXPECT_EQ(TopText(), "Empty...");
}

TEST_F(HddPages, AStatusAsksForTheDiskAndTheChosenPartitionIsTheOneRestored) {
  Units(1);
  Show(kHddBackup);
  all_.clear();
  Push("16@Frame Mem@External HDD@Status#0");
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Model Name"));
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Partition Info"));
  Push({"16@Frame Mem@External HDD@Model Name#0,DISK-1", "16@Frame Mem@External HDD@Partition Info#3"});
  for (int k = 1; k <= 3; ++k) {
    const std::string n = std::to_string(k);
    Push({"16@Frame Mem@External HDD@Partition Name@" + n + "#0,P" + n,
          "16@Frame Mem@External HDD@Directory Name@" + n + "@1#0,D" + n});
  }
  // The knob counts from 1, so 3 selects index 2. The Restore item counts from 1 too and gets 3
  // again.
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 0, 0);
  EXPECT_EQ(FmHddPage.current, 2);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  Button("LOCAL@External HDD@Restore Replace");
  Answer(kYes);
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Restore#3"));
  TouchPaneKey(1);  // Cancel
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Restore Cancel#3"));
  // List rows count from 0, unlike the knob: row 1 is index 1. With three partitions the last row
  // is 2, so row 3 is ignored and the choice stays.
  DispatchMessage(LMSG_LISTSEL, 1, 1, 0, 0);
  EXPECT_EQ(FmHddPage.current, 1);
  DispatchMessage(LMSG_LISTSEL, 1, 3, 0, 0);
  EXPECT_EQ(FmHddPage.current, 1) << "past the partitions";

  // Errors of the discovery name the unit.
  const std::pair<const char*, const char*> errors[] = {
      {"16@Frame Mem@External HDD@Model Name#-2,x", "Model Name ERROR: SWR1 -2"},
      {"16@Frame Mem@External HDD@Partition Info#0", "Partition Info ERROR: SWR1 0"},
  };
  // Both kinds of failure are covered: a negative code, and a partition count of 0, which is
  // treated as an error too.
  for (const auto& [value, text] : errors) {
    Push(value);
    EXPECT_EQ(TopTitle(), "Refresh Status") << value;
    EXPECT_EQ(TopText(), text);
    ClosePopup(GetTopPopup());
  }
}

// Only the chosen unit's disk is shown; Refresh Status forgets it until the unit reports again.
TEST_F(HddPages, RefreshStatusForgetsTheDiskOfTheChosenUnit) {
  Units(2);
  Show(kHddBackup);
  Push("32@Frame Mem@External HDD@Model Name#0,OTHER");
  EXPECT_EQ(FmHddPage.model_known, 0) << "not the chosen unit";
  EXPECT_STREQ(FmHddPage.model, "");
  Push({"16@Frame Mem@External HDD@Model Name#0,DISK-1", "16@Frame Mem@External HDD@Partition Info#2",
        "16@Frame Mem@External HDD@Partition Name@2#0,P2", "16@Frame Mem@External HDD@Directory Name@2@1#0,D2"});
  EXPECT_STREQ(FmHddPage.model, "DISK-1");
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 0, 0);
  // Everything that Refresh should reset must differ from its empty value first, or the checks
  // after the touch would prove nothing.
  ASSERT_EQ(FmHddPage.current, 1);
  ASSERT_EQ(List_GetRowCount(1), 2);
  all_.clear();
  TouchButton(49);
  EXPECT_TRUE(Has(All(), "read 16@Frame Mem@External HDD@Status"));
  // Both units are asked although only the chosen one is shown.
  EXPECT_TRUE(Has(All(), "read 32@Frame Mem@External HDD@Status"));
  EXPECT_EQ(List_GetRowCount(1), 0);
  EXPECT_EQ(FmHddPage.current, 0);
  EXPECT_EQ(FmHddPage.partition_count, 0);
  EXPECT_EQ(FmHddPage.model_known, 0);
  EXPECT_STREQ(FmHddPage.model, "");

  Show(kHddFormat);
  Push("16@Frame Mem@External HDD@Model Name#0,DISK-2");
  EXPECT_STREQ(FmHddPage.model, "DISK-2");
  // Button 49 is Refresh on the Format page too and clears the same shared state.
  TouchButton(49);
  EXPECT_STREQ(FmHddPage.model, "");
}

TEST_F(HddPages, FormatAndStatusErrors) {
  Units(1);
  Show(kHddFormat);
  EXPECT_TRUE(Has(All(), "add 16@Frame Mem@External HDD@Format"));
  Button("LOCAL@External HDD@15 Partition Format");
  EXPECT_EQ(TopText(), "This operation will cause all data to be erased in the HDD.\n\nContinue?");
  Answer(kYes);
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Format#0"));
  EXPECT_EQ(TopTitle(), "Format");
  EXPECT_EQ(fm_test::PaneText(GetTopPopup()), "Formatting now...");
  int32_t x = 0, y = 0;
  // Passes when the pane has no key 1 or when that key is not labelled Cancel. The label is tested
  // for null before a string is built from it.
  EXPECT_FALSE(page_test::PaneKeyPoint(1, &x, &y) && page_test::TopPane()->keys[0].label &&
               std::string(page_test::TopPane()->keys[0].label) == "Cancel");
  // The format's progress moves the pane; at the end the pane gives way to the completion.
  const int32_t pane = GetTopPopup();
  Push("16@Frame Mem@External HDD@Progress Format#0,40,0");
  EXPECT_EQ(Popup_Find(pane)->word[0], 60);
  Push("16@Frame Mem@External HDD@Progress Format#0,0,0");
  EXPECT_FALSE(IsPopupOpen(pane));
  EXPECT_EQ(TopTitle(), "Format");
  EXPECT_EQ(TopText(), "Completed.");
  ClosePopup(GetTopPopup());
  // A failed format closes its pane with the unit's error.
  Button("LOCAL@External HDD@15 Partition Format");
  Answer(kYes);
  const int32_t failing = GetTopPopup();
  Push("16@Frame Mem@External HDD@Format#-4");
  // With a single unit its failure leaves nobody to wait for, so the pane closes at once, unlike
  // the first of two failures in a backup.
  EXPECT_FALSE(IsPopupOpen(failing));
  EXPECT_EQ(TopTitle(), "Format");
  EXPECT_EQ(TopText(), "Format ERROR: SWR1 -4");
  ClosePopup(GetTopPopup());
  Push("16@Frame Mem@External HDD@Status#-1");
  EXPECT_EQ(TopTitle(), "Refresh Status");
  EXPECT_EQ(TopText(), "Status ERROR: SWR1 -1");
}

// ---- Status --------------------------------------------------------------------------------------

TEST_F(ThumbPages, StatusPageSwitchesTheThumbnailFetch) {
  UnnecessaryThumbnail = 0;
  Show(FM_STATUS_PAGE);
  TouchButton(18);
  EXPECT_TRUE(Has(All(), "put Info@Operation Setup Data@Unnecessary Thumbnail#1"));
  // The flag changes with the touch itself, without waiting for the server to send the value back.
  EXPECT_EQ(UnnecessaryThumbnail, 1);
  EXPECT_EQ(page_test::ButtonOf(18)->state, BT_STATE_ON) << "the button shows the flag";
  FMCtrl_FileNameSenseMsg("1,81,Mpic");
  RunUntil([] { return File_FirstJob() == nullptr; });
  all_.clear();
  // Clearing all_ is not enough, as lines not yet taken would come in with the next All().
  Sent();
  TouchButton(17);
  // While the flag is on, button 17 starts no transfer, and the still stays marked as pending.
  EXPECT_TRUE(Starting(All(), "put File@Transfer@Transfer").empty());
  EXPECT_EQ(FmRegisterTable[0][0].pending, 1);
  TouchButton(18);
  EXPECT_TRUE(Has(All(), "put Info@Operation Setup Data@Unnecessary Thumbnail#0"));
  EXPECT_EQ(page_test::ButtonOf(18)->state, BT_STATE_OFF);
  // The page shows a flag the server set while it was away.
  Show(FM_RESTORE_PAGE);
  // Set directly while another page is up, so the button can only get its state when the Status
  // page is shown.
  UnnecessaryThumbnail = 1;
  Show(FM_STATUS_PAGE);
  EXPECT_EQ(page_test::ButtonOf(18)->state, BT_STATE_ON);
  // Neither SetUp nor TearDown of ThumbPages resets this global, so the test does it.
  UnnecessaryThumbnail = 0;
}

}  // namespace
