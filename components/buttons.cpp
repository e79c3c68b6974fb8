// The button component (component kind 2): its object table, create and subscription, the handler
// (tick, press, values), the selection with its knob link, and the group frames.
#include "components/buttons.h"

#include <cstring>

#include "components/frame.h"
#include "components/knobs.h"
#include "components/special_knobs.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/platform/resident.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

// A table longer than the object array keeps its first 32 buttons.
Button BTObjects[BT_MAX_OBJECTS + 1];
// Doubles as the index of the end mark, which is why the array has one place more than
// BT_MAX_OBJECTS.
int32_t BTObjectCount = 0;

namespace {

constexpr int32_t kLogCategory = 5;
constexpr int32_t kLogError = 9;
constexpr const char* kOverflowLine = "Buffer overflow for BT Objects!!\n";

constexpr int32_t kFlashMs = 150;
constexpr int32_t kCopySwapFlashMs = 1000;       // type-4 buttons of the Copy/Swap execute page
constexpr uint32_t kCopySwapExecPage = 0x31160000;

// Group frames: swmenu4 keeps room for fewer groups.
constexpr int32_t kGroups = build::FourMe ? 10 : 12;
constexpr size_t kGroupCaptionSize = 64;
constexpr RgbColor kWorkArea = 0x100E18;
constexpr RgbColor kGroupFrame = 0x3C5096;
constexpr RgbColor kGroupFrameDim = 0x555555;
constexpr RgbColor kCaptionTab = 0x231E28;
constexpr RgbColor kCaptionText = 0xFFFFFF;
constexpr int32_t kCaptionFont = 3;

// One subscription pass handles each path once.
constexpr int32_t kPassPaths = BT_MAX_OBJECTS * BT_ITEMS;

struct BoundingBox {
  int32_t x0, y0, x1, y1;
};
// Starts inside out, with the minimum above the maximum, so that Widen takes over the corners of
// the first button. Until then Contains fails on it for every point.
BoundingBox g_box = {65535, 65535, 0, 0};
// An id, not an index: rows that share the id count as selected together, and -1 means none.
int32_t g_selected = -1;
int32_t g_last_touched = -1;
int32_t g_groups_redraw = 0;


// The read rule: swmenu5 compares the object's position, swmenu4 the item's index.
bool IsReadItem(const Button& b, int32_t position, int32_t item) {
  if (b.read == 0) return false;
  // The count starts at 1. With read 3, first is 2: in swmenu5 a button at position 2 or later
  // reads its items, while in swmenu4 items 2 to 7 of the button are read and items 0 and 1
  // subscribed.
  const int32_t first = static_cast<int32_t>(b.read) - 1;
  return (build::FourMe ? item : position) >= first;
}

// The paths handled in one subscription pass.
struct PathPass {
  // Pointers into BTObjects, not copies, so the objects must not change during a pass. There is
  // room for 32 x 8 = 256 paths, one for each item that can exist, so a pass cannot fill the list
  // too early.
  const char* path[kPassPaths];
  int32_t count = 0;
  bool Seen(const char* p) const {
    for (int32_t i = 0; i < count; ++i)
      if (std::strcmp(path[i], p) == 0) return true;
    return false;
  }
  void Add(const char* p) {
    if (count < kPassPaths) path[count++] = p;
  }
};

void Subscribe() {
  PathPass pass;
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    if (b.type == BT_LOCAL_TAB) continue;
    for (int32_t i = 0; i < BT_ITEMS; ++i) {
      ButtonItem& it = b.item[i];
      if (it.path[0] == '\0' || BT_IsLocalPath(it.path)) continue;
      if (IsReadItem(b, n, i)) {
        Net_SendCommandF("read %s", it.path);
        continue;
      }
      // Two buttons on the same item need one "add", because Value searches all the buttons for
      // items with that path. Read items skip this check and send one "read" apiece.
      if (pass.Seen(it.path)) continue;
      pass.Add(it.path);
      if (!NewFrameMemoryMode && (std::strstr(it.path, "Resizer") || std::strstr(it.path, "Rszr")))
        continue;
      Net_SendCommandF("add %s", it.path);
    }
  }
}

