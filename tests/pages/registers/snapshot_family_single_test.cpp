// The Wipe, DME and Key Snapshot pages with one list (Lock, Delete, Rename): the region masks of
// choices made in the real region pane, the range by row, knob and ALL key, the lock lamp, Recall,
// the list entries with their "e"/"E" and region marks, the region status strips, the Delete box
// and the Name keyboard, the records of all nineteen pages, and the operation pages' register
// knobs, scroll bars and ALL keys as the screen shows them.
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/button_procs.h"
#include "components/side_column.h"
#include "components/tabs.h"
#include "core/graphics.h"
#include "core/page_tables.h"
#include "files/file_inhibit.h"
#include "kit/boxes.h"
#include "tests/pages/registers/snapshot_family_harness.h"

namespace {

using namespace snapshot_family_test;

using WipeSnapshotPages = SnapshotFamilyTest;
using KeySnapshotPages = SnapshotFamilyTest;
const ListRecord& kWipeList = WipeSnapshotRangeLists[0];

constexpr RgbColor kDim = 0x787878, kWhite = 0xFFFFFF, kTitle = 0xB4FFC8;

// The x of a mark column's title (column 3 on) of a family's list.
int32_t TitleX(const ListRecord& list, int32_t column) {
  // Sums the widths of the columns before the wanted one; the 4 added at the end is the text's
  // inset in its cell.
  int32_t x = list.x;
  for (int32_t c = 0; c < column; ++c) x += list.widths[c];
  return x + 4;
}

TEST_F(WipeSnapshotPages, LockTakesTheChosenRegionsAndKeepsTheRangeWithinTen) {
  Open(kWipeLock);
  ChooseRegions({0x101, 0x102});
  // The region touched last becomes the current one, whose name the key shows; "etc..." says that
  // more than one is chosen.
  EXPECT_EQ(LabelOf(1), "M/E-2\netc...");
  TurnKnob(3, 4);
  TurnKnob(1, 9);
  // The last allowed first register is 10 - 4 + 1 = 7. Rows count from 0, so registers 7 to 10 are
  // rows 6 to 9.
  EXPECT_EQ(KnobValue(1), 7) << "count 4 from register 9 is pulled back to 7";
  EXPECT_EQ(Marked(1), Rows(6, 9));
  Sent();
  TouchButton(49);
  // The command carries the mask in hex, then the first and last register, not a count: 0x2 for
  // M/E-1 and 0x4 for M/E-2 give 6, and four registers from 7 end at 10.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Lock#6,7,10"});
  // The lamp follows the stored lock flag of the current region's first selected register, and the
  // lamp's state decides whether the next press sends Lock or UnLock.
  Push(Wipe("M/E-2", 7, "SEVEN", "L"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Wipe Snapshot@Lock@Lock#true"));
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@UnLock#6,7,10"});
  Push(Wipe("M/E-1", 7, "other", "X"));
  // The UnLock press did not turn the lamp off either; it stays on until an entry for M/E-2's
  // register 7 arrives without the lock.
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON) << "another region's entry leaves the lamp";

  // Recall, which no record carries: lower-case mask and a blank after the comma, then one register.
  PostButton("LOCAL@Wipe Snapshot@Lock@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Recall#6, 7"});
  // Recall keeps the first register but cuts the count to 1, so row 6 alone stays marked.
  EXPECT_EQ(KnobValue(3), 1);
  EXPECT_EQ(Marked(1), Rows(6, 6));

  // The ALL key: every register from register 1; knob 3 at 10 selects them all with ALL off.
  TouchAll(kWipeList);
  EXPECT_EQ(List_IsAll(1), 1);
  EXPECT_EQ(KnobValue(3), 10);
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(Marked(1), Rows(0, 9));
  TouchAll(kWipeList);
  // A second touch of ALL goes back to a count of 1.
  EXPECT_EQ(KnobValue(3), 1);
  TurnKnob(1, 5);
  TurnKnob(3, 10);
  // Count 10 leaves room for first register 10 - 10 + 1 = 1 alone, so the 5 set before is pulled
  // back. The same rows are marked as with ALL, yet the ALL key stays off.
  EXPECT_EQ(Marked(1), Rows(0, 9));
  EXPECT_EQ(List_IsAll(1), 0);
  EXPECT_EQ(KnobValue(1), 1);
  TurnKnob(3, 11);
  TurnKnob(1, 0);
  EXPECT_EQ(WipeSnapshotFamily.state->count, 10) << "values outside 1..10 are ignored";
  // The state holds the first register from 0, so register 1 is stored as 0.
  EXPECT_EQ(WipeSnapshotFamily.state->first, 0);

  // Nothing chosen: M/E-1's list and the mask 0.
  ChooseRegions({});
  EXPECT_EQ(LabelOf(1), "Not\nSelected");
  Push(Wipe("M/E-1", 2, "me1two"));
  EXPECT_EQ(CellOf(1, 1, 1), "me1two");
  Sent();
  TouchButton(49);
  // With no region chosen Lock still sends its command, with mask 0; the Delete page stops before
  // its question box instead.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Lock#0,1,10"});
}

// The end of the region pane shows the new current region's registers from the store, reading
// its list only when the store lacks one, and the Lock key shows the lock of its first register.
TEST_F(WipeSnapshotPages, ThePaneEndReloadsTheListAndTheLockLamp) {
  Open(kWipeLock);
  // The whole region is stored first, so no list read is due later, and the next push then
  // replaces register 2 with a locked entry.
  Push(AllStored(WipeSnapshotFamily, "M/E-2"));
  Push(Wipe("M/E-2", 2, "locked", "L"));
  ChooseRegions({0x101});
  TurnKnob(3, 1);
  TurnKnob(1, 2);
  EXPECT_NE(BT_GetState(49), BT_STATE_ON);
  // Both logs are emptied so that what follows can come from the pane's end alone.
  Sent();
  Handled().clear();
  ChooseRegions({0x102});
  EXPECT_TRUE(Containing(Sent(), "@List").empty()) << "the store holds all ten of M/E-2";
  // The name is the region name followed by the register number, so this is "M/E-2" and register
  // 1.
  EXPECT_EQ(CellOf(1, 1, 0), "M/E-21");
  EXPECT_EQ(CellOf(1, 1, 1), "locked");
  EXPECT_EQ(CellOf(1, 2, 1), "L");
  EXPECT_TRUE(Has(Handled(), "LOCAL@Wipe Snapshot@Lock@Lock#true"));
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  Handled().clear();
  ChooseRegions({0x101});
  EXPECT_TRUE(Has(Handled(), "LOCAL@Wipe Snapshot@Lock@Lock#false"));
  EXPECT_NE(BT_GetState(49), BT_STATE_ON);
  // Replaces the locked entry of register 2 with a plain one, so that the lock does not stay in
  // the store.
  Push(AllStored(WipeSnapshotFamily, "M/E-2"));
}

TEST_F(WipeSnapshotPages, EntriesFillTheCurrentRegionAndMarkTheHoldingBanks) {
  Open(kWipeLock);
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@Wipe Snapshot@M/E-1@List"});
  ChooseRegions({0x101});
  Sent();
  Push(Wipe("M/E-1", 4, "NAME", "X"));
  EXPECT_EQ(CellOf(1, 1, 3), "NAME");
  // The flag "X" of a stored, unlocked register is shown as a blank.
  EXPECT_EQ(CellOf(1, 2, 3), "");
  Push({"Snapshot@Wipe Snapshot@M/E-1@List#5,TWO", Wipe("M/E-1", 11, "ELEVEN"), Wipe("M/E-1", 0, "ZERO"),
        "Snapshot@Wipe Snapshot@M/E-1#5,FIVE,X"});
  // None of the four values may touch a cell: one has no third field, two name registers outside
  // 1..10, and one comes under an item that does not end in @List.
  for (int32_t row = 0; row < 10; ++row) EXPECT_EQ(CellOf(1, 1, row), row == 3 ? "NAME" : "") << row;

  // Empty here, stored in M/E-3: "e"; once no region holds it, "E".
  Push({Wipe("M/E-1", 6, "six", "E"), Wipe("M/E-3", 6, "m3")});
  EXPECT_EQ(CellOf(1, 2, 5), "e");
  Push(Wipe("M/E-3", 6, "m3", "E"));
  EXPECT_EQ(CellOf(1, 2, 5), "E");
  // A name the table lacks stores nothing but refreshes the row's marks from the store.
  Push(Wipe("M/E-2", 6, "m2"));
  Push(Wipe("M/E-9", 6, "nine"));
  EXPECT_EQ(CellOf(1, 2, 5), "e");
  // The row keeps the current region's name even though its entry is marked empty and another
  // region holds the register.
  EXPECT_EQ(CellOf(1, 1, 5), "six");

  // Register 2 held by M/E-2 only (not chosen): the row and its mark dim; ME2 is column 4 in both builds.
  Push({Wipe("M/E-1", 2, "two", "E"), Wipe("M/E-2", 2, "m2two")});
  EXPECT_EQ(CellOf(1, 4, 1), "ME2");
  EXPECT_EQ(CellOf(1, 3, 1), "");
  // The text colour tells the two states apart: dim pixels and no white ones mean that no chosen
  // region holds the register.
  EXPECT_GT(CellPixels(kWipeList, 1, 1, kDim), 0);
  EXPECT_EQ(CellPixels(kWipeList, 1, 1, kWhite), 0);
  EXPECT_GT(CellPixels(kWipeList, 4, 1, kDim), 0);
  // M/E-1 is touched last so that it stays the current region; only the set of chosen regions
  // changes, and with it the colours.
  ChooseRegions({0x102, 0x101});
  EXPECT_GT(CellPixels(kWipeList, 1, 1, kWhite), 0) << "a chosen region holds it now";
  EXPECT_GT(CellPixels(kWipeList, 4, 1, kWhite), 0);
  EXPECT_EQ(CellPixels(kWipeList, 4, 1, kDim), 0);

  // Without MP2 a Sub region marks no column.
  Push(Wipe("M/E-1 Sub", 3, "sub"));
  EXPECT_EQ(CellOf(1, 3, 2), "");
  EXPECT_EQ(CellOf(1, 4, 2), "");
  const std::vector<const char*> titles =
      build::FourMe ? std::vector<const char*>{"ME1", "ME2", "P/P"}
                    : std::vector<const char*>{"ME1", "ME2", "ME3", "ME4", "ME5", "P/P"};
  for (size_t c = 0; c < titles.size(); ++c)
    EXPECT_TRUE(ShowsText(TitleX(kWipeList, 3 + static_cast<int32_t>(c)), 155, titles[c], 3, kTitle, 2)) << titles[c];
  // Three leading columns plus the marks: 3 + 10 in the FourMe build and 3 + 6 in the other. The
  // FourMe count holds without MP2 too, though just three titles are drawn then.
  EXPECT_EQ(kWipeList.columns, build::FourMe ? 13 : 9);

  // With MP2 (pane kind 30) the Sub side marks its bank's column; swmenu4 gives it a column of its own.
  SetMp2(1);
  Open(kWipeLock);
  // The entry of M/E-1 Sub pushed before the switch to MP2 is still in the store, so reopening the
  // page is enough to show its mark.
  EXPECT_EQ(CellOf(1, 3, 2), build::FourMe ? "" : "ME1");
  EXPECT_EQ(CellOf(1, 4, 2), build::FourMe ? "Sub" : "");
  if (build::FourMe) {
    const char* mp2_titles[] = {"ME1", "Sub", "ME2", "Sub", "ME3", "Sub", "ME4", "Sub", "P/P", "Sub"};
    for (int32_t c = 0; c < 10; ++c) EXPECT_TRUE(ShowsText(TitleX(kWipeList, 3 + c), 155, mp2_titles[c], 3, kTitle, 2));
  }
}

TEST_F(WipeSnapshotPages, StatusStripShowsTheBanksHoldingTheFirstRegister) {
  Open(kWipeLock);
  ChooseRegions({0x101});
  Push({Wipe("M/E-1", 1, "first", "L"), Wipe("M/E-2", 1, "m2"), Wipe("P/P", 1, "pp")});
  // The strip is checked after a tick, not straight after the push.
  Tick();
  EXPECT_EQ(Probe(311, 81), 0x003241u);
  EXPECT_EQ(Probe(311, 140), 0x081928u);
  EXPECT_TRUE(ShowsText(320, 84, "1:  first", 3, kTitle, 2));
  EXPECT_TRUE(ShowsTextOver(330, 103, "ME1", 2, 0xFF0000, kStripGround)) << "held and locked in a chosen region";
  EXPECT_TRUE(ShowsTextOver(370, 103, "ME2", 2, 0x464646, kStripGround)) << "held in a region not chosen";
  // Banks stand 40 pixels apart from x 330, with P/P after the last M/E: 330 + 40 * 5 = 530, or
  // 490 in the FourMe build. The strip keeps places for four M/Es there, while the list without
  // MP2 has titles for two.
  EXPECT_TRUE(ShowsTextOver(330 + 40 * (build::FourMe ? 4 : 5), 103, "P/P", 2, 0x464646, kStripGround));

  // With MP2 a Sub side held without its bank is drawn as "<bank>S" in the Sub's colour.
  SetMp2(1);
  Open(kWipeLock);
  TouchButton(1);
  // Choosing everything in the pane brings in the Sub regions, so the marks below are drawn in the
  // colour of chosen regions.
  ChooseAllInPane();
  Push(Wipe("M/E-2 Sub", 2, "sub2"));
  TurnKnob(1, 2);
  Tick();
  EXPECT_TRUE(ShowsText(320, 84, "2:  ", 3, kTitle, 2)) << "M/E-1 has no entry of register 2";
  EXPECT_TRUE(ShowsTextOver(build::FourMe ? 432 : 416, 103, "ME2S", 2, kWhite, kStripGround));
  // Now the bank and its Sub both hold register 2, so they appear as two separate texts instead of
  // one joined one.
  Push({Wipe("M/E-1", 2, "two"), Wipe("M/E-1 Sub", 2, "s")});
  Tick();
  EXPECT_TRUE(ShowsTextOver(330, 103, "ME1", 2, kWhite, kStripGround));
  EXPECT_TRUE(ShowsTextOver(build::FourMe ? 366 : 360, 103, "Sub", 2, kWhite, kStripGround));
}

TEST_F(WipeSnapshotPages, DeleteAsksFirstAndRenameSendsTheCleanedName) {
  Open(kWipeDelete);
  ChooseRegions({});
  TouchButton(49);
  // With an empty choice the press must end before the question box opens.
  EXPECT_EQ(Box_GetOpenKind(), 0) << "no region chosen";
  ChooseRegions({0x101, 0x102});
  TurnKnob(3, 4);
  TurnKnob(1, 7);
  Sent();
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Wipe SS Delete");
  TouchBoxKey(32);  // No
  // The command waits for the Yes key; No closes the box and sends nothing, and the same press can
  // then be made again.
  EXPECT_TRUE(Puts().empty());
  TouchButton(49);
  TouchBoxKey(16);  // Yes
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Delete#6,7,10"});

  // M/E-2 was touched last, so its name for register 7 is the one the keyboard will offer.
  Push(Wipe("M/E-2", 7, "LongName12"));
  Open(kWipeRename);
  // Register 7 was set on the Delete page; the family's pages share one selection, which survives
  // the change of page.
  EXPECT_EQ(KnobValue(1), 7);
  EXPECT_EQ(List_GetCurrentRow(1), 6);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  // The stored name has ten characters and is cut to the limit of eight before it is offered for
  // editing.
  EXPECT_STREQ(BoxCurrent.entry, "LongName");
  EXPECT_EQ(BoxCurrent.max_length, 8);
  AnswerKeyboard("a.b c");
  // The dot and the blank both become underscores. Rename sends a single register, not a range.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Rename#6,7,a_b_c"});
  TouchButton(49);
  AnswerKeyboard("");
  EXPECT_TRUE(Puts().empty()) << "nothing is left of the name";
  TouchRow(WipeSnapshotRenameLists[0], 2);
  EXPECT_EQ(KnobValue(1), 3);
  TurnKnob(1, 10);
  // The count of 4 set on the Delete page does not hold the register at 7 here: Rename works on
  // one register and reaches the last row.
  EXPECT_EQ(List_GetCurrentRow(1), 9);
  PostButton("LOCAL@Wipe Snapshot@Rename@Recall");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Wipe Snapshot@Recall#6, 10"});
}

TEST_F(WipeSnapshotPages, TheDmeFamilyHasItsOwnItemsStateAndBox) {
  Open(kWipeLock);
  ChooseRegions({0x102});
  TurnKnob(1, 3);
  Sent();
  Open(kDmeLock);
  EXPECT_EQ(Containing(Sent(), "@List"), std::vector<std::string>{"read Snapshot@DME Snapshot@M/E-1@List"})
      << "the DME family keeps its own current region";
  // Register 3 was set on the wipe page just before, so a selection shared between the families
  // would show 3 here.
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(LabelOf(1), "M/E-1\netc...");
  ChooseRegions({0x100});
  Push({ListValue(DmeSnapshotFamily, "P/P", 1, "dme1", "L"), Wipe("P/P", 1, "wipe1")});
  // Both pushes name region P/P and register 1 and the wipe one comes last, so a shared store
  // would show "wipe1".
  EXPECT_EQ(CellOf(1, 1, 0), "dme1");
  EXPECT_EQ(CellOf(1, 2, 0), "L");
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@DME Snapshot@UnLock#1,1,1"});
  // The same register arrives again without the lock flag, which turns the next press from UnLock
  // back to Lock.
  Push(ListValue(DmeSnapshotFamily, "P/P", 1, "dme1"));
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@DME Snapshot@Lock#1,1,1"});
  Open(0x63470000);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.entry, "dme1");
  AnswerKeyboard("d 2");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@DME Snapshot@Rename#1,1,d_2"});
  Open(kDmeDelete);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "DME SS Delete");
  TouchBoxKey(16);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@DME Snapshot@Delete#1,1,1"});
  Open(kWipeLock);
  // Coming back finds the wipe region and register as they were left, untouched by the DME
  // choices, Rename and Delete in between.
  EXPECT_EQ(LabelOf(1), "M/E-2");
  EXPECT_EQ(KnobValue(1), 3) << "the wipe family's selection is kept";
}

