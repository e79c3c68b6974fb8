// Test helpers for the Engineering Setup > Switcher > Output pages: the Switcher fixture with the
// model's items reported as the server sends them, knob turns and the probes of list rows.
#pragma once
#include <string>
#include <vector>

#include "pages/setup_switcher/sw_output.h"
#include "tests/pages/setup_switcher/switcher_harness.h"

namespace output_test {

using namespace switcher_test;

constexpr const char* kOutput = "Engineering Setup@Switcher@Output";
inline std::string Output(const std::string& rest) { return std::string(kOutput) + "@" + rest; }

class OutputPageTest : public SwitcherPageTest {
 protected:
  void SetUp() override {
    SwitcherPageTest::SetUp();
    SwOutputs.selected = 0;
    SwOutputs.selected_kind = 0;
    for (SwOutputRow& r : SwOutputs.rows) r.inhibited = 0, r.kind = 0;
    BoardFc[0] = BoardFc[1] = 0;
    BoardFcAlt[0] = BoardFcAlt[1] = 0;
    BoardOut[0] = BoardOut[1] = 0;
  }
  void Source(int32_t code, const std::string& label, int32_t type = 1) {
    Report(Output("Source"), std::to_string(code) + "," + label + "," + std::to_string(type));
  }
  void Assign(int32_t output, int32_t code, int32_t type = 1) {
    Report(Output("Assign"), std::to_string(output) + "," + std::to_string(code) + "," + std::to_string(type));
  }
  // Re-Entry sources 1..n with codes 100 + number and labels "Src<number>".
  void Sources(int32_t n, int32_t type = 1) {
    std::vector<std::pair<std::string, std::string>> values;
    for (int32_t s = 1; s <= n; ++s)
      values.push_back({Output("Source"), std::to_string(100 * type + s) + ",Src" + std::to_string(s) + "," +
                                              std::to_string(type)});
    Report(values);
  }
  void Knob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
  void FKnob(int32_t id, double value) {
    DispatchMessage(LMSG_KNOBVAR, id, static_cast<intptr_t>(value), 1, 0);
    DispatchMessage(LMSG_KNOBFVAR, id, reinterpret_cast<intptr_t>(&value), 1, 0);
  }
  void List(int32_t list, int32_t row) { DispatchMessage(LMSG_LISTSEL, list, row, 0, 0); }
  static bool Greyed(int32_t id) { return BT_GetInhibit(id) == BT_GREYED; }
  static bool RowGrey(int32_t list, int32_t row) { return List_GetCellAttr(list, 0, row) == 1; }
  // 4K linking in force: a switcher active in SQD mode.
  void FourK() {
    Target(2, true);
    FourKMode = 1;
  }
};

}  // namespace output_test
