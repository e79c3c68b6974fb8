// Configuration listeners: M/E configuration and output assignment, panel rows, setup target,
// boards of the switcher and the compact key module.
#include <gtest/gtest.h>

#include <sstream>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/model_items.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "pages/maintenance/all_page_display.h"
#include "tests/core/model_link.h"
#include "tests/support/fixtures.h"

namespace {

constexpr const char* kPgmConfig = "Engineering Setup@Switcher@Config@PGM Config@List#";
constexpr const char* kOutputAssign = "Engineering Setup@Switcher@Config@M/E Output Assign@List#";
constexpr const char* kBoardId = "INFORMATION@SWR Self Diagnosis Notice@Circuit Board ID#";

std::string PgmRow(const std::string& name, const std::string& kind = "Clean",
                   const std::string& fields = ",,,,,,,") {
  return std::string(kPgmConfig) + name + "," + kind + "," + fields;
}

std::vector<int32_t> Keys() {
  std::vector<int32_t> keys;
  for (int32_t i = 0; i < PgmConfigCount; i++) keys.push_back(PgmConfigTable[i].key);
  return keys;
}

// SWR1 becomes the panel's switcher with the given model.
void Swr1WithModel(ModelLink& link, const char* model) {
  if (!build::FourMe) {
    link.Feed({"Engineering Setup@System@System Config@Panel Assign#1,1,0,0,0,0",
               "Engineering Setup@System@System Config@Switcher Assign#1,1,2"});
  }
  link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345" + model);
  ASSERT_EQ(ActiveSwrCount, 1);
}

}  // namespace

TEST(MeConfig, BankModesAndTheRebuildOfThePage) {
  ModelLink link;
  CurrentPageId = 0x11110000;
  RequestedPageId = 0;
  link.Feed("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Multi Program 2");
  EXPECT_EQ(Me_ConfigMode(1), ME_CONFIG_MULTI_PROGRAM_2);
  EXPECT_EQ(MeMp2Flag[1], 1);
  EXPECT_EQ(RequestedPageId, 0x11110000u);

  // The Switcher Config page rebuilds itself; an unchanged MP2 flag asks for nothing.
  RequestedPageId = 0;
  CurrentPageId = 0x73310000;
  link.Feed("Engineering Setup@Switcher@Config@M/E Config@M/E-1#Standard");
  EXPECT_EQ(Me_ConfigMode(1), ME_CONFIG_STANDARD);
  EXPECT_EQ(RequestedPageId, 0u);
  CurrentPageId = 0x11110000;
  link.Feed({"Engineering Setup@Switcher@Config@M/E Config@P/P#DSK",
             "Engineering Setup@Switcher@Config@M/E Config@M/E-2#Multi Program",
             "Engineering Setup@Switcher@Config@M/E Config@M/E-3#Other",
             "Engineering Setup@Switcher@Config@M/E Config@M/E-9#DSK"});
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_EQ(Me_ConfigMode(0), ME_CONFIG_DSK);
  EXPECT_EQ(Me_ConfigMode(2), ME_CONFIG_MULTI_PROGRAM);
  EXPECT_EQ(Me_ConfigMode(3), ME_CONFIG_OTHER);
  // Outside the banks there is no mode.
  EXPECT_EQ(Me_ConfigMode(6), 0);
  EXPECT_EQ(Me_ConfigMode(-1), 0);
  if (build::FourMe) {
    link.Feed("Engineering Setup@Switcher@Config@M/E Config@M/E-5#DSK");
    EXPECT_EQ(Me_ConfigMode(5), 0);
  }
}

