// Frame Mem > File of the folder/clip edition on a test record: the local backup and restore of the
// frame memory through the scripted server's file service over the device root and the units folder.
#include <gtest/gtest.h>

#include <cstring>
#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

#include "core/dispatch_state.h"
#include "core/pages.h"
#include "framememory/fm2_local_backup.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_thumb_pages.h"
#include "tests/framememory/fm_harness.h"

namespace {

using fm_test::TopText;
using fm_test::TopTitle;
using page_test::Has;
using page_test::Starting;

// Exercises backup and restore end to end: a test lays out files under a temporary device root and
// unit folders, starts the operation by touching the page or by calling Fm2_BackupFiles or
// Fm2_RestoreFiles, and then compares the command lines sent and the files left behind. The work
// is queued, so Settled() has to run between the start and the checks. The fixture gathers sent
// lines in all_, which Paths() filters into source and target pairs. ControlTable() and
// FolderTable() write the binary tables that a restore reads, so they must be called before it.
constexpr uint32_t kFilePage = 0x25530100;  // a test record of its own
// The answer the confirmation passes on for Yes; 2 stands for No and makes Fm2_BackupFiles return
// 1 without starting.
constexpr int32_t kYes = 1;
// Ends in a slash because Backup() appends the unit folder and file name directly.
constexpr const char* kBackup = "/mnt/data/FrameMemory/";
// The unit name serves twice: as the folder below kBackup and as the prefix before the colon in
// transfer paths.
constexpr const char* kUnit1 = "SWR000D001";
constexpr const char* kUnit2 = "SWR000D002";

// The PAGE_TABLE_END row must stay last, since Page_InstallTable is handed the array without a
// length.
const PageRecord kPages[] = {
    {kFilePage, {"Frame Mem", "File"}, {{KIND_BUTTONS, FmRestoreButtons, 0}, {KIND_PAGE_CODE, &Fm2RestorePair, 0}}},
    {PAGE_TABLE_END, {}, {}},
};

using Entries = std::initializer_list<std::tuple<int, const char*, int>>;

class Fm2LocalBackup : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    NewFrameMemoryMode = 1;
    // With this flag at 1 the backup fetches FMEM files as .SFA; the failed-fetch test sets it to
    // 0 and gets .SFM.
    CcrConfigFlag = 1;
    Page_InstallTable(kPages);
    FMCtrl_SetRegMax(0);
    // 1100 leaves room for register 1001, which the tests use to cover four-digit file names.
    FMCtrl_SetRegMax(1100);
    // Throws away the lines sent during setup so that they don't show up in the first All().
    Sent();
  }
  void TearDown() override {
    // Jobs still running would touch the globals and files being reset below, so the queue is
    // drained first.
    RunUntil([] { return File_FirstJob() == nullptr; });
    // The bound of 8 keeps a popup that refuses to close from hanging the test run.
    for (int i = 0; i < 8 && GetTopPopup() != 0; ++i) ClosePopup(GetTopPopup());
    FMCtrl_SetRegMax(0);
    CcrConfigFlag = 1;
    NewFrameMemoryMode = 0;
    FmTest::TearDown();
  }

  // Sent() hands over just the lines since its last call, so they are collected here and a test
  // can search the same history repeatedly. The returned reference is to the growing member; take
  // a copy if positions or iterators must survive another call.
  const std::vector<std::string>& All() {
    for (const std::string& l : Sent()) all_.push_back(l);
    return all_;
  }
  // The two paths of each command of that kind, in order.
  std::vector<std::string> Paths(const std::string& item) {
    std::vector<std::string> out;
    // Cuts after the first comma, which drops the field following #L: "...#L<field>,src,dst"
    // becomes "src,dst". A line without a comma is kept whole, because npos + 1 wraps to 0.
    for (const std::string& t : Starting(All(), "put File@" + item + "#L")) out.push_back(t.substr(t.find(',') + 1));
    return out;
  }
  std::string Backup(const std::string& file) { return root_.At(kBackup + file); }
  static std::string Contents(const std::string& path) {
    std::FILE* f = std::fopen(path.c_str(), "rb");
    // A marker instead of an empty string, so a missing file can't pass for an empty one.
    if (!f) return "(missing)";
    std::string s;
    char buffer[256];
    for (size_t n; (n = std::fread(buffer, 1, sizeof buffer, f)) > 0;) s.append(buffer, n);
    std::fclose(f);
    return s;
  }
  // A saved control table: 48 header bytes, the u32, 5667 entries of {name[12], store}.
  static constexpr size_t kHeader = 48;
  void ControlTable(const std::string& unit, int bank, Entries entries) {
    // 73675 is the 4-byte u32 plus 5667 entries of 13 bytes (73671). Zero filling leaves unlisted
    // entries with no name and store 0.
    std::string bytes(kHeader + 73675, '\0');
    for (const auto& [i, name, store] : entries) {
      // Entry 1000, for example, starts at 48 + 4 + 13000 = 13052, and its store byte is at 13064.
      const size_t at = kHeader + 4 + static_cast<size_t>(i) * 13;
      // Replaces as many bytes as the name has, so the table keeps its size and the zeros behind
      // the name end it. A name over 12 bytes would run into the store byte.
      bytes.replace(at, std::strlen(name), name);
      bytes[at + 12] = static_cast<char>(store);
    }
    WriteFile(Backup(unit + "/restore.DEV_000" + std::to_string(bank) + ".SFC"), bytes);
  }
  // A saved folder table: folder names by number, then the folder number of registers.
  void FolderTable(const std::string& unit, int bank, std::initializer_list<std::pair<int, const char*>> names,
                   std::initializer_list<std::pair<int, int>> folders) {
    // 5779 is 16 bytes, 12 names of 8 bytes (up to offset 112) and one folder byte for each of
    // 5667 registers.
    std::string bytes(kHeader + 5779, '\0');
    // A name of exactly 8 characters, such as "TwelveCh", fills its slot and has no terminating
    // zero.
    for (const auto& [n, name] : names) bytes.replace(kHeader + 16 + 8 * n, std::strlen(name), name);
    for (const auto& [r, folder] : folders) bytes[kHeader + 112 + r] = static_cast<char>(folder);
    WriteFile(Backup(unit + "/restore.DEV_000" + std::to_string(bank) + ".SFF"), bytes);
  }
  // Returns once Yes is touched, with the transfers still queued, so callers can look at the
  // progress pane before Settled().
  void Restore() {
    Show(kFilePage);
    TouchButton(17);
    EXPECT_EQ(TopText(), "Are you sure you want to restore the FM files?");
    TouchPaneKey(kYes);
  }
  bool Settled() {
    // Both conditions are needed: the last file job can be finished while text commands, such as
    // the folder moves, still wait to be sent.
    return RunUntil([] { return File_FirstJob() == nullptr && Net_TextQueueCount() == 0; });
  }

  std::vector<std::string> all_;
};

