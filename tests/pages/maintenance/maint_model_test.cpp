// The maintenance status model: the notices of the switchers, DME units and the panel decoded into
// the per-unit tables and maintenance.log, the unit queries and the model change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "tests/pages/maintenance/maint_harness.h"

namespace {

using maint_test::kNone;
using maint_test::MaintTest;
using maint_test::Units;

// Drives the maintenance status model as the running program does: a test sets up units by model
// type, pushes notice texts, then reads back the global board, fan and supply tables, the
// MaintDataChanged flag and maintenance.log. SetUnits has to come before the notices, because the
// model types decide which class a unit has and so which slots and fans it accepts. The tables,
// the flag and the log are shared and keep their contents within a test, so a test clears
// whichever it wants to judge afresh.
class MaintModelTest : public MaintTest {};

TEST_F(MaintModelTest, BoardIdFillsTheRowLogsOnceAndReachesTheListenersAfter) {
  SetUnits(Units{1, 64});
  // The slot field counts from 0 and the id is hexadecimal: "31" selects row 31, which stores slot
  // 32, and "3000" is kept as 0x3000.
  Swr("Circuit Board ID", "SWR2,31,NG,3000");
  const MaintBoardRow& r = MaintBoardTable[MAINT_SWR2][31];
  EXPECT_EQ(r.slot, 32u);
  EXPECT_EQ(r.board_id, 0x3000u);
  EXPECT_STREQ(r.state, "NG");
  EXPECT_EQ(r.board_error_time, Now());
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"[Mar 26 09:05:07] [SWR2] Board ID : slot=31, id=3000, st=NG"}));
  EXPECT_EQ(MaintDataChanged, 1);
  // The listeners after the decoder and the page see the notice too.
  EXPECT_TRUE(page_test::Has(page_test::Handled(),
                             "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#SWR2,31,NG,3000"));

  // The flag stays at 1 until someone clears it, so it is zeroed here to judge the next notice
  // alone. Slot 31 was accepted above; 32 is refused, with no second log line and no change
  // reported.
  MaintDataChanged = 0;
  Swr("Circuit Board ID", "SWR2,32,NG,3000");
  EXPECT_EQ(LogLines().size(), 1u);
  EXPECT_EQ(MaintDataChanged, 0);
}

TEST_F(MaintModelTest, SwitcherNamesAndFieldCountsAreCheckedExactly) {
  SetUnits(Units{64, 64});
  // One defect per value: no unit number, a number beyond the two switchers, a wrong prefix with a
  // valid number, and three fields where four are needed.
  for (const char* value : {"SWR,3,NG,1F00", "SWR3,3,NG,1F00", "XYZ2,3,NG,1F00", "SWR1,3,NG"}) {
    Swr("Circuit Board ID", value);
    EXPECT_EQ(MaintDataChanged, 0) << value;
  }
  // The value is well formed, but the category is not one that fills a board row. Row 3 is then
  // checked on both switchers, since "XYZ2" above could have slipped through as SWR2.
  Swr("CheckSum Status", "SWR1,3,NG,1F00");
  EXPECT_TRUE(LogLines().empty());
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][3].slot, 0u);
  EXPECT_EQ(MaintBoardTable[MAINT_SWR2][3].slot, 0u);

  // The last field keeps the rest of a longer value: its number is read from the front.
  Swr("Circuit Board ID", "SWR1,3,NG,1F00,7");
  EXPECT_EQ(MaintDataChanged, 1);
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][3].board_id, 0x1F00u);
  // The log repeats the field as received, "1F00,7", while the table holds the number 0x1F00 read
  // from its front.
  EXPECT_EQ(LogLines(), (std::vector<std::string>{"[Mar 26 09:05:07] [SWR1] Board ID : slot=3, id=1F00,7, st=NG"}));
  // Board Func Tally takes 4, 5 or 7 fields: an eighth joins the seventh, a tally that is no "OK".
  SetUnits(Units{64, 64, {4}});
  // The value has eight parts, the name and seven tallies. With the split limited to seven fields,
  // tallies 0 to 4 read "OK" and tally 5 becomes "OK,OK", which counts as a fault.
  Dme("Board Func Tally", "DME1,OK,OK,OK,OK,OK,OK,OK");
  EXPECT_STREQ(MaintBoardTable[MAINT_DME1][1].state, "OK");  // slot 2: tally 1
  EXPECT_STREQ(MaintBoardTable[MAINT_DME1][7].state, "OK");  // slot 8: tally 0
  EXPECT_STREQ(MaintBoardTable[MAINT_DME1][5].state, "NG");  // slot 6: tally 5 reads "OK,OK"
  // A faulty tally is stored as function bits 2, besides the state "NG".
  EXPECT_EQ(MaintBoardTable[MAINT_DME1][5].function_bits, 2u);
}

