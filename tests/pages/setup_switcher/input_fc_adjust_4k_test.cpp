// The FC Adjust 4K forms through the page engine and the scripted server: the up converter's
// groups, conversions and Super Resolution of the 4K rows, the rows by list and knob, the tab area,
// and the second form on a record of the test's own.
#include <string>
#include <utility>
#include <vector>

#include "components/button_ops.h"
#include "components/frame.h"
#include "core/build_config.h"
#include "pages/setup_switcher/input_fc_adjust_4k.h"
#include "pages/setup_system/eng_setup.h"
#include "tests/pages/setup_switcher/input_harness.h"

namespace {

using namespace input_test;

constexpr uint32_t kRequest = 0x73320002, kForm = 0x73320102;
constexpr const char* kUpConverter = "Engineering Setup@System@Format@4K Up Converter";
std::string Item(const std::string& name, int32_t ch) { return In("4K Adjust@" + name + "@" + std::to_string(ch)); }

class InputFcAdjust4k : public InputPageTest {
 protected:
  void SetUp() override {
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no 4K form";
    InputPageTest::SetUp();
    BoardFcAlt[0] = 1;
    SwrFormat = FORMAT_1080P;
  }
  void TearDown() override {
    Page_InstallTable(nullptr);
    InputPageTest::TearDown();
  }
  void SelectRow(int32_t row) { TouchListRow(150, 124, row); }
  // Enters the form and reports the groups' input formats (interlaced unless given).
  void Enter(const std::string& groups = "0,1,0,0,1,0,0,1,0,0,1,0") {
    ASSERT_EQ(Request(kRequest), kForm);
    Report(std::string(kUpConverter) + "@SWR1", groups);
    Tick(10);
  }
};

TEST_F(InputFcAdjust4k, EntrySubscribesTheUpConverterAndEveryChannel) {
  ASSERT_EQ(Request(kRequest), kForm);
  const std::vector<std::string> sent = Sent();
  const std::string swr1 = std::string(kUpConverter) + "@SWR1";
  EXPECT_EQ(Containing(sent, kUpConverter), (std::vector<std::string>{"remove " + swr1, "add " + swr1, "read " + swr1}));
  EXPECT_EQ(Starting(sent, "add " + In("4K Adjust@")).size(), 3u * 16u);
  EXPECT_EQ(CellOf(1, 2, 3), "FC13");
  Show(0x73310000);
  const std::vector<std::string> left = Sent();
  EXPECT_EQ(Starting(left, "remove " + In("4K Adjust@")).size(), 3u * 16u);
  EXPECT_FALSE(Has(left, "remove " + swr1));
}

TEST_F(InputFcAdjust4k, AGroupThatIsNotInterlacedCannotConvert) {
  Enter("0,1,0,0,1,2,0,1,0,0,1,0");
  Report({{Item("Convert Mode", 0), "Frame"}, {Item("Convert Mode", 4), "Frame"}});
  EXPECT_EQ(CellOf(1, 3, 0), "Frame");
  EXPECT_EQ(CellOf(1, 3, 1), "--");
  // The group's motion value, read after its conversion, leaves the Conversion cell so.
  Report(Item("Motion Sel", 4), "2");
  EXPECT_EQ(CellOf(1, 3, 1), "--");
  EXPECT_EQ(CellOf(1, 4, 1), "--");
  EXPECT_FALSE(Greyed(19));
  SelectRow(1);
  for (int32_t id : {19, 20, 21, 22}) EXPECT_TRUE(Greyed(id)) << id;
  EXPECT_FALSE(Greyed(17));
  // Rows 2 and 3 belong to switcher 2, which has no 4K board: their interlaced groups cannot
  // convert either, until that switcher has the board too.
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 1);
  EXPECT_EQ(List_GetCellAttr(1, 0, 1), 0);
  Report(Item("Convert Mode", 8), "Frame");
  EXPECT_EQ(CellOf(1, 3, 2), "--");
  BoardFcAlt[1] = 1;
  Enter();
  Report(Item("Convert Mode", 8), "Frame");
  EXPECT_EQ(CellOf(1, 3, 2), "Frame");
  EXPECT_EQ(List_GetCellAttr(1, 0, 2), 0);
  SelectRow(2);
  for (int32_t id : {17, 19, 22}) EXPECT_FALSE(Greyed(id)) << id;
}