// ---- Backup ----------------------------------------------------------------------------------------

TEST_F(Fm2LocalBackup, BackupFetchesEveryUsedRegisterAndTheTablesThenRemovesTheOldFiles) {
  FMCtrl_FileNameSenseMsg("5,81,Mpic");
  FMCtrl_FileNameSenseMsg("1001,81,Mbig");
  // The contents are "new " plus the unit's file name, so the later checks prove which file landed
  // under which local name.
  for (const char* f : {"FMEM_005.SFA", "FMEM1001.SFA", "DEV_0000.SFC", "DEV_0001.SFC", "DEV_0000.SFF", "DEV_0001.SFF"})
    WriteFile(UnitFile(kUnit1, f), std::string("new ") + f);
  // Registers 9 and 10 are not in use now, so these two are leftovers to remove. The third file
  // carries a still name before the register name and must survive.
  WriteFile(Backup("SWR000D001/FMEM_009.SFA"), "old");
  WriteFile(Backup("SWR000D001/FMEX_010.SFM"), "old");
  WriteFile(Backup("SWR000D001/Mabc00001.FMEM_007.SFM"), "a restore's copy");
  Show(kFilePage);
  EXPECT_FALSE(Starting(All(), "put File@Status@FM Data Port Status@SWR1#L").empty());
  TouchButton(19);
  EXPECT_EQ(TopTitle(), "Backup");
  EXPECT_EQ(TopText(), "Are you sure you want to backup the FM files?");
  TouchPaneKey(kYes);
  ASSERT_TRUE(Settled());

  const std::string local = "MYHOST:/mnt/data/FrameMemory/SWR000D001/";
  // Register files come first and the four tables last. The tables gain a "restore." prefix
  // locally, the name under which a restore looks for them.
  EXPECT_EQ(Paths("Transfer@Transfer"),
            (std::vector<std::string>{"SWR000D001:FMEM_005.SFA," + local + "FMEM_005.SFA",
                                      "SWR000D001:FMEM1001.SFA," + local + "FMEM1001.SFA",
                                      "SWR000D001:/DEV_0000.SFC," + local + "restore.DEV_0000.SFC",
                                      "SWR000D001:/DEV_0001.SFC," + local + "restore.DEV_0001.SFC",
                                      "SWR000D001:/DEV_0000.SFF," + local + "restore.DEV_0000.SFF",
                                      "SWR000D001:/DEV_0001.SFF," + local + "restore.DEV_0001.SFF"}));
  EXPECT_EQ(Contents(Backup("SWR000D001/FMEM1001.SFA")), "new FMEM1001.SFA");
  EXPECT_EQ(Contents(Backup("SWR000D001/restore.DEV_0001.SFF")), "new DEV_0001.SFF");
  // The registers emptied since the previous backup go, through the file service; others stay.
  EXPECT_EQ(Paths("Access@Remove"), (std::vector<std::string>{local + "FMEM_009.SFA", local + "FMEX_010.SFM"}));
  EXPECT_FALSE(std::filesystem::exists(Backup("SWR000D001/FMEM_009.SFA")));
  EXPECT_FALSE(std::filesystem::exists(Backup("SWR000D001/FMEX_010.SFM")));
  EXPECT_TRUE(std::filesystem::exists(Backup("SWR000D001/Mabc00001.FMEM_007.SFM")));

  // These two keys are driven by their message text instead of a touch; each is expected to
  // produce a single External HDD command.
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Frame Mem@File@Restore@Backup1394"), 0, 0, 0);
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Frame Mem@File@Restore@Restore1394"), 0, 0, 0);
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Backup#1"));
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@External HDD@Restore#1"));
}

