// Waiting on real surfaces with one limit.
#include "tests/support/wait.h"

#include <linux/sockios.h>
#include <sys/ioctl.h>

#include <chrono>
#include <thread>

namespace {

// The sleep between two checks: 1 ms, then 2 and 4, as most conditions hold within a moment, and
// 5 ms from then on, so that a check that runs a pass of the program on the test clock does not
// run more passes in a long wait than the waits of 5 ms these replaced.
constexpr int kRecheckMs[] = {1, 2, 4, 5};

}  // namespace

bool WaitUntil(const std::function<bool()>& done, int limit_ms) {
  const auto until = std::chrono::steady_clock::now() + std::chrono::milliseconds(limit_ms);
  constexpr size_t kSteps = sizeof kRecheckMs / sizeof kRecheckMs[0];
  for (size_t step = 0;;) {
    if (done()) return true;
    if (std::chrono::steady_clock::now() >= until) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(kRecheckMs[step]));
    if (step + 1 < kSteps) ++step;
  }
}

namespace {

// Until the byte count the request gives for the socket satisfies done; false when the socket is
// gone or the limit has passed.
bool WaitForCount(int socket, unsigned long request, const std::function<bool(int)>& done, int limit_ms) {
  bool gone = false;
  const bool held = WaitUntil(
      [&] {
        int bytes = 0;
        if (socket < 0 || ioctl(socket, request, &bytes) != 0) return gone = true;
        return done(bytes);
      },
      limit_ms);
  return held && !gone;
}

}  // namespace

bool WaitForUnread(int socket, size_t count, int limit_ms) {
  return WaitForCount(socket, FIONREAD, [count](int unread) { return static_cast<size_t>(unread) >= count; },
                      limit_ms);
}

bool WaitForDelivered(int socket, int limit_ms) {
  return WaitForCount(socket, SIOCOUTQ, [](int unsent) { return unsent == 0; }, limit_ms);
}
