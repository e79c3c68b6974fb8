// The popup box framework through the dispatcher: kinds, masks, opening order, key corners and a
// missing key image.
#include <SDL/SDL.h>

#include <unistd.h>

#include <filesystem>

#include "core/build_config.h"
#include "kit/boxes.h"
#include "kit/keypads.h"
#include "kit/text.h"
#include "tests/kit/box_support.h"

namespace {

namespace fs = std::filesystem;

bool OfferedTo(const std::string& who, uint32_t code) {
  char prefix[64];
  std::snprintf(prefix, sizeof prefix, "%s %X ", who.c_str(), code);
  return !OffersFrom(0, prefix).empty();
}

void DispatchEveryInput() {
  DispatchMessage(MSG_TICK, 10, 0, 0, 0);
  DispatchMessage(MSG_PRESS, 5, 5, 1, 0);
  DispatchMessage(MSG_RELEASE, 5, 5, 0, 0);
  DispatchMessage(MSG_MOTION, 6, 6, 0, 0);
  DispatchMessage(MSG_ITEM, BoxArg("Some@Item"), BoxArg("1"), Path_Checksum("Some@Item"), 0);
}

TEST_F(BoxTest, UnknownKindLogsAndLeavesThePageLive) {
  int32_t result = 0;
  const std::string echo = LogEcho([&] { result = Box_Open(15, "x", 0, 0, 0, 0); });
  EXPECT_EQ(result, -1);
  EXPECT_NE(echo.find("Can't create window..."), std::string::npos);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  Offers().clear();
  DispatchEveryInput();
  EXPECT_TRUE(OfferedTo("kind2", MSG_TICK));
  EXPECT_TRUE(OfferedTo("kind2", MSG_PRESS));
  EXPECT_TRUE(OfferedTo("kind2", MSG_RELEASE));
}

TEST_F(BoxTest, KnobKeypadReadsAsTheDecimalKeypad) {
  ASSERT_EQ(Box_Open(BOX_KNOBPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, 0), 0);
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_EQ(Box_Close(), 0);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Box_Close(), -1);
  EXPECT_EQ(Box_Event(MSG_PRESS, 525, 420, 1, 0), 0);  // no box: nothing is consumed
}

TEST_F(BoxTest, WhileOpenThePageGetsValuesAndMotionButNoTicksOrTouches) {
  Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("text"), 0, 0);
  Offers().clear();
  DispatchEveryInput();
  EXPECT_FALSE(OfferedTo("kind2", MSG_TICK));
  EXPECT_FALSE(OfferedTo("kind2", MSG_PRESS));
  EXPECT_FALSE(OfferedTo("kind2", MSG_RELEASE));
  EXPECT_TRUE(OfferedTo("kind2", MSG_MOTION));
  EXPECT_FALSE(OffersFrom(0, "kind2 item Some@Item#1").empty());
  EXPECT_FALSE(OfferedTo("kind5", MSG_TICK));

  // A keypad leaves the knob column its ticks, but not the touches.
  Box_Open(BOX_NUMPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, BoxArg(RecordDouble));
  Offers().clear();
  DispatchEveryInput();
  EXPECT_TRUE(OfferedTo("kind5", MSG_TICK));
  EXPECT_FALSE(OfferedTo("kind5", MSG_PRESS));
  EXPECT_FALSE(OfferedTo("kind2", MSG_TICK));

  Box_Close();
  Offers().clear();
  DispatchEveryInput();
  EXPECT_TRUE(OfferedTo("kind2", MSG_PRESS));
  EXPECT_TRUE(OfferedTo("kind5", MSG_PRESS));
}

// The boxes that take a number leave the knob column its ticks (and swmenu4's jump box too);
// the others hold the knobs still with the rest of the page.
TEST_F(BoxTest, NumberBoxesLeaveTheKnobColumnItsTicks) {
  static const char* const kLabels[] = {"A", "B"};
  const struct {
    int32_t kind;
    intptr_t a, b, c, d;
    bool knobs_tick;
  } kCases[] = {
      {BOX_NUMPAD, BoxArg("0"), BoxArg("100"), 0, BoxArg(RecordDouble), true},
      {BOX_KNOBPAD, BoxArg("0"), BoxArg("100"), 0, BoxArg(RecordDouble), true},
      {BOX_HEXPAD, 0, 255, BoxArg(RecordWord), 0, true},
      {BOX_DIGITPAD, BoxArg("0"), BoxArg("9"), 0, BoxArg(RecordInt), true},
      {BOX_NUM_ENTRY, 0, 0, 0, 0, true},
      {BOX_PAGE_JUMP, 0, 0, 0, 0, build::FourMe},
      {BOX_PAGE_NUMPAD, 0, 0, 0, 0, false},
      {BOX_KEYBOARD, BoxArg(""), BoxArg(RecordText), 16, 0, false},
      {BOX_QUESTION, 1, BoxArg("text"), 0, 0, false},
      {BOX_PULLDOWN, 2, 1, BoxArg(kLabels), 0, false},
  };
  for (const auto& c : kCases) {
    ASSERT_EQ(Box_Open(c.kind, "Box", c.a, c.b, c.c, c.d), 0) << c.kind;
    Offers().clear();
    DispatchEveryInput();
    EXPECT_EQ(OfferedTo("kind5", MSG_TICK), c.knobs_tick) << c.kind;
    EXPECT_FALSE(OfferedTo("kind5", MSG_PRESS)) << c.kind;
    EXPECT_FALSE(OfferedTo("kind2", MSG_TICK)) << c.kind;
    Box_Close();
  }
}

