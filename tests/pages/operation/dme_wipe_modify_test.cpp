// The bank DME wipe Modify page through the page engine and the scripted server: pattern classes
// and channel set-up, position lamps and Position Select, channel select, the lock, 4:3 crop, and
// the Position, Size and Crop knobs with the panel knobs and defaults.
#include "core/build_config.h"
#include "core/listeners.h"
#include "pages/operation/dme_wipe_modify.h"
#include "tests/pages/operation/dme_wipe_harness.h"

namespace {

using namespace dme_test;

constexpr uint32_t kModify = 0x11650000;
const std::string kBase = "M/E-1@DME Wipe@Modify@";
const std::string kPattern = "M/E-1@DME Wipe@Pattern Select@Pattern";
const std::vector<int32_t> kAll = {17, 18, 19, 20, 21, 22, 33, 34, 49, 50, 35, 36, 37};

class DmeModifyTest : public DmeWipePageTest {
 protected:
  void ShowWithPattern(const std::string& pattern, uint32_t page = kModify, const std::string& item = kPattern) {
    ASSERT_EQ(Show(page), page);
    Push(item + "#" + pattern);
    Sent();
    LocalPosts();
  }
  // H and V of channel n reported (the first value of each only asks for all channels' values).
  void ReportPosition(int n, const std::string& h, const std::string& v) {
    const std::string ch = std::to_string(n);
    Push({kBase + "Position@Position@H@" + ch + "#" + h, kBase + "Position@Position@V@" + ch + "#" + v});
  }
};

TEST_F(DmeModifyTest, EntrySubscribesThePatternAndTheDmeItems) {
  ASSERT_EQ(Show(kModify), kModify);
  const auto sent = Sent();
  EXPECT_TRUE(Has(sent, "read Engineering Setup@System@Format@DME Aspect"));
  EXPECT_TRUE(Has(sent, "add M/E-1@Key1@Processed Key@DME Status"));
  EXPECT_TRUE(Has(sent, "add " + kPattern));
  EXPECT_EQ(Inhibited(kAll), std::vector<int32_t>{});
}

// The button classes of the patterns and the channels they use.
TEST_F(DmeModifyTest, PatternClassesSetTheButtonsAndTheChannels) {
  struct Case {
    const char* pattern;
    std::vector<int32_t> inhibited;
    int channels;
    bool position, size, v_only;
  };
  const Case cases[] = {
      {"1031", {18, 19, 21, 36, 37}, 1, true, false, false},                     // A
      {"7031", {18, 19, 21, 36, 37}, 1, true, false, false},                     // A, folded
      {"1201", {18, 21, 36, 37}, 1, true, true, false},                          // B
      {"2861", {18, 21, 37}, 2, true, true, false},                              // B, two channels
      {"1701", {17, 18, 19, 20, 21, 22, 33, 34, 49, 50, 35, 36, 37}, -1, false, false, false},  // C
      {"2803", {18, 19, 21, 35, 36, 37}, 2, true, false, true},                  // D: select locked
      {"1950", {18, 21, 36, 37}, 1, true, true, false},                          // E
      {"3950", {18, 21}, 3, true, true, false},                                  // E, three channels
      {"1021", {17, 18, 19, 21, 33, 34, 49, 50, 36, 37}, 1, false, false, false},  // F
      {"2705", {17, 18, 19, 21, 33, 34, 49, 50, 35, 36, 37}, 2, false, false, false},  // F, select locked
      {"3601", {17, 18, 19, 21, 33, 34, 49, 50, 35, 36, 37}, 3, false, false, false},  // F, select locked
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.pattern);
    ASSERT_EQ(Show(0x11640000), 0x11640000u);
    ASSERT_EQ(Show(kModify), kModify);
    Sent();
    Push(kPattern + "#" + c.pattern);
    EXPECT_EQ(Inhibited(kAll), c.inhibited);
    const auto sent = Sent();
    if (c.channels < 0) {
      EXPECT_TRUE(Containing(sent, kBase).empty());
      continue;
    }
    EXPECT_EQ(DmeWipeModifyState.count, c.channels);
    EXPECT_EQ(VOnlyPosition, c.v_only ? 1 : 0);
    for (int n = 1; n <= 3; ++n) {
      const std::string ch = std::to_string(n);
      const bool used = n <= c.channels;
      EXPECT_EQ(Has(sent, "add " + kBase + "Crop Mode@Crop@" + ch), used) << n;
      EXPECT_EQ(Has(sent, "add " + kBase + "Position@Position@" + ch), used && c.position) << n;
      EXPECT_EQ(Has(sent, "read " + kBase + "Position@Position@V@" + ch), used && c.position) << n;
      EXPECT_EQ(Has(sent, "read " + kBase + "Position@Position@H@" + ch), used && c.position && !c.v_only) << n;
      EXPECT_EQ(Has(sent, "add " + kBase + "Size@" + ch), used && c.size) << n;
    }
  }
}

