// The Bank Select buttons shared by swmenu4's Transition Module and Key/AUX/Function Assign pages.
#include "build4/panel_bank4.h"

#include <cstring>
#include <initializer_list>

#include "core/graphics.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/config.h"
#include "pages/setup_panel/modules_transition.h"

int32_t PnlBank4_Selected = PNL_BANK4_NONE;
int32_t PnlBank4_RowBank[PNL_BANK4_ROWS] = {PNL_BANK4_NONE, PNL_BANK4_NONE, PNL_BANK4_NONE};

namespace {

constexpr const char* kRowTexts[PNL_BANK4_COUNT] = {"M/E1", "M/E2", "P/P"};  // the Config rows' texts
constexpr const char* kLabels[PNL_BANK4_COUNT] = {"M/E-1", "M/E-2", "P/P"};
constexpr int32_t kTop = 97, kBottom = 143, kWidth = 64, kStep = 70;
constexpr RgbColor kGrey = 0x808080, kBlack = 0x000000, kWhite = 0xFFFFFF;

TmBox BoxOf(int32_t x0, int32_t b) { return {x0 + kStep * b, kTop, x0 + kStep * b + kWidth, kBottom}; }

}  // namespace

int32_t PnlBank4_ClearRows() {
  for (int32_t& bank : PnlBank4_RowBank) bank = PNL_BANK4_NONE;
  return 0;
}

bool PnlBank4_Held(int32_t b) {
  for (int32_t bank : PnlBank4_RowBank)
    if (bank == b && b != PNL_BANK4_NONE) return true;
  return false;
}

int32_t PnlBank4_Current() {
  if (PnlBank4_Selected == 2 || PnlBank4_Selected == 4) return 2;
  if (PnlBank4_Selected == 0 || PnlBank4_Selected == 1) return PnlBank4_Selected;
  return PNL_BANK4_NONE;
}

int32_t PnlBank4_TakeRows(int32_t pp) {
  for (int32_t r = 0; r < PNL_BANK4_ROWS && r < PNL_CONFIG_ROWS; ++r) {
    PnlBank4_RowBank[r] = PNL_BANK4_NONE;
    for (int32_t b = 0; b < PNL_BANK4_COUNT; ++b)
      if (std::strcmp(PnlConfig.rows[r].bank, kRowTexts[b]) == 0) PnlBank4_RowBank[r] = b;
  }
  if (PnlBank4_Current() == PNL_BANK4_NONE) PnlBank4_Selected = pp;
  if (PnlBank4_Held(PnlBank4_Current())) return 0;
  PnlBank4_Selected = PNL_BANK4_NONE;
  for (int32_t b : {2, 0, 1}) {
    if (!PnlBank4_Held(b)) continue;
    PnlBank4_Selected = b == 2 ? pp : b;
    break;
  }
  return 0;
}

int32_t PnlBank4_At(int32_t x0, int32_t x, int32_t y) {
  for (int32_t b = 0; b < PNL_BANK4_COUNT; ++b) {
    const TmBox box = BoxOf(x0, b);
    if (x > box.x0 && x < box.x1 && y > box.y0 && y < box.y1) return b;
  }
  return PNL_BANK4_NONE;
}

int32_t PnlBank4_DrawFrame(int32_t x0) {
  return PnlModule_DrawTabFrame(BoxOf(x0, 0), BoxOf(x0, PNL_BANK4_COUNT - 1), "Bank Select");
}

int32_t PnlBank4_DrawButtons(int32_t x0) {
  const int32_t current = PnlBank4_Current();
  for (int32_t b = 0; b < PNL_BANK4_COUNT; ++b) {
    const TmBox box = BoxOf(x0, b);
    int32_t image = IMG_PSELm_off;
    RgbColor ink = kWhite;
    if (!PnlBank4_Held(b)) {
      image = IMG_PSELm_dis;
      ink = kGrey;
    } else if (b == current) {
      image = IMG_PSELm_on;
      ink = kBlack;
    }
    Blit_Surface(box.x0, box.y0, Graphics_Image(image));
    Draw_TextCentered(box.x0, box.y0, box.x1, box.y1, kLabels[b], 3, ink);
    Screen_UpdateRect(box.x0, box.y0, box.x1, box.y1);
  }
  return 0;
}
