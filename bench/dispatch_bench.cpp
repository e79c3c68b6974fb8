// What a burst of server traffic costs against the 10 ms main-loop pass: one NetPoll pass taking
// 129 value lines from a loopback server through the dispatcher to a page of 32 real buttons
// (the program's own button component, each lit from one subscribed item), and one send pass of
// 33 queued command lines. "pass_%" is the share of one 10 ms pass a burst takes; only the pass
// itself is timed. "lit" counts the buttons the last burst left on, to show the values arrived.
// Each runs twice: with no log file (log:0), and with the log file the program writes (log:1), at
// the default level 0 that logs every received and sent line, rotating at the program's 1,000,000
// bytes, in a temporary folder.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <vector>

#include "bench/bench_main.h"
#include "components/buttons.h"
#include "core/dispatch.h"
#include "core/log.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "tests/support/fixtures.h"
#include "tests/support/screen.h"
#include "tests/support/scripted_peers.h"
#include "tests/support/server_link.h"

namespace {

constexpr double kPassSeconds = 0.010;
constexpr int kButtons = 32;
constexpr int kBurstLines = NET_RECEIVE_LINES_PER_PASS;  // 129
constexpr int kSendLines = NET_SEND_LINES_PER_PASS;      // 33
constexpr uint32_t kBenchPage = 0x11110000;
constexpr const char* kLogFile = "/var/log/md2.log";
constexpr int32_t kLogSizeLimit = 1000000;  // the program's own

using Clock = std::chrono::steady_clock;

// The page's 32 toggle buttons in four rows of eight, each lit from its own item.
std::string g_items[kButtons];
std::string g_paths[kButtons];

const ButtonRecord* BenchButtons() {
  static ButtonRecord rows[kButtons + 1] = {};
  for (int i = 0; i < kButtons; ++i) {
    g_paths[i] = "M/E-1@Key1@Type@Button " + std::to_string(i + 1);
    g_items[i] = g_paths[i] + "#";
    ButtonRecord& r = rows[i];
    r.id = i + 1;
    r.label = "Button";
    r.type = BT_TOGGLE;
    r.x0 = 10 + (i % 8) * 88;
    r.y0 = 80 + (i / 8) * 70;
    r.x1 = r.x0 + 84;
    r.y1 = r.y0 + 65;
    r.procs = BT_GENERIC;
    r.item[0] = g_items[i].c_str();
    r.link = KNOB_NONE;
  }
  rows[kButtons].id = 0;
  return rows;
}

const PageRecord* BenchPages() {
  static const PageRecord pages[] = {
      {kBenchPage, {"M/E-1", "Key1", "Type"}, {{KIND_BUTTONS, BenchButtons(), 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

// The loopback server, the program's channels connected to it, the screen with the generated
// images and the page built once with the program's own component kinds.
struct Bench {
  TempRoot root;
  TestScreen screen{true};
  ScriptedMenuServer server;
};

Bench* g_bench = nullptr;  // made by the first benchmark, ended after the last

Bench& Setup() {
  if (g_bench) return *g_bench;
  auto* b = g_bench = new Bench();
  b->screen.LoadGraphics();
  ConnectChannels(b->server, false);
  Page_InstallTable(BenchPages());
  Page_InstallKinds(nullptr);
  CreatePage(kBenchPage);
  // The subscriptions the buttons queued go out before the timing starts.
  for (int i = 0; i < 1000 && Net_TextQueueCount() > 0; ++i) send_client_command();
  return *b;
}

int32_t LitButtons() {
  int32_t lit = 0;
  for (int32_t n = 0; n < BTObjectCount; ++n) lit += BTObjects[n].state == BT_STATE_ON;
  return lit;
}

void ReportShareOfPass(benchmark::State& state, double timed_seconds) {
  if (state.iterations() > 0)
    state.counters["pass_%"] = 100.0 * timed_seconds / static_cast<double>(state.iterations()) / kPassSeconds;
}

// The log file on (under the bench's temporary root) or off, at the default level.
void UseLogFile(bool on) {
  LogInit(on ? kLogFile : nullptr, kLogSizeLimit);
  Log_SetLevel(0);
}

void BM_DispatchBurst(benchmark::State& state) {
  ScriptedMenuServer& server = Setup().server;
  UseLogFile(state.range(0) != 0);
  // Value lines for the 32 buttons and for items no button shows, as a busy page sees them.
  std::string burst;
  for (int i = 0; i < kBurstLines; ++i) {
    if (i % 4 == 0) burst += g_paths[(i / 4) % kButtons] + (i % 8 ? "#true\n" : "#false\n");
    else burst += "M/E-1@Key" + std::to_string(i % 8 + 1) + "@Transition@Rate#" + std::to_string(i) + "\n";
  }
  double timed = 0;
  for (auto _ : state) {
    SendToProgram(server, burst);  // the whole burst waits in the socket before the timed poll
    Clock::time_point start = Clock::now();
    NetPoll();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    timed += seconds;
  }
  ReportShareOfPass(state, timed);
  state.counters["lit"] = LitButtons();
  UseLogFile(false);
}
BENCHMARK(BM_DispatchBurst)->ArgName("log")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SendBurst(benchmark::State& state) {
  ScriptedMenuServer& server = Setup().server;
  UseLogFile(state.range(0) != 0);
  std::vector<std::string> lines;
  for (int i = 0; i < kSendLines; ++i)
    lines.push_back("put M/E-1@Key1@Type@Button " + std::to_string(i % kButtons + 1) + "#On");
  double timed = 0;
  int64_t n = 0;
  for (auto _ : state) {
    Clock::time_point start = Clock::now();
    for (const std::string& line : lines) Net_SendCommand(line.c_str());
    send_client_command();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    timed += seconds;
    if (++n % 1000 == 0) server.ClearLines();  // the peer keeps what it received
  }
  ReportShareOfPass(state, timed);
  UseLogFile(false);
}
BENCHMARK(BM_SendBurst)->ArgName("log")->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMicrosecond);

// One line into the log file: a received value line (Log_Raw) and a sent command (Log).
void BM_LogLine(benchmark::State& state) {
  Setup();
  UseLogFile(true);
  const bool raw = state.range(0) != 0;
  for (auto _ : state) {
    if (raw) Log_Raw(0, "M/E-1@Key3@Transition@Rate#123");
    else Log(1, 15, "%s", "put M/E-1@Key1@Type@Button 3#On");
  }
  UseLogFile(false);
}
BENCHMARK(BM_LogLine)->ArgName("raw")->Arg(0)->Arg(1)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
  // The temporary root with the log files goes with the bench's state.
  return bench::Main(argc, argv, [] { delete g_bench; });
}
