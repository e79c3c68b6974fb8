// The text command channel against the scripted menu server: queueing, cutting, the per-pass
// limits, the pause entry, receiving and splitting lines, dropped lines and reconnecting.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/app.h"
#include "core/build_config.h"
#include "core/net.h"
#include "macros/menu_macro.h"
#include "tests/core/link_support.h"
#include "tests/support/fixtures.h"
#include "tests/support/log_echo.h"
#include "tests/support/macro_files.h"
#include "tests/support/scripted_peers.h"

namespace {

// Drives the text channel in both directions over a live connection to a scripted server. Outgoing
// lines are queued with Net_SendCommand and leave when send_client_command runs a pass; incoming
// bytes are read by NetPoll, split, and dispatched to recording receivers, whose record is read
// back through Offers and OffersFrom. The record may already hold items, so a test counts from the
// length it had beforehand. What a pass took is judged from the queue count as well as from the
// server's lines, because the server may still be reading.
class TextChannel : public testing::Test {
 protected:
  void SetUp() override {
    // Installed before the connection is made, so that nothing the server sends can be dispatched
    // without being recorded.
    Dispatch_InstallReceivers(&kRecordingReceivers);
    ConnectChannels(server_);
  }
  void TearDown() override { Dispatch_InstallReceivers(nullptr); }

  // Sends everything queued, pass by pass, and waits until the server has `lines` lines.
  void SendAll(size_t lines) {
    // Twenty passes at 33 lines each cover 660 queued lines; the bound ends the loop when the
    // queue does not drain, for example while there is no connection.
    for (int i = 0; i < 20 && Net_TextQueueCount() > 0; ++i) send_client_command();
    ASSERT_TRUE(server_.WaitForLineCount(lines));
  }

  // The items dispatched by NetPoll passes until `count` have arrived (or kWaitLimitMs has passed).
  std::vector<std::string> Items(size_t count, int* passes = nullptr) {
    // Marks the end of the record, so that items dispatched earlier in the test are not counted
    // again.
    size_t first = Offers().size();
    int n = 0;
    // The result of the wait is not looked at: on a timeout the returned list is short, and the
    // caller's comparison shows which items are missing. A pass that dispatches more than `count`
    // items returns them all, so an unwanted item shows too.
    WaitUntil([&] {
      NetPoll();
      ++n;
      return OffersFrom(first, "listeners item").size() >= count;
    });
    if (passes) *passes = n;
    return OffersFrom(first, "listeners item");
  }

  // Stands before server_, so it is constructed first and destroyed last, and the server's whole
  // life falls within the clock's.
  TestClock clock_;
  ScriptedMenuServer server_;
};

TEST_F(TextChannel, CommandIsCutToItsFirstLineAndToTheLineBuffer) {
  // Longer than a line may be: 1022 characters of the 1100 reach the server, and the line end
  // makes 1023 bytes.
  std::string long_command(1100, 'x');
  std::string log = LogEcho([&] {
    Net_SendCommand(long_command.c_str());
    Net_SendCommand("put A#1\r\nput B#2");
    Net_SendCommandF("put %s#%d", "C", 3);
  });
  SendAll(3);
  std::vector<std::string> lines = server_.Lines();
  // The fatal check in SendAll returns from SendAll alone, so the size is checked again before the
  // lines are indexed.
  ASSERT_EQ(lines.size(), 3u);
  EXPECT_EQ(lines[0], std::string(1022, 'x'));
  EXPECT_EQ(lines[1], "put A#1");
  EXPECT_EQ(lines[2], "put C#3");
  // Counting bytes shows that the cut-off `put B#2` left nothing behind and that a line end is one
  // byte: 1023, then 8 each for `put A#1` and `put C#3`.
  EXPECT_EQ(server_.TextBytes().size(), 1023u + 8 + 8);
  EXPECT_NE(log.find("Net_SendCommand: text cut at its line end: [put A#1]"), std::string::npos);
}

TEST_F(TextChannel, ThirtyThreeLinesAPassAndThePauseCountsAmongThem) {
  for (int i = 0; i < 40; ++i) Net_SendCommandF("add L%d", i);
  send_client_command();
  ASSERT_TRUE(server_.WaitForLineCount(33));
  EXPECT_EQ(Net_TextQueueCount(), 7);  // so no more than 33 went out
  EXPECT_EQ(server_.Lines().size(), 33u);
  send_client_command();
  ASSERT_TRUE(server_.WaitForLineCount(40));
  EXPECT_EQ(server_.Lines().back(), "add L39");

  // Without this the 40 lines already received would satisfy the wait for 32 below at once.
  server_.ClearLines();
  clock_.ClearDelays();
  // The pause takes one of the pass's 33 places but is carried out here and not sent: 41 entries
  // are queued, one pause and 32 lines go, 8 stay.
  Net_SendCommand("MD2WAIT#500");
  for (int i = 0; i < 40; ++i) Net_SendCommandF("add M%d", i);
  send_client_command();
  ASSERT_TRUE(server_.WaitForLineCount(32));
  EXPECT_EQ(Net_TextQueueCount(), 8);  // so no more than 32 went out
  std::vector<std::string> lines = server_.Lines();
  EXPECT_EQ(lines.size(), 32u);
  EXPECT_EQ(lines.front(), "add M0");
  EXPECT_EQ(server_.TextBytes().find("MD2WAIT"), std::string::npos);
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{500});
}

