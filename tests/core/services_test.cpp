// Counted files and memory, the device shell runner, the hardware-clock line, disk size, versions
// and effect numbers.
#include "core/services.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>
#include <regex>
#include <string>

#include "core/app.h"
#include "core/build_config.h"
#include "core/engmenu.h"
#include "core/log.h"
#include "core/platform/rtc.h"
#include "core/settings.h"
#include "core/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
// Reached on compilers that offer `__has_feature`. The two conditions are nested because a
// preprocessor without that operator could not parse a combined one.
#define SW_HAS_ASAN 1
#endif
#endif
#ifndef SW_HAS_ASAN
// A definite 0 keeps the later `||` test well formed. That test also checks
// `__SANITIZE_ADDRESS__`, the macro GCC defines instead.
#define SW_HAS_ASAN 0
#endif

namespace {

// A device path: LogInit takes it as it stands, while the tests read the same file on the host
// through root_.At().
constexpr const char* kLogName = "/var/log/md2.log";

// Every test gets a temporary device root and a log file in it, at the lowest threshold.
class ServicesTest : public ::testing::Test {
 protected:
  // Members are constructed before SetUp runs, so the temporary root and the log level are both in
  // place when the log is opened.
  void SetUp() override { LogInit(kLogName, 1000000); }
  std::string LogText() const { return ReadFile(root_.At(kLogName)); }
  // The match starts right after the closing bracket of the line's prefix and ends at the newline,
  // so the whole message must agree: "FileCounter = 1" does not match a line ending in "= 10".
  bool Logged(const std::string& line) const {
    return LogText().find("] " + line + "\n") != std::string::npos;
  }

  TempRoot root_;
  ScopedEnv level_{"MD2LOGLEVEL", "0"};
};

}  // namespace

TEST_F(ServicesTest, FileLampStaysOnUntilTheLastCountedFileCloses) {
  TestScreen screen;
  const RgbColor red = 0xFF0000;  // the page frame's file lamp, lit
  // Reads the pixel anew at each call, so the same lambda shows the lamp before and after every
  // counter change.
  auto lamp = [] { return Probe(75, 18); };
  WriteFile(root_.At("/mnt/data/a.txt"), "a");
  WriteFile(root_.At("/mnt/data/b.txt"), "b");

  FILE* a = FileOpen("/mnt/data/a.txt", "rb");  // device paths resolve under the root
  ASSERT_NE(a, nullptr);
  FILE* b = FileOpen("/mnt/data/b.txt", "rt");
  ASSERT_NE(b, nullptr);
  EXPECT_EQ(FileCounter_Get(), 2);
  EXPECT_EQ(std::fgetc(b), 'b');

  EXPECT_EQ(lamp(), red);

  EXPECT_EQ(FileClose(a), 0);
  EXPECT_EQ(FileCounter_Get(), 1);
  EXPECT_EQ(lamp(), red);
  EXPECT_EQ(FileClose(b), 0);
  EXPECT_EQ(FileCounter_Get(), 0);
  EXPECT_NE(lamp(), red);

  EXPECT_TRUE(Logged("FileOpen: /mnt/data/a.txt"));
  EXPECT_TRUE(Logged("FileOpen: Successed"));
  EXPECT_TRUE(Logged("FileOpen(): FileCounter = 2"));
  EXPECT_TRUE(Logged("FileClose..."));
  EXPECT_TRUE(Logged("FileClose(): FileCounter = 0"));
}

TEST_F(ServicesTest, FailedOpenAndNullCloseLeaveTheCounter) {
  // Starting from 1 rather than 0 makes a wrong decrement visible; at 0 the lower limit would hide
  // it.
  FileCounterUp();  // a transfer job keeps the lamp on
  EXPECT_EQ(FileOpen("/mnt/data/missing.txt", "rb"), nullptr);
  EXPECT_EQ(FileCounter_Get(), 1);
  EXPECT_TRUE(Logged("FileOpen: Error!!!"));
  EXPECT_TRUE(Logged("FileOpen(): FileCounter = 1"));
  // Closing null counts as success and still logs the counter, but must not take away the count
  // that the transfer job holds.
  EXPECT_EQ(FileClose(nullptr), 0);
  EXPECT_EQ(FileCounter_Get(), 1);
  EXPECT_TRUE(Logged("FileClose(): FileCounter = 1"));

  FileCounterDown();
  FileCounterDown();  // never below 0
  EXPECT_EQ(FileCounter_Get(), 0);
  EXPECT_TRUE(Logged("FileCounterUp(): FileCounter = 1"));
  EXPECT_TRUE(Logged("FileCounterDown(): FileCounter = 0"));
  // Counting up from the limit must give 1. Had the extra down been remembered as -1, this would
  // give 0.
  FileCounterUp();
  EXPECT_EQ(FileCounter_Get(), 1);
}

