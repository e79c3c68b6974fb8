// The Joystick/Trackball Module page (swmenu4: Trackball Module) through the page engine and the
// scripted server: both key sets, the mode buttons and the labels reported meanwhile.
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/pages/setup_panel/modules_harness.h"

namespace {

using namespace modules_test;

constexpr uint32_t kJoystick = 0x73210017;
const std::string kDeviceClipBase = Pgm("Device Control Module@Joystick/Trackball Module@");
const std::string kWipeBase = Pgm("JS/TB Wipe/RSZR@");

constexpr ModKeyBox KeyBox(int32_t i) {
  return {112 + 58 * (i % 6), 167 + 73 * (i / 6), 158 + 58 * (i % 6), 213 + 73 * (i / 6)};
}
constexpr int32_t kDeviceClipButtonX = 520, kWipeButtonX = 600, kModeButtonY = 480;

class Joystick : public ModulePageTest {
 protected:
  // Opens the page on the Device/Clip keys with the first key of both sets selected.
  void Open() {
    Show(kJoystick);
    if (!build::FourMe) Touch(kDeviceClipButtonX, kModeButtonY);
    TouchButton(51);
    Settle();
    Sent();
  }
  static std::vector<RgbColor> Drawing() {
    std::vector<RgbColor> pixels;
    for (int32_t y = 140; y <= 515; y += 3)
      for (int32_t x = 100; x <= 640; x += 3) pixels.push_back(Probe(x, y));
    return pixels;
  }
};

TEST_F(Joystick, EntrySubscribesBothKeySetsAndListsTheDeviceClipFunctions) {
  Show(kJoystick);
  const std::vector<std::string> sent = Sent();
  const std::vector<std::string> device = Starting(Containing(sent, kDeviceClipBase), "add ");
  const std::vector<std::string> wipe = Starting(Containing(sent, kWipeBase), "add ");
  ASSERT_EQ(device.size(), 16u);
  ASSERT_EQ(wipe.size(), 6u);
  EXPECT_EQ(device.back(), "add " + kDeviceClipBase + "15");
  EXPECT_EQ(wipe.back(), "add " + kWipeBase + "5");
  if (!build::FourMe) Touch(kDeviceClipButtonX, kModeButtonY);

  const int32_t functions = build::FourMe ? 23 : 24;
  EXPECT_EQ(List_GetRowCount(1), functions);
  std::vector<std::string> names;
  for (int32_t n = 1; n <= 12; ++n) names.push_back("DEV" + std::to_string(n));
  for (int32_t n = 1; n <= 8; ++n) names.push_back("FM" + std::to_string(n) + " CLIP");
  for (const char* name : {"FM LOOP", "RECUE", "LOOP"}) names.push_back(name);
  for (size_t r = 0; r < names.size(); ++r) EXPECT_EQ(CellOf(1, 1, static_cast<int32_t>(r)), names[r]) << r;
  EXPECT_EQ(CellOf(1, 1, 23), build::FourMe ? "(null)" : "BOUNCE");
  ASSERT_NE(KnobWithId(1), nullptr);
  EXPECT_EQ(KnobWithId(1)->maximum, functions);
  EXPECT_STREQ(KnobWithId(1)->label, "Device/Clip");
  // swmenu4 draws no number over the 12th key and numbers the keys after it 12-15.
  EXPECT_TRUE(ShowsNumber({404, 226, 448, 240}, build::FourMe ? "" : "12"));
  EXPECT_TRUE(ShowsNumber({114, 299, 158, 313}, build::FourMe ? "12" : "13"));
}

// Leaving removes every key item that entering added, of both key sets, whichever set is shown.
TEST_F(Joystick, ExitRemovesTheKeyItemsOfBothSets) {
  for (bool wipe_shown : {false, true}) {
    if (wipe_shown && build::FourMe) continue;  // no mode buttons in this build
    SCOPED_TRACE(wipe_shown ? "Wipe/RSZR shown" : "Device/Clip shown");
    Show(kJoystick);
    std::vector<std::string> wanted;
    for (const std::string& add : Starting(Containing(Sent(), kPgmBtn), "add "))
      wanted.push_back("remove " + add.substr(4));
    ASSERT_FALSE(wanted.empty());
    if (wipe_shown) Touch(kWipeButtonX, kModeButtonY);
    Sent();
    Page_Leave();
    EXPECT_EQ(Starting(Containing(Sent(), kPgmBtn), "remove "), wanted);
  }
}

TEST_F(Joystick, WipeKeysHaveTheirOwnListSelectionAndDefaultWhileDeviceClipLabelsWait) {
  if (build::FourMe) GTEST_SKIP() << "no mode buttons in this build";
  Open();
  Report({{kDeviceClipBase + "4", "DEV3"}, {kWipeBase + "5", "NO ASSIGN"}});
  EXPECT_TRUE(Shows(SmallFace(KeyBox(4), "DEV\n  3", false, 4, 6)));
  TouchKey(KeyBox(3));
  EXPECT_TRUE(Shows(SmallFace(KeyBox(3), "", true, 1, 5)));

  Touch(kWipeButtonX, kModeButtonY);
  EXPECT_EQ(List_GetRowCount(1), 7);
  EXPECT_STREQ(List_GetColumnTitle(1, 1), "Wipe/RSZR");
  EXPECT_STREQ(KnobWithId(1)->label, "Wipe/RSZR");
  EXPECT_EQ(KnobWithId(1)->maximum, 7);
  EXPECT_TRUE(Blank(KeyBox(6)));
  EXPECT_TRUE(Shows(SmallFace(KeyBox(4), "", false, 1, 5)));
  EXPECT_TRUE(LooksLike(575, 465, 634, 510, [] {
    Blit_Surface(575, 465, Graphics_Image(IMG_PSELm_on));
    Draw_TextCentered(577, 467, 637, 513, "Wipe/\nRSZR", MODKEY_FONT, 0x000000);
  }));

  // A Device/Clip label waits for its mode; a Wipe/RSZR key above 5 is none.
  Report({{kDeviceClipBase + "5", "FM2 CLIP"}, {kWipeBase + "6", "USER"}});
  EXPECT_TRUE(Shows(SmallFace(KeyBox(5), "", false, 1, 5)));
  EXPECT_TRUE(Blank(KeyBox(6)));

  TouchKey(KeyBox(2));
  EXPECT_TRUE(Shows(SmallFace(KeyBox(2), "", true, 1, 5)));
  Knob(1, 7);
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kWipeBase + "2#USER"});
  Report(kWipeBase + "2", "USER");
  EXPECT_TRUE(Shows(SmallFace(KeyBox(2), "USER", true, 1, 5)));

  Settle();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kWipeBase + "Default#NO ASSIGN"});
  EXPECT_TRUE(Shows(SmallFace(KeyBox(0), "", true, 1, 5)));
  EXPECT_TRUE(Shows(SmallFace(KeyBox(2), "USER", false, 1, 5)));

  // Back on Device/Clip: the labels reported meanwhile, and Default moved this set's selection from
  // key 3 to the first key too.
  Touch(kDeviceClipButtonX, kModeButtonY);
  EXPECT_EQ(List_GetRowCount(1), 24);
  EXPECT_TRUE(Shows(SmallFace(KeyBox(3), "", false, 1, 5)));
  EXPECT_TRUE(Shows(SmallFace(KeyBox(5), "FM2\nCLIP", false, 4, 6)));
  EXPECT_TRUE(Shows(SmallFace(KeyBox(4), "DEV\n  3", false, 4, 6)));
  EXPECT_TRUE(Shows(SmallFace(KeyBox(0), "", true, 1, 5)));

  // The current mode's button changes nothing.
  Sent();
  const std::vector<RgbColor> before = Drawing();
  Touch(kDeviceClipButtonX, kModeButtonY);
  Tick();
  EXPECT_EQ(Drawing(), before);
  EXPECT_TRUE(Sent().empty());
}

TEST_F(Joystick, FourMeBuildHasNoModeButtons) {
  if (!build::FourMe) GTEST_SKIP() << "the mode buttons are tested above";
  Open();
  const std::vector<RgbColor> before = Drawing();
  Touch(kWipeButtonX, kModeButtonY);
  Tick();
  EXPECT_EQ(Drawing(), before);
  EXPECT_EQ(List_GetRowCount(1), 23);
  Knob(1, 23);
  TouchKey(KeyBox(15));
  Sent();
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kDeviceClipBase + "15#LOOP"});
}

}  // namespace
