// The Output setting pages through the page engine and the scripted server: Video Clip, V Blank /
// Through, Safe Title and 4:3 Crop, each on the output chosen on the Output page, with their
// subscriptions, commands, the outputs 3D pairing and 4K linking fix, and refused values.
#include <cstdio>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "pages/setup_switcher/output_settings.h"
#if SW_ME_COUNT == 4
#include "build4/output_rows4.h"
#endif
#include "tests/pages/setup_switcher/output_harness.h"

namespace {

using namespace output_test;

constexpr uint32_t kVideoClip = 0x73330002, kVBlank = 0x73330003, kSafeTitle = 0x73330004, kCrop = 0x73330005;
const std::string kClip = Output("Video Clip@");
const std::string kBlank = Output("V Blank/Through@");
const std::string kSafe = Output("Safe Title@");
const std::string kCropItem = Output("4:3 Crop@");
const int32_t kLast = SW_OUTPUTS;

class OutputSettings : public OutputPageTest {
 protected:
  void Enter(uint32_t page, int32_t output) {
    SwOutputs.selected = output - 1;
    Show(page);
  }
  std::vector<std::string> Puts() { return SentAbout("put "); }
};

// ---- Entry ------------------------------------------------------------------------------------

// Each entry starts every row afresh: a row reported on the last visit reads, until the server
// reports it again, as a row never reported, and a key that goes by the row's text sends what it
// sends for such a row.
TEST_F(OutputSettings, EachEntryShowsNothingOfTheLastVisit) {
  struct Case {
    const char* page_name;
    uint32_t page;
    std::string path, value;
    int32_t columns;
    int32_t key;  // 0: none that goes by the row's text
    std::vector<std::string> puts;
  };
  const std::vector<Case> cases = {
      {"Video Clip", kVideoClip, kClip + "List", "5,Cam5,100.00,0.00,105.00", 5, 0, {}},
      {"V Blank", kVBlank, kBlank + "List", "5,Cam5,10,x,Enable", 5, 51, {}},
      {"Safe Title", kSafeTitle, kSafe + "List", "5,Cam5,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00", 10, 0, {}},
      {"4:3 Crop", kCrop, kCropItem + "5@4:3 Crop", "true", 3, 49, {"put " + kCropItem + "5@4:3 Crop#true"}},
  };
  // Row 4 is output 5's, row 5 that of output 6, which no value reaches.
  auto same_as_unreported = [](int32_t columns) {
    for (int32_t c = 1; c < columns; ++c)
      if (CellOf(1, c, 4) != CellOf(1, c, 5)) return false;
    return true;
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.page_name);
    Enter(c.page, 5);
    Report(c.path, c.value);
    ASSERT_FALSE(same_as_unreported(c.columns));
    Show(0x73330200);
    Enter(c.page, 5);
    EXPECT_EQ(CellOf(1, 0, 4), "5");
    EXPECT_TRUE(same_as_unreported(c.columns));
    if (c.key) {
      Sent();
      TouchButton(c.key);
      EXPECT_EQ(Puts(), c.puts);
    }
    Show(0x73330200);
    Settle();
  }
}

// ---- The page-local name rule -----------------------------------------------------------------

TEST_F(OutputSettings, NameRuleGoesByTheBankAndThePairing) {
  struct Case {
    int32_t model, row;
    const char* name;
    int32_t state;
  };
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  const std::vector<Case> cases = {
      {2, 0, "M/E-3 PGM", 1},   {2, 0, "M/E-4 PVW", 1}, {2, 0, "M/E-5 PGM", build::FourMe ? 0 : 1},
      {2, 0, "M/E-2 PGM", 0},   {512, 0, "M/E-2 PGM", 1}, {512, 0, "M/E-4 PGM", 0},
      {2, 1, "Cam", 2},          {2, 2, "Cam", 0},
  };
  for (const Case& c : cases) {
    SetupTargetModelType = c.model;
    EXPECT_EQ(OutputName_3dPairState(c.row, c.name), c.state) << c.model << " " << c.name << " " << c.row;
  }
  ThreeDMode = 0;
  EXPECT_EQ(OutputName_3dPairState(1, "M/E-3 PGM"), 0);
}

// ---- Video Clip -------------------------------------------------------------------------------

