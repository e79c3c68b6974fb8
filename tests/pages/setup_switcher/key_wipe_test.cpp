// The Key/Wipe/FM/CCR, Show Key, Key Auto Drop and Bus CCR / Video Proc pages through the page
// engine and the scripted server: the bank table and its lamps, the model rules, the CCR internal
// signal confirmation, the Wipe Edge Default knob, the key grid drawn and pressed on ticks, the
// Bus CCR slots with their modes and Aux Mix pairs, and the setup lock.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/predicates.h"
#include "core/graphics.h"
#include "graphics_manifest.h"
#include "kit/draw.h"
#include "pages/setup_switcher/transition_key.h"
#include "tests/pages/setup_switcher/switcher_harness.h"
#if SW_ME_COUNT == 4
#include "build4/build4.h"
#endif

namespace {

using namespace switcher_test;

constexpr uint32_t kKeyWipePage = 0x73350000;
constexpr uint32_t kShowKeyPage = 0x73350001;
constexpr uint32_t kKeyAutoDropPage = 0x73350002;
constexpr uint32_t kBusCcrPage = 0x73350003;
// kKeyWipe is the stem the other two extend, so a filter on it also catches the Key/Wipe/FM/CCR
// and Auto Drop items. kDrop alone ends in "@", so item names are appended to it directly, while
// the other two need the separator written out.
const std::string kKeyWipe = "Engineering Setup@Switcher@Key/Wipe";
const std::string kKwfc = "Engineering Setup@Switcher@Key/Wipe/FM/CCR";
const std::string kDrop = kKeyWipe + "@DSK Auto Drop@";

// Finds the sample colour recorded for a named image in GraphicsManifest, so a drawn face can be
// recognised from one pixel. An unknown name marks the test failed but does not stop it, since
// ADD_FAILURE is non-fatal; the all-ones value is returned so the caller can go on.
RgbColor Body(const std::string& name) {
  for (const GraphicsManifestEntry& e : GraphicsManifest)
    if (name == e.name) return e.probe;
  ADD_FAILURE() << name;
  return 0xFFFFFFFF;
}

// Starts each test on model 1024 with no switcher registered. The base SetUp runs first and Target
// after it; tests that need another model call Target again before they show the page.
class KeyWipePages : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    Target(1024, false);
  }
};

// ---- Key/Wipe/FM/CCR ---------------------------------------------------------------------------------

TEST_F(KeyWipePages, BankValuesShowInTheirStoredFormAndLightTheButtons) {
  Show(kKeyWipePage);
  const std::vector<std::string> adds = Starting(SentAbout(kKeyWipe), "add ");
  // The banks are M/E-1, M/E-2 and P/P in one program and M/E-1 to M/E-5 and P/P in the other. P/P
  // is the last row in both, so its row index is banks - 1: 2 or 5.
  const size_t banks = build::FourMe ? 3 : 6;
  EXPECT_EQ(Containing(adds, "@Key Memory@").size(), banks);
  EXPECT_EQ(Containing(adds, "@Wipe Edge Default@Soft@").size(), banks);
  // The item carries the long form and the cell shows a shortened one. M/E-1 is the current bank
  // after entry, so its value also lights the matching button, here 34.
  Report(kKeyWipe + "@Mask/Border Process@M/E-1", "Border>Mask");
  EXPECT_EQ(CellOf(1, 2, 0), "Bdr>Mask");
  EXPECT_EQ(BT_IsOn(34), 1);
  Report(kKeyWipe + "@Xpt Hold Mode@M/E-1", "Key Disable with Status");
  EXPECT_EQ(CellOf(1, 4, 0), "K-Dsbl w Sts");
  EXPECT_EQ(BT_IsOn(52), 1);
  // The buttons show the current bank only. A P/P value fills its cell at once, but button 18
  // stays dark while M/E-1 is current and lights when knob 1 moves to the last bank.
  Report(kKeyWipe + "@Key Memory@P/P", "Simple");
  EXPECT_EQ(CellOf(1, 1, static_cast<int32_t>(banks) - 1), "Simple");
  EXPECT_EQ(BT_IsOn(18), 0);
  Knob(1, static_cast<int32_t>(banks));
  EXPECT_EQ(BT_IsOn(18), 1);
  // Empties the log of sent lines, so the comparison that follows sees nothing but the line made
  // by the touch.
  Sent();
  TouchButton(53);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kKeyWipe + "@Xpt Hold Mode@P/P#Xpt Hold"});
  // With no switcher registered FM Auto Store is usable and the put asks for the other value.
  Report(kKeyWipe + "@FM Auto Store", "true");
  EXPECT_EQ(BT_IsOn(54), 1);
  EXPECT_FALSE(Greyed(54));
  TouchButton(54);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kKeyWipe + "@FM Auto Store#false"});
  // In this program button 20 is a jump to the Bus CCR page and buttons 37 and 38 do not exist.
  // The early return means the removal count at the end is checked with six banks only.
  if (build::FourMe) {
    EXPECT_EQ(LabelOf(20), "CCR");
    EXPECT_EQ(ButtonOf(37), nullptr);
    EXPECT_EQ(ButtonOf(38), nullptr);
    TouchButton(20);
    EXPECT_EQ(RequestedPageId, kBusCcrPage);
    return;
  }
  EXPECT_EQ(LabelOf(20), "Video Proc\nMemory");
  TouchButton(20);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kKeyWipe + "@Video Proc Memory#true"});
  // Leaving empties the table.
  Show(0x73310000);
  // With six banks this is 1 list, 6 items for each of 6 banks and the item of button 20: 1 + 36 +
  // 1 = 38 removals.
  EXPECT_EQ(Starting(SentAbout(kKeyWipe), "remove ").size(), 1 + 6 * banks + 1);  // with button 20's
}

