// What the register families that are edited and stored whole (shotbox and master snapshot
// registers) share: the view tabs with the caption band over their register list, the edit grid
// of region cells with its SWR ALL and ALL keys and flash timers, the state every page of a family
// shares, and one page code for a family's Store, Lock, Delete, Rename, Copy, Move and Swap pages,
// bound to the family by a constant row of its lists, commands and item paths.
#pragma once
#include <array>
#include <cstdint>
#include <initializer_list>

#include "components/list.h"
#include "pages/effect/effect_regs.h"

// ---- View tabs ----------------------------------------------------------------------------------

// The bracket drawn over a view's number columns under its caption.
enum class WholeRegBracket : int32_t { None, Wide, Short };

// One view of a register list: its tab's label and the caption over its columns.
struct WholeRegView {
  const char* tab;
  const char* caption;  // "" none
  WholeRegBracket bracket;
};

// A row of view tabs at x0 + 70 i, y 370; a tab's label sits label_on (selected) or label_off
// pixels right of its left edge.
struct WholeRegViewTabs {
  const WholeRegView* views;
  int32_t count;
  int32_t x0;
  int32_t label_on, label_off;
};

// The tabs with the shown view selected, then the caption band over the list.
int32_t WholeReg_DrawViewTabs(const WholeRegViewTabs& tabs, int32_t shown);
// The view whose tab is at the point, -1 for none.
int32_t WholeReg_ViewTabAt(const WholeRegViewTabs& tabs, int32_t x, int32_t y);

// The number columns a view of a register list shows: their titles and the fields of their cells
// (-1 a column without a field).
constexpr int32_t WHOLE_VIEW_COLUMNS = 10;
struct WholeRegColumns {
  int32_t count = 0;
  const char* title[WHOLE_VIEW_COLUMNS] = {};
  int32_t field[WHOLE_VIEW_COLUMNS] = {};
  void Add(const char* t, int32_t f) {
    if (count >= WHOLE_VIEW_COLUMNS) return;
    title[count] = t;
    field[count] = f;
    ++count;
  }
};

// List 1's titles over its number columns from first_column for a view, the titles of the view's
// third and fourth columns (DME3, DME4) grey when asked.
void WholeReg_SetViewTitles(int32_t first_column, const WholeRegColumns& columns, bool grey_dme);

// ---- Edit grid ----------------------------------------------------------------------------------

constexpr int32_t WHOLE_GRID_COLUMNS = 8;
constexpr int32_t WHOLE_GRID_MAX_ROWS = 6;
constexpr int32_t WHOLE_GRID_CELLS = WHOLE_GRID_COLUMNS * WHOLE_GRID_MAX_ROWS;
constexpr int32_t WHOLE_GRID_FLASH_MS = 150;

// A cell of a grid: the register field it edits (-1 where the position has no cell) and its label.
struct WholeRegCell {
  int32_t field;
  const char* label;
};
// A grid's cells by position (row x 8 + column).
using WholeRegCells = std::array<WholeRegCell, WHOLE_GRID_CELLS>;

// The shape of a grid: its rows (cells at 120 + 70 c, 120 + 50 r, 60 x 40), the cells its last
// row draws, the top of its SWR ALL and ALL keys (at x 540 and 610, 60 x 39) and the font of the
// cells' values.
struct WholeRegGrid {
  int32_t rows;
  int32_t last_row_cells;
  int32_t keys_y;
  int32_t value_font;
};

// The cells of the named fields become cells without a field.
void WholeReg_ClearCells(WholeRegCells& cells, std::initializer_list<int32_t> fields);

// The fields of a family that the system can take out of its grids.
struct WholeRegTrimFields {
  int32_t me2, me3, me4, me2_sub, me3_sub, me4_sub;
  int32_t dme3, dme4, dme7, dme8;
};
// The list pages' table without MP2 while they are shown: with DME1's half model without DME3
// and DME4 (entry), the template again (leave).
void WholeReg_EnterListCells(WholeRegCells& cells, const WholeRegCells& plain, const WholeRegTrimFields& f);
void WholeReg_LeaveListCells(WholeRegCells& cells, const WholeRegCells& plain);
// The Edit page's table of the MP2 state, from its template, without the banks out of use with
// 1080p or in 3D mode (ME2 and ME3 on switcher model 512, else ME3 and ME4, with MP2 their Sub
// cells too) and the DME channels a DME in mode 6 without function 129 or in 3D mode lacks; without
// MP2 DME1's half model takes out DME3 and DME4 only.
void WholeReg_TrimEditCells(WholeRegCells& cells, const WholeRegCells& tmpl, bool mp2, const WholeRegTrimFields& f);

// A grid's selections and flash timers (ms), by position, and its redraw flag.
struct WholeRegGridState {
  uint8_t selected[WHOLE_GRID_CELLS];
  int32_t flash[WHOLE_GRID_CELLS];
  int32_t swr_all_flash, all_flash;
  int32_t redraw;
};

// Every selection and flash timer cleared, the redraw asked for.
void WholeReg_ClearGrid(WholeRegGridState& state);
// The cells, each by its state and with the text value(field) under its label, and the two keys.
int32_t WholeReg_DrawGrid(const WholeRegGrid& grid, const WholeRegCells& cells, WholeRegGridState& state,
                          const char* (*value)(int32_t field));