// A slot, sensor or board number too large for any number is out of range, not the slot 0 that a
// text without digits reads as.
TEST_F(MaintModelTest, NumbersBeyondAnyRangeAreNoSlotZero) {
  SetUnits(Units{4, kNone, {2, 4}});
  // 4294967296 is 2 to the 32nd, so it and its negative would become 0 if cut to 32 bits; the
  // twenty-digit value does not fit 64 bits either. The decoder has to judge the range before
  // narrowing the number.
  struct Case {
    const char* category;
    const char* value;
    bool dme;
  } cases[] = {
      {"Circuit Board ID", "SWR1,4294967296,NG,3000", false},
      {"Circuit Board Temperature", "SWR1,-4294967296,NG,30", false},
      {"Circuit Board Function", "SWR1,99999999999999999999,1", false},
      {"Board Temperature", "DME1,4294967296,NG,30", true},
  };
  for (const Case& c : cases) {
    MaintDataChanged = 0;
    if (c.dme) Dme(c.category, c.value);
    else Swr(c.category, c.value);
    EXPECT_EQ(MaintDataChanged, 0) << c.value;
  }
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][0].slot, 0u);
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][0].function_bits, 0u);
  // Board index 0 of this DME, class 3, sits in slot 3, so a number wrongly read as 0 would show
  // up in row 2 and not in row 0.
  EXPECT_EQ(MaintBoardTable[MAINT_DME1][2].temp_error_time, 0);
  EXPECT_TRUE(LogLines().empty());
  // A text without digits still reads 0.
  Swr("Circuit Board ID", "SWR1,x,NG,3000");
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][0].slot, 1u);
}

// On this model, board 0x2200 is logged even when its slot is "EMPTY", and "NG" writes the same
// line twice. Board 0x2100 in the same slot writes nothing for "EMPTY".
TEST_F(MaintModelTest, FanBoardsOfModel128LogEmptySlotsAndTwiceOnErrors) {
  SetUnits(Units{128});
  struct Case {
    const char* value;
    size_t lines;
  } cases[] = {{"SWR1,4,EMPTY,2200", 1}, {"SWR1,4,NG,2200", 2}, {"SWR1,4,EMPTY,2100", 0}};
  for (const Case& c : cases) {
    // Emptying the log before the notice makes the line count belong to this case alone.
    WriteFile(root_.At(LogPath()), "");
    Swr("Circuit Board ID", c.value);
    const std::vector<std::string> lines = LogLines();
    ASSERT_EQ(lines.size(), c.lines) << c.value;
    if (c.lines == 2) {
      EXPECT_EQ(lines[0], lines[1]);
    }
  }
}

