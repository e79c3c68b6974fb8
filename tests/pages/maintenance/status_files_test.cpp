// The units' status files end to end: a warning fetches the file through the scripted server's file
// service, and its lines fill the unit's diagnosis slots.
#include <gtest/gtest.h>

#include <map>
#include <string>
#include <vector>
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
  EXPECT_EQ(PostedOf(LMSG_DIAGCHANGE).size(), 1u);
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

// Every rule of the three tables, a line each: its slot gets the error text (fans, references, the
// fuse and the supplies' alarms with the supply present), and the same lines with ":OK" the OK text.
TEST_F(StatusFileTest, EveryRuleOfEachTableFillsItsSlot) {
  struct Rule {
    std::string line;  // without the state
    int32_t slot;
    std::string error, ok;
  };
  auto fan = [](const std::string& item, int32_t slot, const std::string& name) {
    return Rule{"Mainframe:" + item + ":", slot, name + " Stop Error", name + " OK"};
  };
  // A supply's lines, its Exist first (reported present), under a section name of its own.
  auto supply = [](std::vector<Rule>& rules, const std::string& section, const std::string& name, int32_t base,
                   bool temp) {
    rules.push_back({section + ":Exist:", base, "--", name + " Exist"});
    rules.push_back({section + ":Fan:", base + 1, name + " FAN Error", name + " FAN OK"});
    rules.push_back({section + ":AC:", base + 2, name + " AC Error", name + " AC OK"});
    rules.push_back({section + ":DC:", base + 3, name + " DC Error", name + " DC OK"});
    if (temp) rules.push_back({section + ":Temp:", base + 4, name + " Temp Error", name + " Temp OK"});
  };
  auto reference = [](std::vector<Rule>& rules, int32_t base, int32_t fuse) {
    rules.push_back({"Reference:Exist:", base, "No Reference", "Reference Exist"});
    rules.push_back({"Reference:Status:", base + 1, "Reference Error", "Reference OK"});
    rules.push_back({"Reference:Lock:", base + 2, "Reference Unlocked", "Reference Locked"});
    rules.push_back({"Board:Fuse:", fuse, "Fuse Error", "Fuse OK"});
  };
  std::vector<Rule> swr, swr_numbered, dme, dme_numbered, pnl;
  const char* const kSupplies = "ABCD";
  for (int32_t i = 0; i < 3; ++i) {
    swr.push_back(fan("Fan-RF" + std::to_string(i + 1), i, "FAN-RF" + std::to_string(i + 1)));
    swr.push_back(fan("Fan-RB" + std::to_string(i + 1), 3 + i, "FAN-RB" + std::to_string(i + 1)));
  }
  for (int32_t i = 1; i <= 6; ++i) {
    swr.push_back(fan("Fan-B" + std::to_string(i), 5 + i, "FAN-R" + std::to_string(i)));
    swr_numbered.push_back(fan("Fan-R" + std::to_string(i), 5 + i, "FAN-R" + std::to_string(i)));
    swr.push_back(fan("Fan-L" + std::to_string(i), 11 + i, "FAN-L" + std::to_string(i)));
  }
  for (int32_t k = 0; k < 4; ++k) {
    const std::string letter(1, kSupplies[k]);
    supply(swr, "Power" + letter, "Power" + letter, 80 + 6 * k, true);
    supply(swr_numbered, "Power" + std::to_string(k + 1), "Power" + letter, 80 + 6 * k, false);
    const int32_t dme_base[4] = {6, 11, 16, 20};
    supply(dme, "Power" + letter, "Power" + letter, dme_base[k], false);
    supply(dme_numbered, "Power" + std::to_string(k + 1), "Power" + letter, dme_base[k], false);
  }
  reference(swr, 104, 107);
  dme.push_back(fan("Fan-RA", 0, "FAN-RA"));
  dme.push_back(fan("Fan-RB", 1, "FAN-RB"));
  dme.push_back(fan("Fan-LA", 2, "FAN-LA"));
  dme.push_back(fan("Fan-LB", 3, "FAN-LB"));
  reference(dme, 24, 27);
  pnl.push_back(fan("Fan", 0, "FAN"));
  pnl.push_back(fan("Fan-A", 1, "FAN-A"));
  pnl.push_back(fan("Fan-B", 2, "FAN-B"));
  supply(pnl, "PowerA", "PowerA", 3, false);
  supply(pnl, "PowerB", "PowerB", 7, false);
  reference(pnl, 11, 14);

  struct Table {
    const char* warning;
    const char* unit;
    const char* file;
    const std::vector<Rule>* rules;
  } tables[] = {
      {"WARNING@Switcher Error Status#SWR1", "SWR1", "STATUS.DAT", &swr},
      {"WARNING@Switcher Error Status#SWR1", "SWR1", "STATUS.DAT", &swr_numbered},
      {"WARNING@DME Error Status#DME1", "DME1", "STATUS.DAT", &dme},
      {"WARNING@DME Error Status#DME1", "DME1", "STATUS.DAT", &dme_numbered},
      {"WARNING@Panel Error Status#6", "PNL1", "SCU_0000.PES", &pnl},
  };
  const std::map<std::string, std::string> ids = {{"SWR1", "SWR001D001"}, {"DME1", "DME001D001"}, {"PNL1", "PNL001D001"}};
  for (const Table& t : tables) {
    for (bool ok : {false, true}) {
      std::string text;
      for (const Rule& r : *t.rules) {
        const bool exist = r.line.find(":Exist:") != std::string::npos;
        text += r.line + (ok || exist ? "OK" : "NG") + "\n";
      }
      Push(t.warning);
      UnitFile(ids.at(t.unit), t.file, text);
      ASSERT_TRUE(RunJobs());
      for (const Rule& r : *t.rules) {
        const DiagEntry& d = Device_FindByName(t.unit)->diag[r.slot];
        const bool exist = r.line.find(":Exist:") != std::string::npos;
        EXPECT_EQ(d.status, ok || exist ? 1u : 128u) << t.unit << " " << r.line << (ok ? "OK" : "NG");
        EXPECT_EQ(std::string(d.text), ok || exist ? r.ok : r.error) << t.unit << " " << r.line << (ok ? "OK" : "NG");
      }
      Forget();
    }
  }
}

