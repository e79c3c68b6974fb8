// The view tabs and the edit grid of the register families stored whole, and the page code their
// Store, Lock, Delete, Rename, Copy, Move and Swap pages share.
#include "pages/registers/whole_regs.h"

#include <cstdio>
#include <cstring>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/listener_support.h"
#include "core/net.h"
#include "core/numbers.h"
#include "core/paths.h"
#include "core/predicates.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

// ---- View tabs ----------------------------------------------------------------------------------

namespace {

// Tabs start every 70 pixels but are 60 wide, so the 10 pixels between two tabs belong to neither.
// Drawing and WholeReg_ViewTabAt use the same constants and must keep doing so, or touches would
// miss the drawn tabs.
constexpr int32_t kTabPitch = 70, kTabY = 370, kTabWidth = 60, kTabHeight = 46;
constexpr int32_t kTabFont = 4, kCaptionFont = 3;
constexpr RgbColor kCaption = 0xB4FFC8, kBand = 0x100E18, kBlack = 0x000000, kWhite = 0xFFFFFF;

// The third argument of the lines is a length. In Wide, 270 + 135 ends at 405 just before the
// caption at 410, and 440 + 135 ends at 575, where the right-hand vertical line drops. Short
// closes in the same way: 270 + 59 is 329, before the caption at 334, and 364 + 59 is 423.
void DrawCaption(const WholeRegView& view) {
  switch (view.bracket) {
    case WholeRegBracket::None: Draw_Text(410, 80, view.caption, kCaptionFont, kCaption); break;
    case WholeRegBracket::Wide:
      Draw_Text(410, 80, view.caption, kCaptionFont, kCaption);
      Draw_HLine(270, 83, 135, kCaption);
      Draw_VLine(270, 83, 11, kCaption);
      Draw_HLine(440, 84, 135, kCaption);
      Draw_VLine(575, 84, 11, kCaption);
      break;
    case WholeRegBracket::Short:
      Draw_Text(334, 80, view.caption, kCaptionFont, kCaption);
      Draw_HLine(270, 83, 59, kCaption);
      Draw_VLine(270, 83, 11, kCaption);
      Draw_HLine(364, 84, 59, kCaption);
      Draw_VLine(423, 84, 11, kCaption);
      break;
  }
}

}  // namespace

// Tabs go to the screen one by one, while the caption band is filled, drawn and then updated once,
// so the cleared band is not shown separately. A shown value outside the tabs, such as -1, draws
// every tab off and leaves the band empty.
int32_t WholeReg_DrawViewTabs(const WholeRegViewTabs& tabs, int32_t shown) {
  for (int32_t i = 0; i < tabs.count; ++i) {
    const int32_t x = tabs.x0 + kTabPitch * i;
    if (i == shown) {
      Blit_SurfaceUpd(x, kTabY, Graphics_Image(IMG_PSELm_on));
      Draw_TextUpd(x + tabs.label_on, 381, tabs.views[i].tab, kTabFont, kBlack);
    } else {
      Blit_SurfaceUpd(x, kTabY, Graphics_Image(IMG_PSELm_off));
      Draw_TextUpd(x + tabs.label_off, 380, tabs.views[i].tab, kTabFont, kWhite);
    }
  }
  Fill_Rect(100, 76, 650, 98, kBand);
  if (shown >= 0 && shown < tabs.count) DrawCaption(tabs.views[shown]);
  Screen_UpdateRect(100, 76, 650, 98);
  return 0;
}

// The edges are half open. With x0 at 100, tab 1 takes x 170 to 229, and 230 to 239 is a gap that
// gives -1, the same answer as a touch above or below the row.
int32_t WholeReg_ViewTabAt(const WholeRegViewTabs& tabs, int32_t x, int32_t y) {
  if (y < kTabY || y >= kTabY + kTabHeight) return -1;
  for (int32_t i = 0; i < tabs.count; ++i) {
    const int32_t x0 = tabs.x0 + kTabPitch * i;
    if (x >= x0 && x < x0 + kTabWidth) return i;
  }
  return -1;
}

