// The key Signal Select pages of every keyer: Signal Select (the V/K pair list, a touch sends the
// choice at once) and Type > Signal Select (the bank's button table, the choice sent by Set Xpt).
// Both pick the fill pair, the source pair and the key source mode; the bank and key come from the
// page's title path.
#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/devices.h"
#include "core/text.h"
#include "kit/draw.h"
#include "pages/operation/me_family.h"
#include "pages/operation/me_key.h"
#include "pages/setup_panel/xpt_model.h"
#include "pages/setup_panel/xpt_pages.h"
#include "pages/setup_switcher/eng_switcher.h"

using sw::Equals;
using sw::Text;

namespace {

// These are the two values that the shared KeySignalSide takes. They are compared with Target()
// and decide which of the two status rows the list follows.
constexpr int32_t kFill = 0, kSource = 1;  // KeySignalSide
constexpr int32_t kKeySourceSize = 20;     // 19 characters
// Column indexes of list 1, counted from 0. On the Type page the same two columns carry the
// captions Video and Key, so greying kSourceColumn there greys the key names.
constexpr int32_t kFillColumn = 2, kSourceColumn = 3;

// Kept for the whole run, seen by both pages.
struct SignalState {
  int32_t assign_video = 1;  // Type > Signal Select: 1 the pair's video becomes the source, 0 its key
  int32_t video = 0;         // Signal Select: the same choice
  // Counts from 1 like the pairs, while list rows count from 0.
  int32_t current = 1;       // the row list 1 and knob 1 show
};
SignalState g_state;

// The page on screen.
struct SignalPage {
  bool type_page = false;
  int32_t key = -1;  // 0..7, -1 when the title names no key
  char fill[ME_PATH_SIZE];
  char source[ME_PATH_SIZE];
  char key_source[ME_PATH_SIZE];
  char table_item[ME_PATH_SIZE];
  // Both are rows of list 1, not always pairs: while a sub table is shown they hold the button
  // that carries the status pair. StatusRowOf does that conversion.
  int32_t fill_row = 0, source_row = 0;  // 0 unknown
  // The last mode the keyer reported. Init clears it, so until the first mode value arrives
  // Split() is false and SendChoice sends nothing.
  char key_text[kKeySourceSize];
  // The row Set Xpt acts on, used by the Type page only. A touch or the knob moves it without
  // changing g_state.current.
  int32_t chosen = 1;
  int32_t table = -1;  // 0 Main, 1..14 sub table, -1 not known yet
  bool first_table = true;
  bool inhibit_added = false;
  // Set by values that were handled, and taken by the next tick, so a burst of values redraws list
  // 2 once.
  bool refresh = false;
  // True when the last source status had a second field. List 2 then names the key half of the
  // source pair instead of the video half.
  bool key_signal = false;
  char list2[2][3][XPT_NUMBER_SIZE + XPT_SOURCE_NAME_SIZE];  // button, pair, name per row
};
SignalPage g_sig;

// Returns a reference, so "Target() = kFill" writes the global itself. Neither Init resets it: the
// side chosen on one page is still chosen on the other.
int32_t& Target() { return KeySignalSide; }
bool Split() { return Equals(g_sig.key_text, "Split"); }
// The one case in which the list follows the source status. In every other combination the fill
// status moves the current row.
bool SourceSplit() { return Target() == kSource && Split(); }
bool TableMode() { return g_sig.type_page && g_sig.table >= 1; }
int32_t Rows() { return XPT_PAIRS; }

// The bank of the page, as the Table Assign values name it.
const char* TableBank() {
  const char* bank = MePage_Bank();
  return Equals(bank, "PGM/PST") ? "P/P" : bank;
}

// With a sub table shown, r is a button and its own mark counts; otherwise r is a pair. The table
// must stay tested here, because index 0 or -1 is not a button table.
uint8_t RowMark(int32_t r) { return TableMode() ? PnlXpt_TableButtonMark(g_sig.table, r) : PnlXpt_PairMark(r); }
// A row outside the range counts as inhibited, which guards the array reads below and also makes
// SendChoice and Set Xpt ignore an unknown row 0.
bool RowInhibited(int32_t r) {
  if (r < 1 || r > XPT_PAIRS) return true;
  return TableMode() ? PnlXpt.buttons[g_sig.table][r].inhibit != 0 : PnlXpt.pairs[r].inhibit != 0;
}

// Clears the greying of both columns as well as resetting the row marks. Callers therefore call it
// first and Grey() afterwards; the other way round the grey would be lost.
void RemarkAll() {
  for (int32_t r = 1; r <= Rows(); ++r) List_SetRowAttr(1, r - 1, RowMark(r));
  List_SetColumnFlag(1, kFillColumn, 0);
  List_SetColumnFlag(1, kSourceColumn, 0);
}
void Grey(int32_t column) { PnlXpt_GreyColumn(column, Rows()); }

// The column that is not being chosen, greyed again after one row's inhibit changed.
void RemarkRow(int32_t r) {
  List_SetRowAttr(1, r - 1, RowMark(r));
  if (Target() == kSource) {
    // On Signal Select the Source target always greys Fill. On the Type page the target has its
    // own Video/Key choice, and the half that is not assigned is greyed.
    if (!g_sig.type_page) Grey(kFillColumn);
    else Grey(g_state.assign_video ? kSourceColumn : kFillColumn);
  } else if (Split() || Equals(g_sig.key_text, "Self")) {
    // With Fill as the target only this row's attribute was replaced, so its one source cell is
    // set again instead of the whole column. Auto Select greys neither column and needs nothing
    // here.
    List_SetCellAttr(1, kSourceColumn, r - 1, PnlXpt_InBand(r) ? 5 : 1);
  }
  List_Refresh(1);
}

// Keeps the stored row, the knob and the list in step. Row 5 sets knob variable 1 to 5 and the
// list row to 4. A row out of range changes none of the three.
void ShowCurrent(int32_t r) {
  if (r < 1 || r > Rows()) return;
  g_state.current = r;
  NB_SetVar(1, r);
  List_SetCurrentRow(1, r - 1);
}

// Gives 0 while the status of the current target has not arrived; callers test for that before
// they use it as a row.
int32_t StatusRow() { return Target() == kSource ? g_sig.source_row : g_sig.fill_row; }

// The put is followed by a read of the same item, so fill_row changes when the status value comes
// back and not from the number sent here.
void SendFill(int32_t pair) {
  Net_SendCommandF("put %s#%d", g_sig.fill, pair);
  Net_SendCommandF("read %s", g_sig.fill);
}
// The second field carries the choice between the halves: pair 5 goes out as "#5" for its video
// and as "#5,KeySrc" for its key. ReadStatus reports the same difference through its flag.
void SendSource(int32_t pair, bool video) {
  if (video) Net_SendCommandF("put %s#%d", g_sig.source, pair);
  else Net_SendCommandF("put %s#%d,KeySrc", g_sig.source, pair);
  Net_SendCommandF("read %s", g_sig.source);
}

// Signal Select: the choice a touch on row r sends.
void SendChoice(int32_t r) {
  if (RowInhibited(r)) return;
  // In Self and Auto Select the choice goes to the fill whatever the target is; only Split lets
  // the source be set separately. A mode that is none of the three sends nothing.
  if (Equals(g_sig.key_text, "Self") || Equals(g_sig.key_text, "Auto Select")) SendFill(r);
  else if (Split() && Target() == kSource) SendSource(r, g_state.video != 0);
  else if (Split()) SendFill(r);
}

void PostVideo() { Local_PostF("LOCAL@FillSource@Video#%s", g_state.video ? "true" : "false"); }
// The two pages use one path with different words: Video or Key on the Type page, Source or Fill
// on Signal Select. The button tables below hold the matching texts, so both must change together.
void PostAssign() {
  if (g_sig.type_page) Local_PostF("LOCAL@FillSource@Assign#%s", g_state.assign_video ? "Video" : "Key");
  else Local_PostF("LOCAL@FillSource@Assign#%s", Target() == kSource ? "Source" : "Fill");
}

// ---- Values shared by both pages ----------------------------------------------------------------

// A status value: its pair (1 or 2 fields, the pair 1..300), -1 otherwise; two: a second field.
int32_t ReadStatus(const char* value, bool* two) {
  char buffer[64];
  char* f[2];
  int32_t p = 0;
  // A lone field 12 returns 12 with the flag false; 12 with a second field returns 12 with the
  // flag true, whatever that field says. Any other field count returns -1 and leaves the flag
  // alone, so callers check the result before using it.
  if (listener::SplitExactly(value, buffer, f, 1)) *two = false;
  else if (listener::SplitExactly(value, buffer, f, 2)) *two = true;
  else return -1;
  if (!Num_Read("Xpt Assign status pair", f[0], 1, XPT_PAIRS, &p)) return -1;
  return p;
}

// A Source list value as these pages keep it: the src# is the plain number.
void OnSourceValue(const char* value) {
  char buffer[256];
  char* f[4];
  int32_t n = 0;
  // All four fields must be present although the last is not used. The number is checked against
  // 1..XPT_SOURCES before it becomes an index.
  if (!listener::SplitExactly(value, buffer, f, 4) || !Num_Read("Source List number", f[0], 1, XPT_SOURCES, &n)) return;
  XptSourceRow& s = PnlXpt.sources[n];
  SafeStrCopy(s.src, f[0], XPT_NUMBER_SIZE);
  // A source without a compact number keeps its row but shows a single space for both names.
  if (Xpt_ToCompact(n) != 0) {
    SafeStrCopy(s.name, f[1], XPT_NAME_SIZE);
    SafeStrCopy(s.source_name, f[2], XPT_SOURCE_NAME_SIZE);
  } else {
    SafeStrCopy(s.name, " ", XPT_NAME_SIZE);
    SafeStrCopy(s.source_name, " ", XPT_SOURCE_NAME_SIZE);
  }
  List_Refresh(1);
}

int32_t OnAssignValue(const char* value) {
  // A result below 1 is passed on unchanged and means no pair was updated, so callers must test it
  // before drawing a row.
  const int32_t p = PnlXpt_ParseAssignValue(value);
  if (p < 1) return p;
  XptPairRow& row = PnlXpt.pairs[p];
  std::snprintf(row.video_src, XPT_NUMBER_SIZE, "%d", row.video);
  std::snprintf(row.key_src, XPT_NUMBER_SIZE, "%d", row.key);
  return p;
}

// Only the shift mode of the Main table matters here; values for other tables are dropped. After a
// change the inhibit item is read again, and its answers reach OnInhibitValue, which marks the row
// each one names.
void OnShiftValue(const char* value) {
  char table[32], mode[32];
  if (!PnlXpt_SplitShiftValue(value, table, mode, sizeof table) || !Equals(table, "Main")) return;
  PnlXpt.xpt_shift = Equals(mode, "Off") ? 0 : 255;
  Net_SendCommand("read " XPT_INHIBIT);
}


void OnInhibitValue(const char* value) {
  const int32_t p = PnlXpt_ParseInhibitValue(value);
  if (p >= 1) RemarkRow(p);
}

// Builds the three items of the keyer; false when the title names no key.
bool BuildItems() {
  // The key index counts from 0 and the item names from 1: key 0 gives K1F for the fill and K1S
  // for the source. On failure key stays negative, and both Proc functions then ignore every
  // message.
  g_sig.key = MeTitle_Key(MePage_KeyName());
  if (g_sig.key < 0) return false;
  const char* bank = MePage_Bank();
  std::snprintf(g_sig.fill, ME_PATH_SIZE, "%s@Status@Xpt Assign@K%dF", bank, g_sig.key + 1);
  std::snprintf(g_sig.source, ME_PATH_SIZE, "%s@Status@Xpt Assign@K%dS", bank, g_sig.key + 1);
  std::snprintf(g_sig.key_source, ME_PATH_SIZE, "%s@%s@Type@Key Source", bank, MePage_KeyName());
  return true;
}

// The status handlers ask SourceSplit(), which depends on the key source mode. A source status
// handled before the mode is known is stored but does not move the list.
void AddKeyItems() {
  Net_SendCommandF("add %s", g_sig.key_source);
  Net_SendCommandF("add %s", g_sig.fill);
  Net_SendCommandF("add %s", g_sig.source);
}
// Besides the keyer's three items this drops the shift mode that ReadSharedLists added. The side
// flags are removed by each page's Init. The paths come from g_sig, so this must run before g_sig
// is reset.
void RemoveKeyItems() {
  Net_SendCommandF("remove %s", XPT_SHIFT_MODE);
  Net_SendCommandF("remove %s", g_sig.fill);
  Net_SendCommandF("remove %s", g_sig.source);
  Net_SendCommandF("remove %s", g_sig.key_source);
}

// The side flags and the shift mode are subscribed and need a remove on exit; the three lists are
// only read and need none.
void ReadSharedLists() {
  Net_SendCommand("add " XPT_SIDE_FLAGS);
  Net_SendCommandF("add %s", XPT_SHIFT_MODE);
  Net_SendCommandF("read %s", XPT_SOURCE_LIST);
  Net_SendCommandF("read %s", XPT_ASSIGN);
  Net_SendCommand("read " XPT_ME_OUTPUT_ASSIGN);
}

// Only sends the wish. The stored mode, the greying and the button states change when the item's
// value comes back through the page's value handler.
void OnKeySourceButton(const char* value) { Net_SendCommandF("put %s#%s", g_sig.key_source, value); }

// ---- Signal Select ----------------------------------------------------------------------------------

void ShowPairRow(int32_t p) {
  XptPairRow& row = PnlXpt.pairs[p];
  List_SetCell(1, 0, p - 1, row.no);
  List_SetCell(1, 1, p - 1, row.no);
  List_SetCell(1, 2, p - 1, PnlXpt.sources[row.video].source_name);
  List_SetCell(1, 3, p - 1, PnlXpt.sources[row.key].source_name);
}

void SelectKeySource(const char* value) {
  // A repeated value must not redo the greying or pull the list back to the status row, so it
  // stops here.
  if (Equals(value, g_sig.key_text)) return;
  RemarkAll();
  if (Equals(value, "Split")) {
    if (Target() == kSource) {
      Grey(kFillColumn);
      // Button 51, the Video toggle, has a meaning only while a separate source is being chosen,
      // so it is opened for Split with the Source target alone.
      BT_SetInhibit(51, 0);
    } else {
      Grey(kSourceColumn);
      BT_SetInhibit(51, 1);
    }
    SwButtons_Inhibit({49, 50}, 0);
    // A status row not known yet (0) names no row: the current row stays.
    g_state.current = StatusRow() > 0 ? StatusRow() : g_state.current;
  } else {
    // Self greys the source column, Auto Select leaves both columns normal. Outside Split the
    // target cannot be chosen, and the list goes to the fill row even if the target is Source.
    if (Equals(value, "Self")) Grey(kSourceColumn);
    SwButtons_Inhibit({49, 50, 51});
    if (g_sig.fill_row > 0) g_state.current = g_sig.fill_row;
  }
  ShowCurrent(g_state.current);
  SafeStrCopy(g_sig.key_text, value, sizeof g_sig.key_text);
  Local_PostF("LOCAL@FillSource@Key Source#%s", g_sig.key_text);
  List_Refresh(1);
}

void SsOnValue(const char* path, const char* value) {
  bool two = false;
  if (Equals(path, XPT_ASSIGN)) {
    const int32_t p = OnAssignValue(value);
    if (p >= 1) {
      ShowPairRow(p);
      List_Refresh(1);
    }
  } else if (Equals(path, XPT_SOURCE_LIST)) {
    OnSourceValue(value);
  } else if (Equals(path, XPT_INHIBIT)) {
    OnInhibitValue(value);
  } else if (Equals(path, XPT_ME_OUTPUT_ASSIGN)) {
    PnlXpt_ApplyAssignRecord(value);
  } else if (Equals(path, g_sig.fill)) {
    const int32_t p = ReadStatus(value, &two);
    if (p < 1) return;
    g_sig.fill_row = p;
    // The row is stored before this test in any case, so a later change of target finds it. The
    // list itself moves only when the fill is what it follows.
    if (!SourceSplit() && g_state.current != p) ShowCurrent(p);
  } else if (Equals(path, g_sig.source)) {
    const int32_t p = ReadStatus(value, &two);
    if (p < 1) return;
    g_sig.source_row = p;
    if (!SourceSplit()) return;
    // A source status without a second field means the video half is in use, so a toggle that
    // stands at key is corrected. A status with a second field leaves the toggle as it is.
    if (!two && !g_state.video) {
      g_state.video = 1;
      PostVideo();
    }
    if (g_state.current != p) ShowCurrent(p);
  } else if (Equals(path, g_sig.key_source)) {
    SelectKeySource(value);
  } else if (Equals(path, XPT_SHIFT_MODE)) {
    OnShiftValue(value);
  } else if (Equals(path, XPT_SIDE_FLAGS)) {
    PnlXpt_TakeSideFlags(value);
  }
}

// After a change of target or video: the new target's status row, and its choice sent.
void FollowStatusRow() {
  const int32_t r = StatusRow();
  if (r < 1) return;
  ShowCurrent(r);
  SendChoice(r);
}

void SsOnButton(const char* path, const char* value) {
  if (Equals(path, "LOCAL@FillSource@Assign")) {
    const int32_t want = Equals(value, "Source") ? kSource : kFill;
    // Touching the target that is already active must not go on, since the end of this branch
    // sends a choice to the keyer.
    if (want == Target()) return;
    RemarkAll();
    if (want == kFill) {
      Grey(kSourceColumn);
      Target() = kFill;
      BT_SetInhibit(51, 1);
    } else {
      Grey(kFillColumn);
      BT_SetInhibit(51, Split() ? 0 : 1);
      Target() = kSource;
    }
    List_Refresh(1);
    PostAssign();
    FollowStatusRow();
  } else if (Equals(path, "LOCAL@FillSource@Video")) {
    // Flips the stored state and does not look at the value in the message; the post then brings
    // the button to that state.
    g_state.video = g_state.video ? 0 : 1;
    PostVideo();
    FollowStatusRow();
  } else if (Equals(path, "LOCAL@FillSource@Key Source")) {
    OnKeySourceButton(value);
  }
}

int32_t KeySignalSelectPage_Init(int32_t on) {
  if (!on) {
    // A negative key means Init stopped before its first add, so there is nothing to remove.
    if (g_sig.key >= 0) {
      Net_SendCommand("remove " XPT_SIDE_FLAGS);
      Net_SendCommand("remove " XPT_INHIBIT);
      RemoveKeyItems();
    }
    return 1;
  }
  // Clears paths, status rows and mode, while g_state survives. Both pages share g_sig, so the
  // page being left must have run its own exit first: its remove commands take their paths from
  // here.
  g_sig = SignalPage{};
  g_sig.type_page = false;
  PnlXpt_WorkOutRowWidth();
  if (!BuildItems()) return 0;
  ReadSharedLists();
  Net_SendCommand("add " XPT_INHIBIT);
  AddKeyItems();
  for (int32_t p = 1; p <= XPT_PAIRS; ++p) {
    // The number text has to be written before ShowPairRow, which passes it to the list.
    std::snprintf(PnlXpt.pairs[p].no, XPT_NUMBER_SIZE, "%d", p);
    ShowPairRow(p);
  }
  ShowCurrent(g_state.current);
  // These posts bring the buttons to the target and the video choice kept from an earlier visit.
  PostAssign();
  PostVideo();
  return 0;
}

int32_t KeySignalSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Without a key the item paths were never built, so no message may reach the handlers.
  if (g_sig.key < 0) return 0;
  switch (code) {
    case MSG_ITEM:
      // LOCAL@ items are the page's own posts. Presses arrive as LMSG_BTNSEL instead, so handling
      // them here as well would mix the two routes.
      if (!sw::StartsWith(Text(a), "LOCAL@")) SsOnValue(Text(a), Text(b));
      break;
    // The touched row counts from 0: b = 4 selects and sends pair 5.
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < Rows()) {
        g_state.current = static_cast<int32_t>(b) + 1;
        NB_SetVar(1, g_state.current);
        SendChoice(g_state.current);
      }
      break;
    // The knob value already counts from 1. Turning it only moves the current row; nothing is sent
    // until a row is touched.
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= Rows()) ShowCurrent(static_cast<int32_t>(b));
      break;
    case LMSG_BTNSEL: SsOnButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