TEST(PgmConfig, RowsKeptSortedByBankAndProgram) {
  ModelLink link;
  link.Feed({PgmRow("M/E-3 PGM1"), PgmRow("P/P PGM9"), PgmRow("M/E-2 PGM3"), PgmRow("M/E-2 PGM3")});
  EXPECT_EQ(Keys(), (std::vector<int32_t>{9, 23, 31}));
  EXPECT_STREQ(PgmConfigTable[1].name, "M/E-2 PGM3");
  EXPECT_EQ(PgmConfig_ParseRow("X/Y PGM1,Clean,,,,,,,,"), -2);
  EXPECT_EQ(PgmConfig_ParseRow("M/E-1 PGM0,Clean,,,,,,,,"), -3);
  EXPECT_EQ(PgmConfig_ParseRow("M/E-1 PGM1,Clean,,,"), -1);
  EXPECT_EQ(PgmConfigCount, 3);

  link.Feed(std::string(kPgmConfig) + "KILL");
  EXPECT_EQ(PgmConfigCount, 0);

  // 36 distinct rows fill the table; a 37th is dropped and the table stays as it was.
  const char* banks[] = {"P/P PGM", "M/E-1 PGM", "M/E-2 PGM", "M/E-3 PGM", "M/E-4 PGM"};
  int32_t added = 0;
  for (const char* bank : banks) {
    for (int32_t digit = 1; digit <= 9 && added < PGM_CONFIG_ROWS; digit++, added++) {
      ASSERT_EQ(PgmConfig_ParseRow((std::string(bank) + std::to_string(digit) + ",Clean,,,,,,,,").c_str()), 0);
    }
  }
  ASSERT_EQ(PgmConfigCount, PGM_CONFIG_ROWS);
  const std::vector<int32_t> full = Keys();
  EXPECT_EQ(PgmConfig_ParseRow("M/E-4 PGM9,Clean,,,,,,,,"), -4);
  EXPECT_EQ(PgmConfig_ParseRow("M/E-1 PGM1,BkgdA,,,,,,,,"), 0);  // same key: in place
  EXPECT_EQ(Keys(), full);
}

TEST(PgmConfig, OutputEnablesFromTheBanksProgramRows) {
  ModelLink link;
  link.Feed({std::string(kOutputAssign) + "M/E-1,PGM1,,,,,",
             PgmRow("M/E-1 PGM1", "Clean", "Enable,,Enable,,,,,")});
  EXPECT_EQ(MeOutputEnable_Get(1, 0), ME_OUTPUT_MAIN);
  EXPECT_EQ(MeOutputEnable_Get(1, 1), 0);
  EXPECT_EQ(MeOutputEnable_Get(1, 2), ME_OUTPUT_MAIN);
  EXPECT_EQ(MeOutputEnable_Get(2, 0), 0);

  // A second-program kind never enables column 0.
  link.Feed(PgmRow("M/E-1 PGM1", "Sub Clean", "Enable,,Enable,,,,,"));
  EXPECT_EQ(MeOutputEnable_Get(1, 0), 0);
  EXPECT_EQ(MeOutputEnable_Get(1, 2), ME_OUTPUT_SUB);

  // Each kind sets its bit in every column its row enables; a second-program kind from column 1 on.
  // M/E-2's PGM1 row is a main one on column 1, so there Key2 shows both.
  link.Feed({std::string(kOutputAssign) + "M/E-2,PGM1,PGM2,,,,", PgmRow("M/E-2 PGM1", "Clean", ",Enable,,,,,,")});
  struct Kind {
    const char* kind;
    int32_t bit;
  } kinds[] = {{"Clean", ME_OUTPUT_MAIN},    {"BkgdA", ME_OUTPUT_MAIN},    {"BkgdB", ME_OUTPUT_MAIN},
               {"Sub Clean", ME_OUTPUT_SUB}, {"Utility2", ME_OUTPUT_SUB}, {"Utility3", ME_OUTPUT_SUB},
               {"Utility1", 0}};
  for (const Kind& k : kinds) {
    link.Feed(PgmRow("M/E-2 PGM2", k.kind, "Enable,Enable,,,,,,Enable"));
    EXPECT_EQ(MeOutputEnable_Get(2, 0), k.bit & ME_OUTPUT_MAIN) << k.kind;
    EXPECT_EQ(MeOutputEnable_Get(2, 1), ME_OUTPUT_MAIN | k.bit) << k.kind;
    EXPECT_EQ(MeOutputEnable_Get(2, 7), k.bit) << k.kind;
    EXPECT_EQ(MeOutputEnable_Get(2, 6), 0) << k.kind;
  }

  // Each of the four program outputs, wherever it is assigned, takes its rows; other outputs none.
  for (int32_t n = 1; n <= 4; n++) {
    std::string outputs[6] = {"Aux", "Aux", "Aux", "Aux", "Aux", "Aux"};
    outputs[n] = "PGM" + std::to_string(n);
    link.Feed({std::string(kPgmConfig) + "KILL",
               std::string(kOutputAssign) + "M/E-3," + outputs[0] + "," + outputs[1] + "," + outputs[2] + "," +
                   outputs[3] + "," + outputs[4] + "," + outputs[5],
               PgmRow("M/E-3 PGM" + std::to_string(n), "Clean", "Enable,,,,,,,"),
               PgmRow("M/E-3 PGM9", "Clean", ",Enable,,,,,,")});
    EXPECT_EQ(MeOutputEnable_Get(3, 0), ME_OUTPUT_MAIN) << n;
    EXPECT_EQ(MeOutputEnable_Get(3, 1), 0) << n;
  }

  // P/P rows sit in the last row of the table.
  link.Feed({std::string(kOutputAssign) + "P/P,,PGM2,,,,", PgmRow("P/P PGM2", "BkgdB", ",Enable,,,,,,")});
  EXPECT_EQ(MeOutputEnable_Get(0, 1), ME_OUTPUT_MAIN);
  EXPECT_EQ(MeOutputEnable[build::MeCount][1], ME_OUTPUT_MAIN);
  // A row with another field count changes no names.
  link.Feed(std::string(kOutputAssign) + "M/E-1,PGM2,,,,,,");
  EXPECT_STREQ(MeOutputAssignTable[0].output[0], "PGM1");
  EXPECT_EQ(MeOutputEnable_Get(BANK_COUNT, 0), 0);
  EXPECT_EQ(MeOutputEnable_Get(1, ME_OUTPUT_COLUMNS), 0);
}

