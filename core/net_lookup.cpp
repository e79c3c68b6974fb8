// The server's address by name: one c-ares lookup at a time, stepped from the connect steps.
#include "core/net_lookup.h"

#include <arpa/inet.h>
#include <ares.h>
#include <netdb.h>
#include <poll.h>

#include <cstring>

#include "core/log.h"
#include "core/net.h"
#include "core/platform/clock.h"
#include "core/platform/name_servers.h"
#include "core/run_state.h"
#include "core/text.h"

namespace {

constexpr int32_t kLogCategory = 15;

ares_channel g_channel = nullptr;
bool g_library = false;
char g_host[NET_HOST_SIZE] = "";  // the name the state below belongs to
bool g_have_address = false;
in_addr g_address{};
bool g_looking = false;   // a lookup is under way
bool g_renew = false;     // an attempt at the address failed since the last lookup
bool g_looked = false;    // a lookup of g_host has begun
uint32_t g_began = 0;     // Clock_Ticks() when the last lookup began

void LogNoAddress(const char* why) {
  Log(5, kLogCategory, "create_inet_connection: the server name [%s] does not resolve (%s)", g_host, why);
}

void Found(void* /*arg*/, int status, int /*timeouts*/, hostent* host) {
  // A lookup let go (the state was reset) says nothing.
  if (status == ARES_EDESTRUCTION || status == ARES_ECANCELLED) return;
  g_looking = false;
  g_renew = false;
  if (status == ARES_SUCCESS && host && host->h_addrtype == AF_INET && host->h_addr_list &&
      host->h_addr_list[0]) {
    std::memcpy(&g_address, host->h_addr_list[0], sizeof g_address);
    g_have_address = true;
    char shown[INET_ADDRSTRLEN] = "";
    inet_ntop(AF_INET, &g_address, shown, sizeof shown);
    Log(5, kLogCategory, "create_inet_connection: the server name [%s] is %s", g_host, shown);
    return;
  }
  // An address found before stays in use: the name server may be the one that is away.
  LogNoAddress(status == ARES_SUCCESS ? "no IPv4 address" : ares_strerror(status));
}

bool OpenChannel() {
  if (g_channel) return true;
  if (!g_library) {
    const int status = ares_library_init(ARES_LIB_INIT_ALL);
    if (status != ARES_SUCCESS) {
      LogNoAddress(ares_strerror(status));
      return false;
    }
    g_library = true;
  }
  ares_options options{};
  options.flags = 0;
  options.timeout = NET_LOOKUP_TRY_MS;
  options.tries = NET_LOOKUP_TRIES;
  const int status = NameServers_InitChannel(&g_channel, &options,
                                             ARES_OPT_FLAGS | ARES_OPT_TIMEOUTMS | ARES_OPT_TRIES);
  if (status != ARES_SUCCESS) {
    g_channel = nullptr;
    LogNoAddress(ares_strerror(status));
    return false;
  }
  return true;
}

// What the lookup's sockets hold now, and its time-outs; no wait.
void Step() {
  if (!g_channel) return;
  ares_socket_t sockets[ARES_GETSOCK_MAXNUM];
  const int mask = ares_getsock(g_channel, sockets, ARES_GETSOCK_MAXNUM);
  pollfd polled[ARES_GETSOCK_MAXNUM];
  int count = 0;
  for (int i = 0; i < ARES_GETSOCK_MAXNUM; ++i) {
    short events = 0;
    if (ARES_GETSOCK_READABLE(mask, i)) events |= POLLIN;
    if (ARES_GETSOCK_WRITABLE(mask, i)) events |= POLLOUT;
    if (events) polled[count++] = pollfd{sockets[i], events, 0};
  }
  bool processed = false;
  if (count > 0 && poll(polled, static_cast<nfds_t>(count), 0) > 0) {
    for (int i = 0; i < count && g_looking; ++i) {
      const short got = polled[i].revents;
      if (!got) continue;
      const ares_socket_t readable = got & (POLLIN | POLLHUP | POLLERR) ? polled[i].fd : ARES_SOCKET_BAD;
      const ares_socket_t writable = got & (POLLOUT | POLLERR) ? polled[i].fd : ARES_SOCKET_BAD;
      ares_process_fd(g_channel, readable, writable);
      processed = true;
    }
  }
  // Time-outs (a try that had no answer is sent again, or the lookup given up).
  if (!processed && g_looking) ares_process_fd(g_channel, ARES_SOCKET_BAD, ARES_SOCKET_BAD);
}

void Begin() {
  g_looked = true;
  g_began = Clock_Ticks();
  if (!OpenChannel()) return;
  g_looking = true;
  // The hosts file answers at once, inside this call.
  ares_gethostbyname(g_channel, g_host, AF_INET, Found, nullptr);
}

}  // namespace

int32_t NetLookup_Address(const char* host, in_addr* address) {
  if (!host || host[0] == '\0') return 0;
  if (inet_pton(AF_INET, host, address) == 1) return 1;
  if (std::strcmp(host, g_host) != 0) {
    NetLookup_Reset();
    SafeStrCopy(g_host, host, sizeof g_host);
  }
  if (g_looking) Step();
  if (!g_looking && (!g_have_address || g_renew) &&
      (!g_looked || Clock_Ticks() - g_began >= NET_LOOKUP_RETRY_MS))
    Begin();
  // While the address is being looked up again, no attempt goes to the old one.
  if (g_looking || !g_have_address) return 0;
  *address = g_address;
  return 1;
}

void NetLookup_AttemptFailed() { g_renew = true; }

void NetLookup_Reset() {
  if (g_channel) {
    ares_channel channel = g_channel;
    g_channel = nullptr;
    ares_destroy(channel);  // a lookup under way ends without a word
  }
  g_host[0] = '\0';
  g_have_address = false;
  g_looking = false;
  g_renew = false;
  g_looked = false;
  g_began = 0;
}

namespace {
// A second start in one process lets the channel of the first go with its sockets.
[[maybe_unused]] const bool kLookupRestartRow = RunState_OnRestart(NetLookup_Reset);
}  // namespace