// Walks the buttons as they are now, by the same rules as the subscription: a button that page
// code rebound, retyped or made a reader since its create is unsubscribed by what it is now. A
// "Resizer" path left out of the adds is removed all the same.
void Unsubscribe() {
  PathPass pass;
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    if (b.type == BT_LOCAL_TAB) continue;
    for (int32_t i = 0; i < BT_ITEMS; ++i) {
      ButtonItem& it = b.item[i];
      if (it.path[0] == '\0' || BT_IsLocalPath(it.path) || IsReadItem(b, n, i)) continue;
      if (pass.Seen(it.path)) continue;
      pass.Add(it.path);
      Net_SendCommandF("remove %s", it.path);
    }
  }
}

// Builds the knob column of a selected button from its link.
void BuildKnobs(Button& b) {
  if (b.link.IsSelectOnly()) return;
  if (b.link.IsTable()) NB_Create(b.link.table, b.label);
  else special_knob(b);
}

void CopyRow(Button& b, const ButtonRecord& row) {
  b.id = row.id;
  b.label = row.label;
  b.caption = row.caption;
  b.type = row.type;
  b.x0 = row.x0;
  b.y0 = row.y0;
  b.x1 = row.x1;
  b.y1 = row.y1;
  b.procs = row.procs;
  b.redraw = 1;
  b.timer = 0;
  b.state = BT_STATE_NONE;
  b.inhibit = BT_RELEASED;
  // The object may still hold a button of the previous page, and BT_SetItemText leaves received
  // and match alone, so each item is emptied before the row's text goes in.
  for (int32_t i = 0; i < BT_ITEMS; ++i) {
    ButtonItem& it = b.item[i];
    it.path[0] = '\0';
    it.value[0] = '\0';
    it.checksum = -1;
    it.received[0] = '\0';
    it.match = 0;
    if (row.item[i]) BT_SetItemText(it, row.item[i]);
  }
  b.link = row.link;
  b.undecided = 0;
  b.read = row.read;
}

void Widen(const Button& b) {
  if (b.x0 < g_box.x0) g_box.x0 = b.x0;
  if (b.y0 < g_box.y0) g_box.y0 = b.y0;
  if (b.x1 > g_box.x1) g_box.x1 = b.x1;
  if (b.y1 > g_box.y1) g_box.y1 = b.y1;
}

void MarkEnd() {
  BTObjects[BTObjectCount].id = -1;
  BTObjects[BTObjectCount].type = 0;
}

bool Contains(int32_t x0, int32_t y0, int32_t x1, int32_t y1, intptr_t x, intptr_t y) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

// Drawing comes before the countdown, so a flash that runs out here shows its end at the next
// tick. With ticks of 100 ms, a timer of 150 falls to 50 and then to -50, which becomes 0 with a
// redraw request.
void Tick(intptr_t elapsed) {
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    if (b.redraw) {
      if (b.procs.draw) b.procs.draw(b);
      else b.redraw = 0;
    }
    if (b.timer > 0) {
      b.timer -= static_cast<int32_t>(elapsed);
      if (b.timer <= 0) {
        b.timer = 0;
        b.redraw = 1;
      }
    }
  }
  // BT_DrawGroups(1) paints over the button area and marks the buttons for redraw, so they return
  // at the next tick.
  if (g_groups_redraw) {
    BT_DrawGroups(1);
    g_groups_redraw = 0;
  }
}

void PressOne(Button& b) {
  g_last_touched = b.id;
  b.redraw = 1;

  if (b.type != BT_MOMENTARY) {
    b.timer = kFlashMs;
  } else if (b.timer <= 0) {
    b.timer = CurrentPageId == kCopySwapExecPage ? kCopySwapFlashMs : kFlashMs;
  }
  // A momentary button whose flash was already running from an earlier touch posts nothing.
  const bool stale_flash = b.type == BT_MOMENTARY && b.timer > 0 && b.timer != kFlashMs &&
                           b.timer != kCopySwapFlashMs;

  // An on button with a knob link that is not selected is only selected by the first touch.
  int32_t skipped = 1;
  if (!(b.link.IsSet() && b.state == BT_STATE_ON && b.id != g_selected)) {
    if (b.procs.press) b.procs.press(b);
    skipped = 0;
  }

  if (b.link.IsSet()) {
    // Read after the press procedure, which may itself change the selection, and before
    // BT_SelectWithKnobs overwrites it; the old button needs a redraw to lose its selected look.
    const int32_t previous = g_selected;
    BT_SelectWithKnobs(b);
    BT_RedrawId(previous);
  }

  if (BT_IsLocalPath(b.item[0].path) && !stale_flash) {
    // The page code may rebind the item while it handles the message; it gets copies.
    char path[BT_TEXT_SIZE];
    char value[BT_TEXT_SIZE];
    SafeStrCopy(path, b.item[0].path, sizeof path);
    SafeStrCopy(value, b.item[0].value, sizeof value);
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(path),
                    reinterpret_cast<intptr_t>(value), skipped, 0);
  }
}

