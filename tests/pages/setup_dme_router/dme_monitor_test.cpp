// The DME Monitor Output page through the page engine and the scripted server, in both programs.
#include <algorithm>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "tests/pages/setup_dme_router/dme_harness.h"

namespace {

using namespace dme_setup_test;

constexpr uint32_t kMonitor = 0x73430001, kMonitorFour = 0x73430101;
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
  // Choosing a row again chooses the signal it carries.
  Row(1, 0);
  Row(1, 2);
  EXPECT_EQ(List_GetCurrentRow(2), 3);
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

// swmenu4 with DME1 of model setting 7 offers two monitor outputs, also once another DME is
// chosen; swmenu5 offers four.
TEST_F(DmeMonitorPage, Dme1OfSetting7LeavesTwoMonitorOutputsInTheFourMeProgram) {
  GL_DmeModel[0] = DmeModelValueCopy[0] = 7;
  const int32_t rows = build::FourMe ? 2 : 4;
  Show(kMonitor);
  EXPECT_EQ(List_GetRowCount(1), rows);
  TouchButton(34);
  EXPECT_EQ(List_GetRowCount(1), rows);
  TouchButton(33);
  EXPECT_EQ(List_GetRowCount(1), rows);
}

// DME1 on a slot of format 6 greys monitor outputs 2 and 4; choosing DME2, whose slot has a
// format, offers them again.
TEST_F(DmeMonitorPage, TheSlotFormatOfTheChosenDmeGreysOrOffersTheEvenRows) {
  DmeMode[0] = 6;
  DmeMode[1] = 3;
  Show(kMonitor);
  for (int32_t row : {1, 3}) EXPECT_EQ(List_GetCellAttr(1, 0, row), 1) << row;
  TouchButton(34);
  for (int32_t row : {1, 2, 3}) EXPECT_EQ(List_GetCellAttr(1, 0, row), 0) << row;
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

// With a switcher active the four-DME layout is served: each DME's Select key by its model
// setting, the first usable DME chosen (Set sends for it), and monitor outputs 2 and 4 grey while
// every DME has two channels (DME1's setting not 6).
TEST_F(DmeMonitorPage, TheFourDmeLayoutOffersTheUsableDmesAndTheirMonitorOutputs) {
  struct Case {
    const char* name;
    int32_t setting[4];
    int32_t sdi[2];
    std::vector<int32_t> greyed;  // Select keys
    bool dme2_hidden;
    int32_t selected;  // the DME number Set sends for
    bool even_rows_grey;
  };
  const Case cases[] = {
      {"every DME usable", {3, 3, 3, 3}, {1, 1}, {}, false, 1, true},
      {"only DME4 usable", {5, 0, 4, 3}, {1, 0}, {33, 34, 35}, false, 4, true},
      {"DME2 of setting 6", {3, 6, 3, 3}, {1, 1}, {34}, false, 1, true},
      {"DME1 of setting 6", {6, 3, 3, 3}, {1, 1}, {}, true, 1, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Units(true);
    for (int32_t i = 0; i < 4; ++i) GL_DmeModel[i] = DmeModelValueCopy[i] = c.setting[i];
    for (int32_t i = 0; i < 2; ++i) GL_DmeSdiIF[i] = GL_DmeSdiIFCopy[i] = c.sdi[i];
    Sent();
    Show(kMonitor);
    ASSERT_NE(Page_CurrentRecord(), nullptr);
    ASSERT_EQ(Page_CurrentRecord()->id, kMonitorFour);
    std::vector<std::string> adds;
    for (int32_t d = 1; d <= 4; ++d) adds.push_back("add " + kMon + "DME" + std::to_string(d));
    EXPECT_EQ(Starting(Containing(Sent(), kMon), "add "), adds);
    for (int32_t id = 33; id <= 36; ++id) {
      const bool greyed = std::find(c.greyed.begin(), c.greyed.end(), id) != c.greyed.end();
      EXPECT_EQ(BT_GetInhibit(id), id == 34 && c.dme2_hidden ? BT_HIDDEN : greyed ? BT_GREYED : BT_RELEASED) << id;
    }
    for (int32_t row = 0; row < 4; ++row)
      EXPECT_EQ(List_GetCellAttr(1, 0, row), c.even_rows_grey && row % 2 == 1 ? 1 : 0) << row;
    Row(1, 0);
    TouchButton(37);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kMon + "DME" + std::to_string(c.selected) + "#0,4,0"});
  }
}

}  // namespace
