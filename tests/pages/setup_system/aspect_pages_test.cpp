// The Aspect page and its Switcher Aspect and DME Aspect sub-pages: the Screen Aspect derived from
// the banks and the channels in use, the edits that survive moving between the pages, Clear and
// Aspect Execute.
#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/pages.h"
#include "core/setup_index.h"
#include "pages/setup_system/aspect_model.h"
#include "tests/pages/setup_system/format_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace format_test;

// Checks three pages that work on one shared global, Aspects, which holds the reported values
// beside the edited ones. Reports set the values, touches change the edited side, and the Screen
// Aspect of each switcher is derived again from its banks and the channels of its DMEs. Marks and
// the Clear and Execute buttons follow the difference between the two sides. Because the edits
// outlive a page, the fixture resets the model before each test, and some tests open a second page
// without reporting anything again.
constexpr uint32_t kAspectPage = 0x73130001;
constexpr uint32_t kSwitcherAspectPage = 0x73130002;
constexpr uint32_t kDmeAspectPage = 0x73130003;
// List 2's Screen Aspect column; swmenu4 shows no 3rd and 4th DME.
constexpr int32_t kScreenColumn = build::FourMe ? 3 : 5;
// The text up to the comma-separated fields; the unit's name comes first after the "#", then one
// value for each bank or channel.
constexpr const char* kSwitcherAspectPut = "put Engineering Setup@System@Format@Switcher Aspect#";
constexpr const char* kDmeAspectPut = "put Engineering Setup@System@Format@DME Aspect#";

// A Switcher Aspect value: the name and the same value for every bank, or one bank apart.
std::string Banks(const std::string& name, const std::string& value, int32_t bank = -1,
                  const std::string& other = "") {
  // With the default bank of -1 no index matches and every bank gets the same value. Banks("SWR1",
  // "16:9", 1, "4:3") gives "SWR1,16:9,4:3,16:9" and so on, up to ASPECT_BANKS values.
  std::string v = name;
  for (int32_t b = 0; b < ASPECT_BANKS; ++b) v += "," + (b == bank ? other : value);
  return v;
}

class AspectPages : public FormatPageTest {
 protected:
  void SetUp() override {
    FormatPageTest::SetUp();
    // Edits are kept across pages on purpose, so without this reset those of one test would still
    // be there in the next.
    Aspect_Reset();
    // PNL1, SWR1 with DME1 (model 64), SWR2 with DME3 (model 2).
    SetUnits(Units{{1, 2}, {1, 3}, 0, 1024, {64, 2}});
  }
  // Every unit reported at one aspect.
  void AllAt(const std::string& aspect) {
    // A DME value has four channel fields whatever the model: DME3, which uses two channels, is
    // reported with four as well.
    Report({{kSwitcherAspect, Banks("SWR1", aspect)},
            {kSwitcherAspect, Banks("SWR2", aspect)},
            {kDmeAspect, "DME1," + aspect + "," + aspect + "," + aspect + "," + aspect},
            {kDmeAspect, "DME3," + aspect + "," + aspect + "," + aspect + "," + aspect}});
  }
  // In these tests list 2 holds the Screen Aspects, list 3 the switchers' banks and list 4 the DME
  // channels.
  static std::string Screen(int32_t row) { return Cell(2, kScreenColumn, row); }
  static std::vector<std::string> Row(int32_t list, int32_t row, int32_t columns) {
    std::vector<std::string> out;
    for (int32_t c = 0; c < columns; ++c) out.push_back(Cell(list, c, row));
    return out;
  }
};

