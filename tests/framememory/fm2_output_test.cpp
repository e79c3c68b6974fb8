// The folder/clip edition's Reposition, Lock and Pair Recombination pages on test records: the keys
// bound to the FM pair and the knobs to the current output, Lock greyed on four DME channels, and
// which of Couple and Separate the two recalled pictures release.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/timecode.h"
#include "framememory/fm2_output.h"
#include "tests/framememory/fm2_pages_harness.h"

namespace {

using fm2_test::kEmpty;
using page_test::Has;
using page_test::Starting;

constexpr uint32_t kReposition = 0x25310000;
constexpr uint32_t kLock = 0x25320000;
constexpr uint32_t kPairRecombination = 0x25330000;
constexpr uint32_t kPanel = 0x25340000;
constexpr int32_t kYesKey = 1;
// The clip panel with its output keys and its Pair key.
constexpr uint32_t kPanelWords[8] = {1, 0, 1, 0, 0, 0, 0, 0};

const PageRecord kPages[] = {
    {kReposition, {"Frame Mem", "Reposition/Lock", "Reposition"},
     {{KIND_FM_CLIPS, fm2_test::kPlainWords, 0}, {KIND_BUTTONS, Fm2RepositionButtons, 0},
      {KIND_PAGE_CODE, &Fm2RepositionPair, 0}}},
    {kLock, {"Frame Mem", "Reposition/Lock", "Lock"},
     {{KIND_FM_CLIPS, fm2_test::kPlainWords, 0}, {KIND_BUTTONS, Fm2LockButtons, 0}, {KIND_PAGE_CODE, &Fm2LockPair, 0}}},
    {kPairRecombination, {"Frame Mem", "Reposition/Lock", "Pair Recombination"},
     {{KIND_FM_CLIPS, fm2_test::kPlainWords, 0}, {KIND_LIST, Fm2PairRecombinationLists, 0},
      {KIND_BUTTONS, Fm2PairRecombinationButtons, 0}, {KIND_PAGE_CODE, &Fm2PairRecombinationPair, 0}}},
    {kPanel, {"Frame Mem", "Panel"}, {{KIND_FM_CLIPS, kPanelWords, 0}}},
    {kEmpty, {"Frame Mem", "Empty"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

class Fm2Output : public fm2_test::Fm2Test {
 protected:
  void SetUp() override {
    Fm2Test::SetUp();
    Page_InstallTable(kPages);
    ActiveSwrCount = 0;  // no function 31, two DME channels
  }
  // What output n (1-based) shows; clips go with the clip mark on the first letter.
  void Recall(int32_t n, const std::string& file, bool clip = false) {
    std::string line = "Frame Mem@Recall@Recall Thumbnail@FM" + std::to_string(n) + "#";
    line += clip ? std::string(1, static_cast<char>(file[0] | 0x80)) + file.substr(1) : file;
    Push(line);
  }
  static std::string Cell(int32_t column, int32_t row) {
    const char* t = List_GetCell(FM2_PAIR_LIST, column, row);
    return t ? t : "(null)";
  }
  static std::string Item(int32_t id, int32_t item) { return page_test::ButtonOf(id)->item[item].path; }
  static std::vector<int32_t> Keys() { return {BT_GetInhibit(49), BT_GetInhibit(50)}; }
};

TEST_F(Fm2Output, RepositionKeysFollowThePairWhileItsKnobsFollowTheCurrentOutput) {
  FmClipSelected = 1;
  Show(kReposition);
  Sent();
  PairMode(true);  // the keys are bound again
  const std::vector<std::string> bound = FmSent();
  for (const char* line : {"read Frame Mem@Edit@Composite@Edit Enable@PROC1",
                           "add Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1"})
    EXPECT_TRUE(Has(bound, line)) << line;
  EXPECT_EQ(Item(33, 0), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM1");
  EXPECT_EQ(Item(34, 0), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM1");
  EXPECT_EQ(Item(34, 1), "Frame Mem@Edit@Composite@Edit Enable@PROC1");
  EXPECT_EQ(Item(35, 0), "Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM1");

  TouchButton(33);
  EXPECT_EQ(BT_GetSelected(), 33);
  const std::vector<std::string> knobs = FmSent();
  EXPECT_TRUE(Has(knobs, "put Frame Mem@Reposition/Lock@Reposition@Reposition@FM1#Normal"));
  EXPECT_TRUE(Has(knobs, "add Frame Mem@Reposition/Lock@Reposition@Reposition@Position H@FM2"));
  EXPECT_TRUE(Has(knobs, "add Frame Mem@Reposition/Lock@Reposition@Reposition@Position V@FM2"));

  // Another output in single mode: the knob column and the selection go, the keys follow it.
  PairMode(false);
  FmClipSelected = 3;
  Sent();
  ASSERT_NE(page_test::KnobWithId(1), nullptr);
  DispatchMessage(LMSG_FMSELCHANGE, 3, 0, 0, 0);
  EXPECT_EQ(BT_GetSelected(), -1);
  EXPECT_EQ(page_test::KnobWithId(1), nullptr);
  EXPECT_EQ(page_test::KnobWithId(2), nullptr);
  const std::vector<std::string> moved = FmSent();
  EXPECT_EQ(Item(33, 0), "Frame Mem@Reposition/Lock@Reposition@Reposition@FM4");
  EXPECT_TRUE(Has(moved, "read Frame Mem@Edit@Composite@Edit Enable@PROC2"));
  EXPECT_TRUE(Has(moved, "add Frame Mem@Reposition/Lock@Reposition@Reposition@Center@FM4"));
}

TEST_F(Fm2Output, LockIsGreyedOnFourDmeChannelsAndBoundToTheOutput) {
  struct Case {
    bool switcher;
    int32_t inhibit;
  };
  for (const Case& c : {Case{false, 0}, Case{true, 1}}) {
    Model(1, c.switcher);
    FmClipSelected = 2;
    Show(kEmpty);
    Sent();
    Show(kLock);
    EXPECT_EQ(BT_GetInhibit(33), c.inhibit) << c.switcher;
    EXPECT_TRUE(Has(FmSent(), "read Frame Mem@Reposition/Lock@Lock@Lock@FM3"));
  }
  // In pair mode the key locks the pair by its first output.
  Model(1, false);
  FmClipSelected = 3;
  Show(kEmpty);
  Show(kLock);
  EXPECT_EQ(Item(33, 0), "Frame Mem@Reposition/Lock@Lock@Lock@FM4");
  PairMode(true);
  EXPECT_EQ(Item(33, 0), "Frame Mem@Reposition/Lock@Lock@Lock@FM3");
  PairMode(false);
  EXPECT_EQ(Item(33, 0), "Frame Mem@Reposition/Lock@Lock@Lock@FM4");
}

TEST_F(Fm2Output, PairRecombinationReleasesCoupleOrSeparateByTheTwoPictures) {
  Still(1, "Mabc");
  Still(2, "Sabc");
  Still(3, "Mxyz");
  Still(4, "Mpic");
  for (int32_t n = 1; n <= 3; ++n) Still(10 + n, "Mclp000" + std::to_string(n));
  struct Case {
    const char* fm1;
    const char* fm2;
    bool clip2;
    std::vector<int32_t> keys;  // Couple, Separate inhibited
  };
  const Case cases[] = {
      {"Mabc", "Sabc", false, {1, 0}},      // main and key of one pair
      {"Mabc", "Mxyz", false, {0, 1}},      // two pictures
      {"Mabc", "Mabc", false, {1, 1}},      // one picture twice
      {"Mabc", "Mclp0002", true, {1, 1}},   // a still and a clip
      {"Mabc", "B", false, {1, 1}},         // nothing on FM2
  };
  for (const Case& c : cases) {
    Show(kPairRecombination);
    Recall(1, c.fm1);
    Recall(2, c.fm2, c.clip2);
    EXPECT_EQ(Keys(), c.keys) << c.fm1 << " / " << c.fm2;
  }

  Show(kEmpty);
  Show(kPairRecombination);  // the rows come from the outputs at entry
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 1}));
  Recall(2, "Sabc");
  Show(kEmpty);
  Show(kPairRecombination);
  EXPECT_EQ(Cell(0, 0), "1");
  EXPECT_EQ(Cell(1, 0), "abc");
  EXPECT_EQ(Cell(1, 1), "abc (S)");
  EXPECT_EQ(Cell(2, 0), "P");
  EXPECT_EQ(Cell(6, 1), "Still");
  TouchButton(50);
  EXPECT_EQ(fm_test::TopTitle(), "Separate");
  EXPECT_EQ(fm_test::TopText(), "Are you sure you want to separate the pair\nfile?");
  Sent();
  TouchPaneKey(kYesKey);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Separate#0"});

  // A new picture on the pair refills the rows; one on another pair does not.
  Recall(2, "Mxyz");
  EXPECT_EQ(Keys(), (std::vector<int32_t>{0, 1}));
  Recall(4, "Mpic");
  EXPECT_EQ(Cell(1, 1), "xyz");
  TouchButton(49);
  EXPECT_EQ(fm_test::TopTitle(), "Couple");
  EXPECT_EQ(fm_test::TopText(), "Are you sure you want to create a pair file?");
  Sent();
  TouchPaneKey(kYesKey);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Couple#0"});

  // The second pair: its outputs, and the command names its first output.
  Recall(3, "Mabc");
  FmClipSelected = 3;
  DispatchMessage(LMSG_FMSELCHANGE, 3, 0, 0, 0);
  EXPECT_EQ(Cell(0, 0), "3");
  EXPECT_EQ(Cell(0, 1), "4");
  EXPECT_EQ(Cell(1, 1), "pic");
  EXPECT_EQ(Keys(), (std::vector<int32_t>{0, 1}));
  TouchButton(49);
  Sent();
  TouchPaneKey(kYesKey);
  EXPECT_EQ(FmSent(), std::vector<std::string>{"put Frame Mem@Clip@Couple#2"});
}

TEST_F(Fm2Output, HalvesOfOneFrameGiveOneLabelWithFunction31) {
  Model(1, true);
  Still(1, "MabcA");
  Still(2, "MabcB");
  Show(kPairRecombination);
  Recall(1, "MabcA");
  Recall(2, "MabcB");
  EXPECT_EQ(Cell(1, 0), "abc");
  EXPECT_EQ(Cell(1, 1), "abc");
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 1}));
  // Only a last A or B names a half.
  Still(3, "MabcC");
  Recall(2, "MabcC");
  EXPECT_EQ(Cell(1, 1), "abcC");
  EXPECT_EQ(Keys(), (std::vector<int32_t>{0, 1}));
}