// Both flags are written on every call, so a view without grey DME columns undoes what the last
// one set. All WHOLE_VIEW_COLUMNS titles are blanked before the new ones go in, because a view
// with fewer columns would otherwise keep old titles at its right end.
void WholeReg_SetViewTitles(int32_t first_column, const WholeRegColumns& columns, bool grey_dme) {
  const int32_t dme3 = first_column + 2, dme4 = first_column + 3;
  List_SetColumnFlag(1, dme3, grey_dme ? 1 : 0);
  List_SetColumnFlag(1, dme4, grey_dme ? 1 : 0);
  for (int32_t k = 0; k < WHOLE_VIEW_COLUMNS; ++k) List_SetColumnTitle(1, first_column + k, "");
  for (int32_t k = 0; k < columns.count; ++k) List_SetColumnTitle(1, first_column + k, columns.title[k]);
}

// ---- Edit grid ------------------------------------------------------------------------------------

namespace {

// WholeReg_GridPress divides by these same pitches to find the touched cell. The two keys continue
// the column spacing: 120 + 70 * 6 is 540 for SWR ALL and 120 + 70 * 7 is 610 for ALL.
constexpr int32_t kCellX = 120, kCellY = 120, kCellPitchX = 70, kCellPitchY = 50;
constexpr int32_t kCellWidth = 60, kCellHeight = 40;
constexpr int32_t kSwrAllX = 540, kAllX = 610, kKeyWidth = 60, kKeyHeight = 39;
constexpr RgbColor kNoCell = 0x232328, kOrange = 0xE48B1B;
constexpr int32_t kLabelFont = 3;
constexpr size_t kLabelSize = 16;  // 15 characters

// A negative field marks a position without a cell. Such a position is painted flat, cannot be
// pressed and is skipped by the ALL keys and by WholeReg_FirstSelected.
bool HasField(const WholeRegCells& cells, int32_t position) { return cells[position].field >= 0; }

void DrawCell(const WholeRegCells& cells, const WholeRegGridState& state, int32_t row, int32_t column,
              int32_t value_font, const char* (*value)(int32_t)) {
  const int32_t position = row * WHOLE_GRID_COLUMNS + column;
  const int32_t x = kCellX + kCellPitchX * column, y = kCellY + kCellPitchY * row;
  if (!HasField(cells, position)) {
    Fill_RectUpd(x, y, x + kCellWidth - 1, y + kCellHeight - 1, kNoCell);
    return;
  }
  // Selection and flash are independent, which gives four images. Selection decides the text
  // colours, and a running flash shifts the text by one pixel so that the cell looks pressed.
  const bool on = state.selected[position] != 0, flashing = state.flash[position] > 0;
  const int32_t image = on ? (flashing ? IMG_PDs_p1o1 : IMG_PDs_p0o1) : (flashing ? IMG_PDs_p1o0 : IMG_PDs_p0o0);
  Blit_Surface(x, y, Graphics_Image(image));
  const int32_t o = flashing ? 1 : 0;
  // The Sub cells are labelled without the colon.
  const char* label = cells[position].label ? cells[position].label : "";
  char text[kLabelSize];
  // A label ME2 is drawn as "ME2:", while one containing Sub is drawn as it stands. Text past 15
  // characters is cut, and the colon is the first thing to go.
  std::snprintf(text, sizeof text, std::strstr(label, "Sub") ? "%s" : "%s:", label);
  Draw_Text(x + 5 + o, y + 5 + o, text, kLabelFont, on ? kBlack : kOrange);
  // Both a null callback and a null result are drawn as empty text, so a page without values can
  // pass no callback.
  const char* shown = value ? value(cells[position].field) : "";
  Draw_Text(x + 12 + o, y + 20 + o, shown ? shown : "", value_font, on ? kBlack : kWhite);
  Screen_UpdateRect(x, y, x + kCellWidth - 1, y + kCellHeight - 1);
}

void DrawKey(int32_t x, int32_t y, int32_t timer, const char* text, int32_t text_dx, int32_t text_dy) {
  const int32_t o = timer > 0 ? 1 : 0;
  Blit_Surface(x, y, Graphics_Image(timer > 0 ? IMG_PDs_enter_on : IMG_PDs_enter_off));
  Draw_Text(x + text_dx + o, y + text_dy + o, text, kLabelFont, kWhite);
  Screen_UpdateRect(x, y, x + kKeyWidth - 1, y + kKeyHeight);
}

bool InKey(int32_t x, int32_t y, int32_t key_x, int32_t key_y) {
  return x >= key_x && x < key_x + kKeyWidth && y >= key_y && y < key_y + kKeyHeight;
}

// The cells of a set with a field all selected when none of them is, else all cleared.
template <class InSet>
void ToggleSet(const WholeRegGrid& grid, const WholeRegCells& cells, WholeRegGridState& state, InSet in_set) {
  // The first pass has to finish before anything is written, because the choice depends on the
  // whole set. With one of four cells selected, the press clears all four, and the next press
  // selects all four.
  bool any = false;
  for (int32_t p = 0; p < grid.rows * WHOLE_GRID_COLUMNS; ++p)
    if (HasField(cells, p) && in_set(p) && state.selected[p]) any = true;
  for (int32_t p = 0; p < grid.rows * WHOLE_GRID_COLUMNS; ++p)
    if (HasField(cells, p) && in_set(p)) state.selected[p] = any ? 0 : 1;
  state.redraw = 1;
}

}  // namespace

