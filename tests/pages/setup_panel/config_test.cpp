// The Panel Config and MP2 Main/Sub Assign pages through the page engine and the scripted server:
// the entry reads, the rows from the server's values, the select buttons and their puts, Dual M/E
// pairing, the Main/Sub column and the setup lock.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_panel/config.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

constexpr uint32_t kConfig = 0x73210000, kMp2 = 0x73210011;
constexpr int32_t kListY = 76, kVisible = 7;
constexpr int32_t kOperationColumn = build::FourMe ? 2 : 3;

const std::vector<std::string> kRows = build::FourMe
                                           ? std::vector<std::string>{"1st Row", "2nd Row", "3rd Row"}
                                           : std::vector<std::string>{"1st Row", "2nd Row", "3rd Row", "4th Row",
                                                                      "Ext1",    "Ext2",    "Ext3"};

std::string MeAssign(const std::string& row) { return Cfg("M/E Assign@" + row); }
std::string MeOperation(const std::string& bank) { return Cfg("M/E Operation@" + bank); }
std::string MainSub(const std::string& row) { return Cfg("MP2 Main/Sub Assign@Main/Sub Assign@" + row); }

class PanelConfig : public PanelPageTest {
 protected:
  void SelectRow(int32_t row) { TouchRow(130, kListY, kVisible, row); }
  std::string Title(int32_t column) {
    const char* t = List_GetColumnTitle(1, column);
    return t ? t : "";
  }
  // The entry's lines about the rows and banks, in the order sent.
  std::vector<std::string> EntryLines() {
    std::vector<std::string> out;
    for (const std::string& l : Sent())
      if (l.find("@M/E Assign@") != std::string::npos || l.find("@M/E Operation@") != std::string::npos ||
          l.find("Main/Sub Assign@Main/Sub Assign@") != std::string::npos)
        out.push_back(l);
    return out;
  }
};

TEST_F(PanelConfig, EntryReadsTheRowsAddsTheBanksAndBuildsTheListForTheSwitcher) {
  Model(1024);
  SetMp2(1);
  Show(kConfig);
  std::vector<std::string> want;
  for (const std::string& row : kRows) want.push_back("read " + MeAssign(row));
  const std::vector<std::string> banks =
      build::FourMe ? std::vector<std::string>{"M/E-1", "M/E-2", "P/P"}
                    : std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
  for (const std::string& bank : banks) want.push_back("add " + MeOperation(bank));
  if (!build::FourMe)
    for (const std::string& row : kRows) want.push_back("read " + MainSub(row));
  EXPECT_EQ(EntryLines(), want);
  if (build::FourMe) {
    EXPECT_EQ(Title(0), "Bank");
    EXPECT_EQ(Title(1), "Assign");
    EXPECT_EQ(Title(2), "Operation");
    EXPECT_EQ(KnobWithId(1)->maximum, 3);
  } else {
    EXPECT_EQ(Title(2), "Main/Sub Assign");
    EXPECT_FALSE(Hidden(54));
    EXPECT_EQ(KnobWithId(1)->maximum, 7);
  }
  EXPECT_EQ(CellOf(1, 0, 0), "1st Row");

  Model(256);
  Show(kConfig);
  const std::vector<std::string> lines = EntryLines();
  EXPECT_TRUE(Containing(lines, "Main/Sub").empty());
  if (!build::FourMe) {
    EXPECT_TRUE(Hidden(54));
    EXPECT_EQ(Title(0), "Bank");
    EXPECT_EQ(Title(1), "Assign");
    EXPECT_EQ(Title(2), "");
    EXPECT_EQ(Title(3), "Operation");
  }
  // The M/E Operation items stay subscribed after the page is left.
  Show(0x73310000);
  EXPECT_TRUE(Containing(Starting(Sent(), "remove "), "@M/E Operation@").empty());
}