// Each family asks its own region pane, with and without MP2: a choice on one family's page
// leaves the other family's regions as they were.
TEST_F(WipeSnapshotPages, EachFamilyKeepsItsOwnRegionPaneWithAndWithoutMp2) {
  struct Case {
    bool mp2;
    uint32_t wipe, dme;
    const char *wipe_label, *dme_mask;
  };
  // The MP2 row must come last, because the loop switches MP2 on and does not switch it off again.
  // Its DME code 0x106 is bit 25 in the one build and bit 24 in the FourMe build.
  const Case cases[] = {
      {false, 0x102, 0x100, "M/E-2", "1"},
      {true, 0x105, 0x106, "M/E-1 Sub", build::FourMe ? "1000000" : "2000000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.mp2 ? "MP2" : "no MP2");
    if (c.mp2) SetMp2(1);
    Open(kWipeLock);
    ChooseRegions({c.wipe});
    Open(kDmeLock);
    ChooseRegions({c.dme});
    // Drops what opening the page and choosing the region sent, leaving the Lock command alone to
    // compare.
    Sent();
    TouchButton(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{std::string("put Snapshot@DME Snapshot@Lock#") + c.dme_mask + ",1,1"});
    Open(kWipeLock);
    EXPECT_EQ(LabelOf(1), c.wipe_label);
  }
}

TEST_F(KeySnapshotPages, LockAddressesTheChosenKeysByTheirMask) {
  struct Case {
    const char* what;
    // The order matters: the last key touched becomes the current one and names the region button.
    std::vector<uint32_t> keys;  // touched in order
    const char* mask;
    bool five_only;
  };
  // A code holds the bank in its high digit and the key, counted from 1, in its low one; its bit
  // is bank * 8 + key - 1. So 0x23 is bit 18 (0x40000) and 0x08 is bit 7 (0x80), together 0x40080.
  const Case cases[] = {
      {"M/E-1 Key1", {0x11}, "0000000000000100", false},
      {"P/P Key1", {0x01}, "0000000000000001", false},
      {"M/E-4 Key1", {0x41}, "0000000100000000", true},
      {"M/E-2 Key3 and P/P Key8", {0x23, 0x08}, "0000000000040080", false},
  };
  Open(kKeyLock);
  for (const Case& c : cases) {
    // The FourMe build's region pane does not offer the M/E-4 keys, so this choice cannot be made
    // there, although the region table has a row for it.
    if (c.five_only && build::FourMe) continue;
    ChooseRegions(c.keys);
    Sent();
    TouchButton(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{std::string("put Snapshot@Key Snapshot@Lock#") + c.mask + ",1,1"})
        << c.what;
  }
  EXPECT_EQ(LabelOf(1), "P/P Key8\netc...");
  TouchButton(1);
  ChooseAllInPane();
  TouchButton(49);
  // In the FourMe build P/P gives 0xFF, M/E-1 keys 1 to 4 give 0xF00 and M/E-2 keys 1 to 4 give
  // 0xF0000, together 0xF0FFF. The other build sets 48 bits, six banks of eight.
  EXPECT_EQ(Puts(), std::vector<std::string>{build::FourMe ? "put Snapshot@Key Snapshot@Lock#00000000000F0FFF,1,1"
                                                           : "put Snapshot@Key Snapshot@Lock#0000FFFFFFFFFFFF,1,1"})
      << "swmenu4's pane has keys 1-4 of M/E-1 and M/E-2 and the eight of P/P";

  ChooseRegions({0x11});
  TurnKnob(3, 3);
  TurnKnob(1, 3);
  EXPECT_EQ(KnobValue(1), 2) << "count 3 from register 3 is pulled back to 2";
  Sent();
  TouchButton(49);
  // Three registers from 2 end at 4, the last one a key has.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Key Snapshot@Lock#0000000000000100,2,4"});
  TouchAll(KeySnapshotRangeLists[0]);
  EXPECT_EQ(KnobValue(3), 4);
  EXPECT_EQ(Marked(1), Rows(0, 3));
  TurnKnob(3, 5);
  EXPECT_EQ(KeySnapshotFamily.state->count, 4) << "four registers a key";
  Push(Key("M/E-1@Key1", 1, "k1", "L"));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Key Snapshot@Lock@Lock#true"));
  PostButton("LOCAL@Key Snapshot@Lock@Recall");
  // A key mask keeps its sixteen digits in Recall; just the blank after the comma differs from the
  // other commands' form.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Key Snapshot@Recall#0000000000000100, 1"});
}

TEST_F(KeySnapshotPages, EntriesDeleteAndRenameOfTheKeyFamily) {
  Open(kKeyDelete);
  // Key lists are read under an extra "Attribute" level that the wipe and DME items do not have.
  EXPECT_EQ(Containing(Sent(), "@List"),
            std::vector<std::string>{"read Snapshot@Key Snapshot@Attribute@M/E-1@Key1@List"});
  EXPECT_EQ(LabelOf(1), "M/E1 Key1\netc...");
  ChooseRegions({});
  TouchButton(49);
  EXPECT_EQ(Box_GetOpenKind(), 0) << "no key chosen";
  // P/P Key2 is touched last and so becomes the current region whose entries fill the list.
  ChooseRegions({0x12, 0x02});
  Push({Key("P/P@Key2", 2, "pp2"), Key("P/P@Key2", 5, "five"), Key("M/E-1@Key2", 2, "m1", "E"),
        Key("P/P@Key2", 3, "three", "E")});
  EXPECT_EQ(CellOf(1, 1, 1), "pp2");
  // The entry for register 5 in the push lies beyond a key's four registers and adds no row.
  EXPECT_EQ(List_GetRowCount(1), 4);
  EXPECT_EQ(CellOf(1, 2, 2), "E");
  // Key marks use the bank columns: P/P is column 8 (swmenu4: 5), M/E-1 column 3.
  const int32_t pp_column = build::FourMe ? 5 : 8;
  EXPECT_EQ(CellOf(1, pp_column, 1), "P/P");
  // M/E-1 Key2 is chosen, but its entry for register 2 is flagged "E", so its bank gets no mark.
  EXPECT_EQ(CellOf(1, 3, 1), "");
  TurnKnob(1, 2);
  Sent();
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Key SS Delete");
  TouchBoxKey(16);
  // Key 0x12 is bit 9 (0x200) and key 0x02 is bit 1 (0x2), together 0x202; a single register is
  // sent as first and last alike.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Key Snapshot@Delete#0000000000000202,2,2"});

  Open(kKeyRename);
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.entry, "pp2");
  AnswerKeyboard("x y");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Snapshot@Key Snapshot@Rename#0000000000000202,2,x_y"});
  TurnKnob(1, 5);
  // The value 5 is dropped, not pulled back to 4, so the row of register 2 stays current.
  EXPECT_EQ(List_GetCurrentRow(1), 1) << "knob values beyond 4 are ignored";
}