int32_t g_yes_calls = 0;
int32_t CountYes(intptr_t) { return ++g_yes_calls; }

TEST_F(BoxTest, OpeningABoxCancelsTheOpenOneBeforeDrawing) {
  constexpr RgbColor kPage = 0x123456;
  screen_->Clear(kPage);
  Box_Open(BOX_QUESTION, "Sure?", 1, BoxArg("text"), BoxArg(CountYes), 0);
  Tick();
  ASSERT_NE(Probe(300, 200), kPage);
  Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("text"), 0, 0);
  EXPECT_EQ(g_yes_calls, 0);
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  // The message box saved the page, not the question box: closing it shows the page again.
  Box_Close();
  EXPECT_EQ(Probe(300, 200), kPage);
  EXPECT_EQ(Probe(450, 420), kPage);
  EXPECT_EQ(g_yes_calls, 0);
}

TEST_F(BoxTest, KeyCornersAreInclusiveAndDisabledKeysIgnoreTouches) {
  Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("text"), 0, 0);
  BoxButtonDef* ok = Box_FindRow(16);
  ASSERT_NE(ok, nullptr);
  SDL_Surface* image = Graphics_Image(IMG_BOX_key_off);
  ASSERT_NE(image, nullptr);
  EXPECT_EQ(ok->x2, ok->x + image->w - 1);
  EXPECT_EQ(ok->y2, ok->y + image->h - 1);
  const int32_t x2 = 200 + ok->x2, y2 = 140 + ok->y2;
  EXPECT_EQ(Box_Event(MSG_PRESS, x2 + 1, y2, 1, 0), 0);
  EXPECT_EQ(Box_Event(MSG_PRESS, x2, y2 + 1, 1, 0), 0);
  EXPECT_EQ(Box_Event(MSG_PRESS, x2, y2, 1, 0), 1);

  // Trim of the plain decimal keypad is disabled.
  Box_Open(BOX_NUMPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, BoxArg(RecordDouble));
  EXPECT_EQ(Box_Event(MSG_PRESS, 579 + 2, 361 + 2, 1, 0), 0);
  EXPECT_EQ(Box_Event(MSG_PRESS, 579 + 2, 302 + 2, 1, 0), 1);  // Clear next to it
}

TEST_F(BoxTest, KeysLightForTheirFlashAndLabelsShowOnTheKeys) {
  Box_Open(BOX_NUMPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, BoxArg(RecordDouble));
  Tick();
  SDL_Surface* off = Graphics_Image(IMG_10K_key_off);
  ASSERT_NE(off, nullptr);
  // "5" at (471, 302): drawn with its image and a white label.
  EXPECT_GT(CountColour(471, 302, 471 + off->w - 1, 302 + off->h - 1, 0xFFFFFF), 0);
  std::vector<RgbColor> idle = Snapshot();
  DispatchMessage(MSG_PRESS, 473, 304, 1, 0);
  Tick();
  ScreenRect changed{};
  EXPECT_GT(DiffCount(idle, Snapshot(), &changed), 0);
  EXPECT_GE(changed.x0, 417);  // the key and the entry, nothing of the page
  Settle();
  // After its flash the key looks as before.
  const std::vector<RgbColor> after = Snapshot();
  for (int32_t y = 302; y < 302 + off->h; ++y)
    for (int32_t x = 471; x < 471 + off->w; ++x)
      ASSERT_EQ(after[y * 800 + x], idle[y * 800 + x]) << x << "," << y;
}

