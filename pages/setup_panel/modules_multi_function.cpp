// The Multi Function Module assign pages: one key group machine with fixed keys and key pages.
#include "pages/setup_panel/modules_multi_function.h"

#include <algorithm>
#include <cstdio>
#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/modules_key_assign.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Runs three key assignment pages with one set of functions: a constant MfGroup describes a page's
// layout, items and function table, and an MfPage holds its keys and selection. The exported
// Create and Proc functions just pass on their own MfPage. Create subscribes the keys and draws
// the page; Proc then turns a press into a pending key that the next tick draws as selected, a
// button into a put command, and a net report into a key label. After entry the labels change
// through reports alone, so a put shows once it is reported back.
#define PNL_MULTI_FUNCTION "Engineering Setup@Panel@Config@Program Button@Multi Function Module"
#define PNL_MODE_SEL PNL_MULTI_FUNCTION "@Mode Sel Assign"
#define PNL_EFF_MACRO PNL_MULTI_FUNCTION "@Eff Macro Edit Assign"
// The Mode Sel Assign buttons' items name the module "Multi Function".
#define PNL_MODE_SEL_LOCAL "LOCAL@Engineering Setup@Panel@Config@Program Button@Multi Function@Mode Sel Assign"
#define PNL_EFF_MACRO_LOCAL "LOCAL@" PNL_EFF_MACRO

