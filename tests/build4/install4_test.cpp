// swmenu4's New Install search of the USB disk and its System Maintenance disk format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/listeners.h"
#include "core/pages.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "pages/setup_system/maintenance.h"
#include "pages/setup_system/new_install.h"
#include "tests/pages/setup_system/install_harness.h"

namespace {

constexpr int32_t kBtnSet = 49, kBtnInstall = 51, kBtnHddFormat = 49;
constexpr int32_t kBoxYes = 16, kBoxOk = 16, kBoxNo = 32;
const char* const kNotFound = "Not Found.\n\nThe software package does not exist\non the removable disk.";

class Install4 : public InstallPageTest {
 protected:
  void SetUp() override {
    InstallPageTest::SetUp();
    SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1/", sizeof GL_ImportDataPath);
    Units(2048, 0);
  }
  void Package(const std::string& folder, const std::string& text) {
    DeviceFile("/mnt/usb/usb1/" + folder + "/install.cfg", text);
  }
  void Enter() {
    Show(NEW_INSTALL_PAGE);
    ASSERT_TRUE(RunUntil([] { return GetTopPopup() == 0; }));
  }
  static const NewInstallPackage& Shown(int32_t i) { return NewInstallPackages[NewInstallSortIndex[i]]; }
};

TEST_F(Install4, PackagesOfTheImportFolderHighestVersionFirst) {
  Package("a", "TITLE HZN3800 Menu\nversion 1.20\nTARGET MENU\n");
  Package("b", "TITLE HZN3800 Menu\nVERSION V2.01\nTARGET MENU\n");
  Enter();
  ASSERT_EQ(NewInstallPackageCount, 2);
  EXPECT_EQ(std::string(Shown(0).path), "/mnt/usb/usb1/b/install.cfg");
  EXPECT_STREQ(Shown(1).version, "V1.20");
  EXPECT_STREQ(Shown(1).target, "MENU");
  EXPECT_EQ(ReadFile(root_.At(GL_TempFile)), "/mnt/usb/usb1/a/install.cfg\n/mnt/usb/usb1/b/install.cfg\n");
  EXPECT_EQ(GetTopPopup(), 0);

  // A package without a TARGET line shows none of the earlier package's.
  Package("a", "TITLE HZN3800 Menu\nVERSION V1.30\n");
  Package("b", "TITLE X\nVERSION V0.1\n");
  Enter();
  for (int32_t i = 0; i < NewInstallPackageCount; ++i) EXPECT_STREQ(NewInstallPackages[i].target, "") << i;
}

// The package table holds 256 packages: of more install.cfg files the first 256 are taken.
TEST_F(Install4, TheFirst256PackagesAreTaken) {
  for (int32_t n = 0; n < 257; ++n)
    Package("p" + std::to_string(1000 + n), "TITLE HZN3800 Menu\nVERSION V1." + std::to_string(n) + "\nTARGET MENU\n");
  Enter();
  EXPECT_EQ(NewInstallPackageCount, 256);
}

TEST_F(Install4, OnlyAFolderOfTheUsbDiskIsSearched) {
  Package("a", "TITLE HZN3800 Menu\nVERSION V1.20\nTARGET MENU\n");
  DeviceFile("/mnt/data/x/install.cfg", "TITLE HZN3800 Menu\nVERSION V1.20\nTARGET MENU\n");
  for (const char* path : {"/mnt/usb/usb1/../../data/", "/mnt/data/", "mnt/usb/usb1/"}) {
    SCOPED_TRACE(path);
    SafeStrCopy(GL_ImportDataPath, path, sizeof GL_ImportDataPath);
    Show(NEW_INSTALL_PAGE);
    ASSERT_TRUE(RunUntil([] { return Box_GetOpenKind() == BOX_MESSAGE; }));
    EXPECT_EQ(NewInstallPackageCount, 0);
    EXPECT_EQ(std::string(BoxCurrent.text), kNotFound);
    EXPECT_EQ(BT_GetInhibit(kBtnSet), BT_GREYED);
    EXPECT_EQ(BT_GetInhibit(kBtnInstall), BT_GREYED);
    Box_Close();
  }
}

TEST_F(Install4, LocalDiskFormatRunsTheScriptAndRestartsOnSuccess) {
  ShellRecorder shell;
  Show(SYSTEM_MAINTENANCE_PAGE);
  ASSERT_EQ(BT_GetInhibit(kBtnHddFormat), BT_RELEASED);
  shell.SetResult(1);
  TouchButton(kBtnHddFormat);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  EXPECT_STREQ(BoxCurrent.title, "Format");
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(shell.Commands(), std::vector<std::string>{"/app/jig/script/ssd_format.sh"});
  EXPECT_EQ(std::string(BoxCurrent.text), "Failure...");
  Box_Close();
  EXPECT_EQ(shell.Commands().size(), 1u);

  shell.SetResult(0);
  TouchButton(kBtnHddFormat);
  TouchBoxKey(kBoxYes);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(std::string(BoxCurrent.text), "Success!!\n\nSystem will be restarted.");
  Sent();
  clock_.ClearDelays();
  TouchBoxKey(kBoxOk);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
  EXPECT_FALSE(Has(Sent(), "put File@Download@ControlPanel@Reboot#true"));
  EXPECT_EQ(shell.Commands().back(), "/sbin/reboot -f");

  // No runs nothing.
  Show(SYSTEM_MAINTENANCE_PAGE);
  const size_t commands = shell.Commands().size();
  TouchButton(kBtnHddFormat);
  TouchBoxKey(kBoxNo);
  EXPECT_EQ(shell.Commands().size(), commands);
}

// The memory card of a USB row: this build's script on the device of the row, its titles, and
// its one-go refresh after a success.
TEST_F(Install4, MemoryCardFormatRunsTheUsbScriptOnTheRowsDevice) {
  constexpr int32_t kBtnFormat = 35;
  ShellRecorder shell;
  Show(SYSTEM_MAINTENANCE_PAGE);
  MaintenanceUsb[0] = MaintenanceUsbRecord{"/dev/sdb1", "100", "20", "80", "/mnt/usb/usb1"};  // the import path
  MaintenanceUsb[2] = MaintenanceUsbRecord{"/dev/sdc1", "100", "20", "80", "/mnt/usb/usb3"};
  Maintenance_RefreshUsbList();
  EXPECT_EQ(Cell(2, 1, 0), "Pr.");
  EXPECT_EQ(Cell(2, 1, 2), "");
  DispatchMessage(LMSG_KNOBVAR, 5, 3, 1, 0);
  ASSERT_EQ(List_GetCurrentRow(2), 2);
  struct Case {
    int32_t result;
    const char* title;
    const char* text;
  };
  for (const Case& c : {Case{1, "Disk Fomrat", "Failure.\n\nMake sure of the removable disk."},
                        Case{0, "Format", "Success!!"}}) {
    SCOPED_TRACE(c.result);
    shell.SetResult(c.result);
    Settle();
    TouchButton(kBtnFormat);
    ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
    EXPECT_STREQ(BoxCurrent.title, "Format");
    TouchBoxKey(kBoxYes);
    EXPECT_EQ(shell.Commands().back(), "./script/usb_format.sh /dev/sdc");
    ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
    EXPECT_STREQ(BoxCurrent.title, c.title);
    EXPECT_EQ(std::string(BoxCurrent.text), c.text);
    if (c.result != 0) Box_Close();
  }
  TouchBoxKey(kBoxOk);  // the refresh: nothing is plugged in now
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_EQ(List_GetRowCount(2), 0);
}

TEST_F(Install4, UsbRefreshListsTheStorageInOneGo) {
  Show(SYSTEM_MAINTENANCE_PAGE);
  MaintenanceUsb[3] = MaintenanceUsbRecord{"sdd1", "1", "1", "1", "/mnt/usb/usb4"};
  TouchButton(33);
  EXPECT_EQ(Box_GetOpenKind(), 0);
  EXPECT_STREQ(MaintenanceUsb[3].mount, "");  // nothing plugged in now
  EXPECT_EQ(List_GetRowCount(2), 0);
}

}  // namespace
