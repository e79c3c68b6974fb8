// What building a page costs against the 10 ms main-loop pass, and whether visiting pages makes the
// program grow. The program is started in this process as it starts on the panel (md2.ini, its log
// file at the default level, the dummy video driver, the generated assets, a loopback server and
// launcher that take what it sends), then every page record of its own table is built through
// CreatePage once per sweep, with All Page Display on so that the lookup takes each record as it
// is. Reported after the run: the median and the slowest single build, every page over 10 ms, the
// resident memory (VmRSS) after start-up and after each sweep, and every id that CreatePage's
// redirections send to another page. Nothing here fails on a time.
#include <SDL/SDL.h>
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <map>
#include <string>
#include <utility>
#include <vector>

#include "bench/bench_main.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/control_link.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_rules.h"
#include "core/pages.h"
#include "pages/maintenance/all_page_display.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/scripted_peers.h"

namespace {

constexpr double kPassMs = 10.0;
constexpr int kSweeps = 5;
constexpr int kStartupPasses = 300;  // the start-up blocks are spread over the first passes
using Clock = std::chrono::steady_clock;

struct Build {
  uint32_t id;
  double ms;      // wall time
  double cpu_ms;  // this thread's processor time: the build's own work, without time it was preempted
};

double ThreadCpuMs() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) * 1000.0 + static_cast<double>(t.tv_nsec) / 1e6;
}

struct Bench {
  TempRoot root;
  ScopedWorkDir work;
  TestClock clock;
  ScriptedMenuServer server;
  ScriptedLauncher launcher;
  std::vector<uint32_t> ids;
  std::vector<Build> builds;       // every build of every sweep
  long rss_startup_kb = 0;
  std::vector<long> rss_sweep_kb;  // after each sweep
};

// The resident set of this process in kB, from /proc/self/status (-1 when unreadable).
long ResidentKb() {
  FILE* f = std::fopen("/proc/self/status", "r");
  if (!f) return -1;
  long kb = -1;
  char line[256];
  while (std::fgets(line, sizeof line, f))
    if (std::strncmp(line, "VmRSS:", 6) == 0) kb = std::strtol(line + 6, nullptr, 10);
  std::fclose(f);
  return kb;
}

// Sends what the page queued and lets go of what a log rotation dropped, as the pass does, so that
// the queue does not grow from one build to the next; the server forgets what it took, so that only
// the program's own memory is measured.
void Drain(Bench& b) {
  for (int i = 0; i < 1000 && Net_TextQueueCount() > 0; ++i) send_client_command();
  Log_ReleaseRotated();  // as the pass does after its work
  b.server.ClearLines();
}

Bench* g_bench = nullptr;

Bench& Setup() {
  if (g_bench) return *g_bench;
  // The dummy driver's display at 32 bits, as on the panel: the program asks for the display's
  // own depth, which the driver otherwise gives as 8.
  if (SDL_Init(SDL_INIT_VIDEO) != 0 || !SDL_SetVideoMode(800, 600, 32, SDL_SWSURFACE)) {
    std::fprintf(stderr, "no video: %s\n", SDL_GetError());
    std::exit(1);
  }
  auto* b = g_bench = new Bench();
  b->work.LinkAssets();
  WriteFile(b->work.Path() + "/md2.ini", "LogFileName=/var/log/md2.log\n");
  Ctl_SetLauncherPort(b->launcher.Port());
  if (StartWithArgs({"swmenu", "127.0.0.1", "3", std::to_string(b->server.Port())}) != 0) {
    std::fprintf(stderr, "the program did not start\n");
    std::exit(1);
  }
  for (int i = 0; i < kStartupPasses; ++i) {
    b->clock.Advance(10);
    App_Pass();
    Drain(*b);
  }
  ClosePopup(InitPopupId);
  StartupPhaseActive = 0;
  Drain(*b);
  b->rss_startup_kb = ResidentKb();
  for (const PageRecord* r = Page_Table(); r->id != PAGE_TABLE_END; ++r) b->ids.push_back(r->id);
  // PAGE_BUILD_ONLY=<hex id>[,<hex id>...] builds only those pages (to profile one of them).
  if (const char* only = std::getenv("PAGE_BUILD_ONLY")) {
    b->ids.clear();
    for (const char* p = only; *p;) {
      char* end = nullptr;
      const unsigned long id = std::strtoul(p, &end, 16);
      if (end == p) break;
      b->ids.push_back(static_cast<uint32_t>(id));
      p = *end == ',' ? end + 1 : end;
    }
  }
  AllPageDisplayOn = 1;
  return *b;
}

