// The Snapshot Copy, Move and Swap pages: the command of two regions' mask bits and ranges, the
// region pair rule, the switcherless fallback to DME1, MP2 Auto Correct, W/o Name, the two ranges
// and the arrow between the lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/graphics.h"
#include "tests/pages/registers/snapshot_harness.h"

namespace {

using namespace snapshot_test;

using SnapshotPair = SnapshotPageTest;
// List 1 is the left one and list 2 the right one; the numbers passed to CellOf, Marked and
// List_IsAll count from 1, the array from 0.
const ListRecord& kLeft = SnapshotPairLists[0];
const ListRecord& kRight = SnapshotPairLists[1];

TEST_F(SnapshotPair, CopyNamesBothRegionsByTheirMaskBitsAndMp2AutoCorrectFollowsTheSubSides) {
  // MP2 is set before the page opens because the registration is expected among the messages of
  // the opening itself.
  SetMp2(1);
  Open(kCopy);
  EXPECT_TRUE(Has(Sent(), "add Snapshot@Snapshot@MP2 Auto Correct"));
  PickRegion(1, Code("M/E-2"));
  PickRegion(2, Code("M/E-1 Sub"));
  EXPECT_EQ(LabelOf(1), "M/E-2");
  EXPECT_EQ(LabelOf(2), "M/E-1 Sub");
  TurnKnob(3, 3);
  TurnKnob(1, 5);
  TurnKnob(2, 10);
  Sent();
  TouchButton(49);
  // The fields are the left region's mask in hex without a prefix, its first and last register,
  // the right region's mask, its first register and the W/o Name flag. Count 3 from register 5
  // ends at 5 + 3 - 1 = 7.
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Snapshot@Copy#4,5,7,800000,10,false"
                                                           : "put Snapshot@Snapshot@Copy#4,5,7,1000000,10,false"});
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED) << "exactly one Sub side";
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Snapshot@MP2 Auto Correct#false"});
  // The touch has put false, but the key's state is checked after the server's own value, true,
  // has come in.
  Push("Snapshot@Snapshot@MP2 Auto Correct#true");
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Copy@MP2 Auto Correct#true"));
  EXPECT_EQ(BT_GetState(52), BT_STATE_ON);
  PickRegion(1, Code("M/E-2 Sub"));
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED) << "both Sub sides";
  PickRegion(2, Code("P/P"));
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED);
  TouchButton(50);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Copy@W/o Name#true"));
  Sent();
  TouchButton(49);
  // Choosing other regions has left the ranges alone: still 5 to 7 and 10. The masks are now those
  // of M/E-2 Sub and P/P, and the last field follows W/o Name.
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Snapshot@Copy#1000000,5,7,1,10,true"
                                                           : "put Snapshot@Snapshot@Copy#2000000,5,7,1,10,true"});
  Open(kSwap);
  const std::vector<std::string> swap = Sent();
  EXPECT_TRUE(Has(swap, "remove Snapshot@Snapshot@MP2 Auto Correct"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Snapshot@Swap@W/o Name#true")) << "W/o Name holds for every pair page";
  // Regions, ranges and W/o Name are shared by the pair pages, so Swap sends the same fields as
  // the last Copy without any new choice.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Snapshot@Swap#1000000,5,7,1,10,true"
                                                           : "put Snapshot@Snapshot@Swap#2000000,5,7,1,10,true"});
}

// Each list takes the entries of its own region (both lists when the regions are the same), with
// the summary of the hold and attributes, and fills from the store when a page is entered.
TEST_F(SnapshotPair, EachListTakesItsOwnRegionsEntries) {
  Open(kCopy);
  PickRegion(1, Code("M/E-1"));
  PickRegion(2, Code("M/E-2"));
  // Rows count from 0, so register 3 is row 2. Columns 1, 2 and 3 are name, state and summary: the
  // held A gives " x" and the dissolve time " D".
  Push({Stored("M/E-1", 3, "left", "", "A", "30"), Stored("M/E-2", 3, "right", "L")});
  EXPECT_EQ(CellOf(1, 1, 2), "left");
  EXPECT_EQ(CellOf(1, 3, 2), " x D");
  EXPECT_EQ(CellOf(2, 1, 2), "right");
  EXPECT_EQ(CellOf(2, 2, 2), "L");
  EXPECT_EQ(CellOf(2, 3, 2), "");
  // Nothing is pushed after this opening, so the names below can come only from values filed
  // earlier.
  Open(kMove);
  EXPECT_EQ(CellOf(1, 1, 2), "left");
  EXPECT_EQ(CellOf(2, 1, 2), "right");
  PickRegion(2, Code("M/E-1"));
  Push(Stored("M/E-1", 5, "both"));
  EXPECT_EQ(CellOf(1, 1, 4), "both");
  EXPECT_EQ(CellOf(2, 1, 4), "both");
  // Register 3 of the right list read "right" before; the change of region has replaced it with
  // the entry of M/E-1.
  EXPECT_EQ(CellOf(2, 1, 2), "left");
}

TEST_F(SnapshotPair, WithoutMp2ThereIsNoAutoCorrectKey) {
  Open(kMove);
  EXPECT_TRUE(Containing(Sent(), "MP2 Auto Correct").empty());
  EXPECT_EQ(ButtonOf(52), nullptr);
  // Leaving Move must not send a remove either, since nothing was registered.
  Open(kLock);
  EXPECT_TRUE(Containing(Sent(), "MP2 Auto Correct").empty());
}

