// swmenu4's Multi Viewer pages through the page lookup and the scripted server: split mode, name
// display and border of the two viewers, the name position knobs by format, the windows' sources
// and outputs on the Source/Output Assign page, the setup lock and numbers outside the tables.
#include "build4/multi_viewer4.h"
#include "core/devices.h"
#include "pages/setup_switcher/sw_output.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace {

using namespace switcher_test;

constexpr uint32_t kDisplayPage = 0x73330009, kAssignPage = 0x73330010;
// Everything the two viewers own hangs below this path; the helpers add the viewer, the window and
// the item.
const std::string kMv = "Engineering Setup@Switcher@Output@Multi Viewer@";
const std::string kSourceList = "Engineering Setup@Panel@Xpt Assign@Source@List";

// The window number has two digits in the path: Win(1, 3) ends in "Viewer1@Window03". Numbers
// outside 1 to 16 are formatted as well, which the range test relies on.
std::string Win(int32_t v, int32_t w) {
  char window[8];
  std::snprintf(window, sizeof window, "%02d", w);
  return kMv + "Viewer" + std::to_string(v) + "@Window" + window;
}
std::string NameEnable(int32_t v, int32_t w) { return Win(v, w) + "@Name01@Name Enable"; }
std::string SplitItem(int32_t v) { return kMv + "Viewer" + std::to_string(v) + "@Split Mode"; }

// The grid's centres: column c (1..6) and rows 360 / 448.
constexpr int32_t Col(int32_t c) { return 112 + 98 * (c - 1) + 42; }
// Both touch heights lie 32 below the top of their row, at 360 and 448.
constexpr int32_t kMidRow = 392, kLowRow = 480;

class MultiViewer4 : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    Target(2048, true);
    SwrFormat = 4;
    Mv4 = Mv4Model{};
    // A split of 16 shows every window, so no row is greyed until a test reports a smaller split.
    for (Mv4Viewer& v : Mv4.viewers) v.split = 16;
    // Output names and assignments are kept in a global outside the model, and entries from an
    // earlier test would label windows here.
    std::memset(&SwOutputs, 0, sizeof SwOutputs);
  }
  void TearDown() override {
    // The format is global too and is put back before the base class tears down.
    SwrFormat = 0;
    SwitcherPageTest::TearDown();
  }
  void OpenDisplay() {
    // Request answers with the page that really opened, which has another id than the one asked
    // for. The opening traffic is then dropped so that each test sees just its own.
    ASSERT_EQ(Request(kDisplayPage), 0x73331009u);
    Sent();
  }
  void OpenAssign() {
    ASSERT_EQ(Request(kAssignPage), 0x73331010u);
    Sent();
  }
  // Reads the first cells of one row from left to right, so a whole row can be compared in a
  // single check.
  static std::vector<std::string> Row(int32_t list, int32_t row, int32_t columns) {
    std::vector<std::string> out;
    for (int32_t c = 0; c < columns; ++c) out.push_back(CellOf(list, c, row));
    return out;
  }
};

TEST_F(MultiViewer4, TheDisplayPageSubscribesEveryWindowOfBothViewersThenClosingRemovesThem) {
  ASSERT_EQ(Request(kDisplayPage), 0x73331009u);
  std::vector<std::string> expected = {"add Engineering Setup@Switcher@Output@Source",
                                       "add Engineering Setup@Switcher@Output@Assign"};
  // The order is checked as well as the set: three items for each window, then the viewer's split
  // and border. With the two output lists that makes 2 + 2 * (16 * 3 + 2) = 102 subscriptions.
  for (int32_t v = 1; v <= 2; ++v) {
    for (int32_t w = 1; w <= 16; ++w) {
      expected.push_back("add " + Win(v, w) + "@Output Assign");
      expected.push_back("add " + Win(v, w) + "@Source Assign");
      expected.push_back("add " + NameEnable(v, w));
    }
    expected.push_back("add " + SplitItem(v));
    expected.push_back("add " + kMv + "Viewer" + std::to_string(v) + "@Border Enable");
  }
  const std::vector<std::string> sent = Sent();
  std::vector<std::string> adds;
  for (const std::string& l : Starting(sent, "add Engineering Setup@Switcher@Output@"))
    if (l.find(" Position ") == std::string::npos) adds.push_back(l);
  EXPECT_EQ(adds, expected);
  // The source list is fetched with a read, unlike the items above, and so has no removal to match
  // on closing.
  EXPECT_TRUE(Has(sent, "read " + kSourceList));
  EXPECT_EQ(Row(1, 15, 5), (std::vector<std::string>{"16", "", "", "", "--"}));

  Request(0x73310000);
  // The first three letters, "add", are swapped for "remove": closing has to drop the same items
  // in the same order.
  for (std::string& l : expected) l.replace(0, 3, "remove");
  std::vector<std::string> removes;
  for (const std::string& l : Starting(Sent(), "remove Engineering Setup@Switcher@Output@"))
    if (l.find(" Position ") == std::string::npos) removes.push_back(l);
  EXPECT_EQ(removes, expected);
}

