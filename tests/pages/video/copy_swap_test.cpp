// The Copy/Swap pages through the page engine and the scripted server: the generated tables as the
// lists show them, the bank column of the split lists, Copy, Swap and Undo, the Data Select
// choices, the DME channel pairs and the row rules (function 31, key counts, Sub Wipes, 3D mode).
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/predicates.h"
#include "tests/pages/video/video_page_support.h"

namespace {

constexpr bool kFour = build::FourMe;
constexpr int32_t kBig = kFour ? 2048 : 1024;
constexpr int32_t kLeftX = 110, kRightX = 430, kListY = 76;
constexpr int32_t kCopy = 49, kSwap = 50, kUndo = 54;
// Keys per M/E bank in the tables of each build (P/P has eight DSKs in both).
constexpr int32_t kMeKeys = kFour ? 4 : 8;
constexpr int32_t kMeBanks = kFour ? 2 : 5;

class CopySwap : public VideoPageTest {
 protected:
  // The rows shown in both lists (-1 when they differ).
  static int32_t Rows() {
    const int32_t n = List_GetRowCount(1);
    return n == List_GetRowCount(2) ? n : -1;
  }
  void Left(int32_t row) { DispatchMessage(LMSG_KNOBVAR, 1, row + 1, 1, 0); }
  void Right(int32_t row) { DispatchMessage(LMSG_KNOBVAR, 2, row + 1, 1, 0); }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

TEST_F(CopySwap, TheListsShowEveryGeneratedTable) {
  struct Case {
    const char* name;
    uint32_t page;
    int32_t choice;  // the Data Select button touched, 0 none
    int32_t model;
    int32_t rows, rows4;
  };
  const Case cases[] = {
      {"CCR", 0x24510000, 0, 0, 2, 2},
      {"M/E", 0x31110000, 0, 0, 6, 3},
      {"Key", 0x31120000, 0, 0, 48, 16},
      {"Wipe", 0x31130000, 0, 0, 6, 3},
      {"Sub Wipe", 0x31130100, 52, 0, 6, 3},
      {"Key Wipe", 0x31130000, 52, 0, 48, 16},
      {"DME Wipe", 0x31140000, 0, 0, 6, 3},
      {"Key DME Wipe", 0x31140000, 52, 0, 48, 16},
      {"Matte", 0x31150000, 0, 0, 104, 37},
      {"DME Ch1-Ch4", 0x31170000, 0, 0, 4, 2},
      {"DME Ch1-Ch2", 0x31170000, 0, 256, 2, 2},
      {"DME Ch5-Ch8", 0x31170000, 52, 0, 4, 4},
      {"Color", 0x31160000, 0, 0, 310, 131},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Model(c.model);
    Show(c.page);
    if (c.choice) Press(c.choice);
    EXPECT_EQ(Rows(), kFour ? c.rows4 : c.rows);
    EXPECT_EQ(CopySwapState.count, Rows());
    EXPECT_EQ(KnobWithId(1)->maximum, Rows());
    EXPECT_TRUE(Greyed(kUndo));  // on entry and after every Data Select change
    CopySwapState.dme_channel_choice = CopySwapState.wipe_choice = CopySwapState.dme_wipe_choice = 0;
  }

  // Sample rows of the tables.
  const CopySwapEntry& key = CopySwapKeyTable[kMeBanks * kMeKeys + 7];  // "P/P DSK8"
  EXPECT_STREQ(key.name, "P/P DSK8");
  EXPECT_EQ(key.kind, 2);
  EXPECT_EQ(key.number, 1);
  EXPECT_EQ(key.sub1, 25);
  const CopySwapEntry& key_wipe = CopySwapKeyWipeTable[kMeKeys + 2];
  EXPECT_STREQ(key_wipe.name, "M/E-2 Key3 Wipe");
  EXPECT_EQ(key_wipe.sub1, 30);
  EXPECT_EQ(key_wipe.number, 3);
  const CopySwapEntry& sub_wipe = CopySwapSubWipeTable[kMeBanks - 1];
  EXPECT_STREQ(sub_wipe.name, kFour ? "M/E-2 Sub Wipe" : "M/E-5 Sub Wipe");
  EXPECT_EQ(sub_wipe.number, kFour ? 16 : 20);
  EXPECT_EQ(sub_wipe.sub1, 26);
  EXPECT_STREQ(CopySwapMatteTable[2].name, "M/E-1 Key1 Edge Fill");
  EXPECT_EQ(CopySwapMatteTable[2].sub1, 18);
  EXPECT_EQ(CopySwapMatteTable[2].sub2, 203);
  EXPECT_EQ(CopySwapMatteTable[0].sub1, 36);
  EXPECT_EQ(CopySwapMatteTable[0].sub2, 204);
  const CopySwapEntry& bkgd = CopySwapMatteTable[kFour ? 36 : 103];
  EXPECT_STREQ(bkgd.name, "Color Bkgd2 Matte");
  EXPECT_EQ(bkgd.number, 6);
  EXPECT_EQ(bkgd.sub1, 107);
  EXPECT_EQ(bkgd.sub2, 201);
  EXPECT_STREQ(CopySwapCcrTable[1].name, "CCR2");
  EXPECT_EQ(CopySwapCcrTable[1].kind, 12);
  EXPECT_EQ(CopySwapCcrTable[1].sub1, 105);
  EXPECT_EQ(CopySwapDmeCh5To8Table[3].number, 8);
  EXPECT_EQ(CopySwapDmeCh5To8Table[3].kind, 128);
}

TEST_F(CopySwap, SplitListsNameEachBankOnceAndOnTheirTopRow) {
  Show(0x31120000);
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-1");
  EXPECT_EQ(CellOf(1, 1, 1), "");
  EXPECT_EQ(CellOf(1, 2, 1), "Key2");
  EXPECT_EQ(CellOf(1, 1, kMeKeys), "M/E-2");
  EXPECT_EQ(CellOf(2, 1, kMeKeys), "M/E-2");
  EXPECT_EQ(CellOf(1, 0, kMeKeys), std::to_string(kMeKeys + 1));

  // A row far down scrolls the list: its new top row (inside a bank) names its bank, while the
  // other list is left as it was.
  const int32_t far = Rows() - 2;
  Left(far);
  const int32_t top = List_GetTopRow(1);
  ASSERT_GT(top, 0);
  ASSERT_NE(top % kMeKeys, 0);
  EXPECT_NE(CellOf(1, 1, top), "");
  EXPECT_EQ(CellOf(1, 1, top), std::string(CopySwapState.bank[top]));
  EXPECT_EQ(CellOf(2, 1, top), "");
  EXPECT_EQ(CopySwapState.left, far);
  EXPECT_EQ(List_GetCurrentRow(1), far);
  // Out of range rows and ids change nothing.
  Left(-1);
  Left(Rows());
  DispatchMessage(LMSG_KNOBVAR, 3, 2, 1, 0);
  DispatchMessage(LMSG_LISTSEL, 2, Rows(), 0, 0);
  EXPECT_EQ(CopySwapState.left, far);
  EXPECT_EQ(CopySwapState.right, 0);

  Show(0x31150000);
  const int32_t bkgd1 = Rows() - 2;
  EXPECT_EQ(CellOf(1, 1, bkgd1), "Color");
  EXPECT_EQ(CellOf(1, 1, bkgd1 + 1), "Color");  // always named
  EXPECT_EQ(CellOf(1, 2, bkgd1), "Bkgd1 Matte");

  // Each DME channel of the Color table is a group of its own.
  Show(0x31160000);
  const int32_t ch1 = Rows() - (kFour ? 38 : 48);
  EXPECT_EQ(CellOf(1, 2, ch1), "Ch1 Bkgd");
  EXPECT_EQ(CellOf(1, 1, ch1), "DME");
  EXPECT_EQ(CellOf(1, 1, ch1 + 1), "");
  EXPECT_EQ(CellOf(1, 1, ch1 + (kFour ? 7 : 6)), "DME");
}

TEST_F(CopySwap, CopySwapAndUndoSendTheSevenNumbersOrTheDmeChannels) {
  Show(0x31120000);
  EXPECT_TRUE(Greyed(kCopy));  // both sides on "M/E-1 Key1"
  Right(kMeKeys + 2);          // "M/E-2 Key3"
  EXPECT_FALSE(Greyed(kCopy));
  Sent();
  Press(kCopy);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Copy/Swap@Copy#2,2,18,0,3,20,0"});
  EXPECT_FALSE(Greyed(kUndo));
  Press(kUndo);
  Press(kUndo);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Copy/Swap@Undo#true", "put Copy/Swap@Undo#true"}));
  Press(kSwap);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Copy/Swap@Swap#2,2,18,0,3,20,0"});

  // The DME page: two channel numbers, and an Undo of a swap names both channels.
  Show(0x31170000);
  Left(1);
  Right(0);
  Sent();
  Press(kSwap);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Copy/Swap@Swap@DME#2,1"});
  Press(kUndo);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Copy/Swap@Undo@DME#2", "put Copy/Swap@Undo@DME#1"}));
  Press(kCopy);
  Press(kUndo);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Copy/Swap@Copy@DME#2,1", "put Copy/Swap@Undo@DME#1"}));
  // A row change on the DME page forgets the operation.
  Right(2 % Rows());
  EXPECT_TRUE(Greyed(kUndo));

  // The Data Select choices light their button and forget the operation too.
  Press(52);
  EXPECT_EQ(Rows(), 4);
  EXPECT_EQ(LocalPosts().back(), "LOCAL@Copy/Swap@Data Select#DME Ch5-Ch8");
  EXPECT_EQ(ButtonOf(52)->state, BT_STATE_ON);
  Left(0);
  Right(1);
  Press(kCopy);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Copy/Swap@Copy@DME#5,6"});
  Press(51);
  EXPECT_TRUE(Greyed(kUndo));
  EXPECT_EQ(Rows(), kFour ? 2 : 4);
  EXPECT_EQ(CopySwapState.dme_channel_choice, 0);
}

TEST_F(CopySwap, TheDmePageNamesItsChannelsAndKeepsThePairsApartWhereTheUnitNeedsIt) {
  Model(256);
  Show(0x31170000);
  EXPECT_EQ(LabelOf(51), "DME\nCh1-Ch2");
  EXPECT_EQ(Rows(), 2);

  // The first DME unit's slot reports OK: channels work in pairs.
  Model(0);
  AddActiveDme(1);
  SYS_ProcessorStatus[3] = 1;
  ASSERT_EQ(Dme_OkUnitHasFunction129(), 1);
  Show(0x31170000);
  if (kFour) Press(52);  // swmenu4's first choice has two channels only
  Left(0);
  Right(2);  // Ch1 to Ch3 (swmenu4: Ch5 to Ch7)
  EXPECT_TRUE(Greyed(kCopy));
  EXPECT_TRUE(Greyed(kSwap));
  Right(1);
  EXPECT_FALSE(Greyed(kCopy));
  EXPECT_FALSE(Greyed(kSwap));
  Right(3);
  Left(2);
  EXPECT_FALSE(Greyed(kCopy));
}

TEST_F(CopySwap, RowsTheSwitcherLacksAreGreyAndGreyCopyAndSwap) {
  // Function 31 (a switcher active): the fifth to eighth keys of every bank.
  Model(0, true);
  Show(0x31120000);
  if (!kFour) {
    EXPECT_EQ(RowAttr(1, 3), 0);  // M/E-1 Key4
    EXPECT_EQ(RowAttr(1, 4), 1);  // M/E-1 Key5
  }
  // swmenu4 shows the row of a key with fill normal (DSK5 has fill), also where the switcher lacks
  // it; Copy and Swap still refuse it.
  const int32_t dsk5 = kMeBanks * kMeKeys + 4;
  EXPECT_EQ(CellOf(1, 2, dsk5), "DSK5");
  EXPECT_EQ(RowAttr(1, dsk5), kFour ? 0 : 1);
  EXPECT_EQ(RowAttr(2, dsk5), kFour ? 0 : 1);
  EXPECT_EQ(RowAttr(1, dsk5 - 1), 0);
  Right(dsk5);
  EXPECT_TRUE(Greyed(kCopy));  // a greyed row can be chosen; it greys Copy and Swap

  // The largest model: keys beyond the bank's key count.
  Model(kBig);
  MeKeyCount[0] = kFour ? 2 : 4;
  for (uint32_t page : {0x31120000u, 0x31150000u}) {
    Show(page);
    const int32_t per_key = page == 0x31150000u ? 2 : 1, first = page == 0x31150000u ? 1 : 0;
    const int32_t beyond = first + per_key * MeKeyCount[0];
    EXPECT_EQ(RowAttr(1, beyond - 1), 0) << std::hex << page;
    EXPECT_EQ(RowAttr(1, beyond), 1) << std::hex << page;
    EXPECT_EQ(RowAttr(1, first + per_key * (kMeKeys - 1)), 1) << std::hex << page;
    EXPECT_EQ(RowAttr(1, first + per_key * kMeKeys + (page == 0x31150000u ? 1 : 0)), 0) << std::hex << page;
  }
  Show(0x31130000);
  Press(52);  // Key Wipe
  EXPECT_EQ(RowAttr(1, MeKeyCount[0]), 1);
  MeKeyCount[0] = 8;
}

TEST_F(CopySwap, SubWipesOfBanksOutOfMp2ModeAreMarked) {
  SetMp2(1);  // M/E-1 runs a second program
  Show(0x31130100);
  Press(52);  // "Sub\nWipe"
  ASSERT_EQ(CopySwapState.wipe_choice, 2);
  EXPECT_EQ(RowAttr(1, 0), 0);  // M/E-1
  EXPECT_EQ(RowAttr(1, 1), 1);  // M/E-2
  EXPECT_EQ(RowAttr(2, 1), 1);
  if (!kFour) {
    EXPECT_EQ(RowAttr(1, 2), 1);  // M/E-3
    EXPECT_EQ(RowAttr(1, 3), 0);  // M/E-4 and M/E-5: never marked
    EXPECT_EQ(RowAttr(1, 4), 0);
  }
  EXPECT_EQ(RowAttr(1, Rows() - 1), 1);  // P/P
  if (!kFour) {
    Left(3);
    Right(0);
    EXPECT_FALSE(Greyed(kCopy));
  }
  Left(1);
  EXPECT_TRUE(Greyed(kCopy));
  EXPECT_TRUE(Greyed(kSwap));
  Left(0);
  Right(1);
  EXPECT_TRUE(Greyed(kSwap));

  // The choice is kept: the Wipe page opens on the Sub Wipes again.
  Show(0x31110000);
  Show(0x31130000);
  EXPECT_EQ(LocalPosts().back(), "LOCAL@Copy/Swap@Data Select#Sub Wipe");
  EXPECT_EQ(RowAttr(1, 1), 1);
}

TEST_F(CopySwap, TheCcrPagePutsTheOtherCorrectorOnTheOtherSide) {
  // Both sides on one row of another page: the CCR page still opens with Copy and Swap usable.
  Show(0x31110000);
  ASSERT_TRUE(Greyed(kCopy));
  Show(0x24310000);
  EXPECT_FALSE(Greyed(kCopy));
  EXPECT_FALSE(Greyed(kSwap));
  EXPECT_EQ(CopySwapState.left, 0);
  EXPECT_EQ(CopySwapState.right, 1);
  EXPECT_EQ(List_GetCurrentRow(2), 1);
  TouchListRow(kRightX, kListY, 0);
  EXPECT_EQ(CopySwapState.right, 0);
  EXPECT_EQ(CopySwapState.left, 1);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_EQ(KnobWithId(1)->value, 2);
  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(CopySwapState.right, 1);
  EXPECT_EQ(List_GetCurrentRow(2), 1);
  Sent();
  Press(kCopy);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Copy/Swap@Copy#12,6,104,0,6,105,0"});

  // 3D mode: CCR2 (shown normal in swmenu4, whose greying takes a row without a key as the first
  // key's) and the three buttons are grey and touches send nothing.
  ThreeDMode = 1;
  Show(0x24310000);
  EXPECT_EQ(RowAttr(1, 1), kFour ? 0 : 1);
  EXPECT_EQ(RowAttr(2, 0), 0);
  EXPECT_TRUE(Greyed(kCopy));
  EXPECT_TRUE(Greyed(kSwap));
  EXPECT_TRUE(Greyed(kUndo));
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Copy/Swap@Copy"), reinterpret_cast<intptr_t>("*"),
                  0, 0);
  EXPECT_TRUE(Puts().empty());

