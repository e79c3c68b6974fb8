// The list widget: four list objects with their cells, marks and attributes, the marking rule,
// touches, drags, the Plural/Block and ALL keys, scroll-bar steps, drawing and the list API.
#include "components/list.h"

#include <cstring>

#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/platform/clock.h"
#include "kit/draw.h"
#include "kit/scrollbar.h"
#include "kit/text.h"
#include "pages/setup_panel/dsk_fader_assign.h"

namespace {

constexpr int32_t kLogCategory = 17;
constexpr const char* kOverflow = "Buffer overflow for LIST Objects!!\n";

// A second touch this soon after the last release keeps the drag value of the first.
constexpr uint32_t kDoubleTouchMs = 150;
constexpr int32_t kFont = 3, kKeyFont = 2;
constexpr int32_t kNarrowColumn = 30;

constexpr RgbColor kHeaderFill = 0x003241, kHeaderSeparator = 0x00141E;
constexpr RgbColor kTitleCurrent = 0x00FFFF, kTitleGrey = 0x787878, kTitleNormal = 0xB4FFC8;
constexpr RgbColor kRowFill = 0x005A6E, kDarkFill = 0x14323C;
constexpr RgbColor kSeparatorDark = 0x003246, kSeparatorLight = 0x328CA0;
constexpr RgbColor kRowTopLine = 0x146E82, kRowBottomLine = 0x00465A;
constexpr RgbColor kLabelCurrent = 0x00FFFF, kLabelInhibited = 0x8C8C8C;
constexpr RgbColor kKeyText = 0xFFFFFF;

// The two pages on which an inhibited fader row greys the current row's label.
constexpr uint32_t kDskFaderAssignPage = 0x73210001, kFaderAssignPage = 0x73210030;

struct CellColours {
  RgbColor marked_fill, marked_text, unmarked_fill, unmarked_text;
};
constexpr CellColours kAttrColours[] = {
    {0x00C8F0, 0x000000, 0x005A6E, 0xFFFFFF},  // 0
    {0x8C8C8C, 0x505050, 0x005A6E, 0x787878},  // 1 dimmed
    {0xF00000, 0x000000, 0x005A6E, 0xFF0000},  // 2 red
    {0xA0E632, 0x000000, 0x005A6E, 0xFFFF00},  // 3 yellow
    {0x00C8F0, 0x000000, 0x14323C, 0xFFFFFF},  // 4 dark row
    {0x8C8C8C, 0x000000, 0x14323C, 0x787878},  // 5 dark dimmed row
};
const CellColours& ColoursOf(int8_t attr) {
  const int32_t a = static_cast<uint8_t>(attr);
  return a < static_cast<int32_t>(sizeof kAttrColours / sizeof kAttrColours[0]) ? kAttrColours[a]
                                                                                 : kAttrColours[0];
}

struct KeyRect {
  int32_t x0, y0, x1, y1;
};

// One list object, for the whole run; creation overwrites it.
struct ListObject {
  ListRecord rec;
  uint32_t column_flags[LIST_MAX_COLUMNS];
  const char* cells[LIST_MAX_ROWS][LIST_MAX_COLUMNS];
  int32_t row_count;
  int8_t marks[LIST_MAX_ROWS][LIST_MAX_COLUMNS];
  int8_t attrs[LIST_MAX_ROWS][LIST_MAX_COLUMNS];
  // Rows from this one on hold no cell, mark or attribute: a clear stops here instead of wiping
  // all 12000 rows of the three tables (some 2 MB) on every page build.
  int32_t rows_used;
  int32_t top_row, current_row, current_column;
  int32_t body_redraw;
  KeyRect plural_key;
  int32_t plural_redraw, plural;
  KeyRect all_key;
  int32_t all_redraw, all;
  KeyRect area;  // the list with its header
  int32_t width;  // W: the sum of the column widths
};

ListObject g_lists[LIST_COUNT];
// Objects in use: the end mark stands after the last one built.
int32_t g_list_end = 0;

int32_t g_hide_marks = 0;
int32_t g_drag_value = 0;
uint32_t g_press_ms = 0;
uint32_t g_release_ms = 0;

// ---- Lookup and small helpers ---------------------------------------------------------------

ListObject* Find(int32_t id) {
  for (int32_t i = 0; i < g_list_end; ++i) {
    if (g_lists[i].rec.id < 1) break;
    if (g_lists[i].rec.id == id) return &g_lists[i];
  }
  return nullptr;
}

int32_t Columns(const ListObject& l) { return l.rec.columns; }
int32_t Visible(const ListObject& l) { return l.rec.visible_rows; }
bool PageMarks(const ListObject& l) { return l.rec.page_marks == 1; }
bool Single(const ListObject& l) { return l.rec.single == 1; }
bool Block(const ListObject& l) { return l.rec.block == 1; }
bool CellMode(const ListObject& l) { return l.rec.cell_mode != 0; }
// Display tables: touches are reported and nothing is marked; no scroll bar, no keys.
bool DisplayTable(const ListObject& l) { return Single(l) && PageMarks(l); }
bool KeysShown(const ListObject& l) { return !Single(l) && !PageMarks(l); }
bool AllKeyShown(const ListObject& l) { return KeysShown(l) || (Block(l) && PageMarks(l)); }
// With block and page marks the ALL key only reports; the page marks the rows.
bool AllKeyOnlyReports(const ListObject& l) { return Block(l) && PageMarks(l); }

bool RowInTable(int32_t row) { return row >= 0 && row < LIST_MAX_ROWS; }
bool ColumnInTable(int32_t column) { return column >= 0 && column < LIST_MAX_COLUMNS; }
bool ColumnOfList(const ListObject& l, int32_t column) { return column >= 0 && column < Columns(l); }
bool RowOfList(const ListObject& l, int32_t row) { return row >= 0 && row < l.row_count; }

// Whether a separator follows column c: the last column of one of the separator groups.
bool GroupEnd(const ListObject& l, int32_t column) {
  int64_t end = 0;
  for (int32_t g = 0; g < LIST_MAX_COLUMNS; ++g) {
    end += l.rec.separators[g];
    if (end - 1 == column) return true;
    if (end - 1 > column) return false;
  }
  return false;
}

// A row of the list: limited to count - 1 and then to 0, in that order.
int32_t ClampRow(const ListObject& l, int32_t row) {
  if (row > l.row_count - 1) row = l.row_count - 1;
  return row < 0 ? 0 : row;
}

// Limited to count - visible and then to 0, in that order.
int32_t LimitTop(const ListObject& l, int32_t top) {
  if (top > l.row_count - Visible(l)) top = l.row_count - Visible(l);
  return top < 0 ? 0 : top;
}

void Post(uint32_t code, const ListObject& l, intptr_t b = 0, intptr_t c = 0) {
  DispatchMessage(code, l.rec.id, b, c, 0);
}

// Every write into a row of the cell, mark and attribute tables names its row here first.
void UseRow(ListObject& l, int32_t row) {
  if (row >= l.rows_used) l.rows_used = row + 1;
}
void ClearMarks(ListObject& l) { std::memset(l.marks, 0, sizeof l.marks[0] * l.rows_used); }
// Cells, marks and attributes all empty again.
void ClearRows(ListObject& l) {
  std::memset(l.cells, 0, sizeof l.cells[0] * l.rows_used);
  std::memset(l.marks, 0, sizeof l.marks[0] * l.rows_used);
  std::memset(l.attrs, 0, sizeof l.attrs[0] * l.rows_used);
  l.rows_used = 0;
}
void MarkRowAllColumns(ListObject& l, int32_t row, int8_t value) {
  UseRow(l, row);
  for (int32_t c = 0; c < LIST_MAX_COLUMNS; ++c) l.marks[row][c] = value;
}
// Marks one cell of a row (cell mode).
void MarkCell(ListObject& l, int32_t row, int32_t column, int8_t value) {
  UseRow(l, row);
  l.marks[row][column] = value;
}
// The current row marked again: its current cell in cell mode, else every column.
void MarkCurrent(ListObject& l) {
  if (CellMode(l)) MarkCell(l, l.current_row, l.current_column, 1);
  else MarkRowAllColumns(l, l.current_row, 1);
}
void MarkEveryRow(ListObject& l) {
  for (int32_t r = 0; r < l.row_count; ++r) {
    if (CellMode(l)) {
      UseRow(l, r);
      for (int32_t c = 0; c < LIST_MAX_COLUMNS; ++c) l.marks[r][c] = c == l.current_column ? 1 : 0;
    } else {
      MarkRowAllColumns(l, r, 1);
    }
  }
}
void RedrawAll(ListObject& l) {
  l.body_redraw = 1;
  l.plural_redraw = 1;
  l.all_redraw = 1;
}

// ---- The marking rule --------------------------------------------------------------------------

// Keeps only the run of marked rows that holds row (or the list's first run when none does).
void KeepOneBlock(ListObject& l, int32_t row) {
  const int32_t col = l.current_column;
  int32_t first = -1, last = -1;
  if (RowOfList(l, row) && l.marks[row][col]) {
    first = last = row;
    while (first > 0 && l.marks[first - 1][col]) --first;
    while (last + 1 < l.row_count && l.marks[last + 1][col]) ++last;
  } else {
    for (int32_t r = 0; r < l.row_count; ++r) {
      if (!l.marks[r][col]) continue;
      first = last = r;
      while (last + 1 < l.row_count && l.marks[last + 1][col]) ++last;
      break;
    }
  }
  ClearMarks(l);
  for (int32_t r = first; first >= 0 && r <= last; ++r) {
    if (CellMode(l)) MarkCell(l, r, col, 1);
    else MarkRowAllColumns(l, r, 1);
  }
}

// 0 changed, 1 already so, 2 refused (a single-mode list is never emptied by touch).
int32_t List_MarkCell(ListObject& l, int32_t row, int32_t column, int32_t value) {
  if (row < 0) row = l.current_row;
  if (column < 0) column = l.current_column;
  if (!RowInTable(row) || !ColumnInTable(column)) return 2;
  const int8_t v = static_cast<int8_t>(value);
  if (l.marks[row][column] == v) return 1;
  if (!l.plural) {
    if (value == 0) return 2;
    for (int32_t r = 0; r < l.row_count; ++r) MarkRowAllColumns(l, r, 0);
  }
  if (CellMode(l)) {
    if (column > 0) l.current_column = column;
    MarkCell(l, row, l.current_column, v);
  } else {
    MarkRowAllColumns(l, row, v);
  }
  if (Block(l) && l.plural) KeepOneBlock(l, row);
  l.current_row = row;
  if (row < l.top_row) l.top_row = row;
  else if (row >= l.top_row + Visible(l)) l.top_row = row - Visible(l) + 1;
  l.body_redraw = 1;
  l.all = 0;
  l.all_redraw = 1;
  return 0;
}

// ---- Hit tests ----------------------------------------------------------------------------------

// The row and column under a point; false when no filled row is there.
bool HitCell(const ListObject& l, int32_t px, int32_t py, int32_t* row, int32_t* column) {
  const int32_t y = l.rec.y;
  for (int32_t r = 0; r < Visible(l); ++r) {
    const int32_t ry = y + LIST_ROW_HEIGHT * (r + 1);
    if (py < ry || py >= ry + LIST_ROW_HEIGHT) continue;
    const int64_t wanted = static_cast<int64_t>(l.top_row) + r;
    if (wanted >= l.row_count) return false;
    int32_t x = l.rec.x;
    for (int32_t c = 0; c < Columns(l); ++c) {
      if (px >= x && px < x + l.rec.widths[c]) {
        *row = static_cast<int32_t>(wanted);
        *column = c;
        return true;
      }
      x += l.rec.widths[c];
    }
    return false;
  }
  return false;
}

bool Inside(const KeyRect& k, int32_t x, int32_t y) {
  return x >= k.x0 && x <= k.x1 && y >= k.y0 && y <= k.y1;
}

// ---- Keys and scrolling ---------------------------------------------------------------------------

// Leaving plural mode drops the ALL flag and keeps only the current row marked.
void SetPluralFlag(ListObject& l, bool on) {
  if (on) {
    l.plural = 1;
  } else {
    l.plural = 0;
    l.all = 0;
    ClearMarks(l);
    MarkCurrent(l);
  }
  RedrawAll(l);
}

void List_PressPluralKey(ListObject& l) {
  SetPluralFlag(l, !l.plural);
  Post(LMSG_LISTFLASH, l);
}

void SetAllFlag(ListObject& l, bool on) {
  if (on) {
    l.all = 1;
    l.plural = 1;
    if (!AllKeyOnlyReports(l)) MarkEveryRow(l);
  } else {
    l.all = 0;
    if (!AllKeyOnlyReports(l)) ClearMarks(l);
  }
  RedrawAll(l);
}

void List_PressAllKey(ListObject& l) {
  SetAllFlag(l, !l.all);
  Post(LMSG_LISTFLASH, l);
}

int32_t List_StepRow(ListObject& l, int32_t step) {
  if (l.row_count <= 0) return -1;
  const int32_t visible = Visible(l);
  if (l.plural) {
    l.top_row = LimitTop(l, l.top_row + step);
    l.body_redraw = 1;
    return 0;
  }
  const int32_t next = ClampRow(l, l.current_row + step);
  int32_t top = l.top_row;
  // Two rows of margin around the current row while it moves.
  if (next < top + 2) top = next - 2;
  else if (next >= top + visible - 2) top = next - visible + 3;
  if (top <= next - visible) top = next - visible + 1;
  if (top > next) top = next;
  l.top_row = LimitTop(l, top);
  MarkRowAllColumns(l, l.current_row, 0);
  l.current_row = next;
  MarkCurrent(l);
  l.body_redraw = 1;
  Post(LMSG_LISTSEL, l, next, l.current_column);
  return 0;
}

void List_ScrollTo(ListObject& l, int32_t position) {
  const int32_t p = ClampRow(l, position);
  l.top_row = LimitTop(l, p - Visible(l) / 2);
  if (!l.plural) {
    l.current_row = p;
    if (List_MarkCell(l, p, -1, 1) == 0) Post(LMSG_LISTSEL, l, p, l.current_column);
  }
  l.body_redraw = 1;
}

// ---- Drawing ------------------------------------------------------------------------------------

int32_t TextX(int32_t xc, int32_t width) { return xc + (width < kNarrowColumn ? 2 : 4); }

void DrawCellText(int32_t xc, int32_t yr, int32_t width, const char* text, RgbColor colour) {
  if (!text) return;
  if (text[0] == '_' && List_DrawSymbol(width < kNarrowColumn ? xc + 2 : xc, yr, text, colour) == 0)
    return;
  Draw_TextClip(TextX(xc, width), yr + 5, width - 4, text, kFont, colour);
}

bool LabelInhibited() {
  return (CurrentPageId == kDskFaderAssignPage || CurrentPageId == kFaderAssignPage) &&
         DskFaderInhibitShown == 1;
}

void DrawRow(const ListObject& l, int32_t r) {
  const int32_t x = l.rec.x, w = l.width;
  const int32_t yr = l.rec.y + LIST_ROW_HEIGHT * (r + 1);
  const int64_t wanted = static_cast<int64_t>(l.top_row) + r;
  if (wanted >= l.row_count) {
    Fill_RectUpd(x, yr, x + w - 1, yr + LIST_ROW_HEIGHT - 1, kRowFill);
  } else {
    const int32_t row = static_cast<int32_t>(wanted);
    int32_t xc = x;
    for (int32_t c = 0; c < Columns(l); ++c) {
      const int32_t wc = l.rec.widths[c];
      const int32_t x1 = xc + wc - 1, y1 = yr + LIST_ROW_HEIGHT - 1;
      const CellColours& colours = ColoursOf(l.attrs[row][c]);
      RgbColor text_colour;
      if (l.marks[row][c] && !g_hide_marks) {
        Fill_Rect(xc, yr, x1, y1, colours.marked_fill);
        text_colour = colours.marked_text;
        if (GroupEnd(l, c)) Draw_VLine(x1, yr, LIST_ROW_HEIGHT, kRowFill);
      } else {
        Fill_Rect(xc, yr, x1, y1, kRowFill);
        text_colour = colours.unmarked_text;
        if (CellMode(l) && c == 0 && row == l.current_row) {
          text_colour = LabelInhibited() ? kLabelInhibited : kLabelCurrent;
        } else if (colours.unmarked_fill != kRowFill) {
          Fill_Rect(xc, yr, x1, y1, colours.unmarked_fill);
        }
        if (GroupEnd(l, c)) {
          Draw_VLine(x1 - 1, yr, LIST_ROW_HEIGHT, kSeparatorDark);
          Draw_VLine(x1, yr, LIST_ROW_HEIGHT, kSeparatorLight);
        }
      }
      DrawCellText(xc, yr, wc, l.cells[row][c], text_colour);
      xc += wc;
    }
  }
  Draw_HLine(x, yr, w, kRowTopLine);
  Draw_HLine(x, yr + LIST_ROW_HEIGHT - 1, w, kRowBottomLine);
}

void DrawBody(ListObject& l) {
  const int32_t x = l.rec.x, y = l.rec.y;
  int32_t xc = x;
  for (int32_t c = 0; c < Columns(l); ++c) {
    const int32_t wc = l.rec.widths[c];
    Fill_Rect(xc, y, xc + wc - 1, y + LIST_ROW_HEIGHT - 1, kHeaderFill);
    if (GroupEnd(l, c)) Draw_VLine(xc + wc - 1, y, LIST_ROW_HEIGHT, kHeaderSeparator);
    RgbColor colour = kTitleNormal;
    if (CellMode(l) && c == l.current_column) colour = kTitleCurrent;
    else if (l.column_flags[c]) colour = kTitleGrey;
    if (l.rec.titles[c]) Draw_TextClip(TextX(xc, wc), y + 5, wc, l.rec.titles[c], kFont, colour);
    xc += wc;
  }
  for (int32_t r = 0; r < Visible(l); ++r) DrawRow(l, r);
  ScrollBar_SetRangeDraw(l.rec.id - 1, l.top_row, Visible(l), l.row_count);
  Screen_UpdateRect(x, y, x + l.width, y + (Visible(l) + 1) * LIST_ROW_HEIGHT);
  l.body_redraw = 0;
}

void DrawKey(const KeyRect& k, bool on, const char* label, int32_t on_dx, int32_t off_dx) {
  Blit_SurfaceUpd(k.x0, k.y0, Graphics_Image(on ? IMG_LST_on : IMG_LST_off));
  if (on) Draw_TextUpd(k.x0 + on_dx, k.y0 + 13, label, kKeyFont, kKeyText);
  else Draw_TextUpd(k.x0 + off_dx, k.y0 + 12, label, kKeyFont, kKeyText);
}

void DrawPluralKey(ListObject& l) {
  if (KeysShown(l)) {
    if (Block(l)) DrawKey(l.plural_key, l.plural != 0, "Block", 9, 8);
    else DrawKey(l.plural_key, l.plural != 0, "Plural", 8, 7);
  }
  l.plural_redraw = 0;
}

void DrawAllKey(ListObject& l) {
  if (AllKeyShown(l)) DrawKey(l.all_key, l.all != 0, "ALL", 12, 11);
  l.all_redraw = 0;
}

// ---- Events ------------------------------------------------------------------------------------

void OnTick() {
  for (int32_t i = 0; i < g_list_end && g_lists[i].rec.id >= 1; ++i) {
    ListObject& l = g_lists[i];
    if (l.body_redraw) DrawBody(l);
    if (l.plural_redraw) DrawPluralKey(l);
    if (l.all_redraw) DrawAllKey(l);
  }
}

// Lists in use, walked by index: a page may rebuild them from inside a posted message.
template <typename Fn>
void ForEachList(Fn fn) {
  for (int32_t i = 0; i < g_list_end && i < LIST_COUNT; ++i) {
    if (g_lists[i].rec.id < 1) break;
    fn(g_lists[i]);
  }
}

void OnPress(int32_t x, int32_t y) {
  g_hide_marks = 0;
  g_press_ms = Clock_Ticks();
  ForEachList([&](ListObject& l) {
    int32_t row, column;
    if (!HitCell(l, x, y, &row, &column)) return;
    const bool second_touch = g_press_ms - g_release_ms <= kDoubleTouchMs;
    if (!second_touch) g_drag_value = l.marks[row][column] ? 0 : 1;
    if (PageMarks(l)) {
      Post(LMSG_LISTSEL, l, row, column);
    } else if (List_MarkCell(l, row, column, g_drag_value) == 0) {
      Post(LMSG_LISTSEL, l, row, column);
    }
  });
  ForEachList([&](ListObject& l) {
    if (KeysShown(l) && Inside(l.plural_key, x, y)) List_PressPluralKey(l);
    if (AllKeyShown(l) && Inside(l.all_key, x, y)) List_PressAllKey(l);
  });
  ForEachList([&](ListObject& l) {
    if (Inside(l.area, x, y)) Post(LMSG_LISTAREASEL, l);
  });
}

// A drag with the left button held paints the first touched cell's value over every cell crossed.
void OnMotion(int32_t x, int32_t y, intptr_t left_held) {
  if (!left_held) return;
  ForEachList([&](ListObject& l) {
    if (PageMarks(l) || !l.plural) return;
    int32_t row, column;
    if (!HitCell(l, x, y, &row, &column)) return;
    if (List_MarkCell(l, row, column, g_drag_value) == 0) Post(LMSG_LISTSEL, l, row, column);
  });
}

void OnScrollBar(intptr_t action, intptr_t bar, intptr_t value) {
  ForEachList([&](ListObject& l) {
    if (l.rec.id - 1 != bar) return;
    g_hide_marks = 0;
    if (action == 1 || action == 2) List_StepRow(l, action == 1 ? -1 : 1);
    else if (action == 0) List_ScrollTo(l, static_cast<int32_t>(value));
  });
}

// ---- Creation -----------------------------------------------------------------------------------

void Build(ListObject& l, const ListRecord& rec) {
  l.rec = rec;
  if (l.rec.columns > LIST_MAX_COLUMNS || l.rec.columns < 0) {
    Log(9, kLogCategory, "List %d: %d columns cut to %d", rec.id, rec.columns, LIST_MAX_COLUMNS);
    l.rec.columns = l.rec.columns < 0 ? 0 : LIST_MAX_COLUMNS;
  }
  if (l.rec.visible_rows < 0) l.rec.visible_rows = 0;
  std::memset(l.column_flags, 0, sizeof l.column_flags);
  ClearRows(l);
  if (l.rec.single == 1 && l.rec.page_marks == 0) {
    if (CellMode(l)) MarkCell(l, 0, 1, 1);
    else MarkRowAllColumns(l, 0, 1);
  }
  l.row_count = 0;
  l.top_row = 0;
  l.current_row = 0;
  l.current_column = 1;
  l.body_redraw = 1;
  l.width = 0;
  for (int32_t c = 0; c < Columns(l); ++c) l.width += l.rec.widths[c];
  const int32_t x = l.rec.x, y = l.rec.y, w = l.width, keys_y = l.rec.bar_bottom + 5;
  l.plural_key = {x + w - 110, keys_y, x + w - 63, keys_y + 34};
  l.all_key = {x + w - 50, keys_y, x + w - 3, keys_y + 34};
  l.area = {x, y, x + w - 1, y + (Visible(l) + 1) * LIST_ROW_HEIGHT - 1};
  l.plural = (l.rec.single == 0 && l.rec.page_marks == 1) ? 1 : 0;
  l.all = 0;
  l.plural_redraw = 1;
  l.all_redraw = 1;
  if (!DisplayTable(l))
    ScrollBar_Create(l.rec.id - 1, x + w + 2, l.rec.bar_top, l.rec.bar_bottom - l.rec.bar_top);
}

}  // namespace