TEST_F(MultiViewer4, Split4GreysWindows5To16AndTheirNameDisplay) {
  OpenDisplay();
  EXPECT_EQ(BT_GetState(51), BT_STATE_ON);
  // The touches only send puts. Lamps and greying wait for the server's report further down, and
  // the settling lets one button finish before the next is touched.
  for (const auto& [column, split] : {std::pair{2, "10"}, std::pair{3, "16"}, std::pair{1, "4"}}) {
    Touch(Col(column), kLowRow);
    Settle();
    EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + SplitItem(1) + "#" + split}) << split;
  }
  Report(SplitItem(1), "4");
  EXPECT_EQ(BT_GetState(49), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(51), BT_STATE_OFF);
  // With a split of 4 the windows 5 to 16 are not shown, which are rows 4 to 15 counted from zero.
  for (int32_t w = 0; w < 16; ++w) EXPECT_EQ(List_GetCellAttr(1, 0, w), w >= 4 ? 1 : 0) << w;
  // Window 5 is the first hidden one and window 4 the last shown, so the Name Display button
  // changes between these two knob values.
  Knob(1, 5);
  EXPECT_TRUE(Greyed(35));
  Knob(1, 4);
  EXPECT_FALSE(Greyed(35));
  // Viewer 2 keeps its own split.
  Touch(Col(2), kMidRow);
  EXPECT_EQ(BT_GetState(34), BT_STATE_ON);
  // Viewer 2 still has a split of 16, so its last window is not greyed although viewer 1 was cut
  // to 4.
  EXPECT_EQ(List_GetCellAttr(1, 0, 15), 0);
  // Split values other than 4, 10 and 16 change nothing.
  Report({{SplitItem(2), "5"}, {SplitItem(2), ""}, {SplitItem(2), "100"}});
  EXPECT_EQ(Mv4.viewers[1].split, 16);
  // Source/Output Assign opens the compact form of the assign page.
  Touch(Col(6), kLowRow);
  Pass();
  EXPECT_EQ(Page_CurrentRecord()->id, 0x73331010u);
}

TEST_F(MultiViewer4, NameDisplayAndAllNameDisplayPutTheOtherState) {
  OpenDisplay();
  // A split of 4 means that four windows switched on are enough to light All Name Display.
  Report(SplitItem(1), "4");
  Knob(1, 2);
  Touch(Col(3), kMidRow);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + NameEnable(1, 2) + "#true"});
  Touch(Col(4), kLowRow);
  // The all-windows item has "Windowal" in the place of a window number.
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kMv + "Viewer1@Windowal@Name01@Name Enable#true"});
  for (int32_t w = 1; w <= 4; ++w) Report(NameEnable(1, w), "true");
  EXPECT_EQ(CellOf(1, 4, 1), "On");
  EXPECT_EQ(BT_GetState(35), BT_STATE_ON);
  EXPECT_EQ(BT_GetState(52), BT_STATE_ON);
  Touch(Col(4), kLowRow);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kMv + "Viewer1@Windowal@Name01@Name Enable#false"});
  Touch(Col(3), kMidRow);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + NameEnable(1, 2) + "#false"});
  // A wider split counts the windows it shows.
  Report(SplitItem(1), "10");
  // Windows 5 to 10 now count and have not been reported on, so the lamp goes out although no
  // window was switched off.
  EXPECT_EQ(BT_GetState(52), BT_STATE_OFF);
  // One report for the all-windows item stands for every shown window, and the ten of this split
  // light the lamp again.
  Report(kMv + "Viewer1@Windowal@Name01@Name Enable", "true");
  EXPECT_EQ(BT_GetState(52), BT_STATE_ON);

  Report(kMv + "Viewer1@Border Enable", "true");
  EXPECT_EQ(BT_GetState(53), BT_STATE_ON);
  Touch(Col(5), kLowRow);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + kMv + "Viewer1@Border Enable#false"});
}

