// The Table Button Assign page: the V/K pair and inhibit of each of the 300 buttons of a sub
// button table, and the table's Xpt Shift Mode and Display Shift Mode.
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

namespace {

// Edits one sub button table at a time, the one numbered in PnlXpt.sub_table. The page is
// subscribed to that table's path, so a change of table has to drop the old path, build new ones
// and subscribe again. Server values enter through OnValue, where the shared model parses them and
// the affected rows are redrawn; the edit buttons just send commands built from the chosen button
// and pair. Those two choices count from 1, live in the shared model, and are kept in step with
// lists and knobs by SetButton and SetPair.
constexpr const char* kSubLocal = "LOCAL@Sub@";
constexpr size_t kPathSize = 128;

struct TableButtonPage {
  // The five paths contain the table number, so they belong to the table for which BuildPaths last
  // ran.
  char assign[kPathSize];
  char inhibit[kPathSize];
  char assign_inhibit[kPathSize];
  char insert[kPathSize];
  char remove[kPathSize];
  char table_no[XPT_NUMBER_SIZE];
  char table_name[XPT_TABLE_SIZE];
  // Handle of the open Default popup, 0 when none is awaited.
  int32_t pane;
};
TableButtonPage g_tb{};

int32_t Table() { return PnlXpt.sub_table; }
// A number outside 1 to XPT_PAIRS falls back to button 1, which keeps the index within the table's
// rows. Buttons and pairs share the same upper limit.
XptButtonRow& Button(int32_t b) { return PnlXpt.buttons[Table()][b >= 1 && b <= XPT_PAIRS ? b : 1]; }

// Run this after sub_table has changed, but not before the old assign_inhibit path has been used
// for its "remove"; the buffers are overwritten in place.
void BuildPaths() {
  const int32_t t = Table();
  std::snprintf(g_tb.assign, kPathSize, XPT_BASE "@Table%d Button Assign@Assign", t);
  std::snprintf(g_tb.inhibit, kPathSize, XPT_BASE "@Table%d Button Assign@Inhibit", t);
  std::snprintf(g_tb.assign_inhibit, kPathSize, XPT_BASE "@Table%d Button Assign@Assign/Inhibit", t);
  std::snprintf(g_tb.insert, kPathSize, XPT_BASE "@Insert@Table%d@Assign", t);
  std::snprintf(g_tb.remove, kPathSize, XPT_BASE "@Delete@Table%d@Assign", t);
}

// BuildPaths has to come before the "add", which uses the new path. Both shift modes are read
// again because their values are taken for the table that OwnTable names.
void OpenSubTable() {
  Net_SendCommandF("read %s", XPT_SHIFT_MODE);
  Net_SendCommandF("read %s", XPT_DISPLAY_SHIFT_MODE);
  BuildPaths();
  Net_SendCommandF("add %s", g_tb.assign_inhibit);
}

void ShowTableName() {
  std::snprintf(g_tb.table_no, XPT_NUMBER_SIZE, "%d", Table());
  std::snprintf(g_tb.table_name, XPT_TABLE_SIZE, "Table%d", Table());
  List_SetCell(3, 0, 0, g_tb.table_no);
  List_SetCell(3, 1, 0, g_tb.table_name);
}

// Row b-1 of list 1: the button, its pair, the pair's video and key names with their src#.
void ShowButtonRow(int32_t b) {
  XptButtonRow& row = Button(b);
  // A pair number out of range shows entry 0 of the pairs; real pairs start at 1.
  const XptPairRow& pair = PnlXpt.pairs[row.pair >= 1 && row.pair <= XPT_PAIRS ? row.pair : 0];
  List_SetCell(1, 0, b - 1, row.no);
  List_SetCell(1, 1, b - 1, row.pair_text);
  List_SetCell(1, 2, b - 1, PnlXpt.sources[pair.video].source_name);
  List_SetCell(1, 3, b - 1, pair.video_src);
  List_SetCell(1, 4, b - 1, PnlXpt.sources[pair.key].source_name);
  List_SetCell(1, 5, b - 1, pair.key_src);
}

void ShowButtonRows() {
  for (int32_t b = 1; b <= XPT_PAIRS; ++b) {
    // The number text is written first because ShowButtonRow puts it into the row's first cell.
    std::snprintf(Button(b).no, XPT_NUMBER_SIZE, "%d", b);
    ShowButtonRow(b);
  }
}

void ShowPairRow(int32_t p) {
  XptPairRow& row = PnlXpt.pairs[p];
  List_SetCell(2, 0, p - 1, row.no);
  List_SetCell(2, 1, p - 1, PnlXpt.sources[row.video].source_name);
  List_SetCell(2, 2, p - 1, PnlXpt.sources[row.key].source_name);
}

// Posts to the Inhibit button's own item, so its lamp shows the state of the chosen button.
void PostInhibitLamp() { Local_PostF("%sInhibit#%s", kSubLocal, Button(PnlXpt.button).inhibit ? "true" : "false"); }

void InsertDeleteRule() { PnlXpt_InsertDeleteRule(PnlXpt.button); }

// The lamp and the insert/delete rule both look at PnlXpt.button, so they come after the
// assignment. move_list is false when the list reported the change itself.
void SetButton(int32_t b, bool move_list) {
  if (b < 1 || b > XPT_PAIRS) return;
  PnlXpt.button = b;
  NB_SetVar(2, b);
  if (move_list) List_SetCurrentRow(1, b - 1);
  PostInhibitLamp();
  InsertDeleteRule();
}

void SetPair(int32_t p, bool move_list) {
  if (p < 1 || p > XPT_PAIRS) return;
  PnlXpt.pair = p;
  NB_SetVar(3, p);
  if (move_list) List_SetCurrentRow(2, p - 1);
}

void ChangeTable(int32_t t) {
  // Turning the knob to the table already open does nothing, which avoids dropping and renewing
  // the same subscription.
  if (t < 1 || t > XPT_SUB_TABLES || t == Table()) return;
  // Must go out while g_tb still holds the old table's path; OpenSubTable replaces it, and the old
  // subscription could then no longer be named.
  Net_SendCommandF("remove %s", g_tb.assign_inhibit);
  PnlXpt.sub_table = t;
  ShowTableName();
  // The pair choice starts again at the number of the chosen button: with button 12 chosen, pair
  // 12 is selected. SetPair at the end brings the knob and list 2 to it.
  PnlXpt.pair = PnlXpt.button;
  OpenSubTable();
  ShowButtonRows();
  for (int32_t b = 1; b <= XPT_PAIRS; ++b) PnlXpt_MarkButtonRow(b);
  List_Refresh(1);
  SetPair(PnlXpt.pair, true);
}

// "Sub %d" with the page's sub table, as the shift values name it.
const char* OwnTable() {
  // One static buffer serves all calls, so the text holds until the next call. For table 3 it is
  // "Sub 3".
  static char own[16];
  std::snprintf(own, sizeof own, "Sub %d", Table());
  return own;
}

void OnValue(const char* path, const char* value) {
  if (Equals(path, g_tb.assign_inhibit)) {
    const int32_t b = PnlXpt_ParseButtonValue(Table(), value);
    // A result below 1 means there is no button to redraw.
    if (b < 1) return;
    ShowButtonRow(b);
    PnlXpt_MarkButtonRow(b);
    List_Refresh(1);
    // The value may have changed the inhibit of the button now chosen, and its lamp would
    // otherwise stay stale.
    if (b == PnlXpt.button) {
      NB_SetVar(2, b);
      PostInhibitLamp();
    }
  } else if (Equals(path, XPT_ASSIGN)) {
    const int32_t p = PnlXpt_ParseAssignValue(value);
    if (p < 1) return;
    ShowPairRow(p);
    // List 1 shows the pair's sources too, so every button that carries the pair is rewritten. If
    // pair 7 is on buttons 7 and 20, both rows change.
    for (int32_t b = 1; b <= XPT_PAIRS; ++b)
      if (Button(b).pair == p) ShowButtonRow(b);
    List_Refresh(2);
    List_Refresh(1);
  } else if (Equals(path, XPT_SOURCE_LIST)) {
    if (PnlXpt_ParseSourceValue(value) > 0) {
      List_Refresh(1);
      List_Refresh(2);
    }
  } else if (Equals(path, XPT_ME_OUTPUT_ASSIGN)) {
    PnlXpt_ApplyAssignRecord(value);
  } else if (Equals(path, XPT_SHIFT_MODE)) {
    PnlXpt_TakeShiftMode(value, OwnTable(), kSubLocal, g_tb.assign_inhibit);
  } else if (Equals(path, XPT_DISPLAY_SHIFT_MODE)) {
    PnlXpt_TakeDisplayShiftMode(value, OwnTable(), kSubLocal);
  } else if (Equals(path, XPT_SIDE_FLAGS)) {
    PnlXpt_TakeSideFlags(value);
  } else if (Equals(path, XPT_BUTTON_NO)) {
    int32_t b = 0;
    // This number comes from neither the list nor the knob, so both are moved to it.
    if (PnlXpt_ReadButtonNo(value, &b)) SetButton(b, true);
  }
}

const char* DefaultQuestion() {
  return build::FourMe ? "Are you sure you want to return the default   state?"
                       : "Are you sure you want to Default the Button Table?";
}

// Nothing in the model changes here: the commands go out, and the rows follow when OnValue
// receives the new values. With button 5 and pair 9, Set sends "#5,9" on the open table's path.
void OnButton(const char* path, const char* value) {
  const int32_t t = Table(), b = PnlXpt.button, p = PnlXpt.pair;
  if (Equals(path, "LOCAL@Sub@Editing Xpt Assign@Overwrite")) {
    Net_SendCommandF("put %s#%d,%d", g_tb.assign, b, p);
  } else if (Equals(path, "LOCAL@Sub@Editing Xpt Assign@Insert")) {
    Net_SendCommandF("put %s#%d,%d", g_tb.insert, b, p);
  } else if (Equals(path, "LOCAL@Sub@Editing Xpt Assign@Delete")) {
    Net_SendCommandF("put %s#%d,1", g_tb.remove, b);
  } else if (Equals(path, "LOCAL@Sub@Editing Xpt Assign@Default")) {
    // Sends nothing yet; the recall goes out from TableButton_Proc once the popup closes with 1.
    g_tb.pane = OpenConfirmPopup("Default", 1, DefaultQuestion());
  } else if (Equals(path, "LOCAL@Sub@Inhibit")) {
    // Sends the opposite of the stored state, which makes the button a toggle whose lamp waits for
    // the server.
    Net_SendCommandF("put %s#%d,%s", g_tb.inhibit, b, Button(b).inhibit ? "false" : "true");
  } else if (Equals(path, "LOCAL@Sub@Xpt Shift Mode")) {
    Net_SendCommandF("put %s#Sub %d,%s", XPT_SHIFT_MODE, t, value);
  } else if (Equals(path, "LOCAL@Sub@Shift Mode")) {
    // The value tells which of the two display shift buttons was pressed. Pressing one that is
    // already lit sends Off, so the mode can be cleared without a separate Off button.
    const int32_t id = Equals(value, "Key5-8 Select") ? 53 : 54;
    if (BT_IsOn(id)) Net_SendCommandF("put %s#Sub %d,Off", XPT_DISPLAY_SHIFT_MODE, t);
    else Net_SendCommandF("put %s#Sub %d,%s", XPT_DISPLAY_SHIFT_MODE, t, value);
  }
}

int32_t TableButton_Init(int32_t on) {
  if (!on) {
    Net_SendCommand("remove " XPT_SIDE_FLAGS);
    Net_SendCommandF("remove %s", XPT_SHIFT_MODE);
    Net_SendCommandF("remove %s", XPT_DISPLAY_SHIFT_MODE);
    Net_SendCommand("put " XPT_BUTTON_ENABLE "#false");
    // Uses the path of the table open at this moment, so a change of table during the visit is
    // covered.
    Net_SendCommandF("remove %s", g_tb.assign_inhibit);
    PnlXpt.pair = PnlXpt.button;
    PnlXpt_LeavePage();
    return 1;
  }
  PnlXpt.open_page = XPT_PAGE_TABLE_BUTTON;
  PnlXpt_WorkOutRowWidth();
  Net_SendCommand("add " XPT_SIDE_FLAGS);
  Net_SendCommandF("add %s", XPT_SHIFT_MODE);
  Net_SendCommandF("read %s", XPT_SOURCE_LIST);
  Net_SendCommandF("read %s", XPT_ASSIGN);
  Net_SendCommand("read " XPT_ME_OUTPUT_ASSIGN);
  Net_SendCommandF("add %s", XPT_DISPLAY_SHIFT_MODE);
  Net_SendCommand("put " XPT_BUTTON_ENABLE "#true");
  // The table number goes into the paths and indexes the button rows, so it is brought into range
  // before either use.
  if (PnlXpt.sub_table < 1 || PnlXpt.sub_table > XPT_SUB_TABLES) PnlXpt.sub_table = 1;
  OpenSubTable();
  ShowButtonRows();
  // The M/E Output Assign record read above flags the unassigned outputs again.
  for (XptSourceRow& s : PnlXpt.sources) s.unassigned = 0;
  for (int32_t p = 1; p <= XPT_PAIRS; ++p) {
    std::snprintf(PnlXpt.pairs[p].no, XPT_NUMBER_SIZE, "%d", p);
    ShowPairRow(p);
  }
  // A button chosen on an earlier visit is kept; the first row is the fallback, since the list row
  // below is the number less 1.
  if (PnlXpt.button < 1) PnlXpt.button = 1;
  List_SetCurrentRow(1, PnlXpt.button - 1);
  List_SetCurrentRow(2, PnlXpt.pair - 1);
  PnlXpt_Caption(100, 120, 260, "Table Button Assign", 150);
  PnlXpt_Caption(463, 120, 590, "V/K Pair", 110);
  Blit_Surface(435, 208, Graphics_Image(IMG_hidariya));
  NB_SetVar(1, Table());
  NB_SetVar(2, PnlXpt.button);
  NB_SetVar(3, PnlXpt.pair);
  NB_WidenRange(2, 1, XPT_PAIRS);
  NB_WidenRange(3, 1, XPT_PAIRS);
  ShowTableName();
  // On a locked page the editing and mode buttons are inhibited, while the two jump buttons, 33
  // and 34, stay usable.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({35, 36, 37, 38, 49, 50, 51, 52, 53, 54});
  else InsertDeleteRule();
  return 0;
}

int32_t TableButton_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // Items starting with "LOCAL@" include this page's own lamp posts and are not server values.
      if (!sw::StartsWith(Text(a), "LOCAL@")) OnValue(Text(a), Text(b));
      break;
    case LMSG_LISTSEL:
      // List rows count from 0, buttons and pairs from 1. The knobs below already count from 1 and
      // are passed on unchanged.
      if (a == 1) SetButton(static_cast<int32_t>(b) + 1, false);
      else if (a == 2) SetPair(static_cast<int32_t>(b) + 1, false);
      break;
    case LMSG_KNOBVAR:
      if (a == 1) ChangeTable(static_cast<int32_t>(b));
      else if (a == 2) SetButton(static_cast<int32_t>(b), true);
      else if (a == 3) SetPair(static_cast<int32_t>(b), true);
      break;
    case LMSG_BTNSEL: OnButton(Text(a), Text(b)); break;
    case LMSG_PANEQUIT:
      // The handle test ignores other popups, and clearing it first ends the wait whatever the
      // answer was.
      if (g_tb.pane != 0 && a == g_tb.pane) {
        g_tb.pane = 0;
        if (b == 1) Net_SendCommandF("put " XPT_BASE "@Sub Default Recall#%d", Table());
      }
      break;
    default: break;
  }
  return 0;
}