int32_t List_Create(const ListRecord* table, uint32_t) {
  if (!table) {
    for (int32_t i = 0; i < LIST_COUNT; ++i) ScrollBar_Hide(g_lists[i].rec.id - 1);
    return 1;
  }
  int32_t n = 0;
  for (; table[n].id >= 1; ++n) {
    if (n == LIST_COUNT) {
      Log(9, kLogCategory, "%s", kOverflow);
      break;
    }
    Build(g_lists[n], table[n]);
  }
  if (n < LIST_COUNT) g_lists[n].rec.id = -1;
  g_list_end = n;
  g_hide_marks = 0;
  return 0;
}

int32_t List_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  switch (code) {
    case MSG_TICK: OnTick(); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_RELEASE:
      g_release_ms = Clock_Ticks();
      break;
    case MSG_MOTION: OnMotion(static_cast<int32_t>(a), static_cast<int32_t>(b), c); break;
    case LMSG_SBSEL: OnScrollBar(a, b, c); break;
    default: break;
  }
  return 0;
}

int32_t List_WheelToArrow(int32_t* x, int32_t* y, int32_t button) {
  for (int32_t i = 0; i < g_list_end && g_lists[i].rec.id >= 1; ++i) {
    const ListObject& l = g_lists[i];
    if (DisplayTable(l)) continue;
    const ScrollBarRecord bar = ScrollBar_Get(l.rec.id - 1);
    const KeyRect bar_box = {bar.up_x0, bar.up_y0, bar.down_x1, bar.down_y1};
    if (!Inside(l.area, *x, *y) && !Inside(bar_box, *x, *y)) continue;
    ScrollBar_WheelPoint(&bar, button, x, y);
    return 1;
  }
  return 0;
}