TEST_F(MultiViewer4, TheNamePositionKnobsFollowTheViewerAndTheFormat) {
  struct Case {
    int32_t format;
    const char* lines;
  } cases[] = {{4, "1080"}, {5, "1080"}, {3, "720"}, {2, "576"}, {1, "480"}};
  for (const Case& c : cases) {
    SwrFormat = c.format;
    // The round before left viewer 2 selected, and each round has to start from viewer 1.
    Mv4.viewer = 0;
    OpenDisplay();
    const std::string lines = c.lines;
    EXPECT_EQ(KnobWithId(2)->path, kMv + "Viewer1@Name01@H Position " + lines) << c.format;
    EXPECT_EQ(KnobWithId(3)->path, kMv + "Viewer1@Name01@V Position " + lines) << c.format;
    // Choosing viewer 2 must give the position knobs new paths while the page stays open, keeping
    // the line count of the format.
    Touch(Col(2), kMidRow);
    EXPECT_EQ(KnobWithId(2)->path, kMv + "Viewer2@Name01@H Position " + lines) << c.format;
    EXPECT_NE(KnobWithId(1), nullptr);
    Request(0x73310000);
  }
}

TEST_F(MultiViewer4, WindowsShowTheirSourceOrOutputAndEmptyCodesKeepTheRow) {
  OpenAssign();
  // A list entry gives the code first and the name third. For outputs the name takes two steps:
  // output 7 carries source 1000, and 1000 is named PGM 1.
  Report({{kSourceList, "5,x,Camera 5,y"}, {kSourceList, "165,x,Still 1,y"},
          {"Engineering Setup@Switcher@Output@Source", "1000,PGM 1,3"},
          {"Engineering Setup@Switcher@Output@Assign", "7,1000,3"}});
  EXPECT_EQ(Row(2, 48, 2), (std::vector<std::string>{"49", "Still 1"}));
  Report(Win(1, 1) + "@Source Assign", "5");
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "5", "--", "Camera 5"}));
  // A window shows a source or an output, never both: the output's number replaces the source
  // code, whose column falls back to "--".
  Report(Win(1, 1) + "@Output Assign", "7");
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "--", "7", "PGM 1"}));
  Report(Win(1, 1) + "@Output Assign", "--");
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "--", "7", "PGM 1"}));
  Report(Win(1, 1) + "@Source Assign", "99");  // names no source
  EXPECT_EQ(Row(1, 0, 4), (std::vector<std::string>{"1", "--", "7", "PGM 1"}));

  // Set puts the selected source's code, or in output mode the output's number.
  Knob(1, 3);
  // Entry 49 has code 165, so the put proves that the code is sent and not the place in the list.
  Knob(2, 49);
  Touch(Col(4), kLowRow);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Win(1, 3) + "@Source Assign#165"});
  // A source the source list has not named has no code to put.
  Settle();
  Knob(2, 2);
  Touch(Col(4), kLowRow);
  EXPECT_TRUE(SentAbout("put ").empty());
  Touch(Col(6), kLowRow);
  EXPECT_EQ(BT_GetState(54), BT_STATE_ON);
  EXPECT_EQ(CellOf(2, 1, 6), "PGM 1");
  EXPECT_EQ(KnobWithId(2)->maximum, 32);
  Knob(2, 7);
  EXPECT_FALSE(Greyed(52));
  Settle();  // the first Set's flash ends
  Touch(Col(4), kLowRow);
  EXPECT_EQ(SentAbout("put "), std::vector<std::string>{"put " + Win(1, 3) + "@Output Assign#7"});
}

