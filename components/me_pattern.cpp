// The M/E wipe-pattern selector: pattern table, group tabs, the grid of pictures, touches that
// send a pattern and reported values that select it and load its knobs.
#include "components/me_pattern.h"

#include <SDL/SDL.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

#include "components/frame.h"
#include "components/knobs.h"
#include "core/app.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_ids.h"
#include "core/pages.h"
#include "core/paths.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

constexpr int32_t kLogLevel = 9, kLogCategory = 7;
constexpr const char* kMissingPicture = "Can't load pattern: %s\n";
constexpr int32_t kPathSize = 1024;
constexpr int32_t kGridCells = 24;
constexpr int32_t kFlashMs = 150;
constexpr int32_t kNoSelection = -1;

// ---- Own knobs of the patterns ----------------------------------------------------------------

constexpr uint32_t kDecimal = 2, kInteger = 16;
const KnobRecord kEnhancedKnobs[] = {
    {1, "No", kInteger, 3, 64, "~@Pattern@$@No", 1},
    {2, "Star Rate", kDecimal, -100, 100, "~@Pattern@$@Star Rate", 1},
    {0},
};
const KnobRecord kMosaicKnobs[] = {
    {1, "H Tile No", kInteger, 2, 36, "~@Pattern@$@H Tile No.", 1},
    {2, "V Tile No", kInteger, 2, 18, "~@Pattern@$@V Tile No.", 1},
    {0},
};
const KnobRecord kRowKnobs[] = {
    {1, "Start", kDecimal, -100, 100, "~@Pattern@$@Start", 1},
    {2, "Row No", kInteger, 1, 36, "~@Pattern@$@Row No", 1},
    {3, "Phase", kDecimal, -100, 100, "~@Pattern@$@Phase", 1},
    {0},
};
const KnobRecord kRandomKnobs[] = {
    {1, "H Size", kDecimal, 0, 100, "~@Pattern@$@H Size", 1},
    {2, "V Size", kDecimal, 0, 100, "~@Pattern@$@V Size", 1},
    {3, "Volatility", kDecimal, 0, 100, "~@Pattern@$@Volatility", 1},
    {0},
};
const KnobRecord kDustKnobs[] = {
    {1, "H Size", kDecimal, 0, 100, "~@Pattern@$@H Size", 1},
    {2, "V Size", kDecimal, 0, 100, "~@Pattern@$@V Size", 1},
    {3, "Flash Rate", kDecimal, 0, 100, "~@Pattern@$@Flash Rate", 1},
    {0},
};

// ---- Pattern table ----------------------------------------------------------------------------

struct PatternCell {
  int32_t number;  // 0 empty
  const KnobRecord* knobs;
};

#define P(n) {n, nullptr}
#define K(n, table) {n, table}
// A row may give fewer cells than ME_PATTERN_CELLS; the rest are zero-filled and read as empty,
// with number 0 and no knobs. Numbers can repeat across groups: 304 is the 25th Standard cell and
// the ninth Enhanced one.
const PatternCell kPatterns[ME_PATTERN_GROUPS][ME_PATTERN_CELLS] = {
    // Standard (a 25th cell that the grid does not show holds 304)
    {P(1), P(2), P(3), P(4), P(5), P(6), P(7), P(8), P(9), P(10), P(11), P(12), P(13), P(14), P(15), P(16),
     P(17), P(18), P(19), P(20), P(21), P(22), P(23), P(24), P(304)},
    // Enhanced
    {K(26, kEnhancedKnobs), K(27, kEnhancedKnobs), K(29, kEnhancedKnobs), K(49, kEnhancedKnobs), P(300),
     P(301), P(302), P(303), P(304)},
    // Rotary
    {P(100), P(101), P(102), P(103), P(104), P(105), P(106), P(107), P(150), P(151), P(156), P(158), P(160),
     P(162), P(516), P(518), P(604), P(606), P(624), P(661)},
    // Mosaic 1
    {K(200, kMosaicKnobs), K(201, kMosaicKnobs), K(202, kMosaicKnobs), K(203, kMosaicKnobs),
     K(206, kMosaicKnobs), K(207, kMosaicKnobs), K(208, kMosaicKnobs), K(209, kMosaicKnobs),
     K(210, kMosaicKnobs), K(211, kMosaicKnobs), K(212, kMosaicKnobs), K(213, kMosaicKnobs),
     K(224, kMosaicKnobs), K(225, kMosaicKnobs), K(226, kMosaicKnobs), K(227, kMosaicKnobs),
     K(228, kMosaicKnobs), K(229, kMosaicKnobs), K(230, kMosaicKnobs), K(231, kMosaicKnobs),
     K(232, kMosaicKnobs), K(233, kMosaicKnobs), K(234, kMosaicKnobs), K(235, kMosaicKnobs)},
    // Mosaic 2
    {K(236, kMosaicKnobs), K(237, kMosaicKnobs), K(238, kMosaicKnobs), K(239, kMosaicKnobs),
     K(240, kMosaicKnobs), K(241, kMosaicKnobs), K(242, kMosaicKnobs), K(243, kMosaicKnobs),
     K(244, kMosaicKnobs), K(245, kMosaicKnobs), K(246, kMosaicKnobs), K(247, kMosaicKnobs),
     K(250, kMosaicKnobs), K(251, kMosaicKnobs), K(252, kMosaicKnobs), K(253, kMosaicKnobs),
     K(254, kMosaicKnobs), K(255, kMosaicKnobs), K(256, kMosaicKnobs), K(257, kMosaicKnobs),
     K(260, kMosaicKnobs), K(261, kMosaicKnobs), K(262, kMosaicKnobs), K(263, kMosaicKnobs)},
    // Mosaic 3
    {K(264, kMosaicKnobs), K(265, kMosaicKnobs), K(266, kMosaicKnobs), K(267, kMosaicKnobs),
     K(268, kMosaicKnobs), K(269, kMosaicKnobs), K(220, kRowKnobs), K(221, kRowKnobs), K(222, kRowKnobs),
     K(223, kRowKnobs)},
    // Random / Dust
    {K(270, kRandomKnobs), K(271, kRandomKnobs), K(272, kRandomKnobs), K(273, kRandomKnobs),
     K(274, kDustKnobs)},
};
#undef P
#undef K

