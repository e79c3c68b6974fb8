// The Shotbox pages with register lists: the list values and the empty rule, the Store/Recall
// page's subscriptions and current register, the views, the ranges of Lock and Delete, the pair
// lists of Copy, Move and Swap, the commands composed of Store and Rename, and every list page's
// register knobs, scroll bars and ALL keys as the screen shows them.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/list.h"
#include "core/page_tables.h"
#include "core/graphics.h"
#include "kit/boxes.h"
#include "tests/pages/registers/whole_regs_harness.h"

namespace {

using namespace whole_regs_test;

using ShotboxLists = WholeRegPageTest;
// Row touches and column titles are located through this record, on the Rename page as well as on
// Store/Recall.
const ListRecord& kList = ShotboxRegisterLists[0];
// The last field matters because it collects whatever follows the expected number of parts.
constexpr int32_t kLastField = SHOTBOX_FIELDS - 1;

std::string StoreLine(int32_t n, const std::string& auto_run, const std::vector<std::string>& fields) {
  std::string line = "put Shotbox@Register@Store/Recall@Edit@Store#" + std::to_string(n) + "," + auto_run;
  // Fields are given by position from field 0, and the missing ones are sent empty: {"S001"} puts
  // its text first and leaves bare commas for the rest.
  for (int32_t f = 0; f < SHOTBOX_FIELDS; ++f) line += "," + (f < static_cast<int32_t>(fields.size()) ? fields[f] : "");
  return line;
}
std::string RenameLine(int32_t n, const std::string& name) {
  return "put Shotbox@Register@Rename@Rename#" + std::to_string(n) + "," + name;
}
std::string ClearLine(int32_t n) {
  // Clearing is a Store with auto-run false and every field empty. It does not touch the name,
  // which is why Delete and Move send a Rename after it.
  return "put Shotbox@Register@Store/Recall@Edit@Store#" + std::to_string(n) + ",false" + Commas(SHOTBOX_FIELDS);
}

// The current register comes from three sources, the server, a touched row and knob 1, and row,
// knob and Recall key must agree whichever one moved. Registers count from 1 and rows from 0, so
// #5 is row 4.
TEST_F(ShotboxLists, StoreRecallSubscribesAndFollowsTheCurrentRegister) {
  Open(kShotboxStore);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "read Shotbox@Register@Store/Recall@List"));
  EXPECT_TRUE(Has(sent, "add Shotbox@Register@Store/Recall@Current Register"));
  EXPECT_EQ(Inhibit(49), BT_GREYED) << "no current register yet";
  EXPECT_FALSE(KnobValid(1));

  Push("Shotbox@Register@Store/Recall@Current Register#5");
  EXPECT_EQ(KnobValue(1), 5);
  EXPECT_EQ(List_GetCurrentRow(1), 4);
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  Push("Shotbox@Register@Store/Recall@Current Register#0");
  EXPECT_FALSE(KnobValid(1)) << "#0 clears knob 1";
  EXPECT_EQ(Inhibit(49), BT_GREYED);
  // The -1 is left over from the #0 above, so an unchanged state shows that 100 was ignored rather
  // than cut to 99.
  Push("Shotbox@Register@Store/Recall@Current Register#100");
  EXPECT_EQ(ShotboxState.current, -1) << "a value outside 0-99 changes nothing";

  // Row 7 is register 8. The touch chooses the register for the page but sends no command.
  TouchRow(kList, 7);
  EXPECT_EQ(ShotboxState.current, 7);
  EXPECT_EQ(KnobValue(1), 8);
  EXPECT_TRUE(Puts().empty()) << "touching a row never recalls";
  TurnKnob(1, 20);
  EXPECT_EQ(List_GetCurrentRow(1), 19);

  Open(kShotboxLock);
  EXPECT_TRUE(Has(Sent(), "remove Shotbox@Register@Store/Recall@Current Register"));
}