// ---- Type > Signal Select ---------------------------------------------------------------------------

void ShowMainRow(int32_t p) {
  XptPairRow& row = PnlXpt.pairs[p];
  List_SetCell(1, 0, p - 1, row.no);
  List_SetCell(1, 1, p - 1, row.no);
  List_SetCell(1, 2, p - 1, PnlXpt.sources[row.video].source_name);
  List_SetCell(1, 3, p - 1, PnlXpt.sources[row.key].source_name);
}

// Called only while a sub table is shown, since g_sig.table indexes the button tables here. A
// button whose pair is outside the valid range takes entry 0 of the pairs instead of reading past
// the array.
void ShowButtonRow(int32_t b) {
  if (b < 1 || b > XPT_PAIRS) return;
  XptButtonRow& row = PnlXpt.buttons[g_sig.table][b];
  const XptPairRow& pair = PnlXpt.pairs[row.pair >= 1 && row.pair <= XPT_PAIRS ? row.pair : 0];
  std::snprintf(row.no, XPT_NUMBER_SIZE, "%d", b);
  List_SetCell(1, 0, b - 1, row.no);
  List_SetCell(1, 1, b - 1, row.pair_text);
  List_SetCell(1, 2, b - 1, PnlXpt.sources[pair.video].source_name);
  List_SetCell(1, 3, b - 1, PnlXpt.sources[pair.key].source_name);
}