TEST_F(KeySnapshotPages, StatusStripShowsTheKeysByBank) {
  Open(kKeyLock);
  ChooseRegions({0x12});
  Push({Key("M/E-1@Key2", 1, "k2"), Key("P/P@Key5", 1, "p5"), Key("M/E-2@Key1", 1, "m21", "L")});
  Tick();
  EXPECT_TRUE(ShowsText(320, 84, "1:  k2", 3, kTitle, 2));
  EXPECT_TRUE(ShowsTextOver(330, 103, "ME1 Key", 2, 0xE48B1B, kStripGround));
  // Key numbers start 60 pixels right of the bank's label and stand 14 apart, so key 2 of M/E-1 is
  // at 330 + 60 + 14 = 404.
  EXPECT_TRUE(ShowsTextOver(404, 103, "2", 2, kWhite, kStripGround)) << "held in a chosen key";
  EXPECT_TRUE(ShowsTextOver(515, 103, "ME2 Key", 2, 0xE48B1B, kStripGround));
  EXPECT_TRUE(ShowsTextOver(575, 103, "1", 2, 0x464646, kStripGround)) << "locked, but not chosen";
  // Two banks share a line. P/P is sixth in the one build and so takes the right half of the third
  // line; in the FourMe build it is fifth and takes the left half.
  const int32_t pp_x = build::FourMe ? 330 : 515;
  EXPECT_TRUE(ShowsTextOver(pp_x, 133, "P/P Key", 2, 0xE48B1B, kStripGround));
  EXPECT_TRUE(ShowsTextOver(pp_x + 60 + 14 * 4, 133, "5", 2, 0x464646, kStripGround));
  EXPECT_EQ(CountColour(330, 118, 697, 130, 0xE48B1B), 0) << "no M/E-3 or M/E-4 key holds it";

  ChooseRegions({0x21, 0x12});
  Tick();
  // The same locked entry was grey before: the lock colour shows just for chosen keys. 0x12 is
  // touched last so that it stays the current key.
  EXPECT_TRUE(ShowsTextOver(575, 103, "1", 2, 0xFF0000, kStripGround)) << "held and locked in a chosen key";
}

