// The WDR-6000 key delegation page: two groups of four buttons, a keyer list per group.
#include "pages/setup_panel/modules_key_deleg.h"

#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/modules_key_assign.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Lets each of eight buttons, four for M/E and four for P/P, carry one of its group's eight keyers
// or none. A press marks a button as pending and shows its group's keyer list at once; the next
// tick moves the highlight. Set, Clear and Default send put commands, and the labels change when
// OnReport gets the server's value. The labels, the selected button and each group's list row
// outlive the page, so entering it again shows the last state.
#define PNL_KEY_DELEG "Engineering Setup@Panel@Config@Program Button@WDR-6000 Key Deleg"

namespace {

constexpr const char* kBase = PNL_KEY_DELEG;
constexpr int32_t kGroups = 2, kPerGroup = 4, kButtons = kGroups * kPerGroup;
constexpr int32_t kKeyers = 8;      // listed rows; the table's ninth row is NO ASSIGN
constexpr size_t kCompared = 4;     // values and labels agree in their first four characters
constexpr int32_t kLabelSize = 8;
constexpr const char* kGroupNames[kGroups] = {"M/E", "P/P"};
constexpr const char* kBlank = " ";

// number and text fill the two list columns, and text is also the label drawn on a button. name is
// what put commands send and reports are matched against.
struct KdKeyerRow {
  const char* number;
  const char* text;
  const char* name;
};
constexpr KdKeyerRow kKeyerTables[kGroups][kKeyers + 1] = {
    {{"1", "KEY1", "KEY1"}, {"2", "KEY2", "KEY2"}, {"3", "KEY3", "KEY3"}, {"4", "KEY4", "KEY4"},
     {"5", "KEY5", "KEY5"}, {"6", "KEY6", "KEY6"}, {"7", "KEY7", "KEY7"}, {"8", "KEY8", "KEY8"},
     {" ", "    ", "NO ASSIGN"}},
    {{"1", "DSK1", "DSK1"}, {"2", "DSK2", "DSK2"}, {"3", "DSK3", "DSK3"}, {"4", "DSK4", "DSK4"},
     {"5", "DSK5", "DSK5"}, {"6", "DSK6", "DSK6"}, {"7", "DSK7", "DSK7"}, {"8", "DSK8", "DSK8"},
     {" ", "    ", "NO ASSIGN"}},
};

// number is the text above the button, 1..4 in each group, while the item paths count the buttons
// from 0.
struct KdButton {
  const char* number;
  int32_t selected;
  char label[kLabelSize];
};
// Kept for the whole run: the page shows the last reported keyers until the replies come.
KdButton g_buttons[kButtons] = {
    {"1", 1, "KEY1"}, {"2", 0, "KEY2"}, {"3", 0, "KEY3"}, {"4", 0, "KEY4"},
    {"1", 0, "DSK1"}, {"2", 0, "DSK2"}, {"3", 0, "DSK3"}, {"4", 0, "DSK4"},
};
// selected is the lit button, 0..7. It has to agree with the selected flags in g_buttons, because
// DrawAll goes by the flags and OnPress, OnTick and OnButton by this index.
struct KeyDelegPage {
  int32_t selected;
  int32_t pending;  // -1 none
  bool redraw;
  int32_t group;
  int32_t list_row[kGroups];
};
KeyDelegPage g = {0, -1, false, 0, {0, 0}};

// One row of four per group. Button 5 is group 1, place 1: x = 122 + 60 = 182, y = 117 + 106 =
// 223, and the box ends at 228, 269.
constexpr ModKeyBox Box(int32_t b) {
  return {122 + 60 * (b % kPerGroup), 117 + 106 * (b / kPerGroup), 168 + 60 * (b % kPerGroup),
          163 + 106 * (b / kPerGroup)};
}
constexpr ModKeyBox kBoxes[kButtons] = {Box(0), Box(1), Box(2), Box(3), Box(4), Box(5), Box(6), Box(7)};

// A touch counts strictly inside a box.
int32_t ButtonAt(int32_t x, int32_t y) {
  for (int32_t b = 0; b < kButtons; ++b)
    if (kBoxes[b].x0 < x && x < kBoxes[b].x1 && kBoxes[b].y0 < y && y < kBoxes[b].y1) return b;
  return -1;
}

// Fills the list for one group and puts list and knob on the row that group had last, or on row 0
// when that is out of range. The group is stored because the list and knob messages save their row
// under it.
void ShowGroupList(int32_t group) {
  List_Clear(1);
  for (int32_t r = 0; r < kKeyers; ++r) {
    List_SetCell(1, 0, r, kKeyerTables[group][r].number);
    List_SetCell(1, 1, r, kKeyerTables[group][r].text);
  }
  int32_t& row = g.list_row[group];
  if (row < 0 || row >= kKeyers) row = 0;
  List_SetCurrentRow(1, row);
  NB_SetVar(1, row + 1);
  g.group = group;
}

void DrawButton(int32_t b, bool selected) {
  const ModKeyBox& k = kBoxes[b];
  if (selected) {
    ModKey_DrawFace(k, IMG_PSELs_on, {k.x0 + 2, k.y0 + 2, k.x1, k.y1}, g_buttons[b].label, MODKEY_SELECTED_INK);
  } else {
    Fill_Rect(k.x0, k.y0, k.x1, k.y1, MODKEY_BACKGROUND);
    ModKey_DrawFace(k, IMG_PSELs_off, k, g_buttons[b].label, MODKEY_INK);
  }
}

void DrawAll() {
  Fill_Rect(120, 75, 350, 270, MODKEY_BACKGROUND);
  Draw_TextCentered(125, 85, 150, 100, kGroupNames[0], MODKEY_FONT, MODKEY_INK);
  Draw_TextCentered(125, 190, 150, 205, kGroupNames[1], MODKEY_FONT, MODKEY_INK);
  for (int32_t b = 0; b < kButtons; ++b) {
    const ModKeyBox& k = kBoxes[b];
    ModKey_DrawNumber({k.x0 + 2, k.y0 - 14, k.x1, k.y0}, g_buttons[b].number);
    DrawButton(b, false);
  }
  // The buttons have all been drawn off by now, and stopping at the first flagged one keeps more
  // than one from showing lit.
  for (int32_t b = 0; b < kButtons; ++b)
    if (g_buttons[b].selected) {
      DrawButton(b, true);
      break;
    }
  // From the top of the fill, so that the group captions redrawn with it show too.
  Screen_UpdateRect(120, 75, 350, 270);
}

void Subscribe(const char* word) {
  for (int32_t n = 0; n < kPerGroup; ++n)
    for (const char* group : kGroupNames) Net_SendCommandF("%s %s@%s@%d", word, kBase, group, n);
}

// A value naming none of the group's nine names changes no label.
void OnReport(const char* path, const char* value) {
  for (int32_t group = 0; group < kGroups; ++group) {
    char prefix[NET_LINE_SIZE];
    std::snprintf(prefix, sizeof prefix, "%s@%s@", kBase, kGroupNames[group]);
    int32_t n = 0;
    if (!ModKey_ReadKey("WDR-6000 key delegation button", path, prefix, 0, kPerGroup - 1, &n)) continue;
    const KdKeyerRow* row = nullptr;
    // The search takes in the ninth row, so "NO ASSIGN" matches too, on "NO A", and gives a label
    // of four spaces.
    for (const KdKeyerRow& r : kKeyerTables[group])
      if (std::strncmp(r.name, value, kCompared) == 0) {
        row = &r;
        break;
      }
    if (!row) return;
    const int32_t b = group * kPerGroup + n;
    SafeStrCopy(g_buttons[b].label, row->text, kLabelSize);
    // A keyer shows on one button at a time: when KEY2 is reported for the first M/E button, a
    // second one still labelled KEY2 goes blank. Keyer texts differ between the groups, so a keyer
    // never blanks a button of the other group.
    for (int32_t other = 0; other < kButtons; ++other)
      if (other != b && std::strncmp(g_buttons[other].label, row->text, kCompared) == 0)
        SafeStrCopy(g_buttons[other].label, kBlank, kLabelSize);
    DrawAll();
    return;
  }
}

void OnPress(int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) return;
  const int32_t b = ButtonAt(x, y);
  if (b < 0 || b == g.selected) return;
  g.pending = b;
  g.redraw = true;
  ShowGroupList(b / kPerGroup);
}

