// The restart table and the reset between tests: what one test (or one start) leaves, the next
// does not find.
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <vector>

#include "core/dispatch_state.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/run_state.h"
#include "tests/support/program_state.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

namespace {

std::vector<std::string> g_steps;
int32_t g_value = 0;
void FirstStep() { g_steps.push_back("first"); }
void SecondStep() { g_steps.push_back("second:" + std::to_string(g_value)); }

TEST(RunState, StepsRunInTheOrderOfRegistration) {
  static bool registered = false;  // the rows stay for the process (a repeated run registers none)
  if (!registered) {
    ASSERT_TRUE(RunState_OnRestart(FirstStep));
    ASSERT_TRUE(RunState_OnRestart(SecondStep));
    registered = true;
  }
  EXPECT_FALSE(RunState_OnRestart(nullptr));
  g_value = 9;
  g_steps.clear();
  RunState_Restart();
  EXPECT_EQ(g_steps, (std::vector<std::string>{"first", "second:9"}));
}

// The reset between tests writes back the program's public globals and its files' own variables
// (here the page engine's face), and lets the program's connections go.
TEST(ProgramState, TheResetPutsTheProgramBackAtItsStart) {
  const std::vector<std::string> names = ProgramState_KeptNames();
  EXPECT_NE(std::find(names.begin(), names.end(), "CurrentPageId"), names.end());
  EXPECT_NE(std::find(names.begin(), names.end(), "NetServerHost"), names.end());
  const uint32_t page = CurrentPageId;
  const int32_t omote = Page_FaceIsOmote();
  {
    ScriptedMenuServer server;
    ConnectChannels(server, true);
    Net_SendCommand("put A@B#1");
    CurrentPageId = 0x12345678;
    Page_ToggleFace();
  }
  ProgramState_Reset();
  EXPECT_EQ(CurrentPageId, page);
  EXPECT_EQ(Page_FaceIsOmote(), omote);
  EXPECT_EQ(Net_TextSocket(), NET_NO_SOCKET);
  EXPECT_EQ(Net_BinarySocket(), NET_NO_SOCKET);
  EXPECT_EQ(Net_TextQueueCount(), 0);
}

// The copy keeps the program's own data and never what the compiler or the runtime owns: a coverage
// build's counters written back after each test would count one test's lines only.
TEST(ProgramState, TheCopyKeepsTheProgramsDataOnly) {
  struct Case {
    const char* name;
    bool local, in_program_file, kept;
  } const cases[] = {
      {"CurrentPageId", false, false, true},              // a public global
      {"_ZL13g_face_omote", true, true, true},            // a file-local variable
      {"_ZZ9Page_InitvE5ready", true, true, true},        // a static local
      {"_ZGVZ9Page_InitvE5ready", true, true, true},      // its guard
      {"_ZL13g_face_omote", true, false, false},          // a test file's own
      {"__gcov0._Z9Page_Initv", true, true, false},       // GCC's arc counters
      {"__gcov_._Z9Page_Initv", true, true, false},       // and its function record
      {"__llvm_gcov_ctr.12", true, true, false},          // Clang's counters
      {"__gcov_root", false, false, false},               // the coverage runtime's list
      {"stdout@GLIBC_2.2.5", false, false, false},        // the C runtime's copy
  };
  for (const Case& c : cases)
    EXPECT_EQ(ProgramState_Keeps(c.name, c.local, c.in_program_file), c.kept) << c.name;
  for (const std::string& name : ProgramState_KeptNames()) EXPECT_NE(name.rfind("__", 0), 0u) << name;
}

}  // namespace
