// The Wiring, Tally Enable, Tally Copy and Parallel Tally list pages and their editors through the
// page engine and the scripted server, in both programs.
#include <algorithm>
#include <cstring>
#include <string>
#include <vector>

#include "core/services.h"
#include "tests/pages/setup_dme_router/router_tally_harness.h"

namespace {

using namespace router_tally_test;

constexpr uint32_t kWiring = 0x73630000, kWiringNew = 0x73630001, kWiringModify = 0x73630002;
constexpr uint32_t kEnable = 0x73640000, kEnableNew = 0x73640001, kEnableModify = 0x73640002;
constexpr uint32_t kCopy = 0x73650000, kCopyNew = 0x73650001, kCopyModify = 0x73650002;
constexpr uint32_t kParallel = 0x73660000, kParallelSet = 0x73660001;

using TallyLists = RouterTallyPageTest;

TEST_F(TallyLists, WiringRowsAreKeyedBySourceNumberAndLevel) {
  Show(kWiring);
  EXPECT_TRUE(Has(Sent(), "add " + Rt("Wiring@List")));
  PushRows("Wiring@List", {"100,CAM1,1,5,DST5,2", "100,CAM1B,1,6,DST6,3", "100,CAM1L2,2,7,DST7,1",
                           "200,ABCDEFGHIJKLMNOPQRST,1,8,DST8,1", "300,X,1,9,Y"});
  ASSERT_EQ(WiringTable.count, 3);
  EXPECT_EQ(Cell(1, 3, 0), "CAM1B");  // replaced in place
  EXPECT_EQ(Cell(1, 1, 0), "DST6");
  EXPECT_EQ(Cell(1, 3, 1), "CAM1L2");  // another level is another row
  EXPECT_EQ(Cell(1, 3, 2), "ABCDEFGHIJKLMNO");
  EXPECT_EQ(Cell(1, 0, 2), "3");
  EXPECT_EQ(KnobWithId(1)->maximum, 3);
  PushRows("Wiring@List", {"KILL"});
  EXPECT_EQ(List_GetRowCount(1), 0);
  EXPECT_EQ(WiringTable.count, 0);
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, 1);
  Show(0x73620000);
  EXPECT_TRUE(Has(Sent(), "remove " + Rt("Wiring@List")));
}

// Each list page subscribes its list item on entry and removes it on leaving; an editor of the
// list sends neither.
TEST_F(TallyLists, EachListPageSubscribesItsListWhileShown) {
  const std::pair<uint32_t, const char*> pages[] = {{kWiring, "Wiring@List"},
                                                    {kEnable, "Tally Enable@List"},
                                                    {kCopy, "Tally Copy@List"},
                                                    {kParallel, "Parallel Tally@List"}};
  for (const auto& p : pages) {
    SCOPED_TRACE(p.second);
    Show(0x73620000);
    Sent();
    Show(p.first);
    EXPECT_EQ(Containing(Sent(), Rt(p.second)), std::vector<std::string>{"add " + Rt(p.second)});
    Show(p.first + 1);
    EXPECT_EQ(Containing(Sent(), Rt(p.second)), std::vector<std::string>{"remove " + Rt(p.second)});
    Show(0x73620000);
    EXPECT_TRUE(Containing(Sent(), Rt(p.second)).empty());
  }
}

TEST_F(TallyLists, AFullWiringTableDropsANewKeyButStillReplacesAKnownOne) {
  Show(kWiring);
  PushWiringRows(WIRING_ROWS);
  ASSERT_EQ(WiringTable.count, WIRING_ROWS);
  PushRows("Wiring@List", {"9000,NEW,1,1,D,1", "8192,LAST,1,1,D,1"});
  EXPECT_EQ(WiringTable.count, WIRING_ROWS);
  EXPECT_EQ(Cell(1, 3, WIRING_ROWS - 1), "LAST");
  EXPECT_EQ(KnobWithId(1)->maximum, WIRING_ROWS);
}

