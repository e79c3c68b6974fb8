// What the Router/Tally Wiring list costs as the server fills it: "KILL", then one list value per
// wiring row (rows keyed by source number and level), taken as the main loop takes them (at most
// 129 value lines a pass through the dispatcher, then the pass's tick), with the program's own
// Wiring page on screen. Reported: the listing's processor time ("per_row_us" per row), the slowest
// single pass (processor and wall time) and the rows the table holds. The log file is off; the
// commands the page queues are sent to a loopback server outside the timing. Nothing here fails on
// a time.
#include <benchmark/benchmark.h>

#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "bench/listing_support.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"

namespace {

constexpr int kLinesPerPass = NET_RECEIVE_LINES_PER_PASS;  // 129
constexpr intptr_t kPassMs = 10;
constexpr uint32_t kWiringPage = 0x73630000;
constexpr const char* kItem = "Engineering Setup@Router/Tally@Wiring@List";

struct Bench {
  listing_bench::Loopback loopback;
  DeviceRecord swr{};
};
Bench* g_bench = nullptr;

Bench& Setup() {
  if (g_bench) return *g_bench;
  auto* b = g_bench = new Bench();
  TextPools_Create();
  ActiveSwr[0] = &b->swr;
  ActiveSwrCount = 0;
  Page_InstallTable(nullptr);
  Page_InstallKinds(nullptr);
  CreatePage(kWiringPage);
  return *b;
}

void Dispatch(const std::string& value) {
  char path[64];
  SafeStrCopy(path, kItem, sizeof path);
  DispatchMessage(MSG_ITEM, reinterpret_cast<intptr_t>(path), reinterpret_cast<intptr_t>(value.c_str()),
                  Path_Checksum(path), 0);
}

void BM_WiringListing(benchmark::State& state) {
  Bench& b = Setup();
  const int32_t rows = static_cast<int32_t>(state.range(0));
  std::vector<std::string> values;
  // Sources out of order on two levels, as a router's wiring lists them by destination.
  for (int32_t n = 0; n < rows; ++n) {
    const int32_t source = static_cast<int32_t>(static_cast<int64_t>(n / 2) * 389 % 4096) + 1;
    values.push_back(std::to_string(source) + ",SRC" + std::to_string(source) + "," + std::to_string(n % 2 + 1) + "," +
                     std::to_string(n + 1) + ",DST" + std::to_string(n + 1) + ",1");
  }
  listing_bench::PassTimes times;
  for (auto _ : state) {
    state.PauseTiming();
    Dispatch("KILL");
    DispatchMessage(MSG_TICK, kPassMs, 0, 0, 0);
    b.loopback.Drain();
    state.ResumeTiming();
    for (int32_t next = 0; next < rows;) {
      times.Time([&] {
        for (int32_t n = 0; n < kLinesPerPass && next < rows; ++n, ++next) Dispatch(values[static_cast<size_t>(next)]);
        DispatchMessage(MSG_TICK, kPassMs, 0, 0, 0);
      });
      state.PauseTiming();
      b.loopback.Drain();
      state.ResumeTiming();
    }
  }
  times.Report(state, "per_row_us", rows);
  state.counters["rows"] = WiringTable.count;
}
BENCHMARK(BM_WiringListing)->ArgName("rows")->Arg(100)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WiringListing)->ArgName("rows")->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WiringListing)->ArgName("rows")->Arg(WIRING_ROWS)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, [] { delete g_bench; });
}