// The busy pair counts as the file pair does, for the green busy lamp, and writes no log line.
TEST_F(ServicesTest, BusyLampStaysOnUntilTheLastBusyCountGoes) {
  TestScreen screen;
  const RgbColor green = 0x00FF00, off = 0x323049;
  auto lamp = [] { return Probe(75, 18); };
  const std::string log_before = LogText();
  // The busy functions return 0 here and not the new count, so the lamp is what shows the state.
  EXPECT_EQ(BusyCounterUp(), 0);
  BusyCounterUp();
  EXPECT_EQ(lamp(), green);
  EXPECT_EQ(BusyCounterDown(), 0);
  EXPECT_EQ(lamp(), green);
  BusyCounterDown();
  EXPECT_EQ(lamp(), off);
  BusyCounterDown();  // never below 0: of two counts after it, one still holds the lamp
  BusyCounterUp();
  BusyCounterUp();
  BusyCounterDown();
  EXPECT_EQ(lamp(), green);
  BusyCounterDown();
  EXPECT_EQ(lamp(), off);
  // Comparing the whole log text catches a line of any wording, which a search for one message
  // would not.
  EXPECT_EQ(LogText(), log_before);
}

TEST_F(ServicesTest, FileExistsAndDirMakeUseTheDeviceRoot) {
  WriteFile(root_.At("/var/log/.datadiskerror"), "");
  EXPECT_EQ(File_Exists("/var/log/.datadiskerror"), 1);
  EXPECT_EQ(File_Exists("/var/log/none"), 0);
  EXPECT_EQ(File_Exists(nullptr), 0);
  EXPECT_EQ(Dir_Make("/mnt/data/macro"), 0);
  EXPECT_TRUE(FileExists(root_.At("/mnt/data/macro")));
  EXPECT_EQ(Dir_Make("/mnt/data/macro"), -1);  // already there
  // Only the last folder of a path is created; missing parents make the call fail.
  EXPECT_EQ(Dir_Make("/mnt/data/no/such/parent"), -1);
}

TEST(CountedMemory, OnlyBlocksThatExistAreCounted) {
  // The counter is global to the process and may already include blocks from elsewhere, so the
  // checks are relative to this starting value.
  const int32_t start = UsedMemPtr;
  void* a = MemAlloc(16);
  void* b = MemCalloc(4, 8);
  ASSERT_NE(a, nullptr);
  ASSERT_NE(b, nullptr);
  // 4 * 8 gives 32 bytes, so index 31 is the last one and shows that the zeroing reaches the end
  // of the block.
  EXPECT_EQ(static_cast<unsigned char*>(b)[31], 0);
  EXPECT_EQ(UsedMemPtr, start + 2);

  void* c = MemRealloc(nullptr, 10);  // a fresh block
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(UsedMemPtr, start + 3);
  c = MemRealloc(c, 4000);            // the same block, grown
  ASSERT_NE(c, nullptr);
  EXPECT_EQ(UsedMemPtr, start + 3);

  MemFree(nullptr);
  EXPECT_EQ(UsedMemPtr, start + 3);
  MemFree(a);
  MemFree(b);
  MemFree(c);
  EXPECT_EQ(UsedMemPtr, start);
}

TEST(CountedMemory, FailedAllocationsAreNotCounted) {
#if defined(__SANITIZE_ADDRESS__) || SW_HAS_ASAN
  GTEST_SKIP() << "the address sanitizer aborts on impossible allocations";
#endif
  const int32_t start = UsedMemPtr;
  // Being volatile, the size is not a constant to the compiler, which therefore cannot judge or
  // drop the allocations in advance. Multiplied by 4 in the MemCalloc call, it no longer fits in
  // size_t.
  volatile size_t huge = SIZE_MAX / 2;
  EXPECT_EQ(MemAlloc(huge), nullptr);
  EXPECT_EQ(MemCalloc(huge, 4), nullptr);
  EXPECT_EQ(MemRealloc(nullptr, huge), nullptr);
  EXPECT_EQ(UsedMemPtr, start);
}