namespace {

constexpr RgbColor kFixedInk = 0x787878;
constexpr int32_t kMaxKeys = 16;

// The no-assign row must stay last in each function table: the list and knob offer rows - 1
// entries, while reports are matched against all rows.
constexpr ModFunction kModeSelFunctions[] = {
    {"Effect", "Effect", "EFF", ""},
    {"Snapshot", "Snapshot", "SNAP\nSHOT", ""},
    {"Shotbox", "Shotbox", "SHOT\n BOX", ""},
    {"Macro", "Macro", "MCRO", ""},
    {"Wipe Snapshot", "Wipe Snapshot", "WIPE", ""},
    {"DME Wipe Snapshot", "DME Wipe Snapshot", "DME\nWIPE", ""},
    {"Transition Rate", "Transition Rate", "TRANS\n RATE", ""},
    {"Key Adjust", "Key Adjust", "KEY\nADJ", ""},
    {"Key Snapshot", "Key Snapshot", "KEY\n SS", ""},
    MODKEY_NO_ASSIGN_ROW,
};
// The edit functions both edit groups carry.
constexpr ModFunction kUndo = {"Undo", "Undo", "UNDO", ""}, kPause = {"Pause", "Pause", "PAUS", ""},
                      kCopy = {"Copy", "Copy", "COPY", ""}, kPaste = {"Paste", "Paste/Paste Before", "PSTE", ""},
                      kAll = {"All", "All", "ALL", ""}, kInsert = {"Insert", "Insert/Insert Before", "INS", ""},
                      kModify = {"Modify", "Modify/Relative Modify", "MOD", ""},
                      kDelete = {"Delete", "Delete", "DEL", ""}, kFromTo = {"From To", "From To", "FROM\n  TO", ""};
constexpr ModFunction kEffEditFunctions[] = {
    kUndo,
    kPause,
    kCopy,
    kPaste,
    kAll,
    kInsert,
    kModify,
    kDelete,
    {"Key Frame Loop", "Key Frame Loop", "  KF\nLOOP", ""},
    {"Effect Duration", "Effect Duration", "EFF\nDUR", ""},
    {"Key Frame Duration", "Key Frame Duration", " KF\nDUR", ""},
    {"Delay", "Delay", "DLY", ""},
    {"Constant Duration", "Constant Duration", "CNST\n DUR", ""},
    {"Goto Timecode", "Goto Timecode", "GOTO\n   TC", ""},
    {"Goto Key Frame", "Goto Key Frame(Event)", "GOTO\n   KF", ""},
    kFromTo,
    MODKEY_NO_ASSIGN_ROW,
};
// Goto Event has the same value name as Goto Key Frame in the effect table, so one reported value
// reads GOTO KF there and GOTO EVNT here. Each group therefore has to search its own table.
constexpr ModFunction kMacroEditFunctions[] = {
    kUndo,
    kPause,
    {"Auto Insert", "Auto Insert", "AUTO\nINS", ""},
    kCopy,
    kPaste,
    kAll,
    kInsert,
    kModify,
    kDelete,
    kFromTo,
    {"Goto Event", "Goto Key Frame(Event)", "GOTO\nEVNT", ""},
    MODKEY_NO_ASSIGN_ROW,
};
template <size_t N>
constexpr int32_t Rows(const ModFunction (&)[N]) {
  return static_cast<int32_t>(N);
}

// Mode select: three rows of 46 x 46 keys, the last row in the second and third columns.
constexpr ModKeyBox kModeSelBoxes[8] = {
    {120, 106, 166, 152}, {180, 106, 226, 152}, {240, 106, 286, 152}, {120, 182, 166, 228},
    {180, 182, 226, 228}, {240, 182, 286, 228}, {180, 258, 226, 304}, {240, 258, 286, 304},
};
// Effect and macro edit: four rows of four 56 x 56 keys.
constexpr ModKeyBox Edit(int32_t i) {
  // Key 6 is column 2, row 1, so its box runs from (238, 196) to (294, 252).
  return {110 + 64 * (i % 4), 110 + 86 * (i / 4), 166 + 64 * (i % 4), 166 + 86 * (i / 4)};
}
constexpr ModKeyBox kEditBoxes[16] = {Edit(0), Edit(1), Edit(2),  Edit(3),  Edit(4),  Edit(5),  Edit(6),  Edit(7),
                                      Edit(8), Edit(9), Edit(10), Edit(11), Edit(12), Edit(13), Edit(14), Edit(15)};

// The labels of the fixed keys of a key page (null: the key takes a function).
using FixedLabels = const char* const[kMaxKeys];
// Without initialisers all sixteen pointers are null, so every mode select key takes a function.
constexpr FixedLabels kNoFixed = {};
constexpr FixedLabels kEffectP1Fixed = {"EXIT", nullptr, nullptr, "NEXT\nPAGE", nullptr, nullptr, nullptr, "STOR",
                                        nullptr, nullptr, nullptr, "  RE\nWIND", "SHFT", "<<\nPREV", "    >>\nNEXT",
                                        "RUN"};
// Differs from the first key page in key 12 alone, fixed as SHFT there and assignable here, which
// gives nine assignable keys instead of eight.
constexpr FixedLabels kEffectP2Fixed = {"EXIT", nullptr, nullptr, "NEXT\nPAGE", nullptr, nullptr, nullptr, "STOR",
                                        nullptr, nullptr, nullptr, "  RE\nWIND", nullptr, "<<\nPREV", "    >>\nNEXT",
                                        "RUN"};
// Keys 1-6, 8-11 and 15 take functions, 11 in all.
constexpr FixedLabels kMacroFixed = {"EXIT", nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, "STOR",
                                     nullptr, nullptr, nullptr, nullptr, "SHFT", "<<\nPREV", "    >>\nNEXT", nullptr};

// What tells the three pages apart.
struct MfGroup {
  // Effect and macro edit have the same base; page_part keeps their items apart.
  const char* base;
  const char* what;                // for log lines
  int32_t key_pages;               // 1, or 2 on Eff Edit Assign
  const char* page_part[2];        // the item part naming the key page: "Set", "Effect P1" ..., "Macro"
  // The second pointer is null for a group with one key page and must not be followed.
  const FixedLabels* fixed[2];
  int32_t keys;
  const ModKeyBox* boxes;
  bool flexi;                      // the 56 x 56 key faces
  const ModFunction* functions;
  int32_t rows;                    // with NO ASSIGN
  int32_t label_length;
  // Must be an assignable key on each key page, or Set and Clear would address a fixed one: 0 on
  // mode select, 1 on the edit pages, where key 0 is EXIT.
  int32_t first_key;               // selected at entry and by Default
  int32_t arrow_x, arrow_y;
};

constexpr MfGroup kModeSel = {PNL_MODE_SEL, "Mode Sel Assign key", 1, {"Set", nullptr}, {&kNoFixed, nullptr},
                              8, kModeSelBoxes, false, kModeSelFunctions, Rows(kModeSelFunctions), 17, 0, 346, 190};
constexpr MfGroup kEffEdit = {PNL_EFF_MACRO, "Eff Edit Assign key", 2, {"Effect P1", "Effect P2"},
                              {&kEffectP1Fixed, &kEffectP2Fixed}, 16, kEditBoxes, true, kEffEditFunctions,
                              Rows(kEffEditFunctions), 24, 1, 385, 254};
constexpr MfGroup kMacroEdit = {PNL_EFF_MACRO, "Macro Edit Assign key", 1, {"Macro", nullptr}, {&kMacroFixed, nullptr},
                                16, kEditBoxes, true, kMacroEditFunctions, Rows(kMacroEditFunctions), 21, 1, 385, 254};

// The keys of a group, kept for the whole run.
struct MfPage {
  const MfGroup& group;
  ModKey key[2][kMaxKeys];
  int32_t key_page;   // Eff Edit Assign: 0 "Effect P1", 1 "Effect P2"
  // The key last made current by OnTick or entry, and the one Set and Clear address.
  int32_t selected;
  // The key chosen by a press, a key page switch or Default; OnTick moves it to selected.
  int32_t pending;
  int32_t saved[2];   // the selection of each key page
  bool redraw;
  int32_t function_row;
};
MfPage g_mode_sel = {kModeSel, {}, 0, 0, 0, {}, false, 0};
MfPage g_eff_edit = {kEffEdit, {}, 0, 1, 1, {1, 1}, false, 0};
MfPage g_macro_edit = {kMacroEdit, {}, 0, 1, 1, {1, 1}, false, 0};

// page must be below the group's key_pages, since fixed has no table past that.
bool Fixed(const MfPage& p, int32_t page, int32_t k) { return (*p.group.fixed[page])[k] != nullptr; }

void DrawKey(const MfPage& p, int32_t k, bool selected) {
  if (k < 0 || k >= p.group.keys) return;
  const ModKeyBox& b = p.group.boxes[k];
  // The rectangle reaches up past the number band and still fits the gaps between keys. Drawn in
  // the background colour it takes away the mark of an earlier selection.
  Draw_Rect(b.x0 - 3, b.y0 - 20, b.x1 + 3, b.y1 + 3, selected ? MODKEY_INK : MODKEY_BACKGROUND);
  const char* label = p.key[p.key_page][k].label;
  int32_t image = p.group.flexi ? IMG_PSELs_flexi_off : IMG_PSELs_off;
  if (selected) image = p.group.flexi ? IMG_PSELs_flexi_on : IMG_PSELs_on;
  // Fixed keys keep their own ink and label box whatever the selection; a selected assignable key
  // has its label box moved in by 2 at the left and top.
  if (Fixed(p, p.key_page, k)) ModKey_DrawFace(b, image, b, label, kFixedInk);
  else if (selected) ModKey_DrawFace(b, image, {b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 1}, label, MODKEY_SELECTED_INK);
  else ModKey_DrawFace(b, image, {b.x0, b.y0, b.x1 - 2, b.y1 - 1}, label, MODKEY_INK);
  Screen_UpdateRect(b.x0 - 3, b.y0 - 20, b.x1 + 3, b.y1 + 3);
}

// The numbers over the key page's assignable keys, counted from 1; the bands of fixed keys empty.
void DrawNumbers(const MfPage& p) {
  // Fixed keys don't use up a number. On Effect P1 keys 1, 2 and 4 are shown as 1, 2 and 3, while
  // the net items use the key index, so the third is item 4.
  int32_t number = 0;
  for (int32_t k = 0; k < p.group.keys; ++k) {
    const ModKeyBox& b = p.group.boxes[k];
    const ModKeyBox band = {b.x0 + 2, b.y0 - 14, b.x1, b.y0};
    Fill_Rect(band.x0, band.y0, band.x1, band.y1 - 1, MODKEY_BACKGROUND);
    if (!Fixed(p, p.key_page, k)) ModKey_DrawNumber(band, NumString(++number));
    Screen_UpdateRect(band.x0, band.y0, band.x1, band.y1);
  }
}

void DrawAll(const MfPage& p) {
  for (int32_t k = 0; k < p.group.keys; ++k) DrawKey(p, k, false);
  DrawNumbers(p);
}

// The key page out of sight is subscribed as well, so its labels are kept up while the other is
// shown. Fixed keys are included here; OnReport drops their reports.
void Subscribe(const MfPage& p, const char* word) {
  for (int32_t n = 0; n < p.group.keys; ++n)
    for (int32_t page = 0; page < p.group.key_pages; ++page)
      Net_SendCommandF("%s %s@%s@%d", word, p.group.base, p.group.page_part[page], n);
}

// For Eff Edit Assign the posted text equals the item of the matching Page Select button.
void PostKeyPage(const MfPage& p, const char* name) { Local_PostF("LOCAL@%s@Page#%s", p.group.base, name); }

// Eff Edit Assign's Page Select: the key page of that name (an unknown name keeps the current one).
void SwitchKeyPage(MfPage& p, const char* name) {
  PostKeyPage(p, name);
  for (int32_t page = 0; page < p.group.key_pages; ++page)
    if (sw::Equals(name, p.group.page_part[page])) p.key_page = page;
  DrawAll(p);
  // The key last chosen on that key page comes back. selected still holds the index from before
  // the switch; the tick requested below draws that index unselected and then moves selected on.
  p.pending = p.saved[p.key_page];
  DrawKey(p, p.pending, true);
  p.redraw = true;
}

// The labels must be filled and the selection reset before SwitchKeyPage or DrawAll runs, as both
// draw from them.
void Enter(MfPage& p) {
  const MfGroup& g = p.group;
  if (g.key_pages > 1) PostKeyPage(p, g.page_part[p.key_page]);
  Subscribe(p, "add");
  ModKey_FillList(1, g.functions, g.rows - 1);
  NB_SetRange(1, 1, g.rows - 1);
  for (int32_t page = 0; page < g.key_pages; ++page)
    for (int32_t k = 0; k < g.keys; ++k) {
      ModKey& key = p.key[page][k];
      SafeStrCopy(key.number, NumString(k), sizeof key.number);
      // Fixed keys get their text here and keep it; the others stay empty until a report for them
      // comes in.
      SafeStrCopy(key.label, Fixed(p, page, k) ? (*g.fixed[page])[k] : "", sizeof key.label);
    }
  if (p.function_row < 0 || p.function_row >= g.rows - 1) p.function_row = 0;
  List_SetCurrentRow(1, p.function_row);
  NB_SetVar(1, p.function_row + 1);
  // Both key pages start again at first_key, while key_page and function_row carry over from the
  // last visit.
  p.selected = p.pending = p.saved[0] = p.saved[1] = g.first_key;
  p.redraw = false;
  if (g.key_pages > 1) {
    SwitchKeyPage(p, g.page_part[p.key_page]);
  } else {
    DrawAll(p);
    DrawKey(p, p.selected, true);
  }
  ModKey_DrawArrow(g.arrow_x, g.arrow_y);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51});
}