TEST_F(AspectPages, TheScreenAspectFollowsTheBanksAndTheChannelsInUse) {
  Show(kAspectPage);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "read Engineering Setup@System@Format@Switcher Aspect"));
  EXPECT_TRUE(Has(sent, "read Engineering Setup@System@Format@DME Aspect"));
  // "--" stands for a DME position without a unit, while the single "-" in the last column is a
  // Screen Aspect that cannot be derived before values arrive.
  EXPECT_EQ(Row(2, 0, kScreenColumn + 1), (build::FourMe ? std::vector<std::string>{"SWR1", "DME1", "--", "-"}
                                                         : std::vector<std::string>{"SWR1", "DME1", "--", "--", "--", "-"}));
  EXPECT_EQ(Screen(1), "-");
  // Clear (53) and Execute (54) are greyed as long as no edit differs from the reported values.
  EXPECT_EQ(Inhibit(53), 1);
  EXPECT_EQ(Inhibit(54), 1);

  Report({{kSwitcherAspect, Banks("SWR1", "16:9")}, {kDmeAspect, "DME1,16:9,16:9,16:9,16:9"}});
  // Needs the banks and the DME channels to agree on one value; a single one apart gives
  // "Independ".
  EXPECT_EQ(Screen(0), "16:9");
  Report(kDmeAspect, "DME1,16:9,16:9,4:3,4:3");
  EXPECT_EQ(Screen(0), "16:9") << "with a switcher active CH3 and CH4 are not compared";
  Report(kDmeAspect, "DME1,16:9,4:3,16:9,16:9");
  // CH2 is compared, unlike CH3 and CH4 in the report before, so a difference there is enough for
  // "Independ".
  EXPECT_EQ(Screen(0), "Independ");
  Report(kDmeAspect, "DME1,16:9,16:9,16:9,16:9");
  EXPECT_EQ(Screen(0), "16:9");
  // Each report replaces the whole row, so just one bank is apart from bank 0 in each round, and
  // every later bank is shown to count.
  for (int32_t bank = 1; bank < ASPECT_BANKS; ++bank) {
    Report(kSwitcherAspect, Banks("SWR1", "16:9", bank, "4:3"));
    EXPECT_EQ(Screen(0), "Independ") << "bank " << bank << " apart";
  }
  Report(kSwitcherAspect, Banks("SWR1", "16:9"));
  EXPECT_EQ(Screen(0), "16:9");

  // Values of the wrong field count and of units without a row change nothing.
  Report({{kDmeAspect, "DME1,4:3,4:3,4:3"},
          {kDmeAspect, "DME1,4:3,4:3,4:3,4:3,4:3"},
          {kSwitcherAspect, Banks("SWR1", "4:3").substr(0, Banks("SWR1", "4:3").size() - 4)},
          {kSwitcherAspect, Banks("SWR1", "4:3") + ",4:3"},
          {kSwitcherAspect, Banks("SWR3", "4:3")},
          {kDmeAspect, "DME2,4:3,4:3,4:3,4:3"}});
  // The shortened bank value lost its last four characters, ",4:3", so it is one field short;
  // others are one too long or name a unit without a row. Each is dropped whole, since even its
  // leading fields would have changed the result.
  EXPECT_EQ(Screen(0), "16:9");
  EXPECT_STREQ(Aspects.dme_reported[0].ch[0], "16:9");
  EXPECT_STREQ(Aspects.banks_reported[0].bank[0], "16:9");
  EXPECT_EQ(Inhibit(53), 1) << "nothing differs yet";
  EXPECT_EQ(Inhibit(54), 1);

  // A touch on the banks' or the channels' list opens its page.
  RequestedPageId = 0;
  // The list at y 145 shows the banks and the one at y 214 the channels; the request is cleared
  // before each touch, so an earlier one cannot satisfy the check.
  TouchListRow(130, 145, 0);
  EXPECT_EQ(RequestedPageId, kSwitcherAspectPage);
  RequestedPageId = 0;
  TouchListRow(130, 214, 0);
  EXPECT_EQ(RequestedPageId, kDmeAspectPage);
}