// The classes by their first and last members and their neighbours outside: the buttons each
// pattern releases (4:3 Crop stays grey: no DME channel of the bank is known).
TEST_F(DmeModifyTest, EveryClassReachesToItsLastMemberAndNoFurther) {
  const std::vector<int32_t> a1 = {18, 19, 21, 36, 37}, b1 = {18, 21, 36, 37}, b2 = {18, 21, 37},
                             d2 = {18, 19, 21, 35, 36, 37}, e3 = {18, 21},
                             f1 = {17, 18, 19, 21, 33, 34, 49, 50, 36, 37}, f2 = {17, 18, 19, 21, 33, 34, 49, 50, 37},
                             f2_locked = {17, 18, 19, 21, 33, 34, 49, 50, 35, 36, 37},
                             f3 = {17, 18, 19, 21, 33, 34, 49, 50};
  const struct {
    const char* pattern;
    const std::vector<int32_t>* inhibited;
  } cases[] = {
      {"1381", &a1},  {"1391", &a1},  {"1392", &f1},  {"1393", &a1},  {"1394", &a1},  {"1395", &f1},
      {"1396", &a1},  {"1208", &b1},  {"1209", &f1},  {"1220", &f1},  {"1221", &b1},  {"1224", &b1},
      {"1225", &f1},  {"1251", &b1},  {"1252", &f1},  {"2651", &b2},  {"2652", &b2},  {"2653", &f2},
      {"2850", &f2},  {"2851", &b2},  {"2854", &b2},  {"2855", &f2},  {"2864", &b2},  {"2865", &f2},
      {"2801", &d2},  {"2804", &d2},  {"2805", &f2},  {"2811", &d2},  {"2814", &d2},  {"2815", &f2},
      {"1901", &b1},  {"1999", &b1},  {"2901", &b2},  {"2999", &b2},  {"3901", &e3},  {"3999", &e3},
      {"2700", &f2},  {"2701", &f2_locked}, {"2750", &f2_locked}, {"2751", &f2}, {"3602", &f3},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.pattern);
    ASSERT_EQ(Show(0x11640000), 0x11640000u);
    ASSERT_EQ(Show(kModify), kModify);
    Push(kPattern + "#" + c.pattern);
    EXPECT_EQ(Inhibited(kAll), *c.inhibited);
  }
}

TEST_F(DmeModifyTest, MosaicTurnsEveryLampOff) {
  ShowWithPattern("1201");
  Push(kPattern + "#1701");
  const auto lamps = LocalPosts();
  for (const char* lamp : {"LOCAL@Modify@Position@Position#false", "LOCAL@Modify@Size#false",
                           "LOCAL@Modify@Crop Mode@Crop#false", "LOCAL@Modify@Ch Select@1st Ch#false",
                           "LOCAL@Modify@Ch Select@2nd Ch#false", "LOCAL@Modify@Ch Select@3rd Ch#false",
                           "LOCAL@Modify@Position Select@Top Left#false", "LOCAL@Modify@Position Select@Bttm Right#false"})
    EXPECT_TRUE(Has(lamps, lamp)) << lamp;
}

