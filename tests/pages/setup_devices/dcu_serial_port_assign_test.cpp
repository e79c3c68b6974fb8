// Engineering Setup > DCU > Serial Port Assign: the subscriptions of both DCUs' serial ports, the
// shown active ports, the port commands and the way to the setting pages.
#include <string>
#include <vector>

#include "tests/pages/setup_devices/dcu_serial_harness.h"
#include "tests/support/setup_lock.h"

namespace {

using namespace dcu_serial_test;

// The tests play both user and server: Show enters the page, ShowPorts and Push deliver values as
// the server would, touches work the rows and keys, and Sent or Puts returns the command lines
// that resulted. Reading those lines also takes them out of the log, so each check sees just what
// happened since the last one. The page's state lies in the global SerialPortAssign, with a shown
// count and a selected row for each DCU, which the fixture resets before each test. Port values
// must be pushed after Show, because the list holds only ports reported active.
class SerialPortAssignPage : public DcuSerialTest {
 protected:
  // Serial Port Assign with DCU1's ports 3 (VTR, SCU 2), 5 (DDR VDCP, SCU 1) and 12 (P-Bus, no SCU).
  void ShowThreePorts() {
    Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
    ShowPorts(kRoot1, {{3, "VTR", "SCU2", "CAM"}, {5, "DDR VDCP", "SCU1", "DDR"}, {12, "P-Bus", "No Assign", "PB"}});
    // Throws away the lines that entering the page sent, so that a later check of Sent holds only
    // what the test itself caused.
    Sent();
  }
};

TEST_F(SerialPortAssignPage, EntrySubscribesEveryPortItemOfBothDcusAndLeavingRemovesThem) {
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  const std::vector<std::string> sent = Sent();
  EXPECT_EQ(Starting(sent, "read "), (std::vector<std::string>{"read " + kRoot1 + "@Active Status",
                                                                "read " + kRoot2 + "@Active Status"}));
  const std::vector<std::string> adds = Starting(sent, "add " + std::string("Engineering Setup@DCU"));
  // 3 items x 2 DCUs x 30 ports make 180. The order is item, then DCU, then port, so an index is
  // item * 60 + dcu * 30 + port - 1: the last name of DCU2 is 120 + 30 + 29 = 179.
  ASSERT_EQ(adds.size(), 180u);
  EXPECT_EQ(adds[0], "add " + kRoot1 + "@SCU Select@1");
  EXPECT_EQ(adds[29], "add " + kRoot1 + "@SCU Select@30");
  EXPECT_EQ(adds[30], "add " + kRoot2 + "@SCU Select@1");
  EXPECT_EQ(adds[60], "add " + kRoot1 + "@Device Type Set@1");
  EXPECT_EQ(adds[120], "add " + kRoot1 + "@Name Set@1");
  EXPECT_EQ(adds[179], "add " + kRoot2 + "@Name Set@30");
  Show(DCU_INPUT_CONFIG_PAGE);
  // The first 21 characters are "Engineering Setup@DCU", without the number, so the removals of
  // both DCUs match; the loop below then keeps only the serial port ones.
  const std::vector<std::string> removes = Starting(Sent(), "remove " + kRoot1.substr(0, 21));
  std::vector<std::string> serial;
  for (const std::string& l : removes)
    if (l.find("Serial Port Assign") != std::string::npos) serial.push_back(l);
  ASSERT_EQ(serial.size(), 180u);
  for (size_t i = 0; i < serial.size(); ++i) EXPECT_EQ(serial[i], "remove" + adds[i].substr(3));
}

TEST_F(SerialPortAssignPage, OnlyActivePortsAreShownAndAShortStatusIsIgnored) {
  ShowThreePorts();
  EXPECT_EQ(SerialPortAssign.shown[0], 3);
  // The labels fit six ports to a group, with the first group numbered 2: port 3 is 2-3, and port
  // 12 is (12 - 1) / 6 + 2 = 3 and (12 - 1) % 6 + 1 = 6.
  EXPECT_EQ(CellOf(1, 1, 0), "2-3");
  EXPECT_EQ(CellOf(1, 2, 1), "DDR VDCP");
  EXPECT_EQ(CellOf(1, 1, 2), "3-6");
  EXPECT_EQ(CellOf(1, 4, 0), "2");
  EXPECT_EQ(CellOf(1, 4, 2), " ");
  // 1 and 255 show a port, 2 hides it; a value of 29 fields changes nothing.
  std::string status = "255,2";
  // Ports 3 to 30 follow the two fields written out, which makes the full 30 a status needs.
  for (int i = 3; i <= 30; ++i) status += ",0";
  Push(kRoot1 + "@Active Status#" + status);
  EXPECT_EQ(SerialPortAssign.shown[0], 1);
  EXPECT_EQ(CellOf(1, 1, 0), "2-1");
  Push(kRoot1 + "@Active Status#" + status.substr(0, status.size() - 2));
  EXPECT_EQ(SerialPortAssign.shown[0], 1);
  PortRow(0);
  // Thirty zeros are a complete status, so this one is taken: the list empties and the port knob
  // has no row left to stand on.
  Push(Active(kRoot1, {}));
  EXPECT_EQ(SerialPortAssign.shown[0], 0);
  EXPECT_EQ(SerialPortAssign.selected[0], 0);
  EXPECT_TRUE(KnobEmpty(1));
  EXPECT_EQ(CellOf(1, 1, 0), " ");
}

// On entry the knobs wait for the ports' values: the type row kept from the last visit shows again
// when the values name the selected port's type.
TEST_F(SerialPortAssignPage, TheKnobsWaitForThePortValuesOnEntry) {
  ShowThreePorts();
  PortRow(1);
  TypeRow(7);
  // Knobs count from 1 and rows from 0, so type row 7 reads 8.
  ASSERT_EQ(KnobValue(2), 8);
  Show(DCU_INPUT_CONFIG_PAGE);
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  EXPECT_TRUE(KnobEmpty(1));
  EXPECT_TRUE(KnobEmpty(2));
  ShowPorts(kRoot1, {{3, "VTR", "SCU2", "CAM"}, {5, "DDR VDCP", "SCU1", "DDR"}, {12, "P-Bus", "No Assign", "PB"}});
  EXPECT_EQ(KnobValue(1), 2);
  // The port selection survived the visit elsewhere, but the type knob moves from 8 to 5, because
  // port 5's reported type is row 4 of the type list.
  EXPECT_EQ(KnobValue(2), 5) << "DDR VDCP";
}

TEST_F(SerialPortAssignPage, ScuKeysToggleThePortsScuAndNamesAreTrimmed) {
  ShowThreePorts();
  PortRow(0);  // port 3, SCU 2
  // Key 36 stands for SCU2. Port 3 already has it and is released; port 5 below has SCU1 and is
  // moved over.
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRoot1 + "@SCU Select@3#No Assign"});
  PortRow(1);  // port 5, SCU 1
  TouchButton(36);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRoot1 + "@SCU Select@5#SCU2"});
  TouchButton(50);
  AnswerKeyboard("  CAM A  ");
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRoot1 + "@Name Set@5#CAM A"});
  TouchButton(50);
  AnswerKeyboard("ABCDEFGHIJKLMNOPQRST");
  // Twenty characters went in and sixteen are sent.
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRoot1 + "@Name Set@5#ABCDEFGHIJKLMNOP"});
  // A line end in the text cannot start a second command.
  TouchButton(50);
  AnswerBoxWith("CAM\nput X#1");
  // Sent is compared here instead of Puts, so an extra line of any kind would fail the test, not
  // just a second put.
  EXPECT_EQ(Sent(), std::vector<std::string>{"put " + kRoot1 + "@Name Set@5#CAM"});
  TouchButton(54);
  EXPECT_EQ(Puts(), (std::vector<std::string>{"put " + kRoot1 + "@Device Type Set@5#No Assign",
                                              "put " + kRoot1 + "@SCU Select@5#No Assign",
                                              "put " + kRoot1 + "@Name Clear#5"}));
  TypeRow(3);
  TouchButton(49);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRoot1 + "@Device Type Set@5#DDR VD9P"});
  TouchButton(51);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRoot1 + "@Name Clear#5"});
}