// Cells are matched by the field they show, not by position, so the caller need not know the
// layout. A match becomes a position without a cell until the table is copied from its template
// again.
void WholeReg_ClearCells(WholeRegCells& cells, std::initializer_list<int32_t> fields) {
  for (WholeRegCell& c : cells)
    for (int32_t f : fields)
      if (c.field == f) c = {-1, ""};
}

// The table is copied from plain before the clearing, so cuts left by another page do not add up.
// On other models the table is not touched at all.
void WholeReg_EnterListCells(WholeRegCells& cells, const WholeRegCells& plain, const WholeRegTrimFields& f) {
  if (!EffectRegs_Dme1HalfModel()) return;
  cells = plain;
  WholeReg_ClearCells(cells, {f.dme3, f.dme4});
}

// Undoes WholeReg_EnterListCells under the same model test, so the shared table is whole again for
// the next page.
void WholeReg_LeaveListCells(WholeRegCells& cells, const WholeRegCells& plain) {
  if (EffectRegs_Dme1HalfModel()) cells = plain;
}

// Each call starts again from the template, so the result depends only on the present settings.
// For the half model without mp2 only dme3 and dme4 go, and the bank and DME rules below are not
// reached.
void WholeReg_TrimEditCells(WholeRegCells& cells, const WholeRegCells& tmpl, bool mp2, const WholeRegTrimFields& f) {
  cells = tmpl;
  if (!mp2 && EffectRegs_Dme1HalfModel()) {
    WholeReg_ClearCells(cells, {f.dme3, f.dme4});
    return;
  }
  // The two conditions are judged separately, but ThreeDMode sets both. With ThreeDMode on,
  // SwrModelType 512 and mp2 true, the cells of me2, me3, their two sub fields and dme3, dme4,
  // dme7 and dme8 are all cleared.
  const bool banks_out = Swr_SingleAt1080p() || ThreeDMode;
  const bool dmes_out = Dme_Mode6WithoutFunction129() || ThreeDMode;
  if (banks_out && SwrModelType == 512) {
    WholeReg_ClearCells(cells, {f.me2, f.me3});
    if (mp2) WholeReg_ClearCells(cells, {f.me2_sub, f.me3_sub});
  } else if (banks_out) {
    WholeReg_ClearCells(cells, {f.me3, f.me4});
    if (mp2) WholeReg_ClearCells(cells, {f.me3_sub, f.me4_sub});
  }
  if (dmes_out) WholeReg_ClearCells(cells, {f.dme3, f.dme4, f.dme7, f.dme8});
}