// Under the setup lock, as in 3D mode, every key stays grey on every row, whatever the values and
// rows chosen; the rows still show their values.
TEST_F(InputFcAdjust4k, ALockedFormAndThreeDModeKeepEveryKeyGrey) {
  for (const bool three_d : {false, true}) {
    SCOPED_TRACE(three_d ? "3D" : "locked");
    ScopedSetupLock lock(kRequest, !three_d);
    ThreeDMode = three_d ? 1 : 0;
    Enter();
    Report({{Item("Convert Mode", 0), "Adaptive Y"}, {Item("AUPC", 0), "true"}, {Item("Convert Mode", 4), "Frame"}});
    EXPECT_EQ(CellOf(1, 3, 0), "Adaptive Y");
    for (int32_t row : {0, 1, 0}) {
      SelectRow(row);
      for (int32_t id = 17; id <= 22; ++id) EXPECT_TRUE(Greyed(id)) << "row " << row << " key " << id;
    }
    Knob(1, 2);
    for (int32_t id = 17; id <= 22; ++id) EXPECT_TRUE(Greyed(id)) << "knob, key " << id;
  }
  ThreeDMode = 0;
}

TEST_F(InputFcAdjust4k, AdaptiveYcShowsTheMotionKnobAtOnce) {
  Enter();
  Report({{Item("Convert Mode", 0), "Frame"}, {Item("AUPC", 0), "false"}});
  EXPECT_EQ(KnobWithId(2), nullptr);
  Sent();
  TouchButton(22);
  EXPECT_TRUE(Has(Sent(), "put " + Item("Convert Mode", 0) + "#Adaptive Y/C"));
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_EQ(KnobWithId(2)->minimum, 1);
  EXPECT_EQ(KnobWithId(2)->maximum, 4);
  Report({{Item("Convert Mode", 0), "Adaptive Y/C"}, {Item("Motion Sel", 0), "3"}});
  EXPECT_EQ(CellOf(1, 4, 0), "3");
  EXPECT_EQ(KnobWithId(2)->value, 3);
  ASSERT_EQ(NB_PutVar(2, 2), 0);
  EXPECT_TRUE(Has(Sent(), "put " + Item("Motion Sel", 0) + "#2"));
  TouchButton(18);
  EXPECT_TRUE(Has(Sent(), "put " + In("4K Adjust@Default#0")));
}

// A conversion the server reports meets the knob column as the row's motion flag stood: the
// Motion Select knob comes or goes with the row's next value.
TEST_F(InputFcAdjust4k, AReportedConversionTakesTheMotionKnobAtTheRowsNextValue) {
  Enter();
  ASSERT_NE(KnobWithId(2), nullptr);
  Report(Item("Convert Mode", 0), "Frame");
  EXPECT_NE(KnobWithId(2), nullptr);
  EXPECT_EQ(CellOf(1, 4, 0), "--");
  Report(Item("AUPC", 0), "false");
  EXPECT_EQ(KnobWithId(2), nullptr);
  Report({{Item("Motion Sel", 0), "3"}, {Item("Convert Mode", 0), "Adaptive Y"}});
  EXPECT_EQ(KnobWithId(2), nullptr);
  EXPECT_EQ(CellOf(1, 4, 0), "3");
  Report(Item("AUPC", 0), "false");
  ASSERT_NE(KnobWithId(2), nullptr);
  EXPECT_EQ(KnobWithId(2)->value, 3);
}

TEST_F(InputFcAdjust4k, SuperResolutionOfTheSecondRow) {
  Enter();
  Report(Item("AUPC", 4), "true");
  EXPECT_EQ(CellOf(1, 5, 1), "On");
  Report(Item("Motion Sel", 4), "2");
  EXPECT_EQ(CellOf(1, 5, 1), "On");
  SelectRow(1);
  Sent();
  TouchButton(17);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Item("AUPC", 4) + "#false"});
  Report(Item("AUPC", 4), "false");
  EXPECT_EQ(CellOf(1, 5, 1), "Off");
  // Values of the other channels of a group are kept, not shown.
  Report(Item("AUPC", 5), "true");
  EXPECT_EQ(CellOf(1, 5, 1), "Off");
}

TEST_F(InputFcAdjust4k, TheTabAreaRebuildsTheFormFromItsFirstRow) {
  Enter();
  SelectRow(1);
  Sent();
  Touch(380, 100);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  EXPECT_TRUE(Sent().empty());
  Touch(450, 100);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_TRUE(Has(Sent(), "read " + Item("Convert Mode", 12)));
}