TEST_F(DmeModifyTest, CenterWaitsForThePositionAndTheLampsFollowHAndV) {
  ShowWithPattern("1201");
  EXPECT_EQ(InhibitOf(18), BT_GREYED);
  Push(kBase + "Position@Position@1#true");
  EXPECT_EQ(InhibitOf(18), BT_RELEASED);
  auto sent = Sent();
  EXPECT_TRUE(Has(sent, "read " + kBase + "Position@Position@H@1"));
  EXPECT_TRUE(Has(sent, "read " + kBase + "Position@Position@V@1"));
  // The first H and V after the pattern only ask for every channel's values.
  ReportPosition(1, "-10", "5");
  sent = Sent();
  EXPECT_TRUE(Has(sent, "read " + kBase + "Position@Position@H@1"));
  EXPECT_TRUE(Has(sent, "read " + kBase + "Position@Position@V@1"));
  LocalPosts();
  ReportPosition(1, "-10", "5");
  const auto lamps = LocalPosts();
  ASSERT_GE(lamps.size(), 4u);
  EXPECT_EQ(std::vector<std::string>(lamps.end() - 4, lamps.end()),
            (std::vector<std::string>{"LOCAL@Modify@Position Select@Top Left#true",
                                      "LOCAL@Modify@Position Select@Top Right#false",
                                      "LOCAL@Modify@Position Select@Bttm Left#false",
                                      "LOCAL@Modify@Position Select@Bttm Right#false"}));
  Sent();
  Touch(250, 480);  // Bottom Right
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kBase + "Position@Position@H@1#10.00",
                                                       "put " + kBase + "Position@Position@V@1#-5.00"}));
  // The corner now lit does nothing; Center puts the channel's centre.
  TouchButton(50);
  EXPECT_TRUE(SentWord("put").empty());
  TouchButton(18);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kBase + "Position@Center@1#true"});
  // The position off: Center inhibited, the corners dark.
  Push(kBase + "Position@Position@1#false");
  EXPECT_EQ(InhibitOf(18), BT_GREYED);
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Modify@Position Select@Top Left#false"));
}

// The current channel's crop on/off lights the Crop lamp and follows the Crop button: off drops the
// sides, on with Crop selected adds them again; the sides show on their knobs.
TEST_F(DmeModifyTest, CropOnOffOfTheCurrentChannelLightsTheLampAndFollowsTheSelection) {
  ShowWithPattern("2861");
  TouchButton(20);
  ASSERT_EQ(BT_GetSelected(), 20);
  const std::string crop = kBase + "Crop Mode@Crop@";
  Push({crop + "Top@1#40", crop + "Right@1#25"});
  EXPECT_DOUBLE_EQ(KnobWithId(2)->value, 40);
  EXPECT_DOUBLE_EQ(KnobWithId(0x13)->value, 25);
  Sent();
  LocalPosts();
  Push(crop + "2#false");
  EXPECT_TRUE(Containing(LocalPosts(), "Crop Mode@Crop#").empty());
  EXPECT_TRUE(SentWord("remove").empty());
  Push(crop + "1#false");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Modify@Crop Mode@Crop#false"));
  EXPECT_EQ(Containing(SentWord("remove"), crop).size(), 4u);
  Push(crop + "1#true");
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@Modify@Crop Mode@Crop#true"));
  EXPECT_EQ(Containing(SentWord("add"), kBase), (std::vector<std::string>{"add " + crop + "Top@1", "add " + crop + "Left@1",
                                                       "add " + crop + "Right@1", "add " + crop + "Bottom@1"}));
}

// A second touch of Position switches the position of every channel in use off and drops the H and V
// items of every channel.
TEST_F(DmeModifyTest, PositionTouchedAgainSwitchesThePositionOffAndDropsItsKnobs) {
  ShowWithPattern("2861");
  TouchButton(17);
  ASSERT_EQ(BT_GetSelected(), 17);
  Sent();
  TouchButton(17);
  const auto sent = Sent();
  EXPECT_EQ(Starting(sent, "put "), (std::vector<std::string>{"put " + kBase + "Position@Position@1#false",
                                                              "put " + kBase + "Position@Position@2#false"}));
  EXPECT_EQ(Containing(Starting(sent, "remove "), kBase),
            (std::vector<std::string>{"remove " + kBase + "Position@Position@H@1", "remove " + kBase + "Position@Position@V@1",
                                      "remove " + kBase + "Position@Position@H@2", "remove " + kBase + "Position@Position@V@2"}));
  EXPECT_EQ(DmeWipeModifyState.position_knobs, 0);
}

