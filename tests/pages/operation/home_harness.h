// Harness of the Home, router and user setup page tests: the program's own start-up and main loop
// in this process (tests/support/in_process.h) against the scripted menu server and launcher,
// passes on the injected clock, touches as SDL mouse events, value lines pushed by the server (the
// listeners' record of tests/pages/page_harness.h) and the screen probed.
#pragma once
#include <SDL/SDL.h>
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <utility>
#include <vector>

#include "components/panes.h"
#include "core/app.h"
#include "core/build_config.h"
#include "core/control_link.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/startup_commands.h"
#include "kit/boxes.h"
#include "kit/draw.h"
#include "tests/pages/page_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

namespace home_test {

using namespace page_test;

constexpr const char kMarkerPath[] = "Test@Marker";
constexpr const char kFlushPath[] = "Test@Flush";

// How the screen shows a colour (its nearest colour on an 8-bit screen).
inline RgbColor Shown(RgbColor colour) {
  SDL_Surface* s = ScreenSurface;
  if (!s) return colour;
  uint8_t r, g, b;
  SDL_GetRGB(SDL_MapRGB(s->format, (colour >> 16) & 0xFF, (colour >> 8) & 0xFF, colour & 0xFF), s->format, &r, &g, &b);
  return (static_cast<RgbColor>(r) << 16) | (static_cast<RgbColor>(g) << 8) | b;
}

// Whether a screen rectangle looks exactly as the drawing makes it: the drawing is done over the
// screen and the rectangle compared before and after.
inline bool LooksLike(int32_t x0, int32_t y0, int32_t x1, int32_t y1, const std::function<void()>& draw) {
  auto grab = [&] {
    std::vector<RgbColor> pixels;
    for (int32_t y = y0; y <= y1; ++y)
      for (int32_t x = x0; x <= x1; ++x) pixels.push_back(Probe(x, y));
    return pixels;
  };
  const std::vector<RgbColor> before = grab();
  draw();
  return grab() == before;
}

class ProgramTest : public InProcessProgramTest {
 protected:
  static constexpr uint32_t kTouchGapMs = 200;

  ProgramTest() : level_("MD2LOGLEVEL", "0"), video_("SDL_VIDEODRIVER", "dummy") {}

  void SetUp() override {
    Prepare("LogFileName=/var/log/md2.log\nChatteringTime=0\n");
    Handled().clear();
  }

  // Starts the program with "<host> PNL1 <port> <start page>"; unless asked to wait for it, the
  // start-up pane is closed at once and the start page built.
  void Start(const std::string& start_page = "0011", bool keep_startup = false) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(StartWithArgs({build::ProgramName, "127.0.0.1", "PNL1", std::to_string(server_.Port()), start_page}), 0);
    testing::internal::GetCapturedStdout();
    receivers_ = *Dispatch_DefaultReceivers();
    ProgramListeners() = receivers_.listeners[3];
    receivers_.listeners[3] = Recording;
    Dispatch_InstallReceivers(&receivers_);
    if (!keep_startup) {
      SkipStartupPane();
      Pass(3);
    }
  }

  void Pass(int n = 1) {
    for (int i = 0; i < n; ++i) App_Pass();
  }
  // Runs the start-up phase (in swmenu4 armed by unit 0's initial read) until the start-up pane
  // closes: it is open up to the last pass of the phase and gone two passes later.
  void RunStartupPhase() {
    const int32_t pane = InitPopupId;
    ASSERT_NE(pane, 0);
    if (build::FourMe) {
      server_.SendText("Info@Initial Read Status#0,e\n");
      // Taken without a pass, so that the phase's passes are counted whatever the load.
      WaitUntil([] {
        NetPoll();
        return StartupBlocksArmed != 0;
      });
      ASSERT_EQ(StartupBlocksArmed, 1);
    }
    const uint32_t last = build::FourMe ? 3000 : 4500;
    while (PassCount < last) Pass();
    EXPECT_EQ(IsPopupOpen(pane), 1);
    Pass(2);
    EXPECT_EQ(IsPopupOpen(pane), 0);
  }
  // Requests a page and runs the passes that build it; it must be the page on screen afterwards.
  void Show(uint32_t page) {
    RequestedPageId = page;
    Pass(4);
    ASSERT_EQ(CurrentPageId, page);
  }

