// The Network Config page in both programs: the network table, Define, Auto Config, and the file
// server (swmenu5) or the Group ID (swmenu4).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/build_config.h"
#include "core/listeners.h"
#include "core/storage.h"
#include "kit/boxes.h"
#include "pages/setup_system/network_config.h"
#include "tests/pages/setup_system/setup_harness.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"
#include "tests/support/pixel_probes.h"

namespace {

constexpr uint32_t kNetworkConfig = 0x73110000;
// The tests go to this page only to leave Network Config, which runs what that page does on
// leaving.
constexpr uint32_t kOtherPage = 0x73170002;  // File Load Lock
constexpr const char* kListPath = "Engineering Setup@System@Network Config@List";
constexpr int32_t kPaneYes = 1;
constexpr int32_t kBtnDefine = 38;
// The key has its own id in each program; in swmenu4 id 33 opens the Group ID keypad instead.
const int32_t kBtnAutoConfig = build::FourMe ? 34 : 33;

// rpcinfo's answer for the NFS mount: a server offering NFS over UDP, or nothing.
std::string& RpcOutput() {
  // Held in a function because RunRpcInfo is a plain function that cannot carry state of its own.
  // The string outlives a test, so SetUp clears it.
  static std::string output;
  return output;
}
// Gives the same text whatever command is run and always returns 0, so a mount that fails in these
// tests does so because of the text and not because of the exit code.
int RunRpcInfo(const char* const*, std::string* out) {
  if (out) *out = RpcOutput();
  return 0;
}
constexpr ExecOps kRpcInfo = {RunRpcInfo};

// Every test here runs with the rpcinfo answer installed and empty, and with a shell recorder as a
// member, so mount and reboot commands are recorded from the start of the test.
class NetworkConfig : public SetupPageTest {
 protected:
  void SetUp() override {
    SetupPageTest::SetUp();
    Exec_Install(&kRpcInfo);
    RpcOutput().clear();
  }
  void TearDown() override {
    // Takes the table out again so that the canned answer does not reach tests that run later.
    Exec_Install(nullptr);
    SetupPageTest::TearDown();
  }
  void Device(const std::string& value) { Report(kListPath, value); }
  // Picks out the model code reads, which show whether leaving the page followed a Define.
  std::vector<std::string> ModelCodeReads(const std::vector<std::string>& sent) {
    return Containing(sent, "@Model Code");
  }
  ShellRecorder shell_;
};

TEST_F(NetworkConfig, EntrySubscribesTheTableAnewAndTheServersRowsFillIt) {
  Show(kNetworkConfig);
  // The whole list is compared, so the order counts too: the remove has to go out before the add.
  // Only swmenu5 also reads the file server's address.
  std::vector<std::string> entry = {"remove Engineering Setup@System@Network Config@List",
                                    "add Engineering Setup@System@Network Config@List"};
  if (!build::FourMe) entry.push_back("read Info@System Setup Data@NFS Server");
  EXPECT_EQ(Sent(), entry);
  // swmenu5 shows the device id in column 0, which moves the name to column 1.
  const int32_t name = build::FourMe ? 0 : 1;
  Device("PNL001D001,PNL1,192.168.10.11,192.168.20.11,192.168.30.11");
  Device("SWR001D001,SWR1,192.168.10.21,192.168.20.21,192.168.30.21");
  // Same device id as the line before, so it overwrites that row instead of adding one: the count
  // stays at 2 and the name becomes SWR1-A.
  Device("SWR001D001,SWR1-A,192.168.10.22,192.168.20.22,192.168.30.22");
  // A line with only four fields is ignored and takes no row.
  Device("DME001D001,DME1,only four,fields");
  EXPECT_EQ(List_GetRowCount(1), 2);
  // Five fields: a further comma stays in the last one.
  Device("DME001D002,DME2,192.168.10.31,192.168.20.31,10.0.0.1,x");
  ASSERT_EQ(List_GetRowCount(1), 3);
  EXPECT_STREQ(NetworkDevices[2].periph_lan, "10.0.0.1,x");
  EXPECT_EQ(Cell(1, name, 2), "DME2");
  EXPECT_EQ(Cell(1, name, 1), "SWR1-A");
  if (!build::FourMe) {
    EXPECT_EQ(Row(1, 1, 5), (std::vector<std::string>{"SWR001D001", "SWR1-A", "192.168.10.22", "192.168.20.22",
                                                      "192.168.30.22"}));
  }
  // The word alone, in place of a device line, empties the table.
  Device("KILL");
  EXPECT_EQ(List_GetRowCount(1), 0);
  // 64 rows are shown; a 65th device finds none.
  std::vector<std::string> lines;
  // Each id is new, so each line needs its own row. DEV64 takes the last one, and DEV65 is dropped
  // without overwriting it.
  for (int32_t n = 1; n <= 65; ++n)
    lines.push_back(std::string(kListPath) + "#DEV" + std::to_string(n) + ",UNIT" + std::to_string(n) + ",a,b,c");
  Push(lines);
  EXPECT_EQ(List_GetRowCount(1), NETWORK_DEVICES);
  EXPECT_EQ(Cell(1, name, 63), "UNIT64");
  // Leaving empties the table; nothing is removed.
  ASSERT_EQ(CreatePage(kOtherPage), 0);
  EXPECT_EQ(NetworkDevices[0].device_id[0], '\0');
  EXPECT_TRUE(Containing(Sent(), "Network Config@List").empty());
}

TEST_F(NetworkConfig, DefineWritesTheFlashAndLeavingThenReadsTheModelCodes) {
  Show(kNetworkConfig);
  // Leaving without a Define must read no model codes; this is the case that the end of the test
  // is compared with.
  ASSERT_EQ(CreatePage(kOtherPage), 0);
  EXPECT_TRUE(ModelCodeReads(Sent()).empty());
  Show(kNetworkConfig);
  Sent();
  TouchButton(kBtnDefine);
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_STREQ(TopPane()->title, "Define");
  EXPECT_STREQ(Popup_Text(GetTopPopup()),
               "This operation will cause the data to be\noverwritten in the flash memory.\n\nContinue?");
  std::string box_text;
  // The progress box is open only while the touch of Yes is being handled and is gone when
  // TouchPaneKey returns. Its text is therefore caught from inside the first delay that finds it
  // open.
  clock_.OnDelay([&](uint32_t) {
    if (box_text.empty() && Box_GetOpenKind() == BOX_PROGRESS) box_text = BoxCurrent.text;
  });
  clock_.ClearDelays();
  TouchPaneKey(kPaneYes);
  // The hook refers to a local string, so it is removed as soon as the touch is over.
  clock_.OnDelay(nullptr);
  EXPECT_EQ(box_text, "Wait a moment, please.");
  // 50 delays of 98 ms make a wait of 4.9 s.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(50, 98));
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Engineering Setup@System@Network Config@Define#true"});
  ASSERT_EQ(CreatePage(kOtherPage), 0);
  EXPECT_FALSE(ModelCodeReads(Sent()).empty());
}

TEST_F(NetworkConfig, AutoConfigWaitsTwentySecondsAndBuildsThePageAgain) {
  Show(kNetworkConfig);
  Sent();
  TouchButton(kBtnAutoConfig);
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "Are you sure?");
  clock_.ClearDelays();
  TouchPaneKey(kPaneYes);
  // 100 delays of 200 ms make the twenty seconds.
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(100, 200));
  EXPECT_EQ(Sent(), (std::vector<std::string>{"put Engineering Setup@System@Network Config@Network Auto Config#true",
                                              "put Info@Self Diagnosis Notice@PNL#true",
                                              "read Engineering Setup@Switcher@SDI I/F@DME1",
                                              "read Engineering Setup@Switcher@SDI I/F@DME2"}));
  // The page is built again by requesting its own id.
  EXPECT_EQ(RequestedPageId, kNetworkConfig);
  EXPECT_EQ(Box_GetOpenKind(), 0);
}