TEST_F(DmeModifyTest, VerticalOnlyPatternSubscribesVOnly) {
  ShowWithPattern("2803");
  EXPECT_EQ(InhibitOf(18), BT_GREYED);
  Push(kBase + "Position@Position@1#true");
  EXPECT_EQ(Containing(Sent(), "@H@"), std::vector<std::string>{});
  TouchButton(17);
  const auto sent = Sent();
  EXPECT_TRUE(Has(sent, "add " + kBase + "Position@Position@V@1"));
  EXPECT_TRUE(Has(sent, "add " + kBase + "Position@Position@V@2"));
  EXPECT_EQ(Containing(sent, "@H@"), std::vector<std::string>{});
  // The Position knobs of this pattern: V only.
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_EQ(KnobWithId(1), nullptr);
}

TEST_F(DmeModifyTest, ChannelSelectKeepsOneChannelInUse) {
  ShowWithPattern("2861");
  TouchButton(35);  // 1st Ch off: channel 2 becomes current
  EXPECT_EQ(DmeWipeModifyState.current, 1);
  EXPECT_EQ(DmeWipeModifyState.in_use[0], 0);
  auto sent = Sent();
  EXPECT_TRUE(Has(sent, "add " + kBase + "Crop Mode@Crop@2"));
  EXPECT_TRUE(Has(sent, "add " + kBase + "Position@Position@2"));
  EXPECT_TRUE(Has(sent, "add " + kBase + "Size@2"));
  LocalPosts();
  TouchButton(36);  // the last channel in use off: 1st Ch comes back
  const auto lamps = LocalPosts();
  EXPECT_TRUE(Has(lamps, "LOCAL@Modify@Ch Select@1st Ch#true"));
  EXPECT_TRUE(Has(lamps, "LOCAL@Modify@Ch Select@2nd Ch#false"));
  EXPECT_EQ(DmeWipeModifyState.current, 0);
  EXPECT_EQ(DmeWipeModifyState.in_use[0], 1);
  EXPECT_EQ(DmeWipeModifyState.in_use[1], 0);
}

TEST_F(DmeModifyTest, FourThreeCropFollowsTheBankDmeWipeChannel) {
  ASSERT_EQ(Show(kModify), kModify);
  // Channel 3 runs M/E-1's main-side DME wipe, channel 4 belongs to the bank too.
  Push({"M/E-1@Key1@Processed Key@DME Status#FFFF1810FFFFFFFF",
        "Engineering Setup@System@Format@DME Aspect#DME1,16:9,16:9,16:9,4:3", kPattern + "#2861"});
  EXPECT_EQ(InhibitOf(21), BT_RELEASED);
  TouchButton(21);
  EXPECT_EQ(Containing(SentWord("put"), "4:3 Crop"),
            (std::vector<std::string>{"put " + kBase + "Crop Mode@4:3 Crop@1#true", "put " + kBase + "Crop Mode@4:3 Crop@2#true"}));
  // The second channel is 4:3: channel 2 current, the button inhibited.
  TouchButton(35);
  EXPECT_EQ(DmeWipeModifyState.current, 1);
  EXPECT_EQ(InhibitOf(21), BT_GREYED);
  // Channel 1 back: the status of another user leaves the page's flags as they were.
  TouchButton(35);
  Push("M/E-1@Key1@Processed Key@DME Status#FFFF1110FFFFFFFF");
  EXPECT_EQ(InhibitOf(21), BT_RELEASED);
}

// After a pattern that takes no crop the 4:3 rule runs again with the next DME status: swmenu4 keeps
// the button inhibited, swmenu5 follows the rule.
TEST_F(DmeModifyTest, FourThreeCropAfterAMosaicPatternByBuild) {
  ASSERT_EQ(Show(kModify), kModify);
  const std::string status = "M/E-1@Key1@Processed Key@DME Status#18FFFFFFFFFFFFFF";
  Push({"Engineering Setup@System@Format@DME Aspect#DME1,16:9,16:9,16:9,16:9", status, kPattern + "#1001"});
  ASSERT_EQ(InhibitOf(21), BT_RELEASED);
  Push(kPattern + "#1701");
  EXPECT_EQ(InhibitOf(21), BT_GREYED);
  Push(status);
  EXPECT_EQ(InhibitOf(21), build::FourMe ? BT_GREYED : BT_RELEASED);
}

