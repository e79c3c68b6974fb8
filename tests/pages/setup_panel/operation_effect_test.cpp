// The Effect Mode page (settings for every effect unit at once, the default key-frame duration
// keypad) and the Button Tally page (the held choice and the timed Execute wait).
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/log.h"
#include "tests/support/log_echo.h"
#include "tests/pages/setup_panel/operation_harness.h"

namespace {

using namespace operation_test;

// Drives two Operation pages by touches and scripted server reports, then compares the puts the
// pages send with the lists expected. A touch sends a request, while the rows and the stored state
// follow the server's answer, so the tests report a value first, drain the sent lines and then
// act. The effect tests need the 25 frames per second their fixture sets up. The tally tests look
// inside Execute's blocking wait through the fake clock's delay hook.
constexpr uint32_t kEffectMode = 0x73260002, kButtonTally = 0x73260009;
// The order is part of the expectation, since the put lists are compared element by element. The
// twelve DEV units are the ones that share the DDR/VTR rewind button.
constexpr const char* kUnits[] = {"QTR",  "DME",  "DEV1",  "DEV2",  "DEV3",  "DEV4",  "DEV5",  "DEV6",  "DEV7",
                                  "DEV8", "DEV9", "DEV10", "DEV11", "DEV12", "P-Bus", "GPI",   "MACRO"};
// The swmenu4 build has no button 35 on this page, and its rows from Rewind on stand one higher.
constexpr int32_t kRewindRow = build::FourMe ? 2 : 3, kDurationRow = build::FourMe ? 4 : 5;

// Builds the complete answer to one touch: 17 puts, one for each unit. Comparing it with Puts()
// also catches a missing, extra or reordered line.
std::vector<std::string> ToAllUnits(const std::string& item, const std::string& value) {
  std::vector<std::string> out;
  for (const char* unit : kUnits) out.push_back("put " + Op("Effect Mode@" + item + "@") + unit + "#" + value);
  return out;
}

class PanelEffectMode : public OperationPanelTest {
 protected:
  void SetUp() override {
    OperationPanelTest::SetUp();
    Show(kEffectMode);
    // The harness starts at 30 frames per second. This report brings it to 25, and the duration
    // numbers below depend on that.
    Report("Engineering Setup@System@Format@Video Format@PNL1", "25/50,1080i");
    ASSERT_EQ(TimecodeFps, 25);
  }
};

TEST_F(PanelEffectMode, EntryAddsEveryUnitsItems) {
  // Throws away what the fixture's own Show sent, so that the counts below cover a single entry.
  Sent();
  Show(kEffectMode);
  std::vector<std::string> adds;
  for (const std::string& line : Starting(Sent(), "add " + Op("Effect Mode@")))
    if (line.find("@Effect Auto Save@") != std::string::npos || line.find("@Default KF Duration@") != std::string::npos ||
        line.find("@Rewind&1st KF@") != std::string::npos)
      adds.push_back(line);
  // 17 auto save items, 17 durations, 12 DDR/VTR rewinds and 3 single rewinds (GPI, P-Bus, MACRO).
  // The groups therefore start at 0, 17 and 34.
  ASSERT_EQ(adds.size(), 17u + 17u + 12u + 3u);
  EXPECT_EQ(adds[0], "add " + Op("Effect Mode@Effect Auto Save@QTR"));
  EXPECT_EQ(adds[17], "add " + Op("Effect Mode@Default KF Duration@QTR"));
  EXPECT_EQ(adds[34], "add " + Op("Effect Mode@Rewind&1st KF@DDR/VTR@DEV1"));
  EXPECT_EQ(adds.back(), "add " + Op("Effect Mode@Rewind&1st KF@MACRO@MACRO"));
  EXPECT_EQ(CellOf(1, 0, kDurationRow), "Default KF Duration");
  EXPECT_EQ(ButtonOf(35) != nullptr, !build::FourMe);
}

TEST_F(PanelEffectMode, DurationKeypadTrimsWithinAMinuteAndRefusesBadFields) {
  TouchButton(50);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Duration");
  // One frame short of a minute: 60 * 25 - 1 = 1499.
  EXPECT_EQ(BoxCurrent.maximum, 1499.0);
  EXPECT_EQ(BoxCurrent.minimum, 0.0);
  Box_Close();

  // 1375 frames / 25 = 55 seconds, a start value close enough to the limit for a trim to pass it.
  Report(Op("Effect Mode@Default KF Duration@DEV1"), "1375");
  EXPECT_EQ(CellOf(1, 1, kDurationRow), "55:00");
  Sent();
  // A leading T trims the reported value: 1375 + 10 * 25 = 1625, which is cut to 1499.
  EffectMode_DurationEntered(BoxArg("T10:00"));
  EXPECT_EQ(Puts(), ToAllUnits("Default KF Duration", "1499"));
  // The base is still the reported 1375, as the put before did not change it: 1375 - 59 * 25 =
  // -100, which is raised to 0.
  EffectMode_DurationEntered(BoxArg("T-59:00"));
  EXPECT_EQ(Puts(), ToAllUnits("Default KF Duration", "0"));
  // An absolute entry is not limited.
  EffectMode_DurationEntered(BoxArg("01:10:00"));
  EXPECT_EQ(Puts(), ToAllUnits("Default KF Duration", std::to_string(70 * 25)));
  // 30 frames do not exist at 25 frames per second.
  const std::string log = LogEcho([] { EffectMode_DurationEntered(BoxArg("T10:30")); });
  // A refused entry must send nothing at all and leave a log line naming the item.
  EXPECT_TRUE(Puts().empty());
  EXPECT_NE(log.find("Default KF Duration"), std::string::npos);
  // The rows change only with the server's report; a value that is no number changes nothing.
  EXPECT_EQ(CellOf(1, 1, kDurationRow), "55:00");
  Report(Op("Effect Mode@Default KF Duration@DEV1"), "abc");
  EXPECT_EQ(CellOf(1, 1, kDurationRow), "55:00");
}

// Buttons toggle against the last reported value: auto save was reported true, so the touch puts
// false, while the rewinds have no report yet and put true.
TEST_F(PanelEffectMode, AutoSaveAndRewindButtonsPutTheOppositeToTheirUnits) {
  Report(Op("Effect Mode@Effect Auto Save@DEV1"), "true");
  EXPECT_TRUE(On(49));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), ToAllUnits("Effect Auto Save", "false"));

  TouchButton(53);
  const std::vector<std::string> dev = Puts();
  // Button 53 covers the DEV units alone, hence 12 puts instead of 17.
  ASSERT_EQ(dev.size(), 12u);
  EXPECT_EQ(dev.front(), "put " + Op("Effect Mode@Rewind&1st KF@DDR/VTR@DEV1#true"));
  EXPECT_EQ(dev.back(), "put " + Op("Effect Mode@Rewind&1st KF@DDR/VTR@DEV12#true"));

  struct Single {
    int32_t button;
    const char* item;
  };
  for (const Single& c : {Single{51, "GPI@GPI"}, Single{52, "P-Bus@P-Bus"}}) {
    TouchButton(c.button);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Effect Mode@Rewind&1st KF@") + c.item + "#true"});
    Report(Op("Effect Mode@Rewind&1st KF@") + c.item, "true");
    EXPECT_TRUE(On(c.button)) << c.item;
    EXPECT_EQ(CellOf(1, 1, kRewindRow), "Enable") << c.item;
    // Back to false before the next unit, so that the next Enable can come only from the unit then
    // reported.
    Report(Op("Effect Mode@Rewind&1st KF@") + c.item, "false");
    EXPECT_EQ(CellOf(1, 1, kRewindRow), "Disable") << c.item;
  }
  Report(Op("Effect Mode@Rewind&1st KF@MACRO@MACRO"), "true");
  EXPECT_EQ(CellOf(1, 1, kRewindRow), "Enable");
  EXPECT_TRUE(On(54));
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Op("Effect Mode@Rewind&1st KF@MACRO@MACRO#false")});
  Report(Op("Effect Mode@Rewind&1st KF@MACRO@MACRO"), "false");
  EXPECT_EQ(CellOf(1, 1, kRewindRow), "Disable");
  EXPECT_FALSE(On(54));
}