// Nothing is drawn here. The redraw flag asks for it, and WholeReg_DrawGrid takes the flag back
// once it has painted.
void WholeReg_ClearGrid(WholeRegGridState& state) {
  std::memset(state.selected, 0, sizeof state.selected);
  std::memset(state.flash, 0, sizeof state.flash);
  state.swr_all_flash = state.all_flash = 0;
  state.redraw = 1;
}

int32_t WholeReg_DrawGrid(const WholeRegGrid& grid, const WholeRegCells& cells, WholeRegGridState& state,
                          const char* (*value)(int32_t field)) {
  for (int32_t row = 0; row < grid.rows; ++row) {
    // The last row may be shorter. Positions past last_row_cells must have no field, because the
    // press, ALL and first-selected code still covers the full row and would act on cells that are
    // never drawn.
    const int32_t columns = row == grid.rows - 1 ? grid.last_row_cells : WHOLE_GRID_COLUMNS;
    for (int32_t column = 0; column < columns; ++column)
      DrawCell(cells, state, row, column, grid.value_font, value);
  }
  DrawKey(kSwrAllX, grid.keys_y, state.swr_all_flash, "SWR\nALL", 14, 8);
  DrawKey(kAllX, grid.keys_y, state.all_flash, "ALL", 17, 15);
  state.redraw = 0;
  return 0;
}

// Takes the elapsed milliseconds off each running flash and asks for a redraw only when one ends.
// A timer at 50 with steps of 30 goes to 20, then to -10, which is stored as 0 and sets redraw.
void WholeReg_RunGridTimers(WholeRegGridState& state, int32_t ms) {
  auto run = [&](int32_t& timer) {
    // Timers at rest must leave here, or they would ask for a redraw on every call.
    if (timer <= 0) return;
    timer -= ms;
    if (timer < 1) {
      timer = 0;
      state.redraw = 1;
    }
  };
  for (int32_t& t : state.flash) run(t);
  run(state.swr_all_flash);
  run(state.all_flash);
}

// Returns true when the press was used. The two keys are tested before the cells, so they win
// wherever a key and a cell position coincide.
bool WholeReg_GridPress(const WholeRegGrid& grid, const WholeRegCells& cells, WholeRegGridState& state, int32_t x,
                        int32_t y, bool (*switcher)(int32_t row, int32_t column)) {
  if (InKey(x, y, kSwrAllX, grid.keys_y)) {
    // Without a switcher callback the set is empty and no selection changes, but the key still
    // flashes, since ToggleSet asks for a redraw in any case.
    ToggleSet(grid, cells, state, [&](int32_t p) {
      return switcher && switcher(p / WHOLE_GRID_COLUMNS, p % WHOLE_GRID_COLUMNS);
    });
    state.swr_all_flash = WHOLE_GRID_FLASH_MS;
    return true;
  }
  if (InKey(x, y, kAllX, grid.keys_y)) {
    ToggleSet(grid, cells, state, [](int32_t) { return true; });
    state.all_flash = WHOLE_GRID_FLASH_MS;
    return true;
  }
  // This has to come before the division, which rounds toward zero: x = 119 would give (119 - 120)
  // / 70 = 0 and count as column 0.
  if (x < kCellX || y < kCellY) return false;
  const int32_t column = (x - kCellX) / kCellPitchX, row = (y - kCellY) / kCellPitchY;
  if (column >= WHOLE_GRID_COLUMNS || row >= grid.rows) return false;
  // Rejects the gaps between cells. At x = 185 the column is 0, but the offset of 65 is beyond the
  // 60 pixel width.
  if (x - kCellX - kCellPitchX * column >= kCellWidth || y - kCellY - kCellPitchY * row >= kCellHeight) return false;
  const int32_t position = row * WHOLE_GRID_COLUMNS + column;
  if (!HasField(cells, position)) return false;
  state.flash[position] = WHOLE_GRID_FLASH_MS;
  state.selected[position] = state.selected[position] ? 0 : 1;
  state.redraw = 1;
  return true;
}