TEST_F(InputFcAdjust4k, EachTabHitBoxRunsToItsRightEdgeAndNoFurther) {
  Enter();
  // Positions 1 to 3 rebuild from the first row at x 345 + 89k to 430 + 89k, y 75 to 121.
  for (int32_t k = 1; k < 4; ++k) {
    for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{345 + 89 * k, 75}, {430 + 89 * k, 121}}) {
      SelectRow(1);
      Tick(200);
      Sent();
      Touch(x, y);
      EXPECT_EQ(List_GetCurrentRow(1), 0) << k << " " << x << "," << y;
      EXPECT_TRUE(Has(Sent(), "read " + Item("Convert Mode", 12))) << k << " " << x << "," << y;
    }
  }
  // Between the boxes, and above or below them, nothing.
  SelectRow(1);
  Tick(200);
  Sent();
  for (const auto& [x, y] : std::vector<std::pair<int32_t, int32_t>>{{431 + 89, 100}, {433 + 89, 100}, {480, 74}, {480, 122}}) {
    Touch(x, y);
    EXPECT_EQ(List_GetCurrentRow(1), 1) << x << "," << y;
  }
  EXPECT_TRUE(Sent().empty());
}

TEST_F(InputFcAdjust4k, Model1024HasTwoRows) {
  Target(1024);
  Enter();
  EXPECT_EQ(CellOf(1, 0, 2), " ");
  EXPECT_EQ(CellOf(1, 1, 3), " ");
  EXPECT_EQ(KnobWithId(1)->maximum, 2);
  SelectRow(1);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  SelectRow(2);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  Sent();
  TouchButton(17);
  // The third row is no row: Super Resolution still acts on the second one's channel.
  for (const std::string& put : Starting(Sent(), "put ")) EXPECT_EQ(put.find("@8#"), std::string::npos) << put;
  ASSERT_EQ(NB_PutVar(1, 2), 0);
  EXPECT_EQ(List_GetCurrentRow(1), 1);
  // A channel number whose group's place is a blank row names no row.
  SelectRow(0);
  Knob(1, 7);
  EXPECT_EQ(List_GetCurrentRow(1), 0);
}

// The No knob's value is a channel number: its place in its group of four is the row.
TEST_F(InputFcAdjust4k, TheNoKnobTakesAChannelNumberToItsPlacesRow) {
  Enter();
  for (const auto& [channel, row] : std::vector<std::pair<int32_t, int32_t>>{{6, 1}, {16, 3}, {17, 3}, {9, 0}}) {
    Knob(1, channel);
    EXPECT_EQ(List_GetCurrentRow(1), row) << channel;
  }
}

// The converters' names come from the input list, by crosspoint: a group leader's name shows in
// its row, another channel's is kept unshown, and a number that is no converter's names nothing.
TEST_F(InputFcAdjust4k, TheInputListNamesTheGroupLeadersByCrosspoint) {
  struct Case {
    int32_t model;
    std::string value;
    int32_t row;  // the row whose Name shows the value's name, -1 none
  };
  const std::vector<Case> cases = {
      {256, "165,Conv A,x,false", 0},  {256, "169,Conv E,x,false", 1},  {256, "177,Conv M,x,false", 3},
      {256, "166,Conv B,x,false", -1}, {256, "164,Conv Z,x,false", -1}, {256, "165,Conv Y,x", -1},
      {1024, "165,Conv A,x,false", 0}, {1024, "169,Conv E,x,false", 1}, {1024, "81,Conv Z,x,false", -1},
      {1024, "173,Conv I,x,false", -1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + " " + c.value);
    Target(c.model);
    Enter();
    std::vector<std::string> before;
    for (int32_t r = 0; r < 4; ++r) before.push_back(CellOf(1, 2, r));
    Report(In("List"), c.value);
    const size_t from = c.value.find(',') + 1;
    const std::string name = c.value.substr(from, c.value.find(',', from) - from);
    for (int32_t r = 0; r < 4; ++r) EXPECT_EQ(CellOf(1, 2, r), r == c.row ? name : before[r]) << r;
  }
}

// The second form has no record of its own: the test installs one.
constexpr uint32_t kAltPage = 0x73329902;
const PageRecord kAltRecords[] = {
    {kAltPage,
     {"Engineering Setup", "Switcher", "Input", "FC Adjust"},
     {{KIND_FRAME, FRAME_STD, 0},
      EngSetup_SideColumn(ENG_SIDE_SWITCHER),
      {KIND_BUTTONS, SwitcherInputFcAdjust4kAltButtons, 0},
      {KIND_LIST, SwitcherInputFcAdjust4kAltLists, 0},
      {KIND_KNOBS, SwitcherInputFcAdjust4kAltKnobs, 0},
      {KIND_PAGE_CODE, &SwitcherInputFcAdjust4kAltPair, 0}}},
    {0x73310000, {"Engineering Setup", "Switcher", "Config"}, {{KIND_FRAME, FRAME_STD, 0}}},
    {PAGE_TABLE_END, {}, {}},
};
std::string Full() {
  std::string v = "0";
  for (int i = 1; i < 21; ++i) v += ",0";
  return v;
}

