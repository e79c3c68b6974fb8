// The external bus link model (links, matrices, the family's name tables) and the External Bus
// Link, Link Matrix Adjust and Link Bus Adjust pages.
#include "pages/setup_panel/config_ext_link.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/devices.h"
#include "core/listener_support.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/predicates.h"
#include "core/text.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps one in-memory model of links, matrices and bus names, and runs three pages that show and
// edit it. A page's entry routine loads the names, subscribes to the server items and draws what
// the model already holds. Server values then go through the two parsers into the model, and the
// affected rows are redrawn. Set buttons only send puts built from the model's text and the chosen
// row or knob value. The one edit written straight into the model is the Link Matrix knob's. Text
// without a leading digit counts as unknown, and "0" as undefined.
ExtLinkRow ExtLinkRows[EXT_LINKS];
ExtLinkMatrix ExtLinkMatrices[EXT_LINK_MATRICES];
ExtLinkName ExtLinkMasterBuses[EXT_MASTER_BUSES];
ExtLinkName ExtLinkSources[EXT_SBUS_NAMES];
ExtLinkName ExtLinkDests[EXT_SBUS_NAMES];
// Both are zero-based indexes, one less than the numbers on the knobs and in the server's values.
// They outlive the pages, so a page opens again on the same link or matrix.
int32_t PnlExtLink_CurrentLink = 0;
int32_t PnlExtLink_CurrentMatrix = 0;

namespace {

constexpr const char* kUndefined = "Undefined";
constexpr const char* kBlank = " ";

// Entry i gets the number i + 1 as text. A null pool slot becomes an empty name, so later code can
// test name[0] without a null check.
void CopyNames(ExtLinkName* table, int32_t count, char* const* pool) {
  for (int32_t i = 0; i < count; ++i) {
    std::snprintf(table[i].number, EXT_LINK_TEXT, "%d", i + 1);
    SafeStrCopy(table[i].name, pool[i] ? pool[i] : "", EXT_LINK_TEXT);
  }
}

bool InRange(int32_t n, int32_t lo, int32_t hi) { return n >= lo && n <= hi; }

// The matrix of a link row as a number 1..8, else 0.
int32_t MatrixOf(const ExtLinkRow& row) {
  // Blank text, "0" and a number past the last matrix all give 0, so a caller can use the result
  // as "has a usable matrix".
  int32_t m = 0;
  return PnlExtLink_Number(row.matrix, &m) && InRange(m, 1, EXT_LINK_MATRICES) ? m : 0;
}

// A field for a put: its number when it starts with a digit and is 1 or more, else 0.
int32_t PutField(const char* text) {
  int32_t n = 0;
  return PnlExtLink_Number(text, &n) && n >= 1 ? n : 0;
}

// Items on these paths belong to the panel itself, not to the server's link tables, so the pages
// drop them before parsing.
bool Ignored(const char* path) { return std::strstr(path, "LOCAL") || std::strstr(path, "Panel@Common"); }

}  // namespace

// Row numbers as text for column 0 of the destination list on Link Bus Adjust. Four bytes hold at
// most three digits and the terminator.
char ExtLinkNumbers[EXT_LINK_SOURCES][4];

// The first character must be a digit, so null, empty, blank and signed text fail before the
// conversion. "0" succeeds and yields 0, which lets callers tell "undefined" from "nothing known".
bool PnlExtLink_Number(const char* text, int32_t* out) {
  if (!text || text[0] < '0' || text[0] > '9') return false;
  return Num_Read(nullptr, text, 0, INT32_MAX, out);
}

// Takes the 1-based bus number. 0 and numbers past the table give null, which the caller must
// handle.
const char* PnlExtLink_BusName(int32_t n) {
  return InRange(n, 1, EXT_MASTER_BUSES) ? ExtLinkMasterBuses[n - 1].name : nullptr;
}
const ExtLinkName* PnlExtLink_Source(int32_t n) {
  return InRange(n, 1, EXT_SBUS_NAMES) ? &ExtLinkSources[n - 1] : nullptr;
}
const ExtLinkName* PnlExtLink_Dest(int32_t n) { return InRange(n, 1, EXT_SBUS_NAMES) ? &ExtLinkDests[n - 1] : nullptr; }

void PnlExtLink_LoadNames() {
  // The core's master bus pool holds bus n in slot n.
  CopyNames(ExtLinkMasterBuses, EXT_MASTER_BUSES, MasterBusNames + 1);
  // Unlike the master bus pool, these two pools start at slot 0: number 1 is slot 0.
  CopyNames(ExtLinkSources, EXT_SBUS_NAMES, SBusSrcNames);
  CopyNames(ExtLinkDests, EXT_SBUS_NAMES, SBusDstNames);
}

// Gives each link its number before a report has arrived, so that the list and the puts have a
// link number to use.
void PnlExtLink_InitLinkNumbers() {
  for (int32_t i = 0; i < EXT_LINKS; ++i) std::snprintf(ExtLinkRows[i].link, EXT_LINK_TEXT, "%d", i + 1);
  for (int32_t i = 0; i < EXT_LINK_SOURCES; ++i) std::snprintf(ExtLinkNumbers[i], sizeof ExtLinkNumbers[i], "%d", i + 1);
}

// The word is the command itself: "add" on entry to a page and "remove" on leaving it. The two
// must stay paired.
void PnlExtLink_SubscribeBusAssign(const char* word) { Net_SendCommandF("%s %s%s", word, PNL_EXT_LINK, "@Ext Link Bus Assign"); }
void PnlExtLink_SubscribeMatrixAssign(const char* word) {
  Net_SendCommandF("%s %s%s", word, PNL_EXT_LINK, "@Ext Link Matrix Assign");
}

void PnlExtLink_FillList() {
  for (int32_t i = 0; i < EXT_LINKS; ++i) PnlExtLink_ShowLinkRow(1, i, i);
  List_Refresh(1);
}