void BM_BuildEveryPage(benchmark::State& state) {
  Bench& b = Setup();
  for (auto _ : state) {
    double sweep = 0;
    for (uint32_t id : b.ids) {
      const double cpu_start = ThreadCpuMs();
      const Clock::time_point start = Clock::now();
      CreatePage(id);
      const double ms = std::chrono::duration<double, std::milli>(Clock::now() - start).count();
      const double cpu_ms = ThreadCpuMs() - cpu_start;
      sweep += ms;
      b.builds.push_back({id, ms, cpu_ms});
      Drain(b);
    }
    state.SetIterationTime(sweep / 1000.0);
    b.rss_sweep_kb.push_back(ResidentKb());
  }
  state.counters["pages"] = static_cast<double>(b.ids.size());
}
BENCHMARK(BM_BuildEveryPage)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(kSweeps);

void Report() {
  Bench& b = Setup();
  std::printf("pages: %zu, builds: %zu in %d sweeps\n", b.ids.size(), b.builds.size(), kSweeps);
  if (!b.builds.empty()) {
    std::vector<double> times;
    for (const Build& x : b.builds) times.push_back(x.ms);
    std::nth_element(times.begin(), times.begin() + static_cast<long>(times.size() / 2), times.end());
    std::printf("median build: %.3f ms\n", times[times.size() / 2]);
    auto by_time = [](const Build& l, const Build& r) { return l.ms < r.ms; };
    const Build slowest = *std::max_element(b.builds.begin(), b.builds.end(), by_time);
    std::printf("slowest build: %08X %.3f ms\n", slowest.id, slowest.ms);
    // The first visit of a page may load what later visits find ready (pattern pictures).
    if (b.builds.size() > b.ids.size()) {
      const Build later = *std::max_element(b.builds.begin() + static_cast<long>(b.ids.size()),
                                            b.builds.end(), by_time);
      std::printf("slowest build after the first sweep: %08X %.3f ms\n", later.id, later.ms);
    }
    // The same in processor time: a build the machine preempted counts only its own work.
    auto by_cpu = [](const Build& l, const Build& r) { return l.cpu_ms < r.cpu_ms; };
    const Build busiest = *std::max_element(b.builds.begin(), b.builds.end(), by_cpu);
    std::printf("slowest build in processor time: %08X %.3f ms\n", busiest.id, busiest.cpu_ms);
    if (b.builds.size() > b.ids.size()) {
      const Build later = *std::max_element(b.builds.begin() + static_cast<long>(b.ids.size()),
                                            b.builds.end(), by_cpu);
      std::printf("slowest build in processor time after the first sweep: %08X %.3f ms\n", later.id,
                  later.cpu_ms);
    }
  }
  // The pages that are slow in every sweep, not only once: the highest medians of their builds.
  std::map<uint32_t, std::vector<double>> per_page;
  for (const Build& x : b.builds) per_page[x.id].push_back(x.ms);
  std::vector<std::pair<double, uint32_t>> medians;
  for (auto& [id, ms] : per_page) {
    std::nth_element(ms.begin(), ms.begin() + static_cast<long>(ms.size() / 2), ms.end());
    medians.push_back({ms[ms.size() / 2], id});
  }
  std::sort(medians.rbegin(), medians.rend());
  for (size_t i = 0; i < medians.size() && i < 5; ++i)
    std::printf("slow page: %08X, median %.3f ms\n", medians[i].second, medians[i].first);
  int over = 0;
  for (const Build& x : b.builds) {
    if (x.ms <= kPassMs) continue;
    std::printf("over %.0f ms: %08X %.3f ms\n", kPassMs, x.id, x.ms);
    ++over;
  }
  std::printf("builds over %.0f ms: %d\n", kPassMs, over);
  std::printf("VmRSS after start-up: %ld kB\n", b.rss_startup_kb);
  for (size_t i = 0; i < b.rss_sweep_kb.size(); ++i) {
    const long before = i == 0 ? b.rss_startup_kb : b.rss_sweep_kb[i - 1];
    std::printf("VmRSS after sweep %zu: %ld kB (%+ld kB)\n", i + 1, b.rss_sweep_kb[i],
                b.rss_sweep_kb[i] - before);
  }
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
  return bench::Main(argc, argv, [] {
    Report();
    App_RunExitHandlers();
    delete g_bench;
  });
}
