// The clip timing rows of the clip panel (descriptor word 4): per output of the selected pair the
// clip's begin, end and duration, a bar with start, stop and position markers, and the Start,
// Current and Stop buttons that open a keypad and send the typed timecode.
#include <SDL/SDL.h>

#include <cstdio>
#include <cstring>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/predicates.h"
#include "core/timecode.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

constexpr uint32_t kBackground = 0x100E18, kLine = 0x04535A;
constexpr uint32_t kColours[3] = {0x00DDD4, 0xFF0000, 0xFFFF00};  // start, position, stop
constexpr const char* kTitles[3] = {"Start", "Current", "Stop"};
constexpr const char* kPadTitles[3] = {"Start TC", "Current TC", "Stop TC"};
// A marker is two pixels wide: the last frame lands on 145 + 267 = 412 and its second column on
// 413, the right upright.
constexpr int32_t kBarLength = 267;
constexpr intptr_t kTimecodeEntry = 1;  // the keypad's time-code mode

// Pending work for one output of the pair. row, bar, current and redraw are request flags that
// FmTiming_Tick serves, so several changes between two ticks cost one drawing. timer holds the
// milliseconds a button still looks pressed; timer and redraw are indexed like kTitles.
struct Side {
  int32_t row, bar, current;
  int32_t timer[3], redraw[3];
};
Side g_sides[2] = {};
// Remembers which button opened the keypad, because the typed text comes back without that
// information.
int32_t g_pad_kind = 0, g_pad_side = 0;
char g_limits[2][16];

// Clearing the low bit gives the first output of the selected pair: with FmClipSelected 5, side 0
// is output 4 and side 1 is output 5.
int32_t OutputOf(int32_t side) { return (FmClipSelected & ~1) + side; }
// A clip the register model does not know is held all the same (one frame long).
bool HoldsClip(int32_t o) { return std::strcmp(FmClipOutputs[o].mode, "Clp") == 0; }
int32_t RowY(int32_t side) { return 193 + 78 * side; }
int32_t ButtonX(int32_t k) { return 426 + 91 * k; }

// In pair mode a put for side 1 goes to the first output of the pair.
int32_t PutOutput(int32_t side) { return OutputOf(FMClip_GetPairMode() ? 0 : side); }

// Returns one static buffer that the next call overwrites, so draw or copy the text before calling
// again.
const char* Tc(int32_t frames) {
  static char text[24];
  std::snprintf(text, sizeof text, "01:%s", Timecode_Format(frames, 3));
  return text;
}

int32_t FrameOf(const FmOutputClip& c, int32_t k) { return k == 0 ? c.start : k == 1 ? c.position : c.stop; }

// The pressed look comes from the running timer, so a caller has to set or clear timer[k] first; d
// then shifts the content one pixel right and down.
void DrawButton(int32_t side, int32_t k) {
  const int32_t o = OutputOf(side), x0 = ButtonX(k), y = RowY(side);
  const FmOutputClip& c = FmClipOutputClips[o];
  const bool pressed = g_sides[side].timer[k] > 0;
  const int32_t d = pressed ? 1 : 0;
  Fill_Rect(x0 - 1, y - 1, x0 + 86, y + 70, kBackground);
  Blit_Surface(x0, y + 8, Graphics_Image(pressed ? IMG_FMTC_down : IMG_FMTC_up));
  Draw_Text(x0 + 18 + d + (47 - Text_Width(kTitles[k], 1)) / 2, y + 12 + d, kTitles[k], 1, 0xFFFFFF);
  const int32_t f = FrameOf(c, k);
  // An undefined frame or an unknown clip gives id -1 and a black box instead of a picture. With
  // Format_Is720pOrDual() the frame is doubled for the lookup, so frame 10 asks for 20.
  const int32_t id = f >= 0 && c.clip >= 0 ? FMCtrl_GetClipFrameReg(c.clip, c.side, Format_Is720pOrDual() ? f * 2 : f) : -1;
  SDL_Surface* thumb = id >= 0 ? FMCtrl_GetThumbnailAny(id, 1) : nullptr;
  if (thumb) Blit_Surface(x0 + 42 + d - thumb->w / 2, y + 21 + d, thumb);
  else Fill_Rect(x0 + 18 + d, y + 21 + d, x0 + 65 + d, y + 48 + d, 0);
  Fill_Rect(x0 + 4 + d, y + 52 + d, x0 + 77 + d, y + 66 + d, kColours[k]);
  Fill_Rect(x0 + 5 + d, y + 53 + d, x0 + 76 + d, y + 65 + d, 0);
  if (f < 0 && k != 1) Draw_Text(x0 + 15 + d, y + 56 + d, "Undefined", 1, 0xFFFFFF);
  else Draw_Text(x0 + 10 + d, y + 56 + d, Tc(f < 0 ? 0 : f), 1, 0xFFFFFF);
}

