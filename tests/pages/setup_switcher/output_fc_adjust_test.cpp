// The Output FC Adjust page through the page engine and the scripted server: the layout of each
// converter pair from the FC Format value, the Convert and Enhancer views with their tabs, the
// keys and knobs of the current FC output and the output names of the four FC outputs.
#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#if SW_ME_COUNT == 4
#include "build4/unit_config.h"
#endif
#include "tests/pages/setup_switcher/output_harness.h"
#include "tests/support/pixel_probes.h"

namespace {

using namespace output_test;

constexpr uint32_t kPage = 0x73330006;
constexpr const char* kFcFormat = "Engineering Setup@System@Format@FC Format";
constexpr const char* k1080i = "0,1,0", *k720p = "2,1,1", *k480i = "4,1,0";
constexpr int32_t kRows = build::FourMe ? 2 : 4;
const std::string kAdjust = Output("FC Adjust@");

// An FC Format value: twelve input fields, the two converter pairs and the system format.
std::string FcFormatValue(const std::string& system, const std::string& pair0, const std::string& pair1) {
  return system + "," + system + "," + system + "," + system + "," + pair0 + "," + pair1 + "," + system;
}
std::string Item(const std::string& name, int32_t r) { return kAdjust + name + "@" + std::to_string(r); }

class OutFcAdjust : public OutputPageTest {
 protected:
  void SetUp() override {
    OutputPageTest::SetUp();
    BoardFc[0] = BoardFc[1] = 1;
    BoardOut[0] = BoardOut[1] = 1;
    if (build::FourMe) Target(2048);  // swmenu4's output-board test knows the compact switcher's
  }
  void Enter(const std::string& value) {
    ASSERT_EQ(Request(kPage), kPage);
    Report(kFcFormat, value);
    Tick(10);
  }
  void EnterUp() { Enter(FcFormatValue(k480i, k1080i, k1080i)); }
  void Press(int32_t id) {
    TouchButton(id);
    Settle();
  }
  std::vector<std::string> Puts() { return SentAbout("put "); }
  static bool TabShows(int32_t i, int32_t image) { return ShowsImage(100 + 76 * i, 76, image); }
  static std::string KnobLabel(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k && k->label ? k->label : "";
  }
};

TEST_F(OutFcAdjust, FieldCountsOtherThan21LeaveThePageAsEntered) {
  ASSERT_EQ(Request(kPage), kPage);
  const std::vector<std::string> sent = SentAbout("Engineering Setup");
  EXPECT_EQ(Starting(sent, "read "), std::vector<std::string>{"read " + std::string(kFcFormat)});
  EXPECT_TRUE(Starting(sent, "add ").empty());
  const std::string good = FcFormatValue(k480i, k1080i, k1080i);
  Report(kFcFormat, good.substr(0, good.rfind(',')));
  Report(kFcFormat, good + ",0");
  Report(kFcFormat, FcFormatValue(k480i, "0,1,x", k1080i));
  Tick(10);
  EXPECT_TRUE(SentAbout(kOutput).empty());
  EXPECT_EQ(CellOf(1, 0, 1), "2");
  EXPECT_EQ(CellOf(1, 1, 0), "Undefined");
  EXPECT_EQ(CellOf(1, 2, 0), " ");
}

TEST_F(OutFcAdjust, TheSplitterTakesTheFcFormatsTwentyOneFields) {
  char buffer[128];
  char* f[21] = {};
  const std::string value = FcFormatValue(k480i, k1080i, k720p);
  ASSERT_TRUE(listener::SplitExactly(value.c_str(), buffer, f, 21));
  EXPECT_STREQ(f[20], "0");
  EXPECT_FALSE(listener::SplitExactly((value + ",1").c_str(), buffer, f, 21));
  EXPECT_FALSE(listener::SplitExactly(value.c_str(), buffer, f, 22));
}

TEST_F(OutFcAdjust, PairsAtTheSystemFormatOfferNothing) {
  Enter("0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0,0");
  for (int32_t r = 0; r < kRows; ++r) EXPECT_TRUE(RowGrey(1, r)) << r;
  EXPECT_TRUE(TabShows(0, IMG_FC_sel_dis));
  EXPECT_TRUE(TabShows(1, IMG_FC_sel_dis));
  const std::vector<int32_t> keys = {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54};
  EXPECT_EQ(GreyedOf(keys), keys);
  EXPECT_EQ(CellOf(1, 2, 0), "--");
  Touch(200, 90);
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Conversion");
}

TEST_F(OutFcAdjust, AnHdPairShowsTheEnhancerViewOnly) {
  Enter(FcFormatValue(k1080i, k720p, k720p));
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Detail");
  EXPECT_TRUE(TabShows(0, IMG_FC_sel_dis));
  EXPECT_TRUE(TabShows(1, IMG_FC_sel_off_water));
  Report(Item("Enhancer Mode", 0), "true");
  Report(Item("Detail Gain", 0), "12");
  EXPECT_EQ(CellOf(1, 2, 0), "--");
  const std::vector<int32_t> keys = {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53};
  EXPECT_EQ(GreyedOf(keys), keys);
  Touch(120, 90);
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Detail");
}

TEST_F(OutFcAdjust, UpConversionSubscribesAndTheTabsSwitchTheView) {
  EnterUp();
  const std::vector<std::string> adds = Starting(SentAbout(kOutput), "add ");
  ASSERT_EQ(adds.size(), (build::FourMe ? 4u : 2u) + 14u * kRows);
  EXPECT_EQ(adds[0], "add " + Output("Source"));
  EXPECT_EQ(adds[1], "add " + Output("Assign"));
  EXPECT_EQ(adds[build::FourMe ? 4 : 2], "add " + Item("Convert Mode", 0));
  EXPECT_TRUE(TabShows(0, IMG_FC_sel_off_water));
  EXPECT_TRUE(TabShows(1, IMG_FC_sel_off));
  Touch(200, 90);
  EXPECT_EQ(Starting(SentAbout(kOutput), "read ").size(), 14u * kRows);
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Detail");
  EXPECT_TRUE(TabShows(1, IMG_FC_sel_on_water));  // the press flash
  Tick(200);
  EXPECT_TRUE(TabShows(1, IMG_FC_sel_off_water));
  EXPECT_TRUE(TabShows(0, IMG_FC_sel_off));
  Report(Item("Enhancer Mode", 1), "true");
  Report(Item("H/V", 1), "5");
  EXPECT_EQ(CellOf(1, 7, 1), "5");
  // Rows out of range and other paths change nothing.
  Report(Item("H/V", kRows), "6");
  Report(kAdjust + "H/V", "6");
  Show(0x73330200);
  EXPECT_EQ(Starting(SentAbout(kOutput), "remove ").size(), (build::FourMe ? 4u : 2u) + 14u * kRows);
}

// Each tab takes a touch on every edge of its box (x 100 + 76i to 173 + 76i, y 76 to 116), corners
// included, and none a pixel beyond.
TEST_F(OutFcAdjust, EachTabTakesTouchesUpToTheEdgesOfItsBoxAndNoFurther) {
  EnterUp();
  auto view = [] { return std::string(List_GetColumnTitle(1, 2)) == "Detail" ? 1 : 0; };
  for (int32_t i = 0; i < 2; ++i) {
    const int32_t x0 = 100 + 76 * i, x1 = 173 + 76 * i, y0 = 76, y1 = 116;
    for (const EdgeProbe& p : EdgeProbes(x0, y0, x1, y1)) {
      Touch(100 + 76 * (1 - i) + 36, (y0 + y1) / 2);  // from the other view, so that a taken touch changes it
      ASSERT_EQ(view(), 1 - i);
      Touch(p.x, p.y);
      EXPECT_EQ(view(), p.taken ? i : 1 - i) << "tab " << i << " at " << p.x << "," << p.y;
    }
  }
}

TEST_F(OutFcAdjust, PositionAspectEnhancerAndDefaultKeys) {
  EnterUp();
  Report(Item("Aspect Type", 0), "Edge Crop");
  EXPECT_FALSE(Greyed(49));
  EXPECT_TRUE(Greyed(51));
  Sent();
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Item("EC Pos Mode", 0) + "#true"});
  ASSERT_EQ(KnobLabel(2), "EC Position");
  EXPECT_EQ(KnobWithId(2)->minimum, -120);
  EXPECT_EQ(KnobWithId(2)->maximum, 120);
  Report(Item("EC Pos Mode", 0), "true");
  Report(Item("EC Pos", 0), "7");
  EXPECT_EQ(CellOf(1, 5, 0), "7");
  Press(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Item("EC Pos Mode", 0) + "#false"});
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_EQ(KnobLabel(1), "FC Output");

  Report(Item("Aspect Type", 0), "LB 16:9");
  EXPECT_EQ(CellOf(1, 4, 0), "Letter Box");
  EXPECT_TRUE(BT_IsOn(34));
  EXPECT_FALSE(Greyed(51));

  Press(53);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Item("Enhancer Mode", 0) + "#true"});
  EXPECT_STREQ(List_GetColumnTitle(1, 2), "Detail");
  const struct {
    int32_t id;
    const char* label;
    int32_t maximum;
  } enhancer[] = {{2, "Detail Gain", 127}, {3, "Limiter", 63}, {4, "Crisp", 15}, {5, "Level\nDepend", 15}};
  for (const auto& k : enhancer) {
    ASSERT_EQ(KnobLabel(k.id), k.label);
    EXPECT_EQ(KnobWithId(k.id)->minimum, 0) << k.label;
    EXPECT_EQ(KnobWithId(k.id)->maximum, k.maximum) << k.label;
  }

  TouchListRow(150, 119, 1);
  Sent();
  Press(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAdjust + "Default#17"});
}

