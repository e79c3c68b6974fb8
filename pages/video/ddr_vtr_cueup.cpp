// The Device > DDR/VTR > Cueup&Play page: its buttons, list and knob, then the page code that shows
// each device's status and time codes and sets start, stop, delay and play mode.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/timeline.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/video/ddr_vtr.h"
#include "pages/video/device_pages.h"

namespace {

// Shows the twelve devices in one list and edits the selected one. DeviceCueupPlayPage_Init
// subscribes to six items per device, clears the rows and picks the starting device; from then on
// DeviceCueupPlayPage_Proc receives the messages. Server values go through OnValue into g_rows,
// whose texts the list cells point at, so a refresh is enough to show them. Buttons go through
// OnButton, which sends put commands for g_selected or opens the keypad; the list's time codes
// change only when the server reports them. List and knob both move the selection and keep each
// other in step.
#define CUEUP_BUTTON(id, type, x0, y0, label, caption, item) \
  {id, label, caption, type, x0, y0, (x0) + 84, (y0) + 65, BT_GENERIC, {item}, KNOB_NONE, 0}

}  // namespace

// The macro makes each button 84 by 65, so the first spans 112..196 by 360..425. The paths before
// # must match the constants OnButton compares with, and ids 49 and 50 must match kLoopButton and
// kRecueButton.
const ButtonRecord DeviceCueupPlayButtons[] = {
    CUEUP_BUTTON(33, BT_JUMP_10KEY, 112, 360, "Set", "@Start TC", "LOCAL@Device@VTR@VTR@Timecode Set@Start TC#*"),
    CUEUP_BUTTON(34, BT_MOMENTARY, 210, 360, "Clear", "@Start TC", "LOCAL@Device@VTR@VTR@Timecode Clear@Start TC#*"),
    CUEUP_BUTTON(35, BT_JUMP_10KEY, 308, 360, "Set", "@Stop TC", "LOCAL@Device@VTR@VTR@Timecode Set@Stop TC#*"),
    CUEUP_BUTTON(36, BT_MOMENTARY, 406, 360, "Clear", "@Stop TC", "LOCAL@Device@VTR@VTR@Timecode Clear@Stop TC#*"),
    CUEUP_BUTTON(37, BT_JUMP_10KEY, 504, 360, "Set", "@Delay", "LOCAL@Device@VTR@VTR@Timecode Set@Delay#*"),
    CUEUP_BUTTON(38, BT_MOMENTARY, 602, 360, "Clear", "@Delay", "LOCAL@Device@VTR@VTR@Timecode Clear@Delay#*"),
    CUEUP_BUTTON(49, BT_SELECT, 112, 448, "Loop", "@Mode", "LOCAL@Device@VTR@VTR@Mode#Loop"),
    CUEUP_BUTTON(50, BT_SELECT, 210, 448, "Recue", "@Mode", "LOCAL@Device@VTR@VTR@Mode#Recue"),
    {},
};
#undef CUEUP_BUTTON

