// The frame-memory register model as the menu server drives it: the register count, register and
// file-name status, the still and clip lists, a clip's frames by file name and by middle, second-bank
// ids, folders, moves and the automatic image numbers.
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "framememory/fm_model.h"
#include "tests/framememory/fm_harness.h"

namespace {

using fm_test::FmTest;

constexpr const char* kStatus = "16@Frame Mem@Status@";

std::string Status(const std::string& rest) { return kStatus + rest; }
std::string Sense(int32_t number, const char* status, const char* name) {
  return Status("File Name Sense#") + std::to_string(number) + "," + status + "," + name;
}

class FmModel : public FmTest {
 protected:
  // The register count, with the commands it sends taken away.
  void Max(int32_t n) {
    Push(Status("Max Register#") + std::to_string(n));
    Sent();
    PostedMessages().clear();
  }
};

TEST_F(FmModel, MaxRegisterSizesBothBanksReadsTheFoldersAndZeroFreesTheTables) {
  const std::string log = LogEcho([&] { Push(Status("Max Register#1000")); });
  std::vector<std::string> want;
  for (int b = 0; b <= 44; ++b) want.push_back("read 16@Frame Mem@Status@Folder Status@" + std::to_string(b));
  want.push_back("read 16@Frame Mem@Status@Folder Name Sense");
  EXPECT_EQ(Sent(), want);
  EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, 0, 0, 0));
  EXPECT_EQ(PostedOf(LMSG_FMFOLDERCHANGE).size(), 1u);
  EXPECT_NE(log.find("SYS_FmemRegMax 0 -> 1000 change"), std::string::npos);
  EXPECT_NE(FMCtrl_GetName(999), nullptr);
  EXPECT_NE(FMCtrl2_GetName(999), nullptr);
  EXPECT_EQ(FMCtrl_GetName(1000), nullptr);

  Push(Sense(1, "81", "Mabc"));
  ASSERT_EQ(FMCtrl_IsUsed(0), 1);
  // Values that are no register count change nothing.
  for (const char* bad : {"-1", "x", "16385", ""}) Push(Status("Max Register#") + bad);
  EXPECT_EQ(SYS_FmemRegMax, 1000);
  Push(Status("Max Register#0"));
  EXPECT_EQ(FMCtrl_GetName(0), nullptr);
  EXPECT_EQ(FMCtrl_IsUsed(0), 0);
  EXPECT_EQ(FMCtrl_StillCount(), 0);
  EXPECT_EQ(FMCtrl_FindFreeReg(0), -1);
}

TEST_F(FmModel, RegisterStatusAsksForSetBitsAndEmptiesClearOnes) {
  Max(200);
  for (int32_t n = 1; n <= 5; ++n) Push(Sense(n, "81", ("Mreg" + std::to_string(n)).c_str()));
  Push(Sense(130, "81", "Mfar"));  // block 1: not touched by block 0
  Sent();
  PostedMessages().clear();
  Push(Status("Register Status@0#00000000000000000000000000000001"));
  EXPECT_EQ(Sent(), std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#1"});
  for (int32_t id = 1; id <= 4; ++id) {
    EXPECT_EQ(FMCtrl_IsUsed(id), 0) << id;
    EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, id, FM_CHANGE_FILE, 0)) << id;
  }
  EXPECT_EQ(PostedOf(LMSG_FMCTRLCHANGE).size(), 4u);  // register 0 was asked for, not emptied
  EXPECT_EQ(FMCtrl_IsUsed(129), 1);
  EXPECT_EQ(FMCtrl_FindStill("Mreg2"), -1);

  // A short value: the missing digits count as 0 and nothing is read past its end.
  Push(Sense(130, "81", "Mfar"));
  Push(Status("Register Status@1#8"));  // only bit 31 of the highest group: register number 256 > 200
  EXPECT_EQ(FMCtrl_IsUsed(129), 0);
  EXPECT_TRUE(Sent().empty());

  // Bank 2 waits for Extended Capacity, which asks for its 45 blocks.
  Push(Status("Register Status@128#00000000000000000000000000000003"));
  EXPECT_TRUE(Sent().empty());
  Push("Frame Mem@Status@Extended Capacity#1");
  std::vector<std::string> want;
  for (int b = 128; b <= 172; ++b) want.push_back("read 16@Frame Mem@Status@Register Status@" + std::to_string(b));
  EXPECT_EQ(Sent(), want);
  EXPECT_EQ(FMCtrl_IsExtendedCapacity(), 1);
  Push(Status("Register Status@128#00000000000000000000000000000003"));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put 16@Frame Mem@Status@File Name Sense#16385",
                                              "put 16@Frame Mem@Status@File Name Sense#16386"}));
}

