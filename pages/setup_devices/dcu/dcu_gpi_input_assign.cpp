// Engineering Setup > DCU > GPI Input Assign: the 50 DCU GPI inputs with their feeding port,
// target, action and trigger; the current input gets an SCU target, a trigger and an action with
// its numbers on the page's own select buttons, the action list and the knobs.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/text.h"
#include "pages/setup_devices/dcu/dcu_gpi_model.h"
#include "pages/setup_devices/gpi/gpi_page_buttons.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Prefix of the page's own button items. OnButton compares the H/L Set path with it, and OnValue
// drops any path that contains LOCAL, so a press on these buttons is not read as a value from the
// system.
#define DCU_GPI_IN_LOCAL "LOCAL@" DCU_GPI_INPUT_ASSIGN
// The model file keeps its own constant of this name; the two must agree, or the page and its
// catalogues would disagree on which models are compact.
constexpr int32_t kCompactModel = build::FourMe ? 2048 : 1024;
// Buttons 0 to 2 are targets and 3 to 7 are triggers. MarkButtons and OnPress split the array at
// kTargets, so a new button has to go into its own group and into both tables below.
constexpr int32_t kTargets = 3, kButtons = 8;
// These texts are written into the working record as they stand, so each must equal a name in the
// model's target or trigger table; DcuGpi_SendInput turns any other text into a missing item.
const char* const kButtonText[kButtons] = {"SCU1", "SCU2", "SCU3", "_RISING", "_FALLING", "_ANY", "_LEVEL", "NOP"};
constexpr GpiPageButton kSelectButtons[kButtons] = {
    GpiPageButton_At("SCU1", "Target Device", 112, 370), GpiPageButton_At("SCU2", "Target Device", 180, 370),
    GpiPageButton_At("SCU3", "Target Device", 248, 370), GpiPageButton_At("_RISING", "Trigger Type", 112, 460),
    GpiPageButton_At("_FALLING", "Trigger Type", 180, 460), GpiPageButton_At("_ANY", "Trigger Type", 248, 460),
    GpiPageButton_At("_LEVEL", "Trigger Type", 316, 460),  GpiPageButton_At("NOP", "Trigger Type", 384, 460),
};

#define NO_KNOB {1, "No", 16, 1, DCU_GPIS, "Panel@Common@Knob0", 10}
#define ACTION_KNOB {2, "Action", 16, 1, 65, "Panel@Common@Knob1", 10}
#define KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}
// The tables are told apart by address through g.knobs. That address decides whether knob 5 means
// a register or a source number.
const KnobRecord kBasicKnobs[] = {NO_KNOB, ACTION_KNOB, KNOBS_END};
const KnobRecord kRegisterKnobs[] = {NO_KNOB, ACTION_KNOB, {5, "Reg No", 16, 1, 4, "Panel@Common@Knob4", 10}, KNOBS_END};
const KnobRecord kAuxKnobs[] = {NO_KNOB, ACTION_KNOB, {4, "Aux Bus No", 16, 1, 48, "Panel@Common@Knob3", 10},
                                {5, "Src No", 16, 1, 180, "Panel@Common@Knob4", 10}, KNOBS_END};

// The page edits a copy. LoadWorking copies the current input's record into work, the buttons,
// list 2 and knobs change only that copy, and Action Set sends it. The record in DcuGpiInputs and
// its row in list 1 change when the value comes back through OnValue.
struct State {
  DcuGpiInputRow work;
  int32_t input;       // the current row of list 1
  // Indexes both list 2 and DcuGpiPicker, which FillActions fills row for row alike. It keeps its
  // old value when a loaded entry is not among the picker's rows.
  int32_t action_row;  // the current row of list 2
  // Rows in use in the picker; selections from list 2 and the action knob are held below it.
  int32_t filled;
  int32_t source;
  int32_t aux_bus;
  const KnobRecord* knobs;
  GpiPageButton buttons[kButtons];
  char source_number[16], source_name[17];
} g;

bool Locked() { return EngSetup_PageLocked() != 0; }
bool Compact() { return SetupTargetModelType == 512 || SetupTargetModelType == kCompactModel; }
// Unreadable text gives 0, the same as an unset number, so callers need only one test for both.
uint32_t Hex(const char* text) {
  uint32_t v = 0;
  return Num_ReadHex(nullptr, text, 0, 0xFFFF, &v) ? v : 0;
}

