// The compact key module model and its pages: Compact Key Module Assign and its Ext Port page.
#include "pages/setup_panel/modules_compact_key.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "core/build_config.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "core/predicates.h"
#include "pages/setup_panel/eng_panel.h"
#include "pages/setup_panel/modules_transition.h"
#include "pages/setup_panel/panel_list.h"
#include "pages/setup_switcher/eng_switcher.h"
#include "pages/setup_system/eng_setup.h"

// Keeps the compact key model and runs three pages on it or beside it. The Main Base and Extension
// Port assign pages share one set of functions, told apart by a CkPage record and a CkPageState:
// server reports write the model and raise redraw flags, and the next tick paints. Set, Clear and
// Default only send puts, so a cell changes when the server reports it. The transition page keeps
// its own state in Ckt and paints at once instead of waiting for a tick. Entering an assign page
// resets its rows of the model before reports fill them again.
CompactKeyModel PnlCompactKey;

namespace {

using sw::Equals;

constexpr RgbColor kWhite = 0xFFFFFF, kGround = 0x100E18, kSelected = 0x00DDD4, kLines = 0xB4B4B4;
// Parallel to kMeValues: 0-4 are the M/Es, 5 is P/P and 6 is unassigned, shown as a blank. row_me
// holds this index.
constexpr const char* kMeShort[7] = {"M/E1", "M/E2", "M/E3", "M/E4", "M/E5", "P/P", " "};
constexpr const char* kMeValues[7] = {"M/E-1", "M/E-2", "M/E-3", "M/E-4", "M/E-5", "P/P", "No Assign"};

}  // namespace

// ---- The model and the shared table drawing -------------------------------------------------------

int32_t PnlCompactKey_SetUnitConfig(int32_t row, const char* value) {
  // Counts the modules of a row from a string of two-character codes. A bad row gives -1 and
  // changes nothing; a null value counts as no modules.
  if (row < 0 || row >= CK_ROWS) return -1;
  CompactKeyModel& m = PnlCompactKey;
  int32_t count = 0;
  const size_t length = value ? std::strlen(value) : 0;
  // Reads whole pairs from the first 16 characters only; an odd last character is ignored.
  // "143A00" gives 2.
  for (size_t at = 0; at + 2 <= length && at < 16; at += 2)
    if (std::strncmp(value + at, "14", 2) == 0 || std::strncmp(value + at, "3A", 2) == 0) ++count;
  m.module_count[row] = count;
  // Moves the selection up to the first cell of a fitted row. Pages start on their last row, so
  // once all rows have reported, the topmost fitted row is selected: from cell 12, a report for
  // row 1 selects cell 4 and a later one for row 2 leaves it there.
  if (count != 0 && row <= m.selected / CK_POSITIONS) {
    m.selected = row * CK_POSITIONS;
    m.redraw_selection = 1;
  }
  return 0;
}

// Modules are counted, not located, so a row with two modules has positions 0 and 1. A cell
// outside the model does not exist.
bool PnlCompactKey_CellExists(int32_t cell) {
  if (cell < 0 || cell >= CK_CELLS) return false;
  return cell % CK_POSITIONS < PnlCompactKey.module_count[cell / CK_POSITIONS];
}

// An index out of range gives the same blank as "No Assign", so callers can pass row_me unchecked.
const char* PnlModule_MeShort(int32_t me) { return me >= 0 && me < 7 ? kMeShort[me] : " "; }

// Finds the name anywhere in the value, in table order, and gives -1 for null or no match. A
// caller that needs the exact value must compare it as well.
int32_t PnlModule_MeOfValue(const char* value) {
  for (int32_t i = 0; i < 7; ++i)
    if (value && std::strstr(value, kMeValues[i])) return i;
  return -1;
}

// The header lies at y 96-128 and the rows follow from 130 at 50 pixels each, so four rows end at
// 330. CellBox and PnlModuleTable_DrawMe use the same row pitch and must move with it.
int32_t PnlModuleTable_Draw(const PnlModuleTable& t) {
  const int32_t bottom = 130 + 50 * t.rows;
  Draw_RectUpd(t.x0, 96, t.x1, bottom, kLines);
  Draw_HLineUpd(t.x0, 128, t.x1 - t.x0, kLines);
  for (int32_t i = 0; i < t.rows; ++i) Draw_HLineUpd(t.x0, 130 + 50 * i, t.x1 - t.x0, kLines);
  Draw_VLineUpd(t.x_assign, 96, bottom - 96, kLines);
  Draw_VLineUpd(t.x_module, 96, bottom - 96, kLines);
  Draw_TextCenteredUpd(t.title_x0, 80, t.title_x1, 92, t.title, 3, kWhite);
  Draw_TextCenteredUpd(t.x0, 96, t.x_assign, 128, t.row_header, 3, kWhite);
  Draw_TextCenteredUpd(t.x_assign, 96, t.x_module, 128, "Assign", 3, kWhite);
  Draw_TextCenteredUpd(t.x_module, 96, t.x1, 128, t.module_header, 3, kWhite);
  // A table without row labels draws none; the null test ends the loop before the array is read.
  for (int32_t i = 0; t.row_labels && i < t.rows; ++i)
    Draw_TextCenteredUpd(t.x0, 130 + 50 * i, t.x_assign, 180 + 50 * i, t.row_labels[i], 3, kWhite);
  return 0;
}

int32_t PnlModuleTable_DrawMe(const PnlModuleTable& t, int32_t i, const char* text) {
  const int32_t y = 130 + 50 * i;
  // Cleared one pixel inside the cell, so the table lines survive and the old text does not show
  // under the new.
  Fill_Rect(t.x_assign + 1, y + 1, t.x_module - 1, y + 49, kGround);
  Draw_TextCentered(t.x_assign + 1, y + 1, t.x_module - 1, y + 49, text, 3, kWhite);
  Screen_UpdateRect(t.x_assign, y, t.x_module, y + 50);
  return 0;
}