// A register counts as empty when none of its fields that matter holds text, even if it has a name
// and an auto-run mark as register 5 has. Its row then shows E in the lock column and attribute 1,
// the grey look, in the others.
TEST_F(ShotboxLists, ListValuesFillTheTableAndTheEmptyRuleGreysTheRows) {
  Open(kShotboxStore);
  Push(ShotboxLine(5, "five", "", "A"));
  EXPECT_EQ(CellOf(1, 1, 4), "five");
  EXPECT_EQ(CellOf(1, 2, 4), "E") << "no field holds text: the page writes E";
  EXPECT_EQ(CellOf(1, 3, 4), "A");
  for (int32_t column : {0, 1, 3, 4}) EXPECT_EQ(List_GetCellAttr(1, column, 4), 1) << column;

  // One text in a field is enough to end the empty state: the E goes and the row loses its grey.
  Push(ShotboxLine(6, "six", "", "", {{SHOTBOX_FIELD_ME1, "S012"}}));
  EXPECT_EQ(CellOf(1, 2, 5), "");
  EXPECT_EQ(CellOf(1, 4, 5), "S012") << "M/E view, ME1";
  EXPECT_EQ(List_GetCellAttr(1, 0, 5), 0);

  // Too few parts, or a number outside 1-99, change nothing; more parts stay in the last field.
  std::string line = ShotboxLine(7, "seven", "L", "", {{0, "S001"}});
  // Works because the last field is empty and the line therefore ends in a comma; a line that is
  // one part short is dropped whole, so register 7 keeps its empty name.
  Push(line.substr(0, line.size() - 1));  // the last comma off: one part less
  Push({ShotboxLine(0, "zero"), ShotboxLine(100, "hundred")});
  EXPECT_EQ(std::string(ShotboxTable[6].name), "");
  Push(ShotboxLine(7, "seven", "L", "", {{kLastField, "x"}}) + ",y,zz");
  EXPECT_EQ(std::string(ShotboxTable[6].name), "seven");
  EXPECT_EQ(std::string(ShotboxTable[6].fields[kLastField]), "x,y,") << "the first 4 characters of the rest";
  // Each text is cut to its own length: 11 characters of the name, 3 of the lock and auto-run
  // marks, 4 of a field, so "E3999" is kept as "E399".
  Push(ShotboxLine(8, "eight-long-name", "Lock", "ARun", {{1, "E3999"}}));
  EXPECT_EQ(std::string(ShotboxTable[7].name), "eight-long-");
  EXPECT_EQ(std::string(ShotboxTable[7].lock), "Loc");
  EXPECT_EQ(std::string(ShotboxTable[7].autoRun), "ARu");
  EXPECT_EQ(std::string(ShotboxTable[7].fields[1]), "E399");
}

// A text in the ME2 Sub field alone leaves register 9 empty without MP2 and filled with it, so the
// same list value gives E or a blank depending on the state.
TEST_F(ShotboxLists, TheMp2OnlyFieldsCountOnlyWithMp2) {
  for (bool mp2 : {false, true}) {
    // Both rounds start from the reset state, so the first one really runs without MP2.
    ResetSidesAndSplit();
    if (mp2) SetMp2(1);
    Open(kShotboxStore);
    Push(ShotboxLine(9, "nine", "", "", {{SHOTBOX_FIELD_ME2_SUB, "S003"}}));
    EXPECT_EQ(CellOf(1, 2, 8), mp2 ? "" : "E") << mp2;
    // The Sub fields of ME4 and ME5 count whatever the MP2 state.
    Push(ShotboxLine(10, "ten", "", "", {{SHOTBOX_FIELD_ME4_SUB, "S003"}}));
    EXPECT_EQ(CellOf(1, 2, 9), "") << mp2;
  }
}

