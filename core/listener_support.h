// Small text helpers shared by the global listeners: the item arguments, prefixes and splitting a
// value into an exact number of comma fields.
#pragma once
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>

#include "core/numbers.h"
#include "core/paths.h"
#include "core/text.h"

namespace listener {

inline const char* ItemPath(intptr_t a) { return reinterpret_cast<const char*>(a); }
inline const char* ItemValue(intptr_t b) {
  const char* value = reinterpret_cast<const char*>(b);
  return value != nullptr ? value : "";
}

// Whether text begins with prefix; *rest (when given) points behind it.
inline bool HasPrefix(const char* text, const char* prefix, const char** rest = nullptr) {
  const size_t n = std::strlen(prefix);
  if (std::strncmp(text, prefix, n) != 0) return false;
  if (rest != nullptr) *rest = text + n;
  return true;
}

constexpr int32_t kMaxFields = 21;  // the FC Format value has 21

// Splits a copy of value (cut to the buffer) into exactly `want` comma fields; false for any other
// count. One more part than wanted is asked for, so that extra fields are seen.
template <size_t N>
bool SplitExactly(const char* value, char (&buffer)[N], char** parts, int32_t want) {
  if (want < 1 || want > kMaxFields) return false;
  SafeStrCopy(buffer, value, N);
  char* all[kMaxFields + 1];
  if (Split_Commas(buffer, all, want + 1) != want) return false;
  for (int32_t i = 0; i < want; i++) parts[i] = all[i];
  return true;
}

// A decimal number within lo..hi, read by the checked reader (core/numbers.h) without a log line;
// out is left alone otherwise.
inline bool ParseDecimalIn(const char* text, long lo, long hi, int32_t* out) {
  return Num_Read(nullptr, text, lo, hi, out);
}

}  // namespace listener
