// The signal format model through the Format page: names and codes of the server's values, the
// pending rule, the aspects, the rows that follow the unit set, and the class of pending change.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_system/format_model.h"
#include "tests/pages/setup_system/format_harness.h"
#include "tests/support/log_echo.h"

namespace {

using namespace format_test;

// A 21-number FC Format value: the first triple, then the rest unknown and a 720P/50 system.
std::string Fc21(const std::string& first) {
  // With the caller's triple this makes six triples, 18 numbers, and the closing three bring it to
  // 21. The argument must be exactly one triple: a case that needs a later group filled has to
  // write its value out in full, as "channel 4" does.
  std::string v = first;
  for (int i = 0; i < 5; ++i) v += ",255,255,255";
  return v + ",2,2,1";
}

class FormatModel : public FormatPageTest {};

// Rows: PNL1 0, SWR1 1, SWR2 2, DME1 3, DME3 4, KFX1 5; list 2 column 1 is SWR1, row 0 Input1-4.
TEST_F(FormatModel, TheServersValuesNameTheRowsFormats) {
  // The values are reported in the order listed and the cell is read once at the end. A case with
  // two values therefore shows either that a later one is dropped or that the order of arrival
  // does not matter.
  struct Case {
    const char* name;
    std::vector<std::pair<std::string, std::string>> values;
    int32_t list, column, row;
    const char* shown;
  };
  const std::string vf = std::string(kVideoFormat) + "SWR1", fc = std::string(kFcFormat) + "SWR1";
  const std::string fs0 = std::string(kFrameSync) + "0@SWR1", fs16 = std::string(kFrameSync) + "16@SWR1";
  // This starts with 0,1,0, the codes of 1080i/59.94, so a cell that still reads 576i/50
  // afterwards proves that the whole value was dropped for its count, not merely its tail.
  const std::string twenty = "0,1,0,2,2,1,2,2,1,2,2,1,2,2,1,2,2,1,2,2";
  // A dropped value leaves the cell as it was: "-" if nothing valid came before, otherwise the
  // earlier name. Codes outside the table are different, as they blank the cell to " ". For the
  // (FS) mark the first channel of a group of four decides: channel 0 marks row 0 and channel 4
  // marks row 1, while channel 2 changes nothing.
  const std::vector<Case> cases = {
      {"PsF at 25", {{vf, "25/50,1080PsF"}}, 1, 1, 1, "1080PsF/25"},
      {"no such pair", {{vf, "24,1080i"}}, 1, 1, 1, "-"},
      {"three fields", {{vf, "25/50,1080PsF"}, {vf, "24,1080i,x"}}, 1, 1, 1, "1080PsF/25"},
      {"this panel", {{std::string(kVideoFormat) + "PNL1", "29.97/59.94,480i"}}, 1, 1, 0, "480i/59.94"},
      {"no such unit", {{std::string(kVideoFormat) + "DME2", "25/50,1080PsF"}}, 1, 1, 3, "-"},
      {"synchronized 576i", {{fs0, "true"}, {fc, Fc21("3,2,0")}}, 2, 1, 0, "576i/50(FS)"},
      {"plain 576i", {{fs0, "false"}, {fc, Fc21("3,2,0")}}, 2, 1, 0, "576i/50"},
      {"synchronized later", {{fc, Fc21("4,1,0")}, {fs0, "true"}}, 2, 1, 0, "480i/59.94(FS)"},
      {"outside the table", {{fc, Fc21("9,9,9")}}, 2, 1, 0, " "},
      {"not a number", {{fc, Fc21("x,2,0")}}, 2, 1, 0, " "},
      {"20 numbers", {{fc, Fc21("3,2,0")}, {fc, twenty}}, 2, 1, 0, "576i/50"},
      {"channel 16", {{fc, Fc21("3,2,0")}, {fs16, "true"}}, 2, 1, 0, "576i/50"},
      {"channel 2", {{fc, Fc21("3,2,0")}, {std::string(kFrameSync) + "2@SWR1", "true"}}, 2, 1, 0, "576i/50"},
      {"channel 4",
       {{fc, "255,255,255,3,2,0,255,255,255,255,255,255,255,255,255,255,255,255,2,2,1"},
        {std::string(kFrameSync) + "4@SWR1", "true"}},
       2, 1, 1, "576i/50(FS)"},
  };
  BoardFc[0] = 1;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Each case needs a fresh model. Otherwise the 1080PsF/25 of the first case would still stand
    // in the cell where the second expects "-".
    ResetModel();
    Show(kFormatPage);
    // The four M/E build skips just the cases that expect an (FS) name; the cases where frame sync
    // leaves the name plain still run there.
    if (build::FourMe && std::string(c.shown).find("(FS)") != std::string::npos) continue;
    Report(c.values);
    EXPECT_EQ(Cell(c.list, c.column, c.row), c.shown);
  }
}

