// The Input FC Adjust page through the page engine and the scripted server: the layouts of the
// conversion directions, the channel values and buttons, the knobs, and the view and block tabs
// the page draws and hit-tests itself.
#include <string>
#include <utility>
#include <vector>

#include "core/build_config.h"
#include "core/graphics.h"
#include "tests/pages/setup_switcher/input_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace input_test;

constexpr uint32_t kPage = 0x73320002;
constexpr int32_t kChannels = 16;
constexpr const char* k1080i = "0,1,0", *k720p = "2,1,1", *k480i = "4,1,0", *k576i = "3,2,0";

// An FC Format value: the four input groups, two output groups and the system format.
std::string FcFormatValue(const std::string& system, const std::vector<std::string>& groups) {
  std::string v;
  for (size_t g = 0; g < 4; ++g) v += (g < groups.size() ? groups[g] : system) + ",";
  return v + system + "," + system + "," + system;
}
std::string Item(const std::string& name, int32_t ch) { return FcAdjust(name + "@" + std::to_string(ch)); }

class InputFcAdjust : public InputPageTest {
 protected:
  void SetUp() override {
    InputPageTest::SetUp();
    BoardFc[0] = BoardFc[1] = 1;
  }
  // Enters the page and reports the converter formats; the next tick builds the layout.
  void Enter(const std::string& system, const std::vector<std::string>& groups) {
    ASSERT_EQ(Request(kPage), kPage);
    Report(kFcFormat, FcFormatValue(system, groups));
    Tick(10);
  }
  static bool BlockTabShows(int32_t position, int32_t image) { return ShowsImage(345 + 89 * position, 75, image); }
  static bool AllGrey(std::initializer_list<int32_t> ids) {
    for (int32_t id : ids)
      if (ButtonOf(id) && !Greyed(id)) return false;
    return true;
  }
};

TEST_F(InputFcAdjust, AnSdGroupOnAn1080System) {
  ASSERT_EQ(Request(kPage), kPage);
  EXPECT_EQ(Containing(Sent(), "Format@"), std::vector<std::string>{"read " + std::string(kFcFormat)});
  Report(kFcFormat, FcFormatValue(k1080i, {k480i}));
  Tick(10);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "read " + In("List")));
  EXPECT_EQ(Starting(sent, "add " + FcAdjust("")).size(), 14u * kChannels);
  EXPECT_TRUE(Has(sent, "add " + Item("H/V", 15)));
  EXPECT_EQ(LabelOf(19), "Frame");
  EXPECT_EQ(LabelOf(20), "Field");
  EXPECT_EQ(LabelOf(21), "Adaptive");
  EXPECT_EQ(LabelOf(33), "Edge Crop");
  EXPECT_EQ(LabelOf(34), "Letter Box");
  EXPECT_EQ(LabelOf(35), "Squeeze");
  EXPECT_NE(ButtonOf(49), nullptr);
  EXPECT_NE(ButtonOf(51), nullptr);
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Conversion");
  EXPECT_EQ(CellOf(1, 0, 0), "1");
  EXPECT_TRUE(BlockTabShows(0, IMG_PSEL_on));
  EXPECT_TRUE(BlockTabShows(1, IMG_PSEL_dis));
  Show(0x73310000);
  EXPECT_EQ(Starting(Sent(), "remove " + FcAdjust("")).size(), 14u * kChannels);
}

