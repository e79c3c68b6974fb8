// The Effect Status page: the grid of the 99 registers, its colours and touches, and Lock,
// Delete, Rename and the From/To copy of one register in every region that holds it.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "kit/boxes.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"
#include "tests/pages/effect/effect_harness.h"

namespace {

using namespace effect_test;

constexpr uint32_t kStatus = 0x62000000;

struct Cell {
  int32_t x0, y0, x1, y1;
};
Cell CellOfRegister(int32_t n) {
  const int32_t x = 120 + 58 * (n / 10), y = 165 + 26 * (n % 10);
  return {x, y, x + 50, y + 20};
}

class EffectStatus : public EffectPageTest {
 protected:
  void TouchCell(int32_t n) {
    const Cell c = CellOfRegister(n);
    Touch(c.x0 + 10, c.y0 + 10);
  }
  static RgbColor Fill(int32_t n) {
    const Cell c = CellOfRegister(n);
    return Probe(c.x0 + 2, c.y0 + 2);
  }
  static int32_t Current() { return static_cast<int32_t>(KnobValue(1)); }
};

TEST_F(EffectStatus, CellsAreWhereTheirNumbersSayAndTouchesBetweenThemSelectNothing) {
  Open(kStatus);
  EXPECT_EQ(Current(), 1);
  struct Case {
    int32_t x, y, selects;
  };
  for (const Case& c : {Case{178, 165, 10}, Case{228, 185, 10}, Case{120, 191, 1}, Case{170, 211, 1},
                        Case{642, 399, 99}, Case{692, 419, 99}, Case{171, 175, 99}, Case{120, 165, 99}}) {
    Touch(c.x, c.y);
    EXPECT_EQ(Current(), c.selects) << c.x << "," << c.y;
  }
  const Cell cell = CellOfRegister(64);
  TouchCell(64);
  Tick();
  EXPECT_EQ(Probe(cell.x0 + 1, cell.y0 + 1), 0x00DDD4u) << "the current cell's frame";
  EXPECT_EQ(Probe(cell.x0 + 2, cell.y0 + 2), 0x556571u) << "an empty register";
  const Cell one = CellOfRegister(1);
  EXPECT_NE(Probe(one.x0 + 1, one.y0 + 1), 0x00DDD4u) << "no frame on the others";
}

TEST_F(EffectStatus, ColoursLockAndCopyCoverEveryRegionHoldingTheRegister) {
  Push({Stored("M/E-1", 5, "five"), Stored("DME2", 5, "five2"), Stored("M/E-1", 7, "seven"),
        Stored("M/E-1", 8, "eight"), Stored("DME1", 8, "eight1", true)});
  Open(kStatus);
  EXPECT_EQ(Fill(5), 0xE48B1Bu);
  EXPECT_EQ(Fill(6), 0x556571u);
  EXPECT_EQ(Fill(8), 0xFC5968u) << "locked in DME1";
  TouchCell(8);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED) << "a locked register is not deleted";
  EXPECT_EQ(BT_GetInhibit(53), BT_GREYED);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000101002,8,8,false"});

  TouchCell(5);
  TouchButton(50);  // From
  EXPECT_EQ(LabelOf(50), "From 5\nfive");
  TouchCell(7);
  EXPECT_EQ(LabelOf(51), "To 7\nseven");
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
  TouchButton(51);  // To
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#M/E-1,5,5,M/E-1,7,false",
                                              "put Effect@Effect@Copy/Merge@Copy#DME2,5,5,DME2,7,false"}));
  TouchCell(5);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "From itself is no To";
  TouchButton(52);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Effect Delete");
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Delete@Delete#0000000000202002,5,5"});
  Tick();
  TouchCell(6);
  EXPECT_EQ(LabelOf(50), "From --\n--------") << "deleting From clears From and To";
  EXPECT_EQ(LabelOf(51), "To --\n--------");
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);

  // A register message brings the cell's change from the store.
  Push(Stored("M/E-1", 6, "six"));
  Tick();
  EXPECT_EQ(Fill(6), 0xE48B1Bu);
  TouchCell(6);
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.entry, "six");
  AnswerKeyboard("a b");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Rename@Rename#0000000000000002,6,a_b"});
}