const char* const kGroupLabels[ME_PATTERN_GROUPS] = {"Standard", "Enhanced", "Rotary",      "Mosaic 1",
                                                     "Mosaic 2", "Mosaic 3", "Random\n/Dust"};

// The pictures, loaded once per pattern number by the first selector and kept for the run.
struct Picture {
  int32_t number;
  SDL_Surface* image;
};
Picture g_pictures[ME_PATTERN_GROUPS * ME_PATTERN_CELLS];
int32_t g_picture_count = 0;
bool g_pictures_loaded = false;

void FreePictures() {
  for (int32_t i = 0; i < g_picture_count; ++i) {
    if (g_pictures[i].image) SDL_FreeSurface(g_pictures[i].image);
    g_pictures[i].image = nullptr;
  }
  g_picture_count = 0;
}

// The program loads every pattern picture at start-up; the selector keeps a copy of its own only of
// those that were not loaded then. Looked up at each draw, so a reload of the images is followed.
SDL_Surface* PictureOf(int32_t number) {
  if (SDL_Surface* loaded = Graphics_Pattern(number)) return loaded;
  for (int32_t i = 0; i < g_picture_count; ++i)
    if (g_pictures[i].number == number) return g_pictures[i].image;
  return nullptr;
}

void LoadPictures() {
  // Set before the loading and whatever its outcome, so a missing file is not tried again by the
  // next selector and FreePictures is registered once.
  g_pictures_loaded = true;
  for (const auto& group : kPatterns) {
    for (const PatternCell& cell : group) {
      if (cell.number == 0) continue;
      bool known = false;
      for (int32_t i = 0; i < g_picture_count; ++i) known = known || g_pictures[i].number == cell.number;
      if (known || Graphics_Pattern(cell.number)) continue;
      char file[64];
      std::snprintf(file, sizeof file, "graphics/ptn/%d.bmp", static_cast<int>(cell.number));
      SDL_Surface* image = Image_LoadBMP(file);
      if (!image) Log(kLogLevel, kLogCategory, kMissingPicture, file);
      // A failed load is stored too, as a null image. The number is then known, so a second cell
      // with it neither tries the file nor logs again.
      g_pictures[g_picture_count++] = {cell.number, image};
    }
  }
  App_AtExit(FreePictures);
}

// ---- Selector state ---------------------------------------------------------------------------

struct Selector {
  bool exists;
  MePatternRecord record;
  char path[kPathSize];
  int32_t selected;
  int32_t cells;
  // Milliseconds left of the touch flash per cell, 0 when idle; DrawGrid shifts a cell while its
  // timer runs.
  int32_t flash[ME_PATTERN_CELLS];
  // Changes only set these flags; the drawing itself happens in the next OnTick.
  bool tabs_dirty, grid_dirty;
};
Selector g_sel = {};
int32_t g_group = 0;  // outlives the selector

