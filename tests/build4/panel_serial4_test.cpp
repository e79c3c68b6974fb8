// Engineering Setup > Panel > Device Interface > Serial Port Assign: the panel's REMOTE1-REMOTE4
// with their device type and name as the server reports them, the port commands and the way to
// the setting page of a port's device.
#include <string>
#include <vector>

#include "build4/panel_serial4.h"
#include "tests/pages/setup_devices/dcu_serial_harness.h"
#include "tests/build4/panel4_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace dcu_serial_test;

const std::string kAssign = PNL_SERIAL_ASSIGNMENT;

class PanelSerialTest : public panel4_test::SettledPageTest<DcuSerialTest> {
 protected:
  void SetUp() override {
    SettledPageTest::SetUp();
    for (PanelSerialPortRecord& r : PanelSerialPorts) r = PanelSerialPortRecord{};
    PanelSerialCurrentPort = 0;
  }
  void RemoteRow(int32_t row) { TouchRowOf(1, 110, 76, 4, row); }
  void TypeListRow(int32_t row) { TouchRowOf(2, 544, 76, 9, row); }
  void ShowAssign() {
    Show(PNL_SERIAL_PORT_ASSIGN_PAGE);
    Sent();
  }
  static std::string TypeLine(int port, const std::string& type) {
    return kAssign + "@Device Type Set@" + std::to_string(port) + "#" + type;
  }
  // The server's answers to the page's subscriptions: every port unassigned with its default name.
  void AnswerAdds() {
    for (int port = 1; port <= 4; ++port)
      Push({TypeLine(port, "No Assign"), kAssign + "@Name@" + std::to_string(port) + "#REMOTE" + std::to_string(port)});
  }
};

TEST_F(PanelSerialTest, EntryAddsTypeThenNameOfEachPortAndLeavingRemovesThem) {
  Show(PNL_SERIAL_PORT_ASSIGN_PAGE);
  std::vector<std::string> adds = Starting(Sent(), "add " + kAssign);
  ASSERT_EQ(adds.size(), 8u);
  for (int n = 1; n <= 4; ++n) {
    EXPECT_EQ(adds[2 * (n - 1)], "add " + kAssign + "@Device Type Set@" + std::to_string(n));
    EXPECT_EQ(adds[2 * (n - 1) + 1], "add " + kAssign + "@Name@" + std::to_string(n));
  }
  EXPECT_EQ(CellOf(2, 1, 5), "Extended VTR");
  EXPECT_EQ(CellOf(2, 0, 3), "4");
  Show(PNL_GPI_OUTPUT_PAGE);
  const std::vector<std::string> removes = Starting(Sent(), "remove " + kAssign);
  ASSERT_EQ(removes.size(), 8u);
  for (size_t i = 0; i < removes.size(); ++i) EXPECT_EQ(removes[i], "remove" + adds[i].substr(3));
}

TEST_F(PanelSerialTest, ATypeValueFillsTheRecordAndPortSettingOpensItsPage) {
  ShowAssign();
  ASSERT_EQ(CurrentPageId, PNL_SERIAL_PORT_ASSIGN_PAGE);
  Push(TypeLine(3, "VTR"));
  EXPECT_STREQ(PanelSerialPorts[2].port_number, "3");
  EXPECT_STREQ(PanelSerialPorts[2].device_type, "VTR");
  EXPECT_EQ(CellOf(1, 0, 2), "3");
  EXPECT_EQ(CellOf(1, 1, 2), "VTR");
  RemoteRow(2);
  EXPECT_EQ(PanelSerialCurrentPort, 2u);
  EXPECT_EQ(KnobValue(1), 3);
  EXPECT_FALSE(Greyed(52));
  Push(TypeLine(3, "VTR"));
  EXPECT_EQ(RequestedPageId, 0u);  // only the key opens the setting page
  TouchButton(52);
  EXPECT_EQ(RequestedPageId, PNL_VTR_SETTING_PAGE);
  RequestedPageId = 0;
  // "No Assign" greys Port Setting; a type of another client's ("DDR VD9P") releases it, opens nothing.
  Push(TypeLine(3, "No Assign"));
  EXPECT_TRUE(Greyed(52));
  Push(TypeLine(3, "DDR VD9P"));
  EXPECT_FALSE(Greyed(52));
  TouchButton(52);
  EXPECT_EQ(RequestedPageId, 0u);
  // Texts are cut to their 16 characters; paths of another shape or port change nothing.
  Push({kAssign + "@Name@3#ABCDEFGHIJKLMNOPQRST", TypeLine(5, "VTR"), TypeLine(0, "VTR"),
        kAssign + "@Device Type Set@1@2#VTR"});
  EXPECT_STREQ(PanelSerialPorts[2].name, "ABCDEFGHIJKLMNOP");
  EXPECT_EQ(CellOf(1, 2, 2), "ABCDEFGHIJKLMNOP");
  for (int p : {0, 1, 3}) EXPECT_STREQ(PanelSerialPorts[p].device_type, "") << p;
}