// ---- The list API -------------------------------------------------------------------------------

int32_t List_SetCell(int32_t list, int32_t column, int32_t row, const char* text) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (column < 0) column = l->current_column;
  if (row < 0) row = l->current_row;
  if (!ColumnInTable(column) || !RowInTable(row)) return -2;
  UseRow(*l, row);
  l->cells[row][column] = text;
  if (l->row_count < row + 1) l->row_count = row + 1;
  l->body_redraw = 1;
  return 0;
}

const char* List_GetCell(int32_t list, int32_t column, int32_t row) {
  ListObject* l = Find(list);
  if (!l) return nullptr;
  if (column < 0) column = l->current_column;
  if (row < 0) row = l->current_row;
  if (!ColumnInTable(column) || !RowInTable(row)) return nullptr;
  return l->cells[row][column];
}

int32_t List_GetRowCount(int32_t list) {
  ListObject* l = Find(list);
  return l ? l->row_count : -1;
}

int32_t List_SetRowCount(int32_t list, int32_t count) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (count < 0 || count > LIST_MAX_ROWS) return -2;
  l->row_count = count;
  l->body_redraw = 1;
  return 0;
}

int32_t List_SelectRowByText(int32_t list, const char* text) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (l->plural || !text) return 0;
  for (int32_t r = 0; r < l->row_count; ++r) {
    const char* cell = l->cells[r][0];
    if (cell && std::strcmp(cell, text) == 0) {
      List_MarkCell(*l, r, -1, 1);
      break;
    }
  }
  return 0;
}

