// The Logical M/E Assign and DME Config pages through the page engine and the scripted server: the
// logical names of each case and the changed flag, the model and 3D rules, the DME channel cells,
// lamps and puts.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_system/me_split.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kLogicalPage = 0x73310005;
constexpr uint32_t kDmePage = 0x73310006;
// P/P is the last DME row, so kBanks - 1 gives its row index: 4 in a FourMe build, 5 otherwise.
// The count has to agree with the names listed below.
constexpr int32_t kBanks = build::FourMe ? 5 : 6;
const std::vector<std::string> kBanksInOrder = build::FourMe
    ? std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P"}
    : std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};

class LogicalMeDmeConfig : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    // The flag is a global, so it is cleared here to keep a change seen by one test from showing
    // up in the next.
    SYS_LogicalMeChanged = 0;
  }
  // The result is as long as the list, so comparing it with a literal vector checks the row count
  // as well as the text.
  std::vector<std::string> Column(int32_t c) {
    std::vector<std::string> out;
    for (int32_t r = 0; r < List_GetRowCount(1); ++r) out.push_back(CellOf(1, c, r));
    return out;
  }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
};

TEST_F(LogicalMeDmeConfig, ACaseGivesPpTheLogicalNameOfItsMeAndFlagsAChange) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Logical M/E Assign";
  Show(kLogicalPage);
  EXPECT_EQ(Column(0), (std::vector<std::string>{"P/P", "M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"}));
  // case3 gives P/P the name M/E-3, so the M/E-3 row itself, row 3, falls to "-" while the others
  // keep their own names.
  Report(Config("Logical M/E Assign"), "case3");
  EXPECT_EQ(Column(1), (std::vector<std::string>{"M/E-3", "M/E-1", "M/E-2", "-", "M/E-4", "M/E-5"}));
  EXPECT_EQ(SYS_LogicalMeChanged, 1u);
  EXPECT_EQ(BT_IsOn(51), 1);
  // The flag compares each report with the one before it, so repeating case3 clears it again.
  Report(Config("Logical M/E Assign"), "case3");
  EXPECT_EQ(SYS_LogicalMeChanged, 0u);
  Report(Config("Logical M/E Assign"), "default");
  EXPECT_EQ(Column(1)[0], "-");
  EXPECT_EQ(Column(1)[3], "M/E-3");
  EXPECT_EQ(SYS_LogicalMeChanged, 1u);
  // An unknown case changes no row; against "default" it is no change.
  Report(Config("Logical M/E Assign"), "case9");
  EXPECT_EQ(SYS_LogicalMeChanged, 0u);
  EXPECT_EQ(Column(1)[0], "-");
  // Earlier traffic is dropped first, so the put checked below can only come from the touch.
  Sent();
  TouchButton(50);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("Logical M/E Assign#case2")});
  Show(kDmePage);
  EXPECT_TRUE(Has(SentAbout(kConfig), "remove " + Config("Logical M/E Assign")));
}

TEST_F(LogicalMeDmeConfig, Model512HasFiveRowsAndThreeDModeGreysEverything) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Logical M/E Assign";
  Target(512);
  Show(kLogicalPage);
  EXPECT_EQ(List_GetRowCount(1), 5);
  EXPECT_EQ(LabelOf(52), "M/E-4");
  EXPECT_EQ(ButtonOf(53), nullptr);
  // Model 512 has no M/E-5 row, so case5 leaves the P/P cell blank instead of naming an M/E.
  Report(Config("Logical M/E Assign"), "case5");
  EXPECT_EQ(Column(1)[0], " ");
  Target(2);
  ThreeDMode = 1;
  Show(kLogicalPage);
  for (int32_t id : {33, 49, 50, 51, 52, 53}) EXPECT_TRUE(Greyed(id)) << id;
  Report(Config("Logical M/E Assign"), "case1");
  // The page must be drawn before pixels are counted. The box covers y 209 to 228, inside the
  // seventh 22-pixel band from y 76.
  Tick();
  // Unavailable rows are drawn grey.
  EXPECT_GT(CountColour(100, 76 + 22 * 6 + 1, 299, 76 + 22 * 7 - 2, 0x787878), 0);
  // With 3D mode off, the grey buttons in the next block can only come from the setup lock, which
  // lasts until the block ends.
  ThreeDMode = 0;
  {
    ScopedSetupLock lock(kLogicalPage);
    Show(kLogicalPage);
    for (int32_t id : {33, 49, 53}) EXPECT_TRUE(Greyed(id)) << id;
  }
  Target(1024, true);
  FourKMode = 1;
  Show(kLogicalPage);
  EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED);
  for (int32_t id : {50, 51, 52, 53}) EXPECT_TRUE(Greyed(id)) << id;
  // Model 512 in 4K mode keeps only P/P and M/E-2.
  Target(512, true);
  Show(kLogicalPage);
  for (int32_t id : {49, 51, 52}) EXPECT_TRUE(Greyed(id)) << id;
  for (int32_t id : {33, 50}) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
  FourKMode = 0;
}

