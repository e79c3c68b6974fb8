// Three small pages of the Xpt Assign family: Table Copy, Name Export and Side Flags Button Assign.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/setup_panel/xpt_model.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

using sw::Equals;
using sw::Text;

// ---- Table Copy ---------------------------------------------------------------------------------------

namespace {

// Runs three independent pages, each built from an Init that is called with a non-zero value on
// entry and zero on leaving, and a Proc that receives the dispatched codes. Table Copy keeps two
// row choices in step between lists and knobs and sends its copy once a confirm popup has been
// answered with 1. Name Export turns a knob value into the station number that its two buttons
// send. Side Flags subscribes to a server item and sets its lamp from the stored value, not from
// the press. The choices of the first two pages sit in file-level state, so they outlast a visit.
constexpr int32_t kLeftRows = XPT_SUB_TABLES + 1;  // the sub tables, then Main
// Rows count from 0, so the number of sub tables is also the index of the row after them. Main
// appears in the left list alone, which makes it a copy source but not a destination.
constexpr int32_t kMainRow = XPT_SUB_TABLES;
constexpr const char* kNumbers[kLeftRows] = {"1", "2", "3", "4", "5", "6", "7", "8",
                                             "9", "10", "11", "12", "13", "14", "15"};
constexpr const char* kNames[kLeftRows] = {"Table1",  "Table2",  "Table3",  "Table4",  "Table5",
                                           "Table6",  "Table7",  "Table8",  "Table9",  "Table10",
                                           "Table11", "Table12", "Table13", "Table14", "Main"};

struct TableCopyPage {
  int32_t left = 0;
  int32_t right = 0;
  // Handle of the confirm popup being waited for, 0 when there is none.
  int32_t pane = 0;
};
TableCopyPage g_copy;

// Rows count from 0 and the knob from 1, hence r + 1. Callers pass move_list as false when the
// list itself reported the change, so the selection is not set on it a second time. A row out of
// range leaves the old choice standing.
void SetLeft(int32_t r, bool move_list) {
  if (r < 0 || r >= kLeftRows) return;
  g_copy.left = r;
  NB_SetVar(1, r + 1);
  if (move_list) List_SetCurrentRow(1, r);
}
// The limit is one row lower than in SetLeft: row index kMainRow is refused here, so Main cannot
// become the destination.
void SetRight(int32_t r, bool move_list) {
  if (r < 0 || r >= XPT_SUB_TABLES) return;
  g_copy.right = r;
  NB_SetVar(2, r + 1);
  if (move_list) List_SetCurrentRow(2, r);
}

int32_t TableCopy_Init(int32_t on) {
  if (!on) {
    PnlXpt_LeavePage();
    return 1;
  }
  PnlXpt.open_page = XPT_PAGE_TABLE_COPY;
  // One loop fills both lists; the inner test leaves the Main row out of the right one.
  for (int32_t r = 0; r < kLeftRows; ++r) {
    List_SetCell(1, 0, r, kNumbers[r]);
    List_SetCell(1, 1, r, kNames[r]);
    if (r < XPT_SUB_TABLES) {
      List_SetCell(2, 0, r, kNumbers[r]);
      List_SetCell(2, 1, r, kNames[r]);
    }
  }
  Blit_Surface(386, 250, Graphics_Image(IMG_migiya));
  // Running the kept rows through the setters brings lists and knobs back to the last choice; on
  // the first visit that is row 0, shown as 1 on the knobs.
  SetLeft(g_copy.left, true);
  SetRight(g_copy.right, true);
  // A locked page still lets the user move through the tables; the Copy button is what gets
  // blocked.
  if (EngSetup_PageLocked()) BT_SetInhibit(49, 1);
  return 0;
}

int32_t TableCopy_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_LISTSEL:
      if (a == 1) SetLeft(static_cast<int32_t>(b), false);
      else if (a == 2) SetRight(static_cast<int32_t>(b), false);
      break;
    case LMSG_KNOBVAR:
      // The knob counts from 1 and the setters from 0. Here the list has to follow, so move_list
      // is true.
      if (a == 1) SetLeft(static_cast<int32_t>(b) - 1, true);
      else if (a == 2) SetRight(static_cast<int32_t>(b) - 1, true);
      break;
    case LMSG_BTNSEL:
      // A table is not copied onto itself.
      if (Equals(Text(a), "LOCAL@Table Copy") && g_copy.left != g_copy.right)
        g_copy.pane = OpenConfirmPopup("Copy", 1, "Are you sure you want to copy the Button\nAssign?");
      break;
    case LMSG_PANEQUIT:
      // Comparing handles ignores the closing of a popup that is not this page's. The handle is
      // cleared before the answer is looked at, so a refusal ends the wait as well.
      if (g_copy.pane != 0 && a == g_copy.pane) {
        g_copy.pane = 0;
        if (b != 1) break;
        // On the wire sub tables count from 1 and Main is 0. Left row 4 with right row 2 sends
        // "#5,3"; left Main with right row 2 sends "#0,3".
        if (g_copy.left == kMainRow) Net_SendCommandF("put %s#0,%d", XPT_BASE "@Table Copy", g_copy.right + 1);
        else Net_SendCommandF("put %s#%d,%d", XPT_BASE "@Table Copy", g_copy.left + 1, g_copy.right + 1);
      }
      break;
    default: break;
  }
  return 0;
}

}  // namespace

