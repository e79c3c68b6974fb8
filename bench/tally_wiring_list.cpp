// What the Router/Tally Wiring list costs as the server fills it: "KILL", then one list value per
// wiring row (rows keyed by source number and level), taken as the main loop takes them (at most
// 129 value lines a pass through the dispatcher, then the pass's tick), with the program's own
// Wiring page on screen. Reported: the listing's processor time ("per_row_us" per row), the slowest
// single pass (processor and wall time) and the rows the table holds. The log file is off; the
// commands the page queues are sent to a loopback server outside the timing. Nothing here fails on
// a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>
#include <string>
#include <vector>

#include "components/panes.h"
#include "core/devices.h"
#include "core/dispatch.h"
#include "core/dispatch_state.h"
#include "core/log.h"
#include "core/net.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "pages/setup_dme_router/router_tally/router_tally.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"

namespace {

constexpr int kLinesPerPass = NET_RECEIVE_LINES_PER_PASS;  // 129
constexpr intptr_t kPassMs = 10;
constexpr uint32_t kWiringPage = 0x73630000;
constexpr const char* kItem = "Engineering Setup@Router/Tally@Wiring@List";

using Clock = std::chrono::steady_clock;

// This thread's processor time: the pass's own work, without the time the machine gave others.
double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

struct Bench {
  TempRoot root;
  TestScreen screen{true};
  ScriptedMenuServer server;
  DeviceRecord swr{};
};
Bench* g_bench = nullptr;

Bench& Setup() {
  if (g_bench) return *g_bench;
  auto* b = g_bench = new Bench();
  b->screen.LoadGraphics();
  TextPools_Create();
  ConnectChannels(b->server, false);
  LogInit(nullptr, 0);
  ActiveSwr[0] = &b->swr;
  ActiveSwrCount = 0;
  Page_InstallTable(nullptr);
  Page_InstallKinds(nullptr);
  CreatePage(kWiringPage);
  return *b;
}

void Drain(Bench& b) {
  for (int i = 0; i < 10000 && Net_TextQueueCount() > 0; ++i) send_client_command();
  b.server.ClearLines();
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
  double slowest_ms = 0, slowest_wall_ms = 0, total_s = 0;
  for (auto _ : state) {
    state.PauseTiming();
    Dispatch("KILL");
    DispatchMessage(MSG_TICK, kPassMs, 0, 0, 0);
    Drain(b);
    state.ResumeTiming();
    for (int32_t next = 0; next < rows;) {
      const Clock::time_point start = Clock::now();
      const double cpu_start = ThreadCpuSeconds();
      for (int32_t n = 0; n < kLinesPerPass && next < rows; ++n, ++next) Dispatch(values[static_cast<size_t>(next)]);
      DispatchMessage(MSG_TICK, kPassMs, 0, 0, 0);
      const double s = ThreadCpuSeconds() - cpu_start;
      slowest_ms = std::max(slowest_ms, s * 1000.0);
      slowest_wall_ms = std::max(slowest_wall_ms, std::chrono::duration<double>(Clock::now() - start).count() * 1000.0);
      total_s += s;
      state.PauseTiming();
      Drain(b);
      state.ResumeTiming();
    }
  }
  state.counters["per_row_us"] = total_s * 1e6 / static_cast<double>(state.iterations()) / rows;
  state.counters["slowest_pass_ms"] = slowest_ms;
  state.counters["slowest_wall_ms"] = slowest_wall_ms;
  state.counters["rows"] = WiringTable.count;
}
BENCHMARK(BM_WiringListing)->ArgName("rows")->Arg(100)->Iterations(20)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WiringListing)->ArgName("rows")->Arg(1000)->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_WiringListing)->ArgName("rows")->Arg(WIRING_ROWS)->Iterations(2)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  delete g_bench;
  return 0;
}