TEST_F(Fm2LocalBackup, AFailedFetchKeepsThePreviousBackupWhole) {
  CcrConfigFlag = 0;  // FM ancillary off: the register files without ancillary data
  FMCtrl_FileNameSenseMsg("5,81,Mpic");
  // Register 6 is in use but gets no file on the unit, which is what makes one fetch fail.
  FMCtrl_FileNameSenseMsg("6,81,Mtwo");
  WriteFile(UnitFile(kUnit1, "FMEM_005.SFM"), "new five");
  for (const char* f : {"DEV_0000.SFC", "DEV_0001.SFC", "DEV_0000.SFF", "DEV_0001.SFF"}) WriteFile(UnitFile(kUnit1, f), f);
  for (const char* f : {"FMEM_005.SFM", "FMEM_006.SFM", "FMEM_009.SFM", "FMEX_002.SFA", "restore.DEV_0000.SFC"})
    WriteFile(Backup(std::string("SWR000D001/") + f), "old");
  // FMEM_006.SFM is missing on the unit: its fetch ends NG.
  Show(kFilePage);
  EXPECT_EQ(Fm2_BackupFiles(kYes), 0);
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(Has(Paths("Transfer@Transfer"),
                  "SWR000D001:FMEM_006.SFM,MYHOST:/mnt/data/FrameMemory/SWR000D001/FMEM_006.SFM"));
  // One failed fetch cancels the whole removal step, even for FMEM_009.SFM, whose register is
  // empty.
  EXPECT_TRUE(Paths("Access@Remove").empty());
  // Checks existence, not contents: FMEM_005.SFM was fetched successfully and may already hold the
  // new data.
  for (const char* f : {"FMEM_005.SFM", "FMEM_006.SFM", "FMEM_009.SFM", "FMEX_002.SFA", "restore.DEV_0000.SFC"})
    EXPECT_TRUE(std::filesystem::exists(Backup(std::string("SWR000D001/") + f))) << f;
  EXPECT_EQ(Fm2_BackupFiles(2), 1);  // No: nothing
}

