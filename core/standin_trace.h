// What the system-model stand-ins were asked, and the answers they give, so that tests can watch
// the calls into services whose own modules are not built yet. Goes when those stand-ins go.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

struct StandinModelState {
  std::vector<std::string> calls;  // "Name(arg,arg)" per call, in order
  // Answers and switches.
  int32_t auto_load_answer = 0;     // AutoLoad_DataExist
};

inline StandinModelState& StandinModel() {
  static StandinModelState state;
  return state;
}

inline const char* StandinText(const char* text) { return text != nullptr ? text : "(null)"; }

__attribute__((format(printf, 1, 2))) inline void StandinTrace(const char* format, ...) {
  char line[512];
  va_list args;
  va_start(args, format);
  std::vsnprintf(line, sizeof line, format, args);
  va_end(args);
  StandinModel().calls.emplace_back(line);
}