// Both views draw a line after every column but the last, and every knob of the page steps by 7.
TEST_F(OutFcAdjust, TheListsSeparateEveryColumnAndTheKnobsStepBySeven) {
  EnterUp();
  EXPECT_EQ(HeaderSeparatorColumns(100, 119, {80, 100, 90, 60, 90, 65, 65}),
            (std::vector<int32_t>{0, 1, 2, 3, 4, 5}));
  Report(Item("Enhancer Mode", 0), "false");  // the row's keys released
  Press(53);                                  // the Enhancer view with the enhancer knobs
  ASSERT_STREQ(List_GetColumnTitle(1, 2), "Detail");
  EXPECT_EQ(HeaderSeparatorColumns(100, 119, {80, 100, 65, 65, 65, 65, 55, 55}),
            (std::vector<int32_t>{0, 1, 2, 3, 4, 5, 6}));
  for (int32_t id : {1, 2, 3, 4, 5, 17, 18, 19}) {
    const KnobObject* knob = KnobWithId(id);
    ASSERT_NE(knob, nullptr) << id;
    EXPECT_EQ(knob->step, 7) << id;
  }
}

// The FC Output knob runs over the page's rows (swmenu4's two FC outputs), and a value beyond them
// leaves the row chosen.
TEST_F(OutFcAdjust, TheFcOutputKnobRunsOverThePagesRows) {
  EnterUp();
  const KnobObject* knob = KnobWithId(1);
  ASSERT_NE(knob, nullptr);
  EXPECT_EQ(knob->maximum, kRows);
  Knob(1, kRows);
  Sent();
  Press(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAdjust + "Default#" + std::to_string(kRows - 1 + 16)});
  Knob(1, kRows + 1);
  Press(18);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAdjust + "Default#" + std::to_string(kRows - 1 + 16)});
}