TEST_F(FmModel, FileNameSenseBuildsStillsAndClips) {
  Max(100);
  Push(Sense(1, "81", "Mclip0001"));
  EXPECT_EQ(FMCtrl_ClipCount(), 0);
  EXPECT_EQ(FMCtrl_StillCount(), 1);
  Sent();
  Push(Sense(2, "81", "Mclip0002"));
  ASSERT_EQ(FMCtrl_ClipCount(), 1);
  EXPECT_STREQ(FMCtrl_GetClipName(0), "clip");
  EXPECT_EQ(FMCtrl_GetClipFrameCount(0, 0), 2);
  EXPECT_EQ(FMCtrl_GetClipFrame(0, 0), 1);
  EXPECT_EQ(FMCtrl_GetClipFrameReg(0, 0, 0), 0);
  EXPECT_EQ(FMCtrl_GetClipAncillary(0), FM_ANCILLARY_UNKNOWN);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Frame Mem@Clip@Ancillary Playback Enable#0,Mclip"});
  EXPECT_EQ(FMCtrl_StillCount(), 2);  // every used register is in the still list, clip frames too
  Push("Frame Mem@Clip@Ancillary Playback Enable#0,Mclip,1");
  EXPECT_EQ(FMCtrl_GetClipAncillary(0), 1);
  EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, 0, FM_CHANGE_ANCILLARY, 0));
  EXPECT_EQ(FMCtrl_GetStillAncillary(FMCtrl_FindStill("Mclip0002")), 1);

  // Removing one of two frames dissolves the clip; the other stays a still.
  Push(Sense(1, "0", "x"));
  EXPECT_EQ(FMCtrl_ClipCount(), 0);
  EXPECT_EQ(FMCtrl_IsUsed(0), 0);
  EXPECT_EQ(FMCtrl_StillCount(), 1);
  EXPECT_STREQ(FMCtrl_GetStillName(0), "clip0002");

  // Main and sub of one name make one entry, which survives the removal of one side.
  Push({Sense(10, "81", "Mabc"), Sense(11, "81", "Sabc")});
  const int32_t entry = FMCtrl_FindStill("Sabc");
  ASSERT_GE(entry, 0);
  EXPECT_EQ(FMCtrl_StillHasPair(entry), 1);
  EXPECT_EQ(FMCtrl_StillCount(), 2);
  Push(Sense(10, "0", ""));
  EXPECT_EQ(FMCtrl_StillHasMain(FMCtrl_FindStill("Sabc")), 0);
  EXPECT_EQ(FMCtrl_StillHasSub(FMCtrl_FindStill("Sabc")), 1);
  EXPECT_EQ(FMCtrl_StillCount(), 2);

  // Names are cut to nine characters; a nine-character frame still finds its clip's ancillary.
  Push({Sense(20, "81", "Mlongname0001xyz"), Sense(21, "81", "Mlong0001"), Sense(22, "81", "Mlong0002")});
  EXPECT_STREQ(FMCtrl_GetName(19), "Mlongname");
  Push("Frame Mem@Clip@Ancillary Playback Enable#0,Mlong,0");
  EXPECT_EQ(FMCtrl_GetStillAncillary(FMCtrl_FindStill("Mlong0001")), 0);
}

