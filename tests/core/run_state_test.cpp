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

}  // namespace
