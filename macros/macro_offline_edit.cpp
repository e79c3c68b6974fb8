// The File > Macro > Off Line Edit page: one panel macro register edited as the lines of
// MacroEdit.PMR, field by field from the value lists and prompts, stored to any unlocked register.
#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/list.h"
#include "components/panes.h"
#include "components/reglist.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/numbers.h"
#include "core/pages.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/text.h"
#include "files/macro_file.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "macros/macro_edit_file.h"
#include "macros/menu_macro.h"
#include "macros/menu_macro_pages.h"
#include "macros/panel_macro.h"

// Runs the page on which one panel macro register is edited as a list of text lines. Opening the
// page reads the edit file into MacroEdit.lines, and the page procedure then turns list, knob,
// button and touch messages into a change of the selected line, field or value row held in g.
// Edits work on the selected line, and AfterEdit then brings list 1, the number knob and the
// button states back in step, while field keys are painted at the next tick. Storing goes through
// a number box whose answer checks the register lock, writes the file and requests the next page.
// Closing the page deletes the edit file unless a store has just written it.
int32_t MacroEditUnsaved = 0;

// ---- Descriptor tables ----------------------------------------------------------------------------

namespace {
constexpr ButtonRecord Key(int32_t id, const char* label, int32_t x, const char* item, const char* caption = nullptr) {
  return MenuMacro_Key(id, label, BT_MOMENTARY, x, 448, item, caption);
}
}  // namespace

// The part of each item after the kItem prefix names the action that OnButton picks, so a renamed
// item needs the same change there. ButtonRules and Fail address these buttons by the ids 49 to
// 54.
const ButtonRecord MacroOffLineEditButtons[] = {
    Key(49, "Insert\nBefore", 112, "LOCAL@File@Macro@Off Line Edit@InsertBefore#*", "Edit"),
    Key(50, "Append", 210, "LOCAL@File@Macro@Off Line Edit@Append#*", "Edit"),
    Key(51, "Delete", 308, "LOCAL@File@Macro@Off Line Edit@Delete#*", "Edit"),
    Key(52, "Set", 406, "LOCAL@File@Macro@Off Line Edit@Set#*"),
    Key(53, "Store", 504, "LOCAL@File@Macro@Off Line Edit@Store#*"),
    Key(54, "Exit", 602, "LOCAL@File@Macro@Off Line Edit@Exit#*"),
    {-1},
};
// List 1 shows the macro lines, one row per line. List 2 shows the values of the selected field;
// SelectField replaces its second title with the heading of the value list.
const ListRecord MacroOffLineEditLists[] = {
    {1, 4, 6, 100, 100, {"No", "Contents", "Symbol", "Data"}, {35, 65, 175, 275}, {LIST_SEPARATOR_NONE}, 0, 1, 0,
     100, 253, 0},
    {2, 2, 4, 100, 314, {"No", ""}, {35, 200}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 314, 423, 0},
    {0},
};
// Knob 1 moves through the macro lines and knob 3 through the rows of list 2. Knob 4 is absent
// because FollowNumberKnob pushes it just for entries that ask for a number.
const KnobRecord MacroOffLineEditKnobs[] = {
    {1, "No", 16, 1, 1, "Panel@Common@Knob0", 1},
    {3, "No", 16, 1, 1, "Panel@Common@Knob2", 1},
    {0},
};
const PageProcPair MacroOffLineEditPagePair = {MacroOffLineEdit_Proc, MacroOffLineEdit_Create};