// A clip's first frame found by a file name, its middle frame in either bank's numbering, and the
// test for a register id of the second bank.
TEST_F(FmModel, ClipFramesByFileNameAndSecondBankIds) {
  Max(100);
  Push("Frame Mem@Status@Extended Capacity#1");
  // "mix": main frames in registers 0-2, its sub frames 0002 and 0001 in registers 7 and 9;
  // "ext": three main frames in bank 2, at 16394-16396.
  Push({Sense(1, "81", "Mmix0001"), Sense(2, "81", "Mmix0002"), Sense(3, "81", "Mmix0003"),
        Sense(8, "81", "Smix0002"), Sense(10, "81", "Smix0001"), Sense(16395, "81", "Mext0001"),
        Sense(16396, "81", "Mext0002"), Sense(16397, "81", "Mext0003")});
  const int32_t mix = FMCtrl_FindClip("mix"), ext = FMCtrl_FindClip("ext");
  ASSERT_GE(mix, 0);
  ASSERT_GE(ext, 0);
  const struct {
    const char* file;
    int32_t first;
  } files[] = {{"Mmix", 0}, {"Smix", 9}, {"Xmix", 9}, {"Mext", 16394}, {"Sext", -1}, {"Mnone", -1}, {"", -1}};
  for (const auto& f : files) EXPECT_EQ(FMCtrl_FindClipByFile(f.file), f.first) << f.file;

  EXPECT_EQ(FMCtrl_GetClipMiddleReg(mix, 0), 1);
  EXPECT_EQ(FMCtrl_GetClipMiddleReg(mix, 1), 7) << "frame 0002 of two";
  EXPECT_EQ(FMCtrl2_GetClipMiddleReg(ext, 0), 11);
  EXPECT_EQ(FMCtrl2_GetClipMiddleReg(ext, 1), -1);
  EXPECT_EQ(FMCtrl2_GetClipMiddleReg(99, 0), -1);

  const struct {
    int32_t id, ext;
  } ids[] = {{0, 0}, {99, 0}, {16383, 0}, {16384, 1}, {16483, 1}, {16484, 0}, {-1, 0}};
  for (const auto& i : ids) EXPECT_EQ(FMCtrl_IsExtRegId(i.id), i.ext) << i.id;
}

TEST_F(FmModel, FileNameSenseStatusDecidesAboutTheRegisterAndItsThumbnail) {
  Max(10);
  struct Case {
    const char* status;
    const char* name;
    int32_t used;
    bool keeps_thumbnail;
    int fetches;
  } cases[] = {
      {"81", "Mnew", 1, true, 0},   // renamed: the image did not change
      {"1", "Mnew2", 1, false, 1},  // a new image: the thumbnail is fetched again
      {"0", "", 0, false, 0},       // emptied
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.status);
    SDL_Surface* thumbnail = SDL_CreateRGBSurface(SDL_SWSURFACE, 2, 2, 32, 0, 0, 0, 0);
    FmRegisterTable[0][2].used = 1;
    FmRegisterTable[0][2].thumbnail = thumbnail;
    Push(Sense(3, c.status, c.name));
    EXPECT_EQ(FMCtrl_IsUsed(2), c.used);
    EXPECT_EQ(FMCtrl_GetThumbnail(2, 1) == thumbnail, c.keeps_thumbnail);
    EXPECT_EQ(page_test::Starting(Sent(), "put File@Transfer@Transfer#L").size(), static_cast<size_t>(c.fetches));
    if (c.used) {
      EXPECT_STREQ(FMCtrl_GetName(2), c.name);
    }
    if (FmRegisterTable[0][2].thumbnail) {
      SDL_FreeSurface(FmRegisterTable[0][2].thumbnail);
      FmRegisterTable[0][2].thumbnail = nullptr;
    }
  }
  // Fewer than three fields, a register outside both banks, a status that is no number: ignored.
  PostedMessages().clear();
  for (const char* bad : {"4,81", "11,81,Mx", "0,81,Mx", "4,zz,Mx", "16395,81,Mx"}) Push(Status("File Name Sense#") + bad);
  EXPECT_TRUE(PostedOf(LMSG_FMCTRLCHANGE).empty());
  EXPECT_EQ(FMCtrl_FindName("Mx"), -1);
}