int32_t List_SetSelectMode(int32_t list, int32_t mode) {
  ListObject* l = Find(list);
  if (!l) return -1;
  l->rec.cell_mode = mode;
  l->body_redraw = 1;
  if (!l->plural) ClearMarks(*l);
  List_MarkCell(*l, -1, -1, 1);
  return 0;
}

int32_t List_SetCurrentColumn(int32_t list, int32_t column) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!ColumnInTable(column)) return -2;
  l->current_column = column;
  l->body_redraw = 1;
  List_MarkCell(*l, -1, -1, 1);
  return 0;
}

int32_t List_GetCurrentColumn(int32_t list) {
  ListObject* l = Find(list);
  return l ? l->current_column : -1;
}

int32_t List_SetCurrentRow(int32_t list, int32_t row) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (row < 0) {
    ClearMarks(*l);
    g_hide_marks = 1;
    l->body_redraw = 1;
    return 1;
  }
  g_hide_marks = 0;
  row = ClampRow(*l, row);
  l->top_row = LimitTop(*l, row - Visible(*l) / 2);
  l->current_row = row;
  l->body_redraw = 1;
  if (!l->plural) List_MarkCell(*l, row, -1, 1);
  return 0;
}

int32_t List_GetCurrentRow(int32_t list) {
  ListObject* l = Find(list);
  return l ? l->current_row : -1;
}

