// The USB Storage Check page on a record of the test's own (the programs have none): copies through
// the scripted server's file service under the device root, free space from the storage seam.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/listeners.h"
#include "core/page_tables.h"
#include "core/platform/path_root.h"
#include "core/services.h"
#include "core/storage.h"
#include "core/text.h"
#include "pages/maintenance/service/usb_storage_check.h"
#include "tests/framememory/fm_harness.h"
#include "tests/pages/operation/operation_page_support.h"
#if SW_ME_COUNT == 4
#include "build4/ui_unit4.h"
#endif

namespace {

const PageRecord kPages[] = {
    {SECRET_USB_CHECK_PAGE, {"USB Storage Check"},
     {{KIND_LIST, UsbStorageCheckLists, 0}, {KIND_BUTTONS, UsbStorageCheckButtons, 0},
      {KIND_PAGE_CODE, &UsbStorageCheckPagePair, 0}}},
    {SECRET_USB_CHECK_PAGE + 1, {"Another Page"}, {}},
    {PAGE_TABLE_END, {}, {}},
};

// Free space: the scripted start value less 5120 KB for every copy in the test folder; -1 fails.
int64_t g_free_start = 0;
bool ScriptedFree(const char* device_path, int64_t* kb) {
  if (g_free_start < 0) return false;
  int64_t copies = 0;
  std::error_code ec;
  std::string folder = DevicePath(device_path);
  if (folder.back() != '/') folder += '/';
  for (const auto& e : std::filesystem::directory_iterator(folder + "__uSBcHK", ec)) copies += e.is_regular_file();
  *kb = g_free_start - 5120 * copies;
  return true;
}
bool g_refuse_memory = false;
uint8_t* ScriptedAllocate(size_t bytes) {
  return g_refuse_memory ? nullptr : static_cast<uint8_t*>(MemAlloc(bytes));
}
const UsbCheckOps kScripted = {ScriptedFree, ScriptedAllocate};

// The programs the page runs: each argument vector in order. The compare programs compare the two
// files as cmp and diff do (0 the same, 1 different); a hook lets a test spend time in one.
std::vector<std::vector<std::string>>& Executed() {
  static std::vector<std::vector<std::string>> runs;
  return runs;
}
std::function<void(const std::vector<std::string>&)>& OnExec() {
  static std::function<void(const std::vector<std::string>&)> hook;
  return hook;
}
int RecordExec(const char* const* argv, std::string*) {
  std::vector<std::string> run;
  for (const char* const* a = argv; *a; ++a) run.push_back(*a);
  Executed().push_back(run);
  if (OnExec()) OnExec()(run);
  if ((run[0] == "cmp" || run[0] == "diff") && run.size() == 3) {
    std::error_code ec;
    const bool both = std::filesystem::is_regular_file(run[1], ec) && std::filesystem::is_regular_file(run[2], ec);
    return both && ReadFile(run[1]) == ReadFile(run[2]) ? 0 : 1;
  }
  return 0;
}
const ExecOps kRecorder = {RecordExec};

// The kernel's mount table under the device root: the panel's disk, the automounter on the USB
// folders and the media mounted at the given folders (device paths, blanks escaped as the kernel does).
void MountTable(const std::vector<std::string>& media) {
  auto escaped = [](std::string path) {
    for (size_t at = 0; (at = path.find(' ', at)) != std::string::npos;) path.replace(at, 1, "\\040");
    return path;
  };
  std::string table = "/dev/sda1 / ext4 rw 0 0\n/dev/sda3 " + escaped(DevicePath("/mnt/data")) +
                      " ext4 rw 0 0\nauto.misc " + escaped(DevicePath("/mnt/usb")) + " autofs rw 0 0\n";
  for (const std::string& m : media) table += "/dev/sdb1 " + escaped(DevicePath(m.c_str())) + " vfat rw 0 0\n";
  WriteFile(DevicePath("/proc/mounts"), table);
}

class UsbStorageCheck : public fm_test::FmTest {
 protected:
  void SetUp() override {
    FmTest::SetUp();
    FileServiceOn();
    Page_InstallTable(kPages);
    SafeStrCopy(saved_path_, GL_ImportDataPath, sizeof saved_path_);
    Path("/mnt/usb/check");
    g_free_start = 5200;
    g_refuse_memory = false;
    UsbCheck_Install(&kScripted);
    Executed().clear();
    OnExec() = nullptr;
    Exec_Install(&kRecorder);
    MountTable({"/mnt/usb/check", "/mnt/usb/usb1"});
  }
  void TearDown() override {
    OnExec() = nullptr;
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    Page_InstallTable(nullptr);
    Exec_Install(nullptr);
    UsbCheck_Install(nullptr);
#if SW_ME_COUNT == 4
    UsbCheckSsd = 0;
#endif
    SafeStrCopy(GL_ImportDataPath, saved_path_, sizeof GL_ImportDataPath);
    FmTest::TearDown();
  }
  static void Path(const char* path) {
    SafeStrCopy(GL_ImportDataPath, path, sizeof GL_ImportDataPath);
    std::filesystem::create_directories(DevicePath(UsbCheck_Path()));
  }
  static bool Greyed(int32_t id) {
    const Button* b = page_test::ButtonOf(id);
    return b && b->inhibit == BT_GREYED;
  }
  // Ticks and takes the service's answers until the check reaches the action (or stops).
  bool RunTo(int32_t action) {
    return RunUntil([this, action] {
      Tick();
      return UsbCheck.action == action;
    });
  }
  std::string Value(int32_t row) { return CellOf(1, 1, row); }
  // The copy n in the test folder.
  static std::string CopyFile(int32_t n) {
    char name[16];
    std::snprintf(name, sizeof name, "%08d.tmp", n);
    std::string folder = UsbCheck_Path();
    if (folder.back() != '/') folder += '/';
    return folder + "__uSBcHK/" + name;
  }
  // The text of the open message pane.
  static std::string Message() {
    const PaneRecord* p = page_test::TopPane();
    return p && p->word[1] ? reinterpret_cast<const char*>(p->word[1]) : "";
  }
  bool CopyCommand(const std::string& name) {
    bool seen = false;
    Files([&](FileService& f) {
      for (const std::string& c : f.Commands()) seen = seen || c.find(name) != std::string::npos;
    });
    return seen;
  }
  char saved_path_[IMPORT_PATH_SIZE] = {};
};

TEST_F(UsbStorageCheck, OneCycleFillsTheStorageAndItIsReportedUsable) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 checks its fixed folders";
  std::filesystem::create_directories(DevicePath("/mnt/usb/check/__uSBcHK/old"));
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_FALSE(std::filesystem::exists(DevicePath("/mnt/usb/check/__uSBcHK"))) << "an old test folder goes";
  EXPECT_EQ(Value(0), "/mnt/usb/check");
  EXPECT_EQ(Value(1), "5200");
  EXPECT_TRUE(Greyed(52));
  TouchButton(49);
  EXPECT_TRUE(Greyed(49));
  ASSERT_TRUE(RunTo(USB_CHECK_STOP));
  EXPECT_EQ(UsbCheck.count, 1);
  EXPECT_EQ(Value(3), "0 (No Error)");
  EXPECT_TRUE(CopyCommand("__uSBcHK/00000001.tmp"));
  EXPECT_FALSE(std::filesystem::exists(DevicePath("/mnt/usb/check/__uSBcHK")));
  EXPECT_EQ(Message(), "OK, This USB Storage can be used.");
}