// ---- Restore ---------------------------------------------------------------------------------------

TEST_F(Fm2LocalBackup, RestoreCopiesUnderTheTableNamesSendsBackAndRebuildsTheFolders) {
  ShellRecorder shell;
  // Entry numbers start at 0 and file numbers at 1, so entry 6 belongs to FMEM_007 and entry 1000
  // to FMEM1001. "Mgone" has store 0 and must be skipped although FMEM_003.SFM exists.
  ControlTable(kUnit1, 0, {{0, "Mabc", 1}, {1, "Sabc", 1}, {2, "Mgone", 0}, {6, "Mabc00001", 1}, {1000, "Mbig", 1}});
  ControlTable(kUnit1, 1, {{3, "Mext", 1}});
  FolderTable(kUnit1, 0, {{0, "DEFAULT"}, {1, "news"}, {2, "sport"}, {3, "TwelveCh"}}, {{0, 3}, {1, 3}, {6, 1}, {1000, 2}});
  // The second bank's folder names are not used, but its register assignments are: "Mext" still
  // moves to folder 4.
  FolderTable(kUnit1, 1, {{1, "ignored"}}, {{3, 4}});
  for (const char* f : {"FMEM_001.SFM", "FMEM_002.SFM", "FMEM_003.SFM", "FMEM1001.SFM", "FMEX_004.SFA"})
    WriteFile(Backup(std::string("SWR000D001/") + f), f);
  WriteFile(Backup("SWR000D001/FMEM_007.SFM"), "seven");
  Restore();
  EXPECT_EQ(TopTitle(), "Transfer");
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(reinterpret_cast<const char*>(page_test::TopPane()->word[1]), "Just a moment, please...");  // status line
  // Forgets earlier waits so that the final check counts those of the folder moves.
  clock_.ClearDelays();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(GetTopPopup(), 0);

  const std::vector<std::string> all = All();
  std::vector<std::string> clearing = {"put Frame Mem@Edit@Freeze@Freeze Enable@PROC1#false",
                                       "put Frame Mem@Edit@Freeze@Freeze Enable@PROC2#false",
                                       "put Frame Mem@File@Delete Thumbnail@All#true"};
  for (int f = 1; f <= 11; ++f) clearing.push_back("put Frame Mem@Folder@Delete#" + std::to_string(f));
  const std::vector<std::string> frame_memory = Starting(all, "put Frame Mem@");
  // Guards the begin() + 14 below: three clearing commands plus eleven folder deletes.
  ASSERT_GE(frame_memory.size(), clearing.size());
  EXPECT_EQ(std::vector<std::string>(frame_memory.begin(), frame_memory.begin() + 14), clearing);

  const std::string local = "MYHOST:/mnt/data/FrameMemory/SWR000D001/";
  EXPECT_TRUE(Has(Paths("Access@Copy"), local + "FMEM_007.SFM," + local + "Mabc00001.FMEM_007.SFM"));
  // The order follows the file names in ASCII, where '1' sorts before '_', so FMEM1001 precedes
  // FMEM_001.
  EXPECT_EQ(Paths("Transfer@Transfer"),
            (std::vector<std::string>{local + "Mbig.FMEM1001.SFM,SWR000D001:FMEM1001.SFM",
                                      local + "Mabc.FMEM_001.SFM,SWR000D001:FMEM_001.SFM",
                                      local + "Sabc.FMEM_002.SFM,SWR000D001:FMEM_002.SFM",
                                      local + "Mabc00001.FMEM_007.SFM,SWR000D001:FMEM_007.SFM",
                                      local + "Mext.FMEX_004.SFA,SWR000D001:FMEX_004.SFA"}));
  EXPECT_EQ(Contents(UnitFile(kUnit1, "FMEM_007.SFM")), "seven");
  EXPECT_EQ(Contents(UnitFile(kUnit1, "FMEM1001.SFM")), "FMEM1001.SFM");
  // The copies must go through the file service, never through a shell command.
  EXPECT_TRUE(shell.Commands().empty());

  // After the transfers: folders 1-11 renamed, then each still moved with a 1 ms wait.
  std::vector<std::string> folders;
  for (const std::string& l : all)
    if (l.find("Folder@Rename") != std::string::npos || l.find("Move Still") != std::string::npos)
      folders.push_back(l);
  std::vector<std::string> expected = {"put Frame Mem@Folder@Rename#1,news", "put Frame Mem@Folder@Rename#2,sport",
                                       "put Frame Mem@Folder@Rename#3,TwelveCh"};
  // Folders 4 to 11 have no saved name and are still renamed, to an empty one.
  for (int f = 4; f <= 11; ++f) expected.push_back("put Frame Mem@Folder@Rename#" + std::to_string(f) + ",");
  // The first field is 1 for Mabc and Sabc, the main and sub frame of one still, and 0 for stills
  // with a single frame.
  for (const char* move : {"#1,Mabc,3", "#1,Sabc,3", "#0,Mabc00001,1", "#0,Mbig,2", "#0,Mext,4"})
    expected.push_back(std::string("put Frame Mem@Folder@Move Still") + move);
  EXPECT_EQ(folders, expected);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(5, 1));
}

