// The real program against the scripted launcher on its fixed port and the scripted menu server:
// start-up lines, the start page, the quit line, ClosePanel and short command lines.
#include <gtest/gtest.h>

#include <signal.h>

#include <chrono>
#include <string>
#include <vector>

#include "core/build_config.h"
#include "tests/programs/program_runner.h"
#include "tests/support/scripted_peers.h"

namespace {

using Clock = std::chrono::steady_clock;

constexpr int kLauncherPort = 10100;
// The program waits 5 s at start-up, then a 2 s pause is queued; the rest is the one generous
// limit of every wait (a loaded machine can hold a child process back for seconds).
constexpr int kStartMs = 7000 + kWaitLimitMs;

std::vector<std::string> Command(const ScriptedMenuServer& server, const char* page = nullptr) {
  std::vector<std::string> args = {"127.0.0.1", "3", std::to_string(server.Port())};
  if (page) args.emplace_back(page);
  return args;
}

TEST(Program, StartsConnectsRunsItsStartupBlockAndQuits) {
  ScriptedLauncher launcher(kLauncherPort);
  ASSERT_TRUE(launcher.Listening()) << launcher.Failure();
  ScriptedMenuServer server;
  ProgramRun program;
  program.Start(Command(server, "7311"));

  if (build::FourMe) {
    EXPECT_TRUE(server.WaitForLine("put Info@Initial Read Status#true", kStartMs));
  } else {
    // The queued pause holds the sender for about 2000 ms before the M/E Split line.
    ASSERT_TRUE(server.WaitForLine("add Engineering Setup@System@System Config@System Operation Mode@PNL1",
                                   kStartMs));
    // Only how long it was at least: a busy machine may make it longer.
    Clock::time_point before = Clock::now();
    ASSERT_TRUE(server.WaitForLine("add Engineering Setup@System@Install@Unit Config@M/E Split"));
    auto paused = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - before).count();
    EXPECT_GE(paused, 1500);
    std::vector<std::string> sent = server.Lines();
    const std::vector<std::string> head = {
        "put Info@Status Report#true",
        "read Info@IP Address@Menu CPU",
        "add Engineering Setup@System@Network Config@List",
        "add Engineering Setup@System@System Config@Panel Assign",
        "add Engineering Setup@System@System Config@Switcher Assign",
        "add Engineering Setup@System@System Config@System Operation Mode@PNL1",
        "add Engineering Setup@System@System Config@Setup Target",
        "add Engineering Setup@System@System Config@S-Bus Remote",
        "add Engineering Setup@System@Install@Unit Config@M/E Split"};
    ASSERT_GE(sent.size(), head.size());
    EXPECT_EQ(std::vector<std::string>(sent.begin(), sent.begin() + head.size()), head);
  }

  ASSERT_TRUE(launcher.WaitForLine("3:0:73110000:active", kStartMs));
  std::vector<std::string> lines = launcher.Lines();
  ASSERT_GE(lines.size(), 3u);
  EXPECT_EQ(lines[0], "3:0:00110000:connect");
  EXPECT_EQ(lines[1], "3:0:00110000:active");
  EXPECT_EQ(lines[2], "3:0:73110000:active");

  if (build::FourMe) {
    // No block runs before unit 0's initial read ends: the server has only the initial read and
    // the two page builds (Home, then the start page), each reading the FC configuration and
    // telling the face shown; the start page, Network Config, then subscribes its table anew.
    // The launcher's Alive is answered in a later pass than those lines were sent in.
    const std::vector<std::string> page_build = {"read Engineering Setup@System@Install@Unit Config@FC Config",
                                                 "put TopMenu@SubMenuSite#false"};
    std::vector<std::string> before_read = {"put Info@Initial Read Status#true"};
    for (int page = 0; page < 2; ++page) before_read.insert(before_read.end(), page_build.begin(), page_build.end());
    before_read.insert(before_read.end(), {"remove Engineering Setup@System@Network Config@List",
                                           "add Engineering Setup@System@Network Config@List"});
    EXPECT_TRUE(server.WaitForLineCount(before_read.size()));
    launcher.Send("Alive\r\n");
    EXPECT_TRUE(launcher.WaitForLine("3:0:73110000:alive"));
    EXPECT_EQ(server.Lines(), before_read);
    server.SendText("Info@Initial Read Status#0,e\n");
    EXPECT_TRUE(server.WaitForLine("read Info@IP Address@Menu CPU"));
  }

  program.Signal(SIGTERM);  // SDL turns it into its quit event
  EXPECT_EQ(program.Wait(), 0);
  EXPECT_NE(program.Output().find("UsedMemPtr = "), std::string::npos);
  EXPECT_TRUE(launcher.WaitForLine("3:0:73110000:quit"));
}

TEST(Program, WithoutAStartPageItStartsOnNetworkConfigAndClosePanelEndsIt) {
  ScriptedLauncher launcher(kLauncherPort);
  ASSERT_TRUE(launcher.Listening()) << launcher.Failure();
  ScriptedMenuServer server;
  ProgramRun program;
  program.Start(Command(server));
  ASSERT_TRUE(launcher.WaitForLine("3:0:73110000:connect", kStartMs));
  launcher.Send("Alive\r\n");
  EXPECT_TRUE(launcher.WaitForLine("3:0:73110000:alive"));
  launcher.Send("ClosePanel\r\n");
  EXPECT_EQ(program.Wait(), 0);
}

TEST(Program, AStartPageWithoutARecordIsReportedAndNetworkConfigStays) {
  ScriptedLauncher launcher(kLauncherPort);
  ASSERT_TRUE(launcher.Listening()) << launcher.Failure();
  ScriptedMenuServer server;
  ProgramRun program;
  program.Start(Command(server, "9876"));
  ASSERT_TRUE(launcher.WaitForLine("3:0:73110000:connect", kStartMs));
  EXPECT_TRUE(program.WaitForLog("Can't find ID: 98760000h"));
  launcher.Send("Alive\r\n");
  EXPECT_TRUE(launcher.WaitForLine("3:0:73110000:alive"));
  program.Signal(SIGTERM);
  EXPECT_EQ(program.Wait(), 0);
}

}  // namespace
