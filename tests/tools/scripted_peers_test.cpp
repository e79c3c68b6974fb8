// The scripted peers themselves: what they record and answer must match the wire, or every test
// built on them would check the wrong thing.
#include "tests/support/scripted_peers.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <chrono>
#include <memory>
#include <string>

#include "tests/support/fixtures.h"

namespace {

// A plain blocking client, as the program's sockets are.
class Client {
 public:
  explicit Client(int port) {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in a{};
    a.sin_family = AF_INET;
    a.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    a.sin_port = htons(static_cast<uint16_t>(port));
    if (connect(fd_, reinterpret_cast<sockaddr*>(&a), sizeof a) != 0) {
      close(fd_);
      fd_ = -1;
    }
  }
  ~Client() {
    if (fd_ >= 0) close(fd_);
  }
  bool ok() const { return fd_ >= 0; }
  void Send(const std::string& s) {
    ASSERT_EQ(send(fd_, s.data(), s.size(), MSG_NOSIGNAL), static_cast<ssize_t>(s.size()));
  }
  // Reads until `count` bytes arrived, the peer closed, or the time ran out.
  std::string Receive(size_t count, int timeout_ms = kWaitLimitMs) {
    std::string got;
    auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(timeout_ms);
    while (got.size() < count) {
      int left = static_cast<int>(std::chrono::duration_cast<std::chrono::milliseconds>(
                                      until - std::chrono::steady_clock::now())
                                      .count());
      pollfd p = {fd_, POLLIN, 0};
      if (left <= 0 || poll(&p, 1, left) <= 0) break;
      char buf[512];
      ssize_t n = recv(fd_, buf, sizeof buf, 0);
      if (n <= 0) {
        closed_ = true;
        break;
      }
      got.append(buf, static_cast<size_t>(n));
    }
    return got;
  }
  bool SawClose() {
    Receive(1 << 20);
    return closed_;
  }

 private:
  int fd_ = -1;
  bool closed_ = false;
};

}  // namespace

TEST(ScriptedMenuServer, CutsLinesAcrossWritesAndAnswersFromSeed) {
  ScriptedMenuServer server;
  ASSERT_TRUE(server.Listening());
  server.SetSeed({{"Info@IP Address@Menu CPU", "10.0.0.1"},
                  {"KFX@Fx@Channel@Selected", "2"},
                  {"User@Names", "1,A"},
                  {"User@Names", "2,B"}});
  server.SetEchoPuts(ScriptedMenuServer::PutEcho::kEvery);
  Client text(server.Port() + 1);
  ASSERT_TRUE(text.ok());

  text.Send("rea");
  text.Send("d Info@IP Address@Menu CPU\nadd KFX@Fx@Channel@Selected\nadd Unknown@Item\n");
  text.Send("put Info@Status Report#true\nread Info@Status Report\n");
  text.Send("add User@Names\nput User@Names#3,C\nread User@Names\nremove Unknown@Item");
  const std::string answers =
      "Info@IP Address@Menu CPU#10.0.0.1\n"
      "KFX@Fx@Channel@Selected#2\n"
      "Info@Status Report#true\n"  // the echo of the put
      "Info@Status Report#true\n"  // the put became the value a read answers with
      "User@Names#1,A\nUser@Names#2,B\n"  // a list's rows in their order
      "User@Names#3,C\nUser@Names#3,C\n"; // a put replaces them all
  EXPECT_EQ(text.Receive(answers.size()), answers);
  EXPECT_EQ(server.Lines(), (std::vector<std::string>{
                                "read Info@IP Address@Menu CPU", "add KFX@Fx@Channel@Selected",
                                "add Unknown@Item", "put Info@Status Report#true",
                                "read Info@Status Report", "add User@Names", "put User@Names#3,C",
                                "read User@Names"}));
  EXPECT_TRUE(server.WaitForLine("put Info@Status", 0, true));
  // Not ended, so not a line, once its bytes are in.
  const std::string tail = "remove Unknown@Item";
  EXPECT_TRUE(WaitUntil([&] {
    const std::string bytes = server.TextBytes();
    return bytes.size() >= tail.size() && bytes.compare(bytes.size() - tail.size(), tail.size(), tail) == 0;
  }));
  EXPECT_FALSE(server.WaitForLine(tail, 0));
}

