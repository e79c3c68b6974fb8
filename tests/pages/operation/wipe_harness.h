// Harness of the wipe, wipe snapshot and M/E Snapshot page tests: the M/E page harness (program's
// page table, scripted server, LOCAL posts) with the MP2 set-ups of a bank, re-entry of the page
// code after a model change, presses without the flash's ticks and screen probes.
#pragma once
#include <gtest/gtest.h>

#include <SDL/SDL.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/knobs.h"
#include "components/page_code.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/pages/operation/me_page_harness.h"
#include "tests/support/screen.h"

namespace wipe_test {

using namespace me_test;

// The sides of a bank's panel rows.
enum class Side : int32_t { Main = 0, Sub = 1, Both = 2 };

// What an alpha fill of `over` turns a pixel of colour `under` into, worked out on the bottom-left
// pixel, which these pages never draw.
inline RgbColor Blend(RgbColor under, RgbColor over, int32_t alpha) {
  Fill_Rect(0, 599, 0, 599, under);
  Fill_RectAlpha(0, 599, 0, 599, over, alpha);
  const RgbColor out = Probe(0, 599);
  Fill_Rect(0, 599, 0, 599, 0x000000);
  return out;
}

// The colour of one pixel of an image, 0xFFFFFFFF when there is none.
inline RgbColor ImagePixel(SDL_Surface* image, int32_t x, int32_t y) {
  if (!image || x < 0 || y < 0 || x >= image->w || y >= image->h) return 0xFFFFFFFF;
  SDL_LockSurface(image);
  const uint8_t* row = static_cast<const uint8_t*>(image->pixels) + y * image->pitch;
  uint32_t pixel = 0;
  std::memcpy(&pixel, row + x * image->format->BytesPerPixel, image->format->BytesPerPixel);
  SDL_UnlockSurface(image);
  uint8_t r, g, b;
  SDL_GetRGB(pixel, image->format, &r, &g, &b);
  return (static_cast<RgbColor>(r) << 16) | (static_cast<RgbColor>(g) << 8) | b;
}

// True when the area at (x, y) of w x h looks exactly like what draw_at(sx, sy) draws on a ground
// of one colour at the bottom-left scratch place (cleared afterwards).
template <class F>
bool ShowsLike(int32_t x, int32_t y, int32_t w, int32_t h, RgbColor ground, F draw_at) {
  const int32_t sx = 0, sy = 599 - h;
  Fill_Rect(sx, sy, sx + w - 1, sy + h - 1, ground);
  draw_at(sx, sy);
  bool same = true;
  for (int32_t dy = 0; dy < h && same; ++dy)
    for (int32_t dx = 0; dx < w && same; ++dx) same = Probe(x + dx, y + dy) == Probe(sx + dx, sy + dy);
  Fill_Rect(sx, sy, sx + w - 1, 599, 0x000000);
  return same;
}

class WipePageTest : public MePageTest {
 protected:
  // A bank (BankIndex: 0 PGM/PST, 1.. M/E) that runs MP2, with one panel row on the given side.
  static void Mp2Bank(int32_t bank, Side side) {
    Mp2Flag[0] = Mp2Flag[1] = 1;
    MeMp2Flag[bank] = 1;
    PanelMeAssign[0] = bank;
    PanelMp2Assign[0] = static_cast<int32_t>(side);
  }
  static void Split(int32_t mode) { MeSplitConfig.mode = mode; }

  // The page code of the page on screen entered again, as a page build enters it. The page
  // engine moves a request to the side the panel operates (and refuses the banks an M/E split
  // takes away), so a page meets those models only when they change while it is shown.
  static void Reenter() {
    const PageRecord* record = Page_CurrentRecord();
    ASSERT_NE(record, nullptr);
    for (const PageComponent& c : record->comp) {
      if (c.kind != KIND_PAGE_CODE) continue;
      Hook_Create(nullptr, 0);
      Hook_Create(static_cast<const PageProcPair*>(c.descriptor), 0);
      return;
    }
    FAIL() << "the page has no page code";
  }

  // Shows a page under a model: built by the page engine where the engine lets the model have the
  // page, else built under the plain model and entered again once the model is set.
  void ShowUnder(uint32_t page, int32_t model, int32_t split = 1) {
    ResetModel();
    Model(model);
    Split(split);
    if (FindPage(page)) {
      ASSERT_EQ(Show(page), page);
      return;
    }
    ResetModel();
    ASSERT_EQ(Show(page), page);
    Model(model);
    Split(split);
    Reenter();
  }

  // A press and its release, without the ticks that end a flash.
  static void Press(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
  }
  void Ticks(int32_t ms) {
    for (; ms > 0; ms -= 10) Tick(ms < 10 ? ms : 10);
  }
  // The ids of those buttons that are not released.
  static std::vector<int32_t> Inhibited(const std::vector<int32_t>& ids) {
    std::vector<int32_t> out;
    for (int32_t id : ids)
      if (BT_GetInhibit(id) == BT_GREYED) out.push_back(id);
    return out;
  }
  static std::vector<int32_t> Range(int32_t first, int32_t last) {
    std::vector<int32_t> out;
    for (int32_t id = first; id <= last; ++id) out.push_back(id);
    return out;
  }
  static std::vector<int32_t> Join(std::vector<int32_t> a, const std::vector<int32_t>& b) {
    a.insert(a.end(), b.begin(), b.end());
    return a;
  }
};

}  // namespace wipe_test