// The stick is unmounted after the write, after the read and after the compare, so that each read
// comes from the stick and not from the page cache.
TEST_F(UsbStorageCheck, EachStepEndsWithTheStickUnmounted) {
  Show(SECRET_USB_CHECK_PAGE);
  TouchButton(49);
  ASSERT_TRUE(RunTo(USB_CHECK_STOP));
  ASSERT_EQ(Message(), "OK, This USB Storage can be used.");
  const std::vector<std::string> umount = {"umount", DevicePath(UsbCheck_Path())};
  const std::vector<std::vector<std::string>> wanted = {
      umount, umount,
      {build::FourMe ? "diff" : "cmp", DevicePath("/var/tmp/usbcheck.a"), DevicePath("/var/tmp/usbcheck.b")},
      umount};
  EXPECT_EQ(Executed(), wanted);
}

// Only the USB stick is ever unmounted: swmenu4's SSD mode checks the panel's data partition, and
// swmenu5's import path may lie on the data partition or in the file server's folder.
TEST_F(UsbStorageCheck, NothingButTheUsbStickIsUnmounted) {
  std::vector<std::function<void()>> set_ups;
#if SW_ME_COUNT == 4
  set_ups.push_back([] { UsbCheckSsd = 1; });
#else
  for (const char* path : {"/mnt/data/", "/mnt/data/check", "/var/nfs/check"}) set_ups.push_back([path] { Path(path); });
#endif
  for (const auto& set_up : set_ups) {
    set_up();
    SCOPED_TRACE(UsbCheck_Path());
    Executed().clear();
    Show(SECRET_USB_CHECK_PAGE);
    TouchButton(49);
    ASSERT_TRUE(RunTo(USB_CHECK_STOP));
    EXPECT_EQ(Message(), "OK, This USB Storage can be used.");
    for (const std::vector<std::string>& run : Executed()) EXPECT_NE(run[0], "umount");
    ClosePopup(GetTopPopup());
  }
}