TEST(PanelRows, MeAndMp2Assignments) {
  ModelLink link;
  struct Case {
    const char* line;
    int32_t row;
    int32_t me;
  };
  const Case cases[] = {
      {"Engineering Setup@Panel@Config@M/E Assign@2nd Row#M/E-2", 1, 2},
      {"Engineering Setup@Panel@Config@M/E Assign@2nd Row#junk", 1, 2},
      {"Engineering Setup@Panel@Config@M/E Assign@Ext3#P/P", 6, 0},
      {"Engineering Setup@Panel@Config@M/E Assign@1st Row#No Assign", 0, 255},
      {"Engineering Setup@Panel@Config@M/E Assign@5th Row#M/E-1", 0, 255},
  };
  for (const Case& c : cases) {
    link.Feed(c.line);
    EXPECT_EQ(PanelMeAssign[c.row], c.me) << c.line;
  }
  const std::string mp2 = "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@";
  link.Feed({mp2 + "1st Row#Main&Sub", mp2 + "2nd Row#Sub", mp2 + "3rd Row#No Assign", mp2 + "4th Row#Main",
             mp2 + "4th Row#bad"});
  EXPECT_EQ(PanelMp2Assign[0], 2);
  EXPECT_EQ(PanelMp2Assign[1], 1);
  EXPECT_EQ(PanelMp2Assign[2], 255);
  EXPECT_EQ(PanelMp2Assign[3], 0);
}

