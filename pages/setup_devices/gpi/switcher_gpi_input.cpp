// Engineering Setup > Switcher > Device Interface > GPI Input: the switcher's eight GPI inputs,
// each with one trigger and eight action slots, bound with the page's own target and trigger
// buttons; the slot model the H/L Set pages edit.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_devices/gpi/switcher_gpi.h"
#include "pages/setup_switcher/eng_switcher.h"

// Keeps a table of 64 slots fed by server values, plus one working copy that the operator edits
// before sending. Incoming paths and values are parsed into the table, the changed rows are
// redrawn, and the working copy is reloaded when its row is concerned. Presses, knobs and picker
// choices change the working copy, and Action Set turns it into put commands without writing the
// table, which changes when values are parsed. Rows are numbered by port, then slot, so port 3
// slot 5 is row 20. The trigger belongs to the port but is stored in each of its eight slots. Init
// must reset the table before it subscribes.
SwGpiInputSlot SwGpiInSlots[SW_GPI_SLOTS];
// The table row the working copy was last loaded from; Reload and Init set it together with
// g.work.
int32_t SwGpiInRow = 0;
// Target buttons come first and trigger buttons follow, so a trigger's button index is its
// position plus kTargetButtons. The GPI Output page draws and marks this same array, so each page
// resets it on entry.
GpiPageButton SwGpiPageButtons[GPI_IN_PAGE_BUTTONS];