TEST_F(FormatModel, NamesAndCodesGoBothWays) {
  struct Code {
    const char* name;
    int32_t size, rate, scan;
  };
  // In this table size 0 is 1080, 2 is 720, 3 is 576 and 4 is 480; scan 0 is i, 1 is P and 2 is
  // PsF. The rate code runs from 0 for 60 to 7 for 23.98, so 1080PsF/24 is 0,6,2.
  const Code codes[] = {{"1080i/60", 0, 0, 0},      {"1080i/59.94", 0, 1, 0},   {"1080i/50", 0, 2, 0},
                        {"1080PsF/30", 0, 3, 2},    {"1080PsF/29.97", 0, 4, 2}, {"1080PsF/25", 0, 5, 2},
                        {"1080PsF/24", 0, 6, 2},    {"1080PsF/23.98", 0, 7, 2}, {"1080P/59.94", 0, 1, 1},
                        {"1080P/50", 0, 2, 1},      {"720P/59.94", 2, 1, 1},    {"720P/50", 2, 2, 1},
                        {"576i/50", 3, 2, 0},       {"480i/59.94", 4, 1, 0}};
  for (const Code& c : codes) {
    // Each row is checked in both directions, so a name and its codes cannot drift apart in one
    // lookup alone.
    const FormatCodeTriple t = Format_NameToTriple(c.name);
    EXPECT_EQ((std::vector<int32_t>{t.size, t.rate, t.scan}), (std::vector<int32_t>{c.size, c.rate, c.scan})) << c.name;
    EXPECT_STREQ(Format_TripleToName(c.size, c.rate, c.scan), c.name);
  }
  // The four outputs are shared by all the calls below, so a call that left one unwritten would
  // show the previous result. 720P/50 has to bring the sync flag back from 1 to 0.
  int32_t s = 0, r = 0, c = 0, fs = 0;
  Format_NameToCodes("480i/59.94(FS)", &s, &r, &c, &fs);
  EXPECT_EQ((std::vector<int32_t>{s, r, c, fs}), (std::vector<int32_t>{4, 1, 0, 1}));
  Format_NameToCodes("720P/50", &s, &r, &c, &fs);
  EXPECT_EQ((std::vector<int32_t>{s, r, c, fs}), (std::vector<int32_t>{2, 2, 1, 0}));
  // An unknown name must overwrite the 2,2,1 left by 720P/50 with 255 in all three codes. The form
  // with a trailing x shows that the (FS) ending is matched to the end of the name, not just found
  // in it.
  for (const char* none : {" ", "-", "576i/50(FS)x", ""}) {
    Format_NameToCodes(none, &s, &r, &c, &fs);
    EXPECT_EQ((std::vector<int32_t>{s, r, c, fs}), (std::vector<int32_t>{255, 255, 255, 0})) << none;
  }
  EXPECT_EQ(Format_NameToTriple("576i/50(FS)").size, 255) << "the code table alone has no (FS) forms";
  EXPECT_STREQ(Format_CodesToName(0, 1, 0, "true"), "1080i/59.94") << "only the SD formats synchronize";
  EXPECT_EQ(Format_SignalListIndex("1080P/59.94"), 13);
  EXPECT_EQ(Format_SignalListIndex(""), -1);
  // The (FS) names have a list of their own with its own positions, so the same name is at 3 here
  // and absent, -1, from the signal list.
  EXPECT_EQ(Format_FsListIndex("480i/59.94(FS)"), 3);
  EXPECT_EQ(Format_SignalListIndex("480i/59.94(FS)"), -1);
}