namespace {

constexpr const char kItem[] = "LOCAL@File@Macro@Off Line Edit@";
constexpr const char kOpenFailure[] = "File:%s--Func:%s--Line:%d--Open macro file failure!\n";
constexpr const char kLockedMessage[] = "[Store]\ncannot be executed.\nMacro register is locked.";
constexpr const char kNoFileMessage[] = "It was not possible to make a file.";
constexpr const char kChangeQuestion[] = "Do you want to store the current macro and\nto change the menu?";
constexpr uint32_t kErrorPage = 0x99000000;
// Field 0 is the line's kind, field 1 its type and fields 2 to 13 are params[0] to params[11],
// hence the f - 2 throughout. It must stay MACRO_EDIT_PARAMS + 2.
constexpr int32_t kFields = 14;
constexpr int32_t kLineKnob = 1, kRowKnob = 3, kNumberKnob = 4;
constexpr int32_t kQuestionIcon = 1, kErrorIcon = 2;
constexpr int32_t kLogCategory = 15;
constexpr int32_t kStoreOk = 0, kStoreLocked = 1, kStoreNoFile = 2;
constexpr RgbColor kBlank = 0x232328, kBand = 0x100E18, kWhite = 0xFFFFFF, kBlack = 0x000000;

struct Prompt {
  const char* symbol;  // null: any
  const char* entry;
  const char* label;
  int32_t lo, hi;
};
// A row matches on the entry text together with the heading of the value list. "Input Button No"
// occurs twice, so the symbol decides between 1 to 8 and 1 to 32. PromptRange may still change the
// upper limit.
constexpr Prompt kPrompts[] = {
    {nullptr, "Input Xpt No", "Xpt No", 1, 300},
    {"Time", "Input Frame", "Frame", 0, 999},
    {"Register", "Input Register No", "Register No", 1, 99},
    {"Button", "Input Button No", "Button No", 1, 8},
    {"DestinationButton", "Input Dest Button No", "Dest Button\nNo", 1, 128},
    {"KeyBusButton", "Input Button No", "Button No", 1, 32},
    {"Source", "Input Source No", "Source No", 1, 1024},
};

struct Knob3Label {
  const char* symbol;
  const char* label;
};
// Symbols listed here get a shortened or two-line knob label; SetKnob3Label builds "<symbol> No"
// for the others.
constexpr Knob3Label kKnob3Labels[] = {
    {"Timecode", "Timecode\nNo"},       {"TransitionType", "Transition\nType No"},
    {"KeyPriority", "KeyPriority\nNo"}, {"UtilityModule", "Utility\nModule No"},
    {"KeyTransitionType", "KeyTransi\ntionType No"}, {"UtilityStatus", "UtilityStatus\nNo"},
    {"DestinationButton", "Dest Button\nNo"}, {"FMLoopMode", "FMLoop\nMode No"},
    {"KeyBusButton", "Button No"},     {"AuxMixBus", "AuxMix\nBus No"},
    {"AuxMixStatus", "AuxMix\nStatus No"},
};

// Plain is a store from the Store button, where all lines are complete. ThenChange follows a yes
// to the page change question, which can come in the middle of an edit.
enum class StoreMode { Plain, ThenChange };

struct EditorState {
  int32_t current;  // line index
  int32_t field;
  // StoreAnswer and WriteStore count registers from 1, so 1 is added or taken off wherever the two
  // meet.
  int32_t store_register;  // 0-based
  uint32_t return_page;
  uint32_t requested;  // the page asked for while edits were unsaved
  bool face_switch;
  int32_t question;    // the store question's pane
  StoreMode mode;
  // Set while a store answer is handled and shown by ShowStoreResult at a later tick, which puts
  // it back to kStoreOk.
  int32_t store_result;
  // True once WriteStore has succeeded; it stops the closing page from deleting the file just
  // written.
  bool keep_file;
  bool failed;
  int32_t redraw;
  // List 2 and the knobs.
  std::vector<std::string> values;  // row 0 the heading
  int32_t value_row;                // 0-based among the entries
  bool number_shown;
  int32_t number, number_max;
  // The number offered when a parameter holds no usable one. It is the one member that survives
  // reopening the page.
  int32_t last_number;
  char knob3_label[48];
  char title[96];
  char knob4_label[24];
};
EditorState g;

// Display texts of list 1 (kept alive for the cells).
std::vector<std::string> g_data;
std::vector<MacroEditLine>& Lines() { return MacroEdit.lines; }
int32_t Count() { return static_cast<int32_t>(Lines().size()); }
// The pointer goes stale when a line is inserted or erased, so fetch it again after such a change.
// It is null when the index is outside the list.
MacroEditLine* Current() { return g.current >= 0 && g.current < Count() ? &Lines()[static_cast<size_t>(g.current)] : nullptr; }

bool IsComment(const MacroEditLine& l) { return std::strcmp(l.kind, "#") == 0; }
bool IsEvent(const MacroEditLine& l) { return std::strcmp(l.kind, "Event") == 0; }
bool IsContinue(const MacroEditLine& l) { return std::strcmp(l.kind, "Continue") == 0; }
const MacroEventTypeRow* TypeOf(const MacroEditLine& l) { return MacroEdit_FindType(l.type); }

// Continue lines do not count towards MACRO_EDIT_MAX_EVENTS. Turning one into an Event line does,
// which is why SetAllowed looks at the line after the current one.
int32_t EventCount() {
  int32_t n = 0;
  for (const MacroEditLine& l : Lines()) n += IsEvent(l) ? 1 : 0;
  return n;
}

bool Blank(const char* text) {
  for (const char* c = text; *c; ++c)
    if (*c != ' ' && *c != '\t') return false;
  return true;
}

// A non-comment line has a kind, a known type and no value "-"; a comment holds more than blanks,
// and a comment to be stored is not "-" either (lines may still be added after one).
bool Complete(const MacroEditLine& l, bool stored = true) {
  if (IsComment(l)) return !Blank(l.params[0]) && (!stored || std::strcmp(l.params[0], "-") != 0);
  const MacroEventTypeRow* t = TypeOf(l);
  if (l.kind[0] == '\0' || !t) return false;
  for (int32_t k = 0; k < t->count; ++k)
    if (std::strcmp(l.params[k], "-") == 0 || l.params[k][0] == '\0') return false;
  return true;
}
// An empty list passes, so callers that need content also test Current or AnyEventLine.
bool AllComplete(bool stored) {
  for (const MacroEditLine& l : Lines())
    if (!Complete(l, stored)) return false;
  return true;
}
bool AnyEventLine() {
  for (const MacroEditLine& l : Lines())
    if (!IsComment(l) && Complete(l)) return true;
  return false;
}

// A Continue line may stand at index i: not first, not after a comment, and not after one of the
// types that take no further action (a type the table does not know is not one of them).
bool ContinueAllowed(int32_t i) {
  if (i <= 0) return false;
  const MacroEditLine& before = Lines()[static_cast<size_t>(i - 1)];
  if (IsComment(before)) return false;
  const MacroEventTypeRow* t = TypeOf(before);
  return !t || t->continuable;
}

// A Continue line depends on the line before it. When that line is deleted or gets another kind or
// type, this makes the follower an event of its own. An index past the end or a line of another
// kind is left alone.
void ToEvent(int32_t i) {
  if (i >= 0 && i < Count() && IsContinue(Lines()[static_cast<size_t>(i)]))
    SafeStrCopy(Lines()[static_cast<size_t>(i)].kind, "Event", MACRO_EDIT_KIND_SIZE);
}

// ---- Lists ----

void Relabel() {
  // An edit holds at most MACRO_EDIT_MAX_LINES lines, so every event number fits its label.
  int32_t event = 0;
  for (MacroEditLine& l : Lines()) {
    // Just Event lines take a number: Event, Continue, Event is labelled "Event 1", "Continue",
    // "Event 2".
    if (IsEvent(l) && event < MACRO_EDIT_MAX_LINES) std::snprintf(l.row_label, sizeof l.row_label, "Event %d", ++event);
    else SafeStrCopy(l.row_label, l.kind, sizeof l.row_label);
  }
}

void FillLineList() {
  Relabel();
  List_Clear(1);
  // Sized in one go before any cell is set, because growing the vector later could move strings
  // whose text the cells already refer to.
  g_data.assign(Lines().size(), std::string());
  for (int32_t i = 0; i < Count(); ++i) {
    const MacroEditLine& l = Lines()[static_cast<size_t>(i)];
    std::string& d = g_data[static_cast<size_t>(i)];
    if (IsComment(l)) {
      d = l.params[0];
    } else if (const MacroEventTypeRow* t = TypeOf(l)) {
      for (int32_t k = 0; k < t->count; ++k) d += (k ? " " : "") + std::string(l.params[k]);
    }
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, l.row_label);
    List_SetCell(1, 2, i, l.type);
    List_SetCell(1, 3, i, d.c_str());
  }
  List_SetCurrentRow(1, g.current);
  List_Refresh(1);
  // The knob counts from 1 while g.current counts from 0, and an empty list still gets the range 1
  // to 1.
  NB_SetRange(kLineKnob, 1, std::max(1, Count()));
  NB_SetVar(kLineKnob, g.current + 1);
}