const ListRecord XptTableCopyLists[] = {
    {1, 2, 15, 100, 76, {"No", "Name"}, {40, 190}, {1, 999}, 0, 1, 0, 76, 429, 0},
    {2, 2, 15, 420, 76, {"No", "Name"}, {40, 190}, {1, 999}, 0, 1, 0, 76, 429, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord XptTableCopyButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Copy", nullptr, "LOCAL@Table Copy#*"),
    PNL_BUTTONS_END,
};
const KnobRecord XptTableCopyKnobs[] = {
    {1, "Left No", 16, 1, 15, "Panel@Common@Knob0", 10},
    {2, "Right No", 16, 1, 14, "Panel@Common@Knob1", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair XptTableCopyPair = {TableCopy_Proc, TableCopy_Init};

// ---- Name Export --------------------------------------------------------------------------------------

namespace {

// Top of the knob's range. The list shows it as "All", but the export commands send the number
// itself.
constexpr int32_t kAllStations = 255;

struct NameExportPage {
  int32_t station = 0;  // 0 until first set
  char text[XPT_NUMBER_SIZE];
};
NameExportPage g_export;

// Created by NameExport_Init and not listed with the page's exported tables, because a locked page
// must do without the knob.
const KnobRecord kStationKnob[] = {
    {1, "Station ID", 16, 1, kAllStations, "Panel@Common@Knob0", 5},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

void ShowStation() {
  if (g_export.station == kAllStations) SafeStrCopy(g_export.text, "All", sizeof g_export.text);
  else std::snprintf(g_export.text, sizeof g_export.text, "%d", g_export.station);
  List_SetCell(1, 1, 0, g_export.text);
}

int32_t NameExport_Init(int32_t on) {
  if (!on) {
    PnlXpt_LeavePage();
    return 1;
  }
  PnlXpt.open_page = XPT_PAGE_NAME_EXPORT;
  // The knob's range starts at 1, so the initial 0 has to be replaced before it is shown or sent.
  // A station chosen on an earlier visit is kept.
  if (g_export.station == 0) g_export.station = 1;
  List_SetCell(1, 0, 0, "Target Station ID");
  ShowStation();
  // With the page locked the station stays visible in the list, but both export buttons are
  // inhibited and no knob is created to change it.
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({49, 50});
  } else {
    NB_Create(kStationKnob, "");
    NB_SetVar(1, g_export.station);
  }
  return 0;
}

int32_t NameExport_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case LMSG_KNOBVAR:
      // Checking before storing keeps the station within 1 to 255, so the button code can send it
      // unchecked.
      if (a == 1 && b >= 1 && b <= kAllStations) {
        g_export.station = static_cast<int32_t>(b);
        ShowStation();
      }
      break;
    case LMSG_BTNSEL:
      // The button item is the server path with "LOCAL@" in front, so the press is recognised by
      // its tail and the command is built again from XPT_BASE.
      if (std::strstr(Text(a), "Name Export@Src"))
        Net_SendCommandF("put " XPT_BASE "@Name Export@Src#%d", g_export.station);
      else if (std::strstr(Text(a), "Name Export@Dest"))
        Net_SendCommandF("put " XPT_BASE "@Name Export@Dest#%d", g_export.station);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

const ListRecord XptNameExportLists[] = {
    {1, 2, 1, 100, 76, {"Item", "Setting"}, {160, 160}, {1, 999}, 0, 1, 1, 76, 207, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const ButtonRecord XptNameExportButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Src Name\nExport", nullptr, "LOCAL@" XPT_BASE "@Name Export@Src#*"),
    PnlButton(50, BT_MOMENTARY, "Dest Name\nExport", nullptr, "LOCAL@" XPT_BASE "@Name Export@Dest#*"),
    PNL_BUTTONS_END,
};
const PageProcPair XptNameExportPair = {NameExport_Proc, NameExport_Init};

// ---- Side Flags Button Assign ---------------------------------------------------------------------------

namespace {

// The button's LOCAL item spells the family "Xpt Assing"; the server's item "Xpt Assign".
#define XPT_SIDE_FLAGS_LOCAL \
  "LOCAL@Engineering Setup@Panel@Xpt Assing@Side Flags Button Assign@Side Flags Button Assign"

// Posts to the button's own LOCAL item. The value 255 counts as on; everything else, including the
// -1 set on entry, shows as off.
void PostSideFlagsLamp() { Local_PostF("%s#%s", XPT_SIDE_FLAGS_LOCAL, PnlXpt.side_flags == 255 ? "true" : "false"); }

int32_t SideFlags_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " XPT_SIDE_FLAGS);
    return 1;
  }
  Net_SendCommand("add " XPT_SIDE_FLAGS);
  // The first value after entry is the state as it stands, not a change.
  PnlXpt.side_flags = -1;
  PostSideFlagsLamp();
  if (EngSetup_PageLocked()) BT_SetInhibit(17, 1);
  return 0;
}

// The old state must be read before PnlXpt_TakeSideFlags replaces it. Going from -1 to 255 reads
// nothing, from 255 to 0 asks for the attachment list again, and a repeated 255 reads nothing.
void OnSideFlagsValue(const char* value) {
  const int32_t before = PnlXpt.side_flags;
  PnlXpt_TakeSideFlags(value);
  // The macro attachments follow the panel's button layout.
  if (before >= 0 && before != PnlXpt.side_flags) Net_SendCommand("read Macro@Attachment@List");
  PostSideFlagsLamp();
}

int32_t SideFlags_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (Equals(Text(a), XPT_SIDE_FLAGS)) OnSideFlagsValue(Text(b));
      break;
    case LMSG_BTNSEL:
      // Asks for the opposite of the last known state and leaves the lamp alone; OnSideFlagsValue
      // posts it when a value arrives. Before the first value the state is -1, which counts as
      // off, so a press asks for on.
      if (Equals(Text(a), XPT_SIDE_FLAGS_LOCAL))
        Net_SendCommandF("put " XPT_SIDE_FLAGS "#%d", PnlXpt.side_flags != 255 ? XPT_SIDE_FLAGS_ON : 0);
      break;
    default: break;
  }
  return 0;
}

}  // namespace

const ButtonRecord XptSideFlagsButtons[] = {
    PnlButton(17, BT_TOGGLE, "Side Flags\nBtn Assign", nullptr, XPT_SIDE_FLAGS_LOCAL "#*"),
    PNL_BUTTONS_END,
};
const PageProcPair XptSideFlagsPair = {SideFlags_Proc, SideFlags_Init};
