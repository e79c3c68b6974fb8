// The Bank Select buttons shared by swmenu4's Transition Module and Key/AUX/Function Assign pages.
#include "build4/panel_bank4.h"

#include "core/graphics.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/modules_transition.h"

namespace {

// Places three buttons in a row from a left edge the caller gives. Frame, drawing, screen update
// and hit test all take their rectangles from one box calculation, so they stay aligned. No state
// is kept here: the rows' banks and the selection come in with each call.
constexpr const char* kLabels[PNL_BANK4_COUNT] = {"M/E-1", "M/E-2", "P/P"};
constexpr int32_t kTop = 97, kBottom = 143, kWidth = 64, kStep = 70;
constexpr RgbColor kGrey = 0x808080, kBlack = 0x000000, kWhite = 0xFFFFFF;

// With x0 = 10, bank 2 spans x 150 to 214; the step of 70 leaves a gap of 6 between buttons.
TmBox BoxOf(int32_t x0, int32_t b) { return {x0 + kStep * b, kTop, x0 + kStep * b + kWidth, kBottom}; }

}  // namespace

bool PnlBank4_Held(const int32_t rows[PNL_BANK_ROWS], int32_t b) {
  for (int32_t r = 0; r < PNL_BANK_ROWS; ++r)
    if (rows[r] == b && b != PNL_BANK_NONE) return true;
  return false;
}

int32_t PnlBank4_At(int32_t x0, int32_t x, int32_t y) {
  for (int32_t b = 0; b < PNL_BANK4_COUNT; ++b) {
    const TmBox box = BoxOf(x0, b);
    // A grey button's bank is returned too, as the test does not look at the rows.
    if (x > box.x0 && x < box.x1 && y > box.y0 && y < box.y1) return b;
  }
  return PNL_BANK_NONE;
}

int32_t PnlBank4_DrawFrame(int32_t x0) {
  return PnlModule_DrawTabFrame(BoxOf(x0, 0), BoxOf(x0, PNL_BANK4_COUNT - 1), "Bank Select");
}

int32_t PnlBank4_DrawButtons(int32_t x0, const int32_t rows[PNL_BANK_ROWS], int32_t selected) {
  for (int32_t b = 0; b < PNL_BANK4_COUNT; ++b) {
    const TmBox box = BoxOf(x0, b);
    int32_t image = IMG_PSELm_off;
    RgbColor ink = kWhite;
    // Tested before the selection, so a selected bank that no row holds is drawn grey, not lit.
    if (!PnlBank4_Held(rows, b)) {
      image = IMG_PSELm_dis;
      ink = kGrey;
    } else if (b == selected) {
      image = IMG_PSELm_on;
      ink = kBlack;
    }
    Blit_Surface(box.x0, box.y0, Graphics_Image(image));
    Draw_TextCentered(box.x0, box.y0, box.x1, box.y1, kLabels[b], 3, ink);
  }
  const TmBox first = BoxOf(x0, 0), last = BoxOf(x0, PNL_BANK4_COUNT - 1);
  Screen_UpdateRect(first.x0, first.y0, last.x1, last.y1);
  return 0;
}
