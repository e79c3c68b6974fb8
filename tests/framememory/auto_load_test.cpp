// Power-on auto load through the auto-load listener, against the scripted server's file service
// over a PWON_LD tree below the device root.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "components/region.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/predicates.h"
#include "tests/framememory/fm_harness.h"
#include "tests/support/log_echo.h"

namespace {

using page_test::Has;
using page_test::Starting;

// Places files in a temporary tree, pushes the messages that ask for an auto load, and checks the
// commands the scripted server receives. A Data Exist question searches the tree and is answered
// "true" or "false"; Start then sends the transfers for what was found, and its own "false" marks
// the end of the load. The work runs as file jobs, so a test waits for the search's answer before
// it pushes Start. Settings, locks, busy flags and popups are globals that the fixture puts back
// around each test.
constexpr const char* kTree = "/mnt/data/user/root/PWON_LD/";
constexpr const char* kDate = "Thu Jan 02 12:34:56 2014";

// Collects the server's lines over the whole test, so that checks can look back at commands an
// earlier wait has already taken in.
class AutoLoadTest : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    AutoLoad_Reset();
    // 1 means the setting is on; -1, restored in TearDown, means that it has not arrived yet.
    GL_AutoLoad = 1;
    for (int32_t& flag : FileLoadLockMask) flag = 0;
    File_SetBusy(0, 0);
    ErrorList_Clear();
    Region_BuildUnitEntries(23);
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    // Takes away the lines that the setup itself caused, so All() begins with the test's own
    // traffic.
    Sent();
  }
  void TearDown() override {
    // Jobs still queued have to finish before the auto-load state and the flags are reset beneath
    // them.
    RunUntil([] { return File_FirstJob() == nullptr; });
    AutoLoad_Reset();
    // A started load leaves its message popup open. The bound of 8 ends the loop even if a popup
    // stays on top.
    for (int i = 0; i < 8 && GetTopPopup() != 0; ++i) ClosePopup(GetTopPopup());
    File_SetBusy(0, 0);
    GL_AutoLoad = -1;
    FMCtrl_SetRegMax(0);
    RequestedPageId = 0;
    FmTest::TearDown();
  }

  // The content is arbitrary: directory and file name carry the category, unit, number and tag
  // that the tests are about.
  void Put(const std::string& file) { WriteFile(root_.At(std::string(kTree) + file), "fm"); }
  // Everything the server received so far, kept across calls.
  const std::vector<std::string>& All() {
    // Sent() hands over the lines received since its last call, so they are appended here;
    // otherwise a second check would miss them.
    for (const std::string& l : Sent()) all_.push_back(l);
    return all_;
  }
  // Runs the jobs until the line has been received, and lists all received lines on failure. A
  // line that is already in all_ satisfies it at once, so waiting for a repeated answer needs all_
  // cleared first.
  bool RunUntilSent(const std::string& line) {
    const bool ok = RunUntil([this, line] { return Has(All(), line); });
    if (!ok)
      for (const std::string& l : all_) ADD_FAILURE() << l;
    return ok;
  }
  std::vector<std::string> Transfers() { return Starting(All(), "put File@Transfer@Transfer#L"); }
  // "<source>,<destination>" of each transfer command.
  std::vector<std::string> TransferPaths() {
    std::vector<std::string> out;
    // The first comma ends the line number: "...#L12,MYHOST:a,SWR000D001:b" gives
    // "MYHOST:a,SWR000D001:b".
    for (const std::string& t : Transfers()) out.push_back(t.substr(t.find(',') + 1));
    return out;
  }
  static std::string TopTitle() {
    const PaneRecord* p = page_test::TopPane();
    // Without an open pane, or with an untitled one, the result is an empty string, so a
    // comparison fails instead of reading through null.
    return p && p->title ? p->title : "";
  }

  std::vector<std::string> all_;
};

