// The 3D Input Link and FM Output Link pages through the page engine and the scripted server: the
// link items, the pairs of each signal configuration, the row texts by link and exchange, the range
// puts, and what 3D mode off leaves usable.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kInputLinkPage = 0x73310010;
constexpr uint32_t kFmLinkPage = 0x73310012;
const std::string kInputLink = Config("3D Config@Input Link");
const std::string kFmLink = Config("3D Config@FM Output Link@");

class Link3d : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 3D Config pages";
    Target(2, true);
    ThreeDMode = 1;
  }
  void Knob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
  static bool Unavailable(int32_t row) { return List_GetCellAttr(1, 0, row) == 1; }
  // Link No, Left, Src#, Right, Src# of a row.
  static std::vector<std::string> Sides(int32_t row) {
    return {CellOf(1, 0, row), CellOf(1, 1, row), CellOf(1, 2, row), CellOf(1, 3, row), CellOf(1, 4, row)};
  }
  void Link(int32_t n, const char* value) { Report(kInputLink + "@3D Input Link@" + std::to_string(n), value); }
  void Exchange(int32_t n, const char* value) {
    Report(kInputLink + "@L/R Input Exchange@" + std::to_string(n), value);
  }
  void SourceName(int32_t s, const std::string& name) {
    Report("Engineering Setup@Panel@Xpt Assign@Source@List", std::to_string(s) + "," + name + ",x,y");
  }
};

TEST_F(Link3d, InputLinkEntryAddsEveryLinkAndReadsTheSourceNames) {
  EXPECT_EQ(Request(kInputLinkPage), kInputLinkPage);
  const std::vector<std::string> sent = Sent();
  const std::vector<std::string> adds = Starting(Containing(sent, kInputLink + "@"), "add ");
  ASSERT_EQ(adds.size(), 328u);
  EXPECT_EQ(adds[0], "add " + kInputLink + "@3D Input Link@1");
  EXPECT_EQ(adds[1], "add " + kInputLink + "@L/R Input Exchange@1");
  EXPECT_EQ(adds[327], "add " + kInputLink + "@L/R Input Exchange@164");
  EXPECT_TRUE(Has(sent, "read Engineering Setup@Panel@Xpt Assign@Source@List"));
  EXPECT_EQ(List_GetRowCount(1), 164);
  EXPECT_EQ(KnobWithId(1)->maximum, 164);
  Show(0x73310009);
  EXPECT_EQ(Starting(SentAbout(kInputLink + "@"), "remove ").size(), 328u);
  // Without a switcher the page is refused.
  Target(2, false);
  EXPECT_NE(Request(kInputLinkPage), kInputLinkPage);
  Target(1024, true);
  Show(kInputLinkPage);
  EXPECT_EQ(List_GetRowCount(1), 80);
  EXPECT_EQ(KnobWithId(3)->maximum, 80);
}

TEST_F(Link3d, NeighbourPairsLinkOnlyTheirLeftRow) {
  CcrConfigPairing = 2;
  Show(kInputLinkPage);
  EXPECT_FALSE(Unavailable(0));
  EXPECT_TRUE(Unavailable(1));
  Knob(3, 2);
  EXPECT_TRUE(List_IsRowSelected(1, 1));
  Sent();
  TouchButton(49);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kInputLink + "@3D Input Link@1#true"});
  // A right member never shows linked.
  Link(2, "true");
  EXPECT_EQ(CellOf(1, 5, 1), "");
  Link(1, "true");
  EXPECT_EQ(CellOf(1, 5, 0), "On");
  EXPECT_EQ(BT_IsOn(49), 1);
  EXPECT_EQ(Sides(0), (std::vector<std::string>{"1", "", "1", "", "2"}));
  TouchButton(49);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kInputLink + "@3D Input Link@1#false"});
  // The range never runs past the last row: knob 1 shows where it starts.
  Knob(1, 164);
  EXPECT_EQ(KnobWithId(1)->value, 163);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Knob(3, 1);
  Knob(1, 164);
  EXPECT_TRUE(Greyed(49));  // row 164 is a right member
}