// Edge crop with its position turned on: the EC knob's range follows the system and the direction.
TEST_F(InputFcAdjust, TheEdgeCropPositionRangeFollowsTheSystem) {
  const struct {
    const char* system;
    const char* group;
    int32_t range;
  } cases[] = {{k1080i, k480i, 120}, {k720p, k480i, 80}, {k480i, k1080i, 30}};
  for (const auto& c : cases) {
    Enter(c.system, {c.group});
    Report({{Item("Aspect Type", 0), "Edge Crop"}, {Item("EC Pos Mode", 0), "false"}});
    Sent();
    TouchButton(49);
    EXPECT_TRUE(Has(Sent(), "put " + Item("EC Pos Mode", 0) + "#true")) << c.system;
    ASSERT_NE(KnobWithId(2), nullptr) << c.system;
    EXPECT_STREQ(KnobWithId(2)->label, "EC Position");
    EXPECT_EQ(KnobWithId(2)->minimum, -c.range) << c.system;
    EXPECT_EQ(KnobWithId(2)->maximum, c.range) << c.system;
    // Touched again while on and selected, it turns the position off.
    Report(Item("EC Pos Mode", 0), "true");
    TouchButton(49);
    EXPECT_TRUE(Has(Sent(), "put " + Item("EC Pos Mode", 0) + "#false")) << c.system;
    EXPECT_EQ(KnobWithId(2), nullptr) << c.system;
  }
}

// Letter box with its position turned on: the LB knob's range follows the system format.
TEST_F(InputFcAdjust, TheLetterBoxPositionRangeFollowsTheSystem) {
  const struct {
    const char* system;
    const char* group;
    int32_t minimum, maximum;
  } cases[] = {{"0,2,0", k576i, -36, 36}, {"0,5,2", k576i, -36, 36}, {k1080i, k480i, -31, 32}, {k720p, k480i, -30, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(c.system);
    Enter(c.system, {c.group});
    Report({{Item("Aspect Type", 0), "LB 16:9"}, {Item("LB Pos Mode", 0), "false"}});
    Sent();
    TouchButton(51);
    EXPECT_TRUE(Has(Sent(), "put " + Item("LB Pos Mode", 0) + "#true"));
    ASSERT_NE(KnobWithId(2), nullptr);
    EXPECT_STREQ(KnobWithId(2)->label, "LB Position");
    EXPECT_EQ(KnobWithId(2)->minimum, c.minimum);
    EXPECT_EQ(KnobWithId(2)->maximum, c.maximum);
    Report(Item("LB Pos Mode", 0), "true");
    TouchButton(51);
  }
}

TEST_F(InputFcAdjust, AnHdGroupOnAnSdSystemDownConverts) {
  Enter(k480i, {k1080i});
  EXPECT_EQ(LabelOf(34), "Letter Box\n13:9");
  EXPECT_EQ(LabelOf(35), "Letter Box\n14:9");
  EXPECT_EQ(LabelOf(36), "Letter Box\n16:9");
  EXPECT_EQ(LabelOf(37), "Squeeze");
  EXPECT_EQ(ButtonOf(19), nullptr);
  EXPECT_EQ(ButtonOf(51), nullptr);
  EXPECT_STREQ(List_GetColumnTitle(1, 4), "Aspect");
  Report({{Item("Aspect Type", 0), "Edge Crop"}, {Item("EC Pos Mode", 0), "true"}, {Item("EC Pos", 0), "7"}});
  EXPECT_EQ(CellOf(1, 4, 0), "Edge Crop");
  EXPECT_EQ(CellOf(1, 5, 0), "7");
  Report(Item("EC Pos Mode", 0), "false");
  EXPECT_EQ(CellOf(1, 5, 0), "--");
  // The 16:9 letter box keeps its own name here and lights its own key.
  Report(Item("Aspect Type", 0), "LB 16:9");
  EXPECT_EQ(CellOf(1, 4, 0), "LB 16:9");
  EXPECT_TRUE(BT_IsOn(36));
}

// The Source No knob moves the row to the channel it names, unless it named that channel last.
TEST_F(InputFcAdjust, TheSourceKnobIgnoresTheChannelItChoseLast) {
  Enter(k1080i, {k480i});
  Knob(1, 2);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  TouchListRow(120, 124, 3);
  ASSERT_EQ(List_GetCurrentRow(1), 3);
  Knob(1, 2);
  EXPECT_EQ(List_GetCurrentRow(1), 3);
  Knob(1, 1);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
}

TEST_F(InputFcAdjust, HdToHdShowsOnlyTheEnhancerViewAndCopy) {
  Enter(k1080i, {k720p});
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Detail");
  EXPECT_NE(ButtonOf(54), nullptr);
  EXPECT_EQ(ButtonOf(18), nullptr);
  EXPECT_EQ(ButtonOf(53), nullptr);
  Report({{Item("Enhancer Mode", 0), "true"}, {Item("Detail Gain", 0), "40"}});
  EXPECT_EQ(CellOf(1, 2, 0), "--");
  EXPECT_TRUE(ShowsImage(100, 76, IMG_FC_sel_dis));
}

TEST_F(InputFcAdjust, WithoutConversionEveryTabAndButtonIsGrey) {
  // Without a board for the blocks (the page opens on the board's report), or with groups that
  // cannot be converted to the system format.
  for (bool board : {false, true}) {
    ASSERT_EQ(Request(kPage), kPage);
    BoardFc[0] = BoardFc[1] = board ? 1 : 0;
    Report(kFcFormat, FcFormatValue(k1080i, board ? std::vector<std::string>{k576i, k1080i, "0,5,2"}
                                                  : std::vector<std::string>{k480i, k480i}));
    Tick(10);
    BoardFc[0] = 1;
    for (int32_t position = 0; position < 4; ++position)
      EXPECT_TRUE(BlockTabShows(position, IMG_PSEL_dis)) << board << " " << position;
    EXPECT_TRUE(AllGrey({17, 18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54})) << board;
    EXPECT_STREQ(List_GetColumnTitle(1, 2), "Conversion");
    EXPECT_TRUE(ShowsImage(176, 76, IMG_FC_sel_dis));
  }
}

TEST_F(InputFcAdjust, AdaptiveBringsTheMotionKnobAndFrameTakesItAway) {
  Enter(k1080i, {k480i});
  Report(Item("Convert Mode", 0), "Frame");
  Sent();
  TouchButton(21);
  const std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "put " + Item("Convert Mode", 0) + "#Adaptive"));
  EXPECT_TRUE(Has(sent, "read " + Item("Motion Sel", 0)));
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_STREQ(KnobWithId(2)->label, "Motion\nSelect");
  EXPECT_EQ(KnobWithId(2)->maximum, 3);
  Report({{Item("Convert Mode", 0), "Adaptive"}, {Item("Motion Sel", 0), "2"}});
  EXPECT_EQ(CellOf(1, 3, 0), "2");
  EXPECT_EQ(KnobWithId(2)->value, 2);
  ASSERT_EQ(NB_PutVar(2, 3), 0);
  EXPECT_TRUE(Has(Sent(), "put " + Item("Motion Sel", 0) + "#3"));
  TouchButton(19);
  EXPECT_TRUE(Has(Sent(), "put " + Item("Convert Mode", 0) + "#Frame"));
  Report(Item("Convert Mode", 0), "Frame");
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_EQ(CellOf(1, 3, 0), "--");
}

