// Test helpers for the list widget, the key-frame timeline, the path editor and the DME pattern
// selector: the program's channels to a scripted server, the screen with the generated assets, the
// program's own component kinds, a recording page-code pair, the timeline's binary frames
// (tests/support/timeline_frames.h) and probes for drawn texts.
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
#include "tests/support/timeline_frames.h"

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

class DataWidgetTest : public ScriptedServerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScriptedServerTest::SetUp());
    SeenMessages().clear();  // an earlier test's report markers have the same names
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

  // The server sends binary frames of command 0x84; returns once the program has taken them all.
  void SendFrames(const std::vector<std::pair<uint32_t, std::string>>& frames) {
    timeline_frames::SendFrames(server_, frames);
  }
  void SendFrame(uint32_t argument, const std::string& data) { SendFrames({{argument, data}}); }

  // The binary frames the program sent since the previous call.
  std::vector<BinaryFrame> SentFrames() { return sent_frames_.Take(); }

  timeline_frames::SentFrames sent_frames_{server_};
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

using timeline_frames::Bcd;
using timeline_frames::Be16;
using timeline_frames::EffectData;
using timeline_frames::Hex;

}  // namespace data_widgets