namespace {

// ---- The two assign pages -------------------------------------------------------------------------

#define CK_BASE "Engineering Setup@Panel@Config@Compact Key Module Assign"
constexpr const char* kBase = CK_BASE;
constexpr const char* kMeAssign = "Engineering Setup@Panel@Config@M/E Assign";
// The index is the model's row number, so Ext1 is row 4. The names both build the read commands
// and identify the row in a reported path.
constexpr const char* kRowNames[CK_ROWS] = {"1st Row", "2nd Row", "3rd Row", "4th Row", "Ext1", "Ext2", "Ext3"};

// first and second are the names exchanged with the server; the other two are for display only.
struct CkPair {
  const char* first;
  const char* second;
  const char* cell;  // the cell text
  const char* list;  // the list text
};

// The main rows' key pairs; after the listed rows come the Clear and the Default pair.
constexpr CkPair kMainPairs[] = {
    {"PP Key1", "PP Key2", "DSK1,2", "DSK1,2"}, {"PP Key3", "PP Key4", "DSK3,4", "DSK3,4"},
    {"PP Key5", "PP Key6", "DSK5,6", "DSK5,6"}, {"PP Key7", "PP Key8", "DSK7,8", "DSK7,8"},
    {"Key1", "Key2", "Key1,2", "Key1,2"},       {"Key3", "Key4", "Key3,4", "Key3,4"},
    {"Key5", "Key6", "Key5,6", "Key5,6"},       {"Key7", "Key8", "Key7,8", "Key7,8"},
    {"No Assign", "No Assign", "N/A", "N/A"},   {"Default", "Default", "", ""},
};

// Makes the four pairs of one M/E. The argument must be a bare number, as it is pasted into the
// strings: 2 gives "ME2 Key1". The cell text breaks after the M/E, the list text stays on one
// line. Five uses and the eight main pairs make the 28 rows the Ext page lists.
#define CK_ME_PAIRS(N)                                                                             \
  {"ME" #N " Key1", "ME" #N " Key2", "M/E-" #N "\nKey1,2", "M/E-" #N " Key1,2"},                   \
      {"ME" #N " Key3", "ME" #N " Key4", "M/E-" #N "\nKey3,4", "M/E-" #N " Key3,4"},               \
      {"ME" #N " Key5", "ME" #N " Key6", "M/E-" #N "\nKey5,6", "M/E-" #N " Key5,6"},               \
      {"ME" #N " Key7", "ME" #N " Key8", "M/E-" #N "\nKey7,8", "M/E-" #N " Key7,8"}
// The extension ports also take the keys of any M/E.
constexpr CkPair kExtPairs[] = {
    kMainPairs[0], kMainPairs[1], kMainPairs[2], kMainPairs[3],
    kMainPairs[4], kMainPairs[5], kMainPairs[6], kMainPairs[7],
    CK_ME_PAIRS(1), CK_ME_PAIRS(2), CK_ME_PAIRS(3), CK_ME_PAIRS(4), CK_ME_PAIRS(5),
    {"No Assign", "No Assign", "N/A", "N/A"}, {"Default", "Default", "", ""},
};
#undef CK_ME_PAIRS

constexpr const char* kMainLabels[] = {"1st", "2nd", "3rd", "4th"};
constexpr const char* kExtLabels[] = {"1", "2", "3"};
// The column edges have to agree with CellBox, which places its cells from x 191 to 387 on its
// own.
constexpr PnlModuleTable kMainTable = {100, 136, 188, 389, 4, "Main Base", 100, 220, "Row", "Module", kMainLabels};
// swmenu4 draws the Ext Port table without the numbers of its three extension rows.
constexpr PnlModuleTable kExtTable = {100, 136, 188, 389, 3, "Extension Port", 100, 220, "Ext", "Module",
                                      build::FourMe ? nullptr : kExtLabels};

// What sets the two pages apart.
struct CkPage {
  // The page's part of the model: rows first_row up to, but not including, first_row + rows.
  int32_t first_row, rows;
  const PnlModuleTable* table;
  const CkPair* pairs;
  int32_t listed;  // pairs offered in the list; the next is Clear's, then Default's
  int32_t accept_from;  // the first row whose Module Assign reports the page takes
  const char* default_item;
  // First cell of the page's last row, which lets a unit config report of any row on the page take
  // the selection.
  int32_t start_cell;
  int32_t arrow_x, arrow_y;
};
// Listed is 8, so Clear is pair 8. Reports for the extension rows are accepted too, as accept_from
// is 0.
constexpr CkPage kMainPage = {0, 4, &kMainTable, kMainPairs, 8, 0, "0F", 12, 400, 194};
// Listed is 28, so Clear is pair 28. Rows 0-3 are ignored here.
constexpr CkPage kExtPage = {4, 3, &kExtTable, kExtPairs, 28, 4, "F0", 24, 410, 180};

struct CkPageState {
  int32_t list_row;  // kept between visits
  // Raised by reports and presses and cleared by the tick, so several reports between two ticks
  // cost one repaint.
  int32_t redraw_me;
  int32_t redraw_cells;
};
CkPageState MainState, ExtState;

struct Box {
  int32_t x0, y0, x1, y1;
};
// Turns a model cell into screen coordinates relative to the page's first row. Cell 13 on the main
// page is row 3, position 1: {241, 282, 287, 328}. Cell 24 on the Ext page is its third row: {191,
// 232, 237, 278}. Cells are 46 pixels wide on a pitch of 50.
Box CellBox(const CkPage& page, int32_t cell) {
  const int32_t i = cell / CK_POSITIONS - page.first_row;
  const int32_t p = cell % CK_POSITIONS;
  return {191 + 50 * p, 132 + 50 * i, 237 + 50 * p, 178 + 50 * i};
}
bool OnPage(const CkPage& page, int32_t cell) {
  return cell >= page.first_row * CK_POSITIONS && cell < (page.first_row + page.rows) * CK_POSITIONS;
}
// Does no range check; callers pass cells inside the model.
const char* CellText(int32_t cell) { return PnlCompactKey.cell[cell / CK_POSITIONS][cell % CK_POSITIONS]; }

void DrawCell(const CkPage& page, int32_t cell, bool selected) {
  const Box b = CellBox(page, cell);
  Blit_SurfaceUpd(b.x0, b.y0, Graphics_Image(selected ? IMG_PSELs_on : IMG_PSELs_off));
  Draw_TextCenteredUpd(b.x0 + 1, b.y0 + 1, b.x1 - 1, b.y1 - 1, CellText(cell), 3, selected ? kSelected : kWhite);
}

void DrawMeColumn(const CkPage& page) {
  for (int32_t i = 0; i < page.rows; ++i)
    PnlModuleTable_DrawMe(*page.table, i, PnlModule_MeShort(PnlCompactKey.row_me[page.first_row + i]));
}

// Repaints just the cell that loses the highlight and the one that gains it. Both are checked
// against the page first, because last_drawn is CK_NO_CELL after entry.
void DrawSelection(const CkPage& page) {
  CompactKeyModel& m = PnlCompactKey;
  if (m.selected == m.last_drawn) return;
  if (OnPage(page, m.last_drawn)) DrawCell(page, m.last_drawn, false);
  if (OnPage(page, m.selected)) DrawCell(page, m.selected, true);
  m.last_drawn = m.selected;
}

void DrawCells(const CkPage& page) {
  const int32_t first = page.first_row * CK_POSITIONS;
  for (int32_t cell = first; cell < first + page.rows * CK_POSITIONS; ++cell) {
    const Box b = CellBox(page, cell);
    // Every cell is cleared first, so one whose module is gone from the count disappears.
    Fill_Rect(b.x0, b.y0, b.x1, b.y1, kGround);
    if (PnlCompactKey_CellExists(cell)) DrawCell(page, cell, cell == PnlCompactKey.selected);
  }
  // Ends at the bottom of the last cell: 132 + 200 - 4 = 328 for four rows.
  Screen_UpdateRect(191, 132, 387, 132 + 50 * page.rows - 4);
}

// Row and position go out as two hex digits, 3 * 16 + 1 giving "31". With rows up to 6 and
// positions up to 3, these are the same digits PutPair writes in decimal.
void Subscribe(const CkPage& page, const char* word) {
  for (int32_t r = page.first_row; r < page.first_row + page.rows; ++r)
    Net_SendCommandF("%s %s@KY Unit Config@%d", word, kBase, r);
  for (int32_t r = page.first_row; r < page.first_row + page.rows; ++r)
    for (int32_t p = 0; p < CK_POSITIONS; ++p) Net_SendCommandF("%s %s@Module Assign@%02x", word, kBase, r * 16 + p);
}

// The list row Set takes; while the page is locked nothing can be set. Set and Clear address the
// selected cell whether or not a module is fitted there: the server keeps the assignment.
void UpdateButtons(CkPageState& state) {
  // Set works from this copy and not from the list, so every change of the list row has to pass
  // through here.
  state.list_row = List_GetCurrentRow(1);
  if (EngSetup_PageLocked()) {
    SwButtons_Inhibit({50, 51, 49});
    return;
  }
  BT_SetInhibit(49, 0);
}

// Looks only for the rows of this page. An unknown M/E value leaves the row as it was.
void OnMeReport(const CkPage& page, CkPageState& state, const char* path, const char* value) {
  for (int32_t r = page.first_row; r < page.first_row + page.rows; ++r) {
    if (!std::strstr(path, kRowNames[r])) continue;
    const int32_t me = PnlModule_MeOfValue(value);
    if (me >= 0) PnlCompactKey.row_me[r] = me;
    break;
  }
  state.redraw_me = 1;
}

void OnCellReport(const CkPage& page, const char* item, const char* value) {
  char buffer[NET_LINE_SIZE];
  char* parts[2] = {};
  if (!listener::SplitExactly(value, buffer, parts, 2)) return;
  // The item is a row digit 0-6 and a position digit 0-3. The length is tested first, and both
  // digits are checked before they index the model.
  if (std::strlen(item) < 2 || item[0] < '0' || item[0] > '6' || item[1] < '0' || item[1] > '3') return;
  const int32_t r = item[0] - '0', p = item[1] - '0';
  if (r < page.accept_from) return;
  // Runs one past the listed pairs to include "No Assign", which shows as N/A. A pair that matches
  // nothing leaves the cell's text unchanged.
  for (int32_t i = 0; i <= page.listed; ++i) {
    const CkPair& pair = page.pairs[i];
    // The two keys may arrive in either order: "PP Key2" with "PP Key1" also shows DSK1,2.
    if ((Equals(parts[0], pair.first) && Equals(parts[1], pair.second)) ||
        (Equals(parts[0], pair.second) && Equals(parts[1], pair.first))) {
      SafeStrCopy(PnlCompactKey.cell[r][p], pair.cell, CK_TEXT);
      return;
    }
  }
}

void OnValue(const CkPage& page, CkPageState& state, const char* path, const char* value) {
  const char* rest = nullptr;
  int32_t row = 0;
  if (listener::HasPrefix(path, kMeAssign)) {
    OnMeReport(page, state, path, value);
  } else if (listener::HasPrefix(path, CK_BASE "@KY Unit Config@", &rest)) {
    // Only plain digits are read as a row, so a sign or trailing text is rejected before Num_Read
    // checks the range.
    if (std::strspn(rest, "0123456789") == std::strlen(rest) && Num_Read("KY Unit Config row", rest, 0, CK_ROWS - 1, &row))
      PnlCompactKey_SetUnitConfig(row, value);
  } else if (listener::HasPrefix(path, CK_BASE "@Module Assign@", &rest)) {
    OnCellReport(page, rest, value);
  }
  // Raised for every item passed in, matched or not; the tick folds the repeats into one repaint.
  state.redraw_cells = 1;
}

void OnPress(const CkPage& page, CkPageState& state, int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) return;
  const int32_t first = page.first_row * CK_POSITIONS;
  for (int32_t cell = first; cell < first + page.rows * CK_POSITIONS; ++cell) {
    const Box b = CellBox(page, cell);
    // Left and top edges count as inside, right and bottom do not. The 4-pixel gaps between cells
    // select nothing.
    if (x < b.x0 || x >= b.x1 || y < b.y0 || y >= b.y1) continue;
    if (!PnlCompactKey_CellExists(cell)) return;
    PnlCompactKey.selected = cell;
    // The pages are told apart by address, so page must stay a reference to kMainPage or kExtPage;
    // a copy would take the other branch. The main page repaints two cells, the Ext page its whole
    // grid.
    if (&page == &kMainPage) PnlCompactKey.redraw_selection = 1;
    else state.redraw_cells = 1;
    return;
  }
}

// Row and position are single digits, so two plain numbers form the item: the first pair for cell
// 13 goes to "@Module Assign@31" as "PP Key1,PP Key2". The model is not touched here.
void PutPair(int32_t cell, const CkPair& pair) {
  Net_SendCommandF("put %s@Module Assign@%d%d#%s,%s", kBase, cell / CK_POSITIONS, cell % CK_POSITIONS, pair.first,
                   pair.second);
}

void OnButton(const CkPage& page, const CkPageState& state, const char* path) {
  if (EngSetup_PageLocked()) return;
  const int32_t s = PnlCompactKey.selected;
  // The leading "@" matters: without it, "Set" would also be found in "Engineering Setup", which
  // every one of these paths contains.
  if (std::strstr(path, "@Set")) {
    if (state.list_row < 0 || state.list_row >= page.listed) return;
    PutPair(s, page.pairs[state.list_row]);
  } else if (std::strstr(path, "@Clear")) {
    // The entry just after the listed pairs is the "No Assign" pair.
    PutPair(s, page.pairs[page.listed]);
  } else if (std::strstr(path, "@Default")) {
    // One put to the page's own default item, not one for each cell.
    Net_SendCommandF("put %s@Module Assign@%s#%s,%s", kBase, page.default_item, "Default", "Default");
  }
}

// Leaving only drops the subscriptions and gives 1. Entering resets the page's state, fills the
// list and gives 0.
int32_t Create(const CkPage& page, CkPageState& state, int32_t on) {
  CompactKeyModel& m = PnlCompactKey;
  if (!on) {
    Subscribe(page, "remove");
    return 1;
  }
  Subscribe(page, "add");
  for (int32_t r = page.first_row; r < page.first_row + page.rows; ++r)
    Net_SendCommandF("read %s@%s", kMeAssign, kRowNames[r]);
  PnlModuleTable_Draw(*page.table);
  // The M/E column is not painted on entry but waits for a report; the cell grid is painted on the
  // first tick.
  state.redraw_me = 0;
  m.redraw_selection = 0;
  state.redraw_cells = 1;
  m.selected = page.start_cell;
  // No cell counts as painted yet, so the first DrawSelection cannot return early as unchanged.
  m.last_drawn = CK_NO_CELL;
  for (int32_t r = page.first_row; r < page.first_row + page.rows; ++r) {
    for (char* text : m.cell[r]) SafeStrCopy(text, "N/A", CK_TEXT);
    m.row_me[r] = 6;
  }
  // Clears the counts of all rows, not just this page's. No cell exists until its row's unit
  // config has been reported, so the first grid is empty.
  for (int32_t& count : m.module_count) count = 0;
  for (int32_t i = 0; i < page.listed; ++i) {
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, page.pairs[i].list);
  }
  Blit_SurfaceUpd(page.arrow_x, page.arrow_y, Graphics_Image(IMG_hidariya));
  // The row is kept between visits and brought back to 0 if it is outside the list. The knob
  // counts from 1, so row 0 shows as 1.
  if (state.list_row < 0 || state.list_row >= page.listed) state.list_row = 0;
  List_SetCurrentRow(1, state.list_row);
  NB_SetVar(1, state.list_row + 1);
  UpdateButtons(state);
  return 0;
}

int32_t Proc(const CkPage& page, CkPageState& state, uint32_t code, intptr_t a, intptr_t b) {
  switch (code) {
    case MSG_TICK:
      if (state.redraw_me) {
        // Each flag is lowered before its drawing, so a request raised while drawing is kept for
        // the next tick.
        state.redraw_me = 0;
        DrawMeColumn(page);
      }
      if (PnlCompactKey.redraw_selection) {
        PnlCompactKey.redraw_selection = 0;
        DrawSelection(page);
      }
      if (state.redraw_cells) {
        state.redraw_cells = 0;
        DrawCells(page);
      }
      break;
    case MSG_PRESS: OnPress(page, state, static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      // Server items and the page's own LOCAL items are kept apart: values are taken only from the
      // former, and button presses below only from the latter.
      if (a && !std::strstr(sw::Text(a), "LOCAL")) OnValue(page, state, sw::Text(a), sw::Text(b));
      break;
    case LMSG_BTNSEL:
      if (std::strstr(sw::Text(a), "LOCAL")) OnButton(page, state, sw::Text(a));
      break;
    case LMSG_LISTSEL:
      if (a == 1) {
        // List and knob follow each other: row 4 sets the knob to 5, and below a knob value of 5
        // selects row 4.
        PnlList_RowToKnob(1, 1, static_cast<int32_t>(b), static_cast<int32_t>(b) + 1);
        UpdateButtons(state);
      }
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
        UpdateButtons(state);
      }
      break;
    default: break;
  }
  return 0;
}

// The two pages use different paths, but OnButton looks only at the last part, so one handler
// serves both.
#define CK_MAIN_LOCAL(WHAT) "LOCAL@Engineering Setup@Panel@Config@Compact Key Trans@" WHAT "#*"
#define CK_EXT_LOCAL(WHAT) "LOCAL@" CK_BASE "@Extension Port@" WHAT "#*"

}  // namespace

const ButtonRecord CompactKeyAssignButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Set", nullptr, CK_MAIN_LOCAL("Set")),
    PnlButton(50, BT_MOMENTARY, "Clear", nullptr, CK_MAIN_LOCAL("Clear")),
    PnlButton(51, BT_MOMENTARY, "Default", nullptr, CK_MAIN_LOCAL("Default")),
    PnlButton(54, BT_JUMP, "Extension", nullptr, "#73210032"),
    PNL_BUTTONS_END,
};
const ListRecord CompactKeyAssignLists[] = {
    {1, 2, 8, 438, 95, {"No", "Key Assign"}, {40, 170}, {1, 999}, 0, 1, 0, 95, 294, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The top of 8 has to equal the listed count of kMainPage, so that the knob value less 1 is a
// valid list row.
const KnobRecord CompactKeyAssignKnobs[] = {
    {1, "Key Assign", 16, 1, 8, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair CompactKeyAssignPair = {EsPnlConfigCompactKeyModAssign_Proc, EsPnlConfigCompactKeyModAssign_Create};

// These wrappers bind the shared functions to the main page's record and state; the Ext pair below
// does the same with its own.
int32_t EsPnlConfigCompactKeyModAssign_Create(int32_t on) { return Create(kMainPage, MainState, on); }
int32_t EsPnlConfigCompactKeyModAssign_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kMainPage, MainState, code, a, b);
}

const ButtonRecord CompactKeyExtButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Set", nullptr, CK_EXT_LOCAL("Set")),
    PnlButton(50, BT_MOMENTARY, "Clear", nullptr, CK_EXT_LOCAL("Clear")),
    PnlButton(51, BT_MOMENTARY, "Default", nullptr, CK_EXT_LOCAL("Default")),
    PNL_BUTTONS_END,
};
const ListRecord CompactKeyExtLists[] = {
    {1, 2, 14, 460, 96, {"No", "Key Assign"}, {50, 140}, {1, 999}, 0, 1, 0, 96, 428, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// The top of 28 has to equal the listed count of kExtPage.
const KnobRecord CompactKeyExtKnobs[] = {
    {1, "Key Assign", 16, 1, 28, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair CompactKeyExtPair = {EsPnlConfigCompactKeyExtPort_Proc, EsPnlConfigCompactKeyExtPort_Create};

int32_t EsPnlConfigCompactKeyExtPort_Create(int32_t on) { return Create(kExtPage, ExtState, on); }
int32_t EsPnlConfigCompactKeyExtPort_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  return Proc(kExtPage, ExtState, code, a, b);
}

#undef CK_MAIN_LOCAL
#undef CK_EXT_LOCAL

// ---- Compact Key Transition Module ----------------------------------------------------------------

namespace {

#define CKT_BASE "Engineering Setup@Panel@Config@Program Button@Compact Key Transition Module"
constexpr const char* kCktBase = CKT_BASE;
constexpr int32_t kCktKeys = 12;
constexpr int32_t kCktRowText = 20;

// CktCopyToAll finds the name from the label, so the labels of rows 1-16 must all differ. The
// blank row 0 puts list row n at index n + 1.
struct CkFunctionRow {
  const char* name;  // the list text and the value
  const char* label;
};
// The list offers rows 1-15; NO ASSIGN closes the table.
constexpr CkFunctionRow kCktFunctions[] = {
    {"", ""},          {"WIPE", "WIPE"}, {"DME", "DME"},   {"MIX", "MIX"},   {"CUT", "CUT"},
    {"K-SS 3/4", "K-SS\n  3/4"},         {"SHIFT", "SHIFT"}, {"KEY1", "KEY1"}, {"KEY2", "KEY2"},
    {"KEY3", "KEY3"},  {"KEY4", "KEY4"}, {"KEY5", "KEY5"}, {"KEY6", "KEY6"}, {"KEY7", "KEY7"},
    {"KEY8", "KEY8"},  {"KEY ON", "KEY\nON"},              {"NO ASSIGN", ""},
};
// Rows offered in the list. NO ASSIGN, the row after them, is reached through Clear instead.
constexpr int32_t kCktListed = 15;
constexpr int32_t kCktNoAssign = 16;

// The server's key number at each drawn position.
constexpr int32_t kCktKeyOfPosition[kCktKeys] = {0, 1, 8, 2, 3, 10, 4, 5, 9, 6, 7, 11};
// {left, top, right, bottom} of each position; a touch hits when left <= x < right, top <= y < bottom.
constexpr Box kCktKeyBoxes[kCktKeys] = {
    {176, 255, 222, 301}, {234, 255, 280, 301}, {118, 311, 164, 357}, {176, 311, 222, 357},
    {234, 311, 280, 357}, {176, 378, 222, 424}, {368, 255, 414, 301}, {424, 255, 470, 301},
    {312, 311, 358, 357}, {368, 311, 414, 357}, {424, 311, 470, 357}, {368, 378, 414, 424},
};
// CktOnPress repeats this row's y range of 96-142, and 182-228 for the module boxes, as plain
// numbers. Moving the boxes means changing both places.
constexpr Box kCktRowBoxes[CK_ROWS] = {{112, 96, 176, 142}, {182, 96, 246, 142}, {252, 96, 316, 142},
                                       {322, 96, 386, 142}, {406, 96, 470, 142}, {476, 96, 540, 142},
                                       {546, 96, 610, 142}};
constexpr Box kCktModuleBoxes[CK_POSITIONS] = {
    {112, 182, 176, 228}, {182, 182, 246, 228}, {252, 182, 316, 228}, {322, 182, 386, 228}};
// Each ends with a line break, so CktRowText can put the M/E on the second line.
constexpr const char* kCktRowLabels[CK_ROWS] = {"1st Row\n", "2nd Row\n", "3rd Row\n", "4th Row\n",
                                                "Ext1\n",    "Ext2\n",    "Ext3\n"};
constexpr const char* kCktModuleLabels[CK_POSITIONS] = {"1st", "2nd", "3rd", "4th"};

struct CktRow {
  char me[kCktRowText];        // "M/E1" .. "M/E5", "P/P" or empty
  char main_sub[kCktRowText];  // " M", " S" or empty
};
struct CktKey {
  // The server's key number as text, ready for CktPut.
  char number[4];
  char label[CK_TEXT];
};
struct CktState {
  CktRow rows[CK_ROWS];
  // Indexed by place and then by drawn position, not by the server's key number.
  CktKey keys[CK_CELLS][kCktKeys];
  int32_t row, module;  // kept between visits
  // Index into kCktKeyBoxes; back to 0 on every entry, unlike row and module.
  int32_t position;
  int32_t function_row;  // list row, kept
};
CktState Ckt;

// The server's module number, 0-27: row 5, module 2 is 5 * 4 + 2 = 22. It also indexes Ckt.keys.
int32_t CktPlace() { return Ckt.row * CK_POSITIONS + Ckt.module; }
bool InBox(const Box& b, int32_t x, int32_t y) { return b.x0 <= x && x < b.x1 && b.y0 <= y && y < b.y1; }

// The row button's text: the row, its M/E and, in MP2 operation of that M/E, its side.
void CktRowText(int32_t r, char* out, size_t size) {
  const char* label = kCktRowLabels[r];
  const char* me = Ckt.rows[r].me;
  const char* side = Ckt.rows[r].main_sub;
  if (!*me) {
    SafeStrCopy(out, label, size);
    return;
  }
  // Starts from whether MP2 is available at all and is dropped if the row's own M/E is not in MP2
  // operation.
  bool mp2 = IsMp2Available() != 0;
  // IsMp2OnMe counts P/P as 0 and the M/Es from 1, while kMeShort has P/P last. (m + 1) % 6
  // converts: index 0 becomes 1 and index 5 becomes 0.
  for (int32_t m = 0; m < 6; ++m)
    if (Equals(me, kMeShort[m]) && IsMp2OnMe((m + 1) % 6) != 1) mp2 = false;
  const bool pp = Equals(me, "P/P");
  const bool main_row = r < 4;
  // The formats differ only in their blanks. The side text brings its own leading blank, so M/E2
  // on the second row with side Main reads "(M/E2 M)" under "2nd Row".
  if (!mp2) {
    std::snprintf(out, size, main_row ? (pp ? "%s   (%s)" : "%s  (%s)") : "%s(%s)", label, me);
  } else if (pp) {
    std::snprintf(out, size, main_row ? "%s (%s%s)" : " %s(%s%s)", label, me, side);
  } else if (!*side) {
    std::snprintf(out, size, main_row ? "%s  (%s)" : " %s(%s)", label, me);
  } else {
    std::snprintf(out, size, main_row ? "%s(%s%s)" : "  %s(%s%s)", label, me, side);
  }
}

void DrawSelectButton(const Box& b, const char* text, bool current) {
  Blit_Surface(b.x0, b.y0, Graphics_Image(current ? IMG_PSELm_on : IMG_PSELm_off));
  Draw_TextCentered(b.x0, b.y0, b.x1 - 2, b.y1 - 1, text, 3, current ? 0x000000 : kWhite);
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
}
void DrawCktRow(int32_t r) {
  char text[90];
  CktRowText(r, text, sizeof text);
  DrawSelectButton(kCktRowBoxes[r], text, r == Ckt.row);
}
void DrawCktModule(int32_t p) { DrawSelectButton(kCktModuleBoxes[p], kCktModuleLabels[p], p == Ckt.module); }

void DrawCktKey(int32_t p) {
  const Box& b = kCktKeyBoxes[p];
  const bool selected = p == Ckt.position;
  const char* label = Ckt.keys[CktPlace()][p].label;
  Blit_Surface(b.x0, b.y0, Graphics_Image(selected ? IMG_PSELs_on : IMG_PSELs_off));
  if (selected) Draw_TextCentered(b.x0 + 2, b.y0 + 2, b.x1, b.y1 + 1, label, 3, kSelected);
  else Draw_TextCentered(b.x0, b.y0, b.x1 - 2, b.y1 - 1, label, 3, kWhite);
  Screen_UpdateRect(b.x0, b.y0, b.x1, b.y1);
}
void DrawCktKeys() {
  for (int32_t p = 0; p < kCktKeys; ++p) DrawCktKey(p);
}

// Covers the keys of all 28 places, 336 items, so changing row or module needs only a redraw. The
// place is two decimal digits here, unlike the hex digits of Module Assign.
void CktSubscribe(const char* word) {
  for (int32_t m = 0; m < CK_CELLS; ++m)
    for (int32_t k = 0; k < kCktKeys; ++k) Net_SendCommandF("%s %s@%02d@%d", word, kCktBase, m, k);
}

// Keeps the stored row, the list and the knob in step; the knob is one higher than the row.
void CktSetFunctionRow(int32_t row) {
  Ckt.function_row = row;
  List_SetCurrentRow(1, row);
  NB_SetVar(1, row + 1);
}

// The key is text because "Default" can stand in place of a number.
void CktPut(int32_t place, const char* key, const char* value) {
  Net_SendCommandF("put %s@%02d@%s#%s", kCktBase, place, key, value);
}

// Sends the current module's twelve assignments to all 28 places, its own included. The function
// comes from the shown label, and an empty label matches NO ASSIGN, so unassigned keys are cleared
// in the targets too.
void CktCopyToAll() {
  const int32_t place = CktPlace();
  for (int32_t m = 0; m < CK_CELLS; ++m) {
    for (int32_t p = 0; p < kCktKeys; ++p) {
      const char* shown = Ckt.keys[place][p].label;
      for (int32_t i = 1; i <= kCktNoAssign; ++i) {
        if (Equals(shown, kCktFunctions[i].label)) {
          CktPut(m, Ckt.keys[m][p].number, kCktFunctions[i].name);
          break;
        }
      }
    }
  }
}

void CktOnButton(const char* path) {
  if (!std::strstr(path, "LOCAL")) return;
  const int32_t place = CktPlace();
  if (std::strstr(path, "@Set")) {
    // List row 0 is WIPE at table index 1, hence the + 1.
    if (Ckt.function_row >= 0 && Ckt.function_row < kCktListed)
      CktPut(place, Ckt.keys[place][Ckt.position].number, kCktFunctions[Ckt.function_row + 1].name);
  } else if (std::strstr(path, "@Clear")) {
    CktPut(place, Ckt.keys[place][Ckt.position].number, "NO ASSIGN");
  } else if (std::strstr(path, "@Default")) {
    // One put clears the module through its "Default" key, and the selection returns to the first
    // position. The position changes before the redraw, since DrawCktKey compares against it to
    // choose the highlight.
    CktPut(place, "Default", "NO ASSIGN");
    const int32_t old = Ckt.position;
    Ckt.position = 0;
    DrawCktKey(old);
    DrawCktKey(0);
  } else if (std::strstr(path, "@Copy To All Module")) {
    CktCopyToAll();
  }
}

void CktOnValue(const char* path, const char* value) {
  const char* rest = nullptr;
  if (listener::HasPrefix(path, "Engineering Setup@Panel@Config@M/E Assign@", &rest)) {
    int32_t r = -1;
    for (int32_t i = 0; i < CK_ROWS; ++i)
      if (std::strstr(rest, kRowNames[i])) r = i;
    if (r < 0) return;
    const int32_t me = PnlModule_MeOfValue(value);
    // PnlModule_MeOfValue accepts the name anywhere in the text; this comparison lets only the
    // exact value through.
    if (me < 0 || !Equals(value, kMeValues[me])) return;
    // Unassigned is stored as an empty text, not as the blank of kMeShort, because CktRowText
    // tests for empty.
    SafeStrCopy(Ckt.rows[r].me, me == 6 ? "" : kMeShort[me], kCktRowText);
    DrawCktRow(r);
  } else if (listener::HasPrefix(path, "Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@", &rest)) {
    int32_t r = -1;
    for (int32_t i = 0; i < CK_ROWS && r < 0; ++i)
      if (std::strstr(rest, kRowNames[i])) r = i;
    if (r < 0) return;
    if (Equals(value, "Main")) SafeStrCopy(Ckt.rows[r].main_sub, " M", kCktRowText);
    else if (Equals(value, "Sub")) SafeStrCopy(Ckt.rows[r].main_sub, " S", kCktRowText);
    else if (Equals(value, "Main&Sub") || Equals(value, "No Assign")) Ckt.rows[r].main_sub[0] = 0;
    else return;
    DrawCktRow(r);
  } else if (listener::HasPrefix(path, CKT_BASE "@", &rest)) {
    // The rest has the form "22@10": two digits of place, "@" and the key number.
    if (std::strlen(rest) < 4 || rest[2] != '@') return;
    const char digits[3] = {rest[0], rest[1], 0};
    int32_t m = 0, k = 0;
    if (std::strspn(digits, "0123456789") != 2 || std::strspn(rest + 3, "0123456789") != std::strlen(rest + 3)) return;
    if (!Num_Read("Compact Key Transition place", digits, 0, CK_CELLS - 1, &m) ||
        !Num_Read("Compact Key Transition key", rest + 3, 0, kCktKeys - 1, &k))
      return;
    // Turns the server's key number back into a drawn position: key 10 is position 5. The search
    // ends because the table holds each number 0-11 once and k has been checked against that
    // range.
    int32_t p = 0;
    while (kCktKeyOfPosition[p] != k) ++p;
    // A value outside the function table shows as an empty key, the same as NO ASSIGN.
    const char* label = "";
    for (int32_t i = 1; i <= kCktNoAssign; ++i)
      if (Equals(value, kCktFunctions[i].name)) label = kCktFunctions[i].label;
    SafeStrCopy(Ckt.keys[m][p].label, label, CK_TEXT);
    // Paints position p of the place on screen. If the report was for another place, this only
    // repeats the present label, and the new one appears when that place is chosen.
    DrawCktKey(p);
  }
}

void CktOnPress(int32_t x, int32_t y) {
  if (EngSetup_PageLocked()) return;
  if (y >= 96 && y < 142) {
    for (int32_t r = 0; r < CK_ROWS; ++r) {
      if (!InBox(kCktRowBoxes[r], x, y) || r == Ckt.row) continue;
      // The new row is stored before drawing, so the old button paints as off and the new one as
      // on. The keys follow, as they belong to the new place.
      const int32_t old = Ckt.row;
      Ckt.row = r;
      DrawCktRow(old);
      DrawCktRow(r);
      DrawCktKeys();
    }
  } else if (y >= 182 && y < 228) {
    for (int32_t p = 0; p < CK_POSITIONS; ++p) {
      if (!InBox(kCktModuleBoxes[p], x, y) || p == Ckt.module) continue;
      const int32_t old = Ckt.module;
      Ckt.module = p;
      DrawCktModule(old);
      DrawCktModule(p);
      DrawCktKeys();
    }
  } else {
    for (int32_t p = 0; p < kCktKeys; ++p) {
      if (!InBox(kCktKeyBoxes[p], x, y)) continue;
      // A touch on the key already selected needs no repaint.
      if (p != Ckt.position) {
        const int32_t old = Ckt.position;
        Ckt.position = p;
        DrawCktKey(old);
        DrawCktKey(p);
      }
      return;
    }
  }
}

#define CKT_LOCAL(WHAT) "LOCAL@" CKT_BASE "@" WHAT "#*"

}  // namespace

const ButtonRecord CompactKeyTransButtons[] = {
    PnlButton(49, BT_MOMENTARY, "Set", nullptr, CKT_LOCAL("Set")),
    PnlButton(50, BT_MOMENTARY, "Clear", nullptr, CKT_LOCAL("Clear")),
    PnlButton(51, BT_MOMENTARY, "Default", nullptr, CKT_LOCAL("Default")),
    PnlButton(53, BT_MOMENTARY, "Copy To\nAll Module", nullptr, CKT_LOCAL("Copy To All Module")),
    PNL_BUTTONS_END,
};
const ListRecord CompactKeyTransLists[] = {
    {1, 2, 8, 516, 235, {"No", "Button Assign"}, {40, 94}, {1, 999}, 0, 1, 0, 235, 433, 0},
    {0, 0, 0, 0, 0, {}, {}, {}, 0, 0, 0, 0, 0, 0},
};
// Runs to 15, the value of kCktListed; the page sets the same range again on entry.
const KnobRecord CompactKeyTransKnobs[] = {
    {1, "Button\nAssign", 16, 1, 15, "Panel@Common@Knob0", 15},
    {0, nullptr, 0, 0, 0, nullptr, 0},
};
const PageProcPair CompactKeyTransPair = {EsPnlConfigCompactKeyTrans_Proc, EsPnlConfigCompactKeyTrans_Create};

int32_t EsPnlConfigCompactKeyTrans_Create(int32_t on) {
  if (!on) {
    CktSubscribe("remove");
    return 1;
  }
  // M/E and MP2 side are read once on entry; only the key assignments are subscribed, so leaving
  // has just those to remove.
  for (const char* row : kRowNames) {
    Net_SendCommandF("read %s@%s", kMeAssign, row);
    Net_SendCommandF("read Engineering Setup@Panel@Config@MP2 Main/Sub Assign@Main/Sub Assign@%s", row);
  }
  CktSubscribe("add");
  for (int32_t i = 0; i < kCktListed; ++i) {
    List_SetCell(1, 0, i, NumString(i + 1));
    List_SetCell(1, 1, i, kCktFunctions[i + 1].name);
  }
  NB_SetRange(1, 1, kCktListed);
  for (CktRow& row : Ckt.rows) row = {};
  for (auto& place : Ckt.keys) {
    for (int32_t p = 0; p < kCktKeys; ++p) {
      // The same position has the same key number in every place, which lets CktCopyToAll go by
      // position.
      std::snprintf(place[p].number, sizeof place[p].number, "%d", kCktKeyOfPosition[p]);
      place[p].label[0] = 0;
    }
  }
  // Row and module survive between visits, so they are checked before anything is drawn from them.
  if (Ckt.row < 0 || Ckt.row >= CK_ROWS) Ckt.row = 0;
  if (Ckt.module < 0 || Ckt.module >= CK_POSITIONS) Ckt.module = 0;
  Ckt.position = 0;
  DrawCktKeys();
  for (int32_t r = 0; r < CK_ROWS; ++r) DrawCktRow(r);
  for (int32_t p = 0; p < CK_POSITIONS; ++p) DrawCktModule(p);
  if (Ckt.function_row < 0 || Ckt.function_row >= kCktListed) Ckt.function_row = 0;
  CktSetFunctionRow(Ckt.function_row);
  Blit_SurfaceUpd(486, 330, Graphics_Image(IMG_hidariya));
  PnlModule_DrawTabFrame({112, 96, 176, 142}, {546, 96, 610, 142}, "Bank Select");
  PnlModule_DrawTabFrame({112, 182, 176, 228}, {322, 182, 386, 228}, "Module Select");
  Draw_RectUpd(108, 245, 288, 434, kWhite);
  Draw_RectUpd(302, 245, 480, 434, kWhite);
  // Stops the buttons only; touches are refused separately in CktOnPress.
  if (EngSetup_PageLocked()) SwButtons_Inhibit({49, 50, 51, 53});
  return 0;
}

// There is no tick case: on this page reports and touches are drawn as they are handled.
int32_t EsPnlConfigCompactKeyTrans_Proc(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  switch (code) {
    case MSG_PRESS: CktOnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM:
      if (a) CktOnValue(sw::Text(a), sw::Text(b));
      break;
    case LMSG_BTNSEL: CktOnButton(sw::Text(a)); break;
    case LMSG_LISTSEL:
      if (a == 1) CktSetFunctionRow(static_cast<int32_t>(b));
      break;
    case LMSG_KNOBVAR:
      if (a == 1) {
        List_SetCurrentRow(1, static_cast<int32_t>(b) - 1);
        // Reads the row back from the list, so the stored row and the knob follow what the list
        // now holds.
        CktSetFunctionRow(List_GetCurrentRow(1));
      }
      break;
    default: break;
  }
  return 0;
}

#undef CKT_LOCAL
#undef CKT_BASE

#undef CK_BASE
