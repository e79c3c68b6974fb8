// The System Maintenance page in both programs: the clock rows, the USB list from the refresh of
// the file service, Primary, the time-outs, the disk rows, and the memory-card and HDD formats
// (handed to the recording shell; nothing real runs).
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/button_ops.h"
#include "components/panes.h"
#include "core/listeners.h"
#include "core/platform/disk_space.h"
#include "core/settings.h"
#include "core/storage.h"
#include "kit/boxes.h"
#include "pages/setup_system/maintenance.h"
#include "tests/pages/setup_system/install_harness.h"
#include "tests/support/file_service.h"
#include "tests/support/log_echo.h"

namespace {

constexpr int32_t kBtnRefresh = 33, kBtnPrimary = 34, kBtnFormat = 35, kBtnSetTime = 37, kBtnHddFormat = 49;
// The Yes of a question box and the OK of a message box are the same key id; the two names only
// show which box a step expects to find open.
constexpr int32_t kBoxYes = 16, kBoxOk = 16;

class Maintenance : public InstallPageTest {
 protected:
  // The import path and the mount flag are globals that the tests below change, so each test sets
  // them again. With usb1 as the import path, the row mounted there is the one marked "Pr."; with
  // nothing mounted, the disk list has one row.
  void SetUp() override {
    InstallPageTest::SetUp();
    NfsMounted = 0;
    SafeStrCopy(GL_ImportDataPath, "/mnt/usb/usb1/", sizeof GL_ImportDataPath);
  }
  void RefreshLine(const std::string& line) {
    // Adds one line to the answer of the next refresh, so it has to come before Refresh(). The
    // fields are the row counted from 0, the device name, three sizes and the mount path:
    // "2,sdc1,100,20,80,/mnt/usb/usb3" fills row 2 with sdc1.
    server_.WithFileService([&](FileService& f) { f.AddListingEntry("Access@UsbRefresh", line); });
  }
  // Refresh, answered by the file service, and the tick that shows the list.
  void Refresh() {
    TouchButton(kBtnRefresh);
    // Both conditions are needed: the job must be finished and its progress pane closed before the
    // tick below draws the list. A failed ASSERT here leaves only this helper, so the calling test
    // still runs on.
    ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr && GetTopPopup() == 0; }));
    Tick();
  }
  // Sends the message of a turned knob straight to the page. The USB knobs count from 1 and the
  // list rows from 0, so value 3 means row 2.
  void Knob(int32_t id, int32_t value) { DispatchMessage(LMSG_KNOBVAR, id, value, 1, 0); }
};

TEST_F(Maintenance, TheClockRowsShowTheCalendarAndTheTimeBeingSet) {
  // Set before the page is shown, because the time being set starts from the calendar at entry
  // with its seconds at zero: 05:06:07 gives 05:06:00.
  clock_.SetCalendarUtc(2031, 7, 4, 5, 6, 7);
  Show(SYSTEM_MAINTENANCE_PAGE);
  EXPECT_EQ(Row(1, 0, 2), (std::vector<std::string>{"Current", "Jul  4 05:06:07 2031"}));
  EXPECT_EQ(Row(1, 1, 2), (std::vector<std::string>{"Set", "Jul  4 05:06:00 2031"}));
  EXPECT_EQ(page_test::KnobWithId(1)->value, 5);
  EXPECT_EQ(page_test::KnobWithId(19)->value, 2031);
  // The order of the turns matters, as the date is brought into range after each one. 30 February
  // 2031 has already become 2 March when the year turns to 2032; with the leap year set first, the
  // same day would have given 1 March.
  Knob(1, 23);
  Knob(17, 2);
  Knob(18, 30);  // 30 February shows as 2 March
  Knob(19, 2032);
  EXPECT_EQ(Cell(1, 1, 1), "Mar  2 23:06:00 2032");  // 30 February 2031 was 2 March
  // Three seconds take the Current row from 05:06:07 to 05:06:10, while the row being set stays
  // where the knobs left it.
  clock_.Advance(3000);
  Tick();
  EXPECT_EQ(Cell(1, 1, 0), "Jul  4 05:06:10 2031");
  EXPECT_EQ(Cell(1, 1, 1), "Mar  2 23:06:00 2032");
  TouchButton(kBtnSetTime);
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(std::string(BoxCurrent.text), "Not supported this function. (Linux only)");
}

