// Routines of the four-M/E build that the core calls.
#pragma once
#include <cstdint>

// Called every 5000 ms of loop time; does nothing.
int32_t Main_TickHook();
// The boot loader's version text, collected with the others by that build's Version_Collect.
extern char SYS_VersionBoot[256];
