// The Transition, Preset Color Mix and Transition Curve pages through the page engine and the
// scripted server: the bank subscriptions, the bank table with its Sub rows, the lamps, the puts
// for the current bank, the Sub-row and Bus Toggle greying, and the setup lock.
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "components/frame.h"
#include "core/build_config.h"
#include "core/pages.h"
#include "core/predicates.h"
#include "pages/setup_switcher/transition_key.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

// Drives three setup pages by opening them, feeding in server reports and touching buttons, rows
// and knobs, then checks the messages sent, the list cells, the lamps and the greying. The state
// shared between steps is global: TransitionBankTable, MeMp2Flag, Mp2Flag and RequestedPageId, the
// first two zeroed by the fixture before each test. Reading the sent messages also uses them up,
// so a bare Sent() before a touch leaves just that touch's puts to compare. Row numbers come from
// the bank lists built here, which differ between swmenu4 and the other build.
constexpr uint32_t kTransitionPage = 0x73340000;
constexpr uint32_t kPresetColorMixPage = 0x73340001;
constexpr uint32_t kCurvePage = 0x73340002;
const std::string kTrans = "Engineering Setup@Switcher@Transition";
const std::string kPcm = kTrans + "@Preset Color Mix";

std::vector<std::string> MainBanks() {
  if (build::FourMe) return {"M/E-1", "M/E-2", "P/P"};
  return {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P"};
}
// The banks in row order: the main banks, then with Multi Program 2 their Sub sides.
std::vector<std::string> Banks(bool mp2) {
  // Sub banks follow all the main ones instead of sitting beside their own, so a Sub row is its
  // main row plus kMain: M/E-2 is row 1 and M/E-2 Sub is row 7, or row 4 in swmenu4.
  std::vector<std::string> banks = MainBanks();
  if (mp2)
    for (const std::string& b : MainBanks()) banks.push_back(b + " Sub");
  return banks;
}
// Six main banks, or three in swmenu4. As a row number this is the first Sub row, M/E-1 Sub, and
// the row just before it is P/P.
const int32_t kMain = static_cast<int32_t>(MainBanks().size());
const int32_t kPp = kMain - 1;

class TransitionPages : public SwitcherPageTest {
 protected:
  // The bank table and the MP2 marks are globals that outlive a page, so they are zeroed before
  // each test; otherwise values reported in one test would fill the cells of the next.
  void SetUp() override {
    SwitcherPageTest::SetUp();
    std::memset(TransitionBankTable, 0, sizeof TransitionBankTable);
    std::memset(MeMp2Flag, 0, sizeof MeMp2Flag);
    Model(1024);
  }
  static void Mp2On() { Mp2Flag[0] = Mp2Flag[1] = 1; }
  // The list starts at y 76 and shows 10 rows; the row is counted from 0 over the whole list.
  void Row(int32_t row) { TouchRow(120, 76, 10, row); }
};

// ---- Transition ----------------------------------------------------------------------------------

TEST_F(TransitionPages, TransitionSubscribesEveryBankAndReadsKeyTransition) {
  // The MP2 pass comes first and its flags are not taken back in the loop. The second pass relies
  // on model 256 to be left with the main banks alone.
  for (bool mp2 : {true, false}) {
    SCOPED_TRACE(mp2 ? "MP2" : "no MP2");
    if (mp2) Mp2On();
    else Model(256);
    Show(kTransitionPage);
    // The whole sequence is compared, order included: four FTB adds, the list, each of three items
    // for every bank, then the reads. With MP2 that makes 5 + 36 + 6 = 47 messages, or 5 + 18 + 5
    // = 28 in swmenu4.
    std::vector<std::string> expected;
    for (int32_t p = 1; p <= 4; ++p) expected.push_back("add " + kTrans + "@FTB@PGM" + std::to_string(p));
    expected.push_back("add " + kTrans + "@List");
    // swmenu4 shows no Split Fader and subscribes it all the same.
    const std::vector<std::string> words = {"@Transition Preview", "@Bus Toggle", "@Split Fader"};
    std::vector<std::string> items;
    for (const std::string& w : words)
      for (const std::string& b : Banks(mp2)) items.push_back(kTrans + w + "@" + b);
    for (const std::string& i : items) expected.push_back("add " + i);
    // Key Transition is read once and not subscribed, and for main banks only, even with MP2 on.
    // swmenu4 also reads M/E-3 and M/E-4, for which it has no row.
    const std::vector<std::string> reads =
        build::FourMe ? std::vector<std::string>{"M/E-1", "M/E-2", "M/E-3", "M/E-4", "P/P"} : MainBanks();
    for (const std::string& b : reads) expected.push_back("read " + kTrans + "@Key Transition@" + b);
    EXPECT_EQ(SentAbout(kTrans), expected);
    ASSERT_NE(KnobWithId(1), nullptr);
    // The knob counts rows from 1, so its maximum equals the row count: 12 with MP2 and 6 without,
    // or 6 and 3 in swmenu4.
    EXPECT_EQ(KnobWithId(1)->maximum, (mp2 ? 2 : 1) * kMain);
    EXPECT_EQ(CellOf(1, 0, kPp), "P/P");
    // Key Transition is never removed.
    Show(0x73310000);
    // The order on leaving is the list first, then the items in the order they were added.
    std::vector<std::string> removes = {"remove " + kTrans + "@List"};
    for (const std::string& i : items) removes.push_back("remove " + i);
    std::vector<std::string> sent = Starting(SentAbout(kTrans), "remove ");
    // Must stop the test when fewer than four removes came, because the slice and the erase below
    // step four places into the vector.
    ASSERT_GE(sent.size(), 4u);
    EXPECT_EQ(Containing({sent.begin(), sent.begin() + 4}, "@FTB@PGM").size(), 4u);  // the buttons' own
    sent.erase(sent.begin(), sent.begin() + 4);
    EXPECT_EQ(sent, removes);
  }
}

TEST_F(TransitionPages, TheJumpKeysOpenPresetColorMixAndTransitionCurve) {
  Show(kTransitionPage);
  for (const auto& [id, page] : {std::pair<int32_t, uint32_t>{53, 0x73340001}, {54, 0x73340002}}) {
    // Cleared in each round, so that the request left by the first key cannot pass for the second
    // key's.
    RequestedPageId = 0;
    TouchButton(id);
    EXPECT_EQ(RequestedPageId, page) << id;
    // Both keep the top pages' frame, without a page to return to.
    const PageRecord* r = FindPage_Plain(0, page);
    ASSERT_NE(r, nullptr);
    EXPECT_EQ(r->comp[0].kind, KIND_FRAME);
    EXPECT_EQ(r->comp[0].descriptor, FRAME_STD) << std::hex << page;
    EXPECT_EQ(r->comp[0].argument, 0u) << std::hex << page;
  }
}

TEST_F(TransitionPages, ValuesFillTheirBankRowsAndLightTheButtons) {
  Mp2On();
  // This array is indexed by M/E number, so 1 means M/E-1, whereas TransitionBankTable is indexed
  // by row and has M/E-1 at 0.
  MeMp2Flag[1] = 1;
  Show(kTransitionPage);
  // Before a value the value columns are empty.
  EXPECT_EQ(CellOf(1, 1, 0), "(null)");
  Report(kTrans + "@Bus Toggle@M/E-1 Sub", "true");
  // The server's "true" is stored as the text the cell shows, "On". It goes to the Sub row and
  // leaves the main row of the same M/E empty.
  EXPECT_STREQ(TransitionBankTable[kMain].bus_toggle, "On");
  EXPECT_STREQ(TransitionBankTable[0].bus_toggle, "");
  EXPECT_EQ(CellOf(1, 3, kMain), "On");   // M/E-1 runs MP2
  // Of this Sub row, Bus Toggle shows its value while Transition Preview shows "---", even though
  // M/E-1 runs MP2.
  EXPECT_EQ(CellOf(1, 1, kMain), "---");
  // M/E-2 has no MP2 mark, so its Sub row shows "---" for Bus Toggle too.
  EXPECT_EQ(CellOf(1, 3, kMain + 1), "---");
  Report({{kTrans + "@Transition Preview@M/E-1", "One Time"}, {kTrans + "@Key Transition@M/E-1", "Independ"},
          {kTrans + "@Bus Toggle@M/E-1", "true"}, {kTrans + "@Split Fader@M/E-1", "true"}});
  EXPECT_EQ(CellOf(1, 1, 0), "One Time");
  EXPECT_EQ(CellOf(1, 2, 0), "Independ");
  // The lamps follow the current row, still M/E-1: 33 is "One Time", 36 "Independ" and 37 Bus
  // Toggle on.
  EXPECT_EQ(BT_IsOn(33), 1);
  EXPECT_EQ(BT_IsOn(36), 1);
  EXPECT_EQ(BT_IsOn(37), 1);
  if (!build::FourMe) {
    // Greying Split Fader does not touch its value: the cell still reads "Enable" while Bus Toggle
    // holds the button.
    EXPECT_EQ(CellOf(1, 4, 0), "Enable");
    EXPECT_TRUE(Greyed(38));
  }
  // Bus Toggle and Split Fader take only true and false; unknown banks change nothing.
  Report({{kTrans + "@Bus Toggle@M/E-1", "maybe"}, {kTrans + "@Transition Preview@M/E-9", "Normal"}});
  EXPECT_EQ(CellOf(1, 3, 0), "On");
  EXPECT_EQ(CellOf(1, 1, 0), "One Time");
  // The put follows the stored state, not the button: twice "true" before the answer.
  Report(kTrans + "@Bus Toggle@M/E-1", "false");
  // Bus Toggle going off must free Split Fader again; the greying is worked out anew from the
  // report, without a change of row.
  EXPECT_FALSE(Greyed(38));
  // Drops what was sent so far, so that the comparison below sees the two touches alone.
  Sent();
  // A touch sends the opposite of the stored value. The store says off, and no report arrives
  // between the touches, so both ask for "true".
  TouchButton(37);
  TouchButton(37);
  EXPECT_EQ(SentAbout("put "), (std::vector<std::string>{"put " + kTrans + "@Bus Toggle@M/E-1#true",
                                                         "put " + kTrans + "@Bus Toggle@M/E-1#true"}));
  TouchButton(34);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kTrans + "@Transition Preview@M/E-1#Normal"});
  // Knob values start at 1, so kPp + 1 selects row kPp. The put that follows must name P/P, which
  // shows that the buttons write to the bank the knob chose.
  Knob(1, kPp + 1);
  TouchButton(35);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kTrans + "@Key Transition@P/P#Same"});
  if (!build::FourMe) {
    // No Split Fader value was reported for P/P; the empty entry counts as off, so the touch asks
    // for "true".
    TouchButton(38);
    EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kTrans + "@Split Fader@P/P#true"});
  }
  // A knob value outside the banks leaves the row.
  Knob(1, 2 * kMain + 1);
  // The value sent was 13 where the maximum is 12, or 7 where it is 6 in swmenu4; it is refused,
  // not clamped to the last row.
  EXPECT_EQ(List_GetCurrentRow(1), kPp);
}