// Letter box with its position turned on: in an up conversion the LB knob's range follows the
// pair's format.
TEST_F(OutFcAdjust, TheLetterBoxPositionRangeFollowsThePairsFormat) {
  const struct {
    const char* system;
    const char* pair;
    int32_t minimum, maximum;
  } cases[] = {{"3,2,0", "0,2,0", -36, 36},
               {"3,2,0", "0,5,2", -36, 36},
               {k480i, k1080i, -31, 32},
               {k480i, k720p, -30, 30}};
  for (const auto& c : cases) {
    SCOPED_TRACE(std::string(c.system) + " " + c.pair);
    Enter(FcFormatValue(c.system, c.pair, c.pair));
    Report({{Item("Aspect Type", 0), "LB 16:9"}, {Item("LB Pos Mode", 0), "false"}});
    Sent();
    Press(51);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Item("LB Pos Mode", 0) + "#true"});
    ASSERT_EQ(KnobLabel(2), "LB Position");
    EXPECT_EQ(KnobWithId(2)->minimum, c.minimum);
    EXPECT_EQ(KnobWithId(2)->maximum, c.maximum);
    Report(Item("LB Pos Mode", 0), "true");
    Press(51);
  }
}

// Every key of a group carries its caption, so that the group's frame spans all of its keys.
std::vector<std::string> CaptionsOf(const std::vector<int32_t>& ids) {
  std::vector<std::string> out;
  for (int32_t id : ids) {
    const char* caption = BT_GetCaption(id);
    out.push_back(caption ? caption : "");
  }
  return out;
}