TEST_F(SnapshotFamilyTest, RecordsBuildUnderTheSnapshotSideColumnWithTheirTabs) {
  struct Page {
    uint32_t id;
    int32_t side, tab;
    // True where the region button uses the pulldown press handler. That does not tell how the
    // pane closes: Delete and Rename have it too, yet their panes need the OK key.
    bool pulldown_region;
  };
  const Page pages[] = {
      {kWipeLock, 3, 2, false},          {kWipeCopy, 3, 3, true},        {kWipeMove, 3, 4, true},
      {kWipeSwap, 3, 5, true},           {kWipeDelete, 3, 6, true},      {kWipeRename, 3, 7, true},
      {kDmeLock, 4, 2, false},           {kDmeCopy, 4, 3, true},         {0x63440000, 4, 4, true},
      {0x63450000, 4, 5, true},          {kDmeDelete, 4, 6, true},       {0x63470000, 4, 7, true},
      {kKeyAttribute, 5, 1, false},      {kKeyLock, 5, 2, false},        {kKeyCopy, 5, 3, true},
      {0x63540000, 5, 4, true},          {0x63550000, 5, 5, true},       {kKeyDelete, 5, 6, true},
      {kKeyRename, 5, 7, true},
  };
  for (const Page& p : pages) {
    Open(p.id);
    EXPECT_EQ(HF_SelectedTab, p.tab) << std::hex << p.id;
    // Side buttons are 65 pixels apart from y 73, so sides 3, 4 and 5 are at 203, 268 and 333.
    // Side 2, at 138, must stay unlit.
    EXPECT_TRUE(ShowsImage(3, 73 + 65 * (p.side - 1), IMG_VF_on)) << std::hex << p.id;
    EXPECT_TRUE(ShowsImage(3, 138, IMG_VF_off)) << "\"Snapshot\" not lit on " << std::hex << p.id;
    const Button* region = ButtonOf(1);
    ASSERT_NE(region, nullptr);
    EXPECT_EQ(region->procs.press == BT_PressRegionPulldown, p.pulldown_region) << std::hex << p.id;
    // The region key still reaches the page: its pane opens; an end with another pane's id is ignored.
    TouchButton(1);
    ASSERT_NE(TopPane(), nullptr) << std::hex << p.id;
    const bool key_family = p.id >= kKeyAttribute;
    // In a single-choice pane the touch of a region closes it at once; the other panes stay open
    // until OK.
    if (p.pulldown_region && p.tab <= 5) TouchPaneKey(key_family ? 0x11 : 0x101);  // the single-choice panes
    else if (p.id == kKeyAttribute) TouchPaneKey(0x11);
    else TouchPaneKey(PANE_KEY_OK);
    ASSERT_EQ(TopPane(), nullptr) << std::hex << p.id;
    Sent();
    const std::string label = LabelOf(1);
    // The result is a valid region code, so just the wrong pane id can make the page drop it. If
    // it were taken, the label could change or a list read be sent.
    Post(LMSG_PANEQUIT, 0x7FFF, key_family ? 0x12 : 0x102);
    EXPECT_EQ(LabelOf(1), label) << std::hex << p.id;
    EXPECT_TRUE(Sent().empty()) << std::hex << p.id;
  }
}

