// The Menu Panel page: the menu key block's 38 keys in a window of five of its nine rows.
#include "pages/setup_panel/modules_menu_panel.h"

#include <cstdio>
#include <cstring>

#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/modules_key_assign.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Gives each of 38 panel keys a menu or action, with up to 22 keys in view at a time. Create
// subscribes the keys and paints the window; Proc then routes ticks, presses, net reports and
// list, knob, scroll bar and button events to the handlers. They share the one state g: a press
// marks a key, the next tick repaints it, and Set or Clear sends a put command whose result shows
// when the key is reported. KeyInSlot ties keys to screen slots for both drawing and hit tests.
#define PNL_MENU_PANEL "Engineering Setup@Panel@Config@Program Button@Menu Panel"

namespace {

constexpr const char* kBase = PNL_MENU_PANEL;
// Two rows of five keys and seven rows of four make 10 + 28 = 38; the window needs 10 + 12 = 22
// slots when both five-key rows are in view.
constexpr int32_t kKeys = 38;
constexpr int32_t kSlots = 22;
constexpr int32_t kPositions = 5;   // rows A-E .. E-I
constexpr int32_t kLabelLength = 17;
constexpr int32_t kList = 2, kScrollKnob = 1, kMenuKnob = 3, kBar = 0;

// Menus and actions: list text, value name, key label.
constexpr ModFunction kMenus[] = {
    {"HOME", "TOP", "HOME", ""},
    {"M/E1", "M/E1", "M/E\n  1", ""},
    {"M/E2", "M/E2", "M/E\n  2", ""},
#if SW_ME_COUNT == 5
    {"M/E3", "M/E3", "M/E\n  3", ""},
    {"M/E4", "M/E4", "M/E\n  4", ""},
    {"M/E5", "M/E5", "M/E\n  5", ""},
#endif
    {"P/P", "P/P", "P/P", ""},
    {"FRAME MEM", "FRAME MEM", "FRAME\n  MEM", ""},
    {"COLOR BKGD", "COLOR BKGD", "COLOR\n BKGD", ""},
    {"AUX", "AUX/MON", "AUX", ""},
#if SW_ME_COUNT == 5
    {"CCR", "CCR", "CCR", ""},
#endif
    {"COPY SWAP", "COPY SWAP", "COPY\nSWAP", ""},
    {"MISC", "MISC", "MISC", ""},
    {"STATS", "STATS", "STATS", ""},
    {"DME", "DME", "DME", ""},
    {"GLB EFF", "GLB EFF", " GLB\n EFF", ""},
    {"Router", "RTR", "RTR", ""},
    {"KFX", "KFX", "KFX", ""},
    {"DEV", "DEV", "DEV", ""},
    {"MCRO", "MCRO", "MCRO", ""},
    {"KEY FRAME", "KEY FRAME", "  KEY\nFRAME", ""},
    {"EFF", "EFF", "EFF", ""},
    {"SNAPSHOT", "SNAPSHOT", "SNAP\nSHOT", ""},
    {"SHOTBOX", "SHOTBOX", "SHOT\n BOX", ""},
    {"FILE", "FILE", "FILE", ""},
    {"USER SETUP", "USER SETUP", "USER\nSETUP", ""},
    {"ENG SETUP", "ENG SETUP", "  ENG\nSETUP", ""},
    {"DIAG", "DIAG", "DIAG", ""},
    {"SUB MENU SITE", "SUB MENU SITE", " SUB\nMENU\n SITE", ""},
    {"Prefs1", "Prefs1", "Prefs\n   1", ""},
    {"Prefs2", "Prefs2", "Prefs\n   2", ""},
    {"Prefs3", "Prefs3", "Prefs\n   3", ""},
    {"Prefs4", "Prefs4", "Prefs\n   4", ""},
    {"Prefs5", "Prefs5", "Prefs\n   5", ""},
    {"Prefs6", "Prefs6", "Prefs\n   6", ""},
    {"Prefs7", "Prefs7", "Prefs\n   7", ""},
    {"Prefs8", "Prefs8", "Prefs\n   8", ""},
    {"Prefs9", "Prefs9", "Prefs\n   9", ""},
    {"Prefs10", "Prefs10", "Prefs\n  10", ""},
    {"Prefs11", "Prefs11", "Prefs\n  11", ""},
    {"Prefs12", "Prefs12", "Prefs\n  12", ""},
    {"Prefs13", "Prefs13", "Prefs\n  13", ""},
    {"Prefs14", "Prefs14", "Prefs\n  14", ""},
    {"Prefs15", "Prefs15", "Prefs\n  15", ""},
    {"Prefs16", "Prefs16", "Prefs\n  16", ""},
    MODKEY_NO_ASSIGN_ROW,
};
constexpr int32_t kMenuRows = sizeof kMenus / sizeof kMenus[0];
// The no-assign row at the end stays out of the list but is still searched when a report is
// decoded.
constexpr int32_t kListed = kMenuRows - 1;  // 45, swmenu4 41

// Slots 0-9 in two rows of five from x 112, slots 10-21 in three rows of four from x 170.
constexpr ModKeyBox Slot(int32_t s) {
  // Slot 7 is column 2, row 1, so its box runs from (228, 167) to (274, 213). Slot 10 starts at x
  // 170 because the four-key rows leave the first column free.
  return s < 10 ? ModKeyBox{112 + 58 * (s % 5), 94 + 73 * (s / 5), 158 + 58 * (s % 5), 140 + 73 * (s / 5)}
                : ModKeyBox{170 + 58 * ((s - 10) % 4), 240 + 73 * ((s - 10) / 4), 216 + 58 * ((s - 10) % 4),
                            286 + 73 * ((s - 10) / 4)};
}
constexpr ModKeyBox kSlotBoxes[kSlots] = {Slot(0),  Slot(1),  Slot(2),  Slot(3),  Slot(4),  Slot(5),
                                          Slot(6),  Slot(7),  Slot(8),  Slot(9),  Slot(10), Slot(11),
                                          Slot(12), Slot(13), Slot(14), Slot(15), Slot(16), Slot(17),
                                          Slot(18), Slot(19), Slot(20), Slot(21)};

struct MenuKey {
  char number[4];
  char label[kLabelLength + 1];
};
struct MenuPanelPage {
  MenuKey key[kKeys];
  int32_t p;               // the scroll position 0..4
  int32_t selected;
  // Differs from selected between a press and the next tick; OnTick needs it to draw the old key
  // back as unselected.
  int32_t drawn_selected;  // the key drawn as selected
  int32_t last_reported;
  int32_t list_row;        // kept between visits
  bool redraw;
};
MenuPanelPage g = {};

// Position p shows panel rows p+1 .. p+5: at 0 keys 0-21, at 1 keys 5-25 (slot 5 empty), from 2 on
// keys 4p+2 .. 4p+21 (slots 0 and 5 empty).
int32_t KeyInSlot(int32_t p, int32_t s) {
  if (p == 0) return s;
  // At p 1 slot 4 holds key 9, slot 5 is empty because the second row now has four keys, and slot
  // 6 goes on with key 10.
  if (p == 1) return s < 5 ? 5 + s : s == 5 ? -1 : s + 4;
  if (s == 0 || s == 5) return -1;
  // At p 2 first is 10: slots 1-4 hold keys 10-13 and slot 6 holds 10 + 6 - 2 = 14, two empty
  // slots having been passed. At p 4 slot 21 holds key 37, the last one.
  const int32_t first = 4 * p + 2;
  return s < 5 ? first + s - 1 : first + s - 2;
}
// Searches KeyInSlot, so the two can't disagree; -1 means the key is scrolled out of the window.
int32_t SlotOfKey(int32_t p, int32_t key) {
  for (int32_t s = 0; s < kSlots; ++s)
    if (KeyInSlot(p, s) == key) return s;
  return -1;
}

void DrawInSlot(int32_t key, int32_t s, const ModKeyBox& label_box, bool selected) {
  ModKey_DrawFace(kSlotBoxes[s], selected ? IMG_PSELs_on : IMG_PSELs_off, label_box, g.key[key].label,
                  selected ? MODKEY_SELECTED_INK : MODKEY_INK);
}

// Paints the window on entry and after a scroll. Empty slots are wiped first, as the position
// before may have shown a key there, and the number bands are cleared before new numbers go in.
void DrawWindow() {
  for (int32_t s = 0; s < kSlots; ++s) {
    const ModKeyBox& b = kSlotBoxes[s];
    if (KeyInSlot(g.p, s) < 0) Fill_Rect(b.x0, b.y0 - 14, b.x1, b.y1, MODKEY_BACKGROUND);
  }
  for (int32_t r = 0; r < 5; ++r) Fill_Rect(112, 74 + 73 * r, 390, 94 + 73 * r, MODKEY_BACKGROUND);
  for (int32_t s = 0; s < kSlots; ++s) {
    const int32_t key = KeyInSlot(g.p, s);
    if (key < 0) continue;
    const ModKeyBox& b = kSlotBoxes[s];
    DrawInSlot(key, s, b, key == g.selected);
    ModKey_DrawNumber({b.x0, b.y0 - 14, b.x1, b.y0}, NumString(key + 1));
  }
  Screen_UpdateRect(112, 74, 390, 432);
}

// One key, when the window shows it.
void DrawKey(int32_t key, bool selected) {
  const int32_t s = SlotOfKey(g.p, key);
  // A key out of view is not drawn; its label stays in g.key and DrawWindow shows it once it
  // scrolls in.
  if (s < 0) return;
  const ModKeyBox& b = kSlotBoxes[s];
  const int32_t d = selected ? 2 : 0;
  DrawInSlot(key, s, {b.x0 - 5 + d, b.y0 + d, b.x1 + 5, b.y1}, selected);
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
}

void Subscribe(const char* word) {
  for (int32_t n = 0; n < kKeys; ++n) Net_SendCommandF("%s %s@Set@%d", word, kBase, n);
}

void OnReport(const char* path, const char* value) {
  int32_t n = 0;
  if (!ModKey_ReadKey("Menu Panel key", path, PNL_MENU_PANEL "@Set@", 0, kKeys - 1, &n)) return;
  // A value not in the table still blanks the label if it starts with NO ASSIGN or SPACE_; other
  // unknown values leave the key as it was.
  const int32_t f = ModKey_FindFunction(kMenus, kMenuRows, value);
  if (f >= 0) SafeStrCopy(g.key[n].label, kMenus[f].panel, sizeof g.key[n].label);
  else if (std::strncmp(value, "NO ASSIGN", 9) == 0 || std::strncmp(value, "SPACE_", 6) == 0) g.key[n].label[0] = '\0';
  else return;
  g.last_reported = n;
  DrawKey(n, n == g.selected);
}

// A request past either end is clamped, so 3 + 4 lands on 4, and an unchanged position skips the
// redraw.
void Scroll(int32_t p) {
  if (p < 0) p = 0;
  if (p > kPositions - 1) p = kPositions - 1;
  if (p == g.p) return;
  g.p = p;
  ScrollBar_SetRange(kBar, g.p, 1, kPositions);
  NB_SetVar(kScrollKnob, g.p + 1);
  DrawWindow();
}

void OnPress(int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) return;
  for (int32_t s = 0; s < kSlots; ++s) {
    const int32_t key = KeyInSlot(g.p, s);
    if (key < 0 || ModKey_HitIndex(&kSlotBoxes[s], 1, x, y) < 0) continue;
    g.selected = key;
    g.redraw = true;
    return;
  }
}

