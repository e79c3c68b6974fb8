// Engineering Setup > Panel > Device Interface > GPI Output: the eight panel GPI outputs, each
// following a status or pulsing on an action, with pulse width, timing and a test fire.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#if SW_ME_COUNT == 4
#include "build4/panel_pieces4.h"
#endif
#include "pages/setup_devices/gpi/gpi_page_buttons.h"
#include "pages/setup_devices/gpi/panel_gpi.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_system/eng_setup.h"

namespace {

// Mirrors the reported settings of the panel GPI outputs, edits a copy of one port and sends it as
// a put line or asks for a test fire. A report is parsed straight into g.ports and redraws its
// row; one for the selected port also replaces g.work. Buttons choose the action list and trigger,
// the picker gives the action, and both together select the knob table. Edits stay in g.work, and
// the stored port changes when the next report arrives. Page entry subscribes last, after the
// state that reports write to has been reset.
#define GPI_OUT_LOCAL "LOCAL@" PNL_GPI_OUTPUT

constexpr int32_t kPickerRows = 22;
// Lies above the largest real timing of 2, so the same check that limits the range also finds a
// timing that was never set.
constexpr int32_t kTimingNone = 255;
constexpr int32_t kPulseWidthMax = 60;
// swmenu4 shows the tally configuration of each output in a column after "Port".
constexpr int32_t kTallyKindShown = 3;
// Moves the columns after "Port" by one where the tally column is shown: action to width are
// columns 2..5 with four M/Es and 1..4 otherwise. The column layout in PanelGpiOutputLists has to
// agree.
constexpr int32_t kShift = build::FourMe ? 1 : 0;
constexpr int32_t kColAction = 1 + kShift, kColTrigger = 2 + kShift, kColTiming = 3 + kShift,
                  kColWidth = 4 + kShift;

struct OutputPort {
  char port[4];
  int32_t trigger;
  // Null when the port's action is not found in its list. Sending then stops with "Target" as
  // missing.
  GpiOutActionEntry* entry;
  GpiOutActionEntry* head;
  uint32_t reg;
  // Kept as text because it goes straight into a list cell; it is parsed again wherever a number
  // is needed.
  char pulse_width[8];
  int32_t pulse_timing;  // 0 "F1", 1 "F2", 2 "-"; 255 not set
  char text[GPI_TEXT_SIZE];
};

// ---- Page buttons ----

constexpr int32_t kTargetButtons = build::FourMe ? 4 : GPI_BANKS + 2;
constexpr int32_t kTriggerButtons = 5;
constexpr int32_t kPageButtons = kTargetButtons + kTriggerButtons;
constexpr int32_t kTriggerOf[kTriggerButtons] = {GPI_TRIGGER_RISING, GPI_TRIGGER_FALLING, GPI_TRIGGER_ANY,
                                                 GPI_TRIGGER_LEVEL, GPI_TRIGGER_NOP};
// Shared by both button layouts. The order has to match kTriggerOf, which is indexed by the place
// of the button within this group.
#define GPI_OUT_TRIGGERS                                                                                   \
  GpiPageButton_At("_RISING", "Trigger Type", 112, 460), GpiPageButton_At("_FALLING", "Trigger Type", 180, 460), \
      GpiPageButton_At("_ANY", "Trigger Type", 248, 460), GpiPageButton_At("Status", "Trigger Type", 316, 460),  \
      GpiPageButton_At("NOP", "Trigger Type", 384, 460)
#if SW_ME_COUNT == 5
constexpr GpiPageButton kButtons[kPageButtons] = {
    GpiPageButton_At("M/E-1", "Source", 112, 370), GpiPageButton_At("M/E-2", "Source", 180, 370),
    GpiPageButton_At("M/E-3", "Source", 248, 370), GpiPageButton_At("M/E-4", "Source", 316, 370),
    GpiPageButton_At("M/E-5", "Source", 384, 370), GpiPageButton_At("P/P", "Source", 452, 370),
    GpiPageButton_At("Common", "Source", 520, 370), GPI_OUT_TRIGGERS,
};
constexpr int32_t kTargetOf[] = {0, 1, 2, 3, 4, 5, 6};
#else
constexpr GpiPageButton kButtons[kPageButtons] = {
    GpiPageButton_At("M/E-1", "Source", 112, 370), GpiPageButton_At("M/E-2", "Source", 180, 370),
    GpiPageButton_At("P/P", "Source", 248, 370), GpiPageButton_At("Common", "Source", 384, 370),
    GPI_OUT_TRIGGERS,
};
// With four M/Es there are two bank buttons, so the button index and the target number part after
// the second: button 2 is P/P with target GPI_BANKS, and button 3 is Common with GPI_BANKS + 1.
constexpr int32_t kTargetOf[] = {0, 1, GPI_BANKS, GPI_BANKS + 1};
#endif

struct State {
  OutputPort ports[GPI_PORTS];
  OutputPort work;
  int32_t row;
  GpiOutPickerRow picker[kPickerRows];
  const KnobRecord* knobs;
  GpiPageButton buttons[kPageButtons];
  char tally[GPI_PORTS][4];  // swmenu4: the record number shown per output
} g;

// Each knob number has one meaning in all the tables below, so ShowKnobs and OnKnob can handle
// knobs 3, 4 and 5 without asking which table is in use.
#define PORT_KNOB {1, "Port", 16, 1, GPI_PORTS, "Panel@Common@Knob0", 1}
#define ACTION_KNOB {2, "Action", 16, 1, 10, "Panel@Common@Knob1", 1}
#define WIDTH_KNOB {3, "Pulse Width", 16, 1, kPulseWidthMax, "Panel@Common@Knob2", 1}
#define TIMING_KNOB {4, "Timing", 16, 1, 3, "Panel@Common@Knob3", 1}
#define REG_KNOB {5, "Reg No", 16, 1, 4, "Panel@Common@Knob4", 1}
#define KNOBS_END {0, nullptr, 0, 0, 0, nullptr, 0}
const KnobRecord kPlainKnobs[] = {PORT_KNOB, ACTION_KNOB, KNOBS_END};
const KnobRecord kRegKnobs[] = {PORT_KNOB, ACTION_KNOB, REG_KNOB, KNOBS_END};
const KnobRecord kPulseKnobs[] = {PORT_KNOB, ACTION_KNOB, WIDTH_KNOB, TIMING_KNOB, KNOBS_END};
const KnobRecord kPulseRegKnobs[] = {PORT_KNOB, ACTION_KNOB, WIDTH_KNOB, TIMING_KNOB, REG_KNOB, KNOBS_END};
const KnobRecord kToggleKnobs[] = {PORT_KNOB, ACTION_KNOB, TIMING_KNOB, KNOBS_END};
const KnobRecord kToggleRegKnobs[] = {PORT_KNOB, ACTION_KNOB, TIMING_KNOB, REG_KNOB, KNOBS_END};

bool Locked() { return EngSetup_PageLocked() != 0; }

int32_t PickedCount() {
  int32_t n = 0;
  while (n < kPickerRows && g.picker[n].entry) ++n;
  return n;
}

// Rising and falling pulses need a width and a timing, any-edge needs only a timing, and the
// remaining triggers, including one not set, need neither. A register knob is added for actions
// with an argument.
const KnobRecord* KnobsFor(int32_t trigger, const GpiOutActionEntry* e) {
  const uint32_t argkind = e ? e->argkind : 0;
  const bool reg = argkind != 0;
  switch (trigger) {
    case GPI_TRIGGER_RISING:
    case GPI_TRIGGER_FALLING: return reg ? kPulseRegKnobs : kPulseKnobs;
    case GPI_TRIGGER_ANY: return reg ? kToggleRegKnobs : kToggleKnobs;
    // For these triggers a preference action gets no number knob, since its number is worked out
    // from the picked row when the setting is sent.
    default: return reg && argkind != GPI_ARG_PREFS ? kRegKnobs : kPlainKnobs;
  }
}

void ShowKnobs() {
  if (!Locked()) {
    const KnobRecord* table = KnobsFor(g.work.trigger, g.work.entry);
    // Tables are compared by address and rebuilt only on a change. The register range is set
    // afterwards, because a new table starts with its own limits.
    if (table != g.knobs) {
      g.knobs = table;
      NB_Create(table, "");
    }
    int32_t lo = 0, hi = 0;
    if (g.work.entry && g.work.entry->argkind != GPI_ARG_PREFS &&
        Gpi_RegisterRange(g.work.entry->argkind, true, &lo, &hi))
      NB_SetRange(5, lo, hi);
  }
  const int32_t count = PickedCount();
  NB_SetRange(2, 1, count > 0 ? count : 1);
  NB_SetVar(1, g.row + 1);
  // The knob follows the picked row, also for a port whose action its list does not offer.
  const int32_t row = List_GetCurrentRow(2);
  if (row >= 0) NB_SetVar(2, row + 1);
  else NB_ClearVar(2);
  if (Locked()) return;
  int32_t width = 0;
  // Only widths from 1 to 60 are shown. The starting text "0" fails the range and clears the knob,
  // as would a reported 75.
  if (Num_Read(nullptr, g.work.pulse_width, 1, kPulseWidthMax, &width)) NB_SetVar(3, width);
  else NB_ClearVar(3);
  // Stored timings count from 0 and the knob from 1, so "F1" is 0 here and 1 on the knob; OnKnob
  // converts back.
  if (g.work.pulse_timing >= 0 && g.work.pulse_timing <= 2) NB_SetVar(4, g.work.pulse_timing + 1);
  else NB_ClearVar(4);
  if (g.work.reg >= 1 && g.work.reg <= 399) NB_SetVar(5, g.work.reg);
  else NB_ClearVar(5);
}

void MarkButtons() {
  const int32_t target = PnlGpiOut_ButtonOfList(g.work.head);
  int32_t target_button = -1;
  for (int32_t i = 0; i < kTargetButtons; ++i)
    if (kTargetOf[i] == target) target_button = i;
  GpiPageButtons_Mark(g.buttons, 0, kTargetButtons - 1, target_button);
  int32_t trigger_button = -1;
  for (int32_t i = 0; i < kTriggerButtons; ++i)
    if (kTriggerOf[i] == g.work.trigger) trigger_button = kTargetButtons + i;
  GpiPageButtons_Mark(g.buttons, kTargetButtons, kPageButtons - 1, trigger_button);
}

void LoadWorking() {
  // Drops unsent edits. The copy brings its own list and entry pointers, which the picker, the
  // marks and the knobs are then derived from.
  g.work = g.ports[g.row];
  GpiPicker_FillKeeping(g.work.head, g.picker, kPickerRows);
  // A port without a known entry leaves the selected row of list 2 where it was.
  if (g.work.entry) {
    const int32_t row =
        PnlGpiOut_PickerIndexOf(g.work.entry->action, g.work.entry->target, g.work.reg, g.picker, kPickerRows);
    List_SetCurrentRow(2, row < 0 ? 0 : row);
  }
  MarkButtons();
  ShowKnobs();
}

void SelectPort(int32_t row) {
  if (row < 0 || row >= GPI_PORTS) return;
  g.row = row;
  List_SetCurrentRow(1, row);
  LoadWorking();
}

// Blanks the cells that do not apply to the trigger: timing is shown for pulses and any-edge,
// width only for pulses and only when it is within 1..60.
void ShowRow(int32_t n) {
  static const char* const kTimings[] = {"F1", "F2", "-"};
  OutputPort& p = g.ports[n];
  List_SetCell(1, 0, n, p.port);
  List_SetCell(1, kColAction, n, p.text);
  List_SetCellAttr(1, kColAction, n, p.trigger == GPI_TRIGGER_NOP ? 1 : 0);
  List_SetCell(1, kColTrigger, n, Gpi_OutputTriggerKeyword(p.trigger));
  const bool pulse = p.trigger == GPI_TRIGGER_RISING || p.trigger == GPI_TRIGGER_FALLING;
  const bool timed = pulse || p.trigger == GPI_TRIGGER_ANY;
  List_SetCell(1, kColTiming, n, !timed ? " " : p.pulse_timing >= 0 && p.pulse_timing <= 2 ? kTimings[p.pulse_timing] : " ");
  int32_t width = 0;
  List_SetCell(1, kColWidth, n,
               pulse && Num_Read(nullptr, p.pulse_width, 1, kPulseWidthMax, &width) ? p.pulse_width : " ");
  List_Refresh(1);
}

uint32_t HexField(const char* text) {
  uint32_t v = 0;
  return Num_ReadHex(nullptr, text, 0, 0xFFFFFFFF, &v) ? v : 0;
}

// Fills the port in place, so both checks on path and field count come before the first write. The
// fields are trigger, action, register, pulse width, timing and target.
void OnPortValue(const char* path, const char* value) {
  char path_copy[NET_LINE_SIZE];
  SafeStrCopy(path_copy, path, sizeof path_copy);
  char* parts[6];
  int32_t port = 0;
  if (Split_Path(path_copy, parts, 6) != 5 || !Num_Read("GPI Output port", parts[4], 1, GPI_PORTS, &port)) return;
  char buffer[NET_LINE_SIZE];
  char* f[6];
  if (!listener::SplitExactly(value, buffer, f, 6)) return;
  OutputPort& p = g.ports[port - 1];
  const uint32_t trigger = HexField(f[0]);
  // The text is compared because HexField also gives 0 for something unreadable. A trigger outside
  // 0..4 leaves the earlier one, and the list lookup below uses whichever is then stored.
  if (std::strcmp(f[0], "0x00") == 0 || (trigger >= 1 && trigger <= 4)) p.trigger = static_cast<int32_t>(trigger);
  const int32_t action = static_cast<int32_t>(HexField(f[1]) & 0xFFFF);
  const uint32_t target = HexField(f[5]);
  p.head = PnlGpiOut_ListFor(p.trigger, action, target);
  p.entry = PnlGpiOut_FindEntry(action, target, p.head);
  p.reg = HexField(f[2]) & 0xFFFF;
  PnlGpiOut_FormatText(p.text, sizeof p.text, p.reg, p.entry, p.head);
  // Limited to 16 bits, so the longest text is "65535" and fits the eight-byte field.
  std::snprintf(p.pulse_width, sizeof p.pulse_width, "%u", HexField(f[3]) & 0xFFFF);
  const uint32_t timing = HexField(f[4]);
  // A reported 1 is kept as "F2", while a 5 becomes 255, which shows a blank cell and counts as
  // missing when sending.
  p.pulse_timing = timing <= 2 ? static_cast<int32_t>(timing) : kTimingNone;
  ShowRow(port - 1);
  if (port - 1 == g.row) LoadWorking();
}

// swmenu4: a tally configuration record 1..48 changed; each output shows its record of our kind.
void OnTallyValue(const char* path, const char* value) {
#if SW_ME_COUNT == 4
  if (PanelGpiOutputPage_OnTallyGpiOut(path, value) != 0) return;
  PanelParallelPort_ShowRecords(g.tally, kTallyKindShown);
#else
  (void)path;
  (void)value;
#endif
}

// A new list for the working copy: register 0, row 0 picked. No list leaves the rows offered, and
// the working entry is row 0's only when that row holds one.
void TakeList(GpiOutActionEntry* list) {
  // The same list means nothing has to change, so the register and the picked row survive a second
  // press of the same button.
  if (list == g.work.head) return;
  g.work.head = list;
  g.work.reg = 0;
  GpiPicker_FillKeeping(list, g.picker, kPickerRows);
  List_SetCurrentRow(2, 0);
  if (GpiOutActionEntry* e = g.picker[0].entry) g.work.entry = e;
}

void OnPress(int32_t x, int32_t y) {
  if (Locked()) return;
  const int32_t i = GpiPageButtons_Hit(g.buttons, kPageButtons, x, y);
  if (i < 0) return;
  if (i < kTargetButtons) {
    GpiPageButtons_Mark(g.buttons, 0, kTargetButtons - 1, i);
    TakeList(PnlGpiOut_ListForButton(kTargetOf[i], g.work.trigger));
  } else {
    GpiPageButtons_Mark(g.buttons, kTargetButtons, kPageButtons - 1, i);
    // The hit index counts over all page buttons. With four target buttons, index 6 is the third
    // trigger, GPI_TRIGGER_ANY.
    g.work.trigger = kTriggerOf[i - kTargetButtons];
    // The bank is derived from the list still in use, before TakeList replaces it, so changing the
    // trigger keeps the target.
    const int32_t target = PnlGpiOut_ButtonOfList(g.work.head);
    TakeList(target < 0 ? nullptr : PnlGpiOut_ListForButton(target, g.work.trigger));
  }
  // Needed even when the list stays the same, since the trigger alone can call for a different
  // knob table.
  ShowKnobs();
}

// The register goes back to 0 because it belonged to the previous action. A row without an entry
// leaves the working entry unchanged.
void SelectAction(int32_t row) {
  List_SetCurrentRow(2, row);
  g.work.reg = 0;
  if (GpiOutActionEntry* e = GpiPicker_Entry(g.picker, kPickerRows, row)) g.work.entry = e;
  ShowKnobs();
}

// Returns 0 after sending, or -1 when a message about missing values was shown instead. The picked
// row is needed only for preference actions.
int32_t GpiOutput_SendPortSetting(const OutputPort& w, int32_t picked_row) {
  const GpiOutActionEntry* e = w.entry;
  const bool pulse = w.trigger == GPI_TRIGGER_RISING || w.trigger == GPI_TRIGGER_FALLING;
  const bool timed = pulse || w.trigger == GPI_TRIGGER_ANY;
  int32_t width = 0;
  // The range starts at 0 so that the initial "0" is read as a number; a width of 0 is then
  // reported as missing for a pulse.
  Num_Read(nullptr, w.pulse_width, 0, INT32_MAX, &width);
  const char* missing[5];
  int32_t count = 0;
  if (!e) missing[count++] = "Target";
  if (w.trigger < 0 || w.trigger > 4) missing[count++] = "Trigger Type";
  if (pulse && width == 0) missing[count++] = "Pulse Width";
  if (timed && w.pulse_timing > 2) missing[count++] = "Pulse Timing";
  if (e && e->argkind != 0 && e->argkind != GPI_ARG_PREFS && w.reg == 0) missing[count++] = "Reg No";
  char message[GPI_MESSAGE_SIZE];
  // A null entry has added "Target" to the list and so returns here, which is what lets the lines
  // below use e without a test.
  if (GpiCheck_Message(message, sizeof message, "Please Set ", missing, count)) {
    GpiCheck_Show("GPI Output", message);
    return -1;
  }
  // "PREFS 1" .. "PREFS 16" follow the four Make/Break entries of the Common Status list.
  const int32_t reg = e->argkind == GPI_ARG_PREFS ? picked_row - 3 : static_cast<int32_t>(w.reg);
  // The fields follow the order OnPortValue reads, and width and timing go out as 0 where the
  // trigger does not use them. For a preference action picker row 4 gives number 1 and row 19
  // gives 16, while a result below 0 is sent as 0.
  Net_SendCommandF("put %s@%s#0x%02X,0x%04X,0x%04X,0x%04X,0x%04X,0x%04X", PNL_GPI_OUTPUT, w.port, w.trigger,
                   e->action, reg < 0 ? 0 : reg, pulse ? width : 0, timed ? w.pulse_timing : 0, e->target);
  return 0;
}

void OnButton(const char* path) {
  if (!std::strstr(path, PNL_GPI_OUTPUT)) return;
  if (std::strstr(path, "@Action Set")) GpiOutput_SendPortSetting(g.work, List_GetCurrentRow(2));
  else if (std::strstr(path, "@Test Fire")) Net_SendCommandF("put %s@Test Fire#%d", PNL_GPI_OUTPUT, g.row + 1);
}

void OnKnob(int32_t knob, int32_t v) {
  switch (knob) {
    case 1:
      // Selecting a port reloads the working copy, so a knob value that names the current port is
      // ignored to keep the edits.
      if (v - 1 != g.row) SelectPort(v - 1);
      break;
    case 2:
      // Repeating the current row is ignored because SelectAction would reset the register; rows
      // past the filled ones are ignored too.
      if (v - 1 != List_GetCurrentRow(2) && v >= 1 && v <= PickedCount()) SelectAction(v - 1);
      break;
    case 3: std::snprintf(g.work.pulse_width, sizeof g.work.pulse_width, "%d", v); break;
    // Knob positions 1..3 become 0..2. Any other value marks the timing as not set, which stops a
    // timed setting from being sent.
    case 4: g.work.pulse_timing = v >= 1 && v <= 3 ? v - 1 : kTimingNone; break;
    case 5:
      if (v >= 0) g.work.reg = static_cast<uint32_t>(v);
      break;
    default: break;
  }
}

// Used with "add" on entry and "remove" on leaving, so both cover the same items. The tally
// records are included only with four M/Es.
void Subscribe(const char* word) {
  for (int32_t i = 1; i <= GPI_PORTS; ++i) Net_SendCommandF("%s %s@%d", word, PNL_GPI_OUTPUT, i);
  if (build::FourMe)
    for (int32_t i = 1; i <= GPI_TALLY_RECORDS; ++i) Net_SendCommandF("%s %s@%d", word, GPI_TALLY_CONFIG, i);
}

}  // namespace