// A write goes to the stick only while a medium is mounted on the checked folder (the automounter's
// own entry is none): else it would land in the bare mount point on the panel's own disk.
TEST_F(UsbStorageCheck, AWriteThatWouldLandOnThePanelsOwnDiskIsRefused) {
  struct Case {
    const char* path;  // swmenu5's import path (swmenu4 checks its USB folder)
    std::vector<std::string> media;
    bool written;
  };
  std::vector<Case> cases = {
      {"/mnt/usb/check", {UsbCheck_Path()}, true},
      {"/mnt/usb/check", {}, false},
      {"/mnt/usb/check", {"/mnt/usb/usb2"}, false},
  };
  if (!build::FourMe) {
    cases.push_back({"/mnt/usb/my stick/", {"/mnt/usb/my stick"}, true});
    cases.push_back({"/mnt/usb/check/sub", {"/mnt/usb/check"}, true});
    cases.push_back({"/mnt/usb/check2", {"/mnt/usb/check"}, false});
  }
  for (const Case& c : cases) {
    Path(c.path);
    MountTable(c.media);
    SCOPED_TRACE(std::string(UsbCheck_Path()) + (c.media.empty() ? "" : " on " + c.media[0]));
    Files([](FileService& f) { f.Hold(); });
    Show(SECRET_USB_CHECK_PAGE);
    TouchButton(49);
    Tick();
    const int32_t write = UsbCheck.job;
    EXPECT_EQ(write >= 0, c.written);
    if (c.written) {
      EXPECT_EQ(UsbCheck.action, USB_CHECK_WRITE);
      EXPECT_TRUE(RunUntil([this] { return CopyCommand("MYHOST:" + CopyFile(1)); }));
    } else {
      EXPECT_EQ(UsbCheck.action, USB_CHECK_STOP);
      EXPECT_EQ(Value(3), "1 (Write)");
      EXPECT_EQ(Message(), "Error, This USB Storage can not be used.");
    }
    TouchButton(52);
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    Files([](FileService& f) { f.Release(); });
    if (write >= 0) {
      ASSERT_TRUE(RunUntilGone(write));
    }
  }
}

