// The Macro > Reg > On Line Edit page: a mirror of the switcher's macro edit buffer. The page shows
// the events of the edited register and the work register's event as the switcher reports them,
// follows its edit mode, current event, edit range and free memory, and sends the edit commands.
// It keeps no file and edits nothing itself.
#include <algorithm>
#include <cstdio>
#include <cstring>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/screen_saver.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "macros/panel_macro.h"

// Turns item values into rows and header text, and key presses into commands. Each event-data line
// passes through MacroEdit_SplitWords and PutLine into g_store, and Rebuild then lays the store
// out as list 2 (event 0) and list 1 (the other events). State such as the range, the current
// event and the free cells lands in g, from which the highlight and the key inhibits are worked
// out again. MenuMacroEditFlag must be set, and MacroEditRegister and MacroEditNames filled,
// before the page opens, because MacroOnLineEdit_Create turns away an entry without the flag.
int32_t MenuMacroEditFlag = 0;
int32_t MacroEditRegister = 0;
char MacroEditNames[ONLINE_EDIT_NAMES][ONLINE_EDIT_NAME_SIZE];

// ---- Descriptor tables ----------------------------------------------------------------------------

namespace {
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t x, const char* item) {
  return MenuMacro_Key(id, label, BT_MOMENTARY, x, 448, item);
}
}  // namespace

// Keys 49 to 54 stand in the order of the grey array in ButtonRules, which inhibits key 49 + i. A
// key added or moved here needs its condition moved there as well.
const ButtonRecord MacroOnLineEditButtons[] = {
    Key(49, "Insert\nBefore", 112, "LOCAL@Macro@Reg@On Line Edit@Before#*"),
    Key(50, "Insert\nAfter", 210, "LOCAL@Macro@Reg@On Line Edit@After#*"),
    Key(51, "Delete", 308, "LOCAL@Macro@Reg@On Line Edit@Delete#*"),
    Key(52, "Modify", 406, "LOCAL@Macro@Reg@On Line Edit@Modify#*"),
    Key(53, "<Prev", 504, "LOCAL@Macro@Reg@On Line Edit@Previous#*"),
    Key(54, ">Next", 602, "LOCAL@Macro@Reg@On Line Edit@Next#*"),
    {-1},
};
const ListRecord MacroOnLineEditLists[] = {
    {1, 4, 6, 100, 105, {"No", "Contents", "Symbol", "Data"}, {35, 65, 175, 275}, {LIST_SEPARATOR_NONE},
     0, 0, 1, 105, 258, 0},
    {2, 3, 4, 100, 315, {"Contents", "Symbol", "Data"}, {100, 175, 275}, {LIST_SEPARATOR_NONE}, 0, 1, 1, 0, 0, 0},
    {0},
};
const KnobRecord MacroOnLineEditKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {0},
};
const PageProcPair MacroOnLineEditPagePair = {MacroOnLineEdit_Proc, MacroOnLineEdit_Create};

