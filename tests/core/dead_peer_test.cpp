// The whole program against a server host that vanishes without closing anything (every packet of
// its two ports dropped, its side of both connections reset meanwhile) and comes back: each channel
// finds out by itself within seconds, idle or sending, tries again, is back soon after the network
// is, and what the dead connections had not had acknowledged arrives once and in order.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <string>
#include <thread>
#include <vector>

#include "core/app.h"
#include "core/net.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/log_echo.h"
#include "tests/support/net_namespace.h"

namespace {

using home_test::ProgramTest;
using Clock = std::chrono::steady_clock;

// How long a channel may take to find out: the five seconds of the user time-out, idle (probes
// unanswered) or sending (data unacknowledged), with room for a busy machine.
constexpr int kFoundWithinMs = 12000;
// Back once the network is: an attempt under way is given up after its time, the next connects.
constexpr int kBackWithinMs = static_cast<int>(NET_CONNECT_GIVE_UP_MS) + 3000;
constexpr uint8_t kTestFrame = 0x10;  // a command the server only records

// The namespace is entered before the fixture's peers start, so that they listen inside it.
class OwnNetwork {
 protected:
  NetNamespace net_;
};

class DeadPeer : public OwnNetwork, public ProgramTest {
 protected:
  void SetUp() override {
    if (!net_.Entered()) GTEST_SKIP() << "no network of the test's own (" << net_.Failure() << "): not run";
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(Connected());
    // The start-up traffic has gone out and the server has it.
    ASSERT_TRUE(RunUntil([] { return Net_TextQueueCount() == 0 && Net_BinQueueCount() == 0; }, 10000));
    ASSERT_TRUE(server_.WaitUntilTextTaken());
  }
  void TearDown() override {
    std::string error;
    EXPECT_TRUE(net_.Restore(&error)) << error;
    ProgramTest::TearDown();
  }

  static bool Connected() { return Net_TextSocket() >= 0 && Net_BinarySocket() >= 0; }

  // Passes on the program's clock, which runs with real time here, since the kernel times the
  // probes: until done() holds, false after limit_ms.
  bool RunUntil(const std::function<bool()>& done, int limit_ms) {
    const Clock::time_point start = Clock::now();
    Clock::time_point last = start;
    while (Clock::now() - start < std::chrono::milliseconds(limit_ms)) {
      App_Pass();
      const Clock::time_point now = Clock::now();
      clock_.Advance(static_cast<uint32_t>(std::chrono::duration_cast<std::chrono::milliseconds>(now - last).count()));
      last = now;
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
    return false;
  }
  static int MsSince(Clock::time_point t) {
    return static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(Clock::now() - t).count());
  }

  // The server host vanishes: nothing of its ports gets through, and it forgets both connections.
  Clock::time_point CutAndReset() {
    std::string error;
    EXPECT_TRUE(net_.Cut({server_.Port(), server_.Port() + 1}, &error)) << error;
    server_.ResetConnections();
    return Clock::now();
  }
  void Restore() {
    std::string error;
    EXPECT_TRUE(net_.Restore(&error)) << error;
  }

  // Runs until both channels have let their connection go, each time noted from `since`.
  void ExpectBothFoundDead(Clock::time_point since, const char* what) {
    int text_ms = -1, binary_ms = -1;
    RunUntil([&] {
      if (text_ms < 0 && Net_TextSocket() < 0) text_ms = MsSince(since);
      if (binary_ms < 0 && Net_BinarySocket() < 0) binary_ms = MsSince(since);
      return text_ms >= 0 && binary_ms >= 0;
    }, kFoundWithinMs);
    EXPECT_GE(text_ms, 0) << what << ": the text channel never found its connection dead";
    EXPECT_GE(binary_ms, 0) << what << ": the binary channel never found its connection dead";
    RecordProperty(std::string(what) + "_text_found_ms", text_ms);
    RecordProperty(std::string(what) + "_binary_found_ms", binary_ms);
  }

  // After the network is back, both channels connect again within kBackWithinMs.
  void ExpectBothBack(int text_connections, int binary_connections) {
    const Clock::time_point since = Clock::now();
    Restore();
    const bool back = RunUntil([&] {
      return Connected() && server_.TextConnections() > text_connections &&
             server_.BinaryConnections() > binary_connections;
    }, kBackWithinMs);
    EXPECT_TRUE(back) << "text socket " << Net_TextSocket() << ", binary socket " << Net_BinarySocket();
    RecordProperty("back_ms", MsSince(since));
  }