TEST_F(OutputSettings, VideoClipReadsEveryLevelAndAddsTheChosenOutputs) {
  Enter(kVideoClip, 7);
  const std::vector<std::string> sent = SentAbout(kClip);
  EXPECT_EQ(sent[0], "read " + kClip + "List");
  EXPECT_EQ(Starting(sent, "read ").size(), 1u + 3u * kLast);
  EXPECT_EQ(Starting(sent, "add "), (std::vector<std::string>{"add " + kClip + "7@White Clip",
                                                              "add " + kClip + "7@Dark Clip",
                                                              "add " + kClip + "7@Chroma Clip"}));
  FKnob(2, 100.5);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kClip + "7@White Clip#100.50"});
  Report(kClip + "List", "3,Cam,100.00,0.00,105.00");
  EXPECT_EQ(CellOf(1, 1, 2), "Cam");
  EXPECT_EQ(CellOf(1, 4, 2), "105.00");
  Report(kClip + "List", "4,Cam,100.00,0.00");
  Report(kClip + "List", std::to_string(kLast + 1) + ",Cam,1,2,3");
  EXPECT_EQ(CellOf(1, 1, 3), "");
  Report(kClip + "7@Dark Clip", "2.50");
  EXPECT_EQ(CellOf(1, 3, 6), "2.50");
  // Choosing another output moves the three level items to it.
  List(1, 2);
  EXPECT_EQ(SentAbout(kClip), (std::vector<std::string>{
                                  "remove " + kClip + "7@White Clip", "remove " + kClip + "7@Dark Clip",
                                  "remove " + kClip + "7@Chroma Clip", "add " + kClip + "3@White Clip",
                                  "add " + kClip + "3@Dark Clip", "add " + kClip + "3@Chroma Clip"}));
  Show(0x73330200);
  EXPECT_EQ(Starting(SentAbout(kClip), "remove "), (std::vector<std::string>{"remove " + kClip + "3@White Clip",
                                                                              "remove " + kClip + "3@Dark Clip",
                                                                              "remove " + kClip + "3@Chroma Clip"}));
}

TEST_F(OutputSettings, VideoClipOffersLevelsOnlyForFreeOutputs) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Enter(kVideoClip, 2);
  EXPECT_TRUE(Starting(SentAbout(kClip), "add ").empty());
  EXPECT_EQ(KnobWithId(2), nullptr);
  Report(kClip + "List", "3,DME Monitor Video,1,2,3");
  EXPECT_EQ(CellOf(1, 1, 2), "DME Monitor");
  Report(kClip + "List", "2,Cam,1,2,3");
  EXPECT_EQ(CellOf(1, 1, 1), "--");
  EXPECT_TRUE(RowGrey(1, 1));
  List(1, 0);
  ASSERT_NE(KnobWithId(4), nullptr);
  EXPECT_EQ(Starting(SentAbout(kClip), "add ").size(), 3u);
}

TEST_F(OutputSettings, VideoClipFourKLinkedOutputDropsTheLevelKnobs) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K linking";
  FourK();
  Enter(kVideoClip, 1);
  ASSERT_NE(KnobWithId(2), nullptr);
  Sent();
  Knob(1, 4);
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_EQ(Starting(SentAbout(kClip), "remove ").size(), 3u);
  EXPECT_FALSE(Greyed(50));
  Tick();
  EXPECT_TRUE(Greyed(50));
}

// In 3D mode the Default key follows the pairing alone, as the row's grey does: a row that 4K
// linking would fix keeps Default while 3D mode is on.
TEST_F(OutputSettings, VideoClipDefaultIn3dModeFollowsThePairingAlone) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K linking";
  FourK();
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  const struct {
    int32_t output;
    bool greyed;
  } cases[] = {{3, false}, {2, true}, {1, false}};
  Enter(kVideoClip, 1);
  for (const auto& c : cases) {
    SCOPED_TRACE(c.output);
    Report(kClip + "List", std::to_string(c.output) + ",Cam,100.00,0.00,105.00");
    Knob(1, c.output);
    Tick();
    EXPECT_EQ(RowGrey(1, c.output - 1), c.greyed);
    EXPECT_EQ(Greyed(50), c.greyed);
  }
}

TEST_F(OutputSettings, VideoClipKnobsRunOverTheLevelRangesAndDefaultResetsTheOutput) {
  Enter(kVideoClip, 7);
  const struct {
    int32_t id;
    double low, high;
  } ranges[] = {{2, 90.00, 109.02}, {3, -6.85, 10.00}, {4, 90.00, 113.17}};
  for (const auto& r : ranges) {
    ASSERT_NE(KnobWithId(r.id), nullptr) << r.id;
    EXPECT_DOUBLE_EQ(KnobWithId(r.id)->minimum, r.low) << r.id;
    EXPECT_DOUBLE_EQ(KnobWithId(r.id)->maximum, r.high) << r.id;
  }
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kClip + "7@Default#true"});
}

