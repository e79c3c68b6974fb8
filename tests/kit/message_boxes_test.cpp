// Message, question and progress boxes and the grids through the dispatcher: the key flash before
// the finish, callbacks, progress drawing, and the widget messages the grids post.
#include "kit/message_boxes.h"
#include "kit/text.h"
#include "tests/kit/box_support.h"
#include "tests/support/pixel_probes.h"

namespace {

// What the page's buttons saw of the widget messages, with the box kind open at that moment.
struct Posted {
  uint32_t code;
  // The message's first two arguments as raw integers. Depending on the code they hold pointers (a
  // box title, a label) or plain numbers, so each test casts or compares them itself.
  intptr_t a, b;
  // Sampled while the message is being handled, so 0 means the box had already closed when its
  // choice was posted.
  int32_t open_kind;
};
// The handler below is a plain function without a fixture pointer, so it shares its findings
// through this one list. The list outlives each test, which is why SetUp empties it.
std::vector<Posted>& PostedMessages() {
  static std::vector<Posted> posted;
  return posted;
}
int32_t WatchPosts(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Codes below LMSG_BASE are dropped, so the tests can count the recorded entries exactly.
  if (code >= LMSG_BASE) PostedMessages().push_back({code, a, b, Box_GetOpenKind()});
  return 0;
}
int32_t NoCreate(const void*, uint32_t) { return 0; }

class MessageBox : public BoxTest {
 protected:
  void SetUp() override {
    BoxTest::SetUp();
    // Static, so the table and its handlers outlive SetUp, whether Page_InstallKinds copies the
    // table or keeps the pointer. Kinds other than KIND_BUTTONS stay zeroed.
    static PageKindOps kinds[KIND_COUNT] = {};
    kinds[KIND_BUTTONS] = {NoCreate, WatchPosts};
    Page_InstallKinds(kinds);
    PostedMessages().clear();
  }
};

// Boxes take the callback as an integer argument, so it must be a plain function and report
// through globals. A test that counts calls sets g_calls to 0 first.
int32_t g_calls = 0;
intptr_t g_argument = 0;
int32_t Callback(intptr_t argument) {
  ++g_calls;
  g_argument = argument;
  return 0;
}

TEST_F(MessageBox, OkStaysLitForItsFlashThenClosesAndCallsBack) {
  g_calls = 0;
  Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("Done."), BoxArg(Callback), 42);
  Tick();
  // The key's corner is at (355, 388); the press lands 2 pixels inside it.
  DispatchMessage(MSG_PRESS, 355 + 2, 388 + 2, 1, 0);
  // 14 ticks of 10 make 140, and the box must still be open with nothing called. The fifteenth, at
  // 150, must both close it and make the single call.
  for (int i = 0; i < 14; ++i) Tick(10);
  EXPECT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(g_calls, 0);
  Tick(10);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(g_calls, 1);
  EXPECT_EQ(g_argument, 42);
}