TEST_F(TransitionPages, SubRowsOfBanksWithoutMp2AreGreyed) {
  Mp2On();
  Show(kTransitionPage);
  const int32_t me2_sub = kMain + 1;
  // A value is reported although M/E-2 does not run MP2 yet, so the "---" checked below comes from
  // the missing MP2 and not from an empty table entry.
  Report(kTrans + "@Bus Toggle@M/E-2 Sub", "false");
  Row(me2_sub);
  const std::vector<int32_t> settings =
      build::FourMe ? std::vector<int32_t>{33, 34, 35, 36, 37} : std::vector<int32_t>{33, 34, 35, 36, 37, 38};
  // GreyedOf gives back those of the ids passed in that are greyed, so equality with the input
  // means every one of them is.
  EXPECT_EQ(GreyedOf(settings), settings);
  EXPECT_EQ(CellOf(1, 1, me2_sub), "---");
  EXPECT_EQ(CellOf(1, 3, me2_sub), "---");
  // The M/E's configuration, not the Transition value, is what opens its Sub row. The assertion
  // after it makes sure the report took effect before the greying is judged.
  Report(Config("M/E Config@M/E-2"), "Multi Program 2");
  ASSERT_EQ(IsMp2OnMe(2), 1);
  // Leaves the row and comes back, so that the greying checked next is the one a fresh selection
  // gives.
  Row(0);
  Row(me2_sub);
  std::vector<int32_t> rest = settings;
  // Position 4 holds 37 in both lists, with or without the 38 at the end. Bus Toggle is the one
  // setting a Sub row of an MP2 bank can change.
  rest.erase(rest.begin() + 4);  // 37 stays usable
  EXPECT_EQ(GreyedOf(settings), rest);
  EXPECT_EQ(KnobWithId(1)->value, me2_sub + 1);
  Row(0);
  // On the main row of M/E-1 even Split Fader is free, because no Bus Toggle was reported for that
  // bank in this test.
  EXPECT_TRUE(GreyedOf(settings).empty());
}

