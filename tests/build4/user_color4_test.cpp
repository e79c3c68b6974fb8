// User Color Select: targets and swatches touched, the "Undefined" mark of a changed target, the
// puts of Execute and the server's values.
#include <string>
#include <vector>

#include "build4/user_color4.h"
#include "tests/pages/setup_devices/gpi_harness.h"
#include "tests/build4/panel4_harness.h"
#include "tests/support/setup_lock.h"
#include "tests/pages/status/render_check.h"

namespace {

using namespace gpi_test;

const std::string kItem = PNL_USER_COLOR_ITEM;

class UserColorTest : public panel4_test::SettledPageTest<GpiPageTest> {
 protected:
  void SetUp() override {
    SettledPageTest::SetUp();
    Model(2048, true);
  }
  // Yellow pixels in the "Undefined" field of target t (0..2).
  static int YellowIn(int t) {
    const int y1 = 210 + 76 * t;
    int n = 0;
    for (int y = y1 - 10; y <= y1 + 2; ++y)
      for (int x = 140; x <= 207; ++x) n += Probe(x, y) == RgbColor{0xFFFF00};
    return n;
  }
  // The colour field of target t.
  static RgbColor FieldOf(int t) { return Probe(240, 190 + 76 * t); }
  void Open() {
    Show(PNL_USER_COLOR_SELECT_PAGE);
    Sent();
  }
};

TEST_F(UserColorTest, ASwatchChangesTheTargetAndExecutePutsIt) {
  Show(PNL_USER_COLOR_SELECT_PAGE);
  ASSERT_EQ(CurrentPageId, PNL_USER_COLOR_SELECT_PAGE);
  EXPECT_EQ(Starting(Sent(), "add " + kItem), std::vector<std::string>{"add " + kItem});
  Push({kItem + "#1,1", kItem + "#2,1", kItem + "#3,1"});
  Touch(205, 187);
  Touch(562, 184);
  Pass();
  EXPECT_GT(YellowIn(0), 0);
  // "Undefined" at the box's x0 + 15, y1 - 10, over its field cleared to the ground.
  EXPECT_TRUE(st_test::DrawnAs({140, 200, 207, 209}, [] {
    Fill_Rect(140, 200, 207, 209, 0x100E18);
    Draw_Text(145, 200, "Undefined", 1, 0xFFFF00);
  }));
  EXPECT_EQ(FieldOf(0), RgbColor{0xB0FF00});
  Touch(644, 480);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kItem + "#1,3"});
  TouchButton(54);
  EXPECT_TRUE(Puts().empty()) << "Execute clears the flags";
  // The colour the server reported: no mark and nothing sent.
  Touch(205, 187);
  Touch(380, 184);
  Pass();
  EXPECT_EQ(YellowIn(0), 0);
  TouchButton(54);
  EXPECT_TRUE(Puts().empty());
}

TEST_F(UserColorTest, ThreeChangedTargetsSendThreePutsInOrder) {
  Open();
  Push({kItem + "#1,1", kItem + "#2,1", kItem + "#3,1"});
  for (int t : {2, 0, 1}) {
    Touch(205, 187 + 76 * t);
    Touch(650, 240);  // swatch 8
    Pass();
  }
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kItem + "#1,8", "put " + kItem + "#2,8", "put " + kItem + "#3,8"}));
}

// Clear hides the marks and asks for the stored colours; the changed flags stay, so Execute then
// sends the colours the server reported.
TEST_F(UserColorTest, ClearHidesTheMarksAndAsksForTheStoredColoursAgain) {
  Open();
  Push({kItem + "#1,1", kItem + "#2,1", kItem + "#3,1"});
  Touch(205, 263);
  Touch(390, 235);  // swatch 5
  Pass();
  ASSERT_GT(YellowIn(1), 0);
  TouchButton(53);
  EXPECT_EQ(YellowIn(1), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"add " + kItem});
  Push(kItem + "#2,1");
  EXPECT_EQ(FieldOf(1), RgbColor{0xFFFFFF});
  TouchButton(54);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kItem + "#2,1"});
}

