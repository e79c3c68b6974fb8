// The whole program against a server whose ports drop its connections, cut a line, answer no
// connection attempt, hold attempts unaccepted and reset or gracefully close them, or accept and
// close at once: after each, both channels are back within one attempt's time of the port
// answering again, the lines queued meanwhile arrive whole, in order and once, and a value line
// is answered.
#include <gtest/gtest.h>
#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <chrono>
#include <functional>
#include <numeric>
#include <string>
#include <thread>
#include <vector>

#include "core/app.h"
#include "core/net.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/log_echo.h"

namespace {

using home_test::ProgramTest;

// Program time of one pass in these tests: an attempt the server never answers is given up after
// twenty passes, so seconds of silence take a fraction of a second.
constexpr uint32_t kPassMs = 100;
// The port answers again: an attempt under way is given up at the latest after its time, and the
// next one connects in the pass that starts it.
constexpr uint32_t kBackWithinMs = NET_CONNECT_GIVE_UP_MS + 2 * kPassMs;

constexpr const char kOperationMode[] = "add Engineering Setup@System@System Config@System Operation Mode@PNL";
constexpr uint8_t kTestFrame = 0x10;  // a command the server only records
// A receive buffer whose window takes a few of the program's longest lines.
constexpr int kSmallReceiveBuffer = 8192;

class Reconnect : public ProgramTest {
 protected:
  void SetUp() override {
    ProgramTest::SetUp();
    Start();
    ASSERT_TRUE(Connected());
  }

  static bool Connected() { return Net_TextSocket() >= 0 && Net_BinarySocket() >= 0; }
  // The socket's peer has acknowledged every byte that left the program's kernel: what the kernel
  // still holds (the window being shut) has not gone out.
  static bool AllSentAcknowledged(int socket) {
    int held = 0, unsent = 0;
    return ioctl(socket, SIOCOUTQ, &held) == 0 && ioctl(socket, SIOCOUTQNSD, &unsent) == 0 && held == unsent;
  }

