// The Effect 1-99 Attribute page: Effect Dissolve and its duration for a range, the Temporary
// Duration of every chosen region, and the regions without Effect Dissolve.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "pages/effect/effect_199.h"
#include "pages/effect/effect_regs.h"
#include "tests/pages/effect/effect_harness.h"

namespace {

using namespace effect_test;

// Drives the Effect 1-99 Attribute page through the harness: reports are pushed in as the
// server's, rows, knobs and buttons are operated, and the commands that result are compared as
// strings. Sent and Puts return what was recorded since the previous call, so a bare Sent discards
// the noise before the step under test. A command alone does not alter the page's stored
// registers; a pushed report does.
constexpr uint32_t kAttribute = 0x62210000;
const ListRecord& kList = Effect199SingleLists[0];
constexpr char kTemporary[] = "Effect@Effect@Attribute@Temporary Duration@";

using EffectAttribute = EffectPageTest;

TEST_F(EffectAttribute, EffectDissolveOfTheRangeFollowsTheFirstRegister) {
  Push({Stored("M/E-1", 3, "three", false, true, 45), Stored("M/E-1", 6, "six", false, false, 20)});
  Open(kAttribute);
  const std::vector<std::string> entry = Sent();
  EXPECT_EQ(Containing(entry, "M/E-1"), (std::vector<std::string>{"read Effect@Effect@Attribute@List@M/E-1",
                                                                   std::string("add ") + kTemporary + "M/E-1"}));
  ChooseRegions({Code("M/E-1")});
  // Rows count from 0, so row 2 is register 3, stored above with Effect Dissolve on and duration
  // 45.
  TouchRow(kList, 2);
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_STREQ(KnobWithId(4)->label, "Eff Diss\nDuration");
  struct Range {
    int32_t id;
    double minimum, maximum;
  };
  for (const Range& r : {Range{1, 1, 99}, Range{3, 1, 99}, Range{4, 1, 999}, Range{5, 0, 999}}) {
    ASSERT_NE(KnobWithId(r.id), nullptr) << r.id;
    EXPECT_EQ(KnobWithId(r.id)->minimum, r.minimum) << r.id;
    EXPECT_EQ(KnobWithId(r.id)->maximum, r.maximum) << r.id;
  }
  EXPECT_EQ(KnobValue(4), 45);
  // Knob 3 is the number of registers: 3 from register 3 gives 3 to 5, the range in the commands
  // below.
  TurnKnob(3, 3);
  Sent();
  // The button sends the opposite of the first register's state, here false, together with its
  // stored duration.
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,3,5,false,45"});
  // No report has answered the false just sent, so register 3 still counts as on and the duration
  // goes out with true.
  TurnKnob(4, 60);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,3,5,true,60"});
  // The count of 3 is kept, so the range becomes 6 to 8 and follows register 6, which is off with
  // duration 20.
  TurnKnob(1, 6);
  EXPECT_EQ(BT_GetState(49), BT_STATE_OFF);
  EXPECT_EQ(KnobWithId(4), nullptr) << "no duration knob while Effect Dissolve is off";
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put Effect@Effect@Attribute@Effect Dissolve#0000000000000002,6,8,true,20"});
  // Called directly because the knob's own maximum is 999; the refusal shows as -1 and no command.
  EXPECT_EQ(EffectAttributePage_SetDissolveDuration(1000), -1);
  EXPECT_TRUE(Puts().empty()) << "a duration past 999 is not sent";

  // Leaving drops the shown region's Temporary Duration; coming back rebuilds the knob column for
  // a register with Effect Dissolve, whichever knobs the page left had.
  TurnKnob(1, 3);
  ASSERT_NE(KnobWithId(4), nullptr);
  Sent();
  Open(0x62220000);
  EXPECT_EQ(Containing(Sent(), kTemporary), std::vector<std::string>{std::string("remove ") + kTemporary + "M/E-1"});
  Open(kAttribute);
  ASSERT_NE(KnobWithId(4), nullptr);
  // 45 and not 60, since the duration sent earlier was never reported back.
  EXPECT_EQ(KnobValue(4), 45);
}

TEST_F(EffectAttribute, TemporaryDurationOfEveryChosenRegionAndOfTheShownOneOnKnobFive) {
  Open(kAttribute);
  // The region chosen last, M/E-1, is the one shown on knob 5, while a turn of the knob goes to
  // both.
  ChooseRegions({Code("M/E-2"), Code("M/E-1")});
  Sent();
  TurnKnob(5, 100);
  EXPECT_EQ(Puts(), (std::vector<std::string>{std::string("put ") + kTemporary + "M/E-1#100",
                                              std::string("put ") + kTemporary + "M/E-2#100"}));
  Push(std::string(kTemporary) + "M/E-1#20");
  EXPECT_EQ(KnobValue(5), 20);
  Push({std::string(kTemporary) + "M/E-1#30", std::string(kTemporary) + "M/E-2#77"});
  EXPECT_EQ(KnobValue(5), 20) << "a later report waits for the next selection";
  TouchRow(kList, 4);
  EXPECT_EQ(KnobValue(5), 30);
  Push(std::string(kTemporary) + "M/E-1#x");
  // Selecting another row is what makes the knob take up a waiting report; without this touch an
  // unchanged 30 would prove nothing about the refusal.
  TouchRow(kList, 5);
  EXPECT_EQ(KnobValue(5), 30) << "an unreadable value is refused";

  Sent();
  ChooseRegions({Code("User2")});
  const std::vector<std::string> change = Containing(Sent(), kTemporary);
  // M/E-2 appears in neither command, as only the shown region's duration is subscribed.
  EXPECT_EQ(change, (std::vector<std::string>{std::string("remove ") + kTemporary + "M/E-1",
                                              std::string("add ") + kTemporary + "User2"}));
  EXPECT_EQ(KnobWithId(5)->valid, 0u) << "no value known for the new region";
  Push(std::string(kTemporary) + "M/E-1#40");
  EXPECT_EQ(KnobWithId(5)->valid, 0u) << "a value of the region left";
}

TEST_F(EffectAttribute, TheLaterDmeChannelsOfferNoEffectDissolve) {
  Open(kAttribute);
  constexpr int32_t kTitleX0 = 100 + 35 + 110 + 40, kTitleY0 = 151;
  auto title_grey = [&] {
    Tick();
    return CountColour(kTitleX0, kTitleY0, kTitleX0 + 59, kTitleY0 + 19, 0x787878) > 0;
  };
  const std::vector<const char*> offered = build::FourMe ? std::vector<const char*>{"DME5", "DME6"}
                                                         : std::vector<const char*>{"DME4"};
  const char* first_refused = build::FourMe ? "DME7" : "DME5";
  // The refused channel comes first, so the loop also proves that the greying is lifted again.
  // DME5 changes sides with the build: offered with FourMe, refused without.
  ChooseRegions({Code(first_refused)});
  EXPECT_EQ(BT_GetInhibit(49), BT_GREYED);
  EXPECT_TRUE(title_grey());
  for (const char* name : offered) {
    ChooseRegions({Code(name)});
    EXPECT_EQ(BT_GetInhibit(49), BT_RELEASED) << name;
    EXPECT_FALSE(title_grey()) << name;
  }
}

}  // namespace
