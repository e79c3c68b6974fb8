// What building a page costs against the 10 ms main-loop pass: every page record of the program's
// own table built once per sweep through CreatePage, with All Page Display on so that the lookup
// takes each record as it is, on the dummy video driver with the generated images and a loopback
// server that takes the commands. After the run it names the slowest page, every page over 10 ms
// and every id that CreatePage's redirections send to another page. Nothing here fails on a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <map>
#include <vector>

#include "core/net.h"
#include "core/page_rules.h"
#include "core/pages.h"
#include "core/text.h"
#include "pages/maintenance/all_page_display.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"

namespace {

constexpr double kPassMs = 10.0;
using Clock = std::chrono::steady_clock;

struct Bench {
  TempRoot root;
  TestScreen screen{true};
  ScriptedMenuServer server;
  std::vector<uint32_t> ids;
  std::map<uint32_t, double> slowest_ms;  // per page, the slowest of its builds
};

Bench& Setup() {
  static Bench* bench = [] {
    auto* b = new Bench();
    b->screen.LoadGraphics();
    ConnectChannels(b->server, false);
    Page_InstallTable(nullptr);
    Page_InstallKinds(nullptr);
    BuildEngineeringPageIndex();
    for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) b->ids.push_back(r->id);
    AllPageDisplayOn = 1;
    return b;
  }();
  return *bench;
}

// Sends what the page queued, so that the queue does not grow from one build to the next.
void Drain(Bench& b) {
  for (int i = 0; i < 1000 && Net_TextQueueCount() > 0; ++i) send_client_command();
  if (b.server.Lines().size() > 10000) b.server.ClearLines();
}

void BM_BuildEveryPage(benchmark::State& state) {
  Bench& b = Setup();
  for (auto _ : state) {
    double sweep = 0;
    for (uint32_t id : b.ids) {
      const Clock::time_point start = Clock::now();
      CreatePage(id);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      sweep += ms;
      double& slowest = b.slowest_ms[id];
      slowest = std::max(slowest, ms);
      Drain(b);
    }
    state.SetIterationTime(sweep / 1000.0);
  }
  state.counters["pages"] = static_cast<double>(b.ids.size());
}
BENCHMARK(BM_BuildEveryPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(3);

void Report() {
  Bench& b = Setup();
  uint32_t slowest_id = 0;
  double slowest = -1;
  for (const auto& [id, ms] : b.slowest_ms) {
    if (ms > slowest) {
      slowest = ms;
      slowest_id = id;
    }
  }
  std::printf("pages built: %zu\n", b.ids.size());
  if (slowest >= 0) std::printf("slowest page: %08X %.3f ms\n", slowest_id, slowest);
  int over = 0;
  for (const auto& [id, ms] : b.slowest_ms) {
    if (ms <= kPassMs) continue;
    std::printf("over %.0f ms: %08X %.3f ms\n", kPassMs, id, ms);
    ++over;
  }
  std::printf("pages over %.0f ms: %d\n", kPassMs, over);
  AllPageDisplayOn = 0;
  int redirected = 0;
  for (uint32_t id : b.ids) {
    const uint32_t to = PageRules_Redirect(id);
    if (to == id) continue;
    std::printf("redirected: %08X -> %08X\n", id, to);
    ++redirected;
  }
  std::printf("ids redirected: %d\n", redirected);
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
  benchmark::RunSpecifiedBenchmarks();
  benchmark::Shutdown();
  Report();
  return 0;
}
