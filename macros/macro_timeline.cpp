// The Device > MACRO Timeline pages: Action Assign (what the timeline's action key does) and Rewind
// Action (what a rewind does), each showing the server's choice and sending a new one with "Set".
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "macros/menu_macro_pages.h"
#include "macros/panel_macro.h"

// ---- Descriptor tables ----------------------------------------------------------------------------

const ButtonRecord MacroTimelineAssignButtons[] = {
    MenuMacro_Key(49, "Set", BT_MOMENTARY, 112, 448, "LOCAL@Macro@Timeline@Set#*"),
    MenuMacro_Key(51, "Rewind\nAction", BT_JUMP, 308, 448, "#54410001"),
    {-1},
};
const ButtonRecord MacroTimelineRewindButtons[] = {
    MenuMacro_Key(49, "Set", BT_MOMENTARY, 112, 448, "LOCAL@Macro@TL@Rewind Action@Set#*"),
    {-1},
};
// List 1 has one row for the server's current action, and list 2 has the rows the operator picks
// from. The code addresses both by these ids.
const ListRecord MacroTimelineLists[] = {
    {1, 1, 1, 100, 98, {"Current"}, {200}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {2, 2, 8, 420, 98, {"No", "Action"}, {40, 200}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 98, 297, 0},
    {0},
};
const KnobRecord MacroTimelineKnobs[] = {
    {1, "Action", 16, 1, 4, "Panel@Common@Knob0", 1},
    {0},
};

const PageProcPair MacroTimelineAssignPagePair = {MacroTimelineAssign_Proc, MacroTimelineAssign_Create};
const PageProcPair MacroTimelineRewindPagePair = {MacroTimelineRewind_Proc, MacroTimelineRewind_Create};

namespace {

constexpr int32_t kTextSize = 12;  // 11 characters
constexpr int32_t kRowKnob = 1, kNumberKnob = 3;
// These bounds limit the number knob and are also checked against reported numbers and knob
// values.
constexpr int32_t kNumberMin = 1, kNumberMax = 250;

// One action row: kind, text or number format, its number, the number knob's label ("" none).
struct ActionRow {
  // Links the row to a server code through the page's kinds table; -1 ends the row table.
  int32_t kind;
  char text[kTextSize];
  char format[kTextSize];
  int32_t number;
  char knob_label[kTextSize];
};
// Four bytes of kind, three 12-byte texts and four bytes of number: 4 + 36 + 4 = 44.
static_assert(sizeof(ActionRow) == 44, "the 44-byte action row");

// One of the two pages: its rows (ended by kind -1), its code-to-kind table, items and texts.
struct TimelinePage {
  ActionRow* rows;
  const int32_t* kinds;  // action code 0..3 -> kind
  const char* item;      // the server's item
  const char* set_item;  // the Set key's item
  // Counted from 0, while the row knob and the "No" column count from 1. It keeps its value when
  // the page closes.
  int32_t selected;      // row
  char current[kTextSize];
  // Set when the current text or a row's number changes, cleared by the tick that redraws the
  // lists.
  int32_t redraw;
  // FillRows writes one cell text per row without a bound check, so a row table may hold at most
  // six rows before its end marker.
  char cells[6][kTextSize];
};

// The order here is the display order, not the code order: "No Action" is the last row but has
// kind 0, which is code 0.
ActionRow g_assign_rows[] = {
    {1, "", "Recall-%d", 1, "Recall No"},
    {2, "", "Take-%d", 1, "Take No"},
    {3, "Take All", "", 0, ""},
    {0, "No Action", "", 0, ""},
    {-1, "", "", 0, ""},
};
ActionRow g_rewind_rows[] = {
    {5, "", "Recall-%d", 1, "Recall No"},
    {4, "No Action", "", 0, ""},
    {-1, "", "", 0, ""},
};
constexpr int32_t kAssignKinds[4] = {0, 1, 2, 3};
// Codes 2 and 3 lead to kinds 6 and 7, which no rewind row has, so a report with either code
// leaves the current text as it was.
constexpr int32_t kRewindKinds[4] = {4, 5, 6, 7};

TimelinePage g_assign = {g_assign_rows, kAssignKinds, "Device@MACRO Timeline@Action Assign",
                         "LOCAL@Macro@Timeline@Set", 0, "", 0, {}};
TimelinePage g_rewind = {g_rewind_rows, kRewindKinds, "Device@MACRO Timeline@Rewind Action",
                         "LOCAL@Macro@TL@Rewind Action@Set", 0, "", 0, {}};

// The knob columns without and with the number knob.
const KnobRecord kRowOnly[] = {
    {kRowKnob, "Action", 16, 1, 4, "Panel@Common@Knob0", 1},
    {0},
};
const KnobRecord kRowAndNumber[] = {
    {kRowKnob, "Action", 16, 1, 4, "Panel@Common@Knob0", 1},
    {kNumberKnob, "No", 16, kNumberMin, kNumberMax, "Panel@Common@Knob2", 1},
    {0},
};

int32_t RowCount(const TimelinePage& p) {
  int32_t n = 0;
  while (p.rows[n].kind != -1) ++n;
  return n;
}
bool HasNumber(const ActionRow& r) { return r.format[0] != '\0'; }

// The row's text: its format filled with its number, or its text.
void RowText(const ActionRow& r, int32_t number, char* out) {
  // The longest result, "Recall-250", takes 10 characters and a terminator, which fits the 12
  // bytes.
  if (HasNumber(r)) std::snprintf(out, kTextSize, r.format, number);
  else SafeStrCopy(out, r.text, kTextSize);
}

void FillRows(TimelinePage& p) {
  const int32_t n = RowCount(p);
  for (int32_t i = 0; i < n; ++i) {
    RowText(p.rows[i], p.rows[i].number, p.cells[i]);
    List_SetCell(2, 0, i, NumString(i + 1));
    List_SetCell(2, 1, i, p.cells[i]);
  }
  List_Refresh(2);
}

// The knob column of the selected row's kind.
void ShowKnobs(TimelinePage& p) {
  const ActionRow& r = p.rows[p.selected];
  NB_Create(HasNumber(r) ? kRowAndNumber : kRowOnly, nullptr);
  // Replaces the descriptor's range of 1 to 4 with the page's real row count, for example 1 to 2
  // on the rewind page.
  NB_SetRange(kRowKnob, 1, RowCount(p));
  NB_SetVar(kRowKnob, p.selected + 1);
  if (HasNumber(r)) {
    NB_SetLabel(kNumberKnob, r.knob_label);
    NB_SetVar(kNumberKnob, r.number);
  }
}

// Both the list and the row knob end up here, and each is set to the new row so the two stay in
// step.
void Select(TimelinePage& p, int32_t row) {
  if (row < 0 || row >= RowCount(p)) return;
  // Has to be read before the selection moves, because the knob column is rebuilt only when the
  // number knob appears or disappears. Going from Recall to Take just relabels it; going from Take
  // to Take All rebuilds.
  const bool had_number = HasNumber(p.rows[p.selected]);
  p.selected = row;
  List_SetCurrentRow(2, row);
  List_Refresh(2);
  if (had_number != HasNumber(p.rows[row])) ShowKnobs(p);
  else NB_SetVar(kRowKnob, row + 1);
  if (HasNumber(p.rows[row])) {
    NB_SetLabel(kNumberKnob, p.rows[row].knob_label);
    NB_SetVar(kNumberKnob, p.rows[row].number);
  }
}

// A reported value "code,number": the current action.
void OnValue(TimelinePage& p, const char* value) {
  char copy[64];
  SafeStrCopy(copy, value, sizeof copy);
  char* part[3] = {};
  if (Split_Commas(copy, part, 2) < 2) return;
  int32_t code = 0, number = 0;
  if (!Num_Read("MACRO Timeline action", part[0], 0, 3, &code)) return;
  if (!Num_Read("MACRO Timeline number", part[1], 0, INT32_MAX, &number)) return;
  const int32_t kind = p.kinds[code];
  for (int32_t i = 0; p.rows[i].kind != -1; ++i) {
    if (p.rows[i].kind != kind) continue;
    // Only rows with a format check the number: "0,0" is accepted as No Action, while "1,0" is
    // dropped.
    if (HasNumber(p.rows[i]) && (number < kNumberMin || number > kNumberMax)) return;
    // Uses the reported number, not the row's own, so the operator's pending choice is untouched.
    // On the assign page "1,12" gives kind 1 and the text "Recall-12".
    RowText(p.rows[i], number, p.current);
    p.redraw = 1;
    return;
  }
}

// Runs the kinds table backwards, from the selected row's kind to its code. Take with number 7
// sends code 2 as "#2,7"; a row without a number sends its stored 0. The current text changes only
// when a report arrives.
void Set(const TimelinePage& p) {
  if (p.selected < 0 || p.selected >= RowCount(p)) return;
  const ActionRow& r = p.rows[p.selected];
  for (int32_t code = 0; code < 4; ++code)
    if (p.kinds[code] == r.kind) {
      Net_SendCommandF("put %s#%d,%d", p.item, code, r.number);
      return;
    }
}

int32_t Create(TimelinePage& p, int32_t on) {
  if (!on) {
    Net_SendCommand("put Device@MACRO Timeline@Tally Back#false");
    Net_SendCommandF("remove %s", p.item);
    return 0;
  }
  Net_SendCommand("put Device@MACRO Timeline@Tally Back#true");
  Net_SendCommandF("add %s", p.item);
  Blit_SurfaceUpd(360, 120, Graphics_Image(IMG_migiya));
  // Shows the text of the last accepted report until a new one comes in.
  List_SetCell(1, 0, 0, p.current);
  List_Refresh(1);
  FillRows(p);
  if (p.selected < 0 || p.selected >= RowCount(p)) p.selected = 0;
  List_SetCurrentRow(2, p.selected);
  List_Refresh(2);
  ShowKnobs(p);
  return 0;
}

int32_t Proc(TimelinePage& p, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK:
      // Changes made between two ticks are drawn together in one pass.
      if (p.redraw) {
        p.redraw = 0;
        List_SetCell(1, 0, 0, p.current);
        List_Refresh(1);
        FillRows(p);
      }
      break;
    case MSG_ITEM:
      if (a && b && std::strcmp(reinterpret_cast<const char*>(a), p.item) == 0)
        OnValue(p, reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      if (a == 2) Select(p, static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == kRowKnob) {
        Select(p, static_cast<int32_t>(b) - 1);
      } else if (a == kNumberKnob && HasNumber(p.rows[p.selected]) && b >= kNumberMin && b <= kNumberMax) {
        // Kept in the row itself, so it survives a change of selection and is what Set sends
        // later. Nothing goes to the server here.
        p.rows[p.selected].number = static_cast<int32_t>(b);
        p.redraw = 1;
      }
      break;
    case LMSG_BTNSEL:
      if (MenuMacro_IsItem(a, p.set_item)) Set(p);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

int32_t MacroTimelineAssign_Create(int32_t on) { return Create(g_assign, on); }
int32_t MacroTimelineAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_assign, code, a, b);
}
// Both pages run the same code, but each has its own rows, selection and current text.
int32_t MacroTimelineRewind_Create(int32_t on) { return Create(g_rewind, on); }
int32_t MacroTimelineRewind_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_rewind, code, a, b);
}
