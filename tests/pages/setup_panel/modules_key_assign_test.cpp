// The Device Control, Fade To Black and DSK/FTB Module pages (swmenu5) through the page engine and
// the scripted server, and the setup lock on every module key page of both programs.
#include <ostream>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "kit/scrollbar.h"
#include "tests/pages/setup_panel/modules_harness.h"

namespace {

using namespace modules_test;

// Drives three module key pages, then the setup lock on nine pages, by touches, knob turns and
// reported server values, and checks the requests sent and the keys drawn. The page tests share
// ModuleKeys, which skips them in FourMe builds, and FadeToBlack runs once for each Mp2 state on
// top of it. The lock test takes its page, buttons, touch point and knob from a LockCase. Reading
// the request log empties it, so a bare Sent() before an action leaves just that action's requests
// for Puts() to return.
constexpr uint32_t kDeviceControl = 0x73210016, kFadeToBlack = 0x73210013, kDskFtb = 0x73210014;

// The key number is passed as text so that names such as "Default" and out-of-range keys such as
// "-1" can be addressed too.
std::string DeviceKey(const std::string& n) { return Pgm("Device Control Module@Search Dial@" + n); }
std::string FaderKey(const std::string& n) { return Pgm("Fade To Black Module@Set@" + n); }
std::string DskKey(const std::string& n) { return Pgm("DSK/FTB Module@Set@" + n); }

// Keys stand six to a row, 58 apart across and 73 down. Key 7 is column 1 of row 1, so its box is
// {170, 240, 216, 286}.
constexpr ModKeyBox DeviceBox(int32_t i) {
  return {112 + 58 * (i % 6), 167 + 73 * (i / 6), 158 + 58 * (i % 6), 213 + 73 * (i / 6)};
}
constexpr ModKeyBox kFaderKey0 = {180, 130, 226, 176};
constexpr ModKeyBox kDskBoxes[2] = {{185, 231, 225, 271}, {277, 231, 317, 271}};

class ModuleKeys : public ModulePageTest {
 protected:
  // The skip comes after the base SetUp because googletest still runs TearDown for a skipped test.
  void SetUp() override {
    ModulePageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "no such page in this build";
  }
};

TEST_F(ModuleKeys, DeviceControlSubscribesItsKeysListsItsFunctionsAndSetsTheTouchedKey) {
  Show(kDeviceControl);
  const std::vector<std::string> adds = Adds("Device Control Module@Search Dial@");
  ASSERT_EQ(adds.size(), 12u);
  EXPECT_EQ(adds.front(), "add " + DeviceKey("0"));
  EXPECT_EQ(adds.back(), "add " + DeviceKey("11"));
  // List rows count from 0 but the numbers drawn and the knob count from 1, so row 122 reads "123"
  // and the knob runs from 1 to 123.
  EXPECT_EQ(List_GetRowCount(1), 123);
  EXPECT_EQ(CellOf(1, 0, 122), "123");
  EXPECT_EQ(CellOf(1, 1, 0), "DEV1");
  EXPECT_EQ(CellOf(1, 1, 33), "SBOX12");
  EXPECT_EQ(CellOf(1, 1, 122), "LOOP");
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, 123);
  // A key's number is its index plus one, in a band 14 high above the box: key 3 starts at (286,
  // 167), so its "4" is looked for from (288, 153).
  EXPECT_TRUE(ShowsNumber({288, 153, 332, 167}, "4"));
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(0), "", true, 1, 5)));

  // Key 3 (drawn "4") is selected at the tick after the touch.
  Press(300, 180);
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(3), "", false, 1, 5)));
  Tick();
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(3), "", true, 1, 5)));
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(0), "", false, 1, 5)));

  // Knob value 34 picks row 33, the SBOX12 row checked above, which is the name Set must put.
  Knob(1, 34);
  EXPECT_EQ(List_GetCurrentRow(1), 33);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + DeviceKey("3") + "#SBOX12"});
  Settle();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + DeviceKey("3") + "#NO ASSIGN"});

  // The value labels the key; a shotbox label is inset by (3, 6), 2 more on the selected key.
  Report(DeviceKey("3"), "SBOX12");
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(3), "SBOX\n  12", true, 3, 6)));
  Report({{DeviceKey("7"), "DEV10"}, {DeviceKey("8"), "DELAY"}});
  // The inset depends on the kind of label: a DEV name starts 4 in and 6 down, a plain word like
  // DELAY 1 in and 5 down.
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(7), "DEV\n 10", false, 4, 6)));
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(8), "DELAY", false, 1, 5)));
  // A value naming no function empties the label; keys outside 0-11 change nothing.
  Report({{DeviceKey("3"), "XYZ"}, {DeviceKey("12"), "DEV1"}, {DeviceKey("-1"), "DEV1"}});
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(3), "", true, 1, 5)));

  // Default returns the selection to the first key.
  TouchButton(51);
  // Default is one put to the "Default" path, not one for each of the twelve keys.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + DeviceKey("Default") + "#NO ASSIGN"});
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(0), "", true, 1, 5)));
  EXPECT_TRUE(Shows(SmallFace(DeviceBox(3), "", false, 1, 5)));
  EXPECT_FALSE(Greyed(49));

  // The list row stays for the next visit; leaving removes the keys.
  Show(0x73210008);
  EXPECT_EQ(Starting(Containing(Sent(), "Search Dial@"), "remove ").size(), 12u);
  Show(kDeviceControl);
  EXPECT_EQ(List_GetCurrentRow(1), 33);
}