// The converter formats that fit each system format, as a whole table: FC inputs, FC outputs and
// the 4K up converter's inputs; every other pair is refused.
TEST_F(FormatModel, TheConverterFormatsThatFitEachSystemFormat) {
  // All 14 names of the code table and the two (FS) forms. Each is tried against every system
  // format below, so a pair allowed by mistake fails as surely as one that is missing.
  const std::vector<std::string> names = {
      "1080i/60",   "1080i/59.94", "1080i/50",   "1080PsF/30", "1080PsF/29.97",  "1080PsF/25",     "1080PsF/24",
      "1080PsF/23.98", "1080P/59.94", "1080P/50", "720P/59.94", "720P/50",        "576i/50",        "480i/59.94",
      "576i/50(FS)", "480i/59.94(FS)"};
  struct Row {
    const char* system;
    std::vector<std::string> inputs, outputs, up;
  };
  // The pairs stay within one rate family, 59.94 with 29.97 or 50 with 25. Inputs may include an
  // (FS) form and, at 720P and 1080i, the system format itself; outputs include neither. The up
  // converter lists are filled for the 1080P systems only, where the FC lists are empty.
  const std::vector<Row> rows = {
      {"480i/59.94", {"720P/59.94", "1080i/59.94", "1080PsF/29.97"}, {"720P/59.94", "1080i/59.94", "1080PsF/29.97"}, {}},
      {"720P/59.94", {"480i/59.94", "480i/59.94(FS)", "1080i/59.94", "720P/59.94"}, {"480i/59.94", "1080i/59.94"}, {}},
      {"1080i/59.94", {"480i/59.94", "480i/59.94(FS)", "720P/59.94", "1080i/59.94"}, {"480i/59.94", "720P/59.94"}, {}},
      {"576i/50", {"720P/50", "1080i/50", "1080PsF/25"}, {"720P/50", "1080i/50", "1080PsF/25"}, {}},
      {"720P/50", {"576i/50", "576i/50(FS)", "1080i/50", "720P/50"}, {"576i/50", "1080i/50"}, {}},
      {"1080i/50", {"576i/50", "576i/50(FS)", "720P/50", "1080i/50"}, {"576i/50", "720P/50"}, {}},
      {"1080PsF/25", {"576i/50"}, {"576i/50"}, {}},
      {"1080PsF/29.97", {"480i/59.94"}, {"480i/59.94"}, {}},
      {"1080P/59.94", {}, {}, {"720P/59.94", "1080i/59.94", "1080P/59.94"}},
      {"1080P/50", {}, {}, {"720P/50", "1080i/50", "1080P/50"}},
      {"1080PsF/24", {}, {}, {}},
      {"1080i/60", {}, {}, {}},
  };
  const auto has = [](const std::vector<std::string>& list, const std::string& name) {
    for (const std::string& n : list)
      if (n == name) return true;
    return false;
  };
  for (const Row& r : rows) {
    for (const std::string& n : names) {
      EXPECT_EQ(Format_FcInputAllowed(r.system, n.c_str()), has(r.inputs, n) ? 1 : 0) << r.system << " input " << n;
      EXPECT_EQ(Format_FcOutputAllowed(r.system, n.c_str()), has(r.outputs, n) ? 1 : 0) << r.system << " output " << n;
      EXPECT_EQ(Format_UpConvAllowed(r.system, n.c_str()), has(r.up, n) ? 1 : 0) << r.system << " 4K " << n;
    }
  }
}

// The model keeps a reported and an edited copy of each field. The cell shows the edited one, and
// mark 3 tells that an edit is pending.
TEST_F(FormatModel, AnEditedFieldKeepsItsEditUntilClear) {
  Show(kFormatPage);
  SelectUnit(1);  // SWR1
  ASSERT_EQ(FormatSelectedRow, 1);
  TouchButton(51);  // BB
  EXPECT_EQ(Cell(1, 3, 1), "BB");
  // The report arrives while BB is pending, so it may change the reported copy only.
  Reference("SWR1", "Tri Sync");
  EXPECT_EQ(Cell(1, 3, 1), "BB");
  EXPECT_EQ(Mark(1, 3, 1), 3);
  EXPECT_EQ(Reported("SWR1").reference, std::string("Tri Sync"));
  // Clear copies the reported value into the edited one, so the cell takes the Tri Sync that
  // arrived during the edit, not what it showed before the edit.
  TouchButton(53);  // Clear
  EXPECT_EQ(Cell(1, 3, 1), "Tri Sync");
  EXPECT_EQ(Mark(1, 3, 1), 0);
  // A value for an unchanged field takes both copies.
  Reference("SWR1", "BB");
  EXPECT_EQ(Cell(1, 3, 1), "BB");
  EXPECT_EQ(Mark(1, 3, 1), 0);
}