TEST_F(TransitionPages, ALockedTransitionPageKeepsItsSettingsGreyed) {
  // The lock lasts as long as this object, so it is made before the page opens and kept to the end
  // of the test.
  ScopedSetupLock lock(kTransitionPage);
  Mp2On();
  Show(kTransitionPage);
  const std::vector<int32_t> locked = build::FourMe
                                          ? std::vector<int32_t>{33, 34, 35, 36, 37, 49, 50, 51, 52}
                                          : std::vector<int32_t>{33, 34, 35, 36, 37, 38, 49, 50, 51, 52};
  EXPECT_EQ(GreyedOf(locked), locked);
  // Bus Toggle on and off, then a change of row and back, are the events that work out the greying
  // again in the tests above. None of them may free a button while the lock holds.
  Report({{kTrans + "@Bus Toggle@M/E-1", "true"}, {kTrans + "@Bus Toggle@M/E-1", "false"}});
  Row(1);
  Row(0);
  EXPECT_EQ(GreyedOf(locked), locked);
}

// ---- Preset Color Mix ------------------------------------------------------------------------------

TEST_F(TransitionPages, PresetColorMixKeysFollowTheBankAndItsMainSide) {
  Mp2On();
  // Indexed by M/E number: M/E-2 runs MP2 and M/E-1 does not, which gives the two kinds of Sub row
  // compared at the end.
  MeMp2Flag[2] = 1;
  Show(kPresetColorMixPage);
  const std::vector<std::string> adds = Starting(SentAbout(kTrans), "add ");
  // The Non Drop Keys belong to the main side alone, so 8 keys for each main bank are subscribed,
  // 48 or 24 in swmenu4, and none for a Sub bank.
  EXPECT_EQ(Containing(adds, "Sub@KEY").size(), 0u);
  EXPECT_EQ(Containing(adds, "@Non Drop Key@").size(), 8u * kMain);
  EXPECT_EQ(adds.front(), "add " + kPcm + "@List");
  Row(kPp);
  // P/P labels the same buttons as DSKs, but the label does not reach the server: the put below
  // still names KEY1.
  EXPECT_EQ(LabelOf(19), "DSK1");
  EXPECT_EQ(LabelOf(38), "DSK8");
  Sent();
  TouchButton(19);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kPcm + "@Non Drop Key@P/P@KEY1#true"});
  Row(0);
  EXPECT_EQ(LabelOf(19), "Key1");
  Report(kPcm + "@Non Drop Key@M/E-2@KEY3", "true");
  // A key's column is its number plus 2: KEY3 fills column 5, and KEY4 would fill column 6.
  EXPECT_EQ(CellOf(1, 5, 1), "K3");
  TouchRow(120, 76, 10, 1);
  EXPECT_EQ(BT_IsOn(21), 1);
  Sent();
  TouchButton(21);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kPcm + "@Non Drop Key@M/E-2@KEY3#false"});
  if (build::FourMe) {
    // MP2 is on, yet this page lists just the three main banks in swmenu4, so the Sub row checks
    // below do not apply to it.
    EXPECT_EQ(List_GetRowCount(1), 3);  // no Sub rows here
    return;
  }
  // The Sub row of M/E-2 shares the mark; it shows "---" and blank key cells, its keys lit but grey.
  Row(kMain + 1);
  EXPECT_EQ(CellOf(1, 3, kMain + 1), "---");
  EXPECT_EQ(CellOf(1, 5, kMain + 1), "");
  // Button 21 shows the KEY3 value of the main row, M/E-2, but cannot change it from here. The
  // stroke mode button 17 stays free because a Sub bank has a stroke mode of its own, as its put
  // shows.
  EXPECT_EQ(BT_IsOn(21), 1);
  EXPECT_EQ(BT_GetInhibit(21), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(17), BT_RELEASED);
  Sent();
  TouchButton(17);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kPcm + "@Stroke Mode@M/E-2 Sub#Normal"});
  // A Non Drop Key value that names a Sub bank is ignored.
  Report(kPcm + "@Non Drop Key@M/E-2 Sub@KEY4", "true");
  EXPECT_EQ(CellOf(1, 6, 1), "");
  // A Sub row of a bank without MP2: every button grey and unlit, the stroke mode emptied.
  Report({{kPcm + "@Stroke Mode@M/E-1 Sub", "Single"}, {kPcm + "@One Time Enable@M/E-1 Sub", "true"}});
  Row(kMain);
  const std::vector<int32_t> all = {17, 18, 19, 20, 21, 22, 33, 35, 36, 37, 38};
  // M/E-1 has no MP2, so the "Single" and "true" just reported for its Sub bank neither light a
  // button nor show in the stroke mode cell.
  EXPECT_EQ(GreyedOf(all), all);
  for (int32_t id : all) EXPECT_EQ(BT_IsOn(id), 0) << id;
  EXPECT_EQ(CellOf(1, 2, kMain), "---");
}