// The label of field f of the current line ("" for none).
const char* FieldLabel(int32_t f) {
  const MacroEditLine* l = Current();
  if (!l) return "";
  if (f == 0) return "Con\ntents";
  if (f == 1) {
    if (IsEvent(*l)) return "Event";
    if (IsContinue(*l)) return "Con\ntinue";
    return IsComment(*l) ? "#" : "";
  }
  // An empty label means the line has no such field. With two parameters, fields 2 and 3 have
  // labels and field 4 has none, so DrawFields blanks it, a touch on it selects nothing and Set
  // does not advance to it.
  const MacroEventTypeRow* t = TypeOf(*l);
  if (!t || IsComment(*l) || f - 2 >= t->count) return "";
  return t->params[f - 2].label;
}

// The value list of field f of the current line.
std::vector<std::string> ValuesOf(int32_t f) {
  std::vector<std::string> v;
  const MacroEditLine* l = Current();
  if (!l) return v;
  // The list keeps four entries even without comments, the last being empty, so rows 0 and 1 stay
  // "Event" and "Continue" as GreyKindRows expects.
  if (f == 0) return {"Contents", "Event", "Continue", MacroFileCommentOffered ? "#" : ""};
  if (f == 1) {
    v.push_back("Type");
    if (IsComment(*l)) {
      v.push_back("#");
      return v;
    }
    // An Event line may take any type in the table. For a Continue line the list holds the
    // continuable types for display; SetAllowed refuses a change because its type comes from the
    // line before.
    for (const MacroEventTypeRow& t : MacroEventType)
      if (IsEvent(*l) || t.continuable) v.push_back(t.name);
    return v;
  }
  const MacroEventTypeRow* t = TypeOf(*l);
  if (!t) return v;
  return MacroParamValues(*t, f - 2);
}

const char* CurrentValue(int32_t f) {
  const MacroEditLine* l = Current();
  if (!l) return "";
  if (f == 0) return l->kind;
  if (f == 1) return IsComment(*l) ? "#" : l->type;
  return l->params[f - 2];
}

void SetKnob3Label(const std::string& symbol) {
  for (const Knob3Label& k : kKnob3Labels)
    if (symbol == k.symbol) {
      SafeStrCopy(g.knob3_label, k.label, sizeof g.knob3_label);
      NB_SetLabel(kRowKnob, g.knob3_label);
      return;
    }
  std::snprintf(g.knob3_label, sizeof g.knob3_label, "%s No", symbol.c_str());
  NB_SetLabel(kRowKnob, g.knob3_label);
}

// Row 0 of g.values is the heading, so entry r is found at g.values[r + 1]. A field without values
// has 0 rows.
int32_t Rows() { return std::max(0, static_cast<int32_t>(g.values.size()) - 1); }

// Row 0 is "Event" and row 1 "Continue" when the kind field is selected. Greying only shows the
// state; SetAllowed is what blocks the edit.
void GreyKindRows() {
  if (g.field != 0) return;
  const MacroEditLine* l = Current();
  List_SetRowAttr(2, 1, l && !ContinueAllowed(g.current) ? 1 : 0);
  List_SetRowAttr(2, 0, EventCount() >= MACRO_EDIT_MAX_EVENTS ? 1 : 0);
  List_Refresh(2);
}

void ShowValueRow(int32_t row) {
  // The inner max keeps the clamp valid when there are no rows. The row is then 0 and
  // SelectedEntry returns an empty string.
  g.value_row = std::clamp(row, 0, std::max(0, Rows() - 1));
  List_SetCurrentRow(2, g.value_row);
  List_Refresh(2);
  NB_SetRange(kRowKnob, 1, std::max(1, Rows()));
  NB_SetVar(kRowKnob, g.value_row + 1);
}

