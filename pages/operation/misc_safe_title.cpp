// The Misc > Safe Title page: its button, list and knob, then the page code that keeps a summary
// row per output and switches the selected output's Safe Title.
#include "pages/operation/misc_safe_title.h"

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <initializer_list>

#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"

#if SW_ME_COUNT == 4
#include "build4/misc_pages4.h"
#endif

namespace {
// Sizes g_rows and bounds the knob, the loops and each output number read from a path. Outputs
// count from 1 and rows from 0, so output 48 is row 47.
constexpr int32_t kOutputs = build::FourMe ? 32 : 48;
// Must stay equal to the item in the button record below, less its "#*", or PostButton no longer
// reaches the button.
constexpr const char* kButtonItem = "LOCAL@Misc@Safe Title@Safe Title";
}  // namespace

const ButtonRecord MiscSafeTitleButtons[] = {
    {49, "Safe Title", nullptr, BT_TOGGLE, 112, 448, 196, 513, BT_GENERIC,
     {"LOCAL@Misc@Safe Title@Safe Title#*"}, KNOB_NONE, 0},
    {},
};
// The three columns are the cells 0, 1 and 2 that DrawRow fills.
const ListRecord MiscSafeTitleLists[] = {
    {1, 3, 15, 100, 76, {"No", "Output Name", "Safe Title"}, {60, 150, 300}, {1, 1, 1}, 0, 1, 0, 76, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// A page knob: its turns reach the page code, which decides whether the selection follows.
const KnobRecord MiscSafeTitleKnobs[] = {
    {1, "Output", 16, 1, kOutputs, "Panel@Common@Knob0", 1},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair MiscSafeTitlePair = {MiscSafeTitle_Proc, MiscSafeTitle_Create};

namespace {

constexpr size_t kText = 64;
// The row index is the output number less one. Values stay as the text received and are compared
// as text; until one arrives the field holds a single space, which is neither "true" nor "false".
struct SafeTitleRow {
  char number[kText];
  char name[kText];
  char summary[kText];
  char box1[kText];
  char box2[kText];
  char cross[kText];
  char grid[kText];
  char operation[kText];    // "true" while the output's Safe Title is on
  char engineering[kText];  // "true" when the output offers a Safe Title
};
SafeTitleRow g_rows[kOutputs];
// Starts at 0 and is changed only by TakeCurrentRow, which checks the range, so it can index
// g_rows without a further test.
int32_t g_current_row = 0;
// Only the first message after program start draws every row.
int32_t g_first_draw = 1;

constexpr const char* kOperationBase = "Misc@Safe Title";
// This base and the one above already contain "@Safe Title" once, so the item of that name below
// an output number is the second occurrence. SecondSafeTitle relies on this.
constexpr const char* kEngineeringBase = "Engineering Setup@Switcher@Output@Safe Title";
constexpr int32_t kListLineParts = 8;
// swmenu4 tests its compact type where swmenu5 tests 1024.
constexpr int32_t kLargeType = build::FourMe ? 2048 : 1024;

bool Equals(const char* a, const char* b) { return std::strcmp(a, b) == 0; }
bool Contains(const char* text, const char* part) { return std::strstr(text, part) != nullptr; }
bool IsTrue(const char* text) { return Equals(text, "true"); }
bool RowInRange(int32_t r) { return r >= 0 && r < kOutputs; }

// Gates both the Grid commands in SendSet and the Grid entry in the summary, so the two stay in
// step.
bool HasGrid() {
  const int32_t t = SystemType;
  return t == 64 || t == 128 || t == 512 || t == kLargeType || t == 256;
}

// ---- Fixed rows ------------------------------------------------------------------------------------

// 0 free, 1 taken by the other eye of a 3D pair, 2 a 3D output named by its bank or corrector.
int32_t PairingKind(int32_t r) {
  if (ThreeDMode != 1) return 0;
  // With pairing 2 every even output is taken: output 2 is row 1, and 1 % 2 is 1. Otherwise the
  // fixed set below applies: outputs 25 to 44 and 22, 24, 46 and 48.
  if (CcrConfigPairing == 2) {
    if (r % 2 == 1) return 1;
  } else if ((r >= 24 && r <= 43) || r == 21 || r == 23 || r == 45 || r == 47) {
    return 1;
  }
  // Kind 2 depends on the name now stored in the row, while kind 1 does not. OnListLine can
  // therefore test for kind 1 before it stores the new name.
  const char* name = g_rows[r].name;
  if (SystemType == 512 && (Contains(name, "M/E-2") || Contains(name, "M/E-3"))) return 2;
  if (SystemType == kLargeType && (Contains(name, "M/E-3") || Contains(name, "M/E-4"))) return 2;
  if (Equals(name, "Color Corrector 2")) return 2;
  return 0;
}
// The outputs a 4K link takes with the first two of each eight.
bool FourKFixed(int32_t r) {
  if (build::FourMe) return false;
  // Of outputs 1 to 8, rows 0 and 1 stay free and rows 2 to 7 are fixed; the same repeats from
  // output 9.
  return Swr_IsPresent() && FourKMode != 0 && r % 8 >= 2;
}
// Outputs 25 and up.
bool SmallSystemFixed(int32_t r) { return SystemType == 256 && r >= 24; }
bool Fixed(int32_t r) { return PairingKind(r) != 0 || FourKFixed(r) || SmallSystemFixed(r); }

void GreyNamedOutput(int32_t r) {
#if SW_ME_COUNT == 4
  MiscSafeTitlePage_GreyNamedOutput(r, g_rows[r].name);
#else
  (void)r;
#endif
}

// ---- Rows ------------------------------------------------------------------------------------------

// drawing = 0: after a Safe Title value, where a fixed row keeps what it has.
void SetAttributes(int32_t r, bool drawing) {
  // Fixed rows come first, so an output that the mode has taken stays marked even when its
  // engineering value is "true".
  if (Fixed(r)) {
    if (drawing) List_SetRowAttr(1, r, 1);
    return;
  }
  // Anything but "true" counts as not offered, including the blank before the first value.
  if (!IsTrue(g_rows[r].engineering)) {
    List_SetRowAttr(1, r, 1);
    return;
  }
  List_SetRowAttr(1, r, 0);
  // The row itself is available here; only the summary cell shows that Safe Title is off.
  // Engineering "true" with operation "false" gives row attribute 0 and cell attribute 1.
  List_SetCellAttr(1, 2, r, IsTrue(g_rows[r].operation) ? 0 : 1);
}

// Shows what g_rows holds and computes nothing, so a changed flag needs ComputeSummary first.
// GreyNamedOutput comes after SetAttributes, which would otherwise have the last word on the row.
void DrawRow(int32_t r) {
  List_SetCell(1, 0, r, g_rows[r].number);
  List_SetCell(1, 1, r, g_rows[r].name);
  List_SetCell(1, 2, r, g_rows[r].summary);
  SetAttributes(r, true);
  GreyNamedOutput(r);
}

void ComputeSummary(int32_t r) {
  SafeTitleRow& row = g_rows[r];
  // Tests for "false" rather than for not "true": a row whose value has not arrived goes on to its
  // flags instead of reading "Disable".
  if (Equals(row.engineering, "false")) {
    SafeStrCopy(row.summary, "Disable", kText);
    return;
  }
  // Must be emptied first, because add appends and takes a non-empty summary as the sign that a
  // separator is due. Box1 and Cross on with Box2 off give "Box1, Cross".
  row.summary[0] = '\0';
  auto add = [&](const char* value, const char* name) {
    if (!IsTrue(value)) return;
    if (row.summary[0] != '\0') SafeStrCat(row.summary, ", ", kText);
    SafeStrCat(row.summary, name, kText);
  };
  add(row.box1, "Box1");
  add(row.box2, "Box2");
  add(row.cross, "Cross");
  if (HasGrid()) add(row.grid, "Grid");
  if (row.summary[0] == '\0') SafeStrCopy(row.summary, "All Off", kText);
}

// Clears the values of an earlier visit, so that they do not pass for current ones while the new
// replies are on their way.
void ResetRows() {
  for (int32_t r = 0; r < kOutputs; ++r) {
    SafeTitleRow& row = g_rows[r];
    std::snprintf(row.number, kText, "%d", r + 1);
    for (char* text : {row.name, row.box1, row.box2, row.cross, row.grid, row.operation, row.engineering})
      SafeStrCopy(text, " ", kText);
  }
}

// ---- Subscriptions ---------------------------------------------------------------------------------

void SendSet(const char* word, int32_t n) {
  // The word is "read", "add" or "remove" and n is the output number, not the row. For output 5
  // the first line is "add Misc@Safe Title@5@Safe Title". One list of items for all three words
  // keeps each add matched by a remove.
  Net_SendCommandF("%s %s@%d%s", word, kOperationBase, n, "@Safe Title");
  Net_SendCommandF("%s %s@%d%s", word, kEngineeringBase, n, "@Box1");
  Net_SendCommandF("%s %s@%d%s", word, kEngineeringBase, n, "@Box2");
  Net_SendCommandF("%s %s@%d%s", word, kEngineeringBase, n, "@Cross");
  if (HasGrid()) Net_SendCommandF("%s %s@%d%s", word, kEngineeringBase, n, "@Grid");
  Net_SendCommandF("%s %s@%d%s", word, kEngineeringBase, n, "@Safe Title");
}

// ---- The Safe Title button -------------------------------------------------------------------------

void TakeCurrentRow() {
  // A row outside the outputs leaves the previous choice in place.
  const int32_t r = List_GetCurrentRow(1);
  if (RowInRange(r)) g_current_row = r;
}

// Sets the button's shown state through its local item and sends no command to the switcher.
void PostButton(bool on) {
  char text[NET_LINE_SIZE];
  std::snprintf(text, sizeof text, "%s#%s", kButtonItem, on ? "true" : "false");
  Local_Post(text);
}

// Reads the list's row again, then derives the button's state and its inhibit from the stored
// values of that row.
void RefreshButton() {
  TakeCurrentRow();
  const int32_t r = g_current_row;
  const SafeTitleRow& row = g_rows[r];
  int32_t inhibited;
  if (!IsTrue(row.engineering)) {
    PostButton(false);
    inhibited = 1;
  } else {
    PostButton(IsTrue(row.operation));
    inhibited = 0;
  }
  // In 3D mode both kinds of paired output block the button as well. The state posted above is
  // kept, so a blocked button can still show as on.
  if (ThreeDMode == 1) inhibited = (PairingKind(r) != 0 || !IsTrue(row.engineering)) ? 1 : 0;
  if (FourKFixed(r) || SmallSystemFixed(r)) inhibited = 1;
  BT_SetInhibit(49, inhibited);
  GreyNamedOutput(r);
}

// The caller saves the old row before TakeCurrentRow replaces it. Remove goes before add, so that
// touching the same row again ends with the add.
void MoveSubscription(int32_t old_row) {
  SendSet("remove", old_row + 1);
  SendSet("add", g_current_row + 1);
}

// ---- Values ----------------------------------------------------------------------------------------

// The second "@Safe Title" of a path in which it occurs exactly twice, else null.
const char* SecondSafeTitle(const char* path) {
  const char* first = std::strstr(path, "@Safe Title");
  if (!first) return nullptr;
  // Starting one character further on keeps the search from finding the first occurrence again.
  // "Misc@Safe Title@5@Safe Title" yields its last part, while a path ending in "@5@Box1" holds
  // the text once and yields null.
  const char* second = std::strstr(first + 1, "@Safe Title");
  if (!second || std::strstr(second + 1, "@Safe Title")) return nullptr;
  return second;
}

// The row of the output number in the path part that ends at `end`; -1 outside the outputs.
int32_t RowBefore(const char* path, const char* end) {
  // Walks back from end to the preceding "@". In a path ending in "@12@Box1", with end at "@Box1",
  // the part is "12" and the result is row 11.
  const char* start = end;
  while (start > path && start[-1] != '@') --start;
  if (start == end) return -1;
  char number[16];
  const size_t n = static_cast<size_t>(end - start);
  // Leaves room for the terminator; a longer part is refused, not cut, since a cut number could
  // name another output.
  if (n >= sizeof number) return -1;
  std::memcpy(number, start, n);
  number[n] = '\0';
  int32_t r = 0;
  if (!Num_Read(nullptr, number, 1, kOutputs, &r)) return -1;
  return r - 1;
}

// The path part before `suffix`, for a suffix that is not followed by a further part.
int32_t RowOfElement(const char* path, const char* suffix) {
  const char* at = std::strstr(path, suffix);
  if (!at) return -1;
  // Holds the suffix, the "@" and the terminator, so a suffix may have at most 14 characters; a
  // longer one would be cut and the test below would miss deeper paths.
  char deeper[16];
  std::snprintf(deeper, sizeof deeper, "%s@", suffix);
  if (std::strstr(path, deeper)) return -1;
  return RowBefore(path, at);
}

void OnListLine(const char* value) {
  char text[NET_LINE_SIZE];
  // The splitter takes a writable buffer and the value is const, so it works on a copy. Part 0 is
  // the output number, part 1 the name and part 7 the Cross flag; a shorter line is dropped whole.
  SafeStrCopy(text, value, sizeof text);
  char* parts[kListLineParts];
  if (Split_Commas(text, parts, kListLineParts) < kListLineParts) return;
  int32_t output = 0;
  if (!Num_Read("Safe Title output", parts[0], 1, kOutputs, &output)) return;
  const int32_t r = output - 1;
  SafeTitleRow& row = g_rows[r];
  // Outputs taken by the other eye or by a 4K link show dashes; a kind 2 output keeps its name,
  // which PairingKind needs to recognise it.
  if (PairingKind(r) == 1 || FourKFixed(r)) {
    SafeStrCopy(row.name, "--", kText);
  } else {
    SafeStrCopy(row.name, parts[1], kText);
    constexpr size_t kDmeMonitorLength = 11;  // "DME Monitor"
    // Cuts "DME Monitor Video" to "DME Monitor" in 3D mode.
    if (ThreeDMode == 1 && Equals(row.name, "DME Monitor Video")) row.name[kDmeMonitorLength] = '\0';
  }
  SafeStrCopy(row.cross, parts[7], kText);
  DrawRow(r);
}

void OnEngineeringValue(const char* path, const char* value) {
  // List lines carry many fields in one value, so they are handled before the tests for single
  // items.
  if (Contains(path, "@List")) {
    OnListLine(value);
    return;
  }
  int32_t r = -1;
  char* target = nullptr;
  const char* second = SecondSafeTitle(path);
  // The availability item is stored here and leaves target null; the summary and the redraw below
  // still run for it.
  if (second) {
    r = RowBefore(path, second);
    if (r < 0) return;
    SafeStrCopy(g_rows[r].engineering, value, kText);
    SetAttributes(r, false);
  } else if ((r = RowOfElement(path, "@Box1")) >= 0) {
    target = g_rows[r].box1;
  } else if ((r = RowOfElement(path, "@Box2")) >= 0) {
    target = g_rows[r].box2;
  } else if ((r = RowOfElement(path, "@Cross")) >= 0) {
    target = g_rows[r].cross;
  } else if (Contains(path, "@Grid") && !Contains(path, "@Grid Adjust") && !Contains(path, "@Grid Size")) {
    r = RowBefore(path, std::strstr(path, "@Grid"));
    if (r >= 0) target = g_rows[r].grid;
  }
  // An unknown item or a bad output number ends here and changes no row.
  if (r < 0) return;
  if (target) SafeStrCopy(target, value, kText);
  ComputeSummary(r);
  DrawRow(r);
}

void OnValue(const char* path, const char* value) {
  // Local items, such as the one PostButton posts, are not switcher values and must not reach the
  // rows.
  if (!path || Contains(path, "LOCAL")) return;
  // A null value is stored as empty text, which reads as neither "true" nor "false".
  if (!value) value = "";
  const char* second = SecondSafeTitle(path);
  if (Contains(path, kEngineeringBase)) {
    OnEngineeringValue(path, value);
  } else if (Contains(path, kOperationBase) && second) {
    const int32_t r = RowBefore(path, second);
    if (r < 0) return;
    SafeStrCopy(g_rows[r].operation, value, kText);
    SetAttributes(r, false);
  }
  // Runs for availability and on/off values, which decide the button; a Box1 or list path has no
  // second occurrence and skips it.
  if (second) RefreshButton();
}

void OnButton(const char* path) {
  // The button's own item contains the text twice, so its presses pass.
  if (!path || !SecondSafeTitle(path)) return;
  TakeCurrentRow();
  // Sends the opposite of the stored state and leaves the row alone; the row changes when the new
  // value arrives through OnValue. For output 5 while on, this is "put Misc@Safe Title@5@Safe
  // Title#false".
  Net_SendCommandF(IsTrue(g_rows[g_current_row].operation) ? "put %s@%d%s#false" : "put %s@%d%s#true",
                   kOperationBase, g_current_row + 1, "@Safe Title");
}

void OnListTouch(intptr_t list) {
  if (list != 1) return;
  const int32_t old_row = g_current_row;
  TakeCurrentRow();
  MoveSubscription(old_row);
  RefreshButton();
  // Brings the knob to the touched row; the knob counts outputs from 1.
  NB_SetVar(1, g_current_row + 1);
}

// Knob 1 only moves onto an output that offers a Safe Title.
void OnKnob(intptr_t knob, intptr_t value) {
  if (knob != 1) return;
  // The range test must come first, because it guards the index into g_rows.
  if (value >= 1 && value <= kOutputs && IsTrue(g_rows[value - 1].engineering)) {
    // The list is moved first, since TakeCurrentRow reads the selection back from it.
    List_SetCurrentRow(1, static_cast<int32_t>(value) - 1);
    const int32_t old_row = g_current_row;
    TakeCurrentRow();
    MoveSubscription(old_row);
  }
  RefreshButton();
}

}  // namespace

int32_t MiscSafeTitle_Create(int32_t on) {
  // Closing drops the subscription of the current row and returns 1; opening returns 0.
  if (!on) {
    SendSet("remove", g_current_row + 1);
    return 1;
  }
  // Comes before the reads, so that no reply is wiped by the reset.
  ResetRows();
  Net_SendCommandF("read %s@List", kEngineeringBase);
  // Every output is read once, but only the selected one is subscribed; MoveSubscription carries
  // that along as the selection changes.
  for (int32_t n = 1; n <= kOutputs; ++n) SendSet("read", n);
  TakeCurrentRow();
  SendSet("add", g_current_row + 1);
  NB_SetVar(1, g_current_row + 1);
  return 0;
}

int32_t MiscSafeTitle_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  // Happens before the message is handled, so a value in that first message is drawn over the
  // initial rows.
  if (g_first_draw) {
    g_first_draw = 0;
    for (int32_t r = 0; r < kOutputs; ++r) DrawRow(r);
  }
  switch (code) {
    // For an item, a is the path and b the value; for a list touch a is the list, and for a knob a
    // is its number and b its new value.
    case MSG_ITEM: OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    case LMSG_LISTSEL: OnListTouch(a); break;
    case LMSG_BTNSEL: OnButton(reinterpret_cast<const char*>(a)); break;
    case LMSG_KNOBVAR: OnKnob(a, b); break;
    default: break;
  }
  return 0;
}