TEST_F(SerialPortAssignPage, PortSettingOpensThePageOfThePortsTypeOnly) {
  ShowThreePorts();
  Push(Port(kRoot1, 5, "DDR VDCP", "SCU1", "DDR"));
  PortRow(1);
  EXPECT_FALSE(Greyed(52));
  TouchButton(52);
  // The touch only requests a page; the change shows in CurrentPageId after this pass.
  Pass();
  EXPECT_EQ(CurrentPageId, DCU_VDCP_SETTING_PAGE);
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  ShowPorts(kRoot1, {{3, "Mixer NIXO-II", "SCU2", "M"}, {5, "No Assign", "SCU1", "N"}, {12, "P-Bus", "No Assign", "PB"}});
  for (int row : {0, 1}) {
    PortRow(row);
    EXPECT_TRUE(Greyed(52)) << row;
    // A grey key cannot show what its handler does, so the key's message is posted directly; the
    // handler has to refuse these types by itself.
    DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@Engineering Setup@DCU@Serial Port Assign@Port Setting"),
                    reinterpret_cast<intptr_t>("*"), 0, 0);
    EXPECT_EQ(RequestedPageId, 0u) << row;
  }
  PortRow(2);  // P-Bus without an SCU
  // A missing SCU is handled differently from a type without a page: the key stays lit, yet
  // pressing it requests nothing.
  EXPECT_FALSE(Greyed(52));
  TouchButton(52);
  EXPECT_EQ(RequestedPageId, 0u);
  // A touch on a row past the shown ports changes nothing.
  PortRow(9);
  EXPECT_EQ(SerialPortAssign.selected[0], 2);
  EXPECT_EQ(KnobValue(1), 3);
}