TEST_F(TallyLists, SortOrdersByDestinationLevelThenNumberInPlace) {
  Show(kWiring);
  PushRows("Wiring@List", {"1,A,1,5,D5,2", "2,B,1,9,D9,1", "3,C,1,3,D3,1", "4,D,1,3,D3b,0", "5,E,1,2,D2,9",
                           "6,F,1,3,D3c,1"});
  Sent();
  const long used = UsedMemPtr;
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  EXPECT_EQ(UsedMemPtr, used);
  // (level, number): C (1, 3), D (0 as 1, 3), F (1, 3), B (1, 9), A (2, 5), E (9 as 8, 2).
  const std::vector<std::string> sources = {"C", "D", "F", "B", "A", "E"};
  const std::vector<std::string> numbers = {"3", "4", "6", "2", "1", "5"};
  for (int32_t row = 0; row < 6; ++row) {
    EXPECT_EQ(Cell(1, 3, row), sources[row]) << row;
    EXPECT_EQ(Cell(1, 0, row), numbers[row]) << row;  // the "Wiring #" texts move with their rows
  }
}

TEST_F(TallyLists, ALongWiringListKeepsItsRowsByKeyAcrossPassesKillAndSort) {
  Show(kWiring);
  // 3000 rows out of source order on two levels, in one pass, then each source's first level again
  // with other destinations over several passes: those rows change in place, none is added.
  const auto row = [](int32_t k, int32_t destination) {
    const int32_t source = static_cast<int32_t>(static_cast<int64_t>(k / 2) * 389 % 4096) + 1;
    return std::to_string(source) + ",S" + std::to_string(source) + "," + std::to_string(k % 2 + 1) + "," +
           std::to_string(destination) + ",D" + std::to_string(destination) + ",1";
  };
  std::vector<std::string> values;
  for (int32_t k = 0; k < 3000; ++k) values.push_back(row(k, k + 1));
  PushRows("Wiring@List", values);
  ASSERT_EQ(WiringTable.count, 3000);
  values.clear();
  for (int32_t k = 0; k < 3000; k += 2) values.push_back(row(k, 9000 + k));
  for (size_t from = 0; from < values.size(); from += 129) {
    PushRows("Wiring@List", std::vector<std::string>(values.begin() + from,
                                                     values.begin() + std::min(values.size(), from + 129)));
    Pass();
  }
  ASSERT_EQ(WiringTable.count, 3000);
  for (int32_t k : {0, 1, 2, 1501, 2998, 2999}) {
    SCOPED_TRACE(k);
    const WiringRow& r = WiringTable.rows[k];
    EXPECT_EQ(r.destination_number, static_cast<uint32_t>(k % 2 ? k + 1 : 9000 + k));
    EXPECT_EQ(Cell(1, 0, k), std::to_string(k + 1));
  }

  // After the sort a known key is still found in its new row, and a new one comes last.
  TouchButton(52);
  const uint32_t first_source = WiringTable.rows[0].source_number;
  const std::string level = WiringTable.rows[0].source_level;
  PushRows("Wiring@List", {std::to_string(first_source) + ",MOVED," + level + ",7,D7,1", "5000,NEW,1,1,D1,1"});
  EXPECT_EQ(WiringTable.count, 3001);
  EXPECT_EQ(Cell(1, 3, 0), "MOVED");
  EXPECT_EQ(Cell(1, 3, 3000), "NEW");

  // KILL empties the table; the same keys then fill it from its first row again.
  PushRows("Wiring@List", {"KILL", row(4, 1), row(4, 2), row(5, 3)});
  EXPECT_EQ(WiringTable.count, 2);
  EXPECT_EQ(Cell(1, 1, 0), "D2");
  EXPECT_EQ(Cell(1, 1, 1), "D3");
}

TEST_F(TallyLists, DeleteSendsTheCurrentRowAndNothingOnAnEmptyTable) {
  Show(kWiring);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  PushRows("Wiring@List", {"100,CAM1,1,5,DST5,2", "200,CAM2,3,6,DST6,1"});
  Knob(1, 2);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Wiring@Delete#200,3")});
  Knob(1, 9);  // beyond the rows: the last
  EXPECT_EQ(List_GetCurrentRow(1), 1);

  Show(kEnable);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  PushRows("Tally Enable@List", {"7,12,DEST12,1,R2,Enable,1,4"});
  Knob(1, 1);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Tally Enable@Delete#7")});
}