void ReadStatuses() {
  Net_SendCommandF("read %s", g_sig.fill);
  Net_SendCommandF("read %s", g_sig.source);
}

// The Assign/Inhibit item of sub table t.
void TableItem(int32_t t, char (&item)[ME_PATH_SIZE]) {
  std::snprintf(item, ME_PATH_SIZE, XPT_BASE "@Table%d Button Assign@Assign/Inhibit", t);
}

// A value of the current table's Assign/Inhibit item. Only the first table is subscribed: after the
// bank moves to another table its buttons are not the first table's.
bool IsCurrentTableItem(const char* path) {
  // On the Main table, or before the table is known, no path can match.
  if (!TableMode()) return false;
  char item[ME_PATH_SIZE];
  TableItem(g_sig.table, item);
  return Equals(path, item);
}

void TypeOnTableAssign(const char* value) {
  char buffer[64];
  char* f[2];
  // The item carries values for every bank's table; those for another bank are dropped.
  // TableBank() is needed because the title's PGM/PST is called P/P in these values.
  if (!listener::SplitExactly(value, buffer, f, 2) || !Equals(f[0], TableBank())) return;
  if (!sw::StartsWith(f[1], "Sub")) {
    g_sig.table = 0;
    for (int32_t p = 1; p <= XPT_PAIRS; ++p) ShowMainRow(p);
    // The Main rows take the pairs' inhibit values, so the page subscribes them as Signal Select
    // does; the move to a sub table and the exit remove them again.
    if (!g_sig.inhibit_added) {
      g_sig.inhibit_added = true;
      Net_SendCommand("add " XPT_INHIBIT);
    }
  } else {
    int32_t t = 0;
    // Skips the three letters of "Sub": "Sub4" gives table 4. A number outside 1..XPT_SUB_TABLES
    // leaves the current table in place.
    if (!Num_Read("Table Assign table", f[1] + 3, 1, XPT_SUB_TABLES, &t)) return;
    g_sig.table = t;
    // Button rows take their marks from the button table, so the pairs' inhibit values are not
    // needed here. The flag keeps each add matched by one remove.
    if (g_sig.inhibit_added) {
      g_sig.inhibit_added = false;
      Net_SendCommand("remove " XPT_INHIBIT);
    }
    // The path is kept in table_item so that the exit removes exactly the item that was added,
    // whatever table is current by then.
    if (g_sig.first_table) {
      g_sig.first_table = false;
      TableItem(t, g_sig.table_item);
      Net_SendCommandF("%s %s", "add", g_sig.table_item);
    }
  }
  List_Refresh(1);
  // The status rows depend on the table: pair 12 is row 12 on Main but may be button 7 on a sub
  // table. Reading both statuses again works the rows out anew.
  ReadStatuses();
}

