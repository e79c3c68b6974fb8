// The DME Monitor Output page through the page engine and the scripted server, in both programs.
#include <string>
#include <vector>

#include "core/listeners.h"
#include "tests/pages/setup_dme_router/dme_harness.h"

namespace {

using namespace dme_setup_test;

constexpr uint32_t kMonitor = 0x73430001;
const std::string kMon = "Engineering Setup@DME@Output@Monitor Output@";

class DmeMonitorPage : public DmeSetupPageTest {
 protected:
  void TearDown() override {
    ThreeDMode = 0;
    DmeSetupPageTest::TearDown();
  }
  void Row(int32_t list, int32_t row) { TouchRowOf(list, list == 1 ? 150 : 400, 76, 4, row); }
};

TEST_F(DmeMonitorPage, ARowOffersItsGroupAndSetSendsTheChosenSignal) {
  Show(kMonitor);
  EXPECT_EQ(Starting(Containing(Sent(), kMon), "add "),
            (std::vector<std::string>{"add " + kMon + "DME1", "add " + kMon + "DME2"}));
  Row(1, 2);
  EXPECT_EQ(Cell(2, 1, 0), "Ch3 Video");
  EXPECT_EQ(Cell(2, 1, 1), "Ch3 Key");
  EXPECT_EQ(Cell(2, 1, 3), "Ch4 Key");
  Row(2, 3);
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMon + "DME1#2,1,3"});
  Report({{kMon + "DME1", "2,1,3"}, {kMon + "DME2", "0,4,0"}, {kMon + "DME1", "1,4,3"}, {kMon + "DME1", "0,2,0"}});
  EXPECT_EQ(Cell(1, 1, 2), "Ch4 Key");
  EXPECT_EQ(Cell(1, 1, 0), "");
  EXPECT_EQ(Cell(1, 1, 1), "");
  // A value for the selected row whose signal its group lacks keeps the chosen signal.
  Report(kMon + "DME1", "2,4,0");
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMon + "DME1#2,1,3"});
}

TEST_F(DmeMonitorPage, SelectingDme2EmptiesTheRowsAndAsksAgain) {
  Show(kMonitor);
  Report(kMon + "DME1", "0,4,0");
  EXPECT_EQ(Cell(1, 1, 0), "Ch1 Video");
  Sent();
  TouchButton(34);
  EXPECT_EQ(Starting(Containing(Sent(), kMon), "add "), std::vector<std::string>{"add " + kMon + "DME2"});
  EXPECT_EQ(Cell(1, 1, 0), "");
  Report(kMon + "DME2", "0,4,0");
  EXPECT_EQ(Cell(1, 1, 0), "Ch1 Video");
  Sent();
  TouchButton(35);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMon + "DME2#0,4,0"});
}

TEST_F(DmeMonitorPage, In3DModeTheLowerRowsAreGreyAndSetWithThem) {
  ThreeDMode = 1;
  Show(kMonitor);
  EXPECT_FALSE(Greyed(35));
  for (int32_t row : {1, 2, 3, 0}) {
    const bool lower = row >= 2;
    EXPECT_EQ(Cell(1, 0, row), std::to_string(row + 1));
    EXPECT_EQ(List_GetCellAttr(1, 0, row), lower ? 1 : 0) << row;
    Row(1, row);
    EXPECT_EQ(Greyed(35), lower) << row;
  }
}

}  // namespace