// The knobs of the eighteen operation pages are whole register numbers 1..the family's registers
// that show the family's range on entry and step one register a wheel notch.
TEST_F(SnapshotFamilyTest, EveryOperationPageShowsItsRegisterKnobsAsWholeNumbers) {
  const std::string k0 = "Panel@Common@Knob0", k1 = "Panel@Common@Knob1", k2 = "Panel@Common@Knob2";
  struct Family {
    const SnapshotFamily& family;
    uint32_t base;
    // first and second count from 0 as in the state, while the knobs show them from 1.
    int32_t registers, first, second;  // the range set before each page: count 2
  };
  const Family families[] = {{WipeSnapshotFamily, 0x63300000, 10, 2, 5},
                             {DmeSnapshotFamily, 0x63400000, 10, 2, 5},
                             {KeySnapshotFamily, 0x63500000, 4, 0, 1}};
  for (const Family& f : families) {
    SnapshotFamilyState& s = *f.family.state;
    // The state belongs to the family and outlives a page, so it is saved here and put back after
    // the family's pages.
    const SnapshotFamilyState kept = s;
    const int32_t n = f.registers, first = f.first + 1, second = f.second + 1;
    // A range page uses Knob0 and Knob2; Knob1 is for the second register, which just the Copy,
    // Move and Swap pages have.
    const std::vector<RegisterKnob> range = {{1, "Register", k0, n, first}, {3, "Num", k2, n, 2}};
    const std::vector<RegisterKnob> copy = {
        {1, "From Reg", k0, n, first}, {2, "To Reg", k1, n, second}, {3, "Num", k2, n, 2}};
    const std::vector<RegisterKnob> swap = {
        {1, "Left Reg", k0, n, first}, {2, "Right Reg", k1, n, second}, {3, "Num", k2, n, 2}};
    // Offsets are added to the family's base id: 0x63400000 + 0x50000 is the DME Swap page. Rename
    // has one knob, as it works on one register.
    const std::pair<uint32_t, std::vector<RegisterKnob>> pages[] = {
        {0x20000, range}, {0x30000, copy},  {0x40000, copy},
        {0x50000, swap},  {0x60000, range}, {0x70000, {{1, "Register", k0, n, first}}}};
    for (const auto& page : pages) {
      // Set again for each page, since stepping the knobs of the page before changes the shared
      // range.
      s.first = f.first;
      s.second = f.second;
      s.count = 2;
      ExpectRegisterKnobs(f.base + page.first, page.second);
    }
    s = kept;
  }
}

