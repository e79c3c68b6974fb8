// The colour palette beside the decimal keypad and the keypad's knob slider, through the
// dispatcher and the command channel: user colour items, applying, copying and swapping colours.
#include <cstdio>

#include "core/devices.h"
#include "kit/palette.h"
#include "tests/kit/box_support.h"

namespace {

constexpr const char* kColorSelect = "Info@Operation Setup Data@Color Select@";

class Palette : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    SetHd(true);
    BuildKnobs({{1, "Luminance", "B@Lum@PROC1", 2, 0, 100, 50},
                {2, "Saturation", "B@Sat@PROC1", 2, 0, 100, 40},
                {3, "Hue", "B@Hue@PROC1", 2, 359.99, 0, 120}});
  }
  static void SetHd(bool hd) {
    ActiveSwrCount = 0;
    DmeRefIsHd = hd ? 1 : 0;
  }
  void OpenHue() {
    EditKnob(3);
    ASSERT_EQ(Box_Open(BOX_KNOBPAD, "Hue", BoxArg("359.99"), BoxArg("0"), 0, 0), 0);
    Tick();
  }
  void Report(int n, const char* value) {
    const std::string path = kColorSelect + std::to_string(n);
    DispatchMessage(MSG_ITEM, BoxArg(path.c_str()), BoxArg(value), Path_Checksum(path.c_str()), 0);
    Tick();
  }
  std::string Put(int n, const char* value) const { return "put " + std::string(kColorSelect) + std::to_string(n) + "#" + value; }
  // The server reports a knob's item: the knob column takes the value.
  static void ReportKnob(int32_t id, const char* value) {
    const KnobObject* k = Knob(id);
    ASSERT_NE(k, nullptr);
    NB_Handle(MSG_ITEM, BoxArg(k->path), BoxArg(value), Path_Checksum(k->path), 0);
  }
};

TEST_F(Palette, OpeningReadsTheTwelveUserColours) {
  Sent();
  OpenHue();
  EXPECT_EQ(BoxCurrent.palette_hidden, 0);
  std::vector<std::string> expected;
  for (int n = 1; n <= 12; ++n) expected.push_back("read " + std::string(kColorSelect) + std::to_string(n));
  EXPECT_EQ(Sent(), expected);
  EXPECT_EQ(SavedRect.x, 120);
  EXPECT_EQ(SavedRect.w, 550);
}

TEST_F(Palette, NotOnTheColourCorrectionPagesNorForOtherTitles) {
  Sent();
  const struct {
    uint32_t page;
    int32_t hidden;
  } kPages[] = {{0x24150000, 1}, {0x24250000, 1}, {0x24160000, 1}, {0x24260000, 1},
                {0x24170000, 0}, {0x24140000, 0}, {0x24350000, 0}};
  for (const auto& p : kPages) {
    CurrentPageId = p.page;
    OpenHue();
    EXPECT_EQ(BoxCurrent.palette_hidden, p.hidden) << std::hex << p.page;
    Box_Close();
  }
  Sent();
  CurrentPageId = 0x24150000;
  OpenHue();
  CurrentPageId = 0x73110000;
  Box_Open(BOX_KNOBPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, 0);
  EXPECT_EQ(BoxCurrent.palette_hidden, 1);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Palette, ReportedColoursAreStoredResetOrRewrittenUnderTheFormat) {
  OpenHue();
  Sent();
  Report(2, "D,0,0,0");
  EXPECT_EQ(Sent(), std::vector<std::string>{Put(2, "H,92.70,84.20,174.70")});
  Report(1, "H,10.00,20.00,30.00");
  EXPECT_DOUBLE_EQ(UserColorTable[0].sat, 20.0);
  Report(5, "bad");
  Report(6, "X,1,2,3");
  EXPECT_EQ(Sent(), std::vector<std::string>{Put(6, "H,21.20,86.10,102.90")});

  SetHd(false);
  Report(4, "H,10.00,20.00,30.00");
  EXPECT_EQ(Sent(), std::vector<std::string>{Put(4, "S,10.00,20.00,30.00")});
  EXPECT_DOUBLE_EQ(UserColorTable[3].lum, 0.0);
}

TEST_F(Palette, TouchingAUserColourPutsTheThreeKnobItems) {
  OpenHue();
  Report(3, "H,78.70,86.10,282.90");
  Sent();
  Touch(290, 160);  // user colour 3
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put B@Lum@PROC1#78.70", "put B@Sat@PROC1#86.10",
                                                "put B@Hue@PROC1#282.90"}));
  EXPECT_EQ(Entry(), "     282.90");
}

