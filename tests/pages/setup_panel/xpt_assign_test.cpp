// The Xpt Assign page and the cross-point model: the bank/bus rows, blocks and Table Assign Set,
// Audio Follow, the M/E output names, the source numbering exports and the keyer records.
#include <cstdint>
#include <set>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/page_tables.h"
#include "pages/operation/me_family.h"
#include "tests/pages/setup_panel/xpt_harness.h"

// Drives the Xpt Assign page as an operator and the server would, with touches, knob turns and
// reported values, then checks the list cells, the knob values and the lines put on the wire. The
// XptAssign tests go through a shown page, while the XptModel tests call the PnlXpt functions
// directly and the last test walks the key page table. They all share global state, so the model
// or target is set before Show, and the tests without the fixture set up or restore what they rely
// on. Lines sent on entry are drained with Sent() where a test goes on to compare exact puts.
// Expected values split on build::FourMe, because the two programs have different rows and source
// numbers.
extern const PageRecord MeKeyPages[];

namespace {

using namespace xpt_test;

constexpr uint32_t kXptAssign = 0x73220000, kSrcName = 0x73220006, kPair = 0x73220005;
constexpr int32_t kListY = 76, kVisible = 10;

// On this page knob 1 is the current bank, knob 2 the number of rows in the block and knob 3 the
// table. List 1 shows the number, bank, table and audio follow in columns 0 to 3; list 2 offers
// the tables, with Main in row 0.
class XptAssign : public XptPageTest {
 protected:
  // Long enough for a momentary button's flash to end, so that it takes the next touch.
  static constexpr int32_t kFlashOver = 1000;
  // The row counts from 0, unlike knob 1 and the number column: TouchBank(132) touches the row
  // numbered 133.
  void TouchBank(int32_t row) { TouchRow(130, kListY, kVisible, row); }
};

TEST_F(XptAssign, EntrySubscribesTheTableAndAudioItemsAndListsTheBanksOfTheModel) {
  Model(256);
  Show(kXptAssign);
  const std::vector<std::string> adds = Starting(Sent(), "add " + Xpt(""));
  // An assertion rather than an expectation, since the next two lines would index past the end of
  // a shorter vector.
  ASSERT_GE(adds.size(), 2u);
  EXPECT_EQ(adds[0], "add " + Xpt("Table Assign"));
  EXPECT_EQ(adds[1], "add " + Xpt("Audio Follow"));
  if (build::FourMe) {
    // swmenu4 lists its 38 banks and buses whether or not Multi Program 2 runs.
    std::vector<std::string> want = {"M/E-1", "M/E-2", "P/P", "EDPVW"};
    // 4 names before, 24 AUX buses and 10 names after make the 38 rows checked below.
    for (int32_t i = 1; i <= 24; ++i) want.push_back("AUX" + std::to_string(i));
    for (const char* name : {"FM", "DME1", "DME2", "DME5", "DME6", "DME7", "DME8", "PP UTIL 1", "ME1 UTIL 1",
                             "ME2 UTIL 1"})
      want.push_back(name);
    for (const bool mp2 : {false, true}) {
      SCOPED_TRACE(mp2);
      Model(mp2 ? 512 : 256);
      Mp2Flag[1] = mp2 ? 1 : 0;
      Show(kXptAssign);
      std::vector<std::string> names;
      for (int32_t r = 0; r < List_GetRowCount(1); ++r) names.push_back(CellOf(1, 1, r));
      EXPECT_EQ(names, want);
      EXPECT_EQ(KnobMax(1), 38);
      // The block can grow to the whole list, so both knobs share the row count as their maximum.
      EXPECT_EQ(KnobMax(2), 38);
      EXPECT_EQ(CellOf(1, 0, 37), "38");
    }
    return;
  }
  EXPECT_EQ(List_GetRowCount(1), 134);
  EXPECT_EQ(KnobMax(1), 134);
  EXPECT_EQ(CellOf(1, 1, 133), "CCR2");

  // Model 512 with the flag set adds six rows after CCR2, at indexes 134 to 139, so the last one
  // is numbered 140.
  Model(512);
  Mp2Flag[1] = 1;
  Show(kXptAssign);
  EXPECT_EQ(List_GetRowCount(1), 140);
  EXPECT_EQ(CellOf(1, 1, 139), "P/P SUB");
  EXPECT_EQ(CellOf(1, 0, 139), "140");
}

TEST_F(XptAssign, TheSplitModelGreysTheUtilityBusesItTakesAway) {
  // The compact split target is system type 1024 in swmenu5 and 2048 in swmenu4; swmenu4 has no
  // second utility buses, so only "ME2 UTIL 1" can go grey there.
  struct Case {
    // Each case holds the expected grey rows of both programs. A target that is not a program's
    // own split target greys nothing there, hence the empty lists.
    int32_t target, mode;
    std::vector<std::string> five, four;
  };
  const Case cases[] = {
      {1024, 3, {"ME1 UTIL 2", "ME2 UTIL 1", "ME2 UTIL 2"}, {}},
      {1024, 4, {"PP UTIL 2", "ME1 UTIL 2", "ME2 UTIL 1", "ME2 UTIL 2", "ME3 UTIL 1", "ME3 UTIL 2"}, {}},
      {2048, 3, {}, {"ME2 UTIL 1"}},
      {2048, 4, {}, {"ME2 UTIL 1"}},
      {build::FourMe ? 2048 : 1024, 2, {}, {}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << c.target << " " << c.mode);
    Target(c.target);
    // The mode is written straight into the configuration and not reported, so Show has to follow
    // for the rows to be worked out from it.
    MeSplitConfig.mode = c.mode;
    Show(kXptAssign);
    std::vector<std::string> grey;
    // Bit 0 of the attribute is the grey state. Collecting the names over the whole list also
    // catches a row that is grey but should not be.
    for (int32_t r = 0; r < List_GetRowCount(1); ++r)
      if (Attr(1, r) & 1) grey.push_back(CellOf(1, 1, r));
    EXPECT_EQ(grey, build::FourMe ? c.four : c.five);
  }
}

TEST_F(XptAssign, AudioFollowMovesItsEnableAndIsOnlyOfferedOnRowsThatCarryIt) {
  Show(kXptAssign);
  const int32_t me2 = 1, edpvw = build::FourMe ? 3 : 6;
  // One bank at a time holds Audio Follow: the report of M/E-1 clears the cell of M/E-2 without a
  // report of its own.
  Report(Xpt("Audio Follow"), "M/E-2");
  EXPECT_EQ(CellOf(1, 3, me2), "Enable");
  Report(Xpt("Audio Follow"), "M/E-1");
  EXPECT_EQ(CellOf(1, 3, me2), "");
  EXPECT_EQ(CellOf(1, 3, 0), "Enable");

  TouchBank(edpvw);
  EXPECT_TRUE(Greyed(38));
  TouchBank(me2);
  EXPECT_FALSE(Greyed(38));
  Sent();
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Audio Follow#M/E-2")}));
  // The put for M/E-2 was not answered by a report, so M/E-1 still holds the follow and pressing
  // the button on its row sends No Assign. The page takes its state from the server, not from its
  // own puts.
  TouchBank(0);
  TouchButton(38);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Audio Follow#No Assign")}));
  Report(Xpt("Audio Follow"), "No Assign");
  EXPECT_EQ(CellOf(1, 3, 0), "");
}

TEST_F(XptAssign, ABlockNearTheEndMovesUpAndTableAssignSetSendsOneLinePerRow) {
  if (build::FourMe) GTEST_SKIP() << "the rows of swmenu5";
  Model(256);
  Show(kXptAssign);
  TouchBank(132);
  // Five rows from index 132 would end at 136, but the last index is 133. The start therefore
  // moves up to 134 - 5 = 129, which knob 1 shows as 130.
  Knob(2, 5);
  EXPECT_EQ(KnobValue(1), 130);
  for (int32_t r = 129; r < 134; ++r) EXPECT_TRUE(List_IsRowSelected(1, r)) << r;
  EXPECT_FALSE(List_IsRowSelected(1, 128));
  // The knob counts Main as 1, so 4 is row 3 of the table list, shown as Table3 and sent as "Sub
  // 3".
  Knob(3, 4);  // Table3
  Sent();
  TouchButton(36);
  EXPECT_EQ(Puts(), (std::vector<std::string>{
                        "put " + Xpt("Table Assign#ME5 EXT DME,Sub 3"), "put " + Xpt("Table Assign#DME UTIL1,Sub 3"),
                        "put " + Xpt("Table Assign#DME UTIL2,Sub 3"), "put " + Xpt("Table Assign#CCR1,Sub 3"),
                        "put " + Xpt("Table Assign#CCR2,Sub 3")}));

  Report(Xpt("Table Assign"), "CCR1,Sub 3");
  EXPECT_EQ(CellOf(1, 2, 132), "Table3");
  // An unknown bank, a table out of range and an extra field change nothing.
  Report({{Xpt("Table Assign"), "XYZ,Sub 4"}, {Xpt("Table Assign"), "CCR1,Sub 15"},
          {Xpt("Table Assign"), "CCR1,Main,1"}});
  EXPECT_EQ(CellOf(1, 2, 132), "Table3");
  Report(Xpt("Table Assign"), "CCR1,Main");
  EXPECT_EQ(CellOf(1, 2, 132), "Main");
}

// The current row's table is the chosen row of the table list; ALL takes every row for Table
// Assign Set, and a second press one row again.
TEST_F(XptAssign, TheCurrentRowsTableIsChosenAndAllSetsEveryRow) {
  Show(kXptAssign);
  // Read from the list because the two programs have different row counts.
  const int32_t rows = List_GetRowCount(1);
  Report(Xpt("Table Assign"), "M/E-2,Sub 5");
  // The report came while another row was current. Making M/E-2 current must fetch its stored
  // table: Sub 5 is list row 5 and knob value 6.
  Knob(1, 2);
  EXPECT_TRUE(List_IsRowSelected(1, 1));
  EXPECT_EQ(List_GetCurrentRow(2), 5);
  EXPECT_EQ(KnobValue(3), 6);
  // This time the reported bank is the current one, so the table list and knob 3 have to follow at
  // once.
  Report(Xpt("Table Assign"), "M/E-2,Main");
  EXPECT_EQ(List_GetCurrentRow(2), 0);
  EXPECT_EQ(KnobValue(3), 1);

  Touch(390, 340);  // ALL
  // ALL moves the current row from 2 back to 1, so that the block of all rows starts at the top.
  EXPECT_EQ(KnobValue(1), 1);
  EXPECT_EQ(KnobValue(2), rows);
  Knob(3, 3);
  Sent();
  TouchButton(36);
  const std::vector<std::string> puts = Puts();
  ASSERT_EQ(puts.size(), static_cast<size_t>(rows));
  EXPECT_EQ(puts.front(), "put " + Xpt("Table Assign#M/E-1,Sub 2"));
  // The last bank's name comes from its cell, which keeps the check valid for both programs.
  EXPECT_EQ(puts.back(), "put " + Xpt("Table Assign#" + CellOf(1, 1, rows - 1) + ",Sub 2"));
  Touch(390, 340);
  EXPECT_EQ(KnobValue(2), 1);
  // Button 36 is still flashing from the first press and would not take the second touch without
  // this wait.
  Tick(kFlashOver);
  TouchButton(36);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Xpt("Table Assign#M/E-1,Sub 2")}));
}