// The message panel at (200, 140): its light-grey fill and 2-pixel bevel, the sunken text well
// (50, 65)-(350, 235) and the shadow at alpha 140 over (9, 9)-(409, 309). A grid dims (100, 75)-
// (700, 525) of the screen at alpha 180 instead.
TEST_F(MessageBox, TheMessagePanelAndTheGridsDimming) {
  // The three channels differ, so this ground cannot be mistaken for one of the panel's greys.
  const RgbColor ground = 0x64C832;
  // Gets the expected colour from the kit's own blending of black over a single ground pixel, so
  // the test does not repeat the rounding. It clears the screen, so it has to run before the box
  // is drawn.
  auto blended = [&](int32_t alpha) {
    screen_->Clear(ground);
    Fill_RectAlpha(0, 0, 0, 0, 0x000000, alpha);
    return Probe(0, 0);
  };
  const RgbColor shadowed = blended(140);
  const RgbColor dimmed = blended(180);
  screen_->Clear(ground);
  Box_Open(BOX_MESSAGE, "Note", 0, BoxArg("Done."), 0, 0);
  Tick();
  // Screen positions: the panel covers (200, 140)-(599, 439), the well's edges lie on (250,
  // 205)-(550, 375), and the shadow on (209, 149)-(609, 449). Each shadow corner is paired with
  // ground pixels one step outside, so a shift or a wrong size by one pixel fails.
  const struct {
    int32_t x, y;
    RgbColor colour;
  } kPixels[] = {
      {230, 290, 0xCFCFCF}, {400, 140, 0xE8E8E8}, {400, 141, 0xDBDBDB}, {200, 290, 0xDADADA},
      {201, 290, 0xD5D5D5}, {400, 439, 0x343434}, {400, 438, 0x919191}, {599, 290, 0x5F5F5F},
      {598, 290, 0xAAAAAA}, {500, 340, 0xB9B9B9}, {500, 205, 0xA0A0A0}, {250, 300, 0xA0A0A0},
      {500, 375, 0xDCDCDC}, {550, 300, 0xDCDCDC}, {609, 449, shadowed}, {209, 440, shadowed},
      {600, 149, shadowed}, {610, 449, ground},  {609, 450, ground},   {208, 440, ground},
      {600, 148, ground},
  };
  for (const auto& p : kPixels) EXPECT_EQ(Probe(p.x, p.y), p.colour) << p.x << "," << p.y;
  Box_Close();

  static const char* const labels[1] = {"A"};
  screen_->Clear(ground);
  Box_Open(BOX_PULLDOWN, "Mode", 1, 1, BoxArg(labels), 0);
  Tick();
  // Both corners of the dimmed rectangle belong to it; the four probes after them sit one pixel
  // outside each side.
  EXPECT_EQ(Probe(100, 75), dimmed);
  EXPECT_EQ(Probe(700, 525), dimmed);
  EXPECT_EQ(Probe(99, 75), ground);
  EXPECT_EQ(Probe(100, 74), ground);
  EXPECT_EQ(Probe(701, 525), ground);
  EXPECT_EQ(Probe(700, 526), ground);
}

// The message text stands at (60, 75) of the panel and is cut at 300 pixels: a text 299 pixels
// wide is drawn to its last glyph, a glyph more is not.
TEST_F(MessageBox, TheTextIsCutAt300Pixels) {
  // Searches for n copies of one glyph plus some of another that add up to exactly 299 pixels.
  // With widths 10 and 9, n = 0 leaves 299 and n = 1 leaves 289, neither divisible by 9; n = 2
  // leaves 279, so the text is 2 of the first and 31 of the second.
  std::string text;
  for (char c = 'A'; c <= 'z' && text.empty(); ++c)
    for (char d = 'A'; d <= 'z' && text.empty(); ++d) {
      const int32_t wc = Text_Width(std::string(1, c).c_str(), 4), wd = Text_Width(std::string(1, d).c_str(), 4);
      // Glyphs without width are skipped, as they would divide by zero or never end the loop.
      // Keeping n * wc below 299 leaves room for at least one glyph of the second kind.
      for (int32_t n = 0; wc > 0 && wd > 0 && n * wc < 299; ++n)
        if ((299 - n * wc) % wd == 0) {
          text = std::string(n, c) + std::string((299 - n * wc) / wd, d);
          break;
        }
    }
  // Stops the test if no pair of glyphs fitted, or if the widths do not simply add up in a whole
  // string.
  ASSERT_EQ(Text_Width(text.c_str(), 4), 299);
  // Each text gets a cleared screen and a fresh box, so two snapshots can differ only through the
  // text.
  auto shown = [&](const std::string& t) {
    screen_->Clear();
    Box_Open(BOX_MESSAGE, "Note", 0, BoxArg(t.c_str()), 0, 0);
    Tick();
    std::vector<RgbColor> snap = Snapshot();
    Box_Close();
    return snap;
  };
  const std::string first = text.substr(0, text.size() - 1);
  // Losing the last glyph changes the picture, so that glyph was drawn. Adding three more changes
  // nothing, so the cut comes right behind it.
  EXPECT_GT(DiffCount(shown(first), shown(text)), 0);
  EXPECT_EQ(DiffCount(shown(text), shown(text + "WWW")), 0);
}

