// The binary command channel against the scripted menu server: frame layout, the data limit, frames
// cut from the byte stream, the timeline hand-off and resynchronisation after a bad length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "core/net.h"
#include "tests/core/link_support.h"
#include "tests/support/scripted_peers.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

class BinaryChannel : public testing::Test {
 protected:
  void SetUp() override { ConnectChannels(server_); }

  // The timeline hand-offs of NetPoll passes until `count` have been seen (at most ~2 s).
  std::vector<std::string> Timeline(size_t count) {
    size_t first = StandinModel().calls.size();
    PollUntil([&] {
      NetPoll();
      return TraceFrom(first, "Timeline_Handle").size() >= count;
    });
    return TraceFrom(first, "Timeline_Handle");
  }

  ScriptedMenuServer server_;
};

TEST_F(BinaryChannel, FrameLayoutAndTheDataLimit) {
  const uint8_t data[1025] = {};
  EXPECT_EQ(Net_SendBinCommand(4, 0x8200AA, data, 0), 0);
  send_client_bincommand();
  ASSERT_TRUE(server_.WaitForBinaryBytes(9));
  EXPECT_EQ(server_.BinaryBytes(), Bytes({0x07, 0x00, 0x04, 0xAA, 0x00, 0x82, 0x00, 0xFF, 0xFF}));

  EXPECT_EQ(Net_SendBinCommand(5, 1, data, 1024), 0);
  EXPECT_EQ(Net_SendBinCommand(5, 1, data, 1025), -1);
  EXPECT_EQ(Net_BinQueueCount(), 1);
  send_client_bincommand();
  ASSERT_TRUE(server_.WaitForBinaryBytes(9 + 1033));
  std::vector<BinaryFrame> frames = server_.Frames();
  ASSERT_EQ(frames.size(), 2u);
  EXPECT_EQ(frames[1].data.size(), 1024u);
  EXPECT_EQ(server_.MalformedFrames(), 0);
}

TEST_F(BinaryChannel, FramesAreTakenWholeAndOnlyTimelineFramesAreHandedOn) {
  std::string frame = ScriptedMenuServer::Frame(0x84, 0x00110022, "abc");
  server_.SendBinary(frame.substr(0, 1));
  SleepMs(30);
  NetPoll();
  server_.SendBinary(frame.substr(1, 5));
  SleepMs(30);
  NetPoll();
  size_t first = StandinModel().calls.size();
  EXPECT_TRUE(TraceFrom(first, "Timeline_Handle").empty());
  server_.SendBinary(frame.substr(6));
  EXPECT_EQ(Timeline(1), std::vector<std::string>{"Timeline_Handle(128,110022,3)"});

  // Two frames in one write in one pass; a frame of another command is dropped.
  server_.SendBinary(ScriptedMenuServer::Frame(0x85, 7, "zz") +
                     ScriptedMenuServer::Frame(0x84, 1, "") + ScriptedMenuServer::Frame(0x84, 2, "q"));
  SleepMs(50);
  first = StandinModel().calls.size();
  NetPoll();
  EXPECT_EQ(TraceFrom(first, "Timeline_Handle"),
            (std::vector<std::string>{"Timeline_Handle(128,1,0)", "Timeline_Handle(128,2,1)"}));
}

TEST_F(BinaryChannel, BadLengthsDropWhatIsHeld) {
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"length 0x0410", Bytes({0x10, 0x04, 0x84, 0, 0, 0, 0}) + std::string(20, '\0')},
      {"length below the header", Bytes({0x03, 0x00, 0x84, 0, 0, 0, 0, 0xFF, 0xFF})},
  };
  for (const Case& c : cases) {
    size_t first = StandinModel().calls.size();
    std::string log = LogEcho([&] {
      server_.SendBinary(c.bytes);
      SleepMs(50);
      NetPoll();
      NetPoll();
    });
    EXPECT_NE(log.find("ERROR: Wrong BC"), std::string::npos) << c.name;
    EXPECT_TRUE(TraceFrom(first, "Timeline_Handle").empty()) << c.name;
    // What was held is gone: the next good frame is read from its own first byte.
    server_.SendBinary(ScriptedMenuServer::Frame(0x84, 9, "ok"));
    EXPECT_EQ(Timeline(1), std::vector<std::string>{"Timeline_Handle(128,9,2)"}) << c.name;
  }
}

}  // namespace