namespace {

constexpr const char kPrefix[] = "Macro@Reg@On Line Edit@";
constexpr const char kSplitError[] = "Split words error!\n";
constexpr int32_t kContentsSize = 10, kSymbolSize = 30, kDataSize = 256;
constexpr int32_t kModifyFlagsSize = 105;  // 104 characters
constexpr int32_t kMaxEvents = 99;
// Counts as 100% in the header: 1250 remaining cells show as 25.0%.
constexpr int32_t kTotalCells = 5000;
constexpr int32_t kNoKnob = 1;
// Equals the 6 in list 1's record. KnobFollowsList works out the last top row from it, so the two
// must change together.
constexpr int32_t kVisibleRows = 6;
constexpr RgbColor kBand = 0x100E18, kWhite = 0xFFFFFF;
constexpr int32_t kFont = 3;
constexpr uint8_t kNormal = 0, kGreyed = 1, kAlarm = 3;

// The items, by their last part.
constexpr const char kRecall[] = "Recall";
constexpr const char kEditMode[] = "Macro Edit Mode";
constexpr const char kRemain[] = "Remain Macro Event Cell";
constexpr const char kInfo[] = "Current Macro Register Info";
constexpr const char kRange[] = "Macro Event Edit Range";
constexpr const char kInsertMode[] = "Macro Insert Mode";
constexpr const char kInsertEnable[] = "Insert Enable Flag";
constexpr const char kEventData[] = "Current Work Register Event Data";
constexpr const char kModifyFlag[] = "Current Work Register Modify Flag";
// Subscribed on entry (after Recall's own handling), removed on leaving with Recall first.
constexpr const char* kEntryItems[] = {kEditMode, kRemain, kInfo, kRange, kInsertMode, kInsertEnable, kEventData,
                                       kModifyFlag};

struct Line {
  int32_t event, line;
  char contents[kContentsSize];
  char symbol[kSymbolSize];
  char data[kDataSize];
};
struct Event {
  int32_t number;
  std::vector<Line> lines;
};
// The work register's event first, then the register's events in number order.
std::vector<Event> g_store;

// A list-1 row: the event and line it shows.
struct RowRef {
  int32_t event;
  const Line* line;
};
// Points into the vectors of g_store. Adding, replacing or erasing an event may move or free the
// lines, so Rebuild or ClearLists must run before these rows are read again.
std::vector<RowRef> g_rows;
int32_t g_list2_rows = 0;

struct PageState {
  int32_t edit_mode;
  int32_t current, count;  // current event, event count of the register
  // The edit range in event numbers, as last reported. 0,0 highlights nothing in edit mode.
  int32_t from, to;
  int32_t remain;
  int32_t insert_mode, insert_enable;
  int32_t hl_first, hl_count;  // first highlighted list-1 row (0-based, -1 none) and rows
  // Filled just while OnModifyFlags works through a flag text, and emptied again at its end.
  char modify_flags[kModifyFlagsSize];
};
PageState g;

bool Is(const char* path, const char* item) {
  const size_t n = sizeof kPrefix - 1;
  return std::strncmp(path, kPrefix, n) == 0 && std::strcmp(path + n, item) == 0;
}

void Send(const char* word, const char* item) { Net_SendCommandF("%s %s%s", word, kPrefix, item); }

// ---- Event store ----

void ClearLists() {
  List_Clear(1);
  List_Clear(2);
  g_rows.clear();
  g_list2_rows = 0;
  g.hl_first = -1;
  g.hl_count = 0;
}

// The lists keep pointers into the store, so they are emptied with it.
void ReleaseStore() {
  g_store.clear();
  ClearLists();
}

Event* FindEvent(int32_t number, size_t* at = nullptr) {
  for (size_t i = 0; i < g_store.size(); ++i)
    if (g_store[i].number == number) {
      if (at) *at = i;
      return &g_store[i];
    }
  return nullptr;
}

int32_t PutLine(const Line& l) {
  if (l.line < 0) return -1;
  if (g_store.empty()) {
    if (l.event != 0 || l.line != 0) return -1;
    g_store.push_back({0, {l}});
    return 0;
  }
  if (l.line == 0) {
    if (l.event == 0) {
      g_store[0] = {0, {l}};
      return 0;
    }
    size_t at = 0;
    if (!FindEvent(l.event - 1, &at)) return -1;
    Event e = {l.event, {l}};
    if (at + 1 < g_store.size()) g_store[at + 1] = std::move(e);
    else g_store.push_back(std::move(e));
    return 0;
  }
  Event* e = FindEvent(l.event);
  if (!e) return -1;
  e->lines.push_back(l);
  return 0;
}

// ---- Lists ----

void Rebuild() {
  // This also forgets the highlight, so a caller that wants one must call Highlight or
  // SelectionRule afterwards.
  ClearLists();
  if (g_store.empty()) return;
  List_SetColumnTitle(2, 0, "Contents");
  List_SetColumnTitle(2, 1, "Symbol");
  List_SetColumnTitle(2, 2, "Data");
  size_t i = 0;
  for (; i < g_store.size() && g_store[i].number == 0; ++i)
    for (const Line& l : g_store[i].lines) {
      List_SetCell(2, 0, g_list2_rows, l.contents);
      List_SetCell(2, 1, g_list2_rows, l.symbol);
      List_SetCell(2, 2, g_list2_rows, l.data);
      ++g_list2_rows;
    }
  List_SetColumnTitle(1, 0, "No");
  List_SetColumnTitle(1, 1, "Contents");
  List_SetColumnTitle(1, 2, "Symbol");
  List_SetColumnTitle(1, 3, "Data");
  for (; i < g_store.size(); ++i)
    for (const Line& l : g_store[i].lines) {
      const int32_t row = static_cast<int32_t>(g_rows.size());
      // Leaves just the inner loop, but the row count no longer grows, so each later event stops
      // here at once too.
      if (row >= LIST_MAX_ROWS) break;
      g_rows.push_back({g_store[i].number, &l});
      // Numbers rows, not events. If event 1 has two lines, event 2 stands in row 3 and shows No
      // 3, which is why RowOfEvent and RowRef::event translate between the two.
      List_SetCell(1, 0, row, NumString(row + 1));
      List_SetCell(1, 1, row, l.contents);
      List_SetCell(1, 2, row, l.symbol);
      List_SetCell(1, 3, row, l.data);
    }
  List_Refresh(1);
  List_Refresh(2);
}

int32_t RowCount() { return static_cast<int32_t>(g_rows.size()); }

// The list-1 row (from 1) of event n's own line; 0 when none.
int32_t RowOfEvent(int32_t n) {
  for (size_t r = 0; r < g_rows.size(); ++r)
    if (g_rows[r].event == n && g_rows[r].line->line == 0) return static_cast<int32_t>(r) + 1;
  return 0;
}

// Highlights n events from row r (from 1), each with its Continue lines; r = 0 highlights nothing.
void Highlight(int32_t r, int32_t n) {
  for (int32_t i = 0; i < g.hl_count; ++i)
    if (g.hl_first + i >= 0 && g.hl_first + i < RowCount()) List_SetRowAttr(1, g.hl_first + i, kNormal);
  g.hl_first = r - 1;
  g.hl_count = n;
  if (r <= 0) {
    g.hl_count = 0;
    List_SetCurrentRow(1, -1);
  } else {
    for (int32_t i = 0; i < g.hl_count && r - 1 + i < RowCount(); ++i) {
      List_SetRowAttr(1, r - 1 + i, g.edit_mode ? kAlarm : kGreyed);
      // The count grows while the loop runs: a next row whose contents start with 'C' belongs to
      // the event just painted and must not use up one of the n events. With r = 2, n = 1 and 'C'
      // in rows 3 and 4, the count goes from 1 to 2 to 3, and rows 2 to 4 are painted.
      if (r + i < RowCount() && g_rows[r + i].line->contents[0] == 'C') ++g.hl_count;
    }
    // More events may be asked for than there are rows, as while events are still arriving; the
    // kept count must not reach past the list.
    g.hl_count = std::min(g.hl_count, RowCount() - (r - 1));
    List_SelectRange(1, r - 1, g.hl_count, 0);
    List_SetCurrentRow(1, r - 1);
  }
  // The ALL key is set from the reported range, not from the press. A register with a single event
  // never shows ALL, as that range is the same as choosing the event.
  List_SetAll(1, g.from == 1 && g.to == g.count && g.count >= 2 ? 1 : 0);
  List_SetTopRow(2, 0);
  List_Refresh(1);
}

// A range that is just the current event does not count as chosen: current 3 with 3,3 gives false,
// 2,5 gives true. 0,0 with current 3 also gives true, which is why ButtonRules tests 0,0
// separately.
bool RangeChosen() { return !(g.current == g.from && g.from == g.to); }

// Takes a start of 0 as event 1 and cuts the end to the event count: 1,99 in a register of 12
// events asks Highlight for 12 events. If the first event has no row yet, the highlight is
// cleared.
void HighlightRange() {
  const int32_t f = g.from == 0 ? 1 : g.from;
  const int32_t t = std::min(g.to, g.count);
  const int32_t row = RowOfEvent(f);
  Highlight(row, row ? t - f + 1 : 0);
}

// Outside edit mode the current event alone is highlighted, whatever the range says.
void SelectionRule() {
  if (!g.edit_mode || !RangeChosen()) {
    const int32_t row = RowOfEvent(g.current);
    Highlight(row, row ? 1 : 0);
  } else {
    HighlightRange();
  }
}

void KnobFollowsList() {
  if (RowCount() == 0) return;
  // The last top row that still fills the list: 20 rows give a knob range of 1 to 15, with rows 15
  // to 20 in view. Six rows or fewer leave the knob at 1.
  const int32_t top = std::max(1, RowCount() - (kVisibleRows - 1));
  NB_SetLabel(kNoKnob, "No");
  NB_SetRange(kNoKnob, 1, top);
  NB_SetVar(kNoKnob, std::clamp(List_GetTopRow(1) + 1, 1, top));
}

bool Highlighted() { return g.hl_first >= 0 && g.hl_first < RowCount(); }

void ButtonRules() {
  const bool work_data = g_list2_rows > 0;
  // Inserting needs edit mode, both insert flags, fewer than 99 events, at least one free cell and
  // a work register event to insert.
  const bool insert = g.edit_mode && g.insert_mode && g.insert_enable && g.count < kMaxEvents && g.remain >= 1 &&
                      work_data;
  bool grey[7] = {!insert, !insert, !(g.edit_mode && Highlighted()),
                  !(g.edit_mode && g.insert_mode && Highlighted() && work_data), !(g.edit_mode && g.current > 1),
                  !(g.edit_mode && g.current < g.count)};
  // The overrides come after the single conditions. A chosen range leaves just Delete open, since
  // it alone sends both ends of a range; an empty range or one starting past the last event then
  // closes Delete too.
  if (RangeChosen()) grey[0] = grey[1] = grey[3] = grey[4] = grey[5] = true;
  if ((g.from == 0 && g.to == 0) || g.from > g.count) grey[0] = grey[1] = grey[2] = grey[3] = true;
  for (int32_t i = 0; i < 6; ++i) BT_SetInhibit(49 + i, grey[i] ? 1 : 0);
}

void DrawHeader() {
  // Nothing is drawn while a popup or box is open, so a value that arrives meanwhile is kept in g
  // but shows at the next call.
  if (GetTopPopup() || Box_GetOpenKind()) return;
  char text[128];
  Fill_RectUpd(100, 86, 700, 102, kBand);
  const int32_t reg = MacroEditRegister;
  const char* name = reg >= 1 && reg <= ONLINE_EDIT_NAMES ? MacroEditNames[reg - 1] : "";
  std::snprintf(text, sizeof text, "%-3d   Name: %s", reg, name);
  Draw_TextUpd(100, 88, text, kFont, kWhite);
  if (g.edit_mode && RangeChosen()) std::snprintf(text, sizeof text, "From: %3d   To: %3d", g.from, g.to);
  else std::snprintf(text, sizeof text, "Current Event No: %d", g.current);
  Draw_TextUpd(310, 88, text, kFont, kWhite);
  std::snprintf(text, sizeof text, "Remaining Memory: %4.1f%%", g.remain * 100.0 / kTotalCells);
  Draw_TextUpd(520, 88, text, kFont, kWhite);
  Fill_RectUpd(100, 298, 400, 314, kBand);
  Draw_TextUpd(100, 300, "Event", kFont, kWhite);
}

// Two decimal numbers with one character between them.
bool ReadTwo(const char* what, const char* value, int32_t hi, int32_t* a, int32_t* b) {
  int32_t first = 0, second = 0;
  if (!Num_Read(what, value, 0, hi, &first)) return false;
  // Steps over the first number by hand to find the second. For "3,12" p stops at the comma and
  // the second read starts at "12"; "3" alone ends here and is refused. The outputs are written
  // when both numbers are good, so a refused text leaves them unchanged.
  const char* p = value;
  while (*p == ' ' || *p == '\t') ++p;
  if (*p == '+' || *p == '-') ++p;
  while (*p >= '0' && *p <= '9') ++p;
  if (*p == '\0' || !Num_Read(what, p + 1, 0, hi, &second)) return false;
  *a = first;
  *b = second;
  return true;
}

// ---- Value handlers ----

void OnModifyFlags(const char* s) {
  if (s[0] == '1') Net_SendCommandF("put %s%s#%d", kPrefix, kEventData, 0);
  bool any = false;
  // Looks at the events after the work register's; testing the character before as well keeps the
  // scan from passing the end of a short or empty text. Without a '1' there, nothing is copied and
  // the function returns after the two add commands.
  for (int32_t i = 1; i < kModifyFlagsSize - 1 && s[i - 1] != '\0' && s[i] != '\0'; ++i) any = any || s[i] == '1';
  if (any) SafeStrCopy(g.modify_flags, s, sizeof g.modify_flags);
  Send("add", kInfo);
  Send("add", kRange);
  if (g.modify_flags[0] == '\0') return;
  if (g.modify_flags[0] == '1') Net_SendCommandF("put %s%s#%d", kPrefix, kEventData, 0);
  // Character i stands for event i: "0101" sends the command for events 1 and 3. Going upwards
  // matters because PutLine refuses an event whose predecessor is not stored.
  for (int32_t i = 1; i <= kMaxEvents && g.modify_flags[i - 1] != '\0'; ++i)
    if (g.modify_flags[i] == '1') Net_SendCommandF("put %s%s#%d", kPrefix, kEventData, i);
  g.modify_flags[0] = '\0';
}

void OnInfo(const char* value) {
  int32_t current = 0, count = 0;
  if (!ReadTwo("On Line Edit register info", value, kMaxEvents, &current, &count)) return;
  g.current = current;
  size_t at = 0;
  // The store is in number order, so everything from event count + 1 to the end is surplus. When
  // the count falls from 5 to 3, event 4 is found and events 4 and 5 are erased.
  const bool released = FindEvent(count + 1, &at) != nullptr;
  if (released) g_store.erase(g_store.begin() + static_cast<std::ptrdiff_t>(at), g_store.end());
  const bool changed = count != g.count;
  g.count = count;
  // A release also rebuilds: the lists must not keep texts of released lines.
  if (changed || released) Rebuild();
  ButtonRules();
  const int32_t row = RowOfEvent(g.current);
  if (row && g.current == g.from && g.from == g.to) Highlight(row, 1);
  KnobFollowsList();
}

void OnRange(const char* value) {
  int32_t from = 0, to = 0;
  if (!ReadTwo("On Line Edit range", value, kMaxEvents, &from, &to)) return;
  g.from = from;
  g.to = to;
  DrawHeader();
  if (g.edit_mode) {
    if ((g.from == 0 && g.to == 0) || g.from > g.count) Highlight(0, 0);
    else HighlightRange();
  }
  KnobFollowsList();
  // Runs after the highlight has been set, because Delete and Modify depend on Highlighted().
  ButtonRules();
}

void OnValue(const char* path, const char* value) {
  if (Is(path, kEditMode)) {
    if (std::strstr(value, "true")) {
      // The store is emptied just on the change into edit mode; a repeated "true" keeps the events
      // already received.
      if (!g.edit_mode) {
        ReleaseStore();
        Send("add", kRecall);
      }
      g.edit_mode = 1;
    } else if (std::strstr(value, "false")) {
      g.edit_mode = 0;
    }
    // Shared with the register pages, and read by MacroOnLineEdit_Create on the next entry.
    PanelMacro.edit_mode = g.edit_mode;
    SelectionRule();
    ButtonRules();
    DrawHeader();
  } else if (Is(path, kRecall)) {
    int32_t reg = 0;
    if (!Num_Read("On Line Edit register", value, 0, PANEL_MACRO_REGISTERS, &reg)) return;
    // The same register reported again keeps its events; a different one empties the store before
    // its own events arrive.
    if (reg == MacroEditRegister) return;
    ReleaseStore();
    Send("add", kEditMode);
    MacroEditRegister = reg;
    DrawHeader();
  } else if (Is(path, kModifyFlag)) {
    OnModifyFlags(value);
  } else if (Is(path, kInfo)) {
    OnInfo(value);
  } else if (Is(path, kRemain)) {
    int32_t remain = 0;
    if (!Num_Read("On Line Edit remaining cells", value, 0, INT32_MAX, &remain)) return;
    g.remain = remain;
    DrawHeader();
  } else if (Is(path, kRange)) {
    OnRange(value);
  } else if (Is(path, kInsertMode)) {
    // Any other text leaves the mode as it was.
    if (std::strcmp(value, "Edit Insert") == 0) g.insert_mode = 1;
    else if (std::strcmp(value, "Auto Insert") == 0) g.insert_mode = 0;
    ButtonRules();
  } else if (Is(path, kInsertEnable)) {
    if (std::strcmp(value, "true") == 0) g.insert_enable = 1;
    else if (std::strcmp(value, "false") == 0) g.insert_enable = 0;
    ButtonRules();
  } else if (Is(path, kEventData)) {
    MacroEdit_SplitWords(value);
    // Must follow SplitWords directly, as storing a line may have moved the lines that g_rows and
    // the list cells point to.
    Rebuild();
    SelectionRule();
    ButtonRules();
    KnobFollowsList();
  }
}

void OnButton(intptr_t path) {
  if (MenuMacro_IsItem(path, "LOCAL@Macro@Reg@On Line Edit@Before")) {
    Net_SendCommandF("put %sInsert#Before", kPrefix);
  } else if (MenuMacro_IsItem(path, "LOCAL@Macro@Reg@On Line Edit@After")) {
    Net_SendCommandF("put %sInsert#After", kPrefix);
  } else if (MenuMacro_IsItem(path, "LOCAL@Macro@Reg@On Line Edit@Delete")) {
    if (!RangeChosen()) Net_SendCommandF("put %sDelete#%d,%d", kPrefix, g.current, g.current);
    else Net_SendCommandF("put %sDelete#%d,%d", kPrefix, g.from, g.to);
  } else if (MenuMacro_IsItem(path, "LOCAL@Macro@Reg@On Line Edit@Modify")) {
    if (!Highlighted()) return;
    // The event number comes from the row, because row and event numbers part as soon as an event
    // has continuation lines.
    const int32_t e = g_rows[static_cast<size_t>(g.hl_first)].event;
    Net_SendCommandF("put %sModify#%d,%d", kPrefix, e, e);
  } else if (MenuMacro_IsItem(path, "LOCAL@Macro@Reg@On Line Edit@Previous")) {
    Net_SendCommandF("put %sRun#Previous", kPrefix);
  } else if (MenuMacro_IsItem(path, "LOCAL@Macro@Reg@On Line Edit@Next")) {
    Net_SendCommandF("put %sRun#Next", kPrefix);
  }
}

void OnAllKey() {
  if (List_IsAll(1)) {
    // ALL has no meaning outside edit mode, so the key is put out again and nothing is sent.
    if (!g.edit_mode) {
      List_SetAll(1, 0);
      List_Refresh(1);
      return;
    }
    Highlight(RowCount() > 0 ? 1 : 0, RowCount());
    // While all events are chosen the knob has a single position, and MacroOnLineEdit_Proc ignores
    // its turns as long as ALL is lit.
    NB_SetRange(kNoKnob, 1, 1);
    NB_SetVar(kNoKnob, 1);
    Net_SendCommandF("put %s%s#1,99", kPrefix, kRange);
  } else {
    if (!g.edit_mode) return;
    Highlight(RowCount() > 0 ? 1 : 0, 1);
    NB_SetRange(kNoKnob, 1, std::max(1, RowCount() - (kVisibleRows - 1)));
    NB_SetVar(kNoKnob, 1);
    Net_SendCommandF("put %s%s#0,0", kPrefix, kRange);
  }
  ButtonRules();
}

// ---- Reading a line ----

// The fields of a line: cut at ',' with a run of commas as one separator; comma tells whether a
// separator followed the field.
struct Field {
  const char* text;
  size_t size;
  bool comma;
};
// The fields point into value and live no longer than it does. No field is ever empty: "1,,0,Cut
// ," gives "1", "0" and "Cut ", each with comma set.
std::vector<Field> SplitFields(const char* value) {
  std::vector<Field> fields;
  const char* p = value;
  while (*p == ',') ++p;
  while (*p) {
    const char* end = std::strchr(p, ',');
    if (!end) {
      fields.push_back({p, std::strlen(p), false});
      break;
    }
    fields.push_back({p, static_cast<size_t>(end - p), true});
    p = end;
    while (*p == ',') ++p;
  }
  return fields;
}

// Cuts a text that is too long and always ends it with a zero; size must be at least 1.
void CopyField(const Field& f, char* out, size_t size) {
  const size_t n = std::min(f.size, size - 1);
  std::memcpy(out, f.text, n);
  out[n] = '\0';
}

bool ReadNumber(const Field& f, int32_t lo, int32_t hi, int32_t* out) {
  char text[24];
  CopyField(f, text, sizeof text);
  return Num_Read("On Line Edit event data", text, lo, hi, out);
}

}  // namespace