TEST_F(TransitionPages, PresetColorMixKeepsTheTransitionPagesBusToggleQuietly) {
  Show(kPresetColorMixPage);
  Report(kPcm + "@One Time Enable@M/E-1", "true");
  EXPECT_EQ(CellOf(1, 11, 0), "Enable");
  EXPECT_EQ(BT_IsOn(33), 1);
  Sent();
  TouchButton(33);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kPcm + "@One Time Enable@M/E-1#false"});
  // Forgets the messages handled so far, so that the check for local posts concerns the Bus Toggle
  // report alone.
  Handled().clear();
  Report(kTrans + "@Bus Toggle@M/E-2", "true");
  // The value belongs to the other page, yet it is stored while this one is up, and no local
  // message is posted for it.
  EXPECT_STREQ(TransitionBankTable[1].bus_toggle, "On");
  EXPECT_TRUE(LocalPosts().empty());
  Show(kTransitionPage);
  // Opening the Transition page must not wipe the table, or a value received on this page would be
  // lost.
  EXPECT_STREQ(TransitionBankTable[1].bus_toggle, "On");
}

TEST_F(TransitionPages, ALockedPresetColorMixPageGreysItsButtons) {
  ScopedSetupLock lock(kPresetColorMixPage);
  Show(kPresetColorMixPage);
  // The current row is a main bank, whose buttons are not all greyed without a lock, so the
  // greying here is the lock's.
  const std::vector<int32_t> all = {17, 18, 19, 20, 21, 22, 33, 35, 36, 37, 38};
  EXPECT_EQ(GreyedOf(all), all);
}