// Moves the highlight from the selected button to the pending one. g.selected changes last because
// the steps before it still need the old index.
void OnTick() {
  if (!g.redraw) return;
  g.redraw = false;
  if (g.pending < 0 || g.pending >= kButtons || g.pending == g.selected) return;
  g_buttons[g.selected].selected = 0;
  DrawButton(g.selected, false);
  const ModKeyBox& old = kBoxes[g.selected];
  Screen_UpdateRect(old.x0, old.y0, old.x1, old.y1);
  g_buttons[g.pending].selected = 1;
  DrawButton(g.pending, true);
  const ModKeyBox& now = kBoxes[g.pending];
  Screen_UpdateRect(now.x0, now.y0, now.x1, now.y1);
  g.selected = g.pending;
}

void OnButton(const char* path) {
  if (!std::strstr(path, "LOCAL") || EngSetup_PageLocked()) return;
  const int32_t group = g.selected / kPerGroup, n = g.selected % kPerGroup;
  if (std::strstr(path, "@Set")) {
    // The range test keeps the row inside the eight keyers, so NO ASSIGN goes out through Clear
    // and Default only. Button index 5, drawn as "2" under P/P, is sent as item "P/P@1".
    const int32_t row = List_GetCurrentRow(1);
    if (row >= 0 && row < kKeyers)
      Net_SendCommandF("put %s@%s@%d#%s", kBase, kGroupNames[group], n, kKeyerTables[group][row].name);
  } else if (std::strstr(path, "@Clear")) {
    Net_SendCommandF("put %s@%s@%d#%s", kBase, kGroupNames[group], n, MODKEY_NO_ASSIGN);
  } else if (std::strstr(path, "@Default")) {
    // Each group gets its own Default. The selection returns to the first button without waiting
    // for a report, and a press still pending is dropped so that the next tick does not move the
    // highlight away again.
    for (const char* name : kGroupNames) Net_SendCommandF("put %s@%s@Default#%s", kBase, name, MODKEY_NO_ASSIGN);
    for (KdButton& button : g_buttons) button.selected = 0;
    g_buttons[0].selected = 1;
    g.selected = 0;
    g.pending = -1;
    g.redraw = false;
    DrawAll();
    ShowGroupList(0);
  }
}