TEST_F(ShotboxLists, AViewTabShowsItsColumnsAndCaption) {
  Open(kShotboxStore);
  // The two DME fields are given out of order; each must still land in its own column, DME1 in 4
  // and DME3 in 6.
  Push(ShotboxLine(1, "one", "", "", {{SHOTBOX_FIELD_DME1 + 2, "E005"}, {SHOTBOX_FIELD_DME1, "S002"}}));
  Tick();
  const int32_t tabs_x = build::FourMe ? 130 : 110;
  EXPECT_TRUE(ShowsImage(tabs_x, 370, IMG_PSELm_on)) << "the first view at start";
  // One x serves both layouts, with tabs 70 pixels apart: from 130 the third tab covers 270 to
  // 340, from 110 the fourth covers 320 to 390.
  Touch(325, 380);
  const int32_t dme = build::FourMe ? 2 : 3;
  EXPECT_EQ(ShotboxState.view, dme);
  Tick();
  EXPECT_TRUE(ShowsImage(tabs_x + 70 * dme, 370, IMG_PSELm_on));
  EXPECT_TRUE(ShowsImage(tabs_x, 370, IMG_PSELm_off));
  EXPECT_TRUE(ShowsTextOver(410, 80, "DME", 3, 0xB4FFC8, 0x100E18));
  const char* digits[] = {"1", "2", "3", "4", "5", "6", "7", "8"};
  for (int32_t k = 0; k < 8; ++k) {
    // swmenu4 always draws the DME3 and DME4 titles grey.
    const bool grey = build::FourMe && (k == 2 || k == 3);
    // Columns 0 to 3 hold number, name, lock and auto-run, so the fields of a view begin at column
    // 4.
    EXPECT_TRUE(TitleShows(kList, 4 + k, digits[k], grey ? 0x787878 : 0xB4FFC8)) << k;
  }
  EXPECT_EQ(CellOf(1, 4, 0), "S002");
  EXPECT_EQ(CellOf(1, 6, 0), "E005");
  if (build::FourMe) {
    EXPECT_EQ(List_GetCellAttr(1, 6, 0), 1) << "and, without MP2, their cells";
  }

  // DME1's half model: DME3 and DME4 leave the list pages' table, their titles grey.
  GL_DmeModel[0] = 5;
  Open(kShotboxStore);
  Tick();
  EXPECT_EQ(CellOf(1, 6, 0), "");
  EXPECT_TRUE(TitleShows(kList, 6, "3", 0x787878));
  EXPECT_TRUE(TitleShows(kList, 7, "4", 0x787878));
  EXPECT_TRUE(TitleShows(kList, 8, "5"));
  Touch(build::FourMe ? 135 : 115, 380);
  Tick();
  EXPECT_TRUE(TitleShows(kList, 6, build::FourMe ? "P/P" : "ME3")) << "the flags go with the DME view";
  // The half model is still set here, so it is leaving the Store page that restores the table. The
  // template of swmenu4 has no field at this place, hence the -1.
  Open(kShotboxCopy);
  EXPECT_EQ(ShotboxCells[2 * 8 + 2].field, build::FourMe ? -1 : SHOTBOX_FIELD_DME1 + 2) << "the template back";
}

// On swmenu4 the first view is the same with and without MP2. Otherwise MP2 gives ME1 a Sub column
// beside it, and P/P sits in a view of its own.
TEST_F(ShotboxLists, TheMEViewsFollowTheMp2State) {
  SetMp2(1);
  Open(kShotboxStore);
  Push(ShotboxLine(1, "one", "", "", {{SHOTBOX_FIELD_ME1_SUB, "S007"}, {SHOTBOX_FIELD_PP, "E010"}}));
  Tick();
  if (build::FourMe) {
    // ME1, ME2 and P/P whatever the MP2 state.
    EXPECT_TRUE(TitleShows(kList, 4, "ME1"));
    EXPECT_TRUE(TitleShows(kList, 6, "P/P"));
    EXPECT_EQ(CellOf(1, 6, 0), "E010");
  } else {
    EXPECT_TRUE(TitleShows(kList, 5, "Sub"));
    EXPECT_EQ(CellOf(1, 5, 0), "S007");
    Touch(185, 380);  // P/P
    EXPECT_EQ(CellOf(1, 4, 0), "E010");
    EXPECT_EQ(CellOf(1, 5, 0), "");
  }
}

// The first register of the range decides for the others, whatever their own locks are, so a mixed
// range ends up all locked or all unlocked.
TEST_F(ShotboxLists, LockTakesTheOppositeOfTheFirstRegisterForTheWholeRange) {
  // Row 96 with a count of 5 would run to register 101. The start is pulled back to row 94, giving
  // registers 95 to 99, and the count is kept.
  ShotboxState.current = 96;
  ShotboxState.count = 5;
  Open(kShotboxLock);
  EXPECT_EQ(ShotboxState.current, 94) << "the range ends at register 99";
  EXPECT_EQ(KnobValue(1), 95);
  EXPECT_EQ(KnobValue(3), 5);
  EXPECT_EQ(Marked(1), Rows(94, 98));

  Push(ShotboxLine(4, "four", "L", "", {{0, "S001"}}));
  TurnKnob(3, 3);
  TurnKnob(1, 4);
  EXPECT_EQ(Marked(1), Rows(3, 5));
  EXPECT_TRUE(Has(Handled(), "LOCAL@Shotbox@Register@Lock@Lock#true"));
  Sent();
  // Register 4 is locked, so false goes to 4, 5 and 6, although 5 and 6 were not locked.
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Shotbox@Register@Lock@4#false", "put Shotbox@Register@Lock@5#false",
                                              "put Shotbox@Register@Lock@6#false"}));
  // Now the range starts at register 5, which has no lock, and the same key sends true for 5, 6
  // and 7.
  TurnKnob(1, 5);
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put Shotbox@Register@Lock@5#true", "put Shotbox@Register@Lock@6#true",
                                              "put Shotbox@Register@Lock@7#true"}));

  TouchAll(ShotboxRangeLists[0]);
  EXPECT_EQ(ShotboxState.count, 99);
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(3), 99);
  // A second touch of ALL ends the full range and leaves a count of 1, not the 3 that was set
  // before.
  TouchAll(ShotboxRangeLists[0]);
  EXPECT_EQ(ShotboxState.count, 1);
}

