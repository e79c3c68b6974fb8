// User Color Select: a target (User Color 1-3) is touched, then one of the eight swatches; Execute
// puts every changed target, Clear asks the server for the stored colours again.
#include <cstring>

#include "build4/user_color4.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/modules_transition.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// This must stay a macro so that it joins with the literals beside it: UCS_LOCAL "@Clear" becomes
// "LOCAL@User Color Select@Clear", the path OnButton compares with.
#define UCS_LOCAL "LOCAL@User Color Select"
constexpr int32_t kTargets = 3, kSwatches = 8;
constexpr RgbColor kGround = 0x100E18, kWhite = 0xFFFFFF, kYellow = 0xFFFF00;

struct Swatch {
  RgbColor colour;
  TmBox box;
};
// The row number plus 1 is the colour code exchanged with the server, so the order must not
// change: code 6 is row 5, 0x00FFFF. Rows 0 and 7 must also stay the top left and bottom right
// boxes, because DrawPage frames the group by them.
const Swatch kPalette[kSwatches] = {
    {0xFFFFFF, {355, 164, 430, 205}}, {0xFF9800, {440, 164, 515, 205}}, {0xB0FF00, {525, 164, 600, 205}},
    {0x00FF00, {610, 164, 685, 205}}, {0xECE7DC, {355, 215, 430, 256}}, {0x00FFFF, {440, 215, 515, 256}},
    {0x0000FF, {525, 215, 600, 256}}, {0xFF00FF, {610, 215, 685, 256}},
};
const TmBox kTargetBoxes[kTargets] = {{130, 164, 280, 210}, {130, 240, 280, 286}, {130, 316, 280, 362}};
const char* const kTargetNames[kTargets] = {"User Color 1", "User Color 2", "User Color 3"};

struct Target {
  // The last colour the server sent; a swatch press is compared with it to decide whether the
  // target counts as changed.
  RgbColor reported;
  int32_t code;  // 1..8
  RgbColor shown;
  bool changed;
};
struct UserColorPage {
  Target targets[kTargets] = {};
  int32_t target = 0, swatch = 0;  // kept between visits
  // Set by a swatch press and consumed by the next MSG_TICK, which moves the swatch into the
  // target and paints its field.
  bool redraw = false;
} g;

// The edges do not count: the first target box takes x from 131 to 279.
bool Inside(const TmBox& b, int32_t x, int32_t y) { return x > b.x0 && x < b.x1 && y > b.y0 && y < b.y1; }

void Outline(const TmBox& b, RgbColor c) {
  Draw_Rect(b.x0 - 5, b.y0 - 5, b.x1 + 5, b.y1 + 5, c);
  Screen_UpdateRect(b.x0 - 5, b.y0 - 5, b.x1 + 5, b.y1 + 5);
}
void MarkTarget() {
  for (const TmBox& b : kTargetBoxes) Outline(b, kGround);
  Outline(kTargetBoxes[g.target], kWhite);
}
void MarkSwatch() {
  // All outlines are erased before the white one is drawn, because neighbours share a line: the
  // first box ends at 430 + 5 and the second starts at 440 - 5, both 435. Erasing afterwards would
  // cut the white frame.
  for (const Swatch& s : kPalette) Outline(s.box, kGround);
  Outline(kPalette[g.swatch].box, kWhite);
}

void PaintField(int32_t t) {
  const TmBox& b = kTargetBoxes[t];
  Fill_RectUpd(b.x0 + 80, b.y0 + 5, b.x1 - 10, b.y1 - 5, g.targets[t].shown);
}
void PaintUndefined(int32_t t) {
  const TmBox& b = kTargetBoxes[t];
  // The strip is cleared first in either case, so the same call removes the mark of a target that
  // is no longer changed.
  Fill_RectUpd(b.x0 + 10, b.y1 - 10, b.x0 + 77, b.y1 + 2, kGround);
  if (g.targets[t].changed) Draw_TextUpd(b.x0 + 15, b.y1 - 10, "Undefined", 1, kYellow);
}

// The swatch of the target's shown colour becomes selected.
void FollowTarget() {
  // A target without a reported colour still shows 0, which is not in the palette; the swatch
  // selected before then stays selected.
  for (int32_t i = 0; i < kSwatches; ++i)
    if (kPalette[i].colour == g.targets[g.target].shown) g.swatch = i;
  MarkSwatch();
}