// A row kept from a longer list stands past the end of a shorter one: it moves to the last row.
TEST_F(XptAssign, AKeptRowPastTheEndOfAShorterListMovesToItsLastRow) {
  // The bank list of swmenu4 has 38 rows with either model, so it cannot shrink under a kept row;
  // the source list below covers both programs.
  if (!build::FourMe) {
    Model(512);
    Mp2Flag[1] = 1;
    Show(kXptAssign);
    Knob(1, 138);
    Model(256);
    Show(kXptAssign);
    EXPECT_EQ(KnobValue(1), 134);
    EXPECT_TRUE(List_IsRowSelected(1, 133));
  }
  Show(kSrcName);
  // Row 200 lies past the end of both compact source lists, which count 152 in swmenu5 and 144 in
  // swmenu4.
  Knob(1, 200);
  Target(build::FourMe ? 2048 : 1024);
  Show(kSrcName);
  EXPECT_EQ(KnobValue(1), PnlXpt.source_count);
  // swmenu4's 2048 numbering fills fewer list rows than its source count.
  if (!build::FourMe) {
    EXPECT_TRUE(List_IsRowSelected(1, PnlXpt.source_count - 1));
  }
}

TEST_F(XptAssign, TheSetupLockGreysTableAssignSetAndAudioFollow) {
  // The lock needs a name to last through the test; an unnamed temporary would end with its own
  // statement, before Show.
  ScopedSetupLock lock(kXptAssign);
  Show(kXptAssign);
  EXPECT_TRUE(Greyed(36));
  EXPECT_TRUE(Greyed(38));
}