TEST_F(OutFcAdjust, GroupFramesSpanEveryKeyOfTheirGroup) {
  EnterUp();
  EXPECT_EQ(CaptionsOf({18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54}),
            (std::vector<std::string>{"", "Conversion", "Conversion", "Conversion", "Aspect", "Aspect", "Aspect",
                                      "Edge Crop Position", "Edge Crop Position", "Letter Box Position",
                                      "Letter Box Position", "", ""}));
}

TEST_F(OutFcAdjust, TheDownConversionGroupFramesSpanEveryKeyOfTheirGroup) {
  Enter(FcFormatValue(k1080i, k480i, k480i));
  EXPECT_EQ(LabelOf(36), "Letter Box\n16:9");
  EXPECT_EQ(CaptionsOf({18, 33, 34, 35, 36, 37, 49, 50, 53, 54}),
            (std::vector<std::string>{"", "Aspect", "Aspect", "Aspect", "Aspect", "Aspect", "Edge Crop Position",
                                      "Edge Crop Position", "", ""}));
}

TEST_F(OutFcAdjust, AdaptiveShowsTheMotionKnobAndTheConvertKindSurvivesVisits) {
  EnterUp();
  Report(Item("Convert Mode", 0), "Frame");
  Sent();
  Press(21);
  const std::vector<std::string> sent = SentAbout(kAdjust);
  EXPECT_EQ(Starting(sent, "put "), std::vector<std::string>{"put " + Item("Convert Mode", 0) + "#Adaptive"});
  EXPECT_EQ(Starting(sent, "read "), std::vector<std::string>{"read " + Item("Motion Sel", 0)});
  EXPECT_EQ(KnobLabel(2), "Motion\nSelect");
  Report(Item("Convert Mode", 0), "Adaptive");
  Report(Item("Motion Sel", 0), "2");
  EXPECT_EQ(CellOf(1, 3, 0), "2");
  Knob(2, 3);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + Item("Motion Sel", 0) + "#3"});
  // The convert kind is kept for the next visit, but it counts only with the Adaptive flag, which
  // every entry clears: an Adaptive value alone leaves the FC Output knob, and the motion knob
  // does not come back until Adaptive is pressed again.
  Show(0x73330200);
  EnterUp();
  Report(Item("Convert Mode", 0), "Adaptive");
  EXPECT_EQ(KnobWithId(2), nullptr);
}