TEST_F(TextChannel, APauseBeyondTenSecondsOrNotANumberIsRefusedAndLogged) {
  // A replayed macro file may carry any number: the panel must not freeze for it.
  std::string log = LogEcho([&] {
    // 10000 is the longest pause accepted. The others are one above it, a number beyond 32 bits, a
    // negative one, a word and an empty value; none may cause a delay.
    for (const char* line : {"MD2WAIT#10000", "MD2WAIT#10001", "MD2WAIT#99999999999", "MD2WAIT#-5",
                             "MD2WAIT#x", "MD2WAIT#"})
      Net_SendCommand(line);
    // A line after the refused pauses shows that they do not hold up the queue; all seven entries
    // fit in one pass.
    Net_SendCommand("add After");
    send_client_command();
  });
  ASSERT_TRUE(server_.WaitForLine("add After"));
  EXPECT_EQ(clock_.Delays(), std::vector<uint32_t>{10000});
  EXPECT_NE(log.find("MD2WAIT pause (ms): [10001] refused"), std::string::npos);
  EXPECT_NE(log.find("MD2WAIT pause (ms): [x] refused"), std::string::npos);
}

TEST_F(TextChannel, RecorderSeesEveryLineWithItsLineEndAndSecretsMasked) {
  MenuMacroUnrestrict = 1;  // the recorder keeps system setup lines too
  ++TouchCount;             // a touch of its own: the lines of earlier tests are another action
  std::string log = LogEcho([&] {
    Net_SendCommand("put A#1");
    Net_SendCommandSecret("put Engineering Setup@System@Password#hunter2");
    SendAll(2);
  });
  // One inner list means one recorded action: TouchCount does not change between the two lines, so
  // they are kept together.
  EXPECT_EQ(macro_test::Texts(&MenuMacroPending),
            (std::vector<std::vector<std::string>>{
                {"put A#1\n", "put Engineering Setup@System@Password#****\n"}}));
  EXPECT_EQ(server_.Lines().back(), "put Engineering Setup@System@Password#hunter2");
  // SendAll runs inside the captured part, so this covers what is logged on sending as well as on
  // queueing.
  EXPECT_EQ(log.find("hunter2"), std::string::npos);
  EXPECT_NE(log.find("put Engineering Setup@System@Password#****"), std::string::npos);
}

TEST_F(TextChannel, LinesAreSplitAtTheirFirstHashAndDispatched) {
  server_.SendText("a#1\r\nb#2\r\n");
  // A line without a hash becomes an item with an empty value, and `split#` has no line end yet,
  // so it waits in the buffer until the next text completes it.
  server_.SendText("c#x#y\nno hash here\nsplit#");
  EXPECT_EQ(Items(4), (std::vector<std::string>{"listeners item a#1", "listeners item b#2",
                                                "listeners item c#x#y",
                                                "listeners item no hash here#"}));
  server_.SendText("line\r\n");
  EXPECT_EQ(Items(1), std::vector<std::string>{"listeners item split#line"});
}

