// What the listing benchmarks share: the screen with the generated images and a loopback server
// that the program's channels are connected to (the log file off), the commands sent between
// passes, and the passes timed by this thread's processor time beside their wall time.
#pragma once
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <ctime>

#include "core/log.h"
#include "core/net.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"

namespace listing_bench {

struct Loopback {
  TempRoot root;
  TestScreen screen{true};
  ScriptedMenuServer server;

  Loopback() {
    screen.LoadGraphics();
    ConnectChannels(server, false);
    LogInit(nullptr, 0);
  }
  // Sends what the passes queued; the server forgets what it took.
  void Drain() {
    for (int i = 0; i < 10000 && Net_TextQueueCount() > 0; ++i) send_client_command();
    server.ClearLines();
  }
};

// This thread's processor time: the pass's own work, without the time the machine gave others.
inline double ThreadCpuSeconds() {
  timespec t{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &t);
  return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_nsec) / 1e9;
}

// The passes of a benchmark's listings: their processor time summed, the slowest pass's processor
// time and the slowest wall time.
class PassTimes {
 public:
  template <class F>
  void Time(F pass) {
    const auto start = std::chrono::steady_clock::now();
    const double cpu_start = ThreadCpuSeconds();
    pass();
    const double s = ThreadCpuSeconds() - cpu_start;
    const double wall_ms = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() * 1000.0;
    total_s_ += s;
    slowest_ms_ = std::max(slowest_ms_, s * 1000.0);
    slowest_wall_ms_ = std::max(slowest_wall_ms_, wall_ms);
    ++passes_;
  }
  // The counters: per_<item>_us (processor time per item of one listing), slowest_pass_ms,
  // slowest_wall_ms and passes (of one listing).
  void Report(benchmark::State& state, const char* per, int64_t items) const {
    const double listings = static_cast<double>(state.iterations());
    state.counters[per] = total_s_ * 1e6 / listings / static_cast<double>(items);
    state.counters["slowest_pass_ms"] = slowest_ms_;
    state.counters["slowest_wall_ms"] = slowest_wall_ms_;
    state.counters["passes"] = static_cast<double>(passes_) / listings;
  }

 private:
  double total_s_ = 0, slowest_ms_ = 0, slowest_wall_ms_ = 0;
  int64_t passes_ = 0;
};

}  // namespace listing_bench