// A new image while a fetch of either bank is under way only marks the thumbnail pending.
TEST_F(FmModel, ANewImageWaitsWhileAFetchOfEitherBankRuns) {
  Max(10);
  const std::pair<int32_t, int32_t> running[] = {{1, 0}, {0, 1}};
  for (const auto& r : running) {
    SCOPED_TRACE(r.first);
    FmRegisterTable[0][4].pending = 0;
    ThumbGetting = r.first;
    ThumbGetting2 = r.second;
    Push(Sense(5, "1", "Mwait"));
    ThumbGetting = ThumbGetting2 = 0;
    EXPECT_EQ(FmRegisterTable[0][4].pending, 1);
    EXPECT_TRUE(page_test::Starting(Sent(), "put File@Transfer@Transfer#L").empty());
  }
}

TEST_F(FmModel, FolderNamesSortAndMovesRefileTheStill) {
  Max(10);
  Push(Status("Folder Name Sense#1,b,2,,3,a"));
  EXPECT_STREQ(FMCtrl_GetFolder(0)->name, "Default.");
  EXPECT_STREQ(FMCtrl_GetFolder(1)->name, "a");
  EXPECT_EQ(FMCtrl_GetFolderNumber(1), 3);
  EXPECT_STREQ(FMCtrl_GetFolder(2)->name, "b");
  EXPECT_EQ(FMCtrl_GetFolderNumber(2), 1);
  EXPECT_STREQ(FMCtrl_GetFolder(3)->name, "");
  EXPECT_EQ(FMCtrl_GetFolderNumber(3), 2);
  EXPECT_EQ(FMCtrl_FolderCount(), 3);
  EXPECT_EQ(PostedOf(LMSG_FMFOLDERCHANGE).size(), 1u);
  EXPECT_EQ(FMCtrl_FolderNameExists("A"), 1);
  EXPECT_EQ(FMCtrl_FolderNameExists("c"), 0);
  // An unknown folder number stops the rest; names keep eight characters.
  Push(Status("Folder Name Sense#4,longfoldername,99,x,5,y"));
  EXPECT_EQ(FMCtrl_FindFolderSlot(4), 3);
  EXPECT_STREQ(FMCtrl_GetFolderByNumber(4)->name, "longfold");
  EXPECT_STREQ(FMCtrl_GetFolderByNumber(5)->name, "");
  EXPECT_STREQ(FMCtrl_GetFolderByNumber(77)->name, "");  // the empty record

  Push({Sense(1, "81", "Mabc"), Sense(2, "81", "Sabc")});
  PostedMessages().clear();
  Push("Frame Mem@Folder@Move Still#0,Mabc,3");
  EXPECT_EQ(FMCtrl_GetRegFolder(0), 3);
  EXPECT_EQ(FMCtrl_GetStill(FMCtrl_FindStill("Mabc"))->folder, 3);
  EXPECT_STREQ(FMCtrl_GetStillFolder("abc")->name, "a");
  EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, 0, FM_CHANGE_FILE, 0));
  EXPECT_EQ(FMCtrl_FolderStillCount(1), 1);
  // Folder Status: two digits per register; a short value stops where it ends.
  Push(Status("Folder Status@0#0001"));
  EXPECT_EQ(FMCtrl_GetRegFolder(0), 0);
  EXPECT_EQ(FMCtrl_GetRegFolder(1), 1);
  EXPECT_EQ(FMCtrl_GetStill(FMCtrl_FindStill("Mabc"))->folder, 1);  // the entry takes its last side's folder
  Push(Status("Folder Status@0#0B0"));
  EXPECT_EQ(FMCtrl_GetRegFolder(0), 11);
  EXPECT_EQ(FMCtrl_GetRegFolder(1), 1);

  // Eleven names sort into slots 1-11 whole: "k" in slot 1 goes all the way to the last slot.
  FMCtrl_ResetFolders();
  std::string names = "Folder Name Sense#1,k";
  for (int32_t n = 2; n <= 11; ++n) names += "," + std::to_string(n) + "," + std::string(1, static_cast<char>('a' + n - 2));
  Push(Status(names));
  std::string sorted;
  for (int32_t slot = 1; slot <= 11; ++slot) sorted += FMCtrl_GetFolder(slot)->name;
  EXPECT_EQ(sorted, "abcdefghijk");
  EXPECT_EQ(FMCtrl_GetFolderNumber(11), 1);
  EXPECT_EQ(FMCtrl_FolderCount(), 12);
  // A value is read to its thirteenth pair.
  Push(Status("Folder Name Sense#0,Default.,1,k,2,a,3,b,4,c,5,d,6,e,7,f,8,g,9,h,10,i,11,j,1,z"));
  EXPECT_STREQ(FMCtrl_GetFolder(11)->name, "z");
}