// Entry adds the list, reads the two switcher-wide states and adds every bank's items word by word;
// leaving removes the list and the same bank items.
TEST_F(KeyWipePages, EntryAndLeaveSubscribeTheListAndEveryBanksItems) {
  const std::vector<std::string> banks = build::FourMe ? std::vector<std::string>{"M/E-1", "M/E-2", "P/P"}
                                                       : std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3",
                                                                                  "M/E-4", "M/E-5", "P/P"};
  // The page code's own lines (button 20's toggle subscribes its item itself).
  const auto page_lines = [](const std::vector<std::string>& lines) {
    std::vector<std::string> out;
    for (const std::string& l : lines)
      if (l.find("Key/Wipe") != std::string::npos && l.find("@Video Proc Memory") == std::string::npos)
        out.push_back(l);
    return out;
  };
  // Model 256 leaves out the Wipe Edge Default word. With six banks, model 1024 therefore
  // subscribes 6 x 6 = 36 bank items and model 256 subscribes 5 x 6 = 30.
  for (int32_t model : {1024, 256}) {
    SCOPED_TRACE(model);
    Target(model, false);
    std::vector<std::string> words = {"@Key Memory", "@Mask/Border Process", "@Key Priority", "@Xpt Hold Mode",
                                      "@Pattern Limit Transition"};
    if (model != 256) words.push_back("@Wipe Edge Default@Soft");  // swmenu4 too, with no column for it
    std::vector<std::string> bank_items;
    // The words form the outer loop and the banks the inner one, so Key Memory comes for all banks
    // before Mask/Border Process starts. The vectors are compared whole, which makes this order
    // part of the test.
    for (const std::string& w : words)
      for (const std::string& b : banks) bank_items.push_back(kKeyWipe + w + "@" + b);

    // Drops whatever the model change and the previous pass sent, so that entry holds only the
    // lines of this visit.
    Sent();
    Show(kKeyWipePage);
    const std::vector<std::string> entry = page_lines(Sent());
    std::vector<std::string> want = {"add " + kKeyWipe + "@List", "read " + kKeyWipe + "@FM Auto Store"};
    want.push_back("read " + kKwfc + "@CCR Intrnl Signl Enbl");  // swmenu4 too, with no key for it
    for (const std::string& item : bank_items) want.push_back("add " + item);
    EXPECT_EQ(entry, want);

    Show(0x73310000);
    // The two switcher-wide states were read, not added, so leaving has nothing to remove for
    // them. The removals follow the order of the adds.
    want = {"remove " + kKeyWipe + "@List"};
    for (const std::string& item : bank_items) want.push_back("remove " + item);
    EXPECT_EQ(page_lines(Starting(Sent(), "remove ")), want);
  }
}