// The fans of a grouped switcher's supplies are not judged: their slot only tells the supply's there.
TEST_F(StatusFileTest, TheSupplyFansOfTheGroupedSwitchersAreNotJudged) {
  for (int32_t model : {64, 512, 1024}) {
    Device_FindByName("SWR1")->model_type = model;
    Warn("PowerA:Exist:OK\nPowerA:Fan:NG\nPowerA:AC:NG\n");
    EXPECT_EQ(Swr(81).status, model == 64 ? 128u : 2u) << model;
    EXPECT_EQ(Swr(82).status, 128u) << model;
    Forget();
  }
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

// Which DME units fetch their file: a marked unit and a model-64 DME never do, and swmenu4 also
// leaves out its DMEs of model type 128.
TEST_F(StatusFileTest, TheDmesThatFetchTheirFile) {
  struct Case {
    int32_t model;
    int32_t marked;
    int32_t result;
  };
  const Case cases[] = {
      {4, 0, 0}, {4, 1, 1}, {64, 0, 2}, {128, 0, build::FourMe ? 2 : 0}, {128, 1, 1},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(std::to_string(c.model) + (c.marked ? " marked" : ""));
    Forget();
    DeviceRecord* dme = Device_FindByName("DME1");
    dme->model_type = c.model;
    dme->status_file_off = c.marked;
    EXPECT_EQ(SelfDiag_FetchDmeStatusFile("DME1"), c.result);
    EXPECT_EQ(File_FirstJob() != nullptr, c.result == 0);
  }
  Device_FindByName("DME1")->status_file_off = 0;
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