const GpiActionEntry* RowEntry(int32_t row) { return GpiPicker_Entry(DcuGpiPicker, DCU_PICKER_ROWS, row); }

// ---- Lists ----

void ShowInputRow(int32_t i) {
  DcuGpiInputRow& r = DcuGpiInputs[i];
  List_SetCell(1, 0, i, r.number);
  List_SetCell(1, 1, i, r.port_text);
  List_SetCell(1, 2, i, r.target);
  // Without a resolved entry the cell stays blank, except for the plain text "No Action", which
  // the record may carry without an entry.
  List_SetCell(1, 3, i, r.entry || std::strcmp(r.action_text, "No Action") == 0 ? r.action_text : " ");
  List_SetCell(1, 4, i, r.trigger);
  // A NOP input does nothing, so its target and action cells are greyed while the trigger cell
  // stays normal.
  const uint8_t grey = std::strcmp(r.trigger, "NOP") == 0 ? 1 : 0;
  List_SetCellAttr(1, 2, i, grey);
  List_SetCellAttr(1, 3, i, grey);
}

// Has to run after each change of the working trigger or target, and before any lookup of a picker
// row, because the choice of catalogue depends on both texts.
void FillActions() {
  g.filled = DcuGpi_FillPicker(g.work.trigger, g.work.target, &g.work);
  List_Clear(2);
  for (int32_t i = 0; i < g.filled; ++i) {
    List_SetCell(2, 0, i, DcuGpiPicker[i].number);
    List_SetCell(2, 1, i, DcuGpiPicker[i].entry->name);
  }
  List_Refresh(2);
}

void ShowSource() {
  // A source outside the table falls back to row 0, which DcuGpi_ResetSources leaves blank.
  const int32_t n = g.source >= 0 && g.source < DCU_SOURCE_ROWS ? g.source : 0;
  SafeStrCopy(g.source_number, DcuGpiSources[n].number, sizeof g.source_number);
  SafeStrCopy(g.source_name, DcuGpiSources[n].name, sizeof g.source_name);
  List_SetCell(3, 0, 0, g.source_number);
  List_SetCell(3, 1, 0, g.source_name);
  const GpiActionEntry* e = RowEntry(g.action_row);
  // The source row is active only while the current action is the Aux override, the one kind of
  // entry that takes a source.
  List_SetRowAttr(3, 0, e && e->aux == 1 ? 0 : 1);
  List_Refresh(3);
}

// ---- Buttons and knobs ----

void MarkButtons() {
  // Stays -1 when no button carries the text. A record can hold SWR1 or DME2, for example, and
  // then no target button matches.
  int32_t target = -1, trigger = -1;
  for (int32_t i = 0; i < kButtons; ++i) {
    if (i < kTargets && std::strcmp(kButtonText[i], g.work.target) == 0) target = i;
    if (i >= kTargets && std::strcmp(kButtonText[i], g.work.trigger) == 0) trigger = i;
  }
  GpiPageButtons_Mark(g.buttons, 0, kTargets - 1, target);
  GpiPageButtons_Mark(g.buttons, kTargets, kButtons - 1, trigger);
}

void UpdateHlSet() {
  const bool panel_status = g.work.entry && std::strncmp(g.work.entry->name, "Panel Status", 12) == 0;
  // Only a level input has a high and a low choice. Panel Status is left out because
  // DcuGpi_SendInput gives it a fixed pair of codes.
  BT_SetInhibit(54, panel_status || std::strcmp(g.work.trigger, "_LEVEL") != 0 ? 1 : 0);
}

void UpdateActionSet() {
  // On a locked page the button must stay inhibited as Init left it, so nothing here may release
  // it.
  if (Locked()) return;
  if (Compact()) {
    BT_SetInhibit(38, 0);
    return;
  }
  // With no active switcher the button keeps the state it already has.
  if (ActiveSwrCount < 1) return;
  const GpiActionEntry* e = RowEntry(List_GetCurrentRow(2));
  static const char* const kRefused[] = {"Simul", "System Format", "SWR Format", "DME Ch1-Ch4 Format",
                                         "DME Ch5-Ch8 Format"};
  bool refused = false;
  // Names are compared whole, so "System Format" is refused while "System Aspect" stays allowed.
  for (const char* name : kRefused) refused = refused || (e && std::strcmp(e->name, name) == 0);
  BT_SetInhibit(38, refused ? 1 : 0);
}

