// The Snapshot Status page: the map's squares, the header of the current register, its selection
// by touch and knob, Lock, From/To Copy, Delete and Rename over the regions holding it, and the
// busy lock-out until the next attribute value.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "kit/boxes.h"
#include "pages/effect/status_map.h"
#include "tests/pages/registers/snapshot_harness.h"

namespace {

using namespace snapshot_test;

constexpr RgbColor kGround = 0x081928;

// Registers are picked here as on the screen, by touching a point inside their square, so the
// tests follow wherever StatusMap_Rect puts them.
class SnapshotStatus : public SnapshotPageTest {
 protected:
  // A point inside the square of register n.
  static int32_t X(int32_t n) { return StatusMap_Rect(n).x0 + 10; }
  static int32_t Y(int32_t n) { return StatusMap_Rect(n).y0 + 10; }
  // The knob check shows that the touch took effect. It would fail while the page is busy, so the
  // busy checks call Touch directly. A failed ASSERT leaves only this helper, not the test.
  void Select(int32_t n) {
    Touch(X(n), Y(n));
    ASSERT_EQ(KnobValue(1), n);
  }
};

TEST_F(SnapshotStatus, TheMapSumsUpEveryRegionAndTheHeaderNamesTheHolders) {
  Push({Stored("M/E-2", 37, "thirty7", "L"), Stored("User3", 37, "u37"), Stored("M/E-1", 10, "ten"),
        Stored("M/E-1 Sub", 55, "s55"), Stored("DME1", 99, "d99")});
  Open(kStatus);
  // The map counts down the columns: the tens digit is the column, 58 pixels wide, and the units
  // digit the row, 26 high, from (120, 165). Register 37 thus starts at (294, 347). 0xFC5968 marks
  // a locked register, 0xE48B1B a held one and 0x556571 an empty one.
  EXPECT_EQ(Probe(296, 349), 0xFC5968u) << "register 37 is locked somewhere";
  EXPECT_EQ(Probe(120 + 58 + 1, 165 + 1), 0xE48B1Bu) << "register 10 at column 1, row 0";
  EXPECT_EQ(Probe(120 + 58 * 9 + 1, 165 + 26 * 9 + 1), 0xE48B1Bu) << "register 99 at column 9, row 9";
  EXPECT_EQ(Probe(120 + 58 * 5 + 1, 165 + 26 * 5 + 1), 0x556571u) << "a Sub region is hidden without MP2";
  EXPECT_EQ(Probe(120 + 58 * 2 + 1, 165 + 26 * 3 + 1), 0x556571u) << "register 23 is empty";
  for (RgbColor c : {0x556571u, 0xE48B1Bu, 0xFC5968u, 0x00DDD4u}) EXPECT_NE(Probe(125, 170), c) << "no square 0";
  EXPECT_EQ(Probe(120 + 58 * 0 + 1, 165 + 26 * 1 + 1), 0x00DDD4u) << "register 1 is current: framed";
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED) << "register 1 is empty";

  Select(37);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Lock@Lock#true"));
  EXPECT_TRUE(ShowsText(320, 84, "37:  thirty7", 3, 0xB4FFC8, 2));
  EXPECT_TRUE(ShowsTextOver(370, 103, "ME2", 2, 0xFF0000, kGround));
  EXPECT_TRUE(ShowsTextOver(390, 118, "3", 2, 0xFFFFFF, kGround));
  EXPECT_TRUE(ShowsTextOver(330, 118, "USR", 2, 0xE48B1B, kGround));
  // One locked holder is enough: User3's register 37 is not locked, yet both Delete and Rename are
  // greyed.
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED) << "no Delete of a locked register";
  EXPECT_EQ(BT_GetInhibit(53), BT_GREYED);
  Sent();
  TouchButton(49);
  // The mask takes in both holders, M/E-2 with 0x4 and User3 with 0x100 (0x80 under FourMe), with
  // no region chosen in a pane.
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Snapshot@UnLock#84,37,37"
                                                           : "put Snapshot@Snapshot@UnLock#104,37,37"});

  // Busy until an attribute value arrives: touches, keys and knob 1 do nothing.
  Touch(X(10), Y(10));
  TurnKnob(1, 10);
  PostButton("LOCAL@Snapshot@Lock@Lock");
  EXPECT_TRUE(Puts().empty());
  EXPECT_TRUE(ShowsText(320, 84, "37:  thirty7", 3, 0xB4FFC8, 2)) << "still register 37";
  // This value has nothing to do with the lock or with register 37, yet it ends the busy state.
  Push("Snapshot@Snapshot@Attribute@M/E-1@Temporary Duration#3");
  Select(10);
  EXPECT_TRUE(ShowsText(320, 84, "10:  ten", 3, 0xB4FFC8, 2));
  EXPECT_TRUE(ShowsTextOver(330, 103, "ME1", 2, 0xFFFFFF, kGround));
  PostButton("LOCAL@Snapshot@Recall@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@Recall#2, 10"});
}