class PanelButtonTally : public OperationPanelTest {
 protected:
  static const Button* Type(int32_t id) { return ButtonOf(id); }
};

// A touched type is lit at once but marked undecided, and the reported one goes dark. Execute
// sends it, and the mark goes when the server reports the same type.
TEST_F(PanelButtonTally, ChoiceIsUndecidedUntilExecuteSendsItUnderATimedWait) {
  Show(kButtonTally);
  EXPECT_TRUE(Has(Sent(), "add " + Op("Button Tally@Tally Type")));
  Report({{Op("Button Tally"), "System"}, {Op("Button Tally@Tally Type"), "R3"}});
  EXPECT_TRUE(On(35));
  EXPECT_EQ(Type(35)->undecided, 0);
  TouchButton(50);
  EXPECT_TRUE(On(50));
  EXPECT_EQ(Type(50)->undecided, 1);
  EXPECT_FALSE(On(35));

  Sent();
  // Forgets earlier delays, so that the count below belongs to Execute alone.
  clock_.ClearDelays();
  std::vector<std::string> in_wait;
  int32_t box_kind = 0;
  std::string box_text, box_title;
  bool first = true;
  // TouchButton(54) returns only after the wait, when the box is already closed. The first delay
  // is thus the place to catch the open box and to see that both puts went out before the waiting
  // began.
  clock_.OnDelay([&](uint32_t) {
    if (!first) return;
    first = false;
    in_wait = Sent();
    box_kind = Box_GetOpenKind();
    box_text = BoxCurrent.text;
    box_title = BoxCurrent.title;
  });
  TouchButton(54);
  // The hook holds references to this test's locals and must be gone before they are.
  clock_.OnDelay(nullptr);
  EXPECT_EQ(in_wait, (std::vector<std::string>{"put " + Op("Button Tally@Tally Type#R6"),
                                               "put " + Op("Button Tally#System")}));
  EXPECT_EQ(box_kind, BOX_PROGRESS);
  EXPECT_EQ(box_title, "Button Tally Define");
  EXPECT_EQ(box_text, "Wait a moment, please.");
  // A hundred delays of 98 each, not two elements: the round brackets select the count and value
  // constructor.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(100, 98));
  EXPECT_EQ(Box_GetOpenKind(), 0);

  Report(Op("Button Tally@Tally Type"), "R6");
  EXPECT_TRUE(On(50));
  EXPECT_EQ(Type(50)->undecided, 0);
}

