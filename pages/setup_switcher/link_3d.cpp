// The 3D Input Link and FM Output Link pages: their buttons, lists and knobs, the link tables, and
// the page code with the range handling both share.
#include "pages/setup_switcher/link_3d.h"

#include <cstdio>
#include <cstring>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Runs two pages that link pairs, of switcher sources on one and of FM outputs on the other, over
// a range of rows chosen by list touch or by knobs. Each Proc offers a message to OnRangeMessage
// first and handles values and buttons only if the range did not move. A button sends one put
// command per row in the range and changes no stored state; the value the server returns updates
// the row, its cells and the lamps. Each page has its own state object, whose range outlives a
// visit while the rows are rebuilt by Init.
#define SW_INPUT_LINK "Engineering Setup@Switcher@Config@3D Config@Input Link"
#define SW_FM_LINK "Engineering Setup@Switcher@Config@3D Config@FM Output Link@"
// OnRangeMessage and StartRange address these knobs by their ids, 1 for the first row and 3 for
// the count.
#define SW_RANGE_KNOBS(ROWS)                                  \
  {1, "Link No", 16, 1, ROWS, "Panel@Common@Knob0", 1},       \
      {3, "Num", 16, 1, ROWS, "Panel@Common@Knob2", 1}, {0, nullptr, 0, 0, 0, nullptr, 0}