TEST_F(NetworkConfig, NoOnTheConfirmPanesSendsNothing) {
  Show(kNetworkConfig);
  Sent();
  clock_.ClearDelays();
  TouchButton(kBtnAutoConfig);
  // Key 2 is the No of both panes. Besides sending nothing, it must not start the waits that
  // follow a Yes.
  TouchPaneKey(2);
  TouchButton(kBtnDefine);
  TouchPaneKey(2);
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{});
}

class NetworkConfigFileServer : public NetworkConfig {
 protected:
  // The skip comes after the base SetUp, so the fixture is complete when TearDown runs; the test
  // body itself is not run.
  void SetUp() override {
    NetworkConfig::SetUp();
    if (build::FourMe) GTEST_SKIP() << "swmenu4 has no file-server items";
  }
};

TEST_F(NetworkConfigFileServer, AMountThatFailsSaysSoAndAMountedServerCannotBeChanged) {
  SafeStrCopy(NfsServerAddress, "10.0.0.5", sizeof NfsServerAddress);
  Show(kNetworkConfig);
  EXPECT_EQ(Cell(2, 0, 0), "10.0.0.5");
  EXPECT_EQ(BT_GetInhibit(51), 0);
  // The rpcinfo answer is still empty, so no NFS service is found, the mount is given up and the
  // key goes out again.
  TouchButton(52);
  EXPECT_EQ(NfsMounted, 0);
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_STREQ(TopPane()->title, "Error");
  EXPECT_STREQ(Popup_Text(GetTopPopup()), "It failed.\nPlease confirm the server address.");
  TouchPaneKey(1);
  EXPECT_EQ(BT_IsOn(52), 0);

  // One line of rpcinfo's table: program, version, protocol, port and service. With it, the same
  // touch goes on to the mount command.
  RpcOutput() = "    100003    3   udp   2049  nfs\n";
  TouchButton(52);
  EXPECT_EQ(NfsMounted, 1);
  EXPECT_EQ(GetTopPopup(), 0);
  EXPECT_TRUE(Has(shell_.Commands(), "/bin/mount -t nfs 10.0.0.5:/qtrfiles /var/nfs -o retrans=5,soft,tcp"));
  EXPECT_EQ(BT_IsOn(52), 1);
  // The address key is grey for as long as the server is mounted. The next touch of the mount key
  // unmounts it and releases the address key.
  EXPECT_EQ(BT_GetInhibit(51), 1);
  TouchButton(52);
  EXPECT_EQ(NfsMounted, 0);
  EXPECT_EQ(BT_GetInhibit(51), 0);
}