TEST_F(SnapshotFamilyTest, ScrollBarsAndAllKeysSitBesideTheLists) {
  // Copies of the three selections, put back at the end so that the pages opened here leave the
  // families' states as they were.
  const SnapshotFamilyState wipe = *WipeSnapshotFamily.state, dme = *DmeSnapshotFamily.state,
                            key = *KeySnapshotFamily.state;
  // swmenu4's wipe list has ten mark columns of 40 px in place of six of 55.
  const int32_t wipe_bar = build::FourMe ? 697 : 652;
  // The flag at the end of a row tells whether the list has an ALL key; Rename and the key
  // Attribute page have none. Paired lists start and end 20 pixels higher but keep the same height
  // of 264.
  const RegisterListPages pages = {
      {kWipeLock, {{1, wipe_bar, 150, 414, true}}},
      {kWipeCopy, {{1, 332, 130, 394, true}, {2, 652, 130, 394, true}}},
      {kWipeRename, {{1, wipe_bar, 150, 414, false}}},
      {kDmeDelete, {{1, wipe_bar, 150, 414, true}}},
      {kKeyAttribute, {{1, 652, 150, 414, false}}},
      {kKeyLock, {{1, 652, 150, 414, true}}},
      {0x63550000, {{1, 332, 130, 394, true}, {2, 652, 130, 394, true}}},
  };
  ExpectListFrames(pages);
  *WipeSnapshotFamily.state = wipe;
  *DmeSnapshotFamily.state = dme;
  *KeySnapshotFamily.state = key;
}

