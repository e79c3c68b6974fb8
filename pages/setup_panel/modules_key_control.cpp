// The Key Control Module page and its Button Assign page.
#include "pages/setup_panel/modules_key_control.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/modules_compact_key.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Counts the key control modules in seven rows of up to four slots from the KY Unit Config
// reports, numbers the first four and lets one be picked; a second page assigns functions to the
// picked module's 30 keys. Both pages share this one model: the module page leaves its pick in
// module, and the assign page turns that into the keyer name in its item paths. On the module
// page, reports and presses set redraw flags that the next tick acts on, while the assign page
// draws at once. A key's new label comes from the server's report, not from the put command.
KeyControlModel PnlKeyControl;

namespace {

using sw::Equals;

constexpr RgbColor kWhite = 0xFFFFFF, kGround = 0x100E18, kSelected = 0x00DDD4;
constexpr const char* kUnitConfig = "Engineering Setup@Panel@Config@Compact Key Module Assign@KY Unit Config@";
constexpr const char* kCompactKeyBase = "Engineering Setup@Panel@Config@Compact Key Module Assign";
constexpr const char* kMeAssign = "Engineering Setup@Panel@Config@M/E Assign";
#define KC_KEYS_BASE "Engineering Setup@Panel@Config@Program Button@Key Control Module@Button Assign@"
constexpr const char* kRowNames[7] = {"1st Row", "2nd Row", "3rd Row", "4th Row", "Ext1", "Ext2", "Ext3"};
constexpr const char* kModuleNames[KC_MODULES] = {"1st", "2nd", "3rd", "4th"};
constexpr const char* kKeyers[KC_MODULES] = {"Keyer1", "Keyer2", "Keyer3", "Keyer4"};
// 255 lies outside 0..27, so it stands for no slot to draw off. Slot 24 is the first of row 6, the
// last row, so after entry the first report of any row that holds a module takes the selection
// over.
constexpr int32_t kNoSlot = 255, kStartSlot = 24;

struct KcBox {
  int32_t x0, y0, x1, y1;
};
// Slots run four to a row. Rows 0..3 sit in the left table and 4..6 in the right one, counted from
// its top again. Slot 18 is row 4, place 2, so its box starts at x = 494 + 100 = 594, y = 132 and
// ends at 640, 178.
KcBox SlotBox(int32_t s) {
  const int32_t r = s / 4, p = s % 4;
  const int32_t i = r < 4 ? r : r - 4;
  const int32_t x = (r < 4 ? 191 : 494) + 50 * p;
  return {x, 132 + 50 * i, x + 46, 178 + 50 * i};
}
bool In(const KcBox& b, int32_t x, int32_t y) { return b.x0 <= x && x < b.x1 && b.y0 <= y && y < b.y1; }

constexpr const char* kMainLabels[] = {"1st", "2nd", "3rd", "4th"};
constexpr const char* kExtLabels[] = {"1", "2", "3"};
constexpr PnlModuleTable kMainTable = {100, 136, 188, 389, 4, "Main Base", 100, 200, "Row", "Key Control Module",
                                       kMainLabels};
constexpr PnlModuleTable kExtTable = {402, 440, 492, 692, 3, "Extension Port", 450, 575, "Ext", "Key Control Module",
                                      kExtLabels};

bool SlotExists(int32_t s) { return s >= 0 && s < KC_SLOTS && s % 4 < PnlKeyControl.count[s / 4]; }
// The numbering entry (0..3) of a slot, -1 for none.
int32_t EntryOf(int32_t s) {
  // Unused entries hold slot -1, so without the s >= 0 test a lookup of -1 would return an unused
  // entry.
  for (int32_t e = 0; e < KC_MODULES; ++e)
    if (PnlKeyControl.entries[e].slot == s && s >= 0) return e;
  return -1;
}

// The value is read as codes of two characters, at most eight of them, and the codes "16" and "17"
// are counted. "160017" gives 2, and a null or empty value gives 0. Stepping by two keeps a "16"
// that straddles two codes, as in "0160", from counting.
int32_t KeyControlCount(const char* value) {
  int32_t count = 0;
  const size_t length = value ? std::strlen(value) : 0;
  for (size_t at = 0; at + 2 <= length && at < 16; at += 2)
    if (std::strncmp(value + at, "16", 2) == 0 || std::strncmp(value + at, "17", 2) == 0) ++count;
  return count;
}

// Gives the four numbers to the first occupied slots in row order, then makes module agree with
// selected. With two modules in row 1 and one in row 4 the entries get slots 4, 5 and 16, and the
// fourth stays -1. A selection without a number falls back to the first entry; with no modules at
// all, module becomes 0 and selected stays.
void Renumber() {
  KeyControlModel& k = PnlKeyControl;
  int32_t used = 0;
  for (KcModuleEntry& e : k.entries) e.slot = -1;
  for (int32_t r = 0; r < 7 && used < KC_MODULES; ++r)
    for (int32_t p = 0; p < k.count[r] && p < 4 && used < KC_MODULES; ++p) k.entries[used++].slot = r * 4 + p;
  if (used == 0) {
    k.module = 0;
  } else if (EntryOf(k.selected) < 0) {
    k.selected = k.entries[0].slot;
    k.module = 1;
  } else {
    k.module = EntryOf(k.selected) + 1;
  }
}

// A row with modules takes the selection when it is at or above the selected slot's row. So,
// unless a slot is pressed meanwhile, the entry reports end on the first slot of the topmost
// occupied row, whatever order they come in. Another report of the selected row moves the pick
// back to that row's first slot. Renumber comes after this because it derives module from
// selected.
void OnUnitConfig(int32_t r, const char* value) {
  KeyControlModel& k = PnlKeyControl;
  k.count[r] = KeyControlCount(value);
  if (k.count[r] > 0 && r <= k.selected / 4) {
    k.last_drawn = k.selected;
    k.selected = r * 4;
  }
  Renumber();
  k.redraw_slots = 1;
}

// The row number after the KY Unit Config prefix, -1 when the path has none in 0..6.
int32_t UnitConfigRow(const char* path) {
  const char* rest = nullptr;
  int32_t r = -1;
  if (!listener::HasPrefix(path, kUnitConfig, &rest)) return -1;
  if (!*rest || std::strspn(rest, "0123456789") != std::strlen(rest)) return -1;
  if (!Num_Read("KY Unit Config row", rest, 0, 6, &r)) return -1;
  return r;
}

void DrawSlotOn(int32_t s, const char* name) {
  const KcBox b = SlotBox(s);
  Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_on));
  Draw_TextCentered(b.x0 + 3, b.y0 + 3, b.x1 - 1, b.y1 - 1, name, 3, kSelected);
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
}
void DrawSlotOff(int32_t s, const char* name) {
  const KcBox b = SlotBox(s);
  Blit_Surface(b.x0, b.y0, Graphics_Image(IMG_PSELs_off));
  Draw_TextCentered(b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1, name, 3, kWhite);
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
}
void ClearSlot(int32_t s) {
  const KcBox b = SlotBox(s);
  Fill_RectUpd(b.x0, b.y0, b.x1, b.y1, kGround);
}
const char* EntryName(int32_t s) {
  const int32_t e = EntryOf(s);
  return e >= 0 ? PnlKeyControl.entries[e].name : "";
}