// A parameter key shows its knobs at once, with every key deselected; the key is selected again
// only when the server's value lights it, so that a mode the server refuses drops back to the FC
// Output knob.
TEST_F(OutFcAdjust, AParameterKeyIsSelectedOnlyOnceTheServerTakesItsMode) {
  const struct {
    int32_t key;
    std::vector<std::pair<std::string, std::string>> before;  // the row's values before the press
    const char* item;
    const char* refused;
    const char* taken;
    const char* knob;
  } cases[] = {
      {21, {{"Convert Mode", "Frame"}}, "Convert Mode", "Frame", "Adaptive", "Motion\nSelect"},
      {49, {{"Aspect Type", "Edge Crop"}, {"EC Pos Mode", "false"}}, "EC Pos Mode", "false", "true", "EC Position"},
      {51, {{"Aspect Type", "LB 16:9"}, {"LB Pos Mode", "false"}}, "LB Pos Mode", "false", "true", "LB Position"},
      {53, {{"Enhancer Mode", "false"}}, "Enhancer Mode", "false", "true", "Detail Gain"},
  };
  for (const auto& c : cases) {
    for (const bool taken : {false, true}) {
      SCOPED_TRACE("key " + std::to_string(c.key) + (taken ? " taken" : " refused"));
      EnterUp();
      for (const auto& [name, value] : c.before) Report(Item(name, 0), value);
      Press(c.key);
      EXPECT_EQ(BT_GetSelected(), -1);
      EXPECT_EQ(KnobLabel(2), c.knob);
      Report(Item(c.item, 0), taken ? c.taken : c.refused);
      EXPECT_EQ(BT_GetSelected(), taken ? c.key : -1);
      EXPECT_EQ(KnobLabel(2), taken ? c.knob : "");
      EXPECT_EQ(KnobLabel(1), "FC Output");
    }
  }
}

// A row value sets the cells of its own item, in the view and layouts where the list has them; a
// rebuilt list shows the cells of the fill. A row of an HD pair shows its aspect and edge crop
// position in the Convert view when their values come, and "--" once the list is built again; an
// Adaptive mode shows the Motion Sel the row already holds.
TEST_F(OutFcAdjust, ARowValueSetsTheCellsOfItsItem) {
  const std::vector<std::pair<std::string, std::string>> edge_crop = {
      {"Aspect Type", "Edge Crop"}, {"EC Pos Mode", "true"}, {"EC Pos", "5"}};
  const struct {
    const char* why;
    const char* system;
    const char* pair0;
    const char* pair1;
    int32_t row;
    std::vector<std::pair<std::string, std::string>> values;
    std::vector<std::string> cells;    // columns 2 to 6 after the values
    std::vector<std::string> rebuilt;  // the same after the list is built again
  } cases[] = {
      {"adaptive after its motion", k480i, k1080i, k1080i, 0, {{"Motion Sel", "2"}, {"Convert Mode", "Adaptive"}},
       {"Adaptive", "2", " ", "--", "--"}, {"Adaptive", "2", " ", "--", "--"}},
      {"frame after its motion", k480i, k1080i, k1080i, 0, {{"Motion Sel", "2"}, {"Convert Mode", "Frame"}},
       {"Frame", "--", " ", "--", "--"}, {"Frame", "--", " ", "--", "--"}},
      {"down-conversion", k1080i, k480i, k720p, 0, edge_crop, {"--", "--", "Edge Crop", "5", "--"},
       {"--", "--", "Edge Crop", "5", "--"}},
      {"HD beside a down-conversion", k1080i, k480i, k720p, 2, edge_crop, {"--", "--", "Edge Crop", "5", "--"},
       {"--", "--", "--", "--", "--"}},
  };
  for (const auto& c : cases) {
    if (c.row >= kRows) continue;
    SCOPED_TRACE(c.why);
    Enter(FcFormatValue(c.system, c.pair0, c.pair1));
    for (const auto& [name, value] : c.values) Report(Item(name, c.row), value);
    auto cells = [&] {
      std::vector<std::string> out;
      for (int32_t col = 2; col <= 6; ++col) out.push_back(CellOf(1, col, c.row));
      return out;
    };
    EXPECT_EQ(cells(), c.cells);
    Touch(200, 90);  // the Enhancer view and back: the list filled again
    Touch(120, 90);
    ASSERT_STREQ(List_GetColumnTitle(1, 2), "Conversion");
    EXPECT_EQ(cells(), c.rebuilt) << "rebuilt";
  }
}

