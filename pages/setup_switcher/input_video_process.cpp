// The Input Video Process page: its list, keys and knob tables, then the page code that keeps one
// row of levels per input, follows the Video Process and Bus CCR states and sends the levels.
#include "pages/setup_switcher/input_video_process.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_switcher/input_table.h"
#include "pages/setup_system/eng_setup.h"

// Keeps the levels and on/off state of the inputs in g.rows and shows them in list 1, on the knobs
// and on the two keys. Keys and knobs send put commands without touching the rows; a row changes
// when the item's value arrives through the page's Proc and OnValue. The on/off items of all the
// model's inputs stay added during the visit, but the five level items are added for the current
// row alone and move with it. That row is SwInputCurrentRow, shared with the other Input pages,
// and it is taken from the list before a key or knob acts on it.
#define SW_VIDEO_PROCESS "Engineering Setup@Switcher@Input@Video Process"
#define SW_BUS_CCR "Engineering Setup@Switcher@Key/Wipe/FM/CCR@Bus CCR Select@Aux@1"

// Columns 2 to 6 follow the order of kLevelElements, so level k belongs in column k + 2.
const ListRecord SwitcherInputVideoProcessLists[] = {
    {1, 7, 15, 100, 76, {"Src No", "Source Name", "V Gain", "Y Gain", "C Gain", "Hue", "Black"},
     {60, 140, 70, 70, 70, 70, 70}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord SwitcherInputVideoProcessButtons[] = {
    SwButton(49, BT_TOGGLE, "Video\nProcess", nullptr, "LOCAL@" SW_VIDEO_PROCESS "@Video Process#*"),
    SwButton(50, BT_MOMENTARY, "Unity", nullptr, "LOCAL@" SW_VIDEO_PROCESS "@Unity#*"),
    SW_BUTTONS_END,
};
// Knobs 1 to 5 also follow kLevelElements: level k is knob k + 1. Reordering one table means
// reordering the others.
const KnobRecord SwitcherInputVideoProcessKnobs[] = {
    {1, "Video Gain", 2, -200, 200, "Panel@Common@Knob0", 1},
    {2, "Y Gain", 2, -200, 200, "Panel@Common@Knob1", 1},
    {3, "C Gain", 2, -200, 200, "Panel@Common@Knob2", 1},
    {4, "Hue Delay", 2, -180, 180, "Panel@Common@Knob3", 1},
    {5, "Black Level", 2, -7.31, 109.59, "Panel@Common@Knob4", 1},
    {17, "Src No", 16, 1, SW_INPUT_ROWS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

namespace {

// Used while the current row is greyed: the operator can still change rows but has no level knobs
// to turn.
constexpr KnobRecord kSrcNoKnobs[] = {
    {17, "Src No", 16, 1, SW_INPUT_ROWS, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
constexpr int32_t kList = 1, kSrcNoKnob = 17;
constexpr int32_t kLevels = 5;
constexpr const char* kLevelElements[kLevels] = {"@Video Gain", "@Y Gain", "@C Gain", "@Hue Delay", "@Black Level"};
constexpr size_t kText = 64;  // 63 characters and the end

struct VideoProcessRow {
  char number[kText];
  char name[kText];
  char level[kLevels][kText];
  char state[kText];  // "Off" after a clear, then as sent ("true", "false")
};
struct VideoProcessState {
  VideoProcessRow rows[SW_INPUT_ROWS];
  int32_t bus_ccr;  // 1 while Bus CCR is enabled on Aux 1; kept between visits
};
VideoProcessState g;

const char* Text(intptr_t word) { return word ? reinterpret_cast<const char*>(word) : ""; }
// Anything but the exact text "true" counts as off, including the "Off" that ClearRows writes.
bool IsTrue(const char* state) { return std::strcmp(state, "true") == 0; }

int32_t Inputs() { return SwInputCount.inputs; }
int32_t& Current() { return SwInputCurrentRow; }
// The current row from list 1, kept inside the rows.
void TakeListRow() {
  // A list row outside the model's inputs is ignored and the old row stays, so Current() remains a
  // valid index into g.rows.
  const int32_t r = List_GetCurrentRow(kList);
  if (r >= 0 && r < Inputs()) Current() = r;
}
VideoProcessRow& CurrentRow() { return g.rows[Current()]; }
// Bus CCR greys all rows, whatever their own state.
bool RowGreyed(const VideoProcessRow& row) { return !IsTrue(row.state) || g.bus_ccr == 1; }

// Takes the 1-based source number, not the row: number 12 sends five commands for the crosspoint
// of row 11.
void SendLevelItems(const char* verb, int32_t number) {
  const int32_t xpt = SwInput_Xpt(number - 1);
  for (const char* element : kLevelElements) Net_SendCommandF("%s " SW_VIDEO_PROCESS "@%d%s", verb, xpt, element);
}
void VideoProcessItems(const char* verb) {
  for (int32_t n = 1; n <= Inputs(); ++n) Net_SendCommandF("%s " SW_VIDEO_PROCESS "@%d@Video Process", verb, SwInput_Xpt(n - 1));
}

// Run it after SwInput_SetupCounts, which decides the PREM and FC number texts. The " " in a level
// marks it as not yet received, and ShowKnobValues tests for it.
void ClearRows() {
  for (int32_t r = 0; r < SW_INPUT_ROWS; ++r) {
    VideoProcessRow& row = g.rows[r];
    SwInput_NumberText(r, row.number, sizeof row.number);
    SafeStrCopy(row.name, " ", kText);
    for (char* level : row.level) SafeStrCopy(level, " ", kText);
    SafeStrCopy(row.state, "Off", kText);
  }
}

void ShowRow(int32_t r) {
  VideoProcessRow& row = g.rows[r];
  List_SetCell(kList, 0, r, row.number);
  List_SetCell(kList, 1, r, row.name);
  for (int32_t k = 0; k < kLevels; ++k) List_SetCell(kList, k + 2, r, row.level[k]);
  // swmenu4 never releases a row here: only a Video Process value or the knob update does.
  if (RowGreyed(row)) List_SetRowAttr(kList, r, 1);
  else if (!build::FourMe) List_SetRowAttr(kList, r, 0);
}
void ShowAllRows() {
  for (int32_t r = 0; r < Inputs(); ++r) ShowRow(r);
  List_Refresh(kList);
}

void ShowKnobValues() {
  const VideoProcessRow& row = CurrentRow();
  if (!IsTrue(row.state)) return;
  // A level still at " " is skipped, since atof would turn it into 0 and show a value that was not
  // received.
  for (int32_t k = 0; k < kLevels; ++k)
    if (std::strcmp(row.level[k], " ") != 0) NB_SetDispVar(k + 1, std::atof(row.level[k]));
}

void UpdateKnobs() {
  TakeListRow();
  if (RowGreyed(CurrentRow())) {
    List_SetRowAttr(kList, Current(), 1);
    NB_Create(kSrcNoKnobs, nullptr);
  } else {
    List_SetRowAttr(kList, Current(), 0);
    NB_Create(SwitcherInputVideoProcessKnobs, nullptr);
    ShowKnobValues();
  }
  List_Refresh(kList);
  // Both knob tables give Src No the range 1 to 180, so the model's limit has to be set again
  // after NB_Create, for example 1 to 88.
  NB_SetRange(kSrcNoKnob, 1, Inputs());
  NB_SetVar(kSrcNoKnob, List_GetCurrentRow(kList) + 1);
}

void UpdateKeys() {
  TakeListRow();
  Local_PostF("LOCAL@" SW_VIDEO_PROCESS "@Video Process#%s", IsTrue(CurrentRow().state) ? "true" : "false");
  // Leaves the keys as Init greyed them on a locked page; going on could release them with grey =
  // 0.
  if (EngSetup_PageLocked()) return;
  int32_t grey = 0;
  if (g.bus_ccr == 1) {
    grey = 1;
  } else if (ActiveSwrCount >= 1 && SwInput_IsFcRow(Current())) {
    // With 180 inputs, row 166 is FC index 2 and is greyed, while row 172 is index 8 and stays
    // usable if SwInput_HasFcAlt(2) holds.
    grey = SwInput_FcRowKeepsAltBoard(Current() - SwInputCount.fc_first) ? 0 : 1;
  }
  SwButtons_Inhibit({49, 50}, grey);
}

void MoveSubscription() {
  // Must go out while Current() still names the old row. Calling TakeListRow first would remove
  // the new row's items and leave the old row's items added.
  SendLevelItems("remove", Current() + 1);
  TakeListRow();
  SendLevelItems("add", Current() + 1);
}

void OnListValue(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* f[8] = {};
  // Seven fields are the number, the name and the five levels. The on/off state is not among them,
  // so the row keeps the grey it had.
  if (Split_Commas(text, f, 8) != 7) return;
  int32_t number = 0;
  if (!Num_Read("Video Process List source number", f[0], 1, SW_INPUT_ROWS, &number)) return;
  const int32_t row = SwInput_RowOfXpt(number);
  if (row < 0) return;
  VideoProcessRow& r = g.rows[row];
  SafeStrCopy(r.name, f[1], kText);
  for (int32_t k = 0; k < kLevels; ++k) SafeStrCopy(r.level[k], f[k + 2], kText);
  ShowRow(row);
  List_Refresh(kList);
}

void OnLevelValue(int32_t row, int32_t k, const char* value) {
  VideoProcessRow& r = g.rows[row];
  SafeStrCopy(r.level[k], value, kText);
  List_SetCell(kList, k + 2, row, r.level[k]);
  List_Refresh(kList);
  // The knobs show the current row, so a value for another row changes just its list cell.
  if (row == Current()) NB_SetDispVar(k + 1, std::atof(value));
}

void OnStateValue(int32_t row, const char* value) {
  VideoProcessRow& r = g.rows[row];
  const bool changed = std::strcmp(r.state, value) != 0;
  SafeStrCopy(r.state, value, kText);
  // Each level knob turn reads the state back; without this return, every such answer for the
  // selected row would create its knobs again.
  if (!changed) return;
  List_SetRowAttr(kList, row, RowGreyed(r) ? 1 : 0);
  List_Refresh(kList);
  if (row == List_GetCurrentRow(kList)) {
    UpdateKnobs();
    UpdateKeys();
  }
}

void OnValue(const char* path, const char* value) {
  // Tested first because this path lies outside the Video Process prefix and would be dropped by
  // the next check.
  if (!build::FourMe && std::strncmp(path, SW_BUS_CCR, sizeof SW_BUS_CCR - 1) == 0) {
    g.bus_ccr = value[0] == 'E' ? 1 : 0;
    // The grey of all rows depends on this flag, so the whole list is shown again.
    ShowAllRows();
    UpdateKeys();
    return;
  }
  if (!std::strstr(path, SW_VIDEO_PROCESS)) return;
  if (std::strstr(path, "@List")) {
    OnListValue(value);
    return;
  }
  for (int32_t k = 0; k < kLevels; ++k) {
    if (!std::strstr(path, kLevelElements[k])) continue;
    const int32_t row = SwInput_RowOfXpt(SwInput_XptBefore(path, kLevelElements[k]));
    if (row >= 0) OnLevelValue(row, k, value);
    return;
  }
  // The prefix holds "@Video Process" once; the item's own name is the second. A row the model
  // has not (at or above the input count, or a crosspoint no row maps to) is dropped before
  // anything is read for it: its reads would name crosspoint 0 or an input the page never lists.
  if (CountOccurrences(path, "@Video Process") != 2) return;
  // The segment before the first occurrence is "Input"; the crosspoint number stands before the
  // second.
  const int32_t row = SwInput_RowOfXpt(SwInput_XptBefore(path, "@Video Process", 2));
  if (row < 0) return;
  // Any state value also fetches the row's five levels. The Unity key and the level knobs rely on
  // this when they read the state after their put.
  SendLevelItems("read", row + 1);
  OnStateValue(row, value);
}

void OnKey(const char* path) {
  TakeListRow();
  const int32_t xpt = SwInput_Xpt(Current());
  if (std::strstr(path, "@Video Process@Video Process")) {
    // Sends the opposite of the stored state, so a row still at "Off" asks for "true".
    Net_SendCommandF("put " SW_VIDEO_PROCESS "@%d@Video Process#%s", xpt, IsTrue(CurrentRow().state) ? "false" : "true");
  } else if (std::strstr(path, "@Unity")) {
    Net_SendCommandF("put " SW_VIDEO_PROCESS "@%d@Unity#true", xpt);
    Net_SendCommandF("read " SW_VIDEO_PROCESS "@%d@Video Process", xpt);
  }
}

void OnSourceKnob(intptr_t v) {
  // Any source number of the largest switcher is taken; the list stops it at its last row.
  if (v < 1 || v > SW_INPUT_ROWS) return;
  List_SetCurrentRow(kList, static_cast<int32_t>(v) - 1);
  MoveSubscription();
  UpdateKeys();
}

void OnLevelKnob(intptr_t knob, intptr_t value) {
  // The value word is a pointer to a double, hence the null test. Knob 3 at 12.5 sends "@C
  // Gain#12.50".
  if (knob < 1 || knob > kLevels || !value) return;
  TakeListRow();
  const int32_t xpt = SwInput_Xpt(Current());
  Net_SendCommandF("put " SW_VIDEO_PROCESS "@%d%s#%.2f", xpt, kLevelElements[knob - 1],
                   *reinterpret_cast<const double*>(value));
  Net_SendCommandF("read " SW_VIDEO_PROCESS "@%d@Video Process", xpt);
}

}  // namespace

const PageProcPair SwitcherInputVideoProcessPair = {SwitcherInputVideoProcessPage_Proc,
                                                    SwitcherInputVideoProcessPage_Init};

int32_t SwitcherInputVideoProcessPage_Init(int32_t on) {
  if (!on) {
    if (!build::FourMe) Net_SendCommand("remove " SW_BUS_CCR);
    Net_SendCommand("remove " SW_VIDEO_PROCESS "@List");
    // Relies on Current() still being the row whose levels were added last.
    SendLevelItems("remove", Current() + 1);
    VideoProcessItems("remove");
    return 1;
  }
  // Comes first because the loops, the knob range and the current row below depend on the counts.
  SwInput_SetupCounts();
  NB_SetRange(kSrcNoKnob, 1, Inputs());
  if (!build::FourMe) Net_SendCommand("add " SW_BUS_CCR);
  Net_SendCommand("read " SW_VIDEO_PROCESS "@List");
  for (int32_t n = 1; n <= Inputs(); ++n) {
    SendLevelItems("read", n);
    Net_SendCommandF("add " SW_VIDEO_PROCESS "@%d@Video Process", SwInput_Xpt(n - 1));
  }
  ClearRows();
  SendLevelItems("add", Current() + 1);
  ShowAllRows();
  // Must precede UpdateKeys and UpdateKnobs: both take the current row from the list and would
  // otherwise replace the saved row with the list's own.
  List_SetCurrentRow(kList, Current());
  NB_SetVar(kSrcNoKnob, Current() + 1);
  UpdateKeys();
  UpdateKnobs();
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50});
  return 0;
}

int32_t SwitcherInputVideoProcessPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM: {
      const char* path = Text(a);
      // The page's own LOCAL posts contain the same item names as the real values, so they are
      // kept out of OnValue.
      if (a && !std::strstr(path, "LOCAL") && !std::strstr(path, "Panel@Common")) OnValue(path, Text(b));
      break;
    }
    case LMSG_LISTSEL:
      if (a != kList) break;
      // Has to run before the two updates, as they move Current() to the new row and the old one
      // would be lost.
      MoveSubscription();
      UpdateKeys();
      UpdateKnobs();
      break;
    case LMSG_BTNSEL: OnKey(Text(a)); break;
    case LMSG_KNOBVAR:
      if (a == kSrcNoKnob) OnSourceKnob(b);
      break;
    case LMSG_KNOBFVAR: OnLevelKnob(a, b); break;
    case LMSG_XPTSRCNAME: RequestedPageId = CurrentPageId; break;
    default: break;
  }
  return 0;
}