// The row of a status pair: in table mode the first button that selects it (the pair is then
// replaced by that button), else the pair itself.
int32_t StatusRowOf(int32_t p, int32_t* row) {
  if (!TableMode()) {
    *row = p;
    return p;
  }
  // Several buttons may carry the same pair; the lowest wins. With pair 12 on buttons 7 and 40 the
  // row is 7.
  for (int32_t b = 1; b <= XPT_PAIRS; ++b)
    if (PnlXpt.buttons[g_sig.table][b].pair == p) {
      *row = b;
      return b;
    }
  return p;
}

void TypeSelectKeySource(const char* value) {
  if (Equals(value, g_sig.key_text)) return;
  // With Source as the target the greying follows the Video/Key choice and not the mode, so only
  // the stored mode and its button need updating.
  if (Target() == kFill) {
    RemarkAll();
    if (Equals(value, "Split") || Equals(value, "Self")) Grey(kSourceColumn);
    if (g_sig.fill_row > 0) g_state.current = g_sig.fill_row;
  }
  ShowCurrent(g_state.current);
  SafeStrCopy(g_sig.key_text, value, sizeof g_sig.key_text);
  Local_PostF("LOCAL@FillSource@Key Source#%s", g_sig.key_text);
  List_Refresh(1);
}

void TypeOnValue(const char* path, const char* value) {
  bool two = false;
  // Shift mode and side flags return early because neither asks for a redraw of list 2. The other
  // paths handled below fall through to the refresh flag at the end.
  if (Equals(path, XPT_SHIFT_MODE)) {
    OnShiftValue(value);
    return;
  }
  if (Equals(path, XPT_SIDE_FLAGS)) {
    PnlXpt_TakeSideFlags(value);
    return;
  }
  if (Equals(path, XPT_TABLE_ASSIGN)) {
    TypeOnTableAssign(value);
  } else if (IsCurrentTableItem(path)) {
    const int32_t b = PnlXpt_ParseButtonValue(g_sig.table, value);
    if (b < 1) return;
    ShowButtonRow(b);
    RemarkRow(b);
  } else if (Equals(path, XPT_INHIBIT)) {
    // The pairs' inhibit values belong to the rows of the Main table only; with a sub table shown,
    // row p would be a button and not pair p.
    if (g_sig.table == 0) OnInhibitValue(value);
  } else if (Equals(path, XPT_ASSIGN)) {
    OnAssignValue(value);
  } else if (Equals(path, XPT_SOURCE_LIST)) {
    OnSourceValue(value);
  } else if (Equals(path, XPT_ME_OUTPUT_ASSIGN)) {
    PnlXpt_ApplyAssignRecord(value);
  } else if (Equals(path, g_sig.fill)) {
    int32_t p = ReadStatus(value, &two);
    if (p < 1) return;
    // From here p is a row of the list, no longer the pair from the status, and fill_row is
    // written through the pointer.
    p = StatusRowOf(p, &g_sig.fill_row);
    if (!SourceSplit() && g_state.current != p) ShowCurrent(p);
  } else if (Equals(path, g_sig.source)) {
    int32_t p = ReadStatus(value, &two);
    if (p < 1) return;
    // Stored even when the list does not follow the source, because list 2 always shows the source
    // status.
    g_sig.key_signal = two;
    p = StatusRowOf(p, &g_sig.source_row);
    if (SourceSplit()) {
      if (!two && !g_state.video) {
        g_state.video = 1;
        PostVideo();
      }
      if (g_state.current != p) ShowCurrent(p);
    }
  } else if (Equals(path, g_sig.key_source)) {
    TypeSelectKeySource(value);
  } else {
    return;
  }
  g_sig.refresh = true;
}

