// Test helpers for the knob column, the page code and the side column: the program's channels to
// a scripted server, the screen with the generated assets, fixture component kinds (the real knob
// and side columns and page code; recorders for the frame and the buttons), a recording page-code
// pair, and probes for the texts the columns draw.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/page_code.h"
#include "components/side_column.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/pixel_probes.h"
#include "tests/support/screen.h"
#include "tests/support/server_link.h"

// ---- What the components posted and what the fixture kinds saw ----

// A widget message or a value message that reached the recording page code.
struct Seen {
  uint32_t code;
  intptr_t a, b, c;
  double number;     // *(double*)b for the messages that carry a pointer to a value
  std::string text;  // the title of LMSG_KNOBCREATE; path "#" value of a value message
};

inline std::vector<Seen>& SeenByPageCode() {
  static std::vector<Seen> seen;
  return seen;
}

inline std::vector<std::string>& KindLog() {
  static std::vector<std::string> log;
  return log;
}

inline bool CarriesPointer(uint32_t code, intptr_t c) {
  return code == LMSG_KNOBFVAR || code == LMSG_KNOBDIFF || (code == LMSG_KNOBVAR && c == 0);
}

inline int32_t RecordingProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  Seen s{code, a, b, c, 0.0, ""};
  if (code >= LMSG_BASE) {
    if (CarriesPointer(code, c) && b) s.number = *reinterpret_cast<const double*>(b);
    if (code == LMSG_KNOBCREATE && b) s.text = reinterpret_cast<const char*>(b);
  } else if (code == MSG_ITEM) {
    s.text = std::string(reinterpret_cast<const char*>(a)) + "#" + reinterpret_cast<const char*>(b);
  } else if (code != MSG_PRESS) {
    return 0;
  }
  SeenByPageCode().push_back(s);
  return 0;
}
inline int32_t RecordingInit(int32_t on) {
  KindLog().push_back(on ? "init1" : "init0");
  return 0;
}
inline const PageProcPair kRecordingPair = {RecordingProc, RecordingInit};

// The widget messages of one code seen since `from`.
inline std::vector<Seen> SeenOf(uint32_t code, size_t from = 0) {
  std::vector<Seen> out;
  for (size_t i = from; i < SeenByPageCode().size(); ++i)
    if (SeenByPageCode()[i].code == code) out.push_back(SeenByPageCode()[i]);
  return out;
}
inline std::vector<uint32_t> WidgetCodes(size_t from = 0) {
  std::vector<uint32_t> out;
  for (size_t i = from; i < SeenByPageCode().size(); ++i)
    if (SeenByPageCode()[i].code >= LMSG_BASE) out.push_back(SeenByPageCode()[i].code);
  return out;
}

// Frame and buttons: recorders, so the tests see when they are built and torn down.
template <int K>
int32_t RecordingCreate(const void* descriptor, uint32_t) {
  KindLog().push_back((descriptor ? "create" : "teardown") + std::to_string(K));
  return descriptor ? 0 : 1;
}
template <int K>
int32_t RecordingHandle(uint32_t code, intptr_t, intptr_t, intptr_t, intptr_t) {
  if (code == MSG_PRESS) KindLog().push_back("press" + std::to_string(K));
  return 0;
}

// The program's own side column, knob column and page code.
inline const PageKindOps* FixtureKinds() {
  const PageKindOps* own = Page_ProgramKinds();
  static const PageKindOps kinds[KIND_COUNT] = {
      {nullptr, nullptr},
      {RecordingCreate<1>, RecordingHandle<1>},  // 1 frame
      {RecordingCreate<2>, RecordingHandle<2>},  // 2 buttons
      {nullptr, nullptr},
      own[KIND_SIDE],                            // 4 side column
      own[KIND_KNOBS],                           // 5 knob column
      {nullptr, nullptr}, {nullptr, nullptr},
      own[KIND_PAGE_CODE],                       // 8 page code
  };
  return kinds;
}

// ---- The fixture ----

class ColumnTest : public ScriptedServerTest {
 protected:
  // The column's few lines go out in at most 200 sends.
  ColumnTest() : ScriptedServerTest(200) {}
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScriptedServerTest::SetUp());
    SeenByPageCode().clear();  // an earlier test's report markers have the same names
    KindLog().clear();
  }

  void UsePages(const PageRecord* pages) {
    Page_InstallTable(pages);
    Page_InstallKinds(FixtureKinds());
  }
  // Builds a page as the main loop does, then gives the components one tick.
  void Show(uint32_t id) {
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Tick(0);
  }
  void SetClock(uint32_t ms) {
    if (ms > clock_.Now()) clock_.Advance(ms - clock_.Now());
  }

  // The server reports an item; returns once the program has dispatched it.
  void Report(const std::string& path, const std::string& value) { ReportLines({path + "#" + value}); }
  bool MarkerDispatched(const std::string& marker) const override {
    for (const Seen& s : SeenByPageCode())
      if (s.code == MSG_ITEM && s.text == marker + "#1") return true;
    return false;
  }

  void Press(int32_t x, int32_t y, int32_t button = 1) {
    DispatchMessage(MSG_PRESS, x, y, button, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
  }
};

// ---- Probing drawn texts ----

// True when the screen shows exactly `text` with its left edge at x: the same glyph pixels as the
// text drawn on a cleared scratch area (the bottom strip of the screen, which it then clears).
inline bool TextShownAt(int32_t x, int32_t y, const char* text, int32_t font, RgbColor colour,
                        int32_t slack = 8) {
  const int32_t w = Text_Extent(text, font) & 0xFFFF;
  const int32_t h = Font_Height(font);
  const auto shown = ExactPixels(x - slack, y, x + w + slack, y + h - 1, colour);
  constexpr int32_t kScratchX = 300;
  const int32_t scratch_y = 600 - h - 1;
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  Draw_Text(kScratchX, scratch_y, text, font, colour);
  const auto wanted = ExactPixels(kScratchX - slack, scratch_y, kScratchX + w + slack,
                                  scratch_y + h - 1, colour);
  Fill_Rect(0, scratch_y - 1, 799, 599, 0x000000);
  return !wanted.empty() && shown == wanted;
}

// The same with the text's right edge at x.
inline bool TextShownEndingAt(int32_t right, int32_t y, const char* text, int32_t font,
                              RgbColor colour) {
  return TextShownAt(right - (Text_Extent(text, font) & 0xFFFF), y, text, font, colour);
}