// Every running flash timer drops by ms; one that ends redraws the grid.
void WholeReg_RunGridTimers(WholeRegGridState& state, int32_t ms);
// A press on the grid: the ALL keys (tested first: they meet the positions of the last row that
// draw no cell) select every cell with a field of their set, or clear them all when one of them
// is selected; a cell with a field toggles. switcher(row, column) names the SWR ALL key's set.
// true when the selection changed.
bool WholeReg_GridPress(const WholeRegGrid& grid, const WholeRegCells& cells, WholeRegGridState& state, int32_t x,
                        int32_t y, bool (*switcher)(int32_t row, int32_t column));
// The position of the first selected cell with a field in row order, -1 for none.
int32_t WholeReg_FirstSelected(const WholeRegGrid& grid, const WholeRegCells& cells, const WholeRegGridState& state);

// The Edit pages' answers for a locked register: Assign warns (and still assigns), Store refuses.
void WholeReg_WarnAssignLocked();
void WholeReg_RefuseStoreLocked();

// The register an Edit page edits: its edit copy, the undo copy of the last Store and the grid.
template <class Register>
struct WholeRegEdit {
  Register edit, undo;
  int32_t undo_valid;
  WholeRegGridState grid;
  int32_t header_redraw;
  int32_t focus;  // the field of the first selected cell, -1 none

  // A register as the server reported it, with nothing selected and no Undo.
  void Load(const Register& reported) {
    edit = reported;
    WholeReg_ClearGrid(grid);
    undo_valid = 0;
    header_redraw = 1;
  }
  // Store of the edit copy: refused for a locked one (false); else the undo copy is the register
  // as the server reported it.
  bool Store(const Register& reported, bool locked) {
    if (locked) {
      WholeReg_RefuseStoreLocked();
      return false;
    }
    undo = reported;
    undo_valid = 1;
    return true;
  }
  // Undo, whatever the lock says (the server decides): the contents to store; the edit copy
  // becomes them and the undo copy the register as reported, so a second Undo stores that again.
  Register Undo(const Register& reported) {
    const Register stored = undo;
    edit = undo;
    undo = reported;
    header_redraw = 1;
    grid.redraw = 1;
    return stored;
  }
};

// ---- The state of a family's pages ------------------------------------------------------------------

// What every page of one family shares for the whole run.
struct WholeRegState {
  int32_t current;      // 0-based, -1 none
  int32_t count;        // "Num", 1-99; current + count, from + count and to + count stay within 99
  int32_t view;         // the view the register list shows
  int32_t tabs_redraw;  // the view tabs are drawn at the next tick
  int32_t from, to;     // the first registers of the two lists (Copy, Move, Swap)
  int32_t without_name; // "W/o Name" of Copy, Move and Swap
};

// ---- One page code for a family's list pages ----------------------------------------------------

// The pages with the register list (Store, Lock, Delete, Rename) and with the two lists (Copy,
// Move, Swap).
enum class WholeRegPage { Store, Lock, Delete, Rename };
enum class WholeRegPair { Copy, Move, Swap };

// What a family's pages do with their own registers: every hook is the family's. The page keys'
// items are "<local>@<page>@<key>" ("LOCAL@Shotbox@Register@Lock@Lock").
struct WholeRegFamily {
  WholeRegState* state;
  const WholeRegViewTabs* tabs;
  const char* list_item;     // the register list ("...@Store/Recall@List")
  const char* current_item;  // the server's current register, subscribed by the Store page
  const char* local;
  // The Recall items that no page record carries: the Store page's (null: none), and whether the
  // Lock, Delete and Rename pages answer "<local>@<page>@Recall".
  const char* store_recall;
  bool page_recalls;
  const char* delete_title;
  int32_t (*parse)(const char* value);  // a list value into the family's table: the index, -1 refused
  void (*enter_cells)();                // the cell tables of the list pages, on entry and leave
  void (*leave_cells)();
  int32_t (*build_list)();  // list 1 for the shown view
  int32_t (*build_pair_lists)();
  void (*load)();  // the registers as the family learns them on entry (a "read", or from the store)
  bool (*locked)(int32_t index);
  const char* (*name)(int32_t index);
  // The commands, on the family's state.
  void (*lock)();
  void (*delete_range)();
  void (*rename)(int32_t number, const char* name);
  void (*pair)(WholeRegPair operation);
  void (*recall)(int32_t number);  // the Store page's Recall
};

int32_t WholeReg_ListProc(const WholeRegFamily& family, WholeRegPage page, uint32_t code, intptr_t a, intptr_t b);
int32_t WholeReg_ListInit(const WholeRegFamily& family, WholeRegPage page, int32_t on);
int32_t WholeReg_PairProc(const WholeRegFamily& family, WholeRegPair page, uint32_t code, intptr_t a, intptr_t b);
int32_t WholeReg_PairInit(const WholeRegFamily& family, WholeRegPair page, int32_t on);

// The single range of the Lock and Delete pages (knob 1, the count on knob 3) and the pair range.
EffectRange WholeReg_Range(const WholeRegFamily& family);
EffectPairRange WholeReg_PairRange(const WholeRegFamily& family);