// Redraws just the two slots a press changes. The old one is drawn off, or cleared when it has no
// number any more, and module follows the new one.
void DrawSelectionChange() {
  KeyControlModel& k = PnlKeyControl;
  if (k.selected == k.last_drawn) return;
  if (k.last_drawn >= 0 && k.last_drawn < KC_SLOTS) {
    if (EntryOf(k.last_drawn) >= 0) DrawSlotOff(k.last_drawn, EntryName(k.last_drawn));
    else ClearSlot(k.last_drawn);
  }
  k.module = 0;
  if (EntryOf(k.selected) >= 0) {
    DrawSlotOn(k.selected, EntryName(k.selected));
    k.module = EntryOf(k.selected) + 1;
  } else {
    // A module past the fourth has no number: it cannot be picked.
    if (k.selected >= 0 && k.selected < KC_SLOTS) ClearSlot(k.selected);
    k.selected = kStartSlot;
  }
  k.last_drawn = k.selected;
}

// Clears each slot before drawing, so that a module that has gone leaves no picture behind. The
// Button Assign button is inhibited while the page is locked or module is 0 or -1.
void DrawAllSlots() {
  KeyControlModel& k = PnlKeyControl;
  for (int32_t s = 0; s < KC_SLOTS; ++s) {
    ClearSlot(s);
    if (!SlotExists(s)) continue;
    if (s == k.selected) {
      DrawSlotOn(s, EntryName(s));
      if (EntryOf(s) >= 0) k.module = EntryOf(s) + 1;
    } else {
      DrawSlotOff(s, EntryName(s));
    }
  }
  if (EngSetup_PageLocked()) BT_SetInhibit(49, 1);
  else BT_SetInhibit(49, k.module < 1 ? 1 : 0);
}