TEST_F(Maintenance, TheUsbListComesFromTheRefreshAndPrimarySetsTheImportPath) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 lists the USB storage in one go (tests/build4)";
  Show(SYSTEM_MAINTENANCE_PAGE);
  // Until a refresh has answered there is no row to choose, so both knobs are invalid and the keys
  // that act on a row are grey.
  EXPECT_EQ(List_GetRowCount(2), 0);
  EXPECT_EQ(page_test::KnobWithId(5)->valid, 0u);
  EXPECT_EQ(page_test::KnobWithId(21)->valid, 0u);
  EXPECT_EQ(BT_GetInhibit(kBtnPrimary), BT_GREYED);
  EXPECT_EQ(BT_GetInhibit(kBtnFormat), BT_GREYED);

  // A line goes to the row its first field names, not to the next free one. Row 3 is the highest
  // valid one here, so the list has four rows although rows 1 and 2 got no line, and the line for
  // 40 adds nothing.
  RefreshLine("3,sdd1,0,0,0,/mnt/usb/usb4");
  RefreshLine("40,sde1,1,1,1,/mnt/usb/usb9");  // no such record
  RefreshLine("0,sdb1,10,5,5,/mnt/usb/usb1");   // the import path's own device
  Refresh();
  ASSERT_EQ(List_GetRowCount(2), 4);
  EXPECT_EQ(Cell(2, 1, 0), "Pr.");
  // Sizes of 0 are shown as "--", while the mount path and the device name still appear.
  EXPECT_EQ(Row(2, 3, 6), (std::vector<std::string>{"/mnt/usb/usb4", "", "--", "--", "--", "sdd1"}));
  EXPECT_EQ(BT_GetInhibit(kBtnPrimary), BT_RELEASED);
  // Knobs 5 and 21 move together, and a touched row sets both.
  Knob(21, 2);
  EXPECT_EQ(List_GetCurrentRow(2), 1);
  EXPECT_EQ(page_test::KnobWithId(5)->value, 2);
  DispatchMessage(LMSG_LISTSEL, 2, 2, 0, 0);
  EXPECT_EQ(page_test::KnobWithId(5)->value, 3);
  EXPECT_EQ(page_test::KnobWithId(21)->value, 3);
  Knob(5, 4);
  EXPECT_EQ(List_GetCurrentRow(2), 3);
  EXPECT_EQ(page_test::KnobWithId(21)->value, 4);
  // Sent() hands over what has gone out so far and empties the record, so the check below sees
  // only what Primary sends.
  Sent();
  TouchButton(kBtnPrimary);
  // The path goes out and is stored with a closing slash that the refresh line does not have.
  EXPECT_TRUE(Has(Sent(), "put Info@Operation Setup Data@Import Path#/mnt/usb/usb4/"));
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb4/");
  EXPECT_EQ(Cell(2, 1, 3), "Pr.");

  // A mount path outside the USB folders never becomes the import path.
  RefreshLine("1,sdb1,10,5,5,/mnt/data");
  Refresh();
  EXPECT_EQ(Cell(2, 1, 3), "Pr.") << "the import path's device keeps its mark after a refresh";
  EXPECT_EQ(Cell(2, 1, 1), "");
  Knob(5, 2);
  TouchButton(kBtnPrimary);
  EXPECT_STREQ(GL_ImportDataPath, "/mnt/usb/usb4/");
}

