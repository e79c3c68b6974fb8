// The Menu Macro > Register > Exec page: the 99 registers, the progress line and the current
// register's commands; Recall, Run, Stop and Rewind, and the playback step that marks the row
// being sent while the page is shown.
#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <vector>

#include "components/button_ops.h"
#include "components/button_procs.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/dispatch.h"
#include "core/text.h"
#include "framememory/framememory.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"

// ---- Descriptor tables ----------------------------------------------------------------------------

// Rewind, Run and Stop carry their transport icons on the execute key.
constexpr ButtonRecord TransportKey(int32_t id, const char* label, int32_t x, const char* item) {
  // The key starts out as an ordinary menu-macro key and then gets its three procedures set, of
  // which the drawing one is special. All transport keys share the y position 448.
  ButtonRecord key = MenuMacro_Key(id, label, BT_MOMENTARY, x, 448, item);
  key.procs = {BT_DefaultPress, BT_DrawMacroTransport, BT_DefaultUpdate};
  return key;
}

// Edit is a jump key without a LOCAL item, so OnButton has no branch for it. The record with id -1
// ends the table.
const ButtonRecord MenuMacroExecButtons[] = {
    MenuMacro_Key(1, "Recall &\nRun", BT_MOMENTARY, 406, 100, "LOCAL@Menu Macro@Register@Exec@Recall_Run#*"),
    MenuMacro_Key(2, "Recall", BT_MOMENTARY, 504, 100, "LOCAL@Menu Macro@Register@Exec@Recall#*"),
    MenuMacro_Key(3, "Menu\nMacro\nEdit", BT_JUMP, 602, 100, "#71440102"),
    TransportKey(49, "Rewind", 112, "LOCAL@Menu Macro@Register@Exec@Rewind#*"),
    TransportKey(50, "Run", 210, "LOCAL@Menu Macro@Register@Exec@Run#*"),
    TransportKey(51, "Stop", 308, "LOCAL@Menu Macro@Register@Exec@Stop#*"),
    {-1},
};