TEST_F(MaintModelTest, FansAndTemperatures) {
  SetUnits(Units{512});
  // Operation hours are filed under a different fan id from the one received: "23" is stored as
  // "61" in row 10, the pairing Maint_FanGroupId gives. The hours are hexadecimal, so 1F4 is 500.
  Swr("Fan Operation Hours", "SWR1,23,NG,1F4");
  EXPECT_STREQ(MaintFanTable[MAINT_SWR1][10].id, "61");
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][10].hours, 500u);
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][10].hours_time, Now());
  MaintDataChanged = 0;
  // Id "43" leads to no fan row for hours on this model, so the notice is dropped and the flag
  // stays 0.
  Swr("Fan Operation Hours", "SWR1,43,NG,1F4");
  EXPECT_EQ(MaintDataChanged, 0);

  // Speed notices keep the received id, here "42" in row 1. Model 512 tells too fast from too
  // slow, so "NG(Max)" is stored whole and stamps high_speed_time, leaving low_speed_time at 0.
  Swr("Fan Speed", "SWR1,42,NG(Max),00A0");
  EXPECT_STREQ(MaintFanTable[MAINT_SWR1][1].speed_state, "NG(Max)");
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][1].speed, 0xA0u);
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][1].high_speed_time, Now());
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][1].low_speed_time, 0);

  // Model 16 does not make that distinction: the same "NG(Max)" is shortened to "NG" and its time
  // goes to low_speed_time. The tables are reset first so that no reading of the previous model
  // remains.
  SetUnits(Units{16});
  Maint_ResetBoardTables();
  Swr("Fan Speed", "SWR1,01,NG(Max),00A0");
  EXPECT_STREQ(MaintFanTable[MAINT_SWR1][0].speed_state, "NG");
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][0].low_speed_time, Now());
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][0].high_speed_time, 0);
  // The logged state is the shortened one, whereas the value is printed as received, with its
  // leading zeros.
  EXPECT_NE(LogLines().back().find("] [SWR1] Fan Speed : id=01, st=NG, val=00A0"), std::string::npos);

  // Temperatures are signed 16-bit hexadecimal: FFF6 is 65526, and 65526 - 65536 gives -10.
  Swr("Circuit Board Temperature", "SWR1,2,NG,FFF6");
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][2].temperature, -10);
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][2].slot, 3u);

  SetUnits(Units{8});  // two fans, in rows 0 and 3
  Maint_ResetBoardTables();
  MaintDataChanged = 0;
  // This model has no fan "02". Its second fan is "11", which lands in row 3 and not in row 1, so
  // a fan's row cannot be worked out by counting fans.
  Swr("Fan Speed", "SWR1,02,NG(Min),10");
  EXPECT_EQ(MaintDataChanged, 0);
  Swr("Fan Speed", "SWR1,11,OK,10");
  EXPECT_STREQ(MaintFanTable[MAINT_SWR1][3].id, "11");
  EXPECT_STREQ(MaintFanTable[MAINT_SWR1][3].speed_state, "OK");
}

TEST_F(MaintModelTest, PsuNotices) {
  SetUnits(Units{64});
  // Supplies are numbered from 1, so number 2 is kept in row 1.
  Swr("PSU Operation Hours", "SWR1,2,WARN,10");
  EXPECT_EQ(MaintPsuTable[MAINT_SWR1][1].number, 2);
  EXPECT_EQ(MaintPsuTable[MAINT_SWR1][1].hours_time, 0);  // only NG is an error
  // Fan hours are judged more strictly than supply hours: "WARN" stamps the error time here,
  // though it did not for the supply above.
  Swr("Fan Operation Hours", "SWR1,01,WARN,10");
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][0].hours_time, Now());
  Swr("PSU Status", "SWR1,3,NG,NG,NG,NG");  // not fitted: no error
  EXPECT_EQ(MaintPsuTable[MAINT_SWR1][2].status_time, 0);
  EXPECT_EQ(LogLines().size(), 1u);
  // The first status field says whether the supply is fitted. With "OK" there, one bad part, here
  // the fan, is enough for an error and a log line.
  Swr("PSU Status", "SWR1,1,OK,OK,OK,NG");
  EXPECT_NE(LogLines().back().find("PSU Status : id=1, exist=OK, ac=OK, dc=OK, fan=NG"), std::string::npos);
  // There is no supply 5, so the notice adds no log line even though it reports an AC fault.
  Swr("PSU Status", "SWR1,5,OK,NG,OK,OK");
  EXPECT_EQ(LogLines().size(), 2u);
  // The fields are the supply number, whether it is fitted, and the temperature state.
  Swr("PSU Temperature Status", "SWR1,4,NG,NG");  // not fitted: stored, no error
  EXPECT_STREQ(MaintPsuTable[MAINT_SWR1][3].temp_state, "NG");
  EXPECT_EQ(MaintPsuTable[MAINT_SWR1][3].status_time, 0);
  EXPECT_EQ(LogLines().size(), 2u);
  Swr("PSU Temperature Status", "SWR1,1,OK,OK");
  EXPECT_STREQ(MaintPsuTable[MAINT_SWR1][0].temp_state, "OK");
  // Moving the clock on means the time checked below can come only from the last notice and not
  // from an earlier one in this test.
  clock_.Advance(1000);
  Swr("PSU Temperature Status", "SWR1,1,OK,NG");
  EXPECT_STREQ(MaintPsuTable[MAINT_SWR1][0].temp_state, "NG");
  EXPECT_EQ(MaintPsuTable[MAINT_SWR1][0].status_time, Now());
  EXPECT_NE(LogLines().back().find("] [SWR1] PSU Temperature Status : id=1, temp=NG"), std::string::npos);
}

