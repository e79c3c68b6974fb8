// Test helpers for the DCU serial port pages, the panel's DCU Serial Port/KFX Assign page and the
// KFX set-up pages: the GPI pages' fixture with the serial port values a server reports, the active
// KFX units, the own panel's frame rate and the keyboard and keypad answers.
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devices.h"
#include "core/listeners.h"
#include "core/text.h"
#include "kit/boxes.h"
#include "pages/setup_devices/dcu/dcu_pages.h"
#include "pages/setup_devices/dcu/dcu_serial.h"
#include "pages/setup_dme_router/kfx/kfx_pages.h"
#include "tests/pages/setup_devices/gpi_harness.h"

namespace dcu_serial_test {

using namespace gpi_test;

const std::string kRoot1 = "Engineering Setup@DCU1@Serial Port Assign";
const std::string kRoot2 = "Engineering Setup@DCU2@Serial Port Assign";

class DcuSerialTest : public GpiPageTest {
 protected:
  void SetUp() override {
    GpiPageTest::SetUp();
    SerialPortAssign = SerialPortAssignSelection{0, {0, 0}, {0, 0}, 0};
    for (auto& dcu : DcuSerialPortRows)
      for (DcuSerialPortRow& r : dcu) r = DcuSerialPortRow{};
    panel_ = DeviceRecord{};
    panel_.frame_rate = 29.97;
    saved_panel_ = ActivePnl[0];
    saved_panel_count_ = ActivePnlCount;
    ActivePnl[0] = &panel_;
    ActivePnlCount = 1;
    saved_kfx_count_ = ActiveKfxCount;
    saved_kfx_records_ = KfxRecordCount;
    ActiveKfxCount = 0;
    KfxConfigRowCount = 0;
    for (int32_t& swr : KfxSwrSelect) swr = 0;
    OwnPanelNumber = 1;
  }
  void TearDown() override {
    ActivePnl[0] = saved_panel_;
    ActivePnlCount = saved_panel_count_;
    ActiveKfxCount = saved_kfx_count_;
    KfxRecordCount = saved_kfx_records_;
    OwnPanelNumber = 1;
    GpiPageTest::TearDown();
  }

  // The system lists these KFX units, in this order (their records, then the unit lists rebuilt).
  static void ListKfx(const std::vector<std::string>& names) {
    int32_t n = 0;
    for (const std::string& name : names) {
      if (n >= DEVICE_RECORDS) break;
      KfxRecords[n] = DeviceRecord{};
      SafeStrCopy(KfxRecords[n].name, name.c_str(), sizeof KfxRecords[n].name);
      ++n;
    }
    KfxRecordCount = n;
    DeviceStructure();
  }

  // The Active Status value of a DCU with the given ports (1..30) active.
  static std::string Active(const std::string& root, std::initializer_list<int> ports, int value = 1) {
    std::string v;
    for (int p = 1; p <= DCU_SERIAL_PORTS; ++p) {
      bool on = false;
      for (int q : ports) on = on || q == p;
      v += (p > 1 ? "," : "") + std::string(on ? std::to_string(value) : "0");
    }
    return root + "@Active Status#" + v;
  }
  // A port's three values.
  static std::vector<std::string> Port(const std::string& root, int port, const std::string& type,
                                       const std::string& scu, const std::string& name) {
    const std::string n = std::to_string(port);
    return {root + "@Device Type Set@" + n + "#" + type, root + "@SCU Select@" + n + "#" + scu,
            root + "@Name Set@" + n + "#" + name};
  }
  // Serial Port Assign shows the ports of DCU1 (after Show): each {port, type, scu}.
  struct PortValues {
    int port;
    std::string type, scu, name;
  };
  void ShowPorts(const std::string& root, const std::vector<PortValues>& ports) {
    std::vector<std::string> lines;
    std::vector<int> active;
    std::string status;
    for (int p = 1; p <= DCU_SERIAL_PORTS; ++p) {
      bool on = false;
      for (const PortValues& v : ports) on = on || v.port == p;
      status += (p > 1 ? "," : "") + std::string(on ? "1" : "0");
    }
    lines.push_back(root + "@Active Status#" + status);
    for (const PortValues& v : ports)
      for (const std::string& l : Port(root, v.port, v.type, v.scu, v.name)) lines.push_back(l);
    Push(lines);
  }
  // A row of Serial Port Assign's port list (x 110, 11 rows) or type list (x 545, 10 rows).
  void PortRow(int32_t row) { TouchRowOf(1, 110, 76, 11, row); }
  void TypeRow(int32_t row) { TouchRowOf(2, 545, 76, 10, row); }
  // The SCU number a page's Port Setting works from: the selected port.
  std::vector<std::string> Lines(const std::string& verb, const std::string& part) {
    std::vector<std::string> out;
    for (const std::string& l : Starting(Sent(), verb + " "))
      if (l.find(part) != std::string::npos) out.push_back(l);
    return out;
  }
  // Answers the open box with a text as its callback would get it (texts the keys cannot type).
  static void AnswerBoxWith(const char* text) {
    ASSERT_NE(Box_GetOpenKind(), 0);
    BoxCallback callback = BoxCurrent.callback;
    Box_Close();
    ASSERT_NE(callback, nullptr);
    callback(reinterpret_cast<intptr_t>(text));
  }
  static void AnswerBoxWith(intptr_t value) {
    ASSERT_NE(Box_GetOpenKind(), 0);
    BoxCallback callback = BoxCurrent.callback;
    Box_Close();
    ASSERT_NE(callback, nullptr);
    callback(value);
  }

  DeviceRecord panel_{};

 private:
  DeviceRecord* saved_panel_ = nullptr;
  int32_t saved_panel_count_ = 0;
  int32_t saved_kfx_count_ = 0;
  int32_t saved_kfx_records_ = 0;
};

}  // namespace dcu_serial_test