TEST_F(AspectPages, AScreenAspectSetsEveryBankAndChannelOfItsSwitcherAndExecuteSendsThemAll) {
  Show(kAspectPage);
  AllAt("16:9");
  TouchButton(34);  // SWR1 "4:3"
  // The touch rewrites the edited values of all the banks and of all four channels, including CH3
  // and CH4, which neither count for the Screen Aspect nor get a mark here.
  for (const char* v : Aspects.banks[0].bank) EXPECT_STREQ(v, "4:3");
  for (const char* v : Aspects.dme[0].ch) EXPECT_STREQ(v, "4:3");
  EXPECT_STREQ(Aspects.banks[1].bank[0], "16:9") << "SWR2 stays";
  EXPECT_STREQ(Aspects.dme[1].ch[0], "16:9") << "DME3 is SWR2's";
  EXPECT_EQ(Screen(0), "4:3");
  EXPECT_EQ(Mark(2, kScreenColumn, 0), 3);
  EXPECT_EQ(Mark(3, 1, 0), 3);
  EXPECT_EQ(Mark(4, 2, 0), 3);
  EXPECT_EQ(Mark(4, 3, 0), 0) << "CH3 is not marked with a switcher active";
  EXPECT_EQ(Mark(3, 1, 1), 0);
  EXPECT_TRUE(BT_IsOn(34));
  // Now that the edits differ from the reported values, both buttons are released.
  EXPECT_EQ(Inhibit(53), 0);
  EXPECT_EQ(Inhibit(54), 0);

  TouchButton(53);  // Clear
  // Clear copies nothing from the server anew; the edited values go back to those last reported,
  // and with no difference left Execute is greyed again.
  for (const char* v : Aspects.banks[0].bank) EXPECT_STREQ(v, "16:9");
  for (const char* v : Aspects.dme[0].ch) EXPECT_STREQ(v, "16:9");
  EXPECT_EQ(Screen(0), "16:9");
  EXPECT_EQ(Mark(2, kScreenColumn, 0), 0);
  EXPECT_EQ(Inhibit(54), 1);

  TouchButton(35);  // "Independ" changes the Screen Aspect cell only
  // "Independ" names no value that could be written to the banks, so they stay at 16:9. The
  // changed cell alone is still enough to release Execute.
  EXPECT_EQ(Screen(0), "Independ");
  EXPECT_EQ(Mark(2, kScreenColumn, 0), 3);
  for (const char* v : Aspects.banks[0].bank) EXPECT_STREQ(v, "16:9");
  for (const char* v : Aspects.dme[0].ch) EXPECT_STREQ(v, "16:9");
  EXPECT_EQ(Inhibit(54), 0);

  TouchButton(34);
  // Empties the record, so that the puts compared below come from Execute alone.
  Sent();
  TouchButton(54);
  // Execute asks first. With No nothing may be sent, and the edits stay for the second try.
  EXPECT_STREQ(BoxCurrent.title, "Initialize");
  EXPECT_EQ(BoxText(), "This operation will cause the screen aspect\nratio to be changed.\n\nContinue?");
  TouchBoxKey(kNo);
  EXPECT_EQ(Puts(), std::vector<std::string>{});

  Settle();  // the button's flash ends
  TouchButton(54);
  TouchBoxKey(kYes);
  // Every row is sent, switchers before DMEs, so SWR2 and DME3 go out with their unchanged 16:9.
  EXPECT_EQ(Puts(), (std::vector<std::string>{kSwitcherAspectPut + Banks("SWR1", "4:3"),
                                              kSwitcherAspectPut + Banks("SWR2", "16:9"),
                                              std::string(kDmeAspectPut) + "DME1,4:3,4:3,4:3,4:3",
                                              std::string(kDmeAspectPut) + "DME3,16:9,16:9,16:9,16:9"}));
  AllAt("4:3");
  EXPECT_EQ(Mark(2, kScreenColumn, 0), 0) << "the marks clear when the server reports the new values";
}

// A switcher that leaves while the page is up keeps its row until the page is entered again; a
// Screen Aspect then still reaches the DMEs of its 1st and 2nd positions.
TEST_F(AspectPages, WithNoSwitcherActiveAScreenAspectSetsTheFirstAndSecondDme) {
  // Both DMEs are of model 2, which uses two channels, yet all four channel values are expected to
  // change.
  SetUnits(Units{{1}, {1, 2}, 0, 1024, {2, 2}});  // SWR1 with DME1 and DME2
  Show(kAspectPage);
  Report({{kSwitcherAspect, Banks("SWR1", "16:9")},
          {kDmeAspect, "DME1,16:9,16:9,16:9,16:9"},
          {kDmeAspect, "DME2,16:9,16:9,16:9,16:9"}});
  ASSERT_EQ(Aspects.dme_count, 2);
  // Must come after Show, which builds the rows from the active units; set earlier, there would be
  // no SWR1 row to touch.
  ActiveSwrCount = 0;
  TouchButton(34);  // "4:3"
  for (int32_t r = 0; r < 2; ++r)
    for (const char* v : Aspects.dme[r].ch) EXPECT_STREQ(v, "4:3") << Aspects.dme[r].name;
  // Puts an empty set of units in place, because the count was changed by hand and no longer fits
  // the units set above.
  SetUnits(Units{});
}

// Touches the bank button of one bank's "4:3": M/E-3 here, P/P in swmenu4 (which has no M/E-3).
constexpr int32_t kBank = build::FourMe ? 4 : 2;
// The 4:3 button of that bank; the id one lower is the same bank's 16:9 button. kBank is an index
// into the stored banks, where P/P has place 4 even though swmenu4 shows it third.
constexpr int32_t kBankFourThree = build::FourMe ? 52 : 22;

