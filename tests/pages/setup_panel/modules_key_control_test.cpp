// The Key Control Module page and its Button Assign page through the page engine and the scripted
// server.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_panel/modules_key_control.h"
#include "tests/pages/setup_panel/module_keys.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace {

using namespace panel_test;

// Checks how reported unit codes become numbered key control modules, how a touched slot picks one
// of them, and how Button Assign then addresses the keys of the picked module. The two pages share
// the global PnlKeyControl: the first sets its module, the second builds its server paths from it.
// A module of -1 is undecided, 0 is none, and 1 to 4 is a pick. Tests therefore report codes and
// let a tick pass on the first page before opening the second, except where the undecided state
// itself is tested.
constexpr uint32_t kKeyControl = 0x73210028, kButtonAssign = 0x73210029;
const std::string kKeys = Cfg("Program Button@Key Control Module@Button Assign@Set@");

class KeyControlTest : public PanelPageTest {
 protected:
  // PnlKeyControl is global and outlives a test, so the selected key and function row are put back
  // here; otherwise a test could start on the key an earlier one touched.
  void SetUp() override {
    PanelPageTest::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no key control module pages";
    PnlKeyControl.selected_key = 0;
    PnlKeyControl.function_row = 0;
  }
  // Reports the codes of unit row r, two digits for each slot from the left. In these tests 16 and
  // 17 count as key control modules, while 14 and 00 do not.
  void Unit(int32_t r, const std::string& codes) {
    Report(Cfg("Compact Key Module Assign@KY Unit Config@" + std::to_string(r)), codes);
  }
  void Press(int32_t id) {
    TouchButton(id);
    Settle();
  }
  // The slot box of row r, position p.
  static void SlotPoint(int32_t r, int32_t p, int32_t* x, int32_t* y) {
    *x = (r < 4 ? 191 : 494) + 50 * p + 20;
    *y = 132 + 50 * (r < 4 ? r : r - 4) + 20;
  }
  void TouchSlot(int32_t r, int32_t p) {
    int32_t x = 0, y = 0;
    SlotPoint(r, p, &x, &y);
    Touch(x, y);
  }
};

TEST_F(KeyControlTest, ModulesAreNumberedInRowOrderAndTheFirstIsPicked) {
  Show(0x73210008);
  Sent();
  Show(kKeyControl);
  const std::vector<std::string> in = Containing(Sent(), "Engineering Setup@");
  ASSERT_EQ(in.size(), 14u);
  EXPECT_EQ(in[6], "add " + Cfg("Compact Key Module Assign@KY Unit Config@6"));
  EXPECT_EQ(in[13], "read " + Cfg("M/E Assign@Ext3"));
  Tick();
  EXPECT_TRUE(Greyed(49));

  Unit(1, "1617000000000000");
  Unit(4, "1600000000000000");
  Tick();
  const KeyControlModel& k = PnlKeyControl;
  // A slot number is 4 * row + position: the two modules of row 1 are slots 4 and 5, and the one
  // of row 4 is slot 16. Entries are in slot order, whatever order the reports came in.
  EXPECT_EQ(k.entries[0].slot, 4);
  EXPECT_EQ(k.entries[1].slot, 5);
  EXPECT_EQ(k.entries[2].slot, 16);
  EXPECT_EQ(k.selected, 4);
  EXPECT_EQ(k.module, 1);
  EXPECT_FALSE(Greyed(49));
  EXPECT_TRUE(ShowsKey(191, 182, 237, 228, IMG_PSELs_on, "1st", 0x00DDD4, 3, 3, 1, 1));
  EXPECT_TRUE(ShowsKey(494, 132, 540, 178, IMG_PSELs_off, "3rd", 0xFFFFFF, 1, 1, 1, 1));
  TouchSlot(4, 0);
  Tick();
  EXPECT_EQ(k.module, 3);
  // The slot lit before goes dark, though the reports had moved the selection onto it.
  EXPECT_TRUE(ShowsKey(191, 182, 237, 228, IMG_PSELs_off, "1st", 0xFFFFFF, 1, 1, 1, 1));
  EXPECT_TRUE(ShowsKey(494, 132, 540, 178, IMG_PSELs_on, "3rd", 0x00DDD4, 3, 3, 1, 1));
  // A fifth module has no number: touching it drops the pick.
  Unit(0, "1616000000000000");
  // Modules now stand in slots 0, 1, 4, 5 and 16. Four get numbers, so entries[3] is slot 5 and
  // slot 16 is left without one.
  Tick();
  EXPECT_EQ(k.entries[0].slot, 0);
  EXPECT_EQ(k.entries[3].slot, 5);
  TouchSlot(4, 0);
  Tick();
  EXPECT_EQ(k.module, 0);
  EXPECT_EQ(k.selected, 24);
  Report(Cfg("M/E Assign@Ext2"), "M/E-4");
  // The M/E number is kept counting from 0, so "M/E-4" is stored as 3 and drawn as "M/E4".
  EXPECT_EQ(k.me[5], 3);
  Tick();
  EXPECT_TRUE(ShowsMeCell(440, 180, 492, 230, "M/E4"));
}

