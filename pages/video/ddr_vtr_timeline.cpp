// The Device > DDR/VTR > Timeline page and its Rewind Action page: their buttons, lists and knobs,
// then the page code both share, each page with its own items and commands, that gives every
// device's timeline region its action, time codes, speed and file.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/timeline.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/video/ddr_vtr.h"
#include "pages/video/device_pages.h"

namespace {

#define TL_BUTTON(id, type, x0, y0, label, caption, item) \
  {id, label, caption, type, x0, y0, (x0) + 84, (y0) + 65, BT_GENERIC, {item}, KNOB_NONE, 0}
#define TL_FORM_LIST(id, x) \
  {id, 2, 4, x, 215, {"Item", "Setting"}, {80, 216}, {1, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 223, 0}

}  // namespace

// Buttons 33 to 36 and 49 to 52 have the same task on both pages, so the shared code can address
// Cueup by its id. Button 37 differs: it is Fit here and Clear on the rewind page. OnButton
// compares the item text after the page's LOCAL base.
const ButtonRecord DeviceDdrVtrTimelineButtons[] = {
    TL_BUTTON(33, BT_SELECT_CLEAR, 112, 360, "Cueup", "@Action", "LOCAL@Device@VTR@Timeline@Action#Cueup"),
    TL_BUTTON(34, BT_SELECT_CLEAR, 210, 360, "Start", "@Action", "LOCAL@Device@VTR@Timeline@Action#Start"),
    TL_BUTTON(35, BT_SELECT_CLEAR, 308, 360, "Stop", "@Action", "LOCAL@Device@VTR@Timeline@Action#Stop"),
    TL_BUTTON(36, BT_MOMENTARY, 406, 360, "Set", "@Variable Speed",
              "LOCAL@Device@VTR@Timeline@Timecode Set@Variable Set#*"),
    TL_BUTTON(37, BT_MOMENTARY, 504, 360, "Fit", "@Variable Speed", "LOCAL@Device@VTR@Timeline@Fit@Variable Set#*"),
    TL_BUTTON(38, BT_MOMENTARY, 602, 360, "Clear", "@Variable Speed",
              "LOCAL@Device@VTR@Timeline@Timecode Clear@Variable Set#*"),
    TL_BUTTON(49, BT_JUMP_10KEY, 112, 448, "Set", "@Start TC", "LOCAL@Device@VTR@Timeline@Timecode Set@Start TC#*"),
    TL_BUTTON(50, BT_MOMENTARY, 210, 448, "Clear", "@Start TC", "LOCAL@Device@VTR@Timeline@Timecode Clear@Start TC#*"),
    TL_BUTTON(51, BT_JUMP_10KEY, 308, 448, "Set", "@Stop TC", "LOCAL@Device@VTR@Timeline@Timecode Set@Stop TC#*"),
    TL_BUTTON(52, BT_MOMENTARY, 406, 448, "Clear", "@Stop TC", "LOCAL@Device@VTR@Timeline@Timecode Clear@Stop TC#*"),
    TL_BUTTON(53, BT_JUMP, 504, 448, "Rewind\nAction", nullptr, "#53320001"),
    TL_BUTTON(54, BT_MOMENTARY, 602, 448, "Test Fire", nullptr, "LOCAL@Device@VTR@Timeline@Test Fire@Test Fire#*"),
    {},
};
const ButtonRecord DeviceDdrVtrRewindActionButtons[] = {
    TL_BUTTON(33, BT_SELECT_CLEAR, 112, 360, "Cueup", "@Rewind Action",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Action#Cueup"),
    TL_BUTTON(34, BT_SELECT_CLEAR, 210, 360, "Start", "@Rewind Action",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Action#Start"),
    TL_BUTTON(35, BT_SELECT_CLEAR, 308, 360, "Stop", "@Rewind Action",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Action#Stop"),
    TL_BUTTON(36, BT_MOMENTARY, 406, 360, "Rewind\nAction Set", "@Variable Speed",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Set@Variable Set#*"),
    TL_BUTTON(37, BT_MOMENTARY, 504, 360, "Clear", "@Variable Speed",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Clear@Variable Set#*"),
    TL_BUTTON(49, BT_JUMP_10KEY, 112, 448, "Rewind\nAction Set", "@Start TC",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Set@Start TC#*"),
    TL_BUTTON(50, BT_MOMENTARY, 210, 448, "Clear", "@Start TC",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Clear@Start TC#*"),
    TL_BUTTON(51, BT_JUMP_10KEY, 308, 448, "Rewind\nAction Set", "@Stop TC",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Set@Stop TC#*"),
    TL_BUTTON(52, BT_MOMENTARY, 406, 448, "Clear", "@Stop TC",
              "LOCAL@Device@VTR@Timeline@Rewind Action@Timecode Clear@Stop TC#*"),
    TL_BUTTON(53, BT_MOMENTARY, 504, 448, "File Set", nullptr, "LOCAL@Device@VTR@Timeline@Rewind Action@File Set#*"),
    TL_BUTTON(54, BT_MOMENTARY, 602, 448, "Test Fire", nullptr, "LOCAL@Device@VTR@Timeline@Rewind Action@Test Fire#*"),
    {},
};
#undef TL_BUTTON

const ListRecord DeviceDdrVtrTimelineLists[] = {
    {1, 8, 5, 100, 76, {"DEV", "Reg", "KF No", "Action"}, {35, 35, 75, 80, 80, 80, 80, 70},
     {1, 1, 1, LIST_SEPARATOR_NONE, 0, 0, 0, 0}, 0, 1, 0, 76, 208, 0},
    TL_FORM_LIST(2, 100),
    TL_FORM_LIST(3, 400),
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Column 2 has no title and no width, so that the action and its parameters begin at column 3 on
// both pages and ResetRows can fill either list with one loop.
const ListRecord DeviceDdrVtrRewindActionLists[] = {
    {1, 9, 5, 100, 76, {"DEV", "Reg", nullptr, "Rewind", "Action", nullptr, nullptr, nullptr, "Mode"},
     {40, 40, 0, 80, 80, 85, 80, 75, 70}, {1, 2, LIST_SEPARATOR_NONE, 0, 0, 0, 0, 0, 0}, 0, 1, 0, 76, 208, 0},
    TL_FORM_LIST(2, 100),
    TL_FORM_LIST(3, 400),
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
#undef TL_FORM_LIST

// Both knobs report their turns to the page: the device, and the speed that Set sends.
const KnobRecord DeviceDdrVtrTimelineKnobs[] = {
    {1, "DEV", 16, 1, DDR_VTR_DEVICES, "Panel@Common@Knob0", 1},
    {2, "Variable", 16, -100, 200, "Panel@Common@Knob1", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair DeviceDdrVtrTimelinePair = {DeviceDdrVtrTimelinePage_Proc, DeviceDdrVtrTimelinePage_Init};
const PageProcPair DeviceDdrVtrRewindActionPair = {DeviceDdrVtrRewindActionPage_Proc,
                                                   DeviceDdrVtrRewindActionPage_Init};

namespace {

constexpr size_t kText = DDR_VTR_TEXT;
constexpr uint32_t kNoValue = 0xFFFFFFFF;
constexpr uint32_t kReverse = 0x800000;  // bit 23 of a speed code
constexpr uint32_t kSpeedMagnitude = 0x7FFFFF;
// 0x7FFFFF is 8388607 tenths of a percent, so texts up to 838860 percent fit the magnitude without
// touching the reverse bit.
constexpr int64_t kPercentLimit = kSpeedMagnitude / 10;  // the widest speed text, in percent
constexpr int32_t kFirstDeviceRegion = build::FourMe ? 29 : 30;  // DEV1's timeline region

// What a per-device item feeds.
enum Field : int32_t { kStatus, kCurrentTc, kCurrentFile, kFileName, kAction, kStartTc, kStopTc, kSpeed, kMode, kUnused };
// Ties an item path to the row field it fills. Subscribe and OnValue walk the same table, so one
// entry both subscribes an item and routes its values.
struct DeviceItem {
  const char* prefix;  // the path up to the device number
  Field field;
};

// What the two pages differ in.
struct PageKind {
  bool rewind;
  const char* no_action;               // the no-action mark of the Action column
  const char* const* tally_items;      // subscribed, not shown; null ends
  const char* const* tally_puts;       // "true"/"false" on entry and leave; null ends
  const DeviceItem* items;             // per-device items in subscription order; null prefix ends
  const char* action_item;
  const char* start_item;
  const char* stop_item;
  const char* speed_item;
  const char* lamp;                    // the LOCAL item that lights the action buttons
  const char* local;                   // the buttons' LOCAL paths up to the command
  const char* test_fire_suffix;
  const char* test_fire;               // the Test Fire command up to the device number
  const char* test_fire_value;
  int32_t last_column;                 // list 1 columns 3..last point at the row
};

constexpr const char* kTimelineTally[] = {"Device@DDR/VTR@Timeline@Tally Back", "Device@DDR/VTR@Cueup&Play@Tally Back",
                                          nullptr};
constexpr const char* kRewindTally[] = {"Device@DDR/VTR@Cueup&Play@Tally Back", nullptr};

constexpr DeviceItem kTimelineItems[] = {
    {"Device@DDR/VTR@Cueup&Play@Current Status@", kStatus},
    {"Device@DDR/VTR@Cueup&Play@Current Time@", kCurrentTc},
    {"Device@DDR/VTR@Timeline@Current File@", kCurrentFile},
    {"Device@DDR/VTR@Timeline@File Name@", kFileName},
    {"Device@DDR/VTR@Timeline@Action@", kAction},
    {"Device@DDR/VTR@Timeline@Start TC@", kStartTc},
    {"Device@DDR/VTR@Timeline@Stop TC@", kStopTc},
    {"Device@DDR/VTR@Timeline@Speed@", kSpeed},
    {nullptr, kUnused},
};
// The time codes and the speed of this page come from the Cueup&Play items, while the action and
// the files have Rewind items of their own.
constexpr DeviceItem kRewindItems[] = {
    {"Device@DDR/VTR@Cueup&Play@Current Status@", kStatus},
    {"Device@DDR/VTR@Cueup&Play@Current Time@", kCurrentTc},
    {"Device@DDR/VTR@Cueup&Play@Start TC@", kStartTc},
    {"Device@DDR/VTR@Cueup&Play@Stop TC@", kStopTc},
    {"Device@DDR/VTR@Cueup&Play@Speed@", kSpeed},
    {"Device@DDR/VTR@Cueup&Play@Mode@", kMode},
    {"Device@DDR/VTR@Timeline@Rewind@File Name@", kFileName},
    {"Device@DDR/VTR@Timeline@Rewind@Current File@", kCurrentFile},
    {"Device@DDR/VTR@Timeline@Rewind@Action@", kAction},
    // Subscribed as the server expects; the page shows nothing of it.
    {"Device@DDR/VTR@Timeline@Rewind@File Set@", kUnused},
    {nullptr, kUnused},
};

// Filled by position, so the values must keep the order of the members of PageKind. The 7 at the
// end closes list 1 with the fourth parameter; the 8 of the rewind page adds the mode.
const PageKind kTimeline = {
    false, "-", kTimelineTally, kTimelineTally, kTimelineItems,
    "Device@DDR/VTR@Timeline@Action@", "Device@DDR/VTR@Timeline@Start TC@", "Device@DDR/VTR@Timeline@Stop TC@",
    "Device@DDR/VTR@Timeline@Speed@", "LOCAL@Device@VTR@Timeline@Action", "LOCAL@Device@VTR@Timeline@",
    "Test Fire@Test Fire", "Device@DDR/VTR@Timeline@Test Fire@VTR/DDR@", "true", 7,
};
const PageKind kRewind = {
    true, "Off", kRewindTally, kRewindTally, kRewindItems,
    "Device@DDR/VTR@Timeline@Rewind@Action@", "Device@DDR/VTR@Cueup&Play@Start TC@",
    "Device@DDR/VTR@Cueup&Play@Stop TC@", "Device@DDR/VTR@Cueup&Play@Speed@",
    "LOCAL@Device@VTR@Timeline@Rewind Action@Action", "LOCAL@Device@VTR@Timeline@Rewind Action@", "Test Fire",
    "Device@DDR/VTR@Timeline@Rewind@Test Fire@VTR/DDR@", "0", 8,
};

// The selection and speed code of each page.
struct PageState {
  int32_t selected;
  // What Set will send: tenths of a percent, with kReverse added for backwards. -50 percent is 500
  // + 0x800000 = 0x8001F4.
  uint32_t speed;
};
PageState g_timeline_state = {0, 0};
PageState g_rewind_state = {0, 0};
PageState& StateOf(const PageKind& kind) { return kind.rewind ? g_rewind_state : g_timeline_state; }

constexpr const char* kFormLabels2[] = {"Port Name", "Current File", "Current TC", "Status"};
constexpr const char* kFormLabels3[] = {"File Name", "Start TC ", "Stop TC", "Variable"};
// The place of Status in kFormLabels2 and of the status text in ShowForms; the three have to
// agree.
constexpr int32_t kStatusFormRow = 3;

bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
// Takes the message argument at its full width, so it is checked before it is narrowed to int32_t.
bool InDevices(intptr_t d) { return d >= 0 && d < DDR_VTR_DEVICES; }
// One table serves both pages. ResetRows empties it on each entry, so what one page stored does
// not show up on the other.
DdrVtrDeviceRow& Row(int32_t d) { return DdrVtrDeviceTable[d]; }

// ---- Rows ------------------------------------------------------------------------------------

void RefreshLists() {
  for (int32_t list = 1; list <= 3; ++list) List_Refresh(list);
}

// A device whose region is not in use is greyed. This is done for the Timeline page alone; the
// callers just refresh the list for the rewind page.
void DimRows() {
  for (int32_t d = 0; d < DDR_VTR_DEVICES; ++d)
    List_SetRowAttr(1, d, Timeline_IsRegionUsed(static_cast<int32_t>(Row(d).region)) ? 0 : 1);
  List_Refresh(1);
}

// Marks the status cell of list 2 while the status reads Rec. That list shows the selected device,
// so d must be the selected one.
void ShowStatusMark(int32_t d) {
  List_SetCellAttr(2, 1, kStatusFormRow, Equals(Row(d).status, "Rec") ? 2 : 0);
  List_Refresh(2);
}

// Run for the selected row whenever its time codes, action or speed may have changed: Cueup needs
// a start time code, Fit needs start and stop.
void ApplyButtonRules(const PageKind& kind, int32_t d) {
  const DdrVtrDeviceRow& row = Row(d);
  const bool start = row.start_tc[0] != '\0', stop = row.stop_tc[0] != '\0';
  if (!kind.rewind) BT_SetInhibit(37, start && stop ? 0 : 1);
  BT_SetInhibit(33, start ? 0 : 1);
  char lamp[NET_LINE_SIZE];
  const bool lit = Equals(row.action, "Cueup") || Equals(row.action, "Start") || Equals(row.action, "Stop");
  // The lamp item is posted with the action as its value, which gives the same text as the
  // button's own item, for example LOCAL@Device@VTR@Timeline@Action#Cueup. The value null is the
  // item of no button in these tables.
  std::snprintf(lamp, sizeof lamp, "%s#%s", kind.lamp, lit ? row.action : "null");
  Local_Post(lamp);
}

// The speed code and knob 2 follow the shown speed of the row.
void ApplyKnobRule(const PageKind& kind, int32_t d) {
  PageState& state = StateOf(kind);
  const char* variable = Row(d).variable;
  int32_t percent = 0;
  // The code is rebuilt from the text StoreSpeed wrote, such as "-50%". An empty or unreadable
  // text gives 0 for both the code and the knob, so Set cannot send the speed of the device shown
  // before.
  if (variable[0] == '\0' || !Num_Read(nullptr, variable, -kPercentLimit, kPercentLimit, &percent)) {
    state.speed = 0;
    NB_SetVar(2, 0);
    return;
  }
  state.speed = percent < 0 ? static_cast<uint32_t>(-percent) * 10 + kReverse : static_cast<uint32_t>(percent) * 10;
  NB_SetVar(2, percent);
}

// The four parameter texts are derived from action, time codes and speed, so this has to run after
// a change to any of them. Cueup shows the start. Start shows the start and then either the speed
// in the last column or the word Stop with its time code in the two between; a speed goes before a
// stop.
void RebuildParams(const PageKind& kind, int32_t d) {
  DdrVtrDeviceRow& row = Row(d);
  const char* action = row.action;
  auto clear_from = [&row](int32_t first) {
    for (int32_t p = first; p < 4; ++p) row.param[p][0] = '\0';
  };
  // The page's own mark is compared here, which OnDeviceValue has stored in place of No Assign.
  if (Equals(action, kind.no_action) || Equals(action, "Stop")) {
    clear_from(0);
  } else if (Equals(action, "Cueup")) {
    SafeStrCopy(row.param[0], row.start_tc, kText);
    clear_from(1);
  } else if (Equals(action, "Start")) {
    SafeStrCopy(row.param[0], row.start_tc, kText);
    clear_from(1);
    if (row.variable[0] != '\0') {
      SafeStrCopy(row.param[3], row.variable, kText);
    } else if (row.stop_tc[0] != '\0') {
      SafeStrCopy(row.param[1], "Stop", kText);
      SafeStrCopy(row.param[2], row.stop_tc, kText);
    }
  }
  if (kind.rewind) List_Refresh(1);
  else DimRows();
  // The buttons and knob 2 belong to the selected device; values for another device must not move
  // them.
  if (d == StateOf(kind).selected) {
    ApplyButtonRules(kind, d);
    ApplyKnobRule(kind, d);
  }
}

void ShowRegion(const PageKind& kind, int32_t d) {
  DdrVtrDeviceRow& row = Row(d);
  const TimelineRegion* region = Timeline_GetRegion(static_cast<int32_t>(row.region));
  // The region has to be confirmed as this device's own before its members are read below.
  if (DdrVtr_DeviceOfRegion(region) != d) return;
  std::snprintf(row.reg, sizeof row.reg, "%u", region->effect_number);
  List_SetCell(1, 1, d, row.reg);
  if (kind.rewind) return;
  // Key frame 2 of 5 reads "2/5". The rewind page has returned by now, as its column 2 has no
  // width.
  std::snprintf(row.key_frame, sizeof row.key_frame, "%u/%u", region->current_key_frame, region->key_frame_count);
  List_SetCell(1, 2, d, row.key_frame);
}

// Starts each row empty and ties list 1 to it. The cells are set here once; later code changes the
// texts in the row and then refreshes the list, so the texts have to keep their place in the
// table.
void ResetRows(const PageKind& kind) {
  for (int32_t d = 0; d < DDR_VTR_DEVICES; ++d) {
    DdrVtrDeviceRow& row = Row(d);
    row = DdrVtrDeviceRow{};
    std::snprintf(row.number, sizeof row.number, "%d", d + 1);
    // DEV1 gets region 30, or 29 in the four-M/E build, and each following device the next one.
    row.region = static_cast<uint32_t>(kFirstDeviceRegion + d);
    row.port = DEVICE_NONE;
    List_SetCell(1, 0, d, row.number);
    // In the order of list columns 3 to 8, so column c takes entry c - 3. The loop ends at the
    // page's last column, which leaves the mode out on the Timeline page.
    char* const columns[] = {row.action, row.param[0], row.param[1], row.param[2], row.param[3], row.mode};
    for (int32_t c = 3; c <= kind.last_column; ++c) List_SetCell(1, c, d, columns[c - 3]);
    ShowRegion(kind, d);
  }
}

// Lists 2 and 3 show the selected row.
void ShowForms(int32_t d) {
  DdrVtrDeviceRow& row = Row(d);
  const char* const form2[] = {row.name, row.current_file, row.current_tc, row.status};
  const char* const form3[] = {row.file_name, row.start_tc, row.stop_tc, row.variable};
  for (int32_t r = 0; r < 4; ++r) {
    List_SetCell(2, 0, r, kFormLabels2[r]);
    List_SetCell(2, 1, r, form2[r]);
    List_SetCell(3, 0, r, kFormLabels3[r]);
    List_SetCell(3, 1, r, form3[r]);
  }
  // This refreshes list 2 as well, which leaves list 3 to be refreshed here.
  ShowStatusMark(d);
  List_Refresh(3);
}

// Expects a checked device, as d indexes the table directly. ApplyKnobRule puts the row's own
// speed back on knob 2, so a knob value not yet sent with Set is lost. The current row of list 1
// and knob 1 are left to the caller.
void Select(const PageKind& kind, int32_t d) {
  StateOf(kind).selected = d;
  DdrVtr_SetShownDevice(d);
  ShowForms(d);
  ApplyButtonRules(kind, d);
  ApplyKnobRule(kind, d);
}

// ---- Values ----------------------------------------------------------------------------------

// A file text: a single blank is none.
void StoreFile(char* text, const char* value) { SafeStrCopy(text, Equals(value, " ") ? "" : value, DDR_VTR_FILE_TEXT); }

// A shown time code: "--" is none.
void StoreTimecode(char* text, const char* value) {
  char shown[kText];
  // Formatted into a buffer of its own first, so a value that cannot be read leaves the old text
  // in place.
  if (!DdrVtr_TimecodeText(value, 4, shown, sizeof shown)) return;
  SafeStrCopy(text, Equals(shown, "--") ? "" : shown, kText);
}

void StoreSpeed(char* text, const char* value) {
  uint32_t code = 0;
  if (!Num_ReadHex("DDR/VTR speed", value, 0, kNoValue, &code)) return;
  // Tested before the reverse bit, which FFFFFFFF has set as well.
  if (code == kNoValue) {
    text[0] = '\0';
    return;
  }
  // 0x8001F4 gives "-50%" and 0x1F4 gives " 50%"; tenths of a percent are cut off.
  std::snprintf(text, kText, "%s%d%%", (code & kReverse) ? "-" : " ",
                static_cast<int32_t>((code & kSpeedMagnitude) / 10));
}

// Stores one value in the device's row, whether or not the device is selected, and refreshes the
// lists. Action, time codes and speed also go through RebuildParams, as the parameter columns
// depend on them.
void OnDeviceValue(const PageKind& kind, int32_t d, Field field, const char* value) {
  DdrVtrDeviceRow& row = Row(d);
  switch (field) {
    case kStatus:
      SafeStrCopy(row.status, value, kText);
      if (d == StateOf(kind).selected) ShowStatusMark(d);
      break;
    case kCurrentTc: StoreTimecode(row.current_tc, value); break;
    case kCurrentFile: StoreFile(row.current_file, value); break;
    case kFileName: StoreFile(row.file_name, value); break;
    case kAction:
      SafeStrCopy(row.action, Equals(value, "No Assign") ? kind.no_action : value, kText);
      RebuildParams(kind, d);
      break;
    case kStartTc:
      StoreTimecode(row.start_tc, value);
      RebuildParams(kind, d);
      break;
    case kStopTc:
      StoreTimecode(row.stop_tc, value);
      RebuildParams(kind, d);
      break;
    case kSpeed:
      StoreSpeed(row.variable, value);
      RebuildParams(kind, d);
      break;
    case kMode: {
      const DdrVtrMode mode = DdrVtr_ParseMode(value);
      // The normal mode leaves the cell empty; other modes show their name.
      SafeStrCopy(row.mode, DdrVtr_IsNormal(mode.name) ? "" : mode.name, kText);
      break;
    }
    // An item that feeds no field changes nothing, so the refresh below is left out.
    default: return;
  }
  RefreshLists();
}

void OnValue(const PageKind& kind, const char* path, const char* value) {
  if (!value) value = "";
  // The port code shared with other pages sees each item first; what it reports as taken is not
  // looked at again.
  if (DevicePorts_OnValue(path, value, kind.rewind)) return;
  for (const DeviceItem* item = kind.items; item->prefix; ++item) {
    int32_t d = -1;
    if (!DdrVtr_DeviceAfter(path, item->prefix, &d)) continue;
    // A matching item without a valid device number ends the search and changes nothing.
    if (d >= 0) OnDeviceValue(kind, d, item->field, value);
    return;
  }
}

// A region that belongs to no device is ignored. On the Timeline page the greying is worked out
// again along with the new numbers.
void OnRegion(const PageKind& kind, const TimelineRegion* region) {
  const int32_t d = DdrVtr_DeviceOfRegion(region);
  if (d < 0) return;
  ShowRegion(kind, d);
  if (kind.rewind) List_Refresh(1);
  else DimRows();
}

// ---- Buttons ---------------------------------------------------------------------------------

void OnButton(const PageKind& kind, const char* path, const char* value) {
  const size_t n = std::strlen(kind.local);
  // The Timeline base also begins each rewind path, but what then remains, such as Rewind
  // Action@Action, equals none of the commands below.
  if (!path || std::strncmp(path, kind.local, n) != 0) return;
  if (!value) value = "";
  const char* command = path + n;
  const int32_t d = StateOf(kind).selected;
  const int32_t number = d + 1;
  DdrVtrDeviceRow& row = Row(d);
  if (Equals(command, "Action")) {
    if (!Equals(value, "Cueup") && !Equals(value, "Start") && !Equals(value, "Stop")) return;
    // Pressing the lit action clears it; the lamps follow the server's answer.
    Net_SendCommandF("put %s%d#%s", kind.action_item, number, Equals(row.action, value) ? "No Assign" : value);
  } else if (Equals(command, "Timecode Set@Variable Set")) {
    // On the Timeline page, with DEV3 selected and the knob at -50, this sends put
    // Device@DDR/VTR@Timeline@Speed@3#8001F4.
    Net_SendCommandF("put %s%d#%X", kind.speed_item, number, StateOf(kind).speed);
  } else if (Equals(command, "Timecode Clear@Variable Set")) {
    // FFFFFFFF stands for no speed. The row is not changed here; StoreSpeed empties the text when
    // that value comes back.
    Net_SendCommandF("put %s%d#%X", kind.speed_item, number, kNoValue);
  } else if (Equals(command, "Fit@Variable Set") && !kind.rewind) {
    // The same condition that enables the Fit button. The device number is the value of this
    // command, not part of its path.
    if (row.start_tc[0] != '\0' && row.stop_tc[0] != '\0')
      Net_SendCommandF("put Device@DDR/VTR@Timeline@Speed Fit#%d", number);
  } else if (Equals(command, "Timecode Set@Start TC")) {
    DdrVtr_OpenTimecodeKeypad("Start TC", DDR_VTR_TC_MAX, kind.start_item, d, row.start_tc);
  } else if (Equals(command, "Timecode Set@Stop TC")) {
    DdrVtr_OpenTimecodeKeypad("Stop TC", DDR_VTR_TC_MAX, kind.stop_item, d, row.stop_tc);
  } else if (Equals(command, "Timecode Clear@Start TC")) {
    Net_SendCommandF("put %s%d#%X", kind.start_item, number, kNoValue);
  } else if (Equals(command, "Timecode Clear@Stop TC")) {
    Net_SendCommandF("put %s%d#%X", kind.stop_item, number, kNoValue);
  } else if (Equals(command, "File Set") && kind.rewind) {
    // Sends the file shown as current as the new file name. The row takes it over when the File
    // Name item reports it.
    Net_SendCommandF("put Device@DDR/VTR@Timeline@Rewind@File Name@%d#%s", number, row.current_file);
  } else if (Equals(command, kind.test_fire_suffix)) {
    Net_SendCommandF("put %s%d#%s", kind.test_fire, number, kind.test_fire_value);
  }
}

// ---- Entry and messages ------------------------------------------------------------------------

void Subscribe(const PageKind& kind, const char* verb) {
  for (const char* const* item = kind.tally_items; *item; ++item) Net_SendCommandF("%s %s", verb, *item);
  for (int32_t n = 1; n <= DDR_VTR_DEVICES; ++n)
    for (const DeviceItem* item = kind.items; item->prefix; ++item) Net_SendCommandF("%s %s%d", verb, item->prefix, n);
}

// Sent as true after subscribing on entry, and as false before unsubscribing on leaving.
void PutTally(const PageKind& kind, bool on) {
  for (const char* const* item = kind.tally_puts; *item; ++item)
    Net_SendCommandF("put %s#%s", *item, on ? "true" : "false");
}

// On entry the rows must be reset before Select runs, since it shows them and derives buttons and
// knob from their texts. On leaving, the selection is kept in DdrVtrLastDevice, and -1 tells the
// shared code that no device is shown.
int32_t Init(const PageKind& kind, int32_t on) {
  PageState& state = StateOf(kind);
  if (!on) {
    DevicePorts_Subscribe("remove");
    PutTally(kind, false);
    Subscribe(kind, "remove");
    DdrVtrLastDevice = state.selected;
    DdrVtr_SetShownDevice(-1);
    return 1;
  }
  DevicePorts_Subscribe("add");
  Subscribe(kind, "add");
  PutTally(kind, true);
  // The rewind page reads the mode of each device once, besides subscribing to it.
  if (kind.rewind)
    for (int32_t n = 1; n <= DDR_VTR_DEVICES; ++n) Net_SendCommandF("read Device@DDR/VTR@Cueup&Play@Mode@%d", n);
  DevicePorts_Reset();
  ResetRows(kind);
  state.selected = DdrVtr_EntryDevice(true);
  List_SetCurrentRow(1, state.selected);
  NB_SetVar(1, state.selected + 1);
  state.speed = 0;
  NB_SetVar(2, 0);
  if (!kind.rewind) DimRows();
  Select(kind, state.selected);
  return 0;
}

// One procedure for both pages; the kind passed in picks the items, the commands and the state, so
// a message never reaches the other page's selection.
int32_t Proc(const PageKind& kind, uint32_t code, intptr_t a, intptr_t b) {
  PageState& state = StateOf(kind);
  switch (code) {
    case MSG_ITEM:
      if (a) OnValue(kind, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1 && InDevices(b)) {
        // Each source of a selection updates the other one: a pick in the list sets the knob here,
        // and a turn of the knob sets the list row below.
        Select(kind, static_cast<int32_t>(b));
        NB_SetVar(1, static_cast<double>(b + 1));
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && InDevices(b - 1)) {
        Select(kind, static_cast<int32_t>(b - 1));
        List_SetCurrentRow(1, state.selected);
      } else if (a == 2 && b >= -100 && b <= 200) {
        // A turn just prepares the code, so 200 percent becomes 2000, and nothing goes out until
        // Set is pressed.
        state.speed = b < 0 ? static_cast<uint32_t>(-b) * 10 + kReverse : static_cast<uint32_t>(b) * 10;
      }
      break;
    case LMSG_BTNSEL: OnButton(kind, reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_REGIONSTATUS: OnRegion(kind, reinterpret_cast<const TimelineRegion*>(a)); break;
    case LMSG_REGSELCHANGE:
      // The greying is worked out again when the region selection changes; the rewind list has
      // none.
      if (!kind.rewind) DimRows();
      break;
    default: break;
  }
  return 0;
}

}  // namespace

int32_t DeviceDdrVtrTimelinePage_Init(int32_t on) { return Init(kTimeline, on); }
int32_t DeviceDdrVtrTimelinePage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kTimeline, code, a, b);
}
int32_t DeviceDdrVtrRewindActionPage_Init(int32_t on) { return Init(kRewind, on); }
int32_t DeviceDdrVtrRewindActionPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kRewind, code, a, b);
}