// Each bank's six outputs are six sources in a row from the bank's own first source.
TEST_F(XptAssign, MeOutputAssignPlacesEachBanksOutputsFromItsFirstSource) {
  // The first field is the source number of PGM1, not a list row. The banks stand eight numbers
  // apart and the record names six of them: M/E-1 takes 197 to 202 and M/E-2 starts at 205.
  struct Bank {
    const char* name;
    int32_t first;
  };
  const std::vector<Bank> banks =
      build::FourMe ? std::vector<Bank>{{"P/P", 229}, {"M/E-1", 197}, {"M/E-2", 205}, {"M/E-3", 213}, {"M/E-4", 221}}
                    : std::vector<Bank>{{"P/P", 237},   {"M/E-1", 197}, {"M/E-2", 205},
                                        {"M/E-3", 213}, {"M/E-4", 221}, {"M/E-5", 229}};
  Show(kSrcName);
  for (const Bank& b : banks) {
    SCOPED_TRACE(b.name);
    const std::string bank = b.name;
    Report(kMeOutputAssign, bank + ",PGM1,PVW,PGM2,CLEAN,K-PVW1,SUB CLEAN");
    // PnlXpt_SourceIndex turns the source number into its list row, which differs between
    // numberings.
    EXPECT_EQ(CellOf(1, 1, PnlXpt_SourceIndex(b.first)), bank + " PGM1");
    EXPECT_EQ(CellOf(1, 1, PnlXpt_SourceIndex(b.first + 5)), bank + " Sub Clean");
  }
}