TEST_F(MaintModelTest, DmeNotices) {
  SetUnits(Units{4, kNone, {2, 4}});
  ASSERT_EQ(Maint_UnitClass(MAINT_DME1), 3);
  // The tallies follow the board index and not the slot: tally 0, "NG", belongs to board 0x3FF in
  // slot 3, and tally 2 to board 0x3FD in slot 2.
  Dme("Board Func Tally", "DME1,NG,OK,OK");
  const MaintBoardRow& dcp = MaintBoardTable[MAINT_DME1][2];
  EXPECT_EQ(dcp.slot, 3u);
  EXPECT_EQ(dcp.board_id, 0x3FFu);
  EXPECT_STREQ(dcp.state, "NG");
  EXPECT_EQ(dcp.function_bits, 2u);
  EXPECT_EQ(MaintBoardTable[MAINT_DME1][1].board_id, 0x3FDu);
  EXPECT_STREQ(MaintBoardTable[MAINT_DME1][1].state, "OK");
  ASSERT_EQ(LogLines().size(), 1u);
  // A DME line prints the slot counted from 1 and the low byte of the board id in decimal, so
  // 0x3FF appears as 255. The switcher's Board ID line repeats its fields as received.
  EXPECT_NE(LogLines()[0].find("[DME1] DME Board ID : slot=3, id=255, st=NG"), std::string::npos);

  MaintDataChanged = 0;
  // A tally of six fields falls between the accepted sizes of 4, 5 and 7, and is dropped whole
  // instead of being read in part.
  Dme("Board Func Tally", "DME1,NG,OK,OK,OK,OK");  // six fields
  Dme("Board Func Tally", "DME5,NG,OK,OK");
  Dme("Board Temperature", "DME1,7,NG,30");  // board 7 is in no slot of class 3
  EXPECT_EQ(MaintDataChanged, 0);
  EXPECT_EQ(MaintBoardTable[MAINT_DME1][0].temp_error_time, 0);
  // Index 0 is the board in slot 3, the row held in dcp. "HOT" is stored as "OK" because it is not
  // the one error word, while the reading is still taken: 1E is 30.
  Dme("Board Temperature", "DME1,0,HOT,1E");  // only "NG" is an error
  EXPECT_STREQ(dcp.temp_state, "OK");
  EXPECT_EQ(dcp.temperature, 30);

  // Bit 4i+1 is the supply's AC, 4i+2 its DC, 4i+3 its fan.
  Dme("Utility Status", "DME2,1,2,00");
  // The second word, 2, has just bit 1 set, which is 4*0+1, the AC of supply 0; its DC and fan
  // therefore read "OK". The first word, 1, marks the fan in row 1. The log numbers this supply 0,
  // where a switcher's supplies start at 1.
  const MaintPsuRow& a = MaintPsuTable[MAINT_DME1 + 1][0];
  EXPECT_STREQ(a.exist, "OK");
  EXPECT_STREQ(a.ac, "NG");
  EXPECT_STREQ(a.dc, "OK");
  EXPECT_STREQ(a.fan, "OK");
  EXPECT_STREQ(MaintFanTable[MAINT_DME1 + 1][1].speed_state, "NG");
  EXPECT_NE(LogLines().back().find("DME PSU Status : id=0, exist=OK, ac=NG, dc=OK, fan=OK"), std::string::npos);
  // The fan alarm word is decimal; -1 has every bit set.
  Dme("Utility Status", "DME2,-1,0,00");
  EXPECT_STREQ(MaintFanTable[MAINT_DME1 + 1][0].speed_state, "NG");
  EXPECT_STREQ(MaintFanTable[MAINT_DME1 + 1][1].speed_state, "NG");
}