TEST_F(TextChannel, LauncherItemsAndLocalItemsFromTheServerAreDropped) {
  std::string log = LogEcho([&] {
    // `kept#1` comes last on purpose: once it has arrived, the three lines before it have been
    // handled, and the exact comparison would show any of them that got through.
    server_.SendText("TopMenu#Misc\nPage#7311.0\nLOCAL@X#1\nkept#1\n");
    EXPECT_EQ(Items(1), std::vector<std::string>{"listeners item kept#1"});
  });
  EXPECT_EQ(RequestedPageId, 0u);
  EXPECT_NE(log.find("LOCAL@X"), std::string::npos);
}

TEST_F(TextChannel, AtMost129LinesAPassAndNoneIsLost) {
  std::string bytes;
  for (int i = 0; i < 130; ++i) bytes += "v" + std::to_string(i) + "#" + std::to_string(i) + "\n";
  // The dropped lines do not count towards the 129.
  bytes = "TopMenu#Misc\n" + bytes;
  // All the bytes are handed over before the first pass, since a pass that found only part of them
  // would stop below its limit for another reason.
  ASSERT_TRUE(SendToProgram(server_, bytes));
  size_t first = Offers().size();
  NetPoll();
  EXPECT_EQ(OffersFrom(first, "listeners item").size(), 129u);
  NetPoll();
  std::vector<std::string> items = OffersFrom(first, "listeners item");
  ASSERT_EQ(items.size(), 130u);
  EXPECT_EQ(items.back(), "listeners item v129#129");
}

TEST_F(TextChannel, TheQuietAnswerOfThePassPollServesOneReadSoAWaitInsideThePassHearsTheServer) {
  // The order matters: the sockets are polled while nothing has come, and only then is the line
  // sent, so the stored answer says quiet although data is waiting.
  const int32_t sockets[NET_PASS_SOCKETS] = {Net_TextSocket(), Net_BinarySocket(), NET_NO_SOCKET};
  Net_PollPassSockets(sockets, NET_PASS_SOCKETS);  // nothing has come yet
  ASSERT_TRUE(SendToProgram(server_, "late#1\n"));
  EXPECT_EQ(Net_ReceiveCommand(), nullptr);  // the pass's read takes the pass's answer
  const char* line = Net_ReceiveCommand();   // a wait loop's read polls for itself
  ASSERT_NE(line, nullptr);
  EXPECT_STREQ(line, "late#1");
  // An empty set replaces these sockets, so that no answer from this test is left for a later
  // read.
  Net_PollPassSockets(nullptr, 0);
}

TEST_F(TextChannel, ALineLongerThanTheBufferIsDroppedAndReceptionGoesOn) {
  std::string log = LogEcho([&] {
    // There is no line end among the 404 bytes, so the buffer fills without a complete line. The
    // next item must come without any `z` before it.
    EXPECT_TRUE(SendToProgram(server_, std::string(404, 'z')));
    NetPoll();
    server_.SendText("next#1\n");
    EXPECT_EQ(Items(1), std::vector<std::string>{"listeners item next#1"});
  });
  EXPECT_NE(log.find("Net_ReceiveCommand() Buffer Full!!"), std::string::npos);
  EXPECT_NE(log.find("Command is too long!!  Received data is lost."), std::string::npos);
}

TEST_F(TextChannel, ServerCloseReconnectsAndQueuedLinesFollow) {
  server_.CloseText();
  std::string log = LogEcho([&] {
    // The close reaches the program some time after the server makes it, so passes run until one
    // has read the end and given up the socket.
    WaitUntil([] {
      NetPoll();
      return Net_TextSocket() < 0;
    });
  });
  EXPECT_NE(log.find("ERROR: net_read() -> 0"), std::string::npos);
  Net_SendCommand("add After@Reconnect");
  send_client_command();  // this pass reconnects and sends nothing
  ASSERT_TRUE(server_.WaitForTextConnections(2));
  EXPECT_EQ(Net_TextQueueCount(), 1);  // so nothing went out
  EXPECT_TRUE(server_.Lines().empty());
  send_client_command();
  EXPECT_TRUE(server_.WaitForLine("add After@Reconnect"));
}