int32_t List_SetTopRow(int32_t list, int32_t row) {
  ListObject* l = Find(list);
  if (!l) return -1;
  l->top_row = row < 0 ? 0 : row;
  l->body_redraw = 1;
  return 0;
}

int32_t List_GetTopRow(int32_t list) {
  ListObject* l = Find(list);
  return l ? l->top_row : -1;
}

int32_t List_Refresh(int32_t list) {
  ListObject* l = Find(list);
  if (!l) return -1;
  l->body_redraw = 1;
  return 0;
}

int32_t List_Clear(int32_t list) {
  ListObject* l = Find(list);
  if (!l) return -1;
  ClearRows(*l);
  l->row_count = 0;
  l->top_row = 0;
  l->current_row = 0;
  l->all = 0;
  RedrawAll(*l);
  return 0;
}

int32_t List_IsRowSelected(int32_t list, int32_t row) {
  ListObject* l = Find(list);
  if (!l || !RowOfList(*l, row)) return 0;
  return l->marks[row][l->current_column];
}

int32_t List_GetFirstSelectedRow(int32_t list) {
  ListObject* l = Find(list);
  if (!l) return -2;
  for (int32_t r = 0; r < l->row_count; ++r)
    if (l->marks[r][l->current_column]) return r;
  return -1;
}