// Delete sends two commands for a register, the empty Store and a Rename to its own number. The
// W/o Name flag of the pair pages is tried both ways because it must not suppress that Rename.
TEST_F(ShotboxLists, DeleteClearsAndRenamesToTheNumberAfterTheBox) {
  for (bool without_name : {false, true}) {
    ShotboxState.without_name = without_name;
    Open(kShotboxDelete);
    TurnKnob(1, 12);
    Sent();
    TouchButton(49);
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    EXPECT_STREQ(BoxCurrent.title, "Shotbox Delete");
    // No closes the box without sending anything, so the key has to be touched again to reach the
    // Yes case.
    TouchBoxKey(32);  // No
    EXPECT_TRUE(Puts().empty());
    TouchButton(49);
    TouchBoxKey(16);  // Yes
    EXPECT_EQ(Puts(), (std::vector<std::string>{ClearLine(12), RenameLine(12, "12")})) << without_name;
  }
  // With a count of 2 the commands stay grouped by register: 12 is cleared and renamed before 13
  // is touched.
  TurnKnob(3, 2);
  TouchButton(49);
  TouchBoxKey(16);
  EXPECT_EQ(Puts(), (std::vector<std::string>{ClearLine(12), RenameLine(12, "12"), ClearLine(13), RenameLine(13, "13")}));
}

TEST_F(ShotboxLists, RenameSendsTheCleanedName) {
  Open(kShotboxRename);
  Push(ShotboxLine(3, "three"));
  TouchRow(kList, 2);
  EXPECT_EQ(KnobValue(1), 3);
  Sent();
  TouchButton(49);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Name");
  // The space becomes an underscore before the name is sent.
  AnswerKeyboard("a b");
  EXPECT_EQ(Puts(), std::vector<std::string>{RenameLine(3, "a_b")});
  TouchButton(49);
  AnswerKeyboard("");
  EXPECT_TRUE(Puts().empty()) << "nothing left of the name";
}

// Every list page's knobs are whole register numbers 1-99 that show the page's registers on entry
// and step one register a wheel notch.
TEST_F(ShotboxLists, EveryListPageShowsItsRegisterKnobsAsWholeNumbers) {
  ExpectListPageKnobs({kShotboxStore, kShotboxLock, kShotboxCopy, kShotboxMove, kShotboxSwap, kShotboxDelete, kShotboxRename},
                      "Shotbox Reg", ShotboxState);
}

TEST_F(ShotboxLists, ScrollBarsAndAllKeysSitBesideTheLists) {
  // The last flag of an entry is true for the lists with an ALL key; Store/Recall and Rename work
  // on a single register and have none.
  const RegisterListPages pages = {
      {kShotboxStore, {{1, 652, 98, 363, false}}},
      {kShotboxLock, {{1, 652, 98, 363, true}}},
      {kShotboxCopy, {{1, 332, 86, 373, true}, {2, 652, 86, 373, true}}},
      {kShotboxSwap, {{1, 332, 86, 373, true}, {2, 652, 86, 373, true}}},
      {kShotboxRename, {{1, 652, 98, 363, false}}},
  };
  ExpectListFrames(pages);
}

// ---- Copy, Move, Swap ----

class ShotboxPairs : public WholeRegPageTest {
 protected:
  // Registers 1-4 stored, each with its own field and name.
  void StoreFour() {
    // Just register 2 has the auto-run mark, so an expected line shows whether the mark travels
    // with the contents.
    for (int32_t n = 1; n <= 4; ++n)
      Push(ShotboxLine(n, "n" + std::to_string(n), "", n == 2 ? "A" : "", {{0, "S00" + std::to_string(n)}}));
  }
  void Range(int32_t from, int32_t to, int32_t count) {
    TurnKnob(3, count);
    TurnKnob(1, from);
    TurnKnob(2, to);
  }
  static std::string Stored(int32_t n, int32_t from) {
    // The command register n should receive when it takes over the contents of register from; from
    // == 2 gives auto-run true.
    return StoreLine(n, from == 2 ? "true" : "false", {"S00" + std::to_string(from)});
  }
};