TEST_F(AspectPages, ABankSetOnTheSwitcherAspectPageChangesItInEverySwitcherRow) {
  Show(kSwitcherAspectPage);
  const std::vector<int32_t> ids = build::FourMe ? std::vector<int32_t>{33, 34, 35, 36, 51, 52, 53, 54}
                                                 : std::vector<int32_t>{17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38,
                                                                        49, 50, 51};
  EXPECT_EQ(ButtonIds(), ids);
  // SWR2 at "4:3" but the one bank.
  Report({{kSwitcherAspect, Banks("SWR1", "16:9")},
          {kSwitcherAspect, Banks("SWR2", "4:3", kBank, "16:9")},
          {kDmeAspect, "DME1,16:9,16:9,16:9,16:9"},
          {kDmeAspect, "DME3,4:3,4:3,4:3,4:3"}});
  // All of SWR2's banks but one are at 4:3, as are the DME3 channels, so the one bank alone makes
  // it "Independ".
  EXPECT_EQ(Aspects.swr[1].screen, std::string("Independ"));
  EXPECT_TRUE(BT_IsOn(33)) << "row 1's M/E-1 at 16:9";

  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  // The knob counts from 1: value 2 is row 1, and value 3, sent below, is past the last of the two
  // rows and changes nothing.
  EXPECT_EQ(List_GetCurrentRow(3), 1);
  EXPECT_TRUE(BT_IsOn(build::FourMe ? 34 : 18)) << "row 2's M/E-1 at 4:3";
  EXPECT_TRUE(BT_IsOn(kBankFourThree - 1)) << "row 2's bank at 16:9";
  DispatchMessage(LMSG_KNOBVAR, 1, 3, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(3), 1) << "no third row";

  TouchButton(kBankFourThree);
  // With switchers active a bank button writes to every row, not just the current one, so SWR1
  // changes although row 1 is selected.
  EXPECT_STREQ(Aspects.banks[0].bank[kBank], "4:3");
  EXPECT_STREQ(Aspects.banks[1].bank[kBank], "4:3");
  // The bank stands in the third column after the name in either build, hence column 3.
  EXPECT_EQ(Mark(3, 3, 0), 3) << "the bank's column";
  // The same touch moves the two rows in opposite directions: SWR1 gets one bank apart from the
  // rest, while SWR2 loses its only odd one.
  EXPECT_EQ(Aspects.swr[0].screen, std::string("Independ"));
  EXPECT_EQ(Aspects.swr[1].screen, std::string("4:3")) << "its banks now agree";
  EXPECT_TRUE(BT_IsOn(kBankFourThree));

  // The edits survive the way back to the Aspect page.
  Show(kAspectPage);
  EXPECT_EQ(Screen(0), "Independ");
  EXPECT_EQ(Mark(2, kScreenColumn, 0), 3);
  EXPECT_EQ(Screen(1), "4:3");
  // The mark compares with the reported state: SWR2 was "Independ" by its report, so "4:3" counts
  // as a change although all its values now agree.
  EXPECT_EQ(Mark(2, kScreenColumn, 1), 3);
  EXPECT_EQ(Inhibit(54), 0);

  Show(kSwitcherAspectPage);
  RequestedPageId = 0;
  TouchListRow(130, 76, 0);
  EXPECT_EQ(RequestedPageId, kAspectPage);
}

// With no switcher active (the switchers left while the page is up) a bank set changes the current
// row only.
TEST_F(AspectPages, ABankSetWithoutASwitcherActiveChangesTheCurrentRowOnly) {
  Show(kSwitcherAspectPage);
  Report({{kSwitcherAspect, Banks("SWR1", "16:9")}, {kSwitcherAspect, Banks("SWR2", "16:9")}});
  // Selects row 1 first, so that the row left alone below is row 0 and a write that always went to
  // the first row would be noticed.
  DispatchMessage(LMSG_KNOBVAR, 1, 2, 1, 0);
  // The count is set to 0 after the page has built its rows; they stay, but a bank button then no
  // longer reaches all of them.
  ActiveSwrCount = 0;
  TouchButton(kBankFourThree);
  EXPECT_STREQ(Aspects.banks[1].bank[kBank], "4:3");
  EXPECT_STREQ(Aspects.banks[0].bank[kBank], "16:9");
  EXPECT_EQ(Mark(3, 3, 1), 3) << "the bank's column";
  EXPECT_EQ(Mark(3, 3, 0), 0);
  SetUnits(Units{});
}