TEST_F(KeyWipePages, TheModelDecidesTheCcrButtons) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has neither Wipe Edge Default nor CCR Internal Signal";
  // With model 512 registered, FM Auto Store is greyed and button 20 becomes a jump to the Bus CCR
  // page instead of the Video Proc Memory toggle.
  Target(512, true);
  Show(kKeyWipePage);
  EXPECT_TRUE(Greyed(54));
  EXPECT_EQ(LabelOf(20), "Bus CCR/\nVideo Proc");
  EXPECT_EQ(BT_GetInhibit(38), BT_RELEASED);
  TouchButton(20);
  EXPECT_EQ(RequestedPageId, kBusCcrPage);
  // RequestedPageId holds the last jump until it is cleared, so it is reset before the model
  // changes.
  RequestedPageId = 0;
  Target(256, false);
  Sent();
  Show(kKeyWipePage);
  EXPECT_EQ(BT_GetInhibit(37), BT_HIDDEN);
  // A column that is not there may give a null title or an empty one, and both are accepted. The
  // null test must come first, because building a std::string from a null pointer is undefined.
  const char* title = List_GetColumnTitle(1, 6);
  EXPECT_TRUE(!title || std::string(title).empty());
  EXPECT_TRUE(Containing(Starting(SentAbout(kKeyWipe), "add "), "@Wipe Edge Default@Soft").empty());
  Report(kKeyWipe + "@Key Memory@M/E-1", "Full");
  // The value is reported so that the row has been filled, and the missing column still reads
  // "(null)" instead of a number or a blank.
  EXPECT_EQ(CellOf(1, 6, 0), "(null)");
  // Other models have no CCR internal signal button.
  Target(2, true);
  Show(kKeyWipePage);
  EXPECT_EQ(BT_GetInhibit(38), BT_HIDDEN);
}

TEST_F(KeyWipePages, CcrInternalSignalAsksBeforeSwitchingOn) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no CCR Internal Signal button";
  Target(512, true);
  Show(kKeyWipePage);
  // Sets the flag to a known "false" first. The question is asked only on the way to "true", so
  // the starting value decides whether button 38 opens a pane.
  Report(kKwfc + "@CCR Intrnl Signl Enbl", "false");
  Sent();
  TouchButton(38);
  EXPECT_EQ(PaneTitle(), "CCR Internal Signal Enable");
  EXPECT_NE(PaneText().find("on the CCR1 and CCR2 buses."), std::string::npos);
  // No closes the question without a put and without touching the lamp. The second press must
  // therefore ask again before Yes can send the value.
  TouchPaneKey(kNo);
  EXPECT_TRUE(SentAbout("put ").empty());
  EXPECT_EQ(BT_IsOn(38), 0);
  TouchButton(38);
  TouchPaneKey(kYes);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kKwfc + "@CCR Intrnl Signl Enbl#true"});
  EXPECT_EQ(BT_IsOn(38), 0);  // until the server answers
  Report(kKwfc + "@CCR Intrnl Signl Enbl", "true");
  EXPECT_EQ(BT_IsOn(38), 1);
  // The flag outlives the page: a press sends the "false" at once.
  Show(0x73310000);
  Show(kKeyWipePage);
  Sent();
  TouchButton(38);
  EXPECT_EQ(TopPane(), nullptr);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kKwfc + "@CCR Intrnl Signl Enbl#false"});
}

TEST_F(KeyWipePages, WipeEdgeDefaultBindsTheSoftKnobToTheCurrentBank) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no Wipe Edge Default";
  Show(kKeyWipePage);
  // Rows count from 0 while the knob and the bank names count from 1: row 1 is M/E-2, and knob 1
  // then shows 2.
  TouchRow(120, 76, 6, 1);
  Sent();
  TouchButton(37);
  const std::string soft = kKeyWipe + "@Wipe Edge Default@Soft@M/E-2";
  // Button 37 reads the current bank's soft value as it brings up knob 3, so the knob starts from
  // what the server holds.
  EXPECT_EQ(SentAbout("read "), std::vector<std::string>{"read " + soft});
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_EQ(KnobWithId(1)->value, 2);
  ASSERT_EQ(NB_PutVar(3, 1.5), 0);  // a turn of the Soft knob
  const std::vector<std::string> puts = SentAbout("put ");
  ASSERT_EQ(puts.size(), 1u);
  // Only the part up to "#" is compared, which leaves the number's text format open. The size is
  // asserted first because puts[0] does not exist in an empty vector.
  EXPECT_TRUE(StartsWith(puts[0], "put " + soft + "#")) << puts[0];
  // A soft edge value updates the list and posts no lamps.
  Handled().clear();
  Report(soft, "12.00");
  EXPECT_EQ(CellOf(1, 6, 1), "12.00");
  EXPECT_TRUE(LocalPosts().empty());
  // Moving to another bank while the Soft knob is up rebinds it: the page reads the item of M/E-3,
  // so later turns do not go to M/E-2.
  Knob(1, 3);
  EXPECT_EQ(SentAbout("read "), std::vector<std::string>{"read " + kKeyWipe + "@Wipe Edge Default@Soft@M/E-3"});
}

