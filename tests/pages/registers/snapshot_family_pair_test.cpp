// The Wipe, DME and Key Snapshot Copy, Move and Swap pages: the command of the two regions' masks
// and ranges, the two ranges by knob and ALL key, W/o Name across the pages, both lists filled
// from the store (each reading its own region's list), and the arrow between the lists.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphics.h"
#include "tests/pages/registers/snapshot_family_harness.h"

namespace {

using namespace snapshot_family_test;

using SnapshotFamilyPair = SnapshotFamilyTest;
const ListRecord& kLeft = SnapshotFamilyPairLists[0];
const ListRecord& kRight = SnapshotFamilyPairLists[1];

bool ShowsArrow(int32_t image) {
  SDL_Surface* s = Graphics_Image(image);
  return s && ShowsImage(385, 250, image) && Probe(385 + s->w / 2, 250 + s->h / 2) == ImagePixel(s, s->w / 2, s->h / 2);
}

TEST_F(SnapshotFamilyPair, CopySendsBothRegionsMaskBitsAndTheRanges) {
  SetMp2(1);
  Open(kWipeCopy);
  EXPECT_TRUE(ShowsArrow(IMG_migiya));
  PickRegion(1, 0x101);
  PickRegion(2, 0x105);
  EXPECT_EQ(LabelOf(1), "M/E-1");
  EXPECT_EQ(LabelOf(2), "M/E-1 Sub");
  TurnKnob(3, 3);
  TurnKnob(1, 3);
  TurnKnob(2, 6);
  TouchButton(50);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Wipe Snapshot@Copy@W/o Name#true"));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Wipe Snapshot@Copy#2,3,5,800000,6,true"
                                                           : "put Snapshot@Wipe Snapshot@Copy#2,3,5,1000000,6,true"});

  // Count 4 and the To Reg knob at 9: the second register is pulled back to 7.
  TurnKnob(3, 4);
  TurnKnob(2, 9);
  EXPECT_EQ(KnobValue(2), 7);
  EXPECT_EQ(Marked(2), Rows(6, 9));
  TurnKnob(2, 11);
  EXPECT_EQ(WipeSnapshotFamily.state->second, 6) << "values outside 1..10 are ignored";
  TouchRow(kRight, 8);
  EXPECT_EQ(KnobValue(2), 7) << "a touch is pulled back too";
  TouchRow(kLeft, 1);
  EXPECT_EQ(KnobValue(1), 2);
  EXPECT_EQ(Marked(1), Rows(1, 4));

  // The ALL key of list 2: count 10, both first registers 1, list 1's ALL on too.
  TouchAll(kRight);
  EXPECT_EQ(KnobValue(3), 10);
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(2), 1);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(List_IsAll(2), 1);
  EXPECT_EQ(Marked(1), Rows(0, 9));
  TouchAll(kLeft);
  EXPECT_EQ(KnobValue(3), 1);
  EXPECT_EQ(List_IsAll(2), 0);
  TouchAll(kLeft);

  // W/o Name holds for Move and Swap, whose lamps show it on entry.
  Open(kWipeSwap);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Wipe Snapshot@Swap@W/o Name#true"));
  EXPECT_TRUE(ShowsArrow(IMG_ryouya));
  EXPECT_EQ(List_IsAll(1), 1) << "the count covers every register";
  EXPECT_EQ(KnobLabel(1), "Left Reg");
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Wipe Snapshot@Swap#2,1,10,800000,1,true"
                                                           : "put Snapshot@Wipe Snapshot@Swap#2,1,10,1000000,1,true"});
  Open(kWipeMove);
  EXPECT_TRUE(ShowsArrow(IMG_migiya));
  TouchButton(50);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Wipe Snapshot@Move@W/o Name#false"));
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Wipe Snapshot@Move#2,1,10,800000,1,false"
                                                           : "put Snapshot@Wipe Snapshot@Move#2,1,10,1000000,1,false"});
}

TEST_F(SnapshotFamilyPair, BothListsFillFromTheStoreAndEachReadsItsOwnRegion) {
  Open(kWipeCopy);
  EXPECT_EQ(Containing(Sent(), "@List"), (std::vector<std::string>{"read Snapshot@Wipe Snapshot@M/E-1@List",
                                                                  "read Snapshot@Wipe Snapshot@M/E-1@List"}));
  Push(AllStored(WipeSnapshotFamily, "M/E-2"));
  PickRegion(1, 0x102);
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Wipe Snapshot@M/E-1@List"})
      << "the store holds M/E-2's ten; list 2 still lacks M/E-1's";
  PickRegion(2, 0x102);
  EXPECT_TRUE(Containing(Sent(), "@List").empty());
  for (int32_t row = 0; row < 10; ++row) {
    EXPECT_EQ(CellOf(1, 1, row), "M/E-2" + std::to_string(row + 1));
    EXPECT_EQ(CellOf(2, 1, row), CellOf(1, 1, row));
  }
  PickRegion(2, 0x100);
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Wipe Snapshot@P/P@List"});
  EXPECT_EQ(CellOf(2, 1, 0), "");
  // A value fills the list of its region; "e" and "E" and the dimming follow the store.
  Push({Wipe("P/P", 3, "pp3", "E"), Wipe("M/E-2", 4, "m2four", "L")});
  EXPECT_EQ(CellOf(2, 1, 2), "pp3");
  EXPECT_EQ(CellOf(2, 2, 2), "e") << "M/E-2 holds register 3";
  EXPECT_EQ(CellOf(1, 2, 3), "L");
  EXPECT_GT(CellPixels(kRight, 1, 2, 0x787878), 0);
  Push(Wipe("M/E-2", 3, "gone", "E"));
  EXPECT_EQ(CellOf(2, 2, 2), "E");
  EXPECT_EQ(CellOf(1, 2, 2), "E");
  // A pane result that is no region of the table leaves the region.
  TouchButton(1);
  ASSERT_NE(TopPane(), nullptr);
  TopPane()->result = 0x160;  // the pane closes with the router's code
  Settle();
  ASSERT_EQ(TopPane(), nullptr);
  EXPECT_EQ(LabelOf(1), "M/E-2");
}

TEST_F(SnapshotFamilyPair, DmeAndKeyPagesSendTheirOwnCommands) {
  Open(kDmeCopy);
  PickRegion(2, 0x100);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@DME Snapshot@Copy#2,1,1,1,1,false"});
  Open(0x63450000);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@DME Snapshot@Swap#2,1,1,1,1,false"});

  Open(kKeyCopy);
  EXPECT_EQ(Containing(Sent(), "@List").size(), 2u);
  EXPECT_EQ(LabelOf(1), "M/E1 Key1");
  PickRegion(2, 0x01);
  EXPECT_EQ(LabelOf(2), "P/P Key1");
  TurnKnob(3, 2);
  TurnKnob(2, 3);
  EXPECT_EQ(List_GetRowCount(1), 4);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{
                        "put Snapshot@Key Snapshot@Copy#0000000000000100,1,2,0000000000000001,3,false"});
  TurnKnob(2, 4);
  EXPECT_EQ(KnobValue(2), 3) << "four registers a key";
  TouchAll(kLeft);
  EXPECT_EQ(KnobValue(3), 4);
  Push(Key("P/P@Key1", 2, "pk"));
  EXPECT_EQ(CellOf(2, 1, 1), "pk");
  Open(0x63540000);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{
                        "put Snapshot@Key Snapshot@Move#0000000000000100,1,4,0000000000000001,1,false"});
}

}  // namespace
