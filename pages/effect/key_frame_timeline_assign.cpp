// The Key Frame > Timeline Assign page: its lists, buttons and knobs, then the page code that
// edits the timeline's priority list and display modes and writes them back on leaving.
#include "pages/effect/key_frame_timeline_assign.h"

#include <cstring>

#include "components/button_ops.h"
#include "components/timeline.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"

// ---- Lists, buttons, knobs ------------------------------------------------------------------------------

namespace {
// The list ids are also the first argument of the List_ calls and the `a` value of LMSG_LISTSEL,
// so they must stay equal to the ids in the list records.
constexpr int32_t kPriorityList = 1, kRegionList = 2;
constexpr int32_t kVisibleRows = 15, kListY = 76;
// The bar starts one row height below the top of the list and ends 16 row heights below it, so it
// spans exactly the 15 visible rows.
constexpr int32_t kBarTop = kListY + LIST_ROW_HEIGHT, kBarBottom = kListY + (kVisibleRows + 1) * LIST_ROW_HEIGHT;
constexpr int32_t kActiveRegion = 49, kDisplay = 51;
constexpr int32_t kPriorityKnob = 1, kRegionKnob = 2;

// Places every button in one bottom row, 84 pixels wide and 65 high, so only x varies: x = 112
// gives 112..196.
constexpr ButtonRecord Key(int32_t id, const char* label, const char* caption, int32_t type, int32_t x,
                           const char* item) {
  return {id, label, caption, type, x, 448, x + 84, 513, BT_GENERIC, {item}, KNOB_NONE, 0};
}
}  // namespace

