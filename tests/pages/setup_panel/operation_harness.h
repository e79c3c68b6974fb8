// Test helpers for the Engineering Setup > Panel > Operation and Maintenance pages: the Panel
// pages' fixture with the Button Tally state, the key row mode, the delegation button count and the
// operator settings back at their start values.
#pragma once
#include <gtest/gtest.h>

#include <string>

#include "core/devices.h"
#include "core/listeners.h"
#include "core/timecode.h"
#include "framememory/file_jobs.h"
#include "pages/setup_panel/key_row.h"
#include "pages/setup_panel/operation.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace operation_test {

constexpr const char* kOperationBase = "Engineering Setup@Panel@Operation@";
inline std::string Op(const std::string& rest) { return std::string(kOperationBase) + rest; }

class OperationPanelTest : public panel_test::PanelPageTest {
 protected:
  void SetUp() override {
    PanelPageTest::SetUp();
    ButtonTally = ButtonTallyState{"", "R1"};
    KeyRowMode_IsKeyBus = 0;
    KeyRowMode_IsKeyDeleg = 0;
    XptButtonCount = 24;
    ScreenSaverTime = 1200;
    TouchBuzzSetting = 1;
    InitialMenuSet = 0x00110000;
    TimecodeFps = 30;
    NewFrameMemoryMode = 0;
    File_SetBusy(0, 0);
    FmHdd_SetBusy(0, 0);
    RequestedPageId = 0;
  }
  void TearDown() override {
    File_SetBusy(0, 0);
    FmHdd_SetBusy(0, 0);
    PanelPageTest::TearDown();
  }
};

}  // namespace operation_test
