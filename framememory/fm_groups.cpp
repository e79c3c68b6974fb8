// Animation groups of the folder/clip edition: the numbered stills of a folder grouped into runs,
// their frames numbered, shown in view 0 as a main and a sub cell per group.
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <new>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "framememory/fm_clip.h"
#include "framememory/fm_model.h"
#include "framememory/framememory.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "kit/text.h"

namespace {

// One pass over the model's still list joins neighbouring stills of a folder into groups, each
// owning an array of numbered frames. FmGroup_Build replaces the whole table, so group pointers
// and indexes taken before it no longer hold. Presses, the group knob and the scroll bar move
// g_top and g_current, bring the knobs into line and post LMSG_FMREGSEL. These changes only raise
// redraw flags; FmGroup_Draw later counts down the press timers and paints the flagged groups that
// are in view.
constexpr int32_t kGroupKnob = 1, kFrameKnob = 3;
constexpr int32_t kButtonA = 33, kButtonB = 49;
constexpr int32_t kPrefix = 5;          // characters a run shares
constexpr int32_t kMaxFrameNumber = 999;
constexpr int32_t kNameChars = 12;
constexpr uint32_t kSelected = 0x00DDD4, kPlain = 0xFFFFFF;

FmGroup* g_groups = nullptr;
int32_t g_count = 0;
int32_t g_top = 0;
int32_t g_current = 0;
int32_t g_redraw_all = 0;
// The message carries a pointer to this buffer, so it has to outlive Announce; the next
// announcement overwrites it.
char g_announced[kNameChars + 1];

bool Exists(int32_t g) { return g >= 0 && g < g_count; }
// Needs a group with at least one frame, which holds because Close never adds an empty group.
int32_t StillOf(const FmGroup& g) { return g.frames[g.current].still; }

// Decides whether a still may be a frame. With function 31, a name ending in B is left out when
// its A partner exists, so the two show as one: "0012B" looks for "M0012A".
bool Candidate(int32_t s, int32_t folder, bool pairs) {
  const FmStillEntry* e = FMCtrl_GetStill(s);
  if (!e || FMCtrl_StillIsExt(s) || (pairs && !FMCtrl_StillHasPair(s)) || e->folder != folder) return false;
  const char* name = FMCtrl_GetStillName(s);
  const size_t n = std::strlen(name);
  if (Swr_HasFunction31() && n > 0 && name[n - 1] == 'B') {
    char a[FM_NAME_SIZE + 2];
    std::snprintf(a, sizeof a, "M%.*sA", static_cast<int>(n - 1), name);
    if (FMCtrl_NameExistsAny(a)) return false;
  }
  return true;
}

// The first five characters must agree, and the lengths must be equal or both at least 6. "SHOT_9"
// and "SHOT_10" join, "SHOT_" and "SHOT_1" do not. Names shorter than five characters join only
// when identical.
bool SameRun(const char* first, const char* name) {
  const size_t a = std::strlen(first), b = std::strlen(name);
  return std::strncmp(first, name, kPrefix) == 0 && (a == b || (a >= 6 && b >= 6));
}

// Closes the run [from, to) of the still list as a new group; false when no memory is left.
bool Close(int32_t from, int32_t to, int32_t folder, bool pairs) {
  int32_t n = 0;
  for (int32_t s = from; s < to; ++s) n += Candidate(s, folder, pairs);
  if (n == 0) return true;
  FmGroup* grown = static_cast<FmGroup*>(std::realloc(g_groups, sizeof(FmGroup) * static_cast<size_t>(g_count + 1)));
  FmGroupFrame* frames = new (std::nothrow) FmGroupFrame[static_cast<size_t>(n)];
  if (!grown || !frames) {
    // A successful realloc has already released the old block, so the new one must be kept even
    // when the frame array failed. g_count stays, so the extra entry is not used.
    if (grown) g_groups = grown;
    delete[] frames;
    std::printf("alloc error\n");
    return false;
  }
  g_groups = grown;
  const char* first = FMCtrl_GetStillName(from);
  const bool numbered = std::strlen(first) >= static_cast<size_t>(kPrefix);
  int32_t k = 0, previous = 0;
  for (int32_t s = from; s < to; ++s) {
    if (!Candidate(s, folder, pairs)) continue;
    int32_t number = 0;
    if (numbered) {
      // The number is read from the sixth character on. A 0, which atoi also gives for a tail
      // without digits, or a value outside 0 to 999 becomes the previous number plus one, or 0 on
      // the first frame. Tails 1, 2, x, 7 give 1, 2, 3, 7.
      const int32_t read = std::atoi(FMCtrl_GetStillName(s) + kPrefix);
      if (read >= 0 && read <= kMaxFrameNumber) number = read == 0 && k > 0 ? previous + 1 : read;
      else number = k > 0 ? previous + 1 : 0;
    }
    frames[k++] = {number, s};
    previous = number;
  }
  // The group takes over the frame array, which FmGroup_Free deletes. Values are given by
  // position, so the field order of FmGroup matters here.
  g_groups[g_count++] = FmGroup{static_cast<uint32_t>(n), 0, 0, 0, 0, 0, 1, frames};
  return true;
}

FmView* View() { return FmView_Get(0); }

void SetBar() {
  if (FmView* v = View()) ScrollBar_SetRange(v->bar, g_top, 2, g_count + 1);
}

// The knob runs from the first frame's number to the last one's. Without a current group there are
// no frames to read, so range and value go to 0.
void SetFrameKnob() {
  if (!Exists(g_current)) {
    NB_SetRange(kFrameKnob, 0, 0);
    NB_SetVar(kFrameKnob, 0);
    return;
  }
  const FmGroup& g = g_groups[g_current];
  NB_SetRange(kFrameKnob, g.frames[0].number, g.frames[g.count - 1].number);
  NB_SetVar(kFrameKnob, g.frames[g.current].number);
}

// Sends the name of the group's first frame, whichever frame is showing, with S in front for the
// sub side and M for the main side, cut to 12 characters.
int32_t Announce(int32_t g, int32_t side) {
  if (!Exists(g)) return -1;
  std::snprintf(g_announced, sizeof g_announced, side ? "S%s" : "M%s", FMCtrl_GetStillName(g_groups[g].frames[0].still));
  DispatchMessage(LMSG_FMREGSEL, g, side, reinterpret_cast<intptr_t>(g_announced), 0);
  return 0;
}

int32_t SideOfCurrent() { return FMCtrl_StillHasMain(StillOf(g_groups[g_current])) ? 0 : 1; }

// Shared end of knob and scroll moves: limits g_top to the existing groups and makes the top one
// current. Callers must rule out an empty table first, because SideOfCurrent reads the current
// group unchecked. set_knob1 is false when the knob itself caused the move.
void TopChanged(bool set_knob1) {
  if (g_top > g_count - 1) g_top = g_count - 1;
  if (g_top < 0) g_top = 0;
  SetBar();
  if (set_knob1) NB_SetVar(kGroupKnob, g_top + 1);
  g_current = g_top;
  SetFrameKnob();
  Announce(g_current, SideOfCurrent());
  g_redraw_all = 1;
}

void DrawCell(const FmView& v, int32_t x, int32_t y, int32_t still, int32_t side, bool selected, uint8_t press) {
  const bool pressed = press > 0;
  const int32_t m = v.margin;
  // Drawn before the cell picture, so the colour reaches v.margin pixels beyond the cell on each
  // side.
  if (selected) Fill_Rect(x - m, y - m, x + v.cell_width + m - 1, y + v.cell_height + m - 1, kSelected);
  Blit_Surface(x, y, Graphics_Image(pressed ? IMG_FMSTILL_down : IMG_FMSTILL_up));
  const int32_t px = x + (pressed ? 1 : 0), py = y + (pressed ? 1 : 0);
  FmView_DrawThumb(&v, px, py, FMCtrl_GetStillReg(still, side));
  char name[kNameChars + 1];
  SafeStrCopy(name, FMCtrl_GetStillName(still), sizeof name);
  const size_t n = std::strlen(name);
  if (Swr_HasFunction31() && n > 0 && (name[n - 1] == 'A' || name[n - 1] == 'B')) name[n - 1] = '\0';
  Draw_TextFit(px + v.label_x, py + v.label_y, v.cell_width - v.label_x - 1, name, "..", 3, selected ? kSelected : kPlain);
}

// Comparing before subtracting keeps the unsigned timer from wrapping: 100 less 40 leaves 60,
// while 100 less 120 gives 0 and sets *ended. The flag is never cleared here, so both timers of a
// group can share it.
uint8_t CountDown(uint8_t timer, int32_t elapsed, bool* ended) {
  if (timer == 0) return 0;
  const uint8_t left = elapsed >= timer ? 0 : static_cast<uint8_t>(timer - elapsed);
  if (left == 0) *ended = true;
  return left;
}

}  // namespace