TEST_F(MessageBox, NoAndCancelCallNothing) {
  g_calls = 0;
  Box_Open(BOX_QUESTION, "Sure?", 1, BoxArg("Really?"), BoxArg(Callback), 1);
  Tick();
  Touch(410 + 2, 388 + 2);  // "No"
  Settle();
  EXPECT_EQ(Box_GetOpenKind(), 0);
  Box_Open(BOX_QUESTION, "Sure?", 1, BoxArg("Really?"), BoxArg(Callback), 1);
  EXPECT_EQ(Box_Close(), 0);
  EXPECT_EQ(g_calls, 0);
  // The same box answered with "Yes" does call back, which shows that the zero count above comes
  // from the answers and not from a callback that was never connected.
  Box_Open(BOX_QUESTION, "Sure?", 1, BoxArg("Really?"), BoxArg(Callback), 1);
  Touch(300 + 2, 388 + 2);  // "Yes"
  Settle();
  EXPECT_EQ(g_calls, 1);
}

TEST_F(MessageBox, ProgressWithoutCallbackHasNoKeyAndHoldsItsPercent) {
  // With no box open both setters answer -1 and change nothing the test has to undo.
  EXPECT_EQ(Box_SetProgress("x", 10), -1);
  EXPECT_EQ(Box_SetMessage("t", 0, "x"), -1);
  Box_Open(BOX_PROGRESS, "Wait", BoxArg("Working"), 0, 0, 0);
  Tick();
  // This is where the message box has its "OK". Without a callback no key stands there, so the
  // press returns 0 and the box stays open.
  EXPECT_EQ(Box_Event(MSG_PRESS, 355 + 2, 388 + 2, 1, 0), 0);
  Settle();
  EXPECT_EQ(Box_GetOpenKind(), BOX_PROGRESS);

  EXPECT_EQ(Box_SetProgress("Working", 150), 0);
  EXPECT_EQ(Probe(200 + 50, 140 + 78), 0xB4FFDCu);
  EXPECT_EQ(Probe(200 + 350, 140 + 78), 0xB4FFDCu);
  const std::vector<RgbColor> full = Snapshot();
  Box_SetProgress("Working", 100);
  EXPECT_EQ(DiffCount(full, Snapshot()), 0);  // 150 is drawn as 100 %, bar and text
  Box_SetProgress("Working", 50);
  // The bar runs from 50 to 350 across the panel. At 50 % it covers half of those 300 pixels, so
  // 200 is its last filled column and 201 shows the empty colour.
  EXPECT_EQ(Probe(200 + 200, 140 + 78), 0xB4FFDCu);
  EXPECT_EQ(Probe(200 + 201, 140 + 78), 0xB9B9B9u);
  EXPECT_GT(CountColour(250, 230, 550, 245, 0x000000), 0);  // the percent text
  EXPECT_EQ(Box_SetMessage("New", 2, "Other text"), 0);
}

