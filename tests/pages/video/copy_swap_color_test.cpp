// The Copy/Swap > Color page through the page engine and the scripted server: the subscriptions
// that follow both sides, Copy, Swap and the alternating Undo with the values each side has
// loaded, the DME colour paths and the long Copy lamp.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/video/video_page_support.h"

namespace {

constexpr bool kFour = build::FourMe;
constexpr uint32_t kPage = 0x31160000;
constexpr int32_t kCopy = 49, kSwap = 50, kUndo = 54;
constexpr int32_t kLampMs = 1000;
// Rows of the Color table: per M/E bank 3 + 5 per key, then P/P, the backgrounds and the DME rows.
constexpr int32_t kBankRows = kFour ? 23 : 43;
constexpr int32_t kKey1FillColor1 = 2;               // "M/E-1 Key1 Fill Color1"
constexpr int32_t kMe2WipeBorderColor2 = kBankRows + 1;
constexpr int32_t kDmeCh5Bkgd = kFour ? 2 * 23 + 43 + 4 + 14 : 6 * 43 + 4 + 24;

const std::string kLeftPath = "M/E-1@Key1@Type@Matte Adjust@Color 1";
const std::string kRightPath = "M/E-2@Wipe@Edge/Direction@Matte Adjust@Color 2";

std::vector<std::string> Three(const std::string& word, const std::string& path) {
  return {word + " " + path + "@Luminance", word + " " + path + "@Saturation", word + " " + path + "@Hue"};
}
std::vector<std::string> Puts(const std::string& path, const char* l, const char* s, const char* h) {
  return {"put " + path + "@Luminance#" + l, "put " + path + "@Saturation#" + s, "put " + path + "@Hue#" + h};
}
std::vector<std::string> Join(std::vector<std::string> a, const std::vector<std::string>& b) {
  a.insert(a.end(), b.begin(), b.end());
  return a;
}

class CopySwapColor : public VideoPageTest {
 protected:
  void Left(int32_t row) { DispatchMessage(LMSG_KNOBVAR, 1, row + 1, 1, 0); }
  void Right(int32_t row) { DispatchMessage(LMSG_KNOBVAR, 2, row + 1, 1, 0); }
  void Values(const std::string& path, const char* l, const char* s, const char* h) {
    Report({{path + "@Luminance", l}, {path + "@Saturation", s}, {path + "@Hue", h}});
  }
  // The page's own lines (the knob column's panel knobs left out).
  std::vector<std::string> ColourLines() {
    std::vector<std::string> out;
    for (const std::string& l : StartingAny(Sent(), {"add ", "remove ", "put "}))
      if (l.find("Panel@Common@") == std::string::npos) out.push_back(l);
    return out;
  }
  // Touches with the page's long lamp run out.
  void Touch(int32_t id) { Press(id, kLampMs); }
  // The two chosen rows with their values reported.
  void ShowLoaded() {
    Show(kPage);
    Left(kKey1FillColor1);
    Right(kMe2WipeBorderColor2);
    Values(kLeftPath, "50", "60.5", "120");
    Values(kRightPath, "10", "20", "30");
    Sent();
  }
};

TEST_F(CopySwapColor, TheSubscriptionsFollowBothSidesAndOneItemIsSubscribedOnce) {
  Show(0x31110000);  // a page of no items of its own before
  Sent();
  Show(kPage);
  const std::string first = "M/E-1@Wipe@Edge/Direction@Matte Adjust@Color 1";
  EXPECT_EQ(ColourLines(), Three("add", first));
  EXPECT_TRUE(Greyed(kCopy));
  EXPECT_TRUE(Greyed(kSwap));
  EXPECT_TRUE(Greyed(kUndo));

  Left(kKey1FillColor1);  // the old item stays: the right side shows it
  EXPECT_EQ(ColourLines(), Three("add", kLeftPath));
  Right(kMe2WipeBorderColor2);
  EXPECT_EQ(ColourLines(), Join(Three("remove", first), Three("add", kRightPath)));
  EXPECT_FALSE(Greyed(kCopy));

  // The DME rows name units 5 and 10 without a switcher, 1 and 2 with one.
  Right(kDmeCh5Bkgd);
  EXPECT_EQ(CellOf(2, 2, kDmeCh5Bkgd), "Ch5 Bkgd");
  EXPECT_EQ(ColourLines(), Join(Three("remove", kRightPath), Three("add", "10@DME@1@Input/Output@Bkgd@Bkgd")));
  Model(0, true);
  Right(kDmeCh5Bkgd + 1);
  EXPECT_EQ(ColourLines(),
            Join(Three("remove", "10@DME@1@Input/Output@Bkgd@Bkgd"), Three("add", "2@DME@1@Edge@Border/Crop@Border Color")));

  Show(0x31110000);
  EXPECT_EQ(ColourLines(), Join(Three("remove", kLeftPath), Three("remove", "2@DME@1@Edge@Border/Crop@Border Color")));
}

TEST_F(CopySwapColor, CopyWritesTheLeftValuesAndUndoAndRedoAlternate) {
  ShowLoaded();
  TouchButton(kCopy);
  EXPECT_GT(ButtonOf(kCopy)->timer, 150);  // the lamp stays lit 1000 ms
  Tick(kLampMs);
  EXPECT_EQ(ButtonOf(kCopy)->timer, 0);
  EXPECT_EQ(ColourLines(), Puts(kRightPath, "50.00", "60.50", "120.00"));
  EXPECT_FALSE(Greyed(kUndo));
  Touch(kUndo);
  EXPECT_EQ(ColourLines(), Puts(kRightPath, "10.00", "20.00", "30.00"));
  Touch(kUndo);
  EXPECT_EQ(ColourLines(), Puts(kRightPath, "50.00", "60.50", "120.00"));

  // A row change forgets that side's Undo.
  Right(kMe2WipeBorderColor2 - 1);
  EXPECT_TRUE(Greyed(kUndo));
}

TEST_F(CopySwapColor, SwapWritesBothWaysAndARowChangeKeepsTheOtherSidesUndo) {
  ShowLoaded();
  Touch(kSwap);
  EXPECT_EQ(ColourLines(), Join(Puts(kRightPath, "50.00", "60.50", "120.00"), Puts(kLeftPath, "10.00", "20.00", "30.00")));
  Left(kKey1FillColor1 + 1);
  Sent();
  Touch(kUndo);
  EXPECT_EQ(ColourLines(), Puts(kRightPath, "10.00", "20.00", "30.00"));
}

TEST_F(CopySwapColor, ASideIsCopiedFromAndKeptForUndoOnlyOnceItsThreeValuesArrived) {
  Show(kPage);
  Left(kKey1FillColor1);
  Right(kMe2WipeBorderColor2);
  Report({{kLeftPath + "@Luminance", "50"}, {kLeftPath + "@Saturation", "60"}});
  Values(kRightPath, "10", "20", "30");
  Sent();
  Touch(kCopy);
  EXPECT_TRUE(ColourLines().empty());
  EXPECT_TRUE(Greyed(kUndo));

  // A value that is no number counts for nothing.
  Report({{kLeftPath + "@Hue", "nan"}, {kLeftPath + "@Hue", "x"}});
  Touch(kCopy);
  EXPECT_TRUE(ColourLines().empty());

  // The right side moves and is not loaded yet: Swap writes the left values there, but keeps no
  // Undo of values the page never had, and writes nothing back to the left.
  Report(kLeftPath + "@Hue", "120");
  Right(kMe2WipeBorderColor2 + 1);
  Sent();
  Touch(kSwap);
  EXPECT_EQ(ColourLines(), Puts("M/E-2@Key1@Type@Matte Adjust@Color 1", "50.00", "60.00", "120.00"));
  EXPECT_TRUE(Greyed(kUndo));
}

// swmenu4's greying shows every row normal whose key has fill (a row that names no key counts as
// the first key), also where the switcher lacks it; only Copy and Swap refuse such a row there.
TEST_F(CopySwapColor, RowsTheSwitcherLacksAreGrey) {
  const int32_t lacking = kFour ? 0 : 1;  // the attribute of a row the switcher lacks
  ThreeDMode = 1;
  Show(kPage);
  const int32_t dme = kDmeCh5Bkgd - (kFour ? 14 : 24);  // DME Ch1 Bkgd
  EXPECT_EQ(RowAttr(1, dme), 0);
  if (!kFour) {
    EXPECT_EQ(RowAttr(1, dme + 12), 1);  // Ch3
    EXPECT_EQ(RowAttr(1, dme + 23), 1);  // Ch4 Trail
  }
  EXPECT_EQ(RowAttr(1, kDmeCh5Bkgd), 0);
  EXPECT_EQ(RowAttr(1, kDmeCh5Bkgd + 12), lacking);  // Ch7
  ThreeDMode = 0;
  Model(0, true);
  Show(kPage);
  EXPECT_EQ(CellOf(1, 2, kBankRows * (kFour ? 2 : 5) + 2 + 4 * 4), "DSK5 Fill Color1");
  EXPECT_EQ(RowAttr(1, kBankRows * (kFour ? 2 : 5) + 2 + 4 * 4), lacking);
  EXPECT_EQ(RowAttr(1, kBankRows * (kFour ? 2 : 5) + 2), 0);
}

}  // namespace