// A touched row of the Switcher Aspect list becomes current: the bank buttons show its values and
// the knob its number.
TEST_F(AspectPages, ATouchedSwitcherRowLightsItsBanks) {
  Show(kSwitcherAspectPage);
  Report({{kSwitcherAspect, Banks("SWR1", "16:9")}, {kSwitcherAspect, Banks("SWR2", "4:3")}});
  ASSERT_EQ(Aspects.current_banks, 0);
  TouchListRow(130, 145, 1);
  EXPECT_EQ(Aspects.current_banks, 1);
  // The knob must follow the touch, counting from 1, or its next turn would start from the old
  // row.
  EXPECT_EQ(KnobWithId(1)->value, 2);
  EXPECT_TRUE(BT_IsOn(kBankFourThree));
  EXPECT_FALSE(BT_IsOn(kBankFourThree - 1));
  TouchListRow(130, 145, 0);
  EXPECT_EQ(Aspects.current_banks, 0);
  EXPECT_EQ(KnobWithId(1)->value, 1);
  EXPECT_TRUE(BT_IsOn(kBankFourThree - 1));
  EXPECT_FALSE(BT_IsOn(kBankFourThree));
}

TEST_F(AspectPages, TheDmeAspectPageOffersTheChannelsTheUnitUses) {
  Show(kDmeAspectPage);
  EXPECT_EQ(LabelOf(51), build::FourMe ? "" : "Switcher\nAspect");
  Report({{kDmeAspect, "DME1,16:9,16:9,16:9,16:9"}, {kDmeAspect, "DME3,4:3,4:3,4:3,4:3"}});
  // The buttons come in pairs, 16:9 then 4:3, for CH1 to CH4: 33 and 34, 35 and 36, 37 and 38, 49
  // and 50.
  for (int32_t id : {33, 34, 35, 36, 37, 38, 49, 50}) EXPECT_EQ(Inhibit(id), 0) << "DME1 is of model 64: " << id;
  EXPECT_TRUE(BT_IsOn(49));

  TouchListRow(130, 145, 1);  // DME3, model 2
  EXPECT_EQ(List_GetCurrentRow(4), 1);
  // DME3 was reported with four values, but its model uses two channels, so CH3 and CH4 show "--".
  EXPECT_EQ(Row(4, 1, 5), (std::vector<std::string>{"DME3", "4:3", "4:3", "--", "--"}));
  // The inhibit value for channels the unit lacks is 2, which sets them apart from the 1 that a
  // lock gives.
  for (int32_t id : {37, 38, 49, 50}) EXPECT_EQ(Inhibit(id), 2) << id;
  for (int32_t id : {33, 34, 35, 36}) EXPECT_EQ(Inhibit(id), 0) << id;
  TouchButton(35);  // CH2 "16:9"
  // The button writes to the selected unit's CH2 alone; differing from CH1 at 4:3, it makes the
  // Screen Aspect of DME3's switcher "Independ".
  EXPECT_STREQ(Aspects.dme[1].ch[1], "16:9");
  EXPECT_EQ(Mark(4, 2, 1), 3);
  EXPECT_EQ(Aspects.swr[1].screen, std::string("Independ"));

  DispatchMessage(LMSG_KNOBVAR, 1, 1, 1, 0);
  EXPECT_EQ(List_GetCurrentRow(4), 0);
  // Going back to the four-channel unit must release these buttons again, so the greying is worked
  // out for each selected row.
  for (int32_t id : {37, 38, 49, 50}) EXPECT_EQ(Inhibit(id), 0) << id;

  RequestedPageId = 0;
  TouchListRow(130, 76, 0);
  EXPECT_EQ(RequestedPageId, kAspectPage);
}

// The page jumps between the three pages (swmenu4's sub-pages have no jump of their own).
TEST_F(AspectPages, TheJumpKeysLeadFromPageToPage) {
  struct Jump {
    uint32_t page;
    int32_t key;
    uint32_t target;
  };
  std::vector<Jump> jumps = {{kAspectPage, 36, kSwitcherAspectPage}, {kAspectPage, 37, kDmeAspectPage}};
  if (!build::FourMe) {
    jumps.push_back({kSwitcherAspectPage, 51, kDmeAspectPage});
    jumps.push_back({kDmeAspectPage, 51, kSwitcherAspectPage});
  }
  for (const Jump& j : jumps) {
    SCOPED_TRACE(std::to_string(j.key));
    Show(j.page);
    // Cleared for each jump, so that the target of the previous one cannot satisfy the check.
    RequestedPageId = 0;
    TouchButton(j.key);
    EXPECT_EQ(RequestedPageId, j.target);
  }
}

