// The program's command channels to a scripted menu server in tests: connecting them, the command
// lines the program sent, value lines the server reports, and the fixture of the component tests
// that run on the test screen against a scripted server.
#pragma once
#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

#include "tests/support/fixtures.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/screen.h"

// Points the program's channels at the server on 127.0.0.1 and opens them; a fatal failure unless
// the server gets the text connection and, with wait_binary, the binary one.
void ConnectChannels(const ScriptedMenuServer& server, bool wait_binary = true);

// The command lines the program sends to a server, taken in turns. Take() queues a marker command
// behind what the program has queued, sends the queue (at most `sends` calls of
// send_client_command) and returns what the server got before the marker since the previous
// Take(), marker lines left out. The channel has let go of its copies of the lines by then.
class SentCommands {
 public:
  explicit SentCommands(const ScriptedMenuServer& server, int sends = 400);
  std::vector<std::string> Take();

 private:
  const ScriptedMenuServer& server_;
  int sends_;
  int markers_ = 0;
  size_t taken_ = 0;
};

// The peer writes the bytes; true once they have all arrived at the program's socket for it (the
// text channel, the control link) and wait there unread, so that the passes a test runs next find
// them whatever the machine's load; false after kWaitLimitMs.
bool SendToProgram(ScriptedMenuServer& server, const std::string& bytes);
bool SendToProgram(ScriptedLauncher& launcher, const std::string& bytes);
bool SendBinaryToProgram(ScriptedMenuServer& server, const std::string& bytes);  // the binary channel

// Waits until every byte the program has written on its text channel is in the server's record
// (delivered by the program's socket, then read by the server): a test may then look for what it
// must not have sent, or count the passes a line took. False after kWaitLimitMs or without a
// connection.
bool ServerHasAllSent(const ScriptedMenuServer& server);
bool ServerHasAllFrames(const ScriptedMenuServer& server);  // the same for the binary channel
// With both send queues empty: the server has all the program sent on both channels, and the
// channels have let go of their copies of it (kept until the server acknowledges them), so that
// the program's count of used blocks holds still. False as ServerHasAllSent.
bool ServerHasAcknowledgedAll(const ScriptedMenuServer& server);

// The lines that begin with one of the command words ("add", "put" ...) and a blank.
std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::vector<std::string>& words);

// The component tests' fixture: the test screen with the generated images, a manual clock at
// 1000 ms and the program's text channel connected to a scripted server. Each test fixture says
// how its page code recorded an item (MarkerDispatched) so that Report can wait for it; the page
// table and kinds are uninstalled at the end.
class ScriptedServerTest : public ::testing::Test {
 protected:
  // sends: how many send calls Sent() makes at the most to empty the queue.
  explicit ScriptedServerTest(int sends = 400) : sent_(server_, sends) {}

  void SetUp() override;
  void TearDown() override;

  void Tick(int32_t ms);
  // Moves the program's clock on and ticks the components by the same time.
  void Pass(int32_t ms);

  // The command lines sent since the previous call (a fixture may leave out lines of its own).
  virtual std::vector<std::string> Sent() { return sent_.Take(); }
  // The lines sent since the previous call that begin with one of the command words given.
  std::vector<std::string> SentOnly(const std::vector<std::string>& words) { return LinesOf(Sent(), words); }

  // The server sends the value lines ("path#value") and a marker item "<marker>#1" behind them;
  // returns once the program has dispatched the marker (a failure after kWaitLimitMs).
  void ReportLines(const std::vector<std::string>& lines);
  // True when the fixture's page code has seen the marker item of that path.
  virtual bool MarkerDispatched(const std::string& marker) const = 0;

  KnownSwitcherModel model_;
  TestScreen screen_;
  TestClock clock_{1000};
  ScriptedMenuServer server_;

 private:
  SentCommands sent_;
};
