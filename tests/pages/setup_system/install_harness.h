// The Install/Unit Config pages' fixture: the System pages' fixture with the scripted server's
// file service over the device root and a units folder (one folder per unit id), the version
// table emptied, and helpers that set up the unit records, write unit and removable-disk files and
// run the file jobs to their end.
#pragma once
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>

#include "core/devices.h"
#include "core/net.h"
#include "core/version_requests.h"
#include "framememory/file_jobs.h"
#include "pages/setup_system/install.h"
#include "tests/pages/setup_system/setup_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/server_link.h"

class InstallPageTest : public SetupPageTest {
 protected:
  void SetUp() override {
    SetupPageTest::SetUp();
    server_.EnableFileService(root_.Path(), units_.Path());
    InstallVersionCount = 0;
    InstallSelectedRow = -1;
    ForgetJobs();
  }
  void TearDown() override {
    ForgetJobs();
    SetupPageTest::TearDown();
  }
  // No file job of an earlier test is left waiting.
  static void ForgetJobs() {
    while (FileJob* job = File_FirstJob()) File_RemoveJob(job->line);
    FileReq_FreeList(&VersionRequestList);
  }

  // No unit is active: no own panel, no switcher, no DME, no KFX.
  static void NoUnits() {
    PnlRecordCount = 0;
    std::memset(PanelAssign, 0, sizeof PanelAssign);
    std::memset(SwitcherAssign, 0, sizeof SwitcherAssign);
    KfxRecordCount = 0;
    DeviceStructure();
  }
  // PNL1 (PNL001D001), SWR1 (SWR001D001) of a model, DME1 (DME001D001) and KFX1 active.
  static void Units(int32_t swr_model = 1024, int32_t kfx = 1) {
    Switcher(1, swr_model);
    SwitcherAssign[1][0] = 1;
    for (int32_t i = 0; i < kfx; ++i) {
      std::snprintf(KfxRecords[i].name, sizeof KfxRecords[i].name, "KFX%d", i + 1);
      std::snprintf(KfxRecords[i].id, sizeof KfxRecords[i].id, "KFX001D%03u", static_cast<unsigned>(i + 1) % 1000u);
    }
    KfxRecordCount = kfx;
    Drive(1);
  }

  // A file of a unit (its id's folder) or of the panel's device root.
  void UnitFile(const std::string& id, const std::string& name, const std::string& text) {
    ::WriteFile(units_.Path() + "/" + id + "/" + name, text);
  }
  void DeviceFile(const std::string& path, const std::string& text) { ::WriteFile(root_.At(path), text); }

  // Sends the queued commands and takes the server's answers (passes of the main loop of pass_ms
  // each) until done() holds; false when it does not within kWaitLimitMs. A test that counts the
  // page's own time passes 0, so a slow server adds no ticks to it.
  bool RunUntil(const std::function<bool()>& done, int32_t pass_ms = 10) {
    return WaitUntil([&] {
      while (Net_TextQueueCount() > 0) send_client_command();
      Pass(pass_ms);
      return done();
    });
  }
  // Until no file job is left.
  bool RunJobs(int32_t pass_ms = 10) {
    return RunUntil([] { return File_FirstJob() == nullptr; }, pass_ms);
  }

  TempFolder units_{"swunits."};
};