// Locked, the page offers the output knob alone, also for a free output chosen on model 256,
// where the choice still brings that output's level items (and takes them away on leaving).
TEST_F(OutputSettings, VideoClipLockedOffersTheOutputKnobAloneOnEveryModel) {
  for (int32_t model : {256, 2}) {
    SCOPED_TRACE(model);
    Target(model);
    ScopedSetupLock lock(kVideoClip);
    Enter(kVideoClip, 7);
    EXPECT_TRUE(Greyed(50));
    EXPECT_EQ(KnobWithId(2), nullptr);
    EXPECT_TRUE(Starting(SentAbout(kClip), "add ").empty());
    List(1, 2);
    const std::vector<std::string> sent = SentAbout(kClip);
    EXPECT_EQ(KnobWithId(2), nullptr);
    EXPECT_TRUE(Greyed(50));
    if (model == 256) {
      EXPECT_EQ(Starting(sent, "add "), (std::vector<std::string>{"add " + kClip + "3@White Clip",
                                                                  "add " + kClip + "3@Dark Clip",
                                                                  "add " + kClip + "3@Chroma Clip"}));
      EXPECT_TRUE(Starting(sent, "remove ").empty());
    }
    Show(0x73330200);
    if (model == 256) { EXPECT_EQ(Starting(SentAbout(kClip), "remove ").size(), 3u); }
    Settle();
  }
}

// ---- V Blank / Through ------------------------------------------------------------------------

TEST_F(OutputSettings, VBlankMaskEndRangeIsTheUnionOfTheSwitchersFormats) {
  static DeviceRecord second;
  struct Case {
    std::vector<int32_t> formats;
    double low, high;
  };
  const std::vector<Case> cases = {
      {{}, 6, 41},           {{FORMAT_1080I}, 7, 20}, {{FORMAT_480I, FORMAT_720P}, 7, 25},
      {{FORMAT_1080P, FORMAT_576I}, 6, 41},          {{FORMAT_480I}, 10, 19}, {{FORMAT_576I}, 6, 22},
      {{FORMAT_720P}, 7, 25}, {{FORMAT_1080PSF}, 7, 20}, {{FORMAT_1080P}, 15, 41},
      {{FORMAT_NONE}, 6, 41}, {{FORMAT_480I, FORMAT_1080PSF}, 7, 20}};
  for (const Case& c : cases) {
    Target(2, !c.formats.empty());
    ActiveSwrCount = static_cast<int32_t>(c.formats.size());
    ActiveSwr[1] = &second;
    for (size_t i = 0; i < c.formats.size(); ++i) ActiveSwr[i]->format = c.formats[i];
    Enter(kVBlank, 5);
    TouchButton(49);
    ASSERT_NE(KnobWithId(2), nullptr);
    EXPECT_EQ(KnobWithId(2)->minimum, c.low) << c.formats.size();
    EXPECT_EQ(KnobWithId(2)->maximum, c.high) << c.formats.size();
    Settle();
  }
  Sent();
  Knob(2, 12);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBlank + "5@V Blank Mask#12"});
}

// A newly chosen output shows its own mask end on knob 2 and its own through mode on key 51, so a
// turn goes on from that output's value, whether it was chosen by knob 1 or by a touch of its row.
TEST_F(OutputSettings, VBlankMaskEndTurnsOnFromTheChosenOutputsOwnValue) {
  Enter(kVBlank, 5);
  Report(kBlank + "List", "5,Cam5,10,x,Disable");
  Report(kBlank + "List", "7,Cam7,15,x,Enable");
  Report(kBlank + "List", "3,Cam3,20,x,Disable");
  TouchButton(49);
  ASSERT_NE(KnobWithId(2), nullptr);
  struct Choice {
    bool by_knob;
    int32_t output, mask;
    bool through;
  };
  for (const Choice& c : {Choice{true, 7, 15, true}, Choice{false, 3, 20, false}}) {
    SCOPED_TRACE(c.output);
    if (c.by_knob) Knob(1, c.output);
    else TouchRow(130, 76, 15, c.output - 1);
    for (int i = 0; i < 60; ++i) Tick(10);  // the shown value's hold is over
    EXPECT_EQ(KnobWithId(2)->value, c.mask);
    EXPECT_EQ(BT_IsOn(51) != 0, c.through);
    Sent();
    wheeldown(1);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBlank + std::to_string(c.output) + "@V Blank Mask#" +
                                               std::to_string(c.mask + 1)});
  }
}