TEST_F(KeyWipePages, ALockedKeyWipePageGreysItsSettings) {
  // The lock has to be held before Show, because the page takes its greyed state when it is built.
  // It is released at the end of the scope, so it cannot leak into another test.
  ScopedSetupLock lock(kKeyWipePage);
  Show(kKeyWipePage);
  std::vector<int32_t> ids = {17, 18, 19, 20, 33, 34, 35, 36, 49, 50, 51, 52, 53, 54};
  // Index 8 is where 49 stands, so 37 and 38 go in after 36 and the list stays in ascending order.
  // The erase below relies on 20 being at index 3, which the insert does not move.
  if (!build::FourMe) ids.insert(ids.begin() + 8, {37, 38});
  std::vector<int32_t> greyed = ids;
  if (build::FourMe) greyed.erase(greyed.begin() + 3);  // 20 is a page jump there
  EXPECT_EQ(GreyedOf(ids), greyed);
}

// ---- Show Key ------------------------------------------------------------------------------------

TEST_F(KeyWipePages, ShowKeyButtonsAndTheHoldTimeKnobServeThemselves) {
  Show(kShowKeyPage);
  const std::string enable = kKeyWipe + "@Show Key@Show Key Enable@";
  const std::vector<std::string> adds = Starting(SentAbout(kKeyWipe), "add ");
  EXPECT_EQ(adds.front(), "add " + enable + "M/E1 PVW");
  // The counts match the buttons listed at the end of the test without 49. That button has no lamp
  // item of its own here; it puts the hold time on knob 1.
  EXPECT_EQ(adds.size(), build::FourMe ? 4u : 7u);
  TouchButton(49);
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_STREQ(KnobWithId(1)->path, (kKeyWipe + "@Show Key@Hold Time@Hold Time").c_str());
  EXPECT_EQ(KnobWithId(1)->minimum, 0);
  EXPECT_EQ(KnobWithId(1)->maximum, 999);
  ScopedSetupLock lock(kShowKeyPage);
  // The page was first built unlocked, so it is shown again under the lock for the greyed state to
  // take effect.
  Show(kShowKeyPage);
  const std::vector<int32_t> ids =
      build::FourMe ? std::vector<int32_t>{33, 34, 37, 38, 49} : std::vector<int32_t>{17, 18, 19, 20, 21, 22, 33, 49};
  EXPECT_EQ(GreyedOf(ids), ids);
}

// ---- Key Auto Drop ---------------------------------------------------------------------------------

class KeyAutoDrop : public KeyWipePages {
 protected:
  // The box of entry e.
  static const KeyAutoDropCell& Cell(int32_t e) { return KeyAutoDropCells[e]; }
  // Reads one pixel, 4 in from the left and top edges of the box, for comparison with the sample
  // colour of the expected image.
  static RgbColor Face(int32_t e) { return Probe(Cell(e).x0 + 4, Cell(e).y0 + 4); }
  // Counts pixels of one colour across the box. The tests use it for the label, which is white on
  // an unlit key and black on a lit one.
  static int32_t Count(int32_t e, RgbColor colour) {
    return CountColour(Cell(e).x0, Cell(e).y0, Cell(e).x1, Cell(e).y1, colour);
  }
  // The face colour of an image under the cover of an unavailable key.
  static RgbColor Covered(const std::string& image) {
    // Draws the image colour and then the half-transparent cover with the same drawing calls, so
    // the expected colour has the same blending and rounding as the page. It writes to the live
    // screen, at the point it then probes.
    Fill_Rect(0, 599, 0, 599, Body(image));
    Fill_RectAlpha(0, 599, 0, 599, 0x100e18, 128);
    return Probe(0, 599);
  }
  // Sends the press message alone, with no wait. The tests advance the time themselves with Tick,
  // which lets them press again while a key is still shown pressed.
  void Press(int32_t x, int32_t y) { DispatchMessage(MSG_PRESS, x, y, 1, 0); }
};

