// What a pass costs while the program waits for the server's host name, against a scripted name
// server on 127.0.0.1 that takes 5 s to answer. The program is started in this process as it
// starts on the panel (md2.ini, its log file, the dummy video driver, the generated assets, a
// loopback server and launcher), given the server as a host name, and its passes are paced at
// 10 ms of wall time, as the main loop paces them:
// - start-up: from the start until both channels are connected, the name answered after 5 s;
// - reconnect: both connections dropped while the server's port has gone silent, so the attempts
//   are given up after their 2 s and the name is looked up again (answered after 5 s), until both
//   channels are connected once more.
// Reported per run: the slowest pass ("slowest_pass_ms", wall time), the passes, and how long the
// channels took to come back ("connected_after_ms"). Nothing here fails on a time.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
#include <thread>

#include "bench/bench_main.h"
#include "components/panes.h"
#include "core/app.h"
#include "core/control_link.h"
#include "core/dispatch.h"
#include "core/net.h"
#include "core/net_lookup.h"
#include "core/pages.h"
#include "tests/support/fixtures.h"
#include "tests/support/in_process.h"
#include "tests/support/name_server.h"
#include "tests/support/scripted_peers.h"

namespace {

using Clock = std::chrono::steady_clock;
constexpr const char kName[] = "menu.bench";
constexpr int kAnswerDelayMs = 5000;
constexpr int kPassMs = 10;
constexpr int kLimitMs = 60000;  // a run that has not connected by then is reported as such

// One program run: its folders, clock, peers and the name server its lookups ask.
struct Run {
  TempRoot root;
  ScopedWorkDir work;
  TestClock clock;
  ScriptedMenuServer server;
  ScriptedLauncher launcher;
  ScriptedNameServer names;
  ScopedNameServers scoped{names};
  double slowest_ms = 0;
  int passes = 0;

  Run() {
    work.LinkAssets();
    WriteFile(work.Path() + "/md2.ini", "LogFileName=/var/log/md2.log\n");
    Ctl_SetLauncherPort(launcher.Port());
    names.Answer(kName, "127.0.0.1");
  }
  ~Run() {
    Dispatch_InstallReceivers(nullptr);
    Page_InstallKinds(nullptr);
    Page_InstallTable(nullptr);
    App_RunExitHandlers();
    NetLookup_Reset();
  }
  void Start() {
    if (StartWithArgs({"swmenu", kName, "3", std::to_string(server.Port())}) != 0) {
      std::fprintf(stderr, "the program did not start\n");
      std::exit(1);
    }
    ClosePopup(InitPopupId);
    StartupPhaseActive = 0;
  }
  static bool Connected() { return Net_TextSocket() >= 0 && Net_BinarySocket() >= 0; }
  // Passes paced at 10 ms of wall time (the program's clock goes with them) until done() holds;
  // the time that took in ms, or -1 after kLimitMs.
  template <class Done>
  double PassUntil(Done done) {
    const Clock::time_point begin = Clock::now();
    while (!done()) {
      if (Clock::now() - begin > std::chrono::milliseconds(kLimitMs)) return -1;
      const Clock::time_point start = Clock::now();
      App_Pass();
      const Clock::time_point end = Clock::now();
      slowest_ms = std::max(slowest_ms, std::chrono::duration<double, std::milli>(end - start).count());
      ++passes;
      std::this_thread::sleep_until(start + std::chrono::milliseconds(kPassMs));
    }
    return std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
  }
  void Report(benchmark::State& state, double connected_after_ms) {
    state.counters["slowest_pass_ms"] = slowest_ms;
    state.counters["passes"] = passes;
    state.counters["connected_after_ms"] = connected_after_ms;
    state.counters["queries"] = names.Queries();
  }
};

void BM_StartupByName(benchmark::State& state) {
  for (auto _ : state) {
    Run run;
    run.names.SetDelay(kAnswerDelayMs);
    const Clock::time_point begin = Clock::now();
    run.Start();
    const double passing_ms = run.PassUntil(Run::Connected);
    const double ms = passing_ms < 0 ? -1 : std::chrono::duration<double, std::milli>(Clock::now() - begin).count();
    state.SetIterationTime(ms < 0 ? kLimitMs / 1000.0 : ms / 1000.0);
    run.Report(state, ms);
  }
}
BENCHMARK(BM_StartupByName)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

void BM_ReconnectByName(benchmark::State& state) {
  for (auto _ : state) {
    Run run;
    run.Start();
    if (run.PassUntil(Run::Connected) < 0) {
      state.SkipWithError("no first connection");
      return;
    }
    run.slowest_ms = 0;
    run.passes = 0;
    run.names.SetDelay(kAnswerDelayMs);
    const int text = run.server.TextConnections(), binary = run.server.BinaryConnections();
    run.server.SetSilent(true);
    run.server.CloseText();
    run.server.CloseBinary();
    // The port answers again once the name is being looked up anew.
    const double ms = run.PassUntil([&] {
      if (run.names.Queries() >= 2) run.server.SetSilent(false);
      return Run::Connected() && run.server.TextConnections() > text && run.server.BinaryConnections() > binary;
    });
    state.SetIterationTime(ms < 0 ? kLimitMs / 1000.0 : ms / 1000.0);
    run.Report(state, ms);
  }
}
BENCHMARK(BM_ReconnectByName)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(1);

}  // namespace

int main(int argc, char** argv) {
  return bench::Main(argc, argv, [] {});
}
