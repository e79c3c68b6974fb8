// Waiting on real surfaces (the scripted peers' threads, the kernel's sockets, a child process):
// every wait returns as soon as its condition holds and fails only after a limit generous enough
// for a machine kept busy by twice as many jobs as it has cores, so load makes a test slower,
// never red. Nothing waits for something that must not happen: a test first has the other side
// take all there is (ServerHasAllSent, tests/support/server_link.h), then looks.
#pragma once
#include <cstddef>
#include <functional>

// How long a wait goes on before it fails.
constexpr int kWaitLimitMs = 30000;

// Calls done() (which may poll a socket or run a pass) until it gives true; false when it still
// gives false after limit_ms. Between two calls it sleeps a moment, so that the other side runs.
bool WaitUntil(const std::function<bool()>& done, int limit_ms = kWaitLimitMs);

// Until the socket holds at least `count` bytes not yet read, so that what a peer wrote has all
// arrived before the program reads; false when the socket is gone or the limit has passed.
bool WaitForUnread(int socket, size_t count, int limit_ms = kWaitLimitMs);
// Until every byte written on the socket has reached the peer's side (none waits to be sent or
// acknowledged); false when the socket is gone or the limit has passed.
bool WaitForDelivered(int socket, int limit_ms = kWaitLimitMs);
