// The checked reader of numbers from outside.
#include "core/numbers.h"

#include <algorithm>
#include <limits>

#include "core/log.h"

namespace {

constexpr int32_t kLogLevel = 5;

// A character that is no digit gives 99, above both bases, so Parse's test d < base ends the
// number there; the closing zero byte ends it the same way. In base 10 the letters give 10 to 15
// and end it too.
int32_t DigitValue(char ch) {
  if (ch >= '0' && ch <= '9') return ch - '0';
  if (ch >= 'a' && ch <= 'f') return ch - 'a' + 10;
  if (ch >= 'A' && ch <= 'F') return ch - 'A' + 10;
  return 99;
}

// The number at the start of text in base 10 or 16; false without a digit or beyond 64 bits.
bool Parse(const char* text, int32_t base, int64_t* out) {
  if (text == nullptr) return false;
  const char* p = text;
  while (*p == ' ' || *p == '\t') ++p;
  bool negative = false;
  if (base == 10 && (*p == '+' || *p == '-')) negative = *p++ == '-';
  // The prefix is skipped only when a hexadecimal digit follows it: "0x1F" reads 31, while "0x" or
  // "0xg" keeps its leading 0 as the digit and reads 0.
  if (base == 16 && p[0] == '0' && (p[1] == 'x' || p[1] == 'X') && DigitValue(p[2]) < 16) p += 2;
  constexpr uint64_t kLimit = static_cast<uint64_t>(INT64_MAX) + 1;  // the magnitude of INT64_MIN
  uint64_t magnitude = 0;
  bool any = false, beyond = false;
  for (int32_t d; (d = DigitValue(*p)) < base; ++p) {
    any = true;
    // Tested before multiplying, so the unsigned product cannot wrap. In base 10,
    // 922337203685477580 followed by 8 gives exactly kLimit and passes; followed by 9 it sets
    // beyond, which stays set while the remaining digits are scanned.
    if (magnitude > (kLimit - static_cast<uint64_t>(d)) / static_cast<uint64_t>(base)) beyond = true;
    else magnitude = magnitude * static_cast<uint64_t>(base) + static_cast<uint64_t>(d);
  }
  if (!any || beyond) return false;
  if (negative) {
    *out = magnitude == kLimit ? INT64_MIN : -static_cast<int64_t>(magnitude);
  } else {
    // kLimit itself fits with a minus sign but is one too large without it.
    if (magnitude > static_cast<uint64_t>(INT64_MAX)) return false;
    *out = static_cast<int64_t>(magnitude);
  }
  return true;
}

bool Read(const char* what, const char* text, int32_t base, int64_t lo, int64_t hi, int64_t* out) {
  int64_t v = 0;
  if (Parse(text, base, &v) && v >= lo && v <= hi) {
    *out = v;
    return true;
  }
  if (what != nullptr)
    Log(kLogLevel, NUM_LOG_CATEGORY, "%s: [%.32s] refused, not a number in %lld..%lld", what,
        text != nullptr ? text : "", static_cast<long long>(lo), static_cast<long long>(hi));
  return false;
}

template <class T>
bool ReadAs(const char* what, const char* text, int32_t base, int64_t lo, int64_t hi, T* out) {
  int64_t v = 0;
  // The caller's range is narrowed to T's, so the cast below loses nothing, and the log shows the
  // narrowed range. Ranges that do not overlap leave lo above hi, which refuses every number.
  if (!Read(what, text, base, std::max<int64_t>(lo, std::numeric_limits<T>::min()),
            std::min<int64_t>(hi, std::numeric_limits<T>::max()), &v))
    return false;
  *out = static_cast<T>(v);
  return true;
}

}  // namespace

bool Num_Read(const char* what, const char* text, int64_t lo, int64_t hi, int64_t* out) {
  return Read(what, text, 10, lo, hi, out);
}
bool Num_Read(const char* what, const char* text, int64_t lo, int64_t hi, int32_t* out) {
  return ReadAs(what, text, 10, lo, hi, out);
}
bool Num_Read(const char* what, const char* text, int64_t lo, int64_t hi, uint32_t* out) {
  return ReadAs(what, text, 10, lo, hi, out);
}

bool Num_ReadHex(const char* what, const char* text, int64_t lo, int64_t hi, int64_t* out) {
  return Read(what, text, 16, lo, hi, out);
}
bool Num_ReadHex(const char* what, const char* text, int64_t lo, int64_t hi, int32_t* out) {
  return ReadAs(what, text, 16, lo, hi, out);
}
bool Num_ReadHex(const char* what, const char* text, int64_t lo, int64_t hi, uint32_t* out) {
  return ReadAs(what, text, 16, lo, hi, out);
}