constexpr RgbColor kGround = 0x100E18;
constexpr RgbColor kBlack = 0x000000;
constexpr RgbColor kWhite = 0xFFFFFF;
constexpr RgbColor kGreyText = 0x787878;
constexpr RgbColor kSelectedWithKnobs = 0x168F8B;
constexpr RgbColor kSelected = 0xC07216;

constexpr int32_t kSplitSystemType = build::FourMe ? 2048 : 1024;
// Position 13 of the Rotary row holds 162. TouchRefused tests the position and Dimmed the number,
// so a move of 162 within the table must be followed here.
constexpr int32_t kRotaryGroup = 2, kRotaryCell162 = 13, kRandomGroup = 6;


// The MP2-side Main Pattern pages: only tab 0 there.
bool Mp2SideMainPattern() {
  switch (CurrentPageId) {
    case 0x15510000: case 0x16510000: case 0x17510000: case 0x18510000: case 0x85510000: case 0x86510000:
      return true;
    default: return false;
  }
}

int32_t TabX(int32_t g) { return 120 + 95 * (g % 6); }
int32_t TabY(int32_t g) { return 410 + 55 * (g / 6); }
// Cell 13 is column 1 of row 2, at x = 228, y = 245. DrawGrid and OnPress share these functions,
// so picture and touch area move together.
int32_t CellX(int32_t c) { return 138 + 90 * (c % 6); }
int32_t CellY(int32_t c) { return 85 + 80 * (c / 6); }

bool TitleIs(int32_t n, const char* text) {
  const char* part = Page_TitlePart(n);
  return part && std::strcmp(part, text) == 0;
}

bool WrongMp2Side() {
  const int32_t category = PageId_Category(0), mode = Me_CurrentMp2Mode();
  return (category == 1 && mode == 1) || (category == 2 && mode == 0);
}

bool SplitRestricted() { return SystemType == kSplitSystemType && (MeSplitMode == 3 || MeSplitMode == 4); }

bool SplitBank() { return TitleIs(0, "M/E-2") || TitleIs(0, "M/E-3"); }

bool Dimmed(int32_t group, int32_t cell) {
  // Compares bits 16 to 23 of the page id: 0x15510000 gives 0x51.
  const bool main_pattern_page = ((CurrentPageId >> 16) & 0xFF) == 0x51;
  if (main_pattern_page && WrongMp2Side()) return true;
  if ((CurrentPageId == 0x24220002 || CurrentPageId == 0x24220004) && ThreeDMode) return true;
  if (SplitRestricted()) {
    if (group == kRandomGroup && SplitBank()) return true;
    if (group != kRandomGroup && kPatterns[group][cell].number == 162) return true;
    if (TitleIs(2, "Sub Pattern")) return true;
  }
  return false;
}

// Keeps its own set of rules beside Dimmed. The split cases match, but the side test here asks
// PageId_ChecksMp2Side, while Dimmed looks at the page id, and ThreeDMode affects the drawing
// alone. A change to the split rules belongs in both.
bool TouchRefused(int32_t group, int32_t cell) {
  if (PageId_ChecksMp2Side(0) != 0 && WrongMp2Side()) return true;
  if (SplitRestricted()) {
    if (group == kRotaryGroup && cell == kRotaryCell162) return true;
    if (group == kRandomGroup && SplitBank()) return true;
    if (TitleIs(2, "Sub Pattern")) return true;
  }
  return false;
}

void DrawTabs() {
  // Cleared before the early returns, so a model without tabs does not come back here on each
  // tick.
  g_sel.tabs_dirty = false;
  if (!g_sel.record.tabs || SystemType == 256) return;
  if (build::FourMe && SystemType == 2048) return;
  const bool only_first = Mp2SideMainPattern();
  // Can change the group that the grid shows, which is why OnTick must draw the tabs before the
  // grid.
  if (only_first) g_group = 0;
  for (int32_t g = 0; g < (only_first ? 1 : ME_PATTERN_GROUPS); ++g) {
    const int32_t x = TabX(g), y = TabY(g);
    const bool shown = g == g_group;
    Blit_Surface(x, y, Graphics_Image(shown ? IMG_PSEL_on : IMG_PSEL_off));
    Draw_Text(x + 10, y + 10, kGroupLabels[g], 3, shown ? kBlack : kWhite);
    Screen_UpdateRect(x, y, x + 83, y + 45);
  }
}