TEST_F(OutputSettings, VBlankThroughModeFlipsTheRowsText) {
  Enter(kVBlank, 5);
  EXPECT_TRUE(Has(SentAbout(kBlank), "add " + kBlank + "List"));
  Report(kBlank + "List", "5,Cam,10,x,Enable");
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBlank + "5@Through Mode#Disable"});
  Settle();
  Report(kBlank + "List", "5,Cam,10,x,Other");
  TouchButton(51);
  EXPECT_TRUE(Puts().empty());
  for (const std::string& bad : {std::string("0,Cam,1,x,Enable"), std::to_string(kLast + 1) + ",Cam,1,x,Enable"}) {
    Report(kBlank + "List", bad);
    EXPECT_EQ(CellOf(1, 1, 0), "");
  }
}

// A List value of the chosen output lights Through Mode by its text; another output's leaves it.
TEST_F(OutputSettings, VBlankChosenOutputsListValueLightsThroughMode) {
  Enter(kVBlank, 5);
  struct Case {
    const char* value;
    bool lit;
  };
  for (const Case& c : {Case{"5,Cam,10,x,Enable", true}, {"6,Cam,10,x,Disable", true},
                        {"5,Cam,10,x,Disable", false}, {"6,Cam,10,x,Enable", false}}) {
    Report(kBlank + "List", c.value);
    EXPECT_EQ(BT_IsOn(51) == 1, c.lit) << c.value;
  }
}

TEST_F(OutputSettings, VBlankDefaultResetsTheChosenOutput) {
  Enter(kVBlank, 5);
  Report(kBlank + "List", "5,Cam,10,x,Enable");
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kBlank + "5@Default#true"});
}

TEST_F(OutputSettings, VBlankLockedKeepsEveryKeyGrey) {
  {
    ScopedSetupLock lock(kVBlank);
    Enter(kVBlank, 5);
    Report(kBlank + "List", "5,Cam,10,x,Enable");
    Tick();
    for (int32_t id : {49, 50, 51}) EXPECT_TRUE(Greyed(id)) << id;
  }
  Enter(kVBlank, 5);
  for (int32_t id : {49, 50, 51}) EXPECT_FALSE(Greyed(id)) << id;
}

TEST_F(OutputSettings, VBlankFourKLinkedOutputTakesNoSettings) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K linking";
  FourK();
  Enter(kVBlank, 1);
  TouchButton(49);
  EXPECT_EQ(BT_GetSelected(), 49);
  Knob(1, 4);
  Tick();
  EXPECT_NE(BT_GetSelected(), 49);
  EXPECT_EQ(KnobWithId(2), nullptr);
  ASSERT_NE(KnobWithId(1), nullptr);
  for (int32_t id : {49, 50, 51}) EXPECT_TRUE(Greyed(id)) << id;
}

// In 3D mode the even outputs are fixed by the pairing ("--") and an output on an M/E-3 source is
// reserved: both are greyed, their keys grey while one is current, and a command goes to the free
// outputs among those marked only.
TEST_F(OutputSettings, VBlankThreeDModeGreysTheFixedOutputsAndSkipsThem) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Enter(kVBlank, 1);
  Report({{kBlank + "List", "1,Cam1,10,x,Enable"},
          {kBlank + "List", "2,Cam2,11,x,Enable"},
          {kBlank + "List", "3,M/E-3 PGM,12,x,Disable"},
          {kBlank + "List", "5,DME Monitor Video,14,x,Disable"},
          {kBlank + "List", "7,Cam7,15,x,Other"}});
  EXPECT_EQ(CellOf(1, 1, 1), "--");
  EXPECT_EQ(CellOf(1, 1, 2), "M/E-3 PGM");
  EXPECT_EQ(CellOf(1, 1, 4), "DME Monitor");
  for (int32_t row : {0, 1, 2, 4}) EXPECT_EQ(RowGrey(1, row), row == 1 || row == 2) << row;

  struct Choice {
    int32_t output;
    bool grey;
  };
  TouchButton(49);
  ASSERT_EQ(BT_GetSelected(), 49);
  for (const Choice& c : {Choice{3, true}, Choice{5, false}, Choice{2, true}, Choice{1, false}}) {
    SCOPED_TRACE(c.output);
    Knob(1, c.output);
    Tick();
    for (int32_t id : {49, 50, 51}) EXPECT_EQ(Greyed(id), c.grey) << id;
  }
  // The first fixed output dropped the Mask End knob with key 49.
  EXPECT_NE(BT_GetSelected(), 49);
  EXPECT_EQ(KnobWithId(2), nullptr);

  // No touch of this page marks more than the current row; the list's ALL state marks them all.
  List_SetAll(1, 1);
  std::vector<std::string> defaults, masks;
  for (int32_t n = 1; n <= kLast; n += 2) {
    if (n == 3) continue;  // reserved
    defaults.push_back("put " + kBlank + std::to_string(n) + "@Default#true");
    masks.push_back("put " + kBlank + std::to_string(n) + "@V Blank Mask#9");
  }
  Sent();
  TouchButton(50);
  EXPECT_EQ(Puts(), defaults);
  Knob(2, 9);
  EXPECT_EQ(Puts(), masks);
  // Through Mode flips the texts the rows show and sends nothing for a row that shows neither.
  Settle();
  TouchButton(51);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kBlank + "1@Through Mode#Disable",
                                              "put " + kBlank + "5@Through Mode#Enable"}));
}

