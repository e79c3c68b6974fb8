// The twelve target and trigger buttons the GPI pages draw themselves (outside the button
// component): a 60 x 46 select face per button, the trigger symbols, the captioned group frames and
// the hit test. Labels "_RISING", "_FALLING", "_ANY" and "_LEVEL" are drawn as symbols.
#pragma once
#include <cstdint>

#include "core/build_config.h"

struct GpiPageButton {
  const char* label;
  const char* caption;
  int32_t x0, y0, x1, y1;  // x1, y1 exclusive
  int32_t redraw;
  int32_t selected;
  int32_t inhibited;
};

constexpr int32_t GPI_PAGE_BUTTON_W = 60, GPI_PAGE_BUTTON_H = 46;

// A button of constant data: label, caption, top left corner; the rest is set by Reset.
constexpr GpiPageButton GpiPageButton_At(const char* label, const char* caption, int32_t x0, int32_t y0) {
  return {label, caption, x0, y0, x0 + GPI_PAGE_BUTTON_W, y0 + GPI_PAGE_BUTTON_H, 1, 0, 0};
}

// Copies the constant buttons into the page's table (count at most the table's) with every button
// due for drawing, none selected or inhibited.
void GpiPageButtons_Reset(GpiPageButton* table, const GpiPageButton* source, int32_t count);
// Draws the group frame of every caption, in order of first appearance.
void GpiPageButtons_DrawFrames(const GpiPageButton* table, int32_t count);
// Draws every button whose redraw flag is set (the page's tick).
void GpiPageButtons_DrawDue(GpiPageButton* table, int32_t count);
void GpiPageButton_Draw(GpiPageButton& button);
// The first button with x0 <= x < x1 and y0 <= y < y1, -1 when none.
int32_t GpiPageButtons_Hit(const GpiPageButton* table, int32_t count, int32_t x, int32_t y);
// Marks index as the one selected button of first..last (-1: none of them) and due for drawing
// what changed.
void GpiPageButtons_Mark(GpiPageButton* table, int32_t first, int32_t last, int32_t index);
// Marks every button inhibited (the setup lock), due for drawing.
void GpiPageButtons_InhibitAll(GpiPageButton* table, int32_t count);

// The target and trigger buttons of the GPI Input pages (panel and switcher; the switcher GPI
// Output page draws the same table with "Common" and "Status"): the targets M/E-1 ... M/E-5, P/P,
// "Common\n/Setup" (swmenu4: M/E-1, M/E-2, P/P, Common/Setup), then "_RISING", "_FALLING", "_ANY",
// "_LEVEL", "NOP".
constexpr int32_t GPI_IN_TRIGGER_BUTTONS = 5;
constexpr int32_t GPI_IN_TARGET_BUTTONS = build::FourMe ? 4 : build::MeCount + 2;
constexpr int32_t GPI_IN_PAGE_BUTTONS = GPI_IN_TARGET_BUTTONS + GPI_IN_TRIGGER_BUTTONS;
extern const GpiPageButton GpiInputPageButtons[GPI_IN_PAGE_BUTTONS];
// The model's target of each target button (0 = M/E-1, banks, then P/P and Common/Setup).
extern const int32_t GpiInputButtonTarget[GPI_IN_TARGET_BUTTONS];
