// Harness of the M/E page tests: the page tests' fixture (tests/pages/page_harness.h) with the M/E
// model reset, the model tests' system types, LOCAL posts read from the log's "LOCAL: " lines and
// the button captions and knob labels on screen.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/pages.h"
#include "kit/draw.h"
#include "tests/pages/page_harness.h"
#include "tests/support/fixtures.h"

#if SW_ME_COUNT == 4
#include "build4/key_flags.h"
#endif

namespace me_test {

using namespace page_test;

// The model tests of the M/E pages: swmenu4 reads 2048 where swmenu5 reads 256 and, for the M/E
// split, 1024.
constexpr int32_t kCompact = build::FourMe ? 2048 : 256;
constexpr int32_t kSplit = build::FourMe ? 2048 : 1024;

inline std::string CaptionOf(int32_t id) {
  const Button* b = ButtonOf(id);
  return b && b->caption ? b->caption : "";
}
inline std::vector<std::string> KnobLabels() {
  std::vector<std::string> out;
  for (const KnobObject& k : NBObjects) {
    if (k.id == -1) break;
    out.push_back(k.label ? k.label : "");
  }
  return out;
}

// The system the pages read: no switcher, a plain model, no second programs, no split.
inline void ResetModel() {
  ResetSwitcher();
  ResetSidesAndSplit();
  ActiveDmeCount = 0;
  SwrFormat = 0;
  for (int32_t& a : SwrAspect) a = 0;
  NewFrameMemoryMode = 0;
  ThreeDMode = 0;
  KeyTransitionMode = {};
  MeOperation = {};
  for (int32_t& n : MeKeyCount) n = 8;
#if SW_ME_COUNT == 4
  // Every key of the four-M/E build has its processed-key pages.
  for (auto& row : MeKeyFlagTable)
    for (int32_t& flag : row) flag = 1;
#endif
}

class MePageTest : public PageTest {
 protected:
  MePageTest() : level_("MD2LOGLEVEL", "0") {}

  void SetUp() override {
    LogInit("/var/log/md2.log", 10000000);
    ResetModel();
    PageTest::SetUp();
  }

  // The record the page on screen was built from (a layout variant of the id asked for).
  static uint32_t ShownRecord() {
    const PageRecord* r = Page_CurrentRecord();
    return r ? r->id : 0;
  }
  // A touch that leaves the page request to the test.
  uint32_t TouchAndRequest(int32_t x, int32_t y) {
    RequestedPageId = 0;
    Touch(x, y);
    const uint32_t requested = RequestedPageId;
    RequestedPageId = 0;
    return requested;
  }

  // The LOCAL posts the log recorded since the previous call ("LOCAL@...#value").
  std::vector<std::string> LocalPosts() {
    const std::string text = ReadFile(root_.At("/var/log/md2.log"));
    const std::string tag = "LOCAL: ";
    std::vector<std::string> out;
    size_t at = log_taken_;
    while ((at = text.find(tag, at)) != std::string::npos) {
      const size_t end = text.find('\n', at);
      out.push_back(text.substr(at + tag.size(), end - at - tag.size()));
      at = end == std::string::npos ? text.size() : end;
    }
    log_taken_ = text.size();
    return out;
  }

  ScopedEnv level_;
  size_t log_taken_ = 0;
};

}  // namespace me_test