// The copy takes the W/o Name flag of the Copy/Merge page and hands From's region to To, so the
// copied entry reaches an empty To; a lock word counts only where the register is stored.
TEST_F(EffectStatus, ToTakesFromsRegionAndLockCountsOnlyForStoredRegisters) {
  Push({Stored("M/E-1", 1, "one", true), Stored("DME2", 5, "five2"), Entry("M/E-1", "9,E,9,L,,30")});
  Open(0x62230000);
  TouchButton(50);  // W/o Name
  Open(kStatus);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON) << "register 1 is locked";
  TouchCell(9);
  Tick();
  EXPECT_EQ(Fill(9), 0x556571u);
  EXPECT_EQ(BT_GetState(49), BT_STATE_OFF) << "an empty register is not locked";
  TouchCell(5);
  TouchButton(50);  // From
  TouchCell(1);
  Tick();
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "a locked register is no To";
  TouchCell(7);
  Tick();
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
  Sent();
  TouchButton(51);  // To
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#DME2,5,5,DME2,7,true"});
  Push(Stored("DME2", 7, "five2"));
  Tick();
  EXPECT_EQ(Fill(7), 0xE48B1Bu) << "the copy read in From's region";
}

// Knob 1 makes a register current as a touch of its cell does; values outside 1-99 change nothing.
// The "@Recall" item no record carries recalls it in the regions chosen on the Effect 1-99 pages.
TEST_F(EffectStatus, KnobOneSelectsTheRegisterAndTheRecallItemUsesTheEffectPanesMask) {
  Open(0x62220000);  // the Effect 1-99 Lock page: M/E-2 alone chosen
  ChooseRegions({Code("M/E-2")});
  Push({Stored("M/E-1", 23, "tw3", true), Stored("DME2", 23, "tw3d")});
  Open(kStatus);
  TurnKnob(1, 23);
  Tick();
  const Cell cell = CellOfRegister(23);
  EXPECT_EQ(Probe(cell.x0 + 1, cell.y0 + 1), 0x00DDD4u) << "the current cell's frame";
  EXPECT_NE(Probe(CellOfRegister(1).x0 + 1, CellOfRegister(1).y0 + 1), 0x00DDD4u);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON) << "locked in M/E-1";
  EXPECT_TRUE(ShowsText(320, 84, "23:  tw3", 3, 0xB4FFC8, 3)) << "the detail panel's title";
  for (int32_t value : {0, 100}) {
    Post(LMSG_KNOBVAR, 1, value);
    Tick();
    EXPECT_EQ(Probe(cell.x0 + 1, cell.y0 + 1), 0x00DDD4u) << value;
  }
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000000000202002,23,23,false"});
  PostButton("LOCAL@Effect@Status@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Recall@Recall#0000000000000004, 23"});
}

TEST_F(EffectStatus, LockedInRegionReadsTheRegionOfACodeAndNoneForACodeOutsideTheTable) {
  Push({Stored("DME3", 40, "forty", true), Stored("M/E-1", 40, "forty")});
  Open(kStatus);
  EXPECT_EQ(EffStatus_LockedInRegion(Code("DME3"), 39), 1);
  EXPECT_EQ(EffStatus_LockedInRegion(Code("M/E-1"), 39), 0);
  EXPECT_EQ(EffStatus_LockedInRegion(Code("DME3"), 38), 0);
  EXPECT_EQ(EffStatus_LockedInRegion(0x1FF, 39), 0);
  EXPECT_EQ(EffStatus_ExistsInRegion(Code("M/E-1"), 39), 1);
  EXPECT_EQ(EffStatus_ExistsInRegion(0x1FF, 39), 0);
}