void Press(intptr_t x, intptr_t y) {
  if (!Contains(g_box.x0, g_box.y0, g_box.x1, g_box.y1, x, y)) return;
  if (Frame_IsDefaultRecall()) return;
  // The loop does not stop at the first hit: where rectangles overlap, each released button under
  // the point is pressed, in row order. Greyed and hidden ones ignore the touch.
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    if (b.inhibit != BT_RELEASED || !Contains(b.x0, b.y0, b.x1, b.y1, x, y)) continue;
    PressOne(b);
  }
}

void Value(const char* path, const char* value, int32_t checksum) {
  if (!path) return;
  if (!value) value = "";
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    if (b.inhibit == BT_HIDDEN) continue;
    for (int32_t i = 0; i < BT_ITEMS; ++i) {
      ButtonItem& it = b.item[i];
      // The number is compared first, so the strings are compared only where the checksum agrees.
      // Greyed buttons still take values; hidden ones were passed over above.
      if (it.checksum != checksum || std::strcmp(it.path, path) != 0) continue;
      SafeStrCopy(it.received, value, sizeof it.received);
      // Brought up to date before the update procedure runs, which can then read it from the
      // button. An empty pattern leaves match as it was, 0 after a create.
      if (it.value[0] != '\0') it.match = Value_ListMatch(it.value, it.received);
      if (b.procs.update) b.procs.update(b, i, it.path, it.received);
    }
  }
}

struct Group {
  char caption[kGroupCaptionSize];
  int32_t x0, y0, x1, y1;
};

}  // namespace

void BT_Prepare() { Memory_MakeResident(BTObjects, sizeof BTObjects); }

int32_t BT_Create(const ButtonRecord* table, uint32_t) {
  // Unsubscribe walks the live objects, so it has to run before CopyRow overwrites them with the
  // new rows.
  Unsubscribe();
  g_selected = -1;
  if (!table) {
    BTObjectCount = 0;
    MarkEnd();
    return 1;
  }

  g_box = {65535, 65535, 0, 0};
  BTObjectCount = 0;
  MarkEnd();
  const int32_t saved = Page_GetSavedButton();
  for (const ButtonRecord* row = table; row->id >= 1; ++row) {
    if (BTObjectCount >= BT_MAX_OBJECTS) {
      Log(kLogError, kLogCategory, "%s", kOverflowLine);
      break;
    }
    Button& b = BTObjects[BTObjectCount++];
    CopyRow(b, *row);
    MarkEnd();
    Widen(b);
    // The saved selection of the page comes back with its knobs, without a touch. If several rows
    // carry the id, each builds the knob column in turn.
    if (b.id == saved && !b.link.IsSelectOnly()) {
      g_selected = b.id;
      BuildKnobs(b);
    }
  }
  MarkEnd();
  g_last_touched = -1;
  BT_DrawGroups(0);
  Subscribe();
  return 0;
}

int32_t BT_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK: Tick(a); break;
    case MSG_PRESS: Press(a, b); break;
    case MSG_ITEM:
      Value(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b),
            static_cast<int32_t>(c));
      break;
    default: break;
  }
  return 0;
}