TEST_F(OutFcAdjust, ASecondSwitcherWithoutOutputsGreysItsRows) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 has FC outputs 1 and 2 only";
  BoardOut[1] = 0;
  EnterUp();
  EXPECT_FALSE(RowGrey(1, 1));
  EXPECT_TRUE(RowGrey(1, 2));
  EXPECT_EQ(CellOf(1, 4, 2), "--");
  TouchListRow(150, 119, 2);
  const std::vector<int32_t> keys = {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53, 54};
  EXPECT_EQ(GreyedOf(keys), keys);
  TouchListRow(150, 119, 0);
  EXPECT_FALSE(Greyed(54));
}

TEST_F(OutFcAdjust, TheRowsNameTheirOutputs) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 names its rows from the FC Output Select items";
  EnterUp();
  Source(7, "Cam7");
  Assign(25, 7);
  EXPECT_EQ(CellOf(1, 1, 2), "Cam7");
  Source(9, "Cam9");
  Assign(27, 9);
  EXPECT_NE(CellOf(1, 1, 3), "Cam9");
  Assign(26, 9);
  EXPECT_EQ(CellOf(1, 1, 3), "Cam9");
  Source(8, "Cam8");
  Assign(2, 8);
  EXPECT_EQ(CellOf(1, 1, 1), "Cam8");
  Source(8, "Cam8b");
  EXPECT_EQ(CellOf(1, 1, 1), "Cam8b");
  Assign(3, 7);
  EXPECT_EQ(CellOf(1, 1, 0), "Undefined");
}

TEST_F(OutFcAdjust, Swmenu4NamesItsRowsFromTheFcOutputSelection) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu5 names its rows from outputs 1, 2, 25 and 26";
  EnterUp();
  Source(7, "Cam7");
  Assign(5, 7);
  EXPECT_EQ(CellOf(1, 1, 0), "Undefined");
  Report(Output("FC Output Select@1@Assign"), "5");
  EXPECT_EQ(CellOf(1, 1, 0), "Cam7");
  Source(7, "Cam7b");
  EXPECT_EQ(CellOf(1, 1, 0), "Cam7b");
  Report(Output("FC Output Select@2@Assign"), "33");
  Report(Output("FC Output Select@3@Assign"), "5");
  EXPECT_EQ(CellOf(1, 1, 1), "Undefined");
}

// swmenu4 lays its pair out only while the FC configuration is "4 In 2 Out"; under any other the
// rows offer nothing.
TEST_F(OutFcAdjust, Swmenu4LaysOutItsPairOnlyInFourInTwoOut) {
#if SW_ME_COUNT == 4
  const int32_t kept = FcConfigWord;
  for (const int32_t config : {1, 0, 2}) {
    SCOPED_TRACE(config);
    EnterUp();
    FcConfigWord = config;
    Report(kFcFormat, FcFormatValue(k480i, k1080i, k1080i));
    Tick(10);
    for (int32_t r = 0; r < kRows; ++r) EXPECT_EQ(RowGrey(1, r), config != 1) << r;
    EXPECT_EQ(CellOf(1, 2, 0), config == 1 ? " " : "--");
    FcConfigWord = kept;
  }
#else
  GTEST_SKIP() << "swmenu5 has no FC configuration word";
#endif
}

TEST_F(OutFcAdjust, LockedKeepsEveryAdjustKeyGrey) {
  ScopedSetupLock lock(kPage);
  EnterUp();
  Report(Item("Aspect Type", 0), "Edge Crop");
  Report(Item("Convert Mode", 0), "Frame");
  const std::vector<int32_t> keys = {18, 19, 20, 21, 33, 34, 35, 49, 50, 51, 52, 53};
  EXPECT_EQ(GreyedOf(keys), keys);
}

TEST_F(OutFcAdjust, RefusedIn3dModeAndWithoutFcBoards) {
  ThreeDMode = 1;
  EXPECT_EQ(FindPage(kPage), nullptr);
  ThreeDMode = 0;
  BoardFc[0] = BoardFc[1] = 0;
  EXPECT_EQ(FindPage(kPage), nullptr);
}

}  // namespace
