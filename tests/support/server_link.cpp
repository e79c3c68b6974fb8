// The program's command channels to a scripted menu server in tests, and the component tests'
// fixture built on them.
#include "tests/support/server_link.h"

#include <cstdio>

#include "core/control_link.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/settings.h"
#include "core/text.h"
#include "tests/support/wait.h"

namespace {

constexpr const char* kSentMarker = "read Test@Marker@";
constexpr const char* kReportMarker = "Test@Reported@";
// Counted for the whole process: a marker an earlier test's records still hold never ends this
// test's wait.
int g_reports = 0;

}  // namespace

void ConnectChannels(const ScriptedMenuServer& server, bool wait_binary) {
  SafeStrCopy(NetServerHost, "127.0.0.1", sizeof NetServerHost);
  std::snprintf(NetPortText, sizeof NetPortText, "%d", server.Port());
  Net_Init();
  ASSERT_TRUE(server.WaitForTextConnections(1));
  if (wait_binary) { ASSERT_TRUE(server.WaitForBinaryConnections(1)); }
}

SentCommands::SentCommands(const ScriptedMenuServer& server, int sends) : server_(server), sends_(sends) {}

std::vector<std::string> SentCommands::Take() {
  const std::string marker = kSentMarker + std::to_string(++markers_);
  Net_SendCommand(marker.c_str());
  for (int i = 0; i < sends_ && Net_TextQueueCount() > 0; ++i) send_client_command();
  EXPECT_TRUE(server_.WaitForLine(marker));
  // The channel keeps a copy of each line until the server acknowledges it: let go of them, so
  // that what the program holds is settled once the lines are taken.
  if (WaitForDelivered(Net_TextSocket())) send_client_command();
  const std::vector<std::string> all = server_.Lines();
  const std::string marker_head = kSentMarker;
  std::vector<std::string> out;
  for (size_t i = taken_; i < all.size(); ++i) {
    if (all[i] == marker) {
      taken_ = i + 1;
      break;
    }
    if (all[i].compare(0, marker_head.size(), marker_head) != 0) out.push_back(all[i]);
  }
  return out;
}

bool SendToProgram(ScriptedMenuServer& server, const std::string& bytes) {
  server.SendText(bytes);
  return WaitForUnread(Net_TextSocket(), bytes.size());
}

bool SendBinaryToProgram(ScriptedMenuServer& server, const std::string& bytes) {
  server.SendBinary(bytes);
  return WaitForUnread(Net_BinarySocket(), bytes.size());
}

bool SendToProgram(ScriptedLauncher& launcher, const std::string& bytes) {
  launcher.Send(bytes);
  return WaitForUnread(Ctl_Socket(), bytes.size());
}

bool ServerHasAllSent(const ScriptedMenuServer& server) {
  return WaitForDelivered(Net_TextSocket()) && server.WaitUntilTextTaken();
}

bool ServerHasAllFrames(const ScriptedMenuServer& server) {
  return WaitForDelivered(Net_BinarySocket()) && server.WaitUntilBinaryTaken();
}

bool ServerHasAcknowledgedAll(const ScriptedMenuServer& server) {
  if (!ServerHasAllSent(server) || (Net_BinarySocket() >= 0 && !ServerHasAllFrames(server))) return false;
  // With nothing queued, a send step only lets go of what the server has acknowledged.
  send_client_command();
  send_client_bincommand();
  return true;
}

std::vector<std::string> LinesOf(const std::vector<std::string>& lines, const std::vector<std::string>& words) {
  std::vector<std::string> out;
  for (const std::string& line : lines)
    for (const std::string& w : words)
      if (line.compare(0, w.size() + 1, w + " ") == 0) out.push_back(line);
  return out;
}

void ScriptedServerTest::SetUp() {
  screen_.LoadGraphics();
  ConnectChannels(server_, false);
}

void ScriptedServerTest::TearDown() {
  Page_InstallKinds(nullptr);
  Page_InstallTable(nullptr);
}

void ScriptedServerTest::Tick(int32_t ms) { DispatchMessage(MSG_TICK, ms, 0, 0, 0); }

void ScriptedServerTest::Pass(int32_t ms) {
  clock_.Advance(static_cast<uint32_t>(ms));
  Tick(ms);
}

void ScriptedServerTest::ReportLines(const std::vector<std::string>& lines) {
  const std::string marker = kReportMarker + std::to_string(++g_reports);
  std::string bytes;
  for (const std::string& line : lines) bytes += line + "\n";
  server_.SendText(bytes + marker + "#1\n");
  if (WaitUntil([&] {
        NetPoll();
        return MarkerDispatched(marker);
      }))
    return;
  ADD_FAILURE() << "not dispatched: " << (lines.empty() ? marker : lines.front());
}