TEST_F(ShotboxPairs, CopyStoresAndRenamesEachRegisterInOrder) {
  Open(kShotboxCopy);
  StoreFour();
  Range(1, 5, 2);
  Sent();
  TouchButton(49);
  // From 1 and To 5 with a count of 2 pair 1 with 5 and 2 with 6, and the Store of a pair goes out
  // before its Rename.
  EXPECT_EQ(Puts(), (std::vector<std::string>{Stored(5, 1), RenameLine(5, "n1"), Stored(6, 2), RenameLine(6, "n2")}));
  TouchButton(50);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Shotbox@Register@Copy@W/o Name#true"));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{Stored(5, 1), Stored(6, 2)})) << "W/o Name: no Renames";

  // One flag for the three pages.
  Open(kShotboxMove);
  EXPECT_TRUE(Has(Handled(), "LOCAL@Shotbox@Register@Move@W/o Name#true"));
}

// The ranges 1-3 and 2-4 overlap on purpose. Clearing has to come first, since a later clear of 2
// and 3 would wipe what was just moved there, and the Stores must use the contents from before the
// clearing.
TEST_F(ShotboxPairs, MoveClearsFirstThenStoresTheOldContents) {
  Open(kShotboxMove);
  StoreFour();
  Range(1, 2, 3);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{ClearLine(1), RenameLine(1, "1"), ClearLine(2), RenameLine(2, "2"),
                                              ClearLine(3), RenameLine(3, "3"), Stored(2, 1), RenameLine(2, "n1"),
                                              Stored(3, 2), RenameLine(3, "n2"), Stored(4, 3), RenameLine(4, "n3")}));
  // A locked destination keeps its k out of both passes.
  Push(ShotboxLine(3, "n3", "L", "", {{0, "S003"}}));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{ClearLine(1), RenameLine(1, "1"), ClearLine(3), RenameLine(3, "3"),
                                              Stored(2, 1), RenameLine(2, "n1"), Stored(4, 3), RenameLine(4, "n3")}));
}

// The pairs are 1 with 3 and 2 with 4. The lock on 4 keeps both sides of its pair out, because
// half an exchange would lose a register's contents.
TEST_F(ShotboxPairs, SwapExchangesEachPairThatIsNotLocked) {
  Open(kShotboxSwap);
  StoreFour();
  Range(1, 3, 2);
  Push(ShotboxLine(4, "n4", "L", "", {{0, "S004"}}));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{Stored(1, 3), RenameLine(1, "n3"), Stored(3, 1), RenameLine(3, "n1")}));
}

// Swap needs two separate ranges: a count of 2 gives 10-11 and 12-13, which no longer meet. Copy
// and Move accept an overlap and are greyed when From equals To.
TEST_F(ShotboxPairs, TheOperationKeyIsGreyedWhileItCouldNotWork) {
  Open(kShotboxSwap);
  Range(10, 12, 3);
  EXPECT_EQ(Inhibit(49), BT_GREYED) << "10-12 and 12-14 overlap";
  TurnKnob(3, 2);
  EXPECT_EQ(Inhibit(49), BT_RELEASED);
  for (uint32_t page : {kShotboxCopy, kShotboxMove}) {
    Open(page);
    if (page == kShotboxCopy) {
      EXPECT_EQ(KnobValue(1), 10) << "From and To are kept";
    }
    Range(5, 5, 1);
    EXPECT_EQ(Inhibit(49), BT_GREYED) << std::hex << page;
    TurnKnob(2, 6);
    EXPECT_EQ(Inhibit(49), BT_RELEASED) << std::hex << page;
  }
  EXPECT_TRUE(ShowsImage(385, 250, IMG_migiya));
  // ALL on the second list acts on both: From and To go to register 1 with a count of 99, and the
  // first list reports ALL too.
  TouchAll(ShotboxPairLists[1]);
  EXPECT_EQ(ShotboxState.count, 99);
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(2), 1);
  EXPECT_EQ(List_IsAll(1), 1);
}

// Both lists show the same registers, so each check is made twice. Register 3 has a name but no
// field text and therefore follows the empty rule, with E in the lock column.
TEST_F(ShotboxPairs, ThePairListsShowNumberNameLockAndAutoRun) {
  Open(kShotboxCopy);
  Push(ShotboxLine(2, "two", "L", "A", {{0, "S001"}}));
  Push(ShotboxLine(3, "three"));
  for (int32_t list : {1, 2}) {
    EXPECT_EQ(CellOf(list, 0, 1), "2");
    EXPECT_EQ(CellOf(list, 1, 1), "two");
    EXPECT_EQ(CellOf(list, 2, 1), "L");
    EXPECT_EQ(CellOf(list, 3, 1), "A");
    EXPECT_EQ(CellOf(list, 2, 2), "E");
    EXPECT_EQ(List_GetCellAttr(list, 1, 2), 1);
  }
}

}  // namespace