// What each put is answered with: every put, or (as the run command's server does) only a put that
// changes the stored value, a path's first put and a list's rows replaced by one value included.
TEST(ScriptedMenuServer, PutsAreEchoedEveryTimeOrOnlyWhenTheyChangeTheValue) {
  struct Case {
    ScriptedMenuServer::PutEcho echo;
    std::string answers;
  } cases[] = {
      {ScriptedMenuServer::PutEcho::kNone, "Info@A#1\nUser@Names#1,A\nUser@Names#2,B\n"},
      {ScriptedMenuServer::PutEcho::kEvery,
       "New@Item#1\nNew@Item#1\nInfo@A#1\nInfo@A#2\nInfo@A#2\nUser@Names#2,B\nInfo@A#2\nUser@Names#2,B\n"},
      {ScriptedMenuServer::PutEcho::kChanges,
       "New@Item#1\nInfo@A#2\nUser@Names#2,B\nInfo@A#2\nUser@Names#2,B\n"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.echo));
    ScriptedMenuServer server;
    ASSERT_TRUE(server.Listening());
    server.SetSeed({{"Info@A", "1"}, {"User@Names", "1,A"}, {"User@Names", "2,B"}});
    server.SetEchoPuts(c.echo);
    Client text(server.Port() + 1);
    ASSERT_TRUE(text.ok());
    text.Send("put New@Item#1\nput New@Item#1\nput Info@A#1\nput Info@A#2\nput Info@A#2\n"
              "put User@Names#2,B\nread Info@A\nread User@Names\nread Marker@End\n");
    ASSERT_TRUE(server.WaitForLine("read Marker@End"));
    // The answers of the reads come last: what was not echoed cannot be waited for.
    EXPECT_EQ(text.Receive(c.answers.size()), c.answers);
  }
}

TEST(ScriptedMenuServer, TakesTheReconnectAfterAClose) {
  ScriptedMenuServer server;
  ASSERT_TRUE(server.Listening());
  {
    Client first(server.Port() + 1);
    ASSERT_TRUE(server.WaitForTextConnections(1));
    first.Send("add A@B\nadd C");  // the partial line dies with its connection
    ASSERT_TRUE(server.WaitForLine("add A@B"));
    server.CloseText();
    EXPECT_TRUE(first.SawClose());
  }
  Client second(server.Port() + 1);
  ASSERT_TRUE(server.WaitForTextConnections(2));
  second.Send("@D\n");
  ASSERT_TRUE(server.WaitForLine("@D"));
  EXPECT_EQ(server.Lines(), (std::vector<std::string>{"add A@B", "@D"}));
  server.SendText("X@Y#1\n");
  EXPECT_EQ(second.Receive(6), "X@Y#1\n");

  // The binary channel reconnects the same way.
  {
    Client bin(server.Port());
    ASSERT_TRUE(server.WaitForBinaryConnections(1));
  }
  Client bin(server.Port());
  ASSERT_TRUE(server.WaitForBinaryConnections(2));
  server.SendBinary(ScriptedMenuServer::Frame(0x84, 1, "z"));
  EXPECT_EQ(bin.Receive(10).size(), 10u);
}

TEST(ScriptedMenuServer, WriteBeforeTheProgramConnectsReachesItsConnection) {
  ScriptedMenuServer server;
  ASSERT_TRUE(server.Listening());
  Client text(server.Port() + 1);  // connected in the backlog, not yet accepted
  server.SendText("Page#00110000\n");
  EXPECT_EQ(text.Receive(14), "Page#00110000\n");
}

TEST(ScriptedMenuServer, FrameLayoutIsLittleEndianWithEndMark) {
  EXPECT_EQ(ScriptedMenuServer::Frame(4, 0x8200AA, ""),
            std::string("\x07\x00\x04\xAA\x00\x82\x00\xFF\xFF", 9));
  EXPECT_EQ(ScriptedMenuServer::Frame(0x84, 0x01020304, std::string("\x44\x00", 2)),
            std::string("\x09\x00\x84\x04\x03\x02\x01\x44\x00\xFF\xFF", 11));
}

TEST(ScriptedMenuServer, ParsesFramesSplitOverWritesAndSkipsMalformedOnes) {
  ScriptedMenuServer server;
  ASSERT_TRUE(server.Listening());
  Client bin(server.Port());
  ASSERT_TRUE(bin.ok());

  std::string big(1024, '\x5A');
  std::string split = ScriptedMenuServer::Frame(1, 0x001000AA, big);
  bin.Send(split.substr(0, 1));
  bin.Send(split.substr(1, 600));
  bin.Send(split.substr(601));
  std::string two = ScriptedMenuServer::Frame(4, 0x008100AA, "\x44") +
                    ScriptedMenuServer::Frame(4, 0x008200AA, std::string("\x01\x45\x01\x00", 4));
  std::string bad_end = ScriptedMenuServer::Frame(7, 0, "ab");
  bad_end[bad_end.size() - 1] = 0;
  std::string too_short("\x03\x00\x01\x02\x03", 5);
  bin.Send(two + bad_end + too_short + ScriptedMenuServer::Frame(9, 9, ""));

  ASSERT_TRUE(server.WaitForFrameCount(4));
  auto frames = server.Frames();
  ASSERT_EQ(frames.size(), 4u);
  EXPECT_EQ(frames[0].command, 1);
  EXPECT_EQ(frames[0].argument, 0x001000AAu);
  EXPECT_EQ(frames[0].data, big);
  EXPECT_EQ(frames[1].argument, 0x008100AAu);
  EXPECT_EQ(frames[1].data, "\x44");
  EXPECT_EQ(frames[2].data, std::string("\x01\x45\x01\x00", 4));
  EXPECT_EQ(frames[3].command, 9);
  EXPECT_EQ(frames[3].data, "");
  EXPECT_EQ(server.MalformedFrames(), 2);
  EXPECT_EQ(server.BinaryBytes(), split + two + bad_end + too_short + ScriptedMenuServer::Frame(9, 9, ""));
}