TEST_F(Link3d, TheRowsShowEachSideByLinkAndExchange) {
  // Pairing 21: sources 1-20 with 21-40.
  Show(kInputLinkPage);
  SourceName(5, "CAM5");
  SourceName(25, "CAM25");
  EXPECT_EQ(Sides(4), (std::vector<std::string>{"5", "CAM5", "5", "CAM5", "5"}));
  EXPECT_TRUE(Unavailable(24));
  EXPECT_FALSE(Unavailable(5));
  Exchange(5, "true");
  EXPECT_EQ(Sides(4), (std::vector<std::string>{"5", "CAM25", "25", "CAM25", "25"}));
  EXPECT_EQ(CellOf(1, 6, 4), "On");
  Link(5, "true");
  EXPECT_EQ(Sides(4), (std::vector<std::string>{"5", "CAM25", "25", "CAM5", "5"}));
  Exchange(5, "false");
  EXPECT_EQ(Sides(4), (std::vector<std::string>{"5", "CAM5", "5", "CAM25", "25"}));
  // A name reported again reaches both tables; link numbers and sources outside the tables are
  // ignored.
  SourceName(25, "CAM 25B");
  EXPECT_EQ(CellOf(1, 3, 4), "CAM 25B");
  Report({{kInputLink + "@3D Input Link@0", "true"},
          {kInputLink + "@3D Input Link@165", "true"},
          {kInputLink + "@3D Input Link@5x", "false"},
          {"Engineering Setup@Panel@Xpt Assign@Source@List", "999,X,x,y"},
          {"Engineering Setup@Panel@Xpt Assign@Source@List", "5,X"}});
  EXPECT_EQ(CellOf(1, 5, 4), "On");
  EXPECT_EQ(CellOf(1, 1, 4), "CAM5");
  // Sources 121 on pair as neighbours.
  EXPECT_TRUE(Unavailable(121));
  EXPECT_FALSE(Unavailable(120));
}

TEST_F(Link3d, WithThreeDModeOffNothingCanBeLinked) {
  ThreeDMode = 0;
  Show(kInputLinkPage);
  EXPECT_TRUE(Unavailable(0));
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
  EXPECT_EQ(KnobWithId(1)->maximum, 0);
  TouchListRow(130, 76, 2);
  EXPECT_FALSE(List_IsRowSelected(1, 2));
  Show(kFmLinkPage);
  for (int32_t row = 0; row < 8; ++row) EXPECT_TRUE(Unavailable(row)) << row;
  EXPECT_TRUE(Greyed(49));
  EXPECT_EQ(KnobWithId(3)->maximum, 0);
}

TEST_F(Link3d, FmOutputLinkPairsFm1To4WithFm5To8) {
  EXPECT_EQ(Request(kFmLinkPage), kFmLinkPage);
  const std::vector<std::string> adds = Starting(SentAbout(kFmLink), "add ");
  ASSERT_EQ(adds.size(), 4u);
  EXPECT_EQ(adds[3], "add " + kFmLink + "4");
  EXPECT_EQ(CellOf(1, 3, 4), "--");
  EXPECT_FALSE(Unavailable(5));
  Report(kFmLink + "2", "true");
  EXPECT_EQ(CellOf(1, 2, 1), "FM6");
  EXPECT_EQ(CellOf(1, 3, 1), "On");
  EXPECT_TRUE(Unavailable(5));
  Report({{kFmLink + "2", "false"}, {kFmLink + "5", "true"}, {kFmLink + "0", "true"}});
  EXPECT_EQ(CellOf(1, 2, 1), "FM2");
  EXPECT_FALSE(Unavailable(5));
  EXPECT_EQ(CellOf(1, 2, 4), "FM5");
  // An unavailable row greys the FM Link key: row 6 while row 2 is linked.
  Report(kFmLink + "2", "true");
  TouchListRow(130, 76, 5);
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  TouchListRow(130, 76, 1);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  Report(kFmLink + "2", "false");
  TouchListRow(130, 76, 2);
  Sent();
  TouchButton(49);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kFmLink + "3#true"});
  // Only rows 1-4 are put, however far the range reaches.
  Knob(1, 3);
  Knob(3, 4);
  EXPECT_EQ(KnobWithId(1)->value, 3);
  TouchButton(49);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + kFmLink + "3#true", "put " + kFmLink + "4#true"}));
  Show(0x73310009);
  EXPECT_EQ(Starting(SentAbout(kFmLink), "remove ").size(), 4u);
}

TEST_F(Link3d, ALockedPageGreysItsButtons) {
  {
    ScopedSetupLock lock(kInputLinkPage);
    Show(kInputLinkPage);
    EXPECT_TRUE(Greyed(49));
    EXPECT_TRUE(Greyed(50));
  }
  ScopedSetupLock lock(kFmLinkPage);
  Show(kFmLinkPage);
  EXPECT_TRUE(Greyed(49));
}

}  // namespace