TEST_F(AutoLoadTest, GatesOnTheSettingLocksBusyPagesAndPanes) {
  // While the setting is unknown, the question is neither searched nor answered: one log line
  // appears, and the loop below fails on anything sent.
  GL_AutoLoad = -1;
  const std::string log = LogEcho([this] { Push("Info@Auto Load@Data Exist@SWR1#x"); });
  EXPECT_EQ(Occurrences(log, "but, waiting for GL_AutoLoad tally..."), 1);
  for (const std::string& l : Sent()) ADD_FAILURE() << l;

  // Once the setting arrives as false, the question is answered "false" at once.
  Push({"CONNECT@Status#OK", "Info@Operation Setup Data@Auto Load#false", "Info@Auto Load@Data Exist@SWR1#x"});
  EXPECT_TRUE(Has(All(), "put Info@Auto Load@Data Exist@SWR1#false"));

  // A busy File page or another open pane: nothing is searched.
  GL_AutoLoad = 1;
  File_SetBusy(0x71310000, 1);
  // The return values tell the cases apart: 1 when a busy page or another pane holds the search
  // back, -1 for an unknown unit name, 0 when the search starts.
  EXPECT_EQ(AutoLoad_DataExist("SWR1"), 1);
  File_SetBusy(0, 0);
  const int32_t pane = OpenMessagePopup("Other", 0, "x");
  EXPECT_EQ(AutoLoad_DataExist("SWR1"), 1);
  ClosePopup(pane);
  EXPECT_TRUE(Starting(All(), "put File@Access@").empty());
  EXPECT_EQ(AutoLoad_DataExist("XYZ"), -1);

  // The EFFECT lock leaves that category out.
  FileLoadLockMask[4] = 1;
  EXPECT_EQ(AutoLoad_DataExist("SWR1"), 0);
  // The answer comes after the search, so the Find commands collected next are complete.
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@SWR1#false"));
  const std::vector<std::string> finds = Starting(All(), "put File@Access@Find#L");
  for (const std::string& f : finds) EXPECT_EQ(f.find("/PWON_LD/EFFECT/"), std::string::npos) << f;
  bool snapshot = false;
  for (const std::string& f : finds)
    snapshot = snapshot || f.find(",MYHOST:/mnt/data/user/root/PWON_LD/SNAPSHOT/SWR000D001/,*.*.*,0") != std::string::npos;
  // The snapshot directory was searched, which shows that EFFECT is missing because of its lock
  // and not because no search took place.
  EXPECT_TRUE(snapshot);
}