// Folder Status of a second-bank block is taken whether or not Extended Capacity was reported.
TEST_F(FmModel, FolderStatusOfTheSecondBankNeedsNoExtendedCapacity) {
  Max(10);
  ASSERT_EQ(FMCtrl_IsExtendedCapacity(), 0);
  Push(Sense(FM_BANK2_BASE + 3, "81", "Mext"));
  PostedMessages().clear();
  Push(Status("Folder Status@128#000004"));
  EXPECT_EQ(FMCtrl_GetRegFolder(FM_BANK2_BASE + 1), 0);
  EXPECT_EQ(FMCtrl_GetRegFolder(FM_BANK2_BASE + 2), 4);
  EXPECT_EQ(FMCtrl_GetStill(FMCtrl_FindStill("Mext"))->folder, 4);
  EXPECT_TRUE(WasPosted(LMSG_FMCTRLCHANGE, FM_BANK2_BASE + 2, FM_CHANGE_FILE, 1));
  EXPECT_EQ(FMCtrl_GetRegFolder(2), 0);  // bank 1 untouched
}

// A folder's counts split its stills and clips by bank: a still of bank 2 is one whose main file,
// or without one its sub file, lies there; a clip lies where its first frame does.
TEST_F(FmModel, FolderCountsSplitStillsAndClipsByBank) {
  Max(20);
  Push({"Frame Mem@Status@Extended Capacity#1", Status("Folder Name Sense#1,news")});
  const int32_t bank2 = FM_BANK2_BASE + 1;
  Push({Sense(1, "81", "Ma"), Sense(3, "81", "Mc0001"), Sense(4, "81", "Mc0002"), Sense(5, "81", "Me"),
        Sense(bank2, "81", "Sb"), Sense(bank2 + 1, "81", "Md0001"), Sense(bank2 + 2, "81", "Md0002")});
  Push({Status("Folder Status@0#0100010100"), Status("Folder Status@128#010101")});
  ASSERT_EQ(FMCtrl_FolderCount(), 2);
  struct Case {
    int32_t slot, stills, all, clips, ext_clips;
  } cases[] = {{0, 1, 1, 0, 0}, {1, 3, 6, 1, 1}, {2, 0, 0, 0, 0}, {-1, 0, 0, 0, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.slot);
    EXPECT_EQ(FMCtrl_FolderStillCount(c.slot), c.stills);
    EXPECT_EQ(FMCtrl_FolderStillCountAll(c.slot), c.all);
    EXPECT_EQ(FMCtrl_FolderClipCount(c.slot), c.clips);
    EXPECT_EQ(FMCtrl_FolderExtClipCount(c.slot), c.ext_clips);
  }
}

