// Harness of the Device page tests: the operation pages' fixture (pages built directly, values
// reported by the scripted server) with the timeline reset and its frames, the time-code keypad's
// keys, and probes of a list cell's text colour.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "components/timeline.h"
#include "core/dispatch_state.h"
#include "core/timecode.h"
#include "kit/boxes.h"
#include "pages/video/ddr_vtr.h"
#include "tests/pages/operation/operation_page_support.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/timeline_frames.h"

namespace device_test {

using namespace page_test;

constexpr uint32_t kGpiTimeline = 0x53110000, kGpiRewind = 0x53110001;
constexpr uint32_t kPbusTimeline = 0x53210000, kPbusRewind = 0x53210001;
constexpr uint32_t kCueupPlay = 0x53310000, kTimeline = 0x53320000, kRewind = 0x53320001, kFileList = 0x53330000;

// The timeline unit code of DEV<n> and its region index.
constexpr uint8_t DevUnit(int32_t n) { return static_cast<uint8_t>(47 + n); }
constexpr int32_t DevRegion(int32_t n) { return (build::FourMe ? 29 : 30) + n - 1; }

// Keys of the time-code keypad.
constexpr int32_t kKeyEnter = 32, kKeyTrim = 48, kKeyMinus = 80, kKeyClose = 240;

// Text colours of list cells that are not the current row: white, grey (attribute 1), red (2).
constexpr RgbColor kWhiteText = 0xFFFFFF, kGreyText = 0x787878, kRedText = 0xFF0000;

class DevicePageTest : public OperationPageTest {
 protected:
  void SetUp() override {
    OperationPageTest::SetUp();
    ASSERT_TRUE(server_.WaitForBinaryConnections(1));
    Timeline_Init();
    TimecodeFps = 30;
  }

  // A touch, then the ticks that end its flash (a momentary button touched again while it flashes
  // posts nothing).
  void Touch(int32_t x, int32_t y) override {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    Settle();
  }

  // The lines sent since the previous call without the knob column's own subscriptions of the
  // panel knobs.
  std::vector<std::string> PageLines() {
    std::vector<std::string> out;
    for (const std::string& line : Sent())
      if (line.find(" Panel@Common@Knob") == std::string::npos) out.push_back(line);
    return out;
  }

  // The server's frames: the effect a device's region runs, and the regions the current effect uses
  // (bytes 1..7 of the in-use frame; DEV1..DEV8 are byte 5, DEV9..DEV12 the low bits of byte 6).
  void SendEffect(int32_t dev, uint32_t effect, uint32_t key_frames = 0) {
    timeline_frames::EffectData e;
    e.unit = DevUnit(dev);
    e.effect = effect;
    e.count = key_frames;
    timeline_frames::SendFrame(server_, 0x1100AA, e.Bytes());
  }
  void SendInUse(const std::vector<uint8_t>& bytes) {
    timeline_frames::SendFrame(server_, 0x200AA, timeline_frames::RegionsInUse(0, bytes));
  }

  // Types a time code's digits (as many as given, from the right) on the open keypad and touches
  // Enter; or a trim: "-" first when negative, the digits, then Trim.
  void EnterTimecode(const std::string& digits) {
    for (char c : digits) TouchBoxKey(16 + (c - '0'));
    TouchBoxKey(kKeyEnter);
  }
  void TrimTimecode(const std::string& digits, bool negative) {
    if (negative) TouchBoxKey(kKeyMinus);
    for (char c : digits) TouchBoxKey(16 + (c - '0'));
    TouchBoxKey(kKeyTrim);
  }
  // The open box is the time-code keypad with that title.
  static bool TimecodeKeypadOpen(const std::string& title) {
    return Box_GetOpenKind() == BOX_NUMPAD && BoxCurrent.mode == 1 && title == BoxCurrent.title;
  }

  // The pixels of a text colour in the cell of a list drawn at (x, y) whose columns have these
  // widths; the row must lie in the visible rows and not be the current one.
  int32_t CellPixels(int32_t x, int32_t y, const std::vector<int32_t>& widths, int32_t column, int32_t row,
                     RgbColor colour) {
    Tick(0);
    int32_t x0 = x;
    for (int32_t c = 0; c < column; ++c) x0 += widths[c];
    const int32_t y0 = y + 22 * (row + 1);
    return CountColour(x0, y0 + 1, x0 + widths[column] - 1, y0 + 20, colour);
  }
};

}  // namespace device_test