TEST(SetupTarget, MaskPicksTheSwitcherWhoseModelTheSetupPagesUse) {
  ModelLink link;
  Swr1WithModel(link, "QTR1000XSF");
  link.Feed("Engineering Setup@System@System Config@Setup Target#1");
  EXPECT_EQ(SetupTargetMask, 1);
  EXPECT_EQ(SetupTargetModelType, 1024);
  // The second switcher is not there: the model stays.
  link.Feed({"Engineering Setup@System@System Config@Setup Target#2",
             std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR1000X"});
  EXPECT_EQ(SetupTargetMask, 2);
  EXPECT_EQ(SetupTargetModelType, 1024);
}

TEST(CircuitBoards, BoardFlagsOfTheFirstSwitcher) {
  TempRoot root;
  LogInit("/var/log/md2.log", 1000000);
  ModelLink link;
  Swr1WithModel(link, "QTR1000X");  // 512
  link.Feed(std::string(kBoardId) + "SWR1,12,OK,x");
  if (build::FourMe) {
    EXPECT_EQ(BoardOut[0], 1);
  } else {
    EXPECT_EQ(Board_HasOut(1), 1);
    EXPECT_EQ(Board_HasOut(0), 1);
    EXPECT_EQ(Board_HasOut(2), 0);
  }

  link.Feed(std::string(kBoardId) + "SWR1,10,OK,30D9");
#if SW_ME_COUNT == 5
  EXPECT_EQ(Board_HasFcAlt(1), 1);
  EXPECT_EQ(Board_HasFc(1), 0);
  link.Feed(std::string(kBoardId) + "SWR1,10,OK,1234");
  EXPECT_EQ(Board_HasFcAlt(1), 0);
  EXPECT_EQ(Board_HasFc(1), 1);
#else
  EXPECT_EQ(Board_HasFc(1), 1);  // no second kind in swmenu4
#endif

  // Another unit than the first switcher, and malformed reports, are ignored.
  link.Feed({std::string(kBoardId) + "SWR2,12,NG,x", std::string(kBoardId) + "SWR1,x,NG,x",
             std::string(kBoardId) + "SWR1,12,NG"});
  EXPECT_EQ(BoardOut[0], 1);

  const std::string log = ReadFile(root.At("/var/log/md2.log"));
  std::istringstream lines(log);
  int board_lines = 0;
  for (std::string line; std::getline(lines, line);) {
    board_lines += line.find("][ 26] Circuit Board:") != std::string::npos;
  }
  const int per_report = build::FourMe ? 4 : 6;
  EXPECT_EQ(board_lines, per_report * (build::FourMe ? 2 : 3));

  // On model 256 slot 13 is no board.
  link.Feed(std::string(MODEL_CODE_ITEM) + "SWR1#12345QTR3000");
  BoardOut[0] = 0;
  link.Feed(std::string(kBoardId) + "SWR1,12,OK,x");
  EXPECT_EQ(BoardOut[0], 0);
  link.Feed(std::string(kBoardId) + "SWR1,0,OK,x");
  EXPECT_EQ(BoardOut[0], 1);
}

// swmenu4's compact switchers carry their M/E boards in slots 1 and 2 and one board in slot 6 that
// is both the converter and the output; none has a second converter.
TEST(CircuitBoards, BoardsOfACompactSwitcher) {
  if (!build::FourMe) GTEST_SKIP() << "no switcher model of this kind in swmenu5";
  TempRoot root;
  LogInit("/var/log/md2.log", 1000000);
  ModelLink link;
  Swr1WithModel(link, "QTR3840");  // 2048
  ASSERT_EQ(SwrModelType, 2048);
  struct Case {
    const char* report;
    int32_t me1, me2, fc1, fc2, out1, out2;
  } cases[] = {
      {"SWR1,0,OK,x", 1, 0, 0, 0, 0, 0},
      {"SWR1,1,OK,x", 1, 1, 0, 0, 0, 0},
      {"SWR1,5,OK,x", 1, 1, 1, 0, 1, 0},
      {"SWR1,0,NG,x", 0, 1, 1, 0, 1, 0},
      {"SWR1,5,NG,x", 0, 1, 0, 0, 0, 0},
      {"SWR1,11,OK,x", 0, 1, 0, 0, 0, 0},  // slot 12: no board of this model
  };
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
  BoardFc[0] = BoardOut[0] = BoardOut[1] = 0;
  BoardFc[1] = 1;  // cleared by the first report
  for (const Case& c : cases) {
    link.Feed(std::string(kBoardId) + c.report);
    EXPECT_EQ((std::vector<int32_t>{MeBoardFlags[0], MeBoardFlags[1], BoardFc[0], BoardFc[1], BoardOut[0], BoardOut[1]}),
              (std::vector<int32_t>{c.me1, c.me2, c.fc1, c.fc2, c.out1, c.out2}))
        << c.report;
  }
  MeBoardFlags[0] = MeBoardFlags[1] = 0;
}

TEST(PanelSettings, CompactKeyModuleAndInitialMenu) {
  ModelLink link;
  const std::string item = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";
  link.Feed({item + "2#0102", item + "8#43434343", item + "x#43"});
  EXPECT_EQ(Panel_HasKeyModule43(), 0);
  // A code must be whole: "4" at the end of a short value is not read past.
  link.Feed(item + "2#01024");
  EXPECT_EQ(Panel_HasKeyModule43(), 0);
  link.Feed(item + "0#010243");
  EXPECT_EQ(Panel_HasKeyModule43(), 1);
  link.Feed(item + "0#01020304");
  EXPECT_EQ(Panel_HasKeyModule43(), 1);
  EXPECT_EQ(CompactKeyModule_Check(8, "43"), -1);

  EXPECT_EQ(InitialMenuSet, 0x00110000u);
  link.Feed("Info@Operation Setup Data@Initial Menu Set#73110000");
  EXPECT_EQ(InitialMenuSet, 0x73110000u);

  AllPageDisp.memory_count = 0;
  link.Feed("Option@Debug@Memory count#123");
  EXPECT_EQ(AllPageDisp.memory_count, 123);  // the All Page Display driver took it
}