TEST_F(KeyAutoDrop, TheGridLightsFromItsValuesAndSendsOnPresses) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 lays out its own grid";
  Show(kKeyAutoDropPage);
  const std::vector<std::string> adds = Starting(SentAbout(kDrop), "add ");
  // The grid is five M/Es of eight keys, entries 0 to 39, followed by DSK1 to DSK8 as entries 40
  // to 47. Key2 of M/E-3 is therefore entry 2 x 8 + 1 = 17.
  ASSERT_EQ(adds.size(), 48u);
  EXPECT_EQ(adds.front(), "add " + kDrop + "Key Auto Drop@M/E-1@Key1");
  EXPECT_EQ(adds.back(), "add " + kDrop + "DSK Auto Drop@DSK8");
  EXPECT_EQ(Probe(112, 95), 0xffffffu);   // the title frame
  EXPECT_EQ(Probe(636, 400), 0xffffffu);  // the bank frames
  EXPECT_EQ(Face(17), Body("PSELs_off"));
  EXPECT_GT(Count(17, 0xffffff), 0);
  Report(kDrop + "Key Auto Drop@M/E-3@Key2", "true");
  // A reported value changes the entry's state, and the next tick draws it. The face has to be
  // probed after the tick.
  Tick(10);
  EXPECT_EQ(Cell(17).x0, 247);
  EXPECT_EQ(Cell(17).y0, 248);
  EXPECT_EQ(Cell(17).x1, 292);
  EXPECT_EQ(Cell(17).y1, 293);
  EXPECT_EQ(Face(17), Body("PSELs_org_off"));
  EXPECT_GT(Count(17, 0x000000), 0);
  EXPECT_EQ(Face(16), Body("PSELs_off"));
  Sent();
  // The point 270, 270 lies in the box 247 to 292 by 248 to 293 of entry 17. The stored value is
  // true, so the press asks for false.
  Press(270, 270);
  Tick(10);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kDrop + "Key Auto Drop@M/E-3@Key2#false"});
  EXPECT_EQ(Face(17), Body("PSELs_org_on"));  // pressed
  // A key that is still shown pressed ignores further presses. The second press, 110 after the
  // first, sends nothing; at 160 the face is back to its unpressed image and a press is taken
  // again. The value is still true, as no answer came, so the same put is sent.
  Tick(100);
  Press(270, 270);
  EXPECT_TRUE(SentAbout("put ").empty());
  Tick(40);
  Tick(10);
  EXPECT_EQ(Face(17), Body("PSELs_org_off"));
  Press(270, 270);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kDrop + "Key Auto Drop@M/E-3@Key2#false"});
  // Values of other items change nothing.
  Report({{kDrop + "Key Auto Drop@M/E-3@Key2x", "false"}, {kDrop + "Key Auto Drop@M/E-6@Key1", "true"}});
  // Neither a name with a trailing character nor an M/E past 5 may match an entry, so entry 17
  // keeps the true it was given.
  EXPECT_EQ(Cell(17).state, 1);
  Show(0x73310000);
  EXPECT_EQ(Starting(SentAbout(kDrop), "remove ").size(), 48u);
}

TEST_F(KeyAutoDrop, DskModeAndTheLockCoverKeysThatThenIgnorePresses) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 lays out its own grid";
  Report(Config("M/E Config@P/P"), "DSK");
  // The rest of the test means nothing unless the P/P bank really is in DSK mode, so this stops
  // the test instead of letting the loops fail one by one.
  ASSERT_EQ(Me_ConfigMode(0), 4);
  Show(kKeyAutoDropPage);
  Tick(10);
  const RgbColor covered = Covered("PSELs_off");
  // DSK mode covers DSK1 to DSK8, entries 40 to 47. Entry 39, M/E-5 Key8, is checked as the
  // nearest neighbour that must stay usable.
  for (int32_t e = 40; e < 48; ++e) EXPECT_EQ(Face(e), covered) << e;
  EXPECT_EQ(Face(39), Body("PSELs_off"));
  Sent();
  Press(Cell(40).x0 + 5, Cell(40).y0 + 5);
  EXPECT_TRUE(SentAbout("put ").empty());
  Press(Cell(39).x0 + 5, Cell(39).y0 + 5);
  EXPECT_EQ(SentAbout("put ").size(), 1u);
  ScopedSetupLock lock(kKeyAutoDropPage);
  // Puts the bank back to Standard, so that the covers seen next can come only from the lock.
  Report(Config("M/E Config@P/P"), "Standard");
  Show(kKeyAutoDropPage);
  Tick(10);
  for (int32_t e = 0; e < 48; ++e) EXPECT_EQ(Face(e), covered) << e;
  Sent();
  // A step of 7 presses entries 0, 7, 14, 21, 28, 35 and 42, which touches each of the five M/Es
  // and the DSK group.
  for (int32_t e = 0; e < 48; e += 7) Press(Cell(e).x0 + 5, Cell(e).y0 + 5);
  EXPECT_TRUE(SentAbout("put ").empty());
}