// Follows one load from question to end. The search alone sends no transfer, but it already clears
// the thumbnails and names the folder; Start sends the files, and the folder's still is moved
// after it has arrived.
TEST_F(AutoLoadTest, SearchesRenumbersLoadsAndMovesStillsIntoFolders) {
  Put("EFFECT/SWR000D001/DV1/clip.DV1_150.PTL");
  Put("EFFECT/SWR000D009/DV1/other.DV1_150.PTL");  // no such unit
  // A name without a register number gives no transfer, so this file is absent from the expected
  // paths.
  Put("EFFECT/SWR000D001/DV1/nonumber.PTL");
  Put("FRAMEMEM/SWR000D001/Mpic.FMEM_003.SFM");
  Put("FRAMEMEM/SWR000D001/Spic.FMEM_004.SFM");
  Put("FMEMFOL/NEWS/SWR000D001/Mnews.FMEM_010.SFM");
  Files([](FileService& s) {
    // Adds the two directory entries to the listing, so that the folder search has to pass over
    // them.
    for (const char* dot : {"./", "../"})
      s.AddListingEntry("Access@ListDir", std::string(kTree) + "FMEMFOL/" + dot + "," + kDate);
  });

  Push("Info@Auto Load@Data Exist@SWR1#x");
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@SWR1#true"));
  bool effect = false;
  for (const std::string& f : Starting(All(), "put File@Access@Find#L"))
    effect = effect || f.find(",MYHOST:/mnt/data/user/root/PWON_LD/EFFECT/SWR000D001/,*.*.*,0") != std::string::npos;
  EXPECT_TRUE(effect);
  EXPECT_TRUE(Has(All(), "put Frame Mem@File@Delete Thumbnail@All#true"));
  EXPECT_TRUE(Has(All(), "put Frame Mem@Folder@Rename#1,NEWS"));
  EXPECT_TRUE(Starting(All(), "put Frame Mem@Folder@Rename#2").empty());  // "." and ".." are no folders
  EXPECT_TRUE(Transfers().empty());

  Push("Info@Auto Load@Start@SWR1#x");
  EXPECT_TRUE(Has(All(), "put Info@Auto Load@Start@SWR1#true"));
  EXPECT_EQ(TopTitle(), "Power ON Auto Load");
  EXPECT_STREQ(Popup_Text(GetTopPopup()),
               "Auto load process started.\nTo display the file progress, see File menu.\n\n"
               "Operation in some menus are inhibited\nduring auto load.");
  // The File page counts as busy during the load; the check with 0 near the end finds it released.
  EXPECT_EQ(File_IsBusy(0x71210000), 1);
  const std::string fm = std::string("MYHOST:") + kTree;
  // The effect of kind 35 (number 150 is no first-kind effect) goes to the panel: its tag is PTL.
  EXPECT_EQ(TransferPaths(), (std::vector<std::string>{
                                 fm + "EFFECT/SWR000D001/DV1/clip.DV1_150.PTL,PNL001D001:DV1_0150.PTL",
                                 fm + "FRAMEMEM/SWR000D001/Mpic.FMEM_003.SFM,SWR000D001:FMEM_001.SFM",
                                 fm + "FRAMEMEM/SWR000D001/Spic.FMEM_004.SFM,SWR000D001:FMEM_002.SFM",
                                 fm + "FMEMFOL/NEWS/SWR000D001/Mnews.FMEM_010.SFM,SWR000D001:FMEM_003.SFM",
                             }));

  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Start@SWR1#false"));
  // The last value is the folder number that the rename gave to NEWS. The two stills of the
  // default folder need no move, hence exactly one such command.
  EXPECT_TRUE(Has(All(), "put 16@Frame Mem@Folder@Move Still#0,Mnews,1"));
  EXPECT_EQ(Starting(All(), "put 16@Frame Mem@Folder@Move Still").size(), 1u);
  EXPECT_TRUE(std::filesystem::exists(UnitFile("SWR000D001", "FMEM_003.SFM")));
  EXPECT_TRUE(std::filesystem::exists(UnitFile("SWR000D001", "FMEM_001.SFM")));
  EXPECT_EQ(File_IsBusy(0), 0);
  EXPECT_EQ(ErrorList_Count(), 0);

  // The data went: a new question searches again.
  EXPECT_EQ(AutoLoad_Start("SWR1"), 0);
}

// A register file goes to its unit under the file number its tag asks for: two digits for key
// snapshots, three for the other snapshot tags, four for the panel's files.
TEST_F(AutoLoadTest, TargetsWriteTheFileNumberWithTheDigitsOfTheirTag) {
  Put("KSNAP/SWR000D001/key.ME1_1_02.SKS");
  Put("WSNAP/SWR000D001/wipe.ME2_005.SWS");
  Put("DSNAP/SWR000D001/dme.ME1_010.SDS");
  Put("SHOTBOX/SWR000D001/box.PNL_0007.PSB");
  Push("Info@Auto Load@Data Exist@SWR1#x");
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@SWR1#true"));
  Push("Info@Auto Load@Start@SWR1#x");
  const std::string fm = std::string("MYHOST:") + kTree;
  std::vector<std::string> paths = TransferPaths();
  // Sorted because this test is about the target names, not the order of the categories.
  std::sort(paths.begin(), paths.end());
  EXPECT_EQ(paths, (std::vector<std::string>{
                       fm + "DSNAP/SWR000D001/dme.ME1_010.SDS,SWR000D001:ME1_010.SDS",
                       fm + "KSNAP/SWR000D001/key.ME1_1_02.SKS,SWR000D001:ME1_1_02.SKS",
                       fm + "SHOTBOX/SWR000D001/box.PNL_0007.PSB,PNL001D001:PNL_0007.PSB",
                       fm + "WSNAP/SWR000D001/wipe.ME2_005.SWS,SWR000D001:ME2_005.SWS",
                   }));
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Start@SWR1#false"));
}