// In normal mode the first failed step ends the check with the error, and the stick is unmounted.
TEST_F(UsbStorageCheck, ANormalCheckStopsAtItsFirstFailure) {
  g_free_start = 100000;
  for (const char* kind : {"Write", "Read", "Compare"}) {
    SCOPED_TRACE(kind);
    Show(SECRET_USB_CHECK_PAGE);
    const std::string kind_text = kind;
    if (kind_text == "Write") Files([](FileService& f) { f.FailNext("usbcheck.a,", 1, "NG(Disk full.)"); });
    if (kind_text == "Read") Files([](FileService& f) { f.FailNext("usbcheck.b", 1, "NG(Read error.)"); });
    TouchButton(49);
    if (kind_text == "Compare") {
      ASSERT_TRUE(RunTo(USB_CHECK_READ));
      WriteFile(DevicePath(CopyFile(1).c_str()), "bad");
    }
    Executed().clear();
    ASSERT_TRUE(RunTo(USB_CHECK_STOP));
    EXPECT_EQ(UsbCheck.count, 1);
    EXPECT_EQ(Value(3), "1 (" + kind_text + ")");
    EXPECT_EQ(List_GetCellAttr(1, 1, 3), 2);
    EXPECT_EQ(Value(4), "Stop");
    EXPECT_EQ(Message(), "Error, This USB Storage can not be used.");
    EXPECT_FALSE(Greyed(49));
    EXPECT_TRUE(Greyed(52));
    ASSERT_FALSE(Executed().empty());
    EXPECT_EQ(Executed().back(), (std::vector<std::string>{"umount", DevicePath(UsbCheck_Path())}));
    ClosePopup(GetTopPopup());
  }
}

TEST_F(UsbStorageCheck, NonStopCountsAFailedCompareAndGoesOnWithTheNextCopy) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 checks its fixed folders";
  g_free_start = 100000;
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_EQ(Value(1), "100000");  // a real storage's free space, as it is
  TouchButton(50);
  ASSERT_TRUE(RunTo(USB_CHECK_READ));
  // The copy on the storage goes bad before it is read back.
  WriteFile(DevicePath("/mnt/usb/check/__uSBcHK/00000001.tmp"), "bad");
  ASSERT_TRUE(RunUntil([this] {
    Tick();
    return UsbCheck.errors == 1;
  }));
  EXPECT_EQ(Value(3), "1 (Compare)");
  EXPECT_EQ(List_GetCellAttr(1, 1, 3), 2);
  ASSERT_TRUE(RunUntil([this] {
    Tick();
    return CopyCommand("__uSBcHK/00000002.tmp");
  }));
  TouchButton(52);
  EXPECT_EQ(UsbCheck.action, USB_CHECK_STOP);
}

TEST_F(UsbStorageCheck, ACompletionAfterStopIsIgnored) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 checks its fixed folders";
  Show(SECRET_USB_CHECK_PAGE);
  Files([](FileService& f) { f.Hold(); });
  TouchButton(49);
  ASSERT_TRUE(RunUntil([this] {
    Tick();
    return CopyCommand("00000001.tmp");
  }));
  const int32_t write = UsbCheck.job;
  TouchButton(52);
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunUntilGone(write));
  Tick();
  EXPECT_EQ(UsbCheck.action, USB_CHECK_STOP);
  EXPECT_FALSE(CopyCommand("usbcheck.b"));
}

TEST_F(UsbStorageCheck, FreeSpaceThatCannotBeReadIsReported) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 checks its fixed folders";
  g_free_start = -1;
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_EQ(Message(), "Error, This USB Storage can not be used.");
}

