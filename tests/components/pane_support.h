// Test helpers for the panes, the region selector, the register-list store and the wipe-pattern
// selector: the screen with the generated assets, the program's channels to a scripted server, a
// probe page whose page code records every message, and press/tick/report helpers that go
// through the real dispatcher.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/knobs.h"
#include "components/me_pattern.h"
#include "components/page_code.h"
#include "components/panes.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/text.h"
#include "kit/draw.h"
#include "kit/text.h"
#include "tests/support/screen.h"
#include "tests/support/server_link.h"

namespace pane_test {

// One message that reached the probe page's code.
struct ProbeSeen {
  uint32_t code;
  intptr_t a, b, c, d;
  std::string text;  // value messages: path "#" value; LMSG_KNOBCREATE: the column title
};

inline std::vector<ProbeSeen>& ProbeLog() {
  static std::vector<ProbeSeen> log;
  return log;
}

inline int32_t ProbeProc(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t d) {
  ProbeSeen s{code, a, b, c, d, ""};
  if (code == MSG_ITEM) s.text = std::string(reinterpret_cast<const char*>(a)) + "#" + reinterpret_cast<const char*>(b);
  if (code == LMSG_KNOBCREATE && b) s.text = reinterpret_cast<const char*>(b);
  ProbeLog().push_back(s);
  return 0;
}
inline int32_t ProbeInit(int32_t) { return 0; }
inline const PageProcPair kProbePair = {ProbeProc, ProbeInit};

// The messages of one code that the probe saw from entry `from` on.
inline std::vector<ProbeSeen> ProbeOf(uint32_t code, size_t from = 0) {
  std::vector<ProbeSeen> out;
  for (size_t i = from; i < ProbeLog().size(); ++i)
    if (ProbeLog()[i].code == code) out.push_back(ProbeLog()[i]);
  return out;
}

// The real knob column, wipe-pattern selector and page code; nothing else.
inline const PageKindOps* ProbeKinds() {
  const PageKindOps* own = Page_ProgramKinds();
  static const PageKindOps kinds[KIND_COUNT] = {
      {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr}, {nullptr, nullptr},
      own[KIND_KNOBS],         // 5 knob column
      own[KIND_WIPE_PATTERN],  // 6 M/E wipe-pattern selector
      {nullptr, nullptr},
      own[KIND_PAGE_CODE],     // 8 page code
  };
  return kinds;
}

// A page with only the probe, for the pane tests.
inline const PageRecord* ProbePages() {
  static const PageRecord pages[] = {
      {0x11110000, {"M/E-1", "Key1", "Probe"}, {{KIND_PAGE_CODE, &kProbePair, 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

class PaneTest : public ScriptedServerTest {
 protected:
  void SetUp() override {
    ASSERT_NO_FATAL_FAILURE(ScriptedServerTest::SetUp());
    ProbeLog().clear();
  }
  void TearDown() override {
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    ScriptedServerTest::TearDown();
  }

  // Builds a page of the table as the main loop does and gives it one tick.
  void Show(const PageRecord* pages, uint32_t id) {
    Page_InstallTable(pages);
    Page_InstallKinds(ProbeKinds());
    ASSERT_EQ(CreatePage(id), 0) << std::hex << id;
    Tick(0);
  }
  void ShowProbe() { Show(ProbePages(), 0x11110000); }

  // A tick here moves the clock by its time too.
  void Tick(int32_t ms) {
    if (ms > 0) clock_.Advance(static_cast<uint32_t>(ms));
    ScriptedServerTest::Tick(ms);
  }
  // Ticks of 10 ms, as the main loop's passes, adding up to ms.
  void Ticks(int32_t ms) {
    for (; ms > 0; ms -= 10) Tick(ms < 10 ? ms : 10);
  }
  void Press(int32_t x, int32_t y) { DispatchMessage(MSG_PRESS, x, y, 1, 0); }
  void Release(int32_t x, int32_t y) { DispatchMessage(MSG_RELEASE, x, y, 0, 0); }
  // A touch: press, release, and the ticks that let a flashing key report itself.
  void Touch(int32_t x, int32_t y) {
    Press(x, y);
    Release(x, y);
    Ticks(160);
  }

  // The server sends value lines; returns once the program has dispatched them (the probe page
  // must be on screen).
  void Report(const std::string& line) { ReportLines({line}); }
  bool MarkerDispatched(const std::string& marker) const override {
    for (const ProbeSeen& s : ProbeLog())
      if (s.code == MSG_ITEM && s.text == marker + "#1") return true;
    return false;
  }
};

// ---- Screen probes ----

// The pixels of a rectangle, row by row.
inline std::vector<RgbColor> Area(int32_t x0, int32_t y0, int32_t x1, int32_t y1) {
  std::vector<RgbColor> out;
  for (int32_t y = y0; y <= y1; ++y)
    for (int32_t x = x0; x <= x1; ++x) out.push_back(Probe(x, y));
  return out;
}

// True when the w x h area at (x, y) looks exactly like what draw_at(sx, sy) draws on a ground of
// one colour in a scratch place (the bottom-left corner, left of every pane), which is cleared
// afterwards. w is at most 96.
template <class F>
bool ShowsLike(int32_t x, int32_t y, int32_t w, int32_t h, RgbColor ground, F draw_at) {
  const int32_t sx = 0, sy = 599 - h;
  Fill_Rect(sx, sy, sx + w - 1, sy + h - 1, ground);
  draw_at(sx, sy);
  const bool same = Area(x, y, x + w - 1, y + h - 1) == Area(sx, sy, sx + w - 1, sy + h - 1);
  Fill_Rect(sx, sy, sx + w - 1, 599, 0x000000);
  return same;
}

// The key of an open pane with that id, null when none.
inline PaneButtonRecord* PaneKey(int32_t pane_id, int32_t key_id) {
  PaneRecord* p = Popup_Find(pane_id);
  for (int32_t i = 0; p && p->keys && p->keys[i].id >= 0; ++i)
    if (p->keys[i].id == key_id) return &p->keys[i];
  return nullptr;
}

// Screen point in the middle of a key of an open pane.
struct Point {
  int32_t x, y;
};
inline Point KeyCentre(int32_t pane_id, int32_t key_id) {
  PaneRecord* p = Popup_Find(pane_id);
  PaneButtonRecord* k = PaneKey(pane_id, key_id);
  if (!p || !k) return {-1, -1};
  return {p->x + (k->x + k->x2) / 2, p->y + (k->y + k->y2) / 2};
}

}  // namespace pane_test
