// Frame-memory thumbnails fetched through the file service: the switcher's and the local file names,
// the BMP taken from the SFT file, the half-size surface, deferred and pending requests, retries,
// the answer that there was nothing to copy, a delete during a fetch and the order in which
// pending thumbnails are fetched.
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/text.h"
#include "core/listeners.h"
#include "framememory/framememory.h"
#include "tests/framememory/fm_harness.h"
#include "tests/framememory/fm_sft.h"

namespace {

using fm_test::FmTest;

const std::string kDir = FM_THUMBNAIL_DIR;  // "/var/tmp/FrameMemory/" (swmenu4 "/mnt/sys/FrameMemory/")

class Thumbnails : public FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    Push("16@Frame Mem@Status@Max Register#1000");
    Sent();
    PostedMessages().clear();
  }
  // The SFT file of register number n on SWR1: a 4 x 2 picture.
  void PutSft(int32_t number) {
    WriteFile(UnitFile("SWR000D001", fm_test::SftName(number)), fm_test::SftOfColour(4, 2, 0x204060));
  }
  std::string Local(int32_t number, const char* extension) const {
    char name[32];
    std::snprintf(name, sizeof name, "FM_%04d.%s", number, extension);
    return root_.At(kDir + name);
  }
  void Sense(int32_t number, const char* name) {
    Push("16@Frame Mem@Status@File Name Sense#" + std::to_string(number) + ",1," + name);
  }
  // The switcher files of the thumbnail fetches the server received, in order.
  std::vector<std::string> Fetched() {
    std::vector<std::string> files;
    const std::string head = "put File@Transfer@Transfer#L";
    for (const std::string& line : server_.Lines()) {
      if (line.compare(0, head.size(), head) != 0) continue;
      const size_t from = line.find(",SWR000D001:");
      if (from != std::string::npos) files.push_back(line.substr(from + 12, line.find(',', from + 1) - from - 12));
    }
    return files;
  }
};

TEST_F(Thumbnails, AFetchedSftBecomesTheBmpAndAHalfSizeSurface) {
  PutSft(999);
  Sense(999, "Mpic");
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(998, 1) != nullptr; }));
  EXPECT_TRUE(page_test::Has(server_.Lines(), "put File@Transfer@Transfer#L1,SWR000D001:FMEM_999.SFT,MYHOST:" + kDir +
                                                  "FM_0999.SFT"));
  EXPECT_EQ(kDir, build::FourMe ? "/mnt/sys/FrameMemory/" : "/var/tmp/FrameMemory/");
  EXPECT_TRUE(FileExists(Local(999, "BMP")));
  EXPECT_FALSE(FileExists(Local(999, "SFT")));
  SDL_Surface* half = FMCtrl_GetThumbnail(998, 1);
  EXPECT_EQ(half->w, 2);
  EXPECT_EQ(half->h, 1);
  SDL_Surface* full = FMCtrl_GetThumbnail(998, 0);
  ASSERT_NE(full, nullptr);
  EXPECT_EQ(full->w, 4);
  EXPECT_EQ(full->h, 2);
  EXPECT_EQ(FMCtrl_GetThumbnailAny(998, 1), half);
  EXPECT_EQ(FMCtrl_GetThumbnail(998, 2), nullptr);
  EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, 998, FM_CHANGE_THUMBNAIL, 0));
  EXPECT_EQ(ThumbGetting, 0);

  // Register number 1000 has a four-digit file name.
  PutSft(1000);
  Sense(1000, "Mpic2");
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(999, 1) != nullptr; }));
  EXPECT_EQ(Fetched().back(), "FMEM1000.SFT");

  // Deleting forgets the surface and the BMP file.
  FMCtrl_DeleteThumbnail(998);
  EXPECT_EQ(FMCtrl_GetThumbnail(998, 1), nullptr);
  EXPECT_FALSE(FileExists(Local(999, "BMP")));
}

// A register of the second bank is fetched as its FMEX file into the local FX_ files.
TEST_F(Thumbnails, ASecondBankThumbnailIsTheFmexFileKeptAsFx) {
  Push("Frame Mem@Status@Extended Capacity#1");
  WriteFile(UnitFile("SWR000D001", "FMEX_003.SFT"), fm_test::SftOfColour(4, 2, 0x204060));
  Sense(FM_BANK2_BASE + 3, "Mext");
  ASSERT_TRUE(RunUntil([] { return FMCtrl2_GetThumbnail(2, 1) != nullptr; }));
  EXPECT_TRUE(page_test::Has(server_.Lines(), "put File@Transfer@Transfer#L1,SWR000D001:FMEX_003.SFT,MYHOST:" + kDir +
                                                  "FX_0003.SFT"));
  EXPECT_TRUE(FileExists(root_.At(kDir + "FX_0003.BMP")));
  EXPECT_FALSE(FileExists(Local(3, "BMP")));
  EXPECT_EQ(FMCtrl_GetThumbnailAny(FM_BANK2_BASE + 2, 1), FMCtrl2_GetThumbnail(2, 1));
  EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, FM_BANK2_BASE + 2, FM_CHANGE_THUMBNAIL, 1));
  EXPECT_EQ(ThumbGetting2, 0);
}