// Each channel of a four-channel unit keeps its own cell and its own place in the put.
TEST_F(AspectPages, EachChannelOfAFourChannelUnitKeepsItsCellAndItsPlaceInThePut) {
  Show(kDmeAspectPage);
  Report({{kSwitcherAspect, Banks("SWR1", "16:9")},
          {kSwitcherAspect, Banks("SWR2", "16:9")},
          {kDmeAspect, "DME1,16:9,16:9,4:3,16:9"},
          {kDmeAspect, "DME3,16:9,16:9,16:9,16:9"}});
  // CH3 differs from the others, so a mix-up of cells would show; the edit of CH2 below must leave
  // it alone.
  EXPECT_EQ(Row(4, 0, 5), (std::vector<std::string>{"DME1", "16:9", "16:9", "4:3", "16:9"}));
  TouchButton(36);  // CH2 "4:3"
  EXPECT_EQ(Row(4, 0, 5), (std::vector<std::string>{"DME1", "16:9", "4:3", "4:3", "16:9"}));
  Show(kAspectPage);
  // The Aspect page shows the same edited row without a new report, because both pages read one
  // shared model.
  EXPECT_EQ(Row(4, 0, 5), (std::vector<std::string>{"DME1", "16:9", "4:3", "4:3", "16:9"}));
  Sent();
  TouchButton(54);
  TouchBoxKey(kYes);
  // Execute also sends the switchers; they are filtered out here, and what counts is that the
  // fields keep the order CH1 to CH4.
  EXPECT_EQ(Containing(Puts(), kDmeAspectPut),
            (std::vector<std::string>{std::string(kDmeAspectPut) + "DME1,16:9,4:3,4:3,16:9",
                                      std::string(kDmeAspectPut) + "DME3,16:9,16:9,16:9,16:9"}));
}

TEST_F(AspectPages, ALockedPageGreysItsEditsAndEachPageHasItsLockEntry) {
  for (uint32_t id : {kAspectPage, kSwitcherAspectPage, kDmeAspectPage})
    EXPECT_GE(LockItem_Find(id), 0) << std::hex << id;
  {
    // Each lock sits in a block of its own, so the first has ended before the second page is
    // locked and opened.
    ScopedSetupLock lock(kAspectPage);
    Show(kAspectPage);
    AllAt("16:9");
    TouchButton(34);
    // The touch must not reach the model: it is the edited value that is checked, not just the
    // look of the button.
    EXPECT_STREQ(Aspects.banks[0].bank[0], "16:9") << "the greyed button does nothing";
    for (int32_t id : {33, 34, 35, 53, 54}) EXPECT_EQ(Inhibit(id), 1) << id;
    EXPECT_EQ(Inhibit(36), 0) << "page jumps stay";
  }
  {
    ScopedSetupLock lock(kDmeAspectPage);
    Show(kDmeAspectPage);
    for (int32_t id : {33, 34, 35, 36, 37, 38, 49, 50}) EXPECT_EQ(Inhibit(id), 1) << id;
  }
}

TEST_F(AspectPages, SwitchersBeyondTheFourRowsGetNone) {
  // Static because ActiveSwr keeps pointers to these records, which would dangle once the test
  // body has ended. The array has to hold at least the six used below.
  static DeviceRecord more[DEVICE_RECORDS];
  for (int32_t i = 0; i < 6; ++i) {
    more[i] = DeviceRecord{};
    std::snprintf(more[i].name, sizeof more[i].name, "SWR%d", i + 1);
    ActiveSwr[i] = &more[i];
  }
  // Six switchers against the four rows there are: filling the rows must stop at ASPECT_SWITCHERS.
  ActiveSwrCount = 6;
  Show(kSwitcherAspectPage);
  EXPECT_EQ(Aspects.swr_count, ASPECT_SWITCHERS);
  EXPECT_EQ(Aspects.banks_count, ASPECT_SWITCHERS);
  EXPECT_EQ(List_GetRowCount(3), ASPECT_SWITCHERS);
  Report(kSwitcherAspect, Banks("SWR5", "4:3"));
  // SWR5 is active but has no row, so its report finds nothing to change and the lookup by name
  // gives -1.
  EXPECT_EQ(SwitcherAspect_RowNamed("SWR5"), -1);
  DispatchMessage(LMSG_KNOBVAR, 1, 5, 1, 0);
  // Knob value 5 would be row 4, one past the last, so the current row stays 0.
  EXPECT_EQ(Aspects.current_banks, 0);
}

}  // namespace
