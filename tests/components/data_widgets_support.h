// Test helpers for the list widget, the key-frame timeline, the path editor and the DME pattern
// selector: the program's channels to a scripted server, the screen with the generated assets, the
// program's own component kinds, a recording page-code pair, binary frames that are known to have
// been taken, and probes for drawn texts.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "components/page_code.h"
#include "components/timeline.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/screen.h"
#include "tests/support/server_link.h"

namespace data_widgets {

// A widget message or value message that reached the recording page code.
struct Seen {
  uint32_t code;
  intptr_t a, b, c, d;
  std::string text;  // path "#" value of a value message
};

inline std::vector<Seen>& SeenMessages() {
  static std::vector<Seen> seen;
  return seen;
}

inline int32_t RecordingProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  Seen s{code, a, b, c, d, ""};
  if (code == MSG_ITEM) {
    s.text = std::string(reinterpret_cast<const char*>(a)) + "#" + reinterpret_cast<const char*>(b);
  } else if (code < LMSG_BASE) {
    return 0;
  }
  SeenMessages().push_back(s);
  return 0;
}
inline int32_t RecordingInit(int32_t) { return 0; }
inline const PageProcPair kRecordingPair = {RecordingProc, RecordingInit};

// The widget messages of one code seen since `from`.
inline std::vector<Seen> SeenOf(uint32_t code, size_t from = 0) {
  std::vector<Seen> out;
  for (size_t i = from; i < SeenMessages().size(); ++i)
    if (SeenMessages()[i].code == code) out.push_back(SeenMessages()[i]);
  return out;
}
// The codes of the widget messages seen since `from`, in order.
inline std::vector<uint32_t> WidgetCodes(size_t from = 0) {
  std::vector<uint32_t> out;
  for (size_t i = from; i < SeenMessages().size(); ++i)
    if (SeenMessages()[i].code >= LMSG_BASE) out.push_back(SeenMessages()[i].code);
  return out;
}

// The region the binary helpers use to learn that the program has taken their frames: a unit code
// that is no real region and is never shown.
constexpr uint8_t kMarkerUnit = 240;
constexpr int32_t kMarkerRegion = build::FourMe ? 50 : 52;

class DataWidgetTest : public ScriptedServerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScriptedServerTest::SetUp());
    ASSERT_TRUE(server_.WaitForBinaryConnections(1));
    Timeline_Init();
  }

  // The program's own component kinds on a fixture page table.
  void UsePages(const PageRecord* pages) { Page_InstallTable(pages); }
  void Show(uint32_t id) { ASSERT_EQ(CreatePage(id), 0) << std::hex << id; }

  void Press(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
  }
  void Motion(int32_t x, int32_t y, int32_t left = 1) { DispatchMessage(MSG_MOTION, x, y, left, 0); }

  // The server reports an item; returns once the program has dispatched it.
  void Report(const std::string& path, const std::string& value) { ReportLines({path + "#" + value}); }
  bool MarkerDispatched(const std::string& marker) const override {
    for (const Seen& s : SeenMessages())
      if (s.code == MSG_ITEM && s.text == marker + "#1") return true;
    return false;
  }

  // The server sends binary frames of command 0x84; returns once the program has taken them all
  // (a status frame for the never-shown marker region follows them on the same connection).
  void SendFrames(const std::vector<std::pair<uint32_t, std::string>>& frames) {
    std::string bytes;
    for (const auto& f : frames) bytes += ScriptedMenuServer::Frame(0x84, f.first, f.second);
    const uint16_t mark = static_cast<uint16_t>(++binary_marks_);
    std::string status(12, '\0');
    status[0] = static_cast<char>(kMarkerUnit);
    status[7] = static_cast<char>(mark >> 8);
    status[8] = static_cast<char>(mark & 0xFF);
    bytes += ScriptedMenuServer::Frame(0x84, 0x1000AA, status);
    const size_t seen_before = SeenMessages().size();
    server_.SendBinary(bytes);
    for (int i = 0; i < 400; ++i) {
      NetPoll();
      if (TimelineRegions[kMarkerRegion].current_key_frame == mark) {
        // The marker's own status message is not what the tests look at.
        auto& seen = SeenMessages();
        for (size_t k = seen_before; k < seen.size(); ++k)
          if (seen[k].code == LMSG_REGIONSTATUS &&
              seen[k].a == reinterpret_cast<intptr_t>(&TimelineRegions[kMarkerRegion])) {
            seen.erase(seen.begin() + static_cast<std::ptrdiff_t>(k));
            break;
          }
        return;
      }
      PauseMs(5);
    }
    ADD_FAILURE() << "binary frames not taken";
  }
  void SendFrame(uint32_t argument, const std::string& data) { SendFrames({{argument, data}}); }

  // The binary frames the program sent since the previous call.
  std::vector<BinaryFrame> SentFrames() {
    for (int i = 0; i < 400 && Net_BinQueueCount() > 0; ++i) send_client_bincommand();
    size_t expected = frames_taken_;
    // Wait until the server's count stops growing.
    for (int i = 0; i < 100; ++i) {
      const size_t now = server_.Frames().size();
      if (now == expected && i > 3) break;
      expected = now;
      PauseMs(10);
    }
    std::vector<BinaryFrame> all = server_.Frames();
    std::vector<BinaryFrame> out(all.begin() + static_cast<std::ptrdiff_t>(frames_taken_), all.end());
    frames_taken_ = all.size();
    return out;
  }

  size_t frames_taken_ = 0;
  int binary_marks_ = 0;
};