// A touch on a row of a keyed list makes it the current row: knob 1 shows it and Delete sends its
// key. Once KILL has emptied the table Delete sends nothing.
TEST_F(TallyLists, ATouchedRowIsTheOneKnobOneShowsAndDeleteSends) {
  struct Page {
    uint32_t id;
    const char* item;
    std::vector<std::string> rows;
    const char* deleted;
  };
  const Page pages[] = {
      {kWiring, "Wiring@List", {"100,CAM1,1,5,DST5,2", "200,CAM2,3,6,DST6,1", "300,CAM3,2,7,DST7,1"},
       "Wiring@Delete#200,3"},
      {kEnable, "Tally Enable@List", {"7,12,D12,1,R2,Enable,1,4", "8,13,D13,2,G2,Disable,2,5", "9,14,D14,1,R1,Enable,1,6"},
       "Tally Enable@Delete#8"},
      {kCopy, "Tally Copy@List", {"3,100,S100,200,S200", "4,5,A,6,B", "5,7,C,8,D"}, "Tally Copy@Delete#4"},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.item);
    Show(p.id);
    PushRows(p.item, p.rows);
    TouchRowOf(1, 200, 76, 15, 1);
    EXPECT_EQ(List_GetCurrentRow(1), 1);
    ASSERT_NE(KnobWithId(1), nullptr);
    EXPECT_EQ(KnobWithId(1)->value, 2);
    Sent();
    TouchButton(51);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt(p.deleted)});
    PushRows(p.item, {"KILL"});
    TouchButton(51);
    EXPECT_EQ(Puts(), std::vector<std::string>{});
  }
}