#if SW_ME_COUNT == 4
TEST_F(KeyAutoDrop, TheCompactSwitchersBoardsDecideTheKeys) {
  Model(2048);
  Show(kKeyAutoDropPage);
  Tick(10);
  // This grid has 24 entries: 0 to 7 for M/E-1, 8 to 15 for M/E-2 and 16 to 23 for the DSKs. All
  // are subscribed, even those that get no box.
  EXPECT_EQ(Starting(SentAbout(kDrop), "add ").size(), 24u);
  const bool two = Board_MeCount() == 2;
  EXPECT_EQ(Cell(0).x0, 192);
  EXPECT_EQ(Cell(0).y0, 133);
  EXPECT_EQ(Face(3), Body("PSELs_off"));
  EXPECT_LT(Cell(4).x1, Cell(4).x0);  // keys 5-8 of M/E-1 are not laid out
  // An entry without a box has its right edge left of its left edge. M/E-2's keys and DSK8 are
  // laid out only when the boards give two M/Es, so the expectation follows Board_MeCount.
  EXPECT_EQ(Cell(8).x1 >= Cell(8).x0, two);
  EXPECT_EQ(Cell(16).y0, 293);
  EXPECT_EQ(Cell(23).x1 >= Cell(23).x0, two);
  Sent();
  Press(Cell(16).x0 + 5, Cell(16).y0 + 5);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kDrop + "DSK Auto Drop@DSK1#true"});
  // Entry 4 has an empty box, so even a press exactly on its stored corner must hit nothing.
  Press(Cell(4).x0, Cell(4).y0);
  EXPECT_TRUE(SentAbout("put ").empty());
}

TEST_F(KeyAutoDrop, TheCompactGridLightsFromItsValuesAndDskModeCoversThePgmPstKeys) {
  Model(2048);
  Show(kKeyAutoDropPage);
  Report(kDrop + "Key Auto Drop@M/E-1@Key2", "true");
  Tick(10);
  EXPECT_EQ(Face(1), Body("PSELs_org_off"));
  Sent();
  Press(Cell(1).x0 + 5, Cell(1).y0 + 5);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kDrop + "Key Auto Drop@M/E-1@Key2#false"});
  Report(Config("M/E Config@P/P"), "DSK");
  ASSERT_EQ(Me_ConfigMode(0), 4);
  Show(kKeyAutoDropPage);
  Tick(10);
  const RgbColor covered = Covered("PSELs_off");
  // Entries 16 to 19 are DSK1 to DSK4. Entry 0 belongs to M/E-1 and must keep its face and still
  // answer a press.
  for (int32_t e = 16; e < 20; ++e) EXPECT_EQ(Face(e), covered) << e;
  EXPECT_EQ(Face(0), Body("PSELs_off"));
  Sent();
  Press(Cell(16).x0 + 5, Cell(16).y0 + 5);
  EXPECT_TRUE(SentAbout("put ").empty());
  Press(Cell(0).x0 + 5, Cell(0).y0 + 5);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kDrop + "Key Auto Drop@M/E-1@Key1#true"});
  Report(Config("M/E Config@P/P"), "Standard");
  // The lock covers every key.
  ScopedSetupLock lock(kKeyAutoDropPage);
  Show(kKeyAutoDropPage);
  Tick(10);
  EXPECT_EQ(Face(0), covered);
  Sent();
  Press(Cell(0).x0 + 5, Cell(0).y0 + 5);
  EXPECT_TRUE(SentAbout("put ").empty());
}
#endif

// ---- Bus CCR / Video Proc ----------------------------------------------------------------------------

#if SW_ME_COUNT != 4
const std::string kBusCcr = kKwfc + "@Bus CCR@Aux@";
const std::string kSelect = kKwfc + "@Bus CCR Select@Aux@1";
// Aux Mix items exist for the first AUX of a pair, so n is odd for a real item: AuxMix(3) speaks
// for AUX3 and AUX4.
std::string AuxMix(int32_t n) { return "Engineering Setup@Switcher@Output@Aux Mix@" + std::to_string(n) + "@Aux Mix Enable"; }