// g_top and g_current keep their old values, which Exists rejects while the count is 0.
int32_t FmGroup_Free() {
  for (int32_t g = 0; g < g_count; ++g) delete[] g_groups[g].frames;
  std::free(g_groups);
  g_groups = nullptr;
  g_count = 0;
  return 0;
}

int32_t FmGroup_Build(int32_t folder_number) {
  FmGroup_Free();
  const bool pairs = FMClip_GetPairMode() != 0;
  // First still of the run being gathered, or -1 for none. Later candidates are compared with this
  // one rather than with their neighbour, and stills that are not candidates do not break a run.
  int32_t open = -1;
  for (int32_t s = 0; s < FMCtrl_StillCount(); ++s) {
    if (!Candidate(s, folder_number, pairs)) continue;
    if (open >= 0 && SameRun(FMCtrl_GetStillName(open), FMCtrl_GetStillName(s))) continue;
    if (open >= 0 && !Close(open, s, folder_number, pairs)) {
      // Keeps the call after the loop from closing the failed run again; groups finished before it
      // stay in the table.
      open = -1;
      break;
    }
    open = s;
  }
  // The last run has no mismatch after it to close it, so it ends with the list.
  if (open >= 0) Close(open, FMCtrl_StillCount(), folder_number, pairs);
  g_top = 0;
  g_current = 0;
  NB_SetRange(kGroupKnob, 1, g_count > 0 ? g_count : 1);
  NB_SetVar(kGroupKnob, 1);
  SetBar();
  SetFrameKnob();
  BT_SetInhibit(kButtonA, g_count == 0 ? 1 : 0);
  BT_SetInhibit(kButtonB, g_count == 0 ? 1 : 0);
  g_redraw_all = 1;
  // Passing the same mode twice makes FmGroup_SelectCurrent set the selection flags as well as
  // announce. It returns -1 when the folder gave no groups.
  const int32_t p = pairs ? 1 : 0;
  return FmGroup_SelectCurrent(p, p);
}

