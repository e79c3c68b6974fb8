// Test fixture for the popup boxes: the real dispatcher over a fixture page with recording
// components, the drawing kit on the generated assets, a manual clock, the command channel to the
// scripted server, and the real knob column built from the knobs a test names.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

#include "components/knobs.h"
#include "core/dispatch.h"
#include "core/graphics.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "kit/boxes.h"
#include "tests/core/link_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/server_link.h"

// Pages the boxes' tests jump to or stand on; 0x73110000 carries recording buttons (kind 2) and a
// recording knob column (kind 5).
inline const PageRecord* BoxTestPages() {
  static const int dummy = 0;
  static const PageRecord pages[] = {
      {0x73110000, {"Engineering Setup"}, {{KIND_BUTTONS, &dummy, 1}, {KIND_KNOBS, &dummy, 2}}},
      {0x73210020, {"Engineering Setup", "Panel"}, {}},
      {0x63110000, {"Snapshot"}, {}},
      {0x24510000, {"CCR"}, {}},
      {0x24140000, {"CCR"}, {}},
      {0x46820000, {"Hidden"}, {}},
      {0x00110000, {"Top"}, {}},
      {0x24150000, {"CCR", "Color"}, {}},
      {0x32110000, {"Misc"}, {}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

// Result callbacks record what the boxes hand them.
struct BoxResults {
  std::vector<double> doubles;
  std::vector<std::string> texts;
  std::vector<intptr_t> words;
};
inline BoxResults& Results() {
  static BoxResults results;
  return results;
}
inline int32_t RecordDouble(intptr_t value) {
  Results().doubles.push_back(*reinterpret_cast<const double*>(value));
  return 0;
}
inline int32_t RecordText(intptr_t value) {
  Results().texts.emplace_back(reinterpret_cast<const char*>(value));
  return 0;
}
inline int32_t RecordWord(intptr_t value) {
  Results().words.push_back(value);
  return 0;
}
inline int32_t RecordInt(intptr_t value) {
  Results().words.push_back(*reinterpret_cast<const int32_t*>(value));
  return 0;
}

class BoxTest : public ::testing::Test {
 protected:
  void SetUp() override {
    Results() = BoxResults{};
    BoxInitialValue[0] = '\0';
    screen_ = std::make_unique<TestScreen>();
    screen_->LoadGraphics(graphics_dir_);
    Page_InstallTable(BoxTestPages());
    Page_InstallKinds(RecordingKinds());
    CreatePage(0x73110000);
    ConnectChannels(server_);
    Tick();
    Offers().clear();
  }
  void TearDown() override {
    Box_Close();
    Page_InstallKinds(nullptr);
    Page_InstallTable(nullptr);
    NB_Create(nullptr, nullptr);
    NB_EditedKnob = nullptr;
  }

  // One pass of the clock and its tick through the dispatcher.
  void Tick(uint32_t ms = 10) {
    clock_.Advance(ms);
    DispatchMessage(MSG_TICK, ms, 0, 0, 0);
  }
  // Ticks until the key flashes are over (armed finishes run).
  void Settle() {
    for (int i = 0; i < 20; ++i) Tick(10);
  }
  void Touch(int32_t x, int32_t y) {
    DispatchMessage(MSG_PRESS, x, y, 1, 0);
    DispatchMessage(MSG_RELEASE, x, y, 0, 0);
    Tick();
  }
  // A touch just inside the top-left corner of the open box's key with that id.
  void TouchKey(int32_t id) {
    BoxButtonDef* row = Box_FindRow(id);
    ASSERT_NE(row, nullptr) << "no key " << id;
    Touch(BoxCurrent.x + row->x + 2, BoxCurrent.y + row->y + 2);
  }
  void TouchKeys(const std::vector<int32_t>& ids) {
    for (int32_t id : ids) TouchKey(id);
  }
  void PcKey(int32_t symbol, int32_t modifiers = 0) {
    DispatchMessage(MSG_KEY, symbol, modifiers, 0, 0);
    Tick();
  }
  std::string Entry(size_t places = 11) const { return std::string(BoxCurrent.entry, places); }

  // Command lines the program sent since the last call.
  std::vector<std::string> Sent() { return sent_.Take(); }

  // One knob of the column a test builds: its table row, and the value the server last reported.
  struct TestKnob {
    int32_t id;
    const char* label;
    const char* path;
    uint32_t format;
    double minimum;
    double maximum;
    double value;
  };
  // Builds the real knob column from these knobs (as a page's knob table would) and gives each
  // knob its value; the "add" lines it sends are left for Sent().
  void BuildKnobs(std::initializer_list<TestKnob> knobs) {
    knob_table_.clear();
    for (const TestKnob& k : knobs)
      knob_table_.push_back({k.id, k.label, k.format, k.minimum, k.maximum, k.path, 1.0});
    knob_table_.push_back({0, nullptr, 0, 0, 0, nullptr, 0});
    ASSERT_EQ(NB_Create(knob_table_.data(), "Knobs"), 0);
    for (const TestKnob& k : knobs) ASSERT_EQ(NB_SetVar(k.id, k.value), 0);
  }
  // The live knob of the column with that id, or null.
  static KnobObject* Knob(int32_t id) {
    for (int32_t i = 0; i < NB_MAX_KNOBS && NBObjects[i].id != -1; ++i)
      if (NBObjects[i].id == id) return &NBObjects[i];
    return nullptr;
  }
  // What the knob column does before it opens the keypad for a knob: marks it edited and hands
  // it to the keypad.
  static void EditKnob(int32_t id) {
    ASSERT_EQ(NB_SetEditKnob(id), 0);
    NB_EditedKnob = Knob(id);
    ASSERT_NE(NB_EditedKnob, nullptr);
  }

  std::string graphics_dir_;  // set before SetUp for another graphics folder
  std::vector<KnobRecord> knob_table_;  // the rows the column was built from
  TestClock clock_;
  std::unique_ptr<TestScreen> screen_;
  ScriptedMenuServer server_;
  SentCommands sent_{server_, 50};
};

