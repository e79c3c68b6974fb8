// Test helpers for the Engineering Setup > DME pages: the Router/Tally pages' fixture with the DME
// model settings, SDI I/F flags, active DMEs and slot formats at a known start, and the unit sets
// the page lookup reads (an active switcher, a first DME of a model type).
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <string>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/settings.h"
#include "pages/setup_dme_router/dme/dme.h"
#include "tests/pages/setup_dme_router/router_tally_harness.h"

namespace dme_setup_test {

class DmeSetupPageTest : public router_tally_test::RouterTallyPageTest {
 protected:
  void SetUp() override {
    RouterTallyPageTest::SetUp();
    for (int32_t i = 0; i < 4; ++i) GL_DmeModel[i] = DmeModelValueCopy[i] = 3;
    for (int32_t i = 0; i < 2; ++i) GL_DmeSdiIF[i] = GL_DmeSdiIFCopy[i] = 1;
    ActiveDmeCount = 0;
    std::memset(DmeMode, 0, sizeof DmeMode);
  }
  // The server reports DME n's model setting.
  void DmeModel(int32_t n, int32_t setting) {
    Report("Engineering Setup@DME@Model@DME" + std::to_string(n), std::to_string(setting));
  }
  // An active switcher (four DME channels) and, when model_type is not 0, a first active DME.
  void Units(bool switcher, int32_t dme_model_type = 0, int32_t slot_format = 0) {
    ResetSwitcher();
    Target(SetupTargetModelType, switcher);
    static DeviceRecord dme;
    dme = DeviceRecord{};
    dme.model_type = dme_model_type;
    ActiveDme[0] = &dme;
    ActiveDmeCount = dme_model_type ? 1 : 0;
    DmeMode[0] = slot_format;
  }
};

}  // namespace dme_setup_test