// A pattern that cannot be made (no memory for it, or no file) is not reported on entry: the check
// can be started, and its own write or compare then fails.
TEST_F(UsbStorageCheck, APatternThatCannotBeMadeFailsTheCheckItself) {
  std::vector<std::function<void()>> faults = {
      [] { g_refuse_memory = true; },
      [] {
        std::filesystem::remove(DevicePath("/var/tmp/usbcheck.a"));
        std::filesystem::create_directories(DevicePath("/var/tmp/usbcheck.a"));
      }};
  for (size_t i = 0; i < faults.size(); ++i) {
    SCOPED_TRACE(i);
    faults[i]();
    Show(SECRET_USB_CHECK_PAGE);
    EXPECT_EQ(GetTopPopup(), 0);
    EXPECT_FALSE(Greyed(49));
    EXPECT_FALSE(Greyed(50));
    TouchButton(49);
    ASSERT_TRUE(RunTo(USB_CHECK_STOP));
    EXPECT_EQ(UsbCheck.errors, 1);
    EXPECT_EQ(Message(), "Error, This USB Storage can not be used.");
    ClosePopup(GetTopPopup());
    g_refuse_memory = false;
    std::filesystem::remove_all(DevicePath("/var/tmp/usbcheck.a"));
  }
}

// The pattern's 5 MiB are a block of the program's counted heap while the page is shown: entering
// the page holds one block more than entering another page, leaving it one less.
TEST_F(UsbStorageCheck, ThePatternIsACountedBlockWhileThePageIsShown) {
  UsbCheck_Install(nullptr);
  Show(SECRET_USB_CHECK_PAGE + 1);
  const int32_t first = UsedMemPtr;
  Show(SECRET_USB_CHECK_PAGE + 1);
  const int32_t plain = UsedMemPtr - first;
  const int32_t before = UsedMemPtr;
  Show(SECRET_USB_CHECK_PAGE);
  const int32_t shown = UsedMemPtr;
  EXPECT_EQ(shown - before, plain + 1);
  Show(SECRET_USB_CHECK_PAGE + 1);
  EXPECT_EQ(UsedMemPtr - shown, plain - 1);
}

// A failed compare on a nearly full stick still measures it and removes the test folder, but the
// check ends with its error alone: no "OK" for the failed storage.
TEST_F(UsbStorageCheck, AFailedCompareOnAFullStickEndsWithItsErrorAlone) {
  Show(SECRET_USB_CHECK_PAGE);
  TouchButton(49);
  ASSERT_TRUE(RunTo(USB_CHECK_READ));
  WriteFile(DevicePath(CopyFile(1).c_str()), "bad");
  ASSERT_TRUE(RunTo(USB_CHECK_STOP));
  EXPECT_EQ(Value(3), "1 (Compare)");
  EXPECT_EQ(Message(), "Error, This USB Storage can not be used.");
  ClosePopup(GetTopPopup());
  EXPECT_EQ(GetTopPopup(), 0);
  std::string folder = UsbCheck_Path();
  if (folder.back() != '/') folder += '/';
  EXPECT_FALSE(std::filesystem::exists(DevicePath((folder + "__uSBcHK").c_str())));
  EXPECT_EQ(Value(1), "5200");
}

// Start during a check starts it again from a write, in normal mode.
TEST_F(UsbStorageCheck, StartDuringACheckStartsItAgain) {
  g_free_start = 100000;
  Show(SECRET_USB_CHECK_PAGE);
  TouchButton(50);
  ASSERT_TRUE(RunTo(USB_CHECK_READ));
  DispatchMessage(LMSG_BTNSEL, reinterpret_cast<intptr_t>("LOCAL@USB Storage Check@Start"),
                  reinterpret_cast<intptr_t>("*"), 0, 0);
  EXPECT_EQ(UsbCheck.action, USB_CHECK_WRITE);
  EXPECT_EQ(UsbCheck.step_due, 1);
  EXPECT_EQ(UsbCheck.non_stop, 0);
  Tick();
  EXPECT_EQ(UsbCheck.count, 2);
  TouchButton(52);
}