namespace {

// Items under this prefix also contain SW_GPI_INPUT, which is why OnValue has to drop LOCAL paths
// before it offers a value to the parsers.
#define SW_GPI_IN_LOCAL "LOCAL@" SW_GPI_INPUT

constexpr int32_t kPickerRows = 92;
constexpr int32_t kTargetButtons = GPI_IN_TARGET_BUTTONS;
constexpr int32_t kPageButtons = GPI_IN_PAGE_BUTTONS;
// The trigger codes of the trigger buttons, in the buttons' order.
constexpr int32_t kTriggerOf[GPI_IN_TRIGGER_BUTTONS] = {GPI_TRIGGER_RISING, GPI_TRIGGER_FALLING, GPI_TRIGGER_ANY,
                                                        GPI_TRIGGER_LEVEL, GPI_TRIGGER_NOP};
// The trigger words the server uses, by trigger code.
const char* const kTriggerWords[] = {"No Operation", "Level", "Rising Edge", "Falling Edge", "Any Edge"};

// The picker rows and the working slot point at catalogue entries and own nothing. Edits in work
// are lost when Reload copies a table row over it.
struct State {
  SwGpiInputSlot work;
  SwGpiPickerRow picker[kPickerRows];
  const KnobRecord* knobs;  // the knob table in use, null until the next knob update
} g;

// The first number of each record is the knob number that OnKnob switches on and NB_SetVar
// addresses. The Action knob's range of 1 to 1 is replaced by SetKnobTable once the picker's
// length is known.
const KnobRecord kBaseKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "No", 16, 1, SW_GPI_SLOTS_PER_PORT, "Panel@Common@Knob1", 1},
    {3, "Action", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// Used when the picked action takes a register argument: the base knobs plus knob 4, whose range
// SetKnobTable narrows or widens to suit the argument kind.
const KnobRecord kRegisterKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "No", 16, 1, SW_GPI_SLOTS_PER_PORT, "Panel@Common@Knob1", 1},
    {3, "Action", 16, 1, 1, "Panel@Common@Knob2", 1},
    {4, "Reg No", 16, 1, 99, "Panel@Common@Knob3", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

bool Locked() { return SetupLock_PageLocked() != 0; }
bool ValidRow(int32_t row) { return row >= 0 && row < SW_GPI_SLOTS; }
// Falls back to row 0 when the list reports no valid selection, so callers can index SwGpiInSlots
// without a check of their own.
int32_t CurrentRow() {
  const int32_t row = List_GetCurrentRow(1);
  return ValidRow(row) ? row : 0;
}

// The target name of a target button's model target ("M/E-1" ... "P/P", "Common/Setup").
const char* TargetName(int32_t target) {
  // Indices below GPI_BANKS are M/E banks and GPI_BANKS itself is P/P. Anything else, negative
  // values included, gets the last name, so callers must pass a valid index.
  static const char* const kBanks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
  if (target >= 0 && target < GPI_BANKS) return kBanks[target];
  return target == GPI_BANKS ? "P/P" : "Common/Setup";
}
// The model target (0..GPI_BANKS + 1) of a target text, -1 for none.
int32_t TargetOf(const char* text) {
  // Inverts TargetName by trying each index. The single space that ResetSlots stores matches no
  // name and gives -1, which is how an unset target is recognised.
  for (int32_t t = 0; t <= GPI_BANKS + 1; ++t)
    if (std::strcmp(text, TargetName(t)) == 0) return t;
  return -1;
}

int32_t PickedCount() {
  // Counts up to the first row without an entry, so the picker has to be filled from the top
  // without gaps.
  int32_t n = 0;
  while (n < kPickerRows && g.picker[n].entry) ++n;
  return n;
}

// Sub programs are not offered; the side flags by the switcher model and the second M/E program.
void SetShownFlags() {
  // Writes the flags into the shared catalogue. Init calls this before subscribing, so the flags
  // are settled by the time values are parsed and lists are picked.
  const int32_t m = SetupTargetModelType;
  const bool side = m == 16 || m == 32 || m == 64 || m == 128 || m == 512 || m == 1024;
  const bool util = side && IsMp2Available() != 0;
  for (SwGpiActionEntry& e : SwGpiInputCatalogue) {
    // An action of -1 ends one list inside the catalogue, not the catalogue itself, so the loop
    // steps over it and goes on with the next list.
    if (e.action == -1) continue;
    if (e.action == SW_GPI_ACT_SIDE_FLAGS)
      e.shown = std::strncmp(e.name, "Bkgd", 4) == 0 ? side : util;
    else if (std::strncmp(e.name, "Sub ", 4) == 0)
      e.shown = 0;
  }
}

// Unset texts are a single space rather than an empty string. Port and slot are 1-based texts
// worked out from the row: row 10 gives port 10 / 8 + 1 = 2 and slot 10 % 8 + 1 = 3.
// SendPortSetting puts these texts straight into its paths.
void ResetSlots() {
  for (int32_t r = 0; r < SW_GPI_SLOTS; ++r) {
    SwGpiInputSlot& s = SwGpiInSlots[r];
    s = SwGpiInputSlot{};
    std::snprintf(s.port, sizeof s.port, "%d", r / SW_GPI_SLOTS_PER_PORT + 1);
    std::snprintf(s.slot, sizeof s.slot, "%d", r % SW_GPI_SLOTS_PER_PORT + 1);
    SafeStrCopy(s.trigger, " ", sizeof s.trigger);
    SafeStrCopy(s.target, " ", sizeof s.target);
    SafeStrCopy(s.text, " ", sizeof s.text);
  }
}

// Port and trigger apply to all eight slots, so they are written on the slot 1 row alone. While
// the trigger text is not recognised, the trigger cell and the action cell's attribute keep what
// they had.
void ShowSlotRow(int32_t r) {
  const SwGpiInputSlot& s = SwGpiInSlots[r];
  const bool first = std::strcmp(s.slot, "1") == 0;
  List_SetCell(1, 0, r, first ? s.port : " ");
  List_SetCell(1, 1, r, s.slot);
  List_SetCell(1, 2, r, s.text);
  const int32_t t = SwGpi_InputTriggerIndex(s.trigger);
  if (t >= 0) {
    if (first) List_SetCell(1, 3, r, s.trigger);
    List_SetCellAttr(1, 2, r, t == GPI_TRIGGER_NOP ? 1 : 0);
  }
  List_Refresh(1);
}

// Finds the button of each group by comparing texts and passes -1 when none matches. Button 54,
// H/L Set, is released for a Level trigger only, because high and low choices have no use with an
// edge.
void MarkButtons(const char* target, const char* trigger) {
  int32_t target_button = -1, trigger_button = -1;
  for (int32_t i = 0; i < kTargetButtons; ++i)
    if (std::strcmp(target, TargetName(GpiInputButtonTarget[i])) == 0) target_button = i;
  for (int32_t i = 0; i < GPI_IN_TRIGGER_BUTTONS; ++i)
    if (std::strcmp(trigger, Gpi_InputTriggerKeyword(kTriggerOf[i])) == 0) trigger_button = kTargetButtons + i;
  GpiPageButtons_Mark(SwGpiPageButtons, 0, kTargetButtons - 1, target_button);
  GpiPageButtons_Mark(SwGpiPageButtons, kTargetButtons, kPageButtons - 1, trigger_button);
  BT_SetInhibit(54, std::strcmp(trigger, "_LEVEL") == 0 ? 0 : 1);
}

// Needs the picker filled first, since both the argument kind and the Action range come from it.
// When the page is locked, the base table is used and the register knob is left out.
void SetKnobTable(int32_t p) {
  if (p < 0 || p >= kPickerRows - 1) return;
  const SwGpiActionEntry* e = g.picker[p].entry;
  const uint32_t argkind = e ? e->argkind : 0;
  const KnobRecord* table = argkind != 0 && !Locked() ? kRegisterKnobs : kBaseKnobs;
  // The knobs are created again only when the table really changes. Init sets g.knobs to null so
  // that the first call creates them.
  if (table != g.knobs) {
    g.knobs = table;
    NB_Create(table, "");
  }
  const int32_t count = PickedCount();
  // An empty picker still gets the range 1 to 1, so the knob's upper limit does not fall below its
  // lower one.
  NB_SetRange(3, 1, count > 0 ? count : 1);
  int32_t lo = 0, hi = 0;
  if (!Locked() && Gpi_RegisterRange(argkind, false, &lo, &hi)) NB_SetRange(4, lo, hi);
}

// Knobs count from 1 while rows count from 0: row 20 shows port 3 and slot 5. A register of 0
// means not set and clears knob 4, as does a value above 99.
void ShowKnobs(int32_t row, int32_t picker_number, uint32_t reg) {
  NB_SetVar(1, row / SW_GPI_SLOTS_PER_PORT + 1);
  NB_SetVar(2, row % SW_GPI_SLOTS_PER_PORT + 1);
  if (picker_number >= 1) NB_SetVar(3, picker_number);
  else NB_ClearVar(3);
  if (Locked()) return;
  if (reg >= 1 && reg <= 99) NB_SetVar(4, reg);
  else NB_ClearVar(4);
}

// The working copy follows slot row r; trigger_only marks only the trigger button (after a trigger
// value) instead of both groups.
void Reload(int32_t r, bool trigger_only) {
  // The order matters here: the picker is filled from the new working copy's list, then searched
  // for its entry, and SetKnobTable reads the picker row found. Unsent edits in g.work are
  // overwritten.
  SwGpiInRow = r;
  g.work = SwGpiInSlots[r];
  GpiPicker_Fill(g.work.list, g.picker, kPickerRows);
  int32_t p = 0;
  if (const SwGpiActionEntry* e = g.work.entry)
    p = SwGpiPicker_IndexOf(e->group, e->action, e->bus, e->index, g.picker, kPickerRows);
  List_SetCurrentRow(2, p);
  if (trigger_only) {
    int32_t trigger_button = -1;
    for (int32_t i = 0; i < GPI_IN_TRIGGER_BUTTONS; ++i)
      if (std::strcmp(g.work.trigger, Gpi_InputTriggerKeyword(kTriggerOf[i])) == 0) trigger_button = kTargetButtons + i;
    GpiPageButtons_Mark(SwGpiPageButtons, kTargetButtons, kPageButtons - 1, trigger_button);
    BT_SetInhibit(54, std::strcmp(g.work.trigger, "_LEVEL") == 0 ? 0 : 1);
  } else {
    MarkButtons(g.work.target, g.work.trigger);
  }
  SetKnobTable(p);
  ShowKnobs(r, p + 1, g.work.reg);
}

void SelectRow(int32_t r) {
  if (!ValidRow(r)) return;
  List_SetCurrentRow(1, r);
  Reload(r, false);
}

// Register and high/low choices belong to the action they were made for, so a new pick clears
// them. The change stays in the working copy until Action Set sends it; an empty picker row leaves
// the old entry in place.
void SelectPicker(int32_t p) {
  if (p < 0 || p >= kPickerRows) return;
  List_SetCurrentRow(2, p);
  g.work.reg = 0;
  g.work.high = g.work.low = nullptr;
  if (SwGpiActionEntry* e = g.picker[p].entry) g.work.entry = e;
  SetKnobTable(p);
  ShowKnobs(CurrentRow(), p + 1, g.work.reg);
}

// A target button names the target, a trigger button the trigger; the list of both, null when
// either is not set.
SwGpiActionEntry* ListForButton(int32_t button, SwGpiInputSlot& work) {
  // The text is stored in work even when the result is null, so target and trigger can be pressed
  // in either order and the second press finds the list. Level has lists of its own, while the
  // remaining triggers ask with the same false flag.
  if (button < kTargetButtons) {
    SafeStrCopy(work.target, TargetName(GpiInputButtonTarget[button]), sizeof work.target);
    GpiPageButtons_Mark(SwGpiPageButtons, 0, kTargetButtons - 1, button);
  } else {
    SafeStrCopy(work.trigger, Gpi_InputTriggerKeyword(kTriggerOf[button - kTargetButtons]), sizeof work.trigger);
    GpiPageButtons_Mark(SwGpiPageButtons, kTargetButtons, kPageButtons - 1, button);
  }
  const int32_t trigger = SwGpi_InputTriggerIndex(work.trigger);
  const int32_t target = TargetOf(work.target);
  if (trigger < 0 || target < 0) return nullptr;
  return SwGpiInput_ListForTarget(target, trigger == GPI_TRIGGER_LEVEL);
}

void OnPress(int32_t x, int32_t y) {
  if (Locked()) return;
  const int32_t i = GpiPageButtons_Hit(SwGpiPageButtons, kPageButtons, x, y);
  if (i < 0) return;
  SwGpiActionEntry* list = ListForButton(i, g.work);
  // When the list stays the same, the picked action, register and choices are kept. Going from
  // Rising to Falling with one target asks for the list with identical arguments, so only the
  // trigger text changes.
  if (list == g.work.list) return;
  g.work.list = list;
  g.work.reg = 0;
  g.work.high = g.work.low = nullptr;
  GpiPicker_Fill(list, g.picker, kPickerRows);
  List_SetCurrentRow(2, 0);
  if (SwGpiActionEntry* e = g.picker[0].entry) g.work.entry = e;
  SetKnobTable(0);
  ShowKnobs(CurrentRow(), 1, g.work.reg);
}

void OnKnob(int32_t knob, int32_t v) {
  const int32_t row = CurrentRow();
  // A port change keeps the slot and a slot change keeps the port. From row 20 (port 3, slot 5),
  // knob 1 at 4 selects 3 * 8 + 4 = 28, and knob 2 at 1 selects 2 * 8 + 0 = 16.
  const int32_t port = row / SW_GPI_SLOTS_PER_PORT, slot = row % SW_GPI_SLOTS_PER_PORT;
  switch (knob) {
    case 1:
      // A knob value equal to the current position is ignored; selecting the row again would
      // reload the working copy and drop unsent edits.
      if (v >= 1 && v <= GPI_PORTS && v != port + 1) SelectRow((v - 1) * SW_GPI_SLOTS_PER_PORT + slot);
      break;
    case 2:
      if (v >= 1 && v <= SW_GPI_SLOTS_PER_PORT && v != slot + 1) SelectRow(port * SW_GPI_SLOTS_PER_PORT + v - 1);
      break;
    case 3:
      if (v >= 1 && v <= kPickerRows && v - 1 != List_GetCurrentRow(2)) SelectPicker(v - 1);
      break;
    case 4:
      // The register is just stored here and goes out with the next Action Set.
      if (v >= 0) g.work.reg = static_cast<uint32_t>(v);
      break;
    default: break;
  }
}

void OnButton(const char* item) {
  if (!std::strstr(item, SW_GPI_INPUT)) return;
  if (std::strstr(item, "@Action Set")) {
    SwGpiInput_SendPortSetting(g.work);
  } else if (std::strncmp(item, SW_GPI_IN_LOCAL "@H/L Set", sizeof(SW_GPI_IN_LOCAL "@H/L Set") - 1) == 0) {
    // The choice of page follows the stored slot, not the working copy, because the H/L Set pages
    // edit SwGpiInSlots. An action picked but not yet sent has no influence here.
    const SwGpiInputSlot& s = SwGpiInSlots[CurrentRow()];
    RequestedPageId = std::strcmp(s.text, "Format") == 0 && ThreeDMode != 1 ? SW_GPI_HL_FORMAT_PAGE : SW_GPI_HL_SET_PAGE;
  }
}

// Parses the value into the table first, then redraws, then reloads the working copy if the
// current row was concerned.
void OnValue(const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  const int32_t current = CurrentRow();
  bool trigger = false;
  const int32_t r = SwGpiIn_OfferValue(path, value, &trigger);
  if (r < 0) return;
  if (trigger) {
    // For a trigger value r is the port's slot 1 row, and all eight slots took the new trigger, so
    // all eight rows are redrawn.
    for (int32_t i = 0; i < SW_GPI_SLOTS_PER_PORT; ++i) ShowSlotRow(r + i);
  } else {
    ShowSlotRow(r);
  }
  if (SwGpiIn_ValueHoldsRow(r, trigger, current)) Reload(current, trigger);
}

// The word is "add" or "remove", and both must cover the same paths. One call sends 8 trigger
// lines and 64 * 2 = 128 action lines. Triggers go first because the action parsers choose their
// list by the trigger already stored in the slot.
void Subscribe(const char* word) {
  for (int32_t p = 1; p <= GPI_PORTS; ++p) Net_SendCommandF("%s %s@Trigger Type@%d", word, SW_GPI_INPUT, p);
  for (int32_t p = 1; p <= GPI_PORTS; ++p)
    for (int32_t s = 1; s <= SW_GPI_SLOTS_PER_PORT; ++s) {
      Net_SendCommandF("%s %s@Action Type@%d@%d", word, SW_GPI_INPUT, p, s);
      Net_SendCommandF("%s %s@Action Type Region@%d@%d", word, SW_GPI_INPUT, p, s);
    }
}

// ---- Value parsing ----

bool ReadFields(const char* what, char* const* f, const int32_t* which, int32_t count, int32_t* out) {
  // Entry i of which names the text field that goes to out[i]. With {0, 2, 3} the region text in
  // field 1 is passed over and out[1] holds field 2. On failure out may be partly written, so
  // callers must drop it.
  for (int32_t i = 0; i < count; ++i)
    if (!Num_Read(what, f[which[i]], 0, 0x7FFFFFFF, &out[i])) return false;
  return true;
}

// The word's position in kTriggerWords is the trigger code. "Falling Edge" for port 2 gives code 3
// and row 8, and the keyword is copied to rows 8 to 15. An unknown word returns -1 and changes
// nothing.
int32_t ParseTrigger(const char* path, const char* value) {
  const int32_t r = SwGpi_SlotRowOfPath(path, 6);
  if (r < 0) return -1;
  for (int32_t t = 0; t <= GPI_TRIGGER_ANY; ++t) {
    if (std::strcmp(value, kTriggerWords[t]) != 0) continue;
    for (int32_t i = 0; i < SW_GPI_SLOTS_PER_PORT; ++i)
      SafeStrCopy(SwGpiInSlots[r + i].trigger, Gpi_InputTriggerKeyword(t), SW_GPI_WORD_SIZE);
    return r;
  }
  return -1;
}

// Call this after list, entry and reg are set. The target name is derived from the list and has to
// be ready before the text is formatted from it.
void FinishSlot(SwGpiInputSlot& s) {
  SwGpi_TargetName(s.list, s.target, sizeof s.target);
  SwGpiAction_FormatText(s.text, s.reg, s.entry, s.target, sizeof s.text);
}

// Expects exactly four fields: action, region text, index and register. They are all checked
// before the slot is touched, so a malformed value leaves the old contents standing.
int32_t ParseActionRegion(const char* path, const char* value) {
  const int32_t r = SwGpi_SlotRowOfPath(path, 7);
  char buffer[NET_LINE_SIZE];
  char* f[4];
  int32_t n[3] = {};
  static const int32_t kNumbers[] = {0, 2, 3};
  if (r < 0 || !listener::SplitExactly(value, buffer, f, 4) || !ReadFields("Switcher GPI Input region value", f, kNumbers, 3, n))
    return -1;
  SwGpiInputSlot& s = SwGpiInSlots[r];
  int32_t action = n[0];
  // Aspect values 32 and 33 share one catalogue action, so the number is saved before action is
  // replaced for the lookup. Value 33 then gives high 0x21 and low 0x20, and 32 gives the reverse.
  const int32_t aspect = action == 32 || action == 33 ? action : 0;
  if (aspect) action = SW_GPI_ACT_ASPECT;
  const uint32_t region = SwGpi_RegionCode(f[1]), index = static_cast<uint32_t>(n[1]);
  s.list = SwGpiInput_RegionListFor(s.trigger, action, region, index);
  s.entry = SwGpiAction_Find(1, action, region, index, s.list);
  s.reg = static_cast<uint32_t>(n[2]);
  if (aspect) {
    const bool wide = aspect == 32;
    s.high = s.entry ? GpiHlChoice_FindShown(wide ? 0x20 : 0x21, SwGpiAspectChoices) : nullptr;
    s.low = s.entry ? GpiHlChoice_FindShown(wide ? 0x21 : 0x20, SwGpiAspectChoices) : nullptr;
  }
  FinishSlot(s);
  return r;
}

int32_t ParseAction(const char* path, const char* value) {
  const int32_t r = SwGpi_SlotRowOfPath(path, 7);
  char buffer[NET_LINE_SIZE];
  char* f[4];
  int32_t n[4] = {};
  static const int32_t kNumbers[] = {0, 1, 2, 3};
  if (r < 0 || !listener::SplitExactly(value, buffer, f, 4) || !ReadFields("Switcher GPI Input value", f, kNumbers, 4, n))
    return -1;
  SwGpiInputSlot& s = SwGpiInSlots[r];
  const int32_t action = n[0];
  // Action 0 is looked up with bus, index and register forced to 0, whatever the server sent in
  // those fields.
  const uint32_t bus = action == 0 ? 0 : static_cast<uint32_t>(n[1]);
  const uint32_t index = action == 0 ? 0 : static_cast<uint32_t>(n[2]);
  s.list = SwGpiInput_ListFor(s.trigger, action, bus, index);
  s.entry = SwGpiAction_Find(0, action, bus, index, s.list);
  s.reg = action == 0 ? 0 : static_cast<uint32_t>(n[3]);
  // For Format, fields 1 and 2 carry the high and low format codes rather than a bus and an index.
  if (action == SW_GPI_ACT_FORMAT) {
    s.high = GpiHlChoice_FindShown(n[1], SwGpiFormatChoices);
    s.low = GpiHlChoice_FindShown(n[2], SwGpiFormatChoices);
  } else if (action == SW_GPI_ACT_LEVEL_ENABLE) {
    // Field 1 at 0 means enabled while high: high gets 0x65 and low 0x66. At 1 the two are
    // swapped, and with other numbers both choices become null.
    const bool on = n[1] == 0, off = n[1] == 1;
    s.high = on || off ? GpiHlChoice_FindShown(on ? 0x65 : 0x66, SwGpiLevelEnableChoices) : nullptr;
    s.low = on || off ? GpiHlChoice_FindShown(on ? 0x66 : 0x65, SwGpiLevelEnableChoices) : nullptr;
  }
  FinishSlot(s);
  return r;
}

bool IsTargetName(const char* text) { return TargetOf(text) >= 0; }

}  // namespace

