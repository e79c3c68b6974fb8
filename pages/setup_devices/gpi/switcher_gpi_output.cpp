// Engineering Setup > Switcher > Device Interface > GPI Output: each of the switcher's eight GPI
// outputs follows a status or pulses on an action, bound with the GPI Input page's buttons.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/page_ids.h"
#include "core/paths.h"
#include "core/text.h"
#if SW_ME_COUNT == 4
#include "build4/panel_pieces4.h"
#endif
#include "pages/setup_devices/gpi/switcher_gpi.h"
#include "pages/setup_switcher/eng_switcher.h"

namespace {

// Holds one record per output port plus a working copy, and moves data between server values, the
// list and the page controls. Values from the server are parsed into the port records, redrawn,
// and copied to the working port when they concern the selected row. Presses, knobs and picker
// choices change only the working port, which Action Set checks and sends as a trigger line and an
// action line. The trigger decides which knobs are shown, which fields are required and which
// catalogue list is offered. Trigger values should be stored before action values, since the
// action parsers pick their list by the stored trigger.
#define SW_GPI_OUT_LOCAL "LOCAL@" SW_GPI_OUTPUT

constexpr int32_t kPickerRows = 35;
// Lies outside the valid timings 0 to 2, so a fresh port shows a blank timing and SendPortSetting
// asks for one when the trigger is an edge.
constexpr int32_t kTimingNone = 255;
constexpr int32_t kTargetButtons = GPI_IN_TARGET_BUTTONS;
constexpr int32_t kPageButtons = GPI_IN_PAGE_BUTTONS;
// swmenu4 shows the tally configuration of each output in a column after "Port".
constexpr int32_t kTallyKindShown = 2;
// The four-M/E list has the tally column at position 1, so the later columns move up by one:
// action is column 2 there and column 1 otherwise. SwitcherGpiOutputLists has to keep the same
// order.
constexpr int32_t kShift = build::FourMe ? 1 : 0;
constexpr int32_t kColAction = 1 + kShift, kColTrigger = 2 + kShift, kColTiming = 3 + kShift,
                  kColWidth = 4 + kShift;

// Trigger keywords of the trigger buttons in their order, and the server's words by keyword.
const char* const kTriggerButtonWords[GPI_IN_TRIGGER_BUTTONS] = {"_RISING", "_FALLING", "_ANY", "Status", "NOP"};
// The position is the trigger code and is shared with kWords. "Status" stands where the input page
// has Level, which is why its index is compared with GPI_TRIGGER_LEVEL. The server word "Tally" is
// found at 1 and stored as "Status".
const char* const kKeywords[] = {"NOP", "Status", "_RISING", "_FALLING", "_ANY"};
const char* const kWords[] = {"No Operation", "Tally", "Positive Pulse", "Negative Pulse", "Toggle"};
// Indexed by pulse_timing, so callers check for 0 to 2 first.
const char* const kTimingLabels[] = {"-", "F1", "F2"};

// The entry and list pointers refer to the shared output catalogue and are not owned. The pulse
// width is kept as text with room for three digits, and 0 or a blank means not set.
struct OutputPort {
  char port[3];
  char trigger[SW_GPI_WORD_SIZE];
  char target[SW_GPI_WORD_SIZE];
  SwGpiActionEntry* entry;
  SwGpiActionEntry* list;
  uint32_t reg;
  char pulse_width[4];
  int32_t pulse_timing;
  char text[GPI_TEXT_SIZE];
};

// The knobs pointer remembers the table last given to NB_Create, so the knobs are rebuilt only on
// a change.
struct State {
  OutputPort ports[GPI_PORTS];
  OutputPort work;
  SwGpiPickerRow picker[kPickerRows];
  const KnobRecord* knobs;
  char tally[GPI_PORTS][4];
} g;

// Each knob keeps one number in all the tables below, even where others are left out. The toggle
// tables have no width knob, yet Timing is still 4, so OnKnob and ShowKnobs need not know which
// table is in use.
#define PORT_KNOB {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1}
#define ACTION_KNOB {2, "Action", 16, 1, 1, "Panel@Common@Knob1", 1}
#define WIDTH_KNOB {3, "Pulse Width", 16, 1, 60, "Panel@Common@Knob2", 1}
#define TIMING_KNOB {4, "Timing", 16, 1, 3, "Panel@Common@Knob3", 1}
#define REG_KNOB {5, "Reg No", 16, 1, 99, "Panel@Common@Knob4", 1}
#define KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}
const KnobRecord kBaseKnobs[] = {PORT_KNOB, ACTION_KNOB, KNOBS_END};
const KnobRecord kPulseKnobs[] = {PORT_KNOB, ACTION_KNOB, WIDTH_KNOB, TIMING_KNOB, KNOBS_END};
const KnobRecord kPulseRegKnobs[] = {PORT_KNOB, ACTION_KNOB, WIDTH_KNOB, TIMING_KNOB, REG_KNOB, KNOBS_END};
const KnobRecord kToggleKnobs[] = {PORT_KNOB, ACTION_KNOB, TIMING_KNOB, KNOBS_END};
const KnobRecord kToggleRegKnobs[] = {PORT_KNOB, ACTION_KNOB, TIMING_KNOB, REG_KNOB, KNOBS_END};
const KnobRecord kNopRegKnobs[] = {PORT_KNOB, ACTION_KNOB, REG_KNOB, KNOBS_END};

bool Locked() { return SetupLock_PageLocked() != 0; }
bool Is(const char* text, const char* word) { return std::strcmp(text, word) == 0; }
// Gives -1 for the blank of a port whose trigger has not arrived, which callers treat as not set.
int32_t KeywordIndex(const char* text) {
  for (int32_t i = 0; i < 5; ++i)
    if (Is(text, kKeywords[i])) return i;
  return -1;
}
// These two tests decide the required fields: a rising or falling pulse needs a width and a
// timing, a toggle ("_ANY") needs a timing only, and Status and NOP need neither.
bool EdgePulse(const char* trigger) { return Is(trigger, "_RISING") || Is(trigger, "_FALLING"); }
bool Edge(const char* trigger) { return EdgePulse(trigger) || Is(trigger, "_ANY"); }
// Uses port 0 when the list reports no valid row, so the result can index g.ports.
int32_t Row() {
  const int32_t row = List_GetCurrentRow(1);
  return row >= 0 && row < GPI_PORTS ? row : 0;
}
// Text that does not read as a number from 0 to 255 counts as 0, which the callers treat as not
// set. A stored "300" would therefore be reported as a missing width.
int32_t PulseWidth(const char* text) {
  int32_t v = 0;
  return Num_Read(nullptr, text, 0, 255, &v) ? v : 0;
}

// ---- Output lists (heads in the Switcher output catalogue) ----

SwGpiActionEntry* Out(int32_t position) { return &SwGpiOutputCatalogue[position]; }
// A bank's bus code is its 1-based number shifted left by 8, plus 1: 0x101 is bank 0 and 0x201 is
// bank 1. Plain 0x1 is P/P, returned as GPI_BANKS.
int32_t BankOfBus(uint32_t bus) {
  for (int32_t b = 0; b < GPI_BANKS; ++b)
    if (bus == (static_cast<uint32_t>(b + 1) << 8 | 1)) return b;
  return bus == 0x1 ? GPI_BANKS : -1;
}
int32_t BankOfRegion(uint32_t region) {
  // Region codes follow no formula over the banks: after 0x8 they go on with 0x9 and 0xA, so they
  // are looked up. Just the first GPI_BANKS codes are accepted.
  static const uint32_t kRegions[] = {0x2, 0x4, 0x8, 0x9, 0xA};
  for (int32_t b = 0; b < GPI_BANKS; ++b)
    if (region == kRegions[b]) return b;
  return region == 0x1 ? GPI_BANKS : -1;
}

// Chooses the catalogue list from the action number and bus, with the trigger deciding between
// Status and edge lists. With an edge trigger, action 0x12 on bus 0x201 gives the edge list of
// bank 1. An unset trigger or an action that does not fit the trigger gives null.
SwGpiActionEntry* ListFor(const char* trigger, int32_t action, uint32_t bus) {
  const int32_t t = KeywordIndex(trigger);
  if (t < 0) return nullptr;
  // Action 0 has a single list whichever trigger is set, so it is handled before the split into
  // Status and edge.
  if (action == 0) return Out(SW_GPI_OUT_HEAD_NONE);
  if (t == GPI_TRIGGER_LEVEL) {
    if (action == 0x15) {
      const int32_t b = BankOfBus(bus);
      return b < 0 ? nullptr : Out(SwGpiOut_BankStatusHead(b));
    }
    if (action == 0x30 || action == 0x31) return bus == 0 ? Out(SW_GPI_OUT_HEAD_COMMON_STATUS) : nullptr;
    return nullptr;
  }
  if (action >= 0x10 && action <= 0x14) {
    const int32_t b = BankOfBus(bus);
    return b < 0 ? nullptr : Out(SwGpiOut_BankEdgeHead(b));
  }
  // These two actions exist for P/P alone, so any other bus is refused.
  if (action == 0x17 || action == 0x18) return bus == 0x1 ? Out(SwGpiOut_BankEdgeHead(GPI_BANKS)) : nullptr;
  return nullptr;
}

// Region values are accepted for the edge actions 0x10 to 0x14 only. With a Status trigger the
// result is null, and FindEntry then returns null as well.
SwGpiActionEntry* RegionListFor(const char* trigger, int32_t action, uint32_t region) {
  const int32_t t = KeywordIndex(trigger);
  if (t < 0 || t == GPI_TRIGGER_LEVEL || action < 0x10 || action > 0x14) return nullptr;
  const int32_t b = BankOfRegion(region);
  return b < 0 ? nullptr : Out(SwGpiOut_BankEdgeHead(b));
}

// Walks from the head to the entry with action -1. Entries not shown are passed over, so a value
// naming one leaves the port without an entry. A null head is allowed.
SwGpiActionEntry* FindEntry(uint32_t group, int32_t action, uint32_t bus, uint32_t index, SwGpiActionEntry* head) {
  if (!head) return nullptr;
  for (SwGpiActionEntry* e = head; e->action != -1; ++e)
    if (e->shown && e->group == group && e->action == action && e->bus == bus && e->index == index) return e;
  return nullptr;
}

// Works backwards from a list head to its target by comparing addresses. The edge and Status heads
// of a bank give the same name, while the list for action 0 and a null head give a blank.
void TargetName(const SwGpiActionEntry* head, char* out, size_t size) {
  static const char* const kBanks[] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5"};
  for (int32_t b = 0; b <= GPI_BANKS; ++b)
    if (head && (head == Out(SwGpiOut_BankEdgeHead(b)) || head == Out(SwGpiOut_BankStatusHead(b)))) {
      SafeStrCopy(out, b == GPI_BANKS ? "P/P" : kBanks[b], size);
      return;
    }
  SafeStrCopy(out, head == Out(SW_GPI_OUT_HEAD_COMMON_STATUS) ? "Common" : " ", size);
}

// The target model index (banks, P/P, Common) of a target text, -1 for none.
int32_t TargetOf(const char* text) {
  // Names are taken from the Status lists because "Common" comes from the common Status head and
  // from no other. Asking for edge lists here could not produce it.
  char name[SW_GPI_WORD_SIZE];
  for (int32_t t = 0; t <= GPI_BANKS + 1; ++t) {
    TargetName(SwGpiOutput_ListForTarget(t, true), name, sizeof name);
    if (Is(text, name)) return t;
  }
  return -1;
}

// ---- Rows, buttons, knobs ----

void ShowPortRow(int32_t n) {
  const OutputPort& p = g.ports[n];
  List_SetCell(1, 0, n, p.port);
  List_SetCell(1, kColAction, n, p.text);
  if (KeywordIndex(p.trigger) >= 0) {
    List_SetCell(1, kColTrigger, n, p.trigger);
    const bool timed = Edge(p.trigger) && p.pulse_timing >= 0 && p.pulse_timing <= 2;
    List_SetCell(1, kColTiming, n, timed ? kTimingLabels[p.pulse_timing] : " ");
    List_SetCell(1, kColWidth, n, EdgePulse(p.trigger) ? p.pulse_width : " ");
    List_SetCellAttr(1, kColAction, n, Is(p.trigger, "NOP") ? 1 : 0);
  }
  List_Refresh(1);
}

void MarkButtons(const char* target, const char* trigger) {
  int32_t target_button = -1, trigger_button = -1;
  // The text is turned into a target index first, as the output page's "Common" is a different
  // text from the name the input page uses for that button.
  const int32_t t = TargetOf(target);
  for (int32_t i = 0; i < kTargetButtons; ++i)
    if (GpiInputButtonTarget[i] == t) target_button = i;
  for (int32_t i = 0; i < GPI_IN_TRIGGER_BUTTONS; ++i)
    if (Is(trigger, kTriggerButtonWords[i])) trigger_button = kTargetButtons + i;
  GpiPageButtons_Mark(SwGpiPageButtons, 0, kTargetButtons - 1, target_button);
  GpiPageButtons_Mark(SwGpiPageButtons, kTargetButtons, kPageButtons - 1, trigger_button);
}

int32_t PickedCount() {
  int32_t n = 0;
  while (n < kPickerRows && g.picker[n].entry) ++n;
  return n;
}

// Reads the picked entry from g.picker, so the picker must be filled before this call. The trigger
// decides on the width and timing knobs, and the entry's argument kind on the register knob.
void SetKnobTable(const char* trigger, int32_t p) {
  if (p < 0 || p >= kPickerRows) return;
  const SwGpiActionEntry* e = g.picker[p].entry;
  const uint32_t argkind = e ? e->argkind : 0;
  if (!Locked()) {
    // With no entry picked, the pulse table is used whatever the trigger is.
    const KnobRecord* table = kPulseKnobs;
    if (e) {
      if (EdgePulse(trigger)) table = argkind ? kPulseRegKnobs : kPulseKnobs;
      else if (Is(trigger, "_ANY")) table = argkind ? kToggleRegKnobs : kToggleKnobs;
      else if (Is(trigger, "NOP") && argkind) table = kNopRegKnobs;
      else table = kBaseKnobs;
    }
    if (table != g.knobs) {
      g.knobs = table;
      NB_Create(table, "");
    }
  }
  const int32_t count = PickedCount();
  // An empty picker keeps the range 1 to 1 so that the limits stay in order.
  NB_SetRange(2, 1, count > 0 ? count : 1);
  int32_t lo = 0, hi = 0;
  if (!Locked() && Gpi_RegisterRange(argkind, false, &lo, &hi)) NB_SetRange(5, lo, hi);
}

void ShowKnobs(int32_t port, int32_t picker_number, const OutputPort& w) {
  NB_SetVar(1, port);
  if (picker_number >= 1) NB_SetVar(2, picker_number);
  else NB_ClearVar(2);
  if (Locked()) return;
  const int32_t width = PulseWidth(w.pulse_width);
  if (width != 0) NB_SetVar(3, width);
  else NB_ClearVar(3);
  // Timing 0 is shown as knob position 3, and 1 and 2 as themselves; OnKnob turns 3 back into 0.
  // The unset value 255 clears the knob.
  if (w.pulse_timing >= 0 && w.pulse_timing <= 2) NB_SetVar(4, w.pulse_timing == 0 ? 3 : w.pulse_timing);
  else NB_ClearVar(4);
  if (w.reg >= 1 && w.reg <= 99) NB_SetVar(5, w.reg);
  else NB_ClearVar(5);
}

void UpdateKnobs() {
  const int32_t p = List_GetCurrentRow(2);
  // Without a picker selection p is -1: the table is then chosen as for row 0, while p + 1 = 0
  // makes ShowKnobs clear the Action knob.
  SetKnobTable(g.work.trigger, p < 0 ? 0 : p);
  ShowKnobs(Row() + 1, p + 1, g.work);
}

// Replaces the working port with the stored one, so unsent edits are lost. The picker is refilled
// before it is searched, and the knobs come last because they depend on the selected picker row.
void Reload(int32_t n) {
  g.work = g.ports[n];
  GpiPicker_Fill(g.work.list, g.picker, kPickerRows);
  const SwGpiActionEntry* e = g.work.entry;
  List_SetCurrentRow(2, e ? SwGpiPicker_IndexOf(e->group, e->action, e->bus, e->index, g.picker, kPickerRows) : 0);
  MarkButtons(g.work.target, g.work.trigger);
  UpdateKnobs();
}

void SelectPort(int32_t n) {
  if (n < 0 || n >= GPI_PORTS) return;
  List_SetCurrentRow(1, n);
  Reload(n);
}

// The register belongs to the action that was picked before, so it is cleared. Trigger, width and
// timing belong to the port and stay.
void SelectPicker(int32_t p) {
  if (p < 0 || p >= kPickerRows) return;
  List_SetCurrentRow(2, p);
  g.work.reg = 0;
  if (SwGpiActionEntry* e = g.picker[p].entry) g.work.entry = e;
  UpdateKnobs();
}

// A target button names the target, a trigger button the trigger; the edge or Status list of both.
SwGpiActionEntry* ListForButton(int32_t button, OutputPort& work) {
  // Marking covers just the group the button is in, so the other group's choice remains visible.
  GpiPageButtons_Mark(SwGpiPageButtons, button < kTargetButtons ? 0 : kTargetButtons,
                      button < kTargetButtons ? kTargetButtons - 1 : kPageButtons - 1, button);
  if (button < kTargetButtons) {
    char name[SW_GPI_WORD_SIZE];
    TargetName(SwGpiOutput_ListForTarget(GpiInputButtonTarget[button], true), name, sizeof name);
    SafeStrCopy(work.target, name, sizeof work.target);
  } else {
    SafeStrCopy(work.trigger, kTriggerButtonWords[button - kTargetButtons], sizeof work.trigger);
  }
  // Until both target and trigger are set the result is null. The new text is already in work by
  // then, so the next press can complete the pair.
  const int32_t target = TargetOf(work.target);
  if (target < 0 || KeywordIndex(work.trigger) < 0) return nullptr;
  return SwGpiOutput_ListForTarget(target, Is(work.trigger, "Status"));
}

void OnPress(int32_t x, int32_t y) {
  if (Locked()) return;
  const int32_t i = GpiPageButtons_Hit(SwGpiPageButtons, kPageButtons, x, y);
  if (i < 0) return;
  SwGpiActionEntry* list = ListForButton(i, g.work);
  // An unchanged list keeps the picked action and register, as when going from Rising to Falling
  // with the same target.
  if (list != g.work.list) {
    g.work.list = list;
    g.work.reg = 0;
    GpiPicker_Fill(list, g.picker, kPickerRows);
    List_SetCurrentRow(2, 0);
    if (SwGpiActionEntry* e = g.picker[0].entry) g.work.entry = e;
  }
  // Runs even when the list is unchanged: going from Rising to Any asks for the same list but has
  // to remove the width knob.
  UpdateKnobs();
}

void OnKnob(int32_t knob, int32_t v) {
  switch (knob) {
    case 1:
      // SelectPort checks the range. An unchanged port is skipped, because selecting it again
      // would discard unsent edits.
      if (v - 1 != Row()) SelectPort(v - 1);
      break;
    case 2:
      if (v >= 1 && v <= kPickerRows && v - 1 != List_GetCurrentRow(2)) SelectPicker(v - 1);
      break;
    // The limits 0 and 999 keep the text within the three digits that pulse_width can hold beside
    // its terminator.
    case 3: std::snprintf(g.work.pulse_width, sizeof g.work.pulse_width, "%d", v < 0 ? 0 : v > 999 ? 999 : v); break;
    case 4:
      if (v == 1 || v == 2) g.work.pulse_timing = v;
      else if (v == 3) g.work.pulse_timing = 0;
      break;
    case 5:
      if (v >= 0) g.work.reg = static_cast<uint32_t>(v);
      break;
    default: break;
  }
}

// Sends the working port after the field checks ("GPI Output" box when some are missing).
int32_t SendPortSetting(const OutputPort& w) {
  const SwGpiActionEntry* e = w.entry;
  // Holds one name for each of the five checks below; a further check needs a larger array.
  const char* missing[5];
  int32_t count = 0;
  if (TargetOf(w.target) < 0) missing[count++] = "Target";
  const int32_t t = KeywordIndex(w.trigger);
  if (t < 0) missing[count++] = "Trigger Type";
  if (EdgePulse(w.trigger) && PulseWidth(w.pulse_width) == 0) missing[count++] = "Pulse Width";
  if (Edge(w.trigger) && (w.pulse_timing < 0 || w.pulse_timing > 2)) missing[count++] = "Pulse Timing";
  if (e && e->argkind != 0 && w.reg == 0) missing[count++] = "Reg No";
  char message[GPI_MESSAGE_SIZE];
  if (GpiCheck_Message(message, sizeof message, "Please Set ", missing, count)) {
    GpiCheck_Show("GPI Output", message);
    return -1;
  }
  // With all fields filled in but no action picked, nothing is sent, not even the trigger line.
  if (!e) return -1;
  // Width and timing that the trigger does not use are sent as 0, whatever the working port still
  // holds from an earlier trigger.
  const int32_t width = EdgePulse(w.trigger) ? PulseWidth(w.pulse_width) : 0;
  const int32_t timing = t == GPI_TRIGGER_NOP || t == GPI_TRIGGER_LEVEL ? 0 : w.pulse_timing;
  // Port 3 with a rising pulse, width 10 and timing F2 goes out as "Positive Pulse,0x0A,0x02" on
  // the path ending in 3.
  Net_SendCommandF("put %s@Trigger Type@%s#%s,0x%02X,0x%02X", SW_GPI_OUTPUT, w.port, kWords[t], width, timing);
  // An output has a single action, so the slot in the path is fixed at 1, as in Subscribe.
  if (e->group == 1)
    Net_SendCommandF("put %s@Action Type Region@%s@%d#%d,%s,%u,%u", SW_GPI_OUTPUT, w.port, 1, e->action,
                     SwGpi_RegionMaskText(e->bus), e->index, w.reg);
  else
    Net_SendCommandF("put %s@Action Type@%s@%d#%d,%u,%u,%u", SW_GPI_OUTPUT, w.port, 1, e->action, e->bus, e->index,
                     w.reg);
  return 0;
}

// Test Fire names the port by the selected list row and skips the field checks, since it sends
// nothing from the working port.
void OnButton(const char* item) {
  if (!std::strstr(item, SW_GPI_OUTPUT)) return;
  if (std::strstr(item, "@Action Set")) SendPortSetting(g.work);
  else if (std::strstr(item, "@Test Fire")) Net_SendCommandF("put %s@Test Fire@%d#", SW_GPI_OUTPUT, Row() + 1);
}

// ---- Values ----

// The port (0..7) of a path of `parts` parts (6: port; 7: port and slot), -1 otherwise.
int32_t PortOfPath(const char* path, int32_t parts) {
  // Borrows the input page's path reader and divides the slot away: port 3 gives a row from 16 to
  // 23, and thus 2.
  const int32_t row = SwGpi_SlotRowOfPath(path, parts);
  return row < 0 ? -1 : row / SW_GPI_SLOTS_PER_PORT;
}

// The value is a trigger word followed by two hex numbers. These are checked before the port is
// changed. A width of 0A hex is stored as the text "10", and zero is stored as a blank.
int32_t ParseTrigger(const char* path, const char* value) {
  const int32_t n = PortOfPath(path, 6);
  char buffer[NET_LINE_SIZE];
  char* f[3];
  int32_t width = 0, timing = 0;
  if (n < 0 || !listener::SplitExactly(value, buffer, f, 3) ||
      !Num_ReadHex("Switcher GPI Output pulse width", f[1], 0, 0xFF, &width) ||
      !Num_ReadHex("Switcher GPI Output pulse timing", f[2], 0, 0xFF, &timing))
    return -1;
  OutputPort& p = g.ports[n];
  for (int32_t i = 0; i < 5; ++i)
    if (Is(f[0], kWords[i])) SafeStrCopy(p.trigger, kKeywords[i], sizeof p.trigger);
  if (width == 0) SafeStrCopy(p.pulse_width, " ", sizeof p.pulse_width);
  else std::snprintf(p.pulse_width, sizeof p.pulse_width, "%d", width);
  p.pulse_timing = timing;
  return n;
}

// Both kinds of value have four fields, but field 1 is a region text in one and a bus number in
// the other, so the number check on it is skipped for regions. The port is not changed until the
// fields have passed.
int32_t ParseAction(const char* path, const char* value, bool region) {
  const int32_t n = PortOfPath(path, 7);
  char buffer[NET_LINE_SIZE];
  char* f[4];
  if (n < 0 || !listener::SplitExactly(value, buffer, f, 4)) return -1;
  int32_t action = 0, bus = 0, index = 0, reg = 0;
  if (!Num_Read("Switcher GPI Output action", f[0], 0, 0x7FFFFFFF, &action) ||
      (!region && !Num_Read("Switcher GPI Output bus", f[1], 0, 0x7FFFFFFF, &bus)) ||
      !Num_Read("Switcher GPI Output index", f[2], 0, 0x7FFFFFFF, &index) ||
      !Num_Read("Switcher GPI Output register", f[3], 0, 0x7FFFFFFF, &reg))
    return -1;
  OutputPort& p = g.ports[n];
  if (region) {
    const uint32_t code = SwGpi_RegionCode(f[1]);
    p.list = RegionListFor(p.trigger, action, code);
    p.entry = FindEntry(1, action, code, static_cast<uint32_t>(index), p.list);
  } else {
    // Action 0 is looked up with zeros, so leftover numbers in the other fields cannot spoil the
    // match.
    if (action == 0) bus = index = reg = 0;
    p.list = ListFor(p.trigger, action, static_cast<uint32_t>(bus));
    p.entry = FindEntry(0, action, static_cast<uint32_t>(bus), static_cast<uint32_t>(index), p.list);
  }
  p.reg = static_cast<uint32_t>(reg);
  // The target name comes from the list and has to be written before the text, which is formatted
  // from it.
  TargetName(p.list, p.target, sizeof p.target);
  SwGpiAction_FormatText(p.text, p.reg, p.entry, p.target, sizeof p.text);
  return n;
}

void OnValue(const char* path, const char* value) {
  // The page's own LOCAL items contain SW_GPI_OUTPUT as well, so they must be dropped before the
  // path test further down.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
#if SW_ME_COUNT == 4
  // A result of 0 means the tally handler took the value; the tally column is then redrawn and the
  // output parsers are not tried.
  if (SwitcherGpiOutputPage_OnTallyGpiOut(path, value) == 0) {
    PanelParallelPort_ShowRecords(g.tally, kTallyKindShown);
    return;
  }
#endif
  if (!std::strstr(path, SW_GPI_OUTPUT)) return;
  const int32_t row = Row();
  int32_t n = -1;
  if (std::strstr(path, "@Trigger Type")) n = ParseTrigger(path, value);
  else if (std::strstr(path, "@Action Type Region")) n = ParseAction(path, value, true);
  else if (std::strstr(path, "@Action Type")) n = ParseAction(path, value, false);
  if (n < 0) return;
  ShowPortRow(n);
  // A value for the selected port replaces the working copy. Values for other ports redraw their
  // row and leave the edits alone.
  if (n == row) Reload(n);
}

// Sends 8 trigger lines and 16 action lines, plus the tally records on the four-M/E build. "add"
// and "remove" go through the same loops, so what was subscribed is also removed.
void Subscribe(const char* word) {
  for (int32_t p = 1; p <= GPI_PORTS; ++p) Net_SendCommandF("%s %s@Trigger Type@%d", word, SW_GPI_OUTPUT, p);
  for (int32_t p = 1; p <= GPI_PORTS; ++p) {
    Net_SendCommandF("%s %s@Action Type@%d@%d", word, SW_GPI_OUTPUT, p, 1);
    Net_SendCommandF("%s %s@Action Type Region@%d@%d", word, SW_GPI_OUTPUT, p, 1);
  }
  if (build::FourMe)
    for (int32_t i = 1; i <= GPI_TALLY_RECORDS; ++i) Net_SendCommandF("%s %s@%d", word, GPI_TALLY_CONFIG, i);
}

}  // namespace