// The second channel's flag comes from the next channel of the same DME unit only: from the
// bank's channel at the first, second and third place of a unit, never across to the next unit,
// where the flag keeps what it had.
TEST_F(DmeModifyTest, FourThreeCropOfTheSecondChannelStaysWithinItsDmeUnit) {
  ASSERT_EQ(Show(kModify), kModify);
  const struct {
    const char* what;
    const char* status;
    const char* aspect1;  // DME1: channels 1-4
    const char* aspect2;  // DME2: channels 5-8
    int32_t first, second;  // 4:3 Crop with the 1st and with the 2nd channel current
  } cases[] = {
      {"first place: the second channel is 4:3", "1810FFFFFFFFFFFF", "DME1,16:9,4:3,16:9,16:9",
       "DME2,16:9,16:9,16:9,16:9", BT_RELEASED, BT_GREYED},
      {"third place: the fourth channel is 16:9", "FFFF1810FFFFFFFF", "DME1,4:3,4:3,4:3,16:9",
       "DME2,16:9,16:9,16:9,16:9", BT_GREYED, BT_RELEASED},
      {"last place: the next unit's 4:3 channel is not the pattern's", "FFFFFF1810FFFFFF", "DME1,4:3,4:3,4:3,16:9",
       "DME2,4:3,4:3,4:3,4:3", BT_RELEASED, BT_RELEASED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Push({std::string("Engineering Setup@System@Format@DME Aspect#") + c.aspect1,
          std::string("Engineering Setup@System@Format@DME Aspect#") + c.aspect2,
          std::string("M/E-1@Key1@Processed Key@DME Status#") + c.status, kPattern + "#2861"});
    ASSERT_EQ(DmeWipeModifyState.current, 0);
    EXPECT_EQ(InhibitOf(21), c.first);
    TouchButton(35);
    ASSERT_EQ(DmeWipeModifyState.current, 1);
    EXPECT_EQ(InhibitOf(21), c.second);
    TouchButton(35);
  }
}

// On the small switcher PGM/PST's 4:3 Crop follows the bank's switcher aspect whatever its DME
// channel is; an M/E bank there still follows its channel.
TEST_F(DmeModifyTest, FourThreeCropOfPgmPstOnTheSmallSwitcherFollowsItsSwitcherAspect) {
  // Every DME channel is not 4:3 (a DME Aspect value derives the units again: the model after it).
  ASSERT_EQ(Show(kModify), kModify);
  Push("Engineering Setup@System@Format@DME Aspect#DME1,16:9,16:9,16:9,16:9");
  Model(256);
  const struct {
    uint32_t page;
    const char* prefix;
    const char* status;  // the bank's main-side DME wipe on channel 1
    int32_t word;        // the bank's switcher aspect word
    int32_t want;
  } cases[] = {
      {0x14650000, "PGM/PST", "08FFFFFFFFFFFFFF", 0, BT_GREYED},
      {0x14650000, "PGM/PST", "08FFFFFFFFFFFFFF", 1, BT_RELEASED},
      {kModify, "M/E-1", "18FFFFFFFFFFFFFF", 0, BT_RELEASED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.prefix) + " " + std::to_string(c.word));
    SwrAspect[static_cast<int32_t>(Bank_ToRow(c.page == kModify ? BankIndex(1) : BANK_PP))] = c.word;
    ASSERT_EQ(Show(c.page), c.page);
    Push({std::string("M/E-1@Key1@Processed Key@DME Status#") + c.status,
          std::string(c.prefix) + "@DME Wipe@Pattern Select@Pattern#2861"});
    EXPECT_EQ(InhibitOf(21), c.want);
  }
}

// Above 7000 the 4:3 Crop button follows the bank's word of the Switcher Aspect value as the server
// reports it: one word a bank in panel order, then User (swmenu4 has no M/E-5 word, so its P/P word
// is the fifth and its User word the sixth).
TEST_F(DmeModifyTest, FourThreeCropAbove7000FollowsTheBanksWordOfTheReportedSwitcherAspect) {
  me_test::ActivateSwitcher(512);
  ASSERT_EQ(ActiveSwrCount, 1);
  const std::string name = SwrRecords[0].name;
  const int32_t pp = MeRow(ME_ROW_PGM), user = DEVICE_ASPECTS - 1;
  const struct {
    const char* what;
    int32_t wide;  // the one 16:9 word
    uint32_t page;
    const char* prefix;
    int32_t want;
  } cases[] = {
      {"P/P's word, on PGM/PST", pp, 0x14650000, "PGM/PST", BT_RELEASED},
      {"User's word, on PGM/PST", user, 0x14650000, "PGM/PST", BT_GREYED},
      {"P/P's word, on M/E-1", pp, kModify, "M/E-1", BT_GREYED},
      {"M/E-1's word, on M/E-1", 0, kModify, "M/E-1", BT_RELEASED},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.what);
    Push(me_test::SwitcherAspectItem(name, c.wide));
    ASSERT_EQ(Show(c.page), c.page);
    Push(std::string(c.prefix) + "@DME Wipe@Pattern Select@Pattern#7031");
    EXPECT_EQ(InhibitOf(21), c.want);
  }
}

