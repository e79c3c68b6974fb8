// The DME wipe vocabulary: pattern classes, channel numbers of paths, panel-knob steps, the number
// format, the DME channel status and aspect tables, and the Position knobs the buttons build.
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "components/buttons.h"
#include "components/special_knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "pages/operation/dme_wipe_params.h"

namespace {

// The channel count is read from the pattern text and the fold from its number. The mosaic check
// gets the folded number, so 7702 is judged as 1702. The fold is not a plain "subtract 6000 from
// anything in the 7000s": 7021 becomes 1021, but 7000 stays 7000.
TEST(DmeWipeParams, ChannelCountAndFolding) {
  struct Case {
    const char* pattern;
    int32_t channels;
    int32_t folded;
    bool mosaic;
  };
  const Case cases[] = {
      {"1021", 1, 1021, false}, {"7021", 1, 1021, false}, {"2621", 2, 2621, false},
      {"3601", 3, 3601, false}, {"4001", -1, 4001, false},                {"1701", 1, 1701, true},
      {"7702", 1, 1702, true},  {"7000", 1, 7000, false},                 {"", -1, 0, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    EXPECT_EQ(DmeWipe_ChannelCount(c.pattern), c.channels);
    const int32_t folded = DmeWipe_Fold(std::atoi(c.pattern));
    EXPECT_EQ(folded, c.folded);
    EXPECT_EQ(DmeWipe_IsMosaic(folded), c.mosaic);
  }
  EXPECT_EQ(DmeWipe_ChannelCount(nullptr), -1);
}

// The second argument has to match the number of @-separated parts. The six-part path gives -1
// when asked with 7 and its channel 1 when asked with 6, and an extra "@x" after a valid channel
// also gives -1. At the edges of the last part, 4 is accepted while 0 and 5 are refused.
TEST(DmeWipeParams, PathChannelNeedsTheExactShape) {
  EXPECT_EQ(DmeWipe_PathChannel("M/E-1@Key1@Transition@DME Wipe Adjust@Crop Mode@Crop@2", 7), 2);
  EXPECT_EQ(DmeWipe_PathChannel("M/E-1@Key1@Transition@DME Wipe Adjust@Crop Mode@Crop@4", 7), 4);
  EXPECT_EQ(DmeWipe_PathChannel("M/E-1@Key1@Transition@DME Wipe Adjust@Crop Mode@Crop@5", 7), -1);
  EXPECT_EQ(DmeWipe_PathChannel("M/E-1@Key1@Transition@DME Wipe Adjust@Crop Mode@Crop@0", 7), -1);
  EXPECT_EQ(DmeWipe_PathChannel("M/E-1@Key1@Transition@DME Wipe Adjust@Crop Mode@Crop@1@x", 7), -1);
  EXPECT_EQ(DmeWipe_PathChannel("M/E-1@DME Wipe@Modify@Crop Mode@Crop@1", 7), -1);
  EXPECT_EQ(DmeWipe_PathChannel("M/E-1@DME Wipe@Modify@Crop Mode@Crop@1", 6), 1);
  EXPECT_EQ(DmeWipe_PathChannel(nullptr, 6), -1);
}

TEST(DmeWipeParams, PanelKnobStepsAndNumbers) {
  // The step of every click count, and its sign on a turn back.
  const int32_t accel[] = {0,    8,    32,   76,   155,  284,  478,  752,  1121, 1600,
                           2204, 2933, 3787, 4766, 5870, 7099, 8453, 9932, 11536};
  // The click count is the index into the table, so this bound must follow the table's 19 entries.
  for (int32_t clicks = 0; clicks < 19; ++clicks) {
    EXPECT_EQ(DmeWipe_PanelStep(clicks), accel[clicks]) << clicks;
    EXPECT_EQ(DmeWipe_PanelStep(-clicks), -accel[clicks]) << -clicks;
  }
  // Beyond 18 clicks the step stays at the last entry in either direction, so 25 gives 11536 and
  // -400 gives -11536.
  const int32_t steps[][2] = {{25, 11536}, {-400, -11536}};
  for (const auto& s : steps) EXPECT_EQ(DmeWipe_PanelStep(s[0]), s[1]) << s[0];
  // The knob number is the digit that ends the path, with or without the LOCAL prefix; without a
  // digit the answer is -1.
  EXPECT_EQ(DmeWipe_PanelKnob("Panel@Common@Knob2"), 2);
  EXPECT_EQ(DmeWipe_PanelKnob("LOCAL@Panel@Common@Knob4"), 4);
  EXPECT_EQ(DmeWipe_PanelKnob("Panel@Common@Knob"), -1);
  EXPECT_EQ(DmeWipe_PanelKnob("M/E-1@DME Wipe@Modify"), -1);

  EXPECT_STREQ(DmeWipe_Number(12.5).text, "12.50");
  EXPECT_STREQ(DmeWipe_Number(-32).text, "-32.00");
  // A negated zero, or a value that rounds to zero, is sent without a sign.
  EXPECT_STREQ(DmeWipe_Number(-0.0).text, "0.00");
  EXPECT_STREQ(DmeWipe_Number(-0.001).text, "0.00");
  // Just past the halfway point this rounds to a nonzero hundredth, so the sign has to stay.
  EXPECT_STREQ(DmeWipe_Number(-0.005001).text, "-0.01");
}

TEST(DmeWipeParams, DmeStatusGivesEachChannelItsBankAndUser) {
  DmeChannelTable t;
  DmeChannels_Clear(&t);
  // Each channel takes two characters, bank then user: "10" puts channel 0 on bank 1 with user 0,
  // "11" puts channel 1 on bank 1 with user 1, and "FF" leaves a channel free with bank -1. The
  // text after the sixteenth character has no effect on the channels.
  DmeStatus_Parse(&t, "1011FFFFFFFFFFFF|3");
  EXPECT_EQ(t.bank[0], 1);
  EXPECT_EQ(t.user[0], 0);
  EXPECT_EQ(t.bank[1], 1);
  EXPECT_EQ(t.user[1], 1);
  for (int32_t i = 2; i < DME_STATUS_CHANNELS; ++i) EXPECT_EQ(t.bank[i], -1) << i;

  DmeStatus_Parse(&t, "FFFF28FFFFFFFF09");
  EXPECT_EQ(t.bank[2], 2);
  EXPECT_EQ(t.user[2], DME_USER_MAIN_WIPE);
  EXPECT_EQ(t.bank[7], 0);
  EXPECT_EQ(t.user[7], DME_USER_SUB_WIPE);
  // Channel 0 was taken by the previous status, so this shows that a parse replaces the whole
  // table instead of merging into it.
  EXPECT_EQ(t.bank[0], -1);

  // A value too short for all eight channels leaves the rest free; nothing past it is read.
  DmeStatus_Parse(&t, "10FF");
  EXPECT_EQ(t.bank[0], 1);
  for (int32_t i = 1; i < DME_STATUS_CHANNELS; ++i) EXPECT_EQ(t.bank[i], -1) << i;
  // The third character is only half a pair, so channel 1 stays free.
  DmeStatus_Parse(&t, "101");
  EXPECT_EQ(t.bank[0], 1);
  EXPECT_EQ(t.bank[1], -1);
  // A null status frees the channels too; bank 0 still held 1 from the parse before.
  DmeStatus_Parse(&t, nullptr);
  EXPECT_EQ(t.bank[0], -1);
}

TEST(DmeWipeParams, DmeAspectByUnitWithAndWithoutASwitcher) {
  DmeChannelTable t;
  DmeChannels_Clear(&t);
  // This global selects how a unit maps to channels. At zero a unit fills four channels in order:
  // DME1 writes 0 to 3 and DME2 writes 4 to 7.
  ActiveSwrCount = 0;
  EXPECT_EQ(DmeAspect_Parse(&t, "DME1,4:3,16:9,16:9,4:3"), 0);
  EXPECT_STREQ(t.aspect[0], "4:3");
  EXPECT_STREQ(t.aspect[1], "16:9");
  EXPECT_STREQ(t.aspect[3], "4:3");
  EXPECT_STREQ(t.aspect[4], "");
  EXPECT_EQ(DmeAspect_Parse(&t, "DME2,16:9,4:3,4:3,4:3"), 0);
  EXPECT_STREQ(t.aspect[4], "16:9");
  EXPECT_STREQ(t.aspect[7], "4:3");
  EXPECT_STREQ(t.aspect[0], "4:3");

  // Four fields, six fields: refused.
  EXPECT_EQ(DmeAspect_Parse(&t, "DME1,16:9,16:9,16:9"), -1);
  EXPECT_EQ(DmeAspect_Parse(&t, "DME1,16:9,16:9,16:9,16:9,16:9"), -1);
  // The refused texts carried 16:9 for this channel, so the old value shows that a refusal leaves
  // the table untouched.
  EXPECT_STREQ(t.aspect[0], "4:3");

  // With a switcher each unit gives its first aspect to its two channels.
  ActiveSwrCount = 1;
  // Unit 3 now covers channels 4 and 5, and only its first aspect counts. Channel 6 keeps the 4:3
  // that DME2 wrote earlier. By the same mapping unit 5 would start at channel 8, past the table's
  // end, and is refused.
  EXPECT_EQ(DmeAspect_Parse(&t, "DME3,16:9,4:3,4:3,4:3"), 0);
  EXPECT_STREQ(t.aspect[4], "16:9");
  EXPECT_STREQ(t.aspect[5], "16:9");
  EXPECT_STREQ(t.aspect[6], "4:3");
  EXPECT_EQ(DmeAspect_Parse(&t, "DME5,16:9,4:3,4:3,4:3"), -1);
  EXPECT_EQ(DmeAspect_Parse(&t, "DME0,16:9,4:3,4:3,4:3"), -1);
  // An aspect text longer than the table holds is cut.
  EXPECT_EQ(DmeAspect_Parse(&t, "DME1,16:9 wide screen,4:3,4:3,4:3"), 0);
  EXPECT_STREQ(t.aspect[0], "16:9 wi");
  // The global outlives this test. The EXPECT checks above do not return on failure, so the reset
  // is reached even then.
  ActiveSwrCount = 0;
}

TEST(DmeWipeParams, BankInText) {
  // Zero is a real bank here, so callers must test for -1, not for zero, to detect a text without
  // one.
  EXPECT_EQ(DmeWipe_BankInText("PGM/PST@DSK1"), 0);
  EXPECT_EQ(DmeWipe_BankInText("M/E-3@Key2"), 3);
  EXPECT_EQ(DmeWipe_BankInText("M/E-4@Key5"), 4);
  EXPECT_EQ(DmeWipe_BankInText("M/E-5@Key1"), build::FourMe ? -1 : 5);
  EXPECT_EQ(DmeWipe_BankInText("Misc@Key1"), -1);
}

// The Position button's knobs come from the buttons' special knob 104; they are the Modify page's
// Position tables: V only for the brick patterns, H, V and the relative pair otherwise.
TEST(DmeWipeParams, PositionKnobsOfTheModifyPage) {
  struct Row {
    int32_t id;
    const char* label;
    double minimum, maximum;
    const char* path;
  };
  const std::vector<Row> vertical = {{2, "V", -200, 200, "LOCAL@Panel@Common@Knob1"}};
  const std::vector<Row> full = {{1, "H", -200, 200, "LOCAL@Panel@Common@Knob0"},
                                 {2, "V", -200, 200, "LOCAL@Panel@Common@Knob1"},
                                 {4, "Relative H", -400, 400, "LOCAL@Panel@Common@Knob3"},
                                 {5, "Relative V", -400, 400, "LOCAL@Panel@Common@Knob4"}};
  struct Case {
    const char* pattern;
    const std::vector<Row>* rows;
  };
  // The brick patterns are not one continuous range: 2805 lies between 2804 and 2811 yet gets the
  // full set.
  const Case cases[] = {{"2801", &vertical}, {"2804", &vertical}, {"2811", &vertical}, {"2814", &vertical},
                        {"2805", &full},     {"2651", &full},     {"1021", &full},     {"", &full}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    KnobContext context{};
    context.code = 104;
    context.item[1] = c.pattern;
    context.label = "Position";
    const SpecialKnobChoice choice = SpecialKnob_Choose(context);
    ASSERT_EQ(choice.build, KnobBuild::Create);
    ASSERT_NE(choice.table, nullptr);
    size_t n = 0;
    // The table carries no length; a record with an id below 1 ends it.
    for (const KnobRecord* k = choice.table; k->id >= 1; ++k, ++n) {
      // A table longer than expected stops the test here, before the row lookup runs past the
      // vector; a shorter one is caught by the count check after the loop.
      ASSERT_LT(n, c.rows->size());
      const Row& want = (*c.rows)[n];
      EXPECT_EQ(k->id, want.id);
      EXPECT_STREQ(k->label, want.label);
      EXPECT_EQ(k->format, 2u);
      EXPECT_EQ(k->minimum, want.minimum);
      EXPECT_EQ(k->maximum, want.maximum);
      EXPECT_STREQ(k->path, want.path);
      EXPECT_EQ(k->step, 10);
    }
    EXPECT_EQ(n, c.rows->size());
  }
}

}  // namespace