// Each DME class's boards by their DME codes: a Board Func Tally fills the slot of each code with
// its board id, and a Board Temperature of board index k lands on the slot of code 0x100 - k.
TEST_F(MaintModelTest, DmeBoardsOfEachClassSitInTheirSlots) {
  // The slot counts from 1, so its row is slot - 1. The low byte of the id is 0xFF minus the
  // index: index 2 gives 0xFD in whichever class it appears.
  struct Board {
    uint32_t slot, id;
    int32_t index;  // the board index of its Board Temperature notices
  };
  // A tally may have no slot to go to. Classes 3, 4 and 9 are sent three tallies here but seat
  // only indexes 0 and 2, so tally 1 fills no row.
  struct Case {
    Units units;
    int32_t cls;
    const char* tally;
    std::vector<Board> boards;
  } cases[] = {
      {Units{4, kNone, {2}}, 3, "DME1,NG,NG,NG", {{2, 0x3FD, 2}, {3, 0x3FF, 0}}},
      {Units{8, kNone, {2}}, 4, "DME1,NG,NG,NG", {{1, 0x3FD, 2}, {2, 0x3FF, 0}}},
      {Units{64, kNone, {4}}, 6, "DME1,NG,NG,NG,NG,NG,NG",
       {{2, 0x1FE, 1}, {3, 0x1FD, 2}, {4, 0x1FC, 3}, {5, 0x1FB, 4}, {6, 0x1FA, 5}, {8, 0x1FF, 0}}},
      {Units{64, kNone, {8}}, 7, "DME1,NG,NG,NG,NG", {{1, 0x2FE, 1}, {2, 0x2FD, 2}, {3, 0x2FC, 3}, {4, 0x2FF, 0}}},
      {Units{256, kNone, {32}}, 9, "DME1,NG,NG,NG", {{4, 0x4FD, 2}, {7, 0x4FF, 0}}},
  };
  for (const Case& c : cases) {
    SetUnits(c.units);
    Maint_ResetBoardTables();
    ASSERT_EQ(Maint_UnitClass(MAINT_DME1), c.cls);
    Dme("Board Func Tally", c.tally);
    // Going through the whole table also catches a board written to a wrong row: a row that no
    // listed board claims must still have slot 0 and id 0.
    for (int32_t row = 0; row < MAINT_BOARD_ROWS; ++row) {
      const MaintBoardRow& r = MaintBoardTable[MAINT_DME1][row];
      uint32_t slot = 0, id = 0;
      for (const Board& b : c.boards)
        if (static_cast<int32_t>(b.slot) == row + 1) slot = b.slot, id = b.id;
      EXPECT_EQ(r.slot, slot) << "class " << c.cls << " row " << row;
      EXPECT_EQ(r.board_id, id) << "class " << c.cls << " row " << row;
    }
    for (const Board& b : c.boards) {
      // A new time for each board proves that this very notice reached this row.
      clock_.Advance(1000);
      Dme("Board Temperature", "DME1," + std::to_string(b.index) + ",NG,30");
      EXPECT_EQ(MaintBoardTable[MAINT_DME1][b.slot - 1].temp_error_time, Now())
          << "class " << c.cls << " board " << b.index;
    }
    // A board index no slot carries reaches no row: the first slot's board keeps its reading.
    const MaintBoardRow first = MaintBoardTable[MAINT_DME1][0];
    // The later time and the different reading, 50 against 30, would expose a stray write to row
    // 0. In classes 4 and 7 that row holds a real board; in the others it is empty.
    clock_.Advance(1000);
    MaintDataChanged = 0;
    Dme("Board Temperature", "DME1,9,NG,50");
    EXPECT_EQ(MaintBoardTable[MAINT_DME1][0].temperature, first.temperature) << "class " << c.cls;
    EXPECT_EQ(MaintBoardTable[MAINT_DME1][0].temp_error_time, first.temp_error_time) << "class " << c.cls;
    EXPECT_EQ(MaintDataChanged, 0) << "class " << c.cls;
  }
}