// The shown entries of the trigger's catalogue for an SCU target; a trigger that is none of the
// five counts the non-level catalogue without its Sub rows.
int32_t ShownForTrigger() {
  // Other targets give an empty or null list, which would leave nothing to count; SCU1 stands in
  // because the three SCU targets share their catalogues.
  const char* target = std::strncmp(g.work.target, "SCU", 3) == 0 ? g.work.target : "SCU1";
  const GpiActionEntry* list = DcuGpi_ActionListFor(g.work.trigger, target, &g.work);
  int32_t n = DcuGpi_ShownCount(list);
  if (DcuGpi_TriggerCode(g.work.trigger) < 0)
    for (const GpiActionEntry* e = list; e && e->action != -1; ++e)
      if (e->shown && std::strstr(e->name, " Sub ")) --n;
  return n;
}

// The "Action" knob's reach: the No Action entry alone; on a level input the level list's shown
// rows on the compact models and its first 33 rows on the others; else the trigger's catalogue.
int32_t ActionReach(const GpiActionEntry* e) {
  // Compared by address, not by name, since both catalogues have a "No Action" row of their own
  // that must not cut the knob to one step.
  if (e == &DcuNoActionList[0]) return 1;
  if (std::strcmp(g.work.trigger, "_LEVEL") == 0 && !Compact()) return 33;
  return ShownForTrigger();
}

// Picks the knob table from the working entry, then sets ranges, then values. The ranges come
// after NB_Create because each table brings fixed limits, such as 65 for the action knob.
void BuildKnobs() {
  const GpiActionEntry* e = g.work.entry;
  const bool locked = Locked();
  const KnobRecord* table = kBasicKnobs;
  if (e && e->aux == 1 && !locked) table = kAuxKnobs;
  else if (e && e->argkind != 0 && !locked) table = kRegisterKnobs;
  // The knobs are created again only when the table differs from the current one.
  if (table != g.knobs) {
    g.knobs = table;
    NB_Create(table, "");
  }
  // With no entry there is no action to point at, so only the input number is shown.
  if (!e) {
    NB_SetVar(1, g.input + 1);
    NB_ClearVar(2);
    return;
  }
  const int32_t count = ActionReach(e);
  // An empty catalogue still gives the range 1 to 1 rather than 1 to 0.
  NB_SetRange(2, 1, count > 0 ? count : 1);
  // The compact models have fewer sources; 56 and 88 are also the upper FC bounds in
  // DcuGpi_SetSourceBounds.
  if (table == kAuxKnobs && SetupTargetModelType == kCompactModel) NB_SetRange(5, 1, build::FourMe ? 56 : 88);
  if (table == kRegisterKnobs) {
    // Pairs of argument kind and highest number. "Effect ? Rcl" has kind 6, for example, so its
    // register knob runs from 1 to 399.
    static const int32_t kRanges[][2] = {{1, 99}, {2, 4}, {6, 399}, {8, 99}, {10, 250}};
    for (const auto& r : kRanges)
      if (static_cast<int32_t>(e->argkind) == r[0]) NB_SetRange(5, 1, r[1]);
  }
  NB_SetVar(1, g.input + 1);
  NB_SetVar(2, g.action_row + 1);
}

void ShowArgumentKnobs() {
  if (Locked() || !g.work.entry) return;
  // The numbers are kept as hex text in the record: "0x0030" shows as 48. Zero means not set, and
  // the knob is cleared instead of showing 0.
  const uint32_t reg = Hex(g.work.arg_reg), aux = Hex(g.work.arg_aux), src = Hex(g.work.arg_src);
  auto show = [](int32_t knob, uint32_t v) {
    if (v) NB_SetVar(knob, v);
    else NB_ClearVar(knob);
  };
  if (g.work.entry->aux == 1) {
    show(4, aux);
    show(5, src);
  } else if (g.work.entry->argkind != 0) {
    NB_ClearVar(4);
    show(5, reg);
  } else {
    NB_ClearVar(4);
    NB_ClearVar(5);
  }
}

// Makes the row current in list 2 and takes its entry; different actions clear the H/L choices.
void TakeActionRow(int32_t row) {
  g.action_row = row;
  List_SetCurrentRow(2, row);
  // A row without an entry leaves the working entry as it was.
  if (const GpiActionEntry* e = RowEntry(row)) {
    GpiActionEntry* entry = const_cast<GpiActionEntry*>(e);
    // The test is on the action code alone. Going from "System Format" to "SWR Format" keeps the
    // chosen pair, since both rows have the code GPI_ACT_FORMAT.
    if (!g.work.entry || g.work.entry->action != entry->action) g.work.high = g.work.low = nullptr;
    g.work.entry = entry;
  }
}

