// All Page Display: the utility that steps through every page, and its simulated configurations.
#pragma once
#include <cstdint>

extern int32_t AllPageDisplayOn;        // the utility runs
extern int32_t AllPageDisp_Simulating;  // a system configuration is being simulated
extern int32_t AllPageDisp_SimMp2;      // the simulated configuration's MP2 setting

int32_t AllPageDisp_Tick();
int32_t AllPageDisp_SetMemoryCount(const char* text);

// The utility's mode word, changed by the page frame's five strip keys.
extern int32_t AllPageDispMode;

// Draws the All Page Display debug strip (x 399-797, y 6-65) for a page; 0xFFFFFFFF: the current one.
int32_t AllPageDisp_DrawInfo(uint32_t page_id);