TEST_F(XptAssign, MeOutputAssignNamesTheSixOutputsOfTheBank) {
  Show(kSrcName);
  // XYZ is an unknown output in third place. It gets the fallback name "Out 3" from its position,
  // and its source, 205 + 2 = 207, is marked unassigned.
  Report(kMeOutputAssign, "M/E-2,PGM1,PVW,XYZ,CLEAN,K-PVW2,SUB CLEAN");
  std::vector<std::string> names;
  for (int32_t n = 205; n <= 210; ++n) names.push_back(CellOf(1, 1, PnlXpt_SourceIndex(n)));
  EXPECT_EQ(names, (std::vector<std::string>{"M/E-2 PGM1", "M/E-2 PVW", "M/E-2 Out 3", "M/E-2 Clean", "M/E-2 K-PVW2",
                                             "M/E-2 Sub Clean"}));
  // The sources array is indexed by source number, while the list cells above need the row from
  // PnlXpt_SourceIndex.
  EXPECT_EQ(PnlXpt.sources[207].unassigned, 1);

  Model(512);
  Mp2Flag[1] = 1;
  MeMp2Flag[2] = 1;
  // The name is made when a record arrives, so the record is sent again after the flags change;
  // the same PVW now reads PVW1.
  Report(kMeOutputAssign, "M/E-2,PGM1,PVW,XYZ,CLEAN,K-PVW2,SUB CLEAN");
  EXPECT_EQ(CellOf(1, 1, PnlXpt_SourceIndex(206)), "M/E-2 PVW1");
  // Another bank name or a short record changes nothing.
  Report({{kMeOutputAssign, "M/E-9,PGM1,PVW,PGM2,CLEAN,K-PVW2,SUB CLEAN"}, {kMeOutputAssign, "M/E-2,PGM1"}});
  EXPECT_EQ(CellOf(1, 1, PnlXpt_SourceIndex(207)), "M/E-2 Out 3");

  // On the pair page a pair with that video source turns grey.
  Show(kPair);
  // The value is pair, video source, key source. Pair 4 uses the unassigned source 207 and stands
  // in row 3; pair 5 uses source 1 and stands in row 4 as the control.
  Report(Xpt("Assign"), "4,207,1");
  Report(Xpt("Assign"), "5,1,2");
  // Sent after the pairs, so that the record's arrival marks the pairs that already use source
  // 207.
  Report(kMeOutputAssign, "M/E-2,PGM1,PVW,XYZ,CLEAN,K-PVW2,SUB CLEAN");
  EXPECT_EQ(Attr(1, 3) & 1, 1);
  EXPECT_EQ(Attr(1, 4) & 1, 0);
}

