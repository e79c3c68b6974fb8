// The program started inside the test process: the start-up call and the main-loop fixture.
#include "tests/support/in_process.h"

#include "components/panes.h"
#include "core/app.h"
#include "core/control_link.h"
#include "core/dispatch.h"
#include "core/pages.h"

int32_t StartWithArgs(std::vector<std::string> args) {
  std::vector<char*> argv;
  // The pointers lead into args, this function's own copy, so they hold only until App_Start
  // returns. The closing null is not counted: four arguments give argc 4 and argv[4] null.
  for (std::string& a : args) argv.push_back(&a[0]);
  argv.push_back(nullptr);
  return App_Start(static_cast<int>(args.size()), argv.data());
}

void InProcessProgramTest::TearDown() {
  // TearDown runs before the fixture's members are destroyed, so the exit handlers still find the
  // server, folders and clock in place.
  Dispatch_InstallReceivers(nullptr);
  Page_InstallKinds(nullptr);
  Page_InstallTable(nullptr);
  App_RunExitHandlers();
}

void InProcessProgramTest::Prepare(const std::string& ini) {
  work_.LinkAssets();
  WriteFile(work_.Path() + "/md2.ini", ini);
  Ctl_SetLauncherPort(launcher_.Port());
}

void InProcessProgramTest::StartProgram() {
  ASSERT_EQ(StartWithArgs({"swmenu", "127.0.0.1", "3", std::to_string(server_.Port())}), 0);
}

void InProcessProgramTest::SkipStartupPane() {
  ClosePopup(InitPopupId);
  StartupPhaseActive = 0;
}
