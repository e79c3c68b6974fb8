// The server given by host name, against a scripted name server: the program connects to the
// address the name has, looks the name up once for both channels and keeps the address across a
// dropped connection, makes no attempt while the name has no address, goes on passing while the
// name server takes its time, and looks the name up again after an attempt at its address failed.
// A dotted address is never looked up.
#include <gtest/gtest.h>

#include <string>

#include "core/app.h"
#include "core/build_config.h"
#include "core/net.h"
#include "core/net_lookup.h"
#include "tests/pages/operation/home_harness.h"
#include "tests/support/in_process.h"
#include "tests/support/log_echo.h"
#include "tests/support/name_server.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

namespace {

using home_test::ProgramTest;

constexpr const char kName[] = "menu.test";

class NetLookup : public ProgramTest {
 protected:
  NetLookup() : servers_(names_) {}
  void TearDown() override {
    // What the start-up queued goes out, so that the next test finds the queues empty.
    for (int i = 0; i < 1000 && Net_TextQueueCount() > 0 && Net_TextSocket() >= 0; ++i) send_client_command();
    for (int i = 0; i < 1000 && Net_BinQueueCount() > 0 && Net_BinarySocket() >= 0; ++i) send_client_bincommand();
    NetLookup_Reset();  // the next program asks the system's name servers again
    ProgramTest::TearDown();
  }

  void StartAt(const std::string& host) {
    testing::internal::CaptureStdout();
    ASSERT_EQ(StartWithArgs({build::ProgramName, host, "PNL1", std::to_string(server_.Port()), "0011"}), 0);
    testing::internal::GetCapturedStdout();
    SkipStartupPane();
  }

  static bool Connected() { return Net_TextSocket() >= 0 && Net_BinarySocket() >= 0; }
  // Passes (each a tenth of a second on the program's clock) until both channels are connected
  // and the server has taken at least `connections` connections on each.
  bool PassUntilConnected(int connections = 1) {
    return WaitUntil([&] {
      App_Pass();
      clock_.Advance(100);
      return Connected() && server_.TextConnections() >= connections &&
             server_.BinaryConnections() >= connections;
    });
  }
  int AliveAnswers() const {
    int n = 0;
    for (const std::string& line : launcher_.Lines())
      n += line.size() >= 6 && line.compare(line.size() - 6, 6, ":alive") == 0;
    return n;
  }

  ScriptedNameServer names_;
  ScopedNameServers servers_;
};

TEST_F(NetLookup, ConnectsByNameWithOneLookupThatADroppedConnectionKeeps) {
  names_.Answer(kName, "127.0.0.1");
  StartAt(kName);
  ASSERT_TRUE(PassUntilConnected());
  EXPECT_EQ(names_.QueriesFor(kName), 1) << "both channels share one lookup";

  server_.CloseText();
  server_.CloseBinary();
  ASSERT_TRUE(PassUntilConnected(2));
  EXPECT_EQ(names_.Queries(), 1) << "a dropped connection comes back to the address it had";
  EXPECT_EQ(Occurrences(LogText(), "does not resolve"), 0);
}

TEST_F(NetLookup, NameThatDoesNotResolveIsLoggedAndGetsNoAttemptUntilItDoes) {
  const std::string line = "create_inet_connection: the server name [nowhere.test] does not resolve (";
  StartAt("nowhere.test");
  ASSERT_TRUE(WaitUntil([&] {
    App_Pass();
    return LogText().find(line) != std::string::npos;
  }));
  const std::string log = LogText();
  EXPECT_EQ(log.find("create_inet_connection(nowhere.test"), std::string::npos) << "an attempt without an address";
  EXPECT_EQ(log.find("ERROR: Failed to connect server"), std::string::npos);
  EXPECT_EQ(Net_TextSocket(), NET_NO_SOCKET);
  EXPECT_EQ(Net_BinarySocket(), NET_NO_SOCKET);
  EXPECT_EQ(server_.TextConnections(), 0);

  // The name comes to have an address: a later lookup finds it and both channels connect.
  names_.Answer("nowhere.test", "127.0.0.1");
  ASSERT_TRUE(PassUntilConnected());
  EXPECT_GE(names_.QueriesFor("nowhere.test"), 2);
}

TEST_F(NetLookup, PassesGoOnWhileTheNameServerTakesFiveSeconds) {
  names_.Answer(kName, "127.0.0.1");
  names_.SetDelay(5000);
  StartAt(kName);
  ASSERT_TRUE(names_.WaitForQueries(1));
  ASSERT_TRUE(SendToProgram(launcher_, "Alive\r\n"));

  // No pass waits for the answer: the passes go on and the launcher is answered meanwhile. (What
  // a pass costs is measured by bench/name_lookup.cpp.)
  int passes = 0;
  int answered_at = -1;
  ASSERT_TRUE(WaitUntil([&] {
    App_Pass();
    ++passes;
    if (answered_at < 0 && AliveAnswers() >= 1) answered_at = passes;
    return Connected();
  }));
  EXPECT_GE(answered_at, 1) << "the launcher's Alive was not answered before the name was";
  EXPECT_GE(passes, 20);
  EXPECT_EQ(Occurrences(LogText(), "ERROR: Failed to connect server"), 0);
  EXPECT_EQ(Occurrences(LogText(), "does not resolve"), 0);
}

TEST_F(NetLookup, FailedAttemptLooksTheNameUpAgain) {
  names_.Answer(kName, "127.0.0.2");  // where nothing listens
  StartAt(kName);
  ASSERT_TRUE(WaitUntil([&] {
    App_Pass();
    return LogText().find("ERROR: Failed to connect server") != std::string::npos;
  }));
  EXPECT_NE(LogText().find("the server name [menu.test] is 127.0.0.2"), std::string::npos);

  // The name has moved: the lookup after the failed attempt finds its new address.
  names_.Answer(kName, "127.0.0.1");
  ASSERT_TRUE(PassUntilConnected());
  EXPECT_GE(names_.QueriesFor(kName), 2);
  EXPECT_NE(LogText().find("the server name [menu.test] is 127.0.0.1"), std::string::npos);
}

TEST_F(NetLookup, DottedAddressIsNotLookedUp) {
  StartAt("127.0.0.1");
  ASSERT_TRUE(PassUntilConnected());
  EXPECT_EQ(names_.Queries(), 0);
  EXPECT_EQ(Occurrences(LogText(), "the server name"), 0);
}

}  // namespace
