// Test helpers for the Misc and KFX pages: the page tests' fixture (tests/pages/page_harness.h) with
// pages built directly, touches of a single tick, values reported as path and value, a reset of
// the system model the pages read, and text probes.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/list.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/pages/page_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/screen.h"

using namespace page_test;

// The system the pages read, back to a plain five- or four-bank system without switcher, DME or
// second programs.
inline void ResetSystemModel() {
  static DeviceRecord dme[DEVICE_RECORDS];
  SwrModelType = 0;
  ActiveSwrCount = 0;
  ActiveDmeCount = 0;
  for (int32_t i = 0; i < DEVICE_RECORDS; ++i) {
    dme[i] = DeviceRecord{};
    ActiveDme[i] = &dme[i];
  }
  ThreeDMode = 0;
  FourKMode = 0;
  CcrConfigPairing = 21;
  KeyTransitionMode = {};
  ResetSidesAndSplit();
  for (int32_t& n : MeKeyCount) n = 8;
  KfxFxReread[0] = KfxFxReread[1] = 0;
}

// An active DME unit with D-number n.
inline void AddActiveDme(int32_t n) {
  DeviceRecord* r = ActiveDme[ActiveDmeCount++];
  std::snprintf(r->name, sizeof r->name, "DME%d", n);
  std::snprintf(r->id, sizeof r->id, "DME001D%03d", n);
}
// Multi Program 2 on one bank (0 P/P, 1.. the M/E banks).
inline void SetMp2(int32_t bank) {
  Mp2Flag[0] = Mp2Flag[1] = 1;
  MeMp2Flag[bank] = 1;
}

inline std::vector<int32_t> ButtonIds() {
  std::vector<int32_t> ids;
  for (int32_t n = 0; n < BTObjectCount; ++n) ids.push_back(BTObjects[n].id);
  return ids;
}
inline std::string CellOf(int32_t list, int32_t column, int32_t row) {
  const char* text = List_GetCell(list, column, row);
  return text ? text : "(null)";
}
// The titles a list draws over its first `columns` columns ("" for an untitled one).
inline std::vector<std::string> ColumnTitles(int32_t list, int32_t columns) {
  std::vector<std::string> out;
  for (int32_t c = 0; c < columns; ++c) {
    const char* title = List_GetColumnTitle(list, c);
    out.push_back(title ? title : "");
  }
  return out;
}

// True when the screen shows exactly `text` drawn at (x, y): the same pixels of the colour as the
// text drawn on a cleared strip at the bottom of the screen (cleared again afterwards), over the
// text's width and `slack` pixels either side.
inline bool ShowsText(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour,
                      int32_t slack = 6) {
  constexpr int32_t kScratchX = 300;
  const int32_t kSlack = slack;
  const int32_t w = Text_Extent(text, font) & 0xFFFF;
  const int32_t h = Font_Height(font);
  const auto shown = ExactPixels(x - kSlack, y, x + w + kSlack, y + h - 1, colour);
  const int32_t scratch_y = 600 - h - 1;
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  Draw_Text(kScratchX, scratch_y, text, font, colour);
  const auto wanted = ExactPixels(kScratchX - kSlack, scratch_y, kScratchX + w + kSlack, scratch_y + h - 1, colour);
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  return !wanted.empty() && shown == wanted;
}

// True when the screen shows exactly `text` drawn at (x, y) over a ground of one colour: the text's
// rectangle is filled with the ground and the text drawn again by the kit, and the pixels compared
// (the kit blends its glyphs, so a text drawn over itself would not compare).
inline bool ShowsTextOver(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour, RgbColor ground) {
  const int32_t w = Text_Extent(text, font) & 0xFFFF;
  const int32_t h = Font_Height(font);
  auto grab = [&] {
    std::vector<RgbColor> pixels;
    for (int32_t py = y; py < y + h; ++py)
      for (int32_t px = x; px < x + w; ++px) pixels.push_back(Probe(px, py));
    return pixels;
  };
  const std::vector<RgbColor> shown = grab();
  Fill_Rect(x, y, x + w - 1, y + h - 1, ground);
  Draw_Text(x, y, text, font, colour);
  return w > 0 && grab() == shown;
}

// Pages are built directly (CreatePage) and a touch gets a single tick: this harness's own Show
// and Touch.
class OperationPageTest : public PageTest {
 protected:
  void SetUp() override {
    ResetSystemModel();
    PageTest::SetUp();
  }

  // Builds a page as the main loop does and gives the components one tick.
  void Show(uint32_t id) {
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Tick(0);
  }
  void Touch(int32_t x, int32_t y) override {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    Tick();
  }
  // A touch on a row of a list whose header row is at y0 (rows 22 pixels tall).
  void TouchListRow(int32_t x, int32_t y0, int32_t row) { Touch(x, y0 + 22 * (row + 1) + 10); }

  // The server reports item values; returns once the program has dispatched them.
  void Report(const std::vector<std::pair<std::string, std::string>>& values) {
    std::vector<std::string> lines;
    for (const auto& v : values) lines.push_back(v.first + "#" + v.second);
    Push(lines);
  }
  void Report(const std::string& path, const std::string& value) { Report({{path, value}}); }

  // The LOCAL posts handled since the list was last cleared.
  std::vector<std::string> LocalPosts() {
    std::vector<std::string> out;
    for (const std::string& item : Handled())
      if (StartsWith(item, "LOCAL@")) out.push_back(item);
    return out;
  }
};