TEST_F(MessageBox, PullDownOpensTheCurrentLabelLatchedAndPostsTheChoiceAfterClosing) {
  static const char* const labels[6] = {"A", "B", "C", "D", "", "F"};
  Box_Open(BOX_PULLDOWN, "Mode", 3, 2, BoxArg(labels), BoxArg("C"));
  // The grid is centred on the 800 by 600 screen with cells of 89 by 40: (800 - 3 * 89) / 2 is 266
  // after rounding down, and (600 - 2 * 40) / 2 is 260.
  EXPECT_EQ(BoxCurrent.x, 266);
  EXPECT_EQ(BoxCurrent.y, 260);
  // Ids count the cells from 1, and the empty fifth label still takes its id, so "F" is 6.
  ASSERT_NE(Box_FindRow(6), nullptr);
  EXPECT_EQ(Box_FindRow(7), nullptr);
  EXPECT_EQ(Box_FindRow(3)->latched, 1u);
  EXPECT_EQ(Box_FindRow(1)->latched, 0u);
  Touch(266 + 2, 260 + 40 + 2);  // "D"
  // For its flash the touched cell is the only one lit.
  EXPECT_EQ(Box_FindRow(3)->latched, 0u);
  EXPECT_EQ(Box_FindRow(4)->latched, 1u);
  Settle();
  ASSERT_EQ(PostedMessages().size(), 1u);
  EXPECT_EQ(PostedMessages()[0].code, LMSG_PULLDOWNSEL);
  EXPECT_STREQ(reinterpret_cast<const char*>(PostedMessages()[0].a), "Mode");
  // Compared as an address: the message carries the caller's own label pointer, not a copy of the
  // text.
  EXPECT_EQ(PostedMessages()[0].b, BoxArg(labels[3]));
  EXPECT_EQ(PostedMessages()[0].open_kind, 0);

  // Outside the grid, an empty label, or a cancel: nothing is posted.
  PostedMessages().clear();
  Box_Open(BOX_PULLDOWN, "Mode", 3, 2, BoxArg(labels), 0);
  Touch(10, 10);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  Box_Open(BOX_PULLDOWN, "Mode", 3, 2, BoxArg(labels), 0);
  // An empty cell can still be pressed and closes the box after its flash, but it is no choice.
  Touch(266 + 89 + 2, 260 + 40 + 2);  // the fifth cell, ""
  Settle();
  EXPECT_EQ(Box_GetOpenKind(), 0);
  Box_Open(BOX_PULLDOWN, "Mode", 3, 2, BoxArg(labels), 0);
  Box_Close();
  EXPECT_TRUE(PostedMessages().empty());
}

TEST_F(MessageBox, ATooLargeGridBuildsWhatItsTableHoldsAndLogsOnce) {
  static const char* labels[128];
  for (const char*& l : labels) l = "x";
  std::string echo = LogEcho([] { Box_Open(BOX_PULLDOWN, "Big", 16, 8, BoxArg(labels), 0); });
  // 16 by 8 asks for 128 cells and the table takes 127 of them; the last is left out.
  EXPECT_NE(Box_FindRow(127), nullptr);
  EXPECT_EQ(Box_FindRow(128), nullptr);
  EXPECT_EQ(Occurrences(echo, "cells"), 1);
  static int32_t flags[128];
  static int32_t* flag_ptrs[128];
  for (int i = 0; i < 128; ++i) flag_ptrs[i] = &flags[i];
  echo = LogEcho([] { Box_Open(BOX_SELECT, "Big", 16, 8, BoxArg(labels), BoxArg(flag_ptrs)); });
  EXPECT_NE(Box_FindRow(126), nullptr);
  EXPECT_EQ(Box_FindRow(127), nullptr);
  // The "OK" key has id 9999 and takes a place in the same table, so this grid holds one cell
  // fewer, 126.
  EXPECT_NE(Box_FindRow(9999), nullptr);
  EXPECT_EQ(Occurrences(echo, "cells"), 1);
}