int32_t MacroEdit_SplitWords(const char* value) {
  if (!value) return -1;
  const std::vector<Field> f = SplitFields(value);
  if (f.size() < 2 || !f[0].comma || !f[1].comma) {
    std::printf("%s", kSplitError);
    return -1;
  }
  Line l{};
  if (!ReadNumber(f[0], 0, kMaxEvents, &l.event)) return -1;
  int64_t line = 0;
  char text[24];
  CopyField(f[1], text, sizeof text);
  // Accepts negative numbers too; PutLine refuses them later.
  if (!Num_Read(nullptr, text, INT32_MIN, INT32_MAX, &line)) {
    Num_Read("On Line Edit event line", text, 0, INT32_MAX, &line);  // logs the refusal
    return -1;
  }
  l.line = static_cast<int32_t>(line);
  size_t next = 2;
  bool named = true;
  if (f.size() > 2 && f[2].comma) {
    char kind[kDataSize];
    CopyField(f[2], kind, sizeof kind);
    const size_t n = std::strlen(kind);
    // The last character of the contents field is always dropped; then the own line of an event
    // from 1 on gets the event number added.
    if (n > 0) kind[n - 1] = '\0';
    if (l.line == 0 && l.event >= 1) {
      char numbered[kDataSize + 16];
      char cut[kContentsSize];
      SafeStrCopy(cut, kind, sizeof cut);
      std::snprintf(numbered, sizeof numbered, "%s %d", cut, l.event);
      SafeStrCopy(l.contents, numbered, sizeof l.contents);
    } else {
      SafeStrCopy(l.contents, kind, sizeof l.contents);
    }
    next = 3;
  } else {
    // A line without a closed contents or symbol field is still stored, with the remaining texts
    // empty, so the event keeps its place and its successors are not refused.
    std::printf("%s", kSplitError);
    named = false;
  }
  if (named) {
    if (f.size() > 3 && f[3].comma) {
      CopyField(f[3], l.symbol, sizeof l.symbol);
      next = 4;
    } else {
      std::printf("%s", kSplitError);
      named = false;
    }
  }
  if (named) {
    const bool pattern_limit = std::strcmp(l.symbol, "PatternLimit") == 0;
    size_t used = 0;
    // Starts at field 5 and takes every second one, so the first part of each pair is never shown.
    for (size_t i = next + 1; i < f.size(); i += 2) {
      char v[kDataSize];
      CopyField(f[i], v, sizeof v);
      // For this one symbol On is shown as ToOff and Off as ToOn; other symbols show their values
      // unchanged.
      if (pattern_limit && std::strcmp(v, "On") == 0) SafeStrCopy(v, "ToOff", sizeof v);
      else if (pattern_limit && std::strcmp(v, "Off") == 0) SafeStrCopy(v, "ToOn", sizeof v);
      if (used > 0 && used + 1 < sizeof l.data) l.data[used++] = ' ';
      for (const char* c = v; *c && used + 1 < sizeof l.data; ++c) l.data[used++] = *c;
      l.data[used] = '\0';
    }
  }
  return PutLine(l);
}

