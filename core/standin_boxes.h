// What the popup boxes' stand-ins were asked, and the state they answer from, so that tests can
// watch the calls into the knob column and the favourites until those are built.
// Goes when those stand-ins go.
#pragma once
#include <cstdarg>
#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include "components/knobs.h"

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

// The stand-in knob column: the knobs a test puts here (NB_FindByLabel, NB_PutEditValue ...).
constexpr int32_t STANDIN_KNOB_SLOTS = 10;
extern KnobObject StandinKnobs[STANDIN_KNOB_SLOTS];
extern int32_t StandinKnobCount;
extern int32_t StandinEditKnobId;   // what NB_SetEditKnob recorded
extern int32_t StandinFavoritesEmpty;  // Favorites_CountEmpty's answer