TEST_F(NetworkConfigFileServer, OnlyAnAddressTheMountCanUseIsPut) {
  SafeStrCopy(NfsServerAddress, "10.0.0.1", sizeof NfsServerAddress);
  Show(kNetworkConfig);
  Sent();
  TouchButton(51);
  ASSERT_EQ(Box_GetOpenKind(), BOX_KEYBOARD);
  EXPECT_STREQ(BoxCurrent.title, "Server Address");
  EXPECT_EQ(BoxCurrent.max_length, 16);
  EXPECT_STREQ(BoxCurrent.entry, "10.0.0.1");
  // The address becomes part of the mount command, and an entry with a semicolon is dropped
  // without a put. Letters, digits, dots and a hyphen pass, as the host name below shows.
  AnswerKeyboard("10.0.0.5;x");
  EXPECT_EQ(Sent(), std::vector<std::string>{});
  TouchButton(51);
  AnswerKeyboard("nfs-host.local");
  EXPECT_EQ(Sent(), std::vector<std::string>{"put Info@System Setup Data@NFS Server#nfs-host.local"});
  // The cell shows what the server reports, up to 31 characters.
  Report("Info@System Setup Data@NFS Server", "a-long-file-server-name.example");
  EXPECT_EQ(Cell(2, 0, 0), "a-long-file-server-name.example");
}

TEST_F(NetworkConfigFileServer, ALockedPageGreysItsButtons) {
  // The lock is set before the page is shown, so the keys are already grey at entry.
  LockItems[LockItem_Find(kNetworkConfig)].locked = 1;
  Show(kNetworkConfig);
  for (int32_t id : {33, 38, 51, 52}) EXPECT_EQ(BT_GetInhibit(id), 1) << id;
  // The server's address redraws the cell but does not release the file-server key.
  Report("Info@System Setup Data@NFS Server", "10.0.0.7");
  EXPECT_EQ(Cell(2, 0, 0), "10.0.0.7");
  EXPECT_EQ(BT_GetInhibit(51), 1);
}

class NetworkConfigGroupId : public NetworkConfig {
 protected:
  void SetUp() override {
    NetworkConfig::SetUp();
    if (!build::FourMe) GTEST_SKIP() << "the Group ID is swmenu4's";
  }
};

TEST_F(NetworkConfigGroupId, ANewGroupIdIsShownAndTheSystemRestarts) {
  Show(kNetworkConfig);
  // The key that opens a keypad.
  Tick(10);
  EXPECT_TRUE(ShowsImage(112, 360, IMG_JMP_10_p0));
  TouchButton(33);
  ASSERT_EQ(Box_GetOpenKind(), BOX_NUMPAD);
  EXPECT_STREQ(BoxCurrent.title, "Group ID");
  EXPECT_EQ(BoxCurrent.minimum, 1);
  EXPECT_EQ(BoxCurrent.maximum, 8);
  // A number within the keypad's range of 1 to 8 leads to the restart question; the restart waits
  // for its answer.
  TypeNumber("3");
  ASSERT_NE(GetTopPopup(), 0);
  EXPECT_STREQ(Popup_Text(GetTopPopup()),
               "The new setting will take effect after restart.\nSelecting No will discard the new setting.\n\nDo "
               "you want to restart the UI software now?");
  // The touch runs inside LogEcho because the log line is written while Yes is being handled.
  const std::string log = LogEcho([&] { TouchPaneKey(kPaneYes); });
  EXPECT_NE(log.find("Set Group ID = 3"), std::string::npos);
  EXPECT_EQ(Cell(2, 0, 0), "3");
  // The full list is compared, so the reboot must be the only command run.
  EXPECT_EQ(shell_.Commands(), std::vector<std::string>{"/sbin/reboot"});
}

}  // namespace