class BusCcr : public KeyWipePages {
 protected:
  void SetUp() override {
    KeyWipePages::SetUp();
    Target(512, true);
    // BusCcrAuxTable is global and outlives the page, so it is cleared here or one test's AUX
    // states would count in the next.
    for (BusCcrAux& aux : BusCcrAuxTable) aux = BusCcrAux{"", " ", 0};
  }
  // The server reports the mode and n enabled AUX buses from AUX1 on (the others disabled).
  void Enable(int32_t n, const std::string& mode = "Enable") {
    // The mode and all 48 AUX states go in one report, so leftovers of an earlier call are
    // overwritten. The tick afterwards draws the slot count that the tests read from the screen.
    std::vector<std::pair<std::string, std::string>> values = {{kSelect, mode}};
    for (int32_t a = 1; a <= 48; ++a) values.push_back({kBusCcr + std::to_string(a), a <= n ? "Enable" : "Disable"});
    Report(values);
    Tick(10);
  }
  void SelectRow(int32_t row) { TouchRow(120, 120, 13, row); }
};

TEST_F(BusCcr, EntrySubscribesEveryAuxAndTheirMixPairs) {
  EXPECT_EQ(Request(kBusCcrPage), kBusCcrPage);
  const std::vector<std::string> adds = Starting(Sent(), "add ");
  // Each odd AUX is followed at once by its pair's mix item. That makes 1 + 48 + 24 = 73 lines,
  // compared in order.
  std::vector<std::string> expected = {"add " + kSelect};
  for (int32_t n = 1; n <= 48; ++n) {
    expected.push_back("add " + kBusCcr + std::to_string(n));
    if (n % 2 == 1) expected.push_back("add " + AuxMix(n));
  }
  std::vector<std::string> page_adds;
  for (const std::string& l : adds)
    if (l.find("Bus CCR") != std::string::npos || l.find("Aux Mix") != std::string::npos) page_adds.push_back(l);
  EXPECT_EQ(page_adds, expected);
  EXPECT_EQ(CellOf(1, 1, 47), "AUX48");
  EXPECT_EQ(CellOf(1, 0, 47), "48");
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->minimum, 1);
  EXPECT_EQ(KnobWithId(1)->maximum, 48);
  Show(0x73310000);
  std::vector<std::string> page_removes;
  for (const std::string& l : Starting(Sent(), "remove "))
    if (l.find("Bus CCR") != std::string::npos || l.find("Aux Mix") != std::string::npos) page_removes.push_back(l);
  EXPECT_EQ(Containing(page_removes, kKwfc).size(), 49u);
  // Replaces the three letters "add" at the start of each line and keeps the blank and the path,
  // so the removals must come in the same order as the adds.
  for (std::string& l : expected) l.replace(0, 3, "remove");
  EXPECT_EQ(page_removes, expected);
}

TEST_F(BusCcr, SixteenSlotsAreCountedAndAFullSetCanOnlyBeSwitchedOff) {
  Show(kBusCcrPage);
  Enable(16);
  // The box shows free slots, not used ones: 16 enabled buses leave 0, drawn in red.
  EXPECT_TRUE(ShowsText(245, 82, "0 / 16", 3, 0xff0000));
  EXPECT_TRUE(ShowsText(105, 82, "Free Bus CCR", 3, 0xb4ffc8));
  EXPECT_EQ(BT_IsOn(49), 1);
  EXPECT_TRUE(Greyed(52));
  EXPECT_FALSE(Greyed(51));  // AUX1 is enabled: it can be switched off
  EXPECT_EQ(BT_IsOn(51), 1);
  // Row 20 is AUX21, which is off. With no slot free it cannot be switched on, so button 51 is
  // greyed, while an enabled row such as AUX3 can still be switched off.
  SelectRow(20);
  EXPECT_TRUE(Greyed(51));
  EXPECT_EQ(KnobWithId(1)->value, 21);
  Knob(1, 3);
  EXPECT_FALSE(Greyed(51));
  EXPECT_EQ(List_GetCurrentRow(1), 2);
  // A pair's second AUX takes no Bus CCR of its own.
  Report(AuxMix(3), "true");
  Knob(1, 4);
  EXPECT_TRUE(Greyed(51));
  // An AUX number outside 1..48 and Aux Mix paths of even AUX numbers change nothing.
  Report({{kBusCcr + "49", "Enable"}, {kBusCcr + "0", "Enable"}, {AuxMix(6), "true"}});
  EXPECT_EQ(List_GetRowCount(1), 48);
  EXPECT_EQ(CellOf(1, 2, 6), "Enable");
  EXPECT_EQ(List_GetCellAttr(1, 1, 5), 0);  // AUX6 is no pair's second half
  EXPECT_EQ(List_GetCellAttr(1, 1, 6), 0);
  // Switching AUX5 off leaves 15 enabled and one slot free. AUX4 still counts among the 15,
  // although the mix pair greys its button.
  Report(kBusCcr + "5", "Disable");
  Tick(10);
  EXPECT_TRUE(ShowsText(245, 82, "1 / 16", 3, 0xffffff));
  Knob(1, 5);
  EXPECT_FALSE(Greyed(51));
  Sent();
  TouchButton(51);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kBusCcr + "5#Enable"});
  Knob(1, 1);
  TouchButton(51);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kBusCcr + "1#Disable"});
  TouchButton(50);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kSelect + "#Disable"});
}

