// The menu server's address, which both command channels share. A dotted address is taken as it
// is. A host name is looked up by c-ares inside the channels' connect steps: the lookup's sockets
// are only looked at, never waited on, so a slow or silent name server holds up no pass. The name
// is looked up once at start and again only after an attempt to connect to its address failed (a
// connection the server closed comes back to the same address).
#pragma once
#include <netinet/in.h>

#include <cstdint>

// A new lookup comes no sooner than this after the last one began.
constexpr uint32_t NET_LOOKUP_RETRY_MS = 2000;
// A name server that does not answer is asked NET_LOOKUP_TRIES times, waiting NET_LOOKUP_TRY_MS
// for the first answer and twice as long for each next one (2, 4, 8 s): given up after 14 s.
constexpr int32_t NET_LOOKUP_TRY_MS = 2000;
constexpr int32_t NET_LOOKUP_TRIES = 3;

// The address to connect to `host` at now: 1 with *address, or 0 while there is none (a lookup
// under way or a name that did not resolve). Takes one step of a lookup under way, without
// waiting, and starts one when the name has no address yet or an attempt failed since the last.
int32_t NetLookup_Address(const char* host, in_addr* address);
// An attempt to connect to the address failed: the name is looked up again.
void NetLookup_AttemptFailed();
// Forgets the address and lets a lookup under way go (the channels are opened anew).
void NetLookup_Reset();