const ButtonRecord SwitcherGpiOutputButtons[] = {
    SwButton(38, BT_MOMENTARY, "Action Set", nullptr, SW_GPI_OUT_LOCAL "@Action Set#*"),
    SwButton(54, BT_MOMENTARY, "Test\nFire", nullptr, SW_GPI_OUT_LOCAL "@Test Fire#*"),
    SW_BUTTONS_END,
};
// The four-M/E table splits the 70 wide port column into 45 and 25 to make room for the tally
// column. That keeps the other columns' widths the same, but shifts their numbers by kShift.
const ListRecord SwitcherGpiOutputLists[] = {
#if SW_ME_COUNT == 5
    {1, 5, 8, 100, 76, {"Port", "Action", "Trigger", nullptr, nullptr}, {70, 170, 56, 22, 22},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 274, 0},
#else
    {1, 6, 8, 100, 76, {"Port", nullptr, "Action", "Trigger", nullptr, nullptr}, {45, 25, 170, 56, 22, 22},
     {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 274, 0},
#endif
    {2, 2, 11, 488, 76, {"No", "Action"}, {25, 140}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 340, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair SwitcherGpiOutputPair = {SwitcherGpiOutputPage_Proc, SwitcherGpiOutputPage_Init};

// Entry clears the records first and subscribes later, so that arriving values are not wiped.
// Leaving only removes the subscriptions.
int32_t SwitcherGpiOutputPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  for (int32_t i = 0; i < GPI_PORTS; ++i) {
    OutputPort& p = g.ports[i];
    p = OutputPort{};
    std::snprintf(p.port, sizeof p.port, "%d", i + 1);
    SafeStrCopy(p.trigger, " ", sizeof p.trigger);
    SafeStrCopy(p.target, " ", sizeof p.target);
    // Width "0" reads as not set, so an edge trigger cannot be sent until a width has been chosen.
    SafeStrCopy(p.pulse_width, "0", sizeof p.pulse_width);
    p.pulse_timing = kTimingNone;
    SafeStrCopy(p.text, " ", sizeof p.text);
    SafeStrCopy(g.tally[i], " ", sizeof g.tally[i]);
    List_SetCell(1, 0, i, p.port);
    List_SetCell(1, kColAction, i, p.text);
    if (build::FourMe) List_SetCell(1, 1, i, g.tally[i]);
  }
  GpiPicker_Clear(g.picker, kPickerRows);
  // The pointer is set together with NB_Create so that the comparison in SetKnobTable matches the
  // knobs really in place.
  g.knobs = kBaseKnobs;
  NB_Create(kBaseKnobs, "");
  List_SetCurrentRow(1, 0);
  // The working copy is the selected port's, so that a port edited on an earlier visit is not sent
  // under the port shown selected.
  g.work = g.ports[0];
  Subscribe("add");
  GpiPageButtons_Reset(SwGpiPageButtons, GpiInputPageButtons, kPageButtons);
  // The button array is shared with the input page and reset from that page's table, so the two
  // differing labels are put in after the reset and before the frames are drawn. The fourth
  // trigger button is the one kTriggerButtonWords calls "Status".
  SwGpiPageButtons[kTargetButtons - 1].label = "Common";
  SwGpiPageButtons[kTargetButtons + 3].label = "Status";
  GpiPageButtons_DrawFrames(SwGpiPageButtons, kPageButtons);
  // A locked page still shows values, but its page buttons, Action Set and Test Fire are
  // inhibited; OnPress checks the lock again.
  if (Locked()) {
    GpiPageButtons_InhibitAll(SwGpiPageButtons, kPageButtons);
    SwButtons_Inhibit({38, 54});
  }
  return 0;
}

// Knob and list messages arrive with the control's number in a and its new value in b; a press
// carries x and y.
int32_t SwitcherGpiOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: GpiPageButtons_DrawDue(SwGpiPageButtons, kPageButtons); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), v); break;
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 1) SelectPort(v);
      else if (a == 2) SelectPicker(v);
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), v); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