// The default folder and the first eleven folders are loaded; a twelfth is left out.
TEST_F(AutoLoadTest, TwelveFoldersAreSearchedTheDefaultOneAndElevenMore) {
  for (int32_t n = 1; n <= 12; ++n) {
    char file[64];
    // All twelve files carry number 001, so without new numbers they would land on the same
    // target.
    std::snprintf(file, sizeof file, "FMEMFOL/F%02d/SWR000D001/Mf%02d.FMEM_001.SFM", n, n);
    Put(file);
  }
  Push("Info@Auto Load@Data Exist@SWR1#x");
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@SWR1#true"));
  EXPECT_TRUE(Has(All(), "put Frame Mem@Folder@Rename#11,F11"));
  EXPECT_TRUE(Starting(All(), "put Frame Mem@Folder@Rename#12").empty());
  Push("Info@Auto Load@Start@SWR1#x");
  const std::vector<std::string> paths = TransferPaths();
  ASSERT_EQ(paths.size(), 11u);
  // With the default folder empty, numbering starts at F01, so the still of F11 becomes FMEM_011.
  // F12 gives neither a rename nor a transfer.
  EXPECT_NE(paths.back().find("FMEMFOL/F11/SWR000D001/Mf11.FMEM_001.SFM,SWR000D001:FMEM_011.SFM"), std::string::npos);
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Start@SWR1#false"));
}

TEST_F(AutoLoadTest, AKeyFileOfAStillNameAbandonsTheFrameMemoryPart) {
  Put("FRAMEMEM/SWR000D001/Mpic.FMEM_003.SFM");
  // This one file costs the valid Mpic its load too. Nothing is left to load, so the answer is
  // "false", and neither thumbnails nor folders are touched.
  Put("FRAMEMEM/SWR000D001/Spic.FMEM_004.SFA");
  Push("Info@Auto Load@Data Exist@SWR1#x");
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@SWR1#false"));
  EXPECT_FALSE(Has(All(), "put Frame Mem@File@Delete Thumbnail@All#true"));
  EXPECT_TRUE(Starting(All(), "put Frame Mem@Folder@").empty());
}

TEST_F(AutoLoadTest, LongFolderNamesAreCutAndCleanedAndFailuresReachTheErrorList) {
  Put("FMEMFOL/AB CDEFGHIJK/SWR000D001/Mnews.FMEM_010.SFM");
  // The text includes the comma and the start of the target, so it matches the transfer command of
  // this still and not a search.
  Files([](FileService& s) { s.FailNext("Mnews.FMEM_010.SFM,SWR", 10, "NG(Disk full.)"); });
  Push("Info@Auto Load@Data Exist@SWR1#x");
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@SWR1#true"));
  // The name is cut to eight characters and its blank becomes an underscore: "AB CDEFGHIJK" gives
  // "AB_CDEFG".
  EXPECT_TRUE(Has(All(), "put Frame Mem@Folder@Rename#1,AB_CDEFG"));

  Push("Info@Auto Load@Start@SWR1#x");
  // The load reports its end in the same way after a failed transfer.
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Start@SWR1#false"));
  EXPECT_EQ(ErrorList_Count(), 1);
  EXPECT_EQ(RequestedPageId, 0x99000000u);
  // The still never reached the switcher, so there is nothing to move into the folder.
  EXPECT_TRUE(Starting(All(), "put 16@Frame Mem@Folder@Move Still").empty());
}

// A file that gives no request is no data: the answer is "false", a Start loads nothing, and the
// frame memory of the switcher is not emptied for stills that cannot go.
TEST_F(AutoLoadTest, FilesThatGiveNoRequestAreNoDataToLoad) {
  const char* const files[] = {
      "EFFECT/SWR000D001/CH1/dme.CH1_001.DKF",  // a DME effect, and no DME is active
      "FRAMEMEM/SWR000D001/Ma,b.FMEM_001.SFM",  // a name no File@ command can carry
  };
  for (const char* file : files) {
    SCOPED_TRACE(file);
    Put(file);
    Push("Info@Auto Load@Data Exist@SWR1#x");
    ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@SWR1#false"));
    EXPECT_FALSE(Has(All(), "put Info@Auto Load@Data Exist@SWR1#true"));
    EXPECT_TRUE(Starting(All(), "put Frame Mem@").empty());
    Push("Info@Auto Load@Start@SWR1#x");
    // Start has no stored search result to work from, so it does not report a start and leaves the
    // File page free.
    EXPECT_FALSE(Has(All(), "put Info@Auto Load@Start@SWR1#true"));
    EXPECT_EQ(File_IsBusy(0), 0);
    // The file has to go before the next round, which is to see its own file alone.
    std::filesystem::remove(root_.At(std::string(kTree) + file));
    // The "false" of this round would otherwise end the next round's wait before its search has
    // run.
    all_.clear();
  }
}