TEST_F(MultiViewer4, AnOutputCarryingAnOutputTypeSourceKeepsSetGrey) {
  OpenAssign();
  Report({{"Engineering Setup@Switcher@Output@Source", "20928,FC Output 1,3"},
          {"Engineering Setup@Switcher@Output@Source", "20992,Out 1,3"},
          {"Engineering Setup@Switcher@Output@Assign", "7,20928,3"},
          {"Engineering Setup@Switcher@Output@Assign", "8,20992,3"}});
  // In output mode the list holds outputs, and what counts is the source an output carries: 7 and
  // 8 carry the two reported above, while 6 has been given none.
  Touch(Col(6), kLowRow);
  Knob(2, 7);
  EXPECT_TRUE(Greyed(52));
  EXPECT_EQ(List_GetCellAttr(2, 0, 6), 1);
  Knob(2, 6);
  EXPECT_FALSE(Greyed(52));
  Knob(2, 8);
  EXPECT_TRUE(Greyed(52));
  // Set is touched although it is grey, to show that the put is held back as well as the look
  // changed.
  Sent();
  Touch(Col(4), kLowRow);
  EXPECT_TRUE(SentAbout("put ").empty());
  // Sources are never barred; Source selects entry 0.
  Touch(Col(5), kLowRow);
  EXPECT_EQ(BT_GetState(53), BT_STATE_ON);
  EXPECT_EQ(KnobWithId(2)->value, 1);
  EXPECT_FALSE(Greyed(52));
}

TEST_F(MultiViewer4, ViewerAndWindowNumbersOutsideTheTablesChangeNothing) {
  OpenDisplay();
  // The whole model is copied after opening, so that a write to any of its fields shows in the
  // comparison.
  const Mv4Model before = Mv4;
  // Viewers 0, 3 and 9, windows 0 and 17, source codes 0 and 300 and output 33 lie outside the
  // ranges; the rest are malformed or too short. The all-windows name counts for Name Enable but
  // not for a source.
  Report({{kMv + "Viewer3@Window01@Source Assign", "5"}, {kMv + "Viewer0@Window01@Source Assign", "5"},
          {Win(1, 17) + "@Source Assign", "5"}, {Win(1, 0) + "@Output Assign", "5"},
          {kMv + "Viewer1@Windowal@Source Assign", "5"}, {kMv + "Viewer1@Windowxx@Name01@Name Enable", "true"},
          {NameEnable(2, 17), "true"}, {kMv + "Viewer@Split Mode", "4"}, {kMv + "Viewer9@Border Enable", "true"},
          {kSourceList, "300,x,Far,y"}, {kSourceList, "0,x,None,y"}, {kSourceList, "5,x,Short"},
          {"Engineering Setup@Switcher@Output@Assign", "33,1000,3"}});
  EXPECT_EQ(std::memcmp(&before, &Mv4, sizeof Mv4), 0);
}

TEST_F(MultiViewer4, TheSetupLockGreysTheEditingKeysOfBothPages) {
  ScopedSetupLock lock(kDisplayPage);
  OpenDisplay();
  // Keys 33, 34 and 54 stay free because choosing a viewer or going to the assign page edits
  // nothing.
  EXPECT_EQ(GreyedOf({33, 34, 35, 49, 50, 51, 52, 53, 54}), (std::vector<int32_t>{35, 49, 50, 51, 52, 53}));
  // Turning to another window works out the greying again, and the lock must survive that even
  // though window 2 is shown.
  Knob(1, 2);
  EXPECT_TRUE(Greyed(35));
  // Each page has a lock of its own. Both are held until the test ends.
  ScopedSetupLock lock2(kAssignPage);
  OpenAssign();
  EXPECT_EQ(GreyedOf({33, 34, 49, 50, 51, 52, 53, 54}), (std::vector<int32_t>{49, 50, 51, 52}));
  // A new choice in list 2 decides afresh whether Set is grey, and under the lock it has to stay
  // so.
  Knob(2, 3);
  EXPECT_TRUE(Greyed(52));
}

}  // namespace