// The Config page and the MP2 Main/Sub Assign page grey Dual M/E Assign each by its own rule.
TEST_F(PanelConfig, RowsShowTheirBankAndOperationAndDualMeAssignPairsWithAnEnabledRowBelow) {
  if (build::FourMe) GTEST_SKIP() << "no Dual M/E in this build";
  for (uint32_t page : {kConfig, kMp2}) {
    SCOPED_TRACE(page == kConfig ? "Config" : "MP2 Main/Sub Assign");
    Show(page);
    Report({{MeAssign("2nd Row"), "M/E-3"}, {MeOperation("M/E-3"), "Enable"}, {MeAssign("3rd Row"), "M/E-3"}});
    for (int32_t row : {1, 2}) {
      EXPECT_EQ(CellOf(1, 1, row), "M/E3") << row;
      EXPECT_EQ(CellOf(1, 3, row), "Enable") << row;
    }
    const Button* dual = ButtonOf(49);
    ASSERT_NE(dual, nullptr);
    EXPECT_EQ(dual->x0, 112);
    EXPECT_EQ(dual->x1, 196);
    EXPECT_EQ(dual->y0, 448);
    EXPECT_EQ(dual->y1, 513);
    SelectRow(1);
    Sent();
    EXPECT_FALSE(Greyed(49));
    TouchButton(49);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Cfg("Dual M/E Assign@3rd Row#M/E-3")});
    // The last row, a row without bank, and a row whose row below is not enabled.
    for (int32_t row : {6, 3, 2}) {
      SelectRow(row);
      EXPECT_TRUE(Greyed(49)) << row;
      TouchButton(49);
      EXPECT_TRUE(Puts().empty()) << row;
    }
    Report({{MeAssign("2nd Row"), "No Assign"}, {MeAssign("3rd Row"), "No Assign"}});
  }
}

TEST_F(PanelConfig, BankButtonsPutTheRowsBankAndOperationReportsReachEveryRowOfTheBank) {
  SetMp2(1);
  Show(kConfig);
  const int32_t other = build::FourMe ? 2 : 4;  // an Ext row where there are some
  Report({{MeAssign("1st Row"), "M/E-2"}, {MeAssign("2nd Row"), "M/E-1"}, {MeAssign(kRows[other]), "M/E-1"}});
  SelectRow(0);
  Sent();
  EXPECT_TRUE(On(18));
  // Pressing the lit bank removes the assignment.
  TouchButton(18);
  TouchButton(17);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + MeAssign("1st Row") + "#No Assign",
                                               "put " + MeAssign("1st Row") + "#M/E-1"}));
  Report(MeOperation("M/E-1"), "Inhibit");
  EXPECT_EQ(CellOf(1, kOperationColumn, 1), "Inhibit");
  EXPECT_EQ(CellOf(1, kOperationColumn, other), "Inhibit");
  EXPECT_NE(CellOf(1, kOperationColumn, 0), "Inhibit");
  // An unknown bank changes nothing; "No Assign" empties the row.
  Report(MeAssign("2nd Row"), "M/E-9");
  EXPECT_EQ(CellOf(1, 1, 1), "M/E1");
  Report(MeAssign("2nd Row"), "No Assign");
  EXPECT_EQ(CellOf(1, 1, 1), " ");
  EXPECT_EQ(CellOf(1, kOperationColumn, 1), "");
  if (!build::FourMe) { EXPECT_EQ(CellOf(1, 2, 1), " "); }
  // Operation buttons on a row without bank send nothing; on a row with one they put its bank.
  SelectRow(1);
  Sent();
  TouchButton(33);
  EXPECT_TRUE(Puts().empty());
  SelectRow(0);
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + MeOperation("M/E-2") + "#Disable"});
}

// The Bank knob moves the current row; a value outside the rows is ignored.
TEST_F(PanelConfig, TheBankKnobTakesOnlyTheRowsValues) {
  Show(kConfig);
  const int32_t rows = static_cast<int32_t>(kRows.size());
  struct Step {
    int32_t value, row;
  } steps[] = {{2, 1}, {rows + 1, 1}, {0, 1}, {rows, rows - 1}, {-1, rows - 1}};
  for (const Step& s : steps) {
    DispatchMessage(LMSG_KNOBVAR, 1, s.value, 1, 0);
    EXPECT_EQ(List_GetCurrentRow(1), s.row) << s.value;
    EXPECT_EQ(PnlConfig.current_bank, s.row + 1) << s.value;
  }
}