// This page needs a path of its own for Fill/Source, since Assign carries Video/Key here.
void PostTarget() { Local_PostF("LOCAL@FillSource@Target#%s", Target() == kSource ? "Source" : "Fill"); }

void TypeOnButton(const char* path, const char* value) {
  if (Equals(path, "LOCAL@FillSource@Target")) {
    const int32_t want = Equals(value, "Source") ? kSource : kFill;
    if (want == Target()) return;
    if (want == kSource) {
      // Shows the Video/Key choice that was kept while the target was Fill, and buttons 49 and 50
      // are opened for it below.
      PostAssign();
      RemarkAll();
      Grey(g_state.assign_video ? kSourceColumn : kFillColumn);
      Target() = kSource;
      SwButtons_Inhibit({49, 50}, 0);
    } else {
      // Changes only what the buttons show. assign_video keeps its value, so going back to Source
      // restores the earlier choice.
      Local_Post("LOCAL@FillSource@Assign#Video");
      RemarkAll();
      if (!Equals(g_sig.key_text, "Auto Select")) Grey(kSourceColumn);
      Target() = kFill;
      SwButtons_Inhibit({49, 50});
    }
    const int32_t r = StatusRow();
    if (r >= 1) {
      // Set Xpt would otherwise still act on the row chosen for the other target. Unlike Signal
      // Select, nothing is sent on a change of target.
      g_sig.chosen = r;
      ShowCurrent(r);
    }
    List_Refresh(1);
    PostTarget();
  } else if (Equals(path, "LOCAL@FillSource@Assign")) {
    const int32_t want = Equals(value, "Video") ? 1 : 0;
    if (want == g_state.assign_video) return;
    g_state.assign_video = want;
    RemarkAll();
    Grey(want ? kSourceColumn : kFillColumn);
    List_Refresh(1);
    PostAssign();
  } else if (Equals(path, "LOCAL@FillSource@Set Xpt")) {
    const int32_t r = g_sig.chosen;
    if (RowInhibited(r)) return;
    // The keyer takes pairs, not buttons: with button 7 chosen and pair 12 on it, the command
    // carries #12. On the Main table the row is the pair.
    const int32_t pair = TableMode() ? PnlXpt.buttons[g_sig.table][r].pair : r;
    // A button whose pair is not known yet would put pair 0 to the keyer.
    if (pair < 1) return;
    if (Target() == kSource) SendSource(pair, g_state.assign_video != 0);
    else SendFill(pair);
  } else if (Equals(path, "LOCAL@FillSource@Key Source")) {
    OnKeySourceButton(value);
  }
}