void DrawMeCells() {
  for (int32_t r = 0; r < 7; ++r) {
    const PnlModuleTable& table = r < 4 ? kMainTable : kExtTable;
    PnlModuleTable_DrawMe(table, r < 4 ? r : r - 4, PnlModule_MeShort(PnlKeyControl.me[r]));
  }
}

void SubscribeUnitConfig(const char* word) {
  for (int32_t r = 0; r < 7; ++r) Net_SendCommandF("%s %s@KY Unit Config@%d", word, kCompactKeyBase, r);
}

}  // namespace

// ---- Key Control Module ---------------------------------------------------------------------------

const ButtonRecord KeyControlButtons[] = {
    PnlButton(49, BT_JUMP, "Button\nAssign", nullptr, "#73210029"),
    PNL_BUTTONS_END,
};
const KnobRecord KeyControlKnobs[] = {{0, nullptr, 0, 0, 0, nullptr, 0}};
const PageProcPair KeyControlPair = {EsPnlConfigKeyControlModule_Proc, EsPnlConfigKeyControlModule_Create};

// Leaving returns 1 and entry 0. The M/E assignments are read once rather than subscribed, so
// leaving has only the row subscriptions to remove.
int32_t EsPnlConfigKeyControlModule_Create(int32_t on) {
  KeyControlModel& k = PnlKeyControl;
  if (!on) {
    SubscribeUnitConfig("remove");
    return 1;
  }
  SubscribeUnitConfig("add");
  for (const char* row : kRowNames) Net_SendCommandF("read %s@%s", kMeAssign, row);
  // -1 lasts until a KY Unit Config report lets Renumber set 0 or a number. The Button Assign page
  // tests for it to know that it has to subscribe to those reports itself.
  k.module = -1;
  k.selected = kStartSlot;
  k.last_drawn = kNoSlot;
  for (int32_t r = 0; r < 7; ++r) {
    k.me[r] = 6;
    k.count[r] = 0;
  }
  for (int32_t e = 0; e < KC_MODULES; ++e) {
    k.entries[e].slot = -1;
    SafeStrCopy(k.entries[e].name, kModuleNames[e], sizeof k.entries[e].name);
  }
  PnlModuleTable_Draw(kMainTable);
  PnlModuleTable_Draw(kExtTable);
  if (EngSetup_PageLocked()) BT_SetInhibit(49, 1);
  k.redraw_me = k.redraw_selection = 0;
  k.redraw_slots = 1;
  return 0;
}

int32_t EsPnlConfigKeyControlModule_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  KeyControlModel& k = PnlKeyControl;
  switch (code) {
    case MSG_TICK:
      if (k.redraw_me) {
        k.redraw_me = 0;
        DrawMeCells();
      }
      if (k.redraw_selection) {
        k.redraw_selection = 0;
        DrawSelectionChange();
      }
      if (k.redraw_slots) {
        k.redraw_slots = 0;
        DrawAllSlots();
      }
      break;
    case MSG_PRESS: {
      if (EngSetup_PageLocked()) break;
      for (int32_t s = 0; s < KC_SLOTS; ++s) {
        if (!SlotExists(s) || !In(SlotBox(s), static_cast<int32_t>(a), static_cast<int32_t>(b))) continue;
        if (s != k.selected) {
          // The slot drawn selected is the one to draw off: after a KY Unit Config report moved the
          // selection, the slot remembered as drawn is not the one lit.
          k.last_drawn = k.selected;
          k.selected = s;
          k.redraw_selection = 1;
        }
        break;
      }
      break;
    }
    case MSG_ITEM: {
      if (!a) break;
      const char* path = sw::Text(a);
      const char* value = sw::Text(b);
      const int32_t r = UnitConfigRow(path);
      if (r >= 0) {
        OnUnitConfig(r, value);
      } else if (listener::HasPrefix(path, "Engineering Setup@Panel@Config@M/E Assign@")) {
        for (int32_t i = 0; i < 7; ++i) {
          if (!std::strstr(path, kRowNames[i])) continue;
          const int32_t me = PnlModule_MeOfValue(value);
          if (me >= 0) k.me[i] = me;
          k.redraw_me = 1;
          break;
        }
      }
      break;
    }
    default: break;
  }
  return 0;
}

