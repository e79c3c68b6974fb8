// Model-code reads and the units' version files: the request list, the deleted local copies and the
// reader of copied files.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/devices.h"
#include "core/dispatch.h"
#include "core/version_requests.h"
#include "framememory/framememory.h"
#include "tests/core/link_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/scripted_peers.h"

namespace {

// Drives the version code through global device tables, the file job queue and dispatched
// messages, then checks the records and the list that result. The model-code test compares the
// lines a scripted server receives. The version tests start from one panel in use and an old local
// file under a temporary root. A request removes that file and queues a job; transfer messages, or
// a request state set by hand, then let the reader take the copied file into the unit's record.
// The tables outlive a test, so tests that overwrite a unit's name or id put it back.
TEST(ModelCodes, TwelveReadsWhateverUnitsExist) {
  ScriptedMenuServer server;
  ConnectChannels(server);
  // These counts differ from what is read: 4 panels, 2 switchers, 4 DMEs and 2 DME model settings
  // make 12 lines, even with no DME recorded.
  PnlRecordCount = 1;
  SwrRecordCount = 1;
  DmeRecordCount = 0;
  ModelCode_RequestAll();
  send_client_command();
  ASSERT_TRUE(server.WaitForLineCount(12));
  EXPECT_EQ(server.Lines(),
            (std::vector<std::string>{
                "read Info@Model Code ID@PNL1", "read Info@Model Code ID@PNL2",
                "read Info@Model Code ID@PNL3", "read Info@Model Code ID@PNL4",
                "read Info@Model Code ID@SWR1", "read Info@Model Code ID@SWR2",
                "read Info@Model Code ID@DME1", "read Info@Model Code ID@DME2",
                "read Info@Model Code ID@DME3", "read Info@Model Code ID@DME4",
                "read Engineering Setup@DME@Model@DME1", "read Engineering Setup@DME@Model@DME2"}));
}

class VersionFiles : public testing::Test {
 protected:
  void SetUp() override {
    PnlRecordCount = 1;
    SwrRecordCount = 0;
    DmeRecordCount = 0;
    // The stale copy lets a test see that a request deletes it.
    WriteFile(root_.At("/var/tmp/version2/PNL1"), "old copy\n");
  }
  TempRoot root_;
};

TEST_F(VersionFiles, OneRequestPerUnitAndTheListStaysWhileItsCopiesRun) {
  EXPECT_EQ(Version_RequestUnitFiles(), 0);
  ASSERT_NE(VersionRequestList, nullptr);
  EXPECT_STREQ(VersionRequestList->source, "PNL001D001:VERSION.SCU");
  EXPECT_STREQ(VersionRequestList->destination, "MYHOST:/var/tmp/version2/PNL1");
  EXPECT_EQ(VersionRequestList->next, nullptr);
  // The list went to the file layer as one job of the version-file op.
  ASSERT_NE(File_FirstJob(), nullptr);
  EXPECT_EQ(File_FirstJob()->op, FILE_OP_GET_LIST);
  // The job holds the address of the list head, not a copy, so the list has to stay in place until
  // the job has ended.
  EXPECT_EQ(File_FirstJob()->list, &VersionRequestList);
  EXPECT_EQ(VersionRequestList->state, FILE_REQUEST_SENT);
  // The copy goes at request time, so a file found there later comes from this transfer and not
  // from an earlier one.
  EXPECT_FALSE(FileExists(root_.At("/var/tmp/version2/PNL1")));
  // A second request is refused while the first list is in use by its job.
  EXPECT_EQ(Version_RequestUnitFiles(), -1);
}

TEST_F(VersionFiles, TheEndOfTheCopiesReadsTheVersionsAndEmptiesTheList) {
  ASSERT_EQ(Version_RequestUnitFiles(), 0);
  // The line number ties the server's replies to this request: "L<line>,77" gives the transfer
  // number 77, and "77,OK" then completes it. It is copied now because the list is gone after the
  // last reply.
  const int32_t line = VersionRequestList->line;
  // The file has to be written after the request, which deletes it, and before the OK status,
  // whose handling reads it.
  WriteFile(root_.At("/var/tmp/version2/PNL1"), "Version 2.50\n");
  const std::string accepted = "L" + std::to_string(line) + ",77";
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>("File@Transfer@Transfer"),
                  reinterpret_cast<intptr_t>(accepted.c_str()), 0, 0);
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>("File@Transfer@Transfer@Status"),
                  reinterpret_cast<intptr_t>("77,OK"), 0, 0);
  EXPECT_STREQ(PnlRecords[0].version, "2.50");
  EXPECT_EQ(VersionRequestList, nullptr);
  EXPECT_EQ(File_FirstJob(), nullptr);
  EXPECT_EQ(Version_RequestUnitFiles(), 0);  // a new request may go out
}

TEST_F(VersionFiles, NoUnitsInUseQueueNothing) {
  const char* path = "Engineering Setup@System@Network Config@List";
  // This message takes the panel count from 1 to 0. With no list left pending, the repeated
  // request returns 0 as well, not -1.
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>("KILL"), 0, 0);
  ASSERT_EQ(PnlRecordCount, 0);
  EXPECT_EQ(Version_RequestUnitFiles(), 0);
  EXPECT_EQ(Version_RequestUnitFiles(), 0);
  EXPECT_EQ(VersionRequestList, nullptr);
  EXPECT_EQ(File_FirstJob(), nullptr);
}

