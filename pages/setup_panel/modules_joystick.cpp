// The Joystick/Trackball Module page: two key sets on one module key machine, the mode buttons and
// the "Mode Select" frame.
#include "pages/setup_panel/modules_joystick.h"

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/modules_key_assign.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Shows one of two key sets at a time in the same key boxes, with one list and one knob for
// choosing the function to assign. Reports update both sets, but only the shown one is drawn. A
// press just records the touched key or switches the mode; the next tick moves the key highlight
// and redraws the mode buttons. The Set, Clear and Default buttons send for the shown mode, and
// each mode keeps its own selected key and list row.
#define PNL_PGM_BTN "Engineering Setup@Panel@Config@Program Button@"
#define PNL_JOYSTICK_LOCAL "LOCAL@" PNL_PGM_BTN "Joystick/Trackball Module"

namespace {

constexpr int32_t kModes = build::FourMe ? 1 : 2;  // swmenu4 shows the Device/Clip keys only
constexpr int32_t kDeviceClip = 0, kWipe = 1;

// Rows of the Device Control table that the Device/Clip keys carry: DEV1-12, FM1-8 CLIP, FM LOOP,
// RECUE and LOOP.
constexpr int32_t kDevRows[] = {0, 1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 13, 14, 15, 16, 17, 18, 19, 20, 21, 121, 122};
constexpr int32_t kDevRowCount = sizeof kDevRows / sizeof kDevRows[0];
constexpr int32_t kDeviceClipListed = kDevRowCount + (build::FourMe ? 0 : 1);  // swmenu4 has no BOUNCE

// Built on the first call and then reused; a null name in the first row means not built yet. With
// BOUNCE, the 23 device rows take 0 to 22, BOUNCE 23 and the no-assign row 24. On swmenu4 the
// no-assign row is 23.
const ModFunction* DeviceClipFunctions() {
  static ModFunction rows[kDeviceClipListed + 1];
  if (!rows[0].name) {
    int32_t count = 0;
    const ModFunction* device = ModKey_DeviceFunctions(&count);
    for (int32_t i = 0; i < kDevRowCount; ++i) rows[i] = device[kDevRows[i]];
    if (!build::FourMe) rows[kDevRowCount] = {"BOUNCE", "BOUNCE", "BOUNCE", ""};
    // The no-assign row sits just past the listed count, so the list never shows it, while
    // OnReport can still match it.
    rows[kDeviceClipListed] = MODKEY_NO_ASSIGN_ROW;
  }
  return rows;
}

constexpr ModFunction kWipeFunctions[] = {
    {"M/E1", "M/E1", "M/E1", ""}, {"M/E2", "M/E2", "M/E2", ""}, {"M/E3", "M/E3", "M/E3", ""},
    {"M/E4", "M/E4", "M/E4", ""},
#if SW_ME_COUNT == 5
    {"M/E5", "M/E5", "M/E5", ""},
#endif
    {"P/P", "P/P", "P/P", ""},    {"USER", "USER", "USER", ""}, MODKEY_NO_ASSIGN_ROW,
};
// Leaves out the closing no-assign row: 7 listed rows with five M/Es, otherwise 6.
constexpr int32_t kWipeListed = sizeof kWipeFunctions / sizeof kWipeFunctions[0] - 1;

// Six keys to a row, each box 46 by 46, at a pitch of 58 across and 73 down. Key 7 is the second
// key of the second row: 170, 240 to 216, 286.
constexpr ModKeyBox Key(int32_t i) {
  return {112 + 58 * (i % 6), 167 + 73 * (i / 6), 158 + 58 * (i % 6), 213 + 73 * (i / 6)};
}
constexpr ModKeyBox kBoxes[16] = {Key(0), Key(1), Key(2),  Key(3),  Key(4),  Key(5),  Key(6),  Key(7),
                                  Key(8), Key(9), Key(10), Key(11), Key(12), Key(13), Key(14), Key(15)};

struct Mode {
  ModKeyMember member;
  const char* title;  // list column 1 and knob label
  int32_t listed;
  const char* mode_label;
};
// Indexed by kDeviceClip and kWipe, as are the sets in the page state, so the order of the entries
// matters. Both modes use the same boxes, which is why a mode switch has to repaint the key area.
const Mode kModeTable[2] = {
    {{PNL_PGM_BTN "Device Control Module@Joystick/Trackball Module", "", "Joystick/Trackball Device/Clip key", 16, 0,
      kBoxes, 10, MODKEY_INSET_DEVICE, false, false},
     "Device/Clip", kDeviceClipListed, "Device/\nClip"},
    {{PNL_PGM_BTN "JS/TB Wipe/RSZR", "", "Joystick/Trackball Wipe/RSZR key", 6, 0, kBoxes, 10, MODKEY_INSET_DEVICE,
      false, false},
     "Wipe/RSZR", kWipeListed, "Wipe/\nRSZR"},
};
const ModFunction* FunctionsOf(int32_t mode) { return mode == kWipe ? kWipeFunctions : DeviceClipFunctions(); }

// Lives for the whole run, so mode, selections and list rows survive leaving the page. The touched
// key runs ahead of the set's selected key between a press and the next tick.
struct JoystickPage {
  ModKeySet set[2];
  int32_t mode;           // kept between visits
  int32_t touched;        // shared by both modes
  int32_t last_reported;
  int32_t list_row;       // the current list row
  bool select_redraw;
  bool buttons_redraw;
};
JoystickPage g = {};

const ModKeyMember& Member() { return kModeTable[g.mode].member; }
ModKeySet& Set() { return g.set[g.mode]; }

// Mode buttons: "Device/\nClip" at x 505, "Wipe/\nRSZR" at x 575.
constexpr int32_t kModeX = 505, kModeY = 465, kModePitch = 70, kModeW = 60, kModeH = 46;

// Returns the mode under the point, or -1 for none, and always -1 when there is a single mode. The
// x ranges are 505 to 564 and 575 to 634, so x 570 falls in the gap and hits nothing.
int32_t ModeAt(int32_t x, int32_t y) {
  if (kModes < 2 || y <= kModeY - 1 || y >= 502) return -1;
  for (int32_t i = 0; i < kModes; ++i)
    if (kModeX + kModePitch * i <= x && x < kModeX + kModeW + kModePitch * i) return i;
  return -1;
}

void DrawModeButtons() {
  for (int32_t i = 0; i < kModes; ++i) {
    const int32_t x = kModeX + kModePitch * i;
    const bool on = i == g.mode;
    Blit_Surface(x, kModeY, Graphics_Image(on ? IMG_PSELm_on : IMG_PSELm_off));
    // The active button's label moves 2 pixels right and down; the screen update below is 2 pixels
    // larger to cover that shift.
    const int32_t d = on ? 2 : 0;
    Draw_TextCentered(x + d, kModeY + d, x + kModeW + d, kModeY + kModeH + d, kModeTable[i].mode_label, MODKEY_FONT,
                      on ? 0x000000 : MODKEY_INK);
  }
  Screen_UpdateRect(kModeX, kModeY, kModeX + kModePitch + kModeW + 2, kModeY + kModeH + 2);
}

// The "Mode Select" group frame around the mode buttons.
void DrawModeFrame() {
  constexpr RgbColor kFrame = 0x3C5096, kTab = 0x231E28;
  Fill_Rect(500, 455, 640, 461, kFrame);
  Draw_VLine(500, 455, 60, kFrame);
  Draw_VLine(640, 455, 60, kFrame);
  Draw_HLine(500, 515, 140, kFrame);
  const char* caption = "Mode Select";
  const int32_t w = Text_Extent(caption, 2) & 0xFFFF;
  Fill_Rect(510, 447, 520 + w, 461, kFrame);
  // Filled one pixel inside the previous rectangle, which leaves a one-pixel border around the
  // caption.
  Fill_Rect(511, 448, 519 + w, 460, kTab);
  Draw_Text(515, 449, caption, 2, MODKEY_INK);
  Screen_UpdateRect(480, 435, 660, 535);
}

// Lifts the inhibit of button 49, except on a locked page, where the inhibit set on opening must
// stay.
void SetUpdate() {
  if (!EngSetup_PageLocked()) BT_SetInhibit(49, 0);
}

// Brings list, column title and knob into line with the current mode. The mode's own list row is
// restored, or row 0 if it is out of range. The knob counts from 1, so list row 0 is knob value 1
// and the range ends at the listed count.
void ShowModeList() {
  const Mode& m = kModeTable[g.mode];
  ModKeySet& set = Set();
  if (set.list_row < 0 || set.list_row >= m.listed) set.list_row = 0;
  List_Clear(1);
  ModKey_FillList(1, FunctionsOf(g.mode), m.listed);
  List_SetColumnTitle(1, 1, m.title);
  List_SetCurrentRow(1, set.list_row);
  g.list_row = set.list_row;
  NB_SetLabel(1, m.title);
  NB_SetRange(1, 1, m.listed);
  NB_SetVar(1, g.list_row + 1);
}

// The number drawn over key i: 1..16; swmenu4's 12th key has none and the keys after it count on
// from 12.
int32_t NumberOf(int32_t i) {
  if (!build::FourMe || i < 11) return i + 1;
  return i == 11 ? 0 : i;
}

void DrawMode() {
  const ModKeyMember& m = Member();
  ModKeySet& set = Set();
  Fill_Rect(100, 140, 450, 400, MODKEY_BACKGROUND);
  for (int32_t i = 0; i < m.keys; ++i) {
    // The stored number is the key index counted from 0, not the number drawn: key 0 stores 0 and
    // shows 1.
    SafeStrCopy(set.key[i].number, NumString(i), sizeof set.key[i].number);
    if (NumberOf(i) > 0) ModKey_DrawNumber(ModKeys_NumberBand(m, i), NumString(NumberOf(i)));
  }
  if (set.selected < 0 || set.selected >= m.keys) set.selected = 0;
  for (int32_t i = 0; i < m.keys; ++i) ModKeys_DrawKey(m, set, i, i == set.selected);
  // The touched key is shared, so it must be taken from the set now shown; an index left from the
  // 16-key mode could lie outside the smaller set.
  g.touched = set.selected;
  Screen_UpdateRect(100, 140, 450, 400);
}

void OnTick() {
  if (g.select_redraw) {
    g.select_redraw = false;
    ModKeySet& set = Set();
    // The old key is drawn unselected before the selection moves. When the same key is pressed
    // again it is drawn twice and ends up selected.
    ModKeys_DrawKey(Member(), set, set.selected, false);
    set.selected = g.touched;
    ModKeys_DrawKey(Member(), set, g.touched, true);
  }
  if (g.buttons_redraw) {
    g.buttons_redraw = false;
    DrawModeButtons();
  }
}

void OnPress(int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) return;
  const int32_t k = ModKey_HitIndex(Member().boxes, Member().keys, x, y);
  if (k >= 0) {
    g.touched = k;
    g.select_redraw = true;
    return;
  }
  const int32_t mode = ModeAt(x, y);
  if (mode < 0 || mode == g.mode) return;
  g.mode = mode;
  // Drops a press that no tick has handled yet, so the mode being left keeps its previous
  // selection.
  g.select_redraw = false;
  g.buttons_redraw = true;
  ShowModeList();
  DrawMode();
}