// ---- The slot model shared with the H/L Set pages ----

int32_t SwGpi_SlotRowOfPath(const char* path, int32_t parts) {
  // Works on a copy because the split takes a writable buffer. The port is part 5 and the slot
  // part 6, counted from 0. A six-part path has no slot and yields the port's first row: port 3
  // gives 16, and port 3 slot 5 gives 20. Callers pass 6 or 7.
  char copy[NET_LINE_SIZE];
  SafeStrCopy(copy, path, sizeof copy);
  char* p[9];
  int32_t port = 0, slot = 1;
  if (Split_Path(copy, p, 9) != parts || !Num_Read("Switcher GPI port", p[5], 1, GPI_PORTS, &port)) return -1;
  if (parts == 7 && !Num_Read("Switcher GPI slot", p[6], 1, SW_GPI_SLOTS_PER_PORT, &slot)) return -1;
  return (port - 1) * SW_GPI_SLOTS_PER_PORT + slot - 1;
}

// Returns the table row that was changed, or -1 when the path is not an input path or the value
// was refused. The trigger flag tells the caller that the row stands for a whole port; it is set
// even if parsing then fails.
int32_t SwGpiIn_OfferValue(const char* path, const char* value, bool* trigger) {
  *trigger = false;
  if (!std::strstr(path, SW_GPI_INPUT)) return -1;
  if (std::strstr(path, "@Trigger Type")) {
    *trigger = true;
    return ParseTrigger(path, value);
  }
  // The region test has to come first, because "@Action Type" is also found inside "@Action Type
  // Region" paths.
  if (std::strstr(path, "@Action Type Region")) return ParseActionRegion(path, value);
  if (std::strstr(path, "@Action Type")) return ParseAction(path, value);
  return -1;
}