TEST_F(FmModel, NewImageNumbersSkipTakenNamesAndEndWhenAllAreTaken) {
  Max(1000);
  Push({Sense(1, "81", "Mimage001"), Sense(2, "81", "Simage002")});
  EXPECT_EQ(FMCtrl_NewImageNumber(), 3);
  EXPECT_EQ(FMCtrl_NewImageNumber(), 4);
  for (int32_t n = 1; n <= 999; ++n) {
    char name[16];
    std::snprintf(name, sizeof name, "Mimage%03d", n);
    FmRegisterTable[0][n - 1].used = 1;
    SafeStrCopy(FmRegisterTable[0][n - 1].name, name, sizeof FmRegisterTable[0][n - 1].name);
  }
  EXPECT_EQ(FMCtrl_NewImageNumber(), -1);
  FmRegisterTable[0][998].used = 0;
  EXPECT_EQ(FMCtrl_NewImageNumber(), 999) << "the last number of the series";
  FmRegisterTable[0][0].used = 0;
  EXPECT_EQ(FMCtrl_NewImageNumber(), 1);  // the counter wrapped from 999 to 1
  EXPECT_EQ(FMCtrl_FindFreeReg(0), 0);
  EXPECT_EQ(FMCtrl_FindFreeReg(1), 998);
}

// ---- Long listings -------------------------------------------------------------------------------

// The still and clip lists as the model shows them: "<name>:<main>/<sub>" per still entry and
// "<clip>:<main frames>|<sub frames>" per clip, in list order.
std::vector<std::string> ModelStills() {
  std::vector<std::string> out;
  for (int32_t i = 0; i < FMCtrl_StillCount(); ++i)
    out.push_back(std::string(FMCtrl_GetStillName(i)) + ":" + std::to_string(FMCtrl_GetStillReg(i, 0)) + "/" +
                  std::to_string(FMCtrl_GetStillReg(i, 1)));
  return out;
}
std::vector<std::string> ModelClips() {
  std::vector<std::string> out;
  for (int32_t c = 0; c < FMCtrl_ClipCount(); ++c) {
    std::string text = std::string(FMCtrl_GetClipName(c)) + ":";
    for (int32_t channel = 0; channel < 2; ++channel) {
      for (int32_t k = 0; k < FMCtrl_GetClipFrameCount(c, channel); ++k)
        text += std::to_string(FMCtrl_GetClipFrameReg(c, channel, k)) + " ";
      if (channel == 0) text += "|";
    }
    out.push_back(text);
  }
  return out;
}

// The same lists made from scratch from the registers as they stand, for names that are unique and
// clips none of whose names begins another's: an entry a name without its first letter, in
// byte-wise order; a clip for every clip name with two frames in a channel, frames in digit order.
std::pair<std::vector<std::string>, std::vector<std::string>> ListsFromScratch() {
  std::map<std::string, std::pair<int32_t, int32_t>> stills;
  std::map<std::string, std::pair<std::map<std::string, int32_t>, std::map<std::string, int32_t>>> clips;
  for (int32_t n = 0; n < SYS_FmemRegMax; ++n)
    for (int32_t id : {n, FM_BANK2_BASE + n}) {
      if (!FMCtrl_IsUsedAny(id)) continue;
      const std::string name = FMCtrl_GetNameAny(id);
      auto& entry = stills.emplace(name.substr(1), std::make_pair(-1, -1)).first->second;
      (name[0] == 'M' ? entry.first : entry.second) = id;
      char clip[FM_NAME_SIZE], digits[8];
      if (FMCtrl_SplitClipFileName(name.c_str(), clip, digits, sizeof clip, sizeof digits) == 0)
        (name[0] == 'M' ? clips[clip].first : clips[clip].second)[digits] = id;
    }
  std::vector<std::string> still_texts, clip_texts;
  for (const auto& [rest, sides] : stills)
    still_texts.push_back(rest + ":" + std::to_string(sides.first) + "/" + std::to_string(sides.second));
  for (const auto& [clip, channels] : clips) {
    if (channels.first.size() < 2 && channels.second.size() < 2) continue;
    std::string text = clip + ":";
    for (const auto& [digits, id] : channels.first) text += std::to_string(id) + " ";
    text += "|";
    for (const auto& [digits, id] : channels.second) text += std::to_string(id) + " ";
    clip_texts.push_back(text);
  }
  return {still_texts, clip_texts};
}

