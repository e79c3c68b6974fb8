// Time codes: frame counts to and from texts, and the packed BCD words of the deck-control pages.
#include "core/timecode.h"

#include <cstdio>
#include <cstdlib>

#include "core/text.h"

int32_t TimecodeFps = 30;

namespace {

constexpr int32_t kTimecodeInvalid = 9999999;
constexpr uint32_t kNoTimecode = 0xFFFFFFFF;
constexpr size_t kCopySize = 16;    // the text is read from a copy of at most 15 characters
constexpr size_t kResultSize = 32;  // each formatter's own result buffer
constexpr int kMaxFields = 4;

// The fields of a time-code text, most significant first, with the sign taken off. After the third
// ":" the rest of the text is the fourth field.
struct TimecodeFields {
  char copy[kCopySize];
  const char* field[kMaxFields];
  int count;
  bool negative;
};

void SplitTimecode(const char* text, TimecodeFields* out) {
  SafeStrCopy(out->copy, text ? text : "", sizeof out->copy);
  char* p = out->copy;
  out->negative = (*p == '-');
  if (out->negative) ++p;
  out->count = 0;
  out->field[out->count++] = p;
  while (out->count < kMaxFields) {
    char* colon = p;
    while (*colon && *colon != ':') ++colon;
    if (!*colon) break;
    *colon = '\0';
    p = colon + 1;
    out->field[out->count++] = p;
  }
}

}  // namespace

int32_t Timecode_Parse(const char* text) {
  TimecodeFields tc;
  SplitTimecode(text, &tc);
  // Negative fields pass the upper-bound checks; 64 bits keep their sums defined.
  int64_t v[kMaxFields];
  for (int i = 0; i < tc.count; ++i) v[i] = std::atoi(tc.field[i]);

  const int64_t fps = TimecodeFps;
  int64_t result = 0;
  switch (tc.count) {
    case 1:
      if (!(v[0] < fps)) return kTimecodeInvalid;
      result = v[0];
      break;
    case 2:
      if (!(v[0] <= 59) || !(v[1] < fps)) return kTimecodeInvalid;
      result = v[0] * fps + v[1];
      break;
    case 3:
      if (!(v[0] <= 59) || !(v[1] <= 59) || !(v[2] < fps)) return kTimecodeInvalid;
      result = v[0] * fps * 60 + v[1] * fps + v[2];
      break;
    default:
      if (!(v[0] <= 23) || !(v[1] <= 59) || !(v[2] <= 59) || !(v[3] < fps))
        return kTimecodeInvalid;
      result = v[0] * fps * 3600 + v[1] * fps * 60 + v[2] * fps + v[3];
      break;
  }
  return static_cast<int32_t>(tc.negative ? -result : result);
}

const char* Timecode_Format(int32_t frames, int32_t fields) {
  static char result[kResultSize];
  const int64_t fps = TimecodeFps;
  const char* sign = frames < 0 ? "-" : "";
  // Held in 64 bits so that the most negative count has an absolute value too.
  int64_t v = frames < 0 ? -static_cast<int64_t>(frames) : frames;
  const int f = static_cast<int>(v % fps);
  const int s = static_cast<int>((v / fps) % 60);
  const int m = static_cast<int>((v / (fps * 60)) % 60);
  const int h = static_cast<int>(v / (fps * 3600));
  switch (fields) {
    case 1: std::snprintf(result, sizeof result, "%s%02d", sign, f); break;
    case 2: std::snprintf(result, sizeof result, "%s%02d:%02d", sign, s, f); break;
    case 3: std::snprintf(result, sizeof result, "%s%02d:%02d:%02d", sign, m, s, f); break;
    case 4: std::snprintf(result, sizeof result, "%s%02d:%02d:%02d:%02d", sign, h, m, s, f); break;
    default: break;
  }
  return result;
}

const char* Timecode_FormatHex(uint32_t packed, int32_t fields) {
  static char result[kResultSize];
  if (packed == kNoTimecode) {
    SafeStrCopy(result, "--", sizeof result);
    return result;
  }
  const char* sign = (packed & 0x80000000u) ? "-" : "";
  const unsigned f = packed & 0x3F;
  const unsigned s = (packed >> 8) & 0x7F;
  const unsigned m = (packed >> 16) & 0x7F;
  const unsigned h = (packed >> 24) & 0x3F;
  switch (fields) {
    case 1: std::snprintf(result, sizeof result, "%s%02X", sign, f); break;
    case 2: std::snprintf(result, sizeof result, "%s%02X:%02X", sign, s, f); break;
    case 3: std::snprintf(result, sizeof result, "%s%02X:%02X:%02X", sign, m, s, f); break;
    case 4: std::snprintf(result, sizeof result, "%s%02X:%02X:%02X:%02X", sign, h, m, s, f); break;
    default: break;
  }
  return result;
}

uint32_t Timecode_ParseHex(const char* text) {
  TimecodeFields tc;
  SplitTimecode(text, &tc);
  uint32_t packed = 0;
  for (int i = 0; i < tc.count; ++i) {
    const int shift = 8 * (tc.count - 1 - i);
    // Each field fills its own byte: a wider number keeps its low byte and spills into no other.
    const uint32_t byte = static_cast<uint32_t>(std::strtol(tc.field[i], nullptr, 16)) & 0xFF;
    packed |= byte << shift;
  }
  if (tc.negative) packed |= 0x80000000u;
  return packed;
}