TEST_F(UsbStorageCheck, OnlyAnAcceptedImportPathIsChecked) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 checks its fixed folders";
  for (const char* refused : {"../x", "rel/dir", "/mnt/usb/../../etc"}) {
    SCOPED_TRACE(refused);
    SafeStrCopy(GL_ImportDataPath, refused, sizeof GL_ImportDataPath);
    Show(SECRET_USB_CHECK_PAGE);
    while (GetTopPopup() != 0) ClosePopup(GetTopPopup());
    EXPECT_TRUE(Greyed(49));
    TouchButton(49);
    EXPECT_EQ(UsbCheck.action, USB_CHECK_STOP);
  }
  Path("/mnt/usb/my stick");
  MountTable({"/mnt/usb/my stick"});
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_FALSE(Greyed(49));
  TouchButton(49);
  EXPECT_NE(UsbCheck.action, USB_CHECK_STOP);
}

// swmenu4's speed runs from the start of a write to the end of its compare.
TEST_F(UsbStorageCheck, FourMeSpeedRunsFromTheWriteToTheEndOfItsCompare) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4 only";
  uint32_t compared = 0;
  OnExec() = [this, &compared](const std::vector<std::string>& run) {
    if (run[0] != "diff") return;
    clock_.Advance(700);
    compared = clock_.Now();
  };
  Show(SECRET_USB_CHECK_PAGE);
  Files([](FileService& f) { f.Hold(); });
  const Button* start = page_test::ButtonOf(49);
  ASSERT_NE(start, nullptr);
  DispatchMessage(MSG_PRESS, start->x0 + 10, start->y0 + 10, 1, 0);
  DispatchMessage(MSG_RELEASE, start->x0 + 10, start->y0 + 10, 0, 0);
  const uint32_t started = clock_.Now();
  Tick(0);
  ASSERT_GE(UsbCheck.job, 0) << "the write starts on this tick";
  ASSERT_TRUE(RunUntil([this] { return CopyCommand("usbcheck.a,"); }));
  clock_.Advance(300);
  Files([](FileService& f) { f.Release(); });
  ASSERT_TRUE(RunTo(USB_CHECK_STOP));
  ASSERT_NE(compared, 0u);
  EXPECT_EQ(Value(5), std::to_string(compared - started));
}

TEST_F(UsbStorageCheck, FourMeChecksTheUsbOrTheSsdFolderAndShowsTheSpeed) {
  if (!build::FourMe) GTEST_SKIP() << "swmenu4 only";
  std::filesystem::create_directories(DevicePath("/mnt/usb/usb1"));
  std::filesystem::create_directories(DevicePath("/mnt/data"));
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_EQ(Value(0), "/mnt/usb/usb1/");
  EXPECT_EQ(CellOf(1, 0, 5), "Speed (msec)");
  EXPECT_EQ(CellOf(1, 0, 6), "Stop Mode");
  TouchButton(54);
  EXPECT_EQ(Value(0), "/mnt/data/");
  TouchButton(49);
  ASSERT_TRUE(RunTo(USB_CHECK_STOP));
  EXPECT_EQ(Message(), "OK, This USB Storage can be used.");
  EXPECT_TRUE(CopyCommand("MYHOST:/mnt/data/__uSBcHK/00000001.tmp"));
  ClosePopup(GetTopPopup());
  TouchButton(54);
  EXPECT_EQ(Value(0), "/mnt/usb/usb1/");
  // While a check runs the key changes nothing: the check goes on on the disk it began on.
  TouchButton(49);
  ASSERT_NE(UsbCheck.action, USB_CHECK_STOP);
  TouchButton(54);
  EXPECT_EQ(Value(0), "/mnt/usb/usb1/");
  ASSERT_TRUE(RunTo(USB_CHECK_STOP));
  EXPECT_TRUE(CopyCommand("MYHOST:/mnt/usb/usb1/__uSBcHK/"));
}

}  // namespace