TEST_F(DmeModifyTest, LockedMp2SideIgnoresPatternsUntilSubEnable) {
  Mp2(1, 2);
  DmeWipeSubEnable = 0;
  ASSERT_EQ(Show(0x15650000), 0x15650000u);
  EXPECT_EQ(Inhibited(kAll), kAll);
  Sent();
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#1201");
  EXPECT_TRUE(Containing(Sent(), "M/E-1 SUB@DME Wipe@Modify@").empty());
  EXPECT_EQ(Inhibited(kAll), kAll);
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#true");
  EXPECT_TRUE(Has(Sent(), "read M/E-1 SUB@DME Wipe@Pattern Select@Pattern"));
  Push("M/E-1 SUB@DME Wipe@Pattern Select@Pattern#1201");
  EXPECT_EQ(Inhibited({17, 19, 20, 22}), std::vector<int32_t>{});
  EXPECT_TRUE(Has(Sent(), "add M/E-1 SUB@DME Wipe@Modify@Crop Mode@Crop@1"));
  // Sub Enable off again: everything inhibited.
  Push("Engineering Setup@Switcher@Config@DME Wipe Sub Enable#false");
  EXPECT_EQ(Inhibited(kAll), kAll);
}

TEST_F(DmeModifyTest, CompactModelHidesTheThirdChannel) {
  Model(256, true);
  ASSERT_EQ(Show(kModify), kModify);
  EXPECT_EQ(InhibitOf(37), BT_HIDDEN);
  Sent();
  Push(kPattern + "#3950");
  EXPECT_TRUE(Containing(SentWord("add"), kBase).empty());
}

TEST_F(DmeModifyTest, HiddenThirdChannelStaysHiddenWhateverThePatternOrLock) {
  std::vector<int32_t> models = {256};
  // swmenu4 hides it on its split model too.
  if (build::FourMe) models.push_back(ME_MODEL_SPLIT);
  for (int32_t model : models) {
    for (const char* pattern : {"1001", "2621", "3950", "1701"}) {
      SCOPED_TRACE(model);
      SCOPED_TRACE(pattern);
      ResetModel();
      Model(model, true);
      ShowWithPattern(pattern);
      EXPECT_EQ(InhibitOf(37), BT_HIDDEN);
    }
    // A main side whose bank runs its DME wipe on the MP2 side is locked: it greys its buttons at
    // entry and again when the pattern arrives.
    ResetModel();
    Model(model, true);
    Mp2(1, 1);
    ShowWithPattern("2621");
    EXPECT_EQ(InhibitOf(17), BT_GREYED);
    EXPECT_EQ(InhibitOf(37), BT_HIDDEN);
  }
}

// ---- Knobs ----