TEST_F(Fm2LocalBackup, TwoUnitsRestoreOnlyNamesBothHoldUnderTheFirstUnitsNumbers) {
  Switchers(2);
  // "Mnews" is entry 3 on the first unit and entry 7 on the second; the other two names exist on
  // one unit each and must be dropped.
  ControlTable(kUnit1, 0, {{3, "Mnews", 1}, {4, "Monly1", 1}});
  ControlTable(kUnit2, 0, {{7, "Mnews", 1}, {8, "Monly2", 1}});
  for (const char* f : {"SWR000D001/FMEM_004.SFM", "SWR000D001/FMEM_005.SFM", "SWR000D002/FMEM_008.SFM",
                        "SWR000D002/FMEM_009.SFM"})
    WriteFile(Backup(f), "x");
  // No bank-2 tables: bank 2 is left out, bank 1 still restores.
  EXPECT_EQ(restore_createdb_dual_2(), -1);
  EXPECT_EQ(Fm2Restore_Map[0][0][3], 3u);
  EXPECT_EQ(Fm2Restore_Map[0][0][4], FM_RESTORE_NONE);
  // The map is indexed by unit, bank and saved entry and gives the target entry, so the second
  // unit's 7 becomes 3 and FMEM_008 is sent back as FMEM_004.
  EXPECT_EQ(Fm2Restore_Map[1][0][7], 3u);
  EXPECT_EQ(Fm2Restore_Map[1][0][8], FM_RESTORE_NONE);
  EXPECT_EQ(Fm2_RestoreFiles(kYes), 0);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Paths("Transfer@Transfer"),
            (std::vector<std::string>{
                "MYHOST:/mnt/data/FrameMemory/SWR000D001/Mnews.FMEM_004.SFM,SWR000D001:FMEM_004.SFM",
                "MYHOST:/mnt/data/FrameMemory/SWR000D002/Mnews.FMEM_008.SFM,SWR000D002:FMEM_004.SFM"}));
}