// The panel names every region that holds the register, chosen in the Effect 1-99 pane or not,
// with its device line 10 pixels right of the Effect 1-99 pages' one.
TEST_F(EffectStatus, TheDetailPanelGreysNoRegionAndStartsItsDeviceLineAt340) {
  Open(0x62220000);  // the Effect 1-99 Lock page: M/E-1 alone chosen
  ChooseRegions({Code("M/E-1")});
  Push({Stored("Dev9", 14, "d"), Stored("P-Bus", 14, "p"), Stored("GPI", 15, "g")});
  Open(kStatus);
  TouchCell(14);
  Tick();
  EXPECT_TRUE(ShowsText(340, 133, "DEV", 2, 0xE48B1B, 2));
  EXPECT_TRUE(ShowsText(490, 133, "9", 2, 0xFFFFFF, 2)) << "white, though not chosen";
  EXPECT_TRUE(ShowsText(600, 133, "PBUS", 2, 0xFFFFFF, 2));
  TouchCell(15);
  Tick();
  EXPECT_TRUE(ShowsText(500, 133, "GPI", 2, 0xFFFFFF, 2)) << "no device: P-Bus's place is 450";
}

TEST_F(EffectStatus, SubRegionsCountOnlyWithMp2) {
  Push({Stored("M/E-1 Sub", 9, "sub9"), Stored("M/E-2 Sub", 12, "sub12")});
  // Every Sub region of the build, from M/E-1 Sub to P/P Sub, one register each from 40 on.
  for (int32_t r = EFFECT_ROW_FIRST_SUB; r <= EFFECT_ROW_LAST_SUB; ++r)
    Push(Stored(EffectRegionTable[r].name, 40 + r - EFFECT_ROW_FIRST_SUB, "sub"));
  Open(kStatus);
  TouchCell(9);
  Tick();
  EXPECT_EQ(Fill(9), 0x556571u);
  for (int32_t id : {49, 50, 52, 53}) EXPECT_EQ(BT_GetInhibit(id), BT_GREYED) << id;
  for (int32_t r = EFFECT_ROW_FIRST_SUB; r <= EFFECT_ROW_LAST_SUB; ++r)
    EXPECT_EQ(Fill(40 + r - EFFECT_ROW_FIRST_SUB), 0x556571u) << EffectRegionTable[r].name;
  SetMp2(1);
  Open(kStatus);
  for (int32_t r = EFFECT_ROW_FIRST_SUB; r <= EFFECT_ROW_LAST_SUB; ++r)
    EXPECT_EQ(Fill(40 + r - EFFECT_ROW_FIRST_SUB), 0xE48B1Bu) << EffectRegionTable[r].name;
  TouchCell(9);
  Tick();
  EXPECT_EQ(Fill(9), 0xE48B1Bu);
  for (int32_t id : {49, 50, 52, 53}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Lock@Lock#0000400000000000,9,9,true"});
  TouchCell(12);
  Tick();
  // The detail panel's banks line: swmenu4 spaces its five banks wider.
  EXPECT_TRUE(ShowsText(build::FourMe ? 330 + 68 + 24 : 330 + 63 + 24, 103, "ME2S", 2, 0xFFFFFF, 2));
}

// Line 1 of the detail panel: with MP2 a bank and its Sub at the bank's place (swmenu4 spaces its
// five banks wider), without MP2 the held banks at 40-pixel steps.
TEST_F(EffectStatus, TheBanksLineSetsEachBankAndItsSubAtTheBanksPlace) {
  const int32_t pp = EFFECT_BANKS - 1;  // P/P's place
  const int32_t pitch = build::FourMe ? 68 : 63, sub_dx = build::FourMe ? 34 : 30;
  struct Case {
    const char* what;
    bool mp2;
    std::vector<std::pair<const char*, int32_t>> texts;  // text and x
  };
  const std::vector<Case> cases = {
      {"with MP2", true, {{"ME2", 330 + pitch}, {"P/P", 330 + pitch * pp}, {"Sub", 330 + pitch * pp + sub_dx}}},
      {"without MP2", false, {{"ME2", 330 + 40}, {"P/P", 330 + 40 * pp}}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    Mp2Flag[0] = Mp2Flag[1] = c.mp2 ? 1 : 0;
    Push({Stored("M/E-2", 20, "b"), Stored("P/P", 20, "b"), Stored("P/P Sub", 20, "b")});
    Open(kStatus);
    TouchCell(20);
    Tick();
    for (const auto& [text, x] : c.texts) EXPECT_TRUE(ShowsText(x, 103, text, 2, 0xFFFFFF, 2)) << text << " at " << x;
  }
}

}  // namespace