TEST_F(LogicalMeDmeConfig, DmeConfigAddsEveryChannelAndTogglesBeforeTheAnswer) {
  Show(kDmePage);
  const std::vector<std::string> adds = Starting(SentAbout(Config("DME Config")), "add ");
  const int32_t channels = build::FourMe ? 2 : 8;
  // An ASSERT, because adds[0] and adds.back() need a non-empty vector. The full build expects 6 *
  // 8 = 48 adds, FourMe 5 * 2 = 10.
  ASSERT_EQ(adds.size(), static_cast<size_t>(kBanks * channels));
  EXPECT_EQ(adds[0], "add Engineering Setup@Switcher@Config@DME Config@M/E-1@1#");
  EXPECT_EQ(adds.back(), "add Engineering Setup@Switcher@Config@DME Config@P/P@" + std::to_string(channels) + "#");
  EXPECT_EQ(CellOf(1, 0, 1), "M/E-2");
  EXPECT_EQ(CellOf(1, 1, 1), "  ");
  Report(Config("DME Config@M/E-2@2"), "true");
  EXPECT_EQ(CellOf(1, 2, 1), "On");
  // Selects row 1, M/E-2, for the lamps and touches below. Channel n has list column n and, for
  // channels 1 to 3, button 16 + n, so channel 2 is button 18.
  TouchListRow(130, 90, 1);
  EXPECT_EQ(BT_IsOn(18), 1);
  Sent();
  const int32_t button = build::FourMe ? 17 : 19;
  const int32_t channel = build::FourMe ? 1 : 3;
  TouchButton(button);
  // No report came in since the touch, so the cell must have been changed by the page itself.
  EXPECT_EQ(CellOf(1, channel, 1), "On");
  EXPECT_EQ(SentAbout("put "),
            std::vector<std::string>{"put " + Config("DME Config@M/E-2@" + std::to_string(channel) + "#true")});
  TouchButton(18);
  EXPECT_EQ(CellOf(1, 2, 1), "  ");
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Config("DME Config@M/E-2@2#false")});
  // A value for the row not shown changes its cell only; paths without bank or channel are ignored.
  Report({{Config("DME Config@P/P@1"), "true"}, {Config("DME Config@AUX@1"), "true"}, {Config("DME Config@P/P@9"), "true"}});
  EXPECT_EQ(CellOf(1, 1, kBanks - 1), "On");
  EXPECT_EQ(BT_IsOn(17), 0);  // the lamps follow the row shown
  Sent();
  // Moving to another page must remove as many DME paths as were added.
  Show(0x73310000);
  EXPECT_EQ(Starting(SentAbout(Config("DME Config")), "remove ").size(), static_cast<size_t>(kBanks * channels));
}

TEST_F(LogicalMeDmeConfig, Model256OffersTwoChannelsAndALockedPageNone) {
  Target(256);
  // Model 256 is answered with a page id 0x100 above the one requested.
  EXPECT_EQ(Request(kDmePage), 0x73310106u);
  EXPECT_EQ(LabelOf(18), "Ch2");
  EXPECT_EQ(ButtonOf(19), nullptr);
  EXPECT_EQ(Starting(SentAbout(Config("DME Config")), "add ").size(), static_cast<size_t>(kBanks * 2));
  Target(2);
  ScopedSetupLock lock(kDmePage);
  Show(kDmePage);
  EXPECT_TRUE(Greyed(17));
  EXPECT_TRUE(Greyed(build::FourMe ? 18 : 36));
}

}  // namespace