int32_t MacroOnLineEdit_Create(int32_t on) {
  if (on) {
    // The flag admits one entry: it is set just before the page is requested and cleared once
    // used. Without it the visit is redirected to the file page.
    if (!MenuMacroEditFlag) {
      RequestedPageId = MACRO_FILE_PAGE;
      return -1;
    }
    ClearLists();
    MenuMacroEditFlag = 0;
    g.edit_mode = PanelMacro.edit_mode;
    for (const char* item : kEntryItems) Send("add", item);
    // If an edit is already running, the page just follows the recalled register; otherwise it has
    // the chosen register recalled, and Recall is subscribed when edit mode turns true.
    if (g.edit_mode) Send("add", kRecall);
    else Net_SendCommandF("put %s%s#%d", kPrefix, kRecall, MacroEditRegister);
    DrawHeader();
    return 0;
  }
  MenuMacroEditFlag = 0;
  ReleaseStore();
  g = PageState{};
  // Zero would mean that the first row is highlighted.
  g.hl_first = -1;
  PanelMacro.edit_mode = 0;
  MacroEditRegister = 0;
  std::memset(MacroEditNames, 0, sizeof MacroEditNames);
  Net_SendCommandF("put %s%s#false", kPrefix, kEditMode);
  Send("remove", kRecall);
  for (const char* item : kEntryItems) Send("remove", item);
  return 1;
}

int32_t MacroOnLineEdit_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (!a || !b || ScreenSaver_IsActive()) break;
      OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
      break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_KNOBVAR:
      if (a == kNoKnob && !List_IsAll(1)) {
        // The knob counts from 1, the list's top row from 0.
        List_SetTopRow(1, static_cast<int32_t>(b) - 1);
        NB_SetVar(kNoKnob, static_cast<double>(b));
      }
      break;
    case LMSG_SBSEL:
      if (a == 0) KnobFollowsList();
      break;
    case LMSG_LISTFLASH:
      if (a == 1) OnAllKey();
      break;
    default: break;
  }
  return 0;
}
