// Harness of the status-box tests: the page tests' screen and scripted server
// (tests/pages/page_harness.h) with test-built page records shown through the page engine, value
// lines in through a receiver of its own, and a component after the status boxes that records what
// reaches it.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <string>
#include <utility>
#include <vector>

#include "components/status_boxes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "graphics_manifest.h"
#include "pages/status/catalogue.h"
#include "pages/status/status_kit.h"
#include "tests/pages/page_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"

namespace st_test {

// The component that follows the status boxes in every test record: what it was offered.
struct AfterBoxesLog {
  std::vector<std::string> items;  // "path#value" of the value messages that reached it
  int ticks = 0;
};
inline AfterBoxesLog& AfterBoxes() {
  static AfterBoxesLog log;
  return log;
}
inline int32_t AfterBoxesCreate(const void*, uint32_t) { return 0; }
constexpr const char* kSentinelPath = "ST_TEST@Sentinel";
inline int32_t AfterBoxesHandle(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM && std::strcmp(reinterpret_cast<const char*>(a), kSentinelPath) != 0)
    AfterBoxes().items.push_back(std::string(reinterpret_cast<const char*>(a)) + "#" +
                                 reinterpret_cast<const char*>(b));
  if (code == MSG_TICK) ++AfterBoxes().ticks;
  return 0;
}

// Every value message the dispatcher handled, seen first by the listener slot.
inline std::vector<std::pair<std::string, std::string>>& SeenItems() {
  static std::vector<std::pair<std::string, std::string>> seen;
  return seen;
}
inline int32_t Observe(uint32_t code, intptr_t a, intptr_t b, intptr_t, intptr_t) {
  if (code == MSG_ITEM)
    SeenItems().emplace_back(reinterpret_cast<const char*>(a), reinterpret_cast<const char*>(b));
  return 0;
}

inline const PageKindOps* TestKinds() {
  static PageKindOps kinds[KIND_COUNT] = {};
  kinds[KIND_STATUS] = {ST_Create, ST_Handle};
  kinds[KIND_PAGE_CODE] = {AfterBoxesCreate, AfterBoxesHandle};
  return kinds;
}

// A page record with the status set as kind 10, then the recording component; the title is the
// page's "@"-separated title path.
struct TestPage {
  std::vector<std::string> parts;
  PageRecord record{};
  TestPage(uint32_t id, const std::string& title, const StatusBoxDef* set) {
    size_t start = 0;
    while (start <= title.size()) {
      size_t at = title.find('@', start);
      if (at == std::string::npos) at = title.size();
      parts.push_back(title.substr(start, at - start));
      start = at + 1;
    }
    record.id = id;
    for (size_t i = 0; i < parts.size() && i < PAGE_TITLE_PARTS; ++i) record.title[i] = parts[i].c_str();
    record.comp[0] = {KIND_STATUS, set, 0};
    record.comp[1] = {KIND_PAGE_CODE, nullptr, 0};
  }
  TestPage(const TestPage&) = delete;
  TestPage& operator=(const TestPage&) = delete;
};