// Knob 1 turned over an empty table leaves no current row, and a row arriving later is not made
// current. Entered again, the list marks its first row and that row is the current one.
TEST_F(TallyLists, AKnobOverAnEmptyTableLeavesNoCurrentRowUntilTheListIsEnteredAgain) {
  Show(kEnable);
  Knob(1, 3);
  EXPECT_EQ(TallyEnableTable.current, -1);
  PushRows("Tally Enable@List", {"7,12,D12,1,R2,Enable,1,4", "8,13,D13,2,G2,Disable,2,5"});
  EXPECT_EQ(TallyEnableTable.current, -1);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  Show(kCopy);
  Show(kEnable);
  EXPECT_EQ(TallyEnableTable.current, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Tally Enable@Delete#7")});
}

// Tally Enable and Tally Copy rows are keyed by their entry number: a known number is replaced in
// place and a new one appended with knob 1 widened to it; texts are cut to their fields, a value of
// another field count is dropped, and KILL empties the list and knob 1's range.
TEST_F(TallyLists, TallyEnableAndCopyRowsAreKeyedByTheirEntryNumber) {
  using Rows = std::vector<std::vector<std::string>>;
  struct Page {
    uint32_t id;
    const char* item;
    std::vector<std::string> values;
    Rows rows;  // list 1's cells after the values
  };
  const Page pages[] = {
      {kEnable,
       "Tally Enable@List",
       {"7,12,DEST12,1,R2,Enable,1,4", "8,13,DEST13,2,G2,Disable,2,5",
        "7,14,ABCDEFGHIJKLMNOPQRST,3,R3,Tally Input,1,10", "9,1,X,1,R1,Enable,1"},
       {{"7", "ABCDEFGHIJKLMNOP", "3", "R3", "Tally Input", "1-10"}, {"8", "DEST13", "2", "G2", "Disable", "2-5"}}},
      {kCopy,
       "Tally Copy@List",
       {"3,100,SRC100,200,SRC200", "4,5,A,6,B", "3,101,FROMNAMELONGERTHAN16,201,TO", "4,7"},
       {{"3", "FROMNAMELONGERTH", "TO"}, {"4", "A", "B"}}},
  };
  for (const Page& p : pages) {
    SCOPED_TRACE(p.item);
    Show(p.id);
    PushRows(p.item, p.values);
    ASSERT_EQ(List_GetRowCount(1), static_cast<int32_t>(p.rows.size()));
    for (size_t r = 0; r < p.rows.size(); ++r)
      for (size_t c = 0; c < p.rows[r].size(); ++c)
        EXPECT_EQ(Cell(1, static_cast<int32_t>(c), static_cast<int32_t>(r)), p.rows[r][c]) << r << "," << c;
    EXPECT_EQ(KnobWithId(1)->maximum, static_cast<double>(p.rows.size()));
    PushRows(p.item, {"KILL"});
    EXPECT_EQ(List_GetRowCount(1), 0);
    EXPECT_EQ(KnobWithId(1)->maximum, 1);
    PushRows(p.item, {p.values[1]});
    EXPECT_EQ(Cell(1, 0, 0), p.rows[1][0]);  // the first row again
  }
}

TEST_F(TallyLists, ModifyEditorsOfAnEmptyTableOpenEmptyAndSendNothing) {
  for (uint32_t page : {kWiringModify, kEnableModify, kCopyModify}) {
    Show(page);
    EXPECT_EQ(Cell(1, 1, 0), "") << std::hex << page;
    Sent();
    TouchButton(54);
    EXPECT_EQ(Puts(), std::vector<std::string>{}) << std::hex << page;
  }
}

TEST_F(TallyLists, LockedListPagesGreyTheirEditingKeysAndEditorsHaveNoKnobs) {
  {
    ScopedSetupLock lock(kWiring);
    Show(kWiring);
    EXPECT_EQ(GreyedOf({49, 50, 51, 52}), (std::vector<int32_t>{51, 52}));
  }
  {
    ScopedSetupLock lock(kParallel);
    Show(kParallel);
    EXPECT_EQ(GreyedOf({49, 50, 51, 52}), (std::vector<int32_t>{49, 50, 52}));
  }
  ScopedSetupLock lock(kWiringNew);
  Show(kWiringNew);
  EXPECT_TRUE(Greyed(54));
  EXPECT_EQ(KnobWithId(1), nullptr);
}

TEST_F(TallyLists, WiringNewKeepsTheSourceRangeAsLongAsTheDestinationRange) {
  Show(kWiringNew);
  Knob(1, 10);
  Knob(2, 20);
  Knob(4, 1000);
  EXPECT_EQ(Cell(1, 2, 1), "1010");
  Knob(2, 40);
  EXPECT_EQ(Cell(1, 1, 1), "994");
  EXPECT_EQ(Cell(1, 2, 1), "1024");
  EXPECT_EQ(KnobWithId(4)->value, 994);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Wiring@New#994,1024,1,10,1")});
  Pass();
  EXPECT_EQ(CurrentPageId, kWiring);

  Show(kWiringNew);
  Knob(2, 20);
  Knob(1, 30);
  EXPECT_EQ(Cell(1, 1, 0), "30");
  EXPECT_EQ(Cell(1, 2, 0), "30");
  Knob(2, 40);
  Knob(4, 1020);  // a range of 11 stops at the end
  EXPECT_EQ(Cell(1, 1, 1), "1014");
  EXPECT_EQ(Cell(1, 2, 1), "1024");
}

TEST_F(TallyLists, TallyCopyNewShrinksTheFromRangeWhenTheToRangeCollapses) {
  Show(kCopyNew);
  Knob(2, 20);
  EXPECT_EQ(Cell(1, 2, 1), "20");
  Knob(3, 100);
  EXPECT_EQ(Cell(1, 2, 1), "119");
  Knob(4, 50);
  EXPECT_EQ(Cell(1, 1, 1), "50");
  EXPECT_EQ(Cell(1, 2, 1), "50");
  EXPECT_EQ(Cell(1, 1, 0), "1");
  EXPECT_EQ(Cell(1, 2, 0), "1");
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Tally Copy@New#1,1,50,50")});
}

TEST_F(TallyLists, TallyEnableEditorsSendTheirBufferAndModifyItsEntry) {
  Show(kEnableNew);
  TouchButton(50);
  Knob(5, 7);
  EXPECT_EQ(Cell(1, 4, 0), "2-7");
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Tally Enable@New#1,1,R1,Tally Input,2,7")});
  Pass();
  ASSERT_EQ(CurrentPageId, kEnable);
  PushRows("Tally Enable@List", {"12,40,DEST40,3,G2,Disable,1,9"});
  TouchRowOf(1, 200, 76, 15, 0);
  Show(kEnableModify);
  EXPECT_EQ(KnobWithId(3)->value, 4);  // G2
  Knob(3, 5);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Tally Enable@Modify#12,40,3,R3,Disable,1,9")});
}

TEST_F(TallyLists, TallyCopyModifyTakesTheCurrentRowsAddresses) {
  Show(kCopy);
  PushRows("Tally Copy@List", {"3,100,SRC100,200,SRC200", "4,5,A,6,B", "4,7"});
  EXPECT_EQ(TallyCopyTable.count, 2);
  Knob(1, 1);
  Show(kCopyModify);
  EXPECT_EQ(Cell(1, 1, 0), "100");
  Knob(2, 300);
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Tally Copy@Modify#3,100,300")});
}

// A parallel tally value goes to the row of its slot and port, held to the table's first and last
// row; a DCU other than 1 or 2 names no table.
TEST_F(TallyLists, ParallelTallyStoresAValueInTheRowOfItsSlotAndPortHeldToTheTable) {
  Show(kParallel);
  const struct {
    const char* value;
    int32_t dcu, row;
    const char* name;
    const char* slot;  // the row's slot text: the value's first character
  } cases[] = {
      {"1,3,7,Src,100,MID,1,R1", 0, 54 + 6, "MID", "3"},
      {"1,1,1,Src,1,SLOT1,1,R1", 0, 0, "SLOT1", "1"},
      {"1,2,0,Src,1,PORT0,1,R1", 0, 0, "PORT0", "2"},
      {"1,7,1,Src,1,SLOT7,1,R1", 0, PARALLEL_ROWS - 1, "SLOT7", "7"},
      {"1,6,55,Src,1,PORT55,1,R1", 0, PARALLEL_ROWS - 1, "PORT55", "6"},
      {"2,6,54,Dest,9,LAST,2,G1", 1, PARALLEL_ROWS - 1, "LAST", "6"},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.value);
    PushRows("Parallel Tally@List", {c.value});
    EXPECT_STREQ(ParallelTally.rows[c.dcu][c.row].name, c.name);
    EXPECT_STREQ(ParallelTally.rows[c.dcu][c.row].slot, c.slot);
  }
  const ParallelTallyTables before = ParallelTally;
  PushRows("Parallel Tally@List", {"3,2,1,Src,1,DCU3,1,R1", "0,2,1,Src,1,DCU0,1,R1"});
  EXPECT_EQ(std::memcmp(&before.rows, &ParallelTally.rows, sizeof before.rows), 0);
}

