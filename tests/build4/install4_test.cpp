// swmenu4's New Install search of the USB disk and its System Maintenance disk format.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/listeners.h"
#include "core/log.h"
#include "core/pages.h"
#include "core/settings.h"
#include "kit/boxes.h"
#include "pages/setup_system/maintenance.h"
#include "pages/setup_system/new_install.h"
#include "tests/support/screen.h"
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

// The bar lengths a progress bar showed on the display, one per change, while the recorder lives:
// the progress box's (its bar from x + 50 on row y + 77) or the progress pane's (from x + 30 on
// row y + 77).
std::vector<int32_t>& Bars() {
  static std::vector<int32_t> bars;
  return bars;
}
int32_t BoxBar() {
  if (Box_GetOpenKind() != BOX_PROGRESS) return 0;
  return CountColour(BoxCurrent.x + 50, BoxCurrent.y + 77, BoxCurrent.x + 350, BoxCurrent.y + 77, 0xB4FFDC);
}
int32_t PaneBar() {
  const PaneRecord* p = page_test::TopPane();
  if (!p || p->type != PANE_PROGRESS) return 0;
  return CountColour(p->x + 30, p->y + 77, p->x + 370, p->y + 77, 0xAAFFF0);
}
template <int32_t (*Bar)()>
class BarRecorder {
 public:
  BarRecorder() {
    Bars().clear();
    Screen_SetUpdateObserver(Record);
  }
  ~BarRecorder() { Screen_SetUpdateObserver(nullptr); }

 private:
  static void Record(int32_t, int32_t, int32_t, int32_t) {
    const int32_t length = Bar();
    // The closing shows what lay under the bar: no bar.
    if (length > 0 && (Bars().empty() || Bars().back() != length)) Bars().push_back(length);
  }
};

// The search goes into the log as the find command it stands for.
TEST_F(Install4, TheSearchIsLoggedAsTheFindCommand) {
  ScopedEnv level("MD2LOGLEVEL", "0");
  SafeStrCopy(GL_LogFileName, "/var/log/md2.log", GL_LogFileNameSize);
  LogInit(GL_LogFileName, 1000000);
  Log_SetAllCategories(1);
  Enter();
  const std::string line =
      "] Execute: /usr/bin/find /mnt/usb/usb1/ -iname install.cfg > " + std::string(GL_TempFile) + "\n";
  EXPECT_NE(ReadFile(root_.At("/var/log/md2.log")).find(line), std::string::npos);
}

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

// The search is done at once inside the page's opening; the pane shows it move on the way: 30 %
// before the disk is searched, 70 % after (a bar of percent x 34 / 10 + 1 pixels).
TEST_F(Install4, TheSearchPaneShowsTheSearchMove) {
  Package("a", "TITLE HZN3800 Menu\nVERSION V1.20\nTARGET MENU\n");
  {
    BarRecorder<PaneBar> bars;
    Enter();
    EXPECT_EQ(Bars(), (std::vector<int32_t>{103, 239}));
  }
  EXPECT_EQ(NewInstallPackageCount, 1);
}

// The package table holds 256 packages: of more install.cfg files the first 256 are taken.
TEST_F(Install4, TheFirst256PackagesAreTaken) {
  for (int32_t n = 0; n < 257; ++n)
    Package("p" + std::to_string(1000 + n), "TITLE HZN3800 Menu\nVERSION V1." + std::to_string(n) + "\nTARGET MENU\n");
  Enter();
  EXPECT_EQ(NewInstallPackageCount, 256);
}