TEST_F(InputFcAdjust, DefaultPutsTheCurrentChannel) {
  Enter(k1080i, {k480i, k480i});
  Report(Item("EC Pos Mode", 0), "false");  // the channel's values release the keys
  Sent();
  TouchButton(18);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + FcAdjust("Default#0")});
  Touch(345 + 89 * 1 + 40, 100);  // the second block: channels 4 to 7
  Tick(150);
  ASSERT_EQ(NB_PutVar(1, 7), 0);
  Report(Item("EC Pos Mode", 6), "false");
  Sent();
  TouchButton(18);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + FcAdjust("Default#6")});
}

TEST_F(InputFcAdjust, TheEnhancerKnobsShowEveryEnhancerValue) {
  Enter(k1080i, {k480i});
  Report({{Item("Detail Gain", 0), "40"}, {Item("Limiter", 0), "30"}, {Item("Crisp", 0), "9"},
          {Item("Level", 0), "8"}, {Item("Freq", 0), "2"}, {Item("H/V", 0), "5"}, {Item("EC Pos Mode", 0), "false"}});
  TouchButton(53);
  const std::vector<std::pair<int32_t, double>> shown = {{2, 40}, {3, 30}, {4, 9}, {5, 8}, {18, 2}, {19, 5}};
  for (const auto& [id, value] : shown) {
    ASSERT_NE(KnobWithId(id), nullptr) << id;
    EXPECT_EQ(KnobWithId(id)->value, value) << id;
  }
  // A value reported while the enhancer knobs are shown moves its own knob.
  Report({{Item("Enhancer Mode", 0), "true"}, {Item("Freq", 0), "1"}, {Item("H/V", 0), "6"}});
  EXPECT_EQ(KnobWithId(18)->value, 1);
  EXPECT_EQ(KnobWithId(19)->value, 6);
  EXPECT_EQ(KnobWithId(2)->value, 40);
}