TEST_F(MaintModelTest, PanelNoticesNeedModel512AndTheScu) {
  // The fourth member is the panel's model type. The same notice is refused with 256 here and
  // accepted with 512 below.
  SetUnits(Units{64, kNone, {}, 256});
  Pnl("Board Temperature", "SCU,1,NG,20");
  EXPECT_EQ(MaintDataChanged, 0);
  SetUnits(Units{64, kNone, {}, 512});
  Pnl("Board Temperature", "PNL1,1,NG,20");
  EXPECT_EQ(MaintDataChanged, 0);
  // The panel has no operation hours in the model: these categories are ignored even with the
  // right name and model.
  Pnl("PSU Operation Hours", "SCU,1,NG,20");
  Pnl("FAN Operation Hours", "SCU,01,NG,20");
  EXPECT_EQ(MaintDataChanged, 0);
  Pnl("Board Temperature", "SCU,1,NG,20");
  // The board id stored is the received ID plus 1, so ID 1 becomes 2 in row 1. The reading is
  // hexadecimal: 20 is 32.
  EXPECT_EQ(MaintBoardTable[MAINT_PNL][1].board_id, 2u);
  EXPECT_EQ(MaintBoardTable[MAINT_PNL][1].temperature, 32);
  EXPECT_NE(LogLines().back().find("[SCU] Board Temp : ID=1, st=NG, val=20"), std::string::npos);

  Pnl("Circuit Board Function", "SCU,1,4");  // only slot 0
  EXPECT_EQ(MaintBoardTable[MAINT_PNL][0].slot, 0u);
  // Function bits 0 mean "OK" and still fill the row; a value with a bit set, such as 4, turns the
  // state to "NG" and stamps the error time.
  Pnl("Circuit Board Function", "SCU,0,0");
  EXPECT_EQ(MaintBoardTable[MAINT_PNL][0].slot, 1u);
  EXPECT_STREQ(MaintBoardTable[MAINT_PNL][0].state, "OK");
  clock_.Advance(1000);
  Pnl("Circuit Board Function", "SCU,0,4");
  EXPECT_STREQ(MaintBoardTable[MAINT_PNL][0].state, "NG");
  EXPECT_EQ(MaintBoardTable[MAINT_PNL][0].board_error_time, Now());
  EXPECT_NE(LogLines().back().find("[SCU] Board Func : slot=0, func=4"), std::string::npos);
}

// The panel's PSU Status: supplies 1 and 2 only; a fitted supply with its AC, DC or fan not "OK" is
// an error, a supply not fitted is stored without one.
TEST_F(MaintModelTest, PanelPsuStatus) {
  SetUnits(Units{64, kNone, {}, 512});
  struct Case {
    const char* value;
    int32_t row;  // -1: ignored
    bool error;
  } cases[] = {
      {"SCU,1,OK,NG,OK,OK", 0, true},  {"SCU,2,OK,OK,NG,OK", 1, true},  {"SCU,1,OK,OK,OK,NG", 0, true},
      {"SCU,2,NG,NG,NG,NG", 1, false}, {"SCU,1,OK,OK,OK,OK", 0, false}, {"SCU,3,OK,NG,OK,OK", -1, false},
      {"SCU,0,OK,NG,OK,OK", -1, false}, {"SCU,1,OK,NG,OK", -1, false},  {"PNL1,1,OK,NG,OK,OK", -1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.value);
    // The reset sets each supply number to -1, so below a row the notice did not touch can be told
    // from one it filled.
    Maint_ResetUnit(MAINT_PNL);
    MaintDataChanged = 0;
    clock_.Advance(1000);
    // The log is not emptied between cases, so the count is taken before the notice and compared
    // as a difference.
    const size_t lines = LogLines().size();
    Pnl("PSU Status", c.value);
    EXPECT_EQ(MaintDataChanged, c.row >= 0 ? 1 : 0);
    for (int32_t r = 0; r < MAINT_PSU_ROWS; ++r) {
      const MaintPsuRow& p = MaintPsuTable[MAINT_PNL][r];
      EXPECT_EQ(p.number, r == c.row ? r + 1 : -1) << r;
      EXPECT_EQ(p.status_time, r == c.row && c.error ? Now() : 0) << r;
    }
    EXPECT_EQ(LogLines().size(), lines + (c.error ? 1u : 0u));
    if (c.row < 0) continue;
    const std::string v = c.value;
    const MaintPsuRow& p = MaintPsuTable[MAINT_PNL][c.row];
    // Position 6 lies just past "SCU,1,", so the rest is the four states in the order they are
    // stored.
    EXPECT_EQ(std::string(p.exist) + "," + p.ac + "," + p.dc + "," + p.fan, v.substr(6));
    if (c.error) {
      const std::string line = "[SCU] PSU Status : id=" + v.substr(4, 1) + ", exist=" + p.exist + ", ac=" + p.ac +
                               ", dc=" + p.dc + ", fan=" + p.fan;
      EXPECT_NE(LogLines().back().find(line), std::string::npos) << LogLines().back();
    }
  }
}