// Searches row by row from the top left and returns a position, which divided by
// WHOLE_GRID_COLUMNS gives the row and, as remainder, the column. The result is -1 when nothing is
// selected.
int32_t WholeReg_FirstSelected(const WholeRegGrid& grid, const WholeRegCells& cells, const WholeRegGridState& state) {
  for (int32_t p = 0; p < grid.rows * WHOLE_GRID_COLUMNS; ++p)
    if (HasField(cells, p) && state.selected[p]) return p;
  return -1;
}

// Only opens the popup. The caller has to stop the operation itself, and the same holds for
// WholeReg_RefuseStoreLocked.
void WholeReg_WarnAssignLocked() {
  OpenMessagePopup("Warning", 1,
                   "This operation will be cancelled, because the\nregister is locked.\n\nPlease change the "
                   "register status to be\nunlocked first.");
}

void WholeReg_RefuseStoreLocked() {
  OpenMessagePopup("Error", 2,
                   "This operation is cancelled, because the\nregister is locked.\n\nPlease change the register "
                   "status to be\nunlocked first.");
}

// ---- The list pages of a family -----------------------------------------------------------------

namespace {

// Registers are counted from 0 to 98 in the state, in list rows and in the locked and name
// callbacks, with -1 for none. The knob, the current-register item and the recall and rename
// callbacks count from 1 to 99, hence the + 1 and - 1 below.
constexpr int32_t kRegisters = 99;
// Both names stand for the same button number: the Edit key on the Store page and the operation
// key on the pair pages.
constexpr int32_t kEditKey = 49, kOperationKey = 49;
constexpr size_t kItemSize = 128;

// These words are also parts of the button paths that IsKey compares, so changing one cuts the
// page off from its key. PairWord has the same role for the pair pages.
const char* PageWord(WholeRegPage page) {
  switch (page) {
    case WholeRegPage::Store: return "Store";
    case WholeRegPage::Lock: return "Lock";
    case WholeRegPage::Delete: return "Delete";
    case WholeRegPage::Rename: return "Rename";
  }
  return "";
}
const char* PairWord(WholeRegPair page) {
  switch (page) {
    case WholeRegPair::Copy: return "Copy";
    case WholeRegPair::Move: return "Move";
    case WholeRegPair::Swap: return "Swap";
  }
  return "";
}

// Whether a button's path is "<local>@<page>@<key>".
bool IsKey(const WholeRegFamily& f, intptr_t path, const char* page, const char* key) {
  char item[kItemSize];
  // For page Lock and key Recall this builds the family's local name followed by "@Lock@Recall".
  std::snprintf(item, sizeof item, "%s@%s@%s", f.local, page, key);
  return EffectRegs_IsPath(path, item);
}

bool CurrentLocked(const WholeRegFamily& f) {
  // The range test keeps f.locked from being called with -1, and no current register counts as
  // unlocked.
  const int32_t c = f.state->current;
  return c >= 0 && c < kRegisters && f.locked(c);
}

// The Lock key lights while the first register of the range is locked.
void ShowLock(const WholeRegFamily& f) {
  char item[kItemSize];
  std::snprintf(item, sizeof item, "%s@Lock@Lock#%s", f.local, BoolString(CurrentLocked(f)));
  Local_Post(item);
}

// The view tabs: drawn at a tick when asked for; a touched tab shows its view.
void OnViewTabs(const WholeRegFamily& f, uint32_t code, intptr_t a, intptr_t b) {
  WholeRegState& s = *f.state;
  // A press only raises tabs_redraw, and the drawing waits for the next tick. Several requests
  // before that tick therefore cost one drawing.
  if (code == MSG_TICK && s.tabs_redraw) {
    s.tabs_redraw = 0;
    WholeReg_DrawViewTabs(*f.tabs, s.view);
  } else if (code == MSG_PRESS) {
    const int32_t view = WholeReg_ViewTabAt(*f.tabs, static_cast<int32_t>(a), static_cast<int32_t>(b));
    if (view < 0) return;
    // The view is stored before build_list runs, so the callback finds the new view in the state.
    s.view = view;
    s.tabs_redraw = 1;
    f.build_list();
  }
}

// ---- Store ----

// The current register as list 1's current row, on knob 1 (when asked) and as the Edit key's
// inhibit.
void ShowCurrent(const WholeRegFamily& f, bool knob) {
  // The caller passes knob as false when the change came from the knob itself, so its value is not
  // written back to it. With no current register the knob is cleared and the Edit key is
  // inhibited.
  const int32_t current = f.state->current;
  List_SetCurrentRow(1, current);
  if (knob) {
    if (current >= 0) NB_SetVar(1, current + 1);
    else NB_ClearVar(1);
  }
  BT_SetInhibit(kEditKey, current < 0 ? 1 : 0);
}

// The item counts from 1 and uses 0 for none: "5" makes register index 4 current and puts 5 on the
// knob, while "0" gives -1. A value that Num_Read refuses leaves the current register as it was.
void OnCurrentRegister(const WholeRegFamily& f, const char* value) {
  int32_t v = 0;
  if (!Num_Read("Current register", value, 0, kRegisters, &v)) return;
  f.state->current = v - 1;
  ShowCurrent(f, true);
}

int32_t StoreProc(const WholeRegFamily& f, uint32_t code, intptr_t a, intptr_t b) {
  WholeRegState& s = *f.state;
  const int32_t value = static_cast<int32_t>(b);
  switch (code) {
    case MSG_ITEM:
      if (EffectRegs_IsPath(a, f.list_item)) f.parse(listener::ItemValue(b));
      else if (EffectRegs_IsPath(a, f.current_item)) OnCurrentRegister(f, listener::ItemValue(b));
      break;
    // Touching a row never recalls: the Recall key is on the Edit page.
    case LMSG_LISTSEL:
      // For list messages a is the list number and b the row; for the knob, b is the value counted
      // from 1. Anything out of range is dropped before it can reach the state.
      if (a != 1 || value < 0 || value >= kRegisters) break;
      s.current = value;
      NB_SetVar(1, value + 1);
      BT_SetInhibit(kEditKey, 0);
      break;
    case LMSG_KNOBVAR:
      if (a != 1 || value < 1 || value > kRegisters) break;
      s.current = value - 1;
      ShowCurrent(f, false);
      break;
    case LMSG_BTNSEL:
      // store_recall may be null for a family without that key, so it is tested before the path is
      // compared.
      if (f.store_recall && EffectRegs_IsPath(a, f.store_recall) && s.current >= 0) {
        f.recall(s.current + 1);
        s.tabs_redraw = 1;
      }
      break;
    default: OnViewTabs(f, code, a, b); break;
  }
  return 0;
}

// ---- Lock, Delete, Rename ----

const WholeRegFamily* g_keyboard_family = nullptr;

// The family travels through the popup as an integer, so the object must still exist when the
// answer comes.
int32_t DeleteOnYes(intptr_t family) {
  reinterpret_cast<const WholeRegFamily*>(family)->delete_range();
  return 0;
}

// The keyboard callback receives only the text, so Operate leaves the family in g_keyboard_family.
// It is cleared first, so each opening serves one entry at most. The register renamed is the one
// current when the entry arrives, not when the keyboard opened.
int32_t RenameOnEntry(intptr_t text) {
  const WholeRegFamily* f = g_keyboard_family;
  g_keyboard_family = nullptr;
  char name[EFFECT_KEYBOARD_CUT];
  if (!f || !EffectRegs_CleanName(reinterpret_cast<const char*>(text), name, sizeof name)) return 0;
  if (f->state->current >= 0) f->rename(f->state->current + 1, name);
  return 0;
}

void Operate(const WholeRegFamily& f, WholeRegPage page) {
  const int32_t current = f.state->current;
  if (current < 0 || current >= kRegisters) return;
  switch (page) {
    case WholeRegPage::Lock: f.lock(); break;
    // Nothing is deleted yet: the range goes only when DeleteOnYes is called. Lock, by contrast,
    // acts at once.
    case WholeRegPage::Delete: EffectRegs_AskDelete(f.delete_title, DeleteOnYes, reinterpret_cast<intptr_t>(&f)); break;
    case WholeRegPage::Rename:
      g_keyboard_family = &f;
      EffectRegs_OpenNameKeyboard(f.name(current), RenameOnEntry);
      break;
    case WholeRegPage::Store: break;
  }
}

// Recall of the current register; on Lock and Delete the list then shows that one register.
void Recall(const WholeRegFamily& f, WholeRegPage page) {
  WholeRegState& s = *f.state;
  if (page == WholeRegPage::Rename) {
    if (s.current >= 0) f.recall(s.current + 1);
    return;
  }
  // The range passed to EffectRegs_SelectRecalled points at the live count, which still has its
  // old value during that call. The count is set to 1 afterwards, even when there was nothing to
  // recall.
  if (s.count >= 1 && s.current >= 0) {
    f.recall(s.current + 1);
    EffectRegs_SelectRecalled(WholeReg_Range(f), s.current);
    s.tabs_redraw = 1;
  }
  s.count = 1;
}

// Serves Lock, Delete and Rename. The changed flag matters only on Lock, where new list data,
// another range or a recall can alter what the Lock key has to show.
int32_t OperationProc(const WholeRegFamily& f, WholeRegPage page, uint32_t code, intptr_t a, intptr_t b) {
  const char* word = PageWord(page);
  bool changed = false;
  switch (code) {
    case MSG_ITEM:
      if (EffectRegs_IsPath(a, f.list_item)) changed = f.parse(listener::ItemValue(b)) >= 0;
      break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH:
      changed = EffectRegs_RangeMessage(WholeReg_Range(f), page == WholeRegPage::Rename, code, a, b) == 1;
      break;
    case LMSG_BTNSEL:
      if (IsKey(f, a, word, word)) {
        Operate(f, page);
      } else if (f.page_recalls && IsKey(f, a, word, "Recall")) {
        Recall(f, page);
        changed = true;
      }
      break;
    default: OnViewTabs(f, code, a, b); break;
  }
  if (changed && page == WholeRegPage::Lock) ShowLock(f);
  return 0;
}

// ---- Copy, Move, Swap ----

// The W/o Name lamp; the operation key greyed while it could not be carried out (Copy and Move
// onto their own first register, Swap of overlapping ranges).
void UpdatePair(const WholeRegFamily& f, WholeRegPair page) {
  const WholeRegState& s = *f.state;
  char item[kItemSize];
  std::snprintf(item, sizeof item, "%s@%s@W/o Name#%s", f.local, PairWord(page), BoolString(s.without_name));
  Local_Post(item);
  const int32_t l = s.from, r = s.to, n = s.count;
  // Two ranges of n registers overlap when the later one starts before the earlier one ends. From
  // 10 with a count of 3, a target of 12 overlaps, since 12 < 13, and 13 does not. Copy and Move
  // to 12 stay allowed; Swap is greyed.
  const bool overlap = (l <= r && r < l + n) || (r <= l && l < r + n);
  BT_SetInhibit(kOperationKey, (page == WholeRegPair::Swap ? overlap : l == r) ? 1 : 0);
}

}  // namespace