void DrawGrid() {
  g_sel.grid_dirty = false;
  for (int32_t c = 0; c < g_sel.cells; ++c) {
    const PatternCell& cell = kPatterns[g_group][c];
    const int32_t x0 = CellX(c), y0 = CellY(c);
    // During a flash the cell moves 2 pixels right and down. The 71 by 74 background filled next
    // covers both positions, 69 + 2 and 72 + 2, so no edge of the other one remains.
    const int32_t o = g_sel.flash[c] > 0 ? 2 : 0;
    Fill_Rect(x0, y0, x0 + 71, y0 + 74, kGround);
    if (cell.number == 0) {
      Fill_RectUpd(x0, y0, x0 + 69, y0 + 72, kBlack);
      continue;
    }
    const bool dimmed = Dimmed(g_group, c);
    RgbColor frame = kBlack;
    if (cell.number == g_sel.selected) {
      frame = cell.knobs && !dimmed ? kSelectedWithKnobs : kSelected;
      // Drawing has a side effect here: when the selected pattern is dimmed, the knobs that
      // OnValue loaded for it are taken away and the page's saved button is reset.
      if (dimmed && cell.knobs) {
        NB_ClearTable();
        Page_SetSavedButton(-1);
      }
    }
    Fill_Rect(x0 + o, y0 + o, x0 + o + 69, y0 + o + 72, frame);
    Blit_Surface(x0 + o + 4, y0 + o + 4, PictureOf(cell.number));
    // Laid over the picture, so it must come after the blit; the number is drawn later still and
    // stays readable in grey.
    if (dimmed) Fill_RectAlpha(x0 + o + 4, y0 + o + 4, x0 + o + 65, y0 + o + 50, kBlack, 200);
    char number[16];
    std::snprintf(number, sizeof number, "%3d", static_cast<int>(cell.number));
    Draw_Text(x0 + o + 23, y0 + o + 57, number, 5, dimmed ? kGreyText : kWhite);
    Screen_UpdateRect(x0, y0, x0 + 71, y0 + 74);
  }
}

void OnTick(int32_t elapsed) {
  // Draws before the timers run down, so a flash that ends in this tick is erased at the next one.
  // With 150 ms and ticks of 100, the timer goes to 50, then below 0 and is set to 0.
  if (g_sel.tabs_dirty) DrawTabs();
  if (g_sel.grid_dirty) DrawGrid();
  for (int32_t c = 0; c < ME_PATTERN_CELLS; ++c) {
    if (g_sel.flash[c] <= 0) continue;
    g_sel.flash[c] -= elapsed;
    if (g_sel.flash[c] <= 0) {
      g_sel.flash[c] = 0;
      g_sel.grid_dirty = true;
    }
  }
}

bool Inside(int32_t x, int32_t y, int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  return x >= x0 && x <= x1 && y >= y0 && y <= y1;
}

void OnPress(int32_t x, int32_t y) {
  if (Frame_IsDefaultRecall()) return;
  // In the four-M/E build the tabs take no touch, whatever the model.
  const bool touchable_tabs = g_sel.record.tabs && SystemType != 256 && !build::FourMe;
  if (touchable_tabs) {
    const int32_t tabs = Mp2SideMainPattern() ? 1 : ME_PATTERN_GROUPS;
    for (int32_t g = 0; g < tabs; ++g) {
      if (!Inside(x, y, TabX(g), TabY(g), TabX(g) + 83, TabY(g) + 45)) continue;
      MePattern_SetGroup(g);
      return;
    }
  }
  for (int32_t c = 0; c < g_sel.cells; ++c) {
    if (!Inside(x, y, CellX(c), CellY(c), CellX(c) + 69, CellY(c) + 72)) continue;
    if (!TouchRefused(g_group, c)) MePattern_Select(c);
    return;
  }
}