// ---- Probing drawn texts ----

// True when the screen shows exactly `text` at (x, y): the same glyph pixels as the text drawn
// on a cleared scratch strip at the bottom of the screen (cleared again afterwards).
inline bool TextShownAt(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour,
                        int32_t slack = 6) {
  const int32_t w = Text_Extent(text, font) & 0xFFFF;
  const int32_t h = Font_Height(font);
  const auto shown = ExactPixels(x - slack, y, x + w + slack, y + h - 1, colour);
  constexpr int32_t kScratchX = 300;
  const int32_t scratch_y = 600 - h - 1;
  const std::vector<RgbColor> saved = Snapshot();
  Fill_Rect(0, scratch_y - 1, 799, 599, colour == 0 ? 0xFFFFFF : 0x000000);
  Draw_Text(kScratchX, scratch_y, text, font, colour);
  const auto wanted = ExactPixels(kScratchX - slack, scratch_y, kScratchX + w + slack,
                                  scratch_y + h - 1, colour);
  // Put the strip back as it was.
  for (int32_t yy = scratch_y - 1; yy < 600; ++yy)
    for (int32_t xx = 0; xx < 800; ++xx) Fill_Rect(xx, yy, xx, yy, saved[yy * 800 + xx]);
  return !wanted.empty() && shown == wanted;
}

// True when the screen shows `text` at (x, y) exactly as it is drawn on the uniform background
// given: every pixel of the text's box, grown by the margin, is compared with the same text drawn
// on a scratch strip at the bottom of the screen (put back afterwards).
inline bool TextDrawnAt(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour,
                        RgbColor background, int32_t margin = 2) {
  const int32_t w = Text_Extent(text, font) & 0xFFFF;
  const int32_t h = Font_Height(font);
  const int32_t sx = 300, sy = 600 - h - margin - 1;
  const std::vector<RgbColor> saved = Snapshot();
  Fill_Rect(sx - margin, sy - margin, sx + w + margin, sy + h - 1 + margin, background);
  Draw_Text(sx, sy, text, font, colour);
  bool same = true;
  for (int32_t j = -margin; j < h + margin && same; ++j)
    for (int32_t i = -margin; i <= w + margin && same; ++i) same = Probe(x + i, y + j) == Probe(sx + i, sy + j);
  for (int32_t j = -margin; j < h + margin; ++j)
    for (int32_t i = -margin; i <= w + margin; ++i) {
      const int32_t px = sx + i, py = sy + j;
      if (px >= 0 && px < 800 && py >= 0 && py < 600) Fill_Rect(px, py, px, py, saved[py * 800 + px]);
    }
  return same;
}

// A big-endian 16-bit number and a BCD time code as the binary frames carry them.
inline std::string Be16(uint32_t v) {
  return std::string{static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}
inline std::string Bcd(int hh, int mm, int ss, int ff) {
  auto bcd = [](int v) { return static_cast<char>(((v / 10) << 4) | (v % 10)); };
  return std::string{bcd(hh), bcd(mm), bcd(ss), bcd(ff)};
}

// The data of a 0x1100AA frame: unit, effect number and name, lock flag, counts, the four time
// codes, the loop words and the key frames as (duration, flag) pairs.
struct EffectData {
  uint8_t unit = 1;
  uint32_t effect = 0;
  std::string name = "        ";
  bool lock = false;
  uint32_t free_kf = 0;
  uint32_t count = 0;
  std::string start = Bcd(0, 0, 0, 0), delay = Bcd(0, 0, 0, 0), time_a = Bcd(0, 0, 0, 0),
              time_b = Bcd(0, 0, 0, 0);
  uint32_t loop_start = 0, loop_end = 0;
  uint8_t loop_count = 0;
  std::vector<std::pair<uint32_t, bool>> key_frames;

  std::string Bytes() const {
    std::string d;
    d += static_cast<char>(unit);
    d += Be16(effect);
    d += (name + "        ").substr(0, 8);
    d += static_cast<char>(lock ? 0x02 : 0x00);
    d += Be16(free_kf);
    d += Be16(0);
    d += Be16(count);
    d += start + delay + time_a + time_b;
    d += Be16(loop_start) + Be16(loop_end);
    d += static_cast<char>(loop_count);
    for (const auto& kf : key_frames) {
      d += static_cast<char>(((kf.first >> 8) & 0x07) | (kf.second ? 0x80 : 0));
      d += static_cast<char>(kf.first & 0xFF);
    }
    return d;
  }
};

}  // namespace data_widgets