TEST_F(SerialPortAssignPage, TheSecondDcuHasItsOwnRowsAndSelection) {
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  ShowPorts(kRoot2, {{1, "VTR", "SCU3", "B1"}, {2, "VTR", "SCU3", "B2"}});
  EXPECT_EQ(SerialPortAssign.shown[0], 0);
  EXPECT_NE(CellOf(1, 2, 0), "VTR") << "DCU1 stays shown";
  TouchButton(34);
  EXPECT_TRUE(On(34));
  EXPECT_EQ(CellOf(1, 3, 1), "B2");
  Knob(1, 2);
  EXPECT_EQ(SerialPortAssign.selected[1], 1);
  // Key 37 stands for SCU3, which port 2 already has, so it is released; the path must name DCU2,
  // the one now shown.
  TouchButton(37);
  EXPECT_EQ(Puts(), std::vector<std::string>{"put " + kRoot2 + "@SCU Select@2#No Assign"});
  TouchButton(33);
  EXPECT_EQ(SerialPortAssign.dcu, 0);
}

TEST_F(SerialPortAssignPage, TheSetupLockGreysTheEditingKeysOnly) {
  ScopedSetupLock lock(DCU_SERIAL_PORT_ASSIGN_PAGE);
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  ShowPorts(kRoot1, {{3, "VTR", "SCU2", "CAM"}});
  for (int32_t id : {35, 36, 37, 49, 50, 51, 54}) EXPECT_TRUE(Greyed(id)) << id;
  for (int32_t id : {33, 34, 52}) EXPECT_FALSE(Greyed(id)) << id;
  // What only looks or navigates still works under the lock: changing the DCU, selecting a port
  // and opening its setting page.
  TouchButton(34);
  EXPECT_EQ(SerialPortAssign.dcu, 1);
  TouchButton(33);
  PortRow(0);
  TouchButton(52);
  Pass();
  EXPECT_EQ(CurrentPageId, DCU_VTR_SETTING_PAGE);
}

TEST_F(SerialPortAssignPage, TheTypeListHoldsTheBuildsTypes) {
  Show(DCU_SERIAL_PORT_ASSIGN_PAGE);
  EXPECT_EQ(DcuDeviceTypeCount, build::FourMe ? 9 : 10);
  EXPECT_EQ(List_GetRowCount(2), DcuDeviceTypeCount);
  EXPECT_EQ(DcuSerialPortAssignLists[1].visible_rows, DcuDeviceTypeCount) << "a row for each type, none empty";
  EXPECT_EQ(CellOf(2, 1, 6), build::FourMe ? "Extended VTR" : "DDR Odetics");
  const KnobObject* types = KnobWithId(2);
  ASSERT_NE(types, nullptr);
  EXPECT_EQ(types->maximum, DcuDeviceTypeCount);
  // A type row out of the table is not taken.
  DispatchMessage(LMSG_LISTSEL, 2, 10, 0, 0);
  // The last valid row is 8 or 9 depending on the build, so row 10 is out of range in both.
  EXPECT_LT(SerialPortAssign.type_row, DcuDeviceTypeCount);
  // swmenu4 has no DDR Odetics page and no second DDR VDCP layout.
  for (uint32_t id : {DCU_ODETICS_SETTING_PAGE, DCU_VDCP_0040_SETTING_PAGE})
    EXPECT_EQ(FindPage_Plain(0, id) != nullptr, !build::FourMe) << std::hex << id;
  if (build::FourMe) {
    EXPECT_EQ(LabelOf(38), "Device\nAssign");
    TouchButton(38);
    EXPECT_EQ(RequestedPageId, PNL_DCU_SERIAL_ASSIGN_PAGE);
  } else {
    EXPECT_EQ(ButtonOf(38), nullptr);
  }
}

}  // namespace