// List 2 row 0 (Fill) or 1 (Source) from its status row; false when the row is not known yet.
bool ShowStatusRow(int32_t i, int32_t row) {
  if (row < 1 || row > XPT_PAIRS) return false;
  char (&cell)[3][XPT_NUMBER_SIZE + XPT_SOURCE_NAME_SIZE] = g_sig.list2[i];
  // The fill has no key half, so only the Source row can show a key name.
  const bool key_side = i == 1 && g_sig.key_signal;
  if (TableMode()) {
    const XptButtonRow& button = PnlXpt.buttons[g_sig.table][row];
    // The button's assignment has not arrived yet. Returning false makes RefreshList2 try again on
    // a later tick.
    if (button.pair < 1) return false;
    const XptPairRow& pair = PnlXpt.pairs[button.pair];
    std::snprintf(cell[0], sizeof cell[0], "%d", row);
    std::snprintf(cell[1], sizeof cell[1], "%d", button.pair);
    SafeStrCopy(cell[2], PnlXpt.sources[key_side ? pair.key : pair.video].source_name, sizeof cell[2]);
  } else {
    std::snprintf(cell[0], sizeof cell[0], "%d", row);
    std::snprintf(cell[1], sizeof cell[1], "%d", row);
    const int32_t source = (key_side ? XptAssignB[row - 1] : XptAssignA[row - 1]);  // 0-based, -1 none
    // The index is checked before the name is read, and a missing name becomes empty text, so the
    // pair number is still shown.
    const char* name = source >= 0 && source < XPT_SOURCE_NAMES ? XptSourceNames[source] : nullptr;
    SafeStrCopy(cell[2], name ? name : "", sizeof cell[2]);
  }
  // Shifted by one because column 0 holds the captions Fill and Source that Init writes once.
  for (int32_t c = 0; c < 3; ++c) List_SetCell(2, c + 1, i, cell[c]);
  return true;
}