// Returns the 1-based link number, or -1 when the path or the value is not a Bus Assign. A link
// outside the table is still returned, but not stored, so callers must check the range before
// indexing. A value with the fields 3, 2, 17, 5, 2 fills ExtLinkRows[2] and returns 3.
int32_t PnlExtLink_ParseBusAssign(const char* path, const char* value) {
  if (!sw::Equals(path, PNL_EXT_LINK "@Ext Link Bus Assign")) return -1;
  char buffer[NET_LINE_SIZE];
  char* f[5];
  if (!listener::SplitExactly(value, buffer, f, 5)) return -1;
  int32_t link = 0;
  // The digit test comes on top of the numeric read and refuses a field that begins with anything
  // but a digit.
  if (!Num_Read("Ext Link Bus Assign link", f[0], 0, INT32_MAX, &link) || f[0][0] < '0' || f[0][0] > '9') return -1;
  if (InRange(link, 1, EXT_LINKS)) {
    ExtLinkRow& row = ExtLinkRows[link - 1];
    SafeStrCopy(row.link, f[0], EXT_LINK_TEXT);
    SafeStrCopy(row.matrix, f[1], EXT_LINK_TEXT);
    SafeStrCopy(row.master, f[2], EXT_LINK_TEXT);
    SafeStrCopy(row.linked, f[3], EXT_LINK_TEXT);
    SafeStrCopy(row.fifth, f[4], EXT_LINK_TEXT);
  }
  return link;
}

// Returns a zero-based index, unlike the Bus Assign parser: matrix 3 is stored in slot 2 and
// returns 2. Matrix 0 returns -1, the same as a failed parse. A number past the last matrix
// returns a non-negative index although nothing was stored, so a result of 0 or more is not proof
// of a valid slot.
int32_t PnlExtLink_ParseMatrixAssign(const char* path, const char* value) {
  if (!sw::Equals(path, PNL_EXT_LINK "@Ext Link Matrix Assign")) return -1;
  char buffer[NET_LINE_SIZE];
  char* f[4];
  if (!listener::SplitExactly(value, buffer, f, 4)) return -1;
  int32_t matrix = 0;
  if (!Num_Read("Ext Link Matrix Assign matrix", f[0], 0, INT32_MAX, &matrix) || f[0][0] < '0' || f[0][0] > '9')
    return -1;
  if (InRange(matrix, 1, EXT_LINK_MATRICES)) {
    ExtLinkMatrix& m = ExtLinkMatrices[matrix - 1];
    SafeStrCopy(m.number, f[0], EXT_LINK_TEXT);
    SafeStrCopy(m.source, f[1], EXT_LINK_TEXT);
    SafeStrCopy(m.dest, f[2], EXT_LINK_TEXT);
    SafeStrCopy(m.level, f[3], EXT_LINK_TEXT);
  } else {
    Log(5, NUM_LOG_CATEGORY, "Ext Link Matrix Assign: matrix %d is none of 1..%d, not stored", matrix,
        EXT_LINK_MATRICES);
  }
  return matrix - 1;
}

// The link index and the list row are separate because the main page shows link i in row i, while
// Link Bus Adjust shows its one link in row 0. The list is not refreshed here; the caller does
// that after its last row.
void PnlExtLink_ShowLinkRow(int32_t list, int32_t link, int32_t row) {
  if (!InRange(link, 0, EXT_LINKS - 1)) return;
  const ExtLinkRow& r = ExtLinkRows[link];
  List_SetCell(list, 0, row, r.link);
  int32_t bus = 0;
  const char* master = "";
  if (PnlExtLink_Number(r.master, &bus)) {
    const char* name = PnlExtLink_BusName(bus);
    // Bus 0 reads as undefined, a known bus by its name, and a number past the table as an empty
    // cell.
    master = bus == 0 ? kUndefined : name ? name : "";
  }
  List_SetCell(list, 1, row, master);
  int32_t matrix = 0, linked = 0;
  const bool has_matrix = PnlExtLink_Number(r.matrix, &matrix);
  const bool has_linked = PnlExtLink_Number(r.linked, &linked);
  // Without a readable matrix the cell keeps its old text. 0 shows as a dash and a number past the
  // last matrix as a blank.
  if (has_matrix) List_SetCell(list, 2, row, matrix == 0 ? "-" : matrix <= EXT_LINK_MATRICES ? r.matrix : kBlank);
  const char* number = kBlank;
  const char* name = kBlank;
  // The destination is the matrix's offset plus the link's position in it, both counted from 1.
  // With offset 101 and linked 3 it is 101 + 3 - 1 = 103.
  if (has_matrix && has_linked) {
    int32_t d = 0;
    if (InRange(linked, 1, EXT_LINK_SOURCES) && InRange(matrix, 1, EXT_LINK_MATRICES) &&
        PnlExtLink_Number(ExtLinkMatrices[matrix - 1].dest, &d) && InRange(d, 1, EXT_ROUTER_OFFSET_MAX)) {
      // The result is used without a null check, so the largest offset plus the largest linked
      // number, less 1, must not pass EXT_SBUS_NAMES.
      const ExtLinkName* dest = PnlExtLink_Dest(d + linked - 1);
      number = dest->number;
      // A destination the server has not named reads as undefined.
      name = dest->name[0] ? dest->name : kUndefined;
    } else if (linked == 0 || matrix == 0) {
      // Only a link or matrix of 0 reads as undefined. A matrix whose own offset is 0 or unknown
      // leaves both cells blank.
      name = kUndefined;
    }
  }
  List_SetCell(list, 3, row, number);
  List_SetCell(list, 4, row, name);
}

namespace {
// One offset of a matrix row in two columns: its router number and name.
void ShowOffset(int32_t list, int32_t column, const char* text, const ExtLinkName* (*lookup)(int32_t)) {
  int32_t n = 0;
  // An unreadable offset leaves both cells as they were. Below, 0 gives a blank number with an
  // undefined name, and a number the lookup does not know gives two blanks.
  if (!PnlExtLink_Number(text, &n)) return;
  const ExtLinkName* entry = lookup(n);
  List_SetCell(list, column, 0, n == 0 ? kBlank : entry ? entry->number : kBlank);
  List_SetCell(list, column + 1, 0, n == 0 ? kUndefined : entry ? entry->name : kBlank);
}
}  // namespace