// The pages mark the range themselves.
const ButtonRecord Switcher3dInputLinkButtons[] = {
    SwButton(49, BT_TOGGLE, "3D Input\nLink", nullptr, "LOCAL@" SW_INPUT_LINK "@3D Input Link#*"),
    SwButton(50, BT_TOGGLE, "L/R Input\nExchange", nullptr, "LOCAL@" SW_INPUT_LINK "@L/R Input Exchange#*"),
    SW_BUTTONS_END,
};
// The seven columns are filled by SetInputRowCells in this order, so the two must change together.
const ListRecord Switcher3dInputLinkLists[] = {
    {1, 7, 15, 100, 76, {"Link No", "Left", "Src#", "Right", "Src#", "Link", "Exchange"}, {60, 110, 50, 110, 50, 70, 70},
     {LIST_SEPARATOR_NONE}, 0, 0, 1, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The 80 is only the starting reach; StartRange sets the real one from the row count and the 3D
// mode.
const KnobRecord Switcher3dInputLinkKnobs[] = {SW_RANGE_KNOBS(80)};
const PageProcPair Switcher3dInputLinkPair = {Switcher3dInputLinkPage_Proc, Switcher3dInputLinkPage_Init};

// One button serves all links, so its path has no number; OnFmButton adds the number for each row
// in the range.
const ButtonRecord SwitcherFmOutputLinkButtons[] = {
    SwButton(49, BT_TOGGLE, "FM Link", nullptr, "LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link#*"),
    SW_BUTTONS_END,
};
const ListRecord SwitcherFmOutputLinkLists[] = {
    {1, 4, 8, 100, 76, {"Link No", "Left", "Right", "Link"}, {80, 120, 120, 80}, {LIST_SEPARATOR_NONE}, 0, 0, 1, 76,
     274, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const KnobRecord SwitcherFmOutputLinkKnobs[] = {SW_RANGE_KNOBS(8)};
const PageProcPair SwitcherFmOutputLinkPair = {SwitcherFmOutputLinkPage_Proc, SwitcherFmOutputLinkPage_Init};
#undef SW_RANGE_KNOBS

namespace {

using sw::Equals;
using sw::Text;
bool ThreeD() { return ThreeDMode == 1; }
// The link number that ends an item path: digits and nothing else.
bool ReadLinkNumber(const char* what, const char* text, int32_t last, int32_t* n) {
  // The digit check turns away an empty text, signs, blanks and trailing characters such as "12a".
  // Num_Read then applies the limits 1 to last.
  if (text[0] == '\0' || text[std::strspn(text, "0123456789")] != '\0') return false;
  return Num_Read(what, text, 1, last, n);
}

// ---- The range both pages share ------------------------------------------------------------------------

// A list touch (only in 3D mode) makes the touched row the first; knob 1 sets the first row, knob
// 3 the count. True when the range moved: it is then selected in the list and knob 1 shows it.
bool OnRangeMessage(uint32_t code, intptr_t a, intptr_t b, SwRange& range, int32_t rows) {
  // Tells List_SelectRange what moved: 0 for a touch in the list, 1 for the first row, 2 for the
  // count.
  int32_t mode = 0;
  if (code == LMSG_LISTSEL) {
    if (a != 1 || !ThreeD() || b < 0 || b >= rows) return false;
    range.first = static_cast<int32_t>(b);
  } else if (code == LMSG_KNOBVAR && (a == 1 || a == 3)) {
    if (b < 1 || b > rows) return false;
    if (a == 1) {
      // The knob counts from 1 and the range from 0: knob value 7 makes row 6 the first.
      range.first = static_cast<int32_t>(b) - 1;
      mode = 1;
    } else {
      range.count = static_cast<int32_t>(b);
      mode = 2;
    }
  } else {
    return false;
  }
  // Has to come before the list and the knob are set, so that both receive the limited range and
  // not the raw input.
  SwRange_Limit(range, rows);
  List_SelectRange(1, range.first, range.count, mode);
  NB_SetVar(1, range.first + 1);
  return true;
}

// In 3D mode the knobs reach every row; otherwise none, and the range is the first row.
void StartRange(SwRange& range, int32_t rows) {
  // A range kept from an earlier visit is dropped outside 3D mode. In 3D mode it is kept, and the
  // limit below fits it to the present row count.
  if (!ThreeD()) range = {0, 1};
  NB_SetRange(1, 1, ThreeD() ? rows : 0);
  NB_SetRange(3, 1, ThreeD() ? rows : 0);
  SwRange_Limit(range, rows);
}

// Needed on page entry, when neither knob has yet been given the kept range. Later moves update
// knob 1 in OnRangeMessage.
void SetRangeKnobs(const SwRange& range) {
  NB_SetVar(1, range.first + 1);
  NB_SetVar(3, range.count);
}

// ---- 3D Input Link ---------------------------------------------------------------------------------------

constexpr int32_t kLinks = 164;
// Names are copied with the row size, so at most 16 characters are kept even in the larger entry
// fields.
constexpr size_t kEntryName = 20, kRowName = 17, kSourceText = 12;

// The left and right source of one row, numbered from 1, with their names. The same type serves
// the unlinked and the linked table.
struct LinkEntry {
  uint32_t number;
  char left_name[kEntryName];
  uint32_t left_source;
  char right_name[kEntryName];
  uint32_t right_source;
};
// What one list row shows, together with the link and exchange flags last reported for it.
struct LinkRow {
  char left_name[kRowName];
  char left_source[kSourceText];
  char right_name[kRowName];
  char right_source[kSourceText];
  int32_t link;
  int32_t exchange;
  // 1 if this row's source is the right side of a pair. Such a row cannot be operated, and its
  // flags stay off.
  int32_t right_member;
};
// unlinked has a row's own source on both sides; linked has the own source on the left and the
// partner on the right. BuildRowText picks from the two according to the flags, so switching a
// link never alters either table.
struct InputLinkState {
  LinkEntry unlinked[kLinks];
  LinkEntry linked[kLinks];
  LinkRow rows[kLinks];
  int32_t row_count;
  SwRange range = {0, 1};  // kept across visits
};
InputLinkState g_input;

constexpr const char* kLinkItem = "3D Input Link";
constexpr const char* kExchangeItem = "L/R Input Exchange";

// The linked pairs of this system's signal configuration: neighbours, or (pairing 21) sources
// 1-20 with 21-40, 41-60 with 61-80, 81-100 with 101-120 and neighbours from 121 on.
void BuildLinkTables() {
  // Every row starts with its own source on both sides and with empty names, which OnSourceName
  // fills in later.
  for (int32_t i = 0; i < kLinks; ++i) {
    LinkEntry e = {static_cast<uint32_t>(i + 1), "", static_cast<uint32_t>(i + 1), "", static_cast<uint32_t>(i + 1)};
    g_input.unlinked[i] = e;
    g_input.linked[i] = e;
    g_input.rows[i].right_member = 0;
  }
  // pair(1, 21) puts source 21 on the right of linked row 0 and marks row 20 as a right member.
  auto pair = [](int32_t left, int32_t right) {  // 1-based sources
    g_input.linked[left - 1].right_source = static_cast<uint32_t>(right);
    g_input.rows[right - 1].right_member = 1;
  };
  int32_t neighbours_from = 1;
  // base 41 pairs 41 with 61 up to 60 with 80. The three blocks use up sources 1-120, so the
  // neighbours must start at 121 or some sources would be paired twice.
  if (CcrConfigPairing == 21) {
    for (int32_t base : {1, 41, 81})
      for (int32_t s = base; s < base + 20; ++s) pair(s, s + 20);
    neighbours_from = 121;
  }
  // Steps by two over the left sources. The last pair is 163 with 164, so s + 1 stays inside the
  // tables.
  for (int32_t s = neighbours_from; s < kLinks; s += 2) pair(s, s + 1);
}

void ShowSide(char* name, char* source, const LinkEntry& e, bool right) {
  SafeStrCopy(name, right ? e.right_name : e.left_name, kRowName);
  std::snprintf(source, kSourceText, "%u", static_cast<unsigned>(right ? e.right_source : e.left_source));
}

// With source 1 paired to 2, row 0 shows 1 and 1 when both flags are off, 2 and 2 with exchange
// alone, 1 and 2 with link alone, and 2 and 1 with both. It writes only the text; SetInputRowCells
// must follow to bring it into the list.
void BuildRowText(int32_t i) {
  LinkRow& row = g_input.rows[i];
  const LinkEntry& own = g_input.unlinked[i];
  const LinkEntry& linked = g_input.linked[i];
  if (!row.link && !row.exchange) {
    ShowSide(row.left_name, row.left_source, own, false);
    ShowSide(row.right_name, row.right_source, own, true);
  } else if (!row.link) {
    ShowSide(row.left_name, row.left_source, linked, true);
    ShowSide(row.right_name, row.right_source, linked, true);
  } else {
    ShowSide(row.left_name, row.left_source, linked, row.exchange != 0);
    ShowSide(row.right_name, row.right_source, linked, row.exchange == 0);
  }
}

// The one test for whether a row can be operated, shared by the list greying, the button rule and
// the sending of commands.
bool RowAvailable(int32_t i) { return ThreeD() && !g_input.rows[i].right_member; }

// Values arrive for all 164 links even when the list has only 80 rows. Those beyond the list are
// stored but not shown.
void SetInputRowCells(int32_t i) {
  if (i >= g_input.row_count) return;
  LinkRow& row = g_input.rows[i];
  List_SetCell(1, 0, i, NumString(i + 1));
  List_SetCell(1, 1, i, row.left_name);
  List_SetCell(1, 2, i, row.left_source);
  List_SetCell(1, 3, i, row.right_name);
  List_SetCell(1, 4, i, row.right_source);
  List_SetCell(1, 5, i, row.link ? "On" : "");
  List_SetCell(1, 6, i, row.exchange ? "On" : "");
  List_SetRowAttr(1, i, RowAvailable(i) ? 0 : 1);
}

// The lamps show the first row of the range, whatever the other rows in it hold.
void PostInputLamps() {
  const LinkRow& row = g_input.rows[g_input.range.first];
  Local_PostF("LOCAL@" SW_INPUT_LINK "@%s#%s", kLinkItem, BoolString(row.link));
  Local_PostF("LOCAL@" SW_INPUT_LINK "@%s#%s", kExchangeItem, BoolString(row.exchange));
}

// Also judged by the first row alone; rows further down that are not available are skipped when
// the command is sent.
void InputButtonRule() {
  const int32_t grey = EngSetup_PageLocked() || !RowAvailable(g_input.range.first) ? 1 : 0;
  SwButtons_Inhibit({49, 50}, grey);
}

void RefreshInputRange() {
  PostInputLamps();
  InputButtonRule();
}

// Sends two commands per link, 328 in all. Entry and exit share this loop, so what was added is
// exactly what is removed.
void InputSubscriptions(const char* word) {
  for (int32_t n = 1; n <= kLinks; ++n) {
    Net_SendCommandF("%s %s@%s@%d", word, SW_INPUT_LINK, kLinkItem, n);
    Net_SendCommandF("%s %s@%s@%d", word, SW_INPUT_LINK, kExchangeItem, n);
  }
}

// "<Input Link path>@3D Input Link@<n>" or "...@L/R Input Exchange@<n>".
void OnLinkValue(const char* rest, const char* value) {
  // rest starts at the "@" after the page path. Each heading is built with its closing "@", so
  // what follows it must be the bare link number.
  bool exchange = false;
  const char* number = nullptr;
  char head[32];
  std::snprintf(head, sizeof head, "@%s@", kLinkItem);
  if (std::strncmp(rest, head, std::strlen(head)) == 0) {
    number = rest + std::strlen(head);
  } else {
    std::snprintf(head, sizeof head, "@%s@", kExchangeItem);
    if (std::strncmp(rest, head, std::strlen(head)) != 0) return;
    number = rest + std::strlen(head);
    exchange = true;
  }
  int32_t n = 0;
  if (!ReadLinkNumber("3D Input Link number", number, kLinks, &n)) return;
  LinkRow& row = g_input.rows[n - 1];
  // Only "true" switches a flag on, and never on a right member, even if the server reports it so.
  const int32_t on = Equals(value, "true") && !row.right_member ? 1 : 0;
  (exchange ? row.exchange : row.link) = on;
  BuildRowText(n - 1);
  SetInputRowCells(n - 1);
  List_Refresh(1);
  // The lamps follow the first row only, so a value for another row leaves them as they are.
  if (n - 1 == g_input.range.first) PostInputLamps();
}

// A source's name (field 1): in the unlinked table and on every side of a linked pair it stands.
void OnSourceName(const char* value) {
  char text[NET_LINE_SIZE];
  SafeStrCopy(text, value, sizeof text);
  char* field[5] = {};
  // Only lines of exactly four fields are used: the first is the source number, the second its
  // name.
  if (Split_Commas(text, field, 5) != 4) return;
  int32_t s = 0;
  // Source numbers above 164 can be valid for the server but have no row here and are ignored.
  if (!Num_Read("3D Input Link source", field[0], 1, XPT_SOURCE_NAMES, &s) || s > kLinks) return;
  LinkEntry& own = g_input.unlinked[s - 1];
  SafeStrCopy(own.left_name, field[1], kRowName);
  SafeStrCopy(own.right_name, field[1], kRowName);
  // A source can stand in more than its own row. With neighbours paired, the name of source 2
  // belongs to the right side of row 0 and to row 1, so both are rebuilt.
  for (int32_t i = 0; i < kLinks; ++i) {
    LinkEntry& e = g_input.linked[i];
    const bool left = e.left_source == static_cast<uint32_t>(s);
    const bool right = e.right_source == static_cast<uint32_t>(s);
    if (left) SafeStrCopy(e.left_name, field[1], kRowName);
    if (right) SafeStrCopy(e.right_name, field[1], kRowName);
    if (left || right || i == s - 1) {
      BuildRowText(i);
      SetInputRowCells(i);
    }
  }
  List_Refresh(1);
}

void OnInputValue(const char* path, const char* value) {
  constexpr size_t kPrefix = sizeof SW_INPUT_LINK - 1;
  if (std::strncmp(path, SW_INPUT_LINK, kPrefix) == 0) OnLinkValue(path + kPrefix, value);
  else if (Equals(path, "Engineering Setup@Panel@Xpt Assign@Source@List")) OnSourceName(value);
}

// item is set to one of the two constants themselves, which is why comparing pointers below is
// enough to find the button id.
void OnInputButton(const char* path) {
  const char* item = nullptr;
  if (Equals(path, "LOCAL@" SW_INPUT_LINK "@3D Input Link")) item = kLinkItem;
  else if (Equals(path, "LOCAL@" SW_INPUT_LINK "@L/R Input Exchange")) item = kExchangeItem;
  if (!item) return;
  const int32_t id = item == kLinkItem ? 49 : 50;
  // Taken once from the button, so all rows in the range get the same value; rows that differed
  // before end up alike.
  const char* next = BT_IsOn(id) ? "false" : "true";
  const SwRange& range = g_input.range;
  // With neighbours paired, a range of four from row 0 sends commands for links 1 and 3 only, as
  // rows 1 and 3 are right members.
  for (int32_t i = range.first; i < range.first + range.count && i < g_input.row_count; ++i)
    if (RowAvailable(i)) Net_SendCommandF("put %s@%s@%d#%s", SW_INPUT_LINK, item, i + 1, next);
}

// ---- FM Output Link ---------------------------------------------------------------------------------------

constexpr int32_t kFmRows = 8, kFmLinks = 4;
constexpr size_t kFmName = 8;
// The values index kLinkTexts in SetFmRowCells, so their order must match the texts there.
enum FmLinkState : int32_t { FM_UNLINKED = 0, FM_LINKED = 1, FM_NOT_LINKABLE = 2 };

// left is the row's own output. right repeats it while unlinked and names the partner while
// linked.
struct FmLinkRow {
  char left[kFmName];
  char right[kFmName];
  int32_t state;
  int32_t unavailable;
};
struct FmOutputState {
  FmLinkRow rows[kFmRows];
  SwRange range = {0, 1};  // kept across visits
};
FmOutputState g_fm;

void SetFmRowCells(int32_t i) {
  const FmLinkRow& row = g_fm.rows[i];
  static const char* const kLinkTexts[] = {"", "On", "--"};
  List_SetCell(1, 0, i, NumString(i + 1));
  List_SetCell(1, 1, i, row.left);
  List_SetCell(1, 2, i, row.right);
  List_SetCell(1, 3, i, kLinkTexts[row.state]);
  List_SetRowAttr(1, i, row.unavailable ? 1 : 0);
}

// A row of FM1-FM4 that is linked takes its partner FM5-FM8 out of use.
void FmAvailability() {
  // Goes through all rows because one link changes another row: with FM1 linked, row 4, which is
  // FM5, becomes unavailable. Outside 3D mode every row is.
  for (int32_t i = 0; i < kFmRows; ++i) {
    FmLinkRow& row = g_fm.rows[i];
    row.unavailable = !ThreeD() || (i >= kFmLinks && g_fm.rows[i - kFmLinks].state == FM_LINKED) ? 1 : 0;
    SetFmRowCells(i);
  }
  List_Refresh(1);
}

// Reads the unavailable flag of the first row in the range, so FmAvailability must have run before
// it.
void RefreshFmButton() {
  const FmLinkRow& row = g_fm.rows[g_fm.range.first];
  Local_PostF("LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link#%s", BoolString(row.state == FM_LINKED));
  BT_SetInhibit(49, !ThreeD() || EngSetup_PageLocked() || row.unavailable ? 1 : 0);
}

// Rows start unlinked, with the second half marked as not linkable. The final call sets the
// availability and writes the cells.
void BuildFmRows() {
  for (int32_t i = 0; i < kFmRows; ++i) {
    FmLinkRow& row = g_fm.rows[i];
    std::snprintf(row.left, kFmName, "FM%d", i + 1);
    SafeStrCopy(row.right, row.left, kFmName);
    row.state = i < kFmLinks ? FM_UNLINKED : FM_NOT_LINKABLE;
  }
  FmAvailability();
}

void FmSubscriptions(const char* word) {
  for (int32_t n = 1; n <= kFmLinks; ++n) Net_SendCommandF("%s %s%d", word, SW_FM_LINK, n);
}

// "true" for link 2 puts the name of row 5, FM6, on the right of row 1. Any other value restores
// the row's own name there.
void OnFmValue(const char* path, const char* value) {
  constexpr size_t kPrefix = sizeof SW_FM_LINK - 1;
  if (std::strncmp(path, SW_FM_LINK, kPrefix) != 0) return;
  int32_t n = 0;
  if (!ReadLinkNumber("FM Output Link number", path + kPrefix, kFmLinks, &n)) return;
  FmLinkRow& row = g_fm.rows[n - 1];
  if (Equals(value, "true")) {
    SafeStrCopy(row.right, g_fm.rows[n - 1 + kFmLinks].left, kFmName);
    row.state = FM_LINKED;
  } else {
    SafeStrCopy(row.right, row.left, kFmName);
    row.state = FM_UNLINKED;
  }
  FmAvailability();
  RefreshFmButton();
}

// The loop stops at the fourth row even if the range reaches further, since FM5-FM8 have no link
// of their own to set.
void OnFmButton(const char* path) {
  if (!Equals(path, "LOCAL@Engineering Setup@Switcher@Config@3D Config@FM Link")) return;
  const char* next = BT_IsOn(49) ? "false" : "true";
  const SwRange& range = g_fm.range;
  for (int32_t i = range.first; i < range.first + range.count && i < kFmLinks; ++i)
    Net_SendCommandF("put %s%d#%s", SW_FM_LINK, i + 1, next);
}

}  // namespace

int32_t Switcher3dInputLinkPage_Init(int32_t on) {
  if (!on) {
    InputSubscriptions("remove");
    return 0;
  }
  InputSubscriptions("add");
  Net_SendCommand("read Engineering Setup@Panel@Xpt Assign@Source@List");
  // Set before the range and the cells, as StartRange and SetInputRowCells both depend on it.
  g_input.row_count = SwrModelType == 1024 ? 80 : kLinks;
  // The tables must exist before BuildRowText reads them. Links and exchanges then start off until
  // the server's values arrive.
  BuildLinkTables();
  for (int32_t i = 0; i < kLinks; ++i) {
    g_input.rows[i].link = g_input.rows[i].exchange = 0;
    BuildRowText(i);
  }
  StartRange(g_input.range, g_input.row_count);
  for (int32_t i = 0; i < g_input.row_count; ++i) SetInputRowCells(i);
  RefreshInputRange();
  List_SelectRange(1, g_input.range.first, g_input.range.count, 1);
  SetRangeKnobs(g_input.range);
  return 0;
}

// A moved range changes which row the lamps and greying stand for, so both are refreshed at once.
int32_t Switcher3dInputLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (OnRangeMessage(code, a, b, g_input.range, g_input.row_count)) {
    RefreshInputRange();
    return 0;
  }
  if (code == MSG_ITEM && a) OnInputValue(Text(a), Text(b));
  else if (code == LMSG_BTNSEL) OnInputButton(Text(a));
  return 0;
}

// The rows are built after StartRange and before RefreshFmButton, which reads the state of the
// range's first row.
int32_t SwitcherFmOutputLinkPage_Init(int32_t on) {
  if (!on) {
    FmSubscriptions("remove");
    return 0;
  }
  FmSubscriptions("add");
  StartRange(g_fm.range, kFmRows);
  BuildFmRows();
  List_SelectRange(1, g_fm.range.first, g_fm.range.count, 1);
  SetRangeKnobs(g_fm.range);
  RefreshFmButton();
  return 0;
}

int32_t SwitcherFmOutputLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (OnRangeMessage(code, a, b, g_fm.range, kFmRows)) {
    RefreshFmButton();
    return 0;
  }
  if (code == MSG_ITEM && a) OnFmValue(Text(a), Text(b));
  else if (code == LMSG_BTNSEL) OnFmButton(Text(a));
  return 0;
}