TEST_F(Fm2LocalBackup, WithoutAControlTableNothingIsClearedAndBadNamesAreSkipped) {
  WriteFile(Backup("SWR000D001/FMEM_001.SFM"), "x");
  Restore();
  ASSERT_TRUE(Settled());
  EXPECT_EQ(GetTopPopup(), 0);  // the Transfer pane closed again
  // With no table there is nothing to send back, so clearing would just lose the stills in memory.
  EXPECT_FALSE(Has(All(), "put Frame Mem@File@Delete Thumbnail@All#true"));
  EXPECT_TRUE(Starting(All(), "put Frame Mem@Folder@Delete").empty());
  EXPECT_TRUE(Starting(All(), "put File@Access@").empty());

  // Names with '/', control characters or only dots are no file names; files outside the unit's
  // own folder, of another unit or of no register pattern are not restored.
  ControlTable(kUnit1, 0, {{0, "..", 1}, {1, "a/b", 1}, {2, "a\tb", 1}, {3, "ok", 1}, {4, "a,b", 1}});
  // The decoys reuse number 004, whose entry has the valid name "ok", so a wrongly accepted path
  // would appear as an extra transfer.
  for (const char* f : {"SWR000D001/FMEM_002.SFM", "SWR000D001/FMEM_003.SFM", "SWR000D001/FMEM_004.SFM",
                        "SWR000D001/FMEM_005.SFM", "SWR000D001/old/FMEM_004.SFM", "SWR000D009/FMEM_004.SFM",
                        "SWR000D001/FMEM_04x.SFM", "SWR000D001/FMEM_004.SFT"})
    WriteFile(Backup(f), "x");
  EXPECT_EQ(Fm2_RestoreFiles(kYes), 0);
  ASSERT_TRUE(Settled());
  EXPECT_EQ(Paths("Transfer@Transfer"),
            (std::vector<std::string>{"MYHOST:/mnt/data/FrameMemory/SWR000D001/ok.FMEM_004.SFM,SWR000D001:FMEM_004.SFM"}));
  EXPECT_EQ(Paths("Access@Copy").size(), 1u);
  // Using "a/b" as a file name would have needed this folder.
  EXPECT_FALSE(std::filesystem::exists(Backup("SWR000D001/a")));
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Move Still").size(), 0u);  // no folder table
}

TEST_F(Fm2LocalBackup, NothingFoundRebuildsTheFoldersAtOnceAndPlaybackIsMentioned) {
  // Tables without any register file: no transfer is there to trigger the folder step, so it has
  // to start by itself.
  ControlTable(kUnit1, 0, {{0, "Mabc", 1}, {1, "Sabc", 1}});
  ControlTable(kUnit1, 1, {});
  FolderTable(kUnit1, 0, {{1, "news"}}, {{0, 1}, {1, 1}});
  FolderTable(kUnit1, 1, {}, {});
  EXPECT_EQ(Fm2_RestoreFiles(kYes), 0);
  ASSERT_TRUE(Settled());
  EXPECT_TRUE(Paths("Transfer@Transfer").empty());
  EXPECT_TRUE(Has(All(), "put Frame Mem@Folder@Rename#1,news"));
  EXPECT_EQ(Starting(All(), "put Frame Mem@Folder@Move Still"),
            (std::vector<std::string>{"put Frame Mem@Folder@Move Still#1,Mabc,1",
                                      "put Frame Mem@Folder@Move Still#1,Sabc,1"}));

  SafeStrCopy(FmClipOutputs[2].mode, "Clp", sizeof FmClipOutputs[2].mode);
  // FmClipOutputClips is global, so the entry is saved here and put back at the end to keep later
  // tests unaffected.
  const FmOutputClip kept = FmClipOutputClips[2];
  FmClipOutputClips[2].clip = 0;
  FmClipOutputClips[2].play = 1;
  Show(kFilePage);
  TouchButton(17);
  // The wording is the same in both builds; the four-M/E build indents with spaces, the other with
  // tabs.
  EXPECT_EQ(TopText(), build::FourMe ? "Files currently used for playback cannot be\n            restored.\n"
                                       "            Are you sure you want to restore the FM files?"
                                     : "Files currently used for playback cannot be\n\t\t\trestored.\n\t\t\tAre you "
                                       "sure you want to restore the FM files?");
  FmClipOutputClips[2] = kept;
  SafeStrCopy(FmClipOutputs[2].mode, "", sizeof FmClipOutputs[2].mode);
}

}  // namespace