TEST_F(KeyControlTest, ButtonAssignAddressesThePickedKeyerAndLabelsItsKeys) {
  Show(kKeyControl);
  Unit(0, "1616161600000000");
  TouchSlot(0, 3);
  Tick();
  ASSERT_EQ(PnlKeyControl.module, 4);
  Sent();
  // Model and Mp2 state are set before the page opens; with Mp2 the list has 39 rows, one more
  // than in the test without it.
  SwrModelType = 1024;
  Mp2Flag[1] = 1;
  Show(kButtonAssign);
  const std::vector<std::string> adds = Starting(Containing(Sent(), kKeys), "add ");
  ASSERT_EQ(adds.size(), 30u);
  EXPECT_EQ(adds[0], "add " + kKeys + "Keyer4 Common@1");
  EXPECT_EQ(adds[29], "add " + kKeys + "Keyer4 Common@30");
  EXPECT_EQ(List_GetRowCount(1), 39);

  Report(kKeys + "Keyer4 Common@7", "Luminance Key");
  // Key 7 is the second key of the second row: key 1 starts at (112, 93), and one step of 58
  // across and 71 down gives (170, 164).
  EXPECT_TRUE(ShowsKey(170, 164, 216, 210, IMG_PSELs_off, "LUM", 0xFFFFFF, 0, 0, 2, 1));
  Report(kKeys + "Keyer4 Common@7", "no assign");
  EXPECT_TRUE(ShowsKey(170, 164, 216, 210, IMG_PSELs_off, "", 0xFFFFFF, 0, 0, 2, 1));
  // Keys 31 and 0 lie outside 1-30 and Keyer3 is not the picked module, so none of the three may
  // label a key.
  Report({{kKeys + "Keyer4 Common@31", "Split"}, {kKeys + "Keyer4 Common@0", "Split"}, {kKeys + "Keyer3 Common@7", "Split"}});
  EXPECT_TRUE(ShowsKey(170, 164, 216, 210, IMG_PSELs_off, "", 0xFFFFFF, 0, 0, 2, 1));

  Touch(190, 187);  // key 7
  Knob(1, 15);
  Press(52);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kKeys + "Keyer4 Common@7#Main Transition"});
  Press(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kKeys + "Keyer4 Common@7#NO ASSIGN"});
  Press(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kKeys + "Keyer4 Common@Default#NO ASSIGN"});
  Show(kKeyControl);
  EXPECT_EQ(Starting(Containing(Sent(), kKeys), "remove ").size(), 30u);
}