TEST_F(DmeModifyTest, RelativeKnobsMoveTheTwoChannelsApart) {
  ShowWithPattern("2651");
  TouchButton(17);
  ASSERT_EQ(BT_GetSelected(), 17);
  auto sent = Sent();
  EXPECT_TRUE(Has(sent, "put " + kBase + "Position@Position@1#true"));
  EXPECT_TRUE(Has(sent, "put " + kBase + "Position@Position@2#true"));
  EXPECT_TRUE(Has(sent, "add " + kBase + "Position@Position@H@2"));
  ASSERT_NE(KnobWithId(4), nullptr);
  Push({kBase + "Position@Position@1#true", kBase + "Position@Position@2#true"});
  ASSERT_EQ(DmeWipeModifyState.relative_active, 1);
  Sent();

  KnobFvar(4, 30);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kBase + "Position@Position@H@1#-15.00",
                                                       "put " + kBase + "Position@Position@H@2#15.00"}));
  KnobFvar(5, -10);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kBase + "Position@Position@V@1#5.00",
                                                       "put " + kBase + "Position@Position@V@2#-5.00"}));
  Push("Panel@Common@Knob3#-2");
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kBase + "Position@Position@H@1#diff32.00",
                                                       "put " + kBase + "Position@Position@H@2#diff-32.00"}));
  // A physical H step moves every channel and re-reads the pair.
  Push("Panel@Common@Knob0#1");
  sent = Sent();
  EXPECT_EQ(Starting(sent, "put "), (std::vector<std::string>{"put " + kBase + "Position@Position@H@1#diff8.00",
                                                              "put " + kBase + "Position@Position@H@2#diff8.00"}));
  EXPECT_TRUE(Has(sent, "read " + kBase + "Position@Position@H@1"));
  EXPECT_TRUE(Has(sent, "read " + kBase + "Position@Position@H@2"));
  // Relative H shows channel 2's H minus channel 1's.
  ReportPosition(1, "0", "0");
  ReportPosition(1, "-4", "0");
  ReportPosition(2, "6", "0");
  EXPECT_DOUBLE_EQ(KnobWithId(4)->value, 10);
  KnobDefault(4);
  EXPECT_EQ(SentWord("default"), (std::vector<std::string>{"default " + kBase + "Position@Position@H@1",
                                                           "default " + kBase + "Position@Position@H@2"}));

  // With channel 2 out of use the relative knob is cleared and sends nothing.
  TouchButton(36);
  Sent();
  KnobFvar(4, 30);
  EXPECT_TRUE(SentWord("put").empty());
  EXPECT_FALSE(KnobWithId(4)->valid);
  Push("Panel@Common@Knob3#1");
  EXPECT_TRUE(SentWord("put").empty());
  KnobFvar(1, -12);
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kBase + "Position@Position@H@1#-12.00"});
}

TEST_F(DmeModifyTest, SizeKnobAndItsPanelKnob) {
  ShowWithPattern("2861");
  TouchButton(19);
  ASSERT_EQ(BT_GetSelected(), 19);
  auto sent = Sent();
  EXPECT_TRUE(Has(sent, "put " + kBase + "Size@1#true"));
  EXPECT_TRUE(Has(sent, "put " + kBase + "Size@2#true"));
  EXPECT_TRUE(Has(sent, "add " + kBase + "Size@Size@1"));
  Push({kBase + "Size@1#true", kBase + "Size@2#true", kBase + "Size@Size@1#120"});
  EXPECT_DOUBLE_EQ(KnobWithId(1)->value, 120);
  KnobFvar(1, 99.5);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kBase + "Size@Size@1#99.50", "put " + kBase + "Size@Size@2#99.50"}));
  Push("Panel@Common@Knob2#-1");
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kBase + "Size@Size@1#diff-8.00",
                                                       "put " + kBase + "Size@Size@2#diff-8.00"}));
  KnobDefault(1);
  EXPECT_EQ(SentWord("default"), (std::vector<std::string>{"default " + kBase + "Size@Size@1", "default " + kBase + "Size@Size@2"}));
  // The value message without its flag is not the knob's value: nothing is sent.
  double value = 50;
  DispatchMessage(LMSG_KNOBFVAR, 1, reinterpret_cast<intptr_t>(&value), 0, 0);
  EXPECT_TRUE(SentWord("put").empty());
  // Defaults and panel steps skip a channel whose size is off; the knob's value does not.
  Push(kBase + "Size@2#false");
  Sent();
  KnobDefault(1);
  EXPECT_EQ(SentWord("default"), std::vector<std::string>{"default " + kBase + "Size@Size@1"});
  Push("Panel@Common@Knob0#1");
  EXPECT_EQ(SentWord("put"), std::vector<std::string>{"put " + kBase + "Size@Size@1#diff8.00"});
  KnobFvar(1, 10);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{"put " + kBase + "Size@Size@1#10.00", "put " + kBase + "Size@Size@2#10.00"}));
  // A second touch switches the size off.
  TouchButton(19);
  sent = Sent();
  EXPECT_TRUE(Has(sent, "put " + kBase + "Size@1#false"));
  EXPECT_TRUE(Has(sent, "remove " + kBase + "Size@Size@1"));
}

