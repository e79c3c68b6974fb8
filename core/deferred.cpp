// The table of work marked during a pass and run at its tick.
#include "core/deferred.h"

#include "core/dispatch.h"
#include "core/log.h"

namespace {

constexpr int32_t kLogCategory = 16;

DeferredWork* g_marked[DEFERRED_WORK_MAX];
int32_t g_count = 0;
bool g_running = false;
bool g_full_logged = false;

void Run(DeferredWork* work) {
  work->pending = 0;
  if (work->run) work->run();
}

}  // namespace

void Deferred_Mark(DeferredWork* work) {
  if (!work) return;
  work->pending = 1;
  if (work->queued) return;
  if (g_count >= DEFERRED_WORK_MAX) {
    // A full table costs the coalescing, never the result.
    if (!g_full_logged)
      Log(5, kLogCategory, "Deferred work: more than %d pieces marked, one runs at once", DEFERRED_WORK_MAX);
    g_full_logged = true;
    Run(work);
    return;
  }
  work->queued = 1;
  g_marked[g_count++] = work;
}

int32_t Deferred_Flush(DeferredWork* work) {
  if (!work || !work->pending) return 0;
  Run(work);
  return 1;
}

void Deferred_Cancel(DeferredWork* work) {
  if (work) work->pending = 0;
}

bool Deferred_Take(DeferredWork* work, uint32_t code, bool change) {
  if (change) {
    Deferred_Mark(work);
    return true;
  }
  const bool passes = code == MSG_ITEM || code == LMSG_FMCTRLCHANGE || code == LMSG_FMFOLDERCHANGE ||
                      code == LMSG_REGISTER || code == LMSG_DIAGCHANGE;
  if (!passes) Deferred_Flush(work);
  return false;
}

void Deferred_RunMarked() {
  // A piece that dispatches a tick of its own (to draw a pressed key first) does not start the
  // table again from inside.
  if (g_running || g_count == 0) return;
  g_running = true;
  const int32_t n = g_count;
  for (int32_t i = 0; i < n; ++i) {
    DeferredWork* work = g_marked[i];
    work->queued = 0;
    if (work->pending) Run(work);
  }
  // What was marked while the table ran stays for the next tick, in its order.
  int32_t kept = 0;
  for (int32_t i = n; i < g_count; ++i) g_marked[kept++] = g_marked[i];
  g_count = kept;
  g_running = false;
}
