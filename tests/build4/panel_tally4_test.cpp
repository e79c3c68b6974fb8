// Engineering Setup > Panel > Device Interface > Tally/GPI Output Config: the 48 parallel outputs
// shown from the server's values, runs of ports and sources selected together, and the puts of Set
// and No Assign.
#include <string>
#include <vector>

#include "build4/panel_tally4.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/build4/panel4_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace gpi_test;

const std::string kItem = PNL_TALLY_GPI_ITEM;

class PanelTallyTest : public panel4_test::SettledPageTest<GpiPageTest> {
 protected:
  void ShowTally(int32_t first_port = 1) {
    Show(PNL_TALLY_GPI_OUTPUT_PAGE);
    Knob(1, first_port);
    Sent();
  }
  static std::string Put(int port, const std::string& v) { return "put " + kItem + "@" + std::to_string(port) + "#" + v; }
};

TEST_F(PanelTallyTest, EntryAddsTheFortyEightPortsAndValuesNameTheirSources) {
  Show(PNL_TALLY_GPI_OUTPUT_PAGE);
  const std::vector<std::string> adds = Starting(Sent(), "add " + kItem);
  // Each port once, in order.
  ASSERT_EQ(adds.size(), 48u);
  for (int port = 1; port <= 48; ++port) EXPECT_EQ(adds[port - 1], "add " + kItem + "@" + std::to_string(port));
  EXPECT_TRUE(On(50));
  EXPECT_EQ(CellOf(2, 1, 48), "R-Tally M/E-1 PGM1");
  EXPECT_EQ(CellOf(2, 1, 99), "G-Tally M/E-2 PGM1");
  Push({kItem + "@5#01,8001", kItem + "@6#03,0002", kItem + "@7#02,0008"});
  EXPECT_EQ(CellOf(1, 1, 4), "G-Tally P1");
  EXPECT_EQ(CellOf(1, 1, 5), "PNL GPI Output2");
  EXPECT_EQ(CellOf(1, 1, 6), "SWR GPI Output8");
  EXPECT_EQ(PanelTallyPorts[5].kind, 3u);
  // Capital digits, an unknown code or kind leave the text as it was; the row takes the kind.
  Push({kItem + "@5#01,80D7", kItem + "@6#03,0009", kItem + "@7#07,0001"});
  EXPECT_EQ(CellOf(1, 1, 4), "G-Tally P1");
  EXPECT_EQ(CellOf(1, 1, 5), "PNL GPI Output2");
  EXPECT_EQ(CellOf(1, 1, 6), "SWR GPI Output8");
  EXPECT_EQ(PanelTallyPorts[4].kind, 1u);
  EXPECT_EQ(PanelTallyPorts[6].kind, 7u);
  // A short value and a port outside 1..48 change nothing.
  Push({kItem + "@6#02", kItem + "@49#00,0000", kItem + "@0#00,0000", kItem + "@6@1#00,0000"});
  EXPECT_EQ(CellOf(1, 1, 5), "PNL GPI Output2");
  EXPECT_EQ(PanelTallyPorts[5].kind, 3u);
  Push(kItem + "@5#00,0000");
  EXPECT_EQ(CellOf(1, 1, 4), "No Assign");
  // A kind field without digits reads as kind 0, no assignment.
  Push({kItem + "@6#03,0002", kItem + "@6#xx,0002"});
  EXPECT_EQ(CellOf(1, 1, 5), "No Assign");
  EXPECT_EQ(PanelTallyPorts[5].kind, 0u);
  Show(PNL_GPI_OUTPUT_PAGE);
  EXPECT_EQ(Starting(Sent(), "remove " + kItem).size(), 48u);
}

TEST_F(PanelTallyTest, SetSendsARunOfSourcesToARunOfPorts) {
  ShowTally();
  Knob(4, 49);
  Knob(5, 2);
  TouchButton(53);
  EXPECT_EQ(Puts(), (std::vector<std::string>{Put(1, "01,00d7"), Put(2, "01,00e7")}));
  // The last source rows keep the run inside the table.
  Knob(4, 99);
  Knob(5, 5);
  EXPECT_EQ(KnobValue(4), 96);
  TouchButton(53);
  EXPECT_EQ(Puts(), (std::vector<std::string>{Put(1, "01,802e"), Put(2, "01,802f"), Put(3, "01,8030"),
                                              Put(4, "01,80d7"), Put(5, "01,80e7")}));
}

TEST_F(PanelTallyTest, TheRunIsKeptInsideThePortsAndTheKindsSources) {
  ShowTally(46);
  Knob(5, 5);
  EXPECT_EQ(KnobValue(1), 44);
  for (int r = 43; r < 48; ++r) EXPECT_TRUE(List_IsRowSelected(1, r)) << r;
  EXPECT_FALSE(List_IsRowSelected(1, 42));
  Knob(5, 12);
  TouchButton(51);
  EXPECT_TRUE(On(51));
  EXPECT_FALSE(On(50));
  EXPECT_EQ(KnobValue(5), 8);
  EXPECT_EQ(CellOf(2, 1, 7), "SWR GPI Output8");
  Knob(4, 3);
  TouchButton(53);
  const std::vector<std::string> puts = Puts();
  ASSERT_EQ(puts.size(), 8u);
  // Count 12 had moved the first port to 37; the eight switcher outputs follow from there.
  EXPECT_EQ(puts[0], Put(37, "02,0001"));
  EXPECT_EQ(puts[7], Put(44, "02,0008"));
  TouchButton(52);
  EXPECT_EQ(CellOf(2, 0, 2), "3");
  EXPECT_EQ(CellOf(2, 1, 2), "PNL GPI Output3");
}

// The source and count knobs reach the kind's whole table: every port takes a tally output in one Set.
TEST_F(PanelTallyTest, TheKnobsRangesFollowTheKind) {
  ShowTally();
  struct Range {
    int32_t button;
    double sources, count;
  };
  for (const Range& r : {Range{50, 100, 48}, Range{51, 8, 8}, Range{52, 8, 8}, Range{50, 100, 48}}) {
    if (r.button != 50 || !On(50)) TouchButton(r.button);
    EXPECT_EQ(KnobWithId(4)->maximum, r.sources) << r.button;
    EXPECT_EQ(KnobWithId(5)->maximum, r.count) << r.button;
  }
  Knob(5, 48);
  TouchButton(53);
  const std::vector<std::string> puts = Puts();
  ASSERT_EQ(puts.size(), 48u);
  EXPECT_EQ(puts.back(), Put(48, "01,0030"));
}

TEST_F(PanelTallyTest, NoAssignClearsTheRunAndTheLockGreysTheSendingKeys) {
  ShowTally(3);
  Knob(5, 4);
  TouchButton(49);
  EXPECT_EQ(Puts(), (std::vector<std::string>{Put(3, "00,0000"), Put(4, "00,0000"), Put(5, "00,0000"),
                                              Put(6, "00,0000")}));
  ScopedSetupLock lock(PNL_TALLY_GPI_OUTPUT_PAGE);
  Show(PNL_TALLY_GPI_OUTPUT_PAGE);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(53));
  EXPECT_FALSE(Greyed(50));
  EXPECT_EQ(KnobValue(1), 3) << "the first port survives the visit";
}

}  // namespace