void OnReport(const char* path, const char* value) {
  for (int32_t mode = 0; mode < 2; ++mode) {
    const Mode& m = kModeTable[mode];
    // One more than the listed count is passed so that a report of no assignment finds its row
    // too. A negative result means there is no key of this set to redraw.
    const int32_t k = ModKeys_Report(m.member, &g.set[mode], FunctionsOf(mode), m.listed + 1, path, value);
    // The hidden mode's set has been updated by now; only its drawing is skipped, and DrawMode
    // shows it on the next switch.
    if (k < 0 || mode != g.mode) continue;
    g.last_reported = k;
    ModKeys_DrawKey(m.member, g.set[mode], k, k == g.touched);
  }
}

void OnButton(const char* path) {
  if (!std::strstr(path, "LOCAL") || EngSetup_PageLocked()) return;
  const ModKeyMember& m = Member();
  if (std::strstr(path, "@Set")) {
    // The upper bound also keeps the no-assign row from being sent by Set.
    if (g.list_row >= 0 && g.list_row < kModeTable[g.mode].listed)
      ModKeys_SendSet(m, Set(), FunctionsOf(g.mode)[g.list_row].name);
  } else if (std::strstr(path, "@Clear")) {
    ModKeys_SendClear(m, Set());
  } else if (std::strstr(path, "@Default")) {
    ModKeys_SendDefault(m);
    // Both modes return to key 0, although the default is sent for the shown mode only.
    g.set[0].selected = g.set[1].selected = 0;
    g.last_reported = 0;
    ModKeys_DrawKey(m, Set(), 0, true);
    // The test keeps key 0 from being drawn unselected again when it was already the touched key.
    if (g.touched != 0) ModKeys_DrawKey(m, Set(), g.touched, false);
    g.touched = 0;
    g.select_redraw = false;
  }
}


}  // namespace

