// Engineering Setup > DCU > Input Config and Output Config: each parallel port of the selected DCU
// assigned to tally, external-box tally, a DCU GPI or nothing, one port at a time (GPI mode) or a
// range at once (range mode). Both pages are one design over rows of their port table; an output
// row stands for a slot (2..6) and a port within it (1..54).
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/paths.h"
#include "pages/setup_devices/dcu/dcu_pages.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

namespace {

#define DCU_IN_LOCAL "LOCAL@Engineering Setup@DCU@Input Config"
#define DCU_OUT_LOCAL "LOCAL@Engineering Setup@DCU@Output Config"

// GPI mode gives the selected GPI to the current port; range mode works on all ports from first to
// last and offers No Assign.
enum Mode : int32_t { MODE_GPI = 0, MODE_RANGE = 1 };

// What differs between the two pages (tables, paths, knobs) and what the user has selected. The
// handlers take one of these and branch on output only where slots or the GPI tables matter. Rows
// are zero-based throughout; ports in item paths and GPI codes count from 1.
struct PortPage {
  bool output;
  int32_t rows;
  const char* local;       // the LOCAL root of the page's buttons
  const char* assign;      // "@Parallel Input Assign"
  const char* set;         // "@GPI Input Set"
  const char* roots[DCU_UNITS];
  const KnobRecord* range_knobs;
  const KnobRecord* gpi_knobs;
  const char* gpi_title;   // "DCU%d\nGPI Input"
  // State kept for the whole run.
  int32_t dcu;             // 1, 2
  int32_t mode;
  // Indexed by dcu - 1, so each DCU keeps its own current row and range while the other one is
  // shown. gpi_row is shared by both.
  int32_t current[DCU_UNITS], first[DCU_UNITS], last[DCU_UNITS];  // rows of list 1
  int32_t gpi_row;
  // Sized for the 270 output rows; the input page uses the first 102. Null means no text is known
  // yet and is shown as a space.
  const char* texts[DCU_UNITS][DCU_OUTPUT_PORTS];  // the shown code texts (an unknown code keeps one)
};

// The handlers branch on the knob ids, which mean different things per page: 1 and 2 are the two
// range ends for inputs, but slot and port of the range start for outputs.
const KnobRecord kInputRangeKnobs[] = {
    {1, "From No", 16, 1, DCU_INPUT_PORTS, "Panel@Common@Knob0", 10},
    {2, "To No", 16, 1, DCU_INPUT_PORTS, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
// The GPI knob has id 3 here and 5 on the output page, apart from the range knob ids of its page,
// so the handlers can take it without looking at the mode.
const KnobRecord kInputGpiKnobs[] = {
    {1, "Parallel\nInput", 16, 1, DCU_INPUT_PORTS, "Panel@Common@Knob0", 10},
    {3, "GPI Input", 16, 1, DCU_GPIS, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kOutputRangeKnobs[] = {
    {1, "From Slot", 16, 2, 6, "Panel@Common@Knob0", 10},
    {2, "From Port", 16, 1, DCU_SLOT_PORTS, "Panel@Common@Knob1", 10},
    {3, "To Slot", 16, 2, 6, "Panel@Common@Knob2", 10},
    {4, "To Port", 16, 1, DCU_SLOT_PORTS, "Panel@Common@Knob3", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const KnobRecord kOutputGpiKnobs[] = {
    {1, "Parallel\nOutput Slot", 16, 2, 6, "Panel@Common@Knob0", 10},
    {2, "Parallel\nOutput Port", 16, 1, DCU_SLOT_PORTS, "Panel@Common@Knob1", 10},
    {5, "GPI Output", 16, 1, DCU_GPIS, "Panel@Common@Knob4", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

// Starts on DCU1 in range mode with the first port as the whole range. Init does not reset these
// choices, so reopening the page returns to them.
PortPage g_input = {false, DCU_INPUT_PORTS, DCU_IN_LOCAL, "@Parallel Input Assign", "@GPI Input Set",
                    {"Engineering Setup@DCU1@Input Config", "Engineering Setup@DCU2@Input Config"},
                    kInputRangeKnobs, kInputGpiKnobs, "DCU%d\nGPI Input", 1, MODE_RANGE, {}, {}, {}, 0, {}};
PortPage g_output = {true, DCU_OUTPUT_PORTS, DCU_OUT_LOCAL, "@Parallel Output Assign", "@GPI Output Set",
                     {"Engineering Setup@DCU1@Output Config", "Engineering Setup@DCU2@Output Config"},
                     kOutputRangeKnobs, kOutputGpiKnobs, "DCU%d\nGPI Output", 1, MODE_RANGE, {}, {}, {}, 0, {}};

// Output rows run through slot 2 first, then 3 and on to 6. Row 60 is slot 60 / 54 + 2 = 3, port
// 60 % 54 + 1 = 7, and RowOf(3, 7) gives 54 + 7 - 1 = 60 again.
int32_t Slot(int32_t row) { return row / DCU_SLOT_PORTS + 2; }
int32_t SlotPort(int32_t row) { return row % DCU_SLOT_PORTS + 1; }
int32_t RowOf(int32_t slot, int32_t port) { return (slot - 2) * DCU_SLOT_PORTS + port - 1; }
// Must be tested before RowOf, which would turn slot 2, port 55 into row 54, the row of slot 3,
// port 1.
bool ValidSlotPort(int32_t slot, int32_t port) { return slot >= 2 && slot <= 6 && port >= 1 && port <= DCU_SLOT_PORTS; }

// These three return references into the selected DCU's entry, so assigning to them changes the
// page's state. p.dcu must be 1 or 2.
int32_t& Current(PortPage& p) { return p.current[p.dcu - 1]; }
int32_t& First(PortPage& p) { return p.first[p.dcu - 1]; }
int32_t& Last(PortPage& p) { return p.last[p.dcu - 1]; }

// Takes the DCU as an argument because values arrive for both DCUs, not only for the selected one.
const DcuPortRow& PortRow(const PortPage& p, int32_t dcu, int32_t row) {
  return p.output ? DcuOutputPorts[dcu - 1][row] : DcuInputPorts[dcu - 1][row];
}
const char* CodeText(const PortPage& p, uint32_t code) {
  return p.output ? DcuOutput_CodeText(code) : DcuInput_CodeText(code);
}

// ---- Lists ----

void ShowPortRow(PortPage& p, int32_t dcu, int32_t row) {
  const DcuPortRow& r = PortRow(p, dcu, row);
  // The text is kept for the hidden DCU as well, before the return below. A code without a text
  // leaves the earlier one in place. The pointer is kept, not a copy, so the text has to stay
  // valid.
  if (const char* text = CodeText(p, r.value)) p.texts[dcu - 1][row] = text;
  if (dcu != p.dcu) return;
  // An output label holds the slot at 0 and the port number from 2, so one label fills two columns
  // and moves the code text to column 2.
  List_SetCell(1, 0, row, r.label);
  if (p.output) List_SetCell(1, 1, row, r.label + 2);
  List_SetCell(1, p.output ? 2 : 1, row, p.texts[dcu - 1][row] ? p.texts[dcu - 1][row] : " ");
}

void FillPorts(PortPage& p) {
  for (int32_t row = 0; row < p.rows; ++row) ShowPortRow(p, p.dcu, row);
  List_Refresh(1);
}

void ShowGpiRow(const PortPage& p, int32_t i) {
  // List 2 is empty in range mode, so nothing may be written to it then.
  if (p.mode != MODE_GPI) return;
  // A GPI counts as fed only when both its DCU and its port are set; the row attribute shows which
  // GPIs are in use.
  const bool fed = p.output ? DcuGpiOutputs[i].dcu != 0 && DcuGpiOutputs[i].port != 0
                            : DcuGpiInputs[i].dcu != 0 && DcuGpiInputs[i].port != 0;
  List_SetCell(2, 0, i, p.output ? DcuGpiOutputs[i].number : DcuGpiInputs[i].number);
  List_SetCell(2, 1, i, p.output ? DcuGpiOutputs[i].name : DcuGpiInputs[i].name);
  List_SetRowAttr(2, i, fed ? 1 : 0);
}

void FillGpis(PortPage& p) {
  for (int32_t i = 0; i < DCU_GPIS; ++i) ShowGpiRow(p, i);
  List_Refresh(2);
}

// Does not refresh the list; the callers do so once their new marks are set.
void ClearMarks(const PortPage& p) {
  for (int32_t row = 0; row < p.rows; ++row) List_SelectRow(1, row, 0);
}
// The range marked, with `current` made the list's current row.
void MarkRange(PortPage& p, int32_t current) {
  ClearMarks(p);
  List_SetCurrentRow(1, current);
  // Both ends are included: first 3 and last 5 mark rows 3, 4 and 5.
  for (int32_t row = First(p); row <= Last(p); ++row) List_SelectRow(1, row, 1);
  List_Refresh(1);
}

// ---- Knobs and buttons ----

void ShowRangeKnobs(PortPage& p) {
  if (p.output) {
    NB_SetVar(1, Slot(First(p)));
    NB_SetVar(2, SlotPort(First(p)));
    NB_SetVar(3, Slot(Last(p)));
    NB_SetVar(4, SlotPort(Last(p)));
  } else {
    NB_SetVar(1, First(p) + 1);
    NB_SetVar(2, Last(p) + 1);
  }
}
void ShowGpiKnobs(PortPage& p) {
  if (p.output) {
    NB_SetVar(1, Slot(Current(p)));
    NB_SetVar(2, SlotPort(Current(p)));
    NB_SetVar(5, p.gpi_row + 1);
  } else {
    NB_SetVar(1, Current(p) + 1);
    NB_SetVar(3, p.gpi_row + 1);
  }
}

// The knob table must be created for the mode before its values are set, since the two modes use
// different knob ids. The title names the DCU, so a change of DCU rebuilds it too.
void BuildKnobs(PortPage& p) {
  char title[32];
  if (p.mode == MODE_GPI) {
    std::snprintf(title, sizeof title, p.gpi_title, p.dcu);
    NB_Create(p.gpi_knobs, title);
    ShowGpiKnobs(p);
  } else {
    std::snprintf(title, sizeof title, "DCU%d", p.dcu);
    NB_Create(p.range_knobs, title);
    ShowRangeKnobs(p);
  }
}

void SetButtons(PortPage& p) {
  Local_PostF("%s%s@%s", p.local, p.assign, p.output ? "GPI Output" : "GPI Input");
  // Set works on one port with one GPI and needs GPI mode; No Assign works on the range and needs
  // range mode. Exactly one of the two is enabled.
  if (p.mode == MODE_GPI) {
    BT_Select(50);
    BT_SetInhibit(52, 0);
    BT_SetInhibit(51, 1);
  } else {
    BT_Select(-1);
    BT_SetInhibit(52, 1);
    BT_SetInhibit(51, 0);
  }
  // Has to come after the mode's own settings, which have just enabled 51 or 52.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({50, 51, 52, 53, 54});
}

void EchoDcu(const PortPage& p) { Local_PostF("%s@DCU Select#DCU%d", p.local, p.dcu); }

// ---- Handlers ----

void ToggleMode(PortPage& p) {
  if (p.mode == MODE_GPI) {
    p.mode = MODE_RANGE;
    List_Clear(2);
    List_Refresh(2);
    // The range shrinks to the port that was current in GPI mode; the range from before is not
    // restored.
    First(p) = Last(p) = Current(p);
    MarkRange(p, First(p));
  } else {
    // Set before FillGpis, because ShowGpiRow writes nothing while the mode is still range.
    p.mode = MODE_GPI;
    ClearMarks(p);
    List_SetCurrentRow(1, Current(p));
    List_Refresh(1);
    FillGpis(p);
    List_SetCurrentRow(2, p.gpi_row);
  }
  SetButtons(p);
  BuildKnobs(p);
}

void SelectDcu(PortPage& p, int32_t dcu) {
  // Comes first, since the title, the rows and the range below are all looked up through p.dcu.
  p.dcu = dcu;
  EchoDcu(p);
  BuildKnobs(p);
  FillPorts(p);
  if (p.mode == MODE_GPI) {
    List_SetCurrentRow(1, Current(p));
  } else {
    MarkRange(p, First(p));
  }
  SetButtons(p);
}

// A port index item of the selected DCU.
int32_t PortIndex(int32_t row) { return row + 1; }

// Sends puts without touching the port table; the rows change when OnValue receives the new
// values. The p.assign and p.set parts let one handler serve both pages.
void OnButton(PortPage& p, const char* path, const char* value) {
  if (std::strstr(path, p.assign)) {
    if (std::strstr(path, "No Assign")) {
      // One put goes out per port, both ends included: rows 9 to 11 send ports 10, 11 and 12.
      for (int32_t row = First(p); row <= Last(p); ++row)
        Net_SendCommandF("put %s@%d#0xFF", p.roots[p.dcu - 1], PortIndex(row));
    } else if (std::strstr(path, p.output ? "GPI Output" : "GPI Input")) {
      ToggleMode(p);
    }
  } else if (std::strstr(path, p.set)) {
    // The code of a GPI is its number in hex: current row 60 with GPI row 9 sends "@61#0x0A".
    Net_SendCommandF("put %s@%d#0x%02X", p.roots[p.dcu - 1], PortIndex(Current(p)), p.gpi_row + 1);
  } else if (std::strstr(path, "@DCU Select")) {
    if (std::strstr(value, "DCU1")) SelectDcu(p, 1);
    else if (std::strstr(value, "DCU2")) SelectDcu(p, 2);
  }
}

void OnListSelect(PortPage& p, int32_t list, int32_t row) {
  if (list == 1 && row >= 0 && row < p.rows) {
    Current(p) = row;
    if (p.output) First(p) = row;
    if (p.mode == MODE_GPI) {
      ShowGpiKnobs(p);
      return;
    }
    // In range mode a click starts a new range of one row, which the knobs can then widen.
    First(p) = Last(p) = row;
    ClearMarks(p);
    List_SetCurrentRow(1, row);
    List_SelectRow(1, row, 1);
    List_Refresh(1);
    ShowRangeKnobs(p);
  } else if (list == 2 && row >= 0 && row < DCU_GPIS) {
    p.gpi_row = row;
    NB_SetVar(p.output ? 5 : 3, row + 1);
  }
}

// The range start moved: the end follows when it is now before the start; the end moved: the start
// follows.
void OrderRange(PortPage& p, bool start_moved) {
  // With a range of 10..20, a start moved to 25 gives 25..25 and an end moved to 5 gives 5..5.
  // When the order holds, the knobs already show the range and are left alone.
  if (First(p) <= Last(p)) return;
  if (start_moved) Last(p) = First(p);
  else First(p) = Last(p);
  ShowRangeKnobs(p);
}

void OnInputKnob(PortPage& p, int32_t knob, int32_t v) {
  // Knob values count from 1, so 1..102 become rows 0..101; a value outside is dropped before it
  // can reach a row.
  if ((knob == 1 || knob == 2) && (v < 1 || v > p.rows)) return;
  if (knob == 3) {
    if (v >= 1 && v <= DCU_GPIS) {
      p.gpi_row = v - 1;
      List_SetCurrentRow(2, p.gpi_row);
    }
    return;
  }
  // In GPI mode knob 1 picks the single port and leaves the range as it was.
  if (knob == 1 && p.mode == MODE_GPI) {
    Current(p) = v - 1;
    List_SetCurrentRow(1, Current(p));
    return;
  }
  if (p.mode != MODE_RANGE || (knob != 1 && knob != 2)) return;
  // The start also becomes the current port, the one GPI mode opens on; moving the end leaves it.
  if (knob == 1) Current(p) = First(p) = v - 1;
  else Last(p) = v - 1;
  OrderRange(p, knob == 1);
  // The row the turned knob names becomes current.
  MarkRange(p, knob == 1 ? First(p) : Last(p));
}

void OnOutputKnob(PortPage& p, int32_t knob, int32_t v) {
  if (knob == 5) {
    if (v >= 1 && v <= DCU_GPIS) {
      p.gpi_row = v - 1;
      List_SetCurrentRow(2, p.gpi_row);
    }
    return;
  }
  if (knob < 1 || knob > 4) return;
  const bool start = knob <= 2;
  if (start) {
    // Knobs 1 and 2 move the current slot or port and the range start's alike; the two stay apart
    // after an end moved before the start pulled the start to the end.
    int32_t slot = Slot(Current(p)), port = SlotPort(Current(p));
    int32_t first_slot = Slot(First(p)), first_port = SlotPort(First(p));
    if (knob == 1) slot = first_slot = v;
    else port = first_port = v;
    // Both pairs have to be valid before either is stored, so a refused turn changes neither the
    // current row nor the range.
    if (!ValidSlotPort(slot, port) || !ValidSlotPort(first_slot, first_port)) return;
    Current(p) = RowOf(slot, port);
    First(p) = RowOf(first_slot, first_port);
  } else {
    // A knob gives only half of the position; the other half comes from the present row. With the
    // end at slot 3, port 7, knob 3 turned to 5 gives row 3 * 54 + 6 = 168.
    int32_t slot = Slot(Last(p)), port = SlotPort(Last(p));
    if (knob == 3) slot = v;
    else port = v;
    if (!ValidSlotPort(slot, port)) return;
    Last(p) = RowOf(slot, port);
  }
  if (p.mode == MODE_GPI) {
    if (start) List_SetCurrentRow(1, Current(p));
    return;
  }
  OrderRange(p, start);
  // Here the list's current row is the range start whichever end was turned, unlike on the input
  // page.
  MarkRange(p, First(p));
}

void OnValue(PortPage& p, const char* path, const char* value) {
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  int32_t dcu = 0, port = 0, old_gpi = 0, new_gpi = 0;
  // This call has already stored the value and updated the GPI records when it returns, so the
  // rows below are drawn from the new state. A negative result means the value was refused and
  // nothing is redrawn.
  const int32_t r = p.output ? DcuOutput_OnPortValue(path, value, &dcu, &port, &old_gpi, &new_gpi)
                             : DcuInput_OnPortValue(path, value, &dcu, &port, &old_gpi, &new_gpi);
  if (r < 0) return;
  ShowPortRow(p, dcu, port - 1);
  if (dcu == p.dcu) List_Refresh(1);
  // Both GPIs may have gained or lost a feeding port: a port changed from GPI 3 to GPI 7 redraws
  // rows 2 and 6.
  if (old_gpi) ShowGpiRow(p, old_gpi - 1);
  if (new_gpi) ShowGpiRow(p, new_gpi - 1);
  if ((old_gpi || new_gpi) && p.mode == MODE_GPI) List_Refresh(2);
}

// Closing only removes the subscriptions. Opening resets the tables, draws them, subscribes and
// then restores the selection kept from the last visit.
int32_t Init(PortPage& p, int32_t on) {
  void (*subscribe)(const char*) = p.output ? DcuOutput_Subscribe : DcuInput_Subscribe;
  if (!on) {
    subscribe("remove");
    return 1;
  }
  if (p.output) {
    DcuOutput_ResetPorts();
    DcuGpiOutputs_Reset();
  } else {
    DcuInput_ResetPorts();
    DcuGpiInputs_Reset();
  }
  // Without this, a code that has no text would go on showing the text from an earlier opening.
  for (auto& dcu : p.texts)
    for (const char*& t : dcu) t = nullptr;
  FillPorts(p);
  if (p.mode == MODE_GPI) FillGpis(p);
  else List_Clear(2);
  // Follows the resets, which would wipe values that arrived before them.
  subscribe("add");
  if (p.mode == MODE_GPI) {
    List_SetCurrentRow(1, Current(p));
    List_SetCurrentRow(2, p.gpi_row);
  } else {
    MarkRange(p, First(p));
  }
  SetButtons(p);
  EchoDcu(p);
  BuildKnobs(p);
  if (EngSetup_PageLocked()) SwButtons_Inhibit({50, 51, 52, 53, 54});
  return 0;
}

int32_t Proc(PortPage& p, uint32_t code, intptr_t a, intptr_t b) {
  // Only list and knob messages carry a number in b; for items and buttons it is the value text.
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM: OnValue(p, listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL: OnListSelect(p, static_cast<int32_t>(a), v); break;
    case LMSG_KNOBVAR:
      if (p.output) OnOutputKnob(p, static_cast<int32_t>(a), v);
      else OnInputKnob(p, static_cast<int32_t>(a), v);
      break;
    case LMSG_BTNSEL: OnButton(p, listener::ItemPath(a), listener::ItemValue(b)); break;
    default: break;
  }
  return 0;
}

}  // namespace

// SetButtons and Init refer to these buttons by their ids 50 to 54.
const ButtonRecord DcuInputConfigButtons[] = {
    BT_GridButton(50, 50, BT_SELECT_ONLY, "GPI Input", "@Parallel Input Assign",
                  {{DCU_IN_LOCAL "@Parallel Input Assign@GPI Input"}}),
    BT_GridButton(51, 51, BT_MOMENTARY, "No Assign", "@Parallel Input Assign",
                  {{DCU_IN_LOCAL "@Parallel Input Assign@No Assign#*"}}),
    BT_GridButton(52, 52, BT_MOMENTARY, "GPI Input\nSet", nullptr, {{DCU_IN_LOCAL "@GPI Input Set#*"}}),
    EngSetup_Button(53, "DCU1", "DCU Select", BT_SELECT, 504, 448, DCU_IN_LOCAL "@DCU Select#DCU1"),
    EngSetup_Button(54, "DCU2", "DCU Select", BT_SELECT, 602, 448, DCU_IN_LOCAL "@DCU Select#DCU2"),
    {},
};
// Two columns for inputs and three for outputs; ShowPortRow picks the column of the code text to
// match.
const ListRecord DcuInputConfigLists[] = {
    {1, 2, 15, 100, 76, {"Port No", "Tally/GPI Input"}, {70, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {2, 2, 15, 458, 76, {"No", "GPI Input"}, {50, 140}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Repeats kInputRangeKnobs, the table BuildKnobs uses in range mode, so a change to one belongs in
// the other.
const KnobRecord DcuInputConfigKnobs[] = {
    {1, "From No", 16, 1, DCU_INPUT_PORTS, "Panel@Common@Knob0", 10},
    {2, "To No", 16, 1, DCU_INPUT_PORTS, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DcuInputConfigPair = {DcuInputConfigPage_Proc, DcuInputConfigPage_Init};

const ButtonRecord DcuOutputConfigButtons[] = {
    BT_GridButton(50, 50, BT_SELECT_ONLY, "GPI Output", "@Parallel Output Assign",
                  {{DCU_OUT_LOCAL "@Parallel Output Assign@GPI Output#*"}}),
    BT_GridButton(51, 51, BT_MOMENTARY, "No Assign", "@Parallel Output Assign",
                  {{DCU_OUT_LOCAL "@Parallel Output Assign@No Assign#*"}}),
    BT_GridButton(52, 52, BT_MOMENTARY, "GPI Output\nSet", nullptr, {{DCU_OUT_LOCAL "@GPI Output Set#*"}}),
    EngSetup_Button(53, "DCU1", "DCU Select", BT_SELECT, 504, 448, DCU_OUT_LOCAL "@DCU Select#DCU1"),
    EngSetup_Button(54, "DCU2", "DCU Select", BT_SELECT, 602, 448, DCU_OUT_LOCAL "@DCU Select#DCU2"),
    {},
};
const ListRecord DcuOutputConfigLists[] = {
    {1, 3, 15, 100, 76, {"Slot", "Port", "Tally/GPI Output"}, {35, 35, 170}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76,
     427, 0},
    {2, 2, 15, 458, 76, {"No", "GPI Output"}, {50, 140}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Has the same rows as kOutputRangeKnobs; keep the two alike.
const KnobRecord DcuOutputConfigKnobs[] = {
    {1, "From Slot", 16, 2, 6, "Panel@Common@Knob0", 10},
    {2, "From Port", 16, 1, DCU_SLOT_PORTS, "Panel@Common@Knob1", 10},
    {3, "To Slot", 16, 2, 6, "Panel@Common@Knob2", 10},
    {4, "To Port", 16, 1, DCU_SLOT_PORTS, "Panel@Common@Knob3", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DcuOutputConfigPair = {DcuOutputConfigPage_Proc, DcuOutputConfigPage_Init};

// The page functions only bind the shared code to their own PortPage, so the two pages never share
// a selection or mode.
int32_t DcuInputConfigPage_Init(int32_t on) { return Init(g_input, on); }
int32_t DcuInputConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_input, code, a, b);
}
int32_t DcuOutputConfigPage_Init(int32_t on) { return Init(g_output, on); }
int32_t DcuOutputConfigPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(g_output, code, a, b);
}