// The range holds pointers into the family's state, so the shared range code changes current,
// count and tabs_redraw directly. The state must outlive any use of the range.
EffectRange WholeReg_Range(const WholeRegFamily& f) {
  return {&f.state->current, &f.state->count, kRegisters, 3, &f.state->tabs_redraw};
}

EffectPairRange WholeReg_PairRange(const WholeRegFamily& f) {
  return {&f.state->from, &f.state->to, &f.state->count, kRegisters};
}

int32_t WholeReg_ListProc(const WholeRegFamily& f, WholeRegPage page, uint32_t code, intptr_t a, intptr_t b) {
  if (page == WholeRegPage::Store) return StoreProc(f, code, a, b);
  return OperationProc(f, page, code, a, b);
}

// Called with on set when the page opens and with 0 when it closes. Closing must mirror opening:
// leave_cells answers enter_cells, and on Store the "remove" command ends what "add" began.
int32_t WholeReg_ListInit(const WholeRegFamily& f, WholeRegPage page, int32_t on) {
  WholeRegState& s = *f.state;
  if (!on) {
    if (page == WholeRegPage::Store) Net_SendCommandF("remove %s", f.current_item);
    f.leave_cells();
    return 1;
  }
  f.enter_cells();
  f.build_list();
  f.load();
  switch (page) {
    case WholeRegPage::Store:
      Net_SendCommandF("add %s", f.current_item);
      // Store alone may open without a current register, shown by an inhibited Edit key. The other
      // pages need a register to work on and turn -1 into 0, the first one.
      ShowCurrent(f, true);
      break;
    case WholeRegPage::Rename:
      if (s.current < 0) s.current = 0;
      List_SetCurrentRow(1, s.current);
      NB_SetVar(1, s.current + 1);
      break;
    case WholeRegPage::Lock:
    case WholeRegPage::Delete:
      if (s.current < 0) s.current = 0;
      EffectRegs_EnterRange(WholeReg_Range(f));
      if (page == WholeRegPage::Lock) ShowLock(f);
      break;
  }
  return 0;
}