// User colours 1 to 12 in their three rows (133..191, 201..259, 269..327) and four columns
// (127..185, 195..253, 263..321, 331..389), touched at the first and the last pixel of each.
TEST_F(Palette, EachUserColourAnswersOverItsWholeKey) {
  OpenHue();
  for (int n = 1; n <= 12; ++n) Report(n, ("H,10.00,20.00," + std::to_string(n) + ".00").c_str());
  const int32_t kColumns[4][2] = {{127, 184}, {195, 252}, {263, 320}, {331, 388}};
  const int32_t kRows[3][2] = {{133, 190}, {201, 258}, {269, 326}};
  for (int r = 0; r < 3; ++r)
    for (int c = 0; c < 4; ++c)
      for (int edge = 0; edge < 2; ++edge) {
        Sent();
        Touch(kColumns[c][edge], kRows[r][edge]);
        const std::vector<std::string> sent = Sent();
        ASSERT_FALSE(sent.empty()) << r << " " << c << " " << edge;
        EXPECT_EQ(sent.back(), "put B@Hue@PROC1#" + std::to_string(r * 4 + c + 1) + ".00");
      }
}

// "Cancel" (331, 443 to 389, 469) is drawn pressed for 20 ticks after its touch.
TEST_F(Palette, CancelStaysPressedFor20Ticks) {
  OpenHue();
  Touch(331, 443);  // its press and one tick
  for (int i = 0; i < 18; ++i) Tick();
  EXPECT_GT(CountColour(331, 443, 388, 468, 0xB4B4B4), 0);
  Tick();
  EXPECT_EQ(CountColour(331, 443, 388, 468, 0xB4B4B4), 0);
}

TEST_F(Palette, LuminanceSaturationHuePathsAndPlainKnobs) {
  ASSERT_EQ(NB_ChangeItem(1, "M@Matte@Luminance"), 0);
  ASSERT_EQ(NB_ChangeItem(3, "M@Matte@Hue"), 0);
  OpenHue();
  Sent();
  Palette_ApplyColor(1, 2, 3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put M@Matte@Luminance#1.00", "put M@Matte@Saturation#2.00",
                                                "put M@Matte@Hue#3.00"}));
  // Short colour words with the processor's suffix, taken from the Luminance knob's path.
  ASSERT_EQ(NB_ChangeItem(1, "B@Lum@PROC2"), 0);
  ASSERT_EQ(NB_ChangeItem(3, "B@Hue@PROC2"), 0);
  Sent();
  Palette_ApplyColor(1, 2, 3);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put B@Lum@PROC2#1.00", "put B@Sat@PROC2#2.00", "put B@Hue@PROC2#3.00"}));
  ASSERT_EQ(NB_ChangeItem(1, "M@Matte@Luminance"), 0);
  ASSERT_EQ(NB_ChangeItem(3, "M@Matte@Hue"), 0);
  // No colour word in the Hue path: the knobs take the values themselves, each the way its own
  // path runs (the page-local Hue posts its change to the page).
  ASSERT_EQ(NB_ChangeItem(3, "LOCAL@Colour"), 0);
  Sent();
  Offers().clear();
  Palette_ApplyColor(4, 5, 6);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put M@Matte@Luminance#4.00", "put B@Sat@PROC1#5.00"}));
  char knob_var[40];
  std::snprintf(knob_var, sizeof knob_var, "kind5 %X 3,6,1", LMSG_KNOBVAR);
  EXPECT_EQ(OffersFrom(0, knob_var).size(), 1u);
}

TEST_F(Palette, CopyAndSwapWriteTheUserColours) {
  OpenHue();
  Report(1, "H,10.00,20.00,30.00");
  Report(2, "H,40.00,50.00,60.00");
  Sent();
  Touch(290, 367);  // Copy
  EXPECT_EQ(Palette_GetMode(), 3);
  Touch(150, 160);  // colour 1, selected
  EXPECT_EQ(Palette_GetSelection(), 0);
  EXPECT_TRUE(Sent().empty());
  Touch(150, 290);  // colour 9
  EXPECT_EQ(Sent(), std::vector<std::string>{Put(9, "H,10.00,20.00,30.00")});
  EXPECT_EQ(Palette_GetMode(), 0);
  EXPECT_EQ(Palette_GetSelection(), -1);

  // A colour of the lower row is a source too.
  Report(11, "H,70.00,80.00,90.00");
  Sent();
  Touch(290, 367);  // Copy
  Touch(290, 290);  // colour 11, selected
  EXPECT_EQ(Palette_GetSelection(), 10);
  Touch(220, 160);  // colour 2
  EXPECT_EQ(Sent(), std::vector<std::string>{Put(2, "H,70.00,80.00,90.00")});
  Report(2, "H,40.00,50.00,60.00");
  Sent();

  // Swap: the target shows the selected colour at once; both go to the server.
  Touch(350, 367);  // Swap
  Touch(150, 160);  // colour 1, selected
  Touch(220, 160);  // colour 2
  EXPECT_EQ(Sent(), (std::vector<std::string>{Put(2, "H,10.00,20.00,30.00"), Put(1, "H,40.00,50.00,60.00")}));
  EXPECT_EQ(UserColorTable[1].lum, 10.0);
  EXPECT_EQ(UserColorTable[1].hue, 30.0);
  EXPECT_EQ(Palette_GetMode(), 0);
  Report(2, "H,40.00,50.00,60.00");
  Sent();

  Touch(350, 367);  // Swap
  Touch(220, 160);  // colour 2 with itself
  Touch(220, 160);
  EXPECT_EQ(Sent(), (std::vector<std::string>{Put(2, "H,40.00,50.00,60.00"), Put(2, "H,40.00,50.00,60.00")}));
  Touch(350, 367);
  Touch(350, 367);  // pressing the active mode again turns it off
  EXPECT_EQ(Palette_GetMode(), 0);
  // A mode does not outlive the keypad.
  Touch(290, 367);  // Copy
  Box_Close();
  OpenHue();
  EXPECT_EQ(Palette_GetMode(), 0);
}