const ButtonRecord PanelGpiOutputButtons[] = {
    PnlButton(38, BT_MOMENTARY, "Action Set", nullptr, GPI_OUT_LOCAL "@Action Set#*"),
    PnlButton(54, BT_MOMENTARY, "Test\nFire", nullptr, GPI_OUT_LOCAL "@Test Fire#*"),
    PNL_BUTTONS_END,
};
// The six-column layout takes 25 from the width of "Port" for the tally cell, 45 + 25 in place of
// 70, so the other columns keep their positions. The columns with no heading are tally, timing and
// width.
const ListRecord PanelGpiOutputLists[] = {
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
const PageProcPair PanelGpiOutputPair = {PanelGpiOutputPage_Proc, PanelGpiOutputPage_Init};

int32_t PanelGpiOutputPage_Init(int32_t on) {
  if (!on) {
    Subscribe("remove");
    return 1;
  }
  for (int32_t i = 0; i < GPI_PORTS; ++i) {
    OutputPort& p = g.ports[i];
    p = OutputPort{};
    std::snprintf(p.port, sizeof p.port, "%d", i + 1);
    // Zero is a valid trigger and a valid timing ("F1"), so both need an explicit value to show
    // that no report has come in.
    p.trigger = GPI_TRIGGER_UNSET;
    SafeStrCopy(p.pulse_width, "0", sizeof p.pulse_width);
    p.pulse_timing = kTimingNone;
    SafeStrCopy(p.text, " ", sizeof p.text);
    SafeStrCopy(g.tally[i], " ", sizeof g.tally[i]);
    List_SetCell(1, 0, i, p.port);
    List_SetCell(1, kColAction, i, p.text);
    if (build::FourMe) List_SetCell(1, 1, i, g.tally[i]);
  }
  // GpiPicker_FillKeeping leaves the rows alone when there is no list, so rows from an earlier
  // visit have to be cleared here.
  GpiPicker_Clear(g.picker, kPickerRows);
  const bool locked = Locked();
  if (locked) {
    BT_SetInhibit(38, 1);
    BT_SetInhibit(54, 1);
  }
  // ShowKnobs does not switch tables under the lock, so a locked page starts with the plain table
  // of port and action.
  g.knobs = locked ? kPlainKnobs : kPulseKnobs;
  GpiPageButtons_Reset(g.buttons, kButtons, kPageButtons);
  GpiPageButtons_DrawFrames(g.buttons, kPageButtons);
  if (locked) GpiPageButtons_InhibitAll(g.buttons, kPageButtons);
  NB_Create(g.knobs, "");
  g.row = 0;
  List_SetCurrentRow(1, 0);
  List_Refresh(1);
  // Comes last so that a report finds the ports, picker, buttons and knobs already reset.
  Subscribe("add");
  return 0;
}

int32_t PanelGpiOutputPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t v = static_cast<int32_t>(b);
  switch (code) {
    case MSG_TICK: GpiPageButtons_DrawDue(g.buttons, kPageButtons); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), v); break;
    case MSG_ITEM: {
      const char* path = listener::ItemPath(a);
      // Leaves out the page's own button and knob paths, which also matters because a local button
      // path contains the output item name tested below.
      if (std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common")) break;
      if (build::FourMe) OnTallyValue(path, listener::ItemValue(b));
      if (std::strstr(path, PNL_GPI_OUTPUT)) OnPortValue(path, listener::ItemValue(b));
      break;
    }
    case LMSG_LISTSEL:
      // SelectAction does not check its row, so list rows are checked here and knob values in
      // OnKnob.
      if (a == 1 && v >= 0 && v < GPI_PORTS) SelectPort(v);
      else if (a == 2 && v >= 0 && v < kPickerRows) SelectAction(v);
      break;
    case LMSG_KNOBVAR: OnKnob(static_cast<int32_t>(a), v); break;
    case LMSG_BTNSEL: OnButton(listener::ItemPath(a)); break;
    default: break;
  }
  return 0;
}