// ---- Button Assign --------------------------------------------------------------------------------

namespace {

// One function under three texts: list is shown in the function list, name is sent and matched
// with reports, and label is drawn on the key. The first keyer is listed as "Key1", sent as "KEY
// 1" and drawn as "KEY1".
struct KcFunctionRow {
  int32_t code;
  const char* list;
  const char* name;
  const char* label;
  int32_t never;  // never offered nor matched
};
#define KC_NEVER(CODE, NAME) {CODE, NAME, NAME, "", 1}
#define KC_SAME(CODE, NAME, LABEL) {CODE, NAME, NAME, LABEL, 0}
// From 0 to 61 the code equals the index, and offered holds such indexes. Without the rows marked
// never, 39 functions are left, or 38 when row 16 is left out too.
constexpr KcFunctionRow kKcFunctions[] = {
    {0, "NO ASSIGN", "NO ASSIGN", "", 1},
    {1, "M/E1", "M/E 1", "M/E\n  1", 0}, {2, "M/E2", "M/E 2", "M/E\n  2", 0}, {3, "M/E3", "M/E 3", "M/E\n  3", 0},
    {4, "M/E4", "M/E 4", "M/E\n  4", 0}, {5, "M/E5", "M/E 5", "M/E\n  5", 0}, KC_SAME(6, "P/P", "P/P"),
    {7, "Key1", "KEY 1", "KEY1", 0}, {8, "Key2", "KEY 2", "KEY2", 0}, {9, "Key3", "KEY 3", "KEY3", 0},
    {10, "Key4", "KEY 4", "KEY4", 0}, {11, "Key5", "KEY 5", "KEY5", 0}, {12, "Key6", "KEY 6", "KEY6", 0},
    {13, "Key7", "KEY 7", "KEY7", 0}, {14, "Key8", "KEY 8", "KEY8", 0},
    {15, "Transition", "Main Transition", "TRANS", 0}, KC_SAME(16, "Sub Transition", "  SUB\nTRANS"),
    KC_SAME(17, "Luminance Key", "LUM"), KC_SAME(18, "Linear Key", "LIN"), KC_SAME(19, "Chroma Key", "CRK"),
    KC_SAME(20, "Color Vector Key", "CVK"), KC_SAME(21, "Key Wipe Pattern Key", "PTN"),
    KC_NEVER(22, "Wipe Pattern"), KC_SAME(23, "Auto Select", "AUTO\n  SEL"), KC_SAME(24, "Split", "SPLIT"),
    KC_NEVER(25, "Self"), KC_SAME(26, "Matte Fill", "MATTE\n  FILL"), KC_NEVER(27, "Key Invert"),
    KC_NEVER(28, "Sample Mark"), KC_NEVER(29, "Auto Chroma Key"), KC_SAME(30, "Key Drop", " KEY\nDROP"),
    KC_SAME(31, "Border", "BDR"), KC_SAME(32, "Drop Border", "DROP\n BDR"), KC_SAME(33, "Shadow", "SHDW"),
    KC_SAME(34, "Out Line", " OUT\n LINE"), KC_SAME(35, "Emboss", "EMBOS"), KC_SAME(36, "Soft Edge", " SOFT\n EDGE"),
    KC_SAME(37, "Zabton", "ZABTN"), KC_SAME(38, "Main Mask", " MAIN\n MASK"), KC_SAME(39, "Sub Mask", " SUB\nMASK"),
    KC_SAME(40, "Show Key", "SHOW\n  KEY"), KC_SAME(41, "Resizer", "   RE\nSIZER"),
    KC_SAME(42, "Rotation X", " ROT\n X"), KC_SAME(43, "Rotation Y", " ROT\n Y"),
    KC_NEVER(44, "Border (Wipe/DME)"), KC_NEVER(45, "Soft Border (Wipe/DME)"), KC_NEVER(46, "Soft (Wipe)"),
    KC_NEVER(47, "Edge Matte (Wipe)"), KC_NEVER(48, "1'st Channel (DME)"), KC_NEVER(49, "2'nd Channel (DME)"),
    KC_NEVER(50, "3'rd Channel (DME)"), KC_NEVER(51, "Crop (DME)"), KC_NEVER(52, "4:3 Crop (DME)"),
    KC_NEVER(53, "Size (DME)"), KC_NEVER(54, "Position (Wipe/DME)"), KC_NEVER(55, "Center (Wipe/DME)"),
    KC_NEVER(56, "Limit Set (Wipe/DME)"), KC_NEVER(57, "Pattern Limit (Wipe/DME)"), KC_NEVER(58, "Normal (Wipe/DME)"),
    KC_NEVER(59, "Normal/Reverse (Wipe/DME)"), KC_NEVER(60, "Reverse (Wipe/DME)"), KC_SAME(61, "More", " MORE"),
    {-1, "", "", "", 1},
};
#undef KC_NEVER
#undef KC_SAME
static_assert(sizeof kKcFunctions / sizeof kKcFunctions[0] == KC_FUNCTIONS + 1, "62 rows and the end row");

// Keys run five to a row over six rows. The tops and bottoms are tables because the row pitch
// varies between 70 and 72. Key 7 is row 1, column 2: x 228..274, y 164..210.
constexpr KcBox KeyBox(int32_t n) {
  constexpr int32_t kRowsY[6] = {93, 164, 235, 305, 377, 448};
  constexpr int32_t kRowsBottom[6] = {139, 210, 281, 352, 423, 494};
  constexpr int32_t kColsX[5] = {112, 170, 228, 286, 344};
  return {kColsX[n % 5], kRowsY[n / 5], kColsX[n % 5] + 46, kRowsBottom[n / 5]};
}

bool ModulePicked() { return PnlKeyControl.module >= 1 && PnlKeyControl.module <= KC_MODULES; }
// Needs ModulePicked() to hold: a module of 0 or -1 would index before the table.
const char* Keyer() { return kKeyers[PnlKeyControl.module - 1]; }

// Adds or removes the picked module's 30 items, numbered from 1, as in "Set@Keyer2 Common@5". The
// path depends on module, so a remove has to run with the same module as its add. With none picked
// nothing is sent.
void SubscribeKeys(const char* word) {
  if (!ModulePicked()) return;
  for (int32_t n = 1; n <= KC_KEYS; ++n) Net_SendCommandF("%s %sSet@%s %s@%d", word, KC_KEYS_BASE, Keyer(), "Common", n);
}

void DrawAssignKey(int32_t n) {
  const KcBox b = KeyBox(n);
  const bool selected = ModulePicked() && n == PnlKeyControl.selected_key;
  Blit_Surface(b.x0, b.y0, Graphics_Image(selected ? IMG_PSELs_on : IMG_PSELs_off));
  if (selected) Draw_TextCentered(b.x0 + 2, b.y0 + 2, b.x1 - 2, b.y1 - 1, PnlKeyControl.labels[n], 3, kSelected);
  else Draw_TextCentered(b.x0, b.y0, b.x1 - 2, b.y1 - 1, PnlKeyControl.labels[n], 3, kWhite);
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
}

// Runs on entry and again when a module turns up later, so both branches set the same inhibits and
// list flags instead of relying on the earlier state. offered and labels have to be ready before
// the call.
void DrawAssignPage() {
  KeyControlModel& k = PnlKeyControl;
  Fill_Rect(98, 75, 400, 525, kGround);
  for (int32_t n = 0; n < KC_KEYS; ++n) {
    const KcBox b = KeyBox(n);
    Draw_TextCentered(b.x0 + 2, b.y0 - 14, b.x1, b.y0, NumString(n + 1), 3, kWhite);
    DrawAssignKey(n);
  }
  for (int32_t i = 0; i < k.offered_count; ++i) {
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, kKcFunctions[k.offered[i]].list);
  }
  Fill_Rect(108, 511, 210, 513, kWhite);
  Fill_Rect(292, 511, 386, 513, kWhite);
  Blit_Surface(410, 230, Graphics_Image(IMG_hidariya));
  static constexpr const char* kCaptions[KC_MODULES] = {"1st Module", "2nd Module", "3rd Module", "4th Module"};
  if (!ModulePicked()) {
    // The fade covers the keys and arrow already drawn; the caption is drawn after it and so keeps
    // its full strength.
    Fill_RectAlpha(98, 75, 400, 525, kGround, 200);
    Fill_RectAlpha(410, 230, 456, 276, kGround, 200);
    Draw_Text(216, 506, kCaptions[0], 3, kWhite);
    BT_SetInhibitAll(1);
    List_SetColumnFlag(1, 0, 1);
    List_SetColumnFlag(1, 1, 1);
    for (int32_t i = 0; i < k.offered_count; ++i) List_SetRowAttr(1, i, 1);
  } else {
    Draw_Text(216, 506, kCaptions[k.module - 1], 3, kWhite);
    BT_SetInhibitAll(EngSetup_PageLocked() ? 1 : 0);
    List_SetColumnFlag(1, 0, 0);
    List_SetColumnFlag(1, 1, 0);
    for (int32_t i = 0; i < k.offered_count; ++i) List_SetRowAttr(1, i, 0);
  }
  List_Refresh(1);
  Screen_UpdateRect(98, 75, 446, 525);
}