void RefreshList2() {
  if (!g_sig.refresh) return;
  g_sig.refresh = false;
  // Both calls are made before the results are combined, so a missing fill row does not keep the
  // source row from being drawn.
  const bool fill = ShowStatusRow(0, g_sig.fill_row);
  const bool source = ShowStatusRow(1, g_sig.source_row);
  List_Refresh(2);
  if (fill && source) return;
  // The page asks again on every tick until both status rows are known.
  ReadStatuses();
  g_sig.refresh = true;
}

int32_t KeyTypeSignalSelectPage_Init(int32_t on) {
  if (!on) {
    if (g_sig.key >= 0) {
      Net_SendCommand("remove " XPT_TABLE_ASSIGN);
      Net_SendCommand("remove " XPT_SIDE_FLAGS);
      RemoveKeyItems();
      // The table item this visit added goes, also when the bank has gone back to the Main table.
      if (g_sig.table_item[0]) Net_SendCommandF("%s %s", "remove", g_sig.table_item);
      if (g_sig.inhibit_added) Net_SendCommand("remove " XPT_INHIBIT);
    }
    return 1;
  }
  g_sig = SignalPage{};
  g_sig.type_page = true;
  // PnlXpt is shared and outlives the page, so inhibit marks from an earlier visit are cleared
  // until the Main table's subscription brings current ones.
  for (int32_t p = 1; p <= XPT_PAIRS; ++p) PnlXpt.pairs[p].inhibit = 0;
  // Lets Set Xpt work on the row shown at entry, before anything is touched.
  g_sig.chosen = g_state.current;
  Net_SendCommand("add " XPT_TABLE_ASSIGN);
  PnlXpt_WorkOutRowWidth();
  if (!BuildItems()) return 0;
  ReadSharedLists();
  AddKeyItems();
  for (int32_t p = 1; p <= XPT_PAIRS; ++p) {
    // Only the row numbers can be filled in now. The V/K numbers and names wait for the Table
    // Assign value, which tells whether rows are pairs or buttons.
    std::snprintf(PnlXpt.pairs[p].no, XPT_NUMBER_SIZE, "%d", p);
    List_SetCell(1, 0, p - 1, PnlXpt.pairs[p].no);
  }
  if (Target() == kSource) {
    PostTarget();
    Grey(g_state.assign_video ? kSourceColumn : kFillColumn);
    PostAssign();
  } else {
    PostTarget();
    // The same state a press of Fill produces: no Video/Key choice, and the button shown as Video
    // while assign_video is kept.
    SwButtons_Inhibit({49, 50});
    Local_Post("LOCAL@FillSource@Assign#Video");
  }
  Blit_Surface(320, 200, Graphics_Image(IMG_hidariya));
  List_SetCell(2, 0, 0, "Fill");
  List_SetCell(2, 0, 1, "Source");
  // Must come before ShowCurrent, which may set the knob to any row up to XPT_PAIRS.
  NB_WidenRange(1, 1, XPT_PAIRS);
  ShowCurrent(g_state.current);
  g_sig.first_table = true;
  return 0;
}

int32_t KeyTypeSignalSelectPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (g_sig.key < 0) return 0;
  switch (code) {
    case MSG_ITEM:
      if (!sw::StartsWith(Text(a), "LOCAL@")) TypeOnValue(Text(a), Text(b));
      break;
    // The tick drives list 2, both for drawing collected changes and for asking again for missing
    // statuses.
    case MSG_TICK: RefreshList2(); break;
    case LMSG_XPTSRCNAME:
    // Both messages request the current page again instead of patching single rows.
    case LMSG_XPTASSIGN: RequestedPageId = CurrentPageId; break;
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0 && b < Rows()) {
        // A touch only chooses the row and brings the knob to it. The keyer hears of it when Set
        // Xpt is pressed.
        g_sig.chosen = static_cast<int32_t>(b) + 1;
        NB_SetVar(1, g_sig.chosen);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1 && b >= 1 && b <= Rows()) {
        g_sig.chosen = static_cast<int32_t>(b);
        // The counterpart of the touch: here the knob has already moved, so the list is brought to
        // it, one lower because it counts from 0.
        List_SetCurrentRow(1, g_sig.chosen - 1);
      }
      break;
    case LMSG_BTNSEL: TypeOnButton(Text(a), Text(b)); break;
    default: break;
  }
  return 0;
}

constexpr const char* kTargetCaption = "Target";
constexpr const char* kKeySourceCaption = "Key Source";

}  // namespace

// The order of the columns is tied to kFillColumn and kSourceColumn. The record of zeros ends the
// table.
const ListRecord KeySignalSelectLists[] = {
    {1, 4, 15, 100, 76, {"No", "V/K", "Fill", "Source"}, {50, 50, 120, 120}, {1, 1, 1, 999}, 0, 1, 0, 76, 429, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// Numbers 49 to 51 are the ones the inhibit calls above name. The text after # is what the
// handlers compare, so the line break belongs in the "Auto Select" caption but not in its value.
const ButtonRecord KeySignalSelectButtons[] = {
    PnlXpt_ButtonAtY(22, 96, BT_JUMP, "Return", nullptr, "#+11110000"),
    PnlButton(49, BT_SELECT, "Fill", kTargetCaption, "LOCAL@FillSource@Assign#Fill"),
    PnlButton(50, BT_SELECT, "Source", kTargetCaption, "LOCAL@FillSource@Assign#Source"),
    PnlButton(51, BT_TOGGLE, "Video", nullptr, "LOCAL@FillSource@Video#*"),
    PnlButton(52, BT_SELECT, "Self", kKeySourceCaption, "LOCAL@FillSource@Key Source#Self"),
    PnlButton(53, BT_SELECT, "Auto\nSelect", kKeySourceCaption, "LOCAL@FillSource@Key Source#Auto Select"),
    PnlButton(54, BT_SELECT, "Split", kKeySourceCaption, "LOCAL@FillSource@Key Source#Split"),
    PNL_BUTTONS_END,
};

const ListRecord KeyTypeSignalSelectLists[] = {
    {1, 4, 10, 370, 76, {"Btn", "V/K", "Video", "Key"}, {35, 35, 100, 100}, {1, 1, 1, 999}, 0, 1, 0, 76, 319, 0},
    {2, 4, 2, 100, 170, {"", "Btn", "V/K", "Name"}, {50, 35, 35, 90}, {1, 999, 0, 0}, 0, 1, 1, 0, 0, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};

// Here 49 and 50 are the Video/Key choice and the target sits on 33 and 34, the reverse of Signal
// Select's use of 49 and 50. An inhibit of 49 and 50 thus closes a different choice on each page.
const ButtonRecord KeyTypeSignalSelectButtons[] = {
    PnlButton(33, BT_SELECT, "Fill", kTargetCaption, "LOCAL@FillSource@Target#Fill"),
    PnlButton(34, BT_SELECT, "Source", kTargetCaption, "LOCAL@FillSource@Target#Source"),
    PnlButton(49, BT_SELECT, "Video", "Assign", "LOCAL@FillSource@Assign#Video"),
    PnlButton(50, BT_SELECT, "Key", "Assign", "LOCAL@FillSource@Assign#Key"),
    PnlButton(51, BT_MOMENTARY, "Set Xpt", nullptr, "LOCAL@FillSource@Set Xpt#*"),
    PnlButton(52, BT_SELECT, "Self", kKeySourceCaption, "LOCAL@FillSource@Key Source#Self"),
    PnlButton(53, BT_SELECT, "Auto\nSelect", kKeySourceCaption, "LOCAL@FillSource@Key Source#Auto Select"),
    PnlButton(54, BT_SELECT, "Split", kKeySourceCaption, "LOCAL@FillSource@Key Source#Split"),
    PNL_BUTTONS_END,
};

const KnobRecord KeySignalSelectKnobs[] = {
    {1, "No", 16, 1, 128, "Panel@Common@Knob0", 10},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};

const PageProcPair KeySignalSelectPair = {KeySignalSelectPage_Proc, KeySignalSelectPage_Init};
const PageProcPair KeyTypeSignalSelectPair = {KeyTypeSignalSelectPage_Proc, KeyTypeSignalSelectPage_Init};