void OnTick(MfPage& p) {
  if (!p.redraw) return;
  p.redraw = false;
  // Unselect first: when both are the same key, the second call leaves it marked.
  DrawKey(p, p.selected, false);
  DrawKey(p, p.pending, true);
  p.selected = p.pending;
}

void OnPress(MfPage& p, int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) return;
  const int32_t k = ModKey_HitIndex(p.group.boxes, p.group.keys, x, y);
  // Fixed keys can't be selected, which keeps Set and Clear off them.
  if (k < 0 || Fixed(p, p.key_page, k)) return;
  const int32_t before = p.pending;
  p.pending = k;
  p.saved[p.key_page] = k;
  if (k != before) p.redraw = true;
}

void OnReport(MfPage& p, const char* path, const char* value) {
  const MfGroup& g = p.group;
  for (int32_t page = 0; page < g.key_pages; ++page) {
    char prefix[NET_LINE_SIZE];
    std::snprintf(prefix, sizeof prefix, "%s@%s@", g.base, g.page_part[page]);
    int32_t k = 0;
    // The item names its key page, so a path that doesn't fit this prefix is tried against the
    // next one.
    if (!ModKey_ReadKey(g.what, path, prefix, 0, g.keys - 1, &k)) continue;
    if (Fixed(p, page, k)) return;
    const int32_t f = ModKey_FindFunction(g.functions, g.rows, value);
    if (f < 0) return;
    const size_t size = std::min<size_t>(static_cast<size_t>(g.label_length) + 1, MODKEY_LABEL_SIZE);
    SafeStrCopy(p.key[page][k].label, g.functions[f].panel, size);
    // A report for the hidden key page is stored but not drawn; SwitchKeyPage draws it later.
    if (page == p.key_page) DrawKey(p, k, k == p.selected);
    return;
  }
}

