// Harness of the Key Frame page tests: the page tests' fixture (tests/pages/page_harness.h) with
// the binary channel, the timeline reset, the panel classes of the region pad, the timeline's
// frames sent by the server and the frames the program sent, and a probe that compares a drawn
// region of the screen with the kit's own drawing of it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "components/timeline.h"
#include "core/devices.h"
#include "core/graphics.h"
#include "core/listeners.h"
#include "kit/draw.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/pages/page_harness.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/screen.h"
#include "tests/support/timeline_frames.h"

namespace key_frame_test {

using namespace page_test;
using timeline_frames::EffectData;
using timeline_frames::RegionsInUse;

// Timeline unit codes (the first data byte of the timeline's frames).
constexpr uint8_t kUnitMe1 = 1, kUnitMe3 = 3, kUnitDme1 = 16, kUnitDme2 = 17, kUnitDme5 = 20, kNoUnit = 255;
// Bits of the regions-in-use frame: byte 1 P/P and the M/E banks, byte 3 the DME channels.
constexpr uint8_t kUseMe1 = 0x02, kUseMe3 = 0x08;
constexpr uint8_t kUseDme1 = 0x01, kUseDme2 = 0x02, kUseDme5 = 0x10;

// The panel of the region pad: 22 keys, 12 keys (panel model type 8) or the Flexi Pad module.
enum class Panel { Keys22, Keys12, Flexi };
inline void UsePanel(Panel p) {
  PnlModelType = p == Panel::Keys12 ? 8 : 0;
  KeyModule43Flag = p == Panel::Flexi ? 1 : 0;
}

class KeyFramePageTest : public PageTest {
 protected:
  void SetUp() override {
    ResetSystemModel();
    PageTest::SetUp();
    ResetSwitcher();
    ASSERT_TRUE(server_.WaitForBinaryConnections(1));
    Timeline_Init();
    UsePanel(Panel::Keys22);
  }

  // The regions-in-use frame: the reference region's unit code and the in-use bits of bytes 1..7.
  void SendInUse(uint8_t reference, const std::vector<uint8_t>& bytes) {
    timeline_frames::SendFrame(server_, 0x200AA, RegionsInUse(reference, bytes));
  }
  // A key-frame data frame: the effect a region runs.
  void SendEffect(uint8_t unit, uint32_t effect) {
    EffectData e;
    e.unit = unit;
    e.effect = effect;
    timeline_frames::SendFrame(server_, 0x1100AA, e.Bytes());
  }
  // The binary frames the program sent since the previous call.
  std::vector<BinaryFrame> Frames() { return frames_.Take(); }

  timeline_frames::SentFrames frames_{server_};
};

// True when drawing `draw` over the screen leaves the inclusive rectangle as it is: the screen shows
// there what the kit draws. A changed screen is put back.
inline bool Shows(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const std::function<void()>& draw) {
  const std::vector<RgbColor> before = Snapshot();
  draw();
  const std::vector<RgbColor> after = Snapshot();
  bool same = true;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) same = same && before[y * 800 + x] == after[y * 800 + x];
  if (before != after)
    for (int32_t y = 0; y < 600; ++y)
      for (int32_t x = 0; x < 800; ++x)
        if (before[y * 800 + x] != after[y * 800 + x]) Fill_Rect(x, y, x, y, before[y * 800 + x]);
  return same;
}

// The top-left pixel (inside by 2) of an image where the screen shows it at (x, y).
inline bool ImageAt(int32_t x, int32_t y, int32_t image) {
  return Probe(x + 2, y + 2) == ImagePixel(Graphics_Image(image), 2, 2);
}

}  // namespace key_frame_test