void LoadWorking() {
  // Replaces the whole working copy, so choices not yet sent are dropped here.
  g.work = DcuGpiInputs[g.input];
  // The picker has to match the new trigger and target before the entry's row is looked up in it.
  // ShowSource then reads the resulting row, and BuildKnobs precedes ShowArgumentKnobs because it
  // may create the knobs anew.
  FillActions();
  const int32_t row = DcuGpi_PickerRowOf(g.work.entry);
  if (row >= 0) g.action_row = row;
  List_SetCurrentRow(2, g.action_row);
  g.source = static_cast<int32_t>(Hex(g.work.arg_src));
  ShowSource();
  MarkButtons();
  UpdateHlSet();
  BuildKnobs();
  ShowArgumentKnobs();
}

// The record's own numbers back into the working record when the entry is the record's action.
void TakeRecordNumbers() {
  SafeStrCopy(g.work.arg_reg, "0x0000", sizeof g.work.arg_reg);
  SafeStrCopy(g.work.arg_aux, "0x0000", sizeof g.work.arg_aux);
  SafeStrCopy(g.work.arg_src, "0x0000", sizeof g.work.arg_src);
  const DcuGpiInputRow& r = DcuGpiInputs[g.input];
  const GpiActionEntry* e = g.work.entry;
  // Only the action code is compared. When the record holds "M/E1 K1 SS ? Rcl" and the user picks
  // the K2 row, both are 0x11 and the register number carries over.
  if (e && static_cast<uint32_t>(e->action) == r.action) {
    if (e->aux == 1) {
      SafeStrCopy(g.work.arg_aux, r.arg_aux, sizeof g.work.arg_aux);
      SafeStrCopy(g.work.arg_src, r.arg_src, sizeof g.work.arg_src);
      g.source = static_cast<int32_t>(Hex(r.arg_src));
    } else if (e->argkind != 0) {
      SafeStrCopy(g.work.arg_reg, r.arg_reg, sizeof g.work.arg_reg);
      g.source = 0;
    }
  } else if (g.source != 0) {
    g.source = static_cast<int32_t>(Hex(r.arg_src));
  }
}

void OnActionRow(int32_t row) {
  // Saved first because TakeActionRow overwrites it. Choosing the same row again must not reset
  // the numbers already entered.
  const int32_t before = g.action_row;
  TakeActionRow(row);
  if (row != before) {
    BuildKnobs();
    TakeRecordNumbers();
  }
  if (g.work.entry && g.work.entry->aux == 1) {
    ShowArgumentKnobs();
  } else if (g.work.entry && !Locked()) {
    // After an action choice the register knob starts empty.
    NB_ClearVar(4);
    NB_ClearVar(5);
  }
  ShowSource();
  UpdateHlSet();
  UpdateActionSet();
}

void OnPress(int32_t x, int32_t y) {
  if (Locked()) return;
  const int32_t i = GpiPageButtons_Hit(g.buttons, kButtons, x, y);
  if (i < 0) return;
  const bool target = i < kTargets;
  char* field = target ? g.work.target : g.work.trigger;
  const size_t size = target ? sizeof g.work.target : sizeof g.work.trigger;
  // Pressing the button that is already current leaves the record alone and only refreshes the
  // knobs.
  if (std::strcmp(field, kButtonText[i]) != 0) {
    // Worked out before the copy below, which overwrites the old trigger this test needs.
    const bool level_change = !target && (std::strcmp(g.work.trigger, "_LEVEL") == 0 || std::strcmp(kButtonText[i], "_LEVEL") == 0);
    const GpiActionEntry* before = g.work.entry;
    SafeStrCopy(field, kButtonText[i], size);
    FillActions();
    MarkButtons();
    if (target) {
      // SCU1 to SCU3 list the same rows for a given trigger, so the row number stays valid among
      // them.
      TakeActionRow(g.action_row);
    } else {
      const int32_t row = before ? DcuGpi_PickerRowOf(before) : -1;
      // The old action is kept if the new trigger offers it, otherwise row 0 is taken. Going from
      // _RISING to _ANY with the Aux override loses it, since that row is shown for the two edges
      // only.
      TakeActionRow(row < 0 ? 0 : row);
      if (row < 0 && level_change) SafeStrCopy(g.work.arg_reg, "0x0000", sizeof g.work.arg_reg);
      const DcuGpiInputRow& r = DcuGpiInputs[g.input];
      // When the action is the one in the stored record, its numbers return as well, so trying
      // another trigger does not cost the user the stored register or source.
      if (g.work.entry && static_cast<uint32_t>(g.work.entry->action) == r.action) {
        if (g.work.entry->aux == 1) {
          SafeStrCopy(g.work.arg_aux, r.arg_aux, sizeof g.work.arg_aux);
          SafeStrCopy(g.work.arg_src, r.arg_src, sizeof g.work.arg_src);
          g.source = static_cast<int32_t>(Hex(r.arg_src));
        } else if (g.work.entry->argkind != 0) {
          SafeStrCopy(g.work.arg_reg, r.arg_reg, sizeof g.work.arg_reg);
          g.source = 0;
        }
      }
      ShowSource();
    }
  }
  BuildKnobs();
  ShowArgumentKnobs();
  // H/L Set follows the trigger at once (the level button releases it, NOP greys it); Action Set
  // waits for the next value, list or knob event.
  UpdateHlSet();
}