void OnButton(MfPage& p, const char* path, const char* value) {
  if (!std::strstr(path, "LOCAL")) return;
  const MfGroup& g = p.group;
  // Set, Clear and Default act on the key page in view. With key 4 of Effect P1 selected and list
  // row 0, Set sends the item part Effect P1@4 with the value Undo.
  const char* part = g.page_part[p.key_page];
  const bool locked = EngSetup_PageLocked() != 0;
  if (std::strstr(path, "@Set")) {
    if (!locked && p.function_row >= 0 && p.function_row < g.rows - 1)
      Net_SendCommandF("put %s@%s@%s#%s", g.base, part, p.key[p.key_page][p.selected].number,
                       g.functions[p.function_row].name);
  } else if (std::strstr(path, "@Clear")) {
    if (!locked) Net_SendCommandF("put %s@%s@%s#%s", g.base, part, p.key[p.key_page][p.selected].number, MODKEY_NO_ASSIGN);
  } else if (std::strstr(path, "@Default")) {
    if (locked) return;
    Net_SendCommandF("put %s@%s@Default#%s", g.base, part, MODKEY_NO_ASSIGN);
    p.pending = g.first_key;
    // Groups with one key page can skip this: saved is read back only in SwitchKeyPage, which they
    // don't reach.
    if (g.key_pages > 1) p.saved[p.key_page] = g.first_key;
    p.redraw = true;
  } else if (g.key_pages > 1 && std::strstr(path, "Page")) {
    // The lock isn't tested here, so the key pages of a locked page can still be viewed.
    SwitchKeyPage(p, value);
  }
}