// Each parameter knob puts its own item of the current channel, by the mode its key set.
TEST_F(InputFcAdjust, EachParameterKnobPutsItsOwnItem) {
  Enter(k1080i, {k480i});
  struct Case {
    const char* aspect;  // the channel's aspect before the key
    int32_t key, knob, value;
    const char* item;
  };
  const std::vector<Case> cases = {
      {"Edge Crop", 49, 2, 12, "EC Pos"},   {"LB 16:9", 51, 2, -5, "LB Pos"},   {"Edge Crop", 53, 2, 40, "Detail Gain"},
      {"Edge Crop", 53, 3, 30, "Limiter"},  {"Edge Crop", 53, 4, 9, "Crisp"},   {"Edge Crop", 53, 5, 8, "Level"},
      {"Edge Crop", 53, 18, 2, "Freq"},     {"Edge Crop", 53, 19, 6, "H/V"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.item);
    Report({{Item("Aspect Type", 0), c.aspect}, {Item("EC Pos Mode", 0), "false"}, {Item("LB Pos Mode", 0), "false"},
            {Item("Enhancer Mode", 0), "false"}});
    TouchButton(c.key);
    Sent();
    ASSERT_EQ(NB_PutVar(c.knob, c.value), 0);
    EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Item(c.item, 0) + "#" + std::to_string(c.value)});
  }
}

// A touch on a row makes its channel current: the Source No knob, the lit and greyed keys and the
// parameter knob of the mode set follow that channel's values, and the keys put that channel.
TEST_F(InputFcAdjust, AListTouchMovesTheKeysAndKnobsToItsChannel) {
  Enter(k1080i, {k480i, k480i});
  Touch(345 + 89 * 1 + 40, 100);  // the second block: channels 4 to 7
  Tick(150);
  Report({{Item("Aspect Type", 4), "Edge Crop"}, {Item("EC Pos Mode", 4), "true"}, {Item("EC Pos", 4), "10"},
          {Item("Aspect Type", 5), "Edge Crop"}, {Item("EC Pos Mode", 5), "true"}, {Item("EC Pos", 5), "-20"},
          {Item("Aspect Type", 6), "LB 16:9"},   {Item("EC Pos Mode", 6), "false"}, {Item("LB Pos Mode", 6), "false"},
          {Item("Aspect Type", 7), "Squeeze"},   {Item("EC Pos Mode", 7), "false"}, {Item("LB Pos Mode", 7), "false"}});
  TouchButton(49);  // on channel 4, whose edge crop position is on: the EC Position knob
  ASSERT_NE(KnobWithId(2), nullptr);
  struct Case {
    int32_t row;
    int32_t ec_knob;  // the EC Position knob's value, 0: only Source No is shown
    int32_t lit;      // the aspect key lit
    bool ec_keys, lb_keys;
  } cases[] = {
      {1, -20, 33, true, false}, {2, 0, 34, false, true}, {3, 0, 35, false, false}, {0, 10, 33, true, false}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.row);
    TouchListRow(120, 124, c.row);
    ASSERT_NE(KnobWithId(1), nullptr);
    EXPECT_EQ(KnobWithId(1)->value, 5 + c.row);
    EXPECT_EQ(KnobWithId(1)->minimum, 5);
    if (c.ec_knob) {
      ASSERT_NE(KnobWithId(2), nullptr);
      EXPECT_EQ(KnobWithId(2)->value, c.ec_knob);
      EXPECT_EQ(BT_GetSelected(), 49);
    } else {
      EXPECT_EQ(KnobWithId(2), nullptr);
      EXPECT_EQ(BT_GetSelected(), -1);
    }
    EXPECT_TRUE(BT_IsOn(c.lit));
    EXPECT_EQ(Greyed(49), !c.ec_keys);
    EXPECT_EQ(Greyed(50), !c.ec_keys);
    EXPECT_EQ(Greyed(51), !c.lb_keys);
    EXPECT_EQ(Greyed(52), !c.lb_keys);
    Sent();
    Settle();
    TouchButton(18);
    EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + FcAdjust("Default#" + std::to_string(4 + c.row))});
    Settle();
  }
}