TEST_F(VersionFiles, AUnitNameThatIsNoPlainNameIsSkipped) {
  char kept[DEVICE_NAME_SIZE];
  SafeStrCopy(kept, PnlRecords[0].name, sizeof kept);
  // The unit name is the last part of the local path that a request deletes and fills, so a name
  // with slashes would lead outside the version2 directory. Skipping the unit is no error: the
  // call still returns 0.
  SafeStrCopy(PnlRecords[0].name, "../../etc", sizeof PnlRecords[0].name);
  EXPECT_EQ(Version_RequestUnitFiles(), 0);
  EXPECT_EQ(VersionRequestList, nullptr);
  EXPECT_EQ(File_FirstJob(), nullptr);
  SafeStrCopy(PnlRecords[0].name, kept, sizeof PnlRecords[0].name);
  EXPECT_EQ(Unit_IsPlainName("DCU2"), 1);
  EXPECT_EQ(Unit_IsPlainName("SWR1234"), 0);
  EXPECT_EQ(Unit_IsPlainName("XYZ1"), 0);
}

// Each copied file is matched to its unit on the whole ten-character unit id: two panels whose ids
// differ in the last character keep their own versions.
TEST_F(VersionFiles, EachFileGoesToTheUnitOfItsWholeId) {
  const DeviceRecord kept[2] = {PnlRecords[0], PnlRecords[1]};
  PnlRecordCount = 2;
  SafeStrCopy(PnlRecords[0].id, "PNL001D001", sizeof PnlRecords[0].id);
  SafeStrCopy(PnlRecords[1].id, "PNL001D002", sizeof PnlRecords[1].id);
  SafeStrCopy(PnlRecords[1].name, "PNL2", sizeof PnlRecords[1].name);
  // Both versions start empty, so the texts checked below can come only from the two files. The
  // ids agree in their first nine characters.
  PnlRecords[0].version[0] = PnlRecords[1].version[0] = '\0';
  ASSERT_EQ(Version_RequestUnitFiles(), 0);
  WriteFile(root_.At("/var/tmp/version2/PNL1"), "Version 1.11\n");
  WriteFile(root_.At("/var/tmp/version2/PNL2"), "Version 2.22\n");
  // Setting the state by hand replaces the transfer messages; the reader takes files of completed
  // requests.
  for (FileRequest* r = VersionRequestList; r; r = r->next) r->state = FILE_REQUEST_DONE;
  Version_ShowUnitInfo();
  EXPECT_STREQ(PnlRecords[0].version, "1.11");
  EXPECT_STREQ(PnlRecords[1].version, "2.22");
  PnlRecords[0] = kept[0];
  PnlRecords[1] = kept[1];
}

TEST_F(VersionFiles, TheCopiedFilesGiveEachUnitItsVersion) {
  ASSERT_EQ(Version_RequestUnitFiles(), 0);
  ASSERT_NE(VersionRequestList, nullptr);
  struct Case {
    const char* file;
    const char* stored;
    bool logged;
  } cases[] = {
      {"Name PNL\nVersion 1.23 beta\nVersion 9.99\n", "1.23", true},
      {"Version 0123456789abcdefXYZ\n", "0123456789abcde", true},
      {"Version 4.5\tbuild\n", "4.5", true},
      // A byte from 0x80 up ends the text like a control byte.
      {"Version 1.2\xE9" "3\n", "1.2", true},
      // A version line with nothing behind its tag gives the unit an empty version.
      {"Version \n", "", true},
      {"no version line here\n", "old", false},
  };
  // Calling the reader directly leaves the list in place, so one request serves all the cases. The
  // first version line counts, and its text ends at a blank, a tab or after 15 characters.
  for (const Case& c : cases) {
    WriteFile(root_.At("/var/tmp/version2/PNL1"), c.file);
    // The marker shows whether the reader wrote at all: it survives the case without a version
    // line, but gives way to an empty version.
    SafeStrCopy(PnlRecords[0].version, "old", sizeof PnlRecords[0].version);
    VersionRequestList->state = FILE_REQUEST_DONE;
    std::string log = LogEcho([] { Version_ShowUnitInfo(); });
    EXPECT_STREQ(PnlRecords[0].version, c.stored) << c.file;
    EXPECT_EQ(log.find("Version Info: PNL1: [") != std::string::npos, c.logged) << c.file;
    if (c.logged) {
      // The closing bracket makes the match exact: "[1.23]" would not be found in "[1.23 beta]".
      EXPECT_NE(log.find(std::string("Version Info: PNL1: [") + c.stored + "]"), std::string::npos);
    }
  }
  // A transfer that has not completed is not read.
  WriteFile(root_.At("/var/tmp/version2/PNL1"), "Version 5.0\n");
  // The record still holds "old" from the last case, so a read of this unfinished transfer would
  // show as "5.0".
  VersionRequestList->state = 0;
  Version_ShowUnitInfo();
  EXPECT_STREQ(PnlRecords[0].version, "old");
  PnlRecords[0].version[0] = '\0';
}

}  // namespace