TEST_F(TallyLists, ParallelTallyShowsTheChosenDcuAndClearsItsCurrentRow) {
  Show(kParallel);
  PushRows("Parallel Tally@List", {"1,2,1,Src,100,CAM,1,R1", "2,6,54,Dest,9,LAST,2,G1"});
  EXPECT_EQ(Cell(1, 3, 0), "CAM");
  EXPECT_EQ(Cell(1, 3, PARALLEL_ROWS - 1), "");
  Sent();
  TouchButton(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Paralell Tally@Clear#1,2,1")});
  TouchButton(50);
  EXPECT_EQ(Cell(1, 3, PARALLEL_ROWS - 1), "LAST");
  TouchButton(49);
  EXPECT_EQ(Cell(1, 3, 0), "CAM");
  EXPECT_EQ(Puts(), std::vector<std::string>{});
  Knob(1, 3);
  Knob(2, 5);
  EXPECT_EQ(List_GetCurrentRow(1), 54 + 4);
  PushRows("Parallel Tally@List", {"KILL"});
  EXPECT_EQ(Cell(1, 3, 0), "");
  EXPECT_EQ(Cell(1, 0, 0), "2");
}

// A touched row of the Parallel Tally list sets the Slot and Port knobs, and Clear sends that row.
TEST_F(TallyLists, ATouchedParallelTallyRowSetsTheSlotAndPortKnobs) {
  Show(kParallel);
  const struct {
    int32_t row, slot, port;
  } rows[] = {{3, 2, 4}, {60, 3, 7}, {PARALLEL_ROWS - 1, 6, 54}};
  for (const auto& r : rows) {
    SCOPED_TRACE(r.row);
    TouchRowOf(1, 120, 76, 15, r.row);
    EXPECT_EQ(List_GetCurrentRow(1), r.row);
    EXPECT_EQ(KnobWithId(1)->value, r.slot);
    EXPECT_EQ(KnobWithId(2)->value, r.port);
    Sent();
    TouchButton(52);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Paralell Tally@Clear#1,") + std::to_string(r.slot) + "," +
                                               std::to_string(r.port)});
  }
}