// Loads the values of field f into list 2 and selects the one the line holds now. A value not in
// the list, such as a typed number, leaves the first row selected. The number knob is not touched
// here, so FollowNumberKnob must run afterwards when the field may need it.
void SelectField(int32_t f) {
  g.field = f;
  g.values = ValuesOf(f);
  List_Clear(2);
  List_SetColumnTitle(2, 0, "No");
  List_SetColumnTitle(2, 1, g.values.empty() ? "" : g.values[0].c_str());
  int32_t selected = 0;
  for (int32_t r = 0; r < Rows(); ++r) {
    List_SetCell(2, 0, r, NumString(r + 1));
    List_SetCell(2, 1, r, g.values[static_cast<size_t>(r + 1)].c_str());
    const char* current = CurrentValue(f);
    if (current[0] && g.values[static_cast<size_t>(r + 1)] == current) selected = r;
  }
  SetKnob3Label(g.values.empty() ? std::string() : g.values[0]);
  ShowValueRow(selected);
  GreyKindRows();
  g.redraw = 1;
}

std::string SelectedEntry() {
  return g.value_row >= 0 && g.value_row < Rows() ? g.values[static_cast<size_t>(g.value_row + 1)] : std::string();
}

// ---- Knob 4 ----

const Prompt* NumericPrompt() {
  // Kind and type are chosen from lists alone, so fields 0 and 1 have no numeric prompt.
  if (g.field < 2 || g.values.empty()) return nullptr;
  const std::string entry = SelectedEntry();
  for (const Prompt& p : kPrompts)
    if (entry == p.entry && (!p.symbol || g.values[0] == p.symbol)) return &p;
  return nullptr;
}

void PromptRange(const Prompt& p, int32_t* lo, int32_t* hi) {
  *lo = p.lo;
  *hi = p.hi;
  const MacroEditLine* l = Current();
  if (!l) return;
  const std::string symbol = p.symbol ? p.symbol : "";
  // The register limit depends on the line's type: 99 from the table, but 10 for the two wipe
  // snapshots, 4 for KeySnapshot and 399 for TimelineRecall. A Button number goes to 96 instead of
  // 8 when the first parameter contains "UtilityBox".
  if (symbol == "Register") {
    if (!std::strcmp(l->type, "WipeSnapshot") || !std::strcmp(l->type, "DMEWipeSnapshot")) *hi = 10;
    else if (!std::strcmp(l->type, "KeySnapshot")) *hi = 4;
    else if (!std::strcmp(l->type, "TimelineRecall")) *hi = 399;
  } else if (symbol == "Button" && std::strstr(l->params[0], "UtilityBox")) {
    *hi = 96;
  }
}

void HideNumber() {
  // The flag pairs each pop with the push in FollowNumberKnob; popping without it would take away
  // a table that does not belong to knob 4.
  if (!g.number_shown) return;
  NB_PopTable();
  g.number_shown = false;
}

void FollowNumberKnob() {
  const Prompt* p = NumericPrompt();
  if (!p) {
    HideNumber();
    return;
  }
  int32_t lo = 0, hi = 0;
  PromptRange(*p, &lo, &hi);
  const char* value = CurrentValue(g.field);
  int32_t n = 0;
  // Starts from the parameter's own number when it reads as one within the range. Otherwise a
  // frame starts at 0 and the rest at the last number used, clamped: after 120, a register limited
  // to 99 starts at 99.
  if (std::strcmp(value, "-") == 0 || std::strcmp(value, "Current") == 0 ||
      !Num_Read(nullptr, value, lo, hi, &n))
    n = std::strcmp(p->label, "Frame") == 0 ? 0 : std::clamp(g.last_number, lo, hi);
  g.last_number = n;
  SafeStrCopy(g.knob4_label, p->label, sizeof g.knob4_label);
  if (!g.number_shown) {
    // Static, so the record still exists after this call returns while the pushed table is in use.
    static KnobRecord knob = {kNumberKnob, "V4", 16, 0, 0, "Panel@Common@Knob3", 1};
    knob.minimum = lo;
    knob.maximum = hi;
    NB_PushTable(&knob);
    g.number_shown = true;
  }
  NB_SetLabel(kNumberKnob, g.knob4_label);
  // Set again even right after a push, because the knob may already be up for another field with
  // other limits.
  NB_SetRange(kNumberKnob, lo, hi);
  NB_SetVar(kNumberKnob, n);
  g.number = n;
  g.number_max = hi;
}

// ---- Button rules ----

bool SetAllowed() {
  const MacroEditLine* l = Current();
  if (!l) return false;
  const std::string v = SelectedEntry();
  const int32_t events = EventCount();
  // Changing the kind or type of this line turns a following Continue line into an event, so the
  // event limit has to allow for it.
  const bool next_continue = g.current + 1 < Count() && IsContinue(Lines()[static_cast<size_t>(g.current + 1)]);
  if (g.field == 0) {
    if (v == "Event" && events >= MACRO_EDIT_MAX_EVENTS) return false;
    // Here two events are added, this line and the Continue line after it. With 98 events the
    // result would be 100, so the change is refused from 98 on.
    if (v == "Event" && IsContinue(*l) && next_continue && events >= MACRO_EDIT_MAX_EVENTS - 1) return false;
    if (v == "Continue" && !ContinueAllowed(g.current)) return false;
    // The comment row stands empty when comments are not offered; setting it would leave the line
    // without a kind, and such a line is dropped with its type and values at the next line change.
    if (v.empty()) return false;
  }
  if (g.field == 1) {
    if (IsContinue(*l)) return false;
    // A new type makes the following Continue line an event, one more than the limit when 99 are
    // already there.
    if (next_continue && events >= MACRO_EDIT_MAX_EVENTS) return false;
  }
  // A line whose type is not in the table cannot be changed in any field, its kind included; it
  // can still be deleted. A line without a type yet is open to edits.
  return l->type[0] == '\0' || TypeOf(*l) != nullptr || IsComment(*l);
}