// List 2 has no column titles: MenuMacro_ProgressText writes its captions into row 0 and the
// values into row 1. The untitled column of list 1 holds the "E" or "L" mark.
const ListRecord MenuMacroExecLists[] = {
    {1, 4, 14, 100, 98, {"No", "Name", "", "Int."}, {30, 90, 20, 50}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 98, 427, 0},
    {2, 3, 2, 345, 175, {}, {150, 105, 100}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {3, 3, 7, 345, 250, {"No", "Evt", "Command"}, {40, 35, 235}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 250, 425, 0},
    {0},
};

// The Command knob's range of 1..1 lasts until FillCommands sets it to the number of rows listed.
const KnobRecord MenuMacroExecKnobs[] = {
    {1, "Register", 16, 1, MENU_MACRO_REGISTERS, "Panel@Common@Knob0", 1},
    {3, "Command", 16, 1, 1, "Panel@Common@Knob2", 1},
    {4, "Interval", 1, 0.0, 60.0, "Panel@Common@Knob3", 0.1},
    {0},
};

const PageProcPair MenuMacroExecPagePair = {MenuMacroExec_Proc, MenuMacroExec_Create};

// ---- Shared by the menu-macro pages -----------------------------------------------------------------

namespace {

constexpr size_t kIntervalSize = 12;
// One text per register, kept in static storage so that the list cells stay valid after the fill.
// Twelve characters hold even INT32_MAX milliseconds: "2147483.6 " is 10 characters and the end
// mark.
char g_interval_text[MENU_MACRO_REGISTERS][kIntervalSize];

}  // namespace

// Compares just the length of `item`, so the "#" and whatever follows it in the path do not
// matter. An item that begins another one matches both, so the longer must be tested first. A path
// of 0 matches nothing.
bool MenuMacro_IsItem(intptr_t path, const char* item) {
  return path && std::strncmp(reinterpret_cast<const char*>(path), item, std::strlen(item)) == 0;
}

// Float knob messages carry a pointer to a double. Null, NaN and infinity all become 0.0; NaN in
// particular would pass through the callers' std::clamp and make their cast to int32_t undefined.
double MenuMacro_KnobValue(intptr_t value) {
  const double* v = reinterpret_cast<const double*>(value);
  return v && std::isfinite(*v) ? *v : 0.0;
}

void MenuMacro_FillRegisterList(int32_t list, bool with_interval) {
  List_Clear(list);
  for (int32_t i = 0; i < MENU_MACRO_REGISTERS; ++i) {
    const MenuMacroRegister& r = MenuMacroRegisters[i];
    List_SetCell(list, 0, i, NumString(i + 1));
    List_SetCell(list, 1, i, r.name);
    // Empty is tested before locked, so a locked register without events shows "E".
    List_SetCell(list, 2, i, !r.events ? "E" : (r.lock == 1 ? "L" : " "));
    if (with_interval) {
      // Filling the list with intervals also writes: an empty register gets the default interval
      // back.
      if (!r.events) MenuMacroInterval[i] = MENU_MACRO_DEFAULT_INTERVAL;
      // Milliseconds are shown in seconds with one decimal, 1500 as "1.5 ".
      std::snprintf(g_interval_text[i], kIntervalSize, "%.1f ", MenuMacroInterval[i] / 1000.0);
      List_SetCell(list, 3, i, g_interval_text[i]);
    }
    if (!r.events) List_SetRowAttr(list, i, 1);
  }
}

// ---- Page code --------------------------------------------------------------------------------------

namespace {

constexpr int32_t kRegisterList = 1, kProgressList = 2, kCommandList = 3;
constexpr int32_t kRegisterKnob = 1, kCommandKnob = 3, kIntervalKnob = 4;
constexpr int32_t kRecallRunKey = 1, kRecallKey = 2, kEditKey = 3, kRewindKey = 49, kRunKey = 50, kStopKey = 51;
constexpr uint8_t kAttrNormal = 0, kAttrAlarm = 3;

constexpr const char kRecallRunItem[] = "LOCAL@Menu Macro@Register@Exec@Recall_Run";
constexpr const char kRecallItem[] = "LOCAL@Menu Macro@Register@Exec@Recall";
constexpr const char kRewindItem[] = "LOCAL@Menu Macro@Register@Exec@Rewind";
constexpr const char kRunItem[] = "LOCAL@Menu Macro@Register@Exec@Run";
constexpr const char kStopItem[] = "LOCAL@Menu Macro@Register@Exec@Stop";

// One row of list 3: the texts its cells point to.
struct CommandRow {
  char number[12];
  char event[12];
  char text[512];
};

// The handlers set bits and requests here, and MSG_TICK serves them. The labels and progress texts
// are kept here too, so that they outlive the functions that hand them to keys and lists.
struct ExecPage {
  uint32_t refresh;  // MenuMacroExecRefresh bits
  int32_t run_request;    // Run: the playback with the "Info@Menu Macro@Run" put
  int32_t quiet_request;  // MenuMacro_Run while the page is shown: without it
  // A resize can move the rows in memory, so list 3 must be cleared before it and have its cells
  // set again after it, as FillCommands does.
  std::vector<CommandRow> rows;
  char recall_run_label[24];
  char recall_label[24];
  char progress_register[16];
  char progress_position[32];
  char progress_interval[32];
};
ExecPage g_page;

MenuMacroEngineState& S = MenuMacroState;

bool ValidRegister(int32_t reg) { return reg >= 1 && reg <= MENU_MACRO_REGISTERS; }

// Chooses between three states: editor on or files busy, playing, and idle. The recall labels
// carry the selected register's number, such as "Recall" over 12, so this must run again when the
// selection changes.
void SetKeys() {
  std::snprintf(g_page.recall_run_label, sizeof g_page.recall_run_label, "Recall &\nRun %d", S.selected_register);
  std::snprintf(g_page.recall_label, sizeof g_page.recall_label, "Recall\n %d", S.selected_register);
  BT_SetLabel(kRecallRunKey, g_page.recall_run_label);
  BT_SetLabel(kRecallKey, g_page.recall_label);
  if (MenuMacroEditorOn || File_IsBusy(0) || FmHdd_IsBusy(0)) {
    for (int32_t id : {kRecallRunKey, kRecallKey, kRewindKey, kRunKey, kStopKey}) BT_SetInhibit(id, 1);
    // Edit stays open just while the selected register is the current one; with the editor on,
    // that is the way back to the register being edited.
    BT_SetInhibit(kEditKey, S.current_register == S.selected_register ? 0 : 1);
  } else if (MenuMacroPlaying) {
    // During playback Stop is the one key left, so no other register can be recalled under the
    // player.
    for (int32_t id : {kRecallRunKey, kRecallKey, kEditKey, kRewindKey, kRunKey}) BT_SetInhibit(id, 1);
    BT_SetInhibit(kStopKey, 0);
  } else {
    for (int32_t id : {kRecallRunKey, kRecallKey, kEditKey}) BT_SetInhibit(id, 0);
    // The result goes straight to BT_SetInhibit: nonzero for a register without events blocks
    // Rewind and Run.
    const int32_t empty = MenuMacro_IsEmpty(S.current_register);
    BT_SetInhibit(kRewindKey, empty);
    BT_SetInhibit(kRunKey, empty);
    BT_SetInhibit(kStopKey, 1);
  }
}

void FillRegisters() {
  MenuMacro_FillRegisterList(kRegisterList, true);
  List_SetCurrentRow(kRegisterList, S.selected_register - 1);
  List_Refresh(kRegisterList);
}

// List 3: the current register's commands, numbered over the register, each event's number on
// its first command.
void FillCommands() {
  List_Clear(kCommandList);
  const int32_t reg = S.current_register;
  const MenuMacroEvent* events = ValidRegister(reg) ? MenuMacroRegisters[reg - 1].events : nullptr;
  // An invalid register is counted as -1 and not 0, because 0 stands for the editor's working
  // list.
  const size_t commands = static_cast<size_t>(MenuMacro_RegCommandCount(ValidRegister(reg) ? reg : -1));
  // The list is cut at LIST_MAX_ROWS; the row limit in the inner loop keeps longer registers from
  // writing past the vector.
  g_page.rows.resize(std::min<size_t>(commands, LIST_MAX_ROWS));
  int32_t row = 0;
  int32_t event_number = 1;
  for (const MenuMacroEvent* e = events; e; e = e->next, ++event_number) {
    for (int32_t n = 1; n <= e->count && row < static_cast<int32_t>(g_page.rows.size()); ++n, ++row) {
      CommandRow& r = g_page.rows[static_cast<size_t>(row)];
      // Filling starts at the register's first command, so row + 1 is the command's number: with
      // events of 2 and 3 commands, row 2 shows command 3 and event 2.
      std::snprintf(r.number, sizeof r.number, "%3d", row + 1);
      if (n == 1) std::snprintf(r.event, sizeof r.event, "%3d", event_number);
      else SafeStrCopy(r.event, "   ", sizeof r.event);
      MenuMacro_GetEventText(1, n, e, r.text, 0, sizeof r.text);
      List_SetCell(kCommandList, 0, row, r.number);
      List_SetCell(kCommandList, 1, row, r.event);
      List_SetCell(kCommandList, 2, row, r.text);
    }
  }
  // The knob runs over the commands listed, which the register's stored count may not match.
  NB_SetRange(kCommandKnob, 1, std::max<int32_t>(row, 1));
  NB_SetVar(kCommandKnob, S.run_position);
  List_SetCurrentRow(kCommandList, S.run_position - 1);
  List_Refresh(kCommandList);
}

// Starts the playback asked for since the last tick. Each request is cleared before its start, so
// it runs once, and SetKeys follows so that the keys match the player's new state.
void StartRequests() {
  if (g_page.run_request) {
    g_page.run_request = 0;
    MenuMacro_StartPlayback(0, S.run_position);
    SetKeys();
  }
  if (g_page.quiet_request) {
    g_page.quiet_request = 0;
    MenuMacro_StartPlayback(1, S.run_position);
    SetKeys();
  }
}

void ServeRefresh() {
  const uint32_t what = g_page.refresh;
  // Cleared before the work is done, so a bit set while serving is kept for the next tick.
  g_page.refresh = 0;
  if (what & MENU_MACRO_EXEC_REGISTERS) FillRegisters();
  if (what & MENU_MACRO_EXEC_PROGRESS) MenuMacro_ProgressText();
  if (what & MENU_MACRO_EXEC_EVENTS) FillCommands();
  const bool lists = (what & (MENU_MACRO_EXEC_REGISTERS | MENU_MACRO_EXEC_PROGRESS | MENU_MACRO_EXEC_EVENTS)) != 0;
  // Refilled lists bring the keys up to date as well when nothing is playing. During playback the
  // keys are set just when their own bit asks for it.
  if ((what & MENU_MACRO_EXEC_KEYS) || (lists && !MenuMacroPlaying)) SetKeys();
}

// Recall: the selected register becomes current, from its first command and with its interval.
void Recall() {
  // The register's own interval replaces whatever the knob had set for the previous run.
  S.run_interval = MenuMacroInterval[S.selected_register - 1];
  NB_SetVar(kIntervalKnob, S.run_interval / 1000.0);
  S.current_register = S.selected_register;
  S.run_position = 1;
  // No bit for the keys is needed when idle, since ServeRefresh sets them after refilling the
  // lists.
  g_page.refresh |= MENU_MACRO_EXEC_REGISTERS | MENU_MACRO_EXEC_PROGRESS | MENU_MACRO_EXEC_EVENTS;
}

void OnButton(intptr_t path) {
  // Must be tested before Recall: "Recall" is the beginning of "Recall_Run", so the other order
  // would recall without running.
  if (MenuMacro_IsItem(path, kRecallRunItem)) {
    Recall();
    // The run waits for the tick, which first shows the recalled register and then starts the
    // playback.
    g_page.run_request = 1;
  } else if (MenuMacro_IsItem(path, kRecallItem)) {
    Recall();
  } else if (MenuMacro_IsItem(path, kRewindItem)) {
    // Back to the first command. List and knob are moved at once, the progress line at the next
    // tick.
    S.run_position = 1;
    List_SetCurrentRow(kCommandList, 0);
    NB_SetVar(kCommandKnob, 1);
    g_page.refresh |= MENU_MACRO_EXEC_PROGRESS;
  } else if (MenuMacro_IsItem(path, kRunItem)) {
    g_page.run_request = 1;
  } else if (MenuMacro_IsItem(path, kStopItem)) {
    MenuMacro_FreeRunList();
  }
}

void OnRow(intptr_t list, intptr_t row) {
  // Rows count from 0, registers and commands from 1; a negative row names nothing.
  if (row < 0) return;
  if (list == kRegisterList && row < MENU_MACRO_REGISTERS) {
    // A touch selects the register but does not make it current: list 3 and the progress line stay
    // until Recall. The keys are set again for the number in their labels.
    S.selected_register = static_cast<int32_t>(row) + 1;
    NB_SetVar(kRegisterKnob, S.selected_register);
    g_page.refresh |= MENU_MACRO_EXEC_KEYS;
  } else if (list == kCommandList && !MenuMacroPlaying && row < static_cast<intptr_t>(g_page.rows.size())) {
    // Reached just while nothing plays, so a touch cannot move the position under the player.
    S.run_position = static_cast<int32_t>(row) + 1;
    NB_SetVar(kCommandKnob, S.run_position);
    g_page.refresh |= MENU_MACRO_EXEC_PROGRESS;
  }
}

void OnKnob(intptr_t knob, intptr_t value) {
  if (knob == kRegisterKnob && ValidRegister(static_cast<int32_t>(value))) {
    S.selected_register = static_cast<int32_t>(value);
    List_SetCurrentRow(kRegisterList, S.selected_register - 1);
    g_page.refresh |= MENU_MACRO_EXEC_REGISTERS;
  } else if (knob == kCommandKnob && !MenuMacroPlaying && value >= 1 &&
             value <= static_cast<intptr_t>(g_page.rows.size())) {
    // The limit is the number of rows listed, so the position always names a row that exists.
    S.run_position = static_cast<int32_t>(value);
    List_SetCurrentRow(kCommandList, S.run_position - 1);
    g_page.refresh |= MENU_MACRO_EXEC_PROGRESS;
  }
}

void OnIntervalKnob(double seconds) {
  // Seconds become milliseconds, 1.5 giving 1500, limited to what int32_t holds before the cast.
  // The register's stored interval is not changed, and MenuMacro_ProgressText marks the
  // difference.
  const double ms = std::clamp(seconds * 1000.0, 0.0, static_cast<double>(INT32_MAX));
  S.run_interval = static_cast<int32_t>(ms);
  g_page.refresh |= MENU_MACRO_EXEC_PROGRESS;
}

}  // namespace

int32_t MenuMacroExec_Create(int32_t on) {
  if (!on) return 0;
  // Requests left from an earlier showing are dropped, so that opening the page cannot start a
  // playback.
  g_page.refresh = 0;
  g_page.run_request = 0;
  g_page.quiet_request = 0;
  S.range_count = 1;
  MenuMacro_InitNames();
  MenuMacro_CopyInfo();
  // Without a valid current register the selection falls on register 1, while current_register
  // stays invalid and leaves list 3 and the progress values empty.
  if (!ValidRegister(S.current_register)) {
    S.selected_register = 1;
    S.run_position = 1;
  } else {
    S.selected_register = S.current_register;
    // During playback the position belongs to the player, and coming back to the page must not
    // rewind it.
    if (!MenuMacroPlaying) S.run_position = 1;
  }
  FillRegisters();
  MenuMacro_ProgressText();
  FillCommands();
  NB_SetVar(kRegisterKnob, S.selected_register);
  NB_SetVar(kIntervalKnob, S.run_interval / 1000.0);
  SetKeys();
  return 0;
}

int32_t MenuMacroExec_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_TICK:
      // The refresh goes first: after "Recall & Run" the new register's rows are then listed
      // before MenuMacroExec_Step marks any of them.
      ServeRefresh();
      StartRequests();
      break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_LISTSEL: OnRow(a, b); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    case LMSG_KNOBFVAR:
      if (a == kIntervalKnob) OnIntervalKnob(MenuMacro_KnobValue(b));
      break;
    default: break;
  }
  return 0;
}