void DrawPage() {
  PnlModule_DrawTabFrame(kPalette[0].box, kPalette[7].box, "Color");
  PnlModule_DrawTabFrame(kTargetBoxes[0], kTargetBoxes[2], "Target");
  // The colour fields wait for the server's values: a colour left without Execute is not shown again.
  for (int32_t t = 0; t < kTargets; ++t)
    Draw_TextUpd(kTargetBoxes[t].x0 + 5, kTargetBoxes[t].y0 + 5, kTargetNames[t], 2, kWhite);
  Blit_SurfaceUpd(305, 191, Graphics_Image(IMG_hidariya));
  for (const Swatch& s : kPalette) {
    Blit_Surface(s.box.x0, s.box.y0, Graphics_Image(IMG_UP_sel_off));
    Fill_RectUpd(s.box.x0 + 5, s.box.y0 + 5, s.box.x1 - 5, s.box.y1 - 5, s.colour);
  }
  MarkTarget();
  MarkSwatch();
}

void OnPress(int32_t x, int32_t y) {
  for (int32_t t = 0; t < kTargets; ++t)
    if (Inside(kTargetBoxes[t], x, y)) {
      g.target = t;
      MarkTarget();
      FollowTarget();
    }
  for (int32_t s = 0; s < kSwatches; ++s) {
    if (!Inside(kPalette[s].box, x, y)) continue;
    g.swatch = s;
    MarkSwatch();
    Target& t = g.targets[g.target];
    // Choosing the reported colour again takes the change back, and the mark disappears with it.
    t.changed = kPalette[s].colour != t.reported;
    PaintUndefined(g.target);
    g.redraw = true;
  }
}

void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strcmp(path, PNL_USER_COLOR_ITEM) != 0) return;
  char copy[32];
  SafeStrCopy(copy, value, sizeof copy);
  // The value is "target,code", both counted from 1: "2,5" gives target index 1 and palette row 4,
  // 0xECE7DC. Nothing is stored until both numbers have been accepted, since they index the tables
  // below.
  char* parts[3] = {};
  if (Split_Commas(copy, parts, 3) != 2) return;
  int32_t t = 0, n = 0;
  if (!Num_Read("user colour target", parts[0], 1, kTargets, &t) ||
      !Num_Read("user colour code", parts[1], 1, kSwatches, &n))
    return;
  Target& target = g.targets[t - 1];
  target.reported = target.shown = kPalette[n - 1].colour;
  target.code = n;
  PaintField(t - 1);
  // A report for another target repaints only that target's field; the swatch mark belongs to the
  // selected target.
  if (t - 1 == g.target) FollowTarget();
}

void OnButton(const char* path) {
  if (std::strcmp(path, UCS_LOCAL "@Clear") == 0) {
    for (Target& t : g.targets) {
      const bool changed = t.changed;
      t.changed = false;
      // PaintUndefined reads the flag, so it is cleared just for this call and then put back.
      PaintUndefined(static_cast<int32_t>(&t - g.targets));
      t.changed = changed;  // Clear hides the marks only; the flags stay
    }
    Net_SendCommand("add " PNL_USER_COLOR_ITEM);
  } else if (std::strcmp(path, UCS_LOCAL "@Execute") == 0) {
    for (int32_t i = 0; i < kTargets; ++i) {
      Target& t = g.targets[i];
      if (!t.changed) continue;
      // Target index 1 with code 5 is sent as "#2,5".
      Net_SendCommandF("put " PNL_USER_COLOR_ITEM "#%d,%d", i + 1, t.code);
      t.changed = false;
    }
  }
}

}  // namespace

// Ids 53 and 54 are also named in the Init procedure, which inhibits both on a locked page.
const ButtonRecord PanelXptUserColorSelectButtons[] = {
    EngSetup_GridButton(53, "Clear", nullptr, BT_MOMENTARY, UCS_LOCAL "@Clear#*"),
    EngSetup_GridButton(54, "Execute", nullptr, BT_MOMENTARY, UCS_LOCAL "@Execute#*"),
    {},
};
const PageProcPair PanelXptUserColorSelectPair = {PanelXptUserColorSelectPage_Proc, PanelXptUserColorSelectPage_Init};

int32_t PanelXptUserColorSelectPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " PNL_USER_COLOR_ITEM);
    return 1;
  }
  Net_SendCommand("add " PNL_USER_COLOR_ITEM);
  // Choices that were never executed end here, so Execute cannot send them on a later visit.
  for (Target& t : g.targets) t.changed = false;
  if (g.target < 0 || g.target >= kTargets) g.target = 0;
  if (g.swatch < 0 || g.swatch >= kSwatches) g.swatch = 0;
  DrawPage();
  if (SetupLock_PageLocked()) SwButtons_Inhibit({53, 54});
  return 0;
}

int32_t PanelXptUserColorSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      if (g.redraw) {
        g.redraw = false;
        Target& t = g.targets[g.target];
        // The code counts from 1: swatch 2 gives code 3, which Execute later sends.
        t.code = g.swatch + 1;
        t.shown = kPalette[g.swatch].colour;
        PaintField(g.target);
      }
      break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
