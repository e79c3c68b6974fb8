// The four vertical scroll bars: arrows, track and thumb; they draw, repeat a held arrow and report
// the operator's wish as LMSG_SBSEL (a = 0 track with c = position, 1 up with c = -1, 2 down with
// c = +1; b = the bar). They never scroll anything themselves.
#pragma once
#include <cstdint>

constexpr int32_t ScrollBarCount = 4;

// 25 words per bar; boxes are inclusive corners.
struct ScrollBarRecord {
  int32_t used;                              // 1 while the bar is in use
  int32_t x, y, height;                      // the whole bar
  int32_t position, visible, total;          // first visible item, visible count, total count
  int32_t up_x0, up_y0, up_x1, up_y1;        // up arrow box (41 px wide)
  int32_t up_held, up_redraw;
  int32_t down_x0, down_y0, down_x1, down_y1;  // down arrow box (46 px wide)
  int32_t down_held, down_redraw;
  int32_t track_x0, track_y0, track_x1, track_y1;
  int32_t dragging, track_redraw;
};
static_assert(sizeof(ScrollBarRecord) == 25 * sizeof(int32_t), "a bar record is 25 words");

// -1 for a bar outside 0..3, else 0. Creating or re-ranging marks the bar; it draws at the next tick.
int32_t ScrollBar_Create(int32_t bar, int32_t x, int32_t y, int32_t height);
int32_t ScrollBar_Hide(int32_t bar);
int32_t ScrollBar_ResetAll();
int32_t ScrollBar_SetRange(int32_t bar, int32_t position, int32_t visible, int32_t total);
// As ScrollBar_SetRange, and draws the track at once when the bar is in use.
int32_t ScrollBar_SetRangeDraw(int32_t bar, int32_t position, int32_t visible, int32_t total);
// A copy of the bar's record (all zero for a bar outside 0..3); the second form also stores it.
ScrollBarRecord ScrollBar_Get(int32_t bar);
ScrollBarRecord* ScrollBar_Get(ScrollBarRecord* out, int32_t bar);
// The point a wheel step over the bar presses: the up arrow for a step up (SDL's button 4), the
// down arrow for a step down.
void ScrollBar_WheelPoint(const ScrollBarRecord* bar, int32_t button, int32_t* x, int32_t* y);
// Suppresses the next arrow drawing (a wheel step turned into an arrow press does not flash).
void ScrollBar_SkipButtonRedraw(int32_t flag);
// Dispatcher entry for every bar in use; never consumes the event (returns 0).
int32_t ScrollBar_Event(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d);