  // The second CCR page and the M/E page grey Copy and Swap for the same row on both sides.
  ThreeDMode = 0;
  Show(0x24510000);
  Right(0);
  EXPECT_TRUE(Greyed(kCopy));
  Show(0x31110000);
  Left(2);
  Right(2);
  EXPECT_TRUE(Greyed(kSwap));
  TouchListRow(kLeftX, kListY, 1);
  EXPECT_FALSE(Greyed(kSwap));
  EXPECT_EQ(KnobWithId(1)->value, 2);
}

// Page 0x24310000: whichever of its four controls moves one side, the other side takes the other
// corrector, and both lists and both knobs follow (the knob turned keeps its own value).
TEST_F(CopySwap, EveryControlOfTheCcrPageMovesBothSides) {
  enum Control { kList1, kList2, kKnob1, kKnob2 };
  struct Case {
    const char* name;
    Control control;
    int32_t swap_row;  // the row of the control's side that names CCR2 on the left
  };
  const Case cases[] = {{"list 1", kList1, 1}, {"list 2", kList2, 0}, {"knob 1", kKnob1, 1}, {"knob 2", kKnob2, 0}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Show(0x24310000);
    auto move = [&](int32_t row) {
      switch (c.control) {
        case kList1: TouchListRow(kLeftX, kListY, row); break;
        case kList2: TouchListRow(kRightX, kListY, row); break;
        case kKnob1: Left(row); break;
        case kKnob2: Right(row); break;
      }
      Tick(1000);  // the next touch is no second touch of this one
    };
    auto expect_sides = [&](int32_t left) {
      const int32_t right = 1 - left;
      EXPECT_EQ(CopySwapState.left, left);
      EXPECT_EQ(CopySwapState.right, right);
      EXPECT_EQ(List_GetCurrentRow(1), left);
      EXPECT_EQ(List_GetCurrentRow(2), right);
      if (c.control != kKnob1) {
        EXPECT_EQ(KnobWithId(1)->value, left + 1);
      }
      if (c.control != kKnob2) {
        EXPECT_EQ(KnobWithId(2)->value, right + 1);
      }
    };
    move(c.swap_row);
    expect_sides(1);
    move(1 - c.swap_row);
    expect_sides(0);
    // A row or knob value beyond the two correctors changes nothing.
    DispatchMessage(LMSG_LISTSEL, c.control == kList2 || c.control == kKnob2 ? 2 : 1, 2, 0, 0);
    DispatchMessage(LMSG_KNOBVAR, c.control == kList2 || c.control == kKnob2 ? 2 : 1, 3, 1, 0);
    expect_sides(0);
  }
}

// The two lists begin at x 100 and x 420: a touch on a list's first column picks its row there, a
// touch one pixel to its left picks nothing.
TEST_F(CopySwap, TheListsBeginAtTheirOwnColumns) {
  Show(0x31120000);
  ASSERT_GT(Rows(), 3);
  const auto touch = [&](int32_t x, int32_t row) {
    TouchListRow(x, 76, row);
    Tick(1000);
  };
  touch(99, 2);
  touch(419, 2);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_EQ(List_GetCurrentRow(2), 0);
  touch(100, 2);
  touch(420, 3);
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  EXPECT_EQ(List_GetCurrentRow(2), 3);
}

}  // namespace