TEST_F(InputFcAdjust, A169LetterBoxReadsLetterBoxAndLightsItsButton) {
  Enter(k1080i, {k480i});
  Report(Item("Aspect Type", 0), "LB 16:9");
  EXPECT_EQ(CellOf(1, 4, 0), "Letter Box");
  EXPECT_TRUE(BT_IsOn(34));
  EXPECT_TRUE(Greyed(49));
  EXPECT_FALSE(Greyed(51));
}

TEST_F(InputFcAdjust, TheViewTabsSwitchTheColumnsAndFlash) {
  Enter(k1080i, {k480i});
  EXPECT_TRUE(ShowsImage(100, 76, IMG_FC_sel_off_water));
  EXPECT_TRUE(ShowsImage(176, 76, IMG_FC_sel_off));
  Sent();
  Touch(200, 90);
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Detail");
  EXPECT_TRUE(ShowsImage(177, 77, IMG_FC_sel_on_water));
  EXPECT_EQ(Starting(Sent(), "read " + FcAdjust("")).size(), 14u * 4u);
  Tick(150);
  EXPECT_TRUE(ShowsImage(176, 76, IMG_FC_sel_off_water));
  EXPECT_TRUE(ShowsImage(100, 76, IMG_FC_sel_off));
  Touch(120, 90);
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Conversion");
}

TEST_F(InputFcAdjust, ABlockTabTouchMovesToAnAvailableBlock) {
  Enter(k1080i, {k480i, k480i});
  Sent();
  constexpr int32_t block2 = 1;
  Touch(345 + 89 * block2 + 40, 100);
  std::vector<std::string> sent = Sent();
  EXPECT_EQ(Starting(sent, "read " + FcAdjust("")).size(), 14u * 4u);
  EXPECT_TRUE(Has(sent, "read " + Item("Convert Mode", 4)));
  EXPECT_TRUE(Has(sent, "read " + Item("H/V", 7)));
  EXPECT_EQ(CellOf(1, 0, 0), "5");
  Report(Item("Convert Mode", 5), "Field");
  EXPECT_EQ(CellOf(1, 2, 1), "Field");
  Tick(150);
  EXPECT_TRUE(BlockTabShows(block2, IMG_PSEL_on));
  EXPECT_TRUE(BlockTabShows(0, IMG_PSEL_off));
  // The current block and a block without conversion take no touch.
  Touch(345 + 89 * block2 + 40, 100);
  Touch(345 + 89 * 2 + 40, 100);
  EXPECT_TRUE(Starting(Sent(), "read ").empty());
  // The Source No knob runs over the block.
  EXPECT_EQ(KnobWithId(1)->minimum, 5);
  EXPECT_EQ(KnobWithId(1)->maximum, 8);
}