// The import folder is searched wherever the import path may lie; a folder the import path could
// not name is not.
TEST_F(Install4, TheImportFolderIsSearchedWhereverTheImportPathLies) {
  Package("a", "TITLE HZN3800 Menu\nVERSION V1.20\nTARGET MENU\n");
  DeviceFile("/mnt/data/x/install.cfg", "TITLE HZN3800 Menu\nVERSION V1.30\nTARGET MENU\n");
  DeviceFile("/etc/x/install.cfg", "TITLE HZN3800 Menu\nVERSION V1.40\nTARGET MENU\n");
  SafeStrCopy(GL_ImportDataPath, "/mnt/data/", sizeof GL_ImportDataPath);
  Enter();
  ASSERT_EQ(NewInstallPackageCount, 1);
  EXPECT_EQ(std::string(Shown(0).path), "/mnt/data/x/install.cfg");
  EXPECT_STREQ(Shown(0).version, "V1.30");
  for (const char* path : {"/mnt/usb/usb1/../../data/", "mnt/usb/usb1/", "/etc/"}) {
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
  const std::vector<RgbColor> failure = BoxPixels();
  Box_Close();
  Box_Open(BOX_MESSAGE, "Format", 2, BoxArg("Failure..."), 0, 0);  // the fatal icon
  Pass();
  EXPECT_TRUE(BoxPixels() == failure);
  Box_Close();
  EXPECT_EQ(shell.Commands().size(), 1u);

  shell.SetResult(0);
  TouchButton(kBtnHddFormat);
  TouchBoxKey(kBoxYes);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(std::string(BoxCurrent.text), "Success!!\n\nSystem will be restarted.");
  Sent();
  clock_.ClearDelays();
  {
    ScopedEnv level("MD2LOGLEVEL", "0");
    SafeStrCopy(GL_LogFileName, "/var/log/md2.log", GL_LogFileNameSize);
    LogInit(GL_LogFileName, 1000000);
    Log_SetAllCategories(1);
    TouchBoxKey(kBoxOk);
    EXPECT_NE(ReadFile(root_.At("/var/log/md2.log")).find("][ 10] Execute: /sbin/reboot -f\n"), std::string::npos);
  }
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

// A mounted stick's row takes its device and sizes; an absent one its device mark and keeps the
// sizes it had. The bar moves by i x 100 / 32 over the 32 entries: 0 % first, 96 % last.
TEST_F(Install4, UsbRefreshTakesTheSizesOfMountedSticksAndShowsEachEntrysProgress) {
  ShellRecorder shell;
  Show(SYSTEM_MAINTENANCE_PAGE);
  DeviceFile("/etc/auto.misc", "dos0 x\nusb1 x\n");
  DeviceFile("/dev/sda", "b");
  DeviceFile(GL_TempFile,
             "Filesystem 1K-blocks Used Available Use% Mounted on\n/dev/sda1 1000 200 800 20% /mnt/usb/dos0\n");
  MaintenanceUsb[1] = MaintenanceUsbRecord{"old", "5", "6", "7", "/mnt/old"};
  std::vector<int32_t> expected;
  for (int32_t i = 0; i < 32; ++i) {
    const int32_t length = 3 * (i * 100 / 32) + 1;
    if (expected.empty() || expected.back() != length) expected.push_back(length);
  }
  {
    BarRecorder<BoxBar> bars;
    TouchButton(33);
    EXPECT_EQ(Bars(), expected);
  }
  const MaintenanceUsbRecord& mounted = MaintenanceUsb[0];
  EXPECT_STREQ(mounted.device, "/dev/sda1");
  EXPECT_STREQ(mounted.mount, "/mnt/usb/dos0");
  EXPECT_EQ(std::vector<std::string>({mounted.size, mounted.used, mounted.free}),
            (std::vector<std::string>{"1000", "200", "800"}));
  const MaintenanceUsbRecord& absent = MaintenanceUsb[1];
  EXPECT_STREQ(absent.device, "--");
  EXPECT_STREQ(absent.mount, "/mnt/usb/usb1");
  EXPECT_EQ(std::vector<std::string>({absent.size, absent.used, absent.free}),
            (std::vector<std::string>{"5", "6", "7"}));
}

}  // namespace