  // Passes of kPassMs each until done() holds (false after `passes`); the peers' threads get a
  // moment between passes.
  bool PassUntil(const std::function<bool()>& done, int passes = 100) {
    for (int i = 0; i < passes; ++i) {
      App_Pass();
      clock_.Advance(kPassMs);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
  }
  void Passes(int n) {
    PassUntil([] { return false; }, n);
  }

  // Both channels connected again within kBackWithinMs, and accepted by the server. Program time
  // runs only while a channel is down: once both are connected, what is left is the server's
  // threads taking the connections, which a busy machine may hold up for a while.
  void ExpectBack(int text_connections, int binary_connections, const char* what) {
    const uint32_t since = clock_.Now();
    const auto give_up = std::chrono::steady_clock::now() + std::chrono::seconds(30);
    bool back = false;
    while (!back && std::chrono::steady_clock::now() < give_up) {
      App_Pass();
      back = Connected() && server_.TextConnections() > text_connections &&
             server_.BinaryConnections() > binary_connections;
      if (back) break;
      if (!Connected()) clock_.Advance(kPassMs);
      std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    ASSERT_TRUE(back) << what << ": text socket " << Net_TextSocket() << ", binary socket "
                      << Net_BinarySocket();
    EXPECT_LE(clock_.Now() - since, kBackWithinMs) << what;
  }

  // The server closes both connections; the program is connected again at once.
  void DropBoth() {
    const int text = server_.TextConnections(), binary = server_.BinaryConnections();
    server_.CloseText();
    server_.CloseBinary();
    ExpectBack(text, binary, "after a drop");
  }

  // Queues lines and a frame tagged with `tag`, as page code does while the server is away.
  void QueueTagged(const std::string& tag, int lines) {
    for (int i = 1; i <= lines; ++i) Net_SendCommand(("put Test@Queued#" + tag + "." + std::to_string(i)).c_str());
    Net_SendBinCommand(kTestFrame, 0, tag.data(), static_cast<int32_t>(tag.size()));
  }
  // The tagged lines and frames the server received.
  std::vector<std::string> TaggedLines(const std::string& tag) const {
    std::vector<std::string> out;
    const std::string head = "put Test@Queued#" + tag + ".";
    for (const std::string& line : server_.Lines())
      if (line.compare(0, head.size(), head) == 0) out.push_back(line);
    return out;
  }
  int TaggedFrames(const std::string& tag) const {
    int n = 0;
    for (const BinaryFrame& f : server_.Frames()) n += f.command == kTestFrame && f.data == tag;
    return n;
  }
  // Every tagged line arrives once, in the order queued, and the frame once.
  void ExpectTaggedOnce(const std::string& tag, int lines) {
    std::vector<std::string> want;
    for (int i = 1; i <= lines; ++i) want.push_back("put Test@Queued#" + tag + "." + std::to_string(i));
    PassUntil([&] { return TaggedLines(tag).size() >= want.size() && TaggedFrames(tag) >= 1; });
    Passes(3);  // a line sent twice would have arrived by now
    EXPECT_EQ(TaggedLines(tag), want) << tag;
    EXPECT_EQ(TaggedFrames(tag), 1) << tag;
  }

  // The server reports the menu CPU's address ending in `panel`; the program answers with the add
  // of that panel's operation mode.
  void ExpectValueLineAnswered(int panel) {
    const std::string answer = kOperationMode + std::to_string(panel);
    server_.ClearLines();
    server_.SendText("Info@IP Address@Menu CPU#10.0.0." + std::to_string(panel) + "\n");
    EXPECT_TRUE(PassUntil([&] { return server_.WaitForLine(answer, 1); })) << answer;
  }
};

TEST_F(Reconnect, DropsACutLineAndASilentPortRoundAfterRound) {
  constexpr int kRounds = 20;
  constexpr int kDropsPerRound = 3;
  constexpr int kSilencePasses = 30;  // three seconds: the attempt under way is given up once
  for (int round = 1; round <= kRounds; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    for (int drop = 0; drop < kDropsPerRound; ++drop) ASSERT_NO_FATAL_FAILURE(DropBoth());

    // The server is cut off in the middle of a line and of a frame.
    server_.SendText("Info@IP Add");
    server_.SendBinary(ScriptedMenuServer::Frame(NET_BIN_TIMELINE_COMMAND, 0x1000AA, std::string(12, '\0')).substr(0, 9));
    Passes(2);
    ASSERT_NO_FATAL_FAILURE(DropBoth());

    // The port answers nothing for a while; the program goes on queueing.
    const int text = server_.TextConnections(), binary = server_.BinaryConnections();
    server_.SetSilent(true);
    server_.CloseText();
    server_.CloseBinary();
    const std::string tag = std::to_string(round);
    QueueTagged(tag, 3);
    Passes(kSilencePasses);
    EXPECT_FALSE(Connected());
    EXPECT_EQ(server_.TextConnections(), text);
    EXPECT_EQ(server_.BinaryConnections(), binary);
    server_.SetSilent(false);
    ASSERT_NO_FATAL_FAILURE(ExpectBack(text, binary, "after the silence"));
    ExpectTaggedOnce(tag, 3);

    ExpectValueLineAnswered(6 + round % 2);
  }
  const std::string log = LogText();
  EXPECT_GE(Occurrences(log, "the connection ended inside a line; [Info@IP Add] dropped"), 1);
  EXPECT_GE(Occurrences(log, "the connection ended inside a frame; 9 bytes dropped"), 1);
}

TEST_F(Reconnect, AnAttemptTheServerNeverAnswersIsGivenUpAndTheNextFollows) {
  const int text = server_.TextConnections(), binary = server_.BinaryConnections();
  server_.SetSilent(true);
  server_.CloseText();
  server_.CloseBinary();
  QueueTagged("silent", 2);
  Passes(55);  // two attempts of each channel given up
  EXPECT_GE(Occurrences(LogText(), "ERROR: Failed to connect server"), 4);
  EXPECT_FALSE(Connected());
  server_.SetSilent(false);
  ASSERT_NO_FATAL_FAILURE(ExpectBack(text, binary, "after the silence"));
  ExpectTaggedOnce("silent", 2);
  ExpectValueLineAnswered(7);
}

TEST_F(Reconnect, AConnectionNeverAcceptedAndThenResetIsGivenUpAndTheNextFollows) {
  const int text = server_.TextConnections(), binary = server_.BinaryConnections();
  server_.SetHolding(true);
  server_.CloseText();
  server_.CloseBinary();
  // The kernel completes the attempts, so the program takes itself as connected, and sends into
  // a connection nobody reads until nothing more fits: the passes go on all the same.
  ASSERT_TRUE(PassUntil(Connected));
  constexpr int kLines = 6000;  // beyond what the kernel buffers of a connection hold
  const std::string padding(960, 'x');
  auto line = [&](int n) { return "put Test@Held@" + std::to_string(n) + "#" + padding; };
  for (int n = 0; n < kLines; ++n) Net_SendCommand(line(n).c_str());
  int last_count = Net_TextQueueCount();
  int still = 0;  // passes in a row that sent nothing
  ASSERT_TRUE(PassUntil([&] {
    const int count = Net_TextQueueCount();
    still = count == last_count && count < kLines ? still + 1 : 0;
    last_count = count;
    return still >= 5;
  }, 600));
  EXPECT_GT(Net_TextQueueCount(), 0);

  // The server resets what it never accepted: the program ends the attempt and makes the next,
  // which is held again, then accepted once the server accepts again.
  std::string taken;  // what the server's kernel had acknowledged on the reset connection
  EXPECT_EQ(server_.ResetHeld(&taken), 2);
  ASSERT_TRUE(PassUntil([] { return !Connected(); }, 20));
  ASSERT_TRUE(PassUntil(Connected));
  server_.SetHolding(false);
  ASSERT_NO_FATAL_FAILURE(ExpectBack(text, binary, "after the reset"));
  ASSERT_TRUE(PassUntil([&] { return server_.WaitForLine(line(kLines - 1), 1); }, 400));

  // What the reset connection had acknowledged is lost with it and not sent again; everything
  // after it came whole, in order and once, the line it had acknowledged only part of included.
  int acknowledged = 0;  // whole lines the reset connection had acknowledged
  for (size_t at = 0, end; (end = taken.find('\n', at)) != std::string::npos; at = end + 1, ++acknowledged)
    ASSERT_EQ(taken.substr(at, end - at), line(acknowledged));
  ASSERT_GT(acknowledged, 0);
  const std::string part = taken.substr(taken.rfind('\n') + 1);
  EXPECT_EQ(line(acknowledged).compare(0, part.size(), part), 0) << "a line cut short was acknowledged";
  std::vector<std::string> held;
  for (const std::string& l : server_.Lines())
    if (l.compare(0, 14, "put Test@Held@") == 0) held.push_back(l);
  ASSERT_FALSE(held.empty());
  EXPECT_EQ(held.front(), line(acknowledged)) << "what followed the acknowledged lines was lost";
  const int first = std::stoi(held.front().substr(14));
  ASSERT_EQ(held.size(), static_cast<size_t>(kLines - first));
  for (size_t i = 0; i < held.size(); ++i) ASSERT_EQ(held[i], line(first + static_cast<int>(i))) << i;
  ExpectValueLineAnswered(6);
}

TEST_F(Reconnect, AServerThatClosesGracefullyGetsAgainOnlyWhatItHadNotAcknowledged) {
  ASSERT_TRUE(PassUntil([] { return Net_TextQueueCount() == 0 && Net_BinQueueCount() == 0; }));
  // The next connections wait unaccepted with a window of a few lines.
  server_.SetReceiveBuffer(kSmallReceiveBuffer);
  constexpr int kLines = 100;
  constexpr int kFrames = 100;
  const std::string padding(960, 'x');  // lines of about 1,000 bytes, the longest there are
  // Twice: what went back on the first close must not count as taken on the next connection.
  for (int round = 1; round <= 2; ++round) {
    SCOPED_TRACE("round " + std::to_string(round));
    const std::string tag = std::to_string(round) + ".";
    auto line = [&](int n) { return "put Test@Graceful@" + tag + std::to_string(n) + "#" + padding; };
    auto frame = [&](int n) { return tag + std::to_string(n) + "#" + padding; };
    const int text = server_.TextConnections(), binary = server_.BinaryConnections();
    server_.SetHolding(true);
    server_.CloseText();
    server_.CloseBinary();
    ASSERT_TRUE(PassUntil([&] { return Connected() && Net_TextQueueCount() == 0 && Net_BinQueueCount() == 0; }));
    Passes(2);  // nothing goes out in the pass of a reconnect
    for (int n = 0; n < kLines; ++n) Net_SendCommand(line(n).c_str());
    for (int n = 0; n < kFrames; ++n)
      Net_SendBinCommand(kTestFrame, 0, frame(n).data(), static_cast<int32_t>(frame(n).size()));
    // One pass: the window takes the first lines and frames, which the server's kernel
    // acknowledges; the rest wait in the program's kernel.
    App_Pass();
    ASSERT_LT(Net_TextQueueCount(), kLines);
    ASSERT_LT(Net_BinQueueCount(), kFrames);
    // A kernel may hold an acknowledgement back for a moment: until it has sent them all, the
    // program cannot know what the server has.
    ASSERT_TRUE(WaitUntil([] { return AllSentAcknowledged(Net_TextSocket()) && AllSentAcknowledged(Net_BinarySocket()); }));

    // The server closes gracefully, and the program hears of it in the next pass, before that
    // pass's send step has let go of what was acknowledged.
    ASSERT_EQ(server_.CloseHeldGracefully(), 2);
    ASSERT_TRUE(WaitUntil([] { return Net_SocketReadable(Net_TextSocket()) && Net_SocketReadable(Net_BinarySocket()); }));
    const std::string log = LogEcho([] { App_Pass(); });
    EXPECT_EQ(Occurrences(log, " commands the server had not acknowledged go again"), 1) << "none was unacknowledged";
    EXPECT_EQ(Occurrences(log, " frames the server had not acknowledged go again"), 1) << "none was unacknowledged";

    // The server reads what the closed connections brought, then the next ones.
    server_.SetHolding(false);
    ASSERT_NO_FATAL_FAILURE(ExpectBack(text + 1, binary + 1, "after the graceful close"));
    // Passes on the program's clock as it stands: the small window lets a few lines through at a time.
    ASSERT_TRUE(WaitUntil([&] {
      App_Pass();
      return server_.WaitForLine(line(kLines - 1), 0) && server_.WaitForFrameCount(round * kFrames, 0);
    }));
    Passes(3);  // a line sent twice would have arrived by now

    // Each line and frame arrived once and in order: what the closed connection had acknowledged
    // did not come again, what it had not (one taken in part included) came whole on the next.
    // They are compared by their numbers, each checked whole.
    std::vector<int> lines, frames, want_lines(kLines), want_frames(kFrames);
    const std::string head = "put Test@Graceful@" + tag;
    for (const std::string& l : server_.Lines()) {
      if (l.compare(0, head.size(), head) != 0) continue;
      lines.push_back(std::stoi(l.substr(head.size())));
      EXPECT_EQ(l, line(lines.back()));
    }
    for (const BinaryFrame& f : server_.Frames()) {
      if (f.command != kTestFrame || f.data.compare(0, tag.size(), tag) != 0) continue;
      frames.push_back(std::stoi(f.data.substr(tag.size())));
      EXPECT_EQ(f.data, frame(frames.back()));
    }
    std::iota(want_lines.begin(), want_lines.end(), 0);
    std::iota(want_frames.begin(), want_frames.end(), 0);
    EXPECT_EQ(lines, want_lines);
    EXPECT_EQ(frames, want_frames);
  }
  ExpectValueLineAnswered(7);
}

TEST_F(Reconnect, AConnectionClosedAtOnceEndsTheAttemptAndTheNextFollows) {
  const int text = server_.TextConnections(), binary = server_.BinaryConnections();
  server_.SetCloseAtOnce(true);
  server_.CloseText();
  server_.CloseBinary();
  // Attempt after attempt is taken and closed.
  ASSERT_TRUE(PassUntil([&] {
    return server_.TextConnections() >= text + 4 && server_.BinaryConnections() >= binary + 4;
  }));
  server_.SetCloseAtOnce(false);
  const int closed_text = server_.TextConnections(), closed_binary = server_.BinaryConnections();
  ASSERT_NO_FATAL_FAILURE(ExpectBack(closed_text, closed_binary, "after the closes"));
  QueueTagged("closed", 2);
  ExpectTaggedOnce("closed", 2);
  ExpectValueLineAnswered(7);
}

}  // namespace
