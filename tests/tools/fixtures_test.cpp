// The shared fixtures: each must leave the process as it found it, or one test's state leaks into
// the next case of the same test.
#include "tests/support/fixtures.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <climits>
#include <cstdlib>

#include "core/platform/clock.h"
#include "core/platform/path_root.h"
#include "core/platform/shell.h"

namespace {
std::string Cwd() {
  char buf[PATH_MAX];
  return getcwd(buf, sizeof buf) ? buf : "";
}
}  // namespace

TEST(Fixtures, TempRootWorkDirAndEnvAreUndoneAtTheEnd) {
  const std::string cwd = Cwd();
  // Kept outside the block, so that the paths can still be looked up once their fixtures are gone.
  std::string root, work;
  // One variable starts set and one unset, since ScopedEnv has to bring back a value in the first
  // case and the absence of one in the second.
  setenv("SW_FIXTURE_SET", "before", 1);
  unsetenv("SW_FIXTURE_UNSET");
  {
    TempRoot r;
    ScopedWorkDir w;
    ScopedEnv set("SW_FIXTURE_SET", nullptr);
    ScopedEnv unset("SW_FIXTURE_UNSET", "x");
    root = r.Path();
    work = w.Path();
    EXPECT_EQ(DevicePath("/var/log/md2err.log"), root + "/var/log/md2err.log");
    for (const char* d : {"/mnt/data", "/var/log", "/var/log2", "/var/tmp", "/usr/local/etc",
                          "/proc", "/mnt/usb", "/mnt/sys"})
      EXPECT_TRUE(FileExists(r.At(d))) << d;
    EXPECT_EQ(Cwd(), work);
    WriteFile("md2.ini", "ChatteringTime=50\n");
    // The length of 3 is given because a plain literal would end at the NUL; the read below must
    // bring back all three bytes.
    WriteFile(r.At("/mnt/data/log/maintenance.log"), std::string("a\0b", 3));
    EXPECT_EQ(ReadFile(work + "/md2.ini"), "ChatteringTime=50\n");
    EXPECT_EQ(ReadFile(r.At("/mnt/data/log/maintenance.log")), std::string("a\0b", 3));
    EXPECT_EQ(getenv("SW_FIXTURE_SET"), nullptr);
    EXPECT_STREQ(getenv("SW_FIXTURE_UNSET"), "x");
  }
  EXPECT_STREQ(PathRoot_Get(), "");
  EXPECT_EQ(Cwd(), cwd);
  EXPECT_FALSE(FileExists(root));
  EXPECT_FALSE(FileExists(work));
  EXPECT_STREQ(getenv("SW_FIXTURE_SET"), "before");
  EXPECT_EQ(getenv("SW_FIXTURE_UNSET"), nullptr);
  EXPECT_EQ(ReadFile(root + "/missing"), "");
}

TEST(Fixtures, ClockAndShellRecordWhatTheProgramAsks) {
  {
    TestClock clock(500);
    Clock_Delay(2000);
    clock.Advance(10);
    // 500 at the start, 2000 from Clock_Delay and 10 from Advance: a delay moves the test clock
    // on.
    EXPECT_EQ(Clock_Ticks(), 2510u);
    EXPECT_EQ(clock.Delays(), std::vector<uint32_t>{2000});

    ShellRecorder shell(3);
    // The recorder hands back the 3 it was built with, and a null output file is recorded as an
    // empty string.
    EXPECT_EQ(Shell_Run("sync", nullptr), 3);
    EXPECT_EQ(Shell_Run("df /mnt/data", "/var/tmp/__md2__.tmp"), 3);
    EXPECT_EQ(shell.Commands(), (std::vector<std::string>{"sync", "df /mnt/data"}));
    EXPECT_EQ(shell.OutputFiles(), (std::vector<std::string>{"", "/var/tmp/__md2__.tmp"}));
  }
  // The production runner again: runs nothing, answers 0.
  EXPECT_EQ(Shell_Run("reboot", nullptr), 0);
}