TEST_F(Maintenance, ARefreshThatNeverAnswersTimesOut) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 lists the USB storage in one go (tests/build4)";
  Show(SYSTEM_MAINTENANCE_PAGE);
  // With the service held, the job stays open after the server has given it an id, which is the
  // state the time-out is meant for.
  server_.WithFileService([](FileService& f) { f.Hold(); });
  TouchButton(kBtnRefresh);
  // The wait for the server adds no time to the page's count.
  ASSERT_TRUE(RunUntil([] { return File_FirstJob() && File_FirstJob()->server_id != 0; }, 0));
  ASSERT_NE(GetTopPopup(), 0);
  // Each message counts as 1000 ms for the pane, so 299 of them stop one second short of the limit
  // and the job must still be there. The next one makes 300 s and drops it.
  for (int i = 0; i < 299; ++i) DispatchMessage(MSG_PANETICK, 1000, 0, 0, 0);
  EXPECT_NE(File_FirstJob(), nullptr);
  DispatchMessage(MSG_PANETICK, 1000, 0, 0, 0);
  EXPECT_EQ(File_FirstJob(), nullptr);  // dropped
  Settle();
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_EQ(std::string(Popup_Text(GetTopPopup())), "Time out.");
  EXPECT_STREQ(page_test::TopPane()->title, "USB Refresh");
  server_.WithFileService([](FileService& f) { f.Release(); });
}

// Reload USB Driver asks first, then waits for the file service behind a progress pane: the
// service's answer closes it, its Cancel drops the job, and no answer within 300 s is a time-out.
TEST_F(Maintenance, ReloadUsbDriverWaitsForTheFileServiceOrItsTimeOut) {
  // Key 1 is the Yes of the question pane and also the Cancel of the progress pane, so which pane
  // is on top decides what a touch of it means.
  constexpr int32_t kBtnReload = 36, kPaneYes = 1, kPaneNo = 2, kCancel = 1;
  Show(SYSTEM_MAINTENANCE_PAGE);
  // Opens the question and answers it. Settle() comes first so that the flash of an earlier touch
  // is over before the key is touched again.
  const auto ask = [&](int32_t answer) {
    Settle();
    TouchButton(kBtnReload);
    ASSERT_NE(page_test::TopPane(), nullptr);
    EXPECT_STREQ(page_test::TopPane()->title, "Reload USB Driver");
    EXPECT_EQ(std::string(Popup_Text(GetTopPopup())), "Are you sure you want to reload\nUSB Driver?");
    TouchPaneKey(answer);
  };
  const auto waiting = [] { return File_FirstJob() && File_FirstJob()->server_id != 0; };
  ask(kPaneNo);
  EXPECT_EQ(File_FirstJob(), nullptr);
  EXPECT_EQ(GetTopPopup(), 0);

  Sent();
  ask(kPaneYes);
  // The put names the job by its line number, so it is compared while the job is still the first
  // in the list.
  EXPECT_TRUE(Has(Sent(), "put File@Access@UsbReload#L" + std::to_string(File_FirstJob()->line) + ",0"));
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(page_test::TopPane()->title, "USB ReLoad");
  EXPECT_EQ(std::string(Popup_Text(GetTopPopup())), "ReLoad USB storage device...");
  ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr && GetTopPopup() == 0; }, 0));

  server_.WithFileService([](FileService& f) { f.Hold(); });
  ask(kPaneYes);
  ASSERT_TRUE(RunUntil(waiting, 0));
  TouchPaneKey(kCancel);
  EXPECT_EQ(File_FirstJob(), nullptr);
  EXPECT_EQ(GetTopPopup(), 0);
  // A full 300 s of ticks would bring up the time-out pane if the cancelled wait were still being
  // counted.
  for (int i = 0; i < 300; ++i) DispatchMessage(MSG_PANETICK, 1000, 0, 0, 0);
  EXPECT_EQ(GetTopPopup(), 0) << "a cancelled reload has no time-out";

  ask(kPaneYes);
  ASSERT_TRUE(RunUntil(waiting, 0));
  for (int i = 0; i < 299; ++i) DispatchMessage(MSG_PANETICK, 1000, 0, 0, 0);
  EXPECT_NE(File_FirstJob(), nullptr);
  DispatchMessage(MSG_PANETICK, 1000, 0, 0, 0);
  EXPECT_EQ(File_FirstJob(), nullptr);
  Settle();
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(page_test::TopPane()->title, "USB ReLoad");
  EXPECT_EQ(std::string(Popup_Text(GetTopPopup())), "Time out.");
  server_.WithFileService([](FileService& f) { f.Release(); });
}