// ---- Safe Title -------------------------------------------------------------------------------

TEST_F(OutputSettings, SafeTitleReadsEveryOutputAndMovesTheCurrentOnesItems) {
  Enter(kSafeTitle, 5);
  const std::vector<std::string> sent = SentAbout(kSafe);
  EXPECT_EQ(sent[0], "read " + kSafe + "List");
  EXPECT_EQ(Starting(sent, "read ").size(), 1u + 12u * kLast);
  const std::vector<std::string> adds = Starting(sent, "add ");
  ASSERT_EQ(adds.size(), 12u);
  EXPECT_EQ(adds[0], "add " + kSafe + "5@Safe Title");
  EXPECT_EQ(adds[11], "add " + kSafe + "5@Grid Size");
  Knob(1, 6);
  const std::vector<std::string> moved = SentAbout(kSafe);
  EXPECT_EQ(Starting(moved, "remove " + kSafe + "5@").size(), 12u);
  EXPECT_EQ(Starting(moved, "add " + kSafe + "6@").size(), 12u);
  Report(kSafe + "5@Safe Title", "false");
  EXPECT_TRUE(RowGrey(1, 4));
  Report(kSafe + "List", "3,Cam,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00");
  EXPECT_EQ(CellOf(1, 7, 2), "On");
  EXPECT_EQ(CellOf(1, 9, 2), "85.00");
  Report(kSafe + "List", "4,Cam,16:9,80.00,4:3,90.00,50.00,true,16:9");
  EXPECT_EQ(CellOf(1, 1, 3), " ");
  Report(kSafe + std::to_string(kLast + 1) + "@Safe Title", "false");
}

TEST_F(OutputSettings, SafeTitleIn3dModeCutsTheDmeMonitorName) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;
  Enter(kSafeTitle, 2);
  Report(kSafe + "List", "3,DME Monitor Video,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00");
  EXPECT_EQ(CellOf(1, 1, 2), "DME Monitor");
}

TEST_F(OutputSettings, SafeTitleBoxKeyShowsItsKnobsBeforeItToggles) {
  Enter(kSafeTitle, 5);
  Report(kSafe + "5@Safe Title", "true");
  Report(kSafe + "5@Box1", "true");
  Report(kSafe + "5@Box1@Box Size", "75.00");
  Sent();
  TouchButton(18);
  EXPECT_TRUE(Puts().empty());
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_STREQ(KnobWithId(2)->label, "Box Size");
  Settle();
  TouchButton(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSafe + "5@Box1#false"});
}