// The matrix goes to row 0 whatever its index, since the list that shows it has a single row.
void PnlExtLink_ShowMatrixRow(int32_t list, int32_t matrix) {
  if (!InRange(matrix, 0, EXT_LINK_MATRICES - 1)) return;
  const ExtLinkMatrix& m = ExtLinkMatrices[matrix];
  List_SetCell(list, 0, 0, m.number);
  ShowOffset(list, 1, m.source, PnlExtLink_Source);
  ShowOffset(list, 3, m.dest, PnlExtLink_Dest);
  int32_t level = 0;
  if (PnlExtLink_Number(m.level, &level))
    List_SetCell(list, 5, 0, level == 0 ? "-" : level <= EXT_LINK_LEVELS ? m.level : kBlank);
  List_Refresh(list);
}

// The table is indexed directly, so EXT_ROUTER_OFFSET_MAX must not exceed EXT_SBUS_NAMES.
void PnlExtLink_FillSourceList(int32_t list) {
  for (int32_t i = 0; i < EXT_ROUTER_OFFSET_MAX; ++i) {
    List_SetCell(list, 0, i, ExtLinkSources[i].number);
    List_SetCell(list, 1, i, ExtLinkSources[i].name);
  }
  List_Refresh(list);
}
void PnlExtLink_FillDestList(int32_t list) { PnlExtLink_FillDestRange(list, 0, 0, EXT_ROUTER_OFFSET_MAX); }

// The first argument counts from 0: with first 100, row 0 shows destination 101 and row 2 shows
// 103. Rows that run past the name table read as undefined. Two adjacent columns are written,
// starting at the given one.
void PnlExtLink_FillDestRange(int32_t list, int32_t column, int32_t first, int32_t count) {
  for (int32_t row = 0; row < count; ++row) {
    const ExtLinkName* dest = PnlExtLink_Dest(first + row + 1);
    List_SetCell(list, column, row, dest ? dest->number : kBlank);
    List_SetCell(list, column + 1, row, dest ? dest->name : kUndefined);
  }
  List_Refresh(list);
}

// ---- External Bus Link page ---------------------------------------------------------------------

namespace {

// A macro and not a constant, because the paths are built by joining string literals at compile
// time.
#define EXT_LOCAL "LOCAL@" PNL_EXT_LINK

constexpr KnobRecord kLinkNoKnob = {1, "Link No", 16, 1, EXT_LINKS, "Panel@Common@Knob0", 15};
constexpr KnobRecord kLinkKnobs[] = {kLinkNoKnob,
                                     {2, "Link Matrix", 16, 1, EXT_LINK_MATRICES, "Panel@Common@Knob1", 15},
                                     {0, nullptr, 0, 0, 0, nullptr, 0}};
// A locked page keeps the Link No knob, so links can still be browsed, but has no knob that
// changes a matrix.
constexpr KnobRecord kLinkLockedKnobs[] = {kLinkNoKnob, {0, nullptr, 0, 0, 0, nullptr, 0}};

// Marks the Matrix, Linked and Destination cells, the three that a new matrix choice concerns,
// while the choice differs from the last reported one.
void SetPending(int32_t row, bool pending) {
  for (int32_t c = 2; c <= 4; ++c) List_SetCellAttr(1, c, row, pending ? 3 : 0);
}

// Knob 2 shows the current row's matrix, or nothing when it has none.
void ShowRowMatrix() {
  const int32_t m = MatrixOf(ExtLinkRows[PnlExtLink_CurrentLink]);
  if (m) {
    NB_SetVar(2, m);
  } else {
    NB_ClearVar(2);
  }
}

// Reads the row back from the list and falls back to 0, so the current link stays a valid index
// even if the list has no usable row.
void TakeCurrentRow() {
  const int32_t row = List_GetCurrentRow(1);
  PnlExtLink_CurrentLink = InRange(row, 0, EXT_LINKS - 1) ? row : 0;
}

// Tries the value as a Bus Assign first and then as a Matrix Assign. A Bus Assign with a link out
// of range falls through, and the second parser rejects it by its path.
void OnLinkValue(const char* path, const char* value) {
  const int32_t link = PnlExtLink_ParseBusAssign(path, value);
  if (InRange(link, 1, EXT_LINKS)) {
    const int32_t row = link - 1;
    PnlExtLink_ShowLinkRow(1, row, row);
    SetPending(row, false);
    ExtLinkRow& r = ExtLinkRows[row];
    // The parser has just overwritten the row, including any unsent knob choice. This copy is what
    // the knob handler later compares against to decide whether the row is pending.
    SafeStrCopy(r.reported_matrix, r.matrix, EXT_LINK_TEXT);
    if (row == PnlExtLink_CurrentLink) {
      int32_t m = 0;
      // Knob 2 is cleared for matrix 0 and set for a valid one. For unreadable text or a number
      // out of range it is left alone.
      if (PnlExtLink_Number(r.matrix, &m) && m == 0) NB_ClearVar(2);
      if (InRange(m, 1, EXT_LINK_MATRICES)) NB_SetVar(2, m);
    }
    List_Refresh(1);
    return;
  }
  const int32_t matrix = PnlExtLink_ParseMatrixAssign(path, value);
  if (matrix < 0) return;
  // A matrix's destination offset enters the destination of each link that uses it, so those rows
  // are redrawn too. The parser's result is zero-based, hence the + 1.
  for (int32_t i = 0; i < EXT_LINKS; ++i) {
    int32_t m = 0;
    if (PnlExtLink_Number(ExtLinkRows[i].matrix, &m) && m == matrix + 1) PnlExtLink_ShowLinkRow(1, i, i);
  }
  List_Refresh(1);
}

// Knob 1 picks the link: value 5 selects row 4. Knob 2 changes the matrix of the current link in
// the model only, and nothing is sent until Link Matrix Set is pressed.
void OnLinkKnob(intptr_t knob, intptr_t value) {
  if (knob == 1 && InRange(static_cast<int32_t>(value), 1, EXT_LINKS)) {
    List_SetCurrentRow(1, static_cast<int32_t>(value) - 1);
    TakeCurrentRow();
    ShowRowMatrix();
  } else if (knob == 2 && InRange(static_cast<int32_t>(value), 1, EXT_LINK_MATRICES)) {
    ExtLinkRow& r = ExtLinkRows[PnlExtLink_CurrentLink];
    std::snprintf(r.matrix, EXT_LINK_TEXT, "%d", static_cast<int32_t>(value));
    // Turning the knob back to the reported matrix removes the pending mark again. The comparison
    // is on text, so "2" and "02" would count as different.
    SetPending(PnlExtLink_CurrentLink, std::strcmp(r.matrix, r.reported_matrix) != 0);
  }
  PnlExtLink_ShowLinkRow(1, PnlExtLink_CurrentLink, PnlExtLink_CurrentLink);
  List_Refresh(1);
}

void OnLinkButton(const char* path) {
  const ExtLinkRow& r = ExtLinkRows[PnlExtLink_CurrentLink];
  if (sw::Equals(path, EXT_LOCAL "@Link Matrix Set")) {
    // Each field goes through PutField, so blank text is sent as 0 and the put has five numbers.
    // The matrix is the one shown, possibly a pending knob choice, and it fills both the second
    // and the fifth field.
    Net_SendCommandF("put %s@Ext Link Bus Assign#%d,%d,%d,%d,%d", PNL_EXT_LINK, PutField(r.link), PutField(r.matrix),
                     PutField(r.master), PutField(r.linked), PutField(r.matrix));
  } else if (sw::Equals(path, EXT_LOCAL "@Clear")) {
    // Only the link number is sent, and the model is not touched here.
    Net_SendCommandF("put %s@Clear#%s", PNL_EXT_LINK, r.link);
  }
}

}  // namespace

