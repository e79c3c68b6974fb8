// Where the server name's lookups ask: the system's resolver settings, or the servers installed.
#include "core/platform/name_servers.h"

#include <string>

namespace {

std::string g_servers;  // empty: the system's

}  // namespace

int NameServers_InitChannel(ares_channel* channel, ares_options* options, int optmask) {
  if (g_servers.empty()) return ares_init_options(channel, options, optmask);
  ares_options own = *options;
  own.flags |= ARES_FLAG_NOSEARCH;
  char lookups[] = "b";  // the name servers only
  own.lookups = lookups;
  int status = ares_init_options(channel, &own, optmask | ARES_OPT_FLAGS | ARES_OPT_LOOKUPS);
  if (status != ARES_SUCCESS) return status;
  status = ares_set_servers_ports_csv(*channel, g_servers.c_str());
  if (status != ARES_SUCCESS) {
    ares_destroy(*channel);
    *channel = nullptr;
  }
  return status;
}

void NameServers_Install(const char* servers) { g_servers = servers ? servers : ""; }