// Keeps the stored row, the list and the knob in step. The knob counts from 1, so row 0 is knob
// value 1.
void SetFunctionRow(int32_t row) {
  PnlKeyControl.function_row = row;
  List_SetCurrentRow(1, row);
  NB_SetVar(1, row + 1);
}

// Relabels one key from a report; the caller has checked that a module is picked. With Keyer1
// picked, "Set@Keyer1 Common@3" with the value "KEY 1" puts "KEY1" into labels[2]. Only offered
// functions are compared, so a report of "Sub Transition" without MP2, or of a name marked never,
// leaves the label as it was.
void OnKeyValue(const char* path, const char* value) {
  KeyControlModel& k = PnlKeyControl;
  char prefix[160];
  std::snprintf(prefix, sizeof prefix, "%sSet@%s Common@", KC_KEYS_BASE, Keyer());
  const char* rest = nullptr;
  int32_t n = 0;
  if (!listener::HasPrefix(path, prefix, &rest)) return;
  if (!*rest || std::strspn(rest, "0123456789") != std::strlen(rest) ||
      !Num_Read("Key Control Module key", rest, 1, KC_KEYS, &n))
    return;
  for (int32_t i = 0; i < k.offered_count; ++i) {
    const KcFunctionRow& f = kKcFunctions[k.offered[i]];
    // The NO ASSIGN row is never in offered, so its text is tested by itself to empty the label.
    if (Str_CaseCompare(value, "NO ASSIGN") == 0) {
      k.labels[n - 1][0] = 0;
      break;
    }
    if (Equals(value, f.name)) {
      SafeStrCopy(k.labels[n - 1], f.label, sizeof k.labels[n - 1]);
      break;
    }
  }
  DrawAssignKey(n - 1);
}