// What the page must show for one Mp2 state. last_row_knob equals rows, so turning to it reaches
// the last row, whose name Set must then put as last_name.
struct FaderCase {
  const char* name;
  bool mp2;
  int32_t rows;
  const char* shift_of_row_1;  // "(null)" without the Shift column
  int32_t last_row_knob;
  const char* last_name;
};
// googletest calls this to print the parameter in failure messages; without it the struct would
// appear as raw bytes.
void PrintTo(const FaderCase& c, std::ostream* os) { *os << c.name; }

class FadeToBlack : public ModuleKeys, public ::testing::WithParamInterface<FaderCase> {};

TEST_P(FadeToBlack, ListsThePreviewsOfTheMp2StateAndSetsTheFirstKey) {
  const FaderCase& c = GetParam();
  // Set before Show, since the row count, column titles and Shift column expected below all depend
  // on this state.
  Mp2Flag[0] = Mp2Flag[1] = c.mp2 ? 1 : 0;
  Show(kFadeToBlack);
  const std::vector<std::string> adds = Adds("Fade To Black Module@Set@");
  ASSERT_EQ(adds.size(), 11u);
  // Keys on this module are numbered from 1 to 11 on the server, not from 0 as on the other two.
  EXPECT_EQ(adds.front(), "add " + FaderKey("1"));
  EXPECT_EQ(adds.back(), "add " + FaderKey("11"));
  EXPECT_EQ(List_GetRowCount(1), c.rows);
  EXPECT_STREQ(List_GetColumnTitle(1, 1), c.mp2 ? "Un-Shift" : "Button Assign");
  EXPECT_EQ(CellOf(1, 1, 1), "P/P PVW");
  EXPECT_EQ(CellOf(1, 2, 1), c.shift_of_row_1);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->maximum, c.rows);

  Knob(1, c.last_row_knob);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + FaderKey("1") + "#" + c.last_name});

  // Labels sit at (1, -1) on this module; a value naming no function keeps the label.
  const ModKeyBox label_box = {181, 129, 224, 175};
  Report(FaderKey("1"), "PST");
  // The label box is the key box moved by (1, -1) and cut 3 short on the right: 180 + 1 = 181, 130
  // - 1 = 129, 226 - 2 = 224, 176 - 1 = 175.
  EXPECT_TRUE(Shows({kFaderKey0, IMG_PSELs_on, label_box, "PST", MODKEY_SELECTED_INK}));
  // Keys 0 and 12 lie just outside 1-11. Unlike Device Control, where an unknown value empties the
  // label, "XYZ" must leave "PST" in place.
  Report({{FaderKey("1"), "XYZ"}, {FaderKey("0"), "PST"}, {FaderKey("12"), "PST"}});
  EXPECT_TRUE(Shows({kFaderKey0, IMG_PSELs_on, label_box, "PST", MODKEY_SELECTED_INK}));

  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + FaderKey("Default") + "#NO ASSIGN"});
  // Leaving puts the list back on its first row.
  Show(0x73210008);
  Show(kFadeToBlack);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  Mp2Flag[0] = Mp2Flag[1] = 0;
}

INSTANTIATE_TEST_SUITE_P(Mp2, FadeToBlack,
                         ::testing::Values(FaderCase{"WithMp2", true, 28, "P/P Sub PVW", 28, "SHIFT"},
                                           FaderCase{"WithoutMp2", false, 21, "(null)", 21, "DME K"}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(ModuleKeys, DskFtbSetsKeyerNamesWithoutTheSlashAndHasNoClear) {
  Show(kDskFtb);
  EXPECT_EQ(Adds("DSK/FTB Module@Set@"), (std::vector<std::string>{"add " + DskKey("0"), "add " + DskKey("1")}));
  EXPECT_EQ(ButtonOf(50), nullptr);
  EXPECT_EQ(List_GetRowCount(1), 48);
  EXPECT_EQ(CellOf(1, 1, 19), "M/E2 KEY4");
  EXPECT_TRUE(ShowsNumber({279, 217, 317, 231}, "2"));

  // The point lies in the second box, x 277-317 and y 231-271, so the puts below address key 1.
  Touch(290, 250);
  Knob(1, 3);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + DskKey("1") + "#DSK3"});
  Settle();
  Knob(1, 20);
  // Row 19 is listed as "M/E2 KEY4" but goes to the server as "ME2 KEY4"; the value reported back
  // in that form is drawn with the slash again.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + DskKey("1") + "#ME2 KEY4"});

  // DSK labels stand 7 in, the others 9; 2 more on the selected key.
  Report({{DskKey("1"), "ME2 KEY4"}, {DskKey("0"), "DSK3"}, {DskKey("2"), "DSK1"}});
  EXPECT_TRUE(Shows(SmallFace(kDskBoxes[1], "M/E2\nKEY4", true, 9, 11)));
  EXPECT_TRUE(Shows(SmallFace(kDskBoxes[0], "DSK\n  3", false, 7, 11)));
  Report(DskKey("1"), "XYZ");
  EXPECT_TRUE(Shows(SmallFace(kDskBoxes[1], "M/E2\nKEY4", true, 9, 11)));

  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + DskKey("Default") + "#NO ASSIGN"});
  // Default moves the selection at once but leaves both labels standing, as no new value has been
  // reported for either key.
  EXPECT_TRUE(Shows(SmallFace(kDskBoxes[0], "DSK\n  3", true, 7, 11)));
  EXPECT_TRUE(Shows(SmallFace(kDskBoxes[1], "M/E2\nKEY4", false, 9, 11)));
}

