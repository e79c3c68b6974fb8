// The Effect 1-99 Copy/Merge, Move and Swap pages: the two lists and their regions, the range
// commands, W/o Name, Merge and MP2 Auto Correct, and the region rules between the two sides.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "core/graphics.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"
#include "tests/pages/effect/effect_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace effect_test;

// The Lock page takes no part in pair commands. It serves as the page to leave to when the
// "remove" messages are checked.
constexpr uint32_t kCopyMerge = 0x62230000, kMove = 0x62240000, kSwap = 0x62250000, kLock = 0x62220000;
const ListRecord& kSource = Effect199PairLists[0];
const ListRecord& kDestination = Effect199PairLists[1];

class EffectPair : public EffectPageTest {
 protected:
  // A region chosen in the single-choice pane of side 1 (source) or 2 (destination).
  void ChooseSide(int32_t side, const char* region) {
    // Buttons 1 and 2 carry the regions of the two sides, so the side number is also the button
    // id.
    TouchButton(side);
    ASSERT_NE(TopPane(), nullptr);
    TouchPaneKey(static_cast<int32_t>(Code(region)));
    // A single-choice pane closes by itself on the chosen key. A pane still open means the key was
    // refused or not found.
    ASSERT_EQ(TopPane(), nullptr);
  }
  // Both labels in one string, because a choice on one side can change the other, and a single
  // comparison then catches both.
  static std::string Regions() { return LabelOf(1) + " | " + LabelOf(2); }
  // Whether the screen shows the image with its top-left corner at (x, y), probed at a few points.
  static bool ShowsImageAt(int32_t image, int32_t x, int32_t y) {
    // Four probes near two corners, at the centre and on the top edge stand for a full comparison.
    // An image that is not loaded counts as not shown, which also keeps the probes off a null
    // surface.
    SDL_Surface* s = Graphics_Image(image);
    if (!s) return false;
    for (const auto& p : {std::pair<int32_t, int32_t>{1, 1}, {s->w / 2, s->h / 2}, {s->w - 2, s->h - 2}, {s->w / 3, 2}})
      if (Probe(x + p.first, y + p.second) != ImagePixel(s, p.first, p.second)) return false;
    return true;
  }
};

TEST_F(EffectPair, CopyMergeSendsTheRangeFromTheSourceToTheDestination) {
  Open(kCopyMerge);
  EXPECT_TRUE(ShowsImageAt(IMG_migiya, 385, 250));
  ChooseSide(2, "M/E-2");
  EXPECT_EQ(Regions(), "M/E-1 | M/E-2");
  // Row 2 is register 3. Knob 3 sets the count to 3 and knob 2 the first destination register to
  // 10, so the command carries the source range 3,5 and the destination start 10.
  TouchRow(kSource, 2);
  TurnKnob(3, 3);
  TurnKnob(2, 10);
  // Button 50 is W/o Name, and its state becomes the last field of the command: true here, false
  // once it is touched again on the Swap page.
  TouchButton(50);
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Copy/Merge@Copy#M/E-1,3,5,M/E-2,10,true"});
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED) << "Merge takes one register";
  // The count goes from 3 to 1 and then to 2, which pins the rule to exactly one register. The
  // Merge command accordingly carries a single source register and no W/o Name field.
  TurnKnob(3, 1);
  EXPECT_EQ(BT_GetInhibit(51), BT_RELEASED);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Copy/Merge@Merge#M/E-1,3,M/E-2,10"});
  TurnKnob(3, 2);
  EXPECT_EQ(BT_GetInhibit(51), BT_GREYED);

  // The regions, range and W/o Name stay for Move and Swap; each reads both lists on entry.
  Open(kMove);
  EXPECT_EQ(Regions(), "M/E-1 | M/E-2");
  EXPECT_EQ(BT_GetState(50), BT_STATE_ON);
  // The count was left at 2 by the last knob turn on the Copy/Merge page, so the range is now 3,4.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Move@Move#M/E-1,3,4,M/E-2,10,true"});
  // P/P and M/E-2 are both banks and may face each other, so changing the source leaves the
  // destination alone.
  ChooseSide(1, "P/P");
  Sent();
  Open(kSwap);
  EXPECT_EQ(Containing(Sent(), "@Attribute@List@"), (std::vector<std::string>{"read Effect@Effect@Attribute@List@P/P",
                                                                              "read Effect@Effect@Attribute@List@M/E-2"}));
  EXPECT_TRUE(ShowsImageAt(IMG_ryouya, 385, 250));
  EXPECT_EQ(ButtonOf(51), nullptr);
  TouchButton(50);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Swap@Swap#P/P,3,4,M/E-2,10,false"});
}