void ButtonRules() {
  // After a failed open all six buttons must stay inhibited, as Fail left them.
  if (g.failed) return;
  const MacroEditLine* l = Current();
  // A new line may be added only when the existing ones are complete, though a comment still
  // reading "-" is let through. Store below is stricter and also needs at least one complete line
  // that is not a comment.
  const bool insert = l && Count() < MACRO_EDIT_MAX_LINES && AllComplete(false);
  BT_SetInhibit(49, insert ? 0 : 1);
  BT_SetInhibit(50, insert ? 0 : 1);
  // A single blank line is what an empty macro looks like, so there is nothing to delete.
  BT_SetInhibit(51, l && !(Count() == 1 && l->kind[0] == '\0') ? 0 : 1);
  BT_SetInhibit(52, SetAllowed() ? 0 : 1);
  BT_SetInhibit(53, AllComplete(true) && AnyEventLine() ? 0 : 1);
  BT_SetInhibit(54, 0);
}

// Run after a change of a line or value row. List 2 is not refilled, so the row chosen there stays
// selected.
void AfterEdit() {
  FillLineList();
  FollowNumberKnob();
  ButtonRules();
  g.redraw = 1;
}

// ---- Edits ----

void DropBlankLines() {
  auto& lines = Lines();
  // Lines without a kind are those inserted but not filled in. The last remaining line is kept
  // even if blank, so the list does not become empty.
  for (size_t i = 0; i < lines.size() && lines.size() > 1;) {
    if (lines[i].kind[0] == '\0') {
      lines.erase(lines.begin() + static_cast<std::ptrdiff_t>(i));
      // Erasing an earlier line shifts the selection: with Event, blank, Event and line index 2
      // current, the index becomes 1 and still means the same line.
      if (g.current > static_cast<int32_t>(i)) --g.current;
    } else {
      ++i;
    }
  }
  g.current = std::clamp(g.current, 0, Count() - 1);
}

void MakeCurrent(int32_t line) {
  DropBlankLines();
  g.current = std::clamp(line, 0, Count() - 1);
  FillLineList();
  SelectField(0);
  AfterEdit();
}

void InsertLine(bool append) {
  if (Count() >= MACRO_EDIT_MAX_LINES) return;
  MacroEditLine blank{};
  if (append) {
    Lines().push_back(blank);
    g.current = Count() - 1;
  } else {
    // g.current is left as it is and now means the new blank line. A Continue line pushed down
    // behind it keeps its kind until SetKind gives the blank line one; if the blank line is
    // dropped instead, the pair is as before.
    Lines().insert(Lines().begin() + g.current, blank);
  }
  FillLineList();
  SelectField(0);
}

void DeleteLine() {
  MacroEditLine* l = Current();
  if (!l) return;
  // Has to come before the erase, while the follower is still at g.current + 1.
  if (IsEvent(*l)) ToEvent(g.current + 1);
  if (Count() == 1) {
    *l = MacroEditLine{};
  } else {
    Lines().erase(Lines().begin() + g.current);
    g.current = std::min(g.current, Count() - 1);
  }
  FillLineList();
  SelectField(0);
}

// Empties all the values, then writes the placeholder into as many as the type takes. The new type
// must be in the line before the call, as it decides the count.
void ClearValues(MacroEditLine& l, const char* with) {
  for (auto& p : l.params) p[0] = '\0';
  if (const MacroEventTypeRow* t = TypeOf(l))
    for (int32_t k = 0; k < t->count; ++k) SafeStrCopy(l.params[k], with, MACRO_EDIT_VALUE_SIZE);
}

char g_text[MACRO_EDIT_VALUE_SIZE];

int32_t CommentAnswer(intptr_t text) {
  MacroEditLine* l = Current();
  const char* t = reinterpret_cast<const char*>(text);
  if (!l || !t) return 0;
  while (*t == ' ') ++t;
  for (auto& p : l->params) p[0] = '\0';
  // The size leaves room for 16 characters and the terminator. A blank answer becomes "-", which
  // keeps Store inhibited until the comment has text or is deleted.
  SafeStrCopy(l->params[0], Blank(t) ? "-" : t, MACRO_EDIT_COMMENT_CHARS + 1);
  AfterEdit();
  return 0;
}

int32_t NameAnswer(intptr_t text) {
  MacroEditLine* l = Current();
  const char* t = reinterpret_cast<const char*>(text);
  // The answer goes to the field selected now, which is why Set returns without advancing after
  // opening the keyboard.
  if (!l || !t || g.field < 2) return 0;
  while (*t == ' ') ++t;
  SafeStrCopy(l->params[g.field - 2], *t ? t : "-", MACRO_EDIT_VALUE_SIZE);
  AfterEdit();
  return 0;
}

