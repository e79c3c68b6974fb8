// The name-server seam: where a lookup of the menu server's host name asks. By default the
// system's own resolver settings (resolv.conf, with the hosts file read first); tests name a
// scripted name server of their own instead.
#pragma once
#include <ares.h>

// Starts a c-ares channel with these options (c-ares' own meaning of options and optmask) and
// the name servers in force: the system's, or those installed. Gives c-ares' status (ARES_SUCCESS
// when the channel is ready).
int NameServers_InitChannel(ares_channel* channel, ares_options* options, int optmask);
// Name servers to ask instead of the system's, in c-ares' list form ("127.0.0.1:5300,..."): only
// they are asked, for the name as given (no search domains, no hosts file). Null or "" restores
// the system's. Takes effect for channels started afterwards.
void NameServers_Install(const char* servers);