TEST_F(SnapshotFamilyTest, LeavingAPageSendsNothingButTheAttributePagesRemove) {
  for (const PageRecord* r = SnapshotPages; r->id != PAGE_TABLE_END; ++r) {
    // The table also holds pages with lower ids, which do not belong to these three families.
    if (r->id < 0x63300000) continue;
    const PageProcPair* pair = nullptr;
    // The kind is tested before the cast, since the descriptor is an untyped pointer and just a
    // page-code component's is read as a PageProcPair.
    for (const PageComponent& c : r->comp)
      if (c.kind == KIND_PAGE_CODE) pair = static_cast<const PageProcPair*>(c.descriptor);
    ASSERT_NE(pair, nullptr) << std::hex << r->id;
    if (pair == &FileInhibitPair) continue;  // a group top: never opened by its own id
    Open(r->id);
    Sent();
    // Calls the page's init with 0, its leaving call, directly; the log was emptied just before,
    // so it then holds nothing but what leaving sent.
    EXPECT_EQ(pair->init(0), 1) << std::hex << r->id;
    const std::vector<std::string> left = Sent();
    // The Attribute page takes back its Recall Mode item on leaving, with the mask 0x100 of M/E-1
    // Key1.
    if (r->id == kKeyAttribute)
      EXPECT_EQ(left, std::vector<std::string>{"remove Snapshot@Key Snapshot@Attribute@Recall Mode#0000000000000100"});
    else
      EXPECT_TRUE(left.empty()) << std::hex << r->id;
  }
}

}  // namespace