int32_t FmGroup_Count() { return g_count; }
const FmGroup* FmGroup_Get(int32_t g) { return Exists(g) ? &g_groups[g] : nullptr; }
int32_t FmGroup_Current() { return g_current; }

// Only the sign of the step counts: "5" moves one frame on, "-5" one back, and 0 moves on too. At
// either end nothing changes and -1 is returned.
int32_t FmGroup_StepFrame(const char* text) {
  if (!Exists(g_current)) return -1;
  int32_t step = 0;
  if (!Num_Read("group frame step", text, INT32_MIN, INT32_MAX, &step)) return -1;
  FmGroup& g = g_groups[g_current];
  if (step >= 0) {
    if (g.current + 1 >= g.count) return -1;
    ++g.current;
  } else {
    if (g.current == 0) return -1;
    --g.current;
  }
  NB_SetVar(kFrameKnob, g.frames[g.current].number);
  g.redraw = 1;
  return 0;
}

// Takes the first frame numbered at or above the request: with frames 1, 4 and 9, asking for 5
// shows 9. Asking for 10 changes nothing and still returns 0.
int32_t FmGroup_SeekFrame(int32_t number) {
  if (!Exists(g_current)) return -1;
  FmGroup& g = g_groups[g_current];
  for (uint32_t f = 0; f < g.count; ++f)
    if (g.frames[f].number >= number) {
      g.current = f;
      NB_SetVar(kFrameKnob, g.frames[f].number);
      g.redraw = 1;
      break;
    }
  return 0;
}

int32_t FmGroup_FrameCount(int32_t g) { return Exists(g) ? static_cast<int32_t>(g_groups[g].count) : 0; }

int32_t FmGroup_FindSelected() {
  for (int32_t g = 0; g < g_count; ++g)
    if (g_groups[g].main_selected || g_groups[g].sub_selected) return g;
  return -1;
}

// A which of 0 sets the main side alone, 1 the sub side alone, and other values both. A value of 0
// clears both sides whatever which says.
int32_t FmGroup_SetSelected(int32_t g, int32_t which, int32_t value) {
  if (!Exists(g)) return -1;
  FmGroup& group = g_groups[g];
  if (value) {
    const uint8_t v = static_cast<uint8_t>(value);
    if (which != 1) group.main_selected = v;
    if (which != 0) group.sub_selected = v;
  } else {
    group.main_selected = group.sub_selected = 0;
    group.redraw = 1;
  }
  return 0;
}

// With two different modes the flags stay as they are and only the announcement goes out. With
// equal modes the main side is selected, joined by the sub side in pair mode; a still without a
// main side gets the sub side alone.
int32_t FmGroup_SelectCurrent(int32_t old_pair_mode, int32_t new_pair_mode) {
  if (!Exists(g_current)) return -1;
  FmGroup& g = g_groups[g_current];
  const bool main = FMCtrl_StillHasMain(StillOf(g)) != 0;
  if (old_pair_mode == new_pair_mode) {
    if (main) {
      g.main_selected = 1;
      if (new_pair_mode) g.sub_selected = 1;
    } else {
      g.sub_selected = 1;
    }
  }
  Announce(g_current, main ? 0 : 1);
  return 0;
}