const ListRecord JoystickModuleLists[] = {
    {1, 2, 15, 498, 76, {"No", "Device / Clip"}, {30, 120}, {1, 999}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord JoystickModuleButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_JOYSTICK_LOCAL),
    PNL_BUTTONS_END,
};
// The label is only a starting value: ShowModeList sets label and range for the current mode each
// time the page opens or the mode changes.
const KnobRecord JoystickModuleKnobs[] = {
    {1, "Device/Clip", 16, 1, 21, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair JoystickModulePair = {EsPnlConfigPgmBtnJoystickTrackballModule_Proc,
                                         EsPnlConfigPgmBtnJoystickTrackballModule_Create};

int32_t EsPnlConfigPgmBtnJoystickTrackballModule_Create(int32_t on) {
  const char* word = on ? "add" : "remove";
  // Runs before the check for closing, so both sets are subscribed on opening and removed on
  // closing, whichever mode is shown.
  ModKeys_Subscribe(kModeTable[kDeviceClip].member, word);
  ModKeys_Subscribe(kModeTable[kWipe].member, word);
  if (!on) return 1;
  if (g.mode < 0 || g.mode >= kModes) g.mode = 0;
  g.select_redraw = false;
  ShowModeList();
  DrawMode();
  if (kModes > 1) {
    DrawModeFrame();
    // The frame is drawn at once, the buttons inside it on the next tick.
    g.buttons_redraw = true;
  }
  ModKey_DrawArrow(460, 215);
  SetUpdate();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  return 0;
}

int32_t EsPnlConfigPgmBtnJoystickTrackballModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnReport(sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      if (a != 1) break;
      // A list row becomes the knob value one higher: row 4 sets the knob to 5.
      g.list_row = PnlList_RowToKnob(1, 1, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
      Set().list_row = g.list_row;
      SetUpdate();
      break;
    case LMSG_KNOBVAR:
      if (a != 1) break;
      List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
      // The row is read back from the list, so the page keeps the row the list really has rather
      // than the one asked for.
      g.list_row = List_GetCurrentRow(1);
      Set().list_row = g.list_row;
      SetUpdate();
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    default: break;
  }
  return 0;
}