  // A left-button touch a moment after the last one (the list takes touches closer than 150 ms
  // as one drag): press, release and a pass that finds the queue empty.
  void Touch(int32_t x, int32_t y) {
    clock_.Advance(kTouchGapMs);
    PushMouse(SDL_MOUSEBUTTONDOWN, x, y);
    Pass();
    PushMouse(SDL_MOUSEBUTTONUP, x, y);
    Pass(2);
  }
  static void PushMouse(uint8_t type, int32_t x, int32_t y, uint8_t button = SDL_BUTTON_LEFT) {
    SDL_Event e = {};
    e.type = type;
    e.button.button = button;
    e.button.x = static_cast<uint16_t>(x);
    e.button.y = static_cast<uint16_t>(y);
    SDL_PushEvent(&e);
  }

  // The server sends "path#value" lines; returns once the program has dispatched all of them.
  // The passes start once the lines have arrived, so that their number does not hang on the load.
  void Push(const std::vector<std::string>& lines) {
    const std::string marker = std::to_string(++markers_);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\n";
    SendToProgram(server_, bytes + kMarkerPath + "#" + marker + "\n");
    if (WaitUntil([&] {
          App_Pass();
          return Has(Handled(), kMarkerPath + ("#" + marker));
        }))
      return;
    ADD_FAILURE() << "the pushed lines were not dispatched";
  }
  void Push(const std::string& line) { Push(std::vector<std::string>{line}); }

  // Command lines the server received since the last call (passes run until the queue is sent).
  std::vector<std::string> Sent() {
    const std::string flush = std::string("read ") + kFlushPath + std::to_string(++flushes_);
    Net_SendCommand(flush.c_str());
    // A pass at a time, each checked once the server has all the pass sent.
    bool seen = false;
    for (int i = 0; i < 2000 && !seen; ++i) {
      App_Pass();
      seen = ServerHasAllSent(server_) && server_.WaitForLine(flush, 0);
    }
    EXPECT_TRUE(seen) << "the queue was not sent";
    std::vector<std::string> out;
    const std::vector<std::string> all = server_.Lines();
    for (size_t i = taken_; i < all.size(); ++i) {
      taken_ = i + 1;
      if (all[i] == flush) break;
      if (all[i].rfind(std::string("read ") + kFlushPath, 0) == 0) continue;
      out.push_back(all[i]);
    }
    return out;
  }

  std::string LogText() const {
    return ReadFile(root_.At(build::FourMe ? "/var/log2/md2.log" : "/var/log/md2.log"));
  }

  // Touches a key of the top pane by id and runs the passes that close it.
  void TouchPaneKey(int32_t key_id) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(PaneKeyPoint(key_id, &x, &y)) << "no pane key " << key_id;
    Touch(x, y);
    Pass(20);  // the key's flash ends and the pane closes
  }
  // Touches a key of the open box by id and lets its flash end.
  void TouchBoxKey(int32_t key_id) {
    int32_t x = 0, y = 0;
    ASSERT_TRUE(BoxKeyPoint(key_id, &x, &y)) << "no box key " << key_id;
    Touch(x, y);
    Pass(20);
  }
  // Answers the open keyboard box with a text (tests/pages/page_harness.h TypeOnKeyboard).
  void AnswerKeyboard(const std::string& text) {
    TypeOnKeyboard(text, [this](int32_t id) { TouchBoxKey(id); });
  }

  ScopedEnv level_;
  ScopedEnv video_;
  DispatchReceivers receivers_{};
  size_t taken_ = 0;
  int markers_ = 0;
  int flushes_ = 0;
};

}  // namespace home_test
