// What a burst of server traffic costs against the 10 ms main-loop pass: one NetPoll pass taking
// 129 value lines from a loopback server through the dispatcher to a page of 32 subscribed buttons,
// and one send pass of 33 queued command lines. "pass_%" is the share of one 10 ms pass a burst
// takes; only the pass itself is timed.
#include <benchmark/benchmark.h>
#include <sys/ioctl.h>

#include <chrono>
#include <cstdio>
#include <cstring>
#include <string>
#include <thread>
#include <vector>

#include "core/dispatch.h"
#include "core/net.h"
#include "core/page_record.h"
#include "core/pages.h"
#include "core/paths.h"
#include "core/text.h"
#include "tests/support/scripted_peers.h"

namespace {

constexpr double kPassSeconds = 0.010;
constexpr int kButtons = 32;
constexpr int kBurstLines = NET_RECEIVE_LINES_PER_PASS;  // 129
constexpr int kSendLines = NET_SEND_LINES_PER_PASS;      // 33
constexpr uint32_t kBenchPage = 0x11110000;

using Clock = std::chrono::steady_clock;

// The button component as the page would hold it: 32 buttons, each lit from one item, matched by
// the path's checksum first and then by the path.
struct BenchButton {
  char path[96];
  int32_t checksum;
  int32_t lit;
};
BenchButton g_buttons[kButtons];

int32_t BenchButtons_Handle(uint32_t code, intptr_t a, intptr_t b, intptr_t c, intptr_t) {
  if (code != MSG_ITEM) return 0;
  const char* path = reinterpret_cast<const char*>(a);
  const char* value = reinterpret_cast<const char*>(b);
  for (BenchButton& button : g_buttons)
    if (button.checksum == c && std::strcmp(button.path, path) == 0) button.lit = std::strcmp(value, "On") == 0;
  return 0;
}
int32_t BenchButtons_Create(const void*, uint32_t) { return 0; }

const PageKindOps* BenchKinds() {
  static PageKindOps kinds[KIND_COUNT] = {};
  kinds[KIND_BUTTONS] = {BenchButtons_Create, BenchButtons_Handle};
  return kinds;
}

const PageRecord* BenchPages() {
  static const int descriptor = 0;
  static const PageRecord pages[] = {
      {kBenchPage, {"M/E-1", "Key1", "Type"}, {{KIND_BUTTONS, &descriptor, 0}}},
      {PAGE_TABLE_END, {}, {}},
  };
  return pages;
}

// The loopback server, the program's channels connected to it and the page built once.
ScriptedMenuServer& Server() {
  static ScriptedMenuServer* server = [] {
    auto* s = new ScriptedMenuServer();
    SafeStrCopy(NetServerHost, "127.0.0.1", sizeof NetServerHost);
    std::snprintf(NetPortText, sizeof NetPortText, "%d", s->Port());
    Net_Init();
    s->WaitForTextConnections(1);
    for (int i = 0; i < kButtons; ++i) {
      std::snprintf(g_buttons[i].path, sizeof g_buttons[i].path, "M/E-1@Key1@Type@Button %d", i + 1);
      g_buttons[i].checksum = Path_Checksum(g_buttons[i].path);
    }
    Page_InstallTable(BenchPages());
    Page_InstallKinds(BenchKinds());
    CreatePage(kBenchPage);
    return s;
  }();
  return *server;
}

int BytesWaiting() {
  int n = 0;
  if (Net_TextSocket() < 0 || ioctl(Net_TextSocket(), FIONREAD, &n) != 0) return -1;
  return n;
}

void ReportShareOfPass(benchmark::State& state, double timed_seconds) {
  if (state.iterations() > 0)
    state.counters["pass_%"] = 100.0 * timed_seconds / static_cast<double>(state.iterations()) / kPassSeconds;
}

void BM_DispatchBurst(benchmark::State& state) {
  ScriptedMenuServer& server = Server();
  // Value lines for the 32 buttons and for items no button shows, as a busy page sees them.
  std::string burst;
  for (int i = 0; i < kBurstLines; ++i) {
    if (i % 4 == 0) burst += std::string(g_buttons[(i / 4) % kButtons].path) + (i % 8 ? "#On\n" : "#Off\n");
    else burst += "M/E-1@Key" + std::to_string(i % 8 + 1) + "@Transition@Rate#" + std::to_string(i) + "\n";
  }
  double timed = 0;
  for (auto _ : state) {
    server.SendText(burst);
    for (int i = 0; i < 2000 && BytesWaiting() < static_cast<int>(burst.size()); ++i)
      std::this_thread::sleep_for(std::chrono::microseconds(50));
    Clock::time_point start = Clock::now();
    NetPoll();
    double seconds = std::chrono::duration<double>(Clock::now() - start).count();
    state.SetIterationTime(seconds);
    timed += seconds;
  }
  ReportShareOfPass(state, timed);
}
BENCHMARK(BM_DispatchBurst)->UseManualTime()->Unit(benchmark::kMicrosecond);

void BM_SendBurst(benchmark::State& state) {
  ScriptedMenuServer& server = Server();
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
}
BENCHMARK(BM_SendBurst)->UseManualTime()->Unit(benchmark::kMicrosecond);

}  // namespace

BENCHMARK_MAIN();