// ---- The setup lock on every module key page -------------------------------------------------------

struct LockCase {
  const char* name;
  uint32_t page;
  // True for the pages that FourMe builds lack; their cases are skipped there.
  bool five_only;
  std::vector<int32_t> setting;  // greyed
  // Touching the selected key would change nothing even without the lock, and the comparison of
  // drawings would prove nothing.
  int32_t key_x, key_y;          // a key that is not selected at entry
  // The function list and the knob that moves it. Menu Panel uses list 2 and knob 3 because its
  // knob 1 scrolls the key window.
  int32_t list, knob;
};
void PrintTo(const LockCase& c, std::ostream* os) { *os << c.name; }

class LockedModulePage : public ModulePageTest, public ::testing::WithParamInterface<LockCase> {};

TEST_P(LockedModulePage, GreysTheSettingButtonsAndIgnoresKeysWhileListAndKnobStillMove) {
  const LockCase& c = GetParam();
  if (c.five_only && build::FourMe) GTEST_SKIP() << "no such page in this build";
  PnlModelType = 8;
  // Taken before Show so that the page is already locked when it is entered.
  ScopedSetupLock lock(c.page);
  Show(c.page);
  for (int32_t id : c.setting) EXPECT_TRUE(Greyed(id)) << id;
  for (int32_t id : c.setting) PostButton(id);
  EXPECT_TRUE(Puts().empty());

  // Samples every second pixel of the key area, 180 across by 183 down, so a moved selection shows
  // up as a difference without naming the keys of each page.
  const auto drawing = [] {
    std::vector<RgbColor> pixels;
    for (int32_t y = 74; y < 440; y += 2)
      for (int32_t x = 100; x < 460; x += 2) pixels.push_back(Probe(x, y));
    return pixels;
  };
  const std::vector<RgbColor> before = drawing();
  Touch(c.key_x, c.key_y);
  // Some pages move the selection only at the tick after a touch, so comparing without this tick
  // could miss a late change.
  Tick();
  EXPECT_EQ(drawing(), before);

  Knob(c.knob, 3);
  EXPECT_EQ(List_GetCurrentRow(c.list), 2);
  // Eff Edit also has two key pages; switching between them with buttons 53 and 54 must still work
  // under the lock.
  if (c.page == 0x73210022) {
    TouchButton(54);
    EXPECT_TRUE(On(54));
    EXPECT_FALSE(On(53));
    TouchButton(53);
    EXPECT_TRUE(On(53));
  }
  // Scrolling the Menu Panel window stays possible too: knob value 3 is scroll position 2, and
  // value 1 brings back the first rows.
  if (c.page == 0x73210019) {
    Knob(1, 3);
    EXPECT_EQ(ScrollBar_Get(0).position, 2);
    Knob(1, 1);
  }
}

// Each touch point falls on a key not selected at entry: (300, 180) is in Device Control key 3, x
// 286-332 and y 167-213. DskFtb lists no button 50 because that page has no Clear.
INSTANTIATE_TEST_SUITE_P(
    Pages, LockedModulePage,
    ::testing::Values(LockCase{"DeviceControl", 0x73210016, true, {49, 50, 51}, 300, 180, 1, 1},
                      LockCase{"FadeToBlack", 0x73210013, true, {49, 50, 51}, 250, 140, 1, 1},
                      LockCase{"DskFtb", 0x73210014, true, {49, 51}, 290, 250, 1, 1},
                      LockCase{"JoystickTrackball", 0x73210017, false, {49, 50, 51}, 300, 320, 1, 1},
                      LockCase{"MenuPanel", 0x73210019, false, {49, 50, 51}, 300, 100, 2, 3},
                      LockCase{"ModeSelAssign", 0x73210021, false, {49, 50, 51}, 250, 190, 1, 1},
                      LockCase{"EffEditAssign", 0x73210022, false, {49, 50, 51}, 250, 200, 1, 1},
                      LockCase{"MacroEditAssign", 0x73210023, false, {49, 50, 51}, 250, 200, 1, 1},
                      LockCase{"KeyDeleg", 0x73210035, true, {49, 50, 51}, 260, 240, 1, 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