TEST_F(SnapshotStatus, WithMp2TheSubSidesCountAndAreDrawnBesideTheirBanks) {
  SetMp2(1);
  Push({Stored("M/E-1 Sub", 55, "s55")});
  Open(kStatus);
  // The same register 55 is drawn as empty without MP2.
  EXPECT_EQ(Probe(120 + 58 * 5 + 1, 165 + 26 * 5 + 1), 0xE48B1Bu);
  Select(55);
  EXPECT_TRUE(ShowsTextOver(356, 103, "ME1S", 2, 0xFFFFFF, kGround));
}

TEST_F(SnapshotStatus, CopyGoesFromEachRegionHoldingFromAndDeleteClearsFromAndTo) {
  Push({Stored("M/E-1", 12, "m12"), Stored("DME1", 12, "d12"), Stored("User1", 40, "u40")});
  Open(kStatus);
  EXPECT_EQ(LabelOf(50), "From --\n--------");
  EXPECT_EQ(LabelOf(51), "To --\n--------");
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);
  Select(12);
  TouchButton(50);
  EXPECT_EQ(LabelOf(50), "From 12\nm12");
  EXPECT_EQ(LabelOf(51), "To 12\nm12") << "the current register's own name";
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "From is the current register";
  Select(40);
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
  EXPECT_EQ(LabelOf(51), "To 40\nu40");
  Sent();
  TouchButton(51);
  // One put goes out for each region holding register 12, with that region as both source and
  // destination. User1 holds 40 but not 12, so it gets none.
  EXPECT_EQ(Puts(), (std::vector<std::string>{
                        "put Snapshot@Snapshot@Copy#2,12,12,2,40,false",
                        build::FourMe ? "put Snapshot@Snapshot@Copy#2000,12,12,2000,40,false"
                                      : "put Snapshot@Snapshot@Copy#4000,12,12,4000,40,false"}));
  Touch(X(12), Y(12));
  EXPECT_EQ(KnobValue(1), 40) << "busy";
  // This ends the busy state and also changes the header: M/E-1 now holds 40 beside User1, and its
  // name is shown rather than u40.
  Push(Stored("M/E-1", 40, "m40"));
  Tick();
  EXPECT_TRUE(ShowsText(320, 84, "40:  m40", 3, 0xB4FFC8, 2)) << "the map follows the value";

  Select(12);
  TouchButton(52);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Snapshot Delete");
  TouchBoxKey(16);  // Yes
  // Unlike Copy, Delete joins the holders in one mask: 0x2 for M/E-1 plus 0x4000 for DME1 gives
  // 4002.
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Snapshot@Delete#2002,12,12"
                                                           : "put Snapshot@Snapshot@Delete#4002,12,12"});
  // Only M/E-1 reports its register empty here, DME1 does not, yet From and To are already
  // cleared. The value also ends the busy state, without which Select(40) would fail.
  Push(Empty("M/E-1", 12));
  EXPECT_EQ(LabelOf(50), "From --\n--------");
  EXPECT_EQ(LabelOf(51), "To --\n--------");

  Select(40);
  TouchButton(53);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.entry, "m40");
  AnswerKeyboard("n.4");
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Snapshot@Rename#22,40,n_4"
                                                           : "put Snapshot@Snapshot@Rename#42,40,n_4"})
      << "M/E-1 and User1";
}

}  // namespace