const ListRecord KeyFrameTimelineAssignLists[] = {
    {kPriorityList, 3, kVisibleRows, 100, kListY, {"Priority", "Region", "Display"}, {70, 110, 50}, {1, 1, 1},
     0, 1, 0, kBarTop, kBarBottom, 0},
    {kRegionList, 2, kVisibleRows, 420, kListY, {"No", "Region"}, {50, 180}, {1, 1}, 0, 1, 0, kBarTop, kBarBottom, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// The part of each item before `#` has to equal a path in kActions, or OnButton finds no action
// for the button.
const ButtonRecord KeyFrameTimelineAssignButtons[] = {
    Key(kActiveRegion, "Active\nRegion", nullptr, BT_TOGGLE, 112, "LOCAL@Key Frame@Timeline Assign@Active Region#*"),
    Key(kDisplay, "Display", nullptr, BT_TOGGLE, 308, "LOCAL@Key Frame@Timeline Assign@Display#*"),
    Key(52, "Insert", "@Priority", BT_MOMENTARY, 406, "LOCAL@Key Frame@Timeline Assign@Priority@Insert#*"),
    Key(53, "Delete", "@Priority", BT_MOMENTARY, 504, "LOCAL@Key Frame@Timeline Assign@Priority@Delete#*"),
    Key(54, "Default", "@Priority", BT_MOMENTARY, 602, "LOCAL@Key Frame@Timeline Assign@Priority@Default#*"),
    {},
};

// Both knobs are page knobs: their turns reach the page code; the page sets their ranges.
const KnobRecord KeyFrameTimelineAssignKnobs[] = {
    {kPriorityKnob, "Priority", 16, 1, 1, "Panel@Common@Knob0", 10},
    {kRegionKnob, "Region", 16, 1, 1, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair KeyFrameTimelineAssignPage = {KeyFrameTimelineAssignPage_Proc, KeyFrameTimelineAssignPage_Init};

// ---- Page code ------------------------------------------------------------------------------------------

namespace {

// The number of rows of list 2 (the enabled regions), kept from the last fill.
int32_t g_region_rows = 0;

// Also tells where the priority list ends: the first entry that is no region index, such as -1,
// stops FillPriorityList.
bool IsRegion(int32_t r) { return r >= 0 && r < TIMELINE_REGIONS; }

// Shows the entries up to the first non-region and adds one blank numbered row. With 3 entries,
// rows 0..2 are filled, row 3 reads "4" with no name, and both the row count and the knob's upper
// end are 4. In a full list the blank row has index TIMELINE_REGIONS, which the Proc and
// CurrentRow reject.
void FillPriorityList() {
  int32_t rows = 0;
  // The bound is tested first, so Timeline_GetPriority is not asked for an entry past the end of a
  // full list.
  for (; rows < TIMELINE_REGIONS && IsRegion(Timeline_GetPriority(rows)); ++rows) {
    const int32_t r = Timeline_GetPriority(rows);
    List_SetCell(kPriorityList, 0, rows, NumString(rows + 1));
    List_SetCell(kPriorityList, 1, rows, Timeline_GetRegionName(r));
    // Display mode 0 is the one shown as ON; 1 from ToggleDisplay and 2 from Delete both leave the
    // cell blank.
    List_SetCell(kPriorityList, 2, rows, Timeline_GetRegionDisplay(r) == 0 ? "ON" : "");
  }
  // The place to insert at the end.
  List_SetCell(kPriorityList, 0, rows, NumString(rows + 1));
  List_SetCell(kPriorityList, 1, rows, "");
  List_SetCell(kPriorityList, 2, rows, "");
  List_SetRowCount(kPriorityList, rows + 1);
  NB_SetRange(kPriorityKnob, 1, rows + 1);
  List_SetColumnAttr(kPriorityList, 2, TimelineDisplayPriority ? 1 : 0);
}

// The n-th enabled region in display order, -1 when there is none.
int32_t EnabledRegion(int32_t n) {
  // The enable test comes first in the condition, so n counts down on enabled regions only. If the
  // second region of the order is disabled, n = 1 yields the third. The walk must use the same
  // order and test as FillRegionList, because Insert turns a row of that list into a region here.
  for (int32_t i : TimelineRegionOrder)
    if (Timeline_GetRegionEnable(i) && n-- == 0) return i;
  return -1;
}

void FillRegionList() {
  int32_t rows = 0;
  for (int32_t i : TimelineRegionOrder) {
    if (!Timeline_GetRegionEnable(i)) continue;
    List_SetCell(kRegionList, 0, rows, NumString(rows + 1));
    List_SetCell(kRegionList, 1, rows, Timeline_GetRegionName(i));
    ++rows;
  }
  // This count bounds the region list's selections and knob values until the next fill, which
  // happens only when the page is entered.
  g_region_rows = rows;
  List_SetRowCount(kRegionList, rows);
  // With no enabled region the range is 1..0: the knob column takes it as a reversed 0..1, and the
  // page takes no value of it, as no row is there to select.
  NB_SetRange(kRegionKnob, 1, rows);
}

// Posts a state under the same path that the matching button record carries in its item.
void PostLocal(const char* item, int32_t on) {
  char text[NET_LINE_SIZE];
  std::snprintf(text, sizeof text, "LOCAL@Key Frame@Timeline Assign@%s#%s", item, BoolString(on));
  Local_Post(text);
}

// The Display state belongs to the region in the current priority row, so whatever moves that row
// has to call this again. While TimelineDisplayPriority is set, the Display button is inhibited.
void ShowState() {
  PostLocal("Active Region", TimelineDisplayPriority);
  const int32_t r = Timeline_GetPriority(List_GetCurrentRow(kPriorityList));
  PostLocal("Display", Timeline_GetRegionDisplay(r) == 0);
  BT_SetInhibit(kDisplay, TimelineDisplayPriority ? 1 : 0);
}

// Refills only the priority list; the region list keeps the rows it was given when the page was
// entered.
void Refresh() {
  FillPriorityList();
  ShowState();
}

// The current row of a list when it lies within 0..limit - 1, else -1.
int32_t CurrentRow(int32_t list, int32_t limit) {
  const int32_t row = List_GetCurrentRow(list);
  return row >= 0 && row < limit ? row : -1;
}

// Unlike the display modes and priorities, which wait for SaveSettings, this setting goes to the
// server at once.
void ToggleActiveRegion() {
  TimelineDisplayPriority = TimelineDisplayPriority ? 0 : 1;
  Net_SendCommandF("put Info@Operation Setup Data@Timeline Display Priority#%d", TimelineDisplayPriority);
  Refresh();
}

// Mode 0 becomes 1, and any other mode becomes 0. On the blank last row no region is changed, but
// Refresh still posts the Display state again.
void ToggleDisplay() {
  const int32_t r = Timeline_GetPriority(List_GetCurrentRow(kPriorityList));
  if (IsRegion(r)) {
    Timeline_SetRegionDisplay(r, Timeline_GetRegionDisplay(r) == 0 ? 1 : 0);
    Timeline_Rebuild();
  }
  Refresh();
}

// Needs a valid row in both lists. The blank row counts as a position while the list is not full:
// with 3 entries, row 3 passes p = 3, the place after the last entry.
void Insert() {
  const int32_t p = CurrentRow(kPriorityList, TIMELINE_REGIONS);
  const int32_t q = CurrentRow(kRegionList, g_region_rows);
  if (p < 0 || q < 0) return;
  // The region is looked up from the present enable flags, while q was checked against the count
  // of the last fill. If fewer regions are enabled by now, the result can be -1 and nothing is
  // inserted.
  const int32_t r = EnabledRegion(q);
  if (r < 0) return;
  Timeline_InsertPriority(p, r);
  Refresh();
}

// The entry is not taken out directly: its region gets display mode 2, and the rebuild that
// follows works from that. On the blank row no mode changes.
void Delete() {
  const int32_t p = CurrentRow(kPriorityList, TIMELINE_REGIONS);
  if (p < 0) return;
  const int32_t r = Timeline_GetPriority(p);
  if (IsRegion(r)) Timeline_SetRegionDisplay(r, 2);
  Timeline_Rebuild();
  Refresh();
}

void Default() {
  Timeline_RebuildPriority();
  Refresh();
}

// Compares the whole path, so a path that is not in the table does nothing.
void OnButton(const char* path) {
  static const struct {
    const char* path;
    void (*act)();
  } kActions[] = {
      {"LOCAL@Key Frame@Timeline Assign@Active Region", ToggleActiveRegion},
      {"LOCAL@Key Frame@Timeline Assign@Display", ToggleDisplay},
      {"LOCAL@Key Frame@Timeline Assign@Priority@Insert", Insert},
      {"LOCAL@Key Frame@Timeline Assign@Priority@Delete", Delete},
      {"LOCAL@Key Frame@Timeline Assign@Priority@Default", Default},
  };
  for (const auto& a : kActions)
    if (std::strcmp(path, a.path) == 0) {
      a.act();
      return;
    }
}

// The display mode and the priority entry of each region position, i from 1.
void SaveSettings() {
  // Positions are sent from 1 but read from 0: i = 1 carries the display mode of region 0 and
  // priority entry 0. The priority value itself is sent just as the timeline returns it. Every
  // position is sent, including those after the end of the list.
  for (int32_t i = 1; i <= TIMELINE_REGIONS; ++i) {
    Net_SendCommandF("put Info@Operation Setup Data@Timeline Region Display#%d,%d", i, Timeline_GetRegionDisplay(i - 1));
    Net_SendCommandF("put Info@Operation Setup Data@Timeline Region Priority#%d,%d", i, Timeline_GetPriority(i - 1));
  }
}

}  // namespace

// Leaving saves and returns 1; entering returns 0. On entry the timeline is rebuilt before the
// lists read it, and the fills set the knob ranges before the knobs are put to 1.
int32_t KeyFrameTimelineAssignPage_Init(int32_t on) {
  if (!on) {
    SaveSettings();
    return 1;
  }
  Timeline_Rebuild();
  FillPriorityList();
  FillRegionList();
  ShowState();
  NB_SetVar(kPriorityKnob, 1);
  NB_SetVar(kRegionKnob, 1);
  // The image sits between the lists: the priority columns end at x = 330 and the region list
  // starts at 420.
  Blit_SurfaceUpd(385, 250, Graphics_Image(IMG_hidariya));
  return 0;
}

int32_t KeyFrameTimelineAssignPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    // Rows count from 0 and knob values from 1, so selecting row 4 sets the knob to 5. Each
    // control's message updates the other control, not itself.
    case LMSG_LISTSEL:
      if (a == kPriorityList && value >= 0 && value < TIMELINE_REGIONS) {
        NB_SetVar(kPriorityKnob, value + 1);
        ShowState();
      } else if (a == kRegionList && value >= 0 && value < g_region_rows) {
        NB_SetVar(kRegionKnob, value + 1);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kPriorityKnob && value >= 1 && value <= TIMELINE_REGIONS) {
        List_SetCurrentRow(kPriorityList, value - 1);
        // Display depends on the priority row, so this branch posts the state again; the region
        // knob has no state to show.
        ShowState();
      } else if (a == kRegionKnob && value >= 1 && value <= g_region_rows) {
        List_SetCurrentRow(kRegionList, value - 1);
      }
      break;
    case LMSG_BTNSEL:
      if (a) OnButton(listener::ItemPath(a));
      break;
    default: break;
  }
  return 0;
}
