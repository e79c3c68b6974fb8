// The table of restart steps.
#include "core/run_state.h"

#include <vector>

namespace {

// A function-local table: registrations come from the static objects of other files, whose
// initialisation order against this file's is not fixed.
std::vector<void (*)()>& Steps() {
  static std::vector<void (*)()> steps;
  return steps;
}

}  // namespace

bool RunState_OnRestart(void (*reset)()) {
  if (!reset) return false;
  Steps().push_back(reset);
  return true;
}

void RunState_Restart() {
  for (void (*reset)() : Steps()) reset();
}