TEST_F(TallyLists, ParallelTallySetOnAnEmptyRowStartsFromTheDefaults) {
  Show(kParallel);
  Show(kParallelSet);
  EXPECT_EQ(Cell(2, 1, 0), "Src");
  EXPECT_EQ(Cell(2, 1, 1), "1");
  EXPECT_EQ(Cell(2, 1, 2), "1");
  EXPECT_EQ(Cell(3, 1, 0), "R1");
  Sent();
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Rt("Parallel Tally@Set#1,2,1,Src,1,1,R1")});
  Pass();
  EXPECT_EQ(CurrentPageId, kParallel);
  // A row's level "-" (none set) starts the editor from level 1 too; its other fields are taken.
  PushRows("Parallel Tally@List", {"1,2,1,Dest,100,CAM,-,G2"});
  Show(kParallelSet);
  EXPECT_EQ(Cell(2, 1, 0), "Dest");
  EXPECT_EQ(Cell(2, 1, 1), "100");
  EXPECT_EQ(Cell(2, 1, 2), "1");
  EXPECT_EQ(Cell(3, 1, 0), "G2");
}

// The editors' knobs and the page their Execute returns to, and the Parallel Tally list's knobs.
TEST_F(TallyLists, EachEditorsKnobsHaveTheirLabelsAndRangesAndExecuteReturnsToItsList) {
  struct Knob {
    int32_t id;
    const char* label;
    int32_t min, max;
  };
  struct Editor {
    uint32_t page;
    std::vector<Knob> knobs;
    uint32_t list;  // the page Execute returns to; 0 for a list page
  };
  const Editor editors[] = {
      {kWiringNew,
       {{1, "Destination\n(From)", 1, 1024},
        {2, "Destination\n(To)", 1, 1024},
        {3, "Destination\n(Level)", 1, 8},
        {4, "Source\n(From)", 1, 1024},
        {5, "Source\n(Level)", 1, 8}},
       kWiring},
      {kEnableNew,
       {{1, "Destination\nAddress", 1, 1024}, {2, "Destination\nLevel", 1, 8}, {3, "Tally Type", 1, 16}, {5, "Input Port", 1, 102}},
       kEnable},
      {kCopyNew,
       {{1, "Copy From\n(From)", 1, 1024}, {2, "Copy From\n(To)", 1, 1024}, {3, "Copy To\n(From)", 1, 1024}, {4, "Copy To\n(To)", 1, 1024}},
       kCopy},
      {kParallelSet, {{1, "Address", 1, 1024}, {2, "Level", 1, 8}, {3, "Type", 1, 16}}, kParallel},
      {kParallel, {{1, "Slot No", 2, 6}, {2, "Port No", 1, 54}}, 0},
  };
  for (const Editor& e : editors) {
    Show(e.page);
    for (const Knob& k : e.knobs) {
      const KnobObject* knob = KnobWithId(k.id);
      ASSERT_NE(knob, nullptr) << std::hex << e.page << std::dec << " knob " << k.id;
      EXPECT_STREQ(knob->label, k.label);
      EXPECT_EQ(knob->minimum, k.min) << k.label;
      EXPECT_EQ(knob->maximum, k.max) << k.label;
    }
    if (!e.list) continue;
    RequestedPageId = 0;
    TouchButton(54);
    EXPECT_EQ(RequestedPageId, e.list) << std::hex << e.page;
  }
  Show(kEnableNew);
  EXPECT_EQ(KnobWithId(4), nullptr);
}

TEST_F(TallyLists, AListPageEnteredAgainRangesItsKnobOverTheRowsItHolds) {
  Show(kWiring);
  PushWiringRows(3);
  Show(kEnable);
  Show(kWiring);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->maximum, 3);
}

}  // namespace
