// The program started inside the test process against a scripted server and launcher: the
// start-up call with a command line, and the fixture of the tests that run its main loop.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/scripted_peers.h"

// App_Start with these arguments, handed over as the C runtime hands them (argv ends with null).
int32_t StartWithArgs(std::vector<std::string> args);

// A temporary device root, a work folder with the generated assets, a manual clock, the scripted
// server and launcher. At the end the receivers, kinds and page table go back to the program's
// own and the exit handlers run.
class InProcessProgramTest : public ::testing::Test {
 protected:
  void TearDown() override;

  // Writes md2.ini into the work folder and points the control link at the scripted launcher.
  void Prepare(const std::string& ini);
  // The command line the tests start with: "swmenu 127.0.0.1 3 <server port>"; a fatal failure
  // unless App_Start gives 0.
  void StartProgram();
  // Closes the start-up pane and ends the start-up phase, which most tests are not about.
  void SkipStartupPane();

  TempRoot root_;
  ScopedWorkDir work_;
  TestClock clock_;
  ScriptedMenuServer server_;
  ScriptedLauncher launcher_;
};