// UpdatePair runs after a change of range or of the name option, because both the lamp and the
// greying of the operation key depend on them. The operation itself is left to the family's pair
// callback.
int32_t WholeReg_PairProc(const WholeRegFamily& f, WholeRegPair page, uint32_t code, intptr_t a, intptr_t b) {
  bool changed = false;
  switch (code) {
    case MSG_ITEM:
      if (EffectRegs_IsPath(a, f.list_item)) f.parse(listener::ItemValue(b));
      break;
    case LMSG_LISTSEL:
    case LMSG_KNOBVAR:
    case LMSG_LISTFLASH: changed = EffectRegs_PairRangeMessage(WholeReg_PairRange(f), code, a, b) == 1; break;
    case LMSG_BTNSEL:
      if (IsKey(f, a, PairWord(page), "W/o Name")) {
        f.state->without_name = !f.state->without_name;
        changed = true;
      } else if (IsKey(f, a, PairWord(page), PairWord(page))) {
        f.pair(page);
      }
      break;
    default: break;
  }
  if (changed) UpdatePair(f, page);
  return 0;
}

int32_t WholeReg_PairInit(const WholeRegFamily& f, WholeRegPair page, int32_t on) {
  if (!on) return 1;
  f.build_pair_lists();
  f.load();
  // The range is entered before UpdatePair, which reads from, to and count to decide whether the
  // operation key is greyed.
  EffectRegs_PairEnterRange(WholeReg_PairRange(f));
  UpdatePair(f, page);
  constexpr int32_t kArrowX = 385, kArrowY = 250;
  Blit_SurfaceUpd(kArrowX, kArrowY, Graphics_Image(page == WholeRegPair::Swap ? IMG_ryouya : IMG_migiya));
  return 0;
}