// ---- The player's side ------------------------------------------------------------------------------

int32_t MenuMacroExec_Refresh(uint32_t what) {
  // Bits are added and not replaced, so several calls between two ticks lose nothing.
  g_page.refresh |= what;
  return 0;
}

// Shows the first command and the interval, then asks for a quiet start. The playback begins at
// the next tick, from S.run_position.
int32_t MenuMacroExec_OnRun() {
  List_SetCurrentRow(kCommandList, 0);
  NB_SetVar(kCommandKnob, 1);
  NB_SetVar(kIntervalKnob, S.run_interval / 1000.0);
  g_page.quiet_request = 1;
  return 0;
}

int32_t MenuMacro_ProgressText() {
  List_SetCell(kProgressList, 0, 0, "Current Menu Macro Register");
  List_SetCell(kProgressList, 1, 0, "Current Event");
  List_SetCell(kProgressList, 2, 0, "Current Interval Time");
  const int32_t reg = S.current_register;
  if (!ValidRegister(reg)) {
    // Without a valid register the three values are blank and the interval loses its alarm mark.
    g_page.progress_register[0] = g_page.progress_position[0] = g_page.progress_interval[0] = '\0';
    List_SetCellAttr(kProgressList, 2, 1, kAttrNormal);
  } else {
    const MenuMacroRegister& r = MenuMacroRegisters[reg - 1];
    std::snprintf(g_page.progress_register, sizeof g_page.progress_register, "%d", reg);
    // The position is shown as command over count, such as "3/12"; a register without events shows
    // "0/0".
    if (r.events)
      std::snprintf(g_page.progress_position, sizeof g_page.progress_position, "%d/%d", S.run_position,
                    static_cast<int>(r.command_count));
    else
      SafeStrCopy(g_page.progress_position, "0/0", sizeof g_page.progress_position);
    std::snprintf(g_page.progress_interval, sizeof g_page.progress_interval, "%.1f Sec", S.run_interval / 1000.0);
    // The interval takes the alarm attribute while it differs from the register's own, such as
    // 2000 set by the knob against 1500 stored.
    List_SetCellAttr(kProgressList, 2, 1, S.run_interval != MenuMacroInterval[reg - 1] ? kAttrAlarm : kAttrNormal);
  }
  List_SetCell(kProgressList, 0, 1, g_page.progress_register);
  List_SetCell(kProgressList, 1, 1, g_page.progress_position);
  List_SetCell(kProgressList, 2, 1, g_page.progress_interval);
  List_Refresh(kProgressList);
  return 0;
}