constexpr const char* kEditCaption = "@Button Assign";
constexpr const char* kShiftCaption = "Xpt Shift Mode";

}  // namespace

const ListRecord XptTableButtonLists[] = {
    {1, 6, 8, 100, 140, {"Btn", "V/K", "Video", "Src#", "Key", "Src#"}, {33, 33, 76, 33, 76, 33},
     {1, 1, 1, 1, 1, 999}, 0, 1, 0, 140, 340, 0},
    {2, 3, 8, 463, 140, {"V/K", "Video", "Key"}, {33, 76, 76}, {1, 1, 999}, 0, 1, 0, 140, 340, 0},
    {3, 2, 1, 100, 76, {"No", "Table"}, {50, 234}, {1, 999}, 0, 1, 1, 76, 120, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// Button 53 exists on five-M/E builds alone. Shift All Bus keeps id 54 on both, which is the id
// OnButton checks for it.
const ButtonRecord XptTableButtonButtons[] = {
    PnlButton(33, BT_JUMP, "Main,\nV/K Pair\nAssign", nullptr, "#73220005"),
    // swmenu4 titles the page "Src Name/Src Color"; this jump keeps the name it has in swmenu5.
    PnlButton(34, BT_JUMP, "Src Name/\nLCD Color", nullptr, "#73220006"),
    PnlButton(35, BT_MOMENTARY, "Set", kEditCaption, "LOCAL@Sub@Editing Xpt Assign@Overwrite#*"),
    PnlButton(36, BT_MOMENTARY, "Insert", kEditCaption, "LOCAL@Sub@Editing Xpt Assign@Insert#*"),
    PnlButton(37, BT_MOMENTARY, "Delete", kEditCaption, "LOCAL@Sub@Editing Xpt Assign@Delete#*"),
    PnlButton(38, BT_MOMENTARY, "Default\nRecall", nullptr, "LOCAL@Sub@Editing Xpt Assign@Default#*"),
    PnlButton(49, BT_TOGGLE, "Inhibit", nullptr, "LOCAL@Sub@Inhibit#*"),
    PnlButton(50, BT_SELECT, "Hold", kShiftCaption, "LOCAL@Sub@Xpt Shift Mode#Hold"),
    PnlButton(51, BT_SELECT, "Lock", kShiftCaption, "LOCAL@Sub@Xpt Shift Mode#Lock"),
    PnlButton(52, BT_SELECT, "Off", kShiftCaption, "LOCAL@Sub@Xpt Shift Mode#Off"),
#if SW_ME_COUNT == 5
    PnlButton(53, BT_SELECT, "Key5-8\nSelect", "Display Shift Mode", "LOCAL@Sub@Shift Mode#Key5-8 Select"),
    PnlButton(54, BT_SELECT, "Shift\nAll Bus", "Display Shift Mode", "LOCAL@Sub@Shift Mode#Shift All Bus"),
#else
    PnlButton(54, BT_SELECT, "Shift\nAll Bus", nullptr, "LOCAL@Sub@Shift Mode#Shift All Bus"),
#endif
    PNL_BUTTONS_END,
};

// Knobs 2 and 3 are given the range up to XPT_PAIRS by TableButton_Init; the 128 here is just
// their starting limit.
const KnobRecord XptTableButtonKnobs[] = {
    {1, "Table No", 16, 1, 14, "Panel@Common@Knob0", 10},
    {2, "Button No", 16, 1, 128, "Panel@Common@Knob1", 10},
    {3, "V/K Pair No", 16, 1, 128, "Panel@Common@Knob2", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair XptTableButtonPair = {TableButton_Proc, TableButton_Init};