// Each swatch of the palette gives the target its colour and its code; a reported code shows its
// colour. The white of code 1 is the colour reported, so it changes nothing.
TEST_F(UserColorTest, EachSwatchGivesItsColourAndCode) {
  struct Swatch {
    int32_t code;
    RgbColor colour;
    int32_t x0, y0;
  };
  const Swatch palette[] = {{1, 0xFFFFFF, 355, 164}, {2, 0xFF9800, 440, 164}, {3, 0xB0FF00, 525, 164},
                            {4, 0x00FF00, 610, 164}, {5, 0xECE7DC, 355, 215}, {6, 0x00FFFF, 440, 215},
                            {7, 0x0000FF, 525, 215}, {8, 0xFF00FF, 610, 215}};
  Open();
  Push({kItem + "#1,1", kItem + "#2,1", kItem + "#3,1"});
  for (const Swatch& w : palette) {
    SCOPED_TRACE(w.code);
    Touch(205, 187);
    Touch(w.x0 + 37, w.y0 + 20);
    Pass();
    EXPECT_EQ(FieldOf(0), w.colour);
    // The field runs from x 210 to 270 and y 169 to 205 of target 1's box.
    for (const auto& [x, y] : {std::pair{210, 169}, std::pair{270, 205}}) EXPECT_EQ(Probe(x, y), w.colour);
    for (const auto& [x, y] : {std::pair{209, 190}, std::pair{271, 190}, std::pair{240, 168}, std::pair{240, 206}})
      EXPECT_NE(Probe(x, y), w.colour) << x << "," << y;
    TouchButton(54);
    const std::vector<std::string> puts = Puts();
    const std::vector<std::string> want =
        w.code == 1 ? std::vector<std::string>{} : std::vector<std::string>{"put " + kItem + "#1," + std::to_string(w.code)};
    EXPECT_EQ(puts, want);
    Push(kItem + "#3," + std::to_string(w.code));
    EXPECT_EQ(FieldOf(2), w.colour);
    Push(kItem + "#1,1");
  }
}

// The white outline 5 px outside the marked swatch follows the selected target's colour, when the
// target is touched and when the server reports the selected target's colour.
TEST_F(UserColorTest, TheMarkedSwatchFollowsTheSelectedTargetsColour) {
  // A point on the bottom line of each second-row swatch's outline, which no other outline shares.
  auto marked = [](int32_t x0) { return Probe(x0 + 30, 261) == RgbColor{0xFFFFFF}; };
  Open();
  Push({kItem + "#1,1", kItem + "#2,6", kItem + "#3,7"});
  Touch(205, 263);  // target 2
  EXPECT_TRUE(marked(440));
  EXPECT_FALSE(marked(525));
  Touch(205, 339);  // target 3
  EXPECT_TRUE(marked(525));
  EXPECT_FALSE(marked(440));
  Push(kItem + "#3,5");
  EXPECT_TRUE(marked(355));
  EXPECT_FALSE(marked(525));
  Push(kItem + "#2,8");  // not the selected target: the mark stays
  EXPECT_TRUE(marked(355));
  EXPECT_FALSE(marked(610));
}

// A change left without Execute is forgotten when the page opens again.
TEST_F(UserColorTest, OpeningAgainForgetsTheChanges) {
  Open();
  Push({kItem + "#1,1", kItem + "#2,1", kItem + "#3,1"});
  Touch(205, 187);
  Touch(650, 240);  // swatch 8
  Pass();
  Show(PNL_GPI_OUTPUT_PAGE);
  Open();
  EXPECT_NE(FieldOf(0), RgbColor{0xFF00FF}) << "the colour left without Execute is shown again";
  Push({kItem + "#1,1", kItem + "#2,1", kItem + "#3,1"});
  Pass();
  EXPECT_EQ(FieldOf(0), RgbColor{0xFFFFFF});
  EXPECT_EQ(YellowIn(0), 0);
  TouchButton(54);
  EXPECT_TRUE(Puts().empty());
}

TEST_F(UserColorTest, ValuesOutsideTheTablesChangeNothing) {
  Open();
  Push(kItem + "#2,2");
  EXPECT_EQ(FieldOf(1), RgbColor{0xFF9800});
  Push({kItem + "#4,2", kItem + "#1,9", kItem + "#2", kItem + "#0,1", kItem + "#2,3,4"});
  EXPECT_EQ(FieldOf(1), RgbColor{0xFF9800});
  EXPECT_NE(FieldOf(0), RgbColor{0xFF9800});
  ScopedSetupLock lock(PNL_USER_COLOR_SELECT_PAGE);
  Show(PNL_USER_COLOR_SELECT_PAGE);
  EXPECT_TRUE(Greyed(53));
  EXPECT_TRUE(Greyed(54));
}

}  // namespace
