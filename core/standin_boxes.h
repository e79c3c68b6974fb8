// What the popup boxes' stand-ins were asked, and the state they answer from, so that tests can
// watch the calls into the favourites until those are built.
// Goes when those stand-ins go.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

// "Name(arg,arg)" per call, in order.
inline std::vector<std::string>& StandinBoxCalls() {
  static std::vector<std::string> calls;
  return calls;
}

__attribute__((format(printf, 1, 2))) inline void StandinBoxCall(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  StandinBoxCalls().emplace_back(line);
}

