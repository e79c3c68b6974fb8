// The four scroll bars: records, drawing, touches, the held-arrow repeat and LMSG_SBSEL.
#include "kit/scrollbar.h"

#include <algorithm>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "kit/draw.h"

namespace {

// Keeps a fixed table of scroll bars and reports touches on them as LMSG_SBSEL messages.
// ScrollBar_Event receives the input: a press or drag on the track sends an item position, an
// arrow sends a step of -1 or +1, and ticks paint what is marked for redraw and repeat held
// arrows. A touch doesn't move the thumb by itself; that takes a call of ScrollBar_SetRange with
// the new position. ScrollBar_Create must come first, since it sets the rectangles and marks the
// bar as used.
constexpr int32_t kArrowHeight = 40;
constexpr int32_t kUpArrowWidth = 41;    // the up arrow's box is narrower than the bar
constexpr int32_t kBarWidth = 46;
constexpr int32_t kFirstRepeatMs = 300;
constexpr int32_t kRepeatMs = 50;
constexpr int32_t kMinThumb = 15;
constexpr int32_t kScale = 256;          // track positions are fractions of 256

constexpr RgbColor kTrackColour = 0x003241;
constexpr RgbColor kThumbColour = 0x366372;
constexpr RgbColor kThumbTopColour = 0x648CA0;
constexpr RgbColor kThumbBottomColour = 0x001428;

ScrollBarRecord g_bars[ScrollBarCount];
// One timer and one skip flag for all bars: the timer is worked on once per bar in use.
int32_t g_repeat_timer = 0;
int32_t g_skip_arrow_redraw = 0;

bool ValidBar(int32_t bar) { return bar >= 0 && bar < ScrollBarCount; }

bool Inside(int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// 64-bit arithmetic keeps part * 256 from overflowing. The whole must not be 0, which DrawTrack
// ensures by testing the total.
int32_t Fraction(int64_t part, int64_t whole) {
  return static_cast<int32_t>(std::clamp<int64_t>(part * kScale / whole, 0, kScale));
}

void DrawTrack(ScrollBarRecord& b) {
  Fill_Rect(b.track_x0, b.track_y0, b.track_x1, b.track_y1, kTrackColour);
  int32_t s = 0, e = kScale;
  if (b.total >= 1) {
    // Position 30 with 10 visible of 120 gives s = 64 and e = 85; on a track span of 200 the thumb
    // runs from 50 to 66.
    s = Fraction(b.position, b.total);
    e = Fraction(static_cast<int64_t>(b.position) + b.visible, b.total);
  }
  // When everything is visible, or the list is empty, only the bare track is drawn.
  if (!(s == 0 && e == kScale)) {
    const int32_t span = b.track_y1 - b.track_y0;
    int32_t t0 = b.track_y0 + ((span * s) >> 8);
    int32_t t1 = b.track_y0 + ((span * e) >> 8);
    if (t1 - t0 < kMinThumb) {
      // Widens a thumb that is too short around its middle, then keeps it on the track: 100 to 104
      // becomes 94 to 109.
      t0 = (t0 + t1) / 2 - 8;
      if (t0 < b.track_y0) t0 = b.track_y0;
      t1 = t0 + kMinThumb;
      if (t1 >= b.track_y1) {
        t0 = b.track_y1 - 16;
        t1 = t0 + kMinThumb;
      }
    }
    Fill_Rect(b.track_x0, t0 + 1, b.track_x1 - 1, t1 - 1, kThumbColour);
    Draw_HLine(b.track_x0, t0, b.track_x1 - b.track_x0, kThumbTopColour);
    Draw_HLine(b.track_x0, t1, b.track_x1 - b.track_x0, kThumbBottomColour);
  }
  Screen_UpdateRect(b.track_x0, b.track_y0, b.track_x1, b.track_y1);
  b.track_redraw = 0;
}

void DrawArrow(int32_t x, int32_t y, int32_t held, GraphicsImageId on, GraphicsImageId off,
               int32_t& redraw) {
  // The skip flag works once: the first arrow due, of whichever bar, uses it up and counts as
  // drawn.
  if (!g_skip_arrow_redraw) Blit_SurfaceUpd(x, y, Graphics_Image(held ? on : off));
  g_skip_arrow_redraw = 0;
  redraw = 0;
}

// Serves both the first press and each repeat.
void UpAction(int32_t bar) {
  g_bars[bar].up_held = 1;
  g_bars[bar].up_redraw = 1;
  DispatchMessage(LMSG_SBSEL, 1, bar, -1, 0);
}

void DownAction(int32_t bar) {
  g_bars[bar].down_held = 1;
  g_bars[bar].down_redraw = 1;
  DispatchMessage(LMSG_SBSEL, 2, bar, +1, 0);
}

void SelectOnTrack(int32_t bar, int32_t y) {
  ScrollBarRecord& b = g_bars[bar];
  b.dragging = 1;
  // A bar too low to have a track span would divide by zero; it selects the first item.
  const int32_t span = b.track_y1 - b.track_y0;
  int32_t r = 0;
  if (span > 0) r = std::clamp((y - b.track_y0) * kScale / span, 0, kScale);
  int32_t position = static_cast<int32_t>((static_cast<int64_t>(b.total) * r) >> 8);
  // The lower end of the track gives r = 256 and so position = total, one past the last item. With
  // a total of 0 the result is -1.
  if (position >= b.total) position = b.total - 1;
  DispatchMessage(LMSG_SBSEL, 0, bar, position, 0);
}

}  // namespace

int32_t ScrollBar_Create(int32_t bar, int32_t x, int32_t y, int32_t height) {
  if (!ValidBar(bar)) return -1;
  ScrollBarRecord& b = g_bars[bar];
  // Starts from a blank record, so a held arrow, a drag or a range from earlier use is gone.
  b = ScrollBarRecord{};
  b.used = 1;
  b.x = x;
  b.y = y;
  b.height = height;
  b.up_x0 = x;
  b.up_y0 = y;
  b.up_x1 = x + kUpArrowWidth - 1;
  b.up_y1 = y + kArrowHeight - 1;
  b.up_redraw = 1;
  b.down_x0 = x;
  b.down_y0 = y + height - kArrowHeight;
  b.down_x1 = x + kBarWidth - 1;
  b.down_y1 = y + height - 1;
  b.down_redraw = 1;
  b.track_x0 = x;
  b.track_y0 = y + kArrowHeight;
  b.track_x1 = x + kBarWidth - 1;
  // The track fills the space between the arrows: with y = 0 and height 200 it runs from 40 to
  // 159, and the down arrow starts at 160.
  b.track_y1 = y + height - kArrowHeight - 1;
  b.track_redraw = 1;
  return 0;
}

int32_t ScrollBar_Hide(int32_t bar) {
  if (!ValidBar(bar)) return -1;
  // Stops drawing and touches but erases nothing from the screen.
  g_bars[bar].used = 0;
  return 0;
}

int32_t ScrollBar_ResetAll() {
  for (ScrollBarRecord& b : g_bars) b.used = 0;
  return 0;
}

int32_t ScrollBar_SetRange(int32_t bar, int32_t position, int32_t visible, int32_t total) {
  if (!ValidBar(bar)) return -1;
  ScrollBarRecord& b = g_bars[bar];
  b.position = position;
  b.visible = visible;
  b.total = total;
  b.track_redraw = 1;
  return 0;
}

int32_t ScrollBar_SetRangeDraw(int32_t bar, int32_t position, int32_t visible, int32_t total) {
  const int32_t r = ScrollBar_SetRange(bar, position, visible, total);
  // Paints immediately instead of at the next tick; an unused bar only stores the range.
  if (r == 0 && g_bars[bar].used) DrawTrack(g_bars[bar]);
  return r;
}

ScrollBarRecord ScrollBar_Get(int32_t bar) { return ValidBar(bar) ? g_bars[bar] : ScrollBarRecord{}; }

ScrollBarRecord* ScrollBar_Get(ScrollBarRecord* out, int32_t bar) {
  if (out) *out = ScrollBar_Get(bar);
  return out;
}

// The point lies inside an arrow's box, so a press sent there acts as a touch on that arrow.
void ScrollBar_WheelPoint(const ScrollBarRecord* bar, int32_t button, int32_t* x, int32_t* y) {
  constexpr int32_t kWheelUp = 4;
  *x = bar->up_x0;
  *y = button == kWheelUp ? bar->up_y0 : bar->down_y1;
}

void ScrollBar_SkipButtonRedraw(int32_t flag) { g_skip_arrow_redraw = flag; }

int32_t ScrollBar_Event(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  const int32_t x = static_cast<int32_t>(a), y = static_cast<int32_t>(b);
  for (int32_t bar = 0; bar < ScrollBarCount; ++bar) {
    ScrollBarRecord& r = g_bars[bar];
    if (r.used != 1) continue;
    switch (code) {
      case MSG_TICK:
        if (r.track_redraw) DrawTrack(r);
        if (r.up_redraw) DrawArrow(r.up_x0, r.up_y0, r.up_held, IMG_SB_up_on, IMG_SB_up_off, r.up_redraw);
        if (r.down_redraw)
          DrawArrow(r.down_x0, r.down_y0, r.down_held, IMG_SB_dw_on, IMG_SB_dw_off, r.down_redraw);
        g_repeat_timer -= static_cast<int32_t>(a);
        if (g_repeat_timer <= 0) {
          if (r.up_held) UpAction(bar);
          if (r.down_held) DownAction(bar);
          g_repeat_timer = kRepeatMs;
        }
        break;
      case MSG_PRESS:
        if (Inside(x, y, r.track_x0, r.track_y0, r.track_x1, r.track_y1))
          SelectOnTrack(bar, y);
        else if (Inside(x, y, r.up_x0, r.up_y0, r.up_x1, r.up_y1))
          UpAction(bar);
        else if (Inside(x, y, r.down_x0, r.down_y0, r.down_x1, r.down_y1))
          DownAction(bar);
        // Set by any press, even one outside the bar, so the first repeat waits longer than the
        // following ones.
        g_repeat_timer = kFirstRepeatMs;
        break;
      case MSG_RELEASE:
        // A release anywhere ends the drag and the repeat.
        r.dragging = r.up_held = r.down_held = 0;
        r.track_redraw = r.up_redraw = r.down_redraw = 1;
        break;
      case MSG_MOTION:
        // x is not tested, so a drag continues beside the bar; beyond its ends SelectOnTrack
        // clamps y.
        if (c != 0 && r.dragging) SelectOnTrack(bar, y);
        break;
      default:
        break;
    }
  }
  return 0;
}
