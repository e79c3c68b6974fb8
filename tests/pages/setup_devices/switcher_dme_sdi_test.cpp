// The switcher's DME SDI I/F page through the page engine and the scripted server, in both
// programs: the channel feeds, the units' rows and keys, the Aux and source lists.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/settings.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kPage = 0x73370007;
const std::string kSet = "Engineering Setup@Switcher@Device Interface@DME Type Setting@DME SDI Interface@Set@";
const std::string kSourceList = "Engineering Setup@Panel@Xpt Assign@Source@List";

class SwDmeSdi : public SwitcherPageTest {
 protected:
  // Each unit's connection ("SDI" or "Dedicated") and model, as the server reports them.
  void Units(const char* if1, int32_t model1, const char* if2, int32_t model2) {
    Report({{"Engineering Setup@Switcher@SDI I/F@DME1", if1},
            {"Engineering Setup@Switcher@SDI I/F@DME2", if2},
            {"Engineering Setup@DME@Model@DME1", std::to_string(model1)},
            {"Engineering Setup@DME@Model@DME2", std::to_string(model2)}});
    // swmenu4 follows no SDI I/F item: its connections are md2.ini's.
    if (build::FourMe) {
      GL_DmeSdiIF[0] = std::string(if1) == "SDI" ? 1 : 0;
      GL_DmeSdiIF[1] = std::string(if2) == "SDI" ? 1 : 0;
    }
  }
  void TearDown() override {
    GL_DmeSdiIF[0] = GL_DmeSdiIF[1] = 0;
    GL_DmeModel[0] = GL_DmeModel[1] = 0;
    SwitcherPageTest::TearDown();
  }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

TEST_F(SwDmeSdi, EntrySubscribesEveryChannelAndReadsTheSourceList) {
  Show(kPage);
  std::vector<std::string> want;
  for (int32_t ch = 0; ch < 24; ++ch) {
    want.push_back(kSet + "0@" + std::to_string(ch));
    want.push_back(kSet + "1@" + std::to_string(ch));
  }
  const std::vector<std::string> sent = Sent();
  std::vector<std::string> adds;
  for (const std::string& w : want) adds.push_back("add " + w);
  EXPECT_EQ(Starting(Containing(sent, kSet), "add "), adds);
  EXPECT_EQ(Containing(sent, "read "), std::vector<std::string>{"read " + kSourceList});
  EXPECT_EQ(List_GetRowCount(2), build::FourMe ? 25 : 49);
  EXPECT_EQ(CellOf(1, 1, 5), "DME2 Ext In");
  Show(0x73370000);
  EXPECT_EQ(Starting(Containing(Sent(), kSet), "remove ").size(), 48u);
}

TEST_F(SwDmeSdi, SetSendsTheSelectedChannelsFeed) {
  Units("SDI", 2, "SDI", 2);
  Show(kPage);
  Knob(1, 6);  // DME2 Ext In
  Tick();
  EXPECT_TRUE(Greyed(50));
  Knob(2, 7);
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSet + "0@5#7"});
}

TEST_F(SwDmeSdi, ValuesNameTheFeedsAndBadOnesAreIgnored) {
  Show(kPage);
  Report({{kSet + "1@5", "0"}, {kSet + "1@3", "0"}, {kSet + "0@4", "12"}, {kSet + "1@0", "7"}});
  EXPECT_EQ(CellOf(1, 3, 5), "     --");
  EXPECT_EQ(CellOf(1, 3, 3), "No Assign");
  EXPECT_EQ(CellOf(1, 2, 4), "Aux12");
  EXPECT_EQ(CellOf(1, 3, 0), "Primary7");
  Report({{kSet + "0@4", "49"}, {kSet + "0@24", "1"}, {kSet + "2@4", "1"}, {kSet + "1@0", "165"}});
  EXPECT_EQ(CellOf(1, 2, 4), "Aux12");
  EXPECT_EQ(CellOf(1, 3, 0), "Primary7");
}

TEST_F(SwDmeSdi, UnitsGreyTheirRowsAndThePageOpensOnASettableUnit) {
  Units("Dedicated", 3, "SDI", 2);
  Show(kPage);
  for (int32_t r = 0; r < 12; ++r) EXPECT_EQ(List_GetCellAttr(1, 0, r), 1) << r;
  EXPECT_EQ(List_GetCellAttr(1, 0, 12), 0);
  EXPECT_EQ(List_GetCurrentRow(1), 12);
  EXPECT_TRUE(GreyedOf({49, 50, 51}).empty());
}

TEST_F(SwDmeSdi, TheSourceListFollowsTheSwitcherModel) {
  Units("SDI", 2, "SDI", 2);
  Target(512);
  Show(kPage);
  TouchButton(50);
  EXPECT_EQ(List_GetColumnTitle(2, 2), std::string("Source Name"));
  EXPECT_EQ(CellOf(2, 1, 145), "Premium1");
  EXPECT_EQ(CellOf(2, 1, 144), "Primary144");
  Target(1024);
  Show(kPage);
  TouchButton(50);
  EXPECT_EQ(List_GetRowCount(2), 81);
}

TEST_F(SwDmeSdi, TheCrosspointSourceListNamesTheReEntrySources) {
  Units("SDI", 2, "SDI", 2);
  Show(kPage);
  // Names that come while the Aux list is shown are there when the sources are.
  Report({{kSourceList, "7,x,Camera Seven,y"}, {kSourceList, "164,x,Last,y"}});
  TouchButton(50);
  EXPECT_EQ(CellOf(2, 0, 7), "7");
  EXPECT_EQ(CellOf(2, 1, 7), "Primary7");
  EXPECT_EQ(CellOf(2, 2, 7), "Camera Seve") << "a name keeps 11 characters";
  EXPECT_EQ(CellOf(2, 2, 164), "Last");
  EXPECT_EQ(CellOf(2, 1, 0), "No Assign");
  EXPECT_EQ(CellOf(2, 2, 0), "No Assign");
  EXPECT_EQ(CellOf(2, 2, 8), "");
  Report({{kSourceList, "8,x,Named"}, {kSourceList, "165,x,Far,y"}, {kSourceList, "0,x,None,y"},
          {kSourceList, "9,x,Ninth,y"}});
  EXPECT_EQ(CellOf(2, 2, 8), "") << "a value of three fields is ignored";
  EXPECT_EQ(CellOf(2, 2, 0), "No Assign");
  EXPECT_EQ(CellOf(2, 2, 9), "Ninth");
}

TEST_F(SwDmeSdi, ThePrevKeyReturnsToThePageItIsReachedFrom) {
  // swmenu5 reaches the page from DME Type Setting; swmenu4, which has no such page, from the
  // Device Interface menu. The frame's bottom-right key is Prev, so neither depends on the page
  // its record names as its parent.
  const uint32_t from = build::FourMe ? 0x73370000 : 0x73370006;
  Show(from);
  ASSERT_EQ(CurrentPageId, from);
  TouchButton(21);
  Settle();
  Pass();
  ASSERT_EQ(CurrentPageId, kPage);
  Touch(750, 570);
  Settle();
  Pass();
  EXPECT_EQ(CurrentPageId, from);
}

TEST_F(SwDmeSdi, TheSetupLockGreysTheKeys) {
  Units("SDI", 2, "SDI", 2);
  ScopedSetupLock lock(kPage);
  Show(kPage);
  EXPECT_EQ(GreyedOf({49, 50, 51}), (std::vector<int32_t>{49, 50, 51}));
}

}  // namespace
