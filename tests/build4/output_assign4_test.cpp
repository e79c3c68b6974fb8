// swmenu4's Output Assign page on a compact switcher: the outputs beyond the switcher's own take
// only the Output/MV/FC/DME sources.
#include "build4/output_assign4.h"
#include "core/listeners.h"
#include "tests/pages/setup_switcher/output_harness.h"

namespace {

using namespace output_test;

constexpr uint32_t kAssignPage = 0x73330201;
const std::string kOutputGroup = "LOCAL@Engineering Setup@Switcher@Output@Output Assign#Output/MV/FC/DME";

class OutputAssign4 : public OutputPageTest {
 protected:
  void SetUp() override {
    OutputPageTest::SetUp();
    Target(2048);
    CompactModelFlags[0] = 0;
  }
  void TearDown() override {
    CompactModelFlags[0] = 0;
    OutputPageTest::TearDown();
  }
  // Output n chosen by knob: whether the group keys went grey and the output group was chosen.
  bool Limited(int32_t n) {
    Handled().clear();
    Knob(1, n);
    const bool grey = Greyed(49) && Greyed(50);
    EXPECT_EQ(grey, Has(LocalPosts(), kOutputGroup)) << n;
    if (grey) {
      EXPECT_EQ(SwOutputs.selected_kind, 2u) << n;
    }
    return grey;
  }
};

TEST_F(OutputAssign4, OutputsBeyondTheSwitchersOwnTakeOnlyTheOutputGroup) {
  Show(kAssignPage);
  struct Case {
    int32_t single_me, output;
    bool limited;
  };
  for (const Case& c : {Case{0, 24, false}, Case{0, 25, true}, Case{0, 32, true}, Case{0, 13, false},
                        Case{1, 12, false}, Case{1, 13, true}, Case{1, 24, true}, Case{0, 1, false}}) {
    CompactModelFlags[0] = c.single_me;
    EXPECT_EQ(Limited(c.output), c.limited) << c.single_me << " output " << c.output;
  }
  // An output outside the table changes nothing.
  CompactModelFlags[0] = 0;
  Knob(1, 1);
  EXPECT_EQ(SwitcherOutputAssignPage_LimitGroups(32), 0);
  EXPECT_FALSE(Greyed(49));
}

TEST_F(OutputAssign4, TheLimitHoldsFromTheOpeningAndUnderTheLock) {
  SwOutputs.selected = 26;
  Show(kAssignPage);
  EXPECT_TRUE(Greyed(49));
  EXPECT_EQ(SwOutputs.selected_kind, 2u);
  ScopedSetupLock lock(0x73330001);  // the lock entry of the Output Assign pages
  Show(kAssignPage);
  Knob(1, 3);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
}

// The source list shows each source's number, whether a group choice fills it or a later Source
// value rewrites a row.
TEST_F(OutputAssign4, TheSourceListShowsNumbersInEveryGroup) {
  Show(kAssignPage);
  Sources(3, 17);  // Output/MV/FC/DME sources, codes 1701..1703
  Knob(1, 30);     // an output that takes only that group
  ASSERT_EQ(SwOutputs.selected_kind, 2u);
  EXPECT_EQ(CellOf(2, 0, 2), "3");
  EXPECT_EQ(CellOf(2, 1, 2), "Src3");
  Source(1704, "Src4", 17);
  EXPECT_EQ(CellOf(2, 0, 3), "4");
  Knob(1, 31);
  EXPECT_EQ(CellOf(2, 0, 3), "4");
}

TEST_F(OutputAssign4, OtherSystemTypesKeepEveryGroup) {
  Target(2);
  Show(kAssignPage);
  EXPECT_EQ(SwitcherOutputAssignPage_LimitGroups(30), 1);
  Knob(1, 30);
  EXPECT_FALSE(Greyed(49));
  EXPECT_FALSE(Greyed(50));
}

}  // namespace
