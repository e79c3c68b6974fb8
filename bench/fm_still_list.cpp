// What a frame-memory file listing costs: "Max Register" for a bank of n registers, then one File
// Name Sense line per register in register order, taken as the main loop takes them (at most 129
// value lines a pass through the dispatcher, then the pass's tick), with a page on screen that
// shows the stills (view:1 the outputs and the 2 x 4 grid of the Recall Thumbnail page, view:2 the
// group view) or none (view:0: what the register model alone costs). Half the registers hold still
// pairs (M/S) whose names come out of name order, the other half clips of 16 frames a channel.
// Reported: the listing's processor time ("per_file_us" per file), the slowest single pass (its
// processor time, and its wall time, which a busy machine stretches), the passes and the entries
// the panel lists. The log file is off; the commands the listing queues are sent to a loopback
// server between passes, outside the timing. Nothing here fails on a time.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "bench/listing_support.h"

#include "core/dispatch.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "framememory/fm_model.h"
#include "framememory/fm_stills.h"
#include "framememory/framememory.h"

namespace {

constexpr int kLinesPerPass = NET_RECEIVE_LINES_PER_PASS;  // 129
constexpr intptr_t kPassMs = 10;
constexpr uint32_t kNoStillsPage = 0x21190099;
constexpr uint32_t kGridPage = 0x21190000;
constexpr uint32_t kGroupPage = 0x21190002;
constexpr uint32_t kGridWords[FM_STILL_WORDS] = {1, 1, 0, 0, 0, 0};
constexpr uint32_t kGroupWords[FM_STILL_WORDS] = {0, 0, 0, 0, 1, 0};
constexpr int32_t kBlock = 64;      // registers: 16 still pairs, then one clip of 16 frames a channel
constexpr int32_t kStillPrime = 999983;

const KnobRecord kGroupKnobs[] = {{1, "Group", 16, 1, 1, "LOCAL", 1},
                                  {3, "Frame", 16, 0, 0, "LOCAL", 1},
                                  {0, nullptr, 0, 0, 0, nullptr, 0}};

const PageRecord* BenchPages() {
  static const PageRecord pages[] = {
      {kNoStillsPage, {"Frame Mem", "Empty"}, {}},
      {kGridPage, {"Frame Mem", "Recall", "Recall Thumbnail"},
       {{KIND_BUTTONS, FmRecallButtons, 0}, {KIND_KNOBS, FmRowKnobs, 0}, {KIND_FM_STILLS, kGridWords, 0}}},
      {kGroupPage, {"Frame Mem", "Test"}, {{KIND_KNOBS, kGroupKnobs, 0}, {KIND_FM_STILLS, kGroupWords, 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

listing_bench::Loopback* g_bench = nullptr;

listing_bench::Loopback& Setup() {
  if (g_bench) return *g_bench;
  g_bench = new listing_bench::Loopback();
  Page_InstallTable(BenchPages());
  Page_InstallKinds(nullptr);
  return *g_bench;
}

// The value of register r's File Name Sense line (r from 0; the wire numbers from 1).
std::string SenseValue(int32_t r) {
  char name[16];
  const int32_t block = r / kBlock, at = r % kBlock;
  const char side = at % 2 == 0 ? 'M' : 'S';
  if (at < kBlock / 2) {
    const int32_t still = block * (kBlock / 4) + at / 2;
    std::snprintf(name, sizeof name, "%cs%06dx", side, static_cast<int>(static_cast<int64_t>(still) * 7919 % kStillPrime));
  } else {
    std::snprintf(name, sizeof name, "%cc%03d%04d", side, block % 1000, (at - kBlock / 2) / 2 + 1);
  }
  return std::to_string(r + 1) + ",1," + name;
}

void BM_FmListing(benchmark::State& state) {
  listing_bench::Loopback& b = Setup();
  const int32_t files = static_cast<int32_t>(state.range(0));
  const int64_t view = state.range(1);
  const uint32_t page = view == 1 ? kGridPage : view == 2 ? kGroupPage : kNoStillsPage;
  std::vector<std::string> values;
  for (int32_t r = 0; r < files; ++r) values.push_back(SenseValue(r));
  const char* path = "16@Frame Mem@Status@File Name Sense";
  char path_copy[64];
  listing_bench::PassTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    FMCtrl_SetRegMax(0);
    CreatePage(page);
    FMCtrl_SetRegMax(files);
    DispatchMessage(MSG_TICK, kPassMs, 0, 0, 0);
    b.Drain();
    state.ResumeTiming();
    for (int32_t next = 0; next < files;) {
      times.Time([&] {
        for (int32_t n = 0; n < kLinesPerPass && next < files; ++n, ++next) {
          SafeStrCopy(path_copy, path, sizeof path_copy);
          DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path_copy),
                          reinterpret_cast<intptr_t>(values[static_cast<size_t>(next)].c_str()), Path_Checksum(path_copy),
                          0);
        }
        DispatchMessage(MSG_TICK, kPassMs, 0, 0, 0);
      });
      state.PauseTiming();
      b.Drain();
      state.ResumeTiming();
    }
  }
  times.Report(state, "per_file_us", files);
  state.counters["entries"] = view == 0 ? FMCtrl_StillCount() : FMStill_GetEntryCount();
  CreatePage(kNoStillsPage);
  FMCtrl_SetRegMax(0);
  b.Drain();
}
BENCHMARK(BM_FmListing)
    ->ArgNames({"files", "view"})
    ->Args({100, 0})->Args({100, 1})->Args({100, 2})
    ->Iterations(200)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FmListing)
    ->ArgNames({"files", "view"})
    ->Args({1000, 0})->Args({1000, 1})->Args({1000, 2})
    ->Iterations(20)
    ->Unit(benchmark::kMillisecond);
BENCHMARK(BM_FmListing)
    ->ArgNames({"files", "view"})
    ->Args({10000, 0})->Args({10000, 1})->Args({10000, 2})
    ->Iterations(5)
    ->Unit(benchmark::kMillisecond);

// A register-model change notice with a full list (2048 entries: 1024 main and sub pairs, stored
// out of name order), the list read at once: each notice used to sort the whole list again; the
// list now takes what changed since it last looked (here nothing).
void BM_StillListRebuild(benchmark::State& state) {
  listing_bench::Loopback& b = Setup();
  constexpr int32_t kPairs = 1024;
  FMCtrl_SetRegMax(0);
  CreatePage(kGridPage);
  FMCtrl_SetRegMax(2 * kPairs);
  for (int32_t r = 0; r < 2 * kPairs; ++r) {
    const int32_t name = (r / 2 * 7919) % kPairs;  // out of name order
    char line[32];
    std::snprintf(line, sizeof line, "%d,81,%cimg%04d", r + 1, r % 2 ? 'S' : 'M', name);
    FMCtrl_FileNameSenseMsg(line);
  }
  for (auto _ : state) {
    FMStill_Handle(LMSG_FMCTRLCHANGE, 0, FM_CHANGE_FILE, 0, 0);
    benchmark::DoNotOptimize(FMStill_GetEntryCount());
  }
  state.counters["entries"] = FMStill_GetEntryCount();
  CreatePage(kNoStillsPage);
  FMCtrl_SetRegMax(0);
  b.Drain();
}
BENCHMARK(BM_StillListRebuild)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, [] { delete g_bench; });
}