  void QueueTagged(const std::string& tag, int lines) {
    for (int i = 1; i <= lines; ++i) Net_SendCommand(Tagged(tag, i).c_str());
    Net_SendBinCommand(kTestFrame, 0, tag.data(), static_cast<int32_t>(tag.size()));
  }
  static std::string Tagged(const std::string& tag, int i) {
    return "put Test@Queued#" + tag + "." + std::to_string(i);
  }
  std::vector<std::string> TaggedLines() const {
    std::vector<std::string> out;
    for (const std::string& line : server_.Lines())
      if (line.rfind("put Test@Queued#", 0) == 0) out.push_back(line);
    return out;
  }
  std::vector<std::string> TestFrames() const {
    std::vector<std::string> out;
    for (const BinaryFrame& f : server_.Frames())
      if (f.command == kTestFrame) out.push_back(f.data);
    return out;
  }
};

TEST_F(DeadPeer, IdleChannelsFindTheirConnectionsDeadTryAgainAndAreBackSoonAfterTheNetwork) {
  const int text = server_.TextConnections(), binary = server_.BinaryConnections();
  const std::string port = std::to_string(server_.Port());
  const std::string text_attempt = "create_inet_connection(127.0.0.1:" + std::to_string(server_.Port() + 1) + ")";
  const std::string binary_attempt = "create_inet_connection(127.0.0.1:" + port + ")";
  const std::string before = LogText();

  ExpectBothFoundDead(CutAndReset(), "idle");
  // Each took the path of a receive error, and its next connect step tries again.
  ASSERT_TRUE(RunUntil([&] {
    const std::string log = LogText();
    return Occurrences(log, text_attempt) > Occurrences(before, text_attempt) &&
           Occurrences(log, binary_attempt) > Occurrences(before, binary_attempt);
  }, 2000));
  const std::string log = LogText();
  EXPECT_EQ(Occurrences(log, "ERROR: net_read() -> ") - Occurrences(before, "ERROR: net_read() -> "), 2);
  EXPECT_EQ(Net_TextQueueCount(), 0);
  EXPECT_EQ(Net_BinQueueCount(), 0);

  // Nobody sends anything, and both come back soon after the network does.
  ExpectBothBack(text, binary);
  EXPECT_EQ(Occurrences(LogText(), "had not acknowledged go again"), 0);
}

TEST_F(DeadPeer, WhatADeadConnectionWasNotAcknowledgedArrivesOnceInOrderAheadOfNewerOnes) {
  // Acknowledged before the cut: these must not come again.
  QueueTagged("acked", 3);
  ASSERT_TRUE(RunUntil([&] { return TaggedLines().size() == 3 && TestFrames().size() == 1; }, 10000));
  const int text = server_.TextConnections(), binary = server_.BinaryConnections();

  const Clock::time_point cut = CutAndReset();
  // A page built two seconds into the cut sends into connections nobody answers any more.
  RunUntil([] { return false; }, 2000);
  const Clock::time_point sent = Clock::now();
  QueueTagged("dead", 5);
  ASSERT_TRUE(RunUntil([] { return Net_TextQueueCount() == 0 && Net_BinQueueCount() == 0; }, 2000));
  ExpectBothFoundDead(sent, "sending");
  RecordProperty("sending_found_since_cut_ms", MsSince(cut));
  const std::string log = LogText();
  EXPECT_EQ(Occurrences(log, "send_client_command: 5 commands the server had not acknowledged go again"), 1) << log;
  EXPECT_EQ(Occurrences(log, "send_client_command: 1 frames the server had not acknowledged go again"), 1) << log;
  EXPECT_EQ(Net_TextQueueCount(), 5);
  EXPECT_EQ(Net_BinQueueCount(), 1);

  // Newer commands queued while the server is away go after them.
  QueueTagged("later", 2);
  ExpectBothBack(text, binary);
  ASSERT_TRUE(RunUntil([&] { return TaggedLines().size() >= 10 && TestFrames().size() >= 3; }, 5000));
  RunUntil([] { return false; }, 300);  // a line sent twice would have arrived by now
  std::vector<std::string> want;
  for (int i = 1; i <= 3; ++i) want.push_back(Tagged("acked", i));
  for (int i = 1; i <= 5; ++i) want.push_back(Tagged("dead", i));
  for (int i = 1; i <= 2; ++i) want.push_back(Tagged("later", i));
  EXPECT_EQ(TaggedLines(), want);
  EXPECT_EQ(TestFrames(), (std::vector<std::string>{"acked", "dead", "later"}));
}

}  // namespace
