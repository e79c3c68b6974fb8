// The table of kept state blocks and restart steps.
#include "core/run_state.h"

#include <cstring>
#include <vector>

namespace {

struct KeptBlock {
  void* block;
  std::vector<unsigned char> start;
};

// Function-local tables: registrations come from the static objects of other files, whose
// initialisation order against this file's is not fixed.
std::vector<KeptBlock>& Kept() {
  static std::vector<KeptBlock> kept;
  return kept;
}
std::vector<void (*)()>& Steps() {
  static std::vector<void (*)()> steps;
  return steps;
}

}  // namespace

bool RunState_Keep(void* block, size_t size) {
  if (!block || size == 0) return false;
  const unsigned char* bytes = static_cast<const unsigned char*>(block);
  Kept().push_back(KeptBlock{block, std::vector<unsigned char>(bytes, bytes + size)});
  return true;
}

bool RunState_OnRestart(void (*reset)()) {
  if (!reset) return false;
  Steps().push_back(reset);
  return true;
}

void RunState_Restart() {
  for (void (*reset)() : Steps()) reset();
  for (const KeptBlock& k : Kept()) std::memcpy(k.block, k.start.data(), k.start.size());
}