TEST_F(FormatModel, AspectsOfTheUnits) {
  Show(kFormatPage);
  Report(kDmeAspect, "DME1,16:9,4:3,16:9,16:9");
  EXPECT_EQ(Cell(1, 2, 3), "Independ");
  Report(kDmeAspect, "DME1,4:3,4:3,16:9,16:9");
  EXPECT_EQ(Cell(1, 2, 3), "4:3") << "with a switcher the DME's first two channels count";
  // One aspect a bank: seven (M/E-1 .. M/E-5, P/P, User), six in swmenu4, which has no M/E-5.
  const auto banks = [](int32_t count, const std::string& last) {
    // Builds the unit name, count - 1 aspects of 16:9 and then the last one, so a single differing
    // bank is always at the end.
    std::string v = "SWR2";
    for (int32_t b = 1; b < count; ++b) v += ",16:9";
    return v + "," + last;
  };
  const int32_t kBanks = build::FourMe ? 6 : 7;
  Report(kSwitcherAspect, banks(kBanks, "16:9"));
  EXPECT_EQ(Cell(1, 2, 2), "16:9");
  // Only the last bank differs here, so "Independ" proves that the last bank is read too.
  Report(kSwitcherAspect, banks(kBanks, "4:3"));
  EXPECT_EQ(Cell(1, 2, 2), "Independ");
  // All aspects agree in this value and in the longer one below, so accepting either would show
  // 16:9. The "Independ" left from before shows that a wrong count drops the value.
  Report(kSwitcherAspect, banks(kBanks - 1, "16:9"));  // a bank short: another form's value
  EXPECT_EQ(Cell(1, 2, 2), "Independ");
  Report(kSwitcherAspect, banks(kBanks + 1, "16:9"));
  EXPECT_EQ(Cell(1, 2, 2), "Independ");

  SetUnits(Units{{}, {1}, 0});
  Show(kFormatPage);
  // Without switchers DME1 moves up from row 3 to row 1, which is the row read below. The value is
  // the one that gave 4:3 above.
  ASSERT_EQ(RowNames(), (std::vector<std::string>{"PNL1", "DME1"}));
  Report(kDmeAspect, "DME1,4:3,4:3,16:9,16:9");
  EXPECT_EQ(Cell(1, 2, 1), "Independ") << "without a switcher all four channels count";
}

TEST_F(FormatModel, RowsFollowTheUnitSetAndKeepTheirEdits) {
  Show(kFormatPage);
  ASSERT_EQ(RowNames(), (std::vector<std::string>{"PNL1", "SWR1", "SWR2", "DME1", "DME3", "KFX1"}));
  EXPECT_EQ(Cell(1, 3, 5), "") << "a KFX unit has no reference";
  EXPECT_EQ(Cell(1, 2, 0), "") << "nor a panel an aspect";
  EXPECT_EQ(Cell(1, 3, 4), "-");
  SelectUnit(4);  // DME3
  TouchButton(51);
  // Going to another page and back must not drop the pending edit.
  Show(0x73110000);
  Show(kFormatPage);
  EXPECT_EQ(Cell(1, 3, 4), "BB");
  EXPECT_EQ(Mark(1, 3, 4), 3);

  // Without DME3 the KFX unit moves up into row 4, so an edit kept by row number would end up with
  // the wrong unit.
  SetUnits(Units{{1, 2}, {1}, 1});
  Show(kFormatPage);
  EXPECT_EQ(RowNames(), (std::vector<std::string>{"PNL1", "SWR1", "SWR2", "DME1", "KFX1"}));
  SetUnits(Units{});
  Show(kFormatPage);
  ASSERT_EQ(RowNames(), (std::vector<std::string>{"PNL1", "SWR1", "SWR2", "DME1", "DME3", "KFX1"}));
  EXPECT_EQ(Cell(1, 3, 4), "BB") << "the unit that came back keeps its edit";
  EXPECT_EQ(Mark(1, 3, 4), 3);
}