// With four DME channels (any switcher) a DME effect of channel 3 or 4 has no place: loaded, it
// would land on channel 1 or 2 of its DME.
TEST_F(AutoLoadTest, ADmeEffectGoesToItsDmeOnlyFromTheChannelsItHas) {
  // The test rests on this: with four channels in all, each of the two DMEs has two.
  ASSERT_NE(Swr_HasFourDmeChannels(), 0);
  for (int32_t i = 0; i < 2; ++i) {
    DeviceRecord& d = DmeRecords[i];
    std::snprintf(d.name, sizeof d.name, "DME%d", i + 1);
    std::snprintf(d.id, sizeof d.id, "DME000D%03d", i + 1);
    // A DME is in use once its record, active pointer, counts and slot index agree; the test fills
    // them all by hand.
    ActiveDme[i] = &d;
  }
  DmeRecordCount = ActiveDmeCount = 2;
  DmeSlotIndex[0] = 0;
  DmeSlotIndex[1] = 1;
  Put("EFFECT/DME000D002/CH/one.CH1_001.DKF");
  Put("EFFECT/DME000D002/CH/two.CH2_002.DKF");
  Put("EFFECT/DME000D002/CH/three.CH3_003.DKF");
  Put("EFFECT/DME000D002/CH/four.CH4_004.DKF");
  Push("Info@Auto Load@Data Exist@DME2#x");
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Data Exist@DME2#true"));
  Push("Info@Auto Load@Start@DME2#x");
  const std::string fm = std::string("MYHOST:") + kTree;
  std::vector<std::string> paths = TransferPaths();
  std::sort(paths.begin(), paths.end());
  // Channels 1 and 2 go to the DME named by the directory, their numbers widened from 001 to 0001.
  // Channels 3 and 4 give no transfer, yet do not stop the others.
  EXPECT_EQ(paths, (std::vector<std::string>{
                       fm + "EFFECT/DME000D002/CH/one.CH1_001.DKF,DME000D002:CH1_0001.DKF",
                       fm + "EFFECT/DME000D002/CH/two.CH2_002.DKF,DME000D002:CH2_0002.DKF",
                   }));
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Start@DME2#false"));
  // The fixture does not reset the DME tables, and the test of files without a request counts on
  // no DME being active.
  for (int32_t& slot : DmeSlotIndex) slot = -1;
  ActiveDme[0] = ActiveDme[1] = nullptr;
  DmeRecordCount = ActiveDmeCount = 0;
}

TEST_F(AutoLoadTest, ThePanelsDataLoadsByItself) {
  Put("MACRO/CTRLCPU/mymacro.PNL_001.PMR");
  // No question is pushed here: the connection and the setting are enough for the panel's search
  // and start to follow.
  Push({"CONNECT@Status#OK", "Info@Operation Setup Data@Auto Load#true"});
  Tick();
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Start@PNL#true"));
  EXPECT_TRUE(Has(All(), "put Info@Auto Load@Data Exist@PNL#true"));
  // The panel's directory is CTRLCPU, not its unit id, while the target uses the id PNL001D001.
  // Number 001 is written as 0001.
  EXPECT_TRUE(Has(TransferPaths(), std::string("MYHOST:") + kTree + "MACRO/CTRLCPU/mymacro.PNL_001.PMR,PNL001D001:PNL_0001.PMR"));
  ASSERT_TRUE(RunUntilSent("put Info@Auto Load@Start@PNL#false"));
}

}  // namespace
