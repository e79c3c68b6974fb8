// The Key Config page through the page engine and the scripted server: the two assign values in the
// bank rows and lamps, the assign puts, and what each M/E split and 3D mode leave usable.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

// Drives the Key Config page with scripted values, button touches and split changes, then reads
// back its list cells, lamps, inhibits and sent lines. The fixture starts from a four-way split,
// where two assign items each divide four keys between a pair of bank rows. Later tests change the
// split, 3D mode or the lock before showing the page again, since the tests look for the new state
// after a fresh show.
constexpr uint32_t kKeyConfigPage = 0x73310013;
// A prefix, not a whole path: the tests append "1" for the upper pair of banks and "2" for the
// lower pair.
const std::string kAssign = Config("Key Config@Key Assign");
// Position in the list is the assign value: 33 to 37 stand for 0 to 4 in item 1, and 49 to 53 for
// 0 to 4 in item 2.
const std::vector<int32_t> kUpperButtons = {33, 34, 35, 36, 37};
const std::vector<int32_t> kLowerButtons = {49, 50, 51, 52, 53};

class KeyConfig : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    // The base set-up has already run here, and a skip raised in SetUp also keeps the test body
    // from running.
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Key Config page";
    Target(1024, true);
    Split("4,255,255,255,255");
  }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
  // Column 1 of the four bank rows, top to bottom: M/E-1, M/E-2, M/E-3, P/P.
  static std::vector<std::string> Numbers() {
    return {CellOf(1, 1, 0), CellOf(1, 1, 1), CellOf(1, 1, 2), CellOf(1, 1, 3)};
  }
};

TEST_F(KeyConfig, TheAssignValuesShareFourKeysBetweenTwoBanks) {
  ASSERT_EQ(MeSplitConfig.row[0].split, 4);
  EXPECT_EQ(Request(kKeyConfigPage), kKeyConfigPage);
  EXPECT_EQ(Starting(SentAbout(kAssign), "add "),
            (std::vector<std::string>{"add " + kAssign + "1", "add " + kAssign + "2"}));
  EXPECT_EQ(CellOf(1, 0, 3), "P/P");
  Report(kAssign + "1", "1");
  // The value goes to the first bank of the pair and the rest of four to the second: 1 gives 1 and
  // 3. The lower rows stay blank until item 2 reports.
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "3", " ", " "}));
  EXPECT_EQ(BT_IsOn(34), 1);
  EXPECT_STREQ(ButtonOf(34)->label, "1Key(ME1)\n3Key(ME2)");
  Report(kAssign + "2", "4");
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "3", "4", "0"}));
  EXPECT_EQ(BT_IsOn(53), 1);
  // Digits outside 0-4, other items and local paths change nothing.
  Report({{kAssign + "1", "5"}, {kAssign + "1", "x"}, {kAssign + "3", "2"}, {"LOCAL@" + kAssign + "1", "2"}});
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"1", "3", "4", "0"}));
  // Drops the lines sent so far, so that the next check sees just the put of the touched button.
  Sent();
  TouchButton(51);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kAssign + "2#2"});
  TouchButton(33);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kAssign + "1#0"});
  Show(0x73310000);
  EXPECT_EQ(Starting(SentAbout(kAssign), "remove ").size(), 2u);
  // Model 512 has no Key Config page.
  Target(512, true);
  EXPECT_NE(Request(kKeyConfigPage), kKeyConfigPage);
}

TEST_F(KeyConfig, TheTwoAssignCaptionsNameTheirBanks) {
  Show(kKeyConfigPage);
  ASSERT_NE(ButtonOf(33), nullptr);
  ASSERT_NE(ButtonOf(49), nullptr);
  EXPECT_STREQ(ButtonOf(33)->caption, "Key Assign (M/E-1. M/E-2)");
  EXPECT_STREQ(ButtonOf(49)->caption, "Key Assign (M/E-3. P/P)");
}

TEST_F(KeyConfig, EachSplitOffersItsOwnButtons) {
  Split("3,255,255,255,255");
  ASSERT_EQ(MeSplitConfig.row[0].split, 3);
  Show(kKeyConfigPage);
  for (int32_t id : kUpperButtons) EXPECT_EQ(BT_GetInhibit(id), BT_RELEASED) << id;
  for (int32_t id : kLowerButtons) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_EQ(List_GetCellAttr(1, 1, 2), 1);
  EXPECT_EQ(List_GetCellAttr(1, 1, 3), 1);
  // Both items report, but split 3 uses only the first: 2 gives 2 and 2, while the lower rows stay
  // blank and button 50, the lamp for value 1, stays off.
  Report({{kAssign + "1", "2"}, {kAssign + "2", "1"}});
  EXPECT_EQ(Numbers(), (std::vector<std::string>{"2", "2", " ", " "}));
  EXPECT_EQ(BT_IsOn(50), 0);
  // Another split: only the way to the M/E Split page.
  Split("2,255,255,255,255");
  Show(kKeyConfigPage);
  for (int32_t id : kUpperButtons) EXPECT_TRUE(Greyed(id)) << id;
  for (int32_t id : kLowerButtons) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_EQ(BT_GetInhibit(54), BT_RELEASED);
  TouchButton(54);
  EXPECT_EQ(RequestedPageId, 0x73160011u);
}

TEST_F(KeyConfig, ThreeDModeAndTheLockGreyEveryButton) {
  ThreeDMode = 1;
  Show(kKeyConfigPage);
  for (int32_t id : {33, 37, 49, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;
  Report(kAssign + "1", "1");
  EXPECT_EQ(CellOf(1, 1, 0), " ");
  // 3D mode goes off first, so the grey buttons below can only come from the lock, which is held
  // until the test ends.
  ThreeDMode = 0;
  ScopedSetupLock lock(kKeyConfigPage);
  Show(kKeyConfigPage);
  for (int32_t id : {33, 37, 49, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;
}

}  // namespace
