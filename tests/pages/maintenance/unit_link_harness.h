// The Processor Status and Engineering Menu pages' fixture: the Install pages' fixture (the scripted
// server's file service over the device root and a units folder) with the panel, its switchers and
// DME slots set up as the system configuration would, every processor reported connected and the
// Ethernet link model and the page's one-shot flags at their start values.
#pragma once
#include <gtest/gtest.h>

#include <cstdio>
#include <initializer_list>
#include <string>
#include <vector>

#include "core/devices.h"
#include "core/dispatch_state.h"
#include "core/listeners.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "pages/maintenance/processor_status/ethernet_status.h"
#include "pages/maintenance/processor_status/processor_status.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/file_service.h"

class UnitLinkPageTest : public InstallPageTest {
 protected:
  void SetUp() override {
    InstallPageTest::SetUp();
    for (int32_t& flag : SYS_ProcessorStatus) flag = 1;
#if SW_ME_COUNT == 5
    EthStatus_Reset();
    ProcStatus.first_entry = 1;
    ProcStatus.ethernet_requested = 0;
    ProcStatus.ctrl_scan_mask = ProcStatus.data_scan_mask = 0;
#endif
  }
  void TearDown() override {
    Page_InstallTable(nullptr);
    InstallPageTest::TearDown();
  }

  // A unit record of a kind ("SWR", "DME", "PNL") and number, with the id "<kind>001D00<n>" unless
  // given.
  static DeviceRecord* Unit(DeviceRecord* records, int32_t* count, const char* kind, int32_t n,
                            const char* id = nullptr, int32_t model_type = 1) {
    DeviceRecord& r = records[n - 1];
    std::snprintf(r.name, sizeof r.name, "%s%d", kind, n);
    if (id) std::snprintf(r.id, sizeof r.id, "%s", id);
    else std::snprintf(r.id, sizeof r.id, "%s001D%03d", kind, n);
    r.model_type = model_type;
    if (*count < n) *count = n;
    return &r;
  }
  // PNL1 of a model type drives SWR1 (and SWR2 as its second switcher when second); the DMEs
  // 1..4 exist; switcher s has the DME numbers of its slots.
  static void System(bool second = false, int32_t panel_model = 0) {
    Unit(PnlRecords, &PnlRecordCount, "PNL", 1, nullptr, panel_model);
    Unit(SwrRecords, &SwrRecordCount, "SWR", 1);
    Unit(SwrRecords, &SwrRecordCount, "SWR", 2);
    for (int32_t n = 1; n <= 4; ++n) Unit(DmeRecords, &DmeRecordCount, "DME", n);
    PanelAssign[1].main = 1;
    PanelAssign[1].second = second ? 2 : 0;
    DeviceStructure();
  }
  static void Slots(int32_t swr, std::initializer_list<int32_t> dmes) {
    int32_t k = 0;
    for (int32_t d : dmes) SwitcherAssign[swr][k++] = d;
    for (; k < DME_POSITIONS; ++k) SwitcherAssign[swr][k] = 0;
    DeviceStructure();
  }

  // Ethernet Status notices as the server sends them.
  void SwrNotice(const std::string& value) { Push("INFORMATION@SWR Self Diagnosis Notice@Ethernet Status#" + value); }
  void DmeNotice(const std::string& value) { Push("INFORMATION@DME Self Diagnosis Notice@Ethernet Status#" + value); }
  void PnlNotice(const std::string& value) { Push("INFORMATION@PNL Self Diagnosis Notice@Ethernet Status#" + value); }

#if SW_ME_COUNT == 5
  // The Processor Status page through a record of the test's own (the program has none).
  void ShowProcessorStatus() {
    static const PageRecord kTable[] = {
        {PROCESSOR_STATUS_PAGE, {"Diag", "Processor Status"}, {{KIND_PAGE_CODE, &ProcessorStatusPagePair, 0}}},
        {0x74310001, {"Diag", "Other"}, {}},
        {PAGE_TABLE_END, {}, {}},
    };
    Page_InstallTable(kTable);
    Show(PROCESSOR_STATUS_PAGE);
  }
#endif
  // Ticks of the given length until `ms` have passed.
  void Ticks(int32_t ms, int32_t step = 10) {
    for (int32_t t = 0; t < ms; t += step) Tick(step);
  }
  // The file service's command lines that contain a part.
  std::vector<std::string> FileCommands(const std::string& part) {
    std::vector<std::string> out;
    server_.WithFileService([&](FileService& f) {
      for (const std::string& c : f.Commands())
        if (c.find(part) != std::string::npos) out.push_back(c);
    });
    return out;
  }
};
