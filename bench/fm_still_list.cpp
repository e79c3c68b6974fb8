// What the stills panel's list rebuild costs on a register-model change with a full list: 2048
// entries (1024 main and sub pairs, stored out of name order) sorted into pairs on every
// LMSG_FMCTRLCHANGE.
#include <benchmark/benchmark.h>

#include <cstdio>

#include "core/dispatch.h"
#include "framememory/fm_model.h"
#include "framememory/fm_stills.h"
#include "framememory/framememory.h"

namespace {

constexpr int32_t kPairs = 1024;
constexpr uint32_t kGrid8[FM_STILL_WORDS] = {0, 1, 0, 0, 0, 0};

void FillBank() {
  FMCtrl_SetRegMax(0);
  FMCtrl_SetRegMax(2 * kPairs);
  for (int32_t r = 0; r < 2 * kPairs; ++r) {
    const int32_t name = (r / 2 * 7919) % kPairs;  // out of name order
    char line[32];
    std::snprintf(line, sizeof line, "%d,81,%cimg%04d", r + 1, r % 2 ? 'S' : 'M', name);
    FMCtrl_FileNameSenseMsg(line);
  }
}

void BM_StillListRebuild(benchmark::State& state) {
  FillBank();
  FMStill_Create(kGrid8, 0);
  for (auto _ : state) {
    FMStill_Handle(LMSG_FMCTRLCHANGE, 0, FM_CHANGE_FILE, 0, 0);
    benchmark::DoNotOptimize(FMStill_GetEntryCount());
  }
  state.counters["entries"] = FMStill_GetEntryCount();
  FMStill_Create(nullptr, 0);
  FMCtrl_SetRegMax(0);
}
BENCHMARK(BM_StillListRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