// A trigger value concerns each slot of its port: parsed row 16 holds row 20, since both divide to
// 2. An action value concerns its own row alone.
bool SwGpiIn_ValueHoldsRow(int32_t parsed, bool trigger, int32_t row) {
  if (parsed < 0 || !ValidRow(row)) return false;
  return trigger ? parsed / SW_GPI_SLOTS_PER_PORT == row / SW_GPI_SLOTS_PER_PORT : parsed == row;
}

bool SwGpiIn_IsHlAction(const SwGpiActionEntry* e) {
  if (!e) return false;
  // Action numbers are judged within their group: group 1 holds the region actions, where Aspect
  // belongs, and group 0 the others.
  if (e->group == 0) return e->action == SW_GPI_ACT_FORMAT || e->action == SW_GPI_ACT_LEVEL_ENABLE;
  return e->action == SW_GPI_ACT_ASPECT;
}

// Checks the working slot, then sends the trigger line followed by the action line. It returns -1
// with nothing sent when a field is missing, the register is refused or no action is picked.
int32_t SwGpiInput_SendPortSetting(const SwGpiInputSlot& w) {
  const SwGpiActionEntry* e = w.entry;
  const char* missing[3];
  int32_t count = 0;
  if (!IsTargetName(w.target)) missing[count++] = "Target";
  const int32_t trigger = SwGpi_InputTriggerIndex(w.trigger);
  if (trigger < 0) missing[count++] = "Trigger Type";
  if (e && e->argkind != 0 && w.reg == 0) missing[count++] = "Reg No";
  // Registers 100, 200 and 300 are refused for actions that take a register.
  const bool illegal = e && e->argkind != 0 && (w.reg == 100 || w.reg == 200 || w.reg == 300);
  char message[GPI_MESSAGE_SIZE];
  if (GpiCheck_Message(message, sizeof message, "Please Set ", missing, count, illegal)) {
    GpiCheck_Show("GPI Input", message);
    return -1;
  }
  if (!e) return -1;
  const char* port = w.port;
  const char* slot = w.slot;
  const char* mask = SwGpi_RegionMaskText(e->bus);
  // The trigger path names no slot, so setting one slot changes the trigger of the whole port. The
  // index relies on the check above having stopped a negative trigger.
  Net_SendCommandF("put %s@Trigger Type@%s#%s", SW_GPI_INPUT, port, kTriggerWords[trigger]);
  if (trigger != GPI_TRIGGER_LEVEL) {
    if (e->group == 1)
      Net_SendCommandF("put %s@Action Type Region@%s@%s#%d,%s,%u,%u", SW_GPI_INPUT, port, slot, e->action, mask,
                       e->index, w.reg);
    else
      Net_SendCommandF("put %s@Action Type@%s@%s#%d,%u,%u,%u", SW_GPI_INPUT, port, slot, e->action, e->bus, e->index,
                       w.reg);
    return 0;
  }
  if (e->group == 0 && e->action == SW_GPI_ACT_FORMAT) {
    // Both format choices are needed here; if one is missing, both fields are sent as 4.
    const bool both = w.high && w.low;
    Net_SendCommandF("put %s@Action Type@%s@%s#%d,%d,%d,0", SW_GPI_INPUT, port, slot, SW_GPI_ACT_FORMAT,
                     both ? w.high->code : 4, both ? w.low->code : 4);
  } else if (e->group == 1 && e->action == SW_GPI_ACT_ASPECT) {
    Net_SendCommandF("put %s@Action Type Region@%s@%s#%d,%s,%u,0", SW_GPI_INPUT, port, slot,
                     w.high ? w.high->code : 32, mask, e->index);
  } else if (e->group == 0 && e->action == SW_GPI_ACT_LEVEL_ENABLE) {
    // Enabled while high is sent as 0 and needs both choices to agree, 0x65 high and 0x66 low. Any
    // other pair is sent as 1.
    const bool enable = w.high && w.high->code == 0x65 && w.low && w.low->code == 0x66;
    Net_SendCommandF("put %s@Action Type@%s@%s#%d,%d,0,0", SW_GPI_INPUT, port, slot, SW_GPI_ACT_LEVEL_ENABLE,
                     enable ? 0 : 1);
  } else if (e->group == 0 && (e->action == SW_GPI_ACT_SIDE_FLAGS || e->action == 0)) {
    Net_SendCommandF("put %s@Action Type@%s@%s#%d,%u,%u,0", SW_GPI_INPUT, port, slot, e->action, e->bus, e->index);
  }
  return 0;
}

