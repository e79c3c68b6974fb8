// Engineering Setup > Panel > Device Interface > GPI Input: the eight panel GPI inputs, each bound
// to a trigger and an action picked with the page's own target and trigger buttons.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/settings.h"
#include "core/text.h"
#include "pages/setup_devices/gpi/gpi_page_buttons.h"
#include "pages/setup_devices/gpi/panel_gpi.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/xpt_model.h"
#include "pages/setup_system/eng_setup.h"

// Mirrors the reported settings of the panel GPI inputs and lets the operator edit a copy of one
// port, which is then sent as a put line. Reports are parsed into PnlGpiInPorts, and one for the
// selected port also reloads the copy g.work. Target and trigger buttons choose an action list,
// the list fills the picker, and the picked row decides which knobs and cells are live. Edits stay
// in g.work and the picker; sending does not write the port array, which changes when the next
// report comes in. Page entry has to blank the ports and the picker before it loads a port.
PnlGpiInputPort PnlGpiInPorts[GPI_PORTS];
// Zero-based, while knob 1, the item paths and the put line count from 1. Page entry resets it
// only when it is out of range, so the page reopens on the port selected last.
int32_t PnlGpiInPortRow = 0;
GpiFormatPair PnlGpiFormatPairs[PNL_GPI_FORMAT_PAIRS];