TEST_F(SnapshotPair, TheOtherRegionStaysOnlyWhenItIsOfTheSameKind) {
  Open(kCopy);
  PickRegion(2, Code("M/E-1"));
  // The region just picked wins and the other side gives way, whichever list the pick was made in.
  PickRegion(1, Code("User3"));
  EXPECT_EQ(LabelOf(2), "User 3") << "a User region pairs with itself only";
  PickRegion(2, Code("RTR"));
  EXPECT_EQ(LabelOf(1), "RTR");
  PickRegion(1, Code("P/P"));
  EXPECT_EQ(LabelOf(2), "P/P");
  PickRegion(2, Code("M/E-2"));
  EXPECT_EQ(LabelOf(1), "P/P") << "banks pair with banks";
  // With a switcher the DME channels pair in twos (the four-M/E pane has no DME 3ch and 4ch).
  PickRegion(1, Code("DME1"));
  // DME5 and DME1 are in different twos, so the left side moves to DME5; DME6 then shares a two
  // with DME5 and changes nothing, while DME7 starts the next.
  PickRegion(2, Code("DME5"));
  EXPECT_EQ(LabelOf(1), "DME 5ch");
  PickRegion(1, Code("DME6"));
  EXPECT_EQ(LabelOf(2), "DME 5ch");
  PickRegion(1, Code("DME7"));
  EXPECT_EQ(LabelOf(2), "DME 7ch");
  // A touch beside the keys chooses nothing: the lists are loaded again all the same.
  TouchButton(1);
  Touch(20, 20);
  Settle();
  EXPECT_EQ(LabelOf(1), "DME 7ch");
}

TEST_F(SnapshotPair, WithoutASwitcherTheDmeChannelsPairInFours) {
  ActiveSwrCount = 0;
  Open(kCopy);
  EXPECT_EQ(LabelOf(1), "DME 1ch") << "no switcher: both regions become DME1";
  EXPECT_EQ(LabelOf(2), "DME 1ch");
  PickRegion(2, Code(build::FourMe ? "DME2" : "DME3"));  // the four-M/E pane has no DME 3ch
  EXPECT_EQ(LabelOf(1), "DME 1ch") << "DME1-DME4 is one group";
  PickRegion(2, Code("DME5"));
  EXPECT_EQ(LabelOf(1), "DME 5ch");
  // DME6 stays because DME5 to DME8 form one group here; paired in twos, DME8 would not accept it.
  EXPECT_EQ(SnapshotPair_Fit(Snapshot_FindRegion("DME8"), Snapshot_FindRegion("DME6")), Snapshot_FindRegion("DME6"));
}

TEST_F(SnapshotPair, TheRangesStayWithin99AndTheAllKeysGoTogether) {
  Open(kCopy);
  Sent();
  PickRegion(2, Code("M/E-1"));
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Snapshot@Attribute@M/E-1@List"})
      << "one read for the region of both lists";
  // With all 99 registers of M/E-1 filed, a later read can concern M/E-2 alone. M/E-2 gets a
  // single entry, so its list still counts as incomplete.
  Push(AllEmpty("M/E-1"));
  Push({Stored("M/E-1", 2, "two"), Stored("M/E-2", 3, "m2")});
  EXPECT_EQ(CellOf(1, 1, 1), "two");
  EXPECT_EQ(CellOf(2, 1, 1), "two") << "the same region fills both lists";
  EXPECT_EQ(CellOf(1, 2, 2), "e");
  EXPECT_GT(CellPixels(kLeft, 1, 2, 0x787878), 0) << "an empty register is dimmed";
  PickRegion(2, Code("M/E-2"));
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Snapshot@Attribute@M/E-2@List"})
      << "only the list whose region lacks entries is read";
  EXPECT_EQ(CellOf(2, 1, 2), "m2");

  TurnKnob(3, 4);
  // Four registers have to fit below 99, so the start is held at 99 - 4 = 95 counted from 0, which
  // the knob shows as 96.
  TurnKnob(2, 98);
  EXPECT_EQ(SnapshotState.first2, 95);
  EXPECT_EQ(KnobValue(2), 96);
  EXPECT_EQ(Marked(2), Rows(95, 98));
  // Row 97 with four registers would run past the end, so the left range is pulled back to row 95
  // as well.
  TouchRow(kLeft, 97);
  EXPECT_EQ(Marked(1), Rows(95, 98));
  EXPECT_EQ(KnobValue(1), 96);
  TouchAll(kRight);
  EXPECT_EQ(SnapshotState.count, 99);
  EXPECT_EQ(List_IsAll(1), 1) << "list 1's ALL goes with list 2's";
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(2), 1);
  EXPECT_EQ(KnobValue(3), 99);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  // A new count ends ALL on both lists but keeps their starts at register 1, leaving rows 0 and 1
  // marked.
  TurnKnob(3, 2);
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(List_IsAll(2), 0);
  EXPECT_EQ(Marked(2), Rows(0, 1));
}

TEST_F(SnapshotPair, SwapShowsTheDoubleArrowAndCopyAndMoveTheSingleOne) {
  const std::vector<std::pair<uint32_t, int32_t>> pages = {{kCopy, IMG_migiya}, {kMove, IMG_migiya}, {kSwap, IMG_ryouya}};
  for (const auto& p : pages) {
    Open(p.first);
    SDL_Surface* image = Graphics_Image(p.second);
    // Asserted, not just expected, because the image's size is read through this pointer below.
    ASSERT_NE(image, nullptr);
    EXPECT_TRUE(ShowsImage(385, 250, p.second)) << std::hex << p.first;
    EXPECT_EQ(Probe(385 + image->w / 2, 250 + image->h / 2), ImagePixel(image, image->w / 2, image->h / 2));
  }
}

}  // namespace