// Sends one H or L choice made on an H/L Set page for slot s; the item's text tells which side. A
// null choice, or an action without high and low sides, returns -1 and sends nothing.
int32_t SwGpiHLSet_SendPut(const char* item, SwGpiInputSlot& s, GpiHlChoice* c) {
  const SwGpiActionEntry* e = s.entry;
  if (!c || !e || !SwGpiIn_IsHlAction(e)) return -1;
  const bool high = std::strstr(item, "@H/L Set@H Set") != nullptr;
  if (!high && !std::strstr(item, "@H/L Set@L Set")) return -1;
  if (e->action == SW_GPI_ACT_FORMAT) {
    (high ? s.high : s.low) = c;
    // Each side falls back to 4 by itself, so the first choice can be sent before the other side
    // has been set.
    Net_SendCommandF("put %s@Action Type@%s@%s#%d,%d,%d,0", SW_GPI_INPUT, s.port, s.slot, SW_GPI_ACT_FORMAT,
                     s.high ? s.high->code : 4, s.low ? s.low->code : 4);
    return 0;
  }
  if (e->action == SW_GPI_ACT_ASPECT) {
    // The high side's aspect names the value: 32 is 16:9 high (4:3 low), 33 the reverse.
    const bool wide_high = (high && c->code == 0x20) || (!high && c->code == 0x21);
    const bool narrow_high = (high && c->code == 0x21) || (!high && c->code == 0x20);
    if (!wide_high && !narrow_high) return -1;
    Net_SendCommandF("put %s@Action Type Region@%s@%s#%d,%s,%u,0", SW_GPI_INPUT, s.port, s.slot, wide_high ? 32 : 33,
                     SwGpi_RegionMaskText(e->bus), e->index);
    return 0;
  }
  // One choice settles both sides, because the other side is its opposite. Choosing 0x65 for L
  // means disabled while high and sends 1, which ParseAction reads back as high 0x66 and low 0x65.
  const bool off_high = (high && c->code == 0x66) || (!high && c->code == 0x65);
  const bool on_high = (high && c->code == 0x65) || (!high && c->code == 0x66);
  if (!off_high && !on_high) return -1;
  Net_SendCommandF("put %s@Action Type@%s@%s#%d,%d,0,0", SW_GPI_INPUT, s.port, s.slot, SW_GPI_ACT_LEVEL_ENABLE,
                   off_high ? 1 : 0);
  return 0;
}