int32_t MenuMacroExec_Step() {
  if (S.previous_row != S.run_position) List_SetRowAttr(kCommandList, S.previous_row, kAttrNormal);
  // The row is marked before the event is sent, so the list shows what is being played. The
  // position counts from 1 and the rows from 0.
  List_SetRowAttr(kCommandList, S.run_position - 1, kAttrAlarm);
  S.previous_row = S.run_position - 1;
  List_SetCurrentRow(kCommandList, S.run_position - 1);
  NB_SetVar(kCommandKnob, S.run_position);
  // -1 ends the playback. The position is read again after MenuMacro_EndPlayback, so list and knob
  // follow whatever it holds then.
  if (MenuMacro_PlayEvent() == -1) {
    MenuMacro_EndPlayback();
    List_SetCurrentRow(kCommandList, S.run_position - 1);
    NB_SetVar(kCommandKnob, S.run_position);
    List_SetRowAttr(kCommandList, S.run_position - 1, kAttrNormal);
    // The progress bit also brings the keys back to their idle state, once ServeRefresh finds that
    // nothing is playing.
    g_page.refresh |= MENU_MACRO_EXEC_PROGRESS;
  }
  // One refresh at the end shows all the row changes of this step together.
  List_Refresh(kCommandList);
  return 0;
}