int32_t FmGroup_Press(int32_t cell) {
  // Cells count two to a group, main then sub, from the top group shown: with g_top at 3, cell 5
  // is the sub side of group 5.
  const int32_t g = g_top + cell / 2, side = cell % 2;
  if (!Exists(g)) return -1;
  FmGroup& group = g_groups[g];
  const int32_t still = StillOf(group);
  if (side == 1 ? !FMCtrl_StillHasSub(still) : !FMCtrl_StillHasMain(still)) return -2;
  (side ? group.sub_press : group.main_press) = FM_PRESS_MS;
  group.redraw = 1;
  g_current = g;
  SetFrameKnob();
  Announce(g, side);
  return 0;
}

int32_t FmGroup_KnobMsg(int32_t knob, int32_t value) {
  if (knob != kGroupKnob || g_count == 0) return -1;
  // The knob counts groups from 1; TopChanged pulls an out of range value back to an existing
  // group.
  g_top = value - 1;
  TopChanged(false);
  return 0;
}

int32_t FmGroup_ScrollMsg(int32_t mode, int32_t value) {
  if (g_count == 0) return -1;
  // A track position is taken as a group counted from 1, as knob 1 counts them (the bar's total
  // is the count + 1), so the top of the track and the position below it both show group 1.
  if (mode == 0) g_top = value - 1;
  else if (mode == 1 || mode == 2) g_top += value;
  TopChanged(true);
  return 0;
}

// Checks only the groups in view, because scrolling raises g_redraw_all and so repaints the others
// when they appear.
int32_t FmGroup_MarkRegister(int32_t id) {
  const FmView* v = View();
  const int32_t shown = v ? v->rows : 0;
  for (int32_t r = 0; r < shown; ++r) {
    const int32_t g = g_top + r;
    if (!Exists(g)) continue;
    const int32_t still = StillOf(g_groups[g]);
    if (FMCtrl_GetStillReg(still, 0) == id || FMCtrl_GetStillReg(still, 1) == id) g_groups[g].redraw = 1;
  }
  return 0;
}

int32_t FmGroup_Draw(int32_t elapsed_ms) {
  const FmView* v = View();
  // The column count is a divisor below, so it must be above 0.
  if (!v || v->columns <= 0) return -1;
  const bool all = g_redraw_all != 0;
  if (all)
    for (int32_t g = 0; g < g_count; ++g) g_groups[g].redraw = 1;
  g_redraw_all = 0;
  const int32_t m = v->margin;
  for (int32_t r = 0; r < v->rows; ++r) {
    // With 2 columns, 2 * r / 2 is r, so each group gets a line of its own.
    const int32_t y = v->y + (2 * r / v->columns) * v->pitch_y;
    const int32_t xs[2] = {v->x, v->x + v->pitch_x};
    const int32_t g = g_top + r;
    if (!Exists(g)) {
      if (all)
        for (int32_t x : xs) {
          Fill_Rect(x - m, y - m, x + v->pair_x + v->cell_width + m - 1, y + v->pair_y + v->cell_height + m - 1, 0);
          Screen_UpdateRect(x - m, y - m, x + v->pair_x + v->cell_width + m - 1, y + v->pair_y + v->cell_height + m - 1);
        }
      continue;
    }
    FmGroup& group = g_groups[g];
    bool ended = false;
    // Timers run only for groups in view; a pressed group that is scrolled away keeps its
    // remaining time.
    group.main_press = CountDown(group.main_press, elapsed_ms, &ended);
    group.sub_press = CountDown(group.sub_press, elapsed_ms, &ended);
    // The end of a press needs one more paint to bring back the raised picture.
    if (ended) group.redraw = 1;
    if (!group.redraw) continue;
    group.redraw = 0;
    const int32_t still = StillOf(group);
    for (int32_t side = 0; side < 2; ++side) {
      const int32_t x = xs[side];
      const int32_t x0 = x - m, y0 = y - m, x1 = x + v->pair_x + v->cell_width + m - 1, y1 = y + v->pair_y + v->cell_height + m - 1;
      // Clearing first removes an old selection border and leaves the place black when the still
      // lacks this side.
      Fill_Rect(x0, y0, x1, y1, 0);
      const bool has = side ? FMCtrl_StillHasSub(still) : FMCtrl_StillHasMain(still);
      if (has)
        DrawCell(*v, x, y, still, side, side ? group.sub_selected : group.main_selected,
                 side ? group.sub_press : group.main_press);
      Screen_UpdateRect(x0, y0, x1, y1);
    }
  }
  return 0;
}