#define PNL_KEY_DELEG_LOCAL "LOCAL@" PNL_KEY_DELEG

}  // namespace

const ListRecord KeyDelegLists[] = {
    {1, 2, 8, 498, 76, {"No", "Button Assign"}, {30, 120}, {1, 999}, 0, 1, 0, 76, 273, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord KeyDelegButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_KEY_DELEG_LOCAL),
    PNL_BUTTONS_END,
};
const KnobRecord KeyDelegKnobs[] = {
    {1, "Button\nAssign", 16, 1, kKeyers, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair KeyDelegPair = {EsPnlConfigPgmBtnKeyDeleg_Proc, EsPnlConfigPgmBtnKeyDeleg_Create};

int32_t EsPnlConfigPgmBtnKeyDeleg_Create(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  Subscribe("add");
  ShowGroupList(g.group);
  DrawAll();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
  return 0;
}

int32_t EsPnlConfigPgmBtnKeyDeleg_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnReport(sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      if (a != 1) break;
      // The message carries a row counted from 0, and the knob value is one more.
      g.list_row[g.group] = PnlList_RowToKnob(1, 1, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
      break;
    case LMSG_KNOBVAR:
      if (a != 1) break;
      List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
      g.list_row[g.group] = List_GetCurrentRow(1);
      break;
    case LMSG_BTNSEL: OnButton(sw::Text(a)); break;
    default: break;
  }
  return 0;
}