TEST_F(Thumbnails, RequestsWaitWhileThirtyRunOrThumbnailsAreSwitchedOff) {
  struct Case {
    const char* name;
    void (*set)();
    void (*undo)();
  } cases[] = {
      {"thirty under way", [] { ThumbGetting = 20, ThumbGetting2 = 10; }, [] { ThumbGetting = ThumbGetting2 = 0; }},
      {"switched off", [] { UnnecessaryThumbnail = 1; }, [] { UnnecessaryThumbnail = 0; }},
      {"recording", [] { GL_FMRec = 1; }, [] { GL_FMRec = 0; }},
      {"held", [] { ThumbHold = 1; }, [] { ThumbHold = 0; }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    FmRegisterTable[0][5].pending = 0;
    c.set();
    EXPECT_EQ(FMCtrl_RequestThumbnail(5), 1);
    EXPECT_EQ(FmRegisterTable[0][5].pending, 1);
    c.undo();
  }
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(FMCtrl_RequestThumbnail(1000), -1);
  ActiveSwrCount = 0;
  EXPECT_EQ(FMCtrl_RequestThumbnail(5), -1);
}

// A fetch the file service refuses (the unit's file name has a comma) never completes, so it is
// not counted among those under way: the register stays pending for a later run.
TEST_F(Thumbnails, AFetchTheFileServiceRefusesStaysPendingAndUncounted) {
  char kept[DEVICE_ID_SIZE];
  SafeStrCopy(kept, ActiveSwr[0]->id, sizeof kept);
  SafeStrCopy(ActiveSwr[0]->id, "SWR,000D001", sizeof ActiveSwr[0]->id);
  EXPECT_EQ(FMCtrl_RequestThumbnail(5), 1);
  SafeStrCopy(ActiveSwr[0]->id, kept, sizeof ActiveSwr[0]->id);
  EXPECT_EQ(FmRegisterTable[0][5].pending, 1);
  EXPECT_EQ(FmRegisterTable[0][5].fetch_handle, 0);
  EXPECT_EQ(ThumbGetting, 0);
  EXPECT_TRUE(Fetched().empty());
}

TEST_F(Thumbnails, AMissingSftIsTriedSixTimes) {
  std::string log = LogEcho([&] {
    Sense(7, "Mnone");
    ASSERT_TRUE(RunUntil([] { return FmRegisterTable[0][6].retries == 6; }));
  });
  EXPECT_EQ(Fetched(), std::vector<std::string>(6, "FMEM_007.SFT"));
  EXPECT_EQ(Occurrences(log, "retry thumbnail get..."), 5);
  EXPECT_EQ(Occurrences(log, "### GIVE UP THUMBNAIL ###"), 1);
  EXPECT_EQ(FMCtrl_GetThumbnail(6, 1), nullptr);
  EXPECT_EQ(ThumbGetting, 0);
  EXPECT_EQ(File_FirstJob(), nullptr);
  FMCtrl_DeleteThumbnail(6);  // a later image starts with six tries again
  EXPECT_EQ(FmRegisterTable[0][6].retries, 0);
}

// An answer of 'C' says there was nothing to copy: the BMP already kept on disk is the thumbnail,
// with no retry; without one the answer counts as a failed fetch, and the retry fetches the SFT.
TEST_F(Thumbnails, NothingToCopyTakesTheBmpKeptOnDisk) {
  WriteFile(Local(9, "BMP"), fm_test::SftOfColour(6, 4, 0x102030).substr(64));
  Files([](FileService& f) { f.FailNext("FMEM_009.SFT", 1, "C"); });
  Sense(9, "Mkept");
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(8, 1) != nullptr; }));
  EXPECT_EQ(FMCtrl_GetThumbnail(8, 1)->w, 3);
  EXPECT_EQ(FmRegisterTable[0][8].retries, 0);
  EXPECT_TRUE(FileExists(Local(9, "BMP")));
  EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, 8, FM_CHANGE_THUMBNAIL, 0));

  PutSft(10);
  Files([](FileService& f) { f.FailNext("FMEM_010.SFT", 1, "C"); });
  Sense(10, "Mfresh");
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(9, 1) != nullptr; }));
  EXPECT_EQ(FMCtrl_GetThumbnail(9, 1)->w, 2) << "the fetched 4 x 2 picture";
  EXPECT_EQ(Fetched(), (std::vector<std::string>{"FMEM_009.SFT", "FMEM_010.SFT", "FMEM_010.SFT"}));
  EXPECT_EQ(ThumbGetting, 0);
}

