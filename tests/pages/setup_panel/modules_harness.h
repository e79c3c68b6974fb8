// Test helpers for the module key assignment pages: the Panel pages' fixture with presses that wait
// for the tick, knob turns, and key faces checked by drawing the expected face over the same box.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/graphics.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "pages/setup_panel/modules_key_assign.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace modules_test {

using namespace panel_test;
using home_test::LooksLike;

constexpr const char* kPgmBtn = "Engineering Setup@Panel@Config@Program Button@";
inline std::string Pgm(const std::string& rest) { return std::string(kPgmBtn) + rest; }

struct Face {
  ModKeyBox key;
  int32_t image;
  ModKeyBox label_box;
  const char* label;
  RgbColor ink;
};
// True when the key box shows the image with the label centred in the label box.
inline bool Shows(const Face& f) {
  return LooksLike(f.key.x0, f.key.y0, f.key.x1 - 1, f.key.y1 - 1, [&] {
    Blit_Surface(f.key.x0, f.key.y0, Graphics_Image(f.image));
    if (f.label[0])
      Draw_TextCentered(f.label_box.x0, f.label_box.y0, f.label_box.x1, f.label_box.y1, f.label, MODKEY_FONT, f.ink);
  });
}
// The face of a key of the 46 x 46 module drawings: selected ("PSELs_on", the label in 0x00DDD4 moved
// by 2) or not, the label inset by (dx, dy).
inline Face SmallFace(const ModKeyBox& k, const char* label, bool selected, int32_t dx, int32_t dy) {
  const int32_t d = selected ? 2 : 0;
  return {k, selected ? IMG_PSELs_on : IMG_PSELs_off, {k.x0 + dx + d, k.y0 + dy + d, k.x1 - 2, k.y1 - 1}, label,
          selected ? MODKEY_SELECTED_INK : MODKEY_INK};
}
// True when the band shows exactly the number, white and centred, on the drawing's background.
inline bool ShowsNumber(const ModKeyBox& band, const char* number) {
  return LooksLike(band.x0, band.y0, band.x1, band.y1 - 1, [&] {
    Fill_Rect(band.x0, band.y0, band.x1, band.y1 - 1, MODKEY_BACKGROUND);
    Draw_TextCentered(band.x0, band.y0, band.x1, band.y1, number, MODKEY_FONT, MODKEY_INK);
  });
}
inline bool Blank(const ModKeyBox& box) {
  return CountColour(box.x0, box.y0, box.x1, box.y1, MODKEY_BACKGROUND) == (box.x1 - box.x0 + 1) * (box.y1 - box.y0 + 1);
}

class ModulePageTest : public PanelPageTest {
 protected:
  // A press and release on the drawing, without the tick that follows.
  void Press(int32_t x, int32_t y) {
    clock_.Advance(kTouchGapMs);
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
  }
  void TouchKey(const ModKeyBox& k) { Touch(k.x0 + 10, k.y0 + 10); }
  // The Set, Clear or Default button of the page posting its message, as a touch does.
  static void PostButton(int32_t id) {
    const Button* b = ButtonOf(id);
    ASSERT_NE(b, nullptr) << id;
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>(b->item[0].path),
                    reinterpret_cast<intptr_t>(b->item[0].value), 0, 0);
  }
  std::vector<std::string> Adds(const std::string& part) { return Starting(Containing(Sent(), part), "add "); }
};

}  // namespace modules_test
