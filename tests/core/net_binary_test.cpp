// The binary command channel against the scripted menu server: frame layout, the data limit, frames
// cut from the byte stream, the timeline hand-off and resynchronisation after a bad length.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "components/timeline.h"
#include "core/net.h"
#include "tests/core/link_support.h"
#include "tests/support/scripted_peers.h"

namespace {

std::string Bytes(std::initializer_list<int> bytes) {
  std::string s;
  for (int b : bytes) s.push_back(static_cast<char>(b));
  return s;
}

// The timeline's region-status frame (argument 0x1000AA): the region's unit code, and the key frame
// it stands on in bytes 7 and 8, which the timeline keeps as the region's current key frame.
constexpr uint32_t kRegionStatus = 0x1000AA;
std::string RegionStatus(uint8_t unit, uint16_t key_frame) {
  std::string data(12, '\0');
  data[0] = static_cast<char>(unit);
  data[7] = static_cast<char>(key_frame >> 8);
  data[8] = static_cast<char>(key_frame & 0xFF);
  return data;
}
// Unit codes of M/E-1, M/E-2 and M/E-3 in both programs.
constexpr uint8_t kMe1 = 1, kMe2 = 2, kMe3 = 3;

// The key frame the timeline holds for the region with that unit code.
uint32_t KeyFrameOf(uint32_t unit) {
  for (const TimelineRegion& r : TimelineRegions)
    if (r.unit_code == unit) return r.current_key_frame;
  ADD_FAILURE() << "no region with unit code " << unit;
  return 0;
}

class BinaryChannel : public testing::Test {
 protected:
  void SetUp() override {
    Timeline_Init();
    ConnectChannels(server_);
  }

  // NetPoll passes until the region stands on the key frame (a failure after kWaitLimitMs).
  bool PollForKeyFrame(uint32_t unit, uint32_t key_frame) {
    return WaitUntil([&] {
      NetPoll();
      return KeyFrameOf(unit) == key_frame;
    });
  }

  ScriptedMenuServer server_;
};

TEST_F(BinaryChannel, FrameLayoutAndTheDataLimit) {
  const uint8_t data[1025] = {};
  EXPECT_EQ(Net_SendBinCommand(4, 0x8200AA, data, 0), 0);
  const std::string log = LogEcho([] { send_client_bincommand(); });
  ASSERT_TRUE(server_.WaitForBinaryBytes(9));
  EXPECT_EQ(server_.BinaryBytes(), Bytes({0x07, 0x00, 0x04, 0xAA, 0x00, 0x82, 0x00, 0xFF, 0xFF}));
  // The log shows the bytes sent, the command and the argument set apart.
  EXPECT_NE(log.find("> 07 00 04 / AA 00 82 00 / FF FF"), std::string::npos) << log;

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
  std::string frame = ScriptedMenuServer::Frame(0x84, kRegionStatus, RegionStatus(kMe1, 3));
  ASSERT_TRUE(SendBinaryToProgram(server_, frame.substr(0, 1)));
  NetPoll();
  ASSERT_TRUE(SendBinaryToProgram(server_, frame.substr(1, 5)));
  NetPoll();
  EXPECT_EQ(KeyFrameOf(kMe1), 0u);  // nothing is handed on before the frame is whole
  server_.SendBinary(frame.substr(6));
  EXPECT_TRUE(PollForKeyFrame(kMe1, 3));

  // Frames in one write in one pass, in their order, an empty one among them; a frame of another
  // command is dropped.
  ASSERT_TRUE(SendBinaryToProgram(server_, ScriptedMenuServer::Frame(0x85, kRegionStatus, RegionStatus(kMe2, 7)) +
                                                ScriptedMenuServer::Frame(0x84, kRegionStatus, "") +
                                                ScriptedMenuServer::Frame(0x84, kRegionStatus, RegionStatus(kMe1, 4)) +
                                                ScriptedMenuServer::Frame(0x84, kRegionStatus, RegionStatus(kMe3, 5)) +
                                                ScriptedMenuServer::Frame(0x84, kRegionStatus, RegionStatus(kMe3, 6))));
  NetPoll();
  EXPECT_EQ(KeyFrameOf(kMe1), 4u);
  EXPECT_EQ(KeyFrameOf(kMe3), 6u);
  EXPECT_EQ(KeyFrameOf(kMe2), 0u);
}

TEST_F(BinaryChannel, BadLengthsDropWhatIsHeld) {
  // Each bad header is followed by what would be a status frame's data for M/E-2.
  const std::string argument = Bytes({0xAA, 0x00, 0x10, 0x00});
  struct Case {
    const char* name;
    std::string bytes;
  } cases[] = {
      {"length 0x0410", Bytes({0x10, 0x04, 0x84}) + argument + RegionStatus(kMe2, 9) + std::string(8, '\0')},
      {"length below the header", Bytes({0x03, 0x00, 0x84}) + argument + RegionStatus(kMe2, 9) + Bytes({0xFF, 0xFF})},
  };
  uint16_t key_frame = 10;
  for (const Case& c : cases) {
    std::string log = LogEcho([&] {
      EXPECT_TRUE(SendBinaryToProgram(server_, c.bytes));
      NetPoll();
      NetPoll();
    });
    EXPECT_NE(log.find("ERROR: Wrong BC"), std::string::npos) << c.name;
    EXPECT_EQ(KeyFrameOf(kMe2), 0u) << c.name;
    // What was held is gone: the next good frame is read from its own first byte.
    ++key_frame;
    server_.SendBinary(ScriptedMenuServer::Frame(0x84, kRegionStatus, RegionStatus(kMe1, key_frame)));
    EXPECT_TRUE(PollForKeyFrame(kMe1, key_frame)) << c.name;
  }
}

TEST_F(BinaryChannel, AFrameCutByTheConnectionsEndIsDroppedAndTheNextConnectionsFramesComeWhole) {
  const std::string frame = ScriptedMenuServer::Frame(0x84, kRegionStatus, RegionStatus(kMe1, 5));
  std::string log = LogEcho([&] {
    server_.SendBinary(frame.substr(0, 10));
    ASSERT_TRUE(WaitForUnread(Net_BinarySocket(), 10));
    NetPoll();
    server_.CloseBinary();
    ASSERT_TRUE(WaitUntil([] {
      NetPoll();
      return Net_BinarySocket() < 0;
    }));
  });
  EXPECT_NE(log.find("net_read_bin: the connection ended inside a frame; 10 bytes dropped"), std::string::npos);
  ASSERT_TRUE(WaitUntil([&] {
    NetPoll();
    return Net_BinarySocket() >= 0 && server_.BinaryConnections() == 2;
  }));
  server_.SendBinary(ScriptedMenuServer::Frame(0x84, kRegionStatus, RegionStatus(kMe2, 6)));
  EXPECT_TRUE(PollForKeyFrame(kMe2, 6));
  EXPECT_EQ(KeyFrameOf(kMe1), 0u);
}

}  // namespace