TEST_F(ServicesTest, ShellCommandsGoToTheDeviceShell) {
  ShellRecorder shell(0);
  EXPECT_EQ(RunShellCommand("/bin/sync"), 0);
  EXPECT_EQ(RunShellCommandToFile("/usr/bin/find /mnt/usb -iname install.cfg", "/var/tmp/x.tmp"), 0);
  // Applies to the commands that follow; the 3 must come back to the caller unchanged.
  shell.SetResult(3);
  EXPECT_EQ(RunShellCommand("/sbin/reboot -f"), 3);
  ASSERT_EQ(shell.Commands().size(), 3u);
  EXPECT_EQ(shell.Commands()[0], "/bin/sync");
  EXPECT_EQ(shell.Commands()[1], "/usr/bin/find /mnt/usb -iname install.cfg");
  // Output files are indexed like the commands, so entry 1 belongs to the find command, whose
  // recorded text carries no redirection.
  EXPECT_EQ(shell.OutputFiles()[1], "/var/tmp/x.tmp");
  EXPECT_EQ(shell.Commands()[2], "/sbin/reboot -f");
}

TEST_F(ServicesTest, ProductionShellRunsNothingAndSucceeds) {
  EXPECT_EQ(RunShellCommand("/bin/rm -rf /mnt/data/XPORT"), 0);
  EXPECT_EQ(RunShellCommandToFile("/bin/df --block-size=1024 /", "/var/tmp/__md2__.tmp"), 0);
  // A result of 0 is therefore no proof that an output file exists; callers that read one must
  // cope with its absence.
  EXPECT_FALSE(FileExists(root_.At("/var/tmp/__md2__.tmp")));
}

namespace {
const char* g_clock_line = nullptr;
// A null g_clock_line plays a clock that cannot be read. Otherwise the line is copied, cut to the
// buffer size and terminated.
int FakeClock(char* dst, size_t size) {
  if (!g_clock_line) return -1;
  std::snprintf(dst, size, "%s", g_clock_line);
  return 0;
}
const RtcOps kFakeClock = {FakeClock};
}  // namespace

TEST_F(ServicesTest, HardwareClockIsLoggedWithoutAShell) {
  ShellRecorder shell;
  Rtc_Install(&kFakeClock);
  g_clock_line = "2014-03-26 09:54:51.000000+09:00";
  EXPECT_EQ(HwClock_Read(), 0);
  // Searches the raw text because Logged() begins after the bracket and would not check the number
  // inside it.
  EXPECT_NE(LogText().find("][ 14] HW CLOCK = 2014-03-26 09:54:51.000000+09:00\n"), std::string::npos)
      << LogText();

  g_clock_line = nullptr;  // nothing read: nothing logged
  std::string before = LogText();
  // The result is 0 even when the clock gives nothing, so a caller cannot detect the failure from
  // it.
  EXPECT_EQ(HwClock_Read(), 0);
  EXPECT_EQ(LogText(), before);
  EXPECT_TRUE(shell.Commands().empty());
  // Takes the fake clock out again, as the installed operations would otherwise outlast this test.
  Rtc_Install(nullptr);
}

TEST_F(ServicesTest, HardwareClockLineStaysAtLevelTen) {
  ScopedEnv level("MD2LOGLEVEL", "11");
  // SetUp has already opened the log with threshold 0, so it is initialised again once the
  // environment holds 11.
  LogInit(kLogName, 1000000);
  Rtc_Install(&kFakeClock);
  g_clock_line = "2014-03-26 09:54:51.000000+09:00";
  HwClock_Read();
  EXPECT_EQ(LogText().find("HW CLOCK"), std::string::npos);
  Rtc_Install(nullptr);
}

TEST_F(ServicesTest, DiskSizeReadsTheAvailableColumnOfTheCommandOutput) {
  ShellRecorder shell(0);
  // The recorder runs no command, so the output that df would have written has to be in the
  // temporary file before the call.
  WriteFile(root_.At(GL_TempFile),
            "Filesystem     1K-blocks    Used Available Use% Mounted on\n"
            "/dev/sda1        7811060 1230440   6580620  16% /mnt/usb/usb1\n");
  EXPECT_EQ(GetDiskSize("/mnt/usb/usb1"), 6580620);
  ASSERT_EQ(shell.Commands().size(), 1u);
  EXPECT_EQ(shell.Commands()[0], "/bin/df --block-size=1024 /mnt/usb/usb1");
  EXPECT_EQ(shell.OutputFiles()[0], GL_TempFile);
  EXPECT_TRUE(Logged("GetDiskSize(/mnt/usb/usb1) --> ret = 6580620 [KB]"));

  shell.SetResult(1);
  EXPECT_EQ(GetDiskSize("/mnt/usb/usb1"), -1);
  shell.SetResult(0);
  // With the command succeeding but only the heading line present, there is no value to read and
  // the result is again -1.
  WriteFile(root_.At(GL_TempFile), "Filesystem     1K-blocks    Used Available Use% Mounted on\n");
  EXPECT_EQ(GetDiskSize("/mnt/usb/usb1"), -1);
  EXPECT_TRUE(Logged("GetDiskSize(/mnt/usb/usb1) --> ret = -1 [KB]"));
}