// The values reported before the key press are on the box's knobs when its set comes up, so the
// first wheel notch steps from the shown size (or luminance), not from the knob's range minimum.
TEST_F(OutputSettings, SafeTitleBoxKeyBringsTheRowsValuesAndTheWheelStepsFromThem) {
  struct Case {
    int32_t key, knob;
    std::vector<std::pair<std::string, std::string>> values;
    const char* item;
    double shown;
  };
  const std::vector<Case> cases = {
      {18, 2, {{"5@Box1", "true"}, {"5@Box1@Box Size", "75.00"}}, "5@Box1@Box Size", 75.00},
      {19, 2, {{"5@Box2", "true"}, {"5@Box2@Box Size", "80.00"}, {"5@Box2@Luminance", "40.00"}}, "5@Box2@Box Size",
       80.00},
      {19, 3, {{"5@Box2", "true"}, {"5@Box2@Box Size", "80.00"}, {"5@Box2@Luminance", "40.00"}},
       "5@Box2@Luminance", 40.00},
  };
  constexpr int32_t kKnobX = 750, kFirstKnobY = 127 + 23, kKnobRowHeight = 82;
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Enter(kSafeTitle, 5);
    Report(kSafe + "5@Safe Title", "true");
    for (const auto& v : c.values) Report(kSafe + v.first, v.second);
    Sent();
    TouchButton(c.key);
    EXPECT_TRUE(Puts().empty());
    const KnobObject* k = KnobWithId(c.knob);
    ASSERT_NE(k, nullptr);
    EXPECT_DOUBLE_EQ(k->value, c.shown);
    EXPECT_EQ(k->valid, 1);
    // A notch steps by at most a tenth of the range, however soon after the last one it comes.
    Tick();
    DispatchMessage(MSG_WHEELDOWN, kKnobX, kFirstKnobY + (c.knob - 1) * kKnobRowHeight, 0, 0);
    EXPECT_GT(k->value, c.shown);
    EXPECT_LE(k->value, c.shown + 10.00);
    char text[16];
    std::snprintf(text, sizeof text, "%.2f", k->value);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSafe + c.item + "#" + text});
  }
}

// The Cross, aspect and grid keys send for the current output; their lamps follow its items.
TEST_F(OutputSettings, SafeTitleMarkerKeysSendAndLightByTheCurrentOutputsItems) {
  Enter(kSafeTitle, 5);
  Report({{kSafe + "5@Safe Title", "true"}, {kSafe + "5@Box1", "true"}, {kSafe + "5@Box2", "true"},
          {kSafe + "5@Grid", "true"}});
  struct Press {
    int32_t key;
    std::string put;
  };
  for (const Press& p : {Press{20, "5@Cross#true"}, {34, "5@Box1 Adjust#14:9"}, {38, "5@Box2 Adjust#4:3"},
                         {50, "5@Grid Adjust#4:3"}, {52, "5@Grid Size#85.00"}}) {
    Sent();
    TouchButton(p.key);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSafe + p.put}) << p.key;
    Settle();
  }
  struct Lamp {
    std::string item, value;
    int32_t key;
    bool lit;
  };
  for (const Lamp& l : {Lamp{"5@Cross", "true", 20, true}, {"5@Box1 Adjust", "16:9", 33, true},
                        {"5@Box2 Adjust", "14:9", 37, true}, {"5@Grid Adjust", "16:9", 49, true},
                        {"5@Grid Size", "90.00", 53, true}, {"5@Grid Size", "95.00", 53, true},
                        {"6@Grid Size", "80.00", 51, false}, {"5@Cross", "false", 20, false}}) {
    Report(kSafe + l.item, l.value);
    EXPECT_EQ(BT_IsOn(l.key) == 1, l.lit) << l.item << " " << l.value;
  }
  EXPECT_EQ(CellOf(1, 7, 4), "Off");
  Sent();
  TouchButton(20);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSafe + "5@Cross#true"});
}

TEST_F(OutputSettings, SafeTitleSizeKnobWithoutATargetFollowsTheSelectedKey) {
  Enter(kSafeTitle, 5);
  Report(kSafe + "5@Safe Title", "true");
  TouchButton(19);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSafe + "5@Box2#true"});
  EXPECT_EQ(BT_GetSelected(), 19);
  double v = 60.5;
  DispatchMessage(LMSG_KNOBFVAR, 2, reinterpret_cast<intptr_t>(&v), 1, 0);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kSafe + "5@Box2@Box Size#60.50"});
}

TEST_F(OutputSettings, SafeTitleBox2FollowsItsStateAndBringsSizeAndLuminance) {
  Enter(kSafeTitle, 5);
  Report(kSafe + "5@Safe Title", "true");
  Report(kSafe + "5@Box2", "false");
  for (int32_t id : {36, 37, 38}) EXPECT_TRUE(Greyed(id)) << id;
  Report(kSafe + "5@Box2", "true");
  for (int32_t id : {36, 37, 38}) EXPECT_FALSE(Greyed(id)) << id;
  // Switched on, Box2's set is shown: its size and its luminance.
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(2)->label, "Box Size");
  EXPECT_DOUBLE_EQ(KnobWithId(2)->minimum, 50.00);
  EXPECT_DOUBLE_EQ(KnobWithId(2)->maximum, 100.00);
  EXPECT_STREQ(KnobWithId(3)->label, "Luminance");
  EXPECT_DOUBLE_EQ(KnobWithId(3)->minimum, 0.00);
  EXPECT_DOUBLE_EQ(KnobWithId(3)->maximum, 100.00);
  EXPECT_EQ(BT_GetSelected(), 19);
  Report(kSafe + "5@Box2", "false");
  for (int32_t id : {36, 37, 38}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_EQ(KnobWithId(2), nullptr);
  // Safe Title switched on releases the keys of the markers that are on.
  Report(kSafe + "5@Safe Title", "false");
  Report({{kSafe + "5@Box1", "true"}, {kSafe + "5@Box2", "true"}, {kSafe + "5@Grid", "true"}});
  for (int32_t id : {18, 33, 36, 37, 38, 49, 54}) EXPECT_TRUE(Greyed(id)) << id;
  Report(kSafe + "5@Safe Title", "true");
  for (int32_t id : {18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54}) EXPECT_FALSE(Greyed(id)) << id;
}