// The part of a LOCAL path before the # must match the strings compared in OnLinkButton. Buttons
// 49 and 54 are the two that send puts, and Init inhibits them by these numbers.
const ButtonRecord ExtBusLinkButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Link\nMatrix Set", nullptr, EXT_LOCAL "@Link Matrix Set#*"),
    PnlButton(50, BT_JUMP, "Link Matrix\nAdjust", nullptr, "#73210004"),
    PnlButton(52, BT_JUMP, "Link Bus\nAdjust", nullptr, "#73210006"),
    PnlButton(54, BT_MOMENTARY, "Clear", nullptr, EXT_LOCAL "@Clear#*"),
    PNL_BUTTONS_END,
};
// The column order is tied to PnlExtLink_ShowLinkRow, which writes cells 0 to 4 by position.
const ListRecord ExtBusLinkLists[] = {
    {1, 5, 15, 100, 76, {"Link", "Master Bus", "Matrix", "Linked", "Destination"}, {50, 180, 50, 50, 100},
     {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1, 0, 76, 427, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
const PageProcPair ExtBusLinkPair = {PanelExtBusLinkPage_Proc, PanelExtBusLinkPage_Init};

// Returns 1 after leaving and 0 after entering. Both subscriptions made on entry are removed on
// leaving.
int32_t PanelExtBusLinkPage_Init(int32_t on) {
  if (!on) {
    PnlExtLink_SubscribeBusAssign("remove");
    PnlExtLink_SubscribeMatrixAssign("remove");
    return 1;
  }
  // Names and link numbers must be in place before PnlExtLink_FillList, which draws bus and
  // destination names from them.
  PnlExtLink_LoadNames();
  PnlExtLink_InitLinkNumbers();
  PnlExtLink_SubscribeBusAssign("add");
  PnlExtLink_SubscribeMatrixAssign("add");
  PnlExtLink_FillList();
  // Restores the link from the last visit, then reads the row back so that the index matches what
  // the list accepted.
  List_SetCurrentRow(1, PnlExtLink_CurrentLink);
  TakeCurrentRow();
  const bool locked = EngSetup_PageLocked();
  NB_Create(locked ? kLinkLockedKnobs : kLinkKnobs, "");
  if (locked) SwButtons_Inhibit({49, 54});
  NB_SetVar(1, PnlExtLink_CurrentLink + 1);
  const int32_t m = MatrixOf(ExtLinkRows[PnlExtLink_CurrentLink]);
  if (m) NB_SetVar(2, m);
  return 0;
}

int32_t PanelExtBusLinkPage_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // For an item, a is the path and b the value. A null path is skipped before the text search.
      if (a && !Ignored(sw::Text(a))) OnLinkValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 1) {
        // A click in the list has to update both knobs: the link number and that link's matrix.
        TakeCurrentRow();
        NB_SetVar(1, PnlExtLink_CurrentLink + 1);
        ShowRowMatrix();
      }
      break;
    case LMSG_KNOBVAR: OnLinkKnob(a, b); break;
    case LMSG_BTNSEL:
      // Only LOCAL paths are this page's own commands, so the jump buttons are not handled here.
      if (std::strstr(sw::Text(a), "LOCAL")) OnLinkButton(sw::Text(a));
      break;
    default: break;
  }
  return 0;
}

// ---- Link Matrix Adjust page --------------------------------------------------------------------