// swmenu4's first row is its local disk, measured whatever the data-disk error flag says.
TEST_F(Maintenance, TheDiskRows) {
  const std::string first = build::FourMe ? "Local Disk" : "HDD";
  Show(SYSTEM_MAINTENANCE_PAGE);
  DiskUsage usage;
  // The expected size is measured on the machine that runs the test, from the same folder as the
  // page's first row, so no fixed number is needed.
  ASSERT_TRUE(Disk_Usage("/mnt/data", &usage));
  const std::string size = std::to_string(Disk_Megabytes(usage.size_bytes));
  EXPECT_EQ(Cell(3, 0, 0), first);
  EXPECT_EQ(Cell(3, 1, 0), size);
  EXPECT_EQ(List_GetRowCount(3), 1);  // no file server mounted
  NfsMounted = 1;
  DeviceFile("/var/log/.datadiskerror", "");
  // The page is shown again so that its rows are built from the new mount flag and error flag.
  Show(SYSTEM_MAINTENANCE_PAGE);
  if (build::FourMe) EXPECT_EQ(Cell(3, 1, 0), size);
  else EXPECT_EQ(Row(3, 0, 4), (std::vector<std::string>{"HDD", "--", "--", "--"}));
  EXPECT_EQ(Cell(3, 0, 1), "Network");
  EXPECT_EQ(Cell(3, 1, 1), "--");  // nothing at /var/nfs
  NfsMounted = 0;
  // A path that is not absolute, or a null one, is reported as a failure.
  EXPECT_FALSE(Disk_Usage("relative", &usage));
  EXPECT_FALSE(Disk_Usage(nullptr, &usage));
}

TEST_F(Maintenance, FormatTakesTheDeviceTheRefreshNamed) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 lists the USB storage in one go (tests/build4)";
  // The format command is this program followed by the device, so the whole line can be compared
  // below.
  SafeStrCopy(GL_FormatCommand, "/sbin/mkfs.vfat", sizeof GL_FormatCommand);
  ShellRecorder shell;
  Show(SYSTEM_MAINTENANCE_PAGE);
  // This row has a mount folder but no partition name; the end of the test uses it for the
  // refusal.
  RefreshLine("0,usb1,0,0,0,/mnt/usb/usb1");
  RefreshLine("2,sdc1,100,20,80,/mnt/usb/usb3");
  Refresh();
  // Value 3 chooses row 2, whose partition is sdc1. The format takes the whole disk, so the
  // partition number is dropped and the command gets /dev/sdc.
  Knob(5, 3);
  TouchButton(kBtnFormat);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  std::string log = LogEcho([&] { TouchBoxKey(kBoxYes); });
  EXPECT_NE(log.find("Execute Command: [/sbin/mkfs.vfat /dev/sdc]"), std::string::npos) << log;
  EXPECT_EQ(shell.Commands(), (std::vector<std::string>{"/sbin/mkfs.vfat /dev/sdc"}));
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(std::string(BoxCurrent.text), "Success!!");
  // Its OK lists the devices again; a format that fails says so.
  TouchBoxKey(kBoxOk);
  ASSERT_NE(page_test::TopPane(), nullptr);
  EXPECT_STREQ(page_test::TopPane()->title, "USB Refresh");
  ASSERT_TRUE(RunUntil([] { return File_FirstJob() == nullptr && GetTopPopup() == 0; }));
  Tick();
  EXPECT_EQ(Cell(2, 5, 2), "sdc1");
  Knob(5, 3);
  // A result other than 0 counts as a failed format. The command is still recorded, which is why
  // the count below goes to two, and the later refusal must leave it there.
  shell.SetResult(1);
  Settle();  // the flash of the first touch
  TouchButton(kBtnFormat);
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(shell.Commands().size(), 2u);
  EXPECT_STREQ(BoxCurrent.title, "Disk Format");
  EXPECT_EQ(std::string(BoxCurrent.text), "Failure.\n\nMake sure of the memory card.");
  Box_Close();
  shell.SetResult(0);
  // The row the refresh named "usb1" has no disk device: refused.
  Knob(5, 1);
  TouchButton(kBtnFormat);
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(shell.Commands().size(), 2u);
  EXPECT_EQ(std::string(BoxCurrent.text), "Failure.\n\nMake sure of the memory card.");
  char device[32];
  // The whole name has to fit "sd", one or two disk letters and a partition number. "sd" and "sd1"
  // have no disk letter, "sdabc1" has three, "sdc;x" and "sdc1x" carry other characters after the
  // letters, and "usb1" and "hda1" begin differently. A leading "/dev/" is accepted, but the rest
  // must still fit.
  for (const char* bad : {"", "usb1", "sd", "sd1", "sdc;x", "sdabc1", "hda1", "sdc1x"})
    EXPECT_FALSE(Maintenance_DeviceOfPartition(bad, device, sizeof device)) << bad;
  ASSERT_TRUE(Maintenance_DeviceOfPartition("sdab12", device, sizeof device));
  EXPECT_STREQ(device, "/dev/sdab");
  ASSERT_TRUE(Maintenance_DeviceOfPartition("/dev/sdc1", device, sizeof device));
  EXPECT_STREQ(device, "/dev/sdc");
  EXPECT_FALSE(Maintenance_DeviceOfPartition("/dev/hda1", device, sizeof device));
}

