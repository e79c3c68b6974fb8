// The copy between the frame-memory file panes, run end to end by the scripted server's file
// service: loads into free registers with their skips, saves out of the registers with their file
// numbers and extensions, the move of loaded stills into the register folder, failures.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/panes.h"
#include "core/build_config.h"
#include "tests/framememory/fmem_file_harness.h"
#include "tests/support/log_echo.h"

namespace {

using fmem_test::FmemTest;
using fmem_test::kHdd;

// Ends in a slash because the tests append bare file names to it. The same string, with MYHOST: in
// front, forms the expected request paths.
const std::string kUnitDir = std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D001/";
// Compared with the popup text as a whole, so the line breaks and indentation are part of what is
// checked.
const std::string kSkipped =
    "Some requests are skipped. \nFollowing operation is not permitted.\n  - Loading that will cause duplicate\n"
    "    register name.";

// The tests share one pattern: fill registers and folders, load both panes, start a copy, then
// read the request list for what was planned. Those that go on to RunUntilIdle check the commands
// sent, the files written or the page requested.
class FmemCopy : public FmemTest {
 protected:
  void SetUp() override {
    FmemTest::SetUp();
    ASSERT_EQ(Show(fmem_test::kPanesPage), fmem_test::kPanesPage);
  }
  // A test may end while its copy is still running, so the remaining jobs are run out here before
  // the base fixture frees the panes and the request list.
  void TearDown() override {
    RunUntilIdle();
    FmemTest::TearDown();
  }
  // Pane A on HDD SYSTEM with the files, pane B on Register, both loaded.
  void HddToRegister(const std::vector<std::string>& files) {
    for (const std::string& f : files) Put(kUnitDir + f);
    FilePaneState[0].device = FMEM_DEVICE_HDD;
    FilePaneState[1].device = FMEM_DEVICE_REGISTER;
    ASSERT_TRUE(Load(FMEM_PANE_A));
    ASSERT_TRUE(Load(FMEM_PANE_B));
  }
  // Pane A on Register, pane B on HDD SYSTEM with the files, both loaded.
  void RegisterToHdd(const std::vector<std::string>& files) {
    for (const std::string& f : files) Put(kUnitDir + f);
    FilePaneState[0].device = FMEM_DEVICE_REGISTER;
    FilePaneState[1].device = FMEM_DEVICE_HDD;
    ASSERT_TRUE(Load(FMEM_PANE_A));
    ASSERT_TRUE(Load(FMEM_PANE_B));
  }
  // Gives the sources in list order, the same order as Destinations(), so entry n of both belongs
  // to the same request.
  static std::vector<std::string> Sources() {
    std::vector<std::string> out;
    for (const FileRequest* r = FmemFile_Requests; r; r = r->next) out.push_back(r->source);
    return out;
  }
};

// Registers 1 and 2 are taken, so the three files go to 003, 004 and 005. Each still is then moved
// by its main name into folder 1, the number NEWS was announced with.
TEST_F(FmemCopy, ALoadTakesFreeRegistersAndTheCompletionMovesStillsIntoTheFolderShown) {
  Register(1, "MONE");
  Register(2, "MTWO");
  FMCtrl_FolderNameSenseMsg("1,NEWS");
  ASSERT_NO_FATAL_FAILURE(HddToRegister({"MALPHA.FMEM_001.SFM", "SALPHA.FMEM_002.SFM", "MBETA.FMEM_003.SFM"}));
  // The argument counts list entries from 1, so 2 picks NEWS, while FmemFile_RegFolderInUse holds
  // the folder number 1.
  ASSERT_EQ(FmemFile_SetFolderB(2), 0);  // the register folder list: "DEFAULT", "NEWS"
  FmemFile_LoadPane(FMEM_PANE_B);
  EXPECT_EQ(FmemFile_RegFolderInUse, 1);
  // Three files make two rows: MALPHA and SALPHA are main and sub of one still, MBETA stands
  // alone. Selecting two rows therefore yields three requests.
  ASSERT_EQ(FmemPanes[0].row_count, 2);
  FmemFile_SelCount = 2;
  ASSERT_EQ(FmemFile_CopyLtoR(), 0);
  EXPECT_EQ(Destinations(), (std::vector<std::string>{"SWR000D001:FMEM_003.SFM", "SWR000D001:FMEM_004.SFM",
                                                      "SWR000D001:FMEM_005.SFM"}));
  EXPECT_EQ(Sources()[1], "MYHOST:/mnt/data/user/root/SYSTEM/FRAMEMEM/SWR000D001/SALPHA.FMEM_002.SFM");
  // The busy bit is set as soon as the copy starts and must be gone once the last job has
  // finished, as checked below.
  EXPECT_EQ(File_IsBusy(fmem_test::kPanesPage), 1);
  ASSERT_TRUE(RunUntilIdle());
  const std::vector<std::string> lines = Sent();
  EXPECT_EQ(page_test::Starting(lines, "put File@Transfer@Transfer#L").size(), 3u);
  EXPECT_EQ(ReadFile(UnitFile("SWR000D001", "FMEM_005.SFM")), "fm");
  EXPECT_TRUE(page_test::Has(lines, "put 16@Frame Mem@Folder@Move Still#0,MALPHA,1"));
  EXPECT_TRUE(page_test::Has(lines, "put 16@Frame Mem@Folder@Move Still#0,MBETA,1"));
  EXPECT_EQ(File_IsBusy(0), 0);
  EXPECT_EQ(FmemPanes[0].row_count, 2);  // pane A read again
  EXPECT_EQ(RequestedPageId, fmem_test::kPanesPage);
}

// The skip works per file, not per row: MALPHA is already in register 1 and is dropped, but its
// sub SALPHA is still loaded. The dropped file uses up no register, so SALPHA gets 002 and MBETA
// 003, and the copy still returns 0.
TEST_F(FmemCopy, NamesThatWouldRepeatInTheRegistersAreSkippedWithTheMessage) {
  Register(1, "MALPHA");
  ASSERT_NO_FATAL_FAILURE(HddToRegister({"MALPHA.FMEM_001.SFM", "SALPHA.FMEM_002.SFM", "MBETA.FMEM_003.SFM"}));
  FmemFile_SelCount = 2;
  ASSERT_EQ(FmemFile_CopyLtoR(), 0);
  EXPECT_EQ(Destinations(), (std::vector<std::string>{"SWR000D001:FMEM_002.SFM", "SWR000D001:FMEM_003.SFM"}));
  EXPECT_EQ(TopText(), kSkipped);
  ASSERT_TRUE(RunUntilIdle());
  ClosePopup(GetTopPopup());
}

// Here the repeat lies among the files themselves, and the other files of the block go with it:
// neither SFOO nor MCLIP0002 is requested. With nothing left to copy the call returns -1, yet the
// popup is the same as for a partial skip.
TEST_F(FmemCopy, TwoEqualNamesInAStillBlockOrARepeatedClipFrameAreSkipped) {
  struct Case {
    int32_t kind;
    std::vector<std::string> files;
  } cases[] = {
      {FMEM_KIND_STILL, {"MFOO.FMEM_012.SFM", "SFOO.FMEM_013.SFM", "MFOO.FMEM_014.SFM"}},
      {FMEM_KIND_CLIP, {"MCLIP0001.FMEM_001.SFM", "MCLIP0001.FMEM_005.SFM", "MCLIP0002.FMEM_002.SFM"}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.files[0]);
    // Clears the previous case's files, which would otherwise be listed along with this case's.
    std::filesystem::remove_all(root_.At(kUnitDir));
    FmemFile_Kind = c.kind;
    ASSERT_NO_FATAL_FAILURE(HddToRegister(c.files));
    ASSERT_GE(FmemPanes[0].row_count, 1);
    FmemFile_SelCount = 2;
    EXPECT_EQ(FmemFile_CopyLtoR(), -1);
    EXPECT_EQ(FmemFile_Requests, nullptr);
    EXPECT_EQ(TopText(), kSkipped);
    ClosePopup(GetTopPopup());
  }
}

// The two failures surface at different times: a lack of registers is known at once and returns
// -1, while a refused transfer shows only after the copy has started with 0.
TEST_F(FmemCopy, NoFreeRegisterDropsTheListAndAFailedFileOpensTheErrorPage) {
  FMCtrl_SetRegMax(2);
  Register(1, "MONE");
  Register(2, "MTWO");
  ASSERT_NO_FATAL_FAILURE(HddToRegister({"MALPHA.FMEM_001.SFM"}));
  EXPECT_EQ(FmemFile_CopyLtoR(), -1);
  EXPECT_EQ(TopText(), "No Space");
  EXPECT_EQ(FmemFile_Requests, nullptr);
  ClosePopup(GetTopPopup());

  // Passes through 0 on the way to 10, the same sequence the fixture uses at its start. Pane B is
  // then loaded again to show the changed registers.
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(10);
  ASSERT_TRUE(Load(FMEM_PANE_B));
  // Up to four transfer commands get this answer, so trying the single file again would not let it
  // through at once. However many are used, the file leaves one entry in the error list.
  Files([](FileService& f) { f.FailNext("put File@Transfer@Transfer#", 4, "NG(Disk full.)"); });
  ASSERT_EQ(FmemFile_CopyLtoR(), 0);
  ASSERT_TRUE(RunUntilIdle());
  EXPECT_EQ(ErrorList_Count(), 1);
  EXPECT_EQ(RequestedPageId, FMEM_FILE_ERROR_PAGE);
  EXPECT_FALSE(page_test::Has(server_.Lines(), "put 16@Frame Mem@Folder@Move Still#0,MALPHA,0"));
}

// The folder already holds MIMAGE as number 8. Where FourMe is off, the save finds that name and
// writes over 008; the log shows the zero-based index, #7. Where it is on, the save takes 001, the
// first free number.
TEST_F(FmemCopy, ASaveReusesTheNumberOfItsNameOrTakesTheNextFree) {
  Register(1, "MIMAGE");
  WriteFile(UnitFile("SWR000D001", "FMEM_001.SFM"), "register");
  ASSERT_NO_FATAL_FAILURE(RegisterToHdd({"MIMAGE.FMEM_008.SFM"}));
  const std::string log = LogEcho([] { ASSERT_EQ(FmemFile_CopyLtoR(), 0); });
  ASSERT_EQ(Sources(), std::vector<std::string>{"SWR000D001:FMEM_001.SFM"});
  const std::string number = build::FourMe ? "001" : "008";
  EXPECT_EQ(Destinations(), std::vector<std::string>{"MYHOST:" + kUnitDir + "MIMAGE.FMEM_" + number + ".SFM"});
  EXPECT_EQ(log.find("get_regfile_empty: [MIMAGE] is already exist!! (#7)") != std::string::npos, !build::FourMe);
  ASSERT_TRUE(RunUntilIdle());
  // Put() writes "fm", so reading "register" proves that the content came from the switcher's
  // file, also where 008 existed before.
  EXPECT_EQ(ReadFile(root_.At(kUnitDir + "MIMAGE.FMEM_" + number + ".SFM")), "register");
}

// MB and SB share a row, so three selected rows give four requests. The second bank is numbered on
// its own: MEXT becomes FMEX_001 although FMEM_001 is already taken by MA.
TEST_F(FmemCopy, AnEmptyFolderNumbersFilesInCopyOrderAndBankTwoKeepsItsBank) {
  Register(1, "MA");
  Register(2, "MB");
  Register(3, "SB");
  Register(FM_BANK2_BASE + 1, "MEXT");
  FmemFile_Kind = FMEM_KIND_ALL;
  ASSERT_NO_FATAL_FAILURE(RegisterToHdd({}));
  ASSERT_EQ(FmemPanes[0].row_count, 3);
  FmemFile_SelCount = 3;
  ASSERT_EQ(FmemFile_CopyLtoR(), 0);
  const std::string dir = "MYHOST:" + kUnitDir;
  EXPECT_EQ(Sources(), (std::vector<std::string>{"SWR000D001:FMEM_001.SFM", "SWR000D001:FMEM_002.SFM",
                                                 "SWR000D001:FMEM_003.SFM", "SWR000D001:FMEX_001.SFM"}));
  EXPECT_EQ(Destinations(), (std::vector<std::string>{dir + "MA.FMEM_001.SFM", dir + "MB.FMEM_002.SFM",
                                                      dir + "SB.FMEM_003.SFM", dir + "MEXT.FMEX_001.SFM"}));
}

// With CcrConfigFlag set, the left-to-right save asks for .SFA at both ends. The panes are then
// swapped so that the same register is saved right to left, and the destination keeps .SFM.
TEST_F(FmemCopy, TheAncillarySettingRewritesLeftToRightOnlyAndAnUnavailableSwitcherIsLeftOut) {
  Register(1, "MA");
  CcrConfigFlag = 1;
  ASSERT_NO_FATAL_FAILURE(RegisterToHdd({}));
  ASSERT_EQ(FmemFile_CopyLtoR(), 0);
  EXPECT_EQ(Sources(), std::vector<std::string>{"SWR000D001:FMEM_001.SFA"});
  EXPECT_EQ(Destinations(), std::vector<std::string>{"MYHOST:" + kUnitDir + "MA.FMEM_001.SFA"});
  ASSERT_TRUE(RunUntilIdle());

  FilePaneState[0].device = FMEM_DEVICE_HDD;
  FilePaneState[1].device = FMEM_DEVICE_REGISTER;
  ASSERT_TRUE(Load(FMEM_PANE_A));
  ASSERT_TRUE(Load(FMEM_PANE_B));
  ASSERT_EQ(FmemFile_CopyRtoL(), 0);
  EXPECT_EQ(Destinations(), std::vector<std::string>{"MYHOST:" + kUnitDir + "MA.FMEM_001.SFM"});
  ASSERT_TRUE(RunUntilIdle());

  CcrConfigFlag = 0;
  Active(2);
  // Must follow Active(), which rebuilds the region map and sets the states to 2 and 1 itself.
  // State 0 takes the first switcher out, leaving SWR000D002 as the only source and as the
  // destination folder.
  States({0, 1});
  ASSERT_NO_FATAL_FAILURE(RegisterToHdd({}));
  ASSERT_EQ(FmemFile_CopyLtoR(), 0);
  EXPECT_EQ(Sources(), std::vector<std::string>{"SWR000D002:FMEM_001.SFM"});
  EXPECT_EQ(Destinations(), std::vector<std::string>{"MYHOST:" + std::string(kHdd) + "SYSTEM/FRAMEMEM/SWR000D002/MA.FMEM_001.SFM"});
}

// A clip copies frame by frame: a load gives its frames free registers, a save its registers file
// numbers; a copy between two store directories keeps each file's own number at its source, takes
// the next free numbers at the destination and is a copy job without the busy bit.
TEST_F(FmemCopy, ClipsCopyFrameByFrameAndACopyBetweenStoresKeepsItsSourceNumbers) {
  const std::string other = std::string(kHdd) + "OTHER/FRAMEMEM/SWR000D001/";
  // The registers and other_files entries occupy numbers in advance: MONE pushes the loaded clip
  // to 002 and 003, and MX.FMEM_001 pushes the store copy to 002 and 003. The busy field also
  // tells which server command is expected.
  struct Case {
    const char* what;
    int32_t kind, source, destination;
    std::vector<std::string> registers, files, other_files;
    std::vector<std::string> sources, destinations;
    int32_t busy;
  } cases[] = {
      {"clip load", FMEM_KIND_CLIP, FMEM_DEVICE_HDD, FMEM_DEVICE_REGISTER, {"MONE"},
       {"MCLIP0001.FMEM_001.SFM", "MCLIP0002.FMEM_002.SFM"}, {},
       {"MYHOST:" + kUnitDir + "MCLIP0001.FMEM_001.SFM", "MYHOST:" + kUnitDir + "MCLIP0002.FMEM_002.SFM"},
       {"SWR000D001:FMEM_002.SFM", "SWR000D001:FMEM_003.SFM"}, 1},
      {"clip save", FMEM_KIND_CLIP, FMEM_DEVICE_REGISTER, FMEM_DEVICE_HDD, {"MCLP0001", "MCLP0002"}, {}, {},
       {"SWR000D001:FMEM_001.SFM", "SWR000D001:FMEM_002.SFM"},
       {"MYHOST:" + kUnitDir + "MCLP0001.FMEM_001.SFM", "MYHOST:" + kUnitDir + "MCLP0002.FMEM_002.SFM"}, 1},
      {"between stores", FMEM_KIND_STILL, FMEM_DEVICE_HDD, FMEM_DEVICE_HDD, {},
       {"MALPHA.FMEM_004.SFM", "SALPHA.FMEM_005.SFM"}, {"MX.FMEM_001.SFM"},
       {"MYHOST:" + kUnitDir + "MALPHA.FMEM_004.SFM", "MYHOST:" + kUnitDir + "SALPHA.FMEM_005.SFM"},
       {"MYHOST:" + other + "MALPHA.FMEM_002.SFM", "MYHOST:" + other + "SALPHA.FMEM_003.SFM"}, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::filesystem::remove_all(root_.At(kUnitDir));
    std::filesystem::remove_all(root_.At(other));
    // Both folders are made again after the removal because some cases put no files in them.
    std::filesystem::create_directories(root_.At(kUnitDir));
    std::filesystem::create_directories(root_.At(other));
    FMCtrl_SetRegMax(0);
    FMCtrl_SetRegMax(50);
    for (size_t r = 0; r < c.registers.size(); ++r) {
      Register(static_cast<int32_t>(r) + 1, c.registers[r]);
      // The fixed "FMEM_00" prefix gives a three-digit number only up to register 9.
      WriteFile(UnitFile("SWR000D001", "FMEM_00" + std::to_string(r + 1) + ".SFM"), c.registers[r]);
    }
    for (const std::string& f : c.files) Put(kUnitDir + f);
    for (const std::string& f : c.other_files) Put(other + f);
    FmemFile_Kind = c.kind;
    FilePaneState[0].device = c.source;
    FilePaneState[1].device = c.destination;
    // Only when neither side is the register does pane B need another directory; otherwise both
    // panes would show the same folder.
    const bool stores = c.source != FMEM_DEVICE_REGISTER && c.destination != FMEM_DEVICE_REGISTER;
    SafeStrCopy(FilePaneState[1].directory, stores ? "OTHER" : "SYSTEM", sizeof FilePaneState[1].directory);
    ASSERT_TRUE(Load(FMEM_PANE_A));
    ASSERT_TRUE(Load(FMEM_PANE_B));
    // Both frames of a clip, or a main and its sub, form one row, so the fixture's selection of
    // one row covers both files.
    ASSERT_EQ(FmemPanes[0].row_count, 1);
    // Drops the lines sent so far, so that the counts below cover this copy alone.
    Sent();
    ASSERT_EQ(FmemFile_CopyLtoR(), 0);
    EXPECT_EQ(Sources(), c.sources);
    EXPECT_EQ(Destinations(), c.destinations);
    EXPECT_EQ(File_IsBusy(fmem_test::kPanesPage), c.busy);
    ASSERT_TRUE(RunUntilIdle());
    const std::vector<std::string> lines = Sent();
    // Copies to or from the registers send one Transfer per file. Copies between stores send one
    // Access Copy per file instead, and no Transfer.
    EXPECT_EQ(page_test::Starting(lines, "put File@Transfer@Transfer#").size(), c.busy ? c.sources.size() : 0u);
    EXPECT_EQ(page_test::Starting(lines, "put File@Access@Copy#").size(), c.busy ? 0u : c.sources.size());
    File_SetBusy(0, 0);
  }
  SafeStrCopy(FilePaneState[1].directory, "SYSTEM", sizeof FilePaneState[1].directory);
}

}  // namespace