TEST_F(Fm2Output, ClipRowsShowLengthMarksAndHoldThePanelInSingleMode) {
  for (int32_t n = 1; n <= 3; ++n) Still(n, "Mclp000" + std::to_string(n));
  for (int32_t n = 1; n <= 3; ++n) Still(10 + n, "Sclp000" + std::to_string(n));
  Show(kPairRecombination);
  Recall(1, "Mclp0001", true);
  Recall(2, "Sclp0001", true);
  EXPECT_EQ(Cell(1, 0), "clp");
  EXPECT_EQ(Cell(1, 1), "clp (S)");
  EXPECT_EQ(Cell(2, 0), "P");
  EXPECT_EQ(Cell(6, 0), Timecode_Format(3, 3));
  EXPECT_EQ(Cell(4, 0), "");
  EXPECT_EQ(Keys(), (std::vector<int32_t>{1, 0}));
  EXPECT_STREQ(List_GetColumnTitle(FM2_PAIR_LIST, 3), "");  // no second bank
  EXPECT_STREQ(List_GetColumnTitle(FM2_PAIR_LIST, 4), "");

  Push("Frame Mem@Clip@Ancillary Playback Enable#0,Mclp,1");
  EXPECT_EQ(Cell(4, 0), "A");

  // Entering the page takes the panel out of pair mode.
  Show(kEmpty);
  Show(kReposition);
  PairMode(true);
  ASSERT_EQ(FMClip_GetPairMode(), 1);
  Show(kPairRecombination);
  EXPECT_EQ(FMClip_GetPairMode(), 0);
  // Leaving it gives the panel its Pair key back.
  Show(kPanel);
  Sent();
  Touch(602 + 10, 96 + 10);
  EXPECT_EQ(Starting(FmSent(), "put Frame Mem@Clip@Pair@").size(), 1u);
}

TEST_F(Fm2Output, BankTwoClipIsMarkedOnlyByTheFiveMeProgram) {
  FMCtrl_ExtendedCapacityMsg("1");
  for (int32_t n = 1; n <= 2; ++n) Still(16384 + n, "Mext000" + std::to_string(n));
  Show(kPairRecombination);
  Recall(1, "Mext0001", true);
  EXPECT_EQ(Cell(3, 0), build::FourMe ? "" : "E");
  EXPECT_STREQ(List_GetColumnTitle(FM2_PAIR_LIST, 3), "E");
  FMCtrl_ExtendedCapacityMsg("0");
}

}  // namespace