int32_t BT_DrawGroups(int32_t clear) {
  Group groups[kGroups];
  int32_t count = 0;
  bool overflow = false;
  for (int32_t n = 0; n < BTObjectCount; ++n) {
    Button& b = BTObjects[n];
    b.redraw = 1;
    if (b.inhibit == BT_HIDDEN || !b.caption || b.caption[0] == '\0') continue;
    Group* g = nullptr;
    // The stored caption is cut to 63 characters, so only that many are compared; a longer caption
    // would otherwise never find its own group again.
    for (int32_t i = 0; i < count; ++i)
      if (std::strncmp(groups[i].caption, b.caption, kGroupCaptionSize - 1) == 0) g = &groups[i];
    if (g) {
      if (b.x0 < g->x0) g->x0 = b.x0;
      if (b.y0 < g->y0) g->y0 = b.y0;
      if (b.x1 > g->x1) g->x1 = b.x1;
      if (b.y1 > g->y1) g->y1 = b.y1;
      continue;
    }
    // A group beyond the list's room gets no frame.
    if (count >= kGroups) {
      overflow = true;
      continue;
    }
    g = &groups[count++];
    SafeStrCopy(g->caption, b.caption, sizeof g->caption);
    g->x0 = b.x0;
    g->y0 = b.y0;
    g->x1 = b.x1;
    g->y1 = b.y1;
  }
  if (overflow) Log(kLogError, kLogCategory, "Too many button groups (%d)!!", kGroups);

  // The margins match the frames below: 4 pixels at the sides, 17 above for the caption tab, 2
  // below for the bottom line. The box includes hidden buttons, so the frame of a button hidden
  // since the create is cleared as well.
  const int32_t cx0 = g_box.x0 - 4, cy0 = g_box.y0 - 17, cx1 = g_box.x1 + 4, cy1 = g_box.y1 + 2;
  if (clear && BTObjectCount > 0) Fill_Rect(cx0, cy0, cx1, cy1, kWorkArea);

  for (int32_t i = 0; i < count; ++i) {
    const Group& g = groups[i];
    const char* caption = g.caption;
    RgbColor colour = kGroupFrame;
    // The lead character is left out of the drawn text but took part in the comparison above, so
    // "#Key" and "$Key" make two groups with the same visible caption.
    if (caption[0] == '@') {
      ++caption;
      colour = kGroupFrameDim;
    } else if (caption[0] == '#' || caption[0] == '$' || caption[0] == '%' || caption[0] == '&') {
      ++caption;
    }
    const int32_t w = Text_Extent(caption, kCaptionFont) & 0xFFFF;
    Fill_Rect(g.x0 - 4, g.y0 - 9, g.x1 + 4, g.y0 - 3, colour);
    Draw_VLine(g.x0 - 4, g.y0 - 2, g.y1 - g.y0 + 4, colour);
    Draw_VLine(g.x1 + 4, g.y0 - 2, g.y1 - g.y0 + 4, colour);
    Draw_HLine(g.x0 - 4, g.y1 + 2, g.x1 - g.x0 + 9, colour);
    Fill_Rect(g.x0 + 7, g.y0 - 17, g.x0 + 12 + w, g.y0 - 4, colour);
    Fill_Rect(g.x0 + 8, g.y0 - 16, g.x0 + 11 + w, g.y0 - 4, kCaptionTab);
    Draw_Text(g.x0 + 10, g.y0 - 15, caption, kCaptionFont, kCaptionText);
  }

  if (clear && BTObjectCount > 0) Screen_UpdateRect(cx0, cy0, cx1, cy1);
  return 0;
}

void BT_SetItemText(ButtonItem& item, const char* text) {
  char copy[BT_TEXT_SIZE];
  // Works on a copy because the row texts are constant and the caller may pass the item's own
  // path. From "A@B#true" the value becomes "true", and "A@B" is expanded as the path.
  SafeStrCopy(copy, text ? text : "", sizeof copy);
  SafeStrCopy(item.value, Path_CutValue(copy), sizeof item.value);
  Path_Expand(item.path, copy, sizeof item.path);
  item.checksum = item.path[0] != '\0' ? Path_Checksum(item.path) : -1;
}

int32_t BT_GetLastTouched() { return g_last_touched; }

int32_t BT_GetSelected() { return g_selected; }

int32_t BT_SelectWithKnobs(Button& button) {
  g_selected = button.id;
  Page_SetSavedButton(button.id);
  BuildKnobs(button);
  return 0;
}

int32_t BT_Deselect() {
  g_selected = -1;
  Page_SetSavedButton(-1);
  NB_ClearTable();
  return 0;
}

void BT_RedrawId(int32_t id) {
  for (int32_t n = 0; n < BTObjectCount; ++n)
    if (BTObjects[n].id == id) BTObjects[n].redraw = 1;
}

// Unlike BT_SelectWithKnobs this leaves the knob column alone, and it requests a redraw of the old
// selection only.
int32_t BT_Select(int32_t id) {
  BT_RedrawId(g_selected);
  g_selected = id;
  Page_SetSavedButton(id);
  return 0;
}

// The group frames of the page are drawn again at the next tick.
void BT_RequestGroupRedraw() { g_groups_redraw = 1; }