// ---- Transition Curve --------------------------------------------------------------------------------

TEST_F(TransitionPages, TransitionCurveWritesEveryBankAtOnce) {
  Show(kCurvePage);
  const std::string curve = kTrans + "@Transition Curve@Fader Curve@";
  // One bank stands for all: the page listens to M/E-1 alone, though it writes the curve to every
  // bank in the list below.
  EXPECT_EQ(SentAbout(curve), std::vector<std::string>{"add " + curve + "M/E-1"});
  EXPECT_EQ(CellOf(1, 1, 0), " ");
  EXPECT_EQ(CellOf(1, 0, 0), "Fader Curve");
  EXPECT_EQ(BT_IsOn(17), 0);
  EXPECT_EQ(BT_IsOn(18), 0);
  // swmenu4 writes to the Sub sides of M/E-1 and M/E-2 as well, but not to a P/P Sub; the other
  // build writes to the six main banks.
  const std::vector<std::string> banks =
      build::FourMe ? std::vector<std::string>{"M/E-1", "M/E-2", "P/P", "M/E-1 Sub", "M/E-2 Sub"} : MainBanks();
  TouchButton(18);
  std::vector<std::string> puts;
  for (const std::string& b : banks) puts.push_back("put " + curve + b + "#Adv Tally Mode");
  EXPECT_EQ(SentAbout("put "), puts);
  Report(curve + "M/E-1", "Adv Tally Mode");
  EXPECT_EQ(CellOf(1, 1, 0), "Adv Tally Mode");
  EXPECT_EQ(BT_IsOn(18), 1);
  Show(0x73310000);
  // Leaving removes every bank that is written to, not just the one that was added, so the removes
  // outnumber the adds.
  std::vector<std::string> removes;
  for (const std::string& b : banks) removes.push_back("remove " + curve + b);
  EXPECT_EQ(SentAbout(curve), removes);
  {
    // The inner block bounds the lock's life; the page is opened again inside it because the
    // earlier Show ran unlocked.
    ScopedSetupLock lock(kCurvePage);
    Show(kCurvePage);
    EXPECT_EQ(GreyedOf({17, 18}), (std::vector<int32_t>{17, 18}));
  }
}

}  // namespace