TEST(Effects, NumbersAndIndexesMapBothWays) {
  // Multiples of 100 are not effect numbers, so index = number - 1 - number / 100: 101 gives 101 -
  // 1 - 1 = 99, and 399 gives 399 - 1 - 3 = 395. Four groups of 99 make the indexes 0 to 395.
  struct Case { int32_t number, index; } cases[] = {
      {1, 0}, {99, 98}, {101, 99}, {199, 197}, {201, 198}, {299, 296}, {301, 297}, {399, 395},
  };
  for (const auto& c : cases) {
    EXPECT_EQ(EffectNumber_ToIndex(c.number), c.index) << c.number;
    EXPECT_EQ(EffectIndex_ToNumber(c.index), c.number) << c.index;
  }
  for (int32_t n : {0, 100, 200, 300, 400, -5, 1000}) EXPECT_EQ(EffectNumber_ToIndex(n), -1) << n;
  for (int32_t i : {-1, 396, 1000}) EXPECT_EQ(EffectIndex_ToNumber(i), -1) << i;
  for (int32_t i = 0; i <= 395; ++i) ASSERT_EQ(EffectNumber_ToIndex(EffectIndex_ToNumber(i)), i);
}

TEST(SystemServices, SmallServices) {
  TestClock clock;
  Sleep_Seconds(3);
  ASSERT_EQ(clock.Delays().size(), 1u);
  // The test clock records the delay in milliseconds: 3 seconds become one delay of 3000.
  EXPECT_EQ(clock.Delays()[0], 3000u);

  testing::internal::CaptureStdout();
  qtr_sig_alarm(14);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "qtr_sig_alarm: signal == [0x0E] received.\n");

  EXPECT_EQ(TouchBuzz_Apply(), 0);
}

TEST_F(ServicesTest, KernelVersionFromTheProcLine) {
  // The version number ends at a hyphen, so "3.10.17-rt12" becomes "3.10.17". From "#" on, seven
  // fields are needed: build, weekday, month, day, time, zone and year. The weekday, seconds and
  // zone are dropped. With nothing before the "(" but a valid date, the call still succeeds, with
  // an empty number.
  struct Case { const char* line; int32_t result; const char* want; } cases[] = {
      {"Linux version 2.6.30.9 (root@builder) (gcc version 4.3.3 (GCC) ) #1 Wed Mar 26 09:54:51 "
       "JST 2014\n",
       0, "Version 2.6.30.9#1 (Mar.26.2014 09:54)"},
      {"Linux version 3.10.17-rt12 (dev@host) #45 Tue Jan 7 18:02:33 UTC 2015\n", 0,
       "Version 3.10.17#45 (Jan.7.2015 18:02)"},
      {"Linux version 2.6.30 (root@builder) no build number\n", -1, ""},
      {"Linux version 2.6.30 #1 Wed Mar 26 09:54:51 JST 2014\n", -1, ""},  // no "("
      {"Linux version 6.1.0-18-amd64 (kernel@debian) (gcc-12) #1 SMP Debian 6.1.76-1 (2024-02-01)\n",
       -1, ""},  // fewer than seven fields
      {"(x) #1 Wed Mar 26 09:54:51 JST 2014", 0, "Version #1 (Mar.26.2014 09:54)"},
      {"", -1, ""},
  };
  for (const auto& c : cases) {
    WriteFile(root_.At("/proc/version"), c.line);
    // The old content must be replaced on failure too, so that a caller never shows a stale
    // version.
    char dst[256] = "stale";
    EXPECT_EQ(Version_ReadKernel("/", dst, sizeof dst), c.result) << c.line;
    EXPECT_STREQ(dst, c.want) << c.line;
  }
  std::remove(root_.At("/proc/version").c_str());
  char dst[256] = "stale";
  EXPECT_EQ(Version_ReadKernel("/", dst, sizeof dst), -1);
  EXPECT_STREQ(dst, "");
}