// Register n (from 1) of a long listing: still pairs (M, then S) out of name order, and clips of
// eight frames a channel; other letters after the first give other names.
std::string ListingName(int32_t n, char still = 's', char clip = 'c') {
  char name[16];
  const int32_t r = n - 1;
  if (r % 32 < 16) std::snprintf(name, sizeof name, "%c%c%05dx", r % 2 ? 'S' : 'M', still, (r / 2 * 7919) % 99991);
  else std::snprintf(name, sizeof name, "%c%c%03d%04d", r % 2 ? 'S' : 'M', clip, r / 32, (r % 16) / 2 + 1);
  return name;
}

TEST_F(FmModel, ALongListingInAnyOrderLeavesTheListsAFilingFromScratchWouldMake) {
  Max(4000);
  const auto expect_from_scratch = [] {
    const auto scratch = ListsFromScratch();
    EXPECT_EQ(ModelStills(), scratch.first);
    EXPECT_EQ(ModelClips(), scratch.second);
  };
  // 3000 registers, their lines in an order of their own: frames of one clip come out of order too.
  std::vector<std::string> lines;
  for (int32_t k = 0; k < 3000; ++k) {
    const int32_t n = static_cast<int32_t>(static_cast<int64_t>(k) * 1237 % 3000) + 1;
    lines.push_back(Sense(n, "81", ListingName(n).c_str()));
  }
  Push(lines);
  EXPECT_EQ(FMCtrl_StillCount(), 1500);  // 752 still pairs, 748 frames with main and sub
  EXPECT_EQ(FMCtrl_ClipCount(), 94);
  expect_from_scratch();

  // Registers leave: a Register Status block that keeps one register, files reported empty here
  // and there, and all frames but one a channel of one clip, which dissolves.
  Push(Status("Register Status@3#00000000000000000000000000000001"));  // keeps number 385, empties 386..512
  lines.clear();
  for (int32_t n = 1000; n <= 1400; n += 3) lines.push_back(Sense(n, "0", ""));
  for (int32_t n = 2033; n <= 2046; ++n) lines.push_back(Sense(n, "0", ""));
  Push(lines);
  EXPECT_EQ(FMCtrl_FindClip("c063"), -1);
  expect_from_scratch();

  // Files change their names: stills become other stills and clip frames, frames become stills.
  lines.clear();
  for (int32_t n = 1; n <= 600; n += 7) lines.push_back(Sense(n, "81", ListingName(n + 3000, 't', 'd').c_str()));
  for (int32_t n = 2049; n <= 2064; ++n) lines.push_back(Sense(n, "81", ListingName(n, 'u').c_str()));
  for (int32_t n = 2097; n <= 2104; ++n) lines.push_back(Sense(n, "81", ListingName(n - 16, 'v').c_str()));
  Push(lines);
  expect_from_scratch();

  // Bank 2 joins: its sub files pair with mains of bank 1.
  Push("Frame Mem@Status@Extended Capacity#1");
  lines.clear();
  for (int32_t k = 0; k < 100; ++k) {
    const std::string rest = "w" + std::to_string(10000 + k) + "x";
    lines.push_back(Sense(3001 + k, "81", ("M" + rest).c_str()));
    if (k % 2 == 0) lines.push_back(Sense(FM_BANK2_BASE + 1 + k, "81", ("S" + rest).c_str()));
  }
  Push(lines);
  EXPECT_EQ(FMCtrl_StillHasPair(FMCtrl_FindStill("Mw10000x")), 1);
  EXPECT_EQ(FMCtrl_StillIsExt(FMCtrl_FindStill("Mw10000x")), 1);
  expect_from_scratch();

  // Folders follow each register into its entry and into the clip it begins.
  Push(Status("Folder Status@0#") + std::string(256, '3'));
  EXPECT_EQ(FMCtrl_GetStill(FMCtrl_FindStill(FMCtrl_GetName(16)))->folder, 0x33);
  EXPECT_EQ(FMCtrl_GetClip(FMCtrl_FindClip("c000"))->folder, 0x33);
}