// The pages the tests show: the real titles with the real sets.
struct Pages {
  TestPage me2_key3{0x12310000, "M/E-2@Key3@Type", KeyStatusSet};
  TestPage me2_key3_edge{0x12320000, "M/E-2@Key3@Edge", KeyStatusSet};
  TestPage me2_key7_mp2{0x16310000, "M/E-2@Key7@Type", KeyStatusSet};
  TestPage me1_key3{0x11310000, "M/E-1@Key3@Type", KeyStatusSet};
  TestPage me1_key7_mp2{0x15310000, "M/E-1@Key7@Type", KeyStatusSet};
  TestPage me1_key6_mp2{0x15210000, "M/E-1@Key6@Type", KeyStatusSet};
  TestPage me1_wipe_modify{0x11550000, "M/E-1@Wipe@Main Modify", WipeStatusSet};
  TestPage me1_wipe_edge{0x11540000, "M/E-1@Wipe@Edge/Direction", WipeStatusSet};
  TestPage me2_wipe_edge{0x12540000, "M/E-2@Wipe@Edge/Direction", WipeStatusSet};
  TestPage me3_wipe_edge{0x13540000, "M/E-3@Wipe@Edge/Direction", WipeStatusSet};
  TestPage pgm_wipe_edge{0x14540000, "PGM/PST@Wipe@Edge/Direction", WipeStatusSet};
  TestPage me1_wipe_mp2{0x15550000, "M/E-1@Wipe@Main Modify", WipeStatusSetMp2};
  TestPage misc_wipe{0x32110000, "Misc@Wipe@Main Modify", WipeStatusSet};
  TestPage me2_misc{0x12710000, "M/E-2@Misc@Transition", MiscStatusSet};
  TestPage me3_misc{0x13710000, "M/E-3@Misc@Transition", MiscStatusSet};
  TestPage me2_clip{0x12790000, "M/E-2@Misc@Clip Transition", ClipTransitionSet};
  TestPage dme_location{0x41120000, "DME@Ch1@Location", Dme3dLocalTargetSet};
  TestPage dme_top{0x41410000, "DME@Top", Dme3dLocalTargetSet};
  std::vector<const TestPage*> extra;
  std::vector<PageRecord> table;
  void Build() {
    const TestPage* fixed[] = {&me2_key3,        &me2_key3_edge, &me2_key7_mp2,  &me1_key3,
                               &me1_key7_mp2,    &me1_key6_mp2,  &me1_wipe_modify, &me1_wipe_edge,
                               &me2_wipe_edge,   &me3_wipe_edge, &pgm_wipe_edge, &me1_wipe_mp2,
                               &misc_wipe,       &me2_misc,      &me3_misc,      &me2_clip,
                               &dme_location,    &dme_top};
    table.clear();
    for (const TestPage* p : fixed) table.push_back(p->record);
    for (const TestPage* p : extra) table.push_back(p->record);
    PageRecord end{};
    end.id = PAGE_TABLE_END;
    table.push_back(end);
  }
};

class StatusHarness : public page_test::ScreenServerTest {
 protected:
  // Fixture fonts (every glyph an 8 x 10 block) unless a test asks for the real ones.
  explicit StatusHarness(bool real_fonts = false)
      : ScreenServerTest(kSends, real_fonts ? AssetDir() : AssetDir() + "/fixture") {}

  void SetUp() override {
    ASSERT_EQ(screen_.KitResult(), 0);
    ScreenServerTest::SetUp();
    StatusStyle = ST_DefaultStyle;
    // The records of an earlier test go: a sentinel it pushed would end this test's first wait.
    SeenItems().clear();
    AfterBoxes() = AfterBoxesLog{};
    receivers_ = {{Observe, nullptr, nullptr, nullptr}, nullptr, nullptr, nullptr, nullptr};
    Dispatch_InstallReceivers(&receivers_);
    Page_InstallKinds(TestKinds());
    pages_.Build();
    Page_InstallTable(pages_.table.data());
    screen_.Clear(0);
  }

  // A page of the test's own (it must outlive the test's use of it).
  void AddPage(const TestPage& page) {
    pages_.extra.push_back(&page);
    pages_.Build();
    Page_InstallTable(pages_.table.data());
  }

  // Shows a page as the page engine does, then runs the next pass's tick, which draws the boxes
  // that have a page of their own. Pages are added before the first Show.
  void Show(const TestPage& page) {
    RequestedPageId = 0;
    CurrentTitle = page.record.title;
    ASSERT_EQ(CreatePage(page.record.id), 0);
    ASSERT_EQ(CurrentPageId, page.record.id);
    Tick();
  }

  void Tick() { DispatchMessage(MSG_TICK, 10, 0, 0, 0); }
  void Press(int32_t x, int32_t y) { DispatchMessage(MSG_PRESS, x, y, 1, 0); }

