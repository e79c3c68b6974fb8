// Scroll bars through the real dispatcher: drawing the track and thumb, touches, drags, the held
// arrow repeat with injected ticks, and what a recording listener receives as LMSG_SBSEL.
#include "kit/scrollbar.h"

#include <gtest/gtest.h>

#include <cstring>
#include <ostream>
#include <vector>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "graphics_manifest.h"
#include "tests/support/screen.h"

namespace {

struct Sel {
  intptr_t a, bar, c;
  int32_t at_ms;
  bool operator==(const Sel& o) const { return a == o.a && bar == o.bar && c == o.c; }
};

void PrintTo(const Sel& s, std::ostream* os) {
  *os << "SBSEL(" << s.a << ", " << s.bar << ", " << s.c << ") at " << s.at_ms << " ms";
}

std::vector<Sel>* g_sels = nullptr;
int32_t g_now = 0;

int32_t RecordSel(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  if (code == LMSG_SBSEL && g_sels) g_sels->push_back({a, b, c, g_now});
  return 0;
}

// Whether the screen shows the arrow picture with its top-left at (x0, y0): its probe colour at its
// probe point.
bool Shows(const char* name, int32_t x0, int32_t y0) {
  for (const GraphicsManifestEntry& e : GraphicsManifest)
    if (std::strcmp(e.name, name) == 0) return Probe(x0 + e.px, y0 + e.py) == e.probe;
  return false;
}

constexpr int32_t kX = 600, kY = 100, kH = 281;  // track y 140..340: span 200
constexpr int32_t kTrackY0 = kY + 40, kTrackY1 = kY + kH - 41;

class ScrollBarTest : public testing::Test {
 protected:
  void SetUp() override {
    ASSERT_EQ(screen_.KitResult(), 0);
    screen_.LoadGraphics();
    screen_.Clear();
    ScrollBar_ResetAll();  // the bars are global: a run of several tests in one process starts clean
    ScrollBar_SkipButtonRedraw(0);
    g_now = 0;
    g_sels = &sels_;
    receivers_ = *Dispatch_DefaultReceivers();
    for (MessageHandler& l : receivers_.listeners) l = nullptr;
    receivers_.listeners[0] = RecordSel;
    receivers_.pane = nullptr;
    receivers_.box = nullptr;
    receivers_.scroll_bars = ScrollBar_Event;
    receivers_.input_held = nullptr;
    Dispatch_InstallReceivers(&receivers_);
  }
  void TearDown() override {
    Dispatch_InstallReceivers(nullptr);
    g_sels = nullptr;
  }
  void Tick(int32_t ms) {
    g_now += ms;
    DispatchMessage(MSG_TICK, ms, 0, 0, 0);
  }
  void Press(int32_t x, int32_t y) { DispatchMessage(MSG_PRESS, x, y, 1, 0); }
  void Release(int32_t x, int32_t y) { DispatchMessage(MSG_RELEASE, x, y, 0, 0); }

  TestScreen screen_;
  DispatchReceivers receivers_{};
  std::vector<Sel> sels_;
};

}  // namespace