// The field the timecode box was opened for. Set moves on to the next field while that box is
// open, so g.field would name the wrong parameter by the time the answer comes.
int32_t g_timecode_field = -1;
int32_t TimecodeAnswer(intptr_t value) {
  MacroEditLine* l = Current();
  const double* v = reinterpret_cast<const double*>(value);
  const int32_t f = g_timecode_field;
  g_timecode_field = -1;
  if (!l || !v || f < 3) return 0;
  char digits[32];
  std::snprintf(digits, sizeof digits, "%.0f", *v);
  if (std::strncmp(l->params[f - 3], "FrameMemory", 11) == 0 && std::strlen(digits) >= 2) {
    digits[0] = '0';
    digits[1] = '1';
  }
  SafeStrCopy(l->params[f - 2], digits, MACRO_EDIT_VALUE_SIZE);
  AfterEdit();
  return 0;
}

// A comment is preset unless it is "-"; a name also when it is "Current".
void OpenKeyboard(const char* title, int32_t length, const char* preset, BoxCallback answer, bool name = true) {
  const bool none = std::strcmp(preset, "-") == 0 || (name && std::strcmp(preset, "Current") == 0);
  SafeStrCopy(g_text, none ? "" : preset, sizeof g_text);
  Box_Open(BOX_KEYBOARD, title, BoxArg(g_text), BoxArg(answer), length, 0);
}

void SetKind(MacroEditLine& l, const std::string& v) {
  // Setting the same kind again keeps the type, the values and a Continue line that follows.
  if (v == l.kind) return;
  SafeStrCopy(l.kind, v.c_str(), sizeof l.kind);
  if (v == "#") {
    l.type[0] = '\0';
    for (auto& p : l.params) p[0] = '\0';
    SafeStrCopy(l.params[0], "-", MACRO_EDIT_VALUE_SIZE);
  } else if (v == "Continue") {
    const MacroEditLine& before = Lines()[static_cast<size_t>(g.current - 1)];
    // Values are kept if the type already agrees with the line before; under another type they
    // would mean different parameters, so they go back to "-".
    if (std::strcmp(l.type, before.type) != 0) {
      SafeStrCopy(l.type, before.type, sizeof l.type);
      ClearValues(l, "-");
    }
  } else if (IsComment(l)) {
    l.params[0][0] = '\0';
  }
  ToEvent(g.current + 1);
}

void Set() {
  MacroEditLine* l = Current();
  if (!l || !SetAllowed()) return;
  const std::string v = SelectedEntry();
  const int32_t f = g.field;
  if (f == 0) {
    SetKind(*l, v);
  } else if (f == 1) {
    if (IsComment(*l)) {
      OpenKeyboard("Input Comment String", MACRO_EDIT_COMMENT_CHARS, l->params[0], CommentAnswer, false);
      return;
    }
    // Choosing the type the line already has leaves its values alone.
    if (v != l->type) {
      SafeStrCopy(l->type, v.c_str(), sizeof l->type);
      ClearValues(*l, "-");
      ToEvent(g.current + 1);
    }
  } else {
    const int32_t k = f - 2;
    const std::string symbol = g.values.empty() ? "" : g.values[0];
    // With the number knob up, the selected row is only a prompt such as "Input Frame", so the
    // knob's number is stored and not the row's text.
    if (g.number_shown) {
      SafeStrCopy(l->params[k], std::to_string(g.number).c_str(), MACRO_EDIT_VALUE_SIZE);
      g.last_number = g.number;
    } else if (v == "Input Filename" && symbol == "FileName") {
      OpenKeyboard("Input Filename", 16, l->params[k], NameAnswer);
      return;
    } else if (v == "Input Clipname" && symbol == "Clip") {
      OpenKeyboard("Input Clipname", 4, l->params[k], NameAnswer);
      return;
    } else if (v == "Input Timecode" && symbol == "Timecode") {
      const bool fm = k >= 1 && std::strncmp(l->params[k - 1], "FrameMemory", 11) == 0;
      // Stored first so that the parameter has a valid value even if the box gives no answer;
      // TimecodeAnswer overwrites it.
      SafeStrCopy(l->params[k], "Current", MACRO_EDIT_VALUE_SIZE);
      g_timecode_field = f;
      Box_Open(BOX_NUMPAD, "Timecode", BoxArg("0"), BoxArg(fm ? "107970" : "2591999"), 0, BoxArg(TimecodeAnswer));
    } else {
      SafeStrCopy(l->params[k], v.c_str(), MACRO_EDIT_VALUE_SIZE);
      // The next parameter depends on this one, so its old value is put back to "-" and must be
      // chosen again.
      const bool clears_next = (symbol == "Device" && !std::strcmp(l->type, "Cue")) || symbol == "UtilityModule";
      if (clears_next && k + 1 < MACRO_EDIT_PARAMS) SafeStrCopy(l->params[k + 1], "-", MACRO_EDIT_VALUE_SIZE);
    }
  }
  FillLineList();
  // The next field, when it has a label; a Continue line's type follows the line before it.
  int32_t next = f + 1;
  if (f == 0 && IsContinue(*Current())) next = 2;
  // After the last parameter the next field has no label, and the selection stays where it is.
  SelectField(next < kFields && FieldLabel(next)[0] ? next : f);
}

// ---- Store ----

int32_t TitleRegister() { return std::atoi(std::string(MacroEditTitle, 3).c_str()) - 1; }

