// swmenu4's Ethernet Status page (pair 593, no record: the test installs one).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "build4/ethernet_status4.h"
#include "components/frame.h"
#include "core/listeners.h"
#include "core/page_tables.h"
#include "core/pages.h"
#include "tests/pages/maintenance/maint_harness.h"

namespace {

using maint_test::MaintTest;
using maint_test::Units;

constexpr uint32_t kPage = 0x59380593;
constexpr int32_t kUi = 0, kPanel = 1, kSwr1 = 2, kDme1 = 4, kDcu1 = 8;
const std::string kSwrLink = "INFORMATION@SWR Self Diagnosis Notice@Ethernet Status";
const std::string kPnlLink = "INFORMATION@PNL Self Diagnosis Notice@Ethernet Status";

const PageRecord* Table() {
  static const PageRecord pages[] = {
      {kPage,
       {"Maintenance", "Ethernet Status"},
       {{KIND_FRAME, FRAME_STD, 0},
        {KIND_LIST, DiagEthernetStatusLists, 0},
        {KIND_PAGE_CODE, &DiagEthernetStatusPagePair, 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

class EthernetStatus4 : public MaintTest {
 protected:
  void SetUp() override {
    MaintTest::SetUp();
    for (int32_t& f : SYS_ProcessorStatus) f = 1;
    SetUnits(Units{2048, maint_test::kNone, {128}});
    Page_InstallTable(Table());
    Show(kPage);
    Tick();
  }
  void TearDown() override {
    for (int32_t& f : SYS_ProcessorStatus) f = 1;
    Page_InstallTable(nullptr);
    MaintTest::TearDown();
  }
  static std::string State(int32_t from, int32_t to) { return EthLinks.cells[from][to].state; }
  // The list row showing a link, -1 when none.
  static int32_t RowOf(const std::string& state_of_first, int32_t from, int32_t to) {
    int32_t row = 0;
    for (int32_t i = 0; i < ETH_NODES; ++i)
      for (int32_t j = 0; j < ETH_NODES; ++j) {
        if (!EthLinks.cells[i][j].used) continue;
        if (i == from && j == to) return state_of_first == List_GetCell(1, 2, row) ? row : -2;
        ++row;
      }
    return -1;
  }
};

TEST_F(EthernetStatus4, SwitcherAndPanelReportsFillTheMatrix) {
  EXPECT_TRUE(EthLinks.cells[kSwr1][kDme1].used);
  EXPECT_EQ(State(kSwr1, kDme1), "?");
  Push(kSwrLink + "#SWR1,DME1,0");
  Tick();
  EXPECT_EQ(State(kSwr1, kDme1), "Connected");
  EXPECT_EQ(State(kDme1, kSwr1), "Connected");
  Push(kSwrLink + "#SWR1,DME7,1");  // an unknown DME name is DME1
  Tick();
  EXPECT_EQ(State(kSwr1, kDme1), "Not Connected");
  const int32_t row = RowOf("Not Connected", kSwr1, kDme1);
  ASSERT_GE(row, 0);
  EXPECT_EQ(List_GetCellAttr(1, 2, row), 2);

  // Reports of an inactive switcher, of another DCU, or with a wrong field count change nothing.
  Push({kSwrLink + "#SWR2,DME1,0", kPnlLink + "#DCU3,0", kSwrLink + "#SWR1,0"});
  Tick();
  EXPECT_EQ(EthLinks.codes[kSwr1][kDme1], 1);
  EXPECT_EQ(State(kPanel, kDcu1), "?");
  Push(kPnlLink + "#DCU1,0");
  Tick();
  EXPECT_EQ(State(kPanel, kDcu1), "Connected");
  EXPECT_EQ(State(kDcu1, kPanel), "Connected");
}

// Two switchers with one DME: every link the page lists, row node by row node, with its names.
TEST_F(EthernetStatus4, TheListHoldsEveryLinkOfTheUnitsInOrder) {
  SetUnits(Units{2048, 2048, {128, maint_test::kNone, maint_test::kNone, maint_test::kNone}});
  ASSERT_EQ(ActiveSwrCount, 2);
  Show(0);
  Show(kPage);
  Tick();
  const std::vector<std::pair<std::string, std::string>> want = {
      {"UI", "PNL1"},   {"", "SWR1"},    {"", "SWR2"}, {"", "DME1"},  // the menu unit's links
      {"PNL1", "UI"},   {"", "SWR1"},    {"", "SWR2"}, {"", "DME1"}, {"", "DCU1"}, {"", "DCU2"},
      {"SWR1", "PNL1"}, {"", "DME1"},    // the first switcher names itself
      {"", "PNL1"},     {"", "DME1"},    // the second does not
      {"", "PNL1"},     {"", "SWR1"},    {"", "SWR2"},  // DME1, named on the first switcher's pass only
      {"DCU1", "PNL1"}, {"DCU2", "PNL1"},
  };
  std::vector<std::pair<std::string, std::string>> shown;
  for (int32_t row = 0; row < List_GetRowCount(1); ++row) shown.emplace_back(List_GetCell(1, 0, row), List_GetCell(1, 1, row));
  EXPECT_EQ(shown, want);
  // A DME's own report is its link to the switcher only.
  Push("INFORMATION@DME Self Diagnosis Notice@Ethernet Status#DME1,SWR2,1");
  Tick();
  EXPECT_EQ(State(kDme1, kSwr1 + 1), "Not Connected");
  EXPECT_EQ(State(kSwr1 + 1, kDme1), "?");
  EXPECT_EQ(State(kDme1, kSwr1), "?");
}

TEST_F(EthernetStatus4, ProcessorFlagsDecideTheMenuUnitsLinks) {
  EXPECT_EQ(State(kUi, kSwr1), "Connected");
  SYS_ProcessorStatus[1] = 0;  // SWR1
  Push("Info@Processor Status@SWR1#NG");
  Tick();
  EXPECT_EQ(State(kUi, kSwr1), "Not Connected");
  EXPECT_EQ(State(kSwr1, kPanel), "Not Connected");
  EXPECT_EQ(State(kPanel, kSwr1), "Not Connected");
  EXPECT_EQ(State(kUi, kPanel), "Connected");
  EXPECT_EQ(List_GetCellAttr(1, 2, RowOf("Not Connected", kUi, kSwr1)), 2);
  // A connection report refreshes the states from the flags as they are now.
  SYS_ProcessorStatus[1] = 1;
  Push("CONNECT@Status#SWR1");
  Tick();
  EXPECT_EQ(State(kUi, kSwr1), "Connected");
  // The panel's flag is the menu unit's link with it in both directions.
  SYS_ProcessorStatus[0] = 0;
  Push("Info@Processor Status@PNL#NG");
  Tick();
  EXPECT_EQ(State(kUi, kPanel), "Not Connected");
  EXPECT_EQ(State(kPanel, kUi), "Not Connected");
}

}  // namespace
