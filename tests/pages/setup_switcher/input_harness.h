// Test helpers for the Engineering Setup > Switcher > Input pages: a model-256 setup target with no
// format-converter board, 3D and 4K off, a usable 1080i/59.94 system on black burst, the shared
// input row back at 0, and the item paths of the Input tree.
#pragma once
#include <string>
#include <vector>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "pages/setup_switcher/input_table.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace input_test {

using namespace switcher_test;

constexpr const char* kInput = "Engineering Setup@Switcher@Input";
inline std::string In(const std::string& rest) { return std::string(kInput) + "@" + rest; }
inline std::string FcAdjust(const std::string& rest) { return In("FC Adjust@" + rest); }
constexpr const char* kFcFormat = "Engineering Setup@System@Format@FC Format";

class InputPageTest : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    Target(256);
    BoardFc[0] = BoardFc[1] = 0;
    BoardFcAlt[0] = BoardFcAlt[1] = 0;
    for (int32_t& m : FcFormatMatch) m = 0;
    SwrFormat = FORMAT_1080I;
    SwrFrameRate = 29.97;
    SwrReferenceBB = 1;
    SwInputCurrentRow = 0;
    // Start from a page of another family, so that its removes stay out of the lines checked.
    Show(0x73310000);
    Sent();
  }
  void TearDown() override {
    BoardFc[0] = BoardFc[1] = 0;
    BoardFcAlt[0] = BoardFcAlt[1] = 0;
    for (int32_t& m : FcFormatMatch) m = 0;
    SwitcherPageTest::TearDown();
  }

  // An input list row of the Input pages' list value: number, name, a field, Through Mode.
  void ListRow(int32_t number, const std::string& name, const std::string& through = "false") {
    Report(In("List"), std::to_string(number) + "," + name + ",x," + through);
  }
  std::vector<std::string> InputLines() { return SentAbout(kInput); }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == 1; }
  static bool Hidden(int32_t id) { return BT_GetInhibit(id) == 2; }
};

}  // namespace input_test