// Opened before any KY Unit Config report settled the module, Button Assign asks for them itself
// and takes the first key control module that one reports.
TEST_F(KeyControlTest, ButtonAssignSettlesAnUndecidedModuleOnTheFirstKeyControlModule) {
  Show(kKeyControl);
  // Still undecided, unlike the 0 that stands once a report has shown no key control module.
  ASSERT_EQ(PnlKeyControl.module, -1);
  Sent();
  Show(kButtonAssign);
  std::vector<std::string> in = Containing(Sent(), "Engineering Setup@");
  EXPECT_EQ(Starting(Containing(in, "KY Unit Config@"), "add ").size(), 7u);
  // The key paths contain the module number, so no key can be subscribed until one is known.
  EXPECT_TRUE(Containing(in, kKeys).empty());
  for (int32_t id : {52, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;

  // A row without a key control module leaves the choice open here; the 17 in row 2 then settles
  // it and sends the 30 key subscriptions.
  Unit(1, "1400000000000000");
  EXPECT_EQ(PnlKeyControl.module, -1);
  Unit(2, "1700000000000000");
  EXPECT_EQ(PnlKeyControl.module, 1);
  in = Containing(Sent(), kKeys);
  ASSERT_EQ(in.size(), 30u);
  EXPECT_EQ(in[0], "add " + kKeys + "Keyer1 Common@1");
  for (int32_t id : {52, 53, 54}) EXPECT_FALSE(Greyed(id)) << id;
  // The page is drawn again undimmed.
  EXPECT_TRUE(ShowsTextOver(216, 506, "1st Module", 3, 0xFFFFFF, 0x100E18));
  EXPECT_TRUE(ShowsKey(112, 93, 158, 139, IMG_PSELs_on, "", 0x00DDD4, 2, 2, 2, 1));

  Show(0x73210008);
  const std::vector<std::string> out = Starting(Containing(Sent(), "Engineering Setup@"), "remove ");
  EXPECT_EQ(Containing(out, "KY Unit Config@").size(), 7u);
  EXPECT_EQ(Containing(out, kKeys).size(), 30u);
}

TEST_F(KeyControlTest, WithoutMp2SubTransitionIsNotOfferedNorShown) {
  Model(256);
  Show(kKeyControl);
  Unit(0, "1600000000000000");
  Tick();
  Show(kButtonAssign);
  EXPECT_EQ(List_GetRowCount(1), 38);
  Report(kKeys + "Keyer1 Common@1", "Sub Transition");
  // The value is known to the server but not offered without Mp2, so the key stays blank. It is
  // drawn selected because selected_key 0 is key 1.
  EXPECT_TRUE(ShowsKey(112, 93, 158, 139, IMG_PSELs_on, "", 0x00DDD4, 2, 2, 2, 1));
}

TEST_F(KeyControlTest, WithoutAModuleButtonAssignIsDimmedAndTakesNothing) {
  Show(kKeyControl);
  Unit(2, "1400000000000000");
  Tick();
  ASSERT_EQ(PnlKeyControl.module, 0);
  Sent();
  Show(kButtonAssign);
  EXPECT_TRUE(Containing(Sent(), kKeys).empty());
  for (int32_t id : {52, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;
  // The caption over the dimmed keys.
  EXPECT_TRUE(ShowsText(216, 506, "1st Module", 3, 0xFFFFFF));
  // One pixel inside key 1, which starts at (112, 93), the screen must differ from the plain key
  // image, which shows that the dimming covers the keys.
  EXPECT_NE(Probe(113, 94), ImagePixel(Graphics_Image(IMG_PSELs_off), 1, 1));
  const int32_t before = PnlKeyControl.selected_key;
  Touch(300, 400);
  EXPECT_EQ(PnlKeyControl.selected_key, before);
}

TEST_F(KeyControlTest, LockedPagesGreyTheirButtonsAndIgnoreTouches) {
  {
    ScopedSetupLock lock(kKeyControl);
    Show(kKeyControl);
    Unit(0, "1616000000000000");
    Tick();
    EXPECT_TRUE(Greyed(49));
    TouchSlot(0, 1);
    Tick();
    // Reports still pick the first module under the lock; only the touch on the second slot is
    // ignored.
    EXPECT_EQ(PnlKeyControl.module, 1);
  }
  // The first lock ended with its block, so this one covers Button Assign alone.
  ScopedSetupLock lock(kButtonAssign);
  Show(kButtonAssign);
  for (int32_t id : {52, 53, 54}) EXPECT_TRUE(Greyed(id)) << id;
  const int32_t before = PnlKeyControl.selected_key;
  // This point is in the last key, number 30, far from the selected one.
  Touch(367, 470);
  EXPECT_EQ(PnlKeyControl.selected_key, before);
}

}  // namespace