// The records outlive the page (the Device Assign page fills them too), but a row shows only what
// the server reports while the page is open: a type value the number and type, a name value the name.
TEST_F(PanelSerialTest, ARowShowsWhatTheServerReportsOnThisVisit) {
  PanelSerialPort_StoreDeviceType(3, "VTR");
  PanelSerialPort_StoreName(3, "CAM 3");
  ShowAssign();
  const auto blank = [](const std::string& cell) { return cell.empty() || cell == "(null)"; };
  for (int32_t column = 0; column < 3; ++column) EXPECT_TRUE(blank(CellOf(1, column, 2))) << column;
  Push(TypeLine(3, "P-Bus"));
  EXPECT_EQ(CellOf(1, 0, 2), "3");
  EXPECT_EQ(CellOf(1, 1, 2), "P-Bus");
  EXPECT_TRUE(blank(CellOf(1, 2, 2)));
  Push(kAssign + "@Name@3#CAM 3");
  EXPECT_EQ(CellOf(1, 2, 2), "CAM 3");
  EXPECT_TRUE(blank(CellOf(1, 1, 1)));
}

TEST_F(PanelSerialTest, TheKeysSendTheAssignmentPuts) {
  ShowAssign();
  AnswerAdds();
  RemoteRow(1);
  TouchButton(50);
  AnswerKeyboard("  Cam 1/2");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@Name@2#__Cam_1_2"});
  EXPECT_STREQ(PanelSerialPorts[1].name, "__Cam_1_2");
  TouchButton(50);
  AnswerBoxWith("CAM\nput X#1");
  EXPECT_EQ(Sent(), std::vector<std::string>{"put " + kAssign + "@Name@2#CAM"});
  TouchButton(50);
  AnswerBoxWith("");
  EXPECT_EQ(Sent(), std::vector<std::string>{"put " + kAssign + "@Name@2#"});
  TouchButton(50);
  EXPECT_EQ(BoxCurrent.max_length, 16);
  AnswerBoxWith("");
  Sent();
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@Name@2#REMOTE2"});
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kAssign + "@Device Type Set@2#No Assign",
                                              "put " + kAssign + "@Name@2#REMOTE2"}));
  TypeListRow(4);
  EXPECT_EQ(KnobValue(2), 5);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@Device Type Set@2#Simple VDCP"});
  Knob(1, 4);
  Knob(2, 2);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@Device Type Set@4#P-Bus"});
  // The table changes only when the server reports the new values.
  EXPECT_STREQ(PanelSerialPorts[3].device_type, "No Assign");
}

// The device type list in its order, each type's setting page, and each port's default name.
TEST_F(PanelSerialTest, EachTypeOpensItsSettingPageAndEachPortClearsToItsOwnName) {
  ShowAssign();
  struct Type {
    const char* number;
    const char* name;
    uint32_t page;
  };
  const Type types[] = {{"1", "No Assign", 0},          {"2", "P-Bus", 0x73250006},
                        {"3", "VTR", 0x73250007},       {"4", "DDR VDCP", 0x73250009},
                        {"5", "Simple VDCP", 0x73250011}, {"6", "Extended VTR", 0x73250010}};
  AnswerAdds();
  RemoteRow(0);
  for (int32_t row = 0; row < 6; ++row) {
    const Type& t = types[row];
    EXPECT_EQ(CellOf(2, 0, row), t.number);
    EXPECT_EQ(CellOf(2, 1, row), t.name);
    Push(TypeLine(1, t.name));
    RequestedPageId = 0;
    TouchButton(52);
    EXPECT_EQ(RequestedPageId, t.page) << t.name;
  }
  RequestedPageId = 0;
  for (int32_t port = 1; port <= 4; ++port) {
    Knob(1, port);
    TouchButton(51);
    EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kAssign + "@Name@" + std::to_string(port) + "#REMOTE" +
                                               std::to_string(port)});
  }
}

TEST_F(PanelSerialTest, TheSetupLockGreysTheEditingKeysOnly) {
  ScopedSetupLock lock(PNL_SERIAL_PORT_ASSIGN_PAGE);
  ShowAssign();
  Push(TypeLine(1, "P-Bus"));
  for (int32_t id : {49, 50, 51, 54}) EXPECT_TRUE(Greyed(id)) << id;
  for (int32_t id : {38, 52}) EXPECT_FALSE(Greyed(id)) << id;
  TouchButton(52);
  EXPECT_EQ(RequestedPageId, PNL_PBUS_SETTING_PAGE);
  RequestedPageId = 0;
  // Device Assign leads to the DCU Serial Port/KFX Assign page with the panel's ports.
  TouchButton(38);
  Pass();
  EXPECT_EQ(CurrentPageId, 0x73250004u);
}

TEST_F(PanelSerialTest, TheStoresOfTheDeviceAssignPageKeepTheRecords) {
  const PanelSerialPortRecord* records = nullptr;
  EXPECT_EQ(PanelSerialPort_Records(&records), 4);
  EXPECT_EQ(records, PanelSerialPorts);
  EXPECT_EQ(PanelSerialPort_StoreDeviceType(4, "Extended VTR"), 0);
  EXPECT_EQ(PanelSerialPort_StoreName(4, "A NAME LONGER THAN SIXTEEN"), 0);
  EXPECT_STREQ(PanelSerialPorts[3].port_number, "4");
  EXPECT_STREQ(PanelSerialPorts[3].device_type, "Extended VTR");
  EXPECT_STREQ(PanelSerialPorts[3].name, "A NAME LONGER TH");
  for (int32_t bad : {0, 5, -1}) {
    EXPECT_EQ(PanelSerialPort_StoreName(bad, "X"), -1);
    EXPECT_EQ(PanelSerialPort_StoreDeviceType(bad, "X"), -1);
  }
}

}  // namespace