TEST_F(Thumbnails, ADeleteDuringAFetchCancelsItAndTheLateAnswerOnlyRemovesTheSft) {
  PutSft(5);
  Files([](FileService& f) { f.Hold(); });
  Sense(5, "Mlate");
  ASSERT_TRUE(RunUntil([] {
    const FileJob* job = File_FindJobByLine(FmRegisterTable[0][4].fetch_handle);
    return job && job->server_id != 0;
  }));
  const int32_t id = File_FindJobByLine(FmRegisterTable[0][4].fetch_handle)->server_id;
  EXPECT_EQ(ThumbGetting, 1);
  WriteFile(Local(5, "SFT"), "left behind");
  FMCtrl_DeleteThumbnail(4);
  EXPECT_EQ(FmRegisterTable[0][4].fetch_handle, 0);
  ASSERT_TRUE(RunUntil([] { return ThumbGetting == 0; }));
  EXPECT_TRUE(page_test::Has(server_.Lines(), "put File@Transfer@Cancel#Lx," + std::to_string(id)));
  EXPECT_FALSE(FileExists(Local(5, "SFT")));
  EXPECT_FALSE(FileExists(Local(5, "BMP")));
  EXPECT_EQ(FMCtrl_GetThumbnail(4, 1), nullptr);
  EXPECT_FALSE(WasPosted(LMSG_FMCTRLCHANGE, 4, FM_CHANGE_THUMBNAIL, 0));
  Files([](FileService& f) { f.Release(); });
}

TEST_F(Thumbnails, PendingThumbnailsComeMiddleFrameFirstThenStillsThenTheOtherFrames) {
  for (int32_t number = 1; number <= 13; ++number) PutSft(number);
  Files([](FileService& f) { f.Hold(); });
  Sense(1, "Mfirst");
  ASSERT_TRUE(RunUntil([&] { return Fetched().size() == 1; }));
  for (int32_t frame = 1; frame <= 9; ++frame) {
    char name[16];
    std::snprintf(name, sizeof name, "Mclp%04d", frame);
    Sense(frame + 1, name);
  }
  Sense(11, "Sst0");  // a sub still waits for the main stills
  Sense(12, "Mst1");
  Sense(13, "Mst2");
  ASSERT_EQ(FMCtrl_ClipCount(), 1);
  EXPECT_EQ(FMCtrl_GetClipMiddleReg(0, 0), 5);  // Mclp0005, register number 6
  EXPECT_EQ(Fetched().size(), 1u);  // all pending while the first fetch runs
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(9, 1) != nullptr && ThumbGetting == 0; }));
  EXPECT_EQ(Fetched(), (std::vector<std::string>{"FMEM_001.SFT", "FMEM_006.SFT", "FMEM_012.SFT", "FMEM_013.SFT",
                                                 "FMEM_011.SFT", "FMEM_002.SFT", "FMEM_003.SFT", "FMEM_004.SFT",
                                                 "FMEM_005.SFT", "FMEM_007.SFT", "FMEM_008.SFT", "FMEM_009.SFT",
                                                 "FMEM_010.SFT"}));
  for (int32_t n = 0; n < 13; ++n) EXPECT_NE(FMCtrl_GetThumbnail(n, 1), nullptr) << n;
}

// A second-bank frame of a clip whose middle frame lies in the first bank waits: it is no
// candidate of any run, not even among the other frames.
TEST_F(Thumbnails, ASecondBankFrameOfAFirstBankClipMiddleIsNotFetched) {
  for (int32_t number = 1; number <= 3; ++number) PutSft(number);
  WriteFile(UnitFile("SWR000D001", "FMEX_003.SFT"), fm_test::SftOfColour(4, 2, 0x204060));
  Files([](FileService& f) { f.Hold(); });
  Sense(1, "Mfirst");
  ASSERT_TRUE(RunUntil([&] { return Fetched().size() == 1; }));
  Sense(2, "Mclq0001");
  Sense(3, "Mclq0002");
  Sense(FM_BANK2_BASE + 3, "Mclq0003");
  ASSERT_EQ(FMCtrl_ClipCount(), 1);
  ASSERT_EQ(FMCtrl_GetClipMiddleReg(0, 0), 2);
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(1, 1) != nullptr && ThumbGetting == 0; }));
  Pass();
  EXPECT_EQ(Fetched(), (std::vector<std::string>{"FMEM_001.SFT", "FMEM_003.SFT", "FMEM_002.SFT"}));
  EXPECT_EQ(FmRegisterTable[1][2].pending, 1);
  EXPECT_EQ(ThumbGetting2, 0);
}

TEST_F(Thumbnails, ReloadFetchesEveryUsedRegisterAgain) {
  PutSft(2);
  Sense(2, "Ma");
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(1, 1) != nullptr; }));
  PostedMessages().clear();
  PutSft(2);
  FMCtrl_ReloadThumbnails();
  EXPECT_EQ(FMCtrl_GetThumbnail(1, 1), nullptr);
  EXPECT_EQ(PostedOf(LMSG_FMCTRLCHANGE).size(), 2000u);  // every register of both banks
  ASSERT_TRUE(RunUntil([] { return FMCtrl_GetThumbnail(1, 1) != nullptr; }));
  EXPECT_EQ(Fetched().size(), 2u);
}

}  // namespace