TEST_F(MaintModelTest, AModelChangeClearsTheUnitBeforeTheNextNotice) {
  SetUnits(Units{64});
  Swr("Circuit Board ID", "SWR1,3,OK,1F00");  // the first notice only remembers the types
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][3].slot, 4u);
  // The record is edited in place and DeviceStructure rebuilds the units from it, leaving the
  // tables alone until the next notice compares the types.
  Record("SWR1")->model_type = 16;
  DeviceStructure();
  Swr("Circuit Board ID", "SWR1,5,OK,1F00");
  // Row 3 is cleared yet row 5 holds the new board, which shows that the clearing comes before the
  // notice is stored; the other order would lose row 5 too.
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][3].slot, 0u);
  EXPECT_EQ(MaintBoardTable[MAINT_SWR1][5].slot, 6u);
}

TEST_F(MaintModelTest, UnitQueries) {
  SetUnits(Units{1024, 256, {64, 2, 32, 8}, 512});
  EXPECT_EQ(Maint_UnitClass(MAINT_SWR1), 11);
  EXPECT_EQ(Maint_UnitClass(MAINT_SWR2), 9);
  EXPECT_EQ(Maint_UnitClass(MAINT_DME1), 11);
  // A DME's class can depend on its switcher. Model 2 is class 3 under a switcher of model 4 and
  // class 4 under one of model 8, but DME2 belongs to SWR1, which is model 1024 here.
  EXPECT_EQ(Maint_UnitClass(MAINT_DME1 + 1), 0);  // model 2 of a switcher neither 4 nor 8
  EXPECT_EQ(Maint_UnitClass(MAINT_DME1 + 2), 9);
  EXPECT_EQ(Maint_UnitClass(MAINT_DME4), 7);
  EXPECT_EQ(Maint_UnitClass(MAINT_PNL), 8);
  EXPECT_EQ(Maint_FanCount(MAINT_SWR1), 20);
  int32_t main = 0, partner = 0;
  Maint_PairedUnit(MAINT_SWR2, &main, &partner);
  EXPECT_EQ(main, 1);
  EXPECT_EQ(partner, 4);
  Maint_PairedUnit(MAINT_DME4, &main, &partner);
  // For a DME the first result is -1, so a caller must check it before using it as an index.
  EXPECT_EQ(main, -1);
  EXPECT_EQ(partner, 5);
  const MaintSlotRow* table = nullptr;
  // Class 11 answers -1 instead of a slot table, so the result has to be tested before the table
  // is read.
  EXPECT_EQ(Maint_SlotTable(MAINT_SWR1, &table), -1);
  EXPECT_EQ(Maint_DmeSlotRow(MAINT_DME1 + 2, 0), 6);  // class 9: code 0x100 in slot 7
  char id[8];
  // The third argument chooses the direction: 1 turns "23" into "61" and 0 turns it back. An id
  // without a partner returns -1 and leaves an empty text in the buffer.
  EXPECT_EQ(Maint_FanGroupId("23", MAINT_SWR1, 1, id, sizeof id), 0);
  EXPECT_STREQ(id, "61");
  EXPECT_EQ(Maint_FanGroupId("61", MAINT_SWR1, 0, id, sizeof id), 0);
  EXPECT_STREQ(id, "23");
  EXPECT_EQ(Maint_FanGroupId("42", MAINT_SWR1, 0, id, sizeof id), -1);
  EXPECT_STREQ(id, "");

  char name[32];
  // Fan names depend on the unit's class: SWR2, class 9, has no fan "42", while SWR1, class 11,
  // does. An unknown fan gives an empty text.
  EXPECT_STREQ(Maint_FanDisplayName(MAINT_SWR2, "42", name, sizeof name), "");
  EXPECT_STREQ(Maint_FanDisplayName(MAINT_SWR1, "42", name, sizeof name), "FAN-A2");
  EXPECT_STREQ(Maint_FanPositionName(MAINT_DME4, "11", name, sizeof name), "FAN-R");
  EXPECT_STREQ(Maint_UnitPsuName(MAINT_DME4, 3, name, sizeof name), "");
  EXPECT_STREQ(Maint_UnitPsuName(MAINT_SWR1, 3, name, sizeof name), "PowerC");
  // Two buffers keep the second call from overwriting the first name before the two are compared.
  char first[32], second[32];
  EXPECT_STREQ(Maint_SwrBoardName(0x1F02, first, sizeof first), Maint_SwrBoardName(0x1F00, second, sizeof second));
  EXPECT_STREQ(Maint_SwrBoardName(0, name, sizeof name), "");
  EXPECT_STREQ(Maint_SwrBoardName(0x4242, name, sizeof name), "");
}