void SelectInput(int32_t row) {
  if (row < 0 || row >= DCU_GPIS) return;
  // Selecting the current input again does not reload it, which keeps choices that have not been
  // sent.
  const bool changed = row != g.input;
  g.input = row;
  List_SetCurrentRow(1, row);
  if (changed) LoadWorking();
  UpdateActionSet();
}

void OnKnob(int32_t knob, int32_t v) {
  switch (knob) {
    case 1: SelectInput(v - 1); return;
    case 2:
      // The knob counts from 1 and the rows from 0, and a value past the end takes the last row:
      // with 33 rows, 40 gives row 32. A value naming the current row is ignored.
      if (g.filled > 0 && v >= 1 && v - 1 != List_GetCurrentRow(2)) OnActionRow((v > g.filled ? g.filled : v) - 1);
      return;
    case 4:
      if (g.knobs == kAuxKnobs && v >= 0 && v <= 0xFFFF) {
        std::snprintf(g.work.arg_aux, sizeof g.work.arg_aux, "0x%04X", v);
        g.aux_bus = v;
      }
      break;
    case 5:
      if (v < 0 || v > 0xFFFF) break;
      // Knob 5 is shared: it sets the source under the Aux table and the register number under the
      // others.
      if (g.knobs == kAuxKnobs) {
        std::snprintf(g.work.arg_src, sizeof g.work.arg_src, "0x%04X", v);
        g.source = v;
        ShowSource();
      } else {
        std::snprintf(g.work.arg_reg, sizeof g.work.arg_reg, "0x%04X", v);
      }
      break;
    default: return;
  }
  // Reached by knobs 4 and 5 only; SelectInput and OnActionRow update the button themselves.
  UpdateActionSet();
}

void OnButton(const char* path) {
  if (std::strcmp(path, DCU_GPI_IN_LOCAL "@H/L Set") == 0) {
    const char* text = DcuGpiInputs[g.input].action_text;
    // The texts "System Format" and "SWR Format" open the format page and every other text opens
    // the set page.
    RequestedPageId = std::strcmp(text, "System Format") == 0 || std::strcmp(text, "SWR Format") == 0
                          ? DCU_GPI_HL_FORMAT_PAGE
                          : DCU_GPI_HL_SET_PAGE;
  } else if (std::strstr(path, "@Action Set")) {
    // If an item is missing, the model shows a message and sends nothing. The working copy stays
    // as it is, so the user can fill the gap and press again.
    DcuGpi_SendInput(g.work);
    BuildKnobs();
    ShowArgumentKnobs();
    UpdateActionSet();
  }
}

void OnValue(const char* path, const char* value) {
  if (DcuGpi_OnSourceList(path, value)) {
    ShowSource();
    return;
  }
  if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) return;
  g.input = List_GetCurrentRow(1) >= 0 ? List_GetCurrentRow(1) : g.input;
  DcuGpi_OnFormatList(path, value);
  int32_t row = DcuGpi_OnPortValue(path, value);
  const int32_t input = DcuGpi_OnInputValue(path, value);
  // An input value takes precedence over a port value; either way row ends as the one record that
  // changed, or -1.
  if (input >= 0) row = input;
  if (row < 0) return;
  ShowInputRow(row);
  List_Refresh(1);
  // A new value for the input being edited reloads the working copy, so the system's state
  // replaces choices not yet sent.
  if (row == g.input) LoadWorking();
  UpdateActionSet();
}

