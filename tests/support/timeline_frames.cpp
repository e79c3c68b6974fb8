// The key-frame timeline's binary frames in tests: sending them with a mark behind them, and the
// frames the program sent.
#include "tests/support/timeline_frames.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <cstring>

#include "components/timeline.h"
#include "core/net.h"
#include "tests/support/server_link.h"
#include "tests/support/wait.h"

namespace timeline_frames {

namespace {

// Counts for the whole process, so a mark an earlier call left in the region does not end a later
// wait.
int g_marks = 0;

bool MarkArrived(const char* mark) {
  // Only the first region with the marker's unit code is compared; until one exists the answer is
  // false and the wait goes on.
  for (const TimelineRegion& r : TimelineRegions)
    if (r.unit_code == kMarkerUnit) return std::strcmp(r.effect_name, mark) == 0;
  return false;
}

}  // namespace

void SendFrames(ScriptedMenuServer& server, const std::vector<std::pair<uint32_t, std::string>>& frames) {
  std::string bytes;
  for (const auto& f : frames) bytes += ScriptedMenuServer::Frame(0x84, f.first, f.second);
  char mark[16];
  // Exactly eight characters, the width Bytes() cuts or pads names to: the seventh call sends
  // "MK000007" whole.
  std::snprintf(mark, sizeof mark, "MK%06d", ++g_marks % 1000000);
  EffectData marker;
  marker.unit = kMarkerUnit;
  marker.name = mark;
  bytes += ScriptedMenuServer::Frame(0x84, 0x1100AA, marker.Bytes());
  server.SendBinary(bytes);
  if (WaitUntil([&] {
        NetPoll();
        return MarkArrived(mark);
      }))
    return;
  ADD_FAILURE() << "binary frames not taken";
}

std::vector<BinaryFrame> SentFrames::Take() {
  // The cap ends the loop even if the queue never drains.
  for (int i = 0; i < 400 && Net_BinQueueCount() > 0; ++i) send_client_bincommand();
  EXPECT_TRUE(ServerHasAllFrames(server_)) << "the program's frames did not reach the server";
  std::vector<BinaryFrame> all = server_.Frames();
  // Frames() starts from the first frame received: with taken_ at 3 and five frames recorded, the
  // last two are returned.
  std::vector<BinaryFrame> out(all.begin() + static_cast<std::ptrdiff_t>(taken_), all.end());
  taken_ = all.size();
  return out;
}

}  // namespace timeline_frames