// A box switched off on the current output leaves the other box's set up while that box is the
// row's knob target: the target the row kept from its last visit, whatever that box's state now.
TEST_F(OutputSettings, SafeTitleBoxSwitchedOffKeepsTheTargetBoxsSet) {
  Enter(kSafeTitle, 5);
  Report({{kSafe + "5@Safe Title", "true"}, {kSafe + "5@Box1", "true"}, {kSafe + "5@Box2", "true"}});
  TouchButton(19);
  ASSERT_NE(KnobWithId(3), nullptr);
  Knob(1, 6);
  EXPECT_EQ(KnobWithId(3), nullptr);
  Report(kSafe + "5@Box2", "false");  // while output 6 is current
  Knob(1, 5);
  ASSERT_NE(KnobWithId(3), nullptr);  // back on output 5, its target brings the Box2 set again
  Report(kSafe + "5@Box1", "false");
  ASSERT_NE(KnobWithId(3), nullptr);
  EXPECT_STREQ(KnobWithId(3)->label, "Luminance");
  EXPECT_EQ(BT_GetSelected(), 19);
  // With no target, a box switched off shows the output knob alone.
  Enter(kSafeTitle, 5);
  Report({{kSafe + "5@Safe Title", "true"}, {kSafe + "5@Box1", "true"}});
  TouchButton(18);
  ASSERT_NE(KnobWithId(2), nullptr);
  Report(kSafe + "5@Box1", "false");
  EXPECT_EQ(KnobWithId(2), nullptr);
}

// In 3D mode an output the pairing fixes greys every marker key; on a free output the first value
// of its items gives Safe Title back.
TEST_F(OutputSettings, SafeTitleIn3dModeAFreeOutputGetsSafeTitleBack) {
  ThreeDMode = 1;
  CcrConfigPairing = 2;  // the even outputs are fixed
  Enter(kSafeTitle, 2);
  for (int32_t id : {17, 18, 21, 33, 38, 49, 54}) EXPECT_TRUE(Greyed(id)) << id;
  Knob(1, 1);
  Report(kSafe + "1@Safe Title", "true");
  for (int32_t id : {17, 18, 19, 20, 21}) EXPECT_FALSE(Greyed(id)) << id;
  Knob(1, 4);
  Report(kSafe + "4@Safe Title", "true");
  EXPECT_TRUE(Greyed(17));
}

TEST_F(OutputSettings, SafeTitleFourKLinkedOutputGreysEveryMarkerKey) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K linking";
  FourK();
  Enter(kSafeTitle, 3);
  for (int32_t id : {17, 18, 19, 20, 21, 33, 34, 35, 36, 37, 38, 49, 50, 51, 52, 53, 54})
    EXPECT_TRUE(Greyed(id)) << id;
}

// ---- 4:3 Crop ---------------------------------------------------------------------------------