TEST(XptModel, SourceNumbersFollowTheCompactOrderOfTheSetupTarget) {
  ResetSystemModel();
  SetupTargetModelType = build::FourMe ? 2048 : 1024;
  // The ranges are kept in PnlXpt, so this call must follow each change of the target type before
  // a count or number is read.
  PnlXpt_SetupSourceRanges();
  if (!build::FourMe) {
    EXPECT_EQ(PnlXpt.source_count, 152);
    // Source 100 does not exist in the compact numbering, which jumps: row 80 carries source 165,
    // and the two lookups must be inverses of each other.
    EXPECT_EQ(PnlXpt_SourceIndex(100), -1);
    EXPECT_EQ(PnlXpt_SourceNumber(80), 165);
    EXPECT_EQ(PnlXpt_SourceIndex(165), 80);
  } else {
    EXPECT_EQ(PnlXpt.source_count, 144);
  }
  {
    // The compact switcher's FC rows: 80..87 in swmenu5, 48..55 in swmenu4; it has no PREM rows.
    const int32_t fc = build::FourMe ? 48 : 80;
    // The number in a label is the row plus one, not the source number: in swmenu5 row 80 is
    // source 165 but reads "81 :FC1". Row 144 has no PREM suffix here, unlike with the full
    // numbering below.
    const struct {
      int32_t row;
      std::string label;
    } labels[] = {{fc - 1, std::to_string(fc)},
                  {fc, std::to_string(fc + 1) + " :FC1"},
                  {fc + 7, std::to_string(fc + 8) + " :FC8"},
                  {fc + 8, std::to_string(fc + 9)},
                  {144, "145"}};
    for (const auto& l : labels) {
      char text[XPT_LABEL_SIZE];
      PnlXpt_SourceLabel(l.row, text, sizeof text);
      EXPECT_EQ(std::string(text), l.label) << l.row;
    }
  }
  // Rows run from 0 to source_count - 1, so these are the nearest misses at both ends.
  EXPECT_EQ(PnlXpt_SourceNumber(-1), -1);
  EXPECT_EQ(PnlXpt_SourceNumber(PnlXpt.source_count), -1);
  SetupTargetModelType = 2;
  PnlXpt_SetupSourceRanges();
  EXPECT_EQ(PnlXpt.source_count, XPT_SOURCES);
  // With the full numbering, source numbers run from 1 to XPT_SOURCES and the row is the number
  // minus one; 0 is no source.
  EXPECT_EQ(PnlXpt_SourceIndex(0), -1);
  EXPECT_EQ(PnlXpt_SourceIndex(XPT_SOURCES + 1), -1);
  EXPECT_EQ(PnlXpt_SourceIndex(12), 11);
  char label[XPT_LABEL_SIZE];
  PnlXpt_SourceLabel(144, label, sizeof label);
  EXPECT_STREQ(label, "145 :PREM1");
  PnlXpt_SourceLabel(179, label, sizeof label);
  EXPECT_STREQ(label, "180 :FC16");
  PnlXpt_SourceLabel(5, label, sizeof label);
  EXPECT_STREQ(label, "6");
}

// N is the panel's last Xpt Button Count; only while none has come (0) does the panel model give it.
TEST(XptModel, TheRowWidthIsTheButtonCountElseTwelveOnTheWdr6000Panels) {
  // This test has no fixture to put the globals back, so it keeps the values it changes and
  // restores them at the end.
  const int32_t kept_count = XptButtonCount, kept_panel = PnlModelType, kept_width = PnlXpt.row_width;
  const struct {
    int32_t count, panel, width;
  } cases[] = {{16, 4, 16}, {30, 2, 30}, {0, 4, 12}, {0, 8, 12}, {0, 16, 12}, {0, 32, 12},
               {0, 2, 24},  {0, 64, 24}, {0, 0, 24}, {-2, 4, -2}};
  for (const auto& c : cases) {
    XptButtonCount = c.count;
    PnlModelType = c.panel;
    // The function returns the width and also stores it in row_width. A count of -2 passes through
    // unchanged, since 0 alone falls back to the panel model.
    EXPECT_EQ(PnlXpt_WorkOutRowWidth(), c.width) << c.count << " " << c.panel;
    EXPECT_EQ(PnlXpt.row_width, c.width);
  }
  // The largest count the server can send: the band starts at N - 1, N or N + 1 and runs on past
  // every row, in each shift state.
  XptButtonCount = INT32_MAX;
  PnlXpt_WorkOutRowWidth();
  const int32_t kept_side = PnlXpt.side_flags, kept_shift = PnlXpt.xpt_shift;
  const struct {
    int32_t side, shift;
    bool below_n, at_n;
  } bands[] = {{255, 255, true, true}, {255, 0, false, true}, {0, 255, false, true}, {0, 0, false, false}};
  for (const auto& b : bands) {
    PnlXpt.side_flags = b.side;
    PnlXpt.xpt_shift = b.shift;
    // Catches an overflow: a start or end worked out in 32 bits could wrap to a negative number
    // and wrongly place a low row in or out of the band.
    EXPECT_FALSE(PnlXpt_InBand(5)) << b.side << " " << b.shift;
    EXPECT_EQ(PnlXpt_InBand(INT32_MAX - 1) != 0, b.below_n) << b.side << " " << b.shift;
    // With both states off the band starts at N + 1, which is beyond int32_t here, so even the
    // highest row is outside it.
    EXPECT_EQ(PnlXpt_InBand(INT32_MAX) != 0, b.at_n) << b.side << " " << b.shift;
  }
  PnlXpt.side_flags = kept_side;
  PnlXpt.xpt_shift = kept_shift;
  XptButtonCount = kept_count;
  PnlModelType = kept_panel;
  PnlXpt.row_width = kept_width;
}