TEST_F(MessageBox, MultiSelectTogglesFlagsAndPostsAtOk) {
  static const char* const labels[4] = {"1", "2", "3", "4"};
  static int32_t flags[4];
  static int32_t* flag_ptrs[4] = {&flags[0], &flags[1], &flags[2], &flags[3]};
  // The box keeps the pointers while it is open; every run starts from the same flags.
  const int32_t start[4] = {0, 1, 0, 0};
  std::copy(start, start + 4, flags);
  Box_Open(BOX_SELECT, "Pick", 2, 2, BoxArg(labels), BoxArg(flag_ptrs));
  const int32_t x = (800 - 94 * 2) / 2, y = (600 - 45 * 2) / 2;
  EXPECT_EQ(Box_FindRow(2)->latched, 1u);
  // A touch writes through the caller's pointer at once, without waiting for "OK". The second cell
  // starts at 1 and is touched twice, so it must be back at 1.
  Touch(x + 2, y + 2);
  EXPECT_EQ(flags[0], 1);
  Touch(x + 94 + 2, y + 2);
  Touch(x + 94 + 2, y + 2);
  EXPECT_EQ(flags[1], 1);
  Settle();
  EXPECT_TRUE(PostedMessages().empty());
  Touch(x + 94 + 2, y + 45 + 60 + 2);  // "OK" under the last cell
  Settle();
  ASSERT_EQ(PostedMessages().size(), 1u);
  EXPECT_EQ(PostedMessages()[0].code, LMSG_SELECTBOX);
  // Both arguments are 0 because the result is already in the flags; the message only says that
  // the choice is finished.
  EXPECT_EQ(PostedMessages()[0].a, 0);
  EXPECT_EQ(PostedMessages()[0].b, 0);
}

TEST_F(MessageBox, PathSelectPostsTheChosenPictureAndNothingOnCancel) {
  Box_Open(BOX_PATH_SELECT, "Hue", 300, 200, 1, 0);
  // The last argument of Box_Open counts within the layout, so 0 lights its first picture, whose
  // id is 3 here.
  EXPECT_EQ(Box_FindRow(3)->latched, 1u);
  Touch(300 + 110 + 2, 200 + 80 + 2);  // the fourth picture, id 6
  EXPECT_EQ(Box_FindRow(3)->latched, 0u);
  EXPECT_EQ(Box_FindRow(6)->latched, 1u);
  Settle();
  ASSERT_EQ(PostedMessages().size(), 1u);
  EXPECT_EQ(PostedMessages()[0].code, LMSG_PATHSELSEL);
  EXPECT_EQ(PostedMessages()[0].a, 1);
  // b is the id less one, 6 - 1 = 5, and not the place within the layout. a repeats the layout
  // number.
  EXPECT_EQ(PostedMessages()[0].b, 5);
  EXPECT_EQ(PostedMessages()[0].open_kind, 0);

  PostedMessages().clear();
  Box_Open(BOX_PATH_SELECT, "Curve", 300, 200, 2, -1);
  Box_Close();
  Box_Open(BOX_PATH_SELECT, "Curve", 300, 200, 2, -1);
  Touch(10, 10);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_TRUE(PostedMessages().empty());
  // The first row is a choice too: b = 0, not a cancel.
  Box_Open(BOX_PATH_SELECT, "Curve", 300, 200, 2, -1);
  Touch(300 + 5 + 2, 200 + 10 + 2);
  Settle();
  ASSERT_EQ(PostedMessages().size(), 1u);
  EXPECT_EQ(PostedMessages()[0].a, 2);
  EXPECT_EQ(PostedMessages()[0].b, 0);
}