TEST_F(EffectPair, ListsShowBothRegionsAndTheRangeStaysInsideThem) {
  // The values arrive before any page is open, so the lists must fill from the store when they are
  // first shown.
  Push({Stored("M/E-1", 4, "src4"), Stored("User3", 4, "usr4"), Empty("User3", 5)});
  Open(kCopyMerge);
  EXPECT_EQ(CellOf(1, 1, 3), "src4");
  ChooseSide(1, "User3");
  EXPECT_EQ(Regions(), "User 3 | User 3") << "a user region faces only itself";
  EXPECT_EQ(CellOf(2, 1, 3), "usr4");
  EXPECT_EQ(CellOf(2, 2, 4), "E");
  EXPECT_GT(CellPixels(kDestination, 0, 4, 0x787878), 0) << "an empty register is grey";
  EXPECT_EQ(CellPixels(kDestination, 0, 3, 0x787878), 0);
  // Both sides show User3, so one pushed value has to reach both lists.
  Push(Stored("User3", 4, "again"));
  EXPECT_EQ(CellOf(1, 1, 3), "again");
  EXPECT_EQ(CellOf(2, 1, 3), "again");

  // With a count of 1 the range may start at 95. Raising the count to 10 pulls the start back to
  // 90, because 90 + 9 = 99 is the last register.
  TurnKnob(1, 95);
  TurnKnob(3, 10);
  EXPECT_EQ(KnobValue(1), 90);
  EXPECT_EQ(Marked(1), Rows(89, 98));
  // The ALL state is common to both lists. Set from the destination it marks both, and cleared
  // from the source it drops both to register 1.
  TouchAll(kDestination);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(List_IsAll(2), 1);
  EXPECT_EQ(Marked(1), Rows(0, 98));
  EXPECT_EQ(Marked(2), Rows(0, 98));
  EXPECT_EQ(KnobValue(3), 99);
  TouchAll(kSource);
  EXPECT_EQ(List_IsAll(2), 0);
  EXPECT_EQ(Marked(2), Rows(0, 0));
}