// ---- Page tables ----

const ButtonRecord SwitcherGpiInputButtons[] = {
    SwButton(38, BT_MOMENTARY, "Action Set", nullptr, SW_GPI_IN_LOCAL "@Action Set#*"),
    SwButton(54, BT_JUMP, "H/L Set", nullptr, SW_GPI_IN_LOCAL "@H/L Set#*"),
    SW_BUTTONS_END,
};
// The column order of list 1 must match the cell numbers in ShowSlotRow: port 0, slot 1, action
// text 2, trigger 3.
const ListRecord SwitcherGpiInputLists[] = {
    {1, 4, 11, 100, 76, {"Port", "No", "Action", "Trigger"}, {45, 25, 195, 60}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0,
     76, 340, 0},
    {2, 2, 11, 473, 76, {"No", "Action"}, {23, 157}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherGpiInputPair = {SwitcherGpiInputPage_Proc, SwitcherGpiInputPage_Init};

// Leaving the page just removes the subscriptions. On entry the table is cleared and drawn blank
// before the subscriptions go out, so that arriving values are not wiped.
int32_t SwitcherGpiInputPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  SetShownFlags();
  ResetSlots();
  GpiPicker_Clear(g.picker, kPickerRows);
  g.knobs = nullptr;
  for (int32_t r = 0; r < SW_GPI_SLOTS; ++r) ShowSlotRow(r);
  BT_SetInhibit(54, 1);
  Subscribe("add");
  GpiPageButtons_Reset(SwGpiPageButtons, GpiInputPageButtons, kPageButtons);
  GpiPageButtons_DrawFrames(SwGpiPageButtons, kPageButtons);
  // A new list stands on its first row: port 1 slot 1 is the working copy and the slot the H/L Set
  // pages would edit.
  SwGpiInRow = 0;
  List_SetCurrentRow(1, 0);
  g.work = SwGpiInSlots[0];
  if (Locked()) {
    GpiPageButtons_InhibitAll(SwGpiPageButtons, kPageButtons);
    BT_SetInhibit(38, 1);
  }
  return 0;
}

// The meaning of a and b depends on the message: x and y for a press, list and row for a
// selection, knob number and value for a knob.
int32_t SwitcherGpiInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: GpiPageButtons_DrawDue(SwGpiPageButtons, kPageButtons); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), v); break;
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 1) SelectRow(v);
      else if (a == 2) SelectPicker(v);
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), v); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
