// swmenu4's panel serial ports on the DDR/VTR pages: the port entries 144-147 take the panel's
// device type and name, and the device assigned to such a port follows them.
#include <gtest/gtest.h>

#include <string>

#include "build4/device_ports4.h"
#include "pages/video/ddr_vtr.h"
#include "tests/pages/video/device_harness.h"

namespace {

const std::string kPanel = "Engineering Setup@Panel@Device Interface@Serial Port Assign@Assignment@";

class DevicePorts4 : public ::testing::Test {
 protected:
  void SetUp() override {
    DevicePorts_Reset();
    for (DdrVtrDeviceRow& row : DdrVtrDeviceTable) row = DdrVtrDeviceRow{};
    for (DdrVtrDeviceRow& row : DdrVtrDeviceTable) row.port = DEVICE_NONE;
  }
  void TearDown() override { DevicePorts_Reset(); }
  static int32_t Timeline(const std::string& rest, const char* value) {
    return DeviceDdrVtrTimelinePage_OnPanelPort((kPanel + rest).c_str(), value);
  }
};

TEST_F(DevicePorts4, TheTypeIsKeptOnlyWhenKnownAndPortsOutsideOneToFourAreRefused) {
  DevicePortTable[146].scu = 2;
  EXPECT_EQ(Timeline("Device Type Set@3", "P-Bus"), 0);
  EXPECT_STREQ(DevicePortTable[146].type, " ");
  EXPECT_EQ(DevicePortTable[146].scu, 0u);
  EXPECT_EQ(DeviceRewindActionPage_OnPanelPort((kPanel + "Device Type Set@3").c_str(), "VTR"), 0);
  EXPECT_STREQ(DevicePortTable[146].type, "VTR");

  for (const char* rest : {"Name@5", "Name@0", "Name@-1", "Name@x", "Name", "Name@1@2"})
    EXPECT_EQ(Timeline(rest, "Deck"), -1) << rest;
  EXPECT_EQ(DeviceDdrVtrTimelinePage_OnPanelPort(nullptr, "Deck"), -1);
  for (int32_t e = DEVICE_FIRST_PANEL_PORT; e < DEVICE_PORTS; ++e) EXPECT_STREQ(DevicePortTable[e].name, "") << e;
  // The name keeps at most 17 characters.
  EXPECT_EQ(Timeline("Name@4", "A name of twenty chars"), 0);
  EXPECT_STREQ(DevicePortTable[147].name, "A name of twenty ");
}

TEST_F(DevicePorts4, OnlyAnAssignedPortUpdatesItsDevice) {
  // Port 1 without a device: the texts, no device row.
  EXPECT_EQ(Timeline("Name@1", "Deck 1"), 0);
  EXPECT_STREQ(DevicePortTable[144].name, "Deck 1");
  for (const DdrVtrDeviceRow& row : DdrVtrDeviceTable) EXPECT_STREQ(row.name, "");

  // Port 2 assigned to device 3, which names it as its port.
  DevicePortTable[145].device = 3;
  DdrVtrDeviceTable[2].port = 145;
  DdrVtrDeviceTable[2].scu = 1;
  EXPECT_EQ(Timeline("Device Type Set@2", "DDR VD9P"), 0);
  EXPECT_EQ(Timeline("Name@2", "Server"), 0);
  EXPECT_STREQ(DdrVtrDeviceTable[2].type, "DDR VD9P");
  EXPECT_STREQ(DdrVtrDeviceTable[2].name, "Server");
  EXPECT_EQ(DdrVtrDeviceTable[2].scu, 0u);

  // A device that names another port keeps its texts.
  DdrVtrDeviceTable[2].port = 10;
  EXPECT_EQ(Timeline("Name@2", "Other"), 0);
  EXPECT_STREQ(DdrVtrDeviceTable[2].name, "Server");
}

// On the Timeline page, a panel port's name reaches the device shown in list 2 at once.
class DevicePortsPage4 : public device_test::DevicePageTest {};

TEST_F(DevicePortsPage4, TheShownDeviceOnAPanelPortRedrawsItsPortRow) {
  Show(device_test::kTimeline);
  DispatchMessage(LMSG_LISTSEL, 1, 4, 1, 0);  // DEV5 shown
  Report("Engineering Setup@Panel@Device Interface@DCU Serial Port Assign@145@Device Assign", "4");
  Report(kPanel + "Name@2", "Panel Deck");
  EXPECT_STREQ(DdrVtrDeviceTable[4].name, "Panel Deck");
  EXPECT_EQ(CellOf(2, 1, 0), "Panel Deck");
  Report(kPanel + "Device Type Set@2", "AS ES-BUS");
  EXPECT_STREQ(DdrVtrDeviceTable[4].type, "AS ES-BUS");
  // Another device shown: the port's later name changes its own device only.
  DispatchMessage(LMSG_LISTSEL, 1, 0, 1, 0);
  Report(kPanel + "Name@2", "Panel Deck 2");
  EXPECT_STREQ(DdrVtrDeviceTable[4].name, "Panel Deck 2");
  EXPECT_NE(CellOf(2, 1, 0), "Panel Deck 2");
}

TEST_F(DevicePorts4, FileListIdsAreUsedAsRead) {
  for (uint32_t v : {0u, 1u, 0x12345678u, 0xFFFFFFFFu}) EXPECT_EQ(DeviceDdrVtrFileListPage_ConvertId(v), v);
}

}  // namespace