namespace {

#define MATRIX_LOCAL EXT_LOCAL "@Link Matrix Adjust@"

int32_t g_level = 1;  // the Level knob's value, put by Level Set

// Lists 2 and 3 and their knobs follow the current matrix's offsets, the Level knob its level.
void FollowMatrix() {
  const ExtLinkMatrix& m = ExtLinkMatrices[PnlExtLink_CurrentMatrix];
  int32_t n = 0;
  // An offset that is 0 or unreadable falls back to 1, the first row. Offset 12 selects row 11 and
  // sets the knob to 12.
  const int32_t source = PnlExtLink_Number(m.source, &n) && n >= 1 ? n : 1;
  PnlExtLink_SetListRow(2, 2, source - 1, source);
  const int32_t dest = PnlExtLink_Number(m.dest, &n) && n >= 1 ? n : 1;
  PnlExtLink_SetListRow(3, 3, dest - 1, dest);
  g_level = PnlExtLink_Number(m.level, &n) && n >= 1 ? n : 1;
  NB_SetVar(4, g_level);
}

void OnMatrixButton(const char* path) {
  const ExtLinkMatrix& m = ExtLinkMatrices[PnlExtLink_CurrentMatrix];
  int32_t n = 0;
  // Without a readable matrix number no report has filled this slot, and the other fields of the
  // put would be empty, so nothing is sent.
  if (!PnlExtLink_Number(m.number, &n)) return;
  const int32_t source_row = List_GetCurrentRow(2), dest_row = List_GetCurrentRow(3);
  if (sw::Equals(path, MATRIX_LOCAL "Source Set")) {
    // The put carries the whole matrix record. Each button replaces one field and repeats the
    // other fields from the model, so a choice made in another list is not sent along. List rows
    // count from 0 and the server's numbers from 1.
    Net_SendCommandF("put %s@Ext Link Matrix Assign#%s,%d,%s,%s", PNL_EXT_LINK, m.number, source_row + 1, m.dest,
                     m.level);
  } else if (sw::Equals(path, MATRIX_LOCAL "Destination Set")) {
    Net_SendCommandF("put %s@Ext Link Matrix Assign#%s,%s,%d,%s", PNL_EXT_LINK, m.number, m.source, dest_row + 1,
                     m.level);
  } else if (sw::Equals(path, MATRIX_LOCAL "Level Set")) {
    Net_SendCommandF("put %s@Ext Link Matrix Assign#%s,%s,%s,%d", PNL_EXT_LINK, m.number, m.source, m.dest, g_level);
  }
}

void OnMatrixKnob(intptr_t knob, intptr_t value) {
  const int32_t v = static_cast<int32_t>(value);
  switch (knob) {
    case 1:
      if (!InRange(v, 1, EXT_LINK_MATRICES)) return;
      PnlExtLink_CurrentMatrix = v - 1;
      PnlExtLink_ShowMatrixRow(1, PnlExtLink_CurrentMatrix);
      // The later case labels jump past this declaration, which C++ allows only because it has no
      // initialiser.
      int32_t n;
      // The lists and knobs follow only a matrix that has been reported. For others they stay
      // where they were.
      if (PnlExtLink_Number(ExtLinkMatrices[PnlExtLink_CurrentMatrix].number, &n)) FollowMatrix();
      break;
    // Knobs 2 and 3 only move the lists. The Set buttons read the list rows, so nothing needs to
    // be remembered here.
    case 2: List_SetCurrentRow(2, v - 1); break;
    case 3: List_SetCurrentRow(3, v - 1); break;
    case 4:
      if (InRange(v, 1, EXT_LINK_LEVELS)) g_level = v;
      break;
    default: break;
  }
}

}  // namespace