TEST_F(MaintModelTest, TheProcessorFamilyAloneSharesItsPrefix) {
  const uint32_t family[] = {0x0100, 0x0101, 0x1F00, 0x1F01, 0x1F02, 0x1F03, 0x3000, 0x3001};
  int32_t members = 0;
  // The count and the list work together: eight members in the sweep, and the eight listed ids all
  // accepted, leave no room for another. Ids 0 and 0xFFFF are outside the sweep.
  for (uint32_t id = 1; id < 0xFFFF; ++id) members += Maint_IsFamilyBoard(MAINT_SWR1, id);
  EXPECT_EQ(members, 8);
  for (uint32_t id : family) EXPECT_TRUE(Maint_IsFamilyBoard(MAINT_SWR1, id)) << std::hex << id;
  members = 0;
  for (uint32_t id = 1; id < 0xFFFF; ++id) members += Maint_IsFamilyBoard(MAINT_DME1, id);
  EXPECT_EQ(members, 4);
  EXPECT_TRUE(Maint_IsFamilyBoard(MAINT_DME1, 0x04FF));
}

#if SW_ME_COUNT == 4
// swmenu4's compact switcher (model 2048) and its DME (model 128) are a class of their own with two
// fans in rows 0 and 1; the UI unit has one fan; a fan below or above its speed is told apart on
// model 2048 but not on 1024, which that program has no switcher of.
TEST_F(MaintModelTest, FourMeCompactClassAndTheUiUnit) {
  SetUnits(Units{2048, kNone, {128}});
  EXPECT_EQ(Maint_UnitClass(MAINT_SWR1), 12);
  EXPECT_EQ(Maint_UnitClass(MAINT_DME1), 12);
  EXPECT_EQ(Maint_FanCount(MAINT_SWR1), 2);
  EXPECT_EQ(Maint_UnitClass(MAINT_UI), 13);
  EXPECT_EQ(Maint_FanCount(MAINT_UI), 1);
  SetUnits(Units{64, kNone, {128}});
  EXPECT_EQ(Maint_UnitClass(MAINT_DME1), 12);  // whatever its switcher

  SetUnits(Units{2048});
  Maint_ResetBoardTables();
  // Here fan "11" is in row 1, whereas the two-fan switcher of model 8 keeps it in row 3.
  Swr("Fan Speed", "SWR1,11,NG(Max),00A0");
  const MaintFanRow& right = MaintFanTable[MAINT_SWR1][1];
  EXPECT_STREQ(right.id, "11");
  EXPECT_STREQ(right.speed_state, "NG(Max)");
  EXPECT_EQ(right.high_speed_time, Now());
  EXPECT_EQ(right.low_speed_time, 0);
  EXPECT_STREQ(MaintFanTable[MAINT_SWR1][3].id, "");
  MaintDataChanged = 0;
  Swr("Fan Speed", "SWR1,02,OK,00A0");
  EXPECT_EQ(MaintDataChanged, 0);

  // On model 1024 this program shortens "NG(Max)" to "NG" and files the time under low_speed_time,
  // as with model 16 above.
  SetUnits(Units{1024});
  Maint_ResetBoardTables();
  Swr("Fan Speed", "SWR1,42,NG(Max),00A0");
  EXPECT_STREQ(MaintFanTable[MAINT_SWR1][1].speed_state, "NG");
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][1].low_speed_time, Now());
  EXPECT_EQ(MaintFanTable[MAINT_SWR1][1].high_speed_time, 0);
}
#endif

// The expected texts rely on the fixture setting TZ to UTC. 1388534399 is the last second of 2013,
// so a shift of the zone or a rounding up would change the year.
TEST_F(MaintModelTest, TimeText) {
  char text[32];
  EXPECT_STREQ(Maint_FormatTime(Now(), text, sizeof text), "Mar.26.2014 09:05:07");
  EXPECT_EQ(std::string(text).size(), 20u);
  EXPECT_STREQ(Maint_FormatTime(1388534399, text, sizeof text), "Dec.31.2013 23:59:59");
  EXPECT_STREQ(Maint_FormatTime(INT64_MAX, text, sizeof text), "");  // no local time for it
}

}  // namespace
