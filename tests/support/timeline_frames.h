// The key-frame timeline's binary frames in tests: frames of command 0x84 that a scripted menu
// server sends and the program is known to have taken, the frames the program sent, and the data
// layouts of the regions-in-use and key-frame data frames.
#pragma once
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "tests/support/scripted_peers.h"

namespace timeline_frames {

// The never-shown region whose key-frame data carries the marks of SendFrames: a unit code that
// is no real region.
constexpr uint8_t kMarkerUnit = 240;

// The server sends the frames (argument, data) of command 0x84; returns once the program has
// taken them all. A key-frame data frame for the marker region follows them on the same
// connection with a new mark in its effect name, and the binary channel is polled until the mark
// has arrived. The marker frame keeps the region's effect number and key-frame count, so it posts
// no widget message. A test failure when the frames were not taken.
void SendFrames(ScriptedMenuServer& server, const std::vector<std::pair<uint32_t, std::string>>& frames);
inline void SendFrame(ScriptedMenuServer& server, uint32_t argument, const std::string& data) {
  SendFrames(server, {{argument, data}});
}

// The binary frames the program sends to a server, taken in turns: Take() sends what the program
// has queued and returns, once the server has all the program sent, the frames it got since the
// previous Take().
class SentFrames {
 public:
  explicit SentFrames(const ScriptedMenuServer& server) : server_(server) {}
  std::vector<BinaryFrame> Take();

 private:
  const ScriptedMenuServer& server_;
  size_t taken_ = 0;
};

// Bytes as upper-case hexadecimal pairs separated by blanks ("07 00 05").
inline std::string Hex(const std::string& bytes) {
  static const char kDigits[] = "0123456789ABCDEF";
  std::string out;
  for (unsigned char c : bytes) {
    if (!out.empty()) out += ' ';
    out += kDigits[c >> 4];
    out += kDigits[c & 15];
  }
  return out;
}

// A big-endian 16-bit number and a BCD time code as the binary frames carry them.
inline std::string Be16(uint32_t v) {
  return std::string{static_cast<char>((v >> 8) & 0xFF), static_cast<char>(v & 0xFF)};
}
inline std::string Bcd(int hh, int mm, int ss, int ff) {
  auto bcd = [](int v) { return static_cast<char>(((v / 10) << 4) | (v % 10)); };
  return std::string{bcd(hh), bcd(mm), bcd(ss), bcd(ff)};
}

// The data of a regions-in-use frame (argument 0x200AA): the reference region's unit code, then
// the in-use bits of bytes 1..7.
inline std::string RegionsInUse(uint8_t reference, const std::vector<uint8_t>& bytes) {
  std::string d(8, '\0');
  d[0] = static_cast<char>(reference);
  for (size_t i = 0; i < bytes.size() && i < 7; ++i) d[i + 1] = static_cast<char>(bytes[i]);
  return d;
}

// The data of a 0x1100AA frame: unit, effect number and name, lock flag, counts, the four time
// codes, the loop words and the key frames as (duration, flag) pairs.
struct EffectData {
  uint8_t unit = 1;
  uint32_t effect = 0;
  std::string name = "        ";
  bool lock = false;
  uint32_t free_kf = 0;
  uint32_t count = 0;
  std::string start = Bcd(0, 0, 0, 0), delay = Bcd(0, 0, 0, 0), time_a = Bcd(0, 0, 0, 0),
              time_b = Bcd(0, 0, 0, 0);
  uint32_t loop_start = 0, loop_end = 0;
  uint8_t loop_count = 0;
  std::vector<std::pair<uint32_t, bool>> key_frames;

  std::string Bytes() const {
    std::string d;
    d += static_cast<char>(unit);
    d += Be16(effect);
    d += (name + "        ").substr(0, 8);
    d += static_cast<char>(lock ? 0x02 : 0x00);
    d += Be16(free_kf);
    d += Be16(0);
    d += Be16(count);
    d += start + delay + time_a + time_b;
    d += Be16(loop_start) + Be16(loop_end);
    d += static_cast<char>(loop_count);
    for (const auto& kf : key_frames) {
      d += static_cast<char>(((kf.first >> 8) & 0x07) | (kf.second ? 0x80 : 0));
      d += static_cast<char>(kf.first & 0xFF);
    }
    return d;
  }
};

}  // namespace timeline_frames