TEST_F(TextChannel, ALineCutByTheConnectionsEndIsDroppedAndTheNextConnectionsFirstLineComesWhole) {
  std::string log = LogEcho([&] {
    // The unfinished `Info@IP Add` stays in the receive buffer when `whole#1` is dispatched. Were
    // it kept across the connections, the next item would read `Info@IP Addnext#2`.
    server_.SendText("whole#1\nInfo@IP Add");
    EXPECT_EQ(Items(1), std::vector<std::string>{"listeners item whole#1"});
    server_.CloseText();
    WaitUntil([] {
      NetPoll();
      return Net_TextSocket() < 0;
    });
  });
  EXPECT_NE(log.find("net_read: the connection ended inside a line; [Info@IP Add] dropped"), std::string::npos);
  server_.SendText("next#2\n");  // goes to the next connection
  // Only NetPoll runs after the close, so the receiving side must be able to reconnect without
  // send_client_command.
  EXPECT_EQ(Items(1), std::vector<std::string>{"listeners item next#2"});
}

// A server that takes nothing more: the send error is logged once, in swmenu4 with the system's
// error number, and the line stays queued.
TEST_F(TextChannel, ASendTheServerDoesNotTakeIsLoggedAndTheLineStaysQueued) {
  // Buffer and holding are set before the close because they are meant for the connection that
  // follows it; a small buffer fills sooner.
  server_.SetReceiveBuffer(2048);
  server_.SetHolding(true);  // the next connection is never read
  server_.CloseText();
  WaitUntil([] {
    NetPoll();
    return Net_TextSocket() < 0;
  });
  Net_SendCommand("add After@Close");
  send_client_command();  // reconnects
  ASSERT_GE(Net_TextSocket(), 0);
  const std::string padding(1000, 'x');
  std::string log;
  // Each pass starts with at least 40 lines queued, more than the 33 it may send, so it ends at
  // its limit or at the failed send. At about 1 KB a line, some 33 KB a pass fill the system's
  // buffers.
  for (int pass = 0; pass < 2000 && log.find("ERROR on send()") == std::string::npos; ++pass) {
    log += LogEcho([&] {
      while (Net_TextQueueCount() < 40) Net_SendCommand(("put Test@Full#" + padding).c_str());
      send_client_command();
    });
  }
  const std::string want = build::FourMe ? "send_client_command: ERROR on send() returns [-1] err=11."
                                         : "send_client_command: ERROR on send() returns [-1].";
  // The loop ends with the pass that logged the error, so a single occurrence means that this pass
  // stopped at the first failed send and did not try its other lines.
  EXPECT_EQ(Occurrences(log, want), 1) << log.substr(log.size() > 600 ? log.size() - 600 : 0);
  EXPECT_GT(Net_TextQueueCount(), 0);
  // Lets the server read again before the fixture is taken down.
  server_.SetHolding(false);
}

// Uses no fixture, because TextChannel connects to a working server in SetUp. Host and port are
// filled in by hand before Net_Init, and both pass functions must return 0 with the line still
// queued.
TEST(TextChannelWithoutServer, ConnectFailureIsLoggedAndTheLoopGoesOn) {
  RefusingPorts gone;
  ASSERT_NE(gone.Port(), 0);
  SafeStrCopy(NetServerHost, "127.0.0.1", sizeof NetServerHost);
  std::snprintf(NetPortText, sizeof NetPortText, "%d", gone.Port());
  std::string log = LogEcho([] {
    Net_Init();
    Net_SendCommand("add Nowhere");
    EXPECT_EQ(send_client_command(), 0);
    EXPECT_EQ(NetPoll(), 0);
  });
  EXPECT_GE(Occurrences(log, "ERROR: Failed to connect server"), 2);
  EXPECT_EQ(Net_TextSocket(), NET_NO_SOCKET);
  EXPECT_EQ(Net_TextQueueCount(), 1);
}

}  // namespace