TEST_F(ScrollBarTest, TrackAndWidenedThumbAreDrawnAtTheTick) {
  ASSERT_EQ(ScrollBar_Create(0, kX, kY, kH), 0);
  ScrollBar_SetRange(0, 500, 10, 1000);
  UpdateRecorder updates;
  Tick(10);
  // s = 128, e = 130: a 1-row thumb widened to rows y0 + 92 .. y0 + 107.
  const int32_t t0 = kTrackY0 + 92, t1 = kTrackY0 + 107;
  EXPECT_EQ(CountColour(kX, t0, kX + 44, t0, 0x648CA0), 45);
  EXPECT_EQ(CountColour(kX, t1, kX + 44, t1, 0x001428), 45);
  EXPECT_EQ(CountColour(kX, t0 + 1, kX + 44, t1 - 1, 0x366372), 45 * 14);
  EXPECT_EQ(CountColour(kX, kTrackY0, kX + 45, t0 - 1, 0x003241), 46 * 92);
  EXPECT_EQ(CountColour(kX, t1 + 1, kX + 45, kTrackY1, 0x003241), 46 * (kTrackY1 - t1));
  EXPECT_EQ(CountColour(kX + 45, t0, kX + 45, t1, 0x003241), t1 - t0 + 1);
  EXPECT_TRUE(Shows("SB_up_off", kX, kY));
  EXPECT_TRUE(Shows("SB_dw_off", kX, kY + kH - 40));
  bool track_shown = false;
  for (const UpdateRect& r : updates.Rects()) track_shown |= r == UpdateRect{kX, kTrackY0, 46, 201};
  EXPECT_TRUE(track_shown);

  // Everything visible, or nothing to show: no thumb.
  for (int32_t total : {0, 10}) {
    ScrollBar_SetRangeDraw(0, 0, 10, total);
    EXPECT_EQ(CountColour(kX, kTrackY0, kX + 45, kTrackY1, 0x003241), 46 * 201) << total;
  }
  // At position 0 the widened thumb starts on the track's top row.
  ScrollBar_SetRangeDraw(0, 0, 1, 1000);
  EXPECT_EQ(CountColour(kX, kTrackY0, kX + 44, kTrackY0, 0x648CA0), 45);
  // At the last item it ends one row above the track's bottom row: rows y1 - 16 .. y1 - 1.
  ScrollBar_SetRangeDraw(0, 999, 1, 1000);
  EXPECT_EQ(CountColour(kX, kTrackY1 - 16, kX + 44, kTrackY1 - 16, 0x648CA0), 45);
  EXPECT_EQ(CountColour(kX, kTrackY1 - 1, kX + 44, kTrackY1 - 1, 0x001428), 45);
  EXPECT_EQ(CountColour(kX, kTrackY1, kX + 45, kTrackY1, 0x003241), 46);

  // A hidden bar keeps its range for later but draws nothing at once.
  ScrollBar_SetRangeDraw(0, 10, 10, 0);
  ScrollBar_Hide(0);
  ScrollBar_SetRangeDraw(0, 0, 1, 1000);
  EXPECT_EQ(CountColour(kX, kTrackY0, kX + 45, kTrackY1, 0x003241), 46 * 201);
}

TEST_F(ScrollBarTest, TouchesArrowsAndDrags) {
  ScrollBar_Create(0, kX, kY, kH);
  ScrollBar_SetRange(0, 0, 10, 1000);
  Press(kX + 43, kY + kH - 20);  // down arrow, 46 wide
  Release(kX + 43, kY + kH - 20);
  Press(kX + 43, kY + 20);  // beyond the 41-px up arrow: nothing
  Release(kX + 43, kY + 20);
  Press(kX + 40, kY + 20);
  Release(kX + 40, kY + 20);
  Press(kX, kTrackY0);
  Release(kX, kTrackY0);
  Press(kX + 45, kTrackY1);
  DispatchMessage(MSG_MOTION, kX, kTrackY0 - 50, 1, 0);  // above the track
  DispatchMessage(MSG_MOTION, 10, kTrackY1 + 50, 1, 0);  // off to the side and below
  DispatchMessage(MSG_MOTION, kX, kTrackY0, 0, 0);       // button up: no drag
  Release(10, kTrackY1 + 50);
  DispatchMessage(MSG_MOTION, kX, kTrackY0, 1, 0);       // after the release: nothing
  const std::vector<Sel> expected = {{2, 0, 1}, {1, 0, -1}, {0, 0, 0}, {0, 0, 999}, {0, 0, 0}, {0, 0, 999}};
  EXPECT_EQ(sels_, expected);

  sels_.clear();
  ScrollBar_SetRange(0, 0, 0, 0);
  Press(kX + 10, kTrackY0 + 100);  // a total of 0 asks for position -1
  EXPECT_EQ(sels_, (std::vector<Sel>{{0, 0, -1}}));
}

TEST_F(ScrollBarTest, HeldArrowRepeatsAndStopsAtTheRelease) {
  ScrollBar_Create(1, kX, kY, kH);
  ScrollBar_SetRange(1, 50, 10, 100);
  Tick(10);
  g_now = 0;
  Press(kX + 5, kY + 5);
  Tick(10);
  EXPECT_TRUE(Shows("SB_up_on", kX, kY));
  while (g_now < 420) Tick(10);
  Release(kX + 5, kY + 5);
  while (g_now < 600) Tick(10);
  std::vector<int32_t> times;
  for (const Sel& s : sels_) {
    EXPECT_EQ(s, (Sel{1, 1, -1}));
    times.push_back(s.at_ms);
  }
  EXPECT_EQ(times, (std::vector<int32_t>{0, 300, 350, 400}));
  EXPECT_TRUE(Shows("SB_up_off", kX, kY));
}

