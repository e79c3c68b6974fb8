// Harness of the M/E page tests: the page tests' fixture (tests/pages/page_harness.h) with the M/E
// model reset, the model tests' system types, LOCAL posts read from the log's "LOCAL: " lines, the
// button captions and knob labels on screen, and the check of a page's button table (what each
// button sends, asks for and brings into the knob column), which other page fixtures take too.
#pragma once
#include <gtest/gtest.h>

#include <cmath>
#include <cstring>
#include <limits>
#include <set>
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

// SWR1 of this model as the panel's main switcher: the unit items the dispatcher takes reach its
// record, and DeviceStructure copies the record into the model words the pages read.
inline void ActivateSwitcher(int32_t model) {
  DeviceRecords_Init();
  SwrRecords[0].model_type = model;
  OwnPanelNumber = Device_UnitNumber(&PnlRecords[0]);
  PanelAssign[OwnPanelNumber].main = Device_UnitNumber(&SwrRecords[0]);
  DeviceStructure();
}

// The Switcher Aspect item of a switcher as the build's server reports it: the name, then one word
// a bank in panel order (M/E-1 .., P/P) and the User word, seven in swmenu5 and six in swmenu4.
// The word at `wide` is "16:9", every other "4:3"; -1 leaves them all 4:3.
inline std::string SwitcherAspectItem(const std::string& name, int32_t wide = -1) {
  std::string item = "Engineering Setup@System@Format@Switcher Aspect#" + name;
  for (int32_t i = 0; i < DEVICE_ASPECTS; ++i) item += i == wide ? ",16:9" : ",4:3";
  return item;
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

// What a button of a page's table does when it is touched once on a fresh page: the line it sends
// ("" none), the page it requests (0 none), and the knob column it brings, knob by knob.
// A path left empty, or a range given as kAnyRange, is not looked at.
constexpr double kAnyRange = std::numeric_limits<double>::quiet_NaN();
struct KnobWant {
  const char* label;
  std::string path;  // as the column holds it, expanded
  double first = kAnyRange, second = kAnyRange;
  uint32_t format = 2;  // 2 two decimals, 4 four decimals, 16 integer
  int32_t id = 0;       // 0: the knob's place in the column (1, 2, ...)
};
struct ButtonWant {
  int32_t id;
  std::string put;  // kAnyPut: the line is not looked at
  uint32_t jump;
  std::vector<KnobWant> knobs;
  bool special = false;  // a special-knob link: its knobs are the knob builder's to test
};
constexpr const char* kAnyPut = "?";
// The line a button sends for its item path and value.
inline std::string Put(const std::string& path, const char* value) { return "put " + path + "#" + value; }
// Luminance, Saturation and Hue under a colour's path.
inline std::vector<KnobWant> ColourKnobs(const std::string& path) {
  return {{"Luminance", path + "@Luminance", 0, 100}, {"Saturation", path + "@Saturation", 0, 100},
          {"Hue", path + "@Hue", 359.99, 0}};
}

// A page fixture with the check of a page's button table: ExpectButtons.
template <class Fixture>
class ButtonTableTest : public Fixture {
 protected:
  // The page on screen shows exactly the buttons of the rows (hidden ones aside), and each, touched
  // once in the order of the rows, does what its row says.
  void ExpectButtons(const std::vector<ButtonWant>& rows) {
    std::set<int32_t> wanted, shown;
    for (const ButtonWant& r : rows) wanted.insert(r.id);
    for (int32_t n = 0; n < BTObjectCount; ++n)
      if (BTObjects[n].inhibit != BT_HIDDEN) shown.insert(BTObjects[n].id);
    EXPECT_EQ(shown, wanted);
    this->Sent();
    for (const ButtonWant& r : rows) {
      SCOPED_TRACE(r.id);
      NB_ClearTable();
      const Button* b = ButtonOf(r.id);
      ASSERT_NE(b, nullptr);
      RequestedPageId = 0;
      this->Touch(b->x0 + 10, b->y0 + 10);
      EXPECT_EQ(RequestedPageId, r.jump);
      RequestedPageId = 0;
      const std::vector<std::string> puts = Starting(this->Sent(), "put ");
      if (r.put != kAnyPut) {
        EXPECT_EQ(puts, r.put.empty() ? std::vector<std::string>{} : std::vector<std::string>{r.put});
      }
      if (r.special) continue;
      size_t n = 0;
      for (; n < NB_SLOTS && NBObjects[n].id != -1; ++n) {
        if (n >= r.knobs.size()) continue;
        const KnobObject& k = NBObjects[n];
        const KnobWant& want = r.knobs[n];
        EXPECT_EQ(k.id, want.id ? want.id : static_cast<int32_t>(n) + 1) << want.label;
        EXPECT_STREQ(k.label, want.label);
        if (!want.path.empty()) {
          EXPECT_EQ(std::string(k.path), want.path);
        }
        if (std::isnan(want.first)) continue;
        EXPECT_EQ(k.minimum, want.first) << want.label;
        EXPECT_EQ(k.maximum, want.second) << want.label;
        EXPECT_EQ(k.format, want.format) << want.label;
      }
      EXPECT_EQ(n, r.knobs.size());
    }
  }
};

class MePageTest : public ButtonTableTest<PageTest> {
 protected:
  MePageTest() : level_("MD2LOGLEVEL", "0") {}

  void SetUp() override {
    LogInit("/var/log/md2.log", 10000000);
    ResetModel();
    ButtonTableTest<PageTest>::SetUp();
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