// Each layout of the path-select box shows its pictures where its keys stand, the latched one lit
// and the others idle. Some pictures differ only inside (CW and CCW), so every pixel is compared.
TEST_F(MessageBox, EachPathSelectLayoutShowsItsPicturesInPlaceWithTheLatchedOneLit) {
  // Position relative to the box's corner, and the image expected for the key when idle and when
  // lit.
  struct Key {
    int32_t x, y, off, on;
  };
  struct Case {
    int32_t layout;
    intptr_t latched;  // row index, or below 0 for none
    std::vector<Key> keys;
  };
  // Layouts 2 and 3 place these four keys alike, so they are written once.
  const Key off5_10 = {5, 10, IMG_PATHSEL_curve_off_off, IMG_PATHSEL_curve_off_on};
  const Key step70_10 = {70, 10, IMG_PATHSEL_curve_step_off, IMG_PATHSEL_curve_step_on};
  const Key linear135_10 = {135, 10, IMG_PATHSEL_curve_linear_off, IMG_PATHSEL_curve_linear_on};
  const Key scurve5_80 = {5, 80, IMG_PATHSEL_curve_scurve_off, IMG_PATHSEL_curve_scurve_on};
  const Case cases[] = {
      {0, 1,
       {{30, 45, IMG_PATHSEL_xpt_enable_off, IMG_PATHSEL_xpt_enable_on},
        {110, 45, IMG_PATHSEL_xpt_disable_off, IMG_PATHSEL_xpt_disable_on}}},
      {1, 2,
       {{30, 10, IMG_PATHSEL_hue_cw_off, IMG_PATHSEL_hue_cw_on},
        {110, 10, IMG_PATHSEL_hue_ccw_off, IMG_PATHSEL_hue_ccw_on},
        {30, 80, IMG_PATHSEL_hue_long_off, IMG_PATHSEL_hue_long_on},
        {110, 80, IMG_PATHSEL_hue_short_off, IMG_PATHSEL_hue_short_on}}},
      {1, 0,
       {{30, 10, IMG_PATHSEL_hue_cw_off, IMG_PATHSEL_hue_cw_on},
        {110, 10, IMG_PATHSEL_hue_ccw_off, IMG_PATHSEL_hue_ccw_on},
        {30, 80, IMG_PATHSEL_hue_long_off, IMG_PATHSEL_hue_long_on},
        {110, 80, IMG_PATHSEL_hue_short_off, IMG_PATHSEL_hue_short_on}}},
      {2, 4,
       {off5_10, step70_10, linear135_10, scurve5_80,
        {70, 80, IMG_PATHSEL_curve_spline_off, IMG_PATHSEL_curve_spline_on}}},
      {3, 0, {off5_10, step70_10, linear135_10, scurve5_80}},
      {4, 2,
       {{5, 45, IMG_PATHSEL_curve_off_off, IMG_PATHSEL_curve_off_on},
        {70, 45, IMG_PATHSEL_curve_step_off, IMG_PATHSEL_curve_step_on},
        {135, 45, IMG_PATHSEL_curve_linear_off, IMG_PATHSEL_curve_linear_on}}},
      {5, -1,
       {{30, 45, IMG_PATHSEL_curve_off_off, IMG_PATHSEL_curve_off_on},
        {110, 45, IMG_PATHSEL_curve_step_off, IMG_PATHSEL_curve_step_on}}},
  };
  constexpr int32_t kX = 300, kY = 200;
  for (const Case& c : cases) {
    SCOPED_TRACE(::testing::Message() << "layout " << c.layout << " latched " << c.latched);
    ASSERT_EQ(Box_Open(BOX_PATH_SELECT, "Path", kX, kY, c.layout, c.latched), 0);
    Tick();
    size_t rows = 0;
    // The key table ends at the first row with an id below 1. Counting the rows catches a surplus
    // key, which comparing the listed pictures would miss.
    for (const BoxButtonDef* row = BoxCurrent.keys; row && row->id >= 1; ++row) ++rows;
    EXPECT_EQ(rows, c.keys.size());
    for (size_t i = 0; i < c.keys.size(); ++i) {
      const Key& k = c.keys[i];
      // A latched value of -1 matches no index, so every picture of that case must be idle.
      const bool lit = static_cast<intptr_t>(i) == c.latched;
      EXPECT_TRUE(ShowsWholeImage(kX + k.x, kY + k.y, lit ? k.on : k.off)) << "key " << i + 1 << (lit ? " lit" : "");
    }
    Box_Close();
  }
}

}  // namespace
