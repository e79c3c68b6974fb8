// What the system-model stand-ins were asked, and the answers they give, so that tests can watch
// the calls into services whose own modules are not built yet. Goes when those stand-ins go.
// The calls are recorded only while a test has switched the trace on: the running program keeps
// no copy of what it asked.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct StandinModelState {
  int32_t tracing = 0;             // calls are recorded only while this is above 0
  std::vector<std::string> calls;  // "Name(arg,arg)" per call, in order
};

inline StandinModelState& StandinModel() {
  static StandinModelState state;
  return state;
}

inline const char* StandinText(const char* text) { return text != nullptr ? text : "(null)"; }

__attribute__((format(printf, 1, 2))) inline void StandinTrace(const char* format, ...) {
  if (StandinModel().tracing <= 0) return;
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  StandinModel().calls.emplace_back(line);
}