TEST(XptModel, ValuesWithTheWrongShapeOrOutOfRangeAreRefused) {
  PnlXpt_Reset();
  // Assign and source values give -1 for a wrong number of fields and -2 for a number out of
  // range; an accepted value returns its pair number. The mixer, inhibit and button calls below
  // give -1 for both kinds of refusal.
  EXPECT_EQ(PnlXpt_ParseAssignValue("12,3,40,1"), -1);
  EXPECT_EQ(PnlXpt_ParseAssignValue("301,3,40"), -2);
  EXPECT_EQ(PnlXpt_ParseAssignValue("12,3,245"), -2);
  EXPECT_EQ(PnlXpt_ParseAssignValue("12,3,40"), 12);
  EXPECT_EQ(PnlXpt.pairs[12].video, 3);
  EXPECT_EQ(PnlXpt_ParseSourceValue("3,Cam,CAM3"), -1);
  EXPECT_EQ(PnlXpt_ParseSourceValue("0,Cam,CAM3,Orange"), -2);
  EXPECT_EQ(PnlXpt_ParseMixerValue("7,256"), -1);
  // A negative mixer is accepted rather than refused, and is stored as -1 whatever its size.
  EXPECT_EQ(PnlXpt_ParseMixerValue("7,-3"), 7);
  EXPECT_EQ(PnlXpt.pairs[7].mixer, -1);
  EXPECT_EQ(PnlXpt_ParseInhibitValue("7,true,1"), -1);
  EXPECT_EQ(PnlXpt_ParseButtonValue(15, "1,2,true"), -1);
  EXPECT_EQ(PnlXpt_ParseButtonValue(3, "1,301,true"), -1);
  PnlXpt_SetSideFlagsValue(XPT_SIDE_FLAGS_ON);
  // The wire value that means on is stored as 255, not as received.
  EXPECT_EQ(PnlXpt.side_flags, 255);
}

TEST(XptRecords, EveryKeyerHasBothSignalSelectPages) {
  // Sets count a repeated id once, so the size checks below also fail if two records share an id.
  std::set<uint32_t> signal, type;
  std::set<std::string> titles;
  for (const PageRecord* r = MeKeyPages; r->id != PAGE_TABLE_END; ++r) {
    std::string title;
    // Unused title parts are null and must be skipped, as a std::string cannot be built from a
    // null pointer.
    for (const char* part : r->title)
      if (part) title += std::string(part) + ">";
    // The position of "Signal Select" tells the families apart: third part for the keyer's own
    // page, fourth for the one under Type. The comma keeps both inserts under the one if.
    if (r->title[2] && std::string(r->title[2]) == "Signal Select") signal.insert(r->id), titles.insert(title);
    if (r->title[3] && std::string(r->title[3]) == "Signal Select") type.insert(r->id), titles.insert(title);
  }
  const size_t per_family = build::FourMe ? 40 : 48;
  EXPECT_EQ(signal.size(), per_family);
  EXPECT_EQ(type.size(), per_family);
  EXPECT_TRUE(signal.count(0x11100000));
  EXPECT_TRUE(signal.count(0x18400000));
  EXPECT_TRUE(type.count(0x11310003));
  EXPECT_TRUE(type.count(0x14310003));
  // The ids checked here and on the next line belong to swmenu5 alone, so swmenu4 must not have
  // them.
  EXPECT_EQ(signal.count(0x82100000), build::FourMe ? 0u : 1u);
  EXPECT_EQ(type.count(0x86410003), build::FourMe ? 0u : 1u);
  EXPECT_TRUE(titles.count("M/E-1>Key3>Signal Select>"));
  EXPECT_TRUE(titles.count("PGM/PST>DSK3>Type>Signal Select>"));
  EXPECT_TRUE(titles.count("M/E-2>Key7>Type>Signal Select>"));
}

}  // namespace