// item is a key number counted from 1, or "Default" for the whole module. The labels stay as they
// are until OnKeyValue gets the report.
void PutKey(const char* item, const char* value) {
  Net_SendCommandF("put %sSet@%s %s@%s#%s", KC_KEYS_BASE, Keyer(), "Common", item, value);
}

#define KC_LOCAL(WHAT) "LOCAL@Engineering Setup@Panel@Config@Program Button@Key Control Module Button Assign@" WHAT "#*"

}  // namespace

const ButtonRecord KeyControlAssignButtons[] = {
    PnlButton(52, BT_MOMENTARY, "Set", nullptr, KC_LOCAL("Set")),
    PnlButton(53, BT_MOMENTARY, "Clear", nullptr, KC_LOCAL("Clear")),
    PnlButton(54, BT_MOMENTARY, "Default", nullptr, KC_LOCAL("Default")),
    PNL_BUTTONS_END,
};
#undef KC_LOCAL
const ListRecord KeyControlAssignLists[] = {
    {1, 2, 14, 451, 76, {"No", "Button Assign"}, {20, 180}, {1, 999}, 0, 1, 0, 76, 406, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord KeyControlAssignKnobs[] = {
    {1, "Button\nAssign", 16, 1, 62, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair KeyControlAssignPair = {EsPnlConfigKeyControlButtonAssign_Proc,
                                           EsPnlConfigKeyControlButtonAssign_Create};

int32_t EsPnlConfigKeyControlButtonAssign_Create(int32_t on) {
  KeyControlModel& k = PnlKeyControl;
  if (!on) {
    // module may have gone from -1 to 1 while the page was open, so this flag, not module, tells
    // whether the row subscriptions have to be removed.
    if (k.added_unit_config) SubscribeUnitConfig("remove");
    k.added_unit_config = 0;
    SubscribeKeys("remove");
    return 1;
  }
  k.added_unit_config = 0;
  if (k.module == -1) {
    SubscribeUnitConfig("add");
    k.added_unit_config = 1;
  } else if (k.module > KC_MODULES) {
    k.module = 1;
  }
  SubscribeKeys("add");
  const bool mp2 = IsMp2Available() != 0;
  k.offered_count = 0;
  // Starts at 1 to leave out NO ASSIGN. List rows are positions in offered, not table indexes: row
  // 15 is Sub Transition (16) with MP2 and Luminance Key (17) without.
  for (int32_t i = 1; i < KC_FUNCTIONS; ++i) {
    if (kKcFunctions[i].never || (i == 16 && !mp2)) continue;
    k.offered[k.offered_count++] = i;
  }
  for (char* label : k.labels) label[0] = 0;
  if (k.selected_key < 0 || k.selected_key >= KC_KEYS) k.selected_key = 0;
  DrawAssignPage();
  NB_SetRange(1, 1, k.offered_count);
  if (k.function_row < 0) k.function_row = 0;
  // The kept row may lie past the end of a shorter list: 38, the last of 39 rows, becomes 37 when
  // 38 are offered.
  if (k.function_row > k.offered_count - 1) k.function_row = k.offered_count - 1;
  SetFunctionRow(k.function_row);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({52, 53, 54});
  return 0;
}

int32_t EsPnlConfigKeyControlButtonAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  KeyControlModel& k = PnlKeyControl;
  switch (code) {
    case MSG_PRESS: {
      if (EngSetup_PageLocked() || k.module <= 0) break;
      for (int32_t n = 0; n < KC_KEYS; ++n) {
        if (!In(KeyBox(n), static_cast<int32_t>(a), static_cast<int32_t>(b)) || n == k.selected_key) continue;
        const int32_t old = k.selected_key;
        // DrawAssignKey takes the lit key from selected_key, so this has to change before both
        // draws for the old key to come out unlit.
        k.selected_key = n;
        DrawAssignKey(old);
        DrawAssignKey(n);
        break;
      }
      break;
    }
    case MSG_ITEM: {
      if (!a) break;
      const char* path = sw::Text(a);
      if (ModulePicked() && std::strstr(path, Keyer())) {
        OnKeyValue(path, sw::Text(b));
      } else if (k.module == -1 && UnitConfigRow(path) >= 0 && KeyControlCount(sw::Text(b)) > 0) {
        // One row with a module is enough, since whichever modules exist, one of them is the 1st.
        // The keys are subscribed only now because their path needs the keyer name, and the redraw
        // lifts the fade and the inhibits.
        k.module = 1;
        SubscribeKeys("add");
        DrawAssignPage();
      }
      break;
    }
    case LMSG_BTNSEL: {
      if (!ModulePicked()) break;
      const char* path = sw::Text(a);
      // The "@" matters: "Engineering Setup" in every one of these paths also holds "Set", but
      // after a space.
      if (std::strstr(path, "@Set")) {
        const int32_t row = k.function_row;
        if (row >= 0 && row < k.offered_count)
          PutKey(NumString(k.selected_key + 1), kKcFunctions[k.offered[row]].name);
      } else if (std::strstr(path, "@Clear")) {
        PutKey(NumString(k.selected_key + 1), "NO ASSIGN");
      } else if (std::strstr(path, "@Default")) {
        PutKey("Default", "NO ASSIGN");
      }
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1) SetFunctionRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        // The row is read back from the list, so the stored row and the knob follow the row the
        // list really took.
        List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
        SetFunctionRow(List_GetCurrentRow(1));
      }
      break;
    default: break;
  }
  return 0;
}

#undef KC_KEYS_BASE