const ButtonRecord LinkMatrixAdjustButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Source\nSet", nullptr, MATRIX_LOCAL "Source Set#*"),
    PnlButton(50, BT_MOMENTARY, "Destination\nSet", nullptr, MATRIX_LOCAL "Destination Set#*"),
    PnlButton(51, BT_MOMENTARY, "Level Set", nullptr, MATRIX_LOCAL "Level Set#*"),
    PnlButton(53, BT_JUMP, "Link Table\nAdjust", nullptr, "#73210005"),
    PNL_BUTTONS_END,
};
// In list 1 the source and the destination each take two columns, number and name, because
// ShowOffset writes a column and the one after it.
const ListRecord LinkMatrixAdjustLists[] = {
    {1, 6, 1, 100, 76, {"Matrix", "Source", nullptr, "Destination", nullptr, "Level"}, {50, 90, 120, 90, 120, 60},
     {1, 2, 2, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 102, 0},
    {2, 2, 12, 100, 150, {"Source", nullptr}, {100, 100}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 150, 437, 0},
    {3, 2, 12, 380, 150, {"Destination", nullptr}, {100, 100}, {LIST_SEPARATOR_NONE}, 0, 1, 0, 150, 437, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Knobs 2 and 3 carry the same numbers as the lists they drive, and the page's Proc passes one
// number for both.
const KnobRecord LinkMatrixAdjustKnobs[] = {
    {1, "Link Matrix", 16, 1, EXT_LINK_MATRICES, "Panel@Common@Knob0", 15},
    {2, "Source", 16, 1, EXT_ROUTER_OFFSET_MAX, "Panel@Common@Knob1", 10},
    {3, "Destination", 16, 1, EXT_ROUTER_OFFSET_MAX, "Panel@Common@Knob2", 10},
    {4, "Level", 16, 1, EXT_LINK_LEVELS, "Panel@Common@Knob3", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair LinkMatrixAdjustPair = {EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdj_Proc,
                                           EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdj_Create};

// Only the matrix item is subscribed, since this page shows no link rows.
int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdj_Create(int32_t on) {
  if (!on) {
    PnlExtLink_SubscribeMatrixAssign("remove");
    return 1;
  }
  PnlExtLink_LoadNames();
  PnlExtLink_InitLinkNumbers();
  PnlExtLink_SubscribeMatrixAssign("add");
  if (!InRange(PnlExtLink_CurrentMatrix, 0, EXT_LINK_MATRICES - 1)) PnlExtLink_CurrentMatrix = 0;
  PnlExtLink_ShowMatrixRow(1, PnlExtLink_CurrentMatrix);
  PnlExtLink_FillSourceList(2);
  PnlExtLink_FillDestList(3);
  // Starting values for a matrix the server has not reported. The block below replaces those for
  // which the model has a usable number.
  PnlExtLink_SetListRow(2, 2, 0, 1);
  PnlExtLink_SetListRow(3, 3, 0, 1);
  NB_SetVar(4, 1);
  g_level = 1;
  const ExtLinkMatrix& m = ExtLinkMatrices[PnlExtLink_CurrentMatrix];
  int32_t n = 0;
  if (PnlExtLink_Number(m.number, &n)) {
    NB_SetVar(1, n);
    if (PnlExtLink_Number(m.source, &n) && InRange(n, 1, EXT_ROUTER_OFFSET_MAX)) PnlExtLink_SetListRow(2, 2, n - 1, n);
    if (PnlExtLink_Number(m.dest, &n) && InRange(n, 1, EXT_ROUTER_OFFSET_MAX)) PnlExtLink_SetListRow(3, 3, n - 1, n);
    if (PnlExtLink_Number(m.level, &n)) {
      // A level outside the knob's range is taken as 1, so Level Set cannot put it back unchanged.
      g_level = InRange(n, 1, EXT_LINK_LEVELS) ? n : 1;
      NB_SetVar(4, g_level);
    }
  }
  // The three inhibited buttons are the ones that send puts. The jump to the link table stays
  // usable on a locked page.
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({49, 50, 51});
    NB_PopTable();
  }
  return 0;
}

int32_t EsPnlConfigPgmBtnExtBusLinkLinkMatrixAdj_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      // A report for any matrix is stored, and then the current one is redrawn. The two lists and
      // the knobs are not moved, so a choice in progress is kept.
      if (a && !Ignored(sw::Text(a)) && PnlExtLink_ParseMatrixAssign(sw::Text(a), sw::Text(b)) >= 0)
        PnlExtLink_ShowMatrixRow(1, PnlExtLink_CurrentMatrix);
      break;
    case LMSG_LISTSEL:
      if (a == 2 || a == 3) {
        const int32_t list = static_cast<int32_t>(a), row = static_cast<int32_t>(b);
        PnlList_RowToKnob(list, list, row, row + 1);
      }
      break;
    case LMSG_KNOBVAR: OnMatrixKnob(a, b); break;
    case LMSG_BTNSEL:
      if (std::strstr(sw::Text(a), "LOCAL")) OnMatrixButton(sw::Text(a));
      break;
    default: break;
  }
  return 0;
}

// ---- Link Bus Adjust page -----------------------------------------------------------------------

namespace {

#define BUS_LOCAL EXT_LOCAL "@Link Bus Adjust@"

// Working state of Link Bus Adjust, shared by its handlers. The link starts from
// PnlExtLink_CurrentLink but is not written back, so browsing here does not change the link the
// main page returns to.
struct BusAdjustState {
  int32_t link;          // 0..63
  int32_t matrix;        // 0..7, -1 none
  int32_t bus_row;       // the remembered rows of lists 2 and 3
  int32_t dest_row;
  // Rows in use in list 2: 70, 180 or 192. It is set on entry and bounds the use of the
  // unavailable table.
  int32_t bus_count;
  bool unavailable[EXT_MASTER_BUSES];
  bool just_set;         // the linked destination was just set: the next report keeps list 2
};
BusAdjustState g_bus;

// The buses whose use depends on the second programs and the M/E split: Sub Program of M/E-1 ..
// M/E-5 and P/P, Sub Preset, Utility 2, then Utility 1 of M/E-2 and M/E-3.
constexpr const char* kRuledBuses[] = {
    "M/E-1 Sub Program", "M/E-2 Sub Program", "M/E-3 Sub Program", "M/E-4 Sub Program", "M/E-5 Sub Program",
    "P/P Sub Program",   "M/E-1 Sub Preset",  "M/E-2 Sub Preset",  "M/E-3 Sub Preset",  "M/E-4 Sub Preset",
    "M/E-5 Sub Preset",  "P/P Sub Preset",    "M/E-1 Utility 2",   "M/E-2 Utility 2",   "M/E-3 Utility 2",
    "M/E-4 Utility 2",   "M/E-5 Utility 2",   "P/P Utility 2",     "M/E-2 Utility 1",   "M/E-3 Utility 1",
};
constexpr int32_t kRuledCount = static_cast<int32_t>(sizeof kRuledBuses / sizeof kRuledBuses[0]);

// The position in kRuledBuses carries the meaning: 0 to 5 Sub Program, 6 to 11 Sub Preset, 12 to
// 17 Utility 2, each group in the order M/E-1 to M/E-5 and P/P, then the two Utility 1 entries.
// Reordering the table breaks these rules. A name that is not in it is available.
bool BusUnavailable(const char* name) {
  int32_t index = -1;
  for (int32_t i = 0; i < kRuledCount; ++i) {
    // swmenu4 has no M/E-5.
    if (build::FourMe && i < 18 && i % 6 == 4) continue;
    if (std::strcmp(name, kRuledBuses[i]) == 0) index = i;
  }
  if (index < 0) return false;
  if (index < 18) {
    // Turns the place within a group into a bank, with P/P as bank 0. "M/E-2 Sub Preset" is index
    // 7, and 7 % 6 + 1 gives bank 2.
    const int32_t bank = index % 6 < 5 ? index % 6 + 1 : 0;
    const bool on_me = IsMp2OnMe(bank) == 1;
    // The two rules are opposites: Sub Program and Sub Preset are unavailable where the bank has
    // no second program, and Utility 2 where it has one.
    if (IsMp2Available() && (index < 12 ? !on_me : on_me)) return true;
  }
  if (SetupTargetModelType == 1024) {
    // Mode 3 takes away Utility 2 of M/E-1 and M/E-2 and Utility 1 of M/E-2. Mode 4 adds Utility 2
    // of M/E-3 and P/P and Utility 1 of M/E-3.
    if (MeSplitMode == 3) return index == 12 || index == 13 || index == 18;
    if (MeSplitMode == 4)
      return index == 12 || index == 13 || index == 14 || index == 17 || index == 18 || index == 19;
  }
  return false;
}

// Matches part of the name, so it covers these buses on every bank. They lose their name in the
// list, and Master Bus Set refuses them.
bool HiddenWithoutMp2(const char* name) {
  return !IsMp2Available() && (std::strstr(name, "Sub Program") || std::strstr(name, "Sub Preset"));
}

// A hidden bus keeps its row and number and only its name is blanked, so row i stays bus i + 1 for
// the knob, the reports and the puts.
void FillBusList() {
  for (int32_t i = 0; i < g_bus.bus_count; ++i) {
    const ExtLinkName& bus = ExtLinkMasterBuses[i];
    List_SetCell(2, 0, i, bus.number);
    List_SetCell(2, 1, i, HiddenWithoutMp2(bus.name) ? "" : bus.name);
    g_bus.unavailable[i] = BusUnavailable(bus.name);
    List_SetRowAttr(2, i, g_bus.unavailable[i] ? 1 : 0);
  }
  List_Refresh(2);
}

// Button 49 is greyed while the remembered bus cannot be a master bus.
void ApplyBusAvailability() {
  // Leaves early on a locked page, because clearing the inhibit below would enable a button that
  // the lock has disabled.
  if (EngSetup_PageLocked()) return;
  const bool off = InRange(g_bus.bus_row, 0, g_bus.bus_count - 1) && g_bus.unavailable[g_bus.bus_row];
  BT_SetInhibit(49, off ? 1 : 0);
}

// Column 0 is left alone: it holds the fixed row numbers written once on entry.
void AllUndefined() {
  for (int32_t row = 0; row < EXT_LINK_SOURCES; ++row) {
    List_SetCell(3, 1, row, kBlank);
    List_SetCell(3, 2, row, kUndefined);
  }
  List_Refresh(3);
}

// The destination list from the link's matrix; unchanged while the link has no matrix 0..8.
void FillDestinations() {
  int32_t m = 0;
  if (!PnlExtLink_Number(ExtLinkRows[g_bus.link].matrix, &m) || m > EXT_LINK_MATRICES) return;
  int32_t d = 0;
  // Matrix 0 is tested first, so the index m - 1 is never negative. A matrix with an unreadable
  // offset meets neither branch and leaves the list unchanged.
  if (m == 0 || (PnlExtLink_Number(ExtLinkMatrices[m - 1].dest, &d) && d == 0)) {
    AllUndefined();
  } else if (InRange(d, 1, EXT_ROUTER_OFFSET_MAX)) {
    PnlExtLink_FillDestRange(3, 1, d - 1, EXT_LINK_SOURCES);
  }
}

// The remembered rows follow every move of their lists (a report, the Link No knob, the entry), so
// the Set buttons put what the lists show and Master Bus Set is greyed by the bus it would put.
void MoveBusRow(int32_t row) {
  List_SetCurrentRow(2, row);
  // The row is read back and not assumed, so the remembered row is the one the list really took.
  g_bus.bus_row = List_GetCurrentRow(2);
  ApplyBusAvailability();
}
void MoveDestRow(int32_t row) {
  List_SetCurrentRow(3, row);
  g_bus.dest_row = List_GetCurrentRow(3);
}

// Moves the whole page to another link. A link without a master bus or a linked destination goes
// to the first row, so no selection is carried over from the link before it.
void ChooseLink(int32_t link) {
  g_bus.link = link;
  g_bus.just_set = false;
  PnlExtLink_ShowLinkRow(1, link, 0);
  List_Refresh(1);
  const ExtLinkRow& r = ExtLinkRows[link];
  int32_t bus = 0, linked = 0, matrix = 0;
  if (PnlExtLink_Number(r.master, &bus) && bus >= 1) {
    MoveBusRow(bus - 1);
    NB_SetVar(2, bus);
  } else {
    MoveBusRow(0);
    NB_SetVar(2, 1);
  }
  const bool has_linked = PnlExtLink_Number(r.linked, &linked) && linked <= EXT_LINK_SOURCES;
  const bool has_matrix = PnlExtLink_Number(r.matrix, &matrix) && matrix <= EXT_LINK_MATRICES;
  // FillDestinations does nothing when the matrix is unusable, which would leave the previous
  // link's names on show. That case is therefore cleared explicitly.
  if (has_matrix) {
    g_bus.matrix = matrix - 1;
    FillDestinations();
  } else {
    AllUndefined();
  }
  const int32_t dest = has_linked && linked >= 1 ? linked : 1;
  MoveDestRow(dest - 1);
  NB_SetVar(3, dest);
}

void OnBusValue(const char* path, const char* value) {
  const int32_t link = PnlExtLink_ParseBusAssign(path, value);
  if (link >= 0) {
    // Reports for other links are already stored by the parser and need no drawing on this page.
    if (link - 1 != g_bus.link) return;
    PnlExtLink_ShowLinkRow(1, g_bus.link, 0);
    List_Refresh(1);
    int32_t bus = 0;
    // After Linked Dest Set, the report that follows carries the old master bus. Moving list 2 to
    // it would discard a bus the operator has picked but not yet set. The flag holds for one
    // report of this link.
    if (PnlExtLink_Number(ExtLinkRows[g_bus.link].master, &bus) && InRange(bus, 1, EXT_MASTER_BUSES) &&
        !g_bus.just_set)
      MoveBusRow(bus - 1);
    g_bus.just_set = false;
    return;
  }
  const int32_t matrix = PnlExtLink_ParseMatrixAssign(path, value);
  // Only the matrix this link uses affects the page. For a link without one the right side is -1,
  // which no accepted matrix equals.
  if (matrix < 0 || matrix != MatrixOf(ExtLinkRows[g_bus.link]) - 1) return;
  PnlExtLink_ShowLinkRow(1, g_bus.link, 0);
  List_Refresh(1);
  FillDestinations();
}

// Knob 1 reloads the page for another link. Knobs 2 and 3 go through the Move functions, so the
// remembered rows change together with the lists.
void OnBusKnob(intptr_t knob, intptr_t value) {
  const int32_t v = static_cast<int32_t>(value);
  if (knob == 1 && InRange(v, 1, EXT_LINKS)) ChooseLink(v - 1);
  if (knob == 2) MoveBusRow(v - 1);
  if (knob == 3) MoveDestRow(v - 1);
}

void OnBusButton(const char* path) {
  const ExtLinkRow& r = ExtLinkRows[g_bus.link];
  // A link whose matrix is unknown has not been reported, and the put would repeat empty fields.
  if (r.matrix[0] < '0' || r.matrix[0] > '9') return;
  if (sw::Equals(path, BUS_LOCAL "Master Bus Set")) {
    // Cleared so that the report of this put may move list 2 to the bus it names.
    g_bus.just_set = false;
    // No selected row means "no master bus": the put carries 0, which the link row shows as
    // undefined.
    if (List_GetFirstSelectedRow(2) < 0) {
      Net_SendCommandF("put %s@Ext Link Bus Assign#%s,%s,0,%s,%s", PNL_EXT_LINK, r.link, r.matrix, r.linked,
                       r.matrix);
      return;
    }
    if (!InRange(g_bus.bus_row, 0, g_bus.bus_count - 1)) return;
    const ExtLinkName& bus = ExtLinkMasterBuses[g_bus.bus_row];
    // Unnamed and hidden buses can still be reached by row, so they are refused here as well.
    if (bus.name[0] == '\0' || HiddenWithoutMp2(bus.name)) return;
    Net_SendCommandF("put %s@Ext Link Bus Assign#%s,%s,%s,%s,%s", PNL_EXT_LINK, r.link, r.matrix, bus.number,
                     r.linked, r.matrix);
  } else if (sw::Equals(path, BUS_LOCAL "Linked Dest Set")) {
    // The same rule as for the master bus: nothing selected puts 0 as the linked destination.
    // Otherwise row 4 puts 5.
    if (List_GetFirstSelectedRow(3) < 0) {
      Net_SendCommandF("put %s@Ext Link Bus Assign#%s,%s,%s,0,%s", PNL_EXT_LINK, r.link, r.matrix, r.master,
                       r.matrix);
    } else {
      Net_SendCommandF("put %s@Ext Link Bus Assign#%s,%s,%s,%d,%s", PNL_EXT_LINK, r.link, r.matrix, r.master,
                       g_bus.dest_row + 1, r.matrix);
    }
    g_bus.just_set = true;
  }
}

}  // namespace

const ButtonRecord LinkBusAdjustButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Master\nBus Set", nullptr, BUS_LOCAL "Master Bus Set#*"),
    PnlButton(50, BT_MOMENTARY, "Linked\nDest Set", nullptr, BUS_LOCAL "Linked Dest Set#*"),
    PNL_BUTTONS_END,
};
const ListRecord LinkBusAdjustLists[] = {
    {1, 5, 1, 100, 76, {"Link", "Master Bus", "Matrix", "Linked", "Destination"}, {50, 230, 60, 50, 170},
     {1, 1, 1, LIST_SEPARATOR_NONE}, 0, 1, 1, 76, 102, 0},
    {2, 2, 11, 100, 150, {"No", "Internal Bus"}, {50, 160}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 150, 411, 0},
    {3, 3, 11, 380, 150, {"No", "Destination", nullptr}, {50, 90, 100}, {1, LIST_SEPARATOR_NONE}, 0, 1, 0, 150,
     411, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The upper limit of knob 2 is only a starting value. The entry routine replaces it with the
// number of buses listed.
const KnobRecord LinkBusAdjustKnobs[] = {
    {1, "Link No", 16, 1, EXT_LINKS, "Panel@Common@Knob0", 15},
    {2, "Internal Bus", 16, 1, 128, "Panel@Common@Knob1", 15},
    {3, "Destination", 16, 1, EXT_LINK_SOURCES, "Panel@Common@Knob2", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair LinkBusAdjustPair = {EsPnlConfigPgmBtnExtBusLinkLinkBusAdj_Proc,
                                        EsPnlConfigPgmBtnExtBusLinkLinkBusAdj_Create};

int32_t EsPnlConfigPgmBtnExtBusLinkLinkBusAdj_Create(int32_t on) {
  if (!on) {
    PnlExtLink_SubscribeBusAssign("remove");
    PnlExtLink_SubscribeMatrixAssign("remove");
    return 1;
  }
  PnlExtLink_LoadNames();
  // swmenu4 lists its 70 internal buses whatever the second programs.
  g_bus.bus_count = build::FourMe ? 70 : IsMp2Available() ? 192 : 180;
  NB_SetRange(2, 1, g_bus.bus_count);
  PnlExtLink_InitLinkNumbers();
  PnlExtLink_SubscribeBusAssign("add");
  PnlExtLink_SubscribeMatrixAssign("add");
  g_bus.link = InRange(PnlExtLink_CurrentLink, 0, EXT_LINKS - 1) ? PnlExtLink_CurrentLink : 0;
  g_bus.matrix = -1;
  PnlExtLink_ShowLinkRow(1, g_bus.link, 0);
  List_Refresh(1);
  FillBusList();
  for (int32_t row = 0; row < EXT_LINK_SOURCES; ++row) List_SetCell(3, 0, row, ExtLinkNumbers[row]);
  // The list is cleared first because FillDestinations leaves it as it is when the link has no
  // readable matrix.
  AllUndefined();
  FillDestinations();
  // Both lists start at the first row, and the remembered rows must agree with them. The block
  // below moves them only where the link has usable numbers.
  PnlExtLink_SetListRow(2, 2, 0, 1);
  PnlExtLink_SetListRow(3, 3, 0, 1);
  g_bus.bus_row = g_bus.dest_row = 0;
  NB_SetVar(1, g_bus.link + 1);
  const ExtLinkRow& r = ExtLinkRows[g_bus.link];
  int32_t bus = 0, matrix = 0, linked = 0;
  if (PnlExtLink_Number(r.master, &bus) && InRange(bus, 1, EXT_MASTER_BUSES)) {
    g_bus.bus_row = PnlExtLink_SetListRow(2, 2, bus - 1, bus);
    if (PnlExtLink_Number(r.matrix, &matrix) && InRange(matrix, 1, EXT_LINK_MATRICES)) {
      g_bus.matrix = matrix - 1;
      // The linked destination is selected only inside the matrix test, since its names come from
      // that matrix.
      if (PnlExtLink_Number(r.linked, &linked) && linked >= 1)
        g_bus.dest_row = PnlExtLink_SetListRow(3, 3, linked - 1, linked);
    }
  }
  // The lock takes precedence over bus availability: it disables both Set buttons, while the other
  // branch decides on button 49 alone.
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({49, 50});
  } else {
    ApplyBusAvailability();
  }
  g_bus.just_set = false;
  return 0;
}

int32_t EsPnlConfigPgmBtnExtBusLinkLinkBusAdj_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_ITEM:
      if (a && !Ignored(sw::Text(a))) OnBusValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_LISTSEL:
      if (a == 2) {
        // A click in the bus list must also re-evaluate button 49, since the new row may be an
        // unavailable bus. Destinations have no such rule.
        g_bus.bus_row = PnlList_RowToKnob(2, 2, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
        ApplyBusAvailability();
      } else if (a == 3) {
        g_bus.dest_row = PnlList_RowToKnob(3, 3, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
      }
      break;
    case LMSG_KNOBVAR: OnBusKnob(a, b); break;
    case LMSG_BTNSEL:
      if (std::strstr(sw::Text(a), "LOCAL")) OnBusButton(sw::Text(a));
      break;
    default: break;
  }
  return 0;
}