void OnValue(const char* path, const char* value) {
  if (!path || !value || std::strcmp(path, g_sel.path) != 0) return;
  // Text that is no number gives 0 and is dropped like a real 0. A repeat of the selected number
  // is dropped too, so the knobs are not built again.
  const int32_t n = std::atoi(value);
  if (n == 0 || n == g_sel.selected) return;
  g_sel.selected = n;
  g_sel.grid_dirty = true;
  if (SystemType == 256) return;
  // Stays 0 for a number not found in the table, which then shows the Standard group with the
  // knobs left as they were.
  int32_t found = 0;
  // Static, so the title outlives this call; the next pattern with knobs of its own overwrites it.
  static char title[16];
  // There is no break, so the last match decides, and cells form the outer loop. With 24 cells 304
  // is found in Enhanced alone; with all cells, Standard's 25th is visited later and the Standard
  // group is shown.
  for (int32_t c = 0; c < g_sel.cells; ++c) {
    for (int32_t g = 0; g < ME_PATTERN_GROUPS; ++g) {
      const PatternCell& cell = kPatterns[g][c];
      if (cell.number != n) continue;
      // A pattern's own knobs come first, then those of the record, and with neither the table is
      // cleared.
      if (cell.knobs) {
        std::snprintf(title, sizeof title, "%d", static_cast<int>(n));
        NB_Create(cell.knobs, title);
      } else if (g_sel.record.knobs) {
        NB_Create(g_sel.record.knobs, g_sel.record.title);
      } else {
        NB_ClearTable();
      }
      found = g;
    }
  }
  if (found != g_group) {
    g_group = found;
    g_sel.tabs_dirty = true;
  }
}

}  // namespace

int32_t MePattern_Create(const void* descriptor, uint32_t argument) {
  g_sel.cells = argument == ME_PATTERN_ALL_CELLS_ARGUMENT ? ME_PATTERN_CELLS : kGridCells;
  // The first selector loads the pictures; the teardowns of pages without one load nothing.
  if (descriptor && !g_pictures_loaded) LoadPictures();
  // Must run before Path_Expand below overwrites the path, or the old one could not be removed.
  if (g_sel.exists) Net_SendCommandF("remove %s", g_sel.path);
  if (!descriptor) {
    g_sel.exists = false;
    return -1;
  }
  g_sel.exists = true;
  // The record is copied, but its knobs and title pointers are followed later in OnValue, so what
  // they point to must live as long as the selector.
  g_sel.record = *static_cast<const MePatternRecord*>(descriptor);
  Path_Expand(g_sel.path, g_sel.record.path ? g_sel.record.path : "", sizeof g_sel.path);
  // The four-M/E build's model 2048 draws no tabs either, but keeps the group of the selector before.
  if (SystemType == 256) {
    g_group = 0;
    g_sel.tabs_dirty = false;
  } else {
    g_sel.tabs_dirty = true;
  }
  // Makes the first number reported for the path count as a change, so that its frame and knobs
  // are set up even if the previous selector had the same one.
  g_sel.selected = kNoSelection;
  g_sel.grid_dirty = true;
  for (int32_t& timer : g_sel.flash) timer = 0;
  // Comes last, so a value reported in answer meets a fully reset selector.
  Net_SendCommandF("add %s", g_sel.path);
  return 0;
}

int32_t MePattern_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (!g_sel.exists) return 0;
  switch (code) {
    case MSG_TICK: OnTick(static_cast<int32_t>(a)); break;
    case MSG_PRESS: OnPress(static_cast<int32_t>(a), static_cast<int32_t>(b)); break;
    case MSG_ITEM: OnValue(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b)); break;
    default: break;
  }
  return 0;
}

// Marks the grid as well as the tabs, since the cells come from g_group. Works without a selector
// too; the group is then kept for the next one, unless SystemType is 256.
int32_t MePattern_SetGroup(int32_t group) {
  if (group < 0 || group >= ME_PATTERN_GROUPS) return -1;
  g_group = group;
  g_sel.tabs_dirty = true;
  g_sel.grid_dirty = true;
  return 0;
}

int32_t MePattern_Select(int32_t cell) {
  if (cell < 0 || cell >= g_sel.cells) return -1;
  const int32_t number = kPatterns[g_group][cell].number;
  if (number == 0) return 0;
  // Sends the request and does not touch selected; the frame moves when the value is reported back
  // to OnValue. Standard cell 4 sends the path followed by #5.
  Net_SendCommandF("put %s#%d", g_sel.path, static_cast<int>(number));
  g_sel.flash[cell] = kFlashMs;
  g_sel.grid_dirty = true;
  return 0;
}

int32_t MePattern_ShownGroup() { return g_group; }
int32_t MePattern_Selected() { return g_sel.exists ? g_sel.selected : kNoSelection; }
// 0 stands for a cell outside the table as well as for an empty one. The check goes by the full
// table, not by the cells the selector shows.
int32_t MePattern_CellNumber(int32_t group, int32_t cell) {
  if (group < 0 || group >= ME_PATTERN_GROUPS || cell < 0 || cell >= ME_PATTERN_CELLS) return 0;
  return kPatterns[group][cell].number;
}
