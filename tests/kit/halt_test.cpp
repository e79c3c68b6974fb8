// The system halt behind the Shutdown confirmation, reserved file names and knob value texts.
#include "core/build_config.h"
#include "kit/halt.h"
#include "tests/kit/box_support.h"

namespace {

std::vector<std::string> ExpectedHalt(bool data_disk_error) {
  if (build::FourMe) return {"./script/logbackup2.sh /mnt/sys/log/shutdown", "/sbin/shutdown -h now"};
  if (data_disk_error) return {"/usr/sbin/shalt"};
  return {"logbackup2 /mnt/data/logs", "/usr/sbin/shalt"};
}

TEST_F(BoxTest, ShutdownYesShowsTheProgressAndRunsTheHaltThroughTheShell) {
  TempRoot root;
  ShellRecorder shell;
  clock_.ClearDelays();
  Box_Open(BOX_QUESTION, "Shutdown", 1, BoxArg("Are you sure you want to shutdown\nthe menu?"),
           BoxArg(System_Halt), 0);
  Tick();
  std::string echo;
  Touch(300 + 2, 388 + 2);  // "Yes"
  echo = LogEcho([&] { Settle(); });
  EXPECT_EQ(shell.Commands(), ExpectedHalt(false));
  EXPECT_EQ(Box_GetOpenKind(), BOX_PROGRESS);  // left open: the halt stops the device
  EXPECT_STREQ(BoxCurrent.title, "Shutdown");
  ASSERT_EQ(clock_.Delays().size(), 100u);
  EXPECT_EQ(clock_.Delays().front(), 10u);
  if (!build::FourMe) {
    EXPECT_NE(echo.find("system(\"logbackup2 /mnt/data/logs\" called."), std::string::npos);
    EXPECT_NE(echo.find("ret = 0"), std::string::npos);
  }
}

TEST_F(BoxTest, WithADataDiskErrorOnlyTheHaltRuns) {
  TempRoot root;
  WriteFile(root.At("/var/log/.datadiskerror"), "");
  ShellRecorder shell;
  System_Halt();
  EXPECT_EQ(shell.Commands(), ExpectedHalt(true));
}

TEST(ReservedFileName, WholeNamesInAnyCase) {
  struct Case {
    const char* name;
    int32_t reserved;
  } cases[] = {{"cOn", 1}, {"CLOCK$", 1}, {"lpt9", 1}, {"COM0", 1}, {"CON.txt", 0},
               {"COM10", 0}, {"LPT", 0}, {"", 0}, {"CON ", 0}, {nullptr, 0}};
  for (const Case& c : cases) EXPECT_EQ(IsReservedFileName(c.name), c.reserved) << (c.name ? c.name : "null");
}

TEST(ValueFormat, ByDisplayFormatCode) {
  struct Case {
    double value;
    uint32_t code;
    const char* text;
  } cases[] = {{2.5, 16, "3"},   {-2.5, 16, "-3"},  {2.49, 16, "2"},    {1.25, 1, "1.2"},
               {1.255, 2, "1.25"}, {1.5, 4, "1.5000"}, {3e12, 16, "2147483647"}, {7, 3, "kept"}};
  for (const Case& c : cases) {
    char buffer[32] = "kept";
    Value_FormatByCode(buffer, c.value, c.code, sizeof buffer);
    EXPECT_STREQ(buffer, c.text) << c.value << " " << c.code;
  }
  char buffer[32] = "";
  Value_FormatByCode(buffer, 95.0, 32, sizeof buffer);
  EXPECT_STREQ(buffer, build::FourMe ? "00:03:05" : "??:??:?" "?(95.000000)");
}

}  // namespace