// "Set" stores the knobs as they stand into the touched colour and ends; "Default" writes the
// touched colours' factory values and stays; "Cancel" puts the knobs back to their opening values.
TEST_F(Palette, SetDefaultAndCancelWriteTheColoursTheyName) {
  OpenHue();
  ReportKnob(1, "70");
  Tick();
  Sent();
  Touch(150, 367);  // Set
  EXPECT_EQ(Palette_GetMode(), 1);
  Touch(220, 230);  // colour 6
  EXPECT_EQ(Sent(), std::vector<std::string>{Put(6, "H,70.00,40.00,120.00")});
  EXPECT_EQ(Palette_GetMode(), 0);

  Touch(220, 367);  // Default
  Touch(290, 290);  // colour 11
  Touch(150, 160);  // colour 1
  EXPECT_EQ(Sent(), (std::vector<std::string>{Put(11, "H,0.00,0.00,0.00"), Put(1, "H,100.00,0.00,0.00")}));
  EXPECT_EQ(Palette_GetMode(), 2);

  Touch(340, 450);  // Cancel
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put B@Lum@PROC1#50.00", "put B@Sat@PROC1#40.00",
                                                "put B@Hue@PROC1#120.00"}));
  EXPECT_EQ(Entry(), "     120.00");
}

TEST_F(Palette, TheReadoutTurnsGreenWhileAKnobDiffersFromTheOpening) {
  OpenHue();
  const int32_t before = CountColour(210, 407, 390, 437, 0x00FF00);
  EXPECT_EQ(before, 0);
  ReportKnob(3, "130");
  Tick();
  EXPECT_GT(CountColour(210, 407, 390, 437, 0x00FF00), 0);
  ReportKnob(3, "120");
  Tick();
  EXPECT_EQ(CountColour(210, 407, 390, 437, 0x00FF00), 0);
}

TEST_F(Palette, TheSliderDragsAReversedKnobDownwards) {
  static const KnobRecord kLevel = {4, "Level", 2, 100, 0, "B@Level", 1.0};
  ASSERT_EQ(NB_PushTable(&kLevel), 0);
  ASSERT_EQ(NB_SetVar(4, 50), 0);
  EditKnob(4);
  KnobObject* level = Knob(4);
  Box_Open(BOX_KNOBPAD, "Level", BoxArg("100"), BoxArg("0"), 0, 0);
  Tick();
  EXPECT_EQ(KeypadSlider_ThumbX(), 520);
  Sent();
  // The thumb answers inside 20 pixels either side and down to 30 below its row (490..500); above,
  // the keys of the bottom row come first.
  const struct {
    int32_t x, y, drags;
  } kHits[] = {{500, 480, 0}, {501, 480, 1}, {539, 480, 1}, {540, 480, 0}, {520, 529, 1}, {520, 530, 0}};
  for (const auto& h : kHits) {
    DispatchMessage(MSG_PRESS, h.x, h.y, 1, 0);
    EXPECT_EQ(BoxCurrent.dragging, h.drags) << h.x << "," << h.y;
    DispatchMessage(MSG_RELEASE, h.x, h.y, 0, 0);
  }
  DispatchMessage(MSG_PRESS, 520, 495, 1, 0);
  EXPECT_EQ(BoxCurrent.dragging, 1);
  DispatchMessage(MSG_MOTION, 570, 495, 1, 0);
  EXPECT_DOUBLE_EQ(level->value, 25.0);
  EXPECT_EQ(Entry(), "      25.00");
  EXPECT_EQ(Sent(), std::vector<std::string>{"put B@Level#25.00"});
  DispatchMessage(MSG_RELEASE, 570, 495, 0, 0);
  EXPECT_EQ(BoxCurrent.dragging, 0);
  EXPECT_EQ(KeypadSlider_ThumbX(), 570);

  // An empty range keeps the thumb at the start.
  ASSERT_EQ(NB_SetRange(4, 30, 30), 0);
  EXPECT_EQ(KeypadSlider_ThumbX(), 420);
  Tick();
}

}  // namespace