  // The command lines the server received since the last call, without the page engine's own.
  std::vector<std::string> SentLines() { return Sent(); }

  // The server pushes "path#value" lines; the program reads and dispatches them.
  void PushAll(const std::vector<std::string>& lines) {
    const std::string sentinel = kSentinelPath;
    const std::string count = std::to_string(++pushes_);
    std::string bytes;
    for (const std::string& l : lines) bytes += l + "\n";
    bytes += sentinel + "#" + count + "\n";
    server_.SendText(bytes);
    if (WaitUntil([&] {
          NetPoll();
          for (const auto& seen : SeenItems())
            if (seen.first == sentinel && seen.second == count) return true;
          return false;
        }))
      return;
    ADD_FAILURE() << "the pushed lines did not arrive";
  }
  void Push(const std::string& line) { PushAll(std::vector<std::string>{line}); }

  static const GraphicsManifestEntry* Picture(const std::string& name) {
    for (const GraphicsManifestEntry& e : GraphicsManifest)
      if (name == e.name) return &e;
    return nullptr;
  }
  // The body colour of a pattern picture or a named image, as the generator made it (no other
  // picture has it).
  static RgbColor PictureProbe(const std::string& name) {
    const GraphicsManifestEntry* e = Picture(name);
    EXPECT_NE(e, nullptr) << name;
    return e ? e->probe : 0xFFFFFFFF;
  }
  // The screen colour at the probe point of that picture placed with its top-left at (x0, y0),
  // clear of its number or symbol.
  static RgbColor AtProbePoint(const std::string& name, int32_t x0, int32_t y0) {
    const GraphicsManifestEntry* e = Picture(name);
    EXPECT_NE(e, nullptr) << name;
    return e ? Probe(x0 + e->px, y0 + e->py) : 0xFFFFFFFF;
  }

  // Draws the expected look on a scratch box of the same size in a free part of the screen and
  // compares it with the box, pixel by pixel, inside the rectangle given relative to the corner.
  template <typename Draw>
  static bool LooksLike(const STBox& box, Draw draw, int32_t rx0 = 0, int32_t ry0 = 0,
                        int32_t rx1 = -1, int32_t ry1 = -1) {
    const int32_t w = box.x2 - box.x1, h = box.y2 - box.y1;
    const STBox scratch = {box.id, kScratchX, kScratchY, kScratchX + w, kScratchY + h};
    Fill_Rect(scratch.x1, scratch.y1, scratch.x2, scratch.y2, 0);
    draw(&scratch);
    if (rx1 < 0) rx1 = w;
    if (ry1 < 0) ry1 = h;
    int32_t differ = 0;
    for (int32_t y = ry0; y <= ry1; ++y)
      for (int32_t x = rx0; x <= rx1; ++x)
        if (Probe(box.x1 + x, box.y1 + y) != Probe(scratch.x1 + x, scratch.y1 + y)) ++differ;
    if (differ) ADD_FAILURE() << differ << " pixels of the box at " << box.x1 << "," << box.y1 << " differ";
    return differ == 0;
  }
  // What the dim overlay (black, the default alpha) makes of a colour.
  static RgbColor Dimmed(RgbColor colour) {
    Fill_Rect(kScratchX, kScratchY, kScratchX, kScratchY, colour);
    Fill_RectAlpha(kScratchX, kScratchY, kScratchX, kScratchY, 0, 200);
    return Probe(kScratchX, kScratchY);
  }
  static constexpr int32_t kScratchX = 0, kScratchY = 440;

  // How many send calls Sent() makes at the most to empty the queue.
  static constexpr int kSends = 100;

  Pages pages_;
  int pushes_ = 0;
};

// A box of the live table by slot.
inline const STObject& Slot(int32_t i) { return STObjects[i]; }

}  // namespace st_test
