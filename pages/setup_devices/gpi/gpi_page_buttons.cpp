// The GPI pages' own target and trigger buttons.
#include "pages/setup_devices/gpi/gpi_page_buttons.h"

#include <cstring>

#include "core/graphics.h"
#include "kit/draw.h"
#include "kit/text.h"

namespace {

// Paints a caller-owned table of equal-sized select buttons and one captioned frame around each
// group that shares a caption. GpiPageButtons_Reset fills the table first, since the frames, the
// hit test and the drawing all work from its corners. State changes then only write flags:
// GpiPageButtons_Mark and GpiPageButtons_InhibitAll set redraw, and GpiPageButtons_DrawDue paints
// those buttons and clears it. GpiPageButtons_Hit returns an index into the same table, the form
// that Mark expects.
constexpr RgbColor kFrame = 0x3C5096, kTabField = 0x231E28, kWhite = 0xFFFFFF;
constexpr int32_t kFont = 3;

bool Is(const char* label, const char* word) { return label && std::strcmp(label, word) == 0; }

// The rising edge (a positive pulse on the output pages), the falling edge its mirror, either edge
// as two crossing ramps, the level as one step.
bool DrawSymbol(const GpiPageButton& b, RgbColor c) {
  const int32_t x = b.x0, y = b.y0;
  const int32_t high = y + 11, low = y + 31;
  if (Is(b.label, "_RISING") || Is(b.label, "_FALLING")) {
    const bool rising = Is(b.label, "_RISING");
    // Only the horizontal runs swap levels; the edges at x + 18 and x + 40 serve both symbols. The
    // middle run is 23 long so that it includes the right edge's column: 18 + 22 = 40.
    Draw_HLine(x + 18, rising ? high : low, 23, c);
    Draw_HLine(x + 10, rising ? low : high, 8, c);
    Draw_HLine(x + 40, rising ? low : high, 8, c);
    Draw_VLine(x + 18, high, 20, c);
    Draw_VLine(x + 40, high, 20, c);
  } else if (Is(b.label, "_ANY")) {
    Draw_HLine(x + 10, low, 8, c);
    Draw_HLine(x + 10, high, 8, c);
    Draw_HLine(x + 40, low, 8, c);
    Draw_HLine(x + 40, high, 8, c);
    Draw_Line(x + 18, high, x + 40, low, c);
    Draw_Line(x + 18, low, x + 40, high, c);
  } else if (Is(b.label, "_LEVEL")) {
    Draw_HLine(x + 10, low, 20, c);
    Draw_VLine(x + 30, high, 20, c);
    Draw_HLine(x + 30, high, 20, c);
  } else {
    // Tells GpiPageButton_Draw to write the label as text instead.
    return false;
  }
  return true;
}

}  // namespace

void GpiPageButtons_Reset(GpiPageButton* table, const GpiPageButton* source, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    table[i] = source[i];
    // The far corners are derived again from x0 and y0, whatever the source holds: 112, 370 gives
    // 172, 416.
    table[i].x1 = table[i].x0 + GPI_PAGE_BUTTON_W;
    table[i].y1 = table[i].y0 + GPI_PAGE_BUTTON_H;
    table[i].redraw = 1;
    table[i].selected = 0;
    table[i].inhibited = 0;
  }
}

void GpiPageButtons_DrawFrames(const GpiPageButton* table, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    const char* caption = table[i].caption;
    if (!caption) continue;
    bool seen = false;
    // A caption met at a lower index already has its frame, drawn around all its buttons.
    for (int32_t j = 0; j < i; ++j) seen = seen || (table[j].caption && std::strcmp(table[j].caption, caption) == 0);
    if (seen) continue;
    // The box grows over later buttons of the same caption, which need not be neighbours in the
    // table. The trigger row spans x 112 to 444 and y 460 to 506, so top is 456 and bottom 510.
    int32_t x0 = table[i].x0, x1 = table[i].x1, top = table[i].y0 - 4, bottom = table[i].y1 + 4;
    for (int32_t j = i + 1; j < count; ++j) {
      if (!table[j].caption || std::strcmp(table[j].caption, caption) != 0) continue;
      if (table[j].x0 < x0) x0 = table[j].x0;
      if (table[j].x1 > x1) x1 = table[j].x1;
      if (table[j].y0 - 4 < top) top = table[j].y0 - 4;
      if (table[j].y1 + 4 > bottom) bottom = table[j].y1 + 4;
    }
    Fill_Rect(x0 - 4, top - 9, x1 + 4, top - 3, kFrame);
    // The sides start just below the bar and end on the bottom line's row: from 454, 59 pixels
    // reach 512, which is bottom + 2.
    Draw_VLine(x0 - 4, top - 2, bottom - top + 5, kFrame);
    Draw_VLine(x1 + 4, top - 2, bottom - top + 5, kFrame);
    Draw_HLine(x0 - 4, bottom + 2, x1 - x0 + 9, kFrame);
    const int32_t extent = Text_Extent(caption, kFont);
    // The extent packs the width in the low 16 bits and the height above them.
    const int32_t w = (extent & 0xFFFF) + 12, h = (extent >> 16) + 4;
    const int32_t tx = x0 + 10, ty = top - 15;
    // The caption tab lies across the top bar, so it must be painted after it.
    Fill_Rect(tx, ty, tx + w, ty + h, kTabField);
    Draw_Rect(tx, ty, tx + w, ty + h, kFrame);
    Draw_Text(tx + 6, ty + 2, caption, kFont, kWhite);
    Screen_UpdateRect(x0 - 4, ty, x1 + 4 > tx + w ? x1 + 4 : tx + w, bottom + 2);
  }
}