TEST_F(BusCcr, ModesAndFourKDecideRowsSlotsAndButtons) {
  struct Case {
    const char* name;
    const char* mode;
    int32_t four_k;
    const char* box;
    RgbColor colour;
    bool aux11_grey, aux1_grey, bus_ccr_grey, memory_grey;
  };
  // Twelve enabled buses leave 16 - 12 = 4 slots. Video Process mode keeps that count but draws it
  // grey, greys the rows and button 51, and is the one case that frees the memory button 52.
  const Case cases[] = {
      {"CCR", "Enable", 0, "4 / 16", 0xffffff, false, false, false, true},
      {"4K-limited", "Enable", 1, "- / -", 0x787878, true, false, false, true},
      {"Video Process", "Disable", 0, "4 / 16", 0x787878, true, true, true, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // Cleared by hand on each pass, so that the 4K state of one case cannot carry into the next.
    // The assertion below confirms that the report set it where wanted.
    FourKMode = 0;
    if (c.four_k) Report("Engineering Setup@System@Format@4K Mode", "SQD");
    ASSERT_EQ(FourKMode != 0, c.four_k != 0);
    Show(kBusCcrPage);
    Enable(12, c.mode);
    EXPECT_TRUE(ShowsText(245, 82, c.box, 3, c.colour));
    EXPECT_EQ(List_GetCellAttr(1, 1, 10) == 1, c.aux11_grey);
    EXPECT_EQ(List_GetCellAttr(1, 1, 0) == 1, c.aux1_grey);
    EXPECT_EQ(Greyed(51), c.bus_ccr_grey);
    EXPECT_EQ(Greyed(52), c.memory_grey);
  }
  // 4K-limited: only enabled rows among AUX1 to AUX10 count; AUX11 takes no Bus CCR.
  SelectRow(10);
  EXPECT_TRUE(Greyed(51));
  // The knob function counts AUX buses from 0 and the list function from 1, so 48 is out of range
  // for the first, and 0 and 49 for the second. Refused numbers return -1; knob number 47 selects
  // AUX48.
  EXPECT_EQ(BusCcr_SelectAuxByKnob(48), -1);
  EXPECT_EQ(BusCcr_SelectAuxByList(0), -1);
  EXPECT_EQ(BusCcr_SelectAuxByList(49), -1);
  EXPECT_EQ(BusCcr_SelectAuxByKnob(47), 0);
  EXPECT_EQ(KnobWithId(1)->value, 48);
  Sent();
  Report("Engineering Setup@System@Format@4K Mode", "Off");
  FourKMode = 0;
  Show(kBusCcrPage);
  EXPECT_EQ(List_GetCurrentRow(1), 47);  // kept across visits
  EXPECT_EQ(KnobWithId(1)->value, 48);
}

TEST_F(BusCcr, CcrAndVideoProcessPutTheSelectMode) {
  Show(kBusCcrPage);
  // The server's mode is set opposite to the button about to be touched, so each put asks for a
  // real change.
  Enable(2, "Disable");
  Sent();
  TouchButton(49);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kSelect + "#Enable"});
  Enable(2, "Enable");
  Sent();
  TouchButton(50);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kSelect + "#Disable"});
}

TEST_F(BusCcr, ALockedPageGreysItsButtons) {
  ScopedSetupLock lock(kBusCcrPage);
  Show(kBusCcrPage);
  Enable(2);
  EXPECT_EQ(GreyedOf({49, 50, 51, 52}), (std::vector<int32_t>{49, 50, 51, 52}));
}
#endif

}  // namespace