void BarLines(int32_t y) {
  Draw_HLine(145, y + 49, 269, kLine);
  Draw_HLine(145, y + 50, 269, kLine);
  Draw_VLine(145, y + 34, 15, kLine);
  Draw_VLine(413, y + 34, 15, kLine);
}

// Maps frames 0 to last onto the bar, multiplying before the integer division: frame 50 with last
// 100 gives 145 + 13350 / 100 = 278. The test on last keeps a one-frame clip, where last is 0,
// from dividing by zero and puts its marker at the left end.
void Marker(int32_t frame, int32_t last, int32_t y, int32_t length, uint32_t colour) {
  const int32_t x = frame <= 0 || last <= 0 ? 145 : 145 + frame * kBarLength / last;
  Draw_VLine(x, y + 39, length, colour);
  Draw_VLine(x + 1, y + 39, length, colour);
}

void DrawBar(int32_t side) {
  const int32_t o = OutputOf(side), y = RowY(side);
  if (!HoldsClip(o)) return;
  const FmOutputClip& c = FmClipOutputClips[o];
  Fill_Rect(144, y + 33, 415, y + 55, kBackground);
  BarLines(y);
  const int32_t last = c.frames - 1;
  if (c.start >= 0 && c.frames > 1) Marker(c.start, last, y, 12, kColours[0]);
  if (c.stop >= 0 && c.frames > 1) Marker(c.stop, last, y, 12, kColours[2]);
  // Drawn last and five pixels longer, so the position stays visible where it coincides with a
  // start or stop marker.
  Marker(c.position, last, y, 17, kColours[1]);
  Screen_UpdateRect(142, y + 32, 416, y + 56);
}

// Repaints the whole row, buttons included, and gives its knob the clip's range. Only the bar's
// outline is drawn here; the fill wipes the markers, which DrawBar puts back when the bar flag is
// set.
void DrawRow(int32_t side) {
  const int32_t o = OutputOf(side), y = RowY(side);
  const FmOutputClip& c = FmClipOutputClips[o];
  Fill_Rect(110, y, 690, y + 69, kBackground);
  Draw_Text(120, y, "Clip Begin", 1, 0xFFFFFF);
  Draw_Text(120, y + 16, "01:00:00:00", 1, 0xFFFFFF);
  Draw_Text(371, y, "Clip End", 1, 0xFFFFFF);
  Draw_Text(354, y + 16, Tc(c.frames - 1), 1, 0xFFFFFF);
  char text[32];
  if (c.frames < 2) {
    Draw_Text(349, y + 56, "Dur 00:00:00", 1, 0xFFFFFF);
  } else {
    // An unset start counts as frame 0 and an unset stop as the last frame. Both ends belong to
    // the duration, so 10 to 19 is 10 frames. With the start behind the stop, 20 to 10 gives 10 -
    // 20 - 1 = -11, the same inclusive count made negative and written in red.
    const int32_t b = c.start < 0 ? 0 : c.start, e = c.stop < 0 ? c.frames - 1 : c.stop;
    if (b > e) {
      Draw_Text(349, y + 56, "Dur", 1, 0xFFFFFF);
      std::snprintf(text, sizeof text, " %s", Timecode_Format(e - b - 1, 3));
      Draw_Text(367, y + 56, text, 1, 0xFF0000);
    } else {
      std::snprintf(text, sizeof text, "Dur %s", Timecode_Format(e - b + 1, 3));
      Draw_Text(349, y + 56, text, 1, 0xFFFFFF);
    }
  }
  for (int32_t k = 0; k < 3; ++k) DrawButton(side, k);
  uint32_t label = 0xFFFFFF;
  if (side == FmClipSelected % 2) label = 0x00DDD4;
  else if (FMClip_GetPairMode() || FMClip_GetDualSelect(o)) label = 0xE48B1B;
  std::snprintf(text, sizeof text, "FM%d", o + 1);
  Draw_Text(110, y + 38, text, 5, label);
  BarLines(y);
  Screen_UpdateRect(109, y - 1, 691, y + 70);
  g_sides[side].row = 0;
  if (HoldsClip(o)) {
    NB_SetRange(side + 1, 0, c.frames - 1);
    NB_SetDispVar(side + 1, c.position);
  } else {
    NB_ClearVar(side + 1);
  }
}