bool WriteStore(int32_t n) {
  if (MacroEdit_WriteFile(MacroEditIndex + 1, n) != 0) {
    g.store_result = kStoreNoFile;
    return false;
  }
  // Compared before MacroEditIndex changes below, since that still holds the register the lines
  // were loaded from. Storing back to the same register keeps the name.
  if (n != MacroEditIndex + 1) {
    char name[PANEL_MACRO_NAME_SIZE];
    std::snprintf(name, sizeof name, "MCRO%d", n);
    SafeStrCopy(PanelMacro.offline_name, name, sizeof PanelMacro.offline_name);
  }
  MacroEditIndex = n - 1;
  PanelMacro.offline_register = n;
  g.keep_file = true;
  return true;
}

uint32_t ReturnPage() {
  const uint32_t p = g.return_page;
  return p == MACRO_REG_LOCK_PAGE || p == MACRO_REG_DELETE_PAGE || p == MACRO_REG_RENAME_PAGE ? p : MACRO_FILE_PAGE;
}

// The first incomplete line goes (a Continue line after it becomes an event line).
void DropFirstIncomplete() {
  for (int32_t i = 0; i < Count(); ++i) {
    if (Complete(Lines()[static_cast<size_t>(i)])) continue;
    // Done before the erase, while i + 1 is still the line that follows.
    ToEvent(i + 1);
    Lines().erase(Lines().begin() + i);
    break;
  }
  if (Lines().empty()) Lines().push_back(MacroEditLine{});
  g.current = std::clamp(g.current, 0, Count() - 1);
  FillLineList();
}

void Leave(uint32_t page) {
  MacroEditUnsaved = 0;
  RequestedPageId = page;
}

int32_t StoreAnswer(intptr_t value) {
  const double* v = reinterpret_cast<const double*>(value);
  // The range is tested on the double before the cast. A missing answer or one outside 1 to
  // PANEL_MACRO_REGISTERS gives 0, which ends the store.
  const int32_t n = v && *v >= 1 && *v <= PANEL_MACRO_REGISTERS ? static_cast<int32_t>(*v) : 0;
  if (n == 0) {
    g.store_result = kStoreLocked;
    return 0;
  }
  g.store_register = n - 1;
  if (RegList_MacroLock(0, n - 1)) {
    g.store_result = kStoreLocked;
    return 0;
  }
  if (g.mode == StoreMode::Plain) {
    if (!WriteStore(n)) return 0;
    PanelMacro.after_upload_page = 0;
    Leave(ReturnPage());
    return 0;
  }
  // The page change question can come while a line is half filled, a state in which the Store
  // button would be inhibited. If no complete event line is left after the drop, nothing is
  // written and the requested page opens directly.
  DropFirstIncomplete();
  if (!AnyEventLine()) {
    Leave(g.requested);
    return 0;
  }
  if (!WriteStore(n)) return 0;
  // A face change goes to the requested page at once. Otherwise that page is noted in
  // after_upload_page and the editor first returns through ReturnPage.
  if (g.face_switch) {
    Leave(g.requested);
  } else {
    PanelMacro.after_upload_page = g.requested;
    Leave(ReturnPage());
  }
  return 0;
}

void OpenStore() {
  std::snprintf(BoxInitialValue, sizeof BoxInitialValue, "%d", g.store_register + 1);
  Box_Open(BOX_NUMPAD, "Store", BoxArg("1"), BoxArg("250"), 0, BoxArg(StoreAnswer));
}

void ShowStoreResult() {
  if (g.store_result == kStoreOk) return;
  const bool locked = g.store_result == kStoreLocked;
  // Reset before the box opens, so that later ticks do not open it again.
  g.store_result = kStoreOk;
  g.store_register = TitleRegister();
  Box_Open(BOX_MESSAGE, locked ? "Macro" : "Store", kErrorIcon, BoxArg(locked ? kLockedMessage : kNoFileMessage), 0, 0);
}

void Exit() {
  MacroEdit.lines.clear();
  const std::string path = DevicePath(MACRO_EDIT_FILE);
  std::remove(path.c_str());
  g.keep_file = false;
  Leave(g.return_page ? g.return_page : PreviousPageId);
}

// ---- Drawing ----

void FieldKey(int32_t f, int32_t* x, int32_t* y) {
  *x = 100 + 67 * (f < 9 ? f : f - 5);
  *y = f < 9 ? 260 : 312;
}

void DrawFields() {
  for (int32_t f = 0; f < kFields; ++f) {
    int32_t x = 0, y = 0;
    // Fields 0 to 8 fill the upper row and 9 to 13 sit below fields 4 to 8: field 9 is at x = 100
    // + 67 * (9 - 5) = 368, y = 312.
    FieldKey(f, &x, &y);
    const char* label = FieldLabel(f);
    if (!label[0]) {
      Fill_RectUpd(x, y, x + 59, y + 45, kBlank);
      continue;
    }
    const bool on = f == g.field;
    Blit_SurfaceUpd(x, y, Graphics_Image(on ? IMG_PSELm_on : IMG_PSELm_off));
    Draw_TextUpd(x + (f < 9 ? 5 : 7), y + 10, label, 4, on ? kBlack : kWhite);
  }
}

void DrawTitle() {
  Fill_RectUpd(100, 76, 400, 100, kBand);
  std::snprintf(g.title, sizeof g.title, "%-84s", MacroEditTitle);
  Draw_TextUpd(100, 80, g.title, 3, kWhite);
}

void Fail() {
  g.failed = true;
  MacroEdit.lines.clear();
  for (int32_t id = 49; id <= 54; ++id) BT_SetInhibit(id, 1);
  ErrorList_Clear();
  AddErrorEntry("%s", "Macro file open failure!");
  RequestedPageId = kErrorPage;
}