// Each tab takes a touch on every edge of its box, corners included, and none a pixel beyond: view
// tabs x 100 + 76k to 173 + 76k, y 76 to 116; block tabs x 345 + 89k to 430 + 89k, y 75 to 121.
TEST_F(InputFcAdjust, EachTabTakesTouchesUpToTheEdgesOfItsBoxAndNoFurther) {
  Enter(k1080i, {k480i, k480i, k480i, k480i});
  struct Tab {
    bool view;
    int32_t k, x0, y0, x1, y1;
  };
  std::vector<Tab> tabs;
  for (int32_t k = 0; k < 2; ++k) tabs.push_back({true, k, 100 + 76 * k, 76, 173 + 76 * k, 116});
  for (int32_t k = 0; k < 4; ++k) tabs.push_back({false, k, 345 + 89 * k, 75, 430 + 89 * k, 121});
  auto current = [](const Tab& t) {
    return t.view ? (std::string(List_GetColumnTitle(1, 2)) == "Detail" ? 1 : 0) : (KnobWithId(1)->minimum - 1) / 4;
  };
  for (const Tab& t : tabs) {
    // The touch starts from another view or block, so that a taken touch changes it.
    const Tab& other = tabs[t.view ? 1 - t.k : 2 + (t.k == 0 ? 1 : 0)];
    for (const EdgeProbe& p : EdgeProbes(t.x0, t.y0, t.x1, t.y1)) {
      Touch((other.x0 + other.x1) / 2, (other.y0 + other.y1) / 2);
      ASSERT_EQ(current(t), other.k);
      Touch(p.x, p.y);
      EXPECT_EQ(current(t), p.taken ? t.k : other.k)
          << (t.view ? "view " : "block ") << t.k << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(InputFcAdjust, ALockedPageOr3dModeKeepsEveryButtonGrey) {
  {
    ScopedSetupLock lock(kPage);
    Enter(k1080i, {k480i});
    Report({{Item("Convert Mode", 0), "Frame"}, {Item("Aspect Type", 0), "Edge Crop"}});
    EXPECT_TRUE(AllGrey({18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53}));
  }
  Enter(k1080i, {k480i});
  ThreeDMode = 1;
  Report({{Item("Convert Mode", 0), "Field"}, {Item("Aspect Type", 0), "Edge Crop"}});
  EXPECT_TRUE(AllGrey({18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53}));
  ThreeDMode = 0;
  Report(Item("Convert Mode", 0), "Frame");
  EXPECT_FALSE(Greyed(19));
}

TEST_F(InputFcAdjust, ValuesOfOtherChannelsAndMalformedFormatsAreDropped) {
  Enter(k1080i, {k480i});
  Report(Item("Convert Mode", 16), "Field");
  Report(Item("Convert Mode", -1), "Field");
  Report(Item("Convert Mode", 1), "Field");
  EXPECT_EQ(CellOf(1, 2, 1), "Field");
  Sent();
  Report(kFcFormat, "1,2,3");
  Tick(10);
  EXPECT_TRUE(Sent().empty());
  EXPECT_EQ(CellOf(1, 2, 1), "Field");
  // The FC inputs' names come from the input list.
  Report(In("List"), "166,Conv 2,x,false");
  EXPECT_EQ(CellOf(1, 1, 1), "Conv 2");
}

// Model 1024 and swmenu4's model 2048 have eight FC channels: two blocks, drawn in positions 2 and 3.
TEST_F(InputFcAdjust, EightChannelModelsHaveTwoBlocksInPositions2And3) {
  std::vector<int32_t> models = {1024};
  if (build::FourMe) models.push_back(2048);
  for (int32_t model : models) {
    SCOPED_TRACE(model);
    Target(model);
    Enter(k1080i, {k480i, k480i, k480i, k480i});
    const std::vector<std::string> sent = Sent();
    EXPECT_EQ(Starting(sent, "add " + FcAdjust("")).size(), 14u * 8u);
    EXPECT_FALSE(Has(sent, "add " + Item("Convert Mode", 8)));
    EXPECT_TRUE(BlockTabShows(2, IMG_PSEL_on));
    EXPECT_TRUE(BlockTabShows(3, IMG_PSEL_off));
    Touch(345 + 40, 100);  // position 0: no block
    EXPECT_TRUE(Starting(Sent(), "read ").empty());
    Touch(345 + 89 * 3 + 40, 100);
    EXPECT_TRUE(Has(Sent(), "read " + Item("Convert Mode", 4)));
    Show(0x73310000);
    EXPECT_EQ(Starting(Sent(), "remove " + FcAdjust("")).size(), 14u * 8u);
    Settle();
  }
}

}  // namespace
