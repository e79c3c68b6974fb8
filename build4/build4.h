// Routines of the four-M/E build that the core calls.
#pragma once
#include <cstdint>

// Called every 5000 ms of loop time; does nothing.
int32_t Main_TickHook();
// The boot loader's version text, collected with the others by that build's Version_Collect.
extern char SYS_VersionBoot[256];

// The M/E board count of a type-2048 switcher (1 or 2); for other switcher types the boards flagged.
int32_t Board_MeCount();

// The font offset table's entries pass through this hook; it returns them unchanged.
uint32_t FontValue(uint32_t value);