TEST_F(PanelButtonTally, ProgressBoxHasNoKeyAndEndsAtAHundred) {
  Show(kButtonTally);
  bool keyless = true;
  clock_.OnDelay([&](uint32_t) {
    // The results are and-ed, so one delay with a key on the box fails the test. A list whose
    // first id is below 1 counts as empty.
    keyless = keyless && (BoxCurrent.keys == nullptr || BoxCurrent.keys[0].id < 1);
  });
  TouchButton(54);
  clock_.OnDelay(nullptr);
  EXPECT_TRUE(keyless);
  // Also shows that the wait really ran; without any delay, keyless would keep its starting true.
  EXPECT_EQ(clock_.Delays().size(), 100u);
}

TEST_F(PanelButtonTally, IndependIsHeldUndecidedAndExecuteKeepsThePendingType) {
  Show(kButtonTally);
  Report({{Op("Button Tally"), "System"}, {Op("Button Tally@Tally Type"), "R3"}});
  TouchButton(37);
  EXPECT_TRUE(On(37));
  EXPECT_EQ(Type(37)->undecided, 1);
  // A type reported meanwhile is stored as the pending type and keeps Independ lit.
  Report(Op("Button Tally@Tally Type"), "R7");
  EXPECT_TRUE(On(37));
  Sent();
  TouchButton(54);
  // The type goes out before the mode even for Independ, and it is the R7 reported during the
  // hold, not the earlier R3.
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + Op("Button Tally@Tally Type#R7"),
                                              "put " + Op("Button Tally#Independ")}));
  // With the server independent every type choice is undecided.
  Report(Op("Button Tally"), "Independ");
  EXPECT_EQ(Type(37)->undecided, 0);
  TouchButton(34);
  EXPECT_TRUE(On(34));
  EXPECT_EQ(Type(34)->undecided, 1);
}

TEST_F(PanelButtonTally, TopPageShowsWhatThisPageLearnt) {
  Show(kButtonTally);
  Report({{Op("Button Tally"), "System"}, {Op("Button Tally@Tally Type"), "R2"}});
  Show(0x73260000);
  EXPECT_EQ(CellOf(1, 1, 0), "System R2");
  // The lock is taken before the page is shown again, so the entry itself has to grey the buttons,
  // Execute (54) included.
  ScopedSetupLock lock(kButtonTally);
  Show(kButtonTally);
  EXPECT_EQ(GreyedOf({33, 34, 35, 36, 37, 49, 50, 51, 52, 54}),
            (std::vector<int32_t>{33, 34, 35, 36, 37, 49, 50, 51, 52, 54}));
}

}  // namespace