TEST_F(PanelConfig, TheLockedPageKeepsItsSettingButtonsGrey) {
  ScopedSetupLock lock(kConfig);
  Show(kConfig);
  const std::vector<int32_t> settings =
      build::FourMe ? std::vector<int32_t>{17, 18, 19, 33, 34, 35}
                    : std::vector<int32_t>{17, 18, 19, 20, 21, 22, 33, 34, 35, 49, 50};
  Report({{MeAssign("1st Row"), "M/E-1"}, {MeOperation("M/E-2"), "Enable"}, {MeAssign("2nd Row"), "M/E-2"}});
  SelectRow(1);
  SelectRow(0);
  for (int32_t id : settings) EXPECT_TRUE(Greyed(id)) << id;
  Sent();
  TouchButton(18);
  EXPECT_TRUE(Puts().empty());
}

class PanelMp2MainSub : public PanelConfig {
 protected:
  void SetUp() override {
    PanelConfig::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no MP2 Main/Sub Assign page in this build";
    Mp2Flag[0] = 1;
  }
};

TEST_F(PanelMp2MainSub, ABankOutsideMp2ShowsDashesAndGreysTheSidesAndOnlyAChangedSideIsPut) {
  Report("Engineering Setup@Switcher@Config@M/E Config@M/E-1", "Multi Program 2");
  Show(kMp2);
  Report({{MeAssign("1st Row"), "M/E-1"}, {MeAssign("2nd Row"), "M/E-2"}, {MainSub("1st Row"), "Main"}});
  EXPECT_EQ(CellOf(1, 2, 1), "---");
  EXPECT_EQ(List_GetCellAttr(1, 2, 1), 1);
  EXPECT_EQ(CellOf(1, 2, 0), "Main");
  SelectRow(1);
  for (int32_t id : {33, 34, 35}) EXPECT_TRUE(Greyed(id)) << id;
  SelectRow(0);
  for (int32_t id : {33, 34, 35}) EXPECT_FALSE(Greyed(id)) << id;
  EXPECT_TRUE(On(33));
  Sent();
  TouchButton(33);
  EXPECT_TRUE(Puts().empty());
  TouchButton(34);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + MainSub("1st Row") + "#Sub"});
}

// A row without a bank shows no side; the side reported for it shows once a bank is assigned.
TEST_F(PanelMp2MainSub, ARowWithoutBankShowsItsReportedSideOnlyOnceItHasABank) {
  Report("Engineering Setup@Switcher@Config@M/E Config@M/E-1", "Multi Program 2");
  for (uint32_t page : {kConfig, kMp2}) {
    SCOPED_TRACE(page == kConfig ? "Config" : "MP2 Main/Sub Assign");
    Show(page);
    Report(MainSub("3rd Row"), "Sub");
    EXPECT_EQ(CellOf(1, 2, 2), " ");
    Report(MeAssign("3rd Row"), "M/E-1");
    EXPECT_EQ(CellOf(1, 2, 2), "Sub");
    Report(MeAssign("3rd Row"), "No Assign");
    EXPECT_EQ(CellOf(1, 2, 2), " ");
  }
}

// A row assigned P/P follows the P/P bank's own MP2 setting, not the M/E banks'.
TEST_F(PanelMp2MainSub, APpRowFollowsThePpBanksMp2) {
  Report({{"Engineering Setup@Switcher@Config@M/E Config@P/P", "Multi Program 2"},
          {"Engineering Setup@Switcher@Config@M/E Config@M/E-5", "Normal"}});
  Show(kMp2);
  Report({{MeAssign("1st Row"), "P/P"}, {MeAssign("2nd Row"), "M/E-5"}});
  SelectRow(0);
  for (int32_t id : {33, 34, 35}) EXPECT_FALSE(Greyed(id)) << id;
  SelectRow(1);
  for (int32_t id : {33, 34, 35}) EXPECT_TRUE(Greyed(id)) << id;
  Report("Engineering Setup@Switcher@Config@M/E Config@P/P", "Normal");
}

TEST_F(PanelMp2MainSub, TheLockedPageKeepsEverySettingButtonGreyWhileRowsMove) {
  ScopedSetupLock lock(kMp2);
  Report("Engineering Setup@Switcher@Config@M/E Config@M/E-1", "Multi Program 2");
  Show(kMp2);
  Report({{MeAssign("1st Row"), "M/E-1"}, {MeOperation("M/E-2"), "Enable"}, {MeAssign("2nd Row"), "M/E-2"}});
  SelectRow(1);
  SelectRow(0);
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  for (int32_t id : {17, 18, 19, 20, 21, 22, 33, 34, 35, 38, 49, 50}) EXPECT_TRUE(Greyed(id)) << id;
}

}  // namespace
