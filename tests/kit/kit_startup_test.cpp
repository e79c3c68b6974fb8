// Start-up with the drawing kit and the widget images, through the program's own start-up code:
// md2.ini in a temporary folder, the scripted server and launcher, the dummy video driver.
#include <gmock/gmock.h>
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/build_config.h"
#include "core/control_link.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/log_echo.h"
#include "tests/support/scripted_peers.h"

namespace {

constexpr const char* kLoadFailure = "Can't load graphics file: [";

class KitStartup : public testing::Test {
 protected:
  KitStartup() : no_level_("MD2LOGLEVEL", nullptr), video_("SDL_VIDEODRIVER", "dummy") {}

  void WriteIni() {
    WriteFile(work_.Path() + "/md2.ini",
              "I/FAddress=127.0.0.1\nLogFileName=/var/log/md2.log\nLogLevel=0\nInitialReadPopupDisable=1\n");
  }
  void CopyFonts() {
    WriteFile(work_.Path() + "/font.dat", ReadFile(AssetDir() + "/font.dat"));
    WriteFile(work_.Path() + "/font_ofs.dat", ReadFile(AssetDir() + "/font_ofs.dat"));
  }
  std::string LogText() const {
    return ReadFile(root_.At(build::FourMe ? "/var/log2/md2.log" : "/var/log/md2.log"));
  }
  void Start(bool capture = true) {
    Ctl_SetLauncherPort(launcher_.Port());
    if (capture) testing::internal::CaptureStdout();
    StartWithArgs({build::ProgramName, "127.0.0.1", "1", std::to_string(server_.Port())});
    if (capture) testing::internal::GetCapturedStdout();
  }

  ScopedEnv no_level_;
  ScopedEnv video_;
  TempRoot root_;
  ScopedWorkDir work_;
  TestClock clock_;
  ScriptedMenuServer server_;
  ScriptedLauncher launcher_;
};

}  // namespace

TEST_F(KitStartup, GeneratedAssetsLoadWithoutAFailureLine) {
  WriteIni();
  work_.LinkAssets();
  Start();
  const std::string log = LogText();
  EXPECT_FALSE(log.empty());
  EXPECT_EQ(Occurrences(log, kLoadFailure), 0);
  App_RunExitHandlers();
}

TEST_F(KitStartup, AnEmptyGraphicsFolderCostsOneLinePerFile) {
  WriteIni();
  CopyFonts();
  std::filesystem::create_directories(work_.Path() + "/graphics/ptn");
  Start();
  const std::string log = LogText();
  EXPECT_EQ(Occurrences(log, kLoadFailure), 4347);
  EXPECT_NE(log.find("Can't load graphics file: [graphics/BACK_off.bmp]"), std::string::npos);
  EXPECT_NE(log.find("Can't load graphics file: [graphics/ptn/0.bmp]"), std::string::npos);
  EXPECT_NE(log.find("Can't load graphics file: [graphics/swr.bmp]"), std::string::npos);
  App_RunExitHandlers();
}

TEST_F(KitStartup, WithoutFontDatTheProgramStopsWithTheKitsMessage) {
  // The child starts afresh rather than from a fork of this process: a fork could inherit a lock
  // held by one of the peers' threads and hang. Its printed lines go to its stderr for the matcher.
  GTEST_FLAG_SET(death_test_style, "threadsafe");
  WriteIni();
  std::filesystem::create_directories(work_.Path() + "/graphics");
  WriteFile(work_.Path() + "/font_ofs.dat", ReadFile(AssetDir() + "/font_ofs.dat"));
  using testing::HasSubstr;
  using testing::Not;
  const auto printed =
      build::FourMe ? testing::Matcher<const std::string&>(testing::ContainsRegex(
                          "read font\\.dat\n.*can't open font\\.dat\n.*Couldn't initialize PXD\\.\n"))
                    : testing::Matcher<const std::string&>(
                          testing::AllOf(HasSubstr("Couldn't initialize PXD.\n"), Not(HasSubstr("read font.dat\n"))));
  EXPECT_EXIT(
      {
        std::fflush(stdout);
        if (dup2(2, 1) < 0) std::_Exit(3);
        Start(false);
      },
      testing::ExitedWithCode(1), printed);
}