int32_t Proc(MfPage& p, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK: OnTick(p); break;
    case MSG_PRESS: OnPress(p, static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnReport(p, sw::Text(a), sw::Text(b)); break;
    case LMSG_LISTSEL:
      if (a != 1) break;
      // List rows count from 0 and knob values from 1. The row is then read back, so function_row
      // holds what the list has as current.
      NB_SetVar(1, static_cast<double>(b) + 1);
      p.function_row = List_GetCurrentRow(1);
      break;
    case LMSG_KNOBVAR:
      if (a != 1) break;
      List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
      p.function_row = List_GetCurrentRow(1);
      break;
    case LMSG_BTNSEL: OnButton(p, sw::Text(a), sw::Text(b)); break;
    default: break;
  }
  return 0;
}

// Returns 1 on leaving and 0 on entry. Leaving ends the subscriptions but keeps the MfPage.
int32_t Create(MfPage& p, int32_t on) {
  if (!on) {
    Subscribe(p, "remove");
    return 1;
  }
  Enter(p);
  return 0;
}

constexpr const char* kPageCaption = "Page Select";

}  // namespace

// These items say Multi Function where PNL_MODE_SEL says Multi Function Module. OnButton looks
// just for LOCAL and the button's own word and builds commands from the group's base, so the
// difference doesn't reach the net.
const ButtonRecord MfModeSelButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_MODE_SEL_LOCAL),
    PNL_BUTTONS_END,
};
const KnobRecord MfModeSelKnobs[] = {
    {1, "Mode Sel\nAssign", 16, 1, 9, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const ListRecord MfModeSelLists[] = {
    {1, 2, 9, 438, 76, {"No", "Mode Select Assign"}, {50, 160}, {1, 999}, 0, 1, 0, 76, 298, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MfModeSelPair = {EsPnlConfigPgmBtnMfModeSelAssign_Proc, EsPnlConfigPgmBtnMfModeSelAssign_Create};

// The names after Page# must equal the page_part entries of kEffEdit; SwitchKeyPage compares them
// and stays on the current key page if none fits.
const ButtonRecord MfEffEditButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_EFF_MACRO_LOCAL),
    PnlButton(53, BT_SELECT, "1", kPageCaption, PNL_EFF_MACRO_LOCAL "@Page#Effect P1"),
    PnlButton(54, BT_SELECT, "2", kPageCaption, PNL_EFF_MACRO_LOCAL "@Page#Effect P2"),
    PNL_BUTTONS_END,
};
const KnobRecord MfEffEditKnobs[] = {
    {1, "Button\nAssign", 16, 1, 16, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const ListRecord MfEffEditLists[] = {
    {1, 2, 15, 438, 76, {"No", "Button Assign"}, {60, 150}, {1, 999}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MfEffEditPair = {EsPnlConfigPgmBtnMfEffEditAssign_Proc, EsPnlConfigPgmBtnMfEffEditAssign_Create};

const ButtonRecord MfMacroEditButtons[] = {
    MODKEY_SET_CLEAR_DEFAULT(PNL_EFF_MACRO_LOCAL),
    PNL_BUTTONS_END,
};
// The limit of 11 is the macro table without its no-assign row; Enter sets the same range from the
// table, so a new function needs both changed.
const KnobRecord MfMacroEditKnobs[] = {
    {1, "Button\nAssign", 16, 1, 11, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const ListRecord MfMacroEditLists[] = {
    {1, 2, 11, 438, 76, {"No", "Button Assign"}, {60, 150}, {1, 999}, 0, 1, 0, 76, 341, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair MfMacroEditPair = {EsPnlConfigPgmBtnMfMacroEditAssign_Proc,
                                      EsPnlConfigPgmBtnMfMacroEditAssign_Create};

// PageProcPair takes these functions without an MfPage argument, so each page has its own two that
// bind its state.
int32_t EsPnlConfigPgmBtnMfModeSelAssign_Create(int32_t on) { return Create(g_mode_sel, on); }
int32_t EsPnlConfigPgmBtnMfModeSelAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_mode_sel, code, a, b);
}
int32_t EsPnlConfigPgmBtnMfEffEditAssign_Create(int32_t on) { return Create(g_eff_edit, on); }
int32_t EsPnlConfigPgmBtnMfEffEditAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_eff_edit, code, a, b);
}
int32_t EsPnlConfigPgmBtnMfMacroEditAssign_Create(int32_t on) { return Create(g_macro_edit, on); }
int32_t EsPnlConfigPgmBtnMfMacroEditAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_macro_edit, code, a, b);
}
