// The view tabs and the edit grid of the register families stored whole, and the page code their
// Store, Lock, Delete, Rename, Copy, Move and Swap pages share.
#include "pages/registers/whole_regs.h"

#include <cstdio>
#include <cstring>

#include "core/graphics.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"

// ---- View tabs ----------------------------------------------------------------------------------

namespace {

constexpr int32_t kTabPitch = 70, kTabY = 370, kTabWidth = 60, kTabHeight = 46;
constexpr int32_t kTabFont = 4, kCaptionFont = 3;
constexpr RgbColor kCaption = 0xB4FFC8, kBand = 0x100E18, kBlack = 0x000000, kWhite = 0xFFFFFF;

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

int32_t WholeReg_ViewTabAt(const WholeRegViewTabs& tabs, int32_t x, int32_t y) {
  if (y < kTabY || y >= kTabY + kTabHeight) return -1;
  for (int32_t i = 0; i < tabs.count; ++i) {
    const int32_t x0 = tabs.x0 + kTabPitch * i;
    if (x >= x0 && x < x0 + kTabWidth) return i;
  }
  return -1;
}

// ---- Edit grid ------------------------------------------------------------------------------------

namespace {

constexpr int32_t kCellX = 120, kCellY = 120, kCellPitchX = 70, kCellPitchY = 50;
constexpr int32_t kCellWidth = 60, kCellHeight = 40;
constexpr int32_t kSwrAllX = 540, kAllX = 610, kKeyWidth = 60, kKeyHeight = 39;
constexpr RgbColor kNoCell = 0x232328, kOrange = 0xE48B1B;
constexpr int32_t kLabelFont = 3;
constexpr size_t kLabelSize = 16;  // 15 characters

bool HasField(const WholeRegCells& cells, int32_t position) { return cells[position].field >= 0; }

void DrawCell(const WholeRegCells& cells, const WholeRegGridState& state, int32_t row, int32_t column,
              int32_t value_font, const char* (*value)(int32_t)) {
  const int32_t position = row * WHOLE_GRID_COLUMNS + column;
  const int32_t x = kCellX + kCellPitchX * column, y = kCellY + kCellPitchY * row;
  if (!HasField(cells, position)) {
    Fill_RectUpd(x, y, x + kCellWidth - 1, y + kCellHeight - 1, kNoCell);
    return;
  }
  const bool on = state.selected[position] != 0, flashing = state.flash[position] > 0;
  const int32_t image = on ? (flashing ? IMG_PDs_p1o1 : IMG_PDs_p0o1) : (flashing ? IMG_PDs_p1o0 : IMG_PDs_p0o0);
  Blit_Surface(x, y, Graphics_Image(image));
  const int32_t o = flashing ? 1 : 0;
  // The Sub cells are labelled without the colon.
  const char* label = cells[position].label ? cells[position].label : "";
  char text[kLabelSize];
  std::snprintf(text, sizeof text, std::strstr(label, "Sub") ? "%s" : "%s:", label);
  Draw_Text(x + 5 + o, y + 5 + o, text, kLabelFont, on ? kBlack : kOrange);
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
  bool any = false;
  for (int32_t p = 0; p < grid.rows * WHOLE_GRID_COLUMNS; ++p)
    if (HasField(cells, p) && in_set(p) && state.selected[p]) any = true;
  for (int32_t p = 0; p < grid.rows * WHOLE_GRID_COLUMNS; ++p)
    if (HasField(cells, p) && in_set(p)) state.selected[p] = any ? 0 : 1;
  state.redraw = 1;
}

}  // namespace

void WholeReg_ClearGrid(WholeRegGridState& state) {
  std::memset(state.selected, 0, sizeof state.selected);
  std::memset(state.flash, 0, sizeof state.flash);
  state.swr_all_flash = state.all_flash = 0;
  state.redraw = 1;
}

int32_t WholeReg_DrawGrid(const WholeRegGrid& grid, const WholeRegCells& cells, WholeRegGridState& state,
                          const char* (*value)(int32_t field)) {
  for (int32_t row = 0; row < grid.rows; ++row) {
    const int32_t columns = row == grid.rows - 1 ? grid.last_row_cells : WHOLE_GRID_COLUMNS;
    for (int32_t column = 0; column < columns; ++column)
      DrawCell(cells, state, row, column, grid.value_font, value);
  }
  DrawKey(kSwrAllX, grid.keys_y, state.swr_all_flash, "SWR\nALL", 14, 8);
  DrawKey(kAllX, grid.keys_y, state.all_flash, "ALL", 17, 15);
  state.redraw = 0;
  return 0;
}

void WholeReg_RunGridTimers(WholeRegGridState& state, int32_t ms) {
  auto run = [&](int32_t& timer) {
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

bool WholeReg_GridPress(const WholeRegGrid& grid, const WholeRegCells& cells, WholeRegGridState& state, int32_t x,
                        int32_t y, bool (*switcher)(int32_t row, int32_t column)) {
  if (InKey(x, y, kSwrAllX, grid.keys_y)) {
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
  if (x < kCellX || y < kCellY) return false;
  const int32_t column = (x - kCellX) / kCellPitchX, row = (y - kCellY) / kCellPitchY;
  if (column >= WHOLE_GRID_COLUMNS || row >= grid.rows) return false;
  if (x - kCellX - kCellPitchX * column >= kCellWidth || y - kCellY - kCellPitchY * row >= kCellHeight) return false;
  const int32_t position = row * WHOLE_GRID_COLUMNS + column;
  if (!HasField(cells, position)) return false;
  state.flash[position] = WHOLE_GRID_FLASH_MS;
  state.selected[position] = state.selected[position] ? 0 : 1;
  state.redraw = 1;
  return true;
}

int32_t WholeReg_FirstSelected(const WholeRegGrid& grid, const WholeRegCells& cells, const WholeRegGridState& state) {
  for (int32_t p = 0; p < grid.rows * WHOLE_GRID_COLUMNS; ++p)
    if (HasField(cells, p) && state.selected[p]) return p;
  return -1;
}
