// What the send step's acknowledgement check costs a main-loop pass while a dead peer holds lines
// unacknowledged: NetQueue_Acknowledged on a channel queue whose connection took `lines` command
// lines whole and had none of them acknowledged (the figure the socket reports for it), beside the
// same check with nothing sent. A dead connection is found after about 5 s; the text channel sends
// up to 33 lines a pass of 10 ms, so 16,500 lines are what it can leave unacknowledged by then.
// "held" counts the sent lines still waiting after the checks (all of them: none was acknowledged).
// A check takes nanoseconds, which the machine's other work moves by more than the two cases
// differ: read the medians of --benchmark_repetitions=20 --benchmark_enable_random_interleaving=true.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstring>

#include "core/net.h"

namespace {

constexpr int kDeadPeerLines = NET_SEND_LINES_PER_PASS * 500;  // 16,500: 5 s of passes

// A queue whose connection took `lines` subscription lines whole; their bytes in *bytes.
void FillSent(NetQueue* queue, int lines, int32_t* bytes) {
  *bytes = 0;
  for (int i = 0; i < lines; ++i) {
    char line[64];
    const int n = std::snprintf(line, sizeof line, "add M/E-1@Key1@Type@Button %d\n", i % 96 + 1);
    NetQueueNode* node = NetQueue_Append(queue, static_cast<size_t>(n) + 1);
    if (!node) return;
    std::memcpy(node->data, line, static_cast<size_t>(n) + 1);
    node->length = static_cast<int16_t>(n);
    NetQueue_Sent(queue);
    *bytes += n;
  }
}

void BM_AcknowledgedPass(benchmark::State& state) {
  NetQueue queue = {};
  int32_t unacknowledged = 0;
  FillSent(&queue, static_cast<int>(state.range(0)), &unacknowledged);
  for (auto _ : state) {
    NetQueue_Acknowledged(&queue, unacknowledged);
    benchmark::DoNotOptimize(queue.sent_head);
  }
  int64_t held = 0;
  for (const NetQueueNode* node = queue.sent_head; node; node = node->next) ++held;
  state.counters["held"] = static_cast<double>(held);
  NetQueue_ForgetSent(&queue);
}
BENCHMARK(BM_AcknowledgedPass)->ArgName("lines")->Arg(0)->Arg(kDeadPeerLines)->Unit(benchmark::kNanosecond);

}  // namespace

BENCHMARK_MAIN();