TEST_F(InputFcAdjust4k, TheSecondFormAddsPhasesKickStartAndDivision) {
  Page_InstallTable(kAltRecords);
  Show(kAltPage);
  std::vector<std::string> sent = Sent();
  EXPECT_TRUE(Has(sent, "read " + std::string(kUpConverter)));
  EXPECT_TRUE(Has(sent, "add " + In("4K Adjust@Division")));
  EXPECT_EQ(Starting(sent, "add " + In("4K Adjust@")).size(), 1u + 6u * 16u);
  EXPECT_TRUE(Has(sent, "add " + Item("Phase V", 15)));
  Report(kUpConverter, "0,1,0,0,1,0,0,1,0,0,1,0");
  EXPECT_TRUE(Sent().empty());
  Report(kUpConverter, Full());
  Tick();  // the layout is built at once and again at the next tick
  EXPECT_TRUE(Has(Sent(), "read " + In("List")));
  Report(In("4K Adjust@Division"), "2SI");
  EXPECT_EQ(LabelOf(21), "Output 3");
  TouchButton(21);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + In("4K Adjust@Kick Start#2")});
  TouchButton(49);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + In("4K Adjust@Division#SQD")});
  SelectRow(1);
  TouchButton(33);
  EXPECT_EQ(Starting(Sent(), "put "), std::vector<std::string>{"put " + Item("IP", 4) + "#true"});
  EXPECT_EQ(KnobWithId(2)->maximum, 4);
  EXPECT_EQ(KnobWithId(4)->maximum, 1101);
  EXPECT_EQ(KnobWithId(5)->maximum, 1126);
  Report(Item("Phase H", 4), "120");
  EXPECT_EQ(KnobWithId(4)->value, 120);
  EXPECT_EQ(CellOf(1, 5, 1), "120");
  ASSERT_EQ(NB_PutVar(5, 300), 0);
  EXPECT_TRUE(Has(Sent(), "put " + Item("Phase V", 4) + "#300"));
  // A valid value rebuilds from the first row.
  Report(kUpConverter, Full());
  EXPECT_EQ(List_GetCurrentRow(1), 0);
  EXPECT_TRUE(Has(Sent(), "read " + Item("Phase H", 12)));
  Show(0x73310000);
  EXPECT_EQ(Starting(Sent(), "remove " + In("4K Adjust@")).size(), 1u + 6u * 16u);
}

// Every key of the second form follows the board of the row's switcher (rows 2 and 3 are switcher
// 2's, which has none here), and the IP/Doubler keys light by the current row's IP value.
TEST_F(InputFcAdjust4k, TheSecondFormsKeysFollowTheRowsBoardAndIpValue) {
  const std::vector<int32_t> keys = {17, 18, 19, 20, 21, 22, 33, 34, 35, 36, 37, 38, 49, 50};
  Page_InstallTable(kAltRecords);
  Show(kAltPage);
  Report(kUpConverter, Full());
  Tick();
  Report(Item("IP", 0), "false");
  EXPECT_TRUE(BT_IsOn(34));
  EXPECT_FALSE(BT_IsOn(33));
  Report(Item("IP", 4), "true");  // not the current row's
  EXPECT_TRUE(BT_IsOn(34));
  SelectRow(1);
  EXPECT_TRUE(BT_IsOn(33));
  EXPECT_FALSE(BT_IsOn(34));
  for (const auto& [row, greyed] : std::vector<std::pair<int32_t, bool>>{{1, false}, {2, true}, {3, true}, {0, false}}) {
    SelectRow(row);
    for (int32_t id : keys) EXPECT_EQ(Greyed(id), greyed) << "row " << row << " key " << id;
  }
}

// The Division Mode is one item of the whole form: every pass that reads the rows again reads it
// too, so that its keys light from the server's answer and not only from a value after the add.
TEST_F(InputFcAdjust4k, TheSecondFormReadsTheDivisionWithItsRows) {
  const std::string division = In("4K Adjust@Division");
  Page_InstallTable(kAltRecords);
  Show(kAltPage);
  Report(kUpConverter, Full());
  Tick();
  Sent();
  server_.SetSeed({{division, "2SI"}});
  // A press in tab position 1 rebuilds (the rows read) and the tick refreshes the tab area
  // (read again).
  Touch(450, 100);
  EXPECT_EQ(Containing(Sent(), division), (std::vector<std::string>(2, "read " + division)));
  Report({});  // the server's answers are in
  EXPECT_TRUE(BT_IsOn(50));
  EXPECT_FALSE(BT_IsOn(49));
}

}  // namespace