// The column order is the order of the cells array in ResetRows; Status has to stay column 2,
// where OnValue and ResetRows set the cell attribute.
const ListRecord DeviceCueupPlayLists[] = {
    {1, 8, 11, 100, 76, {"DEV", "Reg", "Status", "Current", "Start TC", "Stop TC", "Delay", "Mode"},
     {35, 35, 85, 80, 80, 80, 80, 70}, {1, 1, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0}, 0, 1, 0, 76, 342, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Turns reach the page code, which moves the selection.
const KnobRecord DeviceCueupPlayKnobs[] = {
    {1, "DEV", 16, 1, DDR_VTR_DEVICES, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DeviceCueupPlayPair = {DeviceCueupPlayPage_Proc, DeviceCueupPlayPage_Init};

namespace {

constexpr size_t kText = DDR_VTR_TEXT;

// One device's row; the list cells point at its texts for the whole run.
struct CueupPlayRow {
  char number[8];
  char reg[8];
  char status[kText];
  char current[kText];
  char start[kText];
  char stop[kText];
  char spare[kText];
  char delay[kText];
  char mode[kText];  // empty for "Normal"
};
CueupPlayRow g_rows[DDR_VTR_DEVICES];
// Keeps "Normal" as a word where the row's mode text is empty; OnButton compares against it to
// decide whether a press turns a mode off.
char g_mode_names[DDR_VTR_DEVICES][kText];  // the last mode name of each device
int32_t g_selected = 0;

// The six per-device items, in the order they are subscribed.
enum Item : int32_t { kStatus, kCurrentTime, kStartTc, kStopTc, kDelay, kMode, kItemCount };
// Each path ends in @ so that the device number can follow directly, both when sending and when
// DdrVtr_DeviceAfter reads it back.
constexpr const char* kItems[kItemCount] = {
    "Device@DDR/VTR@Cueup&Play@Current Status@", "Device@DDR/VTR@Cueup&Play@Current Time@",
    "Device@DDR/VTR@Cueup&Play@Start TC@",       "Device@DDR/VTR@Cueup&Play@Stop TC@",
    "Device@DDR/VTR@Cueup&Play@Delay@",          "Device@DDR/VTR@Cueup&Play@Mode@",
};
constexpr const char* kModeLocal = "LOCAL@Device@VTR@VTR@Mode";
constexpr int32_t kLoopButton = 49, kRecueButton = 50;
constexpr uint32_t kNoTimecode = 0xFFFFFFFF;

bool InDevices(intptr_t d) { return d >= 0 && d < DDR_VTR_DEVICES; }
bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }

// A region that is null or not named after a device gives -1 and is ignored.
void ShowRegion(const TimelineRegion* region) {
  const int32_t d = DdrVtr_DeviceOfRegion(region);
  if (d < 0) return;
  std::snprintf(g_rows[d].reg, sizeof g_rows[d].reg, "%u", region->effect_number);
}

void ShowAllRegions() {
  for (int32_t i = 0; i < TIMELINE_REGIONS; ++i) ShowRegion(Timeline_GetRegion(i));
}

void SendModeRead(int32_t d) { Net_SendCommandF("read %s%d", kItems[kMode], d + 1); }

// OnMode sets the Loop and Recue buttons only for the selected device, so a new selection asks for
// the mode again; the answer then brings the buttons up to date.
void Select(int32_t d) {
  g_selected = d;
  SendModeRead(d);
}

void OnMode(int32_t d, const char* value) {
  const DdrVtrMode mode = DdrVtr_ParseMode(value);
  char local[NET_LINE_SIZE];
  if (DdrVtr_IsNormal(mode.name)) {
    g_rows[d].mode[0] = '\0';
    // The posted value null equals neither "Loop" nor "Recue", the values of the two mode buttons.
    std::snprintf(local, sizeof local, "%s#null", kModeLocal);
  } else {
    SafeStrCopy(g_rows[d].mode, mode.name, kText);
    std::snprintf(local, sizeof local, "%s#%s", kModeLocal, g_rows[d].mode);
  }
  SafeStrCopy(g_mode_names[d], mode.name, kText);
  // The row and the stored name are updated for any device, but the buttons belong to the selected
  // one and must not take another device's mode.
  if (d != g_selected) return;
  Local_Post(local);
  BT_SetInhibit(kLoopButton, mode.greyed ? 1 : 0);
  BT_SetInhibit(kRecueButton, mode.greyed ? 1 : 0);
}

void OnValue(const char* path, const char* value) {
  if (!value) value = "";
  for (int32_t item = 0; item < kItemCount; ++item) {
    int32_t d = -1;
    if (!DdrVtr_DeviceAfter(path, kItems[item], &d)) continue;
    // The path is one of this page's items but its device number is unusable, so no row may be
    // touched.
    if (d < 0) return;
    CueupPlayRow& row = g_rows[d];
    switch (item) {
      case kStatus:
        SafeStrCopy(row.status, value, kText);
        List_SetCellAttr(1, 2, d, Equals(row.status, "Rec") ? 2 : 0);
        break;
      case kCurrentTime: DdrVtr_TimecodeText(value, 4, row.current, kText); break;
      case kStartTc: DdrVtr_TimecodeText(value, 4, row.start, kText); break;
      case kStopTc: DdrVtr_TimecodeText(value, 4, row.stop, kText); break;
      case kDelay: {
        uint32_t packed = 1;
        // A delay of 0 is shown as an empty cell. A refused value stops at the first test and
        // leaves the old text.
        if (DdrVtr_TimecodeText(value, 2, row.delay, kText, &packed) && packed == 0) row.delay[0] = '\0';
        break;
      }
      default: OnMode(d, value); break;
    }
    List_Refresh(1);
    return;
  }
}

// The buttons' LOCAL paths.
constexpr const char* kSetStart = "LOCAL@Device@VTR@VTR@Timecode Set@Start TC";
constexpr const char* kSetStop = "LOCAL@Device@VTR@VTR@Timecode Set@Stop TC";
constexpr const char* kSetDelay = "LOCAL@Device@VTR@VTR@Timecode Set@Delay";
constexpr const char* kClearStart = "LOCAL@Device@VTR@VTR@Timecode Clear@Start TC";
constexpr const char* kClearStop = "LOCAL@Device@VTR@VTR@Timecode Clear@Stop TC";
constexpr const char* kClearDelay = "LOCAL@Device@VTR@VTR@Timecode Clear@Delay";

// The keypad gets a pointer into g_rows, not a local copy, so the text is still there when the
// answer comes after this call has returned.
void OnButton(const char* path, const char* value) {
  if (!path) return;
  if (!value) value = "";
  const int32_t d = g_selected;
  const int32_t n = d + 1;
  CueupPlayRow& row = g_rows[d];
  if (Equals(path, kSetStart)) {
    DdrVtr_OpenTimecodeKeypad("Start TC", DDR_VTR_TC_MAX, kItems[kStartTc], d, row.start);
  } else if (Equals(path, kSetStop)) {
    DdrVtr_OpenTimecodeKeypad("Stop TC", DDR_VTR_TC_MAX, kItems[kStopTc], d, row.stop);
  } else if (Equals(path, kSetDelay)) {
    DdrVtr_OpenTimecodeKeypad("Delay", DDR_VTR_DELAY_MAX, kItems[kDelay], d, row.delay);
  } else if (Equals(path, kClearStart)) {
    Net_SendCommandF("put %s%d#%X", kItems[kStartTc], n, kNoTimecode);
  } else if (Equals(path, kClearStop)) {
    Net_SendCommandF("put %s%d#%X", kItems[kStopTc], n, kNoTimecode);
  } else if (Equals(path, kClearDelay)) {
    // A delay is cleared to zero, whereas start and stop are cleared to the mark for no time code.
    Net_SendCommandF("put %s%d#%X", kItems[kDelay], n, 0u);
  } else if (Equals(path, kModeLocal) && (Equals(value, "Loop") || Equals(value, "Recue"))) {
    // Pressing the lit mode turns it off; the lamps follow the server's answer.
    SafeStrCopy(g_mode_names[d], Equals(g_mode_names[d], value) ? "Normal" : value, kText);
    // With Loop stored, pressing Loop sends Grayout_Normal and pressing Recue sends Grayout_Recue.
    // The new name is stored before the server answers, so a quick second press toggles from it.
    Net_SendCommandF("put %s%d#Grayout_%s", kItems[kMode], n, g_mode_names[d]);
  }
}

void ResetRows() {
  for (int32_t d = 0; d < DDR_VTR_DEVICES; ++d) {
    CueupPlayRow& row = g_rows[d];
    row = CueupPlayRow{};
    std::snprintf(row.number, sizeof row.number, "%d", d + 1);
    SafeStrCopy(g_mode_names[d], "Normal", kText);
    // The cells keep these addresses, so later code must write into the row's buffers and not
    // replace them. g_rows is static, which keeps the pointers valid after the page is left.
    char* const cells[] = {row.number, row.reg, row.status, row.current, row.start, row.stop, row.delay, row.mode};
    for (int32_t c = 0; c < 8; ++c) List_SetCell(1, c, d, cells[c]);
    List_SetCellAttr(1, 2, d, 0);
  }
}

// Sends 12 * 6 = 72 commands. Init uses it with both add and remove, so what was subscribed on
// entry is dropped on leaving.
void Subscribe(const char* verb) {
  for (int32_t n = 1; n <= DDR_VTR_DEVICES; ++n)
    for (const char* item : kItems) Net_SendCommandF("%s %s%d", verb, item, n);
}

}  // namespace

int32_t DeviceCueupPlayPage_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("put Device@DDR/VTR@Cueup&Play@Tally Back#false");
    Subscribe("remove");
    // Hands the selection on, so that the next page calling DdrVtr_EntryDevice starts with the
    // same device unless a jump is waiting.
    DdrVtrLastDevice = g_selected;
    return 1;
  }
  Net_SendCommand("put Device@DDR/VTR@Cueup&Play@Tally Back#true");
  Subscribe("add");
  for (int32_t n = 1; n <= DDR_VTR_DEVICES; ++n) Net_SendCommandF("read %s%d", kItems[kMode], n);
  ResetRows();
  ShowAllRegions();
  // Takes a waiting jump before the stored device. Select is not needed here, because the mode of
  // all twelve devices has already been requested above.
  g_selected = DdrVtr_EntryDevice(true);
  List_SetCurrentRow(1, g_selected);
  NB_SetVar(1, g_selected + 1);
  return 0;
}

// List rows count from 0 and knob values from 1: choosing row 11 sets the knob to 12, and knob
// value 12 selects row 11. Each control updates only the other one, and values outside the twelve
// devices are ignored.
int32_t DeviceCueupPlayPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && InDevices(b)) {
        Select(static_cast<int32_t>(b));
        NB_SetVar(1, static_cast<double>(b + 1));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && InDevices(b - 1)) {
        Select(static_cast<int32_t>(b - 1));
        List_SetCurrentRow(1, g_selected);
      }
      break;
    case LMSG_BTNSEL: OnButton(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_REGIONSTATUS:
      ShowRegion(reinterpret_cast<const TimelineRegion*>(a));
      List_Refresh(1);
      break;
    default: break;
  }
  return 0;
}