TEST_F(FmModel, ARegisterOfANameAlreadyFiledTakesItsSideAndLeavesTheEarlierOneOut) {
  Max(50);
  Push({Sense(1, "81", "Mdup"), Sense(5, "81", "Mdup"), Sense(9, "81", "Sdup")});
  ASSERT_EQ(FMCtrl_StillCount(), 1);
  EXPECT_EQ(ModelStills(), std::vector<std::string>{"dup:4/8"});
  // The earlier register of the name is no side of any entry: its removal changes nothing.
  Push(Sense(1, "0", ""));
  EXPECT_EQ(ModelStills(), std::vector<std::string>{"dup:4/8"});
  Push(Sense(5, "0", ""));
  EXPECT_EQ(ModelStills(), std::vector<std::string>{"dup:-1/8"});
  // A second register of a frame's name goes into the clip beside the first.
  Push({Sense(20, "81", "Mcl0001"), Sense(21, "81", "Mcl0002"), Sense(22, "81", "Mcl0002")});
  EXPECT_EQ(ModelClips(), std::vector<std::string>{"cl:19 20 21 |"});
}

TEST_F(FmModel, AClipFrameCountsTheFramesOfItsClipTheWalkMeetsBeforeAnotherClipBeyondItsPlace) {
  // "ab0" + 0010 sorts between "ab" + 0001 and "ab" + 0003: a frame of clip ab that sorts before
  // it meets it beyond its own place and counts no further.
  Max(50);
  Push({Sense(1, "81", "Mab00010"), Sense(2, "81", "Mab0003"), Sense(3, "81", "Mab0001")});
  EXPECT_EQ(FMCtrl_ClipCount(), 0);
  EXPECT_EQ(FMCtrl_StillCount(), 3);
  // In the other order the second frame meets the first before that other clip's frame.
  Push({Sense(2, "0", ""), Sense(2, "81", "Mab0003")});
  ASSERT_EQ(FMCtrl_ClipCount(), 1);
  EXPECT_EQ(ModelClips(), std::vector<std::string>{"ab:2 1 |"});
}

TEST(FmClipNames, SplitClipFileName) {
  struct Case {
    const char* name;
    int32_t result;
    const char* clip;
    const char* digits;
  } cases[] = {
      {"Mclip0001", 0, "clip", "0001"}, {"S10001", 0, "1", "0001"}, {"Mab001", -1, "", ""},
      {"Xclip0001", -1, "", ""},        {"M0001", -1, "", ""},      {"Mclip000a", -1, "", ""},
  };
  for (const Case& c : cases) {
    char clip[12] = "junk", digits[5] = "junk";
    EXPECT_EQ(FMCtrl_SplitClipFileName(c.name, clip, digits, sizeof clip, sizeof digits), c.result) << c.name;
    EXPECT_STREQ(clip, c.clip) << c.name;
    EXPECT_STREQ(digits, c.digits) << c.name;
  }
  char small[3];
  EXPECT_EQ(FMCtrl_SplitClipFileName("Mclip0001", small, nullptr, sizeof small, 0), 0);
  EXPECT_STREQ(small, "cl");
}

}  // namespace