namespace {

#define GPI_IN_LOCAL "LOCAL@" PNL_GPI_INPUT

constexpr int32_t kPickerRows = 128;
constexpr int32_t kSources = 181;        // compact source numbers 0..180
constexpr int32_t kResetSources = 81;    // rows 0..80 are reset on entry
constexpr int32_t kSourceNameSize = 17;  // 16 characters

// ---- Page buttons: the targets (banks, P/P, Common/Setup), then the five triggers ----

constexpr int32_t kPageButtons = GPI_IN_PAGE_BUTTONS;
// Target buttons come first in the button array: an index below kTargetButtons is a target, and
// the rest become triggers after subtracting kTargetButtons. Marking, hit testing and the two
// lookup tables depend on this order.
constexpr int32_t kTargetButtons = GPI_IN_TARGET_BUTTONS;
constexpr int32_t kTriggerButtons = GPI_IN_TRIGGER_BUTTONS;
constexpr const GpiPageButton* kButtons = GpiInputPageButtons;
constexpr const int32_t* kTargetOf = GpiInputButtonTarget;
// Indexed by a trigger button's place in its group, so the order has to follow the trigger buttons
// in GpiInputPageButtons.
constexpr int32_t kTriggerOf[kTriggerButtons] = {GPI_TRIGGER_RISING, GPI_TRIGGER_FALLING, GPI_TRIGGER_ANY,
                                                 GPI_TRIGGER_LEVEL, GPI_TRIGGER_NOP};

struct SourceName {
  char number[16];
  char name[kSourceNameSize];
};

struct State {
  PnlGpiInputPort work;
  GpiPickerRow picker[kPickerRows];
  // The list last given to FillPicker, compared by address to see whether a button press really
  // changes the list. It can be null while the picker still shows earlier rows.
  GpiActionEntry* head;
  // The knob table created last. ShowKnobs compares its address to avoid building the same knobs
  // again, and OnKnob reads it to learn what knob 5 stands for.
  const KnobRecord* knobs;
  SourceName sources[kSources];
  int32_t source_row;
  int32_t aux_bus;
  char source_number[16], source_name[kSourceNameSize];  // list 3's cells
  GpiPageButton buttons[kPageButtons];
} g;

// The action knob's upper end of 10 is a starting value, as ShowKnobs replaces it with the number
// of filled picker rows. The record numbered 0 ends each table.
const KnobRecord kBaseKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kRegisterKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 1},
    {5, "Reg No", 16, 1, 4, "Panel@Common@Knob4", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kPrefsKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 1},
    {5, "No", 16, 1, 16, "Panel@Common@Knob4", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kAuxKnobs[] = {
    {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1},
    {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 1},
    {4, "Aux Bus No", 16, 1, 48, "Panel@Common@Knob3", 1},
    {5, "Src No", 16, 1, 180, "Panel@Common@Knob4", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

bool Locked() { return EngSetup_PageLocked() != 0; }
bool ValidRow(int32_t row) { return row >= 0 && row < GPI_PORTS; }
// Falls back to port 0 for a row out of range, so callers can use the reference without a check.
PnlGpiInputPort& SelectedPort() { return PnlGpiInPorts[ValidRow(PnlGpiInPortRow) ? PnlGpiInPortRow : 0]; }

GpiActionEntry* PickedEntry() { return GpiPicker_Entry(g.picker, kPickerRows, List_GetCurrentRow(2)); }
// Counts up to the first empty row, so it relies on the picker being filled from row 0 without
// gaps.
int32_t PickedCount() {
  int32_t n = 0;
  while (n < kPickerRows && g.picker[n].entry) ++n;
  return n;
}

// "Simul" is not offered on the 512 and 1024 switchers; "Panel Status" once the panel runs in
// emergency mode (and from then on).
void SetShownFlags() {
  for (int32_t i = 0; i < GPI_LEVEL_ENTRIES; ++i) {
    GpiActionEntry& e = GpiLevelCatalogue[i];
    // Exact comparison here, but only the first 12 characters for "Panel Status". The flags are
    // changed in the shared catalogue itself, not in a copy.
    if (std::strcmp(e.name, "Simul") == 0)
      e.shown = SetupTargetModelType == 512 || SetupTargetModelType == 1024 ? 0 : 1;
    if (GL_EmergencyMode == 1 && std::strncmp(e.name, "Panel Status", 12) == 0) e.shown = 1;
  }
}

// No list (a port whose trigger never came) keeps the rows the picker holds; Action Set still asks
// for the trigger.
void FillPicker(GpiActionEntry* head) {
  SetShownFlags();
  // Stored even when null, so that later button handling sees that no list belongs to the port
  // although old rows are still on view.
  g.head = head;
  GpiPicker_FillKeeping(head, g.picker, kPickerRows);
}

// ---- Source list (list 3) ----

void ShowSource() {
  // The source of a port is taken from a 32-bit hexadecimal field and may be far outside the
  // table, or negative after the cast. Row 0, the blank one, is shown instead.
  const int32_t row = g.source_row >= 0 && g.source_row < kSources ? g.source_row : 0;
  SafeStrCopy(g.source_number, g.sources[row].number, sizeof g.source_number);
  SafeStrCopy(g.source_name, g.sources[row].name, sizeof g.source_name);
  List_SetCell(3, 0, 0, g.source_number);
  List_SetCell(3, 1, 0, g.source_name);
  const GpiActionEntry* e = PickedEntry();
  // Depends on the picked row of list 2, so callers set that row before they call ShowSource. The
  // attribute is 0 only for an action that takes an aux source.
  List_SetRowAttr(3, 0, e && e->aux == 1 ? 0 : 1);
  List_Refresh(3);
}

void ResetSources() {
  for (int32_t i = 0; i < kResetSources; ++i) {
    if (i == 0) SafeStrCopy(g.sources[i].number, " ", sizeof g.sources[i].number);
    else std::snprintf(g.sources[i].number, sizeof g.sources[i].number, "%d", i);
    SafeStrCopy(g.sources[i].name, " ", sizeof g.sources[i].name);
  }
}

void OnSourceValue(const char* value) {
  char buffer[NET_LINE_SIZE];
  char* f[4];
  int32_t source = 0;
  // A value needs exactly four fields, of which the source number in the first and the name in the
  // third are used. Anything else is dropped and the table stays as it was.
  if (!listener::SplitExactly(value, buffer, f, 4) || !Num_Read("GPI Input source", f[0], 1, 180, &source)) return;
  // The table is indexed by compact number, not by the reported one. Results outside 1..180 are
  // dropped, which keeps the blank row 0 and the memory past the table untouched.
  const int32_t compact = Xpt_ToCompact(source);
  if (compact < 1 || compact >= kSources) return;
  SourceName& s = g.sources[compact];
  SafeStrCopy(s.name, f[2], sizeof s.name);
  // The ranges lie within the sources, so a source's place in its range is below kSources too
  // and the number text fits its cell.
  const XptModel& m = PnlXpt;
  // The place in a range counts from 1, so prem_first is the number just before the first member
  // while prem_end is included. With prem_first 80 and prem_end 88, source 83 gives place 3 and
  // the text "83 (PREM3)"; 80 gives place 0 and stays a plain number.
  const int32_t prem = compact - m.prem_first, fc = compact - m.fc_first;
  if (m.prem_first < m.prem_end && prem >= 1 && prem < kSources && compact <= m.prem_end)
    std::snprintf(s.number, sizeof s.number, "%d (PREM%d)", compact, prem);
  else if (m.fc_first < m.fc_end && fc >= 1 && fc < kSources && compact <= m.fc_end)
    std::snprintf(s.number, sizeof s.number, "%d (FC%d)", compact, fc);
  else
    std::snprintf(s.number, sizeof s.number, "%d", compact);
  ShowSource();
}

// ---- Buttons and knobs ----

void UpdateSetButtons() {
  if (Locked()) return;
  // Button 38 is always released on these two models and judged by the picked action on one with
  // four DME channels. On any other model its state is left alone.
  if (SetupTargetModelType == 512 || SetupTargetModelType == 1024) {
    BT_SetInhibit(38, 0);
  } else if (Swr_HasFourDmeChannels()) {
    const GpiActionEntry* e = PickedEntry();
    // An empty picker row does not count as refused. Action Set then stays usable and answers with
    // the message that the target is missing.
    const bool refused = e && (std::strcmp(e->name, "System Format") == 0 || std::strcmp(e->name, "Simul") == 0);
    BT_SetInhibit(38, refused ? 1 : 0);
  }
  // A "Panel Status" port has no H/L choices; every other port may open the H/L Set page, which
  // offers choices only to a level action.
  BT_SetInhibit(54, std::strncmp(SelectedPort().text, "Panel Status", 12) == 0 ? 1 : 0);
}

void MarkButtons() {
  // Works backwards from the list in use to its target and then to the button. If no button
  // matches, the index stays -1.
  const int32_t target = PnlGpi_ButtonOfList(g.head);
  int32_t target_button = -1;
  for (int32_t i = 0; i < kTargetButtons; ++i)
    if (kTargetOf[i] == target) target_button = i;
  GpiPageButtons_Mark(g.buttons, 0, kTargetButtons - 1, target_button);
  int32_t trigger_button = -1;
  for (int32_t i = 0; i < kTriggerButtons; ++i)
    if (kTriggerOf[i] == g.work.trigger) trigger_button = kTargetButtons + i;
  GpiPageButtons_Mark(g.buttons, kTargetButtons, kPageButtons - 1, trigger_button);
}

void ShowKnobs() {
  const GpiActionEntry* e = PickedEntry();
  if (!Locked()) {
    // The order of the tests matters: an aux action gets the bus and source knobs whatever its
    // argkind, and only then does argkind choose between no argument, a preference number and a
    // register.
    const KnobRecord* table = !e ? kBaseKnobs
                              : e->aux == 1 ? kAuxKnobs
                              : e->argkind == GPI_ARG_NONE ? kBaseKnobs
                              : e->argkind == GPI_ARG_PREFS ? kPrefsKnobs
                                                            : kRegisterKnobs;
    // Ranges are set after this block because a new table brings its own starting limits, which
    // would replace a range set earlier.
    if (table != g.knobs) {
      g.knobs = table;
      NB_Create(table, "");
    }
    // The sources of the cross-point tables: compact on the 1024 switcher, in both programs.
    if (table == kAuxKnobs) NB_SetRange(5, 1, SetupTargetModelType == 1024 ? 88 : 180);
    int32_t lo = 0, hi = 0;
    // e cannot be null here, since a missing entry selects kBaseKnobs and the first test fails.
    if (table == kRegisterKnobs && Gpi_RegisterRange(e->argkind, true, &lo, &hi)) NB_SetRange(5, lo, hi);
  }
  // The port and action knobs are kept up to date under the setup lock too. An empty picker gives
  // the range 1..1 rather than an upper end of 0.
  const int32_t count = PickedCount();
  NB_SetRange(2, 1, count > 0 ? count : 1);
  NB_SetVar(1, PnlGpiInPortRow + 1);
  // The knob follows the picked row, also one that holds no entry (a list not offered yet).
  const int32_t row = List_GetCurrentRow(2);
  if (row >= 0) NB_SetVar(2, row + 1);
  else NB_ClearVar(2);
  // Tables with knobs 4 and 5 are created only on an unlocked page, so a locked one has nothing
  // more to show.
  if (Locked()) return;
  // Zero stands for "not chosen yet" in the bus, source and register fields, so the knob is
  // cleared instead of showing 0.
  auto show = [](int32_t knob, uint32_t v) {
    if (v == 0) NB_ClearVar(knob);
    else NB_SetVar(knob, v);
  };
  if (e && e->aux == 1) {
    show(4, g.work.aux_bus);
    show(5, g.work.source);
  } else if (e && e->argkind != 0) {
    NB_ClearVar(4);
    show(5, g.work.reg);
  } else {
    NB_ClearVar(4);
    NB_ClearVar(5);
  }
}

// Loads the selected port into the working copy and rebuilds the editing state.
void LoadWorking() {
  // The steps build on each other: the copy selects the list, the list fills the picker, the
  // picker gives the row, and the source cells, knobs and Set buttons are derived from that row.
  // Unsent edits are lost here.
  g.work = SelectedPort();
  FillPicker(PnlGpi_ActionListFor(g.work.trigger, static_cast<int32_t>(g.work.action), g.work.target));
  const int32_t row = GpiPicker_IndexOf(static_cast<int32_t>(g.work.action), g.work.target, g.picker, kPickerRows);
  // An action that the list does not hold highlights row 0, while g.work keeps the action the port
  // reported.
  List_SetCurrentRow(2, row < 0 ? 0 : row);
  g.source_row = static_cast<int32_t>(g.work.source);
  ShowSource();
  MarkButtons();
  // Under the setup lock the button update leaves H/L Set alone, so a port of no level stays grey.
  if (g.work.trigger != GPI_TRIGGER_LEVEL) BT_SetInhibit(54, 1);
  ShowKnobs();
  UpdateSetButtons();
}

// Both the list and the port knob come through here, so this is where their rows are checked.
// Selecting the current port again reloads it and drops unsent edits.
void SelectPort(int32_t row) {
  if (!ValidRow(row)) return;
  PnlGpiInPortRow = row;
  List_SetCurrentRow(1, row);
  LoadWorking();
}

void ShowPortRow(int32_t n) {
  PnlGpiInputPort& p = PnlGpiInPorts[n];
  List_SetCell(1, 0, n, p.port);
  // A port with no trigger reported yet keeps its blank text, because the text is built from the
  // list that its trigger selects.
  if (p.trigger >= 0 && p.trigger <= 4) {
    PnlGpiIn_FormatPortText(p);
    List_SetCell(1, 2, n, Gpi_InputTriggerKeyword(p.trigger));
    List_SetCellAttr(1, 1, n, p.trigger == GPI_TRIGGER_NOP ? 1 : 0);
  }
  List_SetCell(1, 1, n, p.text);
  List_Refresh(1);
}

// Starts again from the port's stored setting but keeps the trigger of the working copy, which may
// have been pressed and not sent yet. The picked row then supplies the action and target.
void OnTargetButton(int32_t i) {
  GpiPageButtons_Mark(g.buttons, 0, kTargetButtons - 1, i);
  const int32_t trigger = g.work.trigger;
  g.work = SelectedPort();
  g.work.trigger = trigger;
  GpiActionEntry* list = PnlGpi_ListForButton(kTargetOf[i], trigger);
  // When the list is the same, the picker and its selected row stay. Otherwise the port's own
  // action is looked up in the new list, and row 0 is taken if it is not found.
  if (list != g.head) {
    FillPicker(list);
    const int32_t row =
        g.work.action == 0 ? -1 : GpiPicker_IndexOf(static_cast<int32_t>(g.work.action), g.work.target, g.picker, kPickerRows);
    List_SetCurrentRow(2, row < 0 ? 0 : row);
    g.source_row = static_cast<int32_t>(g.work.source);
    ShowSource();
  }
  if (const GpiActionEntry* e = PickedEntry()) {
    g.work.action = static_cast<uint32_t>(e->action);
    g.work.target = e->target;
  }
  ShowKnobs();
}

void OnTriggerButton(int32_t i) {
  GpiPageButtons_Mark(g.buttons, kTargetButtons, kPageButtons - 1, kTargetButtons + i);
  const int32_t trigger = kTriggerOf[i];
  g.work.trigger = trigger;
  // The target is derived from the list in use, so a trigger press stays on the same bank and only
  // switches to that bank's list for the new trigger.
  const int32_t target = PnlGpi_ButtonOfList(g.head);
  GpiActionEntry* list = target < 0 ? nullptr : PnlGpi_ListForButton(target, trigger);
  if (list != g.head) {
    // These values and the picked entry have to be saved before g.work is reloaded and the picker
    // refilled, as both steps overwrite them.
    const uint32_t aux_bus = g.work.aux_bus, source = g.work.source, reg = g.work.reg;
    const GpiActionEntry* before = PickedEntry();
    const int32_t action = before ? before->action : -1;
    const uint32_t before_target = before ? before->target : 0;
    g.work = SelectedPort();
    g.work.trigger = trigger;
    FillPicker(list);
    const int32_t row = before ? GpiPicker_IndexOf(action, before_target, g.picker, kPickerRows) : -1;
    // If the new list offers the same action and target, the arguments set so far are carried
    // over. Otherwise they are zeroed, since a register chosen for one action means nothing for
    // another.
    if (row >= 0) {
      List_SetCurrentRow(2, row);
      g.work.aux_bus = aux_bus;
      g.work.source = source;
      g.work.reg = reg;
    } else {
      List_SetCurrentRow(2, 0);
      g.work.aux_bus = g.work.source = g.work.reg = 0;
    }
    g.source_row = static_cast<int32_t>(g.work.source);
    ShowSource();
  }
  if (const GpiActionEntry* e = PickedEntry()) {
    g.work.action = static_cast<uint32_t>(e->action);
    g.work.target = e->target;
    const PnlGpiInputPort& port = SelectedPort();
    // When the picked row is what the port already holds, the port's stored arguments win, whether
    // or not the list changed. A port stored with register 3 and turned to 7 on the knob goes back
    // to 3 here.
    if (g.work.action == port.action && g.work.target == port.target) {
      g.work.aux_bus = port.aux_bus;
      g.work.source = port.source;
      g.work.reg = port.reg;
    }
  }
  ShowKnobs();
}

void OnPress(int32_t x, int32_t y) {
  if (Locked()) return;
  const int32_t i = GpiPageButtons_Hit(g.buttons, kPageButtons, x, y);
  if (i < 0) return;
  if (i < kTargetButtons) OnTargetButton(i);
  else OnTriggerButton(i - kTargetButtons);
  // Neither button handler updates the Set buttons itself, so it is done once for both.
  UpdateSetButtons();
}

// Clears the arguments and restores the port's own only when the picked row is the action the port
// already has. An empty row leaves the working action and target as they were.
void SelectAction(int32_t row) {
  List_SetCurrentRow(2, row);
  g.work.reg = g.work.aux_bus = g.work.source = 0;
  // With both at 0 a level setting goes out with the standard high and low codes chosen in
  // GpiInput_SendPortSetting.
  g.work.high_action = g.work.low_action = 0;
  const PnlGpiInputPort& port = SelectedPort();
  if (const GpiActionEntry* e = PickedEntry()) {
    const bool own = static_cast<uint32_t>(e->action) == port.action && e->target == port.target;
    g.work.action = static_cast<uint32_t>(e->action);
    g.work.target = e->target;
    if (own && e->aux == 1) {
      g.work.aux_bus = port.aux_bus;
      g.work.source = port.source;
    } else if (own && e->argkind != 0) {
      g.work.reg = port.reg;
    }
    // The port's own aux action shows its source and any other own action shows the blank row 0.
    // For a different action the port's source is shown if it has one, and otherwise the cells
    // keep their row.
    if (e->aux == 1 && own) g.source_row = static_cast<int32_t>(port.source);
    else if (own) g.source_row = 0;
    else if (port.source != 0) g.source_row = static_cast<int32_t>(port.source);
  }
  ShowSource();
  ShowKnobs();
  UpdateSetButtons();
}

void OnKnob(int32_t knob, int32_t v) {
  // Knob 5 is a source under the aux table and a register or preference number under the others,
  // so the table on view decides, not the knob number.
  const bool aux = g.knobs == kAuxKnobs;
  switch (knob) {
    case 1: SelectPort(v - 1); return;
    case 2:
      // A value equal to the current row is ignored, because SelectAction would clear the
      // register, bus and source set for that row.
      if (v - 1 != List_GetCurrentRow(2) && v >= 1 && v <= PickedCount()) SelectAction(v - 1);
      return;
    case 4:
      if (aux && v >= 0) g.work.aux_bus = g.aux_bus = static_cast<uint32_t>(v);
      break;
    case 5:
      if (v < 0) break;
      if (aux) {
        // The source is also an index into the name table, so a value past its end is ignored.
        if (v < kSources) {
          g.work.source = static_cast<uint32_t>(v);
          g.source_row = v;
          ShowSource();
        }
      } else {
        g.work.reg = static_cast<uint32_t>(v);
      }
      break;
    default: return;
  }
  UpdateSetButtons();
}

void OnButton(const char* path) {
  if (std::strstr(path, "@Action Set")) {
    GpiInput_SendPortSetting(PNL_GPI_INPUT, PnlGpiInPortRow + 1, g.work, PickedEntry());
  } else if (std::strncmp(path, GPI_IN_LOCAL "@H/L Set", sizeof(GPI_IN_LOCAL "@H/L Set") - 1) == 0) {
    // Judged by the text of the last report, so an action picked but not yet sent does not change
    // which page opens.
    RequestedPageId = std::strcmp(SelectedPort().text, "System Format") == 0 ? PNL_GPI_HL_FORMAT_PAGE
                                                                            : PNL_GPI_HL_SET_PAGE;
  }
}

void OnValue(const char* path, const char* value) {
  // The page's own buttons and the knobs use these paths. They reach the page through their own
  // messages and are not port reports.
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  if (std::strcmp(path, "Engineering Setup@Panel@Xpt Assign@Source@List") == 0) {
    OnSourceValue(value);
    return;
  }
  PnlGpiIn_OfferFormatList(path, value);
  const int32_t n = PnlGpiIn_OfferPortValue(path, value);
  if (n < 0) return;
  // Has to come before UpdateSetButtons, which reads the text that ShowPortRow rebuilds.
  ShowPortRow(n);
  // A report for the selected port replaces the working copy, including edits not sent yet.
  // Reports for other ports only redraw their row.
  if (n == PnlGpiInPortRow) LoadWorking();
  UpdateSetButtons();
}

// Leaving the page sends the same items with "remove" that entry sent with "add", so a new item
// belongs here and not in the page entry code.
void Subscribe(const char* word) {
  for (int32_t i = 1; i <= GPI_PORTS; ++i) Net_SendCommandF("%s %s@%d", word, PNL_GPI_INPUT, i);
  Net_SendCommandF("%s %s%s", word, PNL_GPI_FORMAT_LIST, "@List");
}

// The field of a port value: a hexadecimal number, 0 for a text that is none.
uint32_t HexField(const char* text) {
  uint32_t v = 0;
  return Num_ReadHex(nullptr, text, 0, 0xFFFFFFFF, &v) ? v : 0;
}

}  // namespace

// ---- The port model shared with the H/L Set pages ----

bool PnlGpiIn_OfferFormatList(const char* path, const char* value) {
  return GpiFormat_OfferList(path, value, OwnPanelNumber, PnlGpiFormatPairs);
}

// Returns the zero-based port that was updated, or -1 for a value that is not for a port or not
// usable. All changes are made on a copy and stored at the end, so a rejected value leaves the
// port whole.
int32_t PnlGpiIn_OfferPortValue(const char* path, const char* value) {
  if (!std::strstr(path, PNL_GPI_INPUT)) return -1;
  char path_copy[NET_LINE_SIZE];
  SafeStrCopy(path_copy, path, sizeof path_copy);
  char* parts[6];
  int32_t port = 0;
  if (Split_Path(path_copy, parts, 6) != 5 || !Num_Read("GPI Input port", parts[4], 1, GPI_PORTS, &port)) return -1;
  char buffer[NET_LINE_SIZE];
  char* f[4];
  if (!listener::SplitExactly(value, buffer, f, 4)) return -1;
  PnlGpiInputPort p = PnlGpiInPorts[port - 1];
  const uint32_t kind = HexField(f[0]);
  // HexField gives 0 for unreadable text as well, so trigger 0 is accepted only from the exact
  // text "0x00". Other values outside 1..4 keep the trigger the port had.
  if (std::strcmp(f[0], "0x00") == 0 || (kind >= 1 && kind <= 4)) p.trigger = static_cast<int32_t>(kind);
  const uint32_t f1 = HexField(f[1]), f2 = HexField(f[2]), f3 = HexField(f[3]);
  p.target = f3;
  // For kind 1 the second and third fields are the high and low actions, not an action and a
  // register. The list action is worked out from the high one.
  if (kind == 1) {
    p.high_action = f1;
    p.low_action = f2;
    p.action = static_cast<uint32_t>(PnlGpi_LevelActionGroup(static_cast<int32_t>(f1)));
    p.reg = p.aux_bus = p.source = 0;
  } else if (kind <= 4) {
    p.action = f1;
    p.reg = f2;
    // An aux override packs its source and bus into the register and target fields. Fields 0x0005
    // and 0x0603 become source 5 and bus 3, and GPI_TARGET_AUX replaces the target so that the
    // action can be found in its list.
    if (f1 == GPI_ACT_AUX_OVERRIDE && (kind == 2 || kind == 3)) {
      p.source = f2;
      p.aux_bus = f3 >= 0x600 ? f3 - 0x600 : 0;
      p.target = GPI_TARGET_AUX;
    }
  }
  // An action that no list offers for this trigger makes the whole value be ignored. ShowPortRow
  // can therefore look up a list for each port with a known trigger.
  if (p.trigger >= 0 && p.trigger <= 4 &&
      !PnlGpi_ActionListFor(p.trigger, static_cast<int32_t>(p.action), p.target))
    return -1;
  PnlGpiInPorts[port - 1] = p;
  return port - 1;
}

void PnlGpiIn_FormatPortText(PnlGpiInputPort& p) {
  GpiActionEntry* list = PnlGpi_ActionListFor(p.trigger, static_cast<int32_t>(p.action), p.target);
  GpiAction_FormatText(&p, GpiAction_Find(static_cast<int32_t>(p.action), p.target, list), list);
}

// Expects the port counted from 1 and accepts a null entry. Returns 0 after sending, or -1 when it
// has shown a message instead and sent nothing.
int32_t GpiInput_SendPortSetting(const char* item, int32_t port, const PnlGpiInputPort& w,
                                 const GpiActionEntry* entry) {
  // One slot for each of the five checks below; a further check needs a larger array.
  const char* missing[5];
  int32_t count = 0;
  if (!entry) missing[count++] = "Target";
  if (w.trigger < 0 || w.trigger > 4) missing[count++] = "Trigger Type";
  if (entry && entry->argkind != 0 && w.reg == 0) missing[count++] = entry->argkind == GPI_ARG_PREFS ? "No" : "Reg No";
  if (entry && entry->aux == 1 && w.aux_bus == 0) missing[count++] = "Aux Bus No";
  if (entry && entry->aux == 1 && w.source == 0) missing[count++] = "Src No";
  char message[GPI_MESSAGE_SIZE];
  // The code below uses entry without a test. That holds because a null entry has added "Target"
  // to the list and the function returns here.
  if (GpiCheck_Message(message, sizeof message, "Please Set ", missing, count)) {
    GpiCheck_Show("GPI Input", message);
    return -1;
  }
  const int32_t action = entry->action;
  const int32_t trigger = w.trigger;
  // The same field order that PnlGpiIn_OfferPortValue reads: trigger, action or high action,
  // register or low action, target. Port 3 with trigger 2, action 0x10 and register 5 ends in
  // "@3#0x02,0x0010,0x0005," and the target.
  const char* format = "put %s%s%d#0x%02X,0x%04X,0x%04X,0x%04X";
  if (trigger == GPI_TRIGGER_LEVEL) {
    // High and low count only as a pair. If just one of them is set, both are replaced by the
    // standard codes.
    const bool both = w.high_action != 0 && w.low_action != 0;
    if (action == GPI_ACT_FORMAT) {
      // The target of a format action is turned into a format code through the pairs, and that
      // code goes into both fields unless a high and low pair was chosen.
      const uint32_t code = static_cast<uint32_t>(PnlGpi_SystemFormatCode(w.target, PnlGpiFormatPairs, PNL_GPI_FORMAT_PAIRS));
      Net_SendCommandF(format, item, "@", port, trigger, both ? w.high_action : code, both ? w.low_action : code,
                       w.target);
    } else if (action == GPI_ACT_ASPECT || action == GPI_ACT_LEVEL_ENABLE) {
      if (both) {
        Net_SendCommandF(format, item, "@", port, trigger, w.high_action, w.low_action, w.target);
      } else {
        const bool aspect = action == GPI_ACT_ASPECT;
        Net_SendCommandF("put %s%s%d#0x%02X,%s,%s,0x%04X", item, "@", port, trigger, aspect ? "0x1004" : "0x1006",
                         aspect ? "0x1003" : "0x1005", w.target);
      }
    } else if (action == 0x1001 || action == 0x1002) {
      // Either action of this pair sends the same setting, with 0x1002 as the high action and
      // 0x1001 as the low one.
      Net_SendCommandF(format, item, "@", port, trigger, 0x1002, 0x1001, 0);
    } else if (action == GPI_ACT_PANEL_STATUS) {
      Net_SendCommandF(format, item, "@", port, trigger, 0x1100, 0x1101, 0);
    } else {
      Net_SendCommandF(format, item, "@", port, trigger, action, 0, 0);
    }
    return 0;
  }
  // The reverse of the unpacking in PnlGpiIn_OfferPortValue: source 5 on bus 3 is sent as 0x0005
  // and 0x0603. Both places have to use the same offset.
  if (entry->aux == 1 && (trigger == GPI_TRIGGER_RISING || trigger == GPI_TRIGGER_FALLING)) {
    Net_SendCommandF(format, item, "@", port, trigger, action, w.source, 0x600 + w.aux_bus);
    return 0;
  }
  Net_SendCommandF(format, item, "@", port, trigger, action, entry->argkind == 0 ? 0 : w.reg, entry->target);
  return 0;
}

// ---- Page tables ----

const ButtonRecord PanelGpiInputButtons[] = {
    PnlButton(38, BT_MOMENTARY, "Action Set", nullptr, GPI_IN_LOCAL "@Action Set#*"),
    PnlButton(54, BT_JUMP, "H/L Set", nullptr, GPI_IN_LOCAL "@H/L Set#*"),
    PNL_BUTTONS_END,
};
// The list numbers are the ones given to the List_ calls, and the columns of list 1 have to match
// the order used in ShowPortRow. The record numbered 0 ends the table.
const ListRecord PanelGpiInputLists[] = {
    {1, 3, 8, 100, 76, {"Port", "Action", "Trigger"}, {70, 180, 90}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 274, 0},
    {2, 2, 8, 488, 76, {"No", "Action"}, {25, 140}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 274, 0},
    {3, 2, 1, 405, 280, {"Src No", "Source Name"}, {90, 198}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair PanelGpiInputPair = {PanelGpiInputPage_Proc, PanelGpiInputPage_Init};

int32_t PanelGpiInputPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Comes before the source list is requested, because OnSourceValue needs the ranges to label a
  // source.
  PnlXpt_SetupSourceRanges();
  SetShownFlags();
  for (int32_t i = 0; i < GPI_PORTS; ++i) {
    PnlGpiInputPort& p = PnlGpiInPorts[i];
    p = PnlGpiInputPort{};
    std::snprintf(p.port, sizeof p.port, "%d", i + 1);
    // Zero is a valid trigger, so clearing the record is not enough to show that nothing has been
    // reported yet.
    p.trigger = GPI_TRIGGER_UNSET;
    SafeStrCopy(p.text, " ", sizeof p.text);
    List_SetCell(1, 0, i, p.port);
    List_SetCell(1, 1, i, p.text);
  }
  // Filling with no list keeps the rows already there, so without this the actions of an earlier
  // visit would come back for ports that have no trigger yet.
  GpiPicker_Clear(g.picker, kPickerRows);
  g.head = nullptr;
  for (GpiFormatPair& pair : PnlGpiFormatPairs) {
    SafeStrCopy(pair.rate, " ", sizeof pair.rate);
    SafeStrCopy(pair.format, " ", sizeof pair.format);
  }
  g.source_row = 0;
  g.aux_bus = 0;
  // Set together with the NB_Create call below. ShowKnobs builds knobs only when the table differs
  // from this one, so setting it alone would leave none created.
  g.knobs = kBaseKnobs;
  NB_Create(kBaseKnobs, "");
  BT_SetInhibit(54, 1);
  ResetSources();
  ShowSource();
  Net_SendCommand("read Engineering Setup@Panel@Xpt Assign@Source@List");
  Subscribe("add");
  GpiPageButtons_Reset(g.buttons, kButtons, kPageButtons);
  GpiPageButtons_DrawFrames(g.buttons, kPageButtons);
  if (!ValidRow(PnlGpiInPortRow)) PnlGpiInPortRow = 0;
  SelectPort(PnlGpiInPortRow);
  // Done after SelectPort, whose marking and button updates would otherwise follow the inhibits.
  // UpdateSetButtons returns at once under the lock and leaves them in place.
  if (Locked()) {
    GpiPageButtons_InhibitAll(g.buttons, kPageButtons);
    BT_SetInhibit(38, 1);
  }
  UpdateSetButtons();
  return 0;
}

int32_t PanelGpiInputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: GpiPageButtons_DrawDue(g.buttons, kPageButtons); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), v); break;
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      // SelectPort checks its own row, but SelectAction does not, so the row of list 2 is checked
      // here.
      if (a == 1) SelectPort(v);
      else if (a == 2 && v >= 0 && v < kPickerRows) SelectAction(v);
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), v); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