TEST_F(DmeModifyTest, CropKnobsInBothForms) {
  ShowWithPattern("2861");
  TouchButton(20);
  ASSERT_EQ(BT_GetSelected(), 20);
  Push({kBase + "Crop Mode@Crop@1#true", kBase + "Crop Mode@Crop@2#true"});
  Sent();
  const std::string c = "put " + kBase + "Crop Mode@Crop@";
  KnobVarExact(3, -30);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{c + "Right@1#30.00", c + "Left@1#-30.00", c + "Bottom@1#-30.00",
                                                       c + "Top@1#30.00", c + "Right@2#30.00", c + "Left@2#-30.00",
                                                       c + "Bottom@2#-30.00", c + "Top@2#30.00"}));
  KnobVarExact(3, 20);
  EXPECT_EQ(SentWord("put").size(), 8u);
  // The knob column sends the absolute form for these knobs on this page.
  DispatchMessage(MSG_WHEELDOWN, 750, 300, 0, 0);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{c + "Right@1#0.00", c + "Left@1#0.00", c + "Bottom@1#0.00",
                                                       c + "Top@1#0.00", c + "Right@2#0.00", c + "Left@2#0.00",
                                                       c + "Bottom@2#0.00", c + "Top@2#0.00"}));
  // Panel knob 0 on page 0 with Left and Right both 0: only Left moves.
  Push({kBase + "Crop Mode@Crop@Left@1#0", kBase + "Crop Mode@Crop@Right@1#0"});
  Push("Panel@Common@Knob0#1");
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{c + "Left@1#diff8.00", c + "Left@2#diff8.00"}));
  KnobDefault(2);
  EXPECT_EQ(SentWord("default"),
            (std::vector<std::string>{"default " + kBase + "Crop Mode@Crop@Top@1", "default " + kBase + "Crop Mode@Crop@Bottom@1",
                                      "default " + kBase + "Crop Mode@Crop@Top@2", "default " + kBase + "Crop Mode@Crop@Bottom@2"}));
  // On the side page knob 4 names no side; with Position selected knob 2 names nothing.
  Touch(750, 90);
  ASSERT_EQ(NB_GetPage(), 1);
  Push("Panel@Common@Knob4#1");
  EXPECT_TRUE(SentWord("put").empty());
  Push("Panel@Common@Knob3#1");
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{c + "Bottom@1#diff8.00", c + "Bottom@2#diff8.00"}));
}

TEST_F(DmeModifyTest, FourthAndFifthBanksTakeTheValueForm) {
  ShowWithPattern("1021", 0x81650000, "M/E-4@DME Wipe@Pattern Select@Pattern");
  TouchButton(20);
  ASSERT_EQ(BT_GetSelected(), 20);
  Push("M/E-4@DME Wipe@Modify@Crop Mode@Crop@1#true");
  Sent();
  // A wheel notch: the exact value only.
  DispatchMessage(MSG_WHEELDOWN, 750, 300, 0, 0);
  const auto wheel = SentWord("put");
  ASSERT_EQ(wheel.size(), 4u);
  EXPECT_TRUE(StartsWith(wheel[0], "put M/E-4@DME Wipe@Modify@Crop Mode@Crop@Left@1#-"));
  EXPECT_TRUE(StartsWith(wheel[3], "put M/E-4@DME Wipe@Modify@Crop Mode@Crop@Bottom@1#-"));
  const std::string c = "put M/E-4@DME Wipe@Modify@Crop Mode@Crop@";
  KnobFvar(3, 20);
  EXPECT_EQ(SentWord("put"), (std::vector<std::string>{c + "Left@1#-20.00", c + "Right@1#20.00", c + "Top@1#20.00",
                                                       c + "Bottom@1#-20.00"}));
}

TEST_F(DmeModifyTest, SwitcherAspectChangeRebuildsThePage) {
  ASSERT_EQ(Show(kModify), kModify);
  SwrAspect[5] = 1;
  RequestedPageId = 0;
  Push(kPattern + "#1021");
  EXPECT_EQ(RequestedPageId, kModify);
  Pass();
  RequestedPageId = 0;
  DispatchMessage(LMSG_DMEREFCHANGE, 2, 0, 0, 0);
  EXPECT_EQ(RequestedPageId, kModify);
}

}  // namespace