int32_t List_SelectRow(int32_t list, int32_t row, uint8_t value) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!RowOfList(*l, row)) return -2;
  MarkRowAllColumns(*l, row, static_cast<int8_t>(value));
  l->body_redraw = 1;
  return 0;
}

int32_t List_SelectRange(int32_t list, int32_t first, int32_t count, int32_t mode) {
  ListObject* l = Find(list);
  if (!l) return -1;
  const int64_t last = static_cast<int64_t>(first) + count - 1;
  for (int32_t r = 0; r < l->row_count; ++r) MarkRowAllColumns(*l, r, r >= first && r <= last ? 1 : 0);
  const int32_t visible = Visible(*l);
  int64_t top = l->top_row;
  switch (mode) {
    case 0: break;
    case 1: top = static_cast<int64_t>(first) - 2; break;
    case 2: top = last - visible + 3; break;
    // Centred: first less the visible half, truncated after taking half a row off.
    default: top = static_cast<int64_t>(first) - static_cast<int32_t>(visible / 2.0 - 0.5); break;
  }
  if (mode != 0) {
    if (top > l->row_count - visible) top = l->row_count - visible;
    if (top < 0) top = 0;
  }
  l->top_row = static_cast<int32_t>(top);
  l->body_redraw = 1;
  return 0;
}

