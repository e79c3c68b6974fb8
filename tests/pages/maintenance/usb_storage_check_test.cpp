// The USB Storage Check page on a record of the test's own (the programs have none): copies through
// the scripted server's file service under the device root, free space from the storage seam.
#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "core/listeners.h"
#include "core/page_tables.h"
#include "core/platform/path_root.h"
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
uint8_t* ScriptedAllocate(size_t bytes) { return g_refuse_memory ? nullptr : new uint8_t[bytes]; }
const UsbCheckOps kScripted = {ScriptedFree, ScriptedAllocate};

std::vector<std::vector<std::string>>& Executed() {
  static std::vector<std::vector<std::string>> runs;
  return runs;
}
int RecordExec(const char* const* argv, std::string*) {
  std::vector<std::string> run;
  for (const char* const* a = argv; *a; ++a) run.push_back(*a);
  Executed().push_back(run);
  return 0;
}
const ExecOps kRecorder = {RecordExec};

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
    Exec_Install(&kRecorder);
  }
  void TearDown() override {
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
  EXPECT_TRUE(Executed().empty()) << "no program run and no umount of a plain folder";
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

TEST_F(UsbStorageCheck, StorageThatCannotBeCheckedIsReported) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 checks its fixed folders";
  // Free space that cannot be read.
  g_free_start = -1;
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_EQ(Message(), "Error, This USB Storage can not be used.");
  ClosePopup(GetTopPopup());
  // Memory refused for the pattern, or a pattern file that cannot be made: Start stays grey.
  g_free_start = 5200;
  g_refuse_memory = true;
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_EQ(Message(), "Error, This USB Storage can not be used.");
  EXPECT_TRUE(Greyed(49));
  ClosePopup(GetTopPopup());
  g_refuse_memory = false;
  std::filesystem::remove(DevicePath("/var/tmp/usbcheck.a"));
  std::filesystem::create_directories(DevicePath("/var/tmp/usbcheck.a"));
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_TRUE(Greyed(49));
  EXPECT_TRUE(Greyed(50));
  TouchButton(49);
  EXPECT_EQ(UsbCheck.action, USB_CHECK_STOP);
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
  Show(SECRET_USB_CHECK_PAGE);
  EXPECT_FALSE(Greyed(49));
  TouchButton(49);
  EXPECT_NE(UsbCheck.action, USB_CHECK_STOP);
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
}

}  // namespace