TEST_F(EffectPair, RegionRulesBetweenTheTwoSides) {
  Open(kCopyMerge);
  ChooseSide(2, "M/E-2");
  ChooseSide(1, "User3");
  EXPECT_EQ(Regions(), "User 3 | User 3");
  // Four DME channels (a switcher is active): the channels pair in twos.
  ChooseSide(1, "DME2");
  ChooseSide(2, "DME3");
  EXPECT_EQ(Regions(), "DME 3ch | DME 3ch");
  ChooseSide(1, "DME2");
  EXPECT_EQ(Regions(), "DME 2ch | DME 2ch");
  Sent();
  // DME1 and DME2 form a pair, so side 1 keeps its region this time. Its list is read again all
  // the same.
  ChooseSide(2, "DME1");
  EXPECT_EQ(Regions(), "DME 2ch | DME 1ch");
  EXPECT_EQ(Starting(Sent(), "read "), (std::vector<std::string>{"read Effect@Effect@Attribute@List@DME2",
                                                                  "read Effect@Effect@Attribute@List@DME1"}))
      << "both lists are read again, the source first";
  // Channels 5-8 face any of 5-8 even with four DME channels.
  ChooseSide(1, "DME5");
  ChooseSide(2, "DME7");
  EXPECT_EQ(Regions(), "DME 5ch | DME 7ch");
  ChooseSide(1, "DME8");
  EXPECT_EQ(Regions(), "DME 8ch | DME 7ch");
  ChooseSide(2, "DME3");
  EXPECT_EQ(Regions(), "DME 3ch | DME 3ch");
  ChooseSide(1, "Dev2");
  ChooseSide(2, "Dev12");
  EXPECT_EQ(Regions(), "DEV2 | DEV12");
  ChooseSide(2, "P-Bus");
  EXPECT_EQ(Regions(), "P-Bus | P-Bus");
  // M/E-3 replaces P-Bus on both sides first. P/P is then accepted opposite it.
  ChooseSide(1, "M/E-3");
  ChooseSide(2, "P/P");
  EXPECT_EQ(Regions(), "M/E-3 | P/P") << "the banks face each other";

  // Without a switcher the channels go in fours, and no bank or early user region is offered.
  ActiveSwrCount = 0;
  Open(kCopyMerge);
  EXPECT_EQ(Regions(), build::FourMe ? "User 2 | User 2" : "User 7 | User 7");
  ChooseSide(1, "DME2");
  ChooseSide(2, "DME4");
  EXPECT_EQ(Regions(), "DME 2ch | DME 4ch");
  ChooseSide(2, "DME5");
  EXPECT_EQ(Regions(), "DME 5ch | DME 5ch");
  // The rule itself, asked directly: channels 2 and 5 lie in different groups of four.
  EXPECT_FALSE(EffectPair_Compatible(EffectRegs_RowOfName("DME2"), EffectRegs_RowOfName("DME5")));
}

TEST_F(EffectPair, Mp2AutoCorrectIsOfferedBetweenAMainAndASubRegion) {
  SetMp2(1);
  struct Page {
    uint32_t id;
    const char* item;
  };
  for (const Page& p : {Page{kCopyMerge, "Copy/Merge"}, Page{kMove, "Move"}, Page{kSwap, "Swap"}}) {
    Open(p.id);
    // Each page has an item of its own, named after the page. It is added on entry and removed on
    // leaving, so that the server sends its value only while the page is shown.
    const std::string item = std::string("Effect@Effect@") + p.item + "@MP2 Auto Correct";
    EXPECT_TRUE(Has(Sent(), "add " + item)) << p.item;
    ASSERT_NE(ButtonOf(52), nullptr);
    Open(kLock);
    EXPECT_TRUE(Has(Sent(), "remove " + item)) << p.item;
  }
  Open(kCopyMerge);
  // The cases in turn: M/E-1 against its own Sub is offered, main against main and Sub against Sub
  // are not, and M/E-1 Sub against M/E-2 is. One side must be a Sub and the other a main region,
  // but not of the same bank.
  ChooseSide(2, "M/E-1 Sub");
  ChooseSide(1, "M/E-1");
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED);
  ChooseSide(2, "M/E-2");
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
  ChooseSide(1, "M/E-1 Sub");
  ChooseSide(2, "M/E-2 Sub");
  EXPECT_EQ(BT_GetInhibit(52), BT_GREYED);
  ChooseSide(2, "M/E-2");
  EXPECT_EQ(BT_GetInhibit(52), BT_RELEASED);

  Push("Effect@Effect@Copy/Merge@MP2 Auto Correct#true");
  EXPECT_EQ(BT_GetState(52), BT_STATE_ON);
  Sent();
  // The touch sends the opposite of the state shown and leaves the lamp alone. Only the value
  // pushed back by the server switches it.
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Copy/Merge@MP2 Auto Correct#false"});
  EXPECT_EQ(BT_GetState(52), BT_STATE_ON) << "the lamp waits for the server";
  Push("Effect@Effect@Copy/Merge@MP2 Auto Correct#false");
  EXPECT_EQ(BT_GetState(52), BT_STATE_OFF);

  // With both flags at 0 the button is not created at all, rather than greyed, and no message
  // names its item.
  Mp2Flag[0] = Mp2Flag[1] = 0;
  Open(kMove);
  EXPECT_EQ(ButtonOf(52), nullptr);
  EXPECT_TRUE(Containing(Sent(), "MP2 Auto Correct").empty());
}

}  // namespace