TEST_F(Maintenance, HddFormatNeedsAnErrorFlagAndAReadableDiskThenRestarts) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 formats its local disk instead (tests/build4)";
  ShellRecorder shell;
  Show(SYSTEM_MAINTENANCE_PAGE);
  EXPECT_EQ(BT_GetInhibit(kBtnHddFormat), BT_GREYED);  // no disk
  // The two conditions are added one at a time, first the disk and then the error flag, so that
  // each is seen to be insufficient alone.
  DeviceFile("/dev/hda", "");
  Show(SYSTEM_MAINTENANCE_PAGE);
  EXPECT_EQ(BT_GetInhibit(kBtnHddFormat), BT_GREYED);  // no error flag
  DeviceFile("/var/log/.tmpdiskerror", "");
  Show(SYSTEM_MAINTENANCE_PAGE);
  ASSERT_EQ(BT_GetInhibit(kBtnHddFormat), BT_RELEASED);
  // A failed script: the failure text.
  shell.SetResult(1);
  TouchButton(kBtnHddFormat);
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(std::string(BoxCurrent.text), "Failure.\n\nHDD device is busy.");
  Box_Close();
  shell.SetResult(0);
  TouchButton(kBtnHddFormat);
  ASSERT_EQ(Box_GetOpenKind(), BOX_QUESTION);
  std::string log = LogEcho([&] { TouchBoxKey(kBoxYes); });
  EXPECT_NE(log.find("system(\"/usr/sbin/install-var\") called."), std::string::npos);
  // The failed run and the successful one each started the script once.
  EXPECT_EQ(shell.Commands(), (std::vector<std::string>{"/usr/sbin/install-var", "/usr/sbin/install-var"}));
  ASSERT_EQ(Box_GetOpenKind(), BOX_MESSAGE);
  EXPECT_EQ(std::string(BoxCurrent.text), "Success!!\n\nSystem will be restarted.");
  Sent();
  // Cleared here so that only the waits after the OK are counted: 300 delays of 9 ms, about 2.7 s.
  clock_.ClearDelays();
  TouchBoxKey(kBoxOk);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>(300, 9));
  EXPECT_TRUE(Has(Sent(), "put File@Download@ControlPanel@Reboot#true"));
  EXPECT_EQ(shell.Commands().back(), "/sbin/reboot -f");

  // With the data disk flagged too, both disks are set up again; the data disk's result counts.
  DeviceFile("/var/log/.datadiskerror", "");
  Show(SYSTEM_MAINTENANCE_PAGE);
  EXPECT_EQ(Cell(3, 1, 0), "--") << "a flagged data disk is not measured";
  // Marks where this format begins in the record, so the comparison below leaves out the earlier
  // scripts and the reboot.
  const size_t before = shell.Commands().size();
  TouchButton(kBtnHddFormat);
  TouchBoxKey(kBoxYes);
  EXPECT_EQ(std::vector<std::string>(shell.Commands().begin() + static_cast<std::ptrdiff_t>(before), shell.Commands().end()),
            (std::vector<std::string>{"/usr/sbin/install-var", "/usr/sbin/install-data"}));
  EXPECT_EQ(std::string(BoxCurrent.text), "Success!!\n\nSystem will be restarted.");
  // Closes the box without touching its OK, so the restart does not run a second time.
  Box_Close();
}

}  // namespace
