// The units' status files end to end: a warning fetches the file through the scripted server's file
// service, and its lines fill the unit's diagnosis slots.
#include <gtest/gtest.h>

#include <string>
#include <unistd.h>

#include "core/net.h"
#include "core/settings.h"
#include "framememory/file_jobs.h"
#include "pages/maintenance/self_diagnosis.h"
#include "tests/pages/maintenance/maint_harness.h"
#include "tests/support/file_service.h"
#include "tests/support/fixtures.h"

namespace {

using maint_test::kNone;
using maint_test::MaintTest;
using maint_test::Units;

class StatusFileTest : public MaintTest {
 protected:
  void SetUp() override {
    MaintTest::SetUp();
    server_.EnableFileService(root_.Path(), units_.Path());
    ErrLog_Clear();
    Forget();
    SetUnits(Units{64, kNone, {4}, 512});
    for (const char* unit : {"SWR1", "DME1", "PNL1"}) Device_FindByName(unit)->status_file_off = 0;
    std::snprintf(DcuRecords[0].name, sizeof DcuRecords[0].name, "DCU1");
  }
  void TearDown() override {
    Forget();
    ErrLog_Clear();
    GL_DebugMode = 0;
    MaintTest::TearDown();
  }
  static void Forget() {
    while (FileJob* job = File_FirstJob()) File_RemoveJob(job->line);
    for (DeviceRecord* records : {SwrRecords, DmeRecords, PnlRecords})
      for (int32_t i = 0; i < DEVICE_RECORDS; ++i)
        for (DiagEntry& d : records[i].diag) d = DiagEntry{};
    for (DeviceRecord& r : DcuRecords)
      for (DiagEntry& d : r.diag) d = DiagEntry{};
  }
  void UnitFile(const std::string& id, const std::string& name, const std::string& text) {
    WriteFile(units_.Path() + "/" + id + "/" + name, text);
  }
  // Passes of the main loop until no file job is left.
  bool RunJobs() {
    return WaitUntil([this] {
      while (Net_TextQueueCount() > 0) send_client_command();
      Pass(10);
      return File_FirstJob() == nullptr;
    });
  }
  std::vector<std::string> FileCommands() {
    std::vector<std::string> out;
    server_.WithFileService([&](FileService& f) { out = f.Commands(); });
    return out;
  }
  const DiagEntry& Swr(int32_t slot) { return Device_FindByName("SWR1")->diag[slot]; }
  void Warn(const std::string& text) {
    Push("WARNING@Switcher Error Status#SWR1");
    UnitFile("SWR001D001", "STATUS.DAT", text);
    ASSERT_TRUE(RunJobs());
  }

  TempFolder units_{"swunits."};
};

TEST_F(StatusFileTest, AbsentSupplyLinesAreStatusOnly) {
  UnitFile("SWR001D001", "STATUS.DAT", "PowerA:Exist:NG\nPowerA:AC:NG\n");
  PostedMessages().clear();
  Push("WARNING@Switcher Error Status#SWR1");
  ASSERT_TRUE(RunJobs());
  const std::vector<std::string> commands = FileCommands();
  ASSERT_FALSE(commands.empty());
  EXPECT_NE(commands[0].find(",SWR001D001:STATUS.DAT,MYHOST:/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT"),
            std::string::npos)
      << commands[0];
  EXPECT_EQ(commands[0].rfind("put File@Transfer@Transfer#L", 0), 0u);
  EXPECT_EQ(Swr(80).status, 2u);
  EXPECT_EQ(Swr(82).status, 2u);
  EXPECT_EQ(ErrLog_Count(), 0);
  EXPECT_EQ(PostedOf(LMSG_DIAGREFRESH).size(), 1u);
  EXPECT_EQ(access(root_.At("/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT").c_str(), F_OK), -1);
}

TEST_F(StatusFileTest, ASupplyPresentBeforeIsJudgedFirst) {
  Device_FindByName("SWR1")->diag[80].status = 1;
  GL_DebugMode = 1;
  UnitFile("SWR001D001", "STATUS.DAT", "PowerA:AC:NG\nPowerA:Exist:NG\nMainframe:Fan-B3:NG\nMainframe:Fan-R3:OK\n"
                                       "Mainframe:Fan-X9:NG\n");
  Push("WARNING@Switcher Error Status#SWR1");
  ASSERT_TRUE(RunJobs());
  EXPECT_EQ(Swr(82).status, 128u);
  EXPECT_STREQ(Swr(82).text, "PowerA AC Error");
  EXPECT_EQ(Swr(80).status, 2u);
  EXPECT_EQ(Swr(8).status, 1u);
  EXPECT_STREQ(Swr(8).text, "FAN-R3 OK");
  // The local copy stays while debugging.
  EXPECT_EQ(access(root_.At("/var/tmp/ErrorStatus/SWR001D001/STATUS.DAT").c_str(), F_OK), 0);
}

TEST_F(StatusFileTest, AFailedCopyChangesNothing) {
  server_.WithFileService([](FileService& f) { f.FailNext("STATUS.DAT", 1, "NG(No file.)"); });
  UnitFile("SWR001D001", "STATUS.DAT", "PowerA:AC:NG\n");
  Push("WARNING@Switcher Error Status#SWR1");
  ASSERT_TRUE(RunJobs());
  EXPECT_EQ(Swr(82).status, 0u);
  EXPECT_EQ(SelfDiag_ParseSwrStatusFile(0, 0, "NG"), -1);
}

TEST_F(StatusFileTest, TheDcuFileFillsTheDcu) {
  UnitFile("PNL001D001", "DC1_0000.PES", "Reference:Status:NG\nBoard:Fuse:OK\n");
  Push("WARNING@Panel Error Status#7");
  ASSERT_TRUE(RunJobs());
  const std::vector<std::string> commands = FileCommands();
  ASSERT_FALSE(commands.empty());
  EXPECT_NE(commands[0].find("PNL001D001:DC1_0000.PES,MYHOST:/var/tmp/ErrorStatus/PNL001D001/STATUS.DC1"),
            std::string::npos);
  EXPECT_EQ(DcuRecords[0].diag[12].status, 128u);
  EXPECT_EQ(DcuRecords[0].diag[14].status, 1u);
  EXPECT_EQ(Device_FindByName("PNL1")->diag[12].status, 0u);
}

TEST_F(StatusFileTest, UnitIdsThatAreNoFolderAreNotFetched) {
  std::snprintf(Device_FindByName("SWR1")->id, DEVICE_ID_SIZE, "../../x");
  Push("WARNING@Switcher Error Status#SWR1");
  EXPECT_EQ(File_FirstJob(), nullptr);
  EXPECT_EQ(SelfDiag_FetchSwrStatusFile("SWR1"), -1);
  Device_FindByName("DME1")->model_type = 64;
  EXPECT_EQ(SelfDiag_FetchDmeStatusFile("DME1"), 2);
}

}  // namespace