void OnTick() {
  if (!g.redraw) return;
  g.redraw = false;
  // The old key goes first: if both are the same key, the second call leaves it drawn as selected.
  DrawKey(g.drawn_selected, false);
  DrawKey(g.selected, true);
  g.drawn_selected = g.selected;
}

void OnButton(const char* path) {
  if (!std::strstr(path, "LOCAL") || EngSetup_PageLocked()) return;
  // Set and Clear act on the selected key even when it is scrolled out of view. The label is left
  // alone here; OnReport changes it.
  if (std::strstr(path, "@Set")) {
    if (g.list_row >= 0 && g.list_row < kListed)
      Net_SendCommandF("put %s@Set@%s#%s", kBase, g.key[g.selected].number, kMenus[g.list_row].name);
  } else if (std::strstr(path, "@Clear")) {
    Net_SendCommandF("put %s@Set@%s#%s", kBase, g.key[g.selected].number, MODKEY_NO_ASSIGN);
  } else if (std::strstr(path, "@Default")) {
    Net_SendCommandF("put %s@Set@Default#%s", kBase, MODKEY_NO_ASSIGN);
  }
}

#define PNL_MENU_LOCAL "LOCAL@" PNL_MENU_PANEL

}  // namespace

const ButtonRecord MenuPanelButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_MENU_LOCAL),
    PNL_BUTTONS_END,
};
const KnobRecord MenuPanelKnobs[] = {
    {kScrollKnob, "Scroll", 16, 1, kPositions, "Panel@Common@Knob0", 15},
    {kMenuKnob, "Menu/Action", 16, 1, 45, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const ListRecord MenuPanelLists[] = {
    {kList, 2, 15, 490, 76, {"No", "Menu / Action"}, {40, 120}, {1, 999}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MenuPanelPair = {EsPnlConfigPgmBtnMenuPanel_Proc, EsPnlConfigPgmBtnMenuPanel_Create};

int32_t EsPnlConfigPgmBtnMenuPanel_Create(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // drawn_selected has to match selected here, as DrawWindow below paints key 0 as selected.
  g.drawn_selected = g.p = g.selected = 0;
  g.redraw = false;
  Subscribe("add");
  ModKey_FillList(kList, kMenus, kListed);
  for (int32_t n = 0; n < kKeys; ++n) {
    // Items count keys from 0 and the numbers drawn over them from 1: item 5 is shown as 6.
    SafeStrCopy(g.key[n].number, NumString(n), sizeof g.key[n].number);
    g.key[n].label[0] = '\0';
  }
  DrawWindow();
  ScrollBar_Create(kBar, 402, 76, 352);
  ScrollBar_SetRange(kBar, g.p, 1, kPositions);
  if (g.list_row < 0 || g.list_row >= kListed) g.list_row = 0;
  List_SetCurrentRow(kList, g.list_row);
  NB_SetVar(kScrollKnob, g.p + 1);
  // The knob record's limit of 45 fits the build with five M/Es; this sets the rows really listed,
  // 41 in the other build.
  NB_SetRange(kMenuKnob, 1, kListed);
  NB_SetVar(kMenuKnob, g.list_row + 1);
  ModKey_DrawArrow(455, 240);
  // OnPress and OnButton test the lock too; the list, the knobs and scrolling still respond on a
  // locked page.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  return 0;
}

int32_t EsPnlConfigPgmBtnMenuPanel_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnReport(sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      if (a == kList) g.list_row = PnlList_RowToKnob(kList, kMenuKnob, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
      break;
    case LMSG_KNOBVAR:
      // The knob already holds this value, so unlike Scroll nothing is written back to it. Values
      // outside 1-5 are dropped, which keeps g.p valid for KeyInSlot.
      if (a == kScrollKnob && b >= 1 && b <= kPositions) {
        g.p = static_cast<int32_t>(b) - 1;
        ScrollBar_SetRange(kBar, g.p, 1, kPositions);
        DrawWindow();
      } else if (a == kMenuKnob) {
        List_SetCurrentRow(kList, static_cast<int32_t>(b) - 1);
        g.list_row = List_GetCurrentRow(kList);
      }
      break;
    case LMSG_SBSEL:
      if (b != kBar) break;
      // For a of 0, c is a position; for 1 and 2 it is a step from the current one.
      if (a == 0) Scroll(static_cast<int32_t>(c));
      else if (a == 1 || a == 2) Scroll(g.p + static_cast<int32_t>(c));
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    default: break;
  }
  return 0;
}
