// Harness of the DME wipe page tests: the page tests' fixture (tests/pages/page_harness.h) with knob
// messages posted through the real dispatcher, the LOCAL posts the listeners saw, button inhibits,
// model set-ups (MP2 sides, split mode, frame-memory mode) and the crop and edge knob tables the
// pages' buttons bring.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "components/buttons.h"
#include "components/knobs.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/listeners.h"
#include "core/log.h"
#include "tests/pages/operation/me_page_harness.h"
#include "tests/pages/page_harness.h"
#include "tests/support/fixtures.h"

namespace dme_test {

using namespace page_test;

// 0 released, 1 greyed, 2 hidden, -1 no such button.
inline int32_t InhibitOf(int32_t id) {
  const Button* b = ButtonOf(id);
  return b ? b->inhibit : -1;
}
inline std::vector<int32_t> Inhibited(const std::vector<int32_t>& ids) {
  std::vector<int32_t> out;
  for (int32_t id : ids)
    if (InhibitOf(id) != BT_RELEASED) out.push_back(id);
  return out;
}

class DmeWipePageTest : public PageTest {
 protected:
  DmeWipePageTest() : level_("MD2LOGLEVEL", "9") {}

  void SetUp() override {
    LogInit("/var/log/md2.log", 10000000);
    ResetModel();
    PageTest::SetUp();
  }

  // A plain system: no switcher, no second programs, no split, the new frame memory.
  static void ResetModel() {
    DeviceRecord* swr = ResetSwitcher();
    std::snprintf(swr->name, sizeof swr->name, "SWR1");
    ResetSidesAndSplit();
    // No switcher record either: a DME Aspect value makes the dispatcher derive the units again.
    SwrRecordCount = 0;
    for (int32_t& a : SwrAspect) a = 0;
    NewFrameMemoryMode = 1;
    DmeWipeSubEnable = 1;
  }
  // The bank (0 PGM/PST, 1.. M/E-n) runs a second program, operated by the panel on `side`
  // (0 main, 1 sub, 2 both).
  static void Mp2(int32_t bank, int32_t side) {
    Mp2Flag[0] = Mp2Flag[1] = 1;
    MeMp2Flag[bank] = 1;
    MeConfigMode[bank] = ME_CONFIG_MULTI_PROGRAM_2;
    for (int32_t row = 0; row < PANEL_ROWS; ++row) {
      PanelMeAssign[row] = bank;
      PanelMp2Assign[row] = side;
    }
  }

  // The knob column's messages, through the dispatcher as the column posts them.
  static void KnobFvar(int32_t id, double value) {
    DispatchMessage(LMSG_KNOBFVAR, id, reinterpret_cast<intptr_t>(&value), 1, 0);
  }
  static void KnobVarExact(int32_t id, double value) {
    DispatchMessage(LMSG_KNOBVAR, id, reinterpret_cast<intptr_t>(&value), 0, 0);
  }
  static void KnobDefault(int32_t id) { DispatchMessage(LMSG_KNOBDEFAULT, id, 0, 0, 0); }

  // The command lines of `word` ("put", "add" ...) sent since the previous call of Sent.
  std::vector<std::string> SentWord(const std::string& word) { return Starting(Sent(), word + " "); }

  // The LOCAL posts since the previous call.
  std::vector<std::string> LocalPosts() {
    std::vector<std::string> out;
    for (size_t i = local_taken_; i < Handled().size(); ++i)
      if (StartsWith(Handled()[i], "LOCAL@")) out.push_back(Handled()[i]);
    local_taken_ = Handled().size();
    return out;
  }

  ScopedEnv level_;
  size_t local_taken_ = 0;
};

// The DME wipe knob tables of the crop and the edge, by the page-local panel knobs they turn.
inline std::vector<me_test::KnobWant> CropKnobs() {
  return {{"H", "LOCAL@Panel@Common@Knob0", -100, 100},
          {"V", "LOCAL@Panel@Common@Knob1", 100, -100},
          {"All", "LOCAL@Panel@Common@Knob2", -100, 100},
          {"Top", "LOCAL@Panel@Common@Knob0", -100, 100, 2, 0x11},
          {"Left", "LOCAL@Panel@Common@Knob1", -100, 100, 2, 0x12},
          {"Right", "LOCAL@Panel@Common@Knob2", -100, 100, 2, 0x13},
          {"Bottom", "LOCAL@Panel@Common@Knob3", -100, 100, 2, 0x14}};
}
inline std::vector<me_test::KnobWant> BorderKnobs() {
  return {{"Width", "LOCAL@Panel@Common@Knob0", 0, 100, 2, 1},
          {"Luminance", "LOCAL@Panel@Common@Knob2", 0, 100, 2, 3},
          {"Saturation", "LOCAL@Panel@Common@Knob3", 0, 100, 2, 4},
          {"Hue", "LOCAL@Panel@Common@Knob4", 359.99, 0, 2, 5}};
}
inline std::vector<me_test::KnobWant> SoftBorderKnobs() {
  return {{"Width", "LOCAL@Panel@Common@Knob0", 0, 100},
          {"Inner Soft", "LOCAL@Panel@Common@Knob1", 0, 100},
          {"Luminance", "LOCAL@Panel@Common@Knob2", 0, 100},
          {"Saturation", "LOCAL@Panel@Common@Knob3", 0, 100},
          {"Hue", "LOCAL@Panel@Common@Knob4", 359.99, 0}};
}

}  // namespace dme_test
