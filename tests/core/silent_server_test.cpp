// A server host that answers no connection attempt (gone from the network): the whole program
// goes on passing and answering the launcher, and both channels come back, with what was queued
// meanwhile, once the server answers again.
#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <string>
#include <vector>

#include "core/app.h"
#include "core/net.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/log_echo.h"
#include "tests/support/wait.h"

namespace {

using home_test::ProgramTest;
using Clock = std::chrono::steady_clock;

class SilentServer : public ProgramTest {
 protected:
  std::vector<std::string> Queued() const {
    std::vector<std::string> queued;
    for (const std::string& line : server_.Lines())
      if (line.rfind("put Test@Queued#", 0) == 0) queued.push_back(line);
    return queued;
  }
  int AliveAnswers() const {
    int n = 0;
    for (const std::string& line : launcher_.Lines())
      n += line.size() >= 6 && line.compare(line.size() - 6, 6, ":alive") == 0;
    return n;
  }
};

TEST_F(SilentServer, PassesGoOnAndBothChannelsComeBackWithTheQueuedCommands) {
  Start();
  ASSERT_GE(Net_TextSocket(), 0);
  ASSERT_GE(Net_BinarySocket(), 0);
  const int text_connections = server_.TextConnections();
  const int binary_connections = server_.BinaryConnections();

  server_.SetSilent(true);
  server_.CloseText();
  server_.CloseBinary();
  Net_SendCommand("put Test@Queued#1");
  Net_SendCommand("put Test@Queued#2");
  ASSERT_TRUE(SendToProgram(launcher_, "Alive\r\n"));

  // Three seconds of silence on the program's clock.
  constexpr int kPasses = 12;
  constexpr uint32_t kPassMs = 250;
  int answered_at = -1;
  Clock::duration slowest{};
  for (int pass = 0; pass < kPasses; ++pass) {
    const Clock::time_point start = Clock::now();
    App_Pass();
    slowest = std::max(slowest, Clock::now() - start);
    clock_.Advance(kPassMs);
    if (answered_at < 0 && AliveAnswers() == 1) answered_at = pass;
  }
  EXPECT_GE(answered_at, 0) << "the launcher's Alive was not answered";
  EXPECT_LE(answered_at, 3);
  // A pass waits at most 100 ms for the connects; a blocking connect would wait for minutes, so a
  // bound far above the 100 ms leaves room for a busy machine and still tells the two apart.
  EXPECT_LT(std::chrono::duration_cast<std::chrono::milliseconds>(slowest).count(), 10000);
  EXPECT_EQ(Net_TextSocket(), NET_NO_SOCKET);
  EXPECT_EQ(Net_BinarySocket(), NET_NO_SOCKET);
  EXPECT_EQ(server_.TextConnections(), text_connections);
  EXPECT_EQ(server_.BinaryConnections(), binary_connections);
  const int failures = Occurrences(LogText(), "ERROR: Failed to connect server");
  // Nothing refuses the attempts either: each channel gives its attempt up once 2 s have passed.
  EXPECT_GE(failures, 2);
  EXPECT_LE(failures, 4);

  // The server answers again: both channels reconnect and the queued commands arrive in order.
  server_.SetSilent(false);
  // The server's thread takes the lines in its own time: pass until they are there, however busy
  // the machine.
  EXPECT_TRUE(WaitUntil([&] {
    App_Pass();
    clock_.Advance(100);
    return Queued().size() >= 2 && Net_BinarySocket() >= 0;
  }));
  EXPECT_GE(Net_BinarySocket(), 0);
  EXPECT_TRUE(server_.WaitForTextConnections(text_connections + 1));
  EXPECT_TRUE(server_.WaitForBinaryConnections(binary_connections + 1));
  EXPECT_EQ(Queued(), (std::vector<std::string>{"put Test@Queued#1", "put Test@Queued#2"}));
}

}  // namespace