int32_t List_SetCellAttr(int32_t list, int32_t column, int32_t row, uint8_t attr) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!ColumnOfList(*l, column) || !RowOfList(*l, row)) return -2;
  UseRow(*l, row);
  l->attrs[row][column] = static_cast<int8_t>(attr);
  l->body_redraw = 1;
  return 0;
}

int32_t List_GetCellAttr(int32_t list, int32_t column, int32_t row) {
  const ListObject* l = Find(list);
  if (!l) return -1;
  if (!ColumnOfList(*l, column) || !RowOfList(*l, row)) return -2;
  return static_cast<uint8_t>(l->attrs[row][column]);
}

int32_t List_SetRowAttr(int32_t list, int32_t row, uint8_t attr) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!RowOfList(*l, row)) return -2;
  UseRow(*l, row);
  for (int32_t c = 0; c < LIST_MAX_COLUMNS; ++c) l->attrs[row][c] = static_cast<int8_t>(attr);
  l->body_redraw = 1;
  return 0;
}

int32_t List_SetColumnAttr(int32_t list, int32_t column, uint8_t attr) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!ColumnOfList(*l, column)) return -2;
  if (l->row_count > 0) UseRow(*l, l->row_count - 1);
  for (int32_t r = 0; r < l->row_count; ++r) l->attrs[r][column] = static_cast<int8_t>(attr);
  l->column_flags[column] = attr == 1 ? 1 : 0;
  l->body_redraw = 1;
  return 0;
}