TEST_F(ScrollBarTest, TwoBarsShareOneTimer) {
  ScrollBar_Create(0, 100, 80, 300);
  ScrollBar_Create(2, kX, kY, kH);
  Tick(1);
  g_now = 0;
  Press(kX + 5, kY + kH - 5);  // bar 2's down arrow
  while (g_now < 230) Tick(1);
  Release(kX + 5, kY + kH - 5);
  std::vector<int32_t> times;
  for (const Sel& s : sels_) {
    EXPECT_EQ(s, (Sel{2, 2, 1}));
    times.push_back(s.at_ms);
  }
  // The timer is worked on once per bar in use: the first repeat after about 150 ms, then 25 ms.
  ASSERT_EQ(times.size(), 5u);
  EXPECT_EQ(times[0], 0);
  EXPECT_NEAR(times[1], 150, 2);
  EXPECT_EQ(times[2] - times[1], 25);
  EXPECT_EQ(times[3] - times[2], 25);
}

TEST_F(ScrollBarTest, SkipFlagSuppressesOneArrowDrawing) {
  ScrollBar_Create(0, kX, kY, kH);
  Tick(10);
  ScrollBar_SkipButtonRedraw(1);
  Press(kX + 5, kY + 5);
  Tick(10);
  EXPECT_EQ(sels_.size(), 1u);
  EXPECT_TRUE(Shows("SB_up_off", kX, kY));
  Release(kX + 5, kY + 5);
  Tick(10);
  Press(kX + 5, kY + 5);  // the flag was used up: this press shows the held arrow
  Tick(10);
  EXPECT_TRUE(Shows("SB_up_on", kX, kY));
}

TEST_F(ScrollBarTest, BarNumbersOutsideTheFourAreRefused) {
  ScrollBar_Create(3, kX, kY, kH);
  const ScrollBarRecord before = ScrollBar_Get(3);
  EXPECT_EQ(ScrollBar_Create(4, 1, 2, 300), -1);
  EXPECT_EQ(ScrollBar_Create(-1, 1, 2, 300), -1);
  EXPECT_EQ(ScrollBar_SetRange(4, 1, 2, 3), -1);
  EXPECT_EQ(ScrollBar_SetRangeDraw(4, 1, 2, 3), -1);
  EXPECT_EQ(ScrollBar_Hide(4), -1);
  const ScrollBarRecord after = ScrollBar_Get(3);
  EXPECT_EQ(std::memcmp(&before, &after, sizeof before), 0);
  for (int32_t bar : {-1, 4, 1000}) {
    const ScrollBarRecord r = ScrollBar_Get(bar);
    const ScrollBarRecord zero{};
    EXPECT_EQ(std::memcmp(&r, &zero, sizeof r), 0) << bar;
  }
  EXPECT_EQ(before.up_x1, kX + 40);
  EXPECT_EQ(before.down_y0, kY + kH - 40);
  EXPECT_EQ(before.track_y1, kTrackY1);
  ScrollBarRecord copy{};
  EXPECT_EQ(ScrollBar_Get(&copy, 3), &copy);
  EXPECT_EQ(copy.used, 1);
  EXPECT_EQ(ScrollBar_Hide(3), 0);
  EXPECT_EQ(ScrollBar_Get(3).used, 0);
  Press(kX + 5, kY + 5);  // a hidden bar sees nothing
  EXPECT_TRUE(sels_.empty());
  ScrollBar_Create(0, 1, 1, 100);
  ScrollBar_Create(1, 100, 1, 100);
  EXPECT_EQ(ScrollBar_ResetAll(), 0);
  for (int32_t bar = 0; bar < ScrollBarCount; ++bar) EXPECT_EQ(ScrollBar_Get(bar).used, 0);
}

TEST_F(ScrollBarTest, ABarTooLowForATrackSelectsTheFirstItem) {
  ScrollBar_Create(0, kX, kY, 81);  // track rows y+40 .. y+40: span 0
  ScrollBar_SetRange(0, 0, 1, 50);
  Press(kX + 10, kY + 40);
  DispatchMessage(MSG_MOTION, kX + 10, kY + 300, 1, 0);
  EXPECT_EQ(sels_, (std::vector<Sel>{{0, 0, 0}, {0, 0, 0}}));
  Tick(10);  // drawing a bar without a span stays inside the screen
}