TEST_F(OutputSettings, CropTogglesTheCurrentOutput) {
  Enter(kCrop, 4);
  const std::vector<std::string> adds = Starting(SentAbout(kOutput), "add ");
  ASSERT_EQ(adds.size(), static_cast<size_t>(kLast) + 2);
  EXPECT_EQ(adds[0], "add " + kCropItem + "1@4:3 Crop");
  EXPECT_EQ(adds[kLast], "add " + Output("Source"));
  EXPECT_EQ(adds[kLast + 1], "add " + Output("Assign"));
  Report(kCropItem + "4@4:3 Crop", "true");
  EXPECT_EQ(CellOf(1, 2, 3), "ON");
  EXPECT_EQ(BT_IsOn(49), 1);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCropItem + "4@4:3 Crop#false"});
  for (const char* off : {"false", ""}) {
    Report(kCropItem + "4@4:3 Crop", "true");
    Report(kCropItem + "4@4:3 Crop", off);
    EXPECT_EQ(CellOf(1, 2, 3), "");
  }
  Report(kCropItem + "0@4:3 Crop", "true");
  Source(500, "Cam");
  Assign(4, 500);
  EXPECT_EQ(CellOf(1, 1, 3), "Cam");
  // A touched row turns the output knob to its output, and the key acts on that output.
  List(1, 6);
  EXPECT_EQ(KnobWithId(1)->value, 7);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kCropItem + "7@4:3 Crop#true"});
  Show(0x73330200);
  const std::vector<std::string> removes = Starting(SentAbout(kOutput), "remove ");
  ASSERT_EQ(removes.size(), static_cast<size_t>(kLast) + 2);
  EXPECT_EQ(removes[kLast], "remove " + Output("Source"));
  EXPECT_EQ(removes[kLast + 1], "remove " + Output("Assign"));
}

TEST_F(OutputSettings, CropLockedKeepsTheKeyGrey) {
  {
    ScopedSetupLock lock(kCrop);
    Enter(kCrop, 4);
    EXPECT_TRUE(Greyed(49));
    Report(kCropItem + "4@4:3 Crop", "true");
    EXPECT_TRUE(Greyed(49));
    EXPECT_EQ(BT_IsOn(49), 1);
  }
  Enter(kCrop, 4);
  EXPECT_FALSE(Greyed(49));
}

// The key greys on an output that 3D pairing or 4K linking fixes, and comes back on a free one.
TEST_F(OutputSettings, CropKeyGreysOnAPairedOutput) {
  struct Case {
    const char* name;
    bool four_k;
    int32_t fixed;
  };
  const std::vector<Case> cases = {{"3D pair", false, 2}, {"4K link", true, 4}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    if (c.four_k && build::FourMe) continue;  // swmenu4 has no 4K linking
    if (c.four_k) {
      FourK();
    } else {
      ThreeDMode = 1;
      CcrConfigPairing = 2;
    }
    Enter(kCrop, c.fixed);
    EXPECT_TRUE(Greyed(49));
    Knob(1, 1);
    EXPECT_FALSE(Greyed(49));
    Knob(1, c.fixed);
    EXPECT_TRUE(Greyed(49));
    ThreeDMode = 0;
    CcrConfigPairing = 0;
    Show(0x73330200);
  }
}

#if SW_ME_COUNT == 4
// swmenu4: an output that carries an output-type source shows Safe Title off and takes no Safe
// Title; the key comes back with another source.
TEST_F(OutputSettings, SafeTitleOfAnOutputOnAnOutputTypeSourceIsOffAndGrey) {
  Enter(kSafeTitle, 5);
  Report(kSafe + "5@Safe Title", "true");
  EXPECT_FALSE(Greyed(17));
  Handled().clear();
  Report(kSafe + "List", "5,DME Monitor 1,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00");
  EXPECT_TRUE(Greyed(17));
  EXPECT_TRUE(Has(LocalPosts(), "LOCAL@" + kSafe + "Safe Title#false"));
  EXPECT_FALSE(BT_IsOn(17));
  EXPECT_TRUE(RowGrey(1, 4));
  Knob(1, 6);
  EXPECT_FALSE(Greyed(17));
  Knob(1, 5);
  EXPECT_TRUE(Greyed(17));
  Report(kSafe + "List", "5,Cam 5,16:9,80.00,4:3,90.00,50.00,true,16:9,85.00");
  EXPECT_FALSE(Greyed(17));
  OutputRows_Reset();
}

// swmenu4: an output on an output-type source takes no 4:3 crop; the key follows the source.
TEST_F(OutputSettings, CropKeyGreysForAnOutputOnAnOutputTypeSource) {
  constexpr int32_t kTypeOutput = 17;  // a source of the Output/MV/FC/DME table
  Target(2048);
  Enter(kCrop, 2);
  Source(101, "Cam1");
  Source(30001, "Multi Viewer 1", kTypeOutput);
  EXPECT_FALSE(Greyed(49));
  Assign(2, 30001, kTypeOutput);
  EXPECT_TRUE(Greyed(49));
  Knob(1, 1);
  EXPECT_FALSE(Greyed(49));
  Knob(1, 2);
  EXPECT_TRUE(Greyed(49));
  Assign(2, 101);
  EXPECT_FALSE(Greyed(49));
  OutputRows_Reset();
}
#endif

}  // namespace