// Commands count outputs from 1: with FmClipSelected 2, side 1 is FM4, or FM3 in pair mode. The
// return value is the zero-based output addressed.
int32_t Put(const char* item, int32_t side, int32_t frame) {
  const int32_t o = PutOutput(side);
  Net_SendCommandF("put Frame Mem@Clip@%s@FM%d#%d,4,%d", item, o + 1, FMClip_GetPairMode(), frame);
  return o;
}

bool Outside(int32_t o, int32_t frame) {
  const FmOutputClip& c = FmClipOutputClips[o];
  return c.clip < 0 || frame < 0 || frame > c.frames - 1;
}

int32_t OnTyped(intptr_t typed) { return FmTiming_Typed(reinterpret_cast<const char*>(typed)); }

}  // namespace

// A leading T makes the value relative to the current position: at position 100, a distance of 25
// becomes frame 125. The put functions check the range; a refused value sends nothing and this
// still returns 0.
int32_t FmTiming_Typed(const char* text) {
  if (!text) return 0;
  const int32_t o = OutputOf(g_pad_side);
  const int32_t value = text[0] == 'T' ? Timecode_Parse(text + 1) + FmClipOutputClips[o].position : Timecode_Parse(text);
  if (g_pad_kind == 0) FMClip_PutStartTc(g_pad_side, value);
  else if (g_pad_kind == 1) FMClip_PutOutTime(g_pad_side, value);
  else FMClip_PutStopTc(g_pad_side, value);
  return 0;
}

int32_t FMClip_PutOutTime(int32_t side, int32_t frame) {
  const int32_t o = PutOutput(side);
  if (Outside(o, frame)) return -1;
  Put("Out Time", side, frame);
  if (FmClipOutputs[o].locked) {
    Net_SendCommandF("read Frame Mem@Clip@Out Time@FM%d", o + 1);
    if (FMClip_GetPairMode()) Net_SendCommandF("read Frame Mem@Clip@Out Time@FM%d", (o ^ 1) + 1);
  }
  return 0;
}

int32_t FMClip_PutStartTc(int32_t side, int32_t frame) {
  const int32_t o = PutOutput(side);
  const FmOutputClip& c = FmClipOutputClips[o];
  // Start and stop may fall on the same frame, and an unset stop sets no limit. FMClip_PutStopTc
  // mirrors this against the start.
  if (Outside(o, frame) || (c.stop >= 0 && frame > c.stop)) return -1;
  Put("Start TC", side, frame);
  return 0;
}

int32_t FMClip_PutStopTc(int32_t side, int32_t frame) {
  const int32_t o = PutOutput(side);
  const FmOutputClip& c = FmClipOutputClips[o];
  if (Outside(o, frame) || (c.start >= 0 && frame < c.start)) return -1;
  Put("Stop TC", side, frame);
  return 0;
}