// The keypad's raised panel at (400, 110), (0, 0)-(247, 377): three bevel lines a side from the
// outside in, and the black shadow at alpha 140 from 9 pixels right of and below the top-left
// corner to 9 pixels past the bottom-right one.
TEST_F(BoxTest, TheRaisedPanelHasItsBevelAndItsShadow) {
  const RgbColor ground = 0xC8C8C8;
  screen_->Clear(ground);
  Fill_RectAlpha(0, 0, 0, 0, 0x000000, 140);
  const RgbColor shadowed = Probe(0, 0);
  screen_->Clear(ground);
  Box_Open(BOX_NUMPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, BoxArg(RecordDouble));
  Tick();
  const struct {
    int32_t x, y;
    RgbColor colour;
  } kPixels[] = {
      {520, 110, 0xBEBEBE}, {520, 111, 0xAFB4B4}, {520, 112, 0x879696},  // top
      {400, 300, 0xAFB4B4}, {401, 300, 0x91A0A0}, {402, 300, 0x828C8C},  // left
      {520, 487, 0x1E1E1E}, {520, 486, 0x373C3C}, {520, 485, 0x5A5F5F},  // bottom
      {647, 300, 0x1E1E1E}, {646, 300, 0x373C3C}, {645, 300, 0x5A5F5F},  // right
      {656, 496, shadowed}, {648, 119, shadowed}, {409, 488, shadowed},    // shadow corners
      {657, 496, ground},   {656, 497, ground},   {648, 118, ground},   {408, 488, ground},
  };
  for (const auto& p : kPixels) EXPECT_EQ(Probe(p.x, p.y), p.colour) << p.x << "," << p.y;
}

// A key shows the first 15 characters of its label centred on its image, one pixel low: white on a
// grid cell, orange for "Shut\ndown", black and one pixel further right and down on the latched
// cell. The expected keys are drawn over the shown ones in the same order.
TEST_F(BoxTest, AKeyShowsTheFirstFifteenCharactersOfItsLabelCentredOnePixelLow) {
  static const char* const labels[4] = {"iiiiiiiiiiiiiiiW", "iiiiiiiiiiiiiii", "Shut\ndown", "C"};
  Box_Open(BOX_PULLDOWN, "Mode", 4, 1, BoxArg(labels), BoxArg(labels[3]));
  Tick();
  SDL_Surface* off = Graphics_Image(IMG_PD_p0o0);
  SDL_Surface* on = Graphics_Image(IMG_PD_p1o1);
  ASSERT_NE(off, nullptr);
  ASSERT_NE(on, nullptr);
  const std::vector<RgbColor> shown = Snapshot();
  const struct {
    int32_t id;
    const char* text;
    SDL_Surface* image;
    RgbColor colour;
    int32_t nudge;
  } kKeys[] = {{1, "iiiiiiiiiiiiiii", off, 0xFFFFFF, 0},
               {2, "iiiiiiiiiiiiiii", off, 0xFFFFFF, 0},
               {3, "Shut\ndown", off, 0xE48B1B, 0},
               {4, "C", on, 0x000000, 1}};
  for (const auto& k : kKeys) {
    const BoxButtonDef* row = Box_FindRow(k.id);
    ASSERT_NE(row, nullptr) << k.id;
    const int32_t px = BoxCurrent.x + row->x, py = BoxCurrent.y + row->y;
    const int32_t extent = Text_Extent(k.text, 4);
    Blit_Surface(px, py, k.image);
    Draw_Text(px + (k.image->w - (extent & 0xFFFF)) / 2 + k.nudge,
              py + (k.image->h - (extent >> 16)) / 2 + 1 + k.nudge, k.text, 4, k.colour);
  }
  EXPECT_EQ(DiffCount(shown, Snapshot()), 0);
}

// The graphics folder without 10K_enter_off.bmp.
class MissingKeyImage : public BoxTest {
 protected:
  MissingKeyImage() {
    const fs::path dir = fs::temp_directory_path() / ("box_graphics_" + std::to_string(getpid()));
    fs::create_directories(dir / "graphics");
    for (const auto& entry : fs::directory_iterator(fs::path(AssetDir()) / "graphics")) {
      if (entry.path().filename() == "10K_enter_off.bmp") continue;
      fs::create_symlink(entry.path(), dir / "graphics" / entry.path().filename());
    }
    graphics_dir_ = dir.string();
  }
  ~MissingKeyImage() override { fs::remove_all(graphics_dir_); }
};

TEST_F(MissingKeyImage, TheKeyIsNeitherDrawnNorTouchable) {
  ASSERT_EQ(Graphics_Image(IMG_10K_enter_off), nullptr);
  ASSERT_EQ(Box_Open(BOX_NUMPAD, "Gain", BoxArg("0"), BoxArg("100"), 0, BoxArg(RecordDouble)), 0);
  Settle();
  // Enter's place (525, 420) shows only the panel; the "3" key beside it is drawn.
  EXPECT_EQ(CountOther(525, 420, 525 + 49, 420 + 54, BOX_PANEL_COLOUR), 0);
  EXPECT_GT(CountOther(525, 361, 525 + 49, 361 + 54, BOX_PANEL_COLOUR), 0);
  EXPECT_EQ(Box_Event(MSG_PRESS, 527, 422, 1, 0), 0);
  TouchKey(19);
  EXPECT_EQ(Box_Event(MSG_PRESS, 527, 422, 1, 0), 0);
  EXPECT_TRUE(Results().doubles.empty());
  EXPECT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
}

}  // namespace