int32_t FieldAt(int32_t px, int32_t py) {
  for (int32_t f = 0; f < kFields; ++f) {
    int32_t x = 0, y = 0;
    FieldKey(f, &x, &y);
    // The touch area is the 60 by 46 pixels of a key. Keys stand 67 apart, so x = 163 falls in the
    // gap after field 0 and hits nothing.
    if (px >= x && px < x + 60 && py >= y && py < y + 46) return f;
  }
  return -1;
}

void OnButton(intptr_t path) {
  if (!path || std::strncmp(reinterpret_cast<const char*>(path), kItem, sizeof kItem - 1) != 0) return;
  const std::string what = reinterpret_cast<const char*>(path) + sizeof kItem - 1;
  // Set for any button of this page; Leave clears it again when a store or Exit requests a page.
  MacroEditUnsaved = 1;
  if (what == "InsertBefore") InsertLine(false);
  else if (what == "Append") InsertLine(true);
  else if (what == "Delete") DeleteLine();
  else if (what == "Set") Set();
  else if (what == "Store") {
    g.mode = StoreMode::Plain;
    OpenStore();
  } else if (what == "Exit") {
    Exit();
    // Exit has emptied the list and requested another page, so the refresh below is skipped.
    return;
  }
  AfterEdit();
}

}  // namespace

int32_t MacroOffLineEdit_Create(int32_t on) {
  if (!on) {
    List_Clear(1);
    List_Clear(2);
    // Without a store the edit file is of no further use and is deleted on closing.
    if (!g.keep_file) {
      const std::string path = DevicePath(MACRO_EDIT_FILE);
      std::remove(path.c_str());
    }
    g.keep_file = false;
    // Comments are offered for one opening of the page only.
    MacroFileCommentOffered = 0;
    MacroEdit.lines.clear();
    g_data.clear();
    g.number_shown = false;
    return 1;
  }
  const int32_t last = g.last_number;
  g = EditorState{};
  g.last_number = last > 0 ? last : 1;
  g.return_page = PreviousPageId;
  MacroEditUnsaved = 0;
  PanelMacro.after_upload_page = 0;
  g.store_register = TitleRegister();
  std::FILE* f = FileOpen(MACRO_EDIT_FILE, "rb");
  if (!f) {
    std::printf(kOpenFailure, "pc_macro_edit", __func__, __LINE__);
    Fail();
    return 1;
  }
  const int32_t read = MacroEdit_ReadFile(f);
  FileClose(f);
  if (read < 0) {
    Log(5, kLogCategory, "MacroEdit: %s unreadable", MACRO_EDIT_FILE);
    Fail();
    return 1;
  }
  if (Lines().empty()) Lines().push_back(MacroEditLine{});
  // Starts on the first line that is not a comment; if all are comments, this leaves the last line
  // selected.
  g.current = Count() - 1;
  for (int32_t i = 0; i < Count(); ++i)
    if (!IsComment(Lines()[static_cast<size_t>(i)])) {
      g.current = i;
      break;
    }
  FillLineList();
  SelectField(0);
  ButtonRules();
  DrawTitle();
  g.redraw = 1;
  return 0;
}

int32_t MacroOffLineEdit_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (g.failed) return 0;
  switch (code) {
    case MSG_TICK:
      // Edits only raise the flag, so several changes between two ticks cost one repaint of the
      // field keys.
      if (g.redraw) {
        g.redraw = 0;
        DrawFields();
      }
      ShowStoreResult();
      break;
    case MSG_PRESS: {
      // Knob 4 closes at a touch and comes back for the field that is then selected.
      const int32_t f = FieldAt(static_cast<int32_t>(a), static_cast<int32_t>(b));
      if (f >= 0 && FieldLabel(f)[0]) SelectField(f);
      FollowNumberKnob();
      ButtonRules();
      break;
    }
    case LMSG_LISTSEL:
      if (a == 1 && b >= 0) MakeCurrent(static_cast<int32_t>(b));
      else if (a == 2 && b >= 0 && b < Rows()) {
        ShowValueRow(static_cast<int32_t>(b));
        AfterEdit();
      }
      break;
    case LMSG_KNOBVAR:
      if (a == kLineKnob) MakeCurrent(static_cast<int32_t>(b) - 1);
      else if (a == kRowKnob) {
        ShowValueRow(static_cast<int32_t>(b) - 1);
        AfterEdit();
      } else if (a == kNumberKnob && b >= 0 && b <= g.number_max) {
        // Turning the knob changes only the pending number; the line gets it when Set is pressed.
        g.number = g.last_number = static_cast<int32_t>(b);
      }
      break;
    case LMSG_BTNSEL: OnButton(a); break;
    case LMSG_PAGEHOLD:
      g.requested = static_cast<uint32_t>(a);
      g.face_switch = Page_FaceChangePending() != 0;
      g.question = OpenConfirmPopup("Off Line Edit", kQuestionIcon, kChangeQuestion);
      break;
    case LMSG_PANEQUIT:
      // Zero means no question is open. Clearing it makes the answer count once, and anything but
      // a yes (1) cancels a pending face change and leaves the editor open.
      if (g.question && a == g.question) {
        g.question = 0;
        if (b == 1) {
          g.mode = StoreMode::ThenChange;
          OpenStore();
        } else if (g.face_switch) {
          Page_CancelFaceChange();
        }
      }
      break;
    default: break;
  }
  return 0;
}