int32_t FMClip_AnyPlaying() {
  for (int32_t o = 0; o < FM_OUTPUTS; ++o)
    if (HoldsClip(o) && FmClipOutputClips[o].play == 1) return 1;
  return 0;
}

int32_t FmTiming_Create() {
  for (Side& s : g_sides) s = Side{1, 0, 0, {0, 0, 0}, {0, 0, 0}};
  return 0;
}

// A negative output addresses both sides. An output outside the selected pair is ignored, since it
// has no row on the screen.
int32_t FmTiming_Mark(int32_t output, int32_t what) {
  for (int32_t side = 0; side < 2; ++side) {
    if (output >= 0 && OutputOf(side) != output) continue;
    Side& s = g_sides[side];
    switch (what) {
      case FM_TIMING_ROW: s.row = 1; break;
      case FM_TIMING_BAR: s.bar = 1; break;
      case FM_TIMING_CURRENT: s.current = 1; break;
      case FM_TIMING_START: s.redraw[0] = 1; break;
      case FM_TIMING_STOP: s.redraw[2] = 1; break;
      default: break;
    }
  }
  return 0;
}

// The row goes first because its fill would erase a bar or button drawn earlier in the pass. An
// expired timer is set to 0 before the redraw, so DrawButton paints the released look.
int32_t FmTiming_Tick(int32_t elapsed_ms) {
  for (int32_t side = 0; side < 2; ++side) {
    Side& s = g_sides[side];
    const int32_t o = OutputOf(side);
    if (s.row) DrawRow(side);
    if (s.bar) {
      s.bar = 0;
      DrawBar(side);
    }
    if (s.current) {
      s.current = 0;
      if (HoldsClip(o)) s.redraw[1] = 1;
    }
    for (int32_t k = 0; k < 3; ++k) {
      if (s.timer[k] > 0) {
        s.timer[k] -= elapsed_ms;
        if (s.timer[k] <= 0) {
          s.timer[k] = 0;
          s.redraw[k] = 1;
        }
      }
      if (!s.redraw[k]) continue;
      s.redraw[k] = 0;
      DrawButton(side, k);
      Screen_UpdateRect(ButtonX(k) - 1, RowY(side) - 1, ButtonX(k) + 86, RowY(side) + 70);
    }
  }
  return 0;
}

// Returns 1 only when a keypad opens; a hit on an output without a usable clip returns 0, just
// like a miss.
int32_t FmTiming_Press(int32_t x, int32_t y) {
  for (int32_t side = 0; side < 2; ++side)
    for (int32_t k = 0; k < 3; ++k) {
      const int32_t x0 = ButtonX(k), y0 = RowY(side);
      if (x < x0 || x > x0 + 84 || y < y0 || y > y0 + 64) continue;
      const int32_t o = OutputOf(side);
      const FmOutputClip& c = FmClipOutputClips[o];
      if (!HoldsClip(o) || !FMCtrl_GetClip(c.clip)) return 0;
      g_sides[side].timer[k] = FM_PRESS_MS;
      DrawButton(side, k);
      g_pad_kind = k;
      g_pad_side = side;
      const int32_t b = c.start < 0 ? 0 : c.start, e = c.stop < 0 ? c.frames - 1 : c.stop;
      // The limits keep start and stop in order. For 100 frames with start 10 and stop 60, the
      // keypad gets 0 to 60 for Start, 0 to 99 for Current and 10 to 99 for Stop.
      const int32_t lo = k == 2 ? b : 0, hi = k == 0 ? e : c.frames - 1;
      std::snprintf(g_limits[0], sizeof g_limits[0], "%d", lo);
      std::snprintf(g_limits[1], sizeof g_limits[1], "%d", hi);
      static char title[32];  // the box keeps the pointer
      std::snprintf(title, sizeof title, "FM%d %s", o + 1, kPadTitles[k]);
      // The keypad reads a timecode and hands it on as text ("T" and a distance for a trim).
      Box_Open(BOX_NUMPAD, title, BoxArg(g_limits[0]), BoxArg(g_limits[1]), kTimecodeEntry, BoxArg(OnTyped));
      return 1;
    }
  return 0;
}