// One list of items serves both "add" and "remove", so that leaving the page drops what entering
// it asked for.
void Subscribe(const char* verb) {
  Net_SendCommandF("%s %s%s", verb, "Engineering Setup@System@Format", "@List");
  DcuInput_Subscribe(verb);
  for (int32_t n = 1; n <= DCU_GPIS; ++n) Net_SendCommandF("%s %s@%d", verb, DCU_GPI_INPUT_ASSIGN, n);
}

}  // namespace

const ButtonRecord DcuGpiInputAssignButtons[] = {
    EngSetup_Button(37, "Panel >\nDevice I/F", nullptr, BT_JUMP, 504, 360, "#73250000"),
    EngSetup_Button(38, "Action Set", nullptr, BT_MOMENTARY, 602, 360, DCU_GPI_IN_LOCAL "@Action Set#*"),
    EngSetup_Button(54, "H/L Set", nullptr, BT_JUMP, 602, 448, DCU_GPI_IN_LOCAL "@H/L Set#*"),
    {},
};
const ListRecord DcuGpiInputAssignLists[] = {
    {1, 5, 8, 100, 76, {"No", "Port", "Trgt", "Action", "Trigger"}, {25, 45, 40, 140, 80}, {1, LIST_SEPARATOR_NONE}, 0,
     1, 0, 76, 274, 0},
    {2, 2, 8, 480, 76, {"No", "Action"}, {30, 143}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 274, 0},
    {3, 2, 1, 405, 280, {"Src No", "Source Name"}, {90, 198}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Must hold the same rows as kBasicKnobs: Init records that table as the current one without
// calling NB_Create.
const KnobRecord DcuGpiInputAssignKnobs[] = {NO_KNOB, ACTION_KNOB, KNOBS_END};
const PageProcPair DcuGpiInputAssignPair = {DcuGpiInputAssignPage_Proc, DcuGpiInputAssignPage_Init};

// Falls back to input 0, so a caller can index the records with the result directly.
int32_t DcuGpiInputAssign_CurrentInput() { return g.input >= 0 && g.input < DCU_GPIS ? g.input : 0; }

int32_t DcuGpiInputAssignPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  // Has to come before the source list is read, because DcuGpi_OnSourceList uses the bounds to
  // label each number.
  DcuGpi_SetSourceBounds();
  DcuInput_ResetPorts();
  DcuGpiInputs_Reset();
  GpiPicker_Clear(DcuGpiPicker, DCU_PICKER_ROWS);
  for (GpiFormatPair& p : DcuGpiFormats) {
    // A blank rate marks a format not yet received; DcuGpi_DefaultFormat tests for exactly this
    // text.
    SafeStrCopy(p.rate, " ", sizeof p.rate);
    SafeStrCopy(p.format, " ", sizeof p.format);
  }
  for (int32_t i = 0; i < DCU_GPIS; ++i) ShowInputRow(i);
  List_Refresh(1);
  Net_SendCommand("read Engineering Setup@Panel@Xpt Assign@Source@List");
  Subscribe("add");
  // The input chosen on an earlier visit is kept; only an index out of range returns to the first.
  if (g.input < 0 || g.input >= DCU_GPIS) g.input = 0;
  List_SetCurrentRow(1, g.input);
  g.knobs = kBasicKnobs;
  g.source = g.aux_bus = 0;
  DcuGpi_ResetSources();
  GpiPageButtons_Reset(g.buttons, kSelectButtons, kButtons);
  GpiPageButtons_DrawFrames(g.buttons, kButtons);
  LoadWorking();
  if (Locked()) {
    GpiPageButtons_InhibitAll(g.buttons, kButtons);
    // Comes after LoadWorking. UpdateActionSet returns at once on a locked page, so the button
    // stays inhibited.
    BT_SetInhibit(38, 1);
  }
  UpdateActionSet();
  return 0;
}

int32_t DcuGpiInputAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Holds a row, a knob value or a y position, depending on the message. MSG_ITEM uses b itself
  // and must not use this narrowed copy.
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: GpiPageButtons_DrawDue(g.buttons, kButtons); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), v); break;
    case MSG_ITEM: OnValue(listener::ItemPath(a), listener::ItemValue(b)); break;
    case LMSG_LISTSEL:
      if (a == 1) SelectInput(v);
      else if (a == 2 && v >= 0 && v < g.filled) OnActionRow(v);
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), v); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
