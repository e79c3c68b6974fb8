// Test helpers for the GPI set-up pages: the Panel pages' fixture with the system set-ups the GPI
// pages read (setup target model, active switcher, the panel's switcher and DMEs), the page-drawn
// buttons touched by index and the message box's text.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devices.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "pages/setup_devices/gpi/panel_gpi.h"
#include "tests/pages/setup_panel/panel_harness.h"

namespace gpi_test {

using namespace panel_test;

const std::string kGpiIn = PNL_GPI_INPUT;
const std::string kGpiOut = PNL_GPI_OUTPUT;

class GpiPageTest : public PanelListsPageTest {
 protected:
  void SetUp() override {
    PanelListsPageTest::SetUp();
    PnlGpiInPortRow = 0;
    Target(0);
  }
  void TearDown() override {
    SetupTargetModelType = 0;
    PanelListsPageTest::TearDown();
  }
  // The setup target's model type, with an active switcher of that type when asked.
  static void Target(int32_t model, bool switcher = false) {
    SetupTargetModelType = model;
    Model(model, switcher);
  }
  // The panel's first switcher is SWR<n> (its name in the unit table).
  static void PanelSwitcher(int32_t n) {
    if (OwnPanelNumber < 0 || OwnPanelNumber >= ASSIGN_ROWS) OwnPanelNumber = 1;
    PanelAssign[OwnPanelNumber].main = n;
  }

  // A press inside a page-drawn button at its top left corner.
  void Press(int32_t x0, int32_t y0) { Touch(x0 + 1, y0 + 1); }
  // The text of the open message box ("" when none is open).
  static std::string BoxText() { return Box_GetOpenKind() == BOX_MESSAGE ? BoxCurrent.text : ""; }
  static std::string BoxTitle() { return Box_GetOpenKind() == BOX_MESSAGE ? BoxCurrent.title : ""; }

  // The knob column as the panel knob would turn it.
  void Knob(int32_t knob, int32_t value) {
    DispatchMessage(LMSG_KNOBVAR, knob, value, 0, 0);
    Tick();
  }
  static double KnobValue(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k ? k->value : -1;
  }
  static bool KnobEmpty(int32_t id) {
    const KnobObject* k = KnobWithId(id);
    return k && k->valid == 0;
  }
  std::vector<std::string> Puts() { return Starting(Sent(), "put "); }
};

// The DCU GPI pages: "Panel Status" kept out of the level list (it stays offered once shown).
class DcuGpiPageTest : public GpiPageTest {
 protected:
  void SetUp() override {
    GpiPageTest::SetUp();
    emergency_ = GL_EmergencyMode;
    GL_EmergencyMode = 0;
  }
  void TearDown() override {
    GL_EmergencyMode = emergency_;
    GpiPageTest::TearDown();
  }
  // The lines sent with the verb, the knob column's left out.
  std::vector<std::string> SentWith(const std::string& verb) {
    std::vector<std::string> lines;
    for (const std::string& l : Starting(Sent(), verb + " "))
      if (l.find("Panel@Common") == std::string::npos) lines.push_back(l);
    return lines;
  }
  int32_t emergency_ = 0;
};

}  // namespace gpi_test