TEST(ScriptedMenuServer, SeedFileText) {
  std::vector<std::string> faults;
  auto seed = ScriptedMenuServer::ParseSeed(
      "# comment\r\n\nInfo@A#1\r\nInfo@B#x#y\nInfo@C\nInfo@D#\n#1\n LOCAL@X#1\nLOCAL@TOP#1\r\n", &faults);
  EXPECT_EQ(seed, (std::vector<std::pair<std::string, std::string>>{{"Info@A", "1"},
                                                                     {"Info@B", "x#y"},
                                                                     {"Info@C", ""},
                                                                     {"Info@D", ""},
                                                                     {" LOCAL@X", "1"},
                                                                     {"LOCAL@TOP", "1"}}));
  EXPECT_EQ(faults, (std::vector<std::string>{"line 5: no '#' after the path: Info@C",
                                              "line 9: a LOCAL@ path, which the panel drops: LOCAL@TOP#1"}));
}

// The run command's server answers from this file: every line is a comment or "<path>#<value>"
// with a path the panel takes (none under LOCAL@).
TEST(ScriptedMenuServer, CommittedSeedFileParses) {
  std::vector<std::string> faults;
  auto seed = ScriptedMenuServer::ParseSeed(ReadFile(SourceDir() + "/tools/menu_server/seed.txt"), &faults);
  ASSERT_FALSE(seed.empty());
  EXPECT_EQ(faults, std::vector<std::string>{});
  EXPECT_EQ(seed[0], (std::pair<std::string, std::string>{"Info@IP Address@Menu CPU", "10.0.0.1"}));
  for (const auto& value : seed) EXPECT_NE(value.first.compare(0, 6, "LOCAL@"), 0) << value.first;
}

TEST(ScriptedLauncher, RecordsLinesAndWritesMessagesAsTheyStand) {
  ScriptedLauncher launcher;
  ASSERT_TRUE(launcher.Listening());
  Client link(launcher.Port());
  ASSERT_TRUE(launcher.WaitForConnections(1));
  link.Send("3:0:73110000:connect\n3:0:73110000:act");
  link.Send("ive\n");
  ASSERT_TRUE(launcher.WaitForLine("3:0:73110000:active"));
  EXPECT_EQ(launcher.Lines(),
            (std::vector<std::string>{"3:0:73110000:connect", "3:0:73110000:active"}));
  launcher.Send("Alive\r\n");
  EXPECT_EQ(link.Receive(7), "Alive\r\n");
  launcher.Close();
  EXPECT_TRUE(link.SawClose());
}

// A fixed port's launchers take turns through its lock: the second one gives up after its wait
// and says why, and listens once the first has gone.
TEST(ScriptedLauncher, AFixedPortIsOneLaunchersAtATime) {
  int port = 0;
  {
    ScriptedLauncher free_port;
    port = free_port.Port();
  }
  ASSERT_GT(port, 0);
  {
    ScriptedLauncher first(port, 1000);
    ASSERT_TRUE(first.Listening()) << first.Failure();
    EXPECT_EQ(first.Failure(), "");
    ScriptedLauncher second(port, 100);
    EXPECT_FALSE(second.Listening());
    EXPECT_EQ(second.Port(), 0);
    EXPECT_NE(second.Failure().find("is still held by another launcher"), std::string::npos) << second.Failure();
  }
  ScriptedLauncher after(port, 1000);
  EXPECT_TRUE(after.Listening()) << after.Failure();
}

// One panel at a time: a second panel's connection is closed at once and the first keeps its link;
// once the first has gone the next one is taken.
TEST(ScriptedLauncher, OnePanelAtATimeTurnsASecondPanelAway) {
  ScriptedLauncher launcher;
  ASSERT_TRUE(launcher.Listening());
  launcher.SetOnePanelAtATime(true);
  auto first = std::make_unique<Client>(launcher.Port());
  ASSERT_TRUE(launcher.WaitForConnections(1));
  Client second(launcher.Port());
  ASSERT_TRUE(second.ok());  // the kernel accepts it; the launcher then closes it
  EXPECT_TRUE(second.SawClose());
  EXPECT_EQ(launcher.Connections(), 1);
  launcher.Send("Alive\r\n");
  EXPECT_EQ(first->Receive(7), "Alive\r\n");

  first.reset();
  Client third(launcher.Port());
  ASSERT_TRUE(launcher.WaitForConnections(2));
  third.Send("3:0:00110000:connect\n");
  EXPECT_TRUE(launcher.WaitForLine("3:0:00110000:connect"));
}