void GpiPageButton_Draw(GpiPageButton& b) {
  b.redraw = 0;
  int32_t image = IMG_PSELm_off;
  RgbColor text = kWhite;
  // Selected wins over inhibited, so the current choice stays recognisable after
  // GpiPageButtons_InhibitAll.
  if (b.selected) {
    image = IMG_PSELm_on;
    text = 0x000000;
  } else if (b.inhibited) {
    image = IMG_PSELm_dis;
    text = 0x808080;
  }
  Blit_Surface(b.x0, b.y0, Graphics_Image(image));
  if (!DrawSymbol(b, text) && b.label) Draw_TextWrap(b.x0 + 5, b.y0 + 8, 56, 40, b.label, kFont, text, 0);
  Screen_UpdateRect(b.x0, b.y0, b.x1 - 1, b.y1 - 1);
}

void GpiPageButtons_DrawDue(GpiPageButton* table, int32_t count) {
  for (int32_t i = 0; i < count; ++i)
    if (table[i].redraw) GpiPageButton_Draw(table[i]);
}

int32_t GpiPageButtons_Hit(const GpiPageButton* table, int32_t count, int32_t x, int32_t y) {
  // The flags are not consulted, so an inhibited button is hit too. Buttons 68 apart leave gaps of
  // 8 pixels: x = 172 hits nothing, x = 180 the second button.
  for (int32_t i = 0; i < count; ++i)
    if (x >= table[i].x0 && x < table[i].x1 && y >= table[i].y0 && y < table[i].y1) return i;
  return -1;
}

void GpiPageButtons_Mark(GpiPageButton* table, int32_t first, int32_t last, int32_t index) {
  // Both ends are inclusive, so targets and triggers in one table keep separate selections. Moving
  // a selection makes just two buttons due.
  for (int32_t i = first; i <= last; ++i) {
    const int32_t on = i == index ? 1 : 0;
    if (table[i].selected != on) {
      table[i].selected = on;
      table[i].redraw = 1;
    }
  }
}

void GpiPageButtons_InhibitAll(GpiPageButton* table, int32_t count) {
  for (int32_t i = 0; i < count; ++i) {
    table[i].inhibited = 1;
    table[i].redraw = 1;
  }
}

#define GPI_TRIGGER_BUTTONS(x0)                                                                   \
  GpiPageButton_At("_RISING", "Trigger Type", x0, 460),                                           \
      GpiPageButton_At("_FALLING", "Trigger Type", x0 + 68, 460),                                 \
      GpiPageButton_At("_ANY", "Trigger Type", x0 + 136, 460),                                    \
      GpiPageButton_At("_LEVEL", "Trigger Type", x0 + 204, 460),                                  \
      GpiPageButton_At("NOP", "Trigger Type", x0 + 272, 460)
#if SW_ME_COUNT == 5
const GpiPageButton GpiInputPageButtons[GPI_IN_PAGE_BUTTONS] = {
    GpiPageButton_At("M/E-1", "Target", 112, 370), GpiPageButton_At("M/E-2", "Target", 180, 370),
    GpiPageButton_At("M/E-3", "Target", 248, 370), GpiPageButton_At("M/E-4", "Target", 316, 370),
    GpiPageButton_At("M/E-5", "Target", 384, 370), GpiPageButton_At("P/P", "Target", 452, 370),
    GpiPageButton_At("Common\n/Setup", "Target", 520, 370), GPI_TRIGGER_BUTTONS(112),
};
// Parallel to the leading entries of GpiInputPageButtons; a change of order there must be repeated
// here.
const int32_t GpiInputButtonTarget[GPI_IN_TARGET_BUTTONS] = {0, 1, 2, 3, 4, 5, 6};
#else
const GpiPageButton GpiInputPageButtons[GPI_IN_PAGE_BUTTONS] = {
    GpiPageButton_At("M/E-1", "Target", 112, 370), GpiPageButton_At("M/E-2", "Target", 180, 370),
    GpiPageButton_At("P/P", "Target", 248, 370), GpiPageButton_At("Common\n/Setup", "Target", 384, 370),
    GPI_TRIGGER_BUTTONS(112),
};
// Target and button index differ here: with a MeCount of 4, button 2 (P/P) stands for target 4.
const int32_t GpiInputButtonTarget[GPI_IN_TARGET_BUTTONS] = {0, 1, build::MeCount, build::MeCount + 1};
#endif