TEST_F(FormatModel, TheRowsHoldSixteenUnitsAndLogTheRest) {
  // Eight panel records of this panel, two switchers, two DMEs and eight KFX units: 20 units.
  SetUnits(Units{{1, 2}, {1, 3}, 8});
  // The panel records are filled in before DeviceStructure, whose unit count is checked next: 8
  // panels, 2 switchers, 2 DMEs and 8 KFX units.
  PnlRecordCount = 8;
  for (int32_t i = 1; i < 8; ++i) PnlRecords[i] = PnlRecords[0];
  DeviceStructure();
  ASSERT_EQ(ActiveUnitCount, 20);
  const std::string log = LogEcho([&] { Show(kFormatPage); });
  EXPECT_EQ(FormatRowCount, FORMAT_ROWS);
  EXPECT_EQ(Occurrences(log, "Format: 20 units, the format rows hold the first 16"), 1);
  // Panels, switchers and DMEs take 12 of the 16 rows, which leaves four for KFX1 to KFX4.
  EXPECT_EQ(RowNames().back(), "KFX4");
  // KFX8 has no row. Its format report only has to return without harm, and the reference parser
  // answers -2 for it.
  VideoFormat("KFX8", "25/50,1080i");
  EXPECT_EQ(Format_ParseReference("KFX8", "BB"), -2);
}

TEST_F(FormatModel, TheClassOfPendingChangeAndItsLabel) {
  Show(kFormatPage);
  struct Case {
    // These are counts of changed fields, and 2 acts like 1. A signal change, or a reference and a
    // converter change together, gives one of the ALL classes; a reference alone gives the same
    // class with either converter; a converter change alone gives its own class and the longer
    // label.
    int32_t signal, reference, converter;
    bool up_converter;
    int32_t mode;
    const char* label;
  };
  const std::vector<Case> cases = {
      {0, 0, 0, false, FORMAT_EXEC_NONE, "Execute"},
      {1, 0, 0, false, FORMAT_EXEC_ALL, "Execute"},
      {1, 1, 1, false, FORMAT_EXEC_ALL, "Execute"},
      {0, 1, 1, false, FORMAT_EXEC_ALL, "Execute"},
      {0, 1, 0, false, FORMAT_EXEC_REFERENCE, "Execute"},
      {0, 0, 2, false, FORMAT_EXEC_FC, "FC Format\nExecute"},
      {0, 0, 0, true, FORMAT_EXEC_NONE, "Execute"},
      {1, 0, 0, true, FORMAT_EXEC_ALL_UPCONV, "Execute"},
      {0, 1, 1, true, FORMAT_EXEC_ALL_UPCONV, "Execute"},
      {0, 1, 0, true, FORMAT_EXEC_REFERENCE, "Execute"},
      {0, 0, 1, true, FORMAT_EXEC_UPCONV, "FC Format\nExecute"},
  };
  for (const Case& c : cases) {
    // The class is returned and also kept in FormatExecMode, and the button label follows it. The
    // case after each converter-only one checks that the label goes back to the plain "Execute".
    EXPECT_EQ(Format_SetExecClass(c.signal, c.reference, c.converter, c.up_converter), c.mode);
    EXPECT_EQ(FormatExecMode, c.mode);
    EXPECT_EQ(LabelOf(FORMAT_EXECUTE_BUTTON), c.label);
  }
}

TEST_F(FormatModel, TheFourKFormNeedsTheUpConverterBoard) {
  Show(kFormatPage);
  SystemAt("29.97/59.94,1080p", "BB");
  EXPECT_EQ(Format_Is1080P(), 0);
  // Only the board flag changes between the two checks, so the answer is worked out when asked,
  // not stored when the format arrives.
  BoardFcAlt[1] = 1;
  EXPECT_EQ(Format_Is1080P(), build::FourMe ? 0 : 1);
  // The board is still set, so this 0 comes from the 1080i format alone: the form needs both the
  // format and the board.
  SystemAt("29.97/59.94,1080i", "BB");
  EXPECT_EQ(Format_Is1080P(), 0);
}

}  // namespace