TEST_F(ServicesTest, VersionCollectWritesTheVersionFile) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 collects the versions of its own unit";
  ShellRecorder shell;
  SafeStrCopy(SYS_ProgVersionFull, "1.23#456", sizeof SYS_ProgVersionFull);
  SafeStrCopy(SYS_ProgVersion, "1.23", sizeof SYS_ProgVersion);
  // Only the first line counts, and its carriage return must go as well as the newline.
  WriteFile(root_.At("/usr/local/etc/VERSION_DG"), "FCV V2.01\r\nsecond line\n");
  WriteFile(root_.At("/proc/version"),
            "Linux version 2.6.30.9 (root@builder) #1 Wed Mar 26 09:54:51 JST 2014\n");
  // The mkdir command is merely recorded, so writing a file into the folder is what creates it.
  WriteFile(root_.At("/var/tmp/version2/.keep"), "");

  SYS_DetailInfoFullDisp = 0;
  EXPECT_EQ(Version_Collect(), 0);
  ASSERT_EQ(shell.Commands().size(), 1u);
  EXPECT_EQ(shell.Commands()[0], "/bin/mkdir -p /var/tmp/version2");
  // The program's build date and time, as the compiler writes them.
  EXPECT_TRUE(std::regex_match(SYS_VersionGui, std::regex(R"(Version 1\.23 \([A-Z][a-z]{2} [ 0-9][0-9] [0-9]{4} [0-9]{2}:[0-9]{2}:[0-9]{2}\))")))
      << SYS_VersionGui;
  EXPECT_STREQ(SYS_VersionIf, SYS_VersionGui);
  EXPECT_STREQ(SYS_VersionFcv, "FCV V2.01");
  EXPECT_STREQ(SYS_VersionKernel, "Version 2.6.30.9#1 (Mar.26.2014 09:54)");
  const std::string gui = SYS_VersionGui;
  // The file opens with the bare GUI version, then repeats it among the labelled lines, whose
  // values all start after 30 characters.
  EXPECT_EQ(ReadFile(root_.At("/var/tmp/version2/MENU")),
            gui + "\n" +
            "BNT1070-MENU-GUI:             " + gui + "\n" +
            "BNT1070-MENU-IF:              " + gui + "\n" +
            "BNT1070-MENU-FCV:             FCV V2.01\n" +
            "BNT1070-MENU-KERNEL:          Version 2.6.30.9#1 (Mar.26.2014 09:54)\n");

  // With full detail the build tag shows; without the converter's file and with a kernel line
  // lacking "#", those texts fall back.
  SYS_DetailInfoFullDisp = 1;
  std::remove(root_.At("/usr/local/etc/VERSION_DG").c_str());
  WriteFile(root_.At("/proc/version"), "Linux version 2.6.30.9 (root@builder)\n");
  EXPECT_EQ(Version_Collect(), 0);
  // Eighteen characters cover "Version ", "1.23#456" and " (", stopping before the build date,
  // which varies.
  EXPECT_EQ(std::string(SYS_VersionGui).substr(0, 18), "Version 1.23#456 (");
  EXPECT_STREQ(SYS_VersionFcv, "Not Found.");
  EXPECT_STREQ(SYS_VersionKernel, "");
  EXPECT_NE(ReadFile(root_.At("/var/tmp/version2/MENU")).find("BNT1070-MENU-KERNEL:          \n"),
            std::string::npos);
  // This flag is global, so it is set back for the tests that run later.
  SYS_DetailInfoFullDisp = 0;
}

TEST_F(ServicesTest, VersionFileThatCannotBeCreatedIsLogged) {
  if (build::FourMe) GTEST_SKIP() << "swmenu4 collects the versions of its own unit";
  // A version file that cannot be opened does not fail the call: the version texts are still
  // filled in and the result stays 0.
  EXPECT_EQ(Version_Collect(), 0);  // the shell makes no folder, so /var/tmp/version2 is missing
  EXPECT_TRUE(Logged("Cannot open /var/tmp/version2/MENU..."));
  EXPECT_EQ(std::string(SYS_VersionGui).substr(0, 8), "Version ");
  EXPECT_STREQ(SYS_VersionFcv, "Not Found.");
}

TEST(CountedMemory, TheEndOfTheRunReportsTheBlocksStillAllocated) {
  void* kept[3] = {MemAlloc(8), MemCalloc(2, 8), MemRealloc(nullptr, 8)};
  // Taken after the three allocations and including any blocks held elsewhere, so the expected
  // text does not assume exactly 3.
  const int32_t live = UsedMemPtr;
  testing::internal::CaptureStdout();
  EXPECT_EQ(App_End(), 0);
  EXPECT_EQ(testing::internal::GetCapturedStdout(), "UsedMemPtr = " + std::to_string(live) + "\n");
  // Freed only after the report, since freeing earlier would change the count being printed.
  for (void* block : kept) MemFree(block);
}