int32_t List_SetColumnFlag(int32_t list, int32_t column, int32_t flag) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!ColumnOfList(*l, column)) return -2;
  l->column_flags[column] = flag != 0;
  l->body_redraw = 1;
  return 0;
}

int32_t List_SetColumnTitle(int32_t list, int32_t column, const char* title) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!ColumnOfList(*l, column)) return -2;
  l->rec.titles[column] = title;
  l->body_redraw = 1;
  return 0;
}

const char* List_GetColumnTitle(int32_t list, int32_t column) {
  const ListObject* l = Find(list);
  if (!l || !ColumnOfList(*l, column)) return nullptr;
  return l->rec.titles[column];
}

int32_t List_SetColumnStyle(int32_t list, int32_t column, int32_t value) {
  ListObject* l = Find(list);
  if (!l) return -1;
  if (!ColumnOfList(*l, column)) return -2;
  l->rec.separators[column] = value;
  l->body_redraw = 1;
  return 0;
}

int32_t List_IsPlural(int32_t list) {
  ListObject* l = Find(list);
  return l ? l->plural : 0;
}

int32_t List_IsAll(int32_t list) {
  ListObject* l = Find(list);
  return l ? l->all : 0;
}

int32_t List_SetPlural(int32_t list, int32_t on) {
  ListObject* l = Find(list);
  if (!l) return -1;
  SetPluralFlag(*l, on != 0);
  return 0;
}

int32_t List_SetAll(int32_t list, int32_t on) {
  ListObject* l = Find(list);
  if (!l) return -1;
  SetAllFlag(*l, on != 0);
  return 0;
}

int32_t List_DrawSymbol(int32_t sx, int32_t sy, const char* text, uint32_t colour) {
  if (!text) return -1;
  const RgbColor c = colour;
  if (std::strcmp(text, "_RISING") == 0) {
    Draw_HLine(sx + 10, sy + 4, 12, c);
    Draw_VLine(sx + 10, sy + 4, 13, c);
    Draw_VLine(sx + 22, sy + 4, 13, c);
    Draw_HLine(sx + 5, sy + 16, 5, c);
    Draw_HLine(sx + 22, sy + 16, 5, c);
  } else if (std::strcmp(text, "_FALLING") == 0) {
    Draw_HLine(sx + 10, sy + 16, 12, c);
    Draw_VLine(sx + 10, sy + 4, 13, c);
    Draw_VLine(sx + 22, sy + 4, 13, c);
    Draw_HLine(sx + 5, sy + 4, 5, c);
    Draw_HLine(sx + 22, sy + 4, 5, c);
  } else if (std::strcmp(text, "_ANY") == 0) {
    Draw_HLine(sx + 5, sy + 4, 5, c);
    Draw_HLine(sx + 22, sy + 4, 5, c);
    Draw_HLine(sx + 5, sy + 16, 5, c);
    Draw_HLine(sx + 22, sy + 16, 5, c);
    for (int32_t i = 0; i <= 11; ++i) {
      Draw_HLine(sx + 10 + i, sy + 4 + i, 1, c);
      Draw_HLine(sx + 10 + i, sy + 16 - i, 1, c);
    }
  } else if (std::strcmp(text, "_LEVEL") == 0) {
    Draw_VLine(sx + 16, sy + 4, 13, c);
    Draw_HLine(sx + 5, sy + 16, 11, c);
    Draw_HLine(sx + 16, sy + 4, 11, c);
  } else if (std::strcmp(text, "_OP_Lock") == 0) {
    Blit_SurfaceUpd(sx + 8, sy + 2, Graphics_Image(c == 0x000000 ? IMG_lock_off_list_rev : IMG_lock_off_list));
  } else if (std::strcmp(text, "_CL_Lock") == 0) {
    const int32_t id = c == 0x000000 ? IMG_lock_on_list_rev
                                     : (c == 0x505050 ? IMG_lock_on_list_gry : IMG_lock_on_list);
    Blit_SurfaceUpd(sx + 10, sy + 2, Graphics_Image(id));
  } else if (std::strcmp(text, "_ROUNDCHECK") == 0) {
    Blit_SurfaceUpd(sx + 2, sy + 2, Graphics_Image(c == 0x000000 ? IMG_round_list_rev : IMG_round_list));
  } else {
    return -1;
  }
  return 0;
}
