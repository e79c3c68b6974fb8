// Engineering Setup > Switcher > Device Interface > GPI Input > H/L Set: the high and low values
// of the level slot at the GPI Input page's current row; the Format form also sets the high and
// low format of each format converter (FC Format Assign) for that port and slot.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/text.h"
#include "pages/setup_devices/gpi/switcher_gpi.h"
#include "pages/setup_switcher/eng_switcher.h"

namespace {

// These button paths begin with LOCAL, so the MSG_ITEM case in HandleCommon skips values on them;
// a press is handled through LMSG_BTNSEL instead.
#define SW_GPI_HL_LOCAL "LOCAL@" SW_GPI_INPUT "@H/L Set"

// Capacity of the picker, passed to GpiHlPicker_Collect as its limit; g.count tells how many rows
// are filled.
constexpr int32_t kChoiceRows = 23;
constexpr int32_t kFcRows = 6;
constexpr int32_t kFrameDelay = 0x14;
// Fails ValidFcCode, so a side holding it is shown as dashes and goes out as kUnsetSide when the
// other side is set.
constexpr int32_t kNoCode = -1;
constexpr int32_t kUnsetSide = 4;  // the side of a converter that has no valid code yet
const char* const kFcItems[kFcRows] = {"Input1-4", "Input5-8", "Input9-12", "Input13-16", "Output1-2", "Output3-4"};
const char* const kFcNames[kFcRows] = {"FC Input1-4",   "FC Input5-8",  "FC Input9-12",
                                       "FC Input13-16", "FC Output1-2", "FC Output3-4"};
// Numbers follow the form's rows, not the converters: on a three-row form, Output1-2 is numbered
// 3.
const char* const kRowNumbers[kFcRows] = {"1", "2", "3", "4", "5", "6"};
// The converter rows of the smaller forms: no third and fourth input converters (setup target of
// model type 1024), and swmenu4's system type 2048 (the active switcher's model type) with only the
// first two inputs and the first output.
const int32_t kRowsOf4[] = {0, 1, 4, 5};
// List row 2 of this form is converter 4 (Output1-2), so a list row must pass through FcRowOf
// before it indexes kFcItems, kFcNames or g.fc.
const int32_t kRowsOf3[] = {0, 1, 4};

// Raw codes as received or chosen; they are checked with ValidFcCode when shown or sent, not when
// stored.
struct FcCodes {
  int32_t high, low;
};

// One state serves both the H/L page and the Format form, so each Init and Proc sets format_form
// before anything else uses it. Only the first count picker rows are usable. The fc array is
// indexed by zero-based port, zero-based slot and converter 0..5, never by the displayed row.
struct State {
  GpiHlChoice* table;
  GpiHlPickerRow picker[kChoiceRows];
  int32_t count;
  FcCodes fc[GPI_PORTS][SW_GPI_SLOTS_PER_PORT][kFcRows];
  int32_t fc_rows;
  bool format_form;
} g;

// Knob 2 follows the choice row of list 4. Its range here is a starting value; NB_SetRange widens
// it to g.count once the choices are known.
const KnobRecord kItemKnobs[] = {
    {2, "Item No", 16, 1, 2, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Knob 1 follows the converter row of list 3 and knob 2 the choice row of list 4; both ranges are
// narrowed to the rows really present.
const KnobRecord kFormatKnobs[] = {
    {1, "No", 16, 1, kFcRows, "Panel@Common@Knob0", 1},
    {2, "Item No", 16, 1, kChoiceRows, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

bool Locked() { return SetupLock_PageLocked() != 0; }
// Null when the input page has no valid current row. SlotPort and SlotIndex do no such check, so
// Slot() must have succeeded before they are used. Row 10, for example, gives port index 1 and
// slot index 2, which is port 2, slot 3.
SwGpiInputSlot* Slot() { return SwGpiInRow >= 0 && SwGpiInRow < SW_GPI_SLOTS ? &SwGpiInSlots[SwGpiInRow] : nullptr; }
int32_t SlotPort() { return SwGpiInRow / SW_GPI_SLOTS_PER_PORT; }
int32_t SlotIndex() { return SwGpiInRow % SW_GPI_SLOTS_PER_PORT; }

// The group is tested as well as the action, because an action number is matched only within its
// group; Aspect, for instance, is recognised in the non-zero groups.
bool IsFormat(const SwGpiActionEntry* e) { return e && e->group == 0 && e->action == SW_GPI_ACT_FORMAT; }
bool IsSideFlags(const SwGpiActionEntry* e) { return e && e->group == 0 && e->action == SW_GPI_ACT_SIDE_FLAGS; }

// Decides which codes are displayed and which may accompany the other side in a put. The two frame
// synchronizer codes 0x80 and 0x81 count only outside the FourMe build.
bool ValidFcCode(int32_t code) {
  if (code >= 0 && code <= 13) return true;
  return !build::FourMe && (code == 0x80 || code == 0x81);
}
// The two FS codes get fixed labels before the table is searched; a code the table lacks yields
// dashes.
const char* FcShortName(int32_t code) {
  if (code == 0x80) return "480i/59.94(FS)";
  if (code == 0x81) return "576i/50(FS)";
  const GpiHlChoice* c = GpiHlChoice_FindCode(code, SwGpiFormatChoices);
  return c ? c->name : " ----- ";
}

// The converter row (0..5) of a list-3 row, -1 outside the form's rows.
int32_t FcRowOf(int32_t list_row) {
  if (list_row < 0 || list_row >= g.fc_rows) return -1;
  if (g.fc_rows == 4) return kRowsOf4[list_row];
  if (g.fc_rows == 3) return kRowsOf3[list_row];
  return list_row;
}
// Input converters come first in every form: four of them in the six-row form, two in the smaller
// ones.
bool InputRow(int32_t list_row) { return list_row >= 0 && list_row < (g.fc_rows == kFcRows ? 4 : 2); }
int32_t FormRows() {
  if (build::FourMe) return SystemType == 2048 ? 3 : kFcRows;
  return SetupTargetModelType == 1024 ? 4 : kFcRows;
}

// Reads the selection at the moment of the call. Null when no choice row is current or the picker
// is empty, so callers must check it.
GpiHlChoice* PickedChoice() {
  const int32_t row = List_GetCurrentRow(4);
  return row >= 0 && row < g.count ? g.picker[row].entry : nullptr;
}

// ---- Showing ----

void ShowHighLow(const SwGpiInputSlot& s) {
  // With no choices to pick from, the cells of list 2 are left as they are.
  if (g.count < 1) return;
  List_SetCell(2, 1, 0, s.high ? s.high->name : " ");
  List_SetCell(2, 2, 0, s.low ? s.low->name : " ");
  // Choices are compared by pointer, so both sides are marked when they name the same table entry;
  // two unset sides are not marked.
  const uint8_t red = s.high && s.high == s.low ? 2 : 0;
  List_SetCellAttr(2, 1, 0, red);
  List_SetCellAttr(2, 2, 0, red);
  List_Refresh(2);
}

// In the Format form the first cell of list 2 reads "SWR", to tell the slot's own formats from the
// converters' in list 3.
void ShowSlot(const SwGpiInputSlot& s) {
  List_SetCell(1, 0, 0, s.port);
  List_SetCell(1, 1, 0, s.slot);
  List_SetCell(1, 2, 0, s.text);
  List_Refresh(1);
  List_SetCell(2, 0, 0, g.format_form ? "SWR" : s.text);
  List_Refresh(2);
}

// Needs a valid slot row and fc_rows already set. A pair is marked only if both codes are valid
// and equal, so two unset sides stay plain.
void ShowFcRows() {
  for (int32_t i = 0; i < g.fc_rows; ++i) {
    const int32_t r = FcRowOf(i);
    const FcCodes& c = g.fc[SlotPort()][SlotIndex()][r];
    List_SetCell(3, 0, i, kRowNumbers[i]);
    List_SetCell(3, 1, i, kFcNames[r]);
    const bool high = ValidFcCode(c.high), low = ValidFcCode(c.low);
    const uint8_t red = high && low && c.high == c.low ? 2 : 0;
    List_SetCell(3, 2, i, high ? FcShortName(c.high) : " ----- ");
    List_SetCell(3, 3, i, low ? FcShortName(c.low) : " ----- ");
    List_SetCellAttr(3, 2, i, high ? red : 0);
    List_SetCellAttr(3, 3, i, low ? red : 0);
  }
  List_Refresh(3);
}

// The choice table of the slot's entry, with the Format table's shown flags of the moment.
void FillChoices(const SwGpiActionEntry* e) {
  // The old rows are dropped first, so an action without choices ends with count 0 and
  // PickedChoice returns null.
  for (GpiHlPickerRow& row : g.picker) row.entry = nullptr;
  g.count = 0;
  g.table = nullptr;
  if (IsFormat(e)) {
    // The shown flags are written into the shared Format table itself, and must be set before
    // GpiHlPicker_Collect runs. Codes 0x0C and 0x0D depend on ActiveSwrCount, so the number of
    // choices can differ from one fill to the next. The entry with code -1 ends the table.
    for (GpiHlChoice* c = SwGpiFormatChoices; c->code != -1; ++c) {
      if (c->code == 0x05 || c->code == 0x0A) c->shown = 0;
      if (c->code == kFrameDelay) c->shown = 1;
      if (c->code == 0x0C || c->code == 0x0D) c->shown = ActiveSwrCount >= 1 ? 1 : 0;
    }
    g.table = SwGpiFormatChoices;
    NB_Create(kFormatKnobs, "");
  } else if (e && e->group != 0 && e->action == SW_GPI_ACT_ASPECT) {
    g.table = SwGpiAspectChoices;
    NB_Create(kItemKnobs, "");
  } else if (e && e->group == 0 && e->action == SW_GPI_ACT_LEVEL_ENABLE) {
    g.table = SwGpiLevelEnableChoices;
    NB_Create(kItemKnobs, "");
  } else {
    // Without this the knobs would keep the table of the previous action.
    NB_ClearTable();
  }
  if (g.table) g.count = GpiHlPicker_Collect(g.table, g.picker, kChoiceRows);
  GpiHlPicker_Show(4, g.picker, g.count);
}

// Keeps list and knob in step: list rows count from 0 and the knob from 1, so row 4 puts the knob
// at 5.
void SelectChoice(int32_t row) {
  List_SetCurrentRow(4, row);
  NB_SetVar(2, row + 1);
}

// Used when the slot has no H/L choices any more. List 1 is kept, so port and number stay visible;
// count 0 makes later selections and knob turns do nothing.
void ClearAll() {
  g.table = nullptr;
  g.count = 0;
  for (int32_t list = 2; list <= 4; ++list) {
    List_Clear(list);
    List_Refresh(list);
  }
  if (g.format_form) SwButtons_Inhibit({49, 50, 51, 52});
  else SwButtons_Inhibit({49, 50});
  NB_ClearTable();
}

// The Format form's buttons follow the choice and the converter row.
void UpdateButtons() {
  // Returns early while either side of the slot is unset, leaving the buttons as the caller set
  // them. Under the lock it must not run on, since the branches below release buttons.
  const SwGpiInputSlot* s = Slot();
  const GpiHlChoice* c = PickedChoice();
  if (!g.format_form || !s || !s->high || !s->low || !c || Locked()) return;
  const int32_t row = List_GetCurrentRow(3);
  // The FS formats can be given only to an input converter, not to the slot itself or to an output
  // converter.
  if (c->code == 0x80 || c->code == 0x81) {
    SwButtons_Inhibit({49, 50});
    SwButtons_Inhibit({51, 52}, InputRow(row) ? 0 : 1);
  } else if (c->code == kFrameDelay) {
    // Frame Delay takes over the slot's own format, so each side is released by that side's code.
    // With high 0x02 and low 0x05 on an input row, button 51 is released and 52 stays inhibited.
    SwButtons_Inhibit({49, 50, 51, 52});
    auto delayable = [](int32_t code) { return code == 0x0B || code == 0x02 || code == 0x03 || code == 0x04; };
    if (InputRow(row)) {
      if (delayable(s->high->code)) BT_SetInhibit(51, 0);
      if (delayable(s->low->code)) BT_SetInhibit(52, 0);
    }
  } else {
    SwButtons_Inhibit({49, 50, 51, 52}, 0);
  }
}

// Fills the choices again for the slot; the choice row stays while the action is the same.
void Refresh(SwGpiInputSlot& s, bool same) {
  // Read before list 4 is refilled, so the operator's choice can be restored below.
  const int32_t row = List_GetCurrentRow(4);
  FillChoices(s.entry);
  if (g.format_form) {
    ShowFcRows();
    if (!Locked()) SwButtons_Inhibit({49, 50, 51, 52}, 0);
    NB_SetRange(1, 1, g.fc_rows);
    NB_SetVar(1, List_GetCurrentRow(3) + 1);
  } else if (!Locked()) {
    SwButtons_Inhibit({49, 50}, 0);
  }
  // An empty picker still gets the range 1..1, not 1..0.
  NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
  // The old row is kept only if it still exists: row 6 survives with seven or more choices,
  // otherwise the first row is taken.
  SelectChoice(same && row >= 0 && row < g.count ? row : 0);
  ShowHighLow(s);
  // Must come last: it reads the rows just selected and narrows the buttons released above.
  UpdateButtons();
}

// ---- Sending ----

int32_t SendFcHighLow(const char* item) {
  // Sets one side of the selected converter. The new code is stored at once, but list 3 is redrawn
  // only when a value arrives through OnConverterValue.
  SwGpiInputSlot* s = Slot();
  const GpiHlChoice* c = PickedChoice();
  const int32_t r = FcRowOf(List_GetCurrentRow(3));
  if (!s || !s->entry || !c || r < 0) return -1;
  const bool high = std::strstr(item, "@H Set") != nullptr;
  if (!high && !std::strstr(item, "@L Set")) return -1;
  FcCodes& codes = g.fc[SlotPort()][SlotIndex()][r];
  if (c->code == kFrameDelay) {
    // Frame Delay copies the slot's own format into the converter.
    const GpiHlChoice* own = high ? s->high : s->low;
    // Leaves before anything is stored or sent when the slot has no format on this side.
    if (!own) return -1;
    (high ? codes.high : codes.low) = own->code;
  } else {
    (high ? codes.high : codes.low) = c->code;
  }
  // A put carries both sides, so the untouched one needs a code too. Setting high to 11 while low
  // is still -1 sends "#11,4"; the stored low stays -1.
  const int32_t h = ValidFcCode(codes.high) ? codes.high : kUnsetSide;
  const int32_t l = ValidFcCode(codes.low) ? codes.low : kUnsetSide;
  Net_SendCommandF("put %s@%s@%s@%s#%d,%d", SW_GPI_FC_FORMAT, kFcItems[r], s->port, s->slot, high ? codes.high : h,
                   high ? l : codes.low);
  return 0;
}

void OnButton(const char* item) {
  SwGpiInputSlot* s = Slot();
  if (!s) return;
  // Tested first because these paths also end in "@H Set" or "@L Set", like the buttons for the
  // slot itself.
  if (std::strncmp(item, SW_GPI_HL_LOCAL "@FC Input/Output@", sizeof(SW_GPI_HL_LOCAL "@FC Input/Output@") - 1) == 0) {
    SendFcHighLow(item);
    return;
  }
  // Redrawn only after a successful send, when a Format choice is already stored in the slot.
  if (SwGpiHLSet_SendPut(item, *s, PickedChoice()) == 0) ShowHighLow(*s);
}

// ---- Values ----

bool OnConverterValue(const char* path, const char* value) {
  // False means the path belongs to something else and the caller should try the slot. A malformed
  // converter value still returns true, so it is dropped and not offered further.
  constexpr size_t kBase = sizeof(SW_GPI_FC_FORMAT "@") - 1;  // 61
  if (std::strncmp(path, SW_GPI_FC_FORMAT "@", kBase) != 0) return false;
  int32_t r = -1;
  for (int32_t i = 0; i < kFcRows && r < 0; ++i)
    if (std::strstr(path, kFcItems[i])) r = i;
  if (r < 0) return true;
  // The path must end in exactly one port digit, "@" and one slot digit. For "Input1-4@3@5", at is
  // 61 + 8 + 1 = 70 and the length 73, giving port index 2 and slot index 4.
  const size_t at = kBase + std::strlen(kFcItems[r]) + 1;
  if (std::strlen(path) != at + 3 || path[at + 1] != '@') return true;
  const int32_t port = path[at] - '1', slot = path[at + 2] - '1';
  if (port < 0 || port >= GPI_PORTS || slot < 0 || slot >= SW_GPI_SLOTS_PER_PORT) return true;
  char buffer[NET_LINE_SIZE];
  char* f[2];
  int32_t high = 0, low = 0;
  if (!listener::SplitExactly(value, buffer, f, 2) ||
      !Num_Read("FC Format Assign high", f[0], INT32_MIN, INT32_MAX, &high) ||
      !Num_Read("FC Format Assign low", f[1], INT32_MIN, INT32_MAX, &low))
    return true;
  // Values for other ports and slots are kept too, since the subscription covers them; only the
  // shown slot causes a redraw.
  g.fc[port][slot][r] = {high, low};
  if (port == SlotPort() && slot == SlotIndex()) ShowFcRows();
  return true;
}

// A value while the slot holds an entry; returns 1 when the slot lost it.
int32_t OnSlotValue(const char* path, const char* value) {
  // The caller must have checked that the slot holds an entry, as it is dereferenced here without
  // a test.
  SwGpiInputSlot* s = Slot();
  if (!std::strstr(path, SW_GPI_INPUT)) return 0;
  // Copied before SwGpiIn_OfferValue, which writes the slot table and may replace or remove the
  // entry; the comparison for "same" needs the old values.
  const uint32_t group = s->entry->group;
  const int32_t action = s->entry->action;
  bool trigger = false;
  const int32_t r = SwGpiIn_OfferValue(path, value, &trigger);
  // A trigger value concerns a whole port, so the shown row can be affected although the parsed
  // row is the port's first.
  if (!SwGpiIn_ValueHoldsRow(r, trigger, SwGpiInRow)) return 0;
  if (!s->entry) {
    ClearAll();
    return 1;
  }
  ShowSlot(*s);
  const bool same = s->entry->group == group && s->entry->action == action;
  // The new action has no high and low choices. The form hands over to the H/L page, while the H/L
  // page stays open with its lists emptied.
  if (!SwGpiIn_IsHlAction(s->entry)) {
    if (g.format_form) RequestedPageId = SW_GPI_HL_SET_PAGE;
    else ClearAll();
    return 0;
  }
  if (IsFormat(s->entry) != g.format_form) {
    // A slot that turned into a Format slot moves to the form, in 3D mode too. One that was a
    // Format slot already stays: in 3D mode this page is the one opened for Format slots, and the
    // answers to its own subscriptions must not send it to the form. The form gives an Aspect or
    // Level Enable slot back to the H/L page.
    if (g.format_form || !same) RequestedPageId = g.format_form ? SW_GPI_HL_SET_PAGE : SW_GPI_HL_FORMAT_PAGE;
    // The H/L page is being left for the form, so filling its choices again is skipped.
    if (!g.format_form && !same) return 0;
  }
  Refresh(*s, same);
  return 0;
}

// The trigger path names just the port, the other two the port and slot. The paths are built from
// the slot passed in, so "remove" must get the same slot as "add" to cancel the same
// subscriptions.
void SubscribeSlot(const char* word, const SwGpiInputSlot& s) {
  Net_SendCommandF("%s %s@Trigger Type@%s", word, SW_GPI_INPUT, s.port);
  Net_SendCommandF("%s %s@Action Type@%s@%s", word, SW_GPI_INPUT, s.port, s.slot);
  Net_SendCommandF("%s %s@Action Type Region@%s@%s", word, SW_GPI_INPUT, s.port, s.slot);
}

// Covers every converter, even those a smaller form does not show: 6 converters x 8 ports x 8
// slots make 384 commands.
void SubscribeConverters(const char* word) {
  for (const char* item : kFcItems)
    for (int32_t port = 1; port <= GPI_PORTS; ++port)
      for (int32_t slot = 1; slot <= SW_GPI_SLOTS_PER_PORT; ++slot)
        Net_SendCommandF("%s %s@%s@%d@%d", word, SW_GPI_FC_FORMAT, item, port, slot);
}

// Shared by both pages; the branches for list 3, knob 1 and converter values act only when
// format_form is set. Returns -1 without a valid slot row, 1 when a value took the slot's entry
// away, otherwise 0.
int32_t HandleCommon(uint32_t code, intptr_t a, intptr_t b) {
  if (!Slot()) return -1;
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: {
      // A slot without an entry (one that lost it while shown) or with Side Flags takes no values,
      // the converters' neither.
      const SwGpiActionEntry* e = Slot()->entry;
      // This test also protects OnSlotValue, which reads the entry straight away.
      if (!e || IsSideFlags(e)) break;
      const char* path = listener::ItemPath(a);
      if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) break;
      if (g.format_form && OnConverterValue(path, listener::ItemValue(b))) break;
      return OnSlotValue(path, listener::ItemValue(b));
    }
    case LMSG_LISTSEL:
      if (a == 4 && v >= 0 && v < g.count) {
        SelectChoice(v);
        UpdateButtons();
      } else if (a == 3 && g.format_form && v >= 0 && v < g.fc_rows) {
        NB_SetVar(1, v + 1);
        UpdateButtons();
      }
      break;
    // Knob values count from 1 and are checked against the current row count before they become
    // list rows.
    case LMSG_KNOBVAR:
      if (a == 2 && v >= 1 && v <= g.count) {
        SelectChoice(v - 1);
        UpdateButtons();
      } else if (a == 1 && g.format_form && v >= 1 && v <= g.fc_rows) {
        List_SetCurrentRow(3, v - 1);
        UpdateButtons();
      }
      break;
    case LMSG_BTNSEL:
      // The lock stops only the buttons; selecting rows and receiving values go on.
      if (!Locked()) OnButton(listener::ItemPath(a));
      break;
    default: break;
  }
  return 0;
}

}  // namespace

// ---- 0x73370003 ----

const ButtonRecord SwitcherGpiHlSetButtons[] = {
    SwButton(49, BT_MOMENTARY, "H Set", nullptr, SW_GPI_HL_LOCAL "@H Set#*"),
    SwButton(50, BT_MOMENTARY, "L Set", nullptr, SW_GPI_HL_LOCAL "@L Set#*"),
    SW_BUTTONS_END,
};
// There is no list 3 here, as this page has no converters. The record with id 0 ends the table.
const ListRecord SwitcherGpiHlSetLists[] = {
    {1, 3, 1, 100, 76, {"Port", "No", "Action"}, {45, 35, 190}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {2, 3, 1, 100, 207, {"", "H", "L"}, {190, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {4, 2, 11, 508, 76, {"No", "Item"}, {35, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherGpiHlSetPair = {SwitcherGpiHlSetPage_Proc, SwitcherGpiHlSetPage_Init};

// Returns 1 after closing or when the slot has no entry, and 0 once it is shown and subscribed.
// Closing uses the current row again, so that row must still be the one the page was opened with.
int32_t SwitcherGpiHlSetPage_Init(int32_t on) {
  SwGpiInputSlot* s = Slot();
  if (!s) return -1;
  g.format_form = false;
  if (!on) {
    SubscribeSlot("remove", *s);
    return 1;
  }
  // Inhibited before the checks, so a slot without H/L choices, or a locked page, leaves them that
  // way.
  SwButtons_Inhibit({49, 50});
  g.table = nullptr;
  g.count = 0;
  g.fc_rows = 0;
  if (!s->entry) return 1;
  ShowSlot(*s);
  if (SwGpiIn_IsHlAction(s->entry)) {
    FillChoices(s->entry);
    if (!Locked()) SwButtons_Inhibit({49, 50}, 0);
    NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
    SelectChoice(0);
    ShowHighLow(*s);
  } else if (IsSideFlags(s->entry)) {
    List_SetCell(2, 1, 0, "Off");
    List_SetCell(2, 2, 0, "On");
    List_Refresh(2);
  }
  SubscribeSlot("add", *s);
  return 0;
}

// The flag is set again on each message because the Format form shares the same state.
int32_t SwitcherGpiHlSetPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  g.format_form = false;
  return HandleCommon(code, a, b);
}

// ---- 0x73370103 and 0x73370203: the Format form ----

const ButtonRecord SwitcherGpiHlFormatButtons[] = {
    SwButton(49, BT_MOMENTARY, "H Set", "@SWR", SW_GPI_HL_LOCAL "@H Set#*"),
    SwButton(50, BT_MOMENTARY, "L Set", "@SWR", SW_GPI_HL_LOCAL "@L Set#*"),
    SwButton(51, BT_MOMENTARY, "H Set", "@FC Input/Output", SW_GPI_HL_LOCAL "@FC Input/Output@H Set#*"),
    SwButton(52, BT_MOMENTARY, "L Set", "@FC Input/Output", SW_GPI_HL_LOCAL "@FC Input/Output@L Set#*"),
    SW_BUTTONS_END,
};
// List 3 has six rows for the largest form; fc_rows decides how many are filled and selectable.
const ListRecord SwitcherGpiHlFormatLists[] = {
    {1, 3, 1, 100, 76, {"Port", "No", "Action"}, {45, 35, 190}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {2, 3, 1, 100, 164, {"", "H", "L"}, {160, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {3, 4, 6, 100, 230, {"No", "Format Converter", "H", "L"}, {35, 125, 105, 105}, {1, LIST_SEPARATOR_NONE}, 0, 1,
     0, 0, 0, 0},
    {4, 2, 13, 478, 76, {"No", "Item"}, {35, 135}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 384, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherGpiHlFormatItemButtons[] = {
    SwButton(49, BT_MOMENTARY, "H Set", "@Item", SW_GPI_HL_LOCAL "@H Set#*"),
    SwButton(50, BT_MOMENTARY, "L Set", "@Item", SW_GPI_HL_LOCAL "@L Set#*"),
    SwButton(51, BT_MOMENTARY, "H Set", "@FC Input1-8", SW_GPI_HL_LOCAL "@FC1@H Set#*"),
    SwButton(52, BT_MOMENTARY, "L Set", "@FC Input1-8", SW_GPI_HL_LOCAL "@FC1@L Set#*"),
    SW_BUTTONS_END,
};
const ListRecord SwitcherGpiHlFormatItemLists[] = {
    {1, 3, 1, 100, 76, {"Port", "No", "Action"}, {45, 35, 215}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {2, 2, 2, 135, 150, {"Item", ""}, {130, 130}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {3, 2, 2, 135, 250, {"Item", ""}, {130, 130}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {4, 2, 11, 403, 76, {"No", "Item"}, {35, 210}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherGpiHlFormatPair = {SwitcherGpiHlFormatPage_Proc, SwitcherGpiHlFormatPage_Init};

// Opens with the first converter and first choice selected. When closing, it cancels the converter
// subscriptions as well as the slot's.
int32_t SwitcherGpiHlFormatPage_Init(int32_t on) {
  SwGpiInputSlot* s = Slot();
  if (!s) return -1;
  g.format_form = true;
  if (!on) {
    SubscribeSlot("remove", *s);
    SubscribeConverters("remove");
    return 1;
  }
  // Set before the knob range and ShowFcRows, which both depend on it.
  g.fc_rows = FormRows();
  if (!s->entry) return 1;
  ShowSlot(*s);
  FillChoices(s->entry);
  if (Locked()) SwButtons_Inhibit({49, 50, 51, 52});
  NB_SetRange(1, 1, g.fc_rows);
  NB_SetVar(1, 1);
  List_SetCurrentRow(3, 0);
  NB_SetRange(2, 1, g.count > 0 ? g.count : 1);
  SelectChoice(0);
  ShowHighLow(*s);
  SubscribeSlot("add", *s);
  SubscribeConverters("add");
  // Drops the codes of an earlier visit, so the converters show dashes until their values arrive.
  for (auto& port : g.fc)
    for (auto& slot : port)
      for (FcCodes& c : slot) c = {kNoCode, kNoCode};
  ShowFcRows();
  // Runs after both rows are selected, since the buttons depend on the choice and on the converter
  // row.
  UpdateButtons();
  return 0;
}

int32_t SwitcherGpiHlFormatPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  g.format_form = true;
  return HandleCommon(code, a, b);
}
